#include "reading/CSharpProgramFiles.h"

#include "reading/LinearXml.h"
#include "reading/PathPatterns.h"
#include "reading/ReadingWork.h"
#include "reading/RegularFiles.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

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
// How deep imports nest, and how many project files one project imports,
// at most.
constexpr int kMaxImportDepth = 16;
constexpr size_t kMaxImports = 64;
// The folder entries a wildcard's walk looks at, at most.
constexpr size_t kMaxEntriesVisited = 200000;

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
    wxString exclude;  // an Include's Exclude
    wxString fileFolder;  // the folder of the file that holds it
    bool conditioned = false;  // it, or an element around it, has a Condition
};

// A Using item's Include or Remove, as written.
struct UsingStep
{
    bool remove = false;
    wxString value;
    wxString alias;
    bool isStatic = false;
    bool conditioned = false;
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
    // ImplicitUsings, and the two that change the SDK's list.
    Switch implicitUsings = Switch::Unset;
    Switch windowsForms = Switch::Unset;
    Switch wpf = Switch::Unset;
    std::vector<wxString> sdks;  // "Microsoft.NET.Sdk.Web"
    std::vector<ItemStep> compile;
    std::vector<UsingStep> usings;
    std::vector<std::pair<wxString, wxString>> references;  // as written, the folder of the file that holds it
    wxString unread;
};

// What the reading of a project and the files it imports share.
struct ImportContext
{
    wxString projectFolder;
    wxString tree;  // imports inside it are read
    std::vector<wxString> chain;  // the files being read, the outermost first
    std::set<wxString> read;      // every file read for the project so far
    size_t imports = 0;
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

// A switch's value as written: "true" (or `on`) and "false" (or `off`).
Switch SwitchValue(const wxString& written, bool conditioned, const char* on = "true", const char* off = "false")
{
    const wxString value = written.Strip(wxString::both);
    if (conditioned)
        return Switch::Open;
    if (value.IsSameAs("true", false) || value.IsSameAs(on, false))
        return Switch::On;
    if (value.IsSameAs("false", false) || value.IsSameAs(off, false))
        return Switch::Off;
    return Switch::Open;
}

void ReadProperty(const wxXmlNode* property, bool conditioned, ProjectFile* file)
{
    const wxString value = property->GetNodeContent();
    if (Named(property, "ImplicitUsings")) {
        // Anything but "enable" or "true" leaves them off, as the SDK reads
        // it; a property in it may be either.
        const Switch read = SwitchValue(value, conditioned, "enable", "disable");
        SetSwitch(read == Switch::Open && !conditioned && !value.Contains("$(") ? Switch::Off : read,
                  &file->implicitUsings);
        return;
    }
    Switch* into = Named(property, "EnableDefaultItems")          ? &file->defaultItems
                   : Named(property, "EnableDefaultCompileItems") ? &file->defaultCompileItems
                   : Named(property, "UseWindowsForms")           ? &file->windowsForms
                   : Named(property, "UseWPF")                    ? &file->wpf
                                                                   : nullptr;
    if (into)
        SetSwitch(SwitchValue(value, conditioned), into);
}

// A Using item's metadata: an attribute or an element of that name.
wxString Metadata(const wxXmlNode* item, const char* name)
{
    if (item->HasAttribute(name))
        return item->GetAttribute(name);
    for (const wxXmlNode* child = item->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && Named(child, name))
            return child->GetNodeContent().Strip(wxString::both);
    return wxString();
}

// The SDKs a Sdk attribute names ("Microsoft.NET.Sdk.Web/8.0.100;Other").
void AddSdks(const wxString& attribute, ProjectFile* file)
{
    for (const wxString& sdk : wxSplit(attribute, ';', '\0')) {
        const wxString name = sdk.BeforeFirst('/').Strip(wxString::both);
        if (!name.empty())
            file->sdks.push_back(name);
    }
}

// A value as written with the two properties whose value the reading
// knows put in: the importing file's folder and the project's.
wxString WithKnownProperties(const wxString& item, const wxString& folder, const wxString& fileFolder)
{
    wxString rest;
    // The first ends in a separator, the second doesn't.
    const bool own = item.StartsWith("$(MSBuildThisFileDirectory)", &rest);
    if (own || item.StartsWith("$(MSBuildProjectDirectory)", &rest))
        return (own ? fileFolder : folder) + "/" + rest.Mid(std::min(rest.find_first_not_of("/\\"), rest.length()));
    return item;
}

// An absolute path of a path as written, relative to `folder`.
wxString AbsoluteFrom(wxString path, const wxString& folder)
{
    path.Replace("\\", "/");
    wxFileName file(path, wxPATH_UNIX);
    file.MakeAbsolute(folder);
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return file.GetFullPath();
}

bool ReadInto(const wxString& path, bool conditionedAll, ImportContext* context, ProjectFile* file);

// Reads the project file an Import names where it stands, or says why not.
void ReadImport(const wxXmlNode* node, const wxString& path, bool conditioned, ImportContext* context,
                ProjectFile* file)
{
    const wxString imported = node->GetAttribute("Project");
    const wxString fileFolder = wxFileName(path).GetPath();
    const wxString resolved = WithKnownProperties(imported.Strip(wxString::both), context->projectFolder, fileFolder);
    const auto unknown = [&](const wxString& why) {
        if (file->unread.empty())
            file->unread = wxString::Format(_("the project file %s imports %s, %s"), path, imported, why);
    };
    if (resolved.empty() || resolved.find_first_of("*?$@%;") != wxString::npos)
        return unknown(_("which names what the reading doesn't know"));
    const wxString target = AbsoluteFrom(resolved, fileFolder);
    if (!target.StartsWith(context->tree + "/"))
        return unknown(_("which lies outside the project's tree"));
    // The build reads a file once, however often it is imported: a cycle
    // ends there.
    if (context->read.count(target) > 0)
        return;
    if (context->chain.size() > static_cast<size_t>(kMaxImportDepth) || ++context->imports > kMaxImports)
        return unknown(_("past the imports that are read"));
    if (!ReadInto(target, conditioned, context, file))
        unknown(_("which can't be read or isn't XML"));
}

// Reads one project file's elements into `file`, the files it imports
// where they stand; false where it can't be read or isn't XML.
bool ReadInto(const wxString& path, bool conditionedAll, ImportContext* context, ProjectFile* file)
{
    const ProjectTree tree = ReadProjectTree(path);
    if (!tree || !tree->GetRoot())
        return false;
    context->chain.push_back(path);
    context->read.insert(path);
    const wxXmlNode* root = tree->GetRoot();
    if (root->HasAttribute("Sdk")) {
        file->sdk = true;
        AddSdks(root->GetAttribute("Sdk"), file);
    }
    const wxString fileFolder = wxFileName(path).GetPath();
    // Every element, in the order of the file, without recursion: a tree
    // can be as deep as the file is long.
    struct Open
    {
        const wxXmlNode* node;
        bool conditioned;
        bool inTarget;
    };
    std::vector<Open> todo = {{root, conditionedAll, false}};
    while (!todo.empty()) {
        const Open open = todo.back();
        todo.pop_back();
        const wxXmlNode* node = open.node;
        ++t_projectWork;
        const bool conditioned = open.conditioned || node->HasAttribute("Condition") || Named(node, "When") ||
                                 Named(node, "Otherwise");
        const bool inTarget = open.inTarget || Named(node, "Target");
        if (Named(node, "Sdk")) {
            file->sdk = true;
            AddSdks(node->GetAttribute("Name"), file);
        } else if (Named(node, "Import")) {
            const wxString imported = node->GetAttribute("Project");
            if (node->HasAttribute("Sdk") || imported.StartsWith("Sdk.")) {
                file->sdk = true;
                AddSdks(node->GetAttribute("Sdk"), file);
            }
            if (IsToolsImport(imported))
                file->toolsImport = true;
            else if (!node->HasAttribute("Sdk"))
                ReadImport(node, path, conditioned, context, file);
            continue;
        } else if (Named(node, "Compile")) {
            if (inTarget) {
                if (file->unread.empty())
                    file->unread = wxString::Format(_("the project file %s adds files to compile in a target"), path);
                continue;
            }
            if (node->HasAttribute("Include"))
                file->compile.push_back(
                    {false, node->GetAttribute("Include"), node->GetAttribute("Exclude"), fileFolder, conditioned});
            if (node->HasAttribute("Remove"))
                file->compile.push_back({true, node->GetAttribute("Remove"), wxString(), fileFolder, conditioned});
            continue;
        } else if (Named(node, "Using")) {
            // One a target adds: what it imports is unknown.
            const bool remove = !node->HasAttribute("Include");
            const wxString value = remove ? node->GetAttribute("Remove") : node->GetAttribute("Include");
            const wxString isStatic = Metadata(node, "Static");
            file->usings.push_back({remove && !inTarget, inTarget ? wxString("$(Target)") : value,
                                    Metadata(node, "Alias"), isStatic.Strip(wxString::both).IsSameAs("true", false),
                                    conditioned || inTarget || isStatic.Contains("$(")});
            continue;
        } else if (Named(node, "ProjectReference")) {
            if (!inTarget && node->HasAttribute("Include"))
                file->references.push_back({node->GetAttribute("Include"), fileFolder});
            continue;
        } else if (node->GetParent() && Named(node->GetParent(), "PropertyGroup")) {
            ReadProperty(node, conditioned, file);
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
    context->chain.pop_back();
    return true;
}

ProjectFile ReadProjectFile(const wxString& path, ImportContext* context)
{
    ProjectFile file;
    file.path = path;
    context->chain.clear();
    context->imports = 0;
    file.read = ReadInto(path, false, context, &file);
    if (!file.read) {
        file = ProjectFile();
        file.path = path;
        file.unread = wxString::Format(_("the project file %s can't be read or isn't XML"), path);
    }
    return file;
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
    wxString unread;
};

// The parts of an item's value as written, ';' between them.
std::vector<wxString> ValueParts(const wxString& value)
{
    std::vector<wxString> parts;
    for (wxString part : wxSplit(value, ';', '\0')) {
        part.Trim().Trim(false);
        if (!part.empty())
            parts.push_back(part);
    }
    return parts;
}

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

// The files a pattern (absolute, '/' between its parts) names, in sorted
// order; false past the bounds.
bool Expand(const wxString& absolute, const CSharpProgramBounds& bounds, ProjectCompile* compile,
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
    const PathPattern pattern(std::vector<wxString>(parts.begin() + static_cast<std::ptrdiff_t>(fixed), parts.end()));
    std::vector<wxString> found;
    if (wxDir::Exists(base) && !Walk(base, pattern, pattern.Start(), 0, bounds, compile, &found))
        return false;
    std::sort(found.begin(), found.end());
    paths->insert(paths->end(), found.begin(), found.end());
    return true;
}

// Takes from `paths` (sorted) those that an item's Exclude names.
bool Exclude(const ItemStep& step, const wxString& folder, std::vector<wxString>* paths)
{
    for (const wxString& item : ValueParts(step.exclude)) {
        wxString path;
        if (!ItemPath(item, folder, step.fileFolder, &path))
            return false;
        const std::vector<char> matched = HasWildcard(path)
                                              ? MatchSortedPaths(PathPattern(PathPatternParts(path)), *paths)
                                              : std::vector<char>();
        std::vector<wxString> kept;
        for (size_t i = 0; i < paths->size(); ++i)
            if (HasWildcard(path) ? !matched[i] : (*paths)[i] != path)
                kept.push_back((*paths)[i]);
        paths->swap(kept);
    }
    return true;
}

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

// Adds the files an Include names.
void Include(const ItemStep& step, const ProjectFile& file, const wxString& folder, const CSharpProgramBounds& bounds,
             ProjectCompile* compile)
{
    std::vector<wxString> paths;
    for (const wxString& item : ValueParts(step.value)) {
        wxString path;
        if (!ItemPath(item, folder, step.fileFolder, &path)) {
            if (compile->unread.empty())
                compile->unread = wxString::Format(_("the project file %s compiles \"%s\""), file.path, item);
            return;
        }
        if (!HasWildcard(path)) {
            paths.push_back(path);
        } else if (!Expand(path, bounds, compile, &paths)) {
            if (compile->unread.empty())
                compile->unread = wxString::Format(_("the project file %s compiles \"%s\": more files or folders "
                                                     "than are read"),
                                                   file.path, item);
            return;
        }
    }
    std::sort(paths.begin(), paths.end());
    if (!Exclude(step, folder, &paths)) {
        if (compile->unread.empty())
            compile->unread = wxString::Format(_("the project file %s leaves out \"%s\""), file.path, step.exclude);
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
    for (const ItemStep& step : file.compile) {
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
                    Remove(compile, at, sure);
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
                    Remove(compile, at, sure);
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

// ---- The global usings of a project ----------------------------------------------------

// The namespaces ImplicitUsings imports in a project of an SDK: those of
// every SDK, and what each one known adds (as MSBuild's documentation lists
// them); an SDK not listed gives the first list alone.
const char* const kImplicitUsings[] = {"System",          "System.Collections.Generic", "System.IO",
                                       "System.Linq",     "System.Net.Http",            "System.Threading",
                                       "System.Threading.Tasks"};
const struct
{
    const char* sdk;
    std::vector<const char*> adds;
} kSdkImplicitUsings[] = {
    {"Microsoft.NET.Sdk.Web",
     {"System.Net.Http.Json", "Microsoft.AspNetCore.Builder", "Microsoft.AspNetCore.Hosting",
      "Microsoft.AspNetCore.Http", "Microsoft.AspNetCore.Routing", "Microsoft.Extensions.Configuration",
      "Microsoft.Extensions.DependencyInjection", "Microsoft.Extensions.Hosting", "Microsoft.Extensions.Logging"}},
    {"Microsoft.NET.Sdk.Worker",
     {"Microsoft.Extensions.Configuration", "Microsoft.Extensions.DependencyInjection",
      "Microsoft.Extensions.Hosting", "Microsoft.Extensions.Logging"}},
};
// What UseWindowsForms adds to them, and what UseWPF takes out.
const char* const kWindowsFormsUsings[] = {"System.Drawing", "System.Windows.Forms"};
const char* const kWpfRemovedUsings[] = {"System.IO", "System.Net.Http"};

// A project's global usings so far, in the order the build adds them.
struct ProjectUsing
{
    CSharpUsing directive;
    bool maybe = false;
};

void AddUsing(const wxString& target, const wxString& alias, bool isStatic, bool maybe,
              std::vector<ProjectUsing>* usings)
{
    ProjectUsing one;
    wxString written = target;
    written.Replace(" ", "");
    written.StartsWith("global::", &written);
    one.directive.target = written;
    one.directive.alias = alias.Strip(wxString::both);
    one.directive.isStatic = isStatic;
    // A property or a pattern: what it imports is unknown.
    one.directive.unread = target.find_first_of("$@%*?") != wxString::npos;
    one.maybe = maybe || one.directive.unread;
    usings->push_back(one);
}

// A Remove of `target`: surely, or maybe.
void RemoveUsing(const wxString& target, bool sure, std::vector<ProjectUsing>* usings)
{
    const bool any = target.find_first_of("$@%*?") != wxString::npos;
    for (auto at = usings->begin(); at != usings->end();) {
        if (!any && at->directive.target != target) {
            ++at;
        } else if (sure && !any) {
            at = usings->erase(at);
        } else {
            at->maybe = true;
            ++at;
        }
    }
}

void ApplyUsings(const ProjectFile& file, std::vector<ProjectUsing>* usings)
{
    for (const UsingStep& step : file.usings)
        for (const wxString& value : ValueParts(step.value)) {
            if (step.remove)
                RemoveUsing(value, !step.conditioned, usings);
            else
                AddUsing(value, step.alias, step.isStatic, step.conditioned, usings);
        }
}

// The implicit usings of the project's SDKs, where ImplicitUsings is on
// (maybe, where it may be), as the SDK's props add them before the
// project's own items.
void ImplicitUsings(const std::vector<const ProjectFile*>& files, std::vector<ProjectUsing>* usings)
{
    Switch on = Switch::Unset;
    Switch forms = Switch::Unset;
    Switch wpf = Switch::Unset;
    std::set<wxString> sdks;
    for (const ProjectFile* file : files) {
        SetSwitch(file->implicitUsings, &on);
        SetSwitch(file->windowsForms, &forms);
        SetSwitch(file->wpf, &wpf);
        sdks.insert(file->sdks.begin(), file->sdks.end());
    }
    if (on != Switch::On && on != Switch::Open)
        return;
    const bool maybe = on == Switch::Open;
    for (const char* space : kImplicitUsings)
        AddUsing(space, wxString(), false, maybe, usings);
    for (const auto& row : kSdkImplicitUsings)
        if (sdks.count(row.sdk) > 0)
            for (const char* space : row.adds)
                AddUsing(space, wxString(), false, maybe, usings);
    if (forms == Switch::On || forms == Switch::Open)
        for (const char* space : kWindowsFormsUsings)
            AddUsing(space, wxString(), false, maybe || forms == Switch::Open, usings);
    if (wpf == Switch::On || wpf == Switch::Open)
        for (const char* space : kWpfRemovedUsings)
            RemoveUsing(space, wpf == Switch::On, usings);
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
        FilesBelow(folder + wxFILE_SEP_PATH + name, depth + 1, bounds, role, compile);
    }
}

// The folder of the project's tree: the nearest at or above the project's
// that holds a solution or a repository, else the one above the project's.
wxString TreeOf(const wxString& projectFolder)
{
    wxFileName at = wxFileName::DirName(projectFolder);
    while (true) {
        if (wxFileName::Exists(at.GetPath() + "/.git") || !Entries(at.GetPath(), "*.sln", wxDIR_FILES).empty())
            return at.GetPath(wxPATH_GET_VOLUME);
        if (at.GetDirCount() == 0)
            break;
        at.RemoveLastDir();
    }
    at = wxFileName::DirName(projectFolder);
    if (at.GetDirCount() > 0)
        at.RemoveLastDir();
    return at.GetPath();
}

// What one project compiles, as the build reads it with the nearest
// Directory.Build.props before it and the nearest Directory.Build.targets
// after it, and the global usings they give.
void CompileOf(const wxString& projectPath, const CSharpProgramBounds& bounds, size_t* folders,
               ProjectCompile* compile, std::vector<ProjectUsing>* usings = nullptr)
{
    const wxString folder = wxFileName(projectPath).GetPath();
    ImportContext context;
    context.projectFolder = folder;
    context.tree = TreeOf(folder);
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
    compile->folders = *folders;
    if (project.sdk && items != Switch::Off && compileItems != Switch::Off)
        FilesBelow(folder, 0, bounds,
                   items == Switch::Open || compileItems == Switch::Open ? CSharpFileRole::Beside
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
        ImplicitUsings({&props, &project, &targets}, usings);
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

size_t CSharpProjectWork()
{
    return t_projectWork;
}

std::vector<CSharpFoundFile> FindCSharpProgramFiles(const wxString& sourcePath, const CSharpProgramBounds& bounds,
                                                    wxString* unread, CSharpProjectUsings* usings)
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
        std::vector<ProjectUsing> own;
        CompileOf(project, bounds, &folders, &one, &own);
        std::set<std::tuple<wxString, wxString, bool, bool>> sure;
        for (const ProjectUsing& u : own) {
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
    const std::vector<CSharpFoundFile> found = FindCSharpProgramFiles(sourcePath, bounds, &program.unread, &usings);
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
                              : wxString::Format(_("%s can't be read"), file.path);
        return program;
    }
    return program;
}
