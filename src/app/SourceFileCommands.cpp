// The user's source files as entries of the document: adding them, opening
// them in an editor frame (deferred to the next idle event), and the idle
// handler's other small duties.
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/StartupSettings.h"
#include "editor/EditorFrameState.h"
#include "editor/EditorFrames.h"
#include "items/SizerChildItem.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "model/SafePath.h"
#include "propdlg/SourceLocationDialogs.h"
#include "views/BitmapEditor.h"
#include "views/DialogPreview.h"
#include "views/NodeEditors.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/msgdlg.h>
#include <wx/spinctrl.h>
#include <wx/treectrl.h>

#include <algorithm>

namespace {

enum SourceSlot { SlotCpp, SlotPython, SlotPerl, SlotCSharp };

struct SourceLanguage
{
    SourceSlot slot;
    int kind;                 // the entry's item kind
    const char* titlePrefix;  // of its editor frame
    bool parentIsFrame;       // the C# frame alone has the main frame as parent
    int languageCode;         // of a script frame; 1 is the C++ source frame
};

// In the order the idle handler opens them.
const SourceLanguage kSourceLanguages[] = {
    {SlotCpp, desCppFile, wxTRANSLATE("Panelsmith C++ editor - "), false, 1},
    {SlotPerl, desPerlFile, wxTRANSLATE("Panelsmith Perl editor - "), false, 2},
    {SlotCSharp, desCsFile, wxTRANSLATE("Panelsmith C# editor - "), true, 4},
    {SlotPython, desPythonFile, wxTRANSLATE("Panelsmith Python editor - "), false, 3},
};

const char* const kUnnamedNotice =
    wxTRANSLATE("Resource has no name yet. Please save the resource\nto disk before adding source files.");

// True when the bare names the user gave can become entries; otherwise says
// why (a name with a directory part, "..", or an absolute path would let the
// document point outside the project directory).
bool AcceptSourceNames(wxWindow* parent, std::initializer_list<wxString> names)
{
    for (const wxString& name : names)
        if (!IsBareFileName(name)) {
            wxMessageBox(wxString::Format(_("\"%s\" is not a plain file name in the resource file's directory."), name),
                         "Panelsmith", wxOK | wxICON_EXCLAMATION, parent);
            return false;
        }
    return true;
}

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

// ---- Adding entries ------------------------------------------------------------------

void MainFrame::OnAddCppSource(wxCommandEvent&)
{
    if (m_document->unnamed) {
        wxMessageBox(wxGetTranslation(kUnnamedNotice), "Panelsmith", wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    CppSourceLocationDialog dialog(this, wxID_ANY, _("Add C++ source"), m_document.get());
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString source = dialog.GetSourceName(), header = dialog.GetHeaderName();
    // A C++ entry may do without a header.
    if (!AcceptSourceNames(this, {source}) || (!header.empty() && !AcceptSourceNames(this, {header})))
        return;
    m_document->AddCppSource(source, header, m_treeCtrl);
    SetModified();
}

namespace {

template <class Dialog, class Add>
void AddOneFileSource(MainFrame& frame, const wxString& title, Add add)
{
    if (frame.m_document->unnamed) {
        wxMessageBox(wxGetTranslation(kUnnamedNotice), "Panelsmith", wxOK | wxICON_EXCLAMATION, &frame);
        return;
    }
    Dialog dialog(&frame, wxID_ANY, title, frame.m_document.get());
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString name = dialog.GetFileName();
    if (!AcceptSourceNames(&frame, {name}))
        return;
    add(name);
    frame.SetModified();
}

}  // namespace

void MainFrame::OnAddPythonSource(wxCommandEvent&)
{
    AddOneFileSource<PythonSourceLocationDialog>(*this, _("Add Python source"), [this](const wxString& name) {
        m_document->AddPythonSource(name, m_treeCtrl);
    });
}

void MainFrame::OnAddPerlSource(wxCommandEvent&)
{
    AddOneFileSource<PerlSourceLocationDialog>(*this, _("Add Perl source"), [this](const wxString& name) {
        m_document->AddPerlSource(name, m_treeCtrl);
    });
}

void MainFrame::OnAddCSharpSource(wxCommandEvent&)
{
    AddOneFileSource<CSharpSourceLocationDialog>(*this, _("Add C# source"), [this](const wxString& name) {
        m_document->AddCSharpSource(name, m_treeCtrl);
    });
}

// ---- Opening entries -----------------------------------------------------------------

namespace {

void QueueEntry(MainFrame& frame, const wxTreeItemId& node, SourceSlot slot)
{
    if (!node.IsOk())
        return;
    if (ResourceItem* entry = ItemOfNode(frame.m_treeCtrl, node))
        frame.m_queuedSources[slot] = entry;
}

void QueueSelected(MainFrame& frame, int kind, SourceSlot slot)
{
    ResourceItem* item = frame.GetSelectedNode();
    if (item && item->GetKind() == kind)
        QueueEntry(frame, frame.m_treeCtrl->GetSelection(), slot);
}

}  // namespace

void MainFrame::QueueCppSourceEditor(const wxTreeItemId& node)
{
    QueueEntry(*this, node, SlotCpp);
}

void MainFrame::QueuePythonSourceEditor(const wxTreeItemId& node)
{
    QueueEntry(*this, node, SlotPython);
}

void MainFrame::QueuePerlSourceEditor(const wxTreeItemId& node)
{
    QueueEntry(*this, node, SlotPerl);
}

void MainFrame::QueueCSharpSourceEditor(const wxTreeItemId& node)
{
    QueueEntry(*this, node, SlotCSharp);
}

void MainFrame::OnEditCppSource(wxCommandEvent&)
{
    QueueSelected(*this, desCppFile, SlotCpp);
}

void MainFrame::OnEditPythonSource(wxCommandEvent&)
{
    QueueSelected(*this, desPythonFile, SlotPython);
}

void MainFrame::OnEditPerlSource(wxCommandEvent&)
{
    QueueSelected(*this, desPerlFile, SlotPerl);
}

void MainFrame::OnEditCSharpSource(wxCommandEvent&)
{
    QueueSelected(*this, desCsFile, SlotCSharp);
}

// ---- Editor frames ---------------------------------------------------------------------

int SourceLanguageOfExtension(const wxString& extension)
{
    // Compared as written: "CPP" is no C++ extension.
    if (extension == "cpp" || extension == "cxx" || extension == "h" || extension == "c")
        return 1;
    if (extension == "cs")
        return 4;
    if (extension == "py")
        return 3;
    if (extension == "pm" || extension == "pl")
        return 2;
    return 0;
}

void MainFrame::ConnectEditorFrames()
{
    EditorFrameHost& host = GetEditorFrameHost();
    host.documentBaseName = [this]() { return m_document->GetBaseName(); };
    host.displayHelp = [this](const wxString& name) { return m_help && m_help->Display(name); };
    host.addToFileHistory = [this](const wxString& path) { AddToFileHistory(path); };
}

// ---- Idle ------------------------------------------------------------------------------

void MainFrame::OnIdle(wxIdleEvent& event)
{
    event.Skip();

    // The stretch factor spin of the dialog tools follows the selected
    // element, while it lies in a sizer.
    if (m_previewPanel) {
        if (auto* spin = wxDynamicCast(FindWindow(CmdOptionSpin), wxSpinCtrl)) {
            ResourceItem* element = GetSelectedElement();
            ResourceItem* parent = element ? element->GetParent() : nullptr;
            auto* child = dynamic_cast<SizerChildItem*>(element);
            if (!child || !parent || parent->GetKind() != desElement) {
                if (spin->IsEnabled())
                    spin->Enable(false);
                return;
            }
            if (!spin->IsEnabled())
                spin->Enable(true);
            // Setting the value replaces the text: never while the user
            // types into the spin.
            if (spin->GetValue() != child->GetProportion() && !spin->HasFocus())
                spin->SetValue(child->GetProportion());
        }
    }

    if (auto* editor = dynamic_cast<BitmapEditor*>(m_editors->Pane(NodeEditorKind::BitmapEditor)))
        editor->UpdateMask();

    for (const SourceLanguage& language : kSourceLanguages) {
        ResourceItem* queued = m_queuedSources[language.slot];
        if (!queued)
            continue;
        m_queuedSources[language.slot] = nullptr;
        // An entry deleted, or of a document replaced, since it was queued.
        auto* entry = dynamic_cast<SourceFileItem*>(IsEntryOf(*m_document, queued) ? queued : nullptr);
        if (!entry || entry->GetKind() != language.kind)
            continue;
        if (wxWindow* open = entry->GetEditorFrame(); open && IsTopLevelWindow(open)) {
            open->Raise();
            open->SetFocus();
            event.Skip();
            return;
        }
        wxString path, error;
        if (!entry->ResolvePath(m_document->GetDirectory(), &path, &error)) {
            wxMessageBox(error, "Panelsmith", wxOK | wxICON_EXCLAMATION, this);
            continue;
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
            source->LoadFile(path, header);
            frame = source;
        } else {
            auto* script = new ScriptFrame(language.parentIsFrame ? this : nullptr, wxID_ANY, title,
                                           geometry.GetPosition(), geometry.GetSize(), wxDEFAULT_FRAME_STYLE,
                                           m_document.get(), language.languageCode, true);
            script->LoadFile(path);
            frame = script;
        }
        frame->Show();
        entry->SetEditorFrame(frame);
    }
}
