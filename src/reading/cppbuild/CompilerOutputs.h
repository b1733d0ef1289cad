// Reading the answers of the programs asked for the compiler's folders.
#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

// The folders of the compiler's verbose output: the lines between
// "#include <...> search starts here:" and "End of search list.".
std::vector<wxString> SearchListOfCompilerOutput(const std::string& text);
// Whether the compiler's output holds its search list whole: its end line
// is there.
bool SearchListWhole(const std::string& output);
// The -I and -isystem folders of compiler flags (wx-config's output).
std::vector<wxString> FoldersOfCompilerFlags(const std::string& text);
// Whether the flags are whole: wx-config writes them on one line.
bool FlagsLineWhole(const std::string& output);
