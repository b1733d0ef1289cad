// Texts with the caret marked, for the editing tables: "|" is the caret,
// "^" the anchor of a selection, and each "~" right before either is one
// column of empty space past the end of the line.
#pragma once

#include "editor/SourceBuffer.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline PlainSourceBuffer MarkedBuffer(std::string_view marked)
{
    std::string text;
    TextSpot caret, anchor;
    bool anchored = false;
    int pending = 0;
    for (char c : marked) {
        if (c == '~') {
            ++pending;
        } else if (c == '|' || c == '^') {
            const TextSpot spot{static_cast<long>(text.size()), pending};
            (c == '|' ? caret : anchor) = spot;
            anchored |= c == '^';
            pending = 0;
        } else {
            text += c;
        }
    }
    PlainSourceBuffer buffer(std::move(text));
    buffer.SetCaret({anchored ? anchor : caret, caret});
    return buffer;
}

inline std::string Marked(const SourceBuffer& buffer)
{
    const CaretState state = buffer.Caret();
    std::vector<std::pair<TextSpot, char>> marks = {{state.caret, '|'}};
    if (state.HasSelection())
        marks.push_back({state.anchor, '^'});
    std::sort(marks.begin(), marks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::string_view text = buffer.Text(0, buffer.Length());
    std::string out;
    long at = 0;
    int shown = 0;
    for (const auto& [spot, mark] : marks) {
        if (spot.pos > at) {
            out += text.substr(at, spot.pos - at);
            at = spot.pos;
            shown = 0;
        }
        out.append(static_cast<size_t>(std::max(0, spot.virtualSpace - shown)), '~');
        shown = std::max(shown, spot.virtualSpace);
        out += mark;
    }
    out += text.substr(at);
    return out;
}
