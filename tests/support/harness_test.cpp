// The unit test harness itself: a private HOME, temporary directories, file
// helpers and wx asserts reported as test failures.
#include "support/TestSupport.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <wx/debug.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/utils.h>

// Runs inside the harness it checks. The first and last tests look at HOME and the assert handler,
// which the test main must set up before any test body starts. The others call the file helpers
// directly, and failures provoked on purpose are captured, so they count as passes.
TEST(UnitHarness, HomeIsAPrivateTemporaryDirectory)
{
    wxString home;
    ASSERT_TRUE(wxGetEnv("HOME", &home));
    EXPECT_TRUE(wxDirExists(home));
    // HasFiles ignores subdirectories; a file left directly in HOME by an earlier test would fail
    // this.
    EXPECT_FALSE(wxDir(home).HasFiles());
    EXPECT_TRUE(home.Contains("panelsmith-tests-")) << home;
    EXPECT_EQ(wxGetHomeDir(), home);
}

TEST(UnitHarness, TempDirsAreFreshAndFilesRoundTrip)
{
    const wxString a = TempDir(), b = TempDir();
    EXPECT_NE(a, b);
    EXPECT_TRUE(wxDir(a).IsOpened());
    EXPECT_FALSE(wxDir(a).HasFiles());

    // Every byte value, including NUL and CR LF, survives unchanged.
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<char>(i));
    // The loop gives LF (10) before CR (13), never the adjacent pair, so it is appended: 258 bytes
    // in all.
    bytes += "\r\n";
    ASSERT_TRUE(WriteFileBytes(a + "/data.bin", bytes));
    EXPECT_EQ(ReadFileBytes(a + "/data.bin"), bytes);

    // Passes on exactly one non-fatal failure containing this text; none or two would fail.
    EXPECT_NONFATAL_FAILURE(ReadFileBytes(b + "/missing"), "cannot read");
    EXPECT_NONFATAL_FAILURE(WriteFileBytes(b + "/no/such/dir/file", "x"), "cannot write");
}

TEST(UnitHarness, SourceDirIsTheSourceTree)
{
    EXPECT_TRUE(wxFileExists(SourceDir() + "/CMakeLists.txt")) << SourceDir();
    EXPECT_TRUE(wxFileExists(SourceDir() + "/tests/support/TestSupport.h"));
}

TEST(UnitHarness, WxAssertFailsTheRunningTest)
{
    ASSERT_EQ(wxTheAssertHandler, &TestAssertHandler);
    int one = 1;
    // The condition arrives as source text, hence "one" and not its value 1.
    EXPECT_NONFATAL_FAILURE(wxASSERT_MSG(one == 2, "deliberate"), "one == 2 (deliberate)");
    EXPECT_NONFATAL_FAILURE(wxFAIL_MSG("deliberate failure"), "deliberate failure");
}
