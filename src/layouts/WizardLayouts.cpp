#include "layouts/WizardLayouts.h"

#include "items/ControlEvents.h"
#include "layouts/LayoutFlags.h"
#include "layouts/LayoutIds.h"
#include "model/SizerFlags.h"

#include <wx/intl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

static_assert(ID_HANDLER_CLASS == 10005 && ID_ADD_HANDLER == 10015 && ID_CLASS_NAME == 10019 &&
                  ID_CLASS_ON_KILL_FOCUS == 10046 && ID_GETTER_PREVIEW == 10053 &&
                  ID_MENU_HANDLER_EVENT_TYPE == 10139 && ID_MENU_HANDLER_TREE == 10141,
              "the wizards' controls keep their numbers");

namespace {

constexpr int kColumnFlags = SizerGrow | SizerAlignCenterHorizontal | SizerAll;

constexpr char kPickingTip[] = wxTRANSLATE("Choose a dialog on the right hand side\n"
                                           "and click on a control. The fields will\n"
                                           "then get filled out automatically.");
constexpr char kPropagationTip[] = wxTRANSLATE("This event doesn't get propagated to\n"
                                               "its parent window (such as a dialog)\n"
                                               "so you will normally add it to a derived\n"
                                               "class only.");
constexpr char kGetterTip[] = wxTRANSLATE("Choose a dialog on the right hand side\n"
                                          "and click on a control. The fields will\n"
                                          "get filled out automatically and a name\n"
                                          "for the method will be suggested from\n"
                                          "parsing the Id: ID_MY_TEXT will yield\n"
                                          "GetMyText() etc.");

// A label of the two-column form: right-aligned beside its field.
#define FORM_LABEL(n, in, text) \
    {n, in, Make(LayoutClass::StaticText), ID_TEXT, Text(text), kDefaultSize, 0, {0, kLabelFlags, 5}}

// The top of every wizard but the class wizard: a row (2) that holds the
// two-column form (3), and right of it the rows of CHOOSER_COLUMN.
#define WIZARD_COLUMNS                                                                                    \
    {1, 0, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},                                       \
        {2, 1, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {1, kGrowAll, 5}},                   \
        {3, 2, FlexGrid(2, 0, 0), wxID_ANY, NoText(), kDefaultSize, 0,                                    \
         {0, SizerAlignCenterHorizontal | SizerAll, 5}}

// The line between the form and the right column, the right column and the
// chooser row above what fills it. n is the line's row number.
#define CHOOSER_COLUMN(n, label, choiceId, choiceWidth)                                                                \
    {n, 2, Make(LayoutClass::StaticLine), ID_LINE, NoText(), {-1, 20}, wxLI_VERTICAL, {0, kColumnFlags, 5}}, \
        {n + 1, 2, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {1, kColumnFlags, 5}},             \
        {n + 2, n + 1, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0,                              \
         {0, SizerAlignCenterVertical, 5}},                                                               \
        {n + 3, n + 2, Make(LayoutClass::StaticText), ID_TEXT, Text(label), kDefaultSize, 0,             \
         {0, kCentred, 5}},                                                                               \
        {n + 4, n + 2, Make(LayoutClass::Choice), choiceId, NoText(), {choiceWidth, -1}, 0,    \
         {0, kCentred, 5}}

// The dialog preview that fills the right column (row column + 1 of the
// chooser column).
#define DIALOG_PREVIEW(n, column)                                                                         \
    {n, column, Make(LayoutClass::CustomControl), ID_DIALOG_PREVIEW, NoText(), kDefaultSize, 0,           \
     {1, kGrowAll, 5}}

#define HORIZONTAL_LINE(n)                                                                                \
    {n, 1, Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL, {0, kGrowAll, 5}}

// A code-preview line: "-" until the wizard writes the code it would add;
// its width comes from the dialog, not from its text.
#define CODE_PREVIEW(n, id, flags)                                                                        \
    {n, 1, Make(LayoutClass::StaticText), id, Text("-", Untranslated), kDefaultSize, wxST_NO_AUTORESIZE,  \
     {0, flags, 5}}

// The add button, a gap and "Leave", right-aligned.
#define ADD_AND_LEAVE(n, rowFlags, label)                                                                 \
    {n, 1, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, rowFlags, 5}},                       \
        {n + 1, n, Make(LayoutClass::Button), ID_ADD_HANDLER, Text(label), kDefaultSize, 0,               \
         {0, kCentred, 5}},                                                                               \
        {n + 2, n, Make(LayoutClass::Spacer), wxID_ANY, NoText(), {210, 20}, 0, {0, kCentred, 5}},        \
        {n + 3, n, Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Leave")), kDefaultSize, 0,   \
         {0, kCentred, 5}}

constexpr int kButtonRowFlags = SizerAlignRight | SizerAlignCenterVertical | SizerAll;

const LayoutRow kHandlerDialog[] = {
    WIZARD_COLUMNS,
    FORM_LABEL(4, 3, wxTRANSLATE("Dialog class:")),
    {5, 3, Make(LayoutClass::Choice), ID_HANDLER_CLASS, NoText(), {100, -1}, 0, {0, kGrowAll, 5}},
    FORM_LABEL(6, 3, wxTRANSLATE("Control type:")),
    {7, 3, Make(LayoutClass::Choice), ID_HANDLER_CONTROL_TYPE, Choices(kControlTypeNames, ChoicesUntranslated),
     {100, -1}, 0, {0, kGrowAll, 5}},
    FORM_LABEL(8, 3, wxTRANSLATE("Control ID:")),
    {9, 3, Make(LayoutClass::TextCtrl), ID_HANDLER_CONTROL_ID, Text("", Untranslated), {190, -1}, 0,
     {0, kGrowAll, 5}},
    FORM_LABEL(10, 3, wxTRANSLATE("Event type:")),
    {11, 3, Make(LayoutClass::Choice), ID_HANDLER_EVENT_TYPE, NoText(), {220, -1}, 0, {0, kGrowAll, 5}},
    FORM_LABEL(12, 3, wxTRANSLATE("Method name:")),
    {13, 3, Make(LayoutClass::TextCtrl), ID_HANDLER_METHOD, Text("", Untranslated), {100, -1}, 0,
     {0, kGrowAll, 5}},
    // "Tip:" sits at the top of its cell, beside the first line of its tip.
    {14, 3, Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Tip:")), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAll, 5}},
    {15, 3, Make(LayoutClass::StaticText), ID_TEXT, Text(kPickingTip), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerAll, 5}},
    {16, 3, Make(LayoutClass::StaticText), ID_HANDLER_TIP, Text(wxTRANSLATE("Tip:"), ForegroundBlue), kDefaultSize,
     0, {0, SizerAlignRight | SizerAll, 5}},
    {17, 3, Make(LayoutClass::StaticText), ID_HANDLER_PROPAGATION_TIP, Text(kPropagationTip, ForegroundBlue),
     kDefaultSize, 0, {0, SizerAlignCenterVertical | SizerAll, 5}},
    CHOOSER_COLUMN(18, wxTRANSLATE("Dialog:"), ID_HANDLER_DIALOG, 180),
    DIALOG_PREVIEW(23, 19),
    HORIZONTAL_LINE(24),
    CODE_PREVIEW(25, ID_CODE_PREVIEW_1, kGrowAll),
    CODE_PREVIEW(26, ID_CODE_PREVIEW_2, SizerGrow | SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom),
    HORIZONTAL_LINE(27),
    ADD_AND_LEAVE(28, kButtonRowFlags, wxTRANSLATE("  Add handler  ")),
};

const LayoutRow kGetterDialog[] = {
    WIZARD_COLUMNS,
    FORM_LABEL(4, 3, wxTRANSLATE("Dialog class:")),
    {5, 3, Make(LayoutClass::Choice), ID_HANDLER_CLASS, NoText(), {100, -1}, 0, {0, kGrowAll, 5}},
    FORM_LABEL(6, 3, wxTRANSLATE("Control type:")),
    {7, 3, Make(LayoutClass::TextCtrl), ID_HANDLER_CONTROL_TYPE, Text("", Untranslated), {80, -1}, 0,
     {0, kGrowAll, 5}},
    FORM_LABEL(8, 3, wxTRANSLATE("Control ID:")),
    {9, 3, Make(LayoutClass::TextCtrl), ID_HANDLER_CONTROL_ID, Text("", Untranslated), {190, -1}, 0,
     {0, kGrowAll, 5}},
    FORM_LABEL(10, 3, wxTRANSLATE("Method name:")),
    {11, 3, Make(LayoutClass::TextCtrl), ID_HANDLER_METHOD, Text("", Untranslated), {80, -1}, 0,
     {0, kGrowAll, 5}},
    {12, 3, Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Tip:")), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAll, 5}},
    {13, 3, Make(LayoutClass::StaticText), ID_TEXT, Text(kGetterTip), kDefaultSize, 0, {0, kCentred, 5}},
    CHOOSER_COLUMN(14, wxTRANSLATE("Dialog:"), ID_HANDLER_DIALOG, 180),
    DIALOG_PREVIEW(19, 15),
    HORIZONTAL_LINE(20),
    CODE_PREVIEW(21, ID_GETTER_PREVIEW, kGrowAll),
    HORIZONTAL_LINE(22),
    ADD_AND_LEAVE(23, SizerAlignRight | SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom,
                  wxTRANSLATE("  Add getter  ")),
};

const LayoutRow kMenuHandlerDialog[] = {
    WIZARD_COLUMNS,
    FORM_LABEL(4, 3, wxTRANSLATE("Dialog class:")),
    {5, 3, Make(LayoutClass::Choice), ID_HANDLER_CLASS, NoText(), {210, -1}, 0, {0, kGrowAll, 5}},
    FORM_LABEL(6, 3, wxTRANSLATE("Menu ID:")),
    {7, 3, Make(LayoutClass::TextCtrl), ID_HANDLER_CONTROL_ID, Text("", Untranslated), {210, -1}, 0,
     {0, kCentred, 5}},
    FORM_LABEL(8, 3, wxTRANSLATE("Event type:")),
    {9, 3, Make(LayoutClass::Choice), ID_MENU_HANDLER_EVENT_TYPE, Choices(kMenuEventNames, ChoicesUntranslated),
     {100, -1}, 0, {0, kGrowAll, 5}},
    // An empty row of the form between the event type and the method name.
    {10, 3, Make(LayoutClass::Spacer), wxID_ANY, NoText(), {20, 20}, 0, {0, kCentred, 5}},
    {11, 3, Make(LayoutClass::Spacer), wxID_ANY, NoText(), {20, 20}, 0, {0, kCentred, 5}},
    FORM_LABEL(12, 3, wxTRANSLATE("Method name:")),
    {13, 3, Make(LayoutClass::TextCtrl), ID_HANDLER_METHOD, Text("", Untranslated), {190, -1}, 0,
     {0, kGrowAll, 5}},
    CHOOSER_COLUMN(14, wxTRANSLATE("Menubar:"), ID_MENU_HANDLER_MENUBAR, 210),
    // The tree keeps its height when the dialog grows, and only widens.
    {19, 15, Make(LayoutClass::TreeCtrl), ID_MENU_HANDLER_TREE, NoText(), {280, 230},
     wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxSUNKEN_BORDER, {0, kGrowAll, 5}},
    HORIZONTAL_LINE(20),
    CODE_PREVIEW(21, ID_CODE_PREVIEW_1, kGrowAll),
    CODE_PREVIEW(22, ID_CODE_PREVIEW_2, SizerGrow | SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom),
    HORIZONTAL_LINE(23),
    ADD_AND_LEAVE(24, kButtonRowFlags, wxTRANSLATE("  Add handler  ")),
};

// A check box of the class wizard's lists; the names of classes and
// methods are shown as written in every language.
#define CLASS_CHECK(n, in, id, text, marks, flags)                                                        \
    {n, in, Make(LayoutClass::CheckBox), id, Text(text, marks), kDefaultSize, 0, {0, flags, 5}}
#define CLASS_BASE(n, id, text, marks)                                                                    \
    {n, 11, Make(LayoutClass::RadioButton), id, Text(text, marks), kDefaultSize, 0, {0, kListed, 5}}

const LayoutRow kClassDialog[] = {
    {1, 0, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {2, 1, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, kCentred, 5}},
    {3, 2, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenterHorizontal | SizerAll, 5}},
    {4, 3, HorizontalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Class")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom, 5}},
    {5, 4, Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Name:")), kDefaultSize, 0, {0, kCentred, 5}},
    {6, 4, Make(LayoutClass::TextCtrl), ID_CLASS_NAME, Text("", Untranslated), {80, -1}, 0, {1, kCentred, 5}},
    {7, 3, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Dialog function")), kDefaultSize, 0, {0, kGrowAll, 5}},
    {8, 7, Make(LayoutClass::Choice), ID_CLASS_DIALOG_FUNCTION, NoText(), {100, -1}, 0, {1, kGrowAll, 5}},
    CLASS_CHECK(9, 7, ID_CLASS_CALL_FIT, wxTRANSLATE("Call wxSizer::Fit() and wxSizer::SetSizeHints()"), Checked,
                kListed),
    {10, 3, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenter, 5}},
    {11, 10, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Derived from")), kDefaultSize, 0,
     {0, SizerAlignCenterHorizontal | SizerAll, 5}},
    {12, 11, Make(LayoutClass::RadioButton), ID_CLASS_BASE_DIALOG, Text("wxDialog", Untranslated | Checked),
     kDefaultSize, wxRB_GROUP, {0, kListed, 5}},
    CLASS_BASE(13, ID_CLASS_BASE_FRAME, "wxFrame", Untranslated),
    CLASS_BASE(14, ID_CLASS_BASE_PANEL, "wxPanel", Untranslated),
    CLASS_BASE(15, ID_CLASS_BASE_SCROLLED, "wxScrolledWindow", Untranslated),
    CLASS_BASE(16, ID_CLASS_BASE_WINDOW, "wxWindow", Untranslated),
    CLASS_BASE(17, ID_CLASS_BASE_TEXTCTRL, wxTRANSLATE("wxTextCtrl"), 0),
    CLASS_BASE(18, ID_CLASS_BASE_OTHER, wxTRANSLATE("Other..."), 0),
    {19, 11, Make(LayoutClass::TextCtrl), ID_CLASS_OTHER_BASE_NAME, Text("", Untranslated), {120, -1}, 0,
     {0, SizerAlignRight | SizerAlignCenterVertical | SizerAll, 5}},
    {20, 10, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Contains")), kDefaultSize, 0,
     {0, SizerAlignCenterHorizontal | SizerAll, 5}},
    CLASS_CHECK(21, 20, ID_CLASS_CONSTRUCTOR, wxTRANSLATE("Constructor"), Checked, kListed),
    CLASS_CHECK(22, 20, ID_CLASS_DEFAULT_CONSTRUCTOR, wxTRANSLATE("Default constructor"), 0, kListed),
    CLASS_CHECK(23, 20, ID_CLASS_DESTRUCTOR, wxTRANSLATE("Destructor"), 0, kListed),
    CLASS_CHECK(24, 20, ID_CLASS_RTTI, wxTRANSLATE("RTTI macros"), 0, kListed),
    CLASS_CHECK(25, 20, ID_CLASS_EVENT_TABLE, wxTRANSLATE("Event table macros"), Checked, kListed),
    {26, 2, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Overrides")), kDefaultSize, 0,
     {0, SizerAlignCenterHorizontal | SizerAll, 5}},
    CLASS_CHECK(27, 26, ID_CLASS_VALIDATE, "Validate()", Untranslated, kListed),
    CLASS_CHECK(28, 26, ID_CLASS_TRANSFER_TO, "TransferDataToWindow()", Untranslated, kListed),
    CLASS_CHECK(29, 26, ID_CLASS_TRANSFER_FROM, "TransferDataFromWindow()", Untranslated,
                SizerAlignCenter | SizerLeft | SizerRight | SizerBottom),
    CLASS_CHECK(30, 26, ID_CLASS_ON_SIZE, "OnSize()", Untranslated, kListed),
    CLASS_CHECK(31, 26, ID_CLASS_ON_IDLE, "OnIdle()", Untranslated, kListed),
    CLASS_CHECK(32, 26, ID_CLASS_ON_PAINT, "OnPaint()", Untranslated, kListed),
    CLASS_CHECK(33, 26, ID_CLASS_ON_CHAR, "OnChar()", Untranslated, kListed),
    CLASS_CHECK(34, 26, ID_CLASS_ON_MOUSE, "OnMouse()", Untranslated, kListed),
    CLASS_CHECK(35, 26, ID_CLASS_ON_OK, wxTRANSLATE("OnOK()"), 0, kListed),
    CLASS_CHECK(36, 26, ID_CLASS_ON_CANCEL, "OnCancel()", Untranslated, kListed),
    CLASS_CHECK(37, 26, ID_CLASS_ON_SET_FOCUS, "OnSetFocus()", Untranslated, kListed),
    CLASS_CHECK(38, 26, ID_CLASS_ON_KILL_FOCUS, "OnKillFocus()", Untranslated, kListed),
    {39, 1, Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL,
     {0, SizerGrow | SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom, 5}},
    {40, 1, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},
    {41, 40, Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK")), kDefaultSize, 0, {0, kCentred, 5}},
    {42, 40, Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Cancel")), kDefaultSize, 0, {0, kCentred, 5}},
};

#undef FORM_LABEL
#undef WIZARD_COLUMNS
#undef CHOOSER_COLUMN
#undef DIALOG_PREVIEW
#undef HORIZONTAL_LINE
#undef CODE_PREVIEW
#undef ADD_AND_LEAVE
#undef CLASS_CHECK
#undef CLASS_BASE

}  // namespace

#define WIZARD_LAYOUT(Name)                                                              \
    const LayoutTable& Name##Table()                                                     \
    {                                                                                    \
        static const LayoutTable table = MakeLayoutTable(#Name "Func", k##Name);         \
        return table;                                                                    \
    }                                                                                    \
    wxSizer* Name##Func(wxWindow* parent, bool call_fit, bool set_sizer)                 \
    {                                                                                    \
        return BuildLayout(Name##Table(), parent, call_fit, set_sizer);                  \
    }

WIZARD_LAYOUT(HandlerDialog)
WIZARD_LAYOUT(ClassDialog)
WIZARD_LAYOUT(GetterDialog)
WIZARD_LAYOUT(MenuHandlerDialog)
