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

// The position of the bracket that pairs with the one just before the caret
// (searching backwards) or, failing that, the one at the caret (searching
// forwards), or -1. Brackets of the other two kinds are ignored; strings and
// comments count like any other text.
long FindMatchingBracket(const SourceBuffer& buffer, TextSpot caret);
