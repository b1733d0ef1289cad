// The editing commands of the source editor, decided on a SourceBuffer and
// recorded in an EditHistory: every command that changes the text is one
// undo step (one typed character, one Enter, one pasted text, one inserted
// line), and none merges with the next, except inside a group of the
// history (a code wizard's run, EditHistory::BeginGroup). The editor window
// only maps keys and menus onto them; the tests run them on a plain buffer.
#pragma once

#include "reading/text/BraceLines.h"
#include "editor/EditHistory.h"
#include "reading/IndentStyle.h"
#include "editor/SourceBuffer.h"
#include "editor/SourceColouring.h"
#include "editor/SourceLineInterface.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text with every line end (CR LF, LF or a lone CR) replaced by lineEnd.
std::string WithLineEnds(std::string_view text, std::string_view lineEnd);

// The indentation style of the whole text (IndentDetector over every line,
// reading the language's block structure; plain without a language).
// False when no line is indented (the style is still open).
bool DetectIndentStyle(const SourceBuffer& buffer, EditorLanguage language, IndentStyle& style);

// Word characters of the caret commands and the help lookup: ASCII letters,
// digits and the underscore.
bool IsSourceWordChar(char c);

class SourceEditing
{
public:
    SourceEditing(SourceBuffer& buffer, EditHistory& history) : m_buffer(buffer), m_history(history) {}

    // The line end that Enter, Paste and InsertLine write.
    void SetLineEnd(std::string_view lineEnd) { m_lineEnd = lineEnd; }
    const std::string& LineEnd() const { return m_lineEnd; }
    // The text was replaced: its indentation is looked at again when it is
    // next needed.
    void ForgetIndentStyle()
    {
        m_indentKnown = false;
        ForgetStatements(0);
    }
    // The text changed at pos (by any means: the window reports every
    // change): what was read of the lines from there on is read again.
    void TextChangedAt(long pos);
    // The language whose blocks give the indentation (none: every line).
    void SetLanguage(EditorLanguage language)
    {
        m_language = language;
        ForgetIndentStyle();
    }
    // The style of the whole text (four spaces while no line of the text is
    // indented).
    IndentStyle Indentation();
    // The style that Tab, Indent and Unindent use on a line: that of the
    // top-level block holding it (a Python statement at column 0 with the
    // lines up to the next one; in the braces languages the lines from a
    // line whose code starts at column 0 up to the next, not counting blank
    // lines, comments, preprocessor lines, closing braces and lines that
    // start inside a string or documentation), so that a class indented
    // unlike the rest of its file keeps its own unit. A block without an
    // indented line takes the whole text's. The lines are read by the
    // language's own reader (PythonLineScanner, BraceLineScanner).
    IndentStyle IndentationAt(int line);

    // The code of lines [first, last] as the braces languages' reader leaves
    // it (LineCodeWindow), read from the nearest top-level line above first.
    // Empty for Python and plain text, and when that line lies more than
    // kCodeReadLines above first (a file without top-level lines would be
    // read from its top at every caret move).
    LineCodeWindow CodeOfLines(int first, int last);
    static constexpr int kCodeReadLines = 2000;

    // Each returns true when it changed the text.

    // Types text (one character, or what an input method composed) at the
    // caret: past the line's end the gap is filled with spaces first; in
    // overwrite mode it replaces the character under the caret.
    bool TypeChar(std::string_view text, bool overwrite);
    // One level of the file's indentation (IndentStyle), in insert mode
    // whatever the mode: a tab, or spaces up to the next multiple of the
    // file's indentation width.
    bool Tab();
    // Deletes the character before the caret; at a line's start joins the
    // line to the one before. In the empty space past a line's end it only
    // moves the caret one column left.
    bool Backspace();
    // Deletes the character at the caret; at or past the line's end pads the
    // line to the caret with spaces and joins the next line to it.
    bool DeleteChar();
    // Splits the line at the caret; the new line starts with the leading
    // blanks of the old one (none when the old line is blank).
    bool NewLine();
    // One level of the file's indentation more, or up to one level of
    // leading blanks less, on the caret line or every line of the selection
    // (one step for all).
    bool Indent();
    bool Unindent();
    bool DeleteSelection();
    // Inserts text at the caret after deleting the selection (two steps);
    // its line ends become the file's. The caret stays at the start of the
    // inserted text.
    bool Paste(std::string_view text);
    // The selected bytes, with the file's own line ends.
    std::string SelectedText() const;
    // Removes the caret line; never the last line, never while a selection
    // exists.
    bool DeleteLine();
    // Inserts one line of text before line index (after the last line when
    // index is the line count; clamped into that range).
    void InsertLine(std::string_view text, int index);
    // Puts text in place of count lines from index on (their line ends
    // before the next line stay): its lines, split at '\n', take the
    // file's line end. count 0 inserts it before index as InsertLine does;
    // count is clamped to the lines there are.
    void ReplaceLines(int index, int count, std::string_view text);
    // Replaces length bytes at pos by text as one step (search and
    // replace); the caret ends on pos without a selection.
    bool ReplaceRange(long pos, long length, std::string_view text);
    // Replaces length bytes at pos by text in one change of the buffer, and
    // records steps in its place: the steps that the same change made piece
    // by piece would have recorded (a whole replace). The caret ends at
    // caret without a selection.
    void ReplaceRecordedAs(long pos, long length, std::string_view text, std::vector<EditStep> steps,
                           TextSpot caret);
    bool Undo()
    {
        ForgetStatements(0);  // the undone steps may lie anywhere
        return m_history.Undo(m_buffer);
    }

    // Caret moves.
    void MoveCaret(TextSpot to, bool extend);
    // Start of the word before the caret, within the caret line.
    TextSpot WordLeftSpot() const;
    // End of the next word, or the start of the next line at a line's end.
    TextSpot WordRightSpot() const;
    // The word under the caret for the help lookup, "" when there is none.
    // In Perl a word after "Wx::" and in C# one after "Wx." names the
    // toolkit's class "wx" + word.
    std::string WordAtCaret(EditorLanguage language) const;

private:
    CaretState Caret() const { return m_buffer.Caret(); }
    int CaretLine() const { return m_buffer.LineOfPosition(Caret().caret.pos); }
    void SetCaret(TextSpot spot) { m_buffer.SetCaret({spot, spot}); }
    void Insert(long pos, std::string_view text);
    void Delete(long pos, long length);
    // The lines that Indent and Unindent act on.
    void SelectedLines(int& first, int& last) const;
    // The top-level block [first, end) holding line.
    void BlockAround(int line, int& first, int& end);
    // Reads the text's lines until the top-level line after line is known.
    void ReadStatementsPast(int line);
    // The next line read starts a top-level block.
    bool StartsTopLevel(std::string_view text);
    // What was read from line on no longer holds.
    void ForgetStatements(int line);

    SourceBuffer& m_buffer;
    EditHistory& m_history;
    std::string m_lineEnd = "\n";
    EditorLanguage m_language;
    IndentStyle m_indent;
    bool m_indentKnown = false;
    // The lines that start a top-level block, in the lines read so far (the
    // lines before m_statementsRead); the scanner reads on from there. Kept
    // between presses so that Tab doesn't read the file from its top each
    // time; a change drops what follows its line.
    std::vector<int> m_topStatements;
    int m_statementsRead = 0;
    PythonLineScanner m_scanner;
    std::optional<BraceLineScanner> m_braceScanner;  // for the braces languages
};
