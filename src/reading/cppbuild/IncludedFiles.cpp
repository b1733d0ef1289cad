// The user's files a file includes, found where the compiler finds them and
// read from the disk for the reader.
#include "reading/cppbuild/InstalledLibraries.h"
#include "reading/text/RegularFiles.h"
#include "reading/text/SourceDecoding.h"
#include "reading/text/SourceStructure.h"
#include "reading/text/UnixPaths.h"

#include <wx/filename.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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

// The path written between the delimiters, and whether they are quotes.
bool QuotedPath(const wxString& written, wxString* path)
{
    if (written.length() < 3)
        return false;
    *path = written.Mid(1, written.length() - 2);
    return written[0] == '"';
}

// The path of "PATH" beside the file at `including` (empty: the file read).
wxString Beside(const wxString& including, const wxString& path)
{
    if (path.StartsWith("/"))
        return path;
    const size_t slash = including.rfind('/');
    return slash == wxString::npos ? path : including.Mid(0, slash + 1) + path;
}

// Whether there is an entry of that name that isn't a folder: the compiler
// takes it (and fails on it if it can't be read), so the search ends.
bool Entry(const wxString& path)
{
    struct stat status {};
    return ::stat(path.fn_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

wxString FolderJoined(const wxString& folder, const wxString& path)
{
    return folder.EndsWith("/") ? folder + path : folder + "/" + path;
}

// Whether the absolute path is the folder or lies below it.
bool Within(const wxString& path, const wxString& folder)
{
    if (folder.empty())
        return false;
    if (folder == "/")
        return true;
    return path == folder || path.StartsWith(FolderJoined(folder, wxString()));
}

class Finder
{
public:
    Finder(wxString directory, IncludeSearch search, IncludedFiles::Reader open)
        : m_directory(std::move(directory)), m_search(std::move(search)), m_open(std::move(open))
    {
        for (std::vector<wxString>* folders :
             {&m_search.quoted, &m_search.user, &m_search.system, &m_search.outside, &m_search.toolkit, &m_search.after})
            for (wxString& folder : *folders)
                folder = AbsoluteUnixPath(folder, m_directory);
        const wxString tree = m_search.projectTree.empty() ? m_directory : m_search.projectTree;
        m_tree = tree.empty() ? wxString() : AbsoluteUnixPath(tree, m_directory);
    }

    IncludeFound operator()(const wxString& including, const wxString& written) const
    {
        wxString path;
        const bool quoted = QuotedPath(written, &path);
        IncludeFound found;
        if (path.empty())
            return found;
        if (path.StartsWith("/")) {
            const wxString full = AbsoluteUnixPath(path, wxString());
            if (Exists(path)) {
                if (Library(full))
                    found.outside = true;
                else
                    found.path = path;
            }
            return found;
        }
        // The toolkit's own headers (past the folder beside, for a quoted
        // path): their names are the wizards' to know, wherever the build
        // keeps the toolkit.
        const bool toolkit = path.StartsWith("wx/");
        const bool commandLine = including == IncludedFiles::kCommandLinePath;
        if (quoted && (commandLine ? !m_search.commandDirectory.empty()
                                   : !m_directory.empty() || including.StartsWith("/"))) {
            const wxString beside =
                commandLine ? FolderJoined(m_search.commandDirectory, path) : Beside(including, path);
            if (Exists(AbsoluteUnixPath(beside, m_directory))) {
                found.path = beside;
                return found;
            }
        }
        const std::vector<wxString>* lists[] = {quoted ? &m_search.quoted : nullptr, &m_search.user,
                                                &m_search.system, &m_search.outside, &m_search.after};
        for (const std::vector<wxString>* folders : lists) {
            if (!folders)
                continue;
            for (const wxString& folder : *folders) {
                const wxString candidate = AbsoluteUnixPath(FolderJoined(folder, path), wxString());
                if (!Exists(candidate))
                    continue;
                if (toolkit || folders == &m_search.outside || Outside(folder) || Library(candidate))
                    found.outside = true;
                else
                    found.path = Relative(candidate);
                return found;
            }
        }
        return found;
    }

private:
    bool Exists(const wxString& full) const
    {
        SourceLines ignored;
        return Entry(full) || (m_open && m_open(full, &ignored));
    }

    bool Outside(const wxString& folder) const
    {
        return std::find(m_search.outside.begin(), m_search.outside.end(), folder) != m_search.outside.end();
    }

    // A library's header: outside the project's tree, and found where the
    // machine says libraries are: in one of the compiler's own folders or
    // the toolkit's, in a folder the build names with -isystem or
    // -idirafter, or where the machine's records say installing a library
    // put it (InstalledLibraries). Like the compiler's own, it declares
    // none of the project's names. A folder's place or shape alone says
    // nothing of who wrote it: a sibling of the project's folder, even
    // "/opt/src/common/include", is the project's, read as its own; so is
    // a vendored copy in the tree ("third_party/..."). Where unsure, the
    // header is read: that costs time, never a wrong name.
    bool Library(const wxString& full) const
    {
        if (Within(full, m_tree))
            return false;
        const auto within = [&full](const std::vector<wxString>& folders) {
            return std::any_of(folders.begin(), folders.end(),
                               [&full](const wxString& folder) { return Within(full, folder); });
        };
        return within(m_search.outside) || within(m_search.toolkit) || within(m_search.system) ||
               within(m_search.after) || m_installed.Installed(full);
    }

    // Within the folder of the file read: relative to it, as the messages
    // name the files beside.
    wxString Relative(const wxString& full) const
    {
        if (m_directory.empty())
            return full;
        const wxString prefix = FolderJoined(AbsoluteUnixPath(m_directory, wxString()), wxString());
        return full.StartsWith(prefix) ? full.Mid(prefix.length()) : full;
    }

    wxString m_directory;
    wxString m_tree;
    InstalledLibraries m_installed;
    IncludeSearch m_search;
    IncludedFiles::Reader m_open;
};

}  // namespace

const char IncludedFiles::kCommandLinePath[] = "<command line>";
const char IncludedFiles::kCompilerMacrosPath[] = "<built-in>";

IncludeFound IncludedFiles::Find(const wxString& including, const wxString& written) const
{
    if (m_find)
        return m_find(including, written);
    IncludeFound found;
    wxString path;
    if (QuotedPath(written, &path))
        found.path = Beside(including, path);
    return found;
}

IncludedFiles IncludedFilesFound(const wxString& directory, IncludeSearch search, const IncludedFiles::Reader& open)
{
    auto read = [directory, open](const wxString& path, SourceLines* lines) {
        if (directory.empty() && !path.StartsWith("/"))
            return false;
        const wxString full = AbsoluteUnixPath(path, directory);
        return (open && open(full, lines)) || FileLines(full, lines);
    };
    return IncludedFiles(Finder(directory, std::move(search), open), std::move(read));
}
