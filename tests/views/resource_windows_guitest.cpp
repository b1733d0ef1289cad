// The small windows of the menubar and toolbar editors: the bitmap preview,
// the bitmap chooser, the toolbar and menubar resource dialogs and the two
// test frames.
#include "pane_test_support.h"

#include "items/DocumentBuilding.h"
#include "layouts/LayoutIds.h"
#include "views/BitmapChooserDialog.h"
#include "views/DocumentTree.h"
#include "views/ResourceDialogs.h"
#include "views/TestFrames.h"
#include "views/ToolBitmapPreviewCtrl.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>
#include <wx/weakref.h>

namespace {

// Builds resources in an in-memory document, opens one small window at a time on them and compares
// what the window shows with what the items behind it hold. The chooser and the two resource
// dialogs are driven without being run modally: a test sets their controls, calls Validate or
// TransferDataFromWindow itself, and reads the item afterwards. A refusal box that opens inside
// Validate is answered by a handler registered just before. The test frames are held through weak
// references, because closing a frame deletes it later, when events are pumped. The document,
// tree, parent frame and the counters for modifications and undo steps are shared through the base
// fixture.
class ResourceWindowsTest : public PaneTest
{
};

// The answer to the refusal box of a resource dialog: its text and caption.
void ResourceWindowsGuiExpectRefusal(const wxString& caption)
{
    // Has to run before the call that opens the box. The caption is captured by value: callers
    // pass a literal, so the wxString behind the reference is gone by the time the box appears.
    ExpectModalCall(
        [caption](wxDialog* dialog) {
            // A dialog of another class gives null here. The mismatch is then recorded, the text
            // checks are skipped, and the dialog is still answered with wxID_OK so that the test
            // can go on.
            auto* box = dynamic_cast<wxMessageDialog*>(dialog);
            EXPECT_NE(box, nullptr);
            if (box) {
                // Compares the opening sentence and the blank line after it; the explanation that
                // follows may differ from name to name.
                EXPECT_TRUE(box->GetMessage().StartsWith("Invalid dialog name or name already in use.\n\n"))
                    << box->GetMessage();
                EXPECT_EQ(box->GetTitle(), caption);
            }
            return wxID_OK;
        },
        "refusal of a function name");
}

}  // namespace

TEST_F(ResourceWindowsTest, ThePreviewCentresItsBitmap)
{
    struct Case
    {
        wxSize bitmap;
        wxPoint at;
    };
    // The origin is half the space left over on each axis, in whole pixels: for 16 x 15 it is (64
    // - 16) / 2 = 24 and (64 - 15) / 2 = 24, the odd pixel going to the bottom. A bitmap larger
    // than the control gets a negative origin, (64 - 100) / 2 = -18, so it is cut equally on both
    // sides.
    const Case cases[] = {
        {{16, 15}, {24, 24}}, {{32, 16}, {16, 24}}, {{100, 100}, {-18, -18}}, {{64, 64}, {0, 0}}};
    for (const Case& c : cases)
        EXPECT_EQ(ToolBitmapPreviewCtrl::BitmapOrigin(wxSize(64, 64), c.bitmap), c.at);

    // On the screen: a red 16 x 15 bitmap from (24, 24) on.
    auto* preview = new ToolBitmapPreviewCtrl(frame, wxID_ANY);
    preview->SetPosition(wxPoint(400, 100));
    EXPECT_EQ(preview->GetSize(), wxSize(64, 64));
    // One pure colour, so that pixels read back from the screen can be compared exactly.
    wxImage red(16, 15);
    red.SetRGB(wxRect(0, 0, 16, 15), 255, 0, 0);
    preview->m_bitmap = wxBitmap(red);
    // Setting the member paints nothing by itself, hence the refresh, and the wait before the
    // screen is grabbed.
    preview->Refresh(true);
    WaitForDrawn(preview);
    const wxImage shot = GrabScreen(wxRect(preview->GetScreenPosition(), wxSize(64, 64)));
    ASSERT_TRUE(shot.IsOk());
    auto isRed = [&](int x, int y) {
        return shot.GetRed(x, y) == 255 && shot.GetGreen(x, y) == 0 && shot.GetBlue(x, y) == 0;
    };
    // The bitmap covers x from 24 to 24 + 16 - 1 = 39 and y from 24 to 24 + 15 - 1 = 38. Its first
    // and last pixels must be red, and the neighbours just left, right and below must not be,
    // which catches a shift by one pixel.
    EXPECT_TRUE(isRed(24, 24));
    EXPECT_TRUE(isRed(39, 38));
    EXPECT_FALSE(isRed(23, 24));
    EXPECT_FALSE(isRed(40, 38));
    EXPECT_FALSE(isRed(24, 39));
}

TEST_F(ResourceWindowsTest, TheChooserOffersOnlyListsWithBitmaps)
{
    // The empty list comes first on purpose: positions in the chooser then differ from positions
    // in the document, and FirstFunc, second in the document, must be entry 0.
    AddBitmapList("EmptyFunc", 0);
    BitmapListResourceItem* first = AddBitmapList("FirstFunc", 3, wxSize(16, 16));
    BitmapListResourceItem* second = AddBitmapList("MyBitmapsFunc", 4, wxSize(20, 10));
    ToolBarResourceItem* toolBar = AddToolBar(*doc, "MyToolBarFunc", tree, false);
    ToolItem* tool = AddTool(toolBar, desButtonItem, "Button");

    {
        // Without a bitmap: the first list that holds bitmaps, index 0.
        BitmapChooserDialog chooser(frame, wxID_ANY, "Choose bitmap", doc->bitmapLists.get(), tool, nullptr);
        wxChoice* lists = chooser.GetListChoice();
        ASSERT_EQ(lists->GetCount(), 2u);
        EXPECT_EQ(lists->GetString(0), "FirstFunc");
        EXPECT_EQ(lists->GetString(1), "MyBitmapsFunc");
        EXPECT_EQ(lists->GetSelection(), 0);
        EXPECT_EQ(chooser.GetIndexSpin()->GetValue(), 0);
        // The highest index is the number of bitmaps less one, here 3 - 1.
        EXPECT_EQ(chooser.GetIndexSpin()->GetMax(), 2);
        EXPECT_EQ(chooser.GetPreview()->m_bitmap.GetSize(), wxSize(16, 16));
        // This call is what stores the choice. Nothing was picked by hand, so the preselected
        // bitmap 0 of FirstFunc goes into the tool.
        EXPECT_TRUE(chooser.TransferDataFromWindow());
        EXPECT_EQ(tool->GetBitmap(), first->GetBitmap(0));
    }
    tool->SetBitmap(second->GetBitmap(2));
    {
        // With one: its list and index; another list starts again at 0.
        BitmapChooserDialog chooser(frame, wxID_ANY, "Choose bitmap", doc->bitmapLists.get(), tool, nullptr);
        // Entry 1 although the list is the third in the document, since EmptyFunc is not offered.
        EXPECT_EQ(chooser.GetListChoice()->GetSelection(), 1);
        EXPECT_EQ(chooser.GetIndexSpin()->GetValue(), 2);
        EXPECT_EQ(chooser.GetIndexSpin()->GetMax(), 3);
        EXPECT_EQ(chooser.GetPreview()->m_bitmap.GetSize(), wxSize(20, 10));

        chooser.GetListChoice()->SetSelection(0);
        // SetSelection sends no event, so the one a user's pick would cause is built and sent by
        // hand. Index 2 exists in FirstFunc too, so the 0 expected below shows a real restart and
        // not a clamp to the shorter list.
        wxCommandEvent pick(wxEVT_CHOICE, ID_IMPORT_OBJECT);
        pick.SetEventObject(chooser.GetListChoice());
        chooser.GetListChoice()->GetEventHandler()->ProcessEvent(pick);
        EXPECT_EQ(chooser.GetIndexSpin()->GetValue(), 0);
        EXPECT_EQ(chooser.GetIndexSpin()->GetMax(), 2);
        EXPECT_EQ(chooser.GetPreview()->m_bitmap.GetSize(), wxSize(16, 16));
        // Cancel: nothing is stored.
    }
    // The second chooser was switched to another list but destroyed without
    // TransferDataFromWindow, so the tool keeps the bitmap it had.
    EXPECT_EQ(tool->GetBitmap(), second->GetBitmap(2));
}

TEST_F(ResourceWindowsTest, TheChooserKeepsTheIndexInsideTheList)
{
    BitmapListResourceItem* list = AddBitmapList("MyBitmapsFunc", 3, wxSize(16, 16));
    // The last bitmap gets a size of its own, so the size of the preview tells whether it is the
    // one shown.
    list->GetBitmap(2)->SetImage(wxImage(8, 8));
    MenuBarResourceItem* menuBar = AddMenuBar(*doc, "MyMenuBarFunc", tree, false);
    MenuEntryItem* entry = AddEntry(menuBar, desMenuItemNormal, "Menu item");
    // The chooser serves toolbars and menus alike: the tool is null here and the menu entry is the
    // item that receives the bitmap.
    BitmapChooserDialog chooser(frame, wxID_ANY, "Choose bitmap", doc->bitmapLists.get(), nullptr, entry);
    wxSpinCtrl* spin = chooser.GetIndexSpin();

    struct Case
    {
        // With three bitmaps the stored index is held within 0 to 2, so 7 becomes 2 and -3 becomes
        // 0. The preview does not follow that clamp: after 7 it is still 16 x 16, although the
        // bitmap stored is the 8 x 8 one.
        int typed;
        wxSize preview;  // after the spin event
        int stored;
    };
    // The spin control may report a typed value outside its range.
    const Case cases[] = {{7, wxSize(16, 16), 2}, {-3, wxSize(16, 16), 0}, {2, wxSize(8, 8), 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The chooser's own range is 0 to 2, and the control would cut 7 and -3 down to it.
        // Widening the range lets such values through to the chooser.
        spin->SetRange(-10, 10);
        spin->SetValue(c.typed);
        // SetValue raises no spin event, so the chooser hears of the new value through this one,
        // which carries the typed number as its position.
        wxSpinEvent event(wxEVT_SPINCTRL, ID_TOOL_SPINCTRL);
        event.SetEventObject(spin);
        event.SetPosition(c.typed);
        spin->GetEventHandler()->ProcessEvent(event);
        EXPECT_EQ(chooser.GetPreview()->m_bitmap.GetSize(), c.preview);
        EXPECT_TRUE(chooser.TransferDataFromWindow());
        EXPECT_EQ(entry->GetBitmap(), list->GetBitmap(c.stored));
    }
}

// With nothing to choose the chooser says why and how to add bitmaps
// (first a list in a new document), whole, and only cancels.
TEST_F(ResourceWindowsTest, WithoutBitmapsTheChooserSaysHowToAddThemAndOnlyCancels)
{
    ToolBarResourceItem* toolBar = AddToolBar(*doc, "MyToolBarFunc", tree, false);
    ToolItem* tool = AddTool(toolBar, desButtonItem, "Button");
    struct Case
    {
        const char* what;
        int emptyLists;  // added before the dialog opens
        const char* note;
    };
    // The notes are compared by their beginning, so the first one may go on after the words given
    // here.
    const Case cases[] = {
        {"no bitmap list", 0,
         "This document has no bitmaps yet. A bitmap is chosen from a bitmap list: close this window, choose "
         "\"Add bitmap list...\" in the Bitmaps menu"},
        {"an empty bitmap list", 1,
         "The bitmap lists of this document hold no bitmaps yet. Close this window, select a bitmap list in the "
         "tree and choose \"Add bitmap\" or \"Add bitmap from file\" in the Bitmaps menu."},
    };
    // The cases build on one another in the same document: first no list, then an empty one, and
    // after the loop a full one. They cannot be reordered.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < c.emptyLists; ++i)
            AddBitmapList("EmptyFunc", 0);
        BitmapChooserDialog chooser(frame, wxID_ANY, "Choose bitmap", doc->bitmapLists.get(), tool, nullptr);
        EXPECT_EQ(chooser.GetListChoice()->GetCount(), 0u);
        // IsThisEnabled asks for the window's own state, so a disabled parent could not make these
        // checks pass.
        EXPECT_FALSE(chooser.GetListChoice()->IsThisEnabled());
        EXPECT_FALSE(chooser.GetIndexSpin()->IsThisEnabled());
        EXPECT_FALSE(chooser.FindWindow(wxID_OK)->IsThisEnabled());
        ASSERT_NE(chooser.GetEmptyNote(), nullptr);
        // The label may be wrapped to the dialog's width; its line breaks are turned back into
        // spaces before the comparison.
        wxString note = chooser.GetEmptyNote()->GetLabel();
        note.Replace("\n", " ");
        EXPECT_TRUE(note.StartsWith(c.note)) << note;
        chooser.Show();
        WaitForDrawn(&chooser);
        // The note lies whole inside the dialog.
        EXPECT_TRUE(wxRect(chooser.GetClientSize()).Contains(chooser.GetEmptyNote()->GetRect()));
        ScreenshotIfAsked(&chooser, c.emptyLists ? "chooser_empty_list" : "chooser_no_list");
        // Storing with nothing to choose succeeds and leaves the tool without a bitmap.
        EXPECT_TRUE(chooser.TransferDataFromWindow());
        EXPECT_EQ(tool->GetBitmap(), nullptr);
        chooser.Hide();
    }
    // With a bitmap there is something to choose and nothing to say.
    AddBitmapList("FullFunc", 1);
    BitmapChooserDialog chooser(frame, wxID_ANY, "Choose bitmap", doc->bitmapLists.get(), tool, nullptr);
    EXPECT_EQ(chooser.GetEmptyNote(), nullptr);
    EXPECT_TRUE(chooser.FindWindow(wxID_OK)->IsThisEnabled());
}

TEST_F(ResourceWindowsTest, TheToolBarDialogRefusesAnotherResourcesFunctionName)
{
    AddDialog(*doc, "MyDialogFunc", tree);
    AddMenuBar(*doc, "MyMenuBarFunc", tree, false);
    ToolBarResourceItem* toolBar = AddToolBar(*doc, "MyToolBarFunc", tree, false);
    // A margin set here shows that the dialog reads the item; the 16 x 15 bitmap size is what the
    // new toolbar already has.
    toolBar->SetMargin(3);
    struct Case
    {
        const char* name;
        bool accepted;
    };
    // Its own name stays free; another resource's, in any case, and names
    // no generated function can have are refused.
    const Case cases[] = {{"MyDialogFunc", false}, {"MyMenuBarFunc", false}, {"mytoolbarfunc", true},
                          {"MyToolBarFunc", true}, {"OtherFunc", true},     {"", false},
                          {"mydialogfunc", false}, {"my tool bar", false},  {"wxToolBar", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog per name starts from the item again. That it still shows MyToolBarFunc
        // after an accepted name such as OtherFunc proves that Validate stores nothing.
        ToolBarDialog dialog(context, frame, wxID_ANY, "wxToolBar dialog", toolBar);
        EXPECT_EQ(dialog.GetFunctionName()->GetValue(), "MyToolBarFunc");
        EXPECT_EQ(dialog.GetMargin()->GetValue(), 3);
        EXPECT_EQ(dialog.GetBitmapWidth()->GetValue(), 16);
        EXPECT_EQ(dialog.GetBitmapHeight()->GetValue(), 15);
        dialog.GetFunctionName()->SetValue(c.name);
        if (!c.accepted)
            ResourceWindowsGuiExpectRefusal("wxToolBar dialog");
        EXPECT_EQ(dialog.Validate(), c.accepted);
    }
    EXPECT_EQ(toolBar->GetFunctionName(), "MyToolBarFunc");
}

TEST_F(ResourceWindowsTest, TheToolBarDialogWritesItsFieldsAndRelabelsTheNode)
{
    ToolBarResourceItem* toolBar = AddToolBar(*doc, "MyToolBarFunc", tree, false);
    ToolBarDialog dialog(context, frame, wxID_ANY, "wxToolBar dialog", toolBar);
    dialog.GetMargin()->SetValue(7);
    dialog.GetBitmapWidth()->SetValue(24);
    dialog.GetBitmapHeight()->SetValue(22);
    dialog.GetFunctionName()->SetValue("RenamedFunc");
    // Validate comes before the transfer, the order in which wxWidgets treats an OK. The test
    // stops here on a refusal, as the checks below would then compare values that were not
    // written.
    ASSERT_TRUE(dialog.Validate());
    EXPECT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(toolBar->GetMargin(), 7);
    EXPECT_EQ(toolBar->GetBitmapWidth(), 24);
    EXPECT_EQ(toolBar->GetBitmapHeight(), 22);
    EXPECT_EQ(toolBar->GetFunctionName(), "RenamedFunc");
    EXPECT_EQ(toolBar->GetName(), "RenamedFunc");
    EXPECT_EQ(tree->GetItemText(NodeOf(tree, toolBar)), "RenamedFunc");
    // The dialog itself neither marks the document modified nor takes an undo step, even though it
    // has changed the item and its node.
    EXPECT_EQ(modified, 0);
    EXPECT_EQ(undoSteps, 0);
}

TEST_F(ResourceWindowsTest, TheMenuBarDialogRefusesAnotherResourcesFunctionNameAndWritesItsFields)
{
    AddDialog(*doc, "MyDialogFunc", tree);
    MenuBarResourceItem* menuBar = AddMenuBar(*doc, "MyMenuBarFunc", tree, false);
    struct Case
    {
        const char* name;
        bool accepted;
    };
    // The clash with MyDialogFunc is found whatever the case of the letters. A name with spaces
    // and the C++ keyword "class" are refused because no function could be called that.
    const Case cases[] = {{"MyDialogFunc", false}, {"MyMenuBarFunc", true}, {"", false},
                          {"MYDIALOGFUNC", false}, {"my menu bar", false}, {"class", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuBarDialog dialog(context, frame, wxID_ANY, "wxMenuBar dialog", menuBar);
        EXPECT_EQ(dialog.GetFunctionName()->GetValue(), "MyMenuBarFunc");
        EXPECT_FALSE(dialog.GetDockable()->GetValue());
        dialog.GetFunctionName()->SetValue(c.name);
        if (!c.accepted)
            ResourceWindowsGuiExpectRefusal("wxMenuBar dialog");
        EXPECT_EQ(dialog.Validate(), c.accepted);
    }

    // The loop only validated, so this dialog still opens on the old name and an undockable
    // menubar; both changes below are therefore visible in the item.
    MenuBarDialog dialog(context, frame, wxID_ANY, "wxMenuBar dialog", menuBar);
    dialog.GetDockable()->SetValue(true);
    dialog.GetFunctionName()->SetValue("MainMenuFunc");
    ASSERT_TRUE(dialog.Validate());
    EXPECT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_TRUE(menuBar->IsDockable());
    EXPECT_EQ(menuBar->GetFunctionName(), "MainMenuFunc");
    EXPECT_EQ(tree->GetItemText(NodeOf(tree, menuBar)), "MainMenuFunc");
}

TEST_F(ResourceWindowsTest, TheToolBarTestFrameNumbersItsToolsAndItsExitClosesOnlyItself)
{
    ToolBarResourceItem* toolBar = AddToolBar(*doc, "MyToolBarFunc", tree, false);
    AddTool(toolBar, desButtonItem, "Button");
    AddTool(toolBar, desSpaceItem, "Spacer");
    AddTool(toolBar, desToggleButtonItem, "ToggleButton");
    AddTool(toolBar, desButtonItem, "Button");

    // The weak reference turns null when the frame is deleted, which makes the closing checkable;
    // a plain pointer would dangle.
    wxWeakRef<wxFrame> test = new ToolBarTestFrame(toolBar, frame, wxID_ANY, "Toolbar test", wxPoint(30, 30),
                                                   wxSize(400, 300));
    test->Show();
    WaitForDrawn(test.get());
    wxToolBar* live = test->GetToolBar();
    ASSERT_NE(live, nullptr);
    ASSERT_EQ(live->GetToolsCount(), 4u);
    // An id is the tool's position plus one: the separator at position 1 uses up number 2, so the
    // toggle button gets 3 and the last button 4. The -1 is just this test's mark for a separator.
    const int expectedIds[] = {1, -1, 3, 4};  // the separator takes its place
    for (int position = 0; position < 4; ++position) {
        const wxToolBarToolBase* tool = live->GetToolByPos(position);
        if (expectedIds[position] < 0)
            EXPECT_TRUE(tool->IsSeparator());
        else
            EXPECT_EQ(tool->GetId(), expectedIds[position]);
    }
    EXPECT_NE(test->GetStatusBar(), nullptr);
    ASSERT_NE(test->GetMenuBar(), nullptr);
    EXPECT_NE(test->GetMenuBar()->FindItem(wxID_EXIT), nullptr);

    wxCommandEvent exit(wxEVT_MENU, wxID_EXIT);
    test->GetEventHandler()->ProcessEvent(exit);
    // Closing only schedules the deletion of a top-level window; the reference turns null once the
    // pending events have run.
    PumpEvents();
    EXPECT_FALSE(test);
    EXPECT_TRUE(frame->IsShown());
}

TEST_F(ResourceWindowsTest, TheToolBarTestFrameIsWideEnoughForEveryTool)
{
    // More tools than the frame's asked-for width holds: the frame grows
    // to the toolbar, since GTK hides what does not fit with no overflow.
    ToolBarResourceItem* toolBar = AddToolBar(*doc, "MyToolBarFunc", tree, false);
    for (int i = 0; i < 24; ++i)
        AddTool(toolBar, i % 2 ? desToggleButtonItem : desButtonItem, "Button");

    wxWeakRef<wxFrame> test = new ToolBarTestFrame(toolBar, frame, wxID_ANY, "Toolbar test", wxPoint(30, 30),
                                                   wxSize(400, 300));
    test->Show();
    WaitForDrawn(test.get());
    wxToolBar* live = test->GetToolBar();
    ASSERT_NE(live, nullptr);
    ASSERT_EQ(live->GetToolsCount(), 24u);
    EXPECT_GT(live->GetBestSize().x, 400) << "the case needs more tools than 400 pixels hold";
    // Both the toolbar and the client area of the frame must reach the toolbar's best width, as
    // either one being narrower would cut off tools.
    EXPECT_GE(live->GetSize().x, live->GetBestSize().x);
    EXPECT_GE(test->GetClientSize().x, live->GetBestSize().x);
    // The height asked for is kept.
    EXPECT_LE(test->GetSize().y, 300 + 100);
    ScreenshotIfAsked(test.get(), "toolbar_test_frame_wide");
    // The frame is destroyed and the deletion pumped here, so that it does not outlive the toolbar
    // item of this test.
    test->Destroy();
    PumpEvents();
}

TEST_F(ResourceWindowsTest, TheMenuBarTestFrameShowsTheWholeMenuBar)
{
    MenuBarResourceItem* menuBar = AddMenuBar(*doc, "MyMenuBarFunc", tree, false);
    MenuEntryItem* file = AddEntry(menuBar, desMenuItemSubMenu, "File");
    file->SetLabel("&File");
    MenuEntryItem* quit = AddEntry(file, desMenuItemNormal, "Quit");
    quit->SetLabel("&Quit");
    // A standard id name on purpose, to show that the test menubar does not turn it into a live
    // exit command.
    quit->SetIdName("wxID_EXIT");
    MenuEntryItem* edit = AddEntry(menuBar, desMenuItemSubMenu, "Edit");
    edit->SetLabel("&Edit");
    AddEntry(edit, desMenuItemCheckable, "Bold")->SetLabel("&Bold");

    wxWeakRef<wxFrame> test = new MenuBarTestFrame(menuBar, frame, wxID_ANY, "Test menubar", wxPoint(20, 20),
                                                   wxSize(300, 200));
    test->Show();
    WaitForDrawn(test.get());
    wxMenuBar* live = test->GetMenuBar();
    ASSERT_NE(live, nullptr);
    ASSERT_EQ(live->GetMenuCount(), 2u);
    EXPECT_EQ(live->GetMenuLabel(0), "&File");
    EXPECT_EQ(live->GetMenuLabel(1), "&Edit");
    // The entries carry running numbers: even a wxID_EXIT entry closes nothing.
    EXPECT_EQ(live->FindItem(wxID_EXIT), nullptr);
    EXPECT_NE(test->GetStatusBar(), nullptr);
    // Forced, so the frame cannot veto the close.
    test->Close(true);
    PumpEvents();
    EXPECT_FALSE(test);

    // Without a menubar: "&File" with "E&xit", which closes the frame.
    test = new MenuBarTestFrame(nullptr, frame, wxID_ANY, "Test menubar", wxPoint(20, 20), wxSize(300, 200));
    // The weak reference was null again and is reused for a second frame, which is not shown: its
    // menubar exists once the constructor has run.
    live = test->GetMenuBar();
    ASSERT_EQ(live->GetMenuCount(), 1u);
    EXPECT_EQ(live->GetMenuLabel(0), "&File");
    ASSERT_NE(live->FindItem(wxID_EXIT), nullptr);
    wxCommandEvent exit(wxEVT_MENU, wxID_EXIT);
    test->GetEventHandler()->ProcessEvent(exit);
    PumpEvents();
    EXPECT_FALSE(test);
}
