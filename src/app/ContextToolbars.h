// The context toolbars that stand above the editing panes of the main
// frame: one table per toolbar, read by one loop, and the recipe that builds
// a toolbar from its table. A tool only sends a menu command with its
// identifier; the command travels up from the right-hand panel to the main
// frame, whose event table and update-UI handler treat it like the same
// command from the menubar.
//
// Rows are stacked from the panel's top. The toolkit decides how tall a
// toolbar with 16 x 16 tools is (under GTK 3 taller than the classic 28
// pixels), so the row height is measured from the toolbars themselves and
// everything below the rows is placed from it.
#pragma once

#include "layouts/ContextToolPictures.h"

#include <wx/defs.h>

#include <cstddef>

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

// The classic size of a row; a toolbar is created with it and then given
// the height it needs.
const int kContextRowWidth = 1000;
const int kContextRowHeight = 28;

// Creates an empty context toolbar on parent at (0, y): no divider, margins
// 2 and 2, a 16 x 16 tool bitmap size unless keepDefaultBitmapSize (the
// bitmap row keeps the toolkit's 16 x 15), and the leading separator every
// context toolbar begins with.
wxToolBar* CreateContextToolBar(wxWindow* parent, int y, bool keepDefaultBitmapSize = false);
// Adds the table's tools and separators in order, with translated help.
void AddContextTools(wxToolBar* toolBar, const ContextToolTable& table);
// Realizes the toolbar and returns the height its tools need, never less
// than the classic row.
int RealizeContextToolBar(wxToolBar* toolBar);
// Places a realized toolbar in its row: (0, y), 1000 pixels wide.
void PlaceContextToolBar(wxToolBar* toolBar, int y, int height);

// The dialog rows: four on a wide screen (the more-controls row is folded
// into the controls row), five on a narrow one.
int DialogToolRowCount(bool wideScreen);
// Where the live preview starts: below the dialog rows with the classic gap
// (135 and 160 pixels with 28-pixel rows).
int DialogPreviewTop(bool wideScreen, int rowHeight);
// Where the pane of a toolbar, a menubar or a bitmap list starts below its
// single row (40 pixels with a 28-pixel row).
int EntryPaneTop(int rowHeight);
