#include "batch/BatchGeneration.h"

#include "batch/CommandLine.h"
#include "batch/ProcessHeap.h"
#include "batch/ProgramFiles.h"
#include "codegen/FileWriters.h"
#include "model/CodeNames.h"
#include "model/ResourceDocument.h"

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/intl.h>
#if wxUSE_GUI
#include <wx/app.h>
#include <wx/image.h>
#endif

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The outputs of each switch, in the order the switches are tested.
struct BatchOutput
{
    bool CommandLineOptions::*chosen;
    std::vector<OutputKind> kinds;
};

const BatchOutput kBatchOutputs[] = {
    {&CommandLineOptions::xml, {OutputKind::Xrc}},
    {&CommandLineOptions::cpp, OutputKindsOf(CodeLanguage::Cpp)},
    {&CommandLineOptions::python, OutputKindsOf(CodeLanguage::Python)},
    {&CommandLineOptions::perl, OutputKindsOf(CodeLanguage::Perl)},
    {&CommandLineOptions::cs, OutputKindsOf(CodeLanguage::CSharp)},
};

wxString OneLine(const wxString& text)
{
    wxString line = text;
    line.Replace("\r", "");
    line.Replace("\n", " ");
    return line.Trim();
}

void PrintLine(FILE* stream, const wxString& text)
{
    fputs(text.utf8_str(), stream);
    fputc('\n', stream);
}

int RunBatchWithoutDisplay(char** argv, const CommandLineOptions& options)
{
#if wxUSE_GUI
    // Without the application factory the initializer makes a console
    // application, not the window system's.
    wxApp::SetInitializerFunction(nullptr);
#endif
    // The options are parsed already: the toolkit needs no arguments, and
    // would warn about a file name that isn't valid in the locale.
    int programOnly = 1;
    wxInitializer initializer(programOnly, argv);
    if (!initializer.IsOk()) {
        PrintLine(stderr, "panelsmith: cannot initialise the toolkit");
        return kBatchFailed;
    }
#if wxUSE_GUI
    // Bitmap lists export PNG files through the toolkit's image handlers,
    // which need no display.
    wxInitAllImageHandlers();
#endif
    wxArrayString messages;
    // The process ends with the run: the document is left to its end.
    int status = RunBatchGeneration(options, &messages, DocumentAtEnd::kLeftToProcessEnd);
    for (const wxString& message : messages)
        PrintLine(stderr, "panelsmith: " + message);
    return status;
}

}  // namespace

int RunBatchGeneration(const CommandLineOptions& options, wxArrayString* messages, DocumentAtEnd atEnd)
{
    const BatchOutput* chosen = nullptr;
    for (const BatchOutput& output : kBatchOutputs)
        if (options.*output.chosen) {
            chosen = &output;
            break;
        }
    if (!chosen)
        return kBatchOk;

    if (options.inputFile.empty()) {
        messages->Add(_("No resource file named: give the .pnx file to generate from."));
        return kBatchUsage;
    }
    // Environment variables, "~", "." and ".." are resolved as at an
    // interactive start.
    const wxFileName input = NormalizedFileName(options.inputFile);
    const wxString path = input.GetFullPath();
    if (input.GetExt().Lower() != "pnx") {
        messages->Add(wxString::Format(_("\"%s\" is not a resource file (.pnx)."), path));
        return kBatchFailed;
    }
    if (atEnd == DocumentAtEnd::kLeftToProcessEnd && input.FileExists())
        ReserveHeap(BatchHeapFor(input.GetSize().GetValue()));
    wxString error;
    std::unique_ptr<ResourceDocument> doc = ResourceDocument::Load(path, &error);
    if (!doc) {
        messages->Add(OneLine(error));
        return kBatchFailed;
    }

    // The names are checked once for all outputs of the switch. The outputs
    // of a switch are written together or not at all (C++: the source is
    // no use without its header), each straight to its temporary file as
    // it is made; the header is rewritten only when its bytes change.
    const CodeNameCheck names = CheckCodeNames(*doc);
    std::vector<GeneratedOutput> outputs;
    const bool written = GenerateAndWriteOutputs(*doc, chosen->kinds, &names, &outputs, &error);
    for (const GeneratedOutput& output : outputs) {
        // The outputs of one switch leave out the same things: said once.
        if (&output == &outputs.front())
            for (const wxString& leftOut : output.leftOut)
                messages->Add(OneLine(wxString::Format(_("Warning: %s"), leftOut)));
        if (output.replacedCharacters)
            messages->Add(OneLine(wxString::Format(
                _("Warning: \"%s\" holds characters that ISO-8859-15 cannot, written as \"?\"."), output.path)));
    }
    if (!written) {
        messages->Add(OneLine(error));
        return kBatchFailed;
    }
    // Freeing a large document item by item costs a tenth of the run; the
    // process's end returns its memory at once.
    if (atEnd == DocumentAtEnd::kLeftToProcessEnd)
        (void)doc.release();
    return kBatchOk;
}

bool RunWithoutWindow(int argc, char** argv, bool reportUsageErrors, int* status)
{
    CommandLineOptions options;
    wxString error;
    bool parsed = ParseCommandLine(argc, argv, &options, &error);
    if (options.help) {
        fputs(CommandLineUsage().utf8_str(), stdout);
        *status = kBatchOk;
        return true;
    }
    if (!parsed) {
        // With an output switch the caller meant a batch run: a window would
        // be the wrong answer to a script.
        if (options.WantsBatch() || reportUsageErrors) {
            fputs(CommandLineUsage().utf8_str(), stderr);
            PrintLine(stderr, error);
        }
        if (!options.WantsBatch())
            return false;
        *status = kBatchUsage;
        return true;
    }
    if (!options.WantsBatch())
        return false;
    *status = RunBatchWithoutDisplay(argv, options);
    return true;
}
