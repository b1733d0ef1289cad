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
// ends, however it ends (programs/ProgramGroups.h).
#pragma once

#include "reading/cppbuild/CompilerOutputs.h"
#include "programs/ProgramRuns.h"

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

// Tests: called on an ask's thread before it runs its program (the file
// identified as the ask began); empty: nothing is called.
void SetAskThreadStartForTesting(std::function<void()> call);
