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
            DoubtClass(index, wxString(), m_line, wxString::FromUTF8(head.unknownMaker.c_str()));
        for (const auto& [line, known] : m_decorators)
            if (!known)
                DoubtClass(index, wxString(), line,
                           _("a class decorator other than those of the standard library that add no names (dataclass, "
                             "total_ordering, ...) may give the class any member"));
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
            m_decorators.emplace_back(m_line, PythonDecoratorKnown(m_code));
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
    // whether it is one known to add no names.
    std::vector<std::pair<int, bool>> m_decorators;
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
