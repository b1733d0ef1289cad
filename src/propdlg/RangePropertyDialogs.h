// The property dialogs of the controls that show a position or a line:
// gauge, slider, static line, spin control and spin button. Each puts a
// "Settings" box at the top of the "Normal" page; its numbers are stored as
// the spin controls report them, never checked against each other, and the
// style's bits change on OK only where the user changed a control.
#pragma once

#include "propdlg/ControlDialogSupport.h"
#include "propdlg/PropertyDialog.h"

class GaugeItem;
class SliderItem;
class SpinButtonItem;
class SpinCtrlItem;
class StaticLineItem;

class GaugePropertyDialog : public PropertyDialog
{
public:
    GaugePropertyDialog(wxWindow* parent, GaugeItem* item, const EditorContext& context);

    // "Edit gauge"; range, value, and the style of the smooth and vertical
    // boxes (the progress-bar box stands for the value 0).
    bool TransferDataFromWindow() override;

    GaugeItem* m_gaugeItem;
    ValueSpin* m_rangeSpin = nullptr;
    ValueSpin* m_valueSpin = nullptr;
    wxCheckBox* m_smoothCheck = nullptr;
    wxCheckBox* m_progressBarCheck = nullptr;
    wxCheckBox* m_verticalCheck = nullptr;
};

class SliderPropertyDialog : public PropertyDialog
{
public:
    SliderPropertyDialog(wxWindow* parent, SliderItem* item, const EditorContext& context);

    // "Edit slider"; min, max, value, and the style: one orientation,
    // labels and ticks.
    bool TransferDataFromWindow() override;

    SliderItem* m_sliderItem;
    wxRadioButton* m_horizontalRadio = nullptr;
    wxRadioButton* m_verticalRadio = nullptr;
    ValueSpin* m_minSpin = nullptr;
    ValueSpin* m_maxSpin = nullptr;
    ValueSpin* m_valueSpin = nullptr;
    wxCheckBox* m_autoTicksCheck = nullptr;
    wxCheckBox* m_labelsCheck = nullptr;
};

class StaticLinePropertyDialog : public PropertyDialog
{
public:
    StaticLinePropertyDialog(wxWindow* parent, StaticLineItem* item, const EditorContext& context);

    // "Edit staticline"; the style: one orientation.
    bool TransferDataFromWindow() override;

    StaticLineItem* m_staticLineItem;
    wxRadioButton* m_verticalRadio = nullptr;
    wxRadioButton* m_horizontalRadio = nullptr;
};

class SpinCtrlPropertyDialog : public PropertyDialog
{
public:
    SpinCtrlPropertyDialog(wxWindow* parent, SpinCtrlItem* item, const EditorContext& context);

    // A width set below what GTK needs for the entry and both buttons is
    // kept only when the user agrees: the generated dialog cuts the control
    // off, while the preview shows it whole.
    bool Validate() override;

    // The width a spin control with the dialog's range needs on this
    // toolkit.
    int NeededWidth();

    // "Edit spin control" (none in toolbar mode); value, min, max, and the
    // style: wrap and arrow keys.
    bool TransferDataFromWindow() override;

    SpinCtrlItem* m_spinCtrlItem;
    ValueSpin* m_valueSpin = nullptr;
    ValueSpin* m_minSpin = nullptr;
    ValueSpin* m_maxSpin = nullptr;
    wxCheckBox* m_wrapCheck = nullptr;
    wxCheckBox* m_arrowKeysCheck = nullptr;
};

class SpinButtonPropertyDialog : public PropertyDialog
{
public:
    SpinButtonPropertyDialog(wxWindow* parent, SpinButtonItem* item, const EditorContext& context);

    // "Edit spin button"; value, min, max, and the style's wrap flag
    // (arrow keys and orientation have no control and are kept).
    bool TransferDataFromWindow() override;

    SpinButtonItem* m_spinButtonItem;
    ValueSpin* m_valueSpin = nullptr;
    ValueSpin* m_minSpin = nullptr;
    ValueSpin* m_maxSpin = nullptr;
    wxCheckBox* m_wrapCheck = nullptr;
};
