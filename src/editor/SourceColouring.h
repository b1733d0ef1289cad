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

// Writes the style of every byte of line to styles (line.size() bytes).
void ColourSourceLine(std::string_view line, EditorLanguage language, char* styles);
