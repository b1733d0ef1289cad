#include "reading/perl/PerlLoads.h"

#include "codegen/Utf8Text.h"
#include "reading/text/RegularFiles.h"
#include "reading/text/SourceDecoding.h"
#include "reading/text/SourceStructure.h"
#include "reading/text/UnixPaths.h"

#include <wx/filename.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// A module's file read at most: a module that loads the generated code
// does so near its top, and a larger one is no module of the program's.
constexpr size_t kMaxModuleBytes = 1 << 20;
// The modules read at most for one file.
constexpr size_t kMaxModulesRead = 16;

size_t FirstTokenOfLine(const std::vector<PerlToken>& tokens, int line)
{
    return static_cast<size_t>(
        std::lower_bound(tokens.begin(), tokens.end(), line,
                         [](const PerlToken& token, int at) { return token.line < at; }) -
        tokens.begin());
}

// The text of the statement from the token after `from` up to its ";" at
// `end`, strings included (the tokens leave them out), over its lines.
std::string StatementText(const SourceLines& lines, const std::vector<PerlToken>& tokens, size_t from, size_t end)
{
    std::string text;
    for (int line = tokens[from].line; line <= tokens[end].line; ++line) {
        const std::string code = lines[static_cast<size_t>(line)].utf8_string();
        const size_t start = line == tokens[from].line ? std::min(tokens[from].end, code.size()) : 0;
        const size_t stop = line == tokens[end].line ? std::min(tokens[end].column, code.size()) : code.size();
        text += " " + code.substr(start, stop > start ? stop - start : 0);
    }
    return text;
}

// The folders a "use lib" statement's text names: its quoted words and
// the words of a qw(), each a literal path or one below "$FindBin::Bin"
// (or RealBin), which is `folder`; a path interpolated otherwise names
// nothing the reader knows. Relative paths are taken from `folder`.
void AddLibFolders(const std::string& text, const wxString& folder, std::vector<wxString>* folders)
{
    std::vector<std::string> words;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\'' || c == '"') {
            const size_t close = text.find(c, at + 1);
            if (close == std::string::npos)
                return;
            std::string word = text.substr(at + 1, close - at - 1);
            for (const char* bin : {"$FindBin::RealBin", "$FindBin::Bin", "${FindBin::RealBin}", "${FindBin::Bin}"})
                if (c == '"' && word.rfind(bin, 0) == 0) {
                    word = folder.utf8_string() + word.substr(std::string(bin).size());
                    break;
                }
            if (c == '\'' || word.find_first_of("$@\\") == std::string::npos)
                words.push_back(word);
            at = close;
        } else if (text.compare(at, 3, "qw(") == 0 || text.compare(at, 3, "qw ") == 0) {
            const size_t open = text.find('(', at);
            const size_t close = open == std::string::npos ? std::string::npos : text.find(')', open);
            if (close == std::string::npos)
                return;
            std::string word;
            for (const char w : text.substr(open + 1, close - open - 1) + " ") {
                if (std::isspace(static_cast<unsigned char>(w))) {
                    if (!word.empty())
                        words.push_back(word);
                    word.clear();
                } else {
                    word += w;
                }
            }
            at = close;
        }
    }
    for (const std::string& word : words)
        if (!word.empty())
            folders->push_back(AbsoluteUnixPath(wxString::FromUTF8(word), folder));
}

// Whether the module's lines load the generated code in package main as
// the module is loaded: its first line that names the code, or the
// "require"/"do" of the path that line keeps, stands in no sub and in
// package main.
bool ModuleLoadsGeneratedCode(const SourceLines& lines)
{
    const PerlFileReading file = ReadPerlFile(lines);
    const int named = PerlLineNamingGeneratedCode(lines, file.scan);
    if (named < 0)
        return false;
    const int line = PerlLoadOfPathOnLine(file.tokens, named);
    const size_t at = FirstTokenOfLine(file.tokens, line);
    bool loads = false;
    for (size_t i = at; i < file.tokens.size() && file.tokens[i].line == line; ++i)
        loads = loads || file.tokens[i].text == "require" || file.tokens[i].text == "do";
    if (!loads)
        return false;
    for (const PerlSub& sub : ReadPerlSubs(file.tokens))
        if (sub.open < at && sub.close >= at)
            return false;
    return PackageAt(ReadPerlStructure(lines, file), line) == "main";
}

// Whether `module` ("Shop::UI::Designer") names one of the user's modules:
// not a pragma (lowercase) nor one of the toolkit's.
bool UsersModule(const std::string& module)
{
    if (module.empty() || !std::isupper(static_cast<unsigned char>(module[0])))
        return false;
    if (module == "Wx" || module.rfind("Wx::", 0) == 0)
        return false;
    for (const char c : module)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != ':')
            return false;
    return true;
}

// The folder perl found the module file at `path` in, where the file is
// one: a ".pm" file whose package statement names the path below that
// folder ("package Shop::Register;" in lib/Shop/Register.pm: lib/). The
// program that loads it as that module has the folder in its @INC, where
// the modules the file uses are found too. Empty otherwise.
wxString ModuleRootOf(const wxString& path, const std::vector<PerlToken>& tokens)
{
    const wxString file = AbsoluteUnixPath(path, wxString());
    for (size_t at = 0; at + 1 < tokens.size(); ++at) {
        if (tokens[at].text != "package" || !PerlStatementStartsAfter(at == 0 ? nullptr : &tokens[at - 1]))
            continue;
        wxString below = wxString::FromUTF8(tokens[at + 1].text);
        below.Replace("::", "/");
        below = "/" + below + ".pm";
        if (file.length() > below.length() && file.EndsWith(below))
            return file.Left(file.length() - below.length());
    }
    return wxString();
}

}  // namespace

int PerlLoadOfPathOnLine(const std::vector<PerlToken>& tokens, int line)
{
    size_t at = FirstTokenOfLine(tokens, line);
    if (at < tokens.size() && tokens[at].text == "my")
        ++at;
    if (at < tokens.size() && tokens[at].text == "(")
        ++at;
    const std::string variable = PerlScalarAt(tokens, at);
    if (variable.empty() || tokens[at].line != line)
        return line;
    size_t equals = at + 2;
    if (equals < tokens.size() && tokens[equals].text == ")")
        ++equals;
    if (equals >= tokens.size() || tokens[equals].text != "=")
        return line;
    // "do $generated", not "do $generated[0]" nor "do $generated->{ui}".
    for (size_t next = equals + 1; next + 3 < tokens.size(); ++next)
        if ((tokens[next].text == "require" || tokens[next].text == "do") && PerlScalarAt(tokens, next + 1) == variable &&
            tokens[next + 3].text != "[" && tokens[next + 3].text != "{" && tokens[next + 3].text != "->")
            return tokens[next].line;
    return line;
}

int PerlLineNamingGeneratedCode(const SourceLines& lines, const BraceScan& scan)
{
    // Below the last line that holds the text at all there is nothing to
    // find.
    size_t end = std::min(lines.size(), scan.lines.size());
    while (end > 0 && !ContainsAscii(lines[end - 1], "_pnx"))
        --end;
    for (size_t i = 0; i < end; ++i) {
        const BraceLine& read = scan.lines[i];
        if (read.continued || read.code.find_first_not_of(" \t") == std::string::npos)
            continue;
        const std::string text = lines[i].utf8_string();
        const size_t at = text.find("_pnx");
        if (at != std::string::npos && at < read.comment)
            return static_cast<int>(i);
    }
    return -1;
}

PerlUsedModules PerlUsedModulesOf(const wxString& path, const SourceLines& lines, const PerlFileReading& file)
{
    PerlUsedModules used;
    if (path.empty())
        return used;
    const wxString folder = wxFileName(path).GetPath();
    const std::vector<PerlToken>& tokens = file.tokens;
    for (size_t at = 0; at + 1 < tokens.size(); ++at) {
        if (tokens[at].text != "use" || !PerlStatementStartsAfter(at == 0 ? nullptr : &tokens[at - 1]))
            continue;
        size_t end = at + 1;
        while (end < tokens.size() && tokens[end].text != ";" && end - at < 64)
            ++end;
        if (end == tokens.size() || tokens[end].text != ";")
            continue;
        if (tokens[at + 1].text == "lib") {
            // "use lib" puts each folder in front.
            std::vector<wxString> named;
            AddLibFolders(StatementText(lines, tokens, at + 1, end), folder, &named);
            used.folders.insert(used.folders.begin(), named.begin(), named.end());
        } else if (UsersModule(tokens[at + 1].text) && used.modules.size() < kMaxModulesRead) {
            used.modules.push_back(tokens[at + 1].text);
        }
    }
    if (const wxString root = ModuleRootOf(path, tokens); !root.empty())
        used.folders.push_back(root);
    for (const char* lib : {"lib", "../lib"})
        used.folders.push_back(AbsoluteUnixPath(lib, folder));
    return used;
}

bool PerlUsedModuleLoadsGeneratedCode(const PerlUsedModules& used)
{
    for (const std::string& module : used.modules) {
        std::string relative = module;
        for (size_t at = relative.find("::"); at != std::string::npos; at = relative.find("::", at))
            relative.replace(at, 2, "/");
        for (const wxString& lib : used.folders) {
            const wxString found = lib + "/" + wxString::FromUTF8(relative) + ".pm";
            if (!IsRegularFile(found))
                continue;
            // The first found is the one perl loads.
            std::string bytes;
            SourceLines moduleLines;
            if (ReadRegularFile(found, kMaxModuleBytes, &bytes) && DecodedSourceLines(std::move(bytes), &moduleLines) &&
                ModuleLoadsGeneratedCode(moduleLines))
                return true;
            break;
        }
    }
    return false;
}
