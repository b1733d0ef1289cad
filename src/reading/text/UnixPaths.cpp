/*
 * Brings paths to one spelling so that two can be compared as text. AbsoluteUnixPath and
 * NormalUnixPath fold "." and ".." by the names alone, so "/a/link/.." gives "/a" wherever the
 * link leads. RealUnixPath and RealUnixFilePath ask the file system instead and return an empty
 * string when it can't resolve the path.
 */
#include "reading/text/UnixPaths.h"

#include <wx/filename.h>

#include <cstdlib>
#include <vector>

wxString AbsoluteUnixPath(const wxString& path, const wxString& directory)
{
    wxFileName file(path, wxPATH_UNIX);
    if (!directory.empty())
        file.MakeAbsolute(directory);
    // A path still relative here is completed from the process's current directory; NormalUnixPath
    // leaves such a path relative.
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return file.GetFullPath(wxPATH_UNIX);
}

wxString UnixFolderOf(const wxString& path)
{
    const size_t slash = path.rfind('/');
    return slash == wxString::npos ? wxString() : path.Mid(0, slash);
}

std::string NormalUnixPath(const std::string& path, const std::string& directory)
{
    const bool relative = path.empty() || path[0] != '/';
    const std::string full = relative && !directory.empty() ? directory + "/" + path : path;
    const bool absolute = !full.empty() && full[0] == '/';
    // The kept names, as the ends of each in `out`.
    std::string out;
    std::vector<size_t> starts;
    for (size_t from = 0; from <= full.size();) {
        size_t end = full.find('/', from);
        if (end == std::string::npos)
            end = full.size();
        const size_t length = end - from;
        if (length == 0 || (length == 1 && full[from] == '.')) {
            // An empty name or "." names the same folder.
        } else if (length == 2 && full[from] == '.' && full[from + 1] == '.' &&
                   (!starts.empty() || absolute) &&
                   (starts.empty() || out.compare(starts.back(), std::string::npos, "..") != 0)) {
            // Takes back the last kept name and the '/' before it: in "/a/b" the name b starts at
            // 3, so 2 characters stay, "/a". With no name kept the path is absolute, and ".." is
            // dropped.
            if (!starts.empty()) {
                out.resize(starts.back() == 0 ? 0 : starts.back() - 1);
                starts.pop_back();
            }
        } else {
            if (!out.empty() || absolute)
                out += '/';
            starts.push_back(out.size());
            out.append(full, from, length);
        }
        from = end + 1;
    }
    if (absolute && out.empty())
        out = "/";
    return out;
}

std::string RealUnixPath(const std::string& path)
{
    if (path.empty() || path[0] != '/')
        return std::string();
    // With a null buffer realpath allocates the result, so it has to be released with free.
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return std::string();
    std::string resolved(real);
    std::free(real);
    return resolved;
}

std::string RealUnixFilePath(const std::string& path)
{
    const std::string whole = RealUnixPath(path);
    if (!whole.empty())
        return whole;
    // Not there (yet): the folder's links resolved, the name as it stands.
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return std::string();
    const std::string folder = RealUnixPath(path.substr(0, slash));
    // The rest begins with its own '/', so a folder of "/" is left out to avoid "//name".
    return folder.empty() ? std::string() : (folder == "/" ? std::string() : folder) + path.substr(slash);
}
