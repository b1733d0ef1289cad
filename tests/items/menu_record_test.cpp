// Records of menubars and menu entries: every format version that changed
// them is read, references to bitmaps are resolved or dropped, and the items
// are saved back in the current layout.
#include "items/BitmapListsFolderItem.h"
#include "items/DocumentBuilding.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "menu_test_support.h"
#include "model/Groups.h"
#include "model/ItemFactory.h"
#include "model/ResourceDocument.h"

#include <gtest/gtest.h>

#include <memory>

using namespace menu_test;

namespace {

// Menubars exist from 2.5; the base record changed after 2.6, the entries'
// bitmap after 2.8.
const Version kMenuRecordVersions[] = {{2, 5}, {2, 6}, {2, 7}, {2, 8}, {2, 9}, {2, 12}};

// A document whose bitmap lists are "Other" (one bitmap) and "Icons" (two).
std::unique_ptr<ResourceDocument> DocumentWithIcons()
{
    // Other comes before Icons, so Icons is child 1 of the folder, and Icon() depends on this
    // order. With a list of another name in front, a reference to "Icons" resolves correctly only
    // if the lookup goes by name rather than taking the first list.
    auto doc = std::make_unique<ResourceDocument>();
    for (auto* list : {MakeBitmapList("Other", 1), MakeBitmapList("Icons", 2)}) {
        // MakeBitmapList() creates its list without a parent, so the parent is set here before the
        // insertion. Position -1 appends, which keeps the order of the loop.
        list->SetParent(doc->bitmapLists.get());
        doc->bitmapLists->InsertChild(list, -1);
    }
    return doc;
}

// The cast is unchecked: it holds only for a document laid out as DocumentWithIcons() does it,
// with a bitmap list at child 1. The index is a position in Icons, 0 or 1.
BitmapItem* Icon(ResourceDocument& doc, int index)
{
    return static_cast<BitmapListResourceItem*>(doc.bitmapLists->GetChild(1))->GetBitmap(index);
}

// The entries of the fixture menubar, as stored and as saved again.
struct MenuRecordFixture
{
    // menu is the entry directly in the menubar, and the other five are its children. Fields the
    // constructor leaves alone keep the EntryFields defaults, so radio, for one, also has the
    // label "&Open" and ctrl 7.
    EntryFields open, separator, check, radio, menu, sub;

    MenuRecordFixture()
    {
        open.bitmapIndex = 1;
        open.bitmapList = "Icons";
        separator.subKind = "desMenuItemSeparator";
        separator.label = "ignored";
        check.subKind = "desMenuItemCheckable";
        // Without a label the loader falls back to a tree name for the kind, here "Menu check
        // item".
        check.label = "";
        check.alt = 1;
        check.ctrl = 0;
        check.shift = 0;
        radio.subKind = "desMenuItemRadio";
        radio.idValue = 42;
        radio.noTranslate = 0;
        menu.subKind = "desMenuItemSubMenu";
        menu.label = "&File";
        menu.key = "";
        menu.tearOff = 3;
        // Copied after menu is filled, so sub takes over the submenu kind, the empty key and
        // tearOff 3. Only the label and the identifier name then differ.
        sub = menu;
        sub.label = "";  // an unnamed submenu
        sub.idName = "ID_SUB";
    }

    std::string Record(Version v, int noTranslate = 5, int dockable = 1) const
    {
        // The test indexes the entries in this order: open 0, separator 1, check 2, radio 3, sub
        // 4. Nested records have to be complete before the entry that holds them, because their
        // bytes go into its base part.
        std::vector<std::pair<wxString, std::string>> children = {
            {"MENUITEM", EntryRecord(v, open)},
            {"MENUITEM", EntryRecord(v, separator)},
            {"MENUITEM", EntryRecord(v, check)},
            {"MENUITEM", EntryRecord(v, radio)},
            {"MENUITEM", EntryRecord(v, sub)},
        };
        return MenuBarRecord(v, "MyMenuBarFunc", noTranslate, dockable, {{"MENUITEM", EntryRecord(v, menu, children)}});
    }

    // What a save writes after reading version v: bools as 1, the tree
    // names the loader gave, and no bitmap before 2.9.
    MenuRecordFixture Saved(Version v) const
    {
        MenuRecordFixture f = *this;
        for (EntryFields* e : {&f.open, &f.separator, &f.check, &f.radio, &f.menu, &f.sub}) {
            // A non-zero flag is read as true and saved as 1: ctrl 7 and tearOff 3 become 1, while
            // a 0 stays 0.
            for (int* flag : {&e->alt, &e->ctrl, &e->shift, &e->tearOff, &e->noTranslate})
                *flag = *flag != 0;
            // The stored tree name is not kept; the loader names an entry after its label. The
            // three assignments below the loop have to come after this one, as they replace its
            // value for the separator, whose label is disregarded, and for the two entries with
            // empty labels.
            e->treeName = e->label;
            // A record of 2.8 or older holds no bitmap index, so open is expected back with -1
            // although the fixture sets 1. With -1, EntryRecord() also leaves out the list name.
            if (!v.LaterThan(2, 8))
                e->bitmapIndex = -1;
        }
        f.separator.treeName = "Menu separator";
        f.check.treeName = "Menu check item";
        f.sub.treeName = "Menu";
        return f;
    }
};

class MenuRecordVersions : public ::testing::TestWithParam<Version>
{
};

}  // namespace

TEST_P(MenuRecordVersions, ReadsTheFieldsTheVersionHoldsAndSavesTheCurrentLayout)
{
    const Version v = GetParam();
    const MenuRecordFixture stored;
    auto item = Load(Tagged("MENUBAR", stored.Record(v)), v);
    auto* bar = dynamic_cast<MenuBarResourceItem*>(item.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetFunctionName(), "MyMenuBarFunc");
    EXPECT_TRUE(bar->GetNoTranslate());
    EXPECT_TRUE(bar->IsDockable());
    EXPECT_EQ(bar->GetImage(), 6);
    EXPECT_EQ(bar->GetExpandedImage(), 6);

    ASSERT_EQ(bar->GetMenus().size(), 1u);
    MenuEntryItem* menu = bar->GetMenus()[0];
    EXPECT_EQ(menu->GetName(), "&File");
    EXPECT_EQ(menu->GetImage(), 7);
    EXPECT_EQ(menu->GetExpandedImage(), 7);
    EXPECT_TRUE(menu->IsTearOff());
    const std::vector<MenuEntryItem*> entries = menu->GetEntries();
    ASSERT_EQ(entries.size(), 5u);

    // Tree names and images by kind.
    const struct
    {
        // The radio entry is "&Open" because it kept the default label. Only the submenu differs
        // in its images, with 7 for both; the other kinds have 2 and -1.
        const char* name;
        int image, expanded;
    } looks[] = {{"&Open", 2, -1}, {"Menu separator", 2, -1}, {"Menu check item", 2, -1},
                 {"&Open", 2, -1}, {"Menu", 7, 7}};
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i]->GetName(), looks[i].name) << i;
        EXPECT_EQ(entries[i]->GetImage(), looks[i].image) << i;
        EXPECT_EQ(entries[i]->GetExpandedImage(), looks[i].expanded) << i;
    }

    MenuEntryItem* open = entries[0];
    EXPECT_EQ(open->GetLabel(), "&Open");
    EXPECT_EQ(open->GetHelpText(), "Opens");
    EXPECT_EQ(open->GetShortcutKey(), "O");
    EXPECT_EQ(open->GetIdValue(), -1);
    EXPECT_EQ(open->GetIdName(), "ID_OPEN");
    EXPECT_FALSE(open->GetAlt());
    EXPECT_TRUE(open->GetCtrl());
    EXPECT_TRUE(open->GetShift());
    EXPECT_TRUE(open->GetNoTranslate());
    EXPECT_EQ(entries[1]->GetLabel(), "ignored");
    EXPECT_TRUE(entries[2]->IsCheckItem());
    EXPECT_TRUE(entries[2]->GetAlt());
    EXPECT_TRUE(entries[3]->IsRadioItem());
    EXPECT_EQ(entries[3]->GetIdValue(), 42);
    EXPECT_FALSE(entries[3]->GetNoTranslate());

    // The bitmap is a reference by name until the document resolves it.
    EXPECT_EQ(open->GetBitmap(), nullptr);
    // Versions 2.9 and 2.12 hold position 1 of the list. The four earlier ones have nothing to
    // read, and the reference stays at -1.
    EXPECT_EQ(open->GetBitmapReference().GetPendingIndex(), v.LaterThan(2, 8) ? 1 : -1);
    auto doc = DocumentWithIcons();
    bar->ResolveReferences(*doc);
    EXPECT_EQ(open->GetBitmap(), v.LaterThan(2, 8) ? Icon(*doc, 1) : nullptr);
    // The menubar answers for the entries below it: after 2.8, bitmap 1 is in use through open,
    // two levels down. Bitmap 0 is used in none of the versions.
    EXPECT_EQ(bar->IsBitmapUnreferenced(Icon(*doc, 1)), !v.LaterThan(2, 8));
    EXPECT_TRUE(bar->IsBitmapUnreferenced(Icon(*doc, 0)));

    // Whatever v was, the save is compared byte by byte with a 2.12 record. The menubar's own
    // noTranslate, stored as 5, is expected back as 1, like the flags of the entries.
    EXPECT_EQ(ItemRecordBytes(*bar), stored.Saved(v).Record({2, 12}, 1, 1));
}

INSTANTIATE_TEST_SUITE_P(Versions, MenuRecordVersions, ::testing::ValuesIn(kMenuRecordVersions), VersionName);

// Icons holds positions 0 and 1, so index 2 is the first one past its end. The save then has to
// write -1 with no list name after it.
TEST(MenuRecord, AReferenceThatFindsNoBitmapIsDroppedOnSave)
{
    struct Case
    {
        const char* list;
        int index;
    };
    // A list of another name (the comparison counts case), and a position
    // the list does not hold.
    for (const Case& c : {Case{"NoSuchList", 0}, Case{"icons", 0}, Case{"Icons", 2}}) {
        EntryFields fields;
        fields.bitmapList = c.list;
        fields.bitmapIndex = c.index;
        auto item = Load(Tagged("MENUITEM", EntryRecord({2, 12}, fields)), {2, 12});
        auto* entry = dynamic_cast<MenuEntryItem*>(item.get());
        ASSERT_NE(entry, nullptr);
        auto doc = DocumentWithIcons();
        entry->ResolveReferences(*doc);
        EXPECT_EQ(entry->GetBitmap(), nullptr) << c.list;
        // Besides the bitmap, loading changes two of the default fields: the tree name becomes the
        // label, and ctrl goes from 7 to 1. The other flags are 0 or 1 already and come back as
        // they were.
        EntryFields saved = fields;
        saved.bitmapIndex = -1;
        saved.treeName = saved.label;
        saved.ctrl = 1;
        EXPECT_EQ(ItemRecordBytes(*entry), EntryRecord({2, 12}, saved)) << c.list;
    }
}

TEST(MenuRecord, ABitmapTakenOutOfItsListIsNoLongerShownOrSaved)
{
    auto doc = DocumentWithIcons();
    MenuEntryItem entry(nullptr);
    entry.SetBitmap(Icon(*doc, 1));
    EXPECT_EQ(entry.GetBitmap(), Icon(*doc, 1));
    BitmapListResourceItem* icons = static_cast<BitmapListResourceItem*>(doc->bitmapLists->GetChild(1));
    // removed owns the bitmap until the end of the test, so the bitmap still exists when
    // GetBitmap() returns null: leaving the list is enough, without the bitmap being destroyed.
    std::unique_ptr<ResourceItem> removed(icons->DetachChild(Icon(*doc, 1)));
    EXPECT_EQ(entry.GetBitmap(), nullptr);
    RecordWriter out;
    entry.Save(out);
    RecordReader in(out.Bytes());
    // Reading the bytes back shows what went into the record: -1, not the position 1 the bitmap
    // had before it was detached.
    MenuEntryItem copy(in, nullptr);
    EXPECT_TRUE(in.Ok());
    EXPECT_EQ(copy.GetBitmapReference().GetPendingIndex(), -1);
}

TEST(MenuRecord, NewItemsRoundTripThroughTheFactory)
{
    auto doc = DocumentWithIcons();
    MenuBarResourceItem bar("Bar", nullptr);
    EXPECT_EQ(bar.GetName(), "Bar");
    EXPECT_EQ(TagOf(bar), "MENUBAR");
    EXPECT_FALSE(bar.IsDockable());
    EXPECT_FALSE(bar.GetNoTranslate());
    bar.SetNoTranslate(true);  // no dialog shows it, but it is kept

    auto* entry = new MenuEntryItem(&bar);
    EXPECT_EQ(entry->GetName(), "Menu item");
    EXPECT_EQ(entry->GetIdName(), "ID_MENU");
    EXPECT_EQ(entry->GetIdValue(), -1);
    EXPECT_EQ(entry->GetImage(), 2);
    EXPECT_EQ(entry->GetExpandedImage(), -1);
    EXPECT_EQ(TagOf(*entry), "MENUITEM");
    // What the add-menu command makes of it.
    entry->SetType(desMenuItem, desMenuItemSubMenu, 0);
    entry->SetName("Menu");
    entry->SetTreeImages(7, 7);
    bar.InsertChild(entry, -1);
    auto* item = new MenuEntryItem(entry);
    item->SetBitmap(Icon(*doc, 0));
    item->SetShortcutKey("F5");
    entry->InsertChild(item, -1);

    auto copy = Reloaded(bar);
    ASSERT_NE(copy, nullptr);
    // After a reload the bitmap is only a list name and a position, so it has to be resolved
    // against the same document before GetBitmap() can return the original object.
    copy->ResolveReferences(*doc);
    EXPECT_TRUE(copy->GetNoTranslate());
    EXPECT_EQ(static_cast<MenuEntryItem*>(copy->GetChild(0)->GetChild(0))->GetBitmap(), Icon(*doc, 0));
    // Equal bytes also cover what is not checked one by one above, such as the shortcut key F5 and
    // the submenu kind.
    EXPECT_EQ(ItemRecordBytes(*copy), ItemRecordBytes(bar));
}

TEST(MenuRecord, RecordsOfTheWrongKindOrCutShortAreRejected)
{
    EntryFields fields;
    const std::string whole = Tagged("MENUBAR", MenuBarRecord({2, 12}, "Bar", 0, 0,
                                                              {{"MENUITEM", EntryRecord({2, 12}, fields)}}));
    // The cuts go from a single missing byte at the end, through half the record, down to its
    // first 30 bytes. Each time the factory has to return null and leave the reader failed, rather
    // than hand back a partly read menubar.
    for (size_t cut : {whole.size() - 1, whole.size() - 5, whole.size() / 2, size_t(30)}) {
        RecordReader in(whole.substr(0, cut));
        EXPECT_EQ(CreateItemFromStream(nullptr, in), nullptr) << cut;
        EXPECT_FALSE(in.Ok());
    }
    // An entry of a kind no menu entry has, and a tool in a menubar.
    fields.subKind = "desButtonItem";
    // The tool record is complete in itself; it is the menubar that does not accept a TOOLBARITEM
    // as a child.
    for (const std::string& wrong :
         {Tagged("MENUITEM", EntryRecord({2, 12}, fields)),
          Tagged("MENUBAR", MenuBarRecord({2, 12}, "Bar", 0, 0, {{"TOOLBARITEM", ToolRecord({2, 12}, {})}}))}) {
        RecordReader in(wrong);
        EXPECT_EQ(CreateItemFromStream(nullptr, in), nullptr);
        EXPECT_FALSE(in.Ok());
    }
}

TEST(MenuRecord, FunctionNamesCompareWhateverTheCase)
{
    MenuBarResourceItem bar("MyMenuBarFunc", nullptr);
    bar.InsertChild(new MenuEntryItem(&bar), -1);
    EXPECT_FALSE(bar.IsFunctionNameFree("MyMenuBarFunc"));
    EXPECT_FALSE(bar.IsFunctionNameFree("MYMENUBARFUNC"));
    EXPECT_TRUE(bar.IsFunctionNameFree("MyMenuBarFunc2"));
    // A new function name also becomes the tree name, and the old one is free again.
    bar.SetFunctionName("Renamed");
    EXPECT_EQ(bar.GetName(), "Renamed");
    EXPECT_FALSE(bar.IsFunctionNameFree("Renamed"));
    EXPECT_TRUE(bar.IsFunctionNameFree("MyMenuBarFunc"));
}

TEST(MenuRecord, ExplicitIdentifierNamesAreTakenAcrossTheDocument)
{
    ResourceDocument doc;
    MenuBarResourceItem* bar = AddMenuBar(doc, "Bar", nullptr, false);
    EXPECT_EQ(doc.menuBars->GetChild(0), bar);
    auto* menu = new MenuEntryItem(bar);
    menu->SetType(desMenuItem, desMenuItemSubMenu, 0);
    bar->InsertChild(menu, -1);
    auto* item = new MenuEntryItem(menu);
    item->SetIdName("ID_SAVE");
    menu->InsertChild(item, -1);
    EXPECT_FALSE(doc.IsIdNameUsed("ID_SAVE", nullptr));  // automatic values share a name
    item->SetIdValue(7);
    EXPECT_TRUE(doc.IsIdNameUsed("ID_SAVE", nullptr));
    // The second argument is the item left out of the search, so an item does not clash with its
    // own name.
    EXPECT_FALSE(doc.IsIdNameUsed("ID_SAVE", item));
    EXPECT_FALSE(doc.IsFunctionNameFree("Bar"));
}
