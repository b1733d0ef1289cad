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

constexpr char kVersionText[] = "Panelsmith 2.13\n(c) Quillbrook. All rights reserved.";

const LayoutRow kAboutDialog[] = {
    {1, 0, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {2, 1, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenter | SizerAll, 5}},
    {3, 2, Make(LayoutClass::StaticBitmap), ID_ABOUT_LOGO, Picture(0), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {4, 2, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenter | SizerAll, 5}},
    {5, 4, Make(LayoutClass::StaticText), ID_TEXT, Text(kVersionText, Untranslated), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {6, 1, Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {7, 1, Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
};

const LayoutRow kMenuBarDialog[] = {
    {1, 0, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {2, 1, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Function name")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {3, 2, Make(LayoutClass::TextCtrl), ID_FUNCTION_NAME, Text(""), {290, -1}, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {4, 1, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Menubar options")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {5, 4, Make(LayoutClass::CheckBox), ID_MENUBAR_DOCKABLE, Text(wxTRANSLATE("Set wxMB_DOCKABLE style")),
     kDefaultSize, 0, {0, SizerAlignCenterVertical | SizerAll, 5}},
    {6, 1, Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {7, 1, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},
    {8, 7, Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK"), DefaultButton), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {9, 7, Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Cancel")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
};

const LayoutRow kToolBarDialog[] = {
    {1, 0, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {2, 1, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Function name")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {3, 2, Make(LayoutClass::TextCtrl), ID_FUNCTION_NAME, Text("", Untranslated), {290, -1}, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {4, 1, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Toolbar options")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {5, 4, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenterVertical, 5}},
    {6, 5, Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Margins:")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {7, 5, Make(LayoutClass::SpinCtrl), ID_TOOL_SPINCTRL, Spin(0, 10, 0), {100, -1}, wxSP_ARROW_KEYS | wxSP_WRAP,
     {0, SizerAlignCenter | SizerAll, 5}},
    {8, 4, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenterVertical, 5}},
    {9, 8, Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Tool size:   X:"), Disabled), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {10, 8, Make(LayoutClass::SpinCtrl), ID_TOOLBAR_BITMAP_WIDTH, Spin(2, 64, 16), {100, -1},
     wxSP_ARROW_KEYS | wxSP_WRAP, {0, SizerAlignCenter | SizerAll, 5}},
    {11, 8, Make(LayoutClass::Spacer), wxID_ANY, NoText(), {10, 20}, 0, {0, SizerAlignCenter | SizerAll, 5}},
    {12, 8, Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Y:"), Disabled), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {13, 8, Make(LayoutClass::SpinCtrl), ID_TOOLBAR_BITMAP_HEIGHT, Spin(2, 64, 15), {100, -1},
     wxSP_ARROW_KEYS | wxSP_WRAP, {0, SizerAlignCenter | SizerAll, 5}},
    {14, 1, Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {15, 1, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},
    {16, 15, Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK"), DefaultButton), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {17, 15, Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Cancel")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
};

const LayoutRow kBitmapChooserDialog[] = {
    {1, 0, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {2, 1, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Bitmap")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {3, 2, FlexGrid(2, 0, 0), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenter | SizerAll, 5}},
    {4, 3, Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Choose bitmap list:")), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerAlignRight | SizerAll, 5}},
    {5, 3, Make(LayoutClass::Choice), ID_IMPORT_OBJECT, NoText(), {190, -1}, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {6, 3, Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Choose bitmap:")), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerAlignRight | SizerAll, 5}},
    {7, 3, Make(LayoutClass::SpinCtrl), ID_TOOL_SPINCTRL, Spin(-1, 1000, -1), {100, -1}, 0,
     {0, SizerAlignCenterVertical | SizerAll, 5}},
    {8, 3, Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Bitmap:")), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAll, 5}},
    {9, 3, Make(LayoutClass::CustomControl), ID_IMPORT_PREVIEW, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerAll, 5}},
    {10, 1, Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {11, 1, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenter | SizerAll, 5}},
    {12, 11, Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK"), DefaultButton), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {13, 11, Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Cancel")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
};

}  // namespace

const char* const kAboutVersionText = kVersionText;

const LayoutTable& AboutDialogTable()
{
    static const LayoutTable table = MakeLayoutTable("AboutDialogFunc", kAboutDialog);
    return table;
}

const LayoutTable& MenuBarDialogTable()
{
    static const LayoutTable table = MakeLayoutTable("MenuBarDialogFunc", kMenuBarDialog);
    return table;
}

const LayoutTable& ToolBarDialogTable()
{
    static const LayoutTable table = MakeLayoutTable("ToolBarDialogFunc", kToolBarDialog);
    return table;
}

const LayoutTable& BitmapChooserDialogTable()
{
    static const LayoutTable table = MakeLayoutTable("BitmapChooserDialogFunc", kBitmapChooserDialog);
    return table;
}

wxSizer* AboutDialogFunc(wxWindow* parent, bool call_fit, bool set_sizer)
{
    return BuildLayout(AboutDialogTable(), parent, call_fit, set_sizer);
}

wxSizer* MenuBarDialogFunc(wxWindow* parent, bool call_fit, bool set_sizer)
{
    return BuildLayout(MenuBarDialogTable(), parent, call_fit, set_sizer);
}

wxSizer* ToolBarDialogFunc(wxWindow* parent, bool call_fit, bool set_sizer)
{
    return BuildLayout(ToolBarDialogTable(), parent, call_fit, set_sizer);
}

wxSizer* BitmapChooserDialogFunc(wxWindow* parent, bool call_fit, bool set_sizer)
{
    return BuildLayout(BitmapChooserDialogTable(), parent, call_fit, set_sizer);
}
