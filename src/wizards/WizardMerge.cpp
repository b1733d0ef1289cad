#include "wizards/WizardMerge.h"

#include "model/Identifiers.h"

#include <wx/intl.h>

#include <algorithm>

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

// ---- Names ------------------------------------------------------------------------

namespace {

bool IsStock(const wxString& id)
{
    return FindStockIdentifier(id) != nullptr;
}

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

// The range of lines that belong to the class: from its first marker to
// the first marker, after that, of another class.
void ClassLines(const SourceLines& lines, const wxString& className, int* first, int* end)
{
    static const Marker kClassMarkers[] = {Marker::MethodDeclarations, Marker::MemberVariableDeclarations,
                                           Marker::HandlerDeclarations, Marker::EventTable,
                                           Marker::HandlerImplementations, Marker::Methods,
                                           Marker::DialogFunction};
    *first = -1;
    *end = static_cast<int>(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        for (Marker marker : kClassMarkers) {
            wxString rest;
            if (!MarkerRest(lines[i], marker, &rest))
                continue;
            wxString name = rest;
            if (marker == Marker::DialogFunction) {
                const int split = rest.Find(" for ");
                name = split == wxNOT_FOUND ? wxString() : rest.Mid(static_cast<size_t>(split) + 5);
            }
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

bool IsMethodHead(CodeLanguage language, const wxString& line, const wxString& method)
{
    wxString text = line;
    text.Trim(false);
    switch (language) {
    case CodeLanguage::Python:
        return text.StartsWith("def ") && NameCallAt(text, 4, method);
    case CodeLanguage::Perl: {
        if (!text.StartsWith("sub ") || text.compare(4, method.length(), method) != 0)
            return false;
        const size_t after = 4 + method.length();
        return after == text.length() || !IsWordChar(text[after]);
    }
    case CodeLanguage::CSharp:
        for (const char* head : {"public ", "private ", "protected ", "internal ", "static ", "void "})
            if (text.StartsWith(head))
                return HasNameCall(text, method);
        return false;
    case CodeLanguage::Cpp:
        // A declaration or an inline definition in the class's lines.
        return !text.StartsWith("//") && HasNameCall(text, method);
    }
    return false;
}

int FindHeadIn(CodeLanguage language, const SourceLines& lines, const wxString& className, const wxString& method)
{
    int first = 0;
    int end = 0;
    ClassLines(lines, className, &first, &end);
    if (first < 0)
        return -1;
    for (int i = first; i < end; ++i)
        if (IsMethodHead(language, lines[static_cast<size_t>(i)], method))
            return i;
    return -1;
}

}  // namespace

wxString UserIdentifier(CodeLanguage language, const wxString& id, const wxString& csharpClass,
                        const char* csharpStock)
{
    if (id.empty())
        return "-1";
    switch (language) {
    case CodeLanguage::Cpp:
        return id;
    case CodeLanguage::Python:
        return IsStock(id) ? "wx." + id.Mid(2) : id;
    case CodeLanguage::Perl:
        // The class's package imports only what its own "use Wx" line names.
        return IsStock(id) ? "Wx::" + id + "()" : "$main::" + id;
    case CodeLanguage::CSharp:
        return IsStock(id) ? csharpStock + id : csharpClass + "." + id;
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

int FindExistingMethod(const MergeTexts& texts, const wxString& className, const wxString& method,
                       wxString* fileName)
{
    if (texts.language != CodeLanguage::Cpp) {
        *fileName = texts.sourceName;
        return FindHeadIn(texts.language, texts.source, className, method);
    }
    const wxString qualified = className + "::";
    for (size_t i = 0; i < texts.source.size(); ++i) {
        const wxString& line = texts.source[i];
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
