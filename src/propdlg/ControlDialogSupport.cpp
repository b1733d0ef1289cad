/*
 * Builds the rows of a control dialog's settings by creating each sizer and label on the page and
 * handing them to AddTo, so a caller starts with InsertSettingsBox and passes the box it returns
 * to the row functions.
 */
#include "propdlg/ControlDialogSupport.h"

#include "propdlg/PropertyDialogSupport.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

wxStaticBoxSizer* InsertSettingsBox(wxWindow* page, wxBoxSizer* pageSizer)
{
    auto* box = new wxStaticBoxSizer(new wxStaticBox(page, wxID_ANY, _("Settings")), wxVERTICAL);
    pageSizer->Insert(0, box, 0, wxEXPAND | wxALL, 5);
    return box;
}

void AddFieldRow(wxSizer* box, wxWindow* page, const wxString& label, wxWindow* field, bool labelAtTop)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    AddTo(box, row, 0, SizerGrow, 0);
    AddTo(row, new wxStaticText(page, wxID_ANY, label), 0, SizerAll | (labelAtTop ? 0 : SizerAlignCenter), 5);
    AddTo(row, field, 1, SizerAll | SizerAlignCenter, 5);
}

wxSizer* AddNumberGrid(wxSizer* box)
{
    // Two columns, with 2 pixels between rows and none between columns; each AddNumberRow call
    // adds two cells and so fills one row.
    auto* grid = new wxFlexGridSizer(2, 2, 0);
    AddTo(box, grid, 0, SizerGrow, 0);
    return grid;
}

void AddNumberRow(wxSizer* grid, wxWindow* page, const wxString& label, wxWindow* spin, bool centred)
{
    AddTo(grid, new wxStaticText(page, wxID_ANY, label), 0, SizerAlignRight | SizerAlignCenterVertical | SizerAll,
          5);
    AddTo(grid, spin, 1, (centred ? SizerAlignCenter : 0) | SizerAll, 5);
}
