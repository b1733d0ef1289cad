// Marker comments: the comment lines that tie a user's own source file to
// the code wizards.
//
// The program keeps no record of the classes, handlers and getters it has
// put into a user's source: the file is the only record. Every writer of
// such code (new-file skeletons, application skeletons, the class adders)
// lays down marker lines, and every wizard reads the class names from them
// and finds the place for new lines by them. Writers and readers share the
// texts below, character for character.
//
// A marker line is indentation, the language's comment leader, one blank
// and the marker text ("PNX: " and a phrase); a class marker adds one blank
// and its argument, the class name (for the dialog-function marker the
// function name, " for " and the class name). Readers look at the marker
// text and what follows it only: the indentation and leader are the
// writers' convention, so a marker behind code still counts.
//
// Readers never guess. A class marker belongs to a class only when the
// first word that follows the marker text on its line (all up to a blank)
// is that class's name (Foo never takes FooBar's line); anything after a
// blank behind it, a comment say, is the user's. A marker line whose first
// word begins with the class's name but is no name ("Foo;") is reported
// with its file and line. A marker the search needs that is missing,
// that appears on more than one line, that stands on the last line although
// its class's lines must follow it, or that stands in another order than the
// writers lay the markers down, is reported with a message naming the file
// and the marker, and nothing is changed.
#pragma once

#include "codegen/Language.h"

#include <wx/string.h>

#include <initializer_list>
#include <string_view>
#include <vector>

// A file's text as the wizards read it: one string per line, no line ends.
using SourceLines = std::vector<wxString>;

// The kinds of file that carry markers. A C++ class has a header and a
// source, each with markers of its own; a script is one file.
enum class MarkerFile { CppHeader, CppSource, CSharp, Perl, Python };

// The script file of a language (C++ has two files; it gives CppSource).
MarkerFile ScriptMarkerFile(CodeLanguage language);
// The language of a file (C++ for both C++ files).
CodeLanguage LanguageOfMarkerFile(MarkerFile file);

enum class Marker
{
    // File markers: new classes go below them.
    ClassDeclarations,     // C++ header
    ClassImplementations,  // C++ source
    Classes,               // C#, Perl, Python
    // Class markers, followed by the class's name.
    MethodDeclarations,          // C++ header: the class's getters
    MemberVariableDeclarations,  // C++ header: where the user keeps members; no wizard reads it
    HandlerDeclarations,         // C++ header: declarations; scripts: bindings in the constructor
    EventTable,                  // C++ source: directly above the class's event table
    HandlerImplementations,      // C++ source and scripts: handler bodies
    Methods,                     // scripts: the class's getters
    DialogFunction,              // C++ source and scripts: "function for class"
};

// The marker text: "PNX: " and the phrase, for example
// "PNX: handler declarations for".
const char* MarkerText(Marker marker);
// True for the markers that name a class; false for the three file markers.
bool IsClassMarker(Marker marker);

// The whole line a writer lays down: indentation, comment leader, the text
// and, for a class marker, one blank and the argument. Empty when the
// marker has no place in that kind of file.
wxString MarkerLine(MarkerFile file, Marker marker, const wxString& argument = wxString());
// The argument of a dialog-function marker: the function, " for ", the class.
wxString DialogFunctionArgument(const wxString& function, const wxString& className);

// The text a search for the marker of a class looks for: the marker text,
// one blank and the class name; a file marker's text alone. Messages quote it.
wxString MarkerSearchText(Marker marker, const wxString& className = wxString());

// ---- Reading ---------------------------------------------------------------------

// What follows the first occurrence of the marker text on the line (UTF-8
// bytes), trimmed at both ends, when the line holds the marker: its text
// followed by the end of the line or by anything but a letter, digit or "_".
// False when it holds no such marker, and for an empty marker text. The
// source editor reads its lines through this too.
bool MarkerTextRest(std::string_view line, std::string_view markerText, std::string_view* rest);
// The same for one of the program's markers on a line of a file.
bool MarkerRest(const wxString& line, Marker marker, wxString* rest);
// False when the line holds no marker at all (not the text every marker
// begins with): a search for several markers asks it first of each line.
bool MayHoldMarker(const wxString& line);

// The class a class marker's line names: the first word after the marker
// text (for the dialog-function marker after " for "), empty when nothing
// follows. False when the line holds no such marker.
bool MarkerClassName(const wxString& line, Marker marker, wxString* name);

// The class names that follow a class marker (MarkerClassName), in file
// order, each once; lines with nothing after the marker name no class and
// are left out.
std::vector<wxString> CollectMarkerNames(const SourceLines& lines, Marker marker);

// The entries of the dialog-function markers: which dialog function fills
// which class's window. A line that does not read "function for class"
// (one word each; anything after a blank behind the class is left aside)
// is left out.
struct DialogFunctionEntry
{
    wxString function;
    wxString className;
};
std::vector<DialogFunctionEntry> CollectDialogFunctions(const SourceLines& lines);
// The class whose marker names exactly that function (the first such
// entry, as the file reads: the wizards pre-select it, and the user picks
// another class of the same dialog by hand); empty when none does.
wxString ClassOfDialogFunction(const std::vector<DialogFunctionEntry>& entries, const wxString& function);

// Why a class name read from a marker line cannot name a class in code: it
// must be an identifier of the file's language (a Perl package may join
// several with "::"), no keyword. The message names the file and the line
// (index line); empty when the name is sound.
wxString MarkerClassNameFault(MarkerFile file, const wxString& className, const wxString& fileName, int line);
// The fault of the first line of that class marker whose name is unsound,
// or empty. Lines with nothing after the marker name no class.
wxString MarkerNamesFault(const SourceLines& lines, MarkerFile file, Marker marker, const wxString& fileName);

// The message of a command that found no line at all with the marker it
// collects class names from: "Missing text mark "..." in <file>."
wxString MissingMarkerMessage(Marker marker, const wxString& fileName);

// Where a marker stands and where the lines that go with it are inserted:
// new lines go before the line with index insertAt (insertAt may equal the
// line count: at the end of the file).
struct MarkerPlace
{
    int line = -1;
    int insertAt = -1;
};

// The result of a search: the place, or the message that says why there is
// none. Errors travel as values; the caller shows the message.
struct MarkerSearch
{
    MarkerPlace place;
    wxString message;
    bool Found() const { return message.empty(); }
};

// Finds the one line of the marker (of className, for a class marker) in
// the file and the place where new lines go. Any marker may have more text
// after it (a class marker after a blank behind its class name); a class
// marker's class name must be sound (MarkerClassNameFault), and a line
// meant for the class whose name can't be read is reported by its line.
//   - below a file marker, or below a C++ class marker or a script's
//     handler-declarations marker (line + 1);
//   - a script's methods and handler-implementations markers keep the
//     blank line below them: below that line (line + 2); when code follows
//     the marker directly, directly below the marker (line + 1);
//   - a C++ event table's new entries go directly above its
//     END_EVENT_TABLE line, which must follow the marker before any other
//     class's event table begins.
// fileName names the file in the messages.
MarkerSearch FindMarker(const SourceLines& lines, MarkerFile file, Marker marker, const wxString& className,
                        const wxString& fileName);

// The places of several markers of one class in one file, all or nothing:
// each is found as FindMarker finds it, and they must stand in the order
// given, the order in which the writers lay them down (an event table ends
// before the next marker begins). One message for the first fault.
struct MarkerSearches
{
    std::vector<MarkerPlace> places;  // one per marker asked for, in that order
    wxString message;
    bool Found() const { return message.empty(); }
};
MarkerSearches FindClassMarkers(const SourceLines& lines, MarkerFile file, std::initializer_list<Marker> markers,
                                const wxString& className, const wxString& fileName);
