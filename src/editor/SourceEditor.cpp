#include "editor/SourceEditor.h"

#include "editor/SearchDialogs.h"
#include "editor/SourceClipboard.h"
#include "editor/SourceColouring.h"
#include "editor/SourceLineInterface.h"
#include "editor/SourceSearch.h"
#include "model/AtomicFile.h"

#include <wx/intl.h>
#include <wx/utils.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <set>

wxDEFINE_EVENT(EVT_SOURCE_EDITOR_FOCUSED, wxCommandEvent);
wxDEFINE_EVENT(EVT_SOURCE_EDITOR_HELP, wxCommandEvent);

namespace {

// Scintilla's message for "make this the only selection" (caret, anchor).
constexpr int kSetSelectionMessage = 2572;

// The changes the editor hears about: text in and out, and the moment
// before, while the caret still stands where it stood.
constexpr int kModificationMask =
    wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT | wxSTC_MOD_BEFOREINSERT | wxSTC_MOD_BEFOREDELETE;

// The caret keys never go further right than this column; typing can.
constexpr int kRightmostCaretColumn = 1000;

// The control's own key commands: caret moves only. Every key that edits
// goes through the editor's key table, and no key of the control takes a
// shortcut that the editor frames bind (Ctrl+C, X, V, Y, L, U, I, S, Q).
struct ControlKey
{
    int key;
    int modifiers;
    int command;
};

const ControlKey kControlKeys[] = {
    {wxSTC_KEY_UP, wxSTC_KEYMOD_NORM, wxSTC_CMD_LINEUP},
    {wxSTC_KEY_UP, wxSTC_KEYMOD_SHIFT, wxSTC_CMD_LINEUPEXTEND},
    {wxSTC_KEY_UP, wxSTC_KEYMOD_CTRL, wxSTC_CMD_LINEUP},
    {wxSTC_KEY_UP, wxSTC_KEYMOD_CTRL | wxSTC_KEYMOD_SHIFT, wxSTC_CMD_LINEUPEXTEND},
    {wxSTC_KEY_DOWN, wxSTC_KEYMOD_NORM, wxSTC_CMD_LINEDOWN},
    {wxSTC_KEY_DOWN, wxSTC_KEYMOD_SHIFT, wxSTC_CMD_LINEDOWNEXTEND},
    {wxSTC_KEY_DOWN, wxSTC_KEYMOD_CTRL, wxSTC_CMD_LINEDOWN},
    {wxSTC_KEY_DOWN, wxSTC_KEYMOD_CTRL | wxSTC_KEYMOD_SHIFT, wxSTC_CMD_LINEDOWNEXTEND},
    {wxSTC_KEY_LEFT, wxSTC_KEYMOD_NORM, wxSTC_CMD_CHARLEFT},
    {wxSTC_KEY_LEFT, wxSTC_KEYMOD_SHIFT, wxSTC_CMD_CHARLEFTEXTEND},
    {wxSTC_KEY_RIGHT, wxSTC_KEYMOD_NORM, wxSTC_CMD_CHARRIGHT},
    {wxSTC_KEY_RIGHT, wxSTC_KEYMOD_SHIFT, wxSTC_CMD_CHARRIGHTEXTEND},
    {wxSTC_KEY_PRIOR, wxSTC_KEYMOD_NORM, wxSTC_CMD_PAGEUP},
    {wxSTC_KEY_PRIOR, wxSTC_KEYMOD_SHIFT, wxSTC_CMD_PAGEUPEXTEND},
    {wxSTC_KEY_PRIOR, wxSTC_KEYMOD_CTRL, wxSTC_CMD_PAGEUP},
    {wxSTC_KEY_PRIOR, wxSTC_KEYMOD_CTRL | wxSTC_KEYMOD_SHIFT, wxSTC_CMD_PAGEUPEXTEND},
    {wxSTC_KEY_NEXT, wxSTC_KEYMOD_NORM, wxSTC_CMD_PAGEDOWN},
    {wxSTC_KEY_NEXT, wxSTC_KEYMOD_SHIFT, wxSTC_CMD_PAGEDOWNEXTEND},
    {wxSTC_KEY_NEXT, wxSTC_KEYMOD_CTRL, wxSTC_CMD_PAGEDOWN},
    {wxSTC_KEY_NEXT, wxSTC_KEYMOD_CTRL | wxSTC_KEYMOD_SHIFT, wxSTC_CMD_PAGEDOWNEXTEND},
    {wxSTC_KEY_HOME, wxSTC_KEYMOD_NORM, wxSTC_CMD_HOME},
    {wxSTC_KEY_HOME, wxSTC_KEYMOD_SHIFT, wxSTC_CMD_HOMEEXTEND},
    {wxSTC_KEY_HOME, wxSTC_KEYMOD_CTRL, wxSTC_CMD_DOCUMENTSTART},
    {wxSTC_KEY_HOME, wxSTC_KEYMOD_CTRL | wxSTC_KEYMOD_SHIFT, wxSTC_CMD_DOCUMENTSTARTEXTEND},
    {wxSTC_KEY_END, wxSTC_KEYMOD_NORM, wxSTC_CMD_LINEEND},
    {wxSTC_KEY_END, wxSTC_KEYMOD_SHIFT, wxSTC_CMD_LINEENDEXTEND},
    {'A', wxSTC_KEYMOD_CTRL, wxSTC_CMD_SELECTALL},
};

// Disk checks held while a command or a question runs (DiskCheckHold).
int heldDiskChecks = 0;

// The editors whose check came while checks were held.
std::set<SourceEditor*>& WaitingDiskChecks()
{
    static std::set<SourceEditor*> editors;
    return editors;
}

}  // namespace

// ---- The control as a SourceBuffer ----------------------------------------------

class SourceEditor::ControlBuffer : public SourceBuffer
{
public:
    explicit ControlBuffer(SourceEditor& control) : m_control(control) {}

    long Length() const override { return m_control.GetLength(); }
    int LineCount() const override { return m_control.GetLineCount(); }
    long LineStart(int line) const override { return m_control.PositionFromLine(line); }
    long LineEnd(int line) const override { return m_control.GetLineEndPosition(line); }
    int LineOfPosition(long pos) const override { return m_control.LineFromPosition(static_cast<int>(pos)); }
    std::string_view Text(long pos, long length) const override
    {
        if (length <= 0)
            return std::string_view();
        return std::string_view(m_control.GetRangePointer(static_cast<int>(pos), static_cast<int>(length)),
                                static_cast<size_t>(length));
    }
    void Insert(long pos, std::string_view text) override
    {
        m_control.SetTargetRange(static_cast<int>(pos), static_cast<int>(pos));
        m_control.ReplaceTargetRaw(text.data(), static_cast<int>(text.size()));
    }
    void Delete(long pos, long length) override
    {
        m_control.DeleteRange(static_cast<int>(pos), static_cast<int>(length));
    }
    CaretState Caret() const override
    {
        CaretState state;
        if (m_control.SelectionIsRectangle()) {
            state.anchor = {m_control.GetRectangularSelectionAnchor(),
                            m_control.GetRectangularSelectionAnchorVirtualSpace()};
            state.caret = {m_control.GetRectangularSelectionCaret(),
                           m_control.GetRectangularSelectionCaretVirtualSpace()};
            return state;
        }
        const int main = m_control.GetMainSelection();
        state.anchor = {m_control.GetSelectionNAnchor(main), m_control.GetSelectionNAnchorVirtualSpace(main)};
        state.caret = {m_control.GetSelectionNCaret(main), m_control.GetSelectionNCaretVirtualSpace(main)};
        return state;
    }
    void SetCaret(const CaretState& state) override
    {
        m_control.ColourCaretLine(state.caret.pos);
        m_control.SendMsg(kSetSelectionMessage, static_cast<wxUIntPtr>(state.caret.pos),
                          static_cast<wxIntPtr>(state.anchor.pos));
        m_control.SetSelectionNCaretVirtualSpace(0, state.caret.virtualSpace);
        m_control.SetSelectionNAnchorVirtualSpace(0, state.anchor.virtualSpace);
        m_control.ChooseCaretX();
    }

private:
    SourceEditor& m_control;
};

// ---- Construction ---------------------------------------------------------------

SourceEditor::SourceEditor(wxWindow* parent, wxWindowID id, long style, EditorLanguage language)
    : wxStyledTextCtrl(parent, id, wxDefaultPosition, wxDefaultSize, style | wxWANTS_CHARS),
      m_buffer(std::make_unique<ControlBuffer>(*this)),
      m_editing(std::make_unique<SourceEditing>(*m_buffer, m_history)),
      m_language(language)
{
    m_editing->SetLanguage(language);
    SetUpAppearance();
    SetUpKeys();
    SetUndoCollection(false);
    EmptyUndoBuffer();
    SetModEventMask(kModificationMask);

    Bind(wxEVT_KEY_DOWN, &SourceEditor::OnKeyDown, this);
    Bind(wxEVT_CHAR, &SourceEditor::OnChar, this);
    Bind(wxEVT_STC_STYLENEEDED, &SourceEditor::OnStyleNeeded, this);
    Bind(wxEVT_STC_MODIFIED, &SourceEditor::OnModified, this);
    Bind(wxEVT_STC_UPDATEUI, &SourceEditor::OnUpdateUi, this);
    Bind(wxEVT_SET_FOCUS, &SourceEditor::OnSetFocus, this);
}

SourceEditor::~SourceEditor()
{
    WaitingDiskChecks().erase(this);
}

void SourceEditor::SetUpAppearance()
{
    SetCodePage(wxSTC_CP_UTF8);
    SetLexer(wxSTC_LEX_CONTAINER);
    StyleSetFont(wxSTC_STYLE_DEFAULT, wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE)));
    StyleSetForeground(wxSTC_STYLE_DEFAULT, *wxBLACK);
    StyleSetBackground(wxSTC_STYLE_DEFAULT, *wxWHITE);
    StyleClearAll();
    for (const SourceStyleColour& row : SourceStyleColours) {
        StyleSetForeground(row.style, wxColour(row.red, row.green, row.blue));
        for (int copy = 1; copy < SourceStyleCopies; ++copy)
            StyleSetForeground(row.style + copy * SourceStyleTwin, wxColour(row.red, row.green, row.blue));
    }
    // Only the partner of the bracket at the caret is shown, in red.
    StyleSetForeground(wxSTC_STYLE_BRACELIGHT, *wxRED);

    SetCaretForeground(*wxRED);
    SetCaretWidth(2);
    SetCaretPeriod(0);
    SetSelBackground(true, *wxBLUE);
    SetSelForeground(true, *wxWHITE);
    // No line numbers and no symbol margin: the text starts at the left edge.
    for (int margin = 0; margin < 5; ++margin)
        SetMarginWidth(margin, 0);

    SetTabWidth(SourceTabWidth);
    SetUseTabs(false);
    SetIndent(SourceTabWidth);
    SetVirtualSpaceOptions(wxSTC_VS_USERACCESSIBLE);
    SetMultipleSelection(false);
    SetWordChars("_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The layout of every line on the screen is kept, not only the caret
    // line's: otherwise each repaint lays the caret line out again, which
    // on a line of a few hundred thousand characters costs more than a key
    // may. The bigger cache of measured pieces spares most of the measuring
    // when such a line is edited.
    SetLayoutCache(wxSTC_CACHE_PAGE);
    SetPositionCacheSize(16384);
    SetScrollWidth(300 * TextWidth(wxSTC_STYLE_DEFAULT, "M"));
    SetScrollWidthTracking(true);
    SetPasteConvertEndings(true);
    SetEOLMode(wxSTC_EOL_LF);
    // The control's menu offers Redo; the editor has none.
    UsePopUp(wxSTC_POPUP_NEVER);
}

void SourceEditor::SetUpKeys()
{
    CmdKeyClearAll();
    for (const ControlKey& row : kControlKeys)
        CmdKeyAssign(row.key, row.modifiers, row.command);
}

// ---- Files ------------------------------------------------------------------------

void SourceEditor::ReplaceAllText(const std::string& text)
{
    m_loading = true;
    ++m_reloadCount;
    SetReadOnly(false);
    // No notification per change: the text is not an edit, and a big file
    // should not be converted for an event nobody needs.
    SetModEventMask(0);
    ClearAll();
    // Room to type in: without it the control's buffer is full after the
    // load, and one of the first keys copies the whole text to a bigger
    // one. Not much more, though: the first edit far from the end moves the
    // text into that room, and fresh memory is slow to touch.
    Allocate(static_cast<int>(text.size() + (256 << 10)));
    AddTextRaw(text.data(), static_cast<int>(text.size()));
    SetModEventMask(kModificationMask);
    m_loading = false;
    m_history.Clear();
    m_matchedBracket = -1;
    BraceHighlight(wxSTC_INVALID_POSITION, wxSTC_INVALID_POSITION);
    m_buffer->SetCaret(CaretState());
    SetOvertype(false);
    SetEOLMode(m_shape.lineEnd == "\r\n" ? wxSTC_EOL_CRLF : m_shape.lineEnd == "\r" ? wxSTC_EOL_CR : wxSTC_EOL_LF);
    m_editing->SetLineEnd(m_shape.lineEnd);
    m_editing->ForgetIndentStyle();
}

void SourceEditor::NewFile(const wxString& path)
{
    m_fileName = path;
    m_lastError.clear();
    m_loadNote.clear();
    m_refused = false;
    m_shape = SourceFileShape();
    m_shape.undeclaredIsUtf8 = m_language == CodeLanguage::Python;
    // Whatever appears at the path before the first save is somebody
    // else's file: saving over it asks first.
    m_stamp = FileStamp();
    m_reloadDeclined = false;
    ReplaceAllText(std::string());
    if (!m_modified)
        m_history.MarkSaved();
    ScrollToLine(0);
    SetXOffset(0);
}

bool SourceEditor::LoadFile(const wxString& path)
{
    m_fileName = path;
    m_lastError.clear();
    m_refused = false;
    m_reloadDeclined = false;
    m_modified = false;
    std::string bytes;
    wxString why;
    const SourceReadResult result = ReadSourceFile(path, bytes, m_stamp, &why);
    DecodedSource decoded;
    if (result == SourceReadResult::Read)
        decoded = DecodeSourceBytes(std::move(bytes));
    m_shape = decoded.shape;
    m_shape.undeclaredIsUtf8 = m_language == CodeLanguage::Python;
    m_loadNote = decoded.note;
    ReplaceAllText(decoded.text);
    m_history.MarkSaved();
    ScrollToLine(0);
    SetXOffset(0);
    if (result == SourceReadResult::Failed || !decoded.refusal.empty()) {
        m_refused = true;
        SetReadOnly(true);
        m_lastError = decoded.refusal.empty()
                          ? wxString::Format(_("The file %s cannot be read: %s"), path, why)
                          : wxString::Format(_("The file %s is not opened for editing: %s"), path, decoded.refusal);
        return false;
    }
    return true;
}

bool SourceEditor::ReloadFile()
{
    m_lastError.clear();
    if (m_refused)
        return LoadFile(m_fileName);
    std::string bytes;
    FileStamp stamp;
    wxString why;
    switch (ReadSourceFile(m_fileName, bytes, stamp, &why)) {
    case SourceReadResult::Missing:
        m_lastError = wxString::Format(_("The file %s no longer exists; the text was kept."), m_fileName);
        return false;
    case SourceReadResult::Failed:
        m_lastError = wxString::Format(_("The file %s cannot be read: %s"), m_fileName, why);
        return false;
    case SourceReadResult::Read:
        break;
    }
    const int column = GetCaretColumn();
    const int line = GetCaretLine();
    const int firstLine = GetFirstVisibleLine();
    const int xOffset = GetXOffset();
    DecodedSource decoded = DecodeSourceBytes(std::move(bytes));
    if (!decoded.refusal.empty()) {
        m_lastError = wxString::Format(_("The file %s is not reloaded: %s"), m_fileName, decoded.refusal);
        return false;
    }
    m_shape = decoded.shape;
    m_shape.undeclaredIsUtf8 = m_language == CodeLanguage::Python;
    m_loadNote = decoded.note;
    m_stamp = stamp;
    ReplaceAllText(decoded.text);
    m_history.MarkSaved();
    m_modified = false;
    m_reloadDeclined = false;
    m_editing->MoveCaret(SpotAtColumn(*m_buffer, line, column), false);
    SetFirstVisibleLine(std::min(firstLine, std::max(0, GetLineCount() - 1)));
    SetXOffset(xOffset);
    return true;
}

bool SourceEditor::SaveFile()
{
    m_lastError.clear();
    if (m_refused) {
        m_lastError = wxString::Format(_("The file %s could not be read, so it is not written."), m_fileName);
        return false;
    }
    if (!m_modified)
        return true;
    std::string bytes;
    wxString why;
    const std::string_view text(GetCharacterPointer(), static_cast<size_t>(GetLength()));
    if (!EncodeSourceText(text, m_shape, bytes, &why)) {
        m_lastError = why;
        return false;
    }
    const DiskCheckHold hold;
    const FileStamp onDisk = ReadFileStamp(m_fileName);
    if (onDisk != m_stamp) {
        const int answer = wxMessageBox(
            wxString::Format(_("File %s\nhas been changed on disk since it was loaded or saved.\n\n"
                               "Overwrite it with the text of the editor?"),
                             m_fileName),
            _("Source editor"), wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION, this);
        if (answer != wxYES) {
            // That answer was about this version on disk: a check that
            // waited for the question does not ask about it again.
            m_reloadDeclined = true;
            m_declinedStamp = onDisk;
            return false;
        }
    }
    if (!WriteFileSafely(m_fileName, bytes, &why)) {
        m_lastError = wxString::Format(_("The file %s was not saved: %s"), m_fileName, why);
        return false;
    }
    m_stamp = ReadFileStamp(m_fileName);
    m_modified = false;
    m_history.MarkSaved();
    m_reloadDeclined = false;
    return true;
}

SourceEditor::DiskCheckHold::DiskCheckHold()
{
    ++heldDiskChecks;
}

SourceEditor::DiskCheckHold::~DiskCheckHold()
{
    if (--heldDiskChecks > 0)
        return;
    // Later, not here: the command that held them is still on the stack.
    std::set<SourceEditor*> waiting;
    waiting.swap(WaitingDiskChecks());
    for (SourceEditor* editor : waiting)
        editor->CallAfter([editor] { editor->CheckFileOnDisk(); });
}

bool SourceEditor::DiskChecksHeld()
{
    return heldDiskChecks > 0;
}

void SourceEditor::CheckFileOnDisk()
{
    if (m_checkingDisk || m_refused || !m_stamp.exists)
        return;
    if (DiskChecksHeld()) {
        WaitingDiskChecks().insert(this);
        return;
    }
    const FileStamp now = ReadFileStamp(m_fileName);
    if (!now.exists || now == m_stamp)
        return;
    if (m_reloadDeclined && now == m_declinedStamp)
        return;
    m_checkingDisk = true;
    const DiskCheckHold hold;
    const int answer =
        m_modified
            ? wxMessageBox(wxString::Format(_("File %s\nhas been modified on disk and in the editor!\n\n"
                                              "Reload and discard changes?"),
                                            m_fileName),
                           _("Source editor"), wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION, this)
            : wxMessageBox(wxString::Format(_("File %s\nhas been modified on disk. Reload?"), m_fileName),
                           _("Source editor"), wxYES_NO | wxICON_QUESTION, this);
    if (answer == wxYES) {
        m_reloadDeclined = false;
        ReloadFile();
    } else {
        m_reloadDeclined = true;
        m_declinedStamp = now;
    }
    m_checkingDisk = false;
}

void SourceEditor::FoldToUpper(wxString& text)
{
    for (wxString::iterator it = text.begin(); it != text.end(); ++it) {
        const wxUniChar c = *it;
        if (c >= 'a' && c <= 'z')
            *it = wxUniChar(static_cast<int>(c.GetValue()) - 32);
    }
}

// ---- Line interface ------------------------------------------------------------

int SourceEditor::FindLine(const wxString& text, int start) const
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return ::FindLine(*m_buffer, std::string_view(utf8.data(), utf8.length()), start);
}

int SourceEditor::CollectMarkerNames(const wxString& marker, wxArrayString& names) const
{
    const wxScopedCharBuffer utf8 = marker.utf8_str();
    std::vector<std::string> found;
    ::CollectMarkerNames(*m_buffer, std::string_view(utf8.data(), utf8.length()), found);
    names.clear();
    for (const std::string& name : found)
        names.push_back(wxString::FromUTF8(name.data(), name.size()));
    return static_cast<int>(names.size());
}

void SourceEditor::BeginUndoGroup()
{
    m_history.BeginGroup(m_buffer->Caret());
}

void SourceEditor::EndUndoGroup()
{
    m_history.EndGroup();
}

SourceEditorUndoGroups::~SourceEditorUndoGroups()
{
    for (auto it = m_editors.rbegin(); it != m_editors.rend(); ++it)
        (*it)->EndUndoGroup();
}

void SourceEditorUndoGroups::Add(SourceEditor& editor)
{
    if (std::find(m_editors.begin(), m_editors.end(), &editor) != m_editors.end())
        return;
    editor.BeginUndoGroup();
    m_editors.push_back(&editor);
}

void SourceEditor::InsertLine(const wxString& text, int index)
{
    if (!Editable())
        return;
    const wxScopedCharBuffer utf8 = text.utf8_str();
    m_editing->InsertLine(std::string_view(utf8.data(), utf8.length()), index);
}

void SourceEditor::ReplaceLines(int index, int count, const std::vector<wxString>& lines)
{
    if (!Editable() || (lines.empty() && count <= 0))
        return;
    wxString text;
    for (size_t i = 0; i < lines.size(); ++i)
        text << (i == 0 ? "" : "\n") << lines[i];
    const wxScopedCharBuffer utf8 = text.utf8_str();
    m_editing->ReplaceLines(index, count, std::string_view(utf8.data(), utf8.length()));
}

// ---- Caret and selection --------------------------------------------------------

void SourceEditor::SetCaret(int column, int line, bool extend, bool centre)
{
    line = std::clamp(line, 0, GetLineCount() - 1);
    const int lineWidth = ColumnOfSpot(*m_buffer, {m_buffer->LineEnd(line), 0});
    column = std::clamp(column, 0, std::max(lineWidth, kRightmostCaretColumn));
    m_editing->MoveCaret(SpotAtColumn(*m_buffer, line, column), extend);
    if (centre)
        SetFirstVisibleLine(std::max(0, line - LinesOnScreen() / 2));
    EnsureCaretVisible();
}

bool SourceEditor::HasSelection() const
{
    return m_buffer->Caret().HasSelection();
}

int SourceEditor::GetCaretColumn() const
{
    return ColumnOfSpot(*m_buffer, m_buffer->Caret().caret);
}

int SourceEditor::GetCaretLine() const
{
    return m_buffer->LineOfPosition(m_buffer->Caret().caret.pos);
}

void SourceEditor::AdjustScrollbars()
{
    // The control sizes its scrollbars whenever the text changes.
    Refresh(false);
}

wxString SourceEditor::GetWordAtCaret() const
{
    const std::string word = m_editing->WordAtCaret(m_language);
    return wxString::FromUTF8(word.data(), word.size());
}

// ---- Commands --------------------------------------------------------------------

bool SourceEditor::Editable()
{
    return !m_refused;
}

void SourceEditor::AfterCommand()
{
    EnsureCaretVisible();
}

bool SourceEditor::CanUndo() const
{
    return m_history.CanUndo();
}

void SourceEditor::DiscardEdits()
{
    m_modified = false;
    m_history.MarkSaved();
}

void SourceEditor::Undo()
{
    if (Editable() && m_history.Undo(*m_buffer)) {
        // Back at the saved text nothing is left to save; anywhere else the
        // text differs from the file.
        m_modified = !m_history.AtSavePoint();
        AfterCommand();
    }
}

void SourceEditor::Indent()
{
    if (Editable())
        m_editing->Indent();
}

void SourceEditor::Unindent()
{
    if (Editable())
        m_editing->Unindent();
}

void SourceEditor::DeleteLine()
{
    if (Editable() && m_editing->DeleteLine())
        AfterCommand();
}

void SourceEditor::DeleteSelection()
{
    if (Editable() && m_editing->DeleteSelection())
        AfterCommand();
}

void SourceEditor::Copy()
{
    const std::string text = m_editing->SelectedText();
    if (text.empty())
        return;
    WriteSourceClipboard(wxString::FromUTF8(text.data(), text.size()));
}

void SourceEditor::Cut()
{
    if (!Editable())
        return;
    Copy();
    DeleteSelection();
}

void SourceEditor::Paste()
{
    if (!Editable())
        return;
    m_editing->DeleteSelection();
    wxString text;
    ReadSourceClipboard(text);
    const wxScopedCharBuffer utf8 = text.utf8_str();
    m_editing->Paste(std::string_view(utf8.data(), utf8.length()));
    AfterCommand();
}

void SourceEditor::TypeChar(const wxString& text)
{
    if (!Editable() || text.empty())
        return;
    m_editing->DeleteSelection();
    const wxScopedCharBuffer utf8 = text.utf8_str();
    m_editing->TypeChar(std::string_view(utf8.data(), utf8.length()), GetOvertype());
    AfterCommand();
}

void SourceEditor::Backspace()
{
    if (Editable() && !m_editing->DeleteSelection())
        m_editing->Backspace();
    AfterCommand();
}

void SourceEditor::DeleteChar()
{
    if (Editable() && !m_editing->DeleteSelection())
        m_editing->DeleteChar();
    AfterCommand();
}

void SourceEditor::NewLine()
{
    if (!Editable())
        return;
    m_editing->DeleteSelection();
    m_editing->NewLine();
    AfterCommand();
}

void SourceEditor::Tab()
{
    if (!Editable())
        return;
    m_editing->DeleteSelection();
    m_editing->Tab();
    AfterCommand();
}

void SourceEditor::WordLeft(bool extend)
{
    m_editing->MoveCaret(m_editing->WordLeftSpot(), extend);
    AfterCommand();
}

void SourceEditor::WordRight(bool extend)
{
    m_editing->MoveCaret(m_editing->WordRightSpot(), extend);
    AfterCommand();
}

// ---- Keys ------------------------------------------------------------------------

namespace {

// The editor's own keys, before the control's caret keys. A row matches the
// key code with Ctrl as given (Alt never); Shift is passed to the action.
struct EditorKey
{
    int key;
    bool ctrl;
    void (*action)(SourceEditor& editor, bool shift);
};

const EditorKey kEditorKeys[] = {
    {WXK_BACK, false, [](SourceEditor& e, bool) { e.Backspace(); }},
    {WXK_BACK, true, [](SourceEditor& e, bool) { e.Backspace(); }},
    {WXK_DELETE, false, [](SourceEditor& e, bool) { e.DeleteChar(); }},
    {WXK_DELETE, true, [](SourceEditor& e, bool) { e.DeleteChar(); }},
    {WXK_NUMPAD_DELETE, false, [](SourceEditor& e, bool) { e.DeleteChar(); }},
    {WXK_TAB, false, [](SourceEditor& e, bool) { e.Tab(); }},
    {WXK_RETURN, false, [](SourceEditor& e, bool) { e.NewLine(); }},
    {WXK_NUMPAD_ENTER, false, [](SourceEditor& e, bool) { e.NewLine(); }},
    {WXK_INSERT, false, [](SourceEditor& e, bool shift) { shift ? e.Paste() : e.SetOvertype(!e.GetOvertype()); }},
    {WXK_NUMPAD_INSERT, false,
     [](SourceEditor& e, bool shift) { shift ? e.Paste() : e.SetOvertype(!e.GetOvertype()); }},
    {WXK_INSERT, true, [](SourceEditor& e, bool shift) { shift ? e.Paste() : e.Copy(); }},
    {WXK_NUMPAD_INSERT, true, [](SourceEditor& e, bool shift) { shift ? e.Paste() : e.Copy(); }},
    {WXK_LEFT, true, [](SourceEditor& e, bool shift) { e.WordLeft(shift); }},
    {WXK_NUMPAD_LEFT, true, [](SourceEditor& e, bool shift) { e.WordLeft(shift); }},
    {WXK_RIGHT, true, [](SourceEditor& e, bool shift) { e.WordRight(shift); }},
    {WXK_NUMPAD_RIGHT, true, [](SourceEditor& e, bool shift) { e.WordRight(shift); }},
    // Ctrl+End goes to the start of the last line.
    {WXK_END, true, [](SourceEditor& e, bool shift) { e.SetCaret(0, e.GetLineCount() - 1, shift, false); }},
    {WXK_NUMPAD_END, true, [](SourceEditor& e, bool shift) { e.SetCaret(0, e.GetLineCount() - 1, shift, false); }},
    {'Z', true, [](SourceEditor& e, bool) { e.Undo(); }},
};

}  // namespace

void SourceEditor::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const bool ctrl = event.RawControlDown();
    if ((key == WXK_F1 || key == WXK_NUMPAD_F1) && ctrl && !event.AltDown() && !event.ShiftDown()) {
        wxCommandEvent help(EVT_SOURCE_EDITOR_HELP, GetId());
        help.SetEventObject(this);
        ProcessWindowEvent(help);
        return;
    }
    if (!event.AltDown() && !event.MetaDown()) {
        for (const EditorKey& row : kEditorKeys) {
            if (row.key == key && row.ctrl == ctrl) {
                row.action(*this, event.ShiftDown());
                return;
            }
        }
        // The caret keys stop at a column far to the right.
        if (!ctrl && (key == WXK_RIGHT || key == WXK_NUMPAD_RIGHT) && GetCaretColumn() >= kRightmostCaretColumn)
            return;
    }
    event.Skip();  // the control's caret keys, or on to the frame's shortcuts
}

void SourceEditor::OnChar(wxKeyEvent& event)
{
    const wxChar c = event.GetUnicodeKey();
    const bool ctrl = event.RawControlDown();
    const bool alt = event.AltDown();
    if (c == WXK_NONE || (ctrl != alt)) {
        // Shortcuts and keys without a character go on; Ctrl with Alt is
        // AltGr on many keyboards and types.
        event.Skip();
        return;
    }
    // Control characters are never typed into the text.
    if (c < 32 || c == 127)
        return;
    TypeChar(wxString(c));
}

// ---- Notifications from the control -------------------------------------------

void SourceEditor::OnStyleNeeded(wxStyledTextEvent& event)
{
    // Up to the line the control is about to show.
    ColourLinesTo(LineFromPosition(event.GetPosition()));
}

void SourceEditor::ColourCaretLine(long caretPos)
{
    const int caretLine = LineFromPosition(static_cast<int>(caretPos));
    const int firstLine = LineFromPosition(GetEndStyled());
    // After an edit the lines from the edited one on wait for colour; only
    // a few lines are coloured here, not all that a jump passes over.
    if (firstLine > caretLine || caretLine - firstLine >= 4)
        return;
    // On a long line, the rest of the screen too: colours set while the
    // control paints make it check every line it has laid out, and lay
    // such a line out once more.
    constexpr int kLongLine = 4096;
    const int lastShown = std::min(GetFirstVisibleLine() + LinesOnScreen(), GetLineCount() - 1);
    const bool screenToo =
        GetLineLength(caretLine) > kLongLine && lastShown >= caretLine && lastShown - caretLine < 200;
    ColourLinesTo(screenToo ? lastShown : caretLine);
}

void SourceEditor::ColourLinesTo(int lastLine)
{
    // Lines are coloured on their own, from the first line that is not
    // coloured yet.
    const long endStyled = GetEndStyled();
    const int firstLine = LineFromPosition(static_cast<int>(endStyled));
    const long firstLineStart = PositionFromLine(firstLine);
    const std::string_view firstText = LineText(*m_buffer, firstLine);
    // An edit leaves its line coloured up to where it changed: the colours
    // before a plain byte between tokens there stay as they are, and on a
    // very long line that spares most of the work.
    long start = firstLineStart;
    constexpr long kLookBack = 200;
    const long before = std::min(endStyled, firstLineStart + static_cast<long>(firstText.size()));
    for (long pos = before - 1; pos >= firstLineStart && pos >= before - kLookBack; --pos) {
        if (ColouringRestartsAt(firstText[static_cast<size_t>(pos - firstLineStart)], m_language) &&
            ClassOfSourceStyle(GetStyleAt(static_cast<int>(pos))) == SourceStylePlain) {
            start = pos;
            break;
        }
    }
    const long end = lastLine + 1 < GetLineCount() ? PositionFromLine(lastLine + 1) : GetLength();
    if (end <= start)
        return;
    std::string styles(static_cast<size_t>(end - start), SourceStylePlain);
    m_colouredLines += static_cast<size_t>(lastLine - firstLine + 1);
    const size_t from = static_cast<size_t>(start - firstLineStart);
    ColourSourceLine(firstText, m_language, &styles[0], from);
    CutSourceStyleRuns(firstText, &styles[0], from);
    for (int line = firstLine + 1; line <= lastLine; ++line) {
        const long lineStart = m_buffer->LineStart(line);
        const std::string_view text = LineText(*m_buffer, line);
        ColourSourceLine(text, m_language, &styles[lineStart - start]);
        CutSourceStyleRuns(text, &styles[lineStart - start]);
    }
    StartStyling(static_cast<int>(start));
    SetStyleBytes(static_cast<int>(styles.size()), &styles[0]);
}

void SourceEditor::OnModified(wxStyledTextEvent& event)
{
    if (m_loading)
        return;
    const int type = event.GetModificationType();
    if (type & (wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT)) {
        m_modified = true;
        m_editing->TextChangedAt(event.GetPosition());
    }
    if (!m_history.TakesOutsideChanges())
        return;
    // A change the control made by itself (a drop, a middle-click paste):
    // recorded as it happens, one step until the events of the moment end.
    if (type & (wxSTC_MOD_BEFOREINSERT | wxSTC_MOD_BEFOREDELETE)) {
        if (!m_outsideStepPending)
            m_caretBeforeOutside = m_buffer->Caret();
    }
    const long pos = event.GetPosition();
    const long length = event.GetLength();
    if (type & wxSTC_MOD_BEFOREDELETE)
        m_history.RecordOutside({false, pos, std::string(m_buffer->Text(pos, length))}, m_caretBeforeOutside);
    else if (type & wxSTC_MOD_INSERTTEXT)
        m_history.RecordOutside({true, pos, std::string(m_buffer->Text(pos, length))}, m_caretBeforeOutside);
    else
        return;
    if (!m_outsideStepPending) {
        m_outsideStepPending = true;
        CallAfter([this] {
            m_outsideStepPending = false;
            m_history.EndOutsideStep();
        });
    }
}

void SourceEditor::OnUpdateUi(wxStyledTextEvent& event)
{
    const TextSpot caret = m_buffer->Caret().caret;
    const int line = m_buffer->LineOfPosition(caret.pos);
    // The code around the caret is read only when a bracket stands there.
    const LineCodeWindow code = BracketNextToCaret(*m_buffer, caret)
                                    ? m_editing->CodeOfLines(line - BracketSearchLines, line + BracketSearchLines)
                                    : LineCodeWindow();
    const long match = FindMatchingBracket(*m_buffer, caret, code.lines.empty() ? nullptr : &code);
    if (match != m_matchedBracket) {
        m_matchedBracket = match;
        BraceHighlight(match >= 0 ? static_cast<int>(match) : wxSTC_INVALID_POSITION, wxSTC_INVALID_POSITION);
    }
}

void SourceEditor::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    if (m_notifyParentOnFocus) {
        wxCommandEvent focused(EVT_SOURCE_EDITOR_FOCUSED, GetId());
        focused.SetEventObject(this);
        ProcessWindowEvent(focused);
    }
}

// ---- Search and replace --------------------------------------------------------------

namespace {

std::string SearchUtf8(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

}  // namespace

void SourceEditor::FindAndShow(bool backward, const wxString& caption)
{
    const DiskCheckHold hold;
    SearchState& state = SharedSearchState();
    SearchOptions options = state.Options();
    options.backward = backward;
    const TextMatch match = FindNext(*m_buffer, m_buffer->Caret().caret, SearchUtf8(state.searchText), options);
    if (match.Found()) {
        const int line = m_buffer->LineOfPosition(match.pos);
        SetCaret(ColumnOfSpot(*m_buffer, {match.pos, 0}), line, false, true);
    } else {
        wxMessageBox(_("No match found."), caption, wxOK | wxICON_INFORMATION, this);
    }
    SetFocus();
}

void SourceEditor::Search()
{
    const DiskCheckHold hold;
    SearchState& state = SharedSearchState();
    {
        SearchDialog dialog(this, wxID_ANY, _("Search dialog"), state);
        if (dialog.ShowModal() != wxID_OK)
            return;
    }
    EnterIntoHistory(state.searchHistory, state.searchText);
    FindAndShow(false, _("Search"));
}

void SourceEditor::SearchAgain()
{
    if (SharedSearchState().searchText.empty())
        return;
    FindAndShow(false, _("Search"));
}

void SourceEditor::SearchBackward()
{
    if (SharedSearchState().searchText.empty())
        return;
    FindAndShow(true, _("Search"));
}

void SourceEditor::AskAndReplace()
{
    const DiskCheckHold hold;
    SearchState& state = SharedSearchState();
    {
        ReplaceDialog dialog(this, wxID_ANY, _("Replace dialog"), state);
        if (dialog.ShowModal() != wxID_OK)
            return;
    }
    EnterIntoHistory(state.searchHistory, state.searchText);
    EnterIntoHistory(state.replaceHistory, state.replaceText);
    RunReplace();
}

void SourceEditor::RunReplace()
{
    const DiskCheckHold hold;
    const SearchState& state = SharedSearchState();
    if (!Editable())
        return;

    std::function<ReplaceAnswer(const TextMatch&)> confirm;
    if (state.confirm)
        confirm = [this, reloads = m_reloadCount](const TextMatch&) {
            EnsureCaretVisible();
            // The occurrence asked about is shown before the question.
            Refresh();
            Update();
            wxMessageDialog question(this, _("Replace this occurence?"), _("Replace"),
                                     wxYES_NO | wxCANCEL | wxICON_QUESTION | wxCENTRE);
            const int answer = question.ShowModal();
            // The text the occurrence was found in is gone.
            if (m_reloadCount != reloads)
                return ReplaceAnswer::Cancel;
            switch (answer) {
            case wxID_YES: return ReplaceAnswer::Yes;
            case wxID_NO: return ReplaceAnswer::No;
            default: return ReplaceAnswer::Cancel;
            }
        };
    ReplaceOutcome outcome;
    {
        // Without questions a replace of all can take a moment on a big
        // text. It records its own undo steps, and a notice of each change
        // (with the text of a whole replaced region) would cost more than
        // the change: the control tells nothing meanwhile.
        std::unique_ptr<wxBusyCursor> busy;
        if (!confirm) {
            busy = std::make_unique<wxBusyCursor>();
            SetModEventMask(0);
        }
        outcome = ReplaceOccurrences(*m_buffer, *m_editing, SearchUtf8(state.searchText),
                                     SearchUtf8(state.replaceText), state.Options(), state.replaceAll, confirm);
        SetModEventMask(kModificationMask);
        if (outcome.replaced > 0)
            m_modified = true;
    }
    AfterCommand();
    if (outcome.cancelled)
        return;
    if (outcome.found == 0)
        wxMessageBox(_("No match found."), _("Replace"), wxOK | wxICON_INFORMATION, this);
    SetFocus();
}
