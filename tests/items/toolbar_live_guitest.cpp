// Live toolbars of the test frame, adding a toolbar to the document's tree,
// and generated toolbar XRC loaded by the toolkit's own loader.
#include "items/DocumentBuilding.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "menu_test_support.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "support/TestSupport.h"
#include "views/DocumentTree.h"
#include "support/ItemCode.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>
#include <wx/xrc/xmlres.h>

#include <memory>

using namespace menu_test;

namespace {

// The returned pointer lets a test go on setting up the tool after it is in the bar. Position -1
// puts the tool behind those already there, so the order of the calls is the order in which the
// live tools are expected.
ToolItem* AddTool(ToolBarResourceItem& bar, int subKind, const wxString& idName = "ID_TOOL")
{
    auto* tool = new ToolItem(&bar, subKind, "Tool");
    tool->SetIdName(idName);
    bar.InsertChild(tool, -1);
    return tool;
}

// Each test fills the bar item first and then calls Build, which turns it into a live toolbar of
// the frame. Members are destroyed in reverse order, so the bar and its tools go before the bitmap
// list they refer to.
class LiveToolBars : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sizes differ from each other and from the 16x15 placeholder, so the size of a live
        // bitmap tells where it came from.
        icons.reset(MakeBitmapList("Icons", 2, {wxSize(24, 20), wxSize(16, 22)}));
        bar = std::make_unique<ToolBarResourceItem>("Bar", nullptr);
        frame = new wxFrame(nullptr, wxID_ANY, "toolbars");
    }
    void TearDown() override
    {
        // Destroy only schedules a top-level window for deletion; events have to run before it is
        // really gone.
        frame->Destroy();
        PumpEvents();
    }

    // The frame must have no toolbar when this is called, since CreateToolBar accepts only one. A
    // test that builds twice has to take the first one away with SetToolBar(nullptr).
    wxToolBar* Build()
    {
        wxToolBar* live = frame->CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT);
        bar->BuildToolBar(live);
        frame->Show();
        PumpEvents();
        return live;
    }

    std::unique_ptr<BitmapListResourceItem> icons;
    std::unique_ptr<ToolBarResourceItem> bar;
    wxFrame* frame = nullptr;
};

// One expected live tool. For a separator only the flag is compared, so its id and kind merely
// document the position.
struct LiveTool
{
    int id;
    bool separator;
    wxItemKind kind;
};

// A failed ASSERT leaves only this helper and the calling test runs on. The count is checked first
// because the loop reads the live tools by the positions of the expected list.
void ExpectTools(wxToolBar* live, const std::vector<LiveTool>& expected)
{
    ASSERT_EQ(live->GetToolsCount(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const wxToolBarToolBase* tool = live->GetToolByPos(static_cast<int>(i));
        ASSERT_NE(tool, nullptr) << i;
        EXPECT_EQ(tool->IsSeparator(), expected[i].separator) << i;
        if (!expected[i].separator) {
            EXPECT_EQ(tool->GetId(), expected[i].id) << i;
            EXPECT_EQ(tool->GetKind(), expected[i].kind) << i;
        }
    }
}

}  // namespace

// The identifier is the tool's one-based position in the item, whatever its identifier name says:
// wxID_OPEN becomes 1. The text control tool in fourth place adds nothing but still uses up its
// number, so the live identifiers are 1, 2, 3 and 5.
TEST_F(LiveToolBars, ToolsTakeTheirPositionAsIdentifier)
{
    bar->SetMargin(4);
    ToolItem* open = AddTool(*bar, desButtonItem, "wxID_OPEN");
    open->SetShortHelp("Open file");
    open->SetLongHelp("Opens a file");
    open->SetLabel("Open");
    open->SetDisabled(true);  // not shown live
    AddTool(*bar, desSpaceItem);
    ToolItem* save = AddTool(*bar, desToggleButtonItem);
    save->SetBitmap(icons->GetBitmap(0));
    save->SetToggled(true);
    AddTool(*bar, desTextCtrlItem);  // a control tool without its control adds nothing
    AddTool(*bar, desButtonItem)->SetBitmap(icons->GetBitmap(1));

    wxToolBar* live = Build();
    ExpectTools(live, {{1, false, wxITEM_NORMAL}, {2, true, wxITEM_SEPARATOR}, {3, false, wxITEM_CHECK},
                       {5, false, wxITEM_NORMAL}});
    const wxToolBarToolBase* liveOpen = live->FindById(1);
    EXPECT_EQ(liveOpen->GetShortHelp(), "Open file");
    EXPECT_EQ(liveOpen->GetLongHelp(), "Opens a file");
    // Label, disabled and toggled state stay in the item; only the help texts, the kind and the
    // bitmap reach the live tool.
    EXPECT_EQ(liveOpen->GetLabel(), "");
    EXPECT_TRUE(live->GetToolEnabled(1));
    EXPECT_FALSE(live->GetToolState(3));
    EXPECT_EQ(live->GetMargins(), wxSize(4, 4));
    EXPECT_EQ(live->FindById(3)->GetNormalBitmap().GetSize(), wxSize(24, 20));
    EXPECT_EQ(live->FindById(1)->GetNormalBitmap().GetSize(), wxSize(16, 15));
}

TEST_F(LiveToolBars, AToolBarWithoutBitmapsOrToolsBuildsWithoutComplaint)
{
    Build();  // no tools at all
    // The frame has to let go of the first toolbar before Build can create the second.
    frame->SetToolBar(nullptr);
    PumpEvents();
    for (int i = 0; i < 3; ++i)
        AddTool(*bar, i == 1 ? desSpaceItem : desButtonItem);
    bar->SetMargin(-3);  // a stored value GTK would not take
    ExpectTools(Build(), {{1, false, wxITEM_NORMAL}, {2, true, wxITEM_SEPARATOR}, {3, false, wxITEM_NORMAL}});
}

TEST_F(LiveToolBars, AToolWhoseBitmapLeftItsListShowsThePlaceholder)
{
    ToolItem* tool = AddTool(*bar, desButtonItem);
    tool->SetBitmap(icons->GetBitmap(0));
    // The detached bitmap is kept alive here until the test ends, so the placeholder appears
    // because the bitmap left its list and not because it was deleted.
    std::unique_ptr<ResourceItem> removed(icons->DetachChild(icons->GetBitmap(0)));
    wxToolBar* live = Build();
    ExpectTools(live, {{1, false, wxITEM_NORMAL}});
    EXPECT_EQ(live->FindById(1)->GetNormalBitmap().GetSize(), wxSize(16, 15));
}

TEST_F(LiveToolBars, AddToolBarShowsTheNewNodeUnderTheThirdGroup)
{
    auto* tree = new DocumentTree(frame, wxID_ANY);
    ResourceDocument doc;
    tree->Fill(doc);
    const wxTreeItemId group = tree->GroupNode(3);
    // Starting from a selected root makes it visible that the quiet call below neither moves the
    // selection nor opens the group.
    tree->SelectItem(tree->GetRootItem());

    ToolBarResourceItem* quiet = AddToolBar(doc, "Quiet", tree, false);
    ASSERT_TRUE(NodeOf(tree, quiet).IsOk());
    EXPECT_EQ(tree->GetItemParent(NodeOf(tree, quiet)), group);
    EXPECT_EQ(tree->GetSelection(), tree->GetRootItem());
    EXPECT_FALSE(tree->IsExpanded(group));

    ToolBarResourceItem* shown = AddToolBar(doc, "MyToolBarFunc", tree, true);
    EXPECT_EQ(tree->GetItemText(NodeOf(tree, shown)), "MyToolBarFunc");
    EXPECT_EQ(tree->GetSelection(), NodeOf(tree, shown));
    EXPECT_TRUE(tree->IsExpanded(group));
    EXPECT_EQ(tree->GetItemImage(NodeOf(tree, shown)), 10);
    // The last argument decides only what the tree shows; both toolbars are in the document.
    EXPECT_EQ(doc.toolBars->GetChildCount(), 2u);
}

TEST_F(LiveToolBars, GeneratedXrcLoadsWithTheTextsAsTyped)
{
    // The loader is one global object, so the flag keeps a repeated run in the same process from
    // registering its handlers again.
    static bool handlers = false;
    if (!handlers) {
        wxXmlResource::Get()->InitAllHandlers();
        handlers = true;
    }
    ToolItem* open = AddTool(*bar, desButtonItem, "ID_OPEN_TOOL");
    // These characters are special in XML or XRC: the writer escapes them and the loader has to
    // undo exactly that. A single underscore, for instance, would be read as a mnemonic mark.
    open->SetShortHelp("Open <file> & go_on");
    open->SetLongHelp("back\\slash");
    AddTool(*bar, desSpaceItem);
    AddTool(*bar, desToggleButtonItem, "");
    AddTool(*bar, desChoiceItem);  // without its control: nothing

    const wxString dir = TempDir();
    const wxString path = dir + "/tools.xrc";
    const wxString text = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<resource version=\"2.5.3.0\">\n" +
                          Capture([&](wxTextOutputStream& out) { XrcCode(*bar, out, 4); }) + "</resource>\n";
    // The bytes must be in the encoding that the XML header above declares, or the loader would
    // misread characters outside ASCII.
    WriteFileBytes(path, std::string(text.mb_str(wxCSConv("iso8859-15"))));
    ASSERT_TRUE(wxXmlResource::Get()->Load(path));
    LoggedErrors errors;
    wxToolBar* live = wxXmlResource::Get()->LoadToolBar(frame, "Bar");
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(errors.Text(), "");
    // Four tools were added, but the choice tool wrote no object, which leaves three.
    ASSERT_EQ(live->GetToolsCount(), 3u);
    const wxToolBarToolBase* liveOpen = live->GetToolByPos(0);
    // In XRC the identifier comes from the tool's name, unlike the positions that Build hands out.
    EXPECT_EQ(liveOpen->GetId(), XRCID("ID_OPEN_TOOL"));
    EXPECT_EQ(liveOpen->GetShortHelp(), "Open <file> & go_on");
    EXPECT_EQ(liveOpen->GetLongHelp(), "back\\slash");
    EXPECT_TRUE(live->GetToolByPos(1)->IsSeparator());
    EXPECT_EQ(live->GetToolByPos(2)->GetKind(), wxITEM_CHECK);
    // The loaded file would otherwise stay in the global loader and a later test could find its
    // "Bar".
    wxXmlResource::Get()->Unload(path);
}
