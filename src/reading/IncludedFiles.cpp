// The user's files a file includes by a quoted path, read from the disk for
// the reader as the compiler finds them.
#include "reading/SourceStructure.h"

#include <wx/ffile.h>
#include <wx/filename.h>

#include <string>

namespace {

// The lines of a file on the disk (UTF-8, else Latin-1, as the editor opens
// it), or false when it can't be read.
bool FileLines(const wxString& path, SourceLines* lines)
{
    // Far more than any header of macros: a file that size is none.
    const wxFileOffset kMaxBytes = 8 * 1024 * 1024;
    wxFFile file;
    if (!wxFileName::FileExists(path) || !file.Open(path, "rb") || file.Length() > kMaxBytes)
        return false;
    std::string bytes(static_cast<size_t>(file.Length()), '\0');
    if (file.Read(bytes.data(), bytes.size()) != bytes.size())
        return false;
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (text.empty() && !bytes.empty())
        text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    lines->clear();
    size_t start = 0;
    for (size_t end = text.find('\n'); end != wxString::npos; end = text.find('\n', start)) {
        lines->push_back(text.Mid(start, end - start));
        start = end + 1;
    }
    lines->push_back(text.Mid(start));
    for (wxString& line : *lines)
        if (line.EndsWith("\r"))
            line.RemoveLast();
    return true;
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
