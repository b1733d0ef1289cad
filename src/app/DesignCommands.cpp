/*
 * Works out what the editing commands act on: it turns the tree selection into an item, traces a
 * dialog element up to its dialog, and derives the insert place of a new element from the
 * selection and the insert mode.
 */
#include "app/DesignCommands.h"

#include "items/DialogResourceItem.h"
#include "model/ResourceItem.h"

#include <wx/treectrl.h>

ResourceItem* DesignContext::SelectedNode() const
{
    if (!tree)
        return nullptr;
    wxTreeItemId node = tree->GetSelection();
    return node.IsOk() ? ItemOfNode(tree, node) : nullptr;
}

ResourceItem* DesignContext::SelectedElement() const
{
    ResourceItem* item = SelectedNode();
    return item && item->GetKind() == desElement ? item : nullptr;
}

bool LiesInSizer(const ResourceItem* item)
{
    return item && item->GetKind() == desElement && item->GetParent() && item->GetParent()->IsSizer();
}

DialogResourceItem* DialogOfElement(ResourceItem* item)
{
    while (item && item->GetKind() != desDialog)
        item = item->GetParent();
    return dynamic_cast<DialogResourceItem*>(item);
}

InsertPlace PlaceNextTo(ResourceItem* selected, bool insertBefore)
{
    InsertPlace place;
    if (!selected || selected->GetKind() != desElement)
        return place;
    if (selected->IsSizer()) {
        place.target = selected;
        place.index = insertBefore ? 0 : -1;
    } else if (LiesInSizer(selected)) {
        place.target = selected->GetParent();
        // With the selected control at index 2 of its sizer, inserting before gives 2 and
        // inserting after gives 3.
        place.index = place.target->IndexOf(selected) + (insertBefore ? 0 : 1);
    }
    return place;
}
