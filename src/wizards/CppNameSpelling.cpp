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
// lookup walks these scopes in this order (kCppLookupOrder, one loop:
// First), and the first that binds the name decides:
//   1. Macros: a macro of the name above the line, wherever it stands (the
//      user's, or the toolkit's through a toolkit header included);
//   2. Class: inside the class's members and its event table, the class's
//      own members, its bases' (each base resolved as the compiler does from
//      where its head names it), its outer classes'; a base the unit doesn't
//      declare or declares twice (under #if and #else), or more classes than
//      kMaxClasses, is a doubt;
//   3. Unread: a file included above the line that can't be read (found
//      in none of the folders the build searches, no regular file, past
//      the reader's bounds) may declare the name in any namespace around: a
//      doubt; a header found in the compiler's own folders is the system's
//      and declares none of the names the wizards write;
//   4. Namespaces: the namespaces around, innermost first, ending with the
//      global one; each holds its own declarations, those of the namespaces
//      it opens inline, and those of the namespaces its using-directives
//      name (taken as its own, which is where they are found first at the
//      latest). They hold what the files read declare, the toolkit's names
//      in the global namespace through the toolkit headers included, and the
//      generated names of a generated header that can't be read (not written
//      yet, or found nowhere the build searches) in the namespaces its
//      #include stands in: that line says where they land;
//   5. Unseen: a file that includes nothing above the line is the tail of a
//      translation unit that someone else puts together (a header that
//      relies on its includers, the lines the program's own tests hand the
//      wizards): what stands above it can't be seen.
// A header that the source beside it includes is read in that source's
// unit: what the source brings in above its #include of the header (a
// precompiled header, "wx/wxprec.h" and its "wx/wx.h") stands above the
// header's first line; it is unseen only where it includes nothing itself.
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
// its #define, and a toolkit's name that is a macro is written bare (no
// declaration can hide it). A user's declaration that hides a toolkit's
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
#include "wizards/CppToolkitHeaders.h"
#include "wizards/CppTranslationUnit.h"
#include "wizards/SourceDeclarations.h"

#include <wx/intl.h>

#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

namespace {

// A lookup goes through at most so many classes (the place's, its bases'
// and outer classes'); past them it is a doubt.
constexpr size_t kMaxClasses = 64;
// The using-directives of a unit that are followed; past them, any
// namespace may be named.
constexpr size_t kMaxDirectives = 1024;

// The scopes the lookup of a name written without a qualifier walks, in
// its order (the file's first comment says what each holds).
enum class CppScope
{
    Macros,
    Class,
    Unread,
    Namespaces,
    Unseen,
};
constexpr CppScope kCppLookupOrder[] = {CppScope::Macros, CppScope::Class, CppScope::Unread, CppScope::Namespaces,
                                        CppScope::Unseen};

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
    mutable std::optional<bool> prefixedMacros;
    mutable std::unique_ptr<CppUnitAbove> header;

    // For the source, the unit of the class's header read on its own: the
    // namespaces it opens inline are known though the source's lines may
    // not reach the header (one it can't find). nullptr for the header.
    const CppUnitAbove* HeaderUnit() const
    {
        if (file != MarkerFile::CppSource || texts->Header().empty() || texts->sourceName == texts->headerName)
            return nullptr;
        if (!header)
            header = std::make_unique<CppUnitAbove>(
                ReadCppUnit(texts->Header(), texts->Reading(MarkerFile::CppHeader), texts->headerName));
        return header.get();
    }

    // Whether the toolkit's macros of two names (CppWxMacroName) are
    // written with their "wx" names: as the file's own lines write them,
    // else as the other file of the class (the header's source, the
    // source's header) does; the older names where neither writes one
    // more often.
    bool PrefixedMacros() const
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


// A name looked up, and whose declaration is meant: the generated code's
// (which a generated header that can't be read declares too), the
// toolkit's (which its headers included declare), or any the files hold.
struct CppLookup
{
    enum class Meaning
    {
        Any,
        Generated,
        Toolkit,
    };
    wxString name;
    Meaning meaning = Meaning::Any;
};

// A declaration the lookup finds: one of a file the unit read, or one known
// without reading a file (the toolkit's, in the global namespace; the
// generated header's where it can't be read, in the namespaces its #include
// stands in, counted at that line).
struct CppFound
{
    enum class From
    {
        File,
        Toolkit,
        UnreadGenerated,
    };
    From from = From::File;
    // A known one's: its name, namespaces, line and whether a macro.
    CppUnitName declared;
};

// What the lookup of a name written without a qualifier finds first.
struct CppBinding
{
    enum class Kind
    {
        None,
        // Macros of the name (where: the first's #define).
        Macro,
        // A member of the class, a base or an outer class (where: its line).
        Member,
        // Declarations of a namespace around (depth: how many of the
        // lookup's namespaces hold it, 0 for the global one).
        Namespace,
        // A scope that can't be read, which may bind it.
        Doubt,
        // The lines above a file that includes nothing, which may.
        Unseen,
    };
    Kind kind = Kind::None;
    // The index of its scope in kCppLookupOrder.
    size_t scope = 0;
    // The binding's file and line, for a refusal (a macro: no owner).
    wxString file;
    int line = -1;  // counted from 1
    wxString owner;
    size_t depth = 0;
    std::vector<CppFound> found;
    // Whether each found is the namespace's own (no using-directive of the
    // scope brought it in).
    bool own = true;

    bool Binds() const { return kind != Kind::None; }
};

// A using-directive in effect at the line: the namespace it names, whose
// names are taken as found at the depth of the namespaces around the
// lookup that holds it.
struct ActiveDirective
{
    size_t depth = 0;
    std::vector<wxString> nominated;
};

// A file a class is read from: its lines, its reading, its name in the
// messages and the namespaces its #include stands in.
struct ClassFile
{
    const SourceLines* lines = nullptr;
    const SourceStructure* reading = nullptr;
    wxString name;
    std::vector<wxString> outer;
};

wxString ClassFileBaseName(const wxString& path)
{
    const size_t slash = path.rfind('/');
    return slash == wxString::npos ? path : path.Mid(slash + 1);
}

std::vector<wxString> QualifiedParts(const wxString& name)
{
    std::vector<wxString> parts;
    wxString rest = name;
    for (size_t colons = rest.find("::"); colons != wxString::npos; colons = rest.find("::")) {
        parts.push_back(rest.Left(colons));
        rest = rest.Mid(colons + 2);
    }
    parts.push_back(rest);
    return parts;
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

private:
    // The file's name in the messages.
    const wxString& FileName() const
    {
        return m_place.file == MarkerFile::CppHeader ? m_texts.headerName : m_texts.sourceName;
    }

    // The line the new lines go below (counted from 1): their marker's.
    int PlaceLine() const { return std::max(1, m_line); }

    // The unit the lookup goes through: the file's own, or for a header the
    // source includes, the one with the source's lines above its #include
    // of the header standing above it.
    const CppUnitAbove& Widest() const
    {
        const CppUnitAbove* beside = m_units->Beside();
        return beside ? *beside : m_units->own;
    }

    // ---- The lookup ---------------------------------------------------------------

    // Every declaration of the name above the line that the lookup can find:
    // the unit's files', and for the generated code's name or the toolkit's,
    // those known without a file to read.
    std::vector<CppFound> Declarations(const CppLookup& lookup) const
    {
        const CppUnitAbove& unit = Widest();
        std::vector<CppFound> found;
        for (CppUnitName& declared : unit.Find(lookup.name, m_line))
            found.push_back({CppFound::From::File, std::move(declared)});
        if (lookup.meaning == CppLookup::Meaning::Generated)
            for (const CppUnitUnreadGenerated& include : unit.unreadGenerated)
                if (include.line < m_line) {
                    CppFound generated;
                    generated.from = CppFound::From::UnreadGenerated;
                    generated.declared.name = lookup.name;
                    generated.declared.namespaces = include.outer;
                    generated.declared.line = include.line;
                    found.push_back(std::move(generated));
                }
        if (lookup.meaning == CppLookup::Meaning::Toolkit && unit.ToolkitDeclaresAbove(lookup.name, m_line)) {
            CppFound toolkit;
            toolkit.from = CppFound::From::Toolkit;
            toolkit.declared.name = lookup.name;
            toolkit.declared.macro = ToolkitNameIsMacro(lookup.name);
            found.push_back(std::move(toolkit));
        }
        return found;
    }

    // The first binding of the name written without a qualifier at the
    // line: the scopes of kCppLookupOrder walked from the `from`th on.
    CppBinding First(const CppLookup& lookup, size_t from = 0) const
    {
        const std::vector<CppFound> found = Declarations(lookup);
        for (size_t scope = from; scope < std::size(kCppLookupOrder); ++scope) {
            CppBinding binding = In(kCppLookupOrder[scope], lookup.name, found);
            if (binding.Binds()) {
                binding.scope = scope;
                return binding;
            }
        }
        return CppBinding();
    }

    CppBinding In(CppScope scope, const wxString& name, const std::vector<CppFound>& found) const
    {
        CppBinding binding;
        switch (scope) {
        case CppScope::Macros:
            for (const CppFound& declared : found)
                if (declared.declared.macro) {
                    if (!binding.Binds()) {
                        binding.kind = CppBinding::Kind::Macro;
                        binding.file = FileOf(declared);
                        binding.line = LineOf(declared);
                    }
                    binding.found.push_back(declared);
                }
            break;
        case CppScope::Class:
            if (m_class) {
                std::set<const DeclaredClass*> seen;
                const ClassFile file{&m_texts.Header(), &m_texts.Reading(MarkerFile::CppHeader), m_texts.headerName, {}};
                return MemberIn(*m_class, file, name, seen);
            }
            break;
        case CppScope::Unread:
            if (Widest().UnreadAbove(m_line))
                binding.kind = CppBinding::Kind::Doubt;
            break;
        case CppScope::Namespaces:
            return InNamespaces(Widest(), found);
        case CppScope::Unseen:
            if (!m_units->own.IncludesAbove(m_line))
                binding.kind = CppBinding::Kind::Unseen;
            break;
        }
        return binding;
    }

    // The innermost namespace around the lookup whose scope holds a
    // declaration of the name.
    CppBinding InNamespaces(const CppUnitAbove& unit, const std::vector<CppFound>& found) const
    {
        bool any = false;
        for (const CppFound& declared : found)
            any = any || !declared.declared.macro;
        if (!any)
            return CppBinding();
        const std::vector<ActiveDirective>& directives = Directives(unit);
        for (size_t depth = m_lookup.size() + 1; depth-- > 0;) {
            const std::vector<wxString> scope(m_lookup.begin(), m_lookup.begin() + static_cast<std::ptrdiff_t>(depth));
            CppBinding binding;
            for (const CppFound& declared : found) {
                if (declared.declared.macro)
                    continue;
                const std::vector<wxString> namespaces = unit.Effective(declared.declared.namespaces);
                bool brought = false;
                for (const ActiveDirective& directive : directives)
                    brought = brought || (directive.depth == depth && UsingMayName(directive.nominated, namespaces));
                if (namespaces != scope && !brought)
                    continue;
                if (!binding.Binds()) {
                    binding.kind = CppBinding::Kind::Namespace;
                    binding.depth = depth;
                    binding.file = FileOf(declared);
                    binding.line = LineOf(declared);
                }
                binding.own = binding.own && namespaces == scope && declared.declared.namespaces == scope;
                binding.found.push_back(declared);
            }
            if (binding.Binds())
                return binding;
        }
        return CppBinding();
    }

    // The using-directives above the line whose namespaces hold the lookup,
    // and those the namespaces they name hold (followed through), each
    // with the depth of the namespace around the lookup that holds the
    // first: its names are taken as found there. Read once per speller;
    // past kMaxDirectives, as one directive of any namespace in the
    // innermost namespace around the lookup.
    const std::vector<ActiveDirective>& Directives(const CppUnitAbove& unit) const
    {
        if (m_directivesOf == &unit)
            return m_directives;
        m_directivesOf = &unit;
        std::vector<ActiveDirective>& active = m_directives;
        active.clear();
        const std::vector<CppUnitDirective>& all = unit.Directives();
        if (all.size() > kMaxDirectives) {
            active.push_back({m_lookup.size(), {}});
            return active;
        }
        std::vector<bool> taken(all.size(), false);
        for (size_t i = 0; i < all.size(); ++i) {
            const CppUnitDirective& directive = all[i];
            const std::vector<wxString> in = unit.Effective(directive.in);
            if (directive.line < m_line && NamespacePrefix(in, m_lookup)) {
                active.push_back({in.size(), directive.nominated});
                taken[i] = true;
            }
        }
        for (size_t next = 0; next < active.size(); ++next)
            for (size_t i = 0; i < all.size(); ++i) {
                const CppUnitDirective& directive = all[i];
                if (!taken[i] && directive.line < m_line && UsingMayName(active[next].nominated, unit.Effective(directive.in))) {
                    taken[i] = true;
                    active.push_back({active[next].depth, directive.nominated});
                }
            }
        return active;
    }

    // Whether the binding is the declaration meant, as one of a namespace's
    // own declarations of the name.
    bool Is(const CppBinding& binding, const CppFound& meant) const
    {
        if (binding.kind != CppBinding::Kind::Namespace || !binding.own)
            return false;
        for (const CppFound& declared : binding.found)
            if (SameDeclaration(declared, meant))
                return true;
        return false;
    }

    // ---- The names --------------------------------------------------------------------

    // The generated code's name, where the generated header declares it (in
    // the namespaces its #include stands in, read or not) or else a file of
    // the user's does.
    wxString Generated(const wxString& name)
    {
        const CppLookup lookup{name, CppLookup::Meaning::Generated};
        const std::vector<CppFound> found = Declarations(lookup);
        const CppFound* meant = Meant(found);
        const CppBinding first = First(lookup);
        switch (first.kind) {
        case CppBinding::Kind::Macro:
            // A macro takes the name wherever it stands: one that isn't the
            // generated code's can't be got round.
            for (const CppFound& macro : first.found)
                if (!meant || !SameDeclaration(macro, *meant)) {
                    CppBinding stray;
                    stray.file = FileOf(macro);
                    stray.line = LineOf(macro);
                    Refuse(MacroRefusal(stray, name, _("the generated code's")));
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

    // The declaration meant, spelled as short as the lookup is proven to
    // reach it: bare where the first binding of the name is it, in a
    // namespace around; else from the namespace it shares with the line;
    // from the global namespace else.
    wxString Shortest(const CppFound& meant, const CppBinding& first) const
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

    // The toolkit's name, which its headers declare in the global namespace.
    wxString Toolkit(const wxString& name)
    {
        const CppLookup lookup{name, CppLookup::Meaning::Toolkit};
        const CppBinding first = First(lookup);
        switch (first.kind) {
        case CppBinding::Kind::Macro:
            for (const CppFound& macro : first.found)
                if (macro.from != CppFound::From::Toolkit) {
                    CppBinding stray;
                    stray.file = FileOf(macro);
                    stray.line = LineOf(macro);
                    Refuse(MacroRefusal(stray, name, _("the toolkit's")));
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

    // The toolkit's macro of the name, which no declaration can hide:
    // written bare where nothing of the user's takes what it names. An event
    // table's entry expands to the event type's name, looked up where it
    // stands; a macro of the toolkit's own names (wxDEFAULT_DIALOG_STYLE)
    // would replace a declaration of the user's; other macros (TRUE) are
    // the toolkit's to define alone.
    wxString ToolkitMacro(const wxString& name)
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

    // Whether a doubt (a file that can't be read, or the lines above a file
    // that includes nothing) binds the name past the binding, in the rest
    // of the lookup.
    bool DoubtPast(const CppLookup& lookup, const CppBinding& nearer) const
    {
        for (CppBinding next = First(lookup, nearer.scope + 1); next.Binds(); next = First(lookup, next.scope + 1))
            if (next.kind == CppBinding::Kind::Doubt || next.kind == CppBinding::Kind::Unseen)
                return true;
        return false;
    }

    static bool Holds(const CppBinding& binding, CppFound::From from)
    {
        for (const CppFound& declared : binding.found)
            if (declared.from == from)
                return true;
        return false;
    }

    // A binding of the user's that the bare name reaches before the
    // toolkit's (which is at the global namespace; a declaration of the
    // user's there clashes with it, and the compiler says so).
    static bool UserBinding(const CppBinding& binding)
    {
        return binding.kind == CppBinding::Kind::Member || binding.kind == CppBinding::Kind::Macro ||
               (binding.kind == CppBinding::Kind::Namespace && (binding.depth > 0 || !binding.own));
    }

    // Whether the declaration is the generated header's.
    bool FromGenerated(const CppFound& declared) const
    {
        return declared.from == CppFound::From::UnreadGenerated ||
               (declared.from == CppFound::From::File && Widest().files[declared.declared.file].generated);
    }

    // Of the declarations found, the one the wizards mean: the generated
    // header's, else one a header declares, else the first; nullptr where
    // none is found.
    const CppFound* Meant(const std::vector<CppFound>& found) const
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

    // Whether two declarations are one: the same line of the same file's
    // text, or the same known one.
    bool SameDeclaration(const CppFound& x, const CppFound& y) const
    {
        if (x.from != y.from)
            return false;
        if (x.from != CppFound::From::File)
            return x.declared.line == y.declared.line && x.declared.namespaces == y.declared.namespaces;
        const CppUnitAbove& unit = Widest();
        return x.declared.own == y.declared.own &&
               unit.files[x.declared.file].lines == unit.files[y.declared.file].lines;
    }

    // The file and line (counted from 1) a declaration stands at, for a
    // refusal: a known one's at the #include that brings it.
    wxString FileOf(const CppFound& declared) const
    {
        if (declared.from != CppFound::From::File)
            return FileName();
        const CppUnitFile& file = Widest().files[declared.declared.file];
        return file.name.empty() ? FileName() : file.name;
    }

    int LineOf(const CppFound& declared) const
    {
        return (declared.from == CppFound::From::File ? declared.declared.own : declared.declared.line) + 1;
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

    // A member of the class, of its bases or its outer classes, in the
    // order the language looks.
    CppBinding MemberIn(const DeclaredClass& declared, const ClassFile& file, const wxString& name,
                        std::set<const DeclaredClass*>& seen) const
    {
        CppBinding binding;
        // Each class once: a class that derives from itself through
        // others, or bases shared along several paths, add nothing more.
        if (!seen.insert(&declared).second)
            return binding;
        if (seen.size() > kMaxClasses) {
            binding.kind = CppBinding::Kind::Doubt;
            return binding;
        }
        for (const DeclaredName& member : declared.members)
            if (member.name == name) {
                binding.kind = CppBinding::Kind::Member;
                binding.file = file.name;
                binding.line = member.line + 1;
                binding.owner = declared.name;
                return binding;
            }
        for (const wxString& base : CppClassBases(*file.lines, declared)) {
            ClassFile baseFile;
            const DeclaredClass* resolved = nullptr;
            if (!ResolveBase(declared, file, base, &resolved, &baseFile)) {
                binding.kind = CppBinding::Kind::Doubt;
                return binding;
            }
            if (resolved) {
                binding = MemberIn(*resolved, baseFile, name, seen);
                if (binding.Binds())
                    return binding;
            }
        }
        if (declared.outer >= 0 && static_cast<size_t>(declared.outer) < file.reading->classes.size())
            return MemberIn(file.reading->classes[static_cast<size_t>(declared.outer)], file, name, seen);
        return binding;
    }

    // The class a base's name, as the head of `declared` writes it, names:
    // looked up from the scopes that hold the head, innermost first, among
    // the classes the unit declares above it. False where it can't be told
    // (no class of the unit, or two at one scope, as under #if and #else);
    // true with nullptr for a toolkit class, which declares none of the
    // user's names.
    bool ResolveBase(const DeclaredClass& declared, const ClassFile& file, const wxString& base,
                     const DeclaredClass** resolved, ClassFile* resolvedFile) const
    {
        std::vector<wxString> written = QualifiedParts(base);
        const bool global = written.size() > 1 && written.front().empty();
        if (global)
            written.erase(written.begin());
        const CppScopes at = CppClassScopes(*file.reading, declared);
        std::vector<wxString> scopes = file.outer;
        scopes.insert(scopes.end(), at.namespaces.begin(), at.namespaces.end());
        scopes.insert(scopes.end(), at.classes.begin(), at.classes.end() - (at.classes.empty() ? 0 : 1));

        // Every class of the last part's name above the head, with its
        // qualified name, each once (a header the unit reads twice).
        struct Candidate
        {
            const DeclaredClass* declared;
            ClassFile file;
            std::vector<wxString> path;
        };
        std::vector<Candidate> candidates;
        std::set<std::tuple<wxString, int, std::vector<wxString>>> kept;
        const auto add = [&](const DeclaredClass& other, const ClassFile& from) {
            const CppScopes scoped = CppClassScopes(*from.reading, other);
            std::vector<wxString> path = from.outer;
            path.insert(path.end(), scoped.namespaces.begin(), scoped.namespaces.end());
            path.insert(path.end(), scoped.classes.begin(), scoped.classes.end());
            if (kept.insert({ClassFileBaseName(from.name), other.head, path}).second)
                candidates.push_back({&other, from, std::move(path)});
        };
        for (const DeclaredClass& other : file.reading->classes)
            if (other.name == written.back() && &other != &declared && other.head < declared.head)
                add(other, file);
        const CppUnitAbove& unit = Widest();
        for (const CppUnitFile& unitFile : unit.files) {
            if (unitFile.reading == file.reading)
                continue;
            const ClassFile from{unitFile.lines, unitFile.reading, unitFile.name.empty() ? FileName() : unitFile.name,
                                 unitFile.outer};
            for (const DeclaredClass& other : unitFile.reading->classes)
                if (other.name == written.back() && other.head < unitFile.end)
                    add(other, from);
        }
        for (size_t depth = (global ? 0 : scopes.size()) + 1; depth-- > 0;) {
            std::vector<wxString> target(scopes.begin(), scopes.begin() + static_cast<std::ptrdiff_t>(depth));
            target.insert(target.end(), written.begin(), written.end());
            const Candidate* match = nullptr;
            for (const Candidate& candidate : candidates)
                if (candidate.path == target) {
                    if (match)
                        return false;
                    match = &candidate;
                }
            if (match) {
                *resolved = match->declared;
                *resolvedFile = match->file;
                return true;
            }
        }
        *resolved = nullptr;
        return base.StartsWith("wx") && written.size() == 1;
    }

    wxString MacroRefusal(const CppBinding& macro, const wxString& name, const wxString& whose) const
    {
        return wxString::Format(_("%s, line %d defines %s as a macro, which replaces %s %s in the code written at "
                                  "line %d of %s. Rename the macro, or #undef it above that line."),
                                macro.file, macro.line, name, whose, name, PlaceLine(), FileName());
    }

    wxString HidingRefusal(const CppBinding& hiding, const wxString& name, const wxString& how) const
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
                                  "includes (the generated header is not among them), so the code "
                                  "written here could not name it. Include %s in this file above line %d."),
                                FileName(), PlaceLine(), name, include, PlaceLine());
    }

    wxString HeaderDeclaring(const wxString& name) const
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

    // Whether the place is in a header that the source beside includes
    // above its #include of the generated header.
    bool GeneratedBelowHeader() const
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

    // Whether the file's #include at the line was read.
    static bool ReadInclude(const SourceStructure& reading, int line)
    {
        for (const IncludedReading& included : reading.includedFiles)
            if (included.includer < 0 && included.line == line)
                return true;
        return false;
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
        const std::vector<wxString> at = ReopenedAt();
        const wxString name = CppNameReachedFrom(scopes, at);
        if (name.empty()) {
            Refuse(CppDefinitionPlaceFault(scopes, m_texts.headerName, declared->head, m_texts.sourceName,
                                           m_place.line, m_at));
            return name;
        }
        return ShortestClassName(scopes, name, at);
    }

    // The namespaces around the line as the compiler takes them
    // (CppUnitAbove::Reopened): through the namespaces the unit opens
    // inline, or the class's header does where the line's unit doesn't
    // read it.
    std::vector<wxString> ReopenedAt() const
    {
        std::vector<wxString> at = Widest().Reopened(m_at);
        if (at == m_at && m_units->HeaderUnit())
            at = m_units->HeaderUnit()->Reopened(m_at);
        return at;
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
        const std::vector<wxString> at = ReopenedAt();
        const wxString name = CppNameReachedFrom(declared, at);
        if (name.empty()) {
            Refuse(CppDefinitionPlaceFault(declared, m_texts.headerName, headerLine, m_texts.sourceName,
                                           m_place.line - 1, m_at));
            return name;
        }
        return ShortestClassName(declared, name, at);
    }

    // The class of the scopes `declared` at the source's line, as short as
    // the lookup there proves (wizards/CppFileSpelling.h); `reached`: the
    // name written from the namespaces `at` around the line (ReopenedAt).
    wxString ShortestClassName(const CppScopes& declared, const wxString& reached,
                               const std::vector<wxString>& at) const
    {
        const CppLineLookup lookup{&Widest(), m_units->HeaderUnit(), at, m_line, m_units->own.IncludesAbove(m_line)};
        return CppShortestClassName(lookup, declared, reached);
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
    // The using-directives in effect at the line, and the unit they are of.
    mutable std::vector<ActiveDirective> m_directives;
    mutable const CppUnitAbove* m_directivesOf = nullptr;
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
