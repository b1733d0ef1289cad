/*
 * Lets the user edit a splitter's style flags, minimal pane size, split mode and the dialogs shown
 * in its two panes. The constructor builds the controls from the item and also remembers which
 * split button and which pane entries were shown at first. TransferDataFromWindow compares the
 * controls with those remembered states and writes the mode and the pane references only where the
 * user moved something. This keeps stored values that the controls cannot express. Style boxes are
 * registered with m_styles, which tracks their changes in the same way.
 */
#include "propdlg/SplitterWindowPropertyDialog.h"

#include "items/SplitterWindowItem.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace
{

// wxNO_BORDER in the classic values the style tables hold. The splitter's
// own table lacks the name: an unticked border box sets the bit for the
// live splitter, and the record and the writers, which go by the table,
// leave it out.
constexpr int kNoBorder = 0x00200000;

}  // namespace

SplitterWindowPropertyDialog::SplitterWindowPropertyDialog(wxWindow* parent, SplitterWindowItem* item,
                                                           const EditorContext& context)
    : PropertyDialog(parent, _("wxSplitterWindow dialog"), item, context), m_splitterWindowItem(item)
{
    const int style = item->GetStyle();

    auto* settings = new wxStaticBoxSizer(new wxStaticBox(m_normalPage, wxID_ANY, _("Settings")), wxVERTICAL);
    // Inserted at 0, and the split box later at 1, so both stand above whatever the page sizer
    // already holds.
    m_pageSizer->Insert(0, settings, 0, wxEXPAND | wxALL, 5);
    struct Flag
    {
        // A reference to the member pointer, so that the loop below can store each new box in the
        // dialog through a const table.
        wxCheckBox*& check;
        wxString label;
        const char* name;  // null: stands for no bit
        int offBits;
    };
    const Flag flags[] = {
        {m_3dCheck, StyleCheckLabel("wxSP_3D", false), "wxSP_3D", 0},
        {m_liveUpdateCheck, StyleCheckLabel("wxSP_LIVE_UPDATE", false), "wxSP_LIVE_UPDATE", 0},
        {m_permitUnsplitCheck, _("Set wxSP_PERMIT_UNSPLIT (even if min size > 0) style flag"),
         "wxSP_PERMIT_UNSPLIT", 0},
        {m_fullSashCheck, StyleCheckLabel("wxSP_FULLSASH", false), nullptr, 0},
        {m_clipChildrenCheck, StyleCheckLabel("wxCLIP_CHILDREN", true), "wxCLIP_CHILDREN", 0},
        {m_sunkenBorderCheck, StyleCheckLabel("wxSUNKEN_BORDER", false), "wxSUNKEN_BORDER", kNoBorder},
    };
    for (const Flag& flag : flags) {
        flag.check = new wxCheckBox(m_normalPage, wxID_ANY, flag.label);
        settings->Add(flag.check, 0, 0, 0);
        // The box is left unregistered and unticked, so its state has no influence on the style.
        if (!flag.name)
            continue;
        const int bits = m_styles.Bits(flag.name);
        // wxSP_3D is two bits: either of them (wxSP_BORDER alone) ticks it.
        flag.check->SetValue((style & bits) != 0);
        // For most rows unticking just clears the bits. For the sunken border it also sets
        // kNoBorder: a style with the sunken bit loses it and gains 0x00200000, and ticking the
        // box again gives the reverse.
        m_styles.AddCheck(flag.check, bits, flag.offBits);
    }

    auto* sizeRow = new wxBoxSizer(wxHORIZONTAL);
    settings->Add(sizeRow, 0, wxTOP | wxBOTTOM, 5);
    sizeRow->Add(new wxStaticText(m_normalPage, wxID_ANY, _("Minimal pane size: ")), 0, wxALIGN_CENTER_VERTICAL, 0);
    m_minPaneSizeSpin = new wxSpinCtrl(m_normalPage, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(100, -1),
                                       wxSP_ARROW_KEYS, 0, 1000, 0);
    m_spinValues.Show(m_minPaneSizeSpin, item->minimumPaneSize);
    SetFieldWidth(m_minPaneSizeSpin, 100);
    sizeRow->Add(m_minPaneSizeSpin, 0, wxALIGN_CENTER_VERTICAL, 0);

    auto* split = new wxStaticBoxSizer(new wxStaticBox(m_normalPage, wxID_ANY, _("Split and fill")), wxVERTICAL);
    auto* radioRow = new wxBoxSizer(wxHORIZONTAL);
    split->Add(radioRow, 0, 0, 0);
    m_noSplitRadio = new wxRadioButton(m_normalPage, wxID_ANY, _("Don't split"), wxDefaultPosition, wxDefaultSize,
                                       wxRB_GROUP);
    m_splitHorizontalRadio = new wxRadioButton(m_normalPage, wxID_ANY, _("Split horizontally"));
    m_splitVerticalRadio = new wxRadioButton(m_normalPage, wxID_ANY, _("Split vertically"));
    for (wxRadioButton* radio : {m_noSplitRadio, m_splitHorizontalRadio, m_splitVerticalRadio})
        radioRow->Add(radio, 0, wxALL, 5);
    // Mode 1 is horizontal and 2 is vertical. Any other value, not just 0, falls through to "Don't
    // split".
    if (item->splitMode == 1)
        m_splitHorizontalRadio->SetValue(true);
    else if (item->splitMode == 2)
        m_splitVerticalRadio->SetValue(true);
    else
        m_noSplitRadio->SetValue(true);
    // Taken after the buttons are set, since it is the baseline for TransferDataFromWindow. Taken
    // earlier, it would make an untouched dialog look changed.
    m_shownSplitRadio = SelectedSplitRadio();

    auto* pages = new wxFlexGridSizer(2, 0, 0);
    split->Add(pages, 0, wxALL, 0);
    // One list serves both panes, because what may be offered depends on the dialog that holds the
    // splitter and not on the pane.
    const std::vector<DialogResourceItem*> offered =
        OfferedPageDialogs(item, DocumentFor(item, Context().document));
    struct Pane
    {
        wxChoice*& choice;
        wxString label;
    };
    const Pane panes[] = {{m_firstPageChoice, _("First page:")}, {m_secondPageChoice, _("Second page:")}};
    for (int pane = 0; pane < 2; ++pane) {
        pages->Add(new wxStaticText(m_normalPage, wxID_ANY, panes[pane].label), 0,
                   wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxALL, 5);
        wxChoice* choice = new wxChoice(m_normalPage, wxID_ANY);
        FillDialogChoice(choice, offered, item->PaneDialog(pane));
        SetFieldWidth(choice, 180);
        pages->Add(choice, 0, wxALL, 5);
        panes[pane].choice = choice;
        // Must follow FillDialogChoice, which makes the selection. The value is wxNOT_FOUND when
        // the pane's dialog is not among the offered ones.
        m_initialPaneEntries[pane] = choice->GetSelection();
    }
    m_pageSizer->Insert(1, split, 0, wxEXPAND | wxALL, 5);

    AddStyleFlagsRow(settings);
    AddPages();
}

// Falls back to "Don't split" if no button reports itself selected, so callers can compare the
// result without a null check.
wxRadioButton* SplitterWindowPropertyDialog::SelectedSplitRadio() const
{
    for (wxRadioButton* radio : {m_noSplitRadio, m_splitHorizontalRadio, m_splitVerticalRadio})
        if (radio->GetValue())
            return radio;
    return m_noSplitRadio;
}

bool SplitterWindowPropertyDialog::TransferDataFromWindow()
{
    // The undo record comes before the base class and the lines below change the item, so that it
    // is taken from the old state.
    RecordUndo(_("Edit splitter window"));
    PropertyDialog::TransferDataFromWindow();
    SplitterWindowItem& item = *m_splitterWindowItem;
    item.minimumPaneSize = m_spinValues.Stored(m_minPaneSizeSpin);
    // A mode the buttons don't stand for stays as stored until the user
    // picks one.
    wxRadioButton* chosen = SelectedSplitRadio();
    // With a stored mode of 7 the dialog shows "Don't split"; leaving that alone keeps 7, while
    // picking "Split vertically" stores 2.
    if (chosen != m_shownSplitRadio)
        item.splitMode = chosen == m_splitHorizontalRadio ? 1 : chosen == m_splitVerticalRadio ? 2 : 0;
    // A pane whose choice was left alone keeps its reference as it is (one
    // whose dialog is not offered, since it would lead back here, shows no
    // selection).
    wxChoice* choices[] = {m_firstPageChoice, m_secondPageChoice};
    for (int pane = 0; pane < 2; ++pane) {
        const int entry = choices[pane]->GetSelection();
        // Picking "(None)" is a real change: moving from entry 2 to entry 0 makes ChosenDialog
        // return null, and the reference is set to that. A pane that started without a selection
        // is also cleared this way, as 0 differs from wxNOT_FOUND.
        if (entry != wxNOT_FOUND && entry != m_initialPaneEntries[pane])
            item.panes[pane].Set(ChosenDialog(choices[pane]));
    }
    return true;
}
