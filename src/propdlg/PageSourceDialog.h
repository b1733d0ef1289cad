// The "Custom source" dialog of one notebook page: the code that creates
// the page's window, per language, edited in the page's working record.
// OK writes the four texts into the record; Cancel leaves it as it was.
#pragma once

#include <wx/dialog.h>

class NotebookPageInfo;
class wxStaticText;
class wxTextCtrl;

class PageSourceDialog : public wxDialog
{
public:
    PageSourceDialog(wxWindow* parent, wxWindowID id, const wxString& title, NotebookPageInfo* page,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxDEFAULT_DIALOG_STYLE);

    bool Validate() override;
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    wxStaticText* GetPageTitle() const;
    wxTextCtrl* GetCppSource() const;
    wxTextCtrl* GetPythonSource() const;
    wxTextCtrl* GetPerlSource() const;
    wxTextCtrl* GetCSharpSource() const;

    void OnDefaults(wxCommandEvent& event);

private:
    NotebookPageInfo* m_page;

    wxDECLARE_EVENT_TABLE();
};
