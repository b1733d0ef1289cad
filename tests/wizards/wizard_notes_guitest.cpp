// The compiler's folders for the C++ wizards: asked in the background as
// soon as a C++ editor opens, so that the wizard finds them there; and when
// the answer is missing, every C++ wizard says so on a line of its own,
// under what it shows. The C# wizards say so of a program not all read. The programs are fakes on PATH, written by the test.
// Pictures go to PANELSMITH_SCREENSHOT_DIR when it is set.
#include "codegen/SourceSkeletons.h"
#include "editor/EditorFrames.h"
#include "editor/EditorWizards.h"
#include "editor/SourceEditor.h"
#include "editor/SourceViews.h"
#include "items/ButtonItems.h"
#include "items/DocumentBuilding.h"
#include "items/SizerItem.h"
#include "layouts/LayoutIds.h"
#include "model/ResourceDocument.h"
#include "reading/cppbuild/CompilerSearchPaths.h"
#include "support/EditorFrameSupport.h"
#include "support/TestSupport.h"
#include "wizards/ClassDialog.h"
#include "wizards/CodeWizardCommands.h"
#include "wizards/MergeEditors.h"
#include "wizards/WizardPreviews.h"
#include "wizards/class_fixtures.h"
#include "wizards/wizard_notes_checks.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

bool NotesScript(const std::string& path, const std::string& body)
{
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << "#!/bin/sh\n" << body;
        if (!out)
            return false;
    }
    return ::chmod(path.c_str(), 0755) == 0;
}

std::string NotesJoined(const SourceLines& lines)
{
    std::string text;
    for (const wxString& line : lines)
        text += line.utf8_string() + "\n";
    return text;
}

class WizardNotes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GetEditorFrameHost().documentBaseName = [] { return wxString("app"); };
        ConnectCodeWizards();
        // No ask an editor of another test started is left under way while
        // PATH changes.
        CompilerSearchFolders();
        if (const char* path = std::getenv("PATH"))
            savedPath = path;
        programs = TempDir() + "/programs";
        wxFileName::Mkdir(programs, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        ::setenv("PATH", programs.fn_str(), 1);
        SetCompilerSearchFoldersForTesting(std::nullopt);
        auto* root = new SizerItem(desVBoxSizer, nullptr, 0, SizerAll, 5);
        root->InsertChild(new ButtonItem(NewControlArgs(root, "ID_SEND").Size(90, 30), "Send"), -1);
        AddDialogWithRoot(document, root, "MyDialogFunc", nullptr);
    }

    void TearDown() override
    {
        DestroyTopLevelWindows();
        // No ask of the fakes is left under way.
        CompilerSearchFolders();
        ::setenv("PATH", savedPath.c_str(), 1);
        SetCompilerSearchFoldersForTesting(std::nullopt);
        GetEditorFrameHost() = EditorFrameHost();
        for (EditorWizardRow& wizard : EditorWizards)
            wizard.run = nullptr;
    }

    // The programs answer, with folders of their own.
    void AnsweringPrograms()
    {
        ASSERT_TRUE(NotesScript((programs + "/g++").utf8_string(),
                                "echo '#include <...> search starts here:'\necho ' /fake/include'\n"
                                "echo 'End of search list.'\n"));
        ASSERT_TRUE(NotesScript((programs + "/wx-config").utf8_string(), "echo '-I/fake/wx'\n"));
    }

    // In `folder` (by default a new one of its own); `above`: lines above
    // the source's first.
    SourceFrame* OpenCpp(const wxString& name, const wxString& folder = wxString(), const std::string& above = "")
    {
        const wxString dir = folder.empty() ? TempDir() + "/notes" : folder;
        wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        document.path = dir + "/app.pnx";
        const wxString source = dir + "/" + name + ".cpp";
        const wxString header = dir + "/" + name + ".h";
        const SkeletonNames names{source, header, "app"};
        EXPECT_TRUE(
            WriteFileBytes(source, above + NotesJoined(fixtures::SkeletonWithClass(MarkerFile::CppSource, names))));
        EXPECT_TRUE(WriteFileBytes(header, NotesJoined(fixtures::SkeletonWithClass(MarkerFile::CppHeader, names))));
        return OpenSourceFrame(&document, name, source, header, wxRect(20, 20, 700, 600));
    }

    // The notes line of the wizard the command opens, or "(hidden)".
    // `widen`: the dialog is then made that much wider, and its notes are
    // read whole again, on fewer lines. `typed`: typed first into the
    // control's identifier, as a user does, until the field holds it.
    std::string NotesOf(EditorFrame* frame, int command, const char* screenshot, int widen = 0,
                        const char* typed = nullptr)
    {
        std::string shown = "(no wizard)";
        ExpectModalCall(
            [&](wxDialog* dialog) {
                dialog->Show();
                WaitForDrawn(dialog);
                if (typed) {
                    auto* id = wxDynamicCast(dialog->FindWindow(ID_HANDLER_CONTROL_ID), wxTextCtrl);
                    EXPECT_NE(id, nullptr);
                    if (id) {
                        id->SetFocus();
                        EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == id; }));
                        wxUIActionSimulator().Text(typed);
                        EXPECT_TRUE(PumpUntil([&] { return id->GetValue() == typed; })) << id->GetValue();
                        PumpEvents();
                    }
                }
                auto* notes = wxDynamicCast(dialog->FindWindow(ID_WIZARD_NOTES), wxStaticText);
                EXPECT_NE(notes, nullptr);
                shown = !notes             ? "(none)"
                        : notes->IsShown() ? ShownWizardNotes(dialog).utf8_string()
                                           : "(hidden)";
                // Whole, within the dialog.
                if (notes && notes->IsShown())
                    ExpectWholeNotes(dialog, notes, screenshot);
                if (notes && notes->IsShown() && widen > 0) {
                    const size_t lines = wxSplit(notes->GetLabel(), '\n', '\0').size();
                    const int width = dialog->GetSize().x + widen;
                    dialog->SetSize(width, dialog->GetSize().y);
                    EXPECT_TRUE(WaitFor(
                        [&] {
                            return dialog->GetSize().x == width &&
                                   wxSplit(notes->GetLabel(), '\n', '\0').size() < lines &&
                                   notes->GetSize().y == notes->GetBestSize().y;
                        },
                        "the notes wrapped to the wider dialog"))
                        << screenshot;
                    ExpectWholeNotes(dialog, notes, screenshot);
                }
                // ImageMagick is found on the program's own PATH.
                ::setenv("PATH", savedPath.c_str(), 1);
                ScreenshotIfAsked(dialog, screenshot);
                ::setenv("PATH", programs.fn_str(), 1);
                return int(wxID_CANCEL);
            },
            screenshot);
        SendMenuCommand(frame, command);
        CheckModalExpectations();
        return shown;
    }

    ResourceDocument document;
    std::string savedPath;
    wxString programs;
};

// The source's first line includes a header of the compiler's, found
// nowhere while its folders are not known.
const std::string kVectorNotFound = "missing.cpp, line 1: <vector> is not found; names below it are written in full.\n";
const std::string kBothMissing =
    "The compiler's header folders are not known (g++ could not be run); names below an #include not found are "
    "written in full.\n"
    "The toolkit's header folders are not known (wx-config could not be run); names below an #include not found "
    "are written in full.";

}  // namespace

TEST_F(WizardNotes, AnEditorThatOpensAsksTheCompilerAndTheWizardFindsTheAnswer)
{
    AnsweringPrograms();
    const int asked = CompilerSearchAsksStarted();
    SourceFrame* frame = OpenCpp("first");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(CompilerSearchAsksStarted(), asked + 2) << "both programs, as the editor opened";
    // The wizard takes the answer asked then.
    EXPECT_EQ(NotesOf(frame, EdAddCppHandler, "handler-wizard-answered"), "(hidden)");
    EXPECT_EQ(CompilerSearchAsksStarted(), asked + 2);
    ASSERT_NE(OpenCpp("second"), nullptr);
    EXPECT_EQ(CompilerSearchAsksStarted(), asked + 2) << "an answer is not asked for again";
    frame->GetView()->GetHeaderEditor()->DiscardEdits();
    frame->GetView()->GetSourceEditor()->DiscardEdits();
}

TEST_F(WizardNotes, EveryCppWizardSaysWhenTheAnswerIsMissingAndAsksAgain)
{
    SourceFrame* frame = OpenCpp("missing", wxString(), "#include <vector>\n");
    ASSERT_NE(frame, nullptr);
    const struct
    {
        int command;
        const char* screenshot;
    } wizards[] = {
        {EdAddCppHandler, "handler-wizard-notes"},
        {EdAddCppMenuHandler, "menu-handler-wizard-notes"},
        {EdAddCppGetter, "getter-wizard-notes"},
        {EdAddCppClass, "class-wizard-notes"},
    };
    for (const auto& wizard : wizards)
        EXPECT_EQ(NotesOf(frame, wizard.command, wizard.screenshot), kVectorNotFound + kBothMissing)
            << wizard.screenshot;
    // Installed meanwhile: the next wizard asks again, and says only what
    // is still so (the fake compiler's folder holds no <vector>).
    AnsweringPrograms();
    EXPECT_EQ(NotesOf(frame, EdAddCppHandler, "handler-wizard-installed"),
              kVectorNotFound.substr(0, kVectorNotFound.size() - 1));
}

// The answers missing, and every #include of the pair found without them
// (the toolkit's, the generated header, the pair's own): every name is
// plain, and no note says otherwise.
TEST_F(WizardNotes, NoCppWizardSaysTheAnswerIsMissingWhereNoIncludeIsNotFound)
{
    SourceFrame* frame = OpenCpp("found");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(NotesOf(frame, EdAddCppHandler, "handler-wizard-all-found"), "(hidden)");
    EXPECT_EQ(NotesOf(frame, EdAddCppClass, "class-wizard-all-found"), "(hidden)");
}

TEST_F(WizardNotes, TheCSharpWizardsSayWhenTheProgramIsNotAllRead)
{
    const wxString dir = TempDir() + "/csharp-notes";
    wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    document.path = dir + "/app.pnx";
    const wxString path = dir + "/mydialog.cs";
    ASSERT_TRUE(WriteFileBytes(path, NotesJoined(fixtures::SkeletonWithClass(MarkerFile::CSharp, {path, "", "app"}))));
    ScriptFrame* frame =
        OpenScriptFrame(&document, "mydialog.cs", path, CodeLanguage::CSharp, true, wxRect(20, 20, 700, 600));
    ASSERT_NE(frame, nullptr);
    // A program all read: no note.
    EXPECT_EQ(NotesOf(frame, EdAddScriptHandler, "csharp-handler-wizard"), "(hidden)");
    ASSERT_TRUE(WriteFileBytes(dir + "/app.csproj", "not a project\n"));
    // The project file named in its tree (the folder above the project's).
    const std::string note = "Not all of the C# program is read (the project file csharp-notes/app.csproj can't be "
                             "read or isn't XML); names are written in full.";
    EXPECT_EQ(NotesOf(frame, EdAddScriptHandler, "csharp-handler-wizard-notes"), note);
    EXPECT_EQ(NotesOf(frame, EdAddScriptGetter, "csharp-getter-wizard-notes"), note);
    EXPECT_EQ(NotesOf(frame, EdAddScriptClass, "csharp-class-wizard-notes"), note);
}

// A note that names a build folder beside the project's tree, longer than
// the screen is wide: each wizard's dialog keeps its width, and the note,
// wrapped to it, is read whole, its file named from the tree.
TEST_F(WizardNotes, ALongNoteIsReadWholeInsideTheDialog)
{
    AnsweringPrograms();
    const wxString build = "the-build-folder-of-the-shop-application-for-its-release-with-the-toolkit-of-version-"
                           "three-point-two-and-the-symbols-of-the-debugger";
    const wxString tree = TempDir();
    const wxString beside = tree + "/" + build;
    ASSERT_TRUE(wxFileName::Mkdir(beside, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(WriteFileBytes(beside + "/compile_commands.json", "not a list\n"));
    ASSERT_TRUE(wxFileName::Mkdir(tree + "/shop", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(WriteFileBytes(tree + "/shop/.clangd",
                               "CompileFlags:\n  CompilationDatabase: " + beside.utf8_string() + "\n"));
    SourceFrame* frame = OpenCpp("long", tree + "/shop");
    ASSERT_NE(frame, nullptr);
    const std::string note = "../" + build.utf8_string() +
                             "/compile_commands.json is not read: line 1 holds no JSON list of entries; the build's "
                             "flags are not known.";
    const struct
    {
        int command;
        const char* screenshot;
        int widen;
    } wizards[] = {
        {EdAddCppHandler, "handler-wizard-long-note", 250},
        {EdAddCppMenuHandler, "menu-handler-wizard-long-note", 0},
        {EdAddCppGetter, "getter-wizard-long-note", 0},
        {EdAddCppClass, "class-wizard-long-note", 0},
    };
    for (const auto& wizard : wizards)
        EXPECT_EQ(NotesOf(frame, wizard.command, wizard.screenshot, wizard.widen), note) << wizard.screenshot;
}

// A source whose build command names a response file that names itself:
// the C++ wizards name the file and say that names are written in full.
TEST_F(WizardNotes, TheCppWizardsNameAResponseFileTheCommandIsReadShortBy)
{
    AnsweringPrograms();
    const wxString dir = TempDir() + "/notes";
    wxFileName::Mkdir(dir + "/build", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(WriteFileBytes(dir + "/build/self.rsp", "-DSHOP @self.rsp\n"));
    ASSERT_TRUE(WriteFileBytes(dir + "/build/compile_commands.json",
                               "[{\"directory\": \"" + dir.utf8_string() +
                                   "/build\", \"file\": \"../rsp.cpp\", \"command\": \"g++ @self.rsp -c ../rsp.cpp\"}]"));
    SourceFrame* frame = OpenCpp("rsp", dir);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(NotesOf(frame, EdAddCppHandler, "handler-wizard-response-file"),
              "build/compile_commands.json: the response file build/self.rsp is read once: it is named again within "
              "itself; names are written in full.");
    frame->GetView()->GetHeaderEditor()->DiscardEdits();
    frame->GetView()->GetSourceEditor()->DiscardEdits();
}

// A header of the project's in namespace shop whose #if tests the
// compiler's own macros, and a compiler that fails as it is asked for
// them: the #if stays open, its branch declares shop::ID_SEND beside the
// generated ::ID_SEND, and the handler wizard's dialog says, under what it
// shows, which #if keeps ID_SEND long and the compiler's own words of why.
// The same before the generated header is written (the user generates the
// code later): the note comes from the name the wizard writes.
TEST_F(WizardNotes, TheHandlerWizardSaysWhichOpenIfKeepsANameLongAndWhy)
{
    ASSERT_TRUE(NotesScript((programs + "/g++").utf8_string(),
                            "for word; do\n  if [ \"$word\" = -dM ]; then\n"
                            "    echo 'cc1plus: out of memory' >&2\n    exit 1\n  fi\ndone\n"
                            "echo '#include <...> search starts here:'\necho ' /fake/include'\n"
                            "echo 'End of search list.'\n"));
    ASSERT_TRUE(NotesScript((programs + "/wx-config").utf8_string(), "echo '-I/fake/wx'\n"));
    for (const bool generated : {true, false}) {
        SCOPED_TRACE(generated ? "the generated header written" : "the generated header not written yet");
        const wxString dir = TempDir() + (generated ? "/notes-open-if" : "/notes-open-if-unwritten");
        ASSERT_TRUE(wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        if (generated) {
            ASSERT_TRUE(
                WriteFileBytes(dir + "/app_pnx.h", "#pragma once\n#include <wx/wx.h>\nconst int ID_SEND = 10000;\n"));
        }
        ASSERT_TRUE(WriteFileBytes(dir + "/shop_ids.h", "#pragma once\nnamespace shop {\n"
                                                        "#if __cplusplus < 201402L || __GNUC__ > 50\n"
                                                        "enum { ID_SEND = 5 };\n#endif\n}\n"));
        ASSERT_TRUE(WriteFileBytes(dir + "/send.h", "#include <wx/wx.h>\nnamespace shop {\nclass SendDialog: public "
                                                    "wxDialog\n{\nprivate:\n"
                                                    "    // PNX: handler declarations for SendDialog\n\n"
                                                    "    wxDECLARE_EVENT_TABLE();\n};\n}\n"));
        ASSERT_TRUE(WriteFileBytes(dir + "/send.cpp", "#include <wx/wx.h>\n#include \"app_pnx.h\"\n"
                                                      "#include \"shop_ids.h\"\n#include \"send.h\"\nnamespace shop {\n"
                                                      "// PNX: event table for SendDialog\n\n"
                                                      "wxBEGIN_EVENT_TABLE(SendDialog, wxDialog)\n"
                                                      "wxEND_EVENT_TABLE()\n\n"
                                                      "// PNX: handler implementations for SendDialog\n\n}\n"));
        ASSERT_TRUE(WriteFileBytes(dir + "/compile_commands.json",
                                   "[{\"directory\": \"" + dir.utf8_string() +
                                       "\", \"file\": \"send.cpp\", "
                                       "\"command\": \"g++ -std=gnu++17 -c send.cpp\"}]\n"));
        document.path = dir + "/app.pnx";
        SourceFrame* frame =
            OpenSourceFrame(&document, "send", dir + "/send.cpp", dir + "/send.h", wxRect(20, 20, 700, 600));
        ASSERT_NE(frame, nullptr);
        // The identifier typed as the dialog's control: before the header is
        // written only the name the wizard writes tells the note's name.
        EXPECT_EQ(NotesOf(frame, EdAddCppHandler,
                          generated ? "handler-wizard-open-if" : "handler-wizard-open-if-unwritten", 0, "ID_SEND"),
                  "ID_SEND is written ::ID_SEND because the #if at shop_ids.h, line 3 could not be decided (the "
                  "compiler's own macros for this build couldn't be had: g++ failed, saying \"cc1plus: out of "
                  "memory\"): its branch declares shop::ID_SEND (shop_ids.h, line 4), which ID_SEND alone would "
                  "name in namespace shop.");
        // The name the wizard writes is the one the note speaks of.
        const MergeTarget target = MergeTarget::ForCpp(*frame->GetView());
        HandlerChoices choices = fixtures::ButtonClickChoices("OnSend");
        choices.className = "SendDialog";
        const HandlerPreviewLines preview = PreviewHandlerLines(target.Read(), choices);
        EXPECT_EQ(preview.entry, "    EVT_BUTTON( ::ID_SEND, SendDialog::OnSend )");
        DestroyTopLevelWindows();
    }
}
