#include "reading/MarkerLines.h"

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
    for (const wxString& line : lines) {
        const wxScopedCharBuffer utf8 = line.utf8_str();
        const std::string_view text(utf8.data(), utf8.length());
        scanner.Next(text, &code);
        // The code ends where the comment (or a continuation's backslash)
        // begins: that part stands as written.
        code.append(text.substr(std::min(code.size(), text.size())));
        masked.push_back(wxString::FromUTF8(code.data(), code.size()));
    }
    return masked;
}

}  // namespace

SourceLines MarkerSearchLines(CodeLanguage language, const SourceLines& lines)
{
    if (language == CodeLanguage::Python)
        return PythonMarkerLines(lines);
    return BraceMarkerLines(language, lines, kMaskedMarkerByte);
}
