// Where a Perl class's code holds its window: what the handlers' bindings
// below the handler declarations marker are made on, and how the class's
// methods (a getter) reach it from their object. Read from the tokens and
// subs of reading/perl/PerlTokens (the reading of the packages reads the same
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
// whose blocks are still open at the line count. The class's object (made
// by the parent's constructor, a window blessed, a method's first
// argument) counts for the window only where the class's bases show it to
// be one (PerlPackageIsAWindow): perl finds a window's methods on it
// through them alone. (Where the lines above fill it with the dialog
// function, or make a window in it, it is one, or they fail before the
// line.) Where the sub calls no dialog function, the window may be what an
// attribute of the object holds (Moo's, Moose's or Mouse's "has", lazy or
// not) whose builder or default makes it and fills it with the dialog
// function at its own depth before it returns it: the variable the lines
// above read it into ("my $dialog = $self->dialog;"), else the attribute
// as the object reads it ("$self->dialog"), reading which builds it.
//
// The class's object is a variable that holds it there: made by the
// parent's constructor, a window or a hash blessed ("bless {}, $class" is
// an object that is no window), a method's first argument. The window was
// made in another ("Wx::Panel->new( $self, -1 )"), or is kept in a field
// of it, as the lines above write it: "$self->{dlg} = $dlg", or an
// attribute that the package (using Moo, Moose or Mouse) declares with
// "has" set through its writer ("$self->_set_dialog($dlg)" for "is =>
// 'rwp'", "$self->dialog($dlg)" for 'rw', a "writer" named) or read
// through its reader ("my $dlg = $self->dialog;"), which the class's
// methods read through its reader ("->dialog").
#pragma once

#include "codegen/Markers.h"
#include "reading/perl/PerlPackageBases.h"
#include "reading/perl/PerlTokens.h"

#include <wx/string.h>

// Where a handler's binding goes at line `line` (the handler declarations
// marker) in the sub whose body holds it, so that the handler runs on the
// class's object, as the class's other methods do:
// - where the object is the window the dialog function fills, or an
//   ancestor of it ("my $panel = Wx::Panel->new( $self, -1 );" filled by
//   the dialog function), the binding is made on the object and hands the
//   toolkit the handler itself: command events rise to it, and the menu's
//   events are its own (`object` empty);
// - where the object only holds the window (a field, "$self->{dlg}", an
//   accessor, "$self->window", or a variable beside it), the binding is
//   made on the window and calls the object's method: `object` is the
//   variable that holds the object ("$self");
// - where no variable above the mark holds the class's object (a window
//   blessed below it), on the window, with the handler itself.
// Where the reader can't tell the window (none, two, only the class's
// object where its bases don't show it a window, the line in no sub, a
// dialog function called on what is neither variable, field nor
// accessor) or the object (two), *fault is the refusal, naming the line
// and what to write. tokens: the lines' (PerlFileTokens).
//
// `menu`: the binding is a menu's. Its events go to the frame that holds
// the menu bar, never to a dialog: where "SetMenuBar" is called above the
// mark, the binding is made on the window it is called on ("$self", the
// object itself, hands the toolkit the handler; "$self->{frame}", a frame
// the object holds, gets the closure), and where that names no variable,
// field or accessor, or two windows, *fault names its line. A frame an
// attribute's builder sets the menu bar of is such a window too, held as
// the dialog's attribute is. Where none is called the binding is the
// others' (a popup menu's events go to the window it pops up on).
//
// `modules` reads what the modules the file loads may do to its packages'
// bases (PerlPackageIsAWindow); none read where unset.
//
// The reading walks the file's tokens once for its subs and once (each
// way) for the statements above the mark, however deep they nest
// (PerlWindowWork, reading/text/ReadingWork.h, counts the tokens visited).
struct PerlHandlerPlace
{
    wxString window;  // "$self", "$dlg", "$self->{dlg}", "$self->window"
    wxString object;  // "$self" where the binding calls the object's method; else empty
};
PerlHandlerPlace PerlHandlerBinding(const SourceLines& lines, const std::vector<PerlToken>& tokens, int line,
                                    const wxString& fileName, wxString* fault, bool menu = false,
                                    const PerlModuleBasesOf& modules = PerlModuleBasesOf());

// The window the bindings at line `line` use, as a method of the class
// reaches it from its object `invocant` ("$_[0]"): the invocant itself
// where the object is that window or an ancestor of it (the toolkit's
// FindWindow searches every window below), "$_[0]->{dlg}" or
// "$_[0]->window" where the object keeps it in a field or reaches it by an
// accessor (or an attribute's reader, where the lines above set the
// attribute to it through its writer, or read it from the attribute: one
// the package declares, or a role's, MarkedPackage::RoleAttributeReader).
// Where the object can't reach the window, or the reader can't
// tell it (as PerlHandlerBinding), *fault is the refusal, naming the line
// that decides and what to write.
wxString PerlWindowOfObject(const SourceLines& lines, const std::vector<PerlToken>& tokens, int line,
                            const wxString& invocant, const wxString& fileName, wxString* fault,
                            const PerlModuleBasesOf& modules = PerlModuleBasesOf());
