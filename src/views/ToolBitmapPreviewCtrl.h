// The 64 x 64 bitmap preview of the tool pane, the menu item pane and the
// bitmap chooser: a borderless control that paints one bitmap centred. A
// bitmap larger than the control is clipped on every side.
#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>

class ToolBitmapPreviewCtrl : public wxControl
{
public:
    ToolBitmapPreviewCtrl(wxWindow* parent, wxWindowID id);

    // Where a bitmap of a size is drawn in a client area of a size: centred,
    // each offset truncated toward zero (so negative for a larger bitmap).
    static wxPoint BitmapOrigin(const wxSize& client, const wxSize& bitmap);

    // Assigned by the owners, who refresh the control afterwards.
    wxBitmap m_bitmap;

private:
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_EVENT_TABLE();
};
