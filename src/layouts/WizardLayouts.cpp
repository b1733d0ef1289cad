/*
 * Holds the layouts of the code wizards as constant tables: the handler, getter and menu handler
 * wizards, which share one frame, and the class wizard, which has its own. Macros expand to the
 * shared rows and find their place through fixed sizer names, so "top", "columns", "form", "right"
 * and "chooser" must exist, in that order of creation, before rows refer to them. In the three
 * framed wizards a form stands on the left, a chooser with a preview or tree on the right, and
 * below them code lines, notes and buttons. Many ids are used by several wizards, so one means
 * something only within its own dialog.
 */
#include "layouts/WizardLayouts.h"

#include "items/ControlEvents.h"
#include "layouts/LayoutFlags.h"
#include "layouts/LayoutIds.h"
#include "model/SizerFlags.h"

#include <wx/intl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

// Checks chosen ids, not each one, so a shift that moves none of these seven passes unnoticed. The
// span from ID_CLASS_NAME to ID_CLASS_ON_KILL_FOCUS, 10019 to 10046, has room for 28 numbers,
// exactly as many as the ID_CLASS_ ids that the class wizard's table uses. An id added in the
// middle of a run that counts upwards would push the later ones on and stop the build here.
static_assert(ID_HANDLER_CLASS == 10005 && ID_ADD_HANDLER == 10015 && ID_CLASS_NAME == 10019 &&
                  ID_CLASS_ON_KILL_FOCUS == 10046 && ID_GETTER_PREVIEW == 10053 &&
                  ID_MENU_HANDLER_EVENT_TYPE == 10139 && ID_MENU_HANDLER_TREE == 10141,
              "the wizards' controls keep their numbers");

namespace {

// For items that stand side by side in a horizontal box, where SizerGrow means height: the
// dividing line, just 20 high by itself, and the right column both stretch to the full height of
// the row.
constexpr int kColumnFlags = SizerGrow | SizerAlignCenterHorizontal | SizerAll;

// The line breaks keep the tip narrow, because a static text doesn't wrap by itself and a long
// line would widen the form's second column and with it the whole dialog. A translation has to
// bring its own breaks for the same reason.
constexpr char kPickingTip[] = wxTRANSLATE("Choose a dialog on the right hand side\n"
                                           "and click on a control. The fields will\n"
                                           "then get filled out automatically.");
// Shown in a control with an id of its own, ID_HANDLER_PROPAGATION_TIP, and the blue "Tip:" beside
// it has ID_HANDLER_TIP. The picking tip above them shares ID_TEXT with the plain labels, so code
// can reach this pair without touching that one.
constexpr char kPropagationTip[] = wxTRANSLATE("This event doesn't get propagated to\n"
                                               "its parent window (such as a dialog)\n"
                                               "so you will normally add it to a derived\n"
                                               "class only.");
// Opens like the picking tip but is a catalog key of its own, so the two are translated
// separately. Its last lines promise a naming rule by example, ID_MY_TEXT to GetMyText(), so the
// text has to change if the names the getter wizard suggests ever follow another rule.
constexpr char kGetterTip[] = wxTRANSLATE("Choose a dialog on the right hand side\n"
                                          "and click on a control. The fields will\n"
                                          "get filled out automatically and a name\n"
                                          "for the method will be suggested from\n"
                                          "parsing the Id: ID_MY_TEXT will yield\n"
                                          "GetMyText() etc.");

// A label of the two-column form: right-aligned beside its field.
#define FORM_LABEL(in, text) \
    {nullptr, in, Make(LayoutClass::StaticText), ID_TEXT, Text(text), kDefaultSize, 0, {0, kLabelFlags, 5}}

// The top of every wizard but the class wizard: a row ("columns") that
// holds the two-column form ("form"), and right of it the rows of
// CHOOSER_COLUMN.
#define WIZARD_COLUMNS                                                                                    \
    {"top", nullptr, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},                             \
        {"columns", "top", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {1, kGrowAll, 5}},       \
        {"form", "columns", FlexGrid(2, 0, 0), wxID_ANY, NoText(), kDefaultSize, 0,                       \
         {0, SizerAlignCenterHorizontal | SizerAll, 5}}

// The line between the form and the right column ("right"), and the
// chooser row ("chooser") at the top of the right column, above what fills
// it.
#define CHOOSER_COLUMN(label, choiceId, choiceWidth)                                                      \
    {nullptr, "columns", Make(LayoutClass::StaticLine), ID_LINE, NoText(), {-1, 20}, wxLI_VERTICAL,       \
     {0, kColumnFlags, 5}},                                                                               \
        {"right", "columns", VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {1, kColumnFlags, 5}},   \
        {"chooser", "right", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0,                        \
         {0, SizerAlignCenterVertical, 5}},                                                               \
        {nullptr, "chooser", Make(LayoutClass::StaticText), ID_TEXT, Text(label), kDefaultSize, 0,        \
         {0, kCentred, 5}},                                                                               \
        {nullptr, "chooser", Make(LayoutClass::Choice), choiceId, NoText(), {choiceWidth, -1}, 0,         \
         {0, kCentred, 5}}

// The dialog preview that fills the right column.
#define DIALOG_PREVIEW                                                                                    \
    {nullptr, "right", Make(LayoutClass::CustomControl), ID_DIALOG_PREVIEW, NoText(), kDefaultSize, 0,    \
     {1, kGrowAll, 5}}

// Used twice in each framed wizard, above the code lines and above the buttons. The 20 is just a
// least width, and SizerGrow in the flags is what carries the line across. The macro ends without
// a comma, so the table writes one after each use.
#define HORIZONTAL_LINE                                                                                   \
    {nullptr, "top", Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL,         \
     {0, kGrowAll, 5}}

// A code-preview line: "-" until the wizard writes the code it would add;
// its width comes from the dialog, not from its text. Read-only text, so
// that the user can select and copy the line.
#define CODE_PREVIEW(id, flags)                                                                           \
    {nullptr, "top", Make(LayoutClass::TextCtrl), id, Text("-", Untranslated), kDefaultSize,              \
     wxTE_READONLY, {0, flags, 5}}

// The notes on what of the user's build the wizard couldn't read, under
// what the wizard shows, wrapped to the dialog's width (the wizards' own
// ShowWizardNotes); hidden while there are none.
#define WIZARD_NOTES                                                                                      \
    {nullptr, "top", Make(LayoutClass::StaticText), ID_WIZARD_NOTES, Text("", Untranslated), kDefaultSize, \
     0, {0, SizerGrow | SizerLeft | SizerRight | SizerBottom, 5}}

// The add button, a gap and "Leave", right-aligned.
#define ADD_AND_LEAVE(rowFlags, label)                                                                    \
    {"buttons", "top", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, rowFlags, 5}},           \
        {nullptr, "buttons", Make(LayoutClass::Button), ID_ADD_HANDLER, Text(label), kDefaultSize, 0,     \
         {0, kCentred, 5}},                                                                               \
        {nullptr, "buttons", Make(LayoutClass::Spacer), wxID_ANY, NoText(), {210, 20}, 0,                 \
         {0, kCentred, 5}},                                                                               \
        {nullptr, "buttons", Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Leave")),          \
         kDefaultSize, 0, {0, kCentred, 5}}

// Includes the top border, so the row stands 5 below the border of the line above it. The getter
// wizard spells out its flags without SizerAll's top side and so sits 5 closer to its line.
constexpr int kButtonRowFlags = SizerAlignRight | SizerAlignCenterVertical | SizerAll;

// The form's grid takes its cells in row order, so label and field must stay in pairs, seven of
// them here. Control types are filled in from ControlTypeNames(); the class, event and dialog
// choices start empty. "columns" and the preview have a proportion of 1 and so get the extra
// height, while the form has 0 and leaves extra width to the right column. The second and third
// code lines have no top border, which keeps the three 5 apart. "Leave" has wxID_CANCEL, which
// closes a wxDialog by default; ID_ADD_HANDLER gets no such closing from wxWidgets.
const LayoutRow kHandlerDialog[] = {
    WIZARD_COLUMNS,
    FORM_LABEL("form", wxTRANSLATE("Dialog class:")),
    {nullptr, "form", Make(LayoutClass::Choice), ID_HANDLER_CLASS, NoText(), {100, -1}, 0, {0, kGrowAll, 5}},
    FORM_LABEL("form", wxTRANSLATE("Control type:")),
    {nullptr, "form", Make(LayoutClass::Choice), ID_HANDLER_CONTROL_TYPE,
     Choices(ControlTypeNames(), ChoicesUntranslated), {100, -1}, 0, {0, kGrowAll, 5}},
    FORM_LABEL("form", wxTRANSLATE("Control ID:")),
    {nullptr, "form", Make(LayoutClass::TextCtrl), ID_HANDLER_CONTROL_ID, Text("", Untranslated), {190, -1}, 0,
     {0, kGrowAll, 5}},
    FORM_LABEL("form", wxTRANSLATE("Event type:")),
    {nullptr, "form", Make(LayoutClass::Choice), ID_HANDLER_EVENT_TYPE, NoText(), {220, -1}, 0, {0, kGrowAll, 5}},
    FORM_LABEL("form", wxTRANSLATE("Method name:")),
    {nullptr, "form", Make(LayoutClass::TextCtrl), ID_HANDLER_METHOD, Text("", Untranslated), {100, -1}, 0,
     {0, kGrowAll, 5}},
    // "Tip:" sits at the top of its cell, beside the first line of its tip.
    {nullptr, "form", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Tip:")), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAll, 5}},
    {nullptr, "form", Make(LayoutClass::StaticText), ID_TEXT, Text(kPickingTip), kDefaultSize, 0,
     {0, SizerAlignCenterVertical | SizerAll, 5}},
    {nullptr, "form", Make(LayoutClass::StaticText), ID_HANDLER_TIP, Text(wxTRANSLATE("Tip:"), ForegroundBlue),
     kDefaultSize, 0, {0, SizerAlignRight | SizerAll, 5}},
    {nullptr, "form", Make(LayoutClass::StaticText), ID_HANDLER_PROPAGATION_TIP, Text(kPropagationTip, ForegroundBlue),
     kDefaultSize, 0, {0, SizerAlignCenterVertical | SizerAll, 5}},
    CHOOSER_COLUMN(wxTRANSLATE("Dialog:"), ID_HANDLER_DIALOG, 180),
    DIALOG_PREVIEW,
    HORIZONTAL_LINE,
    CODE_PREVIEW(ID_CODE_PREVIEW_1, kGrowAll),
    CODE_PREVIEW(ID_CODE_PREVIEW_2, SizerGrow | SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom),
    CODE_PREVIEW(ID_CODE_PREVIEW_3, SizerGrow | SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom),
    WIZARD_NOTES,
    HORIZONTAL_LINE,
    ADD_AND_LEAVE(kButtonRowFlags, wxTRANSLATE("  Add handler  ")),
};

// Reuses the handler wizard's ids, but ID_HANDLER_CONTROL_TYPE is a text field here and a choice
// there, so code that looks it up and casts it has to know which dialog it is in. There is one
// code line with its own id, ID_GETTER_PREVIEW, instead of three. The add button keeps
// ID_ADD_HANDLER although its label speaks of a getter, so a handler bound to that id serves
// whichever wizard it belongs to.
const LayoutRow kGetterDialog[] = {
    WIZARD_COLUMNS,
    FORM_LABEL("form", wxTRANSLATE("Dialog class:")),
    {nullptr, "form", Make(LayoutClass::Choice), ID_HANDLER_CLASS, NoText(), {100, -1}, 0, {0, kGrowAll, 5}},
    FORM_LABEL("form", wxTRANSLATE("Control type:")),
    {nullptr, "form", Make(LayoutClass::TextCtrl), ID_HANDLER_CONTROL_TYPE, Text("", Untranslated), {80, -1}, 0,
     {0, kGrowAll, 5}},
    FORM_LABEL("form", wxTRANSLATE("Control ID:")),
    {nullptr, "form", Make(LayoutClass::TextCtrl), ID_HANDLER_CONTROL_ID, Text("", Untranslated), {190, -1}, 0,
     {0, kGrowAll, 5}},
    FORM_LABEL("form", wxTRANSLATE("Method name:")),
    {nullptr, "form", Make(LayoutClass::TextCtrl), ID_HANDLER_METHOD, Text("", Untranslated), {80, -1}, 0,
     {0, kGrowAll, 5}},
    {nullptr, "form", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Tip:")), kDefaultSize, 0,
     {0, SizerAlignRight | SizerAll, 5}},
    {nullptr, "form", Make(LayoutClass::StaticText), ID_TEXT, Text(kGetterTip), kDefaultSize, 0, {0, kCentred, 5}},
    CHOOSER_COLUMN(wxTRANSLATE("Dialog:"), ID_HANDLER_DIALOG, 180),
    DIALOG_PREVIEW,
    HORIZONTAL_LINE,
    CODE_PREVIEW(ID_GETTER_PREVIEW, kGrowAll),
    WIZARD_NOTES,
    HORIZONTAL_LINE,
    ADD_AND_LEAVE(SizerAlignRight | SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom,
                  wxTRANSLATE("  Add getter  ")),
};

// The event choice has its own id, ID_MENU_HANDLER_EVENT_TYPE, and gets its entries here from
// kMenuEventNames, whereas the handler wizard's starts empty. The menu's id goes into
// ID_HANDLER_CONTROL_ID. The empty line in the form takes two spacers, one for each column; with a
// single one "Method name:" would land in the field column and its field under the labels. The
// tree has a proportion of 0, so when the dialog gets taller the space goes below the tree and not
// into it.
const LayoutRow kMenuHandlerDialog[] = {
    WIZARD_COLUMNS,
    FORM_LABEL("form", wxTRANSLATE("Dialog class:")),
    {nullptr, "form", Make(LayoutClass::Choice), ID_HANDLER_CLASS, NoText(), {210, -1}, 0, {0, kGrowAll, 5}},
    FORM_LABEL("form", wxTRANSLATE("Menu ID:")),
    {nullptr, "form", Make(LayoutClass::TextCtrl), ID_HANDLER_CONTROL_ID, Text("", Untranslated), {210, -1}, 0,
     {0, kCentred, 5}},
    FORM_LABEL("form", wxTRANSLATE("Event type:")),
    {nullptr, "form", Make(LayoutClass::Choice), ID_MENU_HANDLER_EVENT_TYPE,
     Choices(kMenuEventNames, ChoicesUntranslated), {100, -1}, 0, {0, kGrowAll, 5}},
    // An empty row of the form between the event type and the method name.
    {nullptr, "form", Make(LayoutClass::Spacer), wxID_ANY, NoText(), {20, 20}, 0, {0, kCentred, 5}},
    {nullptr, "form", Make(LayoutClass::Spacer), wxID_ANY, NoText(), {20, 20}, 0, {0, kCentred, 5}},
    FORM_LABEL("form", wxTRANSLATE("Method name:")),
    {nullptr, "form", Make(LayoutClass::TextCtrl), ID_HANDLER_METHOD, Text("", Untranslated), {190, -1}, 0,
     {0, kGrowAll, 5}},
    CHOOSER_COLUMN(wxTRANSLATE("Menubar:"), ID_MENU_HANDLER_MENUBAR, 210),
    // The tree keeps its height when the dialog grows, and only widens.
    {nullptr, "right", Make(LayoutClass::TreeCtrl), ID_MENU_HANDLER_TREE, NoText(), {280, 230},
     wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxSUNKEN_BORDER, {0, kGrowAll, 5}},
    HORIZONTAL_LINE,
    CODE_PREVIEW(ID_CODE_PREVIEW_1, kGrowAll),
    CODE_PREVIEW(ID_CODE_PREVIEW_2, SizerGrow | SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom),
    CODE_PREVIEW(ID_CODE_PREVIEW_3, SizerGrow | SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom),
    WIZARD_NOTES,
    HORIZONTAL_LINE,
    ADD_AND_LEAVE(kButtonRowFlags, wxTRANSLATE("  Add handler  ")),
};

// A check box of the class wizard's lists; the names of classes and
// methods are shown as written in every language.
#define CLASS_CHECK(in, id, text, marks, flags)                                                           \
    {nullptr, in, Make(LayoutClass::CheckBox), id, Text(text, marks), kDefaultSize, 0, {0, flags, 5}}
// Passes a style of 0, so these buttons join the radio group begun by the row before them. That is
// why the wxDialog row is written out in full: it needs wxRB_GROUP, which this macro can't give,
// and it has to come before the first use. A mark of 0 leaves the text open to translation, as
// "Other..." needs.
#define CLASS_BASE(id, text, marks)                                                                       \
    {nullptr, "derived from", Make(LayoutClass::RadioButton), id, Text(text, marks), kDefaultSize, 0,     \
     {0, kListed, 5}}

// Doesn't use WIZARD_COLUMNS: the left column stacks the name, the dialog function and a pair of
// boxes, and the overrides fill the right one. The marks set the state the dialog opens with: the
// Fit() call, wxDialog as base, a constructor and the event table macros are on, the rest is off.
// "columns" has a proportion of 0 here, so extra height isn't shared out to it. The name field
// takes the width its label leaves, and 80 is its least. The buttons are OK and Cancel, both of
// which close a wxDialog by default, so one run yields one answer.
const LayoutRow kClassDialog[] = {
    {"top", nullptr, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {"columns", "top", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, kCentred, 5}},
    {"class column", "columns", VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenterHorizontal | SizerAll, 5}},
    {"class", "class column", HorizontalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Class")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom, 5}},
    {nullptr, "class", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Name:")), kDefaultSize, 0,
     {0, kCentred, 5}},
    {nullptr, "class", Make(LayoutClass::TextCtrl), ID_CLASS_NAME, Text("", Untranslated), {80, -1}, 0,
     {1, kCentred, 5}},
    {"dialog function", "class column", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Dialog function")),
     kDefaultSize, 0, {0, kGrowAll, 5}},
    {nullptr, "dialog function", Make(LayoutClass::Choice), ID_CLASS_DIALOG_FUNCTION, NoText(), {100, -1}, 0,
     {1, kGrowAll, 5}},
    CLASS_CHECK("dialog function", ID_CLASS_CALL_FIT, wxTRANSLATE("Call wxSizer::Fit() and wxSizer::SetSizeHints()"),
                Checked, kListed),
    {"bases and members", "class column", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenter, 5}},
    {"derived from", "bases and members", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Derived from")),
     kDefaultSize, 0, {0, SizerAlignCenterHorizontal | SizerAll, 5}},
    {nullptr, "derived from", Make(LayoutClass::RadioButton), ID_CLASS_BASE_DIALOG,
     Text("wxDialog", Untranslated | Checked), kDefaultSize, wxRB_GROUP, {0, kListed, 5}},
    CLASS_BASE(ID_CLASS_BASE_FRAME, "wxFrame", Untranslated),
    CLASS_BASE(ID_CLASS_BASE_PANEL, "wxPanel", Untranslated),
    CLASS_BASE(ID_CLASS_BASE_SCROLLED, "wxScrolledWindow", Untranslated),
    CLASS_BASE(ID_CLASS_BASE_WINDOW, "wxWindow", Untranslated),
    CLASS_BASE(ID_CLASS_BASE_TEXTCTRL, wxTRANSLATE("wxTextCtrl"), 0),
    CLASS_BASE(ID_CLASS_BASE_OTHER, wxTRANSLATE("Other..."), 0),
    {nullptr, "derived from", Make(LayoutClass::TextCtrl), ID_CLASS_OTHER_BASE_NAME, Text("", Untranslated), {120, -1},
     0, {0, SizerAlignRight | SizerAlignCenterVertical | SizerAll, 5}},
    {"contains", "bases and members", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Contains")), kDefaultSize, 0,
     {0, SizerAlignCenterHorizontal | SizerAll, 5}},
    CLASS_CHECK("contains", ID_CLASS_CONSTRUCTOR, wxTRANSLATE("Constructor"), Checked, kListed),
    CLASS_CHECK("contains", ID_CLASS_DEFAULT_CONSTRUCTOR, wxTRANSLATE("Default constructor"), 0, kListed),
    CLASS_CHECK("contains", ID_CLASS_DESTRUCTOR, wxTRANSLATE("Destructor"), 0, kListed),
    CLASS_CHECK("contains", ID_CLASS_RTTI, wxTRANSLATE("RTTI macros"), 0, kListed),
    CLASS_CHECK("contains", ID_CLASS_EVENT_TABLE, wxTRANSLATE("Event table macros"), Checked, kListed),
    {"overrides", "columns", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Overrides")), kDefaultSize, 0,
     {0, SizerAlignCenterHorizontal | SizerAll, 5}},
    CLASS_CHECK("overrides", ID_CLASS_VALIDATE, "Validate()", Untranslated, kListed),
    CLASS_CHECK("overrides", ID_CLASS_TRANSFER_TO, "TransferDataToWindow()", Untranslated, kListed),
    CLASS_CHECK("overrides", ID_CLASS_TRANSFER_FROM, "TransferDataFromWindow()", Untranslated,
                SizerAlignCenter | SizerLeft | SizerRight | SizerBottom),
    CLASS_CHECK("overrides", ID_CLASS_ON_SIZE, "OnSize()", Untranslated, kListed),
    CLASS_CHECK("overrides", ID_CLASS_ON_IDLE, "OnIdle()", Untranslated, kListed),
    CLASS_CHECK("overrides", ID_CLASS_ON_PAINT, "OnPaint()", Untranslated, kListed),
    CLASS_CHECK("overrides", ID_CLASS_ON_CHAR, "OnChar()", Untranslated, kListed),
    CLASS_CHECK("overrides", ID_CLASS_ON_MOUSE, "OnMouse()", Untranslated, kListed),
    CLASS_CHECK("overrides", ID_CLASS_ON_OK, wxTRANSLATE("OnOK()"), 0, kListed),
    CLASS_CHECK("overrides", ID_CLASS_ON_CANCEL, "OnCancel()", Untranslated, kListed),
    CLASS_CHECK("overrides", ID_CLASS_ON_SET_FOCUS, "OnSetFocus()", Untranslated, kListed),
    CLASS_CHECK("overrides", ID_CLASS_ON_KILL_FOCUS, "OnKillFocus()", Untranslated, kListed),
    WIZARD_NOTES,
    {nullptr, "top", Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL,
     {0, SizerGrow | SizerAlignCenterVertical | SizerLeft | SizerRight | SizerBottom, 5}},
    {"buttons", "top", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},
    {nullptr, "buttons", Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK")), kDefaultSize, 0,
     {0, kCentred, 5}},
    {nullptr, "buttons", Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Cancel")), kDefaultSize, 0,
     {0, kCentred, 5}},
};

#undef FORM_LABEL
#undef WIZARD_COLUMNS
#undef CHOOSER_COLUMN
#undef DIALOG_PREVIEW
#undef HORIZONTAL_LINE
#undef CODE_PREVIEW
#undef WIZARD_NOTES
#undef ADD_AND_LEAVE
#undef CLASS_CHECK
#undef CLASS_BASE

}  // namespace

// Comes after the #undef lines because the tables are complete by then; the row macros have short,
// general names that shouldn't stay defined beyond the tables that use them.
LAYOUT_FUNCTIONS(HandlerDialog)
LAYOUT_FUNCTIONS(ClassDialog)
LAYOUT_FUNCTIONS(GetterDialog)
LAYOUT_FUNCTIONS(MenuHandlerDialog)
