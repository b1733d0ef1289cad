/*
 * Builds and reads back the settings of four labelled controls, with one shared way of handling
 * labels too long for a text field. Each constructor fills its field through FillLabelField, which
 * cuts the label with SplitShownText and hands back the hidden rest for m_keptLabelTail. Each
 * TransferDataFromWindow joins the field's text and that tail again, so the tail must stay
 * unchanged while the dialog is open. Switches made through m_styles are absent from those methods
 * because the base writes their bits; the plain check boxes are copied by hand.
 */
#include "propdlg/LabelPropertyDialogs.h"

#include "items/ButtonItems.h"
#include "items/LabelItems.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/numformatter.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Shown and kept together are exactly the text given, with nothing dropped at the cut. The limit
// must be above zero, as the search for a line break starts at limit - 1.
ShownText SplitShownText(const wxString& text, size_t limit)
{
    if (text.length() <= limit)
        return {text, wxString()};
    size_t cut = limit;
    // Starting at limit - 1 keeps the head within the limit even with the line break included.
    // With a limit of 10, a break at index 7 of a 13-character text gives a head of 8 and a tail
    // of 5; a break at index 2 is too early (3 < 5), so the cut falls at 10.
    const size_t lineEnd = text.rfind('\n', limit - 1);
    if (lineEnd != wxString::npos && lineEnd + 1 >= limit / 2)
        cut = lineEnd + 1;
    return {text.substr(0, cut), text.substr(cut)};
}

wxString FillLabelField(wxSizer* box, wxWindow* page, const wxString& caption, wxTextCtrl* field,
                        const wxString& label, bool captionAtTop, size_t limit)
{
    ShownText split = SplitShownText(label, limit);
    // ChangeValue sends no text event, so filling the field does not look like typing.
    field->ChangeValue(split.shown);
    AddFieldRow(box, page, caption, field, captionAtTop);
    if (split.kept.empty())
        return wxString();
    // The counts become grouped text here, which is why the message takes them as %s.
    const auto count = [](size_t n) {
        return wxNumberFormatter::ToString(static_cast<long>(n), wxNumberFormatter::Style_WithThousandsSep);
    };
    const size_t shown = split.shown.length();
    auto* note = new wxStaticText(page, wxID_ANY,
                                  wxString::Format(_("The label holds %s characters: the field shows the first %s. "
                                                     "The other %s are kept as they are and follow what the field "
                                                     "holds."),
                                                   count(shown + split.kept.length()), count(shown),
                                                   count(split.kept.length())));
    // Wrapped after the text is set, so that the long sentence breaks into lines instead of
    // widening the page.
    note->Wrap(page->FromDIP(360));
    AddTo(box, note, 0, SizerBottom, 5);
    // A member of a local is not moved by a plain return; the explicit move spares a copy of a
    // tail that can be megabytes long.
    return std::move(split.kept);
}

// ---- Static text ------------------------------------------------------------------

StaticTextPropertyDialog::StaticTextPropertyDialog(wxWindow* parent, StaticTextItem* item,
                                                   const EditorContext& context)
    : PropertyDialog(parent, _("wxStaticText dialog"), item, context),
      m_staticTextItem(item)
{
    wxStaticBoxSizer* box = InsertSettingsBox(m_normalPage, m_pageSizer);
    // Several lines without wrapping: a label's line breaks are its own.
    m_labelText = new wxTextCtrl(m_normalPage, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(80, 100),
                                 wxTE_MULTILINE | wxHSCROLL);
    // With the default limit, a label of 40,000 characters without line breaks shows 32,768 and
    // keeps 7,232.
    m_keptLabelTail = FillLabelField(box, m_normalPage, _("Initial value:"), m_labelText, item->label, true);

    m_noAutoResizeCheck = m_styles.Check(m_normalPage, "wxST_NO_AUTORESIZE");
    AddTo(box, m_noAutoResizeCheck, 0, SizerBottom, 5);
    m_alignLeftRadio = m_styles.Radio(m_normalPage, "wxALIGN_LEFT", true);
    m_alignCentreRadio = m_styles.Radio(m_normalPage, "wxALIGN_CENTRE", false);
    m_alignRightRadio = m_styles.Radio(m_normalPage, "wxALIGN_RIGHT", false);
    for (wxWindow* radio : {m_alignLeftRadio, m_alignCentreRadio, m_alignRightRadio})
        AddTo(box, radio, 0, 0, 0);
    // Either centre bit means centred; right only without one.
    if (m_styles.Holds("wxALIGN_CENTRE"))
        m_alignCentreRadio->SetValue(true);
    else if (m_styles.Holds("wxALIGN_RIGHT"))
        m_alignRightRadio->SetValue(true);
    else
        m_alignLeftRadio->SetValue(true);

    AddStyleFlagsRow(box);
    AddPages();
}

bool StaticTextPropertyDialog::TransferDataFromWindow()
{
    RecordUndo(_("Edit static text"));
    PropertyDialog::TransferDataFromWindow();
    // The tail follows directly, with no separator: if the user removes the line break that ended
    // the shown head, the first kept line joins the last shown one.
    m_staticTextItem->label = m_labelText->GetValue() + m_keptLabelTail;
    return true;
}

// ---- Button -------------------------------------------------------------------------

ButtonPropertyDialog::ButtonPropertyDialog(wxWindow* parent, ButtonItem* item, const EditorContext& context)
    : PropertyDialog(parent, _("wxButton dialog"), item, context),
      m_buttonItem(item)
{
    wxStaticBoxSizer* box = InsertSettingsBox(m_normalPage, m_pageSizer);
    // Several lines that wrap.
    m_labelText =
        new wxTextCtrl(m_normalPage, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(100, 50), wxTE_MULTILINE);
    // The smaller limit is for the wrapping field: 5,000 characters without a line break show
    // 2,048 and keep 2,952.
    m_keptLabelTail =
        FillLabelField(box, m_normalPage, _("Label:"), m_labelText, item->label, true, kShownWrappedLabelLength);

    // The default flag is a field of the item and not a style bit, so it is set here and read back
    // by hand, unlike wxNO_BORDER below.
    m_defaultCheck = new wxCheckBox(m_normalPage, wxID_ANY, _("Make this button the default button"));
    m_defaultCheck->SetValue(item->isDefault);
    AddTo(box, m_defaultCheck, 0, 0, 0);
    m_noBorderCheck = m_styles.Check(m_normalPage, "wxNO_BORDER");
    AddTo(box, m_noBorderCheck, 0, 0, 0);

    AddStyleFlagsRow(box);
    AddPages();
}

bool ButtonPropertyDialog::TransferDataFromWindow()
{
    RecordUndo(_("Edit button"));
    PropertyDialog::TransferDataFromWindow();
    m_buttonItem->isDefault = m_defaultCheck->IsChecked();
    m_buttonItem->label = m_labelText->GetValue() + m_keptLabelTail;
    return true;
}

// ---- Check box ------------------------------------------------------------------------

CheckBoxPropertyDialog::CheckBoxPropertyDialog(wxWindow* parent, CheckBoxItem* item, const EditorContext& context)
    : PropertyDialog(parent, _("wxCheckBox dialog"), item, context),
      m_checkBoxItem(item)
{
    wxStaticBoxSizer* box = InsertSettingsBox(m_normalPage, m_pageSizer);
    // One line, holding the label as stored.
    m_labelText = new wxTextCtrl(m_normalPage, wxID_ANY, wxEmptyString);
    m_keptLabelTail = FillLabelField(box, m_normalPage, _("Label:"), m_labelText, item->label, false);
    m_initialCheck = new wxCheckBox(m_normalPage, wxID_ANY, _("Check initially"));
    m_initialCheck->SetValue(item->checked);
    AddTo(box, m_initialCheck, 0, 0, 0);
    AddPages();
}

bool CheckBoxPropertyDialog::TransferDataFromWindow()
{
    RecordUndo(_("Edit checkbox"));
    PropertyDialog::TransferDataFromWindow();
    m_checkBoxItem->checked = m_initialCheck->IsChecked();
    // Clearing the field does not clear a label that has a kept tail; the tail alone is then
    // stored.
    m_checkBoxItem->label = m_labelText->GetValue() + m_keptLabelTail;
    return true;
}

// ---- Radio button -----------------------------------------------------------------------

RadioButtonPropertyDialog::RadioButtonPropertyDialog(wxWindow* parent, RadioButtonItem* item,
                                                     const EditorContext& context)
    : PropertyDialog(parent, _("wxRadioButton dialog"), item, context),
      m_radioButtonItem(item)
{
    wxStaticBoxSizer* box = InsertSettingsBox(m_normalPage, m_pageSizer);
    // One line, holding the label as stored.
    m_labelText = new wxTextCtrl(m_normalPage, wxID_ANY, wxEmptyString);
    m_keptLabelTail = FillLabelField(box, m_normalPage, _("Label:"), m_labelText, item->label, false);
    m_groupCheck = m_styles.Check(m_normalPage, "wxRB_GROUP", _("Make beginning of group (wxRB_GROUP)"));
    AddTo(box, m_groupCheck, 0, 0, 0);
    m_initialCheck = new wxCheckBox(m_normalPage, wxID_ANY, _("Check initially"));
    // Any value other than 0 shows as ticked, and OK stores 1 for it: a value of 5 becomes 1 even
    // if the box is left alone.
    m_initialCheck->SetValue(item->value != 0);
    AddTo(box, m_initialCheck, 0, 0, 0);
    AddPages();
}

bool RadioButtonPropertyDialog::TransferDataFromWindow()
{
    RecordUndo(_("Edit radio button"));
    PropertyDialog::TransferDataFromWindow();
    m_radioButtonItem->value = m_initialCheck->IsChecked() ? 1 : 0;
    m_radioButtonItem->label = m_labelText->GetValue() + m_keptLabelTail;
    return true;
}
