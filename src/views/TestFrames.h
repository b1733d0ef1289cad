// Top-level windows that show a resource as the generated program would, so
// that the user can try it out: a menubar or toolbar in a frame, a dialog
// resource in a dialog. Each builds its own live copy when it is created and
// keeps no pointer to the resource: later edits, and deleting the resource,
// leave an open window as it is. The caller shows a frame, which destroys
// itself when closed, and runs the dialog modally.
//
// The constructors with the main frame's arguments take the resource the
// main frame last showed, while it is still in the document (defined with
// the frame, app/MainFramePanes.cpp); the others take the resource.
#pragma once

#include <wx/dialog.h>
#include <wx/frame.h>

class DialogResourceItem;
class MenuBarResourceItem;
class ToolBarResourceItem;

class MenuBarTestFrame : public wxFrame
{
public:
    MenuBarTestFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style = wxDEFAULT_FRAME_STYLE);
    // With no menubar the frame gets a "&File" menu with "E&xit".
    MenuBarTestFrame(MenuBarResourceItem* menuBar, wxWindow* parent, wxWindowID id, const wxString& title,
                     const wxPoint& pos, const wxSize& size, long style = wxDEFAULT_FRAME_STYLE);

private:
    void OnCloseWindow(wxCloseEvent& event);
    void OnExit(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};

class ToolBarTestFrame : public wxFrame
{
public:
    ToolBarTestFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style = wxDEFAULT_FRAME_STYLE);
    // With no toolbar the frame has menubar, panel and status bar only.
    ToolBarTestFrame(ToolBarResourceItem* toolBar, wxWindow* parent, wxWindowID id, const wxString& title,
                     const wxPoint& pos, const wxSize& size, long style = wxDEFAULT_FRAME_STYLE);

private:
    void OnCloseWindow(wxCloseEvent& event);
    void OnQuit(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};

// A dialog resource's layout in a dialog titled with the resource's dialog
// title (its function name when it has none). As in the generated dialog,
// its buttons named wxID_OK and wxID_CANCEL end it with their identifier,
// and Escape ends it (as Cancel, or with the close box's result when there
// is no such button).
class DialogTestDialog : public wxDialog
{
public:
    DialogTestDialog(DialogResourceItem* dialog, wxWindow* parent, long style);

    // False when the layout holds nothing to show.
    bool HasControls() const;

private:
    void OnCharHook(wxKeyEvent& event);

    wxDECLARE_EVENT_TABLE();
};
