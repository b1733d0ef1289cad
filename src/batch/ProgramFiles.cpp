/*
 * Finds the help files that come with the program. Each candidate path is normalized before it is
 * tested, so a search result is absolute, and the order of the directory list decides which of
 * several copies wins.
 */
#include "batch/ProgramFiles.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

wxFileName NormalizedFileName(const wxString& path)
{
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_ENV_VARS | wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE |
                   wxPATH_NORM_LONG | wxPATH_NORM_SHORTCUT);
    return name;
}

wxArrayString ProgramFileDirectories()
{
    wxArrayString dirs;
    wxStandardPaths& paths = wxStandardPaths::Get();
    wxFileName exe(paths.GetExecutablePath());
    dirs.Add(exe.GetPath());
    wxString dataDir = paths.GetDataDir();
    // When the data directory is the executable's own, it is listed once and not searched twice.
    if (!dataDir.empty() && dirs.Index(dataDir) == wxNOT_FOUND)
        dirs.Add(dataDir);
    return dirs;
}

wxString HelpBookName(const wxString& languageCode)
{
    // Code "de" gives "help_de.hhp".
    if (languageCode.empty())
        return "help.hhp";
    return "help_" + languageCode + ".hhp";
}

wxString FindHelpBook(const wxArrayString& directories, const wxString& relativePath)
{
    for (const wxString& dir : directories)
    {
        wxFileName book(dir + wxFILE_SEP_PATH + "helpfiles" + wxFILE_SEP_PATH + relativePath);
        book = NormalizedFileName(book.GetFullPath());
        if (book.FileExists())
            return book.GetFullPath();
    }
    return wxString();
}
