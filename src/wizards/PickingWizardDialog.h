// What the getter and event-handler wizards share: a dialog over the view's
// files with a live preview of one of the document's dialogs, whose controls
// the user may click to fill the fields, and the class choice, the dialog
// choice, the control's identifier and the method name. Each wizard builds
// its layout, finds its own fields and calls Finish.
#pragma once

#include "views/PreviewActions.h"
#include "wizards/MergeEditors.h"

#include <wx/dialog.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class DialogPreviewWindow;
class PickModeScope;
class wxChoice;
class wxTextCtrl;

class PickingWizardDialog : public wxDialog, public PreviewPickTarget
{
public:
    ~PickingWizardDialog() override;

    // Shows the n-th entry of the dialog choice (0: none) in the preview
    // and chooses the class its dialog function belongs to.
    void ChooseDialog(int n);
    // The Add button: validates, merges; true when the code went in.
    virtual bool Add() = 0;

    DialogPreviewWindow* GetPreview() const { return m_preview; }

protected:
    // Makes the preview, which the wizard's layout takes.
    PickingWizardDialog(wxWindow* parent, const wxString& title,
                        const std::vector<DialogFunctionEntry>& dialogFunctions, const MergeTarget& target);

    // After the layout: finds the shared fields, fills the class and dialog
    // choices, binds the dialog choice and the Add button, updates the
    // preview whenever the control's identifier, the method name or one of
    // the wizard's own previewedFields is typed in, and picks controls for
    // the wizard in activeSlot while it lives.
    void Finish(const std::vector<wxString>& classNames, PreviewPickTarget*& activeSlot,
                std::initializer_list<wxTextCtrl*> previewedFields = {});
    virtual void UpdatePreview() = 0;
    // The notes on the identifier the wizard writes (ShowWrittenIdNotes).
    void ShowIdNotes();

    MergeTarget m_target;
    std::vector<DialogFunctionEntry> m_dialogFunctions;
    DialogPreviewWindow* m_preview = nullptr;
    wxChoice* m_classChoice = nullptr;
    wxTextCtrl* m_controlId = nullptr;
    wxTextCtrl* m_methodName = nullptr;
    wxChoice* m_dialogChoice = nullptr;

private:
    std::unique_ptr<PickModeScope> m_pickMode;
    std::optional<std::vector<wxString>> m_notedNames;
};
