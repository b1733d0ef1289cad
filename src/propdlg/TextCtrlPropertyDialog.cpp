/*
 * Edits a text control's initial value, line mode and style switches. The constructor creates the
 * controls and registers the style ones with m_styles, which ties each button or box to its bits.
 * On OK the undo record is made first, then the base class does its transfer, and the value is
 * written last.
 */
#include "propdlg/TextCtrlPropertyDialog.h"

#include "items/TextCtrlItem.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

TextCtrlPropertyDialog::TextCtrlPropertyDialog(wxWindow* parent, TextCtrlItem* item, const EditorContext& context)
    : PropertyDialog(parent, _("wxTextCtrl dialog"), item, context),
      m_textCtrlItem(item)
{
    wxStaticBoxSizer* box = InsertSettingsBox(m_normalPage, m_pageSizer);
    m_valueText = new wxTextCtrl(m_normalPage, wxID_ANY, wxEmptyString);
    // ChangeValue sets the text without sending a text event, unlike SetValue.
    m_valueText->ChangeValue(item->value);
    AddFieldRow(box, m_normalPage, _("Initial value:"), m_valueText);

    // Single line is the absence of the three line-mode bits; it stands
    // for no name.
    m_singleLineRadio = new wxRadioButton(m_normalPage, wxID_ANY, _("Single-line control"), wxDefaultPosition,
                                          wxDefaultSize, wxRB_GROUP);
    // The four radio buttons must be registered one after another: StyleControls::Apply treats an
    // unbroken run as one unit. Selecting this button therefore clears the bits of the other three
    // and adds none.
    m_styles.AddRadio(m_singleLineRadio, 0);
    m_multiLineRadio = m_styles.Radio(m_normalPage, "wxTE_MULTILINE", _("Multi-line control"), false);
    m_passwordRadio = m_styles.Radio(m_normalPage, "wxTE_PASSWORD", _("Password control"), false);
    // Radio registers a button but does not select it, so the choice is made below. A style with
    // both password and multi-line bits shows password; moving from there to multi-line clears the
    // password bit, while leaving the selection alone keeps both.
    m_richEditRadio = m_styles.Radio(m_normalPage, "wxTE_RICH", _("Richedit control (Win32 only)"), false);
    // Rich edit wins over password, password over multi-line.
    if (m_styles.Holds("wxTE_RICH"))
        m_richEditRadio->SetValue(true);
    else if (m_styles.Holds("wxTE_PASSWORD"))
        m_passwordRadio->SetValue(true);
    else if (m_styles.Holds("wxTE_MULTILINE"))
        m_multiLineRadio->SetValue(true);
    else
        m_singleLineRadio->SetValue(true);

    // Check also ticks the box from the item's style, so nothing more is needed to load these.
    m_readOnlyCheck = m_styles.Check(m_normalPage, "wxTE_READONLY");
    m_processTabCheck = m_styles.Check(m_normalPage, "wxTE_PROCESS_TAB");
    m_processEnterCheck = m_styles.Check(m_normalPage, "wxTE_PROCESS_ENTER");
    for (wxWindow* control : {static_cast<wxWindow*>(m_singleLineRadio), static_cast<wxWindow*>(m_multiLineRadio),
                              static_cast<wxWindow*>(m_passwordRadio), static_cast<wxWindow*>(m_richEditRadio),
                              static_cast<wxWindow*>(m_readOnlyCheck), static_cast<wxWindow*>(m_processTabCheck),
                              static_cast<wxWindow*>(m_processEnterCheck)})
        AddTo(box, control, 0, 0, 0);

    auto* scrollRow = new wxBoxSizer(wxHORIZONTAL);
    AddTo(box, scrollRow, 0, 0, 0);
    m_vScrollCheck = m_styles.Check(m_normalPage, "wxVSCROLL");
    AddTo(scrollRow, m_vScrollCheck, 0, SizerRight, 15);
    m_hScrollCheck = m_styles.Check(m_normalPage, "wxHSCROLL");
    AddTo(scrollRow, m_hScrollCheck, 0, 0, 0);

    AddStyleFlagsRow(box);
    AddPages();
}

bool TextCtrlPropertyDialog::TransferDataFromWindow()
{
    RecordUndo(_("Edit text control"));
    PropertyDialog::TransferDataFromWindow();
    // Written on each OK, changed or not; the undo record above already precedes it.
    m_textCtrlItem->value = m_valueText->GetValue();
    return true;
}
