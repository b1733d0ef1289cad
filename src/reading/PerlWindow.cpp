#include "reading/PerlWindow.h"

#include "reading/PerlTokens.h"

#include <wx/intl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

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
};

// Reads the statements of a sub's body up to a token (the mark), keeping
// only what the blocks still open there hold.
class WindowReader
{
public:
    WindowReader(const SourceLines& lines, const std::vector<PerlToken>& tokens, const PerlSub& sub, size_t mark,
                 const std::vector<wxString>& dialogFunctions)
        : m_lines(lines), m_tokens(tokens), m_sub(sub), m_mark(mark), m_functions(dialogFunctions)
    {
    }

    // The open blocks, the sub's body first.
    std::vector<WindowBlock> Read()
    {
        m_blocks.assign(1, WindowBlock());
        // A signature's first variable is the first argument.
        if (m_sub.signature != 0) {
            const std::string first = PerlScalarAt(m_tokens, m_sub.signature + 1);
            if (!first.empty())
                m_blocks[0].candidates.push_back({first, WindowHolds::Argument, m_tokens[m_sub.signature].line});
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
            else if (token.kind == PerlTokenKind::Word && DialogFunction(token.text) && Is(at + 1, "("))
                ReadDialogCall(at + 1);
            else if (StatementStart(at))
                ReadAssignment(at);
            if (StatementStart(at))
                ReadFields(at);
        }
        return m_blocks;
    }

private:
    bool Is(size_t at, const char* text) const { return at < m_tokens.size() && m_tokens[at].text == text; }

    bool StatementStart(size_t at) const { return Is(at - 1, ";") || Is(at - 1, "{") || Is(at - 1, "}"); }

    // A dialog function's name, bare or qualified ("main::BuyDialogFunc").
    bool DialogFunction(const std::string& word) const
    {
        const wxString name = wxString::FromUTF8(word);
        for (const wxString& function : m_functions)
            if (name == function || name.EndsWith("::" + function))
                return true;
        return false;
    }

    // The end of the statement from `at`: its ";" outside brackets, or the
    // bracket that closes around it, or the mark.
    size_t StatementEnd(size_t at) const
    {
        int depth = 0;
        for (; at < m_mark; ++at) {
            depth += PerlBracketStep(m_tokens[at]);
            if (depth < 0 || (depth == 0 && m_tokens[at].text == ";"))
                break;
        }
        return at;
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
        const size_t close = PerlClosingBracket(m_tokens, at + 3);
        return close < m_mark ? close + 1 : at;
    }

    // Whether a variable holds a window above: made by a constructor, or a
    // method's first argument.
    bool HoldsAWindow(const std::string& variable) const
    {
        for (const WindowBlock& block : m_blocks)
            for (const WindowCandidate& candidate : block.candidates)
                if (candidate.name == variable &&
                    (candidate.holds == WindowHolds::Object || candidate.holds == WindowHolds::Window ||
                     (candidate.holds == WindowHolds::Argument && m_sub.name != "new")))
                    return true;
        return false;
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
        for (size_t i = equals + 1; i < end; ++i) {
            const std::string& text = m_tokens[i].text;
            const bool newNamed = text.size() > 5 && text.compare(text.size() - 5, 5, "::new") == 0;
            // "->SUPER::new", "->Wx::Dialog::new", and "Wx::Dialog::new(
            // $class, ...)", which blesses into the class it is given.
            if ((newNamed && (Is(i - 1, "->") || Is(i + 1, "("))) || text == "next::method")
                return WindowHolds::Object;
            if (text == "bless")
                return Blessed(i);
            if (text.rfind("Wx::", 0) == 0 && Is(i + 1, "->") && Is(i + 2, "new"))
                return WindowHolds::Window;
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
        const WindowHolds holds = ValueHolds(value, list);
        if (holds != WindowHolds::Nothing)
            block.candidates.push_back({variable, holds, m_tokens[at].line});
    }

    // The block that declares a variable (the sub's body when no open
    // block does).
    WindowBlock& Owner(const std::string& variable)
    {
        size_t owner = m_blocks.size();
        while (owner > 1 && std::find(m_blocks[owner - 1].declared.begin(), m_blocks[owner - 1].declared.end(),
                                      variable) == m_blocks[owner - 1].declared.end())
            --owner;
        return m_blocks[owner - 1];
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
            while (value < m_mark && !Is(value, ")") && !Is(value, ";"))
                ++value;
        if (list && Is(value, ")"))
            ++value;
        if (!Is(value, "=") || value >= m_mark)
            return;
        const WindowHolds holds = ValueHolds(value, list);
        if (holds != WindowHolds::Nothing)
            Owner(variable).candidates.push_back({variable, holds, m_tokens[at].line});
    }

    // "bless $NAME, ..." and "bless( $NAME, ... )".
    void ReadBless(size_t at)
    {
        size_t name = at + 1;
        if (Is(name, "("))
            ++name;
        const std::string variable = PerlScalarAt(m_tokens, name);
        if (!variable.empty() && name + 2 < m_mark && (Is(name + 2, ",") || Is(name + 2, ")")))
            Owner(variable).candidates.push_back({variable, Blessed(at), m_tokens[at].line});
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

    // The dialog function's call from its "(": its first argument.
    void ReadDialogCall(size_t open)
    {
        const size_t first = open + 1;
        DialogCall call{PerlScalarAt(m_tokens, first), wxString(), wxString(), m_tokens[open].line};
        size_t end = first;
        int depth = 0;
        for (; end < m_mark; ++end) {
            depth += PerlBracketStep(m_tokens[end]);
            if (depth < 0 || (depth == 0 && Is(end, ",")))
                break;
        }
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
    const std::vector<wxString>& m_functions;
    std::vector<WindowBlock> m_blocks;
};

// The window read at a line, or why there is none.
struct WindowRead
{
    PerlSub sub;
    bool inSub = false;
    std::vector<WindowBlock> blocks;
    wxString window;  // "$dlg", "$self->{dlg}"
    std::string variable;
    int line = -1;    // the line that decides, counted from 0
    wxString fault;
};

// The names (each once) that hold `holds` in the blocks.
std::vector<std::string> NamesHolding(const std::vector<WindowBlock>& blocks, WindowHolds holds)
{
    std::vector<std::string> names;
    for (const WindowBlock& block : blocks)
        for (const WindowCandidate& candidate : block.candidates)
            if (candidate.holds == holds && std::find(names.begin(), names.end(), candidate.name) == names.end())
                names.push_back(candidate.name);
    return names;
}

// What a variable holds in the blocks, each kind once; its line in *line.
std::vector<WindowHolds> HoldsOf(const WindowRead& read, const std::string& variable, int* line)
{
    std::vector<WindowHolds> holds;
    for (const WindowBlock& block : read.blocks)
        for (const WindowCandidate& candidate : block.candidates)
            if (candidate.name == variable && std::find(holds.begin(), holds.end(), candidate.holds) == holds.end()) {
                holds.push_back(candidate.holds);
                *line = candidate.line;
            }
    // A constructor's first argument is its class.
    if (read.sub.name == "new")
        holds.erase(std::remove(holds.begin(), holds.end(), WindowHolds::Argument), holds.end());
    return holds;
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
    for (const PerlSub& sub : ReadPerlSubs(tokens))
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
    std::vector<std::string> names = NamesHolding(read.blocks, WindowHolds::Object);
    if (names.empty())
        names = NamesHolding(read.blocks, WindowHolds::Window);
    if (names.empty() && read.sub.name != "new")
        names = NamesHolding(read.blocks, WindowHolds::Argument);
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
    for (WindowHolds holds : HoldsOf(read, variable, &line))
        if (holds == WindowHolds::Object || holds == WindowHolds::Argument)
            return true;
    return false;
}

// The variables that may hold the class's object in the read's sub, each
// once: a window or a plain object made or blessed, a method's first
// argument.
std::vector<std::string> ObjectNames(const WindowRead& read)
{
    std::vector<std::string> names;
    for (const WindowBlock& block : read.blocks)
        for (const WindowCandidate& candidate : block.candidates) {
            int line = -1;
            std::vector<WindowHolds> holds = HoldsOf(read, candidate.name, &line);
            holds.erase(std::remove(holds.begin(), holds.end(), WindowHolds::Window), holds.end());
            if (!holds.empty() && std::find(names.begin(), names.end(), candidate.name) == names.end())
                names.push_back(candidate.name);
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

BindingRead ReadBinding(const SourceLines& lines, const std::vector<PerlToken>& tokens, int line,
                        const wxString& fileName)
{
    BindingRead bound;
    bound.read = ReadWindow(lines, tokens, line, fileName);
    const WindowRead& read = bound.read;
    bound.fault = read.fault;
    if (!bound.fault.empty())
        return bound;
    bound.window = read.window;
    // The object is the window or an ancestor of it: command events rise
    // to it, and a menu's events are its own.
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
                                    const wxString& fileName, wxString* fault)
{
    const BindingRead bound = ReadBinding(lines, tokens, line, fileName);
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
    const BindingRead bound = ReadBinding(lines, tokens, line, fileName);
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
