/*
 * Builds the catalogue that tells which event macros suit which control type. Constant arrays hold
 * the events, rows join up to three of them under a key, and Catalogue adds the rows that the
 * registered item kinds bring along. The finished catalogue is made once, on first use, and does
 * not change afterwards, so the lookup functions hand out pointers into it that stay valid for the
 * rest of the program. Menu events stand apart from the rows and have a name list of their own.
 */
#include "items/ControlEvents.h"

#include "model/ItemFactory.h"

#include <iterator>

namespace {

// The window events every window has. The erase event is a run of its own:
// a scrolled window does not offer it.
const ControlEvent kKeyAndPaintEvents[] = {
    Own("EVT_CHAR", "wxKeyEvent"),
    Own("EVT_KEY_UP", "wxKeyEvent"),
    Own("EVT_KEY_DOWN", "wxKeyEvent"),
    Own("EVT_PAINT", "wxPaintEvent"),
};

const ControlEvent kEraseEvent[] = {
    Own("EVT_ERASE_BACKGROUND", "wxEraseEvent"),
};

// Kept apart from the erase event so that a scrolled window can take this run and the key run
// without it.
const ControlEvent kSizeFocusAndMouseEvents[] = {
    Own("EVT_SIZE", "wxSizeEvent"),
    Own("EVT_SET_FOCUS", "wxFocusEvent"),
    Own("EVT_KILL_FOCUS", "wxFocusEvent"),
    Own("EVT_MOUSE_EVENTS", "wxMouseEvent"),
    Own("EVT_ENTER_WINDOW", "wxMouseEvent"),
    Own("EVT_LEAVE_WINDOW", "wxMouseEvent"),
    Own("EVT_MOTION", "wxMouseEvent"),
    Own("EVT_LEFT_DOWN", "wxMouseEvent"),
    Own("EVT_LEFT_UP", "wxMouseEvent"),
    Own("EVT_RIGHT_DOWN", "wxMouseEvent"),
    Own("EVT_RIGHT_UP", "wxMouseEvent"),
    Own("EVT_MIDDLE_DOWN", "wxMouseEvent"),
    Own("EVT_MIDDLE_UP", "wxMouseEvent"),
    Own("EVT_LEFT_DCLICK", "wxMouseEvent"),
    Own("EVT_RIGHT_DCLICK", "wxMouseEvent"),
    Own("EVT_MIDDLE_DCLICK", "wxMouseEvent"),
};

// The scroll bars of a scrolled window itself.
const ControlEvent kScrollWindowEvents[] = {
    Own("EVT_SCROLLWIN", "wxScrollWinEvent"),
    Own("EVT_SCROLLWIN_TOP", "wxScrollWinEvent"),
    Own("EVT_SCROLLWIN_BOTTOM", "wxScrollWinEvent"),
    Own("EVT_SCROLLWIN_LINEUP", "wxScrollWinEvent"),
    Own("EVT_SCROLLWIN_LINEDOWN", "wxScrollWinEvent"),
    Own("EVT_SCROLLWIN_PAGEUP", "wxScrollWinEvent"),
    Own("EVT_SCROLLWIN_PAGEDOWN", "wxScrollWinEvent"),
    Own("EVT_SCROLLWIN_THUMBTRACK", "wxScrollWinEvent"),
    Own("EVT_SCROLLWIN_THUMBRELEASE", "wxScrollWinEvent"),
};

// A scroll bar or slider control: command scroll events, by identifier.
const ControlEvent kCommandScrollEvents[] = {
    Command("EVT_COMMAND_SCROLL", "wxScrollEvent"),
    Command("EVT_COMMAND_SCROLL_TOP", "wxScrollEvent"),
    Command("EVT_COMMAND_SCROLL_BOTTOM", "wxScrollEvent"),
    Command("EVT_COMMAND_SCROLL_LINEUP", "wxScrollEvent"),
    Command("EVT_COMMAND_SCROLL_LINEDOWN", "wxScrollEvent"),
    Command("EVT_COMMAND_SCROLL_PAGEUP", "wxScrollEvent"),
    Command("EVT_COMMAND_SCROLL_PAGEDOWN", "wxScrollEvent"),
    Command("EVT_COMMAND_SCROLL_THUMBTRACK", "wxScrollEvent"),
    Command("EVT_COMMAND_SCROLL_THUMBRELEASE", "wxScrollEvent"),
};

// With no class given, Command() fills in wxCommandEvent; events that carry more data name their
// own class.
const ControlEvent kButtonEvents[] = {Command("EVT_BUTTON")};
const ControlEvent kCheckBoxEvents[] = {Command("EVT_CHECKBOX")};
const ControlEvent kRadioButtonEvents[] = {Command("EVT_RADIOBUTTON")};
const ControlEvent kChoiceEvents[] = {Command("EVT_CHOICE")};
const ControlEvent kComboBoxEvents[] = {Command("EVT_COMBOBOX"), Command("EVT_TEXT")};
// Shared by wxListBox and wxCheckListBox, so a change here shows in both.
const ControlEvent kListBoxEvents[] = {Command("EVT_LISTBOX"), Command("EVT_LISTBOX_DCLICK")};
const ControlEvent kCheckListBoxEvents[] = {Command("EVT_CHECKLISTBOX")};
const ControlEvent kRadioBoxEvents[] = {Command("EVT_RADIOBOX")};
// A URL event carries the URL's range and the mouse event in its own class.
const ControlEvent kTextCtrlEvents[] = {
    Command("EVT_TEXT"),
    Command("EVT_TEXT_ENTER"),
    Command("EVT_TEXT_MAXLEN"),
    Command("EVT_TEXT_URL", "wxTextUrlEvent"),
};
// The handler receives a wxSpinEvent, not the plain command event that is Command()'s default.
const ControlEvent kSpinCtrlEvents[] = {Command("EVT_SPINCTRL", "wxSpinEvent")};
const ControlEvent kSpinButtonEvents[] = {
    Command("EVT_SPIN", "wxSpinEvent"),
    Command("EVT_SPIN_UP", "wxSpinEvent"),
    Command("EVT_SPIN_DOWN", "wxSpinEvent"),
};
const ControlEvent kSliderEvents[] = {Command("EVT_SLIDER")};

const ControlEvent kTreeCtrlEvents[] = {
    Command("EVT_TREE_SEL_CHANGED", "wxTreeEvent"),
    Command("EVT_TREE_SEL_CHANGING", "wxTreeEvent"),
    Command("EVT_TREE_ITEM_ACTIVATED", "wxTreeEvent"),
    Command("EVT_TREE_ITEM_EXPANDED", "wxTreeEvent"),
    Command("EVT_TREE_ITEM_EXPANDING", "wxTreeEvent"),
    Command("EVT_TREE_ITEM_COLLAPSED", "wxTreeEvent"),
    Command("EVT_TREE_ITEM_COLLAPSING", "wxTreeEvent"),
    Command("EVT_TREE_DELETE_ITEM", "wxTreeEvent"),
    Command("EVT_TREE_ITEM_RIGHT_CLICK", "wxTreeEvent"),
    Command("EVT_TREE_ITEM_MIDDLE_CLICK", "wxTreeEvent"),
    Command("EVT_TREE_KEY_DOWN", "wxTreeEvent"),
    Command("EVT_TREE_BEGIN_DRAG", "wxTreeEvent"),
    Command("EVT_TREE_BEGIN_RDRAG", "wxTreeEvent"),
    Command("EVT_TREE_BEGIN_LABEL_EDIT", "wxTreeEvent"),
    Command("EVT_TREE_END_LABEL_EDIT", "wxTreeEvent"),
};

// Events() does not filter by language: the entry marked as missing in Perl is still listed, and
// only IsIn() tells it apart. A caller that writes Perl has to ask.
const ControlEvent kListCtrlEvents[] = {
    Command("EVT_LIST_ITEM_SELECTED", "wxListEvent"),
    Command("EVT_LIST_ITEM_DESELECTED", "wxListEvent"),
    Command("EVT_LIST_ITEM_ACTIVATED", "wxListEvent"),
    Command("EVT_LIST_DELETE_ITEM", "wxListEvent"),
    Command("EVT_LIST_DELETE_ALL_ITEMS", "wxListEvent"),
    Command("EVT_LIST_ITEM_RIGHT_CLICK", "wxListEvent"),
    // wxPerl does not export this one.
    Command("EVT_LIST_ITEM_MIDDLE_CLICK", "wxListEvent", kMissingInPerl),
    Command("EVT_LIST_COL_CLICK", "wxListEvent"),
    Command("EVT_LIST_KEY_DOWN", "wxListEvent"),
    Command("EVT_LIST_BEGIN_DRAG", "wxListEvent"),
    Command("EVT_LIST_BEGIN_RDRAG", "wxListEvent"),
    Command("EVT_LIST_BEGIN_LABEL_EDIT", "wxListEvent"),
    Command("EVT_LIST_END_LABEL_EDIT", "wxListEvent"),
    Command("EVT_LIST_INSERT_ITEM", "wxListEvent"),
};

const ControlEvent kToolBarEvents[] = {
    Command("EVT_TOOL"),
    Command("EVT_TOOL_RCLICKED"),
    Command("EVT_TOOL_ENTER"),
};

// wxNotebookEvent is only another name of the book controls' event class.
const ControlEvent kNotebookEvents[] = {
    Command("EVT_NOTEBOOK_PAGE_CHANGED", "wxBookCtrlEvent"),
    Command("EVT_NOTEBOOK_PAGE_CHANGING", "wxBookCtrlEvent"),
};

const ControlEvent kSplitterEvents[] = {
    Command("EVT_SPLITTER_SASH_POS_CHANGED", "wxSplitterEvent"),
    Command("EVT_SPLITTER_SASH_POS_CHANGING", "wxSplitterEvent"),
    Command("EVT_SPLITTER_UNSPLIT", "wxSplitterEvent"),
    Command("EVT_SPLITTER_DCLICK", "wxSplitterEvent"),
};

// A menu's highlight event goes to the frame that holds the menubar; it is
// no command event. An update-UI event is one.
const ControlEvent kMenuEvents[] = {
    Command("EVT_MENU"),
    {"EVT_MENU_HIGHLIGHT", "wxMenuEvent", true, false},
    Command("EVT_UPDATE_UI", "wxUpdateUIEvent"),
};

// The rows pick these by index: 0 is keys and paint, 1 is erase, 2 is size, focus and mouse.
// Reordering them would give wxScrolledWindow, which takes 0 and 2, the wrong events.
constexpr ControlEventRun kWindowEvents[3] = {Run(kKeyAndPaintEvents), Run(kEraseEvent),
                                              Run(kSizeFocusAndMouseEvents)};

// Runs not given stay empty with a count of 0, and Events() passes over them. The header comes
// last, so a row with one run and a header gives {} twice. The Python module is left null, which
// stands for "wx".
constexpr ControlEventRow Row(const char* controlType, ControlEventRun first, ControlEventRun second = {},
                              ControlEventRun third = {}, const char* cppHeader = nullptr)
{
    return {controlType, {first, second, third}, cppHeader, nullptr};
}

// Row order is the order of the wizard's choice, and run order within a row is the order of its
// events. For example, wxSlider lists its 1 own event and then the 9 scroll events, 10 in all;
// wxScrolledWindow lists 4 + 16 + 9 = 29.
const ControlEventRow kEventRows[] = {
    Row("(wxWindow)", kWindowEvents[0], kWindowEvents[1], kWindowEvents[2]),
    Row("wxButton", Run(kButtonEvents)),
    Row("wxBitmapButton", Run(kButtonEvents)),
    Row("wxRadioButton", Run(kRadioButtonEvents)),
    Row("wxCheckBox", Run(kCheckBoxEvents)),
    Row("wxListBox", Run(kListBoxEvents)),
    Row("wxCheckListBox", Run(kListBoxEvents), Run(kCheckListBoxEvents)),
    Row("wxRadioBox", Run(kRadioBoxEvents)),
    Row("wxChoice", Run(kChoiceEvents)),
    Row("wxComboBox", Run(kComboBoxEvents)),
    Row("wxTextCtrl", Run(kTextCtrlEvents)),
    Row("wxScrollBar", Run(kCommandScrollEvents)),
    Row("wxSlider", Run(kSliderEvents), Run(kCommandScrollEvents)),
    Row("wxSpinCtrl", Run(kSpinCtrlEvents), {}, {}, "wx/spinctrl.h"),
    Row("wxSpinButton", Run(kSpinButtonEvents), {}, {}, "wx/spinbutt.h"),
    Row("wxPanel", kWindowEvents[0], kWindowEvents[1], kWindowEvents[2]),
    Row("wxScrolledWindow", kWindowEvents[0], kWindowEvents[2], Run(kScrollWindowEvents)),
    Row("wxTreeCtrl", Run(kTreeCtrlEvents), {}, {}, "wx/treectrl.h"),
    Row("wxListCtrl", Run(kListCtrlEvents), {}, {}, "wx/listctrl.h"),
    Row("wxToolBar", Run(kToolBarEvents)),
    Row("wxNotebook", Run(kNotebookEvents), {}, {}, "wx/notebook.h"),
    Row("wxSplitterWindow", Run(kSplitterEvents), {}, {}, "wx/splitter.h"),
};

// The rows above, then each kind's own; their keys, ended by a null.
struct Catalogue
{
    // Complete once the constructor ends; the pointers given out by the lookup functions point
    // into this vector, so nothing may be added later.
    std::vector<ControlEventRow> rows;
    // Holds the key pointers of the rows in the same order, plus the closing null, so it is one
    // longer than rows.
    std::vector<const char*> names;

    Catalogue() : rows(std::begin(kEventRows), std::end(kEventRows))
    {
        for (const ItemKindRow& kind : RegisteredItemKinds()) {
            // A kind without events of its own adds no row.
            if (!kind.events)
                continue;
            // A copy, so that filling in the gaps leaves the kind's own constant row untouched.
            ControlEventRow row = *kind.events;
            if (!row.controlType)
                row.controlType = kind.className;
            // If the kind names no header either, the field stays null and the main header is
            // meant. The module below works alike.
            if (!row.cppHeader)
                row.cppHeader = kind.cppHeader;
            if (!row.pythonModule)
                row.pythonModule = kind.pythonModule;
            rows.push_back(row);
        }
        // Runs only after every row is in place and its key filled in, so that index i means the
        // same entry in both vectors.
        for (const ControlEventRow& row : rows)
            names.push_back(row.controlType);
        names.push_back(nullptr);
    }
};

// A local static is built on the first call, not at program start, where the order of
// initialization between source files is not fixed. Every lookup goes through here and so sees the
// same object.
const Catalogue& TheCatalogue()
{
    static const Catalogue catalogue;
    return catalogue;
}


}  // namespace

// Stands outside the unnamed namespace because the header declares it extern. The order must be
// that of kMenuEvents, as the wizard uses the chosen index for both.
const char* const kMenuEventNames[] = {"EVT_MENU", "EVT_MENU_HIGHLIGHT", "EVT_UPDATE_UI", nullptr};

// Checks the number only, 4 names with the null against 3 events; a swapped order would still
// compile.
static_assert(std::size(kMenuEventNames) == std::size(kMenuEvents) + 1, "one name per menu event");

// Flattens the runs into one list of pointers. They point into the constant arrays, not into the
// row, so they outlive the returned vector and the row itself.
std::vector<const ControlEvent*> ControlEventRow::Events() const
{
    std::vector<const ControlEvent*> events;
    for (const ControlEventRun& run : runs)
        for (size_t i = 0; i < run.count; ++i)
            events.push_back(run.first + i);
    return events;
}

// Gives a half-open range over the vector: last points one past the final row, so a range-based
// for works on it.
ControlEventRows ControlEventCatalogue()
{
    const std::vector<ControlEventRow>& rows = TheCatalogue().rows;
    return {rows.data(), rows.data() + rows.size()};
}

const char* const* ControlTypeNames()
{
    return TheCatalogue().names.data();
}

// Walks the rows in order, so the first match wins if a kind repeats a key of the fixed table. An
// unknown type gives null, which the caller has to test for. The temporary range holds only
// pointers, so the returned row belongs to the catalogue and stays valid.
const ControlEventRow* FindControlEvents(const wxString& controlType)
{
    for (const ControlEventRow& row : ControlEventCatalogue())
        if (controlType == row.controlType)
            return &row;
    return nullptr;
}

// Entry i here belongs to kMenuEventNames[i].
ControlEventRun MenuEvents()
{
    return Run(kMenuEvents);
}
