// The new-project dialog: a directory, a project name, a language and what
// the starter program's frame gets. On OK it checks the names and the
// directory, asks once before it replaces any file that exists, and creates
// the project (project/Skeletons.h) in the open document; a failure is
// shown and the dialog stays open with the user's input.
#pragma once

#include "project/Skeletons.h"

#include <wx/dialog.h>

class ResourceDocument;
class wxCheckBox;
class wxRadioButton;
class wxTextCtrl;
class DocumentTree;

class AppWizardDialog : public wxDialog
{
public:
    // document is the new, empty document the project goes into; tree shows it.
    AppWizardDialog(wxWindow* parent, wxWindowID id, const wxString& title, ResourceDocument* document,
                    DocumentTree* tree, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxDEFAULT_DIALOG_STYLE);

    // The names, the directory (created when the user agrees) and the files
    // that exist already (replaced only when the user agrees).
    bool Validate() override;
    // Creates the project; false, after showing why, when a file could not
    // be written.
    bool TransferDataFromWindow() override;

    // The choices as the controls hold them.
    SkeletonOptions GetOptions() const;

    wxTextCtrl* GetDirectoryText() const;
    wxTextCtrl* GetProjectNameText() const;
    wxTextCtrl* GetAppClassText() const;
    wxTextCtrl* GetFrameClassText() const;
    wxRadioButton* GetLanguageButton(CodeLanguage language) const;
    // One of the check boxes, by its id (ID_PROJECT_MENUBAR ... ID_PROJECT_ON_ABOUT).
    wxCheckBox* GetOptionCheck(int id) const;

private:
    void OnBrowse(wxCommandEvent& event);
    // Shows the message with the dialog's caption and puts the focus on field.
    void Refuse(const wxString& message, SkeletonField field, long icon);
    // The new entry and resources, under their groups' nodes.
    void ShowInTree(const std::vector<ResourceItem*>& added);

    ResourceDocument* m_document;
    DocumentTree* m_tree;
};
