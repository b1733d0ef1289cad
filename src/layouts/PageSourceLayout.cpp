/*
 * Describes the dialog for the source code that creates a page, as one table of rows, and defines
 * the functions that return the table and build it. A two-column grid pairs captions with a title
 * line and four code fields, followed by a line and the buttons. BuildLayout creates the rows in
 * order, so the order of the grid's rows alone decides which caption stands beside which field.
 */
#include "layouts/PageSourceLayout.h"

#include "layouts/LayoutIds.h"
#include "model/SizerFlags.h"

#include <wx/intl.h>
#include <wx/stattext.h>
#include <wx/statline.h>
#include <wx/textctrl.h>

namespace
{

// The fields hold source of several lines, hence multi-line with a vertical scroll bar.
constexpr int kCodeStyle = wxTE_MULTILINE | wxVSCROLL;
// As wide as the page title's field, so title and code share one column width.
constexpr LayoutSize kCodeSize{350, 50};
// Shared by the four code fields, so they keep the same border and alignment.
constexpr LayoutAdd kCodeAdd{0, SizerAlignCenterVertical | SizerAll, 5};

// The grid gets 10 items for 2 columns, which makes 5 lines; adding or removing a single item
// would shift each later caption away from its field. The title starts as "-", and
// wxST_NO_AUTORESIZE keeps its 350 pixels when another label is set. Language names and code are
// marked Untranslated because they read the same in every language.
const LayoutRow kPageSourceDialog[] = {
    {"top", nullptr, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {"source", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Page creation source")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {"code", "source", FlexGrid(2, 0, 0), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenterVertical, 5}},
    {nullptr, "code", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Page:")), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAlignCenterVertical | SizerAll, 5}},
    {nullptr, "code", Make(LayoutClass::StaticText), ID_PAGE_TITLE, Text("-", Untranslated), {350, -1},
     wxST_NO_AUTORESIZE, {0, SizerAlignCenterVertical | SizerAll, 5}},
    {nullptr, "code", Make(LayoutClass::StaticText), ID_TEXT, Text("C++:", Untranslated), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAll, 5}},
    {nullptr, "code", Make(LayoutClass::TextCtrl), ID_SOURCE_CPP, Text("", Untranslated), kCodeSize, kCodeStyle,
     kCodeAdd},
    {nullptr, "code", Make(LayoutClass::StaticText), ID_TEXT, Text("Python:", Untranslated), kDefaultSize, 0,
     {0, SizerAlignCenterHorizontal | SizerAll, 5}},
    {nullptr, "code", Make(LayoutClass::TextCtrl), ID_SOURCE_PYTHON, Text("", Untranslated), kCodeSize, kCodeStyle,
     kCodeAdd},
    {nullptr, "code", Make(LayoutClass::StaticText), ID_TEXT, Text("Perl:", Untranslated), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAll, 5}},
    {nullptr, "code", Make(LayoutClass::TextCtrl), ID_SOURCE_PERL, Text("", Untranslated), kCodeSize, kCodeStyle,
     kCodeAdd},
    {nullptr, "code", Make(LayoutClass::StaticText), ID_TEXT, Text("C#:", Untranslated), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAll, 5}},
    {nullptr, "code", Make(LayoutClass::TextCtrl), ID_SOURCE_CSHARP, Text("", Untranslated), kCodeSize, kCodeStyle,
     kCodeAdd},
    {nullptr, "top", Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL,
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},
    {"buttons", "top", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "buttons", Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK"), DefaultButton), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "buttons", Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Cancel")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "buttons", Make(LayoutClass::Spacer), wxID_ANY, NoText(), {40, 20}, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "buttons", Make(LayoutClass::Button), ID_SOURCE_DEFAULTS, Text(wxTRANSLATE("Defaults")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
};

}  // namespace

// Relies on the name kPageSourceDialog above: the macro puts the k in front and names the table
// "PageSourceDialogFunc".
LAYOUT_FUNCTIONS(PageSourceDialog)
