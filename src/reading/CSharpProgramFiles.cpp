#include "reading/CSharpProgramFiles.h"

#include "reading/RegularFiles.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/regex.h>

#include <algorithm>
#include <set>

namespace {

// A project file bigger than this is no project file a person keeps.
constexpr size_t kMaxProjectBytes = 4 * 1024 * 1024;
// Folders the walk of an SDK-style project's folder enters at most, and
// how deep.
constexpr size_t kMaxFolders = 20000;
constexpr int kMaxDepth = 64;

wxString FullPath(const wxString& path)
{
    wxFileName name(path);
    name.MakeAbsolute();
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return name.GetFullPath();
}

// The text of a project file (UTF-8, else Latin-1); false when it can't be
// read.
bool ProjectText(const wxString& path, wxString* text)
{
    std::string bytes;
    if (!ReadRegularFile(path, kMaxProjectBytes, &bytes))
        return false;
    *text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (text->empty() && !bytes.empty())
        *text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    return true;
}

// The files of `folder` that match `pattern`, or its folders.
std::vector<wxString> Entries(const wxString& folder, const wxString& pattern, int flags)
{
    std::vector<wxString> entries;
    wxDir dir;
    if (!wxDir::Exists(folder) || !dir.Open(folder))
        return entries;
    wxString name;
    for (bool more = dir.GetFirst(&name, pattern, flags | wxDIR_NO_FOLLOW); more; more = dir.GetNext(&name))
        entries.push_back(name);
    std::sort(entries.begin(), entries.end());
    return entries;
}

// What one project file compiles: whether every .cs file below its folder
// (SDK-style, unless it turns that off), and the paths its Compile items
// name. unread: why not all of it is known.
struct ProjectItems
{
    bool wholeFolder = false;
    std::vector<wxString> included;
    wxString unread;
};

ProjectItems ReadProject(const wxString& path)
{
    ProjectItems items;
    wxString text;
    if (!ProjectText(path, &text)) {
        items.unread = wxString::Format(_("the project file %s can't be read"), path);
        return items;
    }
    const wxString folder = wxFileName(path).GetPath();
    static const wxRegEx sdk(R"(<(Project|Import|Sdk)\s[^>]*(Sdk|Name)\s*=)", wxRE_ADVANCED | wxRE_ICASE);
    items.wholeFolder = sdk.Matches(text) &&
                        !wxRegEx(R"(<EnableDefaultCompileItems>\s*false\s*<)", wxRE_ADVANCED | wxRE_ICASE)
                             .Matches(text);
    // The build tools' own targets ("$(MSBuildToolsPath)\...", an SDK's)
    // add no file to compile; any other import might.
    wxRegEx import(R"(<Import\s[^>]*Project\s*=\s*["']([^"']*)["'])", wxRE_ADVANCED | wxRE_ICASE);
    for (wxString rest = text; import.Matches(rest);) {
        const wxString imported = import.GetMatch(rest, 1);
        const bool tools = imported.StartsWith("$(MSBuildToolsPath)") || imported.StartsWith("$(MSBuildBinPath)") ||
                           imported.StartsWith("$(MSBuildExtensionsPath") || imported.StartsWith("Sdk.");
        if (!tools && items.unread.empty())
            items.unread = wxString::Format(_("the project file %s imports %s"), path, imported);
        size_t start = 0;
        size_t length = 0;
        import.GetMatch(&start, &length);
        rest = rest.Mid(start + length);
    }
    wxRegEx compile(R"(<Compile\s[^>]*Include\s*=\s*["']([^"']*)["'])", wxRE_ADVANCED | wxRE_ICASE);
    for (wxString rest = text; compile.Matches(rest);) {
        for (wxString item : wxSplit(compile.GetMatch(rest, 1), ';', '\0')) {
            item.Trim().Trim(false);
            if (item.empty())
                continue;
            if (item.find_first_of("*?$@%") != wxString::npos) {
                if (items.unread.empty())
                    items.unread = wxString::Format(_("the project file %s compiles \"%s\""), path, item);
                continue;
            }
            item.Replace("\\", "/");
            wxFileName file(item, wxPATH_UNIX);
            file.MakeAbsolute(folder);
            file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
            items.included.push_back(file.GetFullPath());
        }
        size_t start = 0;
        size_t length = 0;
        compile.GetMatch(&start, &length);
        rest = rest.Mid(start + length);
    }
    return items;
}

// Why the files the build imports by itself beside an SDK-style project
// (Directory.Build.props and .targets, in its folder or any above) may
// add files to compile or import others; empty when none does.
wxString BuildFilesUnread(const wxString& projectFolder)
{
    wxFileName folder = wxFileName::DirName(projectFolder);
    while (true) {
        for (const char* name : {"Directory.Build.props", "Directory.Build.targets"}) {
            const wxString path = folder.GetPath() + wxFILE_SEP_PATH + name;
            if (!wxFileName::FileExists(path))
                continue;
            wxString text;
            if (!ProjectText(path, &text))
                return wxString::Format(_("%s can't be read"), path);
            if (wxRegEx(R"(<(Compile|Import)\s)", wxRE_ADVANCED | wxRE_ICASE).Matches(text))
                return wxString::Format(_("%s adds files to compile or imports others"), path);
        }
        if (folder.GetDirCount() == 0)
            return wxString();
        folder.RemoveLastDir();
    }
}

// Every .cs file below `folder` that an SDK-style project compiles by
// default.
void FilesBelow(const wxString& folder, int depth, size_t* folders, const CSharpProgramBounds& bounds,
                std::set<wxString>* files, wxString* unread)
{
    if (!unread->empty())
        return;
    if (++*folders > kMaxFolders || depth > kMaxDepth) {
        *unread = wxString::Format(_("the project's folder %s holds more folders than are read"), folder);
        return;
    }
    for (const wxString& name : Entries(folder, "*.cs", wxDIR_FILES)) {
        files->insert(folder + wxFILE_SEP_PATH + name);
        // The file itself is among them.
        if (files->size() > bounds.files + 1) {
            *unread = wxString::Format(_("the program has more than %zu files"), bounds.files);
            return;
        }
    }
    for (const wxString& name : Entries(folder, wxString(), wxDIR_DIRS)) {
        if (name == "bin" || name == "obj" || name.StartsWith("."))
            continue;
        FilesBelow(folder + wxFILE_SEP_PATH + name, depth + 1, folders, bounds, files, unread);
    }
}

}  // namespace

std::vector<wxString> FindCSharpProgramFiles(const wxString& sourcePath, const CSharpProgramBounds& bounds,
                                             wxString* unread)
{
    unread->clear();
    const wxString source = FullPath(sourcePath);
    std::set<wxString> files;
    // The nearest folder with a project file; every project file there.
    std::vector<wxString> projects;
    wxFileName folder = wxFileName::DirName(wxFileName(source).GetPath());
    while (true) {
        for (const wxString& name : Entries(folder.GetPath(), "*.csproj", wxDIR_FILES))
            projects.push_back(folder.GetPath() + wxFILE_SEP_PATH + name);
        if (!projects.empty() || folder.GetDirCount() == 0)
            break;
        folder.RemoveLastDir();
    }
    if (projects.empty()) {
        const wxString beside = wxFileName(source).GetPath();
        for (const wxString& name : Entries(beside, "*.cs", wxDIR_FILES))
            files.insert(beside + wxFILE_SEP_PATH + name);
    }
    size_t folders = 0;
    for (const wxString& project : projects) {
        ProjectItems items = ReadProject(project);
        if (unread->empty())
            *unread = items.unread;
        if (unread->empty() && items.wholeFolder)
            *unread = BuildFilesUnread(wxFileName(project).GetPath());
        if (items.wholeFolder)
            FilesBelow(wxFileName(project).GetPath(), 0, &folders, bounds, &files, unread);
        files.insert(items.included.begin(), items.included.end());
    }
    files.erase(source);
    if (files.size() > bounds.files && unread->empty())
        *unread = wxString::Format(_("the program has more than %zu files"), bounds.files);
    return std::vector<wxString>(files.begin(), files.end());
}

CSharpProgram ReadCSharpProgram(const wxString& sourcePath, const CSharpFileReader& read,
                                const CSharpProgramBounds& bounds)
{
    CSharpProgram program;
    const std::vector<wxString> paths = FindCSharpProgramFiles(sourcePath, bounds, &program.unread);
    if (!program.unread.empty())
        return program;
    unsigned long long bytes = 0;
    for (const wxString& path : paths) {
        // The size first: a file past the bound is never read.
        const wxULongLong size = wxFileName::GetSize(path);
        if (size != wxInvalidSize)
            bytes += size.GetValue();
        if (bytes > bounds.bytes) {
            program.unread = wxString::Format(_("the program's files hold more than %llu bytes"), bounds.bytes);
            return program;
        }
        CSharpProgramFile file;
        file.path = path;
        if (size == wxInvalidSize || !read(path, &file.lines)) {
            program.unread = wxString::Format(_("%s can't be read"), path);
            return program;
        }
        program.files.push_back(std::move(file));
    }
    return program;
}
