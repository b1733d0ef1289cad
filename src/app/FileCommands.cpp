// The File menu: new, wizard, open, save, save as, open text, exit and the
// file-history entries.
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "editor/EditorFrames.h"
#include "model/ResourceDocument.h"
#include "wizards/WizardPlaceholders.h"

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

}  // namespace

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
        m_modified = true;
        m_treeCtrl->SetFocus();
        SetTitle(ResourceTitle(m_document->path));
    }
}

void MainFrame::OnOpen(wxCommandEvent&)
{
    if (RefuseWhileEditorsOpen() || !QuerySave())
        return;
    ClearUndoHistory();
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
    wxString error;
    if (m_document->Save(&error))
        m_modified = false;
    else
        wxMessageBox(error, "Panelsmith", wxOK | wxICON_ERROR, this);
}

void MainFrame::OnSaveAs(wxCommandEvent&)
{
    wxFileDialog dialog(this, _("Save file"), wxString(), wxFileName(m_document->path).GetFullName(),
                        wxGetTranslation(kResourceFilter), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxString error;
    if (!m_document->SaveAs(dialog.GetPath(), m_treeCtrl, &error)) {
        wxMessageBox(error, "Panelsmith", wxOK | wxICON_ERROR, this);
        return;
    }
    m_modified = false;
    SetTitle(ResourceTitle(dialog.GetPath()));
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
