// The walk over a Perl sub's statements that the reading of a class's
// window (PerlWindow.cpp) is built on: one pass from the sub's body up to
// the mark, indexed once so that no statement walks the tokens again,
// that keeps what the blocks still open there declare and hold
// (PerlWindowStatements.h). Kept apart from the window's reading, which
// only decides from what it keeps: the walk is half of that reading's
// code and needs none of its decisions.
#include "reading/perl/PerlWindowStatements.h"

#include "reading/text/ReadingWork.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace perlwindow {

namespace {


// Reads the statements of a sub's body up to a token (the mark), keeping
// only what the blocks still open there hold.
class WindowReader
{
public:
    WindowReader(const SourceLines& lines, const std::vector<PerlToken>& tokens, const PerlSub& sub, size_t mark,
                 const std::vector<wxString>& dialogFunctions)
        : m_lines(lines), m_tokens(tokens), m_sub(sub), m_mark(mark), m_base(sub.open + 1)
    {
        for (const wxString& function : dialogFunctions) {
            const std::string name = function.utf8_string();
            m_functions.insert(name);
            m_functionLengths.insert(name.size());
        }
        Index();
    }

    // The open blocks, the sub's body first.
    std::vector<WindowBlock> Read()
    {
        m_blocks.assign(1, WindowBlock());
        // A signature's first variable is the first argument.
        if (m_sub.signature != 0) {
            const std::string first = PerlScalarAt(m_tokens, m_sub.signature + 1);
            if (!first.empty())
                Hold(m_blocks[0], {first, WindowHolds::Argument, m_tokens[m_sub.signature].line});
        }
        for (size_t at = m_base; at < m_mark; ++at) {
            AddPerlWindowWork(1);
            const PerlToken& token = m_tokens[at];
            if (Is(at, "{"))
                m_blocks.emplace_back();
            else if (Is(at, "}") && m_blocks.size() > 1)
                CloseBlock();
            else if (token.kind == PerlTokenKind::Word && token.text == "my" && StatementStart(at))
                ReadDeclaration(at);
            else if (token.kind == PerlTokenKind::Word && token.text == "bless")
                ReadBless(at);
            else if (token.kind == PerlTokenKind::Word && DialogFunction(token.text) && Is(at + 1, "("))
                ReadDialogCall(at + 1);
            else if (StatementStart(at))
                ReadAssignment(at);
            if (StatementStart(at)) {
                ReadFields(at);
                ReadMenuBar(at);
                ReadMethodCall(at);
            } else if (token.kind == PerlTokenKind::Word && token.text == "SetMenuBar" && Is(at - 1, "->") &&
                       m_toldMenuBar != at) {
                // Called on what the statement's start doesn't name.
                m_blocks.back().menuBars.push_back({wxString(), std::string(), token.line, at});
            }
        }
        return std::move(m_blocks);
    }

private:
    bool Is(size_t at, const char* text) const { return at < m_tokens.size() && m_tokens[at].text == text; }

    bool StatementStart(size_t at) const { return PerlStatementStartsAfter(at == 0 ? nullptr : &m_tokens[at - 1]); }

    // Whether the token at `at` decides what a value that holds it holds
    // (ValueHolds): a parent's constructor ("->SUPER::new",
    // "Wx::Dialog::new(", "next::method"), "bless", a toolkit window made
    // ("Wx::Dialog->new").
    bool DecidesValue(size_t at) const
    {
        const std::string& text = m_tokens[at].text;
        return MakesTheObject(at) || text == "bless" ||
               (text.rfind("Wx::", 0) == 0 && Is(at + 1, "->") && Is(at + 2, "new"));
    }

    // "->SUPER::new", "->Wx::Dialog::new", "Wx::Dialog::new( $class, ...)"
    // (which blesses into the class it is given), "next::method".
    bool MakesTheObject(size_t at) const
    {
        const std::string& text = m_tokens[at].text;
        const bool newNamed = text.size() > 5 && text.compare(text.size() - 5, 5, "::new") == 0;
        return (newNamed && (Is(at - 1, "->") || Is(at + 1, "("))) || text == "next::method";
    }

    // Reads once, for every token between the body's "{" and the mark,
    // what the questions below would otherwise walk the tokens for again
    // from each statement (a nest of statements, or thousands of them in
    // a bracket left open, would cost the square of its tokens): where
    // each bracket closes, where the statement and the argument from each
    // token end, the next "=" or ";", the next ")" or ";", the next token
    // that decides a value.
    void Index()
    {
        const size_t count = m_mark > m_base ? m_mark - m_base : 0;
        m_closing.assign(count, m_mark);
        m_statementEnd.assign(count, m_mark);
        m_argumentEnd.assign(count, m_mark);
        m_nextStop.assign(count, m_mark);
        m_nextListEnd.assign(count, m_mark);
        m_nextDecides.assign(count, m_mark);
        // The depth before each token, counted from the first.
        std::vector<long> depth(count + 1, 0);
        long lowest = 0, highest = 0;
        std::vector<size_t> open;
        for (size_t k = 0; k < count; ++k) {
            AddPerlWindowWork(1);
            const int step = PerlBracketStep(m_tokens[m_base + k]);
            depth[k + 1] = depth[k] + step;
            lowest = std::min(lowest, depth[k + 1]);
            highest = std::max(highest, depth[k + 1]);
            if (step > 0) {
                open.push_back(k);
            } else if (step < 0 && !open.empty()) {
                m_closing[open.back()] = m_base + k;
                open.pop_back();
            }
        }
        // From the end: the nearest ";" (",") at each depth, or the nearest
        // bracket that closes below it; a statement (an argument) from a
        // token ends at the nearest of its depth.
        std::vector<size_t> semicolon(static_cast<size_t>(highest - lowest) + 1, m_mark);
        std::vector<size_t> comma(semicolon.size(), m_mark);
        size_t stop = m_mark, listEnd = m_mark, decides = m_mark;
        for (size_t k = count; k-- > 0;) {
            AddPerlWindowWork(1);
            const size_t at = m_base + k;
            const std::string& text = m_tokens[at].text;
            const size_t level = static_cast<size_t>(depth[k] - lowest);
            if (text == ";")
                semicolon[level] = at;
            if (text == ",")
                comma[level] = at;
            if (depth[k + 1] < depth[k])
                semicolon[level] = comma[level] = at;
            m_statementEnd[k] = semicolon[level];
            m_argumentEnd[k] = comma[level];
            if (text == "=" || text == ";")
                stop = at;
            if (text == ")" || text == ";")
                listEnd = at;
            if (DecidesValue(at))
                decides = at;
            m_nextStop[k] = stop;
            m_nextListEnd[k] = listEnd;
            m_nextDecides[k] = decides;
        }
    }

    // The entry of an index for the token at `at`; the mark past its range.
    size_t Indexed(const std::vector<size_t>& index, size_t at) const
    {
        return at >= m_base && at < m_mark ? index[at - m_base] : m_mark;
    }

    // A dialog function's name, bare or qualified ("main::BuyDialogFunc").
    bool DialogFunction(const std::string& word) const
    {
        if (m_functions.count(word) != 0)
            return true;
        for (size_t length : m_functionLengths)
            if (word.size() > length + 2 && word.compare(word.size() - length - 2, 2, "::") == 0 &&
                m_functions.count(word.substr(word.size() - length)) != 0)
                return true;
        return false;
    }

    // The end of the statement from `at`: its ";" outside brackets, or the
    // bracket that closes around it, or the mark.
    size_t StatementEnd(size_t at) const { return Indexed(m_statementEnd, at); }

    // A candidate the block holds; a window held counts for HoldsAWindow
    // while the block is open.
    void Hold(WindowBlock& block, const WindowCandidate& candidate)
    {
        block.candidates.push_back(candidate);
        if (HoldsWindow(candidate))
            ++m_windowsHeld[candidate.name];
    }

    bool HoldsWindow(const WindowCandidate& candidate) const
    {
        return candidate.holds == WindowHolds::Object || candidate.holds == WindowHolds::Window ||
               (candidate.holds == WindowHolds::Argument && m_sub.name != "new");
    }

    // A variable the block declares.
    void Declare(WindowBlock& block, const std::string& variable)
    {
        block.declared.push_back(variable);
        m_declaredIn[variable].push_back(m_blocks.size() - 1);
    }

    // The innermost block closes: what it declares and holds is gone.
    void CloseBlock()
    {
        const WindowBlock& block = m_blocks.back();
        for (const std::string& variable : block.declared)
            m_declaredIn[variable].pop_back();
        for (const WindowCandidate& candidate : block.candidates)
            if (HoldsWindow(candidate))
                --m_windowsHeld[candidate.name];
        m_blocks.pop_back();
    }

    // The code from token `first` to token `last` as written, when it stands
    // on one line; else empty.
    wxString Written(size_t first, size_t last) const
    {
        const PerlToken& from = m_tokens[first];
        const PerlToken& to = m_tokens[last];
        if (from.line != to.line)
            return wxString();
        return m_lines[static_cast<size_t>(from.line)].Mid(from.column, to.end - from.column);
    }

    // The end (the index after it) of a field "$NAME->{...}" at `at`, or
    // `at` when none stands there.
    size_t FieldEnd(size_t at) const
    {
        if (PerlScalarAt(m_tokens, at).empty() || !Is(at + 2, "->") || !Is(at + 3, "{"))
            return at;
        const size_t close = Indexed(m_closing, at + 3);
        return close < m_mark ? close + 1 : at;
    }

    // Whether a variable holds a window above: made by a constructor, or a
    // method's first argument.
    bool HoldsAWindow(const std::string& variable) const
    {
        const auto held = m_windowsHeld.find(variable);
        return held != m_windowsHeld.end() && held->second > 0;
    }

    // What "bless" at `at` makes of what it blesses: a hash, an array or a
    // reference ("bless {}", "bless \%args") or a variable that holds no
    // window is a plain object; a window blessed is the class's window.
    WindowHolds Blessed(size_t at) const
    {
        size_t what = at + 1;
        if (Is(what, "("))
            ++what;
        if (Is(what, "{") || Is(what, "[") || Is(what, "\\"))
            return WindowHolds::Plain;
        const std::string variable = PerlScalarAt(m_tokens, what);
        if (!variable.empty() && (Is(what + 2, ",") || Is(what + 2, ")") || Is(what + 2, ";")))
            return HoldsAWindow(variable) ? WindowHolds::Object : WindowHolds::Plain;
        return WindowHolds::Object;
    }

    // What the value from the "=" at `equals` holds.
    WindowHolds ValueHolds(size_t equals, bool list) const
    {
        const size_t end = StatementEnd(equals);
        // A hash of the object's own, whatever its values make.
        if (Is(equals + 1, "{"))
            return WindowHolds::Plain;
        // The first token of the value that decides (DecidesValue):
        // "->SUPER::new", "->Wx::Dialog::new", and "Wx::Dialog::new(
        // $class, ...)", which blesses into the class it is given, make the
        // object; "bless" what it blesses; "Wx::Dialog->new" a window.
        const size_t decides = Indexed(m_nextDecides, equals + 1);
        if (decides < end) {
            if (MakesTheObject(decides))
                return WindowHolds::Object;
            return m_tokens[decides].text == "bless" ? Blessed(decides) : WindowHolds::Window;
        }
        // "= shift;", "= @_;" (in a list only: "my $n = @_" counts them).
        if (end == equals + 2 && Is(equals + 1, "shift"))
            return WindowHolds::Argument;
        if (list && end == equals + 3 && Is(equals + 1, "@") && Is(equals + 2, "_"))
            return WindowHolds::Argument;
        return WindowHolds::Nothing;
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
        WindowBlock& block = m_blocks.back();
        // The variable, or those of the list up to its ")" (its "=" or ";"
        // where it has none).
        const size_t stop = Indexed(m_nextStop, name);
        const size_t last = list ? std::min(stop, Indexed(m_closing, at + 1)) : name + 1;
        for (size_t i = name; i < last; ++i) {
            AddPerlWindowWork(1);
            const std::string declared = PerlScalarAt(m_tokens, i);
            if (!declared.empty())
                Declare(block, declared);
        }
        const size_t value = Indexed(m_nextStop, name + 2);
        if (!Is(value, "=") || value >= m_mark)
            return;
        const WindowHolds holds = ValueHolds(value, list);
        if (holds != WindowHolds::Nothing)
            Hold(block, {variable, holds, m_tokens[at].line});
        ReadAccessorValue(block, variable, at, value);
    }

    // "... = $NAME->METHOD;" (or "METHOD();") from the "=" at `equals`,
    // of the statement from `at`: `variable` is given what the accessor
    // reads.
    void ReadAccessorValue(WindowBlock& block, const std::string& variable, size_t at, size_t equals)
    {
        const size_t end = StatementEnd(equals);
        if (end < m_mark && end > equals + 1 && Is(end, ";") && AccessorEnd(equals + 1) == end)
            block.reads.push_back({variable, PerlScalarAt(m_tokens, equals + 1), m_tokens[equals + 4].text,
                                   m_tokens[at].line, at});
    }

    // The block that declares a variable (the sub's body when no open
    // block does).
    WindowBlock& Owner(const std::string& variable)
    {
        const auto declared = m_declaredIn.find(variable);
        return declared == m_declaredIn.end() || declared->second.empty() || declared->second.back() == 0
                   ? m_blocks[0]
                   : m_blocks[declared->second.back()];
    }

    // "$NAME = ...", "($NAME, ...) = ..." of a variable declared before: it
    // holds the value in the block that declares it.
    void ReadAssignment(size_t at)
    {
        const bool list = Is(at, "(");
        const size_t name = list ? at + 1 : at;
        const std::string variable = PerlScalarAt(m_tokens, name);
        if (variable.empty())
            return;
        size_t value = name + 2;
        if (list)
            value = Indexed(m_nextListEnd, value);
        if (list && Is(value, ")"))
            ++value;
        if (!Is(value, "=") || value >= m_mark)
            return;
        const WindowHolds holds = ValueHolds(value, list);
        if (holds != WindowHolds::Nothing)
            Hold(Owner(variable), {variable, holds, m_tokens[at].line});
        ReadAccessorValue(Owner(variable), variable, at, value);
    }

    // "bless $NAME, ..." and "bless( $NAME, ... )".
    void ReadBless(size_t at)
    {
        size_t name = at + 1;
        if (Is(name, "("))
            ++name;
        const std::string variable = PerlScalarAt(m_tokens, name);
        if (!variable.empty() && name + 2 < m_mark && (Is(name + 2, ",") || Is(name + 2, ")")))
            Hold(Owner(variable), {variable, Blessed(at), m_tokens[at].line});
    }

    // The assignments of one statement from `at` chained by "=": each
    // variable ("my $dlg", "$dlg") beside each field ("$self->{dlg}") holds
    // the same value.
    void ReadFields(size_t at)
    {
        const size_t end = StatementEnd(at);
        std::vector<std::string> variables;
        std::vector<WindowField> fields;
        size_t part = at;
        size_t value = 0;  // after the last "=" of the chain
        while (part < end) {
            size_t first = part;
            if (Is(first, "my"))
                ++first;
            const bool list = Is(first, "(");
            const size_t name = list ? first + 1 : first;
            const size_t fieldEnd = FieldEnd(name);
            size_t next = name;
            if (fieldEnd != name) {
                fields.push_back({std::string(), PerlScalarAt(m_tokens, name), Written(name + 2, fieldEnd - 1)});
                next = fieldEnd;
            } else if (!PerlScalarAt(m_tokens, name).empty()) {
                next = name + 2;
                if (list && Is(next, ")"))
                    ++next;
                else if (list)
                    return;
                variables.push_back(PerlScalarAt(m_tokens, name));
            }
            if (next == name || !Is(next, "="))
                break;
            part = next + 1;
            value = part;
        }
        if (value != 0 && FrameMadeAt(value, end)) {
            for (const std::string& variable : variables)
                Owner(variable).frames.push_back({wxString::FromUTF8(variable), m_tokens[at].line});
            for (const WindowField& field : fields)
                if (!field.access.empty())
                    m_blocks.back().frames.push_back(
                        {wxString::FromUTF8(field.object) + field.access, m_tokens[at].line});
        }
        if (value != 0) {
            bool topLevel = false;
            const wxString parent = ParentMade(value, end, &topLevel);
            for (const std::string& variable : variables)
                if (!parent.empty())
                    Owner(variable).parents.push_back({wxString::FromUTF8(variable), parent, topLevel});
            for (const WindowField& field : fields)
                if (!parent.empty() && !field.access.empty())
                    m_blocks.back().parents.push_back(
                        {wxString::FromUTF8(field.object) + field.access, parent, topLevel});
        }
        // The value the chain ends with may be a variable or field too.
        if (part < end && part + 2 == end && !PerlScalarAt(m_tokens, part).empty())
            variables.push_back(PerlScalarAt(m_tokens, part));
        else if (part < end && FieldEnd(part) == end)
            fields.push_back({std::string(), PerlScalarAt(m_tokens, part), Written(part + 2, end - 1)});
        for (const std::string& variable : variables)
            for (WindowField field : fields)
                if (!field.access.empty()) {
                    field.variable = variable;
                    Owner(variable).fields.push_back(field);
                }
    }

    // Whether the value from `at` to `end` makes a frame: "CLASS->new(" of
    // a class whose name ends in "Frame" (the toolkit's, or a user's named
    // so).
    bool FrameMadeAt(size_t at, size_t end) const
    {
        if (at + 2 >= end || m_tokens[at].kind != PerlTokenKind::Word || !Is(at + 1, "->") || !Is(at + 2, "new"))
            return false;
        const std::string& made = m_tokens[at].text;
        return made.size() >= 5 && made.compare(made.size() - 5, 5, "Frame") == 0;
    }

    // The parent a window made from `at` to `end` is given ("CLASS->new(
    // $self, ...)"): a variable or field as written; else empty. *topLevel:
    // the class is a dialog's, a frame's or a wizard's (the toolkit's, or a
    // user's class named so).
    wxString ParentMade(size_t at, size_t end, bool* topLevel) const
    {
        if (at + 4 >= end || m_tokens[at].kind != PerlTokenKind::Word || m_tokens[at].text == "SUPER" ||
            !Is(at + 1, "->") || !Is(at + 2, "new") || !Is(at + 3, "("))
            return wxString();
        const wxString made = wxString::FromUTF8(m_tokens[at].text);
        *topLevel = made.EndsWith("Dialog") || made.EndsWith("Frame") || made.EndsWith("Wizard");
        const size_t first = at + 4;
        if (PerlScalarAt(m_tokens, first).empty())
            return wxString();
        size_t last = FieldEnd(first);
        if (last == first)
            last = first + 2;
        if (!Is(last, ",") && !Is(last, ")"))
            return wxString();
        return Written(first, last - 1);
    }

    // The end (the index after it) of an accessor "$NAME->WORD" or
    // "$NAME->WORD()" at `at`, or `at` when none stands there.
    size_t AccessorEnd(size_t at) const
    {
        if (PerlScalarAt(m_tokens, at).empty() || !Is(at + 2, "->") || at + 3 >= m_mark ||
            m_tokens[at + 3].kind != PerlTokenKind::Word)
            return at;
        return Is(at + 4, "(") && Is(at + 5, ")") ? at + 6 : at + 4;
    }

    // "$NAME->SetMenuBar(", "$NAME->{frame}->SetMenuBar(",
    // "$NAME->frame->SetMenuBar(" from a statement's start: the window
    // that holds the menu bar, as written (empty where that is not on one
    // line).
    void ReadMenuBar(size_t at)
    {
        if (PerlScalarAt(m_tokens, at).empty())
            return;
        for (size_t end : {at + 2, FieldEnd(at), AccessorEnd(at)})
            if (end > at && end + 1 < m_mark && Is(end, "->") && Is(end + 1, "SetMenuBar")) {
                m_toldMenuBar = end + 1;
                m_blocks.back().menuBars.push_back(
                    {Written(at, end - 1), PerlScalarAt(m_tokens, at), m_tokens[at].line, at});
                return;
            }
    }

    // "$NAME->METHOD;", "$NAME->METHOD( ... );" from a statement's start:
    // a call whose SetMenuBar may set the frame's menu bar
    // (MenuBarsOfCalls follows it into the class's sub of that name).
    void ReadMethodCall(size_t at)
    {
        const std::string variable = PerlScalarAt(m_tokens, at);
        if (variable.empty() || !Is(at + 2, "->") || at + 3 >= m_mark || m_tokens[at + 3].kind != PerlTokenKind::Word ||
            m_tokens[at + 3].text == "SetMenuBar" || m_tokens[at + 3].text.find("::") != std::string::npos)
            return;
        if (!Is(at + 4, ";") && !Is(at + 4, "("))
            return;
        // "( $VAR );": the one variable the call hands the method.
        std::string argument;
        if (Is(at + 4, "(") && Is(at + 7, ")") && Is(at + 8, ";") && at + 8 < m_mark)
            argument = PerlScalarAt(m_tokens, at + 5);
        m_blocks.back().methodCalls.push_back({variable, m_tokens[at + 3].text, m_tokens[at].line, at, argument});
    }

    // The dialog function's call from its "(": its first argument.
    void ReadDialogCall(size_t open)
    {
        const size_t first = open + 1;
        DialogCall call{PerlScalarAt(m_tokens, first), wxString(), wxString(), m_tokens[open].line};
        const size_t end = Indexed(m_argumentEnd, first);
        if (end == first || end >= m_mark)
            return;
        call.written = Written(first, end - 1);
        if (!call.variable.empty() && (end == first + 2 || FieldEnd(first) == end || AccessorEnd(first) == end))
            call.window = call.written;
        m_blocks.back().calls.push_back(call);
    }

    const SourceLines& m_lines;
    const std::vector<PerlToken>& m_tokens;
    const PerlSub& m_sub;
    size_t m_mark;
    size_t m_base;  // the first token read: the one after the body's "{"
    std::unordered_set<std::string> m_functions;
    std::unordered_set<size_t> m_functionLengths;
    std::vector<WindowBlock> m_blocks;
    // The open blocks that declare each variable, innermost last; how
    // many candidates of the open blocks hold a window in each.
    std::unordered_map<std::string, std::vector<size_t>> m_declaredIn;
    std::unordered_map<std::string, int> m_windowsHeld;
    // Index(): for each token from m_base (the mark where none).
    std::vector<size_t> m_closing, m_statementEnd, m_argumentEnd, m_nextStop, m_nextListEnd, m_nextDecides;
    size_t m_toldMenuBar = 0;  // the SetMenuBar the last statement's start names
};

}  // namespace

std::vector<WindowBlock> ReadOpenBlocks(const SourceLines& lines, const std::vector<PerlToken>& tokens,
                                        const PerlSub& sub, size_t mark,
                                        const std::vector<wxString>& dialogFunctions)
{
    return WindowReader(lines, tokens, sub, mark, dialogFunctions).Read();
}

}  // namespace perlwindow
