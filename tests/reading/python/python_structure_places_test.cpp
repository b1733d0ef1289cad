// Reading a Python file's structure places its lines in the same pass
// (MergeTexts asks both of every file): the places are those
// PlacePythonLines makes of the lines on its own.
#include "reading/python/PythonPlaces.h"
#include "reading/structure_test_lines.h"

#include <gtest/gtest.h>

namespace {

// Runs four small Python sources through both routes, ReadPythonStructure filling a vector by
// pointer and PlacePythonLines returning one, and compares the two results line by line.
TEST(PythonStructurePlaces, TheStructuresPassPlacesAsPlacingAlone)
{
    // Awkward line layouts: a byte order mark and an open parenthesis, a docstring holding a class
    // line and then a tab indent, an unclosed triple quote, and non-ASCII text with a backslash
    // continuation.
    const char* const texts[] = {
        "\xEF\xBB\xBFimport wx\nclass A(wx.Dialog):\n    def f(self):\n        return (1,\n                2)\n",
        "class A:\n    \"\"\"Doc\n    class B: pass\n    \"\"\"\n    if True:\n        def g(self): pass\n\tx = 1\n",
        "s = '''never\nends",
        "def h(): return '\xC3\xBC'  # \xC3\xA4\ny = \\\n    2\n",
    };
    for (const char* text : texts) {
        const SourceLines lines = TextLines(text);
        // Declared inside the loop, so each text starts with an empty vector.
        std::vector<PlacedPythonLine> placed;
        ReadPythonStructure(lines, &placed);
        const std::vector<PlacedPythonLine> alone = PlacePythonLines(lines);
        // Must stop the test on a mismatch: the loop below indexes placed by alone's size.
        ASSERT_EQ(placed.size(), alone.size()) << text;
        for (size_t i = 0; i < alone.size(); ++i) {
            // EXPECT carries on after a failure, so one run reports every differing field.
            EXPECT_EQ(placed[i].text, alone[i].text) << text << " line " << i;
            EXPECT_EQ(placed[i].code, alone[i].code) << text << " line " << i;
            EXPECT_EQ(placed[i].scoped.scope, alone[i].scoped.scope) << text << " line " << i;
            EXPECT_EQ(placed[i].scoped.columns, alone[i].scoped.columns) << text << " line " << i;
            EXPECT_EQ(placed[i].scoped.line.StartsStatement(), alone[i].scoped.line.StartsStatement()) << i;
            EXPECT_EQ(placed[i].scoped.line.opensBlock, alone[i].scoped.line.opensBlock) << text << " line " << i;
            EXPECT_EQ(placed[i].scoped.line.continued, alone[i].scoped.line.continued) << text << " line " << i;
        }
    }
}

}  // namespace
