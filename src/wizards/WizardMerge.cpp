#include "wizards/WizardMerge.h"

#include "wizards/CSharpInheritedMembers.h"
#include "wizards/InheritedMembers.h"

#include "wizards/CppTranslationUnit.h"
#include "wizards/SourceDeclarations.h"

#include "codegen/Utf8Text.h"
#include "model/Identifiers.h"
#include "reading/csharp/CSharpNames.h"
#include "reading/perl/PerlTokens.h"
#include "reading/MarkerLines.h"
#include "reading/SourceReading.h"
#include "wizards/SourceIndent.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>
#include <cstring>

MergeResult MergeResult::Refused(const wxString& message)
{
    MergeResult result;
    result.message = message;
    return result;
}

MergeResult MergeResult::RefusedName(const wxString& message)
{
    MergeResult result = Refused(message);
    result.nameRefused = true;
    return result;
}

MergeResult MergeResult::RefusedSpelling(const wxString& message)
{
    MergeResult result = Refused(message);
    result.spellingRefused = true;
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
    std::stable_sort(blocks.begin(), blocks.end(), [](const MergeBlock* a, const MergeBlock* b) {
        return a->at != b->at ? a->at > b->at : (a->replaced > 0 && b->replaced == 0);
    });
    return blocks;
}

namespace {

// Whether block a ends up above block b of the same file (both at their
// places, neither inside what the other replaces); index: their places in
// the result's list.
bool EndsUpAbove(const MergeBlock& a, size_t aIndex, const MergeBlock& b, size_t bIndex)
{
    if (a.at != b.at)
        return a.at < b.at;
    if ((a.replaced > 0) != (b.replaced > 0))
        return b.replaced > 0;
    return aIndex < bIndex;
}

}  // namespace

int MergedCaretLine(const MergeResult& result, const MergeCaret& caret)
{
    const MergeBlock& own = result.blocks[caret.block];
    int line = own.at + caret.row;
    // Every block of the file that ends up above this one moves it by the
    // lines it adds.
    for (size_t i = 0; i < result.blocks.size(); ++i) {
        const MergeBlock& other = result.blocks[i];
        if (i != caret.block && other.file == own.file && EndsUpAbove(other, i, own, caret.block))
            line += static_cast<int>(other.lines.size()) - other.replaced;
    }
    return line;
}

bool BlocksFit(const MergeResult& result, const std::function<size_t(MarkerFile)>& lineCount)
{
    for (size_t i = 0; i < result.blocks.size(); ++i) {
        const MergeBlock& block = result.blocks[i];
        const long count = static_cast<long>(lineCount(block.file));
        if (block.at < 0 || block.replaced < 0 || block.at + static_cast<long>(block.replaced) > count ||
            (block.replaced > 0 && block.lines.empty()))
            return false;
        for (size_t j = 0; j < result.blocks.size(); ++j) {
            const MergeBlock& other = result.blocks[j];
            if (j == i || other.file != block.file || other.replaced == 0)
                continue;
            // Inside what the other replaces (at its first line only a
            // block that inserts, which goes above it).
            const bool inside = block.at > other.at && block.at < other.at + other.replaced;
            if (inside || (block.at == other.at && block.replaced > 0))
                return false;
        }
    }
    return true;
}

SourceLines AppliedBlocks(const SourceLines& lines, MarkerFile file, const MergeResult& result)
{
    SourceLines merged = lines;
    if (!result.Ok())
        return merged;
    for (const MergeBlock* block : BlocksInApplyOrder(result, file)) {
        const size_t at = std::min(static_cast<size_t>(std::max(block->at, 0)), merged.size());
        const size_t replaced = std::min(static_cast<size_t>(std::max(block->replaced, 0)), merged.size() - at);
        const auto from = merged.begin() + static_cast<std::ptrdiff_t>(at);
        merged.erase(from, from + static_cast<std::ptrdiff_t>(replaced));
        merged.insert(merged.begin() + static_cast<std::ptrdiff_t>(at), block->lines.begin(), block->lines.end());
    }
    return merged;
}

std::string BlockText(const SourceLines& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += Utf8String(lines[i]);
    }
    return text;
}

void IndentBlock(MergeResult& result, size_t block, const wxString& marker, int markerLevel, const wxString& unit)
{
    IndentBlockAt(result, block, LeadingBlanks(marker), markerLevel, unit);
}

void IndentBlockAt(MergeResult& result, size_t block, const wxString& base, int baseLevel, const wxString& unit)
{
    SourceLines& lines = result.blocks[block].lines;
    for (size_t row = 0; row < lines.size(); ++row) {
        const wxString& line = lines[row];
        const wxString written = ReindentLineAt(line, unit, base, baseLevel);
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

void MergeTexts::SetLines(MarkerFile file, SourceLines lines)
{
    File& changed = FileOf(file);
    changed.lines = std::move(lines);
    changed.read = false;
    changed.placed = false;
    changed.csharpBuild.reset();
    changed.kept.clear();
    // The files they include may be read from what changed.
    m_includedReadings.reset();
}

void MergeTexts::SetReadLines(MarkerFile file, SourceLines lines, SourceStructure structure, SourceLines markerLines)
{
    SetLines(file, std::move(lines));
    File& read = FileOf(file);
    read.structure = std::move(structure);
    read.markerLines = std::move(markerLines);
    read.read = true;
}

const MergeTexts::File& MergeTexts::Read(MarkerFile file) const
{
    const File& text = FileOf(file);
    if (!text.read) {
        const CodeLanguage read = file == MarkerFile::CppHeader ? CodeLanguage::Cpp : language;
        if (read == CodeLanguage::CSharp)
            text.structure = ReadCSharpStructure(CSharpBuild());
        else if (read == CodeLanguage::Perl)
            text.structure = ReadPerlStructure(text.lines, PerlReading());
        else if (read == CodeLanguage::Python)
            text.structure = ReadPythonStructure(text.lines, PlacedWhileReading());
        else if (read == CodeLanguage::Cpp && included && file == MarkerFile::CppHeader && included.MacrosKnown())
            text.structure = HeaderReading();
        else if (read == CodeLanguage::Cpp && included)
            text.structure = ReadCppStructure(text.lines, included, IncludedReadings());
        else
            text.structure = ReadSourceStructure(read, text.lines, included);
        if (read == CodeLanguage::Perl)
            text.markerLines = PerlMarkerSearchLines(text.lines, PerlReading().scan);
        else if (read == CodeLanguage::Python)
            text.markerLines = PythonMarkerSearchLines(text.lines, PythonPlaces());
        else
            text.markerLines = MarkerSearchLines(read, text.lines);
        text.read = true;
        ++m_readingsMade;
    }
    return text;
}

SourceStructure MergeTexts::HeaderReading() const
{
    // Where the source includes the header, the header is what the
    // source's reading read there: the one reading every wizard takes,
    // whether it writes into the source or the header.
    if (language == CodeLanguage::Cpp && sourceName != headerName)
        if (std::optional<SourceStructure> read =
                CppHeaderAsSourceReadsIt(Read(MarkerFile::CppSource).structure, headerName, m_header.lines))
            return std::move(*read);
    return ReadCppStructure(m_header.lines, HeaderIncluded(), IncludedReadings());
}

IncludedFiles MergeTexts::HeaderIncluded() const
{
    // The macros of the sources that include it stand above its first
    // line: what its own lines leave undefined may be defined there.
    IncludedFiles header = included;
    header.SetMacrosKnown(false);
    return header;
}

const std::shared_ptr<CppIncludedReadings>& MergeTexts::IncludedReadings() const
{
    if (!m_includedReadings)
        m_includedReadings = MakeCppIncludedReadings();
    return m_includedReadings;
}

const SourceStructure& MergeTexts::Reading(MarkerFile file) const
{
    return Read(file).structure;
}

const SourceLines& MergeTexts::MarkerLines(MarkerFile file) const
{
    return Read(file).markerLines;
}

std::vector<PlacedPythonLine>* MergeTexts::PlacedWhileReading() const
{
    if (m_source.placed)
        return nullptr;
    m_source.placed = true;
    return &m_source.pythonPlaces;
}

const std::vector<PlacedPythonLine>& MergeTexts::PythonPlaces() const
{
    if (!m_source.placed) {
        m_source.pythonPlaces = PlacePythonLines(m_source.lines);
        m_source.placed = true;
        ++m_readingsMade;
    }
    return m_source.pythonPlaces;
}

const CSharpBuildReading& MergeTexts::CSharpBuild() const
{
    if (!m_source.csharpBuild) {
        m_source.csharpBuild = ReadCSharpBuild(m_source.lines);
        ++m_readingsMade;
    }
    return *m_source.csharpBuild;
}

std::shared_ptr<const CSharpProgramNames> MergeTexts::CSharpProgramRead() const
{
    if (!m_csharpProgram) {
        m_csharpProgram = std::make_shared<const CSharpProgramNames>(
            csharpProgram ? ReadCSharpProgramNames(csharpProgram()) : CSharpProgramNames());
    }
    return m_csharpProgram;
}

const PerlFileReading& MergeTexts::PerlReading() const
{
    return Kept<PerlFileReading>([this] { return ReadPerlFile(m_source.lines); });
}

bool MergeTexts::PerlUsedModuleLoadsGeneratedCode() const
{
    struct Used
    {
        PerlUsedModules modules;
    };
    const PerlUsedModules& used =
        Kept<Used>([this] { return Used{PerlUsedModulesOf(perlPath, m_source.lines, PerlReading())}; }).modules;
    auto at = m_perlUsedModulesRead.find(used);
    if (at == m_perlUsedModulesRead.end())
        at = m_perlUsedModulesRead.emplace(used, ::PerlUsedModuleLoadsGeneratedCode(used)).first;
    return at->second;
}

const SourceLines& MergeTexts::Lines(MarkerFile file) const
{
    return FileOf(file).lines;
}

wxString ClassIndentUnit(const MergeTexts& texts, MarkerFile file, const wxString& className)
{
    const SourceLines& lines = texts.Lines(file);
    int first = 0;
    int end = 0;
    ClassLineRange(texts.Reading(file), texts.MarkerLines(file), className, &first, &end);
    return IndentUnitOf(file == MarkerFile::CppHeader ? CodeLanguage::Cpp : texts.language, lines, first, end);
}

// ---- The marks -------------------------------------------------------------------

namespace {

const wxString& MarkedFileName(const MergeTexts& texts, MarkerFile file)
{
    return file == MarkerFile::CppHeader ? texts.headerName : texts.sourceName;
}

}  // namespace

MarkerSearches FindClassMarks(const MergeTexts& texts, MarkerFile file, std::initializer_list<Marker> markers,
                              const wxString& className)
{
    return FindClassMarkers(texts.MarkerLines(file), file, markers, className, MarkedFileName(texts, file));
}

MarkerSearch FindFileMark(const MergeTexts& texts, MarkerFile file, Marker marker)
{
    return FindMarker(texts.MarkerLines(file), file, marker, wxString(), MarkedFileName(texts, file));
}

int FirstClassMark(const MergeTexts& texts, MarkerFile file, Marker marker, const wxString& className)
{
    const SourceLines& lines = texts.MarkerLines(file);
    for (size_t i = 0; i < lines.size(); ++i) {
        wxString name;
        if (MayHoldMarker(lines[i]) && MarkerClassName(lines[i], marker, &name) && name == className)
            return static_cast<int>(i);
    }
    return -1;
}

// ---- The class's lines ----------------------------------------------------------

void ClassMarkerRange(const SourceLines& lines, const wxString& className, int* first, int* end)
{
    static const Marker kClassMarkers[] = {Marker::MethodDeclarations, Marker::MemberVariableDeclarations,
                                           Marker::HandlerDeclarations, Marker::EventTable,
                                           Marker::HandlerImplementations, Marker::Methods,
                                           Marker::DialogFunction};
    *first = -1;
    *end = static_cast<int>(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!MayHoldMarker(lines[i]))
            continue;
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

void ClassLineRange(const SourceStructure& structure, const SourceLines& lines, const wxString& className,
                    int* first, int* end)
{
    ClassMarkerRange(lines, className, first, end);
    if (*first < 0)
        return;
    if (const DeclaredClass* declared = ClassHolding(structure, className, *first)) {
        *first = declared->head;
        *end = declared->end;
    }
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
const DeclaredName* FindMemberOfClasses(const SourceStructure& structure, const wxString& className,
                                        const wxString& method)
{
    for (const DeclaredClass& declared : structure.classes)
        if (declared.name == className)
            if (const DeclaredName* member = FindMember(declared, method))
                return member;
    return nullptr;
}

// C++: a definition "CLASS::METHOD" outside the class body, the class
// perhaps qualified by its namespace or outer class.
const DeclaredName* FindCppDefinition(const SourceStructure& structure, const wxString& className,
                                      const wxString& method)
{
    const wxString wanted = className + "::" + method;
    for (const DeclaredName& definition : structure.definitions)
        if (definition.name.EndsWith(wanted) &&
            (definition.name.length() == wanted.length() ||
             definition.name.Mid(0, definition.name.length() - wanted.length()).EndsWith("::")))
            return &definition;
    return nullptr;
}

// The file that holds the class's body: the header in C++.
MarkerFile ClassBodyFile(const MergeTexts& texts)
{
    return texts.language == CodeLanguage::Cpp ? MarkerFile::CppHeader : texts.SourceFile();
}

// The class whose lines hold the class's first marker (the innermost, of
// any name: the markers may name it otherwise than its head), or nullptr;
// *first is the marker's line, -1 when the class has no marker.
const DeclaredClass* MarkedClass(const MergeTexts& texts, const wxString& className, int* first)
{
    const MarkerFile body = ClassBodyFile(texts);
    int end = 0;
    ClassMarkerRange(texts.MarkerLines(body), className, first, &end);
    return *first < 0 ? nullptr : ClassAt(texts.Reading(body), *first);
}

}  // namespace

wxString DoubtedClassRefusal(const MergeTexts& texts, const wxString& className)
{
    // The class the markers stand in counts too, when its head names it
    // otherwise.
    int first = -1;
    const DeclaredClass* marked = MarkedClass(texts, className, &first);
    const wxString markedName = marked ? marked->name : className;
    const auto refusal = [&](MarkerFile file, const wxString& fileName) {
        const SourceStructure& reading = texts.Reading(file);
        const wxString message = ClassDoubtMessage(reading, fileName, className);
        return message.empty() ? ClassDoubtMessage(reading, fileName, markedName) : message;
    };
    if (texts.language == CodeLanguage::Cpp) {
        const wxString message = refusal(MarkerFile::CppHeader, texts.headerName);
        if (!message.empty())
            return message;
    }
    return refusal(texts.SourceFile(), texts.sourceName);
}

wxString DoubtedPlacesRefusal(const MergeTexts& texts, MarkerFile file, const MarkerSearches& found,
                              const wxString& className)
{
    const wxString& fileName = file == MarkerFile::CppHeader ? texts.headerName : texts.sourceName;
    for (const MarkerPlace& place : found.places) {
        // The marker's line, and the line the new lines follow.
        for (const int line : {place.line, place.insertAt - 1}) {
            const wxString message = PlaceDoubtMessage(texts.Reading(file), fileName, className, line);
            if (!message.empty())
                return message;
        }
    }
    return wxString();
}

namespace {

// The line of the Perl statement "class NAME" (Object::Pad's, or perl's
// own class feature) that declares `className`, or -1.
int PerlClassKeywordLine(const MergeTexts& texts, const wxString& className)
{
    const std::vector<PerlToken>& tokens = texts.PerlReading().tokens;
    const std::string name = className.utf8_string();
    for (size_t at = 0; at + 1 < tokens.size(); ++at)
        if (tokens[at].kind == PerlTokenKind::Word && tokens[at].text == "class" &&
            PerlStatementStartsAfter(at == 0 ? nullptr : &tokens[at - 1]) &&
            tokens[at + 1].kind == PerlTokenKind::Word && tokens[at + 1].text == name)
            return tokens[at].line;
    return -1;
}

}  // namespace

wxString MarkersOutsideClassFault(const MergeTexts& texts, const wxString& className)
{
    int first = -1;
    if (MarkedClass(texts, className, &first) || first < 0)
        return wxString();
    // A class of Object::Pad (or of perl's class feature) is no package
    // the reader reads: its fields and methods are not subs.
    const int declared = texts.language == CodeLanguage::Perl ? PerlClassKeywordLine(texts, className) : -1;
    if (declared >= 0)
        return wxString::Format(_("%s, line %d: %s is declared with \"class\" (Object::Pad's, or perl's own class "
                                  "feature), whose fields and methods the wizards don't read, so they can't tell "
                                  "which methods the class has or which window its object is. They change nothing "
                                  "in it; declare it as a package (package %s; with its bases) to use them."),
                                texts.sourceName, declared + 1, className, className);
    return wxString::Format(_("%s, line %d: the text marks of %s stand in no class that the file declares, so the "
                              "wizards can't tell which methods the class has. They change nothing in it."),
                            ClassBodyFile(texts) == MarkerFile::CppHeader ? texts.headerName : texts.sourceName,
                            first + 1, className);
}

namespace {

// C++: the members and definitions of the class the markers stand in, and
// of no other class of its name in another namespace ("legacy::BuyDialog"
// beside "shop::BuyDialog"); qualified is the marked class's name with its
// namespaces and outer classes.
const DeclaredName* FindCppMember(const SourceStructure& structure, const wxString& qualified,
                                  const wxString& method)
{
    for (const DeclaredClass& declared : structure.classes)
        if (CppQualifiedName(CppClassScopes(structure, declared)) == qualified)
            if (const DeclaredName* member = FindMember(declared, method))
                return member;
    return nullptr;
}

// A definition "CLASS::METHOD" whose CLASS, looked up from the namespaces
// the definition stands in, outward, is the marked class.
const DeclaredName* FindCppQualifiedDefinition(const SourceStructure& structure, const wxString& qualified,
                                               const wxString& method)
{
    const wxString tail = "::" + method;
    for (const DeclaredName& definition : structure.definitions) {
        if (!definition.name.EndsWith(tail))
            continue;
        wxString written = definition.name.Mid(0, definition.name.length() - tail.length());
        if (written.StartsWith("::")) {
            if (written.Mid(2) == qualified)
                return &definition;
            continue;
        }
        const std::vector<wxString> at = CppScopesAt(structure, definition.line).namespaces;
        for (size_t depth = at.size() + 1; depth-- > 0;) {
            wxString candidate;
            for (size_t i = 0; i < depth; ++i)
                candidate << at[i] << "::";
            if (candidate + written == qualified)
                return &definition;
        }
    }
    return nullptr;
}

// C#: whether a part of the class the file declares says "partial".
bool CSharpClassPartial(const SourceStructure& structure, const wxString& className)
{
    return std::any_of(structure.classes.begin(), structure.classes.end(),
                       [&](const DeclaredClass& declared) { return declared.name == className && declared.partial; });
}

// C#: a member of that name in a part of the partial class that another
// file of the program holds (a file that may be compiled with it too: a
// library's type is none of its parts), in the namespace and outer types
// of a partial class of that name in `source`, or nullptr; *path is the
// file's.
const DeclaredName* FindCSharpPartMember(const SourceStructure& source, const CSharpProgramNames& program,
                                         const wxString& className, const wxString& method, wxString* path)
{
    const auto sameType = [&](const CSharpTypeMembers& part) {
        return std::any_of(source.classes.begin(), source.classes.end(), [&](const DeclaredClass& declared) {
            return declared.name == className && declared.partial && declared.space == part.space;
        });
    };
    for (const CSharpTypeMembers& part : program.types) {
        if (part.name != className || !part.partial || part.role == CSharpFileRole::Referenced || !sameType(part))
            continue;
        for (const DeclaredName& member : part.members)
            if (member.name == method) {
                *path = part.path;
                return &member;
            }
    }
    return nullptr;
}

}  // namespace

int FindExistingMethod(const MergeTexts& texts, const wxString& className, const wxString& method,
                       wxString* fileName, MemberKind* kind)
{
    const bool cpp = texts.language == CodeLanguage::Cpp;
    const SourceStructure& source = texts.Reading(texts.SourceFile());
    const SourceStructure& header = texts.Reading(MarkerFile::CppHeader);
    // C++: where the markers stand in a class of that name, its namespaces
    // tell it from any other class of the name.
    wxString qualified;
    if (cpp) {
        int first = -1;
        const DeclaredClass* marked = MarkedClass(texts, className, &first);
        if (marked && marked->name == className)
            qualified = CppQualifiedName(CppClassScopes(header, *marked));
    }
    const auto members = [&](const SourceStructure& structure) {
        return qualified.empty() ? FindMemberOfClasses(structure, className, method)
                                 : FindCppMember(structure, qualified, method);
    };
    const auto definitions = [&](const SourceStructure& structure) {
        return qualified.empty() ? FindCppDefinition(structure, className, method)
                                 : FindCppQualifiedDefinition(structure, qualified, method);
    };
    // A definition outside the class body is a function's.
    const DeclaredName* definition = cpp ? definitions(source) : nullptr;
    const DeclaredName* found = definition ? definition : members(source);
    *fileName = texts.sourceName;
    if (!found && cpp) {
        found = members(header);
        if (!found)
            found = definition = definitions(header);
        *fileName = texts.headerName;
    }
    // The class the markers stand in, when its head names it otherwise.
    int first = -1;
    const DeclaredClass* marked = MarkedClass(texts, className, &first);
    if (!found) {
        found = marked ? FindMember(*marked, method) : nullptr;
        *fileName = cpp ? texts.headerName : texts.sourceName;
    }
    // C#: the parts of a partial class in the program's other files.
    if (!found && texts.language == CodeLanguage::CSharp && texts.csharpProgram) {
        const wxString partName = marked ? marked->name : className;
        if (CSharpClassPartial(source, partName)) {
            wxString path;
            found = FindCSharpPartMember(source, *texts.CSharpProgramRead(), partName, method, &path);
            if (found)
                *fileName = wxFileName(path).GetFullName();
        }
    }
    if (!found && texts.language == CodeLanguage::Python) {
        // What the class inherits from the classes of the file it names
        // as bases: Python finds those members on it as on its own.
        for (const wxString& name : {className, marked ? marked->name : className})
            for (const DeclaredClass* declared : PythonClassLineage(source, name))
                if (!found)
                    found = FindMember(*declared, method);
        *fileName = texts.sourceName;
    }
    if (!found)
        return -1;
    if (kind)
        *kind = found == definition ? MemberKind::Method : found->kind;
    return found->line;
}

wxString ExistingMethodMessage(const wxString& className, const wxString& method, const wxString& fileName,
                               int line, MemberKind kind)
{
    wxString what;
    switch (kind) {
    case MemberKind::Method: what = wxString::Format(_("a method %s"), method); break;
    case MemberKind::Field: what = wxString::Format(_("a field %s"), method); break;
    case MemberKind::Property: what = wxString::Format(_("a property %s"), method); break;
    case MemberKind::Event: what = wxString::Format(_("an event %s"), method); break;
    case MemberKind::Type: what = wxString::Format(_("a nested type %s"), method); break;
    case MemberKind::Unknown: what = wxString::Format(_("a member named %s"), method); break;
    }
    return wxString::Format(_("The class %s already has %s (%s, line %d). Choose another method name."), className,
                            what, fileName, line + 1);
}

namespace {

// C#: the methods a member's accessors are, which the class reserves
// beside its name.
struct CSharpAccessor
{
    const char* prefix;
    MemberKind kind;
};
const CSharpAccessor kCSharpAccessors[] = {
    {"get_", MemberKind::Property},
    {"set_", MemberKind::Property},
    {"add_", MemberKind::Event},
    {"remove_", MemberKind::Event},
};

}  // namespace

wxString CSharpPartsUnreadRefusal(const MergeTexts& texts, const wxString& className)
{
    if (texts.language != CodeLanguage::CSharp || !texts.csharpProgram)
        return wxString();
    int first = -1;
    const DeclaredClass* marked = MarkedClass(texts, className, &first);
    const wxString partName = marked ? marked->name : className;
    const SourceStructure& source = texts.Reading(texts.SourceFile());
    if (!CSharpClassPartial(source, partName))
        return wxString();
    const wxString unread = texts.CSharpProgramRead()->unread;
    if (unread.empty())
        return wxString();
    int head = marked ? marked->head : -1;
    for (const DeclaredClass& declared : source.classes)
        if (head < 0 && declared.name == partName && declared.partial)
            head = declared.head;
    return wxString::Format(_("%s, line %d: %s is a partial class, and the program's other files, which may hold "
                              "more of its parts, can't all be read (%s), so the wizards can't tell which methods "
                              "it has. They change nothing in it."),
                            texts.sourceName, head + 1, partName, unread);
}

MergeResult NewMethodRefusal(const MergeTexts& texts, const wxString& className, const wxString& method)
{
    wxString unread = DoubtedClassRefusal(texts, className);
    // Python: a class inherits what a doubt leaves open of its bases'
    // members too.
    if (unread.empty() && texts.language == CodeLanguage::Python) {
        const SourceStructure& source = texts.Reading(texts.SourceFile());
        for (const DeclaredClass* declared : PythonClassLineage(source, className))
            if (unread.empty() && declared->name != className) {
                unread = ClassDoubtMessage(source, texts.sourceName, declared->name);
                if (!unread.empty())
                    unread += wxString::Format(_(" %s inherits from %s: they leave it alone too."), className,
                                               declared->name);
            }
    }
    if (!unread.empty())
        return MergeResult::Refused(unread);
    const wxString parts = CSharpPartsUnreadRefusal(texts, className);
    if (!parts.empty())
        return MergeResult::Refused(parts);
    wxString fileName;
    MemberKind kind = MemberKind::Unknown;
    const int existing = FindExistingMethod(texts, className, method, &fileName, &kind);
    if (existing >= 0)
        return MergeResult::RefusedName(ExistingMethodMessage(className, method, fileName, existing, kind));
    // What the class gets from its bases, roles, mixins and imports in the
    // program's other files, from the toolkit and from its language's root.
    const InheritedMembersAnswer inherited = FindInheritedMember(texts, className, method);
    if (!inherited.unread.empty())
        return MergeResult::Refused(inherited.unread);
    if (inherited.found)
        return MergeResult::RefusedName(InheritedMemberMessage(className, method, *inherited.found));
    // C#: a property's, an indexer's or an event's accessors are methods of
    // the class ("get_Count", "add_Sold"), whose names a method can't take
    // (mcs: CS0082, "already reserved").
    if (texts.language == CodeLanguage::CSharp)
        for (const CSharpAccessor& accessor : kCSharpAccessors) {
            if (!method.StartsWith(accessor.prefix) || method.length() == strlen(accessor.prefix))
                continue;
            const wxString owner = method.Mid(strlen(accessor.prefix));
            const int line = FindExistingMethod(texts, className, owner, &fileName, &kind);
            // A get-only property has no set_ accessor.
            if (line >= 0 && kind == accessor.kind &&
                (strcmp(accessor.prefix, "set_") != 0 || CSharpOwnPropertyHasSetter(texts, className, owner)))
                return MergeResult::RefusedName(
                    wxString::Format(_("The class %s already has %s %s (%s, line %d), whose accessor is the method "
                                       "%s. Choose another method name."),
                                     className, kind == MemberKind::Event ? _("an event") : _("a property"), owner,
                                     fileName, line + 1, method));
        }
    return MergeResult();
}

wxString MarkerPlacesRefusal(const MergeTexts& texts, MarkerFile file, const MarkerSearches& found,
                             const wxString& className)
{
    const wxString outside = MarkersOutsideClassFault(texts, className);
    return outside.empty() ? DoubtedPlacesRefusal(texts, file, found, className) : outside;
}
