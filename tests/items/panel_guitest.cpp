// Live panels and scrolled windows: class, identifier, 3.2 style, scrolling
// and the event filter.
#include "preview_test_support.h"
#include "items/PanelItems.h"

#include <wx/scrolwin.h>

using control_items::NewControl;

namespace {

// Creates live panels and scrolled windows from items and compares them with the values the items
// store. Each test builds items with NewControl, sets fields on them, calls CreatePreview on the
// fixture's panel, directly or through PreviewInTree, and inspects the window that comes back. The
// last two arguments of CreatePreview decide whether an event filter is attached and whether the
// item forgets the window, so the checks on GetPreview and Find depend on them.
class PanelPreview : public ControlPreviewTest
{
};

}  // namespace

TEST_F(PanelPreview, PanelTakesIdentifierAndStyleButNotColours)
{
    auto item = NewControl<PanelItem>("ID_PANEL", 0x08000000 | 0x00040000 | 0x00400000, 200, 160, 10005);
    item->Settings().backgroundSet = true;
    item->Settings().background = "wxRED";
    wxWindow* live = item->CreatePreview(panel, tree, false, false);
    auto* p = wxDynamicCast(live, wxPanel);
    ASSERT_NE(p, nullptr);
    // wxScrolledWindow derives from wxPanel, so the cast above would accept one too; this check
    // rules it out.
    EXPECT_EQ(wxDynamicCast(live, wxScrolledWindow), nullptr);
    EXPECT_EQ(p->GetId(), 10005);
    EXPECT_EQ(p->GetSize(), wxSize(200, 160));
    EXPECT_EQ(p->GetName(), wxPanelNameStr);
    EXPECT_TRUE(p->HasFlag(wxSUNKEN_BORDER));
    EXPECT_TRUE(p->HasFlag(wxWANTS_CHARS));
    EXPECT_TRUE(p->HasFlag(wxCLIP_CHILDREN));
    // The red background set on the item must not reach the live panel.
    EXPECT_NE(p->GetBackgroundColour(), wxColour(255, 0, 0));
    EXPECT_EQ(PreviewEventHandler::Find(p), nullptr);
    EXPECT_EQ(item->GetPreview(), p);
}

TEST_F(PanelPreview, ScrolledWindowGetsTheScrollbarsAskedFor)
{
    struct Case
    {
        bool set;
        int values[6];    // pixels per unit X, Y, units X, Y, position X, Y
        // A virtual size of -1 is not checked. In the third row 3 * 50 = 150 is less than the
        // window's height of 160, and GetVirtualSize does not report less than the client area.
        int expected[4];  // live pixels per unit X, Y and virtual width, height
    };
    // Values the toolkit cannot take are clamped in the live window only.
    const Case cases[] = {
        {true, {10, 10, 20, 100, 0, 0}, {10, 10, 200, 1000}},
        {true, {5, -1, 40, 0, -3, 7}, {5, 0, 200, -1}},
        {true, {2000, 3, 2000000000, 50, 2000000000, -5}, {1000, 3, 1000000, -1}},
        {false, {10, 10, 20, 100, 0, 0}, {0, 0, -1, -1}},
    };
    for (const Case& c : cases) {
        auto item = NewControl<ScrolledWindowItem>("ID_SCROLLED", static_cast<int>(0xC0000000u), 200, 160, 321);
        item->setScrollbars = c.set;
        // Same order as Case::values, so the loop below can fill the item by index.
        int* fields[] = {&item->pixelsPerUnitX, &item->pixelsPerUnitY, &item->unitsX,
                         &item->unitsY,         &item->positionX,      &item->positionY};
        for (int i = 0; i < 6; ++i)
            *fields[i] = c.values[i];
        wxWindow* live = item->CreatePreview(panel, tree, false, true);
        auto* scrolled = wxDynamicCast(live, wxScrolledWindow);
        ASSERT_NE(scrolled, nullptr);
        EXPECT_EQ(scrolled->GetId(), 321);
        EXPECT_TRUE(scrolled->HasFlag(wxHSCROLL));
        EXPECT_TRUE(scrolled->HasFlag(wxVSCROLL));
        int ppuX = -1, ppuY = -1;
        scrolled->GetScrollPixelsPerUnit(&ppuX, &ppuY);
        EXPECT_EQ(ppuX, c.expected[0]) << c.values[0];
        EXPECT_EQ(ppuY, c.expected[1]) << c.values[1];
        wxSize virtualSize = scrolled->GetVirtualSize();
        if (c.expected[2] >= 0) {
            EXPECT_EQ(virtualSize.x, c.expected[2]);
        }
        if (c.expected[3] >= 0) {
            EXPECT_EQ(virtualSize.y, c.expected[3]);
        }
        EXPECT_EQ(item->GetPreview(), nullptr);  // detached
        // The item does not remember a detached window, so the test destroys it before the next
        // row.
        live->Destroy();
        // The document keeps the stored values.
        EXPECT_EQ(item->unitsX, c.values[2]);
    }
}

TEST_F(PanelPreview, FilterOnBothKindsOnlyWhenAskedFor)
{
    // Released because PreviewInTree puts the pointers in kept, which deletes them.
    PanelItem* panelItem = NewControl<PanelItem>("ID_PANEL", 0, 200, 160).release();
    ScrolledWindowItem* scrolledItem = NewControl<ScrolledWindowItem>("ID_SCROLLED", 0, 200, 160).release();
    PreviewInTree({panelItem, scrolledItem});
    // An ASSERT inside the helper leaves only the helper; the macro ends the test as well.
    ASSERT_NO_FATAL_FAILURE(ExpectClickSelects(panelItem));
    ASSERT_NO_FATAL_FAILURE(ExpectClickSelects(scrolledItem));
    auto loose = NewControl<ScrolledWindowItem>("ID_SCROLLED", 0, 200, 160);
    EXPECT_EQ(PreviewEventHandler::Find(loose->CreatePreview(panel, tree, false, true)), nullptr);
}
