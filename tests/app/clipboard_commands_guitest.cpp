// Copy, cut, paste and delete through the system clipboard: a sizer with
// its children round-trips within the program and to a second process on
// the same display; records that are damaged or of the wrong kind paste
// nothing and record nothing; a delete asked by the preview runs after the
// preview's event.
#include "app/ClipboardFormats.h"
#include "app/design_test_support.h"
#include "items/DocumentBuilding.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "model/ItemFactory.h"
#include "support/ItemRecords.h"
#include "views/DialogPreview.h"
#include "views/DocumentTree.h"

#include <wx/clipbrd.h>
#include <wx/filename.h>
#include <wx/process.h>
#include <wx/stdpaths.h>
#include <wx/textdlg.h>
#include <wx/utils.h>

#include <cstdlib>
#include <random>

namespace
{

void PutOnClipboard(const std::string& bytes, const wxString& format)
{
    wxClipboardLocker locker;
    ASSERT_FALSE(!locker);
    auto* data = new wxCustomDataObject(wxDataFormat(format));
    data->SetData(bytes.size(), bytes.data());
    ASSERT_TRUE(wxTheClipboard->SetData(data));
}

class FinishedProcess : public wxProcess
{
public:
    void OnTerminate(int, int status) override
    {
        finished = true;
        exitCode = status;
    }
    bool finished = false;
    int exitCode = -1;
};

const char* const kPeerOutput = "PANELSMITH_CLIPBOARD_PEER_OUT";

}  // namespace

class ClipboardTest : public DesignFrameTest
{
protected:
    // A horizontal sizer holding the buttons Three and Four, after Two.
    SizerItem* AddRow()
    {
        auto* row = new SizerItem(desHBoxSizer, root, 1, SizerAll | SizerGrow, 3);
        root->InsertChildInTree(row, tree, -1, PreviewPanel());
        AddButton(row, "Three");
        AddButton(row, "Four");
        frame->ShowNodeEditor();
        return row;
    }
};

TEST_F(ClipboardTest, CopyAndPasteASizerWithItsChildren)
{
    SizerItem* row = AddRow();
    const std::string copied = ItemRecordBytes(*row);
    Select(row);
    Run(CmdCopy);
    EXPECT_FALSE(frame->CanUndo());

    Select(one);
    Run(CmdPaste);
    ASSERT_EQ(root->GetChildCount(), 4u);
    EXPECT_EQ(ItemRecordBytes(*root->GetChild(1)), copied);
    EXPECT_EQ(UndoLabel(), "Undo: Paste dialog element");
    ExpectTreeMatches(tree, NodeOf(tree, dialog), dialog);
    ExpectLiveSizersMatch(root);

    // Cut of a control: it goes, and one undo brings it back.
    Select(two);
    Run(CmdCut);
    EXPECT_EQ(root->GetChildCount(), 3u);
    EXPECT_EQ(UndoLabel(), "Undo: Delete dialog element");
    Select(one);
    Run(CmdPaste);
    ASSERT_EQ(root->GetChildCount(), 4u);
    EXPECT_EQ(root->GetChild(1)->GetName(), "wxButton");
}

TEST_F(ClipboardTest, PastingOnTheDialogsGroupMakesANewDialog)
{
    Select(dialog);
    Run(CmdCopy);
    Select(&doc->Dialogs());
    // The proposed name is taken by the first dialog: refused, asked again.
    ExpectModalCall([](wxDialog* prompt) {
        static_cast<wxTextEntryDialog*>(prompt)->SetValue("Main");
        return wxID_OK;
    }, "name prompt");
    ExpectModal(wxOK, "Invalid dialog name");
    ExpectModalCall([](wxDialog* prompt) {
        EXPECT_EQ(static_cast<wxTextEntryDialog*>(prompt)->GetValue(), "Main");
        static_cast<wxTextEntryDialog*>(prompt)->SetValue("Copy");
        return wxID_OK;
    }, "name prompt again");
    Run(CmdPaste);
    ASSERT_EQ(doc->Dialogs().GetChildCount(), 2u);
    auto* copy = static_cast<DialogResourceItem*>(doc->Dialogs().GetChild(1));
    ASSERT_TRUE(copy->GetRootSizer());
    EXPECT_EQ(ItemRecordBytes(*copy->GetRootSizer()), ItemRecordBytes(*CurrentDialog()->GetRootSizer()));
    EXPECT_EQ(UndoLabel(), "Undo: Add dialog");
}

TEST_F(ClipboardTest, BadRecordsPasteNothing)
{
    Select(root);
    const std::string before = ItemRecordBytes(*dialog);
    std::mt19937 random(7);
    std::vector<std::string> records;
    // Random bytes, and a good record cut short or with bytes after it.
    for (int i = 0; i < 20; ++i) {
        std::string bytes(random() % 200, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random());
        records.push_back(bytes);
    }
    const std::string good = TaggedItemRecordBytes(*one);
    records.push_back(good.substr(0, good.size() / 2));
    records.push_back(good + "x");
    // Records of the wrong kind under the dialog format: a menu entry, and a
    // whole dialog resource.
    auto* menuBar = AddMenuBar(*doc, "Bar", tree, false);
    MenuEntryItem entry(menuBar);
    records.push_back(TaggedItemRecordBytes(entry));
    records.push_back(TaggedItemRecordBytes(*dialog));
    for (const std::string& bytes : records) {
        PutOnClipboard(bytes, "PNXDLG");
        Run(CmdPaste);
        EXPECT_EQ(ItemRecordBytes(*dialog), before);
        EXPECT_FALSE(frame->CanUndo());
    }
    // The same on the Dialogs group: no prompt, no dialog.
    Select(&doc->Dialogs());
    for (const std::string& bytes : records) {
        PutOnClipboard(bytes, "PNXDLG");
        Run(CmdPaste);
        EXPECT_EQ(doc->Dialogs().GetChildCount(), 1u);
    }
    // A good record still pastes.
    Select(root);
    PutOnClipboard(good, "PNXDLG");
    Run(CmdPaste);
    EXPECT_EQ(root->GetChildCount(), 3u);
}

TEST_F(ClipboardTest, DeleteFromThePreviewRunsAfterItsEvent)
{
    Select(one);
    frame->DeleteSelection();
    // Still there while the asking event is handled.
    EXPECT_EQ(root->GetChildCount(), 2u);
    PumpEvents();
    EXPECT_EQ(root->GetChildCount(), 1u);
    EXPECT_EQ(UndoLabel(), "Undo: Delete dialog element");
    // The root sizer is not deleted.
    Select(root);
    Run(CmdDelete);
    EXPECT_TRUE(CurrentDialog()->GetRootSizer());
}

TEST_F(ClipboardTest, PasteInASecondProcess)
{
    SizerItem* row = AddRow();
    Select(row);
    Run(CmdCopy);

    wxString output = TempDir() + "/pasted.bin";
    wxSetEnv(kPeerOutput, output);
    wxString command = ShellQuote(wxStandardPaths::Get().GetExecutablePath()) +
                       " --gtest_also_run_disabled_tests --gtest_filter=ClipboardTest.DISABLED_PeerPastes";
    auto* process = new FinishedProcess;
    long pid = wxExecute(command, wxEXEC_ASYNC, process);
    wxUnsetEnv(kPeerOutput);
    ASSERT_GT(pid, 0);
    // This process serves the clipboard while the other one asks for it.
    WaitFor([&] { return process->finished; }, "the second process to paste");
    ASSERT_TRUE(process->finished);
    EXPECT_EQ(process->exitCode, 0);
    delete process;
    EXPECT_EQ(ReadFileBytes(output), ItemRecordBytes(*row));
}

// Run by PasteInASecondProcess in a process of its own: pastes into the root
// sizer and writes the pasted element's record.
TEST_F(ClipboardTest, DISABLED_PeerPastes)
{
    const char* output = std::getenv(kPeerOutput);
    ASSERT_TRUE(output);
    Select(root);
    Run(CmdPaste);
    ASSERT_EQ(root->GetChildCount(), 3u);
    WriteFileBytes(output, ItemRecordBytes(*root->GetChild(2)));
}
