#include "wizards/SourceIndent.h"

#include "codegen/IndentStyle.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr int kIndentTabStop = IndentStyle::kTabWidth;
const wxString kIndentFourBlanks = "    ";

// The unit of the lines [first, end); empty when none of them is indented.
wxString IndentUnitOfRange(const SourceLines& lines, int first, int end)
{
    first = std::max(first, 0);
    end = std::min(end, static_cast<int>(lines.size()));
    IndentDetector detector;
    for (int i = first; i < end; ++i) {
        const wxScopedCharBuffer utf8 = lines[static_cast<size_t>(i)].utf8_str();
        detector.AddLine(std::string_view(utf8.data(), utf8.length()));
    }
    if (!detector.Found())
        return wxString();
    const std::string unit = detector.Style().Unit();
    return wxString(unit.data(), unit.size());
}

}  // namespace

wxString IndentUnitOf(const SourceLines& lines, int first, int end)
{
    wxString unit = IndentUnitOfRange(lines, first, end);
    if (unit.empty())
        unit = IndentUnitOfRange(lines, 0, static_cast<int>(lines.size()));
    return unit.empty() ? kIndentFourBlanks : unit;
}

wxString ReindentLine(const wxString& line, const wxString& unit)
{
    if (unit == kIndentFourBlanks)
        return line;
    size_t blanks = 0;
    while (blanks < line.length() && line[blanks] == ' ')
        ++blanks;
    wxString result;
    for (size_t level = 0; level < blanks / 4; ++level)
        result << unit;
    result << wxString(' ', blanks % 4) << line.Mid(blanks);
    return result;
}

void ReindentLines(SourceLines& lines, const wxString& unit)
{
    for (wxString& line : lines)
        line = ReindentLine(line, unit);
}

int LeadingColumns(const wxString& line)
{
    int column = 0;
    for (const wxUniChar c : line) {
        if (c == '\t')
            column = (column / kIndentTabStop + 1) * kIndentTabStop;
        else if (c == ' ')
            ++column;
        else
            break;
    }
    return column;
}
