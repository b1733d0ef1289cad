// C#: whether the #if groups inside one member's body can change where
// that body ends. The compiler takes a branch of each group by its
// condition, so two groups of one symbol ("#if HAVE_OFFSET" opening an
// "if (...) {", a later "#if HAVE_OFFSET" closing it) are taken together;
// the body is read alike in every build when, for each way of defining the
// symbols the groups name, its brackets close at the same "}".
#include "reading/csharp/CSharpTokens.h"

#include "reading/text/CharClasses.h"
#include "reading/text/WordLists.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string_view>

namespace {

// More symbols than this make too many builds to try: such a body is not
// bounded (the doubt covers the file).
constexpr size_t kMostSymbols = 10;

// An #if or #elif condition: symbols, "true", "false", "!", "&&", "||",
// "==", "!=" and parentheses. Each symbol's value comes from `value`;
// false where the text is no such condition.
class CsCondition
{
public:
    CsCondition(const std::string& text, const std::function<bool(const std::string&)>& value)
        : m_text(text), m_value(value)
    {
    }

    bool Evaluate(bool* result)
    {
        *result = Or();
        Blanks();
        return m_ok && m_at == m_text.size();
    }

private:
    void Blanks()
    {
        while (m_at < m_text.size() && IsBlankByte(m_text[m_at]))
            ++m_at;
    }
    bool Take(const char* symbol)
    {
        Blanks();
        const std::string_view wanted(symbol);
        if (m_text.compare(m_at, wanted.size(), wanted) != 0)
            return false;
        m_at += wanted.size();
        return true;
    }
    bool Or()
    {
        bool value = And();
        while (m_ok && Take("||"))
            value = And() || value;
        return value;
    }
    bool And()
    {
        bool value = Equality();
        while (m_ok && Take("&&"))
            value = Equality() && value;
        return value;
    }
    bool Equality()
    {
        bool value = Unary();
        for (;;) {
            if (Take("=="))
                value = Unary() == value;
            else if (Take("!="))
                value = Unary() != value;
            else
                return value;
        }
    }
    bool Unary()
    {
        Blanks();
        if (m_at < m_text.size() && m_text[m_at] == '!' && m_text.compare(m_at, 2, "!=") != 0) {
            ++m_at;
            return !Unary();
        }
        if (Take("(")) {
            const bool value = Or();
            if (!Take(")"))
                m_ok = false;
            return value;
        }
        const size_t start = m_at;
        while (m_at < m_text.size() && IsNameByte(m_text[m_at]))
            ++m_at;
        if (start == m_at) {
            m_ok = false;
            return false;
        }
        const std::string word = m_text.substr(start, m_at - start);
        if (word == "true" || word == "false")
            return word == "true";
        return m_value(word);
    }

    const std::string m_text;
    std::function<bool(const std::string&)> m_value;
    size_t m_at = 0;
    bool m_ok = true;
};

// The condition of an #if or #elif line: the code after the directive's
// word.
std::string ConditionOf(const CsCodeLine& line)
{
    const size_t at = line.code.find(line.directive);
    return at == std::string::npos ? std::string() : line.code.substr(at + line.directive.size());
}

// What the brackets of a stretch do: the depth at its end, and the lowest
// depth within it, both from 0 at its start.
struct BracketMoves
{
    int net = 0;
    int lowest = 0;

    void Take(const std::string& text)
    {
        if (IsOneOf(text, {"(", "[", "{"}))
            ++net;
        else if (IsOneOf(text, {")", "]", "}"}))
            lowest = std::min(lowest, --net);
    }
};

}  // namespace

bool CsBodyReadAlikeInEveryBuild(const std::vector<CsCodeLine>& lines, const std::vector<CsToken>& tokens,
                                 const CsBody& body)
{
    const size_t open = tokens[body.open].line;
    const size_t close = tokens[body.close].line;
    // The tokens of the "{" line after it and of the "}" line before it are
    // read in every build that reads the body.
    BracketMoves head;
    for (size_t i = body.open + 1; i < body.close && tokens[i].line == tokens[body.open].line; ++i)
        head.Take(tokens[i].text);
    BracketMoves tail;
    size_t tailStart = body.close;
    while (tailStart > body.open + 1 && tokens[tailStart - 1].line == tokens[body.close].line)
        --tailStart;
    for (size_t i = std::max(tailStart, body.open + 1); i < body.close; ++i)
        if (tokens[i].line != tokens[body.open].line)
            tail.Take(tokens[i].text);
    // The lines between: each code line's brackets, each group's symbols.
    std::vector<BracketMoves> moves(close > open ? close - open : 0);
    std::set<std::string> symbols;
    for (size_t i = open + 1; i < close; ++i) {
        const CsCodeLine& line = lines[i];
        if (line.directive.empty()) {
            for (const char c : line.code)
                moves[i - open].Take(std::string(1, c));
        } else if (IsOneOf(line.directive, {"if", "elif"})) {
            bool ignored = false;
            CsCondition condition(ConditionOf(line), [&](const std::string& symbol) {
                symbols.insert(symbol);
                return false;
            });
            if (!condition.Evaluate(&ignored))
                return false;
        }
    }
    if (symbols.size() > kMostSymbols)
        return false;
    const std::vector<std::string> names(symbols.begin(), symbols.end());
    for (size_t build = 0; build < (size_t(1) << names.size()); ++build) {
        std::map<std::string, bool> defined;
        for (size_t s = 0; s < names.size(); ++s)
            defined[names[s]] = (build >> s) & 1;
        const auto value = [&](const std::string& symbol) { return defined[symbol]; };
        struct Group
        {
            bool taken = false;   // a branch before or this one was taken
            bool active = false;  // this branch is taken
        };
        std::vector<Group> groups;
        int inactive = 0;
        int depth = 1 + head.net;
        if (1 + head.lowest < 1)
            return false;
        for (size_t i = open + 1; i < close; ++i) {
            const CsCodeLine& line = lines[i];
            const std::string& d = line.directive;
            bool holds = false;
            if (d == "if") {
                CsCondition(ConditionOf(line), value).Evaluate(&holds);
                groups.push_back({holds, holds});
                inactive += !holds;
            } else if (IsOneOf(d, {"elif", "else", "endif"})) {
                // A group that began before the body's "{" ends inside it:
                // the body's lines are not the group's alone.
                if (groups.empty())
                    return false;
                Group& group = groups.back();
                inactive -= !group.active;
                if (d == "endif") {
                    groups.pop_back();
                    continue;
                }
                if (d == "elif")
                    CsCondition(ConditionOf(line), value).Evaluate(&holds);
                group.active = !group.taken && (d == "else" || holds);
                group.taken = group.taken || group.active;
                inactive += !group.active;
            } else if (d.empty() && inactive == 0) {
                const BracketMoves& move = moves[i - open];
                if (depth + move.lowest < 1)
                    return false;
                depth += move.net;
            }
        }
        if (!groups.empty() || depth + tail.lowest < 1 || depth + tail.net != 1)
            return false;
    }
    return true;
}
