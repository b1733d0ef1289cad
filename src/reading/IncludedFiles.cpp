// The user's files a file includes by a quoted path, read from the disk for
// the reader as the compiler finds them.
#include "reading/RegularFiles.h"
#include "reading/SourceDecoding.h"
#include "reading/SourceStructure.h"

#include <wx/filename.h>

#include <string>
#include <utility>

namespace {

// The lines of a file on the disk as the editor would show them, or false
// when it can't be read (or the editor would not open it).
bool FileLines(const wxString& path, SourceLines* lines)
{
    // Far more than any header of macros: a file that size is none.
    const size_t kMaxBytes = 8 * 1024 * 1024;
    std::string bytes;
    return ReadRegularFile(path, kMaxBytes, &bytes) && DecodedSourceLines(std::move(bytes), lines);
}

}  // namespace

IncludedFiles IncludedFilesBeside(const wxString& directory, const IncludedFiles& open)
{
    return [directory, open](const wxString& path, SourceLines* lines) {
        wxFileName file(path, wxPATH_UNIX);
        file.MakeAbsolute(directory);
        file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
        const wxString full = file.GetFullPath();
        return (open && open(full, lines)) || FileLines(full, lines);
    };
}
