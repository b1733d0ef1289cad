// The File menu and the file history, the write commands with their output
// options dialogs, and the help book.
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "app/StartupSettings.h"
#include "app/ToolkitReference.h"
#include "codegen/FileWriters.h"
#include "editor/EditorFrames.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/MenuBarItem.h"
#include "items/ToolBarItem.h"
#include "layouts/LayoutIds.h"
#include "model/ResourceDocument.h"
#include "project/OutputDialogs.h"
#include "support/FrameFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <sys/stat.h>

#include <vector>

namespace {

// Runs the File, write and help commands of the main frame on small resource files in a temporary
// folder, then compares the document, the title, the config and the bytes on disk with what is
// expected. Answers to modal dialogs are queued before the command that shows them. The history
// tests work on the five config keys listed here, from the newest entry to the oldest, and the
// write tests share a table of commands with their outputs. The config is global, so it is emptied
// after each test.
const char* const kHistoryKeys[] = {"/FileHistory/First", "/FileHistory/Second", "/FileHistory/Third",
                                    "/FileHistory/Fourth", "/FileHistory/Fifth"};

class FileCommandsTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
    }
    void TearDown() override
    {
        FrameFixture::TearDown();
        // Follows the base teardown, so that whatever the main frame stores as it goes is removed
        // too.
        wxConfigBase::Get()->DeleteAll();
    }


    // A resource file with one dialog, one menubar and one toolbar.
    wxString WriteResourceFile(const wxString& directory, const wxString& name)
    {
        // A separate document, built and saved on its own, so the main frame knows nothing of the
        // file until a command opens it.
        ResourceDocument doc;
        AddDialog(doc, "MyDialogFunc", nullptr);
        AddMenuBar(doc, "MyMenuBarFunc", nullptr, false);
        AddToolBar(doc, "MyToolBarFunc", nullptr, false);
        // Save takes no path, so the path has to be set before it is called.
        doc.path = directory + "/" + name;
        doc.unnamed = false;
        wxString error;
        // An ASSERT macro returns without a value and would not compile in a function that returns
        // a string.
        EXPECT_TRUE(doc.Save(&error)) << error;
        return doc.path;
    }

    // Gives one value for each key in kHistoryKeys order, with "-" for a key that does not exist,
    // so that a missing key differs from an empty one.
    std::vector<wxString> StoredHistory()
    {
        std::vector<wxString> values;
        for (const char* key : kHistoryKeys) {
            wxString value;
            values.push_back(wxConfigBase::Get()->Read(key, &value) ? value : wxString("-"));
        }
        return values;
    }

};

}  // namespace

// ---- File history ----------------------------------------------------------------------

TEST_F(FileCommandsTest, HistoryKeepsTheNewestFirstWithoutDuplicates)
{
    struct Case
    {
        std::vector<const char*> stored;  // First to Fifth; "" leaves a key out
        const char* added;
        std::vector<const char*> expected;  // "-" for a key that does not exist
    };
    // A new F pushes E off the end, while C, already third, moves to the front and nothing is
    // lost. Names are compared with case, so a.pnx and A.pnx both stay. An empty name adds no
    // entry, but duplicates still go: from A, A, B the second A is dropped and B moves up to
    // Second, while Third still holds B.
    const Case cases[] = {
        {{"A", "B", "C", "D", "E"}, "F", {"F", "A", "B", "C", "D"}},
        {{"A", "B", "C", "D", "E"}, "C", {"C", "A", "B", "D", "E"}},
        {{"A", "B", "C", "D", "E"}, "A", {"A", "B", "C", "D", "E"}},
        {{"a.pnx", "", "", "", ""}, "A.pnx", {"A.pnx", "a.pnx", "-", "-", "-"}},
        {{"A", "B", "", "", ""}, "", {"A", "B", "-", "-", "-"}},
        {{"A", "A", "B", "", ""}, "", {"A", "B", "B", "-", "-"}},
        {{}, "X", {"X", "-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        // Starts each row without keys, as a row writes only the entries it names.
        wxConfigBase::Get()->DeleteAll();
        for (size_t i = 0; i < c.stored.size(); ++i)
            if (*c.stored[i])
                wxConfigBase::Get()->Write(kHistoryKeys[i], c.stored[i]);
        frame->AddToFileHistory(c.added);
        std::vector<wxString> expected(c.expected.begin(), c.expected.end());
        EXPECT_EQ(StoredHistory(), expected) << "adding " << c.added;
    }
}

TEST_F(FileCommandsTest, HistoryMenuStopsAtTheFirstMissingKey)
{
    wxMenu* file = frame->GetMenuBar()->GetMenu(0);
    const size_t before = file->GetMenuItemCount();
    // Second is set while First is missing, so the menu finds its end at once and gains neither
    // entry nor separator.
    wxConfigBase::Get()->Write("/FileHistory/Second", "/tmp/b.pnx");
    frame->UpdateFileHistoryMenu();
    EXPECT_EQ(file->GetMenuItemCount(), before);
    EXPECT_EQ(file->FindItem(CmdFileHistory1), nullptr);

    // Adding the entry also rebuilds the menu, with no separate call to update it. The new path
    // fills First, and the path already in Second now follows it without a gap.
    frame->AddToFileHistory("/tmp/a & b.pnx");
    ASSERT_NE(file->FindItem(CmdFileHistory1), nullptr);
    EXPECT_EQ(file->GetMenuItemCount(), before + 3);  // separator and two entries
    // A single & in a menu label marks the shortcut letter, and GetItemLabelText removes it. The
    // path only comes back whole if its & was doubled for the menu.
    EXPECT_EQ(file->FindItem(CmdFileHistory1)->GetItemLabelText(), "1) /tmp/a & b.pnx");
    EXPECT_EQ(file->FindItem(CmdFileHistory2)->GetItemLabelText(), "2) /tmp/b.pnx");
}

TEST_F(FileCommandsTest, HistoryEntryOfAMissingFileSaysSoAndStays)
{
    const wxString gone = TempDir() + "/gone.pnx";
    frame->AddToFileHistory(gone);
    ExpectModal(wxID_OK, "File doesn't exist.");
    Run(CmdFileHistory1);
    // A document that is still unnamed shows that nothing was loaded in its place.
    EXPECT_TRUE(frame->GetDocument()->unnamed);
    EXPECT_EQ(StoredHistory()[0], gone);
}

// ---- Opening, saving, damaged files ------------------------------------------------------

TEST_F(FileCommandsTest, OpenAndHistoryLoadTheFileAndNameTheTitle)
{
    const wxString dir = TempDir();
    const wxString first = WriteResourceFile(dir, "first.pnx");
    const wxString second = WriteResourceFile(dir, "second.pnx");

    ExpectFileDialog(first);
    Run(CmdOpen);
    EXPECT_EQ(frame->GetDocument()->path, first);
    EXPECT_EQ(frame->GetTitle(), "Panelsmith - " + first);
    EXPECT_FALSE(Modified());

    // Leaving a named document enters it into the history.
    ExpectFileDialog(second);
    Run(CmdOpen);
    EXPECT_EQ(StoredHistory()[0], first);
    // First holds first.pnx at this point. Opening it leaves second.pnx, which then takes the
    // front of the history.
    Run(CmdFileHistory1);
    EXPECT_EQ(frame->GetDocument()->path, first);
    EXPECT_EQ(frame->GetTitle(), "Panelsmith - " + first);
    EXPECT_EQ(StoredHistory()[0], second);

    Run(CmdNewProject);
    EXPECT_TRUE(frame->GetDocument()->unnamed);
    EXPECT_EQ(frame->GetTitle(), "Panelsmith");
}

TEST_F(FileCommandsTest, DamagedFileKeepsDocumentTitleAndBytes)
{
    const wxString dir = TempDir();
    const wxString good = WriteResourceFile(dir, "good.pnx");
    const wxString damaged = dir + "/damaged.pnx";
    const std::string bytes = ReadFileBytes(good);
    // Half of a valid file starts correctly and then breaks off, so the loader fails only after it
    // has begun reading.
    WriteFileBytes(damaged, bytes.substr(0, bytes.size() / 2));
    const std::string damagedBytes = ReadFileBytes(damaged);

    ExpectFileDialog(good);
    Run(CmdOpen);
    // The pointer is kept as well as the path, to show that the failed loads did not even exchange
    // the document object.
    ResourceDocument* loaded = frame->GetDocument();
    const wxString title = frame->GetTitle();

    // From the open dialog and from the history: one message each, and
    // nothing of the damaged file is adopted.
    ExpectFileDialog(damaged);
    ExpectModal(wxID_OK, "damaged.pnx");
    Run(CmdOpen);
    for (const wxString& entry : StoredHistory())
        EXPECT_NE(entry, damaged);
    // The refused open added no entry, so the key is written by hand and the menu rebuilt to give
    // CmdFileHistory1 the damaged file.
    wxConfigBase::Get()->Write("/FileHistory/First", damaged);
    frame->UpdateFileHistoryMenu();
    ExpectModal(wxID_OK, "damaged.pnx");
    Run(CmdFileHistory1);

    EXPECT_EQ(frame->GetDocument(), loaded);
    EXPECT_EQ(frame->GetDocument()->path, good);
    EXPECT_EQ(frame->GetTitle(), title);
    // Marked modified so that the cleared flag proves the save took place. It must go to good.pnx
    // with the same bytes and leave the damaged file alone.
    Context().design.setModified();
    Run(CmdSave);
    EXPECT_FALSE(Modified());
    EXPECT_EQ(ReadFileBytes(damaged), damagedBytes);
    EXPECT_EQ(ReadFileBytes(good), bytes);
}

TEST_F(FileCommandsTest, SaveOfAnUnnamedDocumentAsksForANameAndSetsTheTitle)
{
    const wxString path = TempDir() + "/named.pnx";
    Context().design.setModified();
    // The queued path answers the file dialog that Save shows because the document has no name
    // yet.
    ExpectFileDialog(path);
    Run(CmdSave);
    EXPECT_FALSE(Modified());
    EXPECT_EQ(frame->GetDocument()->path, path);
    EXPECT_EQ(frame->GetTitle(), "Panelsmith - " + path);
    EXPECT_TRUE(wxFileName::FileExists(path));
}

TEST_F(FileCommandsTest, EditorFramesBlockEveryCommandThatDropsTheDocument)
{
    const wxString path = WriteResourceFile(TempDir(), "kept.pnx");
    ExpectFileDialog(path);
    Run(CmdOpen);
    ResourceDocument* document = frame->GetDocument();
    // A document enters the history when it is left, and this one is still open, so the entry for
    // CmdFileHistory1 is added here.
    frame->AddToFileHistory(path);

    // Made directly and without a parent: that the frame exists is enough to block the commands.
    auto* editor = new ScriptFrame(nullptr, wxID_ANY, "editor", wxDefaultPosition, wxDefaultSize,
                                   wxDEFAULT_FRAME_STYLE, document, CodeLanguage::Python, true);
    for (int id : {int(CmdNewProject), int(CmdOpen), int(CmdFileHistory1), int(CmdProjectWizard)}) {
        // The refusal is the only dialog queued for each command, as it comes before any file
        // dialog or wizard.
        ExpectModal(wxID_OK, "There are still other windows open");
        Run(id);
        EXPECT_EQ(frame->GetDocument(), document) << id;
    }
    ExpectModal(wxID_OK, "There are still other windows open");
    frame->Close();
    PumpEvents();
    EXPECT_EQ(g_mainFrame, frame);
    // Destroy goes past the close event, so the editor asks nothing. The count falls to zero once
    // the pending deletion has run.
    editor->Destroy();
    PumpEvents();
    EXPECT_EQ(OpenEditorFrameCount, 0);
}

// ---- Write commands ------------------------------------------------------------------------

namespace {

// A write command with each output it produces and the title of its options dialog, by which the
// dialog is recognised. One command can have several outputs, as C++ has its source and header.
struct WriteCase
{
    int id;
    std::vector<OutputKind> outputs;
    const char* title;
};

// Two tests go through the whole table, so a new row needs an OutputOptionsDialog under its title
// and a refusal for unnamed documents.
const WriteCase kWriteCases[] = {
    {CmdWriteCpp, {OutputKind::CppSource, OutputKind::CppHeader}, "Write C++ source"},
    {CmdWritePython, {OutputKind::Python}, "Write Python source"},
    {CmdWritePerl, {OutputKind::Perl}, "Write Perl source"},
    {CmdWriteCSharp, {OutputKind::CSharp}, "Write C# source"},
    {CmdWriteXrc, {OutputKind::Xrc}, "Write XML"},
};

}  // namespace

TEST_F(FileCommandsTest, WriteCommandsStoreOptionsAndWriteWhatBatchGenerationWrites)
{
    for (const WriteCase& c : kWriteCases) {
        const wxString dir = TempDir();
        const wxString path = WriteResourceFile(dir, "demo.pnx");
        Run(CmdNewProject);
        ExpectFileDialog(path);
        Run(CmdOpen);
        ASSERT_FALSE(Modified());
        // The row before stored true here. Without the key the check box has to start clear, which
        // the dialog function records.
        wxConfigBase::Get()->DeleteEntry("/misc/SavePnxAsWell");

        // The dialog: Unix line ends (and a start value where there is one),
        // "Save PNX file, as well." ticked, OK.
        bool checkStartedClear = false;
        ExpectModalCall(
            [&](wxDialog* dialog) {
                auto* options = dynamic_cast<OutputOptionsDialog*>(dialog);
                if (!options)
                    return int(wxID_CANCEL);
                checkStartedClear = !options->GetSavePnxCheck()->GetValue();
                wxDynamicCast(options->FindWindow(ID_EOL_UNIX), wxRadioButton)->SetValue(true);
                // Null for an output that has no start value, in which case the document keeps the
                // one it had.
                if (wxSpinCtrl* spin = options->GetStartIdSpin())
                    spin->SetValue(12000);
                options->GetSavePnxCheck()->SetValue(true);
                // No button is pressed, so the validation and transfer that an OK button would
                // start are called by hand. Returning wxID_OK alone would leave the document's
                // options unchanged.
                return dialog->Validate() && dialog->TransferDataFromWindow() ? int(wxID_OK) : int(wxID_CANCEL);
            },
            c.title);
        Run(c.id);
        // Starts as false, so this also fails if the dialog never appeared or was of another type.
        EXPECT_TRUE(checkStartedClear) << c.title;

        ResourceDocument& doc = *frame->GetDocument();
        EXPECT_EQ(doc.endOfLineMode, 1) << c.title;
        // The XML dialog has no start value field, so 10000 stays. The others take the 12000
        // entered above.
        EXPECT_EQ(doc.firstAutomaticId, c.id == CmdWriteXrc ? 10000 : 12000) << c.title;
        // Saved as well: the options are in the file and the flag is clear.
        EXPECT_FALSE(Modified()) << c.title;
        EXPECT_EQ(ReadFileBytes(path), doc.SaveToBytes()) << c.title;
        bool saveAsWell = false;
        // Read returns whether the key exists and the variable holds its value, so both are
        // tested.
        EXPECT_TRUE(wxConfigBase::Get()->Read("/misc/SavePnxAsWell", &saveAsWell) && saveAsWell) << c.title;

        // What the menu wrote is what batch generation writes from the saved file.
        wxString error;
        // Loaded afresh from disk, so equal output also shows that the options chosen in the
        // dialog were saved with the file.
        std::unique_ptr<ResourceDocument> batch = ResourceDocument::Load(path, &error);
        ASSERT_TRUE(batch) << error;
        for (OutputKind kind : c.outputs) {
            GeneratedOutput expected = GenerateOutput(*batch, kind);
            EXPECT_EQ(ReadFileBytes(expected.path), expected.bytes) << c.title << " " << OutputExtension(kind);
        }
    }
}

TEST_F(FileCommandsTest, WriteCommandOptionsChangeOnlyWhenConfirmed)
{
    const wxString path = WriteResourceFile(TempDir(), "demo.pnx");
    ExpectFileDialog(path);
    Run(CmdOpen);
    // With the key set, the check box has to start ticked, the opposite of the missing key in the
    // test above.
    wxConfigBase::Get()->Write("/misc/SavePnxAsWell", true);

    // Cancel: nothing written, the key and the document unchanged.
    bool checkStartedSet = false;
    ExpectModalCall(
        [&](wxDialog* dialog) {
            auto* options = dynamic_cast<OutputOptionsDialog*>(dialog);
            checkStartedSet = options && options->GetSavePnxCheck()->GetValue();
            // Changed and then cancelled, so the text must not reach pythonCustomSource.
            options->GetCustomSourceText()->SetValue("import os");
            return int(wxID_CANCEL);
        },
        "Write Python source");
    Run(CmdWritePython);
    EXPECT_TRUE(checkStartedSet);
    EXPECT_FALSE(wxFileName::FileExists(OutputPath(*frame->GetDocument(), OutputKind::Python)));
    EXPECT_EQ(frame->GetDocument()->pythonCustomSource, "");
    EXPECT_FALSE(Modified());

    // OK without a change and without saving: nothing marked modified.
    ExpectModalCall(
        [](wxDialog* dialog) {
            auto* options = dynamic_cast<OutputOptionsDialog*>(dialog);
            // Cleared because the key set above would otherwise save the document too, and an
            // unmodified flag would then prove nothing.
            options->GetSavePnxCheck()->SetValue(false);
            return dialog->TransferDataFromWindow() ? int(wxID_OK) : int(wxID_CANCEL);
        },
        "Write Python source");
    Run(CmdWritePython);
    EXPECT_FALSE(Modified());
    EXPECT_TRUE(wxFileName::FileExists(OutputPath(*frame->GetDocument(), OutputKind::Python)));

    // A changed option without saving marks the document modified.
    ExpectModalCall(
        [](wxDialog* dialog) {
            auto* options = dynamic_cast<OutputOptionsDialog*>(dialog);
            // The save box is left alone, as it starts clear after the last run. The changed
            // options are therefore not saved, and the document stays modified.
            options->GetUnicodeButton()->SetValue(true);
            options->GetCustomSourceText()->SetValue("import os");
            return dialog->TransferDataFromWindow() ? int(wxID_OK) : int(wxID_CANCEL);
        },
        "Write Python source");
    Run(CmdWritePython);
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(frame->GetDocument()->pythonUnicode);
    EXPECT_EQ(frame->GetDocument()->pythonCustomSource, "import os");
}

TEST_F(FileCommandsTest, WriteCommandOfAnUnnamedDocumentOnlyExplains)
{
    for (const WriteCase& c : kWriteCases) {
        // Only the explanation is queued, since no options dialog may follow it.
        ExpectModal(wxID_OK, "Resource has no name yet.");
        Run(c.id);
    }
    // No options dialog was confirmed, so the key that one would store must not exist.
    EXPECT_FALSE(wxConfigBase::Get()->Exists("/misc/SavePnxAsWell"));
}

TEST_F(FileCommandsTest, FailingWriterSaysWhyAndLeavesTheOldFileWhole)
{
    const wxString path = WriteResourceFile(TempDir(), "demo.pnx");
    ExpectFileDialog(path);
    Run(CmdOpen);
    const wxString output = OutputPath(*frame->GetDocument(), OutputKind::Perl);
    WriteFileBytes(output, "kept\n");
    // Removes write permission for everyone, the owner included, so the existing output cannot be
    // opened for writing.
    chmod(output.fn_str(), 0444);

    // Two dialogs in order: the options dialog, known by its title and confirmed, then the error
    // that names the output. For demo.pnx that is demo_pnx.pl, the dot turned into an underscore.
    ExpectModal(wxID_OK, "Write Perl source");
    ExpectModal(wxID_OK, "demo_pnx.pl");
    Run(CmdWritePerl);
    EXPECT_EQ(ReadFileBytes(output), "kept\n");
    // Write permission is given back so the file does not stay read-only in the temporary folder.
    chmod(output.fn_str(), 0644);
}

// ---- Help --------------------------------------------------------------------------------

TEST_F(FileCommandsTest, HelpBookHoldsEverySectionTheHelpMenuNames)
{
    wxHtmlHelpData book;
    ASSERT_TRUE(book.AddBook(SourceDir() + "/helpfiles/help.hhp"));
    for (const char* section : {"About", "About Panelsmith", "About wxWidgets", "wxSizer overview",
                                "Panelsmith overview", "RAD overview", "Panelsmith tutorial",
                                "How to lay out a dialog"}) {
        // Returns an empty string when the book has no such section. A page that is listed can
        // still be missing on disk, hence the second check.
        const wxString page = book.FindPageByName(section);
        EXPECT_FALSE(page.empty()) << section;
        EXPECT_TRUE(wxFileName::FileExists(page)) << section << ": " << page;
    }
}

TEST_F(FileCommandsTest, F1OpensTheHelpViewerOnTheProgramsBook)
{
    // The book is added only when the viewer has none, so that it is not listed twice.
    if (frame->Help().GetHelpData()->GetBookRecArray().IsEmpty())
        frame->Help().AddBook(wxFileName(SourceDir() + "/helpfiles/help.hhp"), false);
    wxMenuItem* item = frame->GetMenuBar()->FindItem(CmdHelp);
    ASSERT_NE(item, nullptr);
    // GetAccel returns a new object that the caller has to delete, or null when the item has no
    // shortcut.
    std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
    ASSERT_TRUE(accel);
    EXPECT_EQ(accel->GetKeyCode(), WXK_F1);

    Run(CmdHelp);
    // The frame pointer is tested before IsShown, as it can be null until the viewer has been
    // created.
    ASSERT_TRUE(WaitFor([&] { return frame->Help().GetFrame() && frame->Help().GetFrame()->IsShown(); },
                        "the help viewer to show"));
    wxHtmlHelpFrame* viewer = frame->Help().GetFrame();
    // A forced close cannot be vetoed. Pumping events then deletes the viewer before the fixture
    // is taken down.
    viewer->Close(true);
    PumpEvents();
}

TEST_F(FileCommandsTest, ToolkitReferenceOpensWhenInstalledAndSaysSoOtherwise)
{
    // A stand-in for the installed pages.
    const wxString html = TempDir();
    for (const ReferenceSection& section : kReferenceSections)
        WriteFileBytes(html + "/" + section.page, std::string("<html><body>") + section.name + "</body></html>");
    wxString error;
    // An empty result means failure, with the reason in error. The book is written to a folder
    // other than that of the pages, so it has to lead back to them, as the lookups below check.
    const wxString book = WriteReferenceBook(html, TempDir() + "/wxDocs", &error);
    ASSERT_FALSE(book.empty()) << error;
    wxHtmlHelpData data;
    ASSERT_TRUE(data.AddBook(book));
    for (const ReferenceSection& section : kReferenceSections)
        EXPECT_EQ(data.FindPageByName(section.name), html + "/" + section.page);

    // The message can only be tested where the pages are absent. Where they are installed the
    // command is not run.
    if (!HasReferencePages(kDebianReferenceDirectory)) {
        ExpectModal(wxID_OK, "not installed");
        Run(CmdHelpClassReference);
    }
}
