// The main frame's side of the editor frames: a source entry opens where its
// frame was left, File › Open text opens a script frame in the language of
// the extension, and while an editor frame is open the main frame neither
// closes nor replaces its document.
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "app/StartupSettings.h"
#include "editor/EditorFrames.h"
#include "editor/SourceEditor.h"
#include "editor/SourceViews.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "support/FrameFixture.h"
#include "support/TestSupport.h"
#include "views/DocumentTree.h"

#include <gtest/gtest.h>

#include <wx/config.h>
#include <wx/filename.h>
#include <wx/treectrl.h>

#include <functional>

#include <unistd.h>

namespace {

// Drives the main frame through commands and direct calls, then looks among the top-level windows
// for the editor frames they should or should not have opened. The answer to each modal dialog is
// queued before the call that shows it, since that call does not return until the dialog is
// answered. The tests share two kinds of global state, the count of open editor frames and the
// config with its history and remembered positions. Teardown therefore removes the editor frames
// first, then the main fixture, and empties the config last.
class EditorFramesAppTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        dir = TempDir() + "/editor-app";
        // The full flag creates missing parent folders and accepts a folder that already exists.
        wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    void TearDown() override
    {
        // Destroy on a top-level window only queues it for deletion, so the window list does not
        // change under this loop.
        for (wxWindow* window : wxTopLevelWindows)
            if (dynamic_cast<EditorFrame*>(window))
                window->Destroy();
        // The queued frames are deleted while events are handled. This has to come before the base
        // teardown, because an editor frame can be a child of the main frame.
        PumpEvents();
        FrameFixture::TearDown();
        // Emptied last, so that keys written while frames close, such as history entries, do not
        // reach the next test.
        wxConfigBase::Get()->DeleteAll();
    }

    // Returns the first top-level window that is a Frame or derives from it, or null. A frame that
    // was closed but not yet deleted is still in the list, so pump events before expecting null.
    template <class Frame>
    Frame* OpenFrame()
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* found = dynamic_cast<Frame*>(window))
                return found;
        return nullptr;
    }

    wxString dir;
};

}  // namespace

TEST_F(EditorFramesAppTest, OpenTextTakesTheLanguageFromTheExtension)
{
    // A language of std::nullopt means that the extension selects none. The g.CPP row shows that
    // extensions are matched with case, as a.cpp gives C++ and g.CPP nothing.
    struct Case
    {
        const char* file;
        EditorLanguage language;
    } cases[] = {{"a.cpp", CodeLanguage::Cpp}, {"b.h", CodeLanguage::Cpp},     {"c.pm", CodeLanguage::Perl},
                 {"d.pl", CodeLanguage::Perl}, {"e.py", CodeLanguage::Python}, {"f.cs", CodeLanguage::CSharp},
                 {"g.CPP", std::nullopt},      {"h.txt", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const wxString path = dir + "/" + c.file;
        ASSERT_TRUE(WriteFileBytes(path, "text\n"));
        ExpectFileDialog(path);
        Run(CmdOpenText);
        auto* script = OpenFrame<ScriptFrame>();
        ASSERT_NE(script, nullptr);
        EXPECT_EQ(script->GetLanguage(), c.language);
        EXPECT_EQ(script->GetView()->GetFileName(), path);
        EXPECT_EQ(script->GetTitle(), "Panelsmith editor - " + path);
        EXPECT_EQ(script->GetParent(), frame);
        script->Close();
        // Without this the closed frame would still be found, both here and by the next row's
        // OpenFrame.
        PumpEvents();
        EXPECT_EQ(OpenFrame<ScriptFrame>(), nullptr);
        // Each row has a file name of its own, so an entry left by the row before cannot satisfy
        // this check.
        EXPECT_EQ(wxConfigBase::Get()->Read("/FileHistory/First", ""), path) << "closed, it joins the history";
    }
}

TEST_F(EditorFramesAppTest, TheMainFrameStaysWhileAnEditorFrameIsOpen)
{
    const wxString path = dir + "/notes.txt";
    ASSERT_TRUE(WriteFileBytes(path, "notes\n"));
    ASSERT_TRUE(frame->OpenTextFile(path));
    auto* script = OpenFrame<ScriptFrame>();
    ASSERT_NE(script, nullptr);

    ExpectModal(wxOK, "There are still other windows open, close them first.");
    // Passing false lets the frame veto the close, and a vetoed Close returns false.
    EXPECT_FALSE(frame->Close(false));
    ExpectModal(wxOK, "There are still other windows open, close them first.");
    Run(CmdNewProject);
    ExpectModal(wxOK, "There are still other windows open, close them first.");
    // No file dialog is queued here, as the refusal comes before a file would be asked for.
    Run(CmdOpen);
    PumpEvents();
    EXPECT_TRUE(frame->IsShown());

    // The editor's own question comes first; once it is closed the main
    // frame goes.
    script->GetView()->GetEditor()->TypeChar("x");
    // Answering No drops the typed x, which is why the file must still hold its old bytes below.
    ExpectModal(wxNO, "Source file changed. Save?");
    script->Close();
    PumpEvents();
    EXPECT_EQ(OpenEditorFrameCount, 0);
    EXPECT_EQ(ReadFileBytes(path), "notes\n");
    frame->Close(false);
    PumpEvents();
    // The closed main frame is deleted by now, so the fixture's pointer is cleared rather than
    // left dangling.
    frame = nullptr;
}

TEST_F(EditorFramesAppTest, ASourceEntryOpensWhereItsFrameWasLeft)
{
    ResourceDocument* doc = frame->GetDocument();
    // The document is given a path without being saved. The entry's bare file names are looked up
    // in that path's folder, as the frame title below shows.
    doc->path = dir + "/shop.pnx";
    doc->unnamed = false;
    ASSERT_TRUE(WriteFileBytes(dir + "/shop.cpp", "int a;\nint b;\n"));
    ASSERT_TRUE(WriteFileBytes(dir + "/shop.h", "// shop\n"));
    ResourceItem* entry = doc->AddCppSource("shop.cpp", "shop.h", frame->GetTreeCtrl());
    wxConfigBase* config = wxConfigBase::Get();
    // The two parts after LastFiles match the document's name without extension and the entry's
    // source file. A mismatch in either would leave the frame at its defaults.
    config->Write("/LastFiles/shop/shop.cpp/X", 110L);
    config->Write("/LastFiles/shop/shop.cpp/Y", 120L);
    config->Write("/LastFiles/shop/shop.cpp/WIDTH", 500L);
    config->Write("/LastFiles/shop/shop.cpp/HEIGHT", 100L);
    config->Write("/LastFiles/shop/shop.cpp/CURSOR_X", 3L);
    config->Write("/LastFiles/shop/shop.cpp/CURSOR_Y", 1L);
    config->Write("/LastFiles/shop/shop.cpp/HEADER_HIDDEN", true);

    // The edit command works on the selected tree item, so the selection has to come first.
    frame->GetTreeCtrl()->SelectItem(NodeOf(tree, entry));
    Run(CmdEditCppSource);
    auto* source = OpenFrame<SourceFrame>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetTitle(), "Panelsmith C++ editor - " + dir + "/shop.cpp");
    EXPECT_EQ(source->GetSize(), wxSize(500, 200)) << "a height below 200 is raised";
    EXPECT_TRUE(source->GetView()->IsHeaderHidden());
    EXPECT_EQ(source->GetView()->GetSourceEditor()->GetCaretLine(), 1);
    EXPECT_EQ(source->GetView()->GetSourceEditor()->GetCaretColumn(), 3);

    // A second command raises the open frame.
    const int open = OpenEditorFrameCount;
    Run(CmdEditCppSource);
    EXPECT_EQ(OpenEditorFrameCount, open);
}

// A file the editor refuses is said once, and no frame opens for it: not on
// its own, not as a source entry, and no half of a C++ pair either.
TEST_F(EditorFramesAppTest, ARefusedFileOpensNoFrame)
{
    ResourceDocument* doc = frame->GetDocument();
    doc->path = dir + "/shop.pnx";
    doc->unnamed = false;
    // Beyond the editor's size limit, without taking the room.
    const auto tooLarge = [](const wxString& path) {
        // Writes a few bytes, then extends the file to 2^31 = 2147483648 bytes, one more than a
        // signed 32-bit integer holds. The cast comes before the shift because 1 << 31 would
        // overflow an int.
        return WriteFileBytes(path, "int a;\n") && truncate(path.fn_str(), off_t(1) << 31) == 0;
    };
    const auto folder = [](const wxString& path) { return wxFileName::Mkdir(path); };
    const auto text = [](const std::string& bytes) {
        // The bytes are captured by copy, because the string passed in is gone by the time the row
        // calls the function.
        return [bytes](const wxString& path) { return WriteFileBytes(path, bytes); };
    };
    struct Row
    {
        const char* kind;
        const char* file;    // opened as text, or the source of an entry
        const char* header;  // a C++ entry's header (null: a Python entry, or opened as text)
        // True opens the file through a tree entry and its edit command, false through
        // OpenTextFile.
        bool entry;
        std::function<bool(const wxString&)> makeFile;
        // Empty where header is null, and only called where it is not.
        std::function<bool(const wxString&)> makeHeader;
        const char* said;  // in the refusal box
    } rows[] = {
        {"a coding the editor cannot read", "sjis.py", nullptr, false, text("# -*- coding: shift_jis -*-\n\x82\xA0\n"),
         nullptr, "declares the coding \"shift_jis\", which the source editor cannot read or write"},
        {"an unknown coding name", "klingon.pl", nullptr, false, text("# coding: klingon\nprint 1;\n"), nullptr,
         "declares the coding \"klingon\", but no coding has that name"},
        {"a file too large to read", "large.txt", nullptr, false, tooLarge, nullptr, "It is too large for the editor."},
        {"a folder", "folder.cpp", nullptr, false, folder, nullptr, "It is not a regular file."},
        {"a Python entry in a coding the editor cannot read", "entry.py", nullptr, true,
         text("# coding: euc-jp\nx = 1\n"), nullptr, "declares the coding \"euc-jp\""},
        {"a C++ entry whose header is a folder", "pair.cpp", "pair.h", true, text("int a;\n"), folder,
         "It is not a regular file."},
        {"a C++ entry whose source is too large", "big.cpp", "big.h", true, tooLarge, text("// big\n"),
         "It is too large for the editor."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        const wxString path = dir + "/" + row.file;
        ASSERT_TRUE(row.makeFile(path));
        if (row.header) {
            ASSERT_TRUE(row.makeHeader(dir + "/" + row.header));
        }
        // One box is queued for each row, and CheckModalExpectations below confirms that it was
        // shown.
        ExpectModal(wxOK, row.said);
        if (!row.entry) {
            EXPECT_FALSE(frame->OpenTextFile(path));
        } else {
            // The cast makes ResourceItem* the type of the whole conditional, to which the Python
            // branch converts.
            ResourceItem* entry = row.header ? static_cast<ResourceItem*>(doc->AddCppSource(row.file, row.header,
                                                                                            frame->GetTreeCtrl()))
                                             : doc->AddPythonSource(row.file, frame->GetTreeCtrl());
            frame->GetTreeCtrl()->SelectItem(NodeOf(tree, entry));
            Run(row.header ? CmdEditCppSource : CmdEditPythonSource);
        }
        PumpEvents();
        CheckModalExpectations();
        // Asking for the base type catches script and source frames alike.
        EXPECT_EQ(OpenFrame<EditorFrame>(), nullptr);
        EXPECT_EQ(OpenEditorFrameCount, 0);
        EXPECT_NE(wxConfigBase::Get()->Read("/FileHistory/First", ""), path) << "a refused file joins no history";
    }
    // A file the editor reads still opens.
    const wxString readable = dir + "/latin1.py";
    // The byte E9 before a quote is not valid UTF-8, so the file is only readable through the
    // coding it declares.
    ASSERT_TRUE(WriteFileBytes(readable, "# -*- coding: latin-1 -*-\nx = '\xE9'\n"));
    ASSERT_TRUE(frame->OpenTextFile(readable));
    EXPECT_NE(OpenFrame<ScriptFrame>(), nullptr);
}
