// The files that come beside the program rather than inside it: help books
// and message catalogs. They are looked for in the executable's directory
// first, then in the program's data directory.
#pragma once

#include <wx/arrstr.h>
#include <wx/filename.h>
#include <wx/string.h>

// A path made absolute against the current directory, with environment
// variables, "~", "." and ".." resolved; letter case is kept.
wxFileName NormalizedFileName(const wxString& path);

// The directories searched, in order, each without a trailing separator.
wxArrayString ProgramFileDirectories();

// "help.hhp", or "help_" + code + ".hhp" when a translation is active.
wxString HelpBookName(const wxString& languageCode);

// The first existing file "helpfiles/<relativePath>" below one of the
// directories, as a full path; empty when there is none.
wxString FindHelpBook(const wxArrayString& directories, const wxString& relativePath);
