// The control event catalogue: for each kind of control that the
// event-handler wizard offers, the event-table macros a handler for it can
// be bound with, in the order the wizard lists them, and the event class
// the toolkit passes to that handler.
//
// A row's key is the toolkit class of the control kind (the class name in
// the item kind rows, ItemKinds.cpp, which is also the name of a picked
// control's item), or "(wxWindow)" for a window of any class, such as the
// handler's own; a few keys (wxCheckListBox, wxScrollBar, wxToolBar) name
// classes that are no control item of their own. The rows stand in the
// order of the wizard's control-type choice, which lists their keys: the
// rows of ControlEvents.cpp first, then the rows that kinds declare in
// their own files (the kind row's events), in the order of the kind rows.
//
// The events of menu entries, which the menu-handler wizard offers, follow
// at the end.
//
// Every entry is checked against the toolkit's headers by compiling a
// handler of its event class bound with its macro (see the consumer check
// check_event_catalogue.sh), and against the Python and Perl bindings.
#pragma once

#include "codegen/Language.h"

#include <wx/string.h>

#include <cstddef>
#include <vector>

// Bits of the languages whose toolkit binding lacks an event's macro.
enum : unsigned
{
    kMissingInPerl = 1u << static_cast<int>(CodeLanguage::Perl),
};

struct ControlEvent
{
    const char* macro;       // "EVT_BUTTON"
    const char* eventClass;  // what the handler receives: "wxCommandEvent"
    bool takesId;            // bound with the control's identifier: EVT_BUTTON(id, fn); else EVT_SIZE(fn)
    // A command event travels up to the parent windows, so a handler in the
    // dialog's class receives it; any other event reaches only the window
    // it happens in (a handler for it belongs in a class derived from the
    // control).
    bool propagates;
    unsigned missingIn = 0;  // kMissingIn... bits

    bool IsIn(CodeLanguage language) const { return (missingIn & (1u << static_cast<int>(language))) == 0; }
};

// An event bound with the control's identifier, whose event travels to the
// parent windows (every command event).
constexpr ControlEvent Command(const char* macro, const char* eventClass = "wxCommandEvent", unsigned missingIn = 0)
{
    return {macro, eventClass, true, true, missingIn};
}

// An event of the window itself, bound without an identifier; it stays in
// the window where it happens.
constexpr ControlEvent Own(const char* macro, const char* eventClass)
{
    return {macro, eventClass, false, false};
}

// A run of entries in the catalogue.
struct ControlEventRun
{
    const ControlEvent* first = nullptr;
    size_t count = 0;
};

template <size_t N>
constexpr ControlEventRun Run(const ControlEvent (&events)[N])
{
    return {events, N};
}

// A kind's own row (ItemKindRow::events) may leave its key, its C++ header
// and its Python module null: the catalogue takes the kind's class, header
// and module.
struct ControlEventRow
{
    const char* controlType;  // "(wxWindow)", "wxButton", ...
    // The entries are runs one after the other; several rows share a run
    // (the window events, the scroll events).
    ControlEventRun runs[3];
    // Where the macros and event classes are declared, when more than the
    // toolkit's main header or module is needed: the C++ header and the
    // Python module. Null: "wx/wx.h", "wx".
    const char* cppHeader;
    const char* pythonModule;

    // The entries, in the order the wizard lists them.
    std::vector<const ControlEvent*> Events() const;
};

struct ControlEventRows
{
    const ControlEventRow* first;
    const ControlEventRow* last;
    const ControlEventRow* begin() const { return first; }
    const ControlEventRow* end() const { return last; }
    size_t size() const { return static_cast<size_t>(last - first); }
};

// Every row, in the order of the wizard's control-type choice.
ControlEventRows ControlEventCatalogue();
// The keys of the rows in that order, ended by a null: the entries of the
// wizard's control-type choice.
const char* const* ControlTypeNames();
// The row of a control type (compared exactly), or null.
const ControlEventRow* FindControlEvents(const wxString& controlType);

// The events of a menu entry, which the menu-handler wizard offers, in the
// order of its event-type choice (the wizard reads the choice by index).
ControlEventRun MenuEvents();
// Their macros in that order, ended by a null: the entries of that choice.
extern const char* const kMenuEventNames[];
