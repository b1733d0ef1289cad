// The new-project dialog as a user meets it: File > Project wizard, the
// fields filled in, OK pressed, messages answered and OK pressed again.
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "app/StartupSettings.h"
#include "layouts/LayoutIds.h"
#include "layouts/LayoutTable.h"
#include "layouts/ProjectDialogLayouts.h"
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
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

// Drives the new-project dialog through the real menu command and checks what it leaves on disk,
// in the frame and on the screen. RunWizard registers the user's part first and then sends the
// menu event; the callback fills the fields, presses OK and returns the code the dialog ends with.
// Messages raised while OK is handled are announced with ExpectModal before PressOk is called, in
// the order they appear. Questions the frame asks once the dialog has ended are announced just
// before the callback returns. The last test works without a frame: it builds the dialog itself
// and compares the drawn pixels with the layout table.
class AppWizardTest : public FrameFixture
{
protected:
    void TearDown() override
    {
        // The base goes first, so that settings stored during its teardown are deleted as well and
        // the next test starts from the defaults.
        FrameFixture::TearDown();
        wxConfigBase::Get()->DeleteAll();
    }

    // Opens the wizard from the File menu; user plays the user's part and
    // returns how the dialog ended.
    void RunWizard(std::function<int(AppWizardDialog*)> user)
    {
        // Registered before the event is sent, because the dialog opens and ends while the event
        // is still being processed.
        ExpectModalCall(
            [user](wxDialog* dialog) {
                auto* wizard = dynamic_cast<AppWizardDialog*>(dialog);
                EXPECT_NE(wizard, nullptr);
                // An unexpected dialog is cancelled, so the test fails on the expectation above
                // and still runs on to its end.
                return wizard ? user(wizard) : wxID_CANCEL;
            },
            "the new-project dialog");
        wxCommandEvent event(wxEVT_MENU, CmdProjectWizard);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        PumpEvents();
    }

};

// Sets only these two fields. The other controls keep their state, which matters to tests that
// call this several times on one open dialog.
void AppWizardGuiFill(AppWizardDialog* wizard, const wxString& directory, const wxString& name)
{
    wizard->GetDirectoryText()->SetValue(directory);
    wizard->GetProjectNameText()->SetValue(name);
}

// Pressing OK: the dialog checks, then creates; it closes only when both
// agree, and otherwise stays open for another try.
bool PressOk(AppWizardDialog* wizard)
{
    // The order matters: when Validate refuses the input, the short circuit keeps
    // TransferDataFromWindow, the step that writes files, from running at all.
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
        // Relies on the option ids being consecutive from the menu bar to the About handler. Each
        // option starts ticked except the size and update-UI handlers.
        for (int id = ID_PROJECT_MENUBAR; id <= ID_PROJECT_ON_ABOUT; ++id)
            EXPECT_EQ(wizard->GetOptionCheck(id)->GetValue(), id != ID_PROJECT_ON_SIZE && id != ID_PROJECT_ON_UPDATE_UI)
                << id;

        AppWizardGuiFill(wizard, dir, "demo");
        wizard->GetLanguageButton(CodeLanguage::Python)->SetValue(true);
        wizard->GetOptionCheck(ID_PROJECT_ON_ABOUT)->SetValue(false);
        return PressOk(wizard) ? wxID_OK : wxID_CANCEL;
    });
    // With Python chosen, the name "demo" gives the resource file, the user's module and the
    // generated module, which carries the _pnx suffix.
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
    // Groups are found by number: 2 holds the menu bars and 3, further down, the tool bars. The
    // first child of each has to be the function the wizard added.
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
    // Only two of the project's files are put in place. The header demo.h is left out on purpose,
    // so the question can be checked for naming what exists and nothing more.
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
                    // The style is a set of bits, so the flag is masked out rather than compared
                    // with the whole value.
                    EXPECT_TRUE(question->GetMessageDialogStyle() & wxNO_DEFAULT);
                }
                return wxID_NO;
            },
            "the question about existing files");
        EXPECT_FALSE(PressOk(wizard));
        EXPECT_EQ(ReadFileBytes(dir + "/demo.cpp"), "// my own work\n");
        // The resource file did not exist beforehand, so its absence shows that No stops the whole
        // project and not just the files in conflict.
        EXPECT_FALSE(wxFileName::FileExists(dir + "/demo.pnx"));
        // Closing the question is no Yes either.
        ExpectModal(wxID_CANCEL, "exist already");
        // The same dialog is still open for this second try and for the third one below, where Yes
        // finally lets the files be replaced.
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
    // This local document only serves to put a file on disk. The frame then loads that file
    // itself, and the pointer returned is the frame's own document, not this one.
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
    // The first entry must be mine.pnx and there must be no second, so a stray file under any
    // other name would be noticed too.
    wxDir listing(dir);
    wxString any;
    EXPECT_TRUE(listing.GetFirst(&any));
    EXPECT_EQ(any, "mine.pnx");
    EXPECT_FALSE(listing.GetNext(&any)) << any;
    // Compares the pointers: a document reloaded from the same path would be a different object
    // and might have lost the user's changes.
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
        // Announced only now because the frame asks about the open document after the dialog has
        // ended with OK, not while the files are being written.
        ExpectModal(wxID_NO, "Resource has been modified. Save?");
        return int(wxID_OK);
    });
    EXPECT_EQ(frame->GetDocument()->path, dir + "/demo.pnx");
    EXPECT_FALSE(Modified());
    // Cancel at that question keeps the open document; the project stays on disk.
    AppWizardGuiOpenSaved(frame, dir + "/mine.pnx");
    frame->SetModified();
    RunWizard([&](AppWizardDialog* wizard) {
        // A different name from the first round, whose demo files are still in the directory;
        // "demo" again would bring up the question about existing files.
        AppWizardGuiFill(wizard, dir, "other");
        if (!PressOk(wizard))
            return int(wxID_CANCEL);
        ExpectModal(wxID_CANCEL, "Resource has been modified. Save?");
        // After the cancelled question a second message names the new project's file, so the user
        // can find the project that was made but not opened.
        ExpectModal(wxID_OK, dir + "/other.pnx");
        return int(wxID_OK);
    });
    EXPECT_EQ(frame->GetDocument()->path, dir + "/mine.pnx");
    // Cancel must not clear the modified mark either, since the user's changes are still unsaved.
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
        // The only message announced: although the document is modified, no question about saving
        // it is expected here.
        ExpectModal(wxID_YES, "exist already");
        return PressOk(wizard) ? wxID_OK : wxID_CANCEL;
    });
    EXPECT_EQ(frame->GetDocument()->path, dir + "/demo.pnx");
    // The path is the same before and after, so it cannot tell the two documents apart. The old
    // one was saved empty; one C++ entry shows that the project was loaded.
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
    // A piece of the message's text, enough to tell it from the other refusals.
    const char* message;
    // Window id of the field the user has to correct.
    int focus;
};

// The first row lacks both name and directory and expects the message about the name, which fixes
// the order of the two checks. The name "my-demo" is refused because a hyphen cannot be part of a
// macro name.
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
            // "-" gives an empty directory field, while "" gives dir itself, which exists, so that
            // those rows fail on their name or class and not on the directory.
            AppWizardGuiFill(wizard, r.directory[0] == '-' ? wxString() : dir + r.directory, r.name);
            // Set for every row because the dialog stays open throughout and would otherwise keep
            // the text of the row before.
            wizard->GetAppClassText()->SetValue(r.appClass);
            ExpectModal(wxID_OK, r.message);
            EXPECT_FALSE(PressOk(wizard)) << r.what;
            // Lets pending focus changes take effect before the focus is read.
            PumpEvents();
            wxWindow* focus = wxWindow::FindFocus();
            EXPECT_TRUE(focus && focus->GetId() == r.focus) << r.what;
        }
        // A Python project called "wx" would have a wx.py of its own, which Python could import
        // instead of the toolkit's wx module.
        wizard->GetLanguageButton(CodeLanguage::Python)->SetValue(true);
        // The last row left "My App" here, which would be refused first and hide the message about
        // the module.
        wizard->GetAppClassText()->SetValue("MyApp");
        AppWizardGuiFill(wizard, dir, "wx");
        ExpectModal(wxID_OK, "in place of the module");
        EXPECT_FALSE(PressOk(wizard));
        return wxID_CANCEL;
    });
    wxDir listing(dir);
    wxString any;
    // Even the first entry is missing: each refusal came before any file was written.
    EXPECT_FALSE(listing.GetFirst(&any)) << "nothing written";
}

TEST_F(AppWizardTest, AMissingDirectoryIsMadeOnYesAndAReadOnlyOneIsRefused)
{
    const wxString dir = TempDir();
    RunWizard([&](AppWizardDialog* wizard) {
        // A parent that does not exist: the directory cannot be made.
        AppWizardGuiFill(wizard, dir + "/missing/project", "demo");
        // Two messages in this order: the user agrees to create the directory, then creation fails
        // because its parent is missing too.
        ExpectModal(wxID_YES, "does not exist. Create now?");
        ExpectModal(wxID_OK, "Could not create project directory!");
        EXPECT_FALSE(PressOk(wizard));
        // The missing parent must not be made as a side effect of the failed attempt.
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
        // Gives the owner write permission back once the refusal has been seen.
        chmod((dir + "/locked").fn_str(), 0755);
        EXPECT_FALSE(wxFileName::FileExists(dir + "/locked/demo.pnx"));
        // Yes makes it, and the project goes in.
        AppWizardGuiFill(wizard, dir + "/project", "demo");
        // The same path that was declined above, now accepted, so the earlier No has left nothing
        // behind that stands in the way.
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
    // Has to stop the test: the directory is removed with all its contents at the end, and one
    // that was there before must not be lost.
    ASSERT_FALSE(wxDirExists(project));
    RunWizard([&](AppWizardDialog* wizard) {
        AppWizardGuiFill(wizard, "~/shop", "shop");
        ExpectModal(wxID_YES, "does not exist. Create now?");
        return PressOk(wizard) ? wxID_OK : wxID_CANCEL;
    });
    EXPECT_TRUE(wxFileName::FileExists(project + "/shop.pnx"));
    EXPECT_TRUE(wxFileName::FileExists(project + "/shop.cpp"));
    // A tilde taken literally would have made a directory of that name below the working
    // directory.
    EXPECT_FALSE(wxDirExists(wxGetCwd() + "/~"));
    EXPECT_EQ(frame->GetDocument()->path, project + "/shop.pnx");
    // The project lies in the home directory and not below TempDir(), so the test removes it
    // itself.
    wxFileName::Rmdir(project, wxPATH_RMDIR_RECURSIVE);
}

TEST_F(AppWizardTest, AFileThatCannotBeWrittenIsShownAndNothingIsTaken)
{
    // The header's name is taken by a directory.
    const wxString dir = TempDir();
    // A directory in the header's place counts as existing, so the question comes first; after Yes
    // the header still cannot be opened for writing, and the second message names its path.
    ASSERT_TRUE(wxMkdir(dir + "/demo.h"));
    RunWizard([&](AppWizardDialog* wizard) {
        AppWizardGuiFill(wizard, dir, "demo");
        ExpectModal(wxID_YES, "exist already");
        ExpectModal(wxID_OK, dir + "/demo.h");
        EXPECT_FALSE(PressOk(wizard));
        return wxID_CANCEL;
    });
    // The frame keeps the unnamed document it started with, and neither that document nor the tree
    // has gained an entry from the half-written project.
    EXPECT_TRUE(frame->GetDocument()->unnamed);
    EXPECT_EQ(frame->GetDocument()->cppSources->GetChildCount(), 0u);
    EXPECT_EQ(frame->GetTreeCtrl()->GetChildrenCount(frame->GetTreeCtrl()->GroupNode(5)), 0u);
}

// On the screen the wizard is drawn whole: every box and control its layout
// table names is shown, at least at its best size, inside the wizard, clear
// of every other control (a control within a box lies wholly inside it),
// and shows more than the wizard's own background.
TEST(AppWizardLook, EveryControlIsDrawn)
{
    ResourceDocument doc;
    auto* wizard = new AppWizardDialog(nullptr, wxID_ANY, "Create new application", &doc, nullptr);
    // Brings the window to a known place near the screen's corner before its pixels are grabbed.
    wizard->Move(20, 20);
    wizard->Show();
    WaitForDrawn(wizard);
    // Every rectangle below is taken relative to this corner, so that window positions and pixels
    // of the shot share one coordinate system.
    const wxRect wizardRect = wizard->GetScreenRect();
    const wxImage shot = GrabScreen(wizardRect);
    ASSERT_TRUE(shot.IsOk());
    // Packs a pixel into one number that can serve as a key: red 255, green 128, blue 0 becomes
    // 0xFF8000. The casts widen the bytes before they are shifted.
    auto colourAt = [&](int x, int y) {
        return (static_cast<unsigned long>(shot.GetRed(x, y)) << 16) |
               (static_cast<unsigned long>(shot.GetGreen(x, y)) << 8) | shot.GetBlue(x, y);
    };
    // The background: the colour of most of the wizard.
    std::map<unsigned long, size_t> counts;
    for (int y = 0; y < shot.GetHeight(); ++y)
        for (int x = 0; x < shot.GetWidth(); ++x)
            ++counts[colourAt(x, y)];
    // Compares the pixel counts, not the colours; the key of the largest count is the background.
    const unsigned long background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    // The client area without title bar and frame. With the wizard at (20, 20) and its client area
    // starting at (21, 50) on the screen, it begins at (1, 30) in the shot.
    const wxRect client(wizard->ClientToScreen(wxPoint(0, 0)) - wizardRect.GetPosition(), wizard->GetClientSize());

    // The builder makes the wizard's children in the order of the rows: the
    // box of each static box sizer, then each control.
    const LayoutTable& table = NewProjectDialogTable();
    // Moves in step with the table: it advances once for each row that has a window and stays put
    // for the others.
    wxWindowList::compatibility_iterator child = wizard->GetChildren().GetFirst();
    // Compared with a fixed total at the end. The children are built from the same table, so a row
    // lost from it would go unnoticed by the pairing alone.
    size_t windowRows = 0;
    struct Placed
    {
        wxString what;
        wxRect rect;
        bool box;
    };
    std::vector<Placed> placed;
    // Starts at 1, so row 0 is neither counted nor paired with a child window.
    for (size_t i = 1; i < table.count; ++i) {
        const LayoutRow& row = table.rows[i];
        const LayoutClass kind = row.object.kind;
        if (kind == LayoutClass::BoxSizer || kind == LayoutClass::FlexGridSizer || kind == LayoutClass::Spacer)
            continue;
        ++windowRows;
        // Stops the test before the missing child would be dereferenced.
        ASSERT_TRUE(child) << "no window for row " << i;
        wxWindow* window = child->GetData();
        child = child->GetNext();
        const wxString what = wxString::Format("row %zu: %s %d \"%s\"", i, window->GetClassInfo()->GetClassName(),
                                               window->GetId(), window->GetLabel());
        // A static box sizer is matched by the box it draws, as the sizer itself is no window. A
        // kind not listed gives a null pointer and ends the test just below, so a new kind in the
        // table has to be added here.
        const wxClassInfo* expected = kind == LayoutClass::StaticBoxSizer ? wxCLASSINFO(wxStaticBox)
                                      : kind == LayoutClass::StaticText   ? wxCLASSINFO(wxStaticText)
                                      : kind == LayoutClass::TextCtrl     ? wxCLASSINFO(wxTextCtrl)
                                      : kind == LayoutClass::Button       ? wxCLASSINFO(wxButton)
                                      : kind == LayoutClass::CheckBox     ? wxCLASSINFO(wxCheckBox)
                                      : kind == LayoutClass::RadioButton  ? wxCLASSINFO(wxRadioButton)
                                      : kind == LayoutClass::StaticLine   ? wxCLASSINFO(wxStaticLine)
                                                                          : nullptr;
        ASSERT_NE(expected, nullptr) << what << ": a kind this test does not know";
        EXPECT_TRUE(window->IsKindOf(expected)) << what << " stands where the table has a " << expected->GetClassName();
        // The id is compared for controls only, not for the box of a sizer.
        if (kind != LayoutClass::StaticBoxSizer) {
            EXPECT_EQ(window->GetId(), row.id) << what;
        }
        EXPECT_TRUE(window->IsShownOnScreen()) << what << " is hidden";
        const wxSize size = window->GetSize(), best = window->GetBestSize();
        // Below its best size a control may cut off its label or contents.
        EXPECT_TRUE(size.x >= best.x && size.y >= best.y)
            << what << " is squeezed to " << size.x << "x" << size.y << ", below its best size " << best.x << "x"
            << best.y;
        const wxRect part(window->GetScreenPosition() - wizardRect.GetPosition(), size);
        EXPECT_TRUE(client.Contains(part)) << what << " lies outside the wizard";
        placed.push_back({what, part, kind == LayoutClass::StaticBoxSizer});
        std::set<unsigned long> colours;
        bool drawn = false;
        // Clipped to the shot because a control outside the wizard is reported above without
        // ending the test, and its pixels must not be read beyond the image.
        const wxRect inside = part.Intersect(wxRect(shot.GetSize()));
        for (int y = inside.y; y < inside.y + inside.height; ++y)
            for (int x = inside.x; x < inside.x + inside.width; ++x) {
                colours.insert(colourAt(x, y));
                drawn = drawn || colourAt(x, y) != background;
            }
        EXPECT_TRUE(drawn) << what << " shows only the background";
        // A line is one colour; everything else has more.
        if (kind != LayoutClass::StaticLine) {
            // Catches a control drawn as a flat patch: one colour other than the background would
            // pass the check above.
            EXPECT_GT(colours.size(), 1u) << what << " shows nothing";
        }
    }
    // Windows left over here were added without a row in the table.
    EXPECT_FALSE(child) << "a window the table does not name: " << child->GetData()->GetClassInfo()->GetClassName();
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            // With j starting at i + 1 each pair is looked at once and no control is compared with
            // itself: 30 windows make 435 pairs.
            const Placed& a = placed[i];
            const Placed& b = placed[j];
            if (!a.rect.Intersects(b.rect))
                continue;
            // Overlap is allowed only between a box and a control, and then the control must lie
            // wholly inside. Two boxes or two controls that overlap are a failure. Neighbours that
            // merely touch, such as x 0 to 9 and x 10 to 19, do not intersect.
            if (a.box != b.box) {
                const Placed& box = a.box ? a : b;
                const Placed& inner = a.box ? b : a;
                EXPECT_TRUE(box.rect.Contains(inner.rect)) << inner.what << " sticks out of " << box.what;
            } else {
                ADD_FAILURE() << a.what << " overlaps " << b.what;
            }
        }
    // Four boxes, four labels, four text fields, three buttons, four radio
    // buttons, ten check boxes and a line.
    EXPECT_EQ(windowRows, 30u);
    if (!ScreenshotDir().empty()) {
        EXPECT_TRUE(shot.SaveFile(ScreenshotDir() + "/app_wizard.png", wxBITMAP_TYPE_PNG));
    }
    // Destroy may put off the deletion, so the events are pumped while doc, whose address the
    // wizard was given, still exists.
    wizard->Destroy();
    PumpEvents();
}

}  // namespace
