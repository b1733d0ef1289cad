// Adding dialog resources to a document shown in a real tree control.
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "model/Groups.h"
#include "model/ItemFactory.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"
#include "support/TestSupport.h"
#include "window_test_support.h"
#include "views/DocumentTree.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/treectrl.h>

namespace {

// Runs the add operations against an empty document shown in a tree, so every dialog and node
// below the Dialogs group comes from the test itself. The document is a member and is destroyed
// after TearDown, so it outlives the tree that shows it.
class DialogOperations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "tree");
        tree = new DocumentTree(frame, wxID_ANY);
        tree->Fill(doc);
        // Must follow Fill, which creates the group nodes. The id is kept as the expected parent
        // of each new dialog's node.
        dialogsNode = tree->GroupNode(1);
    }
    void TearDown() override
    {
        frame->Destroy();
        PumpEvents();
    }

    // The new dialog is the Dialogs group's last child, shown under the
    // expanded Dialogs node and selected.
    void ExpectShownAndSelected(DialogResourceItem* dialog, const wxString& name)
    {
        // A fatal failure in this helper leaves only the helper; the calling test carries on after
        // it.
        ASSERT_NE(dialog, nullptr);
        // With two dialogs in the group the index is 2 - 1 = 1, so this also proves that a later
        // dialog is appended and not put in front.
        EXPECT_EQ(doc.dialogs->GetChild(static_cast<int>(doc.dialogs->GetChildCount()) - 1), dialog);
        EXPECT_EQ(dialog->GetParent(), doc.dialogs.get());
        EXPECT_EQ(dialog->GetFunctionName(), name);
        EXPECT_TRUE(tree->IsExpanded(dialogsNode));
        ASSERT_TRUE(NodeOf(tree, dialog).IsOk());
        EXPECT_EQ(tree->GetSelection(), NodeOf(tree, dialog));
        EXPECT_EQ(tree->GetItemParent(NodeOf(tree, dialog)), dialogsNode);
        EXPECT_EQ(tree->GetItemText(NodeOf(tree, dialog)), name);
        // Exactly one child, the root sizer, also in the tree.
        ASSERT_EQ(dialog->GetChildCount(), 1u);
        SizerItem* root = dialog->GetRootSizer();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->GetParent(), dialog);
        ASSERT_TRUE(NodeOf(tree, root).IsOk());
        EXPECT_EQ(tree->GetItemParent(NodeOf(tree, root)), NodeOf(tree, dialog));
    }

    ResourceDocument doc;
    wxFrame* frame = nullptr;
    DocumentTree* tree = nullptr;
    wxTreeItemId dialogsNode;
};

}  // namespace

// Adds two dialogs in a row: the first shows the defaults of the new root sizer, the second that
// adding appends and moves the selection on.
TEST_F(DialogOperations, AddDialogMakesAnEmptyVerticalBoxRoot)
{
    DialogResourceItem* first = AddDialog(doc, "MyDialogFunc", tree);
    ExpectShownAndSelected(first, "MyDialogFunc");
    SizerItem* root = first->GetRootSizer();
    EXPECT_EQ(root->GetSubKind(), desVBoxSizer);
    EXPECT_EQ(root->GetProportion(), 0);
    EXPECT_EQ(root->GetFlags(), SizerAll);
    EXPECT_EQ(root->GetBorder(), 5);
    EXPECT_EQ(root->GetChildCount(), 0u);
    EXPECT_FALSE(doc.IsFunctionNameFree("MyDialogFunc"));
    // Function names are compared without regard to case, so a name differing only in case counts
    // as taken.
    EXPECT_FALSE(doc.IsFunctionNameFree("mydialogfunc"));

    DialogResourceItem* second = AddDialog(doc, "Second", tree);
    ExpectShownAndSelected(second, "Second");
    // The first dialog keeps its place when the second arrives.
    EXPECT_EQ(doc.dialogs->IndexOf(first), 0);
}

// The clipboard holds a copied element as its tag, then its record.
TEST_F(DialogOperations, PastedElementsBecomeTheRootOrAreWrapped)
{
    // A sizer with its subtree becomes the root as it is.
    SizerItem sizer(desHStaticBoxSizer, nullptr, 1, SizerGrow, 2);
    // The sizer lives on the stack and is only the source of the record. Its child and grandchild
    // are there to show that the whole subtree is carried over, not just the top element.
    sizer.label = "Pasted";
    auto* nested = new SizerItem(desGridSizer, &sizer, 0, 0, 0);
    sizer.InsertChild(nested, -1);
    nested->InsertChild(new SpacerItem(desSpace, nested, 0, 0, 0), -1);
    {
        const std::string bytes = TaggedItemRecordBytes(sizer);
        RecordReader in(bytes);
        DialogResourceItem* dialog = AddDialogFromStream(doc, "FromSizer", tree, in);
        ExpectShownAndSelected(dialog, "FromSizer");
        SizerItem* root = dialog->GetRootSizer();
        // The kind is still the static box, so the pasted sizer itself became the root and was not
        // put inside a new vertical box.
        EXPECT_EQ(root->GetSubKind(), desHStaticBoxSizer);
        EXPECT_EQ(root->label, "Pasted");
        ASSERT_EQ(root->GetChildCount(), 1u);
        EXPECT_EQ(root->GetChild(0)->GetSubKind(), desGridSizer);
        EXPECT_EQ(root->GetChild(0)->GetChildCount(), 1u);
    }
    // A spacer is wrapped in a new vertical box (centred, all borders, 5).
    SpacerItem spacer(desSpace, nullptr, 0, SizerAll, 3);
    // Width and height differ, so swapping them on the way through the record would be noticed.
    spacer.SetSize(12, 34);
    {
        const std::string bytes = TaggedItemRecordBytes(spacer);
        RecordReader in(bytes);
        DialogResourceItem* dialog = AddDialogFromStream(doc, "FromSpacer", tree, in);
        ExpectShownAndSelected(dialog, "FromSpacer");
        SizerItem* root = dialog->GetRootSizer();
        EXPECT_EQ(root->GetSubKind(), desVBoxSizer);
        EXPECT_EQ(root->GetProportion(), 0);
        // Unlike the root made by AddDialog, which has only the border flags, the wrapping box is
        // centred as well.
        EXPECT_EQ(root->GetFlags(), SizerAlignCenter | SizerAll);
        EXPECT_EQ(root->GetBorder(), 5);
        ASSERT_EQ(root->GetChildCount(), 1u);
        // This is a new spacer read from the record, not the one on the stack, and its parent must
        // be the wrapping box.
        auto* copy = dynamic_cast<SpacerItem*>(root->GetChild(0));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetParent(), root);
        EXPECT_EQ(copy->GetWidth(), 12);
        EXPECT_EQ(copy->GetHeight(), 34);
        EXPECT_TRUE(NodeOf(tree, copy).IsOk());
    }
}

// Four inputs yield no usable element: no bytes at all, an unknown tag, a complete dialog record,
// and a spacer record cut short. Each must leave document, tree and selection as they were.
TEST_F(DialogOperations, ARecordWithoutAnElementAddsNothing)
{
    // One dialog exists beforehand, so the test can tell an untouched document from an emptied one
    // and has a selection that could be lost.
    AddDialog(doc, "Existing", tree);
    wxTreeItemId selected = tree->GetSelection();
    size_t nodes = tree->GetChildrenCount(dialogsNode, false);

    RecordWriter unknown;
    unknown.WriteString("NOSUCHTAG");
    unknown.WriteInt32(0);
    RecordWriter dialogTag;  // a whole dialog is no element
    DialogResourceItem other("Other", nullptr);
    other.SetRootSizer(new SizerItem(desVBoxSizer, &other, 0, 0, 0), true);
    WriteItemTag(dialogTag, other);
    other.Save(dialogTag);
    SpacerItem spacer(desSpace, nullptr, 0, 0, 0);
    std::string truncated = TaggedItemRecordBytes(spacer);
    // Dropping the last three bytes makes the record end before the spacer has been read
    // completely.
    truncated.resize(truncated.size() - 3);

    for (const std::string& bytes : {std::string(), unknown.Bytes(), dialogTag.Bytes(), truncated}) {
        RecordReader in(bytes);
        EXPECT_EQ(AddDialogFromStream(doc, "Refused", tree, in), nullptr);
        EXPECT_EQ(doc.dialogs->GetChildCount(), 1u);
        EXPECT_EQ(tree->GetChildrenCount(dialogsNode, false), nodes);
        EXPECT_EQ(tree->GetSelection(), selected);
    }
    // A refused dialog must not reserve its name either, so a later attempt can use it.
    EXPECT_TRUE(doc.IsFunctionNameFree("Refused"));
}

// Covers handing over a sizer already built in memory, with no record in between, as well as the
// case of no sizer.
TEST_F(DialogOperations, AddDialogWithRootTakesTheGivenSizer)
{
    // Created on the heap and without a parent, because the new dialog takes over this very object
    // and becomes its parent; no copy is made, as the pointer comparison below shows.
    auto* root = new SizerItem(desFlexGridSizer, nullptr, 0, 0, 0);
    root->InsertChild(new SpacerItem(desSpace, root, 0, 0, 0), -1);
    DialogResourceItem* dialog = AddDialogWithRoot(doc, root, "Imported", tree);
    ExpectShownAndSelected(dialog, "Imported");
    EXPECT_EQ(dialog->GetRootSizer(), root);
    EXPECT_EQ(root->GetParent(), dialog);
    EXPECT_EQ(tree->GetChildrenCount(NodeOf(tree, root), false), 1u);

    // A null sizer yields no dialog, and the count stays at the one added above.
    EXPECT_EQ(AddDialogWithRoot(doc, nullptr, "Nothing", tree), nullptr);
    EXPECT_EQ(doc.dialogs->GetChildCount(), 1u);
}
