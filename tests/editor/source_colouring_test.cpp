// Keyword colouring, one line a case: the styles of every byte, written
// under the text ("." plain, K keyword, D directive, T type, C comment,
// S string).
#include "editor/SourceColouring.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ColourCase
{
    int language;
    const char* text;
    const char* styles;
};

const ColourCase kColourCases[] = {
    // C++
    {SourceLanguageCpp, "#include <wx/wx.h>", "DDDDDDDD.........."},
    {SourceLanguageCpp, "# include <a>", "............."},
    {SourceLanguageCpp, "int x = 0; // the count", "TTT........CCCCCCCCCCCC"},
    {SourceLanguageCpp, "a // b / / c", "..CCCCCCCCCC"},
    {SourceLanguageCpp, "a / / b", "......."},
    {SourceLanguageCpp, "return \"a\\\"b\"; x", "KKKKKK.SSSSSS..."},
    {SourceLanguageCpp, "s = \"a\\\\\"; t", "....SSSSS..."},
    {SourceLanguageCpp, "c = '\\''; d", "....SSSS..."},
    {SourceLanguageCpp, "/* if */ while", "...KK....KKKKK"},
    {SourceLanguageCpp, "TRUE true True", "TTTT.TTTT....."},
    {SourceLanguageCpp, "wxFrame wx wxT(\"x\")", "TTTTTTT....TTT.SSS."},
    {SourceLanguageCpp, "class Foo : public wxFrame", "KKKKK.......KKKKKK.TTTTTTT"},
    {SourceLanguageCpp, "x = \"unterminated", "....SSSSSSSSSSSSS"},
    {SourceLanguageCpp, "if2 x2if _if 2if", "..............KK"},
    {SourceLanguageCpp, "// caf\xC3\xA9", "CCCCCCCC"},
    {SourceLanguageCpp, "\xC3\xA9if", "..KK"},
    // Python
    {SourceLanguagePython, "# comment", "CCCCCCCCC"},
    {SourceLanguagePython, "x = 1 # note", "......CCCCCC"},
    {SourceLanguagePython, "\t# after a tab", ".CCCCCCCCCCCCC"},
    {SourceLanguagePython, "a#b c", ".CC.."},
    {SourceLanguagePython, "import wx.lib.dialogs", "DDDDDD.TTTTTT........"},
    {SourceLanguagePython, "self.frame = wx.Frame(None)", "TTTT.........TTTTTTTT.TTTT."},
    {SourceLanguagePython, "none None", ".....TTTT"},
    {SourceLanguagePython, "def __init__(self):", "KKK.KKKKKKKK.TTTT.."},
    {SourceLanguagePython, "s = '# not a comment'", "....SSSSSSSSSSSSSSSSS"},
    {SourceLanguagePython, "a // b", "......"},
    // Perl
    {SourceLanguagePerl, "my $x = shift; # c", "KK......KKKKK..CCC"},
    {SourceLanguagePerl, "$x#y", "..CC"},
    {SourceLanguagePerl, "use Wx qw(:everything);", "DDD...................."},
    {SourceLanguagePerl, "print STDERR \"x\" unless defined $a;", "KKKKK.TTTTTT.SSS.KKKKKK.DDDDDDD...."},
    {SourceLanguagePerl, "sprint qe ne", "KKKKKK.KK.KK"},
    // C#
    {SourceLanguageCSharp, "using System; // c", "DDDDD.........CCCC"},
    {SourceLanguageCSharp, "#region x", "........."},
    {SourceLanguageCSharp, "public override string Name { get; set; }", "KKKKKK.KKKKKKKK.TTTTTT........KKK..KKK..."},
    {SourceLanguageCSharp, "delegates delegate", "KKKKKKKKK........."},
    // No language: only literals and the toolkit's names.
    {SourceLanguageNone, "// \"x\" wxFrame if", "................."},
    {SourceLanguageNone, "\"x\" wxFrame if # y", "SSS.TTTTTTT......."},
    {7, "int 'c' wxT", "....SSS.TTT"},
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
        EXPECT_EQ(StylesOf(c), c.styles) << "language " << c.language << ": " << c.text;
}

TEST(SourceColouring, TokensAreCommentsLiteralsAndWords)
{
    // Numbers and operators are no tokens; a word may hold digits after its
    // first character.
    const std::string line = "x1 = 42 + y_2; // z";
    size_t pos = 0;
    std::vector<std::string> tokens;
    while (size_t length = NextSourceToken(line, pos, SourceLanguageCpp)) {
        tokens.push_back(line.substr(pos, length));
        pos += length;
    }
    EXPECT_EQ(tokens, (std::vector<std::string>{"x1", "y_2", "// z"}));
    pos = 3;
    EXPECT_EQ(NextSourceToken("abc  ", pos, SourceLanguageCpp), 0u);
    EXPECT_EQ(pos, 3u) << "unchanged when nothing is left";
}
