/*
 * Carries out the editor's commands on a text buffer, recording each change for undo. A command
 * opens an EditStepScope and works out positions from the caret. It then goes through the private
 * Insert and Delete, which record the change, apply it and drop outdated block starts;
 * ReplaceRecordedAs alone changes the buffer directly. Indentation is found by feeding lines to a
 * detector, either the whole text or just the top-level block around a line. The starts of those
 * blocks are read lazily from the top and kept in m_topStatements, so any change of text has to
 * reach TextChangedAt or ForgetStatements.
 */
#include "editor/SourceEditing.h"

#include "editor/SourceColouring.h"

#include <algorithm>

// Unindent measures tabs with SourceTabWidth against a level that comes from IndentStyle, so
// differing widths would make it remove the wrong number of blanks.
static_assert(SourceTabWidth == IndentStyle::kTabWidth, "the editor's tab stops are those of the indentation");

std::string WithLineEnds(std::string_view text, std::string_view lineEnd)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // CR LF is taken as one line end, so "a\r\n\rb" with lineEnd "\n" becomes "a\n\nb".
            // The bounds test covers a CR that is the last byte.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += lineEnd;
        } else {
            out += c;
        }
    }
    return out;
}

bool DetectIndentStyle(const SourceBuffer& buffer, EditorLanguage language, IndentStyle& style)
{
    IndentDetector detector(language ? IndentSyntaxOf(*language) : IndentSyntax::Plain);
    const int count = buffer.LineCount();
    for (int line = 0; line < count; ++line)
        detector.AddLine(LineText(buffer, line));
    // The style is written even when nothing was found, so callers must look at the result before
    // using it.
    style = detector.Style();
    return detector.Found();
}

// Only a style that was really found is cached; until then every call reads the whole text again
// and answers with the default style.
IndentStyle SourceEditing::Indentation()
{
    if (!m_indentKnown) {
        IndentStyle found;
        // A text without indented lines may get them later (a new file
        // that a code wizard fills): it is asked again then.
        if (DetectIndentStyle(m_buffer, m_language, found)) {
            m_indent = found;
            m_indentKnown = true;
        } else {
            return IndentStyle();
        }
    }
    return m_indent;
}

// Feeds a fresh detector with the lines of the block only, and falls back to the whole text when
// the block shows no indentation. Without a language there are no blocks to read, and the
// functions below that read them rely on m_language being set.
IndentStyle SourceEditing::IndentationAt(int line)
{
    if (!m_language)
        return Indentation();
    int first = 0, end = 0;
    BlockAround(line, first, end);
    IndentDetector detector(IndentSyntaxOf(*m_language));
    for (int i = first; i < end; ++i)
        detector.AddLine(LineText(m_buffer, i));
    return detector.Found() ? detector.Style() : Indentation();
}

namespace {

// A line of the braces languages, as their reader leaves its code, that
// starts a top-level block: code at column 0 that is no preprocessor line
// or brace (comments and strings are blanks by now).
bool StartsTopLevelBraceBlock(const BraceLine& read)
{
    // A continued line belongs to what is above it, even if its code begins at column 0.
    if (read.continued || read.code.empty())
        return false;
    // A brace at column 0 stays with the block it opens or closes: "int f()", "{", "    x;", "}"
    // on four lines make one start, the first.
    const char c = read.code[0];
    return c != ' ' && c != '\t' && c != '\f' && c != '\r' && c != '/' && c != '*' && c != '#' && c != '{' &&
           c != '}';
}

}  // namespace

void SourceEditing::BlockAround(int line, int& first, int& end)
{
    const int count = m_buffer.LineCount();
    ReadStatementsPast(line);
    const auto next = std::upper_bound(m_topStatements.begin(), m_topStatements.end(), line);
    end = next == m_topStatements.end() ? count : *next;
    first = next == m_topStatements.begin() ? 0 : *(next - 1);
}

LineCodeWindow SourceEditing::CodeOfLines(int first, int last)
{
    LineCodeWindow window;
    if (!m_language || m_language == CodeLanguage::Python)
        return window;
    const int count = m_buffer.LineCount();
    first = std::clamp(first, 0, count - 1);
    // Clamped against the already clamped first, so the range holds at least one line and never
    // runs backwards.
    last = std::clamp(last, first, count - 1);
    ReadStatementsPast(first);
    // The last top-level line at or above first: nothing is open there.
    const auto next = std::upper_bound(m_topStatements.begin(), m_topStatements.end(), first);
    const int start = next == m_topStatements.begin() ? 0 : *(next - 1);
    if (first - start > kCodeReadLines)
        return window;
    // A scanner of its own, because m_braceScanner stands at m_statementsRead and must not be
    // moved from there.
    BraceLineScanner scanner(*m_language);
    window.first = first;
    for (int line = start; line <= last; ++line) {
        BraceLine read = scanner.Next(LineText(m_buffer, line));
        // Lines from start up to first are scanned only to bring the scanner into the right state;
        // their code is dropped.
        if (line >= first)
            window.lines.push_back(std::move(read.code));
    }
    return window;
}

// Must be given the lines in order and each one once, since the scanners carry open strings,
// comments and brackets from line to line. Needs a language.
bool SourceEditing::StartsTopLevel(std::string_view text)
{
    if (m_language == CodeLanguage::Python) {
        const PythonLine python = m_scanner.Next(text);
        return python.StartsStatement() && text[0] != ' ' && text[0] != '\t' && text[0] != '\f';
    }
    // Created on first use, and again after ForgetStatements has reset it, for the language set at
    // that time.
    if (!m_braceScanner)
        m_braceScanner.emplace(*m_language);
    return StartsTopLevelBraceBlock(m_braceScanner->Next(text));
}

void SourceEditing::ReadStatementsPast(int line)
{
    const int count = m_buffer.LineCount();
    if (m_statementsRead > count)
        ForgetStatements(0);  // a change went unreported: read again
    while (m_statementsRead < count && (m_topStatements.empty() || m_topStatements.back() <= line)) {
        if (StartsTopLevel(LineText(m_buffer, m_statementsRead)))
            m_topStatements.push_back(m_statementsRead);
        ++m_statementsRead;
    }
}

void SourceEditing::ForgetStatements(int line)
{
    if (line >= m_statementsRead)
        return;
    while (!m_topStatements.empty() && m_topStatements.back() >= line)
        m_topStatements.pop_back();
    // The scanner reads on from the last top-level line left: nothing of a
    // string, comment or bracket is open where one starts.
    m_statementsRead = 0;
    if (!m_topStatements.empty()) {
        m_statementsRead = m_topStatements.back();
        // This line will be read again and added again, so leaving it in the list would enter it
        // twice.
        m_topStatements.pop_back();
    }
    m_scanner = PythonLineScanner();
    m_braceScanner.reset();
}

// Must be called after the buffer has changed, as the line is looked up in the new text. Lines
// before it keep their numbers, so their starts stay valid.
void SourceEditing::TextChangedAt(long pos)
{
    if (m_statementsRead > 0)
        ForgetStatements(m_buffer.LineOfPosition(pos));
}

// No byte of a non-ASCII UTF-8 character passes, so such letters separate words, and the word
// moves below never stop inside a character.
bool IsSourceWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Insert and Delete expect the calling command to hold an EditStepScope, which joins their records
// into one undo step. An empty insertion records nothing, so callers need not test for it.
void SourceEditing::Insert(long pos, std::string_view text)
{
    if (text.empty())
        return;
    m_history.Record({true, pos, std::string(text)});
    m_buffer.Insert(pos, text);
    TextChangedAt(pos);
}

void SourceEditing::Delete(long pos, long length)
{
    if (length <= 0)
        return;
    // The bytes have to be copied into the history before the buffer drops them, or undo could not
    // bring them back.
    m_history.Record({false, pos, std::string(m_buffer.Text(pos, length))});
    m_buffer.Delete(pos, length);
    TextChangedAt(pos);
}

bool SourceEditing::TypeChar(std::string_view text, bool overwrite)
{
    if (text.empty())
        return false;
    const TextSpot caret = Caret().caret;
    const int line = m_buffer.LineOfPosition(caret.pos);
    EditStepScope step(m_history, Caret());
    long pos = caret.pos;
    // Three columns past the line's end, typing "x" inserts three spaces and the "x", and the
    // caret moves on by four bytes.
    if (caret.virtualSpace > 0) {
        std::string padded(static_cast<size_t>(caret.virtualSpace), ' ');
        padded += text;
        Insert(pos, padded);
        pos += static_cast<long>(padded.size());
    } else {
        // At the line's end there is nothing to overwrite, so the text is inserted and the line
        // end stays. Otherwise a whole character goes, however many bytes it has.
        if (overwrite && pos < m_buffer.LineEnd(line)) {
            const std::string_view rest = m_buffer.Text(pos, m_buffer.LineEnd(line) - pos);
            Delete(pos, CharLengthAt(rest, 0));
        }
        Insert(pos, text);
        pos += static_cast<long>(text.size());
    }
    SetCaret({pos, 0});
    return true;
}

bool SourceEditing::Tab()
{
    const IndentStyle style = IndentationAt(CaretLine());
    if (style.tabs)
        return TypeChar("\t", false);
    const int column = ColumnOfSpot(m_buffer, Caret().caret);
    // Fills up to the next stop: with a width of 4, column 6 gets two spaces and column 8 gets
    // four.
    const int spaces = style.spaces - column % style.spaces;
    return TypeChar(std::string(static_cast<size_t>(spaces), ' '), false);
}

bool SourceEditing::Backspace()
{
    const TextSpot caret = Caret().caret;
    if (caret.virtualSpace > 0) {
        SetCaret({caret.pos, caret.virtualSpace - 1});
        return false;
    }
    const int line = m_buffer.LineOfPosition(caret.pos);
    const long start = m_buffer.LineStart(line);
    EditStepScope step(m_history, Caret());
    if (caret.pos == start) {
        if (line == 0)
            return false;
        // Deleting from the end of the line before to this line's start removes the whole line
        // end, whether it is one byte or two.
        const long joint = m_buffer.LineEnd(line - 1);
        Delete(joint, start - joint);
        SetCaret({joint, 0});
        return true;
    }
    const std::string_view before = m_buffer.Text(start, caret.pos - start);
    const long from = start + CharStartBefore(before, static_cast<long>(before.size()));
    Delete(from, caret.pos - from);
    SetCaret({from, 0});
    return true;
}

bool SourceEditing::DeleteChar()
{
    const TextSpot caret = Caret().caret;
    const int line = m_buffer.LineOfPosition(caret.pos);
    const long end = m_buffer.LineEnd(line);
    EditStepScope step(m_history, Caret());
    if (caret.pos < end) {
        Delete(caret.pos, CharLengthAt(m_buffer.Text(caret.pos, end - caret.pos), 0));
        SetCaret(caret);
        return true;
    }
    if (line + 1 >= m_buffer.LineCount())
        return false;
    // The gap is filled first, so the next line joins at the caret's column. If the line ends at
    // 10 and the caret is 3 columns past it, joint is 13; the next line's start is asked for after
    // the insertion because it has moved as well. With no gap the insertion does nothing.
    const long pad = caret.virtualSpace;
    Insert(end, std::string(static_cast<size_t>(pad), ' '));
    const long joint = end + pad;
    Delete(joint, m_buffer.LineStart(line + 1) - joint);
    SetCaret({joint, 0});
    return true;
}

bool SourceEditing::NewLine()
{
    const TextSpot caret = Caret().caret;
    const int line = m_buffer.LineOfPosition(caret.pos);
    const std::string_view text = LineText(m_buffer, line);
    size_t indent = 0;
    while (indent < text.size() && (text[indent] == ' ' || text[indent] == '\t'))
        ++indent;
    if (indent == text.size())
        indent = 0;  // a blank line passes no indentation on
    // Built before the buffer is changed, since text is a view of the old line.
    std::string inserted = m_lineEnd + std::string(text.substr(0, indent));

    EditStepScope step(m_history, Caret());
    // Past the line's end the line is not padded: the break goes at its end.
    const long at = caret.virtualSpace > 0 ? m_buffer.LineEnd(line) : caret.pos;
    Insert(at, inserted);
    SetCaret({at + static_cast<long>(inserted.size()), 0});
    return true;
}

// Without a selection both are the caret line. A selection ending at the very start of a line
// includes that line.
void SourceEditing::SelectedLines(int& first, int& last) const
{
    const CaretState state = Caret();
    first = m_buffer.LineOfPosition(state.First().pos);
    last = m_buffer.LineOfPosition(state.Last().pos);
}

bool SourceEditing::Indent()
{
    int first = 0, last = 0;
    SelectedLines(first, last);
    // Taken once, before the first insertion, so all selected lines get the caret line's unit even
    // if they lie in other blocks.
    const std::string unit = IndentationAt(CaretLine()).Unit();
    EditStepScope step(m_history, Caret());
    for (int line = first; line <= last; ++line)
        Insert(m_buffer.LineStart(line), unit);
    return true;
}

bool SourceEditing::Unindent()
{
    int first = 0, last = 0;
    SelectedLines(first, last);
    const int levelColumns = IndentationAt(CaretLine()).Columns();
    EditStepScope step(m_history, Caret());
    bool changed = false;
    for (int line = first; line <= last; ++line) {
        const std::string_view text = LineText(m_buffer, line);
        // Up to one indentation level of blanks: spaces count one column, a
        // tab reaches its stop.
        int column = 0;
        long count = 0;
        while (count < static_cast<long>(text.size()) && column < levelColumns &&
               (text[count] == ' ' || text[count] == '\t')) {
            // With a tab width of 4, a space followed by a tab counts 1, then 4. A tab that
            // reaches beyond the level is still removed whole.
            column = text[count] == '\t' ? (column / SourceTabWidth + 1) * SourceTabWidth : column + 1;
            ++count;
        }
        if (count > 0) {
            Delete(m_buffer.LineStart(line), count);
            changed = true;
        }
    }
    return changed;
}

bool SourceEditing::DeleteSelection()
{
    const CaretState state = Caret();
    if (!state.HasSelection())
        return false;
    const TextSpot first = state.First();
    const TextSpot last = state.Last();
    const int line = m_buffer.LineOfPosition(first.pos);
    // The column is measured before the deletion and turned into a spot afterwards, as the same
    // column may then lie in text or in the space past the line's end.
    const int column = ColumnOfSpot(m_buffer, first);
    EditStepScope step(m_history, state);
    Delete(first.pos, last.pos - first.pos);
    SetCaret(SpotAtColumn(m_buffer, line, column));
    return true;
}

bool SourceEditing::Paste(std::string_view text)
{
    // Runs before this command opens its step, which makes it a separate undo step, and before the
    // caret is read, since it moves the caret.
    const bool deleted = DeleteSelection();
    if (text.empty())
        return deleted;
    const TextSpot caret = Caret().caret;
    EditStepScope step(m_history, Caret());
    std::string inserted(static_cast<size_t>(caret.virtualSpace), ' ');
    // The caret goes behind the padding: at position 10 with 3 columns of virtual space, the text
    // begins at 13.
    const long at = caret.pos + caret.virtualSpace;
    inserted += WithLineEnds(text, m_lineEnd);
    Insert(caret.pos, inserted);
    SetCaret({at, 0});
    return true;
}

std::string SourceEditing::SelectedText() const
{
    const CaretState state = Caret();
    if (!state.HasSelection())
        return std::string();
    return std::string(m_buffer.Text(state.First().pos, state.Last().pos - state.First().pos));
}

bool SourceEditing::DeleteLine()
{
    if (Caret().HasSelection())
        return false;
    const int line = CaretLine();
    if (line + 1 >= m_buffer.LineCount())
        return false;
    EditStepScope step(m_history, Caret());
    const long start = m_buffer.LineStart(line);
    Delete(start, m_buffer.LineStart(line + 1) - start);
    SetCaret({start, 0});
    return true;
}

void SourceEditing::InsertLine(std::string_view text, int index)
{
    const int count = m_buffer.LineCount();
    index = std::clamp(index, 0, count);
    const std::string line = WithLineEnds(text, m_lineEnd);
    EditStepScope step(m_history, Caret());
    // Before an existing line the line end follows the new text; after the last line, which has
    // none, it has to come first.
    if (index < count)
        Insert(m_buffer.LineStart(index), line + m_lineEnd);
    else
        Insert(m_buffer.Length(), m_lineEnd + line);
}

void SourceEditing::ReplaceLines(int index, int count, std::string_view text)
{
    const int lines = m_buffer.LineCount();
    index = std::clamp(index, 0, lines);
    // An index equal to the line count leaves a count of 0, so the text is appended by InsertLine,
    // which opens its own step.
    count = std::clamp(count, 0, lines - index);
    if (count == 0) {
        InsertLine(text, index);
        return;
    }
    EditStepScope step(m_history, Caret());
    const long from = m_buffer.LineStart(index);
    // Stops at the end of the last replaced line and keeps its line end, so an empty text leaves
    // one empty line.
    Delete(from, m_buffer.LineEnd(index + count - 1) - from);
    Insert(from, WithLineEnds(text, m_lineEnd));
}

// The text goes in as it is, without its line ends being converted. Either half may be empty, for
// a pure insertion or deletion.
bool SourceEditing::ReplaceRange(long pos, long length, std::string_view text)
{
    if (length <= 0 && text.empty())
        return false;
    EditStepScope step(m_history, Caret());
    Delete(pos, length);
    Insert(pos, text);
    SetCaret({pos, 0});
    return true;
}

void SourceEditing::ReplaceRecordedAs(long pos, long length, std::string_view text, std::vector<EditStep> steps,
                                      TextSpot caret)
{
    {
        // Open, so that the change is not taken for one made from outside;
        // the buffer is changed directly, so the step stays empty and goes.
        EditStepScope step(m_history, Caret());
        if (length > 0)
            m_buffer.Delete(pos, length);
        if (!text.empty())
            m_buffer.Insert(pos, text);
    }
    TextChangedAt(pos);
    // Appended only after the scope above has closed, so they stand as steps of their own. Undoing
    // them must lead back from the new text to the old, so they have to match the change exactly.
    m_history.AppendSteps(std::move(steps));
    SetCaret(caret);
}

void SourceEditing::MoveCaret(TextSpot to, bool extend)
{
    to = ClampSpot(m_buffer, to);
    CaretState state = Caret();
    state.caret = to;
    // When extending, the anchor stays where it was and the selection spans from it to the new
    // caret.
    if (!extend)
        state.anchor = to;
    m_buffer.SetCaret(state);
}

TextSpot SourceEditing::WordLeftSpot() const
{
    const TextSpot caret = Caret().caret;
    const int line = m_buffer.LineOfPosition(caret.pos);
    const long start = m_buffer.LineStart(line);
    const std::string_view text = LineText(m_buffer, line);
    // From the empty space past the line's end the search begins at the last byte of the line.
    long i = std::min<long>(caret.pos - start, static_cast<long>(text.size()));
    if (i == 0 && caret.virtualSpace == 0) {
        // At a line's start the move goes to the end of the line before.
        return line > 0 ? TextSpot{m_buffer.LineEnd(line - 1), 0} : caret;
    }
    // First over what separates words, then over the word itself: in "foo bar" the caret goes from
    // 7 to 4, and from 4 to 0.
    while (i > 0 && !IsSourceWordChar(text[i - 1]))
        --i;
    while (i > 0 && IsSourceWordChar(text[i - 1]))
        --i;
    return {start + i, 0};
}

TextSpot SourceEditing::WordRightSpot() const
{
    const TextSpot caret = Caret().caret;
    const int line = m_buffer.LineOfPosition(caret.pos);
    const long start = m_buffer.LineStart(line);
    const std::string_view text = LineText(m_buffer, line);
    const long length = static_cast<long>(text.size());
    const long offset = caret.pos - start;
    if (caret.virtualSpace > 0 || offset >= length) {
        if (line + 1 < m_buffer.LineCount())
            return {m_buffer.LineStart(line + 1), 0};
        return caret;
    }
    // Begins one byte on, so the caret always advances: in "foo bar" it goes from 0 to 3, and from
    // 3 to 7.
    long j = offset + 1;
    while (j < length && !IsSourceWordChar(text[j]))
        ++j;
    while (j < length && IsSourceWordChar(text[j]))
        ++j;
    return {start + j, 0};
}

std::string SourceEditing::WordAtCaret(EditorLanguage language) const
{
    const TextSpot caret = Caret().caret;
    if (caret.virtualSpace > 0)
        return std::string();
    const int line = m_buffer.LineOfPosition(caret.pos);
    const std::string_view text = LineText(m_buffer, line);
    const long offset = caret.pos - m_buffer.LineStart(line);
    // The word must lie at or to the right of the caret: directly behind the last letter of "foo"
    // the result is empty.
    if (offset >= static_cast<long>(text.size()) || !IsSourceWordChar(text[offset]))
        return std::string();
    long begin = offset;
    while (begin > 0 && IsSourceWordChar(text[begin - 1]))
        --begin;
    long end = offset;
    while (end < static_cast<long>(text.size()) && IsSourceWordChar(text[end]))
        ++end;
    const std::string word(text.substr(begin, end - begin));
    const std::string_view before = text.substr(0, begin);
    const auto endsWith = [&](std::string_view tail) {
        // The size is tested first, because substr would otherwise be given a wrapped-around start
        // and throw.
        return before.size() >= tail.size() && before.substr(before.size() - tail.size()) == tail;
    };
    // In C#, the caret on "Frame" in "Wx.Frame" gives "wxFrame"; in other languages the same spot
    // gives "Frame".
    if ((language == CodeLanguage::Perl && endsWith("Wx::")) || (language == CodeLanguage::CSharp && endsWith("Wx.")))
        return "wx" + word;
    return word;
}
