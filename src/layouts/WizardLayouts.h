// The layouts of the four code wizards: event handler, add class, add
// getter and menu handler.
//
// Each function creates its controls and sizers inside parent and returns
// the top sizer (a vertical box); with set_sizer the sizer becomes parent's
// sizer, and with call_fit as well parent is fitted to it. The wizards reach
// their controls by id (layouts/LayoutIds.h). The event-handler and getter
// wizards share the ids of the roles they share (class, control type,
// control id, method name, dialog chooser, add button).
#pragma once

#include "layouts/LayoutTable.h"

#include <vector>

class wxSizer;
class wxWindow;

// Class, control type (a choice of the event catalogue's control types),
// control id, event type, method name and two tips on the left; the dialog
// chooser above the live dialog preview on the right; two code-preview
// lines; "  Add handler  " and "Leave". Needs the preview, ID_DIALOG_PREVIEW,
// created as a child of parent first.
wxSizer* HandlerDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);

// The class name, the dialog function, the base class, what the class
// contains and which methods it overrides; OK and Cancel.
wxSizer* ClassDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);

// Class, control type, control id, method name and a tip on the left; the
// dialog chooser above the live dialog preview on the right; one code-preview
// line; "  Add getter  " and "Leave". Needs the preview, ID_DIALOG_PREVIEW,
// created as a child of parent first.
wxSizer* GetterDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);

// Class, menu id, event type (the menu events, read by index) and method
// name on the left; the menubar chooser above the menu tree on the right;
// two code-preview lines; "  Add handler  " and "Leave".
wxSizer* MenuHandlerDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);

const LayoutTable& HandlerDialogTable();
const LayoutTable& ClassDialogTable();
const LayoutTable& GetterDialogTable();
const LayoutTable& MenuHandlerDialogTable();
