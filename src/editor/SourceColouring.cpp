#include "editor/SourceColouring.h"

#include <algorithm>
#include <initializer_list>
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

// The three word lists of a language: statement keywords; preprocessor,
// module and namespace words; type names and constants.
struct LanguageWords
{
    int language;
    std::initializer_list<std::string_view> keywords;
    std::initializer_list<std::string_view> directives;
    std::initializer_list<std::string_view> types;
};

const LanguageWords kLanguageWords[] = {
    {SourceLanguageCpp,
     {"class", "return", "if", "then", "else", "struct", "enum", "while", "do", "for", "continue", "break", "switch",
      "case", "goto", "label", "inline", "operator", "virtual", "private", "public", "protected", "friend",
      "exception", "throw", "catch", "delete", "new", "default", "overload", "using", "template", "try", "typedef",
      "union", "volatile", "asm", "static"},
     {"#define", "#if", "#ifndef", "#ifdef", "#else", "#elif", "#endif", "#pragma", "#include"},
     {"string", "int", "bool", "void", "long", "short", "const", "signed", "unsigned", "char", "size_t", "wchar_t",
      "NULL", "this", "TRUE", "FALSE", "true", "false", "float", "double", "register", "extern", "sizeof"}},
    {SourceLanguagePerl,
     {"main", "sub", "shift", "push", "split", "join", "chop", "grep", "open", "print", "sprint", "printf", "sprintf",
      "my", "local", "exit", "die", "return", "for", "foreach", "while", "unless", "if", "next", "last", "else",
      "elsif", "ne", "qe"},
     {"use", "do", "package", "defined"},
     {"undef", "class", "this", "IN", "OUT", "STDIN", "STDOUT", "STDERR"}},
    {SourceLanguagePython,
     {"class", "__init__", "return", "def", "try", "except", "if", "else", "finally", "for", "elif", "in", "and",
      "del", "is", "raise", "assert", "lambda", "break", "global", "not", "or", "while", "continue", "exec", "pass",
      "print"},
     {"from", "import"},
     {"nil", "None", "self", "false", "true", "False", "True"}},
    {SourceLanguageCSharp,
     {"class", "base", "abstract", "return", "if", "then", "else", "struct", "enum", "while", "do", "for",
      "continue", "break", "switch", "case", "goto", "label", "inline", "operator", "virtual", "private", "public",
      "protected", "delegates", "friend", "exception", "throw", "catch", "delete", "new", "default", "override",
      "template", "try", "typedef", "union", "readonly", "get", "set", "static"},
     {"using", "namespace"},
     {"string", "object", "Point", "Size", "Event", "int", "uint", "bool", "void", "const", "char", "null", "this",
      "true", "false", "float", "double", "ref"}},
};

using WordStyles = std::unordered_map<std::string_view, SourceStyle>;

// The words of a language with their class; a word in two lists takes the
// first list's class.
const WordStyles& WordsOf(int language)
{
    static const std::unordered_map<int, WordStyles> byLanguage = [] {
        std::unordered_map<int, WordStyles> all;
        for (const LanguageWords& row : kLanguageWords) {
            WordStyles& words = all[row.language];
            for (std::string_view word : row.keywords)
                words.emplace(word, SourceStyleKeyword);
            for (std::string_view word : row.directives)
                words.emplace(word, SourceStyleDirective);
            for (std::string_view word : row.types)
                words.emplace(word, SourceStyleType);
        }
        return all;
    }();
    static const WordStyles none;
    const auto it = byLanguage.find(language);
    return it == byLanguage.end() ? none : it->second;
}

bool HashComments(int language)
{
    return language == SourceLanguagePerl || language == SourceLanguagePython;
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

size_t NextSourceToken(std::string_view line, size_t& pos, int language)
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
                } else if (language == SourceLanguagePython && line[end] == '.' && end - i >= 2 &&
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

SourceStyle StyleOfToken(std::string_view token, int language)
{
    const WordStyles& words = WordsOf(language);
    const auto it = words.find(token);
    if (it != words.end())
        return it->second;
    if (token.size() > 2 && token.substr(0, 2) == "wx")
        return SourceStyleType;
    if ((language == SourceLanguageCpp || language == SourceLanguageCSharp) && token.substr(0, 2) == "//")
        return SourceStyleComment;
    if (HashComments(language) && token[0] == '#')
        return SourceStyleComment;
    if (token[0] == '"' || token[0] == '\'')
        return SourceStyleString;
    return SourceStylePlain;
}

void ColourSourceLine(std::string_view line, int language, char* styles, size_t from)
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

bool ColouringRestartsAt(char c, int language)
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
