// The layout ids keep the numbers that owners, event tables and other
// layouts rely on: each name its place in the one list from 10000.
#include "layouts/LayoutIds.h"

#include <gtest/gtest.h>

// Each row pairs a name with a literal number, so the test fails as soon as an id moves, even when
// the code that uses the names still compiles. The rows are a sample: where ids count on from one
// another, a new id slipped in between ID_HANDLER_CLASS (10005) and ID_BROWSE (10018) makes
// ID_BROWSE 10019 and shifts the rows after it as well.
TEST(LayoutIds, NamesHaveTheirFixedNumbers)
{
    struct Case
    {
        int id;
        int number;
    };
    const Case cases[] = {
        {ID_TEXT, 10000},
        {ID_LINE, 10004},
        {ID_HANDLER_CLASS, 10005},
        {ID_BROWSE, 10018},
        {ID_CLASS_ON_KILL_FOCUS, 10046},
        {ID_GETTER_PREVIEW, 10053},
        {ID_STRINGS_UNICODE, 10063},
        {ID_FUNCTION_NAME, 10064},
        {ID_SUBCLASS_NAME, 10071},
        {ID_DISABLED, 10072},
        {ID_NO_TRANSLATE, 10073},
        {ID_FONT_SIZE, 10084},
        {ID_PROJECT_ON_ABOUT, 10101},
        {ID_IMPORT_OBJECT, 10102},
        {ID_IMPORT_NAME, 10103},
        {ID_IMPORT_PREVIEW, 10104},
        {ID_SOURCE_DEFAULTS, 10112},
        {ID_ITEM_NORMAL, 10113},
        {ID_ITEM_TEAR_OFF, 10118},
        {ID_ITEM_ID_NAME, 10120},
        {ID_ITEM_ID_VALUE, 10122},
        {ID_ITEM_LABEL_CAPTION, 10123},
        {ID_ITEM_BITMAP_PREVIEW, 10128},
        {ID_ITEM_SHORTCUT_CAPTION, 10129},
        {ID_ITEM_NOTE, 10134},
        {ID_ITEM_HELP, 10136},
        {ID_ITEM_NO_TRANSLATE, 10137},
        {ID_MENUBAR_DOCKABLE, 10138},
        {ID_MENU_HANDLER_TREE, 10141},
        {ID_ABOUT_LOGO, 10142},
        {ID_GRID_INITIALIZE, 10143},
        {ID_GRID_SELECTION_MODE, 10147},
        {ID_SCROLL_PIXELS_X, 10148},
        {ID_SCROLL_POSITION_Y, 10153},
        {ID_TOOL_SPACER, 10154},
        {ID_TOOL_BITMAP_PREVIEW, 10158},
        {ID_TOOL_TOGGLED, 10159},
        {ID_TOOL_COMBOBOX, 10161},
        {ID_TOOL_SPINCTRL, 10164},
        {ID_TOOL_TOOLTIP, 10166},
        {ID_TOOLBAR_BITMAP_WIDTH, 10167},
        {ID_TOOLBAR_BITMAP_HEIGHT, 10168},
        {ID_WARN_DUPLICATE_IDS, 10169},
        {ID_MAKE_VC_DSP, 10170},
        {ID_MAKE_SHARED, 10177},
        {ID_MAKE_OPTIMISE, 10179},
        {ID_MAKE_STATIC_LIBSTDCXX, 10186},
        {ID_MAKE_APP_BUNDLE, 10188},
    };
    // EXPECT_EQ lets the loop go on, so one run reports every listed id that moved. A failure
    // prints the two numbers and not the name; look up the expected number in the table above to
    // find the row.
    for (const Case& c : cases)
        EXPECT_EQ(c.id, c.number);
}
