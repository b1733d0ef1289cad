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
// Where the file runs decides how an added import finds the generated
// module beside it (MergeTexts::pythonFolder). A file that imports
// relatively runs in a package, whatever its folder holds (a namespace
// package): "from . import shop_pnx". A script's folder is on
// sys.path: "import shop_pnx". A package's file (its folder holds
// __init__.py) imports it as its own imports of its neighbours show it
// runs: relatively, "from . import shop_pnx" (python3 -m), or top-level
// (the folder on sys.path); where they show neither, the wizards refuse.
// A package of the project whose __init__.py, read, imports all the
// generated module's names stands for the module itself: "from shop
// import BuyDialogFunc" takes ID_BUY into its list, "import shop" and
// "from kiosk import screens" read "shop.ID_BUY", "screens.ID_BUY". Its
// re-export counts where python3 performs it each time the package is
// imported (at the top, or in a try's body), for the names no line below
// deletes or binds again; a star import of the package binds only what
// its __all__ lists, where that is read. An absolute import of the
// project's packages shows the folder above them on sys.path. A module
// importlib binds by a literal name
// ("importlib.import_module('shop_pnx')") is an import of it.
#include "wizards/NameSpelling.h"

#include "model/Identifiers.h"
#include "reading/PythonNames.h"
#include "reading/PythonPlaces.h"
#include "wizards/SourceIndent.h"

#include <wx/intl.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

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

bool IsToolkitModule(const wxString& module)
{
    return module == "wx" || module.StartsWith("wx.");
}

// The ways an import spells a name, shortest first: what may shorten a
// name. A way is taken only where the lookup (kPythonLookupOrder) proves that
// what its spelling reads first is the import's binding; past them all,
// the name goes through its module, imported whole where none binds it.
enum class Way
{
    Itself,     // the name the import binds: "from shop_pnx import ID_BUY [as BUY]"
    AllNames,   // a star import of the module
    Module,     // the module under a name of its own: "import shop_pnx as ui", "from wx import grid"
    ThroughWx,  // a module of the toolkit through wx: "wx.grid.Grid"
    Listed,     // the name added to a list the import already holds
};

const std::vector<Way> kGeneratedWays = {Way::Itself, Way::AllNames, Way::Module, Way::Listed};
const std::vector<Way> kToolkitWays = {Way::Itself, Way::AllNames, Way::Module, Way::ThroughWx, Way::Listed};

// How one import spells a name by one way (Listed aside); empty when it
// doesn't.
using ImportSpelling = std::function<wxString(const PythonImport& import, Way way)>;

// Whether an import binds what the wizard means by a name (the generated
// module, the toolkit's module).
using IntendedImport = std::function<bool(const PythonImport& import)>;

// An import that would spell the name but doesn't reach the code.
struct Unreached
{
    int line = -1;
    wxString reason;
    // What the user can do about it.
    wxString advice;
    bool ofTheClass = false;  // an import in a method of the class itself
    // The index of the import whose spelling a later binding of the
    // module (or the method's own) hides, or -1: the name can be written
    // through the module.
    int hidden = -1;
    bool qualifiable = false;  // set by Resolves: a nearer binding hides the import's
};

// One name the module's level binds (any depth of if/try), or a function
// that declares it global.
struct ModuleBinding
{
    wxString name;
    int line = -1;
    bool inFunction = false;
};

// The module's bindings, without the lines that only annotate a name
// ("ID_BUY: int" binds nothing at the module's level).
std::vector<ModuleBinding> ReadModuleBindings(const SourceStructure& reading,
                                              const std::vector<PlacedPythonLine>& placed)
{
    std::vector<ModuleBinding> bindings;
    for (const DeclaredName& top : reading.topNames) {
        const bool placedLine = top.line >= 0 && static_cast<size_t>(top.line) < placed.size();
        const PlacedPythonLine* line = placedLine ? &placed[static_cast<size_t>(top.line)] : nullptr;
        const bool inFunction = line && line->scoped.scope >= 0;
        if (line && !inFunction && line->code.find(':') != std::string::npos && PythonAnnotatesOnly(placed, top.line))
            continue;
        bindings.push_back({top.name, top.line, inFunction});
    }
    return bindings;
}

// The module "from PACKAGE import NAME" names when NAME is a module of
// the package: "app.shop_pnx", ".shop_pnx" for "from . import shop_pnx".
wxString SubmodulePath(const PythonImport& import)
{
    return import.module.EndsWith(".") ? import.module + import.name : import.module + "." + import.name;
}

// The generated module an import of it reads, as a path: "app.shop_pnx"
// for "from app import shop_pnx" and for "from app.shop_pnx import *",
// ".shop_pnx" for "from . import shop_pnx"; `submodule`: the import binds
// a module of a package by name ("from kiosk import screens").
wxString GeneratedModulePath(const PythonImport& import, const wxString& wanted, bool submodule = false)
{
    if (import.name.empty() || import.name == "*" || (!submodule && !IsGeneratedModule(import.name, wanted)))
        return import.module;
    return SubmodulePath(import);
}

// Where Python looks up a free name that a method's code reads, nearest
// first: the method's own names (any binding in its body makes a name its
// local), the names of each def that holds the class (nearest first; a
// class body is never searched), then the module's as they stand when
// the method runs (a class's head: as they stand above it). The builtins
// come last and hold none of the names the wizards write.
enum class LookupScope { Method, Enclosing, Module };
constexpr LookupScope kPythonLookupOrder[] = {LookupScope::Method, LookupScope::Enclosing, LookupScope::Module};

// The scope of kPythonLookupOrder that binds a name first.
struct FirstScope
{
    LookupScope scope = LookupScope::Module;
    int def = -1;        // the head of the def whose body it is; -1: the module
    int enclosing = -1;  // Enclosing: the def's index in the defs that hold the class
    int line = -1;       // its binding there (or the import's line)
};

// What a name is looked for by: how each import spells it by each way
// (ImportSpelling, none for Listed), the ways in order, shortest first,
// which imports list the module's names (Listed), which import the module
// the wizard means; `needAbove`: the new class's head reads it where the
// class stands. The generated module's ways read the project's packages
// too, as imports of the module (PythonNameSpeller::Generated).
struct WantedName
{
    wxString name;
    ImportSpelling spelling;
    std::vector<Way> ways;
    IntendedImport listed;
    IntendedImport intended;
    bool needAbove = false;
};

// What Reach found: the spelling, the way and the import that spell it;
// else (spelt empty) why the nearest import doesn't.
struct Reached
{
    wxString spelt;
    Way way = Way::Itself;
    size_t import = 0;
    Unreached unreached;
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
    // way (wanted.ways, in their order), the imports of the file in theirs;
    // by Way::Listed, through a "from MODULE import ..." statement that
    // reaches it (wanted.listed), with the name added to its list. Empty
    // spelt when none: then unreached is the import that would spell it
    // (its line -1 when there is none).
    Reached Reach(const WantedName& wanted);
    // The scope where Python finds `head` first for the new code: the
    // scopes of kPythonLookupOrder, nearest first, each one that binds it
    // (or, for `import`, that holds that import, which binds it or takes it
    // into its list) deciding; the module when none before it does.
    FirstScope FindFirstScope(const wxString& head, const PythonImport* import = nullptr) const;
    // Whether `head` (what the spelling reads first: "ID_BUY" through a
    // star import, "ui" of "ui.ID_BUY"), read by the new code, is what
    // import i binds: the scope FindFirstScope finds decides. Else *why
    // (line and reason). `listings`: as for Sees.
    bool Resolves(size_t i, const wxString& head, const WantedName& wanted, std::vector<size_t>* listings,
                  Unreached* why) const;
    // Whether the import runs when another file imports this one.
    bool Runs(const PythonImport& import, Unreached* why) const;
    // Whether no del of the import's scope unbinds `bound` below it for
    // good.
    bool Unbound(const PythonImport& import, const wxString& bound, Unreached* why) const;
    // The line of the first binding of `name` that the method (`scope`
    // -1) or the def m_enclosing[scope] makes its own, or -1.
    int OwnBinding(int scope, const wxString& name) const;
    // The line of a binding of `head` in the same scope (as OwnBinding's)
    // as import i that is no import of the intended module, or -1: the
    // scope's own name is then not proven to be what the import binds.
    int OtherOwnBinding(int scope, size_t i, const wxString& head, const IntendedImport& intended) const;
    // Whether `bound`, as import i binds it, is the binding the code sees:
    // no later binding of the module hides it, and each other branch of a
    // try that imports the intended module binds it too (or, `bound` being
    // the wanted name itself, can list it: *listings). Else *why.
    bool Sees(size_t i, const wxString& bound, const WantedName& wanted, std::vector<size_t>* listings,
              Unreached* why) const;
    // The line of the module's binding of `name` that the code sees instead
    // of what `import` binds, or -1: a binding below the import that is no
    // import of the intended module, or one a function makes global; the
    // other branches of the import's try (`branches`) bind instead of it,
    // never after it. `bare`: the name is one of the module's own, which a
    // star import of it binds again.
    // `unread`: another module's star import below counts too (it may bind
    // any name); not for the module's own name that the longest spelling
    // needs, which nothing shorter replaces.
    int HidingBinding(const wxString& name, bool bare, const PythonImport& import,
                      const std::vector<PythonLineRange>& branches, const IntendedImport& intended,
                      bool unread = true) const;
    // The imports in each other branch of import i's try that import the
    // intended module, a list per branch.
    std::vector<std::vector<size_t>> OtherBranches(size_t i, const IntendedImport& intended) const;
    // The name through its module, which an import added beside import i
    // (and beside each other branch's) binds whole: `module` the path in
    // i's branch; the added statements "import MODULE" (`whole`) or "from
    // PACKAGE import LAST". Empty when a binding hides that too.
    wxString Qualify(size_t i, const wxString& module, bool whole, const wxString& rest,
                     const IntendedImport& intended);
    // The line of a binding of the name in a scope that Python searches
    // before the module's, or -1; *whose says which.
    int NearerBinding(const wxString& name, wxString* whose = nullptr) const;
    // The longest spelling: `rest` through the module at `path`, which an
    // import added at the module's level binds ("import PATH", `whole`, or
    // "from PACKAGE import LAST"). Refuses, naming the line, where a
    // binding of the module's own name hides that too (`unreached`: what
    // kept the shorter spellings).
    wxString ThroughAddedImport(const wxString& path, bool whole, const wxString& rest, bool needAbove,
                                const IntendedImport& intended, const Unreached& unreached);
    // Adds "from MODULE import NAME" (NAME empty: "import MODULE") below the
    // import statement that ends at `at`, at its indentation; names from one
    // module at one place go in one line.
    void AddImport(int at, const wxString& indent, const wxString& module, const wxString& name);
    // Adds NAME to the names import i lists: into its list where the list
    // stands in brackets over several lines, else as AddImport does below it.
    void AddListed(size_t i, const wxString& name);
    // What the package of the project that `module` names binds of the
    // generated module's names (its __init__.py read once:
    // ReadPythonPackageExports); null for any other module, or a package
    // whose __init__.py can't be read.
    const PythonPackageExports* Exports(const wxString& module) const;
    // Whether the file imports the generated module by `module`: its own
    // name, or a package of the project whose __init__.py binds its names.
    bool Generated(const wxString& module) const;
    // Whether `module` gives the generated module's `name`: as
    // "module.NAME" (`star` false), or to "from module import *".
    bool GivesName(const wxString& module, const wxString& name, bool star) const;
    // Whether "from PACKAGE import NAME" binds a module of the project
    // that gives the generated module's names ("from kiosk import screens").
    bool GeneratedSubmodule(const PythonImport& import) const;
    // Whether a star import of another module may bind `name`: any name,
    // but where the module is a package of the project whose __all__ is read.
    bool StarMayBind(const PythonImport& import, const wxString& name) const;
    // The import the file lacks for the generated module where no import
    // names it: "import MODULE" in a script's folder; in a package, as the
    // file's imports of its neighbours show it runs. Empty, refused, when
    // they show nothing.
    wxString AddedModulePath();
    void RefuseUnreached(const Unreached& unreached, const wxString& what);
    // Where the file reads the generated module's names through a name of
    // its own that one statement binds at the module's level, each time
    // the module is imported ("ui = _load_beside('shop_pnx')", then
    // "ui.BuyDialogFunc(self)"), that name is the module as an import
    // binds it: appended to m_imports, from m_routeImports on. The other
    // ways are kept in m_routes.
    void AddRouteImports(const std::vector<PlacedPythonLine>& placed, const std::vector<PythonModuleRoute>& routes);
    // Refuses the name `name` where an import of the generated module
    // would have to be added though the file gets the module another way.
    void RefuseBesideRoute(const wxString& name);
    bool InMainBlock(int line) const;

    wxString m_fileName;
    NamePlace m_place;
    wxString m_module;
    PythonFolder m_folder;
    // What was read of each package the file imports (Exports).
    mutable std::map<wxString, std::unique_ptr<PythonPackageExports>> m_exports;
    // For each import, the indentation of the names of a list in brackets
    // it holds over several lines, which a name can join below its first
    // line; empty: none.
    std::vector<wxString> m_listIndents;
    std::vector<PythonImport> m_imports;
    std::vector<wxString> m_importIndents;
    std::vector<bool> m_importsOfTheClass;
    // The heads of the file's classes.
    std::vector<int> m_classHeads;
    std::vector<PythonDeletion> m_deletions;
    std::vector<PythonLineRange> m_mainBlocks;
    std::vector<ModuleBinding> m_bindings;
    // For each import, the branches of the try it stands in (empty: none).
    std::vector<std::vector<PythonLineRange>> m_branches;
    // The class's head, or -1 (a new class), and the defs that hold it,
    // whose names its code reaches through the closure.
    int m_classHead = -1;
    std::vector<int> m_enclosing;
    // The def whose body the statements join (Statements), else -1, and
    // the names its body binds as its own.
    int m_function = -1;
    std::vector<PythonLocalName> m_locals;
    wxString m_object;
    wxString m_objectFault;
    // The first import statement of the module's level that runs, not in
    // a block: where an import the file lacks goes (-1: none); else before
    // the module's first statement after its docstring and future imports.
    int m_firstImport = -1;
    int m_headEnd = 0;
    // The names each def that holds the class binds as its own, nearest
    // first (m_enclosing's order): a method reads them through the closure
    // before the module's.
    std::vector<std::vector<PythonLocalName>> m_enclosingLocals;

    struct Added
    {
        int at;
        wxString indent;
        wxString module;
        std::vector<wxString> names;
        bool inList = false;  // names joining a list in brackets
    };
    std::vector<Added> m_added;
    // The ways the file gets the generated module that no import shows,
    // and the first of m_imports that is such a way's name.
    std::vector<PythonModuleRoute> m_routes;
    size_t m_routeImports = 0;
};

// The indentation of the names of the list in brackets that an import
// statement holds over several lines, where a name can join the list on a
// line of its own below the first ("from m import (a,"); empty when it
// holds none.
wxString ListIndent(const std::vector<PlacedPythonLine>& placed, const SourceLines& lines, const PythonImport& import)
{
    if (import.name.empty() || import.name == "*" || import.end <= import.line + 1)
        return wxString();
    const std::string& code = placed[static_cast<size_t>(import.line)].code;
    const size_t last = code.find_last_not_of(" \t\f");
    if (code.find('(') == std::string::npos || last == std::string::npos || (code[last] != '(' && code[last] != ','))
        return wxString();
    for (int i = import.line + 1; i < import.end; ++i)
        if (placed[static_cast<size_t>(i)].code.find_first_not_of(" \t\f") != std::string::npos)
            return LeadingBlanks(lines[static_cast<size_t>(i)]);
    return wxString();
}

// What every speller of a file reads of it wherever its place: read once
// for the lines as they stand (MergeTexts::Kept).
struct PythonFileImports
{
    PythonUnreadLine unread;
    std::vector<PythonImport> imports;
    std::vector<PythonDeletion> deletions;
    std::vector<PythonLineRange> mainBlocks;
    int headEnd = 0;
    std::vector<ModuleBinding> bindings;
    std::vector<PythonModuleRoute> routes;
};

PythonFileImports ReadPythonFileImports(const std::vector<PlacedPythonLine>& placed, const SourceStructure& reading,
                                        const wxString& module, const SourceLines& markerLines)
{
    PythonFileImports read;
    read.unread = FirstLinePython3Refuses(placed);
    read.imports = ReadPythonImports(placed);
    read.deletions = ReadPythonDeletions(placed);
    read.mainBlocks = PythonMainBlocks(placed);
    read.headEnd = PythonModuleImportLine(placed);
    read.bindings = ReadModuleBindings(reading, placed);
    std::vector<wxString> functions;
    for (const DialogFunctionEntry& entry : CollectDialogFunctions(markerLines))
        functions.push_back(entry.function);
    read.routes = ReadPythonModuleRoutes(placed, read.imports, module, functions);
    return read;
}

PythonNameSpeller::PythonNameSpeller(const MergeTexts& texts, const NamePlace& place)
    : m_fileName(texts.sourceName), m_place(place), m_module(texts.pythonModule), m_folder(texts.pythonFolder)
{
    const std::vector<PlacedPythonLine>& placed = texts.PythonPlaces();
    const SourceStructure& reading = texts.Reading(texts.SourceFile());
    const PythonFileImports& file = texts.Kept<PythonFileImports>([&] {
        return ReadPythonFileImports(placed, reading, m_module, texts.MarkerLines(texts.SourceFile()));
    });
    const PythonUnreadLine& unread = file.unread;
    if (unread.line >= 0)
        Refuse(wxString::Format(_("%s, line %d holds %s, which python3 doesn't read as written: the wizards write "
                                  "python3, and the file would not run with both. Bring the file to python3 first."),
                                m_fileName, unread.line + 1, unread.what));
    m_imports = file.imports;
    m_deletions = file.deletions;
    m_mainBlocks = file.mainBlocks;
    m_headEnd = file.headEnd;
    m_bindings = file.bindings;
    for (const DeclaredClass& declared : reading.classes)
        m_classHeads.push_back(declared.head);
    int classHead = -1;
    if (place.scope != NamePlace::Scope::NewClass) {
        const DeclaredClass* holder = ClassHolding(reading, place.className, std::max(place.line - 1, 0));
        if (holder)
            classHead = holder->head;
    }
    m_classHead = classHead;
    m_enclosing = PythonEnclosingFunctions(placed, classHead);
    // A def's parameters are its own names as well.
    for (const int head : m_enclosing) {
        m_enclosingLocals.push_back(PythonParameters(placed, head));
        const std::vector<PythonLocalName> locals = ReadPythonLocals(placed, head);
        m_enclosingLocals.back().insert(m_enclosingLocals.back().end(), locals.begin(), locals.end());
    }
    for (const PythonImport& import : m_imports) {
        m_branches.push_back(PythonTryBranches(placed, import.line));
        const wxString& line = texts.Source()[static_cast<size_t>(import.line)];
        m_importIndents.push_back(LeadingBlanks(line));
        m_listIndents.push_back(ListIndent(placed, texts.Source(), import));
        const int scope = import.scope;
        m_importsOfTheClass.push_back(classHead >= 0 && scope >= 0 &&
                                      placed[static_cast<size_t>(scope)].scoped.scope == classHead);
        if (m_firstImport < 0 && scope < 0 && import.runs && import.module != "__future__" &&
            placed[static_cast<size_t>(import.line)].scoped.columns == 0)
            m_firstImport = static_cast<int>(m_importIndents.size() - 1);
    }
    AddRouteImports(placed, file.routes);
    if (place.scope == NamePlace::Scope::Statements) {
        m_function = classHead >= 0 ? PythonMethodAbove(placed, place.line, classHead) : -1;
        if (m_function < 0) {
            m_objectFault = wxString::Format(_("%s, line %d: the new lines stand in no method of the class %s, "
                                               "whose window they could bind on. Move the text mark into its "
                                               "constructor."),
                                             m_fileName, place.line, place.className);
        } else {
            m_locals = PythonParameters(placed, m_function);
            const std::vector<PythonLocalName> locals = ReadPythonLocals(placed, m_function);
            m_locals.insert(m_locals.end(), locals.begin(), locals.end());
            wxString why;
            m_object = PythonFirstParameter(placed, m_function, &why);
            if (m_object.empty())
                m_objectFault = wxString::Format(_("%s, line %d: the method that holds the text mark runs on no "
                                                   "window the handler could be bound on: %s. Move the text mark "
                                                   "into the constructor, or into a method whose first parameter "
                                                   "is the window."),
                                                 m_fileName, m_function + 1, why);
        }
    } else {
        // The wizards' own methods name their object so.
        m_object = "self";
    }
}

void PythonNameSpeller::AddRouteImports(const std::vector<PlacedPythonLine>& placed,
                                        const std::vector<PythonModuleRoute>& routes)
{
    m_routes = routes;
    m_routeImports = m_imports.size();
    if (routes.empty())
        return;
    // Each name's bindings at the module's level, counted once.
    std::map<wxString, std::pair<int, const ModuleBinding*>> bound;
    for (const ModuleBinding& binding : m_bindings) {
        auto& [count, only] = bound[binding.name];
        ++count;
        only = &binding;
    }
    const std::vector<bool> runs = PythonLinesRunWhenImported(placed);
    // A file reaches the module through a name or two: past a few, the
    // names the wizards search would grow with the file's reads (the rest
    // are refused as ways the wizard doesn't follow).
    const size_t kMostNames = 8;
    std::set<wxString> taken;
    for (const PythonModuleRoute& route : routes) {
        if (route.call || route.local >= 0 || route.through.empty() || route.through.Find('.') != wxNOT_FOUND ||
            taken.size() >= kMostNames || !taken.insert(route.through).second)
            continue;
        const auto found = bound.find(route.through);
        if (found == bound.end() || found->second.first != 1)
            continue;
        const ModuleBinding* only = found->second.second;
        if (only->inFunction || InMainBlock(only->line) || only->line < 0 ||
            static_cast<size_t>(only->line) >= runs.size() || !runs[static_cast<size_t>(only->line)])
            continue;
        PythonImport import;
        import.line = only->line;
        import.end = only->line + 1;
        while (static_cast<size_t>(import.end) < placed.size() &&
               placed[static_cast<size_t>(import.end)].scoped.line.continued)
            ++import.end;
        import.module = m_module;
        import.bound = route.through;
        m_imports.push_back(import);
        m_branches.push_back(PythonTryBranches(placed, import.line));
        m_importIndents.push_back(LeadingBlanks(wxString::FromUTF8(placed[static_cast<size_t>(import.line)].text)));
        m_listIndents.push_back(wxString());
        m_importsOfTheClass.push_back(false);
    }
}

void PythonNameSpeller::RefuseBesideRoute(const wxString& name)
{
    // A way the wizard can't follow says most; else the first.
    const PythonModuleRoute* shown = &m_routes.front();
    for (const PythonModuleRoute& route : m_routes)
        if (route.call || route.local >= 0 || route.through.empty() || route.through.Find('.') != wxNOT_FOUND) {
            shown = &route;
            break;
        }
    // The line that binds what the names are read through says most.
    int line = shown->local >= 0 ? shown->local : shown->line;
    for (const PythonModuleRoute& route : m_routes)
        if (!shown->call && route.call && !route.through.empty() && route.through == shown->through) {
            line = route.line;
            break;
        }
    const wxString through = shown->call              ? _("the call on this line")
                             : !shown->through.empty() ? "\"" + shown->through + "\""
                                                       : _("a call's result");
    // Through what the file reads the names through; a call's result
    // that nothing reads them through may be no module at all.
    bool read = !shown->call && !shown->through.empty();
    for (const PythonModuleRoute& route : m_routes)
        read = read || (!route.call && !route.through.empty() && route.through == shown->through);
    const wxString written =
        read ? shown->through + "." + name : wxString::Format(_("%s through the module it gives"), name);
    Refuse(wxString::Format(_("%s, line %d: the file gets the generated module %s through %s, which the wizard can't "
                              "prove reaches the new code, and an import of %s added beside it might not find the "
                              "module where the file runs. Write %s where the new code reaches it, or bind the "
                              "module once at the module's level (\"ui = ...\", read as \"ui.%s\"), through "
                              "which the wizards then write."),
                            m_fileName, line + 1, m_module, through, m_module, written, name));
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
    // after it, unless an import below binds it again; in the function
    // that holds the class, one below the import.
    for (const PythonDeletion& deletion : m_deletions) {
        if (deletion.scope != import.scope || deletion.name != bound || deletion.line < import.end)
            continue;
        bool boundAgain = false;
        for (const PythonImport& again : m_imports)
            boundAgain = boundAgain || (again.scope == import.scope && again.runs && BoundName(again) == bound &&
                                        again.line > deletion.line);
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
    int last = -1;
    bool lastIntended = false;
    const auto seen = [&](int line, bool isIntended) {
        if (line > last) {
            last = line;
            lastIntended = isIntended;
        }
    };
    for (const ModuleBinding& binding : m_bindings) {
        if (binding.name != name || instead(binding.line))
            continue;
        bool isIntended = false;
        for (const PythonImport& other : m_imports)
            isIntended = isIntended || (other.scope < 0 && other.line == binding.line && BoundName(other) == name &&
                                        intended(other));
        // A function that makes the name global binds it whenever it runs.
        if (binding.inFunction && !isIntended)
            return binding.line;
        seen(binding.line, isIntended);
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
                seen(other.line, true);
        } else if (unread && !IsToolkitModule(other.module) && !IsGeneratedModule(other.module, m_module) &&
                   StarMayBind(other, name)) {
            seen(other.line, false);
        }
    }
    return last >= import.end && !lastIntended ? last : -1;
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
        return !a.inList && a.at == at && a.module == module && a.names.empty() == name.empty();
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
    PythonImport added = m_imports[i];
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
        case Way::Itself:
            return import.name == name && GivesName(import.module, name, false) ? import.bound : wxString();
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
    if (unreached.hidden >= 0) {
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
        if (!intended(import) && !(import.name == "*" && GivesName(import.module, name, false)))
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

const PythonPackageExports* PythonNameSpeller::Exports(const wxString& module) const
{
    const wxString package = PythonProjectPackage(m_folder.package, module);
    if (package.empty() || !m_folder.readInit)
        return nullptr;
    const auto kept = m_exports.find(package);
    if (kept != m_exports.end())
        return kept->second.get();
    SourceLines lines;
    std::unique_ptr<PythonPackageExports>& read = m_exports[package];
    if (m_folder.readInit(package, &lines))
        read = std::make_unique<PythonPackageExports>(ReadPythonPackageExports(PlacePythonLines(lines), m_module));
    return read.get();
}

bool PythonNameSpeller::Generated(const wxString& module) const
{
    if (IsGeneratedModule(module, m_module))
        return true;
    const PythonPackageExports* exports = Exports(module);
    return exports && exports->module;
}

bool PythonNameSpeller::GivesName(const wxString& module, const wxString& name, bool star) const
{
    if (IsGeneratedModule(module, m_module))
        return true;
    const PythonPackageExports* exports = Exports(module);
    return exports && (star ? exports->StarBinds(name) : exports->Binds(name));
}

bool PythonNameSpeller::GeneratedSubmodule(const PythonImport& import) const
{
    return !import.name.empty() && import.name != "*" && !IsGeneratedModule(import.name, m_module) &&
           Generated(SubmodulePath(import));
}

bool PythonNameSpeller::StarMayBind(const PythonImport& import, const wxString& name) const
{
    const PythonPackageExports* exports = Exports(import.module);
    return !exports || exports->StarMayBind(name);
}

wxString PythonNameSpeller::AddedModulePath()
{
    // A relative import runs only in a package, whatever its folder holds
    // (a folder without __init__.py is a namespace package then).
    const PythonNeighbourImports neighbours = ReadNeighbourImports(m_imports, m_folder.neighbours);
    if (neighbours == PythonNeighbourImports::Relative)
        return "." + m_module;
    // A script's folder is on sys.path when the script runs.
    if (m_folder.package.empty())
        return m_module;
    if (neighbours == PythonNeighbourImports::TopLevel)
        return m_module;
    // An absolute import of the project's packages shows the folder above
    // them on sys.path: the package beside the file is found by its name.
    for (const PythonImport& import : m_imports)
        if (import.runs && !import.module.StartsWith(".") &&
            !PythonProjectPackage(m_folder.package, import.module).empty())
            return m_folder.package + "." + m_module;
    // The line where the file gets its other generated names: the first
    // import that runs at the module's level of one of the project's
    // modules, else of any module that is not the toolkit's.
    int line = m_imports.empty() ? 0 : m_imports.front().line;
    const auto first = [&](const std::function<bool(const PythonImport&)>& whose) {
        for (const PythonImport& import : m_imports)
            if (import.scope < 0 && import.runs && whose(import))
                return import.line;
        return -1;
    };
    if (const int project = first([&](const PythonImport& import) {
            return !PythonProjectPackage(m_folder.package, import.module).empty();
        });
        project >= 0) {
        line = project;
    } else if (const int other = first([](const PythonImport& import) {
                   return !IsToolkitModule(import.module) && import.module != "__future__";
               });
               other >= 0) {
        line = other;
    }
    Refuse(wxString::Format(_("%s, line %d: the file stands in the package %s (its folder holds __init__.py), and "
                              "no import of a module beside it shows whether it runs in the package (python3 -m) "
                              "or as a script, which decides how the generated module %s is found. Import %s here "
                              "as the program runs the file: \"from . import %s\" in the package, \"import %s\" "
                              "as a script."),
                            m_fileName, line + 1, m_folder.package, m_module, m_module, m_module, m_module));
    return wxString();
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

}  // namespace

std::unique_ptr<NameSpeller> MakePythonNameSpeller(const MergeTexts& texts, const NamePlace& place)
{
    return std::make_unique<PythonNameSpeller>(texts, place);
}
