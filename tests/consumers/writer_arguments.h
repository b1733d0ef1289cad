// The arguments the writers of seeded cases (decider_*.cpp) take from
// their checks: the folder the cases go to, how many, the seed, and
// "--break=WHAT" where the check wants a known wrong rule put back (or a
// form left unread) to see itself fail.
#pragma once

#include <wx/filename.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace writer_arguments {

struct WriterArguments {
    std::string folder;
    int count = 0;
    unsigned seed = 0;
    std::string broken;  // what --break= names; empty where none is given
};

// Reads "FOLDER COUNT SEED [--break=WHAT]" from argv[first] on; false, with
// the usage line on standard error, where fewer are given.
inline bool ReadWriterArguments(int argc, char** argv, int first, const char* usage, WriterArguments* read)
{
    if (argc < first + 3) {
        std::cerr << "usage: " << usage << "\n";
        return false;
    }
    read->folder = argv[first];
    read->count = std::atoi(argv[first + 1]);
    read->seed = static_cast<unsigned>(std::strtoul(argv[first + 2], nullptr, 10));
    for (int i = first + 3; i < argc; ++i)
        if (std::string(argv[i]).rfind("--break=", 0) == 0)
            read->broken = argv[i] + 8;
    return true;
}

// Makes the folder and those above it that are missing.
inline void MakeFolder(const std::string& path)
{
    wxFileName::Mkdir(wxString::FromUTF8(path.c_str()), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
}

}  // namespace writer_arguments
