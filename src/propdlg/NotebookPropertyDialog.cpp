/*
 * Edits a notebook's tab side, its fixed-width flag and its list of pages. The constructor copies
 * each page into a NotebookPageInfo owned by the list box, and the handlers change only those
 * records and the list's order. The title and dialog fields show the selected record, and their
 * handlers write straight back to it, so the selection decides where an edit goes.
 * TransferDataFromWindow then builds a new page vector from the list, in list order, and puts it
 * in place of the item's; until then the item's pages are untouched.
 */
#include "propdlg/NotebookPropertyDialog.h"

#include "items/DialogResourceItem.h"
#include "items/NotebookItem.h"
#include "propdlg/NotebookPageInfo.h"
#include "propdlg/PageSourceDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{

// The ids tie the controls made in the constructor to the event table. All but the last count up
// from PropertyDialogFirstId, so an id inserted among them shifts those that follow.
enum
{
    ID_NOTEBOOK_DIALOG = PropertyDialogFirstId,  // 5010
    ID_NOTEBOOK_PAGES,                           // 5011
    ID_NOTEBOOK_NEW,                             // 5012
    ID_NOTEBOOK_DELETE,                          // 5013
    ID_NOTEBOOK_UP,                              // 5014
    ID_NOTEBOOK_DOWN,                            // 5015
    ID_NOTEBOOK_TITLE,                           // 5016
    ID_NOTEBOOK_SOURCE = 5050,
};

}  // namespace

// Naming PropertyDialog as the base table lets events without an entry here reach the base's
// handlers.
wxBEGIN_EVENT_TABLE(NotebookPropertyDialog, PropertyDialog)
    EVT_TEXT(ID_NOTEBOOK_TITLE, NotebookPropertyDialog::OnTitleText)
    EVT_LISTBOX(ID_NOTEBOOK_PAGES, NotebookPropertyDialog::OnPageSelected)
    EVT_CHOICE(ID_NOTEBOOK_DIALOG, NotebookPropertyDialog::OnDialogChoice)
    EVT_BUTTON(ID_NOTEBOOK_NEW, NotebookPropertyDialog::OnNewPage)
    EVT_BUTTON(ID_NOTEBOOK_DELETE, NotebookPropertyDialog::OnDeletePage)
    EVT_BUTTON(ID_NOTEBOOK_UP, NotebookPropertyDialog::OnMovePageUp)
    EVT_BUTTON(ID_NOTEBOOK_DOWN, NotebookPropertyDialog::OnMovePageDown)
    EVT_BUTTON(ID_NOTEBOOK_SOURCE, NotebookPropertyDialog::OnEditSource)
wxEND_EVENT_TABLE()

NotebookPropertyDialog::NotebookPropertyDialog(wxWindow* parent, NotebookItem* item, const EditorContext& context)
    : PropertyDialog(parent, _("wxNotebook dialog"), item, context), m_notebookItem(item)
{
    const int style = item->GetStyle();

    auto* settings = new wxStaticBoxSizer(new wxStaticBox(m_normalPage, wxID_ANY, _("Settings")), wxVERTICAL);
    m_pageSizer->Insert(0, settings, 0, wxEXPAND | wxALL, 5);
    m_sideChoice = new wxChoice(m_normalPage, wxID_ANY, wxDefaultPosition, wxSize(210, -1));
    // The order of these names fixes the entry numbers: 0 top, 1 left, 2 right, 3 bottom. The
    // selection below and the bits given to AddChoice follow the same order and must change with
    // it.
    for (const char* name : {"wxNB_TOP", "wxNB_LEFT", "wxNB_RIGHT", "wxNB_BOTTOM"})
        m_sideChoice->Append(StyleCheckLabel(name, false));
    SetFieldWidth(m_sideChoice, 210);
    const int left = m_styles.Bits("wxNB_LEFT");
    const int right = m_styles.Bits("wxNB_RIGHT");
    const int bottom = m_styles.Bits("wxNB_BOTTOM");
    // Should several side bits be set, right wins over left and left over bottom: left with bottom
    // selects entry 1. With none of the three the tabs count as on top.
    m_sideChoice->SetSelection((style & right) ? 2 : (style & left) ? 1 : (style & bottom) ? 3 : 0);
    settings->Add(m_sideChoice, 0, wxTOP | wxBOTTOM | wxLEFT, 3);
    m_styles.AddChoice(m_sideChoice, {0, left, right, bottom});

    const int fixedWidth = m_styles.Bits("wxNB_FIXEDWIDTH");
    m_fixedWidthCheck = new wxCheckBox(m_normalPage, wxID_ANY, StyleCheckLabel("wxNB_FIXEDWIDTH", true));
    m_fixedWidthCheck->SetValue((style & fixedWidth) != 0);
    settings->Add(m_fixedWidthCheck, 0, wxALL, 3);
    m_styles.AddCheck(m_fixedWidthCheck, fixedWidth);

    auto* pagesBox = new wxStaticBoxSizer(new wxStaticBox(m_normalPage, wxID_ANY, _("Pages")), wxVERTICAL);
    m_pageSizer->Insert(1, pagesBox, 0, wxEXPAND | wxALL, 5);
    auto* pageRow = new wxBoxSizer(wxHORIZONTAL);
    m_pageList = new wxListBox(m_normalPage, ID_NOTEBOOK_PAGES, wxDefaultPosition, wxSize(160, 80), 0, nullptr,
                               wxLB_SINGLE | wxLB_ALWAYS_SB);
    pageRow->Add(m_pageList, 0, wxEXPAND | wxBOTTOM, 8);

    auto* fields = new wxFlexGridSizer(2, 0, 0);
    fields->AddGrowableCol(1);
    fields->Add(new wxStaticText(m_normalPage, wxID_ANY, _("Dialog function:")), 0,
                wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 0);
    m_dialogChoice = new wxChoice(m_normalPage, ID_NOTEBOOK_DIALOG, wxDefaultPosition, wxSize(170, -1));
    fields->Add(m_dialogChoice, 0, wxEXPAND | wxALL, 5);
    fields->Add(new wxStaticText(m_normalPage, wxID_ANY, _("Tab title:")), 0,
                wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 0);
    m_titleText = new wxTextCtrl(m_normalPage, ID_NOTEBOOK_TITLE, wxEmptyString, wxDefaultPosition,
                                 wxSize(170, -1), 0);
    fields->Add(m_titleText, 0, wxEXPAND | wxALL, 5);
    fields->Add(new wxStaticText(m_normalPage, wxID_ANY, _("Page creation:")), 0,
                wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 0);
    fields->Add(new wxButton(m_normalPage, ID_NOTEBOOK_SOURCE, _("Edit source...")), 0, wxALL, 5);

    auto* buttons = new wxFlexGridSizer(4, 0, 0);
    buttons->Add(new wxButton(m_normalPage, ID_NOTEBOOK_NEW, _("New")), 0, wxALL, 5);
    buttons->Add(new wxButton(m_normalPage, ID_NOTEBOOK_DELETE, _("Delete")), 0, wxALL, 5);
    buttons->Add(new wxButton(m_normalPage, ID_NOTEBOOK_UP, _("Move up")), 0, wxALL, 5);
    buttons->Add(new wxButton(m_normalPage, ID_NOTEBOOK_DOWN, _("Move down")), 0, wxALL, 5);
    // Added before the page row, so the buttons stand above the list and its fields.
    pagesBox->Add(buttons, 0, 0, 0);

    for (const NotebookPage& page : item->pages) {
        // The record starts with the default templates, which the page's own texts replace in the
        // next lines. The dialog can be null, and the entry then reads "(None)".
        auto* info = new NotebookPageInfo(page.title, item->PageDialog(page));
        info->m_cppCode = page.cppTemplate;
        info->m_pythonCode = page.pythonTemplate;
        info->m_perlCode = page.perlTemplate;
        info->m_csharpCode = page.csTemplate;
        // Appending with a client object gives the record to the list box, which deletes it with
        // its entry or when the list itself goes.
        m_pageList->Append(EntryText(*info), info);
    }

    // The choice must be filled before a page is shown, because ShowSelectedPage looks the page's
    // dialog up among its entries.
    FillDialogChoice(m_dialogChoice, OfferedPageDialogs(item, DocumentFor(item, Context().document)), nullptr);
    SetFieldWidth(m_dialogChoice, 170);
    // The first page is selected and shown, so that what the user edits in
    // the fields goes into a page from the start.
    if (m_pageList->GetCount() > 0) {
        m_pageList->SetSelection(0);
        ShowSelectedPage();
    } else {
        m_dialogChoice->SetSelection(wxNOT_FOUND);
    }

    pagesBox->Add(pageRow, 0, wxALL, 5);
    pageRow->Add(fields, 1, wxALL, 0);

    AddStyleFlagsRow(settings);
    AddPages();
}

wxString NotebookPropertyDialog::EntryText(const NotebookPageInfo& page)
{
    return page.m_dialog ? page.m_dialog->GetFunctionName() : _("(None)");
}

// The cast holds because the constructor and OnNewPage attach only NotebookPageInfo records to
// this list. The entry must be an existing one.
NotebookPageInfo* NotebookPropertyDialog::PageAt(unsigned entry) const
{
    return static_cast<NotebookPageInfo*>(m_pageList->GetClientObject(entry));
}

// Null when nothing is selected, as in an empty list or after a deletion; the handlers that use it
// return without doing anything then.
NotebookPageInfo* NotebookPropertyDialog::SelectedPage() const
{
    const int entry = m_pageList->GetSelection();
    return entry == wxNOT_FOUND ? nullptr : PageAt(static_cast<unsigned>(entry));
}

void NotebookPropertyDialog::ShowSelectedPage()
{
    NotebookPageInfo* page = SelectedPage();
    if (!page)
        return;
    // Showing a page is no edit: an empty title stays empty until the
    // user types into the field.
    m_titleText->ChangeValue(page->m_title);
    const int entry = DialogChoiceEntry(m_dialogChoice, page->m_dialog);
    if (entry != wxNOT_FOUND)
        m_dialogChoice->SetSelection(entry);
}

void NotebookPropertyDialog::OnPageSelected(wxCommandEvent&)
{
    ShowSelectedPage();
}

// Clearing the field stores "Page" as the title but leaves the field empty, so the user can go on
// typing.
void NotebookPropertyDialog::OnTitleText(wxCommandEvent&)
{
    NotebookPageInfo* page = SelectedPage();
    if (!page)
        return;
    const wxString title = m_titleText->GetValue();
    page->m_title = title.empty() ? _("Page") : title;
}

void NotebookPropertyDialog::OnDialogChoice(wxCommandEvent&)
{
    NotebookPageInfo* page = SelectedPage();
    if (!page || m_dialogChoice->GetSelection() == wxNOT_FOUND)
        return;
    page->m_dialog = ChosenDialog(m_dialogChoice);
    // The list shows the dialog's function name, so the entry's text has to follow the new choice;
    // its record stays attached.
    m_pageList->SetString(static_cast<unsigned>(m_pageList->GetSelection()), EntryText(*page));
}

void NotebookPropertyDialog::OnNewPage(wxCommandEvent&)
{
    // Entry 0 stands for no dialog, so a count of 1 means there is nothing to put on a page.
    if (m_dialogChoice->GetCount() <= 1) {
        wxMessageBox(_("There is no dialog to be added yet -\ncreate a dialog and come back."), "wxNotebook",
                     wxOK | wxICON_INFORMATION, this);
        return;
    }
    auto* page = new NotebookPageInfo(_("Page"), nullptr);
    // Selecting entries from code sends no events, so the new page's title and dialog are put into
    // the fields by hand below.
    const int entry = m_pageList->Append(_("(None)"), page);
    m_pageList->SetSelection(entry);
    m_titleText->ChangeValue(_("Page"));
    m_dialogChoice->SetSelection(0);
}

void NotebookPropertyDialog::OnDeletePage(wxCommandEvent&)
{
    const int entry = m_pageList->GetSelection();
    if (entry == wxNOT_FOUND)
        return;
    // The list box deletes the record with the entry.
    m_pageList->Delete(static_cast<unsigned>(entry));
    // With no page selected, typing in the title field changes no record until the user picks or
    // adds a page.
    m_pageList->SetSelection(wxNOT_FOUND);
}

// Exchanges the page at entry with the one below it, so entry + 1 must exist. The second argument
// is where the selected page stood, which lets the selection move along with it.
void NotebookPropertyDialog::SwapEntries(unsigned entry, unsigned from)
{
    // Detach both records from the list before they change places, so that
    // neither is deleted in between.
    NotebookPageInfo* first = PageAt(entry);
    NotebookPageInfo* second = PageAt(entry + 1);
    // Both texts are copied first, as the first SetString overwrites one of them.
    const wxString firstText = m_pageList->GetString(entry);
    const wxString secondText = m_pageList->GetString(entry + 1);
    m_pageList->DetachClientObject(entry);
    m_pageList->DetachClientObject(entry + 1);
    m_pageList->SetClientObject(entry, second);
    m_pageList->SetString(entry, secondText);
    m_pageList->SetClientObject(entry + 1, first);
    m_pageList->SetString(entry + 1, firstText);
    // Moving page 2 up calls this with (1, 2) and selects 1; moving page 1 down calls it with (1,
    // 1) and selects 2.
    m_pageList->SetSelection(static_cast<int>(from == entry ? entry + 1 : entry));
}

void NotebookPropertyDialog::OnMovePageUp(wxCommandEvent&)
{
    const int entry = m_pageList->GetSelection();
    if (m_pageList->GetCount() < 2 || entry == wxNOT_FOUND || entry == 0)
        return;
    SwapEntries(static_cast<unsigned>(entry - 1), static_cast<unsigned>(entry));
}

void NotebookPropertyDialog::OnMovePageDown(wxCommandEvent&)
{
    const int entry = m_pageList->GetSelection();
    // In a list of three the last entry is 2, and 2 + 1 >= 3 stops it from moving further down.
    if (m_pageList->GetCount() < 2 || entry == wxNOT_FOUND || entry + 1 >= static_cast<int>(m_pageList->GetCount()))
        return;
    SwapEntries(static_cast<unsigned>(entry), static_cast<unsigned>(entry));
}

void NotebookPropertyDialog::OnEditSource(wxCommandEvent&)
{
    NotebookPageInfo* page = SelectedPage();
    if (!page)
        return;
    // The source dialog gets the record itself, not a copy. Being modal, it keeps the user from
    // deleting that page in the list while it is open.
    PageSourceDialog dialog(this, wxID_ANY, _("Custom source"), page, wxDefaultPosition, wxDefaultSize,
                            wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    dialog.ShowModal();
}

bool NotebookPropertyDialog::TransferDataFromWindow()
{
    RecordUndo(_("Edit notebook"));
    PropertyDialog::TransferDataFromWindow();

    std::vector<NotebookPage> pages;
    for (unsigned entry = 0; entry < m_pageList->GetCount(); ++entry) {
        const NotebookPageInfo& info = *PageAt(entry);
        NotebookPage page(info.m_title, info.m_dialog);
        page.cppTemplate = info.m_cppCode;
        page.pythonTemplate = info.m_pythonCode;
        page.perlTemplate = info.m_perlCode;
        page.csTemplate = info.m_csharpCode;
        pages.push_back(page);
    }
    // The whole vector is replaced, so pointers or references to the old page objects must not be
    // used after this.
    m_notebookItem->pages = std::move(pages);
    return true;
}
