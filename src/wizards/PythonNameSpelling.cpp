// Python's speller. A name the wizards write starts from the spelling that
// binds whatever the file declares: through its module ("shop_pnx.ID_BUY",
// "wx.Panel"), with an import of the module added at the module's level
// where none binds it. It is shortened (kGeneratedWays, kToolkitWays) only
// as far as proven: every binding that could bind the shorter name where
// the code reads it has been read, by Python's lookup (kPythonLookupOrder,
// walked by FindFirstScope alone). What can't be read (a module bound by a
// call with no literal name, another module's star import)
// or isn't modelled keeps the longer form; a refusal names the line where
// even the longest form can't bind (the module's own name taken).
//
// Code in a method runs after the whole module has run: it sees the
// module's names as they stand then, the binding that runs last (a
// function's "global" binds whenever it is called; an annotation without
// a value binds nothing; a later "del" unbinds), and none of a method's
// or a class body's. An import in the method reaches only the lines below
// it. A class's head runs where the class stands: the toolkit's names it
// reads (the base, the defaults of the constructor's parameters) need an
// import above it. An import under `if TYPE_CHECKING:` never runs, and
// one under `if __name__ == "__main__":` doesn't run when another file
// imports this one, which is how the program's windows are used. An
// import in one branch of a try whose other branches import the same
// module (the fallback of a package's path) binds only when its branch
// runs: a name it gains, every such branch gains. A class in a function's
// body reaches the function's names above it through the closure.
//
// What the speller reads of the file and of the project's packages, and
// the routes by which the file gets the generated module, are read in
// PythonSpellerReading.cpp.
#include "wizards/PythonNameSpeller.h"

#include "model/Identifiers.h"

#include <wx/intl.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace pyspell {

namespace {


// The toolkit's modules beyond wx itself, by the start of the names they
// hold as the C++ headers spell them (the event catalogue's rows say the
// same of their events).
struct ToolkitModuleRow
{
    const char* prefix;
    const char* module;
};

const ToolkitModuleRow kToolkitModules[] = {
    {"EVT_GRID", "wx.grid"},
    {"wxGrid", "wx.grid"},
};

// A name of the toolkit as wxPython has it: its module and its name there.
struct PythonToolkitName
{
    wxString module = "wx";
    wxString name;
};

PythonToolkitName ToolkitNameOf(const wxString& cppName)
{
    PythonToolkitName name;
    for (const ToolkitModuleRow& row : kToolkitModules)
        if (cppName.StartsWith(row.prefix))
            name.module = row.module;
    name.name = cppName.length() > 2 && cppName.StartsWith("wx") ? cppName.Mid(2) : cppName;
    return name;
}

// The first dotted part of what an import binds: the name it binds.
wxString BoundName(const PythonImport& import)
{
    return import.bound.BeforeFirst('.');
}

// Whether the place (line, where on its statement's lines) comes after
// another's, as Python runs the module's level: a line's statements, and
// an import's items, in their order.
bool After(int line, size_t at, int otherLine, size_t otherAt)
{
    return line != otherLine ? line > otherLine : at > otherAt;
}

// What an import binds `name` to: a member of its module ("from m import
// NAME as name", a star import's name), or the module whole (empty:
// "import m as name", "from app import m as name").
wxString MemberBound(const PythonImport& import, const wxString& name, const wxString& module)
{
    if (import.name.empty() || IsGeneratedModule(import.name, module))
        return wxString();
    return import.name == "*" ? name : import.name;
}

// Whether `other`, an import of the module `import` imports too, binds
// `name` to what `import` binds it to: the module whole by both, or the
// same name of it ("from m import *" then "from m import NAME"; not "from
// m import OTHER as NAME").
bool BindsTheSame(const PythonImport& import, const PythonImport& other, const wxString& name, const wxString& module)
{
    return MemberBound(import, name, module) == MemberBound(other, name, module);
}

// The ways (Way) each kind of name is spelled by, in the order they are tried.
const std::vector<Way> kGeneratedWays = {Way::Itself, Way::AllNames, Way::Module, Way::Listed};
const std::vector<Way> kToolkitWays = {Way::Itself, Way::AllNames, Way::Module, Way::ThroughWx, Way::Listed};

}  // namespace

wxString PythonNameSpeller::Spell(NameEntity entity, const wxString& name)
{
    switch (entity) {
    case NameEntity::GeneratedId:
        if (FindStockIdentifier(name))
            return SpellToolkit(name);
        return SpellGenerated(name);
    case NameEntity::GeneratedFunction:
        return SpellGenerated(name);
    case NameEntity::GeneratedModule:
        for (size_t i = 0; i < m_imports.size(); ++i) {
            const PythonImport& import = m_imports[i];
            Unreached unused;
            std::vector<size_t> listings;
            WantedName module;
            module.intended = [this](const PythonImport& other) {
                return IsGeneratedModule(other.module, m_module) || IsGeneratedModule(other.name, m_module);
            };
            module.listed = module.intended;
            if (import.name.empty() && IsGeneratedModule(import.module, m_module) &&
                Resolves(i, BoundName(import), module, &listings, &unused))
                return import.bound;
        }
        return wxString();
    case NameEntity::Toolkit:
        return SpellToolkit(name);
    case NameEntity::UserClass:
        return m_place.className;
    case NameEntity::Object:
        return SpellObject();
    }
    return name;
}

wxString PythonNameSpeller::SpellObject()
{
    if (!m_objectFault.empty())
        Refuse(m_objectFault);
    return m_object;
}

int PythonNameSpeller::OwnBinding(int scope, const wxString& name) const
{
    if (scope < 0) {
        // Any binding or a del in the method's body makes the name its local.
        for (const PythonLocalName& own : m_locals)
            if (own.name == name)
                return own.line;
        for (const PythonDeletion& deletion : m_deletions)
            if (deletion.scope == m_function && deletion.name == name)
                return deletion.line;
        return -1;
    }
    for (const PythonLocalName& own : m_enclosingLocals[static_cast<size_t>(scope)])
        if (own.name == name)
            return own.line;
    return -1;
}

int PythonNameSpeller::OtherOwnBinding(int scope, size_t i, const wxString& head, const IntendedImport& intended) const
{
    const std::vector<PythonLocalName>& own = scope < 0 ? m_locals : m_enclosingLocals[static_cast<size_t>(scope)];
    const int def = m_imports[i].scope;
    for (const PythonLocalName& binding : own) {
        // Its parameters are bound before any line of its body runs.
        if (binding.name != head || binding.line == def)
            continue;
        bool imports = false;
        for (const PythonImport& other : m_imports)
            imports = imports || (other.line == binding.line && other.scope == def && BoundName(other) == head &&
                                  intended(other));
        if (!imports)
            return binding.line;
    }
    return -1;
}

FirstScope PythonNameSpeller::FindFirstScope(const wxString& head, const PythonImport* import) const
{
    for (const LookupScope scope : kPythonLookupOrder) {
        switch (scope) {
        case LookupScope::Method: {
            if (m_function < 0)
                break;
            const int own = OwnBinding(-1, head);
            if (own >= 0 || (import && import->scope == m_function))
                return {scope, m_function, -1, own >= 0 ? own : import->line};
            break;
        }
        case LookupScope::Enclosing:
            for (size_t k = 0; k < m_enclosing.size(); ++k) {
                const int own = OwnBinding(static_cast<int>(k), head);
                if (own >= 0 || (import && import->scope == m_enclosing[k]))
                    return {scope, m_enclosing[k], static_cast<int>(k), own >= 0 ? own : import->line};
            }
            break;
        case LookupScope::Module:
            return {};
        }
    }
    return {};
}

int PythonNameSpeller::NearerBinding(const wxString& name, wxString* whose) const
{
    const FirstScope first = FindFirstScope(name);
    if (first.scope == LookupScope::Module)
        return -1;
    if (whose)
        *whose = first.scope == LookupScope::Method ? _("the method where the new code goes")
                                                     : _("the function that holds the class");
    return first.line;
}

bool PythonNameSpeller::Runs(const PythonImport& import, Unreached* why) const
{
    why->line = import.line;
    const wxString& module = import.module;
    if (!import.runs) {
        why->reason = wxString::Format(_("the file imports %s only under an \"if\" that never runs (type checkers "
                                         "alone read it)"),
                                       module);
        why->advice = _("Import it where the program runs it too, at the module's level.");
        return false;
    }
    if (InMainBlock(import.line)) {
        why->reason = wxString::Format(_("the file imports %s only under \"if __name__ == '__main__':\", which "
                                         "runs when the file is the program itself, not when another file "
                                         "imports it"),
                                       module);
        why->advice = _("Import it at the module's level, outside that block.");
        return false;
    }
    return true;
}

bool PythonNameSpeller::Resolves(size_t i, const wxString& head, const WantedName& wanted,
                                 std::vector<size_t>* listings, Unreached* why) const
{
    const PythonImport& import = m_imports[i];
    if (!Runs(import, why))
        return false;
    const wxString& module = import.module;
    const int line = m_place.line;
    const FirstScope first = FindFirstScope(head, &import);
    const wxString whose = first.scope == LookupScope::Method ? _("the method where the new code goes")
                                                              : _("the function that holds the class");
    // A binding in a scope Python searches before the import's hides it;
    // the name can still go through the module then.
    const auto nearer = [&](int own) {
        why->line = own;
        why->reason = wxString::Format(_("%s binds %s itself, so that the name is its own there, not what line %d "
                                         "imports"),
                                       whose, head, import.line + 1);
        why->advice = wxString::Format(_("Give that %s another name."), head);
        why->qualifiable = true;
        return false;
    };
    if (first.scope != LookupScope::Module && import.scope != first.def)
        return nearer(first.line);
    switch (first.scope) {
    case LookupScope::Method:
        // The method's own import: bound for the lines below it, until a
        // del of the method unbinds it, unless the method binds the name
        // otherwise too.
        if (const int other = OtherOwnBinding(-1, i, head, wanted.intended); other >= 0)
            return nearer(other);
        if (import.end > line) {
            why->reason = wxString::Format(_("the method imports %s only below the new code's line"), module);
            why->advice = _("Move the import above the text mark.");
            return false;
        }
        for (const PythonDeletion& deletion : m_deletions)
            if (deletion.scope == m_function && deletion.name == head && deletion.line >= import.end &&
                deletion.line < line) {
                why->line = deletion.line;
                why->reason = wxString::Format(_("\"del %s\" unbinds what line %d imports, above the new code's "
                                                 "line"),
                                               head, import.line + 1);
                why->advice = _("Move the del below the text mark.");
                return false;
            }
        return true;
    case LookupScope::Enclosing:
        // The def's import reaches the class's code through the closure
        // once it has run above the class.
        if (const int other = OtherOwnBinding(first.enclosing, i, head, wanted.intended); other >= 0)
            return nearer(other);
        if (import.end > m_classHead) {
            why->reason = wxString::Format(_("the function that holds the class imports %s only below the "
                                             "class's head"),
                                           module);
            why->advice = _("Move the import above the class.");
            return false;
        }
        return Unbound(import, head, why) && Sees(i, head, wanted, listings, why);
    case LookupScope::Module:
        break;
    }
    if (import.scope >= 0) {
        // A function's or a class body's own names, which no new code reads.
        if (std::find(m_classHeads.begin(), m_classHeads.end(), import.scope) != m_classHeads.end())
            why->reason = wxString::Format(_("the file imports %s only in the body of a class, which no "
                                             "method's code reaches"),
                                           module);
        else
            why->reason = wxString::Format(_("the file imports %s only inside the body of a function, which "
                                             "the new code doesn't reach"),
                                           module);
        why->advice = _("Import it at the module's level.");
        return false;
    }
    if (wanted.needAbove && import.end > line) {
        why->reason = wxString::Format(_("the file imports %s only below the new class, whose head reads it "
                                         "where the class stands"),
                                       module);
        why->advice = _("Move the import above the text mark of the new classes.");
        return false;
    }
    return Unbound(import, head, why) && Sees(i, head, wanted, listings, why);
}

bool PythonNameSpeller::Unbound(const PythonImport& import, const wxString& bound, Unreached* why) const
{
    // A del of the module's level unbinds the name for all code that runs
    // after it (on the import's line too: "import x; del x"), unless an
    // import below binds it again; in the function that holds the class,
    // one below the import.
    for (const PythonDeletion& deletion : m_deletions) {
        if (deletion.scope != import.scope || deletion.name != bound ||
            !After(deletion.line, deletion.at, import.line, import.at))
            continue;
        bool boundAgain = false;
        for (const PythonImport& again : m_imports)
            boundAgain = boundAgain || (again.scope == import.scope && again.runs && BoundName(again) == bound &&
                                        After(again.line, again.at, deletion.line, deletion.at));
        if (boundAgain)
            continue;
        why->line = deletion.line;
        why->reason = wxString::Format(_("\"del %s\" unbinds what line %d imports before the new code runs"), bound,
                                       import.line + 1);
        why->advice = _("Remove the del, or import the name again below it.");
        return false;
    }
    return true;
}

int PythonNameSpeller::HidingBinding(const wxString& name, bool bare, const PythonImport& import,
                                     const std::vector<PythonLineRange>& branches, const IntendedImport& intended,
                                     bool unread) const
{
    // A binding in another branch, or one that runs only as the program.
    const auto instead = [&](int line) {
        for (const PythonLineRange& branch : branches)
            if (branch.Holds(line) && !branch.Holds(import.line))
                return true;
        for (const PythonLineRange& block : m_mainBlocks)
            if (block.Holds(line))
                return true;
        return false;
    };
    // Names a function binds reach the function's code only.
    if (import.scope >= 0)
        return -1;
    // The binding that runs last, where on its line, and whether it binds
    // what the import does.
    int last = -1;
    size_t lastAt = 0;
    bool lastIntended = false;
    const auto seen = [&](int line, size_t at, bool isIntended) {
        if (last < 0 || After(line, at, last, lastAt)) {
            last = line;
            lastAt = at;
            lastIntended = isIntended;
        }
    };
    for (const ModuleBinding& binding : m_bindings) {
        if (binding.name != name || instead(binding.line))
            continue;
        // The binding of an import's own item, of the module the wizard
        // means, to the same object.
        bool isIntended = false;
        for (const PythonImport& other : m_imports)
            isIntended = isIntended || (other.scope < 0 && other.line == binding.line && other.at == binding.at &&
                                        BoundName(other) == name && intended(other) &&
                                        BindsTheSame(import, other, name, m_module));
        // A function that makes the name global binds it whenever it runs.
        if (binding.inFunction && !isIntended)
            return binding.line;
        seen(binding.line, binding.at, isIntended);
    }
    // Code that binds names no statement spells may bind this one: a
    // function's whenever it runs.
    for (const ModuleBinding& code : m_codeBindings) {
        if (!unread || instead(code.line))
            continue;
        if (code.inFunction)
            return code.line;
        seen(code.line, code.at, false);
    }
    // A star import binds every name of its module. What the toolkit's
    // modules and the generated module hold is known (neither holds the
    // other's names); any other module's names can't be read here, so its
    // star import may bind any name.
    for (const PythonImport& other : m_imports) {
        if (other.scope >= 0 || !other.runs || other.name != "*" || instead(other.line))
            continue;
        if (intended(other)) {
            if (bare)
                seen(other.line, other.at, true);
        } else if (unread && !IsToolkitModule(other.module) && !IsGeneratedModule(other.module, m_module) &&
                   StarMayBind(other, name)) {
            seen(other.line, other.at, false);
        }
    }
    return last >= 0 && After(last, lastAt, import.line, import.at) && !lastIntended ? last : -1;
}

std::vector<std::vector<size_t>> PythonNameSpeller::OtherBranches(size_t i, const IntendedImport& intended) const
{
    std::vector<std::vector<size_t>> others;
    const PythonImport& import = m_imports[i];
    for (const PythonLineRange& branch : m_branches[i]) {
        if (branch.Holds(import.line))
            continue;
        std::vector<size_t> held;
        for (size_t j = 0; j < m_imports.size(); ++j)
            if (branch.Holds(m_imports[j].line) && m_imports[j].scope == import.scope && intended(m_imports[j]))
                held.push_back(j);
        if (!held.empty())
            others.push_back(held);
    }
    return others;
}

bool PythonNameSpeller::Sees(size_t i, const wxString& bound, const WantedName& wanted,
                             std::vector<size_t>* listings, Unreached* why) const
{
    const PythonImport& import = m_imports[i];
    const wxString& name = wanted.name;
    const IntendedImport& intended = wanted.intended;
    if (const int hider = HidingBinding(bound, bound == name, import, m_branches[i], intended);
        hider >= 0) {
        why->line = hider;
        why->reason = wxString::Format(_("this line binds %s again after line %d imports it, and the code sees the "
                                         "binding that runs last"),
                                       bound, import.line + 1);
        why->advice = wxString::Format(_("Give this %s another name, or import the module whole."), bound);
        for (const PythonImport& star : m_imports)
            if (star.line == hider && star.name == "*" && !intended(star)) {
                why->reason = wxString::Format(_("this line imports all of %s's names after line %d imports %s, and "
                                                 "which names that are can't be read here"),
                                               star.module, import.line + 1, bound);
                why->advice = wxString::Format(_("Import from %s by name the names the file needs of it."), star.module);
            }
        why->hidden = static_cast<int>(i);
        return false;
    }
    for (const std::vector<size_t>& branch : OtherBranches(i, intended)) {
        bool binds = false;
        for (const size_t j : branch)
            binds = binds || BoundName(m_imports[j]) == bound || (m_imports[j].name == "*" && bound == name);
        if (binds)
            continue;
        size_t listing = branch.size();
        for (size_t k = 0; k < branch.size() && bound == name; ++k)
            if (wanted.listed(m_imports[branch[k]]))
                listing = k;
        if (listing < branch.size()) {
            listings->push_back(branch[listing]);
            continue;
        }
        why->line = m_imports[branch[0]].line;
        why->reason = wxString::Format(_("this branch of the try that line %d stands in imports %s too, without "
                                         "binding %s, and runs when line %d fails"),
                                       import.line + 1, m_imports[branch[0]].module, bound, import.line + 1);
        why->advice = wxString::Format(_("Import %s in this branch too."), bound);
        return false;
    }
    return true;
}

Reached PythonNameSpeller::Reach(const WantedName& wanted)
{
    Reached reached;
    Unreached& unreached = reached.unreached;
    const auto keep = [&](Unreached why, size_t i) {
        why.ofTheClass = m_importsOfTheClass[i];
        // The class's own import names the line that decides for it; a
        // binding that hides the name comes before any other reason, since
        // the name can be written through its module then.
        if (unreached.line < 0 || (why.ofTheClass && !unreached.ofTheClass) ||
            (why.hidden >= 0 && unreached.hidden < 0))
            unreached = why;
    };
    for (const Way way : wanted.ways) {
        for (size_t i = 0; i < m_imports.size(); ++i) {
            // Listed: the name joins the list, and the import binds it as
            // its own line does.
            const bool listing = way == Way::Listed;
            const wxString spelt =
                listing ? (wanted.listed(m_imports[i]) ? wanted.name : wxString()) : wanted.spelling(m_imports[i], way);
            if (spelt.empty())
                continue;
            Unreached why;
            std::vector<size_t> listings;
            if (Resolves(i, spelt.BeforeFirst('.'), wanted, &listings, &why)) {
                if (listing)
                    AddListed(i, wanted.name);
                for (const size_t j : listings)
                    AddListed(j, wanted.name);
                reached.spelt = spelt;
                reached.way = way;
                reached.import = i;
                return reached;
            }
            // A nearer binding of the name: through the module instead.
            if (why.qualifiable)
                why.hidden = static_cast<int>(i);
            keep(why, i);
        }
    }
    return reached;
}

void PythonNameSpeller::AddListed(size_t i, const wxString& name)
{
    const PythonImport& import = m_imports[i];
    if (m_listEnds[i].extends) {
        // One addition per line, whichever of its imports lists the name.
        auto added = std::find_if(m_added.begin(), m_added.end(),
                                  [&](const Added& a) { return a.extends && a.at == import.line; });
        if (added == m_added.end()) {
            m_added.push_back({import.line, wxString(), import.module, {}, false, true, m_listEnds[i]});
            added = m_added.end() - 1;
        }
        if (std::find(added->names.begin(), added->names.end(), name) == added->names.end())
            added->names.push_back(name);
        AddImport(-1, wxString(), wxString(), wxString());
        return;
    }
    if (m_listIndents[i].empty()) {
        AddImport(import.end, m_importIndents[i], import.module, name);
        return;
    }
    // Below the list's first line, which ends with its bracket or a comma.
    auto added = std::find_if(m_added.begin(), m_added.end(),
                              [&](const Added& a) { return a.inList && a.at == import.line + 1; });
    if (added == m_added.end()) {
        m_added.push_back({import.line + 1, m_listIndents[i], import.module, {}, true});
        added = m_added.end() - 1;
    }
    if (std::find(added->names.begin(), added->names.end(), name) == added->names.end())
        added->names.push_back(name);
    AddImport(-1, wxString(), wxString(), wxString());
}

void PythonNameSpeller::AddImport(int at, const wxString& indent, const wxString& module, const wxString& name)
{
    // at -1: only the lines again.
    auto added = std::find_if(m_added.begin(), m_added.end(), [&](const Added& a) {
        return !a.inList && !a.extends && a.at == at && a.module == module && a.names.empty() == name.empty();
    });
    if (at >= 0 && added == m_added.end()) {
        m_added.push_back({at, indent, module, {}});
        added = m_added.end() - 1;
    }
    if (at >= 0 && !name.empty() && std::find(added->names.begin(), added->names.end(), name) == added->names.end())
        added->names.push_back(name);
    m_additions.clear();
    for (const Added& a : m_added) {
        wxString line = a.indent;
        if (a.extends) {
            line = a.line.head;
            for (const wxString& name : a.names)
                line << ", " << name;
            line << a.line.tail;
            m_additions.push_back({m_place.file, a.at, {line}, 1});
            continue;
        }
        if (a.inList) {
            for (size_t i = 0; i < a.names.size(); ++i)
                line << (i == 0 ? "" : ", ") << a.names[i];
            line << ",";
        } else if (a.names.empty()) {
            line << "import " << a.module;
        } else {
            line << "from " << a.module << " import ";
            for (size_t i = 0; i < a.names.size(); ++i)
                line << (i == 0 ? "" : ", ") << a.names[i];
        }
        m_additions.push_back({m_place.file, a.at, {line}});
    }
}

wxString PythonNameSpeller::Qualify(size_t i, const wxString& module, bool whole, const wxString& rest,
                                    const IntendedImport& intended)
{
    // "import wx.grid" binds wx; "from app import shop_pnx" binds shop_pnx.
    const auto bindsWhole = [whole](const wxString& path) {
        return whole ? path.BeforeFirst('.') : path.AfterLast('.');
    };
    const wxString bound = bindsWhole(module);
    // The import added beside import i binds the module whole.
    PythonImport added = m_imports[i];
    added.name = wxString();
    added.bound = bound;
    if (HidingBinding(bound, false, added, m_branches[i], intended, false) >= 0 || NearerBinding(bound) >= 0 ||
        bound.empty())
        return wxString();
    // Each other branch of the try imports the module by its own path.
    std::vector<std::pair<size_t, wxString>> places = {{i, module}};
    for (const std::vector<size_t>& branch : OtherBranches(i, intended)) {
        const PythonImport& other = m_imports[branch[0]];
        const wxString path = whole ? module : GeneratedModulePath(other, m_module, GeneratedSubmodule(other));
        if (bindsWhole(path) != bound)
            return wxString();
        places.push_back({branch[0], path});
    }
    // Only another module's star import below hid the import's binding,
    // which an import added beside it would not escape either: an import
    // that is the same statement again adds nothing.
    for (const auto& [at, path] : places) {
        const PythonImport& import = m_imports[at];
        if (whole || path.Find('.') == wxNOT_FOUND) {
            if (!(import.name.empty() && import.module == path && import.bound == bound))
                AddImport(import.end, m_importIndents[at], path, wxString());
            continue;
        }
        // "from PACKAGE import LAST"; a relative path keeps all its dots.
        wxString package = path.Left(path.length() - bound.length());
        if (package.length() > 1 && package.find_first_not_of('.') != wxString::npos)
            package.RemoveLast();
        if (!(import.module == package && import.name == bound && import.bound == bound))
            AddImport(import.end, m_importIndents[at], package, bound);
    }
    return (whole ? module : bound) + "." + rest;
}

void PythonNameSpeller::RefuseUnreached(const Unreached& unreached, const wxString& what)
{
    Refuse(wxString::Format(_("%s, line %d: %s: %s would not be what the wizard means where it is written. %s"),
                            m_fileName, unreached.line + 1, unreached.reason, what, unreached.advice));
}

wxString PythonNameSpeller::SpellGenerated(const wxString& name)
{
    const wxString& module = m_module;
    WantedName sought;
    sought.name = name;
    sought.ways = kGeneratedWays;
    sought.spelling = [&](const PythonImport& import, Way way) -> wxString {
        switch (way) {
        case Way::Itself:  // "from shop_pnx import ID_BUY", "from . import build_buy" the package gives
            return !import.name.empty() && import.name != "*" && GivesAs(import.module, name, import.name)
                       ? import.bound
                       : wxString();
        case Way::AllNames:
            return import.name == "*" && GivesName(import.module, name, true) ? name : wxString();
        case Way::Module: {  // the module, or the module from its package
            const bool whole = import.name.empty() && GivesName(import.module, name, false);
            const bool fromPackage =
                !import.name.empty() && import.name != "*" &&
                (IsGeneratedModule(import.name, module) ||
                 (GeneratedSubmodule(import) && GivesName(SubmodulePath(import), name, false)));
            return whole || fromPackage ? import.bound + "." + name : wxString();
        }
        case Way::ThroughWx:
        case Way::Listed:
            break;
        }
        return wxString();
    };
    sought.listed = [&](const PythonImport& import) {
        return !import.name.empty() && import.name != "*" && GivesName(import.module, name, false);
    };
    // A package means the module's name only where it binds it (a star
    // import of it: where its __all__ lists it too).
    sought.intended = [&](const PythonImport& import) {
        if (import.name == "*")
            return GivesName(import.module, name, true);
        return GivesName(import.module, name, false) || IsGeneratedModule(import.name, module) ||
               (!import.name.empty() && GivesAs(import.module, name, import.name)) ||
               (GeneratedSubmodule(import) && GivesName(SubmodulePath(import), name, false));
    };
    const IntendedImport& intended = sought.intended;
    const Reached reached = Reach(sought);
    if (!reached.spelt.empty())
        return reached.spelt;
    const Unreached& unreached = reached.unreached;
    if (unreached.hidden >= 0 && !m_routes.empty()) {
        RefuseUnreached(unreached, name);
        return wxString();
    }
    // The file's own package by a relative path ("from . import build_buy"):
    // no import binds it by a name, and the generated module beside the
    // file stands for it, as where the file imports nothing of it.
    const auto ownPackage = [&](size_t i) {
        const wxString path = GeneratedModulePath(m_imports[i], module, GeneratedSubmodule(m_imports[i]));
        return !path.empty() && path.find_first_not_of('.') == wxString::npos;
    };
    if (unreached.hidden >= 0 && !ownPackage(static_cast<size_t>(unreached.hidden))) {
        const size_t hidden = static_cast<size_t>(unreached.hidden);
        // Written through the module's last part, which the added import binds.
        const wxString qualified = Qualify(
            hidden, GeneratedModulePath(m_imports[hidden], module, GeneratedSubmodule(m_imports[hidden])), false, name,
            intended);
        if (!qualified.empty())
            return qualified;
        // The module's own name is taken too: the line that hides the
        // name decides.
        RefuseUnreached(unreached, name);
        return wxString();
    }
    // No shorter spelling is proven: through the module, imported whole at
    // the module's level, by the path the file imports it by (a package
    // whose star import leaves the name out of its __all__ binds it all
    // the same). A file that imports it in a try by one path or another
    // leaves the path open.
    wxString path = m_module;
    bool named = false;
    for (size_t i = 0; i < m_imports.size(); ++i) {
        const PythonImport& import = m_imports[i];
        if ((!intended(import) && !(import.name == "*" && GivesName(import.module, name, false))) || ownPackage(i))
            continue;
        if (!OtherBranches(i, intended).empty()) {
            if (unreached.line >= 0)
                RefuseUnreached(unreached, name);
            else
                Refuse(wxString::Format(_("%s, line %d: the file imports %s by one path or another in this try, "
                                          "and no import of it reaches line %d: %s would not be what the wizard "
                                          "means there. Import %s in each branch of the try."),
                                        m_fileName, m_imports[i].line + 1, m_imports[i].module, m_place.line + 1,
                                        name, name));
            return wxString();
        }
        path = GeneratedModulePath(m_imports[i], module, GeneratedSubmodule(m_imports[i]));
        named = true;
        break;
    }
    // Without a document, and without an import, nothing names the module:
    // the name as the generated code defines it is all there is to write.
    if (path.empty())
        return name;
    // The file gets the module another way: an import added beside it is
    // not proven to find the module where the file runs.
    if (!m_routes.empty()) {
        if (unreached.line >= 0 && m_routeImports < m_imports.size())
            RefuseUnreached(unreached, name);
        else
            RefuseBesideRoute(name);
        return wxString();
    }
    if (!named) {
        path = AddedModulePath();
        if (path.empty())
            return wxString();
    }
    return ThroughAddedImport(path, false, name, false, intended, unreached);
}

wxString PythonNameSpeller::ThroughAddedImport(const wxString& path, bool whole, const wxString& rest,
                                               bool needAbove, const IntendedImport& intended,
                                               const Unreached& unreached)
{
    // "import wx.grid" binds wx; "from app import shop_pnx" binds shop_pnx.
    const wxString bound = whole ? path.BeforeFirst('.') : path.AfterLast('.');
    // Any other binding of that name, in the order Python looks it up.
    wxString whose;
    int blocker = NearerBinding(bound, &whose);
    if (blocker < 0) {
        whose = _("the module");
        for (const ModuleBinding& binding : m_bindings) {
            if (binding.name != bound || InMainBlock(binding.line))
                continue;
            bool sameModule = false;
            for (const PythonImport& import : m_imports)
                sameModule = sameModule || (import.line == binding.line && import.scope < 0 &&
                                            BoundName(import) == bound && intended(import));
            if (!sameModule && (blocker < 0 || binding.line < blocker))
                blocker = binding.line;
        }
        for (const PythonDeletion& deletion : m_deletions)
            if (deletion.scope < 0 && deletion.name == bound && !InMainBlock(deletion.line) &&
                (blocker < 0 || deletion.line < blocker))
                blocker = deletion.line;
    }
    if (blocker >= 0) {
        if (unreached.line == blocker) {
            RefuseUnreached(unreached, rest);
        } else {
            Refuse(wxString::Format(_("%s, line %d: %s binds %s, the name through which the wizard would write %s, "
                                      "as something of its own. Give it another name, or import %s so that the "
                                      "new code reaches it."),
                                    m_fileName, blocker + 1, whose, bound, rest, rest));
        }
        return wxString();
    }
    // Beside the module's first import (above the new class, whose head
    // reads the name where it stands), else at the module's top.
    int at = m_headEnd;
    if (m_firstImport >= 0) {
        const PythonImport& first = m_imports[static_cast<size_t>(m_firstImport)];
        if (!needAbove || first.end <= m_place.line)
            at = first.end;
        // The new class's head reads the name where it stands.
        if (needAbove && at > m_place.line) {
            if (unreached.line >= 0) {
                RefuseUnreached(unreached, rest);
                return wxString();
            }
            at = std::min(m_headEnd, m_place.line);
        }
    } else if (whole) {
        // A file that imports nothing at the module's level is a fragment
        // of the toolkit's modules' user: the toolkit's name as it has it,
        // unless an import elsewhere in the file says it isn't there.
        if (unreached.line >= 0) {
            RefuseUnreached(unreached, rest);
            return wxString();
        }
        return path + "." + rest;
    }
    if (whole || path.Find('.') == wxNOT_FOUND) {
        AddImport(at, wxString(), path, wxString());
    } else {
        wxString package = path.Left(path.length() - bound.length());
        if (package.length() > 1 && package.find_first_not_of('.') != wxString::npos)
            package.RemoveLast();
        AddImport(at, wxString(), package, bound);
    }
    return (whole ? path : bound) + "." + rest;
}

bool PythonNameSpeller::InMainBlock(int line) const
{
    for (const PythonLineRange& block : m_mainBlocks)
        if (block.Holds(line))
            return true;
    return false;
}

wxString PythonNameSpeller::SpellToolkit(const wxString& cppName)
{
    const PythonToolkitName wanted = ToolkitNameOf(cppName);
    const wxString& name = wanted.name;
    const bool inWx = wanted.module == "wx";
    // A class's head reads the toolkit's names where the class stands.
    const bool needAbove = m_place.scope == NamePlace::Scope::NewClass;
    const wxString moduleTail = wanted.module.Mid(3);  // "grid" of "wx.grid"
    // wx itself as a name of the file: "import wx", "import wx as w",
    // "import wx.grid" (which binds wx).
    const auto wxBound = [&](const PythonImport& import) -> wxString {
        if (import.name.empty() && import.module == "wx")
            return import.bound;
        if (import.name.empty() && import.module.StartsWith("wx.") && import.bound == import.module)
            return "wx";
        return wxString();
    };
    WantedName sought;
    sought.name = name;
    sought.ways = kToolkitWays;
    sought.needAbove = needAbove;
    sought.spelling = [&](const PythonImport& import, Way way) -> wxString {
        switch (way) {
        case Way::Itself:
            return import.module == wanted.module && import.name == name ? import.bound : wxString();
        case Way::AllNames:
            return import.module == wanted.module && import.name == "*" ? name : wxString();
        case Way::Module:  // "import wx.grid as gl", "from wx import grid"
            if (inWx)
                return wxString();
            if (import.name.empty() && import.module == wanted.module)
                return import.bound + "." + name;
            if (import.module == "wx" && import.name == moduleTail)
                return import.bound + "." + name;
            return wxString();
        case Way::ThroughWx: {
            const wxString bound = wxBound(import);
            return bound.empty() ? wxString() : bound + "." + (inWx ? wxString() : moduleTail + ".") + name;
        }
        case Way::Listed:
            break;
        }
        return wxString();
    };
    sought.listed = [&](const PythonImport& import) {
        return import.module == wanted.module && !import.name.empty() && import.name != "*";
    };
    sought.intended = [](const PythonImport& import) {
        return import.module == "wx" || import.module.StartsWith("wx.");
    };
    const IntendedImport& intended = sought.intended;
    const Reached reached = Reach(sought);
    if (!reached.spelt.empty()) {
        // Through wx, a module beyond it is there once something imports it.
        const size_t used = reached.import;
        if (reached.way == Way::ThroughWx && !inWx)
            AddImport(m_imports[used].end, m_importIndents[used], wanted.module, wxString());
        return reached.spelt;
    }
    const Unreached& unreached = reached.unreached;
    if (unreached.hidden >= 0) {
        const wxString qualified =
            Qualify(static_cast<size_t>(unreached.hidden), wanted.module, true, name, intended);
        if (!qualified.empty())
            return qualified;
        RefuseUnreached(unreached, name);
        return wxString();
    }
    // No shorter spelling is proven: through the module, imported at the
    // module's level.
    return ThroughAddedImport(wanted.module, true, name, needAbove, intended, unreached);
}

}  // namespace pyspell

std::unique_ptr<NameSpeller> MakePythonNameSpeller(const MergeTexts& texts, const NamePlace& place)
{
    return std::make_unique<pyspell::PythonNameSpeller>(texts, place);
}
