// The program's entry. The command line is parsed before anything else: the
// help text and batch generation run on the toolkit's base library alone, so
// they need no display and never create a window; everything else starts the
// window system through wxEntry.
#include "app/BatchGeneration.h"
#include "app/CommandLine.h"
#include "app/PanelsmithApp.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include <cstdio>
#include <vector>

wxIMPLEMENT_APP_NO_MAIN(PanelsmithApp);

namespace {

void PrintLine(FILE* stream, const wxString& text)
{
    fputs(text.utf8_str(), stream);
    fputc('\n', stream);
}

// Runs the batch on the base library only: without the application factory
// the initializer makes a console application, not the window system's.
int RunWithoutDisplay(char** argv, const CommandLineOptions& options)
{
    wxApp::SetInitializerFunction(nullptr);
    // The options are parsed already: the toolkit needs no arguments, and
    // would warn about a file name that isn't valid in the locale.
    int programOnly = 1;
    wxInitializer initializer(programOnly, argv);
    if (!initializer.IsOk()) {
        PrintLine(stderr, "panelsmith: cannot initialise the toolkit");
        return kBatchFailed;
    }
    // Bitmap lists export PNG files; the image handlers need no display.
    wxInitAllImageHandlers();
    wxArrayString messages;
    int status = RunBatchGeneration(options, &messages);
    for (const wxString& message : messages)
        PrintLine(stderr, "panelsmith: " + message);
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    UseFileSystemNames();
    CommandLineOptions options;
    wxString error;
    bool parsed = ParseCommandLine(argc, argv, &options, &error);
    if (options.help) {
        fputs(CommandLineUsage().utf8_str(), stdout);
        return kBatchOk;
    }
    if (!parsed) {
        fputs(CommandLineUsage().utf8_str(), stderr);
        PrintLine(stderr, error);
        // With an output switch the caller meant a batch run: a window would
        // be the wrong answer to a script.
        if (options.WantsBatch())
            return kBatchUsage;
    } else if (options.WantsBatch()) {
        return RunWithoutDisplay(argv, options);
    }
    // The toolkit would read the arguments in the locale's encoding and drop
    // a file name that isn't valid there; it gets them as read here.
    std::vector<wxString> texts = ArgumentTexts(argc, argv);
    std::vector<wxChar*> args;
    for (wxString& text : texts)
        args.push_back(const_cast<wxChar*>(text.wx_str()));
    args.push_back(nullptr);
    return wxEntry(argc, args.data());
}
