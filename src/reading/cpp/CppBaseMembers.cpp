#include "reading/cpp/CppBaseMembers.h"

#include "codegen/Utf8Text.h"
#include "reading/cpp/CppStructureTokens.h"
#include "reading/text/BraceLines.h"

#include <algorithm>

namespace {

// A head spans a few lines; one longer than this is read no further.
constexpr int kMaxWrittenHeadLines = 64;
// The "template <...>" of a class stands on its head's line or a few above.
constexpr int kMaxTemplateLines = 4;

bool IsBaseAccessWord(const std::string& word)
{
    return word == "public" || word == "protected" || word == "private" || word == "virtual";
}

// The code tokens of lines [first, last), up to the first "{" or ";" when
// `toBody`.
cppread::Tokens CodeTokens(const SourceLines& lines, int first, int last, bool toBody)
{
    BraceLineScanner scanner(CodeLanguage::Cpp);
    std::string raw;
    cppread::Tokens tokens;
    last = std::min(static_cast<int>(lines.size()), last);
    for (int i = std::max(0, first); i < last; ++i) {
        AssignUtf8(lines[static_cast<size_t>(i)], &raw);
        const std::string code = scanner.Next(raw).code;
        for (cppread::Token& token : cppread::LineTokens(code, i)) {
            if (toBody && (token.text == "{" || token.text == ";"))
                return tokens;
            tokens.push_back(std::move(token));
        }
    }
    return tokens;
}

}  // namespace

std::vector<CppWrittenBase> CppClassBasesWritten(const SourceLines& lines, const DeclaredClass& declared)
{
    std::vector<CppWrittenBase> bases;
    if (declared.head < 0)
        return bases;
    const cppread::Tokens tokens = CodeTokens(lines, declared.head, declared.head + kMaxWrittenHeadLines, true);
    // After the ":" outside "<...>": each base's name, then its template
    // arguments split at the commas of depth 1.
    int depth = 0;
    bool inBases = false;
    CppWrittenBase base;
    wxString argument;
    const auto endBase = [&] {
        if (!base.name.empty())
            bases.push_back(base);
        base = CppWrittenBase();
    };
    for (const cppread::Token& token : tokens) {
        const std::string& text = token.text;
        const wxString word = wxString::FromUTF8(text);
        if (!inBases) {
            if (text == "<" || text == "(")
                ++depth;
            else if ((text == ">" || text == ")") && depth > 0)
                --depth;
            else if (depth == 0 && text == ":")
                inBases = true;
            continue;
        }
        if (depth == 0) {
            if (text == ",")
                endBase();
            else if (text == "<")
                depth = 1;
            else if (text == "::" || (cppread::IsIdentifier(text) && !IsBaseAccessWord(text)))
                base.name += word;
            continue;
        }
        // Inside the arguments.
        if (text == "<" || text == "(") {
            ++depth;
        } else if (text == ">" || text == ")" || text == ">>") {
            const int closes = text == ">>" ? 2 : 1;
            if (depth - closes <= 0) {
                if (depth - closes < 0)
                    argument += ">";
                if (!argument.empty())
                    base.arguments.push_back(argument);
                argument.clear();
                depth = 0;
                continue;
            }
            depth -= closes;
        } else if (text == "," && depth == 1) {
            base.arguments.push_back(argument);
            argument.clear();
            continue;
        }
        argument += word;
    }
    endBase();
    return bases;
}

std::vector<wxString> CppTemplateParameters(const SourceLines& lines, const DeclaredClass& declared, bool* isTemplate)
{
    std::vector<wxString> parameters;
    if (isTemplate)
        *isTemplate = false;
    if (declared.head < 0)
        return parameters;
    // The tokens from a few lines above the head to the class's name:
    // the last "template" there, with its "<...>" ending right before
    // "class"/"struct".
    const cppread::Tokens tokens = CodeTokens(lines, declared.head - kMaxTemplateLines, declared.head + 1, false);
    // The head's "class": the one before the class's name (an export
    // macro may stand between), not a parameter's ("template <class T>
    // class Keyed").
    size_t head = tokens.size();
    const std::string name = declared.name.utf8_string();
    const auto isKey = [&](size_t i) {
        return tokens[i].text == "class" || tokens[i].text == "struct" || tokens[i].text == "union";
    };
    for (size_t i = 1; i < tokens.size() && head == tokens.size(); ++i)
        if (tokens[i].line == declared.head && tokens[i].text == name)
            for (size_t back = 1; back <= 2 && back <= i; ++back)
                if (isKey(i - back)) {
                    head = i - back;
                    break;
                }
    if (head == tokens.size() || head == 0 || tokens[head - 1].text != ">")
        return parameters;
    // Back to the "<" that the ">" closes.
    int depth = 0;
    size_t open = head;
    for (size_t i = head; i-- > 0;) {
        const std::string& text = tokens[i].text;
        if (text == ">")
            ++depth;
        else if (text == ">>")
            depth += 2;
        else if (text == "<" && --depth == 0) {
            open = i;
            break;
        }
    }
    if (open == head || open == 0 || tokens[open - 1].text != "template")
        return parameters;
    if (isTemplate)
        *isTemplate = true;
    // Each parameter's name: the last identifier before its "," or "="
    // at depth 1 ("class T", "typename U = int", "int N", "class... Ts").
    depth = 0;
    wxString last;
    bool defaulted = false;
    for (size_t i = open; i < head; ++i) {
        const std::string& text = tokens[i].text;
        if (text == "<" || text == "(") {
            ++depth;
        } else if ((text == ">" || text == ")" || text == ">>") && depth > 0) {
            depth -= text == ">>" ? 2 : 1;
            if (depth <= 0 && !last.empty())
                parameters.push_back(last);
        } else if (depth == 1 && text == ",") {
            if (!last.empty())
                parameters.push_back(last);
            last.clear();
            defaulted = false;
        } else if (depth == 1 && text == "=") {
            defaulted = true;
        } else if (depth == 1 && !defaulted && cppread::IsIdentifier(text) && text != "class" &&
                   text != "typename") {
            last = wxString::FromUTF8(text);
        }
    }
    return parameters;
}

bool CppMemberVirtual(const SourceLines& lines, const DeclaredName& member)
{
    if (member.line < 0 || member.line >= static_cast<int>(lines.size()))
        return false;
    for (const cppread::Token& token : CodeTokens(lines, member.line, member.line + 1, false))
        if (token.text == "virtual" || token.text == "override" || token.text == "wxOVERRIDE")
            return true;
    return false;
}
