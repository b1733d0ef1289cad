#include "wizards/SourceIndent.h"

#include <algorithm>
#include <map>

namespace {

constexpr int kIndentTabStop = 4;
const wxString kIndentFourBlanks = "    ";

// Whether the line counts for the indentation: it holds something, and it
// is not the continuation of a block comment (" * text"), which sits one
// blank in whatever the file's unit is.
bool CountsForIndentUnit(const wxString& line, size_t* indentEnd)
{
    const size_t start = line.find_first_not_of(" \t");
    if (start == wxString::npos)
        return false;
    if (line[start] == '*')
        return false;
    *indentEnd = start;
    return true;
}

}  // namespace

wxString DetectIndentUnit(const SourceLines& lines, int first, int end)
{
    first = std::max(first, 0);
    end = std::min(end, static_cast<int>(lines.size()));
    int tabLines = 0;
    int blankLines = 0;
    int previous = -1;  // the blanks of the last counted line without tabs
    std::map<int, int> steps;  // how often indentation grows by so many blanks
    int smallest = 0;
    for (int i = first; i < end; ++i) {
        const wxString& line = lines[static_cast<size_t>(i)];
        size_t indentEnd = 0;
        if (!CountsForIndentUnit(line, &indentEnd))
            continue;
        const wxString indent = line.Left(indentEnd);
        if (indent.Contains("\t")) {
            if (indent[0] == '\t')
                ++tabLines;
            previous = -1;
            continue;
        }
        const int blanks = static_cast<int>(indentEnd);
        if (blanks > 0) {
            ++blankLines;
            smallest = smallest == 0 ? blanks : std::min(smallest, blanks);
        }
        if (previous >= 0 && blanks > previous)
            ++steps[blanks - previous];
        previous = blanks;
    }
    if (tabLines > 0 && tabLines >= blankLines)
        return "\t";
    if (blankLines == 0)
        return wxString();
    int best = 0;
    int bestCount = 0;
    for (const auto& step : steps)
        if (step.second > bestCount) {
            best = step.first;
            bestCount = step.second;
        }
    return wxString(' ', static_cast<size_t>(best > 0 ? best : smallest));
}

wxString IndentUnitOf(const SourceLines& lines, int first, int end)
{
    wxString unit = DetectIndentUnit(lines, first, end);
    if (unit.empty())
        unit = DetectIndentUnit(lines, 0, static_cast<int>(lines.size()));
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
