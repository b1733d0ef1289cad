#include "reading/CompilerOptions.h"

#include "codegen/Utf8Text.h"
#include "reading/RegularFiles.h"
#include "reading/UnixPaths.h"

#include <wx/hashmap.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

// How an option's value is written, as the drivers' tables say:
// Flag and Separate match the word whole (Separate's value is the next
// word); Joined's value follows the name in the word; JoinedOrSeparate is
// Joined where anything follows the name, else Separate; JoinedAndSeparate
// takes both; CommaJoined's values follow the name, split at commas.
enum class Form { Flag, Separate, Joined, JoinedOrSeparate, JoinedAndSeparate, CommaJoined };

// What an option means to the reading; Nothing passes it over with its
// value.
enum class Does {
    Nothing,
    Quoted,
    User,
    System,
    After,
    SystemBelowRoot,
    SplitQuoted,
    Prefix,
    WithPrefix,
    WithPrefixBefore,
    CxxLibrary,
    Forced,
    MacrosOnly,
    Precompiled,
    Define,
    Undefine,
    HeaderRoot,
    Root,
    WorkingDirectory,
    NoStandard,
    NoStandardCxx,
    PassOn,
    EndOfOptions,
};

struct OptionRow
{
    const char* name;
    Form form;
    Does does;
};

using F = Form;
using D = Does;

// The options of gcc's and clang's drivers and of clang's compiler proper
// (reached through -Xclang) that take a value or change where headers are
// found, from what the compilers say of themselves: gcc --help,
// --help=separate and -v --help (its linker's options, which the driver
// passes on); clang --help-hidden and clang -cc1 --help; "-arch" and
// "-target", which clang's driver takes apart though its help doesn't
// list them. Where one compiler writes the value joined and the other
// apart, the row takes both. -MD and -MMD take a value only from the
// driver to the compiler proper: in a command they stand alone. Every
// other word is an option of no value, the source or an output, and passed
// over alone.
const OptionRow kOptions[] = {
    // The folders searched, in the order of the lists.
    {"-iquote", F::JoinedOrSeparate, D::Quoted},
    {"-I", F::JoinedOrSeparate, D::User},
    {"--include-directory", F::Separate, D::User},
    {"--include-directory=", F::Joined, D::User},
    {"-I-", F::Flag, D::SplitQuoted},
    {"--include-barrier", F::Flag, D::SplitQuoted},
    {"-isystem", F::JoinedOrSeparate, D::System},
    {"-cxx-isystem", F::JoinedOrSeparate, D::System},
    {"-internal-isystem", F::Separate, D::System},
    {"-internal-externc-isystem", F::Separate, D::System},
    {"-iwithsysroot", F::JoinedOrSeparate, D::SystemBelowRoot},
    {"-stdlib++-isystem", F::JoinedOrSeparate, D::CxxLibrary},
    {"-idirafter", F::JoinedOrSeparate, D::After},
    {"--include-directory-after", F::Separate, D::After},
    {"--include-directory-after=", F::Joined, D::After},
    {"-isystem-after", F::JoinedOrSeparate, D::After},
    {"-iprefix", F::JoinedOrSeparate, D::Prefix},
    {"--include-prefix", F::Separate, D::Prefix},
    {"--include-prefix=", F::Joined, D::Prefix},
    {"-iwithprefix", F::JoinedOrSeparate, D::WithPrefix},
    {"--include-with-prefix", F::Separate, D::WithPrefix},
    {"--include-with-prefix=", F::Joined, D::WithPrefix},
    {"--include-with-prefix-after", F::Separate, D::WithPrefix},
    {"--include-with-prefix-after=", F::Joined, D::WithPrefix},
    {"-iwithprefixbefore", F::JoinedOrSeparate, D::WithPrefixBefore},
    {"--include-with-prefix-before", F::Separate, D::WithPrefixBefore},
    {"--include-with-prefix-before=", F::Joined, D::WithPrefixBefore},
    // The compiler's own folders.
    {"-isysroot", F::JoinedOrSeparate, D::HeaderRoot},
    {"--sysroot", F::Separate, D::Root},
    {"--sysroot=", F::Joined, D::Root},
    {"-nostdinc", F::Flag, D::NoStandard},
    {"--no-standard-includes", F::Flag, D::NoStandard},
    {"-nostdlibinc", F::Flag, D::NoStandard},
    {"-nostdsysteminc", F::Flag, D::NoStandard},
    {"-nostdinc++", F::Flag, D::NoStandardCxx},
    {"-working-directory", F::JoinedOrSeparate, D::WorkingDirectory},
    {"-working-directory=", F::Joined, D::WorkingDirectory},
    // What is read before the source's first line.
    {"-include", F::JoinedOrSeparate, D::Forced},
    {"--include", F::Separate, D::Forced},
    {"--include=", F::Joined, D::Forced},
    {"-imacros", F::JoinedOrSeparate, D::MacrosOnly},
    {"--imacros", F::Separate, D::MacrosOnly},
    {"--imacros=", F::Joined, D::MacrosOnly},
    {"-include-pch", F::Separate, D::Precompiled},
    {"-D", F::JoinedOrSeparate, D::Define},
    {"--define-macro", F::Separate, D::Define},
    {"--define-macro=", F::Joined, D::Define},
    {"-U", F::JoinedOrSeparate, D::Undefine},
    {"--undefine-macro", F::Separate, D::Undefine},
    {"--undefine-macro=", F::Joined, D::Undefine},
    // Words for the compiler proper.
    {"-Xclang", F::Separate, D::PassOn},
    {"-Xpreprocessor", F::Separate, D::PassOn},
    {"-Wp,", F::CommaJoined, D::PassOn},
    {"--", F::Flag, D::EndOfOptions},
    // gcc's driver and compiler.
    {"-A", F::JoinedOrSeparate, D::Nothing},
    {"--assert", F::Separate, D::Nothing},
    {"-B", F::JoinedOrSeparate, D::Nothing},
    {"-F", F::JoinedOrSeparate, D::Nothing},
    {"-L", F::JoinedOrSeparate, D::Nothing},
    {"-MF", F::JoinedOrSeparate, D::Nothing},
    {"-MQ", F::JoinedOrSeparate, D::Nothing},
    {"-MT", F::JoinedOrSeparate, D::Nothing},
    {"-Xassembler", F::Separate, D::Nothing},
    {"-Xlinker", F::Separate, D::Nothing},
    {"-Xf", F::Separate, D::Nothing},
    {"-aux-info", F::Separate, D::Nothing},
    {"-dumpbase", F::Separate, D::Nothing},
    {"--dumpbase", F::Separate, D::Nothing},
    {"-dumpbase-ext", F::Separate, D::Nothing},
    {"--dumpbase-ext", F::Separate, D::Nothing},
    {"-dumpdir", F::Separate, D::Nothing},
    {"--dumpdir", F::Separate, D::Nothing},
    {"--dump", F::Separate, D::Nothing},
    {"-imultiarch", F::JoinedOrSeparate, D::Nothing},
    {"-imultilib", F::JoinedOrSeparate, D::Nothing},
    {"-o", F::JoinedOrSeparate, D::Nothing},
    {"--output", F::Separate, D::Nothing},
    {"--param", F::Separate, D::Nothing},
    {"-x", F::JoinedOrSeparate, D::Nothing},
    {"-T", F::JoinedOrSeparate, D::Nothing},
    {"-e", F::JoinedOrSeparate, D::Nothing},
    {"-l", F::JoinedOrSeparate, D::Nothing},
    {"-u", F::JoinedOrSeparate, D::Nothing},
    {"-z", F::JoinedOrSeparate, D::Nothing},
    // clang's driver.
    {"--analyzer-output", F::Separate, D::Nothing},
    {"-arcmt-migrate-report-output", F::Separate, D::Nothing},
    {"-arch", F::Separate, D::Nothing},
    {"-b", F::JoinedOrSeparate, D::Nothing},
    {"-ccc-arcmt-migrate", F::Separate, D::Nothing},
    {"-ccc-gcc-name", F::Separate, D::Nothing},
    {"-ccc-install-dir", F::Separate, D::Nothing},
    {"-ccc-objcmt-migrate", F::Separate, D::Nothing},
    {"--config", F::Separate, D::Nothing},
    {"-dependency-dot", F::Separate, D::Nothing},
    {"-dependency-file", F::Separate, D::Nothing},
    {"-dsym-dir", F::Separate, D::Nothing},
    {"-fmodules-user-build-path", F::Separate, D::Nothing},
    {"-G", F::JoinedOrSeparate, D::Nothing},
    {"-gen-cdb-fragment-path", F::Separate, D::Nothing},
    {"-iframework", F::JoinedOrSeparate, D::Nothing},
    {"-iframeworkwithsysroot", F::JoinedOrSeparate, D::Nothing},
    {"-ivfsoverlay", F::JoinedOrSeparate, D::Nothing},
    {"-meabi", F::Separate, D::Nothing},
    {"-MJ", F::JoinedOrSeparate, D::Nothing},
    {"-mllvm", F::Separate, D::Nothing},
    {"-module-dependency-dir", F::Separate, D::Nothing},
    {"-mthread-model", F::Separate, D::Nothing},
    {"-resource-dir", F::Separate, D::Nothing},
    {"-serialize-diagnostics", F::Separate, D::Nothing},
    {"-target", F::Separate, D::Nothing},
    {"-Tbss", F::Separate, D::Nothing},
    {"-Tdata", F::Separate, D::Nothing},
    {"-Ttext", F::Separate, D::Nothing},
    {"-Xanalyzer", F::Separate, D::Nothing},
    {"-Xarch_", F::JoinedAndSeparate, D::Nothing},
    {"-Xarch_device", F::Separate, D::Nothing},
    {"-Xarch_host", F::Separate, D::Nothing},
    {"-Xcuda-fatbinary", F::Separate, D::Nothing},
    {"-Xcuda-ptxas", F::Separate, D::Nothing},
    {"-Xopenmp-target", F::Separate, D::Nothing},
    {"-Xopenmp-target=", F::JoinedAndSeparate, D::Nothing},
    // clang's compiler proper.
    {"-add-plugin", F::Separate, D::Nothing},
    {"-analyze-function", F::Separate, D::Nothing},
    {"-analyzer-checker", F::Separate, D::Nothing},
    {"-analyzer-config", F::Separate, D::Nothing},
    {"-analyzer-config-compatibility-mode", F::Separate, D::Nothing},
    {"-analyzer-constraints", F::Separate, D::Nothing},
    {"-analyzer-disable-checker", F::Separate, D::Nothing},
    {"-analyzer-dump-egraph", F::Separate, D::Nothing},
    {"-analyzer-inline-max-stack-depth", F::Separate, D::Nothing},
    {"-analyzer-inlining-mode", F::Separate, D::Nothing},
    {"-analyzer-max-loop", F::Separate, D::Nothing},
    {"-analyzer-output", F::Separate, D::Nothing},
    {"-analyzer-purge", F::Separate, D::Nothing},
    {"-analyzer-store", F::Separate, D::Nothing},
    {"-ast-dump-filter", F::Separate, D::Nothing},
    {"-ast-merge", F::Separate, D::Nothing},
    {"-aux-target-cpu", F::Separate, D::Nothing},
    {"-aux-target-feature", F::Separate, D::Nothing},
    {"-aux-triple", F::Separate, D::Nothing},
    {"-c-isystem", F::JoinedOrSeparate, D::Nothing},
    {"-chain-include", F::Separate, D::Nothing},
    {"-code-completion-at", F::Separate, D::Nothing},
    {"-coverage-data-file", F::Separate, D::Nothing},
    {"-coverage-notes-file", F::Separate, D::Nothing},
    {"-default-function-attr", F::Separate, D::Nothing},
    {"-diagnostic-log-file", F::Separate, D::Nothing},
    {"-dwarf-debug-flags", F::Separate, D::Nothing},
    {"-error-on-deserialized-decl", F::Separate, D::Nothing},
    {"-exception-model", F::Separate, D::Nothing},
    {"-fbracket-depth", F::Separate, D::Nothing},
    {"-fcaret-diagnostics-max-lines", F::Separate, D::Nothing},
    {"-fconstant-string-class", F::Separate, D::Nothing},
    {"-fconstexpr-backtrace-limit", F::Separate, D::Nothing},
    {"-fconstexpr-depth", F::Separate, D::Nothing},
    {"-fconstexpr-steps", F::Separate, D::Nothing},
    {"-fcuda-include-gpubinary", F::Separate, D::Nothing},
    {"-fdiagnostics-format", F::Separate, D::Nothing},
    {"-fdiagnostics-show-category", F::Separate, D::Nothing},
    {"-ferror-limit", F::Separate, D::Nothing},
    {"-fmacro-backtrace-limit", F::Separate, D::Nothing},
    {"-fmodule-feature", F::Separate, D::Nothing},
    {"-fopenmp-host-ir-file-path", F::Separate, D::Nothing},
    {"-foperator-arrow-depth", F::Separate, D::Nothing},
    {"-fspell-checking-limit", F::Separate, D::Nothing},
    {"-ftabstop", F::Separate, D::Nothing},
    {"-ftemplate-backtrace-limit", F::Separate, D::Nothing},
    {"-ftemplate-depth", F::Separate, D::Nothing},
    {"-ftype-visibility", F::Separate, D::Nothing},
    {"-function-alignment", F::Separate, D::Nothing},
    {"-fvisibility", F::Separate, D::Nothing},
    {"-header-include-file", F::Separate, D::Nothing},
    {"-load", F::Separate, D::Nothing},
    {"-main-file-name", F::Separate, D::Nothing},
    {"-mdebug-pass", F::Separate, D::Nothing},
    {"-mfloat-abi", F::Separate, D::Nothing},
    {"-mfpmath", F::Separate, D::Nothing},
    {"-mlimit-float-precision", F::Separate, D::Nothing},
    {"-mlink-bitcode-file", F::Separate, D::Nothing},
    {"-mlink-builtin-bitcode", F::Separate, D::Nothing},
    {"-mregparm", F::Separate, D::Nothing},
    {"-mrelocation-model", F::Separate, D::Nothing},
    {"-msmall-data-limit", F::Separate, D::Nothing},
    {"-mt-migrate-directory", F::Separate, D::Nothing},
    {"-mtp", F::Separate, D::Nothing},
    {"-objc-isystem", F::JoinedOrSeparate, D::Nothing},
    {"-objcxx-isystem", F::JoinedOrSeparate, D::Nothing},
    {"-opt-record-file", F::Separate, D::Nothing},
    {"-opt-record-format", F::Separate, D::Nothing},
    {"-opt-record-passes", F::Separate, D::Nothing},
    {"-pic-level", F::Separate, D::Nothing},
    {"-plugin", F::Separate, D::Nothing},
    {"-plugin-arg-", F::JoinedAndSeparate, D::Nothing},
    {"-record-command-line", F::Separate, D::Nothing},
    {"-remap-file", F::Separate, D::Nothing},
    {"-serialize-diagnostic-file", F::Separate, D::Nothing},
    {"-split-dwarf-file", F::Separate, D::Nothing},
    {"-split-dwarf-output", F::Separate, D::Nothing},
    {"-stack-protector", F::Separate, D::Nothing},
    {"-stack-protector-buffer-size", F::Separate, D::Nothing},
    {"-stack-usage-file", F::Separate, D::Nothing},
    {"-target-abi", F::Separate, D::Nothing},
    {"-target-cpu", F::Separate, D::Nothing},
    {"-target-feature", F::Separate, D::Nothing},
    {"-target-linker-version", F::Separate, D::Nothing},
    {"-triple", F::Separate, D::Nothing},
    {"-tune-cpu", F::Separate, D::Nothing},
};

// The rows by name, and the longest name.
struct OptionIndex
{
    std::unordered_map<std::string_view, const OptionRow*> rows;
    size_t longest = 0;
};

const OptionIndex& Options()
{
    static const OptionIndex index = [] {
        OptionIndex made;
        for (const OptionRow& row : kOptions) {
            made.rows.emplace(row.name, &row);
            made.longest = std::max(made.longest, std::strlen(row.name));
        }
        return made;
    }();
    return index;
}

// The row of the option the word starts, as the drivers find it: the
// longest name that the word starts with whose form takes the word (one
// that takes no joined value must be the whole word); nullptr for none.
const OptionRow* OptionOf(const std::string& word)
{
    const OptionIndex& index = Options();
    const std::string_view text(word);
    for (size_t length = std::min(word.size(), index.longest); length > 0; --length) {
        const auto found = index.rows.find(text.substr(0, length));
        if (found == index.rows.end())
            continue;
        const Form form = found->second->form;
        if (length == word.size() || (form != Form::Flag && form != Form::Separate))
            return found->second;
    }
    return nullptr;
}

// Response files: each at most this large, nested at most this deep, and
// at most this many, of at most this many bytes together, for one command
// (a file that names itself twice would double at each level).
const size_t kMaxResponseFileBytes = 4 * 1024 * 1024;
const int kMaxResponseDepth = 8;
const int kMaxResponseFiles = 64;
const size_t kMaxResponseBytes = 16 * 1024 * 1024;

struct ResponseBudget
{
    size_t bytes = kMaxResponseBytes;
    int files = kMaxResponseFiles;
    bool unread = false;
};

// The words with each "@FILE" replaced by the file's words, read relative
// to `directory`; one that can't be read is dropped and noted.
void ExpandResponseFiles(const std::vector<std::string>& words, size_t from, const wxString& directory, int depth,
                         ResponseBudget& budget, std::vector<std::string>* expanded)
{
    for (size_t i = from; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word.size() < 2 || word[0] != '@') {
            expanded->push_back(word);
            continue;
        }
        std::string text;
        if (depth >= kMaxResponseDepth || budget.files <= 0 ||
            !ReadRegularFile(AbsoluteUnixPath(WideFromUtf8(word.substr(1)), directory),
                             std::min(kMaxResponseFileBytes, budget.bytes), &text)) {
            budget.unread = true;
            continue;
        }
        --budget.files;
        budget.bytes -= text.size();
        ExpandResponseFiles(ResponseFileWords(text), 0, directory, depth + 1, budget, expanded);
    }
}

// The options read so far, before what depends on the whole command (the
// sysroot, the working directory, the precompiled headers) is settled.
struct Reading
{
    struct Folder
    {
        std::vector<wxString> IncludeSearch::*list;
        std::string path;
        bool belowRoot;  // -iwithsysroot: below the sysroot, whatever it starts with
    };
    std::vector<Folder> folders;
    // The folders before this one are past an -I- already.
    size_t split = 0;
    std::string prefix;
    bool hasPrefix = false;
    std::vector<std::string> precompiled;
    std::string headerRoot, root, workingDirectory;
    bool hasHeaderRoot = false, hasWorkingDirectory = false;
    // What -Xclang, -Xpreprocessor and -Wp, hand to the compiler proper.
    std::vector<std::string> passed;
};

void Take(const OptionRow& row, const std::string& value, Reading& reading, CompileFlags& flags)
{
    switch (row.does) {
    case Does::Quoted:
        reading.folders.push_back({&IncludeSearch::quoted, value, false});
        break;
    case Does::User:
        reading.folders.push_back({&IncludeSearch::user, value, false});
        break;
    case Does::System:
        reading.folders.push_back({&IncludeSearch::system, value, false});
        break;
    case Does::After:
        reading.folders.push_back({&IncludeSearch::after, value, false});
        break;
    case Does::SystemBelowRoot:
        reading.folders.push_back({&IncludeSearch::system, value, true});
        break;
    case Does::CxxLibrary:
        reading.folders.push_back({&IncludeSearch::system, value, false});
        flags.noStandardCxxFolders = true;
        break;
    case Does::SplitQuoted:
        // gcc's old split: the -I folders before it are for quoted paths
        // only. (That it also keeps a quoted path from the including
        // file's folder is not followed.)
        for (size_t i = reading.split; i < reading.folders.size(); ++i)
            if (reading.folders[i].list == &IncludeSearch::user)
                reading.folders[i].list = &IncludeSearch::quoted;
        reading.split = reading.folders.size();
        break;
    case Does::Prefix:
        reading.prefix = value;
        reading.hasPrefix = true;
        break;
    case Does::WithPrefix:
    case Does::WithPrefixBefore:
        // Without -iprefix the prefix is the compiler's own, which its
        // list doesn't say: the folder is none the reading can know.
        if (reading.hasPrefix)
            reading.folders.push_back({row.does == Does::WithPrefix ? &IncludeSearch::after : &IncludeSearch::user,
                                       reading.prefix + value, false});
        break;
    case Does::Forced:
        flags.forced.push_back(WideFromUtf8(value));
        break;
    case Does::MacrosOnly:
        flags.macroFiles.push_back(WideFromUtf8(value));
        break;
    case Does::Precompiled:
        reading.precompiled.push_back(value);
        break;
    case Does::Define:
    case Does::Undefine: {
        CompileFlags::Define define;
        define.undefine = row.does == Does::Undefine;
        const size_t equals = value.find('=');
        define.name = WideFromUtf8(value.substr(0, equals));
        if (!define.undefine)
            define.value = equals == std::string::npos ? wxString("1") : WideFromUtf8(value.substr(equals + 1));
        flags.defines.push_back(std::move(define));
        break;
    }
    case Does::HeaderRoot:
        reading.headerRoot = value;
        reading.hasHeaderRoot = true;
        break;
    case Does::Root:
        reading.root = value;
        break;
    case Does::WorkingDirectory:
        reading.workingDirectory = value;
        reading.hasWorkingDirectory = true;
        break;
    case Does::NoStandard:
        flags.noStandardFolders = true;
        break;
    case Does::NoStandardCxx:
        flags.noStandardCxxFolders = true;
        break;
    case Does::PassOn:
        reading.passed.push_back(value);
        break;
    case Does::Nothing:
    case Does::EndOfOptions:
        break;
    }
}

// Reads the options of `words` from `from` on. The words handed to the
// compiler proper are read by the caller, after these (`passing`: they may
// be handed on; in the compiler proper's own words they may not).
void ReadOptions(const std::vector<std::string>& words, size_t from, bool passing, Reading& reading,
                 CompileFlags& flags)
{
    for (size_t i = from; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word.size() < 2 || word[0] != '-')
            continue;
        const OptionRow* row = OptionOf(word);
        if (!row)
            continue;
        if (row->does == Does::EndOfOptions)
            return;
        if (row->does == Does::PassOn && !passing) {
            // The compiler proper has none of the driver's options: a
            // separate one's value is passed over all the same.
            if (row->form == Form::Separate)
                ++i;
            continue;
        }
        const std::string joined = word.substr(std::strlen(row->name));
        std::vector<std::string> values;
        switch (row->form) {
        case Form::Flag:
            values.emplace_back();
            break;
        case Form::Joined:
            if (!joined.empty())
                values.push_back(joined);
            break;
        case Form::Separate:
        case Form::JoinedOrSeparate:
            if (!joined.empty())
                values.push_back(joined);
            else if (i + 1 < words.size())
                values.push_back(words[++i]);
            break;
        case Form::JoinedAndSeparate:
            if (i + 1 < words.size())
                ++i;
            break;
        case Form::CommaJoined:
            for (size_t start = 0; start <= joined.size();) {
                const size_t comma = std::min(joined.find(',', start), joined.size());
                values.push_back(joined.substr(start, comma - start));
                start = comma + 1;
            }
            break;
        }
        for (const std::string& value : values)
            Take(*row, value, reading, flags);
    }
}

// A folder's path as the compiler takes it: "=" or "$SYSROOT" at its start
// stands for the sysroot, where one is given.
wxString FolderPath(const Reading::Folder& folder, const wxString& root, const wxString& directory)
{
    wxString path = WideFromUtf8(folder.path);
    if (!root.empty()) {
        const char kSysroot[] = "$SYSROOT";
        if (folder.belowRoot)
            path = root + "/" + path;
        else if (path.StartsWith("="))
            path = root + "/" + path.Mid(1);
        else if (path.StartsWith(kSysroot))
            path = root + "/" + path.Mid(std::strlen(kSysroot));
    }
    return AbsoluteUnixPath(path, directory);
}

// The header a precompiled header was made from, as CMake and meson name
// it: the path without ".pch" or ".gch"; empty where it ends in neither.
wxString HeaderOfPrecompiled(const wxString& path)
{
    for (const char* suffix : {".pch", ".gch"})
        if (path.EndsWith(suffix) && path.length() > std::strlen(suffix))
            return path.Mid(0, path.length() - std::strlen(suffix));
    return wxString();
}

// Whether the folder is one of a C++ library's: a folder named "c++" on
// its way (/usr/include/c++/12, .../x86_64-linux-gnu/c++/12, .../c++/v1).
bool CxxLibraryFolder(const wxString& folder)
{
    return folder.Contains("/c++/") || folder.EndsWith("/c++");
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

std::vector<std::string> ResponseFileWords(const std::string& text)
{
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    std::vector<std::string> words;
    size_t i = 0;
    for (;;) {
        while (i < text.size() && blank(text[i]))
            ++i;
        if (i >= text.size())
            return words;
        std::string word;
        char quote = 0;
        for (; i < text.size() && (quote || !blank(text[i])); ++i) {
            const char c = text[i];
            if (c == '\\') {
                if (i + 1 < text.size())
                    word += text[++i];
            } else if (quote) {
                if (c == quote)
                    quote = 0;
                else
                    word += c;
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else {
                word += c;
            }
        }
        words.push_back(std::move(word));
    }
}

CompileFlags CompileFlagsFromWords(const std::vector<std::string>& words, const wxString& directory)
{
    CompileFlags flags;
    // The drivers read the response files first, every word past the
    // compiler's.
    std::vector<std::string> expanded;
    ResponseBudget budget;
    ExpandResponseFiles(words, 1, directory, 0, budget, &expanded);
    Reading reading;
    ReadOptions(expanded, 0, true, reading, flags);
    ReadOptions(std::vector<std::string>(reading.passed), 0, false, reading, flags);

    const wxString base = reading.hasWorkingDirectory && !reading.workingDirectory.empty()
                              ? AbsoluteUnixPath(WideFromUtf8(reading.workingDirectory), directory)
                              : directory;
    flags.commandDirectory = base;
    const std::string root = reading.hasHeaderRoot ? reading.headerRoot : reading.root;
    if (!root.empty())
        flags.sysroot = AbsoluteUnixPath(WideFromUtf8(root), base);
    for (const Reading::Folder& folder : reading.folders)
        (flags.*folder.list).push_back(FolderPath(folder, flags.sysroot, base));

    // What can't be read may hold any option: a forced file that can't be
    // read either.
    std::vector<wxString> first;
    if (budget.unread)
        first.emplace_back();
    if (!reading.precompiled.empty()) {
        std::unordered_set<wxString, wxStringHash> forced;
        for (const wxString& path : flags.forced)
            if (!path.empty())
                forced.insert(AbsoluteUnixPath(path, base));
        for (const std::string& written : reading.precompiled) {
            const wxString header = HeaderOfPrecompiled(AbsoluteUnixPath(WideFromUtf8(written), base));
            // Each header once: the compiler reads it once.
            if (!header.empty() && !forced.insert(header).second)
                continue;
            first.push_back(!header.empty() && IsRegularFile(header) ? header : wxString());
        }
    }
    flags.forced.insert(flags.forced.begin(), first.begin(), first.end());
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
    // The reader takes a file's declarations with its macros: an -imacros
    // file is one it can't read, that may define any macro.
    for (size_t i = 0; i < flags.macroFiles.size(); ++i)
        lines.push_back("#include \"\"");
    for (const wxString& path : flags.forced) {
        // A path no #include line can write is found nowhere: an unread
        // file that may declare anything.
        const bool writable = path.find_first_of("\"\r\n") == wxString::npos;
        lines.push_back("#include \"" + (writable ? path : wxString()) + "\"");
    }
    return lines;
}

std::vector<wxString> CompilerFoldersOf(const CompileFlags& flags, const std::vector<wxString>& folders)
{
    std::vector<wxString> searched;
    if (flags.noStandardFolders)
        return searched;
    const bool root = !flags.sysroot.empty() && flags.sysroot != "/";
    for (const wxString& folder : folders) {
        if (flags.noStandardCxxFolders && CxxLibraryFolder(folder))
            continue;
        if (root)
            searched.push_back(AbsoluteUnixPath(flags.sysroot + "/" + folder, wxString()));
        searched.push_back(folder);
    }
    return searched;
}
