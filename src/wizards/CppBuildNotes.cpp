#include "wizards/CppBuildNotes.h"

#include "wizards/CppTranslationUnit.h"
#include "wizards/SourceDeclarations.h"
#include "wizards/WizardMerge.h"

#include <wx/intl.h>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace {

// The line that says which #include keeps the names below it long.
wxString UnreadNote(const CppUnitFile& file, const CppUnitUnread& unread)
{
    if (file.name == IncludedFiles::kCommandLinePath) {
        // An -include of the build's command line: names are long from the
        // first line on.
        return wxString::Format(_("The build's command line includes %s first (-include), which is not found; "
                                  "names are written in full."),
                                unread.written);
    }
    const wxString line = wxString::Format("%d", unread.own + 1);
    switch (unread.why) {
    case CppUnitUnread::Why::NotFound:
        break;
    case CppUnitUnread::Why::NotRead:
        return wxString::Format(_("%s, line %s: %s is found but can't be read; names below it are written in full."),
                                file.name, line, unread.written);
    case CppUnitUnread::Why::ReadInPart:
        return wxString::Format(_("%s, line %s: %s is read only in part (it and the files it includes hold more "
                                  "than the wizards read); names below it are written in full."),
                                file.name, line, unread.written);
    }
    return wxString::Format(_("%s, line %s: %s is not found; names below it are written in full."), file.name, line,
                            unread.written);
}

wxString Joined(const std::vector<wxString>& parts)
{
    wxString joined;
    for (const wxString& part : parts)
        if (!part.empty())
            joined << (joined.empty() ? "" : "::") << part;
    return joined;
}

// The lines that name each using-directive of the unit that brings a
// namespace's own declaration of a name beside the generated code's (in
// the global namespace): the name alone would name either, so the wizards
// write the generated code's from the global namespace. Each directive and
// name once (`said`).
void UsingNotes(const CppUnitAbove& unit, const wxString& fileName, std::set<wxString>* said,
                std::vector<wxString>* notes)
{
    for (const CppUnitDirective& directive : unit.Directives()) {
        const wxString nominated = Joined(directive.nominated);
        if (nominated.empty())
            continue;
        const std::vector<wxString> space = unit.Effective(
            std::vector<wxString>(directive.nominated.begin() + (directive.nominated.front().empty() ? 1 : 0),
                                  directive.nominated.end()));
        for (size_t g = 0; g < unit.files.size(); ++g) {
            const CppUnitFile& generated = unit.files[g];
            if (!generated.generated || !generated.reading)
                continue;
            for (const DeclaredName& top : generated.reading->topNames) {
                bool global = false;
                std::optional<CppUnitName> other;
                for (const CppUnitName& found : unit.Find(top.name, CppUnitAbove::kNone)) {
                    if (found.macro)
                        continue;
                    if (found.file == g)
                        global = global || found.namespaces.empty();
                    else if (!other && unit.Effective(found.namespaces) == space)
                        other = found;
                }
                if (!global || !other || !said->insert(nominated + " " + top.name).second)
                    continue;
                notes->push_back(wxString::Format(
                    _("%s, line %d: using namespace %s brings %s::%s (%s, line %d) beside the generated code's %s, "
                      "so %s alone would name either: the generated code's is written ::%s."),
                    fileName, directive.line + 1, nominated, nominated, top.name, unit.files[other->file].name,
                    other->own + 1, top.name, top.name, top.name));
            }
        }
    }
}

// Whether `prefix` (non-empty) is where `path` begins.
bool Begins(const std::vector<wxString>& path, const std::vector<wxString>& prefix)
{
    return !prefix.empty() && prefix.size() <= path.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

// The namespaces the file's own lines open, as the lookup sees them.
std::vector<std::vector<wxString>> OpenedNamespaces(const CppUnitAbove& unit, const SourceStructure& reading)
{
    std::vector<std::vector<wxString>> opened;
    for (const DeclaredNamespace& space : reading.namespaces)
        opened.push_back(unit.Effective(CppScopesAt(reading, space.head).namespaces));
    return opened;
}

// The line for each declaration of the generated name `name` (which the
// generated code declares in the global namespace) in a branch of an #if
// the reader couldn't decide, in a namespace the file's lines stand in
// (`opened`): the name alone there would name that declaration where the
// build reads the branch, so the wizards write the generated code's from
// the global namespace, and the note says which #if and why it stays open
// (the compiler's own macros not had, the command line not known). `own`:
// the generated file of the unit that declares it (kNone: one not read).
// Each declaration once (`said`).
void UndecidedNotesOf(const CppUnitAbove& unit, const std::vector<std::vector<wxString>>& opened,
                      const wxString& name, size_t own, std::set<wxString>* said, std::vector<wxString>* notes)
{
    for (const CppUnitName& other : unit.Find(name, CppUnitAbove::kNone)) {
        if (other.macro || other.file == own || unit.files[other.file].generated)
            continue;
        const std::vector<wxString> space = unit.Effective(other.namespaces);
        if (!std::any_of(opened.begin(), opened.end(),
                         [&space](const std::vector<wxString>& path) { return Begins(path, space); }))
            continue;
        size_t in = 0;
        const UndecidedBranch* branch = unit.UndecidedAround(other.file, other.own, &in);
        const wxString& file = unit.files[other.file].name;
        if (!branch || !said->insert(wxString::Format("%s:%d", file, other.own)).second)
            continue;
        const wxString qualified = Joined(space) + "::" + name;
        notes->push_back(wxString::Format(
            _("%s is written ::%s because the #if at %s, line %d could not be decided (%s): its branch "
              "declares %s (%s, line %d), which %s alone would name in namespace %s."),
            name, name, unit.files[in].name, branch->ifLine + 1, branch->why, qualified, file, other.own + 1, name,
            Joined(space)));
    }
}

// UndecidedNotesOf for each name the unit's generated headers declare in
// the global namespace.
void UndecidedNotes(const CppUnitAbove& unit, const SourceStructure& reading, std::set<wxString>* said,
                    std::vector<wxString>* notes)
{
    const std::vector<std::vector<wxString>> opened = OpenedNamespaces(unit, reading);
    if (opened.empty())
        return;
    for (size_t g = 0; g < unit.files.size(); ++g) {
        const CppUnitFile& generated = unit.files[g];
        if (!generated.generated || !generated.reading)
            continue;
        for (const DeclaredName& top : generated.reading->topNames) {
            const std::vector<CppUnitName> found = unit.Find(top.name, CppUnitAbove::kNone);
            const bool global = std::any_of(found.begin(), found.end(), [g](const CppUnitName& name) {
                return !name.macro && name.file == g && name.namespaces.empty();
            });
            if (global)
                UndecidedNotesOf(unit, opened, top.name, g, said, notes);
        }
    }
}

// The files of a C++ pair: its source, and its header where it has one.
std::vector<CppNotedFile> PairNotedFiles(const MergeTexts& texts)
{
    std::vector<CppNotedFile> files = {{texts.sourceName, &texts.Source(), &texts.Reading(MarkerFile::CppSource)}};
    if (!texts.Header().empty())
        files.push_back({texts.headerName, &texts.Header(), &texts.Reading(MarkerFile::CppHeader)});
    return files;
}

}  // namespace

std::vector<wxString> CppBuildNoteLines(const BuildNotes& build, const std::vector<CppNotedFile>& files)
{
    std::vector<wxString> notes = build.build;
    std::set<std::pair<wxString, int>> named;
    bool searchable = false;
    bool keptLong = false;
    std::set<wxString> usingsSaid;
    std::vector<wxString> usings;
    std::set<wxString> undecidedSaid;
    std::vector<wxString> undecided;
    for (const CppNotedFile& noted : files) {
        if (!noted.lines || !noted.reading)
            continue;
        const CppUnitAbove unit = ReadCppUnit(*noted.lines, *noted.reading, noted.name);
        UsingNotes(unit, noted.name, &usingsSaid, &usings);
        UndecidedNotes(unit, *noted.reading, &undecidedSaid, &undecided);
        if (unit.firstUnread == CppUnitAbove::kNone)
            continue;
        const CppUnitUnread& unread = unit.unread;
        const CppUnitFile& file = unit.files[unread.file];
        // A path the command line can't write (a cut in it, an -imacros
        // file): the build's own notes say why.
        const bool unwritten = unread.written.length() <= 2;
        if (unwritten || !named.insert({file.name, unread.own}).second)
            continue;
        notes.push_back(UnreadNote(file, unread));
        keptLong = true;
        // The compiler's folders hold what is written relative to them.
        searchable = searchable || (unread.why == CppUnitUnread::Why::NotFound && unread.written[1] != '/');
    }
    if (searchable)
        notes.insert(notes.end(), build.unknownFolders.begin(), build.unknownFolders.end());
    if (keptLong)
        notes.insert(notes.end(), build.unknownMacros.begin(), build.unknownMacros.end());
    notes.insert(notes.end(), usings.begin(), usings.end());
    notes.insert(notes.end(), undecided.begin(), undecided.end());
    return notes;
}

std::vector<wxString> CppPairNoteLines(const BuildNotes& build, const MergeTexts& texts)
{
    return CppBuildNoteLines(build, PairNotedFiles(texts));
}

std::vector<wxString> CppUnreadGeneratedNoteLines(const std::vector<CppNotedFile>& files,
                                                  const std::vector<wxString>& generatedNames)
{
    std::vector<wxString> notes;
    std::set<wxString> said;
    for (const CppNotedFile& noted : files) {
        if (!noted.lines || !noted.reading || generatedNames.empty())
            continue;
        const CppUnitAbove unit = ReadCppUnit(*noted.lines, *noted.reading, noted.name);
        // Only an #include in the global namespace declares the names
        // there; one inside a namespace puts them in it.
        const bool global = std::any_of(unit.unreadGenerated.begin(), unit.unreadGenerated.end(),
                                        [](const CppUnitUnreadGenerated& include) { return include.outer.empty(); });
        if (!global)
            continue;
        const std::vector<std::vector<wxString>> opened = OpenedNamespaces(unit, *noted.reading);
        if (opened.empty())
            continue;
        for (const wxString& name : generatedNames)
            UndecidedNotesOf(unit, opened, name, CppUnitAbove::kNone, &said, &notes);
    }
    return notes;
}

std::vector<wxString> CppPairUnreadGeneratedNoteLines(const MergeTexts& texts,
                                                      const std::vector<wxString>& generatedNames)
{
    return CppUnreadGeneratedNoteLines(PairNotedFiles(texts), generatedNames);
}
