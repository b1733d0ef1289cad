#include "views/SpinValues.h"

#include <wx/spinctrl.h>

SpinValues::~SpinValues()
{
    for (const Shown& shown : m_shown) {
        shown.spin->Unbind(wxEVT_SPINCTRL, &SpinValues::OnEdit, this);
        shown.spin->Unbind(wxEVT_TEXT, &SpinValues::OnEdit, this);
    }
}

SpinValues::Shown* SpinValues::Find(const wxSpinCtrl* spin)
{
    for (Shown& shown : m_shown)
        if (shown.spin == spin)
            return &shown;
    return nullptr;
}

void SpinValues::Show(wxSpinCtrl* spin, int value)
{
    // The control's own echo of the new value is no edit.
    m_showing = true;
    spin->SetValue(value);
    m_showing = false;
    if (Shown* shown = Find(spin)) {
        *shown = {spin, value, spin->GetValue(), false};
        return;
    }
    m_shown.push_back({spin, value, spin->GetValue(), false});
    // Typing sends the text event only when the number typed is the one
    // already shown; the arrows and a changed number send the spin event.
    spin->Bind(wxEVT_SPINCTRL, &SpinValues::OnEdit, this);
    spin->Bind(wxEVT_TEXT, &SpinValues::OnEdit, this);
}

int SpinValues::Stored(const wxSpinCtrl* spin) const
{
    const int value = spin->GetValue();
    for (const Shown& shown : m_shown)
        if (shown.spin == spin && !shown.edited && value == shown.shown)
            return shown.stored;
    return value;
}

void SpinValues::OnEdit(wxCommandEvent& event)
{
    event.Skip();
    if (m_showing)
        return;
    if (Shown* shown = Find(static_cast<const wxSpinCtrl*>(event.GetEventObject())))
        shown->edited = true;
}
