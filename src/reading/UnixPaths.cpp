/*
 * Normalizes a path by its text, leaving symbolic links unresolved.
 */
#include "reading/UnixPaths.h"

#include <wx/filename.h>

wxString AbsoluteUnixPath(const wxString& path, const wxString& directory)
{
    wxFileName file(path, wxPATH_UNIX);
    if (!directory.empty())
        file.MakeAbsolute(directory);
    // With `directory` empty, a relative path is completed here from the working directory.
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return file.GetFullPath(wxPATH_UNIX);
}
