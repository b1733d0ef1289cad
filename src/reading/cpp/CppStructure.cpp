// C++: what a file declares, read from its code (reading/text/BraceLines blanks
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
// as a comment, and an include guard's branch is always read. An
// "#include" of the project's hands the reader the other file's lines,
// when the caller can find it (IncludedFiles), and the macros that file defines
// are the file's from there on. The directives are read in
// CppPreprocessor.cpp, an "#include" in CppIncludes.cpp; the macro table is
// kept in CppMacroTable.cpp.
//
// A doubt covers what the reader can bound it to: a macro it doesn't know
// or an "#include" in a class body, that class; an "#if" whose branches
// leave different depths inside one function's body, that function; a
// macro it doesn't know alone at namespace level, what follows it to the
// end of its scope; the whole file else.
#include "codegen/Utf8Text.h"
#include "reading/text/BraceLines.h"
#include "reading/text/CharClasses.h"
#include "reading/cpp/CppStructureReader.h"
#include "reading/text/WordLists.h"

#include <wx/intl.h>

#include <string_view>
#include <utility>

namespace cppread {

namespace {

// Whether the statement is a call of a macro of the toolkit's table.
bool IsTableMacroCall(const cppread::Tokens& statement, bool classLevel)
{
    std::vector<cppread::NameAt> names;
    return cppread::MacroNames(statement, classLevel, &names);
}

// The toolkit's event table entries ("EVT_MENU(ID_OPEN, Shop::OnOpen)"),
// which a file's own macros often stand for: they declare nothing.
bool IsEventTableEntry(const std::string& macro)
{
    return macro.compare(0, 4, "EVT_") == 0 || macro.compare(0, 15, "wx__DECLARE_EVT") == 0 ||
           macro == "DECLARE_EVENT_TABLE_ENTRY" || macro == "wxDECLARE_EVENT_TABLE_ENTRY";
}

// Reads on where in the scope's statement a name that comes next stands,
// from the tokens looked at before: the first class key ("class",
// "struct", "union") of a class's head and what follows it, an "=", a
// constructor's ":" before its initialisers, a template head's "<" and
// whether it closed. Every token is looked at once.
const CppScope::Place& PlaceInStatement(CppScope& scope)
{
    CppScope::Place& place = scope.place;
    const cppread::Tokens& statement = scope.statement;
    if (place.read > statement.size())
        place = CppScope::Place();
    cppread::CountTokenWork(statement.size() - place.read);
    for (size_t& i = place.read; i < statement.size(); ++i) {
        const std::string& text = statement[i].text;
        place.assigns = place.assigns || text == "=";
        if (place.classKey != std::string::npos) {
            place.namesAfterKey = place.namesAfterKey && cppread::IsIdentifier(text);
            place.bodyAfterKey = place.bodyAfterKey || text == cppread::kTypeBody;
            place.colonAfterKey = place.colonAfterKey || text == ":";
        } else if (IsOneOf(text, {"class", "struct", "union"})) {
            place.classKey = i;
        }
        if (i > 0 && text == ":" && IsOneOf(statement[i - 1].text, {")", "noexcept"}))
            place.initializers = true;
        if (i == 0)
            place.templateHead = text == "template";
        else if (i == 1)
            place.templateHead = place.templateHead && text == "<";
        if (i >= 1 && place.templateHead && !place.templateClosed) {
            place.parens += text == "(" || text == "[" ? 1 : text == ")" || text == "]" ? -1 : 0;
            if (place.parens == 0)
                place.angles += text == "<" ? 1 : text == ">" ? -1 : 0;
            place.templateClosed = place.angles == 0;
        }
    }
    return place;
}

// Whether a name that comes next in the declaration stands among the
// specifiers of a class's head ("class SHOP_API SHOP_EXTRA Shop"): only
// names after its key, so that the name after it is the class's.
bool AmongClassHeadSpecifiers(const CppScope::Place& place)
{
    return place.classKey != std::string::npos && place.namesAfterKey;
}

// Whether a name that comes next in the declaration stands in the list of
// a class's bases ("class Shop : public SHOP_BASE"), which names no name of
// the scope.
bool InBaseList(const CppScope::Place& place)
{
    return place.classKey != std::string::npos && place.colonAfterKey && !place.bodyAfterKey;
}

// Whether a name that comes next in the declaration stands in a
// constructor's list of initialisers ("Shop(wxWindow* w) : SHOP_BASE(w)"),
// which names a base or a member, not the scope's.
bool InInitializerList(const CppScope::Place& place)
{
    return place.initializers;
}

// Whether a name that comes next in the declaration stands in the
// parameters of its template head ("template <typename T, FMT_ENABLE_IF(...)>"),
// which declare none of the scope's names.
bool InTemplateHead(const CppScope::Place& place)
{
    return place.read >= 2 && place.templateHead && !place.templateClosed;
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

// The parts of a qualified name: "a", "b" of "a::b".
std::vector<std::string> ScopeParts(const std::string& name)
{
    std::vector<std::string> parts;
    for (size_t from = 0;;) {
        const size_t at = name.find("::", from);
        parts.push_back(name.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            return parts;
        from = at + 2;
    }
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

}  // namespace

int CppStructureReader::ScopeClass(const CppScope& scope) const
{
    return scope.kind == CppScope::Kind::Class ? scope.index : -1;
}

void CppStructureReader::AddName(const CppScope& scope, const std::string& name, int line, MemberKind kind)
{
    if (name.empty())
        return;
    const int owner = scope.kind == CppScope::Kind::Enum ? scope.owner : ScopeClass(scope);
    if (owner >= 0)
        m_structure.classes[static_cast<size_t>(owner)].members.push_back({FromUtf8(name), line, kind});
    else
        m_structure.topNames.push_back({FromUtf8(name), line, kind});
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

void CppStructureReader::ReadQualifier(const std::string& qualifier, int classIndex)
{
    // "class ns::Shop { ... }" defines ns::Shop, whose body is looked up in
    // ns: the wizards name it as if it stood in "namespace ns {". "class
    // Shop::BuyPanel { ... }" defines the class Shop declares: a nested
    // class of Shop, defined outside it. A part is a namespace's when the
    // file, or a file it includes, opens a namespace of that name before
    // (the language's own "std" always is one), else a class's, where the
    // file or a file it includes declares a class of that name before; a
    // name it declares as neither may be a namespace of a header it
    // includes by <...> ("template <> struct fmt::formatter<Money>"), and
    // where the class stands is a doubt.
    const std::vector<std::string> parts = ScopeParts(qualifier);
    size_t namespaces = 0;
    while (namespaces < parts.size() &&
           (parts[namespaces] == "std" || m_namespaceNames.Contains(parts[namespaces])))
        ++namespaces;
    if (namespaces < parts.size() && !m_classNames.Contains(parts[namespaces])) {
        const int head = m_structure.classes[static_cast<size_t>(classIndex)].head;
        Doubt(head,
              wxString::Format(_("the file neither declares %s as a class nor opens it as a namespace, so the wizards "
                                 "don't know where the class stands"),
                               FromUtf8(parts[namespaces])),
              classIndex);
    }
    std::string spaces;
    std::string classes;
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string& joined = i < namespaces ? spaces : classes;
        joined += (joined.empty() ? "" : "::") + parts[i];
    }
    if (!spaces.empty()) {
        m_qualifierNamespaces.emplace_back(m_structure.namespaces.size(), static_cast<size_t>(classIndex));
        m_structure.namespaces.push_back({FromUtf8(spaces), -1, -1});
    }
    if (classes.empty())
        return;
    // The class the file defines of the qualifier's last name, if any, is
    // its outer class; else its names are the qualifier's.
    DeclaredClass& declared = m_structure.classes[static_cast<size_t>(classIndex)];
    const wxString outer = FromUtf8(parts.back());
    for (int i = classIndex - 1; i >= 0; --i)
        if (m_structure.classes[static_cast<size_t>(i)].name == outer) {
            declared.outer = i;
            return;
        }
    declared.qualifier = FromUtf8(classes);
}

void CppStructureReader::Doubt(int line, const wxString& reason, int inClass)
{
    AddDoubt(StructureDoubt::WholeFile(line, reason), inClass);
}

void CppStructureReader::AddDoubt(StructureDoubt doubt, int inClass)
{
    m_structure.doubts.push_back(std::move(doubt));
    m_doubtClass.push_back(inClass);
}

void CppStructureReader::DoubtInScope(CppScope& scope, StructureDoubt doubt)
{
    // Its end is the scope's "}", when it comes.
    AddDoubt(std::move(doubt));
    scope.doubts.push_back(m_structure.doubts.size() - 1);
}

void CppStructureReader::EndScopeDoubts(const CppScope& scope, int end)
{
    for (size_t doubt : scope.doubts)
        m_structure.doubts[doubt].end = end;
}

void CppStructureReader::DoubtMacro(const cppread::Token& name, int inClass)
{
    // Such a macro may declare the very member a wizard would add. While
    // the build's programs are still being asked, a header or an #if they
    // decide may yet tell what it declares.
    if (!m_included.Unanswered().empty()) {
        Doubt(name.line,
              wxString::Format(_("the class body calls %s, a macro whose members aren't known yet (%s); ask "
                                 "again in a moment"),
                               FromUtf8(name.text), m_included.Unanswered()),
              inClass);
        return;
    }
    Doubt(name.line,
          wxString::Format(_("the class body calls %s, a macro whose members the wizards don't know"),
                           FromUtf8(name.text)),
          inClass);
}

SourceStructure CppStructureReader::Read()
{
    // The compiler reads its command line's macros and forced headers
    // before the file's first line: a file included above it.
    if (m_chain.empty() && m_included && m_included.CompilerMacros())
        ReadIncluded(IncludedFiles::kCompilerMacrosPath, -1, m_included.CompilerMacros());
    if (m_chain.empty() && m_included && m_included.CommandLine())
        ReadIncluded(IncludedFiles::kCommandLinePath, -1, m_included.CommandLine());
    ReadLines();
    Finish();
    return std::move(m_structure);
}

void CppStructureReader::ReadLines()
{
    // The code of each line (strings and comments blank), scanned as the
    // loop reaches it, in buffers that every line reuses.
    BraceLineScanner scanner(CodeLanguage::Cpp);
    std::string bytes;
    std::string text;
    std::string directive;
    cppread::DirectiveText directiveText;
    int directiveLine = -1;
    for (size_t i = 0; i < m_lines.size() && !m_budget->stopped; ++i) {
        const bool ascii = AssignUtf8(m_lines[i], &bytes);
        const BraceLine read = scanner.Next(bytes);
        BraceCodeBytes(m_lines[i], ascii, bytes, read, &text);
        const int line = static_cast<int>(i);
        // A directive goes on over lines that end in a backslash (blanks
        // after it too, as the compiler takes them; a NUL before it is a
        // character the compiler passes over, not the line's end), and
        // over those of a comment it opens. It is read from its bytes as
        // written, its literals too; its first line's code (literals
        // blank) stands for it only where that finds no "#" (the line
        // begins in a string that the line above goes on).
        const size_t start = directiveLine < 0 ? DirectiveStart(text) : std::string::npos;
        if (start != std::string::npos) {
            directive = text.substr(start);
            directiveLine = line;
            directiveText.Start(read.continued);
        }
        if (directiveLine >= 0) {
            directiveText.Add(bytes);
            if (!directiveText.GoesOn()) {
                const size_t at = DirectiveStart(directiveText.Code());
                Directive(at == std::string::npos ? directive : directiveText.Code().substr(at), directiveLine, line);
                directiveLine = -1;
            }
            continue;
        }
        if (Dead())
            continue;
        if (text.find("_Pragma") != std::string::npos)
            PragmaOperators(bytes, text);
        for (const cppread::Token& token : cppread::LineTokens(text, line))
            Take(token);
    }
    // A directive the file's end cuts short (its last line ends in a
    // backslash, or inside a comment) is one all the same.
    if (directiveLine >= 0 && !m_budget->stopped) {
        const size_t at = DirectiveStart(directiveText.Code());
        Directive(at == std::string::npos ? directive : directiveText.Code().substr(at), directiveLine,
                  static_cast<int>(m_lines.size()) - 1);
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
        EndScopeDoubts(scope, size);
    }
    if (!m_conditionals.empty()) {
        EndDeadBranch(m_conditionals.back(), size);
        Doubt(m_conditionals.back().line, _("this #if has no #endif"));
    }
    if (m_branchNamespace)
        Doubt(m_branchNamespace->first, _("the branches of this #if leave different braces or parentheses open"));
    if (m_state.objectiveC >= 0)
        Doubt(m_state.objectiveC, _("this Objective-C section has no @end"));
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
    DropBranchCopies();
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
            doubt = StructureDoubt::InBody(doubt.line, doubt.reason, declared.head, declared.end);
        } else if (doubt.end < 0) {
            doubt = StructureDoubt::WholeFile(doubt.line, doubt.reason);
        }
    }
}

void CppStructureReader::Take(const cppread::Token& token)
{
    if (ObjectiveC(token))
        return;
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
            bool cut = false;
            const cppread::Tokens expanded =
                m_budget->expanding
                    ? cppread::ExpandMacros(call, m_state.macros, call.front().line, call.back().line, &cut)
                    : call;
            FeedExpanded(call, expanded, cut);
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
        bool cut = false;
        const cppread::Tokens expanded =
            m_budget->expanding ? cppread::ExpandMacros({token}, m_state.macros, token.line, token.line, &cut)
                                : cppread::Tokens{token};
        FeedExpanded({token}, expanded, cut);
    }
}

void CppStructureReader::FeedExpanded(const cppread::Tokens& tokens, const cppread::Tokens& expanded, bool cut)
{
    // Past the budget, macros are read as their names; so is a call that
    // alone would make more than a call may.
    m_budget->expanded += expanded.size();
    if (m_budget->expanding && m_budget->expanded > ReadingBudget::kMaxExpanded)
        m_budget->expanding = false;
    if ((cut || !m_budget->expanding) && m_budget->exhausted.empty())
        m_budget->exhausted = _("the file's macros make more code than the wizards read");
    for (const cppread::Token& token : m_budget->expanding ? expanded : tokens)
        Feed(token);
    DoubtExhausted(tokens.front().line);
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
    CppScope& scope = m_state.scopes.back();
    if (scope.kind == CppScope::Kind::Body || scope.kind == CppScope::Kind::Braces || scope.parens > 0)
        return;
    const CppScope::Place& place = PlaceInStatement(scope);
    if (place.assigns || InBaseList(place) || InInitializerList(place) || InTemplateHead(place))
        return;
    if (AmongClassHeadSpecifiers(place))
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
    // While the build's programs are still being asked (the compiler's
    // macros), which branch the build takes may yet be known.
    const wxString reason =
        m_included.Unanswered().empty()
            ? wxString::Format(_("the branches of an #if define the macro %s otherwise, so the wizards don't know "
                                 "what it declares"),
                               FromUtf8(name.text))
            : wxString::Format(_("the branches of an #if define the macro %s otherwise, and which one the build "
                                 "takes isn't known yet (%s); ask again in a moment"),
                               FromUtf8(name.text), m_included.Unanswered());
    // In a class, that class; at namespace level, the names of its line.
    if (inClass >= 0)
        Doubt(name.line, reason, inClass);
    else
        AddDoubt(StructureDoubt::AtTopLevel(name.line, reason, name.line, name.line + 1));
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
    const int line = statement.front().line;
    AddDoubt(StructureDoubt::AtTopLevel(
        line,
        wxString::Format(_("the file's macro calls %s, a macro whose names the wizards don't know"),
                         FromUtf8(statement.front().text)),
        line, statement.back().LastLine() + 1));
}

void CppStructureReader::DoubtBareMacro(CppScope& scope)
{
    // A macro alone at namespace level that neither the file nor the
    // files it includes define ("SHOP_BEGIN" from a header not found) may
    // open a namespace, or declare anything: what follows it, to the end
    // of its scope, may be other than read.
    std::vector<cppread::NameAt> names;
    if (cppread::MacroNames(scope.statement, false, &names))
        return;
    const cppread::Token& name = scope.statement.front();
    DoubtInScope(scope, StructureDoubt::AtTopLevel(
                            name.line,
                            wxString::Format(_("%s is a macro the wizards don't know, which may open a namespace or "
                                               "declare what follows it"),
                                             FromUtf8(name.text)),
                            name.line, -1));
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

namespace {

// A statement read to its end: the next starts afresh.
void ClearStatement(CppScope& scope)
{
    scope.statement.clear();
    scope.place = CppScope::Place();
}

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

}  // namespace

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
        // "wxDECLARE_EVENT_TABLE()", "wxIMPLEMENT_APP(MyApp)", "Q_OBJECT";
        // nor does a call of the toolkit's table before a declaration on
        // its line, as a macro of the file writes them one after the other.
        // An attribute that opens the next line ("[[nodiscard]] int
        // Size();") starts the next declaration: one that stands after a
        // function's parameters is written on their line.
        if (scope.parens == 0 && cppread::IsMacroCallStatement(scope.statement) &&
            (!cppread::CanFollowParameters(token.text) || (newLine && token.text == "[")) &&
            (newLine || IsTableMacroCall(scope.statement, scope.kind == CppScope::Kind::Class))) {
            EndStatement(scope);
        } else if (newLine && scope.parens == 0 &&
                   ((scope.kind == CppScope::Kind::Class && scope.statement.size() == 1 &&
                     cppread::IsBareDeclaringMacro(scope.statement[0].text)) ||
                    cppread::IsBareMacroBefore(scope.statement, token.text))) {
            // A macro on a line of its own ("Q_OBJECT", "SHOP_BEGIN"): at
            // namespace level one the table doesn't know is a doubt of what
            // follows it.
            if (scope.kind == CppScope::Kind::Class)
                EndMacroUses(scope, scope.statement);
            else
                DoubtBareMacro(scope);
            ClearStatement(scope);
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
    } else if (text == ":" && scope.kind == CppScope::Kind::Class && scope.parens == 0) {
        // "public:", or macros used without a semicolon before it; any other
        // ":" (a bit field's, a base list's) goes on in the declaration.
        const size_t label = cppread::AccessLabelStart(scope.statement);
        if (label == scope.statement.size()) {
            AddToStatement(scope, token);
            return;
        }
        if (label > 0) {
            scope.statement.resize(label);
            EndMacroUses(scope, scope.statement);
        }
        ClearStatement(scope);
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
    const int varyingHead = scope.varyingHead;
    scope.varyingHead = -1;
    CppScope opened;
    opened.firstLine = scope.statement.empty() ? m_lastLine : scope.statement.front().line;
    switch (opening.kind) {
    case cppread::BraceOpens::Namespace:
        AddName(scope, opening.name, opening.nameLine);
        opened.kind = CppScope::Kind::Namespace;
        // Its lines tell the wizards how code there names a class.
        if (std::string name; cppread::NamespaceName(scope.statement, &name)) {
            AddNestedNamespaceNames(scope, name, opening.nameLine);
            for (const std::string& part : ScopeParts(name))
                m_namespaceNames.Insert(part);
            opened.index = static_cast<int>(m_structure.namespaces.size());
            m_structure.namespaces.push_back({FromUtf8(name), m_lastLine, -1});
        }
        ClearStatement(scope);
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
            AddName(scope, opening.name, opening.nameLine, MemberKind::Type);
        opened.index = static_cast<int>(m_structure.classes.size());
        opened.firstLine = opening.headLine;
        m_structure.classes.push_back(declared);
        if (!opening.name.empty())
            m_classNames.Insert(opening.name);
        if (!opening.qualifier.empty() && classIndex < 0)
            ReadQualifier(opening.qualifier, opened.index);
        break;
    }
    case cppread::BraceOpens::Enum:
        if (!opening.qualified)
            AddName(scope, opening.name, opening.nameLine, MemberKind::Type);
        opened.kind = CppScope::Kind::Enum;
        opened.owner = classIndex;
        opened.scoped = opening.scoped;
        break;
    case cppread::BraceOpens::Function:
        if (opening.qualified)
            m_structure.definitions.push_back({FromUtf8(opening.name), opening.nameLine});
        else if (!DeclaresFriend(scope.statement))
            AddName(scope, opening.name, opening.nameLine, MemberKind::Method);
        opened.kind = CppScope::Kind::Body;
        ClearStatement(scope);
        break;
    case cppread::BraceOpens::Braces:
        opened.kind = CppScope::Kind::Braces;
        break;
    }
    if (varyingHead >= 0)
        DoubtVaryingHead(opening, varyingHead, opened);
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
    EndScopeDoubts(closed, token.LastLine() + 1);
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
    ClearStatement(scope);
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
        ClearStatement(scope);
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
    if (std::string declared = cppread::DeclaredClassName(scope.statement); !declared.empty())
        m_classNames.Insert(std::move(declared));
    const bool defines =
        cppread::IsMacroCallStatement(scope.statement) || cppread::IsDefaultedDefinition(scope.statement);
    for (const cppread::NameAt& name : names) {
        if (name.qualified && defines && scope.kind == CppScope::Kind::Namespace)
            m_structure.definitions.push_back({FromUtf8(name.name), name.line});
        if (name.qualified)
            continue;
        AddName(scope, name.name, name.line, name.kind);
    }
    ClearStatement(scope);
    scope.parens = 0;
    scope.varyingHead = -1;
}

}  // namespace cppread

SourceStructure ReadCppStructure(const SourceLines& lines, const IncludedFiles& included)
{
    return cppread::CppStructureReader(lines, included).Read();
}

std::shared_ptr<CppIncludedReadings> MakeCppIncludedReadings()
{
    return std::make_shared<CppIncludedReadings>();
}

SourceStructure ReadCppStructure(const SourceLines& lines, const IncludedFiles& included,
                                 std::shared_ptr<CppIncludedReadings> shared)
{
    return cppread::CppStructureReader(lines, included, {}, std::move(shared)).Read();
}
