// Keyword colouring, one line a case: the styles of every byte, written
// under the text ("." plain, K keyword, D directive, T type, C comment,
// S string).
#include "editor/SourceColouring.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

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

TEST(SourceColouring, ColouringAgainFromABetweenTokensByteKeepsTheRest)
{
    // Wherever a plain byte lies between tokens, colouring from there gives
    // the same colours as colouring the whole line.
    for (const ColourCase& c : kColourCases) {
        const std::string text = c.text;
        std::string whole(text.size(), SourceStylePlain);
        ColourSourceLine(text, c.language, &whole[0]);
        for (size_t from = 0; from < text.size(); ++from) {
            if (!ColouringRestartsAt(text[from], c.language) || whole[from] != SourceStylePlain)
                continue;
            std::string part(text.size() - from, 'x');
            ColourSourceLine(text, c.language, &part[0], from);
            EXPECT_EQ(part, whole.substr(from)) << text << " from " << from;
        }
    }
    for (char c : {' ', ';', '(', ')', ',', '=', '+', '{', '<'})
        EXPECT_TRUE(ColouringRestartsAt(c, SourceLanguageCpp)) << c;
    // Parts of words, literals and comments, and UTF-8 bytes.
    for (char c : {'a', 'Z', '_', '0', '"', '\'', '/', '#', '.', '\\', '\xC3', '\xA9'})
        EXPECT_FALSE(ColouringRestartsAt(c, SourceLanguageCpp)) << c;
    // Nor anywhere in a language whose comments show plain.
    EXPECT_FALSE(ColouringRestartsAt(' ', SourceLanguageNone));
}

namespace {

struct CutLine
{
    const char* name;
    std::string text;
};

// The runs of one style number in a cut line.
std::vector<std::pair<std::string, char>> RunsOf(const std::string& text, const std::string& styles)
{
    std::vector<std::pair<std::string, char>> runs;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == 0 || styles[i] != styles[i - 1])
            runs.push_back({std::string(), styles[i]});
        runs.back().first += text[i];
    }
    return runs;
}

std::string Repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

}  // namespace

TEST(SourceColouring, CutRunsKeepTheColoursAndStayShort)
{
    std::string numbers;
    for (int i = 0; i < 3000; ++i)
        numbers += "0x" + std::to_string(10 + i % 90) + ", ";
    const CutLine lines[] = {
        {"calls", Repeated("x = f(1); ", 2000)},
        {"an array of numbers", numbers},
        {"a long string", "s = \"" + Repeated("abc def ", 500) + "\"; // done"},
        {"one long word", Repeated("abcdefghij", 300)},
        {"signs", Repeated("=", 300)},
        {"UTF-8", Repeated("caf\xC3\xA9 \xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", 200)},
        {"keywords and types", Repeated("if (int x = wxMax(1, 2)) return \"y\"; ", 100)},
    };
    for (const CutLine& line : lines) {
        SCOPED_TRACE(line.name);
        std::string coloured(line.text.size(), SourceStylePlain);
        ColourSourceLine(line.text, SourceLanguageCpp, &coloured[0]);
        std::string cut = coloured;
        CutSourceStyleRuns(line.text, &cut[0]);
        for (size_t i = 0; i < cut.size(); ++i) {
            ASSERT_EQ(ClassOfSourceStyle(cut[i]), coloured[i]) << "byte " << i;
            // Never inside a UTF-8 character.
            if ((static_cast<unsigned char>(line.text[i]) & 0xC0) == 0x80) {
                ASSERT_EQ(cut[i], cut[i - 1]) << "byte " << i;
            }
        }
        // The control keeps the widths of pieces shorter than 30 bytes.
        const auto runs = RunsOf(line.text, cut);
        for (const auto& run : runs)
            ASSERT_LT(run.first.size(), 30u) << run.first;
        // A repeated text is cut into few kinds of pieces, so that their
        // widths are known after the first.
        std::set<std::pair<std::string, char>> kinds(runs.begin(), runs.end());
        EXPECT_LT(kinds.size(), 300u);

        // A byte typed in the middle changes the cuts only near it.
        const size_t middle = line.text.size() / 2;
        std::string typed = line.text;
        typed.insert(middle, "z");
        std::string typedStyles(typed.size(), SourceStylePlain);
        ColourSourceLine(typed, SourceLanguageCpp, &typedStyles[0]);
        CutSourceStyleRuns(typed, &typedStyles[0]);
        size_t differing = 0;
        for (size_t i = middle + 1; i < typed.size(); ++i)
            differing += typedStyles[i] != cut[i - 1] ? 1 : 0;
        EXPECT_LT(differing, 100u);
    }

    // Cut from a byte on, the pieces before it stay as they are.
    const std::string text = "int a = 1; s = \"x y\"; f(a, b); // end";
    std::string whole(text.size(), SourceStylePlain);
    ColourSourceLine(text, SourceLanguageCpp, &whole[0]);
    std::string part = whole.substr(10);
    CutSourceStyleRuns(text, &part[0], 10);
    for (size_t i = 0; i < part.size(); ++i)
        EXPECT_EQ(ClassOfSourceStyle(part[i]), whole[10 + i]) << "byte " << 10 + i;
}
