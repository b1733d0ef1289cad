#include "programs/ProgramRuns.h"

#include "programs/ChildDescriptors.h"
#include "programs/ProgramGroups.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <mutex>

extern char** environ;

namespace {

// How long the program's end goes unseen at most where the system has no
// descriptor for it (a kernel before 5.3).
constexpr long long kExitLookMs = 20;

std::atomic<bool> g_exitWatchOff{false};
std::atomic<void (*)(int)> g_beforeDeathSignal{nullptr};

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

// What the child is to do, all made before the fork: after it, only
// async-signal-safe calls.
struct ChildPlan
{
    const char* path;
    char* const* argv;
    char* const* envp;
    int output;      // the pipe's end the program writes to
    int gate;        // the child's end of the gate
    int closeLimit;  // where closing descriptors one by one stops (DescriptorCloseLimit)
    sigset_t mask;   // the signal mask the program gets
    pid_t parent;    // this process
    void (*beforeDeathSignal)(int gate);  // tests alone
};

// The child, until it runs the program: a group of its own, its input
// empty, its output the pipe, nothing else of this process's, and the
// signals' handlers of this process undone (a signal that comes before the
// program runs ends it as it would end the program). Then it waits at the
// gate until its group is recorded: where this process ends first, the
// gate closes and the child ends without running the program. The
// program dies with the thread that started it, which is the one that
// waits for it and reaps it, so before that only with the process: were
// the process killed with its watch, it would not run on. Runs after
// fork() in a process with threads: async-signal-safe calls alone.
[[noreturn]] void RunChild(const ChildPlan& plan)
{
    if (plan.beforeDeathSignal)
        plan.beforeDeathSignal(plan.gate);
    // The process may have ended before the death signal was set, and told
    // the gate to go first: the program would run on, known to no killer
    // where the watch ended with it.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != plan.parent)
        ::_exit(127);
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction action {};
        if (signal == SIGKILL || signal == SIGSTOP || ::sigaction(signal, nullptr, &action) != 0 ||
            action.sa_handler == SIG_DFL || action.sa_handler == SIG_IGN)
            continue;
        action.sa_handler = SIG_DFL;
        action.sa_flags = 0;
        ::sigaction(signal, &action, nullptr);
    }
    ::setpgid(0, 0);
    // Above the standard three first, wherever the pipe put them.
    const int output = ::fcntl(plan.output, F_DUPFD, 3);
    const int gate = ::fcntl(plan.gate, F_DUPFD, 3);
    const int nothing = ::open("/dev/null", O_RDONLY);
    if (output < 0 || gate < 0 || nothing < 0 || ::dup2(nothing, 0) < 0 || ::dup2(output, 1) < 0 ||
        ::dup2(output, 2) < 0 || ::dup2(gate, 3) < 0 || ::fcntl(3, F_SETFD, FD_CLOEXEC) != 0)
        ::_exit(127);
    CloseDescriptorsFrom(4, plan.closeLimit);
    char go = 0;
    ssize_t got;
    while ((got = ::read(3, &go, 1)) < 0 && errno == EINTR) {
    }
    if (got != 1)
        ::_exit(127);
    ::pthread_sigmask(SIG_SETMASK, &plan.mask, nullptr);
    ::execve(plan.path, plan.argv, plan.envp);
    // The gate closes as the program starts; otherwise it says why not.
    const int error = errno;
    while (::write(3, &error, sizeof error) < 0 && errno == EINTR) {
    }
    ::_exit(127);
}

// Starts `path` with `argv` as the leader of a group of its own whose
// output goes to `output`, the group recorded before the program runs;
// -1 where it can't be started.
pid_t StartProgram(const std::string& path, const std::vector<std::string>& argv, int output)
{
    int gate[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gate) != 0)
        return -1;
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    ChildPlan plan{path.c_str(), args.data(), environ, output, gate[1], DescriptorCloseLimit(), {}, ::getpid(),
                   g_beforeDeathSignal.load()};
    // No handler of this process runs in the child before it undoes them.
    sigset_t all;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &plan.mask);
    const pid_t pid = ::fork();
    if (pid == 0)
        RunChild(plan);
    ::pthread_sigmask(SIG_SETMASK, &plan.mask, nullptr);
    ::close(gate[1]);
    if (pid < 0) {
        ::close(gate[0]);
        return -1;
    }
    // Set here too: the group exists whichever of the two comes first.
    ::setpgid(pid, pid);
    const bool recorded = RecordProgramGroup(pid);
    bool running = false;
    if (recorded && ::send(gate[0], "g", 1, MSG_NOSIGNAL) == 1) {
        int error = 0;
        ssize_t got;
        while ((got = ::recv(gate[0], &error, sizeof error, MSG_WAITALL)) < 0 && errno == EINTR) {
        }
        running = got == 0;
    }
    ::close(gate[0]);
    if (running)
        return pid;
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    if (recorded)
        ForgetProgramGroup(pid);
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    return -1;
}

}  // namespace

std::string FindProgram(const std::string& name)
{
    const auto runnable = [](const std::string& path) {
        struct stat status;
        return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
    };
    if (name.empty())
        return std::string();
    if (name.find('/') != std::string::npos)
        return runnable(name) ? name : std::string();
    const char* path = std::getenv("PATH");
    const std::string folders = path ? path : "/bin:/usr/bin";
    for (size_t start = 0;;) {
        const size_t colon = folders.find(':', start);
        const std::string folder = folders.substr(start, colon == std::string::npos ? colon : colon - start);
        const std::string found = (folder.empty() ? std::string(".") : folder) + "/" + name;
        if (runnable(found))
            return found;
        if (colon == std::string::npos)
            return std::string();
        start = colon + 1;
    }
}

bool RunProgramOutput(const std::vector<std::string>& argv, int seconds, size_t maxBytes, std::string* output,
                      ProgramEnd* end, const std::function<bool(const std::string&)>& whole, std::string* said)
{
    output->clear();
    ProgramEnd ended = ProgramEnd::NotRun;
    if (end)
        *end = ended;
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return false;
    // A group of its own, led by the program: what it starts (the
    // compiler's own programs, a script's children) is killed with it.
    // Nothing else of this process's: a descriptor it inherited would be
    // held open by whatever it leaves running.
    const std::string path = FindProgram(argv.empty() ? std::string() : argv.front());
    const pid_t pid = path.empty() ? -1 : StartProgram(path, argv, pipeEnds[1]);
    ::close(pipeEnds[1]);
    if (pid < 0) {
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
    ForgetProgramGroup(pid);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (ended == ProgramEnd::Answered && exited && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        ended = ProgramEnd::Failed;
    if (end)
        *end = ended;
    if (said && ended == ProgramEnd::Failed)
        said->swap(*output);
    if (ended != ProgramEnd::Answered)
        output->clear();
    return ended == ProgramEnd::Answered;
}

void SetExitLookingForTesting(bool looking)
{
    g_exitWatchOff = looking;
}

void SetBeforeDeathSignalForTesting(void (*call)(int gate))
{
    g_beforeDeathSignal = call;
}
