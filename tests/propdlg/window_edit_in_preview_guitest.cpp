// Double clicks in the main frame's live preview open the dialogs of the
// window-like controls; OK rebuilds the control's live counterpart and
// labels the Undo entry after the dialog's step.
//
// The preview asks the tree's PreviewActions to edit the node. Until the
// main frame's edit dispatcher opens the dialogs itself, the test gives the
// tree a stand-in that does what the dispatcher does after a control's
// dialog: RunPropertyDialog with the frame's editor context, then the
// rebuild of the control's preview.
#include "propdlg_test_support.h"

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "items/GridItem.h"
#include "items/NotebookItem.h"
#include "items/PanelItems.h"
#include "items/SplitterWindowItem.h"
#include "items/StaticBitmapItems.h"
#include "items/TreeListItems.h"
#include "propdlg/PropertyDialog.h"
#include "propdlg/PropertyDialogs.h"
#include "propdlg/TreeListPropertyDialogs.h"
#include "views/DialogPreview.h"
#include "views/NodeEditors.h"
#include "views/PreviewActions.h"

#include <wx/config.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <functional>

using namespace propdlg;

namespace {

class DispatcherStandIn : public PreviewActions
{
public:
    explicit DispatcherStandIn(MainFrame* frame) : m_frame(frame) {}

    void EditNode(const wxTreeItemId& node) override
    {
        wxTreeCtrl* tree = m_frame->m_treeCtrl;
        ResourceItem* item = ItemOfNode(tree, node);
        if (!item || !HasPropertyDialog(*item))
            return;
        ++opened;
        if (RunPropertyDialog(m_frame, *item, m_frame->GetNodeEditors().GetContext()) != wxID_OK)
            return;
        if (auto* control = dynamic_cast<WindowItem*>(item)) {
            control->RecreatePreview(m_frame->m_previewPanel, tree);
            m_frame->UpdatePreviewLayout();
        }
    }
    void ShowNodePopupMenu(const wxTreeItemId&) override {}
    void DeleteSelection() override {}

    int opened = 0;

private:
    MainFrame* m_frame;
};

struct EditCase
{
    const char* title;
    const char* undo;
    std::function<WindowItem*(SizerItem*)> make;
};

template <class Item>
std::function<WindowItem*(SizerItem*)> Maker(const char* idName)
{
    return [idName](SizerItem* root) { return new Item(NewControlArgs(root, idName).Size(90, 60)); };
}

// A grid big enough to show cells beside its labels.
template <>
std::function<WindowItem*(SizerItem*)> Maker<GridItem>(const char* idName)
{
    return [idName](SizerItem* root) { return new GridItem(NewControlArgs(root, idName).Size(240, 120)); };
}

}  // namespace

class WindowEditInPreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxConfigBase::Get()->DeleteAll();
        WindowGeometry geometry;
        geometry.width = 1200;
        geometry.height = 900;
        frame = CreateMainWindow(geometry);
        tree = frame->m_treeCtrl;
        root = new SizerItem(desVBoxSizer, nullptr, 0, SizerAll, 5);
    }

    void Show(DialogResourceItem* dialog)
    {
        tree->SelectItem(dialog->GetTreeItemId());
        PumpEvents(50);
        actions = std::make_unique<DispatcherStandIn>(frame);
        SetPreviewActions(tree, actions.get());
    }

    void TearDown() override
    {
        SetPreviewActions(tree, nullptr);
        frame->Destroy();
        PumpEvents();
    }

    void DoubleClickOn(wxWindow* window)
    {
        const wxRect rect = window->GetScreenRect();
        const wxPoint at = rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
        wxUIActionSimulator sim;
        sim.MouseMove(at);
        PumpEvents(20);
        sim.MouseDblClick();
        PumpEvents(100);
        sim.MouseMove(at + wxPoint(300, 300));
        PumpEvents(300);
    }

    wxString UndoLabel() { return frame->GetMenuBar()->FindItem(CmdUndo)->GetItemLabelText(); }

    MainFrame* frame = nullptr;
    wxTreeCtrl* tree = nullptr;
    SizerItem* root = nullptr;
    std::unique_ptr<DispatcherStandIn> actions;
};

TEST_F(WindowEditInPreviewTest, DoubleClickingEachWindowControlEditsIt)
{
    const EditCase cases[] = {
        {"wxGrid dialog", "Edit grid window", Maker<GridItem>("ID_GRID")},
        {"wxStaticBitmap dialog", "Edit window bitmap", Maker<StaticBitmapItem>("ID_STATICBITMAP")},
        {"wxBitmapButton dialog", "Edit window bitmap", Maker<BitmapButtonItem>("ID_BITMAPBUTTON")},
        {"wxNotebook dialog", "Edit notebook", Maker<NotebookItem>("ID_NOTEBOOK")},
        {"wxPanel dialog", "Edit panel", Maker<PanelItem>("ID_PANEL")},
        {"wxScrolledWindow dialog", "Edit scrolled window", Maker<ScrolledWindowItem>("ID_SCROLLED")},
        {"wxSplitterWindow dialog", "Edit splitter window", Maker<SplitterWindowItem>("ID_SPLITTER")},
        {"wxTreeCtrl dialog", "Edit tree control", Maker<TreeCtrlItem>("ID_TREE")},
        {"wxListCtrl dialog", "Edit list control", Maker<ListCtrlItem>("ID_LIST")},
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
    DialogResourceItem* dialog = frame->GetDocument()->AddDialogWithRoot(root, "EditFunc", tree);
    Show(dialog);

    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].title);
        WindowItem* item = items[i];
        ASSERT_NE(item->GetPreview(), nullptr);
        ExpectModalCall(
            [](wxDialog* shown) {
                auto* d = dynamic_cast<PropertyDialog*>(shown);
                if (!d)
                    return wxID_CANCEL;
                SetSpin(d->m_widthSpin, 130);
                return PressOk(*d) ? wxID_OK : wxID_CANCEL;
            },
            cases[i].title);
        // A grid takes clicks on its cells, not on its labels.
        auto* grid = wxDynamicCast(item->GetPreview(), wxGrid);
        DoubleClickOn(grid ? grid->GetGridWindow() : item->GetPreview());
        EXPECT_EQ(actions->opened, static_cast<int>(i + 1));
        EXPECT_EQ(item->GetWidth(), 130);
        ASSERT_NE(item->GetPreview(), nullptr);
        EXPECT_EQ(item->GetPreview()->GetSize().x, 130);
        EXPECT_EQ(UndoLabel(), wxString("Undo: ") + cases[i].undo);
    }
    CheckModalExpectations();
}

// A style edit reaches the rebuilt live control, and Undo brings the old
// style back.
TEST_F(WindowEditInPreviewTest, AStyleEditReachesTheLiveControlAndUndoes)
{
    auto* treeItem = new TreeCtrlItem(NewControlArgs(root, "ID_TREE").Size(120, 100).Style(0x8000000));
    root->InsertChild(treeItem, -1);
    DialogResourceItem* dialog = frame->GetDocument()->AddDialogWithRoot(root, "EditFunc", tree);
    Show(dialog);
    ASSERT_NE(treeItem->GetPreview(), nullptr);
    EXPECT_FALSE(treeItem->GetPreview()->HasFlag(wxTR_EDIT_LABELS));

    ExpectModalCall(
        [](wxDialog* shown) {
            auto* d = dynamic_cast<TreeCtrlPropertyDialog*>(shown);
            if (!d)
                return wxID_CANCEL;
            Tick(d->m_editLabelsCheck, true);
            return PressOk(*d) ? wxID_OK : wxID_CANCEL;
        },
        "wxTreeCtrl dialog");
    DoubleClickOn(treeItem->GetPreview());
    EXPECT_EQ(actions->opened, 1);
    EXPECT_EQ(treeItem->GetStyle(), 0x8000000 | 0x200);
    ASSERT_NE(treeItem->GetPreview(), nullptr);
    EXPECT_TRUE(treeItem->GetPreview()->HasFlag(wxTR_EDIT_LABELS));
    EXPECT_EQ(UndoLabel(), "Undo: Edit tree control");

    frame->Undo();
    PumpEvents(50);
    auto* restored = dynamic_cast<TreeCtrlItem*>(frame->GetDocument()->Dialogs().GetChild(0)->GetChild(0)->GetChild(0));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->GetStyle(), 0x8000000);
}
