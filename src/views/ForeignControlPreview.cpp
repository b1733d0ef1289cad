/*
 * Fills the whole client area with white on each paint, using a transparent pen so that the
 * rectangle draws no outline of its own inside the border the window style may give.
 */
#include "views/ForeignControlPreview.h"

#include <wx/dcclient.h>
#include <wx/validate.h>

ForeignControlPreview::ForeignControlPreview(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                             const wxSize& size, long style)
    : wxControl(parent, id, pos, size, style, wxDefaultValidator)
{
    SetBackgroundColour(*wxWHITE);
    Bind(wxEVT_PAINT, &ForeignControlPreview::OnPaint, this);
}

void ForeignControlPreview::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    wxSize size = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(0, 0, size.x, size.y);
}
