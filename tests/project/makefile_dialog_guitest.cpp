// The makefile dialog as a user meets it: File > Write makefiles on a saved
// project, options chosen, OK pressed; the files land beside the resource
// file, the options come back the next time, and a file the program did not
// write is replaced only when the user agrees.
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "app/StartupSettings.h"
#include "layouts/LayoutIds.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "project/MakefileDialog.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <functional>

namespace {

class MakefileDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxConfigBase::Get()->DeleteAll();
        frame = CreateMainWindow(WindowGeometry());
        WaitForDrawn(frame);
        dir = TempDir();
    }
    void TearDown() override
    {
        if (frame) {
            frame->ClearModified();
            frame->Destroy();
        }
        PumpEvents();
        wxConfigBase::Get()->DeleteAll();
    }

    // The open document as saved under dir, with the given C++ entries.
    void NameDocument(const wxString& name, std::initializer_list<const char*> sources)
    {
        ResourceDocument& doc = *frame->GetDocument();
        doc.path = dir + "/" + name;
        doc.unnamed = false;
        for (const char* source : sources)
            doc.cppSources->InsertChild(new CppSourceFileItem(source, "", doc.cppSources.get()), -1);
    }

    // Runs the command from the File menu; user plays the user's part with
    // the dialog (its kept options loaded, as showing it does). Without a
    // user no dialog is expected.
    void RunCommand(std::function<int(MakefileDialog*)> user = nullptr)
    {
        if (user)
            ExpectModalCall(
            [user](wxDialog* dialog) {
                auto* makefiles = dynamic_cast<MakefileDialog*>(dialog);
                EXPECT_NE(makefiles, nullptr);
                if (!makefiles)
                    return int(wxID_CANCEL);
                makefiles->TransferDataToWindow();
                return user(makefiles);
            },
            "the makefile dialog");
        wxCommandEvent event(wxEVT_MENU, CmdCreateMakefiles);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        PumpEvents();
    }

    MainFrame* frame = nullptr;
    wxString dir;
};

template <class Control>
Control* MakefileDialogGuiFind(wxDialog* dialog, int id)
{
    auto* control = wxDynamicCast(dialog->FindWindow(id), Control);
    EXPECT_NE(control, nullptr) << id;
    return control;
}

// Pressing OK: the dialog checks, then writes; it closes only when both agree.
int MakefileDialogGuiPressOk(MakefileDialog* dialog)
{
    return dialog->Validate() && dialog->TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
}

TEST_F(MakefileDialogTest, ChosenOptionsAreWrittenBesideTheResourceFileAndComeBackNextTime)
{
    NameDocument("demo.pnx", {"demo.cpp", "util.c"});
    RunCommand([](MakefileDialog* dialog) {
        // A first run starts from the layout's state, with the makefile
        // this machine builds with ticked, as the help's example says.
        EXPECT_TRUE(MakefileDialogGuiFind<wxCheckBox>(dialog, ID_EOL_UNIX)->GetValue());
        for (int other : {ID_MAKE_VC_DSP, ID_MAKE_BORLAND, ID_MAKE_MINGW, ID_MAKE_OSX})
            EXPECT_FALSE(MakefileDialogGuiFind<wxCheckBox>(dialog, other)->GetValue()) << other;
        EXPECT_TRUE(MakefileDialogGuiFind<wxRadioButton>(dialog, ID_MAKE_FINAL)->GetValue());
        // Static only where this machine has a static build of the toolkit.
        EXPECT_EQ(MakefileDialogGuiFind<wxRadioButton>(dialog, ID_MAKE_STATIC)->GetValue(), ToolkitHasStaticBuild());
        EXPECT_EQ(MakefileDialogGuiFind<wxRadioButton>(dialog, ID_MAKE_SHARED)->GetValue(), !ToolkitHasStaticBuild());
        EXPECT_EQ(MakefileDialogGuiFind<wxSpinCtrl>(dialog, ID_MAKE_OPTIMISE)->GetValue(), 2);
        EXPECT_EQ(dialog->GetProject().programName, "demo");
        MakefileDialogGuiFind<wxCheckBox>(dialog, ID_EOL_UNIX)->SetValue(true);
        MakefileDialogGuiFind<wxCheckBox>(dialog, ID_MAKE_OSX)->SetValue(true);
        MakefileDialogGuiFind<wxRadioButton>(dialog, ID_MAKE_DEBUG)->SetValue(true);
        MakefileDialogGuiFind<wxRadioButton>(dialog, ID_MAKE_SHARED)->SetValue(true);
        MakefileDialogGuiFind<wxSpinCtrl>(dialog, ID_MAKE_OPTIMISE)->SetValue(3);
        MakefileDialogGuiFind<wxTextCtrl>(dialog, ID_MAKE_GTK_COMPILE)->SetValue("-DGTK_COMPILE");
        MakefileDialogGuiFind<wxTextCtrl>(dialog, ID_MAKE_GTK_LINK)->SetValue("-lgtklink");
        MakefileDialogGuiFind<wxTextCtrl>(dialog, ID_MAKE_MAC_COMPILE)->SetValue("-DMAC_COMPILE");
        MakefileDialogGuiFind<wxTextCtrl>(dialog, ID_MAKE_MSW_PATH)->SetValue("C:\\wx");
        MakefileDialogGuiFind<wxCheckBox>(dialog, ID_MAKE_STATIC_LIBSTDCXX)->SetValue(true);
        return MakefileDialogGuiPressOk(dialog);
    });
    const std::string gnu = ReadFileBytes(dir + "/makefile.gnu");
    EXPECT_NE(gnu.find("-O0 -g -DGTK_COMPILE"), std::string::npos) << gnu;
    EXPECT_NE(gnu.find("WX_STATIC ?= no"), std::string::npos);
    EXPECT_NE(gnu.find("-static-libstdc++"), std::string::npos);
    EXPECT_NE(gnu.find("\tutil.o \\\n\tdemo_pnx.o\n"), std::string::npos);
    EXPECT_NE(ReadFileBytes(dir + "/makefile.osx").find("-DMAC_COMPILE"), std::string::npos);
    EXPECT_FALSE(wxFileName::Exists(dir + "/makefile.g96"));

    // The next run shows the last confirmed choices, each in its own field.
    RunCommand([](MakefileDialog* dialog) {
        EXPECT_TRUE(MakefileDialogGuiFind<wxCheckBox>(dialog, ID_EOL_UNIX)->GetValue());
        EXPECT_FALSE(MakefileDialogGuiFind<wxCheckBox>(dialog, ID_MAKE_MINGW)->GetValue());
        EXPECT_TRUE(MakefileDialogGuiFind<wxCheckBox>(dialog, ID_MAKE_OSX)->GetValue());
        EXPECT_TRUE(MakefileDialogGuiFind<wxRadioButton>(dialog, ID_MAKE_DEBUG)->GetValue());
        EXPECT_FALSE(MakefileDialogGuiFind<wxRadioButton>(dialog, ID_MAKE_FINAL)->GetValue());
        EXPECT_TRUE(MakefileDialogGuiFind<wxRadioButton>(dialog, ID_MAKE_SHARED)->GetValue());
        EXPECT_FALSE(MakefileDialogGuiFind<wxRadioButton>(dialog, ID_MAKE_STATIC)->GetValue());
        EXPECT_EQ(MakefileDialogGuiFind<wxSpinCtrl>(dialog, ID_MAKE_OPTIMISE)->GetValue(), 3);
        EXPECT_EQ(MakefileDialogGuiFind<wxTextCtrl>(dialog, ID_MAKE_GTK_COMPILE)->GetValue(), "-DGTK_COMPILE");
        EXPECT_EQ(MakefileDialogGuiFind<wxTextCtrl>(dialog, ID_MAKE_GTK_LINK)->GetValue(), "-lgtklink");
        EXPECT_EQ(MakefileDialogGuiFind<wxTextCtrl>(dialog, ID_MAKE_MAC_COMPILE)->GetValue(), "-DMAC_COMPILE");
        EXPECT_EQ(MakefileDialogGuiFind<wxTextCtrl>(dialog, ID_MAKE_MAC_LINK)->GetValue(), "");
        EXPECT_EQ(MakefileDialogGuiFind<wxTextCtrl>(dialog, ID_MAKE_MSW_PATH)->GetValue(), "C:\\wx");
        EXPECT_TRUE(MakefileDialogGuiFind<wxCheckBox>(dialog, ID_MAKE_STATIC_LIBSTDCXX)->GetValue());
        EXPECT_FALSE(MakefileDialogGuiFind<wxCheckBox>(dialog, ID_MAKE_APP_BUNDLE)->GetValue());
        // Cancel after changes keeps what was stored.
        MakefileDialogGuiFind<wxSpinCtrl>(dialog, ID_MAKE_OPTIMISE)->SetValue(7);
        return int(wxID_CANCEL);
    });
    long level = 0;
    EXPECT_TRUE(wxConfigBase::Get()->Read("/makefiles/optimise", &level));
    EXPECT_EQ(level, 3);
    EXPECT_FALSE(wxConfigBase::Get()->Exists("/makesfiles/optimise"));
}

TEST_F(MakefileDialogTest, AFileTheProgramDidNotWriteIsReplacedOnlyWhenTheUserAgrees)
{
    NameDocument("demo.pnx", {"demo.cpp"});
    const std::string own = "# my own makefile\nall:\n\techo mine\n";
    ASSERT_TRUE(WriteFileBytes(dir + "/makefile.gnu", own));
    // The user chooses two files and answers the question about the one
    // nobody else wrote with answer (0: no question expected).
    auto chooseGnu = [](int answer) {
        return [answer](MakefileDialog* dialog) {
            MakefileDialogGuiFind<wxCheckBox>(dialog, ID_EOL_UNIX)->SetValue(true);
            MakefileDialogGuiFind<wxCheckBox>(dialog, ID_MAKE_MINGW)->SetValue(true);
            if (answer)
                ExpectModal(answer, "not written by Panelsmith:\n\n" + dialog->GetProject().directory +
                                        "/makefile.gnu\n\nReplace");
            return MakefileDialogGuiPressOk(dialog);
        };
    };
    // "No": nothing is written, not even the file nobody else wrote, and
    // nothing is kept.
    RunCommand(chooseGnu(wxNO));
    EXPECT_EQ(ReadFileBytes(dir + "/makefile.gnu"), own);
    EXPECT_FALSE(wxFileName::Exists(dir + "/makefile.g96"));
    EXPECT_FALSE(wxConfigBase::Get()->Exists("/makesfiles/gnuunix"));

    RunCommand(chooseGnu(wxYES));
    EXPECT_NE(ReadFileBytes(dir + "/makefile.gnu").find("generated by Panelsmith"), std::string::npos);
    EXPECT_TRUE(wxFileName::Exists(dir + "/makefile.g96"));

    // Its own files the program replaces without asking.
    RunCommand(chooseGnu(0));
}

TEST_F(MakefileDialogTest, OkWithNothingTickedSaysSoAndTheDialogStaysOpen)
{
    NameDocument("demo.pnx", {"demo.cpp"});
    RunCommand([](MakefileDialog* dialog) {
        MakefileDialogGuiFind<wxCheckBox>(dialog, ID_EOL_UNIX)->SetValue(false);
        ExpectModal(wxOK, "no makefile would be written");
        EXPECT_EQ(MakefileDialogGuiPressOk(dialog), wxID_CANCEL);
        // Ticking one then writes it.
        MakefileDialogGuiFind<wxCheckBox>(dialog, ID_EOL_UNIX)->SetValue(true);
        return MakefileDialogGuiPressOk(dialog);
    });
    EXPECT_NE(ReadFileBytes(dir + "/makefile.gnu").find("generated by Panelsmith"), std::string::npos);
}

TEST_F(MakefileDialogTest, AFileThatCannotBeWrittenIsNamedAndTheDialogStaysOpen)
{
    NameDocument("demo.pnx", {"demo.cpp"});
    ASSERT_TRUE(wxFileName::Mkdir(dir + "/makefile.g96"));
    RunCommand([](MakefileDialog* dialog) {
        MakefileDialogGuiFind<wxCheckBox>(dialog, ID_EOL_UNIX)->SetValue(true);
        MakefileDialogGuiFind<wxCheckBox>(dialog, ID_MAKE_MINGW)->SetValue(true);
        // A directory in the file's place is nothing the program wrote.
        ExpectModal(wxYES, "makefile.g96");
        ExpectModal(wxOK, "Could not write file " + dialog->GetProject().directory + "/makefile.g96");
        EXPECT_EQ(MakefileDialogGuiPressOk(dialog), wxID_CANCEL);
        return int(wxID_CANCEL);
    });
    // The other file is written; the options are kept only after a run
    // that wrote everything.
    EXPECT_NE(ReadFileBytes(dir + "/makefile.gnu").find("generated by Panelsmith"), std::string::npos);
    EXPECT_FALSE(wxConfigBase::Get()->Exists("/makesfiles/gnuunix"));
}

TEST_F(MakefileDialogTest, DocumentsThatCannotGoIntoABuildFileAreRefusedBeforeTheDialog)
{
    // Never saved.
    ExpectModal(wxOK, "save the resource");
    RunCommand();
    // A source entry that is not a bare name of plain characters.
    NameDocument("demo.pnx", {"demo.cpp", "my $(file).cpp"});
    ExpectModal(wxOK, "my $(file).cpp");
    RunCommand();
}

TEST_F(MakefileDialogTest, ToolsWxWidgetsCannotUseAreShownDisabledAndTheDialogIsSeen)
{
    NameDocument("demo.pnx", {"demo.cpp"});
    MakefileDialog dialog(frame, wxID_ANY, "Create makefiles", frame->GetDocument());
    MakefileOptions stored;
    stored.borland = true;
    StoreMakefileOptions(*wxConfigBase::Get(), stored);
    dialog.TransferDataToWindow();
    dialog.Move(20, 20);
    dialog.Show();
    WaitForDrawn(&dialog);
    wxCheckBox* borland = MakefileDialogGuiFind<wxCheckBox>(&dialog, ID_MAKE_BORLAND);
    EXPECT_FALSE(borland->IsEnabled());
    EXPECT_FALSE(borland->GetValue());
    EXPECT_FALSE(dialog.GetOptions().borland);
    EXPECT_EQ(MakefileDialogGuiFind<wxCheckBox>(&dialog, ID_MAKE_VC_DSP)->GetLabel(), "Microsoft Visual C++ project (.vcxproj)");
    // Every label is seen whole.
    for (int id : {ID_EOL_UNIX, ID_MAKE_VC_DSP, ID_MAKE_BORLAND, ID_MAKE_MINGW, ID_MAKE_OSX}) {
        wxWindow* check = dialog.FindWindow(id);
        EXPECT_GE(check->GetSize().x, check->GetBestSize().x) << id;
    }
    const wxString shots = ScreenshotDir();
    wxImage shot = GrabScreen(dialog.GetScreenRect());
    EXPECT_TRUE(shot.IsOk());
    if (!shots.empty()) {
        EXPECT_TRUE(shot.SaveFile(shots + "/makefile_dialog.png", wxBITMAP_TYPE_PNG));
    }
    dialog.Hide();
}

}  // namespace
