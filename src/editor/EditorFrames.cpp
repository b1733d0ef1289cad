#include "editor/EditorFrames.h"

#include "editor/EditorFrameState.h"
#include "editor/EditorWizards.h"
#include "editor/SourceClipboard.h"
#include "editor/SourceEditor.h"
#include "editor/SourceViews.h"
#include "pictures/EditorFramePictures.h"
#include "pictures/ProgramBitmaps.h"

#include <wx/artprov.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

int OpenEditorFrameCount = 0;

EditorFrameHost& GetEditorFrameHost()
{
    static EditorFrameHost host;
    return host;
}

namespace {

// Menus: row ids in order; 0 is a separator, WizardEntries stands for the
// code wizards' entries and WizardSeparator for a separator, both only in
// frames with the wizards.
constexpr int WizardSeparator = -1;
constexpr int WizardEntries = -2;

const int kFileMenu[] = {EdSave, 0, WizardEntries, WizardSeparator, EdExit};
const int kEditMenu[] = {EdUndo,      0,        EdCut,          EdCopy,       EdPaste,       EdDelete,
                         0,           EdDeleteLine, 0,          EdSearch,     EdSearchAgain, EdSearchBackward,
                         EdReplace,   0,        EdIndent,       EdUnindent};
const int kHelpMenu[] = {EdContextHelp, EdHelpCodeWizards, 0, EdHelpContents, EdHelpCategories, EdHelpAlphabetical};

enum class ToolImage
{
    Art,
    Own,
    PaneSwitch,
};

struct ToolRow
{
    int id;  // 0: a separator; WizardEntries: the code wizards' tools
    ToolImage image;
    wxArtID art;
    int own;              // OwnBitmapsFunc index
    const char* letters;  // of a pane switch's picture
    const char* tip;
    unsigned frames;
    bool wizard;  // only in frames with the wizards
};

// The pane switches come before the code-wizard tools: a frame of the
// default width shows them without the toolbar's overflow menu.
const ToolRow kTools[] = {
    {EdSave, ToolImage::Art, wxART_FILE_SAVE, 0, {}, wxTRANSLATE("Save source and header"), ForCppFrame, false},
    {EdSave, ToolImage::Art, wxART_FILE_SAVE, 0, {}, wxTRANSLATE("Save source file"), ForScriptFrame, false},
    {0, {}, {}, 0, {}, nullptr, ForBothFrames, false},
    {EdUndo, ToolImage::Art, wxART_UNDO, 0, {}, wxTRANSLATE("Undo"), ForBothFrames, false},
    {0, {}, {}, 0, {}, nullptr, ForBothFrames, false},
    {EdDelete, ToolImage::Art, wxART_DELETE, 0, {}, wxTRANSLATE("Delete"), ForBothFrames, false},
    {0, {}, {}, 0, {}, nullptr, ForBothFrames, false},
    {EdCut, ToolImage::Art, wxART_CUT, 0, {}, wxTRANSLATE("Cut"), ForBothFrames, false},
    {EdCopy, ToolImage::Art, wxART_COPY, 0, {}, wxTRANSLATE("Copy to clipboard"), ForBothFrames, false},
    {EdPaste, ToolImage::Art, wxART_PASTE, 0, {}, wxTRANSLATE("Paste from clipboard"), ForBothFrames, false},
    {0, {}, {}, 0, {}, nullptr, ForBothFrames, false},
    {EdSearch, ToolImage::Art, wxART_FIND, 0, {}, wxTRANSLATE("Search"), ForBothFrames, false},
    {EdSearchAgain, ToolImage::Art, wxART_GO_FORWARD, 0, {}, wxTRANSLATE("Search again"), ForBothFrames, false},
    {0, {}, {}, 0, {}, nullptr, ForBothFrames, false},
    {EdIndent, ToolImage::Own, {}, 4, {}, wxTRANSLATE("Indent"), ForBothFrames, false},
    {EdUnindent, ToolImage::Own, {}, 3, {}, wxTRANSLATE("Unindent"), ForBothFrames, false},
    {0, {}, {}, 0, {}, nullptr, ForCppFrame, false},
    {EdToggleHeader, ToolImage::PaneSwitch, {}, 0, "h", wxTRANSLATE("Show/hide header file"), ForCppFrame, false},
    {EdToggleSource, ToolImage::PaneSwitch, {}, 0, "cpp", wxTRANSLATE("Show/hide source file"), ForCppFrame, false},
    {0, {}, {}, 0, {}, nullptr, ForBothFrames, true},
    {WizardEntries, {}, {}, 0, {}, nullptr, ForBothFrames, true},
};

wxBitmap ToolBitmap(const ToolRow& tool)
{
    switch (tool.image) {
    case ToolImage::Art: return wxArtProvider::GetBitmap(tool.art, wxART_TOOLBAR, wxSize(16, 16));
    case ToolImage::Own: return OwnBitmapsFunc(static_cast<size_t>(tool.own));
    case ToolImage::PaneSwitch: return EditorToolPicture(tool.letters, true);
    }
    return wxBitmap();
}

const CommandRow<EditorCommandContext>* RowFor(int id, unsigned kind)
{
    size_t count = 0;
    const EditorCommandRow* rows = EditorCommandRows(&count);
    for (size_t i = 0; i < count; ++i)
        if (rows[i].command.id == id && (rows[i].frames & kind))
            return &rows[i].command;
    return nullptr;
}

}  // namespace

// ---- Construction ------------------------------------------------------------------------

EditorFrame::EditorFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& name, unsigned kind)
    : wxFrame(parent, id, title, pos, size, style, name), m_kind(kind)
{
    ++OpenEditorFrameCount;
}

EditorFrame::~EditorFrame()
{
    --OpenEditorFrameCount;
}

void EditorFrame::Build(bool wizardMenu, CodeLanguage language, bool wizardTools)
{
    SetIcon(EditorFrameIcon());

    auto buildMenu = [&](const int* ids, size_t count, long style) {
        auto* menu = new wxMenu(style);
        for (size_t i = 0; i < count; ++i) {
            const int id = ids[i];
            if (id == 0 || (id == WizardSeparator && wizardMenu)) {
                menu->AppendSeparator();
                continue;
            }
            if (id == WizardSeparator || (id == WizardEntries && !wizardMenu))
                continue;
            if (id == WizardEntries) {
                for (const EditorWizardRow& wizard : EditorWizards)
                    menu->Append(wizard.IdIn(m_kind), wxGetTranslation(wizard.label), wxGetTranslation(wizard.help));
                continue;
            }
            if (const auto* row = RowFor(id, m_kind))
                menu->Append(id, wxGetTranslation(row->label),
                             *row->help ? wxGetTranslation(row->help) : wxString());
        }
        return menu;
    };
    auto* menuBar = new wxMenuBar(wxMB_DOCKABLE);
    menuBar->Append(buildMenu(kFileMenu, std::size(kFileMenu), 0), _("&File"));
    menuBar->Append(buildMenu(kEditMenu, std::size(kEditMenu), wxMENU_TEAROFF), _("&Edit"));
    menuBar->Append(buildMenu(kHelpMenu, std::size(kHelpMenu), wxMENU_TEAROFF), _("&Help"));
    SetMenuBar(menuBar);

    wxToolBar* toolBar = CreateToolBar(wxNO_BORDER | wxTB_DOCKABLE | wxTB_FLAT | wxTB_HORIZONTAL, wxID_ANY);
    toolBar->SetMargins(2, 2);
    for (const ToolRow& tool : kTools) {
        if (!(tool.frames & m_kind) || (tool.wizard && !wizardTools))
            continue;
        if (tool.id == 0) {
            toolBar->AddSeparator();
            continue;
        }
        if (tool.id == WizardEntries) {
            for (const EditorWizardRow& wizard : EditorWizards)
                toolBar->AddTool(wizard.IdIn(m_kind), wxString(), EditorToolPicture(wizard.picture),
                                 wizard.ToolTip(m_kind, language));
            continue;
        }
        const wxString tip = wxGetTranslation(tool.tip);
        const bool check = tool.id == EdToggleHeader || tool.id == EdToggleSource;
        toolBar->AddTool(tool.id, wxString(), ToolBitmap(tool), tip, check ? wxITEM_CHECK : wxITEM_NORMAL);
    }
    toolBar->Realize();

    CreateStatusBar(4, wxSTB_DEFAULT_STYLE, 0);
    const int widths[] = {50, 50, 100, -1};
    SetStatusWidths(4, widths);
    SetStatusText(_("INS"), 1);
    // Not a caret position: the first refresh writes one, and the path.
    SetStatusText("1,1", 2);

    Bind(wxEVT_CLOSE_WINDOW, &EditorFrame::OnClose, this);
    Bind(wxEVT_IDLE, &EditorFrame::OnIdle, this);
    Bind(wxEVT_ACTIVATE, &EditorFrame::OnActivate, this);
    Bind(wxEVT_MENU_HIGHLIGHT, &EditorFrame::OnMenuHighlight, this);
    Bind(EVT_SOURCE_EDITOR_HELP, [this](wxCommandEvent&) { ContextHelp(); });
}

void EditorFrame::SetView(SourceView* view, CppSourceView* cpp)
{
    m_sourceView = view;
    m_cppView = cpp;
    size_t count = 0;
    const EditorCommandRow* rows = EditorCommandRows(&count);
    for (size_t i = 0; i < count; ++i)
        if (rows[i].frames & m_kind) {
            const EditorWizardRow* wizard = rows[i].wizard;
            BindCommandRows<EditorCommandContext>(*this, &rows[i].command, 1, [this, wizard]() {
                return EditorCommandContext{*m_sourceView, m_cppView, *this, wizard};
            });
        }
}

void EditorFrame::ReportLoadErrors(const std::vector<wxString>& errors)
{
    for (const wxString& error : errors)
        wxMessageBox(error, _("Source editor"), wxOK | wxICON_ERROR, this);
}

void EditorFrame::ReportLoadNotes(std::initializer_list<const SourceEditor*> editors)
{
    for (const SourceEditor* editor : editors)
        if (!editor->GetLoadNote().empty())
            wxMessageBox(wxFileName(editor->GetFileName()).GetFullName() + ":\n" + editor->GetLoadNote(),
                         _("Source editor"), wxOK | wxICON_WARNING, this);
}

void EditorFrame::RestoreCaret(const wxString& path, bool header)
{
    wxConfigBase* config = wxConfigBase::Get();
    const EditorFrameHost& host = GetEditorFrameHost();
    if (!config || !host.documentBaseName)
        return;
    const RememberedFrame state =
        ReadRememberedFrame(*config, host.documentBaseName(), wxFileName(path).GetFullName());
    if (header && m_cppView)
        m_cppView->SetHeaderHidden(state.headerHidden);
    if (m_cppView)
        m_cppView->GetSourceEditor()->SetFocus();
    if (state.hasCaret)
        m_sourceView->SetCaret(state.caretColumn, state.caretLine);
}

// ---- Commands -----------------------------------------------------------------------------

bool EditorFrame::Save()
{
    const SourceSaveOutcome outcome = m_sourceView->SaveFiles();
    if (outcome.errors.empty())
        return outcome.Saved();
    wxString message = _("Error writing file. File not saved.");
    for (const wxString& error : outcome.errors)
        message += "\n\n" + error;
    wxMessageBox(message, m_saveCaption, wxOK | wxICON_ERROR, this);
    return false;
}

void EditorFrame::DisplayHelp(const wxString& name)
{
    const EditorFrameHost& host = GetEditorFrameHost();
    if (host.displayHelp)
        host.displayHelp(name);
}

void EditorFrame::ContextHelp()
{
    const EditorFrameHost& host = GetEditorFrameHost();
    if (!host.displayHelp)
        return;
    for (const wxString& name : HelpCandidates(m_sourceView->GetWordAtCaret(), m_kind == ForScriptFrame))
        if (host.displayHelp(name))
            return;
}

// ---- Events ---------------------------------------------------------------------------------

void EditorFrame::UpdateStatus()
{
    wxStatusBar* status = GetStatusBar();
    if (!status || !m_sourceView)
        return;
    auto set = [status](int field, const wxString& text) {
        if (status->GetStatusText(field) == text)
            return false;
        status->SetStatusText(text, field);
        return true;
    };
    const SourceEditor* editor = m_sourceView->StatusEditor();
    const bool moved =
        set(2, wxString::Format("%d:%d", editor->GetCaretColumn(), editor->GetCaretLine() + 1));
    set(0, m_sourceView->IsModified() ? _("MOD") : wxString());
    set(1, m_sourceView->IsOverwriteMode() ? _("OVR") : _("INS"));
    if (moved)
        set(3, m_sourceView->StatusFileName());
}

bool EditorFrame::ProcessEvent(wxEvent& event)
{
    if (event.GetEventType() == wxEVT_MENU) {
        const SourceEditor::DiskCheckHold hold;
        return wxFrame::ProcessEvent(event);
    }
    return wxFrame::ProcessEvent(event);
}

void EditorFrame::OnIdle(wxIdleEvent& event)
{
    UpdateStatus();
    event.Skip();
}

void EditorFrame::OnActivate(wxActivateEvent& event)
{
    if (event.GetActive() && m_sourceView) {
        // The user may have copied in another program meanwhile.
        SourceClipboardState::Get().Forget();
        m_sourceView->Window()->SetFocus();
        // The on-disk check may ask a question: not inside the activation.
        CallAfter([this]() { m_sourceView->CheckFilesOnDisk(); });
    }
    event.Skip();
}

void EditorFrame::OnMenuHighlight(wxMenuEvent& event)
{
    wxMenuBar* menuBar = GetMenuBar();
    if (!GetStatusBar() || !menuBar)
        return;
    wxString help;
    if (event.GetMenuId() != wxID_SEPARATOR)
        if (wxMenuItem* item = menuBar->FindItem(event.GetMenuId()))
            help = item->GetHelp();
    SetStatusText(help, 3);
}

void EditorFrame::OnClose(wxCloseEvent& event)
{
    const SourceEditor::DiskCheckHold hold;
    if (m_sourceView->IsModified()) {
        const int answer = wxMessageBox(m_closeQuestion, m_closeCaption,
                                        (event.CanVeto() ? wxYES_NO | wxCANCEL : wxYES_NO) | wxICON_QUESTION, this);
        if (answer == wxCANCEL || (answer == wxYES && !Save())) {
            if (event.CanVeto()) {
                event.Veto();
                return;
            }
        }
    }
    const EditorFrameHost& host = GetEditorFrameHost();
    wxConfigBase* config = wxConfigBase::Get();
    if (RemembersState() && config && host.documentBaseName) {
        const SourceEditor* editor = m_cppView ? m_cppView->GetSourceEditor() : m_sourceView->StatusEditor();
        RememberedFrame state;
        state.rect = wxRect(GetPosition(), GetSize());
        state.hasCaret = true;
        state.caretColumn = editor->GetCaretColumn();
        state.caretLine = editor->GetCaretLine();
        state.headerHidden = m_cppView && m_cppView->IsHeaderHidden();
        WriteRememberedFrame(*config, host.documentBaseName(), RememberedFileName(), state, m_cppView != nullptr);
    }
    Destroy();
}

// ---- The two frames ----------------------------------------------------------------------------

SourceFrame::SourceFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style, ResourceDocument* document)
    : EditorFrame(parent, id, title, pos, size, style, "SourceFrame", ForCppFrame)
{
    m_saveCaption = _("Panelsmith editor");
    m_closeCaption = _("Closing C++ editor");
    m_closeQuestion = _("Source or header file changed. Save?");
    Build(true, CodeLanguage::Cpp, true);
    m_view = new CppSourceView(this, wxID_ANY, wxDefaultPosition, size, 0, document);
    SetView(m_view, m_view);
}

bool SourceFrame::LoadFile(const wxString& sourcePath, const wxString& headerPath)
{
    SourceLoadOutcome outcome;
    {
        wxBusyCursor busy;
        outcome = m_view->LoadFiles(sourcePath, headerPath);
    }
    ReportLoadErrors(outcome.messages);
    // Half a pair is no pair: a refused header or source closes both.
    if (outcome.refused)
        return false;
    ReportLoadNotes({m_view->GetHeaderEditor(), m_view->GetSourceEditor()});
    RestoreCaret(sourcePath, true);
    return true;
}

wxString SourceFrame::RememberedFileName() const
{
    return wxFileName(m_view->GetSourceFileName()).GetFullName();
}

ScriptFrame::ScriptFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style, ResourceDocument* document, EditorLanguage language, bool projectFile)
    : EditorFrame(parent, id, title, pos, size, style, "ScriptFrame", ForScriptFrame), m_language(language),
      m_projectFile(projectFile)
{
    m_saveCaption = _("Script editor");
    m_closeCaption = _("Closing script editor");
    m_closeQuestion = _("Source file changed. Save?");
    // A file of no language is named as C++ by the wizards' titles.
    Build(m_projectFile, m_language.value_or(CodeLanguage::Cpp),
          m_projectFile && m_language && *m_language != CodeLanguage::Cpp);
    m_view = new ScriptSourceView(this, wxID_ANY, wxDefaultPosition, size, 0, document, m_language, m_projectFile);
    SetView(m_view, nullptr);
}

ScriptFrame::~ScriptFrame()
{
    const EditorFrameHost& host = GetEditorFrameHost();
    if (!m_projectFile && !m_refused && host.addToFileHistory && !m_view->GetFileName().empty())
        host.addToFileHistory(m_view->GetFileName());
}

bool ScriptFrame::LoadFile(const wxString& path)
{
    SourceLoadOutcome outcome;
    {
        wxBusyCursor busy;
        outcome = m_view->LoadFile(path);
    }
    ReportLoadErrors(outcome.messages);
    m_refused = outcome.refused;
    if (m_refused)
        return false;
    ReportLoadNotes({m_view->GetEditor()});
    RestoreCaret(path, false);
    return true;
}

wxString ScriptFrame::RememberedFileName() const
{
    return wxFileName(m_view->GetFileName()).GetFullName();
}
