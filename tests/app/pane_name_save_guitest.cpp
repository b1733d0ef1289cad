// Ctrl-S while the ID name box of a menu entry or a tool still holds a name
// the property dialogs refuse: the name is refused as on leaving the box
// (the box shows the entry's own name again), the refusal says that nothing
// was saved, and the file on disk is left as it was. Saving again then
// writes what the pane shows. A picture of the refusal over the frame goes
// to PANELSMITH_SCREENSHOT_DIR when it is set.
#include "items/DocumentBuilding.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "layouts/LayoutIds.h"
#include "support/FrameFixture.h"

#include <wx/combobox.h>
#include <wx/msgdlg.h>
// After wx/msgdlg.h, which it builds on.
#include <wx/generic/msgdlgg.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>

namespace {

// The words of a modal box in a box of the toolkit's generic kind, shown
// without a modal loop, for a picture.
class PicturedMessage : public wxGenericMessageDialog
{
public:
    PicturedMessage(wxWindow* parent, const wxString& message, const wxString& caption)
        : wxGenericMessageDialog(parent, message, caption, wxOK | wxICON_EXCLAMATION)
    {
        DoCreateMsgdialog();
    }
};

class PaneNameSaveTest : public FrameFixture
{
protected:
    // Room for every field of both panes.
    void SetUp() override { OpenFrame(LargeGeometry()); }

    void Type(int id, const wxString& text)
    {
        auto* field = frame->FindWindow(id);
        ASSERT_NE(field, nullptr);
        // Keys go where the pointer is, as there is no window manager.
        const wxPoint at = field->GetScreenRect().GetPosition() + wxPoint(5, 5);
        wxUIActionSimulator().MouseMove(at);
        WaitForPointer(at);
        field->SetFocus();
        WaitForInputHandled();
        if (auto* box = dynamic_cast<wxComboBox*>(field))
            box->SelectAll();
        else if (auto* line = dynamic_cast<wxTextCtrl*>(field))
            line->SelectAll();
        wxUIActionSimulator().Text(text.utf8_str());
        WaitForInputHandled();
    }

    void CtrlS()
    {
        wxUIActionSimulator().Char('s', wxMOD_CONTROL);
        WaitForInputHandled();
    }

    wxComboBox* IdBox() const { return dynamic_cast<wxComboBox*>(frame->FindWindow(ID_ITEM_ID_NAME)); }
};

}  // namespace

TEST_F(PaneNameSaveTest, SavingRefusesANameTheBoxStillHolds)
{
    MenuBarResourceItem* bar = AddMenuBar(*doc, "MyMenuBarFunc", tree, false);
    auto* menu = new MenuEntryItem(bar);
    menu->SetType(desMenuItem, desMenuItemSubMenu, 0);
    menu->SetLabel("File");
    bar->InsertChildInTree(menu, tree, -1, nullptr);
    auto* entry = new MenuEntryItem(menu);
    entry->SetLabel("Open");
    entry->SetIdName("ID_OPEN_FILE");
    menu->InsertChildInTree(entry, tree, -1, nullptr);
    ToolBarResourceItem* tools = AddToolBar(*doc, "MyToolBarFunc", tree, false);
    auto* tool = new ToolItem(tools, desButtonItem, "Button");
    tool->SetLabel("Open");
    tool->SetIdName("ID_TOOL_OPEN");
    tools->InsertChildInTree(tool, tree, -1, nullptr);
    const wxString path = TempDir() + "/pane_names.pnx";
    ASSERT_TRUE(frame->SaveDocument(path));

    const struct
    {
        const char* what;
        ResourceItem* item;
        int otherField;  // a field whose change reaches the file at once
        std::function<wxString()> idName;
        std::function<wxString()> other;
        const char* screenshot;
    } cases[] = {
        {"menu entry", entry, ID_ITEM_LABEL, [&] { return entry->GetIdName(); }, [&] { return entry->GetLabel(); },
         "save_refuses_menu_entry_id_name"},
        {"tool", tool, ID_TEXT, [&] { return tool->GetIdName(); }, [&] { return tool->GetLabel(); },
         "save_refuses_tool_id_name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tree->SelectItem(NodeOf(tree, c.item));
        PumpEvents();
        WaitForDrawn(frame);
        const wxString good = c.idName();
        ASSERT_NE(IdBox(), nullptr);
        ASSERT_EQ(IdBox()->GetValue(), good);
        // A change the file would show, then a name no code can take.
        ASSERT_NO_FATAL_FAILURE(Type(c.otherField, "Changed"));
        ASSERT_EQ(c.other(), "Changed");
        const std::string before = ReadFileBytes(path);
        ASSERT_NO_FATAL_FAILURE(Type(ID_ITEM_ID_NAME, ";x( #"));
        ASSERT_EQ(IdBox()->GetValue(), ";x( #");

        bool said = false;
        ExpectModalCall(
            [&](wxDialog* dialog) {
                auto* message = dynamic_cast<wxMessageDialogBase*>(dialog);
                EXPECT_NE(message, nullptr);
                if (!message)
                    return wxID_OK;
                said = true;
                EXPECT_TRUE(message->GetMessage().StartsWith("The name \";x( #\" holds \";\""))
                    << message->GetMessage();
                EXPECT_TRUE(message->GetMessage().Contains("Nothing was saved.")) << message->GetMessage();
                // While the box is up, the pane shows the kept name already.
                EXPECT_EQ(IdBox()->GetValue(), good);
                if (!ScreenshotDir().empty()) {
                    PicturedMessage shown(frame, message->GetMessage(), dialog->GetTitle());
                    // Below the panes, away from the pointer: with no window
                    // manager the keyboard follows the pointer, and the box
                    // under it would take the focus from the pane.
                    const wxRect room = frame->GetScreenRect();
                    shown.Move(room.GetLeft() + 10, room.GetBottom() - shown.GetSize().y - 30);
                    shown.Show();
                    WaitForDrawn(&shown);
                    const wxImage picture = GrabScreen(frame->GetScreenRect());
                    EXPECT_TRUE(picture.IsOk() &&
                                picture.SaveFile(ScreenshotDir() + "/" + c.screenshot + ".png", wxBITMAP_TYPE_PNG));
                }
                return wxID_OK;
            },
            "the refusal of the identifier name at the save");
        CtrlS();
        ASSERT_TRUE(WaitFor([&] { return said; }, "the refusal at Ctrl-S"));
        EXPECT_EQ(ReadFileBytes(path), before) << "nothing was saved";
        EXPECT_EQ(IdBox()->GetValue(), good);
        EXPECT_EQ(c.idName(), good);
        // The focus waits in the box for another name.
        PumpEvents();
        EXPECT_TRUE(WaitFor(
            [&] {
                wxWindow* focus = wxWindow::FindFocus();
                while (focus && focus != IdBox())
                    focus = focus->GetParent();
                return focus != nullptr;
            },
            "the focus in the ID name box"));

        // The next save writes what the pane shows.
        CtrlS();
        ASSERT_TRUE(WaitFor([&] { return ReadFileBytes(path) != before; }, "the second Ctrl-S saves"));
        EXPECT_FALSE(Modified());
    }
}
