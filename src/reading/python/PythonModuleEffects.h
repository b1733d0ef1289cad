// What one of the project's modules does to the project's packages as it
// runs, read from its lines: "import shop; shop.ID_BUY = 40000" binds the
// name ID_BUY of the package shop, whatever shop's __init__.py bound it
// to. A module that binds no name of a package through it (config.py of two
// constants) does nothing to them; one whose code can't be read so (code
// that binds by sys.modules, setattr or exec, the package handed to a call,
// a reload, an import of a module that isn't read) may bind any.
#pragma once

#include "reading/python/PythonNames.h"

#include <wx/string.h>

#include <functional>
#include <vector>

// One thing a module does to a package: binds (or deletes) its name `name`,
// or, `name` empty, may bind any of its names.
struct PythonPackageRebinding
{
    wxString package;  // the dotted name; empty with `name` empty: any package
    wxString name;
    wxString module;  // the dotted name of the module whose line does it
    bool isPackage = false;  // that module is a package's __init__.py
    int line = -1;
    int end = -1;  // the line after its statement
    // What the line does, for the user: "binds ID_BUY of shop", "imports
    // requests, whose code isn't read".
    wxString what;
};

// The file a module's lines stand in, as the project names it:
// "shop/helper.py", "shop/__init__.py".
wxString PythonModuleFile(const wxString& module, bool isPackage);

// What running the project's module `module` (and the project's modules it
// imports, each once, any depth up to a bound) does to the project's
// packages, in the order read. A package's own __init__.py read this way
// says nothing of the names it binds itself (ReadPythonPackageExports
// reads those), only of what it binds in other packages. `outermost`: the
// name of the project's outermost package, which an absolute import names;
// `generated`: the generated module's name (empty: any "*_pnx"), whose
// code binds its own names alone and isn't read.
std::vector<PythonPackageRebinding> ReadPythonModuleRebindings(const wxString& module, const wxString& outermost,
                                                               const wxString& generated,
                                                               const PythonModuleReader& read);

// What the import, in the module `from` (a package's __init__.py where
// `fromPackage`), runs of the project's modules does to the project's
// packages: "from . import helper" runs shop/helper.py, "import shop.gui"
// shop/gui/__init__.py. Nothing for a quiet module (PythonImportIsQuiet);
// an import of any other module outside the project may bind any name.
std::vector<PythonPackageRebinding> ReadPythonImportRebindings(const PythonImport& import, const wxString& from,
                                                               bool fromPackage, const wxString& outermost,
                                                               const wxString& generated,
                                                               const PythonModuleReader& read);

// The reader of the project's modules of a folder: its packages' __init__.py
// (readInit), then its modules' files (readModule). Empty where it reads no
// module's file: nothing is read then.
PythonModuleReader PythonFolderReader(const PythonFolder& folder);

// Whether the module (as an import names it) is a quiet one of the
// standard library's or the toolkit's: none of them imports the project's
// packages or runs its code.
bool PythonImportIsQuiet(const wxString& module);
