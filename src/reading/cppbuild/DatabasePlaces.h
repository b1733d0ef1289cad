// Where a C++ project keeps its build database (compile_commands.json): as
// the language servers look for it (the source's folder or a parent, or a
// build/ folder of one), and where the project's own files say it is:
// CMake's presets' binary folders, clangd's configuration, and meson's
// builddir/.
#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

struct DatabasePlace
{
    // The database taken (absolute); empty when none is found.
    wxString database;
    // The project's tree: the folder whose files named the database (the
    // one that holds it, its build folder, its presets or its .clangd);
    // without a database, the source's folder.
    wxString project;
    // Each database found but not taken, in one line: one that is no
    // regular file, and which was taken where more than one was found.
    std::vector<wxString> notes;
};

// The place of the database for the file at `source` (absolute). Of each
// folder from the source's up, the first that names a database is taken;
// where it names more than one, the newest (by modification time) is.
DatabasePlace FindDatabasePlace(const wxString& source);

// The binary folders of the configure presets in a CMakePresets.json or
// CMakeUserPresets.json text (`more` another's, whose presets the first
// may inherit from), absolute from `sourceDir`, with ${sourceDir},
// ${sourceParentDir}, ${sourceDirName}, ${presetName} and ${dollar}
// expanded; a preset whose folder needs anything else (the environment,
// the generator) is left out, as is a hidden one.
std::vector<wxString> PresetsBinaryFolders(const std::string& presets, const std::string& more,
                                           const wxString& sourceDir);

// The folder a .clangd text names in CompileFlags' CompilationDatabase, as
// written; empty when it names none (or names Ancestors or None). Only a
// fragment without an If: condition counts.
wxString ClangdDatabaseFolder(const std::string& clangd);

// `path` as a note names it: relative to `project` when inside it.
wxString NameInProject(const wxString& path, const wxString& project);
