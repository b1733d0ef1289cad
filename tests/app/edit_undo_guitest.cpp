// Undo after each command that renames a resource or edits in a pane: the
// edit is a step of its own, so Undo takes back exactly that edit and leaves
// the older, unrelated step in the history; Redo repeats it. Repeated edits
// of one field are one step.
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/BitmapListsFolderItem.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/SizerItem.h"
#include "items/StaticBitmapItems.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "layouts/LayoutIds.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "model/UndoAction.h"
#include "support/FrameFixture.h"
#include "support/TestSupport.h"
#include "views/DocumentTree.h"
#include "views/MenuItemPanel.h"
#include "views/NodeEditors.h"
#include "views/ToolPanel.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/config.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/treectrl.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The members are the table's to reach.
class EditUndoTest : public FrameFixture
{
public:
    void SetUp() override
    {
        OpenFrame(LargeGeometry());
        BuildDocument();
    }

    // The dialog "Main" with a static bitmap that shows Icons[1]; the list
    // Icons with two bitmaps; the menubar "Menus" (File > Open); the
    // toolbar "Tools" (a button).
    void BuildDocument()
    {
        icons = AddBitmapList(*doc, "Icons", tree);
        for (int i = 0; i < 2; ++i) {
            auto* bitmap = new BitmapItem(wxString::Format("icon%d", i), icons);
            wxImage image(4, 4);
            image.SetRGB(wxRect(0, 0, 4, 4), 60 * i, 100, 200);
            bitmap->SetImage(image);
            icons->InsertChildInTree(bitmap, tree, -1, nullptr);
        }
        main = AddDialog(*doc, "Main", tree);
        SizerItem* root = main->GetRootSizer();
        picture = new StaticBitmapItem(NewControlArgs(root, "ID_PICTURE").Sizer(0, SizerAll, 5).Size(16, 16));
        picture->SetBitmap(icons->GetBitmap(1));
        root->InsertChildInTree(picture, tree, -1, nullptr);

        MenuBarResourceItem* bar = AddMenuBar(*doc, "Menus", tree, false);
        auto* file = new MenuEntryItem(bar);
        file->SetType(desMenuItem, desMenuItemSubMenu, 0);
        file->SetLabel("&File");
        file->SetName("&File");
        bar->InsertChildInTree(file, tree, -1, nullptr);
        open = new MenuEntryItem(file);
        open->SetLabel("&Open");
        open->SetName("&Open");
        open->SetIdName("ID_OPEN");
        file->InsertChildInTree(open, tree, -1, nullptr);

        ToolBarResourceItem* tools = AddToolBar(*doc, "Tools", tree, false);
        tool = new ToolItem(tools, desButtonItem, "Button");
        tool->SetLabel("Open");
        tool->SetIdName("ID_TOOL_OPEN");
        tools->InsertChildInTree(tool, tree, -1, nullptr);
    }


    void Select(ResourceItem* item)
    {
        ASSERT_TRUE(NodeOf(tree, item).IsOk());
        tree->SelectItem(NodeOf(tree, item));
        PumpEvents();
    }

    // An older step that has nothing to do with the edit under test.
    void RecordUnrelatedStep()
    {
        ASSERT_TRUE(frame->PushUndo(UndoDialogContent, main, "Add wxButton"));
        SizerItem* root = main->GetRootSizer();
        root->InsertChildInTree(new ButtonItem(NewControlArgs(root, "ID_MORE").Sizer(0, SizerAll, 5), "More"), tree,
                                -1, nullptr);
    }

    wxString UndoLabel() const { return frame->GetMenuBar()->FindItem(CmdUndo)->GetItemLabel().BeforeFirst('\t'); }

    MenuItemPanel* MenuPane() const { return frame->GetNodeEditors().GetMenuItemPanel(); }
    ToolPanel* ToolPane() const { return frame->GetNodeEditors().GetToolPanel(); }

    BitmapListResourceItem* icons = nullptr;
    DialogResourceItem* main = nullptr;
    StaticBitmapItem* picture = nullptr;
    MenuEntryItem* open = nullptr;
    ToolItem* tool = nullptr;
};

// ---- The user's edits in a pane, each with the event the toolkit sends -------

// SetValue of a text field or combo box sends wxEVT_TEXT itself.
void TypeInPane(wxWindow* pane, int id, const wxString& text)
{
    wxWindow* field = pane->FindWindow(id);
    ASSERT_NE(field, nullptr) << id;
    if (auto* combo = dynamic_cast<wxComboBox*>(field))
        combo->SetValue(text);
    else
        static_cast<wxTextCtrl*>(field)->SetValue(text);
}

void Click(wxWindow* pane, int id)
{
    wxWindow* control = pane->FindWindow(id);
    ASSERT_NE(control, nullptr) << id;
    wxCommandEvent event;
    if (auto* check = dynamic_cast<wxCheckBox*>(control)) {
        check->SetValue(!check->GetValue());
        event.SetEventType(wxEVT_CHECKBOX);
        event.SetInt(check->GetValue() ? 1 : 0);
    } else {
        static_cast<wxRadioButton*>(control)->SetValue(true);
        event.SetEventType(wxEVT_RADIOBUTTON);
        event.SetInt(1);
    }
    event.SetEventObject(control);
    event.SetId(id);
    control->GetEventHandler()->ProcessEvent(event);
}

// Answers the next function-name prompt with text.
void AnswerName(const wxString& caption, const wxString& text)
{
    ExpectModalCall(
        [text](wxDialog* dialog) {
            auto* entry = dynamic_cast<wxTextEntryDialog*>(dialog);
            if (!entry)
                return int(wxID_CANCEL);
            entry->SetValue(text);
            return int(wxID_OK);
        },
        caption);
}

struct EditCase
{
    const char* name;
    // The item to select before the edit.
    std::function<ResourceItem*(EditUndoTest&)> select;
    std::function<void(EditUndoTest&)> edit;
    const char* undoText;
};

std::vector<EditCase> EditCases()
{
    auto menuEntry = [](EditUndoTest& t) -> ResourceItem* { return t.open; };
    auto toolItem = [](EditUndoTest& t) -> ResourceItem* { return t.tool; };
    auto menuPane = [](EditUndoTest& t) -> wxWindow* { return t.MenuPane(); };
    auto toolPane = [](EditUndoTest& t) -> wxWindow* { return t.ToolPane(); };
    return {
        {"rename a bitmap list a static bitmap shows", [](EditUndoTest& t) -> ResourceItem* { return t.icons; },
         [](EditUndoTest& t) {
             AnswerName("Bitmap list dialog", "Pictures");
             t.Run(CmdRenameBitmapList);
         },
         "Rename bitmap list"},
        {"add a bitmap list", [](EditUndoTest&) -> ResourceItem* { return nullptr; },
         [](EditUndoTest& t) {
             AnswerName("Add bitmap list", "MoreIcons");
             t.Run(CmdAddBitmapList);
         },
         "Add bitmap list"},
        // Typed letter by letter: one step for the field.
        {"menu item label", menuEntry,
         [=](EditUndoTest& t) {
             for (const char* text : {"&O", "&Op", "&Ope", "&Open file"})
                 TypeInPane(menuPane(t), ID_ITEM_LABEL, text);
         },
         "Edit menu item"},
        {"menu item help text", menuEntry, [=](EditUndoTest& t) { TypeInPane(menuPane(t), ID_ITEM_HELP, "Opens a file"); },
         "Edit menu item"},
        {"menu item shortcut", menuEntry, [=](EditUndoTest& t) { TypeInPane(menuPane(t), ID_ITEM_SHORTCUT, "O"); },
         "Edit menu item"},
        {"menu item identifier name", menuEntry,
         [=](EditUndoTest& t) { TypeInPane(menuPane(t), ID_ITEM_ID_NAME, "ID_OPEN_FILE"); }, "Edit menu item"},
        {"menu item Ctrl key", menuEntry, [=](EditUndoTest& t) { Click(menuPane(t), ID_ITEM_CTRL); },
         "Edit menu item"},
        {"menu item type", menuEntry, [=](EditUndoTest& t) { Click(menuPane(t), ID_ITEM_CHECKABLE); },
         "Edit menu item"},
        {"tool label", toolItem,
         [=](EditUndoTest& t) {
             for (const char* text : {"S", "Sa", "Save"})
                 TypeInPane(toolPane(t), ID_TEXT, text);
         },
         "Edit tool"},
        {"tool tooltip", toolItem, [=](EditUndoTest& t) { TypeInPane(toolPane(t), ID_TOOL_TOOLTIP, "Opens a file"); },
         "Edit tool"},
        {"tool help text", toolItem, [=](EditUndoTest& t) { TypeInPane(toolPane(t), ID_ITEM_HELP, "Long help"); },
         "Edit tool"},
        {"tool disabled", toolItem, [=](EditUndoTest& t) { Click(toolPane(t), ID_DISABLED); }, "Edit tool"},
        {"tool kind", toolItem, [=](EditUndoTest& t) { Click(toolPane(t), ID_TOOL_TOGGLE); }, "Edit tool"},
    };
}

}  // namespace

TEST_F(EditUndoTest, EachRenameAndPaneEditIsOneStepThatUndoTakesBack)
{
    for (const EditCase& c : EditCases()) {
        SCOPED_TRACE(c.name);
        // A fresh document for each case.
        frame->ClearModified();
        Run(CmdNewProject);
        doc = frame->GetDocument();
        BuildDocument();
        frame->ClearUndoHistory();
        ASSERT_NO_FATAL_FAILURE(RecordUnrelatedStep());
        if (ResourceItem* item = c.select(*this))
            Select(item);
        else
            tree->SelectItem(tree->GetRootItem());
        PumpEvents();
        const std::string before = doc->SaveToBytes();
        frame->ClearModified();

        ASSERT_NO_FATAL_FAILURE(c.edit(*this));
        PumpEvents();
        const std::string after = doc->SaveToBytes();
        EXPECT_NE(after, before);
        EXPECT_TRUE(Modified());
        EXPECT_EQ(UndoLabel(), wxString("Undo: ") + c.undoText);
        if (UndoSteps().size() != 2u) {
            ADD_FAILURE() << "the edit recorded " << UndoSteps().size() - 1 << " steps";
            continue;
        }

        frame->Undo();
        PumpEvents();
        EXPECT_TRUE(doc->SaveToBytes() == before) << "Undo took back more or less than the edit";
        ASSERT_EQ(UndoSteps().size(), 1u);
        EXPECT_EQ(UndoSteps().back()->GetDescription(), "Add wxButton");
        frame->Redo();
        PumpEvents();
        EXPECT_TRUE(doc->SaveToBytes() == after);
        // Back to the older step: the static bitmap shows the bitmap it
        // showed, whatever its list is called meanwhile.
        frame->Undo();
        frame->Undo();
        PumpEvents();
        auto* shown = static_cast<StaticBitmapItem*>(
            static_cast<DialogResourceItem*>(doc->dialogs->GetChild(0))->GetRootSizer()->GetChild(0));
        ASSERT_NE(shown->GetBitmap(), nullptr);
        EXPECT_EQ(shown->GetBitmap()->GetBitmapName(), "icon1");
        EXPECT_EQ(static_cast<DialogResourceItem*>(doc->dialogs->GetChild(0))->GetRootSizer()->GetChildCount(), 1u);
    }
}

TEST_F(EditUndoTest, EditsOfOtherFieldsOrAfterAnUndoAreStepsOfTheirOwn)
{
    Select(open);
    ASSERT_NE(MenuPane(), nullptr);
    frame->ClearUndoHistory();
    TypeInPane(MenuPane(), ID_ITEM_LABEL, "&Op");
    TypeInPane(MenuPane(), ID_ITEM_LABEL, "&Open it");
    EXPECT_EQ(UndoSteps().size(), 1u);
    TypeInPane(MenuPane(), ID_ITEM_HELP, "Help");
    EXPECT_EQ(UndoSteps().size(), 2u);
    // Back to the label: a new step, since another field came between.
    TypeInPane(MenuPane(), ID_ITEM_LABEL, "&Open");
    EXPECT_EQ(UndoSteps().size(), 3u);
    frame->Undo();
    PumpEvents();
    auto* entry = static_cast<MenuEntryItem*>(doc->menuBars->GetChild(0)->GetChild(0)->GetChild(0));
    EXPECT_EQ(entry->GetLabel(), "&Open it");
    EXPECT_EQ(tree->GetItemText(NodeOf(tree, entry)), "&Open it");
    // The pane shows the entry the step put back, and an edit after the
    // undo is a step of its own.
    Select(entry);
    ASSERT_NE(MenuPane(), nullptr);
    EXPECT_EQ(MenuPane()->GetEntry(), entry);
    EXPECT_EQ(static_cast<wxTextCtrl*>(MenuPane()->FindWindow(ID_ITEM_LABEL))->GetValue(), "&Open it");
    TypeInPane(MenuPane(), ID_ITEM_LABEL, "&Open again");
    EXPECT_EQ(UndoSteps().size(), 3u);
    EXPECT_FALSE(frame->CanRedo());

    // Loading an entry into the pane, or leaving it unchanged, records nothing.
    frame->ClearUndoHistory();
    Select(tool);
    Select(entry);
    Select(tool);
    EXPECT_FALSE(frame->CanUndo());
}

TEST_F(EditUndoTest, ARenamedListAndAListThatTookItsNameComeBackApart)
{
    // The static bitmap shows Icons[1]; the list is renamed and a new list
    // takes its old name. Undoing all of it must leave the static bitmap
    // with the bitmap it showed, not with the new list's.
    const std::string original = doc->SaveToBytes();
    BitmapItem* shown = icons->GetBitmap(1);
    frame->ClearUndoHistory();
    ASSERT_NO_FATAL_FAILURE(RecordUnrelatedStep());
    Select(icons);
    AnswerName("Bitmap list dialog", "Pictures");
    Run(CmdRenameBitmapList);
    tree->SelectItem(tree->GetRootItem());
    AnswerName("Add bitmap list", "Icons");
    Run(CmdAddBitmapList);
    auto* taken = static_cast<BitmapListResourceItem*>(doc->bitmapLists->GetChild(1));
    for (int i = 0; i < 2; ++i) {
        auto* bitmap = new BitmapItem(wxString::Format("other%d", i), taken);
        bitmap->SetImage(wxImage(2, 2));
        taken->InsertChildInTree(bitmap, tree, -1, nullptr);
    }
    ASSERT_EQ(UndoSteps().size(), 3u);

    frame->Undo();  // the added list
    frame->Undo();  // the rename
    EXPECT_EQ(icons->GetFunctionName(), "Icons");
    frame->Undo();  // the older step
    PumpEvents();
    EXPECT_TRUE(doc->SaveToBytes() == original);
    auto* back = static_cast<StaticBitmapItem*>(
        static_cast<DialogResourceItem*>(doc->dialogs->GetChild(0))->GetRootSizer()->GetChild(0));
    EXPECT_EQ(back->GetBitmap(), shown);
}
