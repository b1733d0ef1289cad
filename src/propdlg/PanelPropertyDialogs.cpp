/*
 * Builds the property dialogs of panel-like windows on top of the common property dialog. A shared
 * middle class makes one box of style controls and registers each with m_styles, so the base can
 * turn them back into style bits on OK. Each concrete constructor builds that box, adds its own
 * rows and then calls AddPages. Each write-back records the undo step first, lets the base store
 * the common fields and the style, and only then stores what is its own.
 */
#include "propdlg/PanelPropertyDialogs.h"

#include "items/PanelItems.h"
#include "layouts/LayoutIds.h"
#include "layouts/ProgramLayouts.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>

namespace
{

// Looks a control up below the page by id and class. A mismatch raises the assertion in debug
// builds; otherwise null comes back, so ids and types here must match the layout.
template <class Control>
Control* FindPageControl(wxWindow* page, int id)
{
    Control* control = wxDynamicCast(page->FindWindow(id), Control);
    wxASSERT_MSG(control, "a control of the page layout is missing");
    return control;
}

}  // namespace

// ---- The "Settings" box -------------------------------------------------------------

PanelStylePropertyDialog::PanelStylePropertyDialog(wxWindow* parent, const wxString& title, WindowItem* item,
                                                   const EditorContext& context)
    : PropertyDialog(parent, title, item, context)
{
}

// Needs the page and sizer made by the base constructor, and must run before AddPages, which takes
// what the style controls show.
wxSizer* PanelStylePropertyDialog::BuildSettingsBox()
{
    auto* box = new wxStaticBoxSizer(new wxStaticBox(m_normalPage, wxID_ANY, _("Settings")), wxVERTICAL);
    // Position 0 puts the box above the ID and Dimension boxes that the base constructor has
    // already appended.
    m_pageSizer->Insert(0, box, 0, wxEXPAND | wxALL, 5);

    const int style = m_item->GetStyle();
    struct Flag
    {
        // A reference to the member pointer, so that the loop below fills m_vscrollCheck and the
        // others directly.
        wxCheckBox*& check;
        const char* name;
    };
    const Flag flags[] = {
        {m_vscrollCheck, "wxVSCROLL"},
        {m_hscrollCheck, "wxHSCROLL"},
        {m_wantsCharsCheck, "wxWANTS_CHARS"},
        {m_clipChildrenCheck, "wxCLIP_CHILDREN"},
    };
    for (const Flag& flag : flags) {
        // The bits come from the item's style table by name; the same value ticks the box here and
        // is registered for the write-back.
        const int bits = m_styles.Bits(flag.name);
        flag.check = new wxCheckBox(m_normalPage, wxID_ANY, StyleCheckLabel(flag.name, true));
        flag.check->SetValue((style & bits) != 0);
        box->Add(flag.check, 0, 0, 0);
        m_styles.AddCheck(flag.check, bits);
    }

    const int raised = m_styles.Bits("wxRAISED_BORDER");
    const int sunken = m_styles.Bits("wxSUNKEN_BORDER");
    m_borderChoice = new wxChoice(m_normalPage, wxID_ANY);
    for (const char* name : {"wxNO_BORDER", "wxRAISED_BORDER", "wxSUNKEN_BORDER"})
        m_borderChoice->Append(StyleCheckLabel(name, false));
    SetFieldWidth(m_borderChoice, 200);
    // Both border bits: the sunken one wins.
    m_borderChoice->SetSelection((style & sunken) ? 2 : (style & raised) ? 1 : 0);
    box->Add(m_borderChoice, 0, 0, 0);
    // The values run parallel to the entries appended above: entry 0 gives 0, entry 1 the raised
    // bit, entry 2 the sunken bit. Reordering one list means reordering the other and the
    // selection rule.
    m_styles.AddChoice(m_borderChoice, {0, raised, sunken});
    return box;
}

// ---- Panel ----------------------------------------------------------------------------

PanelPropertyDialog::PanelPropertyDialog(wxWindow* parent, PanelItem* item, const EditorContext& context)
    : PanelStylePropertyDialog(parent, _("wxPanel dialog"), item, context), m_panelItem(item)
{
    // The box must exist before the style flags row can go into it, and AddPages comes last
    // because it fits the dialog to the finished pages.
    wxSizer* settings = BuildSettingsBox();
    AddStyleFlagsRow(settings);
    AddPages();
}

// The undo step has to be recorded before the base starts to change the item.
bool PanelPropertyDialog::TransferDataFromWindow()
{
    RecordUndo(_("Edit panel"));
    PropertyDialog::TransferDataFromWindow();
    return true;
}

// ---- Scrolled window ---------------------------------------------------------------

ScrolledWindowPropertyDialog::ScrolledWindowPropertyDialog(wxWindow* parent, ScrolledWindowItem* item,
                                                           const EditorContext& context)
    : PanelStylePropertyDialog(parent, _("wxScrolledWindow dialog"), item, context), m_scrolledWindowItem(item)
{
    wxSizer* settings = BuildSettingsBox();
    wxSizer* scrolling = ScrollingOptionsPageFunc(m_normalPage, false, false);
    // Position 1 gives the page the order Settings, scrolling options, ID, Dimension.
    m_pageSizer->Insert(1, scrolling, 0, wxEXPAND | wxALL, 5);
    AddStyleFlagsRow(settings);
    AddPages();

    // The lookups search m_normalPage, where the layout function above created the controls. The
    // check box for calling the set-up goes by ID_GRID_INITIALIZE in this layout.
    m_setScrollbarsCheck = FindPageControl<wxCheckBox>(m_normalPage, ID_GRID_INITIALIZE);
    m_pixelsPerUnitXSpin = FindPageControl<wxSpinCtrl>(m_normalPage, ID_SCROLL_PIXELS_X);
    m_pixelsPerUnitYSpin = FindPageControl<wxSpinCtrl>(m_normalPage, ID_SCROLL_PIXELS_Y);
    m_unitsXSpin = FindPageControl<wxSpinCtrl>(m_normalPage, ID_SCROLL_UNITS_X);
    m_unitsYSpin = FindPageControl<wxSpinCtrl>(m_normalPage, ID_SCROLL_UNITS_Y);
    m_positionXSpin = FindPageControl<wxSpinCtrl>(m_normalPage, ID_SCROLL_POSITION_X);
    m_positionYSpin = FindPageControl<wxSpinCtrl>(m_normalPage, ID_SCROLL_POSITION_Y);
    m_setScrollbarsCheck->SetValue(item->setScrollbars);
    // Show and Stored go through m_spinValues in pairs, because a stored number may lie outside
    // the range its spin control can display. Reading a spin directly would lose such a number.
    m_spinValues.Show(m_pixelsPerUnitXSpin, item->pixelsPerUnitX);
    m_spinValues.Show(m_pixelsPerUnitYSpin, item->pixelsPerUnitY);
    m_spinValues.Show(m_unitsXSpin, item->unitsX);
    m_spinValues.Show(m_unitsYSpin, item->unitsY);
    m_spinValues.Show(m_positionXSpin, item->positionX);
    m_spinValues.Show(m_positionYSpin, item->positionY);
}

// Undo first, then the common fields, then the scroll arguments, so that the recorded step covers
// all of them.
bool ScrolledWindowPropertyDialog::TransferDataFromWindow()
{
    RecordUndo(_("Edit scrolled window"));
    PropertyDialog::TransferDataFromWindow();
    ScrolledWindowItem& item = *m_scrolledWindowItem;
    item.setScrollbars = m_setScrollbarsCheck->IsChecked();
    // The spins are written whether or not the set-up is called.
    item.pixelsPerUnitX = m_spinValues.Stored(m_pixelsPerUnitXSpin);
    item.pixelsPerUnitY = m_spinValues.Stored(m_pixelsPerUnitYSpin);
    item.unitsX = m_spinValues.Stored(m_unitsXSpin);
    item.unitsY = m_spinValues.Stored(m_unitsYSpin);
    item.positionX = m_spinValues.Stored(m_positionXSpin);
    item.positionY = m_spinValues.Stored(m_positionYSpin);
    return true;
}
