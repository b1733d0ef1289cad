// What the user's own code declares, read from its lines by the shape of
// the language, markers or not: the classes (and the module-level names a
// class would replace), the package in effect at a line of a Perl file, and
// the head of a C# method. The wizards ask before they add a class or a
// method, so that nothing they add collides with what is there.
//
// These are plain readings of lines, not parsers: they read only the code of
// a line (C++, C# and Perl through codegen/BraceLines: no comment, string,
// here-document or documentation counts), and otherwise read a line as a
// programmer lays it out.
#pragma once

#include "codegen/Markers.h"
#include "codegen/PythonLines.h"

#include <wx/string.h>

#include <vector>

// The line (index) that declares a class or other type of that name at the
// level where the class wizard puts its classes, or -1:
//   - C++ (header or source): the definition of a class, struct or union,
//     or a template of that name ("class Other;", a forward declaration,
//     and "class Other *p" name one without declaring it); an enum (also
//     "enum class"), a typedef or a "using NAME =" alias of that name;
//   - C#: a class, struct, interface, enum or record;
//   - Python: any name the module binds (a class, function or coroutine,
//     an assignment, an import, a for or with target, at any depth of
//     if/try/with/for/while; a later class would replace it), outside
//     strings and comments;
//   - Perl: a package, in either of its forms.
int FindClassDeclaration(MarkerFile file, const SourceLines& lines, const wxString& name);

// Why the wizards leave a file alone: the reader of its language can't be
// sure how the language reads it (codegen/SourceStructure). The message
// names the file, the line and the reason; empty when the file can be read.
wxString FileReadingRefusal(MarkerFile file, const SourceLines& lines, const wxString& fileName);

// The package in effect at the start of line `line` of a Perl file: the
// last "package NAME;" statement above it (outside documentation), or
// "main". A package block ("package NAME { ... }") above the line has ended
// there and changes nothing.
wxString PerlPackageAt(const SourceLines& lines, int line);

// Whether the line is the head of a C# method of that name, by its shape:
// attributes and modifiers or none ("Button GetGift()" as well as
// "public override bool Validate()"), a type, the name, then "(" (or "<"
// for a generic method). Calls, statements and declarations of variables
// are not heads.
bool IsCSharpMethodHead(const wxString& line, const wxString& method);

// Python's reading of a file's lines (codegen/PythonLines), one per line:
// whether a statement starts there, its indentation and the class or
// function whose body holds it. Every wizard reads a Python file's
// structure through this, so that strings, comments and brackets are told
// apart in one place.
std::vector<PythonScopedLine> ReadPythonScopes(const SourceLines& lines);

// The blanks a C++ file puts in front of its access labels ("public:"),
// counted from the head of the class they stand in ("class X" at column 0
// and " public:" give " "); empty when the file has no label deeper than
// its class's head.
wxString CppAccessLabelIndent(const SourceLines& lines);
