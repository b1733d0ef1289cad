/*
 * Edits the four per-language code texts of one notebook page, with controls that come from a
 * layout function. The constructor builds them first; the getters then look them up by id on each
 * call, so no control pointer is kept. The transfer methods copy between the page's record and the
 * fields, while the defaults button changes only the fields.
 */
#include "propdlg/PageSourceDialog.h"

#include "layouts/LayoutIds.h"
#include "layouts/PageSourceLayout.h"
#include "propdlg/NotebookPageInfo.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxBEGIN_EVENT_TABLE(PageSourceDialog, wxDialog)
    EVT_BUTTON(ID_SOURCE_DEFAULTS, PageSourceDialog::OnDefaults)
wxEND_EVENT_TABLE()

PageSourceDialog::PageSourceDialog(wxWindow* parent, wxWindowID id, const wxString& title, NotebookPageInfo* page,
                                   const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style), m_page(page)
{
    // Creates the controls, so it has to run before any getter is called.
    PageSourceDialogFunc(this, true, true);
    Centre(wxBOTH);
}

wxStaticText* PageSourceDialog::GetPageTitle() const
{
    // wxDynamicCast gives null for a missing id or another class; the callers use the result
    // directly, so the layout must keep these five ids and control types.
    return wxDynamicCast(FindWindow(ID_PAGE_TITLE), wxStaticText);
}

wxTextCtrl* PageSourceDialog::GetCppSource() const
{
    return wxDynamicCast(FindWindow(ID_SOURCE_CPP), wxTextCtrl);
}

wxTextCtrl* PageSourceDialog::GetPythonSource() const
{
    return wxDynamicCast(FindWindow(ID_SOURCE_PYTHON), wxTextCtrl);
}

wxTextCtrl* PageSourceDialog::GetPerlSource() const
{
    return wxDynamicCast(FindWindow(ID_SOURCE_PERL), wxTextCtrl);
}

wxTextCtrl* PageSourceDialog::GetCSharpSource() const
{
    return wxDynamicCast(FindWindow(ID_SOURCE_CSHARP), wxTextCtrl);
}

// Replaces the inherited check, so empty or unfinished code is accepted too.
bool PageSourceDialog::Validate()
{
    return true;
}

bool PageSourceDialog::TransferDataToWindow()
{
    // The label keeps its fixed width; a title may contain "&", which a
    // label would take for a mnemonic.
    GetPageTitle()->SetLabelText(m_page->m_title);
    GetCppSource()->ChangeValue(m_page->m_cppCode);
    GetPythonSource()->ChangeValue(m_page->m_pythonCode);
    GetPerlSource()->ChangeValue(m_page->m_perlCode);
    GetCSharpSource()->ChangeValue(m_page->m_csharpCode);
    return true;
}

// The title is only a label here and is not written back.
bool PageSourceDialog::TransferDataFromWindow()
{
    m_page->m_cppCode = GetCppSource()->GetValue();
    m_page->m_pythonCode = GetPythonSource()->GetValue();
    m_page->m_perlCode = GetPerlSource()->GetValue();
    m_page->m_csharpCode = GetCSharpSource()->GetValue();
    return true;
}

// Overwrites all four texts at once, including typed ones; Cancel afterwards still keeps the
// record's old code.
void PageSourceDialog::OnDefaults(wxCommandEvent&)
{
    GetCppSource()->SetValue(NotebookPage::DefaultCppTemplate());
    GetPythonSource()->SetValue(NotebookPage::DefaultPythonTemplate());
    GetPerlSource()->SetValue(NotebookPage::DefaultPerlTemplate());
    GetCSharpSource()->SetValue(NotebookPage::DefaultCSharpTemplate());
}
