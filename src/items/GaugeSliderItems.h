// Gauge and slider: a position within a range.
#pragma once

#include "items/WindowItem.h"

// A wxGauge. Record after the style names: range, value (int32 each). The
// value is kept as set, also outside the range.
class GaugeItem : public WindowItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments.
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles();

    GaugeItem(RecordReader& in, ResourceItem* parent);
    // Starts with the range 100 and the value 0.
    explicit GaugeItem(const NewControlArgs& args);

    bool Save(RecordWriter& out) const override;
    bool WriteXrcObject(CodeContext& ctx) override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif

    // Set directly by the property dialog and the XRC import.
    int range = 100;  // the value at which the gauge is full
    int value = 0;

protected:
    bool WriteCode(WindowCode& code) override;
};

// A wxSlider. Record after the style names: value, minimum, maximum (int32
// each), kept as set, in any order.
class SliderItem : public WindowItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments.
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles();

    SliderItem(RecordReader& in, ResourceItem* parent);
    // Starts at value 0 in the range 0 to 100.
    explicit SliderItem(const NewControlArgs& args);

    bool Save(RecordWriter& out) const override;
    bool WriteXrcObject(CodeContext& ctx) override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif

    int value = 0;
    int min = 0;
    int max = 100;

protected:
    bool WriteCode(WindowCode& code) override;
};
