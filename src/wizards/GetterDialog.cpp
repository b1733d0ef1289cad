/*
 * Collects the class, control type, identifier and method name of a getter and merges it into the
 * target's sources. A click on a control in the preview fills the fields, which Choices() gathers
 * for both the preview line and Add(). Add() checks them before MergeGetter builds the edit that
 * the target applies.
 */
#include "wizards/GetterDialog.h"

#include "items/WindowItem.h"
#include "layouts/LayoutIds.h"
#include "layouts/WizardLayouts.h"
#include "views/DialogPreviewWindow.h"
#include "wizards/WizardDialogs.h"

#include <wx/choice.h>
#include <wx/textctrl.h>

GetterDialog::GetterDialog(wxWindow* parent, const wxString& title, const std::vector<wxString>& classNames,
                           const std::vector<DialogFunctionEntry>& dialogFunctions, const MergeTarget& target)
    : PickingWizardDialog(parent, title, dialogFunctions, target)
{
    GetterDialogFunc(this, true, true);
    m_controlType = FindControl<wxTextCtrl>(this, ID_HANDLER_CONTROL_TYPE);
    m_codePreview = FindControl<wxTextCtrl>(this, ID_GETTER_PREVIEW);
    Finish(classNames, ActiveGetterDialog, {m_controlType});
    UpdatePreview();
}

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
    // An item that is no window supplies only its type; identifier and method name keep their
    // text.
    if (!window)
        return;
    m_controlId->SetValue(window->GetIdName());
    // ID_BUY_NOW gives GetBuyNow, or GetBuyNowCtrl where the class can't take the plain name.
    const wxString method =
        SuggestedFreeGetterName(m_target.Read(), m_classChoice->GetStringSelection(), window->GetIdName());
    // Empty for an identifier without "ID_": a name already typed then stays.
    if (!method.empty()) {
        m_methodName->SetValue(method);
        m_methodName->SetFocus();
        m_methodName->SelectAll();
    }
}

GetterChoices GetterDialog::Choices() const
{
    return {m_classChoice->GetStringSelection(), m_controlType->GetValue(), m_controlId->GetValue(),
            m_methodName->GetValue(), m_target.CSharpClass()};
}

void GetterDialog::UpdatePreview()
{
    if (!m_codePreview)
        return;
    // ChangeValue, unlike SetValue, sends no text event.
    m_codePreview->ChangeValue(PreviewGetterLine(m_target.Read(), Choices()));
    ShowIdNotes();
}

bool GetterDialog::Add()
{
    const GetterChoices choices = Choices();
    // Only the first fault comes back, as text without its field, so the focus below is worked out
    // from the choices again.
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
    // Class, type and identifier stay for the next getter.
    m_methodName->Clear();
    return true;
}
