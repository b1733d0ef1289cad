// C++ names are reached at a line when the translation unit declares them
// above it (wizards/CppTranslationUnit.h): the generated header's
// identifiers and dialog functions in the namespaces its #include stands
// in, the toolkit's names through the toolkit headers included
// (wizards/CppToolkitHeaders.h), the user's class qualified as the line's
// namespaces reach it.
//
// Declared above is not enough: a name the wizard writes without a
// qualifier reaches the first binding the language finds, and a nearer one
// of the user's hides the one the wizard means (the handler is never
// called, the getter finds no window). So the speller looks the name up as
// the compiler does at the line: a macro first, wherever it stands; inside
// the class's members and its event table, the class's own members, then
// its bases' (where the file or a quoted header declares them), then its
// outer classes'; then the namespaces around, innermost first. Where that
// binding isn't the one meant, the name is qualified from the global
// namespace ("::ID_BUY", "::shop_ids::ID_BUY", "::wxCommandEvent"); a
// macro can't be got round, so the speller refuses naming its #define.
//
// A file that includes nothing at all is the tail of a translation unit
// that someone else puts together (a header that relies on its includers,
// the lines the program's own tests hand the wizards): what stands above it
// can't be seen, so its names keep their plain spelling there. A header
// that the source beside it includes is read in that source's unit: what
// the source brings in above its #include of the header (a precompiled
// header, "wx/wxprec.h" and its "wx/wx.h") stands above the header's first
// line. Once a file shows its includes, they decide; but a header it
// includes that can't be read (from another directory of the compiler's
// search) may declare anything, and then a name not found is spelled
// plainly too.
//
// Where a header can't reach a name (a class header that doesn't include
// the generated header, a toolkit class none of its headers declares), the
// speller refuses rather than adding an include: an include the user didn't
// write may change what the header's other lines mean (a generated header
// that the source includes inside a namespace, whose guard would then keep
// that second include empty).
#include "wizards/CppNameSpelling.h"

#include "model/Identifiers.h"
#include "wizards/CppToolkitHeaders.h"
#include "wizards/CppTranslationUnit.h"
#include "wizards/SourceDeclarations.h"

#include <wx/intl.h>

#include <limits>
#include <set>
#include <memory>
#include <optional>

namespace {

// A lookup goes through at most so many classes (the place's, its bases'
// and outer classes').
constexpr size_t kMaxClasses = 64;

// The units of one file, read once for all the spellers of a merge: the
// file's own, and for a header the source includes, the one with the
// source's lines above its #include of the header standing above it (made
// when first asked for).
struct CppUnits
{
    const MergeTexts* texts = nullptr;
    MarkerFile file = MarkerFile::CppSource;
    CppUnitAbove own;
    mutable std::unique_ptr<CppUnitAbove> beside;
    mutable bool besideRead = false;

    // The header's unit with the source's lines above its #include of the
    // header standing above it; nullptr for the source, or where the
    // source doesn't include the header.
    const CppUnitAbove* Beside() const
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
};

std::shared_ptr<const CppUnits> ReadUnitsOf(const MergeTexts& texts, MarkerFile file)
{
    auto units = std::make_shared<CppUnits>();
    units->texts = &texts;
    units->file = file;
    units->own = ReadCppUnit(texts.Lines(file), texts.Reading(file),
                             file == MarkerFile::CppHeader ? texts.headerName : texts.sourceName);
    return units;
}

// The binding the language finds first for a name written without a
// qualifier, where it isn't a declaration at namespace level.
struct CppHiding
{
    wxString file;
    int line = -1;  // counted from 1
    // Empty for a macro; else the class whose member it is.
    wxString owner;
    bool Found() const { return line > 0; }
};

// A name of the toolkit's that is a macro (an event table's entry, TRUE):
// the compiler replaces it before any lookup.
bool ToolkitMacroName(const wxString& name)
{
    if (name.StartsWith("wx"))
        return false;
    for (const wxUniChar c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return !name.empty();
}

// "wxID_OK", "wxEXPAND", "wxDEFAULT_DIALOG_STYLE": a constant the toolkit
// declares as an enumerator or as a macro, so that "::" before it may not
// compile.
bool ToolkitConstantName(const wxString& name)
{
    return name.StartsWith("wx") && ToolkitMacroName(name.Mid(2));
}

class CppNameSpeller : public NameSpeller
{
public:
    CppNameSpeller(const MergeTexts& texts, const NamePlace& place, std::shared_ptr<const CppUnits> units)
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
    }

    const std::shared_ptr<const CppUnits>& Units() const { return m_units; }

    wxString Spell(NameEntity entity, const wxString& name) override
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
            return Toolkit(name);
        case NameEntity::UserClass:
            return UserClass(name.empty() ? m_place.className : name);
        case NameEntity::Object:
            break;
        }
        return "this";
    }

private:
    // The file's name in the messages.
    const wxString& FileName() const
    {
        return m_place.file == MarkerFile::CppHeader ? m_texts.headerName : m_texts.sourceName;
    }

    // The line the new lines go below (counted from 1): their marker's.
    int PlaceLine() const { return std::max(1, m_line); }

    // The unit that reaches the name: the file's own, else (a header) the
    // one with the source beside it above; the file's own when neither does.
    template <typename Reaches>
    const CppUnitAbove& UnitReaching(Reaches reaches) const
    {
        if (reaches(m_units->own))
            return m_units->own;
        const CppUnitAbove* beside = m_units->Beside();
        return beside && reaches(*beside) ? *beside : m_units->own;
    }

    // The unit with everything above the file's lines: for a header the
    // source includes, the source's lines above its #include too. A macro
    // anywhere in it replaces the name.
    const CppUnitAbove& Widest() const
    {
        const CppUnitAbove* beside = m_units->Beside();
        return beside ? *beside : m_units->own;
    }

    // A macro of the name above the line that isn't the declaration the
    // wizards mean (none for the toolkit's names), or none.
    std::optional<CppUnitName> StrayMacro(const wxString& name, bool generated) const
    {
        const CppUnitAbove& widest = Widest();
        const std::vector<CppUnitName> found = widest.Find(name, m_line);
        if (found.empty())
            return std::nullopt;
        const CppUnitName* meant = generated ? &Meant(widest, found) : nullptr;
        for (const CppUnitName& declared : found)
            if (declared.macro && &declared != meant)
                return declared;
        return std::nullopt;
    }

    wxString Generated(const wxString& name)
    {
        // A macro takes the name wherever it stands: one that isn't the
        // generated code's can't be got round.
        if (const std::optional<CppUnitName> macro = StrayMacro(name, true)) {
            Refuse(MacroRefusal(Widest(), *macro, name, _("the generated code's")));
            return wxString();
        }
        // The unit where the generated header declares the name, else the
        // first that declares it at all.
        const auto generated = [&](const CppUnitAbove& reading) {
            for (const CppUnitName& declared : reading.Find(name, m_line))
                if (reading.files[declared.file].generated)
                    return true;
            return false;
        };
        const CppUnitAbove* beside = m_units->Beside();
        const CppUnitAbove& unit =
            !generated(m_units->own) && beside && generated(*beside)
                ? *beside
                : UnitReaching([&](const CppUnitAbove& reading) {
                      return !reading.IncludesAbove(m_line) || !reading.Find(name, m_line).empty() ||
                             reading.UnreadAbove(m_line);
                  });
        if (!unit.IncludesAbove(m_line))
            return name;
        const std::vector<CppUnitName> found = unit.Find(name, m_line);
        // Declarations of the user's alone, where a file of the class
        // includes the generated header that declares the name, are not
        // the one the wizard means.
        if (found.empty()) {
            if (unit.UnreadAbove(m_line))
                return name;
            Refuse(NotDeclaredRefusal(name));
            return wxString();
        }
        const wxString header = HeaderDeclaring(name);
        if (!generated(unit) && header.EndsWith("_pnx.h")) {
            Refuse(wxString::Format(_("%s, line %d: the generated header is not included above this line, so %s "
                                      "written here would name the one %s declares at line %d, not the generated "
                                      "code's. Include \"%s\" in this file above line %d."),
                                    FileName(), PlaceLine(), name, FileOf(unit, found.front()), found.front().own + 1,
                                    header, PlaceLine()));
            return wxString();
        }
        const CppUnitName& meant = Meant(unit, found);
        if (meant.macro)
            return name;
        if (!Prefix(meant.namespaces, m_lookup))
            return CppNameFrom(meant.namespaces, m_at, name);
        // Where the bare name would reach another binding, the name is
        // written from the global namespace.
        if (ClassMember(name).Found() || !NamespaceBindingIs(found, meant))
            return CppNameFromGlobal(meant.namespaces, name);
        return CppNameFrom(meant.namespaces, m_at, name);
    }

    wxString Toolkit(const wxString& name)
    {
        const CppUnitAbove& unit = UnitReaching([&](const CppUnitAbove& reading) {
            return !reading.IncludesAbove(m_line) || reading.ToolkitDeclaresAbove(name, m_line) ||
                   reading.UnreadAbove(m_line);
        });
        if (!Writable(unit, name))
            return wxString();
        if (!unit.IncludesAbove(m_line) || unit.ToolkitDeclaresAbove(name, m_line) || unit.UnreadAbove(m_line))
            return m_toolkitQualified ? "::" + name : name;
        const int last = unit.LastToolkitLineAbove(m_line);
        const int line = last >= 0 ? last + 1 : PlaceLine();
        Refuse(wxString::Format(_("%s, line %d: no header included above line %d declares the toolkit's %s. Include "
                                  "<%s> (or <wx/wx.h>) beside the file's other includes."),
                                FileName(), line, PlaceLine(), name, ToolkitHeaderFor(name)));
        return wxString();
    }

    // Whether the toolkit's name can be written here; sets
    // m_toolkitQualified where the bare name would reach a binding of the
    // user's and "::" gets round it, else refuses naming that binding.
    bool Writable(const CppUnitAbove& unit, const wxString& name)
    {
        m_toolkitQualified = false;
        if (const std::optional<CppUnitName> macro = StrayMacro(name, false)) {
            Refuse(MacroRefusal(Widest(), *macro, name, _("the toolkit's")));
            return false;
        }
        // An event table's entry expands to the event type's name, looked
        // up where it stands.
        if (name.StartsWith("EVT_")) {
            const wxString type = "wxEVT_" + name.Mid(4);
            const CppHiding hiding = FirstUserBinding(unit, type);
            if (hiding.Found()) {
                Refuse(HidingRefusal(hiding, type, wxString::Format(_("which %s names where it expands"), name)));
                return false;
            }
            return true;
        }
        if (ToolkitMacroName(name))
            return true;
        const CppHiding hiding = FirstUserBinding(unit, name);
        if (!hiding.Found())
            return true;
        if (ToolkitConstantName(name)) {
            Refuse(HidingRefusal(hiding, name, wxString()));
            return false;
        }
        m_toolkitQualified = true;
        return true;
    }

    // A binding of the user's that the bare name would reach before the
    // toolkit's (which is at the global namespace): a member of the class
    // or its bases, a declaration in a namespace around.
    CppHiding FirstUserBinding(const CppUnitAbove& unit, const wxString& name)
    {
        if (const std::optional<CppUnitName> macro = StrayMacro(name, false))
            return {FileOf(Widest(), *macro), macro->own + 1, wxString()};
        CppHiding member = ClassMember(name);
        if (member.Found())
            return member;
        const std::vector<CppUnitName> found = unit.Find(name, m_line);
        for (size_t depth = m_lookup.size(); depth > 0; --depth)
            for (const CppUnitName& declared : found)
                if (!declared.macro && declared.namespaces.size() == depth && Prefix(declared.namespaces, m_lookup))
                    return {FileOf(unit, declared), declared.own + 1, wxString()};
        return CppHiding();
    }

    // Of the declarations found, the one the wizards mean: the generated
    // header's, else one a header declares, else the first.
    static const CppUnitName& Meant(const CppUnitAbove& unit, const std::vector<CppUnitName>& found)
    {
        for (const CppUnitName& declared : found)
            if (unit.files[declared.file].generated)
                return declared;
        for (const CppUnitName& declared : found)
            if (unit.files[declared.file].at != CppUnitFile::kOwnLines && !(declared.file == 0 && unit.files[0].beside))
                return declared;
        return found.front();
    }

    // Whether the innermost namespace around the lookup that declares the
    // name declares the one meant.
    bool NamespaceBindingIs(const std::vector<CppUnitName>& found, const CppUnitName& meant) const
    {
        for (size_t depth = m_lookup.size() + 1; depth-- > 0;) {
            bool here = false;
            bool meantHere = false;
            for (const CppUnitName& declared : found)
                if (!declared.macro && declared.namespaces.size() == depth && Prefix(declared.namespaces, m_lookup)) {
                    here = true;
                    meantHere = meantHere || &declared == &meant;
                }
            if (here)
                return meantHere;
        }
        return true;
    }

    static bool Prefix(const std::vector<wxString>& prefix, const std::vector<wxString>& of)
    {
        return prefix.size() <= of.size() && std::equal(prefix.begin(), prefix.end(), of.begin());
    }

    wxString FileOf(const CppUnitAbove& unit, const CppUnitName& declared) const
    {
        const CppUnitFile& file = unit.files[declared.file];
        return file.name.empty() ? FileName() : file.name;
    }

    // The class the place stands in: the one the markers name, whose
    // members and event table the wizard writes; nullptr for a new class.
    const DeclaredClass* PlaceClass() const
    {
        if (m_place.scope == NamePlace::Scope::NewClass || m_place.className.empty())
            return nullptr;
        const SourceStructure& header = m_texts.Reading(MarkerFile::CppHeader);
        int first = 0;
        int end = 0;
        ClassMarkerRange(m_texts.MarkerLines(MarkerFile::CppHeader), m_place.className, &first, &end);
        if (first < 0)
            return nullptr;
        const DeclaredClass* declared = ClassHolding(header, m_place.className, first);
        return declared ? declared : ClassAt(header, first);
    }

    // A member of the place's class, of its bases or its outer classes,
    // in the order the language looks.
    CppHiding ClassMember(const wxString& name) const
    {
        if (!m_class)
            return CppHiding();
        const SourceStructure& header = m_texts.Reading(MarkerFile::CppHeader);
        std::set<const DeclaredClass*> seen;
        return MemberIn(*m_class, m_texts.Header(), header, m_texts.headerName, name, seen);
    }

    CppHiding MemberIn(const DeclaredClass& declared, const SourceLines& lines, const SourceStructure& reading,
                       const wxString& file, const wxString& name, std::set<const DeclaredClass*>& seen) const
    {
        // Each class once: a class that derives from itself through
        // others, or bases shared along several paths, add nothing more.
        if (seen.size() > kMaxClasses || !seen.insert(&declared).second)
            return CppHiding();
        for (const DeclaredName& member : declared.members)
            if (member.name == name)
                return {file, member.line + 1, declared.name};
        for (const wxString& base : CppClassBases(lines, declared)) {
            const size_t colons = base.rfind("::");
            const wxString last = colons == wxString::npos ? base : base.Mid(colons + 2);
            const DeclaredClass* same = nullptr;
            for (const DeclaredClass& other : reading.classes)
                if (other.name == last && &other != &declared && other.head < declared.head)
                    same = &other;
            CppHiding found;
            size_t index = 0;
            if (same) {
                found = MemberIn(*same, lines, reading, file, name, seen);
            } else if (const DeclaredClass* other = Widest().FindClass(base, &index)) {
                const CppUnitFile& holder = Widest().files[index];
                found = MemberIn(*other, *holder.lines, *holder.reading, holder.name.empty() ? FileName() : holder.name,
                                 name, seen);
            }
            if (found.Found())
                return found;
        }
        if (declared.outer >= 0 && static_cast<size_t>(declared.outer) < reading.classes.size())
            return MemberIn(reading.classes[static_cast<size_t>(declared.outer)], lines, reading, file, name, seen);
        return CppHiding();
    }

    wxString MacroRefusal(const CppUnitAbove& unit, const CppUnitName& macro, const wxString& name,
                          const wxString& whose) const
    {
        return wxString::Format(_("%s, line %d defines %s as a macro, which replaces %s %s in the code written at "
                                  "line %d of %s. Rename the macro, or #undef it above that line."),
                                FileOf(unit, macro), macro.own + 1, name, whose, name, PlaceLine(), FileName());
    }

    wxString HidingRefusal(const CppHiding& hiding, const wxString& name, const wxString& how) const
    {
        const wxString what = hiding.owner.empty()
                                  ? wxString::Format(_("%s, line %d declares %s"), hiding.file, hiding.line, name)
                                  : wxString::Format(_("%s, line %d declares %s in the class %s"), hiding.file,
                                                     hiding.line, name, hiding.owner);
        return wxString::Format(_("%s, which hides the toolkit's %s%s%s in the code written at line %d of %s. Rename "
                                  "that declaration."),
                                what, name, how.empty() ? "" : ", ", how, PlaceLine(), FileName());
    }

    // Nothing above the line declares the generated name: the header to
    // include, as this file would write it, where another file of the
    // class includes one that declares it.
    wxString NotDeclaredRefusal(const wxString& name) const
    {
        wxString include = _("the generated header");
        const wxString path = HeaderDeclaring(name);
        if (!path.empty())
            include = "\"" + path + "\"";
        return wxString::Format(_("%s, line %d: nothing above this line declares %s, neither the file nor a header it "
                                  "includes by a quoted path (the generated header is not among them), so the code "
                                  "written here could not name it. Include %s in this file above line %d."),
                                FileName(), PlaceLine(), name, include, PlaceLine());
    }

    wxString HeaderDeclaring(const wxString& name) const
    {
        wxString path;
        for (MarkerFile file : {MarkerFile::CppSource, MarkerFile::CppHeader})
            for (const IncludedReading& included : m_texts.Reading(file).includedFiles) {
                if (!FindTopName(*included.structure, name))
                    continue;
                if (included.path.EndsWith("_pnx.h"))
                    return included.path;
                if (path.empty())
                    path = included.path;
            }
        return path;
    }

    wxString UserClass(const wxString& className)
    {
        if (m_place.scope == NamePlace::Scope::NewClass)
            return NewClass(className);
        // In the header the class's own members stand inside it.
        if (m_place.file == MarkerFile::CppHeader)
            return className;
        return ClassNameAt(className);
    }

    // The class as code at the source's line names it: qualified by the
    // namespaces (and outer classes) that hold the class in the header but
    // not that line, or refused where that line stands in a namespace that
    // doesn't hold the class.
    wxString ClassNameAt(const wxString& className)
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
        const std::vector<wxString>& at = m_at;
        const wxString name = CppNameReachedFrom(scopes, at);
        if (name.empty())
            Refuse(CppDefinitionPlaceFault(scopes, m_texts.headerName, declared->head, m_texts.sourceName,
                                           m_place.line, at));
        return name;
    }

    // A new class below the header's new-class marker: in the header, a
    // name the unit declares in the namespace it goes to is taken (a class
    // template too); in the source, its definitions name it as the
    // source's marker reaches the header's.
    wxString NewClass(const wxString& className)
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
        const std::vector<wxString>& at = m_at;
        const wxString name = CppNameReachedFrom(declared, at);
        if (name.empty())
            Refuse(CppDefinitionPlaceFault(declared, m_texts.headerName, headerLine, m_texts.sourceName,
                                           m_place.line - 1, at));
        return name;
    }

    const MergeTexts& m_texts;
    NamePlace m_place;
    const SourceStructure& m_reading;
    std::shared_ptr<const CppUnits> m_units;
    int m_line = 0;
    // The namespaces that hold the line, and those the lookup of a name
    // goes through after the class (the class's own, in its members).
    std::vector<wxString> m_at;
    std::vector<wxString> m_lookup;
    // The class whose members and event table the place is in, or nullptr.
    const DeclaredClass* m_class = nullptr;
    bool m_toolkitQualified = false;
};

}  // namespace

std::unique_ptr<NameSpeller> MakeCppNameSpeller(const MergeTexts& texts, const NamePlace& place)
{
    return std::make_unique<CppNameSpeller>(texts, place, ReadUnitsOf(texts, place.file));
}

std::vector<std::unique_ptr<NameSpeller>> MakeCppNameSpellers(const MergeTexts& texts,
                                                              const std::vector<NamePlace>& places)
{
    std::vector<std::unique_ptr<NameSpeller>> spellers;
    std::shared_ptr<const CppUnits> units[2];
    for (const NamePlace& place : places) {
        const size_t file = place.file == MarkerFile::CppHeader ? 0 : 1;
        if (!spellers.empty() && units[file] && dynamic_cast<CppNameSpeller*>(spellers.front().get())) {
            spellers.push_back(std::make_unique<CppNameSpeller>(texts, place, units[file]));
            continue;
        }
        // The first of each file as every speller is made (a skeleton's
        // while the checks ask for it), then its reading shared.
        spellers.push_back(MakeNameSpeller(texts, place));
        if (const auto* cpp = dynamic_cast<const CppNameSpeller*>(spellers.back().get()))
            units[file] = cpp->Units();
    }
    return spellers;
}
