// One MSBuild project file as the build reads it, for the C# program's
// files (reading/csharp/CSharpProgramFiles.h): its Compile and Using items, the
// properties that decide the default items and the implicit usings, its
// SDKs and references, and the project files it imports from inside the
// project's tree, read where they stand (at most 16 deep and 64 files, each
// file once, as the build reads a file imported again). What it can't
// follow is `unread`.
//
// Project files are XML, read by the XML parser in time linear in their
// bytes; one that isn't well-formed is unread.
#pragma once

#include "reading/csharp/CSharpNames.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

// A Compile item's Include or Remove, as written.
struct ProjectItemStep
{
    bool remove = false;
    wxString value;
    wxString exclude;  // an Include's Exclude
    wxString fileFolder;  // the folder of the file that holds it
    bool conditioned = false;  // it, or an element around it, has a Condition
};

// A Using item's Include or Remove, as written.
struct ProjectUsingStep
{
    bool remove = false;
    wxString value;
    wxString alias;
    bool isStatic = false;
    bool conditioned = false;
    wxString file;  // the file that holds it, by its name in the project's tree
};

// A switch a project file may set: not set, off, on, or left open by a
// condition or a property.
enum class ProjectSwitch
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
    ProjectSwitch defaultItems = ProjectSwitch::Unset;
    ProjectSwitch defaultCompileItems = ProjectSwitch::Unset;
    // ImplicitUsings, and the two that change the SDK's list.
    ProjectSwitch implicitUsings = ProjectSwitch::Unset;
    ProjectSwitch windowsForms = ProjectSwitch::Unset;
    ProjectSwitch wpf = ProjectSwitch::Unset;
    std::vector<wxString> sdks;  // "Microsoft.NET.Sdk.Web"
    std::vector<ProjectItemStep> compile;
    std::vector<ProjectUsingStep> usings;
    std::vector<std::pair<wxString, wxString>> references;  // as written, the folder of the file that holds it
    wxString unread;
};

// What the reading of a project and the files it imports share: the
// folders that resolve them, the files read so far.
struct ProjectImports
{
    wxString projectFolder;
    wxString tree;  // imports inside it are read
    std::vector<wxString> chain;  // the files being read, the outermost first
    std::set<wxString> read;      // every file read for the project so far
    size_t imports = 0;
};

// A switch's value set again: an open one stays open.
void SetSwitch(ProjectSwitch value, ProjectSwitch* into);

// The project file at `path`, the files it imports read into it; `read`
// false (and `unread` set) where it can't be read or isn't XML.
ProjectFile ReadProjectFile(const wxString& path, ProjectImports* imports);

// The parts of an item's value as written, ';' between them.
std::vector<wxString> ValueParts(const wxString& value);
// A value as written with the two properties whose value the reading
// knows put in: the importing file's folder and the project's.
wxString WithKnownProperties(const wxString& item, const wxString& folder, const wxString& fileFolder);
// An absolute path of a path as written, relative to `folder`.
wxString AbsoluteFrom(wxString path, const wxString& folder);

// The folder of the project's tree: the nearest at or above the project's
// folder that holds a solution or a repository, else the one above the
// project's. The reading follows imports and walks wildcards inside it
// only.
wxString MsBuildTreeOf(const wxString& projectFolder);
// Whether the absolute `path` is the tree's folder or lies below it.
bool InsideTree(const wxString& path, const wxString& tree);
// A path as the notes name it: relative to the tree where it lies inside
// it (an absolute path can be as long as the screen is wide), else whole.
wxString PathInTree(const wxString& path, const wxString& tree);

// A project's global usings, as the build adds and removes them in order.
// A Remove matches the Include it names (in any case of its letters, as the
// build compares items), and each using is taken or made uncertain once at
// most, so that a project's items are applied in time linear in them.
class ProjectUsings
{
public:
    // `file`, `sdk`: where it is written (CSharpUsing::file and sdk).
    void Add(const wxString& target, const wxString& alias, bool isStatic, bool maybe,
             const wxString& file = wxString(), const wxString& sdk = wxString());
    // A Remove: surely, or one that may hold or not; one with a property or
    // a pattern may take any.
    void Remove(const wxString& target, bool sure);
    // Those left, each with whether it holds surely.
    struct Left
    {
        CSharpUsing directive;
        bool maybe = false;
    };
    std::vector<Left> Result() const;

private:
    struct Entry
    {
        CSharpUsing directive;
        bool maybe = false;
        bool removed = false;
    };
    std::vector<Entry> m_entries;
    // The entries of each target (lower case) not yet made uncertain, and
    // those that are.
    std::map<wxString, std::vector<size_t>> m_sure;
    std::map<wxString, std::vector<size_t>> m_maybe;
    // The entries before this one may each be taken.
    size_t m_maybeBefore = 0;
};

// The Using items of a project file, in its order.
void ApplyUsings(const ProjectFile& file, ProjectUsings* usings);
// The implicit usings of the project's SDKs, where ImplicitUsings is on
// (maybe, where it may be), as the SDK's props add them before the
// project's own items.
void AddImplicitUsings(const std::vector<const ProjectFile*>& files, ProjectUsings* usings);
