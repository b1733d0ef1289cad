#include "reading/CompileCommands.h"

#include "reading/CompilerOptions.h"
#include "reading/CompilerSearchPaths.h"
#include "reading/RegularFiles.h"

#include <nlohmann/json.hpp>
#include <wx/filename.h>

namespace {

wxString FromUtf8(const std::string& text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

wxString FolderOf(const wxString& path)
{
    const size_t slash = path.rfind('/');
    return slash == wxString::npos ? wxString() : path.Mid(0, slash);
}

wxString StemOf(const wxString& path)
{
    const size_t slash = path.rfind('/');
    const wxString name = slash == wxString::npos ? path : path.Mid(slash + 1);
    const size_t dot = name.rfind('.');
    return dot == wxString::npos ? name : name.Mid(0, dot);
}

// A database past this is none a build writes for a project the wizards
// are used in; it is read as absent.
const size_t kMaxDatabaseBytes = 64 * 1024 * 1024;

}  // namespace

wxString FindCompileCommands(const wxString& path)
{
    wxString folder = FolderOf(AbsoluteUnixPath(path, wxString()));
    for (;;) {
        const wxString base = folder.empty() ? wxString() : folder;
        for (const wxString& candidate : {base + "/compile_commands.json", base + "/build/compile_commands.json"})
            if (IsRegularFile(candidate))
                return candidate;
        if (folder.empty())
            return wxString();
        folder = FolderOf(folder);
    }
}

bool CompileFlagsOf(const std::string& database, const wxString& source, CompileFlags* flags)
{
    const nlohmann::json entries = nlohmann::json::parse(database, nullptr, false);
    if (entries.is_discarded() || !entries.is_array())
        return false;
    const wxString wanted = AbsoluteUnixPath(source, wxString());
    const wxString folder = FolderOf(wanted);
    // Its own entry (0), a source of its stem beside it (1), any beside (2).
    const nlohmann::json* best = nullptr;
    wxString bestDirectory;
    int bestRank = 3;
    for (const nlohmann::json& entry : entries) {
        if (!entry.is_object())
            continue;
        const auto directory = entry.find("directory");
        const auto file = entry.find("file");
        if (directory == entry.end() || !directory->is_string() || file == entry.end() || !file->is_string())
            continue;
        // A directory not absolute names no folder a build ran in.
        const wxString written = FromUtf8(directory->get<std::string>());
        if (!written.StartsWith("/"))
            continue;
        const wxString base = AbsoluteUnixPath(written, wxString());
        const wxString path = AbsoluteUnixPath(FromUtf8(file->get<std::string>()), base);
        const int rank = path == wanted                                                   ? 0
                         : FolderOf(path) == folder && StemOf(path) == StemOf(wanted) ? 1
                         : FolderOf(path) == folder                                        ? 2
                                                                                           : 3;
        if (rank < bestRank) {
            best = &entry;
            bestDirectory = base;
            bestRank = rank;
            if (rank == 0)
                break;
        }
    }
    if (!best)
        return false;
    std::vector<std::string> words;
    const auto arguments = best->find("arguments");
    const auto command = best->find("command");
    if (arguments != best->end() && arguments->is_array()) {
        for (const nlohmann::json& word : *arguments) {
            if (!word.is_string())
                return false;
            words.push_back(word.get<std::string>());
        }
    } else if (command != best->end() && command->is_string()) {
        words = ShellWords(command->get<std::string>());
    } else {
        return false;
    }
    *flags = CompileFlagsFromWords(words, bestDirectory);
    return true;
}

bool ReadCompileFlags(const wxString& source, CompileFlags* flags)
{
    const wxString database = FindCompileCommands(source);
    std::string text;
    return !database.empty() && ReadRegularFile(database, kMaxDatabaseBytes, &text) &&
           CompileFlagsOf(text, source, flags);
}

IncludedFiles IncludedFilesOfBuild(const wxString& source, const IncludedFiles::Reader& open)
{
    IncludeSearch search;
    CompileFlags flags;
    if (!source.empty() && ReadCompileFlags(source, &flags))
        search = flags;
    search.outside = CompilerFoldersOf(flags, CompilerSearchFolders());
    // The project's tree holds the database, or the build folder it is in.
    search.projectTree = source.empty() ? wxString() : FolderOf(FindCompileCommands(source));
    if (search.projectTree.EndsWith("/build"))
        search.projectTree = FolderOf(search.projectTree);
    const wxString folder = source.empty() ? wxString() : FolderOf(AbsoluteUnixPath(source, wxString()));
    IncludedFiles included = IncludedFilesFound(folder, std::move(search), open);
    included.SetCommandLine(CommandLineLines(flags));
    return included;
}
