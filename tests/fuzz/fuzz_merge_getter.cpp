// The getter wizard on a user's class: a method that returns one control,
// merged into a header or a script file, and the wizard's preview of its
// line. Every merge ends, within memory, in a refusal or in blocks that
// go into the files (MergeFuzzInput.h). Choices: byte 1 the control type
// (a type of the event catalogue; past them, the sixth name as typed);
// names: class, control identifier, method (empty: the one the wizard
// suggests for the identifier), generated C# class, Python module, type.
#include "FuzzTarget.h"
#include "MergeFuzzInput.h"
#include "items/ControlEvents.h"
#include "wizards/GetterMerge.h"
#include "wizards/WizardPreviews.h"

FUZZ_INITIALIZE(int*, char***)
{
    fuzz::StartMergeFuzzing();
    return 0;
}

static int MergeOne(const uint8_t* data, size_t size)
{
    fuzz::MergeInput input;
    if (!fuzz::DecodeMergeInput(data, size, &input))
        return 0;
    const ControlEventRows rows = ControlEventCatalogue();
    GetterChoices choices;
    choices.className = input.Name(0);
    choices.controlType =
        input.choice[0] < rows.size() ? wxString(rows.first[input.choice[0]].controlType) : input.Name(5);
    choices.controlId = input.Name(1);
    choices.method = input.Name(2).empty() ? SuggestedGetterName(choices.controlId) : input.Name(2);
    choices.csharpClass = input.Name(3);
    const fuzz::InputTree tree(input);
    const MergeTexts texts = fuzz::MergeTextsOf(input, tree);
    PreviewGetterLine(texts, choices);
    const MergeResult result = MergeGetter(texts, choices);
    fuzz::CheckMergeResult(texts, result);
    fuzz::CheckMergedOnce(texts, result, [&](const MergeTexts& merged) { return MergeGetter(merged, choices); });
    return 0;
}

FUZZ_TEST_ONE_INPUT(const uint8_t* data, size_t size)
{
    fuzz::RunUninterrupted([&] { MergeOne(data, size); });
    return 0;
}
