#include "reading/MarkerLines.h"

#include "codegen/Utf8Text.h"
#include "reading/text/BraceLines.h"
#include "reading/python/PythonLines.h"
#include "reading/python/PythonPlaces.h"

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

// Whether every character of the line is ASCII (its bytes read back as it is).
bool IsAsciiLine(const wxString& line)
{
    const wxStringCharType* chars = line.wx_str();
    for (size_t i = 0; i < line.length(); ++i)
        if (static_cast<unsigned long>(chars[i]) >= 0x80)
            return false;
    return true;
}

}  // namespace

SourceLines PythonMarkerSearchLines(const SourceLines& lines, const std::vector<PlacedPythonLine>& placed)
{
    // Placing reads the first line without its byte order mark; the search
    // reads it with the mark: such a file is scanned as the search does.
    if (placed.size() != lines.size() || (!placed.empty() && placed[0].text.compare(0, 3, "\xEF\xBB\xBF") == 0))
        return PythonMarkerLines(lines);
    SourceLines masked;
    masked.reserve(lines.size());
    std::string code;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& text = placed[i].text;
        code = placed[i].code;
        code.append(std::string_view(text).substr(std::min(code.size(), text.size())));
        masked.push_back(IsAsciiLine(lines[i]) && code == text ? lines[i] : WideFromUtf8(code));
    }
    return masked;
}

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
