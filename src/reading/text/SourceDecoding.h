// How the user's source files are decoded and encoded: the editor opens
// and saves them this way, and the readers take every file they read
// (included headers, the program's other files) the same way. A file keeps
// its own shape: its line ends (LF, CR LF, CR or a mix, each line as it
// was), its tabs, whether it ended with a line end, and its encoding.
//
// A coding is declared as Python reads it: a comment on the first line, or
// on the second when the first is blank or a comment, matching
// "^[ \t\f]*#.*?coding[:=][ \t]*([-\w.]+)" ("# -*- coding: latin-1 -*-",
// "# vim: set fileencoding=utf-8 :"). A declared coding the editor knows
// (UTF-8, ASCII, the ISO-8859 family, the Windows code pages 874 and
// 1250-1258, a few DOS and KOI8 ones and Mac Roman), under any name Python
// gives it, is read as it is; one whose bytes don't fit it is
// read byte for byte as ISO-8859-15 and saved the same way, with a note; a
// coding the editor cannot read is refused. Without a declaration valid
// UTF-8 (with or without a byte order mark) stays UTF-8, anything else is
// ISO-8859-15 byte for byte. A file is saved in the coding it was read in,
// unless the user changes its declaration to another coding (or takes a
// Python file's declaration out: UTF-8 then, as Python reads it). The editor
// holds the text as UTF-8.
#pragma once

#include "codegen/Markers.h"

#include <wx/string.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class SourceEncoding
{
    Utf8,
    Latin9,  // ISO-8859-15
    Latin1,  // ISO-8859-1
    Ascii,
    Iso8859_2,
    Iso8859_3,
    Iso8859_4,
    Iso8859_5,
    Iso8859_6,
    Iso8859_7,
    Iso8859_8,
    Iso8859_9,
    Iso8859_10,
    Iso8859_11,
    Iso8859_13,
    Iso8859_14,
    Iso8859_16,
    Cp1250,
    Cp1251,
    Cp1252,
    Cp1253,
    Cp1254,
    Cp1255,
    Cp1256,
    Cp1257,
    Cp1258,
    Cp437,
    Cp850,
    Cp852,
    Cp866,
    Koi8R,
    Koi8U,
    Cp874,
    MacRoman,
};

// The name of an encoding as messages give it ("ISO-8859-15", "CP1252").
const char* SourceEncodingName(SourceEncoding encoding);
// The one-byte codings the editor reads (all but UTF-8), each by the name
// of its Python codec ("iso8859_15", "cp1255").
std::vector<std::string> OneByteCodingNames();

// A coding declaration where Python looks for one.
struct DeclaredCoding
{
    bool declared = false;
    std::string name;  // as written
    // The editor reads and writes that coding.
    bool known = false;
    // Python knows a coding of that name (one the editor knows, or another).
    bool nameKnown = false;
    SourceEncoding encoding = SourceEncoding::Utf8;
};

// The coding declared by the text's first lines (the bytes of a file or the
// editor's UTF-8 text: the declaration is ASCII).
DeclaredCoding FindDeclaredCoding(std::string_view text);

struct SourceFileShape
{
    SourceEncoding encoding = SourceEncoding::Utf8;
    // The known coding the file declared when it was read: while the text
    // declares that one, it is saved in encoding (which differs from it
    // when the bytes did not fit the declaration).
    std::optional<SourceEncoding> declared;
    bool byteOrderMark = false;
    // The line end that new lines get: the file's most frequent one (LF for
    // a new file).
    std::string lineEnd = "\n";
    // The last line ended with a line end.
    bool finalLineEnd = true;
    // Python source: a file without a declaration is UTF-8, so one whose
    // declaration is taken out is saved as UTF-8 (other languages keep
    // their bytes).
    bool undeclaredIsUtf8 = false;
};

struct DecodedSource
{
    std::string text;  // UTF-8, without a byte order mark
    SourceFileShape shape;
    // Tells the user once that the file is not read in the coding it
    // declares; empty when it is.
    wxString note;
    // Not empty when the file declares a coding the editor cannot read
    // ("it declares the coding ..."): the file must not be edited (text is
    // empty then).
    wxString refusal;
};

bool IsValidUtf8(std::string_view bytes);
// Takes the bytes over: a UTF-8 file becomes the text without a copy.
DecodedSource DecodeSourceBytes(std::string bytes);

// The bytes of text in the file's shape: the encoding (or the known coding
// the text's first lines declare when the user changed the declaration)
// and byte order mark,
// and a final line end again when the file had one and the text lost it.
// False, with a message naming the character and its line, when the
// encoding cannot hold a character of the text.
bool EncodeSourceText(std::string_view text, const SourceFileShape& shape, std::string& bytes, wxString* error);


// ---- The lines the readers take ------------------------------------------------

// One line of the editor's UTF-8 text (without its line end) as the readers
// take it: every character, a NUL too (the compilers and perl read past
// one). A byte that is no part of valid UTF-8, which decoded text never
// holds, is U+FFFD.
wxString SourceLineText(std::string_view utf8);
// The editor's text in lines, split where the editor splits it: at CR LF,
// LF or CR. An empty text is one empty line.
SourceLines SourceTextLines(std::string_view utf8);
// The lines of a file's bytes as the editor would show them
// (DecodeSourceBytes); false, with *lines untouched, when the editor would
// not open the file (it declares a coding the editor can't read).
bool DecodedSourceLines(std::string bytes, SourceLines* lines);
