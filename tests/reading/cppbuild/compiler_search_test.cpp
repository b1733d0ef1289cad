// Asking the compiler and wx-config for their folders: a program that hangs
// is killed with everything it started, and an ask that failed is asked
// again. The programs are fakes on PATH, shell scripts written by the test.
#include "reading/cppbuild/CompilerSearchPaths.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include "programs/ChildDescriptors.h"
#include "programs/ProgramGroups.h"
#include "programs/ProgramRuns.h"
#include "programs/child_end_wait.h"

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace compiler_search_test {

bool WriteScript(const std::string& path, const std::string& body)
{
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << "#!/bin/sh\n" << body;
        if (!out)
            return false;
    }
    return ::chmod(path.c_str(), 0755) == 0;
}

// The number in the file, or 0 while there is none.
pid_t PidIn(const std::string& path)
{
    std::ifstream in(path);
    long pid = 0;
    return in >> pid ? static_cast<pid_t>(pid) : 0;
}

// The file /proc shows of the process, whole; false where it is gone. A
// process may end while it is read: that is an answer too.
bool ProcFile(pid_t pid, const char* name, std::string* text)
{
    text->clear();
    const int fd = ::open(("/proc/" + std::to_string(pid) + "/" + name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        text->append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return got == 0;
}

// The process's state letter and its flags, as /proc shows them; false
// where it is gone.
bool StateOf(pid_t pid, char* state, unsigned long* flags)
{
    std::string text;
    if (!ProcFile(pid, "stat", &text))
        return false;
    const size_t close = text.rfind(')');
    if (close == std::string::npos || close + 2 >= text.size())
        return false;
    // After the name: state, ppid, pgrp, session, tty, tpgid, flags.
    std::istringstream fields(text.substr(close + 2));
    std::string skipped;
    fields >> *state;
    for (int i = 0; i < 5; ++i)
        fields >> skipped;
    *flags = 0;
    fields >> *flags;
    return true;
}

// Whether the process runs: it exists and is no zombie waiting to be reaped.
bool Runs(pid_t pid)
{
    char state = 0;
    unsigned long flags = 0;
    return StateOf(pid, &state, &flags) && state != 'Z' && state != 'X';
}

// Whether SIGKILL was sent to the process and waits to be taken; true
// where it is gone.
bool KillPending(pid_t pid)
{
    std::string text;
    if (!ProcFile(pid, "status", &text))
        return true;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("SigPnd:", 0) == 0 || line.rfind("ShdPnd:", 0) == 0) {
            const unsigned long long pending = std::strtoull(line.c_str() + 7, nullptr, 16);
            if ((pending & (1ULL << (SIGKILL - 1))) != 0)
                return true;
        }
    return false;
}

// Whether the process was killed: it is gone, dead, on its way out, or
// SIGKILL waits for it. Exact at once for the processes the fakes leave,
// which sleep until they are killed or their FIFO ends (Hold): SIGKILL
// wakes a process that sleeps, so one still asleep, with no SIGKILL
// pending and not exiting, was not sent it. One that runs (or waits on the
// disk) is looked at again until it sleeps or ends. Only for this
// process's own child, not reaped (OwnChild): another's number may be a
// stranger's by the time it is read.
bool Killed(pid_t pid)
{
    constexpr unsigned long kExiting = 0x4;  // PF_EXITING
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (;;) {
        char state = 0;
        unsigned long flags = 0;
        if (!StateOf(pid, &state, &flags) || state == 'Z' || state == 'X' || (flags & kExiting) != 0 ||
            KillPending(pid))
            return true;
        if ((state != 'R' && state != 'D') || std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
}

// Whether the process is this process's child, not reaped: until this
// process reaps it, its number is its own.
bool OwnChild(pid_t pid)
{
    for (;;) {
        siginfo_t info{};
        const int waited = ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT);
        if (waited < 0 && errno == EINTR)
            continue;
        return waited == 0;
    }
}

// Waits until this process's child ends, a few minutes at most (only a
// hang takes that long), and reaps it; false where it didn't end.
bool Reap(pid_t pid)
{
    if (!OwnChild(pid))
        return false;
    child_end_wait::AwaitChildEnd(pid);
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG) < 0 && errno == EINTR) {
    }
    return info.si_pid == pid;
}

// A process left to this one (Adopter) by the process that started it,
// which has ended, was killed: it is this process's child, killed, and is
// reaped then; or it is no child of this process's, for the process that
// started it reaped it as it ended.
::testing::AssertionResult KilledAndReaped(pid_t pid)
{
    if (!OwnChild(pid))
        return ::testing::AssertionSuccess();
    if (!Killed(pid))
        return ::testing::AssertionFailure() << pid << " runs";
    if (!Reap(pid))
        return ::testing::AssertionFailure() << pid << " was killed and never ended";
    return ::testing::AssertionSuccess();
}

// Makes this process the adopter (a subreaper) of the orphans of the
// processes it starts while the object lives: what a program or a copy of
// this process left is then this process's child, whose number is its own
// until it is reaped here, and can be looked at and waited for.
class Adopter
{
public:
    Adopter() { ::prctl(PR_SET_CHILD_SUBREAPER, 1); }
    ~Adopter()
    {
        ::prctl(PR_SET_CHILD_SUBREAPER, 0);
        for (const pid_t pid : m_adopted)
            Reap(pid);
    }
    Adopter(const Adopter&) = delete;
    Adopter& operator=(const Adopter&) = delete;

    // Reaped when the object ends, which is after the FIFO it sleeps on
    // has ended.
    void ReapLater(pid_t pid)
    {
        if (OwnChild(pid))
            m_adopted.push_back(pid);
    }

private:
    std::vector<pid_t> m_adopted;
};

// The shell's words that sleep until the FIFO at `path` ends.
std::string SleepOn(const std::string& path)
{
    return "read x < " + path;
}

// A FIFO this process holds open for writing while the object lives: a
// fake that reads it ("read x < FIFO") sleeps until it is killed, or until
// the FIFO ends with the object or this process, never longer.
class Hold
{
public:
    explicit Hold(std::string path) : m_path(std::move(path))
    {
        ::unlink(m_path.c_str());
        if (::mkfifo(m_path.c_str(), 0600) == 0)
            m_fd = ::open(m_path.c_str(), O_RDWR | O_CLOEXEC);
    }
    ~Hold()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        ::unlink(m_path.c_str());
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    bool Ok() const { return m_fd >= 0; }
    // The shell's words that sleep on it.
    std::string Sleep() const { return SleepOn(m_path); }

private:
    std::string m_path;
    int m_fd = -1;
};

// PATH set to the folder given while it lives.
class PathOf
{
public:
    explicit PathOf(const std::string& folder)
    {
        if (const char* path = std::getenv("PATH"))
            m_saved = path;
        ::setenv("PATH", folder.c_str(), 1);
    }
    ~PathOf() { ::setenv("PATH", m_saved.c_str(), 1); }

private:
    std::string m_saved;
};

// The words that sleep until this process ends, for a fake that is to
// hang until it is killed: never past this test program's end, were it
// left running.
const std::string& SleepsWithTheProcess()
{
    static const Hold* hold = new Hold(TempDir().utf8_string() + "/process_hold");
    static const std::string words = hold->Sleep();
    return words;
}

int LinesIn(const std::string& path)
{
    std::ifstream in(path);
    int lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    return lines;
}

// A whole search list of the compiler's, with one folder.
const char kAnswerLines[] = "echo '#include <...> search starts here:'\necho ' /fake/include'\n"
                            "echo 'End of search list.'\n";

std::string Folder(const char* name)
{
    const std::string folder = TempDir().utf8_string() + "/" + name;
    ::mkdir(folder.c_str(), 0755);
    return folder;
}

std::vector<std::string> Strings(const std::vector<wxString>& list)
{
    std::vector<std::string> strings;
    for (const wxString& item : list)
        strings.push_back(item.utf8_string());
    return strings;
}

}  // namespace compiler_search_test

using namespace compiler_search_test;

// A g++ that starts a child and hangs: at the limit both are killed, the
// child too, which shares the program's output and would keep it open.
TEST(CompilerSearchAsk, AProgramThatHangsIsKilledWithWhatItStarted)
{
    const std::string dir = Folder("hanging");
    const std::string child = dir + "/child";
    const std::string parent = dir + "/parent";
    // The child is left to this process once the program is reaped, and
    // is looked at as its own.
    Adopter adopter;
    const Hold hold(dir + "/hold");
    ASSERT_TRUE(hold.Ok());
    ::unlink(child.c_str());
    ASSERT_TRUE(WriteScript(dir + "/g++", hold.Sleep() + " &\necho $! > " + child + ".new\nmv " + child + ".new " +
                                              child + "\necho $$ > " + parent + "\n" + hold.Sleep() + "\n"));
    // The limit is doubled until the fake had the time to start its child
    // (a busy machine may take long): the verdict is what lives after it.
    ProgramEnd end = ProgramEnd::Answered;
    std::string output;
    for (int limit = 1; limit <= 64 && PidIn(child) == 0; limit *= 2) {
        ::unlink(parent.c_str());
        EXPECT_FALSE(RunProgramOutput({dir + "/g++", "-xc++", "-E", "-v", "-"}, limit, 1024, &output, &end));
    }
    const pid_t started = PidIn(child);
    ASSERT_NE(started, 0) << "the fake never started its child";
    EXPECT_EQ(end, ProgramEnd::TimedOut);
    EXPECT_EQ(output, "");
    EXPECT_TRUE(KilledAndReaped(started)) << "the child it started outlived the kill";
    adopter.ReapLater(started);
}

namespace compiler_search_test {

// Who kills the groups as the process that asks ends.
enum class Killer
{
    // The process itself, at exit or at the signal: the watch is kept from
    // acting until the verdict (a process the copy forks holds the watch's
    // link open), so a handler missing is seen, not covered by the watch.
    Process,
    // The watch, at an end the process can't see.
    Watch,
    // A watch started anew at once when the first was killed, told every
    // group: the process is killed after it.
    NewWatch,
    // Nothing but the kernel: the process is killed with its watch, before
    // a new watch can start. The program dies with it (its parent's death
    // signal); what the program started may run on.
    Kernel,
};

// How the process that asks ends.
struct ProcessEnd
{
    const char* what;
    int signal;  // 0: it exits with `status`; -1: a real-time signal
    int status;
    // Through _exit, which skips the exit handlers, as the window system
    // ends the process when its display is lost.
    bool quick;
    Killer killer;
};

const ProcessEnd kProcessEnds[] = {
    {"it exits", 0, 0, false, Killer::Process},
    {"it ends through _exit, as at a lost display", 0, 1, true, Killer::Watch},
    {"SIGKILL ends it", SIGKILL, 0, false, Killer::Watch},
    {"its watch is killed, and SIGKILL ends it once a new one runs", SIGKILL, 0, false, Killer::NewWatch},
    {"SIGKILL ends it with its watch", SIGKILL, 0, false, Killer::Kernel},
    // Every kind of signal whose default action ends the process: sent to
    // end it by a user, the terminal or the session, a limit, a timer, a
    // closed pipe, and the faults of the process itself.
    {"SIGTERM ends it", SIGTERM, 0, false, Killer::Process},
    {"SIGINT ends it", SIGINT, 0, false, Killer::Process},
    {"SIGHUP ends it", SIGHUP, 0, false, Killer::Process},
    {"SIGQUIT ends it", SIGQUIT, 0, false, Killer::Process},
    {"SIGUSR1 ends it", SIGUSR1, 0, false, Killer::Process},
    {"SIGUSR2 ends it", SIGUSR2, 0, false, Killer::Process},
    {"SIGALRM ends it", SIGALRM, 0, false, Killer::Process},
    {"SIGPIPE ends it", SIGPIPE, 0, false, Killer::Process},
    {"SIGIO ends it", SIGIO, 0, false, Killer::Process},
#ifdef SIGPWR
    {"SIGPWR ends it", SIGPWR, 0, false, Killer::Process},
#endif
#ifdef SIGSTKFLT
    {"SIGSTKFLT ends it", SIGSTKFLT, 0, false, Killer::Process},
#endif
    {"SIGXCPU ends it", SIGXCPU, 0, false, Killer::Process},
    {"SIGXFSZ ends it", SIGXFSZ, 0, false, Killer::Process},
    // (Not SIGPROF: the test framework starts the copy with it ignored.)
    {"SIGVTALRM ends it", SIGVTALRM, 0, false, Killer::Process},
    {"SIGABRT ends it", SIGABRT, 0, false, Killer::Process},
    {"SIGSEGV ends it", SIGSEGV, 0, false, Killer::Process},
    {"SIGBUS ends it", SIGBUS, 0, false, Killer::Process},
    {"SIGFPE ends it", SIGFPE, 0, false, Killer::Process},
    {"SIGILL ends it", SIGILL, 0, false, Killer::Process},
    {"SIGTRAP ends it", SIGTRAP, 0, false, Killer::Process},
    {"SIGSYS ends it", SIGSYS, 0, false, Killer::Process},
    {"a real-time signal ends it", -1, 0, false, Killer::Process},
};

// Forks a process that holds the watch's link of this one (its only
// packet socket) until the FIFO at `path` ends, and nothing else: the test
// framework waits for the end of a pipe the copy holds. Its number is
// written to `pidFile`. Only async-signal-safe calls in the fork.
bool HoldDescriptors(const std::string& path, const std::string& pidFile)
{
    const int fifo = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fifo < 0)
        return false;
    const int highest = DescriptorCloseLimit();
    sigset_t all, mask;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &mask);
    const pid_t holder = ::fork();
    if (holder == 0) {
        for (int fd = 0; fd < highest; ++fd) {
            int type = 0;
            socklen_t size = sizeof type;
            if (fd != fifo && ::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &size) != 0)
                ::close(fd);
            else if (fd != fifo && type != SOCK_SEQPACKET)
                ::close(fd);
        }
        char byte;
        while (::read(fifo, &byte, 1) < 0 && errno == EINTR) {
        }
        ::_exit(0);
    }
    ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    ::close(fifo);
    if (holder < 0)
        return false;
    std::ofstream(pidFile) << holder << "\n";
    return true;
}

// The copy's watch killed and a new one running, the killed one reaped;
// false where no new one came (a few minutes at most: only a hang takes so
// long).
bool WatchKilledAndReplaced()
{
    const pid_t killed = ProgramGroupWatchForTesting();
    const unsigned started = ProgramGroupWatchesStartedForTesting();
    if (killed <= 0 || !KillProgramGroupWatchForTesting({}))
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    pid_t now = -1;
    // Told by the count, not the number: the new watch may be given the
    // killed one's, where numbers are taken again at once.
    while (ProgramGroupWatchesStartedForTesting() == started || (now = ProgramGroupWatchForTesting()) <= 0)
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // No zombie left: the number is free, or the new watch's.
    return now == killed || !OwnChild(killed);
}

using child_end_wait::kSanitizerHandlesFaults;

// The process ended as the signal ends it: killed by it, or, for a fault
// the sanitizer handles, with the sanitizer's failure status.
std::function<bool(int)> EndedBy(int signal)
{
    return [signal](int status) {
        if (WIFSIGNALED(status))
            return WTERMSIG(status) == signal;
        return kSanitizerHandlesFaults && (signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE) &&
               WIFEXITED(status) && WEXITSTATUS(status) != 0;
    };
}

// A crash leaves no core file behind.
void NoCoreFile()
{
    rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
}

}  // namespace compiler_search_test

// A program still asked when the process ends (its ask's thread ends with
// the process) is killed then, with what it started, however the process
// ends: a g++ that hangs would otherwise run on after the program that
// asked it, adopted by init.
TEST(CompilerSearchAsk, AProgramStillAskedWhenTheProcessEndsIsKilled)
{
    // The copy runs this test from its start: it takes this process's
    // folder, not one of its own, and leaves its files as they are. It
    // does nothing of the rows but its own: the verdicts, which look at the
    // processes the rows before left, are this process's alone.
    const char* given = std::getenv("PANELSMITH_AT_EXIT_FOLDER");
    const std::string base = given ? std::string(given) : Folder("at_exit");
    ::setenv("PANELSMITH_AT_EXIT_FOLDER", base.c_str(), 1);
    // What a copy leaves is this process's to look at (Adopter). Held by
    // this process, not the copy: the fakes the copy leaves sleep on after
    // it has ended, unless they were killed.
    std::optional<Adopter> adopter;
    std::optional<Hold> hold;
    if (!given) {
        adopter.emplace();
        hold.emplace(base + "/hold");
        ASSERT_TRUE(hold->Ok());
    }
    const std::string sleep = SleepOn(base + "/hold");
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    int row = 0;
    for (const ProcessEnd& c : kProcessEnds) {
        SCOPED_TRACE(c.what);
        const int signal = c.signal < 0 ? SIGRTMIN + 2 : c.signal;
        const std::string dir = base + "/" + std::to_string(row++);
        const std::string child = dir + "/child";
        const std::string parent = dir + "/parent";
        const std::string watchFile = dir + "/watch";
        const std::string holderFile = dir + "/holder_pid";
        std::optional<Hold> holderHold;
        if (!given) {
            ::mkdir(dir.c_str(), 0755);
            for (const std::string& file : {child, parent, watchFile, holderFile})
                ::unlink(file.c_str());
            // The fake ignores the polite kill, as some programs do.
            ASSERT_TRUE(WriteScript(dir + "/g++", "trap '' TERM\necho $$ > " + parent + ".new\nmv " + parent +
                                                      ".new " + parent + "\n" + sleep + " &\necho $! > " + child +
                                                      ".new\nmv " + child + ".new " + child + "\n" + sleep + "\n"));
            ASSERT_TRUE(WriteScript(dir + "/wx-config", sleep + "\n"));
            if (c.killer == Killer::Process) {
                holderHold.emplace(dir + "/holder");
                ASSERT_TRUE(holderHold->Ok());
            }
        }
        // The process that asks, as a C++ editor does as it opens, and
        // ends, is a copy of this test program.
        const auto asksAndEnds = [&dir, &child, &watchFile, &holderFile, &c, signal] {
            NoCoreFile();
            // The row's signal as a process normally gets it: a shell
            // starts a background job with SIGINT and SIGQUIT ignored,
            // which the process would rightly keep ignoring.
            if (signal > 0)
                ::signal(signal, SIG_DFL);
            ::setenv("PATH", (dir + ":/usr/bin:/bin").c_str(), 1);
            SetCompilerSearchLimitForTesting(600);
            StartCompilerSearchAsk();
            // A fake that never gets so far ends the copy otherwise.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
            while (PidIn(child) == 0)
                if (std::chrono::steady_clock::now() > deadline)
                    std::_Exit(3);
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (c.killer == Killer::Process && !HoldDescriptors(dir + "/holder", holderFile))
                std::_Exit(4);
            if (c.killer == Killer::NewWatch && !WatchKilledAndReplaced())
                std::_Exit(5);
            std::ofstream(watchFile) << ProgramGroupWatchForTesting() << "\n";
            if (c.killer == Killer::Kernel) {
                KillProgramGroupWatchForTesting([] { ::raise(SIGKILL); });
                std::_Exit(6);
            }
            if (c.quick)
                ::_exit(c.status);
            if (signal != 0)
                ::raise(signal);
            std::exit(c.status);
        };
        if (signal == 0)
            EXPECT_EXIT(asksAndEnds(), ::testing::ExitedWithCode(c.status), "");
        else
            EXPECT_EXIT(asksAndEnds(), EndedBy(signal), "");
        if (given)
            continue;
        const pid_t started = PidIn(child);
        const pid_t program = PidIn(parent);
        const pid_t watch = PidIn(watchFile);
        // A row that went wrong in the copy leaves the next rows to run.
        EXPECT_NE(started, 0) << "the fake never started its child";
        EXPECT_NE(program, 0);
        EXPECT_NE(watch, 0) << "the copy had no watch";
        if (started == 0 || program == 0 || watch == 0)
            continue;
        // What the copy left (the program, its watch, a holder) is this
        // process's child now, and the program's child once the program is
        // reaped.
        if (c.killer == Killer::Process) {
            EXPECT_TRUE(KilledAndReaped(program)) << "the program asked outlived the process that asked";
            EXPECT_TRUE(KilledAndReaped(started)) << "the child of the program asked outlived the process that asked";
            // The watch is let go, and ends.
            const pid_t holder = PidIn(holderFile);
            holderHold.reset();
            EXPECT_TRUE(Reap(holder)) << "the holder of the copy's descriptors";
            EXPECT_TRUE(Reap(watch)) << "the copy's watch";
            continue;
        }
        // The watch kills what the copy's end left to it, and ends.
        EXPECT_TRUE(Reap(watch)) << "the copy's watch";
        EXPECT_TRUE(KilledAndReaped(program)) << "the program asked outlived the process that asked";
        if (c.killer == Killer::Kernel)
            adopter->ReapLater(started);
        else
            EXPECT_TRUE(KilledAndReaped(started))
                << "the child of the program asked outlived the process that asked";
    }
    ::unsetenv("PANELSMITH_AT_EXIT_FOLDER");
}

namespace compiler_search_test {

// Where the process made for a program is, as this process's child: at the
// gate, waiting to be let run the program ("gate"), or past it ("ran");
// looked at until it is at one or the other, a few minutes at most.
std::string WhereTheChildIs(pid_t pid)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    std::string call;
    for (;;) {
        char link[4096], own[4096];
        const ssize_t length = ::readlink(("/proc/" + std::to_string(pid) + "/exe").c_str(), link, sizeof link);
        const ssize_t ownLength = ::readlink("/proc/self/exe", own, sizeof own);
        if (length < 0 || ownLength < 0 || std::string(link, length) != std::string(own, ownLength))
            return "ran";
        // Asleep in read(2) of its descriptor 3, the gate.
        if (ProcFile(pid, "syscall", &call)) {
            std::istringstream fields(call);
            long number = -1;
            std::string first;
            fields >> number >> first;
            if (number == SYS_read && first == "0x3")
                return "gate";
        }
        if (std::chrono::steady_clock::now() > deadline)
            return "neither";
        std::this_thread::yield();
    }
}

}  // namespace compiler_search_test

// The moment between the program's process being made and its group being
// recorded: a process that ends then leaves nothing running, for the
// program has not started yet, its process waits at the gate. Recorded
// after the start, the program would run on, unknown to every killer.
TEST(CompilerSearchAsk, AProgramStartsOnlyOnceItsGroupIsRecorded)
{
    const char* given = std::getenv("PANELSMITH_RECORD_FOLDER");
    const std::string base = given ? std::string(given) : Folder("before_record");
    ::setenv("PANELSMITH_RECORD_FOLDER", base.c_str(), 1);
    // The process made for the program is this process's once the copy
    // has ended.
    std::optional<Adopter> adopter;
    std::optional<Hold> hold;
    if (!given) {
        adopter.emplace();
        hold.emplace(base + "/hold");
        ASSERT_TRUE(hold->Ok());
    }
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    int row = 0;
    for (const int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal);
        const std::string dir = base + "/" + std::to_string(row++);
        const std::string started = dir + "/started";
        const std::string made = dir + "/made";
        if (!given) {
            ::mkdir(dir.c_str(), 0755);
            ::unlink(started.c_str());
            ::unlink(made.c_str());
            ASSERT_TRUE(WriteScript(dir + "/program", "echo $$ > " + started + "\n" + SleepOn(base + "/hold") + "\n"));
        }
        EXPECT_EXIT(
            {
                SetBeforeRecordForTesting([&made, signal](pid_t pid) {
                    std::ofstream(made) << pid << " " << WhereTheChildIs(pid) << "\n";
                    ::raise(signal);
                });
                std::string output;
                RunProgramOutput({dir + "/program"}, 600, 1024, &output);
                std::exit(0);
            },
            ::testing::KilledBySignal(signal), "");
        if (given)
            continue;
        const pid_t child = PidIn(made);
        ASSERT_NE(child, 0);
        std::ifstream in(made);
        std::string where;
        in >> where >> where;
        EXPECT_EQ(where, "gate") << "the program's process was let past the gate before its group was known";
        // The process made for the program ends by itself, or runs it.
        EXPECT_TRUE(Reap(child)) << "the process made for the program runs on";
        EXPECT_EQ(PidIn(started), 0) << "the program ran, its group unknown";
    }
    ::unsetenv("PANELSMITH_RECORD_FOLDER");
}

// As a PID namespace's init (a container's entry point) the process ends
// at each end signal too: the kernel ignores a signal's default action for
// such a process, so the signal raised again once the asks are killed
// would leave it running. Root alone can make a namespace; elsewhere the
// rows are skipped.
TEST(CompilerSearchAsk, AsANamespacesInitTheProcessEndsAtTheSignal)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(signal);
        EXPECT_EXIT(
            {
                if (::unshare(CLONE_NEWPID) != 0)
                    std::_Exit(77);
                const pid_t init = ::fork();
                if (init == 0) {
                    NoCoreFile();
                    // As a process normally gets it (see above).
                    ::signal(signal, SIG_DFL);
                    std::string output;
                    RunProgramOutput({"/bin/true"}, 60, 1024, &output);
                    ::raise(signal);
                    std::_Exit(0);
                }
                int status = 0;
                while (::waitpid(init, &status, 0) < 0 && errno == EINTR) {
                }
                std::_Exit(WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status));
            },
            ::testing::ExitedWithCode(::geteuid() == 0 ? 128 + signal : 77), "");
    }
}

// A process that ignores the hang-up (as nohup starts it), or another end
// signal, goes on ignoring it once it has asked a program; a handler it
// had runs still, and decides.
TEST(CompilerSearchAsk, AnIgnoredEndSignalStaysIgnored)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    for (const int signal : {SIGHUP, SIGPIPE, SIGUSR1}) {
        SCOPED_TRACE(signal);
        EXPECT_EXIT(
            {
                ::signal(signal, SIG_IGN);
                std::string output;
                RunProgramOutput({"/bin/true"}, 60, 1024, &output);
                ::raise(signal);
                std::exit(7);
            },
            ::testing::ExitedWithCode(7), "");
    }
    EXPECT_EXIT(
        {
            static volatile sig_atomic_t handled = 0;
            ::signal(SIGUSR2, [](int) { handled = 1; });
            std::string output;
            RunProgramOutput({"/bin/true"}, 60, 1024, &output);
            ::raise(SIGUSR2);
            std::exit(handled ? 7 : 8);
        },
        ::testing::ExitedWithCode(7), "");
}

// No g++ nor wx-config at the first ask: no folder, a note for each; once
// they are there, the next ask finds them.
TEST(CompilerSearchAsk, AFailedAskIsAskedAgain)
{
    const std::string dir = Folder("later");
    ::unlink((dir + "/g++").c_str());
    ::unlink((dir + "/wx-config").c_str());
    PathOf path(dir);
    SetCompilerSearchFoldersForTesting(std::nullopt);
    const int asked = CompilerSearchAsksStarted();
    std::vector<wxString> missing;
    EXPECT_TRUE(CompilerSearchFolders(&missing).empty());
    EXPECT_EQ(Strings(missing),
              (std::vector<std::string>{
                  "The compiler's header folders are not known (g++ could not be run); names below an #include "
                  "not found are written in full.",
                  "The toolkit's header folders are not known (wx-config could not be run); names below an #include "
                  "not found are written in full."}));
    EXPECT_EQ(CompilerSearchAsksStarted(), asked + 2);

    ASSERT_TRUE(WriteScript(dir + "/g++", "echo '#include <...> search starts here:'\necho ' /fake/include'\n"
                                          "echo 'End of search list.'\n"));
    ASSERT_TRUE(WriteScript(dir + "/wx-config", "echo '-I/fake/wx -DWXUSINGDLL'\n"));
    missing.clear();
    EXPECT_EQ(Strings(CompilerSearchFolders(&missing)), (std::vector<std::string>{"/fake/include", "/fake/wx"}));
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(CompilerSearchAsksStarted(), asked + 4);
    // An answer is kept: nothing is asked again.
    EXPECT_EQ(Strings(CompilerSearchFolders()), (std::vector<std::string>{"/fake/include", "/fake/wx"}));
    // The toolkit's told apart from the compiler's.
    std::vector<wxString> toolkit;
    CompilerSearchFolders(nullptr, &toolkit);
    EXPECT_EQ(Strings(toolkit), std::vector<std::string>{"/fake/wx"});
    StartCompilerSearchAsk();
    EXPECT_EQ(CompilerSearchAsksStarted(), asked + 4);

    // One that fails its own way is named so.
    ASSERT_TRUE(WriteScript(dir + "/g++", "exit 1\n"));
    SetCompilerSearchFoldersForTesting(std::nullopt);
    missing.clear();
    EXPECT_EQ(Strings(CompilerSearchFolders(&missing)), std::vector<std::string>{"/fake/wx"});
    EXPECT_EQ(Strings(missing),
              std::vector<std::string>{
                  "The compiler's header folders are not known (g++ failed); names below an #include "
                  "not found are written in full."});
    SetCompilerSearchFoldersForTesting(std::nullopt);
}

// A hanging g++ asked in the background: the wizard's wait ends at the
// limit, with the note, and the ask under way is not started again.
TEST(CompilerSearchAsk, AnAskThatTimesOutSaysSo)
{
    const std::string dir = Folder("slow");
    ASSERT_TRUE(WriteScript(dir + "/g++", SleepsWithTheProcess() + "\n"));
    ::unlink((dir + "/wx-config").c_str());
    PathOf path(dir);
    SetCompilerSearchLimitForTesting(1);
    SetCompilerSearchFoldersForTesting(std::nullopt);
    const int asked = CompilerSearchAsksStarted();
    StartCompilerSearchAsk();
    std::vector<wxString> missing;
    EXPECT_TRUE(CompilerSearchFolders(&missing).empty());
    EXPECT_EQ(CompilerSearchAsksStarted(), asked + 2);
    EXPECT_EQ(Strings(missing),
              (std::vector<std::string>{
                  "The compiler's header folders are not known (g++ did not answer in 1 s); names below an #include "
                  "not found are written in full.",
                  "The toolkit's header folders are not known (wx-config could not be run); names below an #include "
                  "not found are written in full."}));
    // The next wizard asks again, and doesn't wait for a program that ran
    // past its limit: the note still gives the last ask's end (1 s), where
    // waiting would give this ask's (a limit that only a hang reaches).
    SetCompilerSearchLimitForTesting(180);
    missing.clear();
    EXPECT_TRUE(CompilerSearchFolders(&missing).empty());
    EXPECT_EQ(CompilerSearchAsksStarted(), asked + 4) << "both asked again";
    EXPECT_EQ(Strings(missing),
              (std::vector<std::string>{
                  "The compiler's header folders are not known (g++ did not answer in 1 s); names below an #include "
                  "not found are written in full.",
                  "The toolkit's header folders are not known (wx-config could not be run); names below an #include "
                  "not found are written in full."}));
    SetCompilerSearchLimitForTesting(20);
    SetCompilerSearchFoldersForTesting(std::nullopt);
}

// An ask that failed before the first wizard came (the editor's, at its
// opening) is that wizard's answer, however soon it failed: the program is
// asked again only by the next wizard, once the first was told. No program
// is asked twice at once.
TEST(CompilerSearchAsk, AFailureNoWizardWasToldOfIsTheNextWizardsAnswer)
{
    const std::string dir = Folder("failed_first");
    ASSERT_TRUE(WriteScript(dir + "/g++", std::string("echo x >> ") + dir + "/asked\n" + kAnswerLines));
    ASSERT_TRUE(WriteScript(dir + "/wx-config", "exit 1\n"));
    ::unlink((dir + "/asked").c_str());
    PathOf path(dir);
    SetCompilerSearchFoldersForTesting(std::nullopt);
    const int asked = CompilerSearchAsksStarted();
    StartCompilerSearchAsk();
    // Both asks over before the wizard comes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (CompilerSearchAsksUnderWay() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(CompilerSearchAsksUnderWay(), 0);
    StartCompilerSearchAsk();
    EXPECT_EQ(CompilerSearchAsksStarted(), asked + 2) << "another editor asks nothing anew";
    const std::vector<std::string> failed{
        "The toolkit's header folders are not known (wx-config failed); names below an #include not found are "
        "written in full."};
    std::vector<wxString> missing;
    EXPECT_EQ(Strings(CompilerSearchFolders(&missing)), std::vector<std::string>{"/fake/include"});
    EXPECT_EQ(Strings(missing), failed);
    EXPECT_EQ(CompilerSearchAsksStarted(), asked + 2) << "the wizard took the failure as it stood";
    // The next wizard asks wx-config again, and g++ not.
    missing.clear();
    EXPECT_EQ(Strings(CompilerSearchFolders(&missing)), std::vector<std::string>{"/fake/include"});
    EXPECT_EQ(Strings(missing), failed);
    EXPECT_EQ(CompilerSearchAsksStarted(), asked + 3);
    EXPECT_EQ(LinesIn(dir + "/asked"), 1);
    SetCompilerSearchFoldersForTesting(std::nullopt);
}

// The window program lets a wizard wait only so long: programs that never
// answer hold it up no longer (and the wizards after it not at all), each
// is asked once however many wizards come meanwhile, and the note says the
// answer isn't there yet.
TEST(CompilerSearchAsk, AWizardWaitsNoLongerThanItMay)
{
    const std::string dir = Folder("waits");
    const Hold hold(dir + "/hold");
    ASSERT_TRUE(hold.Ok());
    for (const char* name : {"/g++", "/wx-config"})
        ASSERT_TRUE(WriteScript(dir + name, "echo x >> " + dir + "/asked\n" + hold.Sleep() + "\n"));
    ::unlink((dir + "/asked").c_str());
    PathOf path(dir);
    // Past the wait, a limit only a hang reaches: where the wait isn't kept,
    // the first wizard fails once it is over, its note another.
    SetCompilerSearchLimitForTesting(60);
    SetCompilerSearchWait(1);
    SetCompilerSearchFoldersForTesting(std::nullopt);
    const int asked = CompilerSearchAsksStarted();
    StartCompilerSearchAsk();
    for (int wizard = 0; wizard < 3; ++wizard) {
        SCOPED_TRACE(wizard);
        std::vector<wxString> missing;
        EXPECT_TRUE(CompilerSearchFolders(&missing).empty());
        EXPECT_EQ(Strings(missing),
                  (std::vector<std::string>{
                      "The compiler's header folders are not known (g++ has not answered yet); names below an "
                      "#include not found are written in full.",
                      "The toolkit's header folders are not known (wx-config has not answered yet); names below an "
                      "#include not found are written in full."}));
        EXPECT_EQ(CompilerSearchAsksStarted(), asked + 2);
        EXPECT_EQ(CompilerSearchAsksUnderWay(), 2);
    }
    // Each program asked has run by now, however slowly a busy machine
    // starts it, before the asks are ended: each is then seen asked once.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (LinesIn(dir + "/asked") < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    SetCompilerSearchWait(0);
    SetCompilerSearchLimitForTesting(20);
    SetCompilerSearchFoldersForTesting(std::nullopt);
    EXPECT_EQ(CompilerSearchAsksUnderWay(), 0) << "the asks are ended";
    EXPECT_EQ(LinesIn(dir + "/asked"), 2);
}

// The file PATH finds as an ask begins is the one its thread runs, however
// late the thread starts and whatever PATH holds by then: the answer is
// kept as that file's.
TEST(CompilerSearchAsk, TheFileFoundAsTheAskBeginsIsTheOneRun)
{
    const std::string first = Folder("found_first");
    const std::string second = Folder("found_second");
    for (const std::string& dir : {first, second}) {
        ::unlink((dir + "/asked").c_str());
        ASSERT_TRUE(WriteScript(dir + "/g++", "echo x >> " + dir + "/asked\n" + kAnswerLines));
        ASSERT_TRUE(WriteScript(dir + "/wx-config", "echo '-I/fake/wx'\n"));
    }
    SetCompilerSearchFoldersForTesting(std::nullopt);
    std::promise<void> moved;
    std::shared_future<void> pathMoved = moved.get_future().share();
    SetAskThreadStartForTesting([pathMoved] { pathMoved.wait(); });
    {
        PathOf path(first);
        StartCompilerSearchAsk();
        // The threads wait until PATH finds the other programs.
        ::setenv("PATH", second.c_str(), 1);
        moved.set_value();
        SetAskThreadStartForTesting({});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (CompilerSearchAsksUnderWay() > 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(LinesIn(first + "/asked"), 1) << "the g++ found as the ask began";
    EXPECT_EQ(LinesIn(second + "/asked"), 0) << "the g++ PATH found as the thread started";
    {
        // Its answer is the first one's: PATH finding it again asks nothing.
        PathOf path(first);
        EXPECT_EQ(Strings(CompilerSearchFolders()), (std::vector<std::string>{"/fake/include", "/fake/wx"}));
        EXPECT_EQ(LinesIn(first + "/asked"), 1);
    }
    SetCompilerSearchFoldersForTesting(std::nullopt);
}

// Between the tests' rows, the answer set anew ends every ask under way
// first: its program is killed, and nothing of it counts any more.
TEST(CompilerSearchAsk, AnAnswerSetForTestsEndsTheAsksUnderWay)
{
    const std::string dir = Folder("fence");
    const std::string program = dir + "/program";
    const Hold hold(dir + "/hold");
    ASSERT_TRUE(hold.Ok());
    ::unlink(program.c_str());
    ASSERT_TRUE(WriteScript(dir + "/g++", "echo $$ > " + program + ".new\nmv " + program + ".new " + program + "\n" +
                                              hold.Sleep() + "\n"));
    ASSERT_TRUE(WriteScript(dir + "/wx-config", hold.Sleep() + "\n"));
    PathOf path(dir + ":/usr/bin:/bin");
    SetCompilerSearchLimitForTesting(600);
    SetCompilerSearchFoldersForTesting(std::nullopt);
    StartCompilerSearchAsk();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (PidIn(program) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const pid_t asked = PidIn(program);
    ASSERT_NE(asked, 0) << "the fake never started";
    EXPECT_EQ(CompilerSearchAsksUnderWay(), 2);
    SetCompilerSearchFoldersForTesting(std::vector<wxString>{"/set"});
    // The ask's thread reaps its program before the ask is over: a child
    // of this process's left is one still running.
    EXPECT_FALSE(OwnChild(asked)) << "the ask under way runs on";
    EXPECT_EQ(CompilerSearchAsksUnderWay(), 0);
    EXPECT_EQ(Strings(CompilerSearchFolders()), std::vector<std::string>{"/set"});
    SetCompilerSearchLimitForTesting(20);
    SetCompilerSearchFoldersForTesting(std::nullopt);
}

namespace compiler_search_test {

// A fake g++ of the shapes compiler wrappers take: each answers at once and
// leaves something running that holds its output open, or runs on itself,
// until it is killed or the row ends ({sleep}). "{dir}" stands for the
// row's folder; every fake adds a line to {dir}/asked each time it is
// started.
struct LeftRunningCase
{
    const char* what;
    const char* script;
    // Whether what the fake left running (its number added to {dir}/child) still
    // runs once the ask is over: it left the program's group, which alone
    // is killed.
    bool childRuns;
};

const LeftRunningCase kLeftRunning[] = {
    // The subshell ends at once; its child, adopted elsewhere, keeps the
    // output open.
    {"a child of a child holds the output", "( {sleep} & echo $! >> {dir}/child )\n{answer}exit 0\n", false},
    // The answer waits until the child has left the group.
    {"a child that left the group holds the output",
     "rm -f {dir}/ready\nmkfifo {dir}/ready\nsetsid sh -c 'echo $$ > {dir}/ready; {sleep}' &\n"
     "read left < {dir}/ready\necho $left >> {dir}/child\n{answer}exit 0\n",
     true},
    // The program itself runs on, its output closed: the answer it wrote
    // is whole.
    {"the program closes its output and runs on", "echo $$ >> {dir}/child\n{answer}exec >&- 2>&-\n{sleep}\n", false},
};

// The rows of a table share one limit that only a hang reaches: where the
// code waits for what a fake left running, the first row takes it whole
// and every later one fails at once, not each after a hang's limit.
class SharedLimit
{
public:
    explicit SharedLimit(std::chrono::seconds limit) : m_end(std::chrono::steady_clock::now() + limit) {}
    // The seconds left, one at least.
    int Seconds() const
    {
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(m_end - std::chrono::steady_clock::now());
        return std::max<int>(1, static_cast<int>(left.count()));
    }

private:
    std::chrono::steady_clock::time_point m_end;
};

std::string Replaced(std::string text, const std::string& what, const std::string& with)
{
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}


}  // namespace compiler_search_test

// What the fake leaves sleeps until the row ends, past the time limit
// (which only a hang reaches): an answer taken is one taken without waiting
// for it. Asked twice, as two wizards would, the fake is started once. The
// program's end is watched both ways: through its descriptor, and as a
// kernel without one has it looked at.
TEST(CompilerSearchAsk, AProgramIsDoneWhenItExitsWhateverItLeavesRunning)
{
    const SharedLimit limit(std::chrono::seconds(120));
    // What the fake leaves is this process's to look at.
    Adopter adopter;
    int row = 0;
    for (const bool looking : {false, true}) {
        SetExitLookingForTesting(looking);
        for (const LeftRunningCase& c : kLeftRunning) {
            SCOPED_TRACE(std::string(c.what) + (looking ? ", its end looked at" : ", its end watched"));
            const std::string dir = Folder(("left_running_" + std::to_string(row++)).c_str());
            const Hold hold(dir + "/hold");
            ASSERT_TRUE(hold.Ok());
            const std::string child = dir + "/child";
            ::unlink(child.c_str());
            ::unlink((dir + "/asked").c_str());
            std::string script = "echo x >> {dir}/asked\n" + std::string(c.script);
            script = Replaced(Replaced(Replaced(script, "{answer}", kAnswerLines), "{sleep}", hold.Sleep()), "{dir}", dir);
            ASSERT_TRUE(WriteScript(dir + "/g++", script));
            ASSERT_TRUE(WriteScript(dir + "/wx-config", "echo '-I/fake/wx'\n"));
            PathOf path(dir + ":/usr/bin:/bin");
            SetCompilerSearchLimitForTesting(limit.Seconds());
            SetCompilerSearchFoldersForTesting(std::nullopt);
            StartCompilerSearchAsk();
            std::vector<wxString> missing;
            EXPECT_EQ(Strings(CompilerSearchFolders(&missing)),
                      (std::vector<std::string>{"/fake/include", "/fake/wx"}));
            EXPECT_EQ(Strings(missing), std::vector<std::string>());
            // The next wizard takes the same answer.
            SetCompilerSearchLimitForTesting(limit.Seconds());
            StartCompilerSearchAsk();
            EXPECT_EQ(Strings(CompilerSearchFolders()), (std::vector<std::string>{"/fake/include", "/fake/wx"}));
            EXPECT_EQ(LinesIn(dir + "/asked"), 1) << "g++ asked once";
            const pid_t left = PidIn(child);
            EXPECT_NE(left, 0) << "the fake left nothing running";
            if (left != 0) {
                if (c.childRuns) {
                    EXPECT_TRUE(OwnChild(left) && Runs(left)) << "not waited for, and not of the group";
                    adopter.ReapLater(left);
                } else {
                    EXPECT_TRUE(KilledAndReaped(left)) << "killed with the program's group";
                }
            }
        }
    }
    SetExitLookingForTesting(false);
    SetCompilerSearchLimitForTesting(20);
    SetCompilerSearchFoldersForTesting(std::nullopt);
}

// Another g++ first on PATH is another program: it is asked, and the first
// is not asked again when it comes back first.
TEST(CompilerSearchAsk, EachProgramOnPathIsAskedOnce)
{
    const std::string first = Folder("first_gxx");
    const std::string second = Folder("second_gxx");
    for (const std::string& dir : {first, second}) {
        ::unlink((dir + "/asked").c_str());
        ASSERT_TRUE(WriteScript(dir + "/g++", "echo x >> " + dir + "/asked\necho '#include <...> search starts here:'\n"
                                "echo ' " + dir + "/include'\necho 'End of search list.'\n"));
        ASSERT_TRUE(WriteScript(dir + "/wx-config", "echo '-I/fake/wx'\n"));
    }
    SetCompilerSearchFoldersForTesting(std::nullopt);
    const struct
    {
        const std::string& dir;
        int firstAsked;
        int secondAsked;
    } rows[] = {{first, 1, 0}, {second, 1, 1}, {first, 1, 1}, {second, 1, 1}};
    for (const auto& row : rows) {
        PathOf path(row.dir);
        SCOPED_TRACE(row.dir);
        std::vector<wxString> missing;
        EXPECT_EQ(Strings(CompilerSearchFolders(&missing)),
                  (std::vector<std::string>{row.dir + "/include", "/fake/wx"}));
        EXPECT_EQ(Strings(missing), std::vector<std::string>());
        EXPECT_EQ(LinesIn(first + "/asked"), row.firstAsked);
        EXPECT_EQ(LinesIn(second + "/asked"), row.secondAsked);
    }
    SetCompilerSearchFoldersForTesting(std::nullopt);
}

namespace compiler_search_test {

// A program run while a child it left holds its output open: what it wrote
// until it exits is all that is read, and its exit status decides.
struct ExitCase
{
    const char* what;
    const char* script;  // after the line that leaves the child
    ProgramEnd end;
    size_t outputBytes;
};

const ExitCase kExits[] = {
    {"it fails", "echo half\nexit 3\n", ProgramEnd::Failed, 0},
    // More than the pipe holds: the program waits for it to be read before
    // it exits, and what is left in the pipe then is read whole.
    {"it writes more than the pipe holds and exits", "head -c 200000 /dev/zero\nexit 0\n", ProgramEnd::Answered,
     200000},
};

}  // namespace compiler_search_test

TEST(CompilerSearchPaths, WhatAProgramWroteUntilItExitedIsItsAnswer)
{
    const SharedLimit limit(std::chrono::seconds(120));
    // What the program leaves is this process's to look at.
    Adopter adopter;
    int row = 0;
    for (const bool looking : {false, true}) {
        SetExitLookingForTesting(looking);
        for (const ExitCase& c : kExits) {
            SCOPED_TRACE(std::string(c.what) + (looking ? ", its end looked at" : ", its end watched"));
            const std::string dir = Folder(("exits_" + std::to_string(row++)).c_str());
            const Hold hold(dir + "/hold");
            ASSERT_TRUE(hold.Ok());
            const std::string child = dir + "/child";
            ::unlink(child.c_str());
            ASSERT_TRUE(WriteScript(dir + "/program", "( " + hold.Sleep() + " & echo $! >> " + child + " )\n" + c.script));
            std::string output;
            ProgramEnd end = ProgramEnd::NotRun;
            // The limit only catches a hang: the child sleeps until the row ends.
            EXPECT_EQ(RunProgramOutput({dir + "/program"}, limit.Seconds(), 1024 * 1024, &output, &end),
                      c.end == ProgramEnd::Answered);
            EXPECT_EQ(end, c.end);
            EXPECT_EQ(output.size(), c.outputBytes);
            const pid_t left = PidIn(child);
            EXPECT_NE(left, 0);
            if (left != 0) {
                EXPECT_TRUE(KilledAndReaped(left)) << "killed with the program's group";
            }
        }
    }
    SetExitLookingForTesting(false);
}

// A g++ that writes half its answer, closes its output and runs on has not
// answered: it is given its time, and the note says so.
TEST(CompilerSearchAsk, HalfAnAnswerIsNone)
{
    const std::string dir = Folder("half");
    ASSERT_TRUE(WriteScript(dir + "/g++", "echo '#include <...> search starts here:'\necho ' /fake/include'\n"
                                          "exec >&- 2>&-\n" + SleepsWithTheProcess() + "\n"));
    ASSERT_TRUE(WriteScript(dir + "/wx-config", "echo '-I/fake/wx'\n"));
    PathOf path(dir);
    SetCompilerSearchLimitForTesting(1);
    SetCompilerSearchFoldersForTesting(std::nullopt);
    std::vector<wxString> missing;
    EXPECT_EQ(Strings(CompilerSearchFolders(&missing)), std::vector<std::string>{"/fake/wx"});
    EXPECT_EQ(Strings(missing),
              std::vector<std::string>{"The compiler's header folders are not known (g++ did not answer in 1 s); names "
                                       "below an #include not found are written in full."});
    SetCompilerSearchLimitForTesting(20);
    SetCompilerSearchFoldersForTesting(std::nullopt);
}
