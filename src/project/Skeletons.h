// Application skeletons: from the new-project choices, the text of a
// complete starter program in C++ (header and source), Python, Perl or C#,
// the starter menubar and toolbar resources it builds its frame's bars
// from, and the whole creation of a new project on disk.
//
// Everything here is free of windows: the new-project dialog only collects
// the choices, asks about files that exist and shows what went wrong.
//
// The skeletons carry the marker comments (codegen/Markers.h) at which the
// code wizards later add classes, bindings, methods and handlers. Their text
// is UTF-8 with LF line ends; every name that goes into it has passed
// CheckSkeletonNames.
#pragma once

#include "codegen/Language.h"

#include <wx/string.h>

#include <string>
#include <vector>

class ResourceDocument;
class ResourceItem;

// The choices of the new-project dialog; the defaults are the dialog's.
struct SkeletonOptions
{
    wxString directory;
    wxString projectName;  // the base name of every file; an extension typed after it is dropped
    CodeLanguage language = CodeLanguage::Cpp;
    wxString appClassName = "MyApp";
    wxString frameClassName = "MyFrame";
    bool menuBarSkeleton = true;
    bool useMenuBarResource = true;
    bool toolBarSkeleton = true;
    bool useToolBarResource = true;
    bool statusBarSkeleton = true;
    bool onSizeHandler = false;
    bool onCloseWindowHandler = true;
    bool onQuitHandler = true;
    bool onUpdateUIHandler = false;
    bool onAboutHandler = true;
};

// The function names of the starter resources, which the skeletons call.
extern const char kSkeletonMenuBarFunction[];  // "MyMenuBarFunc"
extern const char kSkeletonToolBarFunction[];  // "MyToolBarFunc"

// ---- Names -----------------------------------------------------------------

// The base name of the project's files: the project name without what
// follows its last dot ("my.app" gives "my"; a leading dot is no extension).
wxString SkeletonBaseName(const SkeletonOptions& options);
// The full path of a project file: the directory, the base name, a dot and
// the extension ("pnx", "cpp", "h", "py", "pl", "cs").
wxString SkeletonPath(const SkeletonOptions& options, const char* extension);

// Which field a refusal is about, so the dialog can put the focus there.
enum class SkeletonField { None, Directory, ProjectName, AppClassName, FrameClassName };

struct SkeletonProblem
{
    SkeletonField field = SkeletonField::None;
    wxString message;  // translated; empty when the names are fine
    bool Ok() const { return message.empty(); }
};

// Why name cannot be a class or module name in the generated programs, or
// empty when it can: an identifier in all four languages, no keyword.
// The one place that decides what an identifier is for the skeletons.
wxString SkeletonIdentifierFault(const wxString& name);

// Why the base name cannot name a project of that language, or empty when
// it can. It is looked at only where it stands: in file names and comments
// (every language), in the C++ header's include guard, as the name of the
// generated Python module (which must be an identifier, and the skeleton
// must not take the place of a module of Python's library or of wx), and in
// the Perl string that names the generated file. Keywords don't matter: no
// language writes the base name as a word of its own.
wxString SkeletonBaseNameFault(const wxString& base, CodeLanguage language);

// Whether name is a module of Python's standard library.
bool IsPythonStandardModule(const wxString& name);
// The modules of Python's standard library, sorted, as the program knows them.
std::vector<wxString> PythonStandardModules();

// The names the generated code of the chosen starter resources declares at
// file level (functions, identifier constants): a class of that name would
// clash with them.
std::vector<wxString> SkeletonGeneratedNames(const SkeletonOptions& options);

// Checks the names the skeleton writes into code and file names, in the
// order of the dialog's fields: the project name (missing, not a bare file
// name, SkeletonBaseNameFault for the chosen language), then the two class
// names (no identifier, one of the names the skeletons or the generated code
// use themselves, the same for both). The directory is not looked at.
SkeletonProblem CheckSkeletonNames(const SkeletonOptions& options);

// ---- Skeleton texts ---------------------------------------------------------------

// One file of a new project, not yet on disk.
struct SkeletonFile
{
    wxString path;
    std::string bytes;
};

// The skeleton files of the chosen language (C++: the source, then the
// header), written from the same templates as the editor's new files
// (codegen/SourceSkeletons.h): UTF-8, LF line ends.
std::vector<SkeletonFile> SkeletonFiles(const SkeletonOptions& options);

// ---- Resources ------------------------------------------------------------------

// Adds the starter resources to the document's groups (not to any tree):
// with useMenuBarResource a menubar "MyMenuBarFunc" holding the menu "File"
// with "About" (wxID_ABOUT) and "Quit" (wxID_EXIT) as their handlers are
// chosen; with useToolBarResource an empty toolbar "MyToolBarFunc". Returns
// the resources added, in that order.
std::vector<ResourceItem*> AddSkeletonResources(ResourceDocument& doc, const SkeletonOptions& options);

// ---- The whole project ---------------------------------------------------------------

// Every file a new project writes, in the order it writes them: the
// resource file, the skeleton files, the generated code of the language.
std::vector<wxString> SkeletonTargets(const SkeletonOptions& options);
// The targets that exist already (they are only replaced when the user agrees).
std::vector<wxString> ExistingSkeletonTargets(const SkeletonOptions& options);

// Turns an empty document into the new project and writes its files:
// names the document after the project, adds the source-file entry of the
// language and the starter resources, saves the resource file, writes the
// skeleton and the generated code, each file safely. The names must have
// passed CheckSkeletonNames. On failure nothing of the document changes
// (what was added is taken out again, its name and state are restored), and
// the message names the file that could not be written; files written
// before it stay. On success added (when given) holds the items added to
// the document: the source-file entry, then the resources.
bool CreateSkeletonProject(ResourceDocument& doc, const SkeletonOptions& options, wxString* error,
                           std::vector<ResourceItem*>* added = nullptr);
