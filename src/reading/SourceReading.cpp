/*
 * Hands the lines to their language's reader; only the C++ one is given the included files.
 */
#include "reading/SourceReading.h"

SourceStructure ReadSourceStructure(CodeLanguage language, const SourceLines& lines, const IncludedFiles& included)
{
    switch (language) {
    case CodeLanguage::Cpp: return ReadCppStructure(lines, included);
    case CodeLanguage::CSharp: return ReadCSharpStructure(lines);
    case CodeLanguage::Perl: return ReadPerlStructure(lines);
    case CodeLanguage::Python: return ReadPythonStructure(lines);
    }
    // Reached when the language matches no case: a default-constructed structure.
    return SourceStructure();
}
