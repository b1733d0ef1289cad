// Stand-ins until the source-location and dialog properties dialogs exist:
// they show nothing and answer Cancel.
#pragma once

#include <wx/dialog.h>

class DialogResourceItem;
class ResourceDocument;

// The constructor leaves the wxDialog base default constructed, so parent, title, position, size
// and style have no effect and the object has no native window to work on.
class DialogPropertiesDialog : public wxDialog
{
public:
    DialogPropertiesDialog(wxWindow* parent, wxWindowID id, const wxString& title, DialogResourceItem* dialog,
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = wxDEFAULT_DIALOG_STYLE);
    int ShowModal() override;
};

// Written out by hand because C++ has two names to give, source and header, where the macro below
// offers a single GetFileName.
class CppSourceLocationDialog : public wxDialog
{
public:
    CppSourceLocationDialog(wxWindow* parent, wxWindowID id, const wxString& title, ResourceDocument* document);
    int ShowModal() override;
    // Both getters give an empty string whatever the document holds; as ShowModal never answers
    // wxID_OK, a caller that reads them only after OK never uses it.
    wxString GetSourceName() const;
    wxString GetHeaderName() const;
};

// Only declares the class; the members come from the macro in the .cpp file, so another language
// needs a line in both places or its uses won't link.
#define PANELSMITH_SOURCE_LOCATION_PLACEHOLDER(Class)                                           \
    class Class : public wxDialog                                                               \
    {                                                                                           \
    public:                                                                                     \
        Class(wxWindow* parent, wxWindowID id, const wxString& title, ResourceDocument* document); \
        int ShowModal() override;                                                               \
        wxString GetFileName() const;                                                           \
    };

PANELSMITH_SOURCE_LOCATION_PLACEHOLDER(PythonSourceLocationDialog)
PANELSMITH_SOURCE_LOCATION_PLACEHOLDER(PerlSourceLocationDialog)
PANELSMITH_SOURCE_LOCATION_PLACEHOLDER(CSharpSourceLocationDialog)

#undef PANELSMITH_SOURCE_LOCATION_PLACEHOLDER
