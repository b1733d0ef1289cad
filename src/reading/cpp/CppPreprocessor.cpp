// The C++ structure reader's preprocessor (the reading as a whole is told
// in CppStructure.cpp): "#if" and its branches, each read from the state
// at the "#if", "#define" and "#undef" of the file's own macros, and the
// Objective-C sections of a branch for macOS. An "#include" is read in
// CppIncludes.cpp, and what the macro table knows in CppMacroTable.cpp.
#include "reading/cpp/CppStructureReader.h"
#include "reading/text/CharClasses.h"
#include "reading/text/WordLists.h"

#include <wx/intl.h>

#include <algorithm>
#include <optional>

namespace cppread {

namespace {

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
// only one defines; and those both define alike, but one not for sure.
void AddVarying(const cppread::Macros& one, const cppread::Macros& other, std::set<std::string>* varying,
                std::set<std::string>* unsettling)
{
    for (const auto& [name, macro] : one) {
        const auto found = other.find(name);
        if (found != other.end() && found->second != macro && SameButSettled(*found->second, *macro))
            unsettling->insert(name);
        else if (found == other.end() || found->second != macro)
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

// Whether `state`'s innermost scope is the one `before`'s is: the
// declaration being read there goes on.
bool SameInnermostScope(const CppReadState& state, const CppReadState& before)
{
    return state.scopes.size() == before.scopes.size() && state.scopes.back().id == before.scopes.back().id;
}

wxString VaryingClassReason()
{
    return _("the branches of this #if name the class otherwise, so the wizards don't know its name");
}

wxString VaryingNamespaceReason()
{
    return _("the branches of this #if name the namespace otherwise, so the wizards don't know how the names in it "
             "are qualified");
}

// "#ifndef NAME" whose only branch defines NAME ("#ifndef FMT_MODULE_EXPORT",
// "#define FMT_MODULE_EXPORT", "#define FMT_BEGIN_DETAIL_NAMESPACE ..."):
// the file's defaults for NAME and the macros it defines along with it,
// which a file that defines NAME first is to define as well, as an include
// guard's. They are read as the branch defines them, but none is defined
// for sure where the branch may not be compiled (a header included again,
// whose guard the compiler finds defined): an #if on them is not decided by
// them. NAME is defined for sure either way, as the branch defines it where
// nothing defined it before.
void KeepGuardedDefaults(CppConditional& open, bool macrosKnown)
{
    if (open.guarded.empty() || !open.afterLive || open.afterLive->macros.count(open.guarded) == 0)
        return;
    // Where a header not read stands above, it may have defined NAME
    // otherwise: NAME is defined, as what is not known.
    const bool guardWasNone = macrosKnown && open.before.macros.count(open.guarded) == 0 &&
                              open.before.uncertain.count(open.guarded) == 0;
    for (auto& [name, macro] : open.afterLive->macros.Own()) {
        const auto found = open.before.macros.find(name);
        if (found != open.before.macros.end() && found->second == macro)
            continue;
        open.varying.erase(name);
        if (open.settled || macro->unsettled || (name == open.guarded && guardWasNone))
            continue;
        auto unsettled = std::make_shared<cppread::Macro>(*macro);
        unsettled->unsettled = true;
        macro = std::move(unsettled);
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
            through->unsettled = true;
        }
    }
    return through;
}

}  // namespace

void CppStructureReader::Directive(const std::string& text, int line, int last)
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
            OpenConditional(text, line, last);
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
        EndDeadBranch(*open, line);
        EndUndecidedBranch(*open, line);
        open->guarded.clear();
        // Its other branches were dropped as a guard's: it stays taken.
        open->guardSettled = false;
        // Read where the branches above weren't taken: with the macros at
        // the "#if".
        const int value = open->settled ? 0 : word == "else" ? 1 : Condition(text, line, open->before, false);
        if (value < 0 && !open->undecided) {
            open->undecided = true;
            open->why = UndecidedWhy();
        }
        open->dead = open->settled || value == 0;
        open->settled = open->settled || value == 1;
        open->deadFrom = open->dead ? last + 1 : -1;
        open->liveFrom = open->dead ? -1 : last + 1;
        m_state = open->before;
    } else if (word == "endif") {
        EndDeadBranch(m_conditionals.back(), line);
        UnsettleDefaultGuard(m_conditionals.back(), line);
        EndUndecidedBranch(m_conditionals.back(), line);
        CloseConditional();
    } else if (Dead()) {
        return;
    } else if (word == "define") {
        DefineMacro(text, line);
    } else if (word == "undef") {
        ChangingMacro(cppread::DirectiveName(text));
        Undefine(m_state, cppread::DirectiveName(text));
        if (OnBuildsWay())
            m_budget->undefinedSinceUnread.insert(cppread::DirectiveName(text));
        m_structure.undefines.push_back({FromUtf8(cppread::DirectiveName(text)), line});
    } else if (word == "include" || word == "include_next" || word == "import") {
        Include(word, line);
    } else if (word == "pragma") {
        const size_t at = text.find("pragma");
        Pragma(text.substr(at + 6));
    }
}

namespace {

// The name of `"NAME"` in parentheses, from `at` in `text` ("(\"P\")",
// blanks between), or empty.
std::string PragmaMacroName(const std::string& text, size_t at)
{
    const auto skipBlanks = [&text](size_t from) {
        while (from < text.size() && IsBlankByte(text[from]))
            ++from;
        return from;
    };
    at = skipBlanks(at);
    if (at >= text.size() || text[at] != '(')
        return std::string();
    at = skipBlanks(at + 1);
    if (at >= text.size() || text[at] != '"')
        return std::string();
    const size_t end = text.find('"', at + 1);
    if (end == std::string::npos)
        return std::string();
    const std::string name = text.substr(at + 1, end - at - 1);
    at = skipBlanks(end + 1);
    if (at >= text.size() || text[at] != ')' || name.empty() || !std::all_of(name.begin(), name.end(), IsNameByte))
        return std::string();
    return name;
}

// The text of the string literal at `at` in `bytes`, its escapes undone as
// "_Pragma" undoes them, and where it ends; nullopt where none stands there.
std::optional<std::string> DestringizedAt(const std::string& bytes, size_t* at)
{
    size_t from = *at;
    if (from < bytes.size() && bytes[from] == 'L')
        ++from;
    if (from >= bytes.size() || bytes[from] != '"')
        return std::nullopt;
    std::string text;
    for (size_t i = from + 1; i < bytes.size(); ++i) {
        if (bytes[i] == '"') {
            *at = i + 1;
            return text;
        }
        if (bytes[i] == '\\' && i + 1 < bytes.size() && (bytes[i + 1] == '"' || bytes[i + 1] == '\\'))
            ++i;
        text += bytes[i];
    }
    return std::nullopt;
}

}  // namespace

void CppStructureReader::Pragma(const std::string& text)
{
    size_t at = 0;
    while (at < text.size() && IsBlankByte(text[at]))
        ++at;
    size_t end = at;
    while (end < text.size() && IsNameByte(text[end]))
        ++end;
    const std::string word = text.substr(at, end - at);
    if (word == "once") {
        // Where the build reads it for sure, it reads the file no more.
        const int here = OnBuildsWay() ? kPragmaOnceSure : kPragmaOnceInBranch;
        m_pragmaOnce = std::max(m_pragmaOnce, here);
        return;
    }
    if (word != "push_macro" && word != "pop_macro")
        return;
    const std::string name = PragmaMacroName(text, end);
    if (name.empty())
        return;
    if (word == "push_macro") {
        PushedMacro pushed;
        if (const auto found = m_state.macros.find(name); found != m_state.macros.end())
            pushed.macro = found->second;
        if (const auto found = m_state.uncertain.find(name); found != m_state.uncertain.end())
            pushed.uncertain = found->second;
        m_pushed[name].push_back(std::move(pushed));
        return;
    }
    // A pop with none pushed changes nothing, as with the compiler.
    const auto stack = m_pushed.find(name);
    if (stack == m_pushed.end() || stack->second.empty())
        return;
    PushedMacro pushed = std::move(stack->second.back());
    stack->second.pop_back();
    ChangingMacro(name);
    if (pushed.macro)
        m_state.macros[name] = std::move(pushed.macro);
    else
        m_state.macros.erase(name);
    if (pushed.uncertain)
        m_state.uncertain[name] = std::move(*pushed.uncertain);
    else
        m_state.uncertain.erase(name);
}

void CppStructureReader::PragmaOperators(const std::string& bytes, const std::string& code)
{
    // Literals are blank in the code: a "_Pragma" there is no string's.
    for (size_t at = code.find("_Pragma"); at != std::string::npos; at = code.find("_Pragma", at + 7)) {
        if ((at > 0 && IsNameByte(code[at - 1])) || (at + 7 < code.size() && IsNameByte(code[at + 7])) ||
            bytes.compare(at, 7, "_Pragma") != 0)
            continue;
        size_t from = at + 7;
        while (from < bytes.size() && IsBlankByte(bytes[from]))
            ++from;
        if (from >= bytes.size() || bytes[from] != '(')
            continue;
        ++from;
        while (from < bytes.size() && IsBlankByte(bytes[from]))
            ++from;
        const std::optional<std::string> text = DestringizedAt(bytes, &from);
        while (from < bytes.size() && IsBlankByte(bytes[from]))
            ++from;
        if (text && from < bytes.size() && bytes[from] == ')')
            Pragma(*text);
    }
}

bool CppStructureReader::OnBuildsWay() const
{
    for (const CppConditional& open : m_conditionals)
        if (open.dead || !open.settled)
            return false;
    return true;
}

void CppStructureReader::OpenConditional(const std::string& text, int line, int last)
{
    SettleFromCompiler(line);
    CountStateCopy(line);
    CppConditional open;
    open.line = line;
    open.before = m_state;
    const bool guardPlace = m_conditionals.empty() && m_lastLine < 0 && m_call.empty();
    int value = Condition(text, line, m_state, guardPlace);
    // Undecided below a header not read: the compiler, asked there, says
    // which names stand, and those it doesn't are none.
    if (value < 0 && SettleFromCompiler(line, true)) {
        open.before = m_state;
        value = Condition(text, line, m_state, guardPlace);
    }
    open.dead = value == 0;
    open.settled = value == 1;
    open.deadFrom = open.dead ? last + 1 : -1;
    if (value < 0) {
        open.undecided = true;
        open.why = UndecidedWhy();
    }
    open.liveFrom = open.dead ? -1 : last + 1;
    if (cppread::FirstWord(text) == "ifndef") {
        open.guarded = cppread::DirectiveName(text);
        // NAME is none in the first branch, nor any macro defined only
        // along with it.
        for (const auto& [name, companions] : m_state.uncertain)
            if (name == open.guarded || (companions && companions->count(open.guarded) != 0))
                open.undefined.insert({name, companions});
        for (const auto& entry : open.undefined)
            m_state.uncertain.erase(entry.first);
        // Not where the name is or may be defined already (a header
        // included again, whose guard the compiler finds defined; a
        // library's default of a macro the build may define): the
        // compiler may leave the branch out then.
        open.mayGuard = guardPlace && m_state.macros.count(open.guarded) == 0 &&
                        open.undefined.count(open.guarded) == 0;
    }
    m_conditionals.push_back(std::move(open));
}

void CppStructureReader::EndBranch(CppConditional& open)
{
    if (open.dead)
        return;
    CountStateCopy(open.line);
    open.ends.emplace_back(m_state.macros, m_state.uncertain);
    if (SameInnermostScope(m_state, open.before))
        open.statements.push_back(m_state.scopes.back().statement);
    if (!open.afterLive) {
        open.afterLive = m_state;
    } else {
        open.differs = open.differs || m_state.Depth() != open.afterLive->Depth();
        AddVarying(m_state.macros, open.afterLive->macros, &open.varying, &open.unsettling);
        MatchBranchScopes(open);
    }
    open.bounded = open.bounded && KeepsFunctionBody(m_state, open.before);
}

void CppStructureReader::MatchBranchScopes(CppConditional& open)
{
    // The scopes this branch opened and leaves open, against those the
    // first branch left open at the same depths: a class for a class, a
    // namespace for a namespace is one, read on after the "#endif" as the
    // first's. What the branches name otherwise is a doubt of its lines;
    // another kind of scope, of the whole file.
    std::vector<CppScope>& first = open.afterLive->scopes;
    const std::vector<CppScope>& these = m_state.scopes;
    if (first.size() != these.size())
        return;
    for (size_t i = 0; i < these.size(); ++i) {
        const CppScope& copy = these[i];
        CppScope& kept = first[i];
        if (copy.id == kept.id)
            continue;
        if (copy.kind != kept.kind || copy.unnamedInClass != kept.unnamedInClass ||
            (copy.index < 0) != (kept.index < 0)) {
            open.differs = true;
            return;
        }
        if (copy.index < 0 || copy.unnamedInClass)
            continue;
        const size_t copied = static_cast<size_t>(copy.index);
        const size_t keptAt = static_cast<size_t>(kept.index);
        if (copy.kind == CppScope::Kind::Class) {
            m_classCopies.push_back({copy.index, kept.index});
            if (m_structure.classes[copied].name != m_structure.classes[keptAt].name)
                Doubt(open.line, WithCompilerUnsaid(VaryingClassReason()), kept.index);
        } else if (copy.kind == CppScope::Kind::Namespace) {
            m_namespaceCopies.push_back({copy.index, kept.index});
            if (m_structure.namespaces[copied].name != m_structure.namespaces[keptAt].name)
                DoubtInScope(kept, StructureDoubt::AtTopLevel(open.line, WithCompilerUnsaid(VaryingNamespaceReason()), open.line, -1));
        }
    }
}

bool CppStructureReader::VaryingHead(const CppConditional& open) const
{
    // The branches leave the head of a namespace or a class being read,
    // each naming it otherwise: the "{" after the "#endif" opens a scope
    // whose name the build decides.
    const CppReadState& after = open.afterLive ? *open.afterLive : open.before;
    if (!SameInnermostScope(after, open.before))
        return false;
    // The statements are read where they stand: each may be a long
    // declaration, and a copy of them at every "#endif" of one made the
    // reading of such a declaration cost a copy of it per line.
    std::set<std::string> names;
    const auto name = [&names](const cppread::Tokens& statement) {
        if (std::string spelled; cppread::NamespaceName(statement, &spelled))
            names.insert("namespace " + spelled);
        else if (const cppread::BraceOpening opening = cppread::ReadBraceOpening(statement, 0);
                 opening.kind == cppread::BraceOpens::Class)
            names.insert("class " + opening.name);
    };
    for (const cppread::Tokens& statement : open.statements)
        name(statement);
    if (!open.settled)
        name(open.before.scopes.back().statement);
    return names.size() > 1;
}

void CppStructureReader::DoubtVaryingHead(const cppread::BraceOpening& opening, int line, CppScope& opened)
{
    if (opening.kind == cppread::BraceOpens::Namespace)
        DoubtInScope(opened, StructureDoubt::AtTopLevel(line, WithCompilerUnsaid(VaryingNamespaceReason()), line, -1));
    else if (opening.kind == cppread::BraceOpens::Class && opened.index >= 0 && !opened.unnamedInClass)
        Doubt(line, WithCompilerUnsaid(VaryingClassReason()), opened.index);
}

void CppStructureReader::DropBranchCopies()
{
    // Where no branch read a class or namespace again, the lists stand as
    // they are (rebuilt, every class would be copied with its members).
    if (m_classCopies.empty() && m_namespaceCopies.empty())
        return;
    // Each copy's members are the kept one's (in the order of their
    // lines); the classes nested in a copy are nested in the kept one.
    const size_t count = m_structure.classes.size();
    std::vector<size_t> target(count);
    for (size_t i = 0; i < count; ++i)
        target[i] = i;
    for (const BranchCopy& copy : m_classCopies)
        target[static_cast<size_t>(copy.copy)] = static_cast<size_t>(copy.kept);
    for (size_t& to : target)
        while (target[to] != to)
            to = target[to];
    std::vector<int> index(count, -1);
    int kept = 0;
    for (size_t i = 0; i < count; ++i)
        if (target[i] == i)
            index[i] = kept++;
    for (size_t i = 0; i < count; ++i) {
        index[i] = index[target[i]];
        if (target[i] == i)
            continue;
        std::vector<DeclaredName>& into = m_structure.classes[target[i]].members;
        const std::vector<DeclaredName>& from = m_structure.classes[i].members;
        into.insert(into.end(), from.begin(), from.end());
        std::stable_sort(into.begin(), into.end(),
                         [](const DeclaredName& a, const DeclaredName& b) { return a.line < b.line; });
    }
    std::vector<DeclaredClass> classes;
    classes.reserve(static_cast<size_t>(kept));
    for (size_t i = 0; i < count; ++i) {
        if (target[i] != i)
            continue;
        DeclaredClass& declared = m_structure.classes[i];
        if (declared.outer >= 0)
            declared.outer = index[static_cast<size_t>(declared.outer)];
        classes.push_back(std::move(declared));
    }
    m_structure.classes = std::move(classes);
    for (int& inClass : m_doubtClass)
        if (inClass >= 0)
            inClass = index[static_cast<size_t>(inClass)];
    std::vector<bool> copied(m_structure.namespaces.size(), false);
    for (const BranchCopy& copy : m_namespaceCopies)
        copied[static_cast<size_t>(copy.copy)] = true;
    std::vector<DeclaredNamespace> namespaces;
    for (size_t i = 0; i < copied.size(); ++i)
        if (!copied[i])
            namespaces.push_back(std::move(m_structure.namespaces[i]));
    m_structure.namespaces = std::move(namespaces);
}

void CppStructureReader::UnsettleDefaultGuard(CppConditional& open, int line)
{
    // A header's guard holds the file's code (an "extern \"C\" {" may
    // close after it), or the whole file: nothing but blank lines and
    // comments after its "#endif".
    if (!open.guardSettled || MacrosKnown() || m_lastLine >= 0 || line < 0)
        return;
    bool codeAfter = false;
    for (size_t at = static_cast<size_t>(line) + 1; at < m_lines.size() && !codeAfter; ++at) {
        CountTokenWork(1);
        const wxString text = m_lines[at].Strip(wxString::both);
        codeAfter = !text.empty() && !text.StartsWith("//") && !text.StartsWith("/*") && !text.StartsWith("*");
    }
    if (codeAfter)
        open.settled = open.guardSettled = false;
}

void CppStructureReader::CloseConditional()
{
    CppConditional& open = m_conditionals.back();
    EndBranch(open);
    // Unless a branch is always read, the code without any branch leaves
    // the depth of the "#if".
    if (!open.settled && open.afterLive) {
        open.differs = open.differs || open.afterLive->Depth() != open.before.Depth();
        AddVarying(open.afterLive->macros, open.before.macros, &open.varying, &open.unsettling);
        open.ends.emplace_back(open.before.macros, open.before.uncertain);
    }
    const bool unnamed = open.differs && ReadUnnamedNamespaceBranch(open);
    KeepGuardedDefaults(open, MacrosKnown());
    const bool varyingHead = !open.differs && VaryingHead(open);
    m_state = open.afterLive ? std::move(*open.afterLive) : std::move(open.before);
    if (varyingHead)
        m_state.scopes.back().varyingHead = open.line;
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
        ChangingMacro(name);
        if (auto through = SpecifierMacro(open.ends, name)) {
            m_state.macros[name] = std::move(through);
            m_state.uncertain.erase(name);
            continue;
        }
        m_state.macros.erase(name);
        m_state.uncertain[name] = CommonCompanions(open.ends, name);
    }
    // Those a branch left not known for sure (a header not read there)
    // are known for sure no more.
    for (const std::string& name : open.unsettling) {
        const auto found = m_state.macros.find(name);
        if (found == m_state.macros.end() || found->second->unsettled || regrouped.count(name) != 0)
            continue;
        ChangingMacro(name);
        auto unsettled = std::make_shared<cppread::Macro>(*found->second);
        unsettled->unsettled = true;
        m_state.macros[name] = std::move(unsettled);
    }
    // After it, unless the file defined them there, those "#ifndef NAME"
    // made none are what they were.
    for (const auto& [name, companions] : open.undefined)
        if (m_state.macros.count(name) == 0 && m_state.uncertain.count(name) == 0)
            m_state.uncertain[name] = companions;
    if (open.differs && !unnamed) {
        const int body = FunctionBodyIndex(open.before);
        const wxString reason = _("the branches of this #if leave different braces or parentheses open");
        // Inside one function's body, the others read it as the first does.
        if (open.bounded && body >= 0) {
            CppScope& function = m_state.scopes[static_cast<size_t>(body)];
            DoubtInScope(function, StructureDoubt::InBody(open.line, reason, function.firstLine, -1));
        } else {
            Doubt(open.line, reason);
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
    const int first = m_branchNamespace->first;
    AddDoubt(StructureDoubt::InBody(first,
                                    _("an #if opens an unnamed namespace in one branch only, so the classes in it "
                                      "may stand in no namespace"),
                                    first, m_structure.namespaces[static_cast<size_t>(opened.index)].end));
    m_branchNamespace.reset();
    return true;
}

void CppStructureReader::DefineMacro(const std::string& text, int line)
{
    std::string name;
    cppread::Macro macro;
    if (!cppread::ReadMacroDefinition(text, line, &name, &macro))
        return;
    macro.builtIn = m_chain.size() == 1 && m_chain.back() == IncludedFiles::kCompilerMacrosPath;
    if (!m_conditionals.empty()) {
        CppConditional& open = m_conditionals.back();
        if (!open.settled && open.mayGuard && name == open.guarded && m_lastLine < 0)
            open.settled = open.guardSettled = true;
        open.mayGuard = false;
    }
    // A macro's name is the file's wherever it is defined: no class may
    // take it.
    m_structure.topNames.push_back({FromUtf8(name), line});
    m_structure.macros.push_back({FromUtf8(name), line});
    int braces = 0;
    for (const cppread::Token& token : macro.body)
        braces += token.text == "{" ? 1 : token.text == "}" ? -1 : 0;
    if (braces != 0)
        m_bracingMacros.insert(name);
    ChangingMacro(name);
    m_state.macros[name] = std::make_shared<const cppread::Macro>(std::move(macro));
    m_state.uncertain.erase(name);
}

bool CppStructureReader::ObjectiveC(const cppread::Token& token)
{
    // An Objective-C section (a branch for macOS) declares nothing of C++,
    // and the braces of its methods balance before its "@end". An "@"
    // is no C++ outside a string.
    const bool at = m_state.at;
    m_state.at = token.text == "@";
    if (m_state.at)
        return true;
    if (at && m_state.objectiveC < 0 && IsOneOf(token.text, {"implementation", "interface", "protocol"})) {
        m_state.objectiveC = token.line;
        return true;
    }
    if (at && token.text == "end" && m_state.objectiveC >= 0) {
        m_state.objectiveC = -1;
        return true;
    }
    return m_state.objectiveC >= 0;
}

}  // namespace cppread
