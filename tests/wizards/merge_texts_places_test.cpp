// MergeTexts places a Python file's lines once for all the questions a
// merge asks (reading/python/PythonPlaces.h), and again when its lines change:
// the placements are those of the lines as they stand.
#include "wizards/WizardMerge.h"

#include <gtest/gtest.h>

namespace {

TEST(MergeTextsPlaces, FollowTheLinesAsTheyChange)
{
    MergeTexts texts;
    texts.language = CodeLanguage::Python;
    texts.SetLines(MarkerFile::Python, {"class A:", "    x = 1"});
    ASSERT_EQ(texts.PythonPlaces().size(), 2u);
    EXPECT_EQ(texts.PythonPlaces()[1].text, "    x = 1");
    const SourceLines changed = {"class A:", "    def f(self):", "        return 2", "    y = 3"};
    texts.SetLines(MarkerFile::Python, changed);
    const std::vector<PlacedPythonLine>& placed = texts.PythonPlaces();
    ASSERT_EQ(placed.size(), changed.size());
    for (size_t i = 0; i < changed.size(); ++i)
        EXPECT_EQ(placed[i].text, changed[i].ToStdString()) << i;
    // The same answers as the lines placed anew give: the statement above
    // "y = 3" is in the def on line 1.
    EXPECT_EQ(PythonMethodAbove(placed, 3, 0), 1);
    EXPECT_EQ(PythonMethodAbove(PlacePythonLines(changed), 3, 0), 1);
    EXPECT_EQ(PythonBodyIndent(placed, 3, 1).indent, "        ");
    EXPECT_EQ(PythonBodyIndent(changed, 3, 1).indent, "        ");
}

}  // namespace
