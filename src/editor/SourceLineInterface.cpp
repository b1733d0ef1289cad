/*
 * Answers questions about a buffer's text by scanning it, without changing it: where a text or a
 * marker occurs, and which bracket pairs with the one beside the caret. The bracket search counts
 * nesting outwards from the caret, line by line, within a fixed number of lines. It reads lines
 * through SearchedText, which may put blanked code in place of the text; offsets found in that
 * code are used as buffer offsets, so the two must agree character for character.
 */
#include "editor/SourceLineInterface.h"

#include "codegen/Markers.h"

#include <algorithm>

namespace {

// The partner of a bracket, or 0.
char PartnerOf(char c)
{
    switch (c) {
    case '(': return ')';
    case ')': return '(';
    case '[': return ']';
    case ']': return '[';
    case '{': return '}';
    case '}': return '{';
    default: return 0;
    }
}

bool IsClosing(char c)
{
    return c == ')' || c == ']' || c == '}';
}

bool IsOpening(char c)
{
    return c == '(' || c == '[' || c == '{';
}

// A line's text as the search reads it: its code when the window holds it.
std::string_view SearchedText(const SourceBuffer& buffer, int line, const LineCodeWindow* code)
{
    if (code && line >= code->first && line - code->first < static_cast<int>(code->lines.size()))
        return code->lines[static_cast<size_t>(line - code->first)];
    return LineText(buffer, line);
}

// Walks left from before, which is itself not looked at, while depth counts the pairs still open.
// In f(a(b)) with the caret at the end, before is 6: the ) at 5 makes depth 2, the ( at 3 brings
// it back to 1 and the ( at 1 to 0, so offset 1 is the match.
long SearchBackwards(const SourceBuffer& buffer, int caretLine, long before, char closing, const LineCodeWindow* code)
{
    const char opening = PartnerOf(closing);
    int depth = 1;
    const int lowest = std::max(0, caretLine - BracketSearchLines);
    for (int line = caretLine; line >= lowest; --line) {
        const std::string_view text = SearchedText(buffer, line, code);
        long i = line == caretLine ? before : static_cast<long>(text.size());
        while (i-- > 0) {
            if (text[i] == opening && --depth == 0)
                return buffer.LineStart(line) + i;
            if (text[i] == closing)
                ++depth;
        }
    }
    return -1;
}

// The mirror of SearchBackwards, except that after is itself the first offset looked at, so the
// caller passes the one behind the opening bracket.
long SearchForwards(const SourceBuffer& buffer, int caretLine, long after, char opening, const LineCodeWindow* code)
{
    const char closing = PartnerOf(opening);
    int depth = 1;
    const int highest = std::min(buffer.LineCount() - 1, caretLine + BracketSearchLines);
    for (int line = caretLine; line <= highest; ++line) {
        const std::string_view text = SearchedText(buffer, line, code);
        for (long i = line == caretLine ? after : 0; i < static_cast<long>(text.size()); ++i) {
            if (text[i] == closing && --depth == 0)
                return buffer.LineStart(line) + i;
            if (text[i] == opening)
                ++depth;
        }
    }
    return -1;
}

}  // namespace

int FindLine(const SourceBuffer& buffer, std::string_view text, int start)
{
    if (text.empty() || start < 0 || start >= buffer.LineCount() ||
        text.find_first_of("\r\n") != std::string_view::npos)
        return -1;
    const long from = buffer.LineStart(start);
    // One search over the rest of the buffer is enough: text has no line break, so a hit lies
    // within one line and its position gives that line.
    const std::string_view rest = buffer.Text(from, buffer.Length() - from);
    const size_t hit = rest.find(text);
    return hit == std::string_view::npos ? -1 : buffer.LineOfPosition(from + static_cast<long>(hit));
}

int CollectMarkerNames(const SourceBuffer& buffer, std::string_view marker, std::vector<std::string>& names)
{
    names.clear();
    if (marker.find_first_of("\r\n") != std::string_view::npos)
        return 0;
    const int count = buffer.LineCount();
    for (int line = 0; line < count; ++line) {
        std::string_view rest;
        if (MarkerTextRest(LineText(buffer, line), marker, &rest))
            names.emplace_back(rest);
    }
    return static_cast<int>(names.size());
}

bool BracketNextToCaret(const SourceBuffer& buffer, TextSpot caret)
{
    if (caret.virtualSpace > 0)
        return false;
    const int line = buffer.LineOfPosition(caret.pos);
    const std::string_view text = LineText(buffer, line);
    const long offset = caret.pos - buffer.LineStart(line);
    const long n = static_cast<long>(text.size());
    // These tests must stay in step with FindMatchingBracket: a closing bracket counts only before
    // the caret, an opening one only at it.
    return (offset >= 1 && offset <= n && IsClosing(text[offset - 1])) || (offset < n && IsOpening(text[offset]));
}

long FindMatchingBracket(const SourceBuffer& buffer, TextSpot caret, const LineCodeWindow* code)
{
    if (caret.virtualSpace > 0)
        return -1;
    const int line = buffer.LineOfPosition(caret.pos);
    const std::string_view text = LineText(buffer, line);
    const std::string_view lineCode = SearchedText(buffer, line, code);
    const long offset = caret.pos - buffer.LineStart(line);
    const long n = static_cast<long>(text.size());
    // A bracket the reader left as code is searched for in code only.
    const auto inCode = [&](long at) { return lineCode.size() == text.size() && lineCode[at] == text[at]; };

    const char before = offset >= 1 && offset <= n ? text[offset - 1] : ' ';
    if (IsClosing(before)) {
        // A closing bracket without a partner does not end the search: in )( with the caret in
        // between, the ( is tried next.
        const long match = SearchBackwards(buffer, line, offset - 1, before, inCode(offset - 1) ? code : nullptr);
        if (match >= 0)
            return match;
    }
    const char at = offset < n ? text[offset] : ' ';
    if (IsOpening(at))
        return SearchForwards(buffer, line, offset + 1, at, inCode(offset) ? code : nullptr);
    return -1;
}
