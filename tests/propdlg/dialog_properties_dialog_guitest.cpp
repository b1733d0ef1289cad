// The properties dialog of a dialog resource: the function name must not be
// another resource's, the title and subclass fields follow the radio buttons
// and the check box, OK writes the item and its tree label, and the edit is
// one step of the undo history.
#include "items/BitmapListItem.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/MenuBarItem.h"
#include "items/SizerItem.h"
#include "items/ToolBarItem.h"
#include "layouts/LayoutIds.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "model/UndoAction.h"
#include "propdlg/DialogPropertiesDialog.h"
#include "support/TestSupport.h"
#include "views/DocumentTree.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <memory>

namespace
{

// Drives a real properties dialog over a document that holds several named resources, and compares
// what the controls show with what the item, the tree and the undo list hold. The fixture builds
// document, tree and editor context, and Open() shows a dialog on the shared item. A test then
// sets control values, sends the radio and check box events itself, and calls Validate() and, to
// write, TransferDataFromWindow(), the two halves of OK. A written change reaches the undo list
// through the context's pushUndo callback, and ApplyNewestStep() moves it between undo and redo.
const char kInUse[] = "Invalid dialog name or name already in use.";

// A snapshot of what the dialog can edit, held by value so that it stays as it was when the item
// changes. The field order matters, because expected values are written as brace lists in this
// order.
struct Properties
{
    wxString name;
    wxString baseClass;
    wxString dialogTitle;
    wxString frameTitle;
    bool useSubclass;
    wxString subclassName;
};

Properties PropertiesOf(const DialogResourceItem& item)
{
    return {item.GetFunctionName(), item.GetBaseClass(), item.GetDialogTitle(), item.GetFrameTitle(),
            item.GetUseSubclass(), item.GetSubclassName()};
}

// Every field is compared with a non-fatal check, so one run reports all that differ. The name is
// checked through GetFunctionName() and GetName(), because a rename has to show in both.
void ExpectProperties(const DialogResourceItem& item, const Properties& expected)
{
    const Properties actual = PropertiesOf(item);
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(item.GetName(), expected.name);
    EXPECT_EQ(actual.baseClass, expected.baseClass);
    EXPECT_EQ(actual.dialogTitle, expected.dialogTitle);
    EXPECT_EQ(actual.frameTitle, expected.frameTitle);
    EXPECT_EQ(actual.useSubclass, expected.useSubclass);
    EXPECT_EQ(actual.subclassName, expected.subclassName);
}

class DialogPropertiesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "tree", wxPoint(10, 10), wxSize(400, 400));
        tree = new DocumentTree(frame, wxID_ANY);
        tree->Fill(doc);
        // The item under test. The resources added after it hold one name per kind, which the
        // refusal cases then try to take.
        item = AddDialog(doc, "MyDialogFunc", tree);
        AddDialog(doc, "Second", tree);
        AddMenuBar(doc, "MyMenuBarFunc", tree, false);
        AddToolBar(doc, "MyToolBarFunc", tree, false);
        AddBitmapList(doc, "MyBitmapsFunc", tree);
        context.document = &doc;
        context.tree = tree;
        // Plays the part of the editor's history. An invalid step is dropped and answered with
        // false, leaving both lists alone. A valid one goes to the end of undo and clears redo,
        // since undone steps no longer fit the document after a new edit. It captures the fixture,
        // so the context must not be used after the test.
        context.pushUndo = [this](int type, ResourceItem* target, const wxString& description) {
            auto step = std::make_unique<UndoAction>(type, target, description);
            if (!step->IsValid())
                return false;
            undo.push_back(std::move(step));
            redo.clear();
            return true;
        };
        frame->Show();
    }
    void TearDown() override
    {
        // Destroy() on a top-level window only queues the deletion, so events are pumped
        // afterwards to let it happen before the next test. The tree is a child of the frame and
        // goes with it.
        frame->Destroy();
        PumpEvents();
    }

    // Shows the dialog without a modal loop, so the test keeps control and can work the fields
    // directly. The caller owns it: letting the pointer go out of scope without
    // TransferDataFromWindow() is how a test cancels. Changes to the item have to be made before
    // this call to appear in the fields.
    std::unique_ptr<DialogPropertiesDialog> Open()
    {
        auto dialog = std::make_unique<DialogPropertiesDialog>(frame, wxID_ANY, "wxDialog dialog", item,
                                                               wxDefaultPosition, wxDefaultSize,
                                                               wxDEFAULT_DIALOG_STYLE, context);
        dialog->Show();
        WaitForDrawn(dialog.get());
        return dialog;
    }
    // A click on a radio button or the check box, as the toolkit reports it.
    static void Choose(wxDialog& dialog, wxRadioButton* radio)
    {
        // Setting the value from code sends no event, so without the one built below the dialog's
        // handler would not run and the title fields would keep their old enabling.
        radio->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
        event.SetEventObject(radio);
        event.SetInt(1);
        // ProcessEvent() runs the handlers before it returns, so the enabling can be checked
        // straight after the call.
        radio->GetEventHandler()->ProcessEvent(event);
    }
    static void Tick(wxCheckBox* box, bool ticked)
    {
        box->SetValue(ticked);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        // The event carries the state as 0 or 1, which is where wxCommandEvent::IsChecked() reads
        // it, so it has to agree with the box itself.
        event.SetInt(ticked);
        box->GetEventHandler()->ProcessEvent(event);
    }
    // The node is looked up by item on each call instead of being kept, so no stored node id can
    // go stale.
    wxString TreeLabel() const { return tree->GetItemText(NodeOf(tree, item)); }

    ResourceDocument doc;
    wxFrame* frame = nullptr;
    DocumentTree* tree = nullptr;
    DialogResourceItem* item = nullptr;
    EditorContext context;
    // Declared after the document, so the steps are destroyed before the document that holds the
    // items they refer to.
    UndoList undo;
    UndoList redo;
};

}  // namespace

// Another resource's name is refused whatever its case, as with "SECOND" against "Second". The
// item's own name passes in any case, as "mydialogfunc" does, because the item is not compared
// with itself. "wxDialog" and "def" are refused although no resource has them.
TEST_F(DialogPropertiesTest, RefusesAnotherResourcesNameInAnyCase)
{
    struct Case
    {
        const char* name;
        bool accepted;
    };
    // Names no generated function can have are refused as well.
    const Case cases[] = {
        {"Second", false},        {"SECOND", false},        {"MyMenuBarFunc", false}, {"mytoolbarfunc", false},
        {"MyBitmapsFUNC", false}, {"MyDialogFunc", true},   {"mydialogfunc", true},   {"Free", true},
        {"", false},              {"with space", false},    {"1st", false},           {"wxDialog", false},
        {"def", false},
    };
    // One dialog serves all cases. Only Validate() is called, never the transfer, so an accepted
    // name such as "Free" does not become the item's own name for the cases after it.
    auto dialog = Open();
    wxTextCtrl* name = dialog->GetFunctionNameCtrl();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        name->SetValue(c.name);
        // Takes the focus off the name field first, so that finding it there after a refusal shows
        // that Validate() moved it back.
        dialog->FindWindow(wxID_OK)->SetFocus();
        WaitForInputHandled();
        // Has to be registered before Validate(), because the message box opens and is answered
        // inside that call.
        if (!c.accepted)
            ExpectModal(wxID_OK, kInUse);
        EXPECT_EQ(dialog->Validate(), c.accepted);
        CheckModalExpectations();
        // A refused name stays in the field as typed, so the user can correct it.
        EXPECT_EQ(name->GetValue(), c.name);
        if (!c.accepted)
        {
            WaitForInputHandled();
            EXPECT_EQ(wxWindow::FindFocus(), name);
        }
    }
    // Nothing reached the item while the dialog is open.
    EXPECT_EQ(item->GetFunctionName(), "MyDialogFunc");
}

// A document may already hold two names that differ only in case, which
// the writers refuse: the dialog says which resource has the other one,
// and takes a name that mends it.
TEST_F(DialogPropertiesTest, AnOldNameDifferingOnlyInCaseIsToldAndMended)
{
    // Here the name the dialog opens with is already refused: "MyDialogFunc" is the item's own,
    // but another dialog now holds it in lower case. The exception for the own name must not hide
    // that clash.
    AddDialog(doc, "mydialogfunc", tree);
    auto dialog = Open();
    ExpectModal(wxID_OK, "already used by dialog \"mydialogfunc\"");
    EXPECT_FALSE(dialog->Validate());
    CheckModalExpectations();
    dialog->GetFunctionNameCtrl()->SetValue("MendedFunc");
    EXPECT_TRUE(dialog->Validate());
}

TEST_F(DialogPropertiesTest, ASubclassInUseMustBeAClassName)
{
    auto dialog = Open();
    dialog->GetSubclassNameCtrl()->SetValue("My Panel");
    // Not in use: not checked.
    dialog->GetSubclassCheck()->SetValue(false);
    EXPECT_TRUE(dialog->Validate());
    // SetValue() sends no event, so the field's enabling is not updated here. The check has to go
    // by the state of the box, not by whether the name field is enabled.
    dialog->GetSubclassCheck()->SetValue(true);
    ExpectModal(wxID_OK, "holds a blank");
    EXPECT_FALSE(dialog->Validate());
    CheckModalExpectations();
    dialog->GetSubclassNameCtrl()->SetValue("MyPanel");
    EXPECT_TRUE(dialog->Validate());
}

TEST_F(DialogPropertiesTest, OpensWithTheItemsValuesAndEnabling)
{
    // The radio button is given by its id, and exactly one of the three must be on. The two titles
    // are enabled independently of the subclass setting, which the rows vary as well.
    struct Case
    {
        const char* baseClass;
        int selected;
        bool dialogTitleEnabled;
        bool frameTitleEnabled;
        bool useSubclass;
    };
    const Case cases[] = {
        {"wxPanel", ID_USE_PANEL, false, false, false},
        {"wxDialog", ID_USE_DIALOG, true, false, true},
        {"wxFrame", ID_USE_FRAME, false, true, false},
        // The outputs take any other class for a panel.
        {"wxScrolledWindow", ID_USE_PANEL, false, false, true},
    };
    // Set once for all cases: the OK at the end of each round has to leave these values intact for
    // the next.
    item->SetDialogTitle("Dialog title");
    item->SetFrameTitle("Frame title");
    item->SetSubclassName("MyPanel");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.baseClass);
        item->SetBaseClass(c.baseClass);
        item->SetUseSubclass(c.useSubclass);
        // A new dialog for each case, because the item's values were changed just above and the
        // fields are filled on opening.
        auto dialog = Open();
        EXPECT_EQ(dialog->GetFunctionNameCtrl()->GetValue(), "MyDialogFunc");
        EXPECT_EQ(dialog->GetPanelRadio()->GetValue(), c.selected == ID_USE_PANEL);
        EXPECT_EQ(dialog->GetDialogRadio()->GetValue(), c.selected == ID_USE_DIALOG);
        EXPECT_EQ(dialog->GetFrameRadio()->GetValue(), c.selected == ID_USE_FRAME);
        EXPECT_EQ(dialog->GetDialogTitleCtrl()->GetValue(), "Dialog title");
        EXPECT_EQ(dialog->GetFrameTitleCtrl()->GetValue(), "Frame title");
        EXPECT_EQ(dialog->GetDialogTitleCtrl()->IsEnabled(), c.dialogTitleEnabled);
        EXPECT_EQ(dialog->GetFrameTitleCtrl()->IsEnabled(), c.frameTitleEnabled);
        EXPECT_EQ(dialog->GetSubclassCheck()->GetValue(), c.useSubclass);
        EXPECT_EQ(dialog->GetSubclassNameCtrl()->GetValue(), "MyPanel");
        EXPECT_EQ(dialog->GetSubclassNameCtrl()->IsEnabled(), c.useSubclass);
        // OK without edits keeps the class as stored.
        EXPECT_TRUE(dialog->Validate());
        EXPECT_TRUE(dialog->TransferDataFromWindow());
        // For "wxScrolledWindow" the panel button is on, yet the stored text must survive. Writing
        // the class of the pressed button each time would turn it into "wxPanel" without any edit.
        EXPECT_EQ(item->GetBaseClass(), c.baseClass);
        EXPECT_EQ(item->GetDialogTitle(), "Dialog title");
        EXPECT_EQ(item->GetFrameTitle(), "Frame title");
    }
}

TEST_F(DialogPropertiesTest, EnablingFollowsTheRadioButtonsAndTheCheckBox)
{
    auto dialog = Open();
    dialog->GetDialogTitleCtrl()->SetValue("kept dialog title");
    dialog->GetFrameTitleCtrl()->SetValue("kept frame title");
    // The list starts and ends with the dialog button, so the dialog title is seen going off and
    // coming back on, not only being enabled at the start.
    const struct
    {
        wxRadioButton* radio;
        bool dialogTitle;
        bool frameTitle;
    } steps[] = {
        {dialog->GetDialogRadio(), true, false},
        {dialog->GetPanelRadio(), false, false},
        {dialog->GetFrameRadio(), false, true},
        {dialog->GetDialogRadio(), true, false},
    };
    for (const auto& step : steps)
    {
        Choose(*dialog, step.radio);
        EXPECT_EQ(dialog->GetDialogTitleCtrl()->IsEnabled(), step.dialogTitle) << step.radio->GetId();
        EXPECT_EQ(dialog->GetFrameTitleCtrl()->IsEnabled(), step.frameTitle) << step.radio->GetId();
    }
    // Disabling a title must not clear it: someone who switches from dialog to frame and back
    // finds the text again.
    EXPECT_EQ(dialog->GetDialogTitleCtrl()->GetValue(), "kept dialog title");
    EXPECT_EQ(dialog->GetFrameTitleCtrl()->GetValue(), "kept frame title");

    wxTextCtrl* subclass = dialog->GetSubclassNameCtrl();
    subclass->SetValue("MyDerived");
    Tick(dialog->GetSubclassCheck(), true);
    EXPECT_TRUE(subclass->IsEnabled());
    Tick(dialog->GetSubclassCheck(), false);
    EXPECT_FALSE(subclass->IsEnabled());
    EXPECT_EQ(subclass->GetValue(), "MyDerived");

    // Disabled fields are stored as typed.
    Choose(*dialog, dialog->GetPanelRadio());
    // The order and the short circuit are those of wxDialog's own OK handling: nothing is
    // transferred unless validation passed. The check is fatal because comparing the item after a
    // failed transfer would tell nothing.
    ASSERT_TRUE(dialog->Validate() && dialog->TransferDataFromWindow());
    ExpectProperties(*item, {"MyDialogFunc", "wxPanel", "kept dialog title", "kept frame title", false, "MyDerived"});
}

TEST_F(DialogPropertiesTest, OkWritesTheItemAndRelabelsTheTreeCancelLeavesBoth)
{
    const Properties before = PropertiesOf(*item);
    {
        auto dialog = Open();
        dialog->GetFunctionNameCtrl()->SetValue("Cancelled");
        // Cancel: the dialog goes without writing anything.
    }
    ExpectProperties(*item, before);
    EXPECT_EQ(TreeLabel(), "MyDialogFunc");
    EXPECT_TRUE(undo.empty());

    auto dialog = Open();
    dialog->GetFunctionNameCtrl()->SetValue("Renamed");
    // Typing alone does not touch the tree; the label changes with the transfer below.
    EXPECT_EQ(TreeLabel(), "MyDialogFunc");
    ASSERT_TRUE(dialog->Validate());
    EXPECT_TRUE(dialog->TransferDataFromWindow());
    EXPECT_EQ(TreeLabel(), "Renamed");
    EXPECT_EQ(item->GetFunctionName(), "Renamed");
    EXPECT_EQ(item->GetName(), "Renamed");
}

TEST_F(DialogPropertiesTest, UndoRestoresTheOldPropertiesAndRedoTheNewOnes)
{
    item->SetDialogTitle("Old title");
    // Kept to show later that undo and redo put back properties only, without replacing the layout
    // object.
    SizerItem* root = item->GetRootSizer();
    const Properties before = PropertiesOf(*item);

    // OK without a change records nothing.
    {
        auto dialog = Open();
        ASSERT_TRUE(dialog->Validate() && dialog->TransferDataFromWindow());
    }
    EXPECT_TRUE(undo.empty());

    {
        auto dialog = Open();
        dialog->GetFunctionNameCtrl()->SetValue("Renamed");
        Choose(*dialog, dialog->GetFrameRadio());
        dialog->GetFrameTitleCtrl()->SetValue("New frame");
        Tick(dialog->GetSubclassCheck(), true);
        dialog->GetSubclassNameCtrl()->SetValue("MyFrame");
        ASSERT_TRUE(dialog->Validate() && dialog->TransferDataFromWindow());
    }
    // The dialog title stays "Old title" although the frame button was chosen, because the
    // transfer writes both titles whichever is enabled.
    const Properties after = {"Renamed", "wxFrame", "Old title", "New frame", true, "MyFrame"};
    ExpectProperties(*item, after);
    // Fatal, because back() on an empty list is undefined.
    ASSERT_EQ(undo.size(), 1u);
    EXPECT_EQ(undo.back()->GetDescription(), "Edit dialog properties");

    // Takes the newest step from the first list and leaves its counterpart in the second, so the
    // same call with the lists swapped is the redo further down.
    ASSERT_TRUE(ApplyNewestStep(undo, redo, doc, tree));
    // The item pointer from before the undo is still used, so the step must write into the
    // existing item and not put a new one in its place.
    ExpectProperties(*item, before);
    EXPECT_EQ(TreeLabel(), "MyDialogFunc");
    // The layout is the same one, not a copy.
    EXPECT_EQ(item->GetRootSizer(), root);

    ASSERT_TRUE(ApplyNewestStep(redo, undo, doc, tree));
    ExpectProperties(*item, after);
    EXPECT_EQ(TreeLabel(), "Renamed");
    EXPECT_EQ(item->GetRootSizer(), root);
}

// As the user sees it: fitted to its layout, centred on its parent; a
// picture goes to PANELSMITH_SCREENSHOT_DIR when that is set.
TEST_F(DialogPropertiesTest, ShownFittedAndCentredOnItsParent)
{
    // The parent is placed before the dialog opens, since the centring is worked out from the
    // parent's position at that time.
    frame->SetSize(100, 100, 800, 600);
    item->SetBaseClass("wxDialog");
    item->SetDialogTitle("My dialog");
    item->SetUseSubclass(true);
    item->SetSubclassName("MyDerivedDialog");
    auto dialog = Open();
    WaitForDrawn(dialog.get());
    EXPECT_EQ(dialog->GetClientSize(), dialog->GetSizer()->GetMinSize());
    const wxPoint centre = dialog->GetScreenRect().GetPosition() + dialog->GetSize() / 2;
    const wxPoint parentCentre = frame->GetScreenRect().GetPosition() + frame->GetSize() / 2;
    // The centres are found by integer halving, so an odd size loses half a pixel: a width of 301
    // gives 150. The tolerance takes up that rounding on both windows.
    EXPECT_NEAR(centre.x, parentCentre.x, 2);
    EXPECT_NEAR(centre.y, parentCentre.y, 2);
    wxString dir;
    // An unset or empty variable skips the picture and the test still passes.
    if (wxGetEnv("PANELSMITH_SCREENSHOT_DIR", &dir) && !dir.empty())
    {
        wxImage shot = GrabScreen(dialog->GetScreenRect());
        EXPECT_TRUE(shot.IsOk() && shot.SaveFile(dir + "/DialogPropertiesDialog.png", wxBITMAP_TYPE_PNG));
    }
}
