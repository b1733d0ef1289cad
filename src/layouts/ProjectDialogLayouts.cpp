/*
 * Describes two dialogs as arrays of rows, one for a new project and one for makefile settings,
 * and gives each a function that builds it and one that returns its table. A row holds its own
 * name or nullptr, the name of the sizer it goes into, the kind of item, the id, the text or
 * value, the size, the window style, and last the proportion, sizer flags and border. The arrays
 * only describe controls; the dialogs read and fill them by id. Macros write the rows that repeat,
 * and are undefined again after the second array.
 */
#include "layouts/ProjectDialogLayouts.h"

#include "layouts/LayoutFlags.h"
#include "layouts/LayoutIds.h"
#include "model/CodeLanguages.h"
#include "model/SizerFlags.h"

#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>

// Stops the build if an edit to the id list moves one of these six controls. Only these six are
// compared, so the other ids used in the tables below have no check of their own here.
static_assert(ID_PROJECT_DIRECTORY == 10085 && ID_WINDOW_NAME == 10076 && ID_PROJECT_ON_ABOUT == 10101 &&
                  ID_EOL_UNIX == 10056 && ID_MAKE_VC_DSP == 10170 && ID_MAKE_APP_BUNDLE == 10188,
              "the project dialogs' controls keep their numbers");

namespace {

// SizerGrow makes such a row as wide as the vertical box around it, which leaves spare width for a
// field of proportion 1 inside it, as in "app class". Rows that use the constant alone still pass
// a border of 5, which adds nothing. "frame options" adds SizerRight and SizerBottom, and there
// the 5 takes effect on those two sides.
constexpr int kGrowRow = SizerGrow | SizerAlignCenterVertical;  // no border side

// Writes one check box row, placed in the sizer named in, with proportion 0 so that it keeps its
// own size. The macro does not mark the text for translation: the caller either wraps it in
// wxTRANSLATE or passes Untranslated among the marks. Adding Checked makes the box start ticked,
// and marks of 0 give a translated box that starts clear. It expands to a braced row, so it can
// stand only inside a row array.
#define CHECK(in, id, text, marks, flags, border)                                                         \
    {nullptr, in, Make(LayoutClass::CheckBox), id, Text(text, marks), kDefaultSize, 0, {0, flags, border}}

// Every sizer's row stands above the rows placed in it; keep that order when adding some. "fields"
// is filled three cells at a time: label, field, Browse, then label, field and a spacer that
// completes the second row. wxRB_GROUP on the C++ button alone puts the four languages in one
// group, so choosing one clears the others. The two resource options have a border of 25 on the
// left only, which sets them in from the options above them. Labels share ID_TEXT, so a lookup by
// that id cannot tell them apart.
const LayoutRow kNewProjectDialog[] = {
    {"top", nullptr, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {"project", "top", HorizontalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Project settings")), kDefaultSize, 0,
     {0, kGrowAll, 5}},
    // The grid has no border side, so its border has no effect.
    {"fields", "project", FlexGrid(3, 0, 0), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenter, 5}},
    {nullptr, "fields", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Directory:")), kDefaultSize, 0,
     {0, kLabelFlags, 5}},
    {nullptr, "fields", Make(LayoutClass::TextCtrl), ID_PROJECT_DIRECTORY, Text("", Untranslated), {200, -1}, 0,
     {0, kCentred, 5}},
    {nullptr, "fields", Make(LayoutClass::Button), ID_BROWSE, Text(wxTRANSLATE("Browse...")), kDefaultSize, 0,
     {0, kCentred, 5}},
    {nullptr, "fields", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Name without extension:")),
     kDefaultSize, 0, {0, kLabelFlags, 5}},
    {nullptr, "fields", Make(LayoutClass::TextCtrl), ID_WINDOW_NAME, Text("", Untranslated), {200, -1}, 0,
     {0, kCentred, 5}},
    {nullptr, "fields", Make(LayoutClass::Spacer), wxID_ANY, NoText(), {20, 20}, 0, {0, kCentred, 5}},
    {"language", "top", HorizontalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Language")), kDefaultSize, 0,
     {0, kGrowAll, 5}},
    {nullptr, "language", Make(LayoutClass::RadioButton), ID_PROJECT_CPP, Text(LanguageName(CodeLanguage::Cpp), Untranslated | Checked),
     kDefaultSize, wxRB_GROUP, {0, kCentred, 5}},
    {nullptr, "language", Make(LayoutClass::RadioButton), ID_PROJECT_PYTHON, Text(LanguageName(CodeLanguage::Python), Untranslated), kDefaultSize,
     0, {0, kCentred, 5}},
    {nullptr, "language", Make(LayoutClass::RadioButton), ID_PROJECT_PERL, Text(LanguageName(CodeLanguage::Perl), Untranslated), kDefaultSize, 0,
     {0, kCentred, 5}},
    {nullptr, "language", Make(LayoutClass::RadioButton), ID_PROJECT_CSHARP, Text(LanguageName(CodeLanguage::CSharp), Untranslated), kDefaultSize, 0,
     {0, kCentred, 5}},
    {"app", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("App settings")), kDefaultSize, 0, {0, kGrowAll, 5}},
    {"app class", "app", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, kGrowRow, 5}},
    {nullptr, "app class", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Class name:")), kDefaultSize, 0,
     {0, kCentred, 5}},
    {nullptr, "app class", Make(LayoutClass::TextCtrl), ID_PROJECT_APP_CLASS, Text("MyApp", Untranslated), {200, -1}, 0,
     {1, kCentred, 5}},
    {"frame", "top", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Main frame settings")), kDefaultSize, 0,
     {0, kGrowAll, 5}},
    {"frame class", "frame", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, kGrowRow, 5}},
    {nullptr, "frame class", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Class name:")), kDefaultSize, 0,
     {0, kCentred, 5}},
    {nullptr, "frame class", Make(LayoutClass::TextCtrl), ID_PROJECT_FRAME_CLASS, Text("MyFrame", Untranslated),
     {200, -1}, 0, {1, kCentred, 5}},
    {"frame options", "frame", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, kGrowRow | SizerRight | SizerBottom, 5}},
    // The frame's parts; a resource option stands indented under the part
    // it refines.
    {"parts", "frame options", VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenterHorizontal | SizerRight | SizerTop | SizerBottom, 5}},
    CHECK("parts", ID_PROJECT_MENUBAR, wxTRANSLATE("wxMenuBar skeleton"), Checked,
          SizerAlignCenterVertical | SizerRight, 5),
    CHECK("parts", ID_PROJECT_MENUBAR_RESOURCE, wxTRANSLATE("Use PNX resource for wxMenuBar"), Checked,
          SizerAlignCenter | SizerLeft, 25),
    CHECK("parts", ID_PROJECT_TOOLBAR, wxTRANSLATE("wxToolbar skeleton"), Checked,
          SizerAlignCenterVertical | SizerRight | SizerTop, 5),
    CHECK("parts", ID_PROJECT_TOOLBAR_RESOURCE, wxTRANSLATE("Use PNX resource for wxToolBar"), Checked,
          SizerAlignCenterVertical | SizerLeft, 25),
    CHECK("parts", ID_PROJECT_STATUSBAR, wxTRANSLATE("wxStatusBar skeleton"), Checked,
          SizerAlignCenterVertical | SizerRight | SizerTop | SizerBottom, 5),
    // The frame's handlers: no border of their own, their column has one.
    {"handlers", "frame options", VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenterHorizontal | SizerAll, 5}},
    CHECK("handlers", ID_PROJECT_ON_SIZE, wxTRANSLATE("OnSize handler"), 0, SizerAlignCenterVertical, 5),
    CHECK("handlers", ID_PROJECT_ON_CLOSE, wxTRANSLATE("OnCloseWindow handler"), Checked, SizerAlignCenterVertical, 5),
    CHECK("handlers", ID_PROJECT_ON_QUIT, wxTRANSLATE("OnQuit handler"), Checked, SizerAlignCenterVertical, 5),
    CHECK("handlers", ID_PROJECT_ON_UPDATE_UI, wxTRANSLATE("OnUpdateUI handler"), 0, SizerAlignCenterVertical, 5),
    CHECK("handlers", ID_PROJECT_ON_ABOUT, wxTRANSLATE("OnAbout handler"), Checked, SizerAlignCenterVertical, 5),
    {nullptr, "top", Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL, {0, kGrowAll, 5}},
    {"buttons", "top", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},
    {nullptr, "buttons", Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK"), DefaultButton), kDefaultSize, 0,
     {0, kCentred, 5}},
    {nullptr, "buttons", Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Cancel")), kDefaultSize, 0,
     {0, kCentred, 5}},
};

// A port's label beside its field: "MSW: ", "GTK: ", "Mac: ", the same in
// every language.
#define PORT_LABEL(in, text, flags)                                                                       \
    {nullptr, in, Make(LayoutClass::StaticText), ID_TEXT, Text(text, Untranslated), kDefaultSize, 0, {0, flags, 5}}
// Writes one text field row, with a minimum width in pixels and the default height. The proportion
// counts only in a box sizer, along its direction. In "gtk link" and "mac link", which are
// horizontal, the field has 2 and the check box beside it 0, so the field takes all the spare
// width and the check box keeps its size. Fields placed straight in a grid, or in the vertical
// "msw compile", pass 0.
#define FIELD(in, id, width, proportion)                                                                  \
    {nullptr, in, Make(LayoutClass::TextCtrl), id, Text("", Untranslated), {width, -1}, 0, {proportion, kGrowAll, 5}}
// The head row of an options grid named name (a string literal): a short
// line, then the heading and a line that takes the rest of the width, in a
// row named name " heading". The short line is not stretched to its cell:
// stretched to the heading's height, a GTK line is drawn as a grey block.
#define OPTIONS_GRID(name, heading)                                                                       \
    {name, "options", FlexGrid(2, 0, 0, 0x2), wxID_ANY, NoText(), kDefaultSize, 0, {0, kGrowRow, 5}},    \
        {nullptr, name, Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL,      \
         {0, SizerAlignCenterVertical | SizerAll, 5}},                                                    \
        {name " heading", name, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, kGrowRow, 5}},  \
        {nullptr, name " heading", Make(LayoutClass::StaticText), ID_TEXT, Text(heading), kDefaultSize,   \
         0, {0, SizerAlignCenterVertical | SizerAll, 5}},                                                 \
        {nullptr, name " heading", Make(LayoutClass::StaticLine), ID_LINE, NoText(), {30, -1},            \
         wxLI_HORIZONTAL, {1, kCentred, 5}}

// Shared by the five platform check boxes so that they keep the same spacing: a border on all four
// sides, 5 pixels in each row. Without SizerGrow, each box stays as wide as its label.
constexpr int kMakefilePlatformFlags = SizerAlignCenterVertical | SizerAll;

// wxRB_GROUP on "Static" ends the group begun by "Final"; without it the four buttons would form
// one group, and choosing "Static" would clear "Final". The optimisation level runs from 0 to 9,
// starts at 2 and wraps, so stepping up from 9 gives 0. Each options grid has two columns.
// OPTIONS_GRID fills the first row, then every port must add exactly two cells, its label and one
// item: 2 + 3 * 2 = 8 cells, or four rows. A port with several controls therefore wraps them in a
// box, as "gtk link" does; a loose third cell would shift everything after it.
const LayoutRow kMakefileDialog[] = {
    {"top", nullptr, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {"groups", "top", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenter, 5}},
    {"platforms", "groups", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Platforms")), kDefaultSize, 0,
     {0, SizerGrow | SizerAll, 5}},
    CHECK("platforms", ID_EOL_UNIX, "GNU makefile (Linux/Unix)", Untranslated, kMakefilePlatformFlags, 5),
    CHECK("platforms", ID_MAKE_VC_DSP, "Microsoft Visual C++ DSP", Untranslated, kMakefilePlatformFlags, 5),
    CHECK("platforms", ID_MAKE_BORLAND, "Borland C++ 5.5 makefile", Untranslated, kMakefilePlatformFlags, 5),
    CHECK("platforms", ID_MAKE_MINGW, "GNU makefile (MinGW32)", Untranslated, kMakefilePlatformFlags, 5),
    CHECK("platforms", ID_MAKE_OSX, "GNU makefile (MacOS X)", Untranslated, kMakefilePlatformFlags, 5),
    {"options", "groups", VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Options")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterHorizontal | SizerAll, 5}},
    // Two independent pairs: "Final" or "Debug", "Static" or shared.
    {"build", "options", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenterVertical, 5}},
    {nullptr, "build", Make(LayoutClass::RadioButton), ID_MAKE_FINAL, Text("Final", Untranslated | Checked),
     kDefaultSize, wxRB_GROUP, {0, kCentred, 5}},
    {nullptr, "build", Make(LayoutClass::RadioButton), ID_MAKE_DEBUG, Text("Debug", Untranslated), kDefaultSize, 0,
     {0, kCentred, 5}},
    {nullptr, "build", Make(LayoutClass::Spacer), wxID_ANY, NoText(), {20, 20}, 0, {0, kCentred, 5}},
    {nullptr, "build", Make(LayoutClass::RadioButton), ID_MAKE_STATIC, Text("Static", Untranslated | Checked),
     kDefaultSize, wxRB_GROUP, {0, kCentred, 5}},
    {nullptr, "build", Make(LayoutClass::RadioButton), ID_MAKE_SHARED, Text("DLL (Shared library)", Untranslated),
     kDefaultSize, 0, {0, kCentred, 5}},
    {"optimisation", "options", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenterVertical, 5}},
    CHECK("optimisation", ID_MAKE_DEBUG_INFO, wxTRANSLATE("Debug info"), 0, kCentred, 5),
    {nullptr, "optimisation", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Optimisation level:")),
     kDefaultSize, 0, {0, SizerAlignCenter | SizerLeft, 10}},
    {nullptr, "optimisation", Make(LayoutClass::SpinCtrl), ID_MAKE_OPTIMISE, Spin(0, 9, 2), {40, -1},
     wxSP_ARROW_KEYS | wxSP_WRAP, {0, kCentred, 5}},
    OPTIONS_GRID("compile options", wxTRANSLATE("Compile options:")),
    // The MSW row holds the toolkit's path below its field; its label sits
    // at the top of the row.
    PORT_LABEL("compile options", "MSW: ", SizerAlignRight | SizerAll),
    {"msw compile", "compile options", VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenter, 5}},
    FIELD("msw compile", ID_MAKE_MSW_COMPILE, 340, 0),
    {"wx path", "msw compile", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, kGrowRow, 5}},
    {nullptr, "wx path", Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Path to wxWin directory:")),
     kDefaultSize, 0, {0, kCentred, 5}},
    {nullptr, "wx path", Make(LayoutClass::TextCtrl), ID_MAKE_MSW_PATH, Text("", Untranslated), {80, -1}, 0,
     {1, kCentred, 5}},
    PORT_LABEL("compile options", "GTK: ", kLabelFlags),
    FIELD("compile options", ID_MAKE_GTK_COMPILE, 130, 0),
    PORT_LABEL("compile options", "Mac: ", kLabelFlags),
    FIELD("compile options", ID_MAKE_MAC_COMPILE, 160, 0),
    OPTIONS_GRID("link options", wxTRANSLATE("Link options:")),
    PORT_LABEL("link options", "MSW: ", kLabelFlags),
    FIELD("link options", ID_MAKE_MSW_LINK, 340, 0),
    PORT_LABEL("link options", "GTK: ", kLabelFlags),
    {"gtk link", "link options", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, kGrowRow, 5}},
    FIELD("gtk link", ID_MAKE_GTK_LINK, 130, 2),
    CHECK("gtk link", ID_MAKE_STATIC_LIBSTDCXX, "Static libstdc++", Untranslated, kCentred, 5),
    PORT_LABEL("link options", "Mac: ", kLabelFlags),
    {"mac link", "link options", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, kGrowRow, 5}},
    FIELD("mac link", ID_MAKE_MAC_LINK, 160, 2),
    CHECK("mac link", ID_MAKE_APP_BUNDLE, "Application bundle", Untranslated, kCentred, 5),
    {nullptr, "top", Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL, {0, kGrowAll, 5}},
    {"buttons", "top", HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, kCentred, 5}},
    {nullptr, "buttons", Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK"), DefaultButton), kDefaultSize, 0,
     {0, kCentred, 5}},
    {nullptr, "buttons", Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Cancel")), kDefaultSize, 0,
     {0, kCentred, 5}},
};

#undef CHECK
#undef PORT_LABEL
#undef FIELD
#undef OPTIONS_GRID

}  // namespace

// These stand outside the unnamed namespace because other files call the functions they define,
// while the rows stay private to this file. The name ties the parts together: NewProjectDialog
// goes with the rows in kNewProjectDialog and with NewProjectDialogFunc and NewProjectDialogTable
// in the header. Renaming one means renaming all of them, and the entry in ProgramLayoutTables
// too.
LAYOUT_FUNCTIONS(NewProjectDialog)
LAYOUT_FUNCTIONS(MakefileDialog)
