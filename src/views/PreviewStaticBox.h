// The static box of a static-box sizer in the dialog preview. It is an
// ordinary static box; the preview panel's selection marker is painted over
// it once the preview windows draw their overlay.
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
