#include "reading/text/SourceStructure.h"

#include "codegen/Utf8Text.h"
#include "reading/python/PythonClassForms.h"
#include "reading/python/PythonLines.h"
#include "reading/python/PythonPlaces.h"
#include "reading/python/PythonStatementText.h"
#include "reading/python/PythonStatements.h"

#include <wx/intl.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

// What a name a "def" or "class" binds in a class body is.
MemberKind PythonMemberKind(PythonDefinitionKind definition)
{
    switch (definition) {
    case PythonDefinitionKind::Function: return MemberKind::Method;
    case PythonDefinitionKind::Class: return MemberKind::Type;
    case PythonDefinitionKind::None: break;
    }
    return MemberKind::Unknown;
}

// A statement's indentation as Python's tokenizer measures it twice: with
// tabs to the next multiple of eight and with a tab as one column. Where the
// two disagree on the order of two lines, the meaning depends on the tab
// size, and Python refuses the file (TabError).
struct PythonIndent
{
    int columns = 0;
    int alternate = 0;
};

PythonIndent PythonIndentOf(std::string_view line)
{
    PythonIndent indent;
    for (const char c : line) {
        if (c == ' ') {
            ++indent.columns;
            ++indent.alternate;
        } else if (c == '\t') {
            indent.columns = (indent.columns / 8 + 1) * 8;
            ++indent.alternate;
        } else if (c == '\f') {
            indent = PythonIndent();
        } else {
            break;
        }
    }
    return indent;
}

// The code with the blanks Python reads as none dropped: one blank between
// two words, none around anything else ("SCREENS[ name ]=cls" reads as
// "SCREENS[name]=cls").
std::string Spaced(std::string_view code)
{
    std::string spaced;
    bool blank = false;
    for (const char c : pyreading::Trimmed(code)) {
        if (IsBlankByte(c)) {
            blank = true;
            continue;
        }
        if (blank && IsNameByte(c) && !spaced.empty() && IsNameByte(spaced.back()))
            spaced += ' ';
        spaced += c;
        blank = false;
    }
    return spaced;
}

// A name as Python reads it (PythonNameFolded), as text.
wxString PythonNameText(std::string_view name)
{
    const std::string folded = PythonNameFolded(name);
    return wxString::FromUTF8(folded.data(), folded.size());
}

class PythonStructureReader
{
public:
    explicit PythonStructureReader(SourceStructure& structure) : m_structure(structure) {}

    // A line that begins a statement; the statement before it ends here.
    void Begin(int line, int scope, std::string_view text, std::string&& code)
    {
        Finish();
        const PythonIndent indent = PythonIndentOf(text);
        CheckIndent(line, indent);
        const int columns = indent.columns;
        // A statement no deeper than a class's head ends the class.
        while (!m_open.empty() && m_open.back().columns >= columns) {
            m_structure.classes[static_cast<size_t>(m_open.back().index)].end = line;
            m_open.pop_back();
        }
        m_inMatch = InMatchBody(columns);
        m_line = line;
        m_scope = scope;
        m_columns = columns;
        m_text.assign(text.substr(0, code.size()));
        m_code = std::move(code);
        m_starts.assign(1, 0);
        m_opensBlock = false;
        m_reading = true;
    }

    // A line that goes on with the statement begun above.
    void Continue(std::string_view text, const std::string& code)
    {
        m_code += ' ';
        m_text += ' ';
        m_starts.push_back(m_code.size());
        m_code += code;
        m_text += text.substr(0, code.size());
    }

    void UnclosedString(int line)
    {
        m_structure.doubts.push_back({line, _("a string is not closed on its line")});
    }

    void OpensBlock(bool opens) { m_opensBlock = m_opensBlock || opens; }

    void End(int count, bool open)
    {
        Finish();
        if (open)
            Doubt(m_line, _("a string or a bracket is still open at the end of the file"));
        else if (m_blockExpected)
            Doubt(m_line, _("the block this line opens has no statement"));
        for (const OpenClass& declared : m_open)
            m_structure.classes[static_cast<size_t>(declared.index)].end = count;
        BindAttributes();
        DoubtSubclassHooks();
        DoubtMakers();
        DoubtClasses();
    }

private:
    struct OpenClass
    {
        int index;
        int columns;
    };
    struct OpenMatch
    {
        int match;       // the columns of "match SUBJECT:"
        int cases = -1;  // the columns of its cases, once the first is read
    };
    // The file's own decorators and metaclasses of the classes, read once
    // the file is (DoubtMakers): the class, the line, the decorator's code
    // or the metaclass's plain name, and the doubt where it isn't read.
    struct Maker
    {
        int index;
        int line;
        std::string code;
        wxString reason;
        bool decorator;
    };
    struct ScopeStatement
    {
        int line = -1;
        std::string code;        // its code, blanks as Spaced leaves them
        std::string definition;  // a def's or a class's name
        bool function = false;
        bool compound = false;
        bool attributes = false;  // it assigns an attribute ("cls.x = 1")
        bool byCode = false;      // it may bind by code (setattr, exec, ...)
        bool docstring = false;
    };

    void Doubt(int line, const wxString& reason)
    {
        m_structure.doubts.push_back({line, reason});
    }

    // The line of the statement's code at `offset`.
    int LineOf(size_t offset) const
    {
        size_t i = 0;
        while (i + 1 < m_starts.size() && m_starts[i + 1] <= offset)
            ++i;
        return m_line + static_cast<int>(i);
    }

    // A class may have members its lines don't spell: what a wizard asks
    // of its members is left open (its body's lines, once its end is known).
    // `index` a class's, or -1 with `owner` the name of the module's
    // classes it is about.
    void DoubtClass(int index, const wxString& owner, int line, const wxString& reason)
    {
        m_classDoubts.push_back({index, owner, line, reason});
    }

    // A base's __init_subclass__ runs as each class below it is made (the
    // class's lines read whole): it may give that class any member.
    void DoubtSubclassHooks()
    {
        std::vector<DeclaredClass>& classes = m_structure.classes;
        // From each class that has one down to the classes that name it as
        // a base, and theirs, each name once.
        std::map<wxString, std::vector<size_t>> below;
        for (size_t index = 0; index < classes.size(); ++index)
            for (const wxString& base : classes[index].bases)
                below[base].push_back(index);
        struct Hook
        {
            wxString name;   // the class whose subclasses it runs for
            wxString owner;  // the class that defines it
            int line;
        };
        std::vector<Hook> hooks;
        std::set<wxString> reached;
        for (const DeclaredClass& declared : classes)
            if (const DeclaredName* hook = FindMember(declared, "__init_subclass__"))
                if (reached.insert(declared.name).second)
                    hooks.push_back({declared.name, declared.name, hook->line});
        std::set<size_t> doubted;
        for (size_t next = 0; next < hooks.size(); ++next) {
            const Hook hook = hooks[next];
            const auto found = below.find(hook.name);
            if (found == below.end())
                continue;
            for (const size_t index : found->second) {
                if (doubted.insert(index).second)
                    DoubtClass(static_cast<int>(index), wxString(), hook.line,
                               wxString::Format(_("the base %s has an __init_subclass__, which may give the class any "
                                                  "member as it is made"),
                                                hook.owner));
                if (reached.insert(classes[index].name).second)
                    hooks.push_back({classes[index].name, hook.owner, hook.line});
            }
        }
    }

    void DoubtClasses()
    {
        for (const ClassDoubt& doubt : m_classDoubts)
            for (size_t index = 0; index < m_structure.classes.size(); ++index) {
                const DeclaredClass& declared = m_structure.classes[index];
                const bool about = doubt.index >= 0 ? static_cast<int>(index) == doubt.index
                                                    : declared.outer < 0 && declared.name == doubt.owner &&
                                                          std::find(m_moduleClasses.begin(), m_moduleClasses.end(),
                                                                    static_cast<int>(index)) != m_moduleClasses.end();
                if (about)
                    m_structure.doubts.push_back(
                        StructureDoubt::InBody(doubt.line, doubt.reason, declared.head, declared.end));
            }
    }

    // A class's head: the bases it names, and what else may give it members
    // (a metaclass; the decorators above it).
    void ReadClassHead(int index)
    {
        DeclaredClass& declared = m_structure.classes[static_cast<size_t>(index)];
        const PythonClassHead head = ReadPythonClassHead(m_code);
        for (const std::string& base : head.bases)
            declared.bases.push_back(wxString::FromUTF8(base.data(), base.size()));
        if (!head.unknownMaker.empty())
            m_makers.push_back({index, m_line, head.metaclass.find('.') == std::string::npos ? head.metaclass : "",
                                wxString::FromUTF8(head.unknownMaker.c_str()), false});
        for (const auto& [line, code] : m_decorators)
            if (!PythonDecoratorKnown(code))
                m_makers.push_back({index, line, code,
                                    _("a class decorator other than those of the standard library that add no names "
                                      "(dataclass, total_ordering, ...) may give the class any member"),
                                    true});
    }

    // What the file's own decorators and metaclasses do is read from their
    // bodies once the file is read: one that registers the class and
    // returns it, or a metaclass whose methods give the class no name,
    // leaves its members as its body makes them; any other may give it any
    // member.
    void DoubtMakers()
    {
        for (const Maker& maker : m_makers) {
            const bool read = maker.decorator ? DecoratorGivesNoMember(maker.code) : MetaclassGivesNoMember(maker.code);
            if (!read)
                DoubtClass(maker.index, wxString(), maker.line, maker.reason);
        }
    }

    // The head's line of the module's only binding of `name`, when that is
    // a def (or a class, `klass`); -1 otherwise.
    int OnlyDefinition(const std::string& name, bool klass) const
    {
        const wxString text = PythonNameText(name);
        int bindings = 0;
        for (const DeclaredName& top : m_structure.topNames)
            bindings += top.name == text;
        const auto found = m_moduleDefinitions.find(PythonNameFolded(name));
        if (bindings != 1 || found == m_moduleDefinitions.end() || found->second.second != klass)
            return -1;
        return found->second.first;
    }

    // "@register" or "@screen('main')": a def of the module's own whose body
    // (or whose inner def's, which it returns) only stores the class it is
    // given and returns it: "SCREENS[name] = cls", "ALL.append(cls)",
    // "return cls".
    bool DecoratorGivesNoMember(const std::string& code) const
    {
        std::string_view called = pyreading::Trimmed(code);
        if (called.empty() || called[0] != '@')
            return false;
        called.remove_prefix(1);
        const size_t open = called.find('(');
        const bool factory = open != std::string_view::npos;
        const std::string name(pyreading::Trimmed(factory ? called.substr(0, open) : called));
        if (name.empty() || pyreading::WordAt(name, 0) != name)
            return false;
        int head = OnlyDefinition(name, false);
        if (head < 0)
            return false;
        if (factory) {
            // Its body: a def, and the return of that def.
            const std::vector<ScopeStatement> body = Statements(head);
            if (body.size() != 2 || !body[0].function || body[1].code != "return " + body[0].definition)
                return false;
            head = body[0].line;
        }
        const auto parameter = m_firstParameters.find(head);
        if (parameter == m_firstParameters.end() || parameter->second.empty())
            return false;
        const std::string& cls = parameter->second;
        const std::vector<ScopeStatement> body = Statements(head);
        if (body.empty() || body.back().code != "return " + cls)
            return false;
        for (const ScopeStatement& statement : body) {
            const std::string& line = statement.code;
            if (line == "return " + cls || line == "pass" || statement.docstring)
                continue;
            // "NAME[...] = cls", "NAME.append(cls)", "NAME.add(cls)".
            const std::string word(pyreading::WordAt(line, 0));
            if (word.empty() || statement.compound || !statement.definition.empty())
                return false;
            const std::string rest = line.substr(word.size());
            const bool stored = !rest.empty() && rest[0] == '[' && rest.size() > cls.size() + 2 &&
                                rest.compare(rest.size() - cls.size() - 2, std::string::npos, "]=" + cls) == 0 &&
                                rest.find('=') == rest.size() - cls.size() - 1;
            const bool added = rest == ".append(" + cls + ")" || rest == ".add(" + cls + ")";
            if (!stored && !added)
                return false;
        }
        return true;
    }

    // "metaclass=Single": a class of the module's own on type alone, read
    // whole, whose methods neither make the class (__new__, __init__,
    // __prepare__) nor give it an attribute ("cls.x = ...", setattr): its
    // own members are the class's attributes, which the wizards read as a
    // base's.
    bool MetaclassGivesNoMember(const std::string& name) const
    {
        if (name.empty())
            return false;
        const int head = OnlyDefinition(name, true);
        const int index = ClassOfScope(head);
        if (index < 0)
            return false;
        const DeclaredClass& meta = m_structure.classes[static_cast<size_t>(index)];
        if (meta.bases.size() != 1 || meta.bases[0] != "type" || ClassDoubted(index))
            return false;
        for (const ScopeStatement& statement : Statements(head)) {
            if (statement.definition.empty())
                continue;
            static const char* const kMaking[] = {"__new__",      "__init__",         "__prepare__",
                                                  "__getattr__",  "__getattribute__", "__setattr__",
                                                  "__dir__",      "__init_subclass__"};
            for (const char* making : kMaking)
                if (statement.definition == making)
                    return false;
            if (!statement.function || !FunctionBindsNoAttribute(statement.line))
                return false;
        }
        return true;
    }

    // Whether no statement of the def (its nested defs' too) assigns an
    // attribute or may bind by code.
    bool FunctionBindsNoAttribute(int head) const
    {
        for (const ScopeStatement& statement : Statements(head)) {
            if (statement.attributes || statement.byCode)
                return false;
            if (!statement.definition.empty() && !FunctionBindsNoAttribute(statement.line))
                return false;
        }
        return true;
    }

    bool ClassDoubted(int index) const
    {
        for (const ClassDoubt& doubt : m_classDoubts)
            if (doubt.index == index)
                return true;
        return false;
    }

    std::vector<ScopeStatement> Statements(int head) const
    {
        const auto found = m_scopeStatements.find(head);
        return found == m_scopeStatements.end() ? std::vector<ScopeStatement>() : found->second;
    }

    // "__slots__ = ('a', 'b')" in a class body: each slot is a descriptor of
    // the class, as surely as a def.
    void BindSlots(int index)
    {
        std::vector<std::pair<std::string, size_t>> names;
        if (!PythonSlotNames(m_code, m_text, &names)) {
            DoubtClass(index, wxString(), m_line,
                       _("__slots__ is given no tuple, list or dict of plain strings, so the slots it makes can't "
                         "be read"));
            return;
        }
        for (const auto& [name, at] : names)
            m_structure.classes[static_cast<size_t>(index)].members.push_back(
                {wxString::FromUTF8(name.data(), name.size()), LineOf(at), MemberKind::Field});
    }

    // Code in a class body (locals()[...] = ..., vars(), exec, setattr)
    // binds names of the class that no statement spells; setattr at module
    // level binds the attribute of the class it names: the name when it is
    // a plain string, any name when it is computed.
    void ReadCodeBindings(const PythonStatement& statement)
    {
        for (const PythonCodeBindingAt& code : statement.codeBindings) {
            // In the body of a one-line class or def the statement opens:
            // that class's (a def's own names are none).
            const int index = ClassOfScope(code.inner ? m_line : m_scope);
            if (index >= 0) {
                DoubtClass(index, wxString(), LineOf(code.at),
                           _("the class body may bind names by code (locals(), vars(), exec, setattr), which the "
                             "wizards can't read"));
                return;
            }
        }
        if (m_scope >= 0)
            return;
        for (const PythonSetattrCall& call : PythonSetattrCalls(m_code, m_text)) {
            if (call.owner.empty())
                continue;
            if (call.name.empty())
                DoubtClass(-1, PythonNameText(call.owner), LineOf(call.at),
                           _("setattr gives the class an attribute whose name is computed"));
            else
                m_attributes.push_back({PythonNameText(call.owner),
                                        {wxString::FromUTF8(call.name.data(), call.name.size()), LineOf(call.at)}});
        }
    }

    // The indentation rules of Python's tokenizer.
    void CheckIndent(int line, PythonIndent indent)
    {
        const PythonIndent top = m_indents.back();
        if (indent.columns > top.columns) {
            if (!m_blockExpected)
                Doubt(line, _("the line is indented deeper than the block it stands in"));
            else if (indent.alternate <= top.alternate)
                Doubt(line, _("tabs and spaces are mixed so that the indentation depends on the tab size"));
            m_indents.push_back(indent);
        } else {
            if (m_blockExpected)
                Doubt(line, _("the block the line above opens has no statement"));
            while (m_indents.size() > 1 && indent.columns < m_indents.back().columns)
                m_indents.pop_back();
            if (indent.columns != m_indents.back().columns)
                Doubt(line, _("the indentation matches no block above"));
            else if (indent.alternate != m_indents.back().alternate)
                Doubt(line, _("tabs and spaces are mixed so that the indentation depends on the tab size"));
        }
        m_blockExpected = false;
    }

    // Whether a statement at these columns stands directly in the body of
    // a match statement (its cases), closing the match bodies it is no
    // deeper than.
    bool InMatchBody(int columns)
    {
        while (!m_matches.empty() && m_matches.back().match >= columns)
            m_matches.pop_back();
        if (m_matches.empty())
            return false;
        OpenMatch& open = m_matches.back();
        if (open.cases < 0)
            open.cases = columns;
        return columns == open.cases;
    }

    // The class whose body the scope is, or -1 (module level, a function).
    int ClassOfScope(int scope) const
    {
        const auto found = m_classOfHead.find(scope);
        return found == m_classOfHead.end() ? -1 : found->second;
    }

    // A name bound in the scope whose body begins at `scope` (-1: the module).
    // A "global" anywhere in a class's or a function's body makes the name
    // the module's in the whole body, above the declaration too (as
    // Python's symbol table reads it).
    // `at`: where in the statement's code its binding stands (the import's
    // item of a statement over lines), for the line a member names.
    void Bind(int scope, const std::string& name, bool declared, MemberKind kind = MemberKind::Unknown,
              size_t at = 0)
    {
        const std::string folded = PythonNameFolded(name);
        // As text only where the structure keeps the name: most names a
        // file binds are a function's locals, which it doesn't.
        const auto text = [&folded] { return wxString::FromUTF8(folded.data(), folded.size()); };
        if (declared) {
            if (scope >= 0 && m_globals[scope].insert(folded).second)
                Globalize(scope, folded, text());
            return;
        }
        const auto globals = m_globals.find(scope);
        if (scope < 0 || (globals != m_globals.end() && globals->second.count(folded))) {
            m_structure.topNames.push_back({text(), m_line});
            return;
        }
        m_scopeBindings[scope].push_back({folded, m_line});
        const int index = ClassOfScope(scope);
        if (index >= 0)
            m_structure.classes[static_cast<size_t>(index)].members.push_back({text(), LineOf(at), kind});
    }

    // The bindings of the name that the scope made above its "global": the
    // module's, no member of a class.
    void Globalize(int scope, const std::string& folded, const wxString& text)
    {
        std::vector<std::pair<std::string, int>>& bound = m_scopeBindings[scope];
        for (const auto& [name, line] : bound)
            if (name == folded)
                m_structure.topNames.push_back({text, line});
        const int index = ClassOfScope(scope);
        if (index >= 0) {
            std::vector<DeclaredName>& members = m_structure.classes[static_cast<size_t>(index)].members;
            members.erase(std::remove_if(members.begin(), members.end(),
                                         [&](const DeclaredName& member) { return member.name == text; }),
                          members.end());
        }
    }

    // "OWNER.NAME = ..." at module level (any depth of if/try) binds a
    // member of the module's class OWNER as surely as a def in its body:
    // a method of that name that a wizard added would be replaced when the
    // module runs. Elsewhere the statement runs only when its function is
    // called.
    // The classes are known once the file is read (End).
    void BindAttribute(int scope, const std::string& owner, const std::string& name)
    {
        if (scope < 0)
            m_attributes.push_back({PythonNameText(owner), {PythonNameText(name), m_line}});
    }

    void BindAttributes()
    {
        for (const auto& [owner, member] : m_attributes)
            for (const int index : m_moduleClasses) {
                DeclaredClass& declared = m_structure.classes[static_cast<size_t>(index)];
                if (declared.name == owner)
                    declared.members.push_back(member);
            }
    }

    void Finish()
    {
        if (!m_reading)
            return;
        m_reading = false;
        m_blockExpected = m_opensBlock;
        const PythonStatement statement = ReadPythonStatement(m_code, m_opensBlock, m_inMatch);
        if (statement.kind == PythonStatementKind::Match)
            m_matches.push_back({m_columns, -1});
        // The decorators right above a head are that head's.
        const std::string_view start = pyreading::Trimmed(m_code);
        const bool decorator = !start.empty() && start[0] == '@';
        if (decorator)
            m_decorators.emplace_back(m_line, std::string(start));
        RecordStatement(statement, start);
        if (statement.kind == PythonStatementKind::Definition) {
            const PythonDefinition definition = PythonDefinitionOf(m_code);
            if (definition.kind == PythonDefinitionKind::Class) {
                DeclaredClass declared;
                declared.name = PythonNameText(definition.name);
                declared.head = m_line;
                declared.end = m_line + 1;
                // The class whose own body holds it; a class in a
                // function's body (a method's too) is the function's local,
                // no member of a class: none, as at module level.
                declared.outer = ClassOfScope(m_scope);
                const int index = static_cast<int>(m_structure.classes.size());
                m_structure.classes.push_back(declared);
                m_classOfHead[m_line] = index;
                if (m_scope < 0)
                    m_moduleClasses.push_back(index);
                m_open.push_back({index, m_columns});
                ReadClassHead(index);
            }
        }
        if (!decorator)
            m_decorators.clear();
        ReadCodeBindings(statement);
        // A statement on the head's line ("class Money: pass") stands in the
        // body the head opens, which begins at the head's line.
        for (const PythonBinding& binding : statement.bindings) {
            if (!binding.owner.empty())
                BindAttribute(binding.inner ? m_line : m_scope, binding.owner, binding.name);
            else
                Bind(binding.inner ? m_line : m_scope, binding.name, binding.declared,
                     binding.annotates ? MemberKind::Field : PythonMemberKind(binding.definition), binding.at);
            // Only a plain "__slots__ = ..." makes slots: in a block of the
            // body, the one that runs decides.
            const int index = ClassOfScope(binding.inner ? m_line : m_scope);
            if (index >= 0 && binding.name == "__slots__" && binding.owner.empty() && !binding.declared &&
                !binding.annotates)
                BindSlots(index);
        }
    }

    // Each statement of a class's or a def's body, and the module's defs
    // and classes, for what the file's own decorators and metaclasses do
    // (DoubtMakers).
    void RecordStatement(const PythonStatement& statement, std::string_view code)
    {
        if (m_scope < 0 && statement.kind != PythonStatementKind::Definition)
            return;
        ScopeStatement recorded;
        recorded.line = m_line;
        recorded.code = Spaced(code);
        recorded.compound = statement.kind != PythonStatementKind::Simple &&
                            statement.kind != PythonStatementKind::Definition;
        recorded.byCode = !statement.codeBindings.empty() || code.find("setattr") != std::string_view::npos;
        recorded.docstring = !code.empty() && code.find_first_not_of(kPythonStringByte) == std::string_view::npos;
        for (const PythonBinding& binding : statement.bindings)
            recorded.attributes = recorded.attributes || !binding.owner.empty();
        if (statement.kind == PythonStatementKind::Definition) {
            const PythonDefinition definition = PythonDefinitionOf(m_code);
            recorded.definition.assign(definition.name);
            recorded.function = definition.kind == PythonDefinitionKind::Function;
            if (m_scope < 0)
                m_moduleDefinitions[PythonNameFolded(definition.name)] = {m_line, !recorded.function};
            if (recorded.function)
                m_firstParameters[m_line] = OnlyParameter(code);
        }
        if (m_scope >= 0)
            m_scopeStatements[m_scope].push_back(std::move(recorded));
    }

    // "def NAME(PARAMETER):": the def's only parameter, a plain name; empty
    // otherwise.
    static std::string OnlyParameter(std::string_view code)
    {
        const size_t open = code.find('(');
        const size_t close = code.find(')');
        if (open == std::string_view::npos || close == std::string_view::npos || close < open)
            return std::string();
        const std::string_view parameter = pyreading::Trimmed(code.substr(open + 1, close - open - 1));
        return pyreading::WordAt(parameter, 0) == parameter ? std::string(parameter) : std::string();
    }

    SourceStructure& m_structure;
    std::vector<OpenClass> m_open;
    std::vector<PythonIndent> m_indents{PythonIndent()};
    std::map<int, int> m_classOfHead;
    std::vector<int> m_moduleClasses;  // the classes whose head stands at module level
    std::vector<std::pair<wxString, DeclaredName>> m_attributes;  // "OWNER.NAME =" at module level
    std::map<int, std::set<std::string>> m_globals;
    // Each class's and function's own bindings so far: the name, the line.
    std::map<int, std::vector<std::pair<std::string, int>>> m_scopeBindings;
    std::vector<OpenMatch> m_matches;  // the match statements whose bodies are open, outermost first
    struct ClassDoubt
    {
        int index;
        wxString owner;
        int line;
        wxString reason;
    };
    std::vector<ClassDoubt> m_classDoubts;
    // The decorators read since the last other statement: the line, and
    // its code.
    std::vector<std::pair<int, std::string>> m_decorators;
    std::vector<Maker> m_makers;
    std::map<int, std::vector<ScopeStatement>> m_scopeStatements;
    // The module's defs and classes by name: the head's line, and whether a class.
    std::map<std::string, std::pair<int, bool>> m_moduleDefinitions;
    std::map<int, std::string> m_firstParameters;
    bool m_blockExpected = false;

    // The statement being read.
    bool m_reading = false;
    int m_line = 0;
    int m_scope = -1;
    int m_columns = 0;
    std::string m_code;
    // The statement as written, byte for byte where m_code holds it (its
    // strings' text), and where each of its lines starts in both.
    std::string m_text;
    std::vector<size_t> m_starts;
    bool m_opensBlock = false;
    bool m_inMatch = false;
};

}  // namespace

SourceStructure ReadPythonStructure(const SourceLines& lines)
{
    return ReadPythonStructure(lines, nullptr);
}

SourceStructure ReadPythonStructure(const SourceLines& lines, std::vector<PlacedPythonLine>* placed)
{
    SourceStructure structure;
    PythonStructureReader reader(structure);
    PythonScopeReader scopes;
    std::string utf8;
    if (placed)
        placed->assign(lines.size(), PlacedPythonLine());
    bool nulSeen = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        AssignUtf8(lines[i], &utf8);
        // Python refuses to run a file that holds one, wherever it stands.
        if (!nulSeen && utf8.find('\0') != std::string::npos) {
            nulSeen = true;
            structure.doubts.push_back(StructureDoubt::WholeFile(
                static_cast<int>(i), _("the line holds a NUL character, which Python refuses in a source file")));
        }
        std::string_view text(utf8);
        // Python reads a file's byte order mark as no part of its text.
        if (i == 0 && text.substr(0, 3) == "\xEF\xBB\xBF")
            text.remove_prefix(3);
        std::string code;
        const PythonScopedLine read = scopes.Next(text, &code);
        // The lines placed as PlacePythonLines places them, in the same pass.
        if (placed)
            (*placed)[i] = {read, utf8, code};
        if (read.line.unclosedString)
            reader.UnclosedString(static_cast<int>(i));
        if (read.line.StartsStatement())
            reader.Begin(static_cast<int>(i), read.scope, text, std::move(code));
        else if (read.line.continued)
            reader.Continue(text, code);
        reader.OpensBlock(read.line.opensBlock);
    }
    reader.End(static_cast<int>(lines.size()), scopes.Open());
    return structure;
}
