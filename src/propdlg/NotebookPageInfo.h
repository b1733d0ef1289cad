// The working copy of one notebook page while the notebook's property
// dialog is open: the dialog's page list owns these as its entries' client
// objects, and the notebook's pages are rebuilt from them only on OK.
#pragma once

#include "items/NotebookItem.h"

#include <wx/clntdata.h>

class DialogResourceItem;

class NotebookPageInfo : public wxClientData
{
public:
    NotebookPageInfo(const wxString& title, DialogResourceItem* dialog)
        : m_title(title),
          m_dialog(dialog),
          m_cppCode(NotebookPage::DefaultCppTemplate()),
          m_pythonCode(NotebookPage::DefaultPythonTemplate()),
          m_perlCode(NotebookPage::DefaultPerlTemplate()),
          m_csharpCode(NotebookPage::DefaultCSharpTemplate())
    {
    }

    wxString m_title;
    DialogResourceItem* m_dialog;
    wxString m_cppCode;
    wxString m_pythonCode;
    wxString m_perlCode;
    wxString m_csharpCode;
};
