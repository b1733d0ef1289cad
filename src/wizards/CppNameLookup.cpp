// The C++ speller's lookup (wizards/CppNameSpeller.h): what a name written
// without a qualifier at the place's line binds, from which
// CppNameSpelling.cpp decides what the wizards write. The lookup walks
// these scopes in this order (kCppLookupOrder, one loop: First), and the
// first that binds the name decides:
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
#include "wizards/CppNameSpeller.h"

#include "wizards/CppFileSpelling.h"
#include "wizards/CppToolkitHeaders.h"
#include "wizards/CppTranslationUnit.h"
#include "wizards/SourceDeclarations.h"

#include <iterator>
#include <set>
#include <tuple>

namespace cppspell {

namespace {

// A lookup goes through at most so many classes (the place's, its bases'
// and outer classes'); past them it is a doubt.
constexpr size_t kMaxClasses = 64;
// The using-directives of a unit that are followed; past them, any
// namespace may be named.
constexpr size_t kMaxDirectives = 1024;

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

}  // namespace

const CppUnitAbove& CppNameSpeller::Widest() const
{
    const CppUnitAbove* beside = m_units->Beside();
    return beside ? *beside : m_units->own;
}

const DeclaredClass* CppNameSpeller::PlaceClass() const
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

std::vector<CppFound> CppNameSpeller::Declarations(const CppLookup& lookup) const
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

CppBinding CppNameSpeller::First(const CppLookup& lookup, size_t from) const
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

CppBinding CppNameSpeller::In(CppScope scope, const wxString& name, const std::vector<CppFound>& found) const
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

CppBinding CppNameSpeller::InNamespaces(const CppUnitAbove& unit, const std::vector<CppFound>& found) const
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

const std::vector<ActiveDirective>& CppNameSpeller::Directives(const CppUnitAbove& unit) const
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

CppBinding CppNameSpeller::MemberIn(const DeclaredClass& declared, const ClassFile& file, const wxString& name,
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

bool CppNameSpeller::ResolveBase(const DeclaredClass& declared, const ClassFile& file, const wxString& base,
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

bool CppNameSpeller::Is(const CppBinding& binding, const CppFound& meant) const
{
    if (binding.kind != CppBinding::Kind::Namespace || !binding.own)
        return false;
    for (const CppFound& declared : binding.found)
        if (SameDeclaration(declared, meant))
            return true;
    return false;
}

bool CppNameSpeller::DoubtPast(const CppLookup& lookup, const CppBinding& nearer) const
{
    for (CppBinding next = First(lookup, nearer.scope + 1); next.Binds(); next = First(lookup, next.scope + 1))
        if (next.kind == CppBinding::Kind::Doubt || next.kind == CppBinding::Kind::Unseen)
            return true;
    return false;
}

bool CppNameSpeller::SameDeclaration(const CppFound& x, const CppFound& y) const
{
    if (x.from != y.from)
        return false;
    if (x.from != CppFound::From::File)
        return x.declared.line == y.declared.line && x.declared.namespaces == y.declared.namespaces;
    const CppUnitAbove& unit = Widest();
    return x.declared.own == y.declared.own &&
           unit.files[x.declared.file].lines == unit.files[y.declared.file].lines;
}

wxString CppNameSpeller::FileOf(const CppFound& declared) const
{
    if (declared.from != CppFound::From::File)
        return FileName();
    const CppUnitFile& file = Widest().files[declared.declared.file];
    return file.name.empty() ? FileName() : file.name;
}

int CppNameSpeller::LineOf(const CppFound& declared) const
{
    return (declared.from == CppFound::From::File ? declared.declared.own : declared.declared.line) + 1;
}

}  // namespace cppspell
