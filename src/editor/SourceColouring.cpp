#include "editor/SourceColouring.h"

#include <algorithm>
#include <unordered_map>

const SourceStyleColour SourceStyleColours[SourceStyleCount] = {
    {SourceStylePlain, 0, 0, 0},
    {SourceStyleKeyword, 10, 140, 10},
    {SourceStyleDirective, 255, 0, 0},
    {SourceStyleType, 50, 120, 150},
    {SourceStyleComment, 130, 130, 130},
    {SourceStyleString, 10, 140, 10},
};

namespace {

using WordStyles = std::unordered_map<std::string_view, SourceStyle>;

// The words of a language with their class; a word in two lists takes the
// first list's class.
const WordStyles& WordsOf(EditorLanguage language)
{
    static const std::unordered_map<CodeLanguage, WordStyles> byLanguage = [] {
        std::unordered_map<CodeLanguage, WordStyles> all;
        for (const CodeLanguageRow& row : kCodeLanguageRows) {
            WordStyles& words = all[row.language];
            for (const char* const* word = row.colourKeywords; *word; ++word)
                words.emplace(*word, SourceStyleKeyword);
            for (const char* const* word = row.colourDirectives; *word; ++word)
                words.emplace(*word, SourceStyleDirective);
            for (const char* const* word = row.colourTypes; *word; ++word)
                words.emplace(*word, SourceStyleType);
        }
        return all;
    }();
    static const WordStyles none;
    if (!language)
        return none;
    const auto it = byLanguage.find(*language);
    return it == byLanguage.end() ? none : it->second;
}

bool HashComments(EditorLanguage language)
{
    return language && *LanguageRow(*language).lineComment == '#';
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsWordPart(char c)
{
    return IsLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

size_t NextSourceToken(std::string_view line, size_t& pos, EditorLanguage language)
{
    const size_t n = line.size();
    for (size_t i = pos; i < n; ++i) {
        const char c = line[i];
        // A comment runs to the line's end. A hash sign opens one only at the
        // line's start or after a blank (a tab is a blank like a space).
        const bool comment = HashComments(language)
                                 ? c == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')
                                 : c == '/' && i + 1 < n && line[i + 1] == '/';
        if (comment) {
            pos = i;
            return n - i;
        }
        if (c == '"' || c == '\'') {
            size_t end = i + 1;
            for (; end < n; ++end) {
                if (line[end] != c)
                    continue;
                const bool escaped = line[end - 1] == '\\' && !(end >= 2 && line[end - 2] == '\\');
                if (!escaped)
                    break;
            }
            pos = i;
            return end < n ? end + 1 - i : n - i;
        }
        if (IsLetter(c) || c == '_' || c == '#') {
            size_t end = i + 1;
            while (end < n) {
                if (IsWordPart(line[end])) {
                    ++end;
                } else if (language == CodeLanguage::Python && line[end] == '.' && end - i >= 2 &&
                           line[end - 2] == 'w' && line[end - 1] == 'x') {
                    // wx.Frame is one name of the toolkit.
                    ++end;
                } else {
                    break;
                }
            }
            pos = i;
            return end - i;
        }
    }
    return 0;
}

SourceStyle StyleOfToken(std::string_view token, EditorLanguage language)
{
    const WordStyles& words = WordsOf(language);
    const auto it = words.find(token);
    if (it != words.end())
        return it->second;
    if (token.size() > 2 && token.substr(0, 2) == "wx")
        return SourceStyleType;
    if (language && *LanguageRow(*language).lineComment == '/' && token.substr(0, 2) == "//")
        return SourceStyleComment;
    if (HashComments(language) && token[0] == '#')
        return SourceStyleComment;
    if (token[0] == '"' || token[0] == '\'')
        return SourceStyleString;
    return SourceStylePlain;
}

void ColourSourceLine(std::string_view line, EditorLanguage language, char* styles, size_t from)
{
    from = std::min(from, line.size());
    std::fill(styles, styles + (line.size() - from), SourceStylePlain);
    size_t pos = from;
    while (size_t length = NextSourceToken(line, pos, language)) {
        const SourceStyle style = StyleOfToken(line.substr(pos, length), language);
        if (style != SourceStylePlain)
            std::fill(styles + (pos - from), styles + (pos - from + length), style);
        pos += length;
    }
}

bool ColouringRestartsAt(char c, EditorLanguage language)
{
    if (StyleOfToken(HashComments(language) ? "#" : "//", language) != SourceStyleComment)
        return false;
    return !IsWordPart(c) && static_cast<unsigned char>(c) < 0x80 && c != '"' && c != '\'' && c != '/' &&
           c != '#' && c != '.' && c != '\\';
}

namespace {

// Bytes of a UTF-8 character count as word bytes.
bool IsWordByteForRuns(char c)
{
    return IsWordPart(c) || static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

void CutSourceStyleRuns(std::string_view line, char* styles, size_t from)
{
    // Pieces are cut where a word begins or ends, unless what ends is a
    // single byte (a bracket, a blank): fewer pieces cost less to look up,
    // and short ones recur. Every cut is decided by the bytes around it, so
    // that a text typed into moves the cuts near the change only. A piece
    // never grows long enough to be measured again every time.
    constexpr size_t kLongestRun = 24;
    size_t run = 0;      // bytes since the style number last changed
    size_t kindRun = 0;  // characters since a word began or ended
    int copy = 0;        // which copy of its class the piece takes
    bool word = false;
    for (size_t i = from; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        char& style = styles[i - from];
        if (i == from) {
            word = IsWordByteForRuns(line[i]);
            kindRun = 1;
        } else if ((c & 0xC0) != 0x80) {
            const bool wasWord = word;
            word = IsWordByteForRuns(line[i]);
            bool cut = false;
            if (word != wasWord) {
                cut = kindRun >= 2;
                kindRun = 1;
            } else {
                ++kindRun;
                // Within a long run of one kind: after some bytes chosen by
                // their value, else a forced cut.
                cut = (run >= 8 && (c == ' ' || c % 13 == 0)) || run >= kLongestRun;
            }
            if (cut) {
                // The copy follows the piece's first byte, unless the piece
                // before has it.
                const int next = c % SourceStyleCopies;
                copy = next != copy ? next : (next + 1) % SourceStyleCopies;
            }
        }
        style = static_cast<char>(style + copy * SourceStyleTwin);
        run = i > from && style == styles[i - from - 1] ? run + 1 : 1;
    }
}
