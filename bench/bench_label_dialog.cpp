// Measures opening a label's property dialog when the label holds megabytes
// of text (as an imported one may): from the dialog's construction until it
// is painted, then OK without a change. Prints wall-clock seconds for a label
// of 3 MB in lines of 60 characters and for one line of 3 MB.
// Usage (needs a display):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_label_dialog
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/LabelItems.h"
#include "items/SizerItem.h"
#include "model/ResourceDocument.h"
#include "propdlg/LabelPropertyDialogs.h"
#include "views/EditorContext.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

#include <cstdio>
#include <memory>

namespace {

void PumpLabelBench()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    while (loop->Pending())
        loop->Dispatch();
    while (loop->Pending() || wxTheApp->ProcessIdle())
        if (loop->Pending())
            loop->Dispatch();
}

// Seconds until the dialog is painted, and for OK.
void MeasureLabelDialog(const char* what, size_t lineLength, size_t length = 3000000)
{
    wxString text;
    while (text.length() < length)
        text += wxString(lineLength - 1, 'x') + "\n";
    ResourceDocument doc;
    DialogResourceItem* dialog = AddDialog(doc, "BenchDialog", nullptr);
    auto* item = new StaticTextItem(NewControlArgs(dialog->GetRootSizer(), "ID_TEXT"), text);
    dialog->GetRootSizer()->InsertChild(item, -1);
    EditorContext context;
    context.document = &doc;
    context.pushUndo = [](int, ResourceItem*, const wxString&) { return true; };
    context.setModified = [] {};

    wxStopWatch watch;
    auto* shown = new StaticTextPropertyDialog(nullptr, item, context);
    shown->Show();
    // Painted: shown, every event and idle task handled (the text field's
    // layout among them), and what is still to draw drawn.
    PumpLabelBench();
    shown->Refresh();
    shown->Update();
    gdk_display_sync(gdk_display_get_default());
    PumpLabelBench();
    const double open = watch.Time() / 1000.0;
    watch.Start();
    const bool ok = shown->Validate() && shown->TransferDataFromWindow();
    const double close = watch.Time() / 1000.0;
    shown->Destroy();
    PumpLabelBench();
    std::printf("%-22s %8.2f %8.2f %s\n", what, open, close, ok && item->label == text ? "kept" : "CHANGED");
    std::fflush(stdout);
}

class LabelBenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(LabelBenchApp);

int main(int argc, char** argv)
{
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "cannot start the toolkit (no display?)\n");
        return 1;
    }
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    std::printf("%-22s %8s %8s\n", "label of 3 MB", "open s", "OK s");
    // The first dialog loads the theme: a short label's, for comparison.
    MeasureLabelDialog("(60 characters)", 60, 60);
    MeasureLabelDialog("(60 characters)", 60, 60);
    MeasureLabelDialog("lines of 60", 60);
    MeasureLabelDialog("one line", 3000001);
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
