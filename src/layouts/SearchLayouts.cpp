#include "layouts/SearchLayouts.h"

#include "layouts/LayoutFlags.h"
#include "layouts/LayoutIds.h"
#include "model/SizerFlags.h"

#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/statline.h>

static_assert(ID_SEARCH_TEXT == 10047 && ID_SEARCH_CASE == 10048 && ID_SEARCH_WHOLE_WORDS == 10049 &&
                  ID_REPLACE_TEXT == 10050 && ID_REPLACE_ALL == 10051 && ID_REPLACE_CONFIRM == 10052,
              "the search controls keep their numbers");

namespace {

constexpr int kField = SizerAlignCenterVertical | SizerAll;

// The line under the box and the centred row OK, Cancel. n is the line's
// row number.
#define OK_CANCEL_ROWS(n)                                                                                       \
    {n, 1, Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL, {0, kGrowAll, 5}},    \
        {n + 1, 1, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0,                                      \
         {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},                                    \
        {n + 2, n + 1, Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK"), DefaultButton),           \
         kDefaultSize, 0, {0, kCentred, 5}},                                                                  \
        {n + 3, n + 1, Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Cancel")), kDefaultSize, 0,  \
         {0, kCentred, 5}}

const LayoutRow kSearchDialog[] = {
    {1, 0, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {2, 1, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Search string")), kDefaultSize, 0, {0, kGrowAll, 5}},
    {3, 2, Make(LayoutClass::ComboBox), ID_SEARCH_TEXT, NoText(), {280, -1}, wxCB_DROPDOWN, {0, kField, 5}},
    {4, 2, Make(LayoutClass::CheckBox), ID_SEARCH_CASE, Text(wxTRANSLATE("Case-sensitive")), kDefaultSize, 0,
     {0, kListed, 5}},
    {5, 2, Make(LayoutClass::CheckBox), ID_SEARCH_WHOLE_WORDS, Text(wxTRANSLATE("Whole words only")), kDefaultSize,
     0, {0, kListed, 5}},
    OK_CANCEL_ROWS(6),
};

const LayoutRow kReplaceDialog[] = {
    {1, 0, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {2, 1, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Search string")), kDefaultSize, 0, {0, kGrowAll, 5}},
    {3, 2, FlexGrid(2, 0, 0), wxID_ANY, NoText(), kDefaultSize, 0, {0, kGrowAll, 5}},
    {4, 3, Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Search:")), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAlignCenterVertical | SizerAll, 5}},
    {5, 3, Make(LayoutClass::ComboBox), ID_SEARCH_TEXT, NoText(), {280, -1}, wxCB_DROPDOWN, {0, kField, 5}},
    {6, 3, Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Replace with:")), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAlignCenterVertical | SizerAll, 5}},
    {7, 3, Make(LayoutClass::ComboBox), ID_REPLACE_TEXT, NoText(), {100, -1}, wxCB_DROPDOWN, {0, kGrowAll, 5}},
    {8, 2, FlexGrid(3, 0, 0), wxID_ANY, NoText(), kDefaultSize, 0, {0, kGrowAll, 5}},
    {9, 8, Make(LayoutClass::CheckBox), ID_SEARCH_CASE, Text(wxTRANSLATE("Case-sensitive")), kDefaultSize, 0,
     {0, kListed, 5}},
    {10, 8, Make(LayoutClass::Spacer), wxID_ANY, NoText(), {70, 20}, 0,
     {0, SizerAlignCenter | SizerRight | SizerBottom, 5}},
    {11, 8, Make(LayoutClass::CheckBox), ID_REPLACE_ALL, Text(wxTRANSLATE("Replace all")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},
    {12, 8, Make(LayoutClass::CheckBox), ID_SEARCH_WHOLE_WORDS, Text(wxTRANSLATE("Whole words only")), kDefaultSize,
     0, {0, kListed, 5}},
    {13, 8, Make(LayoutClass::Spacer), wxID_ANY, NoText(), {20, 20}, 0, {0, kCentred, 5}},
    {14, 8, Make(LayoutClass::CheckBox), ID_REPLACE_CONFIRM, Text(wxTRANSLATE("Confirm")), kDefaultSize, 0,
     {0, kListed, 5}},
    OK_CANCEL_ROWS(15),
};

#undef OK_CANCEL_ROWS

}  // namespace

const LayoutTable& SearchDialogTable()
{
    static const LayoutTable table = MakeLayoutTable("SearchDialogFunc", kSearchDialog);
    return table;
}

const LayoutTable& ReplaceDialogTable()
{
    static const LayoutTable table = MakeLayoutTable("ReplaceDialogFunc", kReplaceDialog);
    return table;
}

wxSizer* SearchDialogFunc(wxWindow* parent, bool call_fit, bool set_sizer)
{
    return BuildLayout(SearchDialogTable(), parent, call_fit, set_sizer);
}

wxSizer* ReplaceDialogFunc(wxWindow* parent, bool call_fit, bool set_sizer)
{
    return BuildLayout(ReplaceDialogTable(), parent, call_fit, set_sizer);
}
