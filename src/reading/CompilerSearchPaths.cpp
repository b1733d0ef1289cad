#include "reading/CompilerSearchPaths.h"

#include "reading/CompileCommands.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/intl.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

extern char** environ;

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
    // Its folders are the toolkit's, a library's place of their own.
    bool toolkit = false;
};

// The compiler the toolkit's programs are built with on this system, not
// one a user's file names: what runs is never the project's to say.
const SearchProgram kSearchPrograms[] = {
    {wxTRANSLATE("The compiler's header folders are not known (%s); names are written in full."),
     {"g++", "-xc++", "-E", "-v", "-"},
     1024 * 1024,
     SearchListOfCompilerOutput},
    {wxTRANSLATE("The toolkit's header folders are not known (%s); names are written in full."),
     {"wx-config", "--cxxflags"},
     64 * 1024,
     FoldersOfCompilerFlags,
     true},
};
constexpr size_t kProgramCount = sizeof kSearchPrograms / sizeof kSearchPrograms[0];

// One program's ask. Its thread writes only `end` and `output`, under the
// lock, and only while `generation` is still the one it was started with.
struct ProgramAsk
{
    enum class State { Unasked, Asking, Done };
    State state = State::Unasked;
    int generation = 0;
    ProgramEnd end = ProgramEnd::NotRun;
    int seconds = 0;
    std::string output;
    // Read from the output by whoever first needs them (never the thread).
    std::optional<std::vector<wxString>> folders;

    bool Failed() const { return state == State::Done && end != ProgramEnd::Answered; }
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
};

// Never destroyed: a thread still asking when the program ends must find
// it.
SearchAsks& Asks()
{
    static SearchAsks* asks = new SearchAsks;
    return *asks;
}

void StartLocked(SearchAsks& all, size_t index)
{
    ProgramAsk& ask = all.asks[index];
    ask.state = ProgramAsk::State::Asking;
    ask.output.clear();
    ask.folders.reset();
    const int generation = ++ask.generation;
    ++all.started;
    const int seconds = all.seconds;
    try {
        // The thread holds its own copy of what it runs: it may outlive
        // the program's statics when the program ends while it asks.
        std::thread([index, generation, seconds, argv = kSearchPrograms[index].argv,
                     maxBytes = kSearchPrograms[index].maxBytes] {
            std::string output;
            ProgramEnd end = ProgramEnd::NotRun;
            RunProgramOutput(argv, seconds, maxBytes, &output, &end);
            SearchAsks& all = Asks();
            {
                std::lock_guard<std::mutex> lock(all.mutex);
                ProgramAsk& done = all.asks[index];
                if (done.generation != generation)
                    return;
                done.state = ProgramAsk::State::Done;
                done.end = end;
                done.seconds = seconds;
                done.output = std::move(output);
            }
            all.changed.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        ask.state = ProgramAsk::State::Done;
        ask.end = ProgramEnd::NotRun;
    }
}

// The process groups of the programs running now. A program that hangs is
// asked on a thread that ends with the process; its group would outlive
// it, so whatever still runs when the process ends is killed then.
struct RunningGroups
{
    std::mutex mutex;
    std::set<pid_t> groups;
};

// Never destroyed: the handler at the process's end still finds it.
RunningGroups& Running()
{
    static RunningGroups* running = new RunningGroups;
    return *running;
}

void KillRunningGroups()
{
    RunningGroups& running = Running();
    std::lock_guard<std::mutex> lock(running.mutex);
    for (const pid_t group : running.groups)
        ::kill(-group, SIGKILL);
}

void AddRunningGroup(pid_t group)
{
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(KillRunningGroups); });
    RunningGroups& running = Running();
    std::lock_guard<std::mutex> lock(running.mutex);
    running.groups.insert(group);
}

void RemoveRunningGroup(pid_t group)
{
    RunningGroups& running = Running();
    std::lock_guard<std::mutex> lock(running.mutex);
    running.groups.erase(group);
}

// Why the program's answer is missing, as the dialog says it.
wxString MissingReason(const SearchProgram& program, const ProgramAsk& ask)
{
    const wxString name = wxString::FromUTF8(program.argv.front());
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
    SearchAsks& all = Asks();
    std::lock_guard<std::mutex> lock(all.mutex);
    if (all.fixed)
        return;
    for (size_t i = 0; i < kProgramCount; ++i)
        if (all.asks[i].state == ProgramAsk::State::Unasked || all.asks[i].Failed())
            StartLocked(all, i);
}

std::vector<wxString> CompilerSearchFolders(std::vector<wxString>* missing, std::vector<wxString>* toolkit)
{
    SearchAsks& all = Asks();
    std::unique_lock<std::mutex> lock(all.mutex);
    if (all.fixed) {
        std::vector<wxString> folders = *all.fixed;
        folders.insert(folders.end(), all.fixedToolkit.begin(), all.fixedToolkit.end());
        if (toolkit)
            toolkit->insert(toolkit->end(), all.fixedToolkit.begin(), all.fixedToolkit.end());
        return folders;
    }
    for (size_t i = 0; i < kProgramCount; ++i)
        if (all.asks[i].state == ProgramAsk::State::Unasked || all.asks[i].Failed())
            StartLocked(all, i);
    // A program that ran past its limit last time is asked again in the
    // background only: waiting for it would hold up the window for the
    // whole limit at every wizard. Until it answers, its last end is said.
    all.changed.wait(lock, [&all] {
        for (const ProgramAsk& ask : all.asks)
            if (ask.state == ProgramAsk::State::Asking && ask.end != ProgramEnd::TimedOut)
                return false;
        return true;
    });
    std::vector<wxString> folders;
    for (size_t i = 0; i < kProgramCount; ++i) {
        ProgramAsk& ask = all.asks[i];
        if (ask.end != ProgramEnd::Answered) {
            if (missing)
                missing->push_back(
                    wxString::Format(wxGetTranslation(kSearchPrograms[i].missing), MissingReason(kSearchPrograms[i], ask)));
            continue;
        }
        if (!ask.folders) {
            ask.folders = kSearchPrograms[i].folders(ask.output);
            ask.output.clear();
        }
        folders.insert(folders.end(), ask.folders->begin(), ask.folders->end());
        if (toolkit && kSearchPrograms[i].toolkit)
            toolkit->insert(toolkit->end(), ask.folders->begin(), ask.folders->end());
    }
    return folders;
}

int CompilerSearchAsksStarted()
{
    SearchAsks& all = Asks();
    std::lock_guard<std::mutex> lock(all.mutex);
    return all.started;
}

void SetCompilerSearchFoldersForTesting(std::optional<std::vector<wxString>> folders, std::vector<wxString> toolkit)
{
    SearchAsks& all = Asks();
    {
        std::lock_guard<std::mutex> lock(all.mutex);
        all.fixed = std::move(folders);
        all.fixedToolkit = std::move(toolkit);
        for (ProgramAsk& ask : all.asks) {
            // A thread still asking keeps its answer to itself.
            ++ask.generation;
            ask.state = ProgramAsk::State::Unasked;
            ask.end = ProgramEnd::NotRun;
            ask.output.clear();
            ask.folders.reset();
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

std::vector<wxString> SearchListOfCompilerOutput(const std::string& text)
{
    std::vector<wxString> folders;
    bool inList = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line == "#include <...> search starts here:") {
            inList = true;
        } else if (line == "End of search list.") {
            inList = false;
        } else if (inList && line.size() > 1 && line[0] == ' ') {
            const size_t first = line.find_first_not_of(' ');
            // Darwin marks framework folders; they hold no header by path.
            const std::string kFramework = " (framework directory)";
            if (line.size() > kFramework.size() &&
                line.compare(line.size() - kFramework.size(), kFramework.size(), kFramework) == 0)
                continue;
            if (line[first] == '/')
                folders.push_back(wxString::FromUTF8(line.data() + first, line.size() - first));
        }
    }
    return folders;
}

std::vector<wxString> FoldersOfCompilerFlags(const std::string& text)
{
    std::vector<std::string> words = ShellWords(text);
    // The words of a command: the first is the compiler's.
    words.insert(words.begin(), std::string());
    const CompileFlags flags = CompileFlagsFromWords(words, "/");
    std::vector<wxString> folders = flags.user;
    folders.insert(folders.end(), flags.system.begin(), flags.system.end());
    return folders;
}

bool RunProgramOutput(const std::vector<std::string>& argv, int seconds, size_t maxBytes, std::string* output,
                      ProgramEnd* end)
{
    output->clear();
    ProgramEnd ended = ProgramEnd::NotRun;
    if (end)
        *end = ended;
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
    // Nothing else of this process's: a descriptor it inherited would be
    // held open by whatever it leaves running.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    // A group of its own, led by the program: what it starts (the
    // compiler's own programs, a script's children) is killed with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = ::posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        return false;
    }
    AddRunningGroup(pid);
    ended = ProgramEnd::Answered;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ended = ProgramEnd::TimedOut;
            break;
        }
        pollfd wanted{pipeEnds[0], POLLIN, 0};
        const int ready = ::poll(&wanted, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            ended = ready == 0 ? ProgramEnd::TimedOut : ProgramEnd::Failed;
            break;
        }
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        output->append(buffer, static_cast<size_t>(got));
        if (output->size() > maxBytes) {
            ended = ProgramEnd::TooLong;
            break;
        }
    }
    ::close(pipeEnds[0]);
    // The group is killed while its leader is not yet reaped: until then no
    // other process can take its number.
    if (ended != ProgramEnd::Answered)
        ::kill(-pid, SIGKILL);
    // A program that closed its output and doesn't end is waited for up
    // to the same deadline. Its end is looked at without reaping it.
    for (;;) {
        siginfo_t info{};
        const int waited = ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT | WNOHANG);
        if (waited < 0 && errno == EINTR)
            continue;
        if (waited < 0 || info.si_pid == pid)
            break;
        if (std::chrono::steady_clock::now() >= deadline && ended == ProgramEnd::Answered) {
            ended = ProgramEnd::TimedOut;
            ::kill(-pid, SIGKILL);
        } else {
            ::usleep(1000);
        }
    }
    // Whatever the program left running in its group ends with it; the
    // group's number is free again once its leader is reaped.
    ::kill(-pid, SIGKILL);
    RemoveRunningGroup(pid);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (ended == ProgramEnd::Answered && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        ended = ProgramEnd::Failed;
    if (end)
        *end = ended;
    if (ended != ProgramEnd::Answered)
        output->clear();
    return ended == ProgramEnd::Answered;
}
