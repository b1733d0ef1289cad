// How a path the user's files name (the build's database, an #include) is
// compared with another: one absolute '/' form.
#pragma once

#include <wx/string.h>

// `path` made absolute from `directory` (when relative and a directory is
// given) with "." and ".." taken out, in the '/' form: how a file the build
// or an #include names is compared with another.
wxString AbsoluteUnixPath(const wxString& path, const wxString& directory);

// The folder that holds `path` in the '/' form (the text before its last
// '/'), empty for a name with no folder: "/" holds "/a" as "".
wxString UnixFolderOf(const wxString& path);

#include <string>

// The same form for a path in UTF-8 bytes, made without the toolkit's file
// names: what a build database of tens of thousands of entries is indexed
// by. A relative path with no directory stays relative; ".." above the
// root is the root.
std::string NormalUnixPath(const std::string& path, const std::string& directory);

// `path` (absolute, in UTF-8 bytes) with every link on it resolved, as the
// file system reaches it; empty where it can't be (not there, a loop).
std::string RealUnixPath(const std::string& path);
// The same for a file that may not be there: its folder's links resolved,
// its name kept; empty where the folder can't be resolved either.
std::string RealUnixFilePath(const std::string& path);
