#include "reading/PerlWindow.h"

#include "reading/PerlTokens.h"
#include "reading/PerlWindowStatements.h"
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

// The statements' reading (PerlWindowStatements.h) that the window's
// decisions below take.
using perlwindow::DialogCall;
using perlwindow::FrameMade;
using perlwindow::MenuBarCall;
using perlwindow::MethodCall;
using perlwindow::ReadOpenBlocks;
using perlwindow::WindowBlock;
using perlwindow::WindowCandidate;
using perlwindow::WindowField;
using perlwindow::WindowHolds;
using perlwindow::WindowParent;

thread_local size_t t_windowWork = 0;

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
    read.blocks = ReadOpenBlocks(lines, tokens, read.sub, mark, functions);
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
                ReadOpenBlocks(m_lines, m_tokens, *callee, callee->close, {});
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

// An attribute a Moo, Moose or Mouse class declares ("has dialog => (is
// => 'rwp');"): the method that reads it and those that set it.
struct PerlAttribute
{
    wxString reader;
    std::vector<wxString> writers;
};

// Whether `name` is a plain Perl name ("dialog", "_set_dialog").
bool PlainPerlName(const wxString& name)
{
    if (name.empty() || (name[0] >= '0' && name[0] <= '9'))
        return false;
    for (const wxUniChar c : name)
        if (!(c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// The name a quoted string after token `before` holds ('rwp', "dialog"),
// which the tokens leave out: the text up to the next token on the line
// (or the line's end); empty unless it is one plain name in quotes.
wxString QuotedNameAfter(const SourceLines& lines, const std::vector<PerlToken>& tokens, size_t before)
{
    const PerlToken& from = tokens[before];
    if (from.line < 0 || static_cast<size_t>(from.line) >= lines.size())
        return wxString();
    const wxString& line = lines[static_cast<size_t>(from.line)];
    size_t end = line.length();
    if (before + 1 < tokens.size() && tokens[before + 1].line == from.line)
        end = tokens[before + 1].column;
    if (end <= from.end)
        return wxString();
    wxString text = line.Mid(from.end, end - from.end);
    text.Trim(false).Trim();
    if (text.length() < 3 || (text[0] != '\'' && text[0] != '"') || text.Last() != text[0])
        return wxString();
    text = text.Mid(1, text.length() - 2);
    return PlainPerlName(text) ? text : wxString();
}

// Reads "has NAME => ( OPTIONS );" (or "has 'NAME' => OPTIONS;") from the
// token `has`, its options not past `stop`: the accessors that Moo,
// Moose and Mouse make of "is" ('rw': NAME reads and sets it; 'rwp':
// NAME reads it, _set_NAME sets it; 'ro', 'lazy': NAME reads it), and of
// "reader", "writer" and "accessor" named in quotes.
bool ReadHas(const SourceLines& lines, const std::vector<PerlToken>& tokens, size_t has, size_t stop,
             PerlAttribute* attribute)
{
    const auto is = [&](size_t at, const char* text) { return at < stop && tokens[at].text == text; };
    size_t at = has + 1;
    wxString name;
    if (at < stop && tokens[at].kind == PerlTokenKind::Word && (is(at + 1, "=>") || is(at + 1, ","))) {
        name = wxString::FromUTF8(tokens[at].text);
        ++at;
    } else if (is(at, "=>") || is(at, ",")) {
        name = QuotedNameAfter(lines, tokens, has);
    }
    if (!PlainPerlName(name))
        return false;
    // The options: in brackets (up to the one that closes them), or up to
    // the statement's end.
    size_t from = at + 1;
    const size_t end = stop;
    if (is(from, "("))
        ++from;
    wxString kind, reader, writer, accessor;
    int depth = 0;
    for (size_t i = from; i < end && depth >= 0; ++i) {
        ++t_windowWork;
        if (tokens[i].text == ";")
            break;
        depth += PerlBracketStep(tokens[i]);
        if (depth != 0 || tokens[i].kind != PerlTokenKind::Word || !is(i + 1, "=>"))
            continue;
        // A value that is a quoted name alone.
        if (i + 2 < end && !is(i + 2, ",") && !is(i + 2, ")") && !is(i + 2, ";"))
            continue;
        const std::string& key = tokens[i].text;
        const wxString value = QuotedNameAfter(lines, tokens, i + 1);
        if (key == "is")
            kind = value;
        else if (key == "reader")
            reader = value;
        else if (key == "writer")
            writer = value;
        else if (key == "accessor")
            accessor = value;
    }
    if (!accessor.empty()) {
        attribute->reader = accessor;
        attribute->writers.push_back(accessor);
    } else if (kind == "rw" && reader.empty() && writer.empty()) {
        attribute->reader = name;
        attribute->writers.push_back(name);
    } else if (kind == "rw" || kind == "rwp" || kind == "ro" || kind == "lazy" || !reader.empty()) {
        attribute->reader = reader.empty() ? name : reader;
        if (kind == "rwp")
            attribute->writers.push_back("_set_" + name);
    }
    if (!writer.empty())
        attribute->writers.push_back(writer);
    return true;
}

// The attributes the package of the sub `marked` declares with "has"
// (each at a statement's start, in that package), where the package uses
// Moo, Moose or Mouse (whose "has" it is); empty otherwise. Each token is
// visited once: the packages of the statements that start with "has" or
// "use" are found in one pass over them and the packages (as
// MenuBarTracer lists subs).
std::vector<PerlAttribute> ReadPackageAttributes(const SourceLines& lines, const std::vector<PerlToken>& tokens,
                                                 const PerlSub& marked)
{
    std::vector<size_t> starts;
    for (size_t i = 0; i < tokens.size(); ++i) {
        ++t_windowWork;
        const bool start = i == 0 || tokens[i - 1].text == ";" || tokens[i - 1].text == "{" ||
                           tokens[i - 1].text == "}";
        if (start && tokens[i].kind == PerlTokenKind::Word && (tokens[i].text == "has" || tokens[i].text == "use"))
            starts.push_back(i);
    }
    if (starts.empty())
        return {};
    const SourceStructure structure = ReadPerlStructure(lines);
    const std::vector<DeclaredClass>& classes = structure.classes;
    const wxString package = PackageAt(structure, tokens[marked.head].line);
    std::vector<size_t> open;
    size_t next = 0;
    bool moo = false;
    std::vector<PerlAttribute> attributes;
    for (size_t k = 0; k < starts.size(); ++k) {
        ++t_windowWork;
        const size_t at = starts[k];
        const int line = tokens[at].line;
        for (; next < classes.size() && classes[next].head <= line; ++next)
            open.push_back(next);
        while (!open.empty() && classes[open.back()].end <= line)
            open.pop_back();
        if ((open.empty() ? wxString("main") : classes[open.back()].name) != package)
            continue;
        if (tokens[at].text == "use") {
            const std::string used = at + 1 < tokens.size() ? tokens[at + 1].text : std::string();
            moo = moo || used == "Moo" || used == "Moose" || used == "Mouse";
            continue;
        }
        // Up to the next such statement at most: each token is read once.
        const size_t stop = k + 1 < starts.size() ? starts[k + 1] : tokens.size();
        PerlAttribute attribute;
        if (ReadHas(lines, tokens, at, stop, &attribute))
            attributes.push_back(attribute);
    }
    return moo ? attributes : std::vector<PerlAttribute>();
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
        // A variable the object's attribute is set to through its writer
        // ("$self->_set_dialog( $dialog );"), read through its reader.
        bool attributesRead = false;
        std::vector<PerlAttribute> attributes;
        for (const WindowBlock& block : read.blocks)
            for (const MethodCall& call : block.methodCalls) {
                if (call.argument.empty() || call.argument != read.variable || call.variable != bound.object)
                    continue;
                if (!attributesRead) {
                    attributes = ReadPackageAttributes(lines, tokens, read.sub);
                    attributesRead = true;
                }
                const wxString method = wxString::FromUTF8(call.method);
                for (const PerlAttribute& attribute : attributes)
                    if (!attribute.reader.empty() &&
                        std::find(attribute.writers.begin(), attribute.writers.end(), method) !=
                            attribute.writers.end())
                        return invocant + "->" + attribute.reader;
            }
    }
    int made = read.line;
    HoldsOf(read, read.variable, &made);
    *fault = wxString::Format(_("%s, line %d: the window the handlers are bound to, %s, is neither the class's object "
                                "(made by SUPER::new or blessed) nor kept in a field of it, so a method of the class, "
                                "which runs on the object, can't reach it. Keep the window in a field of the object "
                                "as you make it (my $dlg = $self->{dlg} = Wx::Dialog->new(...)), or set an attribute "
                                "of the class to it through its writer ($self->_set_dlg($dlg) for has dlg => (is => "
                                "'rwp')), or make the object the window."),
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
