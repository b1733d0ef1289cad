// Whether a Perl package is one of the toolkit's windows, as its bases show
// it: what the wizards may bind a handler on, or ask for a control, is a
// window, and perl finds a window's methods ("Connect", "FindWindow") only
// through the package's @ISA.
#pragma once

#include "reading/PerlTokens.h"
#include "reading/SourceStructure.h"

#include <wx/string.h>

#include <vector>

// Whether package `package` is shown to be a window: the bases the file
// gives it ("use base", "use parent", "@ISA = ...", "push @ISA, ...",
// "@Shop::Till::ISA = ...", and the "extends" of Moo, Moose and Mouse),
// read in the order of the file, an assignment to @ISA replacing those
// before, reach a window class of wxPerl ("Wx::Frame"), directly or through
// packages of the file. A base that is neither, a class of another file or
// of the toolkit that is no window ("Wx::App"), shows nothing; nor does a
// name in a comment or one that code makes ("use base $class"). structure:
// the file's (ReadPerlStructure); the tokens are visited once
// (PerlWindowWork).
bool PerlPackageIsAWindow(const SourceLines& lines, const std::vector<PerlToken>& tokens,
                          const SourceStructure& structure, const wxString& package);

// Whether `name` is a window class of wxPerl ("Wx::Dialog", "Wx::Panel").
bool IsPerlToolkitWindowClass(const std::string& name);
