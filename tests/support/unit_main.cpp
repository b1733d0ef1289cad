// Main of the plain unit tests: no display, no windows. HOME points at a
// fresh temporary directory, wx is initialised without a GUI and every wx
// assert fails the running test. A run that wrote expected files anew ends
// with kExitWroteExpectedFiles (see TestSupport.h).
#include "model/FileSystemNames.h"
#include "programs/ProgramGroups.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/init.h>

#include <cstdio>

int main(int argc, char** argv)
{
    // Started as the watch of a test run's programs, the program is that
    // alone: no test environment, no tests.
    EnterProgramGroupWatchWhenAsked(argc, argv);
    // File names convert as in the program, which sets this first.
    UseFileSystemNames();
    // Before anything reads HOME (wx, gtest, the code under test).
    if (!InitTestEnvironment())
        return 1;
    ::testing::InitGoogleTest(&argc, argv);
    WatchForExpectedFilesWritten();
    InstallTestAssertHandler();

    int result = 1;
    {
        wxInitializer wx(argc, argv);
        if (!wx.IsOk()) {
            fprintf(stderr, "Cannot initialise wxWidgets.\n");
            CleanupTestEnvironment();
            return 1;
        }
        InstallTestAssertHandler();
        // Every image handler, as the program registers them at its start:
        // no test depends on one before it having added a handler.
        wxInitAllImageHandlers();
        result = RUN_ALL_TESTS();
    }
    if (AssertsOutsideTests() > 0) {
        fprintf(stderr, "%d wx assert(s) outside any test.\n", AssertsOutsideTests());
        result = 1;
    }
    CleanupTestEnvironment();
    return ExitStatusAfterTests(result);
}
