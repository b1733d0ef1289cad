// What one of the project's modules does to the project's packages as it
// runs (reading/python/PythonModuleEffects.h).
#include "reading/python/PythonModuleEffects.h"

#include "codegen/Utf8Text.h"
#include "reading/python/PythonStatementText.h"
#include "reading/python/PythonStatements.h"

#include <wx/arrstr.h>
#include <wx/intl.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>

using namespace pyreading;

namespace {

// Modules of the standard library (and the toolkit) that a module may
// import without running any of the project's code: none of them imports
// the project's packages.
constexpr std::string_view kQuietModules[] = {
    "__future__", "abc",       "argparse",  "array",      "ast",      "asyncio",  "atexit",    "base64",
    "bisect",     "builtins",  "calendar",  "collections", "configparser", "contextlib", "copy", "csv",
    "ctypes",     "dataclasses", "datetime", "decimal",   "difflib",  "enum",     "errno",     "fnmatch",
    "fractions",  "functools", "gc",        "gettext",    "glob",     "hashlib",  "heapq",     "html",
    "importlib",  "inspect",   "io",        "itertools",  "json",     "locale",   "logging",   "math",
    "operator",   "os",        "pathlib",   "pickle",     "platform", "pprint",   "queue",     "random",
    "re",         "shutil",    "signal",    "socket",     "sqlite3",  "string",   "struct",    "subprocess",
    "sys",        "tempfile",  "textwrap",  "threading",  "time",     "traceback", "types",    "typing",
    "unicodedata", "urllib",   "uuid",      "warnings",   "weakref",  "wx",       "xml",       "zipfile",
    "zlib"};

// The project's modules one reading runs through, at most: past these a
// project's imports say no more than that anything may be bound.
constexpr size_t kMostModules = 48;

// Where the code calls a reload ("importlib.reload(m)", "reload(m)"), or npos.
size_t ReloadCallAt(std::string_view code)
{
    for (size_t at = code.find("reload"); at != std::string_view::npos; at = code.find("reload", at + 1))
        if (WordAt(code, at) == "reload") {
            const size_t call = SkipBlankBytes(code, at + 6);
            if (call < code.size() && code[call] == '(')
                return at;
        }
    return std::string_view::npos;
}

bool HasWord(std::string_view code, std::string_view word)
{
    for (size_t at = code.find(word); at != std::string_view::npos; at = code.find(word, at + 1))
        if (WordAt(code, at) == word)
            return true;
    return false;
}

// Whether what ends at `after` in the statement's code is a target it
// binds or deletes: "del" deletes every one, an assignment ("=", "+=")
// binds what stands before it.
bool Stores(std::string_view code, size_t after, std::string_view first)
{
    if (first == "del")
        return true;
    if (after >= code.size())
        return false;
    if (code[after] == '=')
        return after + 1 >= code.size() || code[after + 1] != '=';
    for (const std::string_view op : {"+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "@=", "//=", "**=", "<<=", ">>="})
        if (code.substr(after, op.size()) == op)
            return true;
    return false;
}

// One reading: the modules run so far, and what they did.
class ModuleRun
{
public:
    ModuleRun(const wxString& outermost, const wxString& generated, const PythonModuleReader& read)
        : m_outermost(outermost), m_generated(generated), m_read(read)
    {
    }

    // Runs what an import in the module `from` (a package's __init__.py
    // where `fromPackage`) runs; the import's line there for what it does.
    void RunImport(const PythonImport& import, const wxString& from, bool fromPackage, int line, int end,
                   std::map<wxString, wxString>* aliases);
    void RunModule(const wxString& module, const wxString& from, bool fromPackage, int line, int end);

    // The module and the packages above it run before its own code does:
    // an import of them there runs nothing again.
    void Running(const wxString& module)
    {
        wxString prefix;
        for (const wxString& part : wxSplit(module, '.')) {
            prefix = prefix.empty() ? part : prefix + "." + part;
            m_run.insert(prefix);
        }
    }

    std::vector<PythonPackageRebinding> done;

private:
    void Any(const wxString& from, bool fromPackage, int line, int end, const wxString& what)
    {
        done.push_back({wxString(), wxString(), from, fromPackage, line, end, what});
    }
    // The project's module a path names, as the module `from` in the
    // package `package` writes it; empty for another project's.
    wxString Project(const wxString& package, const wxString& path) const
    {
        if (path.StartsWith("."))
            return PythonProjectPackage(package, path);
        return !m_outermost.empty() && path.BeforeFirst('.') == m_outermost ? path : wxString();
    }
    // Runs each package on the path and the module itself.
    bool RunPath(const wxString& module, const wxString& from, bool fromPackage, int line, int end)
    {
        wxString prefix;
        for (const wxString& part : wxSplit(module, '.')) {
            prefix = prefix.empty() ? part : prefix + "." + part;
            RunModule(prefix, from, fromPackage, line, end);
        }
        return true;
    }
    bool Exists(const wxString& module)
    {
        const auto known = m_exists.find(module);
        if (known != m_exists.end())
            return known->second;
        SourceLines lines;
        bool isPackage = false;
        const bool found = m_read && m_read(module, &lines, &isPackage);
        m_exists[module] = found;
        return found;
    }

    wxString m_outermost;
    wxString m_generated;
    const PythonModuleReader& m_read;
    std::set<wxString> m_run;
    std::map<wxString, bool> m_exists;
};

void ModuleRun::RunImport(const PythonImport& import, const wxString& from, bool fromPackage, int line, int end,
                       std::map<wxString, wxString>* aliases)
{
    const wxString package = fromPackage ? from : from.BeforeLast('.');
    const wxString base = Project(package, import.module);
    if (base.empty()) {
        if (import.module.StartsWith(".") || PythonImportIsQuiet(import.module))
            return;
        Any(from, fromPackage, line, end,
            wxString::Format(_("imports %s, whose code isn't read"), import.module));
        return;
    }
    RunPath(base, from, fromPackage, line, end);
    if (import.name.empty()) {
        // "import shop.gui" binds shop; "import shop.gui as ui" the module.
        if (aliases)
            (*aliases)[import.bound.BeforeFirst('.')] =
                import.bound.Find('.') != wxNOT_FOUND || import.bound == import.module ? base.BeforeFirst('.')
                                                                                        : base;
        return;
    }
    if (import.name == "*")
        return;
    const wxString sub = base + "." + import.name;
    if (Exists(sub)) {
        RunModule(sub, from, fromPackage, line, end);
        if (aliases)
            (*aliases)[import.bound] = sub;
    } else if (aliases) {
        aliases->erase(import.bound);
    }
}

void ModuleRun::RunModule(const wxString& module, const wxString& from, bool fromPackage, int line, int end)
{
    // The generated module binds its own names and nothing else.
    const wxString last = module.AfterLast('.');
    if ((m_generated.empty() ? last.EndsWith("_pnx") : last == m_generated) || !m_run.insert(module).second)
        return;
    if (m_run.size() > kMostModules) {
        Any(from, fromPackage, line, end,
            wxString::Format(_("imports %s, past the modules the wizards read"), module));
        return;
    }
    SourceLines lines;
    bool isPackage = false;
    if (!m_read || !m_read(module, &lines, &isPackage)) {
        Any(from, fromPackage, line, end, wxString::Format(_("imports %s, whose code can't be read"), module));
        return;
    }
    m_exists[module] = true;
    const std::vector<PlacedPythonLine> placed = PlacePythonLines(lines);
    const std::vector<PythonImport> imports = ReadPythonImports(placed);
    // The names of the module that name the project's packages and
    // modules ("shop" of "import shop"), as its imports bind them.
    std::map<wxString, wxString> aliases;
    std::map<int, bool> importLines;
    for (const PythonImport& import : imports) {
        importLines[import.line] = true;
        if (!import.runs)
            continue;
        RunImport(import, module, isPackage, import.line, import.end, &aliases);
    }
    // What the module's statements bind through those names, anywhere in
    // it (a function's whenever it is called).
    JoinedStatement statement;
    for (size_t i = 0; i < placed.size(); ++i) {
        if (!placed[i].scoped.line.StartsStatement())
            continue;
        JoinStatementInto(placed, i, &statement);
        const int line = static_cast<int>(i);
        const int end = static_cast<int>(statement.end);
        i = statement.end - 1;
        const std::string& code = statement.code;
        const PythonStatement read = ReadPythonStatement(code, statement.opensBlock);
        if (ReloadCallAt(code) != std::string_view::npos) {
            Any(module, isPackage, line, end, _("reloads a module, which runs its code again"));
            continue;
        }
        bool byCode = false;
        for (const std::string_view word : {"setattr", "exec", "__dict__", "modules", "__import__"})
            byCode = byCode || HasWord(code, word);
        byCode = byCode || (HasWord(code, "import_module") && !importLines.count(line));
        if (byCode) {
            Any(module, isPackage, line, end,
                _("binds names by code (sys.modules, setattr, exec, a __dict__), which isn't read"));
            continue;
        }
        if (importLines.count(line))
            continue;
        const std::string_view first = WordAt(code, SkipBlankBytes(code, 0));
        for (const PythonBinding& binding : read.bindings) {
            if (binding.owner.empty())
                continue;
            const wxString owner = WideFromUtf8(binding.owner);
            const auto alias = aliases.find(owner.BeforeFirst('.'));
            if (alias == aliases.end())
                continue;
            const wxString target =
                owner.Find('.') == wxNOT_FOUND ? alias->second : alias->second + "." + owner.AfterFirst('.');
            // An attribute of an object of a package's binds no name of it.
            if (owner.Find('.') != wxNOT_FOUND && !Exists(target))
                continue;
            const wxString name = WideFromUtf8(binding.name);
            done.push_back({target, name, module, isPackage, line, end,
                            wxString::Format(_("binds %s of the package %s"), name, target)});
        }
        // Every other use of such a name: "del shop.ID_BUY" unbinds its
        // name; the package handed on ("f(shop)", "p = shop") may have any
        // bound.
        for (const auto& [name, target] : aliases) {
            const std::string word = name.utf8_string();
            for (size_t at = code.find(word); at != std::string::npos; at = code.find(word, at + 1)) {
                if (WordAt(code, at) != word || (at > 0 && code[at - 1] == '.'))
                    continue;
                const size_t after = SkipBlankBytes(code, at + word.size());
                if (after < code.size() && code[after] == '.') {
                    // The chain of attributes: "shop.gui.ID_OPEN".
                    std::vector<wxString> chain;
                    size_t next = after;
                    while (next < code.size() && code[next] == '.') {
                        const size_t attr = SkipBlankBytes(code, next + 1);
                        const std::string_view attribute = WordAt(code, attr);
                        if (attribute.empty())
                            break;
                        chain.push_back(WideFromUtf8(std::string(attribute)));
                        next = SkipBlankBytes(code, attr + attribute.size());
                    }
                    // The statement's own reading holds "shop.NAME = ...".
                    if (chain.empty() || (chain.size() == 1 && first != "del") || !Stores(code, next, first))
                        continue;
                    wxString owner = target;
                    for (size_t k = 0; k + 1 < chain.size(); ++k)
                        owner += "." + chain[k];
                    // An attribute of an object of a package's binds no name of it.
                    if (owner != target && !Exists(owner))
                        continue;
                    done.push_back({owner, chain.back(), module, isPackage, line, end,
                                    wxString::Format(first == "del" ? _("deletes %s of the package %s")
                                                                    : _("binds %s of the package %s"),
                                                     chain.back(), owner)});
                    continue;
                }
                // Bound here ("shop = 1", a parameter) it names no package:
                // the statement's own binding of the name.
                bool binds = false;
                for (const PythonBinding& binding : read.bindings)
                    binds = binds || (binding.owner.empty() && binding.name == word);
                if (binds || first == "def" || first == "global" || first == "nonlocal")
                    continue;
                Any(module, isPackage, line, end,
                    wxString::Format(_("hands the package %s to code that isn't read"), target));
                break;
            }
        }
    }
}

}  // namespace

bool PythonImportIsQuiet(const wxString& module)
{
    const std::string top = module.BeforeFirst('.').utf8_string();
    return std::find(std::begin(kQuietModules), std::end(kQuietModules), top) != std::end(kQuietModules);
}

wxString PythonModuleFile(const wxString& module, bool isPackage)
{
    wxString file = module;
    file.Replace(".", "/");
    return isPackage ? file + "/__init__.py" : file + ".py";
}

std::vector<PythonPackageRebinding> ReadPythonModuleRebindings(const wxString& module, const wxString& outermost,
                                                               const wxString& generated,
                                                               const PythonModuleReader& read)
{
    ModuleRun runner(outermost, generated, read);
    if (module.Find('.') != wxNOT_FOUND)
        runner.Running(module.BeforeLast('.'));
    runner.RunModule(module, module, false, -1, -1);
    return runner.done;
}

std::vector<PythonPackageRebinding> ReadPythonImportRebindings(const PythonImport& import, const wxString& from,
                                                               bool fromPackage, const wxString& outermost,
                                                               const wxString& generated,
                                                               const PythonModuleReader& read)
{
    ModuleRun runner(outermost, generated, read);
    runner.Running(from);
    runner.RunImport(import, from, fromPackage, import.line, import.end, nullptr);
    return runner.done;
}

PythonModuleReader PythonFolderReader(const PythonFolder& folder)
{
    if (!folder.readModule)
        return {};
    return [readInit = folder.readInit, readModule = folder.readModule](const wxString& module, SourceLines* lines,
                                                                         bool* isPackage) {
        *isPackage = true;
        if (readInit && readInit(module, lines))
            return true;
        *isPackage = false;
        return readModule && readModule(module, lines);
    };
}
