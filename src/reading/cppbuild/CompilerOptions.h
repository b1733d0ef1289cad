// A compiler's command line read as the compiler's driver reads it: the
// folders its #includes are searched in, its macros and the files it reads
// before the source's first line. One table holds the options of gcc's and
// clang's drivers (and of clang's compiler proper, which -Xclang reaches)
// that take a value, with the form each value is written in; an option is
// matched as the drivers match it, by the longest name whose form takes the
// word, so that "-include-pch" is never "-include" of "-pch".
#pragma once

#include "reading/cppbuild/ResponseFiles.h"
#include "reading/text/SourceStructure.h"

#include <wx/string.h>

#include <string>
#include <vector>

// What a source's command line says of how the compiler reads it. The
// folders it searches are an IncludeSearch: -iquote; -I; -isystem; -idirafter
// (each with its aliases), every folder absolute, and the folder the build
// runs in (the entry's "directory", or clang's -working-directory) as
// `commandDirectory`. `outside`, the compiler's own folders, is no option's
// to say: CompilerFoldersOf gives it.
struct CompileFlags : IncludeSearch
{
    // The files read before the source's first line: -include, as written
    // (a relative path is looked for in `commandDirectory` first, then as a
    // quoted #include is), after the header a lone -include-pch stands for
    // (see there). An empty path is a file that can't be read: one that may
    // declare anything, so names stay long.
    std::vector<wxString> forced;
    // -imacros: files whose macros alone the compiler takes, read before
    // the -include files. As written, like `forced`.
    std::vector<wxString> macroFiles;
    // -D NAME[=VALUE] and -U NAME: a define with its value ("1" where none
    // is given), an undefine with none. Each macro once, with its last -D
    // or -U (which is all the compiler keeps of it), where its first stood.
    struct Define
    {
        wxString name;
        wxString value;
        bool undefine = false;
    };
    std::vector<Define> defines;
    // The root the compiler's own folders are below (-isysroot, else
    // --sysroot), absolute; empty: none given.
    wxString sysroot;
    // -nostdinc (and clang's -nostdlibinc): the compiler's own folders are
    // not searched; -nostdinc++ (or -stdlib++-isystem): its C++ library's
    // are not.
    bool noStandardFolders = false;
    bool noStandardCxxFolders = false;
    // The compiler the command runs (its first word, or the one after a
    // launcher's: "ccache g++"), as written; and the options that change
    // the compiler's own macros (-std=, -ansi, -x, -m..., -f..., -O...,
    // -pthread, -undef, -nostdinc, clang's --target= and -target; those
    // handed to the compiler proper with the option that hands them), in
    // their order, each word as written. CompilerMacroLines asks the
    // compiler for those macros.
    std::string compiler;
    std::vector<std::string> macroOptions;
    // Where the command was read short, and what its response files came
    // to (ExpandResponseFiles). What isn't read may hold any option
    // (HidesOptions: all but what follows a NUL byte, which the compiler
    // doesn't read either): `forced` then starts with a file that can't be
    // read.
    using Cut = CommandCut;
    std::vector<Cut> cuts;
    CommandRead read;
};

// The words of a command line as a POSIX shell splits them (quotes and
// backslashes; nothing is expanded or run), up to one past the compiler's
// and commandline::kMaxCommandWords: the rest is never read.
std::vector<std::string> ShellWords(const std::string& command);

// The flags that the words of a command line give (the first word is the
// compiler's), relative paths taken from `directory`:
// - each "@FILE" is replaced by the words of the response file FILE
//   (relative to `directory`), as the drivers do before reading any option;
//   a file that can't be read (no regular file, past its bound, nested too
//   deep, past the bound of all a command's response files, named within
//   itself) may hold any option, and so may the words past the command's
//   bound: it counts as a forced file that can't be read, and `cuts` says
//   why;
// - "-Xclang X", "-Xpreprocessor X" and "-Wp,X,Y" hand X (and Y) to the
//   compiler proper, which reads them after the driver's own options;
// - an option that takes a value where this table doesn't use it is
//   passed over with its value, whether joined or the next word;
// - "=DIR" or "$SYSROOT/DIR" on a folder is below the sysroot, where one
//   is given;
// - -include-pch FILE: clang reads the precompiled header as the header it
//   was made from. Where an -include forces that header (FILE without its
//   ".pch" or ".gch", as CMake writes for clang) there is nothing more to
//   read; else that header, beside FILE, stands for it where it is a
//   regular file; else the precompiled header counts as a forced file that
//   can't be read, whose names the wizards can't know.
CompileFlags CompileFlagsFromWords(const std::vector<std::string>& words, const wxString& directory);

// The lines the compiler reads before the source's first line by its flags
// (IncludedFiles::CommandLine): each -D as "#define NAME VALUE" and each -U
// as "#undef NAME", in their order, then each -imacros file, then each
// forced file as an #include of its path. The reader can't take a file's
// macros without its declarations, so an -imacros file is an #include that
// finds nothing: a file that may define any macro, so names stay long.
SourceLines CommandLineLines(const CompileFlags& flags);

// The compiler's own folders (`folders`, as it lists them asked without
// these flags) as the flags have it search them: none under -nostdinc; none
// of its C++ library's (a folder named "c++" on the way) under -nostdinc++;
// with a sysroot, the system's folders (/usr/include, /usr/local/include
// and a target's folder in either) below the sysroot instead, and the
// compiler's own and its C++ library's where they are, as gcc and clang
// search them given a sysroot that holds no compiler of its own.
std::vector<wxString> CompilerFoldersOf(const CompileFlags& flags, const std::vector<wxString>& folders);

// One line for each way the command was read short (`flags.cuts`), after
// the database's name `database`, naming each response file relative to
// `project` where it is inside it, else to the command's folder.
std::vector<wxString> CommandLineNotes(const CompileFlags& flags, const wxString& database, const wxString& project);

// Tests (the differential check's break): the options' table read without
// its row of -undef, so that the word is -u's (the linker's) of the value
// "ndef", which changes no macro; false puts the row back.
void SetUndefRowLeftOutForTesting(bool leftOut);
