#include "views/TestFrames.h"

#include "items/DialogResourceItem.h"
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
    wxToolBar* bar = nullptr;
    if (toolBar) {
        bar = CreateToolBar(wxNO_BORDER | wxTB_HORIZONTAL, wxID_ANY);
        toolBar->BuildToolBar(bar);
    }
    new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(20, 20), wxSUNKEN_BORDER);
    CreateStatusBar();
    // A toolbar wider than the size asked for widens the frame: a tool that
    // does not fit would be hidden, with no overflow to reach it.
    if (bar) {
        const wxSize client = GetClientSize();
        const int needed = bar->GetBestSize().x;
        if (client.x < needed)
            SetClientSize(needed, client.y);
    }
}

void ToolBarTestFrame::OnCloseWindow(wxCloseEvent&)
{
    Destroy();
}

void ToolBarTestFrame::OnQuit(wxCommandEvent&)
{
    Close(true);
}

// ---- DialogTestDialog ----------------------------------------------------------

wxBEGIN_EVENT_TABLE(DialogTestDialog, wxDialog)
    EVT_CHAR_HOOK(DialogTestDialog::OnCharHook)
wxEND_EVENT_TABLE()

DialogTestDialog::DialogTestDialog(DialogResourceItem* dialog, wxWindow* parent, long style)
    : wxDialog(parent, wxID_ANY,
               dialog->GetDialogTitle().empty() ? dialog->GetFunctionName() : dialog->GetDialogTitle(),
               wxDefaultPosition, wxDefaultSize, style)
{
    // A detached copy: the items keep pointing at the editing preview's
    // live objects, no click on it selects anything, and its buttons carry
    // their stock identifiers.
    dialog->CreatePreview(this, nullptr, false, true);
}

bool DialogTestDialog::HasControls() const
{
    return !GetChildren().IsEmpty();
}

void DialogTestDialog::OnCharHook(wxKeyEvent& event)
{
    // The toolkit turns Escape into a click on Cancel (or OK) only when the
    // dialog has such a button; this one ends without one too.
    if (event.GetKeyCode() == WXK_ESCAPE && IsModal()) {
        Close();
        return;
    }
    event.Skip();
}
