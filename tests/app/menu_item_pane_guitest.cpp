// The menu item pane in the main frame at the size a first start gives it:
// its identifier field shows a long identifier whole. A picture of the
// frame goes to PANELSMITH_SCREENSHOT_DIR when it is set.
#include "items/DocumentBuilding.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "layouts/LayoutIds.h"
#include "support/FrameFixture.h"

#include <wx/combobox.h>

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
