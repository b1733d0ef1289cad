// The live dialog inside a code wizard: a wizard built on the event-handler
// wizard's layout shows a resource dialog with real controls, and clicks on
// its controls fill the wizard's fields through pick mode.
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/EntryListItems.h"
#include "items/LabelItems.h"
#include "items/SizerItem.h"
#include "items/TextCtrlItem.h"
#include "items/WindowItem.h"
#include "layouts/LayoutIds.h"
#include "layouts/WizardLayouts.h"
#include "model/ResourceDocument.h"
#include "support/TestSupport.h"
#include "views/DialogPreviewWindow.h"
#include "views/PreviewActions.h"
#include "views/PreviewEventHandler.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Gives the waits on the preview one shared failure description. Callers wrap the result in
// ASSERT_TRUE, so a test stops at a timeout instead of going on with windows that are not ready.
bool AwaitPreview(const std::function<bool()>& condition)
{
    return WaitFor(condition, "the wizard's preview to answer");
}

// The part of the event-handler wizard that picking needs: its layout, its
// dialog chooser and the two fields a pick fills.
class PickingWizard : public wxDialog, public PreviewPickTarget
{
public:
    // The order of steps matters. The layout function creates the controls that the FindWindow
    // calls look up by ID, so it must run before them, and the static_casts rely on each ID
    // belonging to a control of that class.
    explicit PickingWizard(ResourceDocument& doc)
        : wxDialog(nullptr, wxID_ANY, "Add C++ handler", wxPoint(0, 0), wxDefaultSize,
                   wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
          m_doc(doc)
    {
        preview = new DialogPreviewWindow(this, ID_DIALOG_PREVIEW);
        HandlerDialogFunc(this, true, true);
        controlType = static_cast<wxChoice*>(FindWindow(ID_HANDLER_CONTROL_TYPE));
        controlId = static_cast<wxTextCtrl*>(FindWindow(ID_HANDLER_CONTROL_ID));
        dialogs = static_cast<wxChoice*>(FindWindow(ID_HANDLER_DIALOG));
        dialogs->Append("(None)");
        // "(None)" holds entry 0, so dialog i of the document sits at entry i + 1. With the
        // fixture's two dialogs, entry 1 is FormFunc and entry 2 is BigFunc.
        for (size_t i = 0; i < doc.Dialogs().GetChildCount(); ++i)
            dialogs->Append(static_cast<DialogResourceItem*>(doc.Dialogs().GetChild(i))->GetFunctionName());
        // SetSelection sends no wxEVT_CHOICE, so the preview stays empty until a dialog is chosen.
        dialogs->SetSelection(0);
        dialogs->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
            const int n = event.GetSelection();
            // Undoes the shift made by "(None)": entry 2 gives child 1. Entry 0 and wxNOT_FOUND
            // (-1) both clear the preview.
            preview->SetDialog(n <= 0 ? nullptr : static_cast<DialogResourceItem*>(m_doc.Dialogs().GetChild(n - 1)));
        });
        // Entered last, when the fields that OnControlPicked writes to exist. As a member, the
        // scope ends with the wizard, before the base class destroys the child windows.
        m_pickMode = std::make_unique<PickModeScope>(ActiveHandlerDialog, this);
    }

    void OnControlPicked(ResourceItem* item) override
    {
        // Each pick is recorded, even one that leaves the fields as they were, so the tests can
        // count picks. An item that is not a WindowItem leaves the ID field untouched.
        picks.push_back(item);
        controlType->SetStringSelection(item->GetName());
        if (auto* window = dynamic_cast<WindowItem*>(item))
            controlId->SetValue(window->GetIdName());
    }

    // Chooses the n-th entry of the dialog chooser as the user would.
    void ChooseDialog(int n)
    {
        // SetSelection alone would not reach the handler, so the event is built by hand. The
        // handler reads the index from the event, hence SetInt. ProcessEvent returns after the
        // handler has run, so callers can look at the preview's new panel straight away.
        dialogs->SetSelection(n);
        wxCommandEvent event(wxEVT_CHOICE, dialogs->GetId());
        event.SetEventObject(dialogs);
        event.SetInt(n);
        dialogs->GetEventHandler()->ProcessEvent(event);
    }

    DialogPreviewWindow* preview;
    wxChoice* controlType;
    wxTextCtrl* controlId;
    wxChoice* dialogs;
    std::vector<ResourceItem*> picks;

private:
    ResourceDocument& m_doc;
    std::unique_ptr<PickModeScope> m_pickMode;
};

// The live control built for item inside window, found through its filter.
wxWindow* LiveControlOf(wxWindow* window, const ResourceItem* item)
{
    // Searches depth first, testing a child before its own children. Children without a filter are
    // still searched, since the wanted control may lie deeper. The result is null when nothing
    // matches.
    for (wxWindow* child : window->GetChildren()) {
        PreviewEventHandler* filter = PreviewEventHandler::Find(child);
        if (filter && filter->GetItem() == item)
            return child;
        if (wxWindow* inner = LiveControlOf(child, item))
            return inner;
    }
    return nullptr;
}

template <class Item>
Item* AddControl(SizerItem* sizer, Item* item)
{
    sizer->InsertChild(item, -1);
    return item;
}

class DialogPreviewWindowTest : public ::testing::Test
{
protected:
    // The document must be complete before the wizard is built, because the wizard's constructor
    // reads the dialog names only once. If the final ASSERT fails, the test body is skipped but
    // TearDown still runs.
    void SetUp() override
    {
        // A form of one control of each kind the user picks from.
        auto* root = new SizerItem(desVBoxSizer, nullptr, 0, SizerAll, 5);
        button = AddControl(root, new ButtonItem(NewControlArgs(root, "ID_SEND").Size(90, 30), "Send"));
        text = AddControl(root, new TextCtrlItem(NewControlArgs(root, "ID_NAME").Size(160, -1, false, true), "name"));
        wxArrayString colours;
        colours.Add("red");
        colours.Add("green");
        choice = AddControl(root, new ChoiceItem(NewControlArgs(root, "ID_COLOUR").Size(120, -1, false, true), colours));
        check = AddControl(root, new CheckBoxItem(NewControlArgs(root, "ID_AGREE").Size(-1, -1, true, true), "Agree", false));
        form = AddDialogWithRoot(doc, root, "FormFunc", nullptr);

        // A dialog larger than the preview window.
        auto* bigRoot = new SizerItem(desVBoxSizer, nullptr, 0, SizerAll, 5);
        bigButton = AddControl(bigRoot, new ButtonItem(NewControlArgs(bigRoot, "ID_BIG").Size(500, 400), "Big"));
        big = AddDialogWithRoot(doc, bigRoot, "BigFunc", nullptr);

        wizard = new PickingWizard(doc);
        wizard->Show();
        // Simulated clicks need real screen positions, so wait until the window is up and the
        // layout has given the preview a usable width.
        ASSERT_TRUE(AwaitPreview([&] { return wizard->IsShownOnScreen() && wizard->preview->GetClientSize().x > 100; }));
    }

    void TearDown() override
    {
        // The pointer is null when a test has already destroyed the wizard. Destroy defers the
        // deletion of a top-level window, so events are pumped here to let it happen while doc,
        // which the wizard refers to, still exists.
        if (wizard)
            wizard->Destroy();
        PumpEvents();
    }

    static void ClickOn(wxWindow* control, bool right = false)
    {
        wxUIActionSimulator sim;
        // Aims 8 pixels in from the left edge and halfway down: for a control 30 pixels high, the
        // offset is (8, 15).
        const wxPoint over = control->GetScreenRect().GetPosition() + wxPoint(8, control->GetSize().y / 2);
        sim.MouseMove(over);
        // The click lands wherever the pointer is, so the move must have arrived first. The click
        // itself is not awaited; callers wait for its effect.
        WaitForPointer(over);
        sim.MouseClick(right ? wxMOUSE_BTN_RIGHT : wxMOUSE_BTN_LEFT);
    }

    void Screenshot(const char* suffix)
    {
        WaitForDrawn(wizard);
        const wxString dir = ScreenshotDir();
        // An empty directory name turns the pictures off. A failed ASSERT leaves only this helper,
        // and the calling test carries on.
        if (!dir.empty()) {
            const wxImage shot = GrabScreen(wizard->GetScreenRect());
            ASSERT_TRUE(shot.IsOk());
            shot.SaveFile(dir + "/dialog-preview-window" + suffix, wxBITMAP_TYPE_PNG);
        }
    }

    ResourceDocument doc;
    DialogResourceItem* form = nullptr;
    DialogResourceItem* big = nullptr;
    ButtonItem* button = nullptr;
    TextCtrlItem* text = nullptr;
    ChoiceItem* choice = nullptr;
    CheckBoxItem* check = nullptr;
    ButtonItem* bigButton = nullptr;
    PickingWizard* wizard = nullptr;
};

}  // namespace

TEST_F(DialogPreviewWindowTest, ClicksOnControlsFillTheWizardsFields)
{
    EXPECT_TRUE(PreviewPickMode);
    EXPECT_EQ(ActiveHandlerDialog, wizard);
    EXPECT_EQ(wizard->preview->GetPanel(), nullptr);

    wizard->ChooseDialog(1);
    wxPanel* panel = wizard->preview->GetPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetPosition(), wxPoint(15, 15));
    EXPECT_EQ(button->GetPreview(), nullptr) << "the wizard's copy is not linked to the items";
    ASSERT_TRUE(AwaitPreview([&] { return panel->IsShownOnScreen(); }));
    Screenshot("-form.png");

    const struct
    {
        ResourceItem* item;
        const char* type;
        const char* id;
    } picks[] = {
        {button, "wxButton", "ID_SEND"},
        {text, "wxTextCtrl", "ID_NAME"},
        {choice, "wxChoice", "ID_COLOUR"},
        {check, "wxCheckBox", "ID_AGREE"},
    };
    auto* liveChoice = static_cast<wxChoice*>(LiveControlOf(panel, choice));
    ASSERT_NE(liveChoice, nullptr);
    const int choiceSelection = liveChoice->GetSelection();
    // Picks seen so far. Each round waits for exactly one more, so a click that picked nothing
    // would time out.
    size_t count = 0;
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.type);
        wxWindow* live = LiveControlOf(panel, pick.item);
        ASSERT_NE(live, nullptr);
        ClickOn(live);
        ASSERT_TRUE(AwaitPreview([&] { return wizard->picks.size() == count + 1; }));
        ++count;
        EXPECT_EQ(wizard->picks.back(), pick.item);
        EXPECT_EQ(wizard->controlType->GetStringSelection(), pick.type);
        EXPECT_EQ(wizard->controlId->GetValue(), pick.id);
    }
    Screenshot("-picked.png");

    // The click picks only: the controls keep their state.
    EXPECT_EQ(liveChoice->GetSelection(), choiceSelection);
    EXPECT_FALSE(static_cast<wxCheckBox*>(LiveControlOf(panel, check))->GetValue());

    // A right click picks nothing: the next pick is the only one counted.
    ClickOn(LiveControlOf(panel, button), true);
    // Had the right click picked too, the button would come first and the total would end at count
    // + 2.
    ClickOn(LiveControlOf(panel, text));
    ASSERT_TRUE(AwaitPreview([&] { return wizard->picks.size() == count + 1; }));
    EXPECT_EQ(wizard->picks.back(), text);
    // Lets input still under way finish, so that a late extra pick would show in the count.
    WaitForInputHandled();
    EXPECT_EQ(wizard->picks.size(), count + 1);
}

TEST_F(DialogPreviewWindowTest, AnotherDialogReplacesTheFirstAndNoneEmptiesTheWindow)
{
    wizard->ChooseDialog(1);
    // Weak references turn null when their window is destroyed, so they can be tested after the
    // switch. No events are pumped in between, which means the old controls must be deleted inside
    // ChooseDialog itself.
    wxWeakRef<wxWindow> firstPanel = wizard->preview->GetPanel();
    wxWeakRef<wxWindow> firstButton = LiveControlOf(firstPanel, button);
    ASSERT_TRUE(firstButton);

    wizard->ChooseDialog(2);
    EXPECT_FALSE(firstPanel) << "the first dialog's controls are gone at once";
    EXPECT_FALSE(firstButton);
    wxPanel* panel = wizard->preview->GetPanel();
    ASSERT_NE(panel, nullptr);
    const wxSize size = panel->GetSize();
    EXPECT_GT(size.x, 500);
    int unitX = 0, unitY = 0;
    wizard->preview->GetScrollPixelsPerUnit(&unitX, &unitY);
    EXPECT_EQ(unitX, 10);
    EXPECT_EQ(unitY, 10);
    // Whole scroll units plus four spare ones: a panel 517 pixels wide gives 51 + 4 = 55 units, or
    // 550 pixels.
    EXPECT_EQ(wizard->preview->GetVirtualSize(), wxSize((size.x / 10 + 4) * 10, (size.y / 10 + 4) * 10));
    // The user can scroll to the far corner of the panel.
    wizard->preview->Scroll(1000, 1000);
    int startX = 0, startY = 0;
    wizard->preview->GetViewStart(&startX, &startY);
    // A start above zero on both axes shows that the content is larger than the view in each
    // direction.
    EXPECT_GT(startX, 0);
    EXPECT_GT(startY, 0);
    Screenshot("-big.png");
    // Back to the origin, because ClickOn aims near the button's left edge, which is scrolled out
    // of view at the far corner.
    wizard->preview->Scroll(0, 0);

    wxWindow* live = LiveControlOf(panel, bigButton);
    ASSERT_NE(live, nullptr);
    ClickOn(live);
    ASSERT_TRUE(AwaitPreview([&] { return wizard->picks.size() == 1; }));
    EXPECT_EQ(wizard->controlId->GetValue(), "ID_BIG");

    wizard->ChooseDialog(0);
    EXPECT_EQ(wizard->preview->GetPanel(), nullptr);
    // Choosing "(None)" again covers clearing a preview that is already empty.
    wizard->ChooseDialog(0);
    EXPECT_EQ(wizard->preview->GetPanel(), nullptr);
    EXPECT_EQ(PreviewEventHandler::LiveCount(), 0);
}

TEST_F(DialogPreviewWindowTest, ClosingTheWizardEndsPickMode)
{
    wizard->ChooseDialog(1);
    wizard->Destroy();
    // Cleared at once so that TearDown does not destroy the wizard a second time.
    wizard = nullptr;
    // Deletion happens later, from the event loop, so the condition reads only the global flag and
    // never the wizard.
    ASSERT_TRUE(AwaitPreview([] { return !PreviewPickMode; }));
    EXPECT_EQ(ActiveHandlerDialog, nullptr);
    EXPECT_EQ(PreviewEventHandler::LiveCount(), 0);
}
