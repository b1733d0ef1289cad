// The placeholder of a foreign control in the live preview: a white box of
// the item's size with a thin frame (the window's border style).
#pragma once

#include <wx/control.h>

class ForeignControlPreview : public wxControl
{
public:
    ForeignControlPreview(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

protected:
    // A sizer keeps the placeholder at the size it was created with.
    wxSize DoGetBestSize() const override { return GetSize(); }

private:
    void OnPaint(wxPaintEvent& event);
};
