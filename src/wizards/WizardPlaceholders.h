// Stand-in until the new-application wizard exists: it shows nothing and
// answers Cancel.
#pragma once

#include <wx/dialog.h>

class ResourceDocument;
class wxTreeCtrl;

class AppWizardDialog : public wxDialog
{
public:
    AppWizardDialog(wxWindow* parent, wxWindowID id, const wxString& title, ResourceDocument* document,
                    wxTreeCtrl* tree, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxDEFAULT_DIALOG_STYLE);
    int ShowModal() override;
};
