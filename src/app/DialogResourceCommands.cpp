// Commands on a dialog resource as a whole: add one, edit its properties or
// those of the selected element, and try it out in a real dialog.
#include "app/FunctionNamePrompt.h"
#include "app/MainFrame.h"
#include "items/DialogResourceItem.h"
#include "items/SizerItem.h"
#include "model/ResourceDocument.h"
#include "propdlg/DialogPropertiesDialog.h"
#include "propdlg/StorableText.h"
#include "views/NodeEditors.h"
#include "xrcimport/XrcImportDialog.h"
#include "views/TestFrames.h"

#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/treectrl.h>

namespace {

const FunctionNamePromptTexts kAddDialogPrompt = {
    wxTRANSLATE("Add dialog"),
    wxTRANSLATE("Name of the new dialog function:"),
    wxTRANSLATE("Invalid dialog name or name already in use."),
};

// The resource style of the property dialogs: caption, system menu, close box.
const long kResourceDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;

}  // namespace

bool MainFrame::RunTestDialog(long style)
{
    // Both test commands end here, so with no dialog in the preview they do nothing, whatever is
    // selected in the tree.
    if (!m_editedDialog)
        return false;
    DialogTestDialog test(m_editedDialog, this, style);
    // The controls are counted on the built test dialog, which is why it is created before the
    // check and dropped again when it turns out empty.
    if (!test.HasControls()) {
        wxMessageBox(_("Dialog contains no controls."), _("Test dialog"), wxOK | wxICON_EXCLAMATION, this);
        return false;
    }
    test.CentreOnParent(wxBOTH);
    test.ShowModal();
    return true;
}

void MainFrame::OnTestDialog(wxCommandEvent&)
{
    RunTestDialog(kResourceDialogStyle);
}

void MainFrame::OnTestResizableDialog(wxCommandEvent&)
{
    RunTestDialog(kResourceDialogStyle | wxRESIZE_BORDER);
}

void MainFrame::OnEditDialog(wxCommandEvent&)
{
    ResourceItem* item = GetSelectedNode();
    if (!item || (item->GetKind() != desDialog && item->GetKind() != desElement))
        return;
    // A selected control leads up through its sizers to the dialog that holds it, so the command
    // edits the whole dialog from any of its elements. Running out of parents leaves null, which
    // the cast below passes on as null.
    while (item && item->GetKind() != desDialog)
        item = item->GetParent();
    if (auto* dialog = dynamic_cast<DialogResourceItem*>(item))
        EditDialogResource(dialog);
}

void MainFrame::EditDialogResource(DialogResourceItem* dialog)
{
    if (!dialog)
        return;
    DialogPropertiesDialog properties(this, wxID_ANY, _("wxDialog dialog"), dialog, wxDefaultPosition,
                                      wxDefaultSize, kResourceDialogStyle, m_editors->GetContext());
    // Has to come before ShowModal, which returns only once the user has closed the dialog.
    AskBeforeUnstorableText(properties);
    // Cancelling leaves the modified flag as it was.
    if (properties.ShowModal() == wxID_OK)
        SetModified();
}


void MainFrame::OnAddDialog(wxCommandEvent&)
{
    wxString name;
    if (!PromptFunctionName(this, *m_document, kAddDialogPrompt, "MyDialogFunc", &name))
        return;
    DialogResourceItem* dialog = m_document->AddDialog(name, m_treeCtrl);
    if (!dialog)
        return;
    // The undo step names the new dialog, so it can be recorded only after the document has
    // created it.
    PushUndo(UndoDialogAdded, dialog, _("Add dialog"));
    ShowNodeEditor();
    SetModified();
}

void MainFrame::OnImportXml(wxCommandEvent&)
{
    wxFileDialog files(this, _("Open XML resource"), wxString(), wxString(), _("XRC resource (*.xrc)|*.xrc;*.xml"),
                       wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    files.Centre(wxBOTH);
    if (files.ShowModal() != wxID_OK)
        return;
    // The import delivers its result through this callback: a sizer tree, which AddImportedDialog
    // takes over, and the function name for the new dialog.
    RunXrcImport(this, files.GetPath(), *m_document,
                 [this](SizerItem* root, const wxString& name) { AddImportedDialog(root, name); });
}

void MainFrame::AddImportedDialog(ResourceItem* root, const wxString& functionName)
{
    // The root is ours now: one that is no sizer cannot become a dialog.
    auto* sizer = dynamic_cast<SizerItem*>(root);
    if (!sizer) {
        // A null root also ends here, as the cast of null gives null and deleting null does
        // nothing.
        delete root;
        return;
    }
    DialogResourceItem* dialog = m_document->AddDialogWithRoot(sizer, functionName, m_treeCtrl);
    if (!dialog)
        return;
    PushUndo(UndoDialogAdded, dialog, _("Import dialog"));
    ShowNodeEditor();
    SetModified();
}
