// The program's command line: switches -h/--help, -c/--cpp, -p/--python,
// -x/--xml, -l/--perl, -s/--cs, -q/--quiet and one optional input file.
#pragma once

#include <wx/string.h>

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
    bool WantsBatch() const { return xml || cpp || python || perl; }
};

// Parses argv; false with a message for an unknown switch or a second file.
bool ParseCommandLine(int argc, char** argv, CommandLineOptions* options, wxString* error);
