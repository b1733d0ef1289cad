// Keyword colouring, one line a case: the styles of every byte, written
// under the text ("." plain, K keyword, D directive, T type, C comment,
// S string).
#include "editor/SourceColouring.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ColourCase
{
    EditorLanguage language;
    const char* text;
    const char* styles;
};

const ColourCase kColourCases[] = {
    // C++
    {CodeLanguage::Cpp, "#include <wx/wx.h>", "DDDDDDDD.........."},
    {CodeLanguage::Cpp, "# include <a>", "............."},
    {CodeLanguage::Cpp, "int x = 0; // the count", "TTT........CCCCCCCCCCCC"},
    {CodeLanguage::Cpp, "a // b / / c", "..CCCCCCCCCC"},
    {CodeLanguage::Cpp, "a / / b", "......."},
    {CodeLanguage::Cpp, "return \"a\\\"b\"; x", "KKKKKK.SSSSSS..."},
    {CodeLanguage::Cpp, "s = \"a\\\\\"; t", "....SSSSS..."},
    {CodeLanguage::Cpp, "c = '\\''; d", "....SSSS..."},
    {CodeLanguage::Cpp, "/* if */ while", "...KK....KKKKK"},
    {CodeLanguage::Cpp, "TRUE true True", "TTTT.TTTT....."},
    {CodeLanguage::Cpp, "wxFrame wx wxT(\"x\")", "TTTTTTT....TTT.SSS."},
    {CodeLanguage::Cpp, "class Foo : public wxFrame", "KKKKK.......KKKKKK.TTTTTTT"},
    {CodeLanguage::Cpp, "x = \"unterminated", "....SSSSSSSSSSSSS"},
    {CodeLanguage::Cpp, "if2 x2if _if 2if", "..............KK"},
    {CodeLanguage::Cpp, "// caf\xC3\xA9", "CCCCCCCC"},
    {CodeLanguage::Cpp, "\xC3\xA9if", "..KK"},
    // Python
    {CodeLanguage::Python, "# comment", "CCCCCCCCC"},
    {CodeLanguage::Python, "x = 1 # note", "......CCCCCC"},
    {CodeLanguage::Python, "\t# after a tab", ".CCCCCCCCCCCCC"},
    {CodeLanguage::Python, "a#b c", ".CC.."},
    {CodeLanguage::Python, "import wx.lib.dialogs", "DDDDDD.TTTTTT........"},
    {CodeLanguage::Python, "self.frame = wx.Frame(None)", "TTTT.........TTTTTTTT.TTTT."},
    {CodeLanguage::Python, "none None", ".....TTTT"},
    {CodeLanguage::Python, "def __init__(self):", "KKK.KKKKKKKK.TTTT.."},
    {CodeLanguage::Python, "s = '# not a comment'", "....SSSSSSSSSSSSSSSSS"},
    {CodeLanguage::Python, "a // b", "......"},
    // Perl
    {CodeLanguage::Perl, "my $x = shift; # c", "KK......KKKKK..CCC"},
    {CodeLanguage::Perl, "$x#y", "..CC"},
    {CodeLanguage::Perl, "use Wx qw(:everything);", "DDD...................."},
    {CodeLanguage::Perl, "print STDERR \"x\" unless defined $a;", "KKKKK.TTTTTT.SSS.KKKKKK.DDDDDDD...."},
    {CodeLanguage::Perl, "sprint qe ne", "KKKKKK.KK.KK"},
    // C#
    {CodeLanguage::CSharp, "using System; // c", "DDDDD.........CCCC"},
    {CodeLanguage::CSharp, "#region x", "........."},
    {CodeLanguage::CSharp, "public override string Name { get; set; }", "KKKKKK.KKKKKKKK.TTTTTT........KKK..KKK..."},
    {CodeLanguage::CSharp, "delegates delegate", "KKKKKKKKK........."},
    // No language: only literals and the toolkit's names.
    {std::nullopt, "// \"x\" wxFrame if", "................."},
    {std::nullopt, "\"x\" wxFrame if # y", "SSS.TTTTTTT......."},
    {std::nullopt, "int 'c' wxT", "....SSS.TTT"},
};

std::string StylesOf(const ColourCase& c)
{
    const std::string text = c.text;
    std::string styles(text.size(), SourceStylePlain);
    ColourSourceLine(text, c.language, &styles[0]);
    const char letters[] = ".KDTCS";
    for (char& s : styles)
        s = letters[static_cast<int>(s)];
    return styles;
}

}  // namespace

TEST(SourceColouring, StylesOfEveryByteByLanguage)
{
    for (const ColourCase& c : kColourCases)
        EXPECT_EQ(StylesOf(c), c.styles) << "language " << (c.language ? LanguageName(*c.language) : "none") << ": " << c.text;
}

TEST(SourceColouring, TokensAreCommentsLiteralsAndWords)
{
    // Numbers and operators are no tokens; a word may hold digits after its
    // first character.
    const std::string line = "x1 = 42 + y_2; // z";
    size_t pos = 0;
    std::vector<std::string> tokens;
    while (size_t length = NextSourceToken(line, pos, CodeLanguage::Cpp)) {
        tokens.push_back(line.substr(pos, length));
        pos += length;
    }
    EXPECT_EQ(tokens, (std::vector<std::string>{"x1", "y_2", "// z"}));
    pos = 3;
    EXPECT_EQ(NextSourceToken("abc  ", pos, CodeLanguage::Cpp), 0u);
    EXPECT_EQ(pos, 3u) << "unchanged when nothing is left";
}
