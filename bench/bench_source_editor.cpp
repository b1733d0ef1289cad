// Measures the source editor on a big file, as a user meets it: opening it
// until the first screen is painted in colour, typing, undoing and searching
// with a repaint after every key. Prints the CPU time (user + system of the
// process) of each, so a busy machine changes the figures little.
// Usage (needs a display): bench_source_editor FILE.cpp
// scripts/bench_editor.sh makes a 100,000-line file and runs it under Xvfb.
#include "editor/SourceColouring.h"
#include "editor/SourceEditor.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/sizer.h>
#include <wx/stopwatch.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void Pump()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    while (loop->Pending())
        loop->Dispatch();
    wxTheApp->ProcessPendingEvents();
    while (loop->Pending() || wxTheApp->ProcessIdle())
        if (loop->Pending())
            loop->Dispatch();
}

// Pumps until condition holds; false after ten seconds.
bool PumpUntil(const std::function<bool()>& condition)
{
    wxStopWatch watch;
    while (!condition()) {
        if (watch.Time() > 10000)
            return false;
        Pump();
        wxMilliSleep(1);
    }
    return true;
}

struct Figures
{
    double total = 0;
    double worst = 0;
    int count = 0;
    void Add(double seconds)
    {
        total += seconds;
        worst = std::max(worst, seconds);
        ++count;
    }
    void Print(const char* what) const
    {
        std::printf("%-28s %8.3f ms per key (worst %.3f ms, %d keys)\n", what, 1000 * total / count, 1000 * worst,
                    count);
    }
};

class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_source_editor FILE\n");
        return 2;
    }
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "cannot start the toolkit (no display?)\n");
        return 1;
    }
    int status = 0;
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator activate(&loop);
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Bench", wxPoint(0, 0), wxSize(900, 700));
        auto* editor = new SourceEditor(frame, wxID_ANY, wxSUNKEN_BORDER, SourceLanguageCpp);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(editor, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        PumpUntil([&] { return editor->IsShownOnScreen(); });
        int paints = 0;
        editor->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
            ++paints;
            event.Skip();
        });
        // Runs a step, then waits for the repaint it causes.
        const auto painted = [&](const std::function<void()>& step) {
            const int before = paints;
            const double start = CpuSeconds();
            step();
            if (!PumpUntil([&] { return paints > before; }))
                status = 1;
            return CpuSeconds() - start;
        };

        const wxString path = wxString::FromUTF8(argv[1]);
        const double open = painted([&] {
            if (!editor->LoadFile(path))
                status = 1;
        });
        std::printf("%-28s %8.1f ms (%d lines, %d bytes, first screen coloured: %s)\n", "open and show", 1000 * open,
                    editor->GetLineCount(), editor->GetLength(),
                    editor->GetEndStyled() > 0 && editor->GetEndStyled() < editor->GetLength() / 10 ? "yes, only it"
                                                                                                       : "check");

        const int middle = editor->GetLineCount() / 2;
        Figures typing, undoing, searching, moving;
        for (int line : {10, middle}) {
            editor->SetCaret(8, line, false, true);
            Pump();
            for (int i = 0; i < 100; ++i)
                typing.Add(painted([&] { editor->TypeChar("x"); }));
            for (int i = 0; i < 100; ++i)
                undoing.Add(painted([&] { editor->Undo(); }));
        }
        for (int i = 0; i < 100; ++i)
            moving.Add(painted([&] { editor->SetCaret(0, (i * 997) % editor->GetLineCount(), false, true); }));
        // A text that no line holds: the search reads everything.
        for (int i = 0; i < 20; ++i) {
            const double start = CpuSeconds();
            const int found = editor->FindLine("PNX: no such marker", 0);
            searching.Add(CpuSeconds() - start);
            if (found != -1)
                status = 1;
        }
        typing.Print("type a character");
        undoing.Print("undo it");
        moving.Print("jump to a line");
        searching.Print("search the whole text");
        frame->Destroy();
        Pump();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    if (status != 0)
        std::fprintf(stderr, "a step failed or never repainted\n");
    return status;
}
