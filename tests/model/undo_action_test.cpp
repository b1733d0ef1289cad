// Undo steps on the model alone (no tree): every type code is taken back and
// repeated, and the document's saved bytes must match the states before and
// after the edit. The sequences that re-create items are run under
// AddressSanitizer by the test script, so a step that follows a pointer to
// a deleted item fails there.
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/BitmapListsFolderItem.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/NotebookItem.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "items/StaticBitmapItems.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "model/UndoAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Gives each seed its own picture, so that a bitmap restored in the wrong place or with the wrong
// pixels changes the saved bytes.
wxImage UndoActionPixels(int seed)
{
    // The false leaves the pixel memory uncleared, so the loop has to fill all 3 * 2 * 3 = 18
    // bytes for the image to be the same on each run.
    wxImage image(3, 2, false);
    unsigned char* p = image.GetData();
    // Values wrap at 256: seed 7 starts at 259, which is stored as 3. The seeds 1 to 9 used here
    // all give different first bytes.
    for (int i = 0; i < 3 * 2 * 3; ++i)
        p[i] = static_cast<unsigned char>(seed * 37 + i * 11);
    return image;
}

// Sets the image before the insertion, so the list receives a finished bitmap. An index of -1
// appends. The returned pointer is good until the bitmap or its list is deleted, which undo steps
// do too.
BitmapItem* UndoActionAddBitmap(BitmapListResourceItem* list, const wxString& name, int seed, int index = -1)
{
    auto* bitmap = new BitmapItem(name, list);
    bitmap->SetImage(UndoActionPixels(seed));
    list->InsertChild(bitmap, index);
    return bitmap;
}

// Only builds the button; the caller inserts it into the same parent. The identifier comes from
// the label, so "Cancel" gives ID_CANCEL.
ButtonItem* UndoActionNewButton(ResourceItem* parent, const wxString& label)
{
    return new ButtonItem(NewControlArgs(parent, "ID_" + label.Upper()).Sizer(0, SizerAll, 5)
                          .Size(80, 30, true, true), label);
}

// Looks the dialog up by position on each call, because a step may replace the object and leave
// older pointers dangling. In a fresh document 0 is First, 1 is Pages and 2 is Last. The cast is
// unchecked.
DialogResourceItem* UndoActionDialog(ResourceDocument& doc, int index)
{
    return static_cast<DialogResourceItem*>(doc.dialogs->GetChild(index));
}

// In a fresh document 0 is Icons and 1 is Extra. Renaming a list does not move it, so the tests
// can still tell the two apart by index after swapping names.
BitmapListResourceItem* List(ResourceDocument& doc, int index)
{
    return static_cast<BitmapListResourceItem*>(doc.bitmapLists->GetChild(index));
}

// A fresh document has one menubar, at 0. The MenuBarAdded case inserts its own in front, which
// moves that one to 1.
MenuBarResourceItem* MenuBar(ResourceDocument& doc, int index)
{
    return static_cast<MenuBarResourceItem*>(doc.menuBars->GetChild(index));
}

ToolBarResourceItem* ToolBar(ResourceDocument& doc, int index)
{
    return static_cast<ToolBarResourceItem*>(doc.toolBars->GetChild(index));
}

// Gives the entry its type and texts before inserting it. Label and name get the same text,
// ampersand included, so an edit that renames an entry has to change both.
MenuEntryItem* UndoActionAddEntry(ResourceItem* parent, int subKind, const wxString& label, int index = -1)
{
    auto* entry = new MenuEntryItem(parent);
    entry->SetType(desMenuItem, subKind, 0);
    entry->SetLabel(label);
    entry->SetName(label);
    parent->InsertChild(entry, index);
    return entry;
}

// Works like the menu helper, except that the kind goes to the constructor. It returns the tool so
// that callers can set a bitmap or record a step about it.
ToolItem* UndoActionAddTool(ToolBarResourceItem* toolBar, int subKind, const wxString& name, int index = -1)
{
    auto* tool = new ToolItem(toolBar, subKind, name);
    toolBar->InsertChild(tool, index);
    return tool;
}

// Dialogs: "First" (buttons OK and Cancel, a spacer, a nested box with
// Help); "Pages" (a notebook whose page shows First, a static bitmap showing
// Icons[2]); "Last" (empty). Bitmap lists: Icons (four bitmaps, the first
// shown nowhere) and Extra (one). Menubar "MainMenu": the menus File (Open
// with Icons[1], Quit) and Help (About). Toolbar "MainTools": a button with
// Icons[3], a separator.
std::unique_ptr<ResourceDocument> MakeDocument()
{
    // The order of building matters: the notebook page needs the dialog First and the static
    // bitmap needs an item of Icons, so both exist before Pages is filled. Tests address the parts
    // by index, so moving or adding one here shifts what they pick.
    auto doc = std::make_unique<ResourceDocument>();
    DialogResourceItem* first = AddDialog(*doc, "First", nullptr);
    SizerItem* root = first->GetRootSizer();
    root->InsertChild(UndoActionNewButton(root, "OK"), -1);
    root->InsertChild(UndoActionNewButton(root, "Cancel"), -1);
    root->InsertChild(new SpacerItem(desSpace, root, 1, 0, 0), -1);
    auto* nested = new SizerItem(desHBoxSizer, root, 0, SizerGrow, 0);
    root->InsertChild(nested, -1);
    nested->InsertChild(UndoActionNewButton(nested, "Help"), -1);

    BitmapListResourceItem* icons = AddBitmapList(*doc, "Icons", nullptr);
    // Takes index 0 and is shown by nothing, so a case can delete it without breaking a reference.
    // The three bitmaps after it are each shown in one place.
    UndoActionAddBitmap(icons, "blank", 6);
    UndoActionAddBitmap(icons, "open", 1);
    // Kept for the static bitmap of Pages below; its index in Icons is 2.
    BitmapItem* save = UndoActionAddBitmap(icons, "save", 2);
    UndoActionAddBitmap(icons, "close", 3);
    UndoActionAddBitmap(AddBitmapList(*doc, "Extra", nullptr), "logo", 4);

    DialogResourceItem* pages = AddDialog(*doc, "Pages", nullptr);
    SizerItem* pagesRoot = pages->GetRootSizer();
    auto* notebook = new NotebookItem(NewControlArgs(pagesRoot, "ID_NOTEBOOK").Sizer(0, SizerAll, 5).Size(200, 160));
    // This page is the reference that the tests deleting and restoring First rely on.
    NotebookPage page("First page", first);
    page.SetDefaultTemplates();
    notebook->pages.push_back(page);
    pagesRoot->InsertChild(notebook, -1);
    auto* picture = new StaticBitmapItem(NewControlArgs(pagesRoot, "ID_PICTURE").Sizer(0, SizerAll, 5).Size(16, 16));
    picture->SetBitmap(save);
    pagesRoot->InsertChild(picture, -1);

    AddDialog(*doc, "Last", nullptr);

    auto* menuBar = new MenuBarResourceItem("MainMenu", doc->menuBars.get());
    doc->menuBars->InsertChild(menuBar, -1);
    MenuEntryItem* file = UndoActionAddEntry(menuBar, desMenuItemSubMenu, "&File");
    UndoActionAddEntry(file, desMenuItemNormal, "&Open")->SetBitmap(icons->GetBitmap(1));
    UndoActionAddEntry(file, desMenuItemNormal, "&Quit");
    // The inner call creates the Help menu in the menubar and the outer one puts About inside it,
    // so About has the path menubar 0, menu 1, entry 0.
    UndoActionAddEntry(UndoActionAddEntry(menuBar, desMenuItemSubMenu, "&Help"), desMenuItemNormal, "&About");

    auto* toolBar = new ToolBarResourceItem("MainTools", doc->toolBars.get());
    doc->toolBars->InsertChild(toolBar, -1);
    // Refers to the last bitmap of Icons, so deleting an earlier bitmap changes its index and
    // undoing that must change it back.
    UndoActionAddTool(toolBar, desButtonItem, "Close")->SetBitmap(icons->GetBitmap(3));
    UndoActionAddTool(toolBar, desSpaceItem, "Separator");
    return doc;
}

// One edit per type code. Steps of the removing types are recorded after
// the edit, about the item it added; the others before it, about the item
// that select picks.
struct UndoCase
{
    // Also becomes the end of the test's name, so it has to be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    int type;
    // Runs before the edit, so it sees the untouched document. Adding cases have no item yet and
    // use NoItem.
    ResourceItem* (*select)(ResourceDocument& doc);
    // Makes the edit; returns the added item, or null.
    ResourceItem* (*edit)(ResourceDocument& doc, ResourceItem* selected);
};

// Found by GoogleTest through argument lookup. Without it a failing case would be printed as the
// raw bytes of the struct.
void PrintTo(const UndoCase& c, std::ostream* out)
{
    *out << c.name;
}

// Stands in for select where the item comes into being only with the edit.
ResourceItem* NoItem(ResourceDocument&) { return nullptr; }

// The functions capture nothing, which is what lets them convert to the plain pointers of
// UndoCase. Each edit has to change the saved bytes, or the test stops at its comparison of before
// and after.
const UndoCase kUndoActionCases[] = {
    {"DialogContent", UndoDialogContent, [](ResourceDocument& doc) -> ResourceItem* { return UndoActionDialog(doc, 0); },
     [](ResourceDocument& doc, ResourceItem*) -> ResourceItem* {
         // Removes a child, adds one and renames the dialog in a single edit. The root goes from
         // OK, Cancel, spacer, box to Cancel, Apply, spacer, box, and one step has to restore all
         // of it.
         DialogResourceItem* dialog = UndoActionDialog(doc, 0);
         SizerItem* root = dialog->GetRootSizer();
         root->DeleteChild(root->GetChild(0));
         root->InsertChild(UndoActionNewButton(root, "Apply"), 1);
         dialog->SetName("Renamed");
         return nullptr;
     }},
    {"DialogProperties", UndoDialogProperties, [](ResourceDocument& doc) -> ResourceItem* { return UndoActionDialog(doc, 0); },
     [](ResourceDocument& doc, ResourceItem*) -> ResourceItem* {
         // Touches the dialog's own fields and none of its children, which is what sets this type
         // apart from the content step.
         DialogResourceItem* dialog = UndoActionDialog(doc, 0);
         dialog->SetName("Renamed");
         dialog->SetBaseClass("wxFrame");
         dialog->SetDialogTitle("Dialog");
         dialog->SetFrameTitle("Frame");
         // Flipped rather than set to a fixed value, so it is a change whatever a new dialog
         // starts with.
         dialog->SetUseSubclass(!dialog->GetUseSubclass());
         dialog->SetSubclassName("Derived");
         return nullptr;
     }},
    {"DialogAdded", UndoDialogAdded, &NoItem,
     [](ResourceDocument& doc, ResourceItem*) -> ResourceItem* { return AddDialog(doc, "Added", nullptr); }},
    {"DialogDeleted", UndoDialogDeleted, [](ResourceDocument& doc) -> ResourceItem* { return UndoActionDialog(doc, 0); },
     [](ResourceDocument& doc, ResourceItem* dialog) -> ResourceItem* {
         // The notebook of Pages still refers to this dialog, so the comparison of saved bytes
         // also covers that page after the dialog has come back as a new object.
         doc.dialogs->DeleteChild(dialog);
         return nullptr;
     }},
    {"BitmapContent", UndoBitmapContent,
     [](ResourceDocument& doc) -> ResourceItem* { return List(doc, 0)->GetBitmap(1); },
     [](ResourceDocument& doc, ResourceItem* bitmap) -> ResourceItem* {
         // Changes the size from 3 by 2 to 5 by 5 along with the pixels, so restoring pixel data
         // alone would not be enough.
         static_cast<BitmapItem*>(bitmap)->SetImage(UndoActionPixels(9).Rescale(5, 5));
         return nullptr;
     }},
    {"BitmapAdded", UndoBitmapAdded, &NoItem,
     [](ResourceDocument& doc, ResourceItem*) -> ResourceItem* { return UndoActionAddBitmap(List(doc, 0), "new", 7, 1); }},
    {"BitmapDeleted", UndoBitmapDeleted,
     [](ResourceDocument& doc) -> ResourceItem* { return List(doc, 0)->GetBitmap(0); },
     [](ResourceDocument& doc, ResourceItem* bitmap) -> ResourceItem* {
         // Deleting index 0 moves the other three down by one. The undo has to insert at 0 again,
         // not append, for the saved order to match.
         List(doc, 0)->DeleteChild(bitmap);
         return nullptr;
     }},
    {"BitmapListAdded", UndoBitmapListAdded, &NoItem,
     [](ResourceDocument& doc, ResourceItem*) -> ResourceItem* {
         // The step is recorded after the bitmap has been added as well, so undoing removes both
         // and repeating has to bring the list back with its content.
         BitmapListResourceItem* list = AddBitmapList(doc, "Fresh", nullptr);
         UndoActionAddBitmap(list, "dot", 5);
         return list;
     }},
    {"BitmapListDeleted", UndoBitmapListDeleted, [](ResourceDocument& doc) -> ResourceItem* { return List(doc, 1); },
     [](ResourceDocument& doc, ResourceItem* list) -> ResourceItem* {
         // Extra is deleted rather than Icons because nothing in the document shows its bitmap.
         doc.bitmapLists->DeleteChild(list);
         return nullptr;
     }},
    {"MenuBarAdded", UndoMenuBarAdded, &NoItem,
     [](ResourceDocument& doc, ResourceItem*) -> ResourceItem* {
         // Goes in front of the existing menubar, so a repeat that appended instead would give
         // different bytes.
         auto* menuBar = new MenuBarResourceItem("SecondMenu", doc.menuBars.get());
         doc.menuBars->InsertChild(menuBar, 0);
         UndoActionAddEntry(menuBar, desMenuItemSubMenu, "&Edit");
         return menuBar;
     }},
    {"MenuBarDeleted", UndoMenuBarDeleted, [](ResourceDocument& doc) -> ResourceItem* { return MenuBar(doc, 0); },
     [](ResourceDocument& doc, ResourceItem* menuBar) -> ResourceItem* {
         doc.menuBars->DeleteChild(menuBar);
         return nullptr;
     }},
    {"MenuEntryAdded", UndoMenuEntryAdded, &NoItem,
     [](ResourceDocument& doc, ResourceItem*) -> ResourceItem* {
         // Index 1 puts the entry between Open and Quit, so both undo and redo have to keep to a
         // place in the middle.
         return UndoActionAddEntry(MenuBar(doc, 0)->GetChild(0), desMenuItemCheckable, "&Wrap", 1);
     }},
    {"MenuEntryDeleted", UndoMenuEntryDeleted,
     [](ResourceDocument& doc) -> ResourceItem* { return MenuBar(doc, 0)->GetChild(0)->GetChild(0); },
     [](ResourceDocument& doc, ResourceItem* entry) -> ResourceItem* {
         // Open carries a bitmap, so its record has to restore that reference along with the
         // texts.
         entry->GetParent()->DeleteChild(entry);
         return nullptr;
     }},
    {"ToolBarAdded", UndoToolBarAdded, &NoItem,
     [](ResourceDocument& doc, ResourceItem*) -> ResourceItem* {
         auto* toolBar = new ToolBarResourceItem("MoreTools", doc.toolBars.get());
         doc.toolBars->InsertChild(toolBar, -1);
         // The button is added before the step is recorded, so repeating the step must restore a
         // toolbar with its tool inside.
         UndoActionAddTool(toolBar, desButtonItem, "Print");
         return toolBar;
     }},
    {"ToolBarDeleted", UndoToolBarDeleted, [](ResourceDocument& doc) -> ResourceItem* { return ToolBar(doc, 0); },
     [](ResourceDocument& doc, ResourceItem* toolBar) -> ResourceItem* {
         doc.toolBars->DeleteChild(toolBar);
         return nullptr;
     }},
    {"ToolAdded", UndoToolAdded, &NoItem,
     [](ResourceDocument& doc, ResourceItem*) -> ResourceItem* {
         // Inserted in front of Close, which moves the existing tools up by one until the step is
         // undone.
         return UndoActionAddTool(ToolBar(doc, 0), desToggleButtonItem, "Bold", 0);
     }},
    {"ToolDeleted", UndoToolDeleted, [](ResourceDocument& doc) -> ResourceItem* { return ToolBar(doc, 0)->GetChild(0); },
     [](ResourceDocument& doc, ResourceItem* tool) -> ResourceItem* {
         // This is the tool with a bitmap; the separator after it would not show whether the
         // reference survives.
         ToolBar(doc, 0)->DeleteChild(tool);
         return nullptr;
     }},
    // What the menu item pane stores: label, help, keys, bitmap.
    {"MenuEntryContent", UndoMenuEntryContent,
     [](ResourceDocument& doc) -> ResourceItem* { return MenuBar(doc, 0)->GetChild(0)->GetChild(0); },
     [](ResourceDocument& doc, ResourceItem* item) -> ResourceItem* {
         auto* entry = static_cast<MenuEntryItem*>(item);
         entry->SetLabel("&Open...");
         entry->SetName("&Open...");
         entry->SetHelpText("Opens a file");
         entry->SetCtrl(true);
         // Moves the reference from Icons to Extra, so undoing has to find the right list again
         // and not just the right index.
         entry->SetBitmap(List(doc, 1)->GetBitmap(0));
         return nullptr;
     }},
    // A submenu's entries come back with it.
    {"SubMenuContent", UndoMenuEntryContent,
     [](ResourceDocument& doc) -> ResourceItem* { return MenuBar(doc, 0)->GetChild(1); },
     [](ResourceDocument&, ResourceItem* item) -> ResourceItem* {
         // Only the texts change, yet the saved bytes would differ if restoring the menu lost the
         // About entry inside it.
         static_cast<MenuEntryItem*>(item)->SetLabel("&Info");
         item->SetName("&Info");
         return nullptr;
     }},
    // What the tool pane stores, the kind and bitmap included.
    {"ToolContent", UndoToolContent, [](ResourceDocument& doc) -> ResourceItem* { return ToolBar(doc, 0)->GetChild(0); },
     [](ResourceDocument& doc, ResourceItem* item) -> ResourceItem* {
         auto* tool = static_cast<ToolItem*>(item);
         // Turns the button into a toggle button in place, so the kind must be part of what the
         // step restores.
         tool->SetType(desToolBarItem, desToggleButtonItem, 0);
         tool->SetShortHelp("Closes");
         tool->SetLabel("Close all");
         tool->SetBitmap(List(doc, 0)->GetBitmap(0));
         return nullptr;
     }},
    {"BitmapListName", UndoBitmapListName, [](ResourceDocument& doc) -> ResourceItem* { return List(doc, 0); },
     [](ResourceDocument& doc, ResourceItem*) -> ResourceItem* {
         // The static bitmap, the Open entry and the Close tool all show bitmaps of this list, so
         // its name matters beyond the list itself.
         List(doc, 0)->SetFunctionName("Pictures");
         return nullptr;
     }},
};

// Holds no state of its own; it exists to tie the parameter type to the test below.
class UndoTypeTest : public ::testing::TestWithParam<UndoCase>
{
};

TEST_P(UndoTypeTest, UndoAndRedoRestoreTheSavedBytes)
{
    // Each case goes undo, redo, undo, redo. The second round runs on steps that were themselves
    // made as inverses, and on items that the first round re-created, so a step that kept an old
    // pointer would show up there.
    const UndoCase& c = GetParam();
    std::unique_ptr<ResourceDocument> doc = MakeDocument();
    const std::string before = doc->SaveToBytes();

    // Decides when the step is recorded. A step that restores something must capture it before the
    // edit, while a removing step needs the added item, which exists only afterwards.
    const bool removing = UndoAction::IsRemovingType(c.type);
    UndoList undo, redo;
    ResourceItem* selected = c.select(*doc);
    if (!removing)
        undo.push_back(std::make_unique<UndoAction>(c.type, selected, "Edit"));
    ResourceItem* added = c.edit(*doc, selected);
    if (removing)
        undo.push_back(std::make_unique<UndoAction>(c.type, added, "Edit"));
    ASSERT_TRUE(undo.back()->IsValid());
    // Only steps that bring an item or content back carry its record.
    EXPECT_EQ(undo.back()->GetSnapshotSize() == 0, removing);
    const std::string after = doc->SaveToBytes();
    ASSERT_NE(before, after);

    // Takes the newest step from the first list and puts its inverse on the second. Redo is the
    // same call with the lists exchanged, as below.
    ASSERT_TRUE(ApplyNewestStep(undo, redo, *doc, nullptr));
    EXPECT_EQ(doc->SaveToBytes(), before);
    ASSERT_EQ(redo.size(), 1u);
    // An adding type turns into its deleting partner and back, while a content type is its own
    // inverse.
    EXPECT_EQ(redo.back()->GetType(), UndoAction::InverseType(c.type));
    EXPECT_EQ(redo.back()->GetDescription(), "Edit");
    // The inverse of a removing step holds the record of what it removed.
    EXPECT_EQ(redo.back()->GetSnapshotSize() == 0, !removing && !UndoAction::IsContentType(c.type));

    // The step used here was created during the undo, so it must have captured the edited state
    // before that state was replaced.
    ASSERT_TRUE(ApplyNewestStep(redo, undo, *doc, nullptr));
    EXPECT_EQ(doc->SaveToBytes(), after);
    ASSERT_TRUE(ApplyNewestStep(undo, redo, *doc, nullptr));
    EXPECT_EQ(doc->SaveToBytes(), before);
    ASSERT_TRUE(ApplyNewestStep(redo, undo, *doc, nullptr));
    EXPECT_EQ(doc->SaveToBytes(), after);
    EXPECT_TRUE(redo.empty());
}

// The suffix is the case name, so one type can be run by a filter that ends in, for example,
// /ToolDeleted.
INSTANTIATE_TEST_SUITE_P(EveryType, UndoTypeTest, ::testing::ValuesIn(kUndoActionCases),
                         [](const ::testing::TestParamInfo<UndoCase>& info) { return info.param.name; });

// Lists the codes as numbers instead of enumerators, so that a change in the numbering itself
// fails here.
TEST(UndoTypes, TypeTableMatchesTheCodes)
{
    struct Row
    {
        int type;
        // Inverses are mutual: 18 leads to 20 and 20 back to 18. Content codes such as 3 name
        // themselves.
        int inverse;
        char role;  // c content, a removing, r re-creating
    };
    const Row rows[] = {{0, 0, 'c'},   {1, 2, 'a'},   {2, 1, 'r'},   {3, 3, 'c'},   {4, 5, 'a'},
                        {5, 4, 'r'},   {6, 7, 'a'},   {7, 6, 'r'},   {16, 17, 'a'}, {17, 16, 'r'},
                        {18, 20, 'a'}, {20, 18, 'r'}, {21, 22, 'a'}, {22, 21, 'r'}, {23, 24, 'a'},
                        {24, 23, 'r'}, {26, 26, 'c'},  {27, 27, 'c'},  {28, 28, 'c'},  {29, 29, 'c'}};
    // Each code must answer yes to exactly one of the three role checks, so a code counted in two
    // roles fails as well.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        EXPECT_TRUE(UndoAction::IsUsedType(row.type));
        EXPECT_EQ(UndoAction::InverseType(row.type), row.inverse);
        EXPECT_EQ(UndoAction::IsContentType(row.type), row.role == 'c');
        EXPECT_EQ(UndoAction::IsRemovingType(row.type), row.role == 'a');
        EXPECT_EQ(UndoAction::IsRecreatingType(row.type), row.role == 'r');
    }
    // Covers the gaps between used codes, such as 19 and 25, as well as values outside the range.
    // The inverse is then -1, which is itself no used code.
    for (int unused : {-1, 8, 9, 12, 15, 19, 25, 30, 100}) {
        SCOPED_TRACE(unused);
        EXPECT_FALSE(UndoAction::IsUsedType(unused));
        EXPECT_EQ(UndoAction::InverseType(unused), -1);
    }
}

TEST(UndoTypes, StepsAboutTheWrongItemAreNotRecorded)
{
    std::unique_ptr<ResourceDocument> doc = MakeDocument();
    DialogResourceItem* first = UndoActionDialog(*doc, 0);
    // A null item makes an invalid step instead of failing in the constructor, so callers can ask
    // IsValid afterwards.
    EXPECT_FALSE(UndoAction(UndoDialogContent, nullptr, "x").IsValid());
    // A group has no parent; an element is no dialog; a bitmap no dialog.
    EXPECT_FALSE(UndoAction(UndoDialogDeleted, doc->dialogs.get(), "x").IsValid());
    EXPECT_FALSE(UndoAction(UndoDialogContent, first->GetRootSizer(), "x").IsValid());
    EXPECT_FALSE(UndoAction(UndoDialogContent, List(*doc, 0)->GetBitmap(0), "x").IsValid());
    // Here the item is a proper dialog and the unused code 8 alone makes the step invalid.
    EXPECT_FALSE(UndoAction(8, first, "x").IsValid());
    // An item outside any document.
    DialogFolderItem loose(nullptr);
    // The step is valid because a dialog group stands above the dialog; belonging to a document is
    // not required to record it.
    auto* dialog = new DialogResourceItem("Loose", &loose);
    loose.InsertChild(dialog, -1);
    EXPECT_TRUE(UndoAction(UndoDialogContent, dialog, "x").IsValid());
    // This sizer has no parent, so the way up from the button ends at an element and reaches no
    // group that a step could name.
    auto* orphanParent = new SizerItem(desVBoxSizer, nullptr, 0, 0, 0);
    auto* button = UndoActionNewButton(orphanParent, "B");
    orphanParent->InsertChild(button, -1);
    EXPECT_FALSE(UndoAction(UndoDialogContent, button, "x").IsValid());
    // No tree owns this root, so the test has to delete it by hand.
    delete orphanParent;
    // The plain constructor takes removing types only.
    EXPECT_TRUE(UndoAction(UndoDialogAdded, doc->dialogs.get(), 0, "x").IsValid());
    // A deleting type would have to restore a record, and this constructor has no argument for
    // one. The line after it fails for another reason: a dialog group cannot hold bitmaps.
    EXPECT_FALSE(UndoAction(UndoDialogDeleted, doc->dialogs.get(), 0, "x").IsValid());
    EXPECT_FALSE(UndoAction(UndoBitmapAdded, doc->dialogs.get(), 0, "x").IsValid());
}

// ---- Sequences that re-create the target of an older step -------------------

// Takes back (or repeats) every step of from, newest first.
void ApplyAll(UndoList& from, UndoList& to, ResourceDocument& doc)
{
    // Ends because each call takes a step off the list. A failed ASSERT leaves only this helper,
    // which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    while (!from.empty())
        ASSERT_TRUE(ApplyNewestStep(from, to, doc, nullptr));
}

TEST(UndoSequences, BitmapAddedThenItsListDeleted)
{
    std::unique_ptr<ResourceDocument> doc = MakeDocument();
    const std::string original = doc->SaveToBytes();
    UndoList undo, redo;
    // Extra: no element refers to its bitmaps, so it may be deleted.
    BitmapListResourceItem* extra = List(*doc, 1);
    // The bitmap is added while the argument is evaluated, so the step is recorded after the edit,
    // as a removing type needs.
    undo.push_back(std::make_unique<UndoAction>(UndoBitmapAdded, UndoActionAddBitmap(extra, "new", 8, 0), "Add bitmap"));
    // Recorded while the list is alive, because the step takes its record from it. After the
    // deletion below, extra must not be used.
    undo.push_back(std::make_unique<UndoAction>(UndoBitmapListDeleted, extra, "Delete"));
    doc->bitmapLists->DeleteChild(extra);
    const std::string edited = doc->SaveToBytes();

    // The list comes back as a new object; the older step finds it there.
    ASSERT_NO_FATAL_FAILURE(ApplyAll(undo, redo, *doc));
    EXPECT_EQ(doc->SaveToBytes(), original);
    // Repeating starts with the step undone last: the bitmap is added to the re-created list
    // again, and only then is the list deleted.
    ASSERT_NO_FATAL_FAILURE(ApplyAll(redo, undo, *doc));
    EXPECT_EQ(doc->SaveToBytes(), edited);
    ASSERT_NO_FATAL_FAILURE(ApplyAll(undo, redo, *doc));
    EXPECT_EQ(doc->SaveToBytes(), original);
}

TEST(UndoSequences, BitmapDeletedThenItsListDeleted)
{
    std::unique_ptr<ResourceDocument> doc = MakeDocument();
    const std::string original = doc->SaveToBytes();
    UndoList undo, redo;
    BitmapListResourceItem* extra = List(*doc, 1);
    undo.push_back(std::make_unique<UndoAction>(UndoBitmapDeleted, extra->GetBitmap(0), "Delete bitmap"));
    // The list is empty when its own deletion is recorded next, so undoing that brings back a list
    // without bitmaps, into which the older step then inserts.
    extra->DeleteChild(extra->GetBitmap(0));
    undo.push_back(std::make_unique<UndoAction>(UndoBitmapListDeleted, extra, "Delete list"));
    doc->bitmapLists->DeleteChild(extra);

    ASSERT_NO_FATAL_FAILURE(ApplyAll(undo, redo, *doc));
    EXPECT_EQ(doc->SaveToBytes(), original);
    // Stops the test before the lookup below if the bitmap did not return, and also catches one
    // that was inserted twice.
    ASSERT_EQ(List(*doc, 1)->GetChildCount(), 1u);
    EXPECT_EQ(List(*doc, 1)->GetBitmap(0)->GetBitmapName(), "logo");
}

TEST(UndoSequences, DialogContentThenDialogDeleted)
{
    std::unique_ptr<ResourceDocument> doc = MakeDocument();
    const std::string original = doc->SaveToBytes();
    UndoList undo, redo;
    DialogResourceItem* first = UndoActionDialog(*doc, 0);
    // Holds the dialog as it was before the More button. The deletion step recorded afterwards
    // holds it with that button.
    undo.push_back(std::make_unique<UndoAction>(UndoDialogContent, first, "Add wxButton"));
    first->GetRootSizer()->InsertChild(UndoActionNewButton(first->GetRootSizer(), "More"), -1);
    undo.push_back(std::make_unique<UndoAction>(UndoDialogDeleted, first, "Delete dialog"));
    doc->dialogs->DeleteChild(first);
    const std::string edited = doc->SaveToBytes();

    // The first undo re-creates the dialog with four root items plus More. The second one has to
    // find this new object and put the older content into it.
    ASSERT_NO_FATAL_FAILURE(ApplyAll(undo, redo, *doc));
    EXPECT_EQ(doc->SaveToBytes(), original);
    ASSERT_NO_FATAL_FAILURE(ApplyAll(redo, undo, *doc));
    EXPECT_EQ(doc->SaveToBytes(), edited);
}

TEST(UndoSequences, MenuEntryDeletedThenItsMenuBarDeleted)
{
    std::unique_ptr<ResourceDocument> doc = MakeDocument();
    const std::string original = doc->SaveToBytes();
    UndoList undo, redo;
    // Points into the menubar, so it may be used only until the menubar is deleted below.
    ResourceItem* help = MenuBar(*doc, 0)->GetChild(1);
    undo.push_back(std::make_unique<UndoAction>(UndoMenuEntryDeleted, help->GetChild(0), "Delete"));
    help->DeleteChild(help->GetChild(0));
    // By now Help has no entries, so the menubar's record shows an empty menu and About comes from
    // the older step alone.
    undo.push_back(std::make_unique<UndoAction>(UndoMenuBarDeleted, MenuBar(*doc, 0), "Delete"));
    doc->menuBars->DeleteChild(MenuBar(*doc, 0));
    const std::string edited = doc->SaveToBytes();

    // The older step's menu is inside the re-created menubar.
    ASSERT_NO_FATAL_FAILURE(ApplyAll(undo, redo, *doc));
    EXPECT_EQ(doc->SaveToBytes(), original);
    ASSERT_NO_FATAL_FAILURE(ApplyAll(redo, undo, *doc));
    EXPECT_EQ(doc->SaveToBytes(), edited);
}

TEST(UndoSequences, RecreatedMenusAndToolsKeepTheirBitmaps)
{
    std::unique_ptr<ResourceDocument> doc = MakeDocument();
    UndoList undo, redo;
    undo.push_back(std::make_unique<UndoAction>(UndoMenuBarDeleted, MenuBar(*doc, 0), "Delete"));
    doc->menuBars->DeleteChild(MenuBar(*doc, 0));
    undo.push_back(std::make_unique<UndoAction>(UndoToolDeleted, ToolBar(*doc, 0)->GetChild(0), "Delete"));
    ToolBar(*doc, 0)->DeleteChild(ToolBar(*doc, 0)->GetChild(0));

    // The two steps touch different groups, so neither depends on the other's item; both must
    // resolve their bitmaps in Icons.
    ASSERT_NO_FATAL_FAILURE(ApplyAll(undo, redo, *doc));
    auto* open = static_cast<MenuEntryItem*>(MenuBar(*doc, 0)->GetChild(0)->GetChild(0));
    auto* close = static_cast<ToolItem*>(ToolBar(*doc, 0)->GetChild(0));
    // Compares pointers, not names or pixels: the re-created entry has to refer to the very object
    // in the list.
    EXPECT_EQ(open->GetBitmap(), List(*doc, 0)->GetBitmap(1));
    EXPECT_EQ(close->GetBitmap(), List(*doc, 0)->GetBitmap(3));
}

TEST(UndoSequences, ReferencesFollowABitmapThatUndoTakesAwayAndRedoBringsBack)
{
    // A bitmap is added, then shown by an element, a menu entry and a tool
    // (edits that record no step); undoing the add removes it, redoing it
    // re-creates it as a new object, which they must find again.
    std::unique_ptr<ResourceDocument> doc = MakeDocument();
    UndoList undo, redo;
    BitmapListResourceItem* extra = List(*doc, 1);
    // Appended behind the logo, so its index is 1, the place where the redo is expected to put it
    // again.
    BitmapItem* added = UndoActionAddBitmap(extra, "added", 9);
    undo.push_back(std::make_unique<UndoAction>(UndoBitmapAdded, added, "Add bitmap"));
    // These three pointers stay good through the undo and redo, since the only step is about the
    // bitmap and their owners are left in place.
    auto* picture = static_cast<StaticBitmapItem*>(UndoActionDialog(*doc, 1)->GetRootSizer()->GetChild(1));
    auto* open = static_cast<MenuEntryItem*>(MenuBar(*doc, 0)->GetChild(0)->GetChild(0));
    auto* close = static_cast<ToolItem*>(ToolBar(*doc, 0)->GetChild(0));
    picture->SetBitmap(added);
    open->SetBitmap(added);
    close->SetBitmap(added);
    const std::string edited = doc->SaveToBytes();

    ASSERT_NO_FATAL_FAILURE(ApplyAll(undo, redo, *doc));
    // The reference reads as null while the bitmap is gone, instead of pointing to the deleted
    // object.
    EXPECT_EQ(picture->GetBitmap(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ApplyAll(redo, undo, *doc));
    // Fetched again because the redo made a new object; the pointer in added belongs to the
    // deleted one.
    BitmapItem* back = List(*doc, 1)->GetBitmap(1);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(picture->GetBitmap(), back);
    EXPECT_EQ(open->GetBitmap(), back);
    EXPECT_EQ(close->GetBitmap(), back);
    EXPECT_EQ(doc->SaveToBytes(), edited);
}

TEST(UndoSequences, DeletedDialogThatANotebookPageShowsComesBack)
{
    std::unique_ptr<ResourceDocument> doc = MakeDocument();
    const std::string original = doc->SaveToBytes();
    UndoList undo, redo;
    undo.push_back(std::make_unique<UndoAction>(UndoDialogDeleted, UndoActionDialog(*doc, 0), "Delete dialog"));
    // With First gone, Pages moves to index 0. The undo has to insert at 0 for the lookups by
    // index below to be right.
    doc->dialogs->DeleteChild(UndoActionDialog(*doc, 0));

    ASSERT_NO_FATAL_FAILURE(ApplyAll(undo, redo, *doc));
    EXPECT_EQ(doc->SaveToBytes(), original);
    auto* notebook = static_cast<NotebookItem*>(UndoActionDialog(*doc, 1)->GetRootSizer()->GetChild(0));
    // The page was not edited or re-created, yet it must lead to the new dialog object rather than
    // the deleted one.
    EXPECT_EQ(notebook->PageDialog(notebook->pages[0]), UndoActionDialog(*doc, 0));
}

TEST(UndoSequences, RecreatedDialogResolvesItsReferences)
{
    std::unique_ptr<ResourceDocument> doc = MakeDocument();
    const std::string original = doc->SaveToBytes();
    UndoList undo, redo;
    // "Pages" holds the notebook and the static bitmap.
    undo.push_back(std::make_unique<UndoAction>(UndoDialogDeleted, UndoActionDialog(*doc, 1), "Delete dialog"));
    // This time the item holding the references is deleted, while the dialog and the bitmap it
    // refers to stay alive.
    doc->dialogs->DeleteChild(UndoActionDialog(*doc, 1));

    ASSERT_NO_FATAL_FAILURE(ApplyAll(undo, redo, *doc));
    EXPECT_EQ(doc->SaveToBytes(), original);
    SizerItem* root = UndoActionDialog(*doc, 1)->GetRootSizer();
    auto* notebook = static_cast<NotebookItem*>(root->GetChild(0));
    auto* picture = static_cast<StaticBitmapItem*>(root->GetChild(1));
    // Both references come out of the record and have to end at the objects that are in the
    // document now.
    EXPECT_EQ(notebook->PageDialog(notebook->pages[0]), UndoActionDialog(*doc, 0));
    EXPECT_EQ(picture->GetBitmap(), List(*doc, 0)->GetBitmap(2));
}

// ---- Snapshots find the bitmap list they meant ------------------------------------

// A dialog step recorded while the static bitmap of "Pages" shows Icons[2];
// then the lists are renamed, by steps of their own or not. Undoing the
// dialog step must show the same bitmap object, whatever name its list has
// now and whichever list has taken the old name.
TEST(UndoBitmapBinding, DialogSnapshotsFindTheirListAfterRenames)
{
    struct Case
    {
        const char* name;
        // Gets the undo list so that a case can record its renames as steps of their own on top of
        // the dialog step.
        void (*rename)(ResourceDocument& doc, UndoList& undo);
        // Counts the dialog step too: two recorded renames plus the dialog make 3.
        int undoSteps;  // how many steps to take back, the dialog's last
    };
    const Case cases[] = {
        {"renamed without a step",
         [](ResourceDocument& doc, UndoList&) { List(doc, 0)->SetFunctionName("Pictures"); }, 1},
        {"another list took the old name",
         [](ResourceDocument& doc, UndoList&) {
             List(doc, 0)->SetFunctionName("Pictures");
             List(doc, 1)->SetFunctionName("Icons");
             // Fills Extra up to three bitmaps, so it also has an index 2. A lookup by the old
             // name would then find the bitmap "b", a wrong one, instead of finding nothing.
             UndoActionAddBitmap(List(doc, 1), "a", 1);
             UndoActionAddBitmap(List(doc, 1), "b", 2);
         },
         1},
        {"renames recorded as steps",
         [](ResourceDocument& doc, UndoList& undo) {
             undo.push_back(std::make_unique<UndoAction>(UndoBitmapListName, List(doc, 0), "Rename"));
             // Binding happens before the rename, while the names in the step still match the
             // lists of the document.
             undo.back()->BindBitmapLists(doc);
             List(doc, 0)->SetFunctionName("Pictures");
             undo.push_back(std::make_unique<UndoAction>(UndoBitmapListName, List(doc, 1), "Rename"));
             undo.back()->BindBitmapLists(doc);
             List(doc, 1)->SetFunctionName("Icons");
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ResourceDocument> doc = MakeDocument();
        // Kept as a pointer for the comparisons below, which works because no case deletes the
        // list or its bitmaps.
        BitmapItem* shown = List(*doc, 0)->GetBitmap(2);
        UndoList undo, redo;
        undo.push_back(std::make_unique<UndoAction>(UndoDialogContent, UndoActionDialog(*doc, 1), "Add wxButton"));
        undo.back()->BindBitmapLists(*doc);
        // Counts every list of the document, Icons and Extra, although the dialog shows a bitmap
        // from Icons only.
        EXPECT_EQ(undo.back()->GetBoundListCount(), 2u);
        SizerItem* root = UndoActionDialog(*doc, 1)->GetRootSizer();
        root->InsertChild(UndoActionNewButton(root, "More"), -1);
        c.rename(*doc, undo);

        // The newest step goes first, so recorded renames are taken back before the dialog's own
        // step is reached.
        for (int i = 0; i < c.undoSteps; ++i)
            ASSERT_TRUE(ApplyNewestStep(undo, redo, *doc, nullptr));
        // Looked up again because undoing a content step may replace the dialog's children.
        auto* picture = static_cast<StaticBitmapItem*>(UndoActionDialog(*doc, 1)->GetRootSizer()->GetChild(1));
        EXPECT_EQ(picture->GetBitmap(), shown);
        // Redo: the inverse was bound when it was made.
        ASSERT_TRUE(ApplyNewestStep(redo, undo, *doc, nullptr));
        // Only the dialog's step has been repeated here; in the last case the renames remain
        // undone.
        picture = static_cast<StaticBitmapItem*>(UndoActionDialog(*doc, 1)->GetRootSizer()->GetChild(1));
        EXPECT_EQ(picture->GetBitmap(), shown);
    }
}

TEST(UndoBitmapBinding, AMenuEntryStepFindsItsListAfterARename)
{
    std::unique_ptr<ResourceDocument> doc = MakeDocument();
    auto* open = static_cast<MenuEntryItem*>(MenuBar(*doc, 0)->GetChild(0)->GetChild(0));
    BitmapItem* shown = open->GetBitmap();
    ASSERT_NE(shown, nullptr);
    UndoList undo, redo;
    undo.push_back(std::make_unique<UndoAction>(UndoMenuEntryContent, open, "Edit menu item"));
    undo.back()->BindBitmapLists(*doc);
    open->SetLabel("Changed");
    // After both renames the name Icons belongs to a list with a single bitmap, while the entry
    // showed index 1 of the other list. Going by name could not find it.
    List(*doc, 0)->SetFunctionName("Pictures");
    List(*doc, 1)->SetFunctionName("Icons");
    ASSERT_TRUE(ApplyNewestStep(undo, redo, *doc, nullptr));
    // Fetched again before it is read, since the step may have replaced the entry.
    open = static_cast<MenuEntryItem*>(MenuBar(*doc, 0)->GetChild(0)->GetChild(0));
    EXPECT_EQ(open->GetLabel(), "&Open");
    EXPECT_EQ(open->GetBitmap(), shown);
}

// ---- Steps that cannot be applied change nothing -------------------------------

TEST(UndoFailures, UnreadableSnapshotsChangeNothing)
{
    struct Pick
    {
        int type;
        ResourceItem* (*item)(ResourceDocument&);
    };
    // Each of these types carries a snapshot; the adding types have none that could be damaged.
    const Pick picks[] = {
        {UndoDialogContent, [](ResourceDocument& d) -> ResourceItem* { return UndoActionDialog(d, 0); }},
        {UndoDialogDeleted, [](ResourceDocument& d) -> ResourceItem* { return UndoActionDialog(d, 0); }},
        {UndoBitmapContent, [](ResourceDocument& d) -> ResourceItem* { return List(d, 0)->GetBitmap(0); }},
        {UndoBitmapDeleted, [](ResourceDocument& d) -> ResourceItem* { return List(d, 0)->GetBitmap(0); }},
        {UndoBitmapListDeleted, [](ResourceDocument& d) -> ResourceItem* { return List(d, 0); }},
        {UndoMenuBarDeleted, [](ResourceDocument& d) -> ResourceItem* { return MenuBar(d, 0); }},
        {UndoMenuEntryDeleted, [](ResourceDocument& d) -> ResourceItem* { return MenuBar(d, 0)->GetChild(0); }},
        {UndoToolBarDeleted, [](ResourceDocument& d) -> ResourceItem* { return ToolBar(d, 0); }},
        {UndoToolDeleted, [](ResourceDocument& d) -> ResourceItem* { return ToolBar(d, 0)->GetChild(0); }},
    };
    for (const Pick& pick : picks) {
        // Each type starts from a fresh document, so a failure in one cannot spoil the comparison
        // for the next.
        std::unique_ptr<ResourceDocument> doc = MakeDocument();
        const std::string original = doc->SaveToBytes();
        // Serves as a source of valid parts and is not applied itself.
        UndoAction good(pick.type, pick.item(*doc), "x");
        ASSERT_TRUE(good.IsValid());
        const std::string& bytes = good.GetSnapshot();
        // The three kinds of damage check different things: running out of data, data left over
        // after a complete item, and a length far beyond the bytes present.
        const std::string damaged[] = {
            bytes.substr(0, bytes.size() - 3),             // truncated
            bytes + std::string("\x01\x02\x03\x04", 4),      // trailing bytes
            std::string("\xff\xff\xff\x7f", 4) + bytes,      // a huge length first
        };
        for (size_t i = 0; i < WXSIZEOF(damaged); ++i) {
            SCOPED_TRACE(::testing::Message() << "type " << pick.type << " damage " << i);
            // Group, path and index are those of the good step, so the damaged snapshot is the
            // only reason left for a failure.
            UndoAction step(pick.type, good.GetGroupKind(), good.GetTargetPath(), good.GetIndex(), "x",
                            damaged[i]);
            // Validity says nothing about the snapshot's content, so the damage comes to light
            // only when the step is applied.
            ASSERT_TRUE(step.IsValid());
            EXPECT_FALSE(step.Apply(*doc, nullptr));
            // For content types the old item must survive the failed read, and for deleting types
            // no half-read item may have been inserted.
            EXPECT_EQ(doc->SaveToBytes(), original);
        }
    }
}

TEST(UndoFailures, StepsWhoseTargetIsGoneAreDropped)
{
    std::unique_ptr<ResourceDocument> doc = MakeDocument();
    UndoList undo, redo;
    undo.push_back(std::make_unique<UndoAction>(UndoBitmapAdded, UndoActionAddBitmap(List(*doc, 1), "x", 6), "Add"));
    // Taken away behind the history's back: the step's list is gone.
    doc->bitmapLists->DeleteChild(List(*doc, 1));
    // Taken after the list was removed, so this is the state that the failing steps below must
    // leave alone.
    const std::string state = doc->SaveToBytes();
    EXPECT_EQ(undo.back()->FindTarget(*doc), nullptr);
    EXPECT_EQ(undo.back()->CreateInverse(*doc), nullptr);
    // The failed step leaves the undo list and gives no redo step, so it cannot block the older
    // steps beneath it.
    EXPECT_FALSE(ApplyNewestStep(undo, redo, *doc, nullptr));
    EXPECT_TRUE(undo.empty());
    EXPECT_TRUE(redo.empty());
    EXPECT_EQ(doc->SaveToBytes(), state);

    // A removing step finds an item of another kind at its place, or none.
    UndoAction removeDialog(UndoDialogAdded, doc->dialogs.get(), 7, "x");
    // There are three dialogs, so index 7 is empty and there is nothing to remove.
    EXPECT_FALSE(removeDialog.Apply(*doc, nullptr));
    UndoAction removeBitmap(UndoBitmapAdded, UndoAction(UndoBitmapContent, List(*doc, 0)->GetBitmap(0), "x")
                                                 .FindTarget(*doc),
                            5, "x");
    EXPECT_FALSE(removeBitmap.Apply(*doc, nullptr));
    // A re-creating step past the end of its target.
    UndoAction far(UndoDialogDeleted, desDialogs, {}, 9, "x", UndoAction(UndoDialogDeleted, UndoActionDialog(*doc, 0), "x")
                                                                   .GetSnapshot());
    // Index 9 lies beyond the three dialogs. InsertChild would accept it and insert at the front,
    // so the step has to check the index itself.
    EXPECT_FALSE(far.Apply(*doc, nullptr));
    EXPECT_EQ(doc->SaveToBytes(), state);
}

}  // namespace
