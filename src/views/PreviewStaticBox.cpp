/*
 * Passes its constructor arguments straight to wxStaticBox and registers the class with wxWidgets'
 * run-time type information.
 */
#include "views/PreviewStaticBox.h"

wxIMPLEMENT_CLASS(PreviewStaticBox, wxStaticBox);

PreviewStaticBox::PreviewStaticBox(wxWindow* parent, wxWindowID id, const wxString& label,
                                   const wxPoint& pos, const wxSize& size, long style, const wxString& name)
    : wxStaticBox(parent, id, label, pos, size, style, name)
{
}
