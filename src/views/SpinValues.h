// Spin controls that show numbers an item stores: a number outside a
// control's range is shown clamped, and given back as it was stored as long
// as the user leaves the control alone, so that an OK without an edit
// rewrites nothing. Once the user edits the control (typing into it, its
// arrows, its keys), what it shows is taken, even the clamped end itself.
#pragma once

#include <vector>

class wxCommandEvent;
class wxSpinCtrl;

class SpinValues
{
public:
    SpinValues() = default;
    SpinValues(const SpinValues&) = delete;
    SpinValues& operator=(const SpinValues&) = delete;
    // Stops watching the controls; they must still exist (the owner of a
    // SpinValues outlives none of them).
    ~SpinValues();

    // Shows value in spin (clamped to its range) and remembers it; showing
    // again starts afresh.
    void Show(wxSpinCtrl* spin, int value);
    // The number to store for spin: the remembered one while the user has
    // not edited the control and it still shows what Show put there, else
    // what the control holds.
    int Stored(const wxSpinCtrl* spin) const;

private:
    struct Shown
    {
        wxSpinCtrl* spin;
        int stored;
        int shown;
        bool edited;
    };
    Shown* Find(const wxSpinCtrl* spin);
    void OnEdit(wxCommandEvent& event);

    std::vector<Shown> m_shown;
    bool m_showing = false;
};
