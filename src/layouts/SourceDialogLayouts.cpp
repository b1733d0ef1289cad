/*
 * Lays out the dialogs that ask where a project's source file lives, one for each language, and
 * the dialog for the properties of a dialog resource. The layouts are constant tables; macros
 * supply the rows that several dialogs or several lines share, and the functions at the end give
 * callers access to each table. The three script languages differ in just the box flags, the note
 * and the label they pass to one macro, so a change there reaches all of them, while the C++
 * dialog has a table of its own for its second field. Callers find the controls by id, so the ids
 * here have to match what the dialogs look up.
 */
#include "layouts/SourceDialogLayouts.h"

#include "layouts/LayoutIds.h"
#include "model/SizerFlags.h"

#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/statline.h>

namespace
{

// wxTRANSLATE marks the text for the message catalogs and leaves the literal as it is, so it can
// initialise a constant; the lookup comes later, when the text is shown. The whole text with its
// line breaks is the catalog key, so any edit here, even moving a break, makes existing
// translations miss.
constexpr char kSourceNote[] =
    wxTRANSLATE("The source file has to reside in the same directory as the PNX file.\n"
                "If the file doesn't exist, its editor starts it with a skeleton that\n"
                "carries the code wizards' markers; saving there writes it.");
// A separate key in the catalogs, not an addition to the note above, so wording the two have in
// common has to be changed in both. The line breaks differ as well, because the extra sentence
// starts within the third line.
constexpr char kPerlSourceNote[] =
    wxTRANSLATE("The source file has to reside in the same directory as the PNX file.\n"
                "If the file doesn't exist, its editor starts it with a skeleton that\n"
                "carries the code wizards' markers; saving there writes it. Use the\n"
                "file extension \".pm\" to create a Perl module.");

// Stretches an item across the dialog: a box narrower than the button row below it, for example,
// is widened until both edges line up with the dialog's borders.
constexpr int kBoxFlags = SizerGrow | SizerAlignCenterVertical | SizerAll;
// Lacks SizerGrow, so the box keeps the width its contents need and stays in the middle when the
// dialog gets wider than that.
constexpr int kCentredBoxFlags = SizerAlignCenter | SizerAll;

// The rows that follow the fields in every source-file location dialog: a
// line, then OK, Cancel, a gap and Browse.
#define SOURCE_BUTTON_ROWS                                                                                         \
    {nullptr, "top", Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL,                  \
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},                                                     \
        {"buttons", "top", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0,                                   \
         {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},                                         \
        {nullptr, "buttons", Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK"), DefaultButton),           \
         kDefaultSize, 0, {0, SizerAlignCenter | SizerAll, 5}},                                                    \
        {nullptr, "buttons", Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Cancel")),                  \
         kDefaultSize, 0, {0, SizerAlignCenter | SizerAll, 5}},                                                    \
        {nullptr, "buttons", Make(LayoutClass::Spacer), wxID_ANY, NoText(), {20, 20}, 0,                           \
         {0, SizerAlignCenter | SizerAll, 5}},                                                                     \
        {nullptr, "buttons", Make(LayoutClass::Button), ID_BROWSE, Text(wxTRANSLATE("Browse...")),                 \
         kDefaultSize, 0, {0, SizerAlignCenter | SizerAll, 5}}

// A grid rather than two separate rows, so that both labels share one column and both fields start
// at the same place whatever length the translated labels have. Cells fill left to right, which
// makes label then field the required order. The button macro brings no comma of its own after its
// last row, hence the one written after it here.
const LayoutRow kCppSourceLocationDialog[] = {
    {"top", nullptr, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {"location", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Source file location")), kDefaultSize, 0,
     {0, kBoxFlags, 5}},
    {nullptr, "location", Make(LayoutClass::StaticText), ID_TEXT, Text(kSourceNote), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {"fields", "location", FlexGrid(2, 0, 0, 0x2), wxID_ANY, NoText(), kDefaultSize, 0, {0, kBoxFlags, 5}},
    {nullptr, "fields", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("C++ source:")), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAlignCenterVertical | SizerAll, 5}},
    {nullptr, "fields", Make(LayoutClass::TextCtrl), ID_SOURCE_FILE_NAME, Text("", Untranslated), {280, -1}, 0,
     {0, kBoxFlags, 5}},
    {nullptr, "fields", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("C++ header:")), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAlignCenterVertical | SizerAll, 5}},
    {nullptr, "fields", Make(LayoutClass::TextCtrl), ID_HEADER_FILE_NAME, Text("", Untranslated), {280, -1}, 0,
     {0, kBoxFlags, 5}},
    SOURCE_BUTTON_ROWS,
};

// The script languages: one field beside its label; the box, the note and
// the label differ.
#define SCRIPT_SOURCE_ROWS(boxFlags, note, label)                                                                 \
    {"top", nullptr, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},                                      \
        {"location", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Source file location")),              \
         kDefaultSize, 0, {0, (boxFlags), 5}},                                                                     \
        {nullptr, "location", Make(LayoutClass::StaticText), ID_TEXT, Text(note), kDefaultSize, 0,                 \
         {0, SizerAlignCenter | SizerAll, 5}},                                                                     \
        {"field", "location", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, kBoxFlags, 5}},            \
        {nullptr, "field", Make(LayoutClass::StaticText), ID_TEXT, Text(label), kDefaultSize, 0,                   \
         {0, SizerAlignRight | SizerAlignCenterVertical | SizerAll, 5}},                                           \
        {nullptr, "field", Make(LayoutClass::TextCtrl), ID_SOURCE_FILE_NAME, Text("", Untranslated), {280, -1}, 0, \
         {1, SizerAlignCenter | SizerAll, 5}},                                                                     \
        SOURCE_BUTTON_ROWS

// The box is centred, but the row inside it still grows to the box, and the field with its
// proportion of 1 takes what the label leaves, never less than 280.
const LayoutRow kPythonSourceLocationDialog[] = {
    SCRIPT_SOURCE_ROWS(kCentredBoxFlags, kSourceNote, wxTRANSLATE("Python source:")),
};
// Takes the longer note on Perl modules and lets the location box grow, so the box fills the
// dialog's width.
const LayoutRow kPerlSourceLocationDialog[] = {
    SCRIPT_SOURCE_ROWS(kBoxFlags, kPerlSourceNote, wxTRANSLATE("Perl source:")),
};
// Uses the same note and centred box as the Python dialog; just the label is different.
const LayoutRow kCSharpSourceLocationDialog[] = {
    SCRIPT_SOURCE_ROWS(kCentredBoxFlags, kSourceNote, wxTRANSLATE("C# source:")),
};

#undef SCRIPT_SOURCE_ROWS
#undef SOURCE_BUTTON_ROWS

// Leaves out the top border, so two options in a row are 5 apart, the bottom border of the upper
// one, instead of 5 + 5 = 10.
constexpr int kSourceRadioFlags = SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom;
// No top or bottom border: the label and the field inside the row bring their own 5 below.
// SizerGrow is needed, since without it the row would stay at its least width and the field's
// proportion of 1 would have nothing to share out.
constexpr int kIndentedRowFlags = SizerGrow | SizerAlignCenterVertical | SizerLeft | SizerRight;

// A row indented under the control it belongs to, in the options box: a
// spacer, a label and a field that takes the rest of the width. name is the
// name of the row's own sizer.
#define INDENTED_FIELD_ROWS(name, label, id)                                                                      \
    {name, "options", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, kIndentedRowFlags, 5}},           \
        {nullptr, name, Make(LayoutClass::Spacer), wxID_ANY, NoText(), {30, 10}, 0, {0, SizerAlignCenter, 5}},     \
        {nullptr, name, Make(LayoutClass::StaticText), ID_TEXT, Text(label), kDefaultSize, 0,                      \
         {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},                                         \
        {nullptr, name, Make(LayoutClass::TextCtrl), (id), Text("", Untranslated), {160, -1}, 0,                   \
         {1, SizerAlignCenter | SizerLeft | SizerBottom, 5}}

// wxRB_GROUP on the first radio button starts the group, and the two later ones join it because
// they don't carry the style, even with the title fields in between; moving another button to the
// front means moving the style too. Each indented row needs its own sizer name, as the two
// "Title:" rows show. Their labels start 5 (row) + 30 (spacer) + 5 (label) = 40 from the edge of
// the box, against 5 for the radio buttons.
const LayoutRow kDialogPropertiesDialog[] = {
    {"top", nullptr, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {"function name", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Function name")), kDefaultSize, 0,
     {0, kBoxFlags, 5}},
    {nullptr, "function name", Make(LayoutClass::TextCtrl), ID_FUNCTION_NAME, Text("", Untranslated), {290, -1}, 0,
     {0, kBoxFlags, 5}},
    {"options", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("XML options")), kDefaultSize, 0,
     {0, kBoxFlags, 5}},
    {nullptr, "options", Make(LayoutClass::RadioButton), ID_USE_PANEL,
     Text(wxTRANSLATE("Use wxPanel resource"), Checked), kDefaultSize, wxRB_GROUP, {0, kSourceRadioFlags, 5}},
    {nullptr, "options", Make(LayoutClass::RadioButton), ID_USE_DIALOG, Text(wxTRANSLATE("Use wxDialog resource")),
     kDefaultSize, 0, {0, kSourceRadioFlags, 5}},
    INDENTED_FIELD_ROWS("dialog title", wxTRANSLATE("Title:"), ID_DIALOG_TITLE),
    {nullptr, "options", Make(LayoutClass::RadioButton), ID_USE_FRAME, Text(wxTRANSLATE("Use wxFrame resource")),
     kDefaultSize, 0, {0, kSourceRadioFlags, 5}},
    INDENTED_FIELD_ROWS("frame title", wxTRANSLATE("Title:"), ID_FRAME_TITLE),
    {nullptr, "options", Make(LayoutClass::CheckBox), ID_USE_SUBCLASS,
     Text(wxTRANSLATE("Use subclass (derived class)")), kDefaultSize, 0, {0, SizerAlignCenterVertical | SizerAll, 5}},
    INDENTED_FIELD_ROWS("subclass name", wxTRANSLATE("Name:"), ID_SUBCLASS_NAME),
    {nullptr, "top", Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL, {0, kBoxFlags, 5}},
    {"buttons", "top", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},
    {nullptr, "buttons", Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK"), DefaultButton), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {nullptr, "buttons", Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Cancel")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
};

#undef INDENTED_FIELD_ROWS

}  // namespace

// A further dialog needs three things that fit together: a table in the unnamed namespace above, a
// line here, and the two declarations in the header.
LAYOUT_FUNCTIONS(CppSourceLocationDialog)
LAYOUT_FUNCTIONS(PythonSourceLocationDialog)
LAYOUT_FUNCTIONS(PerlSourceLocationDialog)
LAYOUT_FUNCTIONS(CSharpSourceLocationDialog)
LAYOUT_FUNCTIONS(DialogPropertiesDialog)
