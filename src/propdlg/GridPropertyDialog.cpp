/*
 * Edits a grid's own settings by placing a ready-made layout at the top of the normal page and
 * binding to its controls by id. The constructor copies the item's values into those controls, and
 * TransferDataFromWindow copies them back once the undo step is recorded and the base has written
 * its own fields. The selection mode shown at the start is remembered between the two.
 */
#include "propdlg/GridPropertyDialog.h"

#include "items/GridItem.h"
#include "layouts/LayoutIds.h"
#include "layouts/ProgramLayouts.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

namespace
{

// The search goes by id and the cast yields null for a control of another class, so both the id
// and the class asked for must match the layout.
template <class Control>
Control* FindGridControl(wxWindow* page, int id)
{
    Control* control = wxDynamicCast(page->FindWindow(id), Control);
    wxASSERT_MSG(control, "a control of the grid settings layout is missing");
    return control;
}

}  // namespace

GridPropertyDialog::GridPropertyDialog(wxWindow* parent, GridItem* item, const EditorContext& context)
    : PropertyDialog(parent, _("wxGrid dialog"), item, context), m_gridItem(item)
{
    wxSizer* settings = GridSettingsPageFunc(m_normalPage, false, false);
    m_pageSizer->Insert(0, settings, 0, wxEXPAND | wxALL, 5);
    AddStyleFlagsRow(settings);
    AddPages();

    m_initGridCheck = FindGridControl<wxCheckBox>(m_normalPage, ID_GRID_INITIALIZE);
    m_rowsSpin = FindGridControl<wxSpinCtrl>(m_normalPage, ID_GRID_ROWS);
    m_colsSpin = FindGridControl<wxSpinCtrl>(m_normalPage, ID_GRID_COLUMNS);
    m_editableCheck = FindGridControl<wxCheckBox>(m_normalPage, ID_GRID_EDITABLE);
    m_selectionModeChoice = FindGridControl<wxChoice>(m_normalPage, ID_GRID_SELECTION_MODE);
    m_initGridCheck->SetValue(item->initialise);
    m_spinValues.Show(m_rowsSpin, item->rows);
    m_spinValues.Show(m_colsSpin, item->columns);
    m_editableCheck->SetValue(item->editable);
    // A mode the list lacks counts as cells, as everywhere else.
    const int mode = item->selectionMode;
    m_selectionModeChoice->SetSelection(
        mode >= 0 && mode < static_cast<int>(m_selectionModeChoice->GetCount()) ? mode : GridItem::SelectCells);
    // Read back after the fallback: a stored mode of -1 shows cells, and it is that shown entry,
    // not -1, that OK compares with the user's choice.
    m_shownSelectionMode = m_selectionModeChoice->GetSelection();
}

bool GridPropertyDialog::TransferDataFromWindow()
{
    RecordUndo(_("Edit grid window"));
    PropertyDialog::TransferDataFromWindow();
    GridItem& item = *m_gridItem;
    item.initialise = m_initGridCheck->IsChecked();
    item.editable = m_editableCheck->IsChecked();
    // A mode the list lacks stays as stored until the user picks one.
    const int mode = m_selectionModeChoice->GetSelection();
    if (mode != wxNOT_FOUND && mode != m_shownSelectionMode)
        item.selectionMode = mode;
    item.rows = m_spinValues.Stored(m_rowsSpin);
    item.columns = m_spinValues.Stored(m_colsSpin);
    return true;
}
