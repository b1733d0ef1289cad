/*
 * Describes five dialogs as constant row tables and gives each a pair of functions, one returning
 * the table and one building the controls from it. The rows the dialogs share are macros holding
 * lists of initializers, and each table is a sequence of these with its own tip, labels and button
 * placement. The order matters twice: a row may only name a sizer that an earlier row created, and
 * a radio button joins the group last opened with wxRB_GROUP. The macros are undefined once the
 * tables exist, and LAYOUT_FUNCTIONS then hands each table to BuildLayout.
 */
#include "layouts/OutputDialogLayouts.h"

#include "layouts/LayoutIds.h"
#include "model/SizerFlags.h"

#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/textctrl.h>

// Stops the build if an insertion or reordering among the ids moves one of these three. Other ids
// used below are not checked here.
static_assert(ID_EOL_NATIVE == 10054 && ID_SAVE_PNX_AS_WELL == 10062 && ID_STRINGS_UNICODE == 10063,
              "the output dialogs' controls keep their numbers");

namespace {

// For items that span the dialog: the group boxes, the custom source field and the line above the
// buttons. Most of them go into a vertical box, where vertical alignment has no effect; flags of
// that sort are left to the live-sizer filter.
constexpr int kGroupFlags = SizerGrow | SizerAlignCenterVertical | SizerAll;
// Border at the sides only, so that the radio buttons of a group stack without extra space between
// them.
constexpr int kRadioFlags = SizerAlignCenterVertical | SizerLeft | SizerRight;
// Also used for the caption of the start value and for the spacer, which with its border of 5
// takes 30 by 30 pixels rather than 20 by 20.
constexpr int kButtonFlags = SizerAlignCenter | SizerAll;

// The rows every layout shares: the line-end group first.
#define LINE_END_ROWS                                                                                        \
    {"top", nullptr, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},                                \
    {"format", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Output format")), kDefaultSize, 0,     \
     {0, kGroupFlags, 5}},                                                                                   \
    {nullptr, "format", Make(LayoutClass::RadioButton), ID_EOL_NATIVE, Text(wxTRANSLATE("Native format"),     \
     Checked), kDefaultSize, wxRB_GROUP, {0, kRadioFlags, 5}},                                               \
    {nullptr, "format", Make(LayoutClass::RadioButton), ID_EOL_DOS,                                          \
     Text(wxTRANSLATE("Always DOS format (CR/LF)")), kDefaultSize, 0, {0, kRadioFlags, 5}},                  \
    {nullptr, "format", Make(LayoutClass::RadioButton), ID_EOL_UNIX,                                         \
     Text(wxTRANSLATE("Always Unix format (LF)")), kDefaultSize, 0, {0, kRadioFlags, 5}},                    \
    {nullptr, "format", Make(LayoutClass::RadioButton), ID_EOL_MAC,                                          \
     Text(wxTRANSLATE("Always Mac format (CR)")), kDefaultSize, 0, {0, kRadioFlags, 5}}

// The options group and the start of the string-format group.
#define OPTION_ROWS                                                                                          \
    {"options", "top", HorizontalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Options")), kDefaultSize, 0,        \
     {0, kGroupFlags, 5}},                                                                                   \
    {nullptr, "options", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Start value for IDs:")),   \
     kDefaultSize, 0, {0, kButtonFlags, 5}},                                                                 \
    {nullptr, "options", Make(LayoutClass::SpinCtrl), ID_FIRST_AUTO_ID, Spin(-1, 32000, 10000), {70, -1},     \
     wxSP_ARROW_KEYS, {0, SizerAlignCenter | SizerLeft | SizerRight, 10}},                                   \
    {"strings", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("String format")), kDefaultSize, 0,    \
     {0, kGroupFlags, 5}},                                                                                   \
    {nullptr, "strings", Make(LayoutClass::RadioButton), ID_STRINGS_PLAIN,                                   \
     Text(wxTRANSLATE("ASCII or ANSI: \"String\"")), kDefaultSize, wxRB_GROUP, {0, kRadioFlags, 5}}

// From the custom source group to the end.
#define CUSTOM_SOURCE_ROWS(tip, buttonRowFlags)                                                              \
    {"custom source", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Custom source")), kDefaultSize, \
     0, {0, kGroupFlags, 5}},                                                                                \
    {nullptr, "custom source", Make(LayoutClass::TextCtrl), ID_CUSTOM_SOURCE, Text("", Untranslated),         \
     {320, 90}, wxTE_MULTILINE, {0, kGroupFlags, 5}},                                                        \
    {nullptr, "custom source", Make(LayoutClass::StaticText), ID_TEXT, Text(tip), kDefaultSize, 0,            \
     {0, SizerAlignCenterVertical | SizerAll, 5}},                                                           \
    BUTTON_ROWS(buttonRowFlags)

// Ends every table here: directly in the XRC dialog, through CUSTOM_SOURCE_ROWS in the others.
// That macro may mention this one before its definition because the name is expanded only where a
// table uses it. The rows need "top" from LINE_END_ROWS. There is no comma after the last row; the
// table supplies it.
#define BUTTON_ROWS(rowFlags)                                                                                \
    {nullptr, "top", Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL,             \
     {0, kGroupFlags, 5}},                                                                                   \
    {"buttons", "top", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, rowFlags, 5}},               \
    {nullptr, "buttons", Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK"), DefaultButton),          \
     kDefaultSize, 0, {0, kButtonFlags, 5}},                                                                 \
    {nullptr, "buttons", Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Cancel")), kDefaultSize,   \
     0, {0, kButtonFlags, 5}},                                                                               \
    {nullptr, "buttons", Make(LayoutClass::Spacer), wxID_ANY, NoText(), {20, 20}, 0, {0, kButtonFlags, 5}},   \
    {nullptr, "buttons", Make(LayoutClass::CheckBox), ID_SAVE_PNX_AS_WELL,                                   \
     Text(wxTRANSLATE("Save PNX file, as well.")), kDefaultSize, 0, {0, SizerAlignCenter, 5}}

// No top border: the line above already leaves 5 pixels below itself, and each button adds 5 of
// its own.
constexpr int kRightButtonRow = SizerAlignRight | SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom;
// The same borders with the row centred, for the XRC dialog.
constexpr int kCentredButtonRow = SizerAlignCenter | SizerLeft | SizerRight | SizerBottom;

// Must follow OPTION_ROWS, which creates "strings" and opens the radio group this button joins.
// The label is passed already wrapped in wxTRANSLATE, which only marks the literal for extraction;
// the lookup happens when the layout is built.
#define TRANSLATED_ROW(label)                                                                                \
    {nullptr, "strings", Make(LayoutClass::RadioButton), ID_STRINGS_TRANSLATED, Text(label), kDefaultSize, 0, \
     {0, kRadioFlags, 5}}

// Expands to 21 rows: 6 for line ends, 5 for options, 1 for the translated format and 9 from the
// custom source group to the end. The two literals of the tip join into one message, and its line
// break and the space after it are part of the key looked up in the catalog.
const LayoutRow kCppOutputDialog[] = {
    LINE_END_ROWS,
    OPTION_ROWS,
    TRANSLATED_ROW(wxTRANSLATE("Translated: _(\"String\")")),
    CUSTOM_SOURCE_ROWS(wxTRANSLATE("Tip: Typically, custom source will be \"#include\" statements required when\n "
                                   "using custom GUI classes. Leave empty otherwise."),
                       kRightButtonRow),
};

// Differs from the C++ table only in the tip's wording, which makes it a catalog message of its
// own.
const LayoutRow kPerlOutputDialog[] = {
    LINE_END_ROWS,
    OPTION_ROWS,
    TRANSLATED_ROW(wxTRANSLATE("Translated: _(\"String\")")),
    CUSTOM_SOURCE_ROWS(wxTRANSLATE("Tip: Typically, custom source will be \"use\" statements required when\n "
                                   "using custom GUI classes. Leave empty otherwise."),
                       kRightButtonRow),
};

// Again the C++ rows with another tip, so a change to a shared macro reaches this dialog too.
const LayoutRow kCSharpOutputDialog[] = {
    LINE_END_ROWS,
    OPTION_ROWS,
    TRANSLATED_ROW(wxTRANSLATE("Translated: _(\"String\")")),
    CUSTOM_SOURCE_ROWS(wxTRANSLATE("Tip: Typically, custom source will be \"using\" statements required when\n "
                                   "using custom GUI classes. Leave empty otherwise."),
                       kRightButtonRow),
};

// One row more than the C++ table, 22 in all. The Unicode button stands between the plain and
// translated ones without wxRB_GROUP, so the three exclude each other; with that style it would
// start a second group.
const LayoutRow kPythonOutputDialog[] = {
    LINE_END_ROWS,
    OPTION_ROWS,
    {nullptr, "strings", Make(LayoutClass::RadioButton), ID_STRINGS_UNICODE,
     Text(wxTRANSLATE("Unicode: u\"String\"")), kDefaultSize, 0, {0, kRadioFlags, 5}},
    TRANSLATED_ROW(wxTRANSLATE("Translated: _(\"String\") (requires Python 2.0)")),
    CUSTOM_SOURCE_ROWS(wxTRANSLATE("Tip: Typically, custom source will be \"import\" statements required when\n "
                                   "using custom GUI classes. Leave empty otherwise."),
                       kRightButtonRow),
};

// Just 12 rows, without start value, string format or custom source. Code serving all five dialogs
// finds no control here for ids such as ID_FIRST_AUTO_ID.
const LayoutRow kXmlOutputDialog[] = {
    LINE_END_ROWS,
    BUTTON_ROWS(kCentredButtonRow),
};

#undef LINE_END_ROWS
#undef OPTION_ROWS
#undef CUSTOM_SOURCE_ROWS
#undef BUTTON_ROWS
#undef TRANSLATED_ROW

}  // namespace

// Stays outside the anonymous namespace so that the functions match the header's declarations,
// where the default arguments are given.
LAYOUT_FUNCTIONS(CppOutputDialog)
LAYOUT_FUNCTIONS(PythonOutputDialog)
LAYOUT_FUNCTIONS(PerlOutputDialog)
LAYOUT_FUNCTIONS(CSharpOutputDialog)
LAYOUT_FUNCTIONS(XmlOutputDialog)
