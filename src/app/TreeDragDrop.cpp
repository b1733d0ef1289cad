/*
 * Moves a dialog element or menu entry to another place in the resource tree by writing it to a
 * record, reading a copy back and deleting the original. OnTreeBeginDrag leaves the dragged node
 * in m_dragNode, and OnTreeEndDrag picks it up from there. The drop handler then asks
 * CheckTreeDrop, makes the copy, records the undo step, removes the original and only then works
 * out the index. That order matters: a refusal must come before the removal, and the index must be
 * counted after it.
 */
#include "app/TreeDragDrop.h"

#include "app/MainFrame.h"
#include "app/TreeEventSeams.h"
#include "model/ItemFactory.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"
#include "model/UndoAction.h"

#include <wx/intl.h>
#include <wx/treectrl.h>

#include <memory>

namespace {

// The walk starts at item itself, so a dialog yields itself; null when no dialog stands above.
ResourceItem* DialogOfDragged(ResourceItem* item)
{
    while (item && item->GetKind() != desDialog)
        item = item->GetParent();
    return item;
}

// An item is not its own ancestor here; OnTreeEndDrag turns away a drop on the dragged node itself
// beforehand.
bool IsAncestorOf(const ResourceItem& ancestor, const ResourceItem& item)
{
    for (const ResourceItem* up = item.GetParent(); up; up = up->GetParent())
        if (up == &ancestor)
            return true;
    return false;
}

bool IsRootSizer(const ResourceItem& element)
{
    return element.GetParent() && element.GetParent()->GetKind() == desDialog;
}

}  // namespace

bool CanDragItem(const ResourceItem& item)
{
    if (item.GetKind() == desElement)
        return !IsRootSizer(item);
    return item.GetKind() == desMenuItem;
}

namespace {

// An entry dropped on another entry lands beside it, even when that entry is a submenu; likewise
// an element dropped on a sizer that is not the root lands beside that sizer.
bool DropsIntoTarget(const ResourceItem& dragged, const ResourceItem& target)
{
    return dragged.GetKind() == desMenuItem ? target.GetKind() == desMenuBar : IsRootSizer(target);
}

}  // namespace

// The container is null when a target that takes nothing in has no parent; CheckTreeDrop refuses
// that case, so ask it first.
DropPlace DropPlaceFor(const ResourceItem& dragged, ResourceItem& target)
{
    const bool into = DropsIntoTarget(dragged, target);
    return {into ? &target : target.GetParent(), into};
}

int DropIndex(const DropPlace& place, const ResourceItem& target, bool insertBefore)
{
    if (place.intoTarget)
        return insertBefore ? 0 : -1;
    // With siblings A B C D and A dragged onto C, A has gone by now and C has index 1. Dropping
    // before gives 1 (B A C D), after gives 2 (B C A D). Counted with A still present, both would
    // be one too high.
    const int index = place.container->IndexOf(&target);
    return insertBefore ? index : index + 1;
}

DropVerdict CheckTreeDrop(const ResourceItem& dragged, const ResourceItem& target)
{
    // Removing the dragged item would take the target and the drop place with it.
    if (IsAncestorOf(dragged, target))
        return DropVerdict::Refuse;
    if (dragged.GetKind() == desElement && target.GetKind() != desElement)
        return DropVerdict::Refuse;
    if (dragged.GetKind() == desMenuItem && target.GetKind() != desMenuItem && target.GetKind() != desMenuBar)
        return DropVerdict::Refuse;
    if (dragged.GetKind() != desElement && dragged.GetKind() != desMenuItem)
        return DropVerdict::Refuse;
    // The place must take an item of this kind, as the record reader would
    // insist anyway; refusing here keeps the selection where it was.
    const ResourceItem* container = DropsIntoTarget(dragged, target) ? &target : target.GetParent();
    if (!container || !AcceptsChildTag(container->GetKind(), container->GetSubKind(), container->GetControlKind(),
                                       TagOf(dragged)))
        return DropVerdict::Refuse;
    return DropVerdict::Move;
}

std::string ItemTransferRecord(const ResourceItem& item)
{
    RecordWriter out;
    WriteItemTag(out, item);
    item.Save(out);
    return out.TakeBytes();
}

ResourceItem* ReadTransferRecord(const std::string& record, ResourceItem* parent)
{
    RecordReader in(record);
    std::unique_ptr<ResourceItem> item(CreateItemFromStream(parent, in));
    // Bytes left over count as failure too, and the unique_ptr frees an item that was read only in
    // part.
    if (!item || !in.Ok() || !in.AtEnd())
        return nullptr;
    return item.release();
}

void MainFrame::OnTreeBeginDrag(wxTreeEvent& event)
{
    const wxTreeItemId node = event.GetItem();
    if (!node.IsOk())
        return;
    if (m_treeCtrl->GetSelection() != node)
        m_treeCtrl->SelectItem(node);
    ResourceItem* item = ItemOfNode(m_treeCtrl, node);
    if (!item || !CanDragItem(*item))
        return;
    // The toolkit vetoes a tree drag unless the handler allows it, so each return above means no
    // drag.
    event.Allow();
    m_dragNode = node;
}

void MainFrame::OnTreeEndDrag(wxTreeEvent& event)
{
    const wxTreeItemId targetNode = event.GetItem();
    // A dragged node that the tree deleted meanwhile was forgotten.
    const wxTreeItemId dragNode = m_dragNode;
    // The target node is invalid when the drop ends on no item.
    if (!targetNode.IsOk() || !dragNode.IsOk() || targetNode == dragNode)
        return;
    ResourceItem* target = ItemOfNode(m_treeCtrl, targetNode);
    ResourceItem* dragged = ItemOfNode(m_treeCtrl, dragNode);
    if (!target || !dragged || !dragged->GetParent())
        return;
    if (CheckTreeDrop(*dragged, *target) == DropVerdict::Refuse) {
        RingTreeBell();
        return;
    }

    // Leaving the dragged entry stores its pane into it, so the record
    // taken next holds the last edits.
    m_treeCtrl->SelectItem(m_treeCtrl->GetItemParent(targetNode));
    // Selecting may have rebuilt things; the two must still be where they
    // were.
    if (ItemOfNode(m_treeCtrl, dragNode) != dragged || ItemOfNode(m_treeCtrl, targetNode) != target)
        return;

    // The new item is read before anything changes, so a record that does
    // not read back whole costs nothing.
    const DropPlace place = DropPlaceFor(*dragged, *target);
    // Holding the copy in a unique_ptr frees it when a refused undo step ends the move below.
    std::unique_ptr<ResourceItem> moved(ReadTransferRecord(ItemTransferRecord(*dragged), place.container));
    if (!moved) {
        RingTreeBell();
        return;
    }
    // Fetched now because dragged must not be used once DeleteChild has run.
    ResourceItem* draggedParent = dragged->GetParent();

    if (dragged->GetKind() == desMenuItem) {
        // Nothing has been removed yet, so a refused undo step can simply end the move.
        if (!PushUndo(UndoMenuEntryDeleted, dragged, _("Remove menu item (DnD)")))
            return;
        m_treeCtrl->Delete(dragNode);
        draggedParent->DeleteChild(dragged);
    } else {
        ResourceItem* sourceDialog = DialogOfDragged(dragged);
        // Stays set from the first undo step until ShowNodeEditor has run; a return in between
        // must clear it, as the one below does.
        m_treeMoveInProgress = true;
        if (!PushUndo(UndoDialogContent, sourceDialog, _("Remove element (DnD)"))) {
            m_treeMoveInProgress = false;
            return;
        }
        m_treeCtrl->Delete(dragNode);
        draggedParent->DeleteChild(dragged);
        // Pushed between removal and insertion, unlike the menu entry's second step, which needs
        // the inserted item and so comes last.
        PushUndo(UndoDialogContent, DialogOfDragged(target), _("Add element (DnD)"));
    }

    ResourceItem* item = moved.release();
    place.container->InsertChild(item, DropIndex(place, *target, m_insertBefore));
    item->SetParent(place.container);
    item->ResolveReferences(*m_document);
    m_treeCtrl->ChildrenChanged(place.container, false);

    if (item->GetKind() == desMenuItem) {
        PushUndo(UndoMenuEntryAdded, item, _("Add menu item (DnD)"));
        UpdatePreviewLayout();
    } else {
        ShowNodeEditor();
        m_treeMoveInProgress = false;
    }
    SetModified();
}
