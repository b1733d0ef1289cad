#include "reading/cppbuild/CompilerOptions.h"

#include "codegen/Utf8Text.h"
#include "reading/text/RegularFiles.h"
#include "reading/text/UnixPaths.h"

#include <wx/hashmap.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

// A word's text into `into`, without the copy of a wxString made apart:
// ASCII, as nearly every word is, widened byte by byte; anything else
// taken as UTF-8.
void AssignWordText(std::string_view text, wxString* into)
{
    wchar_t wide[64];
    if (text.size() > sizeof wide / sizeof wide[0]) {
        *into = WideFromUtf8(text);
        return;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) {
            *into = WideFromUtf8(text);
            return;
        }
        wide[i] = static_cast<wchar_t>(text[i]);
    }
    into->assign(wide, text.size());
}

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
    CompilerMacros,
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
    // What the compiler defines before the first line, besides the -m...,
    // -f... and -O... options (ChangesCompilerMacros): the language and
    // its version, the target, the threads' library, and -undef, which
    // leaves out all but the standard's macros ("-u" of "ndef" to none).
    // The source's language is its last -x; "-x none" is the file name's.
    {"-std=", F::Joined, D::CompilerMacros},
    {"-std", F::Separate, D::CompilerMacros},
    {"--std=", F::Joined, D::CompilerMacros},
    {"--std", F::Separate, D::CompilerMacros},
    {"-ansi", F::Flag, D::CompilerMacros},
    {"--ansi", F::Flag, D::CompilerMacros},
    {"-x", F::JoinedOrSeparate, D::CompilerMacros},
    {"--language", F::Separate, D::CompilerMacros},
    {"--language=", F::Joined, D::CompilerMacros},
    {"-target", F::Separate, D::CompilerMacros},
    {"--target", F::Separate, D::CompilerMacros},
    {"--target=", F::Joined, D::CompilerMacros},
    {"-pthread", F::Flag, D::CompilerMacros},
    {"--pthread", F::Flag, D::CompilerMacros},
    {"-pthreads", F::Flag, D::CompilerMacros},
    {"-posix", F::Flag, D::CompilerMacros},
    {"-undef", F::Flag, D::CompilerMacros},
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

// Tests: the table read without its row of -undef (SetUndefRowLeftOutForTesting).
std::atomic<bool> g_undefRowLeftOut{false};

// The row of the option the word starts, as the drivers find it: the
// longest name that the word starts with whose form takes the word (one
// that takes no joined value must be the whole word); nullptr for none.
const OptionRow* OptionOf(std::string_view word)
{
    const OptionIndex& index = Options();
    const std::string_view text(word);
    for (size_t length = std::min(word.size(), index.longest); length > 0; --length) {
        const auto found = index.rows.find(text.substr(0, length));
        if (found == index.rows.end())
            continue;
        if (g_undefRowLeftOut.load(std::memory_order_relaxed) && std::string_view(found->second->name) == "-undef")
            continue;
        const Form form = found->second->form;
        if (length == word.size() || (form != Form::Flag && form != Form::Separate))
            return found->second;
    }
    return nullptr;
}

// Each macro's entry in CompileFlags::defines, by its name (views into the
// words, which outlive the reading): open addressing in one table, so that
// a hundred thousand names cost no allocation each.
class MacroIndex
{
public:
    // The entry of the macro `name`; where it has none, `next`, now its.
    size_t EntryOf(std::string_view name, size_t next)
    {
        if (2 * (m_names.size() + 1) > m_slots.size())
            Grow();
        const size_t mask = m_slots.size() - 1;
        for (size_t slot = std::hash<std::string_view>()(name) & mask;; slot = (slot + 1) & mask) {
            if (m_slots[slot] == 0) {
                m_names.push_back(name);
                m_entries.push_back(next);
                m_slots[slot] = m_names.size();
                return next;
            }
            if (m_names[m_slots[slot] - 1] == name)
                return m_entries[m_slots[slot] - 1];
        }
    }

private:
    void Grow()
    {
        m_slots.assign(std::max<size_t>(64, 2 * m_slots.size()), 0);
        const size_t mask = m_slots.size() - 1;
        for (size_t i = 0; i < m_names.size(); ++i) {
            size_t slot = std::hash<std::string_view>()(m_names[i]) & mask;
            while (m_slots[slot] != 0)
                slot = (slot + 1) & mask;
            m_slots[slot] = i + 1;
        }
    }

    std::vector<std::string_view> m_names;
    std::vector<size_t> m_entries;
    // An index into m_names, plus one; 0: none.
    std::vector<size_t> m_slots;
};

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
    // What -Xclang, -Xpreprocessor and -Wp, hand to the compiler proper,
    // and which of them handed each.
    std::vector<std::string> passed;
    std::vector<const char*> passedBy;
    // Each macro's entry in `defines`, by its name.
    MacroIndex defined;
};

// The name of the macro a -D or -U value concerns: its identifier, before
// any "(" of its parameters or "=" of its value.
std::string_view MacroName(std::string_view value)
{
    size_t end = 0;
    while (end < value.size() && (std::isalnum(static_cast<unsigned char>(value[end])) || value[end] == '_' ||
                                  value[end] == '$' || static_cast<unsigned char>(value[end]) >= 0x80))
        ++end;
    return value.substr(0, end);
}

void Take(const OptionRow& row, std::string_view value, Reading& reading, CompileFlags& flags)
{
    switch (row.does) {
    case Does::Quoted:
        reading.folders.push_back({&IncludeSearch::quoted, std::string(value), false});
        break;
    case Does::User:
        reading.folders.push_back({&IncludeSearch::user, std::string(value), false});
        break;
    case Does::System:
        reading.folders.push_back({&IncludeSearch::system, std::string(value), false});
        break;
    case Does::After:
        reading.folders.push_back({&IncludeSearch::after, std::string(value), false});
        break;
    case Does::SystemBelowRoot:
        reading.folders.push_back({&IncludeSearch::system, std::string(value), true});
        break;
    case Does::CxxLibrary:
        reading.folders.push_back({&IncludeSearch::system, std::string(value), false});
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
        reading.prefix = std::string(value);
        reading.hasPrefix = true;
        break;
    case Does::WithPrefix:
    case Does::WithPrefixBefore:
        // Without -iprefix the prefix is the compiler's own, which its
        // list doesn't say: the folder is none the reading can know.
        if (reading.hasPrefix)
            reading.folders.push_back({row.does == Does::WithPrefix ? &IncludeSearch::after : &IncludeSearch::user,
                                       reading.prefix + std::string(value), false});
        break;
    case Does::Forced:
        flags.forced.push_back(WideFromUtf8(value));
        break;
    case Does::MacrosOnly:
        flags.macroFiles.push_back(WideFromUtf8(value));
        break;
    case Does::Precompiled:
        reading.precompiled.emplace_back(value);
        break;
    case Does::Define:
    case Does::Undefine: {
        // The compiler keeps a macro's last -D or -U alone, and the macros
        // of different names don't depend on their order: each macro is
        // kept once, with its last, so that a command that defines one
        // macro a hundred thousand times costs the reader one line. Made in
        // its place: a wxString is copied, never moved.
        const size_t entry = reading.defined.EntryOf(MacroName(value), flags.defines.size());
        CompileFlags::Define& define = entry == flags.defines.size() ? flags.defines.emplace_back() : flags.defines[entry];
        define.undefine = row.does == Does::Undefine;
        const size_t equals = value.find('=');
        AssignWordText(value.substr(0, equals), &define.name);
        if (!define.undefine) {
            static const wxString kOne = wxS("1");
            if (equals == std::string_view::npos)
                define.value = kOne;
            else
                AssignWordText(value.substr(equals + 1), &define.value);
        } else {
            define.value.clear();
        }
        break;
    }
    case Does::HeaderRoot:
        reading.headerRoot = std::string(value);
        reading.hasHeaderRoot = true;
        break;
    case Does::Root:
        reading.root = std::string(value);
        break;
    case Does::WorkingDirectory:
        reading.workingDirectory = std::string(value);
        reading.hasWorkingDirectory = true;
        break;
    case Does::NoStandard:
        flags.noStandardFolders = true;
        break;
    case Does::NoStandardCxx:
        flags.noStandardCxxFolders = true;
        break;
    case Does::PassOn:
        reading.passed.emplace_back(value);
        reading.passedBy.push_back(row.name);
        break;
    case Does::CompilerMacros:
    case Does::Nothing:
    case Does::EndOfOptions:
        break;
    }
}

// Whether an option of no row in the table changes the macros the
// compiler defines before the first line: the target's machine, the
// code's features (-fno-rtti, -fopenmp, -funsigned-char) and the
// optimisation. Those that would have the compiler run or load another
// program (a plugin, a module mapper) or write files are left out: they
// are no option to hand the compiler when it is asked for its macros.
bool ChangesCompilerMacros(std::string_view word)
{
    const auto starts = [word](std::string_view start) { return word.substr(0, start.size()) == start; };
    for (std::string_view unsafe : {"-fplugin", "-fmodule-mapper", "-fdump", "-fpreprocessed", "-fdirectives-only",
                                    "-fworking-directory", "-fprofile", "-fcallgraph", "-fstack-usage", "-mllvm"})
        if (starts(unsafe))
            return false;
    return starts("-m") || starts("-f") || starts("-O");
}

// Whether the row's option changes the compiler's own macros: those of
// the table's that say so, and -nostdinc, which keeps gcc from the
// system's stdc-predef.h (__STDC_IEC_559__, __STDC_ISO_10646__).
bool RowChangesCompilerMacros(const OptionRow& row)
{
    return row.does == Does::CompilerMacros || row.does == Does::NoStandard;
}

// Reads the options of `words` from `from` on. The words handed to the
// compiler proper are read by the caller, after these (`passing`: they may
// be handed on; in the compiler proper's own words they may not, and
// `handedBy` says which option handed each).
void ReadOptions(const std::vector<std::string_view>& words, size_t from, bool passing, Reading& reading,
                 CompileFlags& flags, const std::vector<const char*>& handedBy = {})
{
    // The words of an option that changes the compiler's own macros, as
    // the command hands them to the compiler: the compiler proper's again
    // through the option that handed them ("-Xclang -fno-rtti", "-Wp,-undef").
    const auto keep = [&](size_t first, size_t last) {
        for (size_t at = first; at <= last && at < words.size(); ++at) {
            if (passing) {
                flags.macroOptions.emplace_back(words[at]);
            } else if (at < handedBy.size()) {
                const std::string by = handedBy[at];
                if (by == "-Wp,") {
                    flags.macroOptions.push_back(by + std::string(words[at]));
                } else {
                    flags.macroOptions.push_back(by);
                    flags.macroOptions.emplace_back(words[at]);
                }
            }
        }
    };
    for (size_t i = from; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word.size() < 2 || word[0] != '-')
            continue;
        const OptionRow* row = OptionOf(word);
        if (!row) {
            if (ChangesCompilerMacros(word))
                keep(i, i);
            continue;
        }
        if (row->does == Does::EndOfOptions)
            return;
        if (row->does == Does::PassOn && !passing) {
            // The compiler proper has none of the driver's options: a
            // separate one's value is passed over all the same.
            if (row->form == Form::Separate)
                ++i;
            continue;
        }
        const size_t first = i;
        const std::string_view joined = word.substr(std::strlen(row->name));
        switch (row->form) {
        case Form::Flag:
            Take(*row, std::string_view(), reading, flags);
            break;
        case Form::Joined:
            if (!joined.empty())
                Take(*row, joined, reading, flags);
            break;
        case Form::Separate:
        case Form::JoinedOrSeparate:
            if (!joined.empty())
                Take(*row, joined, reading, flags);
            else if (i + 1 < words.size())
                Take(*row, words[++i], reading, flags);
            break;
        case Form::JoinedAndSeparate:
            if (i + 1 < words.size())
                ++i;
            break;
        case Form::CommaJoined:
            for (size_t start = 0; start <= joined.size();) {
                const size_t comma = std::min(joined.find(',', start), joined.size());
                Take(*row, joined.substr(start, comma - start), reading, flags);
                start = comma + 1;
            }
            break;
        }
        if (!RowChangesCompilerMacros(*row))
            continue;
        // "-x none": the language of the source's name, which the
        // reader reads as C++; the file asked has no name to tell it.
        const std::string_view value = i > first ? words[i] : joined;
        if ((row->name == std::string_view("-x") || row->name == std::string_view("--language") ||
             row->name == std::string_view("--language=")) &&
            value == "none") {
            if (passing) {
                flags.macroOptions.emplace_back("-x");
                flags.macroOptions.emplace_back("c++");
            }
            continue;
        }
        keep(first, i);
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
    // The compiler's word, then one past the words a command is read to.
    const size_t kMostShellWords = commandline::kMaxCommandWords + 2;
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    for (size_t i = 0; i < command.size(); ++i) {
        const char c = command[i];
        if (c == ' ' || c == '\t' || c == '\n') {
            if (inWord) {
                words.push_back(std::move(word));
                if (words.size() == kMostShellWords)
                    return words;
            }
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
    // The drivers read the response files first, every word past the
    // compiler's.
    const ExpandedCommand command = ExpandResponseFiles(words, directory);
    const std::vector<std::string_view>& expanded = command.words;
    flags.cuts = command.cuts;
    flags.read = command.read;
    // Room for every define at once: a define is dear to copy.
    flags.defines.reserve(static_cast<size_t>(std::count_if(expanded.begin(), expanded.end(), [](std::string_view word) {
        return word.size() > 1 && word[0] == '-' && (word[1] == 'D' || word[1] == 'U');
    })));
    // The compiler's word, past a launcher's.
    for (size_t i = 0; i < words.size() && i < 2; ++i) {
        const std::string_view word = words[i];
        const std::string_view name = word.substr(word.find_last_of('/') == std::string_view::npos
                                                      ? 0
                                                      : word.find_last_of('/') + 1);
        flags.compiler = std::string(word);
        if (name != "ccache" && name != "sccache" && name != "distcc")
            break;
    }
    Reading reading;
    ReadOptions(expanded, 0, true, reading, flags);
    const std::vector<std::string> passed = std::move(reading.passed);
    const std::vector<const char*> passedBy = std::move(reading.passedBy);
    ReadOptions(std::vector<std::string_view>(passed.begin(), passed.end()), 0, false, reading, flags, passedBy);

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
    if (std::any_of(flags.cuts.begin(), flags.cuts.end(), HidesOptions))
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

// The length of the text up to a line break: the compiler ends a
// definition there.
size_t LineEnd(const wxString& text)
{
    const size_t end = text.find_first_of(wxS("\r\n"));
    return end == wxString::npos ? text.length() : end;
}

// Whether the compiler moves the folder below a sysroot: the system's
// folders (/usr/include, /usr/local/include and a target's folder in
// either) are the sysroot's, its own (its lib/gcc or resource folder) and
// its C++ library's stay where it is installed, as gcc and clang list them
// given a sysroot that holds no compiler of its own.
bool MovesBelowSysroot(const wxString& folder)
{
    const wxString path = AbsoluteUnixPath(folder, wxString());
    if (CxxLibraryFolder(path))
        return false;
    for (const wxString system : {wxS("/usr/include"), wxS("/usr/local/include")})
        if (path == system || (path.StartsWith(system + wxS("/")) && path.find('/', system.length() + 1) == wxString::npos))
            return true;
    return false;
}

}  // namespace

SourceLines CommandLineLines(const CompileFlags& flags)
{
    SourceLines lines;
    lines.reserve(flags.defines.size() + flags.macroFiles.size() + flags.forced.size());
    for (const CompileFlags::Define& define : flags.defines) {
        const size_t nameEnd = LineEnd(define.name);
        if (nameEnd == 0)
            continue;
        // Made in its place: a wxString is copied, never moved.
        wxString& line = lines.emplace_back();
        const size_t valueEnd = define.undefine ? 0 : LineEnd(define.value);
        line.reserve(9 + nameEnd + valueEnd);
        line.append(define.undefine ? wxS("#undef ") : wxS("#define "));
        line.append(define.name, 0, nameEnd);
        if (!define.undefine) {
            line.append(1, wxS(' '));
            line.append(define.value, 0, valueEnd);
        }
        // A definition that ends in a backslash continues into this line
        // only.
        if (line.Last() == wxS('\\'))
            lines.emplace_back();
    }
    // The reader takes a file's declarations with its macros: an -imacros
    // file is one it can't read, that may define any macro, and undefine
    // those of the -D before it. The reader takes a macro that the
    // branches of an #if it can't decide define otherwise as unknown.
    if (!flags.macroFiles.empty()) {
        lines.push_back(wxS("#ifdef __imacros_may_undefine__"));
        for (const CompileFlags::Define& define : flags.defines)
            if (!define.undefine && LineEnd(define.name) > 0)
                lines.push_back(wxS("#undef ") + define.name.Left(LineEnd(define.name)));
        lines.push_back(wxS("#endif"));
    }
    for (size_t i = 0; i < flags.macroFiles.size(); ++i)
        lines.push_back(wxS("#include \"\""));
    for (const wxString& path : flags.forced) {
        // A path no #include line can write is found nowhere: an unread
        // file that may declare anything.
        const bool writable = path.find_first_of(wxS("\"\r\n")) == wxString::npos;
        lines.push_back(wxS("#include \"") + (writable ? path : wxString()) + wxS("\""));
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
        searched.push_back(root && MovesBelowSysroot(folder) ? AbsoluteUnixPath(flags.sysroot + "/" + folder, wxString())
                                                             : folder);
    }
    return searched;
}

std::vector<wxString> CommandLineNotes(const CompileFlags& flags, const wxString& database, const wxString& project)
{
    return ResponseFileNotes(flags.cuts, flags.commandDirectory, database, project);
}

void SetUndefRowLeftOutForTesting(bool leftOut)
{
    g_undefRowLeftOut.store(leftOut, std::memory_order_relaxed);
}
