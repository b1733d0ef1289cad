#include "reading/IndentStyle.h"

#include <algorithm>

namespace {

std::string_view TrimmedEnd(std::string_view text)
{
    const size_t end = text.find_last_not_of(" \t\r");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// The most frequent step, the smaller on a tie; 0 without any.
int MostFrequent(const std::map<int, int>& steps)
{
    int best = 0;
    int bestCount = 0;
    for (const auto& [step, times] : steps)
        if (times > bestCount) {
            best = step;
            bestCount = times;
        }
    return best;
}

}  // namespace

namespace {

CodeLanguage BracesLanguage(IndentSyntax syntax)
{
    switch (syntax) {
    case IndentSyntax::CSharpBraces: return CodeLanguage::CSharp;
    case IndentSyntax::PerlBraces: return CodeLanguage::Perl;
    default: return CodeLanguage::Cpp;
    }
}

}  // namespace

IndentDetector::IndentDetector(IndentSyntax syntax) : m_syntax(syntax), m_braces(BracesLanguage(syntax)) {}

bool IndentDetector::OpensBrace(std::string_view code)
{
    code = TrimmedEnd(code);
    return !code.empty() && code.back() == '{';
}

bool IndentDetector::IsLabel(std::string_view text)
{
    text = TrimmedEnd(text);
    return text.size() >= 2 && text.back() == ':' && text[text.size() - 2] != ':';
}

void IndentDetector::AddBlockStep(std::string_view indent)
{
    if (!m_opened)
        return;
    m_opened = false;
    if (indent.size() <= m_opener.size() || indent.substr(0, m_opener.size()) != m_opener)
        return;
    const std::string_view step = indent.substr(m_opener.size());
    // A step of tabs is counted with the tab lines.
    if (step.find('\t') == std::string_view::npos && step.size() <= static_cast<size_t>(IndentStyle::kLargestStep))
        ++m_blockSteps[static_cast<int>(step.size())];
}

namespace {

// Python counts a line's columns again after a form feed in its
// indentation: what stands before it is no part of the indentation.
std::string_view AfterIndentFeed(std::string_view line)
{
    const size_t feed = line.find_last_of('\f', line.find_first_not_of(" \t\f"));
    if (feed != std::string_view::npos)
        line.remove_prefix(feed + 1);
    return line;
}

}  // namespace

void IndentDetector::AddLine(std::string_view line)
{
    if (m_syntax == IndentSyntax::Python) {
        line = AfterIndentFeed(line);
        AddLineRead(line, m_python.Next(line));
    } else {
        AddLineRead(line, PythonLine());
    }
}

void IndentDetector::AddScannedPythonLine(std::string_view line, const PythonLine& python)
{
    // The blanks and form feeds before a feed change nothing of how the
    // scanner reads the line.
    AddLineRead(AfterIndentFeed(line), python);
}

void IndentDetector::AddLineRead(std::string_view line, const PythonLine& python)
{
    const size_t end = line.find_first_not_of(" \t");
    const std::string_view indent = line.substr(0, std::min(end, line.size()));
    if (m_syntax == IndentSyntax::Python) {
        if (python.StartsStatement()) {
            AddBlockStep(indent);
            m_statement = indent;
        }
        // A block opens where its statement ends, perhaps lines below
        // the statement's first line, whose indentation counts.
        if (python.opensBlock) {
            m_opener = m_statement;
            m_opened = true;
        }
        if (!python.StartsStatement())
            return;
    } else if (m_syntax != IndentSyntax::Plain) {
        // Comments and strings hold no braces; a line inside a raw string,
        // a verbatim string or documentation sits where it likes.
        const BraceLine braces = m_braces.Next(line);
        if (braces.continued)
            return;
        if (end != std::string_view::npos && line[end] != '*') {
            const std::string_view text = line.substr(end);
            const std::string_view code = std::string_view(braces.code).substr(end);
            if (!IsLabel(code) && text[0] != '#')
                AddBlockStep(indent);
            if (OpensBrace(code)) {
                m_opener = indent;
                m_opened = true;
            }
        }
    }
    if (end == std::string_view::npos || line[end] == '*')
        return;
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
    int best = MostFrequent(m_blockSteps);
    if (best == 0)
        best = MostFrequent(m_steps);
    if (best > 0)
        style.spaces = best;
    else if (m_smallest > 0 && m_smallest <= IndentStyle::kLargestStep)
        style.spaces = m_smallest;
    return style;
}
