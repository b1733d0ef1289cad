// The skeletons of source files, written from one template per kind of
// file: every file of a kind starts with the same head (a comment header,
// the includes or imports the generated code needs, and the marker below
// which the class adder puts the first class), so a header line or a marker
// is written one way only.
//
// A new file is that head and a few empty lines: the text a project source
// file starts with when it does not exist yet. A program is the head and a
// frame and an application class with the parts the project wizard's
// choices ask for (project/Skeletons.h). Nothing here touches a file or a
// window: the editor lays the lines into a new, unsaved text
// (editor/NewSourceFile.h) and the user's save writes them; the wizard
// writes the program's lines to its files.
//
// Names taken from the file names and the document go into code: the C++
// name part becomes the header's include guard and the document's base name
// a Python module name, so they must be identifiers; the rest goes into
// string literals and comments, which no name may break out of. A skeleton
// that would not compile is refused with a message instead of being laid.
#pragma once

#include "codegen/Markers.h"

#include <wx/string.h>

// What a new file starts with: its lines, or the message why it starts empty.
// No lines and no message: there is nothing to lay (a script that names the
// document's generated module, opened without a document).
struct SourceSkeleton
{
    SourceLines lines;
    wxString message;
};

// The names a skeleton is built from: full paths of the files and the base
// name of the document's generated files (empty without a document).
struct SkeletonNames
{
    wxString path;        // the script file, or the C++ source file of the pair
    wxString headerPath;  // the C++ header file of the pair (may be empty)
    wxString documentBase;
};

// The skeleton of one kind of file: CppSource and CppHeader use the pair
// (both are named after the source's name part), the scripts use path.
SourceSkeleton NewSourceSkeleton(MarkerFile file, const SkeletonNames& names);

// What a program skeleton holds beside the head: its class names, the
// names it calls the generated code by, and the parts it is made of.
struct ProgramSkeletonChoices
{
    wxString appClassName;
    wxString frameClassName;
    wxString resourceClass;    // C#: the class of the generated code
    wxString menuBarFunction;  // the generated functions of the starter resources
    wxString toolBarFunction;
    bool menuBar = false;          // a method that makes the menubar ...
    bool menuBarResource = false;  // ... from the generated function
    bool toolBar = false;
    bool toolBarResource = false;
    bool statusBar = false;
    bool onSize = false;
    bool onCloseWindow = false;
    bool onQuit = false;
    bool onUpdateUI = false;
    bool onAbout = false;
};

// The lines of a whole program file of this kind, named as for
// NewSourceSkeleton (for C++ the pair's names, the document's base name in
// documentBase). The names are not checked here: the wizard has checked
// them (CheckSkeletonNames).
SourceLines ProgramSkeleton(MarkerFile file, const SkeletonNames& names, const ProgramSkeletonChoices& choices);

// Why name cannot stand as an identifier in a skeleton of this language, as
// a sentence; empty when it can. The skeletons only ever write such a name
// with a prefix or suffix of their own, so no keyword can come of it.
wxString SkeletonIdentifierFault(const wxString& name, CodeLanguage language);
