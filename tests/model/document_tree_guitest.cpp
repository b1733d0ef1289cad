/*
 * Checks that a ResourceDocument and the wxTreeCtrl showing it stay in step. The fixture supplies
 * an empty tree; a document fills it with FillTree, and later calls that are handed the same tree
 * must change both sides alike. GetTreeItemId leads from an item to its node and ItemOfNode back
 * from the node, so labels, selection, expansion and order can be compared across the two.
 * FillTree has to run before nodes are looked up, because the groups hang under the root it makes.
 */
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/SizerItem.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/treectrl.h>

namespace {

class DocumentTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "tree");
        tree = new wxTreeCtrl(frame, wxID_ANY);
    }
    // Destroying a wxFrame only queues it for deletion, so events are pumped to let it go before
    // the next test. The tree is its child window and goes with it.
    void TearDown() override { frame->Destroy(); PumpEvents(); }

    // Walks the direct children of the root only, so items inside a group do not appear.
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
    wxTreeCtrl* tree = nullptr;
};

}  // namespace

TEST_F(DocumentTree, FillsRootAndEightGroupsInTreeOrder)
{
    ResourceDocument doc;
    doc.FillTree(tree);
    EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), "unnamed.pnx");
    EXPECT_TRUE(tree->IsExpanded(tree->GetRootItem()));
    EXPECT_EQ(GroupLabels(), (std::vector<wxString>{"Dialogs", "Menubars", "Toolbars", "Bitmap lists",
                                                    "C++ sources", "Python sources", "Perl sources",
                                                    "C# sources"}));
    // Group numbers count from 1: 1 is "Dialogs" and 8 the last label above, "C# sources".
    wxTreeItemId dialogs = ResourceDocument::GroupNode(tree, 1);
    EXPECT_EQ(ItemOfNode(tree, dialogs), doc.dialogs.get());
    EXPECT_EQ(ItemOfNode(tree, ResourceDocument::GroupNode(tree, 8)), doc.csSources.get());
}

TEST_F(DocumentTree, AddSourceShowsAndSelectsOnceAPath)
{
    ResourceDocument doc;
    doc.FillTree(tree);
    CppSourceFileItem* first = doc.AddCppSource("main.cpp", "main.h", tree);
    ASSERT_TRUE(first->GetTreeItemId().IsOk());
    EXPECT_EQ(tree->GetSelection(), first->GetTreeItemId());
    EXPECT_EQ(tree->GetItemText(first->GetTreeItemId()), "main.cpp");
    EXPECT_TRUE(tree->IsExpanded(ResourceDocument::GroupNode(tree, 5)));

    // Moving the selection away first shows that adding a known path returns the old item without
    // selecting it again. The differing header does not make it a new source.
    tree->SelectItem(tree->GetRootItem());
    EXPECT_EQ(doc.AddCppSource("main.cpp", "other.h", tree), first);
    EXPECT_EQ(tree->GetSelection(), tree->GetRootItem());
    EXPECT_EQ(doc.cppSources->GetChildCount(), 1u);
    // Paths differ by case, so "Main.cpp" becomes a second item.
    EXPECT_NE(doc.AddCppSource("Main.cpp", "x.h", tree), first);
    EXPECT_EQ(tree->GetChildrenCount(ResourceDocument::GroupNode(tree, 5), false), 2u);

    PythonSourceFileItem* py = doc.AddPythonSource("app.py", tree);
    EXPECT_EQ(tree->GetItemParent(py->GetTreeItemId()), ResourceDocument::GroupNode(tree, 6));
}

TEST_F(DocumentTree, LoadedGroupsOpenAsSavedAndSaveAsRenamesTheRoot)
{
    ResourceDocument doc;
    // With a null tree the item gets no node; the expanded state is kept in the group and travels
    // through the saved bytes.
    doc.AddPerlSource("a.pl", nullptr);
    doc.perlSources->SetExpanded(true);
    wxString error;
    auto back = ResourceDocument::LoadFromBytes(doc.SaveToBytes(), "/x/y.pnx", &error);
    ASSERT_TRUE(back) << error;
    back->FillTree(tree);
    EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), "y.pnx");
    EXPECT_TRUE(tree->IsExpanded(ResourceDocument::GroupNode(tree, 7)));
    EXPECT_FALSE(tree->IsExpanded(ResourceDocument::GroupNode(tree, 1)));

    wxString path = TempDir() + "/renamed.pnx";
    EXPECT_TRUE(back->SaveAs(path, tree, &error)) << error;
    EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), "renamed.pnx");
    EXPECT_FALSE(back->unnamed);
}

TEST_F(DocumentTree, InsertedChildTakesTheSamePlaceInDocumentAndTree)
{
    ResourceDocument doc;
    doc.FillTree(tree);
    SizerItem* root = AddDialog(doc, "Dialog", tree)->GetRootSizer();
    ASSERT_TRUE(root->GetTreeItemId().IsOk());
    // -1 and the child count append; an index that names no child (past the
    // end, or negative) puts the child first in both.
    const int indices[] = {-1, 0, 2, 3, 99, -5, 1};
    int number = 0;
    for (int index : indices) {
        auto* child = new SizerItem(desHBoxSizer, root, 0, 0, 0);
        child->SetName(wxString::Format("sizer %d", number++));
        root->InsertChildInTree(child, tree, index, nullptr);
        std::vector<wxString> inTree;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId n = tree->GetFirstChild(root->GetTreeItemId(), cookie); n.IsOk();
             n = tree->GetNextChild(root->GetTreeItemId(), cookie)) {
            inTree.push_back(tree->GetItemText(n));
            EXPECT_EQ(ItemOfNode(tree, n), root->GetChild(static_cast<int>(inTree.size()) - 1));
        }
        std::vector<wxString> inDocument;
        for (const ResourceItem* c : root->GetChildren())
            inDocument.push_back(c->GetName());
        EXPECT_EQ(inTree, inDocument) << "index " << index;
    }
    // The order grows as 0; 1 0; 1 0 2; 1 0 2 3; 4 1 0 2 3; 5 4 1 0 2 3; and index 1 finally puts
    // 6 behind 5.
    EXPECT_EQ(root->GetChild(0)->GetName(), "sizer 5");
}
