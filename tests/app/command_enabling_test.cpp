// The enabling and check rules of the commands over a small fixture
// document, and the reading of clipboard records into detached items.
#include "app/CommandEnabling.h"
#include "app/CommandIds.h"
#include "app/EditCommands.h"
#include "app/LayoutCommands.h"
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "items/TextCtrlItem.h"
#include "items/ToolBarItem.h"
#include "model/ItemFactory.h"
#include "model/Record.h"
#include "support/ItemRecords.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>

namespace
{

// dialogs: Main: root (V box) { button (right aligned, all sides, border 0,
// default width), spacer, row (H box) { text }, grid { gridText (option 4) } },
// menubar { entry }, toolbar { tool }, list { bitmap }, a C# source entry.
struct Fixture
{
    Fixture()
    {
        dialogs.SetType(desDialogs, 0, 0);
        dialog = new DialogResourceItem("Main", &dialogs);
        dialogs.InsertChild(dialog, -1);
        root = new SizerItem(desVBoxSizer, dialog, 0, SizerAll, 5);
        dialog->SetRootSizer(root, true);
        button = Add(root, new ButtonItem(NewControlArgs(root, "ID_A").Sizer(0, SizerAll | SizerAlignRight, 0)
                                              .Size(80, 30, true, false), "A"));
        spacer = Add(root, new SpacerItem(desSpace, root, 0, SizerAll, 5));
        row = Add(root, new SizerItem(desHBoxSizer, root, 0, SizerAll, 5));
        text = Add(row, new TextCtrlItem(NewControlArgs(row, "ID_T").Sizer(0, SizerTop, 5), wxString()));
        grid = Add(root, new SizerItem(desGridSizer, root, 0, SizerAll, 5));
        gridText = Add(grid, new TextCtrlItem(NewControlArgs(grid, "ID_G").Sizer(4, 0, 5), wxString()));

        menuBars.SetType(desMenuBars, 0, 0);
        menuBar = Add(&menuBars, new MenuBarResourceItem("Bar", &menuBars));
        entry = Add(menuBar, new MenuEntryItem(menuBar));
        toolBars.SetType(desToolBars, 0, 0);
        toolBar = Add(&toolBars, new ToolBarResourceItem("Tools", &toolBars));
        lists.SetType(desBitmapLists, 0, 0);
        list = Add(&lists, new BitmapListResourceItem("Bitmaps", &lists));
        bitmap = Add(list, new BitmapItem("Bitmap", list));
        sources.SetType(desCsFiles, 0, 0);
        csSource = Add(&sources, new ResourceItem(&sources));
        csSource->SetType(desCsFile, 0, 0);
    }

    template <class T>
    T* Add(ResourceItem* parent, T* child)
    {
        parent->InsertChild(child, -1);
        return child;
    }

    ResourceItem dialogs{nullptr}, menuBars{nullptr}, toolBars{nullptr}, lists{nullptr}, sources{nullptr};
    DialogResourceItem* dialog;
    SizerItem *root, *row, *grid;
    ResourceItem *button, *spacer, *text, *gridText;
    ResourceItem *menuBar, *entry, *toolBar, *list, *bitmap, *csSource;
};

const int Off = 0, On = 1, Unset = -1;

struct Case
{
    const char* node;    // a fixture item, "none" for no selection
    int id;
    int enabled;         // Off, On or Unset (not answered)
    int checked;
    const char* note = "";
};

const Case kCases[] = {
    // Without a selection only Undo, Redo, Save and Save as are answered.
    {"none", CmdUndo, Off, Unset},
    {"none", CmdSave, On, Unset},
    {"none", CmdSaveAs, On, Unset},
    {"none", CmdCopy, Unset, Unset},
    {"none", CmdAlignRight, Unset, Unset},
    // The XML import and the makefiles need no selection and are left
    // enabled.
    {"none", CmdImportXml, Unset, Unset},
    {"root", CmdCreateMakefiles, Unset, Unset},
    // The root sizer: copy, edit, add; no cut, delete or layout.
    {"root", CmdEditDialog, On, Unset},
    {"root", CmdCopy, On, Unset},
    {"root", CmdEditSizer, On, Unset},
    {"root", CmdAddButton, On, Unset},
    {"root", CmdAddFlexGridSizer, On, Unset},
    {"root", CmdCut, Off, Unset},
    {"root", CmdDelete, Off, Unset},
    {"root", CmdEditControl, Off, Unset},
    {"root", CmdBorderLeft, Off, Off},
    {"root", CmdGrowBorder, Off, Unset},
    {"root", CmdAlignRight, Off, Off},
    {"root", CmdProportional, Off, Off},
    {"root", CmdStretch1, Off, Off},
    // A button in a vertical box: horizontal alignment and stretch factors.
    {"button", CmdAlignRight, On, On},
    {"button", CmdAlignLeft, On, Off},
    {"button", CmdCentreHorizontally, On, Off},
    {"button", CmdExpandHorizontally, On, Off},
    {"button", CmdAlignTop, Off, Off},
    {"button", CmdCentreVertically, Off, Off},
    {"button", CmdStretchFixed, On, On},
    {"button", CmdStretch1, On, Off},
    {"button", CmdBorderAll, Off, Unset, "all sides set"},
    {"button", CmdBorderNone, On, Unset},
    {"button", CmdBorderTop, On, On},
    {"button", CmdShrinkBorder, Off, Unset, "border 0"},
    {"button", CmdGrowHorizontally, Off, Unset, "default width"},
    {"button", CmdShrinkHorizontally, Off, Unset},
    {"button", CmdGrowVertically, On, Unset},
    {"button", CmdCut, On, Unset},
    {"button", CmdDelete, On, Unset},
    {"button", CmdEditControl, On, Unset},
    {"button", CmdEditSizer, Off, Unset},
    {"button", CmdAddButton, On, Unset},
    // A control in a horizontal box: vertical alignment; top aligned.
    {"text", CmdAlignTop, On, On},
    {"text", CmdAlignRight, Off, Off},
    {"text", CmdBorderLeft, On, Off},
    // In a grid: all eight alignments, no stretch factor, option 4 ticked nowhere.
    {"gridText", CmdAlignRight, On, Off},
    {"gridText", CmdAlignBottom, On, Off},
    {"gridText", CmdStretch5, Off, Off},
    {"gridText", CmdStretchFixed, Off, Off},
    {"spacer", CmdGrowHorizontally, On, Unset},
    {"spacer", CmdShrinkVertically, On, Unset},
    {"dialog", CmdDelete, On, Unset},
    {"dialog", CmdCopy, On, Unset},
    {"dialog", CmdCut, Off, Unset},
    {"dialog", CmdAddButton, Off, Unset},
    {"menuBar", CmdAddSubMenu, On, Unset},
    {"menuBar", CmdAddMenuItem, Off, Unset},
    {"menuBar", CmdCopy, Off, Unset},
    {"menuBar", CmdPaste, On, Unset, "the clipboard offers menus"},
    {"menuBar", CmdTestMenuBar, On, Unset},
    {"entry", CmdAddMenuItem, On, Unset},
    {"entry", CmdCut, On, Unset},
    {"toolBar", CmdAddToolSpinCtrl, On, Unset},
    {"toolBar", CmdDelete, On, Unset},
    {"csSource", CmdDelete, On, Unset},
    {"csSource", CmdCopy, Off, Unset},
    {"bitmap", CmdCopy, On, Unset},
    {"bitmap", CmdCut, On, Unset},
    {"bitmap", CmdMirrorHorizontally, On, Unset},
    {"bitmap", CmdToolLine, On, On, "tool 2"},
    {"bitmap", CmdToolPencil, On, Off},
    {"bitmap", CmdPickColour, On, Off},
    {"list", CmdAddBitmap, On, Unset},
    {"list", CmdDelete, On, Unset},
    {"none", CmdInsertBefore, Unset, Unset},
    {"root", CmdInsertBefore, Unset, Off},
    {"root", CmdInsertAfter, Unset, On},
    {"root", CmdAppendSizers, Unset, On},
    {"root", CmdInsertSizers, Unset, Off},
    {"root", CmdOpen, Unset, Unset, "file commands are not answered"},
};

TEST(CommandEnabling, RulesOverTheFixture)
{
    Fixture f;
    const std::map<std::string, ResourceItem*> nodes = {
        {"root", f.root},         {"button", f.button}, {"spacer", f.spacer},   {"text", f.text},
        {"gridText", f.gridText}, {"dialog", f.dialog}, {"menuBar", f.menuBar}, {"entry", f.entry},
        {"toolBar", f.toolBar},   {"list", f.list},     {"bitmap", f.bitmap},   {"csSource", f.csSource},
    };
    for (const Case& c : kCases) {
        EnablingInputs in;
        in.nodeSelected = std::string(c.node) != "none";
        in.item = in.nodeSelected ? nodes.at(c.node) : nullptr;
        in.previewShown = true;
        in.bitmapEditorShown = true;
        in.bitmapTool = 2;
        in.clipboardOffers = [](ClipFormat format) { return format == ClipFormat::Menu; };
        CommandState state = DecideCommand(c.id, in);
        SCOPED_TRACE(wxString::Format("%s, command %d %s", c.node, c.id, c.note).ToStdString());
        EXPECT_EQ(state.setEnabled, c.enabled != Unset);
        if (c.enabled != Unset) {
            EXPECT_EQ(state.enabled, c.enabled == On);
        }
        EXPECT_EQ(state.setChecked, c.checked != Unset);
        if (c.checked != Unset) {
            EXPECT_EQ(state.checked, c.checked == On);
        }
    }
}

TEST(CommandEnabling, StatesOutsideTheSelection)
{
    Fixture f;
    EnablingInputs in;
    in.nodeSelected = true;
    in.bitmapEditorShown = true;
    in.previewShown = true;
    // A bitmap with a pixel selection can be copied, not cut.
    in.item = f.bitmap;
    in.bitmapHasSelection = true;
    EXPECT_TRUE(DecideCommand(CmdCopy, in).enabled);
    EXPECT_FALSE(DecideCommand(CmdCut, in).enabled);
    // Paste on a bitmap: an image from another program is enough.
    in.clipboardOffers = [](ClipFormat format) { return format == ClipFormat::StandardBitmap; };
    EXPECT_TRUE(DecideCommand(CmdPaste, in).enabled);
    // ... but not on a dialog element, which needs the dialog format.
    in.item = f.button;
    EXPECT_FALSE(DecideCommand(CmdPaste, in).enabled);
    // Without the bitmap editor a bitmap counts as nothing.
    in.item = f.bitmap;
    in.bitmapEditorShown = false;
    EXPECT_FALSE(DecideCommand(CmdMirrorVertically, in).enabled);
    // Without the preview a control can't be copied (it is no element then).
    in.item = f.button;
    in.previewShown = false;
    EXPECT_FALSE(DecideCommand(CmdCopy, in).enabled);
    // Undo and redo follow the history.
    in.undoCount = 1;
    EXPECT_TRUE(DecideCommand(CmdUndo, in).enabled);
    EXPECT_FALSE(DecideCommand(CmdRedo, in).enabled);
    // A selected node without an item answers everything but the four with
    // a disabled state.
    in.item = nullptr;
    EXPECT_FALSE(DecideCommand(CmdCopy, in).enabled);
    EXPECT_TRUE(DecideCommand(CmdCopy, in).setEnabled);
}

TEST(LayoutRules, StretchFactorsAndTheSpinSnap)
{
    const int ids[] = {CmdStretchFixed, CmdStretch1, CmdStretch2, CmdStretch3,
                       CmdStretch5,     CmdStretch10, CmdStretch15, CmdStretch20};
    const int factors[] = {0, 1, 2, 3, 5, 10, 15, 20};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(StretchFactorOf(ids[i]), factors[i]);
    // Every spin value from every factor lands on a factor.
    const std::set<int> series(std::begin(factors), std::end(factors));
    for (int current : factors)
        for (int v = 0; v <= 25; ++v)
            EXPECT_TRUE(series.count(SnapOption(v, current))) << v << " from " << current;
}

// ---- Clipboard records ------------------------------------------------------------

TEST(ClipboardRecords, OnlyAWholeRecordOfTheRightKindIsRead)
{
    Fixture f;
    const std::string row = TaggedItemRecordBytes(*f.row);
    std::unique_ptr<ResourceItem> copy = ParseItemRecord(row, f.root, desElement);
    ASSERT_TRUE(copy);
    EXPECT_EQ(TaggedItemRecordBytes(*copy), row);
    EXPECT_EQ(copy->GetChildCount(), 1u);
    // Not attached to the parent it was read for.
    EXPECT_EQ(f.root->IndexOf(copy.get()), -1);

    EXPECT_FALSE(ParseItemRecord(row, f.root, desMenuItem));                              // wrong kind asked
    EXPECT_FALSE(ParseItemRecord(TaggedItemRecordBytes(*f.entry), f.root, desElement));   // a menu entry in a sizer
    EXPECT_FALSE(ParseItemRecord(TaggedItemRecordBytes(*f.dialog), f.root, desElement));  // a dialog in a sizer
    EXPECT_FALSE(ParseItemRecord(TaggedItemRecordBytes(*f.bitmap), f.menuBar, desMenuItem));
    EXPECT_FALSE(ParseItemRecord(row + '\0', f.root, desElement));                        // bytes after it
    for (size_t cut = 0; cut < row.size(); cut += 7)
        EXPECT_FALSE(ParseItemRecord(row.substr(0, cut), f.root, desElement)) << cut;
}

TEST(ClipboardRecords, DamagedRecordsAreRefused)
{
    Fixture f;
    const std::string good = TaggedItemRecordBytes(*f.root);
    std::mt19937 random(11);
    for (int i = 0; i < 3000; ++i) {
        std::string bytes = good;
        // Flip a few bytes, or take random bytes of a random length.
        if (i % 3 == 0) {
            bytes.assign(random() % 300, '\0');
            for (char& c : bytes)
                c = static_cast<char>(random());
        } else {
            for (int k = 0; k < 1 + i % 5; ++k)
                bytes[random() % bytes.size()] = static_cast<char>(random());
        }
        std::unique_ptr<ResourceItem> item = ParseItemRecord(bytes, f.root, desElement);
        if (item) {
            EXPECT_EQ(item->GetKind(), desElement);
        }
    }
}

}  // namespace
