#include "reading/CompilerSearchPaths.h"

#include "reading/CompileCommands.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/intl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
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
    // Whether the output holds the whole answer: one the program wrote
    // before closing its output counts, whatever it does after.
    bool (*whole)(const std::string& output);
    // Its folders are the toolkit's, a library's place of their own.
    bool toolkit = false;
};

bool SearchListWhole(const std::string& output)
{
    const std::string end = "End of search list.";
    for (size_t at = output.find(end); at != std::string::npos; at = output.find(end, at + 1))
        if (at == 0 || output[at - 1] == '\n')
            return true;
    return false;
}

// wx-config writes its flags on one line.
bool FlagsLineWhole(const std::string& output)
{
    return !output.empty() && output.back() == '\n';
}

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
    const auto identity = [](const std::string& path) {
        struct stat status;
        if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || ::access(path.c_str(), X_OK) != 0)
            return std::string();
        return path + '\n' + std::to_string(status.st_dev) + ':' + std::to_string(status.st_ino) + ':' +
               std::to_string(status.st_size) + ':' + std::to_string(status.st_mtim.tv_sec) + '.' +
               std::to_string(status.st_mtim.tv_nsec) + ':' + std::to_string(status.st_ctim.tv_sec) + '.' +
               std::to_string(status.st_ctim.tv_nsec);
    };
    if (name.find('/') != std::string::npos)
        return identity(name);
    const char* path = std::getenv("PATH");
    const std::string folders = path ? path : "/bin:/usr/bin";
    for (size_t start = 0;;) {
        const size_t colon = folders.find(':', start);
        const std::string folder = folders.substr(start, colon == std::string::npos ? colon : colon - start);
        const std::string found = identity((folder.empty() ? std::string(".") : folder) + "/" + name);
        if (!found.empty() || colon == std::string::npos)
            return found;
        start = colon + 1;
    }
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
    // thread gets to start it: its answer is kept as that file's.
    std::vector<std::string> argv = kSearchPrograms[index].argv;
    const std::string found = identity.substr(0, identity.find('\n'));
    if (!found.empty())
        argv.front() = found;
    try {
        // The thread holds its own copy of what it runs: it may outlive
        // the program's statics when the program ends while it asks.
        std::thread([index, generation, seconds, argv = std::move(argv),
                     maxBytes = kSearchPrograms[index].maxBytes, whole = kSearchPrograms[index].whole] {
            std::string output;
            ProgramEnd end = ProgramEnd::NotRun;
            RunProgramOutput(argv, seconds, maxBytes, &output, &end, whole);
            SearchAsks& all = Asks();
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

// The process groups of the programs running now, one slot each (0: a free
// slot). Lock-free, so that a signal's handler can read them: whatever
// still runs when the process ends, however it ends, is killed then. A
// program asked on a thread ends with the process; its group would outlive
// it.
constexpr size_t kGroupSlots = 64;
std::atomic<pid_t> g_runningGroups[kGroupSlots];

// How many programs are being started and not yet recorded. The end
// signals are blocked on the thread that starts one, so a handler never
// runs there meanwhile; elsewhere it waits for the record.
std::atomic<int> g_groupsStarting{0};

// Async-signal-safe: atomic reads, sched_yield(2) and kill(2) alone.
void KillRunningGroups()
{
    while (g_groupsStarting.load() > 0)
        ::sched_yield();
    for (std::atomic<pid_t>& slot : g_runningGroups) {
        const pid_t group = slot.load();
        if (group > 0)
            ::kill(-group, SIGKILL);
    }
}

// The signals that end the process by default and that a user or the
// session sends to end it: the terminal's interrupt and hang-up, and the
// polite kill.
const int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr size_t kEndSignalCount = sizeof kEndSignals / sizeof kEndSignals[0];
struct sigaction g_previousActions[kEndSignalCount];

// Kills the groups, then does what the signal did before: the process ends
// as the signal ends it, or the handler that was there runs.
void OnEndSignal(int signal, siginfo_t* info, void* context)
{
    KillRunningGroups();
    for (size_t i = 0; i < kEndSignalCount; ++i) {
        if (kEndSignals[i] != signal)
            continue;
        const struct sigaction& previous = g_previousActions[i];
        if ((previous.sa_flags & SA_SIGINFO) != 0) {
            if (previous.sa_sigaction)
                previous.sa_sigaction(signal, info, context);
        } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
            previous.sa_handler(signal);
        } else {
            // Blocked while this handler runs, the signal raised again ends
            // the process as it returns.
            struct sigaction defaults {};
            defaults.sa_handler = SIG_DFL;
            sigemptyset(&defaults.sa_mask);
            ::sigaction(signal, &defaults, nullptr);
            ::raise(signal);
        }
        return;
    }
}

// Once, as the first program starts: the groups are killed when the
// process exits, and when one of the end signals ends it. A signal the
// process ignores (nohup's hang-up) stays ignored.
void KillGroupsAtTheEnd()
{
    static std::once_flag registered;
    std::call_once(registered, [] {
        std::atexit(KillRunningGroups);
        for (size_t i = 0; i < kEndSignalCount; ++i) {
            struct sigaction previous {};
            if (::sigaction(kEndSignals[i], nullptr, &previous) != 0 ||
                ((previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler == SIG_IGN))
                continue;
            g_previousActions[i] = previous;
            struct sigaction action {};
            action.sa_sigaction = OnEndSignal;
            action.sa_flags = SA_SIGINFO | SA_RESTART;
            sigemptyset(&action.sa_mask);
            ::sigaction(kEndSignals[i], &action, nullptr);
        }
    });
}

void AddRunningGroup(pid_t group)
{
    for (std::atomic<pid_t>& slot : g_runningGroups) {
        pid_t free = 0;
        if (slot.compare_exchange_strong(free, group))
            return;
    }
}

void RemoveRunningGroup(pid_t group)
{
    for (std::atomic<pid_t>& slot : g_runningGroups) {
        pid_t kept = group;
        if (slot.compare_exchange_strong(kept, 0))
            return;
    }
}

// How long the program's end goes unseen at most where the system has no
// descriptor for it (a kernel before 5.3).
constexpr long long kExitLookMs = 20;

std::atomic<bool> g_exitWatchOff{false};

// A descriptor that becomes readable when the child `pid` exits; -1 where
// the system has none.
int OpenExitWatch(pid_t pid)
{
#ifdef SYS_pidfd_open
    if (!g_exitWatchOff)
        return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
#endif
    return -1;
}

// Whether the child `pid` has exited; it is not reaped, so its number
// stays its own.
bool Exited(pid_t pid)
{
    for (;;) {
        siginfo_t info{};
        const int waited = ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT | WNOHANG);
        if (waited < 0 && errno == EINTR)
            continue;
        return waited < 0 || info.si_pid == pid;
    }
}

// Adds what the pipe holds now (one byte past `maxBytes` at most), without
// waiting for more: a descendant that still holds it open may write on,
// and that is not the program's answer.
void TakeWaiting(int fd, std::string* output, size_t maxBytes)
{
    int waiting = 0;
    if (::ioctl(fd, FIONREAD, &waiting) != 0 || waiting <= 0)
        return;
    size_t wanted = std::min(static_cast<size_t>(waiting), maxBytes + 1 - std::min(maxBytes, output->size()));
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0)
        return;
    char buffer[4096];
    while (wanted > 0) {
        const ssize_t got = ::read(fd, buffer, std::min(wanted, sizeof buffer));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        output->append(buffer, static_cast<size_t>(got));
        wanted -= static_cast<size_t>(got);
    }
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
            KillRunningGroups();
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
                      ProgramEnd* end, const std::function<bool(const std::string&)>& whole)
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
    posix_spawnattr_setpgroup(&attributes, 0);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // Started and recorded as one step: a process that ends meanwhile
    // (exit, or an end signal) kills the group once it is recorded. The
    // program gets the signal mask this thread had.
    KillGroupsAtTheEnd();
    sigset_t endSignals, mask;
    sigemptyset(&endSignals);
    for (const int signal : kEndSignals)
        sigaddset(&endSignals, signal);
    ::pthread_sigmask(SIG_BLOCK, &endSignals, &mask);
    posix_spawnattr_setsigmask(&attributes, &mask);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
    ++g_groupsStarting;
    pid_t pid = -1;
    const int spawned = ::posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
    if (spawned == 0)
        AddRunningGroup(pid);
    --g_groupsStarting;
    ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        return false;
    }
    ended = ProgramEnd::Answered;
    const int exitWatch = OpenExitWatch(pid);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The program ended by itself (else it answered with its output closed,
    // or it is killed).
    bool exited = false;
    bool outputOpen = true;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ended = ProgramEnd::TimedOut;
            break;
        }
        pollfd wanted[2];
        nfds_t count = 0;
        if (outputOpen)
            wanted[count++] = {pipeEnds[0], POLLIN, 0};
        if (exitWatch >= 0)
            wanted[count++] = {exitWatch, POLLIN, 0};
        // Without a descriptor for the program's end, it is looked at
        // between waits this long.
        const long long wait = exitWatch >= 0 ? left.count() : std::min<long long>(left.count(), kExitLookMs);
        const int ready = ::poll(wanted, count, static_cast<int>(wait));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0) {
            ended = ProgramEnd::Failed;
            break;
        }
        // The program's end first: what it wrote before it is in the pipe,
        // and nothing else counts.
        if (exitWatch >= 0 ? (ready > 0 && (wanted[count - 1].revents & POLLIN) != 0) : Exited(pid)) {
            exited = true;
            if (outputOpen)
                TakeWaiting(pipeEnds[0], output, maxBytes);
            if (output->size() > maxBytes)
                ended = ProgramEnd::TooLong;
            break;
        }
        if (!outputOpen || ready == 0 || wanted[0].revents == 0)
            continue;
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ended = ProgramEnd::Failed;
            break;
        }
        if (got == 0) {
            // Nothing more can come. A whole answer is taken, whatever the
            // program goes on doing; else its end decides.
            outputOpen = false;
            if (whole && whole(*output))
                break;
            continue;
        }
        output->append(buffer, static_cast<size_t>(got));
        if (output->size() > maxBytes) {
            ended = ProgramEnd::TooLong;
            break;
        }
    }
    if (exitWatch >= 0)
        ::close(exitWatch);
    ::close(pipeEnds[0]);
    // Whatever still runs in its group ends with it: what the program left
    // behind, or the program itself when it runs past its limit or on
    // after its answer. The group is killed while its leader is not yet
    // reaped: until then no other process can take its number. A
    // descendant that left the group is not waited for.
    ::kill(-pid, SIGKILL);
    RemoveRunningGroup(pid);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (ended == ProgramEnd::Answered && exited && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        ended = ProgramEnd::Failed;
    if (end)
        *end = ended;
    if (ended != ProgramEnd::Answered)
        output->clear();
    return ended == ProgramEnd::Answered;
}

void SetExitLookingForTesting(bool looking)
{
    g_exitWatchOff = looking;
}
