/*
 * Tests document names and turns accepted or typed text into paths. ResolveInDirectory joins a
 * name only after IsBareFileName accepts it; the other two functions stand alone.
 */
#include "model/SafePath.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/utils.h>

bool IsBareFileName(const wxString& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    // Both separators are refused on every platform, so "a\b" fails on Unix too.
    if (name.find_first_of("/\\") != wxString::npos)
        return false;
    // An embedded null would cut the name short wherever it is read as a C string.
    if (name.find(wxUniChar(0)) != wxString::npos)
        return false;
    return !wxFileName(name).IsAbsolute();
}

bool IsPlainIdentifier(const wxString& name)
{
    if (name.empty() || wxIsdigit(name[0]))
        return false;
    // The limit of 128 keeps out accented letters, which wxIsalnum may accept.
    for (wxUniChar c : name)
        if (!(c == '_' || (c < 128 && wxIsalnum(c))))
            return false;
    return true;
}

bool ResolveInDirectory(const wxString& directory, const wxString& name,
                        wxString* fullPath, wxString* error)
{
    if (!IsBareFileName(name)) {
        if (error)
            *error = wxString::Format(_("The name \"%s\" is not a plain file name inside the project directory. "
                                        "Put the file in the resource file's folder (or save the resource file "
                                        "beside it) and give the file's name alone."),
                                      name);
        return false;
    }
    // Either output pointer may be null; a refused name leaves fullPath untouched.
    if (fullPath)
        *fullPath = wxFileName(directory, name).GetFullPath();
    return true;
}

wxString ExpandHomeDirectory(const wxString& typed)
{
    if (typed.empty() || typed[0] != '~' || (typed.length() > 1 && typed[1] != '/'))
        return typed;
    wxString home = wxGetHomeDir();
    // "/" as home: "~/x" becomes "/x", not "//x".
    if (home.length() > 1 && home.Last() == '/')
        home.RemoveLast();
    // A lone "~" skips this branch and yields "/" below.
    if (home == "/" && typed.length() > 1)
        return typed.Mid(1);
    return home + typed.Mid(1);
}
