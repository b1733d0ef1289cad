/*
 * Keeps a 64 x 64 minimum size and paints nothing while m_bitmap is not valid.
 */
#include "views/ToolBitmapPreviewCtrl.h"

#include <wx/dcclient.h>

wxBEGIN_EVENT_TABLE(ToolBitmapPreviewCtrl, wxControl)
    EVT_PAINT(ToolBitmapPreviewCtrl::OnPaint)
wxEND_EVENT_TABLE()

ToolBitmapPreviewCtrl::ToolBitmapPreviewCtrl(wxWindow* parent, wxWindowID id)
{
    wxControl::Create(parent, id, wxDefaultPosition, wxSize(64, 64), wxNO_BORDER, wxDefaultValidator);
    SetMinSize(wxSize(64, 64));
}

wxPoint ToolBitmapPreviewCtrl::BitmapOrigin(const wxSize& client, const wxSize& bitmap)
{
    // A 16 x 16 bitmap in 64 x 64 lands at (24, 24).
    return wxPoint((client.x - bitmap.x) / 2, (client.y - bitmap.y) / 2);
}

void ToolBitmapPreviewCtrl::OnPaint(wxPaintEvent&)
{
    // A paint handler must create its wxPaintDC even when it draws nothing.
    wxPaintDC dc(this);
    if (!m_bitmap.IsOk())
        return;
    const wxPoint at = BitmapOrigin(GetClientSize(), m_bitmap.GetSize());
    dc.DrawBitmap(m_bitmap, at.x, at.y, true);
}
