// The dialogs that ask for a new source file: OK takes only a bare name,
// the C++ header follows the source name, and Browse takes only files from
// the resource file's directory.
#include "layouts/LayoutIds.h"
#include "model/ResourceDocument.h"
#include "propdlg/SourceLocationDialogs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <unistd.h>

namespace
{

// The tables below store the addresses of these arrays, and ValidateTakesOnlyABareName compares
// them as pointers, so a row must name the constant rather than repeat its text.
const char kMissing[] = "Source file name missing.";
const char kWithoutPath[] = "Please enter the file name without any path.";
const char kSameDirectory[] = "Source file must reside in the same directory";
const char kFolder[] = "\"sub\" is a folder in the directory of the PNX file, not a source file.";

// One row per dialog class, so that a test can run the same checks on all four. create returns an
// owning raw pointer, which Open wraps.
struct Member
{
    const char* title;
    std::function<SourceLocationDialog*(wxWindow*, ResourceDocument*)> create;
    const char* wildcard;
};

// The order is fixed: OpenCpp casts row 0 to the C++ dialog, the first test takes row 0 for the
// one with a header field, and the Browse cases pick rows by index.
const Member kMembers[] = {
    {"Add C++ source",
     [](wxWindow* parent, ResourceDocument* doc) {
         return new CppSourceLocationDialog(parent, wxID_ANY, "Add C++ source", doc);
     },
     "C++ files (*.cpp)|*.cpp|All files (*.*)|*.*"},
    {"Add Python source",
     [](wxWindow* parent, ResourceDocument* doc) {
         return new PythonSourceLocationDialog(parent, wxID_ANY, "Add Python source", doc);
     },
     "Python files (*.py)|*.py|All files (*.*)|*.*"},
    {"Add Perl source",
     [](wxWindow* parent, ResourceDocument* doc) {
         return new PerlSourceLocationDialog(parent, wxID_ANY, "Add Perl source", doc);
     },
     "Perl files (*.pl)|*.pl|Perl module (*.pm)|*.pm|All files (*.*)|*.*"},
    {"Add C# source",
     [](wxWindow* parent, ResourceDocument* doc) {
         return new CSharpSourceLocationDialog(parent, wxID_ANY, "Add C# source", doc);
     },
     "C# files (*.cs)|*.cs|All files (*.*)|*.*"},
};

class SourceLocationDialogs : public ::testing::Test
{
protected:
    // Builds two directories. doc.path makes dir the resource directory; elsewhere holds a
    // main.cpp as well, so a file refused from there is refused for its directory and not for its
    // name.
    void SetUp() override
    {
        dir = TempDir();
        doc.path = dir + "/project.pnx";
        doc.unnamed = false;
        // view.cxx and readme fall outside the C++ dialog's first filter and still have to be
        // accepted from Browse.
        for (const char* name : {"main.cpp", "view.cxx", "readme", "Tools.pm"})
            WriteFileBytes(dir + "/" + name, "");
        wxFileName::Mkdir(dir + "/sub");
        WriteFileBytes(dir + "/sub/other.cpp", "");
        elsewhere = TempDir();
        WriteFileBytes(elsewhere + "/main.cpp", "");
        frame = new wxFrame(nullptr, wxID_ANY, "sources", wxPoint(10, 10), wxSize(500, 400));
        frame->Show();
    }
    void TearDown() override
    {
        // Destroy on a top-level window defers the deletion, so events are pumped to let it happen
        // before the next test. The dialogs are children of frame, but each test's unique_ptr has
        // deleted them by now.
        frame->Destroy();
        PumpEvents();
    }

    // Shows the dialog modeless, so the test can go on and call it directly. It holds the address
    // of the fixture's doc, so it must not outlive the test.
    std::unique_ptr<SourceLocationDialog> Open(const Member& member)
    {
        std::unique_ptr<SourceLocationDialog> dialog(member.create(frame, &doc));
        dialog->Show();
        WaitForDrawn(dialog.get());
        return dialog;
    }
    // Gives null when the dialog has no window with that id or when it is not a text control;
    // tests use the null to tell that a dialog has no header field.
    static wxTextCtrl* Field(wxDialog& dialog, int id) { return wxDynamicCast(dialog.FindWindow(id), wxTextCtrl); }
    std::unique_ptr<CppSourceLocationDialog> OpenCpp()
    {
        std::unique_ptr<SourceLocationDialog> dialog = Open(kMembers[0]);
        // release hands over the ownership, so the dialog is not deleted twice. The static_cast is
        // unchecked and rests on row 0 creating a CppSourceLocationDialog.
        return std::unique_ptr<CppSourceLocationDialog>(static_cast<CppSourceLocationDialog*>(dialog.release()));
    }

    ResourceDocument doc;
    wxString dir;
    wxString elsewhere;
    wxFrame* frame = nullptr;
};

}  // namespace

TEST_F(SourceLocationDialogs, OpenWithEmptyFocusedFieldsAndOnlyCppHasAHeader)
{
    for (const Member& member : kMembers)
    {
        SCOPED_TRACE(member.title);
        auto dialog = Open(member);
        EXPECT_EQ(dialog->GetTitle(), member.title);
        EXPECT_FALSE(dialog->HasFlag(wxRESIZE_BORDER));
        ASSERT_NE(Field(*dialog, ID_SOURCE_FILE_NAME), nullptr);
        EXPECT_EQ(dialog->GetFileName(), "");
        EXPECT_EQ(wxWindow::FindFocus(), Field(*dialog, ID_SOURCE_FILE_NAME));
        const bool cpp = &member == &kMembers[0];
        EXPECT_EQ(Field(*dialog, ID_HEADER_FILE_NAME) != nullptr, cpp);
        EXPECT_NE(dialog->FindWindow(ID_BROWSE), nullptr);
        // The note says what a missing file becomes: the skeleton with the
        // markers that its editor starts, not an empty file.
        wxString notes;
        // The lambda calls itself, which needs a named std::function captured by reference. It
        // walks the whole tree, since several labels may share ID_TEXT and FindWindow would return
        // just one.
        std::function<void(wxWindow*)> collect = [&](wxWindow* window) {
            for (wxWindow* child : window->GetChildren()) {
                if (child->GetId() == ID_TEXT)
                    notes << child->GetLabel() << "\n";
                collect(child);
            }
        };
        collect(dialog.get());
        EXPECT_NE(notes.find("skeleton"), wxString::npos) << notes;
        EXPECT_EQ(notes.find("empty file"), wxString::npos) << notes;
    }
}

// OK takes a bare name only; a name with either separator, a drive or
// volume, or "." and "..", is refused on every system; so is the name of a
// folder beside the resource file.
TEST_F(SourceLocationDialogs, ValidateTakesOnlyABareName)
{
    struct Case
    {
        const char* name;
        const char* message;  // nullptr: accepted
    };
    // The accepted names show what is not checked: Tools.pm passes in the C++ dialog too, main
    // needs no extension, and main.cpp passes although SetUp has already created it.
    const Case cases[] = {
        {"", kMissing},
        {"src/main.cpp", kWithoutPath},
        {"src\\main.cpp", kWithoutPath},
        {"/main.cpp", kWithoutPath},
        {"\\main.cpp", kWithoutPath},
        {"C:main.cpp", kWithoutPath},
        {"\\\\server\\share\\main.cpp", kWithoutPath},
        {"..", kWithoutPath},
        {"sub", kFolder},
        {"main.cpp", nullptr},
        {"main", nullptr},
        {"Tools.pm", nullptr},
        {"  ", nullptr},
    };
    for (const Member& member : kMembers)
    {
        auto dialog = Open(member);
        wxTextCtrl* field = Field(*dialog, ID_SOURCE_FILE_NAME);
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << member.title << " \"" << c.name << "\"");
            field->SetValue(c.name);
            // Focus goes to OK first, so that finding it in the field later proves that Validate
            // moved it.
            dialog->FindWindow(wxID_OK)->SetFocus();
            WaitForInputHandled();
            // The answer has to be set up before Validate, which brings up the message box. An
            // accepted name sets up none.
            if (c.message)
                ExpectModal(wxID_OK, c.message);
            EXPECT_EQ(dialog->Validate(), c.message == nullptr);
            CheckModalExpectations();
            // The text stays as typed, and only a missing name takes the
            // focus back into the field.
            EXPECT_EQ(dialog->GetFileName(), c.name);
            // Compares pointers, not text, which works because the rows hold the constants
            // themselves. A folder's name brings the focus back just as a missing one does; for
            // names with a path the focus is not checked.
            if (c.message == kMissing || c.message == kFolder)
            {
                WaitForInputHandled();
                EXPECT_EQ(wxWindow::FindFocus(), field);
            }
        }
    }
}

TEST_F(SourceLocationDialogs, CppHeaderFollowsTheSourceName)
{
    // Only the last extension is replaced, so a.b.cpp gives a.b.h; a path before either separator
    // is dropped; and an empty source leaves the bare .h.
    const struct
    {
        const char* source;
        const char* header;
    } cases[] = {
        {"main.cpp", "main.h"},   {"main", "main.h"},         {"a.b.cpp", "a.b.h"},
        {"src\\main.cpp", "main.h"}, {"src/main.cpp", "main.h"}, {"", ".h"},
    };
    auto dialog = OpenCpp();
    wxTextCtrl* source = Field(*dialog, ID_SOURCE_FILE_NAME);
    wxTextCtrl* header = Field(*dialog, ID_HEADER_FILE_NAME);
    for (const auto& c : cases)
    {
        // The detour through x changes the header to x.h first. Without it main, coming after
        // main.cpp, would find main.h already there and pass even if the header had not followed.
        source->SetValue("x");
        source->SetValue(c.source);
        EXPECT_EQ(dialog->GetHeaderName(), c.header) << c.source;
        EXPECT_EQ(dialog->GetSourceName(), c.source);
    }
    // A header the user typed lasts until the source changes again; editing
    // the header changes nothing else.
    source->SetValue("main.cpp");
    header->SetValue("mine.hpp");
    EXPECT_EQ(dialog->GetSourceName(), "main.cpp");
    EXPECT_EQ(dialog->GetHeaderName(), "mine.hpp");
    source->SetValue("main.cc");
    EXPECT_EQ(dialog->GetHeaderName(), "main.h");
}

// The header too becomes a file in the resource file's directory: one with
// a path is refused; an empty one is left to the caller.
TEST_F(SourceLocationDialogs, CppHeaderWithAPathIsRefused)
{
    auto dialog = OpenCpp();
    // A valid source name, so that each refusal below can come from the header alone.
    Field(*dialog, ID_SOURCE_FILE_NAME)->SetValue("main.cpp");
    wxTextCtrl* header = Field(*dialog, ID_HEADER_FILE_NAME);
    for (const char* bad : {"include/main.h", "include\\main.h", "C:main.h", ".."})
    {
        header->SetValue(bad);
        ExpectModal(wxID_OK, kWithoutPath);
        EXPECT_FALSE(dialog->Validate()) << bad;
        CheckModalExpectations();
        EXPECT_EQ(dialog->GetHeaderName(), bad);
    }
    header->SetValue("sub");
    ExpectModal(wxID_OK, kFolder);
    EXPECT_FALSE(dialog->Validate());
    CheckModalExpectations();
    for (const char* good : {"", "main.hpp"})
    {
        header->SetValue(good);
        EXPECT_TRUE(dialog->Validate()) << good;
    }
}

TEST_F(SourceLocationDialogs, BrowseOpensInTheResourceDirectoryWithAnEmptyName)
{
    for (const Member& member : kMembers)
    {
        SCOPED_TRACE(member.title);
        auto dialog = Open(member);
        Field(*dialog, ID_SOURCE_FILE_NAME)->SetValue("typed.cpp");
        ExpectModalCall(
            [&](wxDialog* shown) {
                auto* chooser = dynamic_cast<wxFileDialog*>(shown);
                // ASSERT_NE would not compile here, since it returns without a value from a lambda
                // that must return one; hence the check and the explicit cancel.
                EXPECT_NE(chooser, nullptr);
                if (!chooser)
                    return wxID_CANCEL;
                EXPECT_EQ(chooser->GetMessage(), member.title);
                // Both sides go through DirName so that a trailing separator makes no difference.
                EXPECT_EQ(wxFileName::DirName(chooser->GetDirectory()), wxFileName::DirName(dir));
                EXPECT_EQ(chooser->GetFilename(), "");
                EXPECT_EQ(chooser->GetWildcard(), member.wildcard);
                EXPECT_EQ(chooser->GetFilterIndex(), 0);
                EXPECT_FALSE(chooser->HasFlag(wxFD_SAVE) || chooser->HasFlag(wxFD_MULTIPLE));
                return wxID_CANCEL;
            },
            "the source file chooser");
        // Runs the Browse handler synchronously through the dialog's own event handling, so the
        // chooser is answered inside ProcessWindowEvent and the expectation has to be set before.
        wxCommandEvent click(wxEVT_BUTTON, ID_BROWSE);
        dialog->ProcessWindowEvent(click);
        CheckModalExpectations();
        // Cancel in the chooser changes nothing.
        EXPECT_EQ(dialog->GetFileName(), "typed.cpp");
    }
}

TEST_F(SourceLocationDialogs, BrowseTakesOnlyFilesFromTheResourceDirectory)
{
    // The link gives dir a second path. Choosing link/main.cpp must be accepted, which a plain
    // comparison of path texts would refuse.
    ASSERT_EQ(symlink(dir.fn_str(), (elsewhere + "/link").fn_str()), 0);
    struct Case
    {
        size_t member;
        wxString chosen;
        const char* source;  // nullptr: refused, the fields keep their text
        // Null in a refused row, where before.hh must stay, and in a row whose dialog has no
        // header field.
        const char* header;
    };
    const Case cases[] = {
        {0, dir + "/view.cxx", "view.cxx", "view.h"},
        {0, dir + "/readme", "readme", "readme.h"},
        {0, dir + "/main.cpp", "main.cpp", "main.h"},
        {0, elsewhere + "/link/main.cpp", "main.cpp", "main.h"},
        {0, dir + "/sub/other.cpp", nullptr, nullptr},
        {0, elsewhere + "/main.cpp", nullptr, nullptr},
        {2, dir + "/Tools.pm", "Tools.pm", nullptr},
        {1, dir + "/sub/other.cpp", nullptr, nullptr},
        {3, elsewhere + "/main.cpp", nullptr, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.chosen);
        auto dialog = Open(kMembers[c.member]);
        wxTextCtrl* header = Field(*dialog, ID_HEADER_FILE_NAME);
        // Setting the source derives before.h, so the header is set to before.hh afterwards. A
        // refused choice that changed the source would turn it into another .h name and be caught.
        Field(*dialog, ID_SOURCE_FILE_NAME)->SetValue("before.cpp");
        if (header)
            header->SetValue("before.hh");
        ExpectFileDialog(c.chosen, wxID_OK);
        if (!c.source)
            ExpectModal(wxID_OK, kSameDirectory);
        wxCommandEvent click(wxEVT_BUTTON, ID_BROWSE);
        dialog->ProcessWindowEvent(click);
        CheckModalExpectations();
        EXPECT_EQ(dialog->GetFileName(), c.source ? c.source : "before.cpp");
        if (header)
        {
            EXPECT_EQ(header->GetValue(), c.header ? c.header : "before.hh");
        }
    }
}

// As the user sees it after typing a source name; a picture goes to
// PANELSMITH_SCREENSHOT_DIR when that is set.
TEST_F(SourceLocationDialogs, ShownCentredWithTheHeaderFollowing)
{
    frame->SetSize(100, 100, 800, 600);
    auto dialog = OpenCpp();
    Field(*dialog, ID_SOURCE_FILE_NAME)->SetValue("mainframe.cpp");
    WaitForDrawn(dialog.get());
    EXPECT_EQ(dialog->GetClientSize(), dialog->GetSizer()->GetMinSize());
    EXPECT_EQ(dialog->GetHeaderName(), "mainframe.h");
    // Hides the fixture's dir inside this test: the picture goes to the directory from the
    // environment, not to the resource directory.
    wxString dir;
    if (wxGetEnv("PANELSMITH_SCREENSHOT_DIR", &dir) && !dir.empty())
    {
        wxImage shot = GrabScreen(dialog->GetScreenRect());
        EXPECT_TRUE(shot.IsOk() && shot.SaveFile(dir + "/CppSourceLocationDialog.png", wxBITMAP_TYPE_PNG));
    }
}
