// The folders outside the user's project where the compiler finds headers:
// its own search list, as it prints it (`g++ -xc++ -E -v -`), and the
// toolkit's folders (`wx-config --cxxflags`). A header found there declares
// none of the user's names nor the generated code's.
//
// Asking the programs takes about a second (wx-config most of it), and a
// program that hangs takes its whole time limit: so they are asked in the
// background as soon as a C++ source editor opens, and a wizard waits only
// for an answer that isn't there yet, and only so long (SetCompilerSearchWait).
// At most one ask of a program runs at any time. A program that answered is
// not asked again; another one found first on PATH (or another file at its
// path) is asked in its turn. An answer that failed is not kept: once a
// wizard has been told, the next one asks again (g++ may have been
// installed meanwhile). Whatever an ask started is killed when the process
// ends, by exit or by the end signals (SIGTERM, SIGINT, SIGHUP).
#pragma once

#include <wx/string.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Starts asking, each on a thread of its own, every program whose answer is
// neither known nor being asked; nothing when all are. Called on the
// window's thread as a C++ source editor opens; the threads touch nothing
// of the toolkit and only run the programs and keep their output.
void StartCompilerSearchAsk();

// The folders: waits for the asks under way, and asks again (waiting for
// it) whatever failed before, once a wizard was told so, or was never
// asked; a program that ran past its limit last time is asked again without
// waiting, and counts as missing until it answers. No wait lasts longer
// than SetCompilerSearchWait allows: an ask still under way then goes on in
// the background and counts as missing. Each program is run
// without a shell, with its input empty, in a process group of its own
// killed whole at the time limit; one that fails or takes too long adds no
// folder, and `missing` (when given) gets one line for it, saying that
// names are written in full. `toolkit` (when given) gets those of the
// folders that are the toolkit's.
std::vector<wxString> CompilerSearchFolders(std::vector<wxString>* missing = nullptr,
                                            std::vector<wxString>* toolkit = nullptr);

// The longest CompilerSearchFolders waits for the asks under way, in
// seconds; 0 (the default) waits as long as their own limit. The window
// program sets it, so that a program on PATH that hangs can't hold up a
// wizard's window.
void SetCompilerSearchWait(int seconds);
// The window program's wait: the part of the five seconds a user waits at
// most for a wizard's window that is not its reading of the files. An
// answer that comes later serves the next wizard.
constexpr int kWindowCompilerSearchWait = 3;

// How many times a program was started to ask it, since the process began.
int CompilerSearchAsksStarted();
// How many asks are under way now (one a program at most).
int CompilerSearchAsksUnderWay();

// Tests: the answer CompilerSearchFolders gives from now on, instead of the
// programs' (nothing is asked then): the compiler's `folders`, then the
// toolkit's; nullopt forgets every answer, so that the programs are asked
// again. Either way, every ask under way is ended first (its program
// killed) and no longer counts.
void SetCompilerSearchFoldersForTesting(std::optional<std::vector<wxString>> folders,
                                        std::vector<wxString> toolkit = {});
// Tests: the time limit of each program, in seconds (20 unless set).
void SetCompilerSearchLimitForTesting(int seconds);

// The folders of the compiler's verbose output: the lines between
// "#include <...> search starts here:" and "End of search list.".
std::vector<wxString> SearchListOfCompilerOutput(const std::string& text);
// The -I and -isystem folders of compiler flags (wx-config's output).
std::vector<wxString> FoldersOfCompilerFlags(const std::string& text);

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
// The program's end is watched through a descriptor of it, without waking
// until something happens (on a kernel without one, it is looked at every
// 20 ms).
bool RunProgramOutput(const std::vector<std::string>& argv, int seconds, size_t maxBytes, std::string* output,
                      ProgramEnd* end = nullptr, const std::function<bool(const std::string&)>& whole = {});

// Tests: watch a program's end as on a kernel without a descriptor for it
// (true), or as this one allows (false).
void SetExitLookingForTesting(bool looking);
