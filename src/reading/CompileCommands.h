// The build database a C++ project's build writes (compile_commands.json),
// read as the language servers read it: the compiler's command for one
// source gives the folders its #includes are found in.
#pragma once

#include "reading/SourceStructure.h"

#include <wx/string.h>

#include <string>
#include <utility>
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

// The database for the file at `path` (absolute): compile_commands.json in
// the file's folder or a parent, or in a "build" folder of one of them,
// the nearest first. Empty when there is none.
wxString FindCompileCommands(const wxString& path);

// The flags of the entry for `source` (absolute) in the database's text:
// its own entry, else that of a source in the same folder of the same
// stem (a header's source), else that of the first source in the same
// folder. False when the text isn't a database (not JSON, not an array of
// entries) or no entry fits: the source is then read as without one.
bool CompileFlagsOf(const std::string& database, const wxString& source, CompileFlags* flags);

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

// The flags of `source` in the database FindCompileCommands finds for it,
// read as a regular file of bounded size; false where there is none, or it
// is unreadable or malformed.
bool ReadCompileFlags(const wxString& source, CompileFlags* flags);

// The files the C++ source at `source` (absolute; empty for one not saved)
// and the header beside it include, found as its build finds them: the
// folders of its entry in the build database (none without one: only the
// including file's folder), then the compiler's own and the toolkit's
// (reading/CompilerSearchPaths.h), with the macros and forced headers of
// its command line (CommandLineLines). `open` as for IncludedFilesFound.
IncludedFiles IncludedFilesOfBuild(const wxString& source, const IncludedFiles::Reader& open = IncludedFiles::Reader(), std::vector<wxString>* notes = nullptr);
