#include "views/TestFrames.h"

#include "items/MenuBarItem.h"
#include "items/ToolBarItem.h"

#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/toolbar.h>

namespace {

// A "&File" menu holding "E&xit\tCtrl-Q", in a new menubar.
wxMenuBar* ExitMenuBar()
{
    auto* file = new wxMenu;
    file->Append(wxID_EXIT, _("E&xit\tCtrl-Q"), wxString(), wxITEM_NORMAL);
    auto* menuBar = new wxMenuBar;
    menuBar->Append(file, _("&File"));
    return menuBar;
}

}  // namespace

// ---- MenuBarTestFrame ----------------------------------------------------------

wxBEGIN_EVENT_TABLE(MenuBarTestFrame, wxFrame)
    EVT_CLOSE(MenuBarTestFrame::OnCloseWindow)
    EVT_MENU(wxID_EXIT, MenuBarTestFrame::OnExit)
wxEND_EVENT_TABLE()

MenuBarTestFrame::MenuBarTestFrame(MenuBarResourceItem* menuBar, wxWindow* parent, wxWindowID id,
                                   const wxString& title, const wxPoint& pos, const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style, "frame")
{
    SetMenuBar(menuBar ? menuBar->BuildMenuBar() : ExitMenuBar());
    CreateStatusBar();
}

void MenuBarTestFrame::OnCloseWindow(wxCloseEvent&)
{
    Destroy();
}

void MenuBarTestFrame::OnExit(wxCommandEvent&)
{
    Close(true);
}

// ---- ToolBarTestFrame ----------------------------------------------------------

wxBEGIN_EVENT_TABLE(ToolBarTestFrame, wxFrame)
    EVT_CLOSE(ToolBarTestFrame::OnCloseWindow)
    EVT_MENU(wxID_EXIT, ToolBarTestFrame::OnQuit)
wxEND_EVENT_TABLE()

ToolBarTestFrame::ToolBarTestFrame(ToolBarResourceItem* toolBar, wxWindow* parent, wxWindowID id,
                                   const wxString& title, const wxPoint& pos, const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style)
{
    SetMenuBar(ExitMenuBar());
    if (toolBar)
        toolBar->BuildToolBar(CreateToolBar(wxNO_BORDER | wxTB_HORIZONTAL, wxID_ANY));
    new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(20, 20), wxSUNKEN_BORDER);
    CreateStatusBar();
}

void ToolBarTestFrame::OnCloseWindow(wxCloseEvent&)
{
    Destroy();
}

void ToolBarTestFrame::OnQuit(wxCommandEvent&)
{
    Close(true);
}
