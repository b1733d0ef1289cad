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

namespace
{

// A one-line label field holding text as stored.
wxTextCtrl* LineField(wxWindow* page, const wxString& text)
{
    auto* field = new wxTextCtrl(page, wxID_ANY, wxEmptyString);
    field->ChangeValue(text);
    return field;
}

}  // namespace

ShownText SplitShownText(const wxString& text, size_t limit)
{
    if (text.length() <= limit)
        return {text, wxString()};
    size_t cut = limit;
    const size_t lineEnd = text.rfind('\n', limit - 1);
    if (lineEnd != wxString::npos && lineEnd + 1 >= limit / 2)
        cut = lineEnd + 1;
    return {text.substr(0, cut), text.substr(cut)};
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
    ShownText label = SplitShownText(item->label, kShownLabelLength);
    m_labelText->ChangeValue(label.shown);
    m_keptLabelTail = std::move(label.kept);
    AddFieldRow(box, m_normalPage, _("Initial value:"), m_labelText, true);
    if (!m_keptLabelTail.empty()) {
        const auto count = [](size_t n) {
            return wxNumberFormatter::ToString(static_cast<long>(n), wxNumberFormatter::Style_WithThousandsSep);
        };
        auto* note = new wxStaticText(
            m_normalPage, wxID_ANY,
            wxString::Format(_("The label holds %s characters: the field shows the first %s. The other %s are "
                               "kept as they are and follow what the field holds."),
                             count(label.shown.length() + m_keptLabelTail.length()), count(label.shown.length()),
                             count(m_keptLabelTail.length())));
        note->Wrap(FromDIP(360));
        AddTo(box, note, 0, SizerBottom, 5);
    }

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
    m_labelText->ChangeValue(item->label);
    AddFieldRow(box, m_normalPage, _("Label:"), m_labelText, true);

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
    m_buttonItem->label = m_labelText->GetValue();
    return true;
}

// ---- Check box ------------------------------------------------------------------------

CheckBoxPropertyDialog::CheckBoxPropertyDialog(wxWindow* parent, CheckBoxItem* item, const EditorContext& context)
    : PropertyDialog(parent, _("wxCheckBox dialog"), item, context),
      m_checkBoxItem(item)
{
    wxStaticBoxSizer* box = InsertSettingsBox(m_normalPage, m_pageSizer);
    m_labelText = LineField(m_normalPage, item->label);
    AddFieldRow(box, m_normalPage, _("Label:"), m_labelText);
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
    m_checkBoxItem->label = m_labelText->GetValue();
    return true;
}

// ---- Radio button -----------------------------------------------------------------------

RadioButtonPropertyDialog::RadioButtonPropertyDialog(wxWindow* parent, RadioButtonItem* item,
                                                     const EditorContext& context)
    : PropertyDialog(parent, _("wxRadioButton dialog"), item, context),
      m_radioButtonItem(item)
{
    wxStaticBoxSizer* box = InsertSettingsBox(m_normalPage, m_pageSizer);
    m_labelText = LineField(m_normalPage, item->label);
    AddFieldRow(box, m_normalPage, _("Label:"), m_labelText);
    m_groupCheck = m_styles.Check(m_normalPage, "wxRB_GROUP", _("Make beginning of group (wxRB_GROUP)"));
    AddTo(box, m_groupCheck, 0, 0, 0);
    m_initialCheck = new wxCheckBox(m_normalPage, wxID_ANY, _("Check initially"));
    m_initialCheck->SetValue(item->value != 0);
    AddTo(box, m_initialCheck, 0, 0, 0);
    AddPages();
}

bool RadioButtonPropertyDialog::TransferDataFromWindow()
{
    RecordUndo(_("Edit radio button"));
    PropertyDialog::TransferDataFromWindow();
    m_radioButtonItem->value = m_initialCheck->IsChecked() ? 1 : 0;
    m_radioButtonItem->label = m_labelText->GetValue();
    return true;
}
