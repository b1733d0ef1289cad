// Helpers shared by the unit tests and the window tests.
//
// Both test programs point HOME at a fresh temporary directory before
// anything else runs and turn every wx assert into a failure of the running
// test. The window tests also answer modal dialogs through a hook: a test
// that expects a dialog queues the answer first; any other dialog fails the
// test and is answered with wxID_CANCEL instead of blocking.
#pragma once

#include "codegen/CodeContext.h"

#include <wx/defs.h>
#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/log.h>
#include <wx/string.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

class wxDialog;
class wxImage;
class wxWindow;

// gtest shows wxString values as text in failure messages.
void PrintTo(const wxString& text, std::ostream* out);

// ---- Environment (both programs) -------------------------------------------

// Creates the run's temporary root and points HOME (and the XDG directories)
// inside it. Called first by both mains; false when no directory can be made.
bool InitTestEnvironment();
// Removes the run's temporary root, unless PANELSMITH_KEEP_TEMP is set.
void CleanupTestEnvironment();

// A fresh, empty directory below the run's temporary root, without a
// trailing separator.
wxString TempDir();
// The source tree: PANELSMITH_TEST_SOURCE (set by CTest), else the tree the
// tests were configured from.
wxString SourceDir();
// The whole file; adds a test failure and returns "" when it cannot be read.
std::string ReadFileBytes(const wxString& path);
// What body writes to standard error while it runs (GTK's criticals and
// warnings go there).
std::string CaptureStderr(const std::function<void()>& body);
// Writes the whole file; adds a test failure and returns false on error.
bool WriteFileBytes(const wxString& path, const std::string& bytes);
// Every file below dir (hidden ones too) with its bytes, and every
// directory with "/" after its name, by the path below dir: what a run
// left behind, to compare with what was there before.
std::map<wxString, std::string> DirectoryState(const wxString& dir);
// Runs a shell command; returns its exit status and appends its standard
// output and error to output.
int RunCommand(const wxString& command, std::string* output);
// text in single quotes for the shell.
wxString ShellQuote(const wxString& text);

// How long a read of files among FIFOs no one writes into may take: only
// a read blocked on one takes this long, however busy the machine is.
constexpr int kBlockedReadMs = 60 * 1000;
// Runs read() on a thread of its own, where it may read the `fifos` (paths
// of FIFOs no one writes into) or files beside them. A read that hasn't
// ended after limitMs is blocked on one: the running test fails, naming
// `what`, and each FIFO is opened for writing and closed again, which ends
// an open or a read waiting on it, so that the read returns and the tests
// go on (a read that still doesn't end stops the test program, saying
// so). Whether read() ended within the limit.
bool ReadsWithoutBlocking(const std::vector<wxString>& fifos, const std::function<void()>& read,
                          const std::string& what, int limitMs = kBlockedReadMs);

// Collects the warnings and errors logged while it lives: it is the active
// log target from construction to destruction.
class LoggedErrors : public wxLog
{
public:
    LoggedErrors();
    ~LoggedErrors() override;

    wxArrayString messages;
    // The messages, one a line ("" when none).
    wxString Text() const;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override;

private:
    wxLog* m_previous;
};

// ---- Asserts (both programs) ------------------------------------------------

// The assert handler both programs install: the running test fails with the
// file, line, condition and message of the assert. Outside a test the assert
// is printed and counted, and the program exits non-zero.
void TestAssertHandler(const wxString& file, int line, const wxString& func,
                       const wxString& cond, const wxString& msg);
void InstallTestAssertHandler();
int AssertsOutsideTests();

// ---- Runs that write expected files (both programs) -------------------------

// With PANELSMITH_UPDATE_GOLDEN or PANELSMITH_WRITE_EXAMPLE set, a test
// whose expected file differs writes it anew and skips, saying the file "was
// written anew": it checked nothing. A run with such a skip and no failure
// exits with this status, which CTest reports as skipped rather than passed
// (SKIP_RETURN_CODE in tests/CMakeLists.txt); the skips of an ordinary run
// (a missing compiler, say) leave it passed.
constexpr int kExitWroteExpectedFiles = 77;
// Appends the listener that notes such skips; call after InitGoogleTest.
void WatchForExpectedFilesWritten();
// The program's exit status for RUN_ALL_TESTS's result.
int ExitStatusAfterTests(int result);

// ---- Window tests only -------------------------------------------------------

// Processes pending toolkit and wx events, idle handlers and deferred
// deletions, until nothing is left of them. Idle handlers that still ask
// for more after kHangMs fail the running test.
void PumpEvents();

// Window tests wait for the event they need, never for a fixed time:

// How long a wait for the display or another process may last: only a
// hang takes this long, however busy the machine is (a test's verdict never
// depends on the machine's speed).
constexpr int kHangMs = 3 * 60 * 1000;
// Pumps events until condition() holds and returns true. When it still
// doesn't after timeoutMs, the running test fails, naming what it waited
// for, and false is returned.
bool WaitFor(const std::function<bool()>& condition, const std::string& what, int timeoutMs = kHangMs);
// Pumps events until condition() holds, for at most milliseconds; whether
// it came to hold. It fails no test by itself: the caller checks the
// result and says what was missing (the compiler insists).
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition, int milliseconds = kHangMs);
// Waits until the X server has handled every request sent so far (simulated
// clicks and keys among them) and the program has handled everything the
// server sent back, with the events, idle work and deletions that caused:
// until a round trip to the server brings no new event. Fails the running
// test when that has not come after kHangMs.
void WaitForInputHandled();
// After a simulated pointer move to screen: waits until the server has the
// pointer there (at the screen's edge for a point beyond it) and the program
// has handled the motion.
void WaitForPointer(const wxPoint& screen);
// While it lives, the toolkit takes no press for the second of a double
// click (or the third of a triple click), however soon it follows another
// at the same place: for simulated single clicks that follow each other.
class SinglePresses
{
public:
    SinglePresses();
    ~SinglePresses();
    SinglePresses(const SinglePresses&) = delete;
    SinglePresses& operator=(const SinglePresses&) = delete;
};
// While it lives, two presses at one place are one double click however
// long the machine takes between them: the toolkit otherwise takes them for
// two single clicks when more than its double-click time passes between the
// server's handling of the two, which a busy machine makes happen now and
// then. The toolkit reads the time as it handles the presses, so wait for
// the input to be handled while it lives. The toolkit also takes a press
// close to the last two, within twice the time, for a triple click: the
// press before the double click must be on another window or elsewhere on
// the same one.
class DoublePresses
{
public:
    DoublePresses();
    ~DoublePresses();
    DoublePresses(const DoublePresses&) = delete;
    DoublePresses& operator=(const DoublePresses&) = delete;
};
// Waits until window is shown on the screen and its top-level window has
// drawn everything asked of it so far: sizes, layout and paint. Use before
// a screenshot or a check of what the toolkit laid out.
void WaitForDrawn(wxWindow* window);

// Queues the answer to the next modal dialog: ShowModal returns returnCode
// (wxYES, wxNO, wxOK, wxCANCEL are taken as their wxID_ forms). When
// textPart is given, the dialog's title or message must contain it.
void ExpectModal(int returnCode, const wxString& textPart = wxString());
// Queues a custom answer: the function may fill in the dialog's controls and
// returns ShowModal's result. description names the dialog in failures.
void ExpectModalCall(std::function<int(wxDialog*)> answer, const wxString& description);
// Queues the answer to a file or directory dialog: its path is set, then
// ShowModal returns returnCode. An open dialog (wxFD_OPEN) only takes the
// path of an existing file, as with a real click.
void ExpectFileDialog(const wxString& path, int returnCode = wxID_OK);
// Fails the running test for every queued answer no dialog took, then
// clears the queue. The window test program calls this after every test.
void CheckModalExpectations();
// Registers the hook; done once by the window test program.
void InstallModalHook();
void UninstallModalHook();

// Destroys every top-level window that is left and pumps until it is gone.
void DestroyTopLevelWindows();

// Sends the command to the window as a click on its menu item does, and
// lets what the command queued run.
void SendMenuCommand(wxWindow* window, int id);
// Whether the window's update-UI handlers leave the command enabled.
bool MenuCommandEnabled(wxWindow* window, int id);

// A screenshot of the virtual screen (ImageMagick's import), cropped to
// rect when it is not empty. Adds a test failure and returns an invalid
// image when the screen cannot be read.
wxImage GrabScreen(const wxRect& rect = wxRect());
// The directory PANELSMITH_SCREENSHOT_DIR names, where window tests leave
// pictures to look at; "" when none are asked for.
wxString ScreenshotDir();
// When PANELSMITH_SCREENSHOT_DIR is set: waits until the window is drawn
// and saves a picture of it there as name.png.
void ScreenshotIfAsked(wxWindow* window, const char* name);
