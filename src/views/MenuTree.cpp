/*
 * Builds the wizard's tree depth first: the menubar becomes the root, and each entry's node is
 * appended before the entries below it, so siblings keep the menubar's order.
 */
#include "views/MenuTree.h"

#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"

namespace {

// Indexes in the wizard's image list.
const int kRootImage = 0;
const int kMenuImage = 1;
const int kItemImage = 2;

void AddEntry(wxTreeCtrl* tree, const wxTreeItemId& node, MenuEntryItem* entry)
{
    if (entry->IsSeparator())
        return;
    const int image = entry->IsMenu() ? kMenuImage : kItemImage;
    // One image serves both the normal and the selected state. The tree owns the MenuTreeData, not
    // the entry.
    const wxTreeItemId added = tree->AppendItem(node, entry->GetLabel(), image, image, new MenuTreeData(entry));
    for (MenuEntryItem* below : entry->GetEntries())
        AddEntry(tree, added, below);
}

}  // namespace

void FillMenuTree(wxTreeCtrl* tree, MenuBarResourceItem& menuBar)
{
    const wxTreeItemId root =
        tree->AddRoot(menuBar.GetFunctionName(), kRootImage, kRootImage, new MenuTreeData(&menuBar));
    for (MenuEntryItem* entry : menuBar.GetEntries())
        AddEntry(tree, root, entry);
}
