// Live spin controls and spin buttons: range, value and the 3.2 styles.
#include "preview_test_support.h"
#include "items/SpinItems.h"

#include <wx/spinbutt.h>
#include <wx/spinctrl.h>

using namespace control_items;

namespace {

// Creates real spin controls and spin buttons from items with chosen styles and numbers and reads
// range, value, id and style back from the live window. Each case joins a factory from Make with a
// check that receives both the window and the item, so it can tell what the toolkit changed from
// what the item keeps.
template <class Item>
std::function<std::unique_ptr<WindowItem>()> Make(int style, int value, int min, int max)
{
    // The numbers are captured by copy, so the factory stays valid after Make has returned and
    // builds a new item per call.
    return [=] {
        auto item = std::make_unique<Item>(NewControlArgs(nullptr, "ID_SPIN").Sizer(0, 0, 0).Id(340).Style(style));
        item->value = value;
        item->min = min;
        item->max = max;
        return item;
    };
}

template <class Control>
void ExpectNumbers(wxWindow* live, int value, int min, int max)
{
    auto* spin = wxDynamicCast(live, Control);
    // A window of another class gives null here, and the assertion leaves the function before the
    // pointer is used.
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->GetMin(), min);
    EXPECT_EQ(spin->GetMax(), max);
    EXPECT_EQ(spin->GetValue(), value);
    EXPECT_EQ(spin->GetId(), 340);
}

const LivePreviewCase kSpinItemsGuiCases[] = {
    {"SpinControl", Make<SpinCtrlItem>(0x3000, 5, -10, 20),
     [](wxWindow* live, const WindowItem&) {
         ExpectNumbers<wxSpinCtrl>(live, 5, -10, 20);
         ExpectLiveStyle(live, wxSP_ARROW_KEYS | wxSP_WRAP);
     }},
    // The toolkit does not create a spin control whose minimum lies above
    // its maximum: the live one gets an empty range, the item keeps its own.
    {"SpinControlUpsideDown", Make<SpinCtrlItem>(0, 0, 50, 10),
     [](wxWindow* live, const WindowItem& item) {
         // The range 50 to 10 becomes 50 to 50, so the value 0 is shown as 50.
         ExpectNumbers<wxSpinCtrl>(live, 50, 50, 50);
         EXPECT_EQ(static_cast<const SpinCtrlItem&>(item).max, 10);
     }},
    {"VerticalSpinButton", Make<SpinButtonItem>(0x1008, 7, 0, 100),
     [](wxWindow* live, const WindowItem&) {
         ExpectNumbers<wxSpinButton>(live, 7, 0, 100);
         ExpectLiveStyle(live, wxSP_ARROW_KEYS | wxSP_VERTICAL, wxSP_WRAP);
     }},
    {"SpinButtonUpsideDown", Make<SpinButtonItem>(0x2004, 3, 40, -40),
     [](wxWindow* live, const WindowItem& item) {
         auto* spin = wxDynamicCast(live, wxSpinButton);
         ASSERT_NE(spin, nullptr);
         EXPECT_EQ(spin->GetMin(), 40);
         // Likewise 40 to -40 becomes 40 to 40.
         EXPECT_EQ(spin->GetMax(), 40);
         ExpectLiveStyle(live, wxSP_WRAP | wxSP_HORIZONTAL);
         EXPECT_EQ(static_cast<const SpinButtonItem&>(item).min, 40);
         EXPECT_EQ(static_cast<const SpinButtonItem&>(item).max, -40);
     }},
};

class SpinItemPreview : public LivePreviewTest
{
};

}  // namespace

TEST_P(SpinItemPreview, CreatesTheLiveControl)
{
    ExpectLivePreview(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, SpinItemPreview, ::testing::ValuesIn(kSpinItemsGuiCases), CaseName);
