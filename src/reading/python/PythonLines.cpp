#include "reading/python/PythonLines.h"

#include "reading/text/CharClasses.h"

// The toolkit's GTK port links GLib, whose normalization follows the
// Unicode standard that Python's unicodedata follows.
#include <glib.h>

namespace {

// Marks bytes [from, to) of the code as string.
void MarkStringBytes(std::string* codeText, size_t from, size_t to)
{
    if (codeText)
        for (size_t b = from; b < to && b < codeText->size(); ++b)
            (*codeText)[b] = kPythonStringByte;
}

}  // namespace

PythonLine PythonLineScanner::Next(std::string_view line, std::string* codeText)
{
    if (codeText)
        codeText->assign(line);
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
            const size_t from = i;
            i = ReadStringCharacter(line, i);
            MarkStringBytes(codeText, from, i);
            continue;
        }
        if (c == '#') {
            if (codeText)
                codeText->resize(i);
            break;
        }
        if (IsInlineBlank(c)) {
            ++i;
            continue;
        }
        code = true;
        if (c == '\\' && i + 1 == n) {
            m_backslash = true;
            if (codeText)
                codeText->resize(i);
            break;
        }
        last = c;
        if (c == '"' || c == '\'') {
            const size_t from = i;
            i = OpenString(line, i);
            MarkStringBytes(codeText, from, i);
            continue;
        }
        CountBracket(c);
        ++i;
    }
    // A plain string that the line ends without a backslash is an error to
    // Python; it ends there, so that one typo doesn't swallow the file.
    if (m_quote != 0 && !m_triple && !(n > 0 && i > n)) {
        m_quote = 0;
        result.unclosedString = true;
    }
    result.blank = !result.continued && !code;
    result.opensBlock = last == ':' && m_brackets == 0 && m_quote == 0 && !m_backslash;
    return result;
}

size_t PythonLineScanner::ReadStringCharacter(std::string_view line, size_t i)
{
    const char c = line[i];
    // A backslash escapes the next character (past the line's end: the
    // string goes on in the next line).
    if (c == '\\')
        return i + 2;
    if (c != m_quote)
        return i + 1;
    if (!m_triple) {
        m_quote = 0;
        return i + 1;
    }
    if (i + 2 < line.size() && line[i + 1] == c && line[i + 2] == c) {
        m_quote = 0;
        return i + 3;
    }
    return i + 1;
}

size_t PythonLineScanner::OpenString(std::string_view line, size_t i)
{
    const char c = line[i];
    m_triple = i + 2 < line.size() && line[i + 1] == c && line[i + 2] == c;
    m_quote = c;
    return i + (m_triple ? 3 : 1);
}

void PythonLineScanner::CountBracket(char c)
{
    if (c == '(' || c == '[' || c == '{')
        ++m_brackets;
    else if ((c == ')' || c == ']' || c == '}') && m_brackets > 0)
        --m_brackets;
}

namespace {

// The keyword at `at` as a whole word followed by at least one blank: the
// position after the blanks, or npos.
size_t AfterKeyword(std::string_view text, size_t at, std::string_view keyword)
{
    if (text.substr(at, keyword.size()) != keyword)
        return std::string_view::npos;
    const size_t after = at + keyword.size();
    if (after >= text.size() || !IsInlineBlank(text[after]))
        return std::string_view::npos;
    return SkipInlineBlanks(text, after);
}

int PythonColumns(std::string_view line)
{
    int columns = 0;
    for (const char c : line) {
        if (c == '\t')
            columns = (columns / 8 + 1) * 8;
        else if (c == ' ')
            ++columns;
        else if (c == '\f')
            columns = 0;  // Python starts counting again after a form feed
        else
            break;
    }
    return columns;
}

}  // namespace

PythonDefinition PythonDefinitionOf(std::string_view statement)
{
    PythonDefinition definition;
    size_t at = SkipInlineBlanks(statement, 0);
    PythonDefinitionKind kind = PythonDefinitionKind::Function;
    size_t name = AfterKeyword(statement, at, "class");
    if (name != std::string_view::npos) {
        kind = PythonDefinitionKind::Class;
    } else {
        // A coroutine is a function of the class like any other.
        const size_t afterAsync = AfterKeyword(statement, at, "async");
        if (afterAsync != std::string_view::npos)
            at = afterAsync;
        name = AfterKeyword(statement, at, "def");
    }
    if (name == std::string_view::npos)
        return definition;
    size_t end = name;
    while (end < statement.size() && IsNameByte(statement[end]))
        ++end;
    if (end == name || (statement[name] >= '0' && statement[name] <= '9'))
        return definition;
    definition.kind = kind;
    definition.name = statement.substr(name, end - name);
    return definition;
}

PythonScopedLine PythonScopeReader::Next(std::string_view line, std::string* code)
{
    ++m_index;
    PythonScopedLine result;
    result.line = m_scanner.Next(line, code);
    if (result.line.StartsStatement()) {
        result.columns = PythonColumns(line);
        // A statement no deeper than a block's head ends that block.
        while (!m_blocks.empty() && m_blocks.back().columns >= result.columns)
            m_blocks.pop_back();
        for (auto block = m_blocks.rbegin(); block != m_blocks.rend(); ++block)
            if (block->scope) {
                result.scope = block->head;
                break;
            }
        m_statement = {result.columns, m_index,
                       PythonDefinitionOf(line).kind != PythonDefinitionKind::None};
    }
    // The head may end on a later line than it starts ("def f(a,\n b):").
    if (result.line.opensBlock)
        m_blocks.push_back(m_statement);
    return result;
}

std::string PythonNameFolded(std::string_view name)
{
    bool ascii = true;
    for (const char c : name)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii)
        return std::string(name);
    gchar* folded = g_utf8_normalize(name.data(), static_cast<gssize>(name.size()), G_NORMALIZE_NFKC);
    if (!folded)
        return std::string(name);  // no UTF-8: Python would not have read the file
    std::string text(folded);
    g_free(folded);
    return text;
}
