/*
 * Turns compile flags into a command that makes the named compiler print its predefined macros,
 * and keeps the "#define" lines it writes. The argument vector is both the command run and the key
 * of the kept answer, so flags that give the same words share one run. Each run has a detached
 * thread, which stores its result under one mutex and wakes the callers waiting for it. An ask can
 * be started ahead without waiting and collected later. An answer with macros is kept until the
 * answers are forgotten, while a failed ask is made again by the next caller.
 */
#include "reading/CompilerMacros.h"

#include "codegen/Utf8Text.h"
#include "reading/CompilerSearchPaths.h"
#include "reading/ProgramRuns.h"
#include "reading/UnixPaths.h"

#include <wx/intl.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace compilermacros {
namespace {

// The longest a compiler is given to answer, in seconds, and the most it
// may write (g++ writes some 20 KiB).
const int kAskLimit = 20;
const size_t kMaxAnswerBytes = 1024 * 1024;

// Whether a compiler's file name is one of gcc's or clang's drivers,
// versioned or for a target ("g++", "g++-12", "x86_64-linux-gnu-g++-12",
// "clang++-16", "c++", "cc"), whose macros "-dM -E" prints.
bool AskableCompilerName(const std::string& name)
{
    // For "x86_64-linux-gnu-g++-12" the version cut leaves "x86_64-linux-gnu-g++", which ends in
    // "g++" after a dash, so the prefix is "x86_64-linux-gnu".
    std::string rest = name;
    // A version at the end: "-12", "-16.0".
    const size_t dash = rest.find_last_of('-');
    // A dash with nothing after it is no version: "clang-" stays whole and is refused.
    if (dash != std::string::npos && dash + 1 < rest.size() &&
        rest.find_first_not_of("0123456789.", dash + 1) == std::string::npos)
        rest.erase(dash);
    // The dash required before the driver's word keeps "clang++" from passing as a prefixed "g++";
    // it matches by its own entry.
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
    // Set under the mutex before the thread starts, so a second caller waits for the same run
    // instead of starting another.
    bool underWay = false;
    std::optional<SourceLines> lines;  // the answer, once there
    // How the last ask that failed ended, and the first line it wrote (the
    // compiler's own word on what it refused).
    std::optional<ProgramEnd> failed;
    std::string said;
};

struct MacroAsks
{
    // Guards every other member; the program itself runs with it released.
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::vector<std::string>, MacroAsk> asks;
    // Tells an ask from one made before the answers were forgotten.
    int generation = 0;
    // Counts retries too, and isn't reset when the answers are forgotten.
    int started = 0;
    // Seconds a caller waits; zero or less takes the default.
    int wait = 0;
    // Where set, it is called on the ask's thread in place of running the compiler.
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
        // A last line without a line break ends at the text's end, and the next start then lies
        // past it, which ends the loop.
        const size_t end = std::min(output.find('\n', start), output.size());
        const std::string_view line(output.data() + start, end - start);
        if (line.substr(0, 8) == "#define ")
            lines.push_back(WideFromUtf8(line));
        start = end + 1;
    }
    return lines;
}

// Starts the ask of `argv` unless it is answered or under way. Locked.
void StartLocked(MacroAsks& asks, const std::vector<std::string>& argv)
{
    MacroAsk& ask = asks.asks[argv];
    // A failed ask has neither mark, so it passes here and is tried again.
    if (ask.underWay || ask.lines)
        return;
    ask.underWay = true;
    ++asks.started;
    const int generation = asks.generation;
    // Copied while the lock is held, since the thread calls it without the lock and it may be
    // replaced meanwhile.
    const auto answer = asks.answer;
    std::thread([argv, generation, answer]() {
        std::optional<std::string> output;
        // Stays Failed where a set `answer` gives nothing, as only a real run reports how it
        // ended.
        ProgramEnd end = ProgramEnd::Failed;
        std::string text;
        std::string said;
        if (answer) {
            output = answer(argv);
        } else if (RunProgramOutput(argv, kAskLimit, kMaxAnswerBytes, &text, &end, {}, &said)) {
            output = std::move(text);
        }
        MacroAsks& asks = Asks();
        std::lock_guard<std::mutex> lock(asks.mutex);
        // The answers were forgotten while this ran, so its result must not enter the new map. The
        // waiters were woken by the reset already.
        if (asks.generation != generation)
            return;
        MacroAsk& ask = asks.asks[argv];
        ask.underWay = false;
        ask.failed.reset();
        ask.said.clear();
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
                // On a blank line the first other character lies at or past `stop`, so the line is
                // skipped.
                if (first < stop && said.compare(first, 8, "#define ") != 0)
                    ask.said = said.substr(first, std::min<size_t>(stop - first, 200));
                start = stop + 1;
            }
        }
        // Waiters for all commands share this one condition, and each checks its own entry on
        // waking.
        asks.changed.notify_all();
    }).detach();
}

// Why the ask of `argv` has no answer, for a note. Locked.
wxString MissingLocked(const MacroAsk& ask, const std::vector<std::string>& argv)
{
    const wxString name = wxString::FromUTF8(argv.front());
    if (ask.underWay)
        return wxString::Format(_("%s has not answered yet"), name);
    // Neither under way nor failed: answered, or an entry made afresh after the answers were
    // forgotten. There is no reason to give.
    if (!ask.failed)
        return wxString();
    switch (*ask.failed) {
    case ProgramEnd::Answered:
        return wxString::Format(_("%s answered with no macro"), name);
    case ProgramEnd::NotRun:
        return wxString::Format(_("%s could not be run"), name);
    case ProgramEnd::TimedOut:
        return wxString::Format(_("%s did not answer in %d s"), name, kAskLimit);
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
        // Both paths are resolved before they are compared, so a link and its target count as the
        // same program. What runs is the bare name, not the path from the flags.
        const std::string found = FindProgram(name);
        if (found.empty() || RealUnixPath(found) != RealUnixPath(flags.compiler))
            return {};
    }
    // "-x c++" is needed because "/dev/null" has no suffix to tell the language, and it must stand
    // before the file it applies to.
    std::vector<std::string> argv = {name, "-dM", "-E", "-x", "c++"};
    argv.insert(argv.end(), flags.macroOptions.begin(), flags.macroOptions.end());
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

// Blocks until the ask ends, the wait runs out or the answers are forgotten. After a wait that ran
// out the run goes on, and a later call can still collect its answer.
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
    // By default 20 + 5 = 25 s, longer than the run's own limit, so a slow compiler is normally
    // reported as timed out rather than as not answered yet.
    const int seconds = asks.wait > 0 ? asks.wait : compilermacros::kAskLimit + 5;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    const int generation = asks.generation;
    asks.changed.wait_until(lock, until, [&]() {
        // Looked up anew at each check: a reset clears the map, and a reference held across the
        // wait would dangle.
        const compilermacros::MacroAsk& ask = asks.asks[argv];
        return asks.generation != generation || !ask.underWay;
    });
    const compilermacros::MacroAsk& ask = asks.asks[argv];
    if (!ask.lines && missing)
        *missing = compilermacros::MissingLocked(ask, argv);
    return ask.lines;
}

bool CompilerMacrosAsking(const CompileFlags& flags)
{
    const std::vector<std::string> argv = CompilerMacroArgv(flags);
    if (argv.empty())
        return false;
    compilermacros::MacroAsks& asks = compilermacros::Asks();
    std::lock_guard<std::mutex> lock(asks.mutex);
    // Uses find() so that merely asking adds no entry; a command never asked, answered or failed
    // gives false alike.
    const auto ask = asks.asks.find(argv);
    return ask != asks.asks.end() && ask->second.underWay;
}

// Tests the same conditions in the same order as CompilerMacroArgv, so the reason given is the one
// that refused. The two must be changed together.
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
    // Only a compiler named by a path gets this far, since a bare name of a known driver is always
    // asked.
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
    // Holds for later waits; one already begun keeps its deadline.
    asks.wait = seconds;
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
    // The new generation makes running threads drop their results and lets waiters give up. They
    // are notified below, since their entries are gone and no thread would wake them. An empty
    // `answer` goes back to running the compiler.
    ++asks.generation;
    asks.asks.clear();
    asks.answer = std::move(answer);
    asks.changed.notify_all();
}
