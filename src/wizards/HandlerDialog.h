// The event-handler wizard: the user chooses the class, the control (its
// type and identifier, typed or picked by clicking the control in a live
// preview of one of the document's dialogs), one of the control's events
// and the method name; three read-only lines preview the C++ lines the
// merge writes (WizardDialogs.h), which the user may select and copy.
// "  Add handler  " merges the handler into the view's files
// (wizards/HandlerMerge.h) and the wizard stays open for the next one until
// the user leaves it.
#pragma once

#include "wizards/HandlerMerge.h"
#include "wizards/PickingWizardDialog.h"

class wxTextCtrl;

class HandlerDialog : public PickingWizardDialog
{
public:
    // title names the wizard and the language ("Add C++ handler"); it is the
    // caption of its messages. The class names and dialog-function entries
    // come from the file's markers.
    HandlerDialog(wxWindow* parent, const wxString& title, const std::vector<wxString>& classNames,
                  const std::vector<DialogFunctionEntry>& dialogFunctions, const MergeTarget& target);

    void OnControlPicked(ResourceItem* item) override;
    // Makes type the control type and lists its events (the first chosen);
    // a type the catalogue has no row for changes nothing. With select, a
    // type already chosen keeps its events and their choice.
    void SetControlType(const wxString& type, bool select);
    HandlerChoices Choices() const;
    // Empties the method name when the handler went in.
    bool Add() override;

private:
    void UpdatePreview() override;

    std::vector<const ControlEvent*> m_events;
    wxChoice* m_controlTypeChoice = nullptr;
    wxChoice* m_eventTypeChoice = nullptr;
    wxTextCtrl* m_codePreview1 = nullptr;
    wxTextCtrl* m_codePreview2 = nullptr;
    wxTextCtrl* m_codePreview3 = nullptr;
    wxWindow* m_tip = nullptr;
    wxWindow* m_propagationTip = nullptr;
};
