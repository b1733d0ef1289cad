// Which of the toolkit's headers declare the toolkit's names that the C++
// wizards write: a base class, a control's class, an event class and its
// event-table macro, a constant.
//
// Every header of a window class (<wx/panel.h>, <wx/button.h>, ...)
// includes <wx/window.h>, which declares the names every window needs:
// wxWindow, wxString, wxPoint and wxSize with their defaults, the stock
// identifiers, the style constants, the core event classes and their
// macros, the event-table and class macros. Beyond those each header
// declares its own few names, and <wx/wx.h> those of the headers it
// includes. A name no row knows is taken as declared by <wx/wx.h> alone.
// The rows were read off the toolkit's 3.2 headers by compiling each name
// against each header.
#pragma once

#include <wx/string.h>

// Whether the header, included as written ("wx/panel.h"), declares the
// name. "wx/wx.h" and "wx/wxprec.h" stand for the toolkit's main header.
bool ToolkitHeaderDeclares(const wxString& header, const wxString& name);

// A header that declares the name, for a refusal to suggest ("wx/panel.h");
// "wx/wx.h" for a name every window header declares or no row knows.
wxString ToolkitHeaderFor(const wxString& name);

// Whether the path names one of the toolkit's headers ("wx/...").
bool IsToolkitHeader(const wxString& path);

// Whether the toolkit's 3.2 headers make the name a macro (an event table's
// entry, wxDEFAULT_DIALOG_STYLE, wxScrolledWindowStyle), or may (a constant
// in capitals that no row knows): written from the global namespace
// ("::wxTAB_TRAVERSAL") it doesn't compile. The stock identifiers are
// enumerators, and the classes, types and objects are no macros.
bool ToolkitNameIsMacro(const wxString& name);
