// The event-handler wizard: the user chooses the class, the control (its
// type and identifier, typed or picked by clicking the control in a live
// preview of one of the document's dialogs), one of the control's events
// and the method name; two lines preview the C++ code. "  Add handler  "
// merges the handler into the view's files (wizards/HandlerMerge.h) and the
// wizard stays open for the next one until the user leaves it.
#pragma once

#include "views/PreviewActions.h"
#include "wizards/HandlerMerge.h"
#include "wizards/MergeEditors.h"

#include <wx/dialog.h>

#include <memory>

class DialogPreviewWindow;
class PickModeScope;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

class HandlerDialog : public wxDialog, public PreviewPickTarget
{
public:
    // title names the wizard and the language ("Add C++ handler"); it is the
    // caption of its messages. The class names and dialog-function entries
    // come from the file's markers.
    HandlerDialog(wxWindow* parent, const wxString& title, const std::vector<wxString>& classNames,
                  const std::vector<DialogFunctionEntry>& dialogFunctions, const MergeTarget& target);
    ~HandlerDialog() override;

    void OnControlPicked(ResourceItem* item) override;
    // Makes type the control type and lists its events (the first chosen);
    // a type the catalogue has no row for changes nothing. With select, a
    // type already chosen keeps its events and their choice.
    void SetControlType(const wxString& type, bool select);
    // Shows the n-th entry of the dialog choice (0: none) in the preview
    // and chooses the class its dialog function belongs to.
    void ChooseDialog(int n);
    HandlerChoices Choices() const;
    // The Add button: validates, merges, and empties the method name when
    // the handler went in. True when it did.
    bool Add();

    DialogPreviewWindow* GetPreview() const { return m_preview; }

private:
    void UpdatePreview();

    MergeTarget m_target;
    std::vector<DialogFunctionEntry> m_dialogFunctions;
    std::vector<const ControlEvent*> m_events;
    DialogPreviewWindow* m_preview = nullptr;
    wxChoice* m_classChoice = nullptr;
    wxChoice* m_controlTypeChoice = nullptr;
    wxTextCtrl* m_controlId = nullptr;
    wxChoice* m_eventTypeChoice = nullptr;
    wxTextCtrl* m_methodName = nullptr;
    wxChoice* m_dialogChoice = nullptr;
    wxStaticText* m_codePreview1 = nullptr;
    wxStaticText* m_codePreview2 = nullptr;
    wxWindow* m_tip = nullptr;
    wxWindow* m_propagationTip = nullptr;
    std::unique_ptr<PickModeScope> m_pickMode;
};
