// What the document sets for one generated file: whether string literals are
// translatable, Python's unicode prefix, and where the resource file lives
// (bitmap lists export their PNG files beside it).
#pragma once

#include <wx/string.h>

struct CodeOptions
{
    bool translatable = false;   // string literals are translatable
    bool pythonUnicode = false;  // Python literals carry the u prefix
    wxString baseName;           // the resource file's name without directory and extension
    wxString directory;          // the resource file's directory, without a trailing separator
};
