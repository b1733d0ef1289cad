/*
 * Leaves the wxDialog base uncreated, so ShowModal returns at once without a window.
 */
#include "wizards/WizardPlaceholders.h"

AppWizardDialog::AppWizardDialog(wxWindow*, wxWindowID, const wxString&, ResourceDocument*, wxTreeCtrl*,
                                 const wxPoint&, const wxSize&, long)
{
}

int AppWizardDialog::ShowModal()
{
    return wxID_CANCEL;
}
