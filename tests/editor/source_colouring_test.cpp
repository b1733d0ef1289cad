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
        EXPECT_TRUE(ColouringRestartsAt(c, CodeLanguage::Cpp)) << c;
    // Parts of words, literals and comments, and UTF-8 bytes.
    for (char c : {'a', 'Z', '_', '0', '"', '\'', '/', '#', '.', '\\', '\xC3', '\xA9'})
        EXPECT_FALSE(ColouringRestartsAt(c, CodeLanguage::Cpp)) << c;
    // Nor anywhere in a language whose comments show plain.
    EXPECT_FALSE(ColouringRestartsAt(' ', std::nullopt));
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
        ColourSourceLine(line.text, CodeLanguage::Cpp, &coloured[0]);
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
        ColourSourceLine(typed, CodeLanguage::Cpp, &typedStyles[0]);
        CutSourceStyleRuns(typed, &typedStyles[0]);
        size_t differing = 0;
        for (size_t i = middle + 1; i < typed.size(); ++i)
            differing += typedStyles[i] != cut[i - 1] ? 1 : 0;
        EXPECT_LT(differing, 100u);
    }

    // Cut from a byte on, the pieces before it stay as they are.
    const std::string text = "int a = 1; s = \"x y\"; f(a, b); // end";
    std::string whole(text.size(), SourceStylePlain);
    ColourSourceLine(text, CodeLanguage::Cpp, &whole[0]);
    std::string part = whole.substr(10);
    CutSourceStyleRuns(text, &part[0], 10);
    for (size_t i = 0; i < part.size(); ++i)
        EXPECT_EQ(ClassOfSourceStyle(part[i]), whole[10 + i]) << "byte " << 10 + i;
}
