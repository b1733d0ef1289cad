// The lines of a file written out in a test of the readers and wizards: the
// text (UTF-8) split at its line breaks, a text that ends in one ending in
// an empty line; and back, each line ended by a line break.
#pragma once

#include "codegen/Markers.h"

#include <string>

inline SourceLines TextLines(const char* text)
{
    SourceLines lines;
    const wxString all = wxString::FromUTF8(text);
    size_t start = 0;
    for (size_t end = all.find('\n'); end != wxString::npos; end = all.find('\n', start)) {
        lines.push_back(all.Mid(start, end - start));
        start = end + 1;
    }
    lines.push_back(all.Mid(start));
    return lines;
}

inline SourceLines TextLines(const std::string& text)
{
    return TextLines(text.c_str());
}

inline std::string LinesText(const SourceLines& lines)
{
    std::string text;
    for (const wxString& line : lines)
        text += std::string(line.utf8_str()) + "\n";
    return text;
}
