// Whether a Perl package is one of the toolkit's windows, as its bases show
// it: what the wizards may bind a handler on, or ask for a control, is a
// window, and perl finds a window's methods ("Connect", "FindWindow") only
// through the package's @ISA.
#pragma once

#include "reading/perl/PerlBaseNames.h"
#include "reading/perl/PerlTokens.h"

#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

// What a module's file may do to packages' bases as perl loads it and calls
// its import: read from the module's lines (PerlModuleBasesOfLines), its
// file found as perl finds it (reading/perl/PerlModuleBases.h).
struct PerlModuleBases
{
    // The packages whose @ISA its code, or a module it loads, may set or
    // change by name ("@MyFrame::ISA = ...", "package MyFrame; our @ISA =
    // ...", its own package's among them).
    std::vector<std::string> packages;
    // That of the package that loads it or calls its import: an import (or
    // the file's own code) that names its caller's @ISA by a name code
    // makes ("@{"${caller}::ISA"} = ...", "push @{caller() . '::ISA'},
    // ..."), an @ISA it exports through Exporter ("our @EXPORT =
    // qw(@ISA)"), or a module it loads that may.
    bool callers = false;
    // Any package's: a name code makes that names no caller, or in a sub
    // other than import (which anyone may call), an eval of a text naming
    // @ISA, the toolkit's own bases, a list of loads code makes, a file
    // found but not read.
    bool any = false;
};

// What a module by name ("Shop::Base") may do (none where its file is not
// found: it is taken to change only the bases of the package it is named
// for, as any module whose file is not read).
using PerlModuleBasesOf = std::function<PerlModuleBases(const std::string& module)>;

// Whether package `package` is shown to be a window once the file is
// loaded: the bases the file surely gives it reach a window class of
// wxPerl ("Wx::Frame"), directly or through packages of the file. Only
// what surely runs as the file loads counts, in the order perl runs it:
// "use base" and "use parent" (wherever they stand, as perl compiles the
// file; use base adds no base the package already is then:
// PerlCompiledBases.h), then the statements at the top level of the file, of a package's
// block or of a bare block ("our @ISA = ...", "@Shop::Till::ISA = ...",
// "push @ISA, ...", and the "extends" of Moo, Moose and Mouse where the
// package uses one of them), each with a list written literally (strings
// of names, "qw(...)"), up to a "return", "last", "next", "redo" or
// "goto" outside a sub. Nothing proves what a statement does under a
// condition, in a loop, an eval, a sub or an anonymous sub, with a
// statement modifier, or with a list code makes ("('Wx::Frame') x 0",
// "grep { ... } ..."); where such a statement may set the bases, they are
// none known from it on, and where it may set them at any time (in a sub),
// or @ISA is changed in a way not followed ("local @ISA", "*ISA = ...",
// splice, shift, pop, undef, an "extends" the file defines itself), the
// package shows nothing. An "our @ISA" names another package's @ISA from
// the next statement on (in its own statement a second "@ISA" is still
// the one before it). A module's file that a statement loads ("use base"
// and "use parent" without -norequire require each base, "extends" each
// class, "use NAME", "require NAME") may set the bases of the package it
// is named for anew, wherever the program's @INC finds it (unless the file
// surely set it loaded in %INC before): a package of the file loaded so
// has no base known from there on (one set at run time after a "use"
// still counts). A file that may change the toolkit's own bases,
// or any package's by a name code makes ("@{"${class}::ISA"}", an eval of
// a text naming @ISA), shows no window. A base that is neither a window
// class nor a package of the file shows nothing. A module's file that
// the file loads anywhere ("use", "require", the lists of use base, use
// parent and extends), as `modules` reads it, may also change other
// packages: each package it may change by name, and each package of the
// file that loads it or names it ("Shop::Base->import") where it may change
// its caller's, shows nothing (its own package is followed as above);
// where it may change any package's, no package shows a window. The tokens
// are visited once (PerlWindowWork).
bool PerlPackageIsAWindow(const SourceLines& lines, const std::vector<PerlToken>& tokens, const wxString& package,
                          const PerlModuleBasesOf& modules = PerlModuleBasesOf());

// What a module's lines (a file perl loads as a module) may do to packages'
// bases, the modules it loads read through `modules`.
PerlModuleBases PerlModuleBasesOfLines(const SourceLines& lines, const std::vector<PerlToken>& tokens,
                                       const PerlModuleBasesOf& modules);

// Whether `name` is a window class of wxPerl ("Wx::Dialog", "Wx::Panel").
bool IsPerlToolkitWindowClass(const std::string& name);
