/*
 * Defines dialogs that never open: the constructors hand nothing on to wxDialog, so no native
 * window is created, and ShowModal returns at once without a modal loop.
 */
#include "project/SourceDialogPlaceholders.h"

DialogPropertiesDialog::DialogPropertiesDialog(wxWindow*, wxWindowID, const wxString&, DialogResourceItem*,
                                               const wxPoint&, const wxSize&, long)
{
}

int DialogPropertiesDialog::ShowModal()
{
    return wxID_CANCEL;
}

CppSourceLocationDialog::CppSourceLocationDialog(wxWindow*, wxWindowID, const wxString&, ResourceDocument*) {}

int CppSourceLocationDialog::ShowModal()
{
    return wxID_CANCEL;
}

wxString CppSourceLocationDialog::GetSourceName() const
{
    return wxString();
}

wxString CppSourceLocationDialog::GetHeaderName() const
{
    return wxString();
}

// Each use defines the members of one class, so the signatures must match the header's macro of
// the same name; the header undefines its own, which leaves the name free here.
#define PANELSMITH_SOURCE_LOCATION_PLACEHOLDER(Class)                                     \
    Class::Class(wxWindow*, wxWindowID, const wxString&, ResourceDocument*) {}            \
    int Class::ShowModal() { return wxID_CANCEL; }                                        \
    wxString Class::GetFileName() const { return wxString(); }

PANELSMITH_SOURCE_LOCATION_PLACEHOLDER(PythonSourceLocationDialog)
PANELSMITH_SOURCE_LOCATION_PLACEHOLDER(PerlSourceLocationDialog)
PANELSMITH_SOURCE_LOCATION_PLACEHOLDER(CSharpSourceLocationDialog)
