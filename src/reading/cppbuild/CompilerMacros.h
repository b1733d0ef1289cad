// The macros a compiler defines before a source's first line for the flags
// of its command (__cplusplus for its -std=, __x86_64__ for its target,
// __OPTIMIZE__ for its -O), as the compiler itself says them: asked as
// language servers ask their driver, `-dM -E` on an empty C++ file with
// the command's options that change them. With them known, "#if
// __cplusplus >= 201703L" is decided as the build decides it.
//
// Only a compiler of gcc's or clang's family is asked, found on PATH by
// the file name the command gives it, and only where a command that names
// it by a path names that same program: a program the project's files
// name is never run on their say alone. Each distinct set of options is
// asked once, on a thread of its own, through RunProgramOutput (no shell,
// a time limit, its process group killed at the end); a wizard waits for
// an answer not there yet no longer than SetCompilerMacrosWait allows, and
// without one the macros stay unknown. An answer that failed is not kept.
#pragma once

#include "reading/cppbuild/CompilerOptions.h"
#include "reading/text/SourceStructure.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The words to run for the flags' compiler (its file name, then "-dM",
// "-E", "-x", "c++", the flags' macroOptions, its sysroot and
// "/dev/null"); empty where its compiler is none to ask.
std::vector<std::string> CompilerMacroArgv(const CompileFlags& flags);

// The words to run to ask the flags' compiler which macros stand after a
// copy of a file's first lines, at `copy` (its name, then "-dM", "-E",
// the file's folder as -iquote, so that its quoted #includes are found as
// from the file itself, the flags' folders, -D, -U, -imacros and -include,
// "-x", "c++", the options that change its own macros, `copy`); empty
// where its compiler is none to ask, or a file the command forces can't be
// named.
std::vector<std::string> CompilerMacroArgvAt(const CompileFlags& flags, const wxString& file, const std::string& copy);

// The "#define" lines of every macro that stands after `lines`, the first
// lines of `file` up to a place in it, as the flags' compiler says them:
// asked over a copy of those lines (which end the #ifs open at the place:
// the caller's reading of the directives knows them), in a folder of its
// own that is removed after. Each (flags, file, lines) is asked once, on a thread of its own,
// and waited for as CompilerMacroLines is; nullopt where there is no
// compiler to ask, it failed, or it didn't answer within the wait (and
// `missing`, where given, says which, as CompilerMacroLines does).
std::optional<SourceLines> CompilerMacroLinesAt(const CompileFlags& flags, const wxString& file,
                                                const SourceLines& lines, wxString* missing = nullptr);

// Starts asking for the macros of the flags' compiler where they are
// neither known nor being asked; returns at once.
void StartCompilerMacroAsk(const CompileFlags& flags);

// The "#define" lines of the compiler's own macros for the flags, in the
// compiler's order; nullopt where there is no compiler to ask, it failed,
// or it didn't answer within the wait. `missing` (when given) then gets why,
// as a note says it: the compiler not asked (CompilerNotAsked), still
// asked, run past its time or its bound of output, failing (with the first
// line it wrote), or answering no macro.
std::optional<SourceLines> CompilerMacroLines(const CompileFlags& flags, wxString* missing = nullptr);

// Why the flags' compiler is none to ask (CompilerMacroArgv empty), as a
// note says it: no compiler named, none of gcc's or clang's family, or
// named by a path that isn't the program PATH finds by its name. Empty
// where it is asked.
wxString CompilerNotAsked(const CompileFlags& flags);

// Whether the macros of the flags' compiler are being asked now: not known
// yet, but they may be soon.
bool CompilerMacrosAsking(const CompileFlags& flags);

// The longest CompilerMacroLines waits for an ask under way, in seconds;
// 0 (the default) waits as long as the ask's own limit. The window program
// sets it as it sets SetCompilerSearchWait.
void SetCompilerMacrosWait(int seconds);

// Tests: the time limit of each ask started from now on, in seconds (20
// unless set; 0 sets it back).
void SetCompilerMacrosLimitForTesting(int seconds);

// How many times a compiler was started to ask it, since the process began.
int CompilerMacroAsksStarted();

// Tests: `answer` stands for running the compiler (its output, or nullopt
// for a run that failed), called on the asking thread while a copy the
// words name is there; an empty function runs the compiler again. Either
// way every answer kept is forgotten.
void SetCompilerMacrosForTesting(
    std::function<std::optional<std::string>(const std::vector<std::string>& argv)> answer);
