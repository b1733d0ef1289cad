// The menu-handler wizard: the user chooses the class, the menu entry (its
// identifier typed, or picked in the tree of one of the document's
// menubars), the kind of menu event and the method name; three read-only
// lines preview the C++ lines the merge writes (WizardDialogs.h).
// "  Add handler  " merges the handler into the view's files
// (wizards/HandlerMerge.h) and the wizard stays open for the next one.
#pragma once

#include "wizards/HandlerMerge.h"
#include "wizards/MergeEditors.h"

#include <wx/dialog.h>

#include <optional>
#include <vector>

class wxChoice;
class wxTextCtrl;
class wxTreeCtrl;
class wxTreeEvent;

class MenuHandlerDialog : public wxDialog
{
public:
    MenuHandlerDialog(wxWindow* parent, const wxString& title, const std::vector<wxString>& classNames,
                      const MergeTarget& target);

    // Shows the tree of the n-th menubar of the document.
    void ChooseMenuBar(int n);
    HandlerChoices Choices() const;
    bool Add();

    wxTreeCtrl* GetTree() const { return m_tree; }

private:
    void OnTreeSelect(wxTreeEvent& event);
    void UpdatePreview();

    MergeTarget m_target;
    wxChoice* m_classChoice = nullptr;
    wxTextCtrl* m_menuId = nullptr;
    // The names whose notes show (ShowWrittenIdNotes).
    std::optional<std::vector<wxString>> m_notedNames;
    wxChoice* m_eventTypeChoice = nullptr;
    wxTextCtrl* m_methodName = nullptr;
    wxChoice* m_menuBarChoice = nullptr;
    wxTreeCtrl* m_tree = nullptr;
    wxTextCtrl* m_codePreview1 = nullptr;
    wxTextCtrl* m_codePreview2 = nullptr;
    wxTextCtrl* m_codePreview3 = nullptr;
};
