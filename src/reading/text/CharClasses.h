// The classes of characters the readers of users' files and the wizards ask
// about, in one place, so that every reader draws the line between a name
// and what follows it, and between a blank and code, the same way. The
// files are read as UTF-8 bytes: every byte of a letter beyond ASCII is
// 0x80 or above, and each language takes such letters into its names.
#pragma once

#include <wx/string.h>

#include <string_view>

// A byte that can stand in a name of C#, Perl or Python (and in C++'s,
// which also takes '$'): an ASCII letter, a digit, '_', or a byte of a
// letter beyond ASCII.
inline bool IsNameByte(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u >= 0x80;
}

// The same of a character that has been decoded.
inline bool IsNameChar(wxUniChar c)
{
    return c.GetValue() >= 0x80 || IsNameByte(static_cast<char>(c.GetValue()));
}

inline bool IsDigitByte(char c)
{
    return c >= '0' && c <= '9';
}

// The blanks that separate tokens within a line in the languages read
// here: space, tab and form feed (Python's own set), and the carriage
// return of a CR LF line end and the vertical tab, which the braces
// languages also skip.
inline bool IsInlineBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\f';
}

inline bool IsBlankByte(char c)
{
    return IsInlineBlank(c) || c == '\r' || c == '\v';
}

inline bool IsBlankChar(wxUniChar c)
{
    return c.GetValue() < 0x80 && IsBlankByte(static_cast<char>(c.GetValue()));
}

// Where the blanks from `at` end: the braces languages' (IsBlankByte).
inline size_t SkipBlankBytes(std::string_view text, size_t at)
{
    while (at < text.size() && IsBlankByte(text[at]))
        ++at;
    return at;
}

// The same of the blanks within a line of Python or of a C++ directive
// (IsInlineBlank).
inline size_t SkipInlineBlanks(std::string_view text, size_t at)
{
    while (at < text.size() && IsInlineBlank(text[at]))
        ++at;
    return at;
}
