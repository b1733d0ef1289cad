/*
 * Builds the search and replace dialogs over a SearchState held by reference, so the state must
 * outlive the dialog. The public search constructor delegates to the protected one, which runs a
 * layout function and fills the controls it finds by id; the replace dialog passes its own layout
 * there and then fills its own fields. Each TransferDataFromWindow copies the control values back
 * into the state.
 */
#include "editor/SearchDialogs.h"

#include "editor/SourceSearch.h"
#include "layouts/LayoutIds.h"
#include "layouts/SearchLayouts.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>

namespace {

template <class Control>
Control* FindSearchControl(const wxWindow* dialog, int id)
{
    // The callers use the result unchecked, so the layout must have made a control of this class
    // with this id.
    return wxStaticCast(dialog->FindWindow(id), Control);
}

void FillList(wxComboBox* field, const wxArrayString& history)
{
    for (const wxString& entry : history)
        field->Append(entry);
}

}  // namespace

SearchDialog::SearchDialog(wxWindow* parent, wxWindowID id, const wxString& title, SearchState& state,
                           const wxPoint& pos, const wxSize& size, long style)
    : SearchDialog(parent, id, title, state, pos, size, style, SearchDialogFunc)
{
}

SearchDialog::SearchDialog(wxWindow* parent, wxWindowID id, const wxString& title, SearchState& state,
                           const wxPoint& pos, const wxSize& size, long style, LayoutFunc layout)
    : wxDialog(parent, id, title, pos, size, style), m_state(state)
{
    // The layout creates the controls, so it has to run before the first getter below.
    layout(this, true, true);

    wxComboBox* search = GetSearchText();
    FillList(search, m_state.searchHistory);
    if (!m_state.searchHistory.empty())
        search->SetValue(m_state.searchHistory[0]);
    // With the old text selected, the first key typed replaces it.
    search->SelectAll();
    GetWholeWords()->SetValue(m_state.wholeWords);
    GetCaseSensitive()->SetValue(m_state.caseSensitive);
    Centre(wxBOTH);
    search->SetFocus();
}

wxComboBox* SearchDialog::GetSearchText() const
{
    return FindSearchControl<wxComboBox>(this, ID_SEARCH_TEXT);
}

wxCheckBox* SearchDialog::GetCaseSensitive() const
{
    return FindSearchControl<wxCheckBox>(this, ID_SEARCH_CASE);
}

wxCheckBox* SearchDialog::GetWholeWords() const
{
    return FindSearchControl<wxCheckBox>(this, ID_SEARCH_WHOLE_WORDS);
}

bool SearchDialog::TransferDataFromWindow()
{
    // Only the current text is stored here; the history lists stay as they are.
    m_state.searchText = GetSearchText()->GetValue();
    m_state.caseSensitive = GetCaseSensitive()->GetValue();
    m_state.wholeWords = GetWholeWords()->GetValue();
    return true;
}

ReplaceDialog::ReplaceDialog(wxWindow* parent, wxWindowID id, const wxString& title, SearchState& state,
                             const wxPoint& pos, const wxSize& size, long style)
    : SearchDialog(parent, id, title, state, pos, size, style, ReplaceDialogFunc)
{
    // The base constructor has already run the replace layout, so the replacement controls exist
    // by now.
    FillList(GetReplaceText(), m_state.replaceHistory);
    GetConfirm()->SetValue(m_state.confirm);
    GetReplaceAll()->SetValue(m_state.replaceAll);
    GetSearchText()->SetFocus();
}

wxComboBox* ReplaceDialog::GetReplaceText() const
{
    return FindSearchControl<wxComboBox>(this, ID_REPLACE_TEXT);
}

wxCheckBox* ReplaceDialog::GetReplaceAll() const
{
    return FindSearchControl<wxCheckBox>(this, ID_REPLACE_ALL);
}

wxCheckBox* ReplaceDialog::GetConfirm() const
{
    return FindSearchControl<wxCheckBox>(this, ID_REPLACE_CONFIRM);
}

bool ReplaceDialog::TransferDataFromWindow()
{
    // The base stores the search text and its two options; it returns true in every case, so its
    // result needs no test.
    SearchDialog::TransferDataFromWindow();
    m_state.replaceText = GetReplaceText()->GetValue();
    m_state.confirm = GetConfirm()->GetValue();
    m_state.replaceAll = GetReplaceAll()->GetValue();
    return true;
}
