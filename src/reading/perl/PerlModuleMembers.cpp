/*
 * Finds where a Perl package gets a method from outside its own code: a role, a base, a default
 * import or UNIVERSAL. The constructor reads the class's own file; Find then asks PlanOf for the
 * package's plan, which walks its roles and bases once, gathers them as sources in lookup order
 * and is kept in m_plans. Other files come through ModuleAt, whose store is shared by the whole
 * process under a mutex. Where the walk meets something it can't follow, the plan holds a message
 * in `unread`, and Find gives that instead of searching.
 */
#include "reading/perl/PerlModuleMembers.h"

#include "codegen/Utf8Text.h"
#include "reading/perl/PerlLoads.h"
#include "reading/perl/PerlMembers.h"
#include "reading/text/RegularFiles.h"
#include "reading/text/SourceDecoding.h"
#include "reading/text/UnixPaths.h"

#include <wx/intl.h>

#include <sys/stat.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

// One file of Perl read for its packages' members and links.
struct PerlModuleFile
{
    wxString shown;  // as messages name it: "Shop/Base.pm", or the program's name
    SourceLines lines;
    PerlFileReading reading;
    SourceStructure structure;
    std::unordered_map<std::string, PerlPackageLinks> links;
    // The folders perl has in @INC once it loaded the file: those its
    // "use lib" names, the folder it was found in.
    std::vector<wxString> folders;
    // The names its literal "@EXPORT = (...)" lists, each on its line.
    std::vector<DeclaredName> exports;
    // The subs it defines in other packages by their full names ("sub
    // Shop::Maker::make { ... }"), by package: a package of the file too.
    std::unordered_map<std::string, std::vector<DeclaredName>> qualified;

    bool Declares(const std::string& package) const;
};

namespace {

// How far the bases and roles are followed: packages, and steps.
const size_t kMostPackages = 256;
// The package asked about stands at depth 0, so a chain of 32 steps is followed and the 33rd stops
// the walk.
const int kDeepest = 32;
const size_t kLargestModuleBytes = 1024 * 1024;

// "our @EXPORT = qw(a b);", "@EXPORT = ('a', 'b');": the names, where the
// list is written literally.
std::vector<DeclaredName> LiteralExports(const SourceLines& lines, const std::vector<PerlToken>& tokens)
{
    // Each name gets the line of the "@", even where the list runs over several lines.
    std::vector<DeclaredName> names;
    for (size_t at = 0; at + 3 < tokens.size(); ++at) {
        // The "@" must touch the name on the same line and "=" must come next, so "push @EXPORT,
        // 'a'" is not read here.
        if (tokens[at].text != "@" || tokens[at + 1].text != "EXPORT" || tokens[at + 2].text != "=" ||
            tokens[at].end != tokens[at + 1].column || tokens[at].line != tokens[at + 1].line)
            continue;
        size_t end = at + 3;
        while (end < tokens.size() && tokens[end].text != ";")
            ++end;
        if (end >= tokens.size())
            continue;
        // The names are taken from the text between one token and the next, so the scan starts at
        // "=" itself, for a list right behind it. A "qw" or "q" is put back in front of its gap,
        // as PerlGapNames needs it to tell how the text is quoted. Token i + 1 exists, because
        // `end` is the index of a ";".
        for (size_t i = at + 2; i < end; ++i) {
            const PerlToken& token = tokens[i];
            const bool quote = token.kind == PerlTokenKind::Word && (token.text == "qw" || token.text == "q");
            std::vector<std::string> found;
            if (PerlGapNames((i > at + 2 && quote ? token.text : std::string()) + PerlTextBetween(lines, token, tokens[i + 1]),
                             false, &found))
                for (const std::string& name : found)
                    names.push_back({wxString::FromUTF8(name), tokens[at].line, MemberKind::Unknown});
        }
    }
    return names;
}

// Splits at the last "::": "Shop::Maker::make" is filed as "make" under "Shop::Maker". A plain
// "make" has no package to file it under, and "::make" an empty one, so both are passed over.
void ReadQualifiedSubs(PerlModuleFile* file, const std::vector<PerlToken>& tokens)
{
    for (const PerlSub& sub : ReadPerlSubs(tokens)) {
        const size_t colons = sub.name.rfind("::");
        if (colons != std::string::npos && colons > 0)
            file->qualified[sub.name.substr(0, colons)].push_back(
                {wxString::FromUTF8(sub.name.substr(colons + 2)), tokens[sub.head].line, MemberKind::Method});
    }
}

// The steps build on each other: the tokens come from the lines, the structure from both, the
// links from all three. With an empty path there is no place to look for modules from, and
// `folders` stays empty.
std::shared_ptr<PerlModuleFile> ReadModuleFile(const wxString& shown, const wxString& path, SourceLines lines)
{
    auto file = std::make_shared<PerlModuleFile>();
    file->shown = shown;
    file->lines = std::move(lines);
    file->reading = ReadPerlFile(file->lines);
    file->structure = ReadPerlStructure(file->lines, file->reading);
    file->links = ReadPerlPackageLinks(file->lines, file->reading.tokens, file->structure);
    if (!path.empty())
        file->folders = PerlUsedModulesOf(path, file->lines, file->reading).folders;
    file->exports = LiteralExports(file->lines, file->reading.tokens);
    ReadQualifiedSubs(file.get(), file->reading.tokens);
    return file;
}

// The modules' files read so far, kept while their size and time stay.
struct KeptModule
{
    off_t size;
    time_t time;
    std::shared_ptr<const PerlModuleFile> file;
};

// Gives the file's reading, from the store while its size and modification time are those it was
// read with, or null where it can't be examined, read or decoded. A failure isn't stored, so the
// next call tries again.
std::shared_ptr<const PerlModuleFile> ModuleAt(const wxString& path, const wxString& shown)
{
    static std::mutex mutex;
    static std::map<wxString, KeptModule> kept;
    struct stat status;
    if (::stat(path.fn_str(), &status) != 0)
        return nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto found = kept.find(path);
        if (found != kept.end() && found->second.size == status.st_size && found->second.time == status.st_mtime)
            return found->second.file;
    }
    // Read without the lock, so a long file doesn't hold up other threads. Two of them may read
    // the same file at once; the later result then replaces the earlier, which lives on for
    // whoever holds it. The status was taken before reading, so a file changed meanwhile is kept
    // under its old size and time and doesn't match its new ones.
    std::string bytes;
    SourceLines lines;
    if (!ReadRegularFile(path, kLargestModuleBytes, &bytes) || !DecodedSourceLines(std::move(bytes), &lines))
        return nullptr;
    std::shared_ptr<const PerlModuleFile> file = ReadModuleFile(shown, path, std::move(lines));
    std::lock_guard<std::mutex> lock(mutex);
    // Dropping the whole store bounds its memory. Plans that use its files keep them through their
    // own shared pointers.
    if (kept.size() > 4096)
        kept.clear();
    kept[path] = {status.st_size, status.st_mtime, file};
    return file;
}

// "Shop::Base" gives "Shop/Base.pm", the path perl looks for below each folder of @INC.
wxString ModulePath(const std::string& module)
{
    wxString below = wxString::FromUTF8(module);
    below.Replace("::", "/");
    return below + ".pm";
}

// The class a package inherits from when it uses the sugar without naming a base. Other text, such
// as the empty one of a package without sugar, gives null, and no base is added.
const char* ObjectClassOf(const std::string& sugar)
{
    if (sugar == "Moose")
        return "Moose::Object";
    if (sugar == "Mouse")
        return "Mouse::Object";
    if (sugar == "Moo")
        return "Moo::Object";
    return nullptr;
}

}  // namespace

// A package counts as the file's own even if it has no class in the structure and is known just
// from a sub defined by its full name.
bool PerlModuleFile::Declares(const std::string& package) const
{
    const wxString name = wxString::FromUTF8(package);
    return qualified.count(package) != 0 ||
           std::any_of(structure.classes.begin(), structure.classes.end(),
                       [&](const DeclaredClass& declared) { return declared.name == name; });
}

// A place the class's members come from, in the order perl looks.
struct PerlOutsideMembers::Source
{
    std::shared_ptr<const PerlModuleFile> file;  // null: perl's installed package
    std::string package;
    bool inherited = false;  // reached through a base, not only roles
};

// What the walk from one package found. It is searched for any number of methods, so it holds
// places to look, not names.
struct PerlOutsideMembers::Plan
{
    std::vector<Source> sources;
    // Default imports: the module's file and the package importing them.
    std::vector<Source> imports;
    // Not empty where the walk had to stop: the sources are then incomplete, and Find must not
    // search them.
    wxString unread;
};

// Built from the lines and structure the caller already has, not through ModuleAt, so text that
// differs from the file on disk is what counts. `reading` and `exports` stay empty in this object;
// the walk uses its structure, links and qualified subs.
PerlOutsideMembers::PerlOutsideMembers(const wxString& path, const wxString& fileName, const SourceLines& lines,
                                       const PerlFileReading& reading, const SourceStructure& structure)
    : m_fileName(fileName), m_installed(AskPerlInstalledPackages())
{
    auto file = std::make_shared<PerlModuleFile>();
    file->shown = fileName;
    file->lines = lines;
    file->structure = structure;
    file->links = ReadPerlPackageLinks(lines, reading.tokens, structure);
    ReadQualifiedSubs(file.get(), reading.tokens);
    if (!path.empty())
        file->folders = PerlUsedModulesOf(path, lines, reading).folders;
    m_folders = file->folders;
    m_file = file;
}

// Has three outcomes: the reading of a module in the program's folders; null with `shown` set to
// the path of an installed module, which is not read here; or null with `shown` untouched. Callers
// tell the last two apart by it, so they must pass it empty. The program's folders go first, and
// so hide an installed module of the same name.
std::shared_ptr<const PerlModuleFile> PerlOutsideMembers::Module(const std::string& module, wxString* shown) const
{
    const wxString below = ModulePath(module);
    for (const wxString& folder : m_folders) {
        const wxString path = folder + "/" + below;
        if (IsRegularFile(path))
            return ModuleAt(path, below);
    }
    for (const std::string& folder : m_installed->inc) {
        const wxString path = wxString::FromUTF8(folder) + "/" + below;
        if (IsRegularFile(path)) {
            *shown = path;
            return nullptr;
        }
    }
    return nullptr;
}

// The plan is made at the first question about a package and reused afterwards. It is held by
// pointer, so the reference returned stays good when plans of other packages are added.
const PerlOutsideMembers::Plan& PerlOutsideMembers::PlanOf(const std::string& package) const
{
    std::shared_ptr<Plan>& kept = m_plans[package];
    if (kept)
        return *kept;
    kept = std::make_shared<Plan>();
    Plan& plan = *kept;
    const PerlInstalledPackages& installed = *m_installed;
    std::unordered_set<std::string> seen;
    const wxString className = wxString::FromUTF8(package);
    // Perl's own modules: found through its @INC, and read only for the
    // names they export.
    const auto installedModule = [&](const std::string& module) -> std::shared_ptr<const PerlModuleFile> {
        const wxString below = ModulePath(module);
        for (const std::string& folder : installed.inc) {
            const wxString path = wxString::FromUTF8(folder) + "/" + below;
            if (IsRegularFile(path))
                return ModuleAt(path, below);
        }
        return nullptr;
    };
    // Goes depth first: a package is added before its parents, and one parent's whole ancestry
    // before the next parent. The lambda is handed itself as `self`, since it can't name itself to
    // recurse.
    const auto walk = [&](const auto& self, const std::shared_ptr<const PerlModuleFile>& file,
                          const std::string& at, bool inherited, int depth) -> void {
        // A package reached twice, by a diamond or a circle of bases, counts at its first place,
        // with the `inherited` of that first way. Once `unread` is set nothing more is walked, so
        // the first message stays.
        if (!plan.unread.empty() || !seen.insert(at).second)
            return;
        if (depth > kDeepest || seen.size() > kMostPackages) {
            plan.unread = wxString::Format(_("The bases and roles of %s reach further than the wizards follow, so "
                                             "they can't tell which methods it has. They change nothing in it."),
                                           className);
            return;
        }
        // A module's package that may have any method.
        if (file != m_file) {
            const wxString doubt = ClassDoubtMessage(file->structure, file->shown, wxString::FromUTF8(at));
            if (!doubt.empty()) {
                plan.unread = doubt + wxString::Format(_(" %s gets its methods: the wizards leave it alone too."),
                                                       className);
                return;
            }
        }
        // Added ahead of its roles and bases, because a method the package defines itself wins
        // over theirs.
        plan.sources.push_back({file, at, inherited});
        const auto linked = file->links.find(at);
        if (linked == file->links.end())
            return;
        const PerlPackageLinks& links = linked->second;
        if (links.runTimeRoles >= 0) {
            plan.unread = wxString::Format(_("%s, line %d: a role is applied to %s at run time, so the wizards can't "
                                             "tell which methods %s has. They change nothing in it."),
                                           file->shown, links.runTimeRoles + 1, wxString::FromUTF8(at), className);
            return;
        }
        // An import can only add names here: a module that isn't found, can't be read or lists no
        // literal exports is passed over without stopping the walk, unlike a parent.
        for (const PerlPackageLinks::Import& import : links.imports) {
            wxString shown;
            std::shared_ptr<const PerlModuleFile> module = Module(import.module, &shown);
            if (!module && !shown.empty())
                module = installedModule(import.module);
            if (module && !module->exports.empty())
                plan.imports.push_back({module, at, inherited});
        }
        // Roles first: their methods are composed into the package itself.
        std::vector<PerlPackageLinks::Parent> parents;
        // Two passes keep perl's order within each group: "extends 'Base'; with 'Role'" gives
        // Role, then Base.
        for (const bool roles : {true, false})
            for (const PerlPackageLinks::Parent& parent : links.parents)
                if (parent.role == roles)
                    parents.push_back(parent);
        // Goes last and carries line -1, since no statement names it; the messages below then
        // leave out the line.
        if (const char* object = links.extends ? nullptr : ObjectClassOf(links.sugar))
            parents.push_back({object, false, -1});
        for (const PerlPackageLinks::Parent& parent : parents) {
            if (!plan.unread.empty())
                return;
            // Once a base has been crossed, what lies beyond stays inherited: a role of a base is,
            // a role of the package or of such a role is not.
            const bool through = inherited || !parent.role;
            const std::string& name = parent.name;
            // The file that names the parent is asked first, then the class's own file, and only
            // then the installed perl and the module folders: a package already defined in the
            // file needs no module of its own.
            if (file->Declares(name)) {
                self(self, file, name, through, depth + 1);
                continue;
            }
            if (file != m_file && m_file->Declares(name)) {
                self(self, m_file, name, through, depth + 1);
                continue;
            }
            // For these packages the running perl's own listing is used instead of a file. Without
            // that listing, or with the name absent from it, a missing method would prove nothing,
            // so the walk stops with a message.
            if (IsPerlToolkitPackage(name) || installed.Knows(name)) {
                if (!installed.refusal.empty()) {
                    plan.unread = wxString::Format(_("The methods %s gets from %s could not be asked of the installed "
                                                     "perl (%s), so the wizards change nothing in it."),
                                                   className, wxString::FromUTF8(name), installed.refusal);
                    return;
                }
                if (!installed.Knows(name)) {
                    plan.unread = wxString::Format(_("%s derives from %s, which the installed wxPerl doesn't list as "
                                                     "it loads (a class of one of its plugins, or none of its), so "
                                                     "the wizards can't tell which methods it has. They change "
                                                     "nothing in it."),
                                                   className, wxString::FromUTF8(name));
                    return;
                }
                // One source with a null file stands for the package; its own bases aren't walked
                // here, and Find asks the installed listing about it.
                if (seen.insert(name).second)
                    plan.sources.push_back({nullptr, name, through});
                continue;
            }
            wxString shown;
            const std::shared_ptr<const PerlModuleFile> module = Module(name, &shown);
            const wxString line = parent.line >= 0 ? wxString::Format(_(", line %d"), parent.line + 1) : wxString();
            if (module) {
                self(self, module, name, through, depth + 1);
            } else if (!shown.empty()) {
                // `shown` is set, so the module exists in perl's folders, but it isn't among the
                // packages the listing knows. Its exports could be read, yet they don't tell its
                // methods, so the walk stops.
                plan.unread = wxString::Format(_("%s%s: %s gets methods from %s, an installed module (%s) whose "
                                                 "methods the wizards don't read, so they change nothing in it."),
                                               file->shown, line, className, wxString::FromUTF8(name), shown);
            } else {
                plan.unread = wxString::Format(_("%s%s: %s gets methods from %s, whose module (%s) is found neither "
                                                 "in the program's folders nor in perl's, so the wizards can't tell "
                                                 "which methods it has. They change nothing in it."),
                                               file->shown, line, className, wxString::FromUTF8(name),
                                               ModulePath(name));
            }
        }
    };
    walk(walk, m_file, package, false, 0);
    return plan;
}

// Gives the first match in the order sources, imports, UNIVERSAL. An answer with neither `found`
// nor `unread` means that none of these has the method; callers must look at `unread` before they
// take it so.
PerlOutsideAnswer PerlOutsideMembers::Find(const std::string& package, const std::string& method) const
{
    PerlOutsideAnswer answer;
    const Plan& plan = PlanOf(package);
    if (!plan.unread.empty()) {
        answer.unread = plan.unread;
        return answer;
    }
    const wxString name = wxString::FromUTF8(method);
    const auto found = [&](const wxString& where, MemberKind kind, bool overrides) {
        answer.found = PerlOutsideMember{where, kind, overrides};
        return answer;
    };
    for (const Source& source : plan.sources) {
        if (!source.file) {
            // The owner is what the answer names, as "owner::method", with no file or line to
            // show.
            const std::string owner = m_installed->Find(source.package, method);
            if (!owner.empty())
                return found(wxString::FromUTF8(owner + "::" + method), MemberKind::Method, source.inherited);
            continue;
        }
        if (source.file == m_file && source.package == package)
            continue;  // the class's own: its file's reading holds them
        const wxString packageName = wxString::FromUTF8(source.package);
        const auto qualified = source.file->qualified.find(source.package);
        if (qualified != source.file->qualified.end())
            for (const DeclaredName& sub : qualified->second)
                if (sub.name == name)
                    return found(wxString::Format(_("%s, line %d"), source.file->shown, sub.line + 1), sub.kind,
                                 source.inherited);
        // Goes on through the classes after a match of the name, since members may be spread over
        // several entries for one package.
        for (const DeclaredClass& declared : source.file->structure.classes)
            if (declared.name == packageName)
                for (const DeclaredName& member : declared.members)
                    if (member.name == name)
                        return found(wxString::Format(_("%s, line %d"), source.file->shown, member.line + 1),
                                     member.kind, source.inherited);
    }
    // Searched after the sources, so a name both defined in a base and imported is reported from
    // the base. The kind is Unknown because the export list gives just a name, and the line shown
    // is that of the list.
    for (const Source& import : plan.imports)
        for (const DeclaredName& exported : import.file->exports)
            if (exported.name == name)
                return found(wxString::Format(_("%s, line %d"), import.file->shown, exported.line + 1),
                             MemberKind::Unknown, import.inherited);
    // UNIVERSAL's, as perl lists them (or those every perl has).
    const auto universal = m_installed->subs.find("UNIVERSAL");
    // A listing that has UNIVERSAL decides alone, even against the four names: they stand in just
    // where perl gave none. "can" is then still found, and `overrides` is true, as each package
    // inherits from UNIVERSAL.
    const bool listed = universal != m_installed->subs.end();
    if (listed ? universal->second.count(method) != 0
               : (method == "can" || method == "isa" || method == "DOES" || method == "VERSION"))
        return found(wxString::FromUTF8("UNIVERSAL::" + method), MemberKind::Method, true);
    return answer;
}
