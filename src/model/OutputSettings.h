// Settings a whole-file writer sets from the document before any item writes,
// and that the item writers read. They keep their values until the next
// write sets them.
#pragma once

#include <wx/string.h>

// The resource file's name without directory and extension.
extern wxString OutputBaseName;
// The resource file's directory, without a trailing separator.
extern wxString OutputDirectory;
// String literals are translatable for the language being written.
extern bool OutputTranslatable;
// Python literals carry the unicode prefix.
extern bool OutputPythonUnicode;
// The value of the first automatic identifier constant.
extern int FirstAutomaticId;
