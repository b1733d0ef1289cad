// The base classes a C++ class's head names: the tokens from the head's
// line up to the "{" that opens its body, after the ":" that stands
// outside any template's angle brackets.
#include "codegen/Utf8Text.h"
#include "reading/text/BraceLines.h"
#include "reading/cpp/CppStructureTokens.h"
#include "reading/text/SourceStructure.h"

#include <algorithm>

namespace {

// A head spans a few lines; one longer than this is read no further.
constexpr int kMaxHeadLines = 64;

bool IsAccessOrVirtual(const std::string& word)
{
    return word == "public" || word == "protected" || word == "private" || word == "virtual";
}

}  // namespace

std::vector<wxString> CppClassBases(const SourceLines& lines, const DeclaredClass& declared)
{
    std::vector<wxString> bases;
    if (declared.head < 0)
        return bases;
    BraceLineScanner scanner(CodeLanguage::Cpp);
    std::string raw;
    cppread::Tokens tokens;
    const int last = std::min(static_cast<int>(lines.size()), declared.head + kMaxHeadLines);
    bool open = false;
    for (int i = declared.head; i < last && !open; ++i) {
        AssignUtf8(lines[static_cast<size_t>(i)], &raw);
        const std::string code = scanner.Next(raw).code;
        for (cppread::Token& token : cppread::LineTokens(code, i)) {
            if (token.text == "{" || token.text == ";") {
                open = true;
                break;
            }
            tokens.push_back(std::move(token));
        }
    }
    // After the ":" outside "<...>": each base's name, up to its template
    // arguments, to the next "," at depth 0.
    int depth = 0;
    bool inBases = false;
    bool taking = true;
    wxString base;
    for (const cppread::Token& token : tokens) {
        const std::string& text = token.text;
        if (text == "<" || text == "(") {
            taking = taking && !inBases;
            ++depth;
        } else if (text == ">" || text == ")") {
            depth = std::max(0, depth - 1);
        } else if (text == ">>") {
            depth = std::max(0, depth - 2);
        } else if (depth > 0) {
        } else if (!inBases) {
            inBases = text == ":";
        } else if (text == ",") {
            if (!base.empty())
                bases.push_back(base);
            base.clear();
            taking = true;
        } else if (taking && (text == "::" || cppread::IsIdentifier(text)) && !IsAccessOrVirtual(text)) {
            base += wxString::FromUTF8(text);
        }
    }
    if (inBases && !base.empty())
        bases.push_back(base);
    return bases;
}
