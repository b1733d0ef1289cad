/*
 * Checks that the resource tree and the document it shows stay in step. A test makes its own
 * document, calls Fill so that the groups have nodes, and then edits through document calls that
 * are handed the tree. GroupNode, NodeOf and ItemOfNode lead between groups, items and nodes, so
 * the results can be compared from both sides. The document lives in the test body and is gone
 * before TearDown destroys the frame and the tree in it.
 */
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/SizerItem.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "support/TestSupport.h"
#include "views/DocumentTree.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/treectrl.h>

namespace {

class ResourceTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "tree");
        tree = new DocumentTree(frame, wxID_ANY);
    }
    // Destroying a top-level window only queues its deletion, so events are pumped to let it
    // happen before the next test. The tree goes with its parent frame.
    void TearDown() override { frame->Destroy(); PumpEvents(); }

    // Walks the direct children of the root only, so the labels come in the order shown and
    // without the items below the groups.
    std::vector<wxString> GroupLabels()
    {
        std::vector<wxString> labels;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId n = tree->GetFirstChild(tree->GetRootItem(), cookie); n.IsOk();
             n = tree->GetNextChild(tree->GetRootItem(), cookie))
            labels.push_back(tree->GetItemText(n));
        return labels;
    }

    wxFrame* frame = nullptr;
    DocumentTree* tree = nullptr;
};

}  // namespace

TEST_F(ResourceTree, FillsRootAndEightGroupsInTreeOrder)
{
    ResourceDocument doc;
    tree->Fill(doc);
    EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), "unnamed.pnx");
    EXPECT_TRUE(tree->IsExpanded(tree->GetRootItem()));
    EXPECT_EQ(GroupLabels(), (std::vector<wxString>{"Dialogs", "Menubars", "Toolbars", "Bitmap lists",
                                                    "C++ sources", "Python sources", "Perl sources",
                                                    "C# sources"}));
    // Group numbers start at 1 and follow the label order above: 1 is Dialogs, 8 is C# sources.
    wxTreeItemId dialogs = tree->GroupNode(1);
    EXPECT_EQ(ItemOfNode(tree, dialogs), doc.dialogs.get());
    EXPECT_EQ(ItemOfNode(tree, tree->GroupNode(8)), doc.csSources.get());
}

TEST_F(ResourceTree, AddSourceShowsAndSelectsOnceAPath)
{
    ResourceDocument doc;
    tree->Fill(doc);
    CppSourceFileItem* first = doc.AddCppSource("main.cpp", "main.h", tree);
    ASSERT_TRUE(NodeOf(tree, first).IsOk());
    EXPECT_EQ(tree->GetSelection(), NodeOf(tree, first));
    EXPECT_EQ(tree->GetItemText(NodeOf(tree, first)), "main.cpp");
    EXPECT_TRUE(tree->IsExpanded(tree->GroupNode(5)));

    // The selection is moved away first, so that adding the same path again would be noticed if it
    // selected the node.
    tree->SelectItem(tree->GetRootItem());
    EXPECT_EQ(doc.AddCppSource("main.cpp", "other.h", tree), first);
    EXPECT_EQ(tree->GetSelection(), tree->GetRootItem());
    EXPECT_EQ(doc.cppSources->GetChildCount(), 1u);
    // Paths are compared with case: Main.cpp is a second source beside main.cpp, which makes two
    // nodes in group 5.
    EXPECT_NE(doc.AddCppSource("Main.cpp", "x.h", tree), first);
    EXPECT_EQ(tree->GetChildrenCount(tree->GroupNode(5), false), 2u);

    PythonSourceFileItem* py = doc.AddPythonSource("app.py", tree);
    EXPECT_EQ(tree->GetItemParent(NodeOf(tree, py)), tree->GroupNode(6));
}

TEST_F(ResourceTree, LoadedGroupsOpenAsSavedAndSaveAsRenamesTheRoot)
{
    ResourceDocument doc;
    doc.AddPerlSource("a.pl", nullptr);
    // The open state is saved with the group: only Perl sources, group 7, is open after loading,
    // while Dialogs stays closed.
    doc.perlSources->SetExpanded(true);
    wxString error;
    auto back = ResourceDocument::LoadFromBytes(doc.SaveToBytes(), "/x/y.pnx", &error);
    ASSERT_TRUE(back) << error;
    tree->Fill(*back);
    EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), "y.pnx");
    EXPECT_TRUE(tree->IsExpanded(tree->GroupNode(7)));
    EXPECT_FALSE(tree->IsExpanded(tree->GroupNode(1)));

    wxString path = TempDir() + "/renamed.pnx";
    EXPECT_TRUE(back->SaveAs(path, tree, &error)) << error;
    EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), "renamed.pnx");
    EXPECT_FALSE(back->unnamed);
}

TEST_F(ResourceTree, InsertedChildTakesTheSamePlaceInDocumentAndTree)
{
    ResourceDocument doc;
    tree->Fill(doc);
    SizerItem* root = AddDialog(doc, "Dialog", tree)->GetRootSizer();
    ASSERT_TRUE(NodeOf(tree, root).IsOk());
    // -1 and the child count append; an index that names no child (past the
    // end, or negative) puts the child first in both.
    const int indices[] = {-1, 0, 2, 3, 99, -5, 1};
    // Traced from an empty root sizer: -1 gives 0; index 0 gives 1 0; 2 and 3 append, giving 1 0 2
    // 3; 99 and -5 put 4 and then 5 first; index 1 puts 6 second. So sizer 5 ends up in front.
    int number = 0;
    for (int index : indices) {
        auto* child = new SizerItem(desHBoxSizer, root, 0, 0, 0);
        child->SetName(wxString::Format("sizer %d", number++));
        root->InsertChildInTree(child, tree, index, nullptr);
        std::vector<wxString> inTree;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId n = tree->GetFirstChild(NodeOf(tree, root), cookie); n.IsOk();
             n = tree->GetNextChild(NodeOf(tree, root), cookie)) {
            inTree.push_back(tree->GetItemText(n));
            // The label was just pushed, so size minus one is this node's position among its
            // siblings.
            EXPECT_EQ(ItemOfNode(tree, n), root->GetChild(static_cast<int>(inTree.size()) - 1));
        }
        std::vector<wxString> inDocument;
        for (const ResourceItem* c : root->GetChildren())
            inDocument.push_back(c->GetName());
        EXPECT_EQ(inTree, inDocument) << "index " << index;
    }
    EXPECT_EQ(root->GetChild(0)->GetName(), "sizer 5");
}

TEST_F(ResourceTree, ANodeThatGoesIsForgottenUnlessItsItemWasShownAgain)
{
    ResourceDocument doc;
    tree->Fill(doc);
    DialogResourceItem* dialog = AddDialog(doc, "Dialog", tree);
    SizerItem* root = dialog->GetRootSizer();
    const wxTreeItemId first = NodeOf(tree, root);
    ASSERT_TRUE(first.IsOk());

    // Shown a second time (as a drop does before the old node goes): the
    // newer node answers, also once the older one is deleted.
    tree->AddNode(root, NodeOf(tree, dialog), -1);
    // Both nodes now stand for the same sizer. Deleting the older one must not drop the entry that
    // already leads to the newer one.
    const wxTreeItemId second = NodeOf(tree, root);
    ASSERT_TRUE(second.IsOk());
    EXPECT_NE(second, first);
    tree->Delete(first);
    EXPECT_EQ(NodeOf(tree, root), second);
    EXPECT_TRUE(tree->Shows(root));

    tree->Delete(second);
    EXPECT_FALSE(NodeOf(tree, root).IsOk());
    EXPECT_FALSE(tree->Shows(root));
    // Deleting the nodes below a group forgets every item they showed.
    tree->DeleteChildren(tree->GroupNode(1));
    EXPECT_FALSE(tree->Shows(dialog));
    EXPECT_TRUE(tree->Shows(doc.dialogs.get()));
}
