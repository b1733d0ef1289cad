/*
 * Turns MSBuild project XML into plain lists and switches: the SDKs named, the Compile, Using and
 * ProjectReference items, and the properties that decide default items and implicit usings. One
 * ProjectFile is filled by a walk in file order, and an import is read at the place where it
 * stands, so later settings meet earlier ones as they would in a build. What a condition or an
 * unexpanded property leaves undecided is kept as Open or maybe, and the first reason for
 * incomplete reading is kept in `unread`. In a second stage the Using steps are replayed, in
 * order, on a ProjectUsings, whose result is the directives left, each sure or maybe.
 */
#include "reading/csharp/MsBuildProjectFiles.h"

#include "reading/text/LinearXml.h"
#include "reading/text/ReadingWork.h"
#include "reading/text/RegularFiles.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <memory>

namespace {

// A project file bigger than this is no project file a person keeps.
constexpr size_t kMaxProjectBytes = 4 * 1024 * 1024;
// How deep imports nest, and how many project files one project imports,
// at most.
constexpr int kMaxImportDepth = 16;
constexpr size_t kMaxImports = 64;

// A running total for this thread: the bytes of project files read plus one for each element
// visited. Nothing here sets it back to zero.
thread_local size_t t_projectWork = 0;

struct FreeTree
{
    void operator()(wxXmlDocument* document) const
    {
        // The tree is detached first, so that the document's destructor doesn't free the same
        // nodes again; a wxXmlNode's own destructor goes down its children by recursion, which a
        // very deep file could take too far.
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
    // Counted before parsing, so a file that turns out not to be XML still counts as work.
    t_projectWork += bytes.size();
    wxString error;
    // The document changes owner here, so that FreeTree and not the default deleter frees it. The
    // parser's message is dropped: callers learn of a failure by the null alone.
    return ProjectTree(ReadXmlLinear(bytes, error).release());
}

bool Named(const wxXmlNode* node, const char* name)
{
    // Case is ignored for element names, while the attribute lookups in this code go by the exact
    // spelling.
    return node->GetName().IsSameAs(name, false);
}

// The build tools' own targets ("$(MSBuildToolsPath)\...", an SDK's) add
// no file to compile; any other import might.
bool IsToolsImport(const wxString& imported)
{
    // The extensions path is tested without its closing bracket, so that
    // "$(MSBuildExtensionsPath32)" and "$(MSBuildExtensionsPath64)" match too.
    return imported.StartsWith("$(MSBuildToolsPath)") || imported.StartsWith("$(MSBuildBinPath)") ||
           imported.StartsWith("$(MSBuildExtensionsPath") || imported.StartsWith("Sdk.");
}

// A switch's value as written: "true" (or `on`) and "false" (or `off`).
ProjectSwitch SwitchValue(const wxString& written, bool conditioned, const char* on = "true", const char* off = "false")
{
    const wxString value = written.Strip(wxString::both);
    // Under a condition even a plain "true" is Open, since the condition isn't evaluated.
    if (conditioned)
        return ProjectSwitch::Open;
    if (value.IsSameAs("true", false) || value.IsSameAs(on, false))
        return ProjectSwitch::On;
    if (value.IsSameAs("false", false) || value.IsSameAs(off, false))
        return ProjectSwitch::Off;
    // Neither word, such as "$(UseForms)" or an empty value: left undecided.
    return ProjectSwitch::Open;
}

void ReadProperty(const wxXmlNode* property, bool conditioned, ProjectFile* file)
{
    const wxString value = property->GetNodeContent();
    if (Named(property, "ImplicitUsings")) {
        // Anything but "enable" or "true" leaves them off, as the SDK reads
        // it; a property in it may be either.
        const ProjectSwitch read = SwitchValue(value, conditioned, "enable", "disable");
        // Without a condition, "maybe" gives Off but "$(Flag)" stays Open, as the property could
        // expand to "enable". Under a condition the value is Open whatever it says.
        SetSwitch(read == ProjectSwitch::Open && !conditioned && !value.Contains("$(") ? ProjectSwitch::Off : read,
                  &file->implicitUsings);
        return;
    }
    ProjectSwitch* into = Named(property, "EnableDefaultItems")          ? &file->defaultItems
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
    // The attribute wins over a child element, even when it is empty. Its value comes back as
    // written, while an element's text is trimmed.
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

// Declared ahead because ReadImport and ReadInto call each other.
bool ReadInto(const wxString& path, bool conditionedAll, ProjectImports* context, ProjectFile* file);

// Reads the project file an Import names where it stands, or says why not.
void ReadImport(const wxXmlNode* node, const wxString& path, bool conditioned, ProjectImports* context,
                ProjectFile* file)
{
    const wxString imported = node->GetAttribute("Project");
    const wxString fileFolder = wxFileName(path).GetPath();
    // Expands a leading project or file folder property and nothing else; a "$" still there
    // afterwards makes the check below give up on the import.
    const wxString resolved = WithKnownProperties(imported.Strip(wxString::both), context->projectFolder, fileFolder);
    const auto unknown = [&](const wxString& why) {
        // Only the first reason is kept, so a later import that fails doesn't replace it.
        if (file->unread.empty())
            file->unread = wxString::Format(_("the project file %s imports %s, %s"), PathInTree(path, context->tree),
                                            imported, why);
    };
    if (resolved.empty() || resolved.find_first_of("*?$@%;") != wxString::npos)
        return unknown(_("which names what the reading doesn't know"));
    const wxString target = AbsoluteFrom(resolved, fileFolder);
    // InsideTree also accepts the tree's own folder, which is no file to import, hence the
    // separate test.
    if (target == context->tree || !InsideTree(target, context->tree))
        return unknown(_("which lies outside the project's tree"));
    // The build reads a file once, however often it is imported: a cycle
    // ends there.
    if (context->read.count(target) > 0)
        return;
    // The chain holds the project itself too, so 16 imports can nest below it and the next level
    // is refused. The counter goes up before it is compared: the 64th import is read, the 65th
    // isn't. Imports already read returned above and don't count.
    if (context->chain.size() > static_cast<size_t>(kMaxImportDepth) || ++context->imports > kMaxImports)
        return unknown(_("past the imports that are read"));
    // The import's own condition is handed down, so everything in the imported file counts as
    // conditioned with it.
    if (!ReadInto(target, conditioned, context, file))
        unknown(_("which can't be read or isn't XML"));
}

// Reads one project file's elements into `file`, the files it imports
// where they stand; false where it can't be read or isn't XML.
bool ReadInto(const wxString& path, bool conditionedAll, ProjectImports* context, ProjectFile* file)
{
    const ProjectTree tree = ReadProjectTree(path);
    // Returning before the chain and the set of read files are touched leaves the context balanced
    // when a file fails.
    if (!tree || !tree->GetRoot())
        return false;
    context->chain.push_back(path);
    // Entered before the elements are walked, so that a file importing itself, directly or through
    // others, finds its path here. Paths are compared as text, so the first one should be in the
    // form AbsoluteFrom gives.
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
        // Both flags pass from an element to all below it: a Compile in an ItemGroup with a
        // Condition is conditioned even without one of its own.
        bool conditioned;
        bool inTarget;
    };
    std::vector<Open> todo = {{root, conditionedAll, false}};
    while (!todo.empty()) {
        const Open open = todo.back();
        todo.pop_back();
        const wxXmlNode* node = open.node;
        ++t_projectWork;
        // When and Otherwise are the branches of a Choose; Otherwise has no Condition attribute,
        // yet it applies only if no When did.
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
                // For "Sdk.props" without an Sdk attribute the value is empty, and AddSdks adds no
                // name.
                AddSdks(node->GetAttribute("Sdk"), file);
            }
            // An import with an Sdk attribute is a path within that SDK, so it isn't looked for in
            // the project's tree.
            if (IsToolsImport(imported))
                file->toolsImport = true;
            else if (!node->HasAttribute("Sdk"))
                ReadImport(node, path, conditioned, context, file);
            continue;
        } else if (Named(node, "Compile")) {
            // A target's items exist only once the target runs, so the list of files can't be
            // known from the XML; the file is marked unread instead of guessing.
            if (inTarget) {
                if (file->unread.empty())
                    file->unread = wxString::Format(_("the project file %s adds files to compile in a target"),
                                                    PathInTree(path, context->tree));
                continue;
            }
            // The folder of the file holding the item goes along, because
            // "$(MSBuildThisFileDirectory)" means that folder even when another project imports
            // the file.
            if (node->HasAttribute("Include"))
                file->compile.push_back(
                    {false, node->GetAttribute("Include"), node->GetAttribute("Exclude"), fileFolder, conditioned});
            if (node->HasAttribute("Remove"))
                file->compile.push_back({true, node->GetAttribute("Remove"), wxString(), fileFolder, conditioned});
            continue;
        } else if (Named(node, "Using")) {
            // One a target adds: what it imports is unknown.
            const bool remove = !node->HasAttribute("Include");
            // With neither Include nor Remove the value is empty, and ValueParts makes no step of
            // it.
            const wxString value = remove ? node->GetAttribute("Remove") : node->GetAttribute("Include");
            const wxString isStatic = Metadata(node, "Static");
            // In a target even a Remove is recorded as an addition, with a value whose "$" makes
            // UnknownUsing true: it ends as an unread, maybe entry and takes nothing out. A Static
            // given by a property makes the step conditioned as well.
            file->usings.push_back({remove && !inTarget, inTarget ? wxString("$(Target)") : value,
                                    Metadata(node, "Alias"), isStatic.Strip(wxString::both).IsSameAs("true", false),
                                    conditioned || inTarget || isStatic.Contains("$("),
                                    PathInTree(path, context->tree)});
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
    // Only the chain shrinks; the path stays in the set of read files, so a second import of it is
    // passed over.
    context->chain.pop_back();
    return true;
}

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
// ProjectUsings::Remove takes these out, so they must be added before it is called.
const char* const kWpfRemovedUsings[] = {"System.IO", "System.Net.Http"};

// A Using item's value as the directive names it: "global::" and blanks
// left out.
wxString UsingTarget(const wxString& value)
{
    // "global:: System . IO" becomes "System.IO". StartsWith writes the rest back only where the
    // prefix matches, so other values keep their text.
    wxString written = value;
    written.Replace(" ", "");
    written.StartsWith("global::", &written);
    return written;
}

// A property or a pattern: what it names is unknown.
bool UnknownUsing(const wxString& value)
{
    return value.find_first_of("$@%*?") != wxString::npos;
}

}  // namespace

size_t CSharpProjectWork()
{
    // The total of the calling thread; the cost of one reading is the difference between the
    // values before and after it.
    return t_projectWork;
}

void SetSwitch(ProjectSwitch value, ProjectSwitch* into)
{
    // Open sticks: after it no later value settles the switch. Otherwise the last one set wins, so
    // On then Off gives Off, and Unset changes nothing.
    if (*into != ProjectSwitch::Open && value != ProjectSwitch::Unset)
        *into = value;
}

std::vector<wxString> ValueParts(const wxString& value)
{
    std::vector<wxString> parts;
    // The '\0' turns off wxSplit's escape character, so a backslash before a ";" stays part of a
    // path. "A; ;B;" gives "A" and "B".
    for (wxString part : wxSplit(value, ';', '\0')) {
        part.Trim().Trim(false);
        if (!part.empty())
            parts.push_back(part);
    }
    return parts;
}

wxString WithKnownProperties(const wxString& item, const wxString& folder, const wxString& fileFolder)
{
    wxString rest;
    // The first ends in a separator, the second doesn't.
    const bool own = item.StartsWith("$(MSBuildThisFileDirectory)", &rest);
    // The separators that start the rest are dropped and one "/" is put in. If the rest is empty
    // or all separators, the search gives npos and min() cuts it to the length, leaving the folder
    // and "/". "$(MSBuildThisFileDirectory)a.props" in "/p/build" gives "/p/build/a.props".
    if (own || item.StartsWith("$(MSBuildProjectDirectory)", &rest))
        return (own ? fileFolder : folder) + "/" + rest.Mid(std::min(rest.find_first_not_of("/\\"), rest.length()));
    return item;
}

wxString AbsoluteFrom(wxString path, const wxString& folder)
{
    // Project files often use backslashes, which a Unix path would take as part of a name.
    // "..\Common\a.props" from "/src/App" becomes "/src/Common/a.props"; symbolic links aren't
    // resolved.
    path.Replace("\\", "/");
    wxFileName file(path, wxPATH_UNIX);
    file.MakeAbsolute(folder);
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return file.GetFullPath();
}

wxString MsBuildTreeOf(const wxString& projectFolder)
{
    // Climbs from the project's folder to the nearest one with a ".git" entry, file or folder, or
    // a solution file. The project's own folder is tried first and the root last.
    wxFileName at = wxFileName::DirName(projectFolder);
    while (true) {
        wxDir dir;
        wxString solution;
        if (wxFileName::Exists(at.GetPath() + "/.git") ||
            (wxDir::Exists(at.GetPath()) && dir.Open(at.GetPath()) && dir.GetFirst(&solution, "*.sln", wxDIR_FILES)))
            return at.GetPath(wxPATH_GET_VOLUME);
        if (at.GetDirCount() == 0)
            break;
        at.RemoveLastDir();
    }
    // No mark found up to the root: the tree is the folder above the project's, "/w" for "/w/App",
    // so that sibling projects still lie inside it.
    at = wxFileName::DirName(projectFolder);
    if (at.GetDirCount() > 0)
        at.RemoveLastDir();
    return at.GetPath();
}

bool InsideTree(const wxString& path, const wxString& tree)
{
    if (tree.empty())
        return false;
    // The "/" keeps "/src/App2" out of "/src/App". This compares text, so both paths must already
    // be normalized.
    return path == tree || path.StartsWith(tree.EndsWith("/") ? tree : tree + "/");
}

wxString PathInTree(const wxString& path, const wxString& tree)
{
    if (!InsideTree(path, tree) || path == tree)
        return path;
    // "/src/App/a.csproj" in "/src" gives "App/a.csproj"; a tree that ends in "/" has its
    // separator counted already.
    return path.Mid(tree.EndsWith("/") ? tree.length() : tree.length() + 1);
}

ProjectFile ReadProjectFile(const wxString& path, ProjectImports* context)
{
    ProjectFile file;
    file.path = path;
    // The chain and the import count start anew for each project, but the set of read files is
    // kept: with the same context, an import that an earlier call read is passed over.
    context->chain.clear();
    context->imports = 0;
    // False only when the project file itself can't be read; an import that fails sets `unread`
    // and leaves this true.
    file.read = ReadInto(path, false, context, &file);
    if (!file.read) {
        file = ProjectFile();
        file.path = path;
        file.unread =
            wxString::Format(_("the project file %s can't be read or isn't XML"), PathInTree(path, context->tree));
    }
    return file;
}

void ProjectUsings::Add(const wxString& target, const wxString& alias, bool isStatic, bool maybe,
                        const wxString& file, const wxString& sdk)
{
    Entry entry;
    entry.directive.file = file;
    entry.directive.sdk = sdk;
    entry.directive.target = UsingTarget(target);
    entry.directive.alias = alias.Strip(wxString::both);
    entry.directive.isStatic = isStatic;
    // An unknown name can't be sure, so the next line makes it a maybe, whatever the caller said.
    entry.directive.unread = UnknownUsing(target);
    entry.maybe = maybe || entry.directive.unread;
    // Keys are in lower case, so Remove matches without regard to case. The index is noted before
    // the entry is pushed, when the size is still its position; entries are flagged but never
    // erased, so indexes stay valid.
    const wxString key = entry.directive.target.Lower();
    (entry.maybe ? m_maybe : m_sure)[key].push_back(m_entries.size());
    m_entries.push_back(entry);
}

void ProjectUsings::Remove(const wxString& target, bool sure)
{
    if (UnknownUsing(target)) {
        // A pattern or property could match any entry so far, so all of them become maybe in
        // Result; those added later aren't touched.
        m_maybeBefore = m_entries.size();
        return;
    }
    const wxString key = UsingTarget(target).Lower();
    const auto fresh = m_sure.find(key);
    if (fresh != m_sure.end()) {
        for (const size_t at : fresh->second) {
            // A sure removal drops the entry. An unsure one only makes it maybe and moves its
            // index to m_maybe, where a later sure removal still finds it: add X, remove X under a
            // condition, remove X outright, and X is gone.
            m_entries[at].removed = sure;
            m_entries[at].maybe = true;
            if (!sure)
                m_maybe[key].push_back(at);
        }
        m_sure.erase(fresh);
    }
    // An unsure removal changes nothing for entries that are maybe already.
    if (const auto open = m_maybe.find(key); sure && open != m_maybe.end()) {
        for (const size_t at : open->second)
            m_entries[at].removed = true;
        m_maybe.erase(open);
    }
}

std::vector<ProjectUsings::Left> ProjectUsings::Result() const
{
    std::vector<Left> left;
    // In the order added, duplicates included. If a pattern was removed after three entries,
    // entries 0 to 2 are maybe and entry 3 keeps its own state.
    for (size_t at = 0; at < m_entries.size(); ++at)
        if (!m_entries[at].removed)
            left.push_back({m_entries[at].directive, m_entries[at].maybe || at < m_maybeBefore});
    return left;
}

void ApplyUsings(const ProjectFile& file, ProjectUsings* usings)
{
    // The order of the steps matters: a Remove reaches only what was added before it. A
    // conditioned Remove is passed on as not sure.
    for (const ProjectUsingStep& step : file.usings)
        for (const wxString& value : ValueParts(step.value)) {
            if (step.remove)
                usings->Remove(value, !step.conditioned);
            else
                usings->Add(value, step.alias, step.isStatic, step.conditioned, step.file);
        }
}

void AddImplicitUsings(const std::vector<const ProjectFile*>& files, ProjectUsings* usings)
{
    ProjectSwitch on = ProjectSwitch::Unset;
    ProjectSwitch forms = ProjectSwitch::Unset;
    ProjectSwitch wpf = ProjectSwitch::Unset;
    std::set<wxString> sdks;
    for (const ProjectFile* file : files) {
        // Files are folded in the order given, so a later file's setting overrides an earlier
        // one's unless the switch is already Open.
        SetSwitch(file->implicitUsings, &on);
        SetSwitch(file->windowsForms, &forms);
        SetSwitch(file->wpf, &wpf);
        sdks.insert(file->sdks.begin(), file->sdks.end());
    }
    // Off and Unset both add nothing: implicit usings have to be asked for.
    if (on != ProjectSwitch::On && on != ProjectSwitch::Open)
        return;
    const bool maybe = on == ProjectSwitch::Open;
    for (const char* space : kImplicitUsings)
        usings->Add(space, wxString(), false, maybe, wxString(), "Microsoft.NET.Sdk");
    for (const auto& row : kSdkImplicitUsings)
        if (sdks.count(row.sdk) > 0)
            for (const char* space : row.adds)
                usings->Add(space, wxString(), false, maybe, wxString(), row.sdk);
    if (forms == ProjectSwitch::On || forms == ProjectSwitch::Open)
        for (const char* space : kWindowsFormsUsings)
            usings->Add(space, wxString(), false, maybe || forms == ProjectSwitch::Open, wxString(),
                        "Microsoft.NET.Sdk");
    // Last, because it must find the names added above. With the plain SDK and both desktop
    // switches On, an empty list gets 7 names and 2 more, then loses 2. It also takes out equal
    // names that the caller added earlier.
    if (wpf == ProjectSwitch::On || wpf == ProjectSwitch::Open)
        for (const char* space : kWpfRemovedUsings)
            usings->Remove(space, wpf == ProjectSwitch::On);
}

