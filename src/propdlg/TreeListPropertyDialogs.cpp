/*
 * Edits the window styles of tree and list controls. Each constructor fills a settings box with
 * mode buttons, then check boxes, and registers them with m_styles under the bits they stand for.
 * The mode buttons are registered as one unbroken run, which is what lets StyleControls::Apply
 * treat them as exclusive. The transfer methods add only an undo record with their own title and
 * leave the writing to the base class.
 */
#include "propdlg/TreeListPropertyDialogs.h"

#include "items/TreeListItems.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <initializer_list>

namespace
{

// The border box of both dialogs: ticked for wxSUNKEN_BORDER, and
// wxNO_BORDER written when unticked.
wxCheckBox* BorderCheck(wxWindow* page, StyleControls& styles)
{
    // Sunken and no-border are the two states of one box, so a change clears both bits before
    // setting one. An item with neither bit shows an unticked box, and leaving it alone does not
    // add wxNO_BORDER.
    return styles.Check(page, "wxSUNKEN_BORDER", false, "wxNO_BORDER");
}

// One check box a named style, ticked from the item's style, then the
// border box: the rest of the Settings box of both dialogs.
struct StyleFlag
{
    // Refers to the dialog's member pointer, which AddStyleChecks fills in; the dialog must
    // therefore exist while the list is used.
    wxCheckBox*& check;
    const char* name;
};

// Adds the boxes in list order with the border box last, and returns that one because it has no
// entry in the list to carry it back to the caller.
wxCheckBox* AddStyleChecks(wxWindow* page, std::initializer_list<StyleFlag> flags, StyleControls& styles,
                           wxSizer* box)
{
    for (const StyleFlag& flag : flags) {
        flag.check = styles.Check(page, flag.name);
        box->Add(flag.check, 0, 0, 0);
    }
    wxCheckBox* border = BorderCheck(page, styles);
    box->Add(border, 0, 0, 0);
    return border;
}

}  // namespace

// ---- Tree control ---------------------------------------------------------------------

TreeCtrlPropertyDialog::TreeCtrlPropertyDialog(wxWindow* parent, TreeCtrlItem* item, const EditorContext& context)
    : PropertyDialog(parent, _("wxTreeCtrl dialog"), item, context), m_treeCtrlItem(item)
{
    auto* box = new wxStaticBoxSizer(new wxStaticBox(m_normalPage, wxID_ANY, _("Settings")), wxVERTICAL);
    m_pageSizer->Insert(0, box, 0, wxEXPAND | wxALL, 5);
    const int style = item->GetStyle();

    // Looked up once, as both values serve to pick the shown button and to register it.
    const int multiple = m_styles.Bits("wxTR_MULTIPLE");
    const int extended = m_styles.Bits("wxTR_EXTENDED");
    m_singleSelRadio = new wxRadioButton(m_normalPage, wxID_ANY, _("Single selection mode"), wxDefaultPosition,
                                         wxDefaultSize, wxRB_GROUP);
    m_multipleSelRadio = new wxRadioButton(m_normalPage, wxID_ANY, _("Multiple selection mode"));
    m_extendedSelRadio = new wxRadioButton(m_normalPage, wxID_ANY, _("Extended selection mode"));
    // Both bits: extended wins.
    if (style & extended)
        m_extendedSelRadio->SetValue(true);
    else if (style & multiple)
        m_multipleSelRadio->SetValue(true);
    else
        m_singleSelRadio->SetValue(true);
    // These three calls must stay together and in one group. An item with both bits shows
    // extended; switching to multiple clears every bit of the group and sets only the multiple
    // one. Without a change both bits stay stored.
    m_styles.AddRadio(m_singleSelRadio, m_styles.Bits("wxTR_SINGLE"));
    m_styles.AddRadio(m_multipleSelRadio, multiple);
    m_styles.AddRadio(m_extendedSelRadio, extended);
    for (wxRadioButton* radio : {m_singleSelRadio, m_multipleSelRadio, m_extendedSelRadio})
        box->Add(radio, 0, 0, 0);

    m_sunkenBorderCheck = AddStyleChecks(m_normalPage,
                                         {{m_editLabelsCheck, "wxTR_EDIT_LABELS"},
                                          {m_hasButtonsCheck, "wxTR_HAS_BUTTONS"},
                                          {m_linesAtRootCheck, "wxTR_LINES_AT_ROOT"},
                                          {m_variableRowHeightCheck, "wxTR_HAS_VARIABLE_ROW_HEIGHT"}},
                                         m_styles, box);

    AddStyleFlagsRow(box);
    AddPages();
}

bool TreeCtrlPropertyDialog::TransferDataFromWindow()
{
    // Recording comes before the base transfer, which is the step that may change the item.
    RecordUndo(_("Edit tree control"));
    PropertyDialog::TransferDataFromWindow();
    return true;
}

// ---- List control ---------------------------------------------------------------------

ListCtrlPropertyDialog::ListCtrlPropertyDialog(wxWindow* parent, ListCtrlItem* item, const EditorContext& context)
    : PropertyDialog(parent, _("wxListCtrl dialog"), item, context), m_listCtrlItem(item)
{
    auto* box = new wxStaticBoxSizer(new wxStaticBox(m_normalPage, wxID_ANY, _("Settings")), wxVERTICAL);
    m_pageSizer->Insert(0, box, 0, wxEXPAND | wxALL, 5);
    const int style = item->GetStyle();

    struct Mode
    {
        // A reference again, so that the loop can assign the member while the table itself is
        // const.
        wxRadioButton*& radio;
        wxString label;
        const char* name;
    };
    const Mode modes[] = {
        {m_listModeRadio, _("List mode"), "wxLC_LIST"},
        {m_iconModeRadio, _("Icon mode"), "wxLC_ICON"},
        {m_miniIconModeRadio, _("Mini-icon mode"), "wxLC_SMALL_ICON"},
        {m_reportModeRadio, _("Report mode"), "wxLC_REPORT"},
    };
    // Stays null when no mode bit is found, which the fallback after the loop relies on.
    wxRadioButton* shown = nullptr;
    for (const Mode& mode : modes) {
        const int bits = m_styles.Bits(mode.name);
        // The address comparison is true for the first row only, so that button starts the group
        // and the others join it. It works because mode is a reference into the array, not a copy.
        mode.radio = new wxRadioButton(m_normalPage, wxID_ANY, mode.label, wxDefaultPosition, wxDefaultSize,
                                       &mode == modes ? wxRB_GROUP : 0);
        // Several mode bits: the last of them in this order is shown.
        if (style & bits)
            shown = mode.radio;
        // With both the icon and the report bit set, report is shown because its row comes later.
        // Picking another mode then clears all four modes' bits, so just the chosen one is left.
        m_styles.AddRadio(mode.radio, bits);
        box->Add(mode.radio, 0, 0, 0);
    }
    // A group always shows one button selected: without a mode bit that is
    // the first, and an OK that changes nothing still stores no mode.
    (shown ? shown : m_listModeRadio)->SetValue(true);

    // Has to come after the mode loop: a check box registered between the radio buttons would
    // split their run into separate units.
    m_sunkenBorderCheck = AddStyleChecks(m_normalPage,
                                         {{m_editLabelsCheck, "wxLC_EDIT_LABELS"},
                                          {m_virtualCheck, "wxLC_VIRTUAL"},
                                          {m_noHeaderCheck, "wxLC_NO_HEADER"},
                                          {m_singleSelCheck, "wxLC_SINGLE_SEL"}},
                                         m_styles, box);

    AddStyleFlagsRow(box);
    AddPages();
}

bool ListCtrlPropertyDialog::TransferDataFromWindow()
{
    // As in the tree dialog, the record must be made before the base class writes.
    RecordUndo(_("Edit list control"));
    PropertyDialog::TransferDataFromWindow();
    return true;
}
