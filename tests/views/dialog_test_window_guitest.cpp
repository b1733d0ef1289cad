// The window that tries a dialog resource out (Test dialog, F3 and F4): a
// real modal dialog titled as the resource, which its stock OK and Cancel
// buttons and Escape end as they end the dialog the generated code builds;
// the design preview's buttons end nothing.
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/LabelItems.h"
#include "items/SizerItem.h"
#include "model/ResourceDocument.h"
#include "support/FrameFixture.h"
#include "support/TestSupport.h"
#include "views/DocumentTree.h"
#include "views/TestFrames.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/config.h>
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <functional>

namespace {

// What ShowModal gives back when nothing ended the dialog in time.
const int kNotEnded = -77;

// Runs dialog modally for real (the test program's modal hook would only
// answer it) and does action once the modal loop runs. A dialog that
// action does not end is ended with kNotEnded once only a hang could have
// kept it open.
int RunModally(wxDialog& dialog, const std::function<void(wxDialog&)>& action)
{
    UninstallModalHook();
    wxTimer giveUp;
    giveUp.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (dialog.IsModal())
            dialog.EndModal(kNotEnded);
    });
    giveUp.StartOnce(kHangMs);
    dialog.CallAfter([&] {
        // Drawn and mapped first, so that keys and clicks reach it.
        WaitForDrawn(&dialog);
        action(dialog);
    });
    const int result = dialog.ShowModal();
    giveUp.Stop();
    InstallModalHook();
    return result;
}

void DialogTestWindowGuiClick(wxDialog& dialog, int id)
{
    auto* button = wxDynamicCast(dialog.FindWindow(id), wxButton);
    ASSERT_NE(button, nullptr) << "no button " << id;
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

void PressEscape(wxDialog& dialog)
{
    wxUIActionSimulator sim;
    // Without a window manager the keys go where the pointer is.
    const wxPoint over = dialog.GetScreenRect().GetPosition() + wxPoint(5, 5);
    sim.MouseMove(over);
    WaitForPointer(over);
    dialog.SetFocus();
    sim.Char(WXK_ESCAPE);
}

}  // namespace

class DialogTestWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc = std::make_unique<ResourceDocument>();
        resource = AddDialog(*doc, "MyDialogFunc", nullptr);
        root = resource->GetRootSizer();
        Add(new StaticTextItem(NewControlArgs(root, "ID_TEXT"), "Try me"));
    }
    void TearDown() override { PumpEvents(); }

    template <class Item>
    Item* Add(Item* item)
    {
        root->InsertChild(item, -1);
        return item;
    }
    ButtonItem* AddButton(const wxString& idName, int idValue, const wxString& label)
    {
        return Add(new ButtonItem(NewControlArgs(root, idName).Id(idValue), label));
    }

    std::unique_ptr<ResourceDocument> doc;
    DialogResourceItem* resource = nullptr;
    SizerItem* root = nullptr;
};

TEST_F(DialogTestWindowTest, StockButtonsAndEscapeEndIt)
{
    struct Case
    {
        const char* name;
        bool okButton;
        bool cancelButton;
        std::function<void(wxDialog&)> action;
        int result;
    };
    const Case cases[] = {
        {"OK button", true, true, [](wxDialog& d) { DialogTestWindowGuiClick(d, wxID_OK); }, wxID_OK},
        {"Cancel button", true, true, [](wxDialog& d) { DialogTestWindowGuiClick(d, wxID_CANCEL); }, wxID_CANCEL},
        {"Escape with a Cancel button", true, true, PressEscape, wxID_CANCEL},
        {"Escape without any button", false, false, PressEscape, wxID_CANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The stored values may be anything: the names make the buttons.
        if (c.okButton)
            AddButton("wxID_OK", -1, "OK");
        if (c.cancelButton)
            AddButton("wxID_CANCEL", 3000, "Cancel");
        DialogTestDialog test(resource, nullptr, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
        ASSERT_TRUE(test.HasControls());
        EXPECT_EQ(RunModally(test, c.action), c.result);
    }
}

TEST_F(DialogTestWindowTest, TitledWithTheDialogsTitle)
{
    resource->SetDialogTitle("Settings");
    DialogTestDialog titled(resource, nullptr, wxCAPTION);
    EXPECT_EQ(titled.GetTitle(), "Settings");
    // Without a title of its own the function name tells which it is.
    resource->SetDialogTitle("");
    DialogTestDialog untitled(resource, nullptr, wxCAPTION);
    EXPECT_EQ(untitled.GetTitle(), "MyDialogFunc");
}

// The design preview never carries the identifiers: a click on its OK
// button selects the button and ends nothing.
TEST_F(DialogTestWindowTest, ThePreviewsButtonsCarryNoStockIdentifier)
{
    AddButton("wxID_OK", wxID_OK, "OK");
    wxDialog host(nullptr, wxID_ANY, "host");
    resource->CreatePreview(&host, nullptr, false, false);
    EXPECT_EQ(host.FindWindow(wxID_OK), nullptr);
    DialogTestDialog test(resource, nullptr, wxCAPTION);
    EXPECT_NE(wxDynamicCast(test.FindWindow(wxID_OK), wxButton), nullptr);
}

// F3 and F4 show the selected dialog that way; a dialog without controls
// is refused with a message.
class TestDialogCommandTest : public FrameFixture
{
protected:
    // Sends the command without letting its queued events run.
    void Run(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }
};

TEST_F(TestDialogCommandTest, BothCommandsShowTheSelectedDialogAsItsCodeWould)
{
    DocumentTree* tree = frame->GetTreeCtrl();
    DialogResourceItem* resource = AddDialog(*frame->GetDocument(), "MyDialogFunc", tree);
    resource->SetDialogTitle("Choose");
    SizerItem* root = resource->GetRootSizer();
    root->InsertChildInTree(new ButtonItem(NewControlArgs(root, "wxID_CANCEL").Id(wxID_CANCEL), "Cancel"), tree,
                            -1, nullptr);
    tree->SelectItem(NodeOf(tree, resource));
    PumpEvents();
    for (int command : {CmdTestDialog, CmdTestResizableDialog}) {
        SCOPED_TRACE(command);
        ExpectModalCall(
            [&](wxDialog* shown) {
                EXPECT_EQ(shown->GetTitle(), "Choose");
                EXPECT_NE(wxDynamicCast(shown->FindWindow(wxID_CANCEL), wxButton), nullptr);
                EXPECT_EQ(shown->HasFlag(wxRESIZE_BORDER), command == CmdTestResizableDialog);
                return wxID_CANCEL;
            },
            "the test dialog");
        Run(command);
        CheckModalExpectations();
    }
}
