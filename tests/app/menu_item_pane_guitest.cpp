// The menu item pane in the main frame at the size a first start gives it:
// its identifier field shows a long identifier whole. A picture of the
// frame goes to PANELSMITH_SCREENSHOT_DIR when it is set.
#include "items/DocumentBuilding.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "layouts/LayoutIds.h"
#include "support/FrameFixture.h"

#include <wx/combobox.h>
#include <wx/scrolwin.h>

#include <algorithm>

TEST_F(FrameFixture, MenuItemPaneShowsALongIdentifierWhole)
{
    MenuBarResourceItem* bar = AddMenuBar(*doc, "MyMenuBarFunc", tree, false);
    auto* menu = new MenuEntryItem(bar);
    menu->SetType(desMenuItem, desMenuItemSubMenu, 0);
    menu->SetLabel("Help");
    bar->InsertChildInTree(menu, tree, -1, nullptr);
    auto* item = new MenuEntryItem(menu);
    item->SetLabel("About Hello...");
    item->SetIdName("ID_ABOUT_HELLO");
    menu->InsertChildInTree(item, tree, -1, nullptr);
    tree->SelectItem(NodeOf(tree, item));
    PumpEvents();

    auto* field = dynamic_cast<wxComboBox*>(frame->FindWindow(ID_ITEM_ID_NAME));
    ASSERT_NE(field, nullptr) << "the menu item pane is shown";
    WaitForDrawn(frame);
    EXPECT_EQ(field->GetValue(), "ID_ABOUT_HELLO");
    // Room for the text beside the drop-down button.
    const int needed = field->GetSizeFromTextSize(field->GetTextExtent("ID_ABOUT_HELLO").x).x;
    EXPECT_GE(field->GetSize().x, needed);
    ScreenshotIfAsked(frame, "menu_item_pane");
}

// At the size a first start gives the main window, the pane is wider and
// taller than the room right of the tree: it scrolls, so the identifier's
// value, the shortcut and the help text can each be brought into view.
TEST_F(FrameFixture, MenuItemPaneScrollsToEveryFieldAtTheFirstStartSize)
{
    MenuBarResourceItem* bar = AddMenuBar(*doc, "MyMenuBarFunc", tree, false);
    auto* menu = new MenuEntryItem(bar);
    menu->SetType(desMenuItem, desMenuItemSubMenu, 0);
    menu->SetLabel("Help");
    bar->InsertChildInTree(menu, tree, -1, nullptr);
    auto* item = new MenuEntryItem(menu);
    item->SetLabel("About Hello...");
    item->SetIdName("ID_ABOUT_HELLO");
    menu->InsertChildInTree(item, tree, -1, nullptr);
    tree->SelectItem(NodeOf(tree, item));
    PumpEvents();
    WaitForDrawn(frame);

    wxWindow* label = frame->FindWindow(ID_ITEM_LABEL);
    ASSERT_NE(label, nullptr) << "the menu item pane is shown";
    wxScrolledWindow* pane = nullptr;
    for (wxWindow* up = label->GetParent(); up && !pane; up = up->GetParent())
        pane = dynamic_cast<wxScrolledWindow*>(up);
    ASSERT_NE(pane, nullptr) << "the pane scrolls";
    wxWindow* room = pane->GetParent();
    const wxRect roomOnScreen(room->ClientToScreen(wxPoint(0, 0)), room->GetClientSize());
    EXPECT_TRUE(roomOnScreen.Contains(pane->GetScreenRect())) << "the pane lies inside the main window";

    int unitX = 1, unitY = 1;
    pane->GetScrollPixelsPerUnit(&unitX, &unitY);
    ASSERT_GT(unitX, 0);
    ASSERT_GT(unitY, 0);
    for (int id : {ID_ITEM_ID_VALUE, ID_ITEM_SHORTCUT, ID_ITEM_HELP}) {
        SCOPED_TRACE(id);
        wxWindow* field = frame->FindWindow(id);
        ASSERT_NE(field, nullptr);
        // Each corner of the field can be scrolled into view (a long field
        // may be wider than the view).
        const wxPoint topLeft =
            pane->CalcUnscrolledPosition(pane->ScreenToClient(field->GetScreenPosition()));
        const wxPoint bottomRight = topLeft + field->GetSize() - wxSize(1, 1);
        for (const wxPoint& corner : {bottomRight, topLeft}) {
            const wxSize view = pane->GetClientSize();
            pane->Scroll(std::max(0, corner.x - view.x + 2 * unitX) / unitX,
                         std::max(0, corner.y - view.y + 2 * unitY) / unitY);
            WaitForDrawn(frame);
            const wxRect paneView(pane->ClientToScreen(wxPoint(0, 0)), pane->GetClientSize());
            const wxPoint seen = pane->ClientToScreen(pane->CalcScrolledPosition(corner));
            EXPECT_TRUE(paneView.Contains(seen)) << "corner at " << seen.x << "," << seen.y << " in a view ending at "
                                                 << paneView.GetRight() << "," << paneView.GetBottom();
        }
    }
    ScreenshotIfAsked(frame, "menu_item_pane_scrolled");
}
