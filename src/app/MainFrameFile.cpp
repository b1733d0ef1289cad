// The main frame's document file handling: loading at start-up, the save
// question, the file history and closing.
#include "app/MainFrame.h"

#include "app/CommandIds.h"
#include "app/StartupSettings.h"
#include "editor/EditorFrames.h"
#include "model/CodeLanguages.h"
#include "model/ResourceDocument.h"

#include <wx/config.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/treectrl.h>

namespace
{

const char* const kHistoryKeys[] = {"/FileHistory/First", "/FileHistory/Second", "/FileHistory/Third",
                                    "/FileHistory/Fourth", "/FileHistory/Fifth"};
const int kHistoryLength = WXSIZEOF(kHistoryKeys);

// A path parsed and put together again with native separators.
wxString Reassembled(const wxString& path)
{
    return wxFileName(path).GetFullPath();
}

}  // namespace

bool MainFrame::LoadResourceFile(const wxString& path)
{
    wxString error;
    std::unique_ptr<ResourceDocument> document = ResourceDocument::Load(path, &error);
    if (!document)
    {
        wxMessageBox(error, "Panelsmith", wxOK | wxICON_ERROR, this);
        return false;
    }
    ReplaceDocument(std::move(document));
    m_modified = false;
    m_layoutEditMerge = false;
    // Every way in (Open, the file history, the command line, a new
    // project) names the file in the title.
    ShowDocumentTitle(m_document->path);
    return true;
}

bool MainFrame::OpenTextFile(const wxString& path)
{
    ConnectEditorFrames();
    auto* frame = new ScriptFrame(this, wxID_ANY, wxGetTranslation("Panelsmith editor - ") + path, wxPoint(50, 50),
                                  wxSize(700, 500), wxDEFAULT_FRAME_STYLE, nullptr,
                                  LanguageOfExtension(wxFileName(path).GetExt()), false);
    // A refused file has been reported: no window opens for it.
    if (!frame->LoadFile(path)) {
        frame->Destroy();
        return false;
    }
    frame->Show();
    return true;
}

bool MainFrame::QuerySave()
{
    if (!m_modified)
    {
        if (!m_document->unnamed)
            AddToFileHistory(m_document->path);
        return true;
    }
    int answer = wxMessageBox(_("Resource has been modified. Save?"), "Panelsmith",
                              wxYES_NO | wxCANCEL | wxICON_EXCLAMATION, this);
    if (answer == wxCANCEL)
        return false;
    if (answer == wxNO)
    {
        if (!m_document->unnamed)
            AddToFileHistory(m_document->path);
        return true;
    }
    // Saved, the document is named, unmodified and titled as any saved one:
    // the caller may still keep it (a cancelled Open).
    wxString path;
    if (m_document->unnamed && !AskSavePath(&path))
        return false;
    if (!SaveDocument(path))
        return false;
    AddToFileHistory(m_document->path);
    return true;
}

void MainFrame::AddToFileHistory(const wxString& path)
{
    wxConfigBase* config = wxConfigBase::Get();
    wxArrayString list;
    if (!path.empty())
        list.Add(path);
    for (const char* key : kHistoryKeys)
    {
        wxString value;
        if (config->Read(key, &value) && !value.empty() && list.Index(value, true) == wxNOT_FOUND)
            list.Add(value);
    }
    for (int i = 0; i < kHistoryLength && i < int(list.size()); ++i)
        config->Write(kHistoryKeys[i], list[i]);
    UpdateFileHistoryMenu();
}

void MainFrame::UpdateFileHistoryMenu()
{
    wxMenuBar* menuBar = GetMenuBar();
    if (!menuBar || menuBar->GetMenuCount() == 0)
        return;
    wxMenu* fileMenu = menuBar->GetMenu(0);
    wxConfigBase* config = wxConfigBase::Get();
    for (int n = 0; n < kHistoryLength; ++n)
    {
        wxString value;
        if (!config->Read(kHistoryKeys[n], &value))
            break;
        wxString path = Reassembled(value);
        // An ampersand in a path is shown as itself, not as a mnemonic.
        wxString shownPath = path;
        shownPath.Replace("&", "&&");
        wxString label = wxString::Format("%d) %s", n + 1, shownPath);
        wxString help = wxString::Format(_("Open file %s"), path);
        int id = CmdFileHistory1 + n;
        if (wxMenuItem* item = fileMenu->FindItem(id))
        {
            item->SetItemLabel(label);
            item->SetHelp(help);
            continue;
        }
        if (n == 0)
            fileMenu->AppendSeparator();
        fileMenu->Append(id, label, help, wxITEM_NORMAL);
    }
}

void MainFrame::OnCloseWindow(wxCloseEvent& event)
{
    if (RefuseWhileEditorsOpen() || !QuerySave())
    {
        if (event.CanVeto())
            event.Veto();
        return;
    }
    WriteStartupGeometry(wxConfigBase::Get(), wxRect(GetPosition(), GetSize()));
    Destroy();
}
