// The main frame's reaction to the resource tree: which editor a selection
// shows and when it is rebuilt, the entry panes stored and loaded on the way,
// expanded elements, the edit dispatcher and the popup menus, clicked as a
// user would.
#include "app/TreeEventSeams.h"
#include "app/TreePopupMenus.h"
#include "items/WindowItem.h"
#include "layouts/LayoutIds.h"
#include "support/TestSupport.h"
#include "tree_test_support.h"
#include "views/DialogPreview.h"
#include "views/DocumentTree.h"
#include "views/NodeEditors.h"
#include "views/PreviewActions.h"

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

using namespace tree_test;

namespace {

// Records what the tree's handlers ask of the entry panes.
class TreeEventsTest : public TreeFrameTest
{
protected:
    void SetUp() override
    {
        TreeFrameTest::SetUp();
        SetEntryPaneProbe([this](bool store, ResourceItem* entry) {
            if (!probe.empty())
                probe += " ";
            probe += store ? "S:" : "L:";
            probe += entry ? entry->GetName().ToStdString() : "-";
            probedItems.push_back(entry);
        });
    }
    void TearDown() override
    {
        SetEntryPaneProbe(nullptr);
        SetPopupMenuShower(nullptr);
        SetPropertyDialogRunner(nullptr);
        TreeFrameTest::TearDown();
    }

    // The live control of a named button, or null.
    wxWindow* Live(const std::string& name)
    {
        auto* control = dynamic_cast<WindowItem*>(Item(name));
        return control ? control->GetPreview() : nullptr;
    }

    std::string probe;
    std::vector<ResourceItem*> probedItems;
};

bool PaneShown(MainFrame* frame, NodeEditorKind kind)
{
    wxWindow* pane = frame->GetNodeEditors().Pane(kind);
    return pane && pane->IsShown();
}

}  // namespace

TEST_F(TreeEventsTest, SelectionSequenceShowsTheEditorOfEachResource)
{
    enum Rebuild { No, Yes, Any };
    struct Step
    {
        const char* select;
        NodeEditorKind editor;
        const char* editedNode;  // "" for none
        Rebuild previewRebuilt;  // the first button of the shown dialog has a new live control
        bool menuPaneShown;
        bool toolPaneShown;
        const char* probe;       // stores and loads of the entry panes
    };
    const Step steps[] = {
        {"One", NodeEditorKind::DialogPreview, "DlgA", Yes, false, false, ""},
        // Inside the shown dialog only the marker moves.
        {"Two", NodeEditorKind::DialogPreview, "DlgA", No, false, false, ""},
        {"DlgA", NodeEditorKind::DialogPreview, "DlgA", No, false, false, ""},
        {"Four", NodeEditorKind::DialogPreview, "DlgA", No, false, false, ""},
        {"Five", NodeEditorKind::DialogPreview, "DlgB", Yes, false, false, ""},
        // The root forgets the shown resource but leaves the editor.
        {"root", NodeEditorKind::DialogPreview, "", No, false, false, ""},
        {"Five", NodeEditorKind::DialogPreview, "DlgB", Yes, false, false, ""},
        {"MenuFunc", NodeEditorKind::MenuItemPane, "MenuFunc", Any, false, false, ""},
        {"Open", NodeEditorKind::MenuItemPane, "MenuFunc", Any, true, false, "L:Open"},
        {"Save", NodeEditorKind::MenuItemPane, "MenuFunc", Any, true, false, "S:Open L:Save"},
        {"Cut", NodeEditorKind::MenuItemPane, "MenuFunc", Any, true, false, "S:Save L:Cut"},
        {"MenuFunc", NodeEditorKind::MenuItemPane, "MenuFunc", Any, false, false, "S:Cut"},
        {"t1", NodeEditorKind::ToolPane, "ToolFunc", Any, false, true, "L:t1"},
        {"t2", NodeEditorKind::ToolPane, "ToolFunc", Any, false, true, "S:t1 L:t2"},
        {"ToolFunc", NodeEditorKind::ToolPane, "ToolFunc", Any, false, false, "S:t2"},
        {"b0", NodeEditorKind::BitmapEditor, "BitmapFunc", Any, false, false, ""},
        {"BitmapFunc", NodeEditorKind::BitmapEditor, "BitmapFunc", Any, false, false, ""},
        {"main.cpp", NodeEditorKind::None, "C++ sources", Any, false, false, ""},
        {"Dialogs", NodeEditorKind::None, "Dialogs", Any, false, false, ""},
        {"Four", NodeEditorKind::DialogPreview, "DlgA", Yes, false, false, ""},
        {"Open", NodeEditorKind::MenuItemPane, "MenuFunc", Any, true, false, "L:Open"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.select);
        ResourceItem* shownBefore = EditedDialog();
        wxWeakRef<wxWindow> firstBefore = Live("One");
        wxWeakRef<wxWindow> fiveBefore = Live("Five");
        probe.clear();
        Select(step.select);

        EXPECT_EQ(frame->GetNodeEditors().Current(), step.editor);
        EXPECT_EQ(NameOf(frame->m_editedNode), step.editedNode);
        if (step.previewRebuilt != Any) {
            ASSERT_NE(EditedDialog(), nullptr);
            const bool isA = EditedDialog() == Item("DlgA");
            wxWindow* before = isA ? firstBefore.get() : fiveBefore.get();
            wxWindow* now = Live(isA ? "One" : "Five");
            EXPECT_NE(now, nullptr);
            EXPECT_EQ(before != now || shownBefore != EditedDialog(), step.previewRebuilt == Yes);
        }
        EXPECT_EQ(PaneShown(frame, NodeEditorKind::MenuItemPane), step.menuPaneShown);
        EXPECT_EQ(PaneShown(frame, NodeEditorKind::ToolPane), step.toolPaneShown);
        EXPECT_EQ(probe, step.probe);
    }
}

TEST_F(TreeEventsTest, TheMarkerFollowsElementsAndStaysOnTheDialogsOwnNode)
{
    Select("One");
    const wxRect onOne = PreviewPanel()->GetSelectionRect();
    EXPECT_GT(onOne.width, 0);
    Select("Two");
    const wxRect onTwo = PreviewPanel()->GetSelectionRect();
    EXPECT_GT(onTwo.width, 0);
    EXPECT_NE(onTwo, onOne);
    Select("DlgA");
    EXPECT_EQ(PreviewPanel()->GetSelectionRect(), onTwo);
}

TEST_F(TreeEventsTest, ExpandingAndCollapsingIsRememberedForElementsOnly)
{
    ResourceItem* inner = Item("Inner");
    ResourceItem* dialog = Item("DlgA");
    const bool dialogFlag = dialog->IsExpanded();
    const bool folderFlag = doc->dialogs->IsExpanded();

    tree->Collapse(NodeOf(tree, inner));
    EXPECT_FALSE(inner->IsExpanded());
    tree->Expand(NodeOf(tree, inner));
    EXPECT_TRUE(inner->IsExpanded());
    tree->Collapse(NodeOf(tree, inner));
    // The next save writes it; reading the record back keeps it closed.
    const std::string saved = doc->SaveToBytes();
    tree->Expand(NodeOf(tree, inner));
    EXPECT_NE(doc->SaveToBytes(), saved);

    tree->Collapse(NodeOf(tree, dialog));
    tree->Collapse(Node("Dialogs"));
    EXPECT_EQ(dialog->IsExpanded(), dialogFlag);
    EXPECT_EQ(doc->dialogs->IsExpanded(), folderFlag);
    EXPECT_FALSE(Modified());
}

TEST_F(TreeEventsTest, ALeftNodeThatIsGoneStoresNothing)
{
    Select("Open");
    ASSERT_TRUE(PaneShown(frame, NodeEditorKind::MenuItemPane));
    // A change that carries no node being left, as the tree sends after a
    // delete.
    wxTreeEvent changing(wxEVT_TREE_SEL_CHANGING, tree, Node("Save"));
    changing.SetOldItem(wxTreeItemId());
    probe.clear();
    tree->HandleWindowEvent(changing);
    EXPECT_EQ(probe, "");

    // The selected entry goes while it is selected: nothing is stored into
    // it afterwards, whatever the tree selects next.
    ResourceItem* open = Item("Open");
    ResourceItem* file = open->GetParent();
    tree->Delete(NodeOf(tree, open));
    file->DeleteChild(open);
    probe.clear();
    probedItems.clear();
    PumpEvents();
    Select("Save");
    for (ResourceItem* item : probedItems)
        EXPECT_NE(item, open);
    EXPECT_EQ(frame->GetNodeEditors().Current(), NodeEditorKind::MenuItemPane);
}

TEST_F(TreeEventsTest, ADeletedShownDialogIsNeverTakenForTheShownOne)
{
    Select("One");
    ResourceItem* dialog = Item("DlgA");
    // The node of the shown dialog leaves the tree while one of its
    // elements is selected: the frame forgets it at once.
    tree->Delete(NodeOf(tree, dialog));
    EXPECT_FALSE(frame->m_editedNode.IsOk());
    doc->dialogs->DeleteChild(dialog);
    items.erase("DlgA");
    PumpEvents();
    Select("Five");
    EXPECT_EQ(NameOf(frame->m_editedNode), "DlgB");
    EXPECT_EQ(EditedDialog(), Item("DlgB"));
}

namespace {

// What one popup menu showed.
struct ShownMenu
{
    wxWindow* window;
    wxTreeItemId selected;  // the tree's selection while the menu was open
    std::vector<int> ids;
    std::vector<wxString> labels;
};

}  // namespace

class TreePopupTest : public TreeEventsTest
{
protected:
    void SetUp() override
    {
        TreeEventsTest::SetUp();
        SetPopupMenuShower([this](wxWindow* window, wxMenu& menu, const wxPoint&) {
            ShownMenu shown{window, tree->GetSelection(), {}, {}};
            for (wxMenuItem* item : menu.GetMenuItems()) {
                shown.ids.push_back(item->GetId());
                shown.labels.push_back(item->IsSeparator() ? wxString("-") : item->GetItemLabel());
            }
            menus.push_back(shown);
        });
        tree->Bind(wxEVT_TREE_ITEM_RIGHT_CLICK, [this](wxTreeEvent& event) {
            ++rightClickEvents;
            event.Skip();
        });
    }

    // A right button press and release on the node, as the tree's own
    // window receives them (synthesized at the toolkit's level: a real X
    // right click would leave the X server's keyboard focus to later
    // tests).
    void RightClick(const std::string& name)
    {
        wxRect rect;
        ASSERT_TRUE(tree->GetBoundingRect(Node(name), rect, true));
        const wxPoint at = rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
        for (wxEventType type : {wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP}) {
            wxMouseEvent event(type);
            event.SetPosition(at);
            event.m_rightDown = type == wxEVT_RIGHT_DOWN;
            event.SetEventObject(tree);
            tree->GetEventHandler()->ProcessEvent(event);
            PumpEvents();
        }
    }

    std::vector<wxString> ExpectedLabels(const std::string& name)
    {
        ResourceItem* item = Item(name);
        std::vector<wxString> labels;
        for (const PopupMenuEntry& entry : PopupMenuEntries(item->GetKind(), item->GetSubKind()))
            labels.push_back(entry.label ? wxString(entry.label) : wxString("-"));
        return labels;
    }

    std::vector<ShownMenu> menus;
    int rightClickEvents = 0;
};

TEST_F(TreePopupTest, ARightClickSelectsTheNodeAndShowsItsMenuOnce)
{
    frame->Raise();
    Select("One");
    for (const char* name : {"Two", "Inner", "Gap", "DlgB", "Save", "MenuFunc", "t1", "b0", "main.cpp", "Dialogs"}) {
        SCOPED_TRACE(name);
        menus.clear();
        rightClickEvents = 0;
        RightClick(name);
        // The tree reports the click twice (right click, then menu); one
        // menu shows.
        EXPECT_EQ(rightClickEvents, 1);
        ASSERT_EQ(menus.size(), 1u);
        EXPECT_EQ(menus[0].window, tree);
        // Selected, with all its effects, before the menu opened.
        EXPECT_EQ(menus[0].selected, Node(name));
        EXPECT_EQ(menus[0].labels, ExpectedLabels(name));
    }
    // The selection moved into the second dialog before its menu: its
    // preview is the shown one.
    menus.clear();
    RightClick("Five");
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(EditedDialog(), Item("DlgB"));
    // The already selected node opens its menu at once.
    menus.clear();
    RightClick("Five");
    EXPECT_EQ(menus.size(), 1u);
}

TEST_F(TreePopupTest, TheRootShowsNoMenuAndThePreviewOpensItsMenuOverTheFrame)
{
    frame->Raise();
    RightClick("root");
    EXPECT_TRUE(menus.empty());

    Select("Two");
    GetPreviewActions(tree)->ShowNodePopupMenu(Node("Two"));
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].window, frame);
    EXPECT_EQ(menus[0].ids[5], 20131);
    EXPECT_EQ(menus[0].labels[6], "Delete control");
}

// The smallest rectangle that holds every pixel in which the two pictures
// of the screen differ; empty when none does.
wxRect TreePopupChangedRect(const wxImage& before, const wxImage& after)
{
    int left = after.GetWidth(), top = after.GetHeight(), right = -1, bottom = -1;
    const unsigned char* a = before.GetData();
    const unsigned char* b = after.GetData();
    for (int y = 0; y < after.GetHeight(); ++y)
        for (int x = 0; x < after.GetWidth(); ++x) {
            const size_t at = (static_cast<size_t>(y) * after.GetWidth() + x) * 3;
            if (a[at] != b[at] || a[at + 1] != b[at + 1] || a[at + 2] != b[at + 2]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

// A real right click through the X server opens the toolkit's own popup
// menu, which shows on the screen at the pointer, tall and wide enough for
// every entry of the node's menu; Escape closes it.
TEST_F(TreePopupTest, ARealRightClickShowsTheWholeMenuOnTheScreen)
{
    // The entries of the menu, as the recording shower sees them.
    Select("Inner");
    RightClick("Inner");
    ASSERT_EQ(menus.size(), 1u);
    int entries = 0, widest = 0;
    for (const wxString& label : menus[0].labels) {
        if (label == "-")
            continue;
        ++entries;
        widest = std::max(widest, frame->GetTextExtent(wxStripMenuCodes(label)).x);
    }
    ASSERT_GT(entries, 3);

    SetPopupMenuShower(nullptr);
    frame->Raise();
    wxRect rect;
    ASSERT_TRUE(tree->GetBoundingRect(Node("Inner"), rect, true));
    const wxPoint at = tree->ClientToScreen(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    wxUIActionSimulator sim;
    sim.MouseMove(at);
    WaitForPointer(at);
    WaitForDrawn(frame);
    const wxImage before = GrabScreen();
    ASSERT_TRUE(before.IsOk());

    // The menu runs a loop of its own: once it has opened, the check runs
    // inside that loop and closes the menu with Escape.
    struct MenuOpenWatch : wxEventFilter
    {
        std::function<void()> onOpen;
        bool opened = false;
        int FilterEvent(wxEvent& event) override
        {
            if (event.GetEventType() == wxEVT_MENU_OPEN && !opened) {
                opened = true;
                wxTheApp->CallAfter(onOpen);
            }
            return Event_Skip;
        }
    } watch;
    wxRect menuRect;
    wxImage shown;
    bool closing = false;
    bool menuDrawn = false;
    watch.onOpen = [&] {
        // The checks below say what was missing when the menu never came whole.
        menuDrawn = PumpUntil([&] {
            const wxImage now = GrabScreen();
            menuRect = now.IsOk() ? TreePopupChangedRect(before, now) : wxRect();
            shown = now;
            return menuRect.height >= entries * frame->GetCharHeight() && menuRect.width >= widest;
        });
        if (!ScreenshotDir().empty() && shown.IsOk())
            shown.SaveFile(ScreenshotDir() + "/tree-popup.png", wxBITMAP_TYPE_PNG);
        closing = true;
        wxUIActionSimulator().Char(WXK_ESCAPE);
    };
    wxEvtHandler::AddFilter(&watch);
    {
        SinglePresses single;
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        WaitForInputHandled();
    }
    wxEvtHandler::RemoveFilter(&watch);
    ASSERT_TRUE(watch.opened) << "no menu opened";
    EXPECT_TRUE(closing);
    EXPECT_TRUE(menuDrawn) << "the menu was never drawn whole";
    EXPECT_TRUE(menuRect.Contains(at + wxPoint(4, 4))) << "the menu is not at the pointer";
    EXPECT_GE(menuRect.height, entries * frame->GetCharHeight()) << "the menu is too low for its entries";
    EXPECT_GE(menuRect.width, widest) << "the menu is too narrow for its entries";
}

TEST_F(TreePopupTest, TheMenuKeyOpensTheMenuOfTheSelection)
{
    Select("Inner");
    wxTreeEvent key(wxEVT_TREE_ITEM_MENU, tree, Node("Inner"));
    tree->HandleWindowEvent(key);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].labels[5], "Edit sizer...");
}

// The edit dispatcher with a stand-in for the property dialogs: what opens,
// what is rebuilt after OK and when the document counts as modified.
TEST_F(TreeEventsTest, EditingANodeOpensItsEditorAndFollowsUp)
{
    struct Case
    {
        const char* node;
        int answer;                 // what the property dialog returns
        bool dialogRuns;
        bool controlRebuilt;        // the node's own live control is new
        bool previewRebuilt;        // Two's live control is new
        bool modified;
        const char* resourceDialog = nullptr;  // the title of the resource dialog that opens
    };
    const Case cases[] = {
        {"One", wxID_OK, true, true, false, true},
        {"One", wxID_CANCEL, true, false, false, true},
        {"Book", wxID_OK, true, false, false, true},
        {"Inner", wxID_OK, true, false, true, true},
        {"Inner", wxID_CANCEL, true, false, false, false},
        {"Gap", wxID_OK, true, false, false, true},
        {"Gap", wxID_CANCEL, true, false, false, false},
        {"main.cpp", wxID_OK, false, false, false, false},
        {"DlgA", wxID_OK, false, false, false, true, "wxDialog dialog"},
        {"Dialogs", wxID_OK, false, false, false, true},
        {"Open", wxID_OK, false, false, false, true},
        {"t1", wxID_OK, false, false, false, true},
        {"b0", wxID_OK, false, false, false, true},
        {"root", wxID_OK, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.node << " " << c.answer);
        // The element's dialog shows, then the node is activated.
        const bool inB = std::string(c.node) == "Book";
        Select(inB ? "Five" : "Two");
        Select(c.node);
        ResourceItem* ran = nullptr;
        SetPropertyDialogRunner([&](wxWindow* parent, ResourceItem& element, const EditorContext& context) {
            EXPECT_EQ(parent, frame);
            EXPECT_EQ(context.tree, tree);
            ran = &element;
            if (c.answer == wxID_OK) {
                element.SetName(element.GetName() + "*");
                if (auto* spacer = dynamic_cast<SpacerItem*>(&element))
                    spacer->SetSize(40, 30);
            }
            return c.answer;
        });
        const wxString name = Item(c.node) ? Item(c.node)->GetName() : wxString();
        wxWeakRef<wxWindow> own = Live(c.node);
        wxWeakRef<wxWindow> two = Live("Two");
        frame->ClearModified();
        if (c.resourceDialog)
            ExpectModal(wxID_CANCEL, c.resourceDialog);

        wxTreeEvent activated(wxEVT_TREE_ITEM_ACTIVATED, tree, Node(c.node));
        tree->HandleWindowEvent(activated);
        PumpEvents();
        CheckModalExpectations();
        // A queued source editor opened its frame at idle time.
        for (wxWindow* window : wxTopLevelWindows)
            if (window != frame)
                window->Destroy();

        EXPECT_EQ(ran, c.dialogRuns ? Item(c.node) : nullptr);
        if (own || c.controlRebuilt) {
            EXPECT_EQ(Live(c.node) != own.get(), c.controlRebuilt);
        }
        if (!inB) {
            EXPECT_EQ(Live("Two") != two.get(), c.previewRebuilt);
        }
        EXPECT_EQ(Modified(), c.modified);
        if (std::string(c.node) == "Inner") {  // a confirmed sizer shows its new label
            EXPECT_EQ(tree->GetItemText(Node("Inner")), Item("Inner")->GetName());
        }
        if (std::string(c.node) == "Gap" && c.answer == wxID_OK) {
            auto* inner = dynamic_cast<SizerItem*>(Item("Inner"));
            ASSERT_NE(inner->GetPreview(), nullptr);
            EXPECT_EQ(inner->GetPreview()->GetItem(1)->GetMinSize(), wxSize(40, 30));
        }
        if (Item(c.node)) {
            Item(c.node)->SetName(name);
            tree->ItemChanged(Item(c.node));
        }
    }
    // The edit commands of the popup menus reach the same dispatcher, also
    // from a double click in the preview.
    int runs = 0;
    SetPropertyDialogRunner([&](wxWindow*, ResourceItem&, const EditorContext&) {
        ++runs;
        return wxID_CANCEL;
    });
    Select("Two");
    GetPreviewActions(tree)->EditNode(Node("Two"));
    EXPECT_EQ(runs, 1);
}

namespace {

// Whether the part of the shot shows a pixel of the colour.
bool ShowsColour(const wxImage& shot, const wxRect& part, const wxColour& colour)
{
    const wxRect inside = part.Intersect(wxRect(shot.GetSize()));
    for (int y = inside.y; y < inside.GetBottom(); ++y)
        for (int x = inside.x; x < inside.GetRight(); ++x)
            if (shot.GetRed(x, y) == colour.Red() && shot.GetGreen(x, y) == colour.Green() &&
                shot.GetBlue(x, y) == colour.Blue())
                return true;
    return false;
}

// How many colours the part of the shot shows: one for a blank area.
size_t ColoursIn(const wxImage& shot, const wxRect& part)
{
    const wxRect inside = part.Intersect(wxRect(shot.GetSize()));
    std::set<unsigned long> colours;
    for (int y = inside.y; y < inside.GetBottom(); ++y)
        for (int x = inside.x; x < inside.GetRight(); ++x)
            colours.insert((static_cast<unsigned long>(shot.GetRed(x, y)) << 16) |
                           (static_cast<unsigned long>(shot.GetGreen(x, y)) << 8) | shot.GetBlue(x, y));
    return colours.size();
}

}  // namespace

// On the screen: the selected menu entry's row is the one the tree draws
// in the selection colour, and the menu entry pane beside it is drawn with
// the entry's label in its field.
TEST_F(TreeEventsTest, TheScreenShowsTheSelectedRowAndItsPane)
{
    frame->Raise();
    Select("Save");
    WaitForDrawn(frame);
    const wxRect frameRect = frame->GetScreenRect();
    const wxImage shot = GrabScreen(frameRect);
    ASSERT_TRUE(shot.IsOk());
    const auto rowRect = [&](const char* name) {
        wxRect row;
        EXPECT_TRUE(tree->GetBoundingRect(Node(name), row, true)) << name;
        return wxRect(tree->ClientToScreen(row.GetPosition()) - frameRect.GetPosition(), row.GetSize());
    };
    const wxColour selection = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    EXPECT_TRUE(ShowsColour(shot, rowRect("Save"), selection)) << "the selected row";
    EXPECT_FALSE(ShowsColour(shot, rowRect("Open"), selection)) << "a row not selected";

    wxWindow* pane = frame->GetNodeEditors().Pane(NodeEditorKind::MenuItemPane);
    ASSERT_TRUE(pane && pane->IsShownOnScreen());
    auto* label = wxDynamicCast(pane->FindWindow(ID_ITEM_LABEL), wxTextCtrl);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetValue(), "Save");
    const wxRect field(label->GetScreenPosition() - frameRect.GetPosition(), label->GetSize());
    EXPECT_GT(ColoursIn(shot, field), 2u) << "the label's field is drawn with its text";

    const wxString dir = ScreenshotDir();
    if (!dir.empty()) {
        shot.SaveFile(dir + "/tree_menu_pane.png", wxBITMAP_TYPE_PNG);
        Select("One");
        WaitForDrawn(frame);
        GrabScreen(frame->GetScreenRect()).SaveFile(dir + "/tree_dialog.png", wxBITMAP_TYPE_PNG);
    }
}
