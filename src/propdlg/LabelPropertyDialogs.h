// The property dialogs of the controls that carry a label: static text,
// button, check box and radio button. Each puts a "Settings" box with the
// label field and its own switches at the top of the "Normal" page and, on
// OK, records its undo step, lets the base write the common fields and the
// style bits of the switches the user changed, then writes its own.
#pragma once

#include "propdlg/ControlDialogSupport.h"
#include "propdlg/PropertyDialog.h"

class ButtonItem;
class CheckBoxItem;
class RadioButtonItem;
class StaticTextItem;

class StaticTextPropertyDialog : public PropertyDialog
{
public:
    StaticTextPropertyDialog(wxWindow* parent, StaticTextItem* item, const EditorContext& context);

    // "Edit static text"; the label as typed (line breaks kept); the style:
    // no-autoresize and one alignment.
    bool TransferDataFromWindow() override;

    StaticTextItem* m_staticTextItem;
    wxTextCtrl* m_labelText = nullptr;
    wxCheckBox* m_noAutoResizeCheck = nullptr;
    wxRadioButton* m_alignLeftRadio = nullptr;
    wxRadioButton* m_alignCentreRadio = nullptr;
    wxRadioButton* m_alignRightRadio = nullptr;
};

class ButtonPropertyDialog : public PropertyDialog
{
public:
    ButtonPropertyDialog(wxWindow* parent, ButtonItem* item, const EditorContext& context);

    // "Edit button"; the default flag, the label and the style's
    // wxNO_BORDER (wxBU_EXACTFIT has no control and is kept).
    bool TransferDataFromWindow() override;

    ButtonItem* m_buttonItem;
    wxTextCtrl* m_labelText = nullptr;
    wxCheckBox* m_defaultCheck = nullptr;
    wxCheckBox* m_noBorderCheck = nullptr;
};

class CheckBoxPropertyDialog : public PropertyDialog
{
public:
    CheckBoxPropertyDialog(wxWindow* parent, CheckBoxItem* item, const EditorContext& context);

    // "Edit checkbox"; the initial state and the label. The style has no
    // control and is kept.
    bool TransferDataFromWindow() override;

    CheckBoxItem* m_checkBoxItem;
    wxTextCtrl* m_labelText = nullptr;
    wxCheckBox* m_initialCheck = nullptr;
};

class RadioButtonPropertyDialog : public PropertyDialog
{
public:
    RadioButtonPropertyDialog(wxWindow* parent, RadioButtonItem* item, const EditorContext& context);

    // "Edit radio button"; the initial state (1 or 0), the label, and the
    // style's wxRB_GROUP.
    bool TransferDataFromWindow() override;

    RadioButtonItem* m_radioButtonItem;
    wxTextCtrl* m_labelText = nullptr;
    wxCheckBox* m_groupCheck = nullptr;
    wxCheckBox* m_initialCheck = nullptr;
};
