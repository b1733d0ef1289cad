// The files an output refers to beside its text: the PNG files that bitmap
// lists export for Python, Perl, C# and XRC. A whole-file writer collects
// them while it makes the text and writes them with it, so that an output
// that is refused leaves nothing behind.
#pragma once

#include <wx/string.h>

#include <string>
#include <utility>
#include <vector>

struct ExportedFiles
{
    // Made, when it is missing, before the files are written; "" for none.
    wxString directory;
    // Each file's full path and bytes.
    std::vector<std::pair<wxString, std::string>> files;

    bool empty() const { return directory.empty() && files.empty(); }
};
