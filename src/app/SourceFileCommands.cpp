// The user's source-file entries opened in an editor frame, deferred to the
// next idle event.
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/StartupSettings.h"
#include "editor/EditorFrameState.h"
#include "editor/EditorFrames.h"
#include "model/CodeLanguages.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "wizards/CodeWizardCommands.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/msgdlg.h>
#include <wx/treectrl.h>

#include <algorithm>

namespace {

// The editor frame of a language's source-file entries (their item kind is
// the language row's).
struct SourceEntryFrame
{
    CodeLanguage language;
    const char* titlePrefix;  // whole, so that it is translated as one text
    bool parentIsFrame;       // the C# frame alone has the main frame as parent
};

// In the order the idle handler opens them.
const SourceEntryFrame kSourceEntryFrames[] = {
    {CodeLanguage::Cpp, wxTRANSLATE("Panelsmith C++ editor - "), false},
    {CodeLanguage::Perl, wxTRANSLATE("Panelsmith Perl editor - "), false},
    {CodeLanguage::CSharp, wxTRANSLATE("Panelsmith C# editor - "), true},
    {CodeLanguage::Python, wxTRANSLATE("Panelsmith Python editor - "), false},
};

// Whether the entry is still one of the document's source-file entries.
bool IsEntryOf(const ResourceDocument& document, const ResourceItem* entry)
{
    const ResourceItem* groups[] = {document.cppSources.get(), document.pythonSources.get(),
                                    document.perlSources.get(), document.csSources.get()};
    for (const ResourceItem* group : groups) {
        const auto& children = group->GetChildren();
        if (std::find(children.begin(), children.end(), entry) != children.end())
            return true;
    }
    return false;
}

// The key of an editor frame: the entry's kind and the file's full path.
wxString SourceFrameKey(int kind, const wxString& path)
{
    return wxString::Format("%d:", kind) + path;
}

bool IsTopLevelWindow(const wxWindow* window)
{
    for (const wxWindow* top : wxTopLevelWindows)
        if (top == window)
            return true;
    return false;
}

// The remembered geometry of an entry's editor frame, kept on the screens
// attached now; defaults when the names cannot be keys.
wxRect EditorGeometry(const wxString& baseName, const wxString& fileName)
{
    const wxRect rect = ReadRememberedFrame(*wxConfigBase::Get(), baseName, wxFileName(fileName).GetFullName()).rect;
    return ClampToDisplays(rect, CurrentDisplayAreas());
}

}  // namespace

// ---- Opening entries -----------------------------------------------------------------

wxWindow* MainFrame::EditorFrameOf(const SourceFileItem& entry) const
{
    wxString path, error;
    if (!m_document || !entry.ResolvePath(m_document->GetDirectory(), &path, &error))
        return nullptr;
    const auto found = m_sourceFrames.find(SourceFrameKey(entry.GetKind(), path));
    return found == m_sourceFrames.end() ? nullptr : found->second.get();
}

void MainFrame::QueueSourceEditor(int kind, const wxTreeItemId& node)
{
    ResourceItem* entry = node.IsOk() ? ItemOfNode(m_treeCtrl, node) : nullptr;
    if (!entry)
        return;
    if (const std::optional<CodeLanguage> language = LanguageOfSourceFileKind(kind))
        m_queuedSources[static_cast<int>(*language)] = entry;
}

// ---- Editor frames ---------------------------------------------------------------------

void MainFrame::ConnectEditorFrames()
{
    EditorFrameHost& host = GetEditorFrameHost();
    host.documentBaseName = [this]() { return m_document->GetBaseName(); };
    // Display opens the help window even for a name that no book holds: a
    // lookup that finds nothing must leave the screen as it was.
    host.displayHelp = [this](const wxString& name) {
        return m_help && !m_help->GetHelpData()->FindPageByName(name).empty() && m_help->Display(name);
    };
    host.addToFileHistory = [this](const wxString& path) { AddToFileHistory(path); };
    ConnectCodeWizards();
}

// ---- Idle ------------------------------------------------------------------------------

void MainFrame::OpenQueuedSources()
{
    for (const SourceEntryFrame& language : kSourceEntryFrames) {
        ResourceItem*& slot = m_queuedSources[static_cast<int>(language.language)];
        ResourceItem* queued = slot;
        if (!queued)
            continue;
        slot = nullptr;
        // An entry deleted, or of a document replaced, since it was queued.
        auto* entry = dynamic_cast<SourceFileItem*>(IsEntryOf(*m_document, queued) ? queued : nullptr);
        if (!entry || entry->GetKind() != LanguageRow(language.language).sourceFileKind)
            continue;
        wxString path, error;
        if (!entry->ResolvePath(m_document->GetDirectory(), &path, &error)) {
            wxMessageBox(error, "Panelsmith", wxOK | wxICON_EXCLAMATION, this);
            continue;
        }
        if (wxWindow* open = EditorFrameOf(*entry); open && IsTopLevelWindow(open)) {
            open->Raise();
            open->SetFocus();
            return;
        }
        ConnectEditorFrames();
        const wxString title = wxGetTranslation(language.titlePrefix) + path;
        const wxRect geometry = EditorGeometry(m_document->GetBaseName(), entry->GetPath());
        wxFrame* frame = nullptr;
        if (auto* cpp = dynamic_cast<CppSourceFileItem*>(entry)) {
            wxString header;
            if (!cpp->GetHeaderPath().empty() && !cpp->ResolveHeaderPath(m_document->GetDirectory(), &header, &error)) {
                wxMessageBox(error, "Panelsmith", wxOK | wxICON_EXCLAMATION, this);
                continue;
            }
            auto* source = new SourceFrame(nullptr, wxID_ANY, title, geometry.GetPosition(), geometry.GetSize(),
                                           wxDEFAULT_FRAME_STYLE, m_document.get());
            if (!source->LoadFile(path, header)) {
                source->Destroy();
                continue;
            }
            frame = source;
        } else {
            auto* script = new ScriptFrame(language.parentIsFrame ? this : nullptr, wxID_ANY, title,
                                           geometry.GetPosition(), geometry.GetSize(), wxDEFAULT_FRAME_STYLE,
                                           m_document.get(), language.language, true);
            if (!script->LoadFile(path)) {
                script->Destroy();
                continue;
            }
            frame = script;
        }
        frame->Show();
        for (auto it = m_sourceFrames.begin(); it != m_sourceFrames.end();)
            it = it->second ? std::next(it) : m_sourceFrames.erase(it);
        m_sourceFrames[SourceFrameKey(entry->GetKind(), path)] = frame;
    }
}
