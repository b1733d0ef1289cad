// The menu item and tool panes, the resource dialogs and the test frames
// inside the program: the panes load the selected entry, the dialogs and
// test frames made with the main frame's arguments work on the frame's
// document and shown resource, and a deleted resource leaves no test frame
// harmed. With PANELSMITH_SCREENSHOT_DIR set, pictures of each go there.
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/DocumentBuilding.h"
#include "items/EntryListItems.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "items/ToolKinds.h"
#include "layouts/LayoutIds.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "model/UndoAction.h"
#include "support/FrameFixture.h"
#include "support/TestSupport.h"
#include "views/BitmapChooserDialog.h"
#include "views/DocumentTree.h"
#include "views/MenuItemPanel.h"
#include "views/NodeEditors.h"
#include "views/ResourceDialogs.h"
#include "views/TestFrames.h"
#include "views/ToolPanel.h"

#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/config.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

namespace {

class FramePanesTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        OpenFrame(LargeGeometry());
    }

    void Select(ResourceItem* item)
    {
        tree->SelectItem(NodeOf(tree, item));
        PumpEvents();
    }

    // A toolbar with a bitmap button, a spacer, a toggle button and a
    // choice; a bitmap list it uses.
    ToolBarResourceItem* AddToolBar(const wxString& name)
    {
        if (!bitmaps) {
            bitmaps = AddBitmapList(*doc, "MyBitmapsFunc", tree);
            for (int i = 0; i < 3; ++i) {
                auto* bitmap = new BitmapItem(wxString::Format("Bitmap %d", i), bitmaps);
                wxImage image(16, 15);
                image.SetRGB(wxRect(0, 0, 16, 15), 40 + 80 * i, 120, 200 - 60 * i);
                image.SetRGB(wxRect(4, 4, 8, 7), 255, 255, 255);
                bitmap->SetImage(image);
                bitmaps->InsertChildInTree(bitmap, tree, -1, nullptr);
            }
        }
        ToolBarResourceItem* toolBar = ::AddToolBar(*doc, name, tree, false);
        auto add = [&](int subKind) {
            auto* tool = new ToolItem(toolBar, subKind, ToolKindName(subKind));
            toolBar->InsertChildInTree(tool, tree, -1, nullptr);
            return tool;
        };
        ToolItem* open = add(desButtonItem);
        open->SetBitmap(bitmaps->GetBitmap(0));
        open->SetLabel("Open");
        open->SetShortHelp("Open a file");
        open->SetLongHelp("Opens a resource file");
        open->SetIdName("ID_OPEN");
        add(desSpaceItem);
        add(desToggleButtonItem)->SetBitmap(bitmaps->GetBitmap(1));
        ToolItem* choice = add(desChoiceItem);
        choice->SetControl(NewToolControl(choice, desChoiceItem));
        static_cast<ChoiceItem*>(choice->GetControl())->entries.Add("Choice entry");
        return toolBar;
    }

    MenuEntryItem* AddEntry(ResourceItem* parent, int subKind, const wxString& label)
    {
        auto* entry = new MenuEntryItem(parent);
        entry->SetType(desMenuItem, subKind, 0);
        entry->SetLabel(label);
        entry->SetName(label);
        parent->InsertChildInTree(entry, tree, -1, nullptr);
        return entry;
    }

    MenuBarResourceItem* AddMenuBar(const wxString& name)
    {
        MenuBarResourceItem* menuBar = ::AddMenuBar(*doc, name, tree, false);
        MenuEntryItem* file = AddEntry(menuBar, desMenuItemSubMenu, "&File");
        AddEntry(file, desMenuItemNormal, "&Open")->SetShortcutKey("O");
        AddEntry(file, desMenuItemSeparator, "Menu separator");
        MenuEntryItem* quit = AddEntry(file, desMenuItemNormal, "&Quit");
        quit->SetIdName("wxID_EXIT");
        quit->SetCtrl(true);
        quit->SetShortcutKey("Q");
        quit->SetHelpText("Quits the program");
        MenuEntryItem* view = AddEntry(menuBar, desMenuItemSubMenu, "&View");
        AddEntry(view, desMenuItemCheckable, "&Toolbar");
        return menuBar;
    }

    void Shoot(const wxString& name, wxWindow* window = nullptr)
    {
        wxString dir;
        if (!wxGetEnv("PANELSMITH_SCREENSHOT_DIR", &dir) || dir.empty())
            return;
        WaitForDrawn(window ? window : frame);
        wxImage shot = GrabScreen(window ? window->GetScreenRect() : frame->GetScreenRect());
        EXPECT_TRUE(shot.SaveFile(dir + "/" + name + ".png", wxBITMAP_TYPE_PNG));
    }

    BitmapListResourceItem* bitmaps = nullptr;
};

}  // namespace

TEST_F(FramePanesTest, SelectingAnEntryShowsItsPaneWithTheEntryLoaded)
{
    ToolBarResourceItem* toolBar = AddToolBar("MyToolBarFunc");
    ToolItem* open = static_cast<ToolItem*>(toolBar->GetChild(0));
    Select(open);
    ToolPanel* toolPane = frame->GetNodeEditors().GetToolPanel();
    ASSERT_NE(toolPane, nullptr);
    EXPECT_EQ(toolPane->GetTool(), open);
    EXPECT_EQ(toolPane->GetPosition(), wxPoint(0, 40));
    EXPECT_EQ(static_cast<wxTextCtrl*>(toolPane->FindWindow(ID_TEXT))->GetValue(), "Open");
    EXPECT_FALSE(Modified());
    Shoot("tool_pane");

    MenuBarResourceItem* menuBar = AddMenuBar("MyMenuBarFunc");
    MenuEntryItem* quit = static_cast<MenuEntryItem*>(menuBar->GetChild(0)->GetChild(2));
    Select(quit);
    EXPECT_EQ(frame->GetNodeEditors().GetToolPanel(), nullptr);
    MenuItemPanel* menuPane = frame->GetNodeEditors().GetMenuItemPanel();
    ASSERT_NE(menuPane, nullptr);
    EXPECT_EQ(menuPane->GetEntry(), quit);
    EXPECT_EQ(static_cast<wxTextCtrl*>(menuPane->FindWindow(ID_ITEM_LABEL))->GetValue(), "&Quit");
    EXPECT_FALSE(Modified());
    Shoot("menu_item_pane");

    // The panes' store writes the pane into the selected entry and marks
    // the document modified without touching the status text.
    ASSERT_NE(frame->GetStatusBar(), nullptr);
    frame->SetStatusText("Before the store");
    static_cast<wxTextCtrl*>(menuPane->FindWindow(ID_ITEM_HELP))->ChangeValue("Leaves");
    frame->GetNodeEditors().StoreSelectedMenuEntry();
    EXPECT_EQ(quit->GetHelpText(), "Leaves");
    EXPECT_TRUE(Modified());
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "Before the store");

    // The tree's seam stores only into the entry the pane shows.
    static_cast<wxTextCtrl*>(menuPane->FindWindow(ID_ITEM_HELP))->ChangeValue("Exits");
    MenuEntryItem* openEntry = static_cast<MenuEntryItem*>(menuBar->GetChild(0)->GetChild(0));
    frame->GetNodeEditors().StoreEntryPane(openEntry);
    EXPECT_EQ(openEntry->GetHelpText(), "");
    frame->GetNodeEditors().StoreEntryPane(quit);
    EXPECT_EQ(quit->GetHelpText(), "Exits");
}

TEST_F(FramePanesTest, TheFramesDialogsCheckNamesInItsDocument)
{
    AddDialog(*doc, "MyDialogFunc", tree);
    ToolBarResourceItem* toolBar = AddToolBar("MyToolBarFunc");
    MenuBarResourceItem* menuBar = AddMenuBar("MyMenuBarFunc");
    {
        ToolBarDialog dialog(frame, wxID_ANY, _("wxToolBar dialog"), toolBar);
        dialog.Show();
        Shoot("toolbar_dialog", &dialog);
        dialog.Hide();
        dialog.GetFunctionName()->SetValue("MyDialogFunc");
        ExpectModal(wxID_OK, "Invalid dialog name or name already in use.");
        EXPECT_FALSE(dialog.Validate());
        dialog.GetFunctionName()->SetValue("NewToolBarFunc");
        EXPECT_TRUE(dialog.Validate());
        EXPECT_TRUE(dialog.TransferDataFromWindow());
        EXPECT_EQ(tree->GetItemText(NodeOf(tree, toolBar)), "NewToolBarFunc");
    }
    {
        MenuBarDialog dialog(frame, wxID_ANY, _("wxMenuBar dialog"), menuBar);
        dialog.Show();
        Shoot("menubar_dialog", &dialog);
        dialog.GetFunctionName()->SetValue("NewToolBarFunc");
        ExpectModal(wxID_OK, "wxMenuBar dialog");
        EXPECT_FALSE(dialog.Validate());
        EXPECT_EQ(wxWindow::FindFocus(), dialog.GetFunctionName());
        dialog.Hide();
    }
    {
        Select(toolBar->GetChild(0));
        BitmapChooserDialog chooser(frame, wxID_ANY, "Choose bitmap", doc->bitmapLists.get(),
                                    static_cast<ToolItem*>(toolBar->GetChild(0)), nullptr);
        chooser.Show();
        Shoot("bitmap_chooser", &chooser);
        chooser.Hide();
    }
}

TEST_F(FramePanesTest, TestFramesShowTheShownResourceAndOutliveItsDeletion)
{
    ToolBarResourceItem* toolBar = AddToolBar("MyToolBarFunc");
    MenuBarResourceItem* menuBar = AddMenuBar("MyMenuBarFunc");
    Select(toolBar->GetChild(2));
    Select(menuBar->GetChild(1)->GetChild(0));
    ASSERT_EQ(frame->m_editedToolBar, toolBar);
    ASSERT_EQ(frame->m_editedMenuBar, menuBar);

    wxWeakRef<wxFrame> toolTest =
        new ToolBarTestFrame(frame, wxID_ANY, _("Toolbar test"), wxPoint(30, 30), wxSize(400, 300));
    toolTest->Show();
    ASSERT_NE(toolTest->GetToolBar(), nullptr);
    EXPECT_EQ(toolTest->GetToolBar()->GetToolsCount(), 4u);
    Shoot("toolbar_test_frame", toolTest);

    // Selected inside the second menu, the frame still shows the whole menubar.
    wxWeakRef<wxFrame> menuTest =
        new MenuBarTestFrame(frame, wxID_ANY, _("Test menubar"), wxPoint(20, 20), wxSize(300, 200));
    menuTest->Show();
    ASSERT_NE(menuTest->GetMenuBar(), nullptr);
    EXPECT_EQ(menuTest->GetMenuBar()->GetMenuCount(), 2u);
    Shoot("menubar_test_frame", menuTest);

    // Both resources go while their test frames are open.
    doc->toolBars->DeleteChildFromTree(toolBar, tree);
    doc->menuBars->DeleteChildFromTree(menuBar, tree);
    PumpEvents();
    ASSERT_TRUE(toolTest);
    ASSERT_TRUE(menuTest);
    EXPECT_EQ(toolTest->GetToolBar()->GetToolsCount(), 4u);
    EXPECT_EQ(menuTest->GetMenuBar()->GetMenuCount(), 2u);

    // Testing again finds no resource: a plain frame, nothing read from the
    // deleted ones.
    auto* again = new ToolBarTestFrame(frame, wxID_ANY, _("Toolbar test"), wxPoint(30, 30), wxSize(400, 300));
    EXPECT_EQ(again->GetToolBar(), nullptr);
    auto* menuAgain = new MenuBarTestFrame(frame, wxID_ANY, _("Test menubar"), wxPoint(20, 20), wxSize(300, 200));
    ASSERT_NE(menuAgain->GetMenuBar(), nullptr);
    EXPECT_NE(menuAgain->GetMenuBar()->FindItem(wxID_EXIT), nullptr);

    // Exit of a test frame closes that frame only.
    wxCommandEvent exit(wxEVT_MENU, wxID_EXIT);
    toolTest->GetEventHandler()->ProcessEvent(exit);
    ASSERT_TRUE(WaitFor([&] { return !toolTest; }, "the toolbar test frame to close on Exit"));
    EXPECT_TRUE(menuTest);
    EXPECT_TRUE(frame->IsShown());
    again->Destroy();
    menuAgain->Destroy();
    menuTest->Destroy();
    PumpEvents();
}

namespace {

// The text fields of the tool pane, with what the tool added below shows in
// each.
struct ToolPaneField
{
    int id;
    const char* shown;
};

const ToolPaneField kToolPaneFields[] = {
    {ID_TEXT, "Fetch"},
    {ID_TOOL_TOOLTIP, "Fetch the mail"},
    {ID_ITEM_HELP, "Fetches the mail from the server"},
    {ID_ITEM_ID_NAME, "ID_FETCH"},
};

// What the pane's field shows (a text field or the identifier's combo box).
wxString ToolPaneText(ToolPanel* pane, int id)
{
    wxWindow* field = pane->FindWindow(id);
    if (auto* text = wxDynamicCast(field, wxTextCtrl))
        return text->GetValue();
    if (auto* combo = wxDynamicCast(field, wxComboBox))
        return combo->GetValue();
    ADD_FAILURE() << "the tool pane has no text field " << id;
    return wxString();
}

}  // namespace

TEST_F(FramePanesTest, UndoAndRedoLeaveNoPaneWithAToolThatHasGone)
{
    ToolBarResourceItem* toolBar = AddToolBar("MyToolBarFunc");
    auto* added = new ToolItem(toolBar, desButtonItem, "Button");
    added->SetLabel("Fetch");
    added->SetShortHelp("Fetch the mail");
    added->SetLongHelp("Fetches the mail from the server");
    added->SetIdName("ID_FETCH");
    toolBar->InsertChildInTree(added, tree, -1, nullptr);
    ASSERT_TRUE(frame->PushUndo(UndoToolAdded, added, "Add tool"));
    Select(added);
    ToolPanel* pane = frame->GetNodeEditors().GetToolPanel();
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(pane->GetTool(), added);
    for (const ToolPaneField& field : kToolPaneFields)
        ASSERT_EQ(ToolPaneText(pane, field.id), wxString(field.shown)) << "the added tool is shown";

    frame->Undo();  // deletes the tool the pane shows
    PumpEvents();
    frame->ClearModified();
    pane = frame->GetNodeEditors().GetToolPanel();
    ASSERT_NE(pane, nullptr);
    // The selection goes to the toolbar; the pane empties its fields rather
    // than show a tool that has gone.
    EXPECT_EQ(ItemOfNode(tree, tree->GetSelection()), toolBar);
    EXPECT_EQ(pane->GetTool(), nullptr);
    for (const ToolPaneField& field : kToolPaneFields)
        EXPECT_EQ(ToolPaneText(pane, field.id), wxString()) << field.shown << " is still shown after Undo";
    // Typing into the empty pane changes nothing.
    const std::string before = doc->SaveToBytes();
    static_cast<wxTextCtrl*>(pane->FindWindow(ID_TEXT))->SetValue("typed after undo");
    frame->GetNodeEditors().RefreshSelectedTool();
    EXPECT_EQ(doc->SaveToBytes(), before);
    EXPECT_FALSE(Modified());

    frame->Redo();  // brings the tool back as a new object
    PumpEvents();
    pane = frame->GetNodeEditors().GetToolPanel();
    ASSERT_NE(pane, nullptr);
    // The selection stays where the undo left it, on the toolbar: the pane
    // shows no tool, neither the one gone nor the new one.
    EXPECT_EQ(ItemOfNode(tree, tree->GetSelection()), toolBar);
    EXPECT_EQ(pane->GetTool(), nullptr);
    for (const ToolPaneField& field : kToolPaneFields)
        EXPECT_NE(ToolPaneText(pane, field.id), wxString(field.shown)) << "the redone tool is shown after Redo";
}
