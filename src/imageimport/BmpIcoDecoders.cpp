// Windows bitmaps and icons: a BMP file is a file header before a device-
// independent bitmap (a header, an optional palette or channel masks, the
// rows from the bottom up unless the height is negative); an icon or cursor
// file is a directory of such bitmaps (twice as tall, the lower half an AND
// mask of transparent pixels) or of PNG files.
#include "imageimport/Decoders.h"
#include "imageimport/ImageImport.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstring>

namespace imageimport {

namespace {

enum Compression : uint32_t
{
    kRgb = 0,
    kRle8 = 1,
    kRle4 = 2,
    kBitFields = 3,
    kAlphaBitFields = 6,
};

// One channel of a 16- or 32-bit pixel: where its bits lie and how many.
struct Channel
{
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    explicit Channel(uint32_t m = 0) : mask(m)
    {
        if (!mask)
            return;
        while (!((mask >> shift) & 1))
            ++shift;
        while (shift + bits < 32 && ((mask >> (shift + bits)) & 1))
            ++bits;
    }
    uint8_t Of(uint32_t pixel, uint8_t absent) const
    {
        if (!bits)
            return absent;
        const uint64_t value = (pixel & mask) >> shift;
        const uint64_t top = (uint64_t(1) << bits) - 1;
        return static_cast<uint8_t>(value * 255 / top);
    }
};

struct Dib
{
    long width = 0;
    long height = 0;  // the rows stored; negative: top down
    int bitCount = 0;
    uint32_t compression = kRgb;
    Channel red, green, blue, alpha;
    std::vector<uint8_t> palette;  // 4 bytes per entry: red, green, blue, unused
    size_t paletteEntries = 0;
};

// Reads the header, masks and palette of a bitmap that starts at header;
// the reader stands after the palette afterwards.
bool ReadDibHeader(ByteReader& in, Dib* dib, wxString* error)
{
    const size_t start = in.Position();
    const uint32_t headerSize = in.U32LE();
    bool core = false;
    if (headerSize == 12) {
        core = true;
        dib->width = in.U16LE();
        dib->height = in.U16LE();
        in.U16LE();
        dib->bitCount = in.U16LE();
    } else if (headerSize >= 40 && headerSize <= 1024) {
        dib->width = static_cast<int32_t>(in.U32LE());
        dib->height = static_cast<int32_t>(in.U32LE());
        in.U16LE();
        dib->bitCount = in.U16LE();
        dib->compression = in.U32LE();
        in.Skip(12);
        dib->paletteEntries = in.U32LE();
        in.U32LE();
    } else {
        *error = DamagedMessage("BMP");
        return false;
    }
    uint32_t masks[4] = {0, 0, 0, 0};
    const bool fields = dib->compression == kBitFields || dib->compression == kAlphaBitFields;
    if (headerSize >= 52 || fields) {
        // The masks follow a 40-byte header, or are part of a longer one.
        for (int i = 0; i < (dib->compression == kAlphaBitFields || headerSize >= 56 ? 4 : 3); ++i)
            masks[i] = in.U32LE();
    }
    if (!in.Ok() || !in.Seek(start + (core ? 12 : std::max<size_t>(headerSize, in.Position() - start)))) {
        *error = DamagedMessage("BMP");
        return false;
    }
    if (dib->compression == kRle8 ? dib->bitCount != 8
        : dib->compression == kRle4 ? dib->bitCount != 4
        : fields ? dib->bitCount != 16 && dib->bitCount != 32
        : dib->compression != kRgb) {
        *error = _("this kind of BMP file is not supported");
        return false;
    }
    switch (dib->bitCount) {
    case 1: case 2: case 4: case 8: break;
    case 16:
        if (!fields)
            masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F, masks[3] = 0;
        break;
    case 24: break;
    case 32:
        if (!fields)
            masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF, masks[3] = 0;
        break;
    default:
        *error = DamagedMessage("BMP");
        return false;
    }
    dib->red = Channel(masks[0]);
    dib->green = Channel(masks[1]);
    dib->blue = Channel(masks[2]);
    dib->alpha = Channel(masks[3]);
    if (dib->bitCount <= 8) {
        const size_t most = size_t(1) << dib->bitCount;
        if (dib->paletteEntries == 0 || dib->paletteEntries > most)
            dib->paletteEntries = most;
        const size_t entrySize = core ? 3 : 4;
        const uint8_t* table = in.Take(dib->paletteEntries * entrySize);
        if (!table) {
            *error = DamagedMessage("BMP");
            return false;
        }
        dib->palette.assign(most * 4, 0);
        for (size_t i = 0; i < dib->paletteEntries; ++i) {
            dib->palette[i * 4] = table[i * entrySize + 2];
            dib->palette[i * 4 + 1] = table[i * entrySize + 1];
            dib->palette[i * 4 + 2] = table[i * entrySize];
        }
    }
    return true;
}

void PutIndex(const Dib& dib, Pixels* pixels, int x, int y, unsigned index)
{
    const uint8_t* entry = &dib.palette[(index % (dib.palette.size() / 4)) * 4];
    pixels->Set(x, y, entry[0], entry[1], entry[2]);
}

// The picture row of a stored row.
int RowOf(const Dib& dib, long stored, long rows)
{
    return static_cast<int>(dib.height < 0 ? stored : rows - 1 - stored);
}

bool ReadUncompressed(const Dib& dib, const uint8_t* data, size_t size, long rows, Pixels* pixels, wxString* error)
{
    const size_t stride = ((static_cast<size_t>(dib.width) * dib.bitCount + 31) / 32) * 4;
    if (stride * static_cast<size_t>(rows) > size) {
        *error = DamagedMessage("BMP");
        return false;
    }
    for (long r = 0; r < rows; ++r) {
        const uint8_t* row = data + stride * static_cast<size_t>(r);
        const int y = RowOf(dib, r, rows);
        for (int x = 0; x < pixels->width; ++x) {
            switch (dib.bitCount) {
            case 1: case 2: case 4: case 8: {
                const size_t bit = static_cast<size_t>(x) * dib.bitCount;
                const unsigned index = (row[bit / 8] >> (8 - dib.bitCount - bit % 8)) & ((1u << dib.bitCount) - 1);
                PutIndex(dib, pixels, x, y, index);
                break;
            }
            case 24: {
                const uint8_t* p = row + static_cast<size_t>(x) * 3;
                pixels->Set(x, y, p[2], p[1], p[0]);
                break;
            }
            default: {
                const uint8_t* p = row + static_cast<size_t>(x) * (dib.bitCount / 8);
                const uint32_t value = dib.bitCount == 16 ? uint32_t(p[0] | (p[1] << 8))
                                                          : uint32_t(p[0]) | (uint32_t(p[1]) << 8) |
                                                                (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
                pixels->Set(x, y, dib.red.Of(value, 0), dib.green.Of(value, 0), dib.blue.Of(value, 0),
                            dib.alpha.Of(value, 255));
            }
            }
        }
    }
    // A 32-bit picture whose alpha channel is all zero has none: older
    // programs leave the fourth byte unused.
    if (dib.alpha.bits) {
        bool anyAlpha = false;
        for (size_t i = 3; i < pixels->rgba.size() && !anyAlpha; i += 4)
            anyAlpha = pixels->rgba[i] != 0;
        if (!anyAlpha)
            for (size_t i = 3; i < pixels->rgba.size(); i += 4)
                pixels->rgba[i] = 255;
    }
    return true;
}

// Run-length encoded rows, 8 or 4 bits per pixel. Pixels the runs skip
// stay transparent; runs past the picture's edge are cut off there.
bool ReadRunLengths(const Dib& dib, const uint8_t* data, size_t size, long rows, Pixels* pixels, wxString* error)
{
    for (size_t i = 3; i < pixels->rgba.size(); i += 4)
        pixels->rgba[i] = 0;
    ByteReader in(data, size);
    const bool four = dib.bitCount == 4;
    long x = 0, r = 0;
    auto put = [&](unsigned index) {
        if (x < pixels->width && r < rows)
            PutIndex(dib, pixels, static_cast<int>(x), RowOf(dib, r, rows), index);
        ++x;
    };
    while (r < rows) {
        const uint8_t count = in.U8();
        const uint8_t value = in.U8();
        if (!in.Ok()) {
            *error = DamagedMessage("BMP");
            return false;
        }
        if (count > 0) {
            for (int i = 0; i < count && x < pixels->width; ++i)
                put(four ? (i % 2 ? value & 0x0F : value >> 4) : value);
            continue;
        }
        if (value == 0) {  // end of the row
            x = 0;
            ++r;
        } else if (value == 1) {  // end of the picture
            break;
        } else if (value == 2) {  // move right and up
            x += in.U8();
            r += in.U8();
        } else {  // value pixels stored as they are, padded to 16 bits
            const size_t bytes = four ? (value + 1) / 2 : value;
            const uint8_t* run = in.Take(bytes + bytes % 2);
            if (!run) {
                *error = DamagedMessage("BMP");
                return false;
            }
            for (int i = 0; i < value && x < pixels->width; ++i)
                put(four ? (i % 2 ? run[i / 2] & 0x0F : run[i / 2] >> 4) : run[i]);
        }
    }
    return true;
}

// The pixels of a bitmap whose header was read; rows is the number of
// stored rows that belong to the picture (an icon's height is doubled).
bool ReadDibPixels(const Dib& dib, const uint8_t* data, size_t size, long rows, Pixels* pixels, wxString* error)
{
    // Uncompressed rows must all be there; checked before the picture is
    // allocated, as a damaged header may claim any size.
    const bool packed = dib.compression == kRle8 || dib.compression == kRle4;
    if (!packed && dib.width > 0 && rows > 0 && dib.width <= kMaxImportSide && rows <= kMaxImportSide &&
        ((uint64_t(dib.width) * dib.bitCount + 31) / 32) * 4 * uint64_t(rows) > size) {
        *error = DamagedMessage("BMP");
        return false;
    }
    if (!pixels->Allocate(dib.width, rows, error))
        return false;
    if (dib.compression == kRle8 || dib.compression == kRle4) {
        if (dib.height < 0) {
            *error = DamagedMessage("BMP");
            return false;
        }
        return ReadRunLengths(dib, data, size, rows, pixels, error);
    }
    return ReadUncompressed(dib, data, size, rows, pixels, error);
}

const uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// One picture of an icon file: a PNG file, or a bitmap with its AND mask.
bool DecodeIconImage(const uint8_t* data, size_t size, Pixels* pixels, wxString* error)
{
    if (size >= sizeof kPngSignature && memcmp(data, kPngSignature, sizeof kPngSignature) == 0)
        return DecodePng(data, size, pixels, error);
    ByteReader in(data, size);
    Dib dib;
    if (!ReadDibHeader(in, &dib, error))
        return false;
    if (dib.height <= 0 || dib.compression == kRle8 || dib.compression == kRle4) {
        *error = DamagedMessage("ICO");
        return false;
    }
    // In an icon the fourth byte of a 32-bit pixel is its alpha.
    if (dib.bitCount == 32 && dib.compression == kRgb)
        dib.alpha = Channel(0xFF000000u);
    const long rows = dib.height / 2;
    const size_t start = in.Position();
    const size_t stride = ((static_cast<size_t>(dib.width) * dib.bitCount + 31) / 32) * 4;
    if (!ReadDibPixels(dib, data + start, size - start, rows, pixels, error))
        return false;
    bool hasAlpha = false;
    for (size_t i = 3; i < pixels->rgba.size() && !hasAlpha; i += 4)
        hasAlpha = pixels->rgba[i] != 255;
    // The mask follows the colours; a picture with alpha of its own does
    // not need it, and some files leave it out.
    const size_t maskStart = start + stride * static_cast<size_t>(rows);
    const size_t maskStride = ((static_cast<size_t>(dib.width) + 31) / 32) * 4;
    if (hasAlpha || maskStart + maskStride * static_cast<size_t>(rows) > size)
        return true;
    for (long r = 0; r < rows; ++r) {
        const uint8_t* row = data + maskStart + maskStride * static_cast<size_t>(r);
        const int y = static_cast<int>(rows - 1 - r);
        for (int x = 0; x < pixels->width; ++x)
            if ((row[x / 8] >> (7 - x % 8)) & 1)
                pixels->At(x, y)[3] = 0;
    }
    return true;
}

}  // namespace

bool DecodeBmp(const uint8_t* data, size_t size, Pixels* pixels, wxString* error)
{
    ByteReader in(data, size);
    in.Skip(10);
    const uint32_t pixelOffset = in.U32LE();
    Dib dib;
    if (!in.Ok() || !ReadDibHeader(in, &dib, error)) {
        if (error->empty())
            *error = DamagedMessage("BMP");
        return false;
    }
    if (pixelOffset < in.Position() || pixelOffset > size) {
        *error = DamagedMessage("BMP");
        return false;
    }
    const long rows = dib.height < 0 ? -dib.height : dib.height;
    return ReadDibPixels(dib, data + pixelOffset, size - pixelOffset, rows, pixels, error);
}

// The largest picture of the directory, the one with most colours among
// pictures of one size; the first on a tie.
bool DecodeIco(const uint8_t* data, size_t size, Pixels* pixels, wxString* error)
{
    ByteReader in(data, size);
    in.U16LE();
    in.U16LE();
    const uint16_t count = in.U16LE();
    if (!in.Ok() || count == 0) {
        *error = DamagedMessage("ICO");
        return false;
    }
    long bestArea = -1;
    int bestBits = -1;
    uint32_t bestOffset = 0, bestSize = 0;
    for (uint16_t i = 0; i < count; ++i) {
        // A side of 0 stands for 256.
        long width = in.U8();
        long height = in.U8();
        width = width ? width : 256;
        height = height ? height : 256;
        in.Skip(4);
        const int bits = in.U16LE();
        const uint32_t bytes = in.U32LE();
        const uint32_t offset = in.U32LE();
        if (!in.Ok()) {
            *error = DamagedMessage("ICO");
            return false;
        }
        if (offset > size || bytes > size - offset)
            continue;
        if (width * height > bestArea || (width * height == bestArea && bits > bestBits)) {
            bestArea = width * height;
            bestBits = bits;
            bestOffset = offset;
            bestSize = bytes;
        }
    }
    if (bestArea < 0) {
        *error = DamagedMessage("ICO");
        return false;
    }
    return DecodeIconImage(data + bestOffset, bestSize, pixels, error);
}

}  // namespace imageimport
