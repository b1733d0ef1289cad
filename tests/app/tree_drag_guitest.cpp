// Moving dialog elements and menu entries by dragging them in the resource
// tree: where the moved item lands, the two undo steps that take the move
// back, the drops that are refused with a beep and change nothing, and the
// moved item's record, which must not change on the way.
#include "app/TreeDragDrop.h"
#include "app/TreeEventSeams.h"
#include "model/UndoAction.h"
#include "tree_test_support.h"
#include "views/DocumentTree.h"

#include <ostream>
#include <string>

using namespace tree_test;

namespace {

struct DropCase
{
    const char* name;
    const char* dragged;
    const char* target;
    bool insertBefore;
    // The result, or null when the drop changes nothing.
    const char* dialogA;
    const char* dialogB;
    const char* menuBar;
    bool bell;
};

void PrintTo(const DropCase& c, std::ostream* out)
{
    *out << c.name;
}

const char* const StartA = "wxBoxSizer V[One Two Three Inner[Four Gap]]";
const char* const StartB = "wxBoxSizer V[Five Book]";
const char* const StartMenu = "File[Open Save] Edit[Cut]";

const DropCase DropCases[] = {
    {"AfterASibling", "One", "Three", false, "wxBoxSizer V[Two Three One Inner[Four Gap]]", nullptr, nullptr, false},
    {"BeforeASibling", "One", "Three", true, "wxBoxSizer V[Two One Three Inner[Four Gap]]", nullptr, nullptr, false},
    {"FirstInTheRootSizer", "Three", "RootA", true, "wxBoxSizer V[Three One Two Inner[Four Gap]]", nullptr, nullptr,
     false},
    {"LastInTheRootSizer", "One", "RootA", false, "wxBoxSizer V[Two Three Inner[Four Gap] One]", nullptr, nullptr,
     false},
    {"NextToAnotherSizerNotIntoIt", "Four", "Inner", false, "wxBoxSizer V[One Two Three Inner[Gap] Four]", nullptr,
     nullptr, false},
    {"ASizerWithItsChildren", "Inner", "One", true, "wxBoxSizer V[Inner[Four Gap] One Two Three]", nullptr, nullptr,
     false},
    {"IntoAnotherDialog", "Two", "Five", false, "wxBoxSizer V[One Three Inner[Four Gap]]",
     "wxBoxSizer V[Five Two Book]", nullptr, false},
    {"AMenuEntryFirstInTheMenuBar", "Cut", "MenuFunc", true, nullptr, nullptr, "Cut File[Open Save] Edit[]", false},
    {"AMenuEntryLastInTheMenuBar", "Open", "MenuFunc", false, nullptr, nullptr, "File[Save] Edit[Cut] Open", false},
    {"AMenuEntryBeforeAnother", "Cut", "Open", true, nullptr, nullptr, "File[Cut Open Save] Edit[]", false},
    {"AMenuIntoAnotherMenu", "Edit", "Save", false, nullptr, nullptr, "File[Open Save Edit[Cut]]", false},
    // Refused with a beep.
    {"ASizerOntoItsOwnChild", "Inner", "Four", false, nullptr, nullptr, nullptr, true},
    {"AControlOntoAMenuEntry", "One", "Open", false, nullptr, nullptr, nullptr, true},
    {"AMenuEntryOntoAControl", "Open", "One", false, nullptr, nullptr, nullptr, true},
    {"AMenuEntryOntoATool", "Open", "t1", false, nullptr, nullptr, nullptr, true},
    {"AControlOntoADialogsNode", "One", "DlgB", false, nullptr, nullptr, nullptr, true},
    {"AMenuIntoItsOwnEntry", "File", "Save", false, nullptr, nullptr, nullptr, true},
    // Ignored without a sound.
    {"OntoItself", "One", "One", false, nullptr, nullptr, nullptr, false},
    {"OntoTheRoot", "One", "root", false, nullptr, nullptr, nullptr, false},
};

class TreeDragTest : public TreeFrameTest, public ::testing::WithParamInterface<DropCase>
{
protected:
    void SetUp() override
    {
        TreeFrameTest::SetUp();
        SetTreeBell([this] { ++bells; });
    }
    void TearDown() override
    {
        SetTreeBell(nullptr);
        TreeFrameTest::TearDown();
    }

    // Sends the tree's begin-drag event for a node, as the tree does (a
    // drag is refused unless a handler allows it); true when allowed.
    bool BeginDrag(const std::string& name)
    {
        wxTreeEvent event(wxEVT_TREE_BEGIN_DRAG, tree, Node(name));
        event.Veto();
        tree->HandleWindowEvent(event);
        return event.IsAllowed();
    }
    void EndDrag(const std::string& name)
    {
        wxTreeEvent event(wxEVT_TREE_END_DRAG, tree, Node(name));
        tree->HandleWindowEvent(event);
        PumpEvents();
    }

    std::string ContentA() { return Content(Item("DlgA")); }
    std::string ContentB() { return Content(Item("DlgB")); }
    std::string ContentMenu() { return Content(Item("MenuFunc")); }
    std::vector<wxString> UndoLabels()
    {
        std::vector<wxString> labels;
        for (const auto& step : UndoSteps())
            labels.push_back(step->GetDescription());
        return labels;
    }
    void ExpectTreeShowsDocument()
    {
        for (ResourceItem* group : {static_cast<ResourceItem*>(doc->dialogs.get()),
                                    static_cast<ResourceItem*>(doc->menuBars.get())})
            ExpectTreeShows(tree, NodeOf(tree, group), group);
    }

    int bells = 0;
};

// The item now standing where the moved one went: found by its name.
ResourceItem* FindByName(ResourceItem* item, const wxString& name)
{
    if (item->GetName() == name)
        return item;
    for (ResourceItem* child : item->GetChildren())
        if (ResourceItem* found = FindByName(child, name))
            return found;
    return nullptr;
}

}  // namespace

TEST_P(TreeDragTest, DropsAsTheTableSays)
{
    const DropCase& c = GetParam();
    frame->SetInsertBefore(c.insertBefore);
    Select("One");
    const std::string before = doc->SaveToBytes();
    const std::string record = ItemTransferRecord(*Item(c.dragged));

    ASSERT_TRUE(BeginDrag(c.dragged));
    EXPECT_EQ(frame->m_dragNode, Node(c.dragged));
    EndDrag(c.target);

    EXPECT_EQ(bells, c.bell ? 1 : 0);
    const bool moves = c.dialogA || c.dialogB || c.menuBar;
    EXPECT_EQ(ContentA(), c.dialogA ? c.dialogA : StartA);
    EXPECT_EQ(ContentB(), c.dialogB ? c.dialogB : StartB);
    EXPECT_EQ(ContentMenu(), c.menuBar ? c.menuBar : StartMenu);
    ASSERT_NO_FATAL_FAILURE(ExpectTreeShowsDocument());
    if (!moves) {
        // Not even the selection moved.
        EXPECT_EQ(tree->GetSelection(), Node(c.dragged));
        EXPECT_EQ(doc->SaveToBytes(), before);
        EXPECT_TRUE(UndoLabels().empty());
        EXPECT_FALSE(Modified());
        return;
    }

    EXPECT_TRUE(Modified());
    EXPECT_FALSE(frame->m_treeMoveInProgress);
    const bool menu = c.menuBar != nullptr;
    const std::vector<wxString> labels =
        menu ? std::vector<wxString>{"Remove menu item (DnD)", "Add menu item (DnD)"}
             : std::vector<wxString>{"Remove element (DnD)", "Add element (DnD)"};
    EXPECT_EQ(UndoLabels(), labels);
    // Rebuilt from its record, the moved item and its subtree are what
    // they were.
    ResourceItem* moved = FindByName(menu ? Item("MenuFunc") : c.dialogB ? Item("DlgB") : Item("DlgA"), c.dragged);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(ItemTransferRecord(*moved), record);
    EXPECT_TRUE(NodeOf(tree, moved).IsOk());

    // Two undos take the move back.
    frame->Undo();
    frame->Undo();
    EXPECT_EQ(doc->SaveToBytes(), before);
    ASSERT_NO_FATAL_FAILURE(ExpectTreeShowsDocument());
}

INSTANTIATE_TEST_SUITE_P(Cases, TreeDragTest, ::testing::ValuesIn(DropCases),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return info.param.name; });

class TreeDragEdgeTest : public TreeDragTest
{
};

TEST_F(TreeDragEdgeTest, OnlyElementsBelowTheRootSizerAndMenuEntriesStartADrag)
{
    for (const char* name : {"One", "Inner", "Gap", "Book", "File", "Cut"}) {
        EXPECT_TRUE(BeginDrag(name)) << name;
        EXPECT_EQ(frame->m_dragNode, Node(name));
        // The dragged node is selected first.
        EXPECT_EQ(tree->GetSelection(), Node(name));
    }
    frame->m_dragNode = wxTreeItemId();
    for (const char* name : {"RootA", "DlgA", "MenuFunc", "ToolFunc", "t1", "BitmapFunc", "b0", "main.cpp", "Dialogs",
                             "root"}) {
        EXPECT_FALSE(BeginDrag(name)) << name;
        EXPECT_FALSE(frame->m_dragNode.IsOk()) << name;
    }
}

TEST_F(TreeDragEdgeTest, UndoingAMoveBetweenDialogsRestoresOneDialogAtATime)
{
    Select("One");
    const std::string original = doc->SaveToBytes();
    ASSERT_TRUE(BeginDrag("Two"));
    EndDrag("Five");
    ASSERT_EQ(ContentB(), "wxBoxSizer V[Five Two Book]");
    // The preview shows the dialog the item went to.
    EXPECT_EQ(EditedDialog(), Item("DlgB"));

    frame->Undo();
    EXPECT_EQ(ContentB(), StartB);
    EXPECT_EQ(ContentA(), "wxBoxSizer V[One Three Inner[Four Gap]]");
    frame->Undo();
    EXPECT_EQ(ContentA(), StartA);
    EXPECT_EQ(doc->SaveToBytes(), original);
    // And redone, step by step.
    frame->Redo();
    EXPECT_EQ(ContentA(), "wxBoxSizer V[One Three Inner[Four Gap]]");
    frame->Redo();
    EXPECT_EQ(ContentB(), "wxBoxSizer V[Five Two Book]");
}

TEST_F(TreeDragEdgeTest, ADraggedNodeThatIsGoneDropsNothing)
{
    Select("Three");
    ASSERT_TRUE(BeginDrag("One"));
    // The dragged item goes (by a command) before the drop.
    ResourceItem* one = Item("One");
    one->GetParent()->DeleteChildFromTree(one, tree);
    items.erase("One");
    EXPECT_FALSE(frame->m_dragNode.IsOk());
    const std::string state = doc->SaveToBytes();
    EndDrag("Three");
    EXPECT_EQ(doc->SaveToBytes(), state);
    EXPECT_TRUE(UndoLabels().empty());
    EXPECT_EQ(bells, 0);
}

TEST_F(TreeDragEdgeTest, AnUndoneMoveLeavesNoNodeOfADeletedItem)
{
    Select("Open");
    ASSERT_TRUE(BeginDrag("Open"));
    EndDrag("Cut");
    ASSERT_EQ(ContentMenu(), "File[Save] Edit[Cut Open]");
    frame->Undo();
    ASSERT_NO_FATAL_FAILURE(ExpectTreeShowsDocument());
    // The drag node of the moved item went with it.
    EXPECT_FALSE(frame->m_dragNode.IsOk());
    frame->Undo();
    EXPECT_EQ(ContentMenu(), StartMenu);
    ASSERT_NO_FATAL_FAILURE(ExpectTreeShowsDocument());
}

// The mouse events go to the tree's window directly: a real X button
// press would leave the X server's keyboard focus to later tests.
TEST_F(TreeDragEdgeTest, AMouseDragInTheTreeMovesTheButton)
{
    Select("One");
    auto centre = [&](const char* name) {
        wxRect rect;
        EXPECT_TRUE(tree->GetBoundingRect(Node(name), rect, true));
        return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
    };
    auto send = [&](wxEventType type, const wxPoint& at, bool down) {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.m_leftDown = down;
        event.SetEventObject(tree);
        tree->GetEventHandler()->ProcessEvent(event);
        PumpEvents();
    };
    const wxPoint from = centre("One");
    const wxPoint to = centre("Three");
    send(wxEVT_LEFT_DOWN, from, true);
    for (int step = 1; step <= 8; ++step)
        send(wxEVT_MOTION, from + (to - from) * step / 8, true);
    send(wxEVT_LEFT_UP, to, false);
    PumpEvents();
    EXPECT_EQ(ContentA(), "wxBoxSizer V[Two Three One Inner[Four Gap]]");
    EXPECT_EQ(UndoLabels(), (std::vector<wxString>{"Remove element (DnD)", "Add element (DnD)"}));
    EXPECT_FALSE(tree->HasCapture());
}

TEST(TreeDropRules, RecordsThatDoNotReadBackWholeAreRefused)
{
    // A truncated record gives no item; so does one of a kind that may not
    // stand under the parent.
    SizerItem sizer(desVBoxSizer, nullptr, 0, 0, 0);
    auto* button = new ButtonItem(NewControlArgs(&sizer, "ID_B"), "B");
    sizer.InsertChild(button, -1);
    const std::string record = ItemTransferRecord(*button);
    std::unique_ptr<ResourceItem> whole(ReadTransferRecord(record, &sizer));
    EXPECT_NE(whole, nullptr);
    EXPECT_EQ(ReadTransferRecord(record.substr(0, record.size() - 1), &sizer), nullptr);
    EXPECT_EQ(ReadTransferRecord(record + "x", &sizer), nullptr);
    MenuEntryItem menu(nullptr);
    menu.SetType(desMenuItem, desMenuItemSubMenu, 0);
    EXPECT_EQ(ReadTransferRecord(record, &menu), nullptr);
}
