// The names of a new project, its starter resources and the creation of its
// files.
#include "project/Skeletons.h"

#include "model/Identifiers.h"

#include "codegen/SourceSkeletons.h"
#include "codegen/FileWriters.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/ToolBarItem.h"
#include "model/AtomicFile.h"
#include "model/ByteSink.h"
#include "model/Groups.h"
#include "model/ItemTypes.h"
#include "model/ResourceDocument.h"
#include "model/SafePath.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>
#include <iterator>
#include <vector>

// Both function names are repeated as text in kSkeletonNames below; a change here must be made
// there as well, or a class could take the new name.
const char kSkeletonMenuBarFunction[] = "MyMenuBarFunc";
const char kSkeletonToolBarFunction[] = "MyToolBarFunc";

namespace {

// Names the skeletons and the generated code use themselves: a class of
// that name would hide or replace them.
const char* const kSkeletonNames[] = {
    "wx", "Wx", "main", "App", "Frame", "Main", "Menu", "MenuBar", "ToolBar", "Window", "Dialog",
    "MessageDialog", "Point", "Size", "Event", "EventListener", "MenuIDs", "Bitmap", "System", "STAThread",
    "MyMenuBarFunc", "MyToolBarFunc", "CreateMyMenuBar", "CreateMyToolBar", "OnInit", "OnExit", "OnAbout",
    "OnQuit", "OnCloseWindow", "OnSize", "OnUpdateUI", "FindBin", "UNIVERSAL", "SUPER",
};

// The modules of Python's standard library (sys.stdlib_module_names of
// Debian 12's python3). A Python skeleton lies in the program's own
// directory, which Python searches first: a skeleton named after one of
// them would be imported in its place by the library or by wx itself, and
// the program would die at start.
const char* const kPythonStandardModules[] = {
    "__future__", "_abc", "_aix_support", "_ast", "_asyncio", "_bisect", "_blake2", "_bootsubprocess", "_bz2",
    "_codecs", "_codecs_cn", "_codecs_hk", "_codecs_iso2022", "_codecs_jp", "_codecs_kr", "_codecs_tw",
    "_collections", "_collections_abc", "_compat_pickle", "_compression", "_contextvars", "_crypt", "_csv",
    "_ctypes", "_curses", "_curses_panel", "_datetime", "_dbm", "_decimal", "_elementtree", "_frozen_importlib",
    "_frozen_importlib_external", "_functools", "_gdbm", "_hashlib", "_heapq", "_imp", "_io", "_json", "_locale",
    "_lsprof", "_lzma", "_markupbase", "_md5", "_msi", "_multibytecodec", "_multiprocessing", "_opcode", "_operator",
    "_osx_support", "_overlapped", "_pickle", "_posixshmem", "_posixsubprocess", "_py_abc", "_pydecimal", "_pyio",
    "_queue", "_random", "_scproxy", "_sha1", "_sha256", "_sha3", "_sha512", "_signal", "_sitebuiltins", "_socket",
    "_sqlite3", "_sre", "_ssl", "_stat", "_statistics", "_string", "_strptime", "_struct", "_symtable", "_thread",
    "_threading_local", "_tkinter", "_tokenize", "_tracemalloc", "_typing", "_uuid", "_warnings", "_weakref",
    "_weakrefset", "_winapi", "_zoneinfo", "abc", "aifc", "antigravity", "argparse", "array", "ast", "asynchat",
    "asyncio", "asyncore", "atexit", "audioop", "base64", "bdb", "binascii", "bisect", "builtins", "bz2", "cProfile",
    "calendar", "cgi", "cgitb", "chunk", "cmath", "cmd", "code", "codecs", "codeop", "collections", "colorsys",
    "compileall", "concurrent", "configparser", "contextlib", "contextvars", "copy", "copyreg", "crypt", "csv",
    "ctypes", "curses", "dataclasses", "datetime", "dbm", "decimal", "difflib", "dis", "distutils", "doctest",
    "email", "encodings", "ensurepip", "enum", "errno", "faulthandler", "fcntl", "filecmp", "fileinput", "fnmatch",
    "fractions", "ftplib", "functools", "gc", "genericpath", "getopt", "getpass", "gettext", "glob", "graphlib",
    "grp", "gzip", "hashlib", "heapq", "hmac", "html", "http", "idlelib", "imaplib", "imghdr", "imp", "importlib",
    "inspect", "io", "ipaddress", "itertools", "json", "keyword", "lib2to3", "linecache", "locale", "logging",
    "lzma", "mailbox", "mailcap", "marshal", "math", "mimetypes", "mmap", "modulefinder", "msilib", "msvcrt",
    "multiprocessing", "netrc", "nis", "nntplib", "nt", "ntpath", "nturl2path", "numbers", "opcode", "operator",
    "optparse", "os", "ossaudiodev", "pathlib", "pdb", "pickle", "pickletools", "pipes", "pkgutil", "platform",
    "plistlib", "poplib", "posix", "posixpath", "pprint", "profile", "pstats", "pty", "pwd", "py_compile", "pyclbr",
    "pydoc", "pydoc_data", "pyexpat", "queue", "quopri", "random", "re", "readline", "reprlib", "resource",
    "rlcompleter", "runpy", "sched", "secrets", "select", "selectors", "shelve", "shlex", "shutil", "signal", "site",
    "smtpd", "smtplib", "sndhdr", "socket", "socketserver", "spwd", "sqlite3", "sre_compile", "sre_constants",
    "sre_parse", "ssl", "stat", "statistics", "string", "stringprep", "struct", "subprocess", "sunau", "symtable",
    "sys", "sysconfig", "syslog", "tabnanny", "tarfile", "telnetlib", "tempfile", "termios", "textwrap", "this",
    "threading", "time", "timeit", "tkinter", "token", "tokenize", "tomllib", "trace", "traceback", "tracemalloc",
    "tty", "turtle", "turtledemo", "types", "typing", "unicodedata", "unittest", "urllib", "uu", "uuid", "venv",
    "warnings", "wave", "weakref", "webbrowser", "winreg", "winsound", "wsgiref", "xdrlib", "xml", "xmlrpc",
    "zipapp", "zipfile", "zipimport", "zlib", "zoneinfo",
};

// Python modules the program imports beyond the standard library.
const char* const kPythonImports[] = {"wx"};

// Compares exactly, with upper and lower case distinct: "Frame" is in the list of skeleton names,
// "frame" is not.
bool InList(const wxString& name, const char* const* list, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (name == list[i])
            return true;
    return false;
}

// Takes the length from the array itself, so a list can grow without a count to keep in step.
template <size_t N>
bool InList(const wxString& name, const char* const (&list)[N])
{
    return InList(name, list, N);
}

SkeletonProblem Problem(SkeletonField field, const wxString& message)
{
    return {field, message};
}

// One program file of the project, as UTF-8 bytes.
// extension is the script's, or "cpp" for both files of the C++ pair.
std::string SkeletonFileBytes(MarkerFile file, const char* extension, const SkeletonOptions& options,
                              const wxString& resourceClass)
{
    // The base has lost the extension of the project name, so the one added below is the sole
    // extension of the script, the header and the source.
    const wxString base = SkeletonBaseName(options);
    // Both C++ files are made with the same names, whichever is being written; the file argument
    // alone tells ProgramSkeleton which text to return. For base "demo" they are "demo.cpp" and
    // "demo.h". A script gets an empty header path.
    const bool cpp = options.language == CodeLanguage::Cpp;
    SkeletonNames names;
    names.path = base + "." + extension;
    names.headerPath = cpp ? base + ".h" : wxString();
    names.documentBase = base;
    // Carries the options over one by one. A new option has no effect on the program text until it
    // is copied here too.
    ProgramSkeletonChoices choices;
    choices.appClassName = options.appClassName;
    choices.frameClassName = options.frameClassName;
    choices.resourceClass = resourceClass;
    choices.menuBarFunction = kSkeletonMenuBarFunction;
    choices.toolBarFunction = kSkeletonToolBarFunction;
    choices.menuBar = options.menuBarSkeleton;
    choices.menuBarResource = options.useMenuBarResource;
    choices.toolBar = options.toolBarSkeleton;
    choices.toolBarResource = options.useToolBarResource;
    choices.statusBar = options.statusBarSkeleton;
    choices.onSize = options.onSizeHandler;
    choices.onCloseWindow = options.onCloseWindowHandler;
    choices.onQuit = options.onQuitHandler;
    choices.onUpdateUI = options.onUpdateUIHandler;
    choices.onAbout = options.onAboutHandler;
    // Joins the lines with a line feed after each, the last included. The length comes from the
    // converted buffer, because a line can take more bytes in UTF-8 than it has characters.
    std::string bytes;
    for (const wxString& line : ProgramSkeleton(file, names, choices)) {
        const wxScopedCharBuffer utf8 = line.utf8_str();
        bytes.append(utf8.data(), utf8.length());
        bytes += '\n';
    }
    return bytes;
}

// The class name depends on the document's path, so a temporary document is given the path that
// CreateSkeletonProject will set. Both must use SkeletonPath with "pnx", or the skeleton would
// call a class other than the generated one.
wxString ResourceClassName(const SkeletonOptions& options)
{
    ResourceDocument named;
    named.path = SkeletonPath(options, "pnx");
    return GetCSharpClassName(named);
}

// Makes an entry, gives it name and label from the same text and inserts it under the parent. The
// returned pointer lets the caller set an identifier or add entries below it; the entry stays in
// the tree.
MenuEntryItem* AddMenuEntry(ResourceItem* parent, const char* name, int subKind, int image, int selectedImage)
{
    auto* entry = new MenuEntryItem(parent);
    entry->SetType(desMenuItem, subKind, 0);
    entry->SetTreeImages(image, selectedImage);
    entry->SetName(name);
    entry->SetLabel(name);
    parent->InsertChild(entry, -1);
    return entry;
}

}  // namespace

// Removes the last extension, if there is one: "demo.pnx" and "demo" both give "demo", and
// "my.app.pnx" gives "my.app". File names, include names and module names are made from this one
// result, so they agree however the user typed the project name.
wxString SkeletonBaseName(const SkeletonOptions& options)
{
    wxFileName file;
    file.SetFullName(options.projectName);
    return file.GetName();
}

// DirName takes the whole text as a directory, so the last part of "/tmp/work" is not mistaken for
// a file name. With project "demo" and extension "pnx" the result there is "/tmp/work/demo.pnx".
wxString SkeletonPath(const SkeletonOptions& options, const char* extension)
{
    wxFileName file = wxFileName::DirName(options.directory);
    file.SetName(SkeletonBaseName(options));
    file.SetExt(extension);
    return file.GetFullPath();
}

// Returns an empty string for a usable name, and otherwise the reason as text; CheckSkeletonNames
// puts the name of the field in front of it.
wxString SkeletonIdentifierFault(const wxString& name)
{
    return IdentifierFault(name, CodeNameKind::ClassName);
}

bool IsPythonStandardModule(const wxString& name)
{
    return InList(name, kPythonStandardModules);
}

// Returns a copy of the list as strings, so callers do not depend on the array in this file.
std::vector<wxString> PythonStandardModules()
{
    return std::vector<wxString>(std::begin(kPythonStandardModules), std::end(kPythonStandardModules));
}

// Expects the name without its extension and returns an empty string when the language can use it.
// What is allowed depends on where the skeleton writes the name, so a change to the text of a
// skeleton may need a change here.
wxString SkeletonBaseNameFault(const wxString& base, CodeLanguage language)
{
    // Every base name stands in comment lines and file names.
    for (const wxUniChar c : base)
        if (c < 0x20 || c == 0x7f)
            return wxString::Format(_("The project name \"%s\" holds a control character."), base);
    // Spelled out as ASCII ranges because the usual character tests also accept letters such as
    // "é".
    auto plain = [](wxUniChar c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    // An empty text counts as a failure, so a caller that passes this test may read the first
    // character.
    auto allPlain = [&](const wxString& text) {
        for (const wxUniChar c : text)
            if (!plain(c))
                return false;
        return !text.empty();
    };
    switch (language) {
    // A leading digit is accepted here, since underscores come first in the guard: "2048" gives
    // "__2048_H__".
    case CodeLanguage::Cpp:
        // The header's include guard is "__", the name and "_H__".
        if (!allPlain(base))
            return wxString::Format(_("The project name \"%s\" names the C++ header's include guard: it must be "
                                      "letters A to Z, digits and \"_\"."),
                                    base);
        break;
    // The first character is read only after allPlain has ruled out an empty name.
    case CodeLanguage::Python:
        // The skeleton imports the generated module NAME_pnx.
        if (!allPlain(base) || (base[0] >= '0' && base[0] <= '9'))
            return wxString::Format(_("The project name \"%s\" names the generated Python module: it must be "
                                      "letters A to Z, digits and \"_\", and must not begin with a digit."),
                                    base);
        // A project "json" would put json.py beside the script and "wx" would put wx.py there,
        // each hiding the real module. "Json" passes, as the comparison is exact.
        if (IsPythonStandardModule(base) || InList(base, kPythonImports))
            return wxString::Format(_("A Python program named \"%s\" would be imported in place of the module \"%s\" "
                                      "that it needs, and would not start. Choose another project name."),
                                    base, base);
        break;
    // In a double-quoted Perl string "$" and "@" start a variable, a backslash an escape, and a
    // quote ends the string. A project "cash$" would give "cash$_pnx.pl", in which Perl reads a
    // variable $_pnx.
    case CodeLanguage::Perl:
        // The skeleton names its generated file in a double-quoted string.
        for (const wxUniChar c : base)
            if (c == '"' || c == '\\' || c == '$' || c == '@')
                return wxString::Format(_("The project name \"%s\" holds %s, which would change the Perl string "
                                          "that names the generated file."),
                                        base, wxString(c));
        break;
    case CodeLanguage::CSharp:
        // The generated class name is made from any file name.
        break;
    }
    // Reached when the checks of the language found nothing to refuse.
    return wxString();
}

// Builds the starter resources in a temporary document and collects names from them, so the list
// follows AddSkeletonResources without a second copy to maintain. The two function names are
// included whether or not the resources were chosen.
std::vector<wxString> SkeletonGeneratedNames(const SkeletonOptions& options)
{
    // The names the generated code of the starter resources declares at
    // file level: their functions and the identifiers of their entries.
    std::vector<wxString> names{kSkeletonMenuBarFunction, kSkeletonToolBarFunction};
    ResourceDocument scratch;
    // Items still to visit. The pointers belong to the temporary document and are valid only while
    // it exists, which is why names are copied out as strings.
    std::vector<const ResourceItem*> pending;
    for (const ResourceItem* resource : AddSkeletonResources(scratch, options))
        pending.push_back(resource);
    // Visits the whole tree with a stack instead of recursion. The order of the result carries no
    // meaning, as CheckSkeletonNames only searches it.
    while (!pending.empty()) {
        const ResourceItem* item = pending.back();
        pending.pop_back();
        // Identifiers that begin with "wx", such as wxID_ABOUT, come from the library and are left
        // out; CheckSkeletonNames refuses class names with that prefix anyway.
        if (const auto* entry = dynamic_cast<const MenuEntryItem*>(item))
            if (!entry->GetIdName().empty() && !entry->GetIdName().StartsWith("wx"))
                names.push_back(entry->GetIdName());
        for (const ResourceItem* child : item->GetChildren())
            pending.push_back(child);
    }
    return names;
}

// Returns the first problem found, with the field it belongs to, or a default SkeletonProblem when
// the names can be used. The project name is checked before the classes, because the resource
// class name they are compared with is made from it.
SkeletonProblem CheckSkeletonNames(const SkeletonOptions& options)
{
    const wxString& project = options.projectName;
    if (project.empty())
        return Problem(SkeletonField::ProjectName, _("Missing project name."));
    // Must come before the base name is taken, since the name is later joined to the chosen
    // directory and a path in it would lead elsewhere.
    if (!IsBareFileName(project))
        return Problem(SkeletonField::ProjectName,
                       wxString::Format(_("The project name \"%s\" must be a file name without a directory."),
                                        project));
    const wxString base = SkeletonBaseName(options);
    wxString fault = SkeletonBaseNameFault(base, options.language);
    if (!fault.empty())
        return Problem(SkeletonField::ProjectName, fault);

    // Lets both class names go through the same tests while a problem still points to its own
    // field.
    struct ClassField
    {
        SkeletonField field;
        // A reference into the options, valid for the length of this call.
        const wxString& name;
        // Marked for translation in the table below but stored untranslated; wxGetTranslation
        // translates it when the message is built.
        const char* what;
    };
    const ClassField classes[] = {
        {SkeletonField::AppClassName, options.appClassName, wxTRANSLATE("application class")},
        {SkeletonField::FrameClassName, options.frameClassName, wxTRANSLATE("main frame class")},
    };
    const wxString resourceClass = ResourceClassName(options);
    const std::vector<wxString> generated = SkeletonGeneratedNames(options);
    // A name that is no valid identifier is reported as such, and the comparison with reserved
    // names runs only for valid ones. "wxMyApp" fails by its prefix, "Frame" by the list, and a
    // class named like the generated resource class by the comparison with resourceClass.
    for (const ClassField& c : classes) {
        fault = SkeletonIdentifierFault(c.name);
        if (fault.empty() && (c.name.StartsWith("wx") || InList(c.name, kSkeletonNames) || c.name == resourceClass ||
                              std::find(generated.begin(), generated.end(), c.name) != generated.end()))
            fault = wxString::Format(_("\"%s\" is a name the program uses itself."), c.name);
        if (!fault.empty())
            return Problem(c.field,
                           wxString::Format(_("The name of the %s: %s"), wxGetTranslation(c.what), fault));
    }
    // Two classes of one name cannot stand in the same program. This is checked last, when both
    // names are known to be usable, and is reported for the frame.
    if (options.appClassName == options.frameClassName)
        return Problem(SkeletonField::FrameClassName,
                       _("The application class and the main frame class need different names."));
    return SkeletonProblem();
}

// Returns path and contents of the program files without writing anything: a source and a header
// for C++, one script for the other languages. The C++ header is given the source's extension on
// purpose, as SkeletonFileBytes derives both names from it.
std::vector<SkeletonFile> SkeletonFiles(const SkeletonOptions& options)
{
    const wxString resourceClass = ResourceClassName(options);
    const char* extension = LanguageRow(options.language).fileExtension;
    if (options.language == CodeLanguage::Cpp)
        return {{SkeletonPath(options, extension),
                 SkeletonFileBytes(MarkerFile::CppSource, extension, options, resourceClass)},
                {SkeletonPath(options, "h"), SkeletonFileBytes(MarkerFile::CppHeader, extension, options, resourceClass)}};
    return {{SkeletonPath(options, extension),
             SkeletonFileBytes(ScriptMarkerFile(options.language), extension, options, resourceClass)}};
}

// Adds the chosen resources to the document, which keeps them, and returns the menu bar and tool
// bar items so that a caller can remove them again. The menu entries are not in the result,
// because they hang below the menu bar. With neither option chosen the result is empty and the
// document unchanged.
std::vector<ResourceItem*> AddSkeletonResources(ResourceDocument& doc, const SkeletonOptions& options)
{
    std::vector<ResourceItem*> added;
    if (options.useMenuBarResource) {
        auto* menuBar = new MenuBarResourceItem(kSkeletonMenuBarFunction, doc.menuBars.get());
        doc.menuBars->InsertChild(menuBar, -1);
        // The tree images of a menu and of an item.
        MenuEntryItem* file = AddMenuEntry(menuBar, "File", desMenuItemSubMenu, 7, 7);
        // The identifiers are the standard ones that the skeleton's handlers are bound to, so the
        // entries work without further setup. The menu built by hand in the skeleton follows the
        // same options.
        if (options.onAboutHandler)
            AddMenuEntry(file, "About", desMenuItemNormal, 2, -1)->SetIdName("wxID_ABOUT");
        if (options.onQuitHandler)
            AddMenuEntry(file, "Quit", desMenuItemNormal, 2, -1)->SetIdName("wxID_EXIT");
        added.push_back(menuBar);
    }
    if (options.useToolBarResource) {
        auto* toolBar = new ToolBarResourceItem(kSkeletonToolBarFunction, doc.toolBars.get());
        doc.toolBars->InsertChild(toolBar, -1);
        added.push_back(toolBar);
    }
    return added;
}

// Lists the files that creating the project would write: the project file, the program files, then
// the generated outputs. The project file must stay first, as its path is used below to work out
// the output paths.
std::vector<wxString> SkeletonTargets(const SkeletonOptions& options)
{
    std::vector<wxString> targets{SkeletonPath(options, "pnx")};
    for (const SkeletonFile& file : SkeletonFiles(options))
        targets.push_back(file.path);
    ResourceDocument named;
    named.path = targets.front();
    for (OutputKind kind : OutputKindsOf(options.language))
        targets.push_back(OutputPath(named, kind));
    return targets;
}

// Lets a caller ask before anything is overwritten. Exists is also true for a directory of that
// name, which would stand in the way just as a file does.
std::vector<wxString> ExistingSkeletonTargets(const SkeletonOptions& options)
{
    std::vector<wxString> existing;
    for (const wxString& path : SkeletonTargets(options))
        if (wxFileName::Exists(path))
            existing.push_back(path);
    return existing;
}

// Adds the new items to the document, names it and saves it, then writes the program files and at
// last the generated code. The first failure skips the remaining steps and leads to the rollback
// at the end. The names are not checked here, so CheckSkeletonNames should have accepted the
// options before.
bool CreateSkeletonProject(ResourceDocument& doc, const SkeletonOptions& options, wxString* error,
                           std::vector<ResourceItem*>* addedItems)
{
    const wxString base = SkeletonBaseName(options);
    // Path and unnamed flag are kept for the rollback, since both change before the first write
    // can fail.
    const wxString oldPath = doc.path;
    const bool oldUnnamed = doc.unnamed;
    std::vector<ResourceItem*> added;
    // The source-file entry names the files without their directory.
    switch (options.language) {
    // A C++ entry stands for the pair of files, so it is one item with two names; the scripts have
    // one name each.
    case CodeLanguage::Cpp:
        added.push_back(new CppSourceFileItem(base + ".cpp", base + ".h", doc.cppSources.get()));
        break;
    case CodeLanguage::Python:
        added.push_back(new PythonSourceFileItem(base + ".py", doc.pythonSources.get()));
        break;
    case CodeLanguage::Perl:
        added.push_back(new PerlSourceFileItem(base + ".pl", doc.perlSources.get()));
        break;
    case CodeLanguage::CSharp:
        added.push_back(new CSharpSourceFileItem(base + ".cs", doc.csSources.get()));
        break;
    }
    // The switch must have added exactly one item, because front() of an empty vector is
    // undefined. A new language therefore needs a case above. The item was given its parent in the
    // constructor but becomes its child only here.
    added.front()->GetParent()->InsertChild(added.front(), -1);
    // The resources come first, so that the saved file and the generated
    // code hold them and the skeleton builds at once.
    for (ResourceItem* resource : AddSkeletonResources(doc, options))
        added.push_back(resource);
    doc.path = SkeletonPath(options, "pnx");
    doc.unnamed = false;

    // Receives the reason of whichever step fails and is passed to the caller at the end.
    wxString why;
    // Saving comes after the path is set and before the other files, so a project that cannot be
    // saved leaves no program files behind.
    bool ok = doc.Save(&why);
    if (!ok)
        why = wxString::Format(_("Could not write file %s\n%s"), doc.path, why);
    if (ok) {
        for (const SkeletonFile& file : SkeletonFiles(options)) {
            wxString fileError;
            // Stops at the first file that fails, and the generated outputs are then not
            // attempted.
            if (!WriteFileSafely(file.path, file.bytes, &fileError)) {
                why = wxString::Format(_("Could not write file %s\n%s"), file.path, fileError);
                ok = false;
                break;
            }
        }
    }
    if (ok) {
        // The outputs of the language are written together or not at all.
        std::vector<GeneratedOutput> outputs;
        // The outputs are generated in memory first and written in one call afterwards. Generation
        // reads the document, which by now holds the new path and the starter resources.
        for (OutputKind kind : OutputKindsOf(options.language))
            outputs.push_back(GenerateOutput(doc, kind));
        ok = WriteGeneratedOutputs(outputs, &why);
    }
    // The items belong to the document; the caller gets pointers to them, the source-file entry
    // first and the resources after it. On failure addedItems is left as it was.
    if (ok) {
        if (addedItems)
            *addedItems = added;
        return true;
    }
    // Takes the new items out again and then restores path and flag, so the document in memory is
    // as it was before the call. The vector holds top-level items only, so none of them is a child
    // of another one in the loop.
    for (ResourceItem* item : added)
        item->GetParent()->DeleteChild(item);
    doc.path = oldPath;
    doc.unnamed = oldUnnamed;
    if (error)
        *error = why;
    return false;
}
