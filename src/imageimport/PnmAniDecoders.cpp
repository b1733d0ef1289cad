// Two more formats. PNM: the portable bitmap, grey map and pixmap files, a
// header of "P1" to "P6", width, height and (but for bitmaps) the largest
// sample value, in decimal text with "#" comments between, then the samples
// as decimal text (P1-P3) or bytes (P4-P6; two big-endian bytes a sample
// when the largest value is over 255, bitmaps eight pixels a byte). In a
// bitmap 1 is black. ANI: an animated cursor, a RIFF "ACON" file whose
// "fram" list holds icon or cursor files; the picture is the first frame
// shown, the one the "seq " chunk names first when there is one.
#include "imageimport/Decoders.h"

#include <wx/intl.h>

#include <cstring>

namespace imageimport {

namespace {

// ---- PNM -------------------------------------------------------------------------

// Header numbers beyond this can be no picture Panelsmith takes; the cap
// keeps the arithmetic on them far from overflow.
const uint32_t kPnmLargestNumber = 1000000000;

bool IsPnmSpace(uint8_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads the text parts of a PNM file: numbers and single bitmap digits,
// with white space and comments before each.
class PnmText
{
public:
    PnmText(const uint8_t* data, size_t size, size_t at) : m_data(data), m_size(size), m_at(at) {}

    size_t Position() const { return m_at; }

    void SkipSpaceAndComments()
    {
        while (m_at < m_size) {
            if (IsPnmSpace(m_data[m_at])) {
                ++m_at;
            } else if (m_data[m_at] == '#') {
                while (m_at < m_size && m_data[m_at] != '\n' && m_data[m_at] != '\r')
                    ++m_at;
            } else {
                break;
            }
        }
    }
    // A decimal number of at most kPnmLargestNumber; false for anything else.
    bool Number(uint32_t* value)
    {
        SkipSpaceAndComments();
        if (m_at >= m_size || m_data[m_at] < '0' || m_data[m_at] > '9')
            return false;
        // Wide enough that no digit after the check can wrap the number
        // round to one that passes.
        uint64_t n = 0;
        while (m_at < m_size && m_data[m_at] >= '0' && m_data[m_at] <= '9') {
            n = n * 10 + (m_data[m_at++] - '0');
            if (n > kPnmLargestNumber)
                return false;
        }
        *value = static_cast<uint32_t>(n);
        return true;
    }
    // One digit of a text bitmap, which need not stand apart from the next.
    bool Bit(uint32_t* value)
    {
        SkipSpaceAndComments();
        if (m_at >= m_size || (m_data[m_at] != '0' && m_data[m_at] != '1'))
            return false;
        *value = m_data[m_at++] - '0';
        return true;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at;
};

}  // namespace

bool DecodePnm(const uint8_t* data, size_t size, Pixels* pixels, wxString* error)
{
    if (size < 3 || data[0] != 'P' || data[1] < '1' || data[1] > '6') {
        *error = DamagedMessage("PNM");
        return false;
    }
    const int kind = data[1] - '0';
    const bool bitmap = kind == 1 || kind == 4;
    const bool text = kind <= 3;
    const int channels = kind == 3 || kind == 6 ? 3 : 1;
    PnmText header(data, size, 2);
    uint32_t width = 0, height = 0, largest = 1;
    if (!header.Number(&width) || !header.Number(&height) || (!bitmap && !header.Number(&largest)) ||
        largest == 0 || largest > 65535) {
        *error = DamagedMessage("PNM");
        return false;
    }
    // One white-space byte ends the header of a binary file.
    size_t start = header.Position();
    if (!text) {
        if (start >= size || !IsPnmSpace(data[start])) {
            *error = DamagedMessage("PNM");
            return false;
        }
        ++start;
    }
    // Every sample needs at least one byte (a bitmap byte eight pixels):
    // checked before the picture is allocated, as the header may claim any
    // size.
    const uint64_t samples = uint64_t(width) * height * channels;
    const int sampleBytes = largest > 255 ? 2 : 1;
    const uint64_t rowBytes = kind == 4 ? (uint64_t(width) + 7) / 8 : uint64_t(width) * channels * sampleBytes;
    const uint64_t needed = text ? samples : rowBytes * height;
    if (width > 0 && height > 0 && needed > size - start) {
        *error = DamagedMessage("PNM");
        return false;
    }
    if (!pixels->Allocate(width, height, error))
        return false;

    PnmText body(data, size, start);
    auto level = [largest](uint32_t sample) {
        return static_cast<uint8_t>((sample * 255 + largest / 2) / largest);
    };
    for (int y = 0; y < pixels->height; ++y) {
        const uint8_t* row = text ? nullptr : data + start + rowBytes * static_cast<size_t>(y);
        for (int x = 0; x < pixels->width; ++x) {
            uint32_t sample[3] = {0, 0, 0};
            for (int c = 0; c < channels; ++c) {
                bool read = true;
                if (kind == 1)
                    read = body.Bit(&sample[c]);
                else if (text)
                    read = body.Number(&sample[c]);
                else if (kind == 4)
                    sample[c] = (row[x / 8] >> (7 - x % 8)) & 1;
                else if (sampleBytes == 1)
                    sample[c] = row[static_cast<size_t>(x) * channels + c];
                else {
                    const uint8_t* p = row + (static_cast<size_t>(x) * channels + c) * 2;
                    sample[c] = (uint32_t(p[0]) << 8) | p[1];
                }
                if (!read || sample[c] > largest) {
                    *error = DamagedMessage("PNM");
                    return false;
                }
            }
            if (bitmap) {
                const uint8_t value = sample[0] ? 0 : 255;
                pixels->Set(x, y, value, value, value);
            } else if (channels == 1) {
                const uint8_t value = level(sample[0]);
                pixels->Set(x, y, value, value, value);
            } else {
                pixels->Set(x, y, level(sample[0]), level(sample[1]), level(sample[2]));
            }
        }
    }
    return true;
}

// ---- ANI -------------------------------------------------------------------------

namespace {

// A RIFF chunk, its content without the padding byte.
struct RiffChunk
{
    const uint8_t* id = nullptr;
    const uint8_t* data = nullptr;
    size_t size = 0;
};

// The chunks of the bytes given, in order; a chunk that runs past their
// end ends the list.
std::vector<RiffChunk> RiffChunks(const uint8_t* data, size_t size)
{
    std::vector<RiffChunk> chunks;
    ByteReader in(data, size);
    while (in.Left() >= 8) {
        RiffChunk chunk;
        chunk.id = in.Take(4);
        chunk.size = in.U32LE();
        chunk.data = in.Take(chunk.size);
        if (!chunk.data)
            break;
        chunks.push_back(chunk);
        in.Skip(chunk.size % 2);  // chunks are padded to an even size
    }
    return chunks;
}

bool RiffIdIs(const uint8_t* id, const char* name)
{
    return memcmp(id, name, 4) == 0;
}

}  // namespace

bool DecodeAni(const uint8_t* data, size_t size, Pixels* pixels, wxString* error)
{
    if (size < 12 || !RiffIdIs(data, "RIFF") || !RiffIdIs(data + 8, "ACON")) {
        *error = DamagedMessage("ANI");
        return false;
    }
    // The RIFF header's own length is often wrong; the chunks run to the
    // end of the file.
    std::vector<RiffChunk> frames;
    const RiffChunk* sequence = nullptr;
    const std::vector<RiffChunk> chunks = RiffChunks(data + 12, size - 12);
    for (const RiffChunk& chunk : chunks) {
        if (RiffIdIs(chunk.id, "seq ") && !sequence)
            sequence = &chunk;
        if (!RiffIdIs(chunk.id, "LIST") || chunk.size < 4 || !RiffIdIs(chunk.data, "fram") || !frames.empty())
            continue;
        for (const RiffChunk& frame : RiffChunks(chunk.data + 4, chunk.size - 4))
            if (RiffIdIs(frame.id, "icon"))
                frames.push_back(frame);
    }
    size_t first = 0;
    if (sequence && sequence->size >= 4)
        first = ByteReader(sequence->data, sequence->size).U32LE();
    if (first >= frames.size()) {
        *error = DamagedMessage("ANI");
        return false;
    }
    // Each frame is an icon or cursor file of its own.
    const RiffChunk& frame = frames[first];
    const bool iconFile = frame.size >= 4 && frame.data[0] == 0 && frame.data[1] == 0 &&
                          (frame.data[2] == 1 || frame.data[2] == 2) && frame.data[3] == 0;
    if (!iconFile) {
        *error = _("this kind of ANI file is not supported");
        return false;
    }
    if (!DecodeIco(frame.data, frame.size, pixels, error)) {
        if (*error == DamagedMessage("ICO"))
            *error = DamagedMessage("ANI");
        return false;
    }
    return true;
}

}  // namespace imageimport
