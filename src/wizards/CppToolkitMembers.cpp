/*
 * Answers which members a toolkit class has by walking its definition and its bases' definitions
 * in the installed headers. A request goes to the answers held in this process, then to those kept
 * on disk, and last to the headers themselves: the first such request builds an index from class
 * name to header paths, and the walk then parses just the headers it reaches. The process-wide
 * state is created on first use, and one mutex, taken by the functions that use that state from
 * outside, covers it for the whole of a request.
 */
#include "wizards/CppToolkitMembers.h"

#include "programs/KeptAnswers.h"
#include "reading/cpp/CppBaseMembers.h"
#include "reading/cppbuild/CompilerSearchPaths.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/ffile.h>
#include <wx/intl.h>
#include <wx/regex.h>
#include <wx/tokenzr.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace {

// The folders under the headers' "wx" whose classes a GTK build has: the
// common ones, the port's, and the generic and Unix ones it uses.
const char* const kHeaderFolders[] = {"", "gtk", "generic", "unix"};
// Bounds: the chain from a user's base to wxObject is about a dozen
// classes; no header of the toolkit comes near a megabyte.
constexpr int kMaxChain = 48;
// 4 << 20 is 4194304 bytes; a longer file is refused before its text is loaded.
constexpr wxFileOffset kMaxHeaderBytes = 4 << 20;
// Where the Debian package installs the headers of the toolkit the
// program is built against: asked where the build's wx-config names none.
const char kInstalledFolder[] = "/usr/include/wx-" wxSTRINGIZE(wxMAJOR_VERSION) "." wxSTRINGIZE(wxMINOR_VERSION);

// Joins with a comma and no space, so {"wxPanel", "int"} gives "wxPanel,int". The result goes into
// lookup keys, so one argument list has to give one text.
wxString JoinArguments(const std::vector<wxString>& arguments)
{
    wxString joined;
    for (const wxString& argument : arguments)
        joined << (joined.empty() ? "" : ",") << argument;
    return joined;
}

// Guards gTestFolder and gHeaders with all it holds. The helpers below expect it to be held
// already and must not take it again: it isn't recursive.
std::mutex gMutex;
std::optional<wxString> gTestFolder;

struct ToolkitHeaders
{
    wxString folder;  // holds "wx/window.h"; empty: none found
    wxString version;
    // The class names each header defines (a "class NAME :" or "class
    // NAME {" head), and the headers that define each.
    std::map<wxString, std::vector<wxString>> definedIn;
    bool indexed = false;
    // Finished answers by the name as written, arguments included, so "wxWindow" and "::wxWindow"
    // have an entry each.
    std::map<wxString, std::shared_ptr<const ToolkitClassMembers>> read;
    // Each header's lines and reading, read once.
    std::map<wxString, std::pair<SourceLines, std::shared_ptr<const SourceStructure>>> files;
};
// Null until the first request, and again after the testing folder is changed.
std::unique_ptr<ToolkitHeaders> gHeaders;

bool ReadHeader(const wxString& path, wxString* text)
{
    wxFFile file(path, "rb");
    if (!file.IsOpened() || file.Length() > kMaxHeaderBytes)
        return false;
    // Latin-1 gives every byte a character, so a stray byte in a header's comment can't make the
    // conversion fail as it could with UTF-8.
    return file.ReadAll(text, wxConvISO8859_1);
}

SourceLines SplitLines(const wxString& text)
{
    SourceLines lines;
    // Empty lines are kept so that an index into the result stays the line's place in the file:
    // "a\n\nb" gives three lines, not two.
    wxStringTokenizer split(text, "\n", wxTOKEN_RET_EMPTY_ALL);
    while (split.HasMoreTokens()) {
        wxString line = split.GetNextToken();
        if (line.EndsWith("\r"))
            line.RemoveLast();
        lines.push_back(line);
    }
    return lines;
}

// The first folder holding both files wins, so the installed folder, added last, is a fallback. A
// testing folder is returned as it is, with no look at what it holds.
wxString FindFolder()
{
    if (gTestFolder)
        return *gTestFolder;
    std::vector<wxString> toolkit;
    CompilerSearchFolders(nullptr, &toolkit);
    toolkit.push_back(kInstalledFolder);
    for (const wxString& folder : toolkit)
        if (wxFileName::FileExists(folder + "/wx/window.h") && wxFileName::FileExists(folder + "/wx/version.h"))
            return folder;
    return wxString();
}

// "3.2.2.0" from <wx/version.h>'s numbers.
wxString HeadersVersion(const wxString& folder)
{
    // An empty result, from an unreadable file or a number not found, doesn't stop the reading of
    // members; it turns off the disk copy, whose key needs the version.
    wxString text;
    if (!ReadHeader(folder + "/wx/version.h", &text))
        return wxString();
    wxString version;
    for (const char* name : {"wxMAJOR_VERSION", "wxMINOR_VERSION", "wxRELEASE_NUMBER", "wxSUBRELEASE_NUMBER"}) {
        wxRegEx define(wxString("#define[ \t]+") + name + "[ \t]+([0-9]+)", wxRE_ADVANCED);
        if (!define.Matches(text))
            return wxString();
        version << (version.empty() ? "" : ".") << define.GetMatch(text, 1);
    }
    return version;
}

// A search that finds no folder is remembered too: the object stays with an empty folder, and
// later requests fail at once without searching again.
ToolkitHeaders& Headers()
{
    if (gHeaders)
        return *gHeaders;
    gHeaders = std::make_unique<ToolkitHeaders>();
    ToolkitHeaders& headers = *gHeaders;
    headers.folder = FindFolder();
    if (headers.folder.empty())
        return headers;
    headers.version = HeadersVersion(headers.folder);
    return headers;
}

// Which headers define each class: read once, and only where a class's
// members were not kept.
void IndexHeaders(ToolkitHeaders& headers)
{
    if (headers.indexed)
        return;
    headers.indexed = true;
    // A class's definition: its head on one line, "class [EXPORT] NAME"
    // followed by ":" or "{" or nothing (the base list on the next line).
    wxRegEx head("^[ \t]*(class|struct)[ \t]+(WXDLLIMPEXP_[A-Z_]+[ \t]+)?(wx[A-Za-z0-9_]+)[ \t]*(:[^:]|\\{|$|final)",
                 wxRE_ADVANCED);
    for (const char* sub : kHeaderFolders) {
        const wxString folder = headers.folder + "/wx" + (*sub ? wxString("/") + sub : wxString());
        wxDir dir(folder);
        wxString name;
        if (!dir.IsOpened())
            continue;
        for (bool more = dir.GetFirst(&name, "*.h", wxDIR_FILES); more; more = dir.GetNext(&name)) {
            const wxString path = folder + "/" + name;
            wxString text;
            if (!ReadHeader(path, &text))
                continue;
            // A header may define one class several times under different #if branches; its path
            // is listed once, since the walk looks at each definition in the file anyway.
            std::set<wxString> seen;
            wxStringTokenizer lines(text, "\n");
            while (lines.HasMoreTokens()) {
                const wxString line = lines.GetNextToken();
                // The plain text test spares most lines the regular expression. A forward
                // declaration such as "class wxFoo;" passes it but fails the expression, as ";" is
                // none of the endings allowed.
                if ((!line.Contains("class ") && !line.Contains("struct ")) || !head.Matches(line))
                    continue;
                const wxString found = head.GetMatch(line, 3);
                if (seen.insert(found).second)
                    headers.definedIn[found].push_back(path);
            }
        }
    }
}

// The reference stays valid while further headers are read, because inserting into a std::map
// moves no element. AddClass relies on this: it recurses while still using the lines and
// structure. An unreadable header is held as one with no lines.
const std::pair<SourceLines, std::shared_ptr<const SourceStructure>>& HeaderReading(ToolkitHeaders& headers,
                                                                                  const wxString& path)
{
    auto found = headers.files.find(path);
    if (found != headers.files.end())
        return found->second;
    wxString text;
    SourceLines lines;
    if (ReadHeader(path, &text))
        lines = SplitLines(text);
    auto structure = std::make_shared<const SourceStructure>(ReadCppStructure(lines));
    return headers.files[path] = {std::move(lines), std::move(structure)};
}

// The definitions the name stands for: its own; a "...Native" name is the
// port's "...GTK"; a name with none of its own ("wxWindow") is the port's
// class the port's header #defines to it ("wxWindowGTK").
std::vector<wxString> DefinedNames(const ToolkitHeaders& headers, wxString name)
{
    if (name.StartsWith("::"))
        name = name.Mid(2);
    // "wxTopLevelWindowNative" loses its last 6 letters and becomes "wxTopLevelWindowGTK".
    if (name.EndsWith("Native"))
        name = name.Left(name.length() - 6) + "GTK";
    if (headers.definedIn.count(name) != 0)
        return {name};
    if (headers.definedIn.count(name + "GTK") != 0)
        return {name + "GTK"};
    return {};
}

// The state of one request, shared by the whole recursion: `seen` holds classes with their
// arguments, `names` the member names already taken, and `steps` counts visits over all branches,
// not the depth.
struct Walk
{
    ToolkitHeaders& headers;
    std::set<wxString> seen;
    std::set<wxString> names;
    std::vector<ToolkitMember> members;
    int steps = 0;
};

// Adds the class's members and its bases'; false where it has no
// definition the headers give.
bool AddClass(Walk& walk, const wxString& written, const std::vector<wxString>& arguments)
{
    const std::vector<wxString> defined = DefinedNames(walk.headers, written);
    if (defined.empty() || ++walk.steps > kMaxChain)
        return false;
    const wxString& name = defined.front();
    const wxString key = name + (arguments.empty() ? wxString() : "<" + JoinArguments(arguments) + ">");
    // A base reached a second time adds nothing and is no failure. The arguments are part of the
    // key, so one template with two different arguments is walked twice.
    if (!walk.seen.insert(key).second)
        return true;
    for (const wxString& path : walk.headers.definedIn[name]) {
        const auto& [lines, structure] = HeaderReading(walk.headers, path);
        for (const DeclaredClass& declared : structure->classes) {
            if (declared.name != name || declared.outer >= 0 || declared.end <= declared.head)
                continue;
            // The class's own members go in before the recursion into its bases, so an override
            // hides the base's member of that name; bases first would report the base's kind and
            // virtual flag.
            for (const DeclaredName& member : declared.members)
                if (walk.names.insert(member.name).second)
                    walk.members.push_back({member.name, member.kind, CppMemberVirtual(lines, member)});
            const std::vector<wxString> parameters = CppTemplateParameters(lines, declared);
            for (const CppWrittenBase& base : CppClassBasesWritten(lines, declared)) {
                // A base that is the template's parameter is its argument.
                wxString baseName = base.name;
                // With parameters {W} and arguments {wxPanel}, a base written W is looked up as
                // wxPanel. A parameter with no argument keeps its own name.
                for (size_t i = 0; i < parameters.size() && i < arguments.size(); ++i)
                    if (parameters[i] == baseName)
                        baseName = arguments[i];
                // The result is ignored on purpose: a base the headers don't define, such as a
                // standard library class, leaves out its members but doesn't fail the class
                // derived from it.
                AddClass(walk, baseName, base.arguments);
            }
        }
    }
    return true;
}

// Folder and version are in the key so that another installation, or an upgrade in the same
// folder, doesn't get the earlier answers.
std::string KeptKey(const ToolkitHeaders& headers, const wxString& className)
{
    return ("toolkit headers, members read 1, " + headers.folder + " " + headers.version + " members of " + className)
        .utf8_string();
}

// One line a member: a virtual Show whose kind has the number 2 gives "Show 2 1". The kind is
// stored as its number, so renumbering MemberKind changes what kept texts mean.
std::string KeptText(const ToolkitClassMembers& read)
{
    std::string text;
    for (const ToolkitMember& member : read.members)
        text += member.name.utf8_string() + " " + std::to_string(static_cast<int>(member.kind)) + " " +
                (member.isVirtual ? "1" : "0") + "\n";
    return text;
}

// Reverses KeptText. One malformed line refuses the whole text, and the caller then reads the
// headers as if nothing were kept.
std::optional<ToolkitClassMembers> FromKept(const std::string& text)
{
    ToolkitClassMembers read;
    read.found = true;
    wxStringTokenizer lines(wxString::FromUTF8(text), "\n");
    while (lines.HasMoreTokens()) {
        wxStringTokenizer words(lines.GetNextToken(), " ");
        ToolkitMember member;
        member.name = words.GetNextToken();
        long kind = 0;
        // The range check comes before the cast and takes MemberKind::Type as the highest value; a
        // kind added after it would be refused here.
        if (!words.GetNextToken().ToLong(&kind) || kind < 0 || kind > static_cast<long>(MemberKind::Type))
            return std::nullopt;
        member.kind = static_cast<MemberKind>(kind);
        member.isVirtual = words.GetNextToken() == "1";
        if (member.name.empty())
            return std::nullopt;
        read.members.push_back(member);
    }
    return read;
}

}  // namespace

bool IsToolkitClassName(const wxString& name)
{
    const wxString bare = name.StartsWith("::") ? name.Mid(2) : name;
    // The length test comes first so that bare[2] exists. "::wxDialog" passes; "wx", "wxdialog"
    // and "wxFoo::Bar" don't.
    return bare.length() > 2 && bare.StartsWith("wx") && wxIsupper(bare[2]) && bare.find("::") == wxString::npos;
}

ToolkitClassMembers CppToolkitClassMembers(const wxString& written, const std::vector<wxString>& arguments)
{
    const wxString className =
        written + (arguments.empty() ? wxString() : "<" + JoinArguments(arguments) + ">");
    // Held to the end, so two threads never index or parse at once, and `headers` can't be reset
    // while in use.
    std::lock_guard<std::mutex> lock(gMutex);
    ToolkitHeaders& headers = Headers();
    ToolkitClassMembers answer;
    if (headers.folder.empty()) {
        answer.missing = _("the toolkit's headers were found nowhere (wx-config names no folder holding wx/window.h)");
        return answer;
    }
    const auto kept = headers.read.find(className);
    if (kept != headers.read.end())
        return *kept->second;
    const std::string key = KeptKey(headers, className);
    std::optional<ToolkitClassMembers> read;
    // Without a version the key couldn't tell one release's headers from another's, so the disk is
    // neither read here nor written below.
    if (!headers.version.empty())
        if (const std::optional<std::string> text = ReadKeptAnswer(key))
            read = FromKept(*text);
    if (!read) {
        IndexHeaders(headers);
        Walk walk{headers, {}, {}, {}, 0};
        if (!AddClass(walk, written, arguments)) {
            // A failure is stored nowhere; asking again repeats the lookup, but on the index
            // already built.
            answer.missing = wxString::Format(_("no header of the toolkit in %s defines a class %s"),
                                              headers.folder, written);
            return answer;
        }
        read = ToolkitClassMembers();
        read->found = true;
        read->members = std::move(walk.members);
        if (!headers.version.empty())
            KeepAnswer(key, KeptText(*read));
    }
    // Answers from the disk are stored here as well, so the next request for this name doesn't
    // parse the kept text again.
    headers.read[className] = std::make_shared<const ToolkitClassMembers>(*read);
    return *read;
}

void SetToolkitHeadersFolderForTesting(std::optional<wxString> folder)
{
    std::lock_guard<std::mutex> lock(gMutex);
    gTestFolder = std::move(folder);
    // Drops the folder, version, index and answers together, since all of them belong to the old
    // folder; the next request starts with a new search. Answers kept on disk stay.
    gHeaders.reset();
}
