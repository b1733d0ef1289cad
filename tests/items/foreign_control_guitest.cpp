// The live placeholder of a foreign control.
#include "preview_test_support.h"
#include "items/ForeignControlItem.h"
#include "views/ForeignControlPreview.h"

using control_items::NewControl;

TEST_F(ControlPreviewTest, ForeignControlShowsAFramedPlaceholderOfItsSize)
{
    // A simple border whatever the item's style; no colours of its own.
    auto item = NewControl<ForeignControlItem>("ID_FOO", 0x08000000, 100, 50, 10005);
    item->Settings().backgroundSet = true;
    item->Settings().background = "wxRED";
    wxWindow* live = item->CreatePreview(panel, tree, false, false);
    ASSERT_NE(dynamic_cast<ForeignControlPreview*>(live), nullptr);
    EXPECT_EQ(live->GetId(), 10005);
    EXPECT_EQ(live->GetSize(), wxSize(100, 50));
    EXPECT_EQ(live->GetBestSize(), wxSize(100, 50));
    EXPECT_EQ(live->GetWindowStyleFlag() & wxBORDER_MASK, static_cast<long>(wxSIMPLE_BORDER));
    EXPECT_NE(live->GetBackgroundColour(), wxColour(255, 0, 0));
    EXPECT_EQ(PreviewEventHandler::Find(live), nullptr);
    EXPECT_EQ(item->GetPreview(), live);

    // An identifier value the toolkit does not take gets one from it.
    auto odd = NewControl<ForeignControlItem>("ID_FOO", 0, 100, 50, 70000);
    wxWindow* copy = odd->CreatePreview(panel, nullptr, false, true);
    EXPECT_NE(copy->GetId(), 70000);
    EXPECT_EQ(odd->GetPreview(), nullptr);
}

TEST_F(ControlPreviewTest, ForeignControlFilterSelectsTheItem)
{
    ForeignControlItem* item = NewControl<ForeignControlItem>("ID_FOREIGN", 0, 100, 100).release();
    PreviewInTree({item});
    ASSERT_NO_FATAL_FAILURE(ExpectClickSelects(item));
    // The sizer keeps the placeholder at its size.
    EXPECT_EQ(item->GetPreview()->GetSize(), wxSize(100, 100));
}
