// The search and replace dialogs of the source editor. Each is built on its
// layout, opens with the shared state's histories in its lists (the most
// recent search text selected in the search field, the replacement field
// empty) and its options checked as the state holds them, and writes the
// texts and options back into the state when it is closed with OK.
#pragma once

#include <wx/dialog.h>

class wxCheckBox;
class wxComboBox;
class wxSizer;
struct SearchState;

class SearchDialog : public wxDialog
{
public:
    SearchDialog(wxWindow* parent, wxWindowID id, const wxString& title, SearchState& state,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxDEFAULT_DIALOG_STYLE);

    wxComboBox* GetSearchText() const;
    wxCheckBox* GetCaseSensitive() const;
    wxCheckBox* GetWholeWords() const;

    bool TransferDataFromWindow() override;

protected:
    using LayoutFunc = wxSizer* (*)(wxWindow*, bool, bool);
    SearchDialog(wxWindow* parent, wxWindowID id, const wxString& title, SearchState& state, const wxPoint& pos,
                 const wxSize& size, long style, LayoutFunc layout);

    SearchState& m_state;
};

class ReplaceDialog : public SearchDialog
{
public:
    ReplaceDialog(wxWindow* parent, wxWindowID id, const wxString& title, SearchState& state,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxDEFAULT_DIALOG_STYLE);

    wxComboBox* GetReplaceText() const;
    wxCheckBox* GetReplaceAll() const;
    wxCheckBox* GetConfirm() const;

    bool TransferDataFromWindow() override;
};
