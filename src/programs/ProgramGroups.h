// The process groups of the programs this process runs (RunProgramOutput,
// programs/ProgramRuns.h), and their end with the process: nothing a program
// asked started outlives the process, however the process ends.
//
// Three killers share one record of the groups:
// - the exit handler, at exit();
// - the handler of every signal whose default action ends the process,
//   before it ends the process as the signal would;
// - a watch, a small process of its own started at the first record (the
//   program started anew, through its main's EnterProgramGroupWatchWhenAsked,
//   else a fork of the process), told each group as it is recorded and
//   forgotten. It kills the groups still recorded when the process's end
//   of their link closes, which is at any end: an _exit() that skips the
//   exit handlers (the window system's when the display is lost), SIGKILL,
//   a crash. A watch that dies (killed by someone) is reaped and replaced
//   at once, the new one told every group.
// A group is recorded before its program starts running, so no end leaves
// one unknown to the killers. A program that left its group (a compiler
// server that makes a session of its own) is not killed.
//
// No killer signals a group whose number may be another's by then: the
// process's own killers signal a group only while its leader is the
// process's unreaped child (the leader is reaped only after the group is
// forgotten and no killer is still at work), and the watch, which outlives
// the process, signals a group through a descriptor of its leader, which
// names that group alone however its number is reused (a kernel before
// 6.9 has no such signal: the watch kills the leader alone then, and before
// 5.3 nothing). The program's leader also dies with the thread that started
// it (the kernel's parent-death signal), so that a watch killed with the
// process still leaves no leader running.
#pragma once

#include <sys/types.h>

#include <functional>

// Records the group led by `group`, a child of this process that does not
// run the program yet and is not reaped before ForgetProgramGroup; from now
// on every killer kills it. False where it can't be recorded (every slot
// taken, no watch can be started): the program must not be started then.
bool RecordProgramGroup(pid_t group);

// Forgets the group, once it was killed and before its leader is reaped:
// until then no other process can take its number. On return no killer of
// this process signals it any more: the leader may be reaped.
void ForgetProgramGroup(pid_t group);

// Kills every recorded group. Async-signal-safe: atomic reads and kill(2)
// alone.
void KillProgramGroups();

// Sets up the exit handler and the signal handlers (once; RecordProgramGroup
// does it at the first record). The window program calls it at its start,
// so that it ends promptly at an end signal even as a PID namespace's init,
// which would ignore the signal without a handler.
void EndProgramGroupsWithTheProcess();

// The watch's entry, which the main of every program that may run outside
// programs through this code makes first, before anything else (before
// the program reads its arguments, makes a window or starts a thread).
// Where the program was started as the watch (its one argument
// kProgramGroupWatchArgument), the call does the watch's work and never
// returns. Otherwise it records that this program can be started anew as
// the watch (/proc/self/exe, which needs none of the process's pages), and
// returns.
// A program that links this code but whose main never makes the call is
// never started anew as the watch, where its main would run with the
// watch's argument (a test program would run its tests again): its watch
// is a fork of the process, which needs no entry.
void EnterProgramGroupWatchWhenAsked(int argc, char** argv);

// The argument that makes a program whose main makes the watch's entry,
// started with it alone, the watch (this process's program, started anew).
extern const char kProgramGroupWatchArgument[42];

// Tests: called with the group's number as it is recorded, just before the
// killers know it, the moment a signal may come between the program's
// process being made and its group being known: nothing runs the program
// yet then. Empty: nothing is called.
void SetBeforeRecordForTesting(std::function<void(pid_t)> call);

// Tests: as though main had made no entry for the watch: a watch started
// from now on is a fork of this process.
void ForgetProgramGroupWatchEntryForTesting();

// Tests: the watch now (its process number, this process's child), -1
// where there is none.
pid_t ProgramGroupWatchForTesting();

// Tests: how many watches this process has started: a new watch may have
// the number of the one it replaces, where numbers are taken again.
unsigned ProgramGroupWatchesStartedForTesting();

// Tests: kills the watch with SIGKILL and calls `then`, before anything
// can replace it (the watch can't be reaped meanwhile). False where there
// is no watch.
bool KillProgramGroupWatchForTesting(const std::function<void()>& then);

// Tests: called by each killer of this process with a group's number,
// between reading it and signalling it. Async-signal-safe alone. Null:
// nothing is called.
void SetWhileKillingForTesting(void (*call)(pid_t group));

// Tests: the killers of this process at work now, which a group forgotten
// waits for before its leader may be reaped.
int ProgramGroupKillersAtWorkForTesting();
