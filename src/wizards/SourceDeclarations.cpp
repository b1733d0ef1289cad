#include "wizards/SourceDeclarations.h"

#include "reading/BraceLines.h"

// A named namespace: the build joins source files, and other files have
// helpers of these names in their anonymous namespaces.
namespace declscan {

bool IsWordChar(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsBlank(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

size_t SkipBlanks(const wxString& text, size_t at)
{
    while (at < text.length() && IsBlank(text[at]))
        ++at;
    return at;
}

// The word (letters, digits, "_") that starts at `at`; empty when none does.
wxString WordAt(const wxString& text, size_t at)
{
    size_t end = at;
    while (end < text.length() && IsWordChar(text[end]))
        ++end;
    return text.Mid(at, end - at);
}

}  // namespace declscan

wxString CppAccessLabelIndent(const SourceLines& lines)
{
    const SourceLines code = BraceCodeLines(CodeLanguage::Cpp, lines);
    for (size_t i = 0; i < code.size(); ++i) {
        const wxString text = code[i].Strip(wxString::both);
        if (text != "public:" && text != "protected:" && text != "private:")
            continue;
        const size_t labelAt = declscan::SkipBlanks(code[i], 0);
        // The nearest head of a class or struct above.
        for (size_t head = i; head-- > 0;) {
            const wxString& line = code[head];
            const size_t start = declscan::SkipBlanks(line, 0);
            const wxString word = declscan::WordAt(line, start);
            if (word != "class" && word != "struct" && word != "template")
                continue;
            if (labelAt <= start || lines[i].compare(0, start, lines[head], 0, start) != 0)
                return wxString();
            return lines[i].Mid(start, labelAt - start);
        }
        return wxString();
    }
    return wxString();
}
