// The watch of a process's program groups signals only the groups it was
// told of: a group whose leader was reaped (by whoever adopted it once the
// process ended) keeps no claim on its number, which the next process may
// take, and the watch kills nothing of that process. It is the program
// started anew where its main made the watch's entry, as the test
// programs' mains do, and a fork of the process where none was made.
#include "programs/ProgramGroups.h"
#include "child_end_wait.h"
#include "child_pipe.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace program_watch_test {

// Exit statuses of the namespace's init.
constexpr int kKept = 0;
constexpr int kKilledAStranger = 1;
constexpr int kNotMade = 2;       // a step of the scene failed
constexpr int kNoNamespace = 77;  // root alone can make one

using child_end_wait::ReapChild;
using child_pipe::ReadAll;
using child_pipe::WriteAll;

// The next process made in this PID namespace gets the number `pid`.
bool NextNumber(pid_t pid)
{
    FILE* last = std::fopen("/proc/sys/kernel/ns_last_pid", "w");
    if (!last)
        return false;
    const bool written = std::fprintf(last, "%d", static_cast<int>(pid - 1)) > 0;
    return std::fclose(last) == 0 && written;
}

// The process that asks: records the group of a child that sleeps, keeps
// the watch's link open in a process of its own (`held` ends it), tells
// `report` the group and the watch, and ends at SIGTERM, whose handler
// kills the group. Its orphans are the init's then.
[[noreturn]] void Ask(int report, int held)
{
    ::signal(SIGTERM, SIG_DFL);
    const pid_t group = ::fork();
    if (group == 0) {
        ::setpgid(0, 0);
        for (;;)
            ::pause();
    }
    ::setpgid(group, group);
    if (group < 0 || !RecordProgramGroup(group))
        std::_Exit(kNotMade);
    const pid_t watch = ProgramGroupWatchForTesting();
    const pid_t holder = ::fork();
    if (holder == 0) {
        char byte;
        while (::read(held, &byte, 1) < 0 && errno == EINTR) {
        }
        std::_Exit(0);
    }
    const pid_t told[] = {group, watch, holder};
    if (holder < 0 || !WriteAll(report, told, sizeof told))
        std::_Exit(kNotMade);
    ::raise(SIGTERM);
    std::_Exit(kNotMade);
}

// The namespace's init: the asking process ends, its group's leader is
// reaped, a stranger takes the group's number, and the watch is let go.
int RunScene()
{
    int report[2], hold[2];
    if (::pipe2(report, O_CLOEXEC) != 0 || ::pipe2(hold, O_CLOEXEC) != 0)
        return kNotMade;
    const pid_t asker = ::fork();
    if (asker == 0) {
        ::close(hold[1]);
        Ask(report[1], hold[0]);
    }
    ::close(hold[0]);
    ::close(report[1]);
    pid_t told[3] = {};
    if (asker < 0 || !ReadAll(report[0], told, sizeof told))
        return kNotMade;
    const pid_t group = told[0], watch = told[1], holder = told[2];
    const int asked = ReapChild(asker);
    if (!WIFSIGNALED(asked) || WTERMSIG(asked) != SIGTERM)
        return kNotMade;
    // The group's leader, killed by the handler, is this init's to reap;
    // its number is free then.
    const int leader = ReapChild(group);
    if (!WIFSIGNALED(leader) || WTERMSIG(leader) != SIGKILL || !NextNumber(group))
        return kNotMade;
    // The stranger answers each byte it is sent while it lives: an answer
    // to a byte sent after the watch ended can't come from a process the
    // watch signalled, however late the signal takes effect.
    int ask[2], answer[2];
    ::signal(SIGPIPE, SIG_IGN);
    if (::pipe2(ask, O_CLOEXEC) != 0 || ::pipe2(answer, O_CLOEXEC) != 0)
        return kNotMade;
    const pid_t stranger = ::fork();
    if (stranger == 0) {
        ::close(hold[1]);
        ::close(ask[1]);
        ::close(answer[0]);
        ::setpgid(0, 0);
        for (char byte; ReadAll(ask[0], &byte, 1) && WriteAll(answer[1], &byte, 1);) {
        }
        std::_Exit(0);
    }
    ::close(ask[0]);
    ::close(answer[1]);
    if (stranger != group) {
        if (stranger > 0) {
            ::kill(stranger, SIGKILL);
            ReapChild(stranger);
        }
        return kNotMade;
    }
    ::setpgid(stranger, stranger);
    // The watch's link closes: it kills what it still holds recorded.
    ::close(hold[1]);
    ReapChild(holder);
    ReapChild(watch);
    // Every signal of the watch's was sent before it ended.
    char byte = 'a';
    const bool killed = !WriteAll(ask[1], &byte, 1) || !ReadAll(answer[0], &byte, 1);
    ::kill(stranger, SIGKILL);
    ReapChild(stranger);
    return killed ? kKilledAStranger : kKept;
}

// The command line of the process `pid`, its words each ended by a NUL
// (empty once it has ended and not been reaped). None where it can't be
// read: the process is gone, or ended while it was read, which fails a
// read of /proc rather than ending the text; a text cut short there is
// no answer.
std::optional<std::string> CommandLineOf(pid_t pid)
{
    const int fd = ::open(("/proc/" + std::to_string(pid) + "/cmdline").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return text;
}

// The program file the process `pid` runs; none where it can't be read
// (the process is gone or ending).
std::optional<std::string> ProgramOf(pid_t pid)
{
    char path[4096];
    const ssize_t got = ::readlink(("/proc/" + std::to_string(pid) + "/exe").c_str(), path, sizeof path);
    if (got <= 0)
        return std::nullopt;
    return std::string(path, static_cast<size_t>(got));
}

// This process's watch once a group is recorded (started for it where
// there was none): the group of a child that sleeps, killed, forgotten and
// reaped before this returns. -1 where no group could be recorded.
pid_t WatchOfARecord()
{
    const pid_t group = ::fork();
    if (group == 0) {
        ::setpgid(0, 0);
        for (;;)
            ::pause();
    }
    if (group < 0)
        return -1;
    ::setpgid(group, group);
    const pid_t watch = RecordProgramGroup(group) ? ProgramGroupWatchForTesting() : -1;
    ::kill(-group, SIGKILL);
    ::kill(group, SIGKILL);
    ForgetProgramGroup(group);
    ReapChild(group);
    return watch;
}

// The end signals a user, a terminal, a session or a limit sends, and a
// real-time one.
const int kEndSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU, SIGVTALRM};

// Waits until the process `pid` (`descriptor`, a pidfd of it) blocks no
// signal any more, or has ended; a few minutes at most (only a hang takes
// so long).
void AwaitNoSignalBlocked(pid_t pid, int descriptor)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ended{descriptor, POLLIN, 0};
        if (::poll(&ended, 1, 0) != 0)
            return;
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        std::string line;
        while (std::getline(status, line))
            // Read while the process lived: the number was its own.
            if (line.rfind("SigBlk:", 0) == 0 && std::stoull(line.substr(7), nullptr, 16) == 0 &&
                ::syscall(SYS_pidfd_send_signal, descriptor, 0, nullptr, 0) == 0)
                return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// A process's first watch, sent every end signal as soon as it is started;
// then, once it has set itself up (it blocks no signal any more), killed
// with SIGKILL: kKept where SIGKILL is what ended it.
int OutlivesTheEndSignals()
{
    int hold[2];
    if (::pipe2(hold, O_CLOEXEC) != 0)
        return kNotMade;
    const pid_t group = ::fork();
    if (group == 0) {
        ::close(hold[1]);
        ::setpgid(0, 0);
        char byte;
        while (::read(hold[0], &byte, 1) < 0 && errno == EINTR) {
        }
        std::_Exit(0);
    }
    ::close(hold[0]);
    if (group < 0)
        return kNotMade;
    ::setpgid(group, group);
    if (!RecordProgramGroup(group))
        return kNotMade;
    // The descriptor is of the watch where the watch is the same one (the
    // count of watches unchanged) after it was opened: the watch is reaped
    // only when it is replaced.
    const unsigned started = ProgramGroupWatchesStartedForTesting();
    const pid_t watch = ProgramGroupWatchForTesting();
    static int watchDescriptor = -1;
    watchDescriptor = watch > 0 ? static_cast<int>(::syscall(SYS_pidfd_open, watch, 0)) : -1;
    if (watchDescriptor < 0 || ProgramGroupWatchesStartedForTesting() != started ||
        ProgramGroupWatchForTesting() != watch)
        return kNotMade;
    for (const int signal : kEndSignals)
        ::syscall(SYS_pidfd_send_signal, watchDescriptor, signal, nullptr, 0);
    ::syscall(SYS_pidfd_send_signal, watchDescriptor, SIGRTMIN + 2, nullptr, 0);
    AwaitNoSignalBlocked(watch, watchDescriptor);
    // Killed, and looked at before the keeper may reap it; a watch an end
    // signal ended may have been reaped already.
    static int endedBy = 0;
    KillProgramGroupWatchForTesting([] {
        pollfd ended{watchDescriptor, POLLIN, 0};
        while (::poll(&ended, 1, -1) < 0 && errno == EINTR) {
        }
        siginfo_t info{};
        if (::waitid(P_PIDFD, static_cast<id_t>(watchDescriptor), &info,
                     WEXITED | WNOWAIT) == 0 && info.si_code == CLD_KILLED)
            endedBy = info.si_status;
    });
    ::kill(-group, SIGKILL);
    ForgetProgramGroup(group);
    ReapChild(group);
    return endedBy == SIGKILL ? kKept : kKilledAStranger;
}

}  // namespace program_watch_test

using namespace program_watch_test;

// In a PID namespace of its own, whose next number the test sets, the
// group's number is taken again as soon as its leader is reaped: a watch
// that signals the number kills the stranger.
TEST(ProgramGroupWatch, KillsNoGroupWhoseNumberWasTakenAgain)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            if (::unshare(CLONE_NEWPID) != 0)
                std::_Exit(kNoNamespace);
            const pid_t init = ::fork();
            if (init == 0)
                std::_Exit(RunScene());
            const int status = ReapChild(init);
            std::_Exit(WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status));
        },
        ::testing::ExitedWithCode(::geteuid() == 0 ? kKept : kNoNamespace), "");
}

// The watch ignores the signals that would end it, from its start: a
// signal sent to every process (at a session's end, say) must not end it
// before the process whose groups it kills.
TEST(ProgramGroupWatch, OutlivesTheEndSignalsFromItsStart)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(std::_Exit(OutlivesTheEndSignals()), ::testing::ExitedWithCode(kKept), "");
}

// The test programs' mains make the watch's entry: the watch is the
// program started anew with the watch's argument alone.
TEST(ProgramGroupWatch, IsTheProgramStartedAnewWhereMainMadeTheEntry)
{
    const pid_t watch = WatchOfARecord();
    ASSERT_GT(watch, 0);
    const std::optional<std::string> words = CommandLineOf(watch);
    const std::optional<std::string> program = ProgramOf(watch);
    const std::optional<std::string> own = ProgramOf(::getpid());
    ASSERT_TRUE(words && program && own) << "the watch's command line or program couldn't be read";
    EXPECT_EQ(*words, std::string("panelsmith-watch") + '\0' + kProgramGroupWatchArgument + '\0');
    EXPECT_EQ(*program, *own);
}

// Where main made no entry (as though it had not, in a process of its own
// that had no watch yet), the program is never started as the watch: its
// watch is a fork of the process, with the process's command line.
TEST(ProgramGroupWatch, IsAForkWhereMainMadeNoEntry)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            ForgetProgramGroupWatchEntryForTesting();
            const pid_t watch = WatchOfARecord();
            if (watch <= 0)
                std::_Exit(2);
            const std::optional<std::string> words = CommandLineOf(watch);
            const std::optional<std::string> own = CommandLineOf(::getpid());
            if (!words || !own || own->empty())
                std::_Exit(3);
            std::_Exit(*words == *own ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
