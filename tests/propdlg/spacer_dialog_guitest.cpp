// The spacer's property dialog: it opens at the spacer's size, OK writes
// both sides after one undo step, Cancel records nothing.
#include "propdlg_test_support.h"

#include "items/SpacerItem.h"
#include "model/UndoAction.h"
#include "propdlg/PropertyDialogs.h"
#include "propdlg/SpacerPropertyDialog.h"

using namespace propdlg;

class SpacerDialogTest : public PropertyDialogTest
{
protected:
    // The size is set before a test builds its dialog, because the spins already show it once the
    // dialog is constructed.
    SpacerItem* AddSpacer(int width, int height)
    {
        auto* spacer = Add(new SpacerItem(desSpace, root, 0, 0, 5));
        spacer->SetSize(width, height);
        return spacer;
    }
};

TEST_F(SpacerDialogTest, OpensAtTheSpacersSizeAndWritesBothSides)
{
    SpacerItem* spacer = AddSpacer(20, 20);
    SpacerPropertyDialog dialog(nullptr, spacer, context);
    EXPECT_EQ(dialog.GetTitle(), "Spacer dialog");
    EXPECT_EQ(dialog.m_widthSpin->GetValue(), 20);
    EXPECT_EQ(dialog.m_heightSpin->GetValue(), 20);
    SetSpin(dialog.m_widthSpin, 40);
    SetSpin(dialog.m_heightSpin, 300);
    EXPECT_TRUE(PressOk(dialog));
    EXPECT_EQ(spacer->GetWidth(), 40);
    EXPECT_EQ(spacer->GetHeight(), 300);
    // ASSERT stops the test here, since undo[0] below needs an element. The step names the item
    // two levels above the dialog's own item, not the spacer.
    ASSERT_EQ(undo.size(), 1u);
    EXPECT_EQ(undo[0].type, UndoDialogContent);
    EXPECT_EQ(undo[0].item, dialog.m_item->GetParent()->GetParent());
    EXPECT_EQ(undo[0].description, "Edit spacer");
}

TEST_F(SpacerDialogTest, AnUnchangedOkKeepsSizesTheSpinsCannotShow)
{
    // Both sizes lie outside what the spins can show, so 0 appears as 10 and 20000 as 10000. OK
    // without an edit must leave the stored sizes alone instead of writing the shown ones, yet it
    // still records an undo step.
    SpacerItem* spacer = AddSpacer(0, 20000);
    SpacerPropertyDialog dialog(nullptr, spacer, context);
    EXPECT_EQ(dialog.m_widthSpin->GetValue(), 10);
    EXPECT_EQ(dialog.m_heightSpin->GetValue(), 10000);
    EXPECT_TRUE(PressOk(dialog));
    EXPECT_EQ(spacer->GetWidth(), 0);
    EXPECT_EQ(spacer->GetHeight(), 20000);
    EXPECT_EQ(undo.size(), 1u);
}

TEST_F(SpacerDialogTest, RunThroughTheTableOkAndCancel)
{
    SpacerItem* spacer = AddSpacer(20, 20);
    ASSERT_TRUE(HasPropertyDialog(*spacer));

    ExpectModal(wxID_CANCEL, "Spacer dialog");
    EXPECT_EQ(RunPropertyDialog(nullptr, *spacer, context), wxID_CANCEL);
    EXPECT_EQ(spacer->GetWidth(), 20);
    EXPECT_TRUE(undo.empty());

    ExpectModalCall(
        [](wxDialog* shown) {
            // Edits the dialog while RunPropertyDialog is running it. A dialog of another type is
            // cancelled, so the wxID_OK check below fails instead of a null pointer being used.
            auto* dialog = dynamic_cast<SpacerPropertyDialog*>(shown);
            if (!dialog)
                return wxID_CANCEL;
            SetSpin(dialog->m_widthSpin, 64);
            return PressOk(*dialog) ? wxID_OK : wxID_CANCEL;
        },
        "Spacer dialog");
    EXPECT_EQ(RunPropertyDialog(nullptr, *spacer, context), wxID_OK);
    EXPECT_EQ(spacer->GetWidth(), 64);
    // One step in all: the cancelled run before added none.
    EXPECT_EQ(undo.size(), 1u);
}

TEST_F(SpacerDialogTest, ShowsEverythingWhole)
{
    SpacerPropertyDialog dialog(nullptr, AddSpacer(20, 20), context);
    ShowAndCheck(dialog, "SpacerPropertyDialog");
}
