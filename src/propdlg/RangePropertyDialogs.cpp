/*
 * Builds and reads back the dialogs for controls with a number range or an orientation. Each
 * constructor fills a settings box on the normal page from the item and ends with AddPages;
 * m_styles creates the style boxes and radio buttons from flag names. On OK,
 * TransferDataFromWindow records the undo step, lets the base class write its part, and then
 * copies the numbers from the ValueSpin fields into the item. The spin control adds a check of its
 * width before that, using a hidden probe control to measure what the toolkit needs.
 */
#include "propdlg/RangePropertyDialogs.h"

#include "items/GaugeSliderItems.h"
#include "items/LabelItems.h"
#include "items/SpinItems.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

#include <algorithm>

namespace
{

// A lower bound on the width: ValueSpin takes its best size when that is larger.
const int kSpinWidth = 120;
// Limits what can be entered, not what can be kept. A stored 2000000 is shown as 1000000, yet
// StoredValue returns 2000000 as long as the field is left alone.
const int kRangeLimit = 1000000;

// Whether the item lies on a toolbar (a tool's control) rather than in a
// dialog.
bool LiesOnToolBar(const ResourceItem& item)
{
    // The search begins at the parent, so the item's own kind plays no part. It climbs all the way
    // up, so containers between the control and the toolbar do not matter.
    for (const ResourceItem* at = item.GetParent(); at; at = at->GetParent())
        if (at->GetKind() == desToolBar)
            return true;
    return false;
}

// A spin control showing a stored number, with its own arrow keys.
ValueSpin* NumberSpin(wxWindow* page, int min, int value)
{
    // The page is the parent window and deletes the spin control, so the pointer returned here
    // must not be deleted by the caller.
    auto* spin = new ValueSpin(page, wxID_ANY, kSpinWidth, wxSP_ARROW_KEYS, min, kRangeLimit);
    spin->ShowStored(value);
    return spin;
}

// The three numbers of a slider, spin control or spin button: "Min:",
// "Max:" and "Initial value:" rows (the slider names the first two
// otherwise).
struct RangeSpins
{
    ValueSpin* min;
    ValueSpin* max;
    ValueSpin* value;
};

// Adds the three rows and returns their fields for the caller to keep. The struct itself is
// temporary; the members of the dialog are what TransferDataFromWindow reads later.
RangeSpins AddRangeRows(wxSizer* box, wxWindow* page, int min, int max, int value, const wxString& minLabel,
                        const wxString& maxLabel, bool centred)
{
    wxSizer* grid = AddNumberGrid(box);
    // The braces evaluate from left to right, so the fields are created as min, max, value.
    // wxWidgets tabs through sibling windows in creation order, which should match the rows below.
    // All three fields get the full range, so the entry of one does not limit another.
    RangeSpins spins{NumberSpin(page, -kRangeLimit, min), NumberSpin(page, -kRangeLimit, max),
                     NumberSpin(page, -kRangeLimit, value)};
    AddNumberRow(grid, page, minLabel, spins.min, centred);
    AddNumberRow(grid, page, maxLabel, spins.max, centred);
    AddNumberRow(grid, page, _("Initial value:"), spins.value, centred);
    return spins;
}

}  // namespace

// ---- Gauge ----------------------------------------------------------------------------

GaugePropertyDialog::GaugePropertyDialog(wxWindow* parent, GaugeItem* item, const EditorContext& context)
    : PropertyDialog(parent, _("wxGauge dialog"), item, context),
      m_gaugeItem(item)
{
    // Range and value start at 0 instead of the negative limit the other dialogs use. A stored
    // negative number is shown as 0 and kept unless the user edits the field.
    wxStaticBoxSizer* box = InsertSettingsBox(m_normalPage, m_pageSizer);
    wxSizer* grid = AddNumberGrid(box);
    m_rangeSpin = NumberSpin(m_normalPage, 0, item->range);
    AddNumberRow(grid, m_normalPage, _("Range:"), m_rangeSpin, false);
    m_valueSpin = NumberSpin(m_normalPage, 0, item->value);
    AddNumberRow(grid, m_normalPage, _("Initial value:"), m_valueSpin, false);

    m_verticalCheck = m_styles.Check(m_normalPage, "wxGA_VERTICAL");
    m_smoothCheck = m_styles.Check(m_normalPage, "wxGA_SMOOTH");
    // wxGA_PROGRESSBAR is 0: its box opens clear and adds nothing.
    m_progressBarCheck = m_styles.Check(m_normalPage, "wxGA_PROGRESSBAR");
    for (wxWindow* check : {m_verticalCheck, m_smoothCheck, m_progressBarCheck})
        AddTo(box, check, 0, 0, 0);

    AddStyleFlagsRow(box);
    AddPages();
}

// The undo step comes first because it is a snapshot: taken after any of the writes below, it
// would already contain new values, and undoing would not bring the old ones back.
bool GaugePropertyDialog::TransferDataFromWindow()
{
    RecordUndo(_("Edit gauge"));
    PropertyDialog::TransferDataFromWindow();
    m_gaugeItem->range = m_rangeSpin->StoredValue();
    m_gaugeItem->value = m_valueSpin->StoredValue();
    return true;
}

// ---- Slider ---------------------------------------------------------------------------

SliderPropertyDialog::SliderPropertyDialog(wxWindow* parent, SliderItem* item, const EditorContext& context)
    : PropertyDialog(parent, _("wxSlider dialog"), item, context),
      m_sliderItem(item)
{
    wxStaticBoxSizer* box = InsertSettingsBox(m_normalPage, m_pageSizer);
    // One of the two radio buttons is set below. Vertical is chosen when the style holds its flag,
    // and horizontal in every other case, so a style naming no orientation opens as horizontal.
    m_horizontalRadio = m_styles.Radio(m_normalPage, "wxSL_HORIZONTAL", true);
    AddTo(box, m_horizontalRadio, 0, 0, 0);
    m_verticalRadio = m_styles.Radio(m_normalPage, "wxSL_VERTICAL", false);
    AddTo(box, m_verticalRadio, 0, SizerTop, 5);
    (m_styles.Holds("wxSL_VERTICAL") ? m_verticalRadio : m_horizontalRadio)->SetValue(true);

    const RangeSpins spins =
        AddRangeRows(box, m_normalPage, item->min, item->max, item->value, _("Min Value:"), _("Max Value:"), false);
    // The pointers are kept as members because spins ends with the constructor, while the fields
    // are read on OK.
    m_minSpin = spins.min;
    m_maxSpin = spins.max;
    m_valueSpin = spins.value;

    m_labelsCheck = m_styles.Check(m_normalPage, "wxSL_LABELS");
    AddTo(box, m_labelsCheck, 0, 0, 0);
    m_autoTicksCheck = m_styles.Check(m_normalPage, "wxSL_AUTOTICKS", true);
    AddTo(box, m_autoTicksCheck, 0, 0, 0);

    AddStyleFlagsRow(box);
    AddPages();
}

// Runs after Validate has accepted the entries. Returning true lets the dialog close with wxID_OK.
bool SliderPropertyDialog::TransferDataFromWindow()
{
    RecordUndo(_("Edit slider"));
    PropertyDialog::TransferDataFromWindow();
    // StoredValue, not GetValue: the control's own value would be the clamped one, and an OK
    // without an edit would then rewrite a number outside the limits.
    m_sliderItem->min = m_minSpin->StoredValue();
    m_sliderItem->max = m_maxSpin->StoredValue();
    m_sliderItem->value = m_valueSpin->StoredValue();
    return true;
}

// ---- Static line --------------------------------------------------------------------------

StaticLinePropertyDialog::StaticLinePropertyDialog(wxWindow* parent, StaticLineItem* item,
                                                   const EditorContext& context)
    : PropertyDialog(parent, _("wxStaticLine dialog"), item, context),
      m_staticLineItem(item)
{
    // Orientation is the only setting, so there is neither a number grid nor a row of style flags.
    // As with the slider, a style without the vertical flag opens as horizontal.
    wxStaticBoxSizer* box = InsertSettingsBox(m_normalPage, m_pageSizer);
    m_horizontalRadio = m_styles.Radio(m_normalPage, "wxLI_HORIZONTAL", true);
    AddTo(box, m_horizontalRadio, 0, 0, 0);
    m_verticalRadio = m_styles.Radio(m_normalPage, "wxLI_VERTICAL", false);
    AddTo(box, m_verticalRadio, 0, SizerTop, 5);
    (m_styles.Holds("wxLI_VERTICAL") ? m_verticalRadio : m_horizontalRadio)->SetValue(true);
    AddPages();
}

// There is no number to copy. The radio buttons belong to m_styles, so nothing is read from them
// here.
bool StaticLinePropertyDialog::TransferDataFromWindow()
{
    RecordUndo(_("Edit staticline"));
    PropertyDialog::TransferDataFromWindow();
    return true;
}

// ---- Spin control -------------------------------------------------------------------------

SpinCtrlPropertyDialog::SpinCtrlPropertyDialog(wxWindow* parent, SpinCtrlItem* item, const EditorContext& context)
    : PropertyDialog(parent, _("wxSpinCtrl dialog"), item, context),
      m_spinCtrlItem(item)
{
    wxStaticBoxSizer* box = InsertSettingsBox(m_normalPage, m_pageSizer);
    // The last argument asks for centred rows, which of the three range dialogs only this one
    // does.
    const RangeSpins spins =
        AddRangeRows(box, m_normalPage, item->min, item->max, item->value, _("Min:"), _("Max:"), true);
    m_minSpin = spins.min;
    m_maxSpin = spins.max;
    m_valueSpin = spins.value;
    m_wrapCheck = m_styles.Check(m_normalPage, "wxSP_WRAP");
    AddTo(box, m_wrapCheck, 0, 0, 0);
    m_arrowKeysCheck = m_styles.Check(m_normalPage, "wxSP_ARROW_KEYS", true);
    AddTo(box, m_arrowKeysCheck, 0, 0, 0);
    AddStyleFlagsRow(box);
    AddPages();
}

// Measures a real control instead of computing a width, because the answer depends on font, theme
// and number of digits. The range is taken from the fields as they stand, so a range just entered
// counts already.
int SpinCtrlPropertyDialog::NeededWidth()
{
    const int min = m_minSpin->StoredValue();
    // The maximum is raised to the minimum when the user entered them the wrong way round, since
    // std::clamp is undefined for a low end above the high end. With min 10, max 5 and value 7 the
    // probe gets the range 10 to 10 and the value 10.
    const int max = std::max(min, m_maxSpin->StoredValue());
    auto* probe = new wxSpinCtrl(m_normalPage, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 wxSP_ARROW_KEYS, min, max, std::clamp(m_valueSpin->StoredValue(), min, max));
    // The probe is a child of the visible page but lies in no sizer, so without this it could
    // appear at the page's corner.
    probe->Hide();
    const int needed = probe->GetBestSize().x;
    // Each check creates a new probe. Left alone, they would pile up as children of the page until
    // the dialog closes.
    probe->Destroy();
    return needed;
}

// The base class checks its own fields first, so the question about the width comes up only for
// entries that are otherwise accepted. Nothing is written here.
bool SpinCtrlPropertyDialog::Validate()
{
    if (!PropertyDialog::Validate())
        return false;
    // With the default width the number in the width field is not used, so there is nothing to
    // compare.
    if (m_defaultWidthCheck->IsChecked())
        return true;
    // Asked on every OK with such a width, also one the item already held
    // (a document's, or one given before): the generated dialog or toolbar
    // cuts the control off whenever the width is stored.
    const int width = m_widthSpin->StoredValue();
    // A width equal to the need is enough. If the control needs 130 pixels, 130 passes silently,
    // while 129 brings up the question.
    const int needed = NeededWidth();
    if (width >= needed)
        return true;
    // What the control lies in is what cuts it off.
    const wxString question = wxString::Format(
        LiesOnToolBar(*m_spinCtrlItem)
            ? _("A spin control needs %d pixels here to show its entry and both buttons. At a width of %d the "
                "generated toolbar cuts it off, although the preview shows it whole.\n\nKeep the width of %d?")
            : _("A spin control needs %d pixels here to show its entry and both buttons. At a width of %d the "
                "generated dialog cuts it off, although the preview shows it whole.\n\nKeep the width of %d?"),
        needed, width, width);
    // Only a clear Yes keeps the width. No is the default button, so pressing Enter by reflex does
    // not confirm it.
    if (wxMessageBox(question, _("Panelsmith message"), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING, this) == wxYES)
        return true;
    // Returning false keeps the dialog open and TransferDataFromWindow from running; the focus
    // goes to the field the user was asked about.
    m_widthSpin->SetFocus();
    return false;
}

// The width question is settled by now, since wxDialog calls this only after Validate returned
// true.
bool SpinCtrlPropertyDialog::TransferDataFromWindow()
{
    RecordUndo(_("Edit spin control"));
    PropertyDialog::TransferDataFromWindow();
    m_spinCtrlItem->value = m_valueSpin->StoredValue();
    m_spinCtrlItem->min = m_minSpin->StoredValue();
    m_spinCtrlItem->max = m_maxSpin->StoredValue();
    return true;
}

// ---- Spin button --------------------------------------------------------------------------

SpinButtonPropertyDialog::SpinButtonPropertyDialog(wxWindow* parent, SpinButtonItem* item,
                                                   const EditorContext& context)
    : PropertyDialog(parent, _("wxSpinButton dialog"), item, context),
      m_spinButtonItem(item)
{
    // The fields are built as in the spin control's dialog, but without an arrow keys box.
    wxStaticBoxSizer* box = InsertSettingsBox(m_normalPage, m_pageSizer);
    const RangeSpins spins =
        AddRangeRows(box, m_normalPage, item->min, item->max, item->value, _("Min:"), _("Max:"), false);
    m_minSpin = spins.min;
    m_maxSpin = spins.max;
    m_valueSpin = spins.value;
    m_wrapCheck = m_styles.Check(m_normalPage, "wxSP_WRAP");
    AddTo(box, m_wrapCheck, 0, 0, 0);
    AddStyleFlagsRow(box);
    AddPages();
}

// As in the other dialogs, the snapshot precedes the base class's writes as well as the three
// numbers below.
bool SpinButtonPropertyDialog::TransferDataFromWindow()
{
    RecordUndo(_("Edit spin button"));
    PropertyDialog::TransferDataFromWindow();
    m_spinButtonItem->value = m_valueSpin->StoredValue();
    m_spinButtonItem->min = m_minSpin->StoredValue();
    m_spinButtonItem->max = m_maxSpin->StoredValue();
    return true;
}
