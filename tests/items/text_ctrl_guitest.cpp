// Live text controls: the rich rule and the styles the toolkit takes.
#include "preview_test_support.h"
#include "items/TextCtrlItem.h"

#include <wx/textctrl.h>

using namespace control_items;

namespace {

// The item has no parent, and its identifier is fixed at 330 so that a check can look for the same
// number on the live window. The style comes first and the value second.
std::unique_ptr<WindowItem> TextCtrlGuiNewText(int style, const wxString& value)
{
    return std::make_unique<TextCtrlItem>(NewControlArgs(nullptr, "ID_TEXTCTRL").Sizer(0, 0, 0).Id(330).Style(style)
                                          .Size(120, 20, false, true), value);
}

// A case is a name, a builder for the item and a check that gets both the live window and that
// item. This lets a check compare what the toolkit made with what the item still stores.
const LivePreviewCase kTextCtrlCases[] = {
    {"SingleLineReadOnly", [] { return TextCtrlGuiNewText(0x0410, "value"); },
     [](wxWindow* live, const WindowItem&) {
         auto* text = wxDynamicCast(live, wxTextCtrl);
         // The later lines dereference the pointer, so a failed cast has to end the check here.
         ASSERT_NE(text, nullptr);
         EXPECT_EQ(text->GetValue(), "value");
         EXPECT_FALSE(text->IsMultiLine());
         EXPECT_FALSE(text->IsEditable());
         EXPECT_EQ(text->GetId(), 330);
         // 0x0410 is 0x0010 (wxTE_READONLY) plus 0x0400 (wxTE_PROCESS_ENTER).
         ExpectLiveStyle(live, wxTE_READONLY | wxTE_PROCESS_ENTER);
     }},
    // Rich text is always multi-line; the item keeps the style as set.
    {"RichIsMultiLine", [] { return TextCtrlGuiNewText(0x0080, "one\ntwo"); },
     [](wxWindow* live, const WindowItem& item) {
         auto* text = wxDynamicCast(live, wxTextCtrl);
         ASSERT_NE(text, nullptr);
         EXPECT_TRUE(text->IsMultiLine());
         EXPECT_EQ(text->GetValue(), "one\ntwo");
         // Only the live control gained the multi-line bit: the item does not read 0x00A0.
         EXPECT_EQ(item.GetStyle(), 0x0080);
     }},
    // The toolkit takes a password field only on one line (it asserts
    // otherwise): a multi-line one shows its text.
    {"RichPasswordDropsThePassword", [] { return TextCtrlGuiNewText(0x0880, "secret"); },
     [](wxWindow* live, const WindowItem& item) {
         auto* text = wxDynamicCast(live, wxTextCtrl);
         ASSERT_NE(text, nullptr);
         EXPECT_TRUE(text->IsMultiLine());
         // The last argument names the styles that must be absent, here the password bit of
         // 0x0880.
         ExpectLiveStyle(live, wxTE_MULTILINE, wxTE_PASSWORD);
         EXPECT_EQ(item.GetStyle(), 0x0880);
     }},
    {"SingleLinePassword", [] { return TextCtrlGuiNewText(0x0800, "secret"); },
     [](wxWindow* live, const WindowItem&) {
         ASSERT_NE(wxDynamicCast(live, wxTextCtrl), nullptr);
         ExpectLiveStyle(live, wxTE_PASSWORD, wxTE_MULTILINE);
     }},
    {"MultiLineWithScrollBars", [] { return TextCtrlGuiNewText(static_cast<int>(0xC0000060u), ""); },
     [](wxWindow* live, const WindowItem&) {
         auto* text = wxDynamicCast(live, wxTextCtrl);
         ASSERT_NE(text, nullptr);
         EXPECT_TRUE(text->IsMultiLine());
         // 0xC0000060 holds 0x0020 (wxTE_MULTILINE), 0x0040 (wxTE_PROCESS_TAB) and the two scroll
         // bar bits on top, which are not compared here.
         ExpectLiveStyle(live, wxTE_MULTILINE | wxTE_PROCESS_TAB);
     }},
};

class TextCtrlPreview : public LivePreviewTest
{
};

}  // namespace

TEST_P(TextCtrlPreview, CreatesTheLiveControl)
{
    ExpectLivePreview(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, TextCtrlPreview, ::testing::ValuesIn(kTextCtrlCases), CaseName);
