#include "reading/perl/PerlWindow.h"

#include "reading/perl/PerlTokens.h"
#include "reading/perl/PerlWindowPackage.h"
#include "reading/perl/PerlWindowStatements.h"
#include "reading/text/ReadingWork.h"
#include "reading/text/SourceStructure.h"

#include <wx/intl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// The statements' reading (PerlWindowStatements.h) and the package's
// (PerlWindowPackage.h) that the window's decisions below take.
using perlwindow::AccessorRead;
using perlwindow::AttributeValue;
using perlwindow::DialogCall;
using perlwindow::FrameMade;
using perlwindow::MarkedPackage;
using perlwindow::MenuBarCall;
using perlwindow::MethodCall;
using perlwindow::PerlAttribute;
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
    // The package of the mark's sub, its subs among every sub of the file
    // (null where the mark stands in no sub).
    std::unique_ptr<MarkedPackage> package;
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

// An attribute of the class's object (Moo, Moose, Mouse) as the lines
// above the mark hold it: the variable they read it into ("my $dialog =
// $self->dialog;"), or the object's reader ("$self->dialog") where they
// read it into none and one variable holds the object.
struct AttributeHeld
{
    const PerlAttribute* attribute;
    wxString window;       // "$dialog", "$self->dialog"
    std::string variable;  // "$dialog", "$self"
    int line;              // the line that reads it, or -1
    size_t order;          // the index of that line's first token in the sub read (0: none)
};

std::vector<AttributeHeld> AttributesHeld(WindowRead& read)
{
    std::vector<AttributeHeld> held;
    if (!read.package)
        return held;
    const std::vector<std::string> objects = ObjectNames(read);
    std::unordered_set<const PerlAttribute*> readAbove;
    for (const WindowBlock& block : read.blocks)
        for (const AccessorRead& accessor : block.reads) {
            AddPerlWindowWork(1);
            if (std::find(objects.begin(), objects.end(), accessor.object) == objects.end())
                continue;
            if (const PerlAttribute* attribute = read.package->AttributeReadBy(accessor.method)) {
                held.push_back({attribute, wxString::FromUTF8(accessor.variable), accessor.variable, accessor.line,
                                accessor.order});
                readAbove.insert(attribute);
            }
        }
    if (objects.size() != 1)
        return held;
    for (const PerlAttribute& attribute : read.package->Attributes()) {
        AddPerlWindowWork(1);
        if (!attribute.reader.empty() && readAbove.count(&attribute) == 0 &&
            read.package->AttributeReadBy(attribute.reader.utf8_string()) == &attribute)
            held.push_back({&attribute, wxString::FromUTF8(objects[0]) + "->" + attribute.reader, objects[0], -1, 0});
    }
    return held;
}

// Where the lines above the mark call no dialog function: the window an
// attribute of the class's object holds whose builder or default the
// dialog function fills, as the lines above hold it (AttributesHeld).
// False where no attribute holds one; the read's fault where two windows
// may be the one.
bool ReadAttributeWindow(WindowRead* read, int line, const wxString& fileName)
{
    std::vector<AttributeHeld> filled;
    for (const AttributeHeld& held : AttributesHeld(*read))
        if (read->package->ValueOf(*held.attribute).filled >= 0)
            filled.push_back(held);
    if (filled.empty())
        return false;
    const AttributeHeld& held = filled.front();
    for (const AttributeHeld& other : filled)
        if (read->fault.empty() && other.window != held.window)
            read->fault = wxString::Format(_("%s, line %d: both %s and %s hold a window that the dialog function "
                                             "fills where the class's attributes are built, so the wizards don't "
                                             "know which to bind the handler to. Call the dialog function on the "
                                             "window above the mark."),
                                           fileName, line + 1, held.window, other.window);
    read->window = held.window;
    read->variable = held.variable;
    read->line = held.line >= 0 ? held.line : read->package->ValueOf(*held.attribute).filled;
    return true;
}

WindowRead ReadWindow(const SourceLines& lines, const std::vector<PerlToken>& tokens, int line,
                      const wxString& fileName, const PerlModuleBasesOf& modules)
{
    WindowRead read;
    // The mark: the first token not above the line.
    const size_t mark = static_cast<size_t>(
        std::lower_bound(tokens.begin(), tokens.end(), line, [](const PerlToken& token, int at) { return token.line < at; }) -
        tokens.begin());
    // The innermost sub whose body holds the mark.
    std::vector<PerlSub> subs = ReadPerlSubs(tokens);
    for (const PerlSub& sub : subs)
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
    read.package =
        std::make_unique<MarkedPackage>(lines, tokens, std::move(subs), read.sub, std::move(functions), modules);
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
    if (ReadAttributeWindow(&read, line, fileName))
        return read;
    // The class's object is the window where the class is one: a window
    // blessed into a class that is none has none of a window's methods.
    // (Where the lines above fill the object with the dialog function, or
    // make a window in it, it is one, or they fail before the mark.)
    std::string unshown;  // the object, where the class is not shown to be a window
    const auto objectsOnly = [&](std::vector<std::string> objects) {
        if (!objects.empty() && !read.package->IsAWindow()) {
            unshown = objects[0];
            objects.clear();
        }
        return objects;
    };
    std::vector<std::string> names = objectsOnly(NamesHolding(read, WindowHolds::Object));
    if (names.empty())
        for (const std::string& name : NamesHolding(read, WindowHolds::Window))
            if (!IsTheObjectsWindow(read, name) || read.package->IsAWindow())
                names.push_back(name);
    if (names.empty() && read.sub.name != "new")
        names = objectsOnly(NamesHolding(read, WindowHolds::Argument));
    if (names.size() == 1) {
        read.variable = names[0];
        read.window = wxString::FromUTF8(names[0]);
        read.line = line;
    } else if (names.empty() && !unshown.empty()) {
        read.fault = where + wxString::Format(_("the class %s is not shown to be a window: none of its use base, use "
                                                "parent, @ISA or extends names a window class of the toolkit (such as "
                                                "Wx::Dialog) or a class of this file that is one, so its object %s is "
                                                "no window to bind the class's handlers to or for its getters to "
                                                "search, and no variable above the text mark holds the window the "
                                                "dialog function fills. Call the dialog function on the window above "
                                                "the mark, or name the window class the class derives from."),
                                              read.package->Name(), wxString::FromUTF8(unshown));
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
// under an "if" may not run).
class MenuBarTracer
{
public:
    MenuBarTracer(const SourceLines& lines, const std::vector<PerlToken>& tokens, MarkedPackage& package)
        : m_lines(lines), m_tokens(tokens), m_package(package)
    {
        m_followed.insert(package.Marked().head);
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
            const PerlSub* callee = m_package.Sub(call.method);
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
    const SourceLines& m_lines;
    const std::vector<PerlToken>& m_tokens;
    MarkedPackage& m_package;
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
        MenuBarTracer tracer(lines, tokens, *read->package);
        for (const WindowBlock& block : read->blocks)
            for (const MethodCall& call : block.methodCalls)
                if (std::find(objects.begin(), objects.end(), call.variable) != objects.end())
                    tracer.Follow({call}, call.variable, wxString::FromUTF8(call.variable), nullptr, &bars, &frames);
        // The frames the object's attributes hold: read into a variable
        // above the mark, or else as the object reads them.
        for (const AttributeHeld& held : AttributesHeld(*read)) {
            const AttributeValue& value = read->package->ValueOf(*held.attribute);
            if (value.menuBar >= 0)
                bars.push_back({held.window, held.variable, value.menuBar, held.order});
            else if (value.frame >= 0)
                frames.push_back({held.window, value.frame});
        }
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
                        const wxString& fileName, bool menu, const PerlModuleBasesOf& modules)
{
    BindingRead bound;
    bound.read = ReadWindow(lines, tokens, line, fileName, modules);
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
                                    const wxString& fileName, wxString* fault, bool menu,
                                    const PerlModuleBasesOf& modules)
{
    const BindingRead bound = ReadBinding(lines, tokens, line, fileName, menu, modules);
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
                            const wxString& invocant, const wxString& fileName, wxString* fault,
                            const PerlModuleBasesOf& modules)
{
    const BindingRead bound = ReadBinding(lines, tokens, line, fileName, false, modules);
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
        // ("$self->_set_dialog( $dialog );"), or read from it ("my $dialog
        // = $self->dialog;"): read through its reader.
        MarkedPackage& package = *read.package;
        for (const WindowBlock& block : read.blocks) {
            for (const MethodCall& call : block.methodCalls) {
                if (call.argument.empty() || call.argument != read.variable || call.variable != bound.object)
                    continue;
                const wxString method = wxString::FromUTF8(call.method);
                for (const PerlAttribute& attribute : package.Attributes())
                    if (!attribute.reader.empty() &&
                        std::find(attribute.writers.begin(), attribute.writers.end(), method) !=
                            attribute.writers.end())
                        return invocant + "->" + attribute.reader;
            }
            // (A role's attribute the class reads is read the same way.)
            for (const AccessorRead& accessor : block.reads)
                if (accessor.variable == read.variable && accessor.object == bound.object &&
                    (package.AttributeReadBy(accessor.method) || package.RoleAttributeReader(accessor.method)))
                    return invocant + "->" + wxString::FromUTF8(accessor.method);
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
