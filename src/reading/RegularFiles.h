// Every file of the user's project that a reader opens (included headers,
// a program's other files, project and props files, build databases,
// packages' __init__.py) goes through here. Only a regular file is read: a
// FIFO, a device or a socket placed where a file is expected would block
// the window or never end, so it counts as unread, as does a file larger
// than the caller's bound.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>

// The bytes of the regular file at `path` (symbolic links followed), at
// most maxBytes of them; false when it is no regular file, is larger, or
// can't be read whole. Never blocks on what isn't a regular file.
bool ReadRegularFile(const wxString& path, size_t maxBytes, std::string* bytes);

// Whether `path` names a regular file (symbolic links followed).
bool IsRegularFile(const wxString& path);

// How many times the two above have looked at a file since the process
// began: a window that reads the user's files once can be shown to.
unsigned long RegularFileVisits();

// `path` made absolute from `directory` (when relative and a directory is
// given) with "." and ".." taken out, in the '/' form: how a file the build
// or an #include names is compared with another.
wxString AbsoluteUnixPath(const wxString& path, const wxString& directory);
