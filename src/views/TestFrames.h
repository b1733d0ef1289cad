// Top-level frames that show a menubar or toolbar resource as a real,
// working menubar or toolbar, so that the user can try it out. Each frame
// builds its own live copy when it is created and keeps no pointer to the
// resource: later edits, and deleting the resource, leave an open frame as
// it is. The caller shows the frame; it destroys itself when closed.
//
// The constructors with the main frame's arguments take the resource the
// main frame last showed, while it is still in the document (defined with
// the frame, app/MainFramePanes.cpp); the others take the resource.
#pragma once

#include <wx/frame.h>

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
