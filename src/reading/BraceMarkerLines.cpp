// The lines of a braces language as the search for marker comments reads
// them (reading/MarkerLines.h): what the language reads as no comment
// (strings, block comments, groups the preprocessor never reads, Perl's
// documentation and quotes) masked, the rest as written.
#include "reading/MarkerLines.h"
#include "reading/text/BraceLines.h"

#include "codegen/Utf8Text.h"
#include "reading/text/CharClasses.h"
#include "reading/cpp/CppStructureTokens.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A line's preprocessor directive: its word ("if", "endif") and the text
// after it; an empty word when the line's code doesn't begin with "#".
struct MarkerDirective
{
    std::string_view word;
    std::string_view rest;
};

MarkerDirective ReadMarkerDirective(std::string_view code)
{
    size_t at = SkipBlankBytes(code, 0);
    if (at >= code.size() || code[at] != '#')
        return {};
    at = SkipBlankBytes(code, at + 1);
    size_t end = at;
    while (end < code.size() && IsNameByte(code[end]))
        ++end;
    return {code.substr(at, end - at), code.substr(end)};
}

// What an #if's or #elif's condition always is, as the C++ reader reads
// it: 0, 1, or -1 when it depends on what is defined.
int SettledCondition(const MarkerDirective& directive)
{
    return cppread::ConstantCondition(std::string(directive.word) + std::string(directive.rest));
}

// C++ and C#: the groups of lines that no compiler reads: an "#if 0" or
// "#if false" group, those that follow a group that is always read
// ("#if 1" ... "#else"), and every line nested in such a group. A
// condition that depends on what is defined may hold: its groups count as
// read.
class SkippedGroups
{
public:
    void Read(const MarkerDirective& directive);
    bool Skipping() const { return !m_open.empty() && m_open.back().skipped; }

private:
    struct Conditional
    {
        bool outerSkipped = false;
        bool settled = false;  // a group above is always read: the ones below never are
        bool skipped = false;
    };
    std::vector<Conditional> m_open;
};

void SkippedGroups::Read(const MarkerDirective& directive)
{
    const std::string_view word = directive.word;
    if (word == "if" || word == "ifdef" || word == "ifndef") {
        const bool outer = Skipping();
        const int value = SettledCondition(directive);
        m_open.push_back({outer, value == 1, outer || value == 0});
        return;
    }
    // An "#endif" without its "#if" (the file is a part of another) changes
    // nothing.
    if (m_open.empty())
        return;
    Conditional& open = m_open.back();
    if (word == "elif" || word == "elifdef" || word == "elifndef") {
        const int value = SettledCondition(directive);
        open.skipped = open.outerSkipped || open.settled || value == 0;
        open.settled = open.settled || value == 1;
    } else if (word == "else") {
        open.skipped = open.outerSkipped || open.settled;
        open.settled = true;
    } else if (word == "endif") {
        m_open.pop_back();
    }
}

// C#: a line of a skipped group, which the compiler doesn't read as tokens
// (a quote or "/*" there opens nothing); only a directive counts, and a
// comment may follow it ("#endif // the old table").
BraceLine SkippedCSharpLine(std::string_view line)
{
    BraceLine read;
    read.code.assign(line.data(), line.size());
    read.comment = line.find("//");
    if (read.comment != std::string_view::npos)
        std::fill(read.code.begin() + static_cast<std::ptrdiff_t>(read.comment), read.code.end(), ' ');
    return read;
}

}  // namespace

namespace {

// A line as the marker search reads it (its bytes `out`, read as `read`):
// every byte that is no code or comment up to its line comment masked, or
// every byte where the line is `skipped`.
wxString MaskedMarkerLine(const wxString& line, bool ascii, std::string& out, const BraceLine& read, bool skipped,
                          char mask)
{
    const size_t end = skipped ? out.size() : std::min(read.comment, out.size());
    bool changed = false;
    for (size_t i = 0; i < end; ++i)
        if ((skipped || read.code[i] == ' ') && !IsBlankByte(out[i])) {
            out[i] = mask;
            changed = true;
        }
    // Most lines are code and comments only: an ASCII one stands as
    // written (any other is read back from its bytes, as it always was).
    return changed || !ascii ? WideFromUtf8(out) : line;
}

}  // namespace

SourceLines BraceMarkerLines(CodeLanguage language, const SourceLines& lines, char mask)
{
    const bool preprocessed = language == CodeLanguage::Cpp || language == CodeLanguage::CSharp;
    BraceLineScanner scanner(language);
    SkippedGroups groups;
    SourceLines masked;
    masked.reserve(lines.size());
    std::string out;
    for (const wxString& line : lines) {
        const bool ascii = AssignUtf8(line, &out);
        // C++ reads comments and literals before directives, in skipped
        // groups too ("/*" there hides an "#endif"); C# reads only their
        // directives.
        const bool skippedBefore = preprocessed && groups.Skipping();
        const BraceLine read =
            skippedBefore && language == CodeLanguage::CSharp ? SkippedCSharpLine(out) : scanner.Next(out);
        if (preprocessed && !read.continued)
            groups.Read(ReadMarkerDirective(read.code));
        // The directives that open and close a skipped group are read.
        const bool skipped = skippedBefore && groups.Skipping();
        masked.push_back(MaskedMarkerLine(line, ascii, out, read, skipped, mask));
    }
    return masked;
}

SourceLines BraceMarkerLines(const SourceLines& lines, const BraceScan& scan, char mask)
{
    SourceLines masked;
    masked.reserve(lines.size());
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool ascii = AssignUtf8(lines[i], &out);
        masked.push_back(MaskedMarkerLine(lines[i], ascii, out, scan.lines[i], false, mask));
    }
    return masked;
}
