#include "wizards/CppTranslationUnit.h"

#include "codegen/Utf8Text.h"
#include "reading/BraceLines.h"
#include "wizards/CppToolkitHeaders.h"
#include "wizards/SourceDeclarations.h"

#include <algorithm>

namespace {

// A header includes others at most this deep; a file that includes itself
// through others is read once.
constexpr size_t kMaxDepth = 16;

bool IsNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

size_t SkipBlanks(const std::string& text, size_t at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    return at;
}

std::string WordAt(const std::string& text, size_t at)
{
    size_t end = at;
    while (end < text.size() && IsNameChar(text[end]))
        ++end;
    return text.substr(at, end - at);
}

// The path of a file that the file at `including` includes as "PATH": beside it.
wxString PathBeside(const wxString& including, const wxString& path)
{
    if (path.StartsWith("/"))
        return path;
    const size_t slash = including.rfind('/');
    return slash == wxString::npos ? path : including.Mid(0, slash + 1) + path;
}

// "template <class T> class Basket" on one line of code: the class's name.
// The readers of the file keep the names of classes; a template's head may
// stand apart from them.
wxString TemplateClassName(const std::string& code)
{
    const size_t at = code.find("template");
    if (at == std::string::npos || (at > 0 && IsNameChar(code[at - 1])))
        return wxString();
    size_t open = SkipBlanks(code, at + 8);
    if (open >= code.size() || code[open] != '<')
        return wxString();
    int depth = 0;
    size_t close = open;
    for (; close < code.size(); ++close) {
        if (code[close] == '<')
            ++depth;
        else if (code[close] == '>' && --depth == 0)
            break;
    }
    if (close >= code.size())
        return wxString();
    size_t word = SkipBlanks(code, close + 1);
    const std::string key = WordAt(code, word);
    if (key != "class" && key != "struct" && key != "union")
        return wxString();
    word = SkipBlanks(code, word + key.size());
    return wxString::FromUTF8(WordAt(code, word));
}

// <vector>, <cstdio>: the standard library's, which declare none of the
// toolkit's names nor the generated code's.
bool StandardLibraryHeader(char open, const wxString& path)
{
    if (open != '<')
        return false;
    for (const wxUniChar c : path)
        if (!((c >= 'a' && c <= 'z') || c == '_'))
            return false;
    return true;
}

// The named namespaces that hold the line, each part of a nested one on its
// own (an unnamed one adds nothing to a name's qualification).
std::vector<wxString> NamespaceParts(const SourceStructure& reading, int line)
{
    std::vector<wxString> parts;
    if (reading.namespaces.empty())
        return parts;
    for (const wxString& written : NamespacesAt(reading, line)) {
        size_t start = 0;
        while (start <= written.length()) {
            const size_t split = written.find("::", start);
            const wxString part = written.Mid(start, split == wxString::npos ? wxString::npos : split - start);
            if (!part.empty())
                parts.push_back(part);
            if (split == wxString::npos)
                break;
            start = split + 2;
        }
    }
    return parts;
}

class UnitReader
{
public:
    UnitReader(const IncludedFiles& included, CppUnitAbove& unit, const SourceLines* knownLines,
               const SourceStructure* knownReading)
        : m_included(included), m_unit(unit), m_knownLines(knownLines), m_knownReading(knownReading)
    {
    }

    // `outer`: the namespaces the file's #include line stands in;
    // includeLine: the line of the file the wizards read that includes it,
    // -1 for that file itself (whose own lines the names take).
    void Read(const SourceLines& lines, const SourceStructure& reading, int end, const std::vector<wxString>& outer,
              int includeLine)
    {
        const bool top = includeLine < 0;
        for (const DeclaredName& declared : reading.topNames)
            Add(declared.name, outer, reading, declared.line, top ? declared.line : includeLine);
        BraceLineScanner scanner(CodeLanguage::Cpp);
        std::string raw;
        for (int i = 0; i < end && i < static_cast<int>(lines.size()); ++i) {
            AssignUtf8(lines[static_cast<size_t>(i)], &raw);
            const std::string code = scanner.Next(raw).code;
            const int at = top ? i : includeLine;
            const wxString templated = TemplateClassName(code);
            if (!templated.empty())
                Add(templated, outer, reading, i, at);
            size_t hash = SkipBlanks(code, 0);
            if (hash >= code.size() || code[hash] != '#')
                continue;
            const size_t wordAt = SkipBlanks(code, hash + 1);
            const std::string word = WordAt(code, wordAt);
            if (word == "define") {
                const std::string name = WordAt(code, SkipBlanks(code, wordAt + 6));
                if (!name.empty())
                    m_unit.names.push_back({wxString::FromUTF8(name), {}, true, at});
            } else if (word == "include") {
                Include(raw, wordAt + 7, reading, i, outer, at);
            }
        }
    }

private:
    void Add(const wxString& name, const std::vector<wxString>& outer, const SourceStructure& reading, int line,
             int at)
    {
        CppUnitName declared;
        declared.name = name;
        declared.namespaces = outer;
        const std::vector<wxString> own = NamespaceParts(reading, line);
        declared.namespaces.insert(declared.namespaces.end(), own.begin(), own.end());
        declared.line = at;
        m_unit.names.push_back(std::move(declared));
    }

    void Include(const std::string& raw, size_t from, const SourceStructure& reading, int line,
                 const std::vector<wxString>& outer, int at)
    {
        // The path stands in the raw line: the code's copy has the quotes' inside blanked.
        const size_t open = raw.find_first_of("\"<", from);
        if (open == std::string::npos)
            return;
        const size_t close = raw.find(raw[open] == '"' ? '"' : '>', open + 1);
        if (close == std::string::npos)
            return;
        if (m_unit.firstInclude < 0)
            m_unit.firstInclude = at;
        const wxString written = wxString::FromUTF8(raw.substr(open + 1, close - open - 1));
        SourceLines lines;
        const wxString path = PathBeside(m_chain.empty() ? wxString() : m_chain.back(), written);
        const bool read = raw[open] == '"' && m_included && m_chain.size() < kMaxDepth &&
                          std::find(m_chain.begin(), m_chain.end(), path) == m_chain.end() &&
                          std::find(m_seen.begin(), m_seen.end(), path) == m_seen.end() && m_included(path, &lines);
        if (!read) {
            if (IsToolkitHeader(written)) {
                m_unit.toolkitHeaders.push_back({written, at});
            } else if (!StandardLibraryHeader(raw[open], written) &&
                       std::find(m_seen.begin(), m_seen.end(), path) == m_seen.end() &&
                       std::find(m_chain.begin(), m_chain.end(), path) == m_chain.end() && m_unit.firstUnread < 0) {
                m_unit.firstUnread = at;
            }
            return;
        }
        // A header's guard makes a second include of it add nothing.
        m_seen.push_back(path);
        std::vector<wxString> within = outer;
        const std::vector<wxString> own = NamespaceParts(reading, line);
        within.insert(within.end(), own.begin(), own.end());
        const bool known = m_knownLines && m_knownReading && lines == *m_knownLines;
        const SourceStructure included = known ? SourceStructure() : ReadCppStructure(lines, m_included);
        m_chain.push_back(path);
        Read(lines, known ? *m_knownReading : included, static_cast<int>(lines.size()), within, at);
        m_chain.pop_back();
    }

    const IncludedFiles& m_included;
    CppUnitAbove& m_unit;
    const SourceLines* m_knownLines;
    const SourceStructure* m_knownReading;
    std::vector<wxString> m_chain;
    std::vector<wxString> m_seen;
};

}  // namespace

std::vector<const CppUnitName*> CppUnitAbove::Find(const wxString& name, int end) const
{
    std::vector<const CppUnitName*> found;
    for (const CppUnitName& declared : names)
        if (declared.name == name && declared.line < end)
            found.push_back(&declared);
    return found;
}

bool CppUnitAbove::ToolkitDeclaresAbove(const wxString& name, int end) const
{
    for (const CppUnitHeader& header : toolkitHeaders)
        if (header.line < end && ToolkitHeaderDeclares(header.path, name))
            return true;
    return false;
}

int CppUnitAbove::LastToolkitLineAbove(int end) const
{
    int last = -1;
    for (const CppUnitHeader& header : toolkitHeaders)
        if (header.line < end)
            last = std::max(last, header.line);
    return last;
}

CppUnitAbove ReadCppUnit(const SourceLines& lines, const SourceStructure& reading, const IncludedFiles& included,
                         const SourceLines* knownLines, const SourceStructure* knownReading)
{
    CppUnitAbove unit;
    UnitReader reader(included, unit, knownLines, knownReading);
    reader.Read(lines, reading, static_cast<int>(lines.size()), {}, -1);
    return unit;
}

wxString CppNameFrom(const std::vector<wxString>& declared, const std::vector<wxString>& at, const wxString& name)
{
    size_t shared = 0;
    while (shared < declared.size() && shared < at.size() && declared[shared] == at[shared])
        ++shared;
    if (shared == declared.size())
        return name;
    // A namespace around the code that bears the first part's name would
    // be found first.
    const bool hidden = std::find(at.begin() + static_cast<std::ptrdiff_t>(shared), at.end(), declared[shared]) != at.end();
    wxString written = hidden ? "::" : "";
    for (size_t i = hidden ? 0 : shared; i < declared.size(); ++i)
        written << declared[i] << "::";
    return written + name;
}
