#include "reading/cppbuild/CompilerSearchPaths.h"

#include "reading/cppbuild/CompilerOutputs.h"
#include "programs/ProgramGroups.h"

#include <sys/stat.h>

#include <wx/intl.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// The programs asked, one row each: what their folders are, how they are
// run, and how their output is read.
struct SearchProgram
{
    // "The compiler's header folders are not known (%s); ..."
    const char* missing;
    std::vector<std::string> argv;
    size_t maxBytes;
    std::vector<wxString> (*folders)(const std::string& output);
    // Whether the output holds the whole answer: one the program wrote
    // before closing its output counts, whatever it does after.
    bool (*whole)(const std::string& output);
    // Its folders are the toolkit's, a library's place of their own.
    bool toolkit = false;
};

// The compiler the toolkit's programs are built with on this system, not
// one a user's file names: what runs is never the project's to say.
const SearchProgram kSearchPrograms[] = {
    {wxTRANSLATE("The compiler's header folders are not known (%s); names below an #include not found are "
                 "written in full."),
     {"g++", "-xc++", "-E", "-v", "-"},
     1024 * 1024,
     SearchListOfCompilerOutput,
     SearchListWhole,
     false},
    {wxTRANSLATE("The toolkit's header folders are not known (%s); names below an #include not found are "
                 "written in full."),
     {"wx-config", "--cxxflags"},
     64 * 1024,
     FoldersOfCompilerFlags,
     FlagsLineWhole,
     true},
};
constexpr size_t kProgramCount = sizeof kSearchPrograms / sizeof kSearchPrograms[0];

// One program's ask. Its thread writes only `end`, `seconds` and `output`,
// under the lock, and only while `generation` is still the one it was
// started with. At most one ask of a program runs at any time.
struct ProgramAsk
{
    enum class State { Unasked, Asking, Done };
    State state = State::Unasked;
    int generation = 0;
    // How the last ask that ended, ended, with its limit; and whether a
    // wizard has taken that end. A failure no wizard has seen yet is the
    // answer of the next wizard, however soon after it ended that wizard
    // comes: the program is asked again only once a wizard was told.
    ProgramEnd end = ProgramEnd::NotRun;
    int seconds = 0;
    bool seen = false;
    // Whether the ask under way asks again a program whose last ask ran
    // past its limit; and whether wizards wait for it: not for such an
    // ask, nor for one that already kept a wizard waiting its whole wait.
    bool again = false;
    bool waited = true;
    // The program asked last (ProgramIdentity), and its output.
    std::string identity;
    std::string output;
    // The folders of each program that answered, by its identity: read
    // from the output by whoever first needs them (never the thread). A
    // program that answered is not asked again.
    std::map<std::string, std::vector<wxString>> answers;

    // Whether the program `who` is to be asked now: it never answered, no
    // ask is under way, and the last ask's end is another program's or a
    // failure a wizard was already told of.
    bool Wanted(const std::string& who) const
    {
        if (answers.count(who))
            return false;
        switch (state) {
        case State::Unasked: return true;
        case State::Asking: return false;
        case State::Done: return identity != who || (end != ProgramEnd::Answered && seen);
        }
        return true;
    }

    // Whether a wizard waits for this ask.
    bool Awaited() const { return state == State::Asking && waited; }
};

struct SearchAsks
{
    std::mutex mutex;
    std::condition_variable changed;
    ProgramAsk asks[kProgramCount];
    std::optional<std::vector<wxString>> fixed;
    std::vector<wxString> fixedToolkit;
    int started = 0;
    int seconds = 20;
    // The longest a wizard waits for the asks under way; 0: as long as
    // their own limit.
    int waitSeconds = 0;
    std::function<void()> threadStart;
};

// Never destroyed: a thread still asking when the program ends must find
// it.
SearchAsks& Asks()
{
    static SearchAsks* asks = new SearchAsks;
    return *asks;
}

// What the program `name` is where PATH finds it now, as execvp finds it:
// its path and the file's identity (device, inode, size, times). Another
// program first on PATH, or the same path holding another file, is
// another program. Empty where none is found.
std::string ProgramIdentity(const std::string& name)
{
    const std::string path = FindProgram(name);
    struct stat status;
    if (path.empty() || ::stat(path.c_str(), &status) != 0)
        return std::string();
    return path + '\n' + std::to_string(status.st_dev) + ':' + std::to_string(status.st_ino) + ':' +
           std::to_string(status.st_size) + ':' + std::to_string(status.st_mtim.tv_sec) + '.' +
           std::to_string(status.st_mtim.tv_nsec) + ':' + std::to_string(status.st_ctim.tv_sec) + '.' +
           std::to_string(status.st_ctim.tv_nsec);
}

// The identities of the programs where PATH finds them now, one per row.
std::vector<std::string> ProgramIdentities()
{
    std::vector<std::string> identities;
    for (const SearchProgram& program : kSearchPrograms)
        identities.push_back(ProgramIdentity(program.argv.front()));
    return identities;
}

// Keeps the folders of the ask's answer, once it is there.
void KeepAnswerLocked(ProgramAsk& ask, size_t index)
{
    if (ask.state != ProgramAsk::State::Done || ask.end != ProgramEnd::Answered || ask.answers.count(ask.identity))
        return;
    ask.answers[ask.identity] = kSearchPrograms[index].folders(ask.output);
    ask.output.clear();
}

void StartLocked(SearchAsks& all, size_t index, const std::string& identity)
{
    ProgramAsk& ask = all.asks[index];
    KeepAnswerLocked(ask, index);
    // Waiting again for a program that ran past its limit would hold up
    // the window for the whole limit at every wizard.
    ask.again = ask.state == ProgramAsk::State::Done && ask.identity == identity && ask.end == ProgramEnd::TimedOut;
    ask.waited = !ask.again;
    ask.state = ProgramAsk::State::Asking;
    ask.identity = identity;
    ask.output.clear();
    const int generation = ++ask.generation;
    ++all.started;
    const int seconds = all.seconds;
    // The file found now is the one run, whatever PATH holds when the
    // thread gets to start it: its answer is kept as that file's. Where
    // none was found, nothing is run.
    std::vector<std::string> argv = kSearchPrograms[index].argv;
    argv.front() = identity.substr(0, identity.find('\n'));
    try {
        // The thread holds its own copy of what it runs: it may outlive
        // the program's statics when the program ends while it asks.
        std::thread([index, generation, seconds, argv = std::move(argv),
                     maxBytes = kSearchPrograms[index].maxBytes, whole = kSearchPrograms[index].whole] {
            std::string output;
            ProgramEnd end = ProgramEnd::NotRun;
            SearchAsks& all = Asks();
            std::function<void()> starting;
            {
                std::lock_guard<std::mutex> lock(all.mutex);
                starting = all.threadStart;
            }
            if (starting)
                starting();
            RunProgramOutput(argv, seconds, maxBytes, &output, &end, whole);
            {
                std::lock_guard<std::mutex> lock(all.mutex);
                ProgramAsk& done = all.asks[index];
                if (done.generation != generation)
                    return;
                done.state = ProgramAsk::State::Done;
                done.end = end;
                done.seconds = seconds;
                done.seen = false;
                done.output = std::move(output);
            }
            all.changed.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        ask.state = ProgramAsk::State::Done;
        ask.end = ProgramEnd::NotRun;
        ask.seen = false;
    }
}

// Starts an ask of each program that wants one; whether any was started.
bool StartWantedLocked(SearchAsks& all, const std::vector<std::string>& identities)
{
    bool any = false;
    for (size_t i = 0; i < kProgramCount; ++i)
        if (all.asks[i].Wanted(identities[i])) {
            StartLocked(all, i, identities[i]);
            any = true;
        }
    return any;
}

// Why the program's answer is missing, as the dialog says it.
wxString MissingReason(const SearchProgram& program, const ProgramAsk& ask)
{
    const wxString name = wxString::FromUTF8(program.argv.front());
    if (ask.state == ProgramAsk::State::Asking && !ask.again)
        return wxString::Format(_("%s has not answered yet"), name);
    switch (ask.end) {
    case ProgramEnd::Answered: break;
    case ProgramEnd::NotRun: return wxString::Format(_("%s could not be run"), name);
    case ProgramEnd::Failed: return wxString::Format(_("%s failed"), name);
    case ProgramEnd::TimedOut: return wxString::Format(_("%s did not answer in %d s"), name, ask.seconds);
    case ProgramEnd::TooLong: return wxString::Format(_("%s wrote more than was asked"), name);
    }
    return wxString();
}

}  // namespace

void StartCompilerSearchAsk()
{
    const std::vector<std::string> identities = ProgramIdentities();
    SearchAsks& all = Asks();
    std::lock_guard<std::mutex> lock(all.mutex);
    if (!all.fixed)
        StartWantedLocked(all, identities);
}

std::vector<wxString> CompilerSearchFolders(std::vector<wxString>* missing, std::vector<wxString>* toolkit)
{
    const std::vector<std::string> identities = ProgramIdentities();
    SearchAsks& all = Asks();
    std::unique_lock<std::mutex> lock(all.mutex);
    if (all.fixed) {
        std::vector<wxString> folders = *all.fixed;
        folders.insert(folders.end(), all.fixedToolkit.begin(), all.fixedToolkit.end());
        if (toolkit)
            toolkit->insert(toolkit->end(), all.fixedToolkit.begin(), all.fixedToolkit.end());
        return folders;
    }
    const auto awaited = [&all] {
        return std::any_of(std::begin(all.asks), std::end(all.asks), [](const ProgramAsk& ask) { return ask.Awaited(); });
    };
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(all.waitSeconds);
    const auto waitForAsks = [&] {
        if (all.waitSeconds > 0)
            all.changed.wait_until(lock, until, [&awaited] { return !awaited(); });
        else
            all.changed.wait(lock, [&awaited] { return !awaited(); });
    };
    StartWantedLocked(all, identities);
    waitForAsks();
    // An ask that was under way answered for the program PATH found when
    // it started; where PATH now finds another one, that one is asked in
    // its turn.
    if (StartWantedLocked(all, identities))
        waitForAsks();
    // An ask that kept this wizard waiting its whole wait keeps no other
    // waiting: the next ones take its answer once it is there.
    for (ProgramAsk& ask : all.asks)
        if (ask.Awaited())
            ask.waited = false;
    std::vector<wxString> folders;
    for (size_t i = 0; i < kProgramCount; ++i) {
        ProgramAsk& ask = all.asks[i];
        KeepAnswerLocked(ask, i);
        const auto answer = ask.answers.find(identities[i]);
        if (answer == ask.answers.end()) {
            if (missing)
                missing->push_back(
                    wxString::Format(wxGetTranslation(kSearchPrograms[i].missing), MissingReason(kSearchPrograms[i], ask)));
            // The wizard is told: the next one asks again.
            if (ask.state == ProgramAsk::State::Done)
                ask.seen = true;
            continue;
        }
        folders.insert(folders.end(), answer->second.begin(), answer->second.end());
        if (toolkit && kSearchPrograms[i].toolkit)
            toolkit->insert(toolkit->end(), answer->second.begin(), answer->second.end());
    }
    return folders;
}

void SetCompilerSearchWait(int seconds)
{
    SearchAsks& all = Asks();
    std::lock_guard<std::mutex> lock(all.mutex);
    all.waitSeconds = std::max(0, seconds);
}

int CompilerSearchAsksStarted()
{
    SearchAsks& all = Asks();
    std::lock_guard<std::mutex> lock(all.mutex);
    return all.started;
}

int CompilerSearchAsksUnderWay()
{
    SearchAsks& all = Asks();
    std::lock_guard<std::mutex> lock(all.mutex);
    return static_cast<int>(std::count_if(std::begin(all.asks), std::end(all.asks), [](const ProgramAsk& ask) {
        return ask.state == ProgramAsk::State::Asking;
    }));
}

void SetCompilerSearchFoldersForTesting(std::optional<std::vector<wxString>> folders, std::vector<wxString> toolkit)
{
    SearchAsks& all = Asks();
    {
        std::unique_lock<std::mutex> lock(all.mutex);
        // No ask of before is left running, nor can it count: each is
        // ended, and its thread done with it, before the state is new.
        const auto asking = [&all] {
            return std::any_of(std::begin(all.asks), std::end(all.asks),
                               [](const ProgramAsk& ask) { return ask.state == ProgramAsk::State::Asking; });
        };
        while (asking()) {
            // An ask's program may not have started yet: killed as it has.
            KillProgramGroups();
            all.changed.wait_for(lock, std::chrono::milliseconds(10), [&asking] { return !asking(); });
        }
        all.fixed = std::move(folders);
        all.fixedToolkit = std::move(toolkit);
        for (ProgramAsk& ask : all.asks) {
            const int generation = ask.generation + 1;
            ask = ProgramAsk();
            ask.generation = generation;
        }
    }
    all.changed.notify_all();
}

void SetCompilerSearchLimitForTesting(int seconds)
{
    SearchAsks& all = Asks();
    std::lock_guard<std::mutex> lock(all.mutex);
    all.seconds = seconds;
}

void SetAskThreadStartForTesting(std::function<void()> call)
{
    SearchAsks& all = Asks();
    std::lock_guard<std::mutex> lock(all.mutex);
    all.threadStart = std::move(call);
}
