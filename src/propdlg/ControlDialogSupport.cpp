#include "propdlg/ControlDialogSupport.h"

#include "items/WindowItem.h"
#include "model/FlagTable.h"
#include "propdlg/PropertyDialog.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

int StyleControlSet::Bits(const char* styleName) const
{
    const FlagTableEntry* entry = m_item.GetStyleTable().FindByName(styleName);
    wxCHECK_MSG(entry, 0, wxString::Format("%s is not in the style table of %s", styleName, m_item.GetName()));
    return entry->value;
}

bool StyleControlSet::Holds(const char* styleName) const
{
    return (m_item.GetStyle() & Bits(styleName)) != 0;
}

wxCheckBox* StyleControlSet::Check(wxWindow* parent, const char* styleName, bool mswOnly)
{
    return Check(parent, styleName, PropertyDialog::StyleCheckLabel(styleName, mswOnly));
}

wxCheckBox* StyleControlSet::Check(wxWindow* parent, const char* styleName, const wxString& label)
{
    auto* check = new wxCheckBox(parent, wxID_ANY, label);
    check->SetValue(Holds(styleName));
    m_controls.push_back({check, Bits(styleName)});
    return check;
}

wxRadioButton* StyleControlSet::Radio(wxWindow* parent, const char* styleName, const wxString& label,
                                      bool startsGroup)
{
    auto* radio =
        new wxRadioButton(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, startsGroup ? wxRB_GROUP : 0);
    m_controls.push_back({radio, Bits(styleName)});
    return radio;
}

wxRadioButton* StyleControlSet::Radio(wxWindow* parent, const char* styleName, bool startsGroup)
{
    return Radio(parent, styleName, PropertyDialog::StyleCheckLabel(styleName, false), startsGroup);
}

int StyleControlSet::Value() const
{
    int style = 0;
    for (const Control& control : m_controls) {
        bool on;
        if (auto* check = wxDynamicCast(control.window, wxCheckBox))
            on = check->IsChecked();
        else
            on = static_cast<wxRadioButton*>(control.window)->GetValue();
        if (on)
            style |= control.bits;
    }
    return style;
}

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
