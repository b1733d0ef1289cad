// Where a Perl class's code holds its window: what the handlers' bindings
// below the handler declarations marker are made on, and how the class's
// methods (a getter) reach it from their object. Read from the tokens and
// subs of reading/PerlTokens (the reading of the packages reads the same
// ones).
//
// The window is what the dialog function fills: the first argument of its
// call above the line ("&main::BuyDialogFunc( $dlg, 1 );", a function a
// "dialog function" marker of the file names). Where the sub calls none,
// it is the one variable the lines above make a window: "my $NAME =
// ...->SUPER::new(...)", "my ($NAME) = ...", a parent's constructor named
// in full ("->Wx::Dialog::new", or "Wx::Dialog::new($class, ...)", which
// blesses into the class itself), "bless" around it or on it, a toolkit
// window made ("Wx::Dialog->new(...)"), or a variable declared first and
// assigned later ("my ($NAME, $total); $NAME = ...->SUPER::new(...)",
// counted in the block that declares it); in a sub other than "new", the
// first argument ("my $NAME = shift", "my ($NAME, ...) = @_", a
// signature's first variable: "sub init ($NAME, %args) {"). Only names
// whose blocks are still open at the line count.
#pragma once

#include "codegen/Markers.h"
#include "reading/PerlTokens.h"

#include <wx/string.h>

// The variable or field ("$self", "$this", "$self->{dlg}") that holds the
// window in the sub whose body holds line `line` (the handler declarations
// marker). Where the reader finds no one window (none, two, the line in no
// sub, a dialog function called on what is no variable), *fault is the
// refusal, naming the line and what to write. tokens: the lines'
// (PerlFileTokens).
wxString PerlWindowVariable(const SourceLines& lines, const std::vector<PerlToken>& tokens, int line,
                            const wxString& fileName, wxString* fault);

// The window as a method of the class reaches it from its object
// `invocant` ("$_[0]"), the window being read at line `line` as
// PerlWindowVariable reads it: the invocant itself where the object is the
// window (made by the parent's constructor, blessed, a method's first
// argument), "$_[0]->{dlg}" where the object keeps the window in a field
// ("my $dlg = $self->{dlg} = Wx::Dialog->new(...)", or the dialog function
// called on "$self->{dlg}"). Where the window is neither, *fault is the
// refusal, naming the line that makes it and what to write; where the
// reader finds no window at all, the invocant (the object is taken for
// the window, as a skeleton's is).
wxString PerlWindowOfObject(const SourceLines& lines, const std::vector<PerlToken>& tokens, int line,
                            const wxString& invocant, const wxString& fileName, wxString* fault);
