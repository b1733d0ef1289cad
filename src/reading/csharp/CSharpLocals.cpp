// A local function is a statement of a block: "[attributes] [static |
// async | unsafe | extern]... TYPE NAME[<T>](PARAMETERS) [where ...] { ... }"
// or "... => expression;". It is in scope in the whole block that declares
// it, nested blocks too; a block is one of the braces around the line, up
// to the member's body the reader found.
#include "reading/csharp/CSharpLocals.h"

#include "reading/csharp/CSharpTokens.h"
#include "reading/text/WordLists.h"

#include <algorithm>

namespace {

// The words that start a statement of another kind, or stand where a
// local function's type or name can't.
bool IsCsStatementWord(const std::string& word)
{
    return IsOneOf(word, {"if", "else", "while", "for", "foreach", "do", "switch", "using", "lock", "return", "throw",
                          "try", "catch", "finally", "fixed", "checked", "unchecked", "await", "yield", "goto",
                          "case", "default", "new", "break", "continue", "when", "in", "is", "as", "out", "ref",
                          "const", "var", "this", "base", "typeof", "nameof", "sizeof", "stackalloc", "delegate"});
}

class CsLocalScan
{
public:
    explicit CsLocalScan(const std::vector<CsToken>& tokens) : m_t(tokens) {}

    // Past the bracket group that opens at `open`, all brackets counted
    // alike; the end of the tokens where it never closes.
    size_t GroupEnd(size_t open) const { return CsGroupEnd(m_t, open); }

    // The local functions among the statements of the block whose "{" is
    // at `open`.
    void Block(size_t open, std::vector<DeclaredName>* found) const
    {
        const size_t close = GroupEnd(open) - 1;
        bool start = true;
        for (size_t i = open + 1; i < close;) {
            const std::string& text = m_t[i].text;
            if (start) {
                if (const CsToken* name = LocalFunctionName(i))
                    found->push_back({CsNameOf(*name), name->line});
            }
            start = IsOneOf(text, {";", ":", "{", "}"});
            if (IsOneOf(text, {"(", "[", "{"})) {
                const bool block = text == "{";
                i = GroupEnd(i);
                start = start || block;
            } else {
                ++i;
            }
        }
    }

private:
    bool At(size_t i, const char* text) const { return i < m_t.size() && m_t[i].text == text; }
    bool Word(size_t i) const { return i < m_t.size() && m_t[i].word && !IsCsStatementWord(m_t[i].text); }

    // Past a type's "<...>" at `open`, or `open` where it is none.
    size_t AngleEnd(size_t open) const
    {
        int depth = 0;
        for (size_t i = open; i < m_t.size(); ++i) {
            const std::string& text = m_t[i].text;
            if (text == "<")
                ++depth;
            else if (text == ">" && --depth == 0)
                return i + 1;
            else if (!m_t[i].word && !IsOneOf(text, {",", ".", "?", "[", "]", "(", ")", "*"}))
                return open;
        }
        return open;
    }

    // Past the type that starts at `i`, or `i` where none does.
    size_t TypeEnd(size_t i) const
    {
        if (At(i, "("))
            return GroupEnd(i);
        if (!Word(i))
            return i;
        for (++i; i < m_t.size();) {
            if (At(i, ".") && Word(i + 1))
                i += 2;
            else if (At(i, "<") && AngleEnd(i) > i)
                i = AngleEnd(i);
            else if (At(i, "?") || At(i, "*"))
                ++i;
            else if (At(i, "[") && (At(i + 1, "]") || At(i + 1, ",")))
                i = GroupEnd(i);
            else
                break;
        }
        return i;
    }

    // The name of the local function whose statement starts at `i`, or
    // nullptr where none does.
    const CsToken* LocalFunctionName(size_t i) const
    {
        while (At(i, "["))
            i = GroupEnd(i);
        while (i < m_t.size() && IsOneOf(m_t[i].text, {"static", "async", "unsafe", "extern"}))
            ++i;
        const size_t typeEnd = TypeEnd(i);
        if (typeEnd == i || !Word(typeEnd))
            return nullptr;
        const CsToken* name = &m_t[typeEnd];
        i = typeEnd + 1;
        if (At(i, "<"))
            i = AngleEnd(i);
        if (!At(i, "("))
            return nullptr;
        i = GroupEnd(i);
        const bool body = At(i, "{") || (At(i, "=") && At(i + 1, ">")) || At(i, "where");
        return body ? name : nullptr;
    }

    const std::vector<CsToken>& m_t;
};

}  // namespace

std::vector<DeclaredName> CSharpLocalFunctionsAt(const CSharpBuildReading& build, int line)
{
    const std::vector<CsToken>& tokens = build.tokens;
    const std::vector<CsBody>& bodies = build.bodies;
    std::vector<DeclaredName> found;
    const auto holding = std::find_if(bodies.begin(), bodies.end(), [&](const CsBody& body) {
        return tokens[body.open].line <= line && tokens[body.close].line >= line;
    });
    if (holding == bodies.end())
        return found;
    // The brackets open before the line's end: the blocks around it.
    std::vector<size_t> open;
    for (size_t i = holding->open; i < holding->close && tokens[i].line <= line; ++i) {
        const std::string& text = tokens[i].text;
        if (IsOneOf(text, {"(", "[", "{"}))
            open.push_back(i);
        else if (IsOneOf(text, {")", "]", "}"}) && !open.empty())
            open.pop_back();
    }
    const CsLocalScan scan(tokens);
    for (const size_t block : open)
        if (tokens[block].text == "{")
            scan.Block(block, &found);
    return found;
}
