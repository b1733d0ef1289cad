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

void ColourSourceLine(std::string_view line, EditorLanguage language, char* styles)
{
    std::fill(styles, styles + line.size(), SourceStylePlain);
    size_t pos = 0;
    while (size_t length = NextSourceToken(line, pos, language)) {
        const SourceStyle style = StyleOfToken(line.substr(pos, length), language);
        if (style != SourceStylePlain)
            std::fill(styles + pos, styles + pos + length, style);
        pos += length;
    }
}
