// Keyword colouring of the source editor: each line on its own, split into
// tokens (line comments, string and character literals, words), each token
// looked up in its language's three keyword lists. Nothing is carried from
// one line to the next, so only the lines that are shown or changed need it.
#pragma once

#include "model/CodeLanguages.h"

#include <optional>
#include <string_view>

// The language an editor colours and completes by; none for plain text.
using EditorLanguage = std::optional<CodeLanguage>;

// One style number per colour class, as the editor's styles are numbered.
enum SourceStyle : char
{
    SourceStylePlain = 0,
    SourceStyleKeyword,
    SourceStyleDirective,
    SourceStyleType,
    SourceStyleComment,
    SourceStyleString,
    SourceStyleCount
};

// A class and its copies: the same colour under other style numbers (the
// class plus one or two times SourceStyleTwin). The control measures a
// changed line piece by piece, a piece being a run of one style number,
// and keeps the widths of short pieces; a long line of one class (say an
// array of numbers) would be measured in full on every key. Giving the
// pieces of a line different copies of their class cuts such a line into
// short pieces that look the same and whose widths are mostly known.
constexpr char SourceStyleTwin = 8;
constexpr int SourceStyleCopies = 3;

// The class of a style number the editor sets (a copy or not).
inline SourceStyle ClassOfSourceStyle(int style)
{
    return static_cast<SourceStyle>(style >= 0 && style < SourceStyleTwin * SourceStyleCopies ? style % SourceStyleTwin
                                                                                              : style);
}

struct SourceStyleColour
{
    SourceStyle style;
    unsigned char red, green, blue;
};
// The colour of every class, plain black first.
extern const SourceStyleColour SourceStyleColours[SourceStyleCount];

// The next token of a line (UTF-8, without its line end) at or after pos:
// sets pos to its first byte and returns its length, or returns 0 when the
// line holds no further token.
size_t NextSourceToken(std::string_view line, size_t& pos, EditorLanguage language);

// The class of one token, by the rules of the language.
SourceStyle StyleOfToken(std::string_view token, EditorLanguage language);

// Writes the style of every byte of line from from on to styles
// (line.size() - from bytes). From must be 0 or a byte that
// ColouringRestartsAt accepts.
void ColourSourceLine(std::string_view line, EditorLanguage language, char* styles, size_t from = 0);

// Whether a byte coloured plain lies between tokens whatever follows it, so
// that the colouring of its line can start again there: it cannot belong
// to a word, a literal or a comment (in a language whose comments are not
// coloured, no byte is sure not to).
bool ColouringRestartsAt(char c, EditorLanguage language);

// Cuts the styled line (styles as ColourSourceLine wrote them) into short
// runs of one style number, each a copy of its class: where a word begins
// or ends, and within a long run where its bytes say so, so that an edit
// changes only the runs around it. Never cuts inside a UTF-8 character.
// Like ColourSourceLine, it can start at a byte from (styles then holds
// the bytes from there on).
void CutSourceStyleRuns(std::string_view line, char* styles, size_t from = 0);
