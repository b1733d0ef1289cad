// The layouts of the new-project dialog and of the makefile dialog.
//
// Each function creates its controls and sizers inside parent and returns
// the top sizer (a vertical box); with set_sizer the sizer becomes parent's
// sizer, and with call_fit as well parent is fitted to it. The dialogs reach
// their controls by id (layouts/LayoutIds.h).
#pragma once

#include "layouts/LayoutTable.h"

class wxSizer;
class wxWindow;

// Directory (ID_PROJECT_DIRECTORY, with ID_BROWSE) and name (ID_WINDOW_NAME)
// of the project; its language; the application and frame class names; what
// the frame gets (ID_PROJECT_MENUBAR ... ID_PROJECT_ON_ABOUT); OK, Cancel.
wxSizer* NewProjectDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);

// The platforms (ID_EOL_UNIX, then ID_MAKE_VC_DSP ... ID_MAKE_OSX), the kind
// of build, debug information and optimisation, compile and link options
// per port and the toolkit's path; OK, Cancel.
wxSizer* MakefileDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);

const LayoutTable& NewProjectDialogTable();
const LayoutTable& MakefileDialogTable();
