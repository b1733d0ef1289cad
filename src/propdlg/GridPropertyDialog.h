// The property dialog of a grid: whether the generated code creates the
// grid's table, whether it is editable, its row and column counts and its
// selection mode. The grid's window style is not edited here.
#pragma once

#include "propdlg/PropertyDialog.h"
#include "propdlg/WindowDialogSupport.h"

class GridItem;

class GridPropertyDialog : public PropertyDialog
{
public:
    GridPropertyDialog(wxWindow* parent, GridItem* item, const EditorContext& context);

    bool TransferDataFromWindow() override;

    GridItem* m_gridItem;
    wxSpinCtrl* m_rowsSpin = nullptr;
    wxSpinCtrl* m_colsSpin = nullptr;
    wxCheckBox* m_initGridCheck = nullptr;
    wxCheckBox* m_editableCheck = nullptr;
    wxChoice* m_selectionModeChoice = nullptr;

private:
    int m_shownSelectionMode = wxNOT_FOUND;
};
