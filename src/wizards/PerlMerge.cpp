#include "wizards/PerlMerge.h"

#include "reading/PerlTokens.h"

#include <wx/intl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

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

// A block open at the mark, with the variables declared in it ("my") and
// those that may hold the window, declared or assigned there.
struct Block
{
    std::vector<std::string> declared;
    std::vector<Candidate> candidates;
};

// Reads the statements of a sub's body up to a token (the mark), keeping
// only what the blocks still open there hold.
class WindowVariableReader
{
public:
    WindowVariableReader(const std::vector<PerlToken>& tokens, const PerlSub& sub, size_t mark)
        : m_tokens(tokens), m_sub(sub), m_mark(mark)
    {
    }

    // The open blocks, the sub's body first.
    std::vector<Block> Read()
    {
        m_blocks.assign(1, Block());
        // A signature's first variable is the first argument.
        if (m_sub.signature != 0) {
            const std::string first = PerlScalarAt(m_tokens, m_sub.signature + 1);
            if (!first.empty())
                m_blocks[0].candidates.push_back({first, Holds::Argument});
        }
        for (size_t at = m_sub.open + 1; at < m_mark; ++at) {
            const PerlToken& token = m_tokens[at];
            if (Is(at, "{"))
                m_blocks.emplace_back();
            else if (Is(at, "}") && m_blocks.size() > 1)
                m_blocks.pop_back();
            else if (token.kind == PerlTokenKind::Word && token.text == "my" && StatementStart(at))
                ReadDeclaration(at);
            else if (token.kind == PerlTokenKind::Word && token.text == "bless")
                ReadBless(at);
            else if (StatementStart(at))
                ReadAssignment(at);
        }
        return m_blocks;
    }

private:
    bool Is(size_t at, const char* text) const { return at < m_tokens.size() && m_tokens[at].text == text; }

    bool StatementStart(size_t at) const { return Is(at - 1, ";") || Is(at - 1, "{") || Is(at - 1, "}"); }

    // The end of the statement from `at`: its ";" outside brackets, or the
    // bracket that closes around it, or the mark.
    size_t StatementEnd(size_t at) const
    {
        int depth = 0;
        for (; at < m_mark; ++at) {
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

    // What the value from the "=" at `equals` holds for `variable`.
    Holds ValueHolds(size_t equals, bool list) const
    {
        const size_t end = StatementEnd(equals);
        for (size_t i = equals + 1; i < end; ++i) {
            const std::string& text = m_tokens[i].text;
            const bool parentNew = Is(i - 1, "->") && text.size() > 5 && text.compare(text.size() - 5, 5, "::new") == 0;
            if (parentNew || text == "next::method" || text == "bless")
                return Holds::Window;
        }
        // "= shift;", "= @_;" (in a list only: "my $n = @_" counts them).
        if (end == equals + 2 && Is(equals + 1, "shift"))
            return Holds::Argument;
        if (list && end == equals + 3 && Is(equals + 1, "@") && Is(equals + 2, "_"))
            return Holds::Argument;
        return Holds::Nothing;
    }

    // "my $NAME = ...", "my ($NAME, ...) = ...", "my ($NAME, ...);": the
    // variable declared in the block, and what its value holds.
    void ReadDeclaration(size_t at)
    {
        const bool list = Is(at + 1, "(");
        const size_t name = list ? at + 2 : at + 1;
        const std::string variable = PerlScalarAt(m_tokens, name);
        if (variable.empty())
            return;
        Block& block = m_blocks.back();
        for (size_t i = name; i < m_mark && !Is(i, "=") && !Is(i, ";"); ++i) {
            const std::string declared = PerlScalarAt(m_tokens, i);
            if (!declared.empty())
                block.declared.push_back(declared);
        }
        size_t value = name + 2;
        while (value < m_mark && !Is(value, "=") && !Is(value, ";"))
            ++value;
        if (!Is(value, "=") || value >= m_mark)
            return;
        const Holds holds = ValueHolds(value, list);
        if (holds != Holds::Nothing)
            block.candidates.push_back({variable, holds});
    }

    // "$NAME = ...", "($NAME, ...) = ..." of a variable declared before: it
    // holds the value in the block that declares it (the sub's body when
    // no open block does).
    void ReadAssignment(size_t at)
    {
        const bool list = Is(at, "(");
        const size_t name = list ? at + 1 : at;
        const std::string variable = PerlScalarAt(m_tokens, name);
        if (variable.empty())
            return;
        size_t value = name + 2;
        if (list)
            while (value < m_mark && !Is(value, ")") && !Is(value, ";"))
                ++value;
        if (list && Is(value, ")"))
            ++value;
        if (!Is(value, "=") || value >= m_mark)
            return;
        const Holds holds = ValueHolds(value, list);
        if (holds == Holds::Nothing)
            return;
        size_t owner = m_blocks.size();
        while (owner > 1 && std::find(m_blocks[owner - 1].declared.begin(), m_blocks[owner - 1].declared.end(),
                                      variable) == m_blocks[owner - 1].declared.end())
            --owner;
        m_blocks[owner - 1].candidates.push_back({variable, holds});
    }

    // "bless $NAME, ..." and "bless( $NAME, ... )".
    void ReadBless(size_t at)
    {
        size_t name = at + 1;
        if (Is(name, "("))
            ++name;
        const std::string variable = PerlScalarAt(m_tokens, name);
        if (!variable.empty() && name + 2 < m_mark && (Is(name + 2, ",") || Is(name + 2, ")")))
            m_blocks.back().candidates.push_back({variable, Holds::Window});
    }

    const std::vector<PerlToken>& m_tokens;
    const PerlSub& m_sub;
    size_t m_mark;
    std::vector<Block> m_blocks;
};

// The names (each once) that hold `holds` in the blocks.
std::vector<std::string> NamesHolding(const std::vector<Block>& blocks, Holds holds)
{
    std::vector<std::string> names;
    for (const Block& block : blocks)
        for (const Candidate& candidate : block.candidates)
            if (candidate.holds == holds && std::find(names.begin(), names.end(), candidate.name) == names.end())
                names.push_back(candidate.name);
    return names;
}

}  // namespace

wxString PerlWindowVariable(const SourceLines& lines, int line, const wxString& fileName, wxString* fault)
{
    const std::vector<PerlToken> tokens = PerlFileTokens(lines);
    // The mark: the first token not above the line.
    const size_t mark = static_cast<size_t>(
        std::lower_bound(tokens.begin(), tokens.end(), line, [](const PerlToken& token, int at) { return token.line < at; }) -
        tokens.begin());
    // The innermost sub whose body holds the mark.
    const PerlSub* holding = nullptr;
    const std::vector<PerlSub> subs = ReadPerlSubs(tokens);
    for (const PerlSub& sub : subs)
        if (sub.open < mark && sub.close >= mark)
            holding = &sub;
    std::vector<std::string> names;
    if (holding) {
        const std::vector<Block> blocks = WindowVariableReader(tokens, *holding, mark).Read();
        names = NamesHolding(blocks, Holds::Window);
        if (names.empty() && holding->name != "new")
            names = NamesHolding(blocks, Holds::Argument);
    }
    if (names.size() == 1)
        return wxString::FromUTF8(names[0]);
    const wxString where = wxString::Format(_("%s, line %d: "), fileName, line + 1);
    if (!holding)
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
