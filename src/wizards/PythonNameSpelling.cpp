// Python's speller: a name is what the file's imports bind where the new
// code reads it, as the module stands when that code runs. Code in a method
// runs after the whole module has run, so every import of the module's
// level that runs reaches it, unless a later "del" unbinds the name (or the
// method binds the name itself); an import in the method reaches only the
// lines below it. A class's head runs where the class stands: the toolkit's
// names it reads (the base, the defaults of the constructor's parameters)
// need an import above it. An import under `if TYPE_CHECKING:` never runs,
// and one under `if __name__ == "__main__":` doesn't run when another file
// imports this one, which is how the program's windows are used.
#include "wizards/NameSpelling.h"

#include "model/Identifiers.h"
#include "reading/PythonNames.h"
#include "reading/PythonPlaces.h"
#include "wizards/SourceIndent.h"

#include <wx/intl.h>

#include <algorithm>
#include <functional>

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

bool IsGeneratedModule(const wxString& module, const wxString& wanted)
{
    const wxString last = module.AfterLast('.');
    return wanted.empty() ? last.EndsWith("_pnx") : last == wanted;
}

// How one import spells a name, by one of the ways a module's names are
// reached (the plainest first); empty when it doesn't.
using ImportSpelling = std::function<wxString(const PythonImport& import, int way)>;

// An import that would spell the name but doesn't reach the code.
struct Unreached
{
    int line = -1;
    wxString reason;
    bool ofTheClass = false;  // an import in a method of the class itself
};

class PythonNameSpeller : public NameSpeller
{
public:
    PythonNameSpeller(const MergeTexts& texts, const NamePlace& place);
    wxString Spell(NameEntity entity, const wxString& name) override;

private:
    wxString SpellGenerated(const wxString& name);
    wxString SpellToolkit(const wxString& cppName);
    wxString SpellObject();

    // The spelling through the first import that reaches the code, way by
    // way; else through a "from MODULE import ..." statement that reaches it
    // (`listed`: the import lists MODULE's names), with the name added to
    // its list. Empty when neither: then *unreached is the import that would
    // spell it (its line -1 when there is none).
    wxString Reach(const ImportSpelling& spelling, int ways, const std::function<bool(const PythonImport&)>& listed,
                   const wxString& name, bool needAbove, Unreached* unreached, int* usedWay, size_t* usedImport);
    // Whether the import binds its name for the code; else *why (line and reason).
    bool Reaches(const PythonImport& import, bool needAbove, Unreached* why) const;
    // The line of the function's own binding of the name (an import or a
    // del in its body: the name is the function's local then), or -1.
    int FunctionBinding(const wxString& name) const;
    // Adds "from MODULE import NAME" (NAME empty: "import MODULE") below the
    // import statement that ends at `at`, at its indentation; names from one
    // module at one place go in one line.
    void AddImport(int at, const wxString& indent, const wxString& module, const wxString& name);
    void RefuseUnreached(const Unreached& unreached, const wxString& what);

    wxString m_fileName;
    NamePlace m_place;
    wxString m_module;
    std::vector<PythonImport> m_imports;
    std::vector<wxString> m_importIndents;
    std::vector<bool> m_importsOfTheClass;
    std::vector<PythonDeletion> m_deletions;
    std::vector<PythonLineRange> m_mainBlocks;
    // The def whose body the statements join (Statements), else -1.
    int m_function = -1;
    wxString m_object;
    wxString m_objectFault;
    // The first import statement of the module's level that runs, not in
    // a block: where an import the file lacks goes (-1: none).
    int m_firstImport = -1;

    struct Added
    {
        int at;
        wxString indent;
        wxString module;
        std::vector<wxString> names;
    };
    std::vector<Added> m_added;
};

PythonNameSpeller::PythonNameSpeller(const MergeTexts& texts, const NamePlace& place)
    : m_fileName(texts.sourceName), m_place(place), m_module(texts.pythonModule)
{
    const std::vector<PlacedPythonLine>& placed = texts.PythonPlaces();
    const PythonUnreadLine unread = FirstLinePython3Refuses(placed);
    if (unread.line >= 0)
        Refuse(wxString::Format(_("%s, line %d holds %s, which python3 doesn't read as written: the wizards write "
                                  "python3, and the file would not run with both. Bring the file to python3 first."),
                                m_fileName, unread.line + 1, unread.what));
    m_imports = ReadPythonImports(placed);
    m_deletions = ReadPythonDeletions(placed);
    m_mainBlocks = PythonMainBlocks(placed);
    int classHead = -1;
    if (place.scope != NamePlace::Scope::NewClass) {
        const SourceStructure& reading = texts.Reading(texts.SourceFile());
        const DeclaredClass* holder = ClassHolding(reading, place.className, std::max(place.line - 1, 0));
        if (holder)
            classHead = holder->head;
    }
    for (const PythonImport& import : m_imports) {
        const wxString& line = texts.Source()[static_cast<size_t>(import.line)];
        m_importIndents.push_back(LeadingBlanks(line));
        const int scope = import.scope;
        m_importsOfTheClass.push_back(classHead >= 0 && scope >= 0 &&
                                      placed[static_cast<size_t>(scope)].scoped.scope == classHead);
        if (m_firstImport < 0 && scope < 0 && import.runs && import.module != "__future__" &&
            placed[static_cast<size_t>(import.line)].scoped.columns == 0)
            m_firstImport = static_cast<int>(m_importIndents.size() - 1);
    }
    if (place.scope == NamePlace::Scope::Statements) {
        m_function = classHead >= 0 ? PythonMethodAbove(placed, place.line, classHead) : -1;
        if (m_function < 0) {
            m_objectFault = wxString::Format(_("%s, line %d: the new lines stand in no method of the class %s, "
                                               "whose window they could bind on."),
                                             m_fileName, place.line, place.className);
        } else {
            wxString why;
            m_object = PythonFirstParameter(placed, m_function, &why);
            if (m_object.empty())
                m_objectFault = wxString::Format(_("%s, line %d: the method that holds the text mark runs on no "
                                                   "window the handler could be bound on: %s."),
                                                 m_fileName, m_function + 1, why);
        }
    } else {
        // The wizards' own methods name their object so.
        m_object = "self";
    }
}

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
        for (const PythonImport& import : m_imports) {
            Unreached unused;
            if (import.name.empty() && IsGeneratedModule(import.module, m_module) && Reaches(import, false, &unused))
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

int PythonNameSpeller::FunctionBinding(const wxString& name) const
{
    if (m_function < 0)
        return -1;
    for (const PythonImport& own : m_imports)
        if (own.scope == m_function && BoundName(own) == name)
            return own.line;
    for (const PythonDeletion& deletion : m_deletions)
        if (deletion.scope == m_function && deletion.name == name)
            return deletion.line;
    return -1;
}

bool PythonNameSpeller::Reaches(const PythonImport& import, bool needAbove, Unreached* why) const
{
    why->line = import.line;
    const wxString& module = import.module;
    if (!import.runs) {
        why->reason = wxString::Format(_("the file imports %s only under an \"if\" that never runs (type checkers "
                                         "alone read it)"),
                                       module);
        return false;
    }
    for (const PythonLineRange& block : m_mainBlocks)
        if (block.Holds(import.line)) {
            why->reason = wxString::Format(_("the file imports %s only under \"if __name__ == '__main__':\", which "
                                             "runs when the file is the program itself, not when another file "
                                             "imports it"),
                                           module);
            return false;
        }
    const wxString bound = BoundName(import);
    const int line = m_place.line;
    if (import.scope >= 0) {
        if (import.scope != m_function) {
            why->reason = wxString::Format(_("the file imports %s only inside the body of a function, which the new "
                                             "code doesn't reach"),
                                           module);
            return false;
        }
        if (import.end > line) {
            why->reason = wxString::Format(_("the method imports %s only below the new code's line"), module);
            return false;
        }
        for (const PythonDeletion& deletion : m_deletions)
            if (deletion.scope == m_function && deletion.name == bound && deletion.line >= import.end &&
                deletion.line < line) {
                why->line = deletion.line;
                why->reason = wxString::Format(_("\"del %s\" unbinds what line %d imports, above the new code's "
                                                 "line"),
                                               bound, import.line + 1);
                return false;
            }
        return true;
    }
    if (const int own = FunctionBinding(bound); own >= 0) {
        why->line = own;
        why->reason = wxString::Format(_("the method where the new code goes binds %s itself, so that the name is "
                                         "the method's own there, not what line %d imports"),
                                       bound, import.line + 1);
        return false;
    }
    if (needAbove && import.end > line) {
        why->reason = wxString::Format(_("the file imports %s only below the new class, whose head reads it where "
                                         "the class stands"),
                                       module);
        return false;
    }
    // A del of the module's level unbinds the name for all code that runs
    // after it, unless an import below binds it again.
    for (const PythonDeletion& deletion : m_deletions) {
        if (deletion.scope >= 0 || deletion.name != bound || deletion.line < import.end)
            continue;
        bool boundAgain = false;
        for (const PythonImport& again : m_imports)
            boundAgain = boundAgain || (again.scope < 0 && again.runs && BoundName(again) == bound &&
                                        again.line > deletion.line);
        if (boundAgain)
            continue;
        why->line = deletion.line;
        why->reason = wxString::Format(_("\"del %s\" unbinds what line %d imports before the new code runs"), bound,
                                       import.line + 1);
        return false;
    }
    return true;
}

wxString PythonNameSpeller::Reach(const ImportSpelling& spelling, int ways,
                                  const std::function<bool(const PythonImport&)>& listed, const wxString& name,
                                  bool needAbove, Unreached* unreached, int* usedWay, size_t* usedImport)
{
    for (int way = 0; way < ways; ++way)
        for (size_t i = 0; i < m_imports.size(); ++i) {
            const wxString spelt = spelling(m_imports[i], way);
            if (spelt.empty())
                continue;
            Unreached why;
            if (Reaches(m_imports[i], needAbove, &why)) {
                *usedWay = way;
                *usedImport = i;
                return spelt;
            }
            why.ofTheClass = m_importsOfTheClass[i];
            // The class's own import names the line that decides for it.
            if (unreached->line < 0 || (why.ofTheClass && !unreached->ofTheClass))
                *unreached = why;
        }
    for (size_t i = 0; i < m_imports.size(); ++i) {
        const PythonImport& import = m_imports[i];
        Unreached why;
        if (listed(import) && Reaches(import, needAbove, &why)) {
            AddImport(import.end, m_importIndents[i], import.module, name);
            *usedWay = ways;
            *usedImport = i;
            return name;
        }
    }
    return wxString();
}

void PythonNameSpeller::AddImport(int at, const wxString& indent, const wxString& module, const wxString& name)
{
    auto added = std::find_if(m_added.begin(), m_added.end(), [&](const Added& a) {
        return a.at == at && a.module == module && a.names.empty() == name.empty();
    });
    if (added == m_added.end()) {
        m_added.push_back({at, indent, module, {}});
        added = m_added.end() - 1;
    }
    if (!name.empty() && std::find(added->names.begin(), added->names.end(), name) == added->names.end())
        added->names.push_back(name);
    m_additions.clear();
    for (const Added& a : m_added) {
        wxString line = a.indent;
        if (a.names.empty()) {
            line << "import " << a.module;
        } else {
            line << "from " << a.module << " import ";
            for (size_t i = 0; i < a.names.size(); ++i)
                line << (i == 0 ? "" : ", ") << a.names[i];
        }
        m_additions.push_back({m_place.file, a.at, {line}});
    }
}

void PythonNameSpeller::RefuseUnreached(const Unreached& unreached, const wxString& what)
{
    Refuse(wxString::Format(_("%s, line %d: %s: %s would not be defined where it is written."), m_fileName,
                            unreached.line + 1, unreached.reason, what));
}

wxString PythonNameSpeller::SpellGenerated(const wxString& name)
{
    const wxString& module = m_module;
    const ImportSpelling spelling = [&](const PythonImport& import, int way) -> wxString {
        switch (way) {
        case 0:  // the name itself
            return import.name == name && IsGeneratedModule(import.module, module) ? import.bound : wxString();
        case 1:  // all of the module's names
            return import.name == "*" && IsGeneratedModule(import.module, module) ? name : wxString();
        default: {  // the module, or the module from its package
            const bool whole = import.name.empty() && IsGeneratedModule(import.module, module);
            const bool fromPackage = !import.name.empty() && IsGeneratedModule(import.name, module);
            return whole || fromPackage ? import.bound + "." + name : wxString();
        }
        }
    };
    const auto listed = [&](const PythonImport& import) {
        return !import.name.empty() && import.name != "*" && IsGeneratedModule(import.module, module);
    };
    Unreached unreached;
    int way = 0;
    size_t used = 0;
    const wxString spelt = Reach(spelling, 3, listed, name, false, &unreached, &way, &used);
    if (!spelt.empty())
        return spelt;
    if (unreached.line >= 0) {
        RefuseUnreached(unreached, name);
        return wxString();
    }
    // A file that imports the module in none of these ways may reach the
    // name through a module of its own.
    return name;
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
    const ImportSpelling spelling = [&](const PythonImport& import, int way) -> wxString {
        switch (way) {
        case 0:  // the name itself
            return import.module == wanted.module && import.name == name ? import.bound : wxString();
        case 1:  // all of the module's names
            return import.module == wanted.module && import.name == "*" ? name : wxString();
        case 2:  // the module under a name of its own: "import wx.grid as gl", "from wx import grid"
            if (inWx)
                return wxString();
            if (import.name.empty() && import.module == wanted.module)
                return import.bound + "." + name;
            if (import.module == "wx" && import.name == moduleTail)
                return import.bound + "." + name;
            return wxString();
        default: {  // through wx
            const wxString bound = wxBound(import);
            return bound.empty() ? wxString() : bound + "." + (inWx ? wxString() : moduleTail + ".") + name;
        }
        }
    };
    const auto listed = [&](const PythonImport& import) {
        return import.module == wanted.module && !import.name.empty() && import.name != "*";
    };
    Unreached unreached;
    int way = 0;
    size_t used = 0;
    const wxString spelt = Reach(spelling, 4, listed, name, needAbove, &unreached, &way, &used);
    if (!spelt.empty()) {
        // Through wx, a module beyond it is there once something imports it.
        if (way == 3 && !inWx)
            AddImport(m_imports[used].end, m_importIndents[used], wanted.module, wxString());
        return spelt;
    }
    if (unreached.line >= 0) {
        RefuseUnreached(unreached, name);
        return wxString();
    }
    // The file imports no part of the toolkit: the module goes in beside
    // its first import.
    if (m_firstImport >= 0) {
        const PythonImport& first = m_imports[static_cast<size_t>(m_firstImport)];
        AddImport(first.end, m_importIndents[static_cast<size_t>(m_firstImport)], wanted.module, wxString());
    }
    return wanted.module + "." + name;
}

}  // namespace

std::unique_ptr<NameSpeller> MakePythonNameSpeller(const MergeTexts& texts, const NamePlace& place)
{
    return std::make_unique<PythonNameSpeller>(texts, place);
}
