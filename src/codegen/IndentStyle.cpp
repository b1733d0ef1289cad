/*
 * Guesses whether a text is indented with tabs or spaces, and by how many spaces. AddLine needs
 * the lines in their order, since it counts rises in indent against the line before. Style then
 * weighs those counts, with tabs winning a tie.
 */
#include "codegen/IndentStyle.h"

#include <algorithm>

void IndentDetector::AddLine(std::string_view line)
{
    const size_t end = line.find_first_not_of(" \t");
    // Blank lines and lines starting with "*" leave m_previous alone, so a rise is measured across
    // them.
    if (end == std::string_view::npos || line[end] == '*')
        return;
    const std::string_view indent = line.substr(0, end);
    if (indent.find('\t') != std::string_view::npos) {
        if (indent[0] == '\t')
            ++m_tabLines;
        else
            ++m_spaceLines;
        // A step from or to a line with tabs depends on the tab width the
        // reader uses: it says nothing about the number of spaces.
        m_previous = -1;
        return;
    }
    const int spaces = static_cast<int>(end);
    if (spaces > 0) {
        ++m_spaceLines;
        m_smallest = m_smallest == 0 ? spaces : std::min(m_smallest, spaces);
    }
    if (m_previous >= 0 && spaces > m_previous && spaces - m_previous <= IndentStyle::kLargestStep)
        ++m_steps[spaces - m_previous];
    m_previous = spaces;
}

IndentStyle IndentDetector::Style() const
{
    IndentStyle style;
    if (!Found())
        return style;
    if (m_tabLines >= m_spaceLines) {
        style.tabs = true;
        return style;
    }
    int best = 0;
    int bestCount = 0;
    for (const auto& [step, times] : m_steps)
        if (times > bestCount) {
            best = step;
            bestCount = times;
        }
    // With no step counted, the smallest indent stands in if it is within kLargestStep.
    if (best > 0)
        style.spaces = best;
    else if (m_smallest > 0 && m_smallest <= IndentStyle::kLargestStep)
        style.spaces = m_smallest;
    return style;
}
