/*
 * Generates the output files that a command line switch asks for and reports problems as one-line
 * messages. A table pairs each switch with its output kinds; the run picks one row, loads the
 * resource document, then generates and writes the row's kinds in turn. The first error ends the
 * run with its status.
 */
#include "app/BatchGeneration.h"

#include "app/CommandLine.h"
#include "app/ProgramFiles.h"
#include "codegen/FileWriters.h"
#include "model/ResourceDocument.h"

#include <wx/filename.h>
#include <wx/intl.h>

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
    {&CommandLineOptions::cpp, {OutputKind::CppSource, OutputKind::CppHeader}},
    {&CommandLineOptions::python, {OutputKind::Python}},
    {&CommandLineOptions::perl, {OutputKind::Perl}},
};

// Flattens a message: "a\r\nb\n" loses its carriage returns, becomes "a b " and is trimmed at the
// right to "a b".
wxString OneLine(const wxString& text)
{
    wxString line = text;
    line.Replace("\r", "");
    line.Replace("\n", " ");
    return line.Trim();
}

}  // namespace

int RunBatchGeneration(const CommandLineOptions& options, wxArrayString* messages)
{
    const BatchOutput* chosen = nullptr;
    // The table order is the priority: with both the xml and the cpp switch set, only the XRC row
    // is used.
    for (const BatchOutput& output : kBatchOutputs)
        if (options.*output.chosen) {
            chosen = &output;
            break;
        }
    // A call without an output switch is no error; no file is read.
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
    wxString error;
    std::unique_ptr<ResourceDocument> doc = ResourceDocument::Load(path, &error);
    if (!doc) {
        messages->Add(OneLine(error));
        return kBatchFailed;
    }

    // A failed write returns at once, so the kinds after it are not generated.
    for (OutputKind kind : chosen->kinds) {
        GeneratedOutput output = GenerateOutput(*doc, kind);
        if (output.replacedCharacters)
            messages->Add(OneLine(wxString::Format(
                _("Warning: \"%s\" holds characters that ISO-8859-15 cannot, written as \"?\"."), output.path)));
        // The header is rewritten only when its bytes change.
        if (!WriteGeneratedOutput(output, kind == OutputKind::CppHeader, &error)) {
            messages->Add(OneLine(error));
            return kBatchFailed;
        }
    }
    return kBatchOk;
}
