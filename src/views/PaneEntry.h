// The menu entry or tool an editing pane shows, held so that undo, delete
// and paste can't leave the pane with a dangling pointer: the pane keeps
// the item and its tree node, and hands the item out only while it still
// stands in the document's group with that node. Those re-create or delete
// items, so a pane whose item has gone sees null, shows nothing and stores
// nothing.
#pragma once

#include <wx/treebase.h>

#include <string>

class ResourceItem;
class wxTreeCtrl;

// The item's record: a pane compares it before and after a store, and
// records an undo step only for a change.
std::string RecordOf(const ResourceItem& item);

class PaneEntry
{
public:
    // The item and the node that shows it in tree.
    void Set(const wxTreeCtrl* tree, ResourceItem* item);
    void Clear() { Set(nullptr, nullptr); }

    // The item while it is one of group's descendants (compared by address,
    // never followed before it is found) and still has the kind and the node
    // it had when it was set; null otherwise, and for a null group.
    ResourceItem* Get(const ResourceItem* group) const;

private:
    const wxTreeCtrl* m_tree = nullptr;
    ResourceItem* m_item = nullptr;
    wxTreeItemId m_node;
    int m_kind = 0;
};
