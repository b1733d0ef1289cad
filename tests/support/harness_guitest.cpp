// The window test harness itself: windows come and go, modal dialogs are
// answered by the hook, and wx asserts fail the running test.
#include "support/TestSupport.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/testing.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

// Last: the X headers define names such as None that others use.
#include <gdk/gdkx.h>

TEST(Harness, FrameWithButtonIsShownAndDestroyed)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Harness frame", wxPoint(20, 20), wxSize(300, 200));
    auto* button = new wxButton(frame, wxID_OK, "Press");
    frame->Show();
    WaitForDrawn(frame);
    EXPECT_TRUE(button->IsShown());
    EXPECT_GT(button->GetSize().GetWidth(), 0);
    EXPECT_EQ(wxTopLevelWindows.GetCount(), 1u);

    wxWeakRef<wxFrame> watched(frame);
    frame->Destroy();
    PumpEvents();
    EXPECT_FALSE(watched);
    EXPECT_TRUE(wxTopLevelWindows.empty());
}

TEST(Harness, ExpectedMessageBoxIsAnswered)
{
    struct Case
    {
        int answer;    // what the test queues
        long style;    // the box's buttons
        int returned;  // what wxMessageBox gives back
    };
    const Case cases[] = {
        {wxNO, wxYES_NO | wxCANCEL, wxNO},
        {wxID_YES, wxYES_NO, wxYES},
        {wxCANCEL, wxYES_NO | wxCANCEL, wxCANCEL},
        {wxOK, wxOK, wxOK},
    };
    for (const Case& c : cases) {
        ExpectModal(c.answer, "Save changes");
        EXPECT_EQ(wxMessageBox("Save changes to the document?", "Panelsmith", c.style), c.returned);
    }
}

TEST(Harness, UnexpectedMessageBoxFailsTheTestWithoutBlocking)
{
    // A box that were shown would wait for a click that never comes under
    // the virtual display: the call returns only because the hook answers.
    int returned = 0;
    EXPECT_NONFATAL_FAILURE(returned = wxMessageBox("Surprise message", "Surprise title"),
                            "Surprise message");
    EXPECT_EQ(returned, wxCANCEL);
}

TEST(Harness, WrongDialogTextFailsTheTest)
{
    ExpectModal(wxOK, "Delete");
    EXPECT_NONFATAL_FAILURE(wxMessageBox("Rename the file?", "Panelsmith"), "Rename the file?");
}

TEST(Harness, UnusedAnswerFailsTheTest)
{
    ExpectModal(wxOK, "never shown");
    EXPECT_NONFATAL_FAILURE(CheckModalExpectations(), "never shown");
}

TEST(Harness, FileAndDirectoryDialogsGetTheQueuedPath)
{
    const wxString dir = TempDir();
    ASSERT_TRUE(WriteFileBytes(dir + "/exists.pnx", "PNX"));
    struct Case
    {
        long style;
        const char* name;
    };
    const Case cases[] = {
        {wxFD_OPEN | wxFD_FILE_MUST_EXIST, "exists.pnx"},
        {wxFD_SAVE, "new.pnx"},
        {wxFD_SAVE | wxFD_OVERWRITE_PROMPT, "exists.pnx"},
    };
    for (const Case& c : cases) {
        const wxString path = dir + "/" + c.name;
        ExpectFileDialog(path);
        wxFileDialog dialog(nullptr, "Choose", "", "", "Resource files (*.pnx)|*.pnx", c.style);
        EXPECT_EQ(dialog.ShowModal(), wxID_OK);
        EXPECT_EQ(dialog.GetPath(), path) << c.name;
    }

    ExpectFileDialog(dir, wxID_OK);
    wxDirDialog chooser(nullptr, "Folder");
    EXPECT_EQ(chooser.ShowModal(), wxID_OK);
    EXPECT_EQ(chooser.GetPath(), dir);

    ExpectFileDialog(dir + "/exists.pnx", wxCANCEL);
    wxFileDialog cancelled(nullptr, "Choose", "", "", "*.pnx", wxFD_OPEN);
    EXPECT_EQ(cancelled.ShowModal(), wxID_CANCEL);
}

TEST(Harness, CustomAnswerSeesTheDialog)
{
    wxString seenTitle;
    ExpectModalCall([&seenTitle](wxDialog* dialog) {
        seenTitle = dialog->GetTitle();
        return wxID_APPLY;
    }, "the custom dialog");
    wxDialog dialog(nullptr, wxID_ANY, "Custom dialog");
    EXPECT_EQ(dialog.ShowModal(), wxID_APPLY);
    EXPECT_EQ(seenTitle, "Custom dialog");
}

TEST(Harness, ToolkitTestingMacroWorksToo)
{
    int returned = 0;
    wxTEST_DIALOG(returned = wxMessageBox("Overwrite?", "Panelsmith", wxYES_NO),
                  wxExpectModal<wxMessageDialog>(wxYES));
    EXPECT_EQ(returned, wxYES);
}

TEST(Harness, AssertFailsTheRunningTest)
{
    // Through the installed handler directly...
    ASSERT_EQ(wxTheAssertHandler, &TestAssertHandler);
    EXPECT_NONFATAL_FAILURE(wxTheAssertHandler(__FILE__, __LINE__, "Function", "1 == 2", "direct call"),
                            "1 == 2 (direct call)");
    // ...and through the toolkit's own assert macros.
    int one = 1;
    EXPECT_NONFATAL_FAILURE(wxASSERT_MSG(one == 2, "deliberate"), "one == 2");
    EXPECT_NONFATAL_FAILURE(wxFAIL_MSG("deliberate failure"), "deliberate failure");
}

TEST(Harness, WaitForSeesWhatEventsBringAndNamesWhatNeverCame)
{
    bool done = false;
    wxTheApp->CallAfter([&done] { done = true; });
    EXPECT_TRUE(WaitFor([&done] { return done; }, "the queued call"));

    // A limit given ends the wait: the failure names it and what never came.
    bool returned = true;
    EXPECT_NONFATAL_FAILURE(returned = WaitFor([] { return false; }, "a call nobody queued", 100),
                            "waited 0.1 s in vain for a call nobody queued");
    EXPECT_FALSE(returned);
}

// Clicks through the X server reach the window before the wait ends; two
// quick clicks at one place make a double click unless SinglePresses holds.
TEST(Harness, SimulatedClicksAreHandledWhenTheWaitEnds)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Clicks", wxPoint(40, 40), wxSize(300, 200));
    auto* panel = new wxPanel(frame);
    int downs = 0, doubles = 0;
    panel->Bind(wxEVT_LEFT_DOWN, [&downs](wxMouseEvent&) { ++downs; });
    panel->Bind(wxEVT_LEFT_DCLICK, [&doubles](wxMouseEvent&) { ++doubles; });
    frame->Show();
    WaitForDrawn(frame);

    wxUIActionSimulator sim;
    const wxPoint centre = panel->GetScreenRect().GetPosition() + panel->GetSize() / 2;
    sim.MouseMove(centre);
    WaitForPointer(centre);
    EXPECT_EQ(wxGetMousePosition(), centre);
    {
        SinglePresses single;
        for (int i = 0; i < 2; ++i) {
            sim.MouseClick();
            WaitForInputHandled();
        }
    }
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(doubles, 0);
    sim.MouseDblClick();
    WaitForInputHandled();
    EXPECT_EQ(doubles, 1);

    // A point beyond the screen leaves the pointer at its edge.
    const wxSize screen = wxGetDisplaySize();
    sim.MouseMove(wxPoint(screen.x + 50, 10));
    WaitForPointer(wxPoint(screen.x + 50, 10));
    EXPECT_EQ(wxGetMousePosition(), wxPoint(screen.x - 1, 10));
    frame->Destroy();
    PumpEvents();
}

// Two presses the server handles further apart than the toolkit's
// double-click time, as a busy machine now and then does, are two single
// clicks, unless DoublePresses holds.
TEST(Harness, DoublePressesMakeADoubleClickHoweverFarApartThePresses)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Slow clicks", wxPoint(40, 40), wxSize(300, 200));
    auto* panel = new wxPanel(frame);
    int doubles = 0;
    wxLongLong lastDown = 0;  // the server's time of the last press
    panel->Bind(wxEVT_LEFT_DOWN, [&lastDown](wxMouseEvent& event) {
        lastDown = event.GetTimestamp();
        event.Skip();
    });
    panel->Bind(wxEVT_LEFT_DCLICK, [&doubles](wxMouseEvent&) { ++doubles; });
    frame->Show();
    WaitForDrawn(frame);
    GdkWindow* gdkWindow = gtk_widget_get_window(static_cast<GtkWidget*>(frame->GetHandle()));
    gint settingsTime = 400;
    g_object_get(gtk_settings_get_default(), "gtk-double-click-time", &settingsTime, nullptr);

    wxUIActionSimulator sim;
    // A press, then another once the server's clock is past the toolkit's
    // double-click time after it.
    const auto slowDoubleClick = [&](const wxPoint& at) {
        sim.MouseMove(at);
        WaitForPointer(at);
        sim.MouseClick();
        WaitForInputHandled();
        const wxLongLong pressed = lastDown;
        WaitFor([&] { return gdk_x11_get_server_time(gdkWindow) > pressed + settingsTime; },
                "the server's clock to pass the double-click time");
        sim.MouseClick();
        WaitForInputHandled();
    };
    const wxPoint centre = panel->GetScreenRect().GetPosition() + panel->GetSize() / 2;
    slowDoubleClick(centre);
    EXPECT_EQ(doubles, 0);
    {
        DoublePresses twice;
        slowDoubleClick(centre + wxPoint(50, 0));
    }
    EXPECT_EQ(doubles, 1);
    frame->Destroy();
    PumpEvents();
}

TEST(Harness, ScreenshotShowsTheWindow)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Red", wxPoint(100, 100), wxSize(200, 150));
    auto* panel = new wxPanel(frame);
    panel->SetBackgroundColour(*wxRED);
    frame->Show();
    frame->Raise();
    WaitForDrawn(frame);

    wxRect area(panel->GetScreenPosition(), panel->GetSize());
    wxImage shot = GrabScreen(area);
    ASSERT_TRUE(shot.IsOk());
    const int x = shot.GetWidth() / 2, y = shot.GetHeight() / 2;
    EXPECT_EQ(shot.GetRed(x, y), 255);
    EXPECT_EQ(shot.GetGreen(x, y), 0);
    EXPECT_EQ(shot.GetBlue(x, y), 0);
    frame->Destroy();
    PumpEvents();
}
