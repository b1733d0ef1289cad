// One-byte codings as the system's character-set converter reads them, byte
// by byte (each byte on its own, so that no byte is read as part of a
// sequence with the one before), but for the bytes where it differs from
// Python's codecs (Mac Roman's 0xC6 and 0xF0), which are read as Python
// reads them. The source editor and the XRC reader both build their tables
// of such codings from here.
#pragma once

#include <wx/string.h>

#include <array>

// The value of a byte the coding leaves undefined.
constexpr char32_t kNoCodePoint = 0xFFFFFFFF;

using ByteCodePoints = std::array<char32_t, 256>;

// ASCII by its name for ReadByteCoding: it ends at 0x7F.
constexpr const char* kAsciiCharset = "US-ASCII";

// The code point of every byte of the coding the converter knows by charset
// (byte 0 is always U+0000; kNoCodePoint for a byte that decodes to nothing
// or to more than one character). False when the converter doesn't know the
// coding.
bool ReadByteCoding(const wxString& charset, ByteCodePoints& codePoints);
