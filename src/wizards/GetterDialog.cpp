#include "wizards/GetterDialog.h"

#include "items/WindowItem.h"
#include "layouts/LayoutIds.h"
#include "layouts/WizardLayouts.h"
#include "views/DialogPreviewWindow.h"
#include "wizards/WizardDialogs.h"

#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

GetterDialog::GetterDialog(wxWindow* parent, const wxString& title, const std::vector<wxString>& classNames,
                           const std::vector<DialogFunctionEntry>& dialogFunctions, const MergeTarget& target)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_target(target),
      m_dialogFunctions(dialogFunctions)
{
    m_preview = new DialogPreviewWindow(this, ID_DIALOG_PREVIEW);
    GetterDialogFunc(this, true, true);
    CentreOnParent(wxBOTH);

    m_classChoice = FindControl<wxChoice>(this, ID_HANDLER_CLASS);
    m_controlType = FindControl<wxTextCtrl>(this, ID_HANDLER_CONTROL_TYPE);
    m_controlId = FindControl<wxTextCtrl>(this, ID_HANDLER_CONTROL_ID);
    m_methodName = FindControl<wxTextCtrl>(this, ID_HANDLER_METHOD);
    m_dialogChoice = FindControl<wxChoice>(this, ID_HANDLER_DIALOG);
    m_codePreview = FindControl<wxStaticText>(this, ID_GETTER_PREVIEW);

    FillClassChoice(m_classChoice, classNames);
    FillDialogChoice(m_dialogChoice, m_target.Document());

    m_dialogChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { ChooseDialog(event.GetSelection()); });
    for (wxTextCtrl* field : {m_controlType, m_controlId, m_methodName})
        field->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { UpdatePreview(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Add(); }, ID_ADD_HANDLER);

    m_pickMode = std::make_unique<PickModeScope>(ActiveGetterDialog, this);
    UpdatePreview();
}

GetterDialog::~GetterDialog() = default;

void GetterDialog::OnControlPicked(ResourceItem* item)
{
    wxString type = item->GetName();
    auto* window = dynamic_cast<WindowItem*>(item);
    const CodeLanguage language = m_target.Language();
    if (window && (language == CodeLanguage::Cpp || language == CodeLanguage::Perl) &&
        !window->Settings().UsedCustomClass().empty())
        type = window->Settings().UsedCustomClass();
    if (m_controlType->GetValue() != type)
        m_controlType->SetValue(type);
    if (!window)
        return;
    m_controlId->SetValue(window->GetIdName());
    const wxString method = SuggestedGetterName(window->GetIdName());
    if (!method.empty()) {
        m_methodName->SetValue(method);
        m_methodName->SetFocus();
        m_methodName->SelectAll();
    }
}

void GetterDialog::ChooseDialog(int n)
{
    if (m_dialogChoice->GetSelection() != n)
        m_dialogChoice->SetSelection(n);
    ShowChosenDialog(m_preview, m_target.Document(), n, m_dialogChoice, m_classChoice, m_dialogFunctions);
}

GetterChoices GetterDialog::Choices() const
{
    return {m_classChoice->GetStringSelection(), m_controlType->GetValue(), m_controlId->GetValue(),
            m_methodName->GetValue(), m_target.CSharpClass()};
}

void GetterDialog::UpdatePreview()
{
    if (m_codePreview)
        m_codePreview->SetLabelText(CppGetterHead(Choices()));
}

bool GetterDialog::Add()
{
    const GetterChoices choices = Choices();
    const wxString fault = GetterChoicesFault(m_target.Language(), choices);
    if (!fault.empty()) {
        ShowWizardMessage(this, fault, GetTitle());
        // The first field that is wrong takes the focus.
        wxTextCtrl* field = choices.controlType.empty() || fault.Contains(choices.controlType) ? m_controlType
                            : !IdentifierNameFault(choices.controlId).empty()                  ? m_controlId
                                                                                                : m_methodName;
        field->SetFocus();
        return false;
    }
    if (!m_target.Apply(MergeGetter(m_target.Read(), choices), this, GetTitle()))
        return false;
    m_methodName->Clear();
    return true;
}
