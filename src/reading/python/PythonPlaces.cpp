#include "reading/python/PythonPlaces.h"

#include "codegen/Utf8Text.h"
#include "reading/text/CharClasses.h"
#include "reading/python/PythonLines.h"
#include "reading/python/PythonStatements.h"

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
    while (end < line.size() && IsInlineBlank(line[end])) {
        if (line[end] == '\f')
            start = end + 1;
        ++end;
    }
    return wxString::FromUTF8(line.data() + start, end - start);
}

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
    for (size_t i = static_cast<size_t>(head + 1); i < placed.size(); ++i)
        if (placed[i].scoped.line.StartsStatement() && placed[i].scoped.scope == head)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

std::vector<PlacedPythonLine> PlacePythonLines(const SourceLines& lines)
{
    std::vector<PlacedPythonLine> placed(lines.size());
    PythonScopeReader reader;
    for (size_t i = 0; i < lines.size(); ++i) {
        AssignUtf8(lines[i], &placed[i].text);
        std::string_view text = placed[i].text;
        if (i == 0 && text.substr(0, 3) == "\xEF\xBB\xBF")
            text.remove_prefix(3);
        placed[i].scoped = reader.Next(text, &placed[i].code);
    }
    return placed;
}

PythonBodyPlace PythonBodyIndent(const SourceLines& lines, int at, int head)
{
    return PythonBodyIndent(PlacePythonLines(lines), at, head);
}

PythonBodyPlace PythonBodyIndent(const std::vector<PlacedPythonLine>& placed, int at, int head)
{
    const int count = static_cast<int>(placed.size());
    if (at < count && placed[static_cast<size_t>(at)].scoped.line.continued)
        return PlaceFault(at, _("the line stands inside a statement (a string or brackets) that goes on below it"));
    PythonBodyPlace place;
    int columns = 0;
    if (head >= 0) {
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
        if (below.columns <= columns)
            break;
        if (below.scope != head)
            return PlaceFault(below.scope, _("the place stands inside the body of this line, which goes on below it"));
        place.indent = WrittenIndent(placed[static_cast<size_t>(i)].text);
        break;
    }
    return place;
}

int PythonMethodAbove(const std::vector<PlacedPythonLine>& placed, int at, int head)
{
    int line = -1;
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

// Reads the word `word` at *at (blanks before it skipped), moving past it.
bool TakeWord(std::string_view code, size_t* at, std::string_view word)
{
    const size_t start = SkipBlankBytes(code, *at);
    if (code.substr(start, word.size()) != word)
        return false;
    const size_t end = start + word.size();
    // A name ends where no name's byte follows, and starts after none.
    const bool name = !word.empty() && IsNameByte(word[0]);
    if (name && ((end < code.size() && IsNameByte(code[end])) || (start > 0 && IsNameByte(code[start - 1]))))
        return false;
    *at = end;
    return true;
}

// "NAME = importlib.import_module('MODULE')", or with a relative MODULE
// "('.MODULE', __package__)", on one line: the module the call binds to
// NAME, read from the literal alone (a name or an expression can't be
// read). `code` masks the literal; `text` holds it at the same offsets.
bool ReadImportModuleCall(std::string_view code, std::string_view text, std::string* bound, std::string* module)
{
    size_t at = SkipBlankBytes(code, 0);
    size_t end = at;
    while (end < code.size() && IsNameByte(code[end]))
        ++end;
    if (end == at || IsDigitByte(code[at]))
        return false;
    const std::string_view name = code.substr(at, end - at);
    at = end;
    if (!TakeWord(code, &at, "=") || (at < code.size() && code[at] == '=') || !TakeWord(code, &at, "importlib") ||
        !TakeWord(code, &at, ".") || !TakeWord(code, &at, "import_module") || !TakeWord(code, &at, "("))
        return false;
    const size_t first = SkipBlankBytes(code, at);
    size_t last = first;
    while (last < code.size() && code[last] == kPythonStringByte)
        ++last;
    if (last - first < 3 || last > text.size())
        return false;
    const std::string_view literal = text.substr(first, last - first);
    const char quote = literal.front();
    const std::string_view inside = literal.substr(1, literal.size() - 2);
    if ((quote != '\'' && quote != '"') || literal.back() != quote ||
        inside.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.") !=
            std::string_view::npos ||
        inside.back() == '.')
        return false;
    at = last;
    // A relative name needs the package it is relative to.
    if (inside.front() == '.' && (!TakeWord(code, &at, ",") || !TakeWord(code, &at, "__package__")))
        return false;
    if (!TakeWord(code, &at, ")") || SkipBlankBytes(code, at) != code.size())
        return false;
    *bound = std::string(name);
    *module = std::string(inside);
    return true;
}

}  // namespace

std::vector<PythonImport> ReadPythonImports(const std::vector<PlacedPythonLine>& placed)
{
    std::vector<PythonImport> imports;
    std::vector<int> skipped;  // the columns of the heads of the blocks that never run, outermost first
    for (size_t i = 0; i < placed.size(); ++i) {
        const PythonScopedLine& scoped = placed[i].scoped;
        if (!scoped.line.StartsStatement())
            continue;
        while (!skipped.empty() && skipped.back() >= scoped.columns)
            skipped.pop_back();
        // Only a statement that spells "import" imports, and only a block's
        // head skips a body: the file's other statements are not read.
        bool opensBlock = false;
        bool spellsImport = false;
        size_t end = i;
        for (; end < placed.size() && (end == i || placed[end].scoped.line.continued); ++end) {
            opensBlock = opensBlock || placed[end].scoped.line.opensBlock;
            spellsImport = spellsImport || placed[end].code.find("import") != std::string::npos;
        }
        if (!opensBlock && !spellsImport)
            continue;
        std::string code = placed[i].code;
        for (size_t next = i + 1; next < end; ++next)
            code += " " + placed[next].code;
        const PythonStatement statement = ReadPythonStatement(code, opensBlock);
        for (const PythonImportedName& read : statement.imports)
            imports.push_back({static_cast<int>(i), static_cast<int>(end), WideFromUtf8(read.module), WideFromUtf8(read.name),
                               WideFromUtf8(read.bound), scoped.scope, read.runs && skipped.empty(), read.at});
        std::string bound;
        std::string module;
        // The first line's text starts after a byte-order mark, as its code does.
        std::string_view text = placed[i].text;
        if (i == 0 && text.substr(0, 3) == "\xEF\xBB\xBF")
            text.remove_prefix(3);
        if (statement.imports.empty() && end == i + 1 && ReadImportModuleCall(code, text, &bound, &module))
            imports.push_back({static_cast<int>(i), static_cast<int>(end), WideFromUtf8(module), wxString(), WideFromUtf8(bound),
                               scoped.scope, skipped.empty()});
        if (statement.skipsBody && opensBlock)
            skipped.push_back(scoped.columns);
    }
    return imports;
}
