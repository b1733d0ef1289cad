// What the wizards read of a user's Perl file before they write into it:
// the variable that holds the window where the handlers' bindings go, read
// from the tokens and subs of reading/PerlTokens (the reading of the
// packages reads the same ones).
#pragma once

#include "codegen/Markers.h"

#include <wx/string.h>

// The variable ("$self", "$this") that holds the window in the sub whose
// body holds line `line` (the handler declarations marker), as the lines
// above it in that body make it: "my $NAME = ...->SUPER::new(...)", "my
// ($NAME) = ...", a parent's constructor named in full ("->Wx::Dialog::new"),
// "bless" around it or on it, or a variable declared first and assigned
// later ("my ($NAME, $total); $NAME = ...->SUPER::new(...)", counted in the
// block that declares it); in a sub other than "new", the first
// argument ("my $NAME = shift", "my ($NAME, ...) = @_", a signature's
// first variable: "sub init ($NAME, %args) {"). Only names whose
// blocks are still open at the line count. Where no one name is left (none,
// two, the line in no sub), *fault is the refusal, naming the line.
wxString PerlWindowVariable(const SourceLines& lines, int line, const wxString& fileName, wxString* fault);
