// The bitmap lists in the resource tree, and their generated code run by
// the real consumers: Debian's wxPython and wxPerl. The C++ compiler takes
// the same list in the consumer checks (check_cpp.sh, the group "bitmaps").
#include "consumers/consumer_documents.h"
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/BitmapListsFolderItem.h"
#include "items/DocumentBuilding.h"
#include "model/ResourceDocument.h"
#include "support/TestSupport.h"
#include "window_test_support.h"
#include "views/DocumentTree.h"
#include "support/ItemCode.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sstream.h>
#include <wx/treectrl.h>
#include <wx/txtstrm.h>

#include <cstdio>
#include <functional>

namespace {

// The list "Icons" of consumers/consumer_documents.h, alone in a document.
class BitmapConsumers : public ::testing::Test
{
protected:
    CodeOptions options;
    void SetUp() override
    {
        dir = TempDir();
        options.directory = dir;
        options.baseName = "demo";
        list = consumer_documents::Icons(doc);
    }

    wxString Script(const wxString& name, const wxString& text)
    {
        const wxString path = dir + "/" + name;
        EXPECT_TRUE(WriteFileBytes(path, std::string(text.utf8_str())));
        return path;
    }

    ResourceDocument doc;
    BitmapListResourceItem* list = nullptr;
    wxString dir;
};

}  // namespace

TEST(BitmapListTree, AddBitmapListShowsAndSelectsTheNewList)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "tree");
    auto* tree = new DocumentTree(frame, wxID_ANY);
    ResourceDocument doc;
    tree->Fill(doc);
    BitmapListResourceItem* list = AddBitmapList(doc, "MyBitmapsFunc", tree);
    ASSERT_EQ(doc.bitmapLists->GetChildCount(), 1u);
    EXPECT_EQ(doc.bitmapLists->GetChild(0), list);
    EXPECT_EQ(list->GetFunctionName(), "MyBitmapsFunc");
    const wxTreeItemId group = tree->GroupNode(4);
    EXPECT_EQ(tree->GetItemText(group), "Bitmap lists");
    ASSERT_TRUE(NodeOf(tree, list).IsOk());
    EXPECT_EQ(tree->GetItemParent(NodeOf(tree, list)), group);
    EXPECT_EQ(tree->GetItemText(NodeOf(tree, list)), "MyBitmapsFunc");
    EXPECT_TRUE(tree->IsExpanded(group));
    EXPECT_EQ(tree->GetSelection(), NodeOf(tree, list));
    EXPECT_EQ(ItemOfNode(tree, NodeOf(tree, list)), list);
    frame->Destroy();
    PumpEvents();
}

TEST_F(BitmapConsumers, GeneratedPythonLoadsTheExportedImages)
{
    int counter = 0;
    DeclaredNames declared;
    bool ok = false;
    const wxString functions = Capture([&](wxTextOutputStream& out) { ok = PythonCode(*doc.bitmapLists, out, counter, declared, options); });
    ASSERT_TRUE(ok) << BitmapListsOf(doc).GetExportError();
    const wxString script = Script("check.py",
                                   "import wx\n"
                                   "app = wx.App(False)\n" +
                                       functions +
                                       "\n"
                                       "a = Icons(ID_ICON)\n"
                                       "assert a.IsOk() and a.GetWidth() == 3 and a.GetHeight() == 2\n"
                                       "image = a.ConvertToImage()\n"
                                       "assert image.IsTransparent(1, 0) and not image.IsTransparent(0, 0)\n"
                                       "assert (image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0)) == (10, 20, 30)\n"
                                       "b = Icons(1)\n"
                                       "assert b.IsOk() and b.GetWidth() == 6 and b.GetHeight() == 5\n"
                                       "assert b.ConvertToImage().IsTransparent(0, 0)\n"
                                       "assert Icons(2).ConvertToImage().GetRed(1, 0) == 200\n"
                                       "assert not Icons(3).IsOk()\n"
                                       "print('python ok')\n");
    std::string output;
    EXPECT_EQ(RunCommand("cd " + ShellQuote(dir) + " && /usr/bin/python3 " + ShellQuote(script), &output), 0) << output;
    EXPECT_NE(output.find("python ok"), std::string::npos) << output;
}

TEST_F(BitmapConsumers, GeneratedPerlLoadsTheExportedImages)
{
    int counter = 0;
    DeclaredNames declared;
    bool ok = false;
    const wxString functions = Capture([&](wxTextOutputStream& out) { ok = PerlCode(*doc.bitmapLists, out, counter, declared, options); });
    ASSERT_TRUE(ok) << BitmapListsOf(doc).GetExportError();
    const wxString script = Script("check.pl",
                                   "use strict;\n"
                                   "use Wx;\n"
                                   "use Wx qw( wxNullBitmap wxBITMAP_TYPE_PNG );\n"
                                   "Wx::InitAllImageHandlers();\n" +
                                       functions +
                                       "\n"
                                       "my $a = Icons($main::ID_ICON);\n"
                                       "die 'first' unless $a->Ok && $a->GetWidth == 3 && $a->GetHeight == 2;\n"
                                       "die 'second' unless Icons(1)->GetWidth == 6;\n"
                                       "die 'third' unless Icons(2)->ConvertToImage->GetRed(1, 0) == 200;\n"
                                       "die 'past the end' if Icons(3)->Ok;\n"
                                       "print \"perl ok\\n\";\n");
    std::string output;
    EXPECT_EQ(RunCommand("cd " + ShellQuote(dir) + " && perl " + ShellQuote(script), &output), 0) << output;
    EXPECT_NE(output.find("perl ok"), std::string::npos) << output;
}
