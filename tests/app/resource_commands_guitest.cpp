// The commands that add and change dialogs, bitmap lists and bitmaps,
// menubars and toolbars: what each adds, its undo step, and that undo and
// redo give back the document's saved bytes; the function-name prompt; the
// test dialog; the resize dialog's range.
#include "app/BitmapResize.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "app/StartupSettings.h"
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/SizerItem.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "editor/EditorFrames.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "support/FrameFixture.h"
#include "support/TestSupport.h"
#include "views/DocumentTree.h"

#include <gtest/gtest.h>

#include <wx/config.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/spinctrl.h>
#include <wx/textdlg.h>
#include <wx/treectrl.h>

#include <functional>

namespace {

// Runs the main frame's commands on a live window and compares the document, the menu bar and the
// dialogs with what is expected. A dialog that a command opens is answered inside the call to Run,
// so its answers are queued with ExpectModal or ExpectModalCall beforehand. One test walks a table
// of CommandCase rows, whose setup builds items straight in the document; the others follow single
// commands through refusals, insert positions and editor frames. The tests share the fixture's
// frame, doc and tree, and select an item before running a command that works on it.
class ResourceCommandsTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
    }


    // Selects through the tree control, as a user would, then lets the pending events run so that
    // the frame has taken note of the selection before a command follows.
    void Select(ResourceItem* item)
    {
        tree->SelectItem(NodeOf(tree, item));
        PumpEvents();
    }

    // The item label carries its accelerator after a tab, so the text is cut there: "Undo: Add
    // dialog" remains whatever the shortcut is.
    wxString UndoLabel() const { return frame->GetMenuBar()->FindItem(CmdUndo)->GetItemLabel().BeforeFirst('\t'); }

};

// Answers the next function-name prompt with text.
void ResourceCommandsGuiAnswerName(const wxString& caption, const wxString& text, wxString* shown = nullptr)
{
    // The lambda runs later, when the command opens its prompt, so text is copied into it. The
    // pointer shown is kept as it is and must still be valid at that time.
    ExpectModalCall(
        [text, shown](wxDialog* dialog) {
            auto* entry = dynamic_cast<wxTextEntryDialog*>(dialog);
            // Another kind of dialog is cancelled, so the command under test gets no name from it.
            if (!entry)
                return int(wxID_CANCEL);
            // The prompt's initial text has to be read before SetValue replaces it.
            if (shown)
                *shown = entry->GetValue();
            entry->SetValue(text);
            return int(wxID_OK);
        },
        caption);
}

// Answers the refusal of a prompt: one box, its first line the prompt's
// own, then the reason.
void ExpectRefusal(const wxString& rejection, const wxString& reason)
{
    // Both strings are copied into the lambda, since the callers pass temporaries that are gone
    // when the box appears.
    ExpectModalCall(
        [rejection, reason](wxDialog* dialog) {
            auto* box = dynamic_cast<wxMessageDialog*>(dialog);
            EXPECT_NE(box, nullptr);
            // EXPECT_NE reports a wrong dialog but carries on, so the pointer is tested again
            // before it is used.
            if (box) {
                EXPECT_TRUE(box->GetMessage().StartsWith(rejection + "\n\n")) << box->GetMessage();
                EXPECT_TRUE(box->GetMessage().Contains(reason)) << box->GetMessage();
            }
            return int(wxID_OK);
        },
        "refusal: " + reason);
}

// One row of the command table. The test calls setup, then answers, runs the command id and calls
// check, and only after that tries undo and redo.
struct CommandCase
{
    const char* name;
    // Builds what the command needs and returns the item to select (null:
    // the tree's root).
    std::function<ResourceItem*(ResourceDocument&, DocumentTree*)> setup;
    int id;
    // Queues the replies to the dialogs the command opens. It is left empty for a command that
    // asks nothing, and the test checks for that before calling it.
    std::function<void()> answers;
    const char* undoText;  // null: the command records no step
    // Sees the document just after the command, before the undo, and so finds the new or changed
    // item in place.
    std::function<void(ResourceDocument&)> check;
};

// Builds a menubar whose top level holds count submenus labelled "Menu0", "Menu1" and so on. It
// works on the items directly and not through commands; the caller clears the undo history
// afterwards where that matters.
MenuBarResourceItem* MenuBarWithMenus(ResourceDocument& doc, DocumentTree* tree, int count)
{
    MenuBarResourceItem* bar = AddMenuBar(doc, "Bar", tree, false);
    for (int i = 0; i < count; ++i) {
        auto* menu = new MenuEntryItem(bar);
        // The entry is made a submenu because some cases select it and add entries beneath it.
        menu->SetType(desMenuItem, desMenuItemSubMenu, 0);
        menu->SetLabel(wxString::Format("Menu%d", i));
        bar->InsertChildInTree(menu, tree, -1, nullptr);
    }
    return bar;
}

// The bar starts with one tool, "First", so a check that finds the new tool with Last also shows
// that it went in behind an existing one.
ToolBarResourceItem* ToolBarWithTool(ResourceDocument& doc, DocumentTree* tree)
{
    ToolBarResourceItem* bar = AddToolBar(doc, "Tools", tree, false);
    bar->InsertChildInTree(new ToolItem(bar, desButtonItem, "First"), tree, -1, nullptr);
    return bar;
}

// Gives null for a parent without children. A dynamic_cast of null is null again, so a check that
// follows with ASSERT_NE fails in an orderly way when the command added nothing.
ResourceItem* Last(const ResourceItem* parent)
{
    return parent->GetChildren().empty() ? nullptr : parent->GetChildren().back();
}

std::vector<CommandCase> CommandCases()
{
    // Returning null makes the test skip Select, so these commands run with whatever selection the
    // new project starts with.
    auto root = [](ResourceDocument&, DocumentTree*) -> ResourceItem* { return nullptr; };
    // Makes the row for a command that adds a tool to a selected toolbar. The check lambda
    // outlives this call, so it holds subKind and label by value; label is a pointer, which works
    // because the rows pass string literals.
    auto toolCase = [](const char* name, int id, int subKind, const char* label, const char* undo) {
        return CommandCase{name, [](ResourceDocument& d, DocumentTree* t) -> ResourceItem* {
                               return ToolBarWithTool(d, t);
                           },
                           id, nullptr, undo, [subKind, label](ResourceDocument& d) {
                               auto* tool = dynamic_cast<ToolItem*>(Last(d.ToolBars().GetChild(0)));
                               ASSERT_NE(tool, nullptr);
                               EXPECT_EQ(tool->GetSubKind(), subKind);
                               EXPECT_EQ(tool->GetName(), label);
                           }};
    };
    return {
        {"add dialog", root, CmdAddDialog, [] { ResourceCommandsGuiAnswerName("Add dialog", "MyDialogFunc"); }, "Add dialog",
         [](ResourceDocument& d) {
             auto* dialog = dynamic_cast<DialogResourceItem*>(Last(&d.Dialogs()));
             // A fatal assertion returns from this lambda alone, which is why the checks return
             // void. The test then still goes on to the undo and redo of the same row.
             ASSERT_NE(dialog, nullptr);
             EXPECT_EQ(dialog->GetFunctionName(), "MyDialogFunc");
             // A new dialog has to come with its root sizer, since controls are inserted beneath
             // that.
             EXPECT_NE(dialog->GetRootSizer(), nullptr);
         }},
        {"add menubar", root, CmdAddMenuBar, [] { ResourceCommandsGuiAnswerName("Add menubar", "MyMenuBarFunc"); }, "Add menubar",
         [](ResourceDocument& d) {
             auto* bar = dynamic_cast<MenuBarResourceItem*>(Last(&d.MenuBars()));
             ASSERT_NE(bar, nullptr);
             EXPECT_EQ(bar->GetFunctionName(), "MyMenuBarFunc");
         }},
        {"add toolbar", root, CmdAddToolBar, [] { ResourceCommandsGuiAnswerName("Add toolbar", "MyToolBarFunc"); }, "Add toolbar",
         [](ResourceDocument& d) {
             auto* bar = dynamic_cast<ToolBarResourceItem*>(Last(&d.ToolBars()));
             ASSERT_NE(bar, nullptr);
             EXPECT_EQ(bar->GetFunctionName(), "MyToolBarFunc");
         }},
        {"add bitmap list", root, CmdAddBitmapList, [] { ResourceCommandsGuiAnswerName("Add bitmap list", "MyBitmapsFunc"); },
         "Add bitmap list",
         [](ResourceDocument& d) {
             auto* list = dynamic_cast<BitmapListResourceItem*>(Last(&d.BitmapLists()));
             ASSERT_NE(list, nullptr);
             EXPECT_EQ(list->GetFunctionName(), "MyBitmapsFunc");
         }},
        {"rename bitmap list",
         [](ResourceDocument& d, DocumentTree* t) -> ResourceItem* { return AddBitmapList(d, "Old", t); },
         CmdRenameBitmapList, [] { ResourceCommandsGuiAnswerName("Bitmap list dialog", "New"); }, "Rename bitmap list",
         [](ResourceDocument& d) {
             auto* list = dynamic_cast<BitmapListResourceItem*>(Last(&d.BitmapLists()));
             EXPECT_EQ(list->GetFunctionName(), "New");
         }},
        {"add bitmap",
         [](ResourceDocument& d, DocumentTree* t) -> ResourceItem* { return AddBitmapList(d, "Pics", t); },
         CmdAddBitmap, nullptr, "Add bitmap",
         [](ResourceDocument& d) {
             auto* bitmap = dynamic_cast<BitmapItem*>(Last(d.BitmapLists().GetChild(0)));
             ASSERT_NE(bitmap, nullptr);
             EXPECT_EQ(bitmap->GetImage().GetSize(), wxSize(16, 15));
             EXPECT_FALSE(bitmap->GetImage().HasMask());
             const unsigned char* p = bitmap->GetImage().GetData();
             // The three bytes are added as int, so the sum can't wrap round: 255 + 1 + 0 gives
             // 256, not 0. Zero therefore means that the first pixel is black.
             EXPECT_EQ(p[0] + p[1] + p[2], 0);
         }},
        {"add sub menu to a menubar",
         [](ResourceDocument& d, DocumentTree* t) -> ResourceItem* { return MenuBarWithMenus(d, t, 2); },
         CmdAddSubMenu, nullptr, "Add menu",
         [](ResourceDocument& d) {
             // The setup made "Menu0" and "Menu1". Had the command added nothing, the last child
             // would be "Menu1" and the label check below would fail.
             ResourceItem* added = Last(d.MenuBars().GetChild(0));
             EXPECT_EQ(added->GetSubKind(), desMenuItemSubMenu);
             EXPECT_EQ(dynamic_cast<MenuEntryItem*>(added)->GetLabel(), "Menu");
         }},
        {"add menu item into a menu",
         [](ResourceDocument& d, DocumentTree* t) -> ResourceItem* {
             // The menu is selected and not the bar, so the new entry belongs one level deeper.
             // The check follows the same path: first menubar, its first menu, that menu's last
             // child.
             return MenuBarWithMenus(d, t, 1)->GetChild(0);
         },
         CmdAddMenuItem, nullptr, "Add menu item",
         [](ResourceDocument& d) {
             auto* item = dynamic_cast<MenuEntryItem*>(Last(d.MenuBars().GetChild(0)->GetChild(0)));
             ASSERT_NE(item, nullptr);
             EXPECT_EQ(item->GetSubKind(), desMenuItemNormal);
             EXPECT_EQ(item->GetIdName(), "ID_MENU");
         }},
        {"add menu separator into a menu",
         [](ResourceDocument& d, DocumentTree* t) -> ResourceItem* {
             return MenuBarWithMenus(d, t, 1)->GetChild(0);
         },
         CmdAddMenuSeparator, nullptr, "Add menu separator",
         [](ResourceDocument& d) {
             EXPECT_EQ(Last(d.MenuBars().GetChild(0)->GetChild(0))->GetSubKind(), desMenuItemSeparator);
         }},
        toolCase("add tool spacer", CmdAddToolSpacer, desSpaceItem, "Spacer", "Add toolbar spacer"),
        toolCase("add tool button", CmdAddToolButton, desButtonItem, "Button", "Add toolbar button"),
        toolCase("add toggle button", CmdAddToolToggleButton, desToggleButtonItem, "ToggleButton",
                 "Add toolbar toggle button"),
        toolCase("add choice", CmdAddToolChoice, desChoiceItem, "wxChoice", "Add wxChoice"),
        toolCase("add combo box", CmdAddToolComboBox, desComboBoxItem, "wxComboBox", "Add wxComboBox"),
        toolCase("add text control", CmdAddToolTextCtrl, desTextCtrlItem, "wxTextCtrl", "Add wxTextCtrl"),
        toolCase("add spin control", CmdAddToolSpinCtrl, desSpinCtrlItem, "wxSpinCtrl", "Add wxSpinCtrl"),
    };
}

}  // namespace

// All rows run in one frame, each in a new project. The saved bytes are taken before and after the
// command: undo has to give the first set again and redo the second, which also covers properties
// that the row's own check doesn't look at.
TEST_F(ResourceCommandsTest, EachCommandChangesTheDocumentAndUndoRedoRestoreTheBytes)
{
    for (const CommandCase& c : CommandCases()) {
        SCOPED_TRACE(c.name);
        // The row before left the frame modified; the flag is cleared so that New has no changes
        // to ask about.
        frame->ClearModified();
        Run(CmdNewProject);
        // The document is fetched again after New, so that setup and the byte comparisons use the
        // one the frame now shows.
        doc = frame->GetDocument();
        ResourceItem* selected = c.setup(*doc, tree);
        if (selected)
            Select(selected);
        // Setup may have left steps and a modified flag. With both cleared, the undo label and
        // Modified() further down can only come from the command.
        frame->ClearUndoHistory();
        frame->ClearModified();
        const std::string before = doc->SaveToBytes();
        // The replies must be queued before Run, because the prompt opens and closes within it.
        if (c.answers)
            c.answers();
        Run(c.id);
        const std::string after = doc->SaveToBytes();
        EXPECT_NE(after, before);
        EXPECT_TRUE(Modified());
        c.check(*doc);
        if (!c.undoText) {
            EXPECT_EQ(UndoLabel(), "Undo: None");
            continue;
        }
        EXPECT_EQ(UndoLabel(), wxString("Undo: ") + c.undoText);
        frame->Undo();
        EXPECT_TRUE(doc->SaveToBytes() == before);
        frame->Redo();
        EXPECT_TRUE(doc->SaveToBytes() == after);
    }
}

// Every function-name prompt applies the rule the writers apply: a name in
// use, whatever its case, or one no generated function can have is refused
// with the reason, and the prompt asks again with the refused text.
TEST_F(ResourceCommandsTest, NamePromptsRefuseWhatTheWritersWouldAndAskAgain)
{
    // This name is taken by a dialog, yet the menubar, toolbar and bitmap list prompts must refuse
    // it too: names are shared by all four kinds.
    AddDialog(*doc, "MyDialogFunc", tree);
    struct Prompt
    {
        int command;
        const char* caption;
        const char* rejection;
    };
    const Prompt prompts[] = {
        {CmdAddDialog, "Add dialog", "Invalid dialog name or name already in use."},
        {CmdAddMenuBar, "Add menubar", "Invalid name or name already in use."},
        {CmdAddToolBar, "Add toolbar", "Invalid name or name already in use."},
        {CmdAddBitmapList, "Add bitmap list", "Invalid bitmap list name or name already in use."},
    };
    struct Refused
    {
        const char* typed;
        const char* reason;
    };
    const Refused refused[] = {
        {"MyDialogFunc", "already used by dialog \"MyDialogFunc\""},
        {"mydialogfunc", "already used by dialog \"MyDialogFunc\""},
        {"", "empty"},
        {"my menu bar", "holds a blank"},
        {"My icons", "holds a blank"},
        {"class", "keyword"},
        {"wxTheApp", "defined by the toolkit"},
    };
    int added = 0;
    for (const Prompt& prompt : prompts) {
        for (const Refused& r : refused) {
            SCOPED_TRACE(wxString(prompt.caption) + ": " + r.typed);
            const std::string before = doc->SaveToBytes();
            wxString shownAgain;
            ResourceCommandsGuiAnswerName(prompt.caption, wxString::FromUTF8(r.typed));
            ExpectRefusal(prompt.rejection, r.reason);
            // Asked again with the refused text; cancelled.
            ExpectModalCall(
                [&shownAgain](wxDialog* dialog) {
                    if (auto* entry = dynamic_cast<wxTextEntryDialog*>(dialog))
                        shownAgain = entry->GetValue();
                    return int(wxID_CANCEL);
                },
                "the prompt again");
            // Three dialogs follow one another in this call: the prompt with the bad name, the
            // refusal, and the prompt again. The last lambda writes to shownAgain by reference, so
            // the command has to finish within this iteration.
            Run(prompt.command);
            CheckModalExpectations();
            EXPECT_EQ(shownAgain, wxString::FromUTF8(r.typed));
            EXPECT_TRUE(doc->SaveToBytes() == before);
        }
        // After its refusals each prompt still has to take a good name. The counter gives
        // "Added0Func" to the dialog and goes up to "Added3Func" for the bitmap list; the rename
        // below relies on the first.
        ResourceCommandsGuiAnswerName(prompt.caption, wxString::Format("Added%dFunc", added++));
        Run(prompt.command);
    }
    // One dialog made at the start and one resource for each of the four prompts make five; a
    // refused name that slipped through would raise the sum.
    EXPECT_EQ(doc->Dialogs().GetChildCount() + doc->MenuBars().GetChildCount() + doc->ToolBars().GetChildCount() +
                  doc->BitmapLists().GetChildCount(),
              5u);

    // Renaming a list: its own name is no clash, another resource's is.
    BitmapListResourceItem* list = AddBitmapList(*doc, "Pics", tree);
    Select(list);
    frame->ClearModified();
    // Differs from the dialog's "Added0Func" in case alone and is still refused. The command then
    // asks again, and the second queued name, the list's own, is accepted.
    ResourceCommandsGuiAnswerName("Bitmap list dialog", "added0func");
    ExpectRefusal("Invalid bitmap list name or name already in use.", "already used by dialog \"Added0Func\"");
    ResourceCommandsGuiAnswerName("Bitmap list dialog", "Pics");
    Run(CmdRenameBitmapList);
    EXPECT_EQ(list->GetFunctionName(), "Pics");
}

// Starts with Item0, Item1, Item2 and Item1 selected. Inserting before puts the new item at 1 and
// moves Item1 to 2; inserting after then puts the separator at 3. Had the selection moved to the
// new item, the separator would land at 2 and index 3 would hold Item1.
TEST_F(ResourceCommandsTest, NewMenuItemsGoBeforeOrAfterTheSelectedOne)
{
    MenuBarResourceItem* bar = MenuBarWithMenus(*doc, tree, 1);
    ResourceItem* menu = bar->GetChild(0);
    for (int i = 0; i < 3; ++i) {
        auto* item = new MenuEntryItem(menu);
        item->SetLabel(wxString::Format("Item%d", i));
        menu->InsertChildInTree(item, tree, -1, nullptr);
    }
    ResourceItem* second = menu->GetChild(1);
    Select(second);
    frame->SetInsertBefore(true);
    Run(CmdAddMenuItem);
    EXPECT_EQ(menu->IndexOf(second), 2);
    EXPECT_EQ(dynamic_cast<MenuEntryItem*>(menu->GetChild(1))->GetLabel(), "Menu item");
    frame->SetInsertBefore(false);
    Run(CmdAddMenuSeparator);
    EXPECT_EQ(menu->GetChild(3)->GetSubKind(), desMenuItemSeparator);
    // The selection stays where it was.
    EXPECT_EQ(frame->GetSelectedNode(), second);
}

// The new dialog already has a root sizer, but a sizer is no control, so the first command ends in
// a message box. With a button beneath the sizer the second command opens the dialog itself.
TEST_F(ResourceCommandsTest, TestDialogNeedsAChildWindow)
{
    DialogResourceItem* dialog = AddDialog(*doc, "MyDialogFunc", tree);
    Select(dialog);
    // The test commands need the dialog in the editor, so the test stops here if selecting it did
    // not put it there.
    ASSERT_EQ(EditedDialog(), dialog);
    ExpectModal(wxID_OK, "Dialog contains no controls.");
    Run(CmdTestDialog);

    SizerItem* root = dialog->GetRootSizer();
    root->InsertChildInTree(new ButtonItem(NewControlArgs(root, "ID_OK").Sizer(0, SizerAll, 5), "OK"), tree, -1,
                            nullptr);
    // The button was inserted directly into the item and not by a command, so the editor is shown
    // anew before the dialog is tried.
    frame->ShowNodeEditor();
    ExpectModal(wxID_CANCEL, "MyDialogFunc");
    Run(CmdTestResizableDialog);
}

// The upper limit of the width follows the bitmap: 64 for a width of 16, but 100 for a width of
// 100. With a fixed limit of 64 the control could not hold 100, and pressing OK without a change
// would shrink the bitmap.
TEST_F(ResourceCommandsTest, ResizeDialogKeepsALargeBitmapsSizeOnOk)
{
    struct Case
    {
        wxSize current;
        int setWidth;  // 0: leave the spin control as it is
        wxSize expected;
    };
    const Case cases[] = {
        {{100, 80}, 0, {100, 80}},
        {{16, 15}, 64, {64, 15}},
        {{16, 15}, 0, {16, 15}},
    };
    for (const Case& c : cases) {
        ExpectModalCall(
            [&c](wxDialog* dialog) {
                std::vector<wxSpinCtrl*> spins;
                // Collects the spin controls among the dialog's direct children in the order they
                // were created; the width comes first.
                for (wxWindow* child : dialog->GetChildren())
                    if (auto* spin = dynamic_cast<wxSpinCtrl*>(child))
                        spins.push_back(spin);
                // Cancels before spins[0] is read when the dialog is not built as expected.
                if (spins.size() != 2)
                    return int(wxID_CANCEL);
                EXPECT_EQ(spins[0]->GetMin(), 2);
                EXPECT_EQ(spins[0]->GetMax(), std::max(64, c.current.x));
                // In the second case 64 is just within the range, and the height must stay 15
                // although the width changes.
                if (c.setWidth)
                    spins[0]->SetValue(c.setWidth);
                return int(wxID_OK);
            },
            "Resize bitmap");
        wxSize size;
        ASSERT_TRUE(AskForBitmapSize(frame, c.current, &size));
        EXPECT_EQ(size, c.expected);
    }
}

TEST_F(ResourceCommandsTest, SourceEntriesOpenOnceAndOnlyInsideTheProjectDirectory)
{
    // Setting the path and clearing unnamed gives the document a project directory without saving
    // it. "inside.py" then lies in that directory, while "../outside.py" leads out of it.
    doc->path = TempDir() + "/app.pnx";
    doc->unnamed = false;
    ResourceItem* outside = doc->AddPythonSource("../outside.py", tree);
    ResourceItem* inside = doc->AddPythonSource("inside.py", tree);
    // Counts the Python editors among all top-level windows, so a second frame for the same entry
    // would be noticed even if the entry had lost track of it.
    auto openEditors = [] {
        int count = 0;
        for (wxWindow* window : wxTopLevelWindows)
            count += dynamic_cast<ScriptFrame*>(window) != nullptr;
        return count;
    };

    // The command queues the entry; the frame opens it, or says why not,
    // when it is next idle, which Run lets happen.
    Select(outside);
    ExpectModal(wxID_OK, "outside.py");
    Run(CmdEditPythonSource);
    EXPECT_EQ(openEditors(), 0);

    // The frame is remembered while it lives: a second command raises it,
    // and after it closed a new one opens.
    Select(inside);
    Run(CmdEditPythonSource);
    ASSERT_EQ(openEditors(), 1);
    auto* entry = dynamic_cast<SourceFileItem*>(inside);
    wxWindow* first = frame->EditorFrameOf(*entry);
    ASSERT_NE(first, nullptr);
    Run(CmdEditPythonSource);
    EXPECT_EQ(openEditors(), 1);
    // Destroy on a top-level window deletes it later, at idle time, so the test waits until the
    // entry no longer has a frame. Running the command sooner could meet the old one.
    first->Destroy();
    ASSERT_TRUE(WaitFor([&] { return frame->EditorFrameOf(*entry) == nullptr; },
                        "the destroyed editor frame to leave the source entry"));
    Run(CmdEditPythonSource);
    EXPECT_EQ(openEditors(), 1);
    EXPECT_NE(frame->EditorFrameOf(*entry), nullptr);
    // The frame is closed and the events are run, so that no Python editor is left when the C++
    // entry is tried.
    frame->EditorFrameOf(*entry)->Destroy();
    PumpEvents();

    // A C++ entry without a header opens too.
    auto* cpp = dynamic_cast<SourceFileItem*>(doc->AddCppSource("app.cpp", "", tree));
    Select(cpp);
    Run(CmdEditCppSource);
    ASSERT_NE(frame->EditorFrameOf(*cpp), nullptr);
    // A C++ entry gets a SourceFrame, where the Python entry above was counted as a ScriptFrame.
    EXPECT_NE(dynamic_cast<SourceFrame*>(frame->EditorFrameOf(*cpp)), nullptr);
    frame->EditorFrameOf(*cpp)->Destroy();
    PumpEvents();
}
