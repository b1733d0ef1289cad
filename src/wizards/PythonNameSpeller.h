// The Python speller's class and the types its lookup shares, for the two
// files that define it: PythonNameSpelling.cpp decides each name's
// spelling by Python's lookup; PythonSpellerReading.cpp reads what that
// decides from (the file's imports and bindings, the project's packages
// that give the generated module's names, the other routes by which the
// file gets the module); and for PythonNameNotes.cpp, which names the
// package's lines that keep a name long. Not for other code:
// NameSpelling.h is the spellers' interface.
#pragma once

#include "wizards/NameSpelling.h"

#include "reading/python/PythonModuleEffects.h"
#include "reading/python/PythonNames.h"
#include "reading/python/PythonPlaces.h"

#include <wx/string.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace pyspell {

// Whether `module` names the generated module: its last part is `wanted`
// (any "_pnx" module where the document names none).
bool IsGeneratedModule(const wxString& module, const wxString& wanted);
// Whether `module` is wx or one of its modules.
bool IsToolkitModule(const wxString& module);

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
    // Where on its statement's lines the binding's simple statement (or
    // import item) starts (PythonBinding::at): Python binds a line's
    // statements in that order.
    size_t at = 0;
};

// The module "from PACKAGE import NAME" names when NAME is a module of
// the package: "app.shop_pnx", ".shop_pnx" for "from . import shop_pnx".
wxString SubmodulePath(const PythonImport& import);

// The generated module an import of it reads, as a path: "app.shop_pnx"
// for "from app import shop_pnx" and for "from app.shop_pnx import *",
// ".shop_pnx" for "from . import shop_pnx"; `submodule`: the import binds
// a module of a package by name ("from kiosk import screens").
wxString GeneratedModulePath(const PythonImport& import, const wxString& wanted, bool submodule = false);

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

// What the project's modules that the file's imports run (`imports`,
// the file `fileName` of the folder's package; `module` the generated
// module, which isn't read) do to the project's
// packages: "from . import helper" where helper.py does "import shop;
// shop.ID_BUY = 40000". They run before a method's code reads a name.
std::vector<PythonPackageRebinding> FileRebindings(const PythonFolder& folder, const wxString& fileName,
                                                   const wxString& module, const std::vector<PythonImport>& imports);

// What the package `package` binds of the generated module `module`'s
// names (ReadPythonPackageExports, its __init__.py's imports of the
// project's modules read), less what the file's own imports of the
// project's modules (`file`: FileRebindings) bind in it: their takings
// come last, `line` -1. False where its __init__.py can't be read.
bool ReadPackageExports(const PythonFolder& folder, const wxString& module, const wxString& package,
                        const std::vector<PythonPackageRebinding>& file, PythonPackageExports* exports);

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
    // stands in brackets over several lines, at the end of its line where
    // the statement stands on one line of its own (the line replaced with
    // the names appended), else as AddImport does below it.
    void AddListed(size_t i, const wxString& name);
    // What the package of the project that `module` names binds of the
    // generated module's names (its __init__.py read once:
    // ReadPythonPackageExports), the module beside the file, which an import
    // the speller adds names; null for any other module, or a package whose
    // __init__.py can't be read.
    const PythonPackageExports* Exports(const wxString& module) const;
    // Whether the file imports the generated module by `module`: its own
    // name, or a package of the project whose __init__.py binds its names.
    bool Generated(const wxString& module) const;
    // Whether `module` gives the generated module's `name`: as
    // "module.NAME" (`star` false), or to "from module import *".
    bool GivesName(const wxString& module, const wxString& name, bool star) const;
    // Whether "from module import AS" binds the generated module's `name`:
    // AS is the name itself, or the name a package of the project gives it
    // ("from .shop_pnx import BuyDialogFunc as build_buy" in its
    // __init__.py).
    bool GivesAs(const wxString& module, const wxString& name, const wxString& as) const;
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
    // What the project's modules the file imports bind in its packages,
    // read with the first package (FileRebindings).
    mutable std::optional<std::vector<PythonPackageRebinding>> m_fileRebindings;
    // For each import, the indentation of the names of a list in brackets
    // it holds over several lines, which a name can join below its first
    // line; empty: none.
    std::vector<wxString> m_listIndents;
    // For each import, where a name joins its list at the end of its line
    // (ListEnd): the line's text before that point and after it.
    struct ListLineEnd
    {
        bool extends = false;
        wxString head;
        wxString tail;
    };
    std::vector<ListLineEnd> m_listEnds;
    std::vector<PythonImport> m_imports;
    std::vector<wxString> m_importIndents;
    std::vector<bool> m_importsOfTheClass;
    // The heads of the file's classes.
    std::vector<int> m_classHeads;
    std::vector<PythonDeletion> m_deletions;
    std::vector<PythonLineRange> m_mainBlocks;
    std::vector<ModuleBinding> m_bindings;
    // The statements that may bind any name by code (globals(), vars(),
    // setattr, exec, ...; PythonStatement::codeBindings): the module's at
    // their places, a function's whenever it is called. Their names are empty.
    std::vector<ModuleBinding> m_codeBindings;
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
        // Names appended to the import's own line (at): it is replaced by
        // the line's head, the names, and its tail.
        bool extends = false;
        ListLineEnd line = {};
    };
    std::vector<Added> m_added;
    // The ways the file gets the generated module that no import shows,
    // and the first of m_imports that is such a way's name.
    std::vector<PythonModuleRoute> m_routes;
    size_t m_routeImports = 0;
};

}  // namespace pyspell
