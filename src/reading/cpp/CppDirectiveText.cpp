// A directive's text as the compiler reads it, from the bytes of its lines
// as written: a backslash at a line's end joins the next line without a
// break, a comment is one blank (and a /* */ comment that goes on past
// the line's end takes the directive with it onto the next line), and
// literals stay as they are written, a '/' or a quote inside them too. The
// reader's scan of the file's code blanks literals; a condition needs
// them ("#if 'a' == 97").
#include "reading/cpp/CppStructureTokens.h"
#include "reading/text/BraceLines.h"
#include "reading/text/CharClasses.h"

#include <cstring>

namespace cppread {

namespace {

bool IsCppWordByte(char c)
{
    return IsNameByte(c) || c == '$';
}

// The prefixes of a literal ("u8'a'", "L\"x\"", "R\"(x)\"").
bool IsLiteralPrefix(std::string_view word)
{
    for (const char* prefix : {"u8", "u", "U", "L", "R", "u8R", "uR", "UR", "LR"})
        if (word == prefix)
            return true;
    return false;
}

}  // namespace

bool IsLiteralToken(const std::string& text)
{
    const size_t quote = text.find_first_of("'\"");
    return quote != std::string::npos && (quote == 0 || IsLiteralPrefix(std::string_view(text).substr(0, quote)));
}

size_t LiteralEnd(const std::string& code, size_t quote, bool raw)
{
    if (raw) {
        const size_t open = code.find('(', quote + 1);
        if (open == std::string::npos)
            return code.size();
        const std::string close = ")" + code.substr(quote + 1, open - quote - 1) + "\"";
        const size_t end = code.find(close, open + 1);
        return end == std::string::npos ? code.size() : end + close.size();
    }
    for (size_t at = quote + 1; at < code.size(); ++at) {
        if (code[at] == '\\')
            ++at;
        else if (code[at] == code[quote])
            return at + 1;
        else if (code[at] == '\n')
            return at;
    }
    return code.size();
}

void DirectiveText::Start(bool inComment)
{
    m_code.clear();
    m_state = inComment ? State::BlockComment : State::Code;
    m_word.clear();
    m_inWord = false;
    m_inNumber = false;
    m_goesOn = false;
}

void DirectiveText::Add(std::string_view line)
{
    const bool spliced = EndsInSplice(line);
    if (spliced) {
        // The backslash and the blanks after it go; the next line joins
        // this one where it stood.
        size_t end = line.size();
        while (end > 0 && IsBlankByte(line[end - 1]))
            --end;
        line = line.substr(0, end - 1);
    }
    for (size_t at = 0; at < line.size(); ++at)
        Take(line, at);
    if (spliced) {
        m_goesOn = true;
        return;
    }
    // A line's end ends a literal left open and a "//" comment; inside a
    // /* */ comment the directive goes on.
    m_inWord = m_inNumber = false;
    if (m_state == State::BlockComment) {
        m_goesOn = true;
        return;
    }
    m_state = State::Code;
    m_goesOn = false;
}

void DirectiveText::Take(std::string_view line, size_t& at)
{
    const char c = line[at];
    const char next = at + 1 < line.size() ? line[at + 1] : '\0';
    switch (m_state) {
    case State::BlockComment:
        if (c == '*' && next == '/') {
            m_state = State::Code;
            ++at;
        }
        return;
    case State::LineComment:
        return;
    case State::Literal:
        m_code += c;
        if (c == '\\' && at + 1 < line.size())
            m_code += line[++at];
        else if (c == m_quote)
            m_state = State::Code;
        return;
    case State::Code:
        break;
    }
    if (m_inNumber) {
        // A number's digits, letters, dots, separators ("1'000") and an
        // exponent's sign ("1e+5") go on with it.
        const char before = m_code.empty() ? '\0' : m_code.back();
        if (IsCppWordByte(c) || c == '.' || (c == '\'' && IsCppWordByte(next)) ||
            ((c == '+' || c == '-') && std::strchr("eEpP", before) != nullptr && before != '\0')) {
            m_code += c;
            return;
        }
        m_inNumber = false;
    }
    if (m_inWord) {
        if (IsCppWordByte(c)) {
            m_code += c;
            if (m_word.size() < 4)
                m_word += c;
            else
                m_word = "xxxxx";
            return;
        }
        m_inWord = false;
        if ((c == '\'' || c == '"') && IsLiteralPrefix(m_word)) {
            m_code += c;
            m_quote = c;
            m_state = State::Literal;
            // A raw string's text runs to its ")delim\"", a backslash too;
            // read as far as a plain one's, it comes out the same unless
            // it holds a quote.
            return;
        }
    }
    if (IsDigitByte(c) || (c == '.' && IsDigitByte(next))) {
        m_inNumber = true;
        m_code += c;
    } else if (IsCppWordByte(c)) {
        m_inWord = true;
        m_word.assign(1, c);
        m_code += c;
    } else if (c == '/' && (next == '*' || next == '/')) {
        m_code += ' ';
        m_state = next == '*' ? State::BlockComment : State::LineComment;
        ++at;
    } else if (c == '\'' || c == '"') {
        m_code += c;
        m_quote = c;
        m_state = State::Literal;
    } else {
        m_code += c == '\0' ? ' ' : c;
    }
}

}  // namespace cppread
