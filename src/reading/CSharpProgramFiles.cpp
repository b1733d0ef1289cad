#include "reading/CSharpProgramFiles.h"

#include "reading/LinearXml.h"
#include "reading/ReadingWork.h"
#include "reading/RegularFiles.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

// A project file bigger than this is no project file a person keeps.
constexpr size_t kMaxProjectBytes = 4 * 1024 * 1024;
// Folders the walk of an SDK-style project's folder enters at most, and
// how deep.
constexpr size_t kMaxFolders = 20000;
constexpr int kMaxDepth = 64;
// The projects a program's references reach, at most.
constexpr size_t kMaxReferences = 64;
// The Remove patterns matched against the files, at most: past them, any
// file may be taken out.
constexpr size_t kMaxPatterns = 256;

thread_local size_t t_projectWork = 0;

wxString FullPath(const wxString& path)
{
    wxFileName name(path);
    name.MakeAbsolute();
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return name.GetFullPath();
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

// ---- One project file, as XML ----------------------------------------------------------

struct FreeTree
{
    void operator()(wxXmlDocument* document) const
    {
        FreeXmlTree(document->DetachDocumentNode());
        delete document;
    }
};
using ProjectTree = std::unique_ptr<wxXmlDocument, FreeTree>;

// The tree of a project file; null when it is no regular file, is too
// large or isn't well-formed XML.
ProjectTree ReadProjectTree(const wxString& path)
{
    std::string bytes;
    if (!ReadRegularFile(path, kMaxProjectBytes, &bytes))
        return nullptr;
    t_projectWork += bytes.size();
    wxString error;
    return ProjectTree(ReadXmlLinear(bytes, error).release());
}

bool Named(const wxXmlNode* node, const char* name)
{
    return node->GetName().IsSameAs(name, false);
}

// A Compile item's Include or Remove, as written.
struct ItemStep
{
    bool remove = false;
    wxString value;
    bool conditioned = false;  // it, or an element around it, has a Condition
};

// A switch a project file may set: not set, off, on, or left open by a
// condition or a property.
enum class Switch
{
    Unset,
    Off,
    On,
    Open
};

// What a project file says about the files to compile.
struct ProjectFile
{
    wxString path;
    bool read = false;
    bool sdk = false;
    bool toolsImport = false;
    // EnableDefaultItems and EnableDefaultCompileItems: both must be on (or
    // unset) for an SDK-style project to compile the files below it.
    Switch defaultItems = Switch::Unset;
    Switch defaultCompileItems = Switch::Unset;
    std::vector<ItemStep> compile;
    std::vector<wxString> references;
    wxString unread;
};

// The build tools' own targets ("$(MSBuildToolsPath)\...", an SDK's) add
// no file to compile; any other import might.
bool IsToolsImport(const wxString& imported)
{
    return imported.StartsWith("$(MSBuildToolsPath)") || imported.StartsWith("$(MSBuildBinPath)") ||
           imported.StartsWith("$(MSBuildExtensionsPath") || imported.StartsWith("Sdk.");
}

// A switch's value set again: an open one stays open.
void SetSwitch(Switch value, Switch* into)
{
    if (*into != Switch::Open && value != Switch::Unset)
        *into = value;
}

void ReadProperty(const wxXmlNode* property, bool conditioned, ProjectFile* file)
{
    Switch* into = Named(property, "EnableDefaultItems")          ? &file->defaultItems
                   : Named(property, "EnableDefaultCompileItems") ? &file->defaultCompileItems
                                                                   : nullptr;
    if (!into)
        return;
    const wxString value = property->GetNodeContent().Strip(wxString::both);
    SetSwitch(conditioned                       ? Switch::Open
              : value.IsSameAs("true", false)  ? Switch::On
              : value.IsSameAs("false", false) ? Switch::Off
                                                : Switch::Open,
              into);
}

ProjectFile ReadProjectFile(const wxString& path)
{
    ProjectFile file;
    file.path = path;
    const ProjectTree tree = ReadProjectTree(path);
    if (!tree || !tree->GetRoot()) {
        file.unread = wxString::Format(_("the project file %s can't be read or isn't XML"), path);
        return file;
    }
    file.read = true;
    const wxXmlNode* root = tree->GetRoot();
    file.sdk = root->HasAttribute("Sdk");
    // Every element, in the order of the file, without recursion: a tree
    // can be as deep as the file is long.
    struct Open
    {
        const wxXmlNode* node;
        bool conditioned;
        bool inTarget;
    };
    std::vector<Open> todo = {{root, false, false}};
    while (!todo.empty()) {
        const Open open = todo.back();
        todo.pop_back();
        const wxXmlNode* node = open.node;
        ++t_projectWork;
        const bool conditioned = open.conditioned || node->HasAttribute("Condition") || Named(node, "When") ||
                                 Named(node, "Otherwise");
        const bool inTarget = open.inTarget || Named(node, "Target");
        if (Named(node, "Sdk")) {
            file.sdk = true;
        } else if (Named(node, "Import")) {
            const wxString imported = node->GetAttribute("Project");
            if (node->HasAttribute("Sdk") || imported.StartsWith("Sdk."))
                file.sdk = true;
            if (IsToolsImport(imported))
                file.toolsImport = true;
            else if (!node->HasAttribute("Sdk") && file.unread.empty())
                file.unread = wxString::Format(_("the project file %s imports %s"), path, imported);
            continue;
        } else if (Named(node, "Compile")) {
            if (inTarget) {
                if (file.unread.empty())
                    file.unread = wxString::Format(_("the project file %s adds files to compile in a target"), path);
                continue;
            }
            if (node->HasAttribute("Include"))
                file.compile.push_back({false, node->GetAttribute("Include"), conditioned});
            if (node->HasAttribute("Remove"))
                file.compile.push_back({true, node->GetAttribute("Remove"), conditioned});
            continue;
        } else if (Named(node, "ProjectReference")) {
            if (!inTarget && node->HasAttribute("Include"))
                file.references.push_back(node->GetAttribute("Include"));
            continue;
        } else if (node->GetParent() && Named(node->GetParent(), "PropertyGroup")) {
            ReadProperty(node, conditioned, &file);
            continue;
        }
        // Children pushed last first, so that they come out in order.
        std::vector<const wxXmlNode*> children;
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            if (child->GetType() == wxXML_ELEMENT_NODE)
                children.push_back(child);
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            todo.push_back({*child, conditioned, inTarget});
    }
    return file;
}

// ---- What a project compiles -----------------------------------------------------------

// The paths an item's value names, resolved from `folder` (the project's:
// MSBuild takes an imported file's relative paths as its project's), with
// the two properties whose value the reading knows; false when a part holds
// a pattern or another property (parts: the values as written).
bool ItemPaths(const wxString& value, const wxString& folder, const wxString& fileFolder,
               std::vector<wxString>* paths, wxString* unknown)
{
    for (wxString item : wxSplit(value, ';', '\0')) {
        item.Trim().Trim(false);
        if (item.empty())
            continue;
        wxString resolved = item;
        wxString rest;
        // The first ends in a separator, the second doesn't.
        const bool own = item.StartsWith("$(MSBuildThisFileDirectory)", &rest);
        if (own || item.StartsWith("$(MSBuildProjectDirectory)", &rest))
            resolved = (own ? fileFolder : folder) + "/" + rest.Mid(std::min(rest.find_first_not_of("/\\"), rest.length()));
        if (resolved.find_first_of("*?$@%") != wxString::npos) {
            *unknown = item;
            return false;
        }
        resolved.Replace("\\", "/");
        wxFileName file(resolved, wxPATH_UNIX);
        file.MakeAbsolute(folder);
        file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
        paths->push_back(file.GetFullPath());
    }
    return true;
}

// Whether a name matches a pattern of one part of a path ("*": any run of
// characters, "?": one), in time of their lengths' product.
bool PartMatches(const wxString& pattern, const wxString& name)
{
    // reach[j]: the pattern so far matches the name's first j characters.
    std::vector<char> reach(name.length() + 1, 0);
    std::vector<char> next;
    reach[0] = 1;
    for (const wxUniChar p : pattern) {
        next.assign(name.length() + 1, 0);
        char any = 0;
        for (size_t j = 0; j <= name.length(); ++j) {
            if (p == '*') {
                any = static_cast<char>(any | reach[j]);
                next[j] = any;
            } else if (j < name.length() && reach[j] && (p == '?' || p == name[j])) {
                next[j + 1] = 1;
            }
        }
        reach.swap(next);
    }
    return reach[name.length()] != 0;
}

// The parts of a path or a pattern, "." and ".." taken where they stand
// after a plain part.
std::vector<wxString> PathParts(const wxString& path)
{
    std::vector<wxString> parts;
    for (const wxString& part : wxSplit(path, '/', '\0')) {
        if (part.empty() || part == ".")
            continue;
        if (part == ".." && !parts.empty() && parts.back() != ".." && !parts.back().Contains("*") &&
            !parts.back().Contains("?"))
            parts.pop_back();
        else
            parts.push_back(part);
    }
    return parts;
}

// Whether a Remove's pattern, relative to the project's folder, takes
// `path`: "**" stands for any number of folders, "*" and "?" for parts of a
// name, as MSBuild reads them; in time of the parts' product.
bool PatternMatches(const std::vector<wxString>& pattern, const std::vector<wxString>& path)
{
    std::vector<char> reach(path.size() + 1, 0);
    std::vector<char> next;
    reach[0] = 1;
    for (const wxString& part : pattern) {
        next.assign(path.size() + 1, 0);
        char any = 0;
        for (size_t j = 0; j <= path.size(); ++j) {
            if (part == "**") {
                any = static_cast<char>(any | reach[j]);
                next[j] = any;
            } else if (j < path.size() && reach[j] && PartMatches(part, path[j])) {
                next[j + 1] = 1;
            }
        }
        reach.swap(next);
    }
    return reach[path.size()] != 0;
}

// The files the compiler is given with a project, each with its role, and
// the projects it references.
struct ProjectCompile
{
    std::map<wxString, CSharpFileRole> files;
    std::vector<wxString> references;
    bool referencesUnknown = false;
    size_t patterns = 0;  // the Remove patterns matched so far
    wxString unread;
};

void MaybeOnly(CSharpFileRole* role)
{
    if (*role == CSharpFileRole::Compiled)
        *role = CSharpFileRole::Beside;
}

// Takes out what a Remove names, or marks it maybe compiled where the
// remove may or may not hold.
void Remove(ProjectCompile* compile, std::map<wxString, CSharpFileRole>::iterator at, bool sure)
{
    if (sure)
        compile->files.erase(at);
    else
        MaybeOnly(&at->second);
}

// Applies one project file's Compile items. `removesSure`: whether its
// removes surely come after the files they name (the project's own and its
// targets' do; the props' may come before the default items).
void ApplyItems(const ProjectFile& file, const wxString& folder, bool removesSure, ProjectCompile* compile)
{
    const wxString fileFolder = wxFileName(file.path).GetPath();
    for (const ItemStep& step : file.compile) {
        if (!step.remove) {
            std::vector<wxString> paths;
            wxString unknown;
            if (!ItemPaths(step.value, folder, fileFolder, &paths, &unknown)) {
                if (compile->unread.empty())
                    compile->unread = wxString::Format(_("the project file %s compiles \"%s\""), file.path, unknown);
                continue;
            }
            for (const wxString& path : paths) {
                const auto [at, added] = compile->files.emplace(
                    path, step.conditioned ? CSharpFileRole::Beside : CSharpFileRole::Compiled);
                if (!added && !step.conditioned)
                    at->second = CSharpFileRole::Compiled;
            }
            continue;
        }
        const bool sure = removesSure && !step.conditioned;
        for (const wxString& part : wxSplit(step.value, ';', '\0')) {
            std::vector<wxString> paths;
            wxString unknown;
            if (ItemPaths(part, folder, fileFolder, &paths, &unknown)) {
                for (const wxString& path : paths)
                    if (const auto at = compile->files.find(path); at != compile->files.end())
                        Remove(compile, at, sure);
                continue;
            }
            wxString pattern = unknown;
            pattern.Replace("\\", "/");
            // A property, or more patterns than are matched: any file may be
            // taken out.
            if (pattern.find_first_of("$@%") != wxString::npos || ++compile->patterns > kMaxPatterns) {
                for (auto& file : compile->files)
                    MaybeOnly(&file.second);
                continue;
            }
            const std::vector<wxString> parts = PathParts(pattern.StartsWith("/") ? pattern : folder + "/" + pattern);
            for (auto at = compile->files.begin(); at != compile->files.end();) {
                const auto here = at++;
                if (PatternMatches(parts, PathParts(here->first)))
                    Remove(compile, here, sure);
            }
        }
    }
}

// The nearest file of that name in `folder` or a folder above it; empty
// where there is none.
wxString NearestAbove(const wxString& folder, const char* name)
{
    wxFileName at = wxFileName::DirName(folder);
    while (true) {
        const wxString path = at.GetPath() + wxFILE_SEP_PATH + name;
        if (wxFileName::Exists(path))
            return path;
        if (at.GetDirCount() == 0)
            return wxString();
        at.RemoveLastDir();
    }
}

// Every .cs file below `folder` that an SDK-style project compiles by
// default.
void FilesBelow(const wxString& folder, int depth, size_t* folders, const CSharpProgramBounds& bounds,
                CSharpFileRole role, ProjectCompile* compile)
{
    if (!compile->unread.empty())
        return;
    if (++*folders > kMaxFolders || depth > kMaxDepth) {
        compile->unread = wxString::Format(_("the project's folder %s holds more folders than are read"), folder);
        return;
    }
    for (const wxString& name : Entries(folder, "*.cs", wxDIR_FILES)) {
        compile->files.emplace(folder + wxFILE_SEP_PATH + name, role);
        // The file itself is among them.
        if (compile->files.size() > bounds.files + 1) {
            compile->unread = wxString::Format(_("the program has more than %zu files"), bounds.files);
            return;
        }
    }
    for (const wxString& name : Entries(folder, wxString(), wxDIR_DIRS)) {
        if (name == "bin" || name == "obj" || name.StartsWith("."))
            continue;
        FilesBelow(folder + wxFILE_SEP_PATH + name, depth + 1, folders, bounds, role, compile);
    }
}

// What one project compiles, as the build reads it with the nearest
// Directory.Build.props before it and the nearest Directory.Build.targets
// after it.
void CompileOf(const wxString& projectPath, const CSharpProgramBounds& bounds, size_t* folders,
               ProjectCompile* compile)
{
    const ProjectFile project = ReadProjectFile(projectPath);
    const wxString folder = wxFileName(projectPath).GetPath();
    std::vector<ProjectFile> files;
    // The build tools import the Directory.Build files; a project that
    // imports none of the tools' files reads neither.
    const bool buildFiles = project.read && (project.sdk || project.toolsImport);
    const auto buildFile = [&](const char* name) {
        const wxString path = buildFiles ? NearestAbove(folder, name) : wxString();
        if (path.empty())
            return ProjectFile();
        ProjectFile build = ReadProjectFile(path);
        if (!build.read)
            build.unread = wxString::Format(_("%s can't be read or isn't XML"), path);
        return build;
    };
    const ProjectFile props = buildFile("Directory.Build.props");
    const ProjectFile targets = buildFile("Directory.Build.targets");
    for (const ProjectFile* file : {&props, &project, &targets})
        if (compile->unread.empty() && !file->unread.empty())
            compile->unread = file->unread;
    // The build reads every property before any item: the last value
    // counts, wherever it stands.
    Switch items = Switch::Unset;
    Switch compileItems = Switch::Unset;
    for (const ProjectFile* file : {&props, &project, &targets}) {
        SetSwitch(file->defaultItems, &items);
        SetSwitch(file->defaultCompileItems, &compileItems);
    }
    if (project.sdk && items != Switch::Off && compileItems != Switch::Off)
        FilesBelow(folder, 0, folders, bounds,
                   items == Switch::Open || compileItems == Switch::Open ? CSharpFileRole::Beside
                                                                          : CSharpFileRole::Compiled,
                   compile);
    ApplyItems(props, folder, false, compile);
    ApplyItems(project, folder, true, compile);
    ApplyItems(targets, folder, true, compile);
    for (const ProjectFile* file : {&props, &project, &targets})
        for (const wxString& reference : file->references) {
            wxString unknown;
            if (!ItemPaths(reference, folder, wxFileName(file->path).GetPath(), &compile->references, &unknown))
                compile->referencesUnknown = true;
        }
}

// The files of the libraries the projects reference, and of theirs, each
// library by the same rules; none where one of them can't all be read.
std::map<wxString, CSharpFileRole> LibraryFiles(std::vector<wxString> references, std::set<wxString> seen,
                                                const CSharpProgramBounds& bounds)
{
    std::map<wxString, CSharpFileRole> files;
    size_t folders = 0;
    for (size_t next = 0; next < references.size(); ++next) {
        if (!seen.insert(references[next]).second)
            continue;
        if (seen.size() > kMaxReferences)
            return {};
        ProjectCompile library;
        CompileOf(references[next], bounds, &folders, &library);
        if (!library.unread.empty() || library.referencesUnknown)
            return {};
        for (const auto& file : library.files)
            files.emplace(file.first, CSharpFileRole::Referenced);
        if (files.size() > bounds.files)
            return {};
        references.insert(references.end(), library.references.begin(), library.references.end());
    }
    return files;
}

}  // namespace

size_t CSharpProjectWork()
{
    return t_projectWork;
}

std::vector<CSharpFoundFile> FindCSharpProgramFiles(const wxString& sourcePath, const CSharpProgramBounds& bounds,
                                                    wxString* unread)
{
    unread->clear();
    const wxString source = FullPath(sourcePath);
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
    ProjectCompile program;
    if (projects.empty()) {
        // No project says which of them the compiler is given with it.
        const wxString beside = wxFileName(source).GetPath();
        for (const wxString& name : Entries(beside, "*.cs", wxDIR_FILES))
            program.files.emplace(beside + wxFILE_SEP_PATH + name, CSharpFileRole::Beside);
    }
    size_t folders = 0;
    for (const wxString& project : projects) {
        ProjectCompile one;
        CompileOf(project, bounds, &folders, &one);
        if (program.unread.empty())
            program.unread = one.unread;
        for (const auto& [path, role] : one.files) {
            const auto [at, added] = program.files.emplace(path, role);
            if (!added && role == CSharpFileRole::Compiled)
                at->second = role;
        }
        program.references.insert(program.references.end(), one.references.begin(), one.references.end());
        program.referencesUnknown = program.referencesUnknown || one.referencesUnknown;
    }
    program.files.erase(source);
    *unread = program.unread;
    if (program.files.size() > bounds.files && unread->empty())
        *unread = wxString::Format(_("the program has more than %zu files"), bounds.files);
    std::vector<CSharpFoundFile> found;
    for (const auto& [path, role] : program.files)
        found.push_back({path, role});
    if (!unread->empty() || program.referencesUnknown)
        return found;
    const std::set<wxString> own(projects.begin(), projects.end());
    for (const auto& [path, role] : LibraryFiles(program.references, own, bounds))
        if (path != source && program.files.count(path) == 0)
            found.push_back({path, role});
    return found;
}

CSharpProgram ReadCSharpProgram(const wxString& sourcePath, const CSharpFileReader& read,
                                const CSharpProgramBounds& bounds)
{
    CSharpProgram program;
    const std::vector<CSharpFoundFile> found = FindCSharpProgramFiles(sourcePath, bounds, &program.unread);
    if (!program.unread.empty())
        return program;
    unsigned long long bytes = 0;
    // The libraries' files come last: one past the bounds, or one that
    // can't be read, leaves the libraries out.
    size_t libraries = found.size();
    for (const CSharpFoundFile& file : found) {
        if (file.role == CSharpFileRole::Referenced && libraries == found.size())
            libraries = program.files.size();
        // The size first: a file past the bound is never read.
        const wxULongLong size = wxFileName::GetSize(file.path);
        if (size != wxInvalidSize)
            bytes += size.GetValue();
        CSharpProgramFile one;
        one.path = file.path;
        one.role = file.role;
        const bool past = bytes > bounds.bytes;
        if (!past && size != wxInvalidSize && read(file.path, &one.lines)) {
            program.files.push_back(std::move(one));
            continue;
        }
        if (libraries < found.size()) {
            program.files.resize(libraries);
            return program;
        }
        program.unread = past ? wxString::Format(_("the program's files hold more than %llu bytes"), bounds.bytes)
                              : wxString::Format(_("%s can't be read"), file.path);
        return program;
    }
    return program;
}
