/*
 * Scans a stretch of Perl source once from left to right and appends the package names quoted in
 * it to the caller's list. Each string found is cut at its first closing delimiter, split into
 * words if it is a qw list, and checked against the plain-name grammar before it is added. The
 * first thing that doesn't fit ends the scan with false. No state is kept between calls.
 */
#include "reading/perl/PerlBaseNames.h"

namespace {

// ASCII only: a byte of a UTF-8 letter fails, and so does the name holding it.
bool BaseNameStart(char c)
{
    return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char BaseClosingDelimiter(char open)
{
    switch (open) {
    case '(':
        return ')';
    case '[':
        return ']';
    case '{':
        return '}';
    case '<':
        return '>';
    default:
        return open;
    }
}

}  // namespace

bool PerlNameChar(char c)
{
    return BaseNameStart(c) || (c >= '0' && c <= '9');
}

// Each pass takes one word and the "::" after it. "Wx::Frame" stops at 2, goes on at 4 and ends at
// 9, its size. Empty text, "Wx::" and "Wx:Frame" fail.
bool PerlPlainPackageName(const std::string& text)
{
    size_t at = 0;
    while (true) {
        if (at >= text.size() || !BaseNameStart(text[at]))
            return false;
        while (at < text.size() && PerlNameChar(text[at]))
            ++at;
        if (at == text.size())
            return true;
        if (text.compare(at, 2, "::") != 0)
            return false;
        at += 2;
    }
}

// Names are appended as they are found, so after false the list may hold those read before the
// failure. An empty gap gives true and adds none.
bool PerlGapNames(const std::string& gap, bool options, std::vector<std::string>* names)
{
    const auto take = [&](const std::string& name) {
        if (options && name == "-norequire")
            return true;
        if (!PerlPlainPackageName(name))
            return false;
        names->push_back(name);
        return true;
    };
    for (size_t at = 0; at < gap.size();) {
        const char c = gap[at];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
            ++at;
            continue;
        }
        if (c == '#') {
            const size_t end = gap.find('\n', at);
            at = end == std::string::npos ? gap.size() : end;
            continue;
        }
        // The quote's kind: '...', "...", q, qq, qw.
        std::string kind;
        size_t open = at;
        // The two-letter operators are tried before q, which would otherwise match them and take
        // their second letter for a delimiter.
        if (c == '\'' || c == '"') {
            kind = std::string(1, c);
        } else if (gap.compare(at, 2, "qw") == 0 || gap.compare(at, 2, "qq") == 0) {
            kind = gap.substr(at, 2);
            open = at + 2;
        } else if (c == 'q') {
            kind = "q";
            open = at + 1;
        } else {
            return false;
        }
        if (kind.size() > 1 || kind == "q")
            while (open < gap.size() && (gap[open] == ' ' || gap[open] == '\t' || gap[open] == '\n'))
                ++open;
        // A name character here means a longer word, such as "qwerty". After blanks, "#" would
        // start a comment, so it is refused as a delimiter.
        if (open >= gap.size() || PerlNameChar(gap[open]) || gap[open] == '#')
            return false;
        const char close = BaseClosingDelimiter(gap[open]);
        const size_t end = gap.find(close, open + 1);
        if (end == std::string::npos)
            return false;
        const std::string inside = gap.substr(open + 1, end - open - 1);
        // No escape, nested bracket or variable: such a string's value is
        // not what it reads.
        if (inside.find_first_of("\\$@") != std::string::npos ||
            (close != gap[open] && inside.find(gap[open]) != std::string::npos))
            return false;
        if (kind == "qw") {
            for (size_t word = 0; word < inside.size();) {
                if (inside[word] == ' ' || inside[word] == '\t' || inside[word] == '\n' || inside[word] == '\r') {
                    ++word;
                    continue;
                }
                const size_t stop = inside.find_first_of(" \t\n\r", word);
                const size_t last = stop == std::string::npos ? inside.size() : stop;
                if (!take(inside.substr(word, last - word)))
                    return false;
                // The blank that ended the word is skipped by the next pass; qw() adds nothing and
                // still succeeds, while '' fails as a name.
                word = last;
            }
        } else if (!take(inside)) {
            return false;
        }
        at = end + 1;
    }
    return true;
}
