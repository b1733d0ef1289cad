// The main frame's command tables: every menu item has its row, every
// command id has one row, a check item is a command with a check rule.
#include "app/AddControlCommands.h"
#include "app/CommandIds.h"
#include "app/MenuTables.h"
#include "items/SizerItem.h"
#include "items/WindowItem.h"
#include "model/ItemFactory.h"
#include "model/ResourceItem.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace
{

// Every id a menu layout names, submenus included.
void CollectLayoutIds(const MenuLayout& layout, std::multiset<int>* ids)
{
    for (size_t i = 0; i < layout.count; ++i) {
        const MenuLayoutEntry& entry = layout.entries[i];
        if (entry.submenu)
            CollectLayoutIds(*entry.submenu, ids);
        else if (entry.id != 0)
            ids->insert(entry.id);
    }
}

TEST(MainCommandRows, EveryIdHasOneRowAndEveryMenuItemHasItsRow)
{
    const MenuBarTable& bar = MainMenuBarTable();
    ASSERT_EQ(bar.count, 8u);
    std::map<int, int> rowsPerId;
    std::multiset<int> layoutIds;
    for (size_t m = 0; m < bar.count; ++m) {
        const MainMenu& menu = *bar.menus[m];
        CollectLayoutIds(*menu.layout, &layoutIds);
        for (size_t i = 0; i < menu.count; ++i)
            ++rowsPerId[menu.rows[i].command.id];
    }
    for (const auto& [id, count] : rowsPerId)
        EXPECT_EQ(count, 1) << "command " << id;
    for (int id : layoutIds) {
        EXPECT_EQ(layoutIds.count(id), 1u) << "command " << id << " on two menu items";
        const MainCommandRow* row = FindMainCommand(id);
        ASSERT_NE(row, nullptr) << "menu item " << id << " without a row";
        EXPECT_NE(row->command.run, nullptr) << "menu item " << id << " does nothing";
        EXPECT_STRNE(row->command.label, "") << "menu item " << id << " without a label";
    }
    // Tools and popup entries reach commands no menu item carries.
    for (int id : {CmdGrowHorizontally, CmdToolPencil, CmdChooseColour, CmdRenameBitmapList, CmdEditCSharpSource,
                   CmdFileHistory5})
        EXPECT_NE(FindMainCommand(id), nullptr) << id;
    EXPECT_EQ(FindMainCommand(CmdOptionSpin), nullptr);  // a spin control, no command
}

// An add command makes an element of the registered kind it names, and its
// menu item and context tool show what its row says.
TEST(MainCommandRows, AddCommandsMakeTheirRegisteredKind)
{
    SizerItem sizer(desVBoxSizer, nullptr, 0, 0, 5);
    for (const AddControlRow& add : AddControlCommands()) {
        SCOPED_TRACE(add.menuLabel);
        const ItemKindRow* kind = FindItemKind(desElement, add.subKind, add.controlKind);
        ASSERT_NE(kind, nullptr);
        std::unique_ptr<ResourceItem> element(NewElementOfCommand(add, &sizer));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(FindItemKind(*element), kind);
        EXPECT_STREQ(TagOf(*element).utf8_str().data(), kind->tag);

        const MainCommandRow* row = FindMainCommand(add.id);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->command.label, add.menuLabel);
        EXPECT_STREQ(row->command.help, add.menuHelp);
    }
}

}  // namespace
