#include "reading/cpp/CppNamespaceUsings.h"

#include "codegen/Utf8Text.h"
#include "reading/text/BraceLines.h"
#include "reading/cpp/CppStructureTokens.h"

#include <algorithm>

namespace {

// The namespace name after "namespace" from token `at`: its parts, up to
// what isn't a name or "::".
std::vector<wxString> NameParts(const cppread::Tokens& tokens, size_t at)
{
    std::vector<wxString> parts;
    bool colons = true;
    for (size_t i = at; i < tokens.size(); ++i) {
        const std::string& text = tokens[i].text;
        if (text == "::") {
            if (i == at)
                parts.push_back(wxString());
            colons = true;
        } else if (colons && cppread::IsIdentifier(text) && text != "inline") {
            parts.push_back(wxString::FromUTF8(text));
            colons = false;
        } else {
            break;
        }
    }
    return parts;
}

// "using A::B;" from token `at` (its "using"): the parts of the name, or
// none where the tokens are no such declaration (a directive, an alias
// "using X = ...;", "using enum", a name without a qualifier).
std::vector<wxString> DeclarationParts(const cppread::Tokens& tokens, size_t at)
{
    size_t first = at + 1;
    if (first < tokens.size() && tokens[first].text == "typename")
        ++first;
    if (first >= tokens.size() || tokens[first].text == "namespace" || tokens[first].text == "enum")
        return {};
    std::vector<wxString> parts = NameParts(tokens, first);
    size_t next = first;
    for (const wxString& part : parts)
        next += part.empty() ? 1 : 2;
    if (parts.size() < 2 || parts.back().empty() || next - 1 >= tokens.size() || tokens[next - 1].text != ";")
        return {};
    return parts;
}

}  // namespace

CppNamespaceUsings ReadCppNamespaceUsings(const SourceLines& lines, const SourceStructure& reading, int end)
{
    CppNamespaceUsings usings;
    const int last = std::min(end, static_cast<int>(lines.size()));
    std::string raw;
    // Most lines name no namespace: those are not tokenised at all (the
    // words as wide text once, not converted for every line).
    const wxString word("namespace");
    const wxString declares("using");
    for (int i = 0; i < last; ++i) {
        const wxString& line = lines[static_cast<size_t>(i)];
        if ((line.find(word) == wxString::npos && line.find(declares) == wxString::npos) || LineDropped(reading, i))
            continue;
        BraceLineScanner scanner(CodeLanguage::Cpp);
        AssignUtf8(line, &raw);
        const cppread::Tokens tokens = cppread::LineTokens(scanner.Next(raw).code, i);
        for (size_t t = 0; t + 1 < tokens.size(); ++t)
            if (tokens[t].text == "using")
                if (std::vector<wxString> named = DeclarationParts(tokens, t); !named.empty())
                    usings.declarations.push_back({i, std::move(named)});
        for (size_t t = 0; t + 1 < tokens.size(); ++t) {
            if (tokens[t + 1].text != "namespace")
                continue;
            if (tokens[t].text == "using") {
                // A name on the next line is not read: no parts, which
                // stands for any namespace.
                usings.directives.push_back({i, NameParts(tokens, t + 2)});
            } else if (tokens[t].text == "inline") {
                for (wxString& part : NameParts(tokens, t + 2))
                    if (!part.empty())
                        usings.inlines.push_back({i, std::move(part)});
            }
        }
        // "namespace a::inline b {" opens b inline.
        for (size_t t = 0; t + 2 < tokens.size(); ++t)
            if (tokens[t].text == "::" && tokens[t + 1].text == "inline" && cppread::IsIdentifier(tokens[t + 2].text))
                usings.inlines.push_back({i, wxString::FromUTF8(tokens[t + 2].text)});
    }
    return usings;
}

std::vector<int> FindCppClassKeyLines(const SourceLines& lines, const SourceStructure& reading, int end,
                                      const wxString& name)
{
    std::vector<int> found;
    const int last = std::min(end, static_cast<int>(lines.size()));
    std::string wanted;
    AssignUtf8(name, &wanted);
    std::string raw;
    for (int i = 0; i < last; ++i) {
        const wxString& line = lines[static_cast<size_t>(i)];
        if (line.find(name) == wxString::npos || LineDropped(reading, i))
            continue;
        BraceLineScanner scanner(CodeLanguage::Cpp);
        AssignUtf8(line, &raw);
        const cppread::Tokens tokens = cppread::LineTokens(scanner.Next(raw).code, i);
        for (size_t t = 0; t + 1 < tokens.size(); ++t) {
            const std::string& key = tokens[t].text;
            if (tokens[t + 1].text == wanted &&
                (key == "class" || key == "struct" || key == "union" || key == "enum")) {
                found.push_back(i);
                break;
            }
        }
    }
    return found;
}
