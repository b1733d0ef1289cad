// The four languages of generated and edited code, and one row of plain data
// for each: every part of the program that names a language, lists its file
// extensions, checks its keywords or finds its source-file entries reads it
// here, so that a language is described once. What a language does
// differently (the statement shapes of generated code, the editor's
// colouring rules) stays with the code that does it.
#pragma once

#include "model/ItemTypes.h"

#include <wx/string.h>

#include <optional>

enum class CodeLanguage { Cpp, Python, CSharp, Perl };

// The number of languages: tables indexed by CodeLanguage hold exactly this many rows.
constexpr int kCodeLanguageCount = 4;

struct CodeLanguageRow
{
    CodeLanguage language;
    // As messages, titles and menus show it: "C++", "Python", "C#", "Perl".
    const char* name;
    // The extensions of a file that opens in this language's editor, compared
    // as written ("CPP" is none); null after the last.
    const char* extensions[5];
    // The language's bit in the reserved-word table (model/Identifiers.cpp).
    unsigned keywordBit;
    // The item kind of its source-file entries in the resource file.
    int sourceFileKind;
};

// The rows, in the order of CodeLanguage.
inline constexpr CodeLanguageRow kCodeLanguageRows[kCodeLanguageCount] = {
    {CodeLanguage::Cpp, "C++", {"cpp", "cxx", "h", "c", nullptr}, 1, desCppFile},
    {CodeLanguage::Python, "Python", {"py", nullptr}, 2, desPythonFile},
    {CodeLanguage::CSharp, "C#", {"cs", nullptr}, 8, desCsFile},
    {CodeLanguage::Perl, "Perl", {"pm", "pl", nullptr}, 4, desPerlFile},
};

constexpr const CodeLanguageRow& LanguageRow(CodeLanguage language)
{
    return kCodeLanguageRows[static_cast<int>(language)];
}

constexpr const char* LanguageName(CodeLanguage language)
{
    return LanguageRow(language).name;
}

// The language whose editor opens a file of this extension; none for any
// other file, which opens as plain text.
std::optional<CodeLanguage> LanguageOfExtension(const wxString& extension);

// The language whose source-file entries have this item kind; none for any
// other kind.
std::optional<CodeLanguage> LanguageOfSourceFileKind(int kind);
