// What the frame does for the File menu's commands: save the document
// (under a new name), and refuse to replace it while editor frames hold it.
#include "app/MainFrame.h"
#include "editor/EditorFrames.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"
#include "model/UnstorableText.h"
#include "views/NodeEditors.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/treectrl.h>

namespace {

const char* const kResourceFilter = wxTRANSLATE("Panelsmith resource (*.pnx)|*.pnx");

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
    if (!PaneTypingAllowsSave(*m_editors, this))
        return false;
    wxString error;
    const bool saved = newPath.empty() ? m_document->Save(&error) : m_document->SaveAs(newPath, m_treeCtrl, &error);
    if (!saved) {
        wxMessageBox(error, "Panelsmith", wxOK | wxICON_ERROR, this);
        return false;
    }
    m_modified = false;
    ShowDocumentTitle(m_document->path);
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

void MainFrame::StartNewDocument()
{
    ReplaceDocument(std::make_unique<ResourceDocument>());
    m_editedNode = m_treeCtrl->GetRootItem();
    m_modified = false;
    m_layoutEditMerge = false;
    SetTitle("Panelsmith");
}

void MainFrame::ShowDocumentTitle(const wxString& path)
{
    SetTitle("Panelsmith - " + path);
}
