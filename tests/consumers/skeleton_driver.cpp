// Linked into a C++ skeleton program, which keeps its own main: once the
// program's frame is shown, prints what the frame has ("menubar=1 quit=1
// toolbar=1 statusbar=1"), posts the Quit command to it and, when the
// program does not close on it, closes the frame the way its close box
// would; then prints "closed-by=quit" or "closed-by=close". An assert or a
// logged warning or error makes the program exit non-zero.
#include <wx/wx.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool g_failed = false;

void OnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    fprintf(stderr, "ASSERT %s:%d %s: %s %s\n", (const char*)file.utf8_str(), line, (const char*)func.utf8_str(),
            (const char*)cond.utf8_str(), (const char*)msg.utf8_str());
    g_failed = true;
}

class FailingLog : public wxLog
{
protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override
    {
        if (level <= wxLOG_Warning) {
            fprintf(stderr, "LOGGED %s\n", (const char*)text.utf8_str());
            g_failed = true;
        }
    }
};

class Driver : public wxEventFilter
{
public:
    Driver()
    {
        wxSetAssertHandler(OnAssert);
        // The toolkit deletes its log target when it shuts down.
        wxLog::SetActiveTarget(new FailingLog);
        wxEvtHandler::AddFilter(this);
    }
    ~Driver() override
    {
        fflush(stdout);
        if (g_failed || !m_reported)
            _exit(3);
    }

    int FilterEvent(wxEvent& event) override
    {
        if (m_posted || event.GetEventType() != wxEVT_IDLE || !wxTheApp)
            return Event_Skip;
        wxFrame* frame = wxDynamicCast(wxTheApp->GetTopWindow(), wxFrame);
        if (!frame || !frame->IsShown())
            return Event_Skip;
        m_posted = true;
        wxMenuBar* menuBar = frame->GetMenuBar();
        printf("menubar=%d quit=%d toolbar=%d statusbar=%d ", menuBar != nullptr,
               menuBar && menuBar->FindItem(wxID_EXIT) != nullptr, frame->GetToolBar() != nullptr,
               frame->GetStatusBar() != nullptr);
        wxQueueEvent(frame, new wxCommandEvent(wxEVT_MENU, wxID_EXIT));
        // Queued after the command, so it runs once the command is handled.
        wxTheApp->CallAfter([this, frame] {
            const bool alive = wxTopLevelWindows.Find(frame) != nullptr && !wxTheApp->IsScheduledForDestruction(frame);
            if (alive && frame->IsShown()) {
                printf("closed-by=close\n");
                frame->Close(true);
            } else {
                printf("closed-by=quit\n");
            }
            m_reported = true;
        });
        return Event_Skip;
    }

private:
    bool m_posted = false;
    bool m_reported = false;
};

Driver g_driver;

}  // namespace
