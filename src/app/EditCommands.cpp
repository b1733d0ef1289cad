/*
 * Carries out copy, cut, paste and delete for the item selected in the resource tree. Copying
 * writes the item to the clipboard as a record in the bitmap, menu or dialog format; pasting reads
 * it back through ParseItemRecord, derives a place from the selection and the insert mode, and
 * inserts the item into model and tree together. Cutting is a copy followed by a delete. A newly
 * added entry or dialog gets its undo step after insertion, while a change to an existing dialog
 * has to record its step first and is dropped when that fails.
 */
#include "app/EditCommands.h"

#include "app/ClipboardFormats.h"
#include "app/DesignCommands.h"
#include "app/FunctionNamePrompt.h"
#include "items/BitmapItem.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/SizerItem.h"
#include "model/CodeLanguages.h"
#include "model/ItemFactory.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"
#include "model/UndoAction.h"
#include "views/BitmapEditor.h"

#include <wx/clipbrd.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/treectrl.h>

namespace
{

// The container and index a pasted item goes to: into a selected container at
// its first place or its end, else next to the selection in its parent.
InsertPlace PlaceFor(ResourceItem* selected, bool selectionIsContainer, bool insertBefore)
{
    InsertPlace place;
    if (selectionIsContainer) {
        place.target = selected;
        place.index = insertBefore ? 0 : -1;
    } else if (selected->GetParent()) {
        place.target = selected->GetParent();
        // For a selected entry at index 0, inserting before gives 0 and inserting after gives 1.
        // Without a parent the target stays null, which PasteEntry takes as nowhere to paste.
        place.index = place.target->IndexOf(selected) + (insertBefore ? 0 : 1);
    }
    return place;
}

bool CopyBitmapSelection(BitmapEditor& editor)
{
    // The locker opens the clipboard and closes it again on every way out of the function.
    wxClipboardLocker locker;
    if (!locker)
        return false;
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    return wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(editor.GetSelectionImage())));
}

bool PasteStandardBitmap(BitmapEditor& editor)
{
    wxImage image;
    if (!ReadClipboardImage(&image))
        return false;
    editor.PasteImage(image);
    return true;
}

// A bitmap or a menu entry from the clipboard into a list or menu.
bool PasteEntry(DesignContext& context, ClipFormat format, int kind, const InsertPlace& place, int undoType,
                const char* undoText)
{
    std::string bytes;
    if (!place.target || !ReadClipboardBytes(format, bytes))
        return false;
    // The record is parsed with its future parent, but the item is not yet among that parent's
    // children; until the release below, the unique_ptr frees it.
    std::unique_ptr<ResourceItem> item = ParseItemRecord(bytes, place.target, kind);
    if (!item)
        return false;
    ResourceItem* inserted = item.release();
    // The last argument is the preview panel; bitmaps and menu entries have no live controls in
    // the dialog preview, so it is null.
    place.target->InsertChildInTree(inserted, context.tree, place.index, nullptr);
    context.pushUndo(undoType, inserted, wxGetTranslation(undoText));
    context.setModified();
    return true;
}

const FunctionNamePromptTexts kPastedDialogPrompt = {
    wxTRANSLATE("Add dialog"),
    wxTRANSLATE("Name of the new dialog function:"),
    wxTRANSLATE("Invalid dialog name or name already in use."),
};

// A function name no resource of the document bears, or "" when cancelled.
wxString AskDialogName(const DesignContext& context, wxWindow* parent)
{
    wxString name;
    if (!PromptFunctionName(parent, *context.document, kPastedDialogPrompt, "NewDialogFunc", &name))
        return wxString();
    return name;
}

// A new dialog around the element on the clipboard; a control or spacer
// gets a vertical box sizer as its root.
bool PasteNewDialog(DesignContext& context, wxWindow* parent)
{
    std::string bytes;
    if (!ReadClipboardBytes(ClipFormat::Dialog, bytes))
        return false;
    // Serves as a parent while the record is parsed. It becomes the root when a control or spacer
    // was pasted, and is destroyed on return when the pasted element is itself a sizer.
    auto holder = std::make_unique<SizerItem>(desVBoxSizer, nullptr, 0, SizerDefaultFlags, 5);
    std::unique_ptr<ResourceItem> element = ParseItemRecord(bytes, holder.get(), desElement);
    if (!element)
        return false;
    // The name is asked for only once the clipboard has proved usable, so the user is never
    // prompted for a paste that cannot happen. Cancelling frees both holder and element.
    wxString name = AskDialogName(context, parent);
    if (name.empty())
        return false;
    SizerItem* root = nullptr;
    if (element->IsSizer()) {
        root = static_cast<SizerItem*>(element.release());
        // The sizer still points to the holder, which dies at the end of this function, so the
        // link has to be cut.
        root->SetParent(nullptr);
    } else {
        holder->InsertChild(element.release(), -1);
        root = holder.release();
    }
    root->ResolveReferences(*context.document);
    DialogResourceItem* dialog = AddDialogWithRoot(*context.document, root, name, context.tree);
    if (!dialog)
        return false;
    context.pushUndo(UndoDialogAdded, dialog, _("Add dialog"));
    context.showNodeEditor();
    context.setModified();
    return true;
}

bool PasteElement(DesignContext& context, ResourceItem* selected)
{
    InsertPlace place = PlaceNextTo(selected, context.insertBefore);
    DialogResourceItem* dialog = DialogOfElement(selected);
    std::string bytes;
    // The target is null for an element that is neither a sizer nor inside one. The dialog is
    // needed as well, because the undo step is recorded for the dialog as a whole.
    if (!place.target || !dialog || !ReadClipboardBytes(ClipFormat::Dialog, bytes))
        return false;
    std::unique_ptr<ResourceItem> element = ParseItemRecord(bytes, place.target, desElement);
    if (!element)
        return false;
    element->ResolveReferences(*context.document);
    // Recorded while the dialog still lacks the new element. On failure the element is freed and
    // the dialog stays as it was.
    if (!context.pushUndo(UndoDialogContent, dialog, _("Paste dialog element")))
        return false;
    // Only the dialog in the preview has live controls; for another dialog null is passed, and the
    // paste changes just the model and the tree.
    wxWindow* preview = dialog == context.editedDialog ? context.previewPanel : nullptr;
    place.target->InsertChildInTree(element.release(), context.tree, place.index, preview);
    context.updatePreviewLayout();
    return true;
}

// Selects the parent's node, removes the item's node and deletes the item.
void RemoveItem(DesignContext& context, ResourceItem* item)
{
    // The item must have a parent, since the parent deletes it. The parent is fetched first
    // because the item is gone after the last line.
    ResourceItem* parent = item->GetParent();
    // Has to run while the item still exists, so that others can drop their pointers to it.
    context.forget(item);
    wxTreeItemId node = context.tree->NodeOf(item);
    if (node.IsOk()) {
        wxTreeItemId parentNode = context.tree->GetItemParent(node);
        // Moves the selection off the node before it is deleted.
        if (parentNode.IsOk())
            context.tree->SelectItem(parentNode);
        context.tree->Delete(node);
    }
    parent->DeleteChild(item);
}

bool Refuse(const EditPanes& panes, const wxString& message)
{
    wxMessageBox(message, "Panelsmith", wxOK | wxICON_EXCLAMATION, panes.messageParent);
    return false;
}

bool HasReferencedBitmap(const ResourceDocument& document, const ResourceItem& list)
{
    // One referenced bitmap is enough to block the whole list; an empty list blocks nothing.
    for (const ResourceItem* bitmap : list.GetChildren())
        if (!document.IsBitmapUnreferenced(bitmap))
            return true;
    return false;
}

}  // namespace

std::unique_ptr<ResourceItem> ParseItemRecord(const std::string& bytes, ResourceItem* parent, int kind)
{
    RecordReader in(bytes);
    std::unique_ptr<ResourceItem> item(CreateItemFromStream(parent, in));
    // The record has to be used up exactly: a truncated one fails Ok, one with bytes left over
    // fails AtEnd. A well-formed item of another kind is refused too, and the unique_ptr frees
    // whatever was built.
    if (!item || !in.Ok() || !in.AtEnd() || item->GetKind() != kind)
        return nullptr;
    return item;
}

bool CopySelection(DesignContext& context, const EditPanes& panes)
{
    ResourceItem* item = context.SelectedNode();
    if (!item)
        return false;
    switch (item->GetKind()) {
    case desBitmap:
        if (panes.bitmapEditor && panes.bitmapEditor->HasSelection())
            return CopyBitmapSelection(*panes.bitmapEditor);
        return WriteItemToClipboard(*item, ClipFormat::Bitmap);
    case desMenuItem: return WriteItemToClipboard(*item, ClipFormat::Menu);
    case desDialog: {
        // A dialog is copied as its root sizer, in the same format as a single element, so it can
        // be pasted into another dialog's sizer or as a new dialog.
        SizerItem* root = static_cast<DialogResourceItem*>(item)->GetRootSizer();
        return root && WriteItemToClipboard(*root, ClipFormat::Dialog);
    }
    case desElement: return WriteItemToClipboard(*item, ClipFormat::Dialog);
    default: return false;
    }
}

bool CutSelection(DesignContext& context, const EditPanes& panes)
{
    ResourceItem* item = context.SelectedNode();
    // Narrower than what can be copied: a dialog can be copied but not cut.
    if (!item || (item->GetKind() != desMenuItem && item->GetKind() != desBitmap && item->GetKind() != desElement))
        return false;
    // The item is deleted only after the copy succeeded, so a failed copy loses nothing.
    if (!CopySelection(context, panes))
        return false;
    return DeleteSelectedNode(context, panes);
}

bool PasteIntoSelection(DesignContext& context, const EditPanes& panes)
{
    ResourceItem* item = context.SelectedNode();
    if (!item)
        return false;
    switch (item->GetKind()) {
    case desBitmap:
        // A plain image on the clipboard goes into the open bitmap editor first; only without one
        // is a bitmap record looked for and added next to the selected bitmap.
        if (panes.bitmapEditor && PasteStandardBitmap(*panes.bitmapEditor))
            return true;
        [[fallthrough]];
    case desBitmapList:
        return PasteEntry(context, ClipFormat::Bitmap, desBitmap,
                          PlaceFor(item, item->GetKind() == desBitmapList, context.insertBefore), UndoBitmapAdded,
                          wxTRANSLATE("Paste bitmap"));
    case desMenuItem:
    case desMenuBar: {
        // A menubar or submenu takes the entry inside itself, any other menu entry gets it as a
        // neighbour.
        bool container = item->GetKind() == desMenuBar || item->GetSubKind() == desMenuItemSubMenu;
        return PasteEntry(context, ClipFormat::Menu, desMenuItem, PlaceFor(item, container, context.insertBefore),
                          UndoMenuEntryAdded, wxTRANSLATE("Paste menu element"));
    }
    case desDialogs: return PasteNewDialog(context, panes.messageParent);
    case desElement: return PasteElement(context, item);
    default: return false;
    }
}

bool DeleteSelectedNode(DesignContext& context, const EditPanes& panes)
{
    ResourceItem* item = context.SelectedNode();
    if (!item)
        return false;
    const int kind = item->GetKind();
    if (kind == desElement) {
        DialogResourceItem* dialog = DialogOfElement(item);
        // A dialog's root sizer does not lie in a sizer and so cannot be deleted on its own. The
        // undo step stands last in the condition, so none is recorded for a refused deletion.
        if (!LiesInSizer(item) || !dialog || !context.pushUndo(UndoDialogContent, dialog, _("Delete dialog element")))
            return false;
        RemoveItem(context, item);
        context.showNodeEditor();
        context.setModified();
        return true;
    }
    if (kind == desDialog) {
        if (!context.document->IsDialogUnreferenced(item))
            return Refuse(panes, _("Dialog currently in use, cannot delete."));
        if (!context.pushUndo(UndoDialogDeleted, item, _("Delete dialog")))
            return false;
        RemoveItem(context, item);
        context.showNodeEditor();
        context.setModified();
        return true;
    }
    if (kind == desBitmapList || kind == desBitmap) {
        bool inUse = kind == desBitmap ? !context.document->IsBitmapUnreferenced(item)
                                       : HasReferencedBitmap(*context.document, *item);
        if (inUse)
            return Refuse(panes, kind == desBitmap ? _("Bitmap currently in use and cannot be deleted.")
                                                   : _("Bitmap list contains one or more bitmaps which\n"
                                                       "are currently in use and cannot be deleted."));
        bool recorded = kind == desBitmap ? context.pushUndo(UndoBitmapDeleted, item, _("Delete bitmap"))
                                          : context.pushUndo(UndoBitmapListDeleted, item, _("Delete bitmap list"));
        if (!recorded)
            return false;
        // The editor lets go of its bitmap before the item is deleted, and only after the undo
        // step has been recorded.
        if (panes.bitmapEditor)
            panes.bitmapEditor->SetBitmapItem(nullptr);
        RemoveItem(context, item);
        context.showNodeEditor();
        context.setModified();
        return true;
    }
    // Kinds that are deleted without an in-use check, each with its undo type and description.
    static const struct
    {
        int kind;
        int undoType;
        const char* text;
    } kSimple[] = {
        {desMenuBar, UndoMenuBarDeleted, wxTRANSLATE("Delete menubar")},
        {desMenuItem, UndoMenuEntryDeleted, wxTRANSLATE("Delete menu item")},
        {desToolBar, UndoToolBarDeleted, wxTRANSLATE("Delete toolbar")},
        {desToolBarItem, UndoToolDeleted, wxTRANSLATE("Delete toolbar item")},
    };
    for (const auto& row : kSimple) {
        if (row.kind != kind)
            continue;
        if (!context.pushUndo(row.undoType, item, wxGetTranslation(row.text)))
            return false;
        RemoveItem(context, item);
        context.setModified();
        return true;
    }
    // Source file entries are removed without an undo step.
    if (LanguageOfSourceFileKind(kind)) {
        RemoveItem(context, item);
        context.setModified();
        return true;
    }
    return false;
}
