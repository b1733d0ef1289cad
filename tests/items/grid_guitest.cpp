// The live grid: its table, identifier and style, and the event filter on
// the window that shows the cells.
#include "preview_test_support.h"
#include "items/GridItem.h"
#include "views/DocumentTree.h"

#include <wx/grid.h>
#include <wx/weakref.h>

using control_items::NewControl;

namespace {

// Builds live wxGrid windows from grid items and compares them with what the items store. One test
// runs a table of stored settings through the preview, one covers the automatic identifier and the
// colours, and one the event filter that turns a click on the cells into a selection in the tree.
// They share the panel and tree of the base fixture, so the loop destroys its live grid before it
// makes the next.
class GridPreview : public ControlPreviewTest
{
protected:
    static std::unique_ptr<GridItem> NewGrid(int idValue = -1)
    {
        // 0x00040000 is the value of wxWANTS_CHARS, which the first test looks for on the live
        // window. An idValue of -1 leaves the identifier to the toolkit.
        return NewControl<GridItem>("ID_GRID", 0x00040000, 200, 160, idValue);
    }
};

}  // namespace

TEST_F(GridPreview, CreatesTheTableWithCellSelection)
{
    struct Case
    {
        bool initialise;
        int rows, columns, selectionMode;
        int liveRows, liveColumns;  // -1: no table
    };
    // Stored counts the toolkit cannot take are clamped in the live grid.
    const Case cases[] = {
        {true, 10, 10, 0, 10, 10},      {true, 0, 3, 1, 0, 3},         {true, 4, 2, 2, 4, 2},
        {true, -5, -1, 7, 0, 0},        {true, 2000000000, 5, 0, 1000, 5}, {false, 10, 10, 1, -1, -1},
    };
    for (const Case& c : cases) {
        auto item = NewGrid(10005);
        item->initialise = c.initialise;
        item->rows = c.rows;
        item->columns = c.columns;
        item->selectionMode = c.selectionMode;
        wxWindow* live = item->CreatePreview(panel, tree, false, false);
        auto* grid = wxDynamicCast(live, wxGrid);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->GetId(), 10005);
        EXPECT_EQ(grid->GetSize(), wxSize(200, 160));
        EXPECT_TRUE(grid->HasFlag(wxWANTS_CHARS));
        EXPECT_EQ(grid->GetName(), wxGridNameStr);
        EXPECT_EQ(item->GetPreview(), grid);
        // A case with initialise false expects no table at all, which differs from the empty 0 by
        // 0 table that -5 and -1 give.
        if (c.liveRows < 0) {
            EXPECT_EQ(grid->GetTable(), nullptr) << c.rows;
        } else {
            ASSERT_NE(grid->GetTable(), nullptr);
            EXPECT_EQ(grid->GetNumberRows(), c.liveRows);
            EXPECT_EQ(grid->GetNumberCols(), c.liveColumns);
            // Cell selection is expected whatever mode is stored; the cases that get here hold 0,
            // 1, 2 and 7.
            EXPECT_EQ(grid->GetSelectionMode(), wxGrid::wxGridSelectCells);
        }
        grid->Destroy();
    }
    // The document keeps what it had.
    auto item = NewGrid();
    item->rows = -5;
    // Clamping must stay in the live grid: writing 0 back into the item would change the document
    // just by showing it.
    item->CreatePreview(panel, tree, false, true)->Destroy();
    EXPECT_EQ(item->rows, -5);
}

TEST_F(GridPreview, AutomaticIdentifierAndDefaultColours)
{
    auto item = NewGrid(-1);
    item->Settings().backgroundSet = true;
    item->Settings().background = "wxRED";
    item->Settings().foregroundSet = true;
    item->Settings().foreground = "wxGREEN";
    wxWindow* live = item->CreatePreview(panel, nullptr, false, true);
    EXPECT_NE(live->GetId(), wxID_ANY);
    // A plain grid supplies the default colours to compare with, so the red and green set on the
    // item must not have reached the preview.
    auto* reference = new wxGrid(panel, wxID_ANY);
    EXPECT_EQ(live->GetBackgroundColour(), reference->GetBackgroundColour());
    EXPECT_EQ(live->GetForegroundColour(), reference->GetForegroundColour());
    // Detached: not remembered.
    EXPECT_EQ(item->GetPreview(), nullptr);
}

TEST_F(GridPreview, FilterGoesOnTheCellWindowOnlyWhenAskedFor)
{
    auto plain = NewGrid();
    auto* grid = wxDynamicCast(plain->CreatePreview(panel, tree, false, true), wxGrid);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(PreviewEventHandler::Find(grid), nullptr);
    EXPECT_EQ(PreviewEventHandler::Find(grid->GetGridWindow()), nullptr);

    GridItem* item = NewGrid().release();
    PreviewInTree({item});
    auto* live = wxDynamicCast(item->GetPreview(), wxGrid);
    ASSERT_NE(live, nullptr);
    // The scroll target: the window that shows the cells.
    wxWindow* cells = live->GetGridWindow();
    EXPECT_EQ(cells, live->GetTargetWindow());
    PreviewEventHandler* filter = PreviewEventHandler::Find(cells);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->GetItem(), item);
    EXPECT_EQ(filter->GetControl(), cells);
    EXPECT_EQ(PreviewEventHandler::Find(live), nullptr);

    // A click on the cells selects the grid's node.
    EXPECT_TRUE(Click(cells));
    EXPECT_EQ(tree->GetSelection(), NodeOf(tree, item));

    // The filter goes with the grid, without an assert.
    wxWeakRef<wxEvtHandler> gone(filter);
    // Detach takes the grid out of the sizer without deleting it; Destroy then deletes it. After
    // that the raw filter pointer must not be used, and only the weak reference, which turns null
    // with its handler, can be asked.
    panel->GetSizer()->Detach(live);
    live->Destroy();
    PumpEvents();
    EXPECT_FALSE(gone);
}
