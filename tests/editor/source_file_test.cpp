// Source files keep their shape: decoding and encoding give the same bytes
// back, and an edit changes only the edited line.
#include "editor/SourceEditing.h"
#include "editor/SourceFile.h"
#include "support/TestSupport.h"
#include "reading/text/LinearXml.h"

#include <wx/xml/xml.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct SourceRoundTrip
{
    const char* name;
    std::string bytes;
    SourceEncoding encoding;
    const char* lineEnd;  // what new lines get
    bool finalLineEnd;
    // The file after typing "X" at the start of its second line (the first
    // when there is only one).
    std::string edited;
};

const SourceRoundTrip kSourceRoundTrips[] = {
    {"LF", "one\ntwo\nthree\n", SourceEncoding::Utf8, "\n", true, "one\nXtwo\nthree\n"},
    {"CR LF", "one\r\ntwo\r\n", SourceEncoding::Utf8, "\r\n", true, "one\r\nXtwo\r\n"},
    {"mixed", "a\nb\r\nc\rd\r\ne", SourceEncoding::Utf8, "\r\n", false, "a\nXb\r\nc\rd\r\ne"},
    {"CR", "one\rtwo\r", SourceEncoding::Utf8, "\r", true, "one\rXtwo\r"},
    {"tabs", "\tint a;\n\t\tb\tc;\n", SourceEncoding::Utf8, "\n", true, "\tint a;\nX\t\tb\tc;\n"},
    {"no final line end", "one\ntwo", SourceEncoding::Utf8, "\n", false, "one\nXtwo"},
    {"UTF-8", "// it\xE2\x80\x99s 5 \xE2\x82\xAC\nx\n", SourceEncoding::Utf8, "\n", true,
     "// it\xE2\x80\x99s 5 \xE2\x82\xAC\nXx\n"},
    {"Latin-9", "// caf\xE9 \xA4 \xBC\n\xE9t\xE9\n", SourceEncoding::Latin9, "\n", true,
     "// caf\xE9 \xA4 \xBC\nX\xE9t\xE9\n"},
    {"BOM", "\xEF\xBB\xBFone\ntwo\n", SourceEncoding::Utf8, "\n", true, "\xEF\xBB\xBFone\nXtwo\n"},
    {"empty", "", SourceEncoding::Utf8, "\n", false, "X"},
    {"control bytes", std::string("a\0b\x01\n\x85\n", 7), SourceEncoding::Latin9, "\n", true,
     std::string("a\0b\x01\nX\x85\n", 8)},
    // A declared coding rules even where the bytes would read as UTF-8.
    {"declared Latin-1 that looks like UTF-8", "# -*- coding: latin-1 -*-\n\xC3\xA9\n", SourceEncoding::Latin1,
     "\n", true, "# -*- coding: latin-1 -*-\nX\xC3\xA9\n"},
    {"declared ISO-8859-15 on the second line", "#!/usr/bin/env python\n# coding=iso-8859-15\n\xA4\n",
     SourceEncoding::Latin9, "\n", true, "#!/usr/bin/env python\nX# coding=iso-8859-15\n\xA4\n"},
    {"declared UTF-8", "# vim: set fileencoding=utf-8 :\n\xC3\xA9\n", SourceEncoding::Utf8, "\n", true,
     "# vim: set fileencoding=utf-8 :\nX\xC3\xA9\n"},
};

std::string Encoded(const std::string& text, const SourceFileShape& shape)
{
    std::string bytes;
    wxString error;
    EXPECT_TRUE(EncodeSourceText(text, shape, bytes, &error)) << error;
    return bytes;
}

}  // namespace

TEST(SourceFile, RoundTripsKeepEveryByteAndEditsTouchOneLine)
{
    for (const SourceRoundTrip& c : kSourceRoundTrips) {
        SCOPED_TRACE(c.name);
        const DecodedSource decoded = DecodeSourceBytes(c.bytes);
        EXPECT_EQ(decoded.shape.encoding, c.encoding);
        EXPECT_EQ(decoded.shape.lineEnd, c.lineEnd);
        EXPECT_EQ(decoded.shape.finalLineEnd, c.finalLineEnd);
        EXPECT_EQ(Encoded(decoded.text, decoded.shape), c.bytes);

        PlainSourceBuffer buffer(decoded.text);
        EditHistory history;
        SourceEditing editing(buffer, history);
        const long start = buffer.LineStart(std::min(1, buffer.LineCount() - 1));
        buffer.SetCaret({{start, 0}, {start, 0}});
        editing.TypeChar("X", false);
        EXPECT_EQ(Encoded(buffer.String(), decoded.shape), c.edited);
    }
}

TEST(SourceFile, ShapeDecidesTheFinalLineEndAndNewLines)
{
    // A file that ended with a line end gets one back when the text lost
    // it; one without gets none added. New lines take the most frequent end.
    SourceFileShape shape = DecodeSourceBytes("a\r\nb\nc\r\n").shape;
    EXPECT_EQ(shape.lineEnd, "\r\n");
    EXPECT_EQ(Encoded("a\r\nb", shape), "a\r\nb\r\n");
    shape = DecodeSourceBytes("a\nb").shape;
    EXPECT_EQ(Encoded("a\nb\nc", shape), "a\nb\nc");
    EXPECT_EQ(DecodeSourceBytes("a\rb\nc\r").shape.lineEnd, "\r") << "a tie goes to the end that comes first";
    EXPECT_EQ(DecodeSourceBytes("no line end").shape.lineEnd, "\n");
    EXPECT_EQ(Encoded("", DecodeSourceBytes("x\n").shape), "") << "an emptied file stays empty";
}

TEST(SourceFile, OnlyValidUtf8IsReadAsUtf8)
{
    struct Case
    {
        const char* bytes;
        bool valid;
    } cases[] = {
        {"plain ASCII", true},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", true},
        {"\xC0\xAF", false},           // overlong
        {"\xE0\x80\xAF", false},       // overlong
        {"\xED\xA0\x80", false},       // surrogate
        {"\xF4\x90\x80\x80", false},   // above U+10FFFF
        {"caf\xE9", false},            // Latin-9 byte
        {"\xE2\x82", false},           // cut short
        {"\x80", false},               // lone continuation byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
        EXPECT_EQ(DecodeSourceBytes(c.bytes).shape.encoding, c.valid ? SourceEncoding::Utf8 : SourceEncoding::Latin9);
    }
    // A Latin-9 file decodes byte for byte: the euro sign is its own byte.
    EXPECT_EQ(DecodeSourceBytes("\xA4\xE9").text, "\xE2\x82\xAC\xC3\xA9");
}

TEST(SourceFile, ACharacterTheEncodingCannotHoldRefusesTheSave)
{
    const SourceFileShape latin9 = DecodeSourceBytes("caf\xE9\n").shape;
    std::string bytes = "old";
    wxString error;
    EXPECT_FALSE(EncodeSourceText("caf\xC3\xA9\n\xE5\xAD\x97\n", latin9, bytes, &error));
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(error.Contains(wxString::FromUTF8("\xE5\xAD\x97"))) << error;
    EXPECT_TRUE(error.Contains("U+5B57")) << error;
    EXPECT_TRUE(error.Contains("line 2")) << error;
    // The Latin-1 currency sign is not in Latin-9 either (the euro took its place).
    EXPECT_FALSE(EncodeSourceText("\xC2\xA4", latin9, bytes, &error));
    EXPECT_TRUE(error.Contains("U+00A4")) << error;
    // The same text in a UTF-8 file is fine.
    EXPECT_TRUE(EncodeSourceText("\xE5\xAD\x97", SourceFileShape(), bytes, &error));
}

TEST(SourceFile, TextIsSavedInTheCodingItsFirstTwoLinesDeclare)
{
    struct Case
    {
        const char* name;
        const char* text;  // the editor's UTF-8 text
        SourceEncoding fileEncoding;  // how the file was read (UTF-8 for a new one)
        std::string bytes;  // what is saved
    } cases[] = {
        {"new file declaring ISO-8859-15", "# -*- coding: iso-8859-15 -*-\ns = '\xE2\x82\xAC \xC3\xA9'\n",
         SourceEncoding::Utf8, "# -*- coding: iso-8859-15 -*-\ns = '\xA4 \xE9'\n"},
        {"new file declaring Latin-1", "#!/usr/bin/perl\n# -*- coding: Latin_1 -*-\n\xC2\xA4\xC3\xA9\n",
         SourceEncoding::Utf8, "#!/usr/bin/perl\n# -*- coding: Latin_1 -*-\n\xA4\xE9\n"},
        {"an editor's line-end suffix", "# -*- coding: iso-8859-1-unix -*-\n\xC3\xA9\n", SourceEncoding::Utf8,
         "# -*- coding: iso-8859-1-unix -*-\n\xE9\n"},
        {"a declaration changed to UTF-8", "# coding: utf-8\n\xC3\xA9\n", SourceEncoding::Latin9,
         "# coding: utf-8\n\xC3\xA9\n"},
        {"on the third line it declares nothing", "a = 1\nb = 2\n# coding: latin-1\n\xC3\xA9\n",
         SourceEncoding::Utf8, "a = 1\nb = 2\n# coding: latin-1\n\xC3\xA9\n"},
        {"outside a comment it declares nothing", "coding = 'latin-1'\n\xC3\xA9\n", SourceEncoding::Utf8,
         "coding = 'latin-1'\n\xC3\xA9\n"},
        {"an unknown coding keeps the file's", "# coding: klingon\n\xC3\xA9\n", SourceEncoding::Latin9,
         "# coding: klingon\n\xE9\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SourceFileShape shape;
        shape.encoding = c.fileEncoding;
        EXPECT_EQ(Encoded(c.text, shape), c.bytes);
        // Read back, the file gives the same text; a coding the editor
        // does not know is refused.
        const DecodedSource back = DecodeSourceBytes(c.bytes);
        if (c.fileEncoding == SourceEncoding::Latin9 && back.refusal.Contains("klingon"))
            EXPECT_TRUE(back.text.empty());
        else
            EXPECT_EQ(back.text, c.text);
    }
    // What the declared coding cannot hold is refused, naming the coding.
    SourceFileShape shape;
    std::string bytes;
    wxString error;
    EXPECT_FALSE(EncodeSourceText("# coding: latin-1\n\xE2\x82\xAC\n", shape, bytes, &error));
    EXPECT_TRUE(error.Contains("ISO-8859-1,")) << error;
}

TEST(SourceFile, TypedTextIsSavedInTheCodingTheFileWasReadIn)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        SourceEncoding encoding;  // how it is read
        const char* typed;        // UTF-8, at the start of the second line
        std::string saved;
        bool note;  // the user is told the declaration does not fit
    } cases[] = {
        // A stray byte in a file declaring UTF-8: read byte for byte, and
        // saved byte for byte, not UTF-8 encoded once more.
        {"declared UTF-8 with a stray byte", "# coding: utf-8\ncaf\xC3\xA9 \xFF\n", SourceEncoding::Latin9,
         "\xC3\xA9", "# coding: utf-8\n\xE9" "caf\xC3\xA9 \xFF\n", true},
        {"cp1252", "# -*- coding: cp1252 -*-\ns = '\x80'\n", SourceEncoding::Cp1252, "\xE2\x82\xAC",
         "# -*- coding: cp1252 -*-\n\x80s = '\x80'\n", false},
        {"windows-1252 quotes", "# coding=windows-1252\n\x93q\x94\n", SourceEncoding::Cp1252, "\xE2\x80\x9C",
         "# coding=windows-1252\n\x93\x93q\x94\n", false},
        {"cp1252 with a byte it leaves undefined", "# coding: cp1252\n\x81\x80\n", SourceEncoding::Latin9,
         "\xC3\xA9", "# coding: cp1252\n\xE9\x81\x80\n", true},
        {"ISO-8859-2", "# coding: iso-8859-2\n\xB1\n", SourceEncoding::Iso8859_2, "\xC5\x82",
         "# coding: iso-8859-2\n\xB3\xB1\n", false},
        {"KOI8-R", "# coding: koi8_r\n\xC1\n", SourceEncoding::Koi8R, "\xD0\xB1", "# coding: koi8_r\n\xC2\xC1\n",
         false},
        {"ASCII holding a Latin byte", "# coding: ascii\n\xE9\n", SourceEncoding::Latin9, "\xE2\x82\xAC",
         "# coding: ascii\n\xA4\xE9\n", true},
        {"utf-8-sig", "# coding: utf-8-sig\nx\n", SourceEncoding::Utf8, "\xC3\xA9", "# coding: utf-8-sig\n\xC3\xA9x\n",
         false},
        // Python reads a declaration on the second line only when the first
        // is blank or a comment.
        {"line 2 after code", "x = 1\n# coding: latin-1\n", SourceEncoding::Utf8, "\xC3\xA9",
         "x = 1\n\xC3\xA9# coding: latin-1\n", false},
        {"line 2 after a comment", "#!/usr/bin/python\n# coding: latin-1\n", SourceEncoding::Latin1, "\xC3\xA9",
         "#!/usr/bin/python\n\xE9# coding: latin-1\n", false},
        {"line 2 after a blank line", " \t\n# coding: latin-1\n", SourceEncoding::Latin1, "\xC3\xA9",
         " \t\n\xE9# coding: latin-1\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedSource decoded = DecodeSourceBytes(c.bytes);
        EXPECT_TRUE(decoded.refusal.empty()) << decoded.refusal;
        EXPECT_EQ(decoded.shape.encoding, c.encoding);
        EXPECT_EQ(!decoded.note.empty(), c.note) << decoded.note;
        EXPECT_EQ(Encoded(decoded.text, decoded.shape), c.bytes) << "unedited, every byte comes back";

        PlainSourceBuffer buffer(decoded.text);
        EditHistory history;
        SourceEditing editing(buffer, history);
        buffer.SetCaret({{buffer.LineStart(1), 0}, {buffer.LineStart(1), 0}});
        editing.TypeChar(c.typed, false);
        EXPECT_EQ(Encoded(buffer.String(), decoded.shape), c.saved);
    }

    // The note names the declared coding.
    EXPECT_TRUE(DecodeSourceBytes("# coding: utf-8\n\xFF").note.Contains("\"utf-8\"")) << "named as written";
    // What the coding cannot hold refuses the save, naming it.
    std::string bytes;
    wxString error;
    EXPECT_FALSE(EncodeSourceText("# coding: cp1252\n\xC5\x82\n", DecodeSourceBytes("# coding: cp1252\n").shape,
                                  bytes, &error));
    EXPECT_TRUE(error.Contains("CP1252")) << error;
    // A coding the editor cannot read is refused, named; a name that is no
    // coding at all is called so.
    const struct
    {
        const char* bytes;
        const char* said;
    } refusals[] = {
        {"# -*- coding: shift_jis -*-\n\x82\xA0\n", "\"shift_jis\", which the source editor cannot read or write"},
        {"#!/bin/sh\n# coding: klingon\nx\n", "\"klingon\", but no coding has that name"},
    };
    for (const auto& row : refusals) {
        const DecodedSource refused = DecodeSourceBytes(row.bytes);
        EXPECT_TRUE(refused.text.empty());
        EXPECT_TRUE(refused.refusal.Contains(row.said)) << refused.refusal;
    }
}

// The names a declaration may give a coding are Python's: its codec names
// and their aliases, compared as Python compares them, for the codings the
// editor reads; every other name is refused. Each row was checked against
// python3 (compiling "# -*- coding: NAME -*-").
TEST(SourceFile, CodingNamesAreTheNamesPythonAccepts)
{
    struct Row
    {
        const char* name;
        bool accepted;  // by the editor
        SourceEncoding encoding;
        bool python = true;  // Python knows a coding of the name
    };
    const Row rows[] = {
        {"utf-8", true, SourceEncoding::Utf8},
        {"UTF8", true, SourceEncoding::Utf8},
        {"u8", true, SourceEncoding::Utf8},
        {"cp65001", true, SourceEncoding::Utf8},
        {"utf8_ucs4", true, SourceEncoding::Utf8},
        {"utf-8-unix", true, SourceEncoding::Utf8},  // the tokenizer reads "utf-8-..." as UTF-8
        {"UTF_8_sig", true, SourceEncoding::Utf8},
        {"utf8-sig", false, SourceEncoding::Utf8, false},
        {"Latin_1", true, SourceEncoding::Latin1},
        {"latin", true, SourceEncoding::Latin1},
        {"iso-latin-1", true, SourceEncoding::Latin1},
        {"iso-8859-1-unix", true, SourceEncoding::Latin1},
        {"8859", true, SourceEncoding::Latin1},
        {"csisolatin1", true, SourceEncoding::Latin1},
        {"iso-ir-100", true, SourceEncoding::Latin1},
        {"latin9", true, SourceEncoding::Latin9},
        {"ISO8859_15", true, SourceEncoding::Latin9},
        {"latin-9", false, SourceEncoding::Latin9, false},
        {"iso-latin-9", false, SourceEncoding::Latin9, false},
        {"iso8859.15", false, SourceEncoding::Latin9, false},
        {"us-ascii", true, SourceEncoding::Ascii},
        {"ansi_x3.4_1968", true, SourceEncoding::Ascii},
        {"ANSI-X3.4-1968", true, SourceEncoding::Ascii},
        {"646", true, SourceEncoding::Ascii},
        {"latin10", true, SourceEncoding::Iso8859_16},
        {"thai", true, SourceEncoding::Iso8859_11},
        {"greek8", true, SourceEncoding::Iso8859_7},
        {"iso-8859-12", false, SourceEncoding::Utf8, false},
        {"cp1252", true, SourceEncoding::Cp1252},
        {"windows-1252", true, SourceEncoding::Cp1252},
        {"--cp1252--", true, SourceEncoding::Cp1252},
        {"cp1252-unix", false, SourceEncoding::Cp1252, false},
        {"cp1252-dos", false, SourceEncoding::Cp1252, false},
        {"cp-1252", false, SourceEncoding::Cp1252, false},
        {"cp1252.", false, SourceEncoding::Cp1252, false},
        {"cspc8codepage437", true, SourceEncoding::Cp437},
        {"cskoi8r", true, SourceEncoding::Koi8R},
        {"koi8_u", true, SourceEncoding::Koi8U},
        {"cp874", true, SourceEncoding::Cp874},
        {"windows-874", false, SourceEncoding::Cp874, false},
        {"mac-roman", true, SourceEncoding::MacRoman},
        {"macintosh", true, SourceEncoding::MacRoman},
        {"MacRoman", true, SourceEncoding::MacRoman},
        {"x-mac-roman", false, SourceEncoding::MacRoman, false},
        // Python reads these; the editor does not.
        {"shift_jis", false, SourceEncoding::Utf8},
        {"SJIS", false, SourceEncoding::Utf8},
        {"utf-16", false, SourceEncoding::Utf8},
        {"euc-jp", false, SourceEncoding::Utf8},
        {"cp1006", false, SourceEncoding::Utf8},
        {"klingon", false, SourceEncoding::Utf8, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const DeclaredCoding coding = FindDeclaredCoding(std::string("# -*- coding: ") + row.name + " -*-\n");
        EXPECT_TRUE(coding.declared);
        EXPECT_EQ(coding.name, row.name);
        EXPECT_EQ(coding.known, row.accepted);
        EXPECT_EQ(coding.nameKnown, row.python);
        if (row.accepted && coding.known) {
            EXPECT_EQ(coding.encoding, row.encoding);
        }
    }
    // The new codings read their bytes as Python does (the system's
    // converter gives Mac Roman's 0xC6 as GREEK CAPITAL LETTER DELTA).
    EXPECT_EQ(DecodeSourceBytes("# coding: cp874\n\xA1\x80\n").text, "# coding: cp874\n\xE0\xB8\x81\xE2\x82\xAC\n");
    EXPECT_EQ(DecodeSourceBytes("# coding: mac-roman\n\x8E\xC6\xF0\n").text,
              "# coding: mac-roman\n\xC3\xA9\xE2\x88\x86\xEF\xA3\xBF\n");
    std::string bytes;
    wxString error;
    const SourceFileShape macRoman = DecodeSourceBytes("# coding: mac-roman\n").shape;
    EXPECT_TRUE(EncodeSourceText("# coding: mac-roman\n\xE2\x88\x86\n", macRoman, bytes, &error)) << error;
    EXPECT_EQ(bytes, "# coding: mac-roman\n\xC6\n");
}

// The XRC reader reads each byte of a one-byte coding as the editor (and
// Python) reads it, or, where the editor cannot, not at all: both take their
// tables from one place.
TEST(SourceFile, TheXrcReaderReadsEveryByteAsTheEditorDoes)
{
    const struct
    {
        const char* declared;  // in a Python file
        const char* xml;       // in an XML declaration
    } codings[] = {
        {"mac-roman", "macintosh"},
        {"cp874", "CP874"},
        {"koi8-r", "KOI8-R"},
        {"cp1252", "windows-1252"},
    };
    for (const auto& coding : codings) {
        for (int b = 0x80; b < 0x100; ++b) {
            SCOPED_TRACE(testing::Message() << coding.declared << " byte " << b);
            const std::string byte(1, static_cast<char>(b));
            const DecodedSource editor = DecodeSourceBytes(std::string("# coding: ") + coding.declared + "\n" + byte);
            ASSERT_TRUE(editor.refusal.empty()) << editor.refusal;
            wxString error;
            const std::unique_ptr<wxXmlDocument> xml = ReadXmlLinear(
                std::string("<?xml version=\"1.0\" encoding=\"") + coding.xml + "\"?>\n<t>" + byte + "</t>", error);
            ASSERT_EQ(xml != nullptr, editor.note.empty()) << error << editor.note;
            if (xml) {
                EXPECT_EQ(std::string("# coding: ") + coding.declared + "\n" +
                              xml->GetRoot()->GetNodeContent().utf8_string(),
                          editor.text);
            }
        }
    }
}

// Python reads a file without a coding declaration as UTF-8: a Python file
// whose declaration the user took out is saved as UTF-8 and runs with its
// text. C++ and Perl have no such rule: their bytes stay as they were read.
TEST(SourceFile, APythonFileWhoseDeclarationIsTakenOutIsSavedAsUtf8)
{
    const std::string file = "# -*- coding: latin-1 -*-\nprint('caf\xE9 \xB0" "C')\n";
    const struct
    {
        const char* language;
        bool python;
        std::string saved;
    } rows[] = {
        {"Python", true, "print('caf\xC3\xA9 \xC2\xB0" "C')\n"},
        {"C++ or Perl", false, "print('caf\xE9 \xB0" "C')\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        DecodedSource decoded = DecodeSourceBytes(file);
        ASSERT_EQ(decoded.shape.encoding, SourceEncoding::Latin1);
        decoded.shape.undeclaredIsUtf8 = row.python;
        const std::string text = decoded.text.substr(decoded.text.find('\n') + 1);
        EXPECT_EQ(Encoded(text, decoded.shape), row.saved);
        // The declaration kept, the file keeps its coding.
        EXPECT_EQ(Encoded(decoded.text, decoded.shape), file);
    }
    // A file that never declared a coding keeps its bytes, Python or not.
    SourceFileShape undeclared = DecodeSourceBytes("x = '\xE9'\n").shape;
    undeclared.undeclaredIsUtf8 = true;
    EXPECT_EQ(Encoded("x = '\xC3\xA9'\n", undeclared), "x = '\xE9'\n");

    // What is saved runs with python3 and prints its text.
    DecodedSource decoded = DecodeSourceBytes(file);
    decoded.shape.undeclaredIsUtf8 = true;
    const wxString script = TempDir() + "/undeclared.py";
    ASSERT_TRUE(WriteFileBytes(script, Encoded(decoded.text.substr(decoded.text.find('\n') + 1), decoded.shape)));
    std::string output;
    EXPECT_EQ(RunCommand("PYTHONIOENCODING=utf-8 python3 " + ShellQuote(script), &output), 0) << output;
    EXPECT_EQ(output, "caf\xC3\xA9 \xC2\xB0" "C\n");
}

TEST(SourceFile, ReadingTellsMissingFromUnreadable)
{
    const wxString dir = TempDir();
    std::string bytes;
    FileStamp stamp;
    wxString error;
    EXPECT_EQ(ReadSourceFile(dir + "/missing.cpp", bytes, stamp, &error), SourceReadResult::Missing);
    EXPECT_FALSE(stamp.exists);

    EXPECT_EQ(ReadSourceFile(dir, bytes, stamp, &error), SourceReadResult::Failed) << "a folder";
    EXPECT_FALSE(error.empty());
    ASSERT_EQ(mkfifo((dir + "/pipe").fn_str(), 0600), 0);
    ReadsWithoutBlocking({dir + "/pipe"}, [&] {
        EXPECT_EQ(ReadSourceFile(dir + "/pipe", bytes, stamp, &error), SourceReadResult::Failed);
    }, "opening a FIFO");

    WriteFileBytes(dir + "/a.cpp", "int a;\n");
    EXPECT_EQ(ReadSourceFile(dir + "/a.cpp", bytes, stamp, &error), SourceReadResult::Read);
    EXPECT_EQ(bytes, "int a;\n");
    EXPECT_TRUE(stamp.exists);
    EXPECT_EQ(stamp, ReadFileStamp(dir + "/a.cpp"));
}

TEST(SourceFile, StampsSeeEveryKindOfChange)
{
    const wxString dir = TempDir();
    const wxString path = dir + "/a.cpp";
    WriteFileBytes(path, "int a;\n");
    const FileStamp loaded = ReadFileStamp(path);

    // The same size, a different nanosecond.
    struct timespec times[2] = {{0, UTIME_OMIT}, {loaded.modifiedSeconds, loaded.modifiedNanoseconds + 1}};
    if (times[1].tv_nsec >= 1000000000)
        times[1] = {loaded.modifiedSeconds + 1, 0};
    ASSERT_EQ(utimensat(AT_FDCWD, path.fn_str(), times, 0), 0);
    EXPECT_NE(ReadFileStamp(path), loaded);

    // Replaced by another file with the same size and time.
    const FileStamp touched = ReadFileStamp(path);
    WriteFileBytes(dir + "/b.cpp", "int b;\n");
    struct timespec same[2] = {{0, UTIME_OMIT}, {touched.modifiedSeconds, touched.modifiedNanoseconds}};
    ASSERT_EQ(utimensat(AT_FDCWD, (dir + "/b.cpp").fn_str(), same, 0), 0);
    ASSERT_EQ(rename((dir + "/b.cpp").fn_str(), path.fn_str()), 0);
    EXPECT_NE(ReadFileStamp(path), touched) << "another inode";

    // Reading the file or changing its mode is no change: the stamp stays.
    const FileStamp replaced = ReadFileStamp(path);
    EXPECT_EQ(ReadFileBytes(path), "int b;\n");
    ASSERT_EQ(chmod(path.fn_str(), 0600), 0);
    EXPECT_EQ(ReadFileStamp(path), replaced);

    // Cut short in place and given its time back: only the size differs.
    ASSERT_EQ(truncate(path.fn_str(), 3), 0);
    struct timespec back[2] = {{0, UTIME_OMIT}, {replaced.modifiedSeconds, replaced.modifiedNanoseconds}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.fn_str(), back, 0), 0);
    const FileStamp shorter = ReadFileStamp(path);
    ASSERT_EQ(shorter.inode, replaced.inode);
    ASSERT_EQ(shorter.modifiedNanoseconds, replaced.modifiedNanoseconds);
    EXPECT_NE(shorter, replaced) << "another size";

    EXPECT_NE(ReadFileStamp(dir + "/gone.cpp"), touched);
}
