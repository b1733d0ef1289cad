/*
 * Adds a sizer to the dialog being edited, through one table of commands that ties each menu id to
 * a sizer kind and its undo texts. AddSizer finds the row, requires that the selected element
 * belongs to the edited dialog, and then either appends the sizer near the selection or wraps the
 * selection in it. Both ways make their checks first, push the undo state next and change the
 * model last, so a refusal at any point leaves the dialog untouched.
 */
#include "app/SizerCommands.h"

#include "app/CommandIds.h"
#include "app/DesignCommands.h"
#include "items/DialogResourceItem.h"
#include "items/SizerItem.h"
#include "model/UndoAction.h"

#include <wx/intl.h>
#include <wx/treectrl.h>

#include <iterator>

namespace
{

// wxTRANSLATE only marks the texts for the catalogs; wxGetTranslation looks them up when a command
// runs, after the interface language has been set up.
const AddSizerRow kSizerRows[] = {
    {CmdAddVBoxSizer, desVBoxSizer, wxTRANSLATE("Add wxBoxSizer V"), wxTRANSLATE("Insert wxBoxSizer V")},
    {CmdAddHBoxSizer, desHBoxSizer, wxTRANSLATE("Add wxBoxSizer H"), wxTRANSLATE("Insert wxBoxSizer H")},
    {CmdAddVStaticBoxSizer, desVStaticBoxSizer, wxTRANSLATE("Add wxStaticBoxSizer V"),
     wxTRANSLATE("Insert wxStaticBoxSizer V")},
    {CmdAddHStaticBoxSizer, desHStaticBoxSizer, wxTRANSLATE("Add wxStaticBoxSizer H"),
     wxTRANSLATE("Insert wxStaticBoxSizer H")},
    {CmdAddGridSizer, desGridSizer, wxTRANSLATE("Add wxGridSizer"), wxTRANSLATE("Insert wxGridSizer")},
    {CmdAddFlexGridSizer, desFlexGridSizer, wxTRANSLATE("Add wxFlexGridSizer"), wxTRANSLATE("Insert wxFlexGridSizer")},
};

bool AppendSizer(DesignContext& context, const AddSizerRow& row, ResourceItem* selected)
{
    InsertPlace place = PlaceNextTo(selected, context.insertBefore);
    if (!place.target)
        return false;
    if (!context.pushUndo(UndoDialogContent, context.editedDialog, wxGetTranslation(row.appendText)))
        return false;
    auto* sizer = new SizerItem(row.subKind, place.target, 0, SizerDefaultFlags, 5);
    place.target->InsertChildInTree(sizer, context.tree, place.index, context.previewPanel);
    context.updatePreviewLayout();
    return true;
}

// The selected element E gets a new sizer S as its parent: S takes E's place
// (and its tree node), E becomes S's only child.
bool WrapInSizer(DesignContext& context, const AddSizerRow& row, ResourceItem* element)
{
    // Only a child of the dialog itself or of another sizer can be wrapped; an element under any
    // other parent is refused before an undo state is pushed.
    ResourceItem* parent = element->GetParent();
    auto* dialog = dynamic_cast<DialogResourceItem*>(parent);
    if (!parent || (!dialog && !parent->IsSizer()))
        return false;
    if (!context.pushUndo(UndoDialogContent, context.editedDialog, wxGetTranslation(row.insertText)))
        return false;

    // The node is fetched while it still belongs to the element, because HandOver passes it to the
    // sizer.
    wxTreeItemId node = context.tree->NodeOf(element);
    auto* sizer = new SizerItem(row.subKind, parent, 0, SizerDefaultFlags, 5);
    parent->ReplaceChild(element, sizer);
    if (dialog)
        dialog->SetRootSizer(sizer, false);
    element->SetParent(sizer);
    sizer->InsertChild(element, -1);

    context.tree->HandOver(element, sizer);
    context.tree->ItemChanged(sizer);
    // The node may still show the element's own children, so they are dropped and the subtree is
    // rebuilt from the sizer, with the element one level deeper.
    context.tree->DeleteChildren(node);
    for (ResourceItem* child : sizer->GetChildren())
        context.tree->AddNode(child, node, -1);
    context.tree->Expand(node);

    context.showNodeEditor();
    context.setModified();
    return true;
}

}  // namespace

const AddSizerTable& AddSizerCommands()
{
    static const AddSizerTable table{kSizerRows, std::size(kSizerRows)};
    return table;
}

const AddSizerRow* FindAddSizer(int id)
{
    for (const AddSizerRow& row : AddSizerCommands())
        if (row.id == id)
            return &row;
    return nullptr;
}

bool AddSizer(DesignContext& context, int id)
{
    const AddSizerRow* row = FindAddSizer(id);
    if (!row || !context.editedDialog)
        return false;
    ResourceItem* selected = context.SelectedElement();
    if (!selected || DialogOfElement(selected) != context.editedDialog)
        return false;
    return context.appendSizers ? AppendSizer(context, *row, selected) : WrapInSizer(context, *row, selected);
}
