// Every one-byte coding the XRC import or the source editor reads is read
// as Python's codecs read it: each of the 256 bytes, through the import (an
// XRC file declaring the coding) and through the editor (a Python file
// declaring it), against what python3 gives for the byte, asked when the
// test runs. A byte python3 refuses is refused; a coding python3 does not
// know, or a coding python3 gave nothing for, fails the test.
#include "editor/SourceFile.h"
#include "items/LabelItems.h"
#include "model/ByteCoding.h"
#include "support/TestSupport.h"
#include "xrcimport/XrcConversion.h"
#include "xrcimport/XrcSource.h"
#include "xrcimport/XrcTestSupport.h"
#include "reading/text/LinearXml.h"

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// For each name given: the name and the code point of every byte in hex,
// "-" for a byte the codec refuses; or the name and "?" when no codec has
// that name.
const char kPythonByteTables[] = R"(
import codecs, sys
for name in sys.argv[1:]:
    try:
        codecs.lookup(name)
    except LookupError:
        print(name, "?")
        continue
    read = []
    for byte in range(256):
        try:
            text = bytes([byte]).decode(name)
            read.append("%x" % ord(text) if len(text) == 1 else "+")
        except UnicodeDecodeError:
            read.append("-")
    print(name, " ".join(read))
)";

using PythonTables = std::map<std::string, std::optional<ByteCodePoints>>;

// python3's reading of every byte in each coding (none for a coding it
// doesn't know); empty when python3 could not be run, with a failure.
PythonTables AskPython(const std::vector<std::string>& names)
{
    wxString command = "python3 -c " + ShellQuote(kPythonByteTables);
    for (const std::string& name : names)
        command += " " + ShellQuote(name);
    std::string output;
    if (RunCommand(command, &output) != 0) {
        ADD_FAILURE() << "python3 failed: " << output;
        return {};
    }
    PythonTables tables;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string name, field;
        fields >> name;
        std::optional<ByteCodePoints> table(std::in_place);
        int byte = 0;
        for (; byte < 256 && fields >> field; ++byte)
            (*table)[byte] = field == "-" ? kNoCodePoint : (field == "+" ? 0xFFFFFFFE : std::stoul(field, nullptr, 16));
        if (byte < 256)
            table.reset();
        tables[name] = table;
    }
    return tables;
}

std::string Hex(unsigned value)
{
    char text[16];
    snprintf(text, sizeof text, "%02X", value);
    return text;
}

std::u32string Wide(const wxString& text)
{
    std::u32string wide;
    for (wxUniChar c : text)
        wide += static_cast<char32_t>(c.GetValue());
    return wide;
}

// A path from a coding's name and bytes to text: the text read, or nothing
// when the bytes are refused. decoded holds a byte's code point in the text
// the path is expected to give (XML reads a carriage return as a line feed).
struct CodingPath
{
    const char* name;
    std::vector<std::string> codings;
    std::optional<std::u32string> (*read)(const std::string& coding, const std::string& bytes);
    // Whether the path can hold a byte's character at all (XML holds no
    // control characters but tab and line ends, and "<" and "&" are its markup).
    bool (*holds)(char32_t codePoint);
    char32_t (*asRead)(char32_t codePoint);
};

std::optional<std::u32string> ReadAsXrcImport(const std::string& coding, const std::string& bytes)
{
    // A mark first: white space that begins a text is dropped.
    const XrcDocument document = XrcDocument::FromBytes("<?xml version=\"1.0\" encoding=\"" + coding +
                                                        "\"?>\n<resource>x" + bytes + "</resource>");
    if (!document.Ok())
        return std::nullopt;
    return Wide(document.Root()->GetNodeContent()).substr(1);
}

std::optional<std::u32string> ReadAsEditor(const std::string& coding, const std::string& bytes)
{
    const std::string declaration = "# -*- coding: " + coding + " -*-\n";
    const DecodedSource decoded = DecodeSourceBytes(declaration + bytes);
    // A file the coding cannot read is read as ISO-8859-15, with a note.
    if (!decoded.refusal.empty() || !decoded.note.empty())
        return std::nullopt;
    if (decoded.text.compare(0, declaration.size(), declaration) != 0)
        return std::u32string(U"(the declaration changed)");
    return Wide(wxString::FromUTF8(decoded.text.data() + declaration.size(), decoded.text.size() - declaration.size()));
}

bool XmlHolds(char32_t c)
{
    return (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') && c != '<' && c != '&';
}

char32_t XmlReads(char32_t c)
{
    return c == '\r' ? char32_t('\n') : c;
}

bool EditorHolds(char32_t)
{
    return true;
}

char32_t EditorReads(char32_t c)
{
    return c;
}

// Compares what the path reads of every byte with python3's reading: the
// bytes python3 reads (and the path can hold) as one text, each other byte
// on its own, refused.
void CompareWithPython(const CodingPath& path, const std::string& coding, const ByteCodePoints& python)
{
    std::string bytes;
    std::u32string expected;
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t c = python[byte];
        if (c != kNoCodePoint && path.holds(c)) {
            bytes += static_cast<char>(byte);
            expected += path.asRead(c);
        } else {
            const std::optional<std::u32string> read = path.read(coding, std::string(1, static_cast<char>(byte)));
            EXPECT_FALSE(read) << "byte " << Hex(byte) << " is read as U+" << Hex(read->empty() ? 0 : (*read)[0])
                               << ", which python3 refuses or the file cannot hold";
        }
    }
    const std::optional<std::u32string> read = path.read(coding, bytes);
    ASSERT_TRUE(read) << "a text of the " << expected.size() << " bytes python3 reads is refused";
    ASSERT_EQ(read->size(), expected.size()) << "the text of the bytes python3 reads has another length";
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Hex((*read)[i]), Hex(expected[i]))
            << "byte " << Hex(static_cast<unsigned char>(bytes[i])) << " (python3's reading on the right)";
}

}  // namespace

// The XRC file and the Python file that were read wrongly, as a user meets
// them: "shalom olam" and an alef in windows-1255, imported as a static
// text's label, and opened in the editor.
TEST(OneByteCodings, AHebrewTextIsReadAsWritten)
{
    const std::string hebrew = "\xF9\xEC\xE5\xED \xF2\xE5\xEC\xED \xE0";
    const wxString expected = wxString::FromUTF8(
        "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D \xD7\x90");
    const wxString dir = TempDir();
    std::string panel = PanelFile(InBox("<object class=\"wxStaticText\"><label>" + hebrew + "</label></object>"));
    panel.replace(panel.find("UTF-8"), 5, "windows-1255");
    ASSERT_TRUE(WriteFileBytes(dir + "/hebrew.xrc", panel));
    const XrcDocument xrc = XrcDocument::FromFile(dir + "/hebrew.xrc");
    ASSERT_TRUE(xrc.Ok()) << xrc.Error();
    ASSERT_FALSE(xrc.ImportableObjects().empty());
    const XrcConversion imported = ConvertXrcObject(xrc, xrc.ImportableObjects().front().node);
    ASSERT_TRUE(imported.root) << imported.refusal;
    const StaticTextItem* label = FirstOf<StaticTextItem>(imported.root.get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->label, expected);

    const std::string source = "# -*- coding: cp1255 -*-\ns = '" + hebrew + "'\n";
    ASSERT_TRUE(WriteFileBytes(dir + "/hebrew.py", source));
    std::string bytes;
    FileStamp stamp;
    wxString error;
    ASSERT_EQ(ReadSourceFile(dir + "/hebrew.py", bytes, stamp, &error), SourceReadResult::Read) << error;
    const DecodedSource opened = DecodeSourceBytes(bytes);
    EXPECT_TRUE(opened.note.empty()) << opened.note;
    EXPECT_EQ(wxString::FromUTF8(opened.text), "# -*- coding: cp1255 -*-\ns = '" + expected + "'\n");
}

TEST(OneByteCodings, EveryByteIsReadAsPythonReadsIt)
{
    // The test command installs python3: without it the readings go
    // unchecked, which is a failure, not a pass.
    std::string found;
    ASSERT_EQ(RunCommand("command -v python3", &found), 0) << "python3 is not installed: nothing to compare with";
    const CodingPath paths[] = {
        {"the XRC import", XmlOneByteEncodingNames(), &ReadAsXrcImport, &XmlHolds, &XmlReads},
        {"the source editor", OneByteCodingNames(), &ReadAsEditor, &EditorHolds, &EditorReads},
    };
    std::vector<std::string> names;
    for (const CodingPath& path : paths)
        names.insert(names.end(), path.codings.begin(), path.codings.end());
    const PythonTables python = AskPython(names);
    size_t compared = 0;
    for (const CodingPath& path : paths) {
        // Nothing to compare is no success.
        EXPECT_GE(path.codings.size(), 10u) << path.name;
        for (const std::string& coding : path.codings) {
            SCOPED_TRACE(std::string(path.name) + ", " + coding);
            const auto table = python.find(coding);
            if (table == python.end() || !table->second) {
                ADD_FAILURE() << "python3 gave no reading of " << coding;
                continue;
            }
            CompareWithPython(path, coding, *table->second);
            ++compared;
        }
    }
    EXPECT_EQ(compared, names.size());
}

// windows-1258 passes the import's check of the declared encoding, which
// says the Windows code pages are read: it is read. The names the check
// lets through are the names the reader reads; others are refused with the
// check's own words.
TEST(OneByteCodings, TheImportReadsEveryEncodingItsCheckLetsThrough)
{
    const struct
    {
        const char* encoding;
        bool read;
    } rows[] = {
        {"windows-1258", true}, {"WINDOWS-1258", true}, {"cp1258", true},       {"latin-1", true},
        {"iso_8859-16", true},  {"UTF8", true},         {"windows-1259", false}, {"ISO-8859-12", false},
        {"ISO-8859-17", false}, {"ISO-8859-01", false}, {"cp1249", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.encoding);
        const XrcDocument xrc = XrcDocument::FromBytes(std::string("<?xml version=\"1.0\" encoding=\"") +
                                                       row.encoding + "\"?>\n<resource><a>x</a></resource>");
        EXPECT_EQ(xrc.Ok(), row.read) << xrc.Error();
        if (!row.read) {
            EXPECT_TRUE(xrc.Error().Contains(std::string("the character encoding \"") + row.encoding +
                                             "\", which the import does not read"))
                << xrc.Error();
        }
    }
    // UTF-8 under its other spelling is UTF-8, and what is no UTF-8 there
    // is refused as under its own.
    for (const char* text : {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                             "\xE2\x82", "\xA9"}) {
        SCOPED_TRACE(testing::PrintToString(text));
        const std::string file = std::string("<?xml version=\"1.0\" encoding=\"@\"?>\n<resource><a>") + text + "</a></resource>";
        std::string utf8 = file, ownName = file;
        utf8.replace(utf8.find('@'), 1, "utf8");
        ownName.replace(ownName.find('@'), 1, "UTF-8");
        const XrcDocument read = XrcDocument::FromBytes(utf8);
        const XrcDocument expected = XrcDocument::FromBytes(ownName);
        ASSERT_EQ(read.Ok(), expected.Ok()) << read.Error() << expected.Error();
        if (read.Ok()) {
            EXPECT_EQ(read.Root()->GetChildren()->GetNodeContent(), wxString::FromUTF8(text));
        }
    }
    // A Vietnamese letter and its mark stay two characters, as python3 reads them.
    const XrcDocument vietnamese = XrcDocument::FromBytes(
        "<?xml version=\"1.0\" encoding=\"windows-1258\"?>\n<resource><a>a\xEC</a></resource>");
    ASSERT_TRUE(vietnamese.Ok()) << vietnamese.Error();
    EXPECT_EQ(vietnamese.Root()->GetChildren()->GetNodeContent(), wxString::FromUTF8("a\xCC\x81"));
}
