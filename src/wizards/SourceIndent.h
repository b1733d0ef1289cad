// The indentation of the lines the wizards write into a user's file.
//
// The wizards build their lines with four blanks per level. A user's file
// may indent with tabs or with another number of blanks; lines that mix
// two styles break Python (TabError, IndentationError, or a method that
// lands inside the one above it) and look wrong everywhere else. So every
// line a wizard writes takes the file's own unit: found in the lines of the
// class it goes into, else in the rest of the file, else four blanks.
#pragma once

#include "codegen/Markers.h"
#include "reading/python/PythonPlaces.h"

// The unit of one level (IndentDetector, reading the language's block
// structure) in the lines [first, end), else in the whole file, else four
// blanks.
wxString IndentUnitOf(CodeLanguage language, const SourceLines& lines, int first, int end);
// The unit of a whole Python file (IndentUnitOf(Python, lines, 0, 0)) from
// its lines as the reading of its structure placed them, not read again.
wxString PythonIndentUnitOf(const SourceLines& lines, const std::vector<PlacedPythonLine>& placed);

// A line written with four blanks a level, in the given unit: every four
// leading blanks become one unit (blanks left over stay).
wxString ReindentLine(const wxString& line, const wxString& unit);
// The same line at the depth of the line it joins: that line (base is its
// indentation) stands at baseLevel of the four-blank levels, and each level
// deeper takes one unit.
wxString ReindentLineAt(const wxString& line, const wxString& unit, const wxString& base, int baseLevel);
// Whether the line holds nothing but blanks and tabs.
bool IsBlankLine(const wxString& line);

// The line's leading blanks and tabs.
wxString LeadingBlanks(const wxString& line);

// The columns the line's leading white space takes in the editor (a tab
// reaches the next stop of four).
int LeadingColumns(const wxString& line);
