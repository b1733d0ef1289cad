// The other files of the C# program a file belongs to, as the compiler is
// given them: the nearest project file above the file (its folder first,
// then each folder up) decides. An SDK-style project (<Project Sdk="...">)
// compiles every .cs file below its folder but those in bin/, obj/ and
// folders whose name starts with a dot, and the files its Compile items
// add; an old-style one only the files its Compile items list. The build
// reads the nearest Directory.Build.props above the project before it, and
// the nearest Directory.Build.targets after it: their Compile items count
// as the project's own (a relative path is the project's, as MSBuild
// takes it). A <Compile Remove="..."> takes a file out again, by its path
// or a pattern ("Legacy\**", "**/*.Designer.cs").
//
// Project files are XML, read by the XML parser in time linear in their
// bytes (reading/csharp/MsBuildProjectFiles.h); one that isn't well-formed is
// unread.
//
// Each file found has a role. Compiled: the compiler is given it with the
// file. Beside: it may be given it or not (the files beside a file that no
// project compiles, one a Condition adds or removes, one a Remove with a
// property may take out), so it may lengthen a name but never shorten one:
// its "global using" holds or doesn't. Referenced: a file of a library the program references by
// <ProjectReference> (found by the same rules): its public types are the
// program's to reach, its "global using" directives hold only there. A
// library that can't all be read is left out whole, as if unreferenced.
//
// The project's Using items become "global using" directives of the
// program (Include, Alias, Static), after the implicit ones its SDK gives
// where ImplicitUsings is on; a Remove takes one out again. One a Condition
// adds or removes, or one of two projects that compile the file, may hold
// or not.
//
// An Import of a project file inside the project's tree (the nearest folder
// above the project with a solution or a repository, else the folder above
// the project's) is read where it stands, its items as the importing
// file's, through the same reader and within the same bounds: imports
// nested at most 16 deep and 64 files, a file imported again read once
// (as the build reads it), so that a cycle ends there. A Compile item's wildcards ("..\Shared\**\*.cs") are
// expanded as MSBuild expands them, within the bounds of the folders and
// files the walk of a project's folder visits; its Exclude taken out. A
// wildcard's walk starts inside the project's tree or not at all ("/**",
// "../../../**" would walk the system's folders): such an item leaves the
// program unread. Notes name the tree's files relative to it.
//
// What is not known keeps the program unread (CSharpProgram::unread), so
// that names stay in their long form: a Compile item with a property the
// reading doesn't know, a wildcard or an import outside the tree or with
// such a property, Compile items a target adds, a project file that can't
// be read or isn't XML, and more files, folders or bytes than are read at
// all.
#pragma once

#include "reading/csharp/CSharpNames.h"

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

struct CSharpFoundFile
{
    wxString path;
    CSharpFileRole role = CSharpFileRole::Compiled;
};

// The program's "global using" directives that its project files give:
// those that surely hold, and those that may hold or not.
struct CSharpProjectUsings
{
    std::vector<CSharpUsing> sure;
    std::vector<CSharpUsing> maybe;
};

// The program's other .cs files (not `sourcePath` itself), in a stable
// order: the program's, then its libraries'; *unread why they may not be
// all (empty when they are); *usings (where given) what its project files
// import for every file; *tree (where given) the project's tree, which
// the notes name files relative to.
std::vector<CSharpFoundFile> FindCSharpProgramFiles(const wxString& sourcePath, const CSharpProgramBounds& bounds,
                                                    wxString* unread, CSharpProjectUsings* usings = nullptr,
                                                    wxString* tree = nullptr);

// The program's other files read through `read`, each once, within the
// bounds; a file of the program past them or one `read` can't read makes
// the program unread (a library's leaves the library out).
CSharpProgram ReadCSharpProgram(const wxString& sourcePath, const CSharpFileReader& read,
                                const CSharpProgramBounds& bounds = CSharpProgramBounds());
