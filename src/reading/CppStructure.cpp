// C++: what a file declares, read from its code (reading/BraceLines blanks
// strings and comments) as a stream of tokens cut into the declarations of
// each namespace and class body. Function bodies are only counted, not read.
//
// The preprocessor: "#define" bodies and the other directives are no code;
// of "#if ... #elif ... #else ... #endif" the first branch is the code that
// goes on, but every branch is read from the state at the "#if" so that the
// names of each count, and branches that leave different braces or
// parentheses open are a doubt at the "#if".
#include "reading/BraceLines.h"
#include "reading/CppStructureTokens.h"
#include "reading/SourceStructure.h"

#include <wx/intl.h>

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
    int owner = -1;        // Enum: the class holding it (-1: namespace level); unscoped: names go there
    bool scoped = false;   // Enum: "enum class"
    cppread::Tokens statement;      // Namespace, Class, Enum: the declaration being read
    int parens = 0;        // ( and [ open in the statement
};

CppScope MakeCppScope(CppScope::Kind kind)
{
    CppScope scope;
    scope.kind = kind;
    return scope;
}

// Where the reading stands; copied at each "#if" to read every branch from
// the same place.
struct CppReadState
{
    std::vector<CppScope> scopes{CppScope()};
    bool unbalanced = false;  // a "}" that no "{" opened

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
    CppReadState before;      // at the "#if"
    CppReadState afterFirst;  // at the end of the first branch
    bool inFirst = true;
    bool differs = false;
};

class CppStructureReader
{
public:
    explicit CppStructureReader(const SourceLines& lines) : m_lines(lines) {}

    SourceStructure Read();

private:
    void Directive(const std::string& text, int line);
    void Feed(const cppread::Token& token);
    void FeedDeclarationScope(const cppread::Token& token);
    void OpenBrace(const cppread::Token& token);
    void CloseBrace(const cppread::Token& token);
    void EndStatement(CppScope& scope);
    void EndEnumerator(CppScope& scope);
    void AddName(const CppScope& scope, const std::string& name, int line);
    int ScopeClass(const CppScope& scope) const;

    const SourceLines& m_lines;
    SourceStructure m_structure;
    CppReadState m_state;
    std::vector<CppConditional> m_conditionals;
    int m_lastLine = -1;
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

SourceStructure CppStructureReader::Read()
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
        if (directiveLine >= 0) {
            directive += ' ' + text;
        } else {
            const size_t first = text.find_first_not_of(" \t");
            if (first != std::string::npos && text[first] == '#') {
                directive = text.substr(first + 1);
                directiveLine = line;
            }
        }
        if (directiveLine >= 0) {
            if (continues && directive.back() == '\\')
                directive.pop_back();
            if (!continues) {
                Directive(directive, directiveLine);
                directiveLine = -1;
            }
            continue;
        }
        for (const cppread::Token& token : cppread::LineTokens(text, line))
            Feed(token);
    }
    // A macro's call on the file's last line of code ("wxIMPLEMENT_APP(App)")
    // has no next line to end it.
    CppScope& last = m_state.scopes.back();
    if ((last.kind == CppScope::Kind::Namespace || last.kind == CppScope::Kind::Class) && last.parens == 0 &&
        cppread::IsMacroCallStatement(last.statement))
        EndStatement(last);
    for (CppScope& scope : m_state.scopes)
        if (scope.kind == CppScope::Kind::Class && m_structure.classes[static_cast<size_t>(scope.index)].end < 0)
            m_structure.classes[static_cast<size_t>(scope.index)].end = static_cast<int>(m_lines.size());
    if (!m_conditionals.empty())
        m_structure.doubts.push_back({m_conditionals.back().line, _("this #if has no #endif")});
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
            declared.end = static_cast<int>(m_lines.size());
    for (DeclaredNamespace& declared : m_structure.namespaces)
        if (declared.end < 0)
            declared.end = static_cast<int>(m_lines.size());
    return std::move(m_structure);
}

void CppStructureReader::Directive(const std::string& text, int line)
{
    const std::string word = cppread::FirstWord(text);
    if (word == "if" || word == "ifdef" || word == "ifndef") {
        m_conditionals.push_back({line, m_state, CppReadState(), true, false});
        return;
    }
    // An "#endif" without its "#if" (the file is a part of another) leaves
    // the braces as they are.
    if (m_conditionals.empty())
        return;
    CppConditional& open = m_conditionals.back();
    const auto branchEnds = [&]() {
        if (open.inFirst) {
            open.afterFirst = m_state;
            open.inFirst = false;
        } else if (m_state.Depth() != open.afterFirst.Depth()) {
            open.differs = true;
        }
    };
    if (word == "elif" || word == "else" || word == "elifdef" || word == "elifndef") {
        branchEnds();
        m_state = open.before;
    } else if (word == "endif") {
        const bool hadElse = !open.inFirst;
        branchEnds();
        // Without an #else, the code without the branch leaves the depth of
        // the "#if".
        if (!hadElse && m_state.Depth() != open.before.Depth())
            open.differs = true;
        if (open.differs)
            m_structure.doubts.push_back(
                {open.line, _("the branches of this #if leave different braces or parentheses open")});
        m_state = std::move(open.afterFirst);
        m_conditionals.pop_back();
    }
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
            m_state.scopes.push_back(MakeCppScope(scope.kind));
        else if (token.text == "}")
            CloseBrace(token);
        return;
    case CppScope::Kind::Enum:
        if (token.text == "}") {
            EndEnumerator(scope);
            CloseBrace(token);
        } else if (token.text == "," && scope.parens == 0) {
            EndEnumerator(scope);
        } else {
            if (token.text == "(" || token.text == "[")
                ++scope.parens;
            else if ((token.text == ")" || token.text == "]") && scope.parens > 0)
                --scope.parens;
            if (token.text == "{")
                m_state.scopes.push_back(MakeCppScope(CppScope::Kind::Braces));
            else
                scope.statement.push_back(token);
        }
        return;
    case CppScope::Kind::Namespace:
    case CppScope::Kind::Class:
        // A macro's call on a line of its own needs no semicolon:
        // "wxDECLARE_EVENT_TABLE()", "wxIMPLEMENT_APP(MyApp)".
        if (newLine && scope.parens == 0 && cppread::IsMacroCallStatement(scope.statement) &&
            !cppread::CanFollowParameters(token.text))
            EndStatement(scope);
        FeedDeclarationScope(token);
        return;
    }
}

void CppStructureReader::FeedDeclarationScope(const cppread::Token& token)
{
    CppScope& scope = m_state.scopes.back();
    const std::string& text = token.text;
    if (text == "{") {
        OpenBrace(token);
    } else if (text == "}") {
        if (scope.parens == 0)
            EndStatement(scope);
        CloseBrace(token);
    } else if (text == ";" && scope.parens == 0) {
        EndStatement(scope);
    } else if (text == ":" && scope.kind == CppScope::Kind::Class && scope.parens == 0 &&
               cppread::IsAccessLabel(scope.statement)) {
        scope.statement.clear();
    } else {
        if (text == "(" || text == "[")
            ++scope.parens;
        else if ((text == ")" || text == "]") && scope.parens > 0)
            --scope.parens;
        scope.statement.push_back(token);
    }
}

void CppStructureReader::OpenBrace(const cppread::Token& token)
{
    CppScope& scope = m_state.scopes.back();
    const cppread::BraceOpening opening = cppread::ReadBraceOpening(scope.statement, scope.parens);
    const int classIndex = ScopeClass(scope);
    CppScope opened;
    switch (opening.kind) {
    case cppread::BraceOpens::Namespace:
        AddName(scope, opening.name, opening.nameLine);
        opened.kind = CppScope::Kind::Namespace;
        // Its lines tell the wizards how code there names a class.
        if (std::string name; cppread::NamespaceName(scope.statement, &name)) {
            opened.index = static_cast<int>(m_structure.namespaces.size());
            m_structure.namespaces.push_back({FromUtf8(name), token.line, -1});
        }
        scope.statement.clear();
        break;
    case cppread::BraceOpens::Class: {
        DeclaredClass declared;
        declared.name = FromUtf8(opening.name);
        declared.head = opening.headLine;
        declared.outer = classIndex;
        if (!opening.qualified)
            AddName(scope, opening.name, opening.nameLine);
        opened.kind = CppScope::Kind::Class;
        opened.index = static_cast<int>(m_structure.classes.size());
        m_structure.classes.push_back(declared);
        break;
    }
    case cppread::BraceOpens::Enum:
        AddName(scope, opening.name, opening.nameLine);
        opened.kind = CppScope::Kind::Enum;
        opened.owner = opening.scoped ? -2 : classIndex;
        opened.scoped = opening.scoped;
        break;
    case cppread::BraceOpens::Function:
        if (opening.qualified)
            m_structure.definitions.push_back({FromUtf8(opening.name), opening.nameLine});
        else
            AddName(scope, opening.name, opening.nameLine);
        opened.kind = CppScope::Kind::Body;
        scope.statement.clear();
        break;
    case cppread::BraceOpens::Braces:
        opened.kind = CppScope::Kind::Braces;
        break;
    }
    m_state.scopes.push_back(std::move(opened));
}

void CppStructureReader::CloseBrace(const cppread::Token& token)
{
    if (m_state.scopes.size() == 1) {
        if (!m_state.unbalanced)
            m_structure.doubts.push_back({token.line, _("a closing brace that no brace opened")});
        m_state.unbalanced = true;
        return;
    }
    const CppScope closed = std::move(m_state.scopes.back());
    m_state.scopes.pop_back();
    CppScope& parent = m_state.scopes.back();
    if (closed.kind == CppScope::Kind::Class) {
        DeclaredClass& declared = m_structure.classes[static_cast<size_t>(closed.index)];
        if (declared.end < 0)
            declared.end = token.line + 1;
    }
    if (closed.kind == CppScope::Kind::Namespace && closed.index >= 0) {
        DeclaredNamespace& declared = m_structure.namespaces[static_cast<size_t>(closed.index)];
        if (declared.end < 0)
            declared.end = token.line + 1;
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
            if (scope.owner != -2)
                AddName(scope, token.text, token.line);
            break;
        }
    scope.statement.clear();
    scope.parens = 0;
}

void CppStructureReader::EndStatement(CppScope& scope)
{
    std::vector<cppread::NameAt> names;
    bool unknownMacro = false;
    if (scope.kind == CppScope::Kind::Class)
        names = cppread::ClassStatementNames(
            scope.statement, m_structure.classes[static_cast<size_t>(scope.index)].name.utf8_string(), &unknownMacro);
    else
        names = cppread::StatementNames(scope.statement);
    // Such a macro may declare the very member a wizard would add.
    if (unknownMacro)
        m_structure.doubts.push_back(
            {scope.statement.front().line,
             wxString::Format(_("the class body calls %s, a macro whose members the wizards don't know"),
                              FromUtf8(scope.statement.front().text))});
    // A macro's call may define member functions outside their class
    // ("wxBEGIN_EVENT_TABLE(Shop, wxDialog)" defines Shop::GetEventTable).
    const bool macroCall = cppread::IsMacroCallStatement(scope.statement);
    for (const cppread::NameAt& name : names) {
        if (name.qualified && macroCall && scope.kind == CppScope::Kind::Namespace)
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
