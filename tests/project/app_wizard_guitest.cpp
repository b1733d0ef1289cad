// The new-project dialog as a user meets it: File > Project wizard, the
// fields filled in, OK pressed, messages answered and OK pressed again.
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "app/StartupSettings.h"
#include "layouts/LayoutIds.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "project/AppWizardDialog.h"
#include "support/FrameFixture.h"
#include "support/TestSupport.h"
#include "views/DocumentTree.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/config.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <sys/stat.h>

#include <functional>
#include <set>
#include <vector>

namespace {

class AppWizardTest : public FrameFixture
{
protected:
    void TearDown() override
    {
        FrameFixture::TearDown();
        wxConfigBase::Get()->DeleteAll();
    }

    // Opens the wizard from the File menu; user plays the user's part and
    // returns how the dialog ended.
    void RunWizard(std::function<int(AppWizardDialog*)> user)
    {
        ExpectModalCall(
            [user](wxDialog* dialog) {
                auto* wizard = dynamic_cast<AppWizardDialog*>(dialog);
                EXPECT_NE(wizard, nullptr);
                return wizard ? user(wizard) : wxID_CANCEL;
            },
            "the new-project dialog");
        wxCommandEvent event(wxEVT_MENU, CmdProjectWizard);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        PumpEvents();
    }

};

void AppWizardGuiFill(AppWizardDialog* wizard, const wxString& directory, const wxString& name)
{
    wizard->GetDirectoryText()->SetValue(directory);
    wizard->GetProjectNameText()->SetValue(name);
}

// Pressing OK: the dialog checks, then creates; it closes only when both
// agree, and otherwise stays open for another try.
bool PressOk(AppWizardDialog* wizard)
{
    return wizard->Validate() && wizard->TransferDataFromWindow();
}

TEST_F(AppWizardTest, OpensWithTheDefaultsAndCreatesARunnableProject)
{
    const wxString dir = TempDir();
    RunWizard([&](AppWizardDialog* wizard) {
        EXPECT_EQ(wizard->GetTitle(), "Create new application");
        EXPECT_EQ(wizard->GetDirectoryText()->GetValue(), wxGetCwd());
        EXPECT_TRUE(wizard->GetProjectNameText()->GetValue().empty());
        EXPECT_TRUE(wizard->GetLanguageButton(CodeLanguage::Cpp)->GetValue());
        EXPECT_EQ(wizard->GetAppClassText()->GetValue(), "MyApp");
        EXPECT_EQ(wizard->GetFrameClassText()->GetValue(), "MyFrame");
        for (int id = ID_PROJECT_MENUBAR; id <= ID_PROJECT_ON_ABOUT; ++id)
            EXPECT_EQ(wizard->GetOptionCheck(id)->GetValue(), id != ID_PROJECT_ON_SIZE && id != ID_PROJECT_ON_UPDATE_UI)
                << id;

        AppWizardGuiFill(wizard, dir, "demo");
        wizard->GetLanguageButton(CodeLanguage::Python)->SetValue(true);
        wizard->GetOptionCheck(ID_PROJECT_ON_ABOUT)->SetValue(false);
        return PressOk(wizard) ? wxID_OK : wxID_CANCEL;
    });
    for (const char* name : {"demo.pnx", "demo.py", "demo_pnx.py"})
        EXPECT_TRUE(wxFileName::FileExists(dir + "/" + name)) << name;
    ResourceDocument* doc = frame->GetDocument();
    EXPECT_EQ(doc->path, dir + "/demo.pnx");
    EXPECT_EQ(frame->GetTitle(), "Panelsmith - " + dir + "/demo.pnx");
    // Everything the wizard made is in the saved file.
    EXPECT_FALSE(Modified());
    DocumentTree* tree = frame->GetTreeCtrl();
    EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), "demo.pnx");
    const wxTreeItemId selected = tree->GetSelection();
    ASSERT_TRUE(selected.IsOk());
    EXPECT_EQ(tree->GetItemText(selected), "demo.py");
    const wxTreeItemId menuBars = tree->GroupNode(2);
    wxTreeItemIdValue cookie;
    const wxTreeItemId menuBar = tree->GetFirstChild(menuBars, cookie);
    ASSERT_TRUE(menuBar.IsOk());
    EXPECT_EQ(tree->GetItemText(menuBar), "MyMenuBarFunc");
    EXPECT_EQ(tree->GetItemText(tree->GetFirstChild(tree->GroupNode(3), cookie)), "MyToolBarFunc");
}

TEST_F(AppWizardTest, ExistingFilesAreReplacedOnlyAfterYes)
{
    const wxString dir = TempDir();
    ASSERT_TRUE(WriteFileBytes(dir + "/demo.cpp", "// my own work\n"));
    ASSERT_TRUE(WriteFileBytes(dir + "/demo_pnx.h", "// older\n"));
    RunWizard([&](AppWizardDialog* wizard) {
        AppWizardGuiFill(wizard, dir, "demo");
        // The question lists the files and answers No unless told otherwise.
        ExpectModalCall(
            [&](wxDialog* dialog) {
                auto* question = dynamic_cast<wxMessageDialog*>(dialog);
                EXPECT_NE(question, nullptr);
                if (question) {
                    EXPECT_TRUE(question->GetMessage().Contains(dir + "/demo.cpp"));
                    EXPECT_TRUE(question->GetMessage().Contains(dir + "/demo_pnx.h"));
                    EXPECT_FALSE(question->GetMessage().Contains("demo.h\n")) << "only what exists";
                    EXPECT_TRUE(question->GetMessageDialogStyle() & wxNO_DEFAULT);
                }
                return wxID_NO;
            },
            "the question about existing files");
        EXPECT_FALSE(PressOk(wizard));
        EXPECT_EQ(ReadFileBytes(dir + "/demo.cpp"), "// my own work\n");
        EXPECT_FALSE(wxFileName::FileExists(dir + "/demo.pnx"));
        // Closing the question is no Yes either.
        ExpectModal(wxID_CANCEL, "exist already");
        EXPECT_FALSE(PressOk(wizard));
        EXPECT_EQ(ReadFileBytes(dir + "/demo_pnx.h"), "// older\n");
        ExpectModal(wxID_YES, "exist already");
        return PressOk(wizard) ? wxID_OK : wxID_CANCEL;
    });
    EXPECT_NE(ReadFileBytes(dir + "/demo.cpp"), "// my own work\n");
    EXPECT_NE(ReadFileBytes(dir + "/demo_pnx.h"), "// older\n");
    EXPECT_EQ(frame->GetDocument()->path, dir + "/demo.pnx");
}

// The user's saved document, open in the frame.
ResourceDocument* AppWizardGuiOpenSaved(MainFrame* frame, const wxString& path)
{
    ResourceDocument doc;
    doc.path = path;
    doc.unnamed = false;
    wxString error;
    EXPECT_TRUE(doc.Save(&error)) << error;
    EXPECT_TRUE(frame->LoadResourceFile(path));
    return frame->GetDocument();
}

TEST_F(AppWizardTest, CancelWritesNothingAndLeavesTheOpenDocumentAsItWas)
{
    const wxString dir = TempDir();
    ResourceDocument* mine = AppWizardGuiOpenSaved(frame, dir + "/mine.pnx");
    RunWizard([&](AppWizardDialog* wizard) {
        AppWizardGuiFill(wizard, dir, "demo");
        return wxID_CANCEL;
    });
    wxDir listing(dir);
    wxString any;
    EXPECT_TRUE(listing.GetFirst(&any));
    EXPECT_EQ(any, "mine.pnx");
    EXPECT_FALSE(listing.GetNext(&any)) << any;
    EXPECT_EQ(frame->GetDocument(), mine);
    EXPECT_EQ(frame->GetDocument()->path, dir + "/mine.pnx");
    EXPECT_FALSE(frame->GetDocument()->unnamed);
    EXPECT_FALSE(Modified());
}

TEST_F(AppWizardTest, AModifiedDocumentIsAskedAboutOnlyAfterTheProjectIsMade)
{
    const wxString dir = TempDir();
    AppWizardGuiOpenSaved(frame, dir + "/mine.pnx");
    frame->SetModified();
    RunWizard([&](AppWizardDialog* wizard) {
        AppWizardGuiFill(wizard, dir, "demo");
        if (!PressOk(wizard))
            return int(wxID_CANCEL);
        // The project is on disk before the open document is let go.
        EXPECT_TRUE(wxFileName::FileExists(dir + "/demo.cpp"));
        EXPECT_EQ(frame->GetDocument()->path, dir + "/mine.pnx");
        ExpectModal(wxID_NO, "Resource has been modified. Save?");
        return int(wxID_OK);
    });
    EXPECT_EQ(frame->GetDocument()->path, dir + "/demo.pnx");
    EXPECT_FALSE(Modified());
    // Cancel at that question keeps the open document; the project stays on disk.
    AppWizardGuiOpenSaved(frame, dir + "/mine.pnx");
    frame->SetModified();
    RunWizard([&](AppWizardDialog* wizard) {
        AppWizardGuiFill(wizard, dir, "other");
        if (!PressOk(wizard))
            return int(wxID_CANCEL);
        ExpectModal(wxID_CANCEL, "Resource has been modified. Save?");
        ExpectModal(wxID_OK, dir + "/other.pnx");
        return int(wxID_OK);
    });
    EXPECT_EQ(frame->GetDocument()->path, dir + "/mine.pnx");
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(wxFileName::FileExists(dir + "/other.pnx"));
}

// The user agreed to replace the open document's own file with the new
// project: saving the old text now would overwrite the project.
TEST_F(AppWizardTest, ReplacingTheOpenDocumentsFileOpensTheProjectWithoutSavingOverIt)
{
    const wxString dir = TempDir();
    AppWizardGuiOpenSaved(frame, dir + "/demo.pnx");
    frame->SetModified();
    RunWizard([&](AppWizardDialog* wizard) {
        AppWizardGuiFill(wizard, dir, "demo");
        ExpectModal(wxID_YES, "exist already");
        return PressOk(wizard) ? wxID_OK : wxID_CANCEL;
    });
    EXPECT_EQ(frame->GetDocument()->path, dir + "/demo.pnx");
    EXPECT_EQ(frame->GetDocument()->cppSources->GetChildCount(), 1u);
    EXPECT_FALSE(Modified());
}

// A refusal: what the user typed, the message it gives and the field that
// gets the focus.
struct Refusal
{
    const char* what;
    const char* directory;  // below the test's directory; "-" for none at all
    const char* name;
    const char* appClass;
    const char* message;
    int focus;
};

const Refusal kRefusals[] = {
    {"no name, no directory", "-", "", "MyApp", "Missing project name.", ID_WINDOW_NAME},
    {"no directory", "-", "demo", "MyApp", "Missing project directory.", ID_PROJECT_DIRECTORY},
    {"a path as name", "", "sub/demo", "MyApp", "without a directory", ID_WINDOW_NAME},
    {"no include guard", "", "my-demo", "MyApp", "include guard", ID_WINDOW_NAME},
    {"a class name with a blank", "", "demo", "My App", "application class", ID_PROJECT_APP_CLASS},
};

TEST_F(AppWizardTest, RefusedInputIsNamedAndTheDialogStaysOpen)
{
    const wxString dir = TempDir();
    RunWizard([&](AppWizardDialog* wizard) {
        for (const Refusal& r : kRefusals) {
            AppWizardGuiFill(wizard, r.directory[0] == '-' ? wxString() : dir + r.directory, r.name);
            wizard->GetAppClassText()->SetValue(r.appClass);
            ExpectModal(wxID_OK, r.message);
            EXPECT_FALSE(PressOk(wizard)) << r.what;
            PumpEvents();
            wxWindow* focus = wxWindow::FindFocus();
            EXPECT_TRUE(focus && focus->GetId() == r.focus) << r.what;
        }
        wizard->GetLanguageButton(CodeLanguage::Python)->SetValue(true);
        wizard->GetAppClassText()->SetValue("MyApp");
        AppWizardGuiFill(wizard, dir, "wx");
        ExpectModal(wxID_OK, "in place of the module");
        EXPECT_FALSE(PressOk(wizard));
        return wxID_CANCEL;
    });
    wxDir listing(dir);
    wxString any;
    EXPECT_FALSE(listing.GetFirst(&any)) << "nothing written";
}

TEST_F(AppWizardTest, AMissingDirectoryIsMadeOnYesAndAReadOnlyOneIsRefused)
{
    const wxString dir = TempDir();
    RunWizard([&](AppWizardDialog* wizard) {
        // A parent that does not exist: the directory cannot be made.
        AppWizardGuiFill(wizard, dir + "/missing/project", "demo");
        ExpectModal(wxID_YES, "does not exist. Create now?");
        ExpectModal(wxID_OK, "Could not create project directory!");
        EXPECT_FALSE(PressOk(wizard));
        EXPECT_FALSE(wxDirExists(dir + "/missing"));
        // No: nothing is made.
        AppWizardGuiFill(wizard, dir + "/project", "demo");
        ExpectModal(wxID_NO, "does not exist. Create now?");
        EXPECT_FALSE(PressOk(wizard));
        EXPECT_FALSE(wxDirExists(dir + "/project"));
        // A directory without write permission.
        EXPECT_TRUE(wxMkdir(dir + "/locked", 0555));
        AppWizardGuiFill(wizard, dir + "/locked", "demo");
        ExpectModal(wxID_OK, "No files can be created in the project directory");
        EXPECT_FALSE(PressOk(wizard));
        chmod((dir + "/locked").fn_str(), 0755);
        EXPECT_FALSE(wxFileName::FileExists(dir + "/locked/demo.pnx"));
        // Yes makes it, and the project goes in.
        AppWizardGuiFill(wizard, dir + "/project", "demo");
        ExpectModal(wxID_YES, "does not exist. Create now?");
        return PressOk(wizard) ? wxID_OK : wxID_CANCEL;
    });
    EXPECT_TRUE(wxFileName::FileExists(dir + "/project/demo.h"));
}

TEST_F(AppWizardTest, ATildeInTheDirectoryIsTheHomeDirectory)
{
    // As the help's example types it: "~/shop" is made in the home
    // directory (the tests' own), not refused and not made as "./~".
    const wxString home = wxGetHomeDir();
    const wxString project = home + "/shop";
    ASSERT_FALSE(wxDirExists(project));
    RunWizard([&](AppWizardDialog* wizard) {
        AppWizardGuiFill(wizard, "~/shop", "shop");
        ExpectModal(wxID_YES, "does not exist. Create now?");
        return PressOk(wizard) ? wxID_OK : wxID_CANCEL;
    });
    EXPECT_TRUE(wxFileName::FileExists(project + "/shop.pnx"));
    EXPECT_TRUE(wxFileName::FileExists(project + "/shop.cpp"));
    EXPECT_FALSE(wxDirExists(wxGetCwd() + "/~"));
    EXPECT_EQ(frame->GetDocument()->path, project + "/shop.pnx");
    wxFileName::Rmdir(project, wxPATH_RMDIR_RECURSIVE);
}

TEST_F(AppWizardTest, AFileThatCannotBeWrittenIsShownAndNothingIsTaken)
{
    // The header's name is taken by a directory.
    const wxString dir = TempDir();
    ASSERT_TRUE(wxMkdir(dir + "/demo.h"));
    RunWizard([&](AppWizardDialog* wizard) {
        AppWizardGuiFill(wizard, dir, "demo");
        ExpectModal(wxID_YES, "exist already");
        ExpectModal(wxID_OK, dir + "/demo.h");
        EXPECT_FALSE(PressOk(wizard));
        return wxID_CANCEL;
    });
    EXPECT_TRUE(frame->GetDocument()->unnamed);
    EXPECT_EQ(frame->GetDocument()->cppSources->GetChildCount(), 0u);
    EXPECT_EQ(frame->GetTreeCtrl()->GetChildrenCount(frame->GetTreeCtrl()->GroupNode(5)), 0u);
}

// On the screen the wizard is drawn whole: each of its fields, boxes and
// buttons shows more than a blank area, inside the wizard's own background.
TEST(AppWizardLook, EveryControlIsDrawn)
{
    ResourceDocument doc;
    auto* wizard = new AppWizardDialog(nullptr, wxID_ANY, "Create new application", &doc, nullptr);
    wizard->Move(20, 20);
    wizard->Show();
    WaitForDrawn(wizard);
    const wxRect wizardRect = wizard->GetScreenRect();
    const wxImage shot = GrabScreen(wizardRect);
    ASSERT_TRUE(shot.IsOk());
    size_t controls = 0;
    std::vector<wxWindow*> todo(wizard->GetChildren().begin(), wizard->GetChildren().end());
    while (!todo.empty()) {
        wxWindow* window = todo.back();
        todo.pop_back();
        if (!window->IsShownOnScreen())
            continue;
        todo.insert(todo.end(), window->GetChildren().begin(), window->GetChildren().end());
        const bool drawsItself = wxDynamicCast(window, wxTextCtrl) || wxDynamicCast(window, wxCheckBox) ||
                                 wxDynamicCast(window, wxButton) || wxDynamicCast(window, wxChoice);
        if (!drawsItself || window->GetSize().x < 4 || window->GetSize().y < 4)
            continue;
        ++controls;
        const wxRect part(window->GetScreenPosition() - wizardRect.GetPosition(), window->GetSize());
        std::set<unsigned long> colours;
        for (int y = part.y; y < part.GetBottom() && y < shot.GetHeight(); ++y)
            for (int x = part.x; x < part.GetRight() && x < shot.GetWidth(); ++x)
                colours.insert((static_cast<unsigned long>(shot.GetRed(x, y)) << 16) |
                               (static_cast<unsigned long>(shot.GetGreen(x, y)) << 8) | shot.GetBlue(x, y));
        EXPECT_GT(colours.size(), 1u) << window->GetClassInfo()->GetClassName() << " \"" << window->GetLabel()
                                       << "\" shows nothing";
    }
    EXPECT_GT(controls, 0u);
    if (!ScreenshotDir().empty()) {
        EXPECT_TRUE(shot.SaveFile(ScreenshotDir() + "/app_wizard.png", wxBITMAP_TYPE_PNG));
    }
    wizard->Destroy();
    PumpEvents();
}

}  // namespace
