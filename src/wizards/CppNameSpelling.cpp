// C++ names are reached at a line when the translation unit declares them
// above it (wizards/CppTranslationUnit.h): the generated header's
// identifiers and dialog functions in the namespaces its #include stands
// in, the toolkit's names through the toolkit headers included
// (wizards/CppToolkitHeaders.h), the user's class as short as the line's
// lookup proves (wizards/CppFileSpelling.h).
//
// Each name is first spelled so that it binds whatever else the unit
// declares: from the global namespace ("::ID_BUY", "::shop_ids::ID_BUY",
// "::wxCommandEvent"). It is written shorter only where the lookup of the
// shorter name at the line is proven to reach the same declaration. The
// lookup (CppNameLookup.cpp) walks the scopes of kCppLookupOrder in their
// order: macros, the class's members, the files that can't be read, the
// namespaces around, the lines unseen above a file that includes nothing;
// and the first that binds the name decides.
//
// What the wizards write follows from the first binding alone:
//   - the declaration meant, at the depth of the namespace that holds it:
//     the name bare; a qualified name (shop_ids::ID_BUY) is shortened to the
//     namespace both share only where the lookup of its first part is
//     proven the same way;
//   - a nearer binding (a member, another declaration of a namespace
//     around) or a doubt: the name from the global namespace, where the
//     declaration meant is known, or a doubt further down the list may
//     hold it;
//   - unseen: the plain name, since no longer form is known to bind either;
//     so too a generated name that no file read declares, where a doubt may
//     (but not in a header whose source includes the generated header
//     below it: that header is refused);
//   - nothing: a refusal naming the header to include.
// A macro can't be got round: a user's macro of the name is refused naming
// its #define (one under an #if the reader can't decide, as one that may
// replace the name, naming that #if and why it stays open), and a
// toolkit's name that is a macro is written bare (no declaration can hide
// it). A user's declaration that hides a toolkit's
// macro is refused naming its line; one in a scope that can't be read may
// be there, and the macro is written bare.
//
// Where a header can't reach a name (a class header that doesn't include
// the generated header, a toolkit class none of its headers declares), the
// speller refuses rather than adding an include: an include the user didn't
// write may change what the header's other lines mean (a generated header
// that the source includes inside a namespace, whose guard would then keep
// that second include empty).
#include "wizards/CppNameSpelling.h"

#include "model/Identifiers.h"
#include "wizards/CppFileSpelling.h"
#include "wizards/CppNameSpeller.h"
#include "wizards/CppToolkitHeaders.h"
#include "wizards/CppTranslationUnit.h"
#include "wizards/SourceDeclarations.h"

#include <wx/intl.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace cppspell {

namespace {

std::shared_ptr<const CppUnits> ReadUnitsOf(const MergeTexts& texts, MarkerFile file)
{
    auto units = std::make_shared<CppUnits>();
    units->texts = &texts;
    units->file = file;
    units->own = ReadCppUnit(texts.Lines(file), texts.Reading(file),
                             file == MarkerFile::CppHeader ? texts.headerName : texts.sourceName);
    return units;
}

}  // namespace

const CppUnitAbove* CppUnits::HeaderUnit() const
{
    if (file != MarkerFile::CppSource || texts->Header().empty() || texts->sourceName == texts->headerName)
        return nullptr;
    if (!header)
        header = std::make_unique<CppUnitAbove>(
            ReadCppUnit(texts->Header(), texts->Reading(MarkerFile::CppHeader), texts->headerName));
    return header.get();
}

bool CppUnits::PrefixedMacros() const
{
    if (!prefixedMacros) {
        int vote = CppWxMacroVote(texts->Lines(file), texts->Reading(file));
        const MarkerFile other = file == MarkerFile::CppHeader ? MarkerFile::CppSource : MarkerFile::CppHeader;
        if (vote == 0 && texts->sourceName != texts->headerName)
            vote = CppWxMacroVote(texts->Lines(other), texts->Reading(other));
        prefixedMacros = vote > 0;
    }
    return *prefixedMacros;
}

const CppUnitAbove* CppUnits::Beside() const
{
    if (!besideRead) {
        besideRead = true;
        if (file == MarkerFile::CppHeader && texts->sourceName != texts->headerName) {
            CppUnitBeside source;
            source.name = texts->sourceName;
            source.lines = &texts->Source();
            source.reading = &texts->Reading(MarkerFile::CppSource);
            source.include = CppIncludeOfHeader(*source.reading, texts->headerName);
            if (source.include >= 0)
                beside = std::make_unique<CppUnitAbove>(
                    ReadCppUnit(texts->Header(), texts->Reading(MarkerFile::CppHeader), texts->headerName, &source));
        }
    }
    return beside.get();
}

CppNameSpeller::CppNameSpeller(const MergeTexts& texts, const NamePlace& place, std::shared_ptr<const CppUnits> units)
    : m_texts(texts), m_place(place), m_reading(texts.Reading(place.file)), m_units(std::move(units))
{
    m_line = std::max(0, std::min(place.line, static_cast<int>(texts.Lines(place.file).size())));
    // A new class goes below its marker: the marker's line tells the
    // namespaces (the line below may close one).
    const bool below = place.scope == NamePlace::Scope::NewClass && place.line > 0;
    m_at = CppScopesAt(m_reading, below ? place.line - 1 : place.line).namespaces;
    m_lookup = m_at;
    // Inside the class's members and its event table the names are
    // looked up in the class, then in the namespaces that hold it.
    m_class = PlaceClass();
    if (m_class)
        m_lookup = CppClassScopes(m_texts.Reading(MarkerFile::CppHeader), *m_class).namespaces;
    // A new class's lines in the source are its members and its event
    // table, which look names up in the class: in the namespaces the
    // header declares it in, below the header's own new-class marker.
    if (place.scope == NamePlace::Scope::NewClass && place.file == MarkerFile::CppSource &&
        !texts.Header().empty()) {
        const MarkerSearch declared = FindMarker(texts.MarkerLines(MarkerFile::CppHeader), MarkerFile::CppHeader,
                                                 Marker::ClassDeclarations, wxString(), texts.headerName);
        if (declared.Found())
            m_lookup = CppScopesAt(texts.Reading(MarkerFile::CppHeader), declared.place.line).namespaces;
    }
}

wxString CppNameSpeller::Spell(NameEntity entity, const wxString& name)
{
    switch (entity) {
    case NameEntity::GeneratedId:
    case NameEntity::GeneratedFunction:
        if (FindStockIdentifier(name))
            return Toolkit(name);
        return Generated(name);
    case NameEntity::GeneratedModule:
        return wxString();
    case NameEntity::Toolkit:
        if (const wxString wxName = CppWxMacroName(name); !wxName.empty() && m_units->PrefixedMacros())
            return Toolkit(wxName);
        return Toolkit(name);
    case NameEntity::UserClass:
        return UserClass(name.empty() ? m_place.className : name);
    case NameEntity::Object:
        break;
    }
    return "this";
}

const wxString& CppNameSpeller::FileName() const
{
    return m_place.file == MarkerFile::CppHeader ? m_texts.headerName : m_texts.sourceName;
}

int CppNameSpeller::PlaceLine() const
{
    return std::max(1, m_line);
}

wxString CppNameSpeller::Generated(const wxString& name)
{
    const CppLookup lookup{name, CppLookup::Meaning::Generated};
    const std::vector<CppFound> found = Declarations(lookup);
    const CppFound* meant = Meant(found);
    const CppBinding first = First(lookup);
    switch (first.kind) {
    case CppBinding::Kind::Macro:
        // A macro takes the name wherever it stands: one that isn't the
        // generated code's can't be got round.
        if (const CppFound* stray = StrayMacro(
                first.found, [&](const CppFound& macro) { return !meant || !SameDeclaration(macro, *meant); })) {
            Refuse(MacroRefusal(*stray, name, _("the generated code's")));
            return wxString();
        }
        return name;
    case CppBinding::Kind::Unseen:
        return name;
    case CppBinding::Kind::Doubt:
        // A file that can't be read may declare it where it can't be
        // told: written as the file would name it too; but not in a
        // header whose source includes the generated header, which
        // declares it, below its #include of the header.
        if (!meant && !GeneratedBelowHeader())
            return name;
        break;
    case CppBinding::Kind::Member:
        // Past the member, a doubt may declare it (but not there).
        if (!meant && !GeneratedBelowHeader() && DoubtPast(lookup, first))
            return "::" + name;
        break;
    case CppBinding::Kind::None:
    case CppBinding::Kind::Namespace:
        break;
    }
    if (!meant) {
        Refuse(NotDeclaredRefusal(name));
        return wxString();
    }
    // Declarations of the user's alone, where a file of the class
    // includes the generated header that declares the name, are not
    // the one the wizard means.
    const wxString header = HeaderDeclaring(name);
    if (!FromGenerated(*meant) && header.EndsWith("_pnx.h")) {
        Refuse(wxString::Format(_("%s, line %d: the generated header is not included above this line, so %s "
                                  "written here would name the one %s declares at line %d, not the generated "
                                  "code's. Include \"%s\" in this file above line %d."),
                                FileName(), PlaceLine(), name, FileOf(found.front()), LineOf(found.front()),
                                header, PlaceLine()));
        return wxString();
    }
    return Shortest(*meant, first);
}

wxString CppNameSpeller::Shortest(const CppFound& meant, const CppBinding& first) const
{
    const std::vector<wxString>& declared = meant.declared.namespaces;
    size_t shared = 0;
    while (shared < declared.size() && shared < m_at.size() && declared[shared] == m_at[shared])
        ++shared;
    if (NamespacePrefix(std::vector<wxString>(declared.begin(), declared.begin() + static_cast<std::ptrdiff_t>(shared)),
               m_lookup)) {
        if (shared == declared.size()) {
            if (Is(first, meant) && first.depth == shared)
                return meant.declared.name;
        } else {
            const CppBinding binding = First({declared[shared], CppLookup::Meaning::Any});
            if (binding.kind == CppBinding::Kind::Namespace && binding.own && binding.depth == shared) {
                wxString written;
                for (size_t i = shared; i < declared.size(); ++i)
                    written << declared[i] << "::";
                return written + meant.declared.name;
            }
        }
    }
    return CppNameFromGlobal(declared, meant.declared.name);
}

wxString CppNameSpeller::Toolkit(const wxString& name)
{
    const CppLookup lookup{name, CppLookup::Meaning::Toolkit};
    const CppBinding first = First(lookup);
    switch (first.kind) {
    case CppBinding::Kind::Macro:
        if (const CppFound* stray = StrayMacro(
                first.found, [](const CppFound& macro) { return macro.from != CppFound::From::Toolkit; })) {
            Refuse(MacroRefusal(*stray, name, _("the toolkit's")));
            return wxString();
        }
        return ToolkitMacro(name);
    case CppBinding::Kind::Doubt:
    case CppBinding::Kind::Unseen:
        // A file that can't be read may declare it, or the toolkit's
        // macro of it.
        if (ToolkitNameIsMacro(name))
            return ToolkitMacro(name);
        return first.kind == CppBinding::Kind::Unseen ? name : "::" + name;
    case CppBinding::Kind::Namespace:
        if (first.depth == 0 && first.own && Holds(first, CppFound::From::Toolkit))
            return name;
        break;
    case CppBinding::Kind::None:
    case CppBinding::Kind::Member:
        break;
    }
    // Nothing binds it, or a nearer binding of the user's does: written
    // from the global namespace, where the toolkit's headers declare it
    // or a doubt past the binding may.
    bool declared = false;
    for (const CppFound& found : Declarations(lookup))
        declared = declared || found.from == CppFound::From::Toolkit;
    if (!declared && !(first.Binds() && DoubtPast(lookup, first))) {
        const int last = m_units->own.LastToolkitLineAbove(m_line);
        const int line = last >= 0 ? last + 1 : PlaceLine();
        const wxString header = ToolkitHeaderFor(name);
        const wxString include = header == "wx/wx.h" ? wxString::Format(_("Include <%s>"), header)
                                                     : wxString::Format(_("Include <%s> (or <wx/wx.h>)"), header);
        Refuse(wxString::Format(_("%s, line %d: no header included above line %d declares the toolkit's %s. "
                                  "%s beside the file's other includes."),
                                FileName(), line, PlaceLine(), name, include));
        return wxString();
    }
    // A macro can't be written so.
    if (ToolkitNameIsMacro(name)) {
        Refuse(HidingRefusal(first, name, wxString()));
        return wxString();
    }
    return "::" + name;
}

wxString CppNameSpeller::ToolkitMacro(const wxString& name)
{
    wxString named;
    wxString how;
    if (name.StartsWith("EVT_")) {
        named = "wxEVT_" + name.Mid(4);
        how = wxString::Format(_("which %s names where it expands"), name);
    } else if (name.StartsWith("wx")) {
        named = name;
    }
    if (!named.empty()) {
        const CppBinding binding = First({named, CppLookup::Meaning::Any});
        if (UserBinding(binding)) {
            Refuse(HidingRefusal(binding, named, how));
            return wxString();
        }
    }
    return name;
}

bool CppNameSpeller::Holds(const CppBinding& binding, CppFound::From from)
{
    for (const CppFound& declared : binding.found)
        if (declared.from == from)
            return true;
    return false;
}

bool CppNameSpeller::UserBinding(const CppBinding& binding)
{
    return binding.kind == CppBinding::Kind::Member || binding.kind == CppBinding::Kind::Macro ||
           (binding.kind == CppBinding::Kind::Namespace && (binding.depth > 0 || !binding.own));
}

bool CppNameSpeller::FromGenerated(const CppFound& declared) const
{
    return declared.from == CppFound::From::UnreadGenerated ||
           (declared.from == CppFound::From::File && Widest().files[declared.declared.file].generated);
}

const CppFound* CppNameSpeller::Meant(const std::vector<CppFound>& found) const
{
    for (const CppFound& declared : found)
        if (FromGenerated(declared))
            return &declared;
    const CppUnitAbove& unit = Widest();
    for (const CppFound& declared : found)
        if (declared.from != CppFound::From::File ||
            (unit.files[declared.declared.file].at != CppUnitFile::kOwnLines &&
             !(declared.declared.file == 0 && unit.files[0].beside)))
            return &declared;
    return found.empty() ? nullptr : &found.front();
}

const UndecidedBranch* CppNameSpeller::UndecidedAround(const CppFound& declared, wxString* file) const
{
    if (declared.from != CppFound::From::File)
        return nullptr;
    const CppUnitAbove& unit = Widest();
    size_t in = 0;
    const UndecidedBranch* branch = unit.UndecidedAround(declared.declared.file, declared.declared.own, &in);
    if (branch && file)
        *file = unit.files[in].name.empty() ? FileName() : unit.files[in].name;
    return branch;
}

const CppFound* CppNameSpeller::StrayMacro(const std::vector<CppFound>& found,
                                           const std::function<bool(const CppFound&)>& stray) const
{
    const CppFound* maybe = nullptr;
    for (const CppFound& macro : found) {
        if (!stray(macro))
            continue;
        if (!UndecidedAround(macro))
            return &macro;
        if (!maybe)
            maybe = &macro;
    }
    return maybe;
}

wxString CppNameSpeller::MacroRefusal(const CppFound& macro, const wxString& name, const wxString& whose) const
{
    const wxString file = FileOf(macro);
    wxString ifFile;
    if (const UndecidedBranch* branch = UndecidedAround(macro, &ifFile)) {
        // The reader can't tell whether the build reads its #define: it
        // says so, and what it couldn't decide.
        const wxString where = ifFile == file ? wxString::Format(_("line %d"), branch->ifLine + 1)
                                              : wxString::Format(_("%s, line %d"), ifFile, branch->ifLine + 1);
        return wxString::Format(_("%s, line %d may define %s as a macro (under the #if at %s, which the reader "
                                  "can't decide here: %s), which would replace %s %s in the code written at line %d "
                                  "of %s. Rename the macro, or #undef it above that line."),
                                file, LineOf(macro), name, where, branch->why, whose, name, PlaceLine(), FileName());
    }
    return wxString::Format(_("%s, line %d defines %s as a macro, which replaces %s %s in the code written at "
                              "line %d of %s. Rename the macro, or #undef it above that line."),
                            file, LineOf(macro), name, whose, name, PlaceLine(), FileName());
}

wxString CppNameSpeller::HidingRefusal(const CppBinding& hiding, const wxString& name, const wxString& how) const
{
    const wxString what = hiding.owner.empty()
                              ? wxString::Format(_("%s, line %d declares %s"), hiding.file, hiding.line, name)
                              : wxString::Format(_("%s, line %d declares %s in the class %s"), hiding.file,
                                                 hiding.line, name, hiding.owner);
    return wxString::Format(_("%s, which hides the toolkit's %s%s%s in the code written at line %d of %s. Rename "
                              "that declaration."),
                            what, name, how.empty() ? "" : ", ", how, PlaceLine(), FileName());
}

wxString CppNameSpeller::NotDeclaredRefusal(const wxString& name) const
{
    wxString include = _("the generated header");
    const wxString path = HeaderDeclaring(name);
    if (!path.empty())
        include = "\"" + path + "\"";
    return wxString::Format(_("%s, line %d: nothing above this line declares %s, neither the file nor a header it "
                              "includes (the generated header is not among them), so the code "
                              "written here could not name it. Include %s in this file above line %d."),
                            FileName(), PlaceLine(), name, include, PlaceLine());
}

wxString CppNameSpeller::HeaderDeclaring(const wxString& name) const
{
    wxString path;
    for (MarkerFile file : {MarkerFile::CppSource, MarkerFile::CppHeader}) {
        const SourceStructure& reading = m_texts.Reading(file);
        for (const IncludedReading& included : reading.includedFiles) {
            if (!FindTopName(*included.structure, name))
                continue;
            if (included.path.EndsWith("_pnx.h"))
                return included.path;
            if (path.empty())
                path = included.path;
        }
        // A generated header the file includes that can't be read (not
        // written yet, found only through the compiler's search path)
        // declares the generated names.
        for (const DeclaredName& include : reading.includes) {
            const wxString written = include.name.Mid(1, include.name.length() - 2);
            if (include.name.StartsWith("\"") && written.EndsWith("_pnx.h") && !ReadInclude(reading, include.line))
                return written;
        }
    }
    return path;
}

bool CppNameSpeller::GeneratedBelowHeader() const
{
    if (m_place.file != MarkerFile::CppHeader || m_texts.sourceName == m_texts.headerName)
        return false;
    const SourceStructure& source = m_texts.Reading(MarkerFile::CppSource);
    const int header = CppIncludeOfHeader(source, m_texts.headerName);
    if (header < 0)
        return false;
    for (const DeclaredName& include : source.includes)
        if (include.line > header && include.name.StartsWith("\"") && include.name.EndsWith("_pnx.h\""))
            return true;
    return false;
}

bool CppNameSpeller::ReadInclude(const SourceStructure& reading, int line)
{
    for (const IncludedReading& included : reading.includedFiles)
        if (included.includer < 0 && included.line == line)
            return true;
    return false;
}

wxString CppNameSpeller::UserClass(const wxString& className)
{
    if (m_place.scope == NamePlace::Scope::NewClass)
        return NewClass(className);
    // In the header the class's own members stand inside it.
    if (m_place.file == MarkerFile::CppHeader)
        return className;
    return ClassNameAt(className);
}

wxString CppNameSpeller::ClassNameAt(const wxString& className)
{
    const SourceStructure& header = m_texts.Reading(MarkerFile::CppHeader);
    int first = 0;
    int end = 0;
    ClassMarkerRange(m_texts.MarkerLines(MarkerFile::CppHeader), className, &first, &end);
    const DeclaredClass* declared = ClassHolding(header, className, first);
    if (!declared)
        declared = ClassAt(header, first);
    if (!declared)
        return className;
    const CppScopes scopes = CppClassScopes(header, *declared);
    const std::vector<wxString> at = ReopenedAt();
    const wxString name = CppNameReachedFrom(scopes, at);
    if (name.empty()) {
        Refuse(CppDefinitionPlaceFault(scopes, m_texts.headerName, declared->head, m_texts.sourceName,
                                       m_place.line, m_at));
        return name;
    }
    return ShortestClassName(scopes, name, at);
}

std::vector<wxString> CppNameSpeller::ReopenedAt() const
{
    std::vector<wxString> at = Widest().Reopened(m_at);
    if (at == m_at && m_units->HeaderUnit())
        at = m_units->HeaderUnit()->Reopened(m_at);
    return at;
}

wxString CppNameSpeller::NewClass(const wxString& className)
{
    const SourceLines& headerMarks = m_texts.MarkerLines(MarkerFile::CppHeader);
    const MarkerSearch marker =
        FindMarker(headerMarks, MarkerFile::CppHeader, Marker::ClassDeclarations, wxString(), m_texts.headerName);
    const int headerLine = marker.Found() ? marker.place.line : 0;
    const SourceStructure& header = m_texts.Reading(MarkerFile::CppHeader);
    CppScopes declared = CppScopesAt(header, headerLine);
    if (m_place.file == MarkerFile::CppHeader) {
        // The whole header: a name declared below the marker collides as well.
        for (const CppUnitName& taken : m_units->own.Find(className, std::numeric_limits<int>::max()))
            if (taken.macro || taken.namespaces == declared.namespaces) {
                Refuse(wxString::Format(_("%s, line %d already declares \"%s\" where the new class would go. "
                                          "Choose another class name."),
                                        m_texts.headerName, taken.line + 1, className));
                return wxString();
            }
        return className;
    }
    declared.classes.push_back(className);
    const std::vector<wxString> at = ReopenedAt();
    const wxString name = CppNameReachedFrom(declared, at);
    if (name.empty()) {
        Refuse(CppDefinitionPlaceFault(declared, m_texts.headerName, headerLine, m_texts.sourceName,
                                       m_place.line - 1, m_at));
        return name;
    }
    return ShortestClassName(declared, name, at);
}

wxString CppNameSpeller::ShortestClassName(const CppScopes& declared, const wxString& reached,
                                          const std::vector<wxString>& at) const
{
    const CppLineLookup lookup{&Widest(), m_units->HeaderUnit(), at, m_line, m_units->own.IncludesAbove(m_line)};
    return CppShortestClassName(lookup, declared, reached);
}

}  // namespace cppspell

std::unique_ptr<NameSpeller> MakeCppNameSpeller(const MergeTexts& texts, const NamePlace& place)
{
    return std::make_unique<cppspell::CppNameSpeller>(texts, place, cppspell::ReadUnitsOf(texts, place.file));
}

std::vector<std::unique_ptr<NameSpeller>> MakeCppNameSpellers(const MergeTexts& texts,
                                                              const std::vector<NamePlace>& places)
{
    std::vector<std::unique_ptr<NameSpeller>> spellers;
    std::shared_ptr<const cppspell::CppUnits> units[2];
    for (const NamePlace& place : places) {
        const size_t file = place.file == MarkerFile::CppHeader ? 0 : 1;
        if (!spellers.empty() && units[file] &&
            dynamic_cast<cppspell::CppNameSpeller*>(spellers.front().get())) {
            spellers.push_back(std::make_unique<cppspell::CppNameSpeller>(texts, place, units[file]));
            continue;
        }
        // The first of each file as every speller is made (a skeleton's
        // while the checks ask for it), then its reading shared.
        spellers.push_back(MakeNameSpeller(texts, place));
        if (const auto* cpp = dynamic_cast<const cppspell::CppNameSpeller*>(spellers.back().get()))
            units[file] = cpp->Units();
    }
    return spellers;
}
