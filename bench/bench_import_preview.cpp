// Measures importing one big dialog from XRC as a user meets it, through the
// main frame's own import command: choosing the dialog in the import dialog
// until its preview is drawn, importing it until the summary shows, and the
// main window's live preview of it (built on import, and again when the
// dialog is selected anew in the tree). Prints wall-clock seconds.
// The dialog is the program's own XRC of rows of seven items (a row box, a
// label, a text field, a spacer, a check box, a radio button and a button):
// CONTROLS / 7 rows.
// Usage (needs a display):
//   bench_import_preview [CONTROLS...] [text:BYTES...] [KIND:COUNTxCHARACTERS...]
// Without arguments it measures 1,000, 2,500 and 5,000 controls, a panel
// whose one label holds 3 MB of text, and panels of 49 labels and of 49
// multi-line text controls of 20,000 characters and of 99 text controls of
// 10,000. "text:BYTES" measures choosing and previewing ("Preview...") such
// a panel of one label, importing it and selecting it anew in the main
// window; "KIND:COUNTxCHARACTERS" choosing and previewing a panel of COUNT
// such controls of that many characters each (KIND: labels, buttons, fields
// for single-line text controls, multiline, choices; texts in lines of 80
// but fields' and choices', "-oneline" and "-lines" change that, see
// kTextKinds).
// README.md shows how to run it under Xvfb.
#include "BenchEvents.h"
#include "BenchSupport.h"

#include "app/CommandContext.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "codegen/FileWriters.h"
#include "views/DialogPreview.h"
#include "views/DocumentTree.h"
#include "xrcimport/XrcImportDialog.h"

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/config.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stopwatch.h>
#include <wx/xrc/xmlres.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

namespace {

// Pumps until the window has been painted once after now.
void PumpUntilPainted(wxWindow* window)
{
    bool painted = false;
    auto onPaint = [&](wxPaintEvent& event) {
        painted = true;
        event.Skip();
    };
    window->Bind(wxEVT_PAINT, onPaint);
    window->Refresh();
    wxStopWatch watch;
    while (!painted && watch.Time() < 20000) {
        bench::Pump();
        wxMilliSleep(1);
    }
    window->Unbind(wxEVT_PAINT, onPaint);
}

std::string BenchDialogXrc(int controls)
{
    auto doc = std::make_unique<ResourceDocument>();
    doc->path = "bench.pnx";
    doc->unnamed = false;
    DialogResourceItem* dialog = AddDialog(*doc, "BenchDialog", nullptr);
    for (int row = 0; row < (controls + 6) / 7; ++row)
        bench::AddRow(dialog->GetRootSizer(), 0, row);
    return GenerateOutput(*doc, OutputKind::Xrc).bytes;
}

// A panel whose one label holds about bytes of text, in lines of 80.
std::string BenchLongLabelXrc(int bytes)
{
    std::string label;
    label.reserve(bytes + 80);
    while (label.size() < static_cast<size_t>(bytes))
        label += std::string(79, 'x') + "\n";
    return "<?xml version=\"1.0\"?>\n<resource><object class=\"wxPanel\" name=\"LongLabel\">"
           "<object class=\"wxBoxSizer\"><object class=\"sizeritem\"><object class=\"wxStaticText\"><label>" +
           label + "</label></object></object></object></object></resource>\n";
}

// The kinds of text control a panel of many texts holds, by the name its
// benchmark argument gives them.
struct TextKind
{
    const char* argument;
    const char* open;  // the XRC object up to its text
    const char* close;
    bool oneLine;      // the text is one line, else lines of 80
};

const TextKind kTextKinds[] = {
    {"labels", "<object class=\"wxStaticText\"><label>", "</label></object>", false},
    {"labels-oneline", "<object class=\"wxStaticText\"><label>", "</label></object>", true},
    {"buttons", "<object class=\"wxButton\"><label>", "</label></object>", false},
    {"fields", "<object class=\"wxTextCtrl\"><value>", "</value></object>", true},
    {"fields-lines", "<object class=\"wxTextCtrl\"><value>", "</value></object>", false},
    {"multiline", "<object class=\"wxTextCtrl\"><style>wxTE_MULTILINE</style><value>", "</value></object>", false},
    {"multiline-oneline", "<object class=\"wxTextCtrl\"><style>wxTE_MULTILINE</style><value>", "</value></object>",
     true},
    {"choices", "<object class=\"wxChoice\"><content><item>", "</item></content></object>", true},
};

// A panel of count controls of that kind, each holding characters of text.
std::string BenchManyTextsXrc(const TextKind& kind, int count, int characters)
{
    // Words, as a real text has them: the window system breaks and wraps
    // them, which costs far more than a run of one letter.
    static const std::string kWords = "The quick brown fox jumps over the lazy dog; pack my box with five dozen jugs. ";
    std::string text;
    text.reserve(static_cast<size_t>(characters));
    while (text.size() < static_cast<size_t>(characters))
        text += kWords.substr(0, static_cast<size_t>(characters) - text.size());
    if (!kind.oneLine)
        for (size_t i = 79; i < text.size(); i += 80)
            text[i] = '\n';
    std::string xrc = "<?xml version=\"1.0\"?>\n<resource><object class=\"wxPanel\" name=\"ManyTexts\">"
                      "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>";
    for (int i = 0; i < count; ++i)
        xrc += std::string("<object class=\"sizeritem\">") + kind.open + text + kind.close + "</object>";
    return xrc + "</object></object></resource>\n";
}

struct ImportFigures
{
    double choose = 0;   // the choice until the import dialog's preview is drawn
    double import = 0;   // "Import panel" until the summary shows
    double total = 0;    // the command until the import dialog closes
    double reselect = 0; // selecting the imported dialog anew until drawn
    double test = 0;     // "Preview..." until its test dialog, or the line instead, is drawn
    size_t previewChildren = 0;
    bool summaryShown = false;
};

// Answers the command's dialogs as a user would: the file, then the import
// dialog (choose the first object, import it, leave), then the summary.
class ImportBenchHook : public wxModalDialogHook
{
public:
    ImportBenchHook(const wxString& path, ImportFigures& figures, bool import, bool testDialog)
        : m_path(path), m_figures(figures), m_import(import), m_testDialog(testDialog)
    {
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        if (std::getenv("BENCH_TRACE"))
            std::fprintf(stderr, "modal: %s\n", wxString(dialog->GetClassInfo()->GetClassName()).utf8_str().data());
        if (auto* files = dynamic_cast<wxFileDialog*>(dialog)) {
            // The native dialog knows the file once its folder has loaded.
            files->SetPath(m_path);
            wxStopWatch watch;
            while (files->GetPath() != m_path && watch.Time() < 3000) {
                wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_ALL);
                wxMilliSleep(5);
            }
            return wxID_OK;
        }
        if (auto* import = dynamic_cast<XrcImportDialog*>(dialog)) {
            import->Show();
            bench::Pump();
            wxStopWatch watch;
            import->ShowObject(0);
            PumpUntilPainted(import->PreviewWindow());
            m_figures.choose = watch.Time() / 1000.0;
            if (m_testDialog) {
                watch.Start();
                import->ShowTestDialog();
                m_figures.test = watch.Time() / 1000.0;
            }
            watch.Start();
            if (m_import)
                import->ImportChosen();
            m_figures.import = watch.Time() / 1000.0;
            import->Hide();
            return wxID_CANCEL;
        }
        if (dialog->GetTitle() == "Test dialog") {
            // Shown and drawn, as the user would see it.
            dialog->Show();
            PumpUntilPainted(dialog);
            dialog->Hide();
            return wxID_CANCEL;
        }
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
            if (std::getenv("BENCH_TRACE"))
                std::fprintf(stderr, "message: %s\n", box->GetMessage().utf8_str().data());
            m_figures.summaryShown = true;
            return wxID_OK;
        }
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

private:
    wxString m_path;
    ImportFigures& m_figures;
    bool m_import;
    bool m_testDialog;
};

class ImportBenchApp : public wxApp
{
public:
    bool OnInit() override
    {
        SetVendorName("Quillbrook");
        SetAppName("Panelsmith");
        SetExitOnFrameDelete(false);
        wxXmlResource::Get()->InitAllHandlers();
        return true;
    }
};

ImportFigures MeasureImport(MainFrame* frame, const wxString& path, bool import, bool testDialog = false)
{
    ImportFigures figures;
    ImportBenchHook hook(path, figures, import, testDialog);
    hook.Register();
    wxStopWatch watch;
    wxCommandEvent event(wxEVT_MENU, CmdImportXml);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
    CommandContext context = frame->MakeCommandContext();
    if (context.design.previewPanel)
        PumpUntilPainted(context.design.previewPanel);
    figures.total = watch.Time() / 1000.0;
    hook.Unregister();

    context = frame->MakeCommandContext();
    DialogResourceItem* dialog = context.design.editedDialog;
    if (!dialog || !context.design.previewPanel)
        return figures;
    DocumentTree* tree = frame->GetTreeCtrl();
    tree->SelectItem(tree->GetRootItem());
    bench::Pump();
    watch.Start();
    tree->SelectItem(NodeOf(tree, dialog));
    context = frame->MakeCommandContext();
    if (context.design.previewPanel)
        PumpUntilPainted(context.design.previewPanel);
    figures.reselect = watch.Time() / 1000.0;
    if (context.design.previewPanel)
        figures.previewChildren = context.design.previewPanel->GetChildren().size();
    return figures;
}

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(ImportBenchApp);

int main(int argc, char** argv)
{
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "cannot start the toolkit (no display?)\n");
        return 1;
    }
    std::vector<int> sizes;
    std::vector<int> texts;
    struct ManyTexts
    {
        const TextKind* kind;
        int count;
        int characters;
    };
    std::vector<ManyTexts> manyTexts;
    for (int i = 1; i < argc; ++i) {
        const char* colon = std::strchr(argv[i], ':');
        const TextKind* kind = nullptr;
        for (const TextKind& row : kTextKinds)
            if (colon && std::string(argv[i], static_cast<size_t>(colon - argv[i])) == row.argument)
                kind = &row;
        if (std::strncmp(argv[i], "text:", 5) == 0)
            texts.push_back(std::atoi(argv[i] + 5));
        else if (kind && std::strchr(colon, 'x'))
            manyTexts.push_back({kind, std::atoi(colon + 1), std::atoi(std::strchr(colon, 'x') + 1)});
        else
            sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty() && texts.empty() && manyTexts.empty()) {
        sizes = {1000, 2500, 5000};
        texts = {3000000};
        manyTexts = {{&kTextKinds[0], 49, 20000}, {&kTextKinds[5], 49, 20000}, {&kTextKinds[3], 99, 10000}};
    }
    int status = 0;
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator activate(&loop);
        wxConfigBase::Get()->DeleteAll();
        WindowGeometry geometry;
        geometry.width = 1100;
        geometry.height = 760;
        std::printf("%8s %9s %10s %10s %10s %10s %10s\n", "controls", "file MB", "choose s", "import s", "total s",
                    "select s", "children");
        for (int controls : sizes) {
            MainFrame* frame = CreateMainWindow(geometry);
            PumpUntilPainted(frame);
            const std::string bytes = BenchDialogXrc(controls);
            const wxString path = wxFileName::CreateTempFileName("bench_import") + ".xrc";
            std::ofstream(path.utf8_string(), std::ios::binary) << bytes;
            const ImportFigures figures = MeasureImport(frame, path, true);
            wxRemoveFile(path);
            std::printf("%8d %9.2f %10.2f %10.2f %10.2f %10.2f %10zu\n", controls, bytes.size() / 1e6, figures.choose,
                        figures.import, figures.total, figures.reselect, figures.previewChildren);
            std::fflush(stdout);
            if (!figures.summaryShown || figures.previewChildren == 0)
                status = 1;
            frame->ClearModified();
            frame->Destroy();
            bench::Pump();
        }
        if (!texts.empty())
            std::printf("%10s %9s %10s %10s %10s %10s\n", "label MB", "file MB", "choose s", "preview s", "import s",
                        "select s");
        for (int text : texts) {
            MainFrame* frame = CreateMainWindow(geometry);
            PumpUntilPainted(frame);
            const std::string bytes = BenchLongLabelXrc(text);
            const wxString path = wxFileName::CreateTempFileName("bench_import") + ".xrc";
            std::ofstream(path.utf8_string(), std::ios::binary) << bytes;
            // BENCH_NO_PREVIEW leaves "Preview..." out: a live test dialog of
            // megabytes of text takes many minutes.
            const ImportFigures figures = MeasureImport(frame, path, true, !std::getenv("BENCH_NO_PREVIEW"));
            wxRemoveFile(path);
            std::printf("%10.2f %9.2f %10.2f %10.2f %10.2f %10.2f\n", text / 1e6, bytes.size() / 1e6, figures.choose,
                        figures.test, figures.import, figures.reselect);
            std::fflush(stdout);
            frame->ClearModified();
            frame->Destroy();
            bench::Pump();
        }
        if (!manyTexts.empty())
            std::printf("%10s %6s %10s %10s %10s\n", "kind", "count", "characters", "choose s", "preview s");
        for (const ManyTexts& many : manyTexts) {
            MainFrame* frame = CreateMainWindow(geometry);
            PumpUntilPainted(frame);
            const std::string bytes = BenchManyTextsXrc(*many.kind, many.count, many.characters);
            const wxString path = wxFileName::CreateTempFileName("bench_import") + ".xrc";
            std::ofstream(path.utf8_string(), std::ios::binary) << bytes;
            const ImportFigures figures = MeasureImport(frame, path, false, true);
            wxRemoveFile(path);
            std::printf("%10s %6d %10d %10.2f %10.2f\n", many.kind->argument, many.count, many.characters,
                        figures.choose, figures.test);
            std::fflush(stdout);
            frame->Destroy();
            bench::Pump();
        }
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    if (status != 0)
        std::fprintf(stderr, "an import showed no summary or no preview\n");
    return status;
}
