// The source editor control: the styled text control as the editing
// code's buffer (SourceBuffer), its set-up and keys, the line interface of
// the code wizards, the caret and the editing commands, and what it hears
// from the control (colouring, outside changes, the matched bracket). Its
// file on disk is SourceEditorFiles.cpp's, search and replace
// SourceEditorSearch.cpp's.
#include "editor/SourceEditor.h"

#include "editor/SourceClipboard.h"
#include "editor/SourceColouring.h"
#include "editor/SourceLineInterface.h"

#include <algorithm>

wxDEFINE_EVENT(EVT_SOURCE_EDITOR_FOCUSED, wxCommandEvent);
wxDEFINE_EVENT(EVT_SOURCE_EDITOR_HELP, wxCommandEvent);

namespace {

// Scintilla's message for "make this the only selection" (caret, anchor).
constexpr int kSetSelectionMessage = 2572;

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
