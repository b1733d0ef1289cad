// The menu item pane as the user works with it: what each entry type
// enables, edits that store into the selected entry at once and mark the
// document modified, the tree names the label gives, the stock identifiers,
// the bitmap, and a pane whose entry has gone.
#include "pane_test_support.h"

#include "items/DocumentBuilding.h"
#include "layouts/LayoutIds.h"
#include "pictures/ProgramBitmaps.h"
#include "views/DocumentTree.h"
#include "views/MenuItemPanel.h"
#include "views/ToolBitmapPreviewCtrl.h"

#include <wx/dialog.h>
#include <wx/uiaction.h>

#include <functional>

namespace {

// Gives each test a menu bar with one File submenu, to which the tests append their entries, and a
// pane placed to the right of the 240 pixel wide tree. The pane is a child of the frame, so the
// base class's TearDown removes it too.
class MenuItemPanelTest : public PaneTest
{
protected:
    void SetUp() override
    {
        // Must come first: it makes the frame, the tree, the document and the context that the
        // lines below use.
        PaneTest::SetUp();
        menuBar = AddMenuBar(*doc, "MyMenuBarFunc", tree, false);
        menu = AddEntry(menuBar, desMenuItemSubMenu, "File");
        pane = new MenuItemPanel(frame, context, wxID_ANY, wxPoint(250, 0));
    }

    // Shows an entry in the pane. It is selected first because the pane stores only into its own
    // entry while that is selected. The loading flag is set around LoadItem so that filling the
    // controls does not count as an edit.
    void Load(MenuEntryItem* entry)
    {
        Select(entry);
        pane->SetLoading(true);
        pane->LoadItem(entry);
        pane->SetLoading(false);
    }

    // The cast is unchecked, so the identifier must belong to a spin control.
    wxSpinCtrl* ValueSpin() { return static_cast<wxSpinCtrl*>(pane->FindWindow(ID_ITEM_ID_VALUE)); }
    bool UseBitmap() { return static_cast<wxCheckBox*>(pane->FindWindow(ID_ITEM_USE_BITMAP))->GetValue(); }

    MenuBarResourceItem* menuBar = nullptr;
    MenuEntryItem* menu = nullptr;
    MenuItemPanel* pane = nullptr;
};

// One control of each group the type enables or disables.
const int kGroupIds[] = {ID_ITEM_NORMAL,   ID_ITEM_SUBMENU,  ID_ITEM_TEAR_OFF,    ID_ITEM_ID_VALUE,
                         ID_ITEM_LABEL,    ID_ITEM_HELP,     ID_ITEM_NO_TRANSLATE, ID_ITEM_SHORTCUT,
                         ID_ITEM_CHOOSE_BITMAP};

}  // namespace

// Each letter of a row answers for the identifier at the same place in kGroupIds. In the submenu
// row DEEEEEEDD the leading D is the normal radio button and the last two are the shortcut and the
// bitmap button, so a submenu cannot be turned into a plain item here.
TEST_F(MenuItemPanelTest, EachEntryTypeEnablesItsControls)
{
    struct Case
    {
        int subKind;
        int radio;
        const char* enabled;  // one letter per group of kGroupIds: E or D
    };
    // Loaded in this order, so that each type follows another.
    const Case cases[] = {
        {desMenuItemNormal, ID_ITEM_NORMAL, "EDDEEEEEE"},
        {desMenuItemSeparator, ID_ITEM_SEPARATOR, "EDDDDDDDD"},
        {desMenuItemRadio, ID_ITEM_RADIO, "EDDEEEEED"},
        {desMenuItemSubMenu, ID_ITEM_SUBMENU, "DEEEEEEDD"},
        {desMenuItemCheckable, ID_ITEM_CHECKABLE, "EDDEEEEED"},
        {desMenuItemNormal, ID_ITEM_NORMAL, "EDDEEEEEE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subKind);
        MenuEntryItem* entry = AddEntry(menu, c.subKind, "entry");
        // Taken before loading, so that anything the pane writes while it fills its controls shows
        // up as a difference.
        const std::string before = ItemRecordBytes(*entry);
        Load(entry);
        EXPECT_TRUE(static_cast<wxRadioButton*>(pane->FindWindow(c.radio))->GetValue());
        wxString enabled;
        // One string for the whole row makes a failure show all groups at once, not just the first
        // wrong one.
        for (int id : kGroupIds)
            enabled << (IsEnabled(pane, id) ? "E" : "D");
        EXPECT_EQ(enabled, c.enabled);
        // The captions go with their fields; the preview is never disabled.
        EXPECT_EQ(IsEnabled(pane, ID_ITEM_LABEL_CAPTION), IsEnabled(pane, ID_ITEM_LABEL));
        EXPECT_EQ(IsEnabled(pane, ID_ITEM_SHORTCUT_CAPTION), IsEnabled(pane, ID_ITEM_SHORTCUT));
        EXPECT_TRUE(IsEnabled(pane, ID_ITEM_BITMAP_PREVIEW));
        // Loading stores nothing and marks nothing.
        PumpEvents();
        EXPECT_EQ(ItemRecordBytes(*entry), before);
        EXPECT_EQ(modified, 0);
    }
}

TEST_F(MenuItemPanelTest, EachEditStoresIntoTheSelectedEntryAndMarksModified)
{
    MenuEntryItem* entry = AddEntry(menu, desMenuItemNormal, "Menu item");
    Load(entry);
    struct Case
    {
        const char* what;
        std::function<void()> edit;
        std::function<bool()> stored;
    };
    // The rows run in order on the same entry, each building on the last. The type changes stand
    // at the end because a separator disables the label and most other fields.
    const Case cases[] = {
        {"label", [&] { TypeText(pane, ID_ITEM_LABEL, "&Open"); }, [&] { return entry->GetLabel() == "&Open"; }},
        {"shortcut", [&] { TypeText(pane, ID_ITEM_SHORTCUT, "O"); },
         [&] { return entry->GetShortcutKey() == "O"; }},
        {"help", [&] { TypeText(pane, ID_ITEM_HELP, "Opens"); }, [&] { return entry->GetHelpText() == "Opens"; }},
        {"ID name", [&] { TypeText(pane, ID_ITEM_ID_NAME, "ID_OPEN"); },
         [&] { return entry->GetIdName() == "ID_OPEN"; }},
        {"ID value", [&] { SpinTo(pane, ID_ITEM_ID_VALUE, 42); }, [&] { return entry->GetIdValue() == 42; }},
        {"Alt", [&] { ClickCheckBox(pane, ID_ITEM_ALT, true); }, [&] { return entry->GetAlt(); }},
        {"Ctrl", [&] { ClickCheckBox(pane, ID_ITEM_CTRL, true); }, [&] { return entry->GetCtrl(); }},
        {"Shift", [&] { ClickCheckBox(pane, ID_ITEM_SHIFT, true); }, [&] { return entry->GetShift(); }},
        {"never translate", [&] { ClickCheckBox(pane, ID_ITEM_NO_TRANSLATE, true); },
         [&] { return entry->GetNoTranslate(); }},
        {"to checkable", [&] { ClickRadio(pane, ID_ITEM_CHECKABLE); },
         [&] { return entry->GetSubKind() == desMenuItemCheckable; }},
        {"to separator", [&] { ClickRadio(pane, ID_ITEM_SEPARATOR); },
         [&] { return entry->GetSubKind() == desMenuItemSeparator && !IsEnabled(pane, ID_ITEM_LABEL); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counted afresh for each row: one edit must mark the document modified exactly once.
        modified = 0;
        c.edit();
        EXPECT_TRUE(c.stored());
        EXPECT_EQ(modified, 1);
    }
    // A change of type leaves the node's label as it was.
    EXPECT_EQ(tree->GetItemText(NodeOf(tree, entry)), "&Open");
    // None of these edits goes through the context's pushUndo. The recordEdit calls are counted
    // apart, in editSteps, and are not checked here.
    EXPECT_EQ(undoSteps, 0);
}

// Typing in the label settles both the item's name and its node's text: the label if there is one,
// else the default for the type. A separator keeps its default whatever is typed.
TEST_F(MenuItemPanelTest, ALabelNamesTheNodeOrTheTypesDefault)
{
    struct Case
    {
        int subKind;
        const char* typed;
        const char* node;
    };
    const Case cases[] = {
        {desMenuItemCheckable, "", "Menu check item"}, {desMenuItemCheckable, "Bold", "Bold"},
        {desMenuItemNormal, "", "Menu item"},          {desMenuItemRadio, "", "Menu radio item"},
        {desMenuItemSubMenu, "", "Menu"},              {desMenuItemSeparator, "typed", "Menu separator"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        MenuEntryItem* entry = AddEntry(menu, c.subKind, "old name");
        // A label to start from, so that typing an empty text is a real change.
        entry->SetLabel("x");
        Load(entry);
        TypeText(pane, ID_ITEM_LABEL, c.typed);
        EXPECT_EQ(entry->GetName(), c.node);
        EXPECT_EQ(tree->GetItemText(NodeOf(tree, entry)), c.node);
    }
}

// Uses real key presses where the other tests set the field's text, so the focus has to arrive
// before the keys are sent.
TEST_F(MenuItemPanelTest, AKeystrokeInTheLabelStoresAndRenamesTheNode)
{
    MenuEntryItem* entry = AddEntry(menu, desMenuItemNormal, "Menu item");
    Load(entry);
    auto* label = static_cast<wxTextCtrl*>(pane->FindWindow(ID_ITEM_LABEL));
    label->SetFocus();
    WaitForInputHandled();
    wxUIActionSimulator sim;
    sim.Text("ab");
    WaitForInputHandled();
    EXPECT_EQ(entry->GetLabel(), "ab");
    EXPECT_EQ(tree->GetItemText(NodeOf(tree, entry)), "ab");
    // Two keys can bring more than one text event, so only a lower bound is checked.
    EXPECT_GE(modified, 1);
}

TEST_F(MenuItemPanelTest, StockNamesSetTheirValueAndLockIt)
{
    MenuEntryItem* entry = AddEntry(menu, desMenuItemNormal, "Menu item");
    entry->SetIdValue(100);
    Load(entry);
    struct Case
    {
        const char* name;
        int shown;
        bool locked;
    };
    // The order matters, as a name that is not stock leaves the value where the row before put it:
    // wxID_EXITx still shows the value of wxID_EXIT, and ID_OTHER that of wxID_ABOUT, not the 100
    // set at the start.
    const Case cases[] = {
        {"wxID_EXIT", wxID_EXIT, true},
        {"wxID_EXITx", wxID_EXIT, false},  // one more character unlocks the value as it stands
        {"wxID_ABOUT", wxID_ABOUT, true},
        {"ID_OTHER", wxID_ABOUT, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypeText(pane, ID_ITEM_ID_NAME, c.name);
        EXPECT_EQ(ValueSpin()->GetValue(), c.shown);
        // Asks for the spin control's own state, leaving out whether its parents are enabled.
        EXPECT_EQ(ValueSpin()->IsThisEnabled(), !c.locked);
        // The entry takes the value along at once.
        EXPECT_EQ(entry->GetIdName(), c.name);
        EXPECT_EQ(entry->GetIdValue(), c.shown);
    }
    // Pins the toolkit's number, which the next test relies on being different from the 5013 it
    // stores.
    EXPECT_EQ(wxID_ABOUT, 5014);
}

// The name decides, not the stored number: 5013 under the name wxID_ABOUT is shown as 5014, and
// the entry holds 5014 once an edit of its help text has been stored. The other entry has the same
// number without the stock name and keeps 5013.
TEST_F(MenuItemPanelTest, AnAboutEntryFromAnOldFileShowsTheToolkitsValue)
{
    MenuEntryItem* about = AddEntry(menu, desMenuItemNormal, "About");
    about->SetIdName("wxID_ABOUT");
    about->SetIdValue(5013);
    MenuEntryItem* other = AddEntry(menu, desMenuItemNormal, "Other");
    other->SetIdValue(5013);
    Load(about);
    EXPECT_EQ(ValueSpin()->GetValue(), wxID_ABOUT);
    TypeText(pane, ID_ITEM_HELP, "About the program");
    EXPECT_EQ(about->GetIdValue(), wxID_ABOUT);
    Load(other);
    EXPECT_EQ(ValueSpin()->GetValue(), 5013);
}

TEST_F(MenuItemPanelTest, ChoosingAndDroppingTheBitmap)
{
    BitmapListResourceItem* bitmaps = AddBitmapList("MyBitmapsFunc", 2, wxSize(16, 16));
    MenuEntryItem* entry = AddEntry(menu, desMenuItemNormal, "Menu item");
    MenuEntryItem* next = AddEntry(menu, desMenuItemNormal, "Menu item");
    Load(entry);
    EXPECT_FALSE(UseBitmap());

    // The answer must be set up before the click, because the click opens the chooser and returns
    // only when it has been answered.
    ExpectModalCall(
        [](wxDialog* chooser) {
            static_cast<wxSpinCtrl*>(chooser->FindWindow(ID_TOOL_SPINCTRL))->SetValue(1);
            // Hands the spin control's value over to the chooser, as a dialog's OK does. If that
            // fails the chooser is cancelled and the checks below fail.
            return chooser->TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
        },
        "bitmap chooser");
    ClickButton(pane, ID_ITEM_CHOOSE_BITMAP);
    // The entry refers to the list's own bitmap, not a copy. Index 1 is the second of the two.
    EXPECT_EQ(entry->GetBitmap(), bitmaps->GetBitmap(1));
    EXPECT_TRUE(UseBitmap());
    EXPECT_EQ(pane->GetPreview()->m_bitmap.GetSize(), wxSize(16, 16));
    EXPECT_EQ(modified, 1);

    ClickCheckBox(pane, ID_ITEM_USE_BITMAP, false);
    EXPECT_EQ(entry->GetBitmap(), nullptr);
    EXPECT_EQ(modified, 2);
    // Loading another entry in between makes the pane fill itself again from the entry, so the
    // checks do not just see what the click left behind.
    Load(next);
    Load(entry);
    EXPECT_FALSE(UseBitmap());
    EXPECT_EQ(pane->GetPreview()->m_bitmap.GetSize(), OwnBitmapsFunc(1).GetSize());
}

// The pane still holds the deleted entry's controls while another entry is selected, so a store
// that went by the selection alone would write into the wrong entry.
TEST_F(MenuItemPanelTest, APaneWhoseEntryHasGoneShowsNothingAndStoresNothing)
{
    MenuEntryItem* entry = AddEntry(menu, desMenuItemNormal, "Menu item");
    MenuEntryItem* other = AddEntry(menu, desMenuItemNormal, "Other");
    Load(entry);
    menu->DeleteChildFromTree(entry, tree);
    // Selected but not loaded, so the pane has no entry to store into.
    Select(other);
    EXPECT_EQ(pane->GetEntry(), nullptr);
    const std::string before = ItemRecordBytes(*other);
    TypeText(pane, ID_ITEM_LABEL, "typed");
    ClickRadio(pane, ID_ITEM_SEPARATOR);
    ClickCheckBox(pane, ID_ITEM_ALT, true);
    ClickButton(pane, ID_ITEM_CHOOSE_BITMAP);
    pane->StoreSelectedEntry();
    EXPECT_EQ(ItemRecordBytes(*other), before);
    EXPECT_EQ(tree->GetItemText(NodeOf(tree, other)), "Other");
    EXPECT_EQ(modified, 0);

    // The label still holds the text typed above, so finding it empty shows that ClearItem emptied
    // it.
    pane->ClearItem();
    for (int id : kGroupIds)
        EXPECT_FALSE(IsEnabled(pane, id));
    EXPECT_EQ(static_cast<wxTextCtrl*>(pane->FindWindow(ID_ITEM_LABEL))->GetValue(), "");
}

// Here both entries live on, but the one shown is not the one selected. An edit then must change
// neither of them.
TEST_F(MenuItemPanelTest, APaneStoresOnlyIntoItsOwnEntryWhileItIsSelected)
{
    MenuEntryItem* shown = AddEntry(menu, desMenuItemNormal, "Shown");
    MenuEntryItem* other = AddEntry(menu, desMenuItemNormal, "Other");
    Load(shown);
    Select(other);
    const std::string shownBefore = ItemRecordBytes(*shown);
    const std::string otherBefore = ItemRecordBytes(*other);
    TypeText(pane, ID_ITEM_HELP, "not for the other entry");
    ClickCheckBox(pane, ID_ITEM_CTRL, true);
    EXPECT_EQ(ItemRecordBytes(*shown), shownBefore);
    EXPECT_EQ(ItemRecordBytes(*other), otherBefore);
    EXPECT_EQ(modified, 0);
}

// The ID name box refuses, when its typing ends, a name the property dialogs
// refuse; the entry keeps its last good name.
TEST_F(MenuItemPanelTest, AnIdNameTheDialogsRefuseIsRefusedWhenItsTypingEnds)
{
    // The shared check expects exactly these names: ID_OPEN on the entry it edits and ID_CLOSE on
    // the other.
    MenuEntryItem* open = AddEntry(menu, desMenuItemNormal, "Open");
    open->SetIdName("ID_OPEN");
    MenuEntryItem* close = AddEntry(menu, desMenuItemNormal, "Close");
    close->SetIdName("ID_CLOSE");
    // The check works on plain ResourceItem pointers for several panes, so the callbacks cast
    // back. That holds because both items passed in are menu entries.
    CheckIdNameRefusals(
        pane, open, close, [&](ResourceItem* entry) { Load(static_cast<MenuEntryItem*>(entry)); },
        [](const ResourceItem* entry) { return static_cast<const MenuEntryItem*>(entry)->GetIdName(); },
        "menu_item_pane_refused_id_name");
}
