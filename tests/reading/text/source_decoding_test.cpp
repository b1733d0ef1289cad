// The readers take every file as the editor decodes it: a header from the
// disk as the editor would open it (bytes that are no UTF-8, code points
// above U+10FFFF among them, byte for byte as ISO-8859-15), and every line
// whole, a NUL too, read the way each language reads one.
#include "reading/text/SourceDecoding.h"
#include "reading/SourceReading.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// The characters of a line as code points, for messages that show each one.
std::vector<unsigned> CodePoints(const wxString& line)
{
    std::vector<unsigned> points;
    for (const wxUniChar c : line)
        points.push_back(c.GetValue());
    return points;
}

std::vector<std::vector<unsigned>> LinesCodePoints(const SourceLines& lines)
{
    std::vector<std::vector<unsigned>> points;
    for (const wxString& line : lines)
        points.push_back(CodePoints(line));
    return points;
}

struct LinesCase
{
    const char* name;
    std::string text;  // the editor's text (UTF-8)
    std::vector<std::vector<unsigned>> lines;
};

TEST(SourceTextLines, AreTheEditorsLinesWithEveryCharacter)
{
    const LinesCase cases[] = {
        {"empty text: one empty line", "", {{}}},
        {"a NUL is a character of its line", "a\0b\n\0"s, {{'a', 0, 'b'}, {0}}},
        {"each line end the editor knows, and the empty line after the last", "a\r\n\rb\nc\r",
         {{'a'}, {}, {'b'}, {'c'}, {}}},
        {"characters of two, three and four bytes", "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80",
         {{0xE4, 0x20AC, 0x1F600}}},
        // Decoded text never holds these; should a line, each byte is a
        // replacement character, never a code point the toolkit can't
        // encode again.
        {"above U+10FFFF, overlong, a surrogate, cut short", "\xF4\x90\x80\x80|\xC0\xAF|\xED\xA0\x80|\xC3",
         {{0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, '|', 0xFFFD, 0xFFFD, '|', 0xFFFD, 0xFFFD, 0xFFFD, '|', 0xFFFD}}},
    };
    for (const LinesCase& c : cases)
        EXPECT_EQ(LinesCodePoints(SourceTextLines(c.text)), c.lines) << c.name;
}

struct HeaderCase
{
    const char* name;
    std::string bytes;  // the header on the disk
    bool read;          // false: the editor would not open it
    std::vector<std::vector<unsigned>> lines;
};

TEST(IncludedFilesFound, ReadsAHeaderAsTheEditorOpensIt)
{
    const HeaderCase cases[] = {
        {"UTF-8", "caf\xC3\xA9\n", true, {{'c', 'a', 'f', 0xE9}, {}}},
        // Not UTF-8 by the editor's rules (the toolkit's decoder takes all
        // three): each byte is its ISO-8859-15 character.
        {"a code point above U+10FFFF", "// \xF4\x90\x80\x80", true, {{'/', '/', ' ', 0xF4, 0x90, 0x80, 0x80}}},
        {"an overlong form", "\xC0\xAF", true, {{0xC0, 0xAF}}},
        {"a surrogate", "\xED\xA0\x80", true, {{0xED, 0xA0, 0x80}}},
        {"the euro sign of ISO-8859-15", "\xA4", true, {{0x20AC}}},
        {"a NUL, and each line end the editor knows", "a\0b\r\nc\rd"s, true, {{'a', 0, 'b'}, {'c'}, {'d'}}},
        {"a coding the editor can't read", "# coding: big5\n", false, {}},
    };
    const wxString dir = TempDir();
    const IncludedFiles included = IncludedFilesFound(dir, IncludeSearch());
    for (const HeaderCase& c : cases) {
        ASSERT_TRUE(WriteFileBytes(dir + "/shop.h", c.bytes));
        SourceLines lines;
        EXPECT_EQ(included("shop.h", &lines), c.read) << c.name;
        EXPECT_EQ(LinesCodePoints(lines), c.lines) << c.name;
    }
}

// A header whose bytes the toolkit decodes into a character it can't encode
// again: reading the file that includes it asserts nothing (a toolkit
// assertion fails the test) and reads the header's macros.
TEST(IncludedFilesFound, AHeaderTheToolkitMisdecodesIsReadWithoutAnAssertion)
{
    const wxString dir = TempDir();
    ASSERT_TRUE(WriteFileBytes(dir + "/shop.h", "// caf\xF4\x90\x80\x80\n#define SHOP_OPEN {\n"));
    const SourceLines lines = SourceTextLines("#include \"shop.h\"\nclass Shop SHOP_OPEN\n};\nclass Cart {\n};\n");
    const SourceStructure read = ReadCppStructure(lines, IncludedFilesFound(dir, IncludeSearch()));
    ASSERT_EQ(read.includedFiles.size(), 1u);
    std::vector<wxString> classes;
    for (const DeclaredClass& declared : read.classes)
        classes.push_back(declared.name);
    EXPECT_EQ(classes, (std::vector<wxString>{"Shop", "Cart"}));
    EXPECT_TRUE(read.doubts.empty()) << read.doubts.front().reason;
}

// "CLASS: member member" for each class, then "doubt LINE: REASON" for each
// doubt, joined by " | ".
std::string StructureSummary(const SourceStructure& structure)
{
    std::string out;
    for (const DeclaredClass& declared : structure.classes) {
        out += (out.empty() ? "" : " | ") + declared.name.ToStdString() + ":";
        for (const DeclaredName& member : declared.members)
            out += " " + member.name.ToStdString();
    }
    for (const StructureDoubt& doubt : structure.doubts)
        out += (out.empty() ? "" : " | ") + std::string("doubt ") + std::to_string(doubt.line + 1) + ": " +
               doubt.reason.ToStdString();
    return out;
}

struct NulCase
{
    const char* name;
    CodeLanguage language;
    std::string text;
    const char* read;  // StructureSummary
};

// g++ ("null character(s) ignored"), mcs and perl take a NUL in code for a
// blank and keep one in a string or a comment; python3 refuses a file that
// holds one.
TEST(NulCharacters, AreReadAsTheLanguageReadsThem)
{
    const NulCase cases[] = {
        {"C++: a NUL between two words", CodeLanguage::Cpp, "class\0Shop {\n    void OnOk();\n};\n"s,
         "Shop: OnOk"},
        {"C++: a NUL before a member, in a string and in a comment", CodeLanguage::Cpp,
         "class Shop {\n    const char* a = \"x\0y\"; // \0 {\n\0 void OnOk();\n};\nclass Cart {};\n"s,
         "Shop: a OnOk | Cart:"},
        {"C++: a directive's line that holds a NUL before its backslash goes on", CodeLanguage::Cpp,
         "#define SHOP_MEMBERS void OnOk(); \0 \\\n    void OnCancel();\nclass Shop {\n    SHOP_MEMBERS\n};\n"s,
         "Shop: OnOk OnCancel"},
        {"C#: a NUL between two words and before a member", CodeLanguage::CSharp,
         "class\0Shop {\n    string a = \"x\0y\";\0 void OnOk() { }\n}\n"s, "Shop: a OnOk"},
        {"Perl: a sub after a NUL", CodeLanguage::Perl,
         "package Shop;\nmy $dummy = 1;\0 sub OnX { return 1 }\nsub\0OnY { }\n1;\n"s, "Shop: OnX OnY"},
        {"Perl: a NUL in a string and in a comment", CodeLanguage::Perl,
         "package Shop;\nmy $s = \"a\0b\"; # \0 {\nsub OnX { return 'c\0d' }\n1;\n"s, "Shop: OnX"},
        {"Python: the line of the first NUL", CodeLanguage::Python,
         "class Shop:\n    a = 'x\0y'\n    def OnX(self): pass \0\n"s,
         "Shop: a OnX | doubt 2: the line holds a NUL character, which Python refuses in a source file"},
    };
    for (const NulCase& c : cases)
        EXPECT_EQ(StructureSummary(ReadSourceStructure(c.language, SourceTextLines(c.text))), c.read) << c.name;
}

}  // namespace
