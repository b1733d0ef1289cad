#include "reading/perl/PerlMembers.h"

#include "codegen/Utf8Text.h"
#include "reading/perl/PerlPackageBases.h"
#include "reading/text/ReadingWork.h"

#include <wx/intl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using Token = PerlToken;
using TokenKind = PerlTokenKind;

// A method a statement makes, on the statement's line; `stretch`: the class
// whose lines hold the statement where the method goes to the package in
// effect there, else -1 (the first class of the package's name).
struct MadeMethod
{
    std::string package;
    std::string name;
    int line;
    MemberKind kind;
    int stretch;
};

// A call of Class::Accessor's generators, whose names follow_best_practice
// decides: its token and the names listed.
struct AccessorCall
{
    std::string package;
    std::vector<std::string> names;
    bool reads;
    bool writes;
    size_t at;
    int line;
    int stretch;
};

struct BestPractice
{
    std::string package;
    size_t at;
};

// What an attribute's option holds, where it is written literally.
struct OptionValue
{
    bool literal = false;          // a string, a number or a bareword alone, or brackets of strings
    std::string text;              // the string's name, or the word ("1")
    std::vector<std::string> names;  // "[ ... ]": its strings; "{ ... }": its keys
};

// Moo's names for an attribute's predicate and clearer given as 1.
std::string MooPrefixed(const std::string& prefix, const std::string& name)
{
    return name[0] == '_' ? "_" + prefix + name : prefix + "_" + name;
}

// The modules whose "has" declares attributes, with the subs their "use"
// puts in the package (which ->can finds as methods too).
struct SugarRow
{
    const char* module;
    const char* exports;
};

const SugarRow kSugar[] = {
    {"Moose", "after around augment before blessed confess extends has inner meta override super with"},
    {"Mouse", "after around augment before blessed confess extends has inner meta override super with"},
    {"Moo", "after around before extends has with"},
    {"Moose::Role", "after around augment before blessed confess excludes extends has inner meta override requires "
                    "super with"},
    {"Mouse::Role", "after around augment before blessed confess excludes extends has inner meta override requires "
                    "super with"},
    {"Moo::Role", "after around before has meta requires with"},
    {"Role::Tiny", "after around before requires with"},
    {"Mojo::Base", ""},
};

const SugarRow* SugarModule(const std::string& module)
{
    for (const SugarRow& row : kSugar)
        if (module == row.module)
            return &row;
    return nullptr;
}

// The members the classes of a file take from their bases, at most.
const size_t kInheritedBound = 200000;

class MemberReader
{
public:
    MemberReader(const SourceLines& lines, const std::vector<Token>& tokens, SourceStructure& structure)
        : m_lines(lines), m_tokens(tokens), m_structure(structure)
    {
        for (size_t i = 0; i < structure.classes.size(); ++i) {
            const std::string name = Utf8String(structure.classes[i].name);
            m_packages.insert(name);
            m_first.emplace(name, static_cast<int>(i));
        }
        FindEnds();
    }

    void Read()
    {
        for (size_t at = 0; at < m_tokens.size(); ++at)
            if (PerlStatementStartsAfter(at == 0 ? nullptr : &m_tokens[at - 1]))
                ReadStatement(at);
        if (m_links)
            return;
        for (const AccessorCall& call : m_accessorCalls)
            MakeAccessors(call);
        Apply();
        Inherit();
    }

    // Read() records the packages' links in `links` instead of adding
    // members.
    void KeepLinks(std::unordered_map<std::string, PerlPackageLinks>* links) { m_links = links; }

private:
    bool Is(size_t at, const char* text) const { return at < m_tokens.size() && m_tokens[at].text == text; }

    bool IsWord(size_t at) const { return at < m_tokens.size() && m_tokens[at].kind == TokenKind::Word; }

    bool Touching(size_t before, size_t at) const
    {
        return at < m_tokens.size() && m_tokens[before].line == m_tokens[at].line &&
               m_tokens[before].end == m_tokens[at].column;
    }

    // The package in effect at the statement from `at` (asked in the order
    // of the statements), and the class whose lines hold it (-1: main), as
    // PackageAt finds it: each class is looked at once over the whole walk.
    std::string PackageAt(size_t at, int* stretch)
    {
        const int line = m_tokens[at].line;
        const std::vector<DeclaredClass>& classes = m_structure.classes;
        for (; m_next < classes.size() && classes[m_next].head <= line; ++m_next)
            m_open.push_back(m_next);
        while (!m_open.empty() && classes[m_open.back()].end <= line)
            m_open.pop_back();
        *stretch = m_open.empty() ? -1 : static_cast<int>(m_open.back());
        return m_open.empty() ? std::string("main") : Utf8String(classes[m_open.back()].name);
    }

    // The first class of the package's name, or -1.
    int FirstClass(const std::string& package) const
    {
        const auto found = m_first.find(package);
        return found == m_first.end() ? -1 : found->second;
    }

    // The end of the statement from `at`: its ";" at its own depth, or
    // the bracket that closes one open before it, whichever comes first;
    // the end of the file where neither does.
    size_t StatementEnd(size_t at) const { return at < m_ends.size() ? m_ends[at] : at; }

    // Finds the end of the statement from every token, and the first word
    // from every token on that applies roles at run time, in one pass
    // back over the file: a statement's end looked for from its start,
    // token by token, was the square of the file's length where subs
    // follow each other (no ";" ends one) or nest.
    void FindEnds()
    {
        const size_t count = m_tokens.size();
        // The depth before each token, and after the last.
        std::vector<long> depth(count + 1, 0);
        for (size_t i = 0; i < count; ++i)
            depth[i + 1] = depth[i] + PerlBracketStep(m_tokens[i]);
        const long lowest = *std::min_element(depth.begin(), depth.end());
        const long highest = *std::max_element(depth.begin(), depth.end());
        const auto level = [lowest](long d) { return static_cast<size_t>(d - lowest); };
        // By depth: the first place after the token where the depth is
        // that, and the first ";" from the token on standing at that depth.
        std::vector<size_t> reached(static_cast<size_t>(highest - lowest) + 1, count + 1);
        std::vector<size_t> semicolon(reached.size(), count);
        m_ends.assign(count, count);
        m_nextApplier.assign(count + 1, count);
        for (size_t at = count; at-- > 0;) {
            reached[level(depth[at + 1])] = at + 1;
            if (Is(at, ";"))
                semicolon[level(depth[at])] = at;
            size_t end = semicolon[level(depth[at])];
            // The token that takes the depth below the statement's own.
            if (depth[at] > lowest && reached[level(depth[at] - 1)] < count + 1)
                end = std::min(end, reached[level(depth[at] - 1)] - 1);
            m_ends[at] = end;
            m_nextApplier[at] = IsWord(at) && RunTimeApplier(m_tokens[at].text) ? at : m_nextApplier[at + 1];
        }
        AddPerlWindowWork(count);
    }

    static bool RunTimeApplier(const std::string& word)
    {
        static const char* const kAppliers[] = {"apply_roles_to_package", "apply_roles_to_object", "apply_all_roles",
                                                "apply_role", "create_class_with_roles", "add_role",
                                                "ensure_all_roles", "apply_single_role"};
        for (const char* applier : kAppliers)
            if (word == applier)
                return true;
        return false;
    }

    // The file's text between the end of token `from` and the start of
    // token `to` (the strings the tokens leave out).
    std::string Gap(size_t from, size_t to) const { return PerlTextBetween(m_lines, m_tokens[from], m_tokens[to]); }

    // The one name the string between two tokens holds ("'rw'"), or empty.
    std::string GapName(size_t from, size_t to) const
    {
        std::vector<std::string> names;
        return PerlGapNames(Gap(from, to), false, &names) && names.size() == 1 ? names[0] : std::string();
    }

    static bool IsDigitStart(const std::string& text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

    static bool QuoteWord(const Token& token)
    {
        return token.kind == TokenKind::Word && (token.text == "q" || token.text == "qq" || token.text == "qw");
    }

    // The names of the list written between tokens `open` and `close`
    // (neither in it), read as the bases' lists are: only brackets, commas,
    // "=>" and strings of names (`options`: and use parent's
    // "-norequire"); false where anything else stands in it.
    bool LiteralNames(size_t open, size_t close, bool options, std::vector<std::string>* names) const
    {
        for (size_t at = open; at < close; ++at) {
            std::string quote;
            if (at > open) {
                const Token& token = m_tokens[at];
                if (options && token.text == "-" && IsWord(at + 1) && m_tokens[at + 1].text == "norequire" &&
                    Touching(at, at + 1)) {
                    ++at;
                } else if (QuoteWord(token)) {
                    quote = token.text;
                } else if (token.kind != TokenKind::Punct ||
                           (token.text != "(" && token.text != ")" && token.text != "[" && token.text != "]" &&
                            token.text != "," && token.text != "=>")) {
                    return false;
                }
            }
            if (!PerlGapNames(quote + Gap(at, at + 1), options, names))
                return false;
        }
        return true;
    }

    // The names of every string of names between tokens `open` and `close`,
    // and of every word before "=>" there: what a call may make methods of,
    // whatever else stands among them. `blocks`: not those of a block or a
    // hash ("sub { ... }", "{ ... }": a call's code) but those of a
    // bracket's list.
    void StringNames(size_t open, size_t close, std::vector<std::string>* names, bool blocks = true) const
    {
        for (size_t at = open; at < close; ++at) {
            const Token& token = m_tokens[at];
            if (blocks && at > open && token.text == "{") {
                at = std::min(PerlClosingBracket(m_tokens, at), close) - 1;
                continue;
            }
            if (at > open && IsWord(at) && !QuoteWord(token) && Is(at + 1, "=>") && !IsDigitStart(token.text))
                names->push_back(token.text);
            std::vector<std::string> found;
            if (PerlGapNames((at > open && QuoteWord(token) ? token.text : std::string()) + Gap(at, at + 1), false,
                             &found))
                names->insert(names->end(), found.begin(), found.end());
        }
    }

    void Make(const std::string& package, const std::string& name, int line, int stretch,
              MemberKind kind = MemberKind::Method)
    {
        if (!package.empty() && !name.empty())
            m_made.push_back({package, name, line, kind, stretch});
    }

    // A known generator's names that the reader can't list.
    void Doubt(const std::string& package, int stretch, int line, const wxString& reason)
    {
        if (stretch < 0)
            stretch = FirstClass(package);
        if (stretch < 0 || package == "main") {
            m_structure.doubts.push_back(StructureDoubt::AtTopLevel(line, reason, line, line + 1));
            return;
        }
        const DeclaredClass& declared = m_structure.classes[static_cast<size_t>(stretch)];
        m_structure.doubts.push_back(StructureDoubt::InBody(line, reason, declared.head, declared.end));
    }

    void ReadStatement(size_t at)
    {
        const Token& first = m_tokens[at];
        if (first.kind == TokenKind::Punct) {
            if (first.text == "@")
                ReadIsaSet(at, at);
            return;
        }
        const std::string& text = first.text;
        if (text == "use" && IsWord(at + 1))
            ReadUse(at);
        else if (text == "no" && IsWord(at + 1))
            ReadNo(at);
        else if (text == "has" && !Key(at))
            ReadHas(at);
        else if ((text == "extends" || text == "with") && !Key(at))
            ReadBases(at, at, StatementEnd(at), false, std::string(), text == "with");
        else if (text == "our")
            ReadIsaSet(at, at + 1);
        else if (text == "push" || text == "unshift")
            ReadIsaPush(at);
        else if (Is(at + 1, "->") && IsWord(at + 2))
            ReadCall(at);
        if (m_links)
            ReadRunTimeRoles(at);
    }

    // A statement that applies roles at run time: the package in effect,
    // and each package its strings name, may get any method from it.
    void ReadRunTimeRoles(size_t at)
    {
        const size_t end = StatementEnd(at);
        const size_t found = std::min(m_nextApplier[at], end);
        if (found == end)
            return;
        // The tokens looked at, for the window's reading of the links.
        AddPerlWindowWork(end - at);
        int stretch = -1;
        const int line = m_tokens[found].line;
        const auto mark = [&](const std::string& package) {
            int& runTime = (*m_links)[package].runTimeRoles;
            if (runTime < 0)
                runTime = line;
        };
        mark(PackageAt(at, &stretch));
        std::vector<std::string> names;
        StringNames(at, end, &names);
        for (const std::string& name : names)
            mark(name);
        for (size_t i = at; i < end; ++i)
            if (IsWord(i) && m_packages.count(m_tokens[i].text) != 0)
                mark(m_tokens[i].text);
    }

    // "no Moose;": the subs its "use" put in the package are taken away
    // (all but "meta", and Mouse's "blessed" and "confess"); a "has" after
    // it declares nothing.
    void ReadNo(size_t at)
    {
        const std::string& module = m_tokens[at + 1].text;
        const SugarRow* sugar = SugarModule(module);
        if (!sugar || module == "Role::Tiny" || module == "Mojo::Base")
            return;
        int stretch = -1;
        const std::string package = PackageAt(at, &stretch);
        const bool mouse = module.compare(0, 5, "Mouse") == 0;
        const std::string exports = std::string(" ") + sugar->exports + " ";
        m_made.erase(std::remove_if(m_made.begin(), m_made.end(),
                                    [&](const MadeMethod& made) {
                                        return made.package == package && made.kind == MemberKind::Unknown &&
                                               made.name != "meta" &&
                                               !(mouse && (made.name == "blessed" || made.name == "confess")) &&
                                               exports.find(" " + made.name + " ") != std::string::npos;
                                    }),
                     m_made.end());
        m_unsugared.insert(package);
        if (m_links && (*m_links)[package].sugar == module)
            (*m_links)[package].sugar.clear();
    }

    // Whether the word at `at` is a hash's key or a method's name ("has =>
    // 1", "$x->{with}", "has->new"): no string stands between it and the
    // "=>" or "->" after it.
    bool Key(size_t at) const
    {
        if (!Is(at + 1, "=>") && !Is(at + 1, "->") && !Is(at + 1, "}"))
            return false;
        const std::string gap = Gap(at, at + 1);
        return gap.find_first_not_of(" \t\r\n") == std::string::npos;
    }

    // The bases a statement names for the package in effect, or `package`.
    void ReadBases(size_t statement, size_t open, size_t close, bool options, std::string package = std::string(),
                   bool role = false)
    {
        int stretch = -1;
        const std::string current = PackageAt(statement, &stretch);
        std::vector<std::string> names;
        StringNames(open, close, &names);
        if (options)
            names.erase(std::remove(names.begin(), names.end(), "-norequire"), names.end());
        const std::string& owner = package.empty() ? current : package;
        for (const std::string& name : names) {
            m_bases[owner].push_back(name);
            if (m_links)
                (*m_links)[owner].parents.push_back({name, role, m_tokens[statement].line});
        }
        if (m_links && Is(statement, "extends"))
            (*m_links)[owner].extends = true;
    }

    // "@ISA = ...", "our @ISA = ...", "@Shop::ISA = ..." (the array at
    // `array`).
    void ReadIsaSet(size_t statement, size_t array)
    {
        const std::string package = IsaPackage(array);
        if (!package.empty() && Is(array + 2, "="))
            ReadBases(statement, array + 2, StatementEnd(statement), false, package == "." ? std::string() : package);
    }

    // "push @ISA, ...", "unshift(@ISA, ...)".
    void ReadIsaPush(size_t at)
    {
        const size_t array = Is(at + 1, "(") ? at + 2 : at + 1;
        const std::string package = IsaPackage(array);
        if (!package.empty() && Is(array + 2, ","))
            ReadBases(at, array + 2, StatementEnd(at), false, package == "." ? std::string() : package);
    }

    // The package whose @ISA the array at `array` is: "." for the package
    // in effect, else its name; empty where it is no @ISA.
    std::string IsaPackage(size_t array) const
    {
        if (!Is(array, "@") || !IsWord(array + 1) || !Touching(array, array + 1))
            return std::string();
        const std::string& name = m_tokens[array + 1].text;
        if (name == "ISA")
            return ".";
        if (name.size() > 5 && name.compare(name.size() - 5, 5, "::ISA") == 0)
            return name.substr(0, name.size() - 5);
        return std::string();
    }

    void ReadUse(size_t at)
    {
        const std::string& module = m_tokens[at + 1].text;
        const size_t end = StatementEnd(at);
        if (const SugarRow* sugar = SugarModule(module)) {
            m_sugar = true;
            int stretch = -1;
            const std::string package = PackageAt(at, &stretch);
            m_unsugared.erase(package);
            if (m_links && (module == "Moose" || module == "Mouse" || module == "Moo"))
                (*m_links)[package].sugar = module;
            const std::string exports = sugar->exports;
            for (size_t from = 0; from < exports.size();) {
                const size_t space = std::min(exports.find(' ', from), exports.size());
                Make(package, exports.substr(from, space - from), m_tokens[at].line, stretch, MemberKind::Unknown);
                from = space + 1;
            }
        }
        if (m_links && !module.empty() && module[0] >= 'A' && module[0] <= 'Z' && !SugarModule(module)) {
            // "use Carp;" (perhaps with a version): the module's @EXPORT.
            size_t after = at + 2;
            if (after < end && IsDigitStart(m_tokens[after].text))
                ++after;
            const std::string gap = Gap(after - 1, std::min(end, m_tokens.size() - 1));
            if (after == end && end < m_tokens.size() && gap.find_first_not_of(" \t\r\n") == std::string::npos) {
                int stretch = -1;
                (*m_links)[PackageAt(at, &stretch)].imports.push_back({module, m_tokens[at].line});
            }
        }
        if (module == "base" || module == "parent") {
            ReadBases(at, at + 1, end, module == "parent");
        } else if (module == "Class::Accessor::Lite") {
            ReadLiteUse(at, end);
        } else if (!module.empty() && module[0] >= 'A' && module[0] <= 'Z' && !SugarModule(module) &&
                   module != "Class::Struct") {
            // "use List::Util qw(max)": the names it imports are subs of
            // the package, which ->can finds as methods. (Class::Struct's
            // list makes a class, which the structure's reader reads.)
            int stretch = -1;
            const std::string package = PackageAt(at, &stretch);
            std::vector<std::string> names;
            StringNames(at + 1, end, &names, false);
            for (const std::string& name : names)
                Make(package, name, m_tokens[at].line, stretch, MemberKind::Unknown);
        }
    }

    // "use Class::Accessor::Lite (rw => [...], ro => [...], wo => [...],
    // new => 1);" up to `end`.
    void ReadLiteUse(size_t at, size_t end)
    {
        int stretch = -1;
        const std::string package = PackageAt(at, &stretch);
        const int line = m_tokens[at].line;
        int depth = 0;
        for (size_t i = at + 2; i < end; ++i) {
            const int step = PerlBracketStep(m_tokens[i]);
            depth += step;
            if (step != 0 || depth > 1 || !Is(i, "=>"))
                continue;
            const std::string key = IsWord(i - 1) ? m_tokens[i - 1].text : GapName(i - 1, i);
            if (key == "new" && !Is(i + 1, "0")) {
                Make(package, "new", line, stretch);
            } else if ((key == "rw" || key == "ro" || key == "wo") && Is(i + 1, "[")) {
                const size_t close = PerlClosingBracket(m_tokens, i + 1);
                std::vector<std::string> names;
                if (close < end && LiteralNames(i + 1, close, false, &names))
                    for (const std::string& name : names)
                        Make(package, name, line, stretch);
                else
                    Doubt(package, stretch, line, _("Class::Accessor::Lite is given names made at run time"));
            }
        }
    }

    // "INVOCANT->METHOD( ... )" from `at`: a generator called on the
    // package in effect ("__PACKAGE__"), on a package of the file by name,
    // or Class::Accessor::Lite's, which makes its accessors in the package
    // in effect.
    void ReadCall(size_t at)
    {
        const std::string& invocant = m_tokens[at].text;
        const bool lite = invocant == "Class::Accessor::Lite";
        int stretch = -1;
        // "List::Util->import(qw(max))", as "use" calls it: into the
        // package in effect.
        if (Is(at + 2, "import") && Is(at + 3, "(") && invocant != "__PACKAGE__" && m_packages.count(invocant) == 0) {
            const std::string current = PackageAt(at, &stretch);
            const size_t close = PerlClosingBracket(m_tokens, at + 3);
            std::vector<std::string> names;
            if (close < m_tokens.size())
                StringNames(at + 3, close, &names, false);
            for (const std::string& name : names)
                Make(current, name, m_tokens[at].line, stretch, MemberKind::Unknown);
            return;
        }
        if (invocant != "__PACKAGE__" && !lite && m_packages.count(invocant) == 0)
            return;
        const std::string current = PackageAt(at, &stretch);
        std::string package = current;
        if (invocant != "__PACKAGE__" && !lite) {
            package = invocant;
            if (invocant != current)
                stretch = -1;
        }
        size_t method = at + 2;
        // "__PACKAGE__->meta->add_method( 'name' => sub { ... } )".
        if (m_tokens[method].text == "meta" && Is(method + 1, "->") && IsWord(method + 2))
            method += 2;
        const std::string& name = m_tokens[method].text;
        const int line = m_tokens[at].line;
        if (name == "follow_best_practice" && !lite) {
            m_bestPractice.push_back({package, at});
            return;
        }
        if (!Is(method + 1, "("))
            return;
        const size_t open = method + 1;
        const size_t close = PerlClosingBracket(m_tokens, open);
        if (close >= m_tokens.size())
            return;
        const bool accessors = name == "mk_accessors" || name == "mk_ro_accessors" || name == "mk_wo_accessors" ||
                               (lite && name == "mk_new_and_accessors");
        if (lite && (name == "mk_new" || name == "mk_new_and_accessors"))
            Make(package, "new", line, stretch);
        if (!accessors) {
            // A method not read that may make methods of the names it is
            // given: each counts as one.
            if (!lite) {
                std::vector<std::string> names;
                StringNames(open, close, &names);
                for (const std::string& made : names)
                    Make(package, made, line, stretch, MemberKind::Unknown);
            }
            return;
        }
        std::vector<std::string> names;
        if (!LiteralNames(open, close, false, &names)) {
            Doubt(package, stretch, line, _("accessors are made here of names made at run time"));
            return;
        }
        if (lite) {
            for (const std::string& made : names)
                Make(package, made, line, stretch);
            return;
        }
        m_accessorCalls.push_back(
            {package, names, name != "mk_wo_accessors", name != "mk_ro_accessors", at, line, stretch});
    }

    // Class::Accessor's names: get_NAME and set_NAME where
    // follow_best_practice was called on the package before; NAME and
    // _NAME_accessor where it wasn't called on it or a base of the file;
    // both where it may come after, or was called on a base (whose names
    // hold only where perl finds the base's before Class::Accessor's own).
    void MakeAccessors(const AccessorCall& call)
    {
        const bool elsewhere = std::any_of(m_bestPractice.begin(), m_bestPractice.end(),
                                           [&](const BestPractice& best) { return best.package != call.package; });
        const std::vector<std::string> bases = elsewhere ? Ancestors(call.package) : std::vector<std::string>();
        bool before = false;
        bool after = false;
        for (const BestPractice& best : m_bestPractice) {
            if (best.package == call.package)
                (best.at < call.at ? before : after) = true;
            else if (std::find(bases.begin(), bases.end(), best.package) != bases.end())
                after = true;
        }
        for (const std::string& name : call.names) {
            if (before || after) {
                if (call.reads)
                    Make(call.package, "get_" + name, call.line, call.stretch);
                if (call.writes)
                    Make(call.package, "set_" + name, call.line, call.stretch);
            }
            if (!before) {
                Make(call.package, name, call.line, call.stretch);
                Make(call.package, "_" + name + "_accessor", call.line, call.stretch);
            }
        }
    }

    // "has NAME => ( OPTIONS );", "has 'NAME' => ...", "has [qw(a b)] =>
    // ...", "has '+NAME' => ...", "has( NAME => ... )".
    void ReadHas(size_t at)
    {
        int stretch = -1;
        const std::string package = PackageAt(at, &stretch);
        const int line = m_tokens[at].line;
        size_t from = at;
        size_t end = StatementEnd(at);
        if (Is(at + 1, "(")) {
            from = at + 1;
            end = std::min(end, PerlClosingBracket(m_tokens, from));
        }
        // The names declared, and the token after them ("=>" or ",").
        std::vector<std::string> names;
        bool inherited = false;
        size_t separator = from + 1;
        const auto plain = [&](std::string gap) {
            // "+NAME" changes an attribute a base declares.
            const size_t plus = gap.find_first_of("'\"") + 1;
            if (plus > 0 && plus < gap.size() && gap[plus] == '+') {
                gap.erase(plus, 1);
                inherited = true;
            }
            return gap;
        };
        if (IsWord(from + 1) && !QuoteWord(m_tokens[from + 1]) && (Is(from + 2, "=>") || Is(from + 2, ","))) {
            names.push_back(m_tokens[from + 1].text);
            separator = from + 2;
        } else if (Is(from + 1, "[")) {
            const size_t close = PerlClosingBracket(m_tokens, from + 1);
            bool literal = close < end;
            for (size_t i = from + 1; literal && i < close; ++i) {
                const bool quote = i > from + 1 && QuoteWord(m_tokens[i]);
                literal = (i == from + 1 || quote || Is(i, ",")) &&
                          PerlGapNames((quote ? m_tokens[i].text : std::string()) + plain(Gap(i, i + 1)), false, &names);
            }
            if (!literal)
                names.clear();
            separator = close + 1;
        } else if (Is(from + 1, "=>") || Is(from + 1, ",")) {
            std::vector<std::string> found;
            if (PerlGapNames(plain(Gap(from, from + 1)), false, &found))
                names = found;
            separator = from + 1;
        } else if (QuoteWord(m_tokens[from + 1]) && (Is(from + 2, "=>") || Is(from + 2, ","))) {
            PerlGapNames(m_tokens[from + 1].text + plain(Gap(from + 1, from + 2)), false, &names);
            separator = from + 2;
        }
        if (m_unsugared.count(package) != 0)
            return;
        if (names.empty()) {
            if (m_sugar)
                Doubt(package, stretch, line, _("an attribute is declared here with a name made at run time"));
            return;
        }
        // The options: in brackets, or up to the statement's end.
        size_t open = separator;
        size_t close = end;
        if (Is(separator + 1, "(")) {
            open = separator + 1;
            close = std::min(end, PerlClosingBracket(m_tokens, open));
        }
        std::unordered_map<std::string, OptionValue> options;
        bool unread = false;  // options not written literally ("%args")
        int depth = 0;
        for (size_t i = open + 1; i < close; ++i) {
            const int step = PerlBracketStep(m_tokens[i]);
            depth += step;
            if (depth != 0 || step != 0)
                continue;
            if (Is(i, "%") || Is(i, "@") || (Is(i, "$") && !Is(i - 1, "=>")))
                unread = true;
            if (!Is(i, "=>"))
                continue;
            const std::string key = IsWord(i - 1) ? m_tokens[i - 1].text : GapName(i - 1, i);
            options[key] = Value(i, close);
        }
        const auto option = [&](const char* key) -> const OptionValue* {
            const auto found = options.find(key);
            return found == options.end() ? nullptr : &found->second;
        };
        const OptionValue* is = option("is");
        const auto given = [&](const char* key) {
            const OptionValue* value = option(key);
            return value && !(value->literal && (value->text.empty() || value->text == "0"));
        };
        // The accessor of the attribute's own name, as Moose, Mouse and Moo
        // make it: "ro" (Moo's "lazy", "rwp") reads through it unless a
        // reader is named; "rw" unless an accessor is named, or a reader
        // and a writer both are.
        bool own = is && !is->literal;
        if (is && is->literal) {
            if (is->text == "ro" || is->text == "lazy" || is->text == "rwp")
                own = !given("reader");
            else if (is->text == "rw")
                own = !given("accessor") && !(given("reader") && given("writer"));
            else
                own = is->text != "bare";
        }
        for (const std::string& name : names) {
            if (inherited || unread || own)
                Make(package, name, line, stretch);
            if (is && is->text == "rwp")
                Make(package, "_set_" + name, line, stretch);
            const OptionValue* lazy = option("lazy");
            if ((is && is->text == "lazy") || (lazy && lazy->text != "0"))
                Make(package, "_build_" + name, line, stretch);
            for (const char* key : {"reader", "writer", "accessor", "predicate", "clearer", "builder"}) {
                const OptionValue* value = option(key);
                if (!value || value->text.empty())
                    continue;
                if (value->text != "1")
                    Make(package, value->text, line, stretch);
                else if (std::string_view(key) == "predicate")
                    Make(package, MooPrefixed("has", name), line, stretch);
                else if (std::string_view(key) == "clearer")
                    Make(package, MooPrefixed("clear", name), line, stretch);
                else if (std::string_view(key) == "builder")
                    Make(package, "_build_" + name, line, stretch);
            }
            const OptionValue* built = option("lazy_build");
            if (built && built->text == "1") {
                Make(package, "_build_" + name, line, stretch);
                Make(package, MooPrefixed("has", name), line, stretch);
                Make(package, MooPrefixed("clear", name), line, stretch);
            }
            if (const OptionValue* handles = option("handles"))
                for (const std::string& delegated : handles->names)
                    Make(package, delegated, line, stretch);
        }
    }

    // The value after the "=>" at `arrow`, up to `close`.
    OptionValue Value(size_t arrow, size_t close) const
    {
        OptionValue value;
        const size_t at = arrow + 1;
        const auto ends = [&](size_t i) { return i >= close || Is(i, ","); };
        if (ends(at)) {
            value.text = GapName(arrow, at);
            value.literal = !value.text.empty();
        } else if (IsWord(at) && ends(at + 1)) {
            value.text = QuoteWord(m_tokens[at]) ? GapName(arrow, at + 1) : m_tokens[at].text;
            value.literal = true;
        } else if (Is(at, "[")) {
            const size_t end = PerlClosingBracket(m_tokens, at);
            value.literal = end < close && LiteralNames(at, end, false, &value.names);
        } else if (Is(at, "{")) {
            // A hash of delegations: its keys.
            const size_t end = PerlClosingBracket(m_tokens, at);
            int depth = 0;
            for (size_t i = at + 1; i < end && end < close; ++i) {
                depth += PerlBracketStep(m_tokens[i]);
                if (depth != 0 || !Is(i, "=>"))
                    continue;
                const std::string key = IsWord(i - 1) ? m_tokens[i - 1].text : GapName(i - 1, i);
                if (!key.empty())
                    value.names.push_back(key);
            }
        }
        return value;
    }

    // The packages of the file `package` inherits from, nearest first, each
    // once.
    std::vector<std::string> Ancestors(const std::string& package) const
    {
        std::vector<std::string> out;
        std::unordered_set<std::string> seen{package};
        for (size_t next = 0; next <= out.size(); ++next) {
            const auto found = m_bases.find(next == 0 ? package : out[next - 1]);
            if (found == m_bases.end())
                continue;
            for (const std::string& base : found->second)
                if (m_packages.count(base) != 0 && seen.insert(base).second)
                    out.push_back(base);
        }
        AddPerlWindowWork(out.size() + 1);
        return out;
    }

    // The bases of `package` that the file declares, each once, in order.
    std::vector<std::string> FileBases(const std::string& package) const
    {
        std::vector<std::string> out;
        const auto found = m_bases.find(package);
        if (found == m_bases.end())
            return out;
        for (const std::string& base : found->second)
            if (m_packages.count(base) != 0 && std::find(out.begin(), out.end(), base) == out.end())
                out.push_back(base);
        return out;
    }

    // Whether a package of the file is its own ancestor (perl refuses such
    // bases when it loads them).
    bool BasesGoRound() const
    {
        enum class Mark { Open, Done };
        std::unordered_map<std::string, Mark> marks;
        for (const std::string& start : m_packages) {
            if (marks.count(start) != 0)
                continue;
            std::vector<std::pair<std::string, std::vector<std::string>>> path{{start, FileBases(start)}};
            marks[start] = Mark::Open;
            while (!path.empty()) {
                AddPerlWindowWork(1);
                std::vector<std::string>& left = path.back().second;
                if (left.empty()) {
                    marks[path.back().first] = Mark::Done;
                    path.pop_back();
                    continue;
                }
                const std::string base = left.back();
                left.pop_back();
                const auto mark = marks.find(base);
                if (mark != marks.end()) {
                    if (mark->second == Mark::Open)
                        return true;
                    continue;
                }
                marks[base] = Mark::Open;
                path.emplace_back(base, FileBases(base));
            }
        }
        return false;
    }

    // The ancestors of `package` (as Ancestors() orders them) for which
    // `counts` holds, as a list shared with its bases'. Where the bases go
    // round in no circle, the ancestors of a package with one base of the
    // file are that base and the base's ancestors: each package's list is
    // its base's with at most one link before it, so that a chain of bases
    // costs a step per package, where walking each package's ancestors
    // anew cost the chain's square.
    struct AncestorLink
    {
        std::string package;
        std::shared_ptr<const AncestorLink> next;
    };
    std::shared_ptr<const AncestorLink> CountedAncestors(const std::string& package,
                                                         const std::function<bool(const std::string&)>& counts)
    {
        // The packages walked down to `at`, each the one base of the one
        // before it; the last one's base is `at`.
        std::vector<std::string> pending;
        std::string at = package;
        std::shared_ptr<const AncestorLink> list;
        for (;;) {
            if (const auto known = m_ancestorLists.find(at); known != m_ancestorLists.end()) {
                list = known->second;
                break;
            }
            const std::vector<std::string> bases = FileBases(at);
            if (bases.size() == 1) {
                pending.push_back(at);
                at = bases.front();
                continue;
            }
            const std::vector<std::string> all = Ancestors(at);
            for (auto base = all.rbegin(); base != all.rend(); ++base)
                if (counts(*base))
                    list = std::make_shared<const AncestorLink>(AncestorLink{*base, list});
            m_ancestorLists.emplace(at, list);
            break;
        }
        for (; !pending.empty(); pending.pop_back()) {
            AddPerlWindowWork(1);
            if (counts(at))
                list = std::make_shared<const AncestorLink>(AncestorLink{at, list});
            at = pending.back();
            m_ancestorLists.emplace(at, list);
        }
        return list;
    }

    void Apply()
    {
        std::vector<DeclaredClass>& classes = m_structure.classes;
        for (const MadeMethod& made : m_made) {
            const wxString name = wxString::FromUTF8(made.name);
            if (made.package == "main")
                m_structure.topNames.push_back({name, made.line, made.kind});
            const int stretch = made.stretch >= 0 ? made.stretch : FirstClass(made.package);
            if (stretch >= 0)
                classes[static_cast<size_t>(stretch)].members.push_back({name, made.line, made.kind});
        }
        for (DeclaredClass& declared : classes)
            std::stable_sort(declared.members.begin(), declared.members.end(),
                             [](const DeclaredName& a, const DeclaredName& b) { return a.line < b.line; });
    }

    // Each class takes the members of the packages of the file it inherits
    // from, after its own.
    void Inherit()
    {
        if (m_bases.empty())
            return;
        std::unordered_map<std::string, std::vector<DeclaredName>> own;
        for (const DeclaredClass& declared : m_structure.classes) {
            std::vector<DeclaredName>& members = own[Utf8String(declared.name)];
            members.insert(members.end(), declared.members.begin(), declared.members.end());
        }
        // A base whose methods the reader can't list leaves the class's
        // unknown too.
        const std::vector<StructureDoubt> doubts = m_structure.doubts;
        std::unordered_map<std::string, std::vector<size_t>> covered;  // the doubts that cover each base
        // Each class holds its bases' members: a long chain of bases would
        // hold the square of their number; past a bound, a class is left
        // alone instead.
        size_t budget = kInheritedBound;
        const auto covering = [&](const std::string& base) -> const std::vector<size_t>& {
            auto found = covered.find(base);
            if (found == covered.end()) {
                const wxString baseName = wxString::FromUTF8(base);
                std::vector<size_t> indexes;
                for (size_t i = 0; i < doubts.size(); ++i)
                    if (doubts[i].first >= 0 && DoubtCoversClass(m_structure, doubts[i], baseName))
                        indexes.push_back(i);
                found = covered.emplace(base, std::move(indexes)).first;
            }
            return found->second;
        };
        // An ancestor without members of its own and without a doubt that
        // covers it gives the class nothing: only the others are walked.
        const auto gives = [&](const std::string& base) { return !own[base].empty() || !covering(base).empty(); };
        const bool round = BasesGoRound();
        for (DeclaredClass& declared : m_structure.classes) {
            const std::string name = Utf8String(declared.name);
            if (m_bases.count(name) == 0)
                continue;
            if (budget == 0) {
                const std::vector<std::string>& direct = m_bases[name];
                if (std::any_of(direct.begin(), direct.end(),
                                [&](const std::string& base) { return m_packages.count(base) != 0; }))
                    m_structure.doubts.push_back(StructureDoubt::InBody(
                        declared.head, _("the file's packages inherit more methods than the reader lists"),
                        declared.head, declared.end));
                continue;
            }
            std::vector<std::string> giving;
            if (round) {
                for (std::string& base : Ancestors(name))
                    if (gives(base))
                        giving.push_back(std::move(base));
            } else {
                // Up to the one whose members pass the bound, as below.
                size_t left = budget;
                for (const AncestorLink* link = CountedAncestors(name, gives).get(); link; link = link->next.get()) {
                    AddPerlWindowWork(1);
                    giving.push_back(link->package);
                    const size_t members = own[link->package].size();
                    if (members > left)
                        break;
                    left -= members;
                }
            }
            for (const std::string& base : giving) {
                const std::vector<DeclaredName>& members = own[base];
                if (members.size() > budget) {
                    budget = 0;
                    m_structure.doubts.push_back(StructureDoubt::InBody(
                        declared.head, _("the file's packages inherit more methods than the reader lists"),
                        declared.head, declared.end));
                    break;
                }
                budget -= members.size();
                declared.members.insert(declared.members.end(), members.begin(), members.end());
                const wxString baseName = wxString::FromUTF8(base);
                for (size_t index : covering(base)) {
                    const StructureDoubt& doubt = doubts[index];
                    m_structure.doubts.push_back(StructureDoubt::InBody(
                            doubt.line,
                            wxString::Format(_("%s, a base of %s, may have any method: %s"), baseName, declared.name,
                                             doubt.reason),
                            declared.head, declared.end));
                }
            }
        }
    }

    const SourceLines& m_lines;
    const std::vector<Token>& m_tokens;
    SourceStructure& m_structure;
    std::vector<size_t> m_open;  // the classes begun above the statement and not ended, innermost last
    size_t m_next = 0;           // the first class not begun
    std::unordered_set<std::string> m_packages;  // the packages the file declares
    std::unordered_map<std::string, int> m_first;  // the first class of each
    bool m_sugar = false;                        // the file uses Moo, Moose, Mouse or kin: "has" is theirs
    std::unordered_set<std::string> m_unsugared;  // packages whose sugar a "no Moose" took away
    std::unordered_map<std::string, PerlPackageLinks>* m_links = nullptr;
    std::vector<MadeMethod> m_made;
    std::vector<AccessorCall> m_accessorCalls;
    std::vector<BestPractice> m_bestPractice;
    std::unordered_map<std::string, std::vector<std::string>> m_bases;  // as the file names them, in order
    std::unordered_map<std::string, std::shared_ptr<const AncestorLink>> m_ancestorLists;  // CountedAncestors()
    std::vector<size_t> m_ends;         // the end of the statement from each token (FindEnds)
    std::vector<size_t> m_nextApplier;  // the first word from each token on that applies roles
};

}  // namespace

void AddPerlMadeMembers(const SourceLines& lines, const std::vector<PerlToken>& tokens, SourceStructure* structure)
{
    MemberReader(lines, tokens, *structure).Read();
}

std::unordered_map<std::string, PerlPackageLinks> ReadPerlPackageLinks(const SourceLines& lines,
                                                                       const std::vector<PerlToken>& tokens,
                                                                       const SourceStructure& structure)
{
    std::unordered_map<std::string, PerlPackageLinks> links;
    SourceStructure copy = structure;
    MemberReader reader(lines, tokens, copy);
    reader.KeepLinks(&links);
    reader.Read();
    return links;
}
