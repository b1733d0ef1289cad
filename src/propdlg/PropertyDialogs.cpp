#include "propdlg/PropertyDialogs.h"

#include <wx/defs.h>

bool HasPropertyDialog(const ResourceItem&)
{
    return false;
}

int RunPropertyDialog(wxWindow*, ResourceItem&, const EditorContext&, bool)
{
    return wxID_NONE;
}
