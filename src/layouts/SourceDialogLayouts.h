// The layouts of the source-file location dialogs (one per language of the
// project's source files) and of the dialog resource properties dialog.
//
// Each function creates its controls and sizers inside parent and returns the
// top sizer (a vertical box); with set_sizer the sizer becomes parent's sizer,
// and with call_fit as well parent is fitted to it. The dialogs reach their
// controls by id (layouts/LayoutIds.h).
#pragma once

#include "layouts/LayoutTable.h"

class wxSizer;
class wxWindow;

// Source and header fields (ID_SOURCE_FILE_NAME, ID_HEADER_FILE_NAME) in a
// two-column grid, then OK, Cancel and Browse (ID_BROWSE).
wxSizer* CppSourceLocationDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);
// One file-name field (ID_SOURCE_FILE_NAME), then OK, Cancel and Browse.
wxSizer* PythonSourceLocationDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);
wxSizer* PerlSourceLocationDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);
wxSizer* CSharpSourceLocationDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);
// Function name, the three base classes with their titles, the subclass,
// OK and Cancel.
wxSizer* DialogPropertiesDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);

const LayoutTable& CppSourceLocationDialogTable();
const LayoutTable& PythonSourceLocationDialogTable();
const LayoutTable& PerlSourceLocationDialogTable();
const LayoutTable& CSharpSourceLocationDialogTable();
const LayoutTable& DialogPropertiesDialogTable();
