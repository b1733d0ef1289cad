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

// The words the source editor colours in each language, each list ended by
// a null: statement keywords; preprocessor, module and namespace words; type
// names and constants.
inline constexpr const char* kCppColourKeywords[] = {
    "class", "return", "if", "then", "else", "struct", "enum", "while", "do", "for", "continue", "break", "switch",
    "case", "goto", "label", "inline", "operator", "virtual", "private", "public", "protected", "friend",
    "exception", "throw", "catch", "delete", "new", "default", "overload", "using", "template", "try", "typedef",
    "union", "volatile", "asm", "static", nullptr};
inline constexpr const char* kCppColourDirectives[] = {"#define", "#if",     "#ifndef", "#ifdef",  "#else",
                                                       "#elif",   "#endif",  "#pragma", "#include", nullptr};
inline constexpr const char* kCppColourTypes[] = {
    "string", "int", "bool", "void", "long", "short", "const", "signed", "unsigned", "char", "size_t", "wchar_t",
    "NULL", "this", "TRUE", "FALSE", "true", "false", "float", "double", "register", "extern", "sizeof", nullptr};
inline constexpr const char* kPerlColourKeywords[] = {
    "main", "sub", "shift", "push", "split", "join", "chop", "grep", "open", "print", "sprint", "printf", "sprintf",
    "my", "local", "exit", "die", "return", "for", "foreach", "while", "unless", "if", "next", "last", "else",
    "elsif", "ne", "qe", nullptr};
inline constexpr const char* kPerlColourDirectives[] = {"use", "do", "package", "defined", nullptr};
inline constexpr const char* kPerlColourTypes[] = {"undef", "class", "this",   "IN",     "OUT",
                                                   "STDIN", "STDOUT", "STDERR", nullptr};
inline constexpr const char* kPythonColourKeywords[] = {
    "class", "__init__", "return", "def", "try", "except", "if", "else", "finally", "for", "elif", "in", "and",
    "del", "is", "raise", "assert", "lambda", "break", "global", "not", "or", "while", "continue", "exec", "pass",
    "print", nullptr};
inline constexpr const char* kPythonColourDirectives[] = {"from", "import", nullptr};
inline constexpr const char* kPythonColourTypes[] = {"nil", "None", "self", "false", "true", "False", "True", nullptr};
inline constexpr const char* kCSharpColourKeywords[] = {
    "class", "base", "abstract", "return", "if", "then", "else", "struct", "enum", "while", "do", "for",
    "continue", "break", "switch", "case", "goto", "label", "inline", "operator", "virtual", "private", "public",
    "protected", "delegates", "friend", "exception", "throw", "catch", "delete", "new", "default", "override",
    "template", "try", "typedef", "union", "readonly", "get", "set", "static", nullptr};
inline constexpr const char* kCSharpColourDirectives[] = {"using", "namespace", nullptr};
inline constexpr const char* kCSharpColourTypes[] = {
    "string", "object", "Point", "Size", "Event", "int", "uint", "bool", "void", "const", "char", "null", "this",
    "true", "false", "float", "double", "ref", nullptr};

struct CodeLanguageRow
{
    CodeLanguage language;
    // As messages, titles and menus show it: "C++", "Python", "C#", "Perl".
    const char* name;
    // The extension of the files the program writes in it: generated code,
    // skeletons, new source-file entries (a C++ header's is "h").
    const char* fileExtension;
    // The extensions of a file that opens in this language's editor, compared
    // as written ("CPP" is none); null after the last.
    const char* extensions[5];
    // The language's bit in the reserved-word table (model/Identifiers.cpp).
    unsigned keywordBit;
    // The item kind of its source-file entries in the resource file.
    int sourceFileKind;
    // What begins a comment that runs to the end of the line.
    const char* lineComment;
    // The source editor's coloured words (kCppColourKeywords ...).
    const char* const* colourKeywords;
    const char* const* colourDirectives;
    const char* const* colourTypes;
};

// The rows, in the order of CodeLanguage.
inline constexpr CodeLanguageRow kCodeLanguageRows[kCodeLanguageCount] = {
    {CodeLanguage::Cpp, "C++", "cpp", {"cpp", "cxx", "h", "c", nullptr}, 1, desCppFile, "//", kCppColourKeywords,
     kCppColourDirectives, kCppColourTypes},
    {CodeLanguage::Python, "Python", "py", {"py", nullptr}, 2, desPythonFile, "#", kPythonColourKeywords,
     kPythonColourDirectives, kPythonColourTypes},
    {CodeLanguage::CSharp, "C#", "cs", {"cs", nullptr}, 8, desCsFile, "//", kCSharpColourKeywords, kCSharpColourDirectives,
     kCSharpColourTypes},
    {CodeLanguage::Perl, "Perl", "pl", {"pm", "pl", nullptr}, 4, desPerlFile, "#", kPerlColourKeywords,
     kPerlColourDirectives, kPerlColourTypes},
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
