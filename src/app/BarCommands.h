// What the Menus and Toolbars menus share: finding the resource that owns
// a selected entry, and the place of a new menu entry or tool.
#pragma once

struct CommandContext;
class ResourceItem;

// The resource that owns item: item itself when it is of kind resourceKind,
// else the first such ancestor of an entry of kind entryKind; null for any
// other item.
ResourceItem* OwningResource(ResourceItem* item, int resourceKind, int entryKind);

// Where a new menu entry (forMenus) or tool goes: its parent and position,
// by the selection and the insert mode. False when the selection takes none.
bool PlaceNewEntry(const CommandContext& c, bool forMenus, ResourceItem** parent, int* position);

