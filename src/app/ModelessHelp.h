// The program's help controller: its window takes clicks and typing while
// a modal dialog is up (a code wizard whose refusal's Help button opened
// it), and leaves that dialog taking them too.
#pragma once

#include <wx/html/helpctrl.h>

class ModelessHelpController : public wxHtmlHelpController
{
public:
    using wxHtmlHelpController::wxHtmlHelpController;

protected:
    wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override;
};
