#include "layouts/PageSourceLayout.h"

#include "layouts/LayoutIds.h"
#include "model/SizerFlags.h"

#include <wx/intl.h>
#include <wx/stattext.h>
#include <wx/statline.h>
#include <wx/textctrl.h>

namespace
{

constexpr int kCodeStyle = wxTE_MULTILINE | wxVSCROLL;
constexpr LayoutSize kCodeSize{350, 50};
constexpr LayoutAdd kCodeAdd{0, SizerAlignCenterVertical | SizerAll, 5};

const LayoutRow kPageSourceDialog[] = {
    {1, 0, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {2, 1, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Page creation source")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {3, 2, FlexGrid(2, 0, 0), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenterVertical, 5}},
    {4, 3, Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Page:")), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAlignCenterVertical | SizerAll, 5}},
    {5, 3, Make(LayoutClass::StaticText), ID_PAGE_TITLE, Text("-", Untranslated), {350, -1}, wxST_NO_AUTORESIZE,
     {0, SizerAlignCenterVertical | SizerAll, 5}},
    {6, 3, Make(LayoutClass::StaticText), ID_TEXT, Text("C++:", Untranslated), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAll, 5}},
    {7, 3, Make(LayoutClass::TextCtrl), ID_SOURCE_CPP, Text("", Untranslated), kCodeSize, kCodeStyle, kCodeAdd},
    {8, 3, Make(LayoutClass::StaticText), ID_TEXT, Text("Python:", Untranslated), kDefaultSize, 0,
     {0, SizerAlignCenterHorizontal | SizerAll, 5}},
    {9, 3, Make(LayoutClass::TextCtrl), ID_SOURCE_PYTHON, Text("", Untranslated), kCodeSize, kCodeStyle, kCodeAdd},
    {10, 3, Make(LayoutClass::StaticText), ID_TEXT, Text("Perl:", Untranslated), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAll, 5}},
    {11, 3, Make(LayoutClass::TextCtrl), ID_SOURCE_PERL, Text("", Untranslated), kCodeSize, kCodeStyle, kCodeAdd},
    {12, 3, Make(LayoutClass::StaticText), ID_TEXT, Text("C#:", Untranslated), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAll, 5}},
    {13, 3, Make(LayoutClass::TextCtrl), ID_SOURCE_CSHARP, Text("", Untranslated), kCodeSize, kCodeStyle, kCodeAdd},
    {14, 1, Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {15, 1, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenter | SizerAll, 5}},
    {16, 15, Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK"), DefaultButton), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {17, 15, Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Cancel")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {18, 15, Make(LayoutClass::Spacer), wxID_ANY, NoText(), {40, 20}, 0, {0, SizerAlignCenter | SizerAll, 5}},
    {19, 15, Make(LayoutClass::Button), ID_SOURCE_DEFAULTS, Text(wxTRANSLATE("Defaults")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
};

}  // namespace

const LayoutTable& PageSourceDialogTable()
{
    static const LayoutTable table = MakeLayoutTable("PageSourceDialogFunc", kPageSourceDialog);
    return table;
}

wxSizer* PageSourceDialogFunc(wxWindow* parent, bool call_fit, bool set_sizer)
{
    return BuildLayout(PageSourceDialogTable(), parent, call_fit, set_sizer);
}
