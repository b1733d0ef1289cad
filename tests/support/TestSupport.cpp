#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/dialog.h>
#include <wx/dir.h>
#include <wx/eventfilter.h>
#include <wx/dirdlg.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::string g_root;  // the run's temporary root
std::atomic<int> g_assertsOutsideTests{0};

bool MakeDir(const std::string& path)
{
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return !ec;
}

// mkdtemp below dir; "" on failure.
std::string MakeTempDir(const std::string& dir, const char* prefix)
{
    std::string pattern = dir + "/" + prefix + "XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data()))
        return std::string();
    return std::string(buffer.data());
}

}  // namespace

void PrintTo(const wxString& text, std::ostream* out)
{
    *out << '"' << text.utf8_string() << '"';
}

// ---- Environment -----------------------------------------------------------

bool InitTestEnvironment()
{
    const char* tmp = getenv("TMPDIR");
    std::string base = tmp && *tmp ? tmp : "/tmp";
    g_root = MakeTempDir(base, "panelsmith-tests-");
    if (g_root.empty()) {
        fprintf(stderr, "Cannot create a temporary directory below %s\n", base.c_str());
        return false;
    }
    std::string home = g_root + "/home";
    if (!MakeDir(home + "/.config") || !MakeDir(home + "/.local/share") || !MakeDir(home + "/.cache"))
        return false;
    // Settings, recent-file lists and caches of the program and of GTK all
    // land in the temporary home, never in the user's.
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
    return true;
}

void CleanupTestEnvironment()
{
    if (g_root.empty())
        return;
    if (getenv("PANELSMITH_KEEP_TEMP")) {
        fprintf(stderr, "Temporary files kept in %s\n", g_root.c_str());
        return;
    }
    std::error_code ec;
    std::filesystem::remove_all(g_root, ec);
    g_root.clear();
}

wxString TempDir()
{
    if (g_root.empty()) {
        ADD_FAILURE() << "TempDir() before InitTestEnvironment()";
        return wxString();
    }
    std::string dir = MakeTempDir(g_root, "t");
    if (dir.empty())
        ADD_FAILURE() << "cannot create a temporary directory below " << g_root;
    return wxString::FromUTF8(dir.c_str());
}

wxString SourceDir()
{
    const char* fromCtest = getenv("PANELSMITH_TEST_SOURCE");
    if (fromCtest && *fromCtest)
        return wxString::FromUTF8(fromCtest);
#ifdef PANELSMITH_SOURCE_DIR
    return wxString::FromUTF8(PANELSMITH_SOURCE_DIR);
#else
    return wxString(".");
#endif
}

std::string ReadFileBytes(const wxString& path)
{
    std::ifstream in(static_cast<const char*>(path.fn_str()), std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "cannot read " << path.utf8_string();
        return std::string();
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::map<wxString, std::string> DirectoryState(const wxString& dir)
{
    std::map<wxString, std::string> state;
    wxArrayString files;
    wxDir::GetAllFiles(dir, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    for (const wxString& file : files) {
        // A link to nothing, or a loop of links, is there with no bytes.
        std::ifstream in(static_cast<const char*>(file.fn_str()), std::ios::binary);
        state[file.Mid(dir.length())] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    wxDir top(dir);
    wxString name;
    for (bool more = top.GetFirst(&name, wxEmptyString, wxDIR_DIRS | wxDIR_HIDDEN); more; more = top.GetNext(&name))
        state[name + "/"] = "";
    return state;
}

bool WriteFileBytes(const wxString& path, const std::string& bytes)
{
    std::ofstream out(static_cast<const char*>(path.fn_str()), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        ADD_FAILURE() << "cannot write " << path.utf8_string();
        return false;
    }
    return true;
}

int RunCommand(const wxString& command, std::string* output)
{
    FILE* pipe = popen((command + " 2>&1").utf8_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output->append(buffer, n);
    return pclose(pipe);
}

wxString ShellQuote(const wxString& text)
{
    wxString quoted = text;
    quoted.Replace("'", "'\\''");
    return "'" + quoted + "'";
}

bool ReadsWithoutBlocking(const std::vector<wxString>& fifos, const std::function<void()>& read,
                          const std::string& what, int limitMs)
{
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread reader([&] {
        read();
        const std::lock_guard<std::mutex> lock(mutex);
        done = true;
        ended.notify_all();
    });
    std::unique_lock<std::mutex> lock(mutex);
    if (ended.wait_for(lock, std::chrono::milliseconds(limitMs), [&] { return done; })) {
        lock.unlock();
        reader.join();
        return true;
    }
    ADD_FAILURE() << what << ": still reading after " << limitMs / 1000 << " s, blocked on a FIFO";
    // A writer's open lets an open for reading that waits for one return,
    // and its close ends a read: the reader sees an empty file. It may meet
    // another FIFO after, so this goes on until it ends.
    for (int tries = 0; !done && tries < 600; ++tries) {
        lock.unlock();
        for (const wxString& fifo : fifos) {
            const int fd = ::open(fifo.fn_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        }
        lock.lock();
        ended.wait_for(lock, std::chrono::milliseconds(100), [&] { return done; });
    }
    if (!done) {
        fprintf(stderr, "%s: still blocked after its FIFOs were written to; the test program stops\n", what.c_str());
        std::abort();
    }
    lock.unlock();
    reader.join();
    return false;
}

LoggedErrors::LoggedErrors() : m_previous(wxLog::SetActiveTarget(this)) {}

LoggedErrors::~LoggedErrors()
{
    wxLog::SetActiveTarget(m_previous);
}

wxString LoggedErrors::Text() const
{
    wxString text;
    for (const wxString& message : messages)
        text << message << "\n";
    return text;
}

void LoggedErrors::DoLogTextAtLevel(wxLogLevel level, const wxString& text)
{
    if (level <= wxLOG_Warning)
        messages.Add(text);
}

// ---- Asserts ---------------------------------------------------------------

void TestAssertHandler(const wxString& file, int line, const wxString& func,
                       const wxString& cond, const wxString& msg)
{
    std::string text = "wx assert failed: " + cond.utf8_string();
    if (!msg.empty())
        text += " (" + msg.utf8_string() + ")";
    if (!func.empty())
        text += " in " + func.utf8_string() + "()";
    if (!::testing::UnitTest::GetInstance()->current_test_info()) {
        // Outside a test gtest may not record anything; count it instead.
        ++g_assertsOutsideTests;
        fprintf(stderr, "%s:%d: %s\n", file.utf8_string().c_str(), line, text.c_str());
    }
    std::string fileName = file.utf8_string();
    ADD_FAILURE_AT(fileName.c_str(), line) << text;
}

void InstallTestAssertHandler()
{
    wxSetAssertHandler(TestAssertHandler);
}

int AssertsOutsideTests()
{
    return g_assertsOutsideTests;
}

// ---- Runs that write expected files -------------------------------------------

namespace {

// Whether a test of this run skipped because it wrote an expected file anew.
bool g_expectedFilesWritten = false;

class ExpectedFilesWrittenListener : public ::testing::EmptyTestEventListener
{
public:
    void OnTestPartResult(const ::testing::TestPartResult& result) override
    {
        if (result.skipped() && std::string(result.message()).find("was written anew") != std::string::npos)
            g_expectedFilesWritten = true;
    }
};

}  // namespace

void WatchForExpectedFilesWritten()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new ExpectedFilesWrittenListener);
}

int ExitStatusAfterTests(int result)
{
    const bool rewriting = getenv("PANELSMITH_UPDATE_GOLDEN") || getenv("PANELSMITH_WRITE_EXAMPLE");
    if (result == 0 && rewriting && g_expectedFilesWritten) {
        fprintf(stderr, "Expected files were written anew: this run checked nothing of them (exit status %d, "
                        "skipped).\n", kExitWroteExpectedFiles);
        return kExitWroteExpectedFiles;
    }
    return result;
}

// ---- Events ------------------------------------------------------------------

void PumpEvents()
{
    if (!wxTheApp)
        return;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0;; ++round) {
        // Yield dispatches what the toolkit has queued and the pending wx
        // events (also when called from inside another yield, e.g. from a
        // modal answer); idle processing runs idle handlers and deferred
        // deletions.
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
            loop->YieldFor(wxEVT_CATEGORY_ALL);
        else
            wxTheApp->Yield(true);
        wxTheApp->ProcessPendingEvents();
        bool moreIdle = wxTheApp->ProcessIdle();
        if (round >= 3 && !moreIdle)
            break;
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(kHangMs)) {
            // An idle handler that always asks for more: the program never
            // settles, and a test that goes on would check a moving target.
            ADD_FAILURE() << "idle handlers still asked for more after " << kHangMs / 1000 << " s (" << round
                          << " rounds of events)";
            break;
        }
        if (round >= 3)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

namespace {

// A round trip to the X server: when it returns, the server has handled
// every request sent before, and the events it sent back are queued here.
void SyncDisplay()
{
    if (GdkDisplay* display = gdk_display_get_default())
        gdk_display_sync(display);
}

// Counts the events the program handles while it lives; idle and update-UI
// events don't count, as they never stop coming.
class EventCounter : public wxEventFilter
{
public:
    EventCounter() { wxEvtHandler::AddFilter(this); }
    ~EventCounter() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        // An aui toolbar or notebook asks for its manager in its idle work
        // (wxEVT_AUI_FIND_MANAGER): a question of the program's own, not
        // input still being handled.
        if (type != wxEVT_IDLE && type != wxEVT_UPDATE_UI && type != wxEVT_AUI_FIND_MANAGER)
            ++count;
        return Event_Skip;
    }

    int count = 0;
};

}  // namespace

bool WaitFor(const std::function<bool()>& condition, const std::string& what, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        PumpEvents();
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= end) {
            ADD_FAILURE() << "waited " << wxString::Format("%g", timeoutMs / 1000.0) << " s in vain for " << what;
            return false;
        }
        // What is awaited comes from the X server, a timer or another process.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool PumpUntil(const std::function<bool()>& condition, int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        PumpEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

namespace {

// The top-level windows on the screen, each with the clock that drives
// its frames: the toolkit hands on events, lays out and paints in a frame.
std::vector<GdkFrameClock*> ShownFrameClocks()
{
    std::vector<GdkFrameClock*> clocks;
    for (wxWindow* top : wxTopLevelWindows) {
        if (!top->IsShown() || top->IsBeingDeleted())
            continue;
        GdkWindow* gdkWindow = gtk_widget_get_window(static_cast<GtkWidget*>(top->GetHandle()));
        if (gdkWindow && gdk_window_is_viewable(gdkWindow))
            clocks.push_back(gdk_window_get_frame_clock(gdkWindow));
    }
    return clocks;
}

// Asks each clock for a frame and waits until each has finished one.
bool WaitForFrames(const std::vector<GdkFrameClock*>& clocks)
{
    std::vector<char> drawn(clocks.size(), 0);  // not resized: handlers point into it
    auto onDrawn = +[](GdkFrameClock*, gpointer flag) { *static_cast<char*>(flag) = 1; };
    std::vector<gulong> handlers;
    for (size_t i = 0; i < clocks.size(); ++i) {
        g_object_ref(clocks[i]);  // in case its window goes meanwhile
        handlers.push_back(g_signal_connect(clocks[i], "after-paint", G_CALLBACK(onDrawn), &drawn[i]));
        gdk_frame_clock_request_phase(clocks[i], GDK_FRAME_CLOCK_PHASE_PAINT);
    }
    const bool ok = WaitFor([&] { return std::count(drawn.begin(), drawn.end(), 0) == 0; }, "a frame to be drawn");
    for (size_t i = 0; i < clocks.size(); ++i) {
        g_signal_handler_disconnect(clocks[i], handlers[i]);
        g_object_unref(clocks[i]);
    }
    return ok;
}

}  // namespace

void WaitForInputHandled()
{
    // The pointer's last motion is handed on with the next frame of its
    // window; handling events may send requests whose answers are events
    // again (a click that moves the focus or maps a window): round trips
    // until one brings nothing new.
    // A program that never stops handling something (a window that
    // repaints itself on every paint, say) fails the test after the
    // give-up rather than going on unnoticed.
    EventCounter counter;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHangMs);
    for (int round = 0;; ++round) {
        const int before = counter.count;
        SyncDisplay();
        PumpEvents();
        if (round == 0)
            WaitForFrames(ShownFrameClocks());
        else if (counter.count == before)
            return;
        if (std::chrono::steady_clock::now() >= end) {
            ADD_FAILURE() << "waited " << kHangMs / 1000 << " s in vain for the program to handle its input: "
                          << round << " round trips to the X server each brought new events";
            return;
        }
    }
}

void WaitForPointer(const wxPoint& screen)
{
    const wxSize size = wxGetDisplaySize();
    const wxPoint expected(std::clamp(screen.x, 0, size.x - 1), std::clamp(screen.y, 0, size.y - 1));
    WaitFor([&] { return wxGetMousePosition() == expected; }, "the pointer to arrive");
    WaitForInputHandled();
}

namespace {

void SetDoubleClickTime(guint milliseconds)
{
    if (GdkDisplay* display = gdk_display_get_default())
        gdk_display_set_double_click_time(display, milliseconds);
}

// Back to the time the toolkit's settings give.
void RestoreDoubleClickTime()
{
    gint time = 400;
    if (GtkSettings* settings = gtk_settings_get_default())
        g_object_get(settings, "gtk-double-click-time", &time, nullptr);
    SetDoubleClickTime(static_cast<guint>(time));
}

}  // namespace

SinglePresses::SinglePresses()
{
    // Presses count as one click only within the double-click time.
    SetDoubleClickTime(0);
}

SinglePresses::~SinglePresses()
{
    RestoreDoubleClickTime();
}

DoublePresses::DoublePresses()
{
    // Only a hang keeps the second press away this long.
    SetDoubleClickTime(static_cast<guint>(kHangMs));
}

DoublePresses::~DoublePresses()
{
    RestoreDoubleClickTime();
}

void WaitForDrawn(wxWindow* window)
{
    wxWindow* top = wxGetTopLevelParent(window);
    if (!top) {
        ADD_FAILURE() << "WaitForDrawn: the window has no top-level parent";
        return;
    }
    auto* widget = static_cast<GtkWidget*>(top->GetHandle());
    const bool shown = WaitFor(
        [&] {
            SyncDisplay();
            GdkWindow* gdkWindow = gtk_widget_get_window(widget);
            return window->IsShownOnScreen() && gdkWindow && gdk_window_is_viewable(gdkWindow);
        },
        "the window to be shown");
    if (!shown)
        return;
    // Two frames: painting the first can ask for more (a size that changed,
    // a control laid out on idle).
    GdkFrameClock* clock = gdk_window_get_frame_clock(gtk_widget_get_window(widget));
    for (int frame = 0; frame < 2; ++frame)
        if (!WaitForFrames({clock}))
            return;
    // The server has put the frame's pixels on the screen.
    SyncDisplay();
    PumpEvents();
}

// ---- Modal dialogs -----------------------------------------------------------

namespace {

struct ModalExpectation
{
    std::function<int(wxDialog*)> answer;
    wxString description;
};

int NormalizeAnswer(int code)
{
    switch (code) {
        case wxYES: return wxID_YES;
        case wxNO: return wxID_NO;
        case wxOK: return wxID_OK;
        case wxCANCEL: return wxID_CANCEL;
        case wxHELP: return wxID_HELP;
        default: return code;
    }
}

wxString DescribeDialog(wxDialog* dialog)
{
    if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
        wxString text = wxString::Format("message box \"%s\": \"%s\"", box->GetCaption(), box->GetMessage());
        if (!box->GetExtendedMessage().empty())
            text += wxString::Format(" \"%s\"", box->GetExtendedMessage());
        return text;
    }
    return wxString::Format("%s \"%s\"", dialog->GetClassInfo()->GetClassName(), dialog->GetTitle());
}

class TestModalHook : public wxModalDialogHook
{
public:
    std::deque<ModalExpectation> expected;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (expected.empty()) {
            ADD_FAILURE() << "unexpected modal dialog: " << DescribeDialog(dialog).utf8_string();
            // Answered so that the test goes on instead of waiting for a click.
            return wxID_CANCEL;
        }
        ModalExpectation next = expected.front();
        expected.pop_front();
        int rc = next.answer(dialog);
        // The hook must never let the dialog run for real.
        return rc == wxID_NONE ? wxID_CANCEL : rc;
    }

    void Exit(wxDialog*) override {}
};

TestModalHook* g_hook = nullptr;

void Queue(ModalExpectation expectation)
{
    if (!g_hook) {
        ADD_FAILURE() << "modal answers need the window test program's hook";
        return;
    }
    g_hook->expected.push_back(std::move(expectation));
}

// The native file chooser takes the path asynchronously: GetPath() is
// empty until its folder has loaded. Wait for that, so the code under test
// reads the answer as it would after a real click. An open dialog never
// yields a file that does not exist: there is nothing to wait for, and the
// test sees an empty path, as the program would.
void SetFileDialogPath(wxFileDialog* dialog, const wxString& path)
{
    dialog->SetPath(path);
    if (dialog->HasFdFlag(wxFD_OPEN) && !wxFileName::FileExists(path))
        return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHangMs);
    while (dialog->GetPath() != path) {
        if (std::chrono::steady_clock::now() >= end) {
            ADD_FAILURE() << "waited " << kHangMs / 1000 << " s in vain for the file dialog to take \""
                          << path.utf8_string() << "\"";
            return;
        }
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
            loop->YieldFor(wxEVT_CATEGORY_ALL);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// The native directory dialog only stores its result when a real button is
// clicked; store it the way that click would.
struct DirDialogAccess : wxDirDialog
{
    static void SetResult(wxDirDialog* dialog, const wxString& path)
    {
        dialog->*(&DirDialogAccess::m_path) = path;
    }
};

void SetDirDialogPath(wxDirDialog* dialog, const wxString& path)
{
    dialog->SetPath(path);
    DirDialogAccess::SetResult(dialog, path);
}

}  // namespace

void ExpectModal(int returnCode, const wxString& textPart)
{
    const int rc = NormalizeAnswer(returnCode);
    wxString description = textPart.empty() ? wxString::Format("a modal dialog answered %d", rc)
                                            : wxString::Format("a modal dialog showing \"%s\"", textPart);
    Queue({[rc, textPart](wxDialog* dialog) {
               if (!textPart.empty()) {
                   wxString shown = dialog->GetTitle();
                   if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog))
                       shown += "\n" + box->GetMessage() + "\n" + box->GetExtendedMessage();
                   EXPECT_TRUE(shown.Contains(textPart))
                       << "expected a dialog showing \"" << textPart.utf8_string() << "\", got "
                       << DescribeDialog(dialog).utf8_string();
               }
               return rc;
           },
           description});
}

void ExpectModalCall(std::function<int(wxDialog*)> answer, const wxString& description)
{
    Queue({std::move(answer), description});
}

void ExpectFileDialog(const wxString& path, int returnCode)
{
    const int rc = NormalizeAnswer(returnCode);
    Queue({[path, rc](wxDialog* dialog) {
               if (auto* files = dynamic_cast<wxFileDialog*>(dialog))
                   SetFileDialogPath(files, path);
               else if (auto* dirs = dynamic_cast<wxDirDialog*>(dialog))
                   SetDirDialogPath(dirs, path);
               else
                   ADD_FAILURE() << "expected a file dialog, got " << DescribeDialog(dialog).utf8_string();
               return rc;
           },
           wxString::Format("a file dialog answered with \"%s\"", path)});
}

void CheckModalExpectations()
{
    if (!g_hook)
        return;
    for (const ModalExpectation& missed : g_hook->expected)
        ADD_FAILURE() << "expected modal dialog was not shown: " << missed.description.utf8_string();
    g_hook->expected.clear();
}

void InstallModalHook()
{
    if (!g_hook) {
        g_hook = new TestModalHook;
        g_hook->Register();
    }
}

void UninstallModalHook()
{
    delete g_hook;  // unregisters itself
    g_hook = nullptr;
}

// ---- Windows and screen ------------------------------------------------------

void DestroyTopLevelWindows()
{
    for (int round = 0; round < 10 && !wxTopLevelWindows.empty(); ++round) {
        // Copy first: destroying changes the list.
        std::vector<wxWindow*> windows;
        for (wxWindowList::compatibility_iterator node = wxTopLevelWindows.GetFirst(); node; node = node->GetNext())
            windows.push_back(node->GetData());
        for (wxWindow* window : windows)
            if (!window->IsBeingDeleted())
                window->Destroy();
        PumpEvents();
    }
}

void SendMenuCommand(wxWindow* window, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(window);
    window->ProcessWindowEvent(event);
    PumpEvents();
}

bool MenuCommandEnabled(wxWindow* window, int id)
{
    wxUpdateUIEvent event(id);
    event.SetEventObject(window);
    window->ProcessWindowEvent(event);
    return !event.GetSetEnabled() || event.GetEnabled();
}

wxString ScreenshotDir()
{
    wxString dir;
    return wxGetEnv("PANELSMITH_SCREENSHOT_DIR", &dir) ? dir : wxString();
}

void ScreenshotIfAsked(wxWindow* window, const char* name)
{
    const wxString dir = ScreenshotDir();
    if (dir.empty())
        return;
    WaitForDrawn(window);
    wxImage image = GrabScreen(window->GetScreenRect());
    if (image.IsOk())
        image.SaveFile(dir + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}

wxImage GrabScreen(const wxRect& rect)
{
    wxString dir = TempDir();
    std::string file = (dir + "/screen.png").utf8_string();
    std::string target = "png:" + file;
    const char* display = getenv("DISPLAY");
    if (!display || !*display) {
        ADD_FAILURE() << "GrabScreen needs a display";
        return wxImage();
    }
    // Whatever was drawn has reached the server before it is read back.
    SyncDisplay();
    // Run without a shell: nothing of the path is interpreted.
    std::vector<std::string> args = {"import", "-silent", "-window", "root", target};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "import", nullptr, nullptr, argv.data(), environ) != 0) {
        ADD_FAILURE() << "cannot run ImageMagick's import";
        return wxImage();
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "import failed to grab the screen";
        return wxImage();
    }
    wxImage image;
    if (!image.LoadFile(wxString::FromUTF8(file.c_str()), wxBITMAP_TYPE_PNG)) {
        ADD_FAILURE() << "cannot load the screenshot " << file;
        return wxImage();
    }
    if (rect.IsEmpty())
        return image;
    wxRect inside = rect.Intersect(wxRect(0, 0, image.GetWidth(), image.GetHeight()));
    if (inside.IsEmpty()) {
        ADD_FAILURE() << "the rectangle lies outside the screen";
        return wxImage();
    }
    return image.GetSubImage(inside);
}

std::string CaptureStderr(const std::function<void()>& body)
{
    fflush(stderr);
    char path[] = "/tmp/panelsmith-stderr-XXXXXX";
    const int file = mkstemp(path);
    const int saved = dup(2);
    dup2(file, 2);
    body();
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    close(file);
    std::string text = ReadFileBytes(path);
    unlink(path);
    return text;
}
