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

// The flags of `source` in the database found at `place`, with the notes of
// how it was found and read.
bool FlagsAt(const DatabasePlace& place, const wxString& source, CompileFlags* flags, std::vector<wxString>* notes)
{
    if (notes)
        notes->insert(notes->end(), place.notes.begin(), place.notes.end());
    if (place.database.empty())
        return false;
    const std::shared_ptr<const CompileDatabase> database = ReadCompileDatabase(place.database);
    if (notes)
        for (const wxString& note : CompileDatabaseNotes(*database, NameInProject(place.database, place.project)))
            notes->push_back(note);
    return database->FlagsOf(source, flags);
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
    search.outside = CompilerFoldersOf(flags, CompilerSearchFolders(notes));
    const wxString folder = source.empty() ? wxString() : UnixFolderOf(AbsoluteUnixPath(source, wxString()));
    IncludedFiles included = IncludedFilesFound(folder, std::move(search), open);
    included.SetCommandLine(CommandLineLines(flags));
    return included;
}
