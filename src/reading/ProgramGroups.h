// The process groups of the programs this process runs (RunProgramOutput,
// reading/ProgramRuns.h), and their end with the process: nothing a program
// asked started outlives the process, however the process ends.
//
// Three killers share one record of the groups:
// - the exit handler, at exit();
// - the handler of every signal whose default action ends the process,
//   before it ends the process as the signal would;
// - a watch, a small process of its own started at the first record, told
//   each group as it is recorded and forgotten. It kills the groups still
//   recorded when the process's end of their link closes, which is at any
//   end: an _exit() that skips the exit handlers (the window system's when
//   the display is lost), SIGKILL, a crash.
// A group is recorded before its program starts running, so no end leaves
// one unknown to the killers. A program that left its group (a compiler
// server that makes a session of its own) is not killed.
#pragma once

#include <sys/types.h>

// Records the group led by `group`, a child of this process that does not
// run the program yet; from now on every killer kills it. False where it
// can't be recorded (every slot taken, no watch can be started): the
// program must not be started then.
bool RecordProgramGroup(pid_t group);

// Forgets the group, once it was killed and before its leader is reaped:
// until then no other process can take its number.
void ForgetProgramGroup(pid_t group);

// Kills every recorded group. Async-signal-safe: atomic reads and kill(2)
// alone.
void KillProgramGroups();

// Sets up the exit handler and the signal handlers (once; RecordProgramGroup
// does it at the first record). The window program calls it at its start,
// so that it ends promptly at an end signal even as a PID namespace's init,
// which would ignore the signal without a handler.
void EndProgramGroupsWithTheProcess();

// The argument that makes a program that links this code, started with it
// alone, the watch (this process's program, started anew).
extern const char kProgramGroupWatchArgument[42];
