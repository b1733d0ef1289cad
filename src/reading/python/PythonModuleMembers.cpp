/*
 * Gathers the members and attributes a Python class gets from its own methods, its metaclass and
 * its bases, following the bases through the project's modules. ReadPythonClassSources runs a
 * ClassSourcesReader, whose Class lists what one class gives, whose Base finds where a base comes
 * from and goes back into Class, and whose Load reads a module the first time it is asked for. All
 * results collect in m_sources; the first thing that can't be told sets its `unread`, and no
 * further base is followed after that. PythonProjectModulesOf builds the reader that Load calls,
 * which finds files on disk and keeps what it read.
 */
#include "reading/python/PythonModuleMembers.h"

#include "reading/python/PythonClassForms.h"
#include "reading/python/PythonNames.h"
#include "reading/python/PythonPlaces.h"
#include "reading/python/PythonStatementText.h"
#include "reading/python/PythonStatements.h"
#include "reading/text/CharClasses.h"
#include "reading/text/RegularFiles.h"
#include "reading/text/SourceDecoding.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <map>
#include <memory>
#include <set>

namespace {

using pyreading::CommaItems;
using pyreading::Trimmed;

// A project's bases and mixins nest no deeper than this, and no more
// modules than this are read for one class: past that, the class is left
// alone.
const int kDeepestBase = 12;
const size_t kMostMemberModules = 64;

// Statements are scanned as UTF-8 bytes while members are kept as wxString, so names cross over
// here. FromUTF8 gives an empty string for bytes that aren't valid UTF-8.
wxString Text(std::string_view text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

// The toolkit's modules, whose classes the installed wx answers for.
bool IsToolkitModule(const wxString& module)
{
    // The dot in "wx." matters: a project's module called "wxtools" must not pass for one of the
    // toolkit's.
    return module == "wx" || module.StartsWith("wx.");
}

// Python's own classes a class may derive from, whose members are no file's.
bool IsBuiltinClass(const wxString& name)
{
    // The list only picks the wording of the refusal in Base. A base that gets that far is refused
    // whether its name is here or not.
    static const char* const kBuiltins[] = {"Exception", "BaseException", "dict", "list", "tuple", "set", "str",
                                            "int", "float", "bytes", "type", "frozenset", "ValueError",
                                            "RuntimeError", "KeyError", "TypeError", "bool", "complex"};
    for (const char* builtin : kBuiltins)
        if (name == builtin)
            return true;
    return false;
}

// The statement's code and its text as written, byte for byte alike where
// the code holds them.
struct Statement
{
    // Offsets found in `joined.code` are used on `text` as well, so the two must stay aligned: the
    // code shows the statement's shape, the text holds the characters of its strings.
    pyreading::JoinedStatement joined;
    std::string text;
};

Statement StatementAt(const std::vector<PlacedPythonLine>& placed, size_t line)
{
    Statement statement;
    statement.joined = pyreading::JoinStatement(placed, line);
    // Each line's text is cut to the length of its code, and one blank goes between two lines.
    // Without the cut, whatever the text holds past the code would shift the offsets of each later
    // line.
    for (size_t i = line; i < statement.joined.end; ++i) {
        if (i > line)
            statement.text += ' ';
        statement.text += placed[i].text.substr(0, placed[i].code.size());
    }
    return statement;
}

// The plain strings a literal lists: a list's, a tuple's or a set's items,
// a dict's keys, the first item of each tuple a list holds ("[('colour',
// 'red'), ...]"). False where it is anything else.
bool LiteralNames(std::string_view code, std::string_view text, size_t from, size_t to, bool firsts,
                  std::vector<std::string>* names)
{
    // Blanks at both ends go first, since the next test wants the brackets to be the very first
    // and last bytes of the range.
    while (from < to && IsBlankByte(code[from]))
        ++from;
    while (to > from && IsBlankByte(code[to - 1]))
        --to;
    // The bracket that opens the range must close on its last byte. "['a', 'b']" passes; "['a'] +
    // more" doesn't, as its bracket closes earlier and the rest could add names nobody can read
    // here.
    if (from >= to || !pyreading::IsOpening(code[from]) || pyreading::ClosingBracket(code, from) != to - 1)
        return false;
    const bool dict = code[from] == '{';
    // One item that isn't a plain string fails the whole literal, as a partial list would hide an
    // attribute. `names` may already hold the items before it, so it counts only when the result
    // is true.
    for (auto [item, at] : CommaItems(code, from + 1, to - 1)) {
        if (dict) {
            // Braces hold a dict or a set. "'a': 1" is cut at its colon to the key 'a'; a set's
            // item has no colon and stays whole.
            const std::vector<size_t> colon = pyreading::TopLevel(item, ':');
            if (!colon.empty())
                item = Trimmed(item.substr(0, colon[0]));
            // The trimmed item is still a view into `code`, so the distance between the pointers
            // is its offset, which then finds the same string in `text`.
            at = static_cast<size_t>(item.data() - code.data());
        } else if (firsts && item[0] == '(') {
            // For "('colour', 'red')" the parts between the parentheses are split again and only
            // the first, 'colour', is kept, with its own offset. An empty tuple has no first part
            // and fails the literal.
            std::vector<std::string> inner;
            const size_t close = at + item.size();
            const std::vector<std::pair<std::string_view, size_t>> parts = CommaItems(code, at + 1, close - 1);
            if (parts.empty())
                return false;
            item = parts[0].first;
            at = parts[0].second;
        }
        std::string name;
        if (!PythonPlainString(item, text.substr(at, item.size()), &name))
            return false;
        names->push_back(name);
    }
    return true;
}

// "for NAME[, VALUE] in LITERAL[.items()|.keys()]:" on line `head`: the
// names NAME takes, when LITERAL lists plain strings.
bool LoopNames(const std::vector<PlacedPythonLine>& placed, int head, const std::string& variable,
               std::vector<std::string>* names)
{
    const Statement loop = StatementAt(placed, static_cast<size_t>(head));
    const std::string& code = loop.joined.code;
    const size_t start = code.find_first_not_of(" \t\f");
    if (start == std::string::npos || pyreading::WordAt(code, start) != "for")
        return false;
    size_t in = std::string::npos;
    for (size_t at = code.find(" in ", start); at != std::string::npos; at = code.find(" in ", at + 1))
        if (pyreading::TopLevel(code.substr(0, at), ',').size() == pyreading::TopLevel(code, ',', 0, at).size()) {
            in = at;
            break;
        }
    if (in == std::string::npos)
        return false;
    // In "for key, value in {'a': 1}.items():" `start` is 0 and `in` is 14, so the target is the
    // 11 bytes after "for", trimmed to "key, value". Parentheses around the targets are dropped,
    // so "(key, value)" reads alike.
    std::string_view target = Trimmed(std::string_view(code).substr(start + 3, in - start - 3));
    if (!target.empty() && target[0] == '(' && target.back() == ')')
        target = Trimmed(target.substr(1, target.size() - 2));
    const std::vector<std::pair<std::string_view, size_t>> targets = CommaItems(target, 0, target.size());
    // Only the first target's values can be told from the literal. With "for i, name in ..." and a
    // setattr that uses `name`, the loop is refused, and so is one of more than two targets.
    if (targets.empty() || targets[0].first != variable || targets.size() > 2)
        return false;
    // The last colon is taken as the end of the loop's head, because a dict literal brings colons
    // of its own before it.
    size_t to = code.rfind(':');
    if (to == std::string::npos || to < in)
        return false;
    std::string_view iterable = Trimmed(std::string_view(code).substr(in + 4, to - in - 4));
    // With two targets each item of a list or tuple is itself a tuple, whose first part is the
    // name. A dict's items() yields its keys as the first target, and LiteralNames takes a dict's
    // keys anyway, so `pairs` is turned off there. keys() yields no pairs, so two targets over it
    // are refused.
    bool pairs = targets.size() == 2;
    for (const char* method : {".items()", ".keys()"})
        if (iterable.size() > strlen(method) && iterable.substr(iterable.size() - strlen(method)) == method) {
            iterable = Trimmed(iterable.substr(0, iterable.size() - strlen(method)));
            if (iterable.empty() || iterable[0] != '{')
                return false;
            if (std::string_view(method) == ".keys()" && pairs)
                return false;
            pairs = false;
        }
    const size_t from = static_cast<size_t>(iterable.data() - code.data());
    return LiteralNames(code, loop.text, from, from + iterable.size(), pairs, names);
}

// The second argument of the setattr call at `at`, when it is a plain name.
std::string SetattrNameArgument(std::string_view code, size_t at)
{
    const size_t open = code.find('(', at);
    if (open == std::string_view::npos)
        return std::string();
    const std::vector<std::pair<std::string_view, size_t>> arguments = pyreading::CallArguments(code, open);
    // The argument must be one word from end to end. "'set_' + name" or "names[0]" gives an empty
    // string, which LoopSetattrNames takes as a name that can't be told.
    if (arguments.size() < 2 || pyreading::WordAt(arguments[1].first, 0) != arguments[1].first)
        return std::string();
    return std::string(arguments[1].first);
}

// One source file, parsed once. `structure`, `placed` and `imports` come from the same lines, so a
// class's head or an import's line is an index into `placed`.
struct Module
{
    wxString file;
    // For shop/gui/__init__.py this is "shop.gui", for shop/gui.py it is "shop", and for a module
    // outside any package it is empty.
    wxString package;  // against which its relative imports resolve
    SourceStructure structure;
    std::vector<PlacedPythonLine> placed;
    std::vector<PythonImport> imports;
};

// Serves a single Read: the result is moved out at the end, and the sets of modules and classes
// already seen would carry over into a second one.
class ClassSourcesReader
{
public:
    // Only a reference is kept, so the PythonProjectModules must outlive the reader.
    explicit ClassSourcesReader(const PythonProjectModules& modules) : m_modules(modules) {}

    PythonClassSources Read(const SourceLines& lines, const wxString& fileName, const wxString& className)
    {
        auto root = std::make_unique<Module>();
        root->file = fileName;
        root->package = m_modules.package;
        Fill(*root, lines);
        Module& module = *root;
        // The Module moves into m_read as a pointer, so `module` still refers to the same object
        // afterwards. This file counts towards kMostMemberModules like each one Load adds.
        m_read.push_back(std::move(root));
        // At depth 0 the members the class declares itself aren't listed, only what its methods,
        // metaclass and bases bring. A name the file declares no class for at its top gives an
        // empty result with no reason in `unread`.
        const int found = ModuleClass(module, className);
        if (found >= 0)
            Class(module, found, 0);
        return std::move(m_sources);
    }

private:
    static void Fill(Module& module, const SourceLines& lines)
    {
        module.structure = ReadPythonStructure(lines, &module.placed);
        module.imports = ReadPythonImports(module.placed);
    }

    void Unread(const wxString& why)
    {
        // The first reason stays, as it names the place where reading stopped. What was gathered
        // before it remains in the list, so the members may be incomplete whenever `unread` is
        // set.
        if (m_sources.unread.empty())
            m_sources.unread = why;
    }

    // The module's class of that name at its top (the last such), -1: none.
    static int ModuleClass(const Module& module, const wxString& name)
    {
        int found = -1;
        for (size_t i = 0; i < module.structure.classes.size(); ++i) {
            const DeclaredClass& declared = module.structure.classes[i];
            // A class inside another class or a function isn't bound to the name at the module's
            // top. The search doesn't stop at the first match, since a later class of the same
            // name replaces the earlier one once the module has run.
            if (declared.name == name && declared.outer < 0 && declared.head >= 0 &&
                static_cast<size_t>(declared.head) < module.placed.size() &&
                module.placed[static_cast<size_t>(declared.head)].scoped.scope < 0)
                found = static_cast<int>(i);
        }
        return found;
    }

    Module* Load(const wxString& dotted)
    {
        // Failures are remembered as null too, so a module that can't be read is asked for once
        // per class, however many bases name it.
        if (const auto read = m_byName.find(dotted); read != m_byName.end())
            return read->second;
        if (m_read.size() >= kMostMemberModules || !m_modules.read)
            return m_byName[dotted] = nullptr;
        SourceLines lines;
        wxString file;
        if (!m_modules.read(dotted, &lines, &file))
            return m_byName[dotted] = nullptr;
        auto module = std::make_unique<Module>();
        module->file = file;
        // A package's __init__.py resolves "from .x" against the package itself, a plain module
        // against the package that holds it. For "shop.mixins" that is "shop.mixins" in the first
        // case and "shop" in the second.
        module->package = file.EndsWith("__init__.py") ? dotted
                          : dotted.Find('.') == wxNOT_FOUND ? wxString()
                                                            : dotted.BeforeLast('.');
        Fill(*module, lines);
        // The plain pointer is taken before the unique_ptr moves away. It stays good as m_read
        // grows, since only the owning pointers are moved, not the modules.
        Module* loaded = module.get();
        m_read.push_back(std::move(module));
        return m_byName[dotted] = loaded;
    }

    // Where a member of the module stands, for the refusal.
    static wxString Where(const Module& module, int line)
    {
        // Lines are counted from 0 in the code and from 1 for the user.
        return wxString::Format(_("%s, line %d"), module.file, line + 1);
    }

    // `baseMethod` is true only for a method declared in the body of a base. Fields set on objects
    // and a metaclass's members pass false. A name found twice is listed twice.
    void Add(const Module& module, const wxString& name, int line, MemberKind kind, bool baseMethod)
    {
        m_sources.members.push_back({name, Where(module, line), kind, baseMethod});
    }

    // The class, its members (a base's: `depth` above 0), the attributes
    // its methods set, its metaclass's, and its bases'.
    void Class(Module& module, int index, int depth)
    {
        const DeclaredClass declared = module.structure.classes[static_cast<size_t>(index)];
        // The module and the head's line identify a class. A base reached by two ways, as in a
        // diamond, is listed once, and bases that lead back to a class already visited end here.
        if (!m_seen.insert({&module, declared.head}).second)
            return;
        if (depth > 0) {
            // A doubt whose `first` is negative counts against each class of the module; another
            // one only where the class's head lies from `first` up to, but not including, `end`.
            // The test comes before the members are added, so nothing from a doubtful base gets
            // in.
            for (const StructureDoubt& doubt : module.structure.doubts)
                if (doubt.first < 0 || (doubt.first <= declared.head && declared.head < doubt.end)) {
                    Unread(wxString::Format(_("%s, line %d: %s, so the wizards can't tell which members the class %s "
                                              "gives the classes below it. They change nothing in them."),
                                            module.file, doubt.line + 1, doubt.reason, declared.name));
                    return;
                }
            for (const DeclaredName& member : declared.members)
                Add(module, member.name, member.line, member.kind, member.kind == MemberKind::Method);
        }
        InstanceAttributes(module, declared);
        const PythonClassHead head =
            ReadPythonClassHead(pyreading::JoinStatement(module.placed, static_cast<size_t>(declared.head)).code);
        // A metaclass's members can be reached on the class itself, so its names matter as well.
        // It is looked up by its bare name in this module, and only the members it declares are
        // taken.
        if (!head.metaclass.empty() && head.metaclass.find('.') == std::string::npos) {
            const int meta = ModuleClass(module, Text(head.metaclass));
            if (meta >= 0)
                for (const DeclaredName& member : module.structure.classes[static_cast<size_t>(meta)].members)
                    Add(module, member.name, member.line, member.kind, false);
        }
        for (const std::string& written : head.written) {
            // A base read just before may have set `unread`, deep down its own chain. The answer
            // is a refusal by then, so the remaining bases aren't loaded.
            if (!m_sources.unread.empty())
                return;
            if (written.empty()) {
                Unread(wxString::Format(_("%s, line %d: a base of %s is computed, so the wizards can't tell which "
                                          "members it gives the class. They change nothing in it."),
                                        module.file, declared.head + 1, declared.name));
                return;
            }
            // "object" needs no lookup: PythonRootMember knows its members.
            if (written != "object")
                Base(module, declared, Text(written), depth + 1);
        }
    }

    // A base as the class's head writes it ("HelpMixin", "m.HelpMixin",
    // "wx.Dialog").
    void Base(Module& module, const DeclaredClass& of, const wxString& written, int depth)
    {
        // Direct bases have depth 1, so twelve levels are followed. The limit also ends a chain of
        // modules that import a class from one another in a circle, which m_seen can't catch
        // because no class is ever reached.
        if (depth > kDeepestBase || m_read.size() >= kMostMemberModules) {
            Unread(wxString::Format(_("%s, line %d: the bases of %s nest deeper than the wizards read. They change "
                                      "nothing in it."),
                                    module.file, of.head + 1, of.name));
            return;
        }
        const wxString first = written.BeforeFirst('.');
        const bool dotted = written.Find('.') != wxNOT_FOUND;
        if (!dotted) {
            const int local = ModuleClass(module, written);
            // Python evaluates the bases when it gets to the class's head, so a class further down
            // isn't bound yet. Such a name goes on to the imports.
            if (local >= 0 && module.structure.classes[static_cast<size_t>(local)].head < of.head) {
                Class(module, local, depth);
                return;
            }
        }
        // The import that binds the name (or the dotted name's first parts),
        // the last at the module's top that runs.
        const PythonImport* binding = nullptr;
        wxString rest;
        for (const PythonImport& import : module.imports) {
            // Imports inside a function or class, those that don't run and those below the class's
            // head can't have bound the base's name by then. The loop runs on after a match so
            // that the last binding wins.
            if (import.scope >= 0 || !import.runs || import.line > of.head || import.name == "*")
                continue;
            if (import.bound == written)
                binding = &import, rest.clear();
            else if (written.StartsWith(import.bound + "."))
                binding = &import, rest = written.Mid(import.bound.length() + 1);
        }
        // no
        if (!binding) {
            // "from wx import *": the toolkit's class of that name; a
            // module of the project's: its class, where it defines one.
            for (const PythonImport& import : module.imports) {
                if (import.scope >= 0 || !import.runs || import.line > of.head || import.name != "*" || dotted)
                    continue;
                const wxString from = PythonAbsoluteModule(module.package, import.module);
                if (IsToolkitModule(from)) {
                    m_sources.toolkitBases.push_back(from + "." + written);
                    return;
                }
                // A star import whose module can't be loaded, or has no such class at its top, is
                // passed over, and the next one is tried.
                if (Module* star = Load(from); star && ModuleClass(*star, written) >= 0) {
                    Class(*star, ModuleClass(*star, written), depth);
                    return;
                }
            }
            // A file that names wx's classes without importing wx (python3
            // would stop there): they are the toolkit's all the same.
            if (dotted && first == "wx") {
                m_sources.toolkitBases.push_back(written);
                return;
            }
            Unread(wxString::Format(
                IsBuiltinClass(written)
                    ? _("%s, line %d: %s derives from Python's own class %s, whose members the wizards don't list. "
                        "They change nothing in it.")
                    : _("%s, line %d: %s derives from %s, which is neither a class of the file above it nor "
                        "imported there, so the wizards can't tell which members it gives the class. They change "
                        "nothing in it."),
                module.file, of.head + 1, of.name, written));
            return;
        }
        // The module and the class: "import shop.mixins as m" + "m.Help",
        // "from shop import mixins" + "mixins.Help", "from .mixins import
        // Help" + "Help".
        wxString moduleName = PythonAbsoluteModule(module.package, binding->module);
        wxString className;
        if (!binding->name.empty()) {
            // The imported name is used, not the bound one: "from .mixins import Help as H" with
            // the base "H" must look for Help. With something left over, the imported name is a
            // module: "from shop import mixins" and "mixins.Help" give the module shop.mixins and
            // the class Help.
            if (rest.empty()) {
                className = binding->name;
            } else {
                moduleName += "." + binding->name;
                className = rest;
            }
        } else {
            if (rest.empty()) {
                Unread(wxString::Format(_("%s, line %d: %s derives from the module %s, which is no class. They "
                                          "change nothing in it."),
                                        module.file, of.head + 1, of.name, written));
                return;
            }
            className = rest;
        }
        // What is left may still hold packages: "import shop" with "shop.mixins.Help" leaves
        // "mixins.Help", which becomes the module shop.mixins and the class Help.
        if (className.Find('.') != wxNOT_FOUND) {
            moduleName += "." + className.BeforeLast('.');
            className = className.AfterLast('.');
        }
        if (moduleName.empty() || moduleName.EndsWith(".")) {
            Unread(wxString::Format(_("%s, line %d: the module %s, which %s's base comes from, reaches above the "
                                      "project's packages. The wizards change nothing in %s."),
                                    module.file, of.head + 1, binding->module, of.name, of.name));
            return;
        }
        // This comes before Load, so the toolkit's modules are never looked for among the
        // project's. The class is passed on by its full name.
        if (IsToolkitModule(moduleName)) {
            m_sources.toolkitBases.push_back(moduleName + "." + className);
            return;
        }
        Module* base = Load(moduleName);
        if (!base) {
            Unread(wxString::Format(_("%s, line %d: %s derives from %s of the module %s, which is not one of the "
                                      "project's modules (an installed package's, or none), so the wizards can't "
                                      "tell which members it gives the class. They change nothing in it."),
                                    module.file, of.head + 1, of.name, className, moduleName));
            return;
        }
        const int found = ModuleClass(*base, className);
        if (found >= 0) {
            Class(*base, found, depth);
            return;
        }
        // A module that imports the class from another ("from .base import
        // Help" in mixins.py): followed as its own base would be.
        DeclaredClass alias;
        alias.name = of.name;
        alias.head = static_cast<int>(base->placed.size());
        Base(*base, alias, className, depth + 1);
    }

    // "self.colour = ..." in a method of the class (any depth of its
    // blocks), "setattr(self, 'colour', ...)", and setattr over a loop's
    // literal names: the attributes its objects get.
    void InstanceAttributes(Module& module, const DeclaredClass& declared)
    {
        const std::vector<PlacedPythonLine>& placed = module.placed;
        const int end = std::min(declared.end, static_cast<int>(placed.size()));
        for (int method = declared.head + 1; method < end; ++method) {
            const PlacedPythonLine& head = placed[static_cast<size_t>(method)];
            // `scope` is the line of the definition a statement stands in, so this keeps the
            // functions directly in the class's body and leaves out those of a nested class.
            if (!head.scoped.line.StartsStatement() || head.scoped.scope != declared.head ||
                PythonDefinitionOf(head.code).kind != PythonDefinitionKind::Function)
                continue;
            // Its first parameter is the class, not an object of it.
            const std::string_view defined = PythonDefinitionOf(head.code).name;
            if (defined == "__init_subclass__" || defined == "__new__" || defined == "__class_getitem__")
                continue;
            wxString why;
            const wxString self = PythonFirstParameter(placed, method, &why);
            if (self.empty())
                continue;
            const std::string object = self.utf8_string();
            for (int line = method + 1; line < end; ++line) {
                const PlacedPythonLine& at = placed[static_cast<size_t>(line)];
                // Statements under an "if" or "for" still have the method as their scope and are
                // read. Those of a function nested in the method aren't, as its names are its own.
                if (!at.scoped.line.StartsStatement() || at.scoped.scope != method)
                    continue;
                const Statement statement = StatementAt(placed, static_cast<size_t>(line));
                const PythonStatement read = ReadPythonStatement(statement.joined.code, statement.joined.opensBlock);
                // The owner must be the first parameter alone: "self.colour = 1" has the owner
                // "self" and counts, while "self.panel.colour = 1" sets an attribute of another
                // object.
                for (const PythonBinding& binding : read.bindings)
                    if (binding.owner == object)
                        Add(module, Text(binding.name), statement.joined.LineOf(binding.at), MemberKind::Field, false);
                for (const PythonSetattrCall& call : PythonSetattrCalls(statement.joined.code, statement.text)) {
                    if (call.owner != object)
                        continue;
                    if (!call.name.empty()) {
                        Add(module, Text(call.name), statement.joined.LineOf(call.at), MemberKind::Field, false);
                        continue;
                    }
                    std::vector<std::string> names;
                    int loop = -1;
                    // The name isn't a plain string, so it can only come from a loop around the
                    // call. If that can't be read either, the whole class is refused, since any
                    // name might be set.
                    if (!LoopSetattrNames(placed, method, line, SetattrNameArgument(statement.joined.code, call.at),
                                          &names, &loop)) {
                        Unread(wxString::Format(_("%s, line %d: setattr gives the objects of %s an attribute whose "
                                                  "name is computed, which the wizards can't read. They change "
                                                  "nothing in %s."),
                                                module.file, statement.joined.LineOf(call.at) + 1, declared.name,
                                                declared.name));
                        return;
                    }
                    // On the loop's line, which names them.
                    for (const std::string& name : names)
                        Add(module, Text(name), loop, MemberKind::Field, false);
                }
            }
        }
    }

    // The names `variable` takes in the for loop that holds line `line`
    // directly, over a literal.
    static bool LoopSetattrNames(const std::vector<PlacedPythonLine>& placed, int method, int line,
                                 const std::string& variable, std::vector<std::string>* names, int* loop)
    {
        if (variable.empty())
            return false;
        // The nearest statement above with a smaller indent heads the block the call stands in.
        // For a call at column 12 under a "for" at column 8 that is the "for". With an "if"
        // between them the "if" is found, LoopNames refuses it, and the search goes no further
        // out.
        const int columns = placed[static_cast<size_t>(line)].scoped.columns;
        for (int above = line - 1; above > method; --above) {
            const PlacedPythonLine& at = placed[static_cast<size_t>(above)];
            if (!at.scoped.line.StartsStatement() || at.scoped.columns >= columns)
                continue;
            *loop = above;
            return LoopNames(placed, above, variable, names);
        }
        // Reached when the call stands in the method's own body, with no block around it.
        return false;
    }

    const PythonProjectModules& m_modules;
    PythonClassSources m_sources;
    // Owns the modules that m_byName and m_seen point to, so nothing may be removed from it during
    // a read.
    std::vector<std::unique_ptr<Module>> m_read;
    // Null marks a module that couldn't be loaded.
    std::map<wxString, Module*> m_byName;
    std::set<std::pair<const Module*, int>> m_seen;
};

}  // namespace

wxString PythonAbsoluteModule(const wxString& package, const wxString& module)
{
    // A relative one resolves as the project's package it names does.
    return module.StartsWith(".") ? PythonProjectPackage(package, module) : module;
}

PythonClassSources ReadPythonClassSources(const SourceLines& lines, const wxString& fileName,
                                          const wxString& className, const PythonProjectModules& modules)
{
    return ClassSourcesReader(modules).Read(lines, fileName, className);
}

bool PythonRootMember(const wxString& name, wxString* owner)
{
    // dir(object), and what type adds for a class (hasattr(cls, "mro")),
    // of the Python 3 versions wx runs on.
    static const char* const kObject[] = {
        "__class__",    "__delattr__", "__dir__",        "__doc__",          "__eq__",        "__format__",
        "__ge__",       "__getattribute__", "__getstate__", "__gt__",        "__hash__",      "__init__",
        "__init_subclass__", "__le__", "__lt__",         "__ne__",           "__new__",       "__reduce__",
        "__reduce_ex__", "__repr__",   "__setattr__",    "__sizeof__",       "__str__",       "__subclasshook__",
        "__dict__",     "__module__",  "__weakref__"};
    static const char* const kType[] = {
        "__abstractmethods__", "__annotations__", "__base__", "__bases__", "__basicsize__", "__call__",
        "__dictoffset__", "__flags__", "__instancecheck__", "__itemsize__", "__mro__", "__name__", "__or__",
        "__prepare__", "__qualname__", "__ror__", "__subclasscheck__", "__subclasses__", "__text_signature__",
        "__weakrefoffset__", "__type_params__", "__firstlineno__", "__static_attributes__", "mro"};
    // `owner` is written only when the name is found: "__init__" gives "object" and "mro" gives
    // "type". For other names it keeps what the caller put there.
    for (const char* member : kObject)
        if (name == member) {
            *owner = "object";
            return true;
        }
    for (const char* member : kType)
        if (name == member) {
            *owner = "type";
            return true;
        }
    return false;
}

PythonProjectModules PythonProjectModulesOf(const wxString& path)
{
    PythonProjectModules modules;
    const wxFileName file(path);
    // Without an absolute path there is no folder to search. The result then has no `read`, and
    // Load answers null for each module.
    if (!file.IsAbsolute())
        return modules;
    const wxString folder = file.GetPath();
    wxString root;
    modules.package = PythonPackageOfFolder(folder, &root);
    // Each module is read once for the texts that hold the reader (a
    // window merges again at each choice and each key typed).
    struct Read
    {
        bool found = false;
        SourceLines lines;
        wxString name;
    };
    // The map is shared, so copies of `modules.read` use the same cache. Modules that weren't
    // found are kept as well: a file created later isn't seen through this reader.
    auto kept = std::make_shared<std::map<wxString, Read>>();
    const auto readOnce = [root, folder](const wxString& dotted, SourceLines* lines, wxString* name) {
        // From the folder above the packages (where the program starts), or
        // beside the file (a script run from its folder).
        for (const wxString& start : {root, folder}) {
            // For "shop.mixins" the loop below adds the folder "shop" and then sets the file name
            // mixins.py, while `shown` collects "shop/", the path as the user will read it.
            wxFileName found = wxFileName::DirName(start);
            wxString shown;
            wxString rest = dotted;
            bool named = true;
            while (named && !rest.empty()) {
                const wxString part = rest.BeforeFirst('.');
                named = PythonModuleNamePart(part);
                rest = rest.Find('.') == wxNOT_FOUND ? wxString() : rest.AfterFirst('.');
                if (!rest.empty()) {
                    found.AppendDir(part);
                    shown += part + "/";
                } else {
                    found.SetFullName(part + ".py");
                }
            }
            // A part that PythonModuleNamePart turns down ends the search at once, before any file
            // is looked for.
            if (!named)
                return false;
            // A package: its __init__.py.
            if (!IsRegularFile(found.GetFullPath())) {
                // With no mixins.py there, the folder mixins is tried. GetName gives "mixins"
                // without the extension, so it has to be read before SetFullName replaces the file
                // name.
                found.AppendDir(found.GetName());
                found.SetFullName("__init__.py");
                if (!IsRegularFile(found.GetFullPath()))
                    continue;
                // The shown name then ends in "__init__.py", which is how Load tells a package
                // from a plain module.
                shown += found.GetDirs().Last() + "/";
            }
            // A module past this is no file a person writes.
            const size_t kMaxBytes = 4 * 1024 * 1024;
            std::string bytes;
            // A file that exists but is too large or can't be read or decoded ends the search; the
            // second folder is tried only when the first has no such file.
            if (!ReadRegularFile(found.GetFullPath(), kMaxBytes, &bytes) || !DecodedSourceLines(std::move(bytes), lines))
                return false;
            *name = shown + found.GetFullName();
            return true;
        }
        return false;
    };
    modules.read = [kept, readOnce](const wxString& dotted, SourceLines* lines, wxString* name) {
        auto found = kept->find(dotted);
        if (found == kept->end()) {
            Read read;
            // The lines are read into the cache's own entry and copied out on each call, so a
            // caller may change its copy. After a failure the caller gets that entry's contents
            // too, and must go by the returned value.
            read.found = readOnce(dotted, &read.lines, &read.name);
            found = kept->emplace(dotted, std::move(read)).first;
        }
        *lines = found->second.lines;
        *name = found->second.name;
        return found->second.found;
    };
    return modules;
}
