// What the modules a Perl file loads may do to its packages' bases, read
// from their files: each module's file is the first found in the folders
// the file's own modules are looked for in (PerlUsedModules::folders,
// reading/perl/PerlLoads.h), as perl finds it, and read once for the
// reader however often it is asked; the modules a module loads are read
// the same way.
#pragma once

#include "reading/perl/PerlPackageBases.h"

#include <wx/string.h>

#include <vector>

// The reader of the modules found in `folders` (PerlPackageIsAWindow's
// `modules`). A module whose file is not found changes nothing but its
// own package (PerlModuleBases), as does one found where no regular file
// stands (as PerlLoads.h reads modules); one whose file is found but
// can't be read (over 1 MiB, more than a few dozen read for one reader)
// may change any package's bases. A module loaded again within
// its own reading (modules that load each other) adds nothing there: its
// changes count where it was first asked for. A copy shares what was read.
PerlModuleBasesOf PerlModuleBasesInFolders(std::vector<wxString> folders);
