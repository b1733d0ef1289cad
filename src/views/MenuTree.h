// The menu-handler wizard's tree: a menubar (root) and the menus and items
// below it, as the user sees them in the menubar. Separators are left out,
// with everything below them.
#pragma once

#include <wx/treectrl.h>

class MenuBarResourceItem;
class ResourceItem;

// The data of a node of the tree: the menubar (root) or the menu entry it
// shows. Never owns the item.
class MenuTreeData : public wxTreeItemData
{
public:
    explicit MenuTreeData(ResourceItem* item) : m_item(item) {}
    ResourceItem* GetItem() const { return m_item; }

private:
    ResourceItem* m_item;
};

// Adds the menubar (root) and its entries to an empty tree.
void FillMenuTree(wxTreeCtrl* tree, MenuBarResourceItem& menuBar);
