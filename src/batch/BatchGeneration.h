// Batch generation: "panelsmith FILE.pnx -c" loads the resource file, writes
// one output beside it and ends, without a display and without a window.
#pragma once

#include <wx/arrstr.h>

struct CommandLineOptions;

// Exit statuses of a batch run.
enum BatchStatus
{
    kBatchOk = 0,
    kBatchFailed = 1,  // the input could not be read or an output not written
    kBatchUsage = 2,   // the command line itself was wrong
};

// What becomes of the loaded document when a batch run is over.
enum class DocumentAtEnd
{
    kFreed,
    // The process ends right after the run and returns all its memory at
    // once; the run also sets the heap up for one large document.
    kLeftToProcessEnd,
};

// Writes the output of the first switch present in the order -x, -c, -p, -l, -s
// (C++ writes the source, then the header). Messages, one line each, are
// appended to messages: errors, and a warning when a character had to be
// written as "?". Returns the exit status; nothing is written when the input
// cannot be read.
int RunBatchGeneration(const CommandLineOptions& options, wxArrayString* messages,
                       DocumentAtEnd atEnd = DocumentAtEnd::kFreed);

// What a program's main does before any window: parses the command line,
// prints the help text, or runs batch generation on the toolkit started
// without a display (its messages go to standard error, each after
// "panelsmith: "). True with the exit status in status when the run is over;
// false when the window program is to start. A command line that cannot be
// parsed ends the run when it asks for a batch output; otherwise its usage
// text and error are printed only when reportUsageErrors, since the window
// program that starts next prints them itself.
bool RunWithoutWindow(int argc, char** argv, bool reportUsageErrors, int* status);
