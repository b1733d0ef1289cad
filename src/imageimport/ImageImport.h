// Images that come from outside the program: a file picked in "Add bitmap
// from file" or "Replace bitmap", and the bitmap on the clipboard. Their
// bytes may be damaged or made to do harm, so they never reach the
// toolkit's own image handlers (whose GIF, XPM and other decoders fall
// over on damaged input). PNG, JPEG, GIF and TIFF go through the system's
// libpng, libjpeg-turbo, giflib and libtiff; BMP, ICO and CUR, animated
// cursors (ANI), XPM, PCX, IFF and PNM (PBM, PGM, PPM) through the small
// decoders of this folder, which check every size and offset against the
// bytes they have. The format is told by the bytes, not
// by the file name.
//
// Every decoder refuses a picture larger than kMaxImportSide on a side or
// kMaxImportPixels in all before it allocates anything for its pixels.
#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <string>

const int kMaxImportSide = 16384;
const long kMaxImportPixels = 4096L * 4096L;
// Files larger than this are not read at all.
const long kMaxImportFileBytes = 64L * 1024 * 1024;

enum class ImportFormat
{
    Unknown,
    Png,
    Jpeg,
    Gif,
    Tiff,
    Bmp,
    Ico,
    Xpm,
    Pcx,
    Iff,
    Pnm,
    Ani,
};

// The format the bytes start like; Unknown when none.
ImportFormat SniffImportFormat(const std::string& bytes);

// Decodes an image of any of the formats above. The image has RGB pixels
// and, when any pixel is not fully opaque, an alpha channel (transparent
// colours of palette formats become alpha 0). False, with the reason in
// error, for bytes that are no image or a damaged one.
bool DecodeImportedImage(const std::string& bytes, wxImage* image, wxString* error);

// Reads the file and decodes it; error names the file.
bool ReadImageFile(const wxString& path, wxImage* image, wxString* error);
