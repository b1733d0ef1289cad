/*
 * Collects the choices for a new project and has the project created from them. The layout
 * function makes the controls, which are found by id; two tables tie the radio buttons and check
 * boxes to SkeletonOptions, and GetOptions reads them afresh on each call, so the dialog keeps no
 * copy of the choices. On OK, wxDialog calls Validate first and TransferDataFromWindow only when
 * that returns true, so creation can take the directory and the user's consent as settled.
 * Problems are shown through Refuse, while a declined question just returns false.
 */
#include "project/AppWizardDialog.h"

#include "layouts/LayoutIds.h"
#include "layouts/ProjectDialogLayouts.h"
#include "model/AtomicFile.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"
#include "model/SafePath.h"
#include "views/DocumentTree.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dirdlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

namespace {

// A language without a row here has no button: GetLanguageButton returns null for it, and
// GetOptions cannot pick it up from the controls.
struct LanguageButton
{
    CodeLanguage language;
    int id;
};

const LanguageButton kLanguageButtons[] = {
    {CodeLanguage::Cpp, ID_PROJECT_CPP},
    {CodeLanguage::Python, ID_PROJECT_PYTHON},
    {CodeLanguage::Perl, ID_PROJECT_PERL},
    {CodeLanguage::CSharp, ID_PROJECT_CSHARP},
};

// Each check box and the choice it sets.
struct OptionCheck
{
    int id;
    // A pointer to member lets one loop in GetOptions set each flag.
    bool SkeletonOptions::*option;
};

// A new check box needs a row here, or its state never reaches the options. Ticking
// ID_PROJECT_ON_QUIT, for example, makes GetOptions set onQuitHandler.
const OptionCheck kOptionChecks[] = {
    {ID_PROJECT_MENUBAR, &SkeletonOptions::menuBarSkeleton},
    {ID_PROJECT_MENUBAR_RESOURCE, &SkeletonOptions::useMenuBarResource},
    {ID_PROJECT_TOOLBAR, &SkeletonOptions::toolBarSkeleton},
    {ID_PROJECT_TOOLBAR_RESOURCE, &SkeletonOptions::useToolBarResource},
    {ID_PROJECT_STATUSBAR, &SkeletonOptions::statusBarSkeleton},
    {ID_PROJECT_ON_SIZE, &SkeletonOptions::onSizeHandler},
    {ID_PROJECT_ON_CLOSE, &SkeletonOptions::onCloseWindowHandler},
    {ID_PROJECT_ON_QUIT, &SkeletonOptions::onQuitHandler},
    {ID_PROJECT_ON_UPDATE_UI, &SkeletonOptions::onUpdateUIHandler},
    {ID_PROJECT_ON_ABOUT, &SkeletonOptions::onAboutHandler},
};

wxString Caption()
{
    return _("App creation");
}

}  // namespace

// The controls must be built before anything looks them up. The document and the tree are kept as
// plain pointers, so both must outlive the dialog.
AppWizardDialog::AppWizardDialog(wxWindow* parent, wxWindowID id, const wxString& title, ResourceDocument* document,
                                 DocumentTree* tree, const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style), m_document(document), m_tree(tree)
{
    NewProjectDialogFunc(this, true, true);
    // ChangeValue sets the text without sending a text event, unlike the SetValue in OnBrowse.
    GetDirectoryText()->ChangeValue(wxGetCwd());
    // The name is what a new project needs first.
    GetProjectNameText()->SetFocus();
    Bind(wxEVT_BUTTON, &AppWizardDialog::OnBrowse, this, ID_BROWSE);
    Centre(wxBOTH);
}

// This getter and those below give null when the id is absent or belongs to another class of
// control. Callers here use the result unchecked, so the layout must hold each control under its
// id.
wxTextCtrl* AppWizardDialog::GetDirectoryText() const
{
    return wxDynamicCast(FindWindow(ID_PROJECT_DIRECTORY), wxTextCtrl);
}

wxTextCtrl* AppWizardDialog::GetProjectNameText() const
{
    return wxDynamicCast(FindWindow(ID_WINDOW_NAME), wxTextCtrl);
}

wxTextCtrl* AppWizardDialog::GetAppClassText() const
{
    return wxDynamicCast(FindWindow(ID_PROJECT_APP_CLASS), wxTextCtrl);
}

wxTextCtrl* AppWizardDialog::GetFrameClassText() const
{
    return wxDynamicCast(FindWindow(ID_PROJECT_FRAME_CLASS), wxTextCtrl);
}

wxRadioButton* AppWizardDialog::GetLanguageButton(CodeLanguage language) const
{
    for (const LanguageButton& button : kLanguageButtons)
        if (button.language == language)
            return wxDynamicCast(FindWindow(button.id), wxRadioButton);
    return nullptr;
}

wxCheckBox* AppWizardDialog::GetOptionCheck(int id) const
{
    return wxDynamicCast(FindWindow(id), wxCheckBox);
}

// Takes the texts as typed, apart from the directory; judging them is left to Validate.
SkeletonOptions AppWizardDialog::GetOptions() const
{
    SkeletonOptions options;
    // "~/shop" means the home directory's "shop", as in a shell.
    options.directory = ExpandHomeDirectory(GetDirectoryText()->GetValue());
    options.projectName = GetProjectNameText()->GetValue();
    options.appClassName = GetAppClassText()->GetValue();
    options.frameClassName = GetFrameClassText()->GetValue();
    // With no button set the language keeps the default of SkeletonOptions; were several set, the
    // last row would win.
    for (const LanguageButton& button : kLanguageButtons)
        if (GetLanguageButton(button.language)->GetValue())
            options.language = button.language;
    for (const OptionCheck& check : kOptionChecks)
        options.*check.option = GetOptionCheck(check.id)->GetValue();
    return options;
}

void AppWizardDialog::OnBrowse(wxCommandEvent&)
{
    // Starts where the field points, when that exists.
    const wxString typed = ExpandHomeDirectory(GetDirectoryText()->GetValue());
    // A folder that is typed but not yet made falls back to the working directory. Cancelling
    // leaves the field as it was.
    wxDirDialog dialog(this, _("Choose project directory"), wxDirExists(typed) ? typed : wxGetCwd());
    if (dialog.ShowModal() == wxID_OK)
        GetDirectoryText()->SetValue(dialog.GetPath());
}

// The box is modal, so the focus moves once it is closed. SkeletonField::None leaves the focus
// where it is.
void AppWizardDialog::Refuse(const wxString& message, SkeletonField field, long icon)
{
    wxMessageBox(message, Caption(), wxOK | icon, this);
    wxWindow* focus = nullptr;
    switch (field) {
    case SkeletonField::Directory: focus = GetDirectoryText(); break;
    case SkeletonField::ProjectName: focus = GetProjectNameText(); break;
    case SkeletonField::AppClassName: focus = GetAppClassText(); break;
    case SkeletonField::FrameClassName: focus = GetFrameClassText(); break;
    case SkeletonField::None: break;
    }
    if (focus)
        focus->SetFocus();
}

// The order matters: the names are checked before anything touches the disk, and the directory
// must exist before it is tested for new files. A directory made here stays, even when a later
// step refuses.
bool AppWizardDialog::Validate()
{
    const SkeletonOptions options = GetOptions();
    if (options.projectName.empty()) {
        Refuse(_("Missing project name."), SkeletonField::ProjectName, wxICON_EXCLAMATION);
        return false;
    }
    if (options.directory.empty()) {
        Refuse(_("Missing project directory."), SkeletonField::Directory, wxICON_EXCLAMATION);
        return false;
    }
    const SkeletonProblem problem = CheckSkeletonNames(options);
    if (!problem.Ok()) {
        Refuse(problem.message, problem.field, wxICON_EXCLAMATION);
        return false;
    }
    if (!wxDirExists(options.directory)) {
        if (wxMessageBox(_("Project directory does not exist. Create now?"), Caption(), wxYES_NO | wxICON_QUESTION,
                         this) != wxYES)
            return false;
        bool made;
        {
            // Keeps wxWidgets from logging its own error beside the message below; the block ends
            // the silence before that message is shown.
            wxLogNull quiet;
            // Makes one level only: for "/a/b" with "/a" missing it fails, and the refusal below
            // follows.
            made = wxMkdir(options.directory, 0777);
        }
        if (!made) {
            Refuse(_("Could not create project directory!"), SkeletonField::Directory, wxICON_ERROR);
            return false;
        }
    }
    const wxString why = NewFileProblem(options.directory);
    if (!why.empty()) {
        Refuse(wxString::Format(_("No files can be created in the project directory %s:\n%s"), options.directory,
                                why),
               SkeletonField::Directory, wxICON_ERROR);
        return false;
    }
    const std::vector<wxString> existing = ExistingSkeletonTargets(options);
    if (!existing.empty()) {
        wxString list;
        for (const wxString& path : existing)
            list << "\n" << path;
        // "No" is the default button, so a hasty Enter replaces nothing.
        const int answer = wxMessageBox(
            wxString::Format(_("These files exist already:\n%s\n\nReplace them with the files of the new project?"),
                             list),
            Caption(), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING, this);
        if (answer != wxYES)
            return false;
    }
    return true;
}

bool AppWizardDialog::TransferDataFromWindow()
{
    std::vector<ResourceItem*> added;
    wxString error;
    // The controls are read again here; the dialog is modal, so they still hold what Validate
    // accepted.
    if (!CreateSkeletonProject(*m_document, GetOptions(), &error, &added)) {
        Refuse(error, SkeletonField::None, wxICON_ERROR);
        return false;
    }
    ShowInTree(added);
    return true;
}

// Sorts each new item under the tree node of the group that is its parent in the document. An item
// whose parent is none of the listed groups gets no node.
void AppWizardDialog::ShowInTree(const std::vector<ResourceItem*>& added)
{
    if (!m_tree || !m_tree->GetRootItem().IsOk())
        return;
    // The root shows the file name alone, taken from the document's path, so this must run after
    // the project is created.
    m_tree->SetItemText(m_tree->GetRootItem(), wxFileName(m_document->path).GetFullName());
    // The groups' positions below the tree's root.
    const std::pair<const ResourceItem*, int> groups[] = {
        {&m_document->MenuBars(), 2},         {&m_document->ToolBars(), 3},
        {m_document->cppSources.get(), 5},   {m_document->pythonSources.get(), 6},
        {m_document->perlSources.get(), 7},  {m_document->csSources.get(), 8},
    };
    for (ResourceItem* item : added) {
        for (const auto& group : groups) {
            if (item->GetParent() != group.first)
                continue;
            const wxTreeItemId node = m_tree->GroupNode(group.second);
            if (node.IsOk())
                m_tree->AddNode(item, node, -1);
        }
    }
    // The source-file entry comes first: its group opens and it is selected.
    const wxTreeItemId first = added.empty() ? wxTreeItemId() : m_tree->NodeOf(added.front());
    // Nothing is opened or selected when no item was added or the first one got no node.
    if (first.IsOk()) {
        m_tree->Expand(m_tree->GetItemParent(first));
        m_tree->SelectItem(first);
    }
}
