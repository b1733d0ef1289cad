// The lines of a file written out in a test of the structure readers: the
// text (UTF-8) split at its line breaks, a text that ends in one ending in
// an empty line.
#pragma once

#include "codegen/Markers.h"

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
