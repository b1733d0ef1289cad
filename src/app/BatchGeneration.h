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

// Writes the output of the first switch present in the order -x, -c, -p, -l
// (C++ writes the source, then the header). Messages, one line each, are
// appended to messages: errors, and a warning when a character had to be
// written as "?". Returns the exit status; nothing is written when the input
// cannot be read.
int RunBatchGeneration(const CommandLineOptions& options, wxArrayString* messages);
