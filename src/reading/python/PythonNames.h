// What a user's Python file does to the names its imports bind, beyond the
// imports themselves (reading/python/PythonPlaces.h): the names a "del" unbinds,
// the blocks that run only when the file is the program itself, the object
// a method's code runs on, and the first line python3 would not read.
#pragma once

#include "reading/python/PythonPlaces.h"

#include <wx/string.h>

#include <functional>
#include <vector>

// One name a "del" statement unbinds ("del _pnx", "del a, (b, c)", "if x:
// del a"; an attribute or an item deleted unbinds no name).
struct PythonDeletion
{
    int line = -1;   // the statement's first line
    int scope = -1;  // the head's line of the class or def whose body holds it; -1: the module
    wxString name;
    size_t at = 0;  // where its simple statement starts in the statement's joined code
};

std::vector<PythonDeletion> ReadPythonDeletions(const std::vector<PlacedPythonLine>& placed);

// A name the body of a def binds as its own, and the line of its first
// binding there: an assignment, an import, a for's or a with's target, a
// nested def or class (through any depth of if/try; not a name the body
// declares global, nor one a nested def binds).
struct PythonLocalName
{
    int line = -1;
    wxString name;
};

std::vector<PythonLocalName> ReadPythonLocals(const std::vector<PlacedPythonLine>& placed, int head);

// The lines of the blocks under `if __name__ == "__main__":` at the
// module's level: Python runs them only when the file is the program it
// starts, never when another file imports it. [head, end): the if's line
// and the line after its block (an else of that if is no part of it).
struct PythonLineRange
{
    int head = -1;
    int end = -1;

    bool Holds(int line) const { return line > head && line < end; }
};

std::vector<PythonLineRange> PythonMainBlocks(const std::vector<PlacedPythonLine>& placed);

// The branches of the try statement whose body, or one of whose except
// clauses' bodies, holds the statement on line `line` directly (no block of
// its own between them): [head, end) of the try's body and of each except
// clause, the head the line of "try:" or "except ...:", in their order.
// Empty when the statement stands in none. One of them runs: the try's
// body, or (when it raises) the first part of it and one except clause.
std::vector<PythonLineRange> PythonTryBranches(const std::vector<PlacedPythonLine>& placed, int line);

// The heads of the defs whose bodies hold the line (any depth), innermost
// first, skipping class bodies: their names reach code on the line through
// the closure, as Python resolves a free name.
std::vector<int> PythonEnclosingFunctions(const std::vector<PlacedPythonLine>& placed, int line);

// The object the body of the def whose head is line `head` runs on: its
// first parameter ("self", "dlg"). Empty, with *why set, when it has none:
// a static or class method, no parameter, or one that takes any number of
// arguments.
wxString PythonFirstParameter(const std::vector<PlacedPythonLine>& placed, int head, wxString* why);

// The first line of the file that python3 can't read as Python 2 wrote it:
// a print or exec statement, "except E, e:", "raise E, text", a
// backquoted expression, "<>", an octal number without "0o", a long
// number ("10L"), a string with the prefix "ur". line -1: none.
struct PythonUnreadLine
{
    int line = -1;
    wxString what;  // what it holds, for the user: "a Python 2 print statement"
};

PythonUnreadLine FirstLinePython3Refuses(const std::vector<PlacedPythonLine>& placed);

// Where an import the file lacks goes at the module's top: before the
// module's first statement that is neither its docstring nor a "from
// __future__" import (those must stay first), so below the comments that
// open the file (a "#!" line, a coding declaration). The number of lines
// when the module holds nothing else.
int PythonModuleImportLine(const std::vector<PlacedPythonLine>& placed);

// Whether the statement that starts on the line only annotates a name
// ("ID_BUY: int"): at the module's level that binds nothing (in a
// function's body it makes the name the function's own all the same).
bool PythonAnnotatesOnly(const std::vector<PlacedPythonLine>& placed, int line);

// The names the statement that starts on the line binds in the scope it
// stands in, in their order (not a one-line def's own names, an attribute,
// nor a "global" declaration), each with where its simple statement (or
// import item) starts in the statement's lines joined (PythonBinding::at),
// and whether it only annotates the name.
struct PythonStatementBinding
{
    wxString name;
    size_t at = 0;
    bool annotates = false;
};

std::vector<PythonStatementBinding> PythonBindingsOfStatement(const std::vector<PlacedPythonLine>& placed, int line);

// The statements that may bind any name by code, which can't be read
// (PythonStatement::codeBindings: globals(), vars(), setattr, exec, ...):
// the statement's line, where its simple statement starts, and whether it
// stands in a def's or a class's body (it binds whenever that runs).
struct PythonCodeBinding
{
    int line = -1;
    size_t at = 0;
    bool inBody = false;
};

std::vector<PythonCodeBinding> ReadPythonCodeBindings(const std::vector<PlacedPythonLine>& placed);

// The names of the parameters of the def whose head is line `head` (each
// with the head's line): the def's own names from its first line on
// ("*args" and "**kwargs" by their names). Empty when the head can't be
// read.
std::vector<PythonLocalName> PythonParameters(const std::vector<PlacedPythonLine>& placed, int head);

// ---- Where the file runs ------------------------------------------------------------

// The folder a Python file stands in, as python3 finds modules there.
struct PythonFolder
{
    // The dotted name of the package the folder is ("shop", "shop.gui"):
    // it holds __init__.py, as does each folder up to the outermost one
    // whose name comes first. Empty: a script's folder, which python3 puts
    // on sys.path when the script runs.
    wxString package;
    // The modules beside the file: "helpers" of helpers.py, "gui" of a
    // folder gui/ that holds __init__.py.
    std::vector<wxString> neighbours;
    // The lines of the __init__.py of one of the project's packages, by its
    // dotted name; false when it can't be read (none: nothing is read).
    std::function<bool(const wxString& package, SourceLines* lines)> readInit;
    // The lines of one of the project's modules that is a file, by its
    // dotted name ("shop.helper": shop/helper.py); false when there is
    // none or it can't be read (none: nothing is read).
    std::function<bool(const wxString& module, SourceLines* lines)> readModule;
};

// The package that `module`, as a module of `package` writes it in an
// import, names when it is one of the project's: "." is `package` itself,
// ".." its parent, ".gui" its package gui; an absolute path counts when
// it starts with the outermost package's name. Empty otherwise.
wxString PythonProjectPackage(const wxString& package, const wxString& module);

// What the __init__.py of the package `package` (its dotted name) gives of
// the names of the module `module` of the package `home` (empty: any whose
// name ends in "_pnx"), as python3 runs it each time the package is
// imported: its statements in their order, those of a line too ("from
// .shop_pnx import ID_BUY; ID_BUY = 5"), and each import's items in
// theirs. An import names the module by the path Python resolves, a
// relative one against `package`: in the package shop whose module
// shop_pnx is meant, ".shop_pnx" and "shop.shop_pnx", not ".gen.shop_pnx"
// nor "shop_pnx", which are other modules of the same name.
struct PythonPackageExports
{
    // A star import of the module ("from .gen.shop_pnx import *") that runs
    // whenever the package is imported: at the top of the file, or in the
    // body of a try there (the module is there: the import doesn't fail)
    // where the statements above it in the body are imports of the module
    // too. One under an if, a while, a with or in an except clause may not
    // run.
    bool module = false;
    // The names a statement after that import binds again or deletes
    // ("del (a, b)" too; an annotation without a value binds nothing), and
    // those a function makes global (it binds them whenever it is called):
    // the package's are then not the module's. An except clause of the
    // import's try binds instead of it where the try's body holds nothing
    // but imports of the module, which don't fail; where it holds more,
    // the clause may run after the import and bind the name again.
    std::vector<wxString> lost;
    // Another module's star import after it, whose names can't be read, or
    // code that may bind names no statement spells (globals(), vars(),
    // setattr, exec, a __dict__, sys.modules; in a function or a class
    // wherever it stands), an import of a module that may run the
    // project's code, or a reload: any name may be bound again.
    bool anyLost = false;
    // The package's __all__, which is what a star import of the package
    // binds: none (every public name), a list read from literals
    // ("__all__ = [...]", "+=", ".append", ".extend"), or unknown (computed,
    // conditional, or changed otherwise).
    enum class All { None, Listed, Unknown };
    All all = All::None;
    std::vector<wxString> listed;
    // The module's names that a listed import of it binds in the package
    // ("from .shop_pnx import ID_BUY", "... import BuyDialogFunc as
    // build_buy"), where it runs each time the package is imported (at the
    // top, or in a try's body there, as a star import does) and no line
    // below binds the name again, deletes it, or may bind it (another
    // module's star import); an except clause counts as a star import's
    // does ("try: from .shop_pnx import ID_BUY / except ImportError: ID_BUY
    // = None" gives ID_BUY: the generated module is there).
    struct Reexport
    {
        wxString name;   // the module's name: "BuyDialogFunc"
        wxString bound;  // the package's: "build_buy"
    };
    std::vector<Reexport> reexports;
    // The lines that keep the module's names from the package, which the
    // notes name: below an import of the module, a line that binds a name
    // it gives again (a function's "global" too) or deletes it; another
    // module's star import there, which may bind any (`from` that module),
    // a star import of the module itself below a listed import that gives
    // one of its names another name (AnyName: the module may have a name
    // of that name), an import of another module that may run the
    // project's code (RunsModule, `from` that module: its code may bind
    // any of the package's names, "import shop; shop.ID_BUY = 1"), a
    // reload (Reloads: the module's names are other objects after it, and
    // a module run again may bind any), or code that may bind any
    // (ByCode); and, in the body of the import's try, a statement above
    // it that may fail first (the import may not run). Where the line stands in an
    // except clause of the import's try (`inExcept`), the try's body holds
    // more than imports of the module, so that the clause may run after
    // the import. `name`: the module's name it takes, empty: any; `bound`:
    // the package's name for it, which the line names ("build_buy" of
    // "from .shop_pnx import BuyDialogFunc as build_buy").
    struct Taking
    {
        enum class Kind { Binds, Deletes, AnyName, ByCode, MayFailFirst, RunsModule, Reloads };
        Kind kind = Kind::Binds;
        wxString name;
        wxString bound;
        wxString from;
        int line = -1;
        int end = -1;  // the line after its statement
        bool inExcept = false;
        // RunsModule where the imported module, read, does it: the dotted
        // name of the project's module whose line does it (a package's
        // __init__.py where `modulePackage`), that line, the line after
        // its statement, and what it does ("binds ID_BUY of the package
        // shop"). The module's line is then what keeps the name; `line`
        // stays the import's here. Empty `module`: the code isn't read.
        wxString module = wxString();
        bool modulePackage = false;
        int moduleLine = -1;
        int moduleEnd = -1;
        wxString what = wxString();
    };
    std::vector<Taking> takings;
    // The line of the package's own binding of __getattr__, through which
    // Python answers "package.NAME" for a name the package doesn't bind
    // (PEP 562), which isn't read; -1: none.
    int getattr = -1;

    // Whether the package binds the module's `name` under that name:
    // "package.NAME", "from package import NAME".
    bool Binds(const wxString& name) const;
    // Whether the package binds the module's `name` as `as`: under its own
    // name (Binds), or under the name a listed import gives it.
    bool BindsAs(const wxString& name, const wxString& as) const;
    // Whether "from package import *" binds the module's `name`.
    bool StarBinds(const wxString& name) const;
    // Whether "from package import *" may bind `name` (the module's or any
    // other): all the names __all__ lists, any name where it isn't read.
    bool StarMayBind(const wxString& name) const;
};

// The lines of one of the project's modules by its dotted name ("shop.helper"
// for shop/helper.py, "shop" for shop/__init__.py; *isPackage says which);
// false where it is none of the project's, or can't be read.
using PythonModuleReader = std::function<bool(const wxString& module, SourceLines* lines, bool* isPackage)>;

// `read`: the project's modules, which an import of one of them in the
// __init__.py runs and is read for what it binds in the package
// (reading/python/PythonModuleEffects.h); without it, such an import may
// bind any name.
PythonPackageExports ReadPythonPackageExports(const std::vector<PlacedPythonLine>& init, const wxString& module,
                                              const wxString& package, const wxString& home,
                                              const PythonModuleReader& read = {});

// Whether a package's __init__.py binds every name of the module `module`
// (ReadPythonPackageExports): a star import of it that runs each time the
// package is imported, and no name bound again or deleted below it.
bool PythonInitExportsAll(const std::vector<PlacedPythonLine>& init, const wxString& module, const wxString& package,
                          const wxString& home);

// How a file in a package imports the modules beside it (`neighbours`),
// by its imports that run: relatively ("from . import x", "from .x import
// y", importlib's ".x"), which only a package run as one allows, or as
// top-level modules ("import x", "from x import y"), which only the
// folder on sys.path allows. A relative one decides; None: neither shows.
enum class PythonNeighbourImports { None, Relative, TopLevel };
PythonNeighbourImports ReadNeighbourImports(const std::vector<PythonImport>& imports,
                                            const std::vector<wxString>& neighbours);

// Whether python3 can import a module or a package by the name, one part
// of a dotted one: a name's characters, the first no digit.
bool PythonModuleNamePart(const wxString& name);

// The dotted name of the package the folder is ("shop.gui"), read from the
// disk: up from it while each folder is named as python3 names a module
// and holds an __init__.py that is a regular file; empty for none. *root:
// the folder above the outermost package (the folder itself for none).
wxString PythonPackageOfFolder(const wxString& folder, wxString* root);

// The folder of the Python file at the absolute path `path`, read from the
// disk: the packages up from it (each folder named as Python names a
// module, holding an __init__.py that is a regular file), the modules
// beside it, and a reader of its project's __init__.py files (regular
// files only, bounded). A script's folder for any other path.
PythonFolder PythonFolderOf(const wxString& path);

// For each line, whether the statement it starts runs each time its
// module is imported: it stands at the top of the file, or in the body of
// a try there, and opens no block of its own on its line ("if x: ui =
// load()"); false for a line that starts none.
std::vector<bool> PythonLinesRunWhenImported(const std::vector<PlacedPythonLine>& placed);

// A way the file reaches the generated module `module` that no import
// shows: one of its names (`names`: the dialog functions the file's
// markers name) read as an attribute of what a name of the file's own
// binds ("ui.BuyDialogFunc(self)" after "ui = _load_beside(...)"), of an
// object's attribute or a call's result ("self.ui.BuyDialogFunc(self)"),
// or a call that names the module by a literal ("_load_beside('shop_pnx')",
// "load('plugins/shop_pnx.py')"). Imports, and the importlib call that
// ReadPythonImports reads as one, are no such way.
struct PythonModuleRoute
{
    int line = -1;
    // What the names are read through, as written ("ui", "self.ui"); for
    // a call, the name it is assigned to ("ui = load('shop_pnx')"), else
    // empty.
    wxString through;
    bool call = false;
    // A read through a plain name that a def holding the read binds as its
    // own (a parameter too): that binding's line; -1 otherwise.
    int local = -1;
};

std::vector<PythonModuleRoute> ReadPythonModuleRoutes(const std::vector<PlacedPythonLine>& placed,
                                                      const std::vector<PythonImport>& imports,
                                                      const wxString& module, const std::vector<wxString>& names);
