#include "wizards/CppFileSpelling.h"

#include "reading/text/BraceLines.h"
#include "reading/cpp/CppNamespaceUsings.h"

#include <algorithm>

namespace {

// The toolkit's macros that its headers name with a "wx" prefix, beside the
// older names they still define. A file writes one set or the other; the
// new lines follow it.
struct CppMacroNames
{
    const char* older;
    const char* prefixed;
};
constexpr CppMacroNames kCppMacroNames[] = {
    {"DECLARE_EVENT_TABLE", "wxDECLARE_EVENT_TABLE"},
    {"BEGIN_EVENT_TABLE", "wxBEGIN_EVENT_TABLE"},
    {"END_EVENT_TABLE", "wxEND_EVENT_TABLE"},
    {"DECLARE_CLASS", "wxDECLARE_CLASS"},
    {"IMPLEMENT_CLASS", "wxIMPLEMENT_CLASS"},
    {"DECLARE_ABSTRACT_CLASS", "wxDECLARE_ABSTRACT_CLASS"},
    {"IMPLEMENT_ABSTRACT_CLASS", "wxIMPLEMENT_ABSTRACT_CLASS"},
    {"DECLARE_DYNAMIC_CLASS", "wxDECLARE_DYNAMIC_CLASS"},
    {"IMPLEMENT_DYNAMIC_CLASS", "wxIMPLEMENT_DYNAMIC_CLASS"},
    {"DECLARE_APP", "wxDECLARE_APP"},
    {"IMPLEMENT_APP", "wxIMPLEMENT_APP"},
    {"DECLARE_NO_COPY_CLASS", "wxDECLARE_NO_COPY_CLASS"},
};

// ---- The class's name at a source line ----------------------------------------

// The using-directives of a unit that are followed; past them, the lookup
// proves nothing shorter.
constexpr size_t kMaxUsings = 1024;

// A using-directive in effect at the line: the namespaces around it (as the
// lookup sees them: without those opened inline) and the namespace it names.
struct ActiveUsing
{
    std::vector<wxString> in;
    const std::vector<wxString>* nominated = nullptr;
};

// A declaration of a name: the namespaces that hold it, and where it is a
// using-declaration, the name that declaration names.
struct CppDeclaring
{
    std::vector<wxString> namespaces;
    const std::vector<wxString>* used = nullptr;
};

// Each declaration of the name above the line: the unit's names, and the
// lines where a class key names it (a class declared without its body,
// which the unit's names leave out); `macro` set where a macro of the name
// stands above the line.
std::vector<CppDeclaring> DeclaringNamespaces(const CppLineLookup& lookup, const wxString& name, bool* macro)
{
    const CppUnitAbove& unit = *lookup.unit;
    std::vector<CppDeclaring> found;
    for (const CppUnitName& declared : unit.Find(name, lookup.line)) {
        if (declared.macro)
            *macro = true;
        else
            found.push_back({declared.namespaces, unit.UsingDeclared(declared)});
    }
    for (const CppUnitFile& file : unit.files)
        for (int line : FindCppClassKeyLines(*file.lines, *file.reading, file.end, name)) {
            if (file.LineOf(line) >= lookup.line)
                continue;
            std::vector<wxString> namespaces = file.outer;
            const std::vector<wxString> own = CppScopesAt(*file.reading, line).namespaces;
            namespaces.insert(namespaces.end(), own.begin(), own.end());
            found.push_back({std::move(namespaces)});
        }
    return found;
}

// Whether every declaration of the name above the line that the
// namespace `owner` holds, itself or through a namespace it opens
// inline, is `owner`'s own.
bool OnlyOneIn(const CppLineLookup& lookup, const wxString& name, const std::vector<wxString>& owner)
{
    const std::vector<wxString> effective = lookup.unit->Effective(owner);
    bool macro = false;
    for (const CppDeclaring& declared : DeclaringNamespaces(lookup, name, &macro))
        if (declared.namespaces != owner && lookup.unit->Effective(declared.namespaces) == effective)
            return false;
    return !macro;
}

// Whether a using-declaration in the namespaces `in` names `owner`'s
// member of its last name for sure: written from the global namespace, or
// relative, completed by the namespaces around it as the lookup of its
// first part does (none nearer the declaration declaring that part). The
// namespace it names is taken as the compiler reopens it (through those
// opened inline: "shop::ui" is shop::v3::ui), and its lookup of the name
// reaches `owner` there, or in a namespace it opens inline (shop::v3::ui's
// inline detail).
bool UsingDeclares(const CppLineLookup& lookup, const std::vector<wxString>& in, const std::vector<wxString>& used,
                   const std::vector<wxString>& owner)
{
    const CppUnitAbove& unit = *lookup.unit;
    const std::vector<wxString> qualifier(used.begin(), used.end() - 1);
    const auto is = [&](const std::vector<wxString>& named) {
        const std::vector<wxString> reopened = unit.Reopened(named);
        return NamespacePrefix(reopened, owner) && unit.Effective(reopened) == unit.Effective(owner);
    };
    if (qualifier.front().empty())
        return is(std::vector<wxString>(qualifier.begin() + 1, qualifier.end()));
    const std::vector<CppUnitName> firsts = unit.Find(qualifier.front(), lookup.line);
    for (size_t depth = in.size() + 1; depth-- > 0;) {
        std::vector<wxString> named(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(depth));
        const std::vector<wxString> base = named;
        named.insert(named.end(), qualifier.begin(), qualifier.end());
        if (is(named))
            return true;
        for (const CppUnitName& first : firsts)
            if (unit.Effective(first.namespaces) == unit.Effective(base))
                return false;
    }
    return false;
}

// Whether a using-directive names the namespace `owner` for sure: a
// name from the global namespace that is its, or a relative one that
// the namespaces around the directive complete to it, none nearer the
// directive declaring the name's first part.
bool Names(const CppLineLookup& lookup, const ActiveUsing& directive, const std::vector<wxString>& owner)
{
    const CppUnitAbove& unit = *lookup.unit;
    const std::vector<wxString>& nominated = *directive.nominated;
    if (nominated.empty())
        return false;
    const std::vector<wxString> effective = unit.Effective(owner);
    const auto is = [&](const std::vector<wxString>& named) {
        return named == owner || unit.Effective(named) == effective;
    };
    if (nominated.front().empty())
        return is(std::vector<wxString>(nominated.begin() + 1, nominated.end()));
    const std::vector<CppUnitName> firsts = unit.Find(nominated.front(), lookup.line);
    for (size_t depth = directive.in.size() + 1; depth-- > 0;) {
        const std::vector<wxString> base(directive.in.begin(),
                                         directive.in.begin() + static_cast<std::ptrdiff_t>(depth));
        std::vector<wxString> named = base;
        named.insert(named.end(), nominated.begin(), nominated.end());
        if (is(named))
            return true;
        for (const CppUnitName& first : firsts)
            if (unit.Effective(first.namespaces) == base)
                return false;
    }
    return false;
}

// Whether the name written without a qualifier at the line (at
// namespace level) is proven to find the namespace `owner`'s
// declaration and nothing else: nothing read may hide it (no doubt, no
// macro), `owner` is reached (it holds the line, or a using-directive
// above the line names it), and no other declaration of the name is
// reached at all, in whichever scope the lookup would meet it first.
bool LookupFindsOnly(const CppLineLookup& lookup, const wxString& name, const std::vector<wxString>& owner)
{
    const CppUnitAbove& unit = *lookup.unit;
    if (unit.UnreadAbove(lookup.line) || !lookup.seen)
        return false;
    const std::vector<wxString> around = unit.Effective(lookup.at);
    // The using-directives in effect at the line: those of the
    // namespaces around it, and those of the namespaces they name.
    std::vector<ActiveUsing> active;
    const std::vector<CppUnitDirective>& all = unit.Directives();
    if (all.size() > kMaxUsings)
        return false;
    std::vector<bool> taken(all.size(), false);
    for (size_t i = 0; i < all.size(); ++i) {
        std::vector<wxString> in = unit.Effective(all[i].in);
        if (all[i].line < lookup.line && NamespacePrefix(in, around)) {
            active.push_back({std::move(in), &all[i].nominated});
            taken[i] = true;
        }
    }
    for (size_t next = 0; next < active.size(); ++next)
        for (size_t i = 0; i < all.size(); ++i) {
            if (taken[i] || all[i].line >= lookup.line)
                continue;
            std::vector<wxString> in = unit.Effective(all[i].in);
            if (UsingMayName(*active[next].nominated, all[i].in) || UsingMayName(*active[next].nominated, in)) {
                taken[i] = true;
                active.push_back({std::move(in), &all[i].nominated});
            }
        }
    const auto reached = [&](const std::vector<wxString>& namespaces) {
        const std::vector<wxString> effective = unit.Effective(namespaces);
        if (NamespacePrefix(effective, around))
            return true;
        for (const ActiveUsing& directive : active)
            if (UsingMayName(*directive.nominated, namespaces) || UsingMayName(*directive.nominated, effective))
                return true;
        return false;
    };
    bool macro = false;
    // A using-declaration of the class itself, which the lookup reaches,
    // finds the class as well ("using shop::ui::BuyDialog;").
    bool declaredHere = false;
    for (const CppDeclaring& declared : DeclaringNamespaces(lookup, name, &macro)) {
        if (declared.namespaces == owner)
            continue;
        if (declared.used && UsingDeclares(lookup, declared.namespaces, *declared.used, owner)) {
            declaredHere = declaredHere || reached(declared.namespaces);
            continue;
        }
        if (reached(declared.namespaces))
            return false;
    }
    if (macro)
        return false;
    if (declaredHere || NamespacePrefix(unit.Effective(owner), around))
        return true;
    for (const ActiveUsing& directive : active)
        if (Names(lookup, directive, owner))
            return true;
    return false;
}

}  // namespace

// A namespace opened inline is never spelled where its enclosing namespace
// reaches the class alone: its members are that namespace's, and the user
// renames it as versions move on. A class the namespace around declares too
// is told apart only by the inline namespace, as the file's own lines must
// spell it.
wxString CppShortestClassName(const CppLineLookup& lookup, const CppScopes& declared, const wxString& reached)
{
    if (declared.classes.empty() || !lookup.unit)
        return reached;
    const CppUnitAbove& unit = *lookup.unit;
    // The parts written past the line's namespaces, each with the
    // namespaces (as declared) that hold it; those opened inline left out.
    struct Part
    {
        wxString name;
        std::vector<wxString> owner;
    };
    std::vector<Part> parts;
    std::vector<wxString> path(declared.namespaces.begin(),
                               declared.namespaces.begin() + static_cast<std::ptrdiff_t>(lookup.at.size()));
    bool skipped = false;
    for (size_t i = lookup.at.size(); i < declared.namespaces.size(); ++i) {
        std::vector<wxString> next = path;
        next.push_back(declared.namespaces[i]);
        const auto opensInline = [&next, &path](const CppUnitAbove* opening) {
            return opening && opening->Effective(next).size() == opening->Effective(path).size();
        };
        if (opensInline(&unit) || opensInline(lookup.declaring))
            skipped = true;
        else
            parts.push_back({declared.namespaces[i], path});
        path = std::move(next);
    }
    parts.push_back({declared.classes.front(), declared.namespaces});
    // Without the inline namespaces, each part's lookup (in the
    // namespace before it, or around the line for the first) must find
    // no other declaration of its name that the same namespace holds
    // through another inline one.
    if (skipped)
        for (const Part& part : parts)
            if (!OnlyOneIn(lookup, part.name, part.owner))
                return reached;
    wxString rest;
    for (size_t i = 1; i < declared.classes.size(); ++i)
        rest << "::" << declared.classes[i];
    // Shorter, from a part on: where the unqualified lookup of that part
    // at the line is proven to find it alone (a using-directive above
    // the line may bring its namespace in).
    size_t from = 0;
    for (size_t i = parts.size(); i-- > 1;)
        if (LookupFindsOnly(lookup, parts[i].name, parts[i].owner)) {
            from = i;
            break;
        }
    if (!skipped && from == 0)
        return reached;
    wxString written;
    for (size_t i = from; i < parts.size(); ++i)
        written << (i == from ? "" : "::") << parts[i].name;
    return written + rest;
}

// ---- The toolkit's macros of two names ----------------------------------------

int CppWxMacroVote(const SourceLines& lines, const SourceStructure& reading)
{
    int vote = 0;
    const SourceLines code = BraceCodeLines(CodeLanguage::Cpp, lines);
    for (size_t i = 0; i < code.size(); ++i) {
        const wxString& line = code[i];
        if (line.find("_") == wxString::npos || LineDropped(reading, static_cast<int>(i)))
            continue;
        size_t at = 0;
        while (at < line.length()) {
            const auto wordChar = [&line](size_t i) {
                const wxUniChar c = line[i];
                return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            };
            if (!wordChar(at)) {
                ++at;
                continue;
            }
            size_t end = at;
            while (end < line.length() && wordChar(end))
                ++end;
            const wxString word = line.Mid(at, end - at);
            for (const CppMacroNames& names : kCppMacroNames) {
                if (word == names.prefixed)
                    ++vote;
                else if (word == names.older)
                    --vote;
            }
            at = end;
        }
    }
    return vote;
}

wxString CppWxMacroName(const wxString& older)
{
    for (const CppMacroNames& names : kCppMacroNames)
        if (older == names.older)
            return names.prefixed;
    return wxString();
}

bool NamespacePrefix(const std::vector<wxString>& prefix, const std::vector<wxString>& of)
{
    return prefix.size() <= of.size() && std::equal(prefix.begin(), prefix.end(), of.begin());
}

bool UsingMayName(const std::vector<wxString>& nominated, const std::vector<wxString>& namespaces)
{
    if (nominated.empty())
        return true;
    if (nominated.front().empty())
        return namespaces.size() + 1 == nominated.size() &&
               std::equal(namespaces.begin(), namespaces.end(), nominated.begin() + 1);
    return nominated.size() <= namespaces.size() &&
           std::equal(nominated.begin(), nominated.end(), namespaces.end() - static_cast<std::ptrdiff_t>(nominated.size()));
}
