// The placeholder of a notebook in the main preview: two tabs labelled "Note"
// and "Book" over an empty page frame. Previews that ask for real controls
// build a real notebook instead.
#pragma once

#include <wx/window.h>

class NotebookPreview : public wxWindow
{
public:
    NotebookPreview(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

protected:
    // A sizer keeps the placeholder at the size it was created with.
    wxSize DoGetBestSize() const override { return GetSize(); }

private:
    void OnPaint(wxPaintEvent& event);
};
