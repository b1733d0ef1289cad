#include "layouts/SourceDialogLayouts.h"

#include "layouts/LayoutIds.h"
#include "model/SizerFlags.h"

#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/statline.h>

namespace
{

constexpr char kSourceNote[] =
    wxTRANSLATE("The source file has to reside in the same directory as the PNX file.\n"
                "If the file doesn't exist an empty file will be created.");
constexpr char kPerlSourceNote[] =
    wxTRANSLATE("The source file has to reside in the same directory as the PNX file.\n"
                "If the file doesn't exist an empty file will be created. Use the file\n"
                "extension \".pm\" to create a Perl module.");

constexpr int kBoxFlags = SizerGrow | SizerAlignCenterVertical | SizerAll;
constexpr int kCentredBoxFlags = SizerAlignCenter | SizerAll;

// The rows that follow the fields in every source-file location dialog: a
// line, then OK, Cancel, a gap and Browse. first is the line's row number.
#define SOURCE_BUTTON_ROWS(first)                                                                                  \
    {(first), 1, Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL,                      \
     {0, SizerGrow | SizerAlignCenterVertical | SizerAll, 5}},                                                     \
        {(first) + 1, 1, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0,                                     \
         {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},                                         \
        {(first) + 2, (first) + 1, Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK"), DefaultButton),     \
         kDefaultSize, 0, {0, SizerAlignCenter | SizerAll, 5}},                                                    \
        {(first) + 3, (first) + 1, Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Cancel")),            \
         kDefaultSize, 0, {0, SizerAlignCenter | SizerAll, 5}},                                                    \
        {(first) + 4, (first) + 1, Make(LayoutClass::Spacer), wxID_ANY, NoText(), {20, 20}, 0,                     \
         {0, SizerAlignCenter | SizerAll, 5}},                                                                     \
        {(first) + 5, (first) + 1, Make(LayoutClass::Button), ID_BROWSE, Text(wxTRANSLATE("Browse...")),          \
         kDefaultSize, 0, {0, SizerAlignCenter | SizerAll, 5}}

const LayoutRow kCppSourceLocationDialog[] = {
    {1, 0, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {2, 1, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Source file location")), kDefaultSize, 0,
     {0, kBoxFlags, 5}},
    {3, 2, Make(LayoutClass::StaticText), ID_TEXT, Text(kSourceNote), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {4, 2, FlexGrid(2, 0, 0, 0x2), wxID_ANY, NoText(), kDefaultSize, 0, {0, kBoxFlags, 5}},
    {5, 4, Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("C++ source:")), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAlignCenterVertical | SizerAll, 5}},
    {6, 4, Make(LayoutClass::TextCtrl), ID_SOURCE_FILE_NAME, Text("", Untranslated), {280, -1}, 0,
     {0, kBoxFlags, 5}},
    {7, 4, Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("C++ header:")), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAlignCenterVertical | SizerAll, 5}},
    {8, 4, Make(LayoutClass::TextCtrl), ID_HEADER_FILE_NAME, Text("", Untranslated), {280, -1}, 0,
     {0, kBoxFlags, 5}},
    SOURCE_BUTTON_ROWS(9),
};

// The script languages: one field beside its label; the box, the note and
// the label differ.
#define SCRIPT_SOURCE_ROWS(boxFlags, note, label)                                                                 \
    {1, 0, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},                                                \
        {2, 1, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Source file location")), kDefaultSize, 0,          \
         {0, (boxFlags), 5}},                                                                                      \
        {3, 2, Make(LayoutClass::StaticText), ID_TEXT, Text(note), kDefaultSize, 0,                                \
         {0, SizerAlignCenter | SizerAll, 5}},                                                                     \
        {4, 2, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, kBoxFlags, 5}},                           \
        {5, 4, Make(LayoutClass::StaticText), ID_TEXT, Text(label), kDefaultSize, 0,                               \
         {0, SizerAlignRight | SizerAlignCenterVertical | SizerAll, 5}},                                           \
        {6, 4, Make(LayoutClass::TextCtrl), ID_SOURCE_FILE_NAME, Text("", Untranslated), {280, -1}, 0,             \
         {1, SizerAlignCenter | SizerAll, 5}},                                                                     \
        SOURCE_BUTTON_ROWS(7)

const LayoutRow kPythonSourceLocationDialog[] = {
    SCRIPT_SOURCE_ROWS(kCentredBoxFlags, kSourceNote, wxTRANSLATE("Python source:")),
};
const LayoutRow kPerlSourceLocationDialog[] = {
    SCRIPT_SOURCE_ROWS(kBoxFlags, kPerlSourceNote, wxTRANSLATE("Perl source:")),
};
const LayoutRow kCSharpSourceLocationDialog[] = {
    SCRIPT_SOURCE_ROWS(kCentredBoxFlags, kSourceNote, wxTRANSLATE("C# source:")),
};

#undef SCRIPT_SOURCE_ROWS
#undef SOURCE_BUTTON_ROWS

constexpr int kSourceRadioFlags = SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom;
constexpr int kIndentedRowFlags = SizerGrow | SizerAlignCenterVertical | SizerLeft | SizerRight;

// A row indented under the control it belongs to, in the options box
// (row 4): a spacer, a label and a field that takes the rest of the width.
// first is the row number of the row's own sizer.
#define INDENTED_FIELD_ROWS(first, label, id)                                                                     \
    {(first), 4, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, kIndentedRowFlags, 5}},                 \
        {(first) + 1, (first), Make(LayoutClass::Spacer), wxID_ANY, NoText(), {30, 10}, 0,                         \
         {0, SizerAlignCenter, 5}},                                                                                \
        {(first) + 2, (first), Make(LayoutClass::StaticText), ID_TEXT, Text(label), kDefaultSize, 0,               \
         {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},                                         \
        {(first) + 3, (first), Make(LayoutClass::TextCtrl), (id), Text("", Untranslated), {160, -1}, 0,            \
         {1, SizerAlignCenter | SizerLeft | SizerBottom, 5}}

const LayoutRow kDialogPropertiesDialog[] = {
    {1, 0, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {2, 1, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Function name")), kDefaultSize, 0, {0, kBoxFlags, 5}},
    {3, 2, Make(LayoutClass::TextCtrl), ID_FUNCTION_NAME, Text("", Untranslated), {290, -1}, 0, {0, kBoxFlags, 5}},
    {4, 1, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("XML options")), kDefaultSize, 0, {0, kBoxFlags, 5}},
    {5, 4, Make(LayoutClass::RadioButton), ID_USE_PANEL, Text(wxTRANSLATE("Use wxPanel resource"), Checked),
     kDefaultSize, wxRB_GROUP, {0, kSourceRadioFlags, 5}},
    {6, 4, Make(LayoutClass::RadioButton), ID_USE_DIALOG, Text(wxTRANSLATE("Use wxDialog resource")), kDefaultSize,
     0, {0, kSourceRadioFlags, 5}},
    INDENTED_FIELD_ROWS(7, wxTRANSLATE("Title:"), ID_DIALOG_TITLE),
    {11, 4, Make(LayoutClass::RadioButton), ID_USE_FRAME, Text(wxTRANSLATE("Use wxFrame resource")), kDefaultSize,
     0, {0, kSourceRadioFlags, 5}},
    INDENTED_FIELD_ROWS(12, wxTRANSLATE("Title:"), ID_FRAME_TITLE),
    {16, 4, Make(LayoutClass::CheckBox), ID_USE_SUBCLASS, Text(wxTRANSLATE("Use subclass (derived class)")),
     kDefaultSize, 0, {0, SizerAlignCenterVertical | SizerAll, 5}},
    INDENTED_FIELD_ROWS(17, wxTRANSLATE("Name:"), ID_SUBCLASS_NAME),
    {21, 1, Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL, {0, kBoxFlags, 5}},
    {22, 1, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},
    {23, 22, Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK"), DefaultButton), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
    {24, 22, Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Cancel")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerAll, 5}},
};

#undef INDENTED_FIELD_ROWS

}  // namespace

const LayoutTable& CppSourceLocationDialogTable()
{
    static const LayoutTable table = MakeLayoutTable("CppSourceLocationDialogFunc", kCppSourceLocationDialog);
    return table;
}

const LayoutTable& PythonSourceLocationDialogTable()
{
    static const LayoutTable table = MakeLayoutTable("PythonSourceLocationDialogFunc", kPythonSourceLocationDialog);
    return table;
}

const LayoutTable& PerlSourceLocationDialogTable()
{
    static const LayoutTable table = MakeLayoutTable("PerlSourceLocationDialogFunc", kPerlSourceLocationDialog);
    return table;
}

const LayoutTable& CSharpSourceLocationDialogTable()
{
    static const LayoutTable table = MakeLayoutTable("CSharpSourceLocationDialogFunc", kCSharpSourceLocationDialog);
    return table;
}

const LayoutTable& DialogPropertiesDialogTable()
{
    static const LayoutTable table = MakeLayoutTable("DialogPropertiesDialogFunc", kDialogPropertiesDialog);
    return table;
}

wxSizer* CppSourceLocationDialogFunc(wxWindow* parent, bool call_fit, bool set_sizer)
{
    return BuildLayout(CppSourceLocationDialogTable(), parent, call_fit, set_sizer);
}

wxSizer* PythonSourceLocationDialogFunc(wxWindow* parent, bool call_fit, bool set_sizer)
{
    return BuildLayout(PythonSourceLocationDialogTable(), parent, call_fit, set_sizer);
}

wxSizer* PerlSourceLocationDialogFunc(wxWindow* parent, bool call_fit, bool set_sizer)
{
    return BuildLayout(PerlSourceLocationDialogTable(), parent, call_fit, set_sizer);
}

wxSizer* CSharpSourceLocationDialogFunc(wxWindow* parent, bool call_fit, bool set_sizer)
{
    return BuildLayout(CSharpSourceLocationDialogTable(), parent, call_fit, set_sizer);
}

wxSizer* DialogPropertiesDialogFunc(wxWindow* parent, bool call_fit, bool set_sizer)
{
    return BuildLayout(DialogPropertiesDialogTable(), parent, call_fit, set_sizer);
}
