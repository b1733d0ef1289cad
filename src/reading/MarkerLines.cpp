#include "reading/MarkerLines.h"

#include "codegen/Utf8Text.h"
#include "reading/BraceLines.h"
#include "reading/PythonLines.h"

#include <algorithm>
#include <string>

namespace {

// Python: the bytes of strings (docstrings and other triple-quoted text
// too), as the tokenizer reads them.
SourceLines PythonMarkerLines(const SourceLines& lines)
{
    static_assert(kPythonStringByte == kMaskedMarkerByte, "a string's bytes read as masked");
    SourceLines masked;
    masked.reserve(lines.size());
    PythonLineScanner scanner;
    std::string code;
    std::string text;
    for (const wxString& line : lines) {
        const bool ascii = AssignUtf8(line, &text);
        scanner.Next(text, &code);
        // The code ends where the comment (or a continuation's backslash)
        // begins: that part stands as written.
        code.append(std::string_view(text).substr(std::min(code.size(), text.size())));
        // Most lines hold no string: an ASCII one stands as written (any
        // other is read back from its bytes, as it always was).
        masked.push_back(ascii && code == text ? line : WideFromUtf8(code));
    }
    return masked;
}

}  // namespace

SourceLines PerlMarkerSearchLines(const SourceLines& lines, const BraceScan& scan)
{
    return BraceMarkerLines(lines, scan, kMaskedMarkerByte);
}

SourceLines MarkerSearchLines(CodeLanguage language, const SourceLines& lines)
{
    if (language == CodeLanguage::Python)
        return PythonMarkerLines(lines);
    return BraceMarkerLines(language, lines, kMaskedMarkerByte);
}
