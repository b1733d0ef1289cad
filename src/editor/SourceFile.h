// The user's source files on disk as the editor reads them: the bytes of a
// file and what identifies the version it read. Their decoding, and the
// shape each file keeps, are reading/text/SourceDecoding.h.
#pragma once

#include "reading/text/RegularFiles.h"  // FileStamp
#include "reading/text/SourceDecoding.h"

#include <wx/string.h>

#include <cstdint>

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
