// Main of the window tests: starts wxWidgets once (under Xvfb in the test
// run) and runs every test inside it. HOME points at a temporary directory,
// every wx assert fails the running test, and modal dialogs are answered by
// a hook instead of being shown. A run that wrote expected files anew ends
// with kExitWroteExpectedFiles (see TestSupport.h).
#include "model/FileSystemNames.h"
#include "programs/ProgramGroups.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>

#include <cstdio>

namespace {

class TestApp : public wxApp
{
public:
    bool OnInit() override
    {
        SetVendorName("Quillbrook");
        SetAppName("Panelsmith");
        // Tests create and destroy frames freely; the last one closing must
        // not end anything.
        SetExitOnFrameDelete(false);
        // Every image handler, as the program registers them at its start:
        // no test depends on one before it having added a handler.
        wxInitAllImageHandlers();
        return true;
    }
};

// After each test: a queued dialog answer that nothing used is a failure of
// that test. Appended after the default printer, so gtest calls it before
// the printer reports the test's result.
class ModalCheckListener : public ::testing::EmptyTestEventListener
{
public:
    void OnTestEnd(const ::testing::TestInfo&) override { CheckModalExpectations(); }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv)
{
    // Started as the watch of a test run's programs, the program is that
    // alone: no test environment, no tests.
    EnterProgramGroupWatchWhenAsked(argc, argv);
    // File names convert as in the program, which sets this first.
    UseFileSystemNames();
    if (!InitTestEnvironment())
        return 1;
    ::testing::InitGoogleTest(&argc, argv);
    WatchForExpectedFilesWritten();
    InstallTestAssertHandler();

    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "Cannot start wxWidgets; the window tests need a display "
                        "(run them with xvfb-run -a).\n");
        CleanupTestEnvironment();
        return 1;
    }
    InstallTestAssertHandler();

    int result = 1;
    if (!wxTheApp->CallOnInit()) {
        fprintf(stderr, "The test application failed to start.\n");
    } else {
        // An active (not running) event loop, so that pending events,
        // CallAfter, timers and Yield behave as they do in the program.
        wxGUIEventLoop loop;
        wxEventLoopActivator activate(&loop);
        InstallModalHook();
        ::testing::UnitTest::GetInstance()->listeners().Append(new ModalCheckListener);

        result = RUN_ALL_TESTS();

        DestroyTopLevelWindows();
        UninstallModalHook();
        wxTheApp->OnExit();
    }
    wxEntryCleanup();

    if (AssertsOutsideTests() > 0) {
        fprintf(stderr, "%d wx assert(s) outside any test.\n", AssertsOutsideTests());
        result = 1;
    }
    CleanupTestEnvironment();
    return ExitStatusAfterTests(result);
}
