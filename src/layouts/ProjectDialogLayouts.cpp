#include "layouts/ProjectDialogLayouts.h"

#include "layouts/LayoutFlags.h"
#include "layouts/LayoutIds.h"
#include "model/SizerFlags.h"

#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>

static_assert(ID_PROJECT_DIRECTORY == 10085 && ID_WINDOW_NAME == 10076 && ID_PROJECT_ON_ABOUT == 10101 &&
                  ID_EOL_UNIX == 10056 && ID_MAKE_VC_DSP == 10170 && ID_MAKE_APP_BUNDLE == 10188,
              "the project dialogs' controls keep their numbers");

namespace {

constexpr int kGrowRow = SizerGrow | SizerAlignCenterVertical;  // no border side

#define CHECK(n, in, id, text, marks, flags, border)                                                      \
    {n, in, Make(LayoutClass::CheckBox), id, Text(text, marks), kDefaultSize, 0, {0, flags, border}}

const LayoutRow kNewProjectDialog[] = {
    {1, 0, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {2, 1, HorizontalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Project settings")), kDefaultSize, 0,
     {0, kGrowAll, 5}},
    // The grid has no border side, so its border has no effect.
    {3, 2, FlexGrid(3, 0, 0), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenter, 5}},
    {4, 3, Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Directory:")), kDefaultSize, 0,
     {0, kLabelFlags, 5}},
    {5, 3, Make(LayoutClass::TextCtrl), ID_PROJECT_DIRECTORY, Text("", Untranslated), {200, -1}, 0,
     {0, kCentred, 5}},
    {6, 3, Make(LayoutClass::Button), ID_BROWSE, Text(wxTRANSLATE("Browse...")), kDefaultSize, 0, {0, kCentred, 5}},
    {7, 3, Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Name without extension:")), kDefaultSize, 0,
     {0, kLabelFlags, 5}},
    {8, 3, Make(LayoutClass::TextCtrl), ID_WINDOW_NAME, Text("", Untranslated), {200, -1}, 0, {0, kCentred, 5}},
    {9, 3, Make(LayoutClass::Spacer), wxID_ANY, NoText(), {20, 20}, 0, {0, kCentred, 5}},
    {10, 1, HorizontalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Language")), kDefaultSize, 0, {0, kGrowAll, 5}},
    {11, 10, Make(LayoutClass::RadioButton), ID_PROJECT_CPP, Text("C++", Untranslated | Checked), kDefaultSize,
     wxRB_GROUP, {0, kCentred, 5}},
    {12, 10, Make(LayoutClass::RadioButton), ID_PROJECT_PYTHON, Text("Python", Untranslated), kDefaultSize, 0,
     {0, kCentred, 5}},
    {13, 10, Make(LayoutClass::RadioButton), ID_PROJECT_PERL, Text("Perl", Untranslated), kDefaultSize, 0,
     {0, kCentred, 5}},
    {14, 10, Make(LayoutClass::RadioButton), ID_PROJECT_CSHARP, Text("C#", Untranslated), kDefaultSize, 0,
     {0, kCentred, 5}},
    {15, 1, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("App settings")), kDefaultSize, 0, {0, kGrowAll, 5}},
    {16, 15, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, kGrowRow, 5}},
    {17, 16, Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Class name:")), kDefaultSize, 0,
     {0, kCentred, 5}},
    {18, 16, Make(LayoutClass::TextCtrl), ID_PROJECT_APP_CLASS, Text("MyApp", Untranslated), {200, -1}, 0,
     {1, kCentred, 5}},
    {19, 1, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Main frame settings")), kDefaultSize, 0,
     {0, kGrowAll, 5}},
    {20, 19, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, kGrowRow, 5}},
    {21, 20, Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Class name:")), kDefaultSize, 0,
     {0, kCentred, 5}},
    {22, 20, Make(LayoutClass::TextCtrl), ID_PROJECT_FRAME_CLASS, Text("MyFrame", Untranslated), {200, -1}, 0,
     {1, kCentred, 5}},
    {23, 19, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, kGrowRow | SizerRight | SizerBottom, 5}},
    // The frame's parts; a resource option stands indented under the part
    // it refines.
    {24, 23, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenterHorizontal | SizerRight | SizerTop | SizerBottom, 5}},
    CHECK(25, 24, ID_PROJECT_MENUBAR, wxTRANSLATE("wxMenuBar skeleton"), Checked,
          SizerAlignCenterVertical | SizerRight, 5),
    CHECK(26, 24, ID_PROJECT_MENUBAR_RESOURCE, wxTRANSLATE("Use PNX resource for wxMenuBar"), Checked,
          SizerAlignCenter | SizerLeft, 25),
    CHECK(27, 24, ID_PROJECT_TOOLBAR, wxTRANSLATE("wxToolbar skeleton"), Checked,
          SizerAlignCenterVertical | SizerRight | SizerTop, 5),
    CHECK(28, 24, ID_PROJECT_TOOLBAR_RESOURCE, wxTRANSLATE("Use PNX resource for wxToolBar"), Checked,
          SizerAlignCenterVertical | SizerLeft, 25),
    CHECK(29, 24, ID_PROJECT_STATUSBAR, wxTRANSLATE("wxStatusBar skeleton"), Checked,
          SizerAlignCenterVertical | SizerRight | SizerTop | SizerBottom, 5),
    // The frame's handlers: no border of their own, their column has one.
    {30, 23, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenterHorizontal | SizerAll, 5}},
    CHECK(31, 30, ID_PROJECT_ON_SIZE, wxTRANSLATE("OnSize handler"), 0, SizerAlignCenterVertical, 5),
    CHECK(32, 30, ID_PROJECT_ON_CLOSE, wxTRANSLATE("OnCloseWindow handler"), Checked, SizerAlignCenterVertical, 5),
    CHECK(33, 30, ID_PROJECT_ON_QUIT, wxTRANSLATE("OnQuit handler"), Checked, SizerAlignCenterVertical, 5),
    CHECK(34, 30, ID_PROJECT_ON_UPDATE_UI, wxTRANSLATE("OnUpdateUI handler"), 0, SizerAlignCenterVertical, 5),
    CHECK(35, 30, ID_PROJECT_ON_ABOUT, wxTRANSLATE("OnAbout handler"), Checked, SizerAlignCenterVertical, 5),
    {36, 1, Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL, {0, kGrowAll, 5}},
    {37, 1, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerLeft | SizerRight | SizerBottom, 5}},
    {38, 37, Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK"), DefaultButton), kDefaultSize, 0,
     {0, kCentred, 5}},
    {39, 37, Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Cancel")), kDefaultSize, 0, {0, kCentred, 5}},
};

// A port's label beside its field: "MSW: ", "GTK: ", "Mac: ", the same in
// every language.
#define PORT_LABEL(n, in, text, flags)                                                                    \
    {n, in, Make(LayoutClass::StaticText), ID_TEXT, Text(text, Untranslated), kDefaultSize, 0, {0, flags, 5}}
#define FIELD(n, in, id, width, proportion)                                                               \
    {n, in, Make(LayoutClass::TextCtrl), id, Text("", Untranslated), {width, -1}, 0, {proportion, kGrowAll, 5}}
// The head row of an options grid: a short line, then the heading and a
// line that takes the rest of the width. n is the grid's row number. The
// short line is not stretched to its cell: stretched to the heading's
// height, a GTK line is drawn as a grey block.
#define OPTIONS_GRID(n, heading)                                                                          \
    {n, 9, FlexGrid(2, 0, 0, 0x2), wxID_ANY, NoText(), kDefaultSize, 0, {0, kGrowRow, 5}},                \
        {n + 1, n, Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL,           \
         {0, SizerAlignCenterVertical | SizerAll, 5}},                                                    \
        {n + 2, n, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, kGrowRow, 5}},               \
        {n + 3, n + 2, Make(LayoutClass::StaticText), ID_TEXT, Text(heading), kDefaultSize, 0,            \
         {0, SizerAlignCenterVertical | SizerAll, 5}},                                                    \
        {n + 4, n + 2, Make(LayoutClass::StaticLine), ID_LINE, NoText(), {30, -1}, wxLI_HORIZONTAL,       \
         {1, kCentred, 5}}

const LayoutRow kMakefileDialog[] = {
    {1, 0, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {}},
    {2, 1, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenter, 5}},
    {3, 2, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Platforms")), kDefaultSize, 0,
     {0, SizerGrow | SizerAll, 5}},
    CHECK(4, 3, ID_EOL_UNIX, "GNU makefile (Linux/Unix)", Untranslated, SizerAlignCenterVertical | SizerAll, 5),
    CHECK(5, 3, ID_MAKE_VC_DSP, "Microsoft Visual C++ DSP", Untranslated, SizerAlignCenterVertical | SizerAll, 5),
    CHECK(6, 3, ID_MAKE_BORLAND, "Borland C++ 5.5 makefile", Untranslated, SizerAlignCenterVertical | SizerAll, 5),
    CHECK(7, 3, ID_MAKE_MINGW, "GNU makefile (MinGW32)", Untranslated, SizerAlignCenterVertical | SizerAll, 5),
    CHECK(8, 3, ID_MAKE_OSX, "GNU makefile (MacOS X)", Untranslated, SizerAlignCenterVertical | SizerAll, 5),
    {9, 2, VerticalStaticBox(), wxID_ANY, Text(wxTRANSLATE("Options")), kDefaultSize, 0,
     {0, SizerGrow | SizerAlignCenterHorizontal | SizerAll, 5}},
    // Two independent pairs: "Final" or "Debug", "Static" or shared.
    {10, 9, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenterVertical, 5}},
    {11, 10, Make(LayoutClass::RadioButton), ID_MAKE_FINAL, Text("Final", Untranslated | Checked), kDefaultSize,
     wxRB_GROUP, {0, kCentred, 5}},
    {12, 10, Make(LayoutClass::RadioButton), ID_MAKE_DEBUG, Text("Debug", Untranslated), kDefaultSize, 0,
     {0, kCentred, 5}},
    {13, 10, Make(LayoutClass::Spacer), wxID_ANY, NoText(), {20, 20}, 0, {0, kCentred, 5}},
    {14, 10, Make(LayoutClass::RadioButton), ID_MAKE_STATIC, Text("Static", Untranslated | Checked), kDefaultSize,
     wxRB_GROUP, {0, kCentred, 5}},
    {15, 10, Make(LayoutClass::RadioButton), ID_MAKE_SHARED, Text("DLL (Shared library)", Untranslated),
     kDefaultSize, 0, {0, kCentred, 5}},
    {16, 9, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenterVertical, 5}},
    CHECK(17, 16, ID_MAKE_DEBUG_INFO, wxTRANSLATE("Debug info"), 0, kCentred, 5),
    {18, 16, Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Optimisation level:")), kDefaultSize, 0,
     {0, SizerAlignCenter | SizerLeft, 10}},
    {19, 16, Make(LayoutClass::SpinCtrl), ID_MAKE_OPTIMISE, Spin(0, 9, 2), {40, -1}, wxSP_ARROW_KEYS | wxSP_WRAP,
     {0, kCentred, 5}},
    OPTIONS_GRID(20, wxTRANSLATE("Compile options:")),
    // The MSW row holds the toolkit's path below its field; its label sits
    // at the top of the row.
    PORT_LABEL(25, 20, "MSW: ", SizerAlignRight | SizerAll),
    {26, 20, VerticalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, SizerAlignCenter, 5}},
    FIELD(27, 26, ID_MAKE_MSW_COMPILE, 340, 0),
    {28, 26, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, kGrowRow, 5}},
    {29, 28, Make(LayoutClass::StaticText), ID_TEXT, Text(wxTRANSLATE("Path to wxWin directory:")), kDefaultSize, 0,
     {0, kCentred, 5}},
    {30, 28, Make(LayoutClass::TextCtrl), ID_MAKE_MSW_PATH, Text("", Untranslated), {80, -1}, 0, {1, kCentred, 5}},
    PORT_LABEL(31, 20, "GTK: ", kLabelFlags),
    FIELD(32, 20, ID_MAKE_GTK_COMPILE, 130, 0),
    PORT_LABEL(33, 20, "Mac: ", kLabelFlags),
    FIELD(34, 20, ID_MAKE_MAC_COMPILE, 160, 0),
    OPTIONS_GRID(35, wxTRANSLATE("Link options:")),
    PORT_LABEL(40, 35, "MSW: ", kLabelFlags),
    FIELD(41, 35, ID_MAKE_MSW_LINK, 340, 0),
    PORT_LABEL(42, 35, "GTK: ", kLabelFlags),
    {43, 35, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, kGrowRow, 5}},
    FIELD(44, 43, ID_MAKE_GTK_LINK, 130, 2),
    CHECK(45, 43, ID_MAKE_STATIC_LIBSTDCXX, "Static libstdc++", Untranslated, kCentred, 5),
    PORT_LABEL(46, 35, "Mac: ", kLabelFlags),
    {47, 35, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, kGrowRow, 5}},
    FIELD(48, 47, ID_MAKE_MAC_LINK, 160, 2),
    CHECK(49, 47, ID_MAKE_APP_BUNDLE, "Application bundle", Untranslated, kCentred, 5),
    {50, 1, Make(LayoutClass::StaticLine), ID_LINE, NoText(), {20, -1}, wxLI_HORIZONTAL, {0, kGrowAll, 5}},
    {51, 1, HorizontalBox(), wxID_ANY, NoText(), kDefaultSize, 0, {0, kCentred, 5}},
    {52, 51, Make(LayoutClass::Button), wxID_OK, Text(wxTRANSLATE("OK"), DefaultButton), kDefaultSize, 0,
     {0, kCentred, 5}},
    {53, 51, Make(LayoutClass::Button), wxID_CANCEL, Text(wxTRANSLATE("Cancel")), kDefaultSize, 0, {0, kCentred, 5}},
};

#undef CHECK
#undef PORT_LABEL
#undef FIELD
#undef OPTIONS_GRID

}  // namespace

#define PROJECT_LAYOUT(Name)                                                             \
    const LayoutTable& Name##Table()                                                     \
    {                                                                                    \
        static const LayoutTable table = MakeLayoutTable(#Name "Func", k##Name);         \
        return table;                                                                    \
    }                                                                                    \
    wxSizer* Name##Func(wxWindow* parent, bool call_fit, bool set_sizer)                 \
    {                                                                                    \
        return BuildLayout(Name##Table(), parent, call_fit, set_sizer);                  \
    }

PROJECT_LAYOUT(NewProjectDialog)
PROJECT_LAYOUT(MakefileDialog)
