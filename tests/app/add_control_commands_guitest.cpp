// The add-control and sizer commands: every command's new element, where it
// lands by the insert mode, the tree and live preview after it, and undo
// restoring the dialog's record byte for byte.
#include "app/AddControlCommands.h"
#include "app/SizerCommands.h"
#include "app/design_test_support.h"
#include "items/DocumentBuilding.h"
#include "items/SpacerItem.h"
#include "items/WindowItem.h"
#include "model/UndoAction.h"
#include "views/DocumentTree.h"

namespace
{

// Runs the commands that add controls and sizers against the fixture's dialog, whose root sizer
// starts with two children, one and two. Two tables give each command's expected result, and the
// tests loop over them, checking the item, the undo label, the selection, the tree and the live
// sizers. Each round undoes its own steps and compares the dialog's record with the bytes taken at
// the start, so the next round begins from the same dialog. After undoing, Refetch is called
// before the fixture's items are used again. The last test walks the tree's nodes and updates the
// menus for each.
struct AddCase
{
    int id;
    // Null skips the name check, as in the CmdAddForeignControl row.
    const char* className;  // the new item's name
    const char* idName;     // null: not a control
    // Compared as an int with GetStyle(). A style with the top bit set, such as 0xC0000000 for
    // wxScrolledWindow, needs its cast because a braced initializer rejects the narrowing from
    // unsigned.
    int style;
    int width, height;
    // Checked apart from the numbers: the wxButton row expects a stored width of 20 and the
    // default flag as well.
    bool defaultWidth, defaultHeight;
    // The label without its "Undo: " prefix; it also names the row in failure traces.
    const char* undo;
};

// A new add command needs a row here, because the test compares the row count with
// AddControlCommands().count. The two wxStaticLine rows share class and identifier and differ in
// style, in the defaulted dimension and in the undo text.
const AddCase kAddCases[] = {
    {CmdAddButton, "wxButton", "ID_BUTTON", 0, 20, 20, true, true, "Add wxButton"},
    {CmdAddCheckBox, "wxCheckBox", "ID_CHECKBOX", 0, 20, 20, true, true, "Add wxCheckBox"},
    {CmdAddStaticText, "wxStaticText", "ID_TEXT", 0, 20, 20, true, true, "Add wxStaticText"},
    {CmdAddHorizontalStaticLine, "wxStaticLine", "ID_LINE", 0x4, 20, 20, false, true, "Add wxStaticLine (horiz.)"},
    {CmdAddVerticalStaticLine, "wxStaticLine", "ID_LINE", 0x8, 20, 20, true, false, "Add wxStaticLine (vert.)"},
    {CmdAddTextCtrl, "wxTextCtrl", "ID_TEXTCTRL", 0, 80, 20, false, true, "Add single-line wxTextCtrl"},
    {CmdAddMultiLineTextCtrl, "wxTextCtrl", "ID_TEXTCTRL", 0x20, 80, 40, false, false, "Add multi-line wxTextCtrl"},
    // The command passes style 0; the radio box and list box items add the
    // one mode bit they always carry (wxRA_SPECIFY_COLS, wxLB_SINGLE).
    {CmdAddRadioBox, "wxRadioBox", "ID_RADIOBOX", 0x4, 20, 20, true, true, "Add wxRadioBox"},
    {CmdAddRadioButton, "wxRadioButton", "ID_RADIOBUTTON", 0, 20, 20, true, true, "Add wxRadioButton"},
    {CmdAddListBox, "wxListBox", "ID_LISTBOX", 0x20, 80, 100, false, false, "Add wxListBox"},
    {CmdAddComboBox, "wxComboBox", "ID_COMBO", 0x20, 100, 20, false, true, "Add wxComboBox"},
    {CmdAddChoice, "wxChoice", "ID_CHOICE", 0, 100, 20, false, true, "Add wxChoice"},
    {CmdAddGauge, "wxGauge", "ID_GAUGE", 0, 100, 20, false, true, "Add wxGauge"},
    {CmdAddSlider, "wxSlider", "ID_SLIDER", 0, 100, 20, false, true, "Add wxSlider"},
    {CmdAddSpinButton, "wxSpinButton", "ID_SPINBUTTON", 0x8, 20, 20, true, true, "Add wxSpinButton"},
    {CmdAddSpinCtrl, "wxSpinCtrl", "ID_SPINCTRL", 0, 120, 20, true, true, "Add wxSpinCtrl"},
    {CmdAddSpacer, "Spacer", nullptr, 0, 20, 20, false, false, "Add spacer"},
    {CmdAddForeignControl, nullptr, "ID_FOREIGN", 0, 100, 100, false, false, "Add Foreign Control"},
    {CmdAddStaticBitmap, "wxStaticBitmap", "ID_STATICBITMAP", 0, 20, 20, true, true, "Add wxStaticBitmap"},
    {CmdAddBitmapButton, "wxBitmapButton", "ID_BITMAPBUTTON", 0, 20, 20, true, true, "Add wxBitmapButton"},
    {CmdAddListCtrl, "wxListCtrl", "ID_LISTCTRL", 0x08000020, 160, 120, false, false, "Add wxListCtrl"},
    {CmdAddTreeCtrl, "wxTreeCtrl", "ID_TREECTRL", 0x08000009, 120, 160, false, false, "Add wxTreeCtrl"},
    {CmdAddSplitterWindow, "wxSplitterWindow", "ID_SPLITTER", 0x00400300, 200, 160, false, false,
     "Add wxSplitterWindow"},
    {CmdAddGrid, "wxGrid", "ID_GRID", 0x00040000, 200, 160, false, false, "Add wxGrid"},
    {CmdAddPanel, "wxPanel", "ID_PANEL", 0, 200, 160, false, false, "Add wxPanel"},
    {CmdAddScrolledWindow, "wxScrolledWindow", "ID_SCROLLED", static_cast<int>(0xC0000000u), 200, 160, false, false,
     "Add wxScrolledWindow"},
    {CmdAddNotebook, "wxNotebook", "ID_NOTEBOOK", 0, 200, 160, false, false, "Add wxNotebook"},
};

// An ASSERT that fails in here ends only this function; the calling test carries on with its next
// check.
void ExpectNewElement(const AddCase& c, ResourceItem* item)
{
    ASSERT_TRUE(item);
    SCOPED_TRACE(c.undo);
    if (c.className) {
        EXPECT_EQ(item->GetName(), c.className);
    }
    auto* child = dynamic_cast<SizerChildItem*>(item);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->GetProportion(), 0);
    // Proportion, flags and border are the same for every row and so are not in the table.
    // SizerCommandsAppendOrWrap expects the same flags of an appended sizer.
    EXPECT_EQ(child->GetFlags(), 0x9F0);
    EXPECT_EQ(child->GetBorder(), 5);
    // The spacer row ends here with only its size compared, so its style and default columns are
    // not checked.
    if (!c.idName) {
        auto* spacer = dynamic_cast<SpacerItem*>(item);
        ASSERT_TRUE(spacer);
        EXPECT_EQ(spacer->GetWidth(), c.width);
        EXPECT_EQ(spacer->GetHeight(), c.height);
        return;
    }
    auto* control = dynamic_cast<WindowItem*>(item);
    ASSERT_TRUE(control);
    EXPECT_EQ(item->GetSubKind(), desControl);
    EXPECT_EQ(control->GetIdName(), c.idName);
    EXPECT_EQ(control->GetIdValue(), -1);
    EXPECT_EQ(control->GetStyle(), c.style);
    EXPECT_EQ(control->GetWidth(), c.width);
    EXPECT_EQ(control->GetHeight(), c.height);
    EXPECT_EQ(control->HasDefaultWidth(), c.defaultWidth);
    EXPECT_EQ(control->HasDefaultHeight(), c.defaultHeight);
}

}  // namespace

TEST_F(DesignFrameTest, EveryAddCommandBuildsItsElementBeforeAndAfterTheSelection)
{
    ASSERT_EQ(AddControlCommands().count, std::size(kAddCases));
    // The baseline for every row: a row that left anything behind would fail its own comparison at
    // the end, not a later row's.
    const std::string before = ItemRecordBytes(*dialog);
    for (const AddCase& c : kAddCases) {
        SCOPED_TRACE(c.undo);
        // Insert after with the root sizer selected: the sizer's last child.
        frame->SetInsertBefore(false);
        // The mode is set anew for each row because the row before ended with CmdInsertBefore in
        // force.
        Select(root);
        Run(c.id);
        // An ASSERT, so that GetChild(2) below is not reached with too few children.
        ASSERT_EQ(root->GetChildCount(), 3u);
        ExpectNewElement(c, root->GetChild(2));
        EXPECT_EQ(Selected(), root);
        EXPECT_EQ(UndoLabel(), wxString("Undo: ") + c.undo);
        // The status text must already count the new child, although the selection itself has not
        // changed.
        EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "Current selection: wxBoxSizer V [children: 3, option: 0]");

        // Insert before with the second button selected: directly before it.
        Run(CmdInsertBefore);
        Select(two);
        Run(c.id);
        // The order is now one, the new element, two, and the element from the first step, so the
        // new one is at 1 and two has moved from 1 to 2.
        ASSERT_EQ(root->GetChildCount(), 4u);
        ExpectNewElement(c, root->GetChild(1));
        EXPECT_EQ(root->GetChild(2), two);
        EXPECT_EQ(Selected(), two);
        ExpectTreeMatches(tree, NodeOf(tree, dialog), dialog);
        ExpectLiveSizersMatch(root);

        // Both steps taken back: the dialog as it was, byte for byte.
        frame->Undo();
        // Two undos for two add commands. If CmdInsertBefore recorded a step of its own, the first
        // added element would remain and the bytes would differ.
        frame->Undo();
        Refetch();
        EXPECT_EQ(ItemRecordBytes(*dialog), before);
        ExpectTreeMatches(tree, NodeOf(tree, dialog), dialog);
        Select(root);
        PumpEvents();
        // Compared again here because the preview has to follow an undo as well as an add.
        ExpectLiveSizersMatch(root);
    }
}

TEST_F(DesignFrameTest, AddingNeedsASizerOrAnElementInOne)
{
    // The dialog itself selected: nothing is added and nothing recorded.
    Select(dialog);
    Run(CmdAddButton);
    EXPECT_EQ(root->GetChildCount(), 2u);
    // This also relies on the fixture starting with an empty undo history, since an earlier step
    // would make CanUndo() true.
    EXPECT_FALSE(frame->CanUndo());
    // Two buttons in a row get the same identifier name, both automatic.
    Select(root);
    Run(CmdAddButton);
    // The first add leaves root selected, so the second one also appends at the end and the
    // buttons land at 2 and 3.
    Run(CmdAddButton);
    auto* a = static_cast<WindowItem*>(root->GetChild(2));
    auto* b = static_cast<WindowItem*>(root->GetChild(3));
    EXPECT_EQ(a->GetIdName(), "ID_BUTTON");
    EXPECT_EQ(b->GetIdName(), "ID_BUTTON");
}

// One command has two undo texts because the same id either adds a sizer beside the selection or
// wraps the selection, depending on whether CmdAppendSizers or CmdInsertSizers was run last.
struct SizerCase
{
    int id;
    // The item's full name with its orientation, also expected word for word in the status bar.
    const char* name;
    const char* appendUndo;
    const char* insertUndo;
};

const SizerCase kSizerCases[] = {
    {CmdAddVBoxSizer, "wxBoxSizer V", "Add wxBoxSizer V", "Insert wxBoxSizer V"},
    {CmdAddHBoxSizer, "wxBoxSizer H", "Add wxBoxSizer H", "Insert wxBoxSizer H"},
    {CmdAddVStaticBoxSizer, "wxStaticBoxSizer V", "Add wxStaticBoxSizer V", "Insert wxStaticBoxSizer V"},
    {CmdAddHStaticBoxSizer, "wxStaticBoxSizer H", "Add wxStaticBoxSizer H", "Insert wxStaticBoxSizer H"},
    {CmdAddGridSizer, "wxGridSizer", "Add wxGridSizer", "Insert wxGridSizer"},
    {CmdAddFlexGridSizer, "wxFlexGridSizer", "Add wxFlexGridSizer", "Insert wxFlexGridSizer"},
};

// Each case runs its command three times on a growing dialog: it appends after one, wraps two,
// then wraps the root. The later indexes depend on the earlier steps.
TEST_F(DesignFrameTest, SizerCommandsAppendOrWrap)
{
    ASSERT_EQ(AddSizerCommands().count, std::size(kSizerCases));
    const std::string before = ItemRecordBytes(*dialog);
    for (const SizerCase& c : kSizerCases) {
        SCOPED_TRACE(c.name);
        // Append mode, after the first button.
        Run(CmdAppendSizers);
        // Both modes are chosen again in each round, as the case before left CmdInsertSizers in
        // force.
        Run(CmdInsertAfter);
        Select(one);
        Run(c.id);
        ASSERT_EQ(root->GetChildCount(), 3u);
        ResourceItem* added = root->GetChild(1);
        EXPECT_EQ(added->GetName(), c.name);
        EXPECT_EQ(static_cast<SizerChildItem*>(added)->GetFlags(), 0x9F0);
        EXPECT_EQ(UndoLabel(), wxString("Undo: ") + c.appendUndo);
        EXPECT_EQ(Selected(), one);
        ExpectLiveSizersMatch(root);

        // Insert mode on a button: the new sizer takes its place and holds it.
        Run(CmdInsertSizers);
        Select(two);
        // Kept to show that wrapping leaves the wrapped item's own flags alone.
        const int twoFlags = two->GetFlags();
        Run(c.id);
        // The wrapper is at 2, not 1, because the sizer appended after one has pushed two along.
        ResourceItem* wrapper = root->GetChild(2);
        EXPECT_EQ(wrapper->GetName(), c.name);
        ASSERT_EQ(wrapper->GetChildCount(), 1u);
        EXPECT_EQ(wrapper->GetChild(0), two);
        EXPECT_EQ(two->GetFlags(), twoFlags);
        // Wrapping moves the selection to the new sizer, whereas appending left it on one.
        EXPECT_EQ(Selected(), wrapper);
        EXPECT_EQ(UndoLabel(), wxString("Undo: ") + c.insertUndo);
        EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0),
                  wxString::Format("Current selection: %s [children: 1, option: 0]", c.name));

        // Insert mode on the root sizer: the new sizer becomes the root.
        Select(root);
        Run(c.id);
        // The dialog is fetched again before its new root sizer is read. The fixture's root still
        // points at the old root sizer, which must now be the only child of the new one.
        dialog = CurrentDialog();
        ASSERT_TRUE(dialog->GetRootSizer());
        EXPECT_EQ(dialog->GetRootSizer()->GetName(), c.name);
        ASSERT_EQ(dialog->GetRootSizer()->GetChildCount(), 1u);
        EXPECT_EQ(dialog->GetRootSizer()->GetChild(0), root);
        ExpectTreeMatches(tree, NodeOf(tree, dialog), dialog);
        PumpEvents();
        ExpectLiveSizersMatch(dialog->GetRootSizer());

        // One undo for each run of the command, so a wrap must be a single step although it both
        // adds a sizer and moves an item into it.
        for (int i = 0; i < 3; ++i)
            frame->Undo();
        Refetch();
        EXPECT_EQ(ItemRecordBytes(*dialog), before);
        ExpectTreeMatches(tree, NodeOf(tree, dialog), dialog);
    }
}

// Update-UI over every menu item and tool of the frame, for a selection of
// every kind, asserts nothing (a check mark on an item that can't carry one
// would).
TEST_F(DesignFrameTest, UpdatingEveryMenuAndToolAssertsNothing)
{
    // These give the tree more kinds of node to select than the dialog alone would.
    AddMenuBar(*doc, "Bar", tree, false);
    AddToolBar(*doc, "Tools", tree, false);
    AddBitmapList(*doc, "Bitmaps", tree);
    doc->AddCSharpSource("a.cs", tree);
    std::vector<wxTreeItemId> nodes;
    // A std::function, since the lambda has to call itself by name. Each level has its own cookie,
    // so walking a node's children does not disturb the walk over its siblings.
    std::function<void(const wxTreeItemId&)> collect = [&](const wxTreeItemId& node) {
        nodes.push_back(node);
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(node, cookie); child.IsOk();
             child = tree->GetNextChild(node, cookie))
            collect(child);
    };
    collect(tree->GetRootItem());
    // Guards against a nearly empty tree, with which the loop below would pass without testing
    // much.
    ASSERT_GT(nodes.size(), 12u);
    wxMenuBar* menuBar = frame->GetMenuBar();
    for (const wxTreeItemId& node : nodes) {
        tree->SelectItem(node);
        PumpEvents();
        // Covers the frame and its child windows; the menus are then updated one by one, with the
        // frame as the handler that answers.
        frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        for (size_t i = 0; i < menuBar->GetMenuCount(); ++i)
            menuBar->GetMenu(i)->UpdateUI(frame);
    }
    // With the root sizer selected the add commands are enabled and Cut is not.
    Select(root);
    PumpEvents();
    // The enabled and checked states read below are those set by the last update, so the menus
    // must be updated after the selection changes.
    for (size_t i = 0; i < menuBar->GetMenuCount(); ++i)
        menuBar->GetMenu(i)->UpdateUI(frame);
    EXPECT_TRUE(menuBar->IsEnabled(CmdAddButton));
    EXPECT_FALSE(menuBar->IsEnabled(CmdCut));
    // No insert mode is chosen in this test, so this checks the one the frame starts with.
    EXPECT_TRUE(menuBar->IsChecked(CmdInsertAfter));
    EXPECT_TRUE(menuBar->IsEnabled(CmdImportXml));
}
