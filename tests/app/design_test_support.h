// A main frame showing the dialog "Main" (a vertical box sizer holding the
// buttons One and Two) in its live preview, and the helpers the tests of
// the editing commands share.
#pragma once

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "items/DocumentBuilding.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/SizerItem.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"
#include "support/FrameFixture.h"
#include "support/ItemRecords.h"
#include "support/TestSupport.h"
#include "views/DocumentTree.h"

#include <gtest/gtest.h>

#include <wx/config.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

#include <string>

class DesignFrameTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        dialog = AddDialog(*doc, "Main", tree);
        root = dialog->GetRootSizer();
        one = AddButton(root, "One");
        two = AddButton(root, "Two");
        Select(root);
        PumpEvents();
        ASSERT_TRUE(PreviewPanel());
        ASSERT_EQ(EditedDialog(), dialog);
    }

    ButtonItem* AddButton(ResourceItem* sizer, const wxString& label)
    {
        auto* button = new ButtonItem(NewControlArgs(sizer, "ID_" + label.Upper()).Size(80, 30, false, false), label);
        sizer->InsertChildInTree(button, tree, -1, nullptr);
        return button;
    }

    void Select(ResourceItem* item)
    {
        ASSERT_TRUE(NodeOf(tree, item).IsOk());
        tree->SelectItem(NodeOf(tree, item));
    }
    ResourceItem* Selected() const { return ItemOfNode(tree, tree->GetSelection()); }

    // Sends the command through the frame's event table.
    void Run(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }

    // The Undo item's label without its accelerator.
    wxString UndoLabel() const { return frame->GetMenuBar()->FindItem(CmdUndo)->GetItemLabel().BeforeFirst('\t'); }

    // Undo and redo re-create the dialog's items: finds them again.
    void Refetch()
    {
        dialog = CurrentDialog();
        root = dialog->GetRootSizer();
        one = root->GetChildCount() > 0 ? dynamic_cast<ButtonItem*>(root->GetChild(0)) : nullptr;
        two = root->GetChildCount() > 1 ? dynamic_cast<ButtonItem*>(root->GetChild(1)) : nullptr;
    }

    // The dialog now in the document (undo re-creates it).
    DialogResourceItem* CurrentDialog() const
    {
        return static_cast<DialogResourceItem*>(doc->Dialogs().GetChild(0));
    }

    DialogResourceItem* dialog = nullptr;
    SizerItem* root = nullptr;
    ButtonItem* one = nullptr;
    ButtonItem* two = nullptr;
};

// The tree below node shows item's subtree, child for child.
inline void ExpectTreeMatches(wxTreeCtrl* tree, const wxTreeItemId& node, const ResourceItem* item)
{
    ASSERT_TRUE(node.IsOk());
    EXPECT_EQ(ItemOfNode(tree, node), item);
    EXPECT_EQ(tree->GetItemText(node), item->GetName());
    ASSERT_EQ(tree->GetChildrenCount(node, false), item->GetChildCount()) << item->GetName();
    wxTreeItemIdValue cookie;
    wxTreeItemId child = tree->GetFirstChild(node, cookie);
    for (const ResourceItem* childItem : item->GetChildren()) {
        ASSERT_NO_FATAL_FAILURE(ExpectTreeMatches(tree, child, childItem));
        child = tree->GetNextChild(node, cookie);
    }
}

// Every sizer below item (item included) has a live sizer with one entry per
// child.
inline void ExpectLiveSizersMatch(const ResourceItem* item)
{
    if (auto* sizer = dynamic_cast<const SizerBaseItem*>(item)) {
        ASSERT_TRUE(sizer->GetPreview()) << item->GetName();
        EXPECT_EQ(sizer->GetPreview()->GetItemCount(), item->GetChildCount()) << item->GetName();
    }
    for (const ResourceItem* child : item->GetChildren())
        if (child->IsSizer())
            ExpectLiveSizersMatch(child);
}
