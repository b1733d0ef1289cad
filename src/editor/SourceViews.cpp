/*
 * Puts one or two SourceEditor windows behind the SourceView interface. Loading runs each path
 * through LoadOrStart and saving runs each editor through SaveInto; both add to an outcome struct,
 * so a trouble with one file does not keep the other from its turn. Commands go to ActiveEditor,
 * while status queries go to StatusEditor, and in the C++ view the two can differ. There the
 * header's file name decides whether the header takes part in saving, checking and showing, so
 * LoadFiles must run before those calls mean anything for it. The two hidden flags have to change
 * together with the splitter's real state.
 */
#include "editor/SourceViews.h"

#include "codegen/Markers.h"
#include "editor/SourceColouring.h"
#include "editor/NewSourceFile.h"
#include "editor/SourceEditor.h"
#include "model/ResourceDocument.h"
#include "reading/cppbuild/CompilerSearchPaths.h"

#include <wx/filename.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

// Height in pixels of the header pane. It is applied on every split, so a sash the user dragged
// returns here once a pane was hidden and shown again.
constexpr int kSashPosition = 150;

// Loads path into editor; a project file that is not there yet starts as
// the new file holding its skeleton (a script of no project starts empty).
void LoadOrStart(SourceEditor* editor, const wxString& path, const MarkerFile* file, const SkeletonNames& names,
                 SourceLoadOutcome& outcome)
{
    // A C++ view without a header gets here with an empty path: its editor stays untouched and no
    // message is added.
    if (path.empty())
        return;
    // Exists is also true for a folder, which therefore goes to LoadFile and is refused instead of
    // being taken for a missing file.
    if (wxFileName::Exists(path)) {
        if (!editor->LoadFile(path)) {
            outcome.messages.push_back(editor->GetLastError());
            outcome.refused = true;
        }
        return;
    }
    if (!file) {
        editor->NewFile(path);
        return;
    }
    // A message from here does not set refused: the view stays usable, only without its skeleton.
    const wxString message = StartNewSourceFile(*editor, *file, path, names);
    if (!message.empty())
        outcome.messages.push_back(message);
}

wxString DocumentBase(const ResourceDocument* document)
{
    return document ? document->GetBaseName() : wxString();
}

// A remembered caret inside the text: on one of its lines, at most at the
// end of that line.
void SetClampedCaret(SourceEditor* editor, int column, int line)
{
    line = std::clamp(line, 0, editor->GetLineCount() - 1);
    const int width = editor->GetColumn(editor->GetLineEndPosition(line));
    editor->SetCaret(std::clamp(column, 0, width), line, false, true);
}

void SaveInto(SourceEditor* editor, SourceSaveOutcome& outcome)
{
    if (editor->SaveFile())
        return;
    // An empty message: the user chose not to overwrite a changed file,
    // which is no failure to report.
    if (editor->GetLastError().empty())
        outcome.declined = true;
    else
        outcome.errors.push_back(editor->GetLastError());
}

}  // namespace

// ---- Forwarders ----------------------------------------------------------------------

#define FORWARD(Name, Call)              \
    void SourceView::Name()              \
    {                                    \
        if (SourceEditor* e = ActiveEditor()) \
            e->Call();                   \
    }

// Delete and Replace reach editor methods of another name, DeleteSelection and AskAndReplace; the
// others keep theirs.
FORWARD(Indent, Indent)
FORWARD(Unindent, Unindent)
FORWARD(Cut, Cut)
FORWARD(Copy, Copy)
FORWARD(Delete, DeleteSelection)
FORWARD(DeleteLine, DeleteLine)
FORWARD(Paste, Paste)
FORWARD(Search, Search)
FORWARD(SearchAgain, SearchAgain)
FORWARD(SearchBackward, SearchBackward)
FORWARD(Replace, AskAndReplace)
FORWARD(Undo, Undo)

#undef FORWARD

bool SourceView::CanUndo() const
{
    SourceEditor* editor = ActiveEditor();
    return editor && editor->CanUndo();
}

bool SourceView::HasSelection() const
{
    SourceEditor* editor = ActiveEditor();
    return editor && editor->HasSelection();
}

bool SourceView::IsOverwriteMode() const
{
    // Asks the status editor, unlike the queries around it, so that the mode belongs to the same
    // editor as the caret position and file name shown beside it.
    SourceEditor* editor = StatusEditor();
    return editor && editor->IsOverwrite();
}

wxString SourceView::GetWordAtCaret() const
{
    SourceEditor* editor = ActiveEditor();
    return editor ? editor->GetWordAtCaret() : wxString();
}

// ---- C++ view ----------------------------------------------------------------------

CppSourceView::CppSourceView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long,
                             ResourceDocument* document)
    : wxSplitterWindow(parent, id, pos, size, wxSP_3D, "splitter"), m_document(document)
{
    // The header editor starts hidden, matching the initial value of m_headerHidden;
    // SetHeaderHidden(false) brings it in later.
    m_headerEditor = new SourceEditor(this, wxID_ANY, wxNO_BORDER, CodeLanguage::Cpp);
    m_headerEditor->SetNotifyParentOnFocus(true);
    m_headerEditor->Hide();
    m_sourceEditor = new SourceEditor(this, wxID_ANY, wxNO_BORDER, CodeLanguage::Cpp);
    m_sourceEditor->SetNotifyParentOnFocus(true);
    // Set before any focus event arrives, so commands have a target from the start.
    m_activeEditor = m_sourceEditor;
    Initialize(m_sourceEditor);
    // With a minimum of zero, dragging the sash to an edge would remove a pane without the hidden
    // flags learning of it.
    SetMinimumPaneSize(20);
    Bind(EVT_SOURCE_EDITOR_FOCUSED, &CppSourceView::OnEditorFocused, this);
    Bind(wxEVT_SET_FOCUS, &CppSourceView::OnSetFocus, this);
    // The code wizards of a C++ pair need the compiler's header folders;
    // asked now, in the background, the first wizard rarely waits for them.
    StartCompilerSearchAsk();
}

SourceLoadOutcome CppSourceView::LoadFiles(const wxString& sourcePath, const wxString& headerPath)
{
    // The names are stored first, as HasHeader reads m_headerFileName.
    m_sourceFileName = sourcePath;
    m_headerFileName = headerPath;
    SourceLoadOutcome errors;
    const SkeletonNames names{sourcePath, headerPath, DocumentBase(m_document)};
    const MarkerFile header = MarkerFile::CppHeader;
    const MarkerFile source = MarkerFile::CppSource;
    LoadOrStart(m_headerEditor, headerPath, &header, names, errors);
    LoadOrStart(m_sourceEditor, sourcePath, &source, names, errors);
    return errors;
}

void CppSourceView::OnEditorFocused(wxCommandEvent& event)
{
    if (auto* editor = dynamic_cast<SourceEditor*>(event.GetEventObject()))
        if (editor == m_headerEditor || editor == m_sourceEditor)
            m_activeEditor = editor;
}

void CppSourceView::OnSetFocus(wxFocusEvent& event)
{
    // Focus landing on the splitter itself is passed on to the editor last worked in. That editor
    // may sit in a hidden pane, hence the IsShown test.
    if (event.GetEventObject() == this && m_activeEditor && m_activeEditor->IsShown())
        m_activeEditor->SetFocus();
    event.Skip();
}

void CppSourceView::GiveKeyboardTo(SourceEditor* editor)
{
    if (editor != m_headerEditor && editor != m_sourceEditor)
        return;
    // Picks the flag of the pane that holds this editor; a hidden pane is not opened for it.
    if (editor == m_headerEditor ? m_headerHidden : m_sourceHidden)
        return;
    m_activeEditor = editor;
    editor->SetFocus();
}

bool CppSourceView::HeaderHasFocus() const
{
    return wxWindow::FindFocus() == m_headerEditor;
}

SourceEditor* CppSourceView::StatusEditor() const
{
    // With the focus in neither editor, for example in a dialog, the source counts, even if the
    // header was worked in last.
    return HeaderHasFocus() ? m_headerEditor : m_sourceEditor;
}

wxString CppSourceView::StatusFileName() const
{
    return HeaderHasFocus() ? m_headerFileName : m_sourceFileName;
}

bool CppSourceView::IsModified() const
{
    return m_sourceEditor->IsModified() || (HasHeader() && m_headerEditor->IsModified());
}

SourceSaveOutcome CppSourceView::SaveFiles()
{
    SourceSaveOutcome outcome;
    if (HasHeader())
        SaveInto(m_headerEditor, outcome);
    // Runs even when the header failed or was declined; the outcome then carries both results.
    SaveInto(m_sourceEditor, outcome);
    return outcome;
}

void CppSourceView::CheckFilesOnDisk()
{
    if (HasHeader())
        m_headerEditor->CheckFileOnDisk();
    m_sourceEditor->CheckFileOnDisk();
}

void CppSourceView::SetCaret(int column, int line)
{
    SetClampedCaret(m_sourceEditor, column, line);
}

int CppSourceView::GetCaretColumn() const
{
    return StatusEditor()->GetCaretColumn();
}

int CppSourceView::GetCaretLine() const
{
    return StatusEditor()->GetCaretLine();
}

void CppSourceView::SetHeaderHidden(bool hide)
{
    // Without a header file there is nothing to show in its pane.
    if (hide == m_headerHidden || (!hide && !HasHeader()))
        return;
    m_headerHidden = hide;
    // Hiding the only visible pane swaps in the other one, so the view never goes blank.
    // ReplaceWindow does not hide the window it takes out, so that is done by hand, and the other
    // pane's flag is cleared here too.
    if (hide && m_sourceHidden) {
        m_headerEditor->Hide();
        ReplaceWindow(m_headerEditor, m_sourceEditor);
        m_sourceEditor->Show();
        m_sourceHidden = false;
        SizeWindows();
        m_sourceEditor->SetFocus();
    } else if (hide) {
        // Both panes are visible here, so the splitter is split; Unsplit also hides the pane it
        // removes.
        Unsplit(m_headerEditor);
        m_sourceEditor->SetFocus();
    } else {
        m_headerEditor->Show();
        // The source must be the single pane at this point, because both flags are never true
        // together.
        SplitHorizontally(m_headerEditor, m_sourceEditor, kSashPosition);
        m_headerEditor->SetFocus();
    }
}

void CppSourceView::SetSourceHidden(bool hide)
{
    // Without a header the source cannot be hidden, as nothing would be left to show.
    if (hide == m_sourceHidden || (hide && !HasHeader()))
        return;
    m_sourceHidden = hide;
    if (hide && m_headerHidden) {
        m_sourceEditor->Hide();
        ReplaceWindow(m_sourceEditor, m_headerEditor);
        m_headerEditor->Show();
        m_headerHidden = false;
        SizeWindows();
        m_headerEditor->SetFocus();
    } else if (hide) {
        Unsplit(m_sourceEditor);
        m_headerEditor->SetFocus();
    } else {
        m_sourceEditor->Show();
        // The header goes first although it is the pane already showing, which keeps it on top.
        SplitHorizontally(m_headerEditor, m_sourceEditor, kSashPosition);
        m_sourceEditor->SetFocus();
    }
}

// ---- Script view ---------------------------------------------------------------------

ScriptSourceView::ScriptSourceView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long,
                                   ResourceDocument* document, EditorLanguage language, bool projectFile)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL), m_document(document), m_language(language),
      m_projectFile(projectFile)
{
    m_editor = new SourceEditor(this, wxID_ANY, wxSUNKEN_BORDER, m_language);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_editor, 1, wxEXPAND, 0);
    SetAutoLayout(true);
    SetSizer(sizer);
    Layout();
}

SourceLoadOutcome ScriptSourceView::LoadFile(const wxString& path)
{
    m_fileName = path;
    SourceLoadOutcome errors;
    // A script language's entry starts with its skeleton; C++ has its own frame.
    const bool skeleton = m_projectFile && m_language && *m_language != CodeLanguage::Cpp;
    // Perl only fills the variable when there is no skeleton; LoadOrStart then gets a null pointer
    // and never sees it.
    MarkerFile file = skeleton ? ScriptMarkerFile(*m_language) : MarkerFile::Perl;
    LoadOrStart(m_editor, path, skeleton ? &file : nullptr, SkeletonNames{path, wxString(), DocumentBase(m_document)},
                errors);
    return errors;
}

void ScriptSourceView::GiveKeyboardTo(SourceEditor* editor)
{
    if (editor == m_editor)
        m_editor->SetFocus();
}

bool ScriptSourceView::IsModified() const
{
    return m_editor->IsModified();
}

SourceSaveOutcome ScriptSourceView::SaveFiles()
{
    SourceSaveOutcome outcome;
    SaveInto(m_editor, outcome);
    return outcome;
}

void ScriptSourceView::CheckFilesOnDisk()
{
    m_editor->CheckFileOnDisk();
}

void ScriptSourceView::SetCaret(int column, int line)
{
    SetClampedCaret(m_editor, column, line);
}

int ScriptSourceView::GetCaretColumn() const
{
    return m_editor->GetCaretColumn();
}

int ScriptSourceView::GetCaretLine() const
{
    return m_editor->GetCaretLine();
}
