// Where a Perl file loads the program's generated code ("..._pnx.pl"):
// the line of its "require" or "do", and the modules its "use" statements
// load while perl compiles it, whose own files may load that code.
#pragma once

#include "codegen/Markers.h"
#include "reading/perl/PerlTokens.h"

#include <wx/string.h>

#include <string>
#include <vector>

// The line that loads the file whose path line `line` puts in a variable
// ("my $generated = dirname(__FILE__) . '/shop_pnx.pl';"): the first
// "require $generated" or "do $generated" below it. The package in effect
// there is the one the file is compiled in, whatever package the path was
// made in ("package main;" may stand between them). `line` itself where it
// makes no variable or nothing loads it.
int PerlLoadOfPathOnLine(const std::vector<PerlToken>& tokens, int line);

// The first line of code of a Perl file that names a "..._pnx" file or
// module in its code or a string (not in a comment, documentation, a
// here-document or after __END__), or -1. `scan` is the file's scan
// (PerlFileReading::scan).
int PerlLineNamingGeneratedCode(const SourceLines& lines, const BraceScan& scan);

// The modules a Perl file's "use" statements load while perl compiles the
// file ("use Shop::UI::Designer;"), and the folders their files are looked
// for in, in perl's order: the folders the file's "use lib" names (a
// literal path, or one below "$FindBin::Bin" or "$FindBin::RealBin", taken
// from the file's folder), then, where the file is a module ("package
// Shop::Register;" in lib/Shop/Register.pm), the folder its package names
// it below, then lib/ beside the file's folder or beside its parent (bin/
// and lib/ of a distribution). A use of a pragma (a lowercase name) or of
// the toolkit's own modules is none, and at most a few are kept. Made from
// the file's path and lines alone: nothing is read.
struct PerlUsedModules
{
    std::vector<wxString> folders;
    std::vector<std::string> modules;

    bool operator<(const PerlUsedModules& other) const
    {
        return folders != other.folders ? folders < other.folders : modules < other.modules;
    }
};

// None where `path` is empty.
PerlUsedModules PerlUsedModulesOf(const wxString& path, const SourceLines& lines, const PerlFileReading& file);

// Whether one of the modules loads the generated code in package main as
// perl loads the module: a "require" or "do" of it in the module's file, in
// package main and in no sub. Each module's file is the first found in the
// folders, as perl finds it. Only regular files are read
// (reading/text/RegularFiles.h), each of at most 1 MiB.
bool PerlUsedModuleLoadsGeneratedCode(const PerlUsedModules& used);
