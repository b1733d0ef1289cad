#include "reading/CompileCommands.h"

#include "reading/CompilerSearchPaths.h"
#include "reading/RegularFiles.h"

#include <nlohmann/json.hpp>
#include <wx/filename.h>

#include <cstring>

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

// The options that take a path: the list it goes to.
struct PathOption
{
    const char* option;
    std::vector<wxString> CompileFlags::*list;
};
const PathOption kPathOptions[] = {
    {"-iquote", &CompileFlags::quoted},
    {"-isystem", &CompileFlags::system},
    {"-include", &CompileFlags::forced},
    {"-I", &CompileFlags::user},
};
// Whose path the compiler searches for as written.
bool AsWritten(const PathOption& option)
{
    return option.list == &CompileFlags::forced;
}

// A database past this is none a build writes for a project the wizards
// are used in; it is read as absent.
const size_t kMaxDatabaseBytes = 64 * 1024 * 1024;

}  // namespace

std::vector<std::string> ShellWords(const std::string& command)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    for (size_t i = 0; i < command.size(); ++i) {
        const char c = command[i];
        if (c == ' ' || c == '\t' || c == '\n') {
            if (inWord)
                words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else if (c == '\'') {
            inWord = true;
            const size_t close = command.find('\'', i + 1);
            const size_t end = close == std::string::npos ? command.size() : close;
            word.append(command, i + 1, end - i - 1);
            i = end;
        } else if (c == '"') {
            inWord = true;
            for (++i; i < command.size() && command[i] != '"'; ++i) {
                // Within double quotes a backslash escapes only these.
                if (command[i] == '\\' && i + 1 < command.size() && std::strchr("\"\\$`\n", command[i + 1])) {
                    ++i;
                    if (command[i] == '\n')
                        continue;
                }
                word += command[i];
            }
        } else if (c == '\\') {
            if (i + 1 < command.size()) {
                ++i;
                if (command[i] == '\n')
                    continue;
                word += command[i];
                inWord = true;
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

CompileFlags CompileFlagsFromWords(const std::vector<std::string>& words, const wxString& directory)
{
    CompileFlags flags;
    flags.directory = directory;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        bool taken = false;
        for (const PathOption& option : kPathOptions) {
            const size_t length = std::strlen(option.option);
            if (word.compare(0, length, option.option) != 0)
                continue;
            std::string value = word.substr(length);
            if (value.empty()) {
                if (i + 1 >= words.size())
                    break;
                value = words[++i];
            }
            const wxString path = FromUtf8(value);
            (flags.*option.list).push_back(AsWritten(option) ? path : AbsoluteUnixPath(path, directory));
            taken = true;
            break;
        }
        if (taken || (word != "-D" && word != "-U" && word.compare(0, 2, "-D") != 0 && word.compare(0, 2, "-U") != 0))
            continue;
        std::string value = word.substr(2);
        if (value.empty()) {
            if (i + 1 >= words.size())
                break;
            value = words[++i];
        }
        CompileFlags::Define define;
        define.undefine = word[1] == 'U';
        const size_t equals = value.find('=');
        define.name = FromUtf8(value.substr(0, equals));
        if (!define.undefine)
            define.value = equals == std::string::npos ? wxString("1") : FromUtf8(value.substr(equals + 1));
        flags.defines.push_back(std::move(define));
    }
    return flags;
}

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

namespace {

// The text up to a line break: the compiler ends a definition there.
wxString FirstLine(const wxString& text)
{
    const size_t end = text.find_first_of("\r\n");
    return end == wxString::npos ? text : text.Mid(0, end);
}

}  // namespace

SourceLines CommandLineLines(const CompileFlags& flags)
{
    SourceLines lines;
    for (const CompileFlags::Define& define : flags.defines) {
        const wxString name = FirstLine(define.name);
        if (name.empty())
            continue;
        lines.push_back(define.undefine ? "#undef " + name : "#define " + name + " " + FirstLine(define.value));
        // A definition that ends in a backslash continues into this line
        // only.
        if (lines.back().EndsWith("\\"))
            lines.push_back(wxString());
    }
    for (const wxString& path : flags.forced) {
        // A path no #include line can write is found nowhere: an unread
        // file that may declare anything.
        const bool writable = path.find_first_of("\"\r\n") == wxString::npos;
        lines.push_back("#include \"" + (writable ? path : wxString()) + "\"");
    }
    return lines;
}

bool ReadCompileFlags(const wxString& source, CompileFlags* flags)
{
    const wxString database = FindCompileCommands(source);
    std::string text;
    return !database.empty() && ReadRegularFile(database, kMaxDatabaseBytes, &text) &&
           CompileFlagsOf(text, source, flags);
}

IncludedFiles IncludedFilesOfBuild(const wxString& source, const IncludedFiles::Reader& open, std::vector<wxString>* notes)
{
    IncludeSearch search;
    CompileFlags flags;
    if (!source.empty() && ReadCompileFlags(source, &flags)) {
        search.quoted = std::move(flags.quoted);
        search.user = std::move(flags.user);
        search.system = std::move(flags.system);
        search.commandDirectory = flags.directory;
    }
    search.outside = CompilerSearchFolders(notes);
    const wxString folder = source.empty() ? wxString() : FolderOf(AbsoluteUnixPath(source, wxString()));
    IncludedFiles included = IncludedFilesFound(folder, std::move(search), open);
    included.SetCommandLine(CommandLineLines(flags));
    return included;
}
