// Calls every function of a group of generated C++ files on real windows.
// The check writes driver_headers.inc (the generated headers) and
// driver_calls.inc (one PANEL, DIALOG or FRAME line per dialog resource,
// MENUBAR and TOOLBAR lines for menubars and toolbars, one BITMAPS line per
// bitmap list). A group may bring checks of its own in driver_checks.inc
// (statements calling Expect), run after the calls.
// Any wx assert fails the run.
#include <wx/wx.h>

#include <cstdio>

#include "driver_headers.inc"

#if __has_include("driver_checks.inc")
#define DRIVER_CHECKS 1
#endif

namespace {

int g_failures = 0;

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    fprintf(stderr, "wx assert at %s:%d in %s: %s (%s)\n", static_cast<const char*>(file.utf8_str()), line,
            static_cast<const char*>(func.utf8_str()), static_cast<const char*>(cond.utf8_str()),
            static_cast<const char*>(msg.utf8_str()));
    ++g_failures;
}

void Expect(bool ok, const char* function, const char* what)
{
    if (!ok) {
        fprintf(stderr, "%s: %s\n", function, what);
        ++g_failures;
    }
}

void Settle()
{
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle();
}

using DialogFunction = wxSizer* (*)(wxWindow*, bool, bool);

// Runs a dialog function on the window, shows it and throws it away.
void RunOn(wxTopLevelWindow* top, wxWindow* parent, DialogFunction function, const char* name)
{
    wxSizer* sizer = function(parent, true, true);
    Expect(sizer != nullptr, name, "returned no sizer");
    Expect(parent->GetSizer() == sizer, name, "did not set its sizer on the parent");
    top->Show();
    top->Layout();
    Settle();
    // Without set_sizer the function leaves the parent alone.
    wxPanel* spare = new wxPanel(top);
    wxSizer* loose = function(spare, false, false);
    Expect(loose != nullptr && spare->GetSizer() == nullptr, name, "set a sizer when told not to");
    if (loose) {
        // Laid out, so that no control is left without a size.
        spare->SetSizerAndFit(loose);
        Settle();
    }
    top->Destroy();
    Settle();
}

void Panel(DialogFunction function, const char* name)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, name);
    RunOn(frame, new wxPanel(frame), function, name);
}

void Dialog(DialogFunction function, const char* name)
{
    wxDialog* dialog = new wxDialog(nullptr, wxID_ANY, name);
    RunOn(dialog, dialog, function, name);
}

void Frame(DialogFunction function, const char* name)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, name);
    RunOn(frame, frame, function, name);
}

// A menubar function's bar goes onto a frame.
void MenuBar(wxMenuBar* (*function)(), const char* name)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, name);
    wxMenuBar* bar = function();
    Expect(bar != nullptr, name, "returned no menubar");
    if (bar)
        frame->SetMenuBar(bar);
    frame->Show();
    Settle();
    frame->Destroy();
    Settle();
}

// A toolbar function fills a frame's toolbar.
void ToolBar(void (*function)(wxToolBar*), const char* name)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, name);
    wxToolBar* bar = frame->CreateToolBar();
    function(bar);
    bar->Realize();
    frame->Show();
    Settle();
    frame->Destroy();
    Settle();
}

// Asks a bitmap-list function for its bitmaps until it answers with none.
void Bitmaps(wxBitmap (*function)(size_t), const char* name)
{
    size_t count = 0;
    while (count < 1000 && function(count).IsOk())
        ++count;
    Expect(count > 0, name, "returned no bitmap");
    Expect(count < 1000, name, "never ends");
}

}  // namespace

class DriverApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxSetAssertHandler(FailOnAssert);
        // Log messages go to standard error, never into a modal box.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        wxInitAllImageHandlers();
        int calls = 0;
#define PANEL(F) (Panel(&F, #F), ++calls);
#define DIALOG(F) (Dialog(&F, #F), ++calls);
#define FRAME(F) (Frame(&F, #F), ++calls);
#define BITMAPS(F) (Bitmaps(&F, #F), ++calls);
#define MENUBAR(F) (MenuBar(&F, #F), ++calls);
#define TOOLBAR(F) (ToolBar(&F, #F), ++calls);
#include "driver_calls.inc"
#ifdef DRIVER_CHECKS
#include "driver_checks.inc"
#endif
        printf("called %d function(s)\n", calls);
        return true;
    }
    int OnRun() override
    {
        Settle();
        return g_failures == 0 ? 0 : 1;
    }
};

wxIMPLEMENT_APP(DriverApp);
