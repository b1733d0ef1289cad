// The panel, scrolled window and grid dialogs: the "Settings" box of the
// panel-like windows with its border choice, the scrolling options, the
// grid settings, and what OK stores.
#include "propdlg_test_support.h"

#include "items/GridItem.h"
#include "items/PanelItems.h"
#include "model/UndoAction.h"
#include "propdlg/GridPropertyDialog.h"
#include "propdlg/PanelPropertyDialogs.h"

using namespace propdlg;

namespace {

// These values match the wxWidgets window style flags of the same meaning. The tests spell them
// out as numbers because the styles are stored as a plain int.
constexpr int kHScroll = 0x40000000;
// 0x80000000 doesn't fit a positive 32-bit int, so it starts as unsigned and is cast; the result
// is the sign bit alone, a negative number. It still combines with the other bits through | and ^
// as usual.
constexpr int kVScroll = static_cast<int>(0x80000000u);
constexpr int kClipChildren = 0x00400000;
constexpr int kWantsChars = 0x00040000;
constexpr int kSunken = 0x08000000;
constexpr int kRaised = 0x04000000;

}  // namespace

class PanelDialogTest : public PropertyDialogTest
{
protected:
    // Each call appends another panel under the same ID name. The tests that press OK without
    // touching the name expect it to pass even when earlier panels of that name are still in root.
    PanelItem* AddPanel(int style) { return Add(new PanelItem(NewControlArgs(root, "ID_PANEL").Style(style))); }
    ScrolledWindowItem* AddScrolled(int style)
    {
        return Add(new ScrolledWindowItem(NewControlArgs(root, "ID_SCROLLED").Style(style)));
    }
};

// What the box shows for a style, and what OK stores once one control has
// changed (here wxWANTS_CHARS is flipped): its bit, the rest as stored.
TEST_F(PanelDialogTest, SettingsBoxShowsTheStyleAndOkStoresTheChangedBit)
{
    struct Case
    {
        int style;
        bool vscroll, hscroll, wantsChars, clipChildren;
        int border;  // entry of the border choice
        // The style as OK would store it if wxWANTS_CHARS had not been flipped; the flip is
        // applied in the final check, not here.
        int stored;
    };
    const Case cases[] = {
        {0, false, false, false, false, 0, 0},
        {kVScroll | kHScroll, true, true, false, false, 0, kVScroll | kHScroll},
        {kWantsChars | kClipChildren | kRaised, false, false, true, true, 1, kWantsChars | kClipChildren | kRaised},
        // Both border bits: the sunken entry; left alone, both bits stay.
        {kRaised | kSunken, false, false, false, false, 2, kRaised | kSunken},
    };
    for (const Case& c : cases) {
        // Names the failing row by its style in hex, since all rows run through the same checks.
        SCOPED_TRACE(testing::Message() << std::hex << c.style);
        PanelItem* panel = AddPanel(c.style);
        PanelPropertyDialog dlg(nullptr, panel, context);
        EXPECT_EQ(dlg.GetTitle(), "wxPanel dialog");
        EXPECT_EQ(dlg.m_vscrollCheck->IsChecked(), c.vscroll);
        EXPECT_EQ(dlg.m_hscrollCheck->IsChecked(), c.hscroll);
        EXPECT_EQ(dlg.m_wantsCharsCheck->IsChecked(), c.wantsChars);
        EXPECT_EQ(dlg.m_clipChildrenCheck->IsChecked(), c.clipChildren);
        EXPECT_EQ(dlg.m_borderChoice->GetSelection(), c.border);
        Tick(dlg.m_wantsCharsCheck, !c.wantsChars);
        EXPECT_TRUE(PressOk(dlg));
        // XOR covers both directions of the flip. The row with style 0 ends as kWantsChars, while
        // the row holding kWantsChars, kClipChildren and kRaised ends as the last two only.
        EXPECT_EQ(panel->GetStyle(), c.stored ^ kWantsChars);
    }
}

TEST_F(PanelDialogTest, LabelsNameTheStyles)
{
    PanelPropertyDialog dlg(nullptr, AddPanel(0), context);
    EXPECT_EQ(dlg.m_vscrollCheck->GetLabel(), "Set wxVSCROLL style (MSW only)");
    EXPECT_EQ(dlg.m_clipChildrenCheck->GetLabel(), "Set wxCLIP_CHILDREN style (MSW only)");
    const wxArrayString entries = dlg.m_borderChoice->GetStrings();
    // Must stop the test on a wrong count, because the checks below index up to entries[2]. The
    // order matters too: other tests compare GetSelection() with 0, 1 and 2 for none, raised and
    // sunken.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], "Set wxNO_BORDER style");
    EXPECT_EQ(entries[1], "Set wxRAISED_BORDER style");
    EXPECT_EQ(entries[2], "Set wxSUNKEN_BORDER style");
}

TEST_F(PanelDialogTest, EditsStoreTheirBitsKeepOthersAndRecordUndo)
{
    // Shows that OK changes single bits of the old style instead of building a new style from the
    // controls.
    const int foreign = 0x00000100;  // a bit no control stands for
    PanelItem* panel = AddPanel(kSunken | foreign);
    PanelPropertyDialog dlg(nullptr, panel, context);
    Tick(dlg.m_hscrollCheck, true);
    Choose(dlg.m_borderChoice, "Set wxNO_BORDER style");
    // This text is kept as a string in extraStyle and adds no bit to the numeric style, as the
    // next check on GetStyle() shows.
    Type(dlg.m_styleFlagsText, "wxTAB_TRAVERSAL");
    EXPECT_TRUE(PressOk(dlg));
    // From 0x08000100, the tick adds 0x40000000 and the border choice clears 0x08000000, which
    // leaves 0x40000100.
    EXPECT_EQ(panel->GetStyle(), kHScroll | foreign);
    EXPECT_EQ(panel->Settings().extraStyle, "wxTAB_TRAVERSAL");
    ASSERT_EQ(undo.size(), 1u);
    EXPECT_EQ(undo[0].type, UndoDialogContent);
    // The undo step is recorded for the whole dialog resource, not for the edited panel.
    EXPECT_EQ(undo[0].item, dialog);
    EXPECT_EQ(undo[0].description, "Edit panel");
}

TEST_F(PanelDialogTest, AnUntouchedOkKeepsTheStyleAndStillRecordsUndo)
{
    // The choice can show only one border, here the sunken one. Writing that selection back
    // without checking whether it changed would drop the raised bit.
    PanelItem* panel = AddPanel(kRaised | kSunken);
    PanelPropertyDialog dlg(nullptr, panel, context);
    EXPECT_TRUE(PressOk(dlg));
    EXPECT_EQ(panel->GetStyle(), kRaised | kSunken);
    ASSERT_EQ(undo.size(), 1u);
    EXPECT_EQ(undo[0].description, "Edit panel");
}

TEST_F(PanelDialogTest, ADuplicateNameIsRefused)
{
    Add(new PanelItem(NewControlArgs(root, "ID_TAKEN").Id(10001)));
    PanelItem* panel = AddPanel(0);
    PanelPropertyDialog dlg(nullptr, panel, context);
    Type(dlg.m_idNameText, "ID_TAKEN");
    // Has to come before PressOk: the message box opens during that call, and without an answer
    // ready it would wait for a user.
    ExpectModal(wxID_OK, "is already used by the ");
    EXPECT_FALSE(PressOk(dlg));
    // A refused OK leaves no trace: the item keeps its old name and no undo step is recorded.
    EXPECT_EQ(panel->GetIdName(), "ID_PANEL");
    EXPECT_TRUE(undo.empty());
}

TEST_F(PanelDialogTest, ScrolledWindowShowsAndStoresItsScrollbars)
{
    ScrolledWindowItem* scrolled = AddScrolled(kVScroll | kRaised);
    ScrolledWindowPropertyDialog dlg(nullptr, scrolled, context);
    EXPECT_EQ(dlg.GetTitle(), "wxScrolledWindow dialog");
    EXPECT_TRUE(dlg.m_vscrollCheck->IsChecked());
    EXPECT_EQ(dlg.m_borderChoice->GetSelection(), 1);
    // A new item's set-up.
    EXPECT_TRUE(dlg.m_setScrollbarsCheck->IsChecked());
    // Same order as the numbers in shown, so the index printed on a failure identifies the spin.
    const wxSpinCtrl* spins[] = {dlg.m_pixelsPerUnitXSpin, dlg.m_pixelsPerUnitYSpin, dlg.m_unitsXSpin,
                                 dlg.m_unitsYSpin,         dlg.m_positionXSpin,      dlg.m_positionYSpin};
    const int shown[] = {10, 10, 20, 100, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(spins[i]->GetValue(), shown[i]) << i;

    // Unticking the set-up leaves the spins usable, and they are stored.
    Tick(dlg.m_setScrollbarsCheck, false);
    EXPECT_TRUE(dlg.m_unitsXSpin->IsEnabled());
    // Only three of the six spins are changed, so the checks after OK also prove that the other
    // three keep their values of 10, 20 and 0.
    SetSpin(dlg.m_pixelsPerUnitXSpin, 5);
    SetSpin(dlg.m_unitsYSpin, 9999);
    SetSpin(dlg.m_positionYSpin, 3);
    Choose(dlg.m_borderChoice, "Set wxSUNKEN_BORDER style");
    EXPECT_TRUE(PressOk(dlg));
    EXPECT_FALSE(scrolled->setScrollbars);
    EXPECT_EQ(scrolled->pixelsPerUnitX, 5);
    EXPECT_EQ(scrolled->pixelsPerUnitY, 10);
    EXPECT_EQ(scrolled->unitsX, 20);
    EXPECT_EQ(scrolled->unitsY, 9999);
    EXPECT_EQ(scrolled->positionX, 0);
    EXPECT_EQ(scrolled->positionY, 3);
    // The new border replaces the raised bit, and the vertical scroll bit, which was not edited,
    // stays.
    EXPECT_EQ(scrolled->GetStyle(), kVScroll | kSunken);
    ASSERT_EQ(undo.size(), 1u);
    EXPECT_EQ(undo[0].description, "Edit scrolled window");
}

TEST_F(PanelDialogTest, ScrolledWindowKeepsNumbersItsSpinsCannotShow)
{
    ScrolledWindowItem* scrolled = AddScrolled(0);
    // Set before the dialog is built, since its spins already show the item's values right after
    // construction.
    scrolled->unitsX = 50000;
    scrolled->positionY = -4;
    ScrolledWindowPropertyDialog dlg(nullptr, scrolled, context);
    // The spins limit what they show: 50000 becomes 10000 and -4 becomes 0.
    EXPECT_EQ(dlg.m_unitsXSpin->GetValue(), 10000);
    EXPECT_EQ(dlg.m_positionYSpin->GetValue(), 0);
    EXPECT_TRUE(PressOk(dlg));
    // OK must store a spin only if the user changed it. Copying each shown value back would turn
    // 50000 into 10000 just by opening the dialog and pressing OK.
    EXPECT_EQ(scrolled->unitsX, 50000);
    EXPECT_EQ(scrolled->positionY, -4);
}

class GridDialogTest : public PropertyDialogTest
{
protected:
    // The style is not zero, so a test can tell a style left alone from one that was reset.
    GridItem* AddGrid() { return Add(new GridItem(NewControlArgs(root, "ID_GRID").Style(0x00040000))); }
};

TEST_F(GridDialogTest, ANewGridOpensWithItsSettingsAndOkWritesThemBack)
{
    GridItem* grid = AddGrid();
    GridPropertyDialog dlg(nullptr, grid, context);
    EXPECT_EQ(dlg.GetTitle(), "wxGrid dialog");
    EXPECT_TRUE(dlg.m_initGridCheck->IsChecked());
    EXPECT_TRUE(dlg.m_editableCheck->IsChecked());
    EXPECT_EQ(dlg.m_rowsSpin->GetValue(), 10);
    EXPECT_EQ(dlg.m_colsSpin->GetValue(), 10);
    EXPECT_EQ(dlg.m_selectionModeChoice->GetStringSelection(), "wxGridSelectCells");
    // The next test stores both ends of this range, 0 rows and 1000 columns.
    EXPECT_EQ(dlg.m_rowsSpin->GetMin(), 0);
    EXPECT_EQ(dlg.m_rowsSpin->GetMax(), 1000);
    EXPECT_TRUE(PressOk(dlg));
    EXPECT_TRUE(grid->initialise);
    EXPECT_TRUE(grid->editable);
    EXPECT_EQ(grid->rows, 10);
    EXPECT_EQ(grid->columns, 10);
    EXPECT_EQ(grid->selectionMode, GridItem::SelectCells);
    ASSERT_EQ(undo.size(), 1u);
    EXPECT_EQ(undo[0].description, "Edit grid window");
}

TEST_F(GridDialogTest, SelectionModesAndCountsAreStoredAndTheStyleIsLeftAlone)
{
    const struct
    {
        const char* entry;
        // Serves both as the entry's position in the choice and as the value stored in
        // selectionMode.
        int mode;
    } modes[] = {{"wxGridSelectCells", 0}, {"wxGridSelectRows", 1}, {"wxGridSelectColumns", 2}};
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.entry);
        GridItem* grid = AddGrid();
        // Starts from a different mode than the one to be picked, so the pick is a real change:
        // mode 2 starts from (2 + 1) % 3 = 0.
        grid->selectionMode = (mode.mode + 1) % 3;
        GridPropertyDialog dlg(nullptr, grid, context);
        EXPECT_EQ(dlg.m_selectionModeChoice->GetSelection(), (mode.mode + 1) % 3);
        Choose(dlg.m_selectionModeChoice, mode.entry);
        SetSpin(dlg.m_rowsSpin, 0);
        SetSpin(dlg.m_colsSpin, 1000);
        Tick(dlg.m_initGridCheck, false);
        Tick(dlg.m_editableCheck, false);
        Type(dlg.m_styleFlagsText, "wxBORDER_THEME");
        EXPECT_TRUE(PressOk(dlg));
        EXPECT_EQ(grid->selectionMode, mode.mode);
        EXPECT_EQ(grid->rows, 0);
        EXPECT_EQ(grid->columns, 1000);
        EXPECT_FALSE(grid->initialise);
        EXPECT_FALSE(grid->editable);
        // The typed flag goes to extraStyle only, and the number given by AddGrid comes through
        // unchanged.
        EXPECT_EQ(grid->GetStyle(), 0x00040000);
        EXPECT_EQ(grid->Settings().extraStyle, "wxBORDER_THEME");
    }
}

// Each dialog gets its own block so that it is destroyed before the next one opens. The names
// passed to ShowAndCheck also become picture file names, so they must differ.
TEST_F(PanelDialogTest, ShowEverythingWhole)
{
    {
        PanelPropertyDialog dlg(nullptr, AddPanel(kSunken), context);
        ShowAndCheck(dlg, "PanelPropertyDialog");
    }
    {
        ScrolledWindowPropertyDialog dlg(nullptr, AddScrolled(0), context);
        ShowAndCheck(dlg, "ScrolledWindowPropertyDialog");
    }
    {
        GridPropertyDialog dlg(nullptr, Add(new GridItem(NewControlArgs(root, "ID_GRID"))), context);
        ShowAndCheck(dlg, "GridPropertyDialog");
    }
}
