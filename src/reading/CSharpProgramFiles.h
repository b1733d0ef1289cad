// The other files of the C# program a file belongs to, as the compiler is
// given them: the nearest project file above the file (its folder first,
// then each folder up) decides. An SDK-style project (<Project Sdk="...">)
// compiles every .cs file below its folder but those in bin/, obj/ and
// folders whose name starts with a dot, and the files its Compile items
// add; an old-style one only the files its Compile items list. Without a
// project file, the .cs files beside the file are the program.
//
// What is not known keeps the program unread (CSharpProgram::unread), so
// that names stay in their long form: a Compile item with a wildcard or a
// property, a project that imports other project files (an SDK-style
// project's Directory.Build.props or .targets that holds Compile items or
// imports), a file that can't be read, and more files or bytes than are
// read at all.
#pragma once

#include "reading/CSharpNames.h"

#include <functional>

// Reads the lines of a file as the editor would show them; false when it
// can't.
using CSharpFileReader = std::function<bool(const wxString& path, SourceLines* lines)>;

// How much of a program is read before it counts as unread.
struct CSharpProgramBounds
{
    size_t files = 2000;
    unsigned long long bytes = 32ull * 1024 * 1024;
};

// The paths of the program's other .cs files (not `sourcePath` itself), in
// a stable order; *unread why they may not be all (empty when they are).
std::vector<wxString> FindCSharpProgramFiles(const wxString& sourcePath, const CSharpProgramBounds& bounds,
                                             wxString* unread);

// The program's other files read through `read`, each once, within the
// bounds; a file past them or one `read` can't read makes the program
// unread.
CSharpProgram ReadCSharpProgram(const wxString& sourcePath, const CSharpFileReader& read,
                                const CSharpProgramBounds& bounds = CSharpProgramBounds());
