// Texts and names read from XRC: the loader's escapes are undone exactly as
// the program's XRC writer puts them in, for every version of the format,
// and only identifiers of every output language become names.
#include "codegen/StringLiterals.h"
#include "model/Latin9.h"
#include "xrcimport/XrcNames.h"
#include "xrcimport/XrcSource.h"
#include "xrcimport/XrcText.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/xml/xml.h>

namespace {

// The text of <t> in a resource of the given version, as the parser gives it.
wxString ParsedText(const std::string& escaped, const char* version = "2.5.3.0")
{
    // The text goes in as raw markup, so the caller must have escaped "<" and "&" already, and its
    // bytes must be Latin-9 to match the declaration.
    const std::string file = std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<resource version=\"") +
                             version + "\"><t>" + escaped + "</t></resource>";
    XrcDocument doc = XrcDocument::FromBytes(file);
    EXPECT_TRUE(doc.Ok()) << doc.Error();
    // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is recorded
    // above and an empty text returned.
    if (!doc.Ok())
        return wxString();
    // The parser has decoded the XML entities by now; the loader's own escapes are undone second,
    // by the rules of the version the file declares.
    return UnescapeXrcText(ElementText(FindChildElement(doc.Root(), "t")), doc.Version());
}

}  // namespace

TEST(XrcText, ReadsBackWhatTheWriterWrote)
{
    // Chosen where the two layers of escapes could mix: "\\n literal" is a backslash and an n that
    // must not come back as a line end, "_" and "&" are both tied to the mnemonic marker, and
    // texts of nothing but white space must not be lost in parsing.
    const wxString texts[] = {
        "plain",        "&File",         "Save && quit", "a_b",          "__",          "_",
        "line\nbreak",  "tab\there",     "cr\rhere",     "back\\slash",  "\\n literal", "end\\",
        "   ",          "\n",            "<tag> & \"q\"", wxString::FromUTF8("caf\xc3\xa9 \xe2\x82\xac"),
        "$dollar",      "mixed _&\\_\\\\",
    };
    for (const wxString& text : texts) {
        const wxString written = XrcText(text);
        EXPECT_EQ(ParsedText(ToLatin9(written)), text) << written;
    }
}

TEST(XrcText, UndoesTheLoadersEscapesByVersion)
{
    struct Case
    {
        const char* version;
        const char* escaped;
        const char* expected;
    };
    // The strings are C++ literals, so "a\\\\b" is a, two backslashes, b in the file and reads
    // back with one. An escape that is not known, such as \q, keeps its backslash, and a marker or
    // backslash at the very end stays, having nothing after it to act on.
    const Case cases[] = {
        {"2.5.3.0", "_File", "&File"},
        {"2.5.3.0", "a__b", "a_b"},
        {"2.5.3.0", "trailing_", "trailing_"},
        {"2.5.3.0", "_\\n", "&\\n"},  // the character after the marker is taken as it stands
        {"2.5.3.0", "one\\ntwo", "one\ntwo"},
        {"2.5.3.0", "\\t\\r", "\t\r"},
        {"2.5.3.0", "a\\\\b", "a\\b"},
        {"2.5.3.0", "a\\qb", "a\\qb"},
        {"2.5.3.0", "ends\\", "ends\\"},
        {"2.5.3.0", "$x", "$x"},
        {"2.3.0.1", "a\\\\b", "a\\\\b"},  // before 2.5.3.0 a doubled backslash stays
        {"2.3.0.1", "_x", "&x"},
        {"2.3.0.0", "$File", "&File"},    // before 2.3.0.1 the marker was "$"
        {"2.3.0.0", "_x", "_x"},
        {"0x02050300", "_x", "_x"},       // not four numbers: version 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParsedText(c.escaped, c.version), wxString::FromUTF8(c.expected)) << c.version << " " << c.escaped;
}

TEST(XrcText, ReadsTheVersionAsTheLoaderDoes)
{
    struct Case
    {
        const char* attribute;
        long version;
    };
    // A version needs four parts, or it counts as 0, the oldest format. A number too large stops
    // at the highest 32-bit value instead of wrapping to a negative one, which would read as an
    // old version.
    const Case cases[] = {
        {" version=\"2.5.3.0\"", XrcVersion(2, 5, 3, 0)},
        {" version=\"2.3.0.1\"", XrcVersion(2, 3, 0, 1)},
        {" version=\"0x2.5.3.0\"", XrcVersion(2, 5, 3, 0)},
        {" version=\"2.5.3\"", 0},
        {"", 0},
        {" version=\"99999999.1.1.1\"", 0x7FFFFFFFL},
    };
    for (const Case& c : cases) {
        // The attribute text brings its own leading space, so the empty case gives a plain
        // <resource/>.
        XrcDocument doc = XrcDocument::FromBytes(std::string("<resource") + c.attribute + "/>");
        ASSERT_TRUE(doc.Ok()) << doc.Error();
        EXPECT_EQ(doc.Version(), c.version) << c.attribute;
    }
}

TEST(XrcNames, OnlyIdentifiersOfEveryLanguageBecomeNames)
{
    struct Case
    {
        const char* name;
        bool importable;
    };
    // A word reserved in one output language is refused for all of them, as "def", "my" and
    // "elsif" show. The prefix "wx" alone does not refuse a name: "wxFoo" passes, while the
    // toolkit's own "wxOK" and "wxButton" do not.
    const Case cases[] = {
        {"ID_OK", true},       {"my_button", true},     {"_x1", true},          {"Button2", true},
        {"wxID_OK", true},     {"wxID_APPLY", true},    {"wxID_ANY", true},     {"WXID_FOO", true},
        {"", false},           {"1ID", false},          {"ID SPACE", false},    {"ID-X", false},
        {"first_row[0]", false}, {"ID\"Q", false},      {"a::b", false},        {"wxFoo", true},
        {"wxID_NOTHING", true},  {"wxID_HIGHEST", true},  {"wxOK", false},        {"wxButton", false}, {"class", false},      {"def", false},         {"my", false},
        {"sub", false},        {"string", false},       {"None", false},        {"elsif", false},
        {"nullptr", false},    {"lambda", false},       {"foreach", false},     {"__PACKAGE__", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsImportableName(c.name), c.importable) << c.name;
    // A letter outside ASCII is refused even where the rest of the name would do.
    EXPECT_FALSE(IsImportableName(wxString::FromUTF8("\xc3\x84ID")));
}

TEST(XrcNames, StockNamesOfTheDesignerKeepTheirValue)
{
    EXPECT_EQ(ImportedIdValue("wxID_OK"), wxID_OK);
    EXPECT_EQ(ImportedIdValue("wxID_CANCEL"), wxID_CANCEL);
    EXPECT_EQ(ImportedIdValue("wxID_YES"), wxID_YES);
    // The toolkit defines wxID_APPLY, and the name can be imported, yet its value is not taken
    // over: it gets -1, the same as a name of the user's own or an empty one.
    EXPECT_EQ(ImportedIdValue("wxID_APPLY"), -1);
    EXPECT_EQ(ImportedIdValue("ID_MINE"), -1);
    EXPECT_EQ(ImportedIdValue(""), -1);
}
