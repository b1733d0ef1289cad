// What the dialogs of the simple controls share: the "Settings" box at the
// top of the "Normal" page, a labelled field row in it, and the style
// controls.
//
// Style controls: each check box or
// radio button stands for one name of the edited item's style table; the
// dialog picks which radio button of a set opens selected by its own rule,
// and on OK it rebuilds the item's whole style from these controls alone,
// so a bit that no control stands for is cleared.
#pragma once

#include <wx/string.h>

#include <vector>

class WindowItem;
class wxBoxSizer;
class wxCheckBox;
class wxSizer;
class wxStaticBoxSizer;
class wxRadioButton;
class wxWindow;

class StyleControlSet
{
public:
    explicit StyleControlSet(const WindowItem& item) : m_item(item) {}

    // The bits of a name of the item's style table.
    int Bits(const char* styleName) const;
    // Whether the item's style holds any bit of the name (a name of value 0
    // is never held).
    bool Holds(const char* styleName) const;

    // A check box labelled "Set <name> style" (with " (MSW only)"), ticked
    // when the item's style holds the name.
    wxCheckBox* Check(wxWindow* parent, const char* styleName, bool mswOnly = false);
    // The same with a label of its own.
    wxCheckBox* Check(wxWindow* parent, const char* styleName, const wxString& label);
    // A radio button for a name; startsGroup begins a set of exclusive
    // styles (the toolkit then selects it).
    wxRadioButton* Radio(wxWindow* parent, const char* styleName, const wxString& label, bool startsGroup);
    // The same labelled "Set <name> style".
    wxRadioButton* Radio(wxWindow* parent, const char* styleName, bool startsGroup);

    // The style the controls stand for: the OR of the bits of every ticked
    // check box and selected radio button.
    int Value() const;

private:
    struct Control
    {
        wxWindow* window;
        int bits;
    };

    const WindowItem& m_item;
    std::vector<Control> m_controls;
};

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
