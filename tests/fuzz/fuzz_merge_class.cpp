// The class wizard on a user's files: a new class planned below the
// new-class marker of a header and source or a script file, twice on the
// same readings as the wizard plans it (its dialog's check, then the plan
// it applies). Every plan ends, within memory, in a refusal or in lines
// that go into the files, the same both times. Choices: byte 1 the base
// class (past the bases of the dialog: the third name as typed), bytes 2
// and 3 the overrides, and what a C++ class holds (bit 4 of byte 1 on:
// the dialog function fits no window, bit 5: no constructor, 6: a default
// constructor, 7: a destructor; bits 4 to 7 of byte 3: run-time type
// macros, no event table); names: class, dialog function, other base,
// Python module, generated C# class. The files after the source
// (MergeFuzzInput.h) are the tree the file stands in: the files the C++
// header and source include and the build's database, the C# program's
// project files and other files, Python's packages.
#include "FuzzTarget.h"
#include "MergeFuzzInput.h"
#include "wizards/ClassGenerator.h"

FUZZ_INITIALIZE(int*, char***)
{
    fuzz::StartMergeFuzzing();
    return 0;
}

namespace {

// The plan's insertions go into the lines they name, one after the other,
// and their caret lines stand in the file once they are in.
void CheckPlan(const std::vector<ClassTarget>& targets, const ClassPlan& plan)
{
    if (!plan.Ok()) {
        if (!plan.insertions.empty())
            fuzz::Finding("a refused plan hands back lines to insert");
        return;
    }
    if (plan.insertions.empty())
        fuzz::Finding("a plan that is not refused inserts nothing");
    std::vector<size_t> lines;
    for (const ClassTarget& target : targets)
        lines.push_back(target.lines->size());
    for (const ClassInsertion& insertion : plan.insertions) {
        if (insertion.target >= targets.size())
            fuzz::Finding("an insertion names no target");
        size_t& count = lines[insertion.target];
        if (insertion.insertAt < 0 || static_cast<size_t>(insertion.insertAt) > count)
            fuzz::Finding("an insertion goes in outside its file");
        count += insertion.lines.size();
        if (insertion.caretLine < 0 || static_cast<size_t>(insertion.caretLine) >= count)
            fuzz::Finding("an insertion's caret stands outside its file");
    }
}

bool SamePlans(const ClassPlan& a, const ClassPlan& b)
{
    if (a.message != b.message || a.nameRefused != b.nameRefused || a.insertions.size() != b.insertions.size())
        return false;
    for (size_t i = 0; i < a.insertions.size(); ++i) {
        const ClassInsertion& x = a.insertions[i];
        const ClassInsertion& y = b.insertions[i];
        if (x.target != y.target || x.insertAt != y.insertAt || x.lines != y.lines || x.caretLine != y.caretLine)
            return false;
    }
    return true;
}

}  // namespace

static int MergeOne(const uint8_t* data, size_t size)
{
    fuzz::MergeInput input;
    if (!fuzz::DecodeMergeInput(data, size, &input))
        return 0;
    ClassChoices choices;
    choices.className = input.Name(0);
    const uint8_t base = input.choice[0] & 0x0f;
    choices.base = base <= static_cast<uint8_t>(ClassBase::Other) ? static_cast<ClassBase>(base) : ClassBase::Other;
    choices.otherBase = input.Name(2);
    choices.dialogFunction = input.Name(1);
    choices.callFit = !(input.choice[0] & 0x10);
    choices.constructor = !(input.choice[0] & 0x20);
    choices.defaultConstructor = input.choice[0] & 0x40;
    choices.destructor = input.choice[0] & 0x80;
    const unsigned overrides = input.choice[1] | (input.choice[2] & 0x0f) << 8;
    for (size_t i = 0; i < kClassOverrideCount; ++i)
        choices.Set(static_cast<ClassOverride>(i), overrides & 1u << i);
    choices.rttiMacros = input.choice[2] & 0x10;
    choices.eventTableMacros = !(input.choice[2] & 0x20);
    choices.pythonModule = input.Name(3);
    choices.csharpResourceClass = input.Name(4);

    // As the class wizard reads them (wizards/ClassWizard.cpp).
    const fuzz::InputTree tree(input);
    std::vector<ClassTarget> targets;
    if (input.language == CodeLanguage::Cpp) {
        const IncludedFiles included = tree.Included(input.header);
        targets.push_back({MarkerFile::CppHeader, &input.header, "user.h", included});
        targets.push_back({MarkerFile::CppSource, &input.source, "user.cpp", included});
    } else {
        targets.push_back({ScriptMarkerFile(input.language), &input.source, "user.src", IncludedFiles(),
                           input.language == CodeLanguage::CSharp ? tree.CSharpProgram() : CSharpProgramFiles(),
                           input.language == CodeLanguage::Python ? tree.Python() : PythonFolder()});
    }
    if (!ClassMarkersFault(targets).empty())
        return 0;
    ClassTargetReadings readings;
    const ClassPlan checked = PlanClass(targets, choices, &readings);
    CheckPlan(targets, checked);
    if (!SamePlans(checked, PlanClass(targets, choices, &readings)))
        fuzz::Finding("the plan applied differs from the one the dialog checked");
    return 0;
}

FUZZ_TEST_ONE_INPUT(const uint8_t* data, size_t size)
{
    fuzz::RunUninterrupted([&] { MergeOne(data, size); });
    return 0;
}
