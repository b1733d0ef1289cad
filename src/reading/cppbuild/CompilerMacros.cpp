#include "reading/cppbuild/CompilerMacros.h"

#include "codegen/Utf8Text.h"
#include "reading/cppbuild/CompilerSearchPaths.h"
#include "programs/ProgramRuns.h"
#include "reading/text/UnixPaths.h"

#include <wx/intl.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace compilermacros {
namespace {

// The longest a compiler is given to answer, in seconds (unless a test
// sets it), and the most it may write (g++ writes some 20 KiB).
const int kAskLimit = 20;
const size_t kMaxAnswerBytes = 1024 * 1024;

// Whether a compiler's file name is one of gcc's or clang's drivers,
// versioned or for a target ("g++", "g++-12", "x86_64-linux-gnu-g++-12",
// "clang++-16", "c++", "cc"), whose macros "-dM -E" prints.
bool AskableCompilerName(const std::string& name)
{
    std::string rest = name;
    // A version at the end: "-12", "-16.0".
    const size_t dash = rest.find_last_of('-');
    if (dash != std::string::npos && dash + 1 < rest.size() &&
        rest.find_first_not_of("0123456789.", dash + 1) == std::string::npos)
        rest.erase(dash);
    for (const char* driver : {"g++", "gcc", "c++", "cc", "clang", "clang++"}) {
        const std::string word(driver);
        if (rest == word)
            return true;
        // A target's prefix: "x86_64-linux-gnu-".
        if (rest.size() > word.size() + 1 && rest.compare(rest.size() - word.size(), word.size(), word) == 0 &&
            rest[rest.size() - word.size() - 1] == '-') {
            const std::string prefix = rest.substr(0, rest.size() - word.size() - 1);
            if (prefix.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_.-") == std::string::npos)
                return true;
        }
    }
    return false;
}

// One set of words asked.
struct MacroAsk
{
    bool underWay = false;
    std::optional<SourceLines> lines;  // the answer, once there
    // How the last ask that failed ended, and the first line it wrote (the
    // compiler's own word on what it refused); its limit, in seconds.
    std::optional<ProgramEnd> failed;
    std::string said;
    int seconds = kAskLimit;
};

struct MacroAsks
{
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::vector<std::string>, MacroAsk> asks;
    // Tells an ask from one made before the answers were forgotten.
    int generation = 0;
    int started = 0;
    int wait = 0;
    int limit = kAskLimit;
    std::function<std::optional<std::string>(const std::vector<std::string>&)> answer;
};

// Never destroyed: an ask's thread may outlive main().
MacroAsks& Asks()
{
    static MacroAsks* asks = new MacroAsks();
    return *asks;
}

SourceLines DefineLines(const std::string& output)
{
    SourceLines lines;
    for (size_t start = 0; start < output.size();) {
        const size_t end = std::min(output.find('\n', start), output.size());
        const std::string_view line(output.data() + start, end - start);
        if (line.substr(0, 8) == "#define ")
            lines.push_back(WideFromUtf8(line));
        start = end + 1;
    }
    return lines;
}

// The words of an ask over a copy of a file's lines, where the copy's path
// stands: no path a file can have.
const char kCopyPlace[] = "\n<copy>";

// Runs `argv` (or the test's answer); where `copy` is given, over a copy of
// those lines written in a folder of its own for the run, whose path
// stands in for kCopyPlace.
std::optional<std::string> RunAsk(std::vector<std::string> argv, int seconds, const std::optional<std::string>& copy,
                                  const std::string& copyName,
                                  const std::function<std::optional<std::string>(const std::vector<std::string>&)>& answer,
                                  ProgramEnd* end, std::string* said)
{
    std::string folder;
    if (copy) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/panelsmith-ask-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            return std::nullopt;
        folder = pattern;
        const std::string path = folder + "/" + copyName;
        bool written = false;
        {
            std::ofstream out(path, std::ios::binary);
            out << *copy;
            written = static_cast<bool>(out.flush());
        }
        if (!written) {
            std::remove(path.c_str());
            ::rmdir(folder.c_str());
            return std::nullopt;
        }
        for (std::string& word : argv)
            if (word == kCopyPlace)
                word = path;
    }
    std::optional<std::string> output;
    if (answer) {
        output = answer(argv);
    } else {
        std::string text;
        if (RunProgramOutput(argv, seconds, kMaxAnswerBytes, &text, end, {}, said))
            output = std::move(text);
    }
    if (copy) {
        const std::string path = folder + "/" + copyName;
        std::remove(path.c_str());
        ::rmdir(folder.c_str());
        // What the compiler said of the copy is said of the file: the
        // copy's folder is gone, and means nothing to the user.
        if (said)
            for (size_t at = said->find(path); at != std::string::npos; at = said->find(path, at + copyName.size()))
                said->replace(at, path.size(), copyName);
    }
    return output;
}

// Starts the ask of `argv` unless it is answered or under way, kept by
// `key` (argv itself where none is given). Locked.
void StartLocked(MacroAsks& asks, const std::vector<std::string>& argv, const std::vector<std::string>& key = {},
                 const std::optional<std::string>& copy = std::nullopt, const std::string& copyName = std::string())
{
    const std::vector<std::string> kept = key.empty() ? argv : key;
    MacroAsk& ask = asks.asks[kept];
    if (ask.underWay || ask.lines)
        return;
    ask.underWay = true;
    ++asks.started;
    const int generation = asks.generation;
    const int seconds = asks.limit;
    const auto answer = asks.answer;
    std::thread([argv, kept, copy, copyName, generation, seconds, answer]() {
        ProgramEnd end = ProgramEnd::Failed;
        std::string said;
        const std::optional<std::string> output = RunAsk(argv, seconds, copy, copyName, answer, &end, &said);
        MacroAsks& asks = Asks();
        std::lock_guard<std::mutex> lock(asks.mutex);
        if (asks.generation != generation)
            return;
        MacroAsk& ask = asks.asks[kept];
        ask.underWay = false;
        ask.failed.reset();
        ask.said.clear();
        ask.seconds = seconds;
        if (output) {
            SourceLines lines = DefineLines(*output);
            // An answer without a macro is no compiler's.
            if (!lines.empty())
                ask.lines = std::move(lines);
            else
                ask.failed = ProgramEnd::Answered;
        } else {
            ask.failed = end;
            // Its first line that says something (not a macro), short.
            for (size_t start = 0; start < said.size() && ask.said.empty();) {
                const size_t stop = std::min(said.find('\n', start), said.size());
                const size_t first = said.find_first_not_of(" \t\r", start);
                if (first < stop && said.compare(first, 8, "#define ") != 0)
                    ask.said = said.substr(first, std::min<size_t>(stop - first, 200));
                start = stop + 1;
            }
        }
        asks.changed.notify_all();
    }).detach();
}

// Waits for the ask kept by `key`, within the wait. Locked by `lock`.
std::optional<SourceLines> WaitLocked(MacroAsks& asks, std::unique_lock<std::mutex>& lock,
                                      const std::vector<std::string>& key)
{
    const int seconds = asks.wait > 0 ? asks.wait : asks.limit + 5;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    const int generation = asks.generation;
    asks.changed.wait_until(lock, until, [&]() {
        const MacroAsk& ask = asks.asks[key];
        return asks.generation != generation || !ask.underWay;
    });
    return asks.asks[key].lines;
}

// Why the ask of `argv` has no answer, for a note. Locked.
wxString MissingLocked(const MacroAsk& ask, const std::vector<std::string>& argv)
{
    const wxString name = wxString::FromUTF8(argv.front());
    if (ask.underWay)
        return wxString::Format(_("%s has not answered yet"), name);
    if (!ask.failed)
        return wxString();
    switch (*ask.failed) {
    case ProgramEnd::Answered:
        return wxString::Format(_("%s answered with no macro"), name);
    case ProgramEnd::NotRun:
        return wxString::Format(_("%s could not be run"), name);
    case ProgramEnd::TimedOut:
        return wxString::Format(_("%s did not answer in %d s"), name, ask.seconds);
    case ProgramEnd::TooLong:
        return wxString::Format(_("%s wrote more than a compiler's macros (over %d KiB)"), name,
                                static_cast<int>(kMaxAnswerBytes / 1024));
    case ProgramEnd::Failed:
        break;
    }
    if (ask.said.empty())
        return wxString::Format(_("%s failed"), name);
    return wxString::Format(_("%s failed, saying \"%s\""), name, WideFromUtf8(ask.said));
}

}  // namespace
}  // namespace compilermacros


std::vector<std::string> CompilerMacroArgv(const CompileFlags& flags)
{
    const size_t slash = flags.compiler.find_last_of('/');
    const std::string name = slash == std::string::npos ? flags.compiler : flags.compiler.substr(slash + 1);
    if (name.empty() || !compilermacros::AskableCompilerName(name))
        return {};
    // A compiler named by its path is asked only where PATH finds that
    // same program by its name.
    if (slash != std::string::npos) {
        const std::string found = FindProgram(name);
        if (found.empty() || RealUnixPath(found) != RealUnixPath(flags.compiler))
            return {};
    }
    std::vector<std::string> argv = {name, "-dM", "-E", "-x", "c++"};
    argv.insert(argv.end(), flags.macroOptions.begin(), flags.macroOptions.end());
    // gcc reads the system's stdc-predef.h below the sysroot.
    if (!flags.sysroot.empty())
        argv.push_back("--sysroot=" + flags.sysroot.utf8_string());
    argv.push_back("/dev/null");
    return argv;
}

void StartCompilerMacroAsk(const CompileFlags& flags)
{
    const std::vector<std::string> argv = CompilerMacroArgv(flags);
    if (argv.empty())
        return;
    compilermacros::MacroAsks& asks = compilermacros::Asks();
    std::lock_guard<std::mutex> lock(asks.mutex);
    compilermacros::StartLocked(asks, argv);
}

std::optional<SourceLines> CompilerMacroLines(const CompileFlags& flags, wxString* missing)
{
    const std::vector<std::string> argv = CompilerMacroArgv(flags);
    if (argv.empty()) {
        if (missing)
            *missing = CompilerNotAsked(flags);
        return std::nullopt;
    }
    compilermacros::MacroAsks& asks = compilermacros::Asks();
    std::unique_lock<std::mutex> lock(asks.mutex);
    compilermacros::StartLocked(asks, argv);
    const std::optional<SourceLines> lines = compilermacros::WaitLocked(asks, lock, argv);
    if (!lines && missing)
        *missing = compilermacros::MissingLocked(asks.asks[argv], argv);
    return lines;
}

std::vector<std::string> CompilerMacroArgvAt(const CompileFlags& flags, const wxString& file, const std::string& copy)
{
    std::vector<std::string> argv = CompilerMacroArgv(flags);
    if (argv.empty())
        return {};
    // The words before "-x c++": the compiler's, "-dM", "-E".
    std::vector<std::string> words(argv.begin(), argv.begin() + 3);
    const auto absolute = [&flags](const wxString& path) {
        return AbsoluteUnixPath(path, flags.commandDirectory).utf8_string();
    };
    const wxString folder = UnixFolderOf(AbsoluteUnixPath(file, flags.commandDirectory));
    if (!folder.empty()) {
        words.push_back("-iquote");
        words.push_back(folder.utf8_string());
    }
    const std::pair<const std::vector<wxString>*, const char*> lists[] = {
        {&flags.quoted, "-iquote"}, {&flags.user, "-I"}, {&flags.system, "-isystem"}, {&flags.after, "-idirafter"}};
    for (const auto& [list, option] : lists)
        for (const wxString& path : *list) {
            words.push_back(option);
            words.push_back(absolute(path));
        }
    if (flags.noStandardCxxFolders)
        words.push_back("-nostdinc++");
    for (const CompileFlags::Define& define : flags.defines) {
        const std::string name = define.name.utf8_string();
        if (name.empty() || name.find_first_of("\r\n") != std::string::npos)
            return {};
        words.push_back(define.undefine ? "-U" : "-D");
        words.push_back(define.undefine ? name : name + "=" + define.value.utf8_string());
    }
    for (const wxString& path : flags.macroFiles) {
        if (path.empty())
            return {};
        words.push_back("-imacros");
        words.push_back(absolute(path));
    }
    for (const wxString& path : flags.forced) {
        if (path.empty())
            return {};
        words.push_back("-include");
        words.push_back(absolute(path));
    }
    // "-x", "c++", the options that change its own macros, the sysroot;
    // the copy in place of /dev/null.
    words.insert(words.end(), argv.begin() + 3, argv.end() - 1);
    words.push_back(copy);
    return words;
}

std::optional<SourceLines> CompilerMacroLinesAt(const CompileFlags& flags, const wxString& file,
                                                const SourceLines& lines, wxString* missing)
{
    const std::vector<std::string> argv = CompilerMacroArgvAt(flags, file, compilermacros::kCopyPlace);
    if (argv.empty())
        return std::nullopt;
    // The lines as given: the reader ends the #ifs open at the place
    // (a header's guard among them), as its reading of the directives
    // finds them, comments and continued lines too.
    std::string text;
    for (const wxString& line : lines) {
        text += line.utf8_string();
        text += '\n';
    }
    // Kept by the words and the lines' text, told apart by its hash and
    // size: a file's first thousand lines are no key to keep.
    std::vector<std::string> key = argv;
    key.push_back(file.utf8_string());
    key.push_back(std::to_string(std::hash<std::string>()(text)) + ":" + std::to_string(text.size()));
    const wxString name = file.AfterLast('/');
    compilermacros::MacroAsks& asks = compilermacros::Asks();
    std::unique_lock<std::mutex> lock(asks.mutex);
    compilermacros::StartLocked(asks, argv, key, text, name.empty() ? std::string("file.cpp") : name.utf8_string());
    const std::optional<SourceLines> answer = compilermacros::WaitLocked(asks, lock, key);
    if (!answer && missing)
        *missing = compilermacros::MissingLocked(asks.asks[key], argv);
    return answer;
}

bool CompilerMacrosAsking(const CompileFlags& flags)
{
    const std::vector<std::string> argv = CompilerMacroArgv(flags);
    if (argv.empty())
        return false;
    compilermacros::MacroAsks& asks = compilermacros::Asks();
    std::lock_guard<std::mutex> lock(asks.mutex);
    const auto ask = asks.asks.find(argv);
    return ask != asks.asks.end() && ask->second.underWay;
}

wxString CompilerNotAsked(const CompileFlags& flags)
{
    if (!CompilerMacroArgv(flags).empty())
        return wxString();
    const wxString compiler = wxString::FromUTF8(flags.compiler);
    const size_t slash = flags.compiler.find_last_of('/');
    const std::string name = slash == std::string::npos ? flags.compiler : flags.compiler.substr(slash + 1);
    if (name.empty())
        return _("the entry names no compiler");
    if (!compilermacros::AskableCompilerName(name))
        return wxString::Format(_("%s is no compiler of gcc's or clang's, whose macros can be asked"), compiler);
    const std::string found = FindProgram(name);
    if (found.empty())
        return wxString::Format(_("the entry names %s, and no %s is on PATH to ask in its place"), compiler,
                                wxString::FromUTF8(name));
    return wxString::Format(_("the entry names %s, which is not the %s found on PATH (%s), and a program only "
                              "the project's files name is not run"),
                            compiler, wxString::FromUTF8(name), wxString::FromUTF8(found));
}

void SetCompilerMacrosWait(int seconds)
{
    compilermacros::MacroAsks& asks = compilermacros::Asks();
    std::lock_guard<std::mutex> lock(asks.mutex);
    asks.wait = seconds;
}

void SetCompilerMacrosLimitForTesting(int seconds)
{
    compilermacros::MacroAsks& asks = compilermacros::Asks();
    std::lock_guard<std::mutex> lock(asks.mutex);
    asks.limit = seconds > 0 ? seconds : compilermacros::kAskLimit;
}

int CompilerMacroAsksStarted()
{
    compilermacros::MacroAsks& asks = compilermacros::Asks();
    std::lock_guard<std::mutex> lock(asks.mutex);
    return asks.started;
}

void SetCompilerMacrosForTesting(std::function<std::optional<std::string>(const std::vector<std::string>&)> answer)
{
    compilermacros::MacroAsks& asks = compilermacros::Asks();
    std::lock_guard<std::mutex> lock(asks.mutex);
    ++asks.generation;
    asks.asks.clear();
    asks.answer = std::move(answer);
    asks.changed.notify_all();
}
