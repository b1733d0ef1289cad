// The C++ structure reader's preprocessor (the reading as a whole is told
// in CppStructure.cpp): "#if" and its branches, each read from the state
// at the "#if", "#define" and "#undef" of the file's own macros,
// "#include" of another file of the user's, whose macros it reads, and
// the Objective-C sections of a branch for macOS.
#include "reading/text/CharClasses.h"
#include "reading/cpp/CppStructureReader.h"
#include "reading/text/UnixPaths.h"
#include "reading/text/ReadingWork.h"
#include "reading/text/WordLists.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstring>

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

// Whether two definitions of a macro are one but for whether it is known
// for sure.
bool SameButSettled(const cppread::Macro& a, const cppread::Macro& b)
{
    return a.unsettled != b.unsettled && a.functionLike == b.functionLike && a.parameters == b.parameters &&
           a.body.size() == b.body.size() &&
           std::equal(a.body.begin(), a.body.end(), b.body.begin(),
                      [](const cppread::Token& x, const cppread::Token& y) { return x.text == y.text; });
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
    for (auto& [name, macro] : open.afterLive->macros) {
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

// The path of "#include PATH" with its delimiters ("\"shop.h\"",
// "<wx/panel.h>"), or "".
wxString IncludeWritten(const wxString& line)
{
    const size_t word = line.find("include");
    if (word == wxString::npos)
        return wxString();
    size_t open = word + 7;
    while (open < line.size() && IsBlankChar(line[open]))
        ++open;
    if (open >= line.size() || (line[open] != '"' && line[open] != '<'))
        return wxString();
    const size_t close = line.find(line[open] == '"' ? '"' : '>', open + 1);
    return close == wxString::npos ? wxString() : line.Mid(open, close - open + 1);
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
        open->guarded.clear();
        // Its other branches were dropped as a guard's: it stays taken.
        open->guardSettled = false;
        // Read where the branches above weren't taken: with the macros at
        // the "#if".
        const int value = open->settled ? 0 : word == "else" ? 1 : Condition(text, line, open->before, false);
        open->dead = open->settled || value == 0;
        open->settled = open->settled || value == 1;
        open->deadFrom = open->dead ? last + 1 : -1;
        m_state = open->before;
    } else if (word == "endif") {
        EndDeadBranch(m_conditionals.back(), line);
        UnsettleDefaultGuard(m_conditionals.back(), line);
        CloseConditional();
    } else if (Dead()) {
        return;
    } else if (word == "define") {
        DefineMacro(text, line);
    } else if (word == "undef") {
        ChangingMacro(cppread::DirectiveName(text));
        Undefine(m_state, cppread::DirectiveName(text));
        m_structure.undefines.push_back({FromUtf8(cppread::DirectiveName(text)), line});
    } else if (word == "include" || word == "include_next" || word == "import") {
        Include(word, line);
    }
}

bool CppStructureReader::OnBuildsWay() const
{
    for (const CppConditional& open : m_conditionals)
        if (open.dead || !open.settled)
            return false;
    return true;
}

void CppStructureReader::SettleFromCompiler(int line)
{
    // The file read's own lines, and only where every #if around is one
    // whose branch the build takes for sure: the compiler's answer is of
    // the way the build takes.
    if (!m_aboveKnown || !m_budget->unsettledAbove || !m_included.MacrosAt() || line <= 0 ||
        static_cast<size_t>(line) > m_lines.size() || !OnBuildsWay())
        return;
    m_budget->unsettledAbove = false;
    ++m_budget->compilerAsks;
    // An included file's lines after its includers' up to its #include:
    // the text the compiler reads up to here.
    SourceLines above;
    for (const auto& [lines, upTo] : m_above)
        above.insert(above.end(), lines->begin(), lines->begin() + static_cast<std::ptrdiff_t>(upTo));
    above.insert(above.end(), m_lines.begin(), m_lines.begin() + line);
    wxString missing;
    const std::optional<SourceLines> answer = m_included.MacrosAt()(above, &missing);
    if (!answer) {
        m_budget->compilerUnsaid = missing.empty() ? _("it gave no answer") : missing;
        return;
    }
    // A name said twice is none the answer settles: clang's -dM has been
    // seen to list a macro a header redefined and then undefined, with
    // both of its definitions.
    std::map<std::string, std::optional<cppread::Macro>> said;
    for (const wxString& define : *answer) {
        const std::string text = define.utf8_string();
        std::string name;
        cppread::Macro macro;
        if (text.size() > 1 && text[0] == '#' && cppread::ReadMacroDefinition(text.substr(1), line, &name, &macro)) {
            const auto [at, added] = said.emplace(std::move(name), std::move(macro));
            if (!added)
                at->second.reset();
        }
    }
    // Every macro known: what the compiler says is the build's, the
    // defaults of a header read above ("#ifndef P4" / "#define P4 2") too.
    CountTokenWork(said.size() + m_state.macros.size());
    for (auto it = m_state.macros.begin(); it != m_state.macros.end();) {
        const auto found = said.find(it->first);
        if (found != said.end() && !found->second) {
            if (!it->second->unsettled) {
                ChangingMacro(it->first);
                auto unsettled = std::make_shared<cppread::Macro>(*it->second);
                unsettled->unsettled = true;
                it->second = std::move(unsettled);
            }
            ++it;
            continue;
        }
        if (!it->second->unsettled && found != said.end() && SameButSettled(*found->second, [&] {
                cppread::Macro copy = *it->second;
                copy.unsettled = true;
                return copy;
            }())) {
            ++it;  // as it is
            continue;
        }
        ChangingMacro(it->first);
        if (found == said.end()) {
            // None there: a header above undefined it.
            it = m_state.macros.erase(it);
            continue;
        }
        cppread::Macro settled = SameButSettled(*it->second, *found->second) ? *it->second : *found->second;
        settled.unsettled = false;
        settled.builtIn = it->second->builtIn;
        it->second = std::make_shared<const cppread::Macro>(std::move(settled));
        ++it;
    }
}

wxString CppStructureReader::WithCompilerUnsaid(const wxString& reason) const
{
    if (m_budget->compilerUnsaid.empty())
        return reason;
    return wxString::Format(_("%s; the build's compiler, asked which macros hold below the headers not read above, "
                              "couldn't say: %s"),
                            reason, m_budget->compilerUnsaid);
}

void CppStructureReader::OpenConditional(const std::string& text, int line, int last)
{
    SettleFromCompiler(line);
    CountStateCopy(line);
    CppConditional open;
    open.line = line;
    open.before = m_state;
    const bool guardPlace = m_conditionals.empty() && m_lastLine < 0 && m_call.empty();
    const int value = Condition(text, line, m_state, guardPlace);
    open.dead = value == 0;
    open.settled = value == 1;
    open.deadFrom = open.dead ? last + 1 : -1;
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

bool CppStructureReader::MacrosKnown() const
{
    return m_included.MacrosKnown() && !m_budget->unreadAbove;
}

bool CppStructureReader::UndefinedForSure(const std::string& name, const CppReadState& state) const
{
    if (!MacrosKnown() || state.macros.count(name) != 0 || state.uncertain.count(name) != 0)
        return false;
    const bool toolkit = name.compare(0, 2, "wx") == 0 || name.compare(0, 2, "WX") == 0;
    if (toolkit)
        return false;
    // The compiler's own names: where it said its macros for the entry's
    // flags, those it didn't say are none, but for the few it makes as it
    // reads ("__FILE__", "__has_include") that "-dM" never lists.
    const bool reserved = name[0] == '_' && name.size() > 1 && (name[1] == '_' || (name[1] >= 'A' && name[1] <= 'Z'));
    if (!reserved && !IsOneOf(name, {"linux", "unix", "i386"}))
        return true;
    if (!m_included.CompilerMacros())
        return false;
    for (const char* start : {"__has_", "__is_", "__building_"})
        if (name.compare(0, std::strlen(start), start) == 0)
            return false;
    return !IsOneOf(name, {"__FILE__", "__LINE__", "__DATE__", "__TIME__", "__TIMESTAMP__", "__COUNTER__",
                           "__INCLUDE_LEVEL__", "__BASE_FILE__", "__FILE_NAME__", "__VA_ARGS__", "__VA_OPT__",
                           "_Pragma", "__pragma"});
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
    std::vector<cppread::Tokens> statements = open.statements;
    if (!open.settled)
        statements.push_back(open.before.scopes.back().statement);
    std::set<std::string> names;
    for (const cppread::Tokens& statement : statements)
        if (std::string name; cppread::NamespaceName(statement, &name))
            names.insert("namespace " + name);
        else if (const cppread::BraceOpening opening = cppread::ReadBraceOpening(statement, 0);
                 opening.kind == cppread::BraceOpens::Class)
            names.insert("class " + opening.name);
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
        found->second = std::move(unsettled);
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

void CppStructureReader::Include(const std::string& word, int line)
{
    if (word == "include") {
        const wxString written = IncludeWritten(m_lines[static_cast<size_t>(line)]);
        m_structure.includes.push_back({written, line});
        // The file the compiler takes, read unless it is outside the project.
        const IncludeFound found =
            m_included && !written.empty() ? m_included.Find(m_chain.empty() ? wxString() : m_chain.back(), written)
                                           : IncludeFound();
        if (found.outside || !found.path.empty())
            m_structure.foundIncludes.emplace_back(line, found);
        // A file not read (found nowhere, a library's, the compiler's, the
        // toolkit's) may define any macro: <cstdio> defines EOF, <cmath>
        // M_PI, the toolkit's setup.h names of every kind.
        if (!found.path.empty()) {
            ReadIncluded(found.path, line);
        } else {
            m_budget->unreadAbove = true;
            MacrosMayChange(!written.empty());
        }
    } else {
        m_budget->unreadAbove = true;
        MacrosMayChange(true);
    }
    // Another file's text in a class body may declare any members.
    const CppScope& scope = m_state.scopes.back();
    const int inClass = scope.kind == CppScope::Kind::Enum ? scope.owner : ScopeClass(scope);
    const wxString reason = _("the file includes another in a declaration, whose names the wizards don't know");
    if (inClass >= 0) {
        Doubt(line, reason, inClass);
    } else if (scope.kind == CppScope::Kind::Enum) {
        // A namespace-level enum's names: the file's top-level names.
        DoubtInScope(m_state.scopes.back(), StructureDoubt::AtTopLevel(line, reason, scope.firstLine, -1));
    }
}

void CppStructureReader::MacrosMayChange(bool named)
{
    // A header the reader doesn't read may #undef or redefine what the
    // build's -D, the file and the headers read above defined ("#undef
    // min", a library's "#undef NDEBUG"), as well as define anything: an
    // #if on those is the build's to decide from here on. What they stand
    // for is still read in declarations, as the header most likely keeps
    // them. A header written by name is a library's or the compiler's,
    // which leave the compiler's own macros as the compiler set them; a
    // computed one may be any file.
    for (auto& [name, macro] : m_state.macros) {
        if (macro->unsettled || (named && macro->builtIn))
            continue;
        ++m_budget->unsettlings;
        m_budget->unsettledAbove = true;
        ChangingMacro(name);
        auto unsettled = std::make_shared<cppread::Macro>(*macro);
        unsettled->unsettled = true;
        macro = std::move(unsettled);
    }
    CountTokenWork(m_state.macros.size());
}

namespace {

// Whether a line of the file is "#pragma once".
bool PragmaOnce(const SourceLines& lines)
{
    for (const wxString& line : lines) {
        if (line.Find(wxS("once")) == wxNOT_FOUND || line.Find(wxS("pragma")) == wxNOT_FOUND)
            continue;
        const std::string text = line.utf8_string();
        std::string words;
        for (char c : text)
            if (!IsBlankByte(c))
                words += c;
        if (words == "#pragmaonce")
            return true;
    }
    return false;
}

// Files nested deeper than any project nests its own headers are not read
// (each level is a reader on the stack).
const size_t kMaxDepth = 64;
// Readings of one file kept for entering macros that differ.
const size_t kMaxKeptPerFile = 8;

thread_local size_t t_includedLinesRead = 0;
thread_local size_t t_includeMacroWork = 0;

bool SameTokens(const cppread::Tokens& a, const cppread::Tokens& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.text == y.text && x.line == y.line && x.lastLine == y.lastLine;
           });
}

bool SameMacro(const std::shared_ptr<const cppread::Macro>& a, const std::shared_ptr<const cppread::Macro>& b)
{
    return a == b || (a && b && a->functionLike == b->functionLike && a->unsettled == b->unsettled &&
                      a->parameters == b->parameters && SameTokens(a->body, b->body));
}

bool SameMacros(const cppread::Macros& a, const cppread::Macros& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.first == y.first && SameMacro(x.second, y.second);
           });
}

bool SameUncertain(const Uncertain& a, const Uncertain& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.first == y.first &&
                      (x.second == y.second || (x.second && y.second && *x.second == *y.second));
           });
}

}  // namespace

}  // namespace cppread

size_t CppIncludedLinesRead()
{
    return cppread::t_includedLinesRead;
}

size_t CppIncludeMacroWork()
{
    return cppread::t_includeMacroWork;
}

namespace cppread {

void CppStructureReader::ReadIncluded(const wxString& path, int line, std::shared_ptr<const SourceLines> given)
{
    // The macros it defines are the file's from here on; those it defines
    // anew take names a new class can't have. A file that includes itself
    // through others is read no more; its #include stays in the includer's
    // reading, so that the wizards take it as a file they could not read.
    if (!m_included)
        return;
    // Unless it is read whole below, what it defines is unknown, and so
    // is what it undefines or redefines (MacrosMayChange).
    const bool unreadBefore = m_budget->unreadAbove;
    m_budget->unreadAbove = true;
    struct Unread
    {
        CppStructureReader* reader;
        bool whole = false;
        ~Unread()
        {
            if (!whole)
                reader->MacrosMayChange(true);
        }
    } unread{this};
    // The file read's own includes, past one it couldn't finish: unread.
    const bool ofFileRead = m_chain.empty();
    if (ofFileRead && m_budget->abandoned)
        return;
    m_budget->visits.emplace_back(path, m_chain.size());
    if (std::find(m_chain.begin(), m_chain.end(), path) != m_chain.end()) {
        // A build that compiles reads nothing of it there: its guard, or
        // its "#pragma once", is defined since its first reading began.
        unread.whole = true;
        ++m_budget->refused;
        return;
    }
    // What a file nested past the depth declares is unknown: the include
    // of the file read that leads here can't be finished.
    if (m_chain.size() >= kMaxDepth) {
        ++m_budget->refused;
        if (m_budget->reads < ReadingBudget::kMaxReads && Ask(path)) {
            ++m_budget->reads;
            if (m_budget->exhausted.empty())
                m_budget->exhausted = _("the files this file includes nest deeper than the wizards read");
        }
        DoubtExhausted(line);
        return;
    }
    const bool asked = m_budget->reads < ReadingBudget::kMaxReads;
    const bool ownLines = given != nullptr;
    std::shared_ptr<const SourceLines> shared = !asked ? nullptr : ownLines ? std::move(given) : Ask(path);
    const bool found = shared != nullptr;
    if (asked && !ownLines)
        m_budget->asks.push_back({path, shared});
    if (!found)
        shared = std::make_shared<const SourceLines>();
    if (m_budget->reads >= ReadingBudget::kMaxReads ||
        (found && shared->size() > ReadingBudget::kMaxLines - m_budget->lines)) {
        // An include of the file read is then one that can't be read, as a
        // file found nowhere; one further down leaves that include unfinished.
        if (!ofFileRead && m_budget->exhausted.empty())
            m_budget->exhausted =
                _("the files this file includes, and those they include, are more than the wizards read");
    } else if (found) {
        // A file of "#pragma once" included again: the compiler reads none
        // of it, though the reader reads it anew (its declarations count
        // where each #include stands); what it changes of the macros is
        // not known for sure then (a "#pragma once" may stand in a branch
        // the build drops).
        const bool once = PragmaOnce(*shared);
        m_includedAgain = once && m_budget->onceRead.count(path) != 0;
        if (once)
            m_budget->onceRead.insert(path);
        // The budget as it was, given back where the file read's include
        // can't be finished.
        const ReadingBudget& budget = *m_budget;
        const int readsBefore = budget.reads, refusedBefore = budget.refused;
        const size_t linesBefore = budget.lines, expandedBefore = budget.expanded, copiedBefore = budget.copied;
        const size_t conditionsBefore = budget.conditions;
        const bool mayAbandon = ofFileRead && Unexhausted();
        ++m_budget->reads;
        m_budget->lines += shared->size();
        m_budget->unreadAbove = unreadBefore;
        if (const KeptInclude* kept = TakeKept(path, shared)) {
            m_budget->unreadAbove = unreadBefore || kept->leftUnread;
            m_budget->unsettledAbove = m_budget->unsettledAbove || kept->leftUnsettled;
            Macros macros = std::move(m_state.macros);
            m_state.macros.clear();
            MacroChanges changed;
            for (const auto& [name, macro] : kept->macroChanges) {
                const auto before = macros.find(name);
                changed.emplace(name, before == macros.end() ? nullptr : before->second);
                // Each its own, as a reading defines it anew.
                if (macro)
                    macros[name] = std::make_shared<const Macro>(*macro);
                else
                    macros.erase(name);
            }
            Uncertain uncertain = m_state.uncertain;
            for (const auto& [name, companions] : kept->uncertainChanges) {
                if (!companions)
                    uncertain.erase(name);
                else
                    uncertain[name] = *companions ? std::make_shared<const std::set<std::string>>(**companions)
                                                  : Companions();
            }
            EndIncluded(path, line, kept->lines, std::make_shared<SourceStructure>(kept->structure), std::move(macros),
                        std::move(uncertain), changed, kept->namespaceNames, kept->classNames);
            unread.whole = true;
        } else {
            std::vector<wxString> chain = m_chain;
            chain.push_back(path);
            CppStructureReader other(*shared, m_included, std::move(chain), m_shared);
            other.m_budget = m_budget;
            // The compiler is asked over a copy of the lines above, whose
            // quoted #includes it finds from the source's folder: a header
            // elsewhere would find its own otherwise.
            other.m_aboveKnown = m_aboveKnown && line >= 0 && OnBuildsWay() && !path.StartsWith("<") &&
                                 static_cast<size_t>(line) < m_lines.size() &&
                                 UnixFolderOf(path) == (m_chain.empty() ? wxString() : UnixFolderOf(m_chain.back()));
            if (other.m_aboveKnown) {
                other.m_above = m_above;
                other.m_above.emplace_back(&m_lines, static_cast<size_t>(line));
            }
            const int compilerAsks = m_budget->compilerAsks;
            const int unsettlings = m_budget->unsettlings;
            // The table itself, handed back when it is read: what it
            // changes is noted as it goes.
            const size_t enteringMacros = m_state.macros.size();
            other.m_state.macros = std::move(m_state.macros);
            m_state.macros.clear();
            other.m_state.uncertain = m_state.uncertain;
            // The budget when it began, if a reading kept could start here.
            const bool keeps = m_shared && Unexhausted();
            const ReadingBudget& now = *m_budget;
            const int reads = now.reads, refused = now.refused;
            const size_t lineCount = now.lines, expanded = now.expanded, copied = now.copied;
            const size_t conditions = now.conditions;
            const size_t asksFrom = m_budget->asks.size();
            const size_t visitsFrom = m_budget->visits.size();
            t_includedLinesRead += shared->size();
            auto read = std::make_shared<SourceStructure>(other.Read());
            if (mayAbandon && !Unexhausted()) {
                // What it read is kept, to be taken as unread, and the
                // macros it defined so far are the file's; the file read
                // goes on with its budget given back.
                m_budget->reads = readsBefore;
                m_budget->lines = linesBefore;
                m_budget->expanded = expandedBefore;
                m_budget->expanding = true;
                m_budget->copied = copiedBefore;
                m_budget->conditions = conditionsBefore;
                m_budget->stopped = false;
                m_budget->exhausted.clear();
                m_budget->refused = refusedBefore;
                m_budget->abandoned = true;
                m_budget->unreadAbove = true;
                EndIncluded(path, line, shared, read, std::move(other.m_state.macros),
                            std::move(other.m_state.uncertain), other.m_macrosChanged, other.m_namespaceNames,
                            other.m_classNames, true);
                return;
            }
            const size_t enteringSize = enteringMacros + m_state.uncertain.size();
            // Not one whose macros the compiler settled: that was of the
            // way to this place alone.
            if (keeps && Unexhausted() && m_budget->refused == refused && m_budget->compilerAsks == compilerAsks &&
                m_shared->keptMacros + enteringSize <= CppIncludedReadings::kMaxKeptMacros) {
                KeptInclude kept;
                kept.lines = shared;
                kept.buildMacros = m_included.MacrosKnown();
                kept.unreadAbove = unreadBefore;
                kept.leftUnread = !unreadBefore && m_budget->unreadAbove;
                kept.leftUnsettled = m_budget->unsettlings != unsettlings;
                // The table it entered with: what it left, its changes undone.
                kept.macros = other.m_state.macros;
                for (const auto& [name, before] : other.m_macrosChanged) {
                    if (before)
                        kept.macros[name] = before;
                    else
                        kept.macros.erase(name);
                }
                kept.uncertain = m_state.uncertain;
                kept.asks.assign(m_budget->asks.begin() + static_cast<std::ptrdiff_t>(asksFrom), m_budget->asks.end());
                for (size_t i = visitsFrom; i < m_budget->visits.size(); ++i)
                    kept.visits.emplace_back(m_budget->visits[i].first, m_budget->visits[i].second - m_chain.size() - 1);
                kept.reads = m_budget->reads - reads;
                kept.lineCount = m_budget->lines - lineCount;
                kept.expanded = m_budget->expanded - expanded;
                kept.copied = m_budget->copied - copied;
                kept.conditions = m_budget->conditions - conditions;
                kept.structure = *read;
                for (const auto& [name, before] : other.m_macrosChanged) {
                    const auto after = other.m_state.macros.find(name);
                    const std::shared_ptr<const Macro> macro =
                        after == other.m_state.macros.end() ? nullptr : after->second;
                    if (macro != before)
                        kept.macroChanges.emplace_back(name, macro);
                }
                for (const auto& [name, companions] : other.m_state.uncertain) {
                    const auto entering = m_state.uncertain.find(name);
                    if (entering == m_state.uncertain.end() || entering->second != companions)
                        kept.uncertainChanges.emplace_back(name, companions);
                }
                for (const auto& [name, companions] : m_state.uncertain)
                    if (!other.m_state.uncertain.count(name))
                        kept.uncertainChanges.emplace_back(name, std::nullopt);
                kept.namespaceNames = other.m_namespaceNames;
                kept.classNames = other.m_classNames;
                std::vector<KeptInclude>& keptOfPath = m_shared->kept[path];
                if (keptOfPath.size() < kMaxKeptPerFile) {
                    keptOfPath.push_back(std::move(kept));
                    m_shared->keptMacros += enteringSize;
                }
            }
            EndIncluded(path, line, shared, read, std::move(other.m_state.macros), std::move(other.m_state.uncertain),
                        other.m_macrosChanged, other.m_namespaceNames, other.m_classNames);
            unread.whole = true;
        }
    }
    DoubtExhausted(line);
}

bool CppStructureReader::Unexhausted() const
{
    return m_budget->exhausted.empty() && m_budget->expanding && !m_budget->stopped;
}

std::shared_ptr<const SourceLines> CppStructureReader::Ask(const wxString& path)
{
    if (m_shared) {
        const auto asked = m_shared->asked.find(path);
        if (asked != m_shared->asked.end())
            return asked->second;
    }
    SourceLines lines;
    std::shared_ptr<const SourceLines> found;
    if (m_included(path, &lines))
        found = std::make_shared<const SourceLines>(std::move(lines));
    if (m_shared)
        m_shared->asked.emplace(path, found);
    return found;
}

const KeptInclude* CppStructureReader::TakeKept(const wxString& path, const std::shared_ptr<const SourceLines>& lines)
{
    if (!m_shared || !Unexhausted())
        return nullptr;
    const auto of = m_shared->kept.find(path);
    if (of == m_shared->kept.end())
        return nullptr;
    const size_t own = m_chain.size() + 1;
    for (const KeptInclude& kept : of->second) {
        // Far from every limit, as the reading kept was: every ask of its
        // reading comes out as it did then.
        const bool room = m_budget->reads + kept.reads < ReadingBudget::kMaxReads &&
                          m_budget->lines + kept.lineCount < ReadingBudget::kMaxLines &&
                          m_budget->expanded + kept.expanded < ReadingBudget::kMaxExpanded &&
                          m_budget->copied + kept.copied < ReadingBudget::kMaxCopied &&
                          m_budget->conditions + kept.conditions < ReadingBudget::kMaxConditions;
        if (!room || (kept.lines != lines && *kept.lines != *lines) || !SameMacros(kept.macros, m_state.macros) ||
            !SameUncertain(kept.uncertain, m_state.uncertain) || kept.buildMacros != m_included.MacrosKnown() ||
            kept.unreadAbove != m_budget->unreadAbove)
            continue;
        const bool chained = std::any_of(kept.visits.begin(), kept.visits.end(), [&](const auto& visit) {
            return own + visit.second >= kMaxDepth || visit.first == path ||
                   std::find(m_chain.begin(), m_chain.end(), visit.first) != m_chain.end();
        });
        if (chained)
            continue;
        // The files it includes, asked again: the same lines, or it is read.
        bool same = true;
        for (const ReadingBudget::Ask& ask : kept.asks) {
            const std::shared_ptr<const SourceLines> asked = Ask(ask.path);
            if (asked != ask.lines && (!asked || !ask.lines || *asked != *ask.lines)) {
                same = false;
                break;
            }
        }
        if (!same)
            continue;
        m_budget->asks.insert(m_budget->asks.end(), kept.asks.begin(), kept.asks.end());
        for (const auto& [visited, depth] : kept.visits)
            m_budget->visits.emplace_back(visited, own + depth);
        m_budget->reads += kept.reads;
        m_budget->lines += kept.lineCount;
        m_budget->expanded += kept.expanded;
        m_budget->copied += kept.copied;
        m_budget->conditions += kept.conditions;
        return &kept;
    }
    return nullptr;
}

void CppStructureReader::EndIncluded(const wxString& path, int line, std::shared_ptr<const SourceLines> shared,
                                     std::shared_ptr<SourceStructure> read, Macros macros, Uncertain uncertain,
                                     const MacroChanges& changed, const DeclaredNameSet& namespaceNames,
                                     const DeclaredNameSet& classNames, bool unfinished)
{
    // The compiler's own macros only decide conditions: they are no file
    // of the unit, and no name of the user's.
    const bool builtIn = path == IncludedFiles::kCompilerMacrosPath;
    if (!builtIn)
        KeepIncluded(path, line, std::move(shared), std::move(read), unfinished);
    // Those it defined anew take names a new class can't have; each is a
    // change of this reading too, from what it stood for here before.
    t_includeMacroWork += changed.size();
    const bool again = m_includedAgain;
    m_includedAgain = false;
    for (const auto& [name, before] : changed) {
        const auto after = macros.find(name);
        // Known for sure no more, as a header it includes wasn't read: no
        // definition of its own.
        const bool unsettledOnly =
            after != macros.end() && before && after->second != before && SameButSettled(*after->second, *before);
        const bool differs = after == macros.end() ? before != nullptr : after->second != before && !unsettledOnly;
        if (!builtIn && differs && after != macros.end())
            m_structure.topNames.push_back({FromUtf8(name), line});
        m_macrosChanged.emplace(name, before);
        // The compiler read none of it: what it changed is not known for
        // sure, nor what it undefined (which may have been unsure before,
        // as an earlier reading of it left it).
        if (again && (differs || after == macros.end())) {
            macros.erase(name);
            uncertain[name] = Companions();
        }
    }
    m_state.macros = std::move(macros);
    m_state.uncertain = std::move(uncertain);
    m_namespaceNames.Include(namespaceNames);
    m_classNames.Include(classNames);
}

void CppStructureReader::KeepIncluded(const wxString& path, int line, std::shared_ptr<const SourceLines> shared,
                                      std::shared_ptr<SourceStructure> read, bool unfinished)
{
    // What it read is kept for the wizards' view of the whole unit, its
    // own included files after it; a file included again keeps one copy
    // of its lines, and past so many files no more is kept (the wizards
    // take what isn't as a file they could not read).
    const size_t kMaxKept = 1024;
    std::vector<IncludedReading> nested = std::move(read->includedFiles);
    read->includedFiles.clear();
    if (m_structure.includedFiles.size() + nested.size() < kMaxKept) {
        const int index = static_cast<int>(m_structure.includedFiles.size());
        m_structure.includedFiles.push_back({path, -1, line, std::move(shared), read, unfinished});
        for (IncludedReading& file : nested) {
            file.includer = file.includer < 0 ? index : file.includer + index + 1;
            m_structure.includedFiles.push_back(std::move(file));
        }
        for (size_t i = static_cast<size_t>(index); i < m_structure.includedFiles.size(); ++i)
            for (size_t kept = 0; kept < static_cast<size_t>(index); ++kept)
                if (m_structure.includedFiles[kept].path == m_structure.includedFiles[i].path) {
                    m_structure.includedFiles[i].lines = m_structure.includedFiles[kept].lines;
                    break;
                }
    }
}

void CppStructureReader::ChangingMacro(const std::string& name)
{
    if (m_macrosChanged.count(name) != 0)
        return;
    // Never changed before: every state of the reading holds what it
    // stood for as the reading began.
    const auto found = m_state.macros.find(name);
    m_macrosChanged.emplace(name, found == m_state.macros.end() ? nullptr : found->second);
}

void DeclaredNameSet::Insert(std::string name)
{
    if (!m_own)
        m_own = std::make_shared<Names>();
    else if (m_own.use_count() > 1)
        m_own = std::make_shared<Names>(*m_own);
    m_own->insert(std::move(name));
}

bool DeclaredNameSet::Contains(const std::string& name) const
{
    if (m_own && m_own->count(name) != 0)
        return true;
    return std::any_of(m_included.begin(), m_included.end(),
                       [&name](const std::shared_ptr<const Names>& names) { return names->count(name) != 0; });
}

void DeclaredNameSet::Include(const DeclaredNameSet& read)
{
    // Each set once: a file included again hands the same.
    const auto take = [this](const std::shared_ptr<const Names>& names) {
        CountTokenWork(1);
        if (names && !names->empty() && std::find(m_included.begin(), m_included.end(), names) == m_included.end())
            m_included.push_back(names);
    };
    take(read.m_own);
    for (const std::shared_ptr<const Names>& names : read.m_included)
        take(names);
}

void CppStructureReader::CountStateCopy(int line)
{
    size_t size = 1 + m_state.macros.size() + m_state.uncertain.size();
    for (const CppScope& scope : m_state.scopes)
        size += 1 + scope.statement.size();
    m_budget->copied += size;
    if (m_budget->copied > ReadingBudget::kMaxCopied && !m_budget->stopped) {
        m_budget->stopped = true;
        if (m_budget->exhausted.empty())
            m_budget->exhausted = _("the file's #if directives branch over more macros and declarations than the "
                                    "wizards read");
        DoubtExhausted(line);
    }
}

void CppStructureReader::DoubtExhausted(int line)
{
    // What was left unread or unexpanded is unknown: the file's doubt, at
    // the line of the file that led to it.
    if (m_chain.empty() && !m_budget->exhausted.empty() && !m_budget->doubted) {
        m_budget->doubted = true;
        // The command line's, at the first line.
        Doubt(std::max(line, 0), m_budget->exhausted);
    }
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
