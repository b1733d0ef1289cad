/*
 * The dialogs ignore their arguments and answer wxID_CANCEL at once; the frames hand theirs to
 * wxFrame.
 */
#include "views/PanePlaceholders.h"

// The base is default-constructed and Create is not called, so no native window exists and the
// parent does not own this object.
MenuBarDialog::MenuBarDialog(wxWindow*, wxWindowID, const wxString&, MenuBarResourceItem*, const wxPoint&,
                             const wxSize&, long)
{
}

int MenuBarDialog::ShowModal()
{
    return wxID_CANCEL;
}

ToolBarDialog::ToolBarDialog(wxWindow*, wxWindowID, const wxString&, ToolBarResourceItem*, const wxPoint&,
                             const wxSize&, long)
{
}

// Must not call wxDialog::ShowModal, which needs a created window.
int ToolBarDialog::ShowModal()
{
    return wxID_CANCEL;
}

MenuBarTestFrame::MenuBarTestFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                   const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style)
{
}

ToolBarTestFrame::ToolBarTestFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                   const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style)
{
}
