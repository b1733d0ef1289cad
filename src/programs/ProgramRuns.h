// Running an outside program for its output (the compiler's search list,
// wx-config's flags): without a shell, its input empty, in a process group
// of its own that is killed whole when the run is over, and recorded
// (programs/ProgramGroups.h) before the program starts, so that it never
// outlives this process.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// How a program run ended.
enum class ProgramEnd
{
    Answered,   // it exited with status 0
    NotRun,     // it couldn't be started (not on PATH, say)
    Failed,     // it ended otherwise
    TimedOut,   // it ran past the limit and was killed
    TooLong,    // it wrote more than the bound and was killed
};

// The standard output and standard error of the program `argv[0]` (found on
// PATH), run with `argv` and no shell, its input empty, as the leader of a
// process group of its own; false when it can't be run, fails, writes more
// than `maxBytes` or runs past `seconds`. The program is done when it
// exits: what it wrote by then is its answer, and what it left running
// keeps no one waiting (a child holding its output open). When the output
// ends first and `whole` (when given) finds the answer whole, that is the
// answer too, whatever the program goes on doing. Whatever still runs in
// its group is killed then, so no child it started outlives the ask; one
// that left the group is not waited for. `end` (when given): how it ended.
// `said` (when given) gets what a program that failed wrote (its status not
// 0): its own word on why, for a message; `output` is empty then.
// The program's end is watched through a descriptor of it, without waking
// until something happens (on a kernel without one, it is looked at every
// 20 ms).
bool RunProgramOutput(const std::vector<std::string>& argv, int seconds, size_t maxBytes, std::string* output,
                      ProgramEnd* end = nullptr, const std::function<bool(const std::string&)>& whole = {},
                      std::string* said = nullptr);

// The file `name` stands for as the system runs a program: a name with a
// slash as it is, else the first executable regular file of that name in
// a folder on PATH. Empty where there is none.
std::string FindProgram(const std::string& name);

// Tests: watch a program's end as on a kernel without a descriptor for it
// (true), or as this one allows (false).
void SetExitLookingForTesting(bool looking);

// Tests: called in the process made for a program, first thing after the
// fork, with its end of the gate (where it waits to be let run the
// program): the moment before the program's process has its parent's
// death signal. Async-signal-safe alone. Null: nothing is called.
void SetBeforeDeathSignalForTesting(void (*call)(int gate));
