// The user's source files as the editor reads and writes them. A file keeps
// its own shape: its line ends (LF, CR LF, CR or a mix, each line as it
// was), its tabs, whether it ended with a line end, and its encoding: a
// file whose first two lines declare a coding the editor knows ("# -*-
// coding: latin-1 -*-", "# vim: set fileencoding=utf-8 :") is read and
// saved in that coding; without one, valid UTF-8 (with or without a byte
// order mark) stays UTF-8, anything else is ISO-8859-15 byte for byte. The
// editor holds the text as UTF-8.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <string_view>

enum class SourceEncoding
{
    Utf8,
    Latin9,  // ISO-8859-15
    Latin1,  // ISO-8859-1
};

// The coding declared by a comment on one of the first two lines of text
// (the bytes of a file or the editor's UTF-8 text: the declaration is
// ASCII), as Python and Perl sources write it. False when none is declared
// or the editor does not know the coding.
bool DeclaredSourceEncoding(std::string_view text, SourceEncoding& encoding);

struct SourceFileShape
{
    SourceEncoding encoding = SourceEncoding::Utf8;
    bool byteOrderMark = false;
    // The line end that new lines get: the file's most frequent one (LF for
    // a new file).
    std::string lineEnd = "\n";
    // The last line ended with a line end.
    bool finalLineEnd = true;
};

struct DecodedSource
{
    std::string text;  // UTF-8, without a byte order mark
    SourceFileShape shape;
};

bool IsValidUtf8(std::string_view bytes);
// Takes the bytes over: a UTF-8 file becomes the text without a copy.
DecodedSource DecodeSourceBytes(std::string bytes);

// The bytes of text in the file's shape: the encoding (the one the text's
// first lines declare when they declare one) and byte order mark,
// and a final line end again when the file had one and the text lost it.
// False, with a message naming the character and its line, when the
// encoding cannot hold a character of the text.
bool EncodeSourceText(std::string_view text, const SourceFileShape& shape, std::string& bytes, wxString* error);

// What identifies one version of a file on disk: when a program writes it
// or replaces it, at least one of these changes.
struct FileStamp
{
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    long modifiedNanoseconds = 0;

    bool operator==(const FileStamp& other) const;
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

// The stamp of the file at path (following links); exists is false when
// there is none.
FileStamp ReadFileStamp(const wxString& path);

enum class SourceReadResult
{
    Read,
    Missing,  // no file at the path: a new file
    Failed,   // a file is there but cannot be read; error says why
};

// Reads the whole file, taking its stamp before the first byte, so that a
// change made while it is read shows as a change on disk later.
SourceReadResult ReadSourceFile(const wxString& path, std::string& bytes, FileStamp& stamp, wxString* error);
