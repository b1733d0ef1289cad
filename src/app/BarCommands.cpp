// What the Menus and Toolbars menus share.
#include "app/BarCommands.h"

#include "app/CommandContext.h"
#include "model/ResourceItem.h"

// Checks the kind of item itself once, then climbs the parents until the resource is reached; null
// when the chain ends without one.
ResourceItem* OwningResource(ResourceItem* item, int resourceKind, int entryKind)
{
    if (!item || (item->GetKind() != resourceKind && item->GetKind() != entryKind))
        return nullptr;
    while (item && item->GetKind() != resourceKind)
        item = item->GetParent();
    return item;
}

bool PlaceNewEntry(const CommandContext& c, bool forMenus, ResourceItem** parent, int* position)
{
    ResourceItem* selected = c.SelectedNode();
    if (!selected)
        return false;
    const int kind = selected->GetKind(), subKind = selected->GetSubKind();
    // A submenu entry counts as a container, so the new entry goes inside it and not beside it;
    // other menu entries are siblings.
    const bool container = forMenus ? kind == desMenuBar || (kind == desMenuItem && subKind == desMenuItemSubMenu)
                                    : kind == desToolBar;
    const bool sibling = forMenus ? kind == desMenuItem && subKind != desMenuItemSubMenu : kind == desToolBarItem;
    if (container) {
        *parent = selected;
        *position = c.design.insertBefore ? 0 : -1;
        return true;
    }
    if (sibling && selected->GetParent()) {
        *parent = selected->GetParent();
        // With the selection at index 2, the new entry takes position 2 in insert-before mode and
        // 3 otherwise.
        const int index = (*parent)->IndexOf(selected);
        *position = c.design.insertBefore ? index : index + 1;
        return true;
    }
    return false;
}
