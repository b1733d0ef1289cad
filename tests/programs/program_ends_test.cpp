// The process's own killers of its program groups, and the program's start:
// each row runs in a process of its own (a copy of this test program) that
// adopts the orphans of the processes it starts (a subreaper), so that what
// they leave is its child, whose number is its own until it reaps it. The
// watch is kept from acting where a row looks at what the process itself
// did: a process holds the watch's link open meanwhile.
#include "programs/ProgramGroups.h"
#include "programs/ProgramRuns.h"
#include "child_end_wait.h"
#include "child_pipe.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <thread>

namespace program_ends_test {

// Exit statuses of the row's process.
constexpr int kHeld = 0;
constexpr int kBroken = 1;
constexpr int kNotMade = 2;  // a step of the scene failed

using child_end_wait::kSanitizerHandlesFaults;
using child_pipe::ReadAll;
using child_pipe::WriteAll;

// Sleeps until the descriptor's other end has closed everywhere.
void SleepUntilClosed(int fd)
{
    char byte;
    while (::read(fd, &byte, 1) < 0 && errno == EINTR) {
    }
}

using child_end_wait::ReapChild;

// Reaps every child left, each once it has ended.
void ReapAll()
{
    while (::waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
    }
}

// This process adopts the orphans of the processes it starts.
void AdoptOrphans()
{
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
}

// A child of a group of its own that sleeps until `hold` closes (`other`,
// its other end, closed in the child), then exits 0.
pid_t SleepingGroup(int hold, int other)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (other >= 0)
            ::close(other);
        ::setpgid(0, 0);
        SleepUntilClosed(hold);
        std::_Exit(0);
    }
    if (pid > 0)
        ::setpgid(pid, pid);
    return pid;
}

// A process that holds every descriptor of this one (the watch's link
// among them: the watch acts only once it closes) until `hold` closes.
pid_t HoldDescriptors(int hold)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        SleepUntilClosed(hold);
        std::_Exit(0);
    }
    return pid;
}

// ---- A killer at work counts itself ---------------------------------------------

// How the process's killer is made to work: its end signal's handler, or
// the exit handler.
enum class KillerOf
{
    Signal,
    Exit,
};

// The process records a group and ends; its killer ends it as it signals
// the group, with kHeld where it counted itself at work.
int CountsItself(KillerOf killer)
{
    // As a process normally gets it, before the first record sets up the
    // handler.
    ::signal(SIGTERM, SIG_DFL);
    // The group's leader ends with this process (its watch kills it).
    int hold[2];
    if (::pipe2(hold, O_CLOEXEC) != 0)
        return kNotMade;
    const pid_t group = SleepingGroup(hold[0], hold[1]);
    if (group < 0 || !RecordProgramGroup(group))
        return kNotMade;
    ::close(hold[0]);
    SetWhileKillingForTesting([](pid_t) {
        std::_Exit(ProgramGroupKillersAtWorkForTesting() > 0 ? kHeld : kBroken);
    });
    if (killer == KillerOf::Signal)
        ::raise(SIGTERM);
    else
        std::exit(kNotMade);
    return kNotMade;
}

// ---- The parent's death signal is set before the process's end ---------------

int g_ready = -1;    // the program's process tells the asking process it waits
int g_dead = -1;     // ends when the asking process has ended
int g_deadOwn = -1;  // the asking process's end of it

// In the process made for the program, before its parent's death signal:
// waits until it is let go (the group recorded, the gate told to go), says
// so, and waits until the process that asked has ended.
void WaitForTheAskersEnd(int gate)
{
    ::close(g_deadOwn);
    // Opened while the asker is surely this process's parent.
    const int asker = static_cast<int>(::syscall(SYS_pidfd_open, ::getppid(), 0));
    pollfd told{gate, POLLIN, 0};
    while (::poll(&told, 1, -1) < 0 && errno == EINTR) {
    }
    const char byte = 'r';
    if (!WriteAll(g_ready, &byte, 1))
        std::_Exit(kNotMade);
    SleepUntilClosed(g_dead);
    // Its descriptors close as it begins to end, before its children have
    // a new parent: until then this process would pass for the asker's
    // child still, and the program would run in the moment the asker takes
    // to end (its death signal kills only what still runs then). A pidfd
    // is readable once the asker has ended.
    if (asker >= 0) {
        pollfd ended{asker, POLLIN, 0};
        while (::poll(&ended, 1, -1) < 0 && errno == EINTR) {
        }
    }
}

// The process that asks /bin/true is killed with its watch once the
// program's process was let go, and before that process set its death
// signal. The process made for the program must not run it: it would run
// on, known to no killer. kBroken where it ran the program.
int StartsNothingOnceTheAskerEnded()
{
    AdoptOrphans();
    int ready[2], dead[2], told[2];
    if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(dead, O_CLOEXEC) != 0 || ::pipe2(told, O_CLOEXEC) != 0)
        return kNotMade;
    const pid_t asker = ::fork();
    if (asker == 0) {
        g_ready = ready[1];
        g_dead = dead[0];
        g_deadOwn = dead[1];
        SetBeforeDeathSignalForTesting(WaitForTheAskersEnd);
        const int toldEnd = told[1];
        SetBeforeRecordForTesting([toldEnd](pid_t pid) { WriteAll(toldEnd, &pid, sizeof pid); });
        std::thread([] {
            std::string output;
            RunProgramOutput({"/bin/true"}, 600, 1024, &output);
        }).detach();
        char byte;
        if (!ReadAll(ready[0], &byte, 1))
            std::_Exit(kNotMade);
        KillProgramGroupWatchForTesting([] { ::raise(SIGKILL); });
        std::_Exit(kNotMade);
    }
    for (const int fd : {ready[0], ready[1], dead[0], dead[1], told[1]})
        ::close(fd);
    pid_t program = 0;
    const bool known = asker > 0 && ReadAll(told[0], &program, sizeof program);
    const int asked = asker > 0 ? ReapChild(asker) : -1;
    // The program's process is this process's child now.
    const int status = known ? ReapChild(program) : -1;
    ReapAll();
    if (!known || !WIFSIGNALED(asked) || WTERMSIG(asked) != SIGKILL)
        return kNotMade;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? kBroken : kHeld;
}

// ---- The handler runs on the thread's own signal stack ---------------------------

// Calls itself until the stack is spent (`depth` never goes below 0).
int Deeper(volatile int* depth)
{
    volatile char frame[4096];
    frame[0] = static_cast<char>(*depth);
    if (*depth < 0)
        return 0;
    ++*depth;
    return Deeper(depth) + frame[0];
}

// A process whose stack overflows, with a signal stack of its own, the
// watch kept from acting: the handler kills its group, or nothing does.
// kHeld where the group's leader was killed.
int KillsAtAStackOverflow()
{
    AdoptOrphans();
    int held[2], group[2], told[2];
    if (::pipe2(held, O_CLOEXEC) != 0 || ::pipe2(group, O_CLOEXEC) != 0 || ::pipe2(told, O_CLOEXEC) != 0)
        return kNotMade;
    const pid_t overflows = ::fork();
    if (overflows == 0) {
        ::close(held[1]);
        ::close(group[1]);
        ::close(told[0]);
        rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        const pid_t leader = SleepingGroup(group[0], -1);
        if (leader < 0 || !RecordProgramGroup(leader) || !WriteAll(told[1], &leader, sizeof leader) ||
            HoldDescriptors(held[0]) < 0)
            std::_Exit(kNotMade);
        static char stack[1 << 16];
        stack_t own{};
        own.ss_sp = stack;
        own.ss_size = sizeof stack;
        if (::sigaltstack(&own, nullptr) != 0)
            std::_Exit(kNotMade);
        volatile int depth = 0;
        std::_Exit(Deeper(&depth));
    }
    ::close(group[0]);
    ::close(held[0]);
    ::close(told[1]);
    pid_t leader = 0;
    const bool known = overflows > 0 && ReadAll(told[0], &leader, sizeof leader);
    const int ended = overflows > 0 ? ReapChild(overflows) : -1;
    // The leader is this process's child now: a leader not killed exits
    // as its descriptor closes, before the watch is let act.
    ::close(group[1]);
    const int status = known ? ReapChild(leader) : -1;
    ::close(held[1]);
    ReapAll();
    if (!known || !WIFSIGNALED(ended) || WTERMSIG(ended) != SIGSEGV)
        return kNotMade;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? kHeld : kBroken;
}

}  // namespace program_ends_test

using namespace program_ends_test;

// A group forgotten is reaped only once no killer is at work: a killer
// counts itself while it signals, at the end signal and at exit.
TEST(ProgramGroupEnds, AKillerAtWorkCountsItself)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    for (const KillerOf killer : {KillerOf::Signal, KillerOf::Exit}) {
        SCOPED_TRACE(killer == KillerOf::Signal ? "the end signal's handler" : "the exit handler");
        EXPECT_EXIT(std::_Exit(CountsItself(killer)), ::testing::ExitedWithCode(kHeld), "");
    }
}

// The process that asks is killed with its watch after it let the program's
// process go and before that process had its parent's death signal: the
// program is not run.
TEST(ProgramGroupEnds, NoProgramStartsOnceTheProcessThatAskedEnded)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(std::_Exit(StartsNothingOnceTheAskerEnded()), ::testing::ExitedWithCode(kHeld), "");
}

// A stack overflow's SIGSEGV: the handler runs on the thread's signal stack
// and kills the groups before the process ends.
TEST(ProgramGroupEnds, AStackOverflowKillsTheGroups)
{
    if (kSanitizerHandlesFaults)
        GTEST_SKIP() << "the address sanitizer's handler ends the process its own way";
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(std::_Exit(KillsAtAStackOverflow()), ::testing::ExitedWithCode(kHeld), "");
}
