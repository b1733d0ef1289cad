// Undo snapshots: a step with any type, place and snapshot is applied to a
// document, then taken back by its inverse. A step that can't be applied
// changes nothing; what is applied leaves a document that saves and loads
// back.
#include "FuzzTarget.h"
#include "FuzzSupport.h"
#include "model/UndoAction.h"

FUZZ_INITIALIZE(int*, char***)
{
    fuzz::Start();
    return 0;
}

FUZZ_TEST_ONE_INPUT(const uint8_t* data, size_t size)
{
    fuzz::UndoInput input;
    if (!fuzz::DecodeUndoInput(data, size, &input))
        return 0;
    std::unique_ptr<ResourceDocument> base = fuzz::LoadBaseDocument();
    ResourceDocument& doc = *base;
    const std::string before = doc.SaveToBytes();

    UndoList undo, redo;
    undo.push_back(std::make_unique<UndoAction>(input.type, input.groupKind, input.path, input.index, "fuzz",
                                                input.snapshot));
    if (!ApplyNewestStep(undo, redo, doc, nullptr)) {
        if (doc.SaveToBytes() != before) {
            fprintf(stderr, "a step that could not be applied changed the document\n");
            abort();
        }
        return 0;
    }
    fuzz::CheckSavesAndReloads(doc);
    // Undo of the step, then redo of it again.
    ApplyNewestStep(redo, undo, doc, nullptr);
    fuzz::CheckSavesAndReloads(doc);
    ApplyNewestStep(undo, redo, doc, nullptr);
    fuzz::CheckSavesAndReloads(doc);
    return 0;
}
