/*
 * Carries a gauge and a slider between the document's record, the generated code, the XRC output
 * and the live preview. For each control the record constructor and Save mirror each other: the
 * WindowItem part comes first, then the int32 fields in one fixed order. WriteCode and
 * WriteXrcObject pass the stored numbers on as they are. CreatePreview alone adjusts them, in
 * local variables, so showing an odd value never alters what is saved.
 */
#include "items/GaugeSliderItems.h"

#include "model/FlagTable.h"
#include "model/Record.h"

#include <algorithm>

#if wxUSE_GUI
#include <wx/gauge.h>
#include <wx/slider.h>
#endif

// ---- Gauge ------------------------------------------------------------------------------

const FlagTable& GaugeItem::Styles()
{
    // wxGA_PROGRESSBAR is 0: recognised when read, never written. There is
    // no name for the horizontal gauge, which is the absence of the others.
    static const FlagTable table({
        {0x0020, "wxGA_SMOOTH"},
        {0x0008, "wxGA_VERTICAL"},
        {0x0000, "wxGA_PROGRESSBAR"},
    });
    return table;
}

GaugeItem::GaugeItem(RecordReader& in, ResourceItem* parent) : WindowItem(in, parent, Styles())
{
    range = in.ReadInt32();
    value = in.ReadInt32();
}

GaugeItem::GaugeItem(const NewControlArgs& args)
    : WindowItem(args, Styles())
{
    SetName("wxGauge");
    // These levels repeat the GAUGE row in ItemKinds.cpp, where a type is matched to its tag, so
    // the two must change together.
    SetType(desElement, desControl, desGauge);
}

bool GaugeItem::Save(RecordWriter& out) const
{
    WindowItem::Save(out);
    out.WriteInt32(range);
    out.WriteInt32(value);
    return true;
}

bool GaugeItem::WriteCode(WindowCode& code)
{
    // The value is a property in C#.
    static const LanguageTexts kSetValue = {"SetValue( {value} )", "SetValue( {value} )", "Value = {value}",
                                            "SetValue( {value} )"};
    code.Create("wxGauge").Id().Arg(NumberText(range)).Position().Size().Style().End();
    // wxGauge takes no value when created and starts at 0, so just another value needs a second
    // statement: 40 gives SetValue( 40 ), or Value = 40 in C#.
    if (value != 0)
        code.Call(FillCodeTemplate(kSetValue.For(code.Language()), {{"value", NumberText(value)}}));
    return true;
}

bool GaugeItem::WriteXrcObject(CodeContext& ctx)
{
    XrcObject xrc(*this, ctx, "wxGauge");
    xrc.Size().Common().Value("range", range).Value("value", value);
    return xrc.End();
}

// ---- Slider -----------------------------------------------------------------------------

const FlagTable& SliderItem::Styles()
{
    // Built on the first call and shared afterwards. The constructors need it for their base
    // class, before the item's own fields exist, hence a static function.
    static const FlagTable table({
        {0x0004, "wxSL_HORIZONTAL"},
        {0x0008, "wxSL_VERTICAL"},
        {0x0010, "wxSL_AUTOTICKS"},
        {0x0020, "wxSL_LABELS"},
    });
    return table;
}

SliderItem::SliderItem(RecordReader& in, ResourceItem* parent) : WindowItem(in, parent, Styles())
{
    value = in.ReadInt32();
    min = in.ReadInt32();
    max = in.ReadInt32();
}

SliderItem::SliderItem(const NewControlArgs& args)
    : WindowItem(args, Styles())
{
    SetName("wxSlider");
    SetType(desElement, desControl, desSlider);
}

bool SliderItem::Save(RecordWriter& out) const
{
    WindowItem::Save(out);
    out.WriteInt32(value);
    out.WriteInt32(min);
    out.WriteInt32(max);
    return true;
}

bool SliderItem::WriteCode(WindowCode& code)
{
    // The toolkit's constructor expects value, minimum, maximum. All three are plain integers, so
    // a swapped pair would still compile in the generated code.
    code.Create("wxSlider").Id().Arg(NumberText(value)).Arg(NumberText(min)).Arg(NumberText(max));
    code.Position().Size().Style().End();
    return true;
}

bool SliderItem::WriteXrcObject(CodeContext& ctx)
{
    XrcObject xrc(*this, ctx, "wxSlider");
    // Each number goes out under its name, so this order need not follow the record's.
    xrc.Size().Common().Value("min", min).Value("max", max).Value("value", value);
    return xrc.End();
}

#if wxUSE_GUI

// ---- Live preview (window program only)

wxWindow* GaugeItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    // The toolkit asserts on a position outside 0 to the range: the live
    // gauge shows the nearest end.
    const int liveRange = std::max(range, 0);
    auto* gauge = new wxGauge(parent, LiveId(), liveRange, wxDefaultPosition, LivePreviewSize(), LiveStyle(),
                              wxDefaultValidator, wxGaugeNameStr);
    // std::clamp needs its lower bound not above its upper, which liveRange, at least 0, ensures.
    // With range 100 a value of 150 shows as 100; with range -5 every value shows as 0.
    const int liveValue = std::clamp(value, 0, liveRange);
    if (liveValue != 0)
        gauge->SetValue(liveValue);
    return FinishPreview(gauge, tree, attachHandler, detached);
}

wxWindow* SliderItem::CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
{
    // The toolkit refuses a minimum above the maximum: the live slider gets
    // an empty range at the minimum. A value outside the range it takes on
    // its own terms.
    const int liveMax = std::max(min, max);
    // With minimum 50 and maximum 20, liveMax is 50 and the slider runs from 50 to 50, while the
    // item keeps its 20.
    auto* slider = new wxSlider(parent, LiveId(), value, min, liveMax, wxDefaultPosition,
                                LivePreviewSize(), LiveStyle(), wxDefaultValidator, wxSliderNameStr);
    return FinishPreview(slider, tree, attachHandler, detached);
}

#endif  // wxUSE_GUI

// ---- New elements ------------------------------------------------------------------

const NewElementDefaults SliderItem::kNewDefaults = {
    .idName = "ID_SLIDER",
    .style = "",
    .width = 100, .height = 20,
    .defaultWidth = false, .defaultHeight = true,
};

ResourceItem* SliderItem::NewElement(const NewControlArgs& args)
{
    return new SliderItem(args);
}

const NewElementDefaults GaugeItem::kNewDefaults = {
    .idName = "ID_GAUGE",
    .style = "",
    .width = 100, .height = 20,
    .defaultWidth = false, .defaultHeight = true,
};

// NewElementOfKind reaches this through the kind's row, with kNewDefaults already turned into
// args. The constructor takes no range or value from them, so the header's initial values stand.
ResourceItem* GaugeItem::NewElement(const NewControlArgs& args)
{
    return new GaugeItem(args);
}
