// What a C++ declaration's tokens declare, or what the "{" after them opens,
// read by the structure reader (CppStructure.cpp): the names a declaration
// ending in ";" binds, the namespace, class, enum or function a "{" opens, a
// class body's access labels and the macros used before them; and the count
// of the reading's work on tokens. The tokens themselves are a line's
// (CppLineTokens.cpp).
#include "reading/cpp/CppStructureTokens.h"
#include "reading/text/WordLists.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string_view>

namespace cppread {

const char kTypeBody[] = "{type}";
const char kBraces[] = "{}";

namespace {

thread_local size_t t_tokenWork = 0;

}  // namespace

size_t TokenWork()
{
    return t_tokenWork;
}

void CountTokenWork(size_t tokens)
{
    t_tokenWork += tokens;
}

CopyCount::CopyCount(const CopyCount&) noexcept
{
    ++t_tokenWork;
}

CopyCount& CopyCount::operator=(const CopyCount&) noexcept
{
    ++t_tokenWork;
    return *this;
}

namespace {

// Words that are no declarator's name: the last identifier of "unsigned
// int" is no variable.
bool IsTypeOrSpecifierWord(const std::string& text)
{
    return IsOneOf(text, {"const", "volatile", "mutable", "static", "extern", "inline", "virtual", "explicit",
                          "constexpr", "register", "thread_local", "typename", "unsigned", "signed", "short", "long",
                          "int", "char", "bool", "float", "double", "void", "auto", "wchar_t", "final", "override",
                          "noexcept", "struct", "class", "union", "enum", "typedef", "friend", "template"});
}

// Words before a "(" whose parentheses belong to no declarator.
bool IsAttributeWord(const std::string& text)
{
    return IsOneOf(text, {"__attribute__", "alignas", "decltype", "__declspec", "sizeof", "throw", "noexcept",
                          "typeof", "__typeof__", "static_assert", "requires"});
}

// A macro's name by the custom of upper case ("WXDLLIMPEXP_DATA_CORE",
// "wxDEPRECATED_MSG"): its parentheses before a declarator hold no parameters.
bool LooksLikeMacro(const std::string& text)
{
    // "wxDC" is a class: a macro's name after "wx" is longer or has a "_".
    const size_t from = text.compare(0, 2, "wx") == 0 ? 2 : 0;
    int letters = 0;
    for (size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= 'a' && c <= 'z')
            return false;
        letters += c >= 'A' && c <= 'Z';
    }
    return letters > 0 && (from == 0 || letters >= 4 || text.find('_') != std::string::npos);
}

// The index of the bracket that closes the one at `open`, or end. Inside
// template arguments a group in parentheses or brackets is skipped whole:
// its "<" and ">" compare ("(sizeof(long) < 8 ? 8 : 16)").
size_t Matching(const Tokens& tokens, size_t open, size_t end)
{
    const std::string& opener = tokens[open].text;
    const bool angles = opener == "<";
    const char* closer = opener == "(" ? ")" : opener == "[" ? "]" : ">";
    int depth = 0;
    for (size_t i = open; i < end; ++i) {
        ++t_tokenWork;
        const std::string& text = tokens[i].text;
        if (angles && i > open && (text == "(" || text == "[")) {
            i = Matching(tokens, i, end);
            if (i == end)
                return end;
            continue;
        }
        // Within template arguments a "<" opens more of them only after a
        // name ("A<B<C>>"): after a ")" or a number it compares
        // ("wxIf<(int)(a) < (int)(b), T2, T1>").
        if (text == opener && (!angles || i == open || (IsIdentifier(tokens[i - 1].text) &&
                                                        tokens[i - 1].text.compare(0, 8, "operator") != 0)))
            ++depth;
        else if (text == closer || (angles && (text == ")" || text == "]")))
            --depth;
        if (depth == 0)
            return i;
    }
    return end;
}

// The index after the group whose bracket opens at `open` (the last token
// when it isn't closed).
size_t AfterGroup(const Tokens& tokens, size_t open, size_t end)
{
    return std::min(Matching(tokens, open, end), end - 1) + 1;
}

// Whether a "<" at i opens template arguments: after a name or "template".
bool OpensAngles(const Tokens& tokens, size_t i, size_t begin)
{
    return tokens[i].text == "<" && i > begin && IsIdentifier(tokens[i - 1].text) &&
           tokens[i - 1].text.compare(0, 8, "operator") != 0;
}

// Skips a group at i ("(", "[", or template arguments "<"); returns the
// index after it, or i when no group opens there.
size_t SkipGroup(const Tokens& tokens, size_t i, size_t begin, size_t end)
{
    const std::string& text = tokens[i].text;
    if (text == "(" || text == "[" || OpensAngles(tokens, i, begin))
        return AfterGroup(tokens, i, end);
    return i;
}

// An attribute at i ("[[...]]", "__attribute__((...))", "alignas(...)"):
// the index after it, or i when none starts there.
size_t SkipAttribute(const Tokens& tokens, size_t i, size_t end)
{
    if (i + 1 >= end)
        return i;
    const std::string& text = tokens[i].text;
    if (text == "[" && tokens[i + 1].text == "[")
        return AfterGroup(tokens, i, end);
    if (IsAttributeWord(text) && tokens[i + 1].text == "(")
        return AfterGroup(tokens, i + 1, end);
    return i;
}

// Leading "template<...>", attributes and "export".
size_t SkipPrefix(const Tokens& tokens, size_t i)
{
    const size_t end = tokens.size();
    while (i < end) {
        const size_t after = SkipAttribute(tokens, i, end);
        if (after != i)
            i = after;
        else if (tokens[i].text == "template" && i + 1 < end && tokens[i + 1].text == "<")
            i = AfterGroup(tokens, i + 1, end);
        else if (tokens[i].text == "export")
            ++i;
        else
            break;
    }
    return i;
}

// The (perhaps qualified) name that ends at `last`: "Shop::OnBuy",
// "~Shop", "Outer<T>::Inner::f".
NameAt NameEndingAt(const Tokens& tokens, size_t begin, size_t last)
{
    NameAt name{tokens[last].text, tokens[last].line, false};
    size_t at = last;
    if (at > begin && tokens[at - 1].text == "~") {
        name.name = "~" + name.name;
        --at;
    }
    if (at > begin && tokens[at - 1].text == "::")
        name.qualified = true;
    if (!name.qualified)
        return name;
    // The qualifier's parts, last first: joined once at the end, since
    // joining each in front of the rest copies the rest each time.
    std::vector<size_t> parts;
    while (at > begin && tokens[at - 1].text == "::") {
        size_t part = at - 1;
        if (part == begin)
            break;  // "::f": the global namespace
        --part;
        if (tokens[part].text == ">") {
            // A comparison in parentheses among the arguments is no bracket.
            int depth = 0;
            int parens = 0;
            for (; part > begin; --part) {
                const std::string& text = tokens[part].text;
                parens += text == ")" ? 1 : text == "(" ? -1 : 0;
                if (parens > 0)
                    continue;
                if (text == ">")
                    ++depth;
                else if (text == "<" && --depth == 0)
                    break;
            }
            if (part == begin)
                break;
            --part;
        }
        if (!IsIdentifier(tokens[part].text))
            break;
        parts.push_back(part);
        at = part;
    }
    if (parts.empty()) {
        name.qualified = false;
        return name;
    }
    std::string qualified;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        qualified += tokens[*part].text;
        qualified += "::";
        t_tokenWork += tokens[*part].text.size() + 2;
    }
    name.name = qualified + name.name;
    return name;
}

// The index of the first of the declaration's own tokens (none inside a
// group it holds) whose text `stops` accepts, or end.
template <class Stops>
size_t FirstOwnToken(const Tokens& tokens, size_t begin, size_t end, Stops stops)
{
    for (size_t i = begin; i < end; ++i) {
        const size_t after = SkipGroup(tokens, i, begin, end);
        if (after != i) {
            i = after - 1;
            continue;
        }
        if (stops(tokens[i].text))
            return i;
    }
    return end;
}

// Where a declarator's name part stops: at an initialiser "=", a bit
// field's ":", an initialiser's braces.
size_t DeclaratorEnd(const Tokens& tokens, size_t begin, size_t end)
{
    return FirstOwnToken(tokens, begin, end,
                         [](const std::string& text) { return text == "=" || text == ":" || text == kBraces; });
}

// "override" and "final" are names but where they follow a function's
// parameters or qualifiers ("void override();", "int final;").
bool IsSpecifierHere(const Tokens& tokens, size_t i, size_t begin)
{
    const std::string& text = tokens[i].text;
    if (text != "override" && text != "final")
        return IsTypeOrSpecifierWord(text);
    if (i == begin)
        return false;
    const std::string& before = tokens[i - 1].text;
    return IsOneOf(before, {")", "]", "&", "&&", "const", "volatile", "noexcept", "override", "final"});
}

// Whether the parentheses at `open` hold a declarator rather than
// parameters: a pointer or reference to a function or an array ("(*handler)",
// "(wxCALLBACK *compare)", "(Shelf<T>::*member)", "(&table)"), or a name in
// parentheses ("void (OnGift)(int)", "typedef void (Fl_Callback)(int)").
// Its own parameters or bounds follow the parentheses.
bool HoldsDeclarator(const Tokens& tokens, size_t open, size_t close, size_t end)
{
    if (close + 1 >= end || (tokens[close + 1].text != "(" && tokens[close + 1].text != "["))
        return false;
    size_t i = open + 1;
    while (i < close) {
        const size_t after = SkipAttribute(tokens, i, close);
        if (after != i) {
            i = after;
            continue;
        }
        if (!IsIdentifier(tokens[i].text) && tokens[i].text != "::" && tokens[i].text != "<")
            break;
        if (tokens[i].text == "<")
            i = std::min(Matching(tokens, i, close), close);
        ++i;
    }
    if (i >= close) {
        // A name alone after a type: after a function's name they would be
        // its parameters, and a function returns no function.
        const std::string& before = open > 0 ? tokens[open - 1].text : std::string();
        const bool afterType = IsOneOf(before, {">", "*", "&", "&&", kTypeBody}) ||
                               (IsIdentifier(before) && !IsAttributeWord(before) && !LooksLikeMacro(before));
        return afterType && i > open + 1;
    }
    const std::string& text = tokens[i].text;
    return text == "*" || text == "&" || text == "&&" || text == "^";
}

// Whether the name at `at` follows a declarator's own name, where no other
// name can stand but a macro's (another header's attributes): after its
// array bounds ("wxString m_names[3] SHOP_NAMES;") or after a name that
// follows a type ("int m_count SHOP_UNUSED;", "int m GUARDED_BY(m_lock);"),
// or after the first name of a declarator that holds no type, one after a
// comma ("int m_a, m_b SHOP_UNUSED;": `typed` false). Only a name written as
// macros are counts.
bool FollowsDeclaratorName(const Tokens& tokens, size_t begin, size_t at, bool typed)
{
    if (!LooksLikeMacro(tokens[at].text) || at < begin + (typed ? 2 : 1))
        return false;
    size_t before = at - 1;
    bool bounds = false;
    while (before > begin && tokens[before].text == "]") {
        size_t open = before;
        for (int depth = 0; open > begin; --open) {
            depth += tokens[open].text == "]" ? 1 : tokens[open].text == "[" ? -1 : 0;
            if (depth == 0)
                break;
        }
        if (open <= begin || tokens[open].text != "[" || tokens[open - 1].text == "[")
            return false;  // an attribute's "[[...]]"
        before = open - 1;
        bounds = true;
    }
    const std::string& name = tokens[before].text;
    if (!IsIdentifier(name) || IsTypeOrSpecifierWord(name))
        return false;
    if (bounds)
        return true;
    if (before == begin)
        return !typed;
    const std::string& type = tokens[before - 1].text;
    const bool fundamental = IsOneOf(type, {"int", "char", "bool", "float", "double", "void", "auto", "wchar_t",
                                            "short", "long", "signed", "unsigned"});
    return IsOneOf(type, {">", "*", "&", "&&"}) ||
           (IsIdentifier(type) && !LooksLikeMacro(type) && (fundamental || !IsTypeOrSpecifierWord(type)));
}

// Whether identifiers (the declarator) follow the group that closes at
// `close`: then the group was a macro's, not the parameters. What may follow
// parameters is no declarator: qualifiers, attributes, macros, a trailing
// return type. Asked of each group of a declaration in turn: the scan from
// after one group stops at a name, a "->" or the end, and the scan from
// after any later group that closes before that token visits the same
// tokens to the same stop, so its answer stands for them, and no token is
// scanned twice ("int A() A() ... A() x;" costs its length, not its square).
class NameFollows
{
public:
    NameFollows(const Tokens& tokens, size_t end) : m_tokens(tokens), m_end(end) {}

    bool After(size_t close)
    {
        if (close < m_from || close >= m_stop)
            Scan(close);
        return m_found;
    }

private:
    void Scan(size_t close)
    {
        m_from = close;
        m_found = false;
        for (m_stop = close + 1; m_stop < m_end; ++m_stop) {
            ++t_tokenWork;
            const std::string& text = m_tokens[m_stop].text;
            if (text == "->")
                return;
            const size_t after = SkipGroup(m_tokens, m_stop, close + 1, m_end);
            if (after != m_stop) {
                m_stop = after - 1;
                continue;
            }
            if (IsIdentifier(text) && !IsOneOf(text, {"const", "volatile", "noexcept", "override", "final", "throw",
                                                      "try", "requires"}) &&
                !LooksLikeMacro(text) && !IsAttributeWord(text)) {
                m_found = true;
                return;
            }
        }
    }

    const Tokens& m_tokens;
    const size_t m_end;
    // The last scan: from after the group that closed at m_from, stopped at m_stop.
    size_t m_from = 0;
    size_t m_stop = 0;
    bool m_found = false;
};

// Whether the group after the name at `name` is a macro's: one named as
// macros are, or any in a declaration of an "extern" variable
// ("extern Shop_Data(int) g_count;"), when a declarator follows it.
bool MacroGroup(const Tokens& tokens, size_t begin, size_t name, size_t close, size_t end, NameFollows& follows)
{
    const bool external = tokens[begin].text == "extern";
    // "WXDLLIMPEXP_DATA_CORE(const wxTreeListItem) wxTLI_FIRST": a name
    // alone after it, even one written as macros are.
    const bool nameLast =
        close + 2 == end && IsIdentifier(tokens[close + 1].text) && !IsTypeOrSpecifierWord(tokens[close + 1].text);
    return (LooksLikeMacro(tokens[name].text) || external) && (follows.After(close) || nameLast);
}

NameAt NameOfKind(NameAt name, MemberKind kind)
{
    name.kind = kind;
    return name;
}

// A typedef's declarators name types.
std::vector<NameAt> NamesOfKind(std::vector<NameAt> names, MemberKind kind)
{
    for (NameAt& name : names)
        name.kind = kind;
    return names;
}

// The name a declarator binds, from its tokens (the first of a declaration
// holds its type too: `typed`). Empty when it binds none.
NameAt DeclaratorName(const Tokens& tokens, size_t begin, size_t end, bool typed = true)
{
    end = DeclaratorEnd(tokens, begin, end);
    NameFollows follows(tokens, end);
    size_t lastName = end;
    for (size_t i = begin; i < end; ++i) {
        const std::string& text = tokens[i].text;
        if (text == "(") {
            const size_t close = std::min(Matching(tokens, i, end), end - 1);
            if (HoldsDeclarator(tokens, i, close, end)) {
                // The last name in the parentheses, before any of its own.
                size_t j = SkipAttribute(tokens, i + 1, close);
                for (; j < close && tokens[j].text != "(" && tokens[j].text != "[";
                     j = SkipAttribute(tokens, j + 1, close))
                    if (IsIdentifier(tokens[j].text) && !IsTypeOrSpecifierWord(tokens[j].text))
                        lastName = j;
                // "(*m_done)(int)": a pointer, to a function or not.
                return lastName == end ? NameAt()
                                       : NameOfKind(NameEndingAt(tokens, begin, lastName), MemberKind::Field);
            }
            if (i > begin && IsIdentifier(tokens[i - 1].text) && !IsAttributeWord(tokens[i - 1].text) &&
                !IsSpecifierHere(tokens, i - 1, begin) && !FollowsDeclaratorName(tokens, begin, i - 1, typed)) {
                if (!MacroGroup(tokens, begin, i - 1, close, end, follows))
                    return NameOfKind(NameEndingAt(tokens, begin, i - 1), MemberKind::Method);
            }
            i = close;
            continue;
        }
        const size_t after = SkipGroup(tokens, i, begin, end);
        if (after != i) {
            i = after - 1;
            continue;
        }
        if (IsIdentifier(text) && !IsSpecifierHere(tokens, i, begin) && !FollowsDeclaratorName(tokens, begin, i, typed))
            lastName = i;
    }
    return lastName == end ? NameAt() : NameOfKind(NameEndingAt(tokens, begin, lastName), MemberKind::Field);
}

// The declarators of a declaration from `begin`, split at its top-level commas.
std::vector<NameAt> DeclaratorNames(const Tokens& tokens, size_t begin, size_t end)
{
    std::vector<NameAt> names;
    size_t from = begin;
    for (size_t i = begin; i <= end; ++i) {
        if (i < end) {
            const size_t after = SkipGroup(tokens, i, begin, end);
            if (after != i) {
                i = after - 1;
                continue;
            }
            if (tokens[i].text != ",")
                continue;
        }
        if (i > from) {
            NameAt name = DeclaratorName(tokens, from, i, from == begin);
            if (!name.name.empty())
                names.push_back(name);
        }
        from = i + 1;
    }
    return names;
}

// The index of the first "class", "struct", "union" or "enum" of the
// declaration's own tokens (not inside a group), or end; end too when an
// initialiser "=" comes first.
size_t TypeKeyAt(const Tokens& tokens, size_t begin, size_t end)
{
    const size_t at = FirstOwnToken(tokens, begin, end, [](const std::string& text) {
        return text == "=" || IsOneOf(text, {"class", "struct", "union", "enum"});
    });
    return at < end && tokens[at].text == "=" ? end : at;
}

// After a class key: attributes, export macros and the name, perhaps
// qualified, perhaps with template arguments. Returns the index after them;
// the name's index in *name (end when none).
size_t ReadClassHead(const Tokens& tokens, size_t key, size_t end, size_t* name)
{
    *name = end;
    size_t i = key + 1;
    while (i < end) {
        const std::string& text = tokens[i].text;
        const size_t afterAttribute = SkipAttribute(tokens, i, end);
        if (afterAttribute != i) {
            i = afterAttribute;
        } else if (text == "final" && *name != end) {
            ++i;
        } else if (IsIdentifier(text)) {
            *name = i;
            ++i;
            if (i < end && tokens[i].text == "(" && LooksLikeMacro(text)) {
                i = AfterGroup(tokens, i, end);
                *name = end;
            }
        } else if (text == "::") {
            ++i;
        } else if (text == "<" && *name != end) {
            // Arguments that an "#if" splits end the tokens read so far.
            i = AfterGroup(tokens, i, end);
        } else {
            break;
        }
    }
    return i;
}

// Whether the last name of a class's head without a body ("struct tm
// when_", "class SHOP_API Shop") is a variable's: one after the class's
// name or its template arguments, not after the macros or attributes of
// its head (written as macros are, or in parentheses).
bool NamesVariable(const Tokens& tokens, size_t key, size_t name)
{
    if (name >= tokens.size() || name < key + 2)
        return false;
    const std::string& before = tokens[name - 1].text;
    return before == ">" || (IsIdentifier(before) && !LooksLikeMacro(before) && !IsTypeOrSpecifierWord(before));
}

// "namespace NAME {", "inline namespace {", "extern "C" {".
bool NamespaceOpening(const Tokens& statement, size_t begin, BraceOpening* opening)
{
    const size_t end = statement.size();
    if (begin + 1 < end && statement[begin].text == "inline" && statement[begin + 1].text == "namespace")
        ++begin;
    if (begin < end && statement[begin].text == "namespace") {
        opening->kind = BraceOpens::Namespace;
        if (begin + 1 < end && IsIdentifier(statement[begin + 1].text)) {
            opening->name = statement[begin + 1].text;
            opening->nameLine = statement[begin + 1].line;
        }
        return true;
    }
    // extern "C" { ... }: the string is blank.
    if (begin + 1 == end && statement[begin].text == "extern") {
        opening->kind = BraceOpens::Namespace;
        return true;
    }
    return false;
}

// After "enum": "class" or "struct" of a scoped one, attributes and the
// (perhaps qualified) name. Returns the index after them; the name's index
// in *name (end when none).
size_t ReadEnumHead(const Tokens& tokens, size_t key, size_t end, bool* scoped, size_t* name)
{
    size_t i = key + 1;
    *scoped = i < end && (tokens[i].text == "class" || tokens[i].text == "struct");
    if (*scoped)
        ++i;
    *name = end;
    while (i < end) {
        const size_t after = SkipAttribute(tokens, i, end);
        if (after != i)
            i = after;
        else if (IsIdentifier(tokens[i].text) && (*name == end || tokens[i - 1].text == "::"))
            *name = i++;
        else if (tokens[i].text == "::")
            ++i;
        else
            break;
    }
    return i;
}

// Whether the tokens from `after` end an enum's own head: nothing, or its
// base (": int"). Else the enum names a type of a declaration ("enum
// wxKeyCode GetKey() const").
bool EndsEnumHead(const Tokens& tokens, size_t after)
{
    return after == tokens.size() || tokens[after].text == ":";
}

// "class NAME ... {", "enum NAME {": the type's body.
bool TypeOpening(const Tokens& statement, size_t begin, BraceOpening* opening)
{
    const size_t end = statement.size();
    const size_t key = TypeKeyAt(statement, begin, end);
    if (key == end)
        return false;
    size_t name = end;
    if (statement[key].text == "enum") {
        bool scoped = false;
        if (!EndsEnumHead(statement, ReadEnumHead(statement, key, end, &scoped, &name)))
            return false;
        opening->kind = BraceOpens::Enum;
        opening->scoped = scoped;
    } else {
        const size_t after = ReadClassHead(statement, key, end, &name);
        if (after != end && statement[after].text != ":")
            return false;
        opening->kind = BraceOpens::Class;
        opening->headLine = statement[key].line;
    }
    if (name != end) {
        opening->name = statement[name].text;
        opening->nameLine = statement[name].line;
        const NameAt named = NameEndingAt(statement, key + 1, name);
        opening->qualified = named.qualified;
        if (named.qualified && opening->kind == BraceOpens::Class)
            opening->qualifier = named.name.substr(0, named.name.rfind("::"));
    }
    return true;
}

// A function's body, or braces of an initialiser: "= {", "int values{ 1 }",
// "Shop() : m_total{ 0 }".
BraceOpening FunctionOpening(const Tokens& statement, size_t begin, size_t end)
{
    BraceOpening opening;
    bool parameters = false;
    bool initialisers = false;
    for (size_t i = begin; i < end; ++i) {
        const std::string& text = statement[i].text;
        if (text == "=")
            return opening;
        if (OpensAngles(statement, i, begin)) {
            // "formatter<T, X<(a > b)>>::format(...)": its arguments hold
            // no parameters nor an initialiser.
            i = AfterGroup(statement, i, end) - 1;
        } else if (text == "(" || text == "[") {
            parameters = parameters || text == "(";
            i = AfterGroup(statement, i, end) - 1;
        } else if (text == ":" && parameters) {
            initialisers = true;
        }
    }
    const std::string& last = end > begin ? statement[end - 1].text : std::string();
    const bool afterName = IsIdentifier(last) || last == ">";
    if (afterName && (!parameters || initialisers))
        return opening;
    opening.kind = BraceOpens::Function;
    const NameAt named = DeclaratorName(statement, begin, DeclaratorEnd(statement, begin, end));
    opening.name = named.name;
    opening.nameLine = named.line;
    opening.qualified = named.qualified;
    return opening;
}

// The words of an access label ("public slots"), and those it begins with.
bool IsAccessWord(const std::string& text)
{
    return IsOneOf(text, {"public", "protected", "private", "slots", "signals", "Q_SIGNALS", "Q_SLOTS"});
}

bool BeginsAccessLabel(const std::string& text)
{
    return IsOneOf(text, {"public", "protected", "private", "signals", "Q_SIGNALS", "Q_SLOTS"});
}

// "operator bool", "operator==": an operator's name glued into one token.
bool IsOperatorName(const std::string& text)
{
    return text.compare(0, 8, "operator") == 0 &&
           (text.size() == 8 || !(std::isalnum(static_cast<unsigned char>(text[8])) || text[8] == '_'));
}

}  // namespace

bool IsMacroCallStatement(const Tokens& statement)
{
    // "static_assert(...)" is the language's own, and declares nothing.
    // Asked at each token of a declaration: only one that ends in ")" can
    // be a call, and only then are its parentheses matched.
    return statement.size() >= 3 && statement[1].text == "(" && statement.back().text == ")" &&
           IsIdentifier(statement[0].text) && !IsTypeOrSpecifierWord(statement[0].text) &&
           !IsOperatorName(statement[0].text) && statement[0].text != "static_assert" &&
           Matching(statement, 1, statement.size()) == statement.size() - 1;
}

bool IsBareMacroBefore(const Tokens& statement, const std::string& next)
{
    if (statement.empty() || !IsOneOf(next, {"namespace", "using", "template", "typedef", "class", "struct", "union",
                                             "enum", "extern", "static_assert"}))
        return false;
    // Several such names, each on a line of its own ("END_NS" / "BEGIN_NS"),
    // are as many macros: a declaration's names share its lines.
    for (size_t i = 0; i < statement.size(); ++i)
        if (!IsIdentifier(statement[i].text) || IsTypeOrSpecifierWord(statement[i].text) ||
            (i > 0 && statement[i].line == statement[i - 1].line))
            return false;
    return true;
}

bool ExpandsToSpecifiers(const Macro& macro)
{
    // Words and groups that change what a declaration means but never the
    // name it declares.
    const Tokens& body = macro.body;
    const size_t end = body.size();
    for (size_t i = 0; i < end;) {
        const std::string& text = body[i].text;
        const bool group = i + 1 < end && (body[i + 1].text == "(" || body[i + 1].text == "<");
        if (text == "[" && i + 1 < end && body[i + 1].text == "[")
            i = AfterGroup(body, i, end);
        else if (group && body[i + 1].text == "(" &&
                 IsOneOf(text, {"__attribute__", "__declspec", "alignas", "_Pragma", "__pragma", "noexcept"}))
            i = AfterGroup(body, i + 1, end);
        else if (group && body[i + 1].text == "<" && text == "template")
            i = AfterGroup(body, i + 1, end);
        else if (IsLiteralToken(text))
            ++i;  // blank in the code that uses the macro
        else if (IsOneOf(text, {"inline", "constexpr", "consteval", "constinit", "static", "extern", "virtual",
                                "explicit", "noexcept", "thread_local", "__inline", "__inline__", "__forceinline"}))
            ++i;
        else
            return false;
    }
    return true;
}

bool IsDefaultedDefinition(const Tokens& statement)
{
    const size_t size = statement.size();
    return size >= 2 && statement[size - 2].text == "=" && IsOneOf(statement[size - 1].text, {"default", "delete"});
}

bool CanFollowParameters(const std::string& text)
{
    return IsOneOf(text, {"{", ":", ";", "=", "->", "&", "&&", "[", ",", "(", ")", "const", "noexcept", "override",
                          "final", "volatile", "throw", "try", "requires", "wxOVERRIDE", "wxNOEXCEPT",
                          "wxDUMMY_OVERRIDE", "wxMEMBER_DELETE", "wxOVERRIDE_FINAL"});
}

bool IsAccessLabel(const Tokens& statement)
{
    // A name alone before a single ":" is a label too in a class body: a
    // macro that another file defines as one ("PRIVATE_UNLESS_TESTED:").
    if (statement.size() == 1 && IsIdentifier(statement[0].text) && !IsTypeOrSpecifierWord(statement[0].text))
        return true;
    if (statement.empty() || !BeginsAccessLabel(statement[0].text))
        return false;
    for (const Token& token : statement)
        if (!IsAccessWord(token.text))
            return false;
    return true;
}

size_t AccessLabelStart(const Tokens& statement)
{
    // The label starts at the first word that begins one among the label's
    // words at the statement's end ("public slots"), or it is the last name
    // alone (a macro that stands for a label).
    const size_t size = statement.size();
    size_t start = size;
    for (; start > 0 && IsAccessWord(statement[start - 1].text); --start)
        ++t_tokenWork;
    for (; start < size && !BeginsAccessLabel(statement[start].text); ++start)
        ++t_tokenWork;
    if (start == size) {
        if (size == 0 || !IsIdentifier(statement[size - 1].text) || IsTypeOrSpecifierWord(statement[size - 1].text))
            return size;
        start = size - 1;
    }
    // Before a label only macros stand, used without arguments or with
    // them ("Q_OBJECT", "DECLARE_FOO(x)"), and the label on a line of its
    // own ("int signals : 2;" is a bit field).
    if (start == 0)
        return 0;
    if (statement[start].line == statement[start - 1].line)
        return size;
    // The last of them is a name or a call's ")": most declarations with a
    // ":" a line above ("int m_a : 2" / "FOO:") end here, whatever their length.
    const std::string& last = statement[start - 1].text;
    if (last != ")" && (!IsIdentifier(last) || IsTypeOrSpecifierWord(last)))
        return size;
    for (size_t i = 0; i < start; ++i) {
        ++t_tokenWork;
        if (!IsIdentifier(statement[i].text) || IsTypeOrSpecifierWord(statement[i].text))
            return size;
        if (i + 1 < start && statement[i + 1].text == "(")
            i = Matching(statement, i + 1, start);
    }
    return start;
}

BraceOpening ReadBraceOpening(const Tokens& statement, int parens)
{
    if (parens > 0)
        return BraceOpening();
    // "wxDEPRECATED_CONSTRUCTOR( Shop(int n) ) { ... }": the wrapped head's.
    Tokens wrapped;
    if (IsMacroCallStatement(statement) && WrappedDeclaration(statement, &wrapped))
        return ReadBraceOpening(wrapped, 0);
    const size_t end = statement.size();
    const size_t begin = SkipPrefix(statement, 0);
    BraceOpening opening;
    if (NamespaceOpening(statement, begin, &opening) || TypeOpening(statement, begin, &opening))
        return opening;
    return FunctionOpening(statement, begin, end);
}

bool NamespaceName(const Tokens& statement, std::string* name)
{
    // Read at every "#endif" of a declaration however long: the words'
    // lengths are compared first.
    constexpr std::string_view kNamespace = "namespace";
    size_t i = 0;
    while (i < statement.size() && statement[i].text != kNamespace)
        ++i;
    if (i == statement.size())
        return false;
    name->clear();
    for (++i; i < statement.size(); ++i) {
        const std::string& text = statement[i].text;
        if (text == "inline")
            continue;
        if (text != "::" && !IsIdentifier(text))
            break;
        *name += text;
    }
    return true;
}

std::string DeclaredClassName(const Tokens& statement)
{
    const size_t end = statement.size();
    size_t begin = SkipPrefix(statement, 0);
    if (begin < end && statement[begin].text == "friend")
        ++begin;
    const size_t key = begin < end ? TypeKeyAt(statement, begin, end) : end;
    if (key != begin || key == end || statement[key].text == "enum")
        return std::string();
    size_t name = end;
    if (ReadClassHead(statement, key, end, &name) != end || name == end || NamesVariable(statement, key, name))
        return std::string();
    return statement[name].text;
}

std::vector<NameAt> StatementNames(const Tokens& statement, bool constructor)
{
    const size_t end = statement.size();
    size_t begin = SkipPrefix(statement, 0);
    Tokens wrapped;
    if (!constructor && IsMacroCallStatement(statement) && WrappedDeclaration(statement, &wrapped))
        return StatementNames(wrapped);
    if (begin >= end || (!constructor && IsMacroCallStatement(statement))) {
        std::vector<NameAt> names;
        MacroNames(statement, false, &names);
        return names;
    }
    for (const Token& token : statement)
        if (token.text == "friend")
            return {};
    const std::string& first = statement[begin].text;
    if (IsOneOf(first, {"static_assert", "public", "protected", "private"}))
        return {};
    if (first == "using" || first == "namespace") {
        if (begin + 1 >= end || statement[begin + 1].text == "namespace")
            return {};
        if (begin + 2 < end && statement[begin + 2].text == "=")
            return {{statement[begin + 1].text, statement[begin + 1].line, false, MemberKind::Type}};
        if (first == "namespace")
            return {};
        // "using Base::Name;" binds Name.
        const Token& name = statement[end - 1];
        return IsIdentifier(name.text) ? std::vector<NameAt>{{name.text, name.line, false}} : std::vector<NameAt>{};
    }
    // "typedef" alone (what followed it was no code: a string left open)
    // names nothing.
    if (first == "typedef" && ++begin >= end)
        return {};
    // "struct { ... } name, *pointer;": the names after the body.
    for (size_t i = begin; i < end; ++i)
        if (statement[i].text == kTypeBody)
            return first == "typedef" ? NamesOfKind(DeclaratorNames(statement, i + 1, end), MemberKind::Type)
                                      : DeclaratorNames(statement, i + 1, end);
    const size_t key = TypeKeyAt(statement, begin, end);
    if (key == begin && statement[key].text == "enum") {
        // An opaque declaration: "enum class Colour : int;".
        bool scoped = false;
        size_t name = end;
        if (EndsEnumHead(statement, ReadEnumHead(statement, key, end, &scoped, &name)))
            return name == end ? std::vector<NameAt>{}
                               : std::vector<NameAt>{{statement[name].text, statement[name].line, false,
                                                      MemberKind::Type}};
    }
    if (key < end && statement[key].text != "enum" && first != "typedef") {
        // "class Other;", "class SHOP_API Other;", "template class
        // Shelf<int>;": no definition. After the class's name, a name is a
        // variable's ("struct tm when_;", "union Value value_;").
        size_t name = end;
        if (ReadClassHead(statement, key, end, &name) == end && !NamesVariable(statement, key, name)) {
            // "template <class T> class Basket;" declares the template's
            // name: no other class of that name may follow.
            if (statement.size() > 1 && statement[0].text == "template" && statement[1].text == "<" && name < end)
                return {{statement[name].text, statement[name].line, false, MemberKind::Type}};
            return {};
        }
    }
    return first == "typedef" ? NamesOfKind(DeclaratorNames(statement, begin, end), MemberKind::Type)
                              : DeclaratorNames(statement, begin, end);
}

std::vector<NameAt> ClassStatementNames(const Tokens& statement, const std::string& className, bool* unknownMacro)
{
    std::vector<NameAt> names;
    const bool constructor = !statement.empty() && statement[0].text == className;
    Tokens wrapped;
    if (IsMacroCallStatement(statement) && !constructor && WrappedDeclaration(statement, &wrapped))
        return ClassStatementNames(wrapped, className, unknownMacro);
    if (IsMacroCallStatement(statement) && !constructor) {
        *unknownMacro = !MacroNames(statement, true, &names);
        return names;
    }
    // "using Base::Base;": the base's constructors, which are the class's.
    const size_t size = statement.size();
    if (size >= 4 && statement[0].text == "using" && statement[size - 2].text == "::" &&
        statement[size - 3].text == statement[size - 1].text)
        return {{className, statement[size - 1].line, false, MemberKind::Method}};
    return StatementNames(statement, constructor);
}

}  // namespace cppread
