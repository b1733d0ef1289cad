// Layouts as data: the content of each of the program's own dialogs, pages
// and panes is a table of rows, one per control, sizer or spacer in the
// order of creation, and one builder turns any table into the controls and
// sizers inside a parent window.
//
// A row says where it goes by name: a sizer that other rows go into carries
// a short name ("top", "buttons", "options", ...: what it holds, or its box
// label), and every row gives the name of the sizer it goes into ("in");
// rows nothing goes into have no name (nullptr). The first row is the top
// sizer, a vertical box that goes nowhere (its "in" is nullptr), and each
// later row goes into a sizer row named earlier in the same table; names
// are unique within a table. The builder follows the order of the rows, so
// a row is inserted or moved without touching any other row.
//
//     {"top", nullptr, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
//     {"buttons", "top", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, kCentred, 5}},
//     {nullptr, "buttons", Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK")), ...},
//
// After the placement a row gives what it creates, the control id, the
// text, the size (-1 keeps the control's own size in that direction), the
// style and the proportion, sizer flags and border of its Add call. Sizer
// flags are the model's values (SizerFlag); the builder passes them through
// the live-sizer filter, so that a flag the toolkit ignores in that sizer
// never reaches it.
//
// A layout file defines the rows of each layout as kName in an anonymous
// namespace, and after it one LAYOUT_FUNCTIONS(Name) per layout, which
// defines NameTable() and NameFunc() (declared in the file's header).
#pragma once

#include "items/LiveStyle.h"

#include <wx/defs.h>

#include <cstddef>

class wxSizer;
class wxString;
class wxWindow;

enum class LayoutClass
{
    BoxSizer,
    StaticBoxSizer,  // the box label is the row's text; the box has id -1
    FlexGridSizer,
    Spacer,         // the row's size is the spacer's size
    CustomControl,  // a window the caller created before, found by its id
    StaticText,
    TextCtrl,
    Button,
    CheckBox,
    RadioButton,
    Choice,
    ComboBox,
    SpinCtrl,
    StaticLine,
    StaticBitmap,  // shows one of the program's own bitmaps
    TreeCtrl,
};

struct LayoutObject
{
    LayoutClass kind;
    int orientation = 0;  // box sizers: wxVERTICAL or wxHORIZONTAL
    int columns = 0;      // flex grid sizers
    int vgap = 0;
    int hgap = 0;
    unsigned growableColumns = 0;  // one bit per column, column 0 the lowest
};

constexpr LayoutObject VerticalBox() { return {LayoutClass::BoxSizer, wxVERTICAL}; }
constexpr LayoutObject HorizontalBox() { return {LayoutClass::BoxSizer, wxHORIZONTAL}; }
constexpr LayoutObject VerticalStaticBox() { return {LayoutClass::StaticBoxSizer, wxVERTICAL}; }
constexpr LayoutObject HorizontalStaticBox() { return {LayoutClass::StaticBoxSizer, wxHORIZONTAL}; }
constexpr LayoutObject FlexGrid(int columns, int vgap, int hgap, unsigned growableColumns = 0)
{
    return {LayoutClass::FlexGridSizer, 0, columns, vgap, hgap, growableColumns};
}
constexpr LayoutObject Make(LayoutClass kind) { return {kind}; }

// How a row's text is used, and the initial state the builder gives.
enum LayoutMark : unsigned
{
    Untranslated = 1,         // the text is shown as written in every language
    ChoicesUntranslated = 2,  // so are the entries of a choice or combo box
    Checked = 4,              // SetValue(true)
    DefaultButton = 8,        // SetDefault()
    Disabled = 16,            // Enable(false)
    ForegroundBlue = 32,      // SetForegroundColour(*wxBLUE)
};

struct LayoutText
{
    const char* text = "";             // label, box label or initial value
    unsigned marks = 0;                // LayoutMark bits
    const char* const* choices = nullptr;  // entries, ended by nullptr
    int min = 0;                       // spin controls: range and initial value
    int max = 0;
    int initial = 0;
    int bitmap = -1;                   // static bitmaps: OwnBitmapsFunc index
};

constexpr LayoutText NoText() { return {}; }
constexpr LayoutText Text(const char* text, unsigned marks = 0) { return {text, marks}; }
constexpr LayoutText Choices(const char* const* choices, unsigned marks = 0) { return {"", marks, choices}; }
constexpr LayoutText ComboText(const char* text, const char* const* choices, unsigned marks = 0)
{
    return {text, marks, choices};
}
// A spin control's text is its initial value, never translated.
constexpr LayoutText Spin(int min, int max, int initial) { return {"", Untranslated, nullptr, min, max, initial}; }
constexpr LayoutText Picture(int bitmap) { return {"", Untranslated, nullptr, 0, 0, 0, bitmap}; }

struct LayoutSize
{
    int width = -1;
    int height = -1;
};

constexpr LayoutSize kDefaultSize{-1, -1};

struct LayoutAdd
{
    int proportion = 0;
    int flags = 0;  // the model's sizer flags (SizerFlag)
    int border = 0;
};

struct LayoutRow
{
    const char* name;  // the name rows going into this sizer give; nullptr if none do
    const char* in;    // the name of the sizer it goes into; nullptr for the top sizer
    LayoutObject object;
    int id;
    LayoutText text;
    LayoutSize size;
    long style;
    LayoutAdd add;
};

struct LayoutTable
{
    const char* name;  // the layout function's name
    const LayoutRow* rows;
    size_t count;
};

template <size_t N>
constexpr LayoutTable MakeLayoutTable(const char* name, const LayoutRow (&rows)[N])
{
    return {name, rows, N};
}

// Creates the table's controls and sizers inside parent and returns the top
// sizer. With set_sizer the top sizer becomes parent's sizer (deleting the
// one it had), and with call_fit as well parent is fitted to it and takes
// its minimum size; call_fit alone does nothing. Custom controls must exist
// as descendants of parent before the call; one that is missing is left
// out rather than added as nothing.
wxSizer* BuildLayout(const LayoutTable& table, wxWindow* parent, bool call_fit, bool set_sizer);

// A row's text as shown: translated through the current catalog unless the
// marks say otherwise. An empty text stays empty without a lookup (in a
// gettext catalog the entry for "" is the header, not a translation).
wxString LayoutString(const char* text, bool untranslated);

// The kind of sizer a row is, for the live-sizer filter.
LiveSizerKind LayoutSizerKind(const LayoutObject& object);
// The flags the builder gives the row's Add call: its model flags passed
// through the live-sizer filter of the sizer it goes into.
int LayoutLiveFlags(const LayoutTable& table, const LayoutRow& row);
// The first row of the table with the given name, or nullptr (always for
// nullptr or an empty name).
const LayoutRow* FindLayoutRow(const LayoutTable& table, const char* name);

// Defines the two functions of the layout whose rows are kName:
//   const LayoutTable& NameTable();
//   wxSizer* NameFunc(wxWindow* parent, bool call_fit, bool set_sizer);
// The table's name is the function's name, "NameFunc".
#define LAYOUT_FUNCTIONS(Name)                                                                               \
    const LayoutTable& Name##Table()                                                                         \
    {                                                                                                        \
        static const LayoutTable table = MakeLayoutTable(#Name "Func", k##Name);                             \
        return table;                                                                                        \
    }                                                                                                        \
    wxSizer* Name##Func(wxWindow* parent, bool call_fit, bool set_sizer)                                     \
    {                                                                                                        \
        return BuildLayout(Name##Table(), parent, call_fit, set_sizer);                                      \
    }
