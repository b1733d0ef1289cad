// The bitmap dialog of static bitmaps and bitmap buttons: which list and
// position it opens with (lists are told apart by the list itself, not by
// their names), the position range, the preview, and what OK stores.
#include "propdlg_test_support.h"

#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/DocumentBuilding.h"
#include "items/StaticBitmapItems.h"
#include "model/UndoAction.h"
#include "propdlg/BitmapPropertyDialog.h"
#include "propdlg/PropertyDialogs.h"
#include "propdlg/WindowPropertyDialogs.h"

using namespace propdlg;

namespace {

// Every pixel gets the same colour, so a test can read any single one and know which bitmap it
// came from.
wxImage Filled(int width, int height, unsigned char red, unsigned char green, unsigned char blue)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), red, green, blue);
    return image;
}

}  // namespace

// Tests put lists and a control into the fixture's document, open the dialog on that control,
// drive it as a user would, and then compare the control's bitmap pointer with the one in the
// list.
class BitmapDialogTest : public PropertyDialogTest
{
protected:
    // A list of count bitmaps; bitmap i is a 4 x 4 square of grey i * 10.
    BitmapListResourceItem* AddList(const wxString& name, int count)
    {
        BitmapListResourceItem* list = AddBitmapList(*doc, name, nullptr);
        for (int i = 0; i < count; ++i) {
            auto* bitmap = new BitmapItem(wxString::Format("b%d", i), list);
            // The grey has to fit a byte and stay distinct: i = 25 gives 250, but i = 26 would
            // wrap from 260 to 4. Keep count at 26 or less.
            const auto grey = static_cast<unsigned char>(i * 10);
            bitmap->GetImage() = Filled(4, 4, grey, grey, grey);
            // Position -1 appends, so the list position equals i and the preview's grey divided by
            // 10 tells which position is shown.
            list->InsertChild(bitmap, -1);
        }
        return list;
    }
    StaticBitmapItem* AddStaticBitmap() { return Add(new StaticBitmapItem(NewControlArgs(root, "ID_STATICBITMAP"))); }

    std::unique_ptr<wxDialog> Open(BitmapControlItem* item)
    {
        // The dialog is returned without a modal loop, so the test body itself can work the
        // controls. The caller owns it.
        return OpenBitmapPropertyDialog(nullptr, *item, context);
    }
    static BitmapPropertyDialog& Of(const std::unique_ptr<wxDialog>& dialog)
    {
        // Casting to a reference throws std::bad_cast for another dialog type instead of yielding
        // null. The result is valid only while the caller's unique_ptr lives, so tests keep that
        // pointer in a named variable.
        return dynamic_cast<BitmapPropertyDialog&>(*dialog);
    }
    // The grey the preview shows (its bitmap's top-left pixel), -1 for none.
    static int PreviewGrey(const BitmapPropertyDialog& dlg)
    {
        // An invalid bitmap cannot be converted to an image, so this check comes first. The value
        // -1 lies outside 0..255 and cannot be confused with position 0, whose grey is 0.
        if (!dlg.m_preview->m_bitmap.IsOk())
            return -1;
        return dlg.m_preview->m_bitmap.ConvertToImage().GetRed(0, 0);
    }
};

// Without a bitmap nothing is chosen, so an OK leaves the control without
// one; choosing a list offers its first bitmap.
TEST_F(BitmapDialogTest, WithoutABitmapNothingIsChosenUntilTheUserPicksAList)
{
    BitmapListResourceItem* icons = AddList("Icons", 3);
    AddList("More", 5);
    StaticBitmapItem* item = AddStaticBitmap();
    {
        // The inner scope destroys this dialog before the second one opens on the same control.
        auto opened = Open(item);
        BitmapPropertyDialog& dlg = Of(opened);
        EXPECT_EQ(dlg.GetTitle(), "wxStaticBitmap dialog");
        EXPECT_EQ(dlg.m_staticBitmapItem, item);
        EXPECT_EQ(dlg.m_bitmapButtonItem, nullptr);
        EXPECT_EQ(dlg.m_listChoice->GetStrings(),
                  (wxArrayString{2, std::array<wxString, 2>{"Icons", "More"}.data()}));
        EXPECT_EQ(dlg.m_listChoice->GetSelection(), wxNOT_FOUND);
        EXPECT_TRUE(dlg.m_listChoice->IsEnabled());
        EXPECT_FALSE(dlg.m_indexSpin->IsEnabled());
        EXPECT_EQ(PreviewGrey(dlg), -1);
        ShowAndCheck(dlg, "BitmapPropertyDialogNothingChosen");
        EXPECT_TRUE(PressOk(dlg));
        EXPECT_EQ(item->GetBitmap(), nullptr);
    }
    auto opened = Open(item);
    BitmapPropertyDialog& dlg = Of(opened);
    Choose(dlg.m_listChoice, "Icons");
    EXPECT_TRUE(dlg.m_indexSpin->IsEnabled());
    EXPECT_EQ(dlg.m_indexSpin->GetValue(), 0);
    EXPECT_EQ(dlg.m_indexSpin->GetMin(), 0);
    EXPECT_EQ(dlg.m_indexSpin->GetMax(), 2);
    EXPECT_EQ(PreviewGrey(dlg), 0);
    EXPECT_TRUE(PressOk(dlg));
    EXPECT_EQ(item->GetBitmap(), icons->GetBitmap(0));
    // Both OKs record an entry, including the first, which left the bitmap null. The size is
    // asserted because undo[1] is read next.
    ASSERT_EQ(undo.size(), 2u);
    EXPECT_EQ(undo[1].description, "Edit window bitmap");
    // The entry refers to the fixture's dialog item, not to the static bitmap that was edited.
    EXPECT_EQ(undo[1].item, dialog);
}

TEST_F(BitmapDialogTest, ABitmapOpensAtItsOwnListEvenWhenNamesRepeat)
{
    for (const char* secondName : {"Other", "Icons"}) {
        SCOPED_TRACE(secondName);
        // The second pass needs a document without the first pass's lists; if they remained, the
        // new second list would no longer be at selection 1.
        SetUp();
        AddList("Icons", 2);
        BitmapListResourceItem* second = AddList(secondName, 6);
        StaticBitmapItem* item = AddStaticBitmap();
        item->SetBitmap(second->GetBitmap(3));
        auto opened = Open(item);
        BitmapPropertyDialog& dlg = Of(opened);
        // In the "Icons" pass both entries read the same, so a lookup by name would stop at
        // selection 0. The sizes differ as well: position 3 does not exist in the first list,
        // which has only 0 and 1.
        EXPECT_EQ(dlg.m_listChoice->GetSelection(), 1);
        EXPECT_EQ(dlg.m_indexSpin->GetValue(), 3);
        EXPECT_EQ(dlg.m_indexSpin->GetMax(), 5);
        EXPECT_EQ(PreviewGrey(dlg), 30);
        EXPECT_TRUE(PressOk(dlg));
        EXPECT_EQ(item->GetBitmap(), second->GetBitmap(3));
    }
}

TEST_F(BitmapDialogTest, PickingListsAndPositions)
{
    AddList("Icons", 3);
    BitmapListResourceItem* more = AddList("More", 5);
    AddList("Empty", 0);
    StaticBitmapItem* item = AddStaticBitmap();
    auto opened = Open(item);
    BitmapPropertyDialog& dlg = Of(opened);
    Choose(dlg.m_listChoice, "Icons");
    SetSpin(dlg.m_indexSpin, 2);
    EXPECT_EQ(PreviewGrey(dlg), 20);
    // Another list starts at its first bitmap.
    Choose(dlg.m_listChoice, "More");
    // The spin stood at 2, which is also a valid position in this list, so 0 proves a reset and
    // not just a clamp to the new range.
    EXPECT_EQ(dlg.m_indexSpin->GetValue(), 0);
    EXPECT_EQ(dlg.m_indexSpin->GetMax(), 4);
    EXPECT_EQ(PreviewGrey(dlg), 0);
    SetSpin(dlg.m_indexSpin, 4);
    EXPECT_EQ(PreviewGrey(dlg), 40);
    EXPECT_TRUE(PressOk(dlg));
    EXPECT_EQ(item->GetBitmap(), more->GetBitmap(4));

    // An empty list keeps the picture shown; OK then clears the reference.
    auto again = Open(item);
    BitmapPropertyDialog& second = Of(again);
    Choose(second.m_listChoice, "Empty");
    // Grey 40 belongs to position 4 of "More", the reference this dialog opened with.
    EXPECT_EQ(PreviewGrey(second), 40);
    EXPECT_TRUE(PressOk(second));
    EXPECT_EQ(item->GetBitmap(), nullptr);
}

TEST_F(BitmapDialogTest, WithoutListsBothControlsAreDisabledAndOkKeepsTheReference)
{
    StaticBitmapItem* item = AddStaticBitmap();
    auto opened = Open(item);
    BitmapPropertyDialog& dlg = Of(opened);
    EXPECT_FALSE(dlg.m_listChoice->IsEnabled());
    EXPECT_FALSE(dlg.m_indexSpin->IsEnabled());
    EXPECT_EQ(PreviewGrey(dlg), -1);
    EXPECT_TRUE(PressOk(dlg));
    EXPECT_EQ(item->GetBitmap(), nullptr);
    // OK records one undo entry even though the bitmap did not change.
    EXPECT_EQ(undo.size(), 1u);
}

TEST_F(BitmapDialogTest, ABitmapButtonIsEditedThroughItsOwnMember)
{
    BitmapListResourceItem* icons = AddList("Icons", 3);
    auto* button = Add(new BitmapButtonItem(NewControlArgs(root, "ID_BITMAPBUTTON")));
    auto opened = Open(button);
    BitmapPropertyDialog& dlg = Of(opened);
    EXPECT_EQ(dlg.GetTitle(), "wxBitmapButton dialog");
    // Only the pointer matching the item's type is set; the other stays null.
    EXPECT_EQ(dlg.m_bitmapButtonItem, button);
    EXPECT_EQ(dlg.m_staticBitmapItem, nullptr);
    // Buttons choose their identifier name among the stock names.
    EXPECT_NE(dlg.m_idNameCombo, nullptr);
    Choose(dlg.m_listChoice, "Icons");
    SetSpin(dlg.m_indexSpin, 1);
    EXPECT_TRUE(PressOk(dlg));
    EXPECT_EQ(button->GetBitmap(), icons->GetBitmap(1));
}

TEST_F(BitmapDialogTest, CancelKeepsTheReference)
{
    BitmapListResourceItem* icons = AddList("Icons", 3);
    AddList("More", 5);
    StaticBitmapItem* item = AddStaticBitmap();
    item->SetBitmap(icons->GetBitmap(2));
    // The handler must be registered before RunPropertyDialog, which does not return until the
    // modal dialog ends. It plays the user and supplies the return code.
    ExpectModalCall(
        [](wxDialog* shown) {
            auto* dlg = dynamic_cast<BitmapPropertyDialog*>(shown);
            if (dlg) {
                Choose(dlg->m_listChoice, "More");
                // Position 3 of "More" differs from the original reference in both list and
                // position, so a change stored despite the cancel would show.
                SetSpin(dlg->m_indexSpin, 3);
            }
            return wxID_CANCEL;
        },
        "wxStaticBitmap dialog");
    EXPECT_EQ(RunPropertyDialog(nullptr, *item, context), wxID_CANCEL);
    EXPECT_EQ(item->GetBitmap(), icons->GetBitmap(2));
    EXPECT_TRUE(undo.empty());
}

// The preview draws the bitmap unscaled at its top-left corner and cuts it
// to 64 x 64; the rest stays background.
TEST_F(BitmapDialogTest, ThePreviewShowsTheTopLeftCorner)
{
    BitmapListResourceItem* list = AddBitmapList(*doc, "Pictures", nullptr);
    const struct
    {
        int size;
        bool fillsPreview;
    } cases[] = {{100, true}, {16, false}};
    // The list starts empty and bitmaps are appended in order, so the position in the list matches
    // the index into cases.
    for (const auto& c : cases) {
        auto* bitmap = new BitmapItem("b", list);
        bitmap->GetImage() = Filled(c.size, c.size, 255, 0, 0);
        list->InsertChild(bitmap, -1);
    }
    StaticBitmapItem* item = AddStaticBitmap();
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(cases[index].size);
        item->SetBitmap(list->GetBitmap(index));
        auto opened = Open(item);
        BitmapPropertyDialog& dlg = Of(opened);
        EXPECT_EQ(dlg.m_preview->GetSize(), wxSize(64, 64));
        ShowAndCheck(dlg, index == 0 ? "BitmapPropertyDialog" : "BitmapPropertyDialogSmall");
        // Page 0 holds the preview, which must be visible and drawn before its pixels can be read
        // from the screen.
        dlg.m_notebook->SetSelection(0);
        dlg.Show();
        WaitForDrawn(&dlg);
        const wxImage shot = GrabScreen(dlg.m_preview->GetScreenRect());
        dlg.Hide();
        ASSERT_TRUE(shot.IsOk());
        // The grab covers exactly the preview's rectangle, so (0, 0) here is the preview's own
        // corner.
        auto isRed = [&shot](int x, int y) {
            return shot.GetRed(x, y) == 255 && shot.GetGreen(x, y) == 0 && shot.GetBlue(x, y) == 0;
        };
        EXPECT_TRUE(isRed(1, 1));
        // This is the last pixel of the 16 x 16 bitmap. Centred, that bitmap would span 24 to 39
        // and miss both this point and (1, 1).
        EXPECT_TRUE(isRed(15, 15));
        // Red here for the small bitmap would mean it had been scaled up. The 100 x 100 one covers
        // this point and the preview's last pixel, (63, 63).
        EXPECT_EQ(isRed(40, 40), cases[index].fillsPreview);
        EXPECT_EQ(isRed(63, 63), cases[index].fillsPreview);
    }
}
