// Creates and destroys every class the class adder wrote into classes.h and
// classes.cpp, on a shown frame: each window is shown, sent the OK button's
// event (which runs an OK handler and, in a dialog, Validate and the data
// transfer) and destroyed. The check writes class_cases.inc: one
// CASE_<kind>(Class) line per construction. Any wx assert fails the run.
#include <wx/wx.h>

#include <cstdio>

#include "classes.h"

namespace {

int g_failures = 0;
wxFrame* g_host = nullptr;

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    fprintf(stderr, "wx assert at %s:%d in %s: %s (%s)\n", static_cast<const char*>(file.utf8_str()), line,
            static_cast<const char*>(func.utf8_str()), static_cast<const char*>(cond.utf8_str()),
            static_cast<const char*>(msg.utf8_str()));
    ++g_failures;
}

void Settle()
{
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle();
}

void Exercise(wxWindow* window)
{
    window->Show();
    g_host->Layout();
    Settle();
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(window);
    window->ProcessWindowEvent(ok);
    Settle();
    window->Destroy();
    Settle();
}

}  // namespace

#define CASE_title(C) (Exercise(new C(g_host, wxID_ANY, "title")), ++cases);
#define CASE_value(C) (Exercise(new C(g_host, wxID_ANY, "value")), ++cases);
#define CASE_plain(C) (Exercise(new C(g_host, wxID_ANY)), ++cases);
#define CASE_default(C) (delete new C(), ++cases);

class DriverApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxSetAssertHandler(FailOnAssert);
        delete wxLog::SetActiveTarget(new wxLogStderr);
        g_host = new wxFrame(nullptr, wxID_ANY, "host", wxDefaultPosition, wxSize(400, 300));
        g_host->Show();
        Settle();
        int cases = 0;
#include "class_cases.inc"
        g_host->Destroy();
        printf("constructed %d class(es)\n", cases);
        return true;
    }
    int OnRun() override
    {
        Settle();
        return g_failures == 0 ? 0 : 1;
    }
};

wxIMPLEMENT_APP(DriverApp);
