// How a user's C++ file lays out its classes, for the class wizard to lay
// out a new one the same way. What the file declares is read by
// reading/SourceStructure.
#pragma once

#include "codegen/Markers.h"

#include <wx/string.h>


// The blanks a C++ file puts in front of its access labels ("public:"),
// counted from the head of the class they stand in ("class X" at column 0
// and " public:" give " "); empty when the file has no label deeper than
// its class's head.
wxString CppAccessLabelIndent(const SourceLines& lines);
