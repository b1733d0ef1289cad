// Texts as an XRC file holds them.
//
// The toolkit's loader reads labels, titles, values and tooltips with its own
// escapes, which the program's XRC writer puts in (codegen/StringLiterals.h):
// "_" before a character is the mnemonic "&", "__" is "_", and "\n", "\t",
// "\r" and "\\" stand for a line break, a tab, a carriage return and a
// backslash. Files older than the escapes read them the old way: before
// version 2.3.0.1 "$" marks the mnemonic, before 2.5.3.0 "\\" stays two
// backslashes. The entries of lists and the names of styles and flags are
// read as they stand.
#pragma once

#include <wx/string.h>

class wxXmlNode;

// The version of the file's resource element as the loader computes it
// from "a.b.c.d" (each part a number, hexadecimal or octal allowed): a in the
// top byte down to d in the lowest; 0 when the attribute is missing or does
// not hold four numbers.
long XrcResourceVersion(const wxXmlNode* resource);

// The loader's version number of a.b.c.d.
constexpr long XrcVersion(int a, int b, int c, int d)
{
    return ((static_cast<long>(a) * 256 + b) * 256 + c) * 256 + d;
}

// The text with the loader's escapes undone, for a file of that version.
wxString UnescapeXrcText(const wxString& text, long version);
