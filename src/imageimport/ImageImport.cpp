/*
 * Turns the bytes of an image file into a wxImage. ReadImageFile loads the file into a string and
 * hands it to DecodeImportedImage, which picks a decoder by the first bytes, lets it fill a Pixels
 * and copies the result into the image. Failures travel back as a short phrase that ReadImageFile
 * sets into a full sentence naming the file. The caller's image is assigned only on success.
 */
#include "imageimport/ImageImport.h"

#include "imageimport/Decoders.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <cstring>

namespace imageimport {

bool Pixels::Allocate(long w, long h, wxString* error)
{
    if (w <= 0 || h <= 0) {
        *error = _("the picture has no pixels");
        return false;
    }
    // The sides are compared first, so w * h is at most 16384 * 16384 = 268435456 and fits even a
    // 32-bit long. 16384 x 1024 is exactly the pixel limit and passes; 16384 x 1025 is refused.
    if (w > kMaxImportSide || h > kMaxImportSide || w * h > kMaxImportPixels) {
        *error = wxString::Format(_("a picture of %ld x %ld pixels is larger than Panelsmith takes"), w, h);
        return false;
    }
    // Set only after both checks, so a refused picture leaves the object as it was.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    // Byte 3 of each pixel is alpha. Pixels a decoder never sets, such as a GIF index beyond the
    // palette, stay opaque black.
    for (size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    return true;
}

wxString DamagedMessage(const char* format)
{
    return wxString::Format(_("the %s file is damaged"), format);
}

}  // namespace imageimport

namespace {

using namespace imageimport;

// The length is passed in because some signatures hold zero bytes, where strlen would stop short.
bool StartsWith(const std::string& bytes, size_t at, const char* text, size_t length)
{
    return bytes.size() >= at + length && memcmp(bytes.data() + at, text, length) == 0;
}

bool IsXpmStart(const std::string& bytes)
{
    size_t at = 0;
    while (at < bytes.size() && at < 256 && isspace(static_cast<unsigned char>(bytes[at])))
        ++at;
    return StartsWith(bytes, at, "/* XPM */", 9);
}

// "P1" to "P6" and the white space or comment after it.
bool IsPnmStart(const std::string& bytes)
{
    // The third byte keeps out text that merely begins alike: "P6\n" matches, "P65" does not.
    return bytes.size() >= 3 && bytes[0] == 'P' && bytes[1] >= '1' && bytes[1] <= '6' &&
           (isspace(static_cast<unsigned char>(bytes[2])) || bytes[2] == '#');
}

// The decoder of each format; SniffImportFormat tells the format.
struct FormatRow
{
    ImportFormat format;
    bool (*decode)(const uint8_t*, size_t, Pixels*, wxString*);
};

const FormatRow kFormats[] = {
    {ImportFormat::Png, DecodePng},  {ImportFormat::Jpeg, DecodeJpeg}, {ImportFormat::Gif, DecodeGif},
    {ImportFormat::Tiff, DecodeTiff}, {ImportFormat::Bmp, DecodeBmp},   {ImportFormat::Ico, DecodeIco},
    {ImportFormat::Xpm, DecodeXpm},  {ImportFormat::Pcx, DecodePcx},   {ImportFormat::Iff, DecodeIff},
    {ImportFormat::Pnm, DecodePnm},  {ImportFormat::Ani, DecodeAni},
};

wxImage ToImage(const Pixels& pixels)
{
    const size_t count = static_cast<size_t>(pixels.width) * pixels.height;
    bool opaque = true;
    // Stops at the first pixel that is not fully opaque; one is enough to need an alpha channel.
    for (size_t i = 0; i < count && opaque; ++i)
        opaque = pixels.rgba[i * 4 + 3] == 255;
    // false skips clearing the pixels, since the loop below writes every one.
    wxImage image(pixels.width, pixels.height, false);
    unsigned char* rgb = image.GetData();
    for (size_t i = 0; i < count; ++i)
        memcpy(rgb + i * 3, &pixels.rgba[i * 4], 3);
    if (!opaque) {
        // wxImage keeps alpha in a separate array, which must exist before GetAlpha can be filled.
        image.InitAlpha();
        unsigned char* alpha = image.GetAlpha();
        for (size_t i = 0; i < count; ++i)
            alpha[i] = pixels.rgba[i * 4 + 3];
    }
    return image;
}

}  // namespace

ImportFormat SniffImportFormat(const std::string& bytes)
{
    if (StartsWith(bytes, 0, "\x89PNG\r\n\x1a\n", 8))
        return ImportFormat::Png;
    if (StartsWith(bytes, 0, "\xFF\xD8\xFF", 3))
        return ImportFormat::Jpeg;
    if (StartsWith(bytes, 0, "GIF87a", 6) || StartsWith(bytes, 0, "GIF89a", 6))
        return ImportFormat::Gif;
    if (StartsWith(bytes, 0, "II*\0", 4) || StartsWith(bytes, 0, "MM\0*", 4))
        return ImportFormat::Tiff;
    if (StartsWith(bytes, 0, "BM", 2))
        return ImportFormat::Bmp;
    if (StartsWith(bytes, 0, "\0\0\1\0", 4) || StartsWith(bytes, 0, "\0\0\2\0", 4))
        return ImportFormat::Ico;
    if (IsXpmStart(bytes))
        return ImportFormat::Xpm;
    // Without the cast, a byte such as 0xFF could be -1 where char is signed and pass as <= 5.
    if (bytes.size() >= 3 && bytes[0] == 0x0A && static_cast<unsigned char>(bytes[1]) <= 5 && bytes[2] == 1)
        return ImportFormat::Pcx;
    // Bytes 4 to 7 hold the chunk length, which is not compared here.
    if (StartsWith(bytes, 0, "FORM", 4) && StartsWith(bytes, 8, "ILBM", 4))
        return ImportFormat::Iff;
    if (IsPnmStart(bytes))
        return ImportFormat::Pnm;
    if (StartsWith(bytes, 0, "RIFF", 4) && StartsWith(bytes, 8, "ACON", 4))
        return ImportFormat::Ani;
    return ImportFormat::Unknown;
}

bool DecodeImportedImage(const std::string& bytes, wxImage* image, wxString* error)
{
    const ImportFormat format = SniffImportFormat(bytes);
    for (const FormatRow& row : kFormats) {
        if (row.format != format)
            continue;
        Pixels pixels;
        wxString reason;
        // A decoder that reports success but leaves no size counts as failed, so ToImage always
        // gets a real picture.
        if (!row.decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &pixels, &reason) ||
            pixels.width <= 0 || pixels.height <= 0) {
            *error = reason.empty() ? _("the image could not be decoded") : reason;
            return false;
        }
        *image = ToImage(pixels);
        return true;
    }
    *error = _("it is no PNG, JPEG, GIF, TIFF, BMP, ICO, CUR, ANI, XPM, PCX, IFF or PNM image");
    return false;
}

bool ReadImageFile(const wxString& path, wxImage* image, wxString* error)
{
    wxString reason;
    std::string bytes;
    {
        // The reason goes into the one message below, not into a log box.
        wxLogNull quiet;
        wxFFile file;
        if (!wxFileName::FileExists(path) || !file.Open(path, "rb")) {
            *error = wxString::Format(_("The file %s could not be opened."), path);
            return false;
        }
        const wxFileOffset length = file.Length();
        // Checked before the resize, so a negative length never becomes a huge size_t.
        if (length < 0 || length > kMaxImportFileBytes) {
            *error = wxString::Format(_("The file %s is too large for an image."), path);
            return false;
        }
        bytes.resize(static_cast<size_t>(length));
        // An empty file skips the read, matches no signature and fails in DecodeImportedImage.
        if (length > 0 && file.Read(&bytes[0], bytes.size()) != bytes.size()) {
            *error = wxString::Format(_("The file %s could not be read."), path);
            return false;
        }
    }
    if (DecodeImportedImage(bytes, image, &reason))
        return true;
    *error = wxString::Format(_("The file %s could not be read as an image: %s."), path, reason);
    return false;
}
