// What the image decoders share: the pixels they fill, the size check every
// one makes before it allocates, and a reader that never reads past the end
// of its bytes. Each decoder takes the whole file in memory and gives RGBA
// pixels or a reason.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace imageimport {

struct Pixels
{
    int width = 0;
    int height = 0;
    // width * height * 4 bytes: red, green, blue, alpha, rows from the top.
    std::vector<uint8_t> rgba;

    // Makes room for a width x height picture, opaque black; false, with
    // the reason, for a side that is not positive or a picture over the
    // limits.
    bool Allocate(long width, long height, wxString* error);
    uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    void Set(int x, int y, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
    {
        uint8_t* p = At(x, y);
        p[0] = red;
        p[1] = green;
        p[2] = blue;
        p[3] = alpha;
    }
};

// Sequential reads of little- or big-endian numbers; a read past the end
// gives 0 and leaves the reader failed for good.
class ByteReader
{
public:
    ByteReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool Ok() const { return m_ok; }
    size_t Position() const { return m_at; }
    size_t Left() const { return m_ok ? m_size - m_at : 0; }
    bool Seek(size_t position)
    {
        if (position > m_size)
            return m_ok = false;
        m_at = position;
        return m_ok;
    }
    bool Skip(size_t count) { return count <= Left() ? Seek(m_at + count) : (m_ok = false); }
    // The next count bytes, or null (and failed) when fewer are left.
    const uint8_t* Take(size_t count)
    {
        if (count > Left()) {
            m_ok = false;
            return nullptr;
        }
        const uint8_t* p = m_data + m_at;
        m_at += count;
        return p;
    }
    uint8_t U8()
    {
        const uint8_t* p = Take(1);
        return p ? p[0] : 0;
    }
    uint16_t U16LE()
    {
        const uint8_t* p = Take(2);
        return p ? static_cast<uint16_t>(p[0] | (p[1] << 8)) : 0;
    }
    uint32_t U32LE()
    {
        const uint8_t* p = Take(4);
        return p ? (uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24)) : 0;
    }
    uint16_t U16BE()
    {
        const uint8_t* p = Take(2);
        return p ? static_cast<uint16_t>((p[0] << 8) | p[1]) : 0;
    }
    uint32_t U32BE()
    {
        const uint8_t* p = Take(4);
        return p ? ((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3])) : 0;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
    bool m_ok = true;
};

// The reason of a damaged file, for the decoders' messages.
wxString DamagedMessage(const char* format);

// The system libraries.
bool DecodePng(const uint8_t* data, size_t size, Pixels* pixels, wxString* error);
bool DecodeJpeg(const uint8_t* data, size_t size, Pixels* pixels, wxString* error);
bool DecodeGif(const uint8_t* data, size_t size, Pixels* pixels, wxString* error);
bool DecodeTiff(const uint8_t* data, size_t size, Pixels* pixels, wxString* error);
// The decoders of this folder.
bool DecodeBmp(const uint8_t* data, size_t size, Pixels* pixels, wxString* error);
bool DecodeIco(const uint8_t* data, size_t size, Pixels* pixels, wxString* error);
bool DecodeXpm(const uint8_t* data, size_t size, Pixels* pixels, wxString* error);
bool DecodePcx(const uint8_t* data, size_t size, Pixels* pixels, wxString* error);
bool DecodeIff(const uint8_t* data, size_t size, Pixels* pixels, wxString* error);
bool DecodePnm(const uint8_t* data, size_t size, Pixels* pixels, wxString* error);
bool DecodeAni(const uint8_t* data, size_t size, Pixels* pixels, wxString* error);

}  // namespace imageimport
