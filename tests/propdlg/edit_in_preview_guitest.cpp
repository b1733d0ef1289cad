// Double clicks in the main frame's live preview open the property dialog
// of a sizer, a spacer and a foreign control through the frame's own edit
// dispatcher; OK updates the preview, the tree label and the Undo menu
// entry, Cancel records nothing.
#include "frame_edit_support.h"

#include "items/ButtonItems.h"
#include "items/ForeignControlItem.h"
#include "items/SpacerItem.h"
#include "propdlg/ForeignControlPropertyDialog.h"
#include "propdlg/SizerPropertyDialog.h"
#include "propdlg/SpacerPropertyDialog.h"
#include "views/DialogPreview.h"
#include "views/DocumentTree.h"

#include <wx/sizer.h>
#include <wx/statbox.h>

using namespace propdlg;

class EditInPreviewTest : public FrameEditTest
{
protected:
    void SetUp() override
    {
        FrameEditTest::SetUp();
        // root: a static box sizer holding a button, a spacer, a foreign control
        box = new SizerItem(desVStaticBoxSizer, root, 0, SizerAll, 5);
        root->InsertChild(box, -1);
        box->InsertChild(new ButtonItem(NewControlArgs(box, "ID_OK_BUTTON").Size(80, 30, false, false), "OK"), -1);
        spacer = new SpacerItem(desSpace, root, 0, SizerAll, 5);
        spacer->SetSize(40, 40);
        root->InsertChild(spacer, -1);
        foreign = new ForeignControlItem(NewControlArgs(root, "ID_FOREIGN").Size(100, 60, false, false));
        root->InsertChild(foreign, -1);
        ShowRoot();
    }

    // Where an element's entry lies in the live sizer, on the screen.
    wxRect ScreenRectOfEntry(ResourceItem* element)
    {
        wxSizer* live = static_cast<SizerItem*>(element->GetParent())->GetPreview();
        wxRect rect = live->GetItem(element->GetParent()->IndexOf(element))->GetRect();
        rect.SetPosition(PreviewPanel()->ClientToScreen(rect.GetPosition()));
        return rect;
    }

    // On the frame of the static box, which stands for its sizer.
    void DoubleClickBox()
    {
        ASSERT_NE(box->GetPreviewStaticBox(), nullptr);
        const wxRect boxRect = box->GetPreviewStaticBox()->GetScreenRect();
        DoubleClickAt(boxRect.GetPosition() + wxPoint(boxRect.width / 2, 2));
    }

    SizerItem* box = nullptr;
    SpacerItem* spacer = nullptr;
    ForeignControlItem* foreign = nullptr;
};

TEST_F(EditInPreviewTest, DoubleClickingASizerSpacerAndForeignControlEditsThem)
{
    ASSERT_NE(PreviewPanel(), nullptr);
    ASSERT_NE(box->GetPreviewStaticBox(), nullptr);

    // The sizer: its live sizer and the whole preview are rebuilt, the tree
    // shows the new kind.
    Answer<SizerPropertyDialog>(
        "wxSizer dialog",
        [](SizerPropertyDialog& d) {
            Select(d.m_kindRadio, 2);
            Type(d.m_titleText, "Options");
        },
        true);
    DoubleClickBox();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(box->GetSubKind(), desHStaticBoxSizer);
    EXPECT_EQ(TreeLabel(box), "wxStaticBoxSizer H");
    ASSERT_NE(box->GetPreviewStaticBox(), nullptr);
    EXPECT_EQ(box->GetPreviewStaticBox()->GetLabel(), "Options");
    auto* liveBox = wxDynamicCast(box->GetPreview(), wxBoxSizer);
    ASSERT_NE(liveBox, nullptr);
    EXPECT_EQ(liveBox->GetOrientation(), wxHORIZONTAL);
    EXPECT_EQ(UndoLabel(), "Undo: Edit sizer");
    EXPECT_TRUE(Modified());

    // The spacer: on its empty space; its live entry takes the new size.
    Answer<SpacerPropertyDialog>("Spacer dialog", [](SpacerPropertyDialog& d) { SetSpin(d.m_widthSpin, 120); }, true);
    DoubleClickAt(ScreenRectOfEntry(spacer).GetPosition() + wxPoint(10, 10));
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(spacer->GetWidth(), 120);
    EXPECT_EQ(root->GetPreview()->GetItem(root->IndexOf(spacer))->GetMinSize(), wxSize(120, 40));
    EXPECT_EQ(TreeLabel(spacer), "Spacer");
    EXPECT_EQ(UndoLabel(), "Undo: Edit spacer");

    // The foreign control: on its placeholder, which is made anew.
    ASSERT_NE(foreign->GetPreview(), nullptr);
    const wxWindow* oldLive = foreign->GetPreview();
    Answer<ForeignControlPropertyDialog>(
        "Foreign control dialog",
        [](ForeignControlPropertyDialog& d) {
            SetSpin(d.m_widthSpin, 150);
            SetSpin(d.m_heightSpin, 70);
        },
        true);
    DoubleClickOn(foreign->GetPreview());
    EXPECT_EQ(opened, 3);
    ASSERT_NE(foreign->GetPreview(), nullptr);
    EXPECT_NE(foreign->GetPreview(), oldLive);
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

// Cancel after an edit in each dialog leaves the element, its tree label
// and the undo history as they were.
TEST_F(EditInPreviewTest, CancelInEachDialogRecordsNothing)
{
    const std::string boxBefore = ItemRecordBytes(*box);
    const std::string spacerBefore = ItemRecordBytes(*spacer);
    const std::string foreignBefore = ItemRecordBytes(*foreign);
    const wxString undoBefore = UndoLabel();

    Answer<SizerPropertyDialog>("wxSizer dialog", [](SizerPropertyDialog& d) { Select(d.m_kindRadio, 2); }, false);
    DoubleClickBox();
    Answer<SpacerPropertyDialog>("Spacer dialog", [](SpacerPropertyDialog& d) { SetSpin(d.m_widthSpin, 120); }, false);
    DoubleClickAt(ScreenRectOfEntry(spacer).GetPosition() + wxPoint(10, 10));
    Answer<ForeignControlPropertyDialog>(
        "Foreign control dialog", [](ForeignControlPropertyDialog& d) { SetSpin(d.m_widthSpin, 150); }, false);
    DoubleClickOn(foreign->GetPreview());

    EXPECT_EQ(opened, 3);
    EXPECT_EQ(ItemRecordBytes(*box), boxBefore);
    EXPECT_EQ(ItemRecordBytes(*spacer), spacerBefore);
    EXPECT_EQ(ItemRecordBytes(*foreign), foreignBefore);
    EXPECT_EQ(TreeLabel(box), "wxStaticBoxSizer V");
    EXPECT_EQ(root->GetPreview()->GetItem(root->IndexOf(spacer))->GetMinSize(), wxSize(40, 40));
    EXPECT_EQ(UndoLabel(), undoBefore);
    EXPECT_FALSE(frame->CanUndo());
}

// Growable rows and columns outside the grid are refused where they are
// typed. A document that holds them already keeps them through an edit of
// something else; only the live copy leaves them out, so the rebuilt
// preview trips no check.
TEST_F(EditInPreviewTest, GrowablesOutsideTheGridAreRefusedOrKeptAndThePreviewStaysQuiet)
{
    // One entry in two columns: one row.
    Answer<SizerPropertyDialog>(
        "wxSizer dialog",
        [](SizerPropertyDialog& d) {
            Select(d.m_kindRadio, 5);
            Type(d.m_growableColumnsText, "0,7,7");
            Type(d.m_growableRowsText, "0");
            ExpectModal(wxID_OK, "growable column 7 lies outside the grid, which has 2 columns");
            EXPECT_FALSE(PressOk(d));
            Type(d.m_growableColumnsText, "0,1");
        },
        true);
    DoubleClickBox();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(box->GetSubKind(), desFlexGridSizer);
    EXPECT_EQ(box->growableColumns, (std::vector<int>{0, 1}));
    EXPECT_EQ(box->growableRows, (std::vector<int>{0}));
    EXPECT_EQ(TreeLabel(box), "wxFlexGridSizer");
    ASSERT_NE(wxDynamicCast(box->GetPreview(), wxFlexGridSizer), nullptr);
    EXPECT_EQ(UndoLabel(), "Undo: Edit sizer");

    box->growableColumns = {0, 7, 7};
    box->growableRows = {3, 0, 0};
    Answer<SizerPropertyDialog>("wxSizer dialog", [](SizerPropertyDialog& d) { SetSpin(d.m_vgapSpin, 4); }, true);
    // A flex grid has no box to click: opened from its tree node.
    frame->EditNode(NodeOf(tree, box));
    PumpEvents();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(box->vgap, 4);
    EXPECT_EQ(box->growableColumns, (std::vector<int>{0, 7, 7}));
    EXPECT_EQ(box->growableRows, (std::vector<int>{3, 0, 0}));
    ASSERT_NE(wxDynamicCast(box->GetPreview(), wxFlexGridSizer), nullptr);
}
