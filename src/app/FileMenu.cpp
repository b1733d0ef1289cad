// The File menu: new project and the project wizard, open, save, save as,
// open text, the source-file entries, the write commands, exit, and the
// file-history entries the frame appends; with the popup commands that open
// a source-file entry in its editor.
#include "app/CommandContext.h"
#include "app/CommandIds.h"
#include "app/WriteCommands.h"
#include "model/Groups.h"
#include "model/ResourceItem.h"
#include "model/ResourceDocument.h"
#include "model/SafePath.h"
#include "project/AppWizardDialog.h"
#include "project/MakefileDialog.h"
#include "propdlg/SourceLocationDialogs.h"
#include "views/DocumentTree.h"
#include "views/NodeEditors.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/treectrl.h>

namespace {

using Context = CommandContext;

const char* const kFileMenuResourceFilter = wxTRANSLATE("Panelsmith resource (*.pnx)|*.pnx");

// The directory the open-text dialog starts in, for this run.
wxString s_textDirectory;

// ---- The document ------------------------------------------------------------------

void NewProject(Context& c)
{
    // Editor frames hold the document: it cannot go while they are open.
    if (c.frame->RefuseWhileEditorsOpen() || !c.frame->QuerySave())
        return;
    c.frame->StartNewDocument();
}

// The wizard builds the project in a document of its own and writes it to
// disk; the open document stays untouched until that has worked, so Cancel
// (or a failure) changes nothing. Then the open document is closed as New
// closes it and the new project is opened from its saved file.
void ProjectWizard(Context& c)
{
    // Editor frames hold the document: it cannot go while they are open.
    if (c.frame->RefuseWhileEditorsOpen())
        return;
    ResourceDocument project;
    {
        AppWizardDialog wizard(c.Window(), wxID_ANY, _("Create new application"), &project, nullptr);
        if (wizard.ShowModal() != wxID_OK)
            return;
    }
    // The user has agreed to replace the open document's own file with the
    // new project: saving the old text now would overwrite the project.
    const bool sameFile = !c.Document().unnamed && wxFileName(c.Document().path).SameAs(wxFileName(project.path));
    if (!sameFile && !c.frame->QuerySave()) {
        wxMessageBox(wxString::Format(_("The new project was written to %s.\nOpen it from the File menu."),
                                      project.path),
                     "Panelsmith", wxOK | wxICON_INFORMATION, c.Window());
        return;
    }
    if (!c.frame->LoadResourceFile(project.path))
        return;
    // The context's document went with the old one.
    CommandContext fresh = c.frame->MakeCommandContext();
    fresh.frame->ShowDocumentTitle(fresh.Document().path);
    DocumentTree* tree = fresh.Tree();
    // The new source-file entry is what the user works on first.
    const ResourceDocument& doc = fresh.Document();
    const ResourceItem* const groups[] = {doc.cppSources.get(), doc.pythonSources.get(), doc.perlSources.get(),
                                          doc.csSources.get()};
    for (const ResourceItem* group : groups) {
        if (!group || group->GetChildren().empty())
            continue;
        const wxTreeItemId node = tree->NodeOf(group->GetChildren().front());
        if (node.IsOk()) {
            tree->Expand(tree->GetItemParent(node));
            tree->SelectItem(node);
        }
        break;
    }
    tree->SetFocus();
}

// Loads path in place of the document and names it in the title.
void OpenResource(Context& c, const wxString& path)
{
    // A file that cannot be read leaves the document, its name and the
    // title as they were.
    if (!c.frame->LoadResourceFile(path))
        return;
    c.frame->ShowDocumentTitle(path);
    c.Tree()->SetFocus();
}

void Open(Context& c)
{
    // The history belongs to the document until another one replaces it: a
    // cancelled dialog or a file that can't be read leaves both.
    if (c.frame->RefuseWhileEditorsOpen() || !c.frame->QuerySave())
        return;
    wxFileDialog dialog(c.Window(), _("Open file"), wxString(), wxString(), wxGetTranslation(kFileMenuResourceFilter),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return;
    OpenResource(c, dialog.GetPath());
}

void SaveAs(Context& c)
{
    wxString path;
    // Before the file dialog: a refused name in a pane stops the save.
    if (PaneTypingAllowsSave(c.frame->GetNodeEditors(), c.Window()) && c.frame->AskSavePath(&path))
        c.frame->SaveDocument(path);
}

void Save(Context& c)
{
    if (c.Document().unnamed)
        SaveAs(c);
    else
        c.frame->SaveDocument(wxString());
}

void OpenText(Context& c)
{
    wxFileDialog dialog(c.Window(), _("Open text file"), s_textDirectory, wxString(),
                        _("All files (*.*)|*.*|C++ source (*.cpp)|*.cpp|C++ header (*.h)|*.h|C# source (*.cs)|*.cs|"
                          "Python source (*.py)|*.py|Perl source (*.pl)|*.pl|Perl module (*.pm)|*.pm"),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxFileName chosen(dialog.GetPath());
    c.frame->OpenTextFile(chosen.GetFullPath());
    s_textDirectory = chosen.GetPath(wxPATH_GET_VOLUME);
}

// The n-th entry of the file history: a resource file replaces the
// document, any other file opens as text.
template <int id>
void FileHistory(Context& c)
{
    wxMenuBar* menuBar = c.Window()->GetMenuBar();
    wxMenuItem* item = menuBar && menuBar->GetMenuCount() > 0 ? menuBar->GetMenu(0)->FindItem(id) : nullptr;
    if (!item)
        return;
    // The label is "n) " and the path, with ampersands doubled for the menu.
    wxString path = item->GetItemLabel().Mid(3);
    path.Replace("&&", "&");
    path = wxFileName(path).GetFullPath();
    if (!wxFileName::FileExists(path)) {
        wxMessageBox(_("File doesn't exist."), "Panelsmith", wxOK | wxICON_INFORMATION, c.Window());
        return;
    }
    if (wxFileName(path).GetExt().Lower() != "pnx") {
        c.frame->OpenTextFile(path);
        return;
    }
    if (c.frame->RefuseWhileEditorsOpen() || !c.frame->QuerySave())
        return;
    OpenResource(c, path);
}

// ---- Source-file entries -----------------------------------------------------------

const char* const kUnnamedNotice =
    wxTRANSLATE("Resource has no name yet. Please save the resource\nto disk before adding source files.");

// True when the bare names the user gave can become entries; otherwise says
// why (a name with a directory part, "..", or an absolute path would let the
// document point outside the project directory).
bool AcceptSourceNames(wxWindow* parent, std::initializer_list<wxString> names)
{
    for (const wxString& name : names)
        if (!IsBareFileName(name)) {
            wxMessageBox(wxString::Format(_("\"%s\" is not a plain file name in the resource file's directory. Put "
                                            "the file in the resource file's folder (or save the resource file "
                                            "beside it) and give the file's name alone."),
                                          name),
                         "Panelsmith", wxOK | wxICON_EXCLAMATION, parent);
            return false;
        }
    return true;
}

// Sources can only be found next to a resource file that has a name.
bool RefuseUnnamed(const Context& c)
{
    if (!c.Document().unnamed)
        return false;
    wxMessageBox(wxGetTranslation(kUnnamedNotice), "Panelsmith", wxOK | wxICON_EXCLAMATION, c.Window());
    return true;
}

void AddCppSource(Context& c)
{
    if (RefuseUnnamed(c))
        return;
    CppSourceLocationDialog dialog(c.Window(), wxID_ANY, _("Add C++ source"), &c.Document());
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString source = dialog.GetSourceName(), header = dialog.GetHeaderName();
    // A C++ entry may do without a header.
    if (!AcceptSourceNames(c.Window(), {source}) || (!header.empty() && !AcceptSourceNames(c.Window(), {header})))
        return;
    c.Document().AddCppSource(source, header, c.Tree());
    c.design.setModified();
}

template <class Dialog, class Add>
void AddOneFileSource(Context& c, const char* title, Add add)
{
    if (RefuseUnnamed(c))
        return;
    Dialog dialog(c.Window(), wxID_ANY, wxGetTranslation(title), &c.Document());
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString name = dialog.GetFileName();
    if (!AcceptSourceNames(c.Window(), {name}))
        return;
    add(c.Document(), name, c.Tree());
    c.design.setModified();
}

// The selected entry, when it is of kind, opens in its editor frame.
template <int kind>
void EditSource(Context& c)
{
    ResourceItem* item = c.SelectedNode();
    if (item && item->GetKind() == kind)
        c.frame->QueueSourceEditor(kind, c.Tree()->GetSelection());
}

template <int id>
void Write(Context& c)
{
    RunWriteCommand(c, id);
}

const MainCommandRow kFileRows[] = {
    {{CmdNewProject, NewProject, nullptr, nullptr, wxTRANSLATE("&New project..."), wxTRANSLATE("Create new project")}},
    {{CmdProjectWizard, ProjectWizard, nullptr, nullptr, wxTRANSLATE("Project &wizard..."),
      wxTRANSLATE("Create new project with wizard")}},
    {{CmdOpen, Open, nullptr, nullptr, wxTRANSLATE("&Open...\tCtrl-O"), wxTRANSLATE("Open existing project")}},
    {{CmdSave, Save, AlwaysEnabled, nullptr, wxTRANSLATE("Save\tCtrl-S"), wxTRANSLATE("Save current project")},
     false},
    {{CmdSaveAs, SaveAs, AlwaysEnabled, nullptr, wxTRANSLATE("Save &as..."),
      wxTRANSLATE("Save current project under a new name")},
     false},
    {{CmdOpenText, OpenText, nullptr, nullptr, wxTRANSLATE("Open &text...\tF5"), wxTRANSLATE("Open text in editor")}},
    {{CmdAddCppSource, AddCppSource, nullptr, nullptr, wxTRANSLATE("Add C++ source..."),
      wxTRANSLATE("Add existing or new C++ source file to the project")}},
    {{CmdAddPythonSource,
      [](Context& c) {
          AddOneFileSource<PythonSourceLocationDialog>(
              c, wxTRANSLATE("Add Python source"),
              [](ResourceDocument& d, const wxString& name, DocumentObserver* view) { d.AddPythonSource(name, view); });
      },
      nullptr, nullptr, wxTRANSLATE("Add Python source..."),
      wxTRANSLATE("Add existing or new Python source file to the project")}},
    {{CmdAddPerlSource,
      [](Context& c) {
          AddOneFileSource<PerlSourceLocationDialog>(
              c, wxTRANSLATE("Add Perl source"),
              [](ResourceDocument& d, const wxString& name, DocumentObserver* view) { d.AddPerlSource(name, view); });
      },
      nullptr, nullptr, wxTRANSLATE("Add Perl source..."),
      wxTRANSLATE("Add existing or new Perl source file to the project")}},
    {{CmdAddCSharpSource,
      [](Context& c) {
          AddOneFileSource<CSharpSourceLocationDialog>(
              c, wxTRANSLATE("Add C# source"),
              [](ResourceDocument& d, const wxString& name, DocumentObserver* view) { d.AddCSharpSource(name, view); });
      },
      nullptr, nullptr, wxTRANSLATE("Add C# source..."),
      wxTRANSLATE("Add existing or new C# source file to the project")}},
    {{CmdWriteCpp, Write<CmdWriteCpp>, nullptr, nullptr, wxTRANSLATE("Write &C++ source..."),
      wxTRANSLATE("Write C++ source file and header")}},
    {{CmdWritePython, Write<CmdWritePython>, nullptr, nullptr, wxTRANSLATE("Write &Python source..."),
      wxTRANSLATE("Write Python source file")}},
    {{CmdWritePerl, Write<CmdWritePerl>, nullptr, nullptr, wxTRANSLATE("Write Per&l source..."),
      wxTRANSLATE("Write Perl source file")}},
    {{CmdWriteCSharp, Write<CmdWriteCSharp>, nullptr, nullptr, wxTRANSLATE("Write C&# source..."),
      wxTRANSLATE("Write C# source file and header")}},
    {{CmdWriteXrc, Write<CmdWriteXrc>, nullptr, nullptr, wxTRANSLATE("Write XML resource..."),
      wxTRANSLATE("Write XML resource file")}},
    {{CmdCreateMakefiles, [](Context& c) { MakefileDialog::Run(c.Window(), c.Document()); }, nullptr, nullptr,
      wxTRANSLATE("Write &makefiles..."), wxTRANSLATE("Write makefiles and project files for the C++ sources")}},
    {{wxID_EXIT, [](Context& c) { c.Window()->Close(true); }, nullptr, nullptr, wxTRANSLATE("E&xit\tCtrl-Q"),
      wxTRANSLATE("Quit this program")}},
    // The history entries; the frame appends them with their paths.
    {{CmdFileHistory1, FileHistory<CmdFileHistory1>, nullptr, nullptr, "", ""}},
    {{CmdFileHistory2, FileHistory<CmdFileHistory2>, nullptr, nullptr, "", ""}},
    {{CmdFileHistory3, FileHistory<CmdFileHistory3>, nullptr, nullptr, "", ""}},
    {{CmdFileHistory4, FileHistory<CmdFileHistory4>, nullptr, nullptr, "", ""}},
    {{CmdFileHistory5, FileHistory<CmdFileHistory5>, nullptr, nullptr, "", ""}},
    // The popup entries of source-file nodes.
    {{CmdEditCppSource, EditSource<desCppFile>, nullptr, nullptr, "", ""}},
    {{CmdEditPythonSource, EditSource<desPythonFile>, nullptr, nullptr, "", ""}},
    {{CmdEditPerlSource, EditSource<desPerlFile>, nullptr, nullptr, "", ""}},
    {{CmdEditCSharpSource, EditSource<desCsFile>, nullptr, nullptr, "", ""}},
    // Shows the editing pane of the selected node again; no menu item.
    {{CmdRefreshEditor, [](Context& c) { c.design.showNodeEditor(); }, nullptr, nullptr, "", ""}, false},
};

const MenuLayoutEntry kFileEntries[] = {
    {CmdNewProject, nullptr},      {CmdProjectWizard, nullptr},   {CmdOpen, nullptr},
    {CmdSave, nullptr},            {CmdSaveAs, nullptr},          {0, nullptr},
    {CmdOpenText, nullptr},        {0, nullptr},                  {CmdAddCppSource, nullptr},
    {CmdAddPythonSource, nullptr}, {CmdAddPerlSource, nullptr},   {CmdAddCSharpSource, nullptr},
    {0, nullptr},                  {CmdWriteCpp, nullptr},        {CmdWritePython, nullptr},
    {CmdWritePerl, nullptr},       {CmdWriteCSharp, nullptr},     {CmdWriteXrc, nullptr},
    {CmdCreateMakefiles, nullptr}, {0, nullptr},                  {wxID_EXIT, nullptr},
};
const MenuLayout kFileLayout = {wxTRANSLATE("&File"), kFileEntries, WXSIZEOF(kFileEntries), false};

}  // namespace

const MainMenu& FileMenu()
{
    static const MainMenu menu = {&kFileLayout, kFileRows, WXSIZEOF(kFileRows)};
    return menu;
}
