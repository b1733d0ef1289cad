// Moving dialog elements and menu entries by dragging them in the resource
// tree: what may be dropped where, and where the moved item lands. The main
// frame's drag handlers (TreeDragDrop.cpp) do the move itself: the item is
// written into its record, removed, and read back at the drop place, as two
// undo steps.
#pragma once

#include <string>

class ResourceItem;

// Whether a node showing item may start a drag: a dialog element other than
// a dialog's root sizer, or a menu entry.
bool CanDragItem(const ResourceItem& item);

enum class DropVerdict
{
    Move,    // the move goes ahead
    Refuse,  // the bell sounds, nothing changes
};

// Whether dragged may be dropped onto target: not into its own subtree, a
// dialog element only onto a dialog element, a menu entry only onto a menu
// entry or a menubar, and only where its kind may stand.
DropVerdict CheckTreeDrop(const ResourceItem& dragged, const ResourceItem& target);

// Where the moved item goes for a drop onto target: into target itself (a
// dialog's root sizer, a menubar), first or last, or next to target among
// its siblings, before or after it. The index counts without the dragged
// item, which has left by then.
struct DropPlace
{
    ResourceItem* container;
    bool intoTarget;
};
DropPlace DropPlaceFor(const ResourceItem& dragged, ResourceItem& target);
int DropIndex(const DropPlace& place, const ResourceItem& target, bool insertBefore);

// The item's tag and record, as the clipboard and the resource file hold it.
std::string ItemTransferRecord(const ResourceItem& item);
// A new item read from such a record under parent (not yet inserted); null
// unless the record holds exactly one whole item that may stand there.
ResourceItem* ReadTransferRecord(const std::string& record, ResourceItem* parent);
