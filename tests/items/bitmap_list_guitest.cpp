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

namespace {

// What the generated functions give, checked in each language: each check
// is one expression per language over the list's function Icons.
struct BitmapCheck
{
    const char* what;
    const char* python;
    const char* perl;
};

const BitmapCheck kBitmapChecks[] = {
    {"the first, by its identifier, is 3 x 2", "Icons(ID_ICON).IsOk() and Icons(ID_ICON).GetWidth() == 3 and "
                                               "Icons(ID_ICON).GetHeight() == 2",
     "Icons($main::ID_ICON)->Ok && Icons($main::ID_ICON)->GetWidth == 3 && Icons($main::ID_ICON)->GetHeight == 2"},
    {"its mask colour is transparent", "Icons(0).ConvertToImage().IsTransparent(1, 0)",
     "Icons(0)->ConvertToImage->IsTransparent(1, 0)"},
    {"its first pixel keeps its colour",
     "not Icons(0).ConvertToImage().IsTransparent(0, 0) and (Icons(0).ConvertToImage().GetRed(0, 0), "
     "Icons(0).ConvertToImage().GetGreen(0, 0), Icons(0).ConvertToImage().GetBlue(0, 0)) == (10, 20, 30)",
     "!Icons(0)->ConvertToImage->IsTransparent(0, 0) && Icons(0)->ConvertToImage->GetRed(0, 0) == 10 && "
     "Icons(0)->ConvertToImage->GetGreen(0, 0) == 20 && Icons(0)->ConvertToImage->GetBlue(0, 0) == 30"},
    {"the second is 6 x 5", "Icons(1).IsOk() and Icons(1).GetWidth() == 6 and Icons(1).GetHeight() == 5",
     "Icons(1)->Ok && Icons(1)->GetWidth == 6 && Icons(1)->GetHeight == 5"},
    {"the corner of the second is transparent", "Icons(1).ConvertToImage().IsTransparent(0, 0)",
     "Icons(1)->ConvertToImage->IsTransparent(0, 0)"},
    {"the third keeps its red", "Icons(2).ConvertToImage().GetRed(1, 0) == 200",
     "Icons(2)->ConvertToImage->GetRed(1, 0) == 200"},
    {"none past the end", "not Icons(3).IsOk()", "!Icons(3)->Ok"},
};

// One consumer: how its script starts, states a check and is run.
struct BitmapConsumer
{
    const char* name;
    const char* script;
    bool (*write)(ResourceItem&, wxTextOutputStream&, int&, DeclaredNames&, const CodeOptions&);
    const char* head;
    const char* BitmapCheck::*expression;
    const char* checkForm;  // %1$s the expression, %2$s what it checks
    const char* run;
};

const BitmapConsumer kBitmapConsumers[] = {
    {"Python", "check.py", &PythonCode, "import wx\napp = wx.App(False)\n",
     &BitmapCheck::python, "assert %1$s, '%2$s'\n", "/usr/bin/python3"},
    {"Perl", "check.pl", &PerlCode,
     "use strict;\nuse Wx;\nuse Wx qw( wxNullBitmap wxBITMAP_TYPE_PNG );\nWx::InitAllImageHandlers();\n",
     &BitmapCheck::perl, "die '%2$s' unless %1$s;\n", "perl"},
};

}  // namespace

// The generated code of each language, run by its consumer, gives every
// bitmap of the list with its size and pixels, and none past its end.
TEST_F(BitmapConsumers, GeneratedCodeLoadsTheExportedImages)
{
    for (const BitmapConsumer& consumer : kBitmapConsumers) {
        SCOPED_TRACE(consumer.name);
        int counter = 0;
        DeclaredNames declared;
        bool ok = false;
        const wxString functions = Capture(
            [&](wxTextOutputStream& out) { ok = consumer.write(*doc.bitmapLists, out, counter, declared, options); });
        ASSERT_TRUE(ok) << BitmapListsOf(doc).GetExportError();
        wxString text = consumer.head + functions + "\n";
        for (const BitmapCheck& check : kBitmapChecks)
            text += wxString::Format(consumer.checkForm, check.*consumer.expression, check.what);
        text += "print(\"consumer ok\\n\");\n";
        const wxString script = Script(consumer.script, text);
        std::string output;
        EXPECT_EQ(RunCommand("cd " + ShellQuote(dir) + " && " + consumer.run + " " + ShellQuote(script), &output), 0)
            << output;
        EXPECT_NE(output.find("consumer ok"), std::string::npos) << output;
    }
}
