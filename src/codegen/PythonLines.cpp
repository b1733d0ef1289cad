#include "codegen/PythonLines.h"

PythonLine PythonLineScanner::Next(std::string_view line)
{
    PythonLine result;
    result.continued = m_quote != 0 || m_brackets > 0 || m_backslash;
    m_backslash = false;
    char last = 0;  // the last character of code (no blank, comment or string inside)
    bool code = false;
    const size_t n = line.size();
    size_t i = 0;
    while (i < n) {
        const char c = line[i];
        if (m_quote != 0) {
            // A backslash escapes the next character (past the line's end:
            // the string goes on in the next line).
            if (c == '\\') {
                i += 2;
            } else if (c != m_quote) {
                ++i;
            } else if (!m_triple) {
                m_quote = 0;
                ++i;
            } else if (i + 2 < n && line[i + 1] == c && line[i + 2] == c) {
                m_quote = 0;
                i += 3;
            } else {
                ++i;
            }
            continue;
        }
        if (c == '#')
            break;
        if (c == ' ' || c == '\t' || c == '\f') {
            ++i;
            continue;
        }
        code = true;
        if (c == '\\' && i + 1 == n) {
            m_backslash = true;
            break;
        }
        last = c;
        if (c == '"' || c == '\'') {
            m_triple = i + 2 < n && line[i + 1] == c && line[i + 2] == c;
            m_quote = c;
            i += m_triple ? 3 : 1;
            continue;
        }
        if (c == '(' || c == '[' || c == '{')
            ++m_brackets;
        else if ((c == ')' || c == ']' || c == '}') && m_brackets > 0)
            --m_brackets;
        ++i;
    }
    // A plain string that the line ends without a backslash is an error to
    // Python; it ends there, so that one typo doesn't swallow the file.
    if (m_quote != 0 && !m_triple && !(n > 0 && i > n))
        m_quote = 0;
    result.blank = !result.continued && !code;
    result.opensBlock = last == ':' && m_brackets == 0 && m_quote == 0 && !m_backslash;
    return result;
}
