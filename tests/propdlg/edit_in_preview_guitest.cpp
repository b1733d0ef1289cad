// Double clicks in the main frame's live preview open the property dialog
// of a sizer, a spacer and a foreign control; OK updates the preview, the
// tree label and the Undo menu entry.
//
// The preview asks the tree's PreviewActions to edit the node. Until the
// main frame's edit dispatcher opens the dialogs itself, the test gives the
// tree a stand-in that does what the dispatcher does after each kind's
// dialog: RunPropertyDialog with the frame's editor context, then the
// refresh that follows a confirmed dialog.
#include "propdlg_test_support.h"

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "items/ButtonItems.h"
#include "items/ForeignControlItem.h"
#include "items/SpacerItem.h"
#include "propdlg/ForeignControlPropertyDialog.h"
#include "propdlg/PropertyDialogs.h"
#include "propdlg/SizerPropertyDialog.h"
#include "propdlg/SpacerPropertyDialog.h"
#include "views/DialogPreview.h"
#include "views/NodeEditors.h"
#include "views/PreviewActions.h"

#include <wx/config.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/uiaction.h>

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
        if (auto* spacer = dynamic_cast<SpacerItem*>(item)) {
            spacer->UpdatePreviewSize();
            m_frame->UpdatePreviewLayout();
            m_frame->SetModified();
        } else if (item->IsSizer()) {
            item->UpdateTreeLabel(tree);
            m_frame->ShowNodeEditor();
            m_frame->SetModified();
        } else if (auto* control = dynamic_cast<WindowItem*>(item)) {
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

}  // namespace

class EditInPreviewTest : public ::testing::Test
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

        // root: a static box sizer holding a button, a spacer, a foreign control
        root = new SizerItem(desVBoxSizer, nullptr, 0, SizerAll, 5);
        box = new SizerItem(desVStaticBoxSizer, root, 0, SizerAll, 5);
        root->InsertChild(box, -1);
        box->InsertChild(new ButtonItem(NewControlArgs(box, "ID_OK_BUTTON").Size(80, 30, false, false), "OK"), -1);
        spacer = new SpacerItem(desSpace, root, 0, SizerAll, 5);
        spacer->SetSize(40, 40);
        root->InsertChild(spacer, -1);
        foreign = new ForeignControlItem(NewControlArgs(root, "ID_FOREIGN").Size(100, 60, false, false));
        root->InsertChild(foreign, -1);
        dialog = frame->GetDocument()->AddDialogWithRoot(root, "EditFunc", tree);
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

    void DoubleClickAt(const wxPoint& screen)
    {
        wxUIActionSimulator sim;
        sim.MouseMove(screen);
        PumpEvents(20);
        sim.MouseDblClick();
        PumpEvents(100);
        sim.MouseMove(screen + wxPoint(200, 200));
        PumpEvents(300);
    }

    wxString UndoLabel() { return frame->GetMenuBar()->FindItem(CmdUndo)->GetItemLabelText(); }

    // Where an element's entry lies in the live sizer, on the screen.
    wxRect ScreenRectOfEntry(ResourceItem* element)
    {
        wxSizer* live = static_cast<SizerItem*>(element->GetParent())->GetPreview();
        wxRect rect = live->GetItem(element->GetParent()->IndexOf(element))->GetRect();
        rect.SetPosition(frame->m_previewPanel->ClientToScreen(rect.GetPosition()));
        return rect;
    }

    MainFrame* frame = nullptr;
    wxTreeCtrl* tree = nullptr;
    DialogResourceItem* dialog = nullptr;
    SizerItem* root = nullptr;
    SizerItem* box = nullptr;
    SpacerItem* spacer = nullptr;
    ForeignControlItem* foreign = nullptr;
    std::unique_ptr<DispatcherStandIn> actions;
};

TEST_F(EditInPreviewTest, DoubleClickingASizerSpacerAndForeignControlEditsThem)
{
    ASSERT_NE(frame->m_previewPanel, nullptr);
    ASSERT_NE(box->GetPreviewStaticBox(), nullptr);

    // The sizer: on the frame of its static box.
    ExpectModalCall(
        [](wxDialog* shown) {
            auto* d = dynamic_cast<SizerPropertyDialog*>(shown);
            if (!d)
                return wxID_CANCEL;
            Select(d->m_kindRadio, 2);
            Type(d->m_titleText, "Options");
            return PressOk(*d) ? wxID_OK : wxID_CANCEL;
        },
        "wxSizer dialog");
    const wxRect boxRect = box->GetPreviewStaticBox()->GetScreenRect();
    DoubleClickAt(boxRect.GetPosition() + wxPoint(boxRect.width / 2, 2));
    EXPECT_EQ(actions->opened, 1);
    EXPECT_EQ(box->GetSubKind(), desHStaticBoxSizer);
    EXPECT_EQ(tree->GetItemText(box->GetTreeItemId()), "wxStaticBoxSizer H");
    ASSERT_NE(box->GetPreviewStaticBox(), nullptr);
    EXPECT_EQ(box->GetPreviewStaticBox()->GetLabel(), "Options");
    auto* liveBox = wxDynamicCast(box->GetPreview(), wxBoxSizer);
    ASSERT_NE(liveBox, nullptr);
    EXPECT_EQ(liveBox->GetOrientation(), wxHORIZONTAL);
    EXPECT_EQ(UndoLabel(), "Undo: Edit sizer");
    EXPECT_TRUE(frame->m_modified);

    // The spacer: on its empty space.
    ExpectModalCall(
        [](wxDialog* shown) {
            auto* d = dynamic_cast<SpacerPropertyDialog*>(shown);
            if (!d)
                return wxID_CANCEL;
            SetSpin(d->m_widthSpin, 120);
            return PressOk(*d) ? wxID_OK : wxID_CANCEL;
        },
        "Spacer dialog");
    DoubleClickAt(ScreenRectOfEntry(spacer).GetPosition() + wxPoint(10, 10));
    EXPECT_EQ(actions->opened, 2);
    EXPECT_EQ(spacer->GetWidth(), 120);
    EXPECT_EQ(root->GetPreview()->GetItem(root->IndexOf(spacer))->GetMinSize(), wxSize(120, 40));
    EXPECT_EQ(UndoLabel(), "Undo: Edit spacer");

    // The foreign control: on its placeholder.
    ExpectModalCall(
        [](wxDialog* shown) {
            auto* d = dynamic_cast<ForeignControlPropertyDialog*>(shown);
            if (!d)
                return wxID_CANCEL;
            SetSpin(d->m_widthSpin, 150);
            SetSpin(d->m_heightSpin, 70);
            return PressOk(*d) ? wxID_OK : wxID_CANCEL;
        },
        "Foreign control dialog");
    ASSERT_NE(foreign->GetPreview(), nullptr);
    const wxRect foreignRect = foreign->GetPreview()->GetScreenRect();
    DoubleClickAt(foreignRect.GetPosition() + wxPoint(foreignRect.width / 2, foreignRect.height / 2));
    EXPECT_EQ(actions->opened, 3);
    ASSERT_NE(foreign->GetPreview(), nullptr);
    EXPECT_EQ(foreign->GetPreview()->GetSize(), wxSize(150, 70));
    EXPECT_EQ(UndoLabel(), "Undo: Edit foreign control");

    // Each OK was one step: undoing all three brings the sizer back.
    for (int i = 0; i < 3; ++i)
        frame->Undo();
    EXPECT_EQ(UndoLabel(), "Undo: None");
    SizerItem* restored = dynamic_cast<SizerItem*>(frame->GetDocument()->Dialogs().GetChild(0)->GetChild(0)->GetChild(0));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->GetSubKind(), desVStaticBoxSizer);
    EXPECT_EQ(restored->label, "Text");
}

// Growable rows and columns outside the grid are stored as typed; only the
// live copy leaves them out, so the rebuilt preview trips no check.
TEST_F(EditInPreviewTest, GrowablesOutsideTheGridAreKeptAndTheRebuiltPreviewStaysQuiet)
{
    ExpectModalCall(
        [](wxDialog* shown) {
            auto* d = dynamic_cast<SizerPropertyDialog*>(shown);
            if (!d)
                return wxID_CANCEL;
            Select(d->m_kindRadio, 5);
            Type(d->m_growableColumnsText, "0,7,7");
            Type(d->m_growableRowsText, "3,0,0");
            return PressOk(*d) ? wxID_OK : wxID_CANCEL;
        },
        "wxSizer dialog");
    const wxRect boxRect = box->GetPreviewStaticBox()->GetScreenRect();
    DoubleClickAt(boxRect.GetPosition() + wxPoint(boxRect.width / 2, 2));
    EXPECT_EQ(actions->opened, 1);
    EXPECT_EQ(box->GetSubKind(), desFlexGridSizer);
    EXPECT_EQ(box->growableColumns, (std::vector<int>{0, 7, 7}));
    EXPECT_EQ(box->growableRows, (std::vector<int>{3, 0, 0}));
    EXPECT_EQ(tree->GetItemText(box->GetTreeItemId()), "wxFlexGridSizer");
    ASSERT_NE(wxDynamicCast(box->GetPreview(), wxFlexGridSizer), nullptr);
}
