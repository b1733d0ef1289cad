#include "reading/CompilerOptions.h"

#include "reading/RegularFiles.h"

#include <cstring>

namespace {

wxString WordText(const std::string& text)
{
    return wxString::FromUTF8(text.data(), text.size());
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
            const wxString path = WordText(value);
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
        define.name = WordText(value.substr(0, equals));
        if (!define.undefine)
            define.value = equals == std::string::npos ? wxString("1") : WordText(value.substr(equals + 1));
        flags.defines.push_back(std::move(define));
    }
    return flags;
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

