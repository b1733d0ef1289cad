#include "wizards/SourceDeclarations.h"

#include "codegen/BraceLines.h"
#include "codegen/PythonLines.h"
#include "codegen/SourceStructure.h"

#include <cstring>
#include <initializer_list>

// A named namespace: the build joins source files, and other files have
// helpers of these names in their anonymous namespaces.
namespace declscan {

bool IsWordChar(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsBlank(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

size_t SkipBlanks(const wxString& text, size_t at)
{
    while (at < text.length() && IsBlank(text[at]))
        ++at;
    return at;
}

// The word (letters, digits, "_") that starts at `at`; empty when none does.
wxString WordAt(const wxString& text, size_t at)
{
    size_t end = at;
    while (end < text.length() && IsWordChar(text[end]))
        ++end;
    return text.Mid(at, end - at);
}

bool OneOf(const wxString& word, std::initializer_list<const char*> words)
{
    for (const char* w : words)
        if (word == w)
            return true;
    return false;
}

// Every place where `keyword` stands as a whole word followed by blanks
// and the name as a whole word: the position just after the name, or npos.
size_t KeywordAndName(const wxString& line, const char* keyword, const wxString& name, size_t from)
{
    const size_t length = strlen(keyword);
    for (size_t at = line.find(keyword, from); at != wxString::npos; at = line.find(keyword, at + 1)) {
        if (at > 0 && IsWordChar(line[at - 1]))
            continue;
        const size_t nameAt = SkipBlanks(line, at + length);
        if (nameAt == at + length || WordAt(line, nameAt) != name)
            continue;
        return nameAt + name.length();
    }
    return wxString::npos;
}

// C++: a definition of a class, struct or union of that name, or a
// template or specialisation of it. What follows the name tells it from a
// forward declaration ("class Other;"), an elaborated type ("class Other
// *p", "friend class Other;") and a template parameter ("class Other>").
int FindCppClass(const SourceLines& code, const wxString& name)
{
    for (size_t i = 0; i < code.size(); ++i) {
        for (const char* keyword : {"class", "struct", "union"}) {
            for (size_t after = KeywordAndName(code[i], keyword, name, 0); after != wxString::npos;
                 after = KeywordAndName(code[i], keyword, name, after)) {
                const size_t next = SkipBlanks(code[i], after);
                if (next == code[i].length() || WordAt(code[i], next) == "final")
                    return static_cast<int>(i);
                const wxUniChar c = code[i][next];
                const bool scope = c == ':' && next + 1 < code[i].length() && code[i][next + 1] == ':';
                if (c == '{' || c == '<' || (c == ':' && !scope))
                    return static_cast<int>(i);
            }
        }
    }
    return -1;
}

// C#: any type of that name; all of them share the namespace's names.
int FindCSharpType(const SourceLines& code, const wxString& name)
{
    for (size_t i = 0; i < code.size(); ++i)
        for (const char* keyword : {"class", "struct", "interface", "enum", "record"})
            if (KeywordAndName(code[i], keyword, name, 0) != wxString::npos)
                return static_cast<int>(i);
    return -1;
}

// Python: "class NAME", "def NAME" or "async def NAME" at module level
// (column 0). Python's own reading of the lines tells strings, comments
// and continuations from statements.
int FindPythonClass(const SourceLines& lines, const wxString& name)
{
    const wxScopedCharBuffer wanted = name.utf8_str();
    const std::string_view target(wanted.data(), wanted.length());
    PythonLineScanner scanner;
    for (size_t i = 0; i < lines.size(); ++i) {
        const wxScopedCharBuffer utf8 = lines[i].utf8_str();
        const std::string_view line(utf8.data(), utf8.length());
        if (!scanner.Next(line).StartsStatement() || IsBlank(line[0]))
            continue;
        const PythonDefinition definition = PythonDefinitionOf(line);
        if (definition.kind != PythonDefinitionKind::None && definition.name == target)
            return static_cast<int>(i);
    }
    return -1;
}

// A Perl package statement or block on the line: its name, and whether it
// is a block ("package NAME {"). False for other lines.
bool PerlPackageLine(const wxString& line, wxString* name, bool* block)
{
    const size_t start = SkipBlanks(line, 0);
    if (line.compare(start, 7, "package") != 0)
        return false;
    const size_t nameAt = SkipBlanks(line, start + 7);
    if (nameAt == start + 7)
        return false;
    size_t end = nameAt;
    while (end < line.length() && (IsWordChar(line[end]) || line[end] == ':'))
        ++end;
    if (end == nameAt)
        return false;
    // A version may stand between the name and the end of the statement.
    size_t rest = SkipBlanks(line, end);
    if (rest > end)
        while (rest < line.length() && (IsWordChar(line[rest]) || line[rest] == '.'))
            ++rest;
    rest = SkipBlanks(line, rest);
    if (rest >= line.length() || (line[rest] != ';' && line[rest] != '{'))
        return false;
    *name = line.Mid(nameAt, end - nameAt);
    *block = line[rest] == '{';
    return true;
}

// The code lines (BraceCodeLines) hold no documentation nor here-documents.
int FindPerlPackage(const SourceLines& code, const wxString& name)
{
    for (size_t i = 0; i < code.size(); ++i) {
        wxString package;
        bool block = false;
        if (PerlPackageLine(code[i], &package, &block) && package == name)
            return static_cast<int>(i);
    }
    return -1;
}

// The type of a C# declaration from `at`: a name, perhaps qualified
// ("System.Drawing.Point", "global::X"), with type arguments, "?" and array
// ranks; or a tuple in parentheses. The position after it, or npos.
size_t SkipCSharpType(const wxString& text, size_t at)
{
    if (at < text.length() && text[at] == '(') {
        int depth = 0;
        for (size_t i = at; i < text.length(); ++i) {
            if (text[i] == '(')
                ++depth;
            else if (text[i] == ')' && --depth == 0)
                return i + 1;
        }
        return wxString::npos;
    }
    size_t i = at;
    for (;;) {
        const wxString word = WordAt(text, i);
        if (word.empty())
            return wxString::npos;
        i += word.length();
        if (i < text.length() && text[i] == '<') {
            int depth = 0;
            for (; i < text.length(); ++i) {
                if (text[i] == '<')
                    ++depth;
                else if (text[i] == '>' && --depth == 0)
                    break;
                else if (text[i] == '(' || text[i] == ';' || text[i] == '=')
                    return wxString::npos;
            }
            if (i == text.length())
                return wxString::npos;
            ++i;
        }
        if (i < text.length() && text[i] == '.') {
            ++i;
            continue;
        }
        if (i + 1 < text.length() && text[i] == ':' && text[i + 1] == ':') {
            i += 2;
            continue;
        }
        break;
    }
    while (i < text.length() && (text[i] == '?' || text[i] == '[' || text[i] == ']' || text[i] == ','))
        ++i;
    return i;
}

// ---- C++ names that are no classes ------------------------------------------

// C++: "enum NAME", "enum class NAME" or "enum struct NAME", a definition or
// an opaque declaration ("enum class NAME : int;"), not "enum Outer::NAME".
int FindCppEnum(const SourceLines& code, const wxString& name)
{
    for (size_t i = 0; i < code.size(); ++i) {
        const wxString& line = code[i];
        for (size_t at = line.find("enum"); at != wxString::npos; at = line.find("enum", at + 1)) {
            if ((at > 0 && IsWordChar(line[at - 1])) || (at + 4 < line.length() && IsWordChar(line[at + 4])))
                continue;
            size_t nameAt = SkipBlanks(line, at + 4);
            const wxString key = WordAt(line, nameAt);
            if (key == "class" || key == "struct")
                nameAt = SkipBlanks(line, nameAt + key.length());
            if (WordAt(line, nameAt) != name)
                continue;
            const size_t next = SkipBlanks(line, nameAt + name.length());
            if (next + 1 < line.length() && line[next] == ':' && line[next + 1] == ':')
                continue;
            return static_cast<int>(i);
        }
    }
    return -1;
}

// C++: "using NAME =", perhaps behind "template<...>".
int FindCppUsingAlias(const SourceLines& code, const wxString& name)
{
    for (size_t i = 0; i < code.size(); ++i)
        for (size_t after = KeywordAndName(code[i], "using", name, 0); after != wxString::npos;
             after = KeywordAndName(code[i], "using", name, after)) {
            const size_t next = SkipBlanks(code[i], after);
            if (next < code[i].length() && code[i][next] == '=')
                return static_cast<int>(i);
        }
    return -1;
}

// C++: a typedef that declares NAME: the name, outside the braces of a
// struct it defines and outside template arguments, followed by ";", ","
// or "[" ("typedef int NAME;", "typedef struct { ... } NAME, *PNAME;"), or
// as the pointer in parentheses ("typedef void (*NAME)(int);"). A name the
// typedef only uses ("typedef NAME *P;", "std::map<NAME, int>") declares
// nothing. The statement may span lines up to its ";".
int FindCppTypedef(const SourceLines& code, const wxString& name)
{
    bool inside = false;
    int braces = 0;
    int angles = 0;
    int parens = 0;
    for (size_t i = 0; i < code.size(); ++i) {
        const wxString& line = code[i];
        size_t c = 0;
        if (!inside) {
            const size_t at = line.find("typedef");
            if (at == wxString::npos || (at > 0 && IsWordChar(line[at - 1])) ||
                (at + 7 < line.length() && IsWordChar(line[at + 7])))
                continue;
            inside = true;
            braces = angles = parens = 0;
            c = at + 7;
        }
        for (; c < line.length() && inside; ++c) {
            const wxUniChar ch = line[c];
            if (ch == '{') {
                ++braces;
            } else if (ch == '}') {
                --braces;
            } else if (ch == '<') {
                ++angles;
            } else if (ch == '>') {
                --angles;
            } else if (ch == '(') {
                ++parens;
            } else if (ch == ')') {
                --parens;
            } else if (ch == ';' && braces == 0) {
                inside = false;
            } else if (braces == 0 && angles == 0 && IsWordChar(ch) && (c == 0 || !IsWordChar(line[c - 1]))) {
                const wxString word = WordAt(line, c);
                const size_t next = SkipBlanks(line, c + word.length());
                const wxUniChar after = next < line.length() ? line[next] : wxUniChar(' ');
                size_t before = c;
                while (before > 0 && IsBlank(line[before - 1]))
                    --before;
                const wxUniChar prior = before > 0 ? line[before - 1] : wxUniChar(' ');
                const bool declares = parens == 0 ? (after == ';' || after == ',' || after == '[')
                                                  : ((prior == '*' || prior == '&') && after == ')');
                if (word == name && declares && prior != ':')
                    return static_cast<int>(i);
                c += word.length() - 1;
            }
        }
    }
    return -1;
}

// A declaration in a file of a braces language, read from its code alone
// (BraceCodeLines: no comment, string or documentation counts). C++ also
// refuses an enum, typedef or alias of that name: a class would conflict
// with it.
int FindBracesDeclaration(MarkerFile file, const SourceLines& lines, const wxString& name)
{
    const SourceLines code = BraceCodeLines(LanguageOfMarkerFile(file), lines);
    switch (file) {
    case MarkerFile::CppHeader:
    case MarkerFile::CppSource: {
        int found = -1;
        for (int line : {FindCppClass(code, name), FindCppEnum(code, name), FindCppTypedef(code, name),
                         FindCppUsingAlias(code, name)})
            if (line >= 0 && (found < 0 || line < found))
                found = line;
        return found;
    }
    case MarkerFile::CSharp: return FindCSharpType(code, name);
    case MarkerFile::Perl: return FindPerlPackage(code, name);
    case MarkerFile::Python: break;
    }
    return -1;
}

}  // namespace declscan

std::vector<PythonScopedLine> ReadPythonScopes(const SourceLines& lines)
{
    PythonScopeReader reader;
    std::vector<PythonScopedLine> read;
    read.reserve(lines.size());
    for (const wxString& line : lines) {
        const wxScopedCharBuffer utf8 = line.utf8_str();
        read.push_back(reader.Next(std::string_view(utf8.data(), utf8.length())));
    }
    return read;
}

int FindClassDeclaration(MarkerFile file, const SourceLines& lines, const wxString& name)
{
    if (name.empty())
        return -1;
    const CodeLanguage language = LanguageOfMarkerFile(file);
    if (ReadsByStructure(language)) {
        const DeclaredName* top = FindTopName(ReadSourceStructure(language, lines), name);
        return top ? top->line : -1;
    }
    switch (file) {
    case MarkerFile::Python: return declscan::FindPythonClass(lines, name);
    default: return declscan::FindBracesDeclaration(file, lines, name);
    }
    return -1;
}

wxString FileReadingRefusal(MarkerFile file, const SourceLines& lines, const wxString& fileName)
{
    const CodeLanguage language = LanguageOfMarkerFile(file);
    if (!ReadsByStructure(language))
        return wxString();
    return StructureDoubtMessage(ReadSourceStructure(language, lines), fileName);
}

wxString PerlPackageAt(const SourceLines& lines, int line)
{
    if (ReadsByStructure(CodeLanguage::Perl))
        return PackageAt(ReadSourceStructure(CodeLanguage::Perl, lines), line);
    wxString current = "main";
    const SourceLines code = BraceCodeLines(CodeLanguage::Perl, lines);
    for (int i = 0; i < line && static_cast<size_t>(i) < code.size(); ++i) {
        const wxString& text = code[static_cast<size_t>(i)];
        wxString package;
        bool block = false;
        if (declscan::PerlPackageLine(text, &package, &block) && !block)
            current = package;
    }
    return current;
}

bool IsCSharpMethodHead(const wxString& line, const wxString& method)
{
    if (method.empty())
        return false;
    const wxString text = line.Strip(wxString::both);
    size_t at = 0;
    // Attributes in front: "[Obsolete] ...".
    while (at < text.length() && text[at] == '[') {
        const size_t close = text.find(']', at);
        if (close == wxString::npos)
            return false;
        at = declscan::SkipBlanks(text, close + 1);
    }
    // Modifiers, in any number and order.
    for (;;) {
        const wxString word = declscan::WordAt(text, at);
        if (!declscan::OneOf(word, {"public", "private", "protected", "internal", "static", "virtual", "override", "abstract",
                          "sealed", "new", "extern", "unsafe", "async", "partial", "readonly", "ref", "delegate"}))
            break;
        at = declscan::SkipBlanks(text, at + word.length());
    }
    // Statements that begin with a word and go on with a call are no heads.
    if (declscan::OneOf(declscan::WordAt(text, at), {"return", "await", "throw", "yield", "case", "else", "goto", "using", "lock", "var",
                                 "if", "while", "for", "foreach", "switch", "catch", "typeof", "sizeof", "nameof",
                                 "default", "checked", "unchecked", "fixed", "out", "in", "is", "as", "this", "base"}))
        return false;
    const size_t typeEnd = declscan::SkipCSharpType(text, at);
    if (typeEnd == wxString::npos)
        return false;
    const size_t nameAt = declscan::SkipBlanks(text, typeEnd);
    // A blank parts a plain type from the name; "List<int>GetAll()" and
    // "int[]Get()" need none.
    if (nameAt == typeEnd && declscan::IsWordChar(text[typeEnd - 1]))
        return false;
    if (declscan::WordAt(text, nameAt) != method)
        return false;
    const size_t open = declscan::SkipBlanks(text, nameAt + method.length());
    return open < text.length() && (text[open] == '(' || text[open] == '<');
}

wxString CppAccessLabelIndent(const SourceLines& lines)
{
    const SourceLines code = BraceCodeLines(CodeLanguage::Cpp, lines);
    for (size_t i = 0; i < code.size(); ++i) {
        const wxString text = code[i].Strip(wxString::both);
        if (text != "public:" && text != "protected:" && text != "private:")
            continue;
        const size_t labelAt = declscan::SkipBlanks(code[i], 0);
        // The nearest head of a class or struct above.
        for (size_t head = i; head-- > 0;) {
            const wxString& line = code[head];
            const size_t start = declscan::SkipBlanks(line, 0);
            const wxString word = declscan::WordAt(line, start);
            if (word != "class" && word != "struct" && word != "template")
                continue;
            if (labelAt <= start || lines[i].compare(0, start, lines[head], 0, start) != 0)
                return wxString();
            return lines[i].Mid(start, labelAt - start);
        }
        return wxString();
    }
    return wxString();
}
