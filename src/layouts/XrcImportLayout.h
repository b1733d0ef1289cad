// The layout of the XRC import dialog: the object choice and the import
// name in one row, the preview area between two lines, and the buttons
// "Preview...", "Import panel" and "Leave" at the right.
#pragma once

#include "layouts/LayoutTable.h"

class wxSizer;
class wxWindow;

// Needs the preview area, ID_IMPORT_PREVIEW, created as a child of parent
// first.
wxSizer* XrcImportDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);

const LayoutTable& XrcImportDialogTable();
