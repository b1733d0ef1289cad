// Where a user's Python file runs, read from the disk beside it: the only
// files opened are the project's own __init__.py and modules, through
// ReadRegularFile.
#include "reading/text/CharClasses.h"
#include "reading/python/PythonNames.h"
#include "reading/text/RegularFiles.h"
#include "reading/text/SourceDecoding.h"

#include <wx/dir.h>
#include <wx/filename.h>

#include <string>

namespace {

bool HoldsInit(const wxString& folder)
{
    return IsRegularFile(wxFileName(folder, "__init__.py").GetFullPath());
}

// The lines of the project's package's __init__.py (`package`) or module's
// file by its dotted name: only the project's own, by names that are a path
// below the outermost package's folder (`root`) and nothing else.
bool ReadProjectFile(const wxString& root, const wxString& top, const wxString& dotted, bool package,
                     SourceLines* lines)
{
    if (dotted.BeforeFirst('.') != top)
        return false;
    wxFileName file = wxFileName::DirName(root);
    const wxArrayString parts = wxSplit(dotted, '.');
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!PythonModuleNamePart(parts[i]))
            return false;
        if (package || i + 1 < parts.size())
            file.AppendDir(parts[i]);
    }
    file.SetFullName(package ? wxString("__init__.py") : parts.back() + ".py");
    // A module's file past this is no file a person writes.
    const size_t kMaxBytes = 4 * 1024 * 1024;
    std::string bytes;
    return ReadRegularFile(file.GetFullPath(), kMaxBytes, &bytes) && DecodedSourceLines(std::move(bytes), lines);
}

}  // namespace

bool PythonModuleNamePart(const wxString& name)
{
    if (name.empty() || (name[0] >= '0' && name[0] <= '9'))
        return false;
    for (const wxUniChar c : name)
        if (!IsNameChar(c))
            return false;
    return true;
}

wxString PythonPackageOfFolder(const wxString& folder, wxString* root)
{
    // Up from the folder while each is a package python3 can name.
    wxFileName above = wxFileName::DirName(folder);
    wxString package;
    while (above.GetDirCount() > 0 && PythonModuleNamePart(above.GetDirs().Last()) && HoldsInit(above.GetPath())) {
        package = package.empty() ? above.GetDirs().Last() : above.GetDirs().Last() + "." + package;
        above.RemoveLastDir();
    }
    *root = above.GetPath();
    return package;
}

PythonFolder PythonFolderOf(const wxString& path)
{
    PythonFolder folder;
    const wxFileName file(path);
    if (!file.IsAbsolute())
        return folder;
    wxString root;
    const wxString package = PythonPackageOfFolder(file.GetPath(), &root);
    if (package.empty())
        return folder;
    folder.package = package;
    // A folder of thousands of files says no more than its first ones.
    const size_t kMostNeighbours = 10000;
    wxDir dir(file.GetPath());
    wxString entry;
    for (bool more = dir.IsOpened() && dir.GetFirst(&entry, wxString(), wxDIR_FILES | wxDIR_DIRS);
         more && folder.neighbours.size() < kMostNeighbours; more = dir.GetNext(&entry)) {
        const wxFileName beside(file.GetPath(), entry);
        if (entry.EndsWith(".py") && entry != "__init__.py" && PythonModuleNamePart(entry.BeforeLast('.')) &&
            IsRegularFile(beside.GetFullPath()))
            folder.neighbours.push_back(entry.BeforeLast('.'));
        else if (PythonModuleNamePart(entry) && wxFileName::DirExists(beside.GetFullPath()) && HoldsInit(beside.GetFullPath()))
            folder.neighbours.push_back(entry);
    }
    const wxString top = package.BeforeFirst('.');
    folder.readInit = [root, top](const wxString& dotted, SourceLines* lines) {
        return ReadProjectFile(root, top, dotted, true, lines);
    };
    folder.readModule = [root, top](const wxString& dotted, SourceLines* lines) {
        return ReadProjectFile(root, top, dotted, false, lines);
    };
    return folder;
}
