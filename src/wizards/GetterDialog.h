// The getter wizard: the user chooses the class, the control's type and
// identifier (typed, or filled in by clicking the control in a live preview
// of one of the document's dialogs, which also suggests the method name)
// and the method name; a line previews the C++ head. "  Add getter  "
// merges the getter into the view's files (wizards/GetterMerge.h) and the
// wizard stays open for the next one until the user leaves it.
#pragma once

#include "views/PreviewActions.h"
#include "wizards/GetterMerge.h"
#include "wizards/MergeEditors.h"

#include <wx/dialog.h>

#include <memory>

class DialogPreviewWindow;
class PickModeScope;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

class GetterDialog : public wxDialog, public PreviewPickTarget
{
public:
    GetterDialog(wxWindow* parent, const wxString& title, const std::vector<wxString>& classNames,
                 const std::vector<DialogFunctionEntry>& dialogFunctions, const MergeTarget& target);
    ~GetterDialog() override;

    // Fills type, identifier and (for an identifier with "ID_") the
    // suggested method name. C++ and Perl take a control's own class when
    // it has one: their getters return that class.
    void OnControlPicked(ResourceItem* item) override;
    void ChooseDialog(int n);
    GetterChoices Choices() const;
    bool Add();

    DialogPreviewWindow* GetPreview() const { return m_preview; }

private:
    void UpdatePreview();

    MergeTarget m_target;
    std::vector<DialogFunctionEntry> m_dialogFunctions;
    DialogPreviewWindow* m_preview = nullptr;
    wxChoice* m_classChoice = nullptr;
    wxTextCtrl* m_controlType = nullptr;
    wxTextCtrl* m_controlId = nullptr;
    wxTextCtrl* m_methodName = nullptr;
    wxChoice* m_dialogChoice = nullptr;
    wxStaticText* m_codePreview = nullptr;
    std::unique_ptr<PickModeScope> m_pickMode;
};
