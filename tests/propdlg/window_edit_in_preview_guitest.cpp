// Double clicks in the main frame's live preview open the dialogs of the
// window-like controls through the frame's own edit dispatcher; OK rebuilds
// the control's live counterpart (all but the notebook, which the
// dispatcher leaves alone) and labels the Undo entry after the dialog's
// step.
#include "frame_edit_support.h"

#include "items/GridItem.h"
#include "items/NotebookItem.h"
#include "items/PanelItems.h"
#include "items/SplitterWindowItem.h"
#include "items/StaticBitmapItems.h"
#include "items/TreeListItems.h"
#include "propdlg/PropertyDialog.h"
#include "propdlg/TreeListPropertyDialogs.h"
#include "views/DialogPreview.h"

#include <wx/grid.h>

using namespace propdlg;

namespace {

struct WindowEditInPreviewGuiEditCase
{
    const char* title;
    const char* undo;
    std::function<WindowItem*(SizerItem*)> make;
    bool rebuilt;  // the dispatcher makes the live control anew after OK
};

template <class Item>
std::function<WindowItem*(SizerItem*)> PreviewMaker(const char* idName)
{
    return [idName](SizerItem* root) { return new Item(NewControlArgs(root, idName).Size(90, 60)); };
}

// A grid big enough to show cells beside its labels.
template <>
std::function<WindowItem*(SizerItem*)> PreviewMaker<GridItem>(const char* idName)
{
    return [idName](SizerItem* root) { return new GridItem(NewControlArgs(root, idName).Size(240, 120)); };
}

}  // namespace

class WindowEditInPreviewTest : public FrameEditTest
{
protected:
    // Double clicks the live control; a grid takes clicks on its cells,
    // not on its labels.
    void DoubleClickControl(WindowItem* item, double across = 0.5)
    {
        auto* grid = wxDynamicCast(item->GetPreview(), wxGrid);
        DoubleClickOn(grid ? grid->GetGridWindow() : item->GetPreview(), across);
    }
};

TEST_F(WindowEditInPreviewTest, DoubleClickingEachWindowControlEditsIt)
{
    const WindowEditInPreviewGuiEditCase cases[] = {
        {"wxGrid dialog", "Edit grid window", PreviewMaker<GridItem>("ID_GRID"), true},
        {"wxStaticBitmap dialog", "Edit window bitmap", PreviewMaker<StaticBitmapItem>("ID_STATICBITMAP"), true},
        {"wxBitmapButton dialog", "Edit window bitmap", PreviewMaker<BitmapButtonItem>("ID_BITMAPBUTTON"), true},
        {"wxNotebook dialog", "Edit notebook", PreviewMaker<NotebookItem>("ID_NOTEBOOK"), false},
        {"wxPanel dialog", "Edit panel", PreviewMaker<PanelItem>("ID_PANEL"), true},
        {"wxScrolledWindow dialog", "Edit scrolled window", PreviewMaker<ScrolledWindowItem>("ID_SCROLLED"), true},
        {"wxSplitterWindow dialog", "Edit splitter window", PreviewMaker<SplitterWindowItem>("ID_SPLITTER"), true},
        {"wxTreeCtrl dialog", "Edit tree control", PreviewMaker<TreeCtrlItem>("ID_TREE"), true},
        {"wxListCtrl dialog", "Edit list control", PreviewMaker<ListCtrlItem>("ID_LIST"), true},
    };
    std::vector<WindowItem*> items;
    auto* row = new SizerItem(desHBoxSizer, root, 0, SizerAll, 5);
    root->InsertChild(row, -1);
    auto* secondRow = new SizerItem(desHBoxSizer, root, 0, SizerAll, 5);
    root->InsertChild(secondRow, -1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SizerItem* sizer = i < 5 ? row : secondRow;
        items.push_back(cases[i].make(sizer));
        sizer->InsertChild(items.back(), -1);
    }
    ShowRoot();

    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].title);
        WindowItem* item = items[i];
        ASSERT_NE(item->GetPreview(), nullptr);
        const wxString label = TreeLabel(item);
        const wxString undoBefore = UndoLabel();
        const std::string before = ItemRecordBytes(*item);

        // Cancel after an edit: nothing changes, no step.
        Answer<PropertyDialog>(cases[i].title, [](PropertyDialog& d) { SetSpin(d.m_widthSpin, 130); }, false);
        DoubleClickControl(item, 0.3);
        EXPECT_EQ(opened, static_cast<int>(2 * i + 1));
        EXPECT_EQ(ItemRecordBytes(*item), before);
        EXPECT_EQ(UndoLabel(), undoBefore);

        // OK: the stored width, the live control, one step.
        wxWindow* oldLive = item->GetPreview();
        Answer<PropertyDialog>(cases[i].title, [](PropertyDialog& d) { SetSpin(d.m_widthSpin, 130); }, true);
        DoubleClickControl(item, 0.7);
        EXPECT_EQ(opened, static_cast<int>(2 * i + 2));
        EXPECT_EQ(item->GetWidth(), 130);
        ASSERT_NE(item->GetPreview(), nullptr);
        if (cases[i].rebuilt) {
            EXPECT_NE(item->GetPreview(), oldLive);
            EXPECT_EQ(item->GetPreview()->GetSize().x, 130);
        } else {
            EXPECT_EQ(item->GetPreview(), oldLive);
            EXPECT_EQ(item->GetPreview()->GetSize().x, 90);
        }
        EXPECT_EQ(TreeLabel(item), label);
        EXPECT_EQ(UndoLabel(), wxString("Undo: ") + cases[i].undo);
        EXPECT_TRUE(Modified());
    }
}

// A style edit reaches the rebuilt live control, and Undo brings the old
// style back.
TEST_F(WindowEditInPreviewTest, AStyleEditReachesTheLiveControlAndUndoes)
{
    auto* treeItem = new TreeCtrlItem(NewControlArgs(root, "ID_TREE").Size(120, 100).Style(0x8000000));
    root->InsertChild(treeItem, -1);
    ShowRoot();
    ASSERT_NE(treeItem->GetPreview(), nullptr);
    EXPECT_FALSE(treeItem->GetPreview()->HasFlag(wxTR_EDIT_LABELS));

    Answer<TreeCtrlPropertyDialog>(
        "wxTreeCtrl dialog", [](TreeCtrlPropertyDialog& d) { Tick(d.m_editLabelsCheck, true); }, true);
    DoubleClickOn(treeItem->GetPreview());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(treeItem->GetStyle(), 0x8000000 | 0x200);
    ASSERT_NE(treeItem->GetPreview(), nullptr);
    EXPECT_TRUE(treeItem->GetPreview()->HasFlag(wxTR_EDIT_LABELS));
    EXPECT_EQ(UndoLabel(), "Undo: Edit tree control");

    frame->Undo();
    PumpEvents();
    auto* restored = dynamic_cast<TreeCtrlItem*>(frame->GetDocument()->Dialogs().GetChild(0)->GetChild(0)->GetChild(0));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->GetStyle(), 0x8000000);
}
