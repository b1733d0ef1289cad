// The context toolbars that stand above the editing panes of the main
// frame: one table per toolbar, read by one loop, and the recipe that builds
// a toolbar from its table. A tool only sends a menu command with its
// identifier; the command travels up from the right-hand panel to the main
// frame, whose command rows treat it like the same command from the menubar
// (CommandContext.h). The add commands' tools, their groups and their order
// are the add commands' rows (AddControlCommands.h).
//
// Rows are stacked from the panel's top; a row wider than the panel wraps
// between its groups of tools, so that every tool stays in reach however
// narrow the window. The toolkit decides how tall a toolbar with 16 x 16
// tools is (under GTK 3 taller than the classic 28 pixels), so the line
// height is measured from the toolbars themselves and everything below the
// lines is placed from it.
#pragma once

#include "pictures/ContextToolPictures.h"

#include <wx/defs.h>

#include <cstddef>
#include <vector>

class wxToolBar;
class wxWindow;

// One tool; id wxID_SEPARATOR stands for a separator.
struct ContextTool
{
    int id;
    wxItemKind kind;  // wxITEM_NORMAL or wxITEM_CHECK
    ContextPicture picture;
    const char* help;  // untranslated short help, shown as the tooltip
};

struct ContextToolTable
{
    const ContextTool* tools;
    size_t count;
};

// The dialog rows: size and border, alignment (the "Option" spin control
// follows its last separator), controls, more controls (a row of its own
// only on a narrow screen) and sizers.
const ContextToolTable& SizeBorderToolTable();
const ContextToolTable& AlignToolTable();
const ContextToolTable& ControlToolTable();
const ContextToolTable& MoreControlToolTable();
const ContextToolTable& SizerToolTable();
// The single rows of toolbar resources, menubar resources and bitmap lists.
const ContextToolTable& ToolBarToolTable();
const ContextToolTable& MenuBarToolTable();
const ContextToolTable& BitmapToolTable();

// The classic height of a row; a toolbar is created with it and then given
// the height it needs.
const int kContextRowHeight = 28;

// Creates an empty context toolbar on parent at (0, y): no divider, margins
// 2 and 2, a 16 x 16 tool bitmap size unless keepDefaultBitmapSize (the
// bitmap row keeps the toolkit's 16 x 15), never an overflow arrow, and the
// leading separator every context toolbar begins with.
wxToolBar* CreateContextToolBar(wxWindow* parent, int y, bool keepDefaultBitmapSize = false);
// Adds the tools and separators of table[first, first + count) in order,
// with translated help.
void AddContextTools(wxToolBar* toolBar, const ContextToolTable& table, size_t first = 0, size_t count = size_t(-1));
// Realizes the toolbar and returns the height its tools need, never less
// than the classic row.
int RealizeContextToolBar(wxToolBar* toolBar);

// The tools of a table between its separators: the first index and the
// number of tools of each group. Separators make no group of their own.
struct ToolGroup
{
    size_t first;
    size_t count;
};
std::vector<ToolGroup> ToolGroupsOf(const ContextToolTable& table);

// A row of context tools as the panel shows it: one small toolbar per
// group, each beginning with its separator, so that a row too wide for the
// panel wraps onto further lines between groups instead of being cut off.
struct ContextRow
{
    std::vector<wxToolBar*> groups;
    // The height of the row's lines, measured from its groups when made,
    // and the number of lines of the last flow.
    int lineHeight = kContextRowHeight;
    int lines = 1;

    bool IsMade() const { return !groups.empty(); }
    void Show(bool show) const;
    bool IsShown() const;
    // The group that holds the tool, or null.
    wxToolBar* FindTool(int id) const;
};

// Makes the groups of the table on parent, realized, and measures the
// line height they need.
void MakeContextRow(ContextRow& row, wxWindow* parent, const ContextToolTable& table,
                    bool keepDefaultBitmapSize = false);

// Where each group goes: its line and its left edge. Groups follow one
// another on a line while they fit in width; a group that does not fit
// starts the next line, as does a group marked in lineBreaks. A group wider
// than the whole width stands alone on its line.
struct FlowPlace
{
    int line;
    int x;
};
std::vector<FlowPlace> FlowGroups(const std::vector<int>& widths, const std::vector<bool>& lineBreaks, int width);

// Places the groups of the rows one after another in lines of the given
// width and height, each row starting a line, and returns the number of
// lines. Rows not made yet are left out.
int FlowContextRows(const std::vector<const ContextRow*>& rows, int width, int lineHeight);

// The dialog rows: four on a wide screen (the more-controls row continues
// the controls row), five on a narrow one, before any row wraps.
int DialogToolRowCount(bool wideScreen);
// Where the live preview starts below the lines of dialog tools, with the
// classic gap (135 and 160 pixels with four and five 28-pixel lines).
int DialogPreviewTop(bool wideScreen, int rowHeight, int lines);
// Where the pane of a toolbar, a menubar or a bitmap list starts below the
// lines of its row (40 pixels below a single 28-pixel line).
int EntryPaneTop(int rowHeight, int lines = 1);
