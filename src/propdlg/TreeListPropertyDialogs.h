// The property dialogs of a tree control and a list control: their whole
// window style, in a "Settings" box of exclusive modes (radio buttons) and
// independent flags (check boxes), where the border box chooses between
// wxSUNKEN_BORDER and wxNO_BORDER.
#pragma once

#include "propdlg/PropertyDialog.h"
#include "propdlg/WindowDialogSupport.h"

class ListCtrlItem;
class TreeCtrlItem;

class TreeCtrlPropertyDialog : public PropertyDialog
{
public:
    TreeCtrlPropertyDialog(wxWindow* parent, TreeCtrlItem* item, const EditorContext& context);

    bool TransferDataFromWindow() override;

    TreeCtrlItem* m_treeCtrlItem;
    wxRadioButton* m_singleSelRadio = nullptr;
    wxRadioButton* m_multipleSelRadio = nullptr;
    wxRadioButton* m_extendedSelRadio = nullptr;
    wxCheckBox* m_hasButtonsCheck = nullptr;
    wxCheckBox* m_editLabelsCheck = nullptr;
    wxCheckBox* m_linesAtRootCheck = nullptr;
    wxCheckBox* m_variableRowHeightCheck = nullptr;
    wxCheckBox* m_sunkenBorderCheck = nullptr;
};

class ListCtrlPropertyDialog : public PropertyDialog
{
public:
    ListCtrlPropertyDialog(wxWindow* parent, ListCtrlItem* item, const EditorContext& context);

    bool TransferDataFromWindow() override;

    ListCtrlItem* m_listCtrlItem;
    wxRadioButton* m_listModeRadio = nullptr;
    wxRadioButton* m_iconModeRadio = nullptr;
    wxRadioButton* m_reportModeRadio = nullptr;
    wxRadioButton* m_miniIconModeRadio = nullptr;
    wxCheckBox* m_editLabelsCheck = nullptr;
    wxCheckBox* m_noHeaderCheck = nullptr;
    wxCheckBox* m_singleSelCheck = nullptr;
    wxCheckBox* m_sunkenBorderCheck = nullptr;
    wxCheckBox* m_virtualCheck = nullptr;
};
