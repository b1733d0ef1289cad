// The build database a C++ project's build writes (compile_commands.json),
// read as the language servers read it: the compiler's command for one
// source gives the folders its #includes are found in.
#pragma once

#include "reading/cppbuild/CompilerOptions.h"
#include "reading/text/SourceStructure.h"

#include <wx/string.h>

#include <string>
#include <utility>
#include <vector>

// The database for the file at `path` (absolute), where FindDatabasePlace
// finds it (reading/cppbuild/DatabasePlaces.h): compile_commands.json in the file's
// folder or a parent, in a build/ or builddir/ folder of one of them, or
// where its presets or .clangd say, the nearest first. Empty when there is
// none.
wxString FindCompileCommands(const wxString& path);

// The flags of the entry for `source` (absolute) in the database's text:
// its own entry, else that of a source in the same folder of the same
// stem (a header's source), else that of the first source in the same
// folder. False when the text isn't a database (not JSON, not an array of
// entries) or no entry fits: the source is then read as without one. An
// entry that can't be read (CompileDatabase) is as none.
bool CompileFlagsOf(const std::string& database, const wxString& source, CompileFlags* flags);

// The flags of `source` in the database FindCompileCommands finds for it,
// read once per change of the file (ReadCompileDatabase); false where
// there is none, or it is unreadable or malformed, or it holds no entry
// that fits. Each database found but not (wholly) read, and which was
// taken of several, is added to `notes` in one line, and so is a database
// read that holds no entry for the source, each way the entry's command
// was read short (CommandLineNotes), and an -imacros file it names.
bool ReadCompileFlags(const wxString& source, CompileFlags* flags, std::vector<wxString>* notes = nullptr);

// The project's tree of the file at `source` (absolute): the folder whose
// files name its build database (FindDatabasePlace), or without one the
// source's folder.
wxString ProjectTreeOf(const wxString& source);

// What a source's build couldn't tell the wizards, each in one line.
struct BuildNotes
{
    // The build database found but not (wholly) read, which was taken of
    // several, a source it holds no entry for, and each way the entry's
    // command was read short (ReadCompileFlags): true whatever the
    // wizards write.
    std::vector<wxString> build;
    // Each search list of the compiler's or the toolkit's that couldn't be
    // had (CompilerSearchFolders): it says that names below an #include
    // not found are written in full, so it is shown only where an #include
    // is not found.
    std::vector<wxString> unknownFolders;
    // The compiler's own macros for the entry's flags, where they couldn't
    // be had (CompilerMacroLines): which compiler and why. An #if that
    // tests one is then read both ways, and an #include in a branch the
    // build drops may keep names long, so it is shown where an #include
    // keeps names long.
    std::vector<wxString> unknownMacros;
};

// The files the C++ source at `source` (absolute; empty for one not saved)
// and the header beside it include, found as its build finds them: the
// folders of its entry in the build database (none without one: only the
// including file's folder), then the compiler's own and the toolkit's
// (reading/cppbuild/CompilerSearchPaths.h), with the macros and forced headers of
// its command line (CommandLineLines). The entry's folders within the real
// folder of a project's tree opened through a link are named through the
// tree, as the source is. `open` as for IncludedFilesFound. The macros are
// known (IncludedFiles::MacrosKnown) where the entry's command is read
// whole. `notes` (when given) gets what couldn't be read or asked.
IncludedFiles IncludedFilesOfBuild(const wxString& source, const IncludedFiles::Reader& open = IncludedFiles::Reader(),
                                   BuildNotes* notes = nullptr);
