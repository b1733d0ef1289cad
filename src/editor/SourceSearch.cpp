/*
 * Finds a pattern in a buffer line by line and replaces occurrences from the caret to the end of
 * the text. FindNext turns the caret and the options into one pass of Forward or Backward, plus a
 * second one for wrapping, and these use FindInLine and FindLastInLine on single lines.
 * ReplaceOccurrences either steps from match to match, asking and editing each time, or hands a
 * replace of all without questions to ReplaceAllInOneChange, which must give the same result. The
 * search texts and their histories live in one state shared by the process.
 */
#include "editor/SourceSearch.h"

#include <algorithm>

namespace {

// Only a to z are folded; other bytes compare exactly, so accented letters in UTF-8 keep their
// case even in a search that ignores it.
char FoldAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool MatchesAt(std::string_view line, size_t at, std::string_view pattern, bool caseSensitive)
{
    if (at + pattern.size() > line.size())
        return false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char a = line[at + i];
        const char b = pattern[i];
        if (caseSensitive ? a != b : FoldAscii(a) != FoldAscii(b))
            return false;
    }
    return true;
}

// Whole words: the characters on both sides of the occurrence, as far as
// the line has them, are no word characters.
bool Acceptable(std::string_view line, size_t at, size_t length, const SearchOptions& options)
{
    if (!options.wholeWords)
        return true;
    // The ends of the line count as word boundaries, so a pattern that fills the whole line is
    // accepted.
    if (at > 0 && IsSourceWordChar(line[at - 1]))
        return false;
    return at + length >= line.size() || !IsSourceWordChar(line[at + length]);
}

}  // namespace

size_t FindInLine(std::string_view line, std::string_view pattern, size_t from, const SearchOptions& options)
{
    if (pattern.empty() || pattern.size() > line.size())
        return std::string_view::npos;
    for (size_t at = from; at + pattern.size() <= line.size(); ++at)
        if (MatchesAt(line, at, pattern, options.caseSensitive) && Acceptable(line, at, pattern.size(), options))
            return at;
    return std::string_view::npos;
}

size_t FindLastInLine(std::string_view line, std::string_view pattern, size_t end, const SearchOptions& options)
{
    // Besides ending early, this keeps the unsigned subtraction below from wrapping round for a
    // pattern longer than the line.
    if (pattern.empty() || pattern.size() > line.size())
        return std::string_view::npos;
    // end limits where a match may start, not where it ends. For abc in abcabc, end 6 is cut to 4
    // and the first try that fits is at 3; with end 3 the tries run from 2 down to 0.
    size_t at = std::min(end, line.size() - pattern.size() + 1);
    while (at-- > 0)
        if (MatchesAt(line, at, pattern, options.caseSensitive) && Acceptable(line, at, pattern.size(), options))
            return at;
    return std::string_view::npos;
}

namespace {

// Returns the first match that starts at fromPos or later and, on lastLine, before endPos. The
// match may reach beyond endPos, since only its start is compared.
TextMatch Forward(const SourceBuffer& buffer, int firstLine, long fromPos, int lastLine, long endPos,
                  std::string_view pattern, const SearchOptions& options)
{
    for (int line = firstLine; line <= lastLine; ++line) {
        const long start = buffer.LineStart(line);
        const std::string_view text = LineText(buffer, line);
        const size_t from = line == firstLine ? static_cast<size_t>(std::max(0L, fromPos - start)) : 0;
        // A start past the line's end, as FindNext passes for a caret there, moves the search on
        // to the next line.
        if (from >= text.size())
            continue;
        const size_t at = FindInLine(text, pattern, from, options);
        if (at == std::string_view::npos)
            continue;
        const long pos = start + static_cast<long>(at);
        if (line == lastLine && pos >= endPos)
            break;
        return {pos, static_cast<long>(pattern.size()), false};
    }
    return {};
}

// Returns the last match that starts before beforePos on firstLine or on a line above it, down to
// lastLine; there it must not start before notBefore.
TextMatch Backward(const SourceBuffer& buffer, int firstLine, long beforePos, int lastLine, long notBefore,
                   std::string_view pattern, const SearchOptions& options)
{
    for (int line = firstLine; line >= lastLine; --line) {
        const long start = buffer.LineStart(line);
        const std::string_view text = LineText(buffer, line);
        const size_t end = line == firstLine ? static_cast<size_t>(std::max(0L, beforePos - start)) : text.size();
        const size_t at = FindLastInLine(text, pattern, end, options);
        if (at == std::string_view::npos)
            continue;
        const long pos = start + static_cast<long>(at);
        // This was the rightmost match on the last line to look at, so others on it lie even
        // further left.
        if (line == lastLine && pos < notBefore)
            break;
        return {pos, static_cast<long>(pattern.size()), false};
    }
    return {};
}

}  // namespace

TextMatch FindNext(const SourceBuffer& buffer, TextSpot caret, std::string_view pattern,
                   const SearchOptions& options)
{
    if (pattern.empty())
        return {};
    caret = ClampSpot(buffer, caret);
    const int caretLine = buffer.LineOfPosition(caret.pos);
    const int lastLine = buffer.LineCount() - 1;
    if (!options.backward) {
        // The character at the caret is skipped; in the empty space past a
        // line's end there is none left on that line.
        const long lineEnd = buffer.LineEnd(caretLine);
        long from = caret.pos;
        if (caret.virtualSpace > 0 || from >= lineEnd)
            from = lineEnd + 1;
        else
            from += CharLengthAt(buffer.Text(caret.pos, lineEnd - caret.pos), 0);
        // The end limit lies beyond the text's last position, so it excludes no match.
        TextMatch match = Forward(buffer, caretLine, from, lastLine, buffer.Length() + 1, pattern, options);
        if (!match.Found() && options.wrap) {
            // The second pass takes in the caret position itself, which the first one skipped.
            // With a single occurrence at 10 and the caret there, the first pass starts at 11 or
            // later and finds nothing; this one allows starts below 11 and finds it again.
            match = Forward(buffer, 0, 0, caretLine, caret.pos + 1, pattern, options);
            match.wrapped = match.Found();
        }
        return match;
    }
    TextMatch match = Backward(buffer, caretLine, caret.pos, 0, 0, pattern, options);
    if (!match.Found() && options.wrap) {
        // Covers the starts the first pass left out, from the end of the text back to the caret
        // position, which is included.
        match = Backward(buffer, lastLine, buffer.Length(), caretLine, caret.pos, pattern, options);
        match.wrapped = match.Found();
    }
    return match;
}

namespace {

// Replace all without questions, with the result of one replacement after
// the other (the same occurrences, the same undo steps and caret), but the
// text changed once: a change of the buffer per occurrence costs too much
// on a big text with a hundred thousand of them.
ReplaceOutcome ReplaceAllInOneChange(SourceBuffer& buffer, SourceEditing& editing, const TextMatch& first,
                                     std::string_view pattern, std::string_view replacement,
                                     const SearchOptions& forward)
{
    ReplaceOutcome outcome;
    const int firstLine = buffer.LineOfPosition(first.pos);
    const int lastLine = buffer.LineCount() - 1;
    // The region starts at the beginning of the line, so text before the first match is copied
    // into out unchanged.
    const long regionStart = buffer.LineStart(firstLine);
    const long lengthChange = static_cast<long>(replacement.size()) - static_cast<long>(pattern.size());
    std::string out;        // the lines from firstLine on as they become
    size_t outUsed = 0;     // up to the end of the last line that changed
    long regionEnd = regionStart;
    long shift = 0;         // how much the text before the line grew
    std::vector<EditStep> steps;
    TextSpot caret;
    std::string text;
    for (int line = firstLine; line <= lastLine; ++line) {
        const long lineStart = buffer.LineStart(line);
        text.assign(LineText(buffer, line));
        // Where the line starts now; positions in it come from the line as
        // it has become.
        const long lineNow = lineStart + shift;
        size_t from = line == firstLine ? static_cast<size_t>(first.pos - lineStart) : 0;
        bool changed = false;
        while (from < text.size()) {
            const size_t at = FindInLine(text, pattern, from, forward);
            if (at == std::string_view::npos)
                break;
            const long pos = lineNow + static_cast<long>(at);
            EditStep step;
            step.caretBefore = {{pos, 0}, {pos, 0}};
            // The removed text is taken from the line and not from pattern, because the two can
            // differ in case when case is ignored.
            step.changes.push_back({false, pos, text.substr(at, pattern.size())});
            if (!replacement.empty())
                step.changes.push_back({true, pos, std::string(replacement)});
            steps.push_back(std::move(step));
            text.replace(at, pattern.size(), replacement);
            caret = {pos, 0};
            // Going on behind the replacement keeps it from being searched itself; replacing a by
            // aa would otherwise never end.
            from = at + replacement.size();
            shift += lengthChange;
            changed = true;
        }
        out += text;
        if (changed) {
            // Both ends move together, to the end of the last changed line without its line break,
            // so that out and the region replaced cover the same lines.
            outUsed = out.size();
            regionEnd = buffer.LineEnd(line);
        }
        // Line ends are copied line by line, so a text with mixed ones keeps them.
        out += LineEndText(buffer, line);
    }
    // Drops the unchanged lines gathered after the last change; they stay in the buffer untouched.
    out.resize(outUsed);
    outcome.found = outcome.replaced = static_cast<int>(steps.size());
    editing.ReplaceRecordedAs(regionStart, regionEnd - regionStart, out, std::move(steps), caret);
    return outcome;
}

}  // namespace

ReplaceOutcome ReplaceOccurrences(SourceBuffer& buffer, SourceEditing& editing, std::string_view pattern,
                                  std::string_view replacement, const SearchOptions& options, bool all,
                                  const std::function<ReplaceAnswer(const TextMatch&)>& confirm)
{
    SearchOptions forward = options;
    // Direction and wrapping are ignored here: the run goes once from the caret to the end, so it
    // cannot come round to text it has already replaced.
    forward.backward = false;
    forward.wrap = false;
    ReplaceOutcome outcome;
    if (pattern.empty())
        return outcome;
    // A replacement with a line break takes the loop below, because ReplaceAllInOneChange goes on
    // treating a changed line as one line.
    if (all && !confirm && replacement.find_first_of("\r\n") == std::string_view::npos) {
        const TextMatch first = FindNext(buffer, buffer.Caret().caret, pattern, forward);
        return first.Found() ? ReplaceAllInOneChange(buffer, editing, first, pattern, replacement, forward)
                             : outcome;
    }
    TextSpot from = buffer.Caret().caret;
    // The first search skips the character at the caret; later ones start
    // right after the text just replaced or declined.
    TextMatch match = FindNext(buffer, from, pattern, forward);
    while (match.Found()) {
        ++outcome.found;
        // Moved before the question, because the confirm of SourceEditor::RunReplace scrolls to
        // the caret to show the occurrence.
        editing.MoveCaret({match.pos, 0}, false);
        const ReplaceAnswer answer = confirm ? confirm(match) : ReplaceAnswer::Yes;
        // Leaves before the buffer is touched again. RunReplace also answers Cancel when the file
        // was reloaded during the question, and match then belongs to the old text.
        if (answer == ReplaceAnswer::Cancel) {
            outcome.cancelled = true;
            break;
        }
        long next = match.pos + match.length;
        if (answer == ReplaceAnswer::Yes) {
            editing.ReplaceRange(match.pos, match.length, replacement);
            ++outcome.replaced;
            // A match of 3 at position 10 replaced by 5 bytes continues at 15; a declined one
            // continues at 13.
            next = match.pos + static_cast<long>(replacement.size());
        }
        if (!all)
            break;
        // Looked up anew after each edit, since a replacement with line breaks changes the line
        // numbers and their count.
        const int line = buffer.LineOfPosition(next);
        const int lastLine = buffer.LineCount() - 1;
        match = Forward(buffer, line, next, lastLine, buffer.Length() + 1, pattern, forward);
    }
    // The caret stands on the last occurrence found.
    return outcome;
}

SearchState& SharedSearchState()
{
    static SearchState state;
    return state;
}

void EnterIntoHistory(wxArrayString& history, const wxString& text)
{
    // The comparison respects case, so Foo and foo are separate entries. A text already there
    // moves to the front: entering c into a, b, c gives c, a, b.
    const int index = history.Index(text, true);
    if (index != wxNOT_FOUND)
        history.RemoveAt(static_cast<size_t>(index));
    history.Insert(text, 0);
}
