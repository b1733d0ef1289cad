#include "reading/csharp/CSharpProgramFiles.h"

#include "reading/csharp/MsBuildProjectFiles.h"
#include "reading/text/PathPatterns.h"
#include "reading/text/ReadingWork.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace {

// Folders the walk of an SDK-style project's folder enters at most, and
// how deep.
constexpr size_t kMaxFolders = 20000;
constexpr int kMaxDepth = 64;
// The projects a program's references reach, at most.
constexpr size_t kMaxReferences = 64;
// The Remove patterns matched against the files, at most: past them, any
// file may be taken out.
constexpr size_t kMaxPatterns = 256;
// The folder entries a wildcard's walk looks at, at most.
constexpr size_t kMaxEntriesVisited = 200000;

thread_local size_t t_foldersListed = 0;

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
    ++t_foldersListed;
    wxString name;
    for (bool more = dir.GetFirst(&name, pattern, flags | wxDIR_NO_FOLLOW); more; more = dir.GetNext(&name))
        entries.push_back(name);
    std::sort(entries.begin(), entries.end());
    return entries;
}

// ---- What a project compiles -----------------------------------------------------------

// The files the compiler is given with a project, each with its role, and
// the projects it references.
struct ProjectCompile
{
    std::map<wxString, CSharpFileRole> files;
    std::vector<wxString> references;
    bool referencesUnknown = false;
    size_t patterns = 0;  // the Remove patterns matched so far
    size_t folders = 0;   // the folders walked so far, by all the walks
    size_t visited = 0;   // the folder entries looked at by the wildcards' walks
    // The project's tree: wildcards walk no folder outside it, and notes
    // name files relative to it.
    wxString tree;
    wxString unread;
};

bool HasWildcard(const wxString& path)
{
    return path.find_first_of("*?") != wxString::npos;
}

// One part of an item's value: an absolute path or pattern ('/' between
// its parts), from `folder` (the project's: MSBuild takes an imported
// file's relative paths as its project's) with the two properties whose
// value the reading knows; false where another property stands in it.
bool ItemPath(const wxString& item, const wxString& folder, const wxString& fileFolder, wxString* path)
{
    const wxString resolved = WithKnownProperties(item, folder, fileFolder);
    if (resolved.find_first_of("$@%") != wxString::npos)
        return false;
    if (!HasWildcard(resolved)) {
        *path = AbsoluteFrom(resolved, folder);
        return true;
    }
    wxString pattern = resolved;
    pattern.Replace("\\", "/");
    std::vector<wxString> parts = PathPatternParts(pattern.StartsWith("/") ? pattern : folder + "/" + pattern);
    *path = "/" + wxJoin(wxArrayString(parts.size(), parts.data()), '/', '\0');
    return true;
}

// The files below `folder` whose path from there on matches the pattern
// from `reached` on, into `paths`; false past the bounds of the walk (the
// folders, their depth, the entries looked at, the files found).
bool Walk(const wxString& folder, const PathPattern& pattern, const PathPattern::Reached& reached, int depth,
          const CSharpProgramBounds& bounds, ProjectCompile* compile, std::vector<wxString>* paths)
{
    if (++compile->folders > kMaxFolders || depth > kMaxDepth)
        return false;
    const wxString prefix = folder.EndsWith("/") ? folder : folder + "/";
    PathPattern::Reached next;
    for (const wxString& name : Entries(folder, wxString(), wxDIR_FILES)) {
        if (++compile->visited > kMaxEntriesVisited)
            return false;
        pattern.Step(reached, name, &next);
        if (pattern.Whole(next)) {
            paths->push_back(prefix + name);
            if (paths->size() > bounds.files + 1)
                return false;
        }
    }
    for (const wxString& name : Entries(folder, wxString(), wxDIR_DIRS)) {
        if (++compile->visited > kMaxEntriesVisited)
            return false;
        pattern.Step(reached, name, &next);
        if (!PathPattern::Dead(next) && !Walk(prefix + name, pattern, next, depth + 1, bounds, compile, paths))
            return false;
    }
    return true;
}

// Why a pattern (absolute, '/' between its parts) isn't expanded.
enum class Expansion
{
    Done,
    PastTheBounds,
    OutsideTheTree
};

// The files a pattern names, in sorted order. Its walk starts at the
// folder before its first part with a wildcard, which must lie in the
// project's tree: one above it ("/**", "../../**") would walk folders of
// the system's that no project of the tree compiles, in as long as they
// take.
Expansion ExpandWildcard(const wxString& absolute, const CSharpProgramBounds& bounds, ProjectCompile* compile,
                               std::vector<wxString>* paths)
{
    const std::vector<wxString> parts = PathPatternParts(absolute);
    // The walk starts at the folder before the first part with a wildcard.
    size_t fixed = 0;
    wxString base;
    while (fixed + 1 < parts.size() && !HasWildcard(parts[fixed]))
        base += "/" + parts[fixed++];
    if (base.empty())
        base = "/";
    if (!InsideTree(base, compile->tree))
        return Expansion::OutsideTheTree;
    const PathPattern pattern(std::vector<wxString>(parts.begin() + static_cast<std::ptrdiff_t>(fixed), parts.end()));
    std::vector<wxString> found;
    if (wxDir::Exists(base) && !Walk(base, pattern, pattern.Start(), 0, bounds, compile, &found))
        return Expansion::PastTheBounds;
    std::sort(found.begin(), found.end());
    paths->insert(paths->end(), found.begin(), found.end());
    return Expansion::Done;
}

// Takes from `paths` (sorted) those that an item's Exclude names: its
// plain paths looked up, its patterns (as many as Remove patterns at most)
// each matched once against them all; false where a part holds what the
// reading doesn't know, or past the patterns.
bool Exclude(const ProjectItemStep& step, const wxString& folder, std::vector<wxString>* paths)
{
    std::set<wxString> plain;
    std::vector<char> out(paths->size(), 0);
    size_t patterns = 0;
    for (const wxString& item : ValueParts(step.exclude)) {
        wxString path;
        if (!ItemPath(item, folder, step.fileFolder, &path) || (HasWildcard(path) && ++patterns > kMaxPatterns))
            return false;
        if (!HasWildcard(path)) {
            plain.insert(path);
            continue;
        }
        const std::vector<char> matched = MatchSortedPaths(PathPattern(PathPatternParts(path)), *paths);
        for (size_t i = 0; i < paths->size(); ++i)
            out[i] = static_cast<char>(out[i] | matched[i]);
    }
    std::vector<wxString> kept;
    for (size_t i = 0; i < paths->size(); ++i)
        if (!out[i] && plain.count((*paths)[i]) == 0)
            kept.push_back((*paths)[i]);
    paths->swap(kept);
    return true;
}

void MaybeOnly(CSharpFileRole* role)
{
    if (*role == CSharpFileRole::Compiled)
        *role = CSharpFileRole::Beside;
}

// Takes out what a Remove names, or marks it maybe compiled where the
// remove may or may not hold.
void RemoveCompiled(ProjectCompile* compile, std::map<wxString, CSharpFileRole>::iterator at, bool sure)
{
    if (sure)
        compile->files.erase(at);
    else
        MaybeOnly(&at->second);
}

// Adds the files an Include names.
void Include(const ProjectItemStep& step, const ProjectFile& file, const wxString& folder,
             const CSharpProgramBounds& bounds, ProjectCompile* compile)
{
    std::vector<wxString> paths;
    const wxString shown = PathInTree(file.path, compile->tree);
    for (const wxString& item : ValueParts(step.value)) {
        wxString path;
        if (!ItemPath(item, folder, step.fileFolder, &path)) {
            if (compile->unread.empty())
                compile->unread = wxString::Format(_("the project file %s compiles \"%s\""), shown, item);
            return;
        }
        const Expansion expanded = HasWildcard(path) ? ExpandWildcard(path, bounds, compile, &paths) : Expansion::Done;
        if (!HasWildcard(path))
            paths.push_back(path);
        if (expanded != Expansion::Done) {
            if (compile->unread.empty())
                compile->unread = wxString::Format(
                    expanded == Expansion::OutsideTheTree
                        ? _("the project file %s compiles \"%s\", which reaches outside the project's tree")
                        : _("the project file %s compiles \"%s\": more files or folders than are read"),
                    shown, item);
            return;
        }
    }
    std::sort(paths.begin(), paths.end());
    if (!Exclude(step, folder, &paths)) {
        if (compile->unread.empty())
            compile->unread = wxString::Format(_("the project file %s leaves out \"%s\""), shown, step.exclude);
        return;
    }
    for (const wxString& path : paths) {
        const auto [at, added] =
            compile->files.emplace(path, step.conditioned ? CSharpFileRole::Beside : CSharpFileRole::Compiled);
        if (!added && !step.conditioned)
            at->second = CSharpFileRole::Compiled;
    }
}

// Applies one project file's Compile items. `removesSure`: whether its
// removes surely come after the files they name (the project's own and its
// targets' do; the props' may come before the default items).
void ApplyItems(const ProjectFile& file, const wxString& folder, bool removesSure, const CSharpProgramBounds& bounds,
                ProjectCompile* compile)
{
    // The files' paths and their parts, split once for all the patterns
    // until an Include adds to them.
    std::vector<wxString> sorted;
    std::vector<std::vector<wxString>> parts;
    bool split = false;
    for (const ProjectItemStep& step : file.compile) {
        if (!step.remove) {
            Include(step, file, folder, bounds, compile);
            split = false;
            continue;
        }
        const bool sure = removesSure && !step.conditioned;
        for (const wxString& item : ValueParts(step.value)) {
            wxString path;
            // A property, or more patterns than are matched: any file may be
            // taken out.
            if (!ItemPath(item, folder, step.fileFolder, &path) ||
                (HasWildcard(path) && ++compile->patterns > kMaxPatterns)) {
                for (auto& one : compile->files)
                    MaybeOnly(&one.second);
                continue;
            }
            if (!HasWildcard(path)) {
                if (const auto at = compile->files.find(path); at != compile->files.end())
                    RemoveCompiled(compile, at, sure);
                continue;
            }
            if (!split) {
                sorted.clear();
                parts.clear();
                for (const auto& one : compile->files) {
                    sorted.push_back(one.first);
                    parts.push_back(PathPatternParts(one.first));
                }
                split = true;
            }
            const std::vector<char> matched = MatchSortedParts(PathPattern(PathPatternParts(path)), parts);
            size_t kept = 0;
            for (size_t i = 0; i < sorted.size(); ++i) {
                // A plain Remove may have taken it out already.
                const auto at = compile->files.find(sorted[i]);
                if (at == compile->files.end())
                    continue;
                if (matched[i])
                    RemoveCompiled(compile, at, sure);
                // What is taken out is matched no more.
                if (matched[i] && sure)
                    continue;
                sorted[kept].swap(sorted[i]);
                parts[kept++].swap(parts[i]);
            }
            sorted.resize(kept);
            parts.resize(kept);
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
void FilesBelow(const wxString& folder, int depth, const CSharpProgramBounds& bounds, CSharpFileRole role,
                ProjectCompile* compile)
{
    if (!compile->unread.empty())
        return;
    if (++compile->folders > kMaxFolders || depth > kMaxDepth) {
        compile->unread = wxString::Format(_("the project's folder %s holds more folders than are read"),
                                           PathInTree(folder, compile->tree));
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
        FilesBelow(folder + wxFILE_SEP_PATH + name, depth + 1, bounds, role, compile);
    }
}

// What one project compiles, as the build reads it with the nearest
// Directory.Build.props before it and the nearest Directory.Build.targets
// after it, and the global usings they give.
void CompileOf(const wxString& projectPath, const CSharpProgramBounds& bounds, size_t* folders,
               ProjectCompile* compile, ProjectUsings* usings = nullptr)
{
    const wxString folder = wxFileName(projectPath).GetPath();
    ProjectImports context;
    context.projectFolder = folder;
    context.tree = MsBuildTreeOf(folder);
    const ProjectFile project = ReadProjectFile(projectPath, &context);
    // The build tools import the Directory.Build files; a project that
    // imports none of the tools' files reads neither.
    const bool buildFiles = project.read && (project.sdk || project.toolsImport);
    const auto buildFile = [&](const char* name) {
        const wxString path = buildFiles ? NearestAbove(folder, name) : wxString();
        if (path.empty())
            return ProjectFile();
        ProjectFile build = ReadProjectFile(path, &context);
        if (!build.read)
            build.unread = wxString::Format(_("%s can't be read or isn't XML"), PathInTree(path, context.tree));
        return build;
    };
    const ProjectFile props = buildFile("Directory.Build.props");
    const ProjectFile targets = buildFile("Directory.Build.targets");
    for (const ProjectFile* file : {&props, &project, &targets})
        if (compile->unread.empty() && !file->unread.empty())
            compile->unread = file->unread;
    // The build reads every property before any item: the last value
    // counts, wherever it stands.
    ProjectSwitch items = ProjectSwitch::Unset;
    ProjectSwitch compileItems = ProjectSwitch::Unset;
    for (const ProjectFile* file : {&props, &project, &targets}) {
        SetSwitch(file->defaultItems, &items);
        SetSwitch(file->defaultCompileItems, &compileItems);
    }
    compile->folders = *folders;
    compile->tree = context.tree;
    if (project.sdk && items != ProjectSwitch::Off && compileItems != ProjectSwitch::Off)
        FilesBelow(folder, 0, bounds,
                   items == ProjectSwitch::Open || compileItems == ProjectSwitch::Open ? CSharpFileRole::Beside
                                                                          : CSharpFileRole::Compiled,
                   compile);
    ApplyItems(props, folder, false, bounds, compile);
    ApplyItems(project, folder, true, bounds, compile);
    ApplyItems(targets, folder, true, bounds, compile);
    *folders = compile->folders;
    for (const ProjectFile* file : {&props, &project, &targets})
        for (const auto& [reference, fileFolder] : file->references)
            for (const wxString& item : ValueParts(reference)) {
                wxString path;
                if (ItemPath(item, folder, fileFolder, &path) && !HasWildcard(path))
                    compile->references.push_back(path);
                else
                    compile->referencesUnknown = true;
            }
    if (!usings)
        return;
    // The Directory.Build.props come before the SDK's own props, the
    // project after them, the Directory.Build.targets last.
    ApplyUsings(props, usings);
    if (project.sdk)
        AddImplicitUsings({&props, &project, &targets}, usings);
    ApplyUsings(project, usings);
    ApplyUsings(targets, usings);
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

size_t CSharpFoldersListed()
{
    return t_foldersListed;
}

std::vector<CSharpFoundFile> FindCSharpProgramFiles(const wxString& sourcePath, const CSharpProgramBounds& bounds,
                                                    wxString* unread, CSharpProjectUsings* usings, wxString* tree)
{
    unread->clear();
    if (usings)
        *usings = CSharpProjectUsings();
    // Each directive, by how it is written, and the projects that surely
    // give it.
    std::map<std::tuple<wxString, wxString, bool, bool>, std::pair<CSharpUsing, size_t>> given;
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
    if (tree)
        *tree = MsBuildTreeOf(projects.empty() ? wxFileName(source).GetPath() : folder.GetPath());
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
        ProjectUsings own;
        CompileOf(project, bounds, &folders, &one, &own);
        std::set<std::tuple<wxString, wxString, bool, bool>> sure;
        for (const ProjectUsings::Left& u : own.Result()) {
            const CSharpUsing& d = u.directive;
            const auto key = std::make_tuple(d.target, d.alias, d.isStatic, d.unread);
            auto& entry = given[key];
            entry.first = d;
            if (!u.maybe && sure.insert(key).second)
                ++entry.second;
        }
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
    // A directive holds surely where each project that may compile the
    // file surely gives it.
    if (usings)
        for (const auto& [key, entry] : given)
            (entry.second >= projects.size() ? usings->sure : usings->maybe).push_back(entry.first);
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
    CSharpProjectUsings usings;
    wxString tree;
    const std::vector<CSharpFoundFile> found =
        FindCSharpProgramFiles(sourcePath, bounds, &program.unread, &usings, &tree);
    program.globalUsings = std::move(usings.sure);
    program.besideUsings = std::move(usings.maybe);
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
                              : wxString::Format(_("%s can't be read"), PathInTree(file.path, tree));
        return program;
    }
    return program;
}
