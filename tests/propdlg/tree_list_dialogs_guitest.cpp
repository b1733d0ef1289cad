// The tree and list control dialogs: selection and display modes as radio
// buttons, the style flags, the border box that writes wxNO_BORDER when
// unticked, and what OK stores.
#include "propdlg_test_support.h"

#include "items/TreeListItems.h"
#include "model/UndoAction.h"
#include "propdlg/TreeListPropertyDialogs.h"

using namespace propdlg;

namespace {

// The two border bits are used with both controls and don't overlap the tree or list bits below,
// so they can be combined with either group.
constexpr int kTreeListNoBorder = 0x00200000;
constexpr int kTreeListSunken = 0x08000000;

// Tree styles.
constexpr int kMultiple = 0x20;
constexpr int kExtended = 0x40;
constexpr int kHasButtons = 0x1;
constexpr int kEditLabels = 0x200;
constexpr int kLinesAtRoot = 0x8;
constexpr int kVariableRows = 0x80;

// List styles.
constexpr int kIcon = 0x4;
// Tree and list styles reuse the same numbers: 0x8 is kLinesAtRoot for a tree and kSmallIcon here,
// 0x20 is kMultiple and kReport, 0x200 is kEditLabels and kVirtual. A constant from the wrong
// group compiles and sets another flag.
constexpr int kSmallIcon = 0x8;
constexpr int kList = 0x10;
constexpr int kReport = 0x20;
constexpr int kVirtual = 0x200;
constexpr int kListEditLabels = 0x400;
constexpr int kNoHeader = 0x800;
constexpr int kSingleSel = 0x2000;
constexpr int kSortAscending = 0x4000;

}  // namespace

class TreeListDialogTest : public PropertyDialogTest
{
protected:
    // Called in a loop, this adds several items named ID_TREE under the same root. The tests below
    // still expect OK to accept each of them.
    TreeCtrlItem* AddTree(int style) { return Add(new TreeCtrlItem(NewControlArgs(root, "ID_TREE").Style(style))); }
    ListCtrlItem* AddList(int style) { return Add(new ListCtrlItem(NewControlArgs(root, "ID_LIST").Style(style))); }
};

TEST_F(TreeListDialogTest, TreeShowsItsSelectionModeAndFlags)
{
    struct Case
    {
        int style;
        int mode;  // 0 single, 1 multiple, 2 extended
        bool buttons, editLabels, linesAtRoot, variableRows, sunken;
    };
    // Second row: 0x20, 0x1 and 0x08000000 give style 0x08000021, which shows as multiple
    // selection with buttons and a sunken border. In the last row both border bits are set, and
    // the box is still expected ticked.
    const Case cases[] = {
        {0, 0, false, false, false, false, false},
        {kMultiple | kHasButtons | kTreeListSunken, 1, true, false, false, false, true},
        // Both selection bits: extended.
        {kMultiple | kExtended | kEditLabels | kTreeListNoBorder, 2, false, true, false, false, false},
        {kLinesAtRoot | kVariableRows | kTreeListSunken | kTreeListNoBorder, 0, false, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.style);
        TreeCtrlPropertyDialog dlg(nullptr, AddTree(c.style), context);
        EXPECT_EQ(dlg.GetTitle(), "wxTreeCtrl dialog");
        // The array follows the numbering of Case::mode, so the loop checks that the expected
        // radio is on and the others are off.
        wxRadioButton* radios[] = {dlg.m_singleSelRadio, dlg.m_multipleSelRadio, dlg.m_extendedSelRadio};
        for (int mode = 0; mode < 3; ++mode)
            EXPECT_EQ(radios[mode]->GetValue(), mode == c.mode) << mode;
        EXPECT_EQ(dlg.m_hasButtonsCheck->IsChecked(), c.buttons);
        EXPECT_EQ(dlg.m_editLabelsCheck->IsChecked(), c.editLabels);
        EXPECT_EQ(dlg.m_linesAtRootCheck->IsChecked(), c.linesAtRoot);
        EXPECT_EQ(dlg.m_variableRowHeightCheck->IsChecked(), c.variableRows);
        EXPECT_EQ(dlg.m_sunkenBorderCheck->IsChecked(), c.sunken);
    }
}

TEST_F(TreeListDialogTest, TreeOkStoresOnlyWhatWasChanged)
{
    struct Case
    {
        int style;
        int mode;  // the radio selected before OK
        int flip;  // the flag box ticked the other way
        int stored;
    };
    const int kForeign = 0x4000;  // no control stands for it: kept
    // Only what the user changed is written: a flag box, the border box (one
    // border bit), the selection mode (one mode bit).
    const Case cases[] = {
        {0, 0, kHasButtons, kHasButtons},
        {kMultiple | kExtended | kTreeListSunken, 2, kEditLabels, kMultiple | kExtended | kEditLabels | kTreeListSunken},
        {kMultiple | kExtended | kTreeListSunken, 1, kEditLabels, kMultiple | kEditLabels | kTreeListSunken},
        {kTreeListSunken | kTreeListNoBorder | kForeign, 1, kLinesAtRoot,
         kMultiple | kLinesAtRoot | kTreeListSunken | kTreeListNoBorder | kForeign},
        {kTreeListNoBorder | kVariableRows, 0, kTreeListSunken, kVariableRows | kTreeListSunken},
        {kTreeListSunken, 0, kTreeListSunken, kTreeListNoBorder},
    };
    // Third row: 0x08000060 has both selection bits; choosing multiple drops 0x40 and the flip
    // adds 0x200, giving 0x08000220. The second row keeps both bits, as its radio was already the
    // selected one. In the last row, unticking the border box turns 0x08000000 into 0x00200000.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.style << " flip " << c.flip);
        TreeCtrlItem* tree = AddTree(c.style);
        TreeCtrlPropertyDialog dlg(nullptr, tree, context);
        wxRadioButton* radios[] = {dlg.m_singleSelRadio, dlg.m_multipleSelRadio, dlg.m_extendedSelRadio};
        // This may select the radio that is already on, which has to count as no change to the
        // mode.
        Select(radios[c.mode]);
        const std::pair<int, wxCheckBox*> boxes[] = {{kHasButtons, dlg.m_hasButtonsCheck},
                                                     {kEditLabels, dlg.m_editLabelsCheck},
                                                     {kLinesAtRoot, dlg.m_linesAtRootCheck},
                                                     {kVariableRows, dlg.m_variableRowHeightCheck},
                                                     {kTreeListSunken, dlg.m_sunkenBorderCheck}};
        // Only the box whose bit equals c.flip is touched, so a difference in another flag would
        // come from the dialog and not from the test.
        for (const auto& box : boxes)
            if (box.first == c.flip)
                Tick(box.second, !box.second->IsChecked());
        EXPECT_TRUE(PressOk(dlg));
        EXPECT_EQ(tree->GetStyle(), c.stored);
    }
    // The undo list isn't cleared between cases, so its size shows one step for each OK.
    EXPECT_EQ(undo.size(), std::size(cases));
    EXPECT_EQ(undo.back().description, "Edit tree control");
}

TEST_F(TreeListDialogTest, ListShowsItsModeAndFlags)
{
    struct Case
    {
        int style;
        // The numbers follow the order of the radios array below, not the order of the style bits:
        // list is 0 although its bit is higher than the icon bit.
        int mode;  // 0 list, 1 icon, 2 mini-icon, 3 report
        bool editLabels, isVirtual, noHeader, singleSel, sunken;
    };
    // With several mode bits the later radio wins: 0x10 with 0x20 shows report, and 0x4 with 0x8
    // shows mini-icon.
    const Case cases[] = {
        // A new list control.
        {kReport | kTreeListSunken, 3, false, false, false, false, true},
        {kList | kVirtual | kNoHeader, 0, false, true, true, false, false},
        {kIcon | kListEditLabels | kSingleSel, 1, true, false, false, true, false},
        {kSmallIcon, 2, false, false, false, false, false},
        // Several modes: the last of list, icon, mini-icon, report.
        {kList | kReport, 3, false, false, false, false, false},
        {kIcon | kSmallIcon, 2, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.style);
        ListCtrlPropertyDialog dlg(nullptr, AddList(c.style), context);
        EXPECT_EQ(dlg.GetTitle(), "wxListCtrl dialog");
        wxRadioButton* radios[] = {dlg.m_listModeRadio, dlg.m_iconModeRadio, dlg.m_miniIconModeRadio,
                                   dlg.m_reportModeRadio};
        for (int mode = 0; mode < 4; ++mode)
            EXPECT_EQ(radios[mode]->GetValue(), mode == c.mode) << mode;
        EXPECT_EQ(dlg.m_editLabelsCheck->IsChecked(), c.editLabels);
        EXPECT_EQ(dlg.m_virtualCheck->IsChecked(), c.isVirtual);
        EXPECT_EQ(dlg.m_noHeaderCheck->IsChecked(), c.noHeader);
        EXPECT_EQ(dlg.m_singleSelCheck->IsChecked(), c.singleSel);
        EXPECT_EQ(dlg.m_sunkenBorderCheck->IsChecked(), c.sunken);
        EXPECT_EQ(dlg.m_singleSelCheck->GetLabel(), "Set wxLC_SINGLE_SEL style");
    }
}

TEST_F(TreeListDialogTest, ListOkStoresOneModeAndOneBorderBit)
{
    struct Case
    {
        int style;
        int mode;  // the radio selected before OK; -1 none touched
        bool sunken;
        int stored;
    };
    // Third row: 0x230 holds two mode bits and the virtual flag. Choosing icon clears both modes
    // and sets 0x4, so 0x204 is stored, with no border bit because the box ends as it began.
    const Case cases[] = {
        {kReport | kTreeListSunken, 0, true, kList | kTreeListSunken},
        {kReport | kTreeListSunken, 3, false, kReport | kTreeListNoBorder},
        // Another mode leaves only its bit; the border box ticked and back
        // is left alone.
        {kList | kReport | kVirtual, 1, false, kIcon | kVirtual},
        // Shown flags keep their bits; sorting has no control and is kept.
        {kSmallIcon | kNoHeader | kSortAscending | kTreeListSunken | kTreeListNoBorder, 2, true,
         kSmallIcon | kNoHeader | kSortAscending | kTreeListSunken | kTreeListNoBorder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.style);
        ListCtrlItem* list = AddList(c.style);
        ListCtrlPropertyDialog dlg(nullptr, list, context);
        wxRadioButton* radios[] = {dlg.m_listModeRadio, dlg.m_iconModeRadio, dlg.m_miniIconModeRadio,
                                   dlg.m_reportModeRadio};
        Select(radios[c.mode]);
        // Ticking the opposite first makes the box really change, even where it ends in its
        // starting state. In the first row it goes off and on again, and the sunken bit must stay
        // with no wxNO_BORDER added: what counts is the state at OK, not whether the box was
        // touched.
        Tick(dlg.m_sunkenBorderCheck, !c.sunken);
        Tick(dlg.m_sunkenBorderCheck, c.sunken);
        // No row starts with this flag or lists it in its stored value, so it is added to the
        // expected style below.
        Tick(dlg.m_singleSelCheck, true);
        EXPECT_TRUE(PressOk(dlg));
        EXPECT_EQ(list->GetStyle(), c.stored | kSingleSel);
    }
    EXPECT_EQ(undo.back().description, "Edit list control");
}

TEST_F(TreeListDialogTest, AnUntouchedOkKeepsTheStyleCancelKeepsEverything)
{
    // No mode bit: the group shows its first button, and OK without an edit
    // still stores no mode.
    ListCtrlItem* list = AddList(kNoHeader);
    {
        // The inner scope destroys the dialog before the item is checked and before the next
        // dialog is made for the same item.
        ListCtrlPropertyDialog dlg(nullptr, list, context);
        EXPECT_TRUE(PressOk(dlg));
    }
    EXPECT_EQ(list->GetStyle(), kNoHeader);
    // An OK without an edit still records a step. This count is also the baseline for the
    // cancelled dialog below.
    ASSERT_EQ(undo.size(), 1u);
    {
        ListCtrlPropertyDialog dlg(nullptr, list, context);
        Select(dlg.m_reportModeRadio);
        // The mode and the extra style text are both edited, so the checks after the scope would
        // notice if either reached the item without OK.
        Type(dlg.m_styleFlagsText, "wxLC_HRULES");
        // Cancel: the dialog goes without its write-back.
    }
    EXPECT_EQ(list->GetStyle(), kNoHeader);
    EXPECT_EQ(list->Settings().extraStyle, "");
    // The one step is still the one from the first OK, so the abandoned dialog recorded nothing.
    EXPECT_EQ(undo.size(), 1u);
}

TEST_F(TreeListDialogTest, ShowEverythingWhole)
{
    {
        TreeCtrlPropertyDialog dlg(nullptr, AddTree(kHasButtons | kTreeListSunken), context);
        ShowAndCheck(dlg, "TreeCtrlPropertyDialog");
    }
    {
        // This is the style that the list test above uses for a new list control. Each dialog has
        // its own scope, so the first is gone before the second is made.
        ListCtrlPropertyDialog dlg(nullptr, AddList(kReport | kTreeListSunken), context);
        ShowAndCheck(dlg, "ListCtrlPropertyDialog");
    }
}
