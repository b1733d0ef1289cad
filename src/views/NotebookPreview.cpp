#include "views/NotebookPreview.h"

#include <wx/dcclient.h>

NotebookPreview::NotebookPreview(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                 long style)
    : wxWindow(parent, id, pos, size, style, wxPanelNameStr)
{
    Bind(wxEVT_PAINT, &NotebookPreview::OnPaint, this);
    // Keys and mouse are left unhandled: they do nothing here.
}

void NotebookPreview::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    wxSize size = GetClientSize();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    // The back tab first, so that the front tab covers its edge.
    dc.DrawRoundedRectangle(53, 6, 50, 30, 3.0);
    dc.DrawText("Book", 60, 11);
    dc.DrawRoundedRectangle(5, 3, 50, 30, 3.0);
    dc.DrawText("Note", 12, 8);
    // The page covers the lower part of both tabs; its top edge is erased
    // under the front tab so the tab joins the page.
    dc.DrawRectangle(0, 25, size.x, size.y > 25 ? size.y - 25 : 0);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawLine(6, 25, 54, 25);
}
