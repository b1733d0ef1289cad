// A compiler's command line read as the compiler reads it: the folders
// its #includes are searched in, its macros and the files it reads before
// the source's first line.
#pragma once

#include "reading/SourceStructure.h"

#include <wx/string.h>

#include <string>
#include <vector>

// What a source's command line says of how the compiler reads it, every
// folder absolute.
struct CompileFlags
{
    // -iquote, -I and -isystem, each in the order given (IncludeSearch).
    std::vector<wxString> quoted;
    std::vector<wxString> user;
    std::vector<wxString> system;
    // -include: files read before the source's first line, as written: a
    // relative path is looked for in `directory` first, then as a quoted
    // #include is.
    std::vector<wxString> forced;
    // The folder the build runs in (the entry's "directory").
    wxString directory;
    // -D NAME[=VALUE] and -U NAME, in order: a define with its value
    // ("1" where none is given), an undefine with none.
    struct Define
    {
        wxString name;
        wxString value;
        bool undefine = false;
    };
    std::vector<Define> defines;
};

// The words of a command line as a POSIX shell splits them (quotes and
// backslashes; nothing is expanded or run).
std::vector<std::string> ShellWords(const std::string& command);

// The flags that the words of a command line give, relative paths taken
// from `directory`.
CompileFlags CompileFlagsFromWords(const std::vector<std::string>& words, const wxString& directory);

// The lines the compiler reads before the source's first line by its flags
// (IncludedFiles::CommandLine): each -D as "#define NAME VALUE" and each -U
// as "#undef NAME", in their order, then each -include as an #include of
// its path.
SourceLines CommandLineLines(const CompileFlags& flags);

