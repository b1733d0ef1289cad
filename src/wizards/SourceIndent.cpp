/*
 * Finds the indentation unit a file uses and rewrites lines built with four blanks a level into
 * it. IndentUnitOf and PythonIndentUnitOf feed lines to an IndentDetector and fall back to four
 * blanks; the unit they return is what ReindentLine and ReindentLineAt take. The remaining
 * functions measure or test a line's leading white space.
 */
#include "wizards/SourceIndent.h"

#include "codegen/Utf8Text.h"
#include "reading/IndentStyle.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr int kIndentTabStop = IndentStyle::kTabWidth;
const wxString kIndentFourBlanks = "    ";

// The unit of the lines [first, end); empty when none of them is indented.
wxString IndentUnitOfRange(IndentSyntax syntax, const SourceLines& lines, int first, int end)
{
    // Clamping lets callers pass a range that reaches past the file. An empty range such as (0, 0)
    // feeds the detector nothing, so IndentUnitOf goes on to the whole file.
    first = std::max(first, 0);
    end = std::min(end, static_cast<int>(lines.size()));
    IndentDetector detector(syntax);
    std::string utf8;
    for (int i = first; i < end; ++i) {
        AssignUtf8(lines[static_cast<size_t>(i)], &utf8);
        detector.AddLine(utf8);
    }
    if (!detector.Found())
        return wxString();
    const std::string unit = detector.Style().Unit();
    return wxString(unit.data(), unit.size());
}

}  // namespace

wxString IndentUnitOf(CodeLanguage language, const SourceLines& lines, int first, int end)
{
    const IndentSyntax syntax = IndentSyntaxOf(language);
    wxString unit = IndentUnitOfRange(syntax, lines, first, end);
    if (unit.empty())
        unit = IndentUnitOfRange(syntax, lines, 0, static_cast<int>(lines.size()));
    return unit.empty() ? kIndentFourBlanks : unit;
}

wxString PythonIndentUnitOf(const SourceLines& lines, const std::vector<PlacedPythonLine>& placed)
{
    // The reading scans the first line without its byte order mark, which
    // the detector reads as text.
    if (placed.size() != lines.size() || (!placed.empty() && placed[0].text.rfind("\xEF\xBB\xBF", 0) == 0))
        return IndentUnitOf(CodeLanguage::Python, lines, 0, 0);
    IndentDetector detector(IndentSyntax::Python);
    for (const PlacedPythonLine& line : placed)
        detector.AddScannedPythonLine(line.text, line.scoped.line);
    if (!detector.Found())
        return kIndentFourBlanks;
    const std::string unit = detector.Style().Unit();
    return wxString(unit.data(), unit.size());
}

wxString ReindentLine(const wxString& line, const wxString& unit)
{
    if (unit == kIndentFourBlanks)
        return line;
    size_t blanks = 0;
    while (blanks < line.length() && line[blanks] == ' ')
        ++blanks;
    wxString result;
    // Ten leading blanks make two units (10 / 4), and the two blanks left over (10 % 4) follow
    // them unchanged.
    for (size_t level = 0; level < blanks / 4; ++level)
        result << unit;
    result << wxString(' ', blanks % 4) << line.Mid(blanks);
    return result;
}

wxString ReindentLineAt(const wxString& line, const wxString& unit, const wxString& base, int baseLevel)
{
    size_t blanks = 0;
    while (blanks < line.length() && line[blanks] == ' ')
        ++blanks;
    const int level = static_cast<int>(blanks / 4);
    // A line shallower than the one it joins can't be built on base, so it is indented from column
    // 0 instead.
    if (level < baseLevel)
        return ReindentLine(line, unit);
    // With base and unit both one tab and baseLevel 1, a line with eight blanks is at level 2 and
    // gets base plus one unit: two tabs.
    wxString result = base;
    for (int i = baseLevel; i < level; ++i)
        result << unit;
    result << wxString(' ', blanks % 4) << line.Mid(blanks);
    return result;
}

bool IsBlankLine(const wxString& line)
{
    // An empty line counts as blank too, since nothing is found in it.
    return line.find_first_not_of(" \t") == wxString::npos;
}

wxString LeadingBlanks(const wxString& line)
{
    size_t end = 0;
    while (end < line.length() && (line[end] == ' ' || line[end] == '\t'))
        ++end;
    return line.Left(end);
}

int LeadingColumns(const wxString& line)
{
    int column = 0;
    for (const wxUniChar c : line) {
        // A tab goes to the next stop, not a fixed width on: with stops of four, two blanks and a
        // tab end at column 4, and a further tab at 8.
        if (c == '\t')
            column = (column / kIndentTabStop + 1) * kIndentTabStop;
        else if (c == ' ')
            ++column;
        else
            break;
    }
    return column;
}
