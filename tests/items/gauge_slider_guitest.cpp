// Live gauges and sliders: range, value and the 3.2 styles, with the values
// the toolkit would refuse kept out of the live control only.
#include "preview_test_support.h"
#include "items/GaugeSliderItems.h"

#include <wx/gauge.h>
#include <wx/slider.h>

using namespace control_items;

namespace {

// Range and value are plain assignments after construction, so impossible combinations reach the
// item unchanged. The identifier 360 is the one ExpectGauge looks for, so the two must change
// together.
std::function<std::unique_ptr<WindowItem>()> Gauge(int style, int range, int value)
{
    return [=] {
        auto item = std::make_unique<GaugeItem>(NewControlArgs(nullptr, "ID_GAUGE").Sizer(0, 0, 0).Id(360)
                                                .Style(style).Size(100, 20, false, true));
        item->range = range;
        item->value = value;
        return item;
    };
}

// The arguments come in the order value, min, max, the same order ExpectSlider uses after the
// window. Nothing here orders the limits, which lets a case put the minimum above the maximum.
std::function<std::unique_ptr<WindowItem>()> Slider(int style, int value, int min, int max)
{
    return [=] {
        auto item = std::make_unique<SliderItem>(NewControlArgs(nullptr, "ID_SLIDER").Sizer(0, 0, 0).Id(360)
                                                 .Style(style));
        item->value = value;
        item->min = min;
        item->max = max;
        return item;
    };
}

// Takes the values the live control should show, which may differ from those stored in the item.
// It has to return void because GoogleTest's ASSERT macros leave the function with a plain return.
void ExpectGauge(wxWindow* live, int range, int value)
{
    auto* gauge = wxDynamicCast(live, wxGauge);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->GetRange(), range);
    EXPECT_EQ(gauge->GetValue(), value);
    EXPECT_EQ(gauge->GetId(), 360);
}

void ExpectSlider(wxWindow* live, int value, int min, int max)
{
    // wxDynamicCast gives null for another class, so this also checks that a real wxSlider was
    // created.
    auto* slider = wxDynamicCast(live, wxSlider);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetMin(), min);
    EXPECT_EQ(slider->GetMax(), max);
    EXPECT_EQ(slider->GetValue(), value);
    EXPECT_EQ(slider->GetId(), 360);
}

// Each row has a name, a factory and a check. The check receives the live window and also the item
// it came from, so a case can show that adjusting the live value left the item alone.
const LivePreviewCase kGaugeSliderGuiCases[] = {
    {"Gauge", Gauge(0, 100, 30),
     [](wxWindow* live, const WindowItem&) {
         ExpectGauge(live, 100, 30);
         EXPECT_FALSE(wxDynamicCast(live, wxGauge)->IsVertical());
     }},
    {"SmoothVerticalGauge", Gauge(0x0028, 50, 0),
     [](wxWindow* live, const WindowItem&) {
         // The value 0 sits exactly on the lower end and must pass through unadjusted.
         ExpectGauge(live, 50, 0);
         EXPECT_TRUE(wxDynamicCast(live, wxGauge)->IsVertical());
         ExpectLiveStyle(live, wxGA_SMOOTH | wxGA_VERTICAL);
     }},
    // The toolkit asserts on a position outside 0 to the range: the live
    // gauge shows the nearest end, the item keeps its value.
    {"GaugeValueAboveTheRange", Gauge(0, 10, 30),
     [](wxWindow* live, const WindowItem& item) {
         // The stored 30 exceeds the range of 10, so the live gauge stands at 10.
         ExpectGauge(live, 10, 10);
         EXPECT_EQ(static_cast<const GaugeItem&>(item).value, 30);
     }},
    {"GaugeNegativeValue", Gauge(0, 10, -5),
     [](wxWindow* live, const WindowItem& item) {
         // The same limit at the other end: -5 shows as 0.
         ExpectGauge(live, 10, 0);
         EXPECT_EQ(static_cast<const GaugeItem&>(item).value, -5);
     }},
    {"GaugeOfNoRange", Gauge(0, 0, 1), [](wxWindow* live, const WindowItem&) { ExpectGauge(live, 0, 0); }},
    {"GaugeOfNegativeRange", Gauge(0, -5, 3), [](wxWindow* live, const WindowItem&) { ExpectGauge(live, 0, 0); }},
    {"HorizontalSliderWithLabels", Slider(0x0034, 10, -50, 50),
     [](wxWindow* live, const WindowItem&) {
         ExpectSlider(live, 10, -50, 50);
         // 0x0034 combines 0x0004 for horizontal, 0x0010 for ticks and 0x0020 for labels. The last
         // argument names the orientation that was not asked for.
         ExpectLiveStyle(live, wxSL_HORIZONTAL | wxSL_AUTOTICKS | wxSL_LABELS, wxSL_VERTICAL);
     }},
    {"VerticalSlider", Slider(0x0008, 0, 0, 100),
     [](wxWindow* live, const WindowItem&) {
         ExpectSlider(live, 0, 0, 100);
         ExpectLiveStyle(live, wxSL_VERTICAL);
     }},
    // A minimum above the maximum: the live slider gets an empty range at
    // the minimum (which GTK widens by one); the item keeps both.
    {"SliderUpsideDown", Slider(0, 0, 50, 10),
     [](wxWindow* live, const WindowItem& item) {
         // ExpectSlider does not fit here, since it compares the maximum exactly and GTK may
         // report 51 instead of 50.
         auto* slider = wxDynamicCast(live, wxSlider);
         ASSERT_NE(slider, nullptr);
         EXPECT_EQ(slider->GetMin(), 50);
         EXPECT_GE(slider->GetMax(), 50);
         // The stored value 0 lies below the minimum of 50, so the slider can only stand at 50.
         EXPECT_EQ(slider->GetValue(), 50);
         EXPECT_EQ(static_cast<const SliderItem&>(item).min, 50);
         EXPECT_EQ(static_cast<const SliderItem&>(item).max, 10);
     }},
    // A value outside the range is the toolkit's business.
    {"SliderValueOutsideItsRange", Slider(0, 500, 0, 10),
     [](wxWindow* live, const WindowItem&) {
         auto* slider = wxDynamicCast(live, wxSlider);
         ASSERT_NE(slider, nullptr);
         // Only the limit is checked; where the slider puts the value 500 is left open.
         EXPECT_EQ(slider->GetMax(), 10);
     }},
};

class GaugeSliderPreview : public LivePreviewTest
{
};

}  // namespace

TEST_P(GaugeSliderPreview, CreatesTheLiveControl)
{
    // The case's own check runs from inside this helper, so the test body is the same for gauges
    // and sliders.
    ExpectLivePreview(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, GaugeSliderPreview, ::testing::ValuesIn(kGaugeSliderGuiCases), CaseName);
