// Stand-ins until the menubar and toolbar dialogs and test frames exist:
// the dialogs show nothing and answer Cancel, the frames are empty.
#pragma once

#include <wx/dialog.h>
#include <wx/frame.h>

// Declarations are enough here, as the constructors only take pointers.
class MenuBarResourceItem;
class ToolBarResourceItem;

class MenuBarDialog : public wxDialog
{
public:
    MenuBarDialog(wxWindow* parent, wxWindowID id, const wxString& title, MenuBarResourceItem* menuBar,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxDEFAULT_DIALOG_STYLE);
    // Runs no modal loop, so a caller goes straight down its Cancel path.
    int ShowModal() override;
};

// Since parent is not passed to the base, whoever creates the dialog must also delete it.
class ToolBarDialog : public wxDialog
{
public:
    ToolBarDialog(wxWindow* parent, wxWindowID id, const wxString& title, ToolBarResourceItem* toolBar,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxDEFAULT_DIALOG_STYLE);
    int ShowModal() override;
};

// Unlike the dialogs, this is a real window once constructed, hidden until Show is called.
class MenuBarTestFrame : public wxFrame
{
public:
    MenuBarTestFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style);
};

class ToolBarTestFrame : public wxFrame
{
public:
    // Position, size and style have no defaults, so the caller must pass all three.
    ToolBarTestFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style);
};
