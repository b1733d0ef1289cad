// The lines of a user's file as the search for marker comments reads them
// (codegen/Markers.h). A marker is a line comment at code level: text that
// the language reads as something else (a string, a docstring quoting a
// marker, an old class kept in a string; Perl's documentation; a C++ or C#
// block comment, or a group of lines under "#if 0" that no compiler reads)
// holds none, whatever it spells.
// Each language's reader masks that text here; the lines keep their
// indexes, and a marker's own line (its comment, the code before it) reads
// as it stands. The wizards search these lines and write into the file's
// own.
#pragma once

#include "codegen/Markers.h"

// The file's lines with every byte that can hold no comment masked by a
// byte no marker holds (kMaskedMarkerByte).
SourceLines MarkerSearchLines(CodeLanguage language, const SourceLines& lines);

// Python: the same of the lines as placed (reading/python/PythonPlaces.h), whose
// pass of the tokenizer over the file tells each line's code.
struct PlacedPythonLine;
SourceLines PythonMarkerSearchLines(const SourceLines& lines, const std::vector<PlacedPythonLine>& placed);
// Perl: the same of the lines a scan read (reading/text/BraceLines.h), without
// scanning them again.
struct BraceScan;
SourceLines PerlMarkerSearchLines(const SourceLines& lines, const BraceScan& scan);

// The braces languages (reading/text/BraceLines.h): the lines as the
// search for marker comments reads them, keeping their indexes and
// lengths. Perl: every byte of a string, a quote, documentation, a
// here-document, a format or the text after __END__ turned into `mask`
// (blanks stay), code and comments as written. C++ and C#: every byte of
// a string or character literal (raw, verbatim and interpolated ones too),
// of a /* */ comment, and of every line of a group the compiler never
// reads ("#if 0", "#if false", what follows "#if 1" up to its "#endif")
// turned into `mask`; the code and the "//" comments of the other lines as
// written.
SourceLines BraceMarkerLines(CodeLanguage language, const SourceLines& lines, char mask);

// The same of the Perl lines a scan read.
SourceLines BraceMarkerLines(const SourceLines& lines, const BraceScan& scan, char mask);

// Stands for a masked byte.
constexpr char kMaskedMarkerByte = '\x01';
