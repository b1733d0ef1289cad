// The live preview of sizers that hold controls, and pasting a control as a
// new dialog.
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/LiveStyle.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "model/Groups.h"
#include "model/ItemFactory.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"
#include "preview_test_support.h"
#include "support/TestSupport.h"
#include "views/DocumentTree.h"
#include "views/PreviewEventHandler.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/treectrl.h>

#include <climits>
#include <memory>

namespace {

// Builds dialogs from sizers, buttons, radio buttons and spacers and checks that their live
// preview follows the document. Items are first put into the model, the tree is told about them,
// and then CreatePreview makes the live windows; after that InsertChildInTree changes model, tree
// and preview in one step. The other tests paste a saved button as a new dialog and show that huge
// grid counts are limited in the preview. A preview is taken down by removing the panel's sizer
// and then its children, while the items live on.
const int kCentreAll = SizerAlignCenter | SizerAll;

// The sizer is passed as the parent only. The button is not inserted yet, so the caller has to
// insert it or own it.
ButtonItem* SizerButtonsGuiNewButton(SizerItem* sizer, const wxString& label, int flags = kCentreAll)
{
    return new ButtonItem(NewControlArgs(sizer, "ID_BUTTON").Sizer(0, flags, 5), label);
}

RadioButtonItem* SizerButtonsGuiNewRadio(SizerItem* sizer, const wxString& label, int flags = SizerGrow | SizerAll)
{
    return new RadioButtonItem(NewControlArgs(sizer, "ID_RADIO").Sizer(1, flags, 2), label);
}

// Unlike the two functions above, this one also inserts what it makes, at the end of parent, and
// returns it to be filled.
SizerItem* SizerButtonsGuiAddSizer(SizerItem* parent, int subKind, int flags = SizerGrow)
{
    auto* sizer = new SizerItem(subKind, parent, 0, flags, 0);
    parent->InsertChild(sizer, -1);
    return sizer;
}

void SizerButtonsGuiAddSpacer(SizerItem* parent)
{
    parent->InsertChild(new SpacerItem(desSpace, parent, 0, SizerAll, 2), -1);
}

class SizerControls : public PreviewFrameTest<>
{
protected:
    // The base SetUp would add a root node of its own before Fill. The inherited root member stays
    // unset, and the tests use the name for a local sizer instead.
    void SetUp() override { OpenFrame(); }  // the document fills the tree
};

}  // namespace

TEST_F(SizerControls, NestedDialogWithButtonsPreviewsAndPatchesInPlace)
{
    // vertical box: button, horizontal static box (radio, spacer, radio),
    // grid (two buttons, spacer), flex grid (radio, button), spacer.
    ResourceDocument doc;
    tree->Fill(doc);
    DialogResourceItem* dialog = AddDialog(doc, "Mixed", tree);
    SizerItem* root = dialog->GetRootSizer();
    root->InsertChild(SizerButtonsGuiNewButton(root, "First"), -1);
    SizerItem* box = SizerButtonsGuiAddSizer(root, desHStaticBoxSizer);
    box->InsertChild(SizerButtonsGuiNewRadio(box, "One"), -1);
    SizerButtonsGuiAddSpacer(box);
    box->InsertChild(SizerButtonsGuiNewRadio(box, "Two"), -1);
    SizerItem* grid = SizerButtonsGuiAddSizer(root, desGridSizer);
    // Asks to grow and to be centred at once. The live entry is compared with what LiveSizerFlags
    // makes of this, not with the stored flags.
    grid->InsertChild(SizerButtonsGuiNewButton(grid, "A", SizerGrow | SizerAlignCenter), -1);
    grid->InsertChild(SizerButtonsGuiNewButton(grid, "B"), -1);
    SizerButtonsGuiAddSpacer(grid);
    SizerItem* flex = SizerButtonsGuiAddSizer(root, desFlexGridSizer);
    flex->growableColumns = {0};
    flex->InsertChild(SizerButtonsGuiNewRadio(flex, "Three"), -1);
    flex->InsertChild(SizerButtonsGuiNewButton(flex, "C", SizerAlignBottom | SizerGrow), -1);
    SizerButtonsGuiAddSpacer(root);
    // InsertChild was given no tree, so the nodes for the new children are brought up to date
    // here, before the preview.
    tree->ChildrenChanged(dialog, false);

    dialog->CreatePreview(panel, tree, true, false);
    frame->Show();
    frame->Layout();
    PumpEvents();
    ExpectLiveMatchesChildren(root);
    // Held by pointer because the insertions below move it: after the first one it is at index 1.
    auto* first = static_cast<ButtonItem*>(root->GetChild(0));
    ASSERT_NE(first->GetPreview(), nullptr);
    EXPECT_EQ(first->GetPreview()->GetParent(), panel);
    EXPECT_NE(PreviewEventHandler::Find(first->GetPreview()), nullptr);
    // The static box is not an entry of the live sizer, so ExpectLiveMatchesChildren does not look
    // at it.
    EXPECT_NE(PreviewEventHandler::Find(box->GetPreviewStaticBox()), nullptr);

    // Front, middle and end of the root, and inside the nested sizers.
    struct Insertion
    {
        SizerItem* target;
        // An index of -1 appends.
        int index;
        bool radio;
    };
    // Positions count the earlier steps. After the first insertion the root holds New, First, box,
    // grid, flex and spacer, so index 3 falls between box and grid. In the box, index 2 then falls
    // between One and the spacer.
    const Insertion insertions[] = {
        {root, 0, false}, {root, 3, true}, {root, -1, false},
        {box, 0, true},   {box, 2, false}, {grid, -1, true}, {flex, 1, false},
    };
    for (const Insertion& step : insertions) {
        WindowItem* control = step.radio ? static_cast<WindowItem*>(SizerButtonsGuiNewRadio(step.target, "New"))
                                         : static_cast<WindowItem*>(SizerButtonsGuiNewButton(step.target, "New"));
        // Must update the live sizer in place; CreatePreview is not called again.
        step.target->InsertChildInTree(control, tree, step.index, panel);
        ASSERT_NE(control->GetPreview(), nullptr);
        // Looked up because step.index may be -1, which is no position in the live sizer.
        int at = step.target->IndexOf(control);
        EXPECT_EQ(step.target->GetPreview()->GetItem(static_cast<size_t>(at))->GetWindow(), control->GetPreview());
        EXPECT_TRUE(NodeOf(tree, control).IsOk());
        EXPECT_NE(PreviewEventHandler::Find(control->GetPreview()), nullptr);
        ExpectLiveMatchesChildren(root);
        frame->Layout();
    }

    // A nested sizer with controls inserted in the middle builds them all.
    auto* nested = new SizerItem(desVStaticBoxSizer, root, 1, SizerGrow | SizerAll, 3);
    // The nested sizer has no preview at this point; inserting it below has to create the live
    // sizer, its static box and the button.
    nested->InsertChild(SizerButtonsGuiNewButton(nested, "Inner"), -1);
    root->InsertChildInTree(nested, tree, 2, panel);
    ExpectLiveMatchesChildren(root);
    frame->Layout();
    PumpEvents();

    // Destroying the preview raises no assert, handlers included.
    panel->SetSizer(nullptr, true);
    // Deleting the sizer leaves its windows alive, so they are destroyed separately.
    panel->DestroyChildren();
    PumpEvents();
    // The items outlive their windows and must have dropped their pointers to them.
    EXPECT_EQ(root->GetPreview(), nullptr);
    EXPECT_EQ(first->GetPreview(), nullptr);
}

TEST_F(SizerControls, PastedButtonBecomesTheOnlyChildOfANewVerticalBox)
{
    ResourceDocument doc;
    tree->Fill(doc);
    SizerItem holder(desHBoxSizer, nullptr, 0, 0, 0);
    // The holder serves as parent only and never gets the button as a child, so the unique_ptr is
    // its sole owner.
    std::unique_ptr<ButtonItem> button(SizerButtonsGuiNewButton(&holder, "Paste me"));
    RecordWriter out;
    WriteItemTag(out, *button);
    button->Save(out);

    RecordReader in(out.Bytes());
    DialogResourceItem* dialog = AddDialogFromStream(doc, "Pasted", tree, in);
    ASSERT_NE(dialog, nullptr);
    SizerItem* root = dialog->GetRootSizer();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetSubKind(), desVBoxSizer);
    // The new root takes the button's flags and border of 5, not the zeros of the holder it was
    // copied from.
    EXPECT_EQ(root->GetFlags(), kCentreAll);
    EXPECT_EQ(root->GetBorder(), 5);
    ASSERT_EQ(root->GetChildCount(), 1u);
    auto* copy = dynamic_cast<ButtonItem*>(root->GetChild(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->label, "Paste me");
    EXPECT_EQ(copy->GetParent(), root);
    EXPECT_EQ(tree->GetSelection(), NodeOf(tree, dialog));

    // It previews like any dialog.
    dialog->CreatePreview(panel, tree, true, false);
    ExpectLiveMatchesChildren(root);
    EXPECT_NE(dynamic_cast<wxButton*>(copy->GetPreview()), nullptr);
}

TEST_F(SizerControls, HugeStoredGridCountsAreClampedToTheChildrenInTheLiveCopy)
{
    // A stored count of 2^30 columns made the preview allocate gigabytes, and
    // INT_MAX overflowed in the growables and made the grid sizer assert.
    struct GridCase
    {
        int subKind;
        bool fixedColumns;
        int count;
        // The limit is the number of children plus 64, here 68. Counts of 2 and 3 are below it and
        // stay as they are.
        int liveCount;  // with the four children at the end
    };
    const GridCase cases[] = {
        {desGridSizer, true, 1 << 30, 4 + 64},      {desGridSizer, false, 1 << 30, 4 + 64},
        {desFlexGridSizer, true, 1 << 30, 4 + 64},  {desFlexGridSizer, false, 1 << 30, 4 + 64},
        {desGridSizer, true, INT_MAX, 4 + 64},      {desGridSizer, false, INT_MAX, 4 + 64},
        {desFlexGridSizer, true, INT_MAX, 4 + 64},  {desFlexGridSizer, false, INT_MAX, 4 + 64},
        {desFlexGridSizer, true, 2, 2},             {desFlexGridSizer, false, 3, 3},
    };
    ResourceDocument doc;
    tree->Fill(doc);
    for (const GridCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.subKind << (c.fixedColumns ? " columns " : " rows ") << c.count);
        DialogResourceItem* dialog = AddDialog(doc, "Grid", tree);
        SizerItem* root = dialog->GetRootSizer();
        SizerItem* grid = SizerButtonsGuiAddSizer(root, c.subKind);
        grid->fixedColumns = c.fixedColumns;
        // Both counts are set, but only the one chosen by fixedColumns is checked at the end.
        grid->columns = c.count;
        grid->rows = c.count;
        // Mixes usable indexes with ones far outside the grid. When the count is 2, column 2 is
        // outside as well.
        grid->growableColumns = {0, 2, INT_MAX - 1, INT_MAX};
        grid->growableRows = {0, 1, INT_MAX};
        for (const char* label : {"A", "B", "C"})
            grid->InsertChild(SizerButtonsGuiNewButton(grid, label), -1);
        tree->ChildrenChanged(dialog, false);
        dialog->CreatePreview(panel, tree, true, false);
        frame->Show();
        frame->Layout();
        // The fourth child arrives while the preview is live, so the limit has to be worked out
        // again; one still based on three children would be 67.
        grid->InsertChildInTree(SizerButtonsGuiNewButton(grid, "D"), tree, 1, panel);
        frame->Layout();
        PumpEvents();
        ExpectLiveMatchesChildren(grid);
        // wxFlexGridSizer derives from wxGridSizer, so one cast serves both kinds.
        auto* live = dynamic_cast<wxGridSizer*>(grid->GetPreview());
        ASSERT_NE(live, nullptr);
        EXPECT_EQ(c.fixedColumns ? live->GetCols() : live->GetRows(), c.liveCount);
        EXPECT_LT(panel->GetBestSize().x, 100000);
        // Clears the panel so that the next case's preview starts without this one's windows.
        panel->SetSizer(nullptr, true);
        panel->DestroyChildren();
        PumpEvents();
    }
}
