/*
 * Runs the shared half of a wizard that merges code for a control picked in a preview. The
 * constructor makes only the preview; a derived wizard then builds its layout around it and calls
 * Finish, which looks up the shared controls and wires them. After that, typing leads to
 * UpdatePreview and the Add button to Add, both supplied by the derived wizard, while a dialog
 * choice goes through ChooseDialog.
 */
#include "wizards/PickingWizardDialog.h"

#include "layouts/LayoutIds.h"
#include "views/DialogPreviewWindow.h"
#include "wizards/MergeEditors.h"
#include "wizards/WizardDialogs.h"

#include <wx/choice.h>
#include <wx/textctrl.h>

PickingWizardDialog::PickingWizardDialog(wxWindow* parent, const wxString& title,
                                         const std::vector<DialogFunctionEntry>& dialogFunctions,
                                         const MergeTarget& target)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_target(target),
      m_dialogFunctions(dialogFunctions)
{
    m_preview = new DialogPreviewWindow(this, ID_DIALOG_PREVIEW);
}

// Defined here because the header only declares PickModeScope, and the unique_ptr needs the
// complete type to delete it.
PickingWizardDialog::~PickingWizardDialog() = default;

void PickingWizardDialog::Finish(const std::vector<wxString>& classNames, PreviewPickTarget*& activeSlot,
                                 std::initializer_list<wxTextCtrl*> previewedFields)
{
    m_classChoice = FindControl<wxChoice>(this, ID_HANDLER_CLASS);
    m_controlId = FindControl<wxTextCtrl>(this, ID_HANDLER_CONTROL_ID);
    m_methodName = FindControl<wxTextCtrl>(this, ID_HANDLER_METHOD);
    m_dialogChoice = FindControl<wxChoice>(this, ID_HANDLER_DIALOG);
    FillClassChoice(m_classChoice, classNames);
    FillDialogChoice(m_dialogChoice, m_target.Document());

    m_dialogChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { ChooseDialog(event.GetSelection()); });
    std::vector<wxTextCtrl*> fields(previewedFields);
    fields.push_back(m_controlId);
    fields.push_back(m_methodName);
    BindWizardFields(this, fields, [this] { UpdatePreview(); }, [this] { Add(); });
    m_pickMode = std::make_unique<PickModeScope>(activeSlot, this);
    ShowIdNotes();
    CentreOnParent(wxBOTH);
}

void PickingWizardDialog::ShowIdNotes()
{
    // Null until Finish has looked the field up; a call before then shows no notes.
    if (m_controlId)
        ShowWrittenIdNotes(this, m_target, m_controlId->GetValue(), false, &m_notedNames);
}

void PickingWizardDialog::ChooseDialog(int n)
{
    // A caller other than the choice's own event leaves the control on the old entry, so it is
    // moved here. SetSelection sends no wxEVT_CHOICE, so this doesn't call back into ChooseDialog.
    if (m_dialogChoice->GetSelection() != n)
        m_dialogChoice->SetSelection(n);
    ShowChosenDialog(m_preview, m_target.Document(), n, m_dialogChoice, m_classChoice, m_dialogFunctions);
    UpdatePreview();
}
