/*
 * Works out where new statements can go in a Python source, and how code must spell a name that
 * comes from an imported module. One pass gives each line its text, its code and the line of the
 * head whose body holds it, -1 for the module. That head is an index into the same vector, so the
 * place questions compare bodies and climb through them by index. For imports, each module-level
 * statement is joined from its lines and cut into records, and the spelling is chosen from those
 * records alone.
 */
#include "reading/PythonPlaces.h"

#include "codegen/Utf8Text.h"
#include "reading/CharClasses.h"
#include "reading/PythonLines.h"

#include <wx/intl.h>

#include <algorithm>

#include <string>
#include <string_view>

namespace {

// A statement's indentation as it is written, from its last form feed on
// (Python counts the columns again after one).
wxString WrittenIndent(const std::string& line)
{
    size_t end = 0;
    size_t start = 0;
    while (end < line.size() && (line[end] == ' ' || line[end] == '\t' || line[end] == '\f')) {
        if (line[end] == '\f')
            start = end + 1;
        ++end;
    }
    // Without a form feed, start stays 0 and the whole blank run is returned; tabs and spaces are
    // kept as written, so that added lines match the file's own.
    return wxString::FromUTF8(line.data() + start, end - start);
}

// The line given is the one the message means by "this line"; it can be a body's head rather than
// the place asked about.
PythonBodyPlace PlaceFault(int line, const wxString& fault)
{
    PythonBodyPlace place;
    place.fault = fault;
    place.faultLine = line;
    return place;
}

bool IsPythonFunctionHead(const PlacedPythonLine& line)
{
    return line.scoped.line.StartsStatement() && PythonDefinitionOf(line.code).kind == PythonDefinitionKind::Function;
}

// The first statement of the body whose head is line `head` (-1: the
// module), or -1.
int FirstBodyStatement(const std::vector<PlacedPythonLine>& placed, int head)
{
    // Requiring the scope to equal head passes over statements of bodies nested deeper; for the
    // module, head + 1 is 0 and the search starts at the first line.
    for (size_t i = static_cast<size_t>(head + 1); i < placed.size(); ++i)
        if (placed[i].scoped.line.StartsStatement() && placed[i].scoped.scope == head)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

std::vector<PlacedPythonLine> PlacePythonLines(const SourceLines& lines)
{
    // Sized up front so that an entry's index is its line number, which scopes and faults rely on.
    std::vector<PlacedPythonLine> placed(lines.size());
    PythonScopeReader reader;
    for (size_t i = 0; i < lines.size(); ++i) {
        AssignUtf8(lines[i], &placed[i].text);
        std::string_view text = placed[i].text;
        // Only the view given to the reader loses the byte order mark; the stored text keeps it.
        if (i == 0 && text.substr(0, 3) == "\xEF\xBB\xBF")
            text.remove_prefix(3);
        // One reader takes the lines in order, since whether a line continues a statement, and
        // which body holds it, depends on the lines before.
        placed[i].scoped = reader.Next(text, &placed[i].code);
    }
    return placed;
}

// Places all lines anew at each call; a caller with several questions about the same lines can
// place them once and use the overload below.
PythonBodyPlace PythonBodyIndent(const SourceLines& lines, int at, int head)
{
    return PythonBodyIndent(PlacePythonLines(lines), at, head);
}

PythonBodyPlace PythonBodyIndent(const std::vector<PlacedPythonLine>& placed, int at, int head)
{
    const int count = static_cast<int>(placed.size());
    // A place equal to count is the end of the file, where no line exists to be split.
    if (at < count && placed[static_cast<size_t>(at)].scoped.line.continued)
        return PlaceFault(at, _("the line stands inside a statement (a string or brackets) that goes on below it"));
    PythonBodyPlace place;
    int columns = 0;
    if (head >= 0) {
        // A body such as "def f(): pass" has no statement on a line of its own, so there is no
        // indentation to copy.
        const int first = FirstBodyStatement(placed, head);
        if (first < 0)
            return PlaceFault(head, _("the body of this line stands on the line itself, with no room for more"));
        place.indent = WrittenIndent(placed[static_cast<size_t>(first)].text);
        columns = placed[static_cast<size_t>(first)].scoped.columns;
    }
    // The statement below: deeper in the same body, the new ones join its
    // block; deeper in another body, they would split that body.
    for (int i = at; i < count; ++i) {
        const PythonScopedLine& below = placed[static_cast<size_t>(i)].scoped;
        if (!below.line.StartsStatement())
            continue;
        // With a body at column 4, a next statement at column 4 or 0 leaves the body's own
        // indentation; one at column 8 in the same body, under an "if", gives its deeper one.
        if (below.columns <= columns)
            break;
        if (below.scope != head)
            return PlaceFault(below.scope, _("the place stands inside the body of this line, which goes on below it"));
        place.indent = WrittenIndent(placed[static_cast<size_t>(i)].text);
        break;
    }
    return place;
}

int PythonMethodAbove(const SourceLines& lines, int at, int head)
{
    return PythonMethodAbove(PlacePythonLines(lines), at, head);
}

int PythonMethodAbove(const std::vector<PlacedPythonLine>& placed, int at, int head)
{
    int line = -1;
    // The place may lie past the last line, hence the min; the head itself is never taken as a
    // statement of its body.
    for (int i = std::min(at, static_cast<int>(placed.size())) - 1; i > head && line < 0; --i)
        if (placed[static_cast<size_t>(i)].scoped.line.StartsStatement())
            line = i;
    // Up through the bodies that hold it to the class's own.
    while (line > head) {
        const PlacedPythonLine& statement = placed[static_cast<size_t>(line)];
        if (statement.scoped.scope == head)
            return IsPythonFunctionHead(statement) ? line : -1;
        line = statement.scoped.scope;
    }
    return -1;
}

// ---- Imports ----------------------------------------------------------------------

namespace {

std::string_view TrimImportBlanks(std::string_view text)
{
    while (!text.empty() && IsInlineBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsInlineBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Splits at the separator (no brackets nest in an import's names).
std::vector<std::string_view> SplitImportList(std::string_view text, char separator)
{
    // The parts are views into the caller's text, which must outlive them. There is always at
    // least one part: an empty text gives one empty part, and a trailing separator gives an empty
    // last one.
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(TrimImportBlanks(text.substr(start, at - start)));
        start = at + 1;
    }
    parts.push_back(TrimImportBlanks(text.substr(start)));
    return parts;
}

// "NAME as ALIAS" or "NAME": the name and what it binds.
void SplitAlias(std::string_view item, std::string_view* name, std::string_view* alias)
{
    *name = item;
    *alias = std::string_view();
    // "as" counts only between blanks. In "base as b" the one at index 1 is part of the name, the
    // search goes on from 3, and the one at 5 splits it into "base" and "b".
    for (size_t at = item.find("as"); at != std::string_view::npos; at = item.find("as", at + 2)) {
        const bool alone = at > 0 && IsInlineBlank(item[at - 1]) && at + 2 < item.size() && IsInlineBlank(item[at + 2]);
        if (alone) {
            *name = TrimImportBlanks(item.substr(0, at));
            *alias = TrimImportBlanks(item.substr(at + 2));
            return;
        }
    }
}

wxString Utf8(std::string_view text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

// The names one simple statement imports.
void ReadImportStatement(std::string_view code, int line, int end, std::vector<PythonImport>& imports)
{
    code = TrimImportBlanks(code);
    // The blank after the word keeps a statement such as "importlib.reload(x)" from being read as
    // an import.
    const auto keyword = [&](std::string_view word) {
        return code.substr(0, word.size()) == word && code.size() > word.size() && IsInlineBlank(code[word.size()]);
    };
    if (keyword("import")) {
        for (const std::string_view item : SplitImportList(code.substr(6), ',')) {
            std::string_view name, alias;
            SplitAlias(item, &name, &alias);
            // An empty name marks an import of the module itself. Without an alias the bound name
            // is the full dotted path, since code reaches the module through it.
            imports.push_back({line, end, Utf8(name), wxString(), Utf8(alias.empty() ? name : alias)});
        }
        return;
    }
    if (!keyword("from"))
        return;
    const size_t import = code.find(" import");
    if (import == std::string_view::npos)
        return;
    // In "from pkg.ui import A as B" the match is at 11, so 7 characters after "from" hold the
    // module and the names start at 18.
    const wxString module = Utf8(TrimImportBlanks(code.substr(4, import - 4)));
    std::string_view names = TrimImportBlanks(code.substr(import + 7));
    if (!names.empty() && names.front() == '(' && names.back() == ')')
        names = names.substr(1, names.size() - 2);
    for (const std::string_view item : SplitImportList(names, ',')) {
        if (item.empty())
            continue;  // the comma after the last name
        std::string_view name, alias;
        SplitAlias(item, &name, &alias);
        imports.push_back({line, end, module, Utf8(name), Utf8(alias.empty() ? name : alias)});
    }
}

// The module's last dotted part: the program's name for it.
wxString LastPart(const wxString& module)
{
    // AfterLast gives the whole string where there is no dot, so a plain module name is its own
    // last part.
    return module.AfterLast('.');
}

// Packages are ignored: "app.main_pnx" matches a wanted "main_pnx". The wanted name must therefore
// have no dots; an empty one accepts whatever module ends in "_pnx".
bool IsThatModule(const wxString& module, const wxString& wanted)
{
    const wxString last = LastPart(module);
    return wanted.empty() ? last.EndsWith("_pnx") : last == wanted;
}

}  // namespace

std::vector<PythonImport> ReadPythonImports(const SourceLines& lines)
{
    return ReadPythonImports(PlacePythonLines(lines));
}

std::vector<PythonImport> ReadPythonImports(const std::vector<PlacedPythonLine>& placed)
{
    std::vector<PythonImport> imports;
    for (size_t i = 0; i < placed.size(); ++i) {
        // A scope of 0 or more means the statement is in the body of a head; a name bound there
        // can't be counted on elsewhere in the file.
        if (!placed[i].scoped.line.StartsStatement() || placed[i].scoped.scope >= 0)
            continue;
        std::string code = placed[i].code;
        size_t end = i + 1;
        for (; end < placed.size() && placed[end].scoped.line.continued; ++end)
            code += " " + placed[end].code;
        // Statements that share a line, as in "import a; import b", get the same line and end.
        for (const std::string_view statement : SplitImportList(code, ';'))
            ReadImportStatement(statement, static_cast<int>(i), static_cast<int>(end), imports);
    }
    return imports;
}

// An empty result means no import reaches the name. *list is then the first import that takes
// names from the module, if there is one, and the name could be added to it; it points into
// imports, so that vector must stay unchanged while it is used.
wxString PythonModuleNameSpelling(const std::vector<PythonImport>& imports, const wxString& module,
                                  const wxString& name, const PythonImport** list)
{
    *list = nullptr;
    // The name itself first, then all of the module's names, then the
    // module: the plainest spelling.
    for (const PythonImport& import : imports)
        if (import.name == name && IsThatModule(import.module, module))
            return import.bound;
    for (const PythonImport& import : imports)
        if (import.name == "*" && IsThatModule(import.module, module))
            return name;
    // Either the module was imported whole, or it was the name taken from its package: "from pkg
    // import main_pnx" gives "main_pnx.NAME".
    for (const PythonImport& import : imports) {
        const bool whole = import.name.empty() && IsThatModule(import.module, module);
        const bool fromPackage = !import.name.empty() && IsThatModule(import.name, module);
        if (whole || fromPackage)
            return import.bound + "." + name;
    }
    // Reached only when nothing above matched: with both "from main_pnx import A" and "import
    // main_pnx", asking for B gives "main_pnx.B" and *list stays null. A "*" import has already
    // returned, so it is never the list.
    for (const PythonImport& import : imports)
        if (!import.name.empty() && IsThatModule(import.module, module)) {
            *list = &import;
            break;
        }
    return wxString();
}
