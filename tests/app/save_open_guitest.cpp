// Saving and opening as the user meets them: Open keeps the undo history
// until another document really replaces the current one, the save question
// leaves a saved document named, titled and unmodified, Save as gives a
// name without an extension ".pnx", and a save names the text the resource
// file can't hold.
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "items/DialogResourceItem.h"
#include "items/LabelItems.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/SizerItem.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "model/UndoAction.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/config.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/treectrl.h>

namespace {

const wxString kJapanese = wxString::FromUTF8("\xe6\x97\xa5\xe6\x9c\xac");
const wxString kEmDash = wxString::FromUTF8("\xe2\x80\x94");

class SaveOpenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxConfigBase::Get()->DeleteAll();
        frame = CreateMainWindow(WindowGeometry());
        PumpEvents(20);
        tree = frame->GetTreeCtrl();
    }
    void TearDown() override
    {
        if (frame) {
            frame->m_modified = false;
            frame->Destroy();
        }
        PumpEvents();
        wxConfigBase::Get()->DeleteAll();
    }

    void Run(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        PumpEvents();
    }

    ResourceDocument* Doc() const { return frame->GetDocument(); }
    wxString RootLabel() const { return tree->GetItemText(tree->GetRootItem()); }

    // A saved resource file with one dialog, in dir (a fresh one when empty).
    wxString WriteResourceFile(const wxString& name, const wxString& dir = wxString())
    {
        ResourceDocument doc;
        doc.AddDialog("SavedFunc", nullptr);
        doc.path = (dir.empty() ? TempDir() : dir) + "/" + name;
        doc.unnamed = false;
        wxString error;
        EXPECT_TRUE(doc.Save(&error)) << error;
        return doc.path;
    }

    // One step in the history, made through the document the frame shows.
    void RecordStep()
    {
        DialogResourceItem* dialog = Doc()->AddDialog("EditedFunc", tree);
        ASSERT_TRUE(frame->PushUndo(UndoDialogAdded, dialog, "Add dialog"));
        frame->m_modified = false;
    }

    MainFrame* frame = nullptr;
    wxTreeCtrl* tree = nullptr;
};

}  // namespace

TEST_F(SaveOpenTest, OpenKeepsTheHistoryUntilAnotherDocumentReplacesIt)
{
    const wxString good = WriteResourceFile("good.pnx");
    const wxString damaged = TempDir() + "/damaged.pnx";
    WriteFileBytes(damaged, ReadFileBytes(good).substr(0, 20));
    struct Case
    {
        const char* name;
        std::function<void()> answer;  // the open dialog and what follows
        bool replaced;
    };
    const Case cases[] = {
        {"cancelled", [&] { ExpectFileDialog(good, wxID_CANCEL); }, false},
        {"damaged file",
         [&] {
             ExpectFileDialog(damaged);
             ExpectModal(wxID_OK, "damaged.pnx");
         },
         false},
        {"a file that loads", [&] { ExpectFileDialog(good); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run(CmdNewProject);
        ASSERT_NO_FATAL_FAILURE(RecordStep());
        ResourceDocument* before = Doc();
        c.answer();
        Run(CmdOpen);
        EXPECT_EQ(Doc() != before, c.replaced);
        EXPECT_EQ(frame->CanUndo(), !c.replaced);
        if (!c.replaced) {
            // The kept step still takes back what it recorded.
            frame->Undo();
            EXPECT_EQ(Doc()->dialogs->GetChildCount(), 0u);
            frame->m_modified = false;
        }
    }
}

TEST_F(SaveOpenTest, SavingAtTheSaveQuestionLeavesTheDocumentNamedEvenWhenOpenIsCancelled)
{
    const wxString path = TempDir() + "/answered.pnx";
    Doc()->AddDialog("MyDialogFunc", tree);
    frame->m_modified = true;
    ExpectModal(wxID_YES, "Resource has been modified. Save?");
    ExpectFileDialog(path);
    ExpectFileDialog(path, wxID_CANCEL);
    Run(CmdOpen);
    EXPECT_TRUE(wxFileName::FileExists(path));
    EXPECT_FALSE(Doc()->unnamed);
    EXPECT_EQ(Doc()->path, path);
    EXPECT_EQ(frame->GetTitle(), "Panelsmith - " + path);
    EXPECT_EQ(RootLabel(), "answered.pnx");
    EXPECT_FALSE(frame->m_modified);

    // A named document: Yes saves and clears the flag just the same.
    frame->m_modified = true;
    ExpectModal(wxID_YES, "Resource has been modified. Save?");
    ExpectFileDialog(path, wxID_CANCEL);
    Run(CmdOpen);
    EXPECT_FALSE(frame->m_modified);

    // Cancelling the name keeps everything as it was.
    Run(CmdNewProject);
    frame->m_modified = true;
    ExpectModal(wxID_YES, "Resource has been modified. Save?");
    ExpectFileDialog(TempDir() + "/never.pnx", wxID_CANCEL);
    Run(CmdOpen);
    EXPECT_TRUE(Doc()->unnamed);
    EXPECT_TRUE(frame->m_modified);
    EXPECT_EQ(frame->GetTitle(), "Panelsmith");
}

TEST(ResourceExtension, IsAddedOnlyToANameWithoutOne)
{
    struct Case
    {
        const char* typed;
        const char* saved;
    };
    const Case cases[] = {
        {"/tmp/plain", "/tmp/plain.pnx"},
        {"/tmp/plain.pnx", "/tmp/plain.pnx"},
        {"/tmp/plain.PNX", "/tmp/plain.PNX"},
        {"/tmp/notes.txt", "/tmp/notes.txt"},
        {"/tmp/dotted.", "/tmp/dotted.pnx"},
        {"/tmp/my.dir/plain", "/tmp/my.dir/plain.pnx"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithResourceExtension(c.typed), c.saved) << c.typed;
}

TEST_F(SaveOpenTest, SaveAsWithoutAnExtensionWritesAFileThatOpenAndTheHistoryTakeBack)
{
    const wxString dir = TempDir();
    ExpectFileDialog(dir + "/plain");
    Run(CmdSaveAs);
    const wxString saved = dir + "/plain.pnx";
    EXPECT_TRUE(wxFileName::FileExists(saved));
    EXPECT_FALSE(wxFileName::FileExists(dir + "/plain"));
    EXPECT_EQ(Doc()->path, saved);
    EXPECT_EQ(frame->GetTitle(), "Panelsmith - " + saved);
    EXPECT_EQ(RootLabel(), "plain.pnx");

    // Through the history it opens as a resource file again.
    Run(CmdNewProject);
    ASSERT_EQ(frame->GetMenuBar()->FindItem(CmdFileHistory1)->GetItemLabelText(), "1) " + saved);
    Run(CmdFileHistory1);
    EXPECT_EQ(Doc()->path, saved);

    // The name with the extension was not the one the dialog asked about:
    // an existing file is not replaced without asking.
    const wxString taken = WriteResourceFile("taken.pnx", dir);
    const std::string bytes = ReadFileBytes(taken);
    Run(CmdNewProject);
    ExpectFileDialog(dir + "/taken");
    ExpectModal(wxID_NO, "already exists");
    Run(CmdSaveAs);
    EXPECT_EQ(ReadFileBytes(taken), bytes);
    EXPECT_TRUE(Doc()->unnamed);
    ExpectFileDialog(dir + "/taken");
    ExpectModal(wxID_YES, "already exists");
    Run(CmdSaveAs);
    EXPECT_NE(ReadFileBytes(taken), bytes);
    EXPECT_EQ(Doc()->path, taken);
}

TEST_F(SaveOpenTest, ASaveNamesTheItemsWhoseTextComesBackAsQuestionMarks)
{
    const wxString path = TempDir() + "/text.pnx";
    DialogResourceItem* dialog = Doc()->AddDialog("Main", tree);
    SizerItem* root = dialog->GetRootSizer();
    root->InsertChild(new StaticTextItem(NewControlArgs(root, "ID_TEXT"), kJapanese), -1);
    MenuBarResourceItem* bar = Doc()->AddMenuBar("Menus", tree, false);
    auto* entry = new MenuEntryItem(bar);
    entry->SetLabel("Save " + kEmDash + " all");
    entry->SetName("Save all");
    bar->InsertChild(entry, -1);

    wxString shown;
    ExpectFileDialog(path);
    ExpectModalCall(
        [&shown](wxDialog* box) {
            if (auto* message = dynamic_cast<wxMessageDialogBase*>(box))
                shown = message->GetMessage();
            return int(wxID_OK);
        },
        "the save's warning");
    Run(CmdSave);
    // Saved all the same, with "?" in place of each character.
    EXPECT_TRUE(wxFileName::FileExists(path));
    EXPECT_FALSE(frame->m_modified);
    std::unique_ptr<ResourceDocument> back = ResourceDocument::Load(path, nullptr);
    ASSERT_TRUE(back);
    EXPECT_NE(ReadFileBytes(path).find("Save ? all"), std::string::npos);
    EXPECT_TRUE(shown.Contains(kJapanese.Mid(0, 1) + "  " + kJapanese.Mid(1, 1) + "  " + kEmDash)) << shown;
    EXPECT_TRUE(shown.Contains("Main > wxBoxSizer V > wxStaticText")) << shown;
    EXPECT_TRUE(shown.Contains("Menus > Save all")) << shown;

    // Text the file holds saves without a word.
    static_cast<StaticTextItem*>(root->GetChild(0))->label = "plain";
    entry->SetLabel("Save all");
    frame->m_modified = true;
    Run(CmdSave);
    EXPECT_FALSE(frame->m_modified);
}
