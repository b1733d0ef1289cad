// What the Python readers share of a statement's text: its lines joined
// (strings masked, comments dropped), the word at a place, the separators
// outside brackets. For reading/Python*.cpp only.
#pragma once

#include "reading/text/CharClasses.h"
#include "reading/python/PythonPlaces.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pyreading {

// One statement's code, its lines joined by a blank (strings masked,
// comments dropped), and where each line's code starts in it.
struct JoinedStatement
{
    size_t line = 0;
    size_t end = 0;
    std::string code;
    std::vector<size_t> starts;
    bool opensBlock = false;

    // The index of the line that holds the byte at `offset`.
    int LineOf(size_t offset) const
    {
        // The last line that starts at or before the offset (the first always does).
        const size_t i = static_cast<size_t>(std::upper_bound(starts.begin() + 1, starts.end(), offset) -
                                             starts.begin()) - 1;
        return static_cast<int>(line + i);
    }
};

// Joins into *statement, whose buffers a loop over every statement keeps.
inline void JoinStatementInto(const std::vector<PlacedPythonLine>& placed, size_t line, JoinedStatement* into)
{
    JoinedStatement& statement = *into;
    statement.line = line;
    statement.code = placed[line].code;
    statement.starts.assign(1, 0);
    statement.opensBlock = placed[line].scoped.line.opensBlock;
    size_t end = line + 1;
    for (; end < placed.size() && placed[end].scoped.line.continued; ++end) {
        statement.code += ' ';
        statement.starts.push_back(statement.code.size());
        statement.code += placed[end].code;
        statement.opensBlock = statement.opensBlock || placed[end].scoped.line.opensBlock;
    }
    statement.end = end;
}

inline JoinedStatement JoinStatement(const std::vector<PlacedPythonLine>& placed, size_t line)
{
    JoinedStatement statement;
    JoinStatementInto(placed, line, &statement);
    return statement;
}

// The word at `at` ("" when no name starts there).
inline std::string_view WordAt(std::string_view text, size_t at)
{
    if (at >= text.size() || !IsNameByte(text[at]) || (at > 0 && IsNameByte(text[at - 1])))
        return {};
    size_t end = at;
    while (end < text.size() && IsNameByte(text[end]))
        ++end;
    return text.substr(at, end - at);
}

inline bool IsOpening(char c)
{
    return c == '(' || c == '[' || c == '{';
}

inline bool IsClosing(char c)
{
    return c == ')' || c == ']' || c == '}';
}

// The positions of the separator outside brackets, from `from` to `to`.
inline std::vector<size_t> TopLevel(std::string_view text, char separator, size_t from = 0,
                             size_t to = std::string_view::npos)
{
    std::vector<size_t> found;
    int depth = 0;
    for (size_t i = from; i < text.size() && i < to; ++i) {
        const char c = text[i];
        if (IsOpening(c))
            ++depth;
        else if (IsClosing(c) && depth > 0)
            --depth;
        else if (depth == 0 && c == separator)
            found.push_back(i);
    }
    return found;
}

inline std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlankByte(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlankByte(text.back()))
        text.remove_suffix(1);
    return text;
}

// The closing bracket of the one at `open`, all brackets counted alike, or
// npos where the code doesn't close it.
inline size_t ClosingBracket(std::string_view code, size_t open)
{
    int depth = 0;
    for (size_t i = open; i < code.size(); ++i) {
        if (IsOpening(code[i]))
            ++depth;
        else if (IsClosing(code[i]) && --depth == 0)
            return i;
    }
    return std::string_view::npos;
}

// The parts of code[from, to) between its top-level commas, each trimmed,
// with where it starts in the code (an empty part, as after a trailing
// comma, left out).
inline std::vector<std::pair<std::string_view, size_t>> CommaItems(std::string_view code, size_t from, size_t to)
{
    std::vector<std::pair<std::string_view, size_t>> items;
    std::vector<size_t> commas = TopLevel(code, ',', from, to);
    commas.push_back(to);
    size_t start = from;
    for (const size_t comma : commas) {
        const std::string_view raw = code.substr(start, comma - start);
        const std::string_view item = Trimmed(raw);
        if (!item.empty())
            items.emplace_back(item, start + static_cast<size_t>(item.data() - raw.data()));
        start = comma + 1;
    }
    return items;
}

// The arguments of the call whose "(" stands at `open`, as CommaItems
// gives them: to its ")", or to the end of the code where it isn't closed.
inline std::vector<std::pair<std::string_view, size_t>> CallArguments(std::string_view code, size_t open)
{
    const size_t close = ClosingBracket(code, open);
    return CommaItems(code, open + 1, close == std::string_view::npos ? code.size() : close);
}

}  // namespace pyreading
