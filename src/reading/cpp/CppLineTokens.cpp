// The tokens of a line of C++ code and of a directive's text: names,
// numbers, punctuators (a digraph as the bracket it spells), "operator" and
// what it names as one token; in a directive also its literals, and its
// numbers as written. From them the conditions of a few tokens are read
// ("#if 0", "#ifdef __cplusplus", "#ifndef NAME"); the reading of any
// condition with the macros known is CppConditions.cpp's. What a
// declaration's tokens declare is CppStructureTokens.cpp's.
#include "reading/cpp/CppStructureTokens.h"
#include "reading/text/CharClasses.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace cppread {

namespace {

// C++ compilers take '$' into names as well.
bool IsCppWordByte(unsigned char c)
{
    return IsNameByte(static_cast<char>(c)) || c == '$';
}

// Where the number that starts at `at` ends: digits, letters, separators
// and the exponent's sign ("1'000", "0x1Fu", "1.5e-3").
size_t NumberEnd(const std::string& code, size_t at)
{
    size_t end = at + 1;
    const auto exponentSign = [&](size_t i) {
        return (code[i] == '+' || code[i] == '-') && std::strchr("eEpP", code[i - 1]) != nullptr;
    };
    while (end < code.size() && (IsCppWordByte(static_cast<unsigned char>(code[end])) || code[end] == '.' ||
                                 code[end] == '\'' || exponentSign(end)))
        ++end;
    return end;
}

bool StartsNumber(const std::string& code, size_t at)
{
    const char c = code[at];
    return (c >= '0' && c <= '9') || (c == '.' && at + 1 < code.size() && code[at + 1] >= '0' && code[at + 1] <= '9');
}

// The punctuator at `at`: the pairs the reader tells apart, the digraphs
// as the brackets they spell ("<%" is "{"), else one character. Returns
// its text; *end is where it stops.
std::string Punctuator(const std::string& code, size_t at, size_t* end)
{
    struct Spelling
    {
        std::string_view written;
        const char* read;
    };
    // A comparison is one token, so that its "<" or "=" in template
    // arguments ("X<a != b>", "Y<c <= d>") neither opens a group nor starts
    // an initialiser. ">=" stays two, as where template arguments end
    // before an initialiser ("enable_if_t<A, int>= 0").
    static const Spelling kSpellings[] = {{"::", "::"}, {"->", "->"}, {"&&", "&&"}, {"...", "..."}, {"##", "##"},
                                          {"<%", "{"},  {"%>", "}"},  {"<:", "["},  {":>", "]"},   {"%:", "#"},
                                          {"<=>", "<=>"}, {"<=", "<="}, {"==", "=="}, {"!=", "!="}};
    for (const Spelling& spelling : kSpellings) {
        // Most punctuators are one character: the first byte rules out a
        // spelling before any comparison of the rest.
        if (spelling.written[0] != code[at])
            continue;
        const size_t length = spelling.written.size();
        if (code.compare(at, length, spelling.written) != 0)
            continue;
        // "<::" is "<" and "::" ("std::vector<::Shop>") unless ":" or ">" follows.
        if (spelling.written == "<:" && code.compare(at + 2, 1, ":") == 0 &&
            code.compare(at + 3, 1, ":") != 0 && code.compare(at + 3, 1, ">") != 0)
            continue;
        *end = at + length;
        return spelling.read;
    }
    *end = at + 1;
    return code.substr(at, 1);
}

// The line's tokens as written: every number is "0", unless `numbers`
// (a directive's, whose condition reads their values: "1UL", "0x10").
Tokens RawTokens(const std::string& code, int line, bool numbers = false)
{
    Tokens raw;
    const size_t first = SkipBlankBytes(code, 0);
    if (first == code.size())
        return raw;
    // A token takes a few bytes: a guess that saves the vector's regrowth
    // on most lines.
    raw.reserve((code.size() - first) / 4 + 1);
    for (size_t i = first; i < code.size();) {
        const unsigned char c = static_cast<unsigned char>(code[i]);
        size_t end = i + 1;
        if (IsBlankByte(static_cast<char>(c))) {
            ++i;
            continue;
        }
        if (numbers && (c == '\'' || c == '"')) {
            // A directive's literal: one token.
            end = LiteralEnd(code, i, false);
            raw.push_back({code.substr(i, end - i), line});
        } else if (StartsNumber(code, i)) {
            end = NumberEnd(code, i);
            // ".5" as "0.5": a token that starts with "." is punctuation.
            if (numbers)
                raw.push_back({(c == '.' ? "0" : "") + code.substr(i, end - i), line});
            else
                raw.push_back({"0", line});
        } else if (IsCppWordByte(c)) {
            while (end < code.size() && IsCppWordByte(static_cast<unsigned char>(code[end])))
                ++end;
            // A literal's prefix ("u8'a'", "LR\"(x)\"") goes with it.
            if (numbers && end < code.size() && (code[end] == '\'' || code[end] == '"') &&
                IsLiteralToken(code.substr(i, end - i + 1)))
                end = LiteralEnd(code, end, code[end] == '"' && code[end - 1] == 'R');
            raw.push_back({code.substr(i, end - i), line});
        } else {
            raw.push_back({Punctuator(code, i, &end), line});
        }
        i = end;
    }
    return raw;
}

// "operator" and what it names make one name: "operator==", "operator()",
// "operator new", "operator bool".
Tokens GlueOperatorNames(Tokens raw, int line)
{
    // Few lines name an operator: those keep their tokens as they are.
    const auto isOperator = [](const Token& token) { return token.text == "operator"; };
    if (std::find_if(raw.begin(), raw.end(), isOperator) == raw.end())
        return raw;
    Tokens tokens;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i].text != "operator" || i + 1 >= raw.size()) {
            tokens.push_back(std::move(raw[i]));
            continue;
        }
        Token glued{"operator", line};
        size_t j = i + 1;
        if (raw[j].text == "(" && j + 1 < raw.size() && raw[j + 1].text == ")") {
            glued.text += "()";
            j += 2;
        } else if (IsIdentifier(raw[j].text)) {
            glued.text += " " + raw[j].text;
            for (++j; j < raw.size() && raw[j].text != "("; ++j) {
            }
        } else {
            for (; j < raw.size() && raw[j].text != "(" && !IsIdentifier(raw[j].text); ++j)
                glued.text += raw[j].text;
        }
        tokens.push_back(glued);
        i = j - 1;
    }
    return tokens;
}

}  // namespace

bool IsIdentifier(const std::string& text)
{
    if (text.empty())
        return false;
    const unsigned char c = static_cast<unsigned char>(text[0]);
    return IsCppWordByte(c) && !(c >= '0' && c <= '9');
}

std::string FirstWord(const std::string& text)
{
    size_t at = text.find_first_not_of(" \t");
    if (at == std::string::npos)
        return std::string();
    size_t end = at;
    while (end < text.size() && IsCppWordByte(static_cast<unsigned char>(text[end])))
        ++end;
    return text.substr(at, end - at);
}

Tokens LineTokens(const std::string& code, int line)
{
    return GlueOperatorNames(RawTokens(code, line), line);
}

Tokens DirectiveTokens(const std::string& code, int line)
{
    return GlueOperatorNames(RawTokens(code, line, true), line);
}

bool FewConditionTokens(const std::string& directive, std::vector<std::string>* tokens)
{
    // A condition of a few tokens is short (its blanks aside: a comment's):
    // a longer one isn't split.
    const std::string word = FirstWord(directive);
    const size_t from = directive.find(word) + word.size();
    size_t written = 0;
    for (size_t at = from; at < directive.size() && written <= 512; ++at)
        written += IsBlankByte(directive[at]) ? 0 : 1;
    if (written > 512)
        return false;
    tokens->clear();
    if (word == "ifdef" || word == "elifdef")
        tokens->push_back("defined");
    else if (word == "ifndef" || word == "elifndef")
        tokens->insert(tokens->end(), {"!", "defined"});
    else if (word != "if" && word != "elif")
        return false;
    for (Token& token : RawTokens(directive.substr(from), 0, true))
        if (token.text != "(" && token.text != ")")
            tokens->push_back(std::move(token.text));
    return tokens->size() <= 4;
}

int ConstantCondition(const std::string& directive)
{
    std::vector<std::string> tokens;
    if (!FewConditionTokens(directive, &tokens))
        return -1;
    using Spelled = std::vector<std::string>;
    for (const Spelled& no : {Spelled{"0"}, Spelled{"false"}, Spelled{"!", "defined", "__cplusplus"}})
        if (tokens == no)
            return 0;
    for (const Spelled& yes : {Spelled{"1"}, Spelled{"true"}, Spelled{"defined", "__cplusplus"}, Spelled{"__cplusplus"}})
        if (tokens == yes)
            return 1;
    return -1;
}

std::string TestedMacro(const std::string& directive, bool* defined)
{
    // One name, nothing else ("A && defined B" is two, "defined X xor 1"
    // a name and more).
    std::vector<std::string> tokens;
    if (!FewConditionTokens(directive, &tokens))
        return std::string();
    const bool wanted = tokens.empty() || tokens[0] != "!";
    const size_t at = wanted ? 0 : 1;
    if (tokens.size() != at + 2 || tokens[at] != "defined" || !IsIdentifier(tokens[at + 1]))
        return std::string();
    *defined = wanted;
    return tokens[at + 1];
}
}  // namespace cppread
