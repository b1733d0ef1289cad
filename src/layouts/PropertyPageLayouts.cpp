// The layouts of property dialog pages: the common settings page of every
// control, and the grid and scrolling settings.
#include "layouts/LayoutIds.h"
#include "layouts/ProgramLayouts.h"
#include "model/SizerFlags.h"

#include <wx/intl.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

namespace
{

// Offered by both the foreground and the background choice, so an edit here changes the two alike.
// wxTRANSLATE only marks the names for the message catalogue and leaves the strings as they are;
// the translation comes later, when the choice is filled. The text on screen can thus differ from
// the English name, while the position does not: 0 is "(default)" and 5 is "wxRED". An entry put
// in the middle moves those after it. The null pointer closes the list and has to stay last.
const char* const kColourChoices[] = {
    wxTRANSLATE("(default)"), wxTRANSLATE("wxBLACK"), wxTRANSLATE("wxWHITE"),      wxTRANSLATE("wxBLUE"),
    wxTRANSLATE("wxGREEN"),   wxTRANSLATE("wxRED"),   wxTRANSLATE("wxCYAN"),       wxTRANSLATE("wxLIGHT_GREY"),
    nullptr,
};
// Names of wxWidgets constants, which must read the same in every language. That takes two things
// together: no wxTRANSLATE here, and ChoicesUntranslated in the row that uses the list. The null
// pointer closes this list as well.
const char* const kFontFamilyChoices[] = {"wxROMAN", "wxMODERN", "wxSWISS", "wxSCRIPT", "wxDEFAULT", nullptr};
// One choice covers both weight and slant: wxBOLD is a font weight and wxITALIC a font style in
// wxWidgets. Since a single entry can be selected, this page offers bold or italic but not both at
// once.
const char* const kFontStyleChoices[] = {"wxNORMAL", "wxBOLD", "wxITALIC", nullptr};
// Names of wxGrid's own selection modes, kept untranslated like the font names. The first,
// wxGridSelectCells, is also the mode that wxGrid::CreateGrid uses when it is given none.
const char* const kSelectionModeChoices[] = {"wxGridSelectCells", "wxGridSelectRows", "wxGridSelectColumns",
                                             nullptr};

// "settings" has two columns and fills row by row: "Disable initially" and "Never translate", then
// "Create hidden" and a spacer, then the tooltip and name boxes. Without the spacer the tooltip
// box would move up beside "Create hidden" and the name box would drop to the left column. In
// "tooltip", "name" and "custom class" the field alone has proportion 1, so it takes the width its
// label leaves. No check box is marked Checked, so they start clear. The font size runs from 6 to
// 48, starts at 10 and wraps: one step up from 48 gives 6.
const LayoutRow kMiscSettingsPage[] = {
    {"top", nullptr, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {"misc", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Misc. settings")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {"settings", "misc", FlexGrid(2, 0, 0), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical, 5}},
    {nullptr, "settings", Make(LayoutClass::CheckBox), ID_DISABLED, Text(wxTRANSLATE("Disable initially")),
     kDefaultSize, 0, {0, SizerAlignCenterVertical | SizerAll, 5}},
    {nullptr, "settings", Make(LayoutClass::CheckBox), ID_NO_TRANSLATE, Text(wxTRANSLATE("Never translate")),
     kDefaultSize, 0, {0, SizerAlignCenterVertical | SizerAll, 5}},
    {nullptr, "settings", Make(LayoutClass::CheckBox), ID_HIDDEN, Text(wxTRANSLATE("Create hidden (XRC only)")),
     kDefaultSize, 0, {0, SizerAlignCenterVertical | SizerAll, 5}},
    {nullptr, "settings", Make(LayoutClass::Spacer), wxID_ANY, NoText(), {20, 20}, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {"tooltip", "settings", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerRight, 5}},
    {nullptr, "tooltip", Make(LayoutClass::StaticText), ID_TEXT, Text("Tooltip:", Untranslated), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "tooltip", Make(LayoutClass::TextCtrl), ID_TOOLTIP, Text("", Untranslated), {130, -1}, 0,
     {1, SizerAlignCenter | SizerAll, 5}},
    {"name", "settings", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenter | SizerLeft, 5}},
    {nullptr, "name", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Name:")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "name", Make(LayoutClass::TextCtrl), ID_WINDOW_NAME, Text("", Untranslated), {130, -1}, 0,
     {1, SizerAlignCenter | SizerAll, 5}},
    {"class name", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Class name")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {"class", "class name", VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {"custom class", "class", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical, 5}},
    {nullptr, "custom class", Make(LayoutClass::CheckBox), ID_CUSTOM_CLASS, Text(wxTRANSLATE("Custom class")),
     kDefaultSize, 0, {0, SizerAlignCenter | SizerRight, 20}},
    {nullptr, "custom class", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Name:")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerLeft | SizerTop | SizerBottom, 5}},
    {nullptr, "custom class", Make(LayoutClass::TextCtrl), ID_CUSTOM_CLASS_NAME, Text("", Untranslated), {70, -1}, 0,
     {1, SizerAlignCenter | SizerLeft | SizerTop | SizerBottom, 5}},
    {nullptr, "class", Make(LayoutClass::StaticText), ID_TEXT,
     Text(wxTRANSLATE("When using derived classes, you need to add #include (C++)\n"
                      "or import (Python) statements when writing the code output.")),
     kDefaultSize, 0, {0, SizerAlignCenterVertical | SizerTop | SizerBottom, 5}},
    {"colours", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Colours")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {"colour choices", "colours", FlexGrid(2, 0, 0), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenterVertical, 5}},
    {nullptr, "colour choices", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Foreground colour:")),
     kDefaultSize, 0, {0, SizerAlignRight | SizerAlignCenterVertical | SizerLeft | SizerTop | SizerBottom, 5}},
    {nullptr, "colour choices", Make(LayoutClass::Choice), ID_FOREGROUND, Choices(kColourChoices), {130, -1}, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "colour choices", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Background colour:")),
     kDefaultSize, 0, {0, SizerAlignRight | SizerAlignCenterVertical | SizerLeft | SizerTop | SizerBottom, 5}},
    {nullptr, "colour choices", Make(LayoutClass::Choice), ID_BACKGROUND, Choices(kColourChoices), {130, -1}, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {"font", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Font")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {nullptr, "font", Make(LayoutClass::CheckBox), ID_CUSTOM_FONT, Text(wxTRANSLATE("Use custom font")), kDefaultSize,
     0, {0, SizerAlignCenterVertical | SizerAll, 5}},
    {"font choices", "font", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenterVertical, 5}},
    {nullptr, "font choices", Make(LayoutClass::Choice), ID_FONT_FAMILY,
     Choices(kFontFamilyChoices, ChoicesUntranslated), {120, -1}, 0, {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "font choices", Make(LayoutClass::Choice), ID_FONT_STYLE, Choices(kFontStyleChoices, ChoicesUntranslated),
     {120, -1},
     0, {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "font choices", Make(LayoutClass::SpinCtrl), ID_FONT_SIZE, Spin(6, 48, 10), {70, -1},
     wxSP_ARROW_KEYS | wxSP_WRAP, {0, SizerAlignCenter | SizerAll, 5}},
};

// The page starts out describing an initialised, editable grid of 3 by 3 cells. Rows and columns
// each accept 0 to 1000, and their spin controls lack wxSP_WRAP, so stepping stops at either end
// instead of jumping to the other. "rows and columns" has two columns, so each label must be
// followed directly by its field. ID_GRID_INITIALIZE is also the id of the check box on the
// scrolling page; a lookup by id finds the right one only while the two pages are under different
// parents.
const LayoutRow kGridSettingsPage[] = {
    {"top", nullptr, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {"options", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Options")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {nullptr, "options", Make(LayoutClass::CheckBox), ID_GRID_INITIALIZE, Text(wxTRANSLATE("Intialize grid"), Checked),
     kDefaultSize, 0, {0, SizerAlignCenterVertical | SizerLeft | SizerRight | SizerTop, 5}},
    {nullptr, "options", Make(LayoutClass::CheckBox), ID_GRID_EDITABLE, Text(wxTRANSLATE("Editable"), Checked),
     kDefaultSize, 0, {0, SizerAlignCenterVertical | SizerLeft | SizerRight | SizerTop, 5}},
    {"dimension", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Grid dimension")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {"rows and columns", "dimension", FlexGrid(2, 0, 0), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerAll, 5}},
    {nullptr, "rows and columns", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Rows:")), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerAlignRight | SizerAll, 5}},
    {nullptr, "rows and columns", Make(LayoutClass::SpinCtrl), ID_GRID_ROWS, Spin(0, 1000, 3), {170, -1}, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "rows and columns", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Columns:")), kDefaultSize,
     0, {0, SizerAlignCenterVertical | SizerAlignRight | SizerAll, 5}},
    {nullptr, "rows and columns", Make(LayoutClass::SpinCtrl), ID_GRID_COLUMNS, Spin(0, 1000, 3), {170, -1}, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {"selection mode", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Selection mode")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {nullptr, "selection mode", Make(LayoutClass::Choice), ID_GRID_SELECTION_MODE,
     Choices(kSelectionModeChoices, ChoicesUntranslated), {200, -1}, 0, {0, SizerAlignCenterVertical | SizerAll, 5}},
};

// The grid has four columns, so each row of it holds an X label and value, then a Y label and
// value. Its twelve cells give three rows: pixels per unit, number of units and initial position,
// in the order in which wxScrolledWindow::SetScrollbars takes them. An item added alone would push
// all later cells one place on. The starting values describe an area of 10 * 20 = 200 pixels
// across and 10 * 100 = 1000 down, scrolled to its origin. The position is counted in scroll
// units, not in pixels.
const LayoutRow kScrollingOptionsPage[] = {
    {"top", nullptr, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    // No border side: the border of 5 has no effect here.
    {"scrolling", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Scrolling options")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical, 5}},
    {nullptr, "scrolling", Make(LayoutClass::CheckBox), ID_GRID_INITIALIZE,
     Text(wxTRANSLATE("Call wxScrolledWindow::SetScrollbars()"), Checked), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerLeft | SizerRight | SizerTop, 5}},
    {"values", "scrolling", FlexGrid(4, 0, 0), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerAll, 5}},
    {nullptr, "values", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Pixels per unit:   X:")),
     kDefaultSize, wxST_NO_AUTORESIZE, {0, SizerAlignCenterVertical | SizerAlignRight | SizerAll, 5}},
    {nullptr, "values", Make(LayoutClass::SpinCtrl), ID_SCROLL_PIXELS_X, Spin(0, 1000, 10), {100, -1}, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "values", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Y:")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "values", Make(LayoutClass::SpinCtrl), ID_SCROLL_PIXELS_Y, Spin(0, 1000, 10), {100, -1}, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "values", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Number of units:   X:")),
     kDefaultSize, 0, {0, SizerAlignCenterVertical | SizerAlignRight | SizerAll, 5}},
    {nullptr, "values", Make(LayoutClass::SpinCtrl), ID_SCROLL_UNITS_X, Spin(0, 10000, 20), {100, -1}, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "values", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Y:")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "values", Make(LayoutClass::SpinCtrl), ID_SCROLL_UNITS_Y, Spin(0, 10000, 100), {100, -1}, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "values", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Initial position:   X:")),
     kDefaultSize, 0, {0, SizerAlignCenterVertical | SizerAlignRight | SizerAll, 5}},
    {nullptr, "values", Make(LayoutClass::SpinCtrl), ID_SCROLL_POSITION_X, Spin(0, 10000, 0), {100, -1}, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "values", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Y:")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "values", Make(LayoutClass::SpinCtrl), ID_SCROLL_POSITION_Y, Spin(0, 10000, 0), {100, -1}, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
};

}  // namespace

// Kept outside the unnamed namespace so that other files can link to the functions, while the rows
// and choice lists above stay local. Each name must match its array without the leading k and the
// Func and Table declarations in ProgramLayouts.h: GridSettingsPage goes with kGridSettingsPage,
// GridSettingsPageFunc and GridSettingsPageTable. A further page needs a line here, its two
// declarations, and an entry in ProgramLayoutTables to be included when the tables are walked.
LAYOUT_FUNCTIONS(MiscSettingsPage)
LAYOUT_FUNCTIONS(GridSettingsPage)
LAYOUT_FUNCTIONS(ScrollingOptionsPage)
