/*
 * Checks a splitter item through its outputs: code in four languages, XRC, and the saved record. A
 * pane holds either a dialog set directly or a pending name, which ResolveReferences turns into a
 * dialog by searching the document. Saving goes the other way and writes the dialog's name, so the
 * record tests save, load again and compare. The fixture's splitter starts not split and without
 * panes, so a test sets the mode and the panes before it expects any pane output.
 */
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/SizerItem.h"
#include "items/SplitterWindowItem.h"
#include "model/FlagTable.h"
#include "model/Groups.h"
#include "model/ItemFactory.h"
#include "support/TestSupport.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"
#include "window_test_support.h"
#include "support/ItemCode.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The splitter has to sit in the dialog's root sizer, not merely exist: the reference check on the
// document and the test of panes that lead back to their dialog both reach it through the dialog.
// Index -1 appends.
SplitterWindowItem* AddSplitter(DialogResourceItem* dialog)
{
    SizerItem* root = dialog->GetRootSizer();
    // The style is the value that kCreate and the XRC test spell as
    // wxSP_BORDER|wxSP_3D|wxCLIP_CHILDREN, and the size is the 200 by 160 in kCreate. Change them
    // together.
    auto* splitter = new SplitterWindowItem(NewControlArgs(root, "ID_SPLITTER").Style(0x00400300).Size(200, 160));
    root->InsertChild(splitter, -1);
    return splitter;
}

// Main holds a splitter; Left and Right are the dialogs of its panes.
class SplitterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order of creation counts: the reload test finds Main at index 0 and Right at index 2
        // of the dialogs.
        main = AddDialog(doc, "Main", nullptr);
        left = AddDialog(doc, "Left", nullptr);
        right = AddDialog(doc, "Right", nullptr);
        splitter = AddSplitter(main);
    }

    ResourceDocument doc;
    DialogResourceItem* main = nullptr;
    DialogResourceItem* left = nullptr;
    DialogResourceItem* right = nullptr;
    SplitterWindowItem* splitter = nullptr;
};

// The creation line in C++, Python, C# and Perl, the order of kCodeLanguages, since the first test
// uses one index for both. Tests for C++ alone use entry 0. The name item4 holds only for a
// counter that starts at 4.
const char* const kCreate[] = {
    "    wxSplitterWindow *item4 = new wxSplitterWindow( parent, ID_SPLITTER, wxDefaultPosition, wxSize(200,160), "
    "wxSP_BORDER|wxSP_3D|wxCLIP_CHILDREN );\n",
    "    item4 = wx.SplitterWindow( parent, ID_SPLITTER, wx.DefaultPosition, [200,160], wx.SP_BORDER|wx.SP_3D|wx.CLIP_CHILDREN )\n",
    "        SplitterWindow item4 = new SplitterWindow( parent, ID_SPLITTER, Window.wxDefaultPosition, new Size(200,160), "
    "SplitterWindow.wxSP_BORDER|SplitterWindow.wxSP_3D|SplitterWindow.wxCLIP_CHILDREN );\n",
    "    my( $item4 ) = Wx::SplitterWindow->new( $_[0], $main::ID_SPLITTER, wxDefaultPosition, [200,160], "
    "wxSP_BORDER|wxSP_3D|wxCLIP_CHILDREN );\n",
};

}  // namespace

TEST_F(SplitterTest, TwoPanesSplitWithTheirDialogs)
{
    splitter->minimumPaneSize = 20;
    splitter->splitMode = 1;
    splitter->panes[0].Set(left);
    splitter->panes[1].Set(right);
    // What follows the creation line. A panel is made first, then its dialog's function fills it,
    // and the split call comes last because it names both panels.
    const char* const rest[] = {
        "    item4->SetMinimumPaneSize( 20 );\n"
        "    wxPanel *item5 = new wxPanel( item4, -1 );\n"
        "    Left( item5, FALSE, TRUE );\n"
        "    wxPanel *item6 = new wxPanel( item4, -1 );\n"
        "    Right( item6, FALSE, TRUE );\n"
        "    item4->SplitHorizontally( item5, item6 );\n",
        "    item4.SetMinimumPaneSize( 20 )\n"
        "    item5 = wx.Panel( item4, -1 )\n"
        "    Left( item5, False, True )\n"
        "    item6 = wx.Panel( item4, -1 )\n"
        "    Right( item6, False, True )\n"
        "    item4.SplitHorizontally( item5, item6 )\n",
        "        item4.SetMinimumPaneSize( 20 );\n"
        "        Panel item5 = new Panel( item4, -1 );\n"
        "        Left( item5, false, true );\n"
        "        Panel item6 = new Panel( item4, -1 );\n"
        "        Right( item6, false, true );\n"
        "        item4.SplitHorizontally( item5, item6 );\n",
        "    $item4->SetMinimumPaneSize( 20 );\n"
        "    my( $item5 ) = Wx::Panel->new( $item4, -1 );\n"
        "    Left( $item5, 0, 1 );\n"
        "    my( $item6 ) = Wx::Panel->new( $item4, -1 );\n"
        "    Right( $item6, 0, 1 );\n"
        "    $item4->SplitHorizontally( $item5, $item6 );\n",
    };
    for (int i = 0; i < 4; ++i) {
        // The counter is the number of the splitter itself. From 4 it names item4, the two panels
        // take 5 and 6, and it ends at the last number used, not at the next free one.
        int counter = 4;
        EXPECT_EQ(WriteCode(*splitter, kCodeLanguages[i], counter), wxString(kCreate[i]) + rest[i]);
        EXPECT_EQ(counter, 6);
    }
}

// The mode decides whether panes are written at all, and the number of set panes decides between
// Initialize and a split call. Panels are numbered as they are written, so a lone second pane
// still becomes item5.
TEST_F(SplitterTest, SplitModeAndPanesDecideThePaneLines)
{
    struct Case
    {
        int mode;
        bool first, second;
        int minimum;
        const char* after;  // the C++ lines after the creation line
        int counter;
    };
    // A minimum of 0 writes no line, while -5 is written as it stands. Mode 1 splits horizontally;
    // 7 shows that a value other than 0 and 1 splits vertically, as 2 does in the XRC test.
    const Case cases[] = {
        {0, true, true, 0, "", 4},  // not split: no panels, no numbers
        {1, false, false, 0, "", 4},
        {2, false, true, 0,
         "    wxPanel *item5 = new wxPanel( item4, -1 );\n"
         "    Right( item5, FALSE, TRUE );\n"
         "    item4->Initialize( item5 );\n",
         5},
        {1, true, false, -5,
         "    item4->SetMinimumPaneSize( -5 );\n"
         "    wxPanel *item5 = new wxPanel( item4, -1 );\n"
         "    Left( item5, FALSE, TRUE );\n"
         "    item4->Initialize( item5 );\n",
         5},
        {7, true, true, 0,
         "    wxPanel *item5 = new wxPanel( item4, -1 );\n"
         "    Left( item5, FALSE, TRUE );\n"
         "    wxPanel *item6 = new wxPanel( item4, -1 );\n"
         "    Right( item6, FALSE, TRUE );\n"
         "    item4->SplitVertically( item5, item6 );\n",
         6},
    };
    // One splitter serves all the cases, so the loop sets the mode, the minimum and both panes
    // anew; a null dialog clears a pane left over from the case before.
    for (const Case& c : cases) {
        splitter->splitMode = c.mode;
        splitter->minimumPaneSize = c.minimum;
        splitter->panes[0].Set(c.first ? left : nullptr);
        splitter->panes[1].Set(c.second ? right : nullptr);
        int counter = 4;
        EXPECT_EQ(WriteCode(*splitter, CodeLanguage::Cpp, counter), wxString(kCreate[0]) + c.after) << c.mode;
        EXPECT_EQ(counter, c.counter);
    }
}

TEST_F(SplitterTest, XrcHoldsThePanesSoThatTheToolkitLoadsIt)
{
    // The size and the shared attributes come from the item's own writers, so this test pins only
    // what the splitter adds to them. Indent 12 is the object's 8 plus one level of 4.
    const wxString common = CaptureStream([&](CodeStream& out) {
        splitter->WriteXrcSize(out, 12);
        splitter->WriteXrcAttributes(out, 12);
    });
    // The style is among the common settings, and written only there.
    ASSERT_NE(common.Find("<style>wxSP_BORDER|wxSP_3D|wxCLIP_CHILDREN</style>"), wxNOT_FOUND);
    // Taken before the mode, the minimum and the panes change, and used again afterwards: those
    // settings must add their lines after the common ones without altering them.
    const wxString head = "        <object class=\"wxSplitterWindow\" name=\"ID_SPLITTER\">\n" + common;
    // Not split: one empty panel, the least the toolkit's loader accepts.
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { XrcCode(*splitter, out, 8); }),
              head +
                  "            <object class=\"wxPanel\">\n"
                  "            </object>\n"
                  "        </object>\n");

    splitter->splitMode = 2;
    splitter->minimumPaneSize = 30;
    splitter->panes[0].Set(left);
    splitter->panes[1].Set(right);
    // Each pane refers to its dialog's own object, built as a panel.
    right->SetUseSubclass(true);
    // In XRC a reference takes over the attributes of the object it names unless it gives its own.
    // The empty subclass therefore keeps the pane a plain wxPanel instead of a MyRight. Left has
    // no subclass, so its reference needs no such attribute.
    right->SetSubclassName("MyRight");
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { XrcCode(*splitter, out, 8); }),
              head +
                  "            <orientation>vertical</orientation>\n"
                  "            <minsize>30</minsize>\n"
                  "            <object_ref ref=\"Left\" class=\"wxPanel\"/>\n"
                  "            <object_ref ref=\"Right\" class=\"wxPanel\" subclass=\"\"/>\n"
                  "        </object>\n");
}

// Pane 0 leads back to Main directly, pane 1 by way of Left, whose own splitter shows Main.
// Written out, the function of Main would call itself, or call Left, which calls Main again,
// without end.
TEST_F(SplitterTest, PanesThatLeadBackToTheirDialogStayEmpty)
{
    splitter->splitMode = 1;
    splitter->panes[0].Set(main);
    splitter->panes[1].Set(left);
    SplitterWindowItem* inner = AddSplitter(left);
    inner->splitMode = 1;
    inner->panes[0].Set(main);

    int counter = 4;
    // Both panes are dropped, so the result equals that of a splitter without panes: no panel
    // lines, and the counter stays at 4.
    EXPECT_EQ(WriteCode(*splitter, CodeLanguage::Cpp, counter), wxString(kCreate[0]));
    EXPECT_EQ(counter, 4);

    // The whole dialog is written here, not just the splitter. The leading space in the second
    // pattern belongs to the check: it finds only an element with a space before it.
    const wxString xrc = Capture([&](wxTextOutputStream& out) { XrcCode(*main, out, 4); });
    EXPECT_NE(xrc.Find("<object class=\"wxPanel\" name=\"Left\">"), wxNOT_FOUND) << xrc;
    EXPECT_EQ(xrc.Find(" <object class=\"wxPanel\" name=\"Main\">"), wxNOT_FOUND) << xrc;
}

TEST_F(SplitterTest, ReferencesSurviveRenameSaveAndLoad)
{
    splitter->splitMode = 2;
    splitter->panes[1].Set(right);
    EXPECT_FALSE(doc.IsDialogUnreferenced(right));
    EXPECT_TRUE(doc.IsDialogUnreferenced(left));
    // The rename comes after the pane was set. The pane holds the dialog and not its old name, so
    // the saved record must carry RightPane for the lookup after loading to succeed.
    right->SetName("RightPane");

    wxString error;
    std::unique_ptr<ResourceDocument> loaded = ResourceDocument::LoadFromBytes(doc.SaveToBytes(), "x.pnx", &error);
    ASSERT_TRUE(loaded) << error;
    auto* mainCopy = static_cast<DialogResourceItem*>(loaded->dialogs->GetChild(0));
    auto* copy = dynamic_cast<SplitterWindowItem*>(mainCopy->GetRootSizer()->GetChild(0));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->splitMode, 2);
    EXPECT_EQ(copy->PaneDialog(0), nullptr);
    // Compared with the loaded document's own third dialog: the pane must point into the new
    // document, not at the fixture's Right.
    EXPECT_EQ(copy->PaneDialog(1), loaded->dialogs->GetChild(2));
    EXPECT_EQ(copy->PaneDialog(1)->GetFunctionName(), "RightPane");
    EXPECT_EQ(copy->GetStyle(), 0x00400300);
}

// Names are matched with regard to case, and the first dialog of a name wins. "Left" finds the
// fixture's dialog rather than the later twin, and "left" finds none.
TEST_F(SplitterTest, UnmatchedAndDuplicateNames)
{
    auto* twin = AddDialog(doc, "Left", nullptr);
    SplitterWindowItem item(NewControlArgs(nullptr).Sizer(0, 0, 0).Size(10, 10));
    item.panes[0].SetPendingName("Left");
    item.panes[1].SetPendingName("left");
    item.ResolveReferences(doc);
    EXPECT_EQ(item.PaneDialog(0), left);
    EXPECT_NE(item.PaneDialog(0), twin);
    EXPECT_EQ(item.PaneDialog(1), nullptr);
    // A name that finds no dialog stays pending in memory, but Save writes an empty name for it,
    // as the last check shows.
    EXPECT_EQ(item.panes[1].GetPendingName(), "left");
    RecordWriter out;
    item.Save(out);
    auto read = Load(Tagged("SPLITTERWINDOW", out.Bytes()), {2, 12});
    ASSERT_TRUE(read);
    EXPECT_EQ(static_cast<SplitterWindowItem*>(read.get())->panes[0].GetPendingName(), "Left");
    EXPECT_EQ(static_cast<SplitterWindowItem*>(read.get())->panes[1].GetPendingName(), "");
}

class SplitterRecord : public ::testing::TestWithParam<Version>
{
};

// The record holds the minimum pane size in all the versions tried; the mode and the two pane
// names follow only after 2.8. For older records the mode must come out as 0 and the names empty.
TEST_P(SplitterRecord, PanesArriveWithVersionTwoNine)
{
    const Version v = GetParam();
    RecordWriter own;
    own.WriteInt32(25);
    // LaterThan is strict: 2.8 still has the short form, and 2.9 is the first version here with
    // the long one.
    if (v.LaterThan(2, 8)) {
        own.WriteInt32(1);
        own.WriteString("Left");
        own.WriteString("Right");
    }
    WindowFields fields;
    fields.styleNames = {"wxSP_BORDER", "wxSP_LIVE_UPDATE"};
    auto item = Load(Tagged("SPLITTERWINDOW", ControlRecord(v, "desSplitterWindow", fields, own.Bytes())), v);
    ASSERT_TRUE(item);
    auto* splitter = dynamic_cast<SplitterWindowItem*>(item.get());
    ASSERT_TRUE(splitter);
    EXPECT_EQ(splitter->minimumPaneSize, 25);
    // wxSP_BORDER shares its bit with wxSP_3D.
    EXPECT_EQ(splitter->GetStyle(), 0x0200 | 0x0080);
    EXPECT_EQ(splitter->splitMode, v.LaterThan(2, 8) ? 1 : 0);
    // Nothing has been resolved yet, so the names are still pending. Saving now would drop them,
    // which is why the second reading below compares the mode but no pane names.
    EXPECT_EQ(splitter->panes[0].GetPendingName(), v.LaterThan(2, 8) ? "Left" : "");
    EXPECT_EQ(splitter->panes[1].GetPendingName(), v.LaterThan(2, 8) ? "Right" : "");

    RecordWriter out;
    splitter->Save(out);
    auto again = Load(Tagged("SPLITTERWINDOW", out.Bytes()), {2, 12});
    ASSERT_TRUE(again);
    auto* copy = static_cast<SplitterWindowItem*>(again.get());
    EXPECT_EQ(copy->minimumPaneSize, 25);
    EXPECT_EQ(copy->splitMode, splitter->splitMode);
    // The style grows on the way: 0x0200 is saved as both wxSP_BORDER and wxSP_3D, and reading
    // wxSP_3D back adds 0x0100. So 0x0280 becomes 0x0380.
    EXPECT_EQ(copy->GetStyle(), 0x0300 | 0x0080);
}

// The versions include both sides of the change, 2.8 and 2.9, and 2.12, whose minor number must
// compare as twelve and not as a decimal fraction.
INSTANTIATE_TEST_SUITE_P(Versions, SplitterRecord,
                         ::testing::Values(Version{1, 2}, Version{2, 0}, Version{2, 8}, Version{2, 9}, Version{2, 11},
                                           Version{2, 12}),
                         [](const ::testing::TestParamInfo<Version>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, hence v2_12 and not 2.12.
                             return wxString::Format("v%d_%d", info.param.major, info.param.minor).ToStdString();
                         });

TEST(SplitterStyles, SharedBitWritesBothNames)
{
    RecordWriter out;
    SplitterWindowItem::Styles().Write(0x0200, out);
    RecordReader in(out.Bytes());
    // A style list is stored as a count followed by that many names, so the reads must keep this
    // order.
    EXPECT_EQ(in.ReadUInt32(), 2u);
    EXPECT_EQ(in.ReadString(), "wxSP_BORDER");
    EXPECT_EQ(in.ReadString(), "wxSP_3D");
    EXPECT_EQ(SplitterWindowItem::Styles().CppText(0), "0");  // wxSP_NOBORDER is never written
}
