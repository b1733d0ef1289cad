// What the dialogs of the simple controls share: the "Settings" box at the
// top of the "Normal" page and the labelled rows in it.
#pragma once

#include <wx/string.h>

class wxBoxSizer;
class wxSizer;
class wxStaticBoxSizer;
class wxWindow;

// Creates the "Settings" box (a vertical static box sizer) on page and
// inserts it at the top of pageSizer, above everything placed there before.
wxStaticBoxSizer* InsertSettingsBox(wxWindow* page, wxBoxSizer* pageSizer);

// Appends to box a row with the label text and, to its right, field, which
// takes the row's spare width, centred across the row; the label is
// centred too, or stands at the top beside a field of several lines.
void AddFieldRow(wxSizer* box, wxWindow* page, const wxString& label, wxWindow* field, bool labelAtTop = false);

// A flexible grid of two columns (labels, then fields) for number rows.
wxSizer* AddNumberGrid(wxSizer* box);
// A row of that grid: the right-aligned label and its spin control.
void AddNumberRow(wxSizer* grid, wxWindow* page, const wxString& label, wxWindow* spin, bool centred);
