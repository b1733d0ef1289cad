// The File menu: new, wizard, open, save, save as, open text, exit and the
// file-history entries.
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "editor/EditorFrames.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"
#include "model/UnstorableText.h"
#include "project/AppWizardDialog.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/treectrl.h>

wxString MainFrame::s_textDirectory;

namespace {

const char* const kResourceFilter = wxTRANSLATE("Panelsmith resource (*.pnx)|*.pnx");

wxString ResourceTitle(const wxString& path)
{
    return "Panelsmith - " + path;
}

// The characters, each shown once, as a list.
wxString CharacterList(const wxString& characters)
{
    wxString list;
    for (wxString::const_iterator it = characters.begin(); it != characters.end(); ++it) {
        if (!list.empty())
            list += "  ";
        list += *it;
    }
    return list;
}

}  // namespace

wxString WithResourceExtension(const wxString& path)
{
    wxFileName name(path);
    if (!name.GetExt().empty())
        return path;
    // "name." has an empty extension too: it gets the letters only.
    return path.EndsWith(".") ? path + "pnx" : path + ".pnx";
}

wxString UnstorableTextMessage(const UnstorableText& found)
{
    const size_t kShown = 10;
    wxString places;
    for (size_t i = 0; i < found.items.size() && i < kShown; ++i)
        places += "\n    " + ItemPathText(*found.items[i]);
    if (found.items.size() > kShown)
        places += "\n    " + wxString::Format(_("and %zu more"), found.items.size() - kShown);
    if (found.outputOptions)
        places += "\n    " + wxString(_("the custom code of the output options"));
    return wxString::Format(_("The resource file can't store these characters, so they were saved as \"?\":\n\n"
                              "    %s\n\nThey are in:%s\n\nThey show as typed only until the file is "
                              "opened again."),
                            CharacterList(found.characters), places);
}

bool MainFrame::SaveDocument(const wxString& newPath)
{
    wxString error;
    const bool saved = newPath.empty() ? m_document->Save(&error) : m_document->SaveAs(newPath, m_treeCtrl, &error);
    if (!saved) {
        wxMessageBox(error, "Panelsmith", wxOK | wxICON_ERROR, this);
        return false;
    }
    m_modified = false;
    SetTitle(ResourceTitle(m_document->path));
    // The file is written all the same; the user learns which text came
    // out as "?" while it still shows as typed.
    if (m_document->HadReplacements()) {
        const UnstorableText found = FindUnstorableText(*m_document);
        if (!found.empty())
            wxMessageBox(UnstorableTextMessage(found), "Panelsmith", wxOK | wxICON_EXCLAMATION, this);
    }
    return true;
}

bool MainFrame::AskSavePath(wxString* path)
{
    wxFileDialog dialog(this, _("Save file"), wxString(), wxFileName(m_document->path).GetFullName(),
                        wxGetTranslation(kResourceFilter), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Open lists only ".pnx" files, and the history opens anything else as
    // text: a name typed without an extension gets it.
    const wxString chosen = WithResourceExtension(dialog.GetPath());
    // The dialog asked about the name as typed, not about this one.
    if (chosen != dialog.GetPath() && wxFileName::Exists(chosen) &&
        wxMessageBox(wxString::Format(_("%s already exists.\nDo you want to replace it?"), chosen), "Panelsmith",
                     wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION, this) != wxYES)
        return false;
    *path = chosen;
    return true;
}

bool MainFrame::RefuseWhileEditorsOpen()
{
    if (OpenEditorFrameCount == 0)
        return false;
    wxMessageBox(_("There are still other windows open, close them first."), "Panelsmith",
                 wxOK | wxICON_INFORMATION, this);
    return true;
}

void MainFrame::OnNewProject(wxCommandEvent&)
{
    // Editor frames hold the document: it cannot go while they are open.
    if (RefuseWhileEditorsOpen() || !QuerySave())
        return;
    ReplaceDocument(std::make_unique<ResourceDocument>());
    m_editedNode = m_treeCtrl->GetRootItem();
    m_modified = false;
    m_layoutEditMerge = false;
    SetTitle("Panelsmith");
}

void MainFrame::OnProjectWizard(wxCommandEvent&)
{
    if (RefuseWhileEditorsOpen() || !QuerySave())
        return;
    ReplaceDocument(std::make_unique<ResourceDocument>());
    m_editedNode = m_treeCtrl->GetRootItem();
    m_modified = false;
    m_layoutEditMerge = false;
    SetTitle("Panelsmith");
    AppWizardDialog wizard(this, wxID_ANY, _("Create new application"), m_document.get(), m_treeCtrl);
    if (wizard.ShowModal() == wxID_OK) {
        // The saved file holds all the wizard made.
        m_modified = false;
        m_treeCtrl->SetFocus();
        SetTitle(ResourceTitle(m_document->path));
    }
}

void MainFrame::OnOpen(wxCommandEvent&)
{
    // The history belongs to the document until another one replaces it: a
    // cancelled dialog or a file that can't be read leaves both.
    if (RefuseWhileEditorsOpen() || !QuerySave())
        return;
    wxFileDialog dialog(this, _("Open file"), wxString(), wxString(), wxGetTranslation(kResourceFilter),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // A file that cannot be read leaves the document, its name and the
    // title as they were.
    if (!LoadResourceFile(dialog.GetPath()))
        return;
    SetTitle(ResourceTitle(dialog.GetPath()));
    m_treeCtrl->SetFocus();
}

void MainFrame::OnSave(wxCommandEvent& event)
{
    if (m_document->unnamed) {
        OnSaveAs(event);
        return;
    }
    SaveDocument();
}

void MainFrame::OnSaveAs(wxCommandEvent&)
{
    wxString path;
    if (AskSavePath(&path))
        SaveDocument(path);
}

void MainFrame::OnOpenText(wxCommandEvent&)
{
    wxFileDialog dialog(this, _("Open text file"), s_textDirectory, wxString(),
                        _("All files (*.*)|*.*|C++ source (*.cpp)|*.cpp|C++ header (*.h)|*.h|C# source (*.cs)|*.cs|"
                          "Python source (*.py)|*.py|Perl source (*.pl)|*.pl|Perl module (*.pm)|*.pm"),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxFileName chosen(dialog.GetPath());
    OpenTextFile(chosen.GetFullPath());
    s_textDirectory = chosen.GetPath(wxPATH_GET_VOLUME);
}

void MainFrame::OnExit(wxCommandEvent&)
{
    Close(true);
}

void MainFrame::OnFileHistory(wxCommandEvent& event)
{
    wxMenuBar* menuBar = GetMenuBar();
    wxMenuItem* item = menuBar && menuBar->GetMenuCount() > 0 ? menuBar->GetMenu(0)->FindItem(event.GetId())
                                                                : nullptr;
    if (!item)
        return;
    // The label is "n) " and the path, with ampersands doubled for the menu.
    wxString path = item->GetItemLabel().Mid(3);
    path.Replace("&&", "&");
    path = wxFileName(path).GetFullPath();
    if (!wxFileName::FileExists(path)) {
        wxMessageBox(_("File doesn't exist."), "Panelsmith", wxOK | wxICON_INFORMATION, this);
        return;
    }
    if (wxFileName(path).GetExt().Lower() != "pnx") {
        OpenTextFile(path);
        return;
    }
    if (RefuseWhileEditorsOpen() || !QuerySave())
        return;
    if (!LoadResourceFile(path))
        return;
    SetTitle(ResourceTitle(path));
    m_treeCtrl->SetFocus();
}
