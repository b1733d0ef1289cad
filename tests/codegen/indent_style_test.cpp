// The indentation a file's lines show, as the source editor and the code
// wizards both take it.
#include "codegen/IndentStyle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the indentation found in sample texts, then the style type by itself. DetectorOver splits
// a row's text at its line ends and feeds the lines in order to an IndentDetector, whose Found and
// Style are compared with the row. The second test sets the fields of an IndentStyle directly and
// reads Unit and Columns back.
struct IndentCase
{
    const char* name;
    const char* text;  // lines separated by \n
    bool found;
    bool tabs;
    // Compared only when tabs is false; the 4 in the tab rows is not checked.
    int spaces;
};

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

IndentDetector DetectorOver(const std::string& text)
{
    IndentDetector detector;
    size_t start = 0;
    // With <= a text ending in \n still gives a last empty line, and an empty text gives one empty
    // line. For "a\n" the starts are 0 and 2, then 3 ends the loop.
    while (start <= text.size()) {
        // Without a further \n, find returns npos, which min turns into the end of the text.
        const size_t end = std::min(text.find('\n', start), text.size());
        detector.AddLine(std::string_view(text).substr(start, end - start));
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
    // spaces is still 2 here, but once tabs is set neither Unit nor Columns follows it.
    style.tabs = true;
    EXPECT_EQ(style.Unit(), "\t");
    EXPECT_EQ(style.Columns(), IndentStyle::kTabWidth);
}
