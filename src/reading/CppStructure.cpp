// C++: what a file declares, read from its code (reading/BraceLines blanks
// strings and comments) as a stream of tokens cut into the declarations of
// each namespace and class body. Function bodies are only counted, not read.
//
// The preprocessor: "#define" bodies are no code, but the macros they
// define are expanded where the file uses them (unless the branches of an
// "#if" define one otherwise: then a use where it may make the names a
// declaration declares is a doubt); the other directives are no code. Of
// "#if ... #elif ... #else ... #endif" the first branch the compiler may
// read is the code that goes on, but every such branch is read from the
// state at the "#if" so that the names of each count, and branches that
// leave different braces or parentheses open are a doubt at the "#if". A
// branch the compiler never reads ("#if 0", the "#else" of "#if 1") is read
// as a comment, and an include guard's branch is always read.
//
// A doubt covers what the reader can bound it to: a macro it doesn't know
// or an "#include" in a class body, that class; an "#if" whose branches
// leave different depths inside one function's body, that function; the
// whole file else.
#include "reading/BraceLines.h"
#include "reading/CppStructureTokens.h"
#include "reading/SourceStructure.h"
#include "reading/WordLists.h"

#include <wx/intl.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace {

// A declaration's scope: what a "{" opened.
struct CppScope
{
    enum class Kind
    {
        Namespace,  // the file, a namespace, an extern "C" block
        Class,
        Enum,
        Body,       // a function's body or a block in it: only counted
        Braces      // braces inside a declaration (an initialiser, a lambda)
    };
    Kind kind = Kind::Namespace;
    int index = -1;        // Class: its index in the structure's classes
    // Class: an unnamed class's body in a class ("union { int a; float b; };",
    // "struct { int a; } m_pair;"), which is no class of a name: its members
    // are read as the enclosing class's (index), which they are unless a
    // declarator follows it.
    bool unnamedInClass = false;
    // Class: where the members of an unnamed class's body in the
    // declaration being read start, or npos.
    size_t unnamedMembers = std::string::npos;
    int owner = -1;        // Enum: the class holding it (-1: namespace level)
    bool scoped = false;   // Enum: "enum class", whose enumerators are its own names
    int id = 0;            // tells a scope from one opened later in its place
    int firstLine = -1;    // the first line of the declaration that opened it
    std::vector<size_t> doubts;     // the doubts bounded to its lines: they end at its "}"
    cppread::Tokens statement;      // Namespace, Class, Enum: the declaration being read
    int parens = 0;        // ( and [ open in the statement
};

CppScope MakeCppScope(CppScope::Kind kind)
{
    CppScope scope;
    scope.kind = kind;
    return scope;
}

// Of a macro of the file's own that the branches of an #if define
// otherwise: the file's macros that are defined wherever it is (so that
// in "#ifndef ONE" a macro defined only along with ONE is none either).
using Companions = std::shared_ptr<const std::set<std::string>>;
using Uncertain = std::map<std::string, Companions>;

// Where the reading stands; copied at each "#if" to read every branch from
// the same place.
struct CppReadState
{
    std::vector<CppScope> scopes{CppScope()};
    bool unbalanced = false;  // a "}" that no "{" opened
    cppread::Macros macros;   // the file's own, as defined so far
    Uncertain uncertain;      // the file's own that the branches of an #if define otherwise

    int Depth() const
    {
        int depth = 0;
        for (const CppScope& scope : scopes)
            depth += 1 + scope.parens;
        return depth;
    }
};

struct CppConditional
{
    int line = -1;
    CppReadState before;                  // at the "#if"
    std::optional<CppReadState> afterLive;  // at the end of the first branch the compiler may read
    bool differs = false;
    bool bounded = true;   // every branch stays in the function body the "#if" stands in
    bool dead = false;     // the branch being read is never compiled
    bool settled = false;  // a branch that is always compiled was read: the rest are dead
    std::set<std::string> varying;  // macros the branches define otherwise
    // "#ifndef NAME" with no other branch: NAME, which the file defines
    // here for when nothing else has ("#ifndef SHOP_API").
    std::string guarded;
    // "#ifndef NAME": NAME and the macros defined only along with it, which
    // are none in the first branch whatever the branches of an earlier #if
    // made of them; with what they were defined along with before.
    Uncertain undefined;
    // The macros at the end of each branch the compiler may read.
    std::vector<std::pair<cppread::Macros, Uncertain>> ends;
    // "#ifndef NAME" before any code of the file: an include guard once it
    // defines NAME before any code, whose branch the compiler reads (the
    // first time the file is included, which is the one that declares).
    bool mayGuard = false;
};

// The file's macros defined wherever `name` is at a branch's end, or
// nothing when it is none there.
std::optional<std::set<std::string>> CompanionsIn(const cppread::Macros& macros, const Uncertain& uncertain,
                                                  const std::string& name)
{
    if (macros.count(name) != 0) {
        std::set<std::string> names;
        for (const auto& entry : macros)
            if (entry.first != name)
                names.insert(names.end(), entry.first);
        return names;
    }
    const auto found = uncertain.find(name);
    if (found == uncertain.end())
        return std::nullopt;
    return found->second ? *found->second : std::set<std::string>();
}

// The macros defined wherever `name` is at the end of any of the branches.
Companions CommonCompanions(const std::vector<std::pair<cppread::Macros, Uncertain>>& ends, const std::string& name)
{
    std::optional<std::set<std::string>> common;
    for (const auto& [macros, uncertain] : ends) {
        std::optional<std::set<std::string>> names = CompanionsIn(macros, uncertain, name);
        if (!names)
            continue;
        if (!common) {
            common = std::move(names);
            continue;
        }
        for (auto it = common->begin(); it != common->end();)
            it = names->count(*it) != 0 ? std::next(it) : common->erase(it);
    }
    return std::make_shared<const std::set<std::string>>(common ? std::move(*common) : std::set<std::string>());
}

// Reads "#undef NAME": NAME is none, and defined along with none.
void Undefine(CppReadState& state, const std::string& name)
{
    state.macros.erase(name);
    state.uncertain.erase(name);
    for (auto& entry : state.uncertain)
        if (entry.second && entry.second->count(name) != 0) {
            auto fewer = std::make_shared<std::set<std::string>>(*entry.second);
            fewer->erase(name);
            entry.second = std::move(fewer);
        }
}

// The macros that one of the two defines otherwise than the other, or
// only one defines.
void AddVarying(const cppread::Macros& one, const cppread::Macros& other, std::set<std::string>* varying)
{
    for (const auto& [name, macro] : one) {
        const auto found = other.find(name);
        if (found == other.end() || found->second != macro)
            varying->insert(name);
    }
    for (const auto& entry : other)
        if (one.find(entry.first) == one.end())
            varying->insert(entry.first);
}

// The index of the outermost function body among the scopes, or -1.
int FunctionBodyIndex(const CppReadState& state)
{
    for (size_t i = 0; i < state.scopes.size(); ++i)
        if (state.scopes[i].kind == CppScope::Kind::Body)
            return static_cast<int>(i);
    return -1;
}

// Whether `state` is still inside the function body `before` is in.
bool KeepsFunctionBody(const CppReadState& state, const CppReadState& before)
{
    const int body = FunctionBodyIndex(before);
    const size_t at = static_cast<size_t>(body);
    return body >= 0 && state.scopes.size() > at && state.scopes[at].id == before.scopes[at].id;
}

// "#ifndef NAME" whose only branch defines NAME ("#ifndef FMT_MODULE_EXPORT",
// "#define FMT_MODULE_EXPORT", "#define FMT_BEGIN_DETAIL_NAMESPACE ..."):
// the file's defaults for NAME and the macros it defines along with it,
// which a file that defines NAME first is to define as well, as an include
// guard's. They are read as the branch defines them.
void KeepGuardedDefaults(CppConditional& open)
{
    if (open.guarded.empty() || !open.afterLive || open.afterLive->macros.count(open.guarded) == 0)
        return;
    for (const auto& [name, macro] : open.afterLive->macros) {
        const auto found = open.before.macros.find(name);
        if (found == open.before.macros.end() || found->second != macro)
            open.varying.erase(name);
    }
}

// Of a macro the branches of an #if define otherwise, where every
// definition they give stands for specifiers, attributes or nothing
// ("FMT_CONSTEXPR", "FMT_MSC_WARNING(...)"): a macro that stands for
// nothing, to read declarations through it. Else none.
std::shared_ptr<const cppread::Macro> SpecifierMacro(const std::vector<std::pair<cppread::Macros, Uncertain>>& ends,
                                                     const std::string& name)
{
    std::shared_ptr<cppread::Macro> through;
    for (const auto& [macros, uncertain] : ends) {
        const auto found = macros.find(name);
        if (found == macros.end()) {
            if (uncertain.count(name) != 0)
                return nullptr;  // what it stands for there is unknown
            continue;
        }
        const cppread::Macro& macro = *found->second;
        if (!cppread::ExpandsToSpecifiers(macro) || (through && through->functionLike != macro.functionLike))
            return nullptr;
        if (!through) {
            through = std::make_shared<cppread::Macro>();
            through->functionLike = macro.functionLike;
            through->parameters = macro.parameters;
        }
    }
    return through;
}

// What a conditional's condition always is: 0 ("#if 0", "#if (false)"),
// 1 ("#if 1", "#ifdef __cplusplus": the reader reads C++), or -1 when it
// depends on what is defined.
int ConstantCondition(const std::string& directive)
{
    const std::string word = cppread::FirstWord(directive);
    std::string condition;
    for (char c : directive.substr(directive.find(word) + word.size()))
        if (c != ' ' && c != '\t' && c != '(' && c != ')')
            condition += c;
    if (word == "ifdef" || word == "elifdef")
        condition = "defined" + condition;
    else if (word == "ifndef" || word == "elifndef")
        condition = "!defined" + condition;
    else if (word != "if" && word != "elif")
        return -1;
    if (IsOneOf(condition, {"0", "false", "!defined__cplusplus"}))
        return 0;
    if (IsOneOf(condition, {"1", "true", "defined__cplusplus", "__cplusplus"}))
        return 1;
    return -1;
}

// The toolkit's event table entries ("EVT_MENU(ID_OPEN, Shop::OnOpen)"),
// which a file's own macros often stand for: they declare nothing.
bool IsEventTableEntry(const std::string& macro)
{
    return macro.compare(0, 4, "EVT_") == 0 || macro.compare(0, 15, "wx__DECLARE_EVT") == 0 ||
           macro == "DECLARE_EVENT_TABLE_ENTRY" || macro == "wxDECLARE_EVENT_TABLE_ENTRY";
}

// The index of the class key ("class", "struct", "union") of a class's
// head in the declaration, or npos.
size_t ClassKeyAt(const cppread::Tokens& statement)
{
    for (size_t i = 0; i < statement.size(); ++i)
        if (IsOneOf(statement[i].text, {"class", "struct", "union"}))
            return i;
    return std::string::npos;
}

// Whether a name that comes next in the declaration stands among the
// specifiers of a class's head ("class SHOP_API SHOP_EXTRA Shop"): only
// names after its key, so that the name after it is the class's.
bool AmongClassHeadSpecifiers(const cppread::Tokens& statement)
{
    const size_t key = ClassKeyAt(statement);
    if (key == std::string::npos)
        return false;
    for (size_t i = key + 1; i < statement.size(); ++i)
        if (!cppread::IsIdentifier(statement[i].text))
            return false;
    return true;
}

// Whether a name that comes next in the declaration stands in the list of
// a class's bases ("class Shop : public SHOP_BASE"), which names no name of
// the scope.
bool InBaseList(const cppread::Tokens& statement)
{
    const size_t key = ClassKeyAt(statement);
    if (key == std::string::npos)
        return false;
    bool colon = false;
    for (size_t i = key + 1; i < statement.size(); ++i) {
        if (statement[i].text == cppread::kTypeBody)
            return false;
        colon = colon || statement[i].text == ":";
    }
    return colon;
}

// Whether a name that comes next in the declaration stands in a
// constructor's list of initialisers ("Shop(wxWindow* w) : SHOP_BASE(w)"),
// which names a base or a member, not the scope's.
bool InInitializerList(const cppread::Tokens& statement)
{
    for (size_t i = 1; i < statement.size(); ++i)
        if (statement[i].text == ":" && IsOneOf(statement[i - 1].text, {")", "noexcept"}))
            return true;
    return false;
}

// Whether a name that comes next in the declaration stands in the
// parameters of its template head ("template <typename T, FMT_ENABLE_IF(...)>"),
// which declare none of the scope's names.
bool InTemplateHead(const cppread::Tokens& statement)
{
    if (statement.size() < 2 || statement[0].text != "template" || statement[1].text != "<")
        return false;
    int angles = 0;
    int parens = 0;
    for (size_t i = 1; i < statement.size(); ++i) {
        const std::string& text = statement[i].text;
        parens += text == "(" || text == "[" ? 1 : text == ")" || text == "]" ? -1 : 0;
        if (parens == 0)
            angles += text == "<" ? 1 : text == ">" ? -1 : 0;
        if (angles == 0)
            return false;
    }
    return true;
}

// "friend bool operator==(A, A) { ... }": a friend defined in a class is
// no member of it.
bool DeclaresFriend(const cppread::Tokens& statement)
{
    for (const cppread::Token& token : statement)
        if (token.text == "friend")
            return true;
    return false;
}

// Where a line's directive starts after its "#" (or "%:"), or npos.
size_t DirectiveStart(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string::npos;
    if (text[first] == '#')
        return first + 1;
    if (text.compare(first, 2, "%:") == 0)
        return first + 2;
    return std::string::npos;
}

class CppStructureReader
{
public:
    explicit CppStructureReader(const SourceLines& lines) : m_lines(lines) {}

    SourceStructure Read();

private:
    void ReadLines();
    void Finish();
    void BoundDoubts();
    void Directive(const std::string& text, int line);
    void OpenConditional(const std::string& text, int line);
    void EndBranch(CppConditional& open);
    void CloseConditional();
    bool ReadUnnamedNamespaceBranch(const CppConditional& open);
    void AddQualifierNamespace(const std::string& qualifier, int classIndex);
    void DefineMacro(const std::string& text, int line);
    void Include(int line);
    bool Dead() const { return !m_conditionals.empty() && m_conditionals.back().dead; }
    // The macros of the file, expanded before the tokens are read.
    void Take(const cppread::Token& token);
    void FlushCall();
    void UseUncertainMacro(const cppread::Token& name);
    void DoubtUncertainMacro(const cppread::Token& name);
    void DoubtBracingMacro(const cppread::Token& name);
    void SettleSpecifier(const cppread::Token* next);
    void DoubtExpandedCall(const cppread::Tokens& statement);
    void Feed(const cppread::Token& token);
    void FeedDeclarationScope(const cppread::Token& token);
    void FeedEnum(const cppread::Token& token);
    void OpenBrace();
    void PushScope(CppScope scope);
    void CloseBrace(const cppread::Token& token);
    void EndStatement(CppScope& scope);
    void EndMacroUses(CppScope& scope, const cppread::Tokens& uses);
    void EndEnumerator(CppScope& scope);
    void AddName(const CppScope& scope, const std::string& name, int line);
    void AddNestedNamespaceNames(const CppScope& scope, const std::string& name, int line);
    int ScopeClass(const CppScope& scope) const;
    void Doubt(int line, const wxString& reason, int inClass = -1);
    void DoubtMacro(const cppread::Token& name, int inClass);

    const SourceLines& m_lines;
    SourceStructure m_structure;
    CppReadState m_state;
    std::vector<CppConditional> m_conditionals;
    int m_deadNesting = 0;      // conditionals opened inside a dead branch
    int m_lastLine = -1;
    int m_scopes = 0;           // scopes opened so far
    std::vector<int> m_doubtClass;  // of each doubt, the class it is bounded to, or -1
    cppread::Tokens m_call;     // a function-like macro's call being read
    int m_callParens = 0;
    // A use of a macro the branches of an #if define otherwise among the
    // specifiers of a class's head: the next token tells whether it is the
    // class's name.
    std::optional<cppread::Token> m_specifier;
    // An unnamed namespace that only an #if's branch opens ("#ifndef
    // JSON_HAS_CPP_17" / "namespace {"): the #if's line and the scope's id,
    // until a like #if closes it.
    std::optional<std::pair<int, int>> m_branchNamespace;
    // Of each class defined by a qualified name at namespace level, the
    // namespace its qualifier stands for, spanning its lines: the indices.
    std::vector<std::pair<size_t, size_t>> m_qualifierNamespaces;
    // The file's macros that a definition gives a "{" or "}" without its pair.
    std::set<std::string> m_bracingMacros;
};

wxString FromUtf8(const std::string& text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

int CppStructureReader::ScopeClass(const CppScope& scope) const
{
    return scope.kind == CppScope::Kind::Class ? scope.index : -1;
}

void CppStructureReader::AddName(const CppScope& scope, const std::string& name, int line)
{
    if (name.empty())
        return;
    const int owner = scope.kind == CppScope::Kind::Enum ? scope.owner : ScopeClass(scope);
    if (owner >= 0)
        m_structure.classes[static_cast<size_t>(owner)].members.push_back({FromUtf8(name), line});
    else
        m_structure.topNames.push_back({FromUtf8(name), line});
}

void CppStructureReader::AddNestedNamespaceNames(const CppScope& scope, const std::string& name, int line)
{
    // "namespace a::b {" names b too, as "namespace a { namespace b {"
    // does; the first part is the opening's own name.
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 2)) {
        const size_t next = name.find("::", at + 2);
        AddName(scope, name.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2), line);
    }
}

void CppStructureReader::AddQualifierNamespace(const std::string& qualifier, int classIndex)
{
    // "class ns::Shop { ... }" defines ns::Shop, whose body is looked up in
    // ns: the wizards name it as if it stood in "namespace ns {".
    m_qualifierNamespaces.emplace_back(m_structure.namespaces.size(), static_cast<size_t>(classIndex));
    m_structure.namespaces.push_back({FromUtf8(qualifier), -1, -1});
}

void CppStructureReader::Doubt(int line, const wxString& reason, int inClass)
{
    m_structure.doubts.push_back({line, reason});
    m_doubtClass.push_back(inClass);
}

void CppStructureReader::DoubtMacro(const cppread::Token& name, int inClass)
{
    // Such a macro may declare the very member a wizard would add.
    Doubt(name.line,
          wxString::Format(_("the class body calls %s, a macro whose members the wizards don't know"),
                           FromUtf8(name.text)),
          inClass);
}

SourceStructure CppStructureReader::Read()
{
    ReadLines();
    Finish();
    return std::move(m_structure);
}

void CppStructureReader::ReadLines()
{
    const SourceLines code = BraceCodeLines(CodeLanguage::Cpp, m_lines);
    std::string directive;
    int directiveLine = -1;
    for (size_t i = 0; i < code.size(); ++i) {
        const wxScopedCharBuffer utf8 = code[i].utf8_str();
        const std::string text(utf8.data(), utf8.length());
        const int line = static_cast<int>(i);
        // A directive goes on over lines that end in a backslash.
        const bool continues = !m_lines[i].empty() && m_lines[i].Last() == '\\';
        const size_t start = directiveLine < 0 ? DirectiveStart(text) : std::string::npos;
        if (start != std::string::npos) {
            directive = text.substr(start);
            directiveLine = line;
        } else if (directiveLine >= 0) {
            directive += ' ' + text;
        }
        if (directiveLine >= 0) {
            if (continues && !directive.empty() && directive.back() == '\\')
                directive.pop_back();
            if (!continues) {
                Directive(directive, directiveLine);
                directiveLine = -1;
            }
            continue;
        }
        if (Dead())
            continue;
        for (const cppread::Token& token : cppread::LineTokens(text, line))
            Take(token);
    }
}

void CppStructureReader::Finish()
{
    SettleSpecifier(nullptr);
    FlushCall();
    // A macro's call on the file's last line of code ("wxIMPLEMENT_APP(App)")
    // has no next line to end it.
    CppScope& last = m_state.scopes.back();
    if ((last.kind == CppScope::Kind::Namespace || last.kind == CppScope::Kind::Class) && last.parens == 0 &&
        cppread::IsMacroCallStatement(last.statement))
        EndStatement(last);
    const int size = static_cast<int>(m_lines.size());
    for (CppScope& scope : m_state.scopes) {
        if (scope.kind == CppScope::Kind::Class && m_structure.classes[static_cast<size_t>(scope.index)].end < 0)
            m_structure.classes[static_cast<size_t>(scope.index)].end = size;
        for (size_t doubt : scope.doubts)
            m_structure.doubts[doubt].end = size;
    }
    if (!m_conditionals.empty())
        Doubt(m_conditionals.back().line, _("this #if has no #endif"));
    if (m_branchNamespace)
        Doubt(m_branchNamespace->first, _("the branches of this #if leave different braces or parentheses open"));
    // A file that ends inside a declaration (a part of a file, or one being
    // written): a head without its body still declares the name, and a
    // body left open runs to the end.
    for (const CppScope& scope : m_state.scopes) {
        if (scope.kind != CppScope::Kind::Namespace && scope.kind != CppScope::Kind::Class)
            continue;
        const cppread::BraceOpening opening = cppread::ReadBraceOpening(scope.statement, scope.parens);
        if (opening.kind == cppread::BraceOpens::Class || opening.kind == cppread::BraceOpens::Enum)
            if (!opening.qualified)
                AddName(scope, opening.name, opening.nameLine);
    }
    for (DeclaredClass& declared : m_structure.classes)
        if (declared.end < 0)
            declared.end = size;
    for (const auto& [space, owner] : m_qualifierNamespaces) {
        m_structure.namespaces[space].head = m_structure.classes[owner].head;
        m_structure.namespaces[space].end = m_structure.classes[owner].end;
    }
    for (DeclaredNamespace& declared : m_structure.namespaces)
        if (declared.end < 0)
            declared.end = size;
    BoundDoubts();
}

void CppStructureReader::BoundDoubts()
{
    // A doubt bounded to a class covers its lines; one whose scope's end
    // was lost with a branch of an "#if" covers the whole file.
    for (size_t i = 0; i < m_structure.doubts.size(); ++i) {
        StructureDoubt& doubt = m_structure.doubts[i];
        if (m_doubtClass[i] >= 0) {
            const DeclaredClass& declared = m_structure.classes[static_cast<size_t>(m_doubtClass[i])];
            doubt.first = declared.head;
            doubt.end = declared.end;
            doubt.topLevel = false;
        } else if (doubt.end < 0) {
            doubt.first = -1;
        }
    }
}

// ---- The preprocessor --------------------------------------------------------

void CppStructureReader::Directive(const std::string& text, int line)
{
    const std::string word = cppread::FirstWord(text);
    SettleSpecifier(nullptr);
    // A directive inside a macro's arguments: which tokens the call takes
    // is the compiler's to tell.
    if (!m_call.empty() && m_callParens > 0 && !Dead())
        Doubt(line, _("a directive stands inside a macro's arguments"));
    FlushCall();
    if (word == "if" || word == "ifdef" || word == "ifndef") {
        if (Dead())
            ++m_deadNesting;
        else
            OpenConditional(text, line);
        return;
    }
    if (m_deadNesting > 0) {
        m_deadNesting -= word == "endif";
        return;
    }
    // An "#endif" without its "#if" (the file is a part of another) leaves
    // the braces as they are.
    const bool branch = word == "elif" || word == "else" || word == "elifdef" || word == "elifndef";
    if ((branch || word == "endif") && m_conditionals.empty())
        return;
    CppConditional* open = m_conditionals.empty() ? nullptr : &m_conditionals.back();
    if (branch) {
        EndBranch(*open);
        open->guarded.clear();
        const int value = word == "else" ? 1 : ConstantCondition(text);
        open->dead = open->settled || value == 0;
        open->settled = open->settled || value == 1;
        m_state = open->before;
    } else if (word == "endif") {
        CloseConditional();
    } else if (Dead()) {
        return;
    } else if (word == "define") {
        DefineMacro(text, line);
    } else if (word == "undef") {
        Undefine(m_state, cppread::DirectiveName(text));
    } else if (word == "include" || word == "include_next" || word == "import") {
        Include(line);
    }
}

void CppStructureReader::OpenConditional(const std::string& text, int line)
{
    CppConditional open;
    open.line = line;
    open.before = m_state;
    const int value = ConstantCondition(text);
    open.dead = value == 0;
    open.settled = value == 1;
    if (cppread::FirstWord(text) == "ifndef") {
        open.guarded = cppread::DirectiveName(text);
        // NAME is none in the first branch, nor any macro defined only
        // along with it.
        for (const auto& [name, companions] : m_state.uncertain)
            if (name == open.guarded || (companions && companions->count(open.guarded) != 0))
                open.undefined.insert({name, companions});
        for (const auto& entry : open.undefined)
            m_state.uncertain.erase(entry.first);
        open.mayGuard = m_conditionals.empty() && m_lastLine < 0 && m_call.empty();
    }
    m_conditionals.push_back(std::move(open));
}

void CppStructureReader::EndBranch(CppConditional& open)
{
    if (open.dead)
        return;
    open.ends.emplace_back(m_state.macros, m_state.uncertain);
    if (!open.afterLive) {
        open.afterLive = m_state;
    } else {
        open.differs = open.differs || m_state.Depth() != open.afterLive->Depth();
        AddVarying(m_state.macros, open.afterLive->macros, &open.varying);
    }
    open.bounded = open.bounded && KeepsFunctionBody(m_state, open.before);
}

void CppStructureReader::CloseConditional()
{
    CppConditional& open = m_conditionals.back();
    EndBranch(open);
    // Unless a branch is always read, the code without any branch leaves
    // the depth of the "#if".
    if (!open.settled && open.afterLive) {
        open.differs = open.differs || open.afterLive->Depth() != open.before.Depth();
        AddVarying(open.afterLive->macros, open.before.macros, &open.varying);
        open.ends.emplace_back(open.before.macros, open.before.uncertain);
    }
    const bool unnamed = open.differs && ReadUnnamedNamespaceBranch(open);
    KeepGuardedDefaults(open);
    m_state = open.afterLive ? std::move(*open.afterLive) : std::move(open.before);
    // A macro the branches define otherwise is read as its name, and each
    // use of it in a declaration is a doubt.
    open.varying.erase(open.guarded);
    // Those uncertain at a branch's end along with other macros than at
    // the first's are uncertain along with those of every branch.
    std::set<std::string> regrouped = open.varying;
    for (const auto& end : open.ends)
        for (const auto& [name, companions] : end.second) {
            const auto found = m_state.uncertain.find(name);
            if (found == m_state.uncertain.end() || found->second != companions)
                regrouped.insert(name);
        }
    for (const std::string& name : regrouped) {
        if (open.varying.count(name) == 0 && m_state.macros.count(name) != 0)
            continue;  // the guarded name, which the file defines for sure
        if (auto through = SpecifierMacro(open.ends, name)) {
            m_state.macros[name] = std::move(through);
            m_state.uncertain.erase(name);
            continue;
        }
        m_state.macros.erase(name);
        m_state.uncertain[name] = CommonCompanions(open.ends, name);
    }
    // After it, unless the file defined them there, those "#ifndef NAME"
    // made none are what they were.
    for (const auto& [name, companions] : open.undefined)
        if (m_state.macros.count(name) == 0 && m_state.uncertain.count(name) == 0)
            m_state.uncertain[name] = companions;
    if (open.differs && !unnamed) {
        const int body = FunctionBodyIndex(open.before);
        Doubt(open.line, _("the branches of this #if leave different braces or parentheses open"));
        // Inside one function's body, the others read it as the first does.
        if (open.bounded && body >= 0) {
            CppScope& function = m_state.scopes[static_cast<size_t>(body)];
            m_structure.doubts.back().first = function.firstLine;
            m_structure.doubts.back().topLevel = false;
            function.doubts.push_back(m_structure.doubts.size() - 1);
        }
    }
    m_conditionals.pop_back();
}

bool CppStructureReader::ReadUnnamedNamespaceBranch(const CppConditional& open)
{
    // Its only branch opens an unnamed namespace, or closes the one that
    // such a branch opened. Either way the names between are the enclosing
    // scope's; only the namespace of the classes there differs, so that a
    // doubt covers those lines (and their classes) alone.
    if (open.settled || open.ends.size() != 2 || !open.afterLive || open.afterLive->Depth() == open.before.Depth())
        return false;
    const std::vector<CppScope>& before = open.before.scopes;
    const std::vector<CppScope>& after = open.afterLive->scopes;
    const std::vector<CppScope>& outer = after.size() > before.size() ? before : after;
    const std::vector<CppScope>& inner = after.size() > before.size() ? after : before;
    const int opens = after.size() > before.size() ? 1 : -1;
    if (inner.size() != outer.size() + 1 || open.afterLive->Depth() - open.before.Depth() != opens)
        return false;
    for (size_t i = 0; i < outer.size(); ++i)
        if (outer[i].id != inner[i].id)
            return false;
    const CppScope& opened = inner.back();
    if (opened.kind != CppScope::Kind::Namespace || opened.index < 0 ||
        !m_structure.namespaces[static_cast<size_t>(opened.index)].name.empty() || opened.parens != 0)
        return false;
    if (opens > 0) {
        if (m_branchNamespace)
            return false;
        m_branchNamespace = std::make_pair(open.line, opened.id);
        return true;
    }
    if (!m_branchNamespace || m_branchNamespace->second != opened.id)
        return false;
    Doubt(m_branchNamespace->first, _("an #if opens an unnamed namespace in one branch only, so the classes in it "
                                      "may stand in no namespace"));
    m_structure.doubts.back().first = m_branchNamespace->first;
    m_structure.doubts.back().end = m_structure.namespaces[static_cast<size_t>(opened.index)].end;
    m_structure.doubts.back().topLevel = false;
    m_branchNamespace.reset();
    return true;
}

void CppStructureReader::DefineMacro(const std::string& text, int line)
{
    std::string name;
    cppread::Macro macro;
    if (!cppread::ReadMacroDefinition(text, line, &name, &macro))
        return;
    if (!m_conditionals.empty()) {
        CppConditional& open = m_conditionals.back();
        open.settled = open.settled || (open.mayGuard && name == open.guarded && m_lastLine < 0);
        open.mayGuard = false;
    }
    // A macro's name is the file's wherever it is defined: no class may
    // take it.
    m_structure.topNames.push_back({FromUtf8(name), line});
    int braces = 0;
    for (const cppread::Token& token : macro.body)
        braces += token.text == "{" ? 1 : token.text == "}" ? -1 : 0;
    if (braces != 0)
        m_bracingMacros.insert(name);
    m_state.macros[name] = std::make_shared<const cppread::Macro>(std::move(macro));
    m_state.uncertain.erase(name);
}

void CppStructureReader::Include(int line)
{
    // Another file's text in a class body may declare any members.
    const CppScope& scope = m_state.scopes.back();
    const int inClass = scope.kind == CppScope::Kind::Enum ? scope.owner : ScopeClass(scope);
    const wxString reason = _("the file includes another in a declaration, whose names the wizards don't know");
    if (inClass >= 0) {
        Doubt(line, reason, inClass);
    } else if (scope.kind == CppScope::Kind::Enum) {
        // A namespace-level enum's names: the file's top-level names.
        Doubt(line, reason);
        m_structure.doubts.back().first = scope.firstLine;
        m_state.scopes.back().doubts.push_back(m_structure.doubts.size() - 1);
    }
}

void CppStructureReader::Take(const cppread::Token& token)
{
    SettleSpecifier(&token);
    if (!m_call.empty()) {
        if (m_callParens == 0 && token.text != "(") {
            FlushCall();
            Take(token);
            return;
        }
        m_call.push_back(token);
        m_callParens += token.text == "(" ? 1 : token.text == ")" ? -1 : 0;
        if (m_callParens == 0) {
            const cppread::Tokens call = std::move(m_call);
            m_call.clear();
            const int line = call.front().line;
            for (const cppread::Token& expanded : cppread::ExpandMacros(call, m_state.macros, line, call.back().line))
                Feed(expanded);
        }
        return;
    }
    const auto found = m_state.macros.find(token.text);
    if (found == m_state.macros.end()) {
        if (m_state.uncertain.count(token.text) != 0)
            UseUncertainMacro(token);
        Feed(token);
    } else if (found->second->functionLike) {
        m_call = {token};
        m_callParens = 0;
    } else {
        for (const cppread::Token& expanded : cppread::ExpandMacros({token}, m_state.macros, token.line, token.line))
            Feed(expanded);
    }
}

void CppStructureReader::UseUncertainMacro(const cppread::Token& name)
{
    // Where a declaration's names stand its call may declare any: a
    // member's of the class, or the file's own at its top level, on the
    // call's line. In parentheses or an initialiser it is a value, in a
    // class's bases or a constructor's initialisers a base, and among a
    // class head's specifiers it depends on the next token.
    // One that some definition gives a brace without its pair may open or
    // close any scope.
    if (m_bracingMacros.count(name.text) != 0) {
        DoubtBracingMacro(name);
        return;
    }
    const CppScope& scope = m_state.scopes.back();
    if (scope.kind == CppScope::Kind::Body || scope.kind == CppScope::Kind::Braces || scope.parens > 0)
        return;
    for (const cppread::Token& token : scope.statement)
        if (token.text == "=")
            return;
    if (InBaseList(scope.statement) || InInitializerList(scope.statement) || InTemplateHead(scope.statement))
        return;
    if (AmongClassHeadSpecifiers(scope.statement))
        m_specifier = name;
    else
        DoubtUncertainMacro(name);
}

void CppStructureReader::SettleSpecifier(const cppread::Token* next)
{
    if (!m_specifier)
        return;
    const cppread::Token name = *m_specifier;
    m_specifier.reset();
    // Before another name it is a specifier; before ";" it is the name of
    // a class declared ahead ("class SHOP_API SHOP_CART;"), which the
    // reading binds no name for, whatever the macro stands for.
    if (!next || next->text == "final" || !(cppread::IsIdentifier(next->text) || next->text == ";"))
        DoubtUncertainMacro(name);
}

void CppStructureReader::DoubtBracingMacro(const cppread::Token& name)
{
    // What stands after it may be in another scope: the whole file.
    Doubt(name.line, wxString::Format(_("the branches of an #if define the macro %s otherwise, one with a brace, so the "
                                        "wizards don't know which scope the code after it stands in"),
                                      FromUtf8(name.text)));
}

void CppStructureReader::DoubtUncertainMacro(const cppread::Token& name)
{
    const CppScope& scope = m_state.scopes.back();
    const int inClass = scope.kind == CppScope::Kind::Enum ? scope.owner : ScopeClass(scope);
    Doubt(name.line,
          wxString::Format(_("the branches of an #if define the macro %s otherwise, so the wizards don't know what "
                             "it declares"),
                           FromUtf8(name.text)),
          inClass);
    if (inClass < 0) {
        m_structure.doubts.back().first = name.line;
        m_structure.doubts.back().end = name.line + 1;
    }
}

void CppStructureReader::DoubtExpandedCall(const cppread::Tokens& statement)
{
    // The file's own macro stands for another's call ("WX_DEFINE_SCANFUNC"
    // for "_WX_VARARG_ITER(...)"): the file means it to declare names, which
    // the wizards don't know. A call the file writes itself at namespace
    // level is left as it is, as the toolkit's own many.
    std::vector<cppread::NameAt> names;
    if (statement.empty() || statement.front().lastLine < 0 || !cppread::IsMacroCallStatement(statement) ||
        cppread::MacroNames(statement, false, &names) || IsEventTableEntry(statement.front().text))
        return;
    Doubt(statement.front().line,
          wxString::Format(_("the file's macro calls %s, a macro whose names the wizards don't know"),
                           FromUtf8(statement.front().text)));
    m_structure.doubts.back().first = statement.front().line;
    m_structure.doubts.back().end = statement.back().LastLine() + 1;
}

void CppStructureReader::FlushCall()
{
    // A function-like macro's name with no "(" after it is a name; a call
    // whose ")" never comes is read as it stands.
    const cppread::Tokens call = std::move(m_call);
    m_call.clear();
    m_callParens = 0;
    for (const cppread::Token& token : call)
        Feed(token);
}

// ---- Declarations ----------------------------------------------------------------

// A token of the declaration being read, counting its parentheses.
void AddToStatement(CppScope& scope, const cppread::Token& token)
{
    const std::string& text = token.text;
    if (text == "(" || text == "[")
        ++scope.parens;
    else if ((text == ")" || text == "]") && scope.parens > 0)
        --scope.parens;
    scope.statement.push_back(token);
}

void CppStructureReader::Feed(const cppread::Token& token)
{
    CppScope& scope = m_state.scopes.back();
    const bool newLine = token.line != m_lastLine;
    m_lastLine = token.line;
    switch (scope.kind) {
    case CppScope::Kind::Body:
    case CppScope::Kind::Braces:
        if (token.text == "{")
            PushScope(MakeCppScope(scope.kind));
        else if (token.text == "}")
            CloseBrace(token);
        return;
    case CppScope::Kind::Enum:
        FeedEnum(token);
        return;
    case CppScope::Kind::Namespace:
    case CppScope::Kind::Class:
        // A macro's call on a line of its own needs no semicolon:
        // "wxDECLARE_EVENT_TABLE()", "wxIMPLEMENT_APP(MyApp)", "Q_OBJECT".
        if (newLine && scope.parens == 0 && cppread::IsMacroCallStatement(scope.statement) &&
            !cppread::CanFollowParameters(token.text)) {
            EndStatement(scope);
        } else if (newLine && scope.parens == 0 &&
                   ((scope.kind == CppScope::Kind::Class && scope.statement.size() == 1 &&
                     cppread::IsBareDeclaringMacro(scope.statement[0].text)) ||
                    cppread::IsBareMacroBefore(scope.statement, token.text))) {
            // A macro on a line of its own ("Q_OBJECT", "QT_BEGIN_NAMESPACE"):
            // at namespace level one the table doesn't know declares nothing
            // it can tell, as its calls there.
            if (scope.kind == CppScope::Kind::Class)
                EndMacroUses(scope, scope.statement);
            scope.statement.clear();
        }
        FeedDeclarationScope(token);
        return;
    }
}

void CppStructureReader::FeedEnum(const cppread::Token& token)
{
    CppScope& scope = m_state.scopes.back();
    const std::string& text = token.text;
    if (text == "}") {
        EndEnumerator(scope);
        CloseBrace(token);
    } else if (text == "," && scope.parens == 0) {
        EndEnumerator(scope);
    } else if (text == "{") {
        PushScope(MakeCppScope(CppScope::Kind::Braces));
    } else {
        AddToStatement(scope, token);
    }
}

void CppStructureReader::FeedDeclarationScope(const cppread::Token& token)
{
    CppScope& scope = m_state.scopes.back();
    const std::string& text = token.text;
    if (text == "{") {
        OpenBrace();
    } else if (text == "}") {
        if (scope.parens == 0)
            EndStatement(scope);
        CloseBrace(token);
    } else if (text == ";" && scope.parens == 0) {
        EndStatement(scope);
    } else if (text == ":" && scope.kind == CppScope::Kind::Class && scope.parens == 0 &&
               cppread::AccessLabelStart(scope.statement) < scope.statement.size()) {
        // "public:", or macros used without a semicolon before it.
        const size_t label = cppread::AccessLabelStart(scope.statement);
        if (label > 0)
            EndMacroUses(scope, cppread::Tokens(scope.statement.begin(),
                                                scope.statement.begin() + static_cast<std::ptrdiff_t>(label)));
        scope.statement.clear();
    } else {
        AddToStatement(scope, token);
    }
}

void CppStructureReader::PushScope(CppScope scope)
{
    scope.id = ++m_scopes;
    m_state.scopes.push_back(std::move(scope));
}

void CppStructureReader::OpenBrace()
{
    CppScope& scope = m_state.scopes.back();
    const cppread::BraceOpening opening = cppread::ReadBraceOpening(scope.statement, scope.parens);
    const int classIndex = ScopeClass(scope);
    CppScope opened;
    opened.firstLine = scope.statement.empty() ? m_lastLine : scope.statement.front().line;
    switch (opening.kind) {
    case cppread::BraceOpens::Namespace:
        AddName(scope, opening.name, opening.nameLine);
        opened.kind = CppScope::Kind::Namespace;
        // Its lines tell the wizards how code there names a class.
        if (std::string name; cppread::NamespaceName(scope.statement, &name)) {
            AddNestedNamespaceNames(scope, name, opening.nameLine);
            opened.index = static_cast<int>(m_structure.namespaces.size());
            m_structure.namespaces.push_back({FromUtf8(name), m_lastLine, -1});
        }
        scope.statement.clear();
        break;
    case cppread::BraceOpens::Class: {
        opened.kind = CppScope::Kind::Class;
        if (opening.name.empty() && classIndex >= 0) {
            scope.unnamedMembers = m_structure.classes[static_cast<size_t>(classIndex)].members.size();
            opened.index = classIndex;
            opened.unnamedInClass = true;
            break;
        }
        DeclaredClass declared;
        declared.name = FromUtf8(opening.name);
        declared.head = opening.headLine;
        declared.outer = classIndex;
        if (!opening.qualified)
            AddName(scope, opening.name, opening.nameLine);
        opened.index = static_cast<int>(m_structure.classes.size());
        opened.firstLine = opening.headLine;
        m_structure.classes.push_back(declared);
        if (!opening.qualifier.empty() && classIndex < 0)
            AddQualifierNamespace(opening.qualifier, opened.index);
        break;
    }
    case cppread::BraceOpens::Enum:
        if (!opening.qualified)
            AddName(scope, opening.name, opening.nameLine);
        opened.kind = CppScope::Kind::Enum;
        opened.owner = classIndex;
        opened.scoped = opening.scoped;
        break;
    case cppread::BraceOpens::Function:
        if (opening.qualified)
            m_structure.definitions.push_back({FromUtf8(opening.name), opening.nameLine});
        else if (!DeclaresFriend(scope.statement))
            AddName(scope, opening.name, opening.nameLine);
        opened.kind = CppScope::Kind::Body;
        scope.statement.clear();
        break;
    case cppread::BraceOpens::Braces:
        opened.kind = CppScope::Kind::Braces;
        break;
    }
    PushScope(std::move(opened));
}

void CppStructureReader::CloseBrace(const cppread::Token& token)
{
    if (m_state.scopes.size() == 1) {
        if (!m_state.unbalanced)
            Doubt(token.line, _("a closing brace that no brace opened"));
        m_state.unbalanced = true;
        return;
    }
    const CppScope closed = std::move(m_state.scopes.back());
    m_state.scopes.pop_back();
    CppScope& parent = m_state.scopes.back();
    for (size_t doubt : closed.doubts)
        m_structure.doubts[doubt].end = token.LastLine() + 1;
    if (closed.kind == CppScope::Kind::Class && !closed.unnamedInClass) {
        DeclaredClass& declared = m_structure.classes[static_cast<size_t>(closed.index)];
        if (declared.end < 0)
            declared.end = token.LastLine() + 1;
    }
    if (closed.kind == CppScope::Kind::Namespace && closed.index >= 0) {
        DeclaredNamespace& declared = m_structure.namespaces[static_cast<size_t>(closed.index)];
        if (declared.end < 0)
            declared.end = token.LastLine() + 1;
    }
    // A type's body or an initialiser's braces stand in the declaration
    // that goes on after them ("} name;", "= { 1, 2 };").
    if (parent.kind == CppScope::Kind::Namespace || parent.kind == CppScope::Kind::Class ||
        parent.kind == CppScope::Kind::Enum) {
        if (closed.kind == CppScope::Kind::Class || closed.kind == CppScope::Kind::Enum)
            parent.statement.push_back({cppread::kTypeBody, token.line});
        else if (closed.kind == CppScope::Kind::Braces)
            parent.statement.push_back({cppread::kBraces, token.line});
    }
}

void CppStructureReader::EndEnumerator(CppScope& scope)
{
    for (const cppread::Token& token : scope.statement)
        if (cppread::IsIdentifier(token.text)) {
            if (!scope.scoped)
                AddName(scope, token.text, token.line);
            break;
        }
    scope.statement.clear();
    scope.parens = 0;
}

void CppStructureReader::EndMacroUses(CppScope& scope, const cppread::Tokens& uses)
{
    std::string unknown;
    for (const cppread::NameAt& name : cppread::MacroUsesNames(uses, &unknown))
        if (!name.qualified)
            AddName(scope, name.name, name.line);
    for (const cppread::Token& token : uses)
        if (token.text == unknown) {
            DoubtMacro(token, scope.index);
            break;
        }
}

void CppStructureReader::EndStatement(CppScope& scope)
{
    if (scope.kind == CppScope::Kind::Class && scope.statement.size() == 1 &&
        cppread::IsBareDeclaringMacro(scope.statement[0].text)) {
        EndMacroUses(scope, scope.statement);  // "Q_GADGET;"
        scope.statement.clear();
        return;
    }
    std::vector<cppread::NameAt> names;
    bool unknownMacro = false;
    if (scope.kind == CppScope::Kind::Class)
        names = cppread::ClassStatementNames(
            scope.statement, m_structure.classes[static_cast<size_t>(scope.index)].name.utf8_string(), &unknownMacro);
    else
        names = cppread::StatementNames(scope.statement);
    if (unknownMacro)
        DoubtMacro(scope.statement.front(), scope.index);
    else if (scope.kind == CppScope::Kind::Namespace)
        DoubtExpandedCall(scope.statement);
    // A macro's call may define member functions outside their class
    // ("wxBEGIN_EVENT_TABLE(Shop, wxDialog)" defines Shop::GetEventTable),
    // and so does "Shop::~Shop() = default;".
    // "struct { int a; } m_pair;": the unnamed class's members are m_pair's.
    if (scope.unnamedMembers != std::string::npos && !names.empty()) {
        std::vector<DeclaredName>& members = m_structure.classes[static_cast<size_t>(scope.index)].members;
        members.erase(members.begin() + static_cast<std::ptrdiff_t>(scope.unnamedMembers), members.end());
    }
    scope.unnamedMembers = std::string::npos;
    const bool defines =
        cppread::IsMacroCallStatement(scope.statement) || cppread::IsDefaultedDefinition(scope.statement);
    for (const cppread::NameAt& name : names) {
        if (name.qualified && defines && scope.kind == CppScope::Kind::Namespace)
            m_structure.definitions.push_back({FromUtf8(name.name), name.line});
        if (name.qualified)
            continue;
        AddName(scope, name.name, name.line);
    }
    scope.statement.clear();
    scope.parens = 0;
}

}  // namespace

SourceStructure ReadCppStructure(const SourceLines& lines)
{
    return CppStructureReader(lines).Read();
}
