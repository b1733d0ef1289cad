// A user's file read in its language: the one entry over the readers of
// the four languages (reading/cpp, reading/csharp, reading/perl,
// reading/python), each of which fills the structure of
// reading/text/SourceStructure.h.
#pragma once

#include "reading/text/SourceStructure.h"

// Reads a file of the language. Python files are read by Python's rules,
// the braces languages through reading/text/BraceLines.
SourceStructure ReadSourceStructure(CodeLanguage language, const SourceLines& lines,
                                    const IncludedFiles& included = IncludedFiles());
