// The layouts of the small dialogs: the About box, the menubar and toolbar
// resource dialogs and the bitmap chooser.
#include "layouts/LayoutIds.h"
#include "layouts/ProgramLayouts.h"
#include "model/SizerFlags.h"

#include <wx/intl.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>

namespace
{

// Passed to its row with the Untranslated mark and kept out of wxTRANSLATE, so the version text
// reads the same in every language and never becomes a catalog key. The line break inside it gives
// the label its two lines.
constexpr char kVersionText[] = "Panelsmith 2.13\n(c) Quillbrook. All rights reserved.";

// The first field of a row names a sizer, the second names the sizer that holds the row, and a
// sizer's row comes before the rows that refer to it. Borders of nested sizers add up: the logo
// lies 5 (header) + 5 (its own) = 10 from the left edge, and between logo and version text there
// are 5 (logo) + 5 (text box) + 5 (label) = 15. The static line is only 20 wide by itself;
// SizerGrow stretches it across the dialog.
const LayoutRow kAboutDialog[] = {
    {"top", nullptr, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {"header", "top", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "header", Make(LayoutClass::StaticBitmap), ID_ABOUT_LOGO, Picture(0), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {"text", "header", VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "text", Make(LayoutClass::StaticText), ID_TEXT, Text(kVersionText, Untranslated), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "top", Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {nullptr, "top", Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
};

// The name field sets the least width of this dialog: 290 plus a border of 5 on both sides of the
// field and of its box makes 310, before the box's own frame. The button row has no top border
// because the line above already leaves 5 below itself, so a button starts 5 + 5 = 10 under the
// line rather than 15.
const LayoutRow kMenuBarDialog[] = {
    {"top", nullptr, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {"function name", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Function name")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {nullptr, "function name", Make(LayoutClass::TextCtrl), ID_FUNCTION_NAME, Text(""), {290, -1}, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {"options", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Menubar options")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {nullptr, "options", Make(LayoutClass::CheckBox), ID_MENUBAR_DOCKABLE, Text(wxTRANSLATE("Set wxMB_DOCKABLE style")),
     kDefaultSize, 0, {0, SizerAlignCenterVertical | SizerAll, 5}},
    {nullptr, "top", Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {"buttons", "top", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},
    {nullptr, "buttons", Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK"), DefaultButton), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "buttons", Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Cancel")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
};

// The spin rows give lowest value, highest value and start value, so the tool size starts at 16 by
// 15 within 2 to 64. With wxSP_WRAP, stepping up from 64 goes on at 2, and stepping down from a
// margin of 0 goes on at 10. The "margins" and "tool size" rows name a border of 5 but no side for
// it, so they add no space, and the gaps come from the controls inside them. The labels share
// ID_TEXT, which is why code can't tell them apart by id.
const LayoutRow kToolBarDialog[] = {
    {"top", nullptr, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {"function name", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Function name")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {nullptr, "function name", Make(LayoutClass::TextCtrl), ID_FUNCTION_NAME, Text("", Untranslated), {290, -1}, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {"options", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Toolbar options")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {"margins", "options", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenterVertical, 5}},
    {nullptr, "margins", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Margins:")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "margins", Make(LayoutClass::SpinCtrl), ID_TOOL_SPINCTRL, Spin(0, 10, 0), {100, -1},
     wxSP_ARROW_KEYS | wxSP_WRAP, {0, SizerAlignCenter | SizerAll, 5}},
    {"tool size", "options", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenterVertical, 5}},
    {nullptr, "tool size", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Tool size:   X:"), Disabled),
     kDefaultSize, 0, {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "tool size", Make(LayoutClass::SpinCtrl), ID_TOOLBAR_BITMAP_WIDTH, Spin(2, 64, 16), {100, -1},
     wxSP_ARROW_KEYS | wxSP_WRAP, {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "tool size", Make(LayoutClass::Spacer), wxID_ANY, NoText(), {10, 20}, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "tool size", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Y:"), Disabled), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "tool size", Make(LayoutClass::SpinCtrl), ID_TOOLBAR_BITMAP_HEIGHT, Spin(2, 64, 15), {100, -1},
     wxSP_ARROW_KEYS | wxSP_WRAP, {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "top", Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {"buttons", "top", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},
    {nullptr, "buttons", Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK"), DefaultButton), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "buttons", Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Cancel")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
};

// The grid has two columns and fills them in row order, so each label must be followed directly by
// its field; one row too many or too few shifts all later pairs. The spin control starts at its
// lower limit, -1, so whoever reads it must be ready for a negative number, and without wxSP_WRAP
// it stops at -1 and 1000. It has the same id, ID_TOOL_SPINCTRL, as the toolbar dialog's margins
// field, so a lookup by id has to start from the right dialog. The choice gets no entries here.
const LayoutRow kBitmapChooserDialog[] = {
    {"top", nullptr, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {"bitmap", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Bitmap")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {"fields", "bitmap", FlexGrid(2, 0, 0), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "fields", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Choose bitmap list:")), kDefaultSize,
     0, {0, SizerAlignCenterVertical | SizerAlignRight | SizerAll, 5}},
    {nullptr, "fields", Make(LayoutClass::Choice), ID_IMPORT_OBJECT, NoText(), {190, -1}, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "fields", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Choose bitmap:")), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerAlignRight | SizerAll, 5}},
    {nullptr, "fields", Make(LayoutClass::SpinCtrl), ID_TOOL_SPINCTRL, Spin(-1, 1000, -1), {100, -1}, 0,
     {0, SizerAlignCenterVertical | SizerAll, 5}},
    {nullptr, "fields", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Bitmap:")), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAll, 5}},
    {nullptr, "fields", Make(LayoutClass::CustomControl), ID_IMPORT_PREVIEW, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerAll, 5}},
    {nullptr, "top", Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {"buttons", "top", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "buttons", Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK"), DefaultButton), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "buttons", Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Cancel")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
};

}  // namespace

// Points at the same array the About box row uses, so both give the same text, and the pointer
// stays valid for the whole run. A const at namespace scope is visible to other source files only
// if an extern declaration comes before it, so the declaration in the headers must stay.
const char* const kAboutVersionText = kVersionText;

// Stands outside the unnamed namespace so that the functions can be called from other source
// files, while the tables they draw on stay private to this one.
LAYOUT_FUNCTIONS(AboutDialog)
LAYOUT_FUNCTIONS(MenuBarDialog)
LAYOUT_FUNCTIONS(ToolBarDialog)
LAYOUT_FUNCTIONS(BitmapChooserDialog)
