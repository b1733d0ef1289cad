/*
 * Describes the source editor's search and replace dialogs as constant tables of rows and turns
 * each table into the pair of functions its header declares, one that builds the controls in a
 * parent window and one that hands out the table. A row names the sizer it belongs to, and that
 * sizer's row stands earlier in the same table. The closing line and buttons come from one macro
 * that refers to a sizer called "top", so a table that uses it has to name its outer sizer so.
 */
#include "layouts/SearchLayouts.h"

#include "layouts/LayoutFlags.h"
#include "layouts/LayoutIds.h"
#include "model/SizerFlags.h"

#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/statline.h>

// Stops the build as soon as one of these ids gets another number, for instance when a new id is
// put in before them; add new ids where these six don't move.
static_assert(ID_SEARCH_TEXT == 10047 && ID_SEARCH_CASE == 10048 && ID_SEARCH_WHOLE_WORDS == 10049 &&
                  ID_REPLACE_TEXT == 10050 && ID_REPLACE_ALL == 10051 && ID_REPLACE_CONFIRM == 10052,
              "the search controls keep their numbers");

namespace {

// Has no SizerGrow, so a field with these flags keeps the width its row gives it, here 280, even
// when the dialog is wider.
constexpr int kField = SizerAlignCenterVertical | SizerAll;

// The line under the box and the centred row OK, Cancel.
#define OK_CANCEL_ROWS                                                                                          \
    {nullptr, "top", Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL,             \
     {0, kGrowAll, 5}},                                                                                       \
        {"buttons", "top", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0,                              \
         {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},                                    \
        {nullptr, "buttons", Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK"), DefaultButton),      \
         kDefaultSize, 0, {0, kCentred, 5}},                                                                  \
        {nullptr, "buttons", Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Cancel")),             \
         kDefaultSize, 0, {0, kCentred, 5}}

// The search field stands without a label, as the title of the box around it already says what to
// enter. The combo box gets no entries from its row.
const LayoutRow kSearchDialog[] = {
    {"top", nullptr, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {"search", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Search string")), kDefaultSize, 0,
     {0, kGrowAll, 5}},
    {nullptr, "search", Make(LayoutClass::ComboBox), ID_SEARCH_TEXT, NoText(), {280, -1}, wxCB_DROPDOWN,
     {0, kField, 5}},
    {nullptr, "search", Make(LayoutClass::CheckBox), ID_SEARCH_CASE, Text(wxTRANSLATE("Case-sensitive")), kDefaultSize,
     0, {0, kListed, 5}},
    {nullptr, "search", Make(LayoutClass::CheckBox), ID_SEARCH_WHOLE_WORDS, Text(wxTRANSLATE("Whole words only")),
     kDefaultSize, 0, {0, kListed, 5}},
    OK_CANCEL_ROWS,
};

// Both grids fill row by row. In "options" the spacers are the middle column of three: without
// them "Replace all" would move up beside "Case-sensitive" and the columns would no longer line
// up. The wider spacer, 70, sets the gap for both lines. The replacement field asks for a width of
// 100 but grows to its column, which the search field holds at 280 or more.
const LayoutRow kReplaceDialog[] = {
    {"top", nullptr, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {"search", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Search string")), kDefaultSize, 0,
     {0, kGrowAll, 5}},
    {"fields", "search", FlexGrid(2, 0, 0), wxID_ANY, NoText(), kDefaultSize, 0, {0, kGrowAll, 5}},
    {nullptr, "fields", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Search:")), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAlignCenterVertical | SizerAll, 5}},
    {nullptr, "fields", Make(LayoutClass::ComboBox), ID_SEARCH_TEXT, NoText(), {280, -1}, wxCB_DROPDOWN,
     {0, kField, 5}},
    {nullptr, "fields", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Replace with:")), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAlignCenterVertical | SizerAll, 5}},
    {nullptr, "fields", Make(LayoutClass::ComboBox), ID_REPLACE_TEXT, NoText(), {100, -1}, wxCB_DROPDOWN,
     {0, kGrowAll, 5}},
    {"options", "search", FlexGrid(3, 0, 0), wxID_ANY, NoText(), kDefaultSize, 0, {0, kGrowAll, 5}},
    {nullptr, "options", Make(LayoutClass::CheckBox), ID_SEARCH_CASE, Text(wxTRANSLATE("Case-sensitive")), kDefaultSize,
     0, {0, kListed, 5}},
    {nullptr, "options", Make(LayoutClass::Spacer), wxID_ANY, NoText(), {70, 20}, 0,
     {0, SizerAlignCenter | SizerRight | SizerBottom, 5}},
    {nullptr, "options", Make(LayoutClass::CheckBox), ID_REPLACE_ALL, Text(wxTRANSLATE("Replace all")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},
    {nullptr, "options", Make(LayoutClass::CheckBox), ID_SEARCH_WHOLE_WORDS, Text(wxTRANSLATE("Whole words only")),
     kDefaultSize, 0, {0, kListed, 5}},
    {nullptr, "options", Make(LayoutClass::Spacer), wxID_ANY, NoText(), {20, 20}, 0, {0, kCentred, 5}},
    {nullptr, "options", Make(LayoutClass::CheckBox), ID_REPLACE_CONFIRM, Text(wxTRANSLATE("Confirm")), kDefaultSize, 0,
     {0, kListed, 5}},
    OK_CANCEL_ROWS,
};

#undef OK_CANCEL_ROWS

}  // namespace

// The #undef above comes after the last table and before this point, as the macro's rows are
// already expanded into the tables by then.
LAYOUT_FUNCTIONS(SearchDialog)
LAYOUT_FUNCTIONS(ReplaceDialog)
