// Live controls of static texts, static lines and check boxes.
#include "preview_test_support.h"
#include "items/LabelItems.h"

#include <wx/checkbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

using namespace control_items;

namespace {

// Creates the live control of each label item and checks the window the toolkit made. Each row
// pairs a builder, which sets the style and identifier under test, with a check that receives the
// resulting window, and one parameterised test runs the rows. A failed ASSERT in a check leaves
// only that lambda, which keeps the lines after it from using a null pointer.
const LivePreviewCase kLabelCases[] = {
    // A static text never carries the item's identifier.
    {"RightAlignedStaticText",
     [] {
         return std::make_unique<StaticTextItem>(NewControlArgs(nullptr, "ID_TEXT").Sizer(0, 0, 0).Id(321)
                                                 .Style(0x0201), "Hello\nWorld");
     },
     [](wxWindow* live, const WindowItem&) {
         auto* text = wxDynamicCast(live, wxStaticText);
         ASSERT_NE(text, nullptr);
         EXPECT_EQ(text->GetLabel(), "Hello\nWorld");
         EXPECT_NE(text->GetId(), 321);
         // 0x0201 is wxALIGN_RIGHT, 0x0200, plus wxST_NO_AUTORESIZE, 0x0001. The second argument
         // lists bits that must be set, the third bits that must be clear.
         ExpectLiveStyle(live, wxALIGN_RIGHT | wxST_NO_AUTORESIZE, wxALIGN_CENTRE_HORIZONTAL);
     }},
    {"CentredStaticText",
     [] {
         return std::make_unique<StaticTextItem>(NewControlArgs(nullptr).Sizer(0, 0, 0).Style(0x0900), "Centre");
     },
     [](wxWindow* live, const WindowItem&) {
         ASSERT_NE(wxDynamicCast(live, wxStaticText), nullptr);
         // 0x0900 is wxALIGN_CENTRE, whose horizontal half is 0x0100; neither right alignment nor
         // the no-resize flag may come along.
         ExpectLiveStyle(live, wxALIGN_CENTRE_HORIZONTAL, wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
     }},
    {"VerticalStaticLineWithItsIdentifier",
     [] {
         // 0x0008 is wxLI_VERTICAL. The two flags after the size mark default dimensions, so the
         // width is left to the toolkit and the height is 60.
         return std::make_unique<StaticLineItem>(NewControlArgs(nullptr, "ID_LINE").Sizer(0, 0, 0).Id(321)
                                                 .Style(0x0008).Size(20, 60, true, false));
     },
     [](wxWindow* live, const WindowItem&) {
         auto* line = wxDynamicCast(live, wxStaticLine);
         ASSERT_NE(line, nullptr);
         EXPECT_TRUE(line->IsVertical());
         EXPECT_EQ(line->GetId(), 321);
     }},
    {"CheckedCheckBox",
     [] {
         return std::make_unique<CheckBoxItem>(NewControlArgs(nullptr, "ID_CHECK").Sizer(0, 0, 0).Id(322), "Tick",
                                               true);
     },
     [](wxWindow* live, const WindowItem&) {
         auto* box = wxDynamicCast(live, wxCheckBox);
         ASSERT_NE(box, nullptr);
         EXPECT_TRUE(box->GetValue());
         EXPECT_EQ(box->GetLabel(), "Tick");
         EXPECT_EQ(box->GetId(), 322);
     }},
    {"UncheckedCheckBox",
     [] {
         return std::make_unique<CheckBoxItem>(NewControlArgs(nullptr, "ID_CHECK").Sizer(0, 0, 0), "", false);
     },
     [](wxWindow* live, const WindowItem&) {
         auto* box = wxDynamicCast(live, wxCheckBox);
         ASSERT_NE(box, nullptr);
         EXPECT_FALSE(box->GetValue());
     }},
};

class LabelItemPreview : public LivePreviewTest
{
};

}  // namespace

TEST_P(LabelItemPreview, CreatesTheLiveControl)
{
    ExpectLivePreview(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelItemPreview, ::testing::ValuesIn(kLabelCases), CaseName);
