// A merge reads each file once, however many places its spellers spell at:
// every reading of the lines (the structure, Python's places and imports,
// C#'s tokens, Perl's scan and tokens) is made through MergeTexts, which
// keeps it for the lines as they stand. Counted, not timed: a speller that
// read the file again for each place it is made at made the wizards slow on
// big files.
#include "codegen/SourceSkeletons.h"
#include "items/ControlEvents.h"
#include "wizards/ClassGenerator.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/class_fixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

MergeTexts ScriptTexts(CodeLanguage language)
{
    MergeTexts texts;
    texts.language = language;
    texts.sourceName = "app";
    texts.pythonModule = "doc_pnx";
    texts.SetLines(texts.SourceFile(), fixtures::SkeletonWithClass(ScriptMarkerFile(language)));
    return texts;
}

HandlerChoices ButtonHandler()
{
    HandlerChoices choices;
    choices.className = "MyDialog";
    choices.row = FindControlEvents("wxButton");
    choices.event = choices.row->Events().front();
    choices.controlId = "ID_GO";
    choices.method = "OnGo";
    choices.csharpClass = "DocResources";
    return choices;
}

GetterChoices ButtonGetter()
{
    GetterChoices choices;
    choices.className = "MyDialog";
    choices.controlType = "wxButton";
    choices.controlId = "ID_GO";
    choices.method = "GetGo";
    choices.csharpClass = "DocResources";
    return choices;
}

// The readings each wizard makes of a script file: the structure with the
// marker search's lines (of the header too, which a script's texts hold
// empty), and the one reading of the file its speller reads (Python: the
// imports; its places are made in the structure's pass).
TEST(MergeTextsReadings, EachWizardReadsTheFileOnce)
{
    struct Case
    {
        CodeLanguage language;
        int handler;
        int getter;
    };
    const Case cases[] = {
        {CodeLanguage::CSharp, 3, 3},
        {CodeLanguage::Python, 3, 3},
        // Perl: and what its classes get from outside the file.
        {CodeLanguage::Perl, 4, 4},
    };
    for (const Case& c : cases) {
        const std::string what = "language " + std::to_string(static_cast<int>(c.language));
        const MergeTexts handlerTexts = ScriptTexts(c.language);
        const MergeResult handler = MergeHandler(handlerTexts, ButtonHandler());
        ASSERT_TRUE(handler.Ok()) << what << ": " << handler.message;
        EXPECT_EQ(handlerTexts.ReadingsMade(), c.handler) << what;
        // A second answer on the same lines reads nothing again.
        ASSERT_TRUE(MergeHandler(handlerTexts, ButtonHandler()).Ok()) << what;
        EXPECT_EQ(handlerTexts.ReadingsMade(), c.handler) << what;

        const MergeTexts getterTexts = ScriptTexts(c.language);
        const MergeResult getter = MergeGetter(getterTexts, ButtonGetter());
        ASSERT_TRUE(getter.Ok()) << what << ": " << getter.message;
        EXPECT_EQ(getterTexts.ReadingsMade(), c.getter) << what;
    }
}

// The class wizard plans twice (its dialog's check, then the plan it
// applies): the second plan reads nothing of the files again.
TEST(MergeTextsReadings, TheClassWizardsSecondPlanReadsNothing)
{
    for (MarkerFile file : {MarkerFile::CSharp, MarkerFile::Python, MarkerFile::Perl}) {
        const SourceLines lines = fixtures::SkeletonWithClass(file);
        const std::vector<ClassTarget> targets = {{file, &lines, "app"}};
        ClassChoices choices;
        choices.className = "Shop";
        choices.csharpResourceClass = "DocResources";
        choices.pythonModule = "doc_pnx";
        ClassTargetReadings readings;
        ASSERT_TRUE(PlanClass(targets, choices, &readings).Ok()) << static_cast<int>(file);
        ASSERT_EQ(readings.texts.size(), 1u);
        const int first = readings.texts[0].ReadingsMade();
        EXPECT_GT(first, 0) << static_cast<int>(file);
        ASSERT_TRUE(PlanClass(targets, choices, &readings).Ok()) << static_cast<int>(file);
        EXPECT_EQ(readings.texts[0].ReadingsMade(), first) << static_cast<int>(file);
    }
}

// Before its dialog opens, the class wizard checks the new-class markers
// with the readings its plans take: the check and both plans read each
// file as often as one plan alone does.
TEST(MergeTextsReadings, TheMarkerCheckReadsForThePlans)
{
    for (MarkerFile file : {MarkerFile::CSharp, MarkerFile::Python, MarkerFile::Perl, MarkerFile::CppSource}) {
        const SourceLines lines = fixtures::SkeletonWithClass(file);
        const std::vector<ClassTarget> targets = {{file, &lines, "app"}};
        ClassChoices choices;
        choices.className = "Shop";
        choices.csharpResourceClass = "DocResources";
        choices.pythonModule = "doc_pnx";
        ClassTargetReadings alone;
        ASSERT_TRUE(PlanClass(targets, choices, &alone).Ok()) << static_cast<int>(file);
        ClassTargetReadings readings;
        ASSERT_EQ(ClassMarkersFault(targets, &readings), wxString()) << static_cast<int>(file);
        ASSERT_EQ(readings.texts.size(), 1u);
        EXPECT_GT(readings.texts[0].ReadingsMade(), 0) << static_cast<int>(file);
        ASSERT_TRUE(PlanClass(targets, choices, &readings).Ok()) << static_cast<int>(file);
        ASSERT_TRUE(PlanClass(targets, choices, &readings).Ok()) << static_cast<int>(file);
        EXPECT_EQ(readings.texts[0].ReadingsMade(), alone.texts[0].ReadingsMade()) << static_cast<int>(file);
    }
}

}  // namespace
