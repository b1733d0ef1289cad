#include "wizards/WizardMerge.h"

#include "codegen/BraceLines.h"
#include "codegen/PythonLines.h"
#include "codegen/SourceStructure.h"
#include "model/Identifiers.h"
#include "wizards/SourceDeclarations.h"
#include "wizards/SourceIndent.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstring>

MergeResult MergeResult::Refused(const wxString& message)
{
    MergeResult result;
    result.message = message;
    return result;
}

std::vector<const MergeBlock*> BlocksInApplyOrder(const MergeResult& result, MarkerFile file)
{
    std::vector<const MergeBlock*> blocks;
    for (const MergeBlock& block : result.blocks)
        if (block.file == file)
            blocks.push_back(&block);
    // Stable: of two blocks at one index the later one is listed first.
    std::reverse(blocks.begin(), blocks.end());
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const MergeBlock* a, const MergeBlock* b) { return a->at > b->at; });
    return blocks;
}

SourceLines MergedLines(const SourceLines& lines, MarkerFile file, const MergeResult& result)
{
    SourceLines merged = lines;
    if (!result.Ok())
        return merged;
    for (const MergeBlock* block : BlocksInApplyOrder(result, file)) {
        const size_t at = std::min(static_cast<size_t>(std::max(block->at, 0)), merged.size());
        merged.insert(merged.begin() + static_cast<std::ptrdiff_t>(at), block->lines.begin(), block->lines.end());
    }
    return merged;
}

int MergedCaretLine(const MergeResult& result, const MergeCaret& caret)
{
    const MergeBlock& own = result.blocks[caret.block];
    int line = own.at + caret.row;
    // Every block of the file that ends up above this one moves it down.
    for (size_t i = 0; i < result.blocks.size(); ++i) {
        const MergeBlock& other = result.blocks[i];
        if (i != caret.block && other.file == own.file && (other.at < own.at || (other.at == own.at && i < caret.block)))
            line += static_cast<int>(other.lines.size());
    }
    return line;
}

void IndentBlock(MergeResult& result, size_t block, const wxString& marker, int markerLevel, const wxString& unit)
{
    SourceLines& lines = result.blocks[block].lines;
    const wxString base = LeadingBlanks(marker);
    for (size_t row = 0; row < lines.size(); ++row) {
        const wxString& line = lines[row];
        const wxString written = ReindentLineAt(line, unit, base, markerLevel);
        bool caretLine = false;
        for (MergeCaret& caret : result.carets) {
            if (caret.file != result.blocks[block].file || caret.block != block || caret.row != static_cast<int>(row))
                continue;
            caretLine = true;
            // A caret at the end of a line's indentation stays there.
            if (caret.column > 0 && caret.column == LeadingColumns(line))
                caret.column = LeadingColumns(written);
        }
        lines[row] = IsBlankLine(line) && !caretLine ? wxString() : written;
    }
}

wxString ClassIndentUnit(CodeLanguage language, const SourceLines& lines, const wxString& className)
{
    int first = 0;
    int end = 0;
    ClassLineRange(language, lines, className, &first, &end);
    return IndentUnitOf(language, lines, first, end);
}

// ---- Names ------------------------------------------------------------------------

namespace {

bool IsWordChar(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Whether text, from position at, reads name as a whole word followed (after
// blanks) by an opening parenthesis.
bool NameCallAt(const wxString& text, size_t at, const wxString& name)
{
    if (text.compare(at, name.length(), name) != 0)
        return false;
    if (at > 0 && IsWordChar(text[at - 1]))
        return false;
    size_t i = at + name.length();
    while (i < text.length() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    return i < text.length() && text[i] == '(';
}

bool HasNameCall(const wxString& text, const wxString& name)
{
    for (size_t at = text.find(name); at != wxString::npos; at = text.find(name, at + 1))
        if (NameCallAt(text, at, name))
            return true;
    return false;
}

// Whether the line, from position at, names the class as a whole word.
bool ClassRangeWordAt(const wxString& line, size_t at, const wxString& word)
{
    if (line.compare(at, word.length(), word) != 0)
        return false;
    const size_t after = at + word.length();
    return after == line.length() || !IsWordChar(line[after]);
}

// Whether the line (blanks in front aside) begins with keyword, blanks
// and the class's name as a whole word: "class Foo(", "package Foo;".
bool ClassRangeDeclares(const wxString& line, const char* keyword, const wxString& className)
{
    const size_t start = line.find_first_not_of(" \t");
    if (start == wxString::npos || line.compare(start, strlen(keyword), keyword) != 0)
        return false;
    const size_t name = line.find_first_not_of(" \t", start + strlen(keyword));
    return name != start + strlen(keyword) && name != wxString::npos && ClassRangeWordAt(line, name, className);
}

// The line after the brace that closes the first one opened at or after
// line from, or -1. The lines are code only (BraceCodeLines): braces in
// comments, strings and documentation are gone.
int ClassRangeAfterClosingBrace(const SourceLines& code, int from)
{
    int depth = 0;
    bool opened = false;
    for (size_t i = static_cast<size_t>(from); i < code.size(); ++i) {
        for (const wxUniChar ch : code[i]) {
            if (ch == '{') {
                ++depth;
                opened = true;
            } else if (ch == '}' && opened && --depth == 0) {
                return static_cast<int>(i) + 1;
            }
        }
    }
    return -1;
}

// Whether the code line holds the head of the class: "class Foo", perhaps
// behind "public", "partial" or "template<...>" (C++, C#), or "package Foo"
// (Perl).
bool BracesClassHead(CodeLanguage language, const wxString& code, const wxString& className)
{
    if (language == CodeLanguage::Perl)
        return ClassRangeDeclares(code, "package", className);
    for (size_t at = code.find("class"); at != wxString::npos; at = code.find("class", at + 1))
        if ((at == 0 || !IsWordChar(code[at - 1])) && ClassRangeDeclares(code.Mid(at), "class", className))
            return true;
    return false;
}

// The end of the class whose head is on line head: C++ and C# the line
// after the brace that closes its body, Perl the next package statement.
int BracesClassEnd(CodeLanguage language, const SourceLines& code, int head)
{
    const int count = static_cast<int>(code.size());
    if (language == CodeLanguage::Perl) {
        for (int i = head + 1; i < count; ++i)
            if (code[static_cast<size_t>(i)].Strip(wxString::both).StartsWith("package "))
                return i;
        return count;
    }
    const int stop = ClassRangeAfterClosingBrace(code, head);
    return stop < 0 ? count : stop;
}

// ClassByStructure for C++, C# and Perl, read from the code of the lines
// alone: a "}" or "package X;" in a raw or verbatim string, a comment, a
// here-document or documentation neither opens nor ends a class.
bool BracesClassByStructure(CodeLanguage language, const SourceLines& code, const wxString& className,
                            int firstMarker, int* first, int* end)
{
    int head = firstMarker;
    while (head >= 0 && !BracesClassHead(language, code[static_cast<size_t>(head)], className))
        --head;
    if (head < 0)
        return false;
    const int stop = BracesClassEnd(language, code, head);
    // The markers must lie inside: a head whose body ends above them is
    // some other declaration.
    if (stop <= firstMarker)
        return false;
    *first = head;
    *end = stop;
    return true;
}

// Which lines Python reads as the start of a statement: not a line inside
// a string, brackets or a continuation, nor a blank or comment line.
std::vector<bool> PythonStatementStarts(const SourceLines& lines)
{
    std::vector<bool> starts;
    starts.reserve(lines.size());
    for (const PythonScopedLine& line : ReadPythonScopes(lines))
        starts.push_back(line.line.StartsStatement());
    return starts;
}

// The class's lines by the language's own structure, from the head that
// declares it (the nearest above its first marker) to its end: C++ and C#
// the brace that closes its body, Python the first statement that is not
// indented deeper than the head, Perl the next package. False when no
// head declares it there.
bool ClassByStructure(CodeLanguage language, const SourceLines& lines, const wxString& className, int firstMarker,
                      int* first, int* end)
{
    if (language != CodeLanguage::Python)
        return BracesClassByStructure(language, BraceCodeLines(language, lines), className, firstMarker, first, end);
    const std::vector<bool> statements = PythonStatementStarts(lines);
    int head = -1;
    for (int i = firstMarker; i >= 0 && head < 0; --i) {
        const wxString& line = lines[static_cast<size_t>(i)];
        if (!statements[static_cast<size_t>(i)])
            continue;
        if (ClassRangeDeclares(line, "class", className))
            head = i;
    }
    if (head < 0)
        return false;
    const int count = static_cast<int>(lines.size());
    int stop = count;
    const int headColumns = LeadingColumns(lines[static_cast<size_t>(head)]);
    // The first statement no deeper than the head: lines inside
    // strings, brackets and continuations sit where they like.
    for (int i = head + 1; i < count; ++i) {
        const wxString& line = lines[static_cast<size_t>(i)];
        if (statements[static_cast<size_t>(i)] && LeadingColumns(line) <= headColumns) {
            stop = i;
            break;
        }
    }
    // The markers must lie inside: a head whose body ends above them is
    // some other declaration.
    if (stop <= firstMarker)
        return false;
    *first = head;
    *end = stop;
    return true;
}

}  // namespace

void ClassMarkerRange(const SourceLines& lines, const wxString& className, int* first, int* end)
{
    static const Marker kClassMarkers[] = {Marker::MethodDeclarations, Marker::MemberVariableDeclarations,
                                           Marker::HandlerDeclarations, Marker::EventTable,
                                           Marker::HandlerImplementations, Marker::Methods,
                                           Marker::DialogFunction};
    *first = -1;
    *end = static_cast<int>(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        for (Marker marker : kClassMarkers) {
            wxString name;
            if (!MarkerRest(lines[i], marker, &name))
                continue;
            if (!MarkerClassName(lines[i], marker, &name))
                name.clear();
            if (name == className) {
                if (*first < 0)
                    *first = static_cast<int>(i);
            } else if (*first >= 0) {
                *end = static_cast<int>(i);
                return;
            }
        }
    }
}

void ClassLineRange(CodeLanguage language, const SourceLines& lines, const wxString& className, int* first, int* end)
{
    ClassMarkerRange(lines, className, first, end);
    if (*first < 0)
        return;
    if (ReadsByStructure(language)) {
        const SourceStructure structure = ReadSourceStructure(language, lines);
        if (const DeclaredClass* declared = ClassHolding(structure, className, *first)) {
            *first = declared->head;
            *end = declared->end;
        }
        return;
    }
    int byStructureFirst = 0;
    int byStructureEnd = 0;
    if (ClassByStructure(language, lines, className, *first, &byStructureFirst, &byStructureEnd)) {
        *first = byStructureFirst;
        *end = byStructureEnd;
    }
}

namespace {

bool IsMethodHead(CodeLanguage language, const wxString& line, const wxString& method)
{
    wxString text = line;
    text.Trim(false);
    switch (language) {
    case CodeLanguage::Python:
        return false;  // by the statement's scope: FindPythonMethod
    case CodeLanguage::Perl: {
        if (!text.StartsWith("sub ") || text.compare(4, method.length(), method) != 0)
            return false;
        const size_t after = 4 + method.length();
        return after == text.length() || !IsWordChar(text[after]);
    }
    case CodeLanguage::CSharp:
        // By the head's shape: a method needs no access modifier.
        return IsCSharpMethodHead(text, method);
    case CodeLanguage::Cpp:
        // A declaration or an inline definition in the class's lines (code
        // only: comments are blank).
        return HasNameCall(text, method);
    }
    return false;
}

// Whether the Python statement on the line defines a class or function
// (def or async def) of that name.
bool PythonDefines(const wxString& line, PythonDefinitionKind kind, const wxString& name)
{
    const wxScopedCharBuffer utf8 = line.utf8_str();
    const PythonDefinition definition = PythonDefinitionOf(std::string_view(utf8.data(), utf8.length()));
    const wxScopedCharBuffer wanted = name.utf8_str();
    return definition.kind == kind && definition.name == std::string_view(wanted.data(), wanted.length());
}

// Python: a "def" or "async def" of that name whose statement the class's
// own body holds (under "if" or "try" too; not in a nested class or
// function). A coroutine can't be bound as a handler as it stands, so its
// name is taken all the same. Without the class's head (the range is its
// markers'), any such statement among the lines.
int FindPythonMethod(const SourceLines& lines, const wxString& className, int first, int end,
                     const wxString& method)
{
    const std::vector<PythonScopedLine> read = ReadPythonScopes(lines);
    const bool head = read[static_cast<size_t>(first)].line.StartsStatement() &&
                      PythonDefines(lines[static_cast<size_t>(first)], PythonDefinitionKind::Class, className);
    for (int i = first; i < end; ++i) {
        const PythonScopedLine& line = read[static_cast<size_t>(i)];
        if (!line.line.StartsStatement() || (head && line.scope != first))
            continue;
        if (PythonDefines(lines[static_cast<size_t>(i)], PythonDefinitionKind::Function, method))
            return i;
    }
    return -1;
}

// The lines of every other part of a C# partial class in the file: from
// each "partial ... class NAME" head to the brace that closes its body.
std::vector<std::pair<int, int>> CSharpPartialParts(const SourceLines& code, const wxString& className, int mainFirst)
{
    std::vector<std::pair<int, int>> parts;
    for (int i = 0; i < static_cast<int>(code.size()); ++i) {
        const wxString& line = code[static_cast<size_t>(i)];
        if (i == mainFirst || !BracesClassHead(CodeLanguage::CSharp, line, className))
            continue;
        bool partial = false;
        for (size_t at = line.find("partial"); at != wxString::npos && !partial; at = line.find("partial", at + 1))
            partial = (at == 0 || !IsWordChar(line[at - 1])) && ClassRangeWordAt(line, at, "partial");
        if (partial)
            parts.push_back({i, BracesClassEnd(CodeLanguage::CSharp, code, i)});
    }
    return parts;
}

// FindHeadIn for C++, C# and Perl: a head in the code of the class's lines
// (a "sub OnBuy {" in a here-document is text), in C# in every part of a
// partial class.
int BracesFindHead(CodeLanguage language, const SourceLines& lines, const wxString& className,
                   const wxString& method)
{
    int first = 0;
    int end = 0;
    ClassLineRange(language, lines, className, &first, &end);
    if (first < 0)
        return -1;
    const SourceLines code = BraceCodeLines(language, lines);
    std::vector<std::pair<int, int>> ranges{{first, end}};
    if (language == CodeLanguage::CSharp) {
        const std::vector<std::pair<int, int>> parts = CSharpPartialParts(code, className, first);
        ranges.insert(ranges.end(), parts.begin(), parts.end());
    }
    for (const auto& [from, to] : ranges)
        for (int i = from; i < to; ++i)
            if (IsMethodHead(language, code[static_cast<size_t>(i)], method))
                return i;
    return -1;
}

int FindHeadIn(CodeLanguage language, const SourceLines& lines, const wxString& className, const wxString& method)
{
    if (language != CodeLanguage::Python)
        return BracesFindHead(language, lines, className, method);
    int first = 0;
    int end = 0;
    ClassLineRange(language, lines, className, &first, &end);
    if (first < 0)
        return -1;
    return FindPythonMethod(lines, className, first, end, method);
}

}  // namespace

wxString UserIdentifier(CodeLanguage language, const wxString& id, const wxString& csharpClass,
                        const char* csharpStock)
{
    if (id.empty())
        return "-1";
    const StockIdentifier* stock = FindStockIdentifier(id);
    switch (language) {
    case CodeLanguage::Cpp:
        return id;
    case CodeLanguage::Python:
        // An identifier the binding has no name for is written as its value.
        if (stock && !stock->InPython())
            return wxString::Format("%d", stock->value);
        return stock ? "wx." + id.Mid(2) : id;
    case CodeLanguage::Perl:
        if (stock && !stock->InPerl())
            return wxString::Format("%d", stock->value);
        // The class's package imports only what its own "use Wx" line names.
        // A program that loads the generated code with "do" at run time,
        // after its own code is compiled, would be told "used only once:
        // possible typo" at every start for a name it mentions once.
        return stock ? "Wx::" + id + "()" : "do { no warnings 'once'; $main::" + id + " }";
    case CodeLanguage::CSharp:
        return stock ? csharpStock + id : csharpClass + "." + id;
    }
    return id;
}

wxString MethodNameFault(const wxString& method)
{
    if (method.empty())
        return _("Method name missing.");
    return IdentifierFault(method, CodeNameKind::FunctionName);
}

wxString IdentifierNameFault(const wxString& id)
{
    if (id.empty())
        return _("ID missing.");
    return IdentifierFault(id, CodeNameKind::IdName);
}

namespace {

// A member of that name in any class of that name the structure holds (every
// part of a C# partial class, every stretch of a Perl package), or -1.
int FindMemberOfClasses(const SourceStructure& structure, const wxString& className, const wxString& method)
{
    for (const DeclaredClass& declared : structure.classes)
        if (declared.name == className)
            if (const DeclaredName* member = FindMember(declared, method))
                return member->line;
    return -1;
}

// C++: a definition "CLASS::METHOD" outside the class body, the class
// perhaps qualified by its namespace or outer class.
int FindCppDefinition(const SourceStructure& structure, const wxString& className, const wxString& method)
{
    const wxString wanted = className + "::" + method;
    for (const DeclaredName& definition : structure.definitions)
        if (definition.name.EndsWith(wanted) &&
            (definition.name.length() == wanted.length() ||
             definition.name.Mid(0, definition.name.length() - wanted.length()).EndsWith("::")))
            return definition.line;
    return -1;
}

int FindExistingMethodByStructure(const MergeTexts& texts, const wxString& className, const wxString& method,
                                  wxString* fileName)
{
    const SourceStructure source = ReadSourceStructure(texts.language, texts.source);
    *fileName = texts.sourceName;
    if (texts.language != CodeLanguage::Cpp)
        return FindMemberOfClasses(source, className, method);
    const int defined = FindCppDefinition(source, className, method);
    if (defined >= 0)
        return defined;
    const int inSource = FindMemberOfClasses(source, className, method);
    if (inSource >= 0)
        return inSource;
    *fileName = texts.headerName;
    const SourceStructure header = ReadSourceStructure(CodeLanguage::Cpp, texts.header);
    const int inHeader = FindMemberOfClasses(header, className, method);
    return inHeader >= 0 ? inHeader : FindCppDefinition(header, className, method);
}

}  // namespace

wxString MergeReadingRefusal(const MergeTexts& texts)
{
    if (!ReadsByStructure(texts.language))
        return wxString();
    wxString message = StructureDoubtMessage(ReadSourceStructure(texts.language, texts.source), texts.sourceName);
    if (message.empty() && texts.language == CodeLanguage::Cpp)
        message = StructureDoubtMessage(ReadSourceStructure(CodeLanguage::Cpp, texts.header), texts.headerName);
    return message;
}

int FindExistingMethod(const MergeTexts& texts, const wxString& className, const wxString& method,
                       wxString* fileName)
{
    if (ReadsByStructure(texts.language))
        return FindExistingMethodByStructure(texts, className, method, fileName);
    if (texts.language != CodeLanguage::Cpp) {
        *fileName = texts.sourceName;
        return FindHeadIn(texts.language, texts.source, className, method);
    }
    const wxString qualified = className + "::";
    const SourceLines source = BraceCodeLines(CodeLanguage::Cpp, texts.source);
    for (size_t i = 0; i < source.size(); ++i) {
        const wxString& line = source[i];
        for (size_t at = line.find(qualified); at != wxString::npos; at = line.find(qualified, at + 1)) {
            if ((at == 0 || !IsWordChar(line[at - 1])) && NameCallAt(line, at + qualified.length(), method)) {
                *fileName = texts.sourceName;
                return static_cast<int>(i);
            }
        }
    }
    *fileName = texts.headerName;
    return FindHeadIn(CodeLanguage::Cpp, texts.header, className, method);
}

wxString ExistingMethodMessage(const wxString& className, const wxString& method, const wxString& fileName,
                               int line)
{
    return wxString::Format(_("The class %s already has a method %s (%s, line %d). Choose another method name."),
                            className, method, fileName, line + 1);
}
