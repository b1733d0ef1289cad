// Sessions as a new user would have them, with real clicks and keys where
// the frame takes them.
// - On a document with one empty dialog: add a sizer and five kinds of
//   control, change borders and alignment, copy and paste, delete with the
//   Delete key in the preview, undo everything and redo everything.
// - From no file to checked outputs: add a dialog and build it, edit a
//   control in its property dialog, test the dialog, add a menubar with two
//   menus and a toolbar with three tools, save, write C++, close, reopen
//   from the history, write XRC; the outputs equal batch generation and
//   pass their real consumers (a C++ compiler and the XRC loader).
// The screenshots go to PANELSMITH_SCREENSHOT_DIR when that is set.
#include "app/design_test_support.h"
#include "app/LayoutCommands.h"
#include "codegen/FileWriters.h"
#include "items/DocumentBuilding.h"
#include "items/WindowItem.h"
#include "layouts/LayoutIds.h"
#include "project/OutputDialogs.h"
#include "propdlg/LabelPropertyDialogs.h"
#include "views/DialogPreview.h"
#include "views/DocumentTree.h"
#include "views/NodeEditors.h"
#include "support/FrameFixture.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <memory>

namespace
{

class NewUserSession : public FrameFixture
{
protected:
    void SetUp() override
    {
        pointer = wxGetMousePosition();
        FrameFixture::SetUp();
        frame->SetSize(40, 40, 1100, 800);
        frame->Raise();
        WaitForDrawn(frame);
    }
    void TearDown() override
    {
        // Without a window manager the keyboard goes to the window under the
        // pointer: later tests find it where it was. (Moved while the frame
        // lives: the simulator needs a window.)
        wxUIActionSimulator().MouseMove(pointer);
        WaitForPointer(pointer);
        FrameFixture::TearDown();
    }

    void ClickAt(const wxPoint& screen)
    {
        wxUIActionSimulator sim;
        sim.MouseMove(screen);
        WaitForPointer(screen);
        {
            // Clicks follow each other faster than the double-click time.
            SinglePresses single;
            sim.MouseClick();
            WaitForInputHandled();
        }
        sim.MouseMove(screen + wxPoint(300, 300));
        WaitForPointer(screen + wxPoint(300, 300));
    }
    void ClickNode(ResourceItem* item)
    {
        wxRect rect;
        tree->EnsureVisible(NodeOf(tree, item));
        PumpEvents();
        ASSERT_TRUE(tree->GetBoundingRect(NodeOf(tree, item), rect, true));
        ClickAt(tree->ClientToScreen(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2)));
        ASSERT_TRUE(WaitFor([&] { return ItemOfNode(tree, tree->GetSelection()) == item; },
                            "the click on its tree node to select " + item->GetName().utf8_string()));
    }
    void ClickControl(ResourceItem* item)
    {
        wxWindow* live = static_cast<WindowItem*>(item)->GetPreview();
        ASSERT_TRUE(live);
        ClickAt(live->GetScreenRect().GetPosition() + wxPoint(4, 4));
        ASSERT_TRUE(WaitFor([&] { return ItemOfNode(tree, tree->GetSelection()) == item; },
                            "the click in the preview to select " + item->GetName().utf8_string()));
    }
    void Key(int keycode, int modifiers = wxMOD_NONE)
    {
        wxUIActionSimulator sim;
        sim.Char(keycode, modifiers);
        WaitForInputHandled();
    }
    DialogResourceItem* Dialog() const { return static_cast<DialogResourceItem*>(doc->Dialogs().GetChild(0)); }

    wxPoint pointer;
};

}  // namespace

TEST_F(NewUserSession, BuildsADialogAndTakesItAllBackAndForth)
{
    DialogResourceItem* dialog = AddDialog(*doc, "Main", tree);
    PumpEvents();
    const std::string empty = ItemRecordBytes(*dialog);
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
    ASSERT_TRUE(WaitFor([&] { return (button->GetFlags() & kHorizontalAlignMask) == SizerAlignRight; },
                        "Ctrl-R to align the button right"));
    EXPECT_EQ(button->GetBorder(), 15);

    // Copy it (Ctrl-C) and paste it (Ctrl-V) into the row.
    Key('C', wxMOD_CONTROL);
    ClickNode(row);
    Key('V', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return row->GetChildCount() == 3u; }, "Ctrl-V to paste the button into the row"));
    EXPECT_EQ(row->GetChild(2)->GetName(), "wxButton");

    // The check box: clicked in the preview, deleted with the Delete key.
    ClickControl(root->GetChild(2));
    Key(WXK_DELETE);
    ASSERT_TRUE(WaitFor([&] { return Dialog()->GetRootSizer()->GetChildCount() == 3u; },
                        "the Delete key to delete the check box"));
    const std::string built = ItemRecordBytes(*Dialog());

    // Undo everything with Ctrl-U from the tree, then redo everything.
    ClickNode(Dialog());
    int steps = 0;
    while (frame->CanUndo() && steps < 20) {
        Key('U', wxMOD_CONTROL);
        ++steps;
    }
    EXPECT_GE(steps, 9);
    EXPECT_EQ(ItemRecordBytes(*Dialog()), empty);
    while (frame->CanRedo())
        Run(CmdRedo);
    EXPECT_EQ(ItemRecordBytes(*Dialog()), built);

    // Show the finished dialog with its root sizer selected.
    ClickNode(Dialog()->GetRootSizer()->GetChild(0));
    WaitForDrawn(frame);
    wxImage shot = GrabScreen(frame->GetScreenRect());
    ASSERT_TRUE(shot.IsOk());
    if (!ScreenshotDir().empty())
        shot.SaveFile(ScreenshotDir() + "/new-user-session.png", wxBITMAP_TYPE_PNG);
}

namespace {

// Builds and runs the consumers' own drivers on the written files in dir:
// the C++ driver calls every function of the generated code on real
// windows, the XRC loader builds every object of the resource; either fails
// on any wx assert or logged error.
void ExpectConsumersAccept(const wxString& dir, const wxString& base)
{
    const wxString consumers = SourceDir() + "/tests/consumers";
    WriteFileBytes(dir + "/driver_headers.inc", "#include \"" + std::string(base.utf8_str()) + "_pnx.h\"\n");
    WriteFileBytes(dir + "/driver_calls.inc", "DIALOG(MyDialogFunc)\nMENUBAR(MyMenuBarFunc)\nTOOLBAR(MyToolBarFunc)\n");
    const wxString wx = " $(wx-config --cxxflags) $(wx-config --libs std,xrc)";
    std::string output;
    EXPECT_EQ(RunCommand("cd " + ShellQuote(dir) + " && g++ -std=c++17 -o driver -I. " +
                             ShellQuote(consumers + "/cpp_driver.cpp") + " " + ShellQuote(base + "_pnx.cpp") + wx +
                             " && ./driver",
                         &output),
              0)
        << output;
    output.clear();
    EXPECT_EQ(RunCommand("cd " + ShellQuote(dir) + " && g++ -std=c++17 -o xrc_loader " +
                             ShellQuote(consumers + "/xrc_loader.cpp") + wx + " && ./xrc_loader " +
                             ShellQuote(base + "_pnx.xrc"),
                         &output),
              0)
        << output;
}

}  // namespace

TEST_F(NewUserSession, FromNoFileToOutputsThatTheirConsumersAccept)
{
    ASSERT_TRUE(doc->unnamed);
    const std::string fresh = doc->SaveToBytes();

    // A dialog, under the name the prompt offers.
    ExpectModal(wxID_OK, "Add dialog");
    Run(CmdAddDialog);
    ASSERT_EQ(doc->Dialogs().GetChildCount(), 1u);
    EXPECT_EQ(Dialog()->GetFunctionName(), "MyDialogFunc");
    SizerItem* root = Dialog()->GetRootSizer();

    // A row, and five kinds of control in it.
    ClickNode(root);
    Run(CmdAddHBoxSizer);
    auto* row = static_cast<SizerItem*>(root->GetChild(0));
    ClickNode(row);
    for (int id : {int(CmdAddButton), int(CmdAddCheckBox), int(CmdAddRadioButton), int(CmdAddGauge),
                   int(CmdAddTextCtrl)})
        Run(id);
    ASSERT_EQ(row->GetChildCount(), 5u);

    // The check box: border grown twice (Ctrl-G), aligned to the bottom.
    auto* check = static_cast<SizerChildItem*>(row->GetChild(1));
    ClickControl(check);
    Key('G', wxMOD_CONTROL);
    Key('G', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return check->GetBorder() == 15; }, "Ctrl-G twice to grow the check box's border"));
    Run(CmdAlignBottom);
    EXPECT_EQ(check->GetBorder(), 15);
    EXPECT_EQ(check->GetFlags() & SizerAlignBottom, SizerAlignBottom);

    // The button: a double click in the preview opens its property dialog.
    auto* button = static_cast<WindowItem*>(row->GetChild(0));
    ExpectModalCall(
        [](wxDialog* dialog) {
            auto* properties = dynamic_cast<ButtonPropertyDialog*>(dialog);
            if (!properties)
                return int(wxID_CANCEL);
            properties->m_labelText->SetValue("Go ahead");
            return dialog->Validate() && dialog->TransferDataFromWindow() ? int(wxID_OK) : int(wxID_CANCEL);
        },
        "Edit button");
    {
        wxUIActionSimulator sim;
        const wxPoint over = button->GetPreview()->GetScreenRect().GetPosition() + wxPoint(6, 6);
        sim.MouseMove(over);
        WaitForPointer(over);
        sim.MouseDblClick();
        WaitForInputHandled();
        // The dialog's edit rebuilds the button.
        ASSERT_TRUE(WaitFor([&] { return ItemRecordBytes(*row->GetChild(0)).find("Go ahead") != std::string::npos; },
                            "the double click's property dialog to relabel the button"));
        sim.MouseMove(wxPoint(1200, 1000));
        WaitForPointer(wxPoint(1200, 1000));
    }
    button = static_cast<WindowItem*>(row->GetChild(0));
    EXPECT_NE(ItemRecordBytes(*button).find("Go ahead"), std::string::npos);

    // The test dialog shows the controls, with the new label.
    ClickNode(Dialog());
    int testButtons = 0;
    ExpectModalCall(
        [&](wxDialog* test) {
            for (wxWindow* child : test->GetChildren())
                if (auto* live = dynamic_cast<wxButton*>(child))
                    testButtons += live->GetLabel() == "Go ahead";
            return int(wxID_CANCEL);
        },
        "MyDialogFunc");
    Run(CmdTestDialog);
    EXPECT_EQ(testButtons, 1);

    // A menubar with two menus, named in the entry pane, one item each.
    ExpectModal(wxID_OK, "Add menubar");
    Run(CmdAddMenuBar);
    ResourceItem* menubar = doc->MenuBars().GetChild(0);
    ASSERT_TRUE(menubar);
    for (const char* label : {"File", "Edit"}) {
        ClickNode(menubar);
        Run(CmdAddSubMenu);
        ResourceItem* menu = menubar->GetChild(menubar->GetChildCount() - 1);
        ClickNode(menu);
        auto* text = dynamic_cast<wxTextCtrl*>(
            frame->GetNodeEditors().Pane(NodeEditorKind::MenuItemPane)->FindWindow(ID_ITEM_LABEL));
        ASSERT_TRUE(text);
        text->SetValue(label);
        Run(CmdAddMenuItem);
    }
    ClickNode(menubar);
    ASSERT_EQ(menubar->GetChildCount(), 2u);
    EXPECT_EQ(menubar->GetChild(0)->GetChildCount(), 1u);
    EXPECT_NE(ItemRecordBytes(*menubar).find("Edit"), std::string::npos);

    // A toolbar with three tools.
    ExpectModal(wxID_OK, "Add toolbar");
    Run(CmdAddToolBar);
    ResourceItem* toolbar = doc->ToolBars().GetChild(0);
    ASSERT_TRUE(toolbar);
    ClickNode(toolbar);
    for (int id : {int(CmdAddToolButton), int(CmdAddToolToggleButton), int(CmdAddToolComboBox)})
        Run(id);
    ASSERT_EQ(toolbar->GetChildCount(), 3u);

    // Copy the check box into the root sizer, delete the gauge, then take
    // the whole session back and forth.
    ClickNode(row->GetChild(1));
    Run(CmdCopy);
    ClickNode(root);
    Run(CmdPaste);
    ASSERT_EQ(root->GetChildCount(), 2u);
    ClickNode(row->GetChild(3));
    Run(CmdDelete);
    ASSERT_EQ(row->GetChildCount(), 4u);
    const std::string built = doc->SaveToBytes();
    int steps = 0;
    while (frame->CanUndo() && steps < 40) {
        Run(CmdUndo);
        ++steps;
    }
    EXPECT_EQ(doc->SaveToBytes(), fresh);
    while (frame->CanRedo())
        Run(CmdRedo);
    ASSERT_EQ(doc->SaveToBytes(), built);

    // Save under a name, write C++ with translated strings.
    const wxString dir = TempDir();
    const wxString path = dir + "/session.pnx";
    ExpectFileDialog(path);
    Run(CmdSave);
    EXPECT_FALSE(Modified());
    EXPECT_EQ(ReadFileBytes(path), built);
    ExpectModalCall(
        [](wxDialog* dialog) {
            auto* options = dynamic_cast<OutputOptionsDialog*>(dialog);
            if (!options)
                return int(wxID_CANCEL);
            options->GetSavePnxCheck()->SetValue(true);
            if (wxRadioButton* translated = options->GetTranslatedButton())
                translated->SetValue(true);
            return dialog->Validate() && dialog->TransferDataFromWindow() ? int(wxID_OK) : int(wxID_CANCEL);
        },
        "Write C++ source");
    Run(CmdWriteCpp);
    EXPECT_FALSE(Modified());
    ClickNode(Dialog()->GetRootSizer()->GetChild(0));
    WaitForDrawn(frame);
    wxImage shot = GrabScreen(frame->GetScreenRect());
    ASSERT_TRUE(shot.IsOk());
    if (!ScreenshotDir().empty())
        shot.SaveFile(ScreenshotDir() + "/new-user-session-outputs.png", wxBITMAP_TYPE_PNG);

    // Close, reopen from the history, write XRC.
    Run(CmdNewProject);
    doc = frame->GetDocument();
    EXPECT_TRUE(doc->unnamed);
    Run(CmdFileHistory1);
    doc = frame->GetDocument();
    ASSERT_EQ(doc->path, path);
    ExpectModal(wxID_OK, "Write XML");
    Run(CmdWriteXrc);

    // What the menus wrote is what batch generation writes from the file.
    wxString error;
    std::unique_ptr<ResourceDocument> batch = ResourceDocument::Load(path, &error);
    ASSERT_TRUE(batch) << error;
    for (OutputKind kind : {OutputKind::CppSource, OutputKind::CppHeader, OutputKind::Xrc}) {
        GeneratedOutput expected = GenerateOutput(*batch, kind);
        EXPECT_EQ(ReadFileBytes(expected.path), expected.bytes) << OutputExtension(kind);
    }
    ExpectConsumersAccept(dir, "session");
}
