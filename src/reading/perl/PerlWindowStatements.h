// What the reading of a Perl class's window (PerlWindow.cpp) learns from
// the statements of a sub's body above the mark: the blocks still open
// there, with the variables they declare, what those may hold (the
// class's object, a window, the sub's first argument), the fields that
// keep them, the dialog function's calls, the windows made in others,
// the menu bars set, the methods called, the frames made and the
// accessors read into them.
// PerlWindowStatements.cpp walks the statements once to read them; the
// decisions that take them stay with the window's reading. Not for other
// readers: PerlWindow.h is the reading's interface.
#pragma once

#include "reading/perl/PerlTokens.h"

#include <wx/string.h>

#include <string>
#include <vector>

namespace perlwindow {

enum class WindowHolds
{
    Nothing,
    Argument,  // the sub's first argument: the object in a method
    Object,    // the class's object and its window: the parent's constructor, blessed, "Wx::Dialog::new($class"
    Window,    // a toolkit window made ("Wx::Dialog->new"), not (yet) the class's object
    Plain,     // the class's object, no window: "bless {}, $class"
};

struct WindowCandidate
{
    std::string name;
    WindowHolds holds;
    int line;
};

// "my $dlg = $self->{dlg} = ...", "$self->{dlg} = $dlg": the variable and
// the field of another that hold the same value.
struct WindowField
{
    std::string variable;
    std::string object;  // "$self"
    wxString access;     // "->{dlg}", as written
};

// A call of the dialog function: what it is called on ("$dlg",
// "$self->{dlg}"; empty when that is no variable or field), the
// expression as written, and its line.
struct DialogCall
{
    std::string variable;  // the scalar it starts with
    wxString window;       // "$dlg", "$self->{dlg}"; empty when it names no variable or field
    wxString written;
    int line;
};

// A call of SetMenuBar ("$self->{frame}->SetMenuBar( $bar );"): the
// window it is called on, as written (empty where that is no variable,
// field or accessor), the scalar it starts with, and its line.
struct MenuBarCall
{
    wxString window;
    std::string variable;
    int line;
    size_t order = 0;  // the index of the token its statement starts with in the sub read
    // Traced through a method of the class's (MenuBarsOfCalls): called on
    // what the caller's object doesn't reach.
    bool unreachable = false;
};

// A method called at a statement's start ("$self->_build_menus;",
// "$self->_build_menus( ... );"): its invocant, name, line and the index
// of the statement's first token; where the call is the statement and
// hands the method one variable ("$self->_set_dialog( $dialog );", an
// attribute's writer), that variable.
struct MethodCall
{
    std::string variable;
    std::string method;
    int line;
    size_t order;
    std::string argument;
};

// A variable given what a method of another returns, called without
// arguments ("my $dialog = $self->dialog;", "$frame = $self->frame();"):
// an accessor read, an attribute's reader.
struct AccessorRead
{
    std::string variable;  // "$dialog"
    std::string object;    // "$self"
    std::string method;    // "dialog"
    int line;
    size_t order;  // the index of the token its statement starts with
};

// A frame made ("$self->{frame} = Wx::Frame->new( ... )", "my $frame =
// MyFrame->new"): the variable or field that holds it, as written, and
// its line.
struct FrameMade
{
    wxString holder;
    int line;
};

// A window made as a child of another ("my $panel = Wx::Panel->new( $self,
// -1 )"): the variable or field that holds it and its parent, as written.
struct WindowParent
{
    wxString child;   // "$panel", "$self->{panel}"
    wxString parent;  // "$self"
    // A dialog or frame made in another window: the events of its controls
    // stop at it and don't rise to the parent.
    bool topLevel;
};

// A block open at the mark, with the variables declared in it ("my") and
// what they may hold, declared or assigned there.
struct WindowBlock
{
    std::vector<std::string> declared;
    std::vector<WindowCandidate> candidates;
    std::vector<WindowField> fields;
    std::vector<DialogCall> calls;
    std::vector<WindowParent> parents;
    std::vector<MenuBarCall> menuBars;
    std::vector<MethodCall> methodCalls;
    std::vector<FrameMade> frames;
    std::vector<AccessorRead> reads;
};

// The blocks open at token `mark` of the sub's body, the body first, as
// its statements from the body's "{" up to the mark leave them
// (WindowReader in PerlWindowStatements.cpp); `dialogFunctions`: the
// dialog functions the file's markers name, whose calls are read.
std::vector<WindowBlock> ReadOpenBlocks(const SourceLines& lines, const std::vector<PerlToken>& tokens,
                                        const PerlSub& sub, size_t mark,
                                        const std::vector<wxString>& dialogFunctions);

}  // namespace perlwindow
