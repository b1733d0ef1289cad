// The indentation a file's lines show, as the source editor and the code
// wizards both take it.
#include "reading/IndentStyle.h"
#include "reading/python/PythonLines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs tables of short source texts through the indentation detector and compares the
// tab-or-spaces answer and the width with those written beside each text. A helper cuts a text
// into lines and feeds them in order to a fresh detector, which is asked for its style only after
// the last line. The first table counts steps in plain text, and the later ones pass a syntax so
// that the steps into blocks decide. Separate tests cover the style's unit and columns, the Python
// line scanner, and the choice of syntax for a language.
struct IndentCase
{
    const char* name;
    const char* text;  // lines separated by \n
    // Expected from Found(). It is false in the first row alone, where the one line with leading
    // blanks holds nothing else; the style asked for there is still four spaces.
    bool found;
    bool tabs;
    // Compared only when tabs is false, so the 4 in the tab rows is filler.
    int spaces;
};

// In "the most frequent step" the lines rise 0 to 2, 2 to 4, 0 to 4 and 0 to 2: three steps of two
// against one of four, hence 2. In the tie below it, four and two occur once each and the smaller
// is expected.
const IndentCase kIndentCases[] = {
    {"nothing indented", "a\n\n  \nb", false, false, 4},
    {"tabs", "f() {\n\tg();\n\tif (x)\n\t\th();\n}", true, true, 4},
    {"four spaces", "f():\n    g()\n    if x:\n        h()", true, false, 4},
    {"two spaces", "def f():\n  if x:\n    y = 1\n  z", true, false, 2},
    {"eight spaces", "a\n        b\nc", true, false, 8},
    {"the most frequent step", "a\n  b\n    c\nd\n    e\nf\n  g", true, false, 2},
    {"the smaller step on a tie", "a\n    b\nc\n  d", true, false, 2},
    // As many tab lines as space lines: mixing would break Python.
    {"tabs on a tie", "a\n\tb\nc\n    d", true, true, 4},
    {"more space lines than tab lines", "a\n\tb\n  c\n  d", true, false, 2},
    {"a line starting with a space and a tab counts as spaces", "a\n \tb\n \tc\n\td", true, false, 4},
    {"block comment lines do not count", "/*\n * a\n * b\n * c\n */\nf() {\n\tg();\n}", true, true, 4},
    // Arguments aligned under a bracket are no level.
    {"steps beyond eight are alignment", "f(a,\n                b);\ng(a,\n                b);\nif x:\n   y",
     true, false, 3},
    {"a step from a tab line says nothing", "\ta\n      b\n      c\nd\n   e", true, false, 3},
    {"no step: the smallest indentation", "    a\n    b\n      c\n", true, false, 2},
    {"only deep lines: the smallest", "      a\n      b", true, false, 6},
    {"only very deep lines: four", "                a", true, false, 4},
};

IndentDetector DetectorOver(const std::string& text, IndentSyntax syntax = IndentSyntax::Plain)
{
    IndentDetector detector(syntax);
    size_t start = 0;
    // The bound is inclusive so that a text ending in a newline still yields its last, empty line:
    // for "a\n" the second pass starts at 2, the size, where substr gives an empty view instead of
    // throwing. An empty text yields one empty line.
    while (start <= text.size()) {
        // Without a further newline find returns npos, the largest size_t, and min turns it into
        // the text's end.
        const size_t end = std::min(text.find('\n', start), text.size());
        detector.AddLine(std::string_view(text).substr(start, end - start));
        // Steps over the newline; after the last line start becomes size + 1, which ends the loop.
        start = end + 1;
    }
    return detector;
}

}  // namespace

TEST(IndentStyle, FoundFromTheLines)
{
    for (const IndentCase& c : kIndentCases) {
        SCOPED_TRACE(c.name);
        const IndentDetector detector = DetectorOver(c.text);
        EXPECT_EQ(detector.Found(), c.found);
        const IndentStyle style = detector.Style();
        EXPECT_EQ(style.tabs, c.tabs);
        // Tabs have no width of their own to compare.
        if (!c.tabs) {
            EXPECT_EQ(style.spaces, c.spaces);
        }
    }
}

TEST(IndentStyle, UnitAndColumns)
{
    IndentStyle style;
    EXPECT_EQ(style.Unit(), "    ");
    style.spaces = 2;
    EXPECT_EQ(style.Unit(), "  ");
    EXPECT_EQ(style.Columns(), 2);
    // The width stays 2 from above, so this shows that tabs take precedence over it in both the
    // unit and the columns.
    style.tabs = true;
    EXPECT_EQ(style.Unit(), "\t");
    EXPECT_EQ(style.Columns(), IndentStyle::kTabWidth);
}

namespace {

// Files whose most frequent step is no level: the unit comes from the steps
// into blocks.
struct BlockIndentCase
{
    const char* name;
    // Handed to the detector; it decides how block openings are recognised in the text.
    IndentSyntax syntax;
    const char* text;
    bool tabs;
    int spaces;
};

// In the first row the lines rise by four four times and by two only twice, yet the class and its
// two methods each open a block two deeper, so 2 is expected. In the second, five lines in blanks
// stand against two in tabs, but only the tab lines are inside blocks.
const BlockIndentCase kBlockIndentCases[] = {
    {"python: two-blank blocks, calls and dicts continued four deeper", IndentSyntax::Python,
     "class A(wx.Dialog):\n"
     "  def __init__(self, parent, id, title,\n"
     "      pos=wx.DefaultPosition,\n"
     "      style=0):\n"
     "    wx.Dialog.__init__(self, parent, id, title, pos,\n"
     "        style)\n"
     "    self.labels = {\n"
     "        'ok': 'OK',\n"
     "        'send': 'Send',\n"
     "    }\n"
     "    self.x = call(1,\n"
     "        2)\n"
     "\n"
     "  def OnOk(self, event):\n"
     "    event.Skip()",
     false, 2},
    {"python: tabs, one module-level dict in four blanks", IndentSyntax::Python,
     "LABELS = {\n    'a': 1,\n    'b': 2,\n    'c': 3,\n    'd': 4,\n    'e': 5,\n}\n"
     "class A:\n\tdef f(self):\n\t\treturn 1\n",
     true, 4},
    {"python: a docstring's lines and a backslash continuation don't count", IndentSyntax::Python,
     "class A:\n   def f(self):\n      s = \"\"\"\n  x\n    y\n  z\n\"\"\"\n      t = 1 + \\\n  2\n      return s",
     false, 3},
    // The block of a statement continued over lines steps from its first line.
    {"python: a signature over lines opens its block", IndentSyntax::Python,
     "def f(a,\n        b):\n   return a\ndef g(a,\n        b):\n   return b\nif x:\n        y", false, 3},
    {"python: a colon inside brackets or a string opens no block", IndentSyntax::Python,
     "d = {1:\n  2}\ns = 'a:'\nif x:\n    y\n", false, 4},
    {"braces: members two deep, the label at one", IndentSyntax::Braces,
     "class A\n{\n public:\n  A();\n  void f(int a,\n           int b);\n private:\n  int m;\n};",
     false, 2},
    {"braces: aligned arguments are no level", IndentSyntax::Braces,
     "void f()\n{\n   g(a,\n     b);\n   h(a,\n     b);\n   k(a,\n     b);\n}", false, 3},
};

}  // namespace

TEST(IndentStyle, TakenFromTheStepsIntoBlocks)
{
    for (const BlockIndentCase& c : kBlockIndentCases) {
        SCOPED_TRACE(c.name);
        const IndentStyle style = DetectorOver(c.text, c.syntax).Style();
        EXPECT_EQ(style.tabs, c.tabs);
        if (!c.tabs) {
            EXPECT_EQ(style.spaces, c.spaces);
        }
    }
}

TEST(PythonLines, TellWhereStatementsStartAndBlocksOpen)
{
    // Per line: c continued, b blank, s a statement starts, o opens a block.
    struct Line
    {
        const char* text;
        // The letters stand in the order the loop below appends them, so a continued line that
        // opens a block is "co".
        const char* kind;
    };
    // The rows form one running text, so their order matters. The def line leaves two brackets
    // open and is only "s"; the next closes both and ends in a colon, which makes it "co". A plain
    // quote left open ends with its line, as after 'unclosed, unless a backslash ends the line, as
    // in "a\.
    const Line lines[] = {
        {"class A:  # a comment", "so"},
        {"    '''doc", "s"},
        {"text at column 0: \"", "c"},
        {"'''", "c"},
        {"    def f(self, a=(1,", "s"},
        {"            2)):", "co"},
        {"        s = rb\"x\\\"\" + f'{a}' \\", "s"},
        {"  + 'y'", "c"},
        {"        # only a comment", "b"},
        {"", "b"},
        {"        t = \"a\\", "s"},
        {"b\"", "c"},
        {"        return {'k:': [", "s"},
        {"  ]}", "c"},
        {"    x = 'unclosed", "s"},
        {"if a: b", "s"},
        {"else :", "so"},
        {"    u = BR'''", "s"},
        {"class B:", "c"},
        {"'''", "c"},
        {"class C:", "so"},
    };
    // One scanner serves all rows, since open strings and brackets carry over from line to line.
    PythonLineScanner scanner;
    for (const Line& line : lines) {
        SCOPED_TRACE(line.text);
        const PythonLine got = scanner.Next(line.text);
        std::string kind;
        if (got.continued)
            kind += 'c';
        if (got.blank)
            kind += 'b';
        if (got.StartsStatement())
            kind += 's';
        if (got.opensBlock)
            kind += 'o';
        EXPECT_EQ(kind, line.kind);
    }
}

namespace {

// The braces languages read through their strings, comments and
// documentation: a comment after the brace still opens the block, and lines
// inside a raw string, a verbatim string or documentation are no level.
const BlockIndentCase kBracesTextIndentCases[] = {
    {"perl: a comment after the brace opens the block", IndentSyntax::PerlBraces,
     "sub f { # note\n  my $x = call(1,\n      2);\n  my $y = call(3,\n      4);\n  my $z = call(5,\n      6);\n}",
     false, 2},
    {"cpp: lines of a raw string are no level", IndentSyntax::Braces,
     "void f()\n{\n  const char* s = R\"(\nmain {\n    a;\n}\nmore {\n    b;\n}\n)\";\n  g();\n}", false, 2},
    {"csharp: lines of a verbatim string are no level", IndentSyntax::CSharpBraces,
     "void F()\n{\n  var s = @\"\nmain {\n    a;\n}\nmore {\n    b;\n}\n\";\n  G();\n}", false, 2},
    {"perl: documentation and here-documents are no level", IndentSyntax::PerlBraces,
     "sub f {\n  print <<EOT;\nmain {\n    a;\n}\nEOT\n}\n=pod\n\nmore {\n    b;\n}\n\n=cut\n",
     false, 2},
};

}  // namespace

TEST(IndentStyle, BracesReadThroughStringsCommentsAndDocumentation)
{
    // In the raw string row the text inside the string has two braces with a line four deeper,
    // against the function's single step of two. Only a reading that passes over the string gives
    // 2.
    for (const BlockIndentCase& c : kBracesTextIndentCases) {
        SCOPED_TRACE(c.name);
        const IndentStyle style = DetectorOver(c.text, c.syntax).Style();
        // All rows of this table expect spaces, so the width is compared without a condition.
        EXPECT_FALSE(style.tabs);
        EXPECT_EQ(style.spaces, c.spaces);
    }
    // The rows above name their syntax directly; these lines check that a file's language leads to
    // the same one.
    EXPECT_EQ(IndentSyntaxOf(CodeLanguage::Perl), IndentSyntax::PerlBraces);
    EXPECT_EQ(IndentSyntaxOf(CodeLanguage::CSharp), IndentSyntax::CSharpBraces);
    EXPECT_EQ(IndentSyntaxOf(CodeLanguage::Cpp), IndentSyntax::Braces);
}
