#include "reading/CompileCommands.h"

#include "reading/CompileDatabase.h"
#include "reading/CompilerSearchPaths.h"
#include "reading/DatabasePlaces.h"
#include "reading/UnixPaths.h"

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
    return FindDatabasePlace(path).database;
}

bool CompileFlagsOf(const std::string& database, const wxString& source, CompileFlags* flags)
{
    return CompileDatabase::FromText(database)->FlagsOf(source, flags);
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

bool ReadCompileFlags(const wxString& source, CompileFlags* flags, std::vector<wxString>* notes)
{
    const DatabasePlace place = FindDatabasePlace(source);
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

wxString ProjectTreeOf(const wxString& source)
{
    return FindDatabasePlace(source).project;
}

IncludedFiles IncludedFilesOfBuild(const wxString& source, const IncludedFiles::Reader& open, std::vector<wxString>* notes)
{
    IncludeSearch search;
    CompileFlags flags;
    if (!source.empty() && ReadCompileFlags(source, &flags, notes)) {
        search.quoted = std::move(flags.quoted);
        search.user = std::move(flags.user);
        search.system = std::move(flags.system);
        search.commandDirectory = flags.directory;
    }
    search.outside = CompilerSearchFolders();
    const wxString folder = source.empty() ? wxString() : FolderOf(AbsoluteUnixPath(source, wxString()));
    IncludedFiles included = IncludedFilesFound(folder, std::move(search), open);
    included.SetCommandLine(CommandLineLines(flags));
    return included;
}
