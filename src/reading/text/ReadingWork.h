// The work of the readers that the tests hold linear in a file's size,
// counted on the thread that reads (the C++ reader's own count is
// cppread::TokenWork, beside its tokens).
#pragma once

#include <cstddef>

// Perl: the lines the texts of string evals were read from (each eval's
// from its own line to its text's end), and the tokens copied or moved to
// read a text in among the file's tokens.
size_t PerlEvalWork();

// C++: the lines of included files read (a file included again where its
// reading can't differ, with the readings shared, is read once).
size_t CppIncludedLinesRead();
// C++: the macros copied, compared or restored to enter an included file
// and to take what its reading defined.
size_t CppIncludeMacroWork();

// C#: the project files' bytes handed to the XML parser and the elements
// of their trees looked at (reading/csharp/CSharpProgramFiles.h).
size_t CSharpProjectWork();
// C#: the folders listed to find a program's files (its project, the
// default items, the wildcards' walks).
size_t CSharpFoldersListed();
// Perl: the tokens visited to read where a handler's binding goes at a
// line (the file's subs, then the statements of the sub above the line).
size_t PerlWindowWork();
// Adds to it (the readers that do that work).
void AddPerlWindowWork(size_t tokens);
