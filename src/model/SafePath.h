// Names that come from a document and become file names or configuration
// keys must stay inside the project's directory.
#pragma once

#include <wx/string.h>

// True for a plain file name: not empty, no path separator, not "." or "..",
// not absolute.
bool IsBareFileName(const wxString& name);

// True for a name made of letters, digits and underscores, not starting with
// a digit (function names that become file names).
bool IsPlainIdentifier(const wxString& name);

// Joins a bare name to a directory; false with a message otherwise.
bool ResolveInDirectory(const wxString& directory, const wxString& name,
                        wxString* fullPath, wxString* error);

// A directory as the user typed it, with a leading "~" (alone or before a
// "/") replaced by the home directory, as a shell would do; nothing else of
// the text is interpreted ("~user", variables and "~" further in stay).
wxString ExpandHomeDirectory(const wxString& typed);
