// The macros a C++ file defines itself ("#define NAME body", "#define
// NAME(a, ...) body"), read from their definitions and expanded where the
// file uses them as the compiler does: arguments put in for the parameters
// ("__VA_ARGS__" for "..."), "#x" left out (a string, no code), "a ## b"
// pasted, and what an expansion makes expanded again, a bounded number of
// levels deep and never a macro inside its own expansion. The toolkit's
// macros, which the reader knows by their names, are a table in
// CppDeclaringMacros.cpp.
#include "reading/cpp/CppStructureTokens.h"
#include "reading/text/CharClasses.h"

#include <algorithm>

namespace cppread {

namespace {

// No expansion goes deeper: a macro that stands for itself through others
// stops there.
const int kMaxExpansionDepth = 8;
// Nor does a call make more tokens than this (macros that each stand for
// several calls of the next).
const size_t kMaxExpandedTokens = 20000;

size_t WordEnd(const std::string& text, size_t at)
{
    while (at < text.size() && (IsIdentifier(text.substr(at, 1)) || (text[at] >= '0' && text[at] <= '9')))
        ++at;
    return at;
}

// What the argument of parameter `name` is, or nullptr when `name` is no
// parameter: "__VA_ARGS__" the rest of them, commas and all.
bool ArgumentOf(const Macro& macro, const std::vector<Tokens>& arguments, const std::string& name, Tokens* argument)
{
    argument->clear();
    for (size_t p = 0; p < macro.parameters.size(); ++p) {
        const bool rest = macro.parameters[p] == "..." && name == "__VA_ARGS__";
        if (macro.parameters[p] != name && !rest)
            continue;
        for (size_t a = p; a < arguments.size() && (a == p || rest); ++a) {
            if (a > p)
                argument->push_back({",", -1});
            argument->insert(argument->end(), arguments[a].begin(), arguments[a].end());
        }
        return true;
    }
    return false;
}

// The macro's body with its parameters replaced by the arguments, "#x" left
// out (a string, no code) and "a ## b" pasted into one token. Each token is
// put in where it goes, with no copy of its own on the way. A literal of
// the body is left out where `literals` is false: the code that uses the
// macro reads its own literals as blanks.
Tokens Substitute(const Macro& macro, const std::vector<Tokens>& arguments, int line, int lastLine, bool literals)
{
    Tokens out;
    out.reserve(macro.body.size());
    Tokens argument;
    bool paste = false;
    for (size_t i = 0; i < macro.body.size(); ++i) {
        const std::string& text = macro.body[i].text;
        if (text == "##") {
            paste = !out.empty();
            continue;
        }
        if (text == "#" && macro.functionLike && i + 1 < macro.body.size()) {
            ++i;
            continue;
        }
        if (!literals && IsLiteralToken(text))
            continue;
        const size_t from = out.size();
        if (macro.functionLike && ArgumentOf(macro, arguments, text, &argument))
            out.insert(out.end(), argument.begin(), argument.end());
        else
            out.push_back(macro.body[i]);
        if (paste && out.size() > from) {
            out[from - 1].text += out[from].text;
            out.erase(out.begin() + static_cast<std::ptrdiff_t>(from));
        }
        paste = false;
    }
    for (Token& token : out) {
        token.line = line;
        token.lastLine = lastLine;
    }
    return out;
}

// One call's expansion: where it stands, the macros being expanded (none
// is expanded again in itself), and the tokens it may still make.
struct Expansion
{
    const Macros& macros;
    int line;
    int lastLine;
    std::vector<std::string> within;
    size_t budget = kMaxExpandedTokens;
    bool literals = false;
    bool cut = false;  // a macro was left unexpanded for the budget

    // Whether the macro's name at tokens[i] is expanded here.
    const Macro* Expands(const Tokens& tokens, size_t i) const
    {
        const auto found = macros.find(tokens[i].text);
        if (found == macros.end() || static_cast<int>(within.size()) >= kMaxExpansionDepth ||
            std::find(within.begin(), within.end(), tokens[i].text) != within.end())
            return nullptr;
        const Macro* macro = found->second.get();
        if (macro->functionLike && (i + 1 >= tokens.size() || tokens[i + 1].text != "("))
            return nullptr;
        return macro;
    }

    // Appends the expansion of the tokens to *out: each token made is
    // copied there once, however deep the macros that make it nest.
    void Expand(const Tokens& tokens, Tokens* out)
    {
        for (size_t i = 0; i < tokens.size(); ++i) {
            const Macro* macro = Expands(tokens, i);
            std::vector<Tokens> arguments;
            size_t last = i;
            if (macro && macro->functionLike) {
                arguments = CallArguments(tokens, i + 1, &last);
                if (last == tokens.size()) {
                    out->insert(out->end(), tokens.begin() + static_cast<std::ptrdiff_t>(i), tokens.end());
                    break;
                }
            }
            const Tokens replaced = macro ? Substitute(*macro, arguments, line, lastLine, literals) : Tokens();
            if (!macro || replaced.size() > budget) {
                // A call that makes too many is left as it stands, its
                // arguments too: each call in them would be put in again.
                cut = cut || macro;
                out->insert(out->end(), tokens.begin() + static_cast<std::ptrdiff_t>(i),
                            tokens.begin() + static_cast<std::ptrdiff_t>(last) + 1);
                i = last;
                continue;
            }
            budget -= replaced.size();
            within.push_back(tokens[i].text);
            Expand(replaced, out);
            within.pop_back();
            i = last;
        }
    }
};

}  // namespace

// The arguments of the call whose "(" is at `open`, split at the commas
// outside its own parentheses; the index of its ")" in *close (the size
// when it isn't closed).
std::vector<Tokens> CallArguments(const Tokens& tokens, size_t open, size_t* close)
{
    std::vector<Tokens> arguments(1);
    int depth = 0;
    for (size_t i = open; i < tokens.size(); ++i) {
        const std::string& text = tokens[i].text;
        if (text == "(" && depth++ == 0)
            continue;
        if (text == ")" && --depth == 0) {
            *close = i;
            return arguments;
        }
        if (text == "," && depth == 1)
            arguments.emplace_back();
        else
            arguments.back().push_back(tokens[i]);
    }
    *close = tokens.size();
    return arguments;
}

bool ReadMacroDefinition(const std::string& directive, int line, std::string* name, Macro* macro)
{
    size_t at = SkipInlineBlanks(directive, 0);
    if (directive.compare(at, 6, "define") != 0)
        return false;
    at = SkipInlineBlanks(directive, at + 6);
    const size_t nameEnd = WordEnd(directive, at);
    *name = directive.substr(at, nameEnd - at);
    if (!IsIdentifier(*name))
        return false;
    *macro = Macro();
    at = nameEnd;
    // "NAME(" with no blank between: the parameters.
    if (at < directive.size() && directive[at] == '(') {
        macro->functionLike = true;
        const size_t close = directive.find(')', at);
        if (close == std::string::npos)
            return false;
        for (const Token& token : LineTokens(directive.substr(at + 1, close - at - 1), line))
            if (token.text != ",")
                macro->parameters.push_back(token.text);
        at = close + 1;
    }
    macro->body = DirectiveTokens(directive.substr(at), line);
    return true;
}

std::string DirectiveName(const std::string& directive)
{
    const size_t word = SkipInlineBlanks(directive, 0);
    const size_t after = WordEnd(directive, word);
    const std::string name = FirstWord(directive.substr(after));
    return IsIdentifier(name) ? name : std::string();
}

Tokens ExpandMacros(const Tokens& tokens, const Macros& macros, int line, int lastLine, bool* cut, bool literals)
{
    Expansion expansion{macros, line, lastLine, {}};
    expansion.literals = literals;
    Tokens expanded;
    expansion.Expand(tokens, &expanded);
    if (cut)
        *cut = expansion.cut;
    return expanded;
}

}  // namespace cppread
