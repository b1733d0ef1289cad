// Two older formats. PCX: a 128-byte header, then run-length encoded rows
// of one to four planes; 8-bit single-plane pictures end with a 256-colour
// palette, smaller ones use the header's 16. IFF ILBM: chunks of an
// Amiga "FORM" file, the pixels as interleaved bit planes, optionally
// run-length packed, indexing a colour map (also half-bright and
// hold-and-modify modes) or holding 24-bit colour.
#include "imageimport/Decoders.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstring>

namespace imageimport {

namespace {

// ---- PCX -------------------------------------------------------------------------

const size_t kPcxHeader = 128;

// Decodes the run-length stream into exactly size bytes; runs may cross
// row ends. False when the stream ends first.
bool ExpandPcx(ByteReader& in, std::vector<uint8_t>* out, size_t size)
{
    out->assign(size, 0);
    size_t at = 0;
    while (at < size) {
        uint8_t value = in.U8();
        size_t count = 1;
        if ((value & 0xC0) == 0xC0) {
            count = value & 0x3F;
            value = in.U8();
        }
        if (!in.Ok())
            return false;
        for (size_t i = 0; i < count && at < size; ++i)
            (*out)[at++] = value;
    }
    return true;
}

}  // namespace

bool DecodePcx(const uint8_t* data, size_t size, Pixels* pixels, wxString* error)
{
    ByteReader in(data, size);
    in.Skip(2);
    const uint8_t encoding = in.U8();
    const int bits = in.U8();
    const long xMin = in.U16LE(), yMin = in.U16LE(), xMax = in.U16LE(), yMax = in.U16LE();
    in.Skip(4);
    const uint8_t* headerPalette = in.Take(48);
    in.Skip(1);
    const int planes = in.U8();
    const size_t bytesPerLine = in.U16LE();
    if (!in.Ok() || encoding != 1 || xMax < xMin || yMax < yMin) {
        *error = DamagedMessage("PCX");
        return false;
    }
    const bool truecolour = bits == 8 && (planes == 3 || planes == 4);
    const bool indexed = (bits == 8 && planes == 1) || (bits == 1 && planes >= 1 && planes <= 4) ||
                         ((bits == 2 || bits == 4) && planes == 1);
    if (!truecolour && !indexed) {
        *error = _("this kind of PCX file is not supported");
        return false;
    }
    const long width = xMax - xMin + 1, height = yMax - yMin + 1;
    if (bytesPerLine * 8 < static_cast<size_t>(width) * bits) {
        *error = DamagedMessage("PCX");
        return false;
    }
    // A run of two bytes gives at most 63.
    const size_t lineBytes = bytesPerLine * static_cast<size_t>(planes);
    if (lineBytes * static_cast<size_t>(height) / 32 > size) {
        *error = DamagedMessage("PCX");
        return false;
    }
    if (!pixels->Allocate(width, height, error))
        return false;
    in.Seek(kPcxHeader);
    std::vector<uint8_t> rows;
    if (!ExpandPcx(in, &rows, lineBytes * static_cast<size_t>(height))) {
        *error = DamagedMessage("PCX");
        return false;
    }
    // The 256 colours follow a byte 12 at the end of the file; without
    // them an 8-bit picture is grey.
    uint8_t palette[256 * 3];
    if (bits == 8 && planes == 1) {
        if (size >= kPcxHeader + 769 && data[size - 769] == 12)
            memcpy(palette, data + size - 768, sizeof palette);
        else
            for (int i = 0; i < 256; ++i)
                palette[i * 3] = palette[i * 3 + 1] = palette[i * 3 + 2] = static_cast<uint8_t>(i);
    } else {
        memset(palette, 0, sizeof palette);
        memcpy(palette, headerPalette, 48);
        // A one-bit picture is black and white, whatever the header holds.
        if (bits == 1 && planes == 1)
            memset(palette + 3, 255, 3);
    }
    for (int y = 0; y < pixels->height; ++y) {
        const uint8_t* line = rows.data() + lineBytes * static_cast<size_t>(y);
        for (int x = 0; x < pixels->width; ++x) {
            if (truecolour) {
                pixels->Set(x, y, line[x], line[bytesPerLine + x], line[2 * bytesPerLine + x]);
                continue;
            }
            unsigned index = 0;
            for (int plane = 0; plane < planes; ++plane) {
                const size_t bit = static_cast<size_t>(x) * bits;
                const uint8_t byte = line[bytesPerLine * plane + bit / 8];
                index |= ((byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1)) << (plane * bits);
            }
            const uint8_t* entry = palette + (index & 0xFF) * 3;
            pixels->Set(x, y, entry[0], entry[1], entry[2]);
        }
    }
    return true;
}

// ---- IFF ILBM ------------------------------------------------------------------------

namespace {

struct Chunk
{
    const uint8_t* data = nullptr;
    size_t size = 0;
};

const uint32_t kHoldAndModify = 0x800;
const uint32_t kExtraHalfBright = 0x80;

// ByteRun1: n in 0..127 copies n + 1 bytes, n in -127..-1 repeats the next
// byte 1 - n times, -128 does nothing. Fills exactly size bytes.
bool UnpackByteRun(ByteReader& in, uint8_t* out, size_t size)
{
    size_t at = 0;
    while (at < size) {
        const int n = static_cast<int8_t>(in.U8());
        if (!in.Ok())
            return false;
        if (n >= 0) {
            const uint8_t* run = in.Take(static_cast<size_t>(n) + 1);
            if (!run)
                return false;
            for (int i = 0; i <= n && at < size; ++i)
                out[at++] = run[i];
        } else if (n != -128) {
            const uint8_t value = in.U8();
            for (int i = 0; i < 1 - n && at < size; ++i)
                out[at++] = value;
        }
    }
    return in.Ok();
}

}  // namespace

bool DecodeIff(const uint8_t* data, size_t size, Pixels* pixels, wxString* error)
{
    ByteReader in(data, size);
    in.Skip(12);
    Chunk header, colourMap, body;
    uint32_t viewMode = 0;
    while (in.Left() >= 8) {
        const uint8_t* id = in.Take(4);
        const size_t length = in.U32BE();
        const uint8_t* content = in.Take(length);
        if (!content)
            break;
        in.Skip(length % 2);  // chunks are padded to an even size
        if (memcmp(id, "BMHD", 4) == 0)
            header = {content, length};
        else if (memcmp(id, "CMAP", 4) == 0)
            colourMap = {content, length};
        else if (memcmp(id, "CAMG", 4) == 0 && length >= 4)
            viewMode = ByteReader(content, length).U32BE();
        else if (memcmp(id, "BODY", 4) == 0)
            body = {content, length};
    }
    if (header.size < 20 || !body.data) {
        *error = DamagedMessage("IFF");
        return false;
    }
    ByteReader bmhd(header.data, header.size);
    const long width = bmhd.U16BE(), height = bmhd.U16BE();
    bmhd.Skip(4);
    const int planes = bmhd.U8();
    const int masking = bmhd.U8();
    const int compression = bmhd.U8();
    bmhd.U8();
    const unsigned transparent = bmhd.U16BE();
    const bool ham = (viewMode & kHoldAndModify) && (planes == 6 || planes == 8);
    if (planes < 1 || (planes > 8 && planes != 24) || compression > 1 || masking > 3) {
        *error = _("this kind of IFF file is not supported");
        return false;
    }
    // A packed run of two bytes gives at most 128.
    const size_t rowBytes = ((static_cast<size_t>(width) + 15) / 16) * 2;
    const int stored = planes + (masking == 1 ? 1 : 0);
    if (rowBytes * static_cast<size_t>(stored) * static_cast<size_t>(height) / (compression ? 64 : 1) > body.size) {
        *error = DamagedMessage("IFF");
        return false;
    }
    if (!pixels->Allocate(width, height, error))
        return false;

    // The colour map, grey when there is none, doubled at half brightness
    // in extra-half-brite mode.
    std::vector<uint8_t> colours(256 * 3, 0);
    const size_t mapped = std::min<size_t>(colourMap.size / 3, 256);
    if (mapped)
        memcpy(colours.data(), colourMap.data, mapped * 3);
    else if (planes <= 8) {
        const int top = std::max(1, (1 << planes) - 1);
        for (int i = 0; i <= top && i < 256; ++i)
            colours[i * 3] = colours[i * 3 + 1] = colours[i * 3 + 2] = static_cast<uint8_t>(i * 255 / top);
    }
    if ((viewMode & kExtraHalfBright) && planes == 6)
        for (int i = 0; i < 32; ++i)
            for (int c = 0; c < 3; ++c)
                colours[(32 + i) * 3 + c] = colours[i * 3 + c] / 2;

    std::vector<uint8_t> row(rowBytes * static_cast<size_t>(stored));
    ByteReader pixelsIn(body.data, body.size);
    for (int y = 0; y < pixels->height; ++y) {
        for (int p = 0; p < stored; ++p) {
            uint8_t* plane = row.data() + rowBytes * static_cast<size_t>(p);
            const uint8_t* raw = compression == 0 ? pixelsIn.Take(rowBytes) : nullptr;
            if (compression == 0 && raw)
                memcpy(plane, raw, rowBytes);
            else if (compression == 0 || !UnpackByteRun(pixelsIn, plane, rowBytes)) {
                *error = DamagedMessage("IFF");
                return false;
            }
        }
        uint8_t red = colours[0], green = colours[1], blue = colours[2];
        for (int x = 0; x < pixels->width; ++x) {
            uint32_t value = 0;
            for (int p = 0; p < planes; ++p)
                value |= uint32_t((row[rowBytes * p + x / 8] >> (7 - x % 8)) & 1) << p;
            uint8_t alpha = 255;
            if (masking == 1 && !((row[rowBytes * planes + x / 8] >> (7 - x % 8)) & 1))
                alpha = 0;
            if (planes == 24) {
                pixels->Set(x, y, value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF, alpha);
                continue;
            }
            if (masking == 2 && value == transparent)
                alpha = 0;
            if (ham) {
                // The top two bits say which component the rest replaces;
                // 0 takes a colour of the map.
                const int dataBits = planes - 2;
                const uint32_t control = value >> dataBits;
                const uint32_t part = value & ((1u << dataBits) - 1);
                const uint8_t level = static_cast<uint8_t>(part * 255 / ((1u << dataBits) - 1));
                if (control == 0) {
                    red = colours[part * 3];
                    green = colours[part * 3 + 1];
                    blue = colours[part * 3 + 2];
                } else if (control == 1) {
                    blue = level;
                } else if (control == 2) {
                    red = level;
                } else {
                    green = level;
                }
                pixels->Set(x, y, red, green, blue, alpha);
                continue;
            }
            const uint8_t* entry = &colours[(value & 0xFF) * 3];
            pixels->Set(x, y, entry[0], entry[1], entry[2], alpha);
        }
    }
    return true;
}

}  // namespace imageimport
