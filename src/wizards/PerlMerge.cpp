#include "wizards/PerlMerge.h"

#include "reading/BraceLines.h"
#include "reading/CharClasses.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A word ("SUPER::new", "shift"), a variable with its sigil ("$self",
// "@_"), or one character of punctuation ("->" as one).
struct PerlToken
{
    std::string text;
    int line;
};

bool IsVariable(const PerlToken& token)
{
    return token.text.size() > 1 && token.text[0] == '$';
}

size_t PerlNameEnd(const std::string& code, size_t at)
{
    while (at < code.size()) {
        if (IsNameByte(code[at]))
            ++at;
        else if (code[at] == ':' && at + 2 < code.size() && code[at + 1] == ':' && IsNameByte(code[at + 2]))
            at += 2;
        else
            break;
    }
    return at;
}

// The tokens of the code above line `end` (strings and comments are none).
std::vector<PerlToken> TokensAbove(const SourceLines& lines, int end)
{
    const SourceLines code = BraceCodeLines(CodeLanguage::Perl, lines);
    std::vector<PerlToken> tokens;
    for (int n = 0; n < end && n < static_cast<int>(code.size()); ++n) {
        const std::string c = code[static_cast<size_t>(n)].ToStdString(wxConvUTF8);
        for (size_t at = 0; at < c.size();) {
            size_t next = at + 1;
            if (IsBlankByte(c[at])) {
                ++at;
                continue;
            }
            if (IsNameByte(c[at]))
                next = PerlNameEnd(c, at);
            else if (strchr("$@%", c[at]) && at + 1 < c.size() && (IsNameByte(c[at + 1]) || c[at + 1] == ':'))
                next = PerlNameEnd(c, at + 1);
            else if (c[at] == '-' && at + 1 < c.size() && c[at + 1] == '>')
                next = at + 2;
            tokens.push_back({c.substr(at, next - at), n});
            at = next;
        }
    }
    return tokens;
}

enum class Holds
{
    Nothing,
    Argument,  // the sub's first argument: the window in a method
    Window,    // a constructor's result, or blessed
};

struct Candidate
{
    std::string name;
    Holds holds;
};

// An open block: whether it is a sub's body (and its name), and the
// variables declared in it that may hold the window.
struct Block
{
    bool sub = false;
    std::string subName;
    std::vector<Candidate> candidates;
};

class WindowVariableReader
{
public:
    explicit WindowVariableReader(std::vector<PerlToken> tokens) : m_tokens(std::move(tokens)) { m_blocks.emplace_back(); }

    // The blocks open at the end of the tokens.
    const std::vector<Block>& Read()
    {
        for (size_t at = 0; at < m_tokens.size(); ++at) {
            const std::string& text = m_tokens[at].text;
            if (text == "{")
                Open(at);
            else if (text == "}" && m_blocks.size() > 1)
                m_blocks.pop_back();
            else if (text == "my" && StatementStart(at))
                ReadDeclaration(at);
            else if (text == "bless")
                ReadBless(at);
        }
        return m_blocks;
    }

private:
    bool Is(size_t at, const char* text) const { return at < m_tokens.size() && m_tokens[at].text == text; }

    bool StatementStart(size_t at) const { return at == 0 || Is(at - 1, ";") || Is(at - 1, "{") || Is(at - 1, "}"); }

    void Open(size_t at)
    {
        Block block;
        // "sub NAME {", "sub {", and either with a signature or prototype
        // ("sub new ($class, %args) {").
        size_t head = at;
        if (head > 0 && Is(head - 1, ")"))
            head = OpeningParenthesis(head - 1);
        if (head > 0 && Is(head - 1, "sub")) {
            block.sub = true;
        } else if (head > 1 && Is(head - 2, "sub")) {
            block.sub = true;
            block.subName = m_tokens[head - 1].text;
        }
        // A signature's first variable is the first argument.
        if (block.sub && head != at && head + 1 < at && IsVariable(m_tokens[head + 1]))
            block.candidates.push_back({m_tokens[head + 1].text, Holds::Argument});
        m_blocks.push_back(block);
    }

    // The index of the "(" that the ")" at `close` closes (0 when none).
    size_t OpeningParenthesis(size_t close) const
    {
        int depth = 0;
        for (size_t at = close + 1; at-- > 0;) {
            depth += Is(at, ")") ? 1 : Is(at, "(") ? -1 : 0;
            if (depth == 0)
                return at;
        }
        return 0;
    }

    // The end of the statement from `at`: its ";" outside brackets, or the
    // end of the tokens.
    size_t StatementEnd(size_t at) const
    {
        int depth = 0;
        for (; at < m_tokens.size(); ++at) {
            const std::string& text = m_tokens[at].text;
            if (text == "(" || text == "[" || text == "{")
                ++depth;
            else if (text == ")" || text == "]" || text == "}")
                --depth;
            if (depth < 0 || (depth == 0 && text == ";"))
                break;
        }
        return at;
    }

    // "my $NAME = ...", "my ($NAME, ...) = ...": what its value holds.
    void ReadDeclaration(size_t at)
    {
        size_t name = at + 1;
        if (Is(name, "("))
            ++name;
        if (name >= m_tokens.size() || !IsVariable(m_tokens[name]))
            return;
        size_t value = name + 1;
        while (value < m_tokens.size() && !Is(value, "=") && !Is(value, ";"))
            ++value;
        if (!Is(value, "="))
            return;
        const size_t end = StatementEnd(value);
        Holds holds = Holds::Nothing;
        for (size_t i = value + 1; i < end; ++i) {
            const std::string& text = m_tokens[i].text;
            const bool parentNew = Is(i - 1, "->") && text.size() > 5 && text.compare(text.size() - 5, 5, "::new") == 0;
            if (parentNew || text == "next::method" || text == "bless")
                holds = Holds::Window;
        }
        // "= shift;", "= @_;" (in a list only: "my $n = @_" counts them).
        const bool list = Is(at + 1, "(");
        if (holds == Holds::Nothing && end == value + 2 && (Is(value + 1, "shift") || (list && Is(value + 1, "@_"))))
            holds = Holds::Argument;
        if (holds != Holds::Nothing)
            m_blocks.back().candidates.push_back({m_tokens[name].text, holds});
    }

    // "bless $NAME, ..." and "bless( $NAME, ... )".
    void ReadBless(size_t at)
    {
        size_t name = at + 1;
        if (Is(name, "("))
            ++name;
        if (name < m_tokens.size() && IsVariable(m_tokens[name]) && (Is(name + 1, ",") || Is(name + 1, ")")))
            m_blocks.back().candidates.push_back({m_tokens[name].text, Holds::Window});
    }

    std::vector<PerlToken> m_tokens;
    std::vector<Block> m_blocks;
};

// The names (each once) that hold `holds` in the blocks from `first` on.
std::vector<std::string> NamesHolding(const std::vector<Block>& blocks, size_t first, Holds holds)
{
    std::vector<std::string> names;
    for (size_t i = first; i < blocks.size(); ++i)
        for (const Candidate& candidate : blocks[i].candidates)
            if (candidate.holds == holds && std::find(names.begin(), names.end(), candidate.name) == names.end())
                names.push_back(candidate.name);
    return names;
}

}  // namespace

wxString PerlWindowVariable(const SourceLines& lines, int line, const wxString& fileName, wxString* fault)
{
    const std::vector<Block> blocks = WindowVariableReader(TokensAbove(lines, line)).Read();
    size_t sub = blocks.size();
    while (sub > 0 && !blocks[sub - 1].sub)
        --sub;
    std::vector<std::string> names;
    if (sub > 0) {
        names = NamesHolding(blocks, sub - 1, Holds::Window);
        if (names.empty() && blocks[sub - 1].subName != "new")
            names = NamesHolding(blocks, sub - 1, Holds::Argument);
    }
    if (names.size() == 1)
        return wxString::FromUTF8(names[0]);
    const wxString where = wxString::Format(_("%s, line %d: "), fileName, line + 1);
    if (sub == 0)
        *fault = where + _("the text mark stands in no sub, so no variable there holds the window the handler is "
                           "bound to. Move the mark into the constructor.");
    else if (names.empty())
        *fault = where + _("the wizards can't tell which variable holds the window above the text mark (they look "
                           "for \"my $NAME = ...->SUPER::new(...)\" or \"bless\"), so they don't know what to bind the "
                           "handler to.");
    else
        *fault = where + wxString::Format(_("both %s and %s may hold the window above the text mark, so the wizards "
                                            "don't know which to bind the handler to."),
                                          wxString::FromUTF8(names[0]), wxString::FromUTF8(names[1]));
    return wxString();
}
