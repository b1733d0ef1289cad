// The program's command line: switches -h/--help, -c/--cpp, -p/--python,
// -x/--xml, -l/--perl, -s/--cs, -q/--quiet and one optional input file.
// Parsing prints nothing: the caller decides where the usage text and the
// errors go (standard streams before the window exists, a box after).
#pragma once

#include "model/FileSystemNames.h"

#include <wx/string.h>

#include <vector>

struct CommandLineOptions
{
    bool help = false;
    bool cpp = false;
    bool python = false;
    bool xml = false;
    bool perl = false;
    bool cs = false;
    bool quiet = false;
    wxString inputFile;

    // An output switch asks for batch generation instead of the window.
    bool WantsBatch() const { return xml || cpp || python || perl || cs; }
};

// Parses argv (the program's name first). False with the parser's message
// for an unknown switch or a second file; the switches that were recognised
// are still set, so that a caller can tell a batch run that went wrong from
// an interactive start.
bool ParseCommandLine(int argc, char** argv, CommandLineOptions* options, wxString* error);
// The same for arguments already read as text.
bool ParseCommandLine(const std::vector<wxString>& args, CommandLineOptions* options, wxString* error);
// The arguments as text, read with FileSystemNames.
std::vector<wxString> ArgumentTexts(int argc, char** argv);

// The usage text built from the option table.
wxString CommandLineUsage();
