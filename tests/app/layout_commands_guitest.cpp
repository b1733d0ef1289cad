// The layout commands: what each does to the selected element's flags,
// border and option, the size commands, and the merging of size and border
// edits into one undo step.
#include "app/LayoutCommands.h"
#include "app/design_test_support.h"
#include "items/SpacerItem.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "views/DialogPreview.h"

#include <wx/spinctrl.h>

namespace
{

// Drives the frame's layout commands through the design fixture and reads the results back from
// the items, the live preview and the undo history. The commands work on the selection, so an
// element is selected before a command id is run. Items and history are shared within a test: the
// history is cleared where earlier steps would count, and the items are refetched after an undo. A
// LayoutCase row holds one command, the layout before and after it, and the undo text it must
// leave.
struct LayoutCase
{
    int id;
    int flags, border, option;                      // before
    int expectFlags, expectBorder, expectOption;    // after
    const char* undo;
};

const int All = SizerAll;
const int Centre = SizerAlignCenter;

// Alignment commands replace the flags of their own axis and leave the other: aligning right turns
// SizerGrow with vertical centring into SizerAlignRight with vertical centring. Left and top add
// no flag, so their rows just lose the opposing one. The border moves by 5 and stops at zero, so 3
// shrinks to 0; shrinking from 0 changes nothing yet still leaves an undo step.
const LayoutCase kLayoutCases[] = {
    {CmdBorderNone, All | Centre, 5, 0, Centre, 5, 0, "Edit control layout"},
    {CmdBorderAll, SizerLeft, 5, 0, All, 5, 0, "Edit control layout"},
    {CmdBorderLeft, All, 5, 0, All & ~SizerLeft, 5, 0, "Edit control layout"},
    {CmdBorderRight, 0, 5, 0, SizerRight, 5, 0, "Edit control layout"},
    {CmdBorderTop, All, 5, 0, All & ~SizerTop, 5, 0, "Edit control layout"},
    {CmdBorderBottom, 0, 5, 0, SizerBottom, 5, 0, "Edit control layout"},
    {CmdShrinkBorder, 0, 3, 0, 0, 0, 0, "Edit control layout"},
    {CmdShrinkBorder, 0, 0, 0, 0, 0, 0, "Edit control layout"},
    {CmdGrowBorder, 0, 5, 0, 0, 10, 0, "Edit control layout"},
    {CmdAlignRight, SizerGrow | SizerAlignCenterVertical, 5, 0, SizerAlignRight | SizerAlignCenterVertical, 5, 0,
     "Align item right"},
    {CmdAlignLeft, SizerGrow | SizerAlignCenterVertical, 5, 0, SizerAlignCenterVertical, 5, 0, "Align item left"},
    {CmdAlignTop, SizerAlignBottom | SizerAlignRight, 5, 0, SizerAlignRight, 5, 0, "Align item top"},
    {CmdAlignBottom, SizerGrow, 5, 0, SizerAlignBottom, 5, 0, "Align item bottom"},
    {CmdCentreVertically, SizerAlignBottom, 5, 0, SizerAlignCenterVertical, 5, 0, "Centre item vertically"},
    {CmdCentreHorizontally, SizerAlignRight, 5, 0, SizerAlignCenterHorizontal, 5, 0, "Centre item horizontally"},
    {CmdExpandVertically, SizerAlignCenterVertical | SizerAlignRight, 5, 0, SizerGrow | SizerAlignRight, 5, 0,
     "Make item expandable"},
    {CmdExpandHorizontally, SizerAlignBottom, 5, 0, SizerAlignBottom | SizerGrow, 5, 0, "Make item expandable"},
    {CmdProportional, 0, 5, 0, SizerShaped, 5, 0, "Make item grow proportionally"},
    {CmdAdjustMinSize, SizerAdjustMinSize, 5, 0, 0, 5, 0, "Make item adjust minimim size dynamically"},
    {CmdFixedMinSize, 0, 5, 0, SizerFixedMinSize, 5, 0, "Set fixed minimum size to item"},
    {CmdStretchFixed, 0, 5, 3, 0, 5, 0, "Change option"},
    {CmdStretch1, 0, 5, 0, 0, 5, 1, "Change option"},
    {CmdStretch5, 0, 5, 7, 0, 5, 5, "Change option"},
    {CmdStretch20, 0, 5, 0, 0, 5, 20, "Change option"},
};

}  // namespace

TEST_F(DesignFrameTest, LayoutCommandsChangeTheSelectedElement)
{
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(c.undo + wxString::Format(" (%d)", c.id));
        // Keeps a border edit from merging with the one the previous row made on the same element,
        // and makes the undo label speak for this row.
        frame->ClearUndoHistory();
        one->SetFlags(c.flags);
        one->SetBorder(c.border);
        one->SetProportion(c.option);
        Select(one);
        Run(c.id);
        EXPECT_EQ(one->GetFlags(), c.expectFlags);
        EXPECT_EQ(one->GetBorder(), c.expectBorder);
        EXPECT_EQ(one->GetProportion(), c.expectOption);
        EXPECT_EQ(UndoLabel(), wxString("Undo: ") + c.undo);
        // The live entry follows the item.
        wxSizerItem* entry = root->GetPreview()->GetItem(size_t(0));
        // Entry 0 belongs to the sizer's first child; the size_t cast keeps the literal from
        // matching the pointer overloads of GetItem.
        EXPECT_EQ(entry->GetProportion(), c.expectOption);
        EXPECT_EQ(entry->GetBorder(), c.expectBorder);
    }
}

TEST_F(DesignFrameTest, RootSizerIsNeverLaidOut)
{
    Select(root);
    // Comparing the dialog's whole record also catches changes to stored properties other than
    // flags, border and option.
    const std::string before = ItemRecordBytes(*dialog);
    for (int id : {int(CmdBorderNone), int(CmdGrowBorder), int(CmdAlignRight), int(CmdStretch2), int(CmdProportional)})
        Run(id);
    wxSpinEvent spin(wxEVT_SPINCTRL, CmdOptionSpin);
    spin.SetPosition(4);
    frame->ProcessWindowEvent(spin);
    EXPECT_EQ(ItemRecordBytes(*dialog), before);
    EXPECT_FALSE(frame->CanUndo());
}

TEST_F(DesignFrameTest, SizeAndBorderEditsOfOneElementMerge)
{
    one->SetBorder(5);
    Select(one);
    // Three grows: one step, and one undo restores the first border.
    for (int i = 0; i < 3; ++i)
        Run(CmdGrowBorder);
    EXPECT_EQ(UndoSteps().size(), 1u);
    EXPECT_EQ(one->GetBorder(), 20);
    frame->Undo();
    // The undo may have replaced the item objects, so the pointers are fetched anew before use.
    Refetch();
    EXPECT_EQ(one->GetBorder(), 5);

    // An undo ends the run: the next grow is a new step and empties redo.
    frame->ClearUndoHistory();
    Select(one);
    Run(CmdGrowBorder);
    frame->Undo();
    Refetch();
    Select(one);
    // Without a redo step here, the later check that the grow empties redo would prove nothing.
    ASSERT_TRUE(frame->CanRedo());
    Run(CmdGrowBorder);
    EXPECT_EQ(UndoSteps().size(), 1u);
    EXPECT_FALSE(frame->CanRedo());

    // Grow, align, grow: three steps.
    frame->ClearUndoHistory();
    Run(CmdGrowBorder);
    Run(CmdAlignRight);
    Run(CmdGrowBorder);
    EXPECT_EQ(UndoSteps().size(), 3u);

    // Grow on A, on B, on A again: three steps.
    frame->ClearUndoHistory();
    Select(one);
    Run(CmdGrowBorder);
    Select(two);
    Run(CmdGrowBorder);
    Select(one);
    Run(CmdGrowBorder);
    // Merging looks at the newest step alone: the second grow of the first element finds the other
    // element's step there and starts its own.
    EXPECT_EQ(UndoSteps().size(), 3u);
}

TEST_F(DesignFrameTest, SizeCommandsGrowAndShrinkControlsAndSpacers)
{
    one->SetSize(80, 11);
    Select(one);
    Run(CmdShrinkVertically);
    EXPECT_EQ(one->GetHeight(), 1);
    frame->ClearUndoHistory();
    one->SetSize(80, 10);
    // From 11 the step of 10 left 1; from 10 it would leave 0, so the command does nothing and
    // records no undo step.
    Run(CmdShrinkVertically);
    EXPECT_EQ(one->GetHeight(), 10);
    EXPECT_FALSE(frame->CanUndo());
    Run(CmdGrowHorizontally);
    EXPECT_EQ(one->GetWidth(), 90);
    EXPECT_EQ(UndoLabel(), "Undo: Edit control layout");

    // A default width changes the stored number but stays default.
    two->SetDefaultSize(true, false);
    Select(two);
    Run(CmdGrowHorizontally);
    EXPECT_EQ(two->GetWidth(), 90);
    EXPECT_TRUE(two->HasDefaultWidth());

    Select(root);
    Run(CmdAddSpacer);
    // The new spacer follows the two controls, hence index 2. With steps of 10, the sizes expected
    // below mean it starts at 20 by 20.
    auto* spacer = static_cast<SpacerItem*>(root->GetChild(2));
    Select(spacer);
    Run(CmdGrowVertically);
    Run(CmdShrinkHorizontally);
    EXPECT_EQ(spacer->GetHeight(), 30);
    EXPECT_EQ(spacer->GetWidth(), 10);
}

// The direction from the current factor matters: a spin to 4 becomes 5 coming from 3, but 3 coming
// from 5. Larger jumps land on a factor too: 2 spun to 7 gives 5, and 25 is held at 20.
TEST_F(DesignFrameTest, OptionSpinStepsThroughTheStretchFactors)
{
    struct
    {
        int current, spin, expected;
    } cases[] = {{3, 4, 5}, {5, 4, 3}, {5, 6, 10}, {10, 9, 5}, {20, 19, 15}, {2, 7, 5}, {10, 12, 15}, {0, 25, 20}, {1, 2, 2}};
    Select(one);
    for (const auto& c : cases) {
        one->SetProportion(c.current);
        wxSpinEvent spin(wxEVT_SPINCTRL, CmdOptionSpin);
        spin.SetPosition(c.spin);
        frame->ProcessWindowEvent(spin);
        EXPECT_EQ(one->GetProportion(), c.expected) << c.current << " spun to " << c.spin;
        EXPECT_EQ(UndoLabel(), "Undo: Change option");
    }
}

TEST_F(DesignFrameTest, MarkerOfTheRootSizerIsGrownByItsBorderOnlyAsAParent)
{
    root->SetFlags(SizerLeft | SizerTop);
    root->SetBorder(7);
    Select(root);
    PumpEvents();
    const wxRect own(root->GetPreview()->GetPosition(), root->GetPreview()->GetSize());
    EXPECT_EQ(PreviewPanel()->GetSelectionRect(), own);
    // A width of -1 stands for no parent sizer rectangle while the root itself is selected.
    EXPECT_EQ(PreviewPanel()->GetSizerRect().width, -1);
    Select(one);
    PumpEvents();
    // The border of 7 applies to left and top, so the origin moves by 7 both ways and each
    // dimension grows by 7, not 14.
    EXPECT_EQ(PreviewPanel()->GetSizerRect(), wxRect(own.x - 7, own.y - 7, own.width + 7, own.height + 7));
}
