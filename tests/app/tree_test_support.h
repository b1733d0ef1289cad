// A main frame with a small document of every kind the resource tree
// shows, its nodes found by name: the tests of the tree's events and of
// drag and drop share it.
//
//   DlgA        root sizer [One, Two, Three, Inner [Four, Gap]]
//   DlgB        root sizer [Five, Book]
//   MenuFunc    File [Open, Save], Edit [Cut]
//   ToolFunc    t1, t2
//   BitmapFunc  b0
//   main.cpp
#pragma once

#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/NotebookItem.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"
#include "support/FrameFixture.h"
#include "support/TestSupport.h"
#include "views/DocumentTree.h"

#include <gtest/gtest.h>

#include <wx/config.h>
#include <wx/image.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <map>
#include <string>

namespace tree_test {

class TreeFrameTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        pointer = wxGetMousePosition();
        WindowGeometry geometry = LargeGeometry();
        geometry.height = 900;
        OpenFrame(geometry);
        BuildDocument();
        // Every node visible, so that clicks can reach it.
        tree->ExpandAll();
        tree->SelectItem(tree->GetRootItem());
        frame->ClearUndoHistory();
        frame->ClearModified();
        PumpEvents();
    }
    void TearDown() override
    {
        CloseFrame();
        // The pointer goes back where it was: later tests expect the
        // keyboard focus where they put it, not under a left-over pointer.
        wxUIActionSimulator().MouseMove(wxPoint(640, 512));
        PumpEvents();
    }

    ResourceItem* Add(ResourceItem* parent, ResourceItem* item, const wxString& name)
    {
        item->SetName(name);
        parent->InsertChildInTree(item, tree, -1, nullptr);
        items[name.ToStdString()] = item;
        return item;
    }
    ResourceItem* AddButton(ResourceItem* sizer, const wxString& name)
    {
        return Add(sizer, new ButtonItem(NewControlArgs(sizer, "ID_" + name.Upper()).Sizer(0, 0xF0, 5)
                                         .Size(80, 30, true, true), name), name);
    }
    ResourceItem* AddSizer(ResourceItem* sizer, const wxString& name)
    {
        return Add(sizer, new SizerItem(desHBoxSizer, sizer, 0, 0, 0), name);
    }
    ResourceItem* AddMenuEntry(ResourceItem* parent, const wxString& name, bool menu)
    {
        auto* entry = new MenuEntryItem(parent);
        if (menu)
            entry->SetType(desMenuItem, desMenuItemSubMenu, 0);
        entry->SetLabel(name);
        return Add(parent, entry, name);
    }

    void BuildDocument()
    {
        DialogResourceItem* a = AddDialog(*doc, "DlgA", tree);
        items["DlgA"] = a;
        items["RootA"] = a->GetRootSizer();
        for (const char* name : {"One", "Two", "Three"})
            AddButton(a->GetRootSizer(), name);
        ResourceItem* inner = AddSizer(a->GetRootSizer(), "Inner");
        AddButton(inner, "Four");
        Add(inner, new SpacerItem(desSpace, inner, 0, 0, 0), "Gap");

        DialogResourceItem* b = AddDialog(*doc, "DlgB", tree);
        items["DlgB"] = b;
        items["RootB"] = b->GetRootSizer();
        AddButton(b->GetRootSizer(), "Five");
        Add(b->GetRootSizer(),
            new NotebookItem(NewControlArgs(b->GetRootSizer(), "ID_BOOK").Size(200, 100, false, false)), "Book");

        ResourceItem* menuBar = AddMenuBar(*doc, "MenuFunc", tree, false);
        items["MenuFunc"] = menuBar;
        ResourceItem* file = AddMenuEntry(menuBar, "File", true);
        AddMenuEntry(file, "Open", false);
        AddMenuEntry(file, "Save", false);
        AddMenuEntry(AddMenuEntry(menuBar, "Edit", true), "Cut", false);

        ResourceItem* toolBar = AddToolBar(*doc, "ToolFunc", tree, false);
        items["ToolFunc"] = toolBar;
        Add(toolBar, new ToolItem(toolBar, desButtonItem, "t1"), "t1");
        Add(toolBar, new ToolItem(toolBar, desButtonItem, "t2"), "t2");

        ResourceItem* list = AddBitmapList(*doc, "BitmapFunc", tree);
        items["BitmapFunc"] = list;
        auto* bitmap = new BitmapItem("b0", list);
        bitmap->SetImage(wxImage(8, 8));
        Add(list, bitmap, "b0");

        items["main.cpp"] = doc->AddCppSource("main.cpp", "main.h", tree);
        items["Dialogs"] = doc->dialogs.get();
    }

    // The named item; null for "root", which shows none.
    ResourceItem* Item(const std::string& name)
    {
        if (name == "root")
            return nullptr;
        auto it = items.find(name);
        EXPECT_NE(it, items.end()) << name;
        return it == items.end() ? nullptr : it->second;
    }
    // The node of a named item; "root" is the tree's root.
    wxTreeItemId Node(const std::string& name)
    {
        if (name == "root")
            return tree->GetRootItem();
        ResourceItem* item = Item(name);
        return item ? NodeOf(tree, item) : wxTreeItemId();
    }
    void Select(const std::string& name)
    {
        tree->SelectItem(Node(name));
        PumpEvents();
    }
    // The name of the item a node shows, "root" for the root, "" for none.
    std::string NameOf(const wxTreeItemId& node)
    {
        if (!node.IsOk())
            return "";
        ResourceItem* item = ItemOfNode(tree, node);
        return item ? item->GetName().ToStdString() : "root";
    }

    wxPoint pointer;
    // Named items as built; a move re-creates an item, so look moved items
    // up again through the tree.
    std::map<std::string, ResourceItem*> items;
};

// The children of item as "A B[C D]": sizers and menus with brackets.
inline std::string Content(const ResourceItem* item)
{
    std::string text;
    for (const ResourceItem* child : item->GetChildren()) {
        if (!text.empty())
            text += " ";
        text += child->GetName().ToStdString();
        if (child->IsSizer() || child->GetSubKind() == desMenuItemSubMenu)
            text += "[" + Content(child) + "]";
    }
    return text;
}

// Every node below node shows the item's child at the same position.
inline void ExpectTreeShows(wxTreeCtrl* tree, const wxTreeItemId& node, const ResourceItem* item)
{
    ASSERT_TRUE(node.IsOk());
    EXPECT_EQ(ItemOfNode(tree, node), item);
    EXPECT_EQ(NodeOf(tree, item), node);
    ASSERT_EQ(tree->GetChildrenCount(node, false), item->GetChildCount()) << item->GetName();
    wxTreeItemIdValue cookie;
    wxTreeItemId child = tree->GetFirstChild(node, cookie);
    for (const ResourceItem* childItem : item->GetChildren()) {
        ASSERT_NO_FATAL_FAILURE(ExpectTreeShows(tree, child, childItem));
        child = tree->GetNextChild(node, cookie);
    }
}

}  // namespace tree_test
