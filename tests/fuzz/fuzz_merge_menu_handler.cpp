// The menu-handler wizard on a user's class: a handler for one event of a
// menu entry, merged into a header and source or a script file. Every
// merge ends, within memory, in a refusal or in blocks that go into the
// files (MergeFuzzInput.h). Choices: byte 1 the event (an index into the
// menu events, one past them: none); names: class, menu identifier,
// method, generated C# class, Python module.
#include "FuzzTarget.h"
#include "MergeFuzzInput.h"
#include "items/ControlEvents.h"
#include "wizards/HandlerMerge.h"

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
    const int eventType = static_cast<int>(input.choice[0] % (MenuEvents().count + 1));
    const HandlerChoices choices =
        MenuHandlerChoices(input.Name(0), input.Name(1), eventType, input.Name(2), input.Name(3));
    const fuzz::InputTree tree(input);
    const MergeTexts texts = fuzz::MergeTextsOf(input, tree);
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
