// A session as a new user would have it, with real clicks and keys where the
// frame takes them: on a document with one empty dialog, add a sizer and five
// kinds of control, change borders and alignment, copy and paste, delete with
// the Delete key in the preview, undo everything and redo everything. The
// screenshot at the end goes to PANELSMITH_SCREENSHOT when that is set.
#include "app/design_test_support.h"
#include "app/LayoutCommands.h"
#include "items/WindowItem.h"
#include "views/DialogPreview.h"

#include <wx/image.h>
#include <wx/uiaction.h>

#include <cstdlib>

namespace
{

class NewUserSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxConfigBase::Get()->DeleteAll();
        pointer = wxGetMousePosition();
        frame = CreateMainWindow(WindowGeometry());
        frame->SetSize(40, 40, 1100, 800);
        frame->Raise();
        PumpEvents(200);
        doc = frame->GetDocument();
        tree = frame->GetTreeCtrl();
    }
    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        PumpEvents();
        // Without a window manager the keyboard goes to the window under the
        // pointer: later tests find it where it was.
        wxUIActionSimulator().MouseMove(pointer);
        PumpEvents(20);
    }

    void ClickAt(const wxPoint& screen)
    {
        wxUIActionSimulator sim;
        sim.MouseMove(screen);
        PumpEvents(30);
        sim.MouseClick();
        PumpEvents(100);
        sim.MouseMove(screen + wxPoint(300, 300));
        PumpEvents(20);
    }
    void ClickNode(ResourceItem* item)
    {
        wxRect rect;
        tree->EnsureVisible(item->GetTreeItemId());
        PumpEvents(50);
        ASSERT_TRUE(tree->GetBoundingRect(item->GetTreeItemId(), rect, true));
        ClickAt(tree->ClientToScreen(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2)));
        ASSERT_EQ(ItemOfNode(tree, tree->GetSelection()), item);
    }
    void ClickControl(ResourceItem* item)
    {
        wxWindow* live = static_cast<WindowItem*>(item)->GetPreview();
        ASSERT_TRUE(live);
        ClickAt(live->GetScreenRect().GetPosition() + wxPoint(4, 4));
        ASSERT_EQ(ItemOfNode(tree, tree->GetSelection()), item);
    }
    void Key(int keycode, int modifiers = wxMOD_NONE)
    {
        wxUIActionSimulator sim;
        sim.Char(keycode, modifiers);
        PumpEvents(100);
    }
    void Run(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        frame->ProcessWindowEvent(event);
        PumpEvents(30);
    }
    DialogResourceItem* Dialog() const { return static_cast<DialogResourceItem*>(doc->Dialogs().GetChild(0)); }

    MainFrame* frame = nullptr;
    ResourceDocument* doc = nullptr;
    wxTreeCtrl* tree = nullptr;
    wxPoint pointer;
};

}  // namespace

TEST_F(NewUserSession, BuildsADialogAndTakesItAllBackAndForth)
{
    DialogResourceItem* dialog = doc->AddDialog("Main", tree);
    PumpEvents(100);
    const std::string empty = RecordOf(dialog);
    SizerItem* root = dialog->GetRootSizer();

    // A horizontal row below, and three controls in the root sizer.
    ClickNode(root);
    Run(CmdAddHBoxSizer);
    Run(CmdAddButton);
    Run(CmdAddCheckBox);
    Run(CmdAddTextCtrl);
    ASSERT_EQ(root->GetChildCount(), 4u);
    ResourceItem* row = root->GetChild(0);
    // Two more kinds in the row.
    ClickNode(row);
    Run(CmdAddStaticText);
    Run(CmdAddChoice);
    ASSERT_EQ(row->GetChildCount(), 2u);

    // The button: clicked in the preview, border grown twice (Ctrl-G), right
    // aligned (Ctrl-R).
    auto* button = static_cast<SizerChildItem*>(root->GetChild(1));
    ClickControl(button);
    Key('G', wxMOD_CONTROL);
    Key('G', wxMOD_CONTROL);
    Key('R', wxMOD_CONTROL);
    EXPECT_EQ(button->GetBorder(), 15);
    EXPECT_EQ(button->GetFlags() & kHorizontalAlignMask, SizerAlignRight);

    // Copy it (Ctrl-C) and paste it (Ctrl-V) into the row.
    Key('C', wxMOD_CONTROL);
    ClickNode(row);
    Key('V', wxMOD_CONTROL);
    ASSERT_EQ(row->GetChildCount(), 3u);
    EXPECT_EQ(row->GetChild(2)->GetName(), "wxButton");

    // The check box: clicked in the preview, deleted with the Delete key.
    ClickControl(root->GetChild(2));
    Key(WXK_DELETE);
    PumpEvents(100);
    ASSERT_EQ(Dialog()->GetRootSizer()->GetChildCount(), 3u);
    const std::string built = RecordOf(Dialog());

    // Undo everything with Ctrl-U from the tree, then redo everything.
    ClickNode(Dialog());
    int steps = 0;
    while (frame->CanUndo() && steps < 20) {
        Key('U', wxMOD_CONTROL);
        ++steps;
    }
    EXPECT_GE(steps, 9);
    EXPECT_EQ(RecordOf(Dialog()), empty);
    while (frame->CanRedo())
        Run(CmdRedo);
    EXPECT_EQ(RecordOf(Dialog()), built);

    // Show the finished dialog with its root sizer selected.
    ClickNode(Dialog()->GetRootSizer()->GetChild(0));
    PumpEvents(300);
    wxImage shot = GrabScreen(frame->GetScreenRect());
    ASSERT_TRUE(shot.IsOk());
    if (const char* path = std::getenv("PANELSMITH_SCREENSHOT"))
        shot.SaveFile(path, wxBITMAP_TYPE_PNG);
}
