// What a package's __init__.py gives of the generated module's names
// (reading/python/PythonNames.h: PythonPackageExports).
#include "reading/python/PythonNames.h"

#include "codegen/Utf8Text.h"
#include "reading/text/CharClasses.h"
#include "reading/python/PythonLines.h"
#include "reading/python/PythonModuleEffects.h"
#include "reading/python/PythonStatementText.h"
#include "reading/python/PythonStatements.h"

#include <algorithm>
#include <string>
#include <string_view>

using namespace pyreading;

namespace {


// The generated module as a package's __init__.py names it: the module
// `wanted` of the package `home` (any whose name ends in "_pnx" where
// wanted is empty), by the path Python resolves an import's module to,
// relative ones against the package itself: in shop, ".shop_pnx" and
// "shop.shop_pnx" name shop.shop_pnx, ".gen.shop_pnx" another module.
struct GeneratedModule
{
    wxString package;
    wxString home;
    wxString wanted;

    bool Is(const wxString& module) const
    {
        const wxString resolved = PythonProjectPackage(package, module);
        if (resolved.empty() || resolved.BeforeLast('.') != home)
            return false;
        const wxString last = resolved.AfterLast('.');
        return wanted.empty() ? last.EndsWith("_pnx") : last == wanted;
    }
    // "from PACKAGE import NAME" where NAME is the module itself.
    bool IsSubmodule(const wxString& module, const wxString& name) const
    {
        return !name.empty() && name != "*" && Is(module.EndsWith(".") ? module + name : module + "." + name);
    }
};

// Where a statement stands in the order Python runs the file's module
// level: its line, then where its simple statement (an import's item)
// starts on it.
struct Place
{
    int line = -1;
    size_t at = 0;

    bool operator<(const Place& other) const
    {
        return line != other.line ? line < other.line : at < other.at;
    }
    bool operator<=(const Place& other) const { return !(other < *this); }
};



// The character of the statement's text at `offset` of its joined code
// (the code keeps the text's offsets on each line, strings masked).
char TextAt(const std::vector<PlacedPythonLine>& placed, const JoinedStatement& statement, size_t offset)
{
    const int line = statement.LineOf(offset);
    size_t column = offset - statement.starts[static_cast<size_t>(line) - statement.line];
    const std::string& text = placed[static_cast<size_t>(line)].text;
    if (line == 0 && text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        column += 3;
    return column < text.size() ? text[column] : '\0';
}

// The names of a sequence of string literals, "[...]", "(...)" or bare
// ("'a', 'b'"), each a plain quoted name; false for anything else.
bool ReadLiteralNames(const std::vector<PlacedPythonLine>& placed, const JoinedStatement& statement, size_t from,
                      size_t to, std::vector<wxString>* names)
{
    std::string_view code = std::string_view(statement.code).substr(0, to);
    from = SkipBlankBytes(code, from);
    while (to > from && IsBlankByte(code[to - 1]))
        --to;
    if (to > from && ((code[from] == '[' && code[to - 1] == ']') || (code[from] == '(' && code[to - 1] == ')'))) {
        ++from;
        --to;
    }
    std::vector<size_t> commas = TopLevel(code, ',', from, to);
    commas.push_back(to);
    size_t start = from;
    for (size_t k = 0; k < commas.size(); ++k) {
        size_t at = SkipBlankBytes(code, start);
        size_t end = commas[k];
        start = end + 1;
        while (end > at && IsBlankByte(code[end - 1]))
            --end;
        if (at == end) {
            // Only the comma after the last name, or an empty sequence, leaves nothing.
            if (k + 1 == commas.size() || commas.size() == 1)
                continue;
            return false;
        }
        if (end - at < 3)
            return false;
        for (size_t i = at; i < end; ++i)
            if (code[i] != kPythonStringByte)
                return false;
        const char quote = TextAt(placed, statement, at);
        if ((quote != '\'' && quote != '"') || TextAt(placed, statement, end - 1) != quote)
            return false;
        std::string name;
        for (size_t i = at + 1; i + 1 < end; ++i) {
            const char c = TextAt(placed, statement, i);
            if (!IsNameByte(c))
                return false;
            name += c;
        }
        if (IsDigitByte(name[0]))
            return false;
        names->push_back(WideFromUtf8(name));
    }
    return true;
}

// Reads one statement that names __all__ into *exports: an assignment of
// literals, "+=" of them, ".append" or ".extend" of them, at the top of the
// file; anything else leaves __all__ unknown.
void ReadAll(const std::vector<PlacedPythonLine>& placed, const JoinedStatement& statement,
             PythonPackageExports* exports)
{
    using All = PythonPackageExports::All;
    const std::string_view code = statement.code;
    const size_t at = SkipBlankBytes(code, 0);
    std::vector<wxString> names;
    const auto unknown = [&] {
        exports->all = All::Unknown;
        exports->listed.clear();
    };
    if (exports->all == All::Unknown)
        return;
    if (placed[statement.line].scoped.scope >= 0 || placed[statement.line].scoped.columns != 0 ||
        WordAt(code, at) != "__all__" || !TopLevel(code, ';').empty() || statement.opensBlock)
        return unknown();
    size_t next = SkipBlankBytes(code, at + 7);
    const std::string_view rest = code.substr(next);
    if (rest.size() >= 2 && rest[0] == '=' && rest[1] != '=') {
        if (!ReadLiteralNames(placed, statement, next + 1, code.size(), &names))
            return unknown();
        exports->all = All::Listed;
        exports->listed = names;
        return;
    }
    bool adds = false;
    if (rest.substr(0, 2) == "+=") {
        adds = ReadLiteralNames(placed, statement, next + 2, code.size(), &names);
    } else if (!rest.empty() && rest[0] == '.') {
        next = SkipBlankBytes(code, next + 1);
        const std::string_view method = WordAt(code, next);
        next = SkipBlankBytes(code, next + method.size());
        const std::vector<size_t> close = TopLevel(code, ')', next + 1);
        if ((method == "append" || method == "extend") && next < code.size() && code[next] == '(' && !close.empty() &&
            SkipBlankBytes(code, close[0] + 1) == code.size()) {
            // append takes one name, extend a sequence of them.
            const bool one = method == "append";
            adds = ReadLiteralNames(placed, statement, next + 1, close[0], &names) &&
                   (!one || (names.size() == 1 && TopLevel(code, ',', next + 1, close[0]).empty()));
        }
    }
    if (!adds || exports->all != All::Listed)
        return unknown();
    exports->listed.insert(exports->listed.end(), names.begin(), names.end());
}

// Whether importing the module (as an import writes it) may run code of
// the project's: any but a quiet module of the standard library's, or the
// generated module itself.
bool MayRunProjectCode(const PythonImport& import, const GeneratedModule& generated)
{
    if (generated.Is(import.module) || generated.IsSubmodule(import.module, import.name))
        return false;
    if (import.module.StartsWith("."))
        return true;
    return !PythonImportIsQuiet(import.module);
}

// Where the statement's code calls a reload ("importlib.reload(shop_pnx)",
// "reload(m)"), or npos.
size_t ReloadAt(std::string_view code)
{
    for (size_t at = code.find("reload"); at != std::string_view::npos; at = code.find("reload", at + 1))
        if (WordAt(code, at) == "reload" && (at == 0 || !IsNameByte(code[at - 1]))) {
            const size_t call = SkipBlankBytes(code, at + 6);
            if (call < code.size() && code[call] == '(')
                return at;
        }
    return std::string_view::npos;
}

}  // namespace

bool PythonPackageExports::Binds(const wxString& name) const
{
    if (module && !anyLost && std::find(lost.begin(), lost.end(), name) == lost.end())
        return true;
    return BindsAs(name, name);
}

bool PythonPackageExports::BindsAs(const wxString& name, const wxString& as) const
{
    if (as == name && module && !anyLost && std::find(lost.begin(), lost.end(), name) == lost.end())
        return true;
    return std::any_of(reexports.begin(), reexports.end(),
                       [&](const Reexport& reexport) { return reexport.name == name && reexport.bound == as; });
}

bool PythonPackageExports::StarBinds(const wxString& name) const
{
    if (!Binds(name) || all == All::Unknown)
        return false;
    return all == All::None ? !name.StartsWith("_") : std::find(listed.begin(), listed.end(), name) != listed.end();
}

bool PythonPackageExports::StarMayBind(const wxString& name) const
{
    return all != All::Listed || std::find(listed.begin(), listed.end(), name) != listed.end();
}

namespace {

// Whether every statement that starts in [from, to) of the __init__.py is
// an import of the module alone ("from .shop_pnx import ID_BUY", "from .
// import shop_pnx"): none fails where the module is there.
bool OnlyImportsOf(const std::vector<PlacedPythonLine>& init, const std::vector<PythonImport>& imports, int from,
                   int to, const GeneratedModule& module)
{
    JoinedStatement statement;
    for (int i = from; i < to; ++i) {
        if (!init[static_cast<size_t>(i)].scoped.line.StartsStatement())
            continue;
        JoinStatementInto(init, static_cast<size_t>(i), &statement);
        const std::string_view first = WordAt(statement.code, SkipBlankBytes(statement.code, 0));
        if ((first != "from" && first != "import") || !TopLevel(statement.code, ';').empty())
            return false;
        bool any = false;
        for (const PythonImport& import : imports) {
            if (import.line != i)
                continue;
            if (!module.Is(import.module) && !module.IsSubmodule(import.module, import.name))
                return false;
            any = true;
        }
        if (!any)
            return false;
        i = static_cast<int>(statement.end) - 1;
    }
    return true;
}

// The try whose body holds an import of the module (none: the import
// stands in no try). The import surely runs where every statement above it
// in the body is such an import too; the try's except clauses run instead
// of it, never after a part of the body ran, where all of them are.
struct ImportTry
{
    std::vector<PythonLineRange> branches;
    // The first statement above the import in its try's body that may
    // fail, or -1.
    int failsFirst = -1;
    bool exceptsInstead = false;

    bool InExcept(int line) const
    {
        for (size_t k = 1; k < branches.size(); ++k)
            if (branches[k].Holds(line))
                return true;
        return false;
    }
    // A line of an except clause that runs instead of the import.
    bool Instead(int line) const { return exceptsInstead && InExcept(line); }
};

ImportTry TryOfImport(const std::vector<PlacedPythonLine>& init, const std::vector<PythonImport>& imports, int line,
                      const GeneratedModule& module)
{
    ImportTry found;
    found.branches = PythonTryBranches(init, line);
    if (found.branches.empty() || !found.branches[0].Holds(line))
        return found;
    const PythonLineRange& body = found.branches[0];
    for (int i = body.head + 1; i < line && found.failsFirst < 0; ++i)
        if (init[static_cast<size_t>(i)].scoped.line.StartsStatement() &&
            !OnlyImportsOf(init, imports, i, JoinStatement(init, static_cast<size_t>(i)).end, module))
            found.failsFirst = i;
    found.exceptsInstead = found.failsFirst < 0 && OnlyImportsOf(init, imports, body.head + 1, body.end, module);
    return found;
}

}  // namespace

PythonPackageExports ReadPythonPackageExports(const std::vector<PlacedPythonLine>& init, const wxString& module,
                                              const wxString& package, const wxString& home,
                                              const PythonModuleReader& read)
{
    using Taking = PythonPackageExports::Taking;
    const GeneratedModule generated{package, home, module};
    PythonPackageExports exports;
    const std::vector<PythonImport> imports = ReadPythonImports(init);
    const std::vector<PythonDeletion> deletions = ReadPythonDeletions(init);
    const auto statementEnd = [&](int line) {
        return static_cast<int>(JoinStatement(init, static_cast<size_t>(line)).end);
    };
    // The first star import of the module that runs each time the package
    // is imported.
    Place star;
    ImportTry starTry;
    const std::vector<bool> runs = PythonLinesRunWhenImported(init);
    for (const PythonImport& import : imports) {
        if (import.name != "*" || import.scope >= 0 || !import.runs || !generated.Is(import.module) ||
            !runs[static_cast<size_t>(import.line)])
            continue;
        ImportTry found = TryOfImport(init, imports, import.line, generated);
        if (found.failsFirst >= 0) {
            exports.takings.push_back({Taking::Kind::MayFailFirst, wxString(), wxString(), wxString(),
                                       found.failsFirst, statementEnd(found.failsFirst)});
            continue;
        }
        star = {import.line, import.at};
        starTry = std::move(found);
        break;
    }
    exports.module = star.line >= 0;
    // The listed imports of the module that run each time, with their
    // places and tries; a statement after one may take each away.
    struct Listed
    {
        PythonPackageExports::Reexport reexport;
        Place place;
        ImportTry within;
        bool lost;
    };
    std::vector<Listed> reexports;
    for (const PythonImport& import : imports) {
        if (import.name.empty() || import.name == "*" || import.scope >= 0 || !import.runs ||
            !generated.Is(import.module) || !runs[static_cast<size_t>(import.line)])
            continue;
        ImportTry found = TryOfImport(init, imports, import.line, generated);
        if (found.failsFirst >= 0) {
            exports.takings.push_back({Taking::Kind::MayFailFirst, import.name, import.bound, wxString(),
                                       found.failsFirst, statementEnd(found.failsFirst)});
            continue;
        }
        reexports.push_back({{import.name, import.bound}, {import.line, import.at}, std::move(found), false});
    }
    // Takes the name `name` (empty: any) away from each listed import that
    // binds it, by a statement at `place` after it (not in an except clause
    // that runs instead of it).
    const auto takeAway = [&](const wxString& name, const Place& place, Taking taking) {
        for (Listed& listed : reexports) {
            if (place <= listed.place || (!name.empty() && listed.reexport.bound != name) ||
                listed.within.Instead(place.line))
                continue;
            if (!listed.lost) {
                taking.name = listed.reexport.name;
                taking.bound = listed.reexport.bound;
                taking.inExcept = listed.within.InExcept(place.line);
                exports.takings.push_back(taking);
            }
            listed.lost = true;
        }
    };
    // After the star import: not in an except clause that runs instead of it.
    const auto below = [&](const Place& place) {
        return star.line >= 0 && star < place && !starTry.Instead(place.line);
    };
    // Another module's names, or code: any name may be bound.
    const auto anyName = [&](const Place& place, bool anywhere, Taking taking) {
        takeAway(wxString(), anywhere ? Place{static_cast<int>(init.size()), 0} : place, taking);
        if ((anywhere || below(place)) && !exports.anyLost) {
            exports.anyLost = true;
            taking.inExcept = starTry.InExcept(place.line);
            exports.takings.push_back(taking);
        }
    };
    for (const PythonImport& import : imports) {
        if (!import.runs)
            continue;
        if (import.name == "*" && import.scope < 0 && !generated.Is(import.module)) {
            anyName({import.line, import.at}, false,
                    {Taking::Kind::AnyName, wxString(), wxString(), import.module, import.line, import.end});
        } else if (import.name == "*" && generated.Is(import.module)) {
            // The module's names bind again: one that a listed import above
            // gave another name may be the module's name of that name.
            const Place place{import.line, import.at};
            for (Listed& listed : reexports) {
                if (place <= listed.place || listed.reexport.bound == listed.reexport.name ||
                    listed.reexport.bound.StartsWith("_") || listed.within.Instead(place.line))
                    continue;
                if (!listed.lost)
                    exports.takings.push_back({Taking::Kind::AnyName, listed.reexport.name, listed.reexport.bound,
                                               import.module, import.line, import.end,
                                               listed.within.InExcept(place.line)});
                listed.lost = true;
            }
        } else if (MayRunProjectCode(import, generated)) {
            // A function's import runs whenever it is called.
            const Place place{import.line, import.at};
            const wxString from = import.module.EndsWith(".") ? import.module + import.name : import.module;
            const Taking runs{Taking::Kind::RunsModule, wxString(), wxString(), from, import.line, import.end};
            if (!read || PythonProjectPackage(package, import.module).empty()) {
                anyName(place, import.scope >= 0, runs);
                continue;
            }
            // The project's module, read: what it binds in this package.
            for (const PythonPackageRebinding& done :
                 ReadPythonImportRebindings(import, package, true, package.BeforeFirst('.'), module, read)) {
                if (!done.name.empty() && done.package != package)
                    continue;
                Taking taking = runs;
                taking.module = done.module;
                taking.modulePackage = done.isPackage;
                taking.moduleLine = done.line;
                taking.moduleEnd = done.end;
                taking.what = done.what;
                if (done.name.empty()) {
                    anyName(place, import.scope >= 0, taking);
                    continue;
                }
                taking.name = taking.bound = done.name;
                const Place at = import.scope >= 0 ? Place{static_cast<int>(init.size()), 0} : place;
                takeAway(done.name, at, taking);
                if ((import.scope >= 0 || below(place)) && !done.name.StartsWith("_")) {
                    exports.lost.push_back(done.name);
                    taking.inExcept = starTry.InExcept(import.line);
                    exports.takings.push_back(taking);
                }
            }
        }
    }
    for (const PythonDeletion& deletion : deletions) {
        if (deletion.scope >= 0)
            continue;
        const Place place{deletion.line, deletion.at};
        const Taking taking{Taking::Kind::Deletes,      deletion.name, deletion.name, wxString(), deletion.line,
                            statementEnd(deletion.line), false};
        takeAway(deletion.name, place, taking);
        if (below(place) && !deletion.name.StartsWith("_")) {
            exports.lost.push_back(deletion.name);
            exports.takings.push_back(taking);
            exports.takings.back().inExcept = starTry.InExcept(deletion.line);
        }
    }
    JoinedStatement statement;
    for (size_t i = 0; i < init.size(); ++i) {
        if (!init[i].scoped.line.StartsStatement())
            continue;
        JoinStatementInto(init, i, &statement);
        const int line = static_cast<int>(i);
        const int end = static_cast<int>(statement.end);
        // The word itself, not a longer name that holds it.
        for (size_t at = statement.code.find("__all__"); at != std::string::npos;
             at = statement.code.find("__all__", at + 1))
            if (WordAt(statement.code, at) == "__all__") {
                ReadAll(init, statement, &exports);
                break;
            }
        const PythonStatement read = ReadPythonStatement(statement.code, statement.opensBlock);
        // A reload runs a module again: the names bound from it before are
        // other objects than its own after it, and its code may bind any.
        if (const size_t at = ReloadAt(statement.code); at != std::string::npos)
            anyName({line, at}, init[i].scoped.scope >= 0,
                    {Taking::Kind::Reloads, wxString(), wxString(), wxString(), line, end});
        // Code in a function or a class may run whenever it is called.
        for (const PythonCodeBindingAt& code : read.codeBindings)
            if (!code.moduleLevelOnly || (init[i].scoped.scope < 0 && !code.inner))
                anyName({line, code.at}, init[i].scoped.scope >= 0 || code.inner,
                        {Taking::Kind::ByCode, wxString(), wxString(), wxString(), line, end});
        for (const PythonBinding& binding : read.bindings) {
            // An annotation without a value binds nothing; a one-line def's
            // body binds its own names but those it declares global.
            if ((binding.inner && !binding.declared) || !binding.owner.empty() || binding.annotates)
                continue;
            // A function's global binds whenever it is called; the
            // module's own binding, after the import.
            const bool global = binding.declared && (init[i].scoped.scope >= 0 || binding.inner);
            const bool own = !binding.declared && init[i].scoped.scope < 0;
            if (own && binding.name == "__getattr__" && exports.getattr < 0)
                exports.getattr = line;
            if (!global && !own)
                continue;
            const wxString name = WideFromUtf8(PythonNameFolded(binding.name));
            const Place place{line, binding.at};
            // The binding is the module's name `as` imported from it again
            // under that name, by this very item.
            const auto again = [&](const wxString& as) {
                for (const PythonImportedName& imported : read.imports)
                    if (imported.at == binding.at && WideFromUtf8(imported.bound) == name &&
                        WideFromUtf8(imported.name) == as && generated.Is(WideFromUtf8(imported.module)))
                        return true;
                return false;
            };
            for (Listed& listed : reexports) {
                if (listed.reexport.bound != name || (own && place <= listed.place) ||
                    listed.within.Instead(line) || again(listed.reexport.name))
                    continue;
                if (!listed.lost)
                    exports.takings.push_back({Taking::Kind::Binds, listed.reexport.name, name, wxString(), line,
                                               end, listed.within.InExcept(line)});
                listed.lost = true;
            }
            // A star import binds no name that starts with "_".
            if (star.line >= 0 && (global || below(place)) && binding.name[0] != '_' && !again(name)) {
                exports.lost.push_back(name);
                exports.takings.push_back(
                    {Taking::Kind::Binds, name, name, wxString(), line, end, starTry.InExcept(line)});
            }
        }
        i = statement.end - 1;
    }
    for (const Listed& listed : reexports)
        if (!listed.lost)
            exports.reexports.push_back(listed.reexport);
    std::stable_sort(exports.takings.begin(), exports.takings.end(),
                     [](const Taking& a, const Taking& b) { return a.line < b.line; });
    return exports;
}

bool PythonInitExportsAll(const std::vector<PlacedPythonLine>& init, const wxString& module, const wxString& package,
                          const wxString& home)
{
    const PythonPackageExports exports = ReadPythonPackageExports(init, module, package, home);
    return exports.module && !exports.anyLost && exports.lost.empty();
}
