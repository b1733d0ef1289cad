// What a Python class gets beyond its own body: the members of its bases
// and mixins wherever the project declares them (found from the file's
// folder as the import system finds modules), the attributes its methods
// (and its bases') set on the object ("self.colour = ...", setattr over a
// literal list of names), its metaclass's own members, and the wx classes
// it derives from (which the installed toolkit answers for,
// PythonToolkitMembers.h). Nothing of the project runs: the files are read.
#pragma once

#include "reading/text/SourceStructure.h"

#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

// The modules of the project a file can import.
struct PythonProjectModules
{
    // The dotted name of the file's package ("shop", "shop.gui"); empty for
    // a script's folder, whose modules are imported by their own names.
    wxString package;
    // Reads the module of the dotted name ("shop.mixins", or "mixins" beside
    // a script): its lines, and its file as messages name it
    // ("shop/mixins.py"). False where the project has no such module (or
    // it can't be read). Unset: none is read.
    std::function<bool(const wxString& dotted, SourceLines* lines, wxString* file)> read;
};

// The project's modules as seen from the Python file at the absolute path
// `path`: from the folder above its outermost package (or its own folder,
// a script's), regular files only, bounded.
PythonProjectModules PythonProjectModulesOf(const wxString& path);

struct PythonGottenMember
{
    wxString name;
    wxString where;  // "mixins.py, line 4"
    MemberKind kind = MemberKind::Unknown;
    bool baseMethod = false;  // a def of a base: a method of that name would override it
};

struct PythonClassSources
{
    std::vector<PythonGottenMember> members;
    // The toolkit's classes it derives from ("wx.Dialog"), as the toolkit's
    // modules name them.
    std::vector<wxString> toolkitBases;
    // Not empty: a source of members that can't be read, as a whole
    // sentence; the class is left alone.
    wxString unread;
};

// What the class `className` of the file (its lines, its name for
// messages) gets from outside its own body.
PythonClassSources ReadPythonClassSources(const SourceLines& lines, const wxString& fileName,
                                          const wxString& className, const PythonProjectModules& modules);

// The module a file of the package `package` means by `module` as its
// import writes it (".mixins", "..base", "shop.mixins"), as a dotted name;
// empty where a relative one reaches above the outermost package.
wxString PythonAbsoluteModule(const wxString& package, const wxString& module);

// The names `object` and `type` give every class (hasattr(cls, name)
// for a class with no other base): "__init__", "__eq__", "mro", ...
bool PythonRootMember(const wxString& name, wxString* owner);
