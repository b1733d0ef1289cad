// How a path the user's files name (the build's database, an #include) is
// compared with another: one absolute '/' form.
#pragma once

#include <wx/string.h>

// `path` made absolute from `directory` (when relative and a directory is
// given) with "." and ".." taken out, in the '/' form: how a file the build
// or an #include names is compared with another.
wxString AbsoluteUnixPath(const wxString& path, const wxString& directory);
