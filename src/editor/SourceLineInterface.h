// What the code wizards and the bracket highlight read of an editor's text:
// plain functions over a SourceBuffer. The wizards insert through
// SourceEditing::InsertLine.
#pragma once

#include "editor/SourceBuffer.h"

#include <string>
#include <string_view>
#include <vector>

// The first line from start on whose text contains text (exact bytes,
// case-sensitive), or -1: also for an empty text, a text with a line break
// and a start outside the lines.
int FindLine(const SourceBuffer& buffer, std::string_view text, int start);

// For every line that holds marker, in order, what follows its first
// occurrence, without the blanks around it (empty names and repeats kept),
// read as the code wizards read their markers: the marker must end at a
// word's end. Returns the number of names.
int CollectMarkerNames(const SourceBuffer& buffer, std::string_view marker, std::vector<std::string>& names);

// How many lines above or below the caret line the bracket search looks.
constexpr int BracketSearchLines = 60;

// The code of a run of lines as the language's reader leaves it (strings,
// comments and documentation blanked, character for character): the lines
// from first on, or none.
struct LineCodeWindow
{
    int first = 0;
    std::vector<std::string> lines;
};

// The position of the bracket that pairs with the one just before the caret
// (searching backwards) or, failing that, the one at the caret (searching
// forwards), or -1. Brackets of the other two kinds are ignored. With the
// code of the lines searched, a bracket in code pairs only with brackets in
// code (one in a string or comment is passed over); a bracket inside a
// string or comment, or any without that code, pairs with the text as it
// stands.
long FindMatchingBracket(const SourceBuffer& buffer, TextSpot caret, const LineCodeWindow* code = nullptr);
// Whether a bracket stands just before the caret or at it (else
// FindMatchingBracket finds nothing, whatever the code).
bool BracketNextToCaret(const SourceBuffer& buffer, TextSpot caret);
