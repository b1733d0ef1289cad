// The control event catalogue as the event-handler wizard lists it. What
// the toolkit really has is checked by the consumers
// (tests/consumers/check_event_catalogue.sh); here: the rows, their order,
// their keys against the item kinds, and the lists the wizard shows.
#include "items/ControlEvents.h"
#include "items/ItemKinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

std::vector<std::string> Macros(const char* controlType)
{
    std::vector<std::string> macros;
    const ControlEventRow* row = FindControlEvents(controlType);
    if (row)
        for (const ControlEvent* event : row->Events())
            macros.push_back(event->macro);
    return macros;
}

}  // namespace

TEST(ControlEvents, RowsStandInTheOrderOfTheControlTypeChoice)
{
    const char* const* names = ControlTypeNames();
    size_t i = 0;
    for (const ControlEventRow& row : ControlEventCatalogue()) {
        ASSERT_NE(names[i], nullptr);
        EXPECT_STREQ(row.controlType, names[i]);
        EXPECT_EQ(FindControlEvents(row.controlType), &row);
        ++i;
    }
    EXPECT_EQ(names[i], nullptr);
    EXPECT_STREQ(names[0], "(wxWindow)");
    // The rows the kinds declare in their own files follow, in the order of
    // the kind rows, each under its kind's class.
    std::vector<std::string> kindRows;
    for (const ItemKindRow& kind : RegisteredItemKinds())
        if (kind.events)
            kindRows.push_back(kind.className);
    ASSERT_FALSE(kindRows.empty());
    ASSERT_GE(i, kindRows.size());
    for (size_t k = 0; k < kindRows.size(); ++k)
        EXPECT_EQ(names[i - kindRows.size() + k], kindRows[k]);
    EXPECT_EQ(FindControlEvents("wxGrid")->pythonModule, std::string("wx.grid"));
    // Keys compare exactly.
    EXPECT_EQ(FindControlEvents("wxbutton"), nullptr);
    EXPECT_EQ(FindControlEvents("wxStaticText"), nullptr);
}

TEST(ControlEvents, KeysAreTheToolkitClassesOfTheItemKinds)
{
    // A picked control's item is named by its kind's toolkit class: every
    // key but the three kinds without an item of their own must be one.
    std::set<std::string> classes;
    for (const ItemKindRow& kind : RegisteredItemKinds())
        if (kind.className)
            classes.insert(kind.className);
    std::set<std::string> withoutItem;
    for (const ControlEventRow& row : ControlEventCatalogue())
        if (!classes.count(row.controlType))
            withoutItem.insert(row.controlType);
    EXPECT_EQ(withoutItem, (std::set<std::string>{"(wxWindow)", "wxCheckListBox", "wxScrollBar"}));
}

TEST(ControlEvents, RowsListTheirEventsInOrder)
{
    const std::vector<std::string> window = Macros("(wxWindow)");
    ASSERT_EQ(window.size(), 21u);
    EXPECT_EQ(window.front(), "EVT_CHAR");
    EXPECT_EQ(window[4], "EVT_ERASE_BACKGROUND");
    EXPECT_EQ(window.back(), "EVT_MIDDLE_DCLICK");
    EXPECT_EQ(Macros("wxPanel"), window);

    // A scrolled window: the window events without the erase event, then
    // its own scroll events.
    std::vector<std::string> scrolled = window;
    scrolled.erase(scrolled.begin() + 4);
    const std::vector<std::string> scrolledWindow = Macros("wxScrolledWindow");
    ASSERT_EQ(scrolledWindow.size(), 29u);
    EXPECT_EQ(std::vector<std::string>(scrolledWindow.begin(), scrolledWindow.begin() + 20), scrolled);
    EXPECT_EQ(scrolledWindow[20], "EVT_SCROLLWIN");
    EXPECT_EQ(scrolledWindow.back(), "EVT_SCROLLWIN_THUMBRELEASE");

    const std::vector<std::string> scrollBar = Macros("wxScrollBar");
    ASSERT_EQ(scrollBar.size(), 9u);
    EXPECT_EQ(scrollBar.front(), "EVT_COMMAND_SCROLL");
    std::vector<std::string> slider = {"EVT_SLIDER"};
    slider.insert(slider.end(), scrollBar.begin(), scrollBar.end());
    EXPECT_EQ(Macros("wxSlider"), slider);

    EXPECT_EQ(Macros("wxCheckListBox"),
              (std::vector<std::string>{"EVT_LISTBOX", "EVT_LISTBOX_DCLICK", "EVT_CHECKLISTBOX"}));
    EXPECT_EQ(Macros("wxNotebook"),
              (std::vector<std::string>{"EVT_NOTEBOOK_PAGE_CHANGED", "EVT_NOTEBOOK_PAGE_CHANGING"}));
    EXPECT_EQ(Macros("wxTreeCtrl").size(), 15u);
    EXPECT_EQ(Macros("wxListCtrl").size(), 14u);
    const std::vector<std::string> grid = Macros("wxGrid");
    ASSERT_EQ(grid.size(), 14u);
    EXPECT_EQ(grid[10], "EVT_GRID_CELL_CHANGED");
}

TEST(ControlEvents, MenuEventsInTheOrderOfTheMenuHandlerChoice)
{
    const ControlEventRun menus = MenuEvents();
    ASSERT_EQ(menus.count, 3u);
    for (size_t i = 0; i < menus.count; ++i)
        EXPECT_STREQ(menus.first[i].macro, kMenuEventNames[i]);
    EXPECT_EQ(kMenuEventNames[3], nullptr);
}

TEST(ControlEvents, EachEventOnceInARow)
{
    for (const ControlEventRow& row : ControlEventCatalogue()) {
        std::set<std::string> macros;
        for (const ControlEvent* event : row.Events())
            EXPECT_TRUE(macros.insert(event->macro).second) << row.controlType << " " << event->macro;
    }
}
