// The program's source editor: one file of C++, Perl, Python, C# or plain
// text in a styled text control, with keyword colouring, bracket matching,
// an undo list without redo, the system clipboard, and loading and saving
// that keep the file's shape and notice changes made on disk.
//
// Views, frames and code wizards change the text only through the
// operations declared here; every change is one undo step (a code wizard's
// run one in each editor, SourceEditorUndoGroups) and marks the text
// modified until undo brings it back to the text as loaded or saved. Columns are display columns (tabs reach the next stop of
// four), lines and columns count from 0, and a column may lie past the end
// of its line.
#pragma once

#include "editor/EditHistory.h"
#include "editor/SourceBuffer.h"
#include "editor/SourceEditing.h"
#include "editor/SourceFile.h"

#include <wx/arrstr.h>
#include <wx/stc/stc.h>

#include <memory>
#include <vector>

class SourceEditor;

// Sent (propagating to the parents) when an editor whose notify flag is set
// gains the keyboard focus; the event object is the editor. A view with two
// editors makes the sender its active editor.
wxDECLARE_EVENT(EVT_SOURCE_EDITOR_FOCUSED, wxCommandEvent);
// Sent (propagating to the parents) when Ctrl-F1 is pressed in an editor:
// context help for the word at the caret. The key reaches the editor but
// never a menu's accelerator: GTK takes Ctrl-F1 for its own help binding
// before the accelerators see it.
wxDECLARE_EVENT(EVT_SOURCE_EDITOR_HELP, wxCommandEvent);

class SourceEditor : public wxStyledTextCtrl
{
public:
    // Without a language the editor colours no keywords. It starts as an
    // empty new file without a name.
    SourceEditor(wxWindow* parent, wxWindowID id, long style, EditorLanguage language);
    ~SourceEditor() override;

    // ---- Files --------------------------------------------------------------
    // Starts an empty text for path; the file is created by the first save
    // after an edit. Clears the undo list.
    void NewFile(const wxString& path);
    // Replaces the text by the file's. A missing file gives an empty new
    // file. A file that cannot be read, or that declares a coding the
    // editor cannot read, is refused: false, the reason in GetLastError,
    // and the editor holds no text and refuses to save or edit, so the
    // file is never overwritten. Clears the undo list and the
    // selection; the caret goes to the start.
    bool LoadFile(const wxString& path);
    // Reads the file again, keeping the caret (clamped) and the view.
    bool ReloadFile();
    // Writes the text when it was modified (otherwise does nothing and
    // returns true). Asks first when the file changed on disk since it was
    // loaded or saved; a version the user chose not to overwrite is not
    // asked about again by CheckFileOnDisk. False when nothing was written:
    // GetLastError tells why, and is empty when the user chose not to
    // overwrite.
    bool SaveFile();
    // When the file on disk differs from the version loaded or saved (its
    // modification time to the nanosecond, size or inode), asks whether to
    // reload it; a declined version is not asked about again. While a
    // DiskCheckHold lives the check waits and runs after the last one ends.
    void CheckFileOnDisk();

    // Holds the disk checks of every editor for its life: a command that
    // works on positions of the text, or a question on the screen, must not
    // have the text reloaded under it from an activation its modal loop
    // lets through, nor a second question stacked on its own.
    class DiskCheckHold
    {
    public:
        DiskCheckHold();
        ~DiskCheckHold();
        DiskCheckHold(const DiskCheckHold&) = delete;
        DiskCheckHold& operator=(const DiskCheckHold&) = delete;
    };
    static bool DiskChecksHeld();
    // Counts the lines coloured so far: opening or editing colours the lines
    // shown and those the edit touched, never the whole file.
    size_t GetColouredLineCount() const { return m_colouredLines; }
    // a to z become A to Z; every other character stays.
    static void FoldToUpper(wxString& text);

    const wxString& GetLastError() const { return m_lastError; }
    // What the user should know about how the file was read (it is not
    // read in the coding it declares), empty when nothing; kept until the
    // next load.
    const wxString& GetLoadNote() const { return m_loadNote; }
    wxString GetFileName() const { return m_fileName; }
    EditorLanguage GetLanguage() const { return m_language; }

    // ---- Line interface of the code wizards --------------------------------
    // The first line from start on that contains text, or -1.
    int FindLine(const wxString& text, int start) const;
    // What follows marker on every line that holds it, trimmed.
    int CollectMarkerNames(const wxString& marker, wxArrayString& names) const;
    // One line before line index (after the last line when index equals
    // the line count; clamped into 0 .. line count). One undo step, or part
    // of the open undo group's.
    void InsertLine(const wxString& text, int index);
    // The lines in place of count lines from index on (count 0: inserted
    // before index; no lines: nothing); an undo step as InsertLine's.
    void ReplaceLines(int index, int count, const std::vector<wxString>& lines);
    // Every edit until the matching EndUndoGroup is one undo step (a code
    // wizard's run); groups nest. UndoGroups is the usual way.
    void BeginUndoGroup();
    void EndUndoGroup();

    // ---- Caret and selection -------------------------------------------------
    // Moves the caret (clamped into the text; columns past a line's end are
    // allowed); extend keeps the selection's anchor, centre puts the caret
    // line in the middle of the window.
    void SetCaret(int column, int line, bool extend, bool centre);
    bool HasSelection() const;
    int GetCaretColumn() const;
    int GetCaretLine() const;
    // The control repaints and sizes its scrollbars itself; this is kept
    // for callers that change many lines and then ask for a repaint.
    void AdjustScrollbars();
    // The word under the caret for the help index ("" when none).
    wxString GetWordAtCaret() const;
    void SetNotifyParentOnFocus(bool notify) { m_notifyParentOnFocus = notify; }

    // ---- State ----------------------------------------------------------------
    // Set by every edit; cleared by loading, saving, and by undoing back to
    // the text as it was loaded or saved.
    bool IsModified() const override { return m_modified; }
    void MarkDirty() override { m_modified = true; }
    void DiscardEdits() override;
    bool IsOverwrite() const { return GetOvertype(); }
    bool CanUndo() const override;
    // There is no redo.
    bool CanRedo() const override { return false; }
    void Redo() override {}

    // ---- Editing commands -------------------------------------------------------
    void Undo() override;
    void Indent();
    void Unindent();
    void Cut() override;
    void Copy() override;
    void Paste() override;
    void DeleteLine();
    void DeleteSelection();
    // What the keys do. TypeChar types text (a character, or what an input
    // method composed); it, Tab and NewLine replace the selection.
    // Backspace and DeleteChar delete the selection when there is one.
    void TypeChar(const wxString& text);
    void Backspace();
    void DeleteChar();
    void NewLine();
    void Tab();
    void WordLeft(bool extend);
    void WordRight(bool extend);

    // ---- Search and replace (the search state is the process's one) --------------
    // Asks for a text and options, then moves the caret onto the next
    // occurrence after it; "No match found." when there is none.
    void Search();
    // The last search again, without a dialog; nothing while no text was
    // searched for. SearchBackward looks before the caret.
    void SearchAgain();
    void SearchBackward();
    // Asks for a text, a replacement and options, then replaces the next
    // occurrence or all following ones, asking before each when Confirm
    // is checked. Each replacement is an undo step.
    void AskAndReplace();
    // Replace as the shared search state says, without the dialog.
    void RunReplace();

    // The bracket shown as matching the caret's, or -1.
    long GetMatchedBracket() const { return m_matchedBracket; }

private:
    // The control as the editing code's buffer (SourceBuffer).
    class ControlBuffer;

    // The changes the editor hears about: text in and out, and the moment
    // before, while the caret still stands where it stood.
    static constexpr int kModificationMask =
        wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT | wxSTC_MOD_BEFOREINSERT | wxSTC_MOD_BEFOREDELETE;

    void SetUpAppearance();
    // Moves the caret onto the next occurrence of the shared search text,
    // or tells that there is none (caption).
    void FindAndShow(bool backward, const wxString& caption);
    void SetUpKeys();
    // Puts decoded text into the control without recording it.
    void ReplaceAllText(const std::string& text);
    bool Editable();
    void AfterCommand();

    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnStyleNeeded(wxStyledTextEvent& event);
    // Colours the lines from the first one not coloured yet to lastLine.
    void ColourLinesTo(int lastLine);
    // Colours the caret's line when an edit has left it without colour: it
    // is laid out for the caret now, and colouring it later would lay it
    // out once more (on a very long line, most of a key's time).
    void ColourCaretLine(long caretPos);
    void OnModified(wxStyledTextEvent& event);
    void OnUpdateUi(wxStyledTextEvent& event);
    void OnSetFocus(wxFocusEvent& event);

    // A ControlBuffer (SourceEditor.cpp).
    std::unique_ptr<SourceBuffer> m_buffer;
    EditHistory m_history;
    std::unique_ptr<SourceEditing> m_editing;

    EditorLanguage m_language;
    wxString m_fileName;
    SourceFileShape m_shape;
    wxString m_lastError;
    wxString m_loadNote;
    bool m_modified = false;
    // The text could not be read: nothing is edited or saved.
    bool m_refused = false;
    bool m_notifyParentOnFocus = false;
    // Set while the control is filled from a file.
    bool m_loading = false;
    bool m_checkingDisk = false;
    bool m_outsideStepPending = false;
    CaretState m_caretBeforeOutside;
    FileStamp m_stamp;
    FileStamp m_declinedStamp;
    bool m_reloadDeclined = false;
    unsigned m_reloadCount = 0;
    size_t m_colouredLines = 0;
    long m_matchedBracket = -1;
};

// Makes what a command does to each editor added one undo step in that
// editor, until the object ends.
class SourceEditorUndoGroups
{
public:
    SourceEditorUndoGroups() = default;
    ~SourceEditorUndoGroups();
    SourceEditorUndoGroups(const SourceEditorUndoGroups&) = delete;
    SourceEditorUndoGroups& operator=(const SourceEditorUndoGroups&) = delete;
    // Once per editor; adding it again does nothing.
    void Add(SourceEditor& editor);

private:
    std::vector<SourceEditor*> m_editors;
};
