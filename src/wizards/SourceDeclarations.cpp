#include "wizards/SourceDeclarations.h"

#include "codegen/PythonLines.h"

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

// The lines of a C++ or C# file with every comment and the inside of every
// string and character literal turned into blanks, so that only code is
// left to read. A block comment may span lines; a literal may not.
SourceLines CodeOnly(const SourceLines& lines)
{
    SourceLines code;
    code.reserve(lines.size());
    bool blockComment = false;
    for (const wxString& line : lines) {
        wxString out(line);
        for (size_t c = 0; c < out.length(); ++c) {
            const wxUniChar ch = out[c];
            const bool next = c + 1 < out.length();
            if (blockComment) {
                if (ch == '*' && next && out[c + 1] == '/') {
                    out[c] = out[c + 1] = ' ';
                    blockComment = false;
                    ++c;
                } else {
                    out[c] = ' ';
                }
            } else if (ch == '/' && next && out[c + 1] == '/') {
                for (; c < out.length(); ++c)
                    out[c] = ' ';
            } else if (ch == '/' && next && out[c + 1] == '*') {
                out[c] = out[c + 1] = ' ';
                blockComment = true;
                ++c;
            } else if (ch == '"' || ch == '\'') {
                for (++c; c < out.length() && out[c] != ch; ++c) {
                    if (out[c] == '\\' && c + 1 < out.length())
                        out[c++] = ' ';
                    out[c] = ' ';
                }
            }
        }
        code.push_back(out);
    }
    return code;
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
int FindCppClass(const SourceLines& lines, const wxString& name)
{
    const SourceLines code = CodeOnly(lines);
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
int FindCSharpType(const SourceLines& lines, const wxString& name)
{
    const SourceLines code = CodeOnly(lines);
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

// Whether a Perl line opens or ends a documentation block (POD): "=word"
// at the start of the line; "=cut" ends it.
bool PodLine(const wxString& line, bool* inPod)
{
    if (line.length() < 2 || line[0] != '=' || !IsWordChar(line[1]))
        return *inPod;
    *inPod = !line.StartsWith("=cut");
    return true;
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

int FindPerlPackage(const SourceLines& lines, const wxString& name)
{
    bool inPod = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (PodLine(lines[i], &inPod))
            continue;
        wxString package;
        bool block = false;
        if (PerlPackageLine(lines[i], &package, &block) && package == name)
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
    switch (file) {
    case MarkerFile::CppHeader:
    case MarkerFile::CppSource: return declscan::FindCppClass(lines, name);
    case MarkerFile::CSharp: return declscan::FindCSharpType(lines, name);
    case MarkerFile::Python: return declscan::FindPythonClass(lines, name);
    case MarkerFile::Perl: return declscan::FindPerlPackage(lines, name);
    }
    return -1;
}

wxString PerlPackageAt(const SourceLines& lines, int line)
{
    wxString current = "main";
    bool inPod = false;
    for (int i = 0; i < line && static_cast<size_t>(i) < lines.size(); ++i) {
        const wxString& text = lines[static_cast<size_t>(i)];
        if (declscan::PodLine(text, &inPod))
            continue;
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
