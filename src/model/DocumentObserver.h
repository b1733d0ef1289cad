// What the model tells a view of the document (the resource tree) when it
// changes the items the view shows. The model keeps no state of its own for
// the view: the view maps items to what shows them, and the model only
// reports. Every call names items that are in the document at that moment.
#pragma once

#include <wx/string.h>

class ResourceItem;

class DocumentObserver
{
public:
    virtual ~DocumentObserver() = default;

    // Whether the view shows the item.
    virtual bool Shows(const ResourceItem* item) const = 0;
    // The item was put into its parent's list: the view shows it, with all
    // below it, at its place there (when it shows the parent), then opens
    // the parent and selects the item when asked.
    virtual void ItemAdded(ResourceItem* item, bool expandParent, bool select) = 0;
    // The child is about to leave the parent's list: the view selects the
    // parent and drops what shows the child.
    virtual void ItemRemoving(ResourceItem* parent, ResourceItem* child) = 0;
    // The item's name or pictures changed.
    virtual void ItemChanged(ResourceItem* item) = 0;
    // Everything below the item is about to be replaced: the view selects
    // the item and drops what it shows below it, so that nothing shows a
    // deleted item.
    virtual void ChildrenReplacing(ResourceItem* item) = 0;
    // The item's children were changed as a whole: the view shows them anew,
    // selecting the item first when asked, and opens the item when it is
    // marked expanded.
    virtual void ChildrenChanged(ResourceItem* item, bool select) = 0;
    // Opens the item, or selects it.
    virtual void ShowExpanded(ResourceItem* item) = 0;
    virtual void ShowSelected(ResourceItem* item) = 0;
    // The document was saved under a new file name.
    virtual void DocumentRenamed(const wxString& fileName) = 0;
};
