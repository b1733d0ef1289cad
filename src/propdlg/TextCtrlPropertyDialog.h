// The property dialog of a text control, opened for a text control in a
// dialog and, in toolbar mode, for the one a toolbar tool holds.
#pragma once

#include "propdlg/ControlDialogSupport.h"
#include "propdlg/PropertyDialog.h"

class TextCtrlItem;

class TextCtrlPropertyDialog : public PropertyDialog
{
public:
    TextCtrlPropertyDialog(wxWindow* parent, TextCtrlItem* item, const EditorContext& context);

    // "Edit text control" (none in toolbar mode); the initial value as
    // typed; the style: one line mode and the five switches.
    bool TransferDataFromWindow() override;

    TextCtrlItem* m_textCtrlItem;
    wxTextCtrl* m_valueText = nullptr;
    wxRadioButton* m_singleLineRadio = nullptr;
    wxRadioButton* m_multiLineRadio = nullptr;
    wxRadioButton* m_passwordRadio = nullptr;
    wxRadioButton* m_richEditRadio = nullptr;
    wxCheckBox* m_readOnlyCheck = nullptr;
    wxCheckBox* m_processTabCheck = nullptr;
    wxCheckBox* m_processEnterCheck = nullptr;
    wxCheckBox* m_vScrollCheck = nullptr;
    wxCheckBox* m_hScrollCheck = nullptr;
};
