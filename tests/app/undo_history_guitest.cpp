// The main frame's undo and redo history: the Undo and Redo labels, the redo
// list emptied by a new step, the merging of layout edits, and a resource
// tree that shows exactly the document after every undo and redo.
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/BitmapListsFolderItem.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/SizerItem.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"
#include "model/UndoAction.h"
#include "support/FrameFixture.h"
#include "support/TestSupport.h"
#include "views/DocumentTree.h"

#include <gtest/gtest.h>

#include <wx/config.h>
#include <wx/menu.h>
#include <wx/treectrl.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

// Makes a small image whose bytes depend on the seed, so that saved documents differ when a bitmap
// holds the wrong pixels. Byte i is seed * 29 + i * 7 modulo 256: seed 1 starts 29, 36, 43 and its
// last byte is 29 + 47 * 7 = 358, stored as 102. The seeds used here, 1, 2, 3 and 7, start with
// 29, 58, 87 and 203.
wxImage Pixels(int seed)
{
    // The false skips clearing the buffer, which is fine because the loop writes all 48 bytes, 4 *
    // 4 pixels of three colour bytes.
    wxImage image(4, 4, false);
    unsigned char* p = image.GetData();
    for (int i = 0; i < 4 * 4 * 3; ++i)
        p[i] = static_cast<unsigned char>(seed * 29 + i * 7);
    return image;
}

// Helpers for building a document and reading the frame's state. The Add helpers change document
// and tree together but record no undo step; the tests call PushUndo themselves, before an edit or
// deletion and after an addition.
class UndoHistoryTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
    }

    // The label without its accelerator.
    wxString Label(int id) const { return frame->GetMenuBar()->FindItem(id)->GetItemLabel().BeforeFirst('\t'); }

    // Checks labels and the frame's CanUndo and CanRedo together: the text "Undo: None" or "Redo:
    // None" must go with an empty list, and other text with a filled one. It fits only after the
    // history has rewritten the labels, not while they are still the menu's own.
    void ExpectLabels(const wxString& undo, const wxString& redo)
    {
        EXPECT_EQ(Label(CmdUndo), undo);
        EXPECT_EQ(Label(CmdRedo), redo);
        EXPECT_EQ(frame->CanUndo(), undo != "Undo: None");
        EXPECT_EQ(frame->CanRedo(), redo != "Redo: None");
    }

    // A dialog "Main" with the buttons One and Two, shown in the tree.
    DialogResourceItem* AddDialogWithButtons()
    {
        DialogResourceItem* dialog = AddDialog(*doc, "Main", tree);
        // The order is relied on: One is child 0 of the root sizer and Two is child 1.
        AddButton(dialog, "One");
        AddButton(dialog, "Two");
        return dialog;
    }

    // Appends a button to the dialog's root sizer, with an id made from the label: "One" gets
    // "ID_ONE". To make the addition undoable, push an UndoDialogContent step first.
    ButtonItem* AddButton(DialogResourceItem* dialog, const wxString& label)
    {
        SizerItem* root = dialog->GetRootSizer();
        auto* button = new ButtonItem(NewControlArgs(root, "ID_" + label.Upper()).Sizer(0, SizerAll, 5)
                                      .Size(80, 30, true, true), label);
        // Inserts into the sizer and the tree in one call, so the two cannot drift apart between
        // steps. Position -1 puts the button last.
        root->InsertChildInTree(button, tree, -1, nullptr);
        return button;
    }

    // Appends a bitmap to the list, so the index of a new bitmap is the previous child count. The
    // seed fixes its pixels.
    BitmapItem* AddBitmap(BitmapListResourceItem* list, const wxString& name, int seed)
    {
        auto* bitmap = new BitmapItem(name, list);
        bitmap->SetImage(Pixels(seed));
        list->InsertChildInTree(bitmap, tree, -1, nullptr);
        return bitmap;
    }

    void Select(ResourceItem* item)
    {
        // A failed ASSERT leaves this helper but not the test that called it; the selection then
        // stays where it was.
        ASSERT_TRUE(NodeOf(tree, item).IsOk());
        tree->SelectItem(NodeOf(tree, item));
    }

    // Goes from the selected node to its item, so after an undo it gives the item now attached to
    // the node, not a pointer kept from before.
    ResourceItem* Selected() const { return ItemOfNode(tree, tree->GetSelection()); }

};

// Every node below node shows the item's child at the same position, under
// the item's name, and each item knows its node.
void ExpectTreeShows(wxTreeCtrl* tree, const wxTreeItemId& node, ResourceItem* item)
{
    // Fatal, because the calls below need a valid node.
    ASSERT_TRUE(node.IsOk());
    // Both directions are checked, as node and item each refer to the other and an undo that
    // re-creates one of them has to renew both links.
    EXPECT_EQ(ItemOfNode(tree, node), item);
    EXPECT_EQ(NodeOf(tree, item), node);
    EXPECT_EQ(tree->GetItemText(node), item->GetName());
    // Counts direct children only. It is fatal because the loop below walks nodes and items in
    // step and relies on equal numbers.
    ASSERT_EQ(tree->GetChildrenCount(node, false), item->GetChildCount()) << item->GetName();
    wxTreeItemIdValue cookie;
    wxTreeItemId child = tree->GetFirstChild(node, cookie);
    for (ResourceItem* childItem : item->GetChildren()) {
        // A fatal failure in the recursive call would end that call alone; the wrapper passes it
        // up through each level.
        ASSERT_NO_FATAL_FAILURE(ExpectTreeShows(tree, child, childItem));
        child = tree->GetNextChild(node, cookie);
    }
}

// Compares the four groups that the undo steps in these tests touch; source files are not covered.
void ExpectTreeShowsDocument(DocumentTree* tree, ResourceDocument* doc)
{
    // The order must match the tree's group numbering: dialogs are GroupNode(1), menu bars 2,
    // toolbars 3 and bitmap lists 4, hence the i + 1 below.
    ResourceItem* groups[] = {doc->dialogs.get(), doc->menuBars.get(), doc->toolBars.get(),
                              doc->bitmapLists.get()};
    for (int i = 0; i < 4; ++i)
        ASSERT_NO_FATAL_FAILURE(ExpectTreeShows(tree, tree->GroupNode(i + 1), groups[i]));
}

TEST_F(UndoHistoryTest, LabelsFollowTheNewestSteps)
{
    // Until the first step the labels are the menu's own.
    EXPECT_EQ(Label(CmdUndo), "U&ndo");
    EXPECT_EQ(Label(CmdRedo), "&Redo");

    DialogResourceItem* dialog = AddDialogWithButtons();
    // Saved bytes serve as the measure of equality: two states count as the same when they save to
    // the same bytes.
    const std::string withTwo = doc->SaveToBytes();
    // Pushed before the button is added, because the step has to hold the content that Undo
    // returns to.
    ASSERT_TRUE(frame->PushUndo(UndoDialogContent, dialog, "Add wxButton"));
    AddButton(dialog, "Three");
    const std::string withThree = doc->SaveToBytes();
    // Cleared so that the check after Undo shows that undoing itself marks the document as
    // modified.
    frame->ClearModified();
    ExpectLabels("Undo: Add wxButton", "Redo: None");
    // The relabelled item keeps its key.
    EXPECT_EQ(frame->GetMenuBar()->FindItem(CmdUndo)->GetItemLabel(), "Undo: Add wxButton\tCtrl-U");

    // The step moves from the undo list to the redo list and takes its description along.
    frame->Undo();
    EXPECT_EQ(doc->SaveToBytes(), withTwo);
    ExpectLabels("Undo: None", "Redo: Add wxButton");
    EXPECT_TRUE(Modified());

    frame->Redo();
    EXPECT_EQ(doc->SaveToBytes(), withThree);
    ExpectLabels("Undo: Add wxButton", "Redo: None");

    // Empty lists do nothing.
    frame->Redo();
    EXPECT_EQ(doc->SaveToBytes(), withThree);
    frame->Undo();
    // The second Undo finds an empty list. It must neither change the document nor disturb the
    // step waiting for Redo.
    frame->Undo();
    EXPECT_EQ(doc->SaveToBytes(), withTwo);
    ExpectLabels("Undo: None", "Redo: Add wxButton");

    // A description is shown as written, without a mnemonic.
    ASSERT_TRUE(frame->PushUndo(UndoDialogContent, dialog, "Drag & drop"));
    // GetItemLabelText strips mnemonic markers, so a lone ampersand in the label would be lost.
    // Getting it back shows that the label was escaped.
    EXPECT_EQ(frame->GetMenuBar()->FindItem(CmdUndo)->GetItemLabelText(), "Undo: Drag & drop");
}

TEST_F(UndoHistoryTest, ANewStepEmptiesTheRedoList)
{
    DialogResourceItem* dialog = AddDialogWithButtons();
    ASSERT_TRUE(frame->PushUndo(UndoDialogContent, dialog, "Add wxButton"));
    AddButton(dialog, "Three");
    frame->Undo();
    // Without a step to redo, the rest of the test would prove nothing.
    ASSERT_TRUE(frame->CanRedo());
    // The same dialog pointer is used again: undoing dialog content replaces what is in the
    // dialog, not the dialog item.
    ASSERT_TRUE(frame->PushUndo(UndoDialogContent, dialog, "Add wxCheckBox"));
    ExpectLabels("Undo: Add wxCheckBox", "Redo: None");
    const std::string state = doc->SaveToBytes();
    // If the old step had survived, this would bring the button Three back and change the bytes.
    frame->Redo();
    EXPECT_EQ(doc->SaveToBytes(), state);

    // A step about an item outside the document records nothing.
    EXPECT_FALSE(frame->PushUndo(UndoDialogContent, nullptr, "None"));
    // An unaccepted step type is refused even with a valid item, and both lists keep what they
    // had.
    EXPECT_FALSE(frame->PushUndo(9, dialog, "Unused"));
    ExpectLabels("Undo: Add wxCheckBox", "Redo: None");
}

// BeginLayoutEdit takes no argument; it works on the element selected in the tree. Repeated calls
// for one element share a step, so a run of small layout changes is undone at once.
TEST_F(UndoHistoryTest, LayoutEditsOfOneElementMerge)
{
    DialogResourceItem* dialog = AddDialogWithButtons();
    ResourceItem* one = dialog->GetRootSizer()->GetChild(0);
    ResourceItem* two = dialog->GetRootSizer()->GetChild(1);

    Select(one);
    EXPECT_TRUE(frame->BeginLayoutEdit());
    // Still returns true, as the edit may go ahead, but adds no step.
    EXPECT_TRUE(frame->BeginLayoutEdit());
    EXPECT_EQ(UndoSteps().size(), 1u);
    EXPECT_EQ(UndoSteps().back()->GetDescription(), "Edit control layout");
    EXPECT_EQ(UndoSteps().back()->GetType(), UndoDialogContent);

    // Another element starts a step of its own; so does any other step.
    Select(two);
    EXPECT_TRUE(frame->BeginLayoutEdit());
    EXPECT_EQ(UndoSteps().size(), 2u);
    ASSERT_TRUE(frame->PushUndo(UndoDialogContent, dialog, "Align"));
    EXPECT_TRUE(frame->BeginLayoutEdit());
    // The steps are now One, Two, "Align" and Two again. The last does not merge with the second
    // because "Align" lies between them.
    EXPECT_EQ(UndoSteps().size(), 4u);

    // Nothing to edit without a selected element.
    Select(dialog);
    // A dialog is not a sizer element, so the call reports false and records nothing.
    EXPECT_FALSE(frame->BeginLayoutEdit());
    EXPECT_EQ(UndoSteps().size(), 4u);
}

TEST_F(UndoHistoryTest, UndoAndRedoEndTheMergeOfLayoutEdits)
{
    DialogResourceItem* dialog = AddDialogWithButtons();
    ResourceItem* one = dialog->GetRootSizer()->GetChild(0);
    Select(one);
    const std::string original = doc->SaveToBytes();
    ASSERT_TRUE(frame->BeginLayoutEdit());
    // The border changes after BeginLayoutEdit, so the step holds the old value.
    static_cast<SizerChildItem*>(one)->SetBorder(9);

    frame->Undo();
    EXPECT_EQ(doc->SaveToBytes(), original);
    // The same element again: the edit must be a step of its own, or Redo
    // would throw it away.
    Select(dialog->GetRootSizer()->GetChild(0));
    ASSERT_TRUE(frame->BeginLayoutEdit());
    // Undo moved the first step to the redo list, so the new one stands alone. Had it merged with
    // the undone step, the count would be 0 and Redo would still be possible.
    EXPECT_EQ(UndoSteps().size(), 1u);
    EXPECT_FALSE(frame->CanRedo());
    // The button is fetched through the dialog again instead of through the earlier pointer, since
    // undoing dialog content may replace the items inside it.
    static_cast<SizerChildItem*>(dialog->GetRootSizer()->GetChild(0))->SetBorder(12);
    const std::string secondEdit = doc->SaveToBytes();
    frame->Undo();
    EXPECT_EQ(doc->SaveToBytes(), original);
    frame->Redo();
    // Redo must bring back the border of 12 from the second edit, not the 9 from the undone one.
    EXPECT_EQ(doc->SaveToBytes(), secondEdit);

    // After a redo too.
    Select(dialog->GetRootSizer()->GetChild(0));
    ASSERT_TRUE(frame->BeginLayoutEdit());
    // The redone step plus a new one. A merge with the redone step would leave the count at 1.
    EXPECT_EQ(UndoSteps().size(), 2u);
}

TEST_F(UndoHistoryTest, ReplacingTheDocumentClearsTheHistory)
{
    DialogResourceItem* dialog = AddDialogWithButtons();
    ASSERT_TRUE(frame->PushUndo(UndoDialogContent, dialog, "Add wxButton"));
    ASSERT_TRUE(frame->PushUndo(UndoDialogContent, dialog, "Add wxCheckBox"));
    // Leaves one step in each list, so that loading has both to clear.
    frame->Undo();

    // An empty document, saved to a temporary file just to have something to load. The path is set
    // beforehand because Save takes no file name.
    ResourceDocument other;
    other.path = TempDir() + "/other.pnx";
    other.unnamed = false;
    wxString error;
    ASSERT_TRUE(other.Save(&error)) << error;
    ASSERT_TRUE(frame->LoadResourceFile(other.path));
    ExpectLabels("Undo: None", "Redo: None");
    // Looks at the lists themselves too, since the labels alone could read None over steps that
    // remain.
    EXPECT_TRUE(UndoSteps().empty());
    EXPECT_TRUE(RedoSteps().empty());
}

// Each step of a session, then the whole session taken back and repeated:
// after every undo and redo the tree shows the document, and the saved
// bytes are those of the state the step returns to.
TEST_F(UndoHistoryTest, TheTreeFollowsEveryUndoAndRedo)
{
    // One step of the session. The expected selections are functions, not pointers, because undo
    // and redo re-create items: they must be evaluated after the step has run.
    struct Edit
    {
        const char* description;
        std::function<void()> run;  // records its step and makes the edit
        // The item whose node Undo (and Redo) of this step selects, or null.
        std::function<ResourceItem*()> undoSelects;
        // Evaluated with the edit in place again. For "Add bitmap" it is the bitmap at index 2,
        // which does not exist while the step is undone.
        std::function<ResourceItem*()> redoSelects;
    };
    DialogResourceItem* main = AddDialogWithButtons();
    BitmapListResourceItem* icons = AddBitmapList(*doc, "Icons", tree);
    AddBitmap(icons, "open", 1);
    AddBitmap(icons, "save", 2);
    // Items are looked up by position at the time of use, as a pointer kept across a deletion and
    // its undo would refer to the old item.
    auto dialogAt = [this](int i) { return static_cast<DialogResourceItem*>(doc->dialogs->GetChild(i)); };
    auto listAt = [this](int i) { return static_cast<BitmapListResourceItem*>(doc->bitmapLists->GetChild(i)); };
    // The group folders are held as pointers because the steps change their children and leave the
    // folders in place.
    ResourceItem* dialogs = doc->dialogs.get();
    ResourceItem* lists = doc->bitmapLists.get();
    ResourceItem* menuBars = doc->menuBars.get();
    ResourceItem* toolBars = doc->toolBars.get();
    auto menuBarAt = [this](int i) { return doc->menuBars->GetChild(i); };
    auto toolBarAt = [this](int i) { return doc->toolBars->GetChild(i); };

    // The order is part of the test, as later edits use indexes that earlier ones produce.
    // Deleting dialog 0, for example, removes Main and leaves Second at index 0.
    std::vector<Edit> edits = {
        {"Add wxButton",
         [&] {
             ASSERT_TRUE(frame->PushUndo(UndoDialogContent, main, "Add wxButton"));
             AddButton(main, "Three");
         },
         [&] { return dialogAt(0); }, [&] { return dialogAt(0); }},
        {"Add dialog",
         [&] {
             DialogResourceItem* added = AddDialog(*doc, "Second", tree);
             // An addition is recorded afterwards, because the step names the new item.
             ASSERT_TRUE(frame->PushUndo(UndoDialogAdded, added, "Add dialog"));
         },
         [&] { return dialogs; }, [&] { return dialogs; }},
        {"Delete dialog",
         [&] {
             // A deletion is recorded first, while the item is still there to be stored.
             ASSERT_TRUE(frame->PushUndo(UndoDialogDeleted, dialogAt(0), "Delete dialog"));
             doc->dialogs->DeleteChildFromTree(dialogAt(0), tree);
         },
         [&] { return dialogs; }, [&] { return dialogs; }},
        {"Edit bitmap",
         [&] {
             ASSERT_TRUE(frame->PushUndo(UndoBitmapContent, listAt(0)->GetBitmap(1), "Edit bitmap"));
             // Replaces the pixels of "save", made from seed 2, so the saved bytes differ before
             // and after.
             listAt(0)->GetBitmap(1)->SetImage(Pixels(7));
         },
         [&] { return listAt(0)->GetBitmap(1); }, [&] { return listAt(0)->GetBitmap(1); }},
        {"Add bitmap",
         [&] {
             BitmapItem* added = AddBitmap(listAt(0), "close", 3);
             ASSERT_TRUE(frame->PushUndo(UndoBitmapAdded, added, "Add bitmap"));
         },
         [&] { return listAt(0); }, [&] { return listAt(0)->GetBitmap(2); }},
        {"Delete bitmap",
         [&] {
             // Deletes "open" from the front of three bitmaps. Undo has to put it back at index 0,
             // not at the end.
             ASSERT_TRUE(frame->PushUndo(UndoBitmapDeleted, listAt(0)->GetBitmap(0), "Delete bitmap"));
             listAt(0)->DeleteChildFromTree(listAt(0)->GetBitmap(0), tree);
         },
         [&] { return listAt(0)->GetBitmap(0); }, [&] { return listAt(0); }},
        {"Delete bitmap list",
         [&] {
             // The list still holds "save" and "close", so undoing this step must restore a list
             // together with its children.
             ASSERT_TRUE(frame->PushUndo(UndoBitmapListDeleted, listAt(0), "Delete bitmap list"));
             doc->bitmapLists->DeleteChildFromTree(listAt(0), tree);
         },
         [&] { return listAt(0); }, [&] { return lists; }},
        {"Add menubar",
         [&] {
             auto* menuBar = new MenuBarResourceItem("MainMenu", menuBars);
             doc->ShowNewItem(menuBars, menuBar, tree, true);
             ASSERT_TRUE(frame->PushUndo(UndoMenuBarAdded, menuBar, "Add menubar"));
         },
         [&] { return menuBars; }, [&] { return menuBars; }},
        {"Add menu",
         [&] {
             auto* menu = new MenuEntryItem(menuBarAt(0));
             menu->SetType(desMenuItem, desMenuItemSubMenu, 0);
             menu->SetLabel("&File");
             // The tree check compares node text with the item's name, so the name is set along
             // with the label.
             menu->SetName("&File");
             menuBarAt(0)->InsertChildInTree(menu, tree, -1, nullptr);
             auto* entry = new MenuEntryItem(menu);
             menu->InsertChildInTree(entry, tree, -1, nullptr);
             // Pushed once the menu has its entry, so redoing this one step must restore both.
             ASSERT_TRUE(frame->PushUndo(UndoMenuEntryAdded, menu, "Add menu"));
         },
         [&] { return menuBarAt(0); }, [&] { return menuBarAt(0); }},
        {"Delete menu entry",
         [&] {
             ResourceItem* menu = menuBarAt(0)->GetChild(0);
             // The entry sits one level below the menu bar, so its parent menu, not the bar, is
             // expected to be selected after undo and redo.
             ASSERT_TRUE(frame->PushUndo(UndoMenuEntryDeleted, menu->GetChild(0), "Delete menu entry"));
             menu->DeleteChildFromTree(menu->GetChild(0), tree);
         },
         [&] { return menuBarAt(0)->GetChild(0); }, [&] { return menuBarAt(0)->GetChild(0); }},
        {"Add toolbar",
         [&] {
             auto* toolBar = new ToolBarResourceItem("MainTools", toolBars);
             doc->ShowNewItem(toolBars, toolBar, tree, true);
             ASSERT_TRUE(frame->PushUndo(UndoToolBarAdded, toolBar, "Add toolbar"));
         },
         [&] { return toolBars; }, [&] { return toolBars; }},
        {"Add tool",
         [&] {
             auto* tool = new ToolItem(toolBarAt(0), desButtonItem, "Open");
             toolBarAt(0)->InsertChildInTree(tool, tree, -1, nullptr);
             ASSERT_TRUE(frame->PushUndo(UndoToolAdded, tool, "Add tool"));
         },
         [&] { return toolBarAt(0); }, [&] { return toolBarAt(0); }},
        {"Delete tool",
         [&] {
             ASSERT_TRUE(frame->PushUndo(UndoToolDeleted, toolBarAt(0)->GetChild(0), "Delete tool"));
             toolBarAt(0)->DeleteChildFromTree(toolBarAt(0)->GetChild(0), tree);
         },
         [&] { return toolBarAt(0); }, [&] { return toolBarAt(0); }},
        {"Delete toolbar",
         [&] {
             ASSERT_TRUE(frame->PushUndo(UndoToolBarDeleted, toolBarAt(0), "Delete toolbar"));
             doc->toolBars->DeleteChildFromTree(toolBarAt(0), tree);
         },
         [&] { return toolBars; }, [&] { return toolBars; }},
        {"Delete menubar",
         [&] {
             // The menu bar still contains the File menu, which must come back with it.
             ASSERT_TRUE(frame->PushUndo(UndoMenuBarDeleted, menuBarAt(0), "Delete menubar"));
             doc->menuBars->DeleteChildFromTree(menuBarAt(0), tree);
         },
         [&] { return menuBars; }, [&] { return menuBars; }},
    };

    // Starts with the state before the first edit, so states[i] precedes edit i and states[i + 1]
    // follows it. There is one more state than there are edits.
    std::vector<std::string> states = {doc->SaveToBytes()};
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.description);
        // The ASSERTs inside run leave only the lambda; the wrapper stops the test when one fails.
        ASSERT_NO_FATAL_FAILURE(edit.run());
        states.push_back(doc->SaveToBytes());
        ASSERT_NO_FATAL_FAILURE(ExpectTreeShowsDocument(tree, doc));
    }
    // A signed index, because the loop ends when i drops below 0.
    for (int i = int(edits.size()) - 1; i >= 0; --i) {
        SCOPED_TRACE(::testing::Message() << "undo " << edits[i].description);
        frame->Undo();
        // Lets pending events run first, so the checks see the tree as it settles.
        PumpEvents();
        EXPECT_EQ(doc->SaveToBytes(), states[i]);
        ASSERT_NO_FATAL_FAILURE(ExpectTreeShowsDocument(tree, doc));
        // undoSelects runs here, after the undo, and so finds the re-created items.
        EXPECT_EQ(Selected(), edits[i].undoSelects());
    }
    // The re-created list's node is expanded to show the bitmap that came
    // back into it.
    for (size_t i = 0; i < edits.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "redo " << edits[i].description);
        frame->Redo();
        PumpEvents();
        EXPECT_EQ(doc->SaveToBytes(), states[i + 1]);
        ASSERT_NO_FATAL_FAILURE(ExpectTreeShowsDocument(tree, doc));
        EXPECT_EQ(Selected(), edits[i].redoSelects());
    }
    ExpectLabels("Undo: Delete menubar", "Redo: None");
}

TEST_F(UndoHistoryTest, UndoOfADeletedBitmapExpandsItsList)
{
    BitmapListResourceItem* icons = AddBitmapList(*doc, "Icons", tree);
    AddBitmap(icons, "open", 1);
    AddBitmap(icons, "save", 2);
    ASSERT_TRUE(frame->PushUndo(UndoBitmapDeleted, icons->GetBitmap(1), "Delete bitmap"));
    icons->DeleteChildFromTree(icons->GetBitmap(1), tree);
    // The list keeps one bitmap and is collapsed on purpose, so the expansion checked below can
    // come only from Undo.
    tree->Collapse(NodeOf(tree, icons));
    ASSERT_FALSE(tree->IsExpanded(NodeOf(tree, icons)));

    frame->Undo();
    // Fatal, because the last check reads the bitmap at index 1.
    ASSERT_EQ(icons->GetChildCount(), 2u);
    EXPECT_TRUE(tree->IsExpanded(NodeOf(tree, icons)));
    EXPECT_EQ(Selected(), icons->GetBitmap(1));
}

TEST_F(UndoHistoryTest, UndoOfDialogContentMovesTheSelectionOffRemovedNodes)
{
    DialogResourceItem* dialog = AddDialogWithButtons();
    ASSERT_TRUE(frame->PushUndo(UndoDialogContent, dialog, "Add wxButton"));
    ButtonItem* three = AddButton(dialog, "Three");
    // Selects the very node that Undo is about to remove.
    Select(three);

    frame->Undo();
    // The selection falls back to the dialog, whose item survives the undo. The pointer three is
    // not used from here on.
    EXPECT_EQ(Selected(), dialog);
    EXPECT_EQ(dialog->GetRootSizer()->GetChildCount(), 2u);
    ASSERT_NO_FATAL_FAILURE(ExpectTreeShowsDocument(tree, doc));
}

// The first step concerns a bitmap inside a list that the second step deletes. Undoing both means
// finding that bitmap in the re-created list.
TEST_F(UndoHistoryTest, BitmapAddedThenItsListDeletedUndoneTwice)
{
    BitmapListResourceItem* icons = AddBitmapList(*doc, "Icons", tree);
    AddBitmap(icons, "open", 1);
    const std::string original = doc->SaveToBytes();
    // The inner call runs before PushUndo, so the bitmap is already in the list when its step is
    // recorded.
    ASSERT_TRUE(frame->PushUndo(UndoBitmapAdded, AddBitmap(icons, "save", 2), "Add bitmap"));
    ASSERT_TRUE(frame->PushUndo(UndoBitmapListDeleted, icons, "Delete bitmap list"));
    // From here on the test compares the document and the tree and no longer uses icons.
    doc->bitmapLists->DeleteChildFromTree(icons, tree);
    const std::string edited = doc->SaveToBytes();

    frame->Undo();
    frame->Undo();
    EXPECT_EQ(doc->SaveToBytes(), original);
    ASSERT_NO_FATAL_FAILURE(ExpectTreeShowsDocument(tree, doc));
    // Redo faces the same problem forwards: the bitmap is added to the re-created list before that
    // list is deleted again.
    frame->Redo();
    frame->Redo();
    EXPECT_EQ(doc->SaveToBytes(), edited);
    ASSERT_NO_FATAL_FAILURE(ExpectTreeShowsDocument(tree, doc));
    ExpectLabels("Undo: Delete bitmap list", "Redo: None");
}

}  // namespace
