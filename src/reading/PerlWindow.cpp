#include "reading/PerlWindow.h"

#include "reading/PerlTokens.h"
#include "reading/ReadingWork.h"
#include "reading/SourceStructure.h"

#include <wx/intl.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

thread_local size_t t_windowWork = 0;

enum class WindowHolds
{
    Nothing,
    Argument,  // the sub's first argument: the object in a method
    Object,    // the class's object and its window: the parent's constructor, blessed, "Wx::Dialog::new($class"
    Window,    // a toolkit window made ("Wx::Dialog->new"), not (yet) the class's object
    Plain,     // the class's object, no window: "bless {}, $class"
};

struct WindowCandidate
{
    std::string name;
    WindowHolds holds;
    int line;
};

// "my $dlg = $self->{dlg} = ...", "$self->{dlg} = $dlg": the variable and
// the field of another that hold the same value.
struct WindowField
{
    std::string variable;
    std::string object;  // "$self"
    wxString access;     // "->{dlg}", as written
};

// A call of the dialog function: what it is called on ("$dlg",
// "$self->{dlg}"; empty when that is no variable or field), the
// expression as written, and its line.
struct DialogCall
{
    std::string variable;  // the scalar it starts with
    wxString window;       // "$dlg", "$self->{dlg}"; empty when it names no variable or field
    wxString written;
    int line;
};

// A call of SetMenuBar ("$self->{frame}->SetMenuBar( $bar );"): the
// window it is called on, as written (empty where that is no variable,
// field or accessor), the scalar it starts with, and its line.
struct MenuBarCall
{
    wxString window;
    std::string variable;
    int line;
    size_t order = 0;  // the index of the token its statement starts with in the sub read
    // Traced through a method of the class's (MenuBarsOfCalls): called on
    // what the caller's object doesn't reach.
    bool unreachable = false;
};

// A method called at a statement's start ("$self->_build_menus;",
// "$self->_build_menus( ... );"): its invocant, name, line and the index
// of the statement's first token.
struct MethodCall
{
    std::string variable;
    std::string method;
    int line;
    size_t order;
};

// A frame made ("$self->{frame} = Wx::Frame->new( ... )", "my $frame =
// MyFrame->new"): the variable or field that holds it, as written, and
// its line.
struct FrameMade
{
    wxString holder;
    int line;
};

// A window made as a child of another ("my $panel = Wx::Panel->new( $self,
// -1 )"): the variable or field that holds it and its parent, as written.
struct WindowParent
{
    wxString child;   // "$panel", "$self->{panel}"
    wxString parent;  // "$self"
    // A dialog or frame made in another window: the events of its controls
    // stop at it and don't rise to the parent.
    bool topLevel;
};

// A block open at the mark, with the variables declared in it ("my") and
// what they may hold, declared or assigned there.
struct WindowBlock
{
    std::vector<std::string> declared;
    std::vector<WindowCandidate> candidates;
    std::vector<WindowField> fields;
    std::vector<DialogCall> calls;
    std::vector<WindowParent> parents;
    std::vector<MenuBarCall> menuBars;
    std::vector<MethodCall> methodCalls;
    std::vector<FrameMade> frames;
};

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
            ++t_windowWork;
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

    bool StatementStart(size_t at) const { return Is(at - 1, ";") || Is(at - 1, "{") || Is(at - 1, "}"); }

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
            ++t_windowWork;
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
            ++t_windowWork;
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
            ++t_windowWork;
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
        m_blocks.back().methodCalls.push_back({variable, m_tokens[at + 3].text, m_tokens[at].line, at});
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

// The window read at a line, or why there is none.
// What the variables of the open blocks hold, read once from their
// candidates: each name's kinds (bits of WindowHolds) and the line of the
// candidate that added the last kind; the names in the order the
// candidates first name them, and first give each kind.
struct WindowHoldings
{
    struct Held
    {
        unsigned kinds = 0;
        int line = -1;
    };
    std::unordered_map<std::string, Held> of;
    std::vector<std::string> names;
    std::vector<std::string> holding[5];
};

unsigned KindBit(WindowHolds holds)
{
    return 1u << static_cast<unsigned>(holds);
}

WindowHoldings ReadHoldings(const std::vector<WindowBlock>& blocks)
{
    WindowHoldings holdings;
    for (const WindowBlock& block : blocks)
        for (const WindowCandidate& candidate : block.candidates) {
            ++t_windowWork;
            const auto inserted = holdings.of.emplace(candidate.name, WindowHoldings::Held());
            WindowHoldings::Held& held = inserted.first->second;
            if (inserted.second)
                holdings.names.push_back(candidate.name);
            if ((held.kinds & KindBit(candidate.holds)) == 0) {
                held.kinds |= KindBit(candidate.holds);
                held.line = candidate.line;
                holdings.holding[static_cast<size_t>(candidate.holds)].push_back(candidate.name);
            }
        }
    return holdings;
}

struct WindowRead
{
    std::vector<PerlSub> subs;  // every sub of the file
    PerlSub sub;
    bool inSub = false;
    std::vector<WindowBlock> blocks;
    WindowHoldings holdings;
    wxString window;  // "$dlg", "$self->{dlg}"
    std::string variable;
    int line = -1;    // the line that decides, counted from 0
    wxString fault;
};

// The names (each once) that hold `holds` in the blocks.
const std::vector<std::string>& NamesHolding(const WindowRead& read, WindowHolds holds)
{
    return read.holdings.holding[static_cast<size_t>(holds)];
}

// What a variable holds in the blocks (bits of WindowHolds); its line in
// *line where it holds any.
unsigned HoldsOf(const WindowRead& read, const std::string& variable, int* line)
{
    const auto held = read.holdings.of.find(variable);
    if (held == read.holdings.of.end())
        return 0;
    *line = held->second.line;
    unsigned kinds = held->second.kinds;
    // A constructor's first argument is its class.
    if (read.sub.name == "new")
        kinds &= ~KindBit(WindowHolds::Argument);
    return kinds;
}

WindowRead ReadWindow(const SourceLines& lines, const std::vector<PerlToken>& tokens, int line,
                      const wxString& fileName)
{
    WindowRead read;
    // The mark: the first token not above the line.
    const size_t mark = static_cast<size_t>(
        std::lower_bound(tokens.begin(), tokens.end(), line, [](const PerlToken& token, int at) { return token.line < at; }) -
        tokens.begin());
    // The innermost sub whose body holds the mark.
    read.subs = ReadPerlSubs(tokens);
    for (const PerlSub& sub : read.subs)
        if (sub.open < mark && sub.close >= mark) {
            read.sub = sub;
            read.inSub = true;
        }
    const wxString where = wxString::Format(_("%s, line %d: "), fileName, line + 1);
    if (!read.inSub) {
        read.fault = where + _("the text mark stands in no sub, so no variable there holds the window the handler "
                               "is bound to. Move the mark into the constructor, below the line that calls the "
                               "dialog function.");
        return read;
    }
    std::vector<wxString> functions;
    for (const DialogFunctionEntry& entry : CollectDialogFunctions(lines))
        functions.push_back(entry.function);
    read.blocks = WindowReader(lines, tokens, read.sub, mark, functions).Read();
    read.holdings = ReadHoldings(read.blocks);
    std::vector<DialogCall> calls;
    for (const WindowBlock& block : read.blocks)
        calls.insert(calls.end(), block.calls.begin(), block.calls.end());
    // The dialog function fills the window it is called on: that names it.
    if (!calls.empty()) {
        const DialogCall& call = calls.back();
        const wxString callAt = wxString::Format(_("%s, line %d: "), fileName, call.line + 1);
        if (call.window.empty())
            read.fault = callAt + wxString::Format(_("the dialog function is called on \"%s\", which is no variable, "
                                                     "field or accessor, so the wizards can't name the window it "
                                                     "fills for the handler's binding or the getter. Keep the window "
                                                     "in a variable (my $dlg = ...) and call the dialog function on "
                                                     "that."),
                                                   call.written);
        for (const DialogCall& other : calls)
            if (read.fault.empty() && other.window != call.window)
                read.fault = callAt + wxString::Format(_("the dialog function is called on both %s and %s above the "
                                                         "text mark, so the wizards don't know which window to bind "
                                                         "the handler to. Call it once, on the window."),
                                                       other.written, call.written);
        read.window = call.window;
        read.variable = call.variable;
        read.line = call.line;
        return read;
    }
    std::vector<std::string> names = NamesHolding(read, WindowHolds::Object);
    if (names.empty())
        names = NamesHolding(read, WindowHolds::Window);
    if (names.empty() && read.sub.name != "new")
        names = NamesHolding(read, WindowHolds::Argument);
    if (names.size() == 1) {
        read.variable = names[0];
        read.window = wxString::FromUTF8(names[0]);
        read.line = line;
    } else if (names.empty()) {
        read.fault = where + _("the wizards can't tell which variable holds the window above the text mark (they "
                               "look for the dialog function's call, \"my $NAME = ...->SUPER::new(...)\" or "
                               "\"bless\" of a window), so they don't know which window the class's handlers are "
                               "bound to and its getters search. Call the dialog function on the window above the "
                               "mark.");
    } else {
        read.fault = where + wxString::Format(_("both %s and %s may hold the window above the text mark, so the "
                                                "wizards don't know which to bind the handler to. Call the dialog "
                                                "function on the window above the mark."),
                                              wxString::FromUTF8(names[0]), wxString::FromUTF8(names[1]));
    }
    return read;
}

// Whether a variable is the class's object and a window: made by the
// parent's constructor, a window blessed, or a method's first argument.
bool IsTheObjectsWindow(const WindowRead& read, const std::string& variable)
{
    int line = -1;
    return (HoldsOf(read, variable, &line) & (KindBit(WindowHolds::Object) | KindBit(WindowHolds::Argument))) != 0;
}

// The variables that may hold the class's object in the read's sub, each
// once: a window or a plain object made or blessed, a method's first
// argument.
std::vector<std::string> ObjectNames(const WindowRead& read)
{
    std::vector<std::string> names;
    for (const std::string& name : read.holdings.names) {
        int line = -1;
        if ((HoldsOf(read, name, &line) & ~KindBit(WindowHolds::Window)) != 0)
            names.push_back(name);
    }
    return names;
}

// The window a window was made in whose events rise to it ("$self" for
// "my $panel = Wx::Panel->new( $self, -1 )"), as written; empty where the
// lines don't say, or where the window is a dialog or frame of its own.
wxString ParentOf(const WindowRead& read, const wxString& child)
{
    wxString parent;
    for (const WindowBlock& block : read.blocks)
        for (const WindowParent& made : block.parents)
            if (made.child == child)
                parent = made.topLevel ? wxString() : made.parent;
    return parent;
}

// Where the handlers are bound at the read's line, and the object they are
// called on.
struct BindingRead
{
    WindowRead read;
    wxString window;      // what the binding is made on
    std::string object;   // the class's object: the window, an ancestor of it, or what holds it; empty: none above
    bool onObject = false;  // the binding is made on the object itself
    wxString fault;
};

// The menu bars the class's own methods set where the lines above the
// mark call them on the class's object ("$self->_build_menus;", whose sub
// does "$self->{frame}->SetMenuBar( $bar );"), named as the caller names
// them ("$self->{frame}"), and the frames they make. A sub of the mark's
// package of the method's name is followed (the last of the name, as perl
// keeps it), each once, through the calls it makes on its own first
// argument; only what its body does at its own depth counts (a SetMenuBar
// under an "if" may not run). The subs of the package are listed once, in
// one pass over the subs and the packages.
class MenuBarTracer
{
public:
    MenuBarTracer(const SourceLines& lines, const std::vector<PerlToken>& tokens, const std::vector<PerlSub>& subs,
                  const PerlSub& marked)
        : m_lines(lines), m_tokens(tokens), m_subs(subs), m_marked(marked)
    {
        m_followed.insert(marked.head);
    }

    // The calls `calls` made on `object`, which the mark's sub names `as`;
    // each found bar and frame takes `order`, the place of the call the
    // mark's sub makes.
    void Follow(const std::vector<MethodCall>& calls, const std::string& object, const wxString& as,
                const size_t* order, std::vector<MenuBarCall>* bars, std::vector<FrameMade>* frames, int depth = 0)
    {
        if (depth > 16)
            return;
        for (const MethodCall& call : calls) {
            if (call.variable != object)
                continue;
            const PerlSub* callee = SubOfPackage(call.method);
            if (!callee || !m_followed.insert(callee->head).second)
                continue;
            const size_t at = order ? *order : call.order;
            const std::vector<WindowBlock> blocks =
                WindowReader(m_lines, m_tokens, *callee, callee->close, {}).Read();
            const WindowBlock& body = blocks.front();
            // The callee's own name for the object: its first argument.
            std::string invocant;
            for (const WindowCandidate& candidate : body.candidates)
                if (candidate.holds == WindowHolds::Argument && invocant.empty())
                    invocant = candidate.name;
            if (invocant.empty())
                continue;
            const wxString own = wxString::FromUTF8(invocant);
            for (const MenuBarCall& bar : body.menuBars) {
                MenuBarCall traced = bar;
                traced.order = at;
                if (bar.variable == invocant && !bar.window.empty()) {
                    traced.window = as + bar.window.Mid(own.length());
                    traced.variable = as.utf8_string();
                } else {
                    traced.unreachable = true;
                }
                bars->push_back(traced);
            }
            for (const FrameMade& frame : body.frames)
                if (frame.holder.StartsWith(own + "->"))
                    frames->push_back({as + frame.holder.Mid(own.length()), frame.line});
            Follow(body.methodCalls, invocant, as, &at, bars, frames, depth + 1);
        }
    }

private:
    // The sub named `method` of the mark's package, or null.
    const PerlSub* SubOfPackage(const std::string& method)
    {
        if (!m_listed)
            ListPackageSubs();
        const auto found = m_packageSubs.find(method);
        return found == m_packageSubs.end() ? nullptr : &m_subs[found->second];
    }

    // The subs of the mark's package by name: each sub's package found in
    // one pass over the subs (in the order of their heads) and the
    // packages (in the order of theirs): the last package begun above a
    // sub that hasn't ended there is the one it is in (PackageAt).
    void ListPackageSubs()
    {
        m_listed = true;
        const SourceStructure structure = ReadPerlStructure(m_lines);
        const std::vector<DeclaredClass>& classes = structure.classes;
        const wxString marked = PackageAt(structure, m_tokens[m_marked.head].line);
        std::vector<size_t> open;
        size_t next = 0;
        for (size_t i = 0; i < m_subs.size(); ++i) {
            ++t_windowWork;
            const int line = m_tokens[m_subs[i].head].line;
            for (; next < classes.size() && classes[next].head <= line; ++next)
                open.push_back(next);
            while (!open.empty() && classes[open.back()].end <= line)
                open.pop_back();
            const wxString package = open.empty() ? wxString("main") : classes[open.back()].name;
            if (package == marked && !m_subs[i].name.empty())
                m_packageSubs[m_subs[i].name] = i;
        }
    }

    const SourceLines& m_lines;
    const std::vector<PerlToken>& m_tokens;
    const std::vector<PerlSub>& m_subs;
    const PerlSub& m_marked;
    bool m_listed = false;
    std::unordered_map<std::string, size_t> m_packageSubs;
    std::unordered_set<size_t> m_followed;  // the heads of the subs followed, the mark's sub's among them
};

// A menu's events go to the frame that holds the menu bar, never to a
// dialog: where a SetMenuBar above the mark, or in a method of the class's
// the lines above call on the object (MenuBarTracer), names that frame,
// the read takes it for the window (and drops what it couldn't tell of the
// dialog's); where SetMenuBar is called on what names no window, on what
// the object doesn't reach, or on two, the refusal names the line. Where
// none is called, the object holds a frame other than the window (its
// menu bar may be set anywhere), the refusal names the frame's line;
// where it holds none the read stays: a popup menu's events go to the
// window it pops up on.
void ReadMenuBarWindow(WindowRead* read, const SourceLines& lines, const std::vector<PerlToken>& tokens,
                       const wxString& fileName)
{
    std::vector<MenuBarCall> bars;
    std::vector<FrameMade> frames;
    for (const WindowBlock& block : read->blocks) {
        bars.insert(bars.end(), block.menuBars.begin(), block.menuBars.end());
        frames.insert(frames.end(), block.frames.begin(), block.frames.end());
    }
    if (read->inSub) {
        const std::vector<std::string> objects = ObjectNames(*read);
        MenuBarTracer tracer(lines, tokens, read->subs, read->sub);
        for (const WindowBlock& block : read->blocks)
            for (const MethodCall& call : block.methodCalls)
                if (std::find(objects.begin(), objects.end(), call.variable) != objects.end())
                    tracer.Follow({call}, call.variable, wxString::FromUTF8(call.variable), nullptr, &bars, &frames);
        std::stable_sort(bars.begin(), bars.end(),
                         [](const MenuBarCall& a, const MenuBarCall& b) { return a.order < b.order; });
    }
    if (bars.empty()) {
        for (const FrameMade& frame : frames)
            if (read->fault.empty() && frame.holder != read->window)
                read->fault = wxString::Format(_("%s, line %d: the class's object holds the frame made here, but no "
                                                 "SetMenuBar above the text mark (nor in a method of the class "
                                                 "called there) sets its menu bar, so the wizards can't tell "
                                                 "which window the menu's events go to. Set the menu bar on the "
                                                 "frame above the mark (%s->SetMenuBar( ... ))."),
                                               fileName, frame.line + 1, frame.holder);
        return;
    }
    const MenuBarCall& bar = bars.back();
    const wxString barAt = wxString::Format(_("%s, line %d: "), fileName, bar.line + 1);
    read->fault.clear();
    if (bar.unreachable)
        read->fault = barAt + _("SetMenuBar is called in a method of the class on what the class's object doesn't "
                                "reach, so the wizards can't name the frame whose menu's events the handler is to "
                                "get. Keep the frame in a field of the object ($self->{frame} = ...) and call "
                                "SetMenuBar on that.");
    else if (bar.window.empty())
        read->fault = barAt + _("SetMenuBar is called on what is no variable, field or accessor, so the wizards can't "
                                "name the frame whose menu's events the handler is to get. Keep the frame in a "
                                "variable or a field (my $frame = ...) and call SetMenuBar on that.");
    for (const MenuBarCall& other : bars)
        if (read->fault.empty() && other.window != bar.window)
            read->fault = barAt + wxString::Format(_("SetMenuBar is called on both %s and %s above the text mark, so "
                                                     "the wizards don't know which frame's menu the handler's events "
                                                     "come from. Set the menu bar once, on its frame."),
                                                   other.window, bar.window);
    read->window = bar.window;
    read->variable = bar.variable;
    read->line = bar.line;
}

BindingRead ReadBinding(const SourceLines& lines, const std::vector<PerlToken>& tokens, int line,
                        const wxString& fileName, bool menu)
{
    BindingRead bound;
    bound.read = ReadWindow(lines, tokens, line, fileName);
    if (menu)
        ReadMenuBarWindow(&bound.read, lines, tokens, fileName);
    const WindowRead& read = bound.read;
    bound.fault = read.fault;
    if (!bound.fault.empty())
        return bound;
    bound.window = read.window;
    // The object is the window or an ancestor of it: command events rise
    // to it, and a menu's events are its own (a frame's, with its menu
    // bar, or a popup menu's window).
    wxString at = read.window;
    for (int step = 0; step < 64 && !at.empty(); ++step) {
        const std::string variable = at.ToStdString(wxConvUTF8);
        if (IsTheObjectsWindow(read, variable)) {
            bound.window = at;
            bound.object = variable;
            bound.onObject = true;
            return bound;
        }
        at = ParentOf(read, at);
    }
    // Else the object holds the window (a field, an accessor) or is one of
    // the sub's variables beside it: the binding, made on the window, calls
    // the object's method.
    const std::vector<std::string> objects = ObjectNames(read);
    if (read.window != wxString::FromUTF8(read.variable) &&
        std::find(objects.begin(), objects.end(), read.variable) != objects.end())
        bound.object = read.variable;
    else if (objects.size() == 1)
        bound.object = objects[0];
    else if (objects.size() > 1)
        bound.fault = wxString::Format(_("%s, line %d: both %s and %s may be the class's object above the text mark, "
                                         "so the wizards don't know which the handler is to run on. Make the "
                                         "object once above the mark."),
                                       fileName, line + 1, wxString::FromUTF8(objects[0]),
                                       wxString::FromUTF8(objects[1]));
    return bound;
}

}  // namespace

PerlHandlerPlace PerlHandlerBinding(const SourceLines& lines, const std::vector<PerlToken>& tokens, int line,
                                    const wxString& fileName, wxString* fault, bool menu)
{
    const BindingRead bound = ReadBinding(lines, tokens, line, fileName, menu);
    if (!bound.fault.empty()) {
        *fault = bound.fault;
        return PerlHandlerPlace();
    }
    PerlHandlerPlace place;
    place.window = bound.window;
    if (!bound.onObject)
        place.object = wxString::FromUTF8(bound.object);
    return place;
}

wxString PerlWindowOfObject(const SourceLines& lines, const std::vector<PerlToken>& tokens, int line,
                            const wxString& invocant, const wxString& fileName, wxString* fault)
{
    const BindingRead bound = ReadBinding(lines, tokens, line, fileName, false);
    if (!bound.fault.empty()) {
        *fault = bound.fault;
        return wxString();
    }
    const WindowRead& read = bound.read;
    const wxString object = wxString::FromUTF8(bound.object);
    // The object is the window the bindings use, or an ancestor of it
    // (FindWindow searches its children's children too).
    if (bound.onObject || (!object.empty() && bound.window == object))
        return invocant;
    if (!object.empty()) {
        // A field or an accessor of the object: the same from the method's.
        if (read.variable == bound.object)
            return invocant + bound.window.Mid(object.length());
        // A variable that a statement keeps in a field of the object.
        for (const WindowBlock& block : read.blocks)
            for (const WindowField& field : block.fields)
                if (field.variable == read.variable && field.object == bound.object)
                    return invocant + field.access;
    }
    int made = read.line;
    HoldsOf(read, read.variable, &made);
    *fault = wxString::Format(_("%s, line %d: the window the handlers are bound to, %s, is neither the class's object "
                                "(made by SUPER::new or blessed) nor kept in a field of it, so a method of the class, "
                                "which runs on the object, can't reach it. Keep the window in a field of the object "
                                "as you make it (my $dlg = $self->{dlg} = Wx::Dialog->new(...)) or make the object the "
                                "window."),
                              fileName, made + 1, read.window);
    return wxString();
}

size_t PerlWindowWork()
{
    return t_windowWork;
}

void AddPerlWindowWork(size_t tokens)
{
    t_windowWork += tokens;
}
