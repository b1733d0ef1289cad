#include "wizards/HandlerDialog.h"

#include "items/DialogResourceItem.h"
#include "items/WindowItem.h"
#include "layouts/LayoutIds.h"
#include "layouts/WizardLayouts.h"
#include "model/ResourceDocument.h"
#include "views/DialogPreviewWindow.h"
#include "wizards/WizardDialogs.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

HandlerDialog::HandlerDialog(wxWindow* parent, const wxString& title, const std::vector<wxString>& classNames,
                             const std::vector<DialogFunctionEntry>& dialogFunctions, const MergeTarget& target)
    : PickingWizardDialog(parent, title, dialogFunctions, target)
{
    HandlerDialogFunc(this, true, true);
    m_controlTypeChoice = FindControl<wxChoice>(this, ID_HANDLER_CONTROL_TYPE);
    m_eventTypeChoice = FindControl<wxChoice>(this, ID_HANDLER_EVENT_TYPE);
    m_codePreview1 = FindControl<wxTextCtrl>(this, ID_CODE_PREVIEW_1);
    m_codePreview2 = FindControl<wxTextCtrl>(this, ID_CODE_PREVIEW_2);
    m_codePreview3 = FindControl<wxTextCtrl>(this, ID_CODE_PREVIEW_3);
    m_tip = FindWindow(ID_HANDLER_TIP);
    m_propagationTip = FindWindow(ID_HANDLER_PROPAGATION_TIP);

    Finish(classNames, ActiveHandlerDialog);
    m_controlTypeChoice->SetSelection(0);
    SetControlType(m_controlTypeChoice->GetString(0), false);

    m_controlTypeChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { SetControlType(event.GetString(), false); });
    for (wxWindow* control : {static_cast<wxWindow*>(m_classChoice), static_cast<wxWindow*>(m_eventTypeChoice)})
        control->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { UpdatePreview(); });
    UpdatePreview();
}

void HandlerDialog::SetControlType(const wxString& type, bool select)
{
    const int index = m_controlTypeChoice->FindString(type, true);
    const ControlEventRow* row = FindControlEvents(type);
    if (index == wxNOT_FOUND || !row)
        return;
    if (select) {
        if (m_controlTypeChoice->GetSelection() == index && !m_events.empty())
            return;
        m_controlTypeChoice->SetSelection(index);
    }
    // Only the events the language's binding has.
    m_events.clear();
    for (const ControlEvent* event : row->Events())
        if (event->IsIn(m_target.Language()))
            m_events.push_back(event);
    m_eventTypeChoice->Clear();
    for (const ControlEvent* event : m_events)
        m_eventTypeChoice->Append(event->macro);
    if (!m_events.empty())
        m_eventTypeChoice->SetSelection(0);
    UpdatePreview();
}

void HandlerDialog::OnControlPicked(ResourceItem* item)
{
    SetControlType(item->GetName(), true);
    if (auto* window = dynamic_cast<WindowItem*>(item))
        m_controlId->SetValue(window->GetIdName());
}

HandlerChoices HandlerDialog::Choices() const
{
    HandlerChoices choices;
    choices.className = m_classChoice->GetStringSelection();
    choices.row = FindControlEvents(m_controlTypeChoice->GetStringSelection());
    const int event = m_eventTypeChoice->GetSelection();
    if (event >= 0 && static_cast<size_t>(event) < m_events.size())
        choices.event = m_events[static_cast<size_t>(event)];
    choices.controlId = m_controlId->GetValue();
    choices.method = m_methodName->GetValue();
    choices.csharpClass = m_target.CSharpClass();
    return choices;
}

void HandlerDialog::UpdatePreview()
{
    if (!m_codePreview3)
        return;
    const HandlerChoices choices = Choices();
    ShowHandlerPreview(m_target, choices, m_codePreview1, m_codePreview2, m_codePreview3);
    ShowIdNotes();
    // Events that stay in their window reach only a class derived from it.
    const bool ownEvent = choices.event && !choices.event->propagates;
    m_tip->Show(ownEvent);
    m_propagationTip->Show(ownEvent);
}

bool HandlerDialog::Add()
{
    return AddHandler(this, m_target, Choices(), m_controlId, m_methodName);
}
