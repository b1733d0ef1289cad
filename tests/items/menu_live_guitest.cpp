// Live menubars of the test frame, the menu-handler wizard's tree, adding a
// menubar to the document's tree, and generated menubar XRC loaded by the
// toolkit's own loader.
#include "items/DocumentBuilding.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "menu_test_support.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "support/TestSupport.h"
#include "views/DocumentTree.h"
#include "views/MenuTree.h"
#include "support/ItemCode.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/treectrl.h>
#include <wx/xrc/xmlres.h>

#include <memory>

using namespace menu_test;

namespace {

// The live frame goes in TearDown, before the members are destroyed, so the model outlives the
// menus built from it. Among the members, bar is declared after icons and therefore destroyed
// first, while the bitmaps its entries may refer to still exist.
class LiveMenus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The two bitmaps differ in size, so a test can tell from the size alone which one reached
        // a live item.
        icons.reset(MakeBitmapList("Icons", 2, {wxSize(16, 16), wxSize(20, 12)}));
        bar = std::make_unique<MenuBarResourceItem>("Bar", nullptr);
        frame = new wxFrame(nullptr, wxID_ANY, "menus");
    }
    void TearDown() override
    {
        // Destroy only queues a top-level window for deletion; handling events afterwards lets the
        // deletion happen before the next test.
        frame->Destroy();
        PumpEvents();
    }

    // Builds the live menubar and puts it on the frame, as the test frame does.
    wxMenuBar* Build()
    {
        wxMenuBar* live = bar->BuildMenuBar();
        // The frame takes ownership of the menubar here, so callers must not delete the returned
        // pointer, and it is valid only until TearDown. Tests that build a menubar without this
        // helper hold it in a unique_ptr instead.
        frame->SetMenuBar(live);
        frame->Show();
        PumpEvents();
        return live;
    }

    std::unique_ptr<BitmapListResourceItem> icons;
    std::unique_ptr<MenuBarResourceItem> bar;
    wxFrame* frame = nullptr;
};

// What the tests compare of one live menu item; the expected lists are written as
// brace-initialised rows in this field order.
struct LiveEntry
{
    int id;
    wxItemKind kind;
    bool submenu;
};

// Reads one level only: a submenu appears as a single entry, and its own items need another call
// on GetSubMenu(). Separators are reported as wxID_SEPARATOR, so the expected rows do not depend
// on the id that the live item carries.
std::vector<LiveEntry> Entries(wxMenu* menu)
{
    std::vector<LiveEntry> entries;
    for (wxMenuItem* item : menu->GetMenuItems())
        entries.push_back({item->IsSeparator() ? wxID_SEPARATOR : item->GetId(), item->GetKind(),
                           item->IsSubMenu()});
    return entries;
}

void MenuLiveGuiExpectEntries(wxMenu* menu, const std::vector<LiveEntry>& expected)
{
    const std::vector<LiveEntry> entries = Entries(menu);
    // Guards the indexing below. A failure here leaves only this helper; the calling test goes on.
    ASSERT_EQ(entries.size(), expected.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].id, expected[i].id) << i;
        EXPECT_EQ(entries[i].kind, expected[i].kind) << i;
        EXPECT_EQ(entries[i].submenu, expected[i].submenu) << i;
    }
}

}  // namespace

// The numbers run Open 3, separator 4, Recent 5, First 6, Second 7, Exit 8, About 9. A submenu
// takes its number before its entries do, and the menus of the bar itself take none.
TEST_F(LiveMenus, EntriesInsideTheMenusNumberFromThreeDepthFirst)
{
    // File: Open, separator, Recent (First, Second), Exit; a plain item
    // directly under the menubar; Help: About.
    MenuEntryItem* file = AddEntry(bar.get(), desMenuItemSubMenu, "&File");
    MenuEntryItem* open = AddEntry(file, desMenuItemNormal, "&Open");
    open->SetShortcutKey("O");
    open->SetCtrl(true);
    open->SetShift(true);
    open->SetHelpText("Opens");
    AddEntry(file, desMenuItemSeparator, "");
    MenuEntryItem* recent = AddEntry(file, desMenuItemSubMenu, "Recent");
    AddEntry(recent, desMenuItemCheckable, "First");
    AddEntry(recent, desMenuItemRadio, "Second");
    // The stored id value 5006 must not reach the live item, which is expected below with the
    // running number 8.
    AddEntry(file, desMenuItemNormal, "E&xit", "wxID_EXIT")->SetIdValue(5006);
    AddEntry(bar.get(), desMenuItemNormal, "Loose");
    MenuEntryItem* help = AddEntry(bar.get(), desMenuItemSubMenu, "&Help");
    AddEntry(help, desMenuItemNormal, "&About", "wxID_ABOUT");

    LiveMenuIdCounter = 1000;  // whatever it held, the menubar starts again
    wxMenuBar* live = Build();
    // Three entries lie directly under the menubar, but Loose is not a menu and gets no place in
    // the live bar, nor a number.
    ASSERT_EQ(live->GetMenuCount(), 2u);
    EXPECT_EQ(live->GetMenuLabel(0), "&File");
    EXPECT_EQ(live->GetMenuLabel(1), "&Help");
    MenuLiveGuiExpectEntries(live->GetMenu(0), {{3, wxITEM_NORMAL, false},
                                     {wxID_SEPARATOR, wxITEM_SEPARATOR, false},
                                     {5, wxITEM_NORMAL, true},
                                     {8, wxITEM_NORMAL, false}});
    MenuLiveGuiExpectEntries(live->GetMenu(0)->FindItem(5)->GetSubMenu(),
                  {{6, wxITEM_CHECK, false}, {7, wxITEM_RADIO, false}});
    MenuLiveGuiExpectEntries(live->GetMenu(1), {{9, wxITEM_NORMAL, false}});
    // The counter is left at the last number given out, not at the next free one.
    EXPECT_EQ(LiveMenuIdCounter, 9);

    wxMenuItem* liveOpen = live->FindItem(3);
    ASSERT_NE(liveOpen, nullptr);
    EXPECT_EQ(liveOpen->GetItemLabelText(), "Open");
    EXPECT_EQ(liveOpen->GetHelp(), "Opens");
    // GetAccel returns a new object that the caller owns.
    std::unique_ptr<wxAcceleratorEntry> accel(liveOpen->GetAccel());
    ASSERT_TRUE(accel);
    EXPECT_EQ(accel->GetKeyCode(), 'O');
    EXPECT_EQ(accel->GetFlags(), wxACCEL_CTRL | wxACCEL_SHIFT);
}

// The live separator reports wxID_SEPARATOR, so its number 4 shows only as the gap between A with
// 3 and B with 5.
TEST_F(LiveMenus, ASeparatorTakesANumberToo)
{
    MenuEntryItem* menu = AddEntry(bar.get(), desMenuItemSubMenu, "M");
    AddEntry(menu, desMenuItemNormal, "A");
    AddEntry(menu, desMenuItemSeparator, "");
    AddEntry(menu, desMenuItemNormal, "B");
    wxMenuBar* live = Build();
    MenuLiveGuiExpectEntries(live->GetMenu(0), {{3, wxITEM_NORMAL, false},
                                     {wxID_SEPARATOR, wxITEM_SEPARATOR, false},
                                     {5, wxITEM_NORMAL, false}});
    EXPECT_EQ(menu->BuildMenu() != nullptr, true);
    std::unique_ptr<wxMenu> none(static_cast<MenuEntryItem*>(menu->GetChild(0))->BuildMenu());
    EXPECT_EQ(none, nullptr);  // only a menu builds a menu
}

// Covers the entries that need special care when built: missing titles and labels, bitmaps on
// check and radio items, and a bitmap that has left its list.
TEST_F(LiveMenus, BitmapsGoOnNormalItemsOnlyAndEmptyLabelsDoNotAssert)
{
    bar->SetDockable(true);
    MenuEntryItem* menu = AddEntry(bar.get(), desMenuItemSubMenu, "");  // no title
    menu->SetTearOff(true);
    AddEntry(menu, desMenuItemNormal, "Plain")->SetBitmap(icons->GetBitmap(1));
    AddEntry(menu, desMenuItemCheckable, "Check")->SetBitmap(icons->GetBitmap(0));
    AddEntry(menu, desMenuItemRadio, "Radio")->SetBitmap(icons->GetBitmap(0));
    AddEntry(menu, desMenuItemNormal, "");                     // no label
    AddEntry(menu, desMenuItemSubMenu, "");                    // nor here
    MenuEntryItem* gone = AddEntry(menu, desMenuItemNormal, "Gone");
    gone->SetBitmap(icons->GetBitmap(0));
    // Detaching hands the bitmap over to this pointer, which keeps it alive to the end of the
    // test. It has to happen before Build, so that the menubar is made while "Gone" refers to a
    // bitmap no longer in the list.
    std::unique_ptr<ResourceItem> removed(icons->DetachChild(icons->GetBitmap(0)));

    wxMenuBar* live = Build();
    ASSERT_EQ(live->GetMenuCount(), 1u);
    // The untitled menu must get some text in the live bar; which text is left open. The
    // unlabelled item 6 is checked in the same way below.
    EXPECT_FALSE(live->GetMenuLabel(0).empty());
    wxMenu* liveMenu = live->GetMenu(0);
    MenuLiveGuiExpectEntries(liveMenu, {{3, wxITEM_NORMAL, false},
                             {4, wxITEM_CHECK, false},
                             {5, wxITEM_RADIO, false},
                             {6, wxITEM_NORMAL, false},
                             {7, wxITEM_NORMAL, true},
                             {8, wxITEM_NORMAL, false}});
    // 20 by 12 is the size of the list's second bitmap, the one set on "Plain".
    EXPECT_EQ(liveMenu->FindItem(3)->GetBitmap().GetSize(), wxSize(20, 12));
    EXPECT_FALSE(liveMenu->FindItem(4)->GetBitmap().IsOk());
    // Item 8 is "Gone": it stays in the menu and only loses its picture.
    EXPECT_FALSE(liveMenu->FindItem(8)->GetBitmap().IsOk());
    EXPECT_FALSE(liveMenu->FindItem(6)->GetItemLabel().empty());
}

TEST_F(LiveMenus, AMenubarWithoutMenusIsEmptyAndItsTreeHasOnlyTheRoot)
{
    AddEntry(bar.get(), desMenuItemNormal, "Loose");
    // This menubar is never put on the frame, so the test has to delete it itself.
    std::unique_ptr<wxMenuBar> live(bar->BuildMenuBar());
    EXPECT_EQ(live->GetMenuCount(), 0u);

    // The loose item has to go first, because the wizard's tree does show items directly under the
    // menubar, unlike the live bar.
    bar->DeleteChild(bar->GetChild(0));
    auto* tree = new wxTreeCtrl(frame, wxID_ANY);
    FillMenuTree(tree, *bar);
    EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), "Bar");
    EXPECT_EQ(tree->GetChildrenCount(tree->GetRootItem()), 0u);
}

// Each tree node carries a MenuTreeData that leads back to its model item. The images tell the
// levels apart: 0 for the menubar, 1 for a menu, 2 for an item, whether normal or checkable.
TEST_F(LiveMenus, TheWizardsTreeShowsMenusAndItemsButNoSeparators)
{
    MenuEntryItem* file = AddEntry(bar.get(), desMenuItemSubMenu, "&File");
    MenuEntryItem* open = AddEntry(file, desMenuItemNormal, "&Open");
    MenuEntryItem* separator = AddEntry(file, desMenuItemSeparator, "");
    // A child below a separator must vanish with it. If it moved up into the File menu, that node
    // would have three children instead of the two expected below.
    AddEntry(separator, desMenuItemNormal, "below a separator");
    MenuEntryItem* only = AddEntry(file, desMenuItemSubMenu, "Only a separator");
    AddEntry(only, desMenuItemSeparator, "");
    MenuEntryItem* loose = AddEntry(bar.get(), desMenuItemCheckable, "Loose");

    auto* tree = new wxTreeCtrl(frame, wxID_ANY);
    FillMenuTree(tree, *bar);
    const wxTreeItemId root = tree->GetRootItem();
    auto itemOf = [&](const wxTreeItemId& node) {
        return static_cast<MenuTreeData*>(tree->GetItemData(node))->GetItem();
    };
    EXPECT_EQ(itemOf(root), bar.get());
    EXPECT_EQ(tree->GetItemImage(root), 0);
    // Passing false counts direct children only, here File and Loose.
    EXPECT_EQ(tree->GetChildrenCount(root, false), 2u);

    wxTreeItemIdValue cookie;
    wxTreeItemId fileNode = tree->GetFirstChild(root, cookie);
    wxTreeItemId looseNode = tree->GetNextChild(root, cookie);
    EXPECT_EQ(itemOf(fileNode), file);
    EXPECT_EQ(tree->GetItemText(fileNode), "&File");
    EXPECT_EQ(tree->GetItemImage(fileNode), 1);
    // The selected state has its own image in a wxTreeCtrl; it must be the same, so that the
    // picture does not change on selection.
    EXPECT_EQ(tree->GetItemImage(fileNode, wxTreeItemIcon_Selected), 1);
    EXPECT_EQ(itemOf(looseNode), loose);
    EXPECT_EQ(tree->GetItemImage(looseNode), 2);

    ASSERT_EQ(tree->GetChildrenCount(fileNode, false), 2u);
    wxTreeItemIdValue inner;
    wxTreeItemId openNode = tree->GetFirstChild(fileNode, inner);
    wxTreeItemId onlyNode = tree->GetNextChild(fileNode, inner);
    EXPECT_EQ(itemOf(openNode), open);
    EXPECT_EQ(tree->GetItemImage(openNode), 2);
    EXPECT_EQ(itemOf(onlyNode), only);
    EXPECT_EQ(tree->GetChildrenCount(onlyNode), 0u);
}

TEST_F(LiveMenus, AddMenuBarShowsTheNewNodeUnderTheSecondGroup)
{
    auto* tree = new DocumentTree(frame, wxID_ANY);
    ResourceDocument doc;
    // The tree is filled first because the new nodes go under a group node that must already
    // exist.
    tree->Fill(doc);
    const wxTreeItemId group = tree->GroupNode(2);
    // Puts the selection on a known node, so that the checks after the first call can show that it
    // did not move.
    tree->SelectItem(tree->GetRootItem());

    // With false the node is added, but selection and expansion stay as they were. With true, as
    // in the second call, the new node becomes the selection and its group is open.
    MenuBarResourceItem* quiet = AddMenuBar(doc, "Quiet", tree, false);
    ASSERT_TRUE(NodeOf(tree, quiet).IsOk());
    EXPECT_EQ(tree->GetItemParent(NodeOf(tree, quiet)), group);
    EXPECT_EQ(tree->GetSelection(), tree->GetRootItem());
    EXPECT_FALSE(tree->IsExpanded(group));

    MenuBarResourceItem* shown = AddMenuBar(doc, "MyMenuBarFunc", tree, true);
    EXPECT_EQ(tree->GetItemText(NodeOf(tree, shown)), "MyMenuBarFunc");
    EXPECT_EQ(tree->GetSelection(), NodeOf(tree, shown));
    EXPECT_TRUE(tree->IsExpanded(group));
    EXPECT_EQ(tree->GetItemImage(NodeOf(tree, shown)), 6);
    EXPECT_EQ(doc.menuBars->GetChildCount(), 2u);
}

namespace {

// Loads generated XRC objects with the toolkit's loader.
class XrcFile
{
public:
    // Wraps the objects in a resource element, writes them to a file in a temporary directory and
    // loads that file. The outcome is kept in loaded, since a constructor cannot return it; tests
    // check it before asking for an object.
    explicit XrcFile(const wxString& objects)
    {
        // The wxXmlResource object is shared by the whole process, so its handlers are registered
        // once, however many files are loaded.
        static bool handlers = false;
        if (!handlers) {
            wxXmlResource::Get()->InitAllHandlers();
            handlers = true;
        }
        dir = TempDir();
        path = dir + "/menus.xrc";
        const wxString text = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<resource version=\"2.5.3.0\">\n" +
                              objects + "</resource>\n";
        // The bytes must be in the encoding that the XML declaration above names, or the parser
        // would misread characters beyond ASCII.
        const wxScopedCharBuffer bytes = text.mb_str(wxCSConv("iso8859-15"));
        WriteFileBytes(path, std::string(bytes.data(), bytes.length()));
        loaded = wxXmlResource::Get()->Load(path);
    }
    // Without this the objects would stay in the shared resource, and a later test asking for
    // "Bar" could get this one.
    ~XrcFile() { wxXmlResource::Get()->Unload(path); }

    wxString dir;
    wxString path;
    bool loaded = false;
};

}  // namespace

// The texts hold the characters that XRC treats specially: an underscore marks the mnemonic
// letter, a backslash starts an escape, and < and & are XML markup. Each must come back from the
// loader as it was typed.
TEST_F(LiveMenus, GeneratedXrcLoadsWithTheTextsAsTyped)
{
    // Entries directly under the menubar other than menus: no code, and
    // nothing in XRC, whose loader would report them.
    AddEntry(bar.get(), desMenuItemNormal, "Loose", "ID_LOOSE");
    AddEntry(bar.get(), desMenuItemSeparator, "");
    MenuEntryItem* file = AddEntry(bar.get(), desMenuItemSubMenu, "&File_1 <x>", "ID_FILE");
    MenuEntryItem* save = AddEntry(file, desMenuItemNormal, "Save_as & <more>", "ID_SAVE");
    save->SetShortcutKey("<");
    save->SetCtrl(true);
    save->SetHelpText("back\\slash & <help>_");
    MenuEntryItem* amp = AddEntry(file, desMenuItemNormal, "Ampersand", "");
    amp->SetShortcutKey("&");
    amp->SetShift(true);
    MenuEntryItem* check = AddEntry(file, desMenuItemCheckable, "Check", "ID_CHECK");
    check->SetBitmap(icons->GetBitmap(0));
    AddEntry(file, desMenuItemSeparator, "");
    MenuEntryItem* sub = AddEntry(file, desMenuItemSubMenu, "Sub", "");
    AddEntry(sub, desMenuItemRadio, "Radio", "ID_RADIO");
    bar->SetDockable(true);

    XrcFile xrc(Capture([&](wxTextOutputStream& out) { XrcCode(*bar, out, 4, menu_test::DemoOptions()); }));
    // The directory and picture are made after the XRC file, because XrcFile chooses the temporary
    // directory. That is early enough: loading the file only parses it, and pictures are opened
    // when LoadMenuBar creates the items.
    wxFileName::Mkdir(xrc.dir + "/demo_pnx", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    icons->GetBitmap(0)->GetImage().SaveFile(xrc.dir + "/demo_pnx/Icons_0.png", wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(xrc.loaded);
    // Has to exist before LoadMenuBar, so that what the loader logs is collected; an empty text
    // then means it had nothing to report.
    LoggedErrors errors;
    std::unique_ptr<wxMenuBar> live(wxXmlResource::Get()->LoadMenuBar("Bar"));
    ASSERT_TRUE(live);
    EXPECT_EQ(errors.Text(), "");
    ASSERT_EQ(live->GetMenuCount(), 1u);
    EXPECT_EQ(live->GetMenuLabel(0), "&File_1 <x>");
    wxMenu* menu = live->GetMenu(0);
    // Save, Ampersand, Check, the separator and Sub; the radio item counts in Sub's own menu. The
    // positions below follow this order.
    ASSERT_EQ(menu->GetMenuItemCount(), 5u);
    wxMenuItem* liveSave = menu->FindItemByPosition(0);
    // The shortcut follows the label after a tab, the form in which wx reads accelerators from a
    // label.
    EXPECT_EQ(liveSave->GetItemLabel(), "Save_as & <more>\tCtrl-<");
    EXPECT_EQ(liveSave->GetHelp(), "back\\slash & <help>_");
    EXPECT_EQ(menu->FindItemByPosition(1)->GetItemLabel(), "Ampersand\tShift-&");
    EXPECT_EQ(menu->FindItemByPosition(2)->GetKind(), wxITEM_CHECK);
    EXPECT_TRUE(menu->FindItemByPosition(3)->IsSeparator());
    wxMenu* liveSub = menu->FindItemByPosition(4)->GetSubMenu();
    ASSERT_NE(liveSub, nullptr);
    EXPECT_EQ(liveSub->FindItemByPosition(0)->GetKind(), wxITEM_RADIO);
}
