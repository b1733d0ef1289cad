// The folders outside the user's project where the compiler finds headers:
// its own search list, as it prints it (`g++ -xc++ -E -v -`), and the
// toolkit's folders (`wx-config --cxxflags`). A header found there declares
// none of the user's names nor the generated code's.
#pragma once

#include <wx/string.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The folders, asked once per process: each program is run without a
// shell, with its input empty and a bounded wait; one that fails or takes
// too long adds none.
std::vector<wxString> CompilerSearchFolders();

// Tests: the answer CompilerSearchFolders gives from now on, instead of the
// programs'; nullopt asks them again (once).
void SetCompilerSearchFoldersForTesting(std::optional<std::vector<wxString>> folders);

// The folders of the compiler's verbose output: the lines between
// "#include <...> search starts here:" and "End of search list.".
std::vector<wxString> SearchListOfCompilerOutput(const std::string& text);
// The -I and -isystem folders of compiler flags (wx-config's output).
std::vector<wxString> FoldersOfCompilerFlags(const std::string& text);

// The standard output and standard error of the program `argv[0]` (found on
// PATH), run with `argv` and no shell, its input empty; false when it can't
// be run, fails, writes more than `maxBytes` or runs past `seconds` (it is
// killed then).
bool RunProgramOutput(const std::vector<std::string>& argv, int seconds, size_t maxBytes, std::string* output);
