// The class wizard plans twice on the same lines (its dialog's check on OK,
// then the plan it applies) and hands the second plan what the first read:
// each plan with the readings kept is the plan made from scratch, in every
// kind of file, after a refusal too (a name the file holds, a bad name),
// and with the choices the wizard adds after the dialog.
#include "codegen/SourceSkeletons.h"
#include "wizards/ClassGenerator.h"
#include "wizards/class_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A plan as text: every insertion's place, caret and lines, or the message.
std::string Described(const ClassPlan& plan)
{
    if (!plan.Ok())
        return "! " + plan.message.ToStdString();
    std::string text;
    for (const ClassInsertion& insertion : plan.insertions) {
        text += std::to_string(insertion.target) + "@" + std::to_string(insertion.insertAt) + " caret " +
                std::to_string(insertion.caretLine) + "\n";
        for (const wxString& line : insertion.lines)
            text += line.ToStdString() + "\n";
    }
    return text;
}

TEST(ClassPlanReadings, KeptReadingsPlanAsAFreshReading)
{
    const std::vector<std::vector<MarkerFile>> kinds = {{MarkerFile::CppHeader, MarkerFile::CppSource},
                                                        {MarkerFile::Python},
                                                        {MarkerFile::Perl},
                                                        {MarkerFile::CSharp}};
    // The check's class name, then the applied plan's: a refused check is
    // followed by the name the user mends it to.
    const std::pair<const char*, const char*> names[] = {
        {"Shop", "Shop"}, {"MyDialog", "Shop"}, {"Bad Name", "Shop"}, {"Shop", "MyDialog"}};
    for (const std::vector<MarkerFile>& files : kinds) {
        std::vector<SourceLines> lines;
        for (MarkerFile file : files)
            lines.push_back(fixtures::SkeletonWithClass(file));
        std::vector<ClassTarget> targets;
        for (size_t i = 0; i < files.size(); ++i)
            targets.push_back({files[i], &lines[i], "app"});
        for (const auto& [checked, applied] : names) {
            ClassChoices check;
            check.className = checked;
            check.Set(ClassOverride::OnOk);
            ClassChoices plan = check;
            plan.className = applied;
            plan.csharpResourceClass = "DocResources";
            plan.pythonModule = "doc_pnx";
            ClassTargetReadings readings;
            const std::string what = std::string(checked) + " then " + applied + " in file kind " +
                                     std::to_string(static_cast<int>(files.front()));
            EXPECT_EQ(Described(PlanClass(targets, check, &readings)), Described(PlanClass(targets, check))) << what;
            const std::string kept = Described(PlanClass(targets, plan, &readings));
            EXPECT_EQ(kept, Described(PlanClass(targets, plan))) << what;
            EXPECT_EQ(readings.markerLines.size(), files.size()) << what;
            // The mended name is planned.
            if (applied == std::string("Shop")) {
                EXPECT_EQ(kept.substr(0, 1), "0") << what << ": " << kept;
            }
        }
    }
}

// Readings kept from one file are not taken for another: handed to a plan
// of other lines (of the same kind and count), they are read afresh.
TEST(ClassPlanReadings, KeptReadingsOfOtherLinesAreReadAgain)
{
    for (MarkerFile file : {MarkerFile::Python, MarkerFile::Perl, MarkerFile::CSharp}) {
        SourceLines first = fixtures::SkeletonWithClass(file);
        // The same file with the class's name taken further up: a plan on it
        // must refuse, which a reading of the first file would not see.
        SourceLines second = first;
        const wxString taken = file == MarkerFile::Python ? "class Shop: pass"
                               : file == MarkerFile::Perl ? "package Shop; package main;"
                                                          : "class Shop {}";
        second.insert(second.begin(), taken);
        ClassChoices choices;
        choices.className = "Shop";
        choices.csharpResourceClass = "DocResources";
        choices.pythonModule = "doc_pnx";
        ClassTargetReadings readings;
        const std::vector<ClassTarget> firstTargets = {{file, &first, "app"}};
        const std::vector<ClassTarget> secondTargets = {{file, &second, "app"}};
        ASSERT_TRUE(PlanClass(firstTargets, choices, &readings).Ok());
        EXPECT_EQ(Described(PlanClass(secondTargets, choices, &readings)), Described(PlanClass(secondTargets, choices)))
            << static_cast<int>(file);
        EXPECT_FALSE(PlanClass(secondTargets, choices, &readings).Ok()) << static_cast<int>(file);
    }
}

// Nor for lines of the same text under another file's name: the refusals
// name the file they are about (a marker the file lacks, say).
TEST(ClassPlanReadings, KeptReadingsOfAnotherFileNameAreReadAgain)
{
    for (MarkerFile file : {MarkerFile::Python, MarkerFile::Perl, MarkerFile::CSharp}) {
        const SourceLines lines = {"# no marker in this file"};
        ClassChoices choices;
        choices.className = "Shop";
        choices.csharpResourceClass = "DocResources";
        choices.pythonModule = "doc_pnx";
        ClassTargetReadings readings;
        const std::vector<ClassTarget> first = {{file, &lines, "first.src"}};
        const std::vector<ClassTarget> second = {{file, &lines, "second.src"}};
        PlanClass(first, choices, &readings);
        const std::string kept = Described(PlanClass(second, choices, &readings));
        EXPECT_EQ(kept, Described(PlanClass(second, choices))) << static_cast<int>(file);
        EXPECT_NE(kept.find("second.src"), std::string::npos) << static_cast<int>(file) << ": " << kept;
    }
}

}  // namespace
