// The layouts of the editing panes beside the resource tree: the menu item
// pane of menubars and the tool pane of toolbars. Both place a bitmap
// preview that the pane creates before it builds the layout.
#include "layouts/LayoutIds.h"
#include "layouts/ProgramLayouts.h"
#include "model/SizerFlags.h"

#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>

namespace
{

// Entries offered by the ID name field of both panes. The closing nullptr is what ends the list,
// as no count is passed along, so new entries go before it. The field is an editable drop-down
// (wxCB_DROPDOWN without wxCB_READONLY), which means these are suggestions and other names can be
// typed. Neither pane sets ChoicesUntranslated; the Untranslated mark in the tool pane covers the
// field's text, not these entries.
const char* const kStockIdChoices[] = {wxTRANSLATE("wxID_ABOUT"), wxTRANSLATE("wxID_EXIT"), nullptr};

// Room for an identifier such as ID_ABOUT_HELLO beside GTK's drop-down
// button, which takes some forty pixels of the field.
const int kIdNameFieldWidth = 200;

// Only "Normal item" has wxRB_GROUP, so the four radio buttons after it, "Sub-menu" included,
// belong to its group although that one shares a line with the tear-off box. None is marked
// Checked. In the options grid captions and fields alternate over two columns; the 20 by 20 spacer
// fills the caption cell beside the note, and without it the note would slide into the first
// column and the later pairs would break. The preview is a CustomControl row, found by
// ID_ITEM_BITMAP_PREVIEW. The ID value runs from -30000 to 30000 and starts at -1, the value of
// wxID_ANY.
const LayoutRow kMenuItemPanel[] = {
    {1, 0, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {2, 1, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Menu item type")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerLeft | SizerRight, 5}},
    {3, 2, Make(LayoutClass::RadioButton), ID_ITEM_NORMAL, Text(wxTRANSLATE("Normal item")), kDefaultSize,
     wxRB_GROUP, {0, SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom, 5}},
    {4, 2, Make(LayoutClass::RadioButton), ID_ITEM_CHECKABLE, Text(wxTRANSLATE("Checkable item")), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom, 5}},
    {5, 2, Make(LayoutClass::RadioButton), ID_ITEM_RADIO, Text(wxTRANSLATE("Radio item")), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom, 5}},
    {6, 2, Make(LayoutClass::RadioButton), ID_ITEM_SEPARATOR, Text(wxTRANSLATE("Separator line")), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom, 5}},
    {7, 2, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenterVertical, 5}},
    {8, 7, Make(LayoutClass::RadioButton), ID_ITEM_SUBMENU, Text(wxTRANSLATE("Sub-menu")), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerLeft | SizerRight, 5}},
    {9, 7, Make(LayoutClass::Spacer), wxID_ANY, NoText(), {20, 10}, 0, {0, SizerAlignCenter | SizerAll, 5}},
    {10, 7, Make(LayoutClass::CheckBox), ID_ITEM_TEAR_OFF, Text(wxTRANSLATE("Tear-off menu")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerLeft | SizerRight, 5}},
    {11, 1, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Menu item options")), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerAll, 5}},
    {12, 11, FlexGrid(2, 0, 0), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenterVertical, 5}},
    {13, 12, Make(LayoutClass::StaticText), ID_ITEM_ID_NAME_CAPTION, Text(wxTRANSLATE("ID name:")), kDefaultSize,
     0, {0, SizerAlignRight | SizerAlignCenterVertical | SizerAll, 5}},
    {14, 12, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenterVertical, 5}},
    {15, 14, Make(LayoutClass::ComboBox), ID_ITEM_ID_NAME, ComboText("", kStockIdChoices),
     {kIdNameFieldWidth, -1}, wxCB_DROPDOWN, {0, SizerAlignCenter | SizerAll, 5}},
    {16, 14, Make(LayoutClass::Spacer), wxID_ANY, NoText(), {20, 20}, 0, {0, SizerAlignCenter | SizerAll, 5}},
    {17, 14, Make(LayoutClass::StaticText), ID_ITEM_ID_VALUE_CAPTION, Text(wxTRANSLATE("ID value:")),
     kDefaultSize, 0, {0, SizerAlignCenter | SizerAll, 5}},
    {18, 14, Make(LayoutClass::SpinCtrl), ID_ITEM_ID_VALUE, Spin(-30000, 30000, -1), {80, -1}, wxSP_ARROW_KEYS,
     {0, SizerAlignCenter | SizerAll, 5}},
    {19, 12, Make(LayoutClass::StaticText), ID_ITEM_LABEL_CAPTION, Text(wxTRANSLATE("Label:")), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAlignCenterVertical | SizerAll, 5}},
    {20, 12, Make(LayoutClass::TextCtrl), ID_ITEM_LABEL, Text(""), {310, -1}, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {21, 12, Make(LayoutClass::StaticText), ID_ITEM_BITMAP_CAPTION, Text(wxTRANSLATE("Bitmap:")), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAlignCenterVertical | SizerAll, 5}},
    {22, 12, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {1, SizerGrow | SizerAlignCenterVertical, 5}},
    {23, 22, Make(LayoutClass::CheckBox), ID_ITEM_USE_BITMAP, Text(wxTRANSLATE("Use bitmap")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {24, 22, Make(LayoutClass::Button), ID_ITEM_CHOOSE_BITMAP, Text(wxTRANSLATE("Choose bitmap...")),
     kDefaultSize, 0, {0, SizerAlignCenter | SizerAll, 5}},
    {25, 22, Make(LayoutClass::CustomControl), ID_ITEM_BITMAP_PREVIEW, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {26, 12, Make(LayoutClass::StaticText), ID_ITEM_SHORTCUT_CAPTION, Text(wxTRANSLATE("Short cut:")),
     kDefaultSize, 0, {0, SizerAlignRight | SizerAlignCenterVertical | SizerAll, 5}},
    {27, 12, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenterVertical, 5}},
    {28, 27, Make(LayoutClass::TextCtrl), ID_ITEM_SHORTCUT, Text(""), {80, -1}, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {29, 27, Make(LayoutClass::CheckBox), ID_ITEM_ALT, Text(wxTRANSLATE("Alt")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {30, 27, Make(LayoutClass::CheckBox), ID_ITEM_CTRL, Text(wxTRANSLATE("Ctrl")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {31, 27, Make(LayoutClass::CheckBox), ID_ITEM_SHIFT, Text(wxTRANSLATE("Shift")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {32, 12, Make(LayoutClass::Spacer), wxID_ANY, NoText(), {20, 20}, 0, {0, SizerAlignCenter | SizerAll, 5}},
    {33, 12, Make(LayoutClass::StaticText), ID_ITEM_NOTE,
     Text(wxTRANSLATE("Note: Not all key combinations are supported by wxWindows.")), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerAll, 5}},
    {34, 12, Make(LayoutClass::StaticText), ID_ITEM_HELP_CAPTION, Text(wxTRANSLATE("Help text:")), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAlignCenterVertical | SizerAll, 5}},
    {35, 12, Make(LayoutClass::TextCtrl), ID_ITEM_HELP, Text(""), {80, -1}, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {36, 11, Make(LayoutClass::CheckBox), ID_ITEM_NO_TRANSLATE, Text(wxTRANSLATE("Never translate")), kDefaultSize,
     0, {0, SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom, 5}},
};

// Seven radio buttons form one group, opened by "Spacer", which is also the one checked at the
// start. The type grid has two columns, so the spacer after the first button fills the cell beside
// it; without it each later item would move one cell back. The preview shares a horizontal box
// with its neighbours, so leaving it out when it is missing does not shift the grid. wxWidgets
// class names are Untranslated, being identifiers. In the properties group the text, tooltip and
// help fields have proportion 1 and take the width their captions leave.
const LayoutRow kToolPanel[] = {
    {1, 0, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {2, 1, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Type")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {3, 2, FlexGrid(2, 0, 0), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenterVertical | SizerAll, 5}},
    {4, 3, Make(LayoutClass::RadioButton), ID_TOOL_SPACER, Text(wxTRANSLATE("Spacer"), Checked), kDefaultSize,
     wxRB_GROUP, {0, SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom, 5}},
    {5, 3, Make(LayoutClass::Spacer), wxID_ANY, NoText(), {20, 20}, 0, {0, SizerAlignCenter | SizerAll, 5}},
    {6, 3, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenterVertical, 5}},
    {7, 6, Make(LayoutClass::RadioButton), ID_TOOL_BUTTON, Text(wxTRANSLATE("Button")), kDefaultSize, 0,
     {0, SizerAll, 5}},
    {8, 6, Make(LayoutClass::RadioButton), ID_TOOL_TOGGLE, Text(wxTRANSLATE("ToggleButton")), kDefaultSize, 0,
     {0, SizerLeft | SizerRight | SizerBottom, 5}},
    {9, 3, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenterVertical, 5}},
    {10, 9, Make(LayoutClass::Button), ID_TOOL_CHOOSE_BITMAP, Text(wxTRANSLATE("Choose bitmap...")), kDefaultSize,
     0, {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},
    {11, 9, Make(LayoutClass::CustomControl), ID_TOOL_BITMAP_PREVIEW, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},
    {12, 9, Make(LayoutClass::CheckBox), ID_TOOL_TOGGLED, Text(wxTRANSLATE("Toggle initially")), kDefaultSize, 0,
     {0, SizerAlignBottom | SizerLeft | SizerBottom, 5}},
    {13, 3, Make(LayoutClass::RadioButton), ID_IMPORT_OBJECT, Text("wxChoice", Untranslated), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerAll, 5}},
    {14, 3, Make(LayoutClass::Button), ID_TOOL_CONFIGURE_CHOICE, Text(wxTRANSLATE("Configure...")), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom, 5}},
    {15, 3, Make(LayoutClass::RadioButton), ID_TOOL_COMBOBOX, Text("wxComboBox", Untranslated), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom, 5}},
    {16, 3, Make(LayoutClass::Button), ID_TOOL_CONFIGURE_COMBOBOX, Text(wxTRANSLATE("Configure...")), kDefaultSize,
     0, {0, SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom, 5}},
    {17, 3, Make(LayoutClass::RadioButton), ID_IMPORT_NAME, Text("wxTextCtrl", Untranslated), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom, 5}},
    {18, 3, Make(LayoutClass::Button), ID_TOOL_CONFIGURE_TEXTCTRL, Text(wxTRANSLATE("Configure...")), kDefaultSize,
     0, {0, SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom, 5}},
    {19, 3, Make(LayoutClass::RadioButton), ID_TOOL_SPINCTRL, Text("wxSpinCtrl", Untranslated), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerLeft | SizerRight, 5}},
    {20, 3, Make(LayoutClass::Button), ID_TOOL_CONFIGURE_SPINCTRL, Text(wxTRANSLATE("Configure...")), kDefaultSize,
     0, {0, SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom, 5}},
    {21, 1, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Properties")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {22, 21, FlexGrid(1, 0, 0), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenterVertical | SizerAll, 5}},
    {23, 22, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerGrow | SizerAlignCenterVertical, 5}},
    {24, 23, Make(LayoutClass::StaticText), ID_ITEM_ID_NAME_CAPTION, Text(wxTRANSLATE("ID name:")), kDefaultSize,
     0, {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},
    {25, 23, Make(LayoutClass::ComboBox), ID_ITEM_ID_NAME, ComboText("", kStockIdChoices, Untranslated),
     {kIdNameFieldWidth, -1}, wxCB_DROPDOWN, {0, SizerAlignCenter | SizerAll, 5}},
    {26, 23, Make(LayoutClass::Spacer), wxID_ANY, NoText(), {20, 20}, 0, {0, SizerAlignCenter | SizerAll, 5}},
    {27, 23, Make(LayoutClass::StaticText), ID_ITEM_ID_VALUE_CAPTION, Text(wxTRANSLATE("ID value:")),
     kDefaultSize, 0, {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},
    {28, 23, Make(LayoutClass::SpinCtrl), ID_ITEM_ID_VALUE, Spin(-30000, 30000, -1), {80, -1}, wxSP_ARROW_KEYS,
     {1, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},
    {29, 22, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerGrow | SizerAlignCenterVertical, 5}},
    {30, 29, Make(LayoutClass::StaticText), ID_ITEM_NOTE, Text(wxTRANSLATE("Text:")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {31, 29, Make(LayoutClass::TextCtrl), ID_TEXT, Text("", Untranslated), {80, -1}, 0,
     {1, SizerAlignCenter | SizerAll, 5}},
    {32, 22, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerGrow | SizerAlignCenterVertical, 5}},
    {33, 32, Make(LayoutClass::StaticText), ID_ITEM_SHORTCUT_CAPTION, Text(wxTRANSLATE("Tooltip:")), kDefaultSize,
     0, {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},
    {34, 32, Make(LayoutClass::TextCtrl), ID_TOOL_TOOLTIP, Text("", Untranslated), {80, -1}, 0,
     {1, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},
    {35, 22, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerGrow | SizerAlignCenterVertical, 5}},
    {36, 35, Make(LayoutClass::StaticText), ID_ITEM_LABEL_CAPTION, Text(wxTRANSLATE("Help:")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},
    {37, 35, Make(LayoutClass::TextCtrl), ID_ITEM_HELP, Text("", Untranslated), {350, -1}, 0,
     {1, SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom, 5}},
    {38, 22, Make(LayoutClass::CheckBox), ID_DISABLED, Text(wxTRANSLATE("Disable initially")), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom, 5}},
    {39, 22, Make(LayoutClass::CheckBox), ID_NO_TRANSLATE, Text(wxTRANSLATE("Never translate")), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom, 5}},
};

}  // namespace

// Gives access to the rows, which are private to this source file, without creating a window.
// Together with MenuItemPanelFunc it is the pair that LAYOUT_FUNCTIONS(MenuItemPanel) would
// define, written out here. The reference stays valid until the program ends, so callers may keep
// it but must not change what it refers to.
const LayoutTable& MenuItemPanelTable()
{
    // The row count is deduced from the array, 36 at present, so a row added above needs no change
    // here. The string follows the convention that a table bears the name of its building
    // function; renaming that function means changing it by hand.
    static const LayoutTable table = MakeLayoutTable("MenuItemPanelFunc", kMenuItemPanel);
    return table;
}

// The tool pane's counterpart of MenuItemPanelTable, with the same lifetime. Several ids, among
// them ID_ITEM_ID_NAME, ID_ITEM_ID_VALUE and ID_ITEM_HELP, occur in both tables, so a control has
// to be looked up from within its own pane wherever both panes exist.
const LayoutTable& ToolPanelTable()
{
    // Holds a pointer to the rows and their number, 39, rather than a copy; the array is a
    // constant of the whole program, so the pointer does not go stale.
    static const LayoutTable table = MakeLayoutTable("ToolPanelFunc", kToolPanel);
    return table;
}

// The pane has to create its bitmap preview, with the id ID_ITEM_BITMAP_PREVIEW, as a descendant
// of parent before this call, since the builder looks for it and leaves it out if it is not there.
// A second call on the same parent would create a second set of controls with the same ids:
// replacing a sizer deletes the old sizer, not the windows it arranged.
wxSizer* MenuItemPanelFunc(wxWindow* parent, bool call_fit, bool set_sizer)
{
    // The two flags are passed on unchanged and depend on each other: with call_fit true and
    // set_sizer false parent is neither fitted nor given the sizer, and the caller has to place
    // the returned sizer itself.
    return BuildLayout(MenuItemPanelTable(), parent, call_fit, set_sizer);
}

// Works like MenuItemPanelFunc, but the control that must exist beforehand is the one with
// ID_TOOL_BITMAP_PREVIEW. Creating it afterwards does not help, because the table is read once and
// the sizers do not look for it again.
wxSizer* ToolPanelFunc(wxWindow* parent, bool call_fit, bool set_sizer)
{
    // The result is the top sizer. When set_sizer is true parent already owns it, so the caller
    // may add to it but must not delete it.
    return BuildLayout(ToolPanelTable(), parent, call_fit, set_sizer);
}
