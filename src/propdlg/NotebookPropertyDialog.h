// The property dialog of a notebook: the side of its tabs, the fixed-width
// flag and its list of pages. Each page shows another dialog resource of
// the document (only one that cannot lead back to the notebook's own
// dialog) under a tab title, with per-language code that creates the page.
// Pages are edited as working records owned by the page list; the item's
// pages are rebuilt from them, in list order, only on OK.
#pragma once

#include "propdlg/PropertyDialog.h"
#include "propdlg/WindowDialogSupport.h"

class NotebookItem;
class NotebookPageInfo;
class wxListBox;

class NotebookPropertyDialog : public PropertyDialog
{
public:
    NotebookPropertyDialog(wxWindow* parent, NotebookItem* item, const EditorContext& context);

    bool TransferDataFromWindow() override;

    // The record of the selected page, or null.
    NotebookPageInfo* SelectedPage() const;
    NotebookPageInfo* PageAt(unsigned entry) const;

    NotebookItem* m_notebookItem;
    // wxNB_TOP, wxNB_LEFT, wxNB_RIGHT, wxNB_BOTTOM.
    wxChoice* m_sideChoice = nullptr;
    wxCheckBox* m_fixedWidthCheck = nullptr;
    wxListBox* m_pageList = nullptr;
    wxTextCtrl* m_titleText = nullptr;
    wxChoice* m_dialogChoice = nullptr;

    void OnTitleText(wxCommandEvent& event);
    void OnPageSelected(wxCommandEvent& event);
    void OnDialogChoice(wxCommandEvent& event);
    void OnNewPage(wxCommandEvent& event);
    void OnDeletePage(wxCommandEvent& event);
    void OnMovePageUp(wxCommandEvent& event);
    void OnMovePageDown(wxCommandEvent& event);
    void OnEditSource(wxCommandEvent& event);

private:
    // The list text of a page: its dialog's function name, or "(None)".
    static wxString EntryText(const NotebookPageInfo& page);
    // Swaps the entries at entry and entry + 1 with their records; the one
    // that was at from stays selected.
    void SwapEntries(unsigned entry, unsigned from);
    // Shows the selected page's title and dialog in the fields.
    void ShowSelectedPage();

    wxDECLARE_EVENT_TABLE();
};
