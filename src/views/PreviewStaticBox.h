// The static box of a static-box sizer in the dialog preview. It is an
// ordinary static box: on GTK it has no painting hooks and no window of its
// own, so the preview panel draws the selection marker and it shows through
// the box's frame. Clicks on its frame and label reach its filter (they
// select the box's sizer); clicks inside it land on the panel, whose sizer
// hit test takes them.
#pragma once

#include <wx/statbox.h>

class PreviewStaticBox : public wxStaticBox
{
public:
    PreviewStaticBox(wxWindow* parent, wxWindowID id, const wxString& label,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = 0, const wxString& name = wxStaticBoxNameStr);

private:
    wxDECLARE_CLASS(PreviewStaticBox);
};
