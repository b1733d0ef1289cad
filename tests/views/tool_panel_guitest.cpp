// The tool pane as the user works with it: loading a tool, the seven kind
// radios with the embedded control items and bitmaps they create, keep or
// drop, the controls each kind enables, field edits that store at once and
// mark the document modified, the bitmap chooser, and a pane whose tool has
// gone.
#include "pane_test_support.h"

#include "items/DocumentBuilding.h"
#include "items/EntryListItems.h"
#include "items/ItemKinds.h"
#include "items/SpinItems.h"
#include "items/TextCtrlItem.h"
#include "items/WindowItem.h"
#include "layouts/LayoutIds.h"
#include "model/FlagTable.h"
#include "pictures/ProgramBitmaps.h"
#include "propdlg/PropertyDialogs.h"
#include "views/DocumentTree.h"
#include "views/ToolBitmapPreviewCtrl.h"
#include "views/ToolPanel.h"

#include <wx/dialog.h>

#include <functional>
#include <map>
#include <set>

namespace {

// The controls that depend on the kind, besides the radios.
const int kKindControls[] = {
    ID_TOOL_CHOOSE_BITMAP,      ID_TOOL_TOGGLED,           ID_TOOL_CONFIGURE_CHOICE, ID_TOOL_CONFIGURE_COMBOBOX,
    ID_TOOL_CONFIGURE_TEXTCTRL, ID_TOOL_CONFIGURE_SPINCTRL, ID_TEXT,                 ID_ITEM_ID_NAME,
    ID_ITEM_ID_VALUE,           ID_ITEM_HELP,              ID_TOOL_TOOLTIP,          ID_DISABLED,
    ID_NO_TRANSLATE,            ID_ITEM_ID_NAME_CAPTION,   ID_ITEM_NOTE,
};

// Kept apart from the kind-dependent controls because the radios stay enabled for each kind and go
// grey only when the pane has no tool to show. Two names mislead: ID_IMPORT_OBJECT picks the
// wxChoice kind and ID_IMPORT_NAME the wxTextCtrl kind.
const int kRadios[] = {ID_TOOL_SPACER,   ID_TOOL_BUTTON,   ID_TOOL_TOGGLE,  ID_IMPORT_OBJECT,
                       ID_TOOL_COMBOBOX, ID_IMPORT_NAME,   ID_TOOL_SPINCTRL};

// Puts one toolbar into the document and a tool pane into the frame. Tests add tools to the
// toolbar, show one with Load, work the pane's controls and then look at the item, its tree node
// and the modified counter.
class ToolPanelTest : public PaneTest
{
protected:
    void SetUp() override
    {
        // The base has to run first: the document, tree, frame and context used below come from
        // it.
        PaneTest::SetUp();
        toolBar = AddToolBar(*doc, "MyToolBarFunc", tree, false);
        pane = new ToolPanel(frame, context, wxID_ANY, wxPoint(250, 0));
    }

    void Load(ToolItem* tool)
    {
        // The tool is selected before it is loaded, since the pane stores edits only while its own
        // tool is the selected one. The loading flag is held around LoadTool so that filling the
        // fields is not taken for typing.
        Select(tool);
        pane->SetLoading(true);
        pane->LoadTool(tool);
        pane->SetLoading(false);
    }

    // A tool of a control kind holding its default control item.
    ToolItem* AddControlTool(int subKind, const wxString& name)
    {
        ToolItem* tool = AddTool(toolBar, subKind, name);
        tool->SetControl(NewToolControlForTest(tool, subKind));
        return tool;
    }

    static WindowItem* NewToolControlForTest(ToolItem* tool, int subKind);

    // The kind-dependent controls enabled for a tool of the sub-kind.
    std::set<int> EnabledKindControls()
    {
        // A set compares without regard to the order of the controls, and a control enabled by
        // mistake shows up as readily as a missing one.
        std::set<int> enabled;
        for (int id : kKindControls)
            if (IsEnabled(pane, id))
                enabled.insert(id);
        return enabled;
    }

    ToolBarResourceItem* toolBar = nullptr;
    ToolPanel* pane = nullptr;
};

// Builds the old control by hand with marks that a newly created one lacks, the name ID_OLD and
// the entry "kept entry". Anything that is not a choice, combo box or text sub-kind gives a spin
// control, so only control sub-kinds should be passed.
WindowItem* ToolPanelTest::NewToolControlForTest(ToolItem* tool, int subKind)
{
    NewControlArgs args(tool, "ID_OLD");
    switch (subKind) {
    case desChoiceItem: return new ChoiceItem(args, wxArrayString(1, "kept entry"));
    case desComboBoxItem: return new ComboBoxItem(args, wxArrayString(1, "kept entry"));
    case desTextCtrlItem: return new TextCtrlItem(args, "text");
    default: return new SpinCtrlItem(args);
    }
}

// What a plain button enables. A toggle button adds ID_TOOL_TOGGLED to this set; a spacer and the
// control kinds enable none of it.
const std::set<int> kButtonControls = {ID_TOOL_CHOOSE_BITMAP, ID_TEXT,         ID_ITEM_ID_NAME,
                                       ID_ITEM_ID_VALUE,      ID_ITEM_HELP,    ID_TOOL_TOOLTIP,
                                       ID_DISABLED,           ID_NO_TRANSLATE, ID_ITEM_ID_NAME_CAPTION,
                                       ID_ITEM_NOTE};

// The set is taken by value, so the shared constant stays as it is.
std::set<int> ToolPanelGuiWith(std::set<int> ids, int id)
{
    ids.insert(id);
    return ids;
}

}  // namespace

// A radio click per starting tool: what happens to the embedded control and
// the bitmap, the name and kind the tool takes, and which controls follow.
TEST_F(ToolPanelTest, KindRadiosCreateKeepOrDeleteTheControlAndTheBitmap)
{
    BitmapListResourceItem* bitmaps = AddBitmapList("MyBitmapsFunc", 2);
    // None expects no control at all, Kept the same object as before the click, and New a control
    // with the defaults of the new kind.
    enum class Control { None, Kept, New };
    struct Case
    {
        const char* what;
        int fromKind;
        bool fromBitmap;
        int radio;
        int kind;
        const char* name;
        Control control;
        int controlKind;      // of the new control
        const char* idName;   // of the new control
        int width;            // of the new control; -1: the toolkit's width
        bool keepsBitmap;
        std::set<int> enabled;
    };
    // A button kind drops the control, another control kind replaces it, and a spacer keeps it. A
    // bitmap survives the change from button to toggle button but not the change to a control. The
    // enabled sets leave out the "Configure..." buttons, which are added further down.
    const Case cases[] = {
        {"choice to button", desChoiceItem, false, ID_TOOL_BUTTON, desButtonItem, "Button", Control::None, 0, "", 0,
         false, kButtonControls},
        {"button to choice", desButtonItem, false, ID_IMPORT_OBJECT, desChoiceItem, "wxChoice", Control::New,
         desChoice, "ID_CHOICE", 100, false, {}},
        {"combo box to spacer", desComboBoxItem, false, ID_TOOL_SPACER, desSpaceItem, "Spacer", Control::Kept, 0, "",
         0, false, {}},
        {"combo box to choice", desComboBoxItem, false, ID_IMPORT_OBJECT, desChoiceItem, "wxChoice", Control::New,
         desChoice, "ID_CHOICE", 100, false, {}},
        {"bitmap button to toggle", desButtonItem, true, ID_TOOL_TOGGLE, desToggleButtonItem, "ToggleButton",
         Control::None, 0, "", 0, true, ToolPanelGuiWith(kButtonControls, ID_TOOL_TOGGLED)},
        {"bitmap button to text", desButtonItem, true, ID_IMPORT_NAME, desTextCtrlItem, "wxTextCtrl", Control::New,
         desTextCtrl, "ID_TEXTCTRL", 80, false, {}},
        {"spacer to combo box", desSpaceItem, false, ID_TOOL_COMBOBOX, desComboBoxItem, "wxComboBox", Control::New,
         desComboBox, "ID_COMBO", 100, false, {}},
        {"text to spin control", desTextCtrlItem, false, ID_TOOL_SPINCTRL, desSpinCtrlItem, "wxSpinCtrl",
         Control::New, desSpinCtrl, "ID_SPINCTRL", -1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ToolItem* tool = ToolItem::IsControlSubKind(c.fromKind) ? AddControlTool(c.fromKind, "old")
                                                                : AddTool(toolBar, c.fromKind, "old");
        if (c.fromBitmap)
            tool->SetBitmap(bitmaps->GetBitmap(1));
        Load(tool);
        // Used for comparison only and not dereferenced, because the click may delete the control
        // it points to.
        WindowItem* before = tool->GetControl();
        // Building and loading the tool may have counted already; from here on the counter sees
        // the click alone.
        modified = 0;

        ClickRadio(pane, c.radio);

        EXPECT_EQ(tool->GetSubKind(), c.kind);
        EXPECT_EQ(tool->GetName(), c.name);
        EXPECT_EQ(tree->GetItemText(NodeOf(tree, tool)), c.name);
        EXPECT_EQ(tree->GetItemImage(NodeOf(tree, tool)), c.kind == desSpaceItem ? 5 : 2);
        // One click marks the document once, although the kind, name, control and bitmap may all
        // change with it.
        EXPECT_EQ(modified, 1);
        switch (c.control) {
        case Control::None: EXPECT_EQ(tool->GetControl(), nullptr); break;
        case Control::Kept: EXPECT_EQ(tool->GetControl(), before); break;
        case Control::New: {
            WindowItem* control = tool->GetControl();
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->GetControlKind(), c.controlKind);
            EXPECT_EQ(control->GetIdName(), c.idName);
            EXPECT_EQ(control->GetIdValue(), -1);
            EXPECT_EQ(control->GetParent(), tool);
            EXPECT_EQ(control->HasDefaultWidth(), c.width == -1);
            if (c.width != -1) {
                EXPECT_EQ(control->GetWidth(), c.width);
            }
            EXPECT_TRUE(control->HasDefaultHeight());
            // This holds for choices and combo boxes. In the change from combo box to choice the
            // old control had "kept entry", so an empty list shows that the entries are not
            // carried over.
            if (auto* list = dynamic_cast<EntryListItem*>(control)) {
                EXPECT_TRUE(list->entries.empty());
            }
            EXPECT_EQ(tool->GetEmbeddedControl(), control);
            // A new combo box starts with the drop-down style, the other new controls with none.
            // The value is looked up by name in the item's own style table, which must contain
            // that name.
            const int style = c.controlKind == desComboBox
                                  ? ComboBoxItem::Styles().FindByName("wxCB_DROPDOWN")->value
                                  : 0;
            EXPECT_EQ(control->GetStyle(), style);
            break;
        }
        }
        EXPECT_EQ(tool->GetBitmap() != nullptr, c.keepsBitmap);
        // The bitmaps of the list are 16 x 15. A tool without one makes the preview fall back to a
        // bitmap of the program itself.
        EXPECT_EQ(pane->GetPreview()->m_bitmap.GetSize(),
                  c.keepsBitmap ? wxSize(16, 15) : OwnBitmapsFunc(1).GetSize());

        // The controls follow the new kind at once; a control's "Configure..."
        // opens only where its property dialog exists.
        std::set<int> enabled = c.enabled;
        const std::map<int, int> configureOf = {{desChoiceItem, ID_TOOL_CONFIGURE_CHOICE},
                                                {desComboBoxItem, ID_TOOL_CONFIGURE_COMBOBOX},
                                                {desTextCtrlItem, ID_TOOL_CONFIGURE_TEXTCTRL},
                                                {desSpinCtrlItem, ID_TOOL_CONFIGURE_SPINCTRL}};
        // The spacer has no entry in the map above, and looking it up with at() would throw. The
        // case that keeps its combo box under a spacer therefore counts on GetEmbeddedControl
        // giving null, although GetControl still returns the kept item.
        WindowItem* control = tool->GetEmbeddedControl();
        if (control && HasPropertyDialog(*control))
            enabled.insert(configureOf.at(c.kind));
        EXPECT_EQ(EnabledKindControls(), enabled);
        for (int radio : kRadios)
            EXPECT_TRUE(IsEnabled(pane, radio));
    }
    EXPECT_EQ(undoSteps, 0);
}

TEST_F(ToolPanelTest, LoadingShowsTheToolAndStoresNothing)
{
    BitmapListResourceItem* bitmaps = AddBitmapList("MyBitmapsFunc", 1);
    ToolItem* spacer = AddTool(toolBar, desSpaceItem, "Spacer");
    ToolItem* button = AddTool(toolBar, desToggleButtonItem, "ToggleButton");
    // The fields get different values, so that two controls filled the wrong way round would be
    // noticed.
    button->SetLabel("Open");
    button->SetShortHelp("tip");
    button->SetLongHelp("long help");
    button->SetIdName("ID_OPEN");
    button->SetIdValue(321);
    button->SetToggled(true);
    button->SetDisabled(true);
    button->SetBitmap(bitmaps->GetBitmap(0));
    // The whole record is compared in the end, which also catches a change to a field that has no
    // check of its own here.
    const std::string before = ItemRecordBytes(*button);

    // The spacer is loaded first, so the second load has to enable controls that were grey and
    // replace the fallback preview.
    Load(spacer);
    EXPECT_TRUE(static_cast<wxRadioButton*>(pane->FindWindow(ID_TOOL_SPACER))->GetValue());
    EXPECT_TRUE(EnabledKindControls().empty());
    EXPECT_EQ(pane->GetPreview()->m_bitmap.GetSize(), OwnBitmapsFunc(1).GetSize());

    Load(button);
    EXPECT_EQ(static_cast<wxTextCtrl*>(pane->FindWindow(ID_TEXT))->GetValue(), "Open");
    EXPECT_EQ(static_cast<wxTextCtrl*>(pane->FindWindow(ID_TOOL_TOOLTIP))->GetValue(), "tip");
    EXPECT_EQ(static_cast<wxTextCtrl*>(pane->FindWindow(ID_ITEM_HELP))->GetValue(), "long help");
    EXPECT_EQ(static_cast<wxComboBox*>(pane->FindWindow(ID_ITEM_ID_NAME))->GetValue(), "ID_OPEN");
    EXPECT_EQ(static_cast<wxSpinCtrl*>(pane->FindWindow(ID_ITEM_ID_VALUE))->GetValue(), 321);
    EXPECT_TRUE(static_cast<wxCheckBox*>(pane->FindWindow(ID_TOOL_TOGGLED))->GetValue());
    EXPECT_TRUE(static_cast<wxCheckBox*>(pane->FindWindow(ID_DISABLED))->GetValue());
    EXPECT_TRUE(static_cast<wxRadioButton*>(pane->FindWindow(ID_TOOL_TOGGLE))->GetValue());
    EXPECT_EQ(pane->GetPreview()->m_bitmap.GetSize(), wxSize(16, 15));
    EXPECT_EQ(EnabledKindControls(), ToolPanelGuiWith(kButtonControls, ID_TOOL_TOGGLED));
    // Events still queued by filling the fields are delivered before the counter and the record
    // are checked; a late one could otherwise store after the test had looked.
    PumpEvents();
    EXPECT_EQ(modified, 0);
    EXPECT_EQ(ItemRecordBytes(*button), before);
}

TEST_F(ToolPanelTest, EachFieldEditStoresIntoTheSelectedToolAndMarksModified)
{
    ToolItem* tool = AddTool(toolBar, desButtonItem, "Button");
    Load(tool);
    // Each row pairs a user's action with a question to the item, so one loop can check that the
    // edit is stored without an Apply step.
    struct Case
    {
        const char* what;
        std::function<void()> edit;
        std::function<bool()> stored;
    };
    // The rows share one tool, so their order counts: the ID name row also expects the value -1,
    // which the next row sets to 77.
    const Case cases[] = {
        {"label", [&] { TypeText(pane, ID_TEXT, "Save"); }, [&] { return tool->GetLabel() == "Save"; }},
        {"tooltip", [&] { TypeText(pane, ID_TOOL_TOOLTIP, "Tip"); }, [&] { return tool->GetShortHelp() == "Tip"; }},
        {"help", [&] { TypeText(pane, ID_ITEM_HELP, "Help"); }, [&] { return tool->GetLongHelp() == "Help"; }},
        {"ID name", [&] { TypeText(pane, ID_ITEM_ID_NAME, "wxID_EXIT"); },
         [&] { return tool->GetIdName() == "wxID_EXIT" && tool->GetIdValue() == -1; }},
        {"ID value", [&] { SpinTo(pane, ID_ITEM_ID_VALUE, 77); }, [&] { return tool->GetIdValue() == 77; }},
        {"disabled", [&] { ClickCheckBox(pane, ID_DISABLED, true); }, [&] { return tool->IsDisabled(); }},
        {"never translate", [&] { ClickCheckBox(pane, ID_NO_TRANSLATE, true); },
         [&] { return tool->GetNoTranslate(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset per row, so that the count of 1 belongs to this edit and not to the rows before
        // it.
        modified = 0;
        c.edit();
        EXPECT_TRUE(c.stored());
        EXPECT_EQ(modified, 1);
        // The node keeps the kind's name, not the label.
        EXPECT_EQ(tree->GetItemText(NodeOf(tree, tool)), "Button");
    }
    // Losing the focus with nothing changed marks nothing.
    modified = 0;
    // The event is made by hand and sent to the pane itself, standing for the user leaving it
    // after the last edit has been stored.
    wxFocusEvent leave(wxEVT_KILL_FOCUS, pane->GetId());
    pane->GetEventHandler()->ProcessEvent(leave);
    EXPECT_EQ(modified, 0);
    EXPECT_EQ(undoSteps, 0);
}

TEST_F(ToolPanelTest, ChosenBitmapIsStoredAndShownAndCancelChangesNothing)
{
    BitmapListResourceItem* bitmaps = AddBitmapList("MyBitmapsFunc", 3, wxSize(32, 16));
    ToolItem* tool = AddTool(toolBar, desButtonItem, "Button");
    Load(tool);

    // The answer has to be registered before the click, because the chooser opens inside it.
    ExpectModal(wxID_CANCEL, "Choose bitmap");
    ClickButton(pane, ID_TOOL_CHOOSE_BITMAP);
    EXPECT_EQ(tool->GetBitmap(), nullptr);
    EXPECT_EQ(modified, 0);

    ExpectModalCall(
        [](wxDialog* chooser) {
            // ID_TOOL_SPINCTRL is also the id of a radio in the pane. Searching from the chooser
            // finds its spin control, which is what makes the cast right. Index 2 is the last of
            // the three bitmaps.
            static_cast<wxSpinCtrl*>(chooser->FindWindow(ID_TOOL_SPINCTRL))->SetValue(2);
            // No OK button is pressed here, so the handler transfers the data itself, and reports
            // wxID_OK only if that succeeded.
            return chooser->TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
        },
        "bitmap chooser");
    ClickButton(pane, ID_TOOL_CHOOSE_BITMAP);
    EXPECT_EQ(tool->GetBitmap(), bitmaps->GetBitmap(2));
    EXPECT_EQ(pane->GetPreview()->m_bitmap.GetSize(), wxSize(32, 16));
    EXPECT_EQ(modified, 1);
}

TEST_F(ToolPanelTest, APaneWhoseToolHasGoneShowsNothingAndStoresNothing)
{
    // A choice tool, so that its "Configure..." button is among the controls left over after the
    // deletion.
    ToolItem* tool = AddControlTool(desChoiceItem, "wxChoice");
    ToolItem* other = AddTool(toolBar, desButtonItem, "Button");
    Load(tool);
    ASSERT_EQ(pane->GetTool(), tool);

    // The pane is not told that its tool is deleted. GetTool must find that out by itself and
    // return null, and the test must not use the old pointer from here on.
    toolBar->DeleteChildFromTree(tool, tree);
    Select(other);
    EXPECT_EQ(pane->GetTool(), nullptr);
    // The record of the other tool is watched because it is now the selected one, where a leftover
    // edit would land if the pane stored into the selection.
    const std::string before = ItemRecordBytes(*other);
    modified = 0;
    // Radios, fields and buttons left over from the deleted tool do nothing.
    ClickRadio(pane, ID_TOOL_BUTTON);
    TypeText(pane, ID_ITEM_HELP, "typed");
    ClickButton(pane, ID_TOOL_CHOOSE_BITMAP);
    ClickButton(pane, ID_TOOL_CONFIGURE_CHOICE);
    // Refreshing must also cope with the missing tool; it neither fills the fields from the
    // selected button nor marks anything.
    pane->RefreshSelectedTool(true);
    EXPECT_EQ(ItemRecordBytes(*other), before);
    EXPECT_EQ(modified, 0);

    // Asked to keep its fields, it empties them instead.
    pane->ClearTool();
    // Unlike a spacer, which keeps the radios usable, an emptied pane disables them too, as there
    // is no tool whose kind could be changed.
    EXPECT_TRUE(EnabledKindControls().empty());
    for (int radio : kRadios)
        EXPECT_FALSE(IsEnabled(pane, radio));
    // The text typed after the deletion is gone as well.
    EXPECT_EQ(static_cast<wxTextCtrl*>(pane->FindWindow(ID_ITEM_HELP))->GetValue(), "");
}

TEST_F(ToolPanelTest, APaneStoresOnlyIntoItsOwnToolWhileItIsSelected)
{
    ToolItem* shown = AddTool(toolBar, desButtonItem, "Button");
    ToolItem* other = AddTool(toolBar, desButtonItem, "Button");
    Load(shown);
    // This moves the selection without loading the pane, so the tool shown and the tool selected
    // differ. The text typed next must reach neither of them.
    Select(other);
    const std::string before = ItemRecordBytes(*other);
    TypeText(pane, ID_TEXT, "not for the other tool");
    EXPECT_EQ(ItemRecordBytes(*other), before);
    EXPECT_EQ(shown->GetLabel(), "");
    EXPECT_EQ(modified, 0);
}

// The ID name box refuses, when its typing ends, a name the property dialogs
// refuse; the tool keeps its last good name.
TEST_F(ToolPanelTest, AnIdNameTheDialogsRefuseIsRefusedWhenItsTypingEnds)
{
    ToolItem* open = AddTool(toolBar, desButtonItem, "Open");
    open->SetIdName("ID_OPEN");
    ToolItem* close = AddTool(toolBar, desButtonItem, "Close");
    close->SetIdName("ID_CLOSE");
    // The shared check works on any pane with an ID name box, so it is handed two functions: one
    // that loads an item into this pane and one that reads its ID name. It deals in ResourceItem
    // pointers; the casts down hold because both items passed are tools.
    CheckIdNameRefusals(
        pane, open, close, [&](ResourceItem* tool) { Load(static_cast<ToolItem*>(tool)); },
        [](const ResourceItem* tool) { return static_cast<const ToolItem*>(tool)->GetIdName(); },
        "tool_pane_refused_id_name");
}
