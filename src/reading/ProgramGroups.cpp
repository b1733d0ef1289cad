#include "reading/ProgramGroups.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

extern char** environ;

const char kProgramGroupWatchArgument[] = "--panelsmith-internal-program-group-watch";

namespace {

// The groups recorded now, one slot each (0: a free slot). Read without a
// lock, so that a signal's handler can read them; written under
// g_groupsMutex alone.
constexpr size_t kGroupSlots = 64;
std::atomic<pid_t> g_groupSlots[kGroupSlots];
static_assert(std::atomic<pid_t>::is_always_lock_free, "a signal's handler reads the slots");
std::mutex g_groupsMutex;

// ---- The end signals -------------------------------------------------------------

// Every signal whose default action ends the process, one rule for all:
// those sent to end it (by a user, the terminal, the session, a
// container's stop, a time or size limit, a closed pipe, a timer, a
// signal no one handles) and the faults of the process itself, after which
// killing the groups is still safe (atomic reads and kill(2) alone) and
// the process then ends as before, its core dumped where it was. SIGKILL
// and SIGSTOP can't be caught: the watch kills the groups after SIGKILL.
// The real-time signals are added as the system numbers them (those the C
// library keeps for itself are not among them).
const int kFixedEndSignals[] = {
    SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGPIPE, SIGIO,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
    SIGXCPU, SIGXFSZ, SIGABRT,   SIGSEGV, SIGBUS,  SIGFPE,  SIGILL,  SIGSYS,    SIGTRAP,
};

std::vector<int> EndSignalList()
{
    std::vector<int> signals(std::begin(kFixedEndSignals), std::end(kFixedEndSignals));
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        signals.push_back(signal);
    return signals;
}

// The signals the handlers are set up for, `count` of them.
const int* ProcessEndSignals(int* count)
{
    static const std::vector<int>* signals = new std::vector<int>(EndSignalList());
    *count = static_cast<int>(signals->size());
    return signals->data();
}

// ---- The watch ----------------------------------------------------------------

// One note to the watch: a group recorded (add) or forgotten.
struct WatchNote
{
    std::int32_t group;
    std::int32_t add;
};

// The watch's link is its descriptor 3.
constexpr int kWatchLink = 3;

// The process's end of the link to its watch, -1 before there is one
// (guarded by g_groupsMutex).
int g_watchLink = -1;

// The watch ignores the signals that would end it: it ends only when its
// link closes (or by SIGKILL), so that a signal that reaches both (the
// terminal's interrupt, a kill of every process) can't end it before the
// process whose groups it kills.
void IgnoreEndSignals()
{
    int count = 0;
    const int* signals = ProcessEndSignals(&count);
    for (int i = 0; i < count; ++i) {
        struct sigaction ignored {};
        ignored.sa_handler = SIG_IGN;
        sigemptyset(&ignored.sa_mask);
        ::sigaction(signals[i], &ignored, nullptr);
    }
}

// The watch's work: keeps the groups it is told of until its link closes
// (the process ended, however), then kills those still recorded. Async-
// signal-safe, so that a process forked from one with threads can run it.
[[noreturn]] void WatchGroups(int link)
{
    IgnoreEndSignals();
    pid_t groups[kGroupSlots] = {};
    for (;;) {
        WatchNote note{};
        const ssize_t got = ::recv(link, &note, sizeof note, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        if (got != static_cast<ssize_t>(sizeof note) || note.group <= 0)
            continue;
        for (pid_t& slot : groups)
            if (note.add ? slot == 0 : slot == note.group) {
                slot = note.add ? note.group : 0;
                break;
            }
    }
    for (const pid_t group : groups)
        if (group > 0)
            ::kill(-group, SIGKILL);
    ::_exit(0);
}

// This program started as the watch (StartWatchLocked): it does the watch's
// work before main, and before the program's own static objects are made
// (the first priority a program may use). glibc hands a constructor the
// program's arguments.
__attribute__((constructor(101))) void WatchWhenAsked(int argc, char** argv, char**)
{
    if (argc == 2 && argv && argv[1] && std::strcmp(argv[1], kProgramGroupWatchArgument) == 0)
        WatchGroups(kWatchLink);
}

// The watch as a fork of this process, where the program can't be started
// anew (no /proc): it keeps the process's pages, so it is the fallback
// alone. Only async-signal-safe calls after the fork.
pid_t ForkWatch(int link)
{
    rlimit files{};
    const int highest =
        ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY && files.rlim_cur < 65536
            ? static_cast<int>(files.rlim_cur)
            : 65536;
    sigset_t all, mask;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &mask);
    const pid_t pid = ::fork();
    if (pid == 0) {
        IgnoreEndSignals();
        ::setpgid(0, 0);
        const int kept = ::fcntl(link, F_DUPFD, kWatchLink + 1);
        const int nothing = ::open("/dev/null", O_RDWR);
        for (int fd = 0; fd < 3; ++fd)
            ::dup2(nothing, fd);
        ::dup2(kept, kWatchLink);
        if (::close_range(kWatchLink + 1, ~0U, 0) != 0)
            for (int fd = kWatchLink + 1; fd < highest; ++fd)
                ::close(fd);
        ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
        WatchGroups(kWatchLink);
    }
    ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    return pid;
}

// Starts the watch: this program again, in a group of its own (a signal
// sent to the process's group doesn't reach it), with the link as
// descriptor 3 and nothing else of this process's. It is never waited for:
// its end comes after this process's.
bool StartWatchLocked()
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_adddup2(&actions, ends[1], kWatchLink);
    posix_spawn_file_actions_addclosefrom_np(&actions, kWatchLink + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setpgroup(&attributes, 0);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
    char name[] = "panelsmith-watch";
    char argument[sizeof kProgramGroupWatchArgument];
    std::memcpy(argument, kProgramGroupWatchArgument, sizeof kProgramGroupWatchArgument);
    char* argv[] = {name, argument, nullptr};
    pid_t pid = -1;
    int started = ::posix_spawn(&pid, "/proc/self/exe", &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        started = ForkWatch(ends[1]) > 0 ? 0 : -1;
    ::close(ends[1]);
    if (started != 0) {
        ::close(ends[0]);
        return false;
    }
    g_watchLink = ends[0];
    return true;
}

bool SendNote(int link, pid_t group, bool add)
{
    const WatchNote note{static_cast<std::int32_t>(group), add ? 1 : 0};
    for (;;) {
        const ssize_t sent = ::send(link, &note, sizeof note, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        return sent == static_cast<ssize_t>(sizeof note);
    }
}

// Tells the watch of a change of the record; a watch that ended (killed
// by someone) is replaced by a new one, told every group recorded. The
// record itself has changed already.
bool TellWatchLocked(pid_t group, bool add)
{
    if (g_watchLink >= 0 && SendNote(g_watchLink, group, add))
        return true;
    if (g_watchLink >= 0) {
        ::close(g_watchLink);
        g_watchLink = -1;
    }
    if (!StartWatchLocked())
        return false;
    for (const std::atomic<pid_t>& slot : g_groupSlots) {
        const pid_t recorded = slot.load();
        if (recorded > 0 && !SendNote(g_watchLink, recorded, true))
            return false;
    }
    return true;
}

// The handler that was there before, for each signal handled.
struct sigaction g_previousActions[NSIG];

bool HasHandler(const struct sigaction& action)
{
    return (action.sa_flags & SA_SIGINFO) != 0 ? action.sa_sigaction != nullptr
                                               : action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
}

// A handler the process had runs instead: the process decides what the
// signal does (when it ends the process, the watch kills the groups).
// Otherwise the groups are killed and the process ends as the signal ends
// it: the signal raised again with its default action. Where it survives
// that, it is a PID namespace's init, for which the kernel ignores a
// signal's default action: it ends anyway, with the status a shell gives
// a process the signal ended. Async-signal-safe throughout.
void OnEndSignal(int signal, siginfo_t* info, void* context)
{
    const struct sigaction& previous = g_previousActions[signal];
    if (HasHandler(previous)) {
        if ((previous.sa_flags & SA_SIGINFO) != 0)
            previous.sa_sigaction(signal, info, context);
        else
            previous.sa_handler(signal);
        return;
    }
    KillProgramGroups();
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    sigemptyset(&defaults.sa_mask);
    ::sigaction(signal, &defaults, nullptr);
    // Blocked while its handler runs: raised, it waits until unblocked.
    ::raise(signal);
    sigset_t just;
    sigemptyset(&just);
    sigaddset(&just, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &just, nullptr);
    ::_exit(128 + signal);
}

}  // namespace

void KillProgramGroups()
{
    for (std::atomic<pid_t>& slot : g_groupSlots) {
        const pid_t group = slot.load();
        if (group > 0)
            ::kill(-group, SIGKILL);
    }
}

void EndProgramGroupsWithTheProcess()
{
    static std::once_flag registered;
    std::call_once(registered, [] {
        std::atexit(KillProgramGroups);
        int count = 0;
        const int* signals = ProcessEndSignals(&count);
        for (int i = 0; i < count; ++i) {
            const int signal = signals[i];
            struct sigaction previous {};
            // A signal the process ignores (nohup's hang-up) stays ignored.
            if (::sigaction(signal, nullptr, &previous) != 0 ||
                ((previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler == SIG_IGN))
                continue;
            g_previousActions[signal] = previous;
            struct sigaction action {};
            action.sa_sigaction = OnEndSignal;
            // A handler that was there keeps its own flags and mask; the
            // handler runs on the thread's own signal stack where there is
            // one (a stack overflow's SIGSEGV needs it).
            if (HasHandler(previous)) {
                action.sa_flags = previous.sa_flags | SA_SIGINFO;
                action.sa_mask = previous.sa_mask;
            } else {
                action.sa_flags = SA_SIGINFO | SA_RESTART | SA_ONSTACK;
                sigemptyset(&action.sa_mask);
            }
            ::sigaction(signal, &action, nullptr);
        }
    });
}

bool RecordProgramGroup(pid_t group)
{
    EndProgramGroupsWithTheProcess();
    std::lock_guard<std::mutex> lock(g_groupsMutex);
    for (std::atomic<pid_t>& slot : g_groupSlots) {
        if (slot.load() != 0)
            continue;
        slot.store(group);
        if (TellWatchLocked(group, true))
            return true;
        slot.store(0);
        return false;
    }
    return false;
}

void ForgetProgramGroup(pid_t group)
{
    std::lock_guard<std::mutex> lock(g_groupsMutex);
    for (std::atomic<pid_t>& slot : g_groupSlots)
        if (slot.load() == group) {
            slot.store(0);
            TellWatchLocked(group, false);
            return;
        }
}
