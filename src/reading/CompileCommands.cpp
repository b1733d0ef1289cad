#include "reading/CompileCommands.h"

#include "reading/CompileDatabase.h"
#include "reading/CompilerOptions.h"
#include "reading/CompilerSearchPaths.h"
#include "reading/DatabasePlaces.h"
#include "reading/UnixPaths.h"

#include <wx/filename.h>


wxString FindCompileCommands(const wxString& path)
{
    return FindDatabasePlace(path).database;
}

bool CompileFlagsOf(const std::string& database, const wxString& source, CompileFlags* flags)
{
    return CompileDatabase::FromText(database)->FlagsOf(source, flags);
}

namespace {

// A database as a note names it: relative to the project's tree, through
// ".." where it stands beside the tree (a .clangd or a preset may name a
// build folder anywhere); in full where the two share no folder but the
// root, which a relative name would only lengthen.
wxString NameFromProject(const wxString& path, const wxString& project)
{
    const wxString inside = NameInProject(path, project);
    if (inside != path || project.empty() || !path.StartsWith("/") || !project.StartsWith("/"))
        return inside;
    // The folders of the tree, and the length of the path they share.
    const wxString tree = project.EndsWith("/") ? project : project + "/";
    size_t shared = 0;
    for (size_t i = 0; i < tree.length() && i < path.length() && tree[i] == path[i]; ++i)
        if (tree[i] == '/')
            shared = i + 1;
    if (shared <= 1)
        return path;
    wxString name;
    for (size_t i = shared; i < tree.length(); ++i)
        if (tree[i] == '/')
            name += "../";
    return name + path.Mid(shared);
}

// The flags of `source` in the database found at `place`, with the notes of
// how it was found and read.
bool FlagsAt(const DatabasePlace& place, const wxString& source, CompileFlags* flags, std::vector<wxString>* notes)
{
    if (notes)
        notes->insert(notes->end(), place.notes.begin(), place.notes.end());
    if (place.database.empty())
        return false;
    const std::shared_ptr<const CompileDatabase> database = ReadCompileDatabase(place.database);
    const wxString name = NameFromProject(place.database, place.project);
    if (notes)
        for (const wxString& note : CompileDatabaseNotes(*database, name))
            notes->push_back(note);
    if (!database->FlagsOf(source, flags))
        return false;
    // Where the entry's command was read short (a response file).
    if (notes)
        for (const wxString& note : CommandLineNotes(*flags, name, place.project))
            notes->push_back(note);
    return true;
}

}  // namespace

bool ReadCompileFlags(const wxString& source, CompileFlags* flags, std::vector<wxString>* notes)
{
    return FlagsAt(FindDatabasePlace(source), source, flags, notes);
}

wxString ProjectTreeOf(const wxString& source)
{
    return FindDatabasePlace(source).project;
}

IncludedFiles IncludedFilesOfBuild(const wxString& source, const IncludedFiles::Reader& open, std::vector<wxString>* notes)
{
    IncludeSearch search;
    CompileFlags flags;
    if (!source.empty()) {
        const DatabasePlace place = FindDatabasePlace(source);
        if (FlagsAt(place, source, &flags, notes))
            search = flags;
        search.projectTree = place.project;
    }
    search.outside = CompilerFoldersOf(flags, CompilerSearchFolders(notes, &search.toolkit));
    const wxString folder = source.empty() ? wxString() : UnixFolderOf(AbsoluteUnixPath(source, wxString()));
    IncludedFiles included = IncludedFilesFound(folder, std::move(search), open);
    included.SetCommandLine(CommandLineLines(flags));
    return included;
}
