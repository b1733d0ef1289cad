// What the Python speller reads before it decides a spelling, and the
// routes by which the file gets the generated module: kept apart from the
// lookup that decides (PythonNameSpelling.cpp), which only asks these.
// The file's imports, deletions and module-level bindings are read once
// for its lines (PythonFileImports); the speller's constructor takes them
// with the scopes of the place the new code goes. A package of the
// project stands for the generated module where its __init__.py gives the
// module's names (Exports), and a name that a call binds to the module
// ("ui = _load_beside('shop_pnx')") is read as an import of it
// (AddRouteImports).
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
#include "wizards/PythonNameSpeller.h"

#include "wizards/SourceIndent.h"

#include "reading/python/PythonModuleEffects.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace pyspell {

bool IsGeneratedModule(const wxString& module, const wxString& wanted)
{
    const wxString last = module.AfterLast('.');
    return wanted.empty() ? last.EndsWith("_pnx") : last == wanted;
}

bool IsToolkitModule(const wxString& module)
{
    return module == "wx" || module.StartsWith("wx.");
}

wxString SubmodulePath(const PythonImport& import)
{
    return import.module.EndsWith(".") ? import.module + import.name : import.module + "." + import.name;
}

wxString GeneratedModulePath(const PythonImport& import, const wxString& wanted, bool submodule)
{
    if (import.name.empty() || import.name == "*" || (!submodule && !IsGeneratedModule(import.name, wanted)))
        return import.module;
    return SubmodulePath(import);
}

namespace {

// The module's bindings, each where it stands on its statement's lines,
// without an annotation that gives no value ("ID_BUY: int" binds nothing
// at the module's level).
std::vector<ModuleBinding> ReadModuleBindings(const SourceStructure& reading,
                                              const std::vector<PlacedPythonLine>& placed)
{
    std::vector<ModuleBinding> bindings;
    // The module's bindings that each statement's own reading holds, by its
    // line, in their order; each taken once.
    std::map<int, std::vector<PythonStatementBinding>> statements;
    for (const DeclaredName& top : reading.topNames) {
        const bool placedLine = top.line >= 0 && static_cast<size_t>(top.line) < placed.size();
        const PlacedPythonLine* line = placedLine ? &placed[static_cast<size_t>(top.line)] : nullptr;
        const bool inFunction = line && line->scoped.scope >= 0;
        if (!line || inFunction) {
            bindings.push_back({top.name, top.line, inFunction});
            continue;
        }
        auto read = statements.find(top.line);
        if (read == statements.end())
            read = statements.emplace(top.line, PythonBindingsOfStatement(placed, top.line)).first;
        std::vector<PythonStatementBinding>& own = read->second;
        const auto found = std::find_if(own.begin(), own.end(), [&](const PythonStatementBinding& binding) {
            return binding.name == top.name;
        });
        if (found == own.end()) {
            bindings.push_back({top.name, top.line, false});
            continue;
        }
        const bool annotates = found->annotates;
        const size_t at = found->at;
        own.erase(found);
        if (!annotates)
            bindings.push_back({top.name, top.line, false, at});
    }
    return bindings;
}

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

// Where a name joins the list of a "from . import a, b" statement (the
// file's own package, whose names the file lists as it re-exports them) on
// its own line: the line's text up to the list's last name (*head) and what
// follows it (*tail: blanks and a comment), so that head + ", NAME" + tail
// is the line with the name added. False for a statement that goes on over
// several lines (brackets, a backslash), shares its line with another
// (";"), or holds its list in brackets: a name joins those otherwise.
bool ListEnd(const std::vector<PlacedPythonLine>& placed, const PythonImport& import, wxString* head, wxString* tail)
{
    const bool ownPackage = !import.module.empty() && import.module.find_first_not_of('.') == wxString::npos;
    if (!ownPackage || import.name.empty() || import.name == "*" || import.end != import.line + 1)
        return false;
    const PlacedPythonLine& line = placed[static_cast<size_t>(import.line)];
    const std::string& code = line.code;
    if (code.find_first_of("();\\") != std::string::npos)
        return false;
    const size_t last = code.find_last_not_of(" \t\f");
    if (last == std::string::npos || last + 1 > line.text.size())
        return false;
    *head = wxString::FromUTF8(line.text.data(), last + 1);
    *tail = wxString::FromUTF8(line.text.data() + last + 1, line.text.size() - last - 1);
    return true;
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
    std::vector<ModuleBinding> codeBindings;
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
    for (const PythonCodeBinding& code : ReadPythonCodeBindings(placed))
        read.codeBindings.push_back({wxString(), code.line, code.inBody, code.at});
    std::vector<wxString> functions;
    for (const DialogFunctionEntry& entry : CollectDialogFunctions(markerLines))
        functions.push_back(entry.function);
    read.routes = ReadPythonModuleRoutes(placed, read.imports, module, functions);
    return read;
}

}  // namespace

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
    m_codeBindings = file.codeBindings;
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
        ListLineEnd end;
        end.extends = m_place.extendImports && ListEnd(placed, import, &end.head, &end.tail);
        m_listEnds.push_back(end);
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
        import.at = only->at;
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
        m_listEnds.push_back(ListLineEnd());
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

std::vector<PythonPackageRebinding> FileRebindings(const PythonFolder& folder, const wxString& fileName,
                                                   const wxString& module, const std::vector<PythonImport>& imports)
{
    std::vector<PythonPackageRebinding> done;
    const PythonModuleReader read = PythonFolderReader(folder);
    if (folder.package.empty() || !read)
        return done;
    const wxString file = folder.package + "." + fileName.BeforeLast('.');
    const wxString outermost = folder.package.BeforeFirst('.');
    for (const PythonImport& import : imports) {
        // Another project's module never runs the project's code.
        if (!import.runs || PythonProjectPackage(folder.package, import.module).empty())
            continue;
        for (PythonPackageRebinding& rebinding :
             ReadPythonImportRebindings(import, file, false, outermost, module, read))
            done.push_back(std::move(rebinding));
    }
    return done;
}

bool ReadPackageExports(const PythonFolder& folder, const wxString& module, const wxString& package,
                        const std::vector<PythonPackageRebinding>& file, PythonPackageExports* exports)
{
    using Taking = PythonPackageExports::Taking;
    SourceLines lines;
    if (!folder.readInit || !folder.readInit(package, &lines))
        return false;
    *exports = ReadPythonPackageExports(PlacePythonLines(lines), module, package, folder.package,
                                        PythonFolderReader(folder));
    for (const PythonPackageRebinding& done : file) {
        if (!done.name.empty() && done.package != package)
            continue;
        Taking taking{Taking::Kind::RunsModule, done.name, done.name, done.module, -1, -1};
        taking.module = done.module;
        taking.modulePackage = done.isPackage;
        taking.moduleLine = done.line;
        taking.moduleEnd = done.end;
        taking.what = done.what;
        exports->takings.push_back(taking);
        auto& reexports = exports->reexports;
        if (done.name.empty()) {
            exports->anyLost = true;
            reexports.clear();
            continue;
        }
        exports->lost.push_back(done.name);
        reexports.erase(std::remove_if(reexports.begin(), reexports.end(),
                                       [&](const PythonPackageExports::Reexport& reexport) {
                                           return reexport.bound == done.name;
                                       }),
                        reexports.end());
    }
    return true;
}

const PythonPackageExports* PythonNameSpeller::Exports(const wxString& module) const
{
    const wxString package = PythonProjectPackage(m_folder.package, module);
    if (package.empty() || !m_folder.readInit)
        return nullptr;
    const auto kept = m_exports.find(package);
    if (kept != m_exports.end())
        return kept->second.get();
    // The file's own imports, not the routes read as imports.
    if (!m_fileRebindings) {
        const auto routes = m_imports.begin() + static_cast<std::ptrdiff_t>(m_routeImports);
        m_fileRebindings =
            FileRebindings(m_folder, m_fileName, m_module, std::vector<PythonImport>(m_imports.begin(), routes));
    }
    std::unique_ptr<PythonPackageExports>& read = m_exports[package];
    PythonPackageExports exports;
    if (ReadPackageExports(m_folder, m_module, package, *m_fileRebindings, &exports))
        read = std::make_unique<PythonPackageExports>(std::move(exports));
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

bool PythonNameSpeller::GivesAs(const wxString& module, const wxString& name, const wxString& as) const
{
    if (IsGeneratedModule(module, m_module))
        return as == name;
    const PythonPackageExports* exports = Exports(module);
    return exports && exports->BindsAs(name, as);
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

}  // namespace pyspell
