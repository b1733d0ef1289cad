// The event-handler wizard on a user's class: a handler for one event of
// one control type, merged into a header and source or a script file, and
// the wizard's preview of the lines it writes. Every merge ends, within
// memory, in a refusal or in blocks that go into the files
// (MergeFuzzInput.h).
// Choices: byte 1 the control type (a row of the event catalogue), byte 2
// its event; names: class, control identifier, method, generated C# class,
// Python module.
#include "FuzzTarget.h"
#include "MergeFuzzInput.h"
#include "items/ControlEvents.h"
#include "wizards/HandlerMerge.h"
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
    HandlerChoices choices;
    choices.row = rows.first + input.choice[0] % rows.size();
    const std::vector<const ControlEvent*> events = choices.row->Events();
    if (!events.empty())
        choices.event = events[input.choice[1] % events.size()];
    choices.className = input.Name(0);
    choices.controlId = input.Name(1);
    choices.method = input.Name(2);
    choices.csharpClass = input.Name(3);
    const fuzz::InputTree tree(input);
    const MergeTexts texts = fuzz::MergeTextsOf(input, tree);
    // The wizards' preview of the same choices, in every language.
    PreviewHandlerLines(texts, choices);
    const MergeResult result = MergeHandler(texts, choices);
    fuzz::CheckMergeResult(texts, result);
    fuzz::CheckMergedOnce(texts, result, [&](const MergeTexts& merged) { return MergeHandler(merged, choices); });
    return 0;
}

FUZZ_TEST_ONE_INPUT(const uint8_t* data, size_t size)
{
    fuzz::RunUninterrupted([&] { MergeOne(data, size); });
    return 0;
}
