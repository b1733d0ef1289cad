// Item records as the clipboard or a drag brings them: read under any item
// of a document, or as a new dialog. A record is taken whole or refused, and
// what is taken leaves a document that saves and loads back.
#include "FuzzTarget.h"
#include "FuzzSupport.h"
#include "items/DocumentBuilding.h"
#include "model/ItemFactory.h"

FUZZ_INITIALIZE(int*, char***)
{
    fuzz::Start();
    return 0;
}

FUZZ_TEST_ONE_INPUT(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    std::unique_ptr<ResourceDocument> base = fuzz::LoadBaseDocument();
    ResourceDocument& doc = *base;
    RecordReader in(data + 1, size - 1);
    if (data[0] == fuzz::kItemAsNewDialog) {
        if (DialogResourceItem* dialog = AddDialogFromStream(doc, "PastedFunc", nullptr, in))
            dialog->ResolveReferences(doc);
    } else {
        std::vector<ResourceItem*> items = fuzz::ItemsInOrder(doc);
        ResourceItem* parent = items[data[0] % items.size()];
        std::unique_ptr<ResourceItem> item(CreateItemFromStream(parent, in));
        if (!item != !in.Ok()) {
            fprintf(stderr, "an item without a failed reader, or a failed reader with an item\n");
            abort();
        }
        // A dialog holds one root sizer and a tool one control: the record
        // is read under them, but only the other parents take another child.
        if (!item || parent->GetKind() == desDialog || parent->GetKind() == desToolBarItem)
            return 0;
        parent->InsertChild(item.get(), 0);
        item.release()->ResolveReferences(doc);
    }
    fuzz::CheckSavesAndReloads(doc);
    return 0;
}
