#include "programs/ProgramGroups.h"

#include "programs/ChildDescriptors.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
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
// The process the slots are of: a copy forked from it finds its groups
// there, which are not its children, and kills none of them.
std::atomic<pid_t> g_slotsOwner{0};
// The killers of this process at work: a group forgotten is reaped only
// once none is, so that none signals a number that is free again.
std::atomic<int> g_killersAtWork{0};
// Tests: called by a killer between reading a group and signalling it.
std::atomic<void (*)(pid_t)> g_whileKilling{nullptr};

std::mutex g_beforeRecordMutex;
std::function<void(pid_t)> g_beforeRecord;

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

// Signals the group led by the process `pidfd` stands for (a kernel since
// 6.9): the group that process leads, not whatever group has its number by
// then.
constexpr unsigned kSignalProcessGroup = 1U << 2;  // PIDFD_SIGNAL_PROCESS_GROUP

// A descriptor of the process `pid`, -1 where the kernel has none (before
// 5.3). Only for this process's unreaped child: its number is its own.
int OpenProcessDescriptor(pid_t pid)
{
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

// Kills the group the process `pidfd` leads; where the kernel can't signal
// a group through a descriptor, the leader alone. Async-signal-safe.
void KillGroupOf(int pidfd)
{
#ifdef SYS_pidfd_send_signal
    if (::syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, kSignalProcessGroup) != 0 && errno == EINVAL)
        ::syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0);
#else
    (void)pidfd;
#endif
}

// One note to the watch: a group recorded (add, with a descriptor of its
// leader where there is one) or forgotten.
struct WatchNote
{
    std::int32_t group;
    std::int32_t add;
};

// The watch's link is its descriptor 3.
constexpr int kWatchLink = 3;

// Guarded by g_groupsMutex: the process's end of the link to its watch (-1
// before there is one), the watch, the process they are of (a copy forked
// from it starts its own), and a count of the watches started, which the
// keeper compares to tell whether the watch it saw end is the one now.
int g_watchLink = -1;
pid_t g_watchPid = -1;
pid_t g_watchOwner = 0;
unsigned g_watchesStarted = 0;
// Never destroyed: the keeper may wait on it as the process exits.
std::condition_variable& g_watchChanged = *new std::condition_variable;
// The descriptor of each slot's leader (-1: none), for a new watch.
int g_groupDescriptors[kGroupSlots];
bool g_descriptorsSet = false;
pid_t g_keeperOwner = 0;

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

// Reads one note and the descriptor sent with it (-1: none). The count
// read, as recv(2) gives it.
ssize_t ReceiveNote(int link, WatchNote* note, int* descriptor)
{
    *descriptor = -1;
    iovec part{note, sizeof *note};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t got = ::recvmsg(link, &message, MSG_CMSG_CLOEXEC);
    if (got > 0)
        for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header))
            if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS &&
                header->cmsg_len >= CMSG_LEN(sizeof(int)))
                std::memcpy(descriptor, CMSG_DATA(header), sizeof(int));
    return got;
}

// The watch's work: keeps the groups it is told of until its link closes
// (the process ended, however), then kills those still recorded, each
// through its leader's descriptor: by then the process may be gone and
// its children reaped by another, their numbers free for anyone. Async-
// signal-safe, so that a process forked from one with threads can run it.
[[noreturn]] void WatchGroups(int link)
{
    // Started with every signal blocked: one that came before it ignored
    // them waited, and is dropped as they are ignored.
    IgnoreEndSignals();
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    pid_t groups[kGroupSlots] = {};
    int descriptors[kGroupSlots];
    for (int& descriptor : descriptors)
        descriptor = -1;
    for (;;) {
        WatchNote note{};
        int descriptor = -1;
        const ssize_t got = ReceiveNote(link, &note, &descriptor);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        if (got != static_cast<ssize_t>(sizeof note) || note.group <= 0 || !note.add) {
            if (descriptor >= 0)
                ::close(descriptor);
        }
        if (got != static_cast<ssize_t>(sizeof note) || note.group <= 0)
            continue;
        for (size_t i = 0; i < kGroupSlots; ++i)
            if (note.add ? groups[i] == 0 : groups[i] == note.group) {
                if (descriptors[i] >= 0)
                    ::close(descriptors[i]);
                groups[i] = note.add ? note.group : 0;
                descriptors[i] = note.add ? descriptor : -1;
                descriptor = -1;
                break;
            }
        if (descriptor >= 0)
            ::close(descriptor);
    }
    for (size_t i = 0; i < kGroupSlots; ++i)
        if (groups[i] > 0 && descriptors[i] >= 0)
            KillGroupOf(descriptors[i]);
    ::_exit(0);
}

// Whether this program's main made the watch's entry
// (EnterProgramGroupWatchWhenAsked): only then is it started anew as the
// watch.
std::atomic<bool> g_watchEntered{false};

// The watch as a fork of this process, where the program can't be started
// anew: its main made no entry for the watch, or there is no /proc. It
// keeps the process's pages, so it is the fallback alone. Only
// async-signal-safe calls after the fork.
pid_t ForkWatch(int link)
{
    const int closeLimit = DescriptorCloseLimit();
    sigset_t all, mask;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &mask);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        const int kept = ::fcntl(link, F_DUPFD, kWatchLink + 1);
        const int nothing = ::open("/dev/null", O_RDWR);
        for (int fd = 0; fd < 3; ++fd)
            ::dup2(nothing, fd);
        ::dup2(kept, kWatchLink);
        CloseDescriptorsFrom(kWatchLink + 1, closeLimit);
        WatchGroups(kWatchLink);
    }
    ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    return pid;
}

// Starts the watch: this program again, where its main made the entry, in
// a group of its own (a signal sent to the process's group doesn't reach
// it), with the link as descriptor 3 and nothing else of this process's;
// else a fork of this process. It is reaped by the keeper when it dies
// before the process; after the process, by whoever adopts it.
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
    // Until the watch ignores the signals that would end it (WatchGroups),
    // they wait: a signal that reaches it as it starts doesn't end it.
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
    char name[] = "panelsmith-watch";
    char argument[sizeof kProgramGroupWatchArgument];
    std::memcpy(argument, kProgramGroupWatchArgument, sizeof kProgramGroupWatchArgument);
    char* argv[] = {name, argument, nullptr};
    pid_t pid = -1;
    // A program whose main makes no entry is never started as the watch:
    // its main would run with the watch's argument.
    int started = -1;
    if (g_watchEntered.load())
        started = ::posix_spawn(&pid, "/proc/self/exe", &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
        pid = ForkWatch(ends[1]);
        started = pid > 0 ? 0 : -1;
    }
    ::close(ends[1]);
    if (started != 0) {
        ::close(ends[0]);
        return false;
    }
    g_watchLink = ends[0];
    g_watchPid = pid;
    g_watchOwner = ::getpid();
    ++g_watchesStarted;
    g_watchChanged.notify_all();
    return true;
}

bool SendNote(int link, pid_t group, bool add, int descriptor)
{
    WatchNote note{static_cast<std::int32_t>(group), add ? 1 : 0};
    iovec part{&note, sizeof note};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    if (add && descriptor >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &descriptor, sizeof(int));
    }
    for (;;) {
        const ssize_t sent = ::sendmsg(link, &message, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        return sent == static_cast<ssize_t>(sizeof note);
    }
}

// Ends the link to a watch that died, or that can't be told (killed then:
// it is this process's unreaped child), and reaps it.
void BuryWatchLocked()
{
    if (g_watchLink >= 0)
        ::close(g_watchLink);
    g_watchLink = -1;
    if (g_watchPid > 0 && g_watchOwner == ::getpid()) {
        ::kill(g_watchPid, SIGKILL);
        while (::waitpid(g_watchPid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    g_watchPid = -1;
}

// Starts a watch in place of one that died, told every group recorded.
bool ReplaceWatchLocked()
{
    BuryWatchLocked();
    if (!StartWatchLocked())
        return false;
    for (size_t i = 0; i < kGroupSlots; ++i) {
        const pid_t recorded = g_groupSlots[i].load();
        if (recorded > 0 && !SendNote(g_watchLink, recorded, true, g_groupDescriptors[i]))
            return false;
    }
    return true;
}

// The keeper: a thread that sleeps until the watch's end of the link
// closes, and then, where the process still lives (the watch was killed),
// replaces it at once rather than at the next record: a process killed
// meanwhile would leave its groups running. Its signals stay blocked: the
// process's handlers run on its other threads.
void KeepWatch()
{
    for (;;) {
        int link = -1;
        unsigned watch = 0;
        {
            std::unique_lock<std::mutex> lock(g_groupsMutex);
            g_watchChanged.wait(lock, [] { return g_watchLink >= 0; });
            link = ::fcntl(g_watchLink, F_DUPFD_CLOEXEC, 0);
            watch = g_watchesStarted;
        }
        if (link < 0) {
            // Out of descriptors for now: a killed watch is replaced at
            // the next record meanwhile.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        pollfd ended{link, POLLRDHUP, 0};
        while (::poll(&ended, 1, -1) < 0 && errno == EINTR) {
        }
        ::close(link);
        std::lock_guard<std::mutex> lock(g_groupsMutex);
        if (watch == g_watchesStarted && g_watchLink >= 0)
            ReplaceWatchLocked();
    }
}

// Starts the keeper once in this process (a copy forked from it has none).
void StartKeeperLocked()
{
    if (g_keeperOwner == ::getpid())
        return;
    sigset_t all, mask;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &mask);
    try {
        std::thread(KeepWatch).detach();
        g_keeperOwner = ::getpid();
    } catch (const std::system_error&) {
        // Without a keeper a killed watch is replaced at the next record.
    }
    ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
}

// The record and the watch as this process's own: a copy forked from a
// process that recorded groups inherits its slots, which are the other
// process's children, and its link; it forgets both.
void OwnRecordLocked()
{
    if (!g_descriptorsSet) {
        for (int& descriptor : g_groupDescriptors)
            descriptor = -1;
        g_descriptorsSet = true;
    }
    const pid_t self = ::getpid();
    if (g_slotsOwner.load() == self)
        return;
    for (size_t i = 0; i < kGroupSlots; ++i) {
        g_groupSlots[i].store(0);
        if (g_groupDescriptors[i] >= 0)
            ::close(g_groupDescriptors[i]);
        g_groupDescriptors[i] = -1;
    }
    if (g_watchLink >= 0)
        ::close(g_watchLink);
    g_watchLink = -1;
    g_watchPid = -1;
    g_slotsOwner.store(self);
}

// Tells the watch of a change of the record. Where there is no watch yet,
// or it died (killed by someone, and not replaced by the keeper yet), a
// new one is started, told every group recorded, this change among them:
// the record has changed already.
bool TellWatchLocked(pid_t group, bool add, int descriptor)
{
    if (g_watchLink >= 0 && SendNote(g_watchLink, group, add, descriptor))
        return true;
    if (!ReplaceWatchLocked())
        return false;
    StartKeeperLocked();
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
    // Counted before the slots are read: a group forgotten after that
    // waits for this kill before its leader is reaped.
    g_killersAtWork.fetch_add(1);
    if (g_slotsOwner.load() == ::getpid())
        for (std::atomic<pid_t>& slot : g_groupSlots) {
            const pid_t group = slot.load();
            if (group <= 0)
                continue;
            if (void (*call)(pid_t) = g_whileKilling.load())
                call(group);
            ::kill(-group, SIGKILL);
        }
    g_killersAtWork.fetch_sub(1);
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
    OwnRecordLocked();
    for (size_t i = 0; i < kGroupSlots; ++i) {
        if (g_groupSlots[i].load() != 0)
            continue;
        {
            std::lock_guard<std::mutex> testing(g_beforeRecordMutex);
            if (g_beforeRecord)
                g_beforeRecord(group);
        }
        // The leader is this process's child, not reaped: the descriptor
        // is of the group's own leader.
        g_groupDescriptors[i] = OpenProcessDescriptor(group);
        g_groupSlots[i].store(group);
        if (TellWatchLocked(group, true, g_groupDescriptors[i]))
            return true;
        g_groupSlots[i].store(0);
        if (g_groupDescriptors[i] >= 0)
            ::close(g_groupDescriptors[i]);
        g_groupDescriptors[i] = -1;
        return false;
    }
    return false;
}

void ForgetProgramGroup(pid_t group)
{
    std::lock_guard<std::mutex> lock(g_groupsMutex);
    OwnRecordLocked();
    for (size_t i = 0; i < kGroupSlots; ++i)
        if (g_groupSlots[i].load() == group) {
            g_groupSlots[i].store(0);
            // A killer that read the slot before has signalled the group by
            // now, while its number was still the group's.
            while (g_killersAtWork.load() != 0)
                std::this_thread::yield();
            if (g_groupDescriptors[i] >= 0)
                ::close(g_groupDescriptors[i]);
            g_groupDescriptors[i] = -1;
            TellWatchLocked(group, false, -1);
            return;
        }
}

void EnterProgramGroupWatchWhenAsked(int argc, char** argv)
{
    if (argc == 2 && argv && argv[1] && std::strcmp(argv[1], kProgramGroupWatchArgument) == 0)
        WatchGroups(kWatchLink);
    g_watchEntered.store(true);
}

void SetBeforeRecordForTesting(std::function<void(pid_t)> call)
{
    std::lock_guard<std::mutex> lock(g_beforeRecordMutex);
    g_beforeRecord = std::move(call);
}

void ForgetProgramGroupWatchEntryForTesting()
{
    g_watchEntered.store(false);
}

pid_t ProgramGroupWatchForTesting()
{
    std::lock_guard<std::mutex> lock(g_groupsMutex);
    return g_watchOwner == ::getpid() ? g_watchPid : -1;
}

unsigned ProgramGroupWatchesStartedForTesting()
{
    std::lock_guard<std::mutex> lock(g_groupsMutex);
    return g_watchOwner == ::getpid() ? g_watchesStarted : 0;
}

bool KillProgramGroupWatchForTesting(const std::function<void()>& then)
{
    std::lock_guard<std::mutex> lock(g_groupsMutex);
    if (g_watchOwner != ::getpid() || g_watchPid <= 0)
        return false;
    ::kill(g_watchPid, SIGKILL);
    if (then)
        then();
    return true;
}

void SetWhileKillingForTesting(void (*call)(pid_t group))
{
    g_whileKilling = call;
}

int ProgramGroupKillersAtWorkForTesting()
{
    return g_killersAtWork.load();
}
