/*
 * Builds the rows of tools above the editing area from constant tables and lays them out in lines
 * that wrap to the available width. A table is a flat list in which separators mark where one
 * group ends and the next begins. MakeContextRow cuts it into groups and makes one realized
 * toolbar per group; FlowContextRows then measures those toolbars, lets FlowGroups choose a line
 * and an x position for each, and moves them there. The line count it returns is what
 * DialogPreviewTop and EntryPaneTop take to place the pane below.
 */
#include "app/ContextToolbars.h"

#include "app/AddControlCommands.h"
#include "app/CommandIds.h"

#include <wx/intl.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <vector>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace
{

using P = ContextPicture;

// The help text is stored untranslated: wxTRANSLATE only marks it for the catalogue, and
// AddContextTools looks the translation up when the toolbar is filled. That lets the tables be
// plain constants, independent of when the locale is set.
constexpr ContextTool Tool(int id, P picture, const char* help)
{
    return {id, wxITEM_NORMAL, picture, help};
}

constexpr ContextTool Check(int id, P picture, const char* help)
{
    return {id, wxITEM_CHECK, picture, help};
}

// The identifier wxID_SEPARATOR is what ToolGroupsOf and AddContextTools test for; the picture is
// only a filler for the field.
constexpr ContextTool Separator()
{
    return {wxID_SEPARATOR, wxITEM_SEPARATOR, P::Spacer, ""};
}

// The fixed tools followed by the add commands' tools of the groups first
// to last (AddControlCommands.h), a separator between two groups.
std::vector<ContextTool> WithAddTools(const ContextTool* fixed, size_t count, AddTools first, AddTools last)
{
    // A null fixed with count 0 is allowed and gives an empty start.
    std::vector<ContextTool> tools(fixed, fixed + count);
    bool grouped = false;
    for (int group = int(first); group <= int(last); ++group) {
        const std::vector<const AddControlRow*> rows = AddToolsOf(AddTools(group));
        if (rows.empty())
            continue;
        // The separator goes in front of a group, and only after an earlier group that had tools,
        // so empty groups leave no double separators. Groups of 2, 0 and 3 tools give 2 tools, a
        // separator and 3 tools. None is put between the fixed tools and the first group; the
        // fixed tables end in their own.
        if (grouped)
            tools.push_back(Separator());
        grouped = true;
        for (const AddControlRow* row : rows)
            tools.push_back({row->id, wxITEM_NORMAL, row->picture, row->toolTip});
    }
    return tools;
}

// Pastes the name together, so kAlign needs an array called kAlignTools declared before it.
// WXSIZEOF must see the array itself, as a pointer has no element count.
#define PANELSMITH_TOOLS(name) const ContextToolTable name = {name##Tools, WXSIZEOF(name##Tools)}

// Moving a separator here changes the layout as well as the look, because a group is the unit that
// wraps. This table gives four groups, of 4, 2, 2 and 4 tools.
const ContextTool kSizeBorderTools[] = {
    Tool(CmdGrowHorizontally, P::GrowHorizontally, wxTRANSLATE("Grow control horizontally")),
    Tool(CmdShrinkHorizontally, P::ShrinkHorizontally, wxTRANSLATE("Shrink control horizontally")),
    Tool(CmdGrowVertically, P::GrowVertically, wxTRANSLATE("Grow control vertically")),
    Tool(CmdShrinkVertically, P::ShrinkVertically, wxTRANSLATE("Shrink control vertically")),
    Separator(),
    Tool(CmdGrowBorder, P::GrowBorder, wxTRANSLATE("Grow border")),
    Tool(CmdShrinkBorder, P::ShrinkBorder, wxTRANSLATE("Shrink border")),
    Separator(),
    Tool(CmdBorderAll, P::BorderAll, wxTRANSLATE("Borders on all sides")),
    Tool(CmdBorderNone, P::BorderNone, wxTRANSLATE("No border")),
    Separator(),
    Check(CmdBorderLeft, P::BorderLeft, wxTRANSLATE("Toggle left border")),
    Check(CmdBorderTop, P::BorderTop, wxTRANSLATE("Toggle top border")),
    Check(CmdBorderRight, P::BorderRight, wxTRANSLATE("Toggle right border")),
    Check(CmdBorderBottom, P::BorderBottom, wxTRANSLATE("Toggle bottom border")),
};
PANELSMITH_TOOLS(kSizeBorder);

// The separator at the end adds no empty group, since ToolGroupsOf drops groups without tools.
const ContextTool kAlignTools[] = {
    Check(CmdAlignLeft, P::AlignLeft, wxTRANSLATE("Align left")),
    Check(CmdAlignRight, P::AlignRight, wxTRANSLATE("Align right")),
    Check(CmdCentreHorizontally, P::CentreHorizontally, wxTRANSLATE("Centre horizontally")),
    Check(CmdExpandHorizontally, P::ExpandHorizontally, wxTRANSLATE("Expand to fill out")),
    Separator(),
    Check(CmdAlignTop, P::AlignTop, wxTRANSLATE("Align top")),
    Check(CmdAlignBottom, P::AlignBottom, wxTRANSLATE("Align bottom")),
    Check(CmdCentreVertically, P::CentreVertically, wxTRANSLATE("Centre vertically")),
    Check(CmdExpandVertically, P::ExpandVertically, wxTRANSLATE("Expand to fill out")),
    Separator(),
    Check(CmdProportional, P::Proportional, wxTRANSLATE("Proportional resize")),
    Separator(),
    // Documents of the older toolkit store this flag; the commands keep it
    // out of every live sizer and every generated file.
    Check(CmdAdjustMinSize, P::AdjustMinSize, wxTRANSLATE("Adjust minimum size dynamically (wxWin 2.4)")),
    Check(CmdFixedMinSize, P::FixedMinSize, wxTRANSLATE("Fixed minimum size (wxWin 2.5)")),
    Separator(),
};
PANELSMITH_TOOLS(kAlign);

// The fixed tools of the rows that end in add commands' tools: the controls
// row (then the groups from Buttons to Spins), the more-controls row (only
// the groups from Views to Pictures) and the sizers row (then Books).
const ContextTool kControlTools[] = {
    Check(CmdInsertAfter, P::InsertAfter, wxTRANSLATE("Insert new control after selection")),
    Check(CmdInsertBefore, P::InsertBefore, wxTRANSLATE("Insert new control before selection")),
    Separator(),
};

// The last separator keeps the fixed tools apart from the Books tools that SizerToolTable appends;
// without it the two would form one group and wrap as one.
const ContextTool kSizerTools[] = {
    Check(CmdAppendSizers, P::AppendSizers, wxTRANSLATE("Append new sizer to current sizer")),
    Check(CmdInsertSizers, P::InsertSizers, wxTRANSLATE("Make selection child of new sizer")),
    Separator(),
    Tool(CmdAddVBoxSizer, P::AddVBoxSizer, wxTRANSLATE("Add vertical boxsizer")),
    Tool(CmdAddHBoxSizer, P::AddHBoxSizer, wxTRANSLATE("Add horizontal boxsizer")),
    Tool(CmdAddVStaticBoxSizer, P::AddVStaticBoxSizer, wxTRANSLATE("Add vertical static boxsizer")),
    Tool(CmdAddHStaticBoxSizer, P::AddHStaticBoxSizer, wxTRANSLATE("Add horizontal static boxsizer")),
    Tool(CmdAddGridSizer, P::AddGridSizer, wxTRANSLATE("Add gridsizer")),
    Tool(CmdAddFlexGridSizer, P::AddFlexGridSizer, wxTRANSLATE("Add flexgridsizer")),
    Separator(),
};

// The insert-mode tools carry the same identifiers on every row that has
// them; only the help names what is inserted.
const ContextTool kToolBarTools[] = {
    Check(CmdInsertAfter, P::InsertAfter, wxTRANSLATE("Insert new tool after selection")),
    Check(CmdInsertBefore, P::InsertBefore, wxTRANSLATE("Insert new tool before selection")),
    Separator(),
    Tool(CmdAddToolButton, P::AddBitmapButton, wxTRANSLATE("Add button")),
    Tool(CmdAddToolToggleButton, P::AddToggleButton, wxTRANSLATE("Add toggle button")),
    Separator(),
    Tool(CmdAddToolSpacer, P::Spacer, wxTRANSLATE("Add spacer")),
    Separator(),
    Tool(CmdAddToolChoice, P::AddChoice, wxTRANSLATE("Add choice")),
    Tool(CmdAddToolComboBox, P::AddComboBox, wxTRANSLATE("Add combobox")),
    Tool(CmdAddToolTextCtrl, P::AddTextCtrl, wxTRANSLATE("Add single-line text control")),
    Tool(CmdAddToolSpinCtrl, P::AddSpinCtrl, wxTRANSLATE("Add spin control")),
};
PANELSMITH_TOOLS(kToolBar);

const ContextTool kMenuBarTools[] = {
    Check(CmdInsertAfter, P::InsertAfter, wxTRANSLATE("Insert new menu item after selection")),
    Check(CmdInsertBefore, P::InsertBefore, wxTRANSLATE("Insert new menu item before selection")),
    Separator(),
    Tool(CmdAddSubMenu, P::AddSubMenu, wxTRANSLATE("Add sub menu")),
    Tool(CmdAddMenuItem, P::AddMenuItem, wxTRANSLATE("Add menu item")),
    Tool(CmdAddMenuSeparator, P::AddMenuSeparator, wxTRANSLATE("Add menu separator")),
};
PANELSMITH_TOOLS(kMenuBar);

// The identifiers do not follow the order of the tools.
const ContextTool kBitmapTools[] = {
    Tool(CmdAddBitmap, P::NewBitmap, wxTRANSLATE("Add new bitmap")),
    Tool(CmdAddBitmapFromFile, P::BitmapFromFile, wxTRANSLATE("Add new bitmap from file")),
    Tool(CmdAddBitmapFromClipboard, P::BitmapFromClipboard, wxTRANSLATE("Add new bitmap from clipboard")),
    Separator(),
    Check(CmdToolSelectArea, P::SelectArea, wxTRANSLATE("Select area")),
    Check(CmdToolPencil, P::Pencil, wxTRANSLATE("Select pencil")),
    Check(CmdToolLine, P::Line, wxTRANSLATE("Draw line")),
    Check(CmdToolRectangle, P::Rectangle, wxTRANSLATE("Draw rectangle")),
    Check(CmdToolPlainRectangle, P::PlainRectangle, wxTRANSLATE("Draw plain rectangle")),
    Check(CmdToolFilledRectangle, P::FilledRectangle, wxTRANSLATE("Draw filled rectangle")),
    Separator(),
    Tool(CmdResizeBitmap, P::ResizeBitmap, wxTRANSLATE("Resize bitmap")),
    Separator(),
    Tool(CmdMirrorHorizontally, P::MirrorHorizontally, wxTRANSLATE("Mirror bitmap horizontally")),
    Tool(CmdMirrorVertically, P::MirrorVertically, wxTRANSLATE("Mirror bitmap vertically")),
    Tool(CmdRotateClockwise, P::RotateClockwise, wxTRANSLATE("Rotate bitmap clockwise")),
    Tool(CmdRotateCounterClockwise, P::RotateCounterClockwise, wxTRANSLATE("Rotate bitmap counter-clockwise")),
    Separator(),
    Tool(CmdChooseColour, P::ChooseColour, wxTRANSLATE("Choose colour")),
    Check(CmdPickColour, P::PickColour, wxTRANSLATE("Pick colour from screen")),
};
PANELSMITH_TOOLS(kBitmap);

// The classic gaps between the last row and what lies below it.
const int kWidePreviewGap = 23;
const int kNarrowPreviewGap = 20;
const int kEntryPaneGap = 12;

#ifdef __WXGTK__
// GTK's theme pads every tool button and the spin control for touch-sized
// toolbars: a row of 16 x 16 tools grows to about 42 pixels and the
// 28-tool row of a wide screen to more than the 1000 pixels it has. The
// context rows are named so that one style sheet for the screen trims that
// padding on them alone, which brings a row back to the classic 28 pixels.
const char kContextToolBarName[] = "panelsmith-context-tools";

void MakeCompact(wxToolBar* toolBar)
{
    // The style sheet applies to the whole screen and finds its toolbars by name, so it is
    // installed once, by the first toolbar made, and serves the later ones too.
    static bool styled = false;
    if (!styled) {
        styled = true;
        GtkCssProvider* css = gtk_css_provider_new();
        gtk_css_provider_load_from_data(css,
                                        "#panelsmith-context-tools { padding: 0; }"
                                        "#panelsmith-context-tools button { padding: 2px; min-width: 0; min-height: 0; }"
                                        "#panelsmith-context-tools spinbutton,"
                                        "#panelsmith-context-tools spinbutton entry,"
                                        "#panelsmith-context-tools spinbutton button"
                                        " { min-height: 0; padding-top: 0; padding-bottom: 0; }",
                                        -1, nullptr);
        gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        // The screen holds its own reference to the provider, so the one from gtk_css_provider_new
        // is given up here.
        g_object_unref(css);
    }
    GtkWidget* handle = toolBar->GetHandle();
    // The handle may be the GtkToolbar itself or a container around it; in the second case the
    // toolbar is the container's child. The type is tested again before use, so a child of another
    // kind is left unstyled.
    GtkWidget* bar = GTK_IS_TOOLBAR(handle) ? handle : gtk_bin_get_child(GTK_BIN(handle));
    if (bar && GTK_IS_TOOLBAR(bar)) {
        // This name is what the #panelsmith-context-tools selectors match; the constant and the
        // style sheet must change together.
        gtk_widget_set_name(bar, kContextToolBarName);
        // A group is always shown whole: the lines wrap instead. With the
        // arrow, GTK would fold tools into a menu and ask for less width
        // than the tools need.
        gtk_toolbar_set_show_arrow(GTK_TOOLBAR(bar), FALSE);
    }
}
#else
void MakeCompact(wxToolBar*)
{
}
#endif

}  // namespace

const ContextToolTable& SizeBorderToolTable() { return kSizeBorder; }
const ContextToolTable& AlignToolTable() { return kAlign; }
// The rows of the add commands end in the tools of the commands' rows.
const ContextToolTable& ControlToolTable()
{
    // Built on the first call and kept for the rest of the program. The table points into the
    // vector's storage, so the vector must be declared first and never changed afterwards, or the
    // table would refer to freed memory.
    static const std::vector<ContextTool> tools =
        WithAddTools(kControlTools, WXSIZEOF(kControlTools), AddTools::Buttons, AddTools::Spins);
    static const ContextToolTable table = {tools.data(), tools.size()};
    return table;
}
const ContextToolTable& MoreControlToolTable()
{
    static const std::vector<ContextTool> tools = WithAddTools(nullptr, 0, AddTools::Views, AddTools::Pictures);
    static const ContextToolTable table = {tools.data(), tools.size()};
    return table;
}
const ContextToolTable& SizerToolTable()
{
    static const std::vector<ContextTool> tools =
        WithAddTools(kSizerTools, WXSIZEOF(kSizerTools), AddTools::Books, AddTools::Books);
    static const ContextToolTable table = {tools.data(), tools.size()};
    return table;
}
const ContextToolTable& ToolBarToolTable() { return kToolBar; }
const ContextToolTable& MenuBarToolTable() { return kMenuBar; }
const ContextToolTable& BitmapToolTable() { return kBitmap; }

wxToolBar* CreateContextToolBar(wxWindow* parent, int y, bool keepDefaultBitmapSize)
{
    // The parent window owns the toolbar and deletes it with its other children, which is why
    // ContextRow can hold plain pointers. The y given here is provisional for toolbars that
    // FlowContextRows places later.
    auto* toolBar = new wxToolBar(parent, wxID_ANY, wxPoint(0, y), wxSize(-1, kContextRowHeight), wxTB_NODIVIDER);
    MakeCompact(toolBar);
    toolBar->SetMargins(2, 2);
    if (!keepDefaultBitmapSize)
        toolBar->SetToolBitmapSize(wxSize(16, 16));
    // A leading separator sets the first tool off from the group to its left once several toolbars
    // share a line.
    toolBar->AddSeparator();
    return toolBar;
}

void AddContextTools(wxToolBar* toolBar, const ContextToolTable& table, size_t first, size_t count)
{
    // Compares count with what is left after first instead of adding the two, so a huge count
    // meaning "the rest" cannot overflow. With 15 entries, first 12 and count 2 end at 14, while
    // the largest size_t ends at 15. A first beyond the table leaves nothing, and the loop does
    // not run.
    const size_t end = count > table.count - std::min(first, table.count) ? table.count : first + count;
    for (size_t i = first; i < end; ++i) {
        // A range may span several groups, so separators inside it are added as toolbar
        // separators. Ranges from ToolGroupsOf contain none.
        const ContextTool& tool = table.tools[i];
        if (tool.id == wxID_SEPARATOR)
            toolBar->AddSeparator();
        else
            toolBar->AddTool(tool.id, wxString(), ContextPictureBitmap(tool.picture), wxNullBitmap, tool.kind,
                             wxGetTranslation(tool.help), wxString());
    }
}

int RealizeContextToolBar(wxToolBar* toolBar)
{
    // Must follow the adding of the tools: Realize lays them out, and the best size read next
    // depends on that. The result is never below kContextRowHeight, but a theme with larger tools
    // can raise it.
    toolBar->Realize();
    return std::max(kContextRowHeight, toolBar->GetBestSize().y);
}

std::vector<ToolGroup> ToolGroupsOf(const ContextToolTable& table)
{
    std::vector<ToolGroup> groups;
    size_t first = 0;
    // Runs one step past the last entry so that the end of the table closes the last group like a
    // separator; the bounds test comes first and keeps that step from reading the array. Entries A
    // B | C, with a separator at index 2, give {0, 2} and {3, 1}.
    for (size_t i = 0; i <= table.count; ++i) {
        if (i < table.count && table.tools[i].id != wxID_SEPARATOR)
            continue;
        // Equal indices mean an empty stretch, from a separator at the start or end or from two in
        // a row.
        if (i > first)
            groups.push_back({first, i - first});
        first = i + 1;
    }
    return groups;
}

void ContextRow::Show(bool show) const
{
    for (wxToolBar* group : groups)
        group->Show(show);
}

bool ContextRow::IsShown() const
{
    // The first group speaks for the row because Show switches all groups together; showing one
    // toolbar on its own would make this answer wrong. A row without groups counts as hidden.
    return !groups.empty() && groups.front()->IsShown();
}

// Gives the toolbar that holds the tool, not the tool itself, since toggling or enabling has to go
// through the right toolbar of the row. Null means that no group has the identifier.
wxToolBar* ContextRow::FindTool(int id) const
{
    for (wxToolBar* group : groups)
        if (group->FindById(id))
            return group;
    return nullptr;
}

// Appends to the row, so a second call on the same row adds further groups behind the first ones.
// The line height only grows, to that of the tallest group, so that one height fits the whole row.
void MakeContextRow(ContextRow& row, wxWindow* parent, const ContextToolTable& table, bool keepDefaultBitmapSize)
{
    for (const ToolGroup& group : ToolGroupsOf(table)) {
        wxToolBar* toolBar = CreateContextToolBar(parent, 0, keepDefaultBitmapSize);
        AddContextTools(toolBar, table, group.first, group.count);
        row.lineHeight = std::max(row.lineHeight, RealizeContextToolBar(toolBar));
        row.groups.push_back(toolBar);
    }
}

// Fills lines from left to right without splitting a group. With width 200, widths 100, 80 and 120
// give {0, 0}, {0, 100} and {1, 0}, because 180 + 120 exceeds 200.
std::vector<FlowPlace> FlowGroups(const std::vector<int>& widths, const std::vector<bool>& lineBreaks, int width)
{
    std::vector<FlowPlace> places;
    int line = 0, x = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        // A list of breaks shorter than the widths is allowed; the missing entries mean no break.
        const bool breaks = i < lineBreaks.size() && lineBreaks[i];
        // The test x > 0 keeps a group that is wider than the window on the line it starts, and
        // makes a break before the very first group harmless. Without it, both cases would leave
        // an empty line above.
        if (x > 0 && (breaks || x + widths[i] > width)) {
            ++line;
            x = 0;
        }
        places.push_back({line, x});
        x += widths[i];
    }
    return places;
}

int FlowContextRows(const std::vector<const ContextRow*>& rows, int width, int lineHeight)
{
    std::vector<wxToolBar*> groups;
    std::vector<int> widths;
    std::vector<bool> breaks;
    // Null rows are skipped, but hidden ones are not: the caller passes just the rows that should
    // take up space.
    for (const ContextRow* row : rows) {
        for (size_t i = 0; row && i < row->groups.size(); ++i) {
            groups.push_back(row->groups[i]);
            widths.push_back(row->groups[i]->GetBestSize().x);
            // The first group of a row forces a new line, so two rows never share one even when
            // both would fit.
            breaks.push_back(i == 0);
        }
    }
    const std::vector<FlowPlace> places = FlowGroups(widths, breaks, width);
    // The three lists and places run in parallel, one entry per group, so one index serves them
    // all. Groups get their best width and the common line height.
    for (size_t i = 0; i < groups.size(); ++i)
        groups[i]->SetSize(places[i].x, places[i].line * lineHeight, widths[i], lineHeight);
    // Lines are numbered from 0 and never decrease, so the last place holds the highest number.
    return places.empty() ? 0 : places.back().line + 1;
}

int DialogToolRowCount(bool wideScreen)
{
    return wideScreen ? 4 : 5;
}

// Takes the number of lines actually used, which can exceed DialogToolRowCount when rows wrap.
// With a row height of 28, 4 lines on a wide screen give 112 + 23 = 135, and 5 on a narrow one
// give 140 + 20 = 160.
int DialogPreviewTop(bool wideScreen, int rowHeight, int lines)
{
    return lines * rowHeight + (wideScreen ? kWidePreviewGap : kNarrowPreviewGap);
}

// The same sum with a gap that does not depend on the screen: one line of 28 puts the pane at 40.
int EntryPaneTop(int rowHeight, int lines)
{
    return lines * rowHeight + kEntryPaneGap;
}
