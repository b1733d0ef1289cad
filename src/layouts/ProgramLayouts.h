// The layouts of the program's own pages, panes and small dialogs.
//
// Each function creates its controls and sizers inside parent and returns
// the top sizer (a vertical box). With set_sizer the sizer becomes parent's
// sizer, replacing and deleting any sizer parent had; with call_fit as well
// parent is fitted to it. The owners then reach the controls by id
// (layouts/LayoutIds.h) with FindWindow on parent.
#pragma once

#include "layouts/LayoutTable.h"

#include <vector>

class wxSizer;
class wxWindow;

// The "Advanced" page of the control property dialogs: initial state,
// tooltip, window name, custom class, colours and font. Callers pass
// call_fit false (the notebook sizes the page).
wxSizer* MiscSettingsPageFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);

// The About box: logo, version text, a line and OK.
wxSizer* AboutDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);

// The menu item pane. Needs the bitmap preview, ID_ITEM_BITMAP_PREVIEW,
// created as a child of parent first.
wxSizer* MenuItemPanelFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);

// The menubar resource dialog: function name, dockable style, OK, Cancel.
wxSizer* MenuBarDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);

// The tool pane. Needs the bitmap preview, ID_TOOL_BITMAP_PREVIEW, created
// as a child of parent first.
wxSizer* ToolPanelFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);

// The toolbar resource dialog: function name, margins, tool size, OK, Cancel.
wxSizer* ToolBarDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);

// The bitmap chooser. Needs the bitmap preview, ID_IMPORT_PREVIEW (10104),
// created as a child of parent first.
wxSizer* BitmapChooserDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);

// The grid settings of the grid property dialog; its caller places the
// returned sizer itself (both flags false).
wxSizer* GridSettingsPageFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);

// The scrolling settings of the scrolled window property dialog; its caller
// places the returned sizer itself (both flags false).
wxSizer* ScrollingOptionsPageFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);

// The tables behind the functions above.
const LayoutTable& MiscSettingsPageTable();
const LayoutTable& AboutDialogTable();
const LayoutTable& MenuItemPanelTable();
const LayoutTable& MenuBarDialogTable();
const LayoutTable& ToolPanelTable();
const LayoutTable& ToolBarDialogTable();
const LayoutTable& BitmapChooserDialogTable();
const LayoutTable& GridSettingsPageTable();
const LayoutTable& ScrollingOptionsPageTable();

// Every table above, and those of the source-location, dialog-properties,
// wizard and project dialogs, for the checks that walk them all.
const std::vector<const LayoutTable*>& ProgramLayoutTables();

// The About box's text: the program and version, then the rights holder.
// It is the same in every language.
extern const char* const kAboutVersionText;

// Opens the About box over parent: a plain dialog titled "Panelsmith",
// fitted to its content, centred on parent, shown modally and destroyed
// when it closes.
void ShowAboutBox(wxWindow* parent);
