/*
 * Moves records through one buffer, to memory or a sink and from memory or a source. The writer's
 * inline calls reach MakeRoom when the buffer is full, which flushes it or enlarges it. The
 * reader's reach Short when the window lacks bytes, which refills it or fails the reader. A writer
 * with a sink needs a last Flush, as its destructor hands nothing on.
 */
#include "model/Record.h"

#include "model/ByteSink.h"
#include "model/Latin9.h"

#include <algorithm>
#include <cstring>

namespace {

// What a writer with a sink buffers before it hands the bytes on.
const size_t kSinkBuffer = 64 * 1024;

}  // namespace

RecordWriter::RecordWriter(ByteSink& sink) : m_sink(&sink)
{
    m_bytes.resize(kSinkBuffer);
}

void RecordWriter::MakeRoom(size_t size)
{
    // Flushing empties the buffer, so it grows only for a single piece larger than itself.
    if (m_sink) {
        Flush();
        if (m_bytes.size() < size)
            m_bytes.resize(size);
        return;
    }
    // Doubling spares many small writes a copy each. With 256 bytes full, 1000 more give max(512,
    // 1256, 256) = 1256.
    m_bytes.resize(std::max({m_bytes.size() * 2, m_used + size, size_t(256)}));
}

bool RecordWriter::Flush()
{
    if (m_sink && m_used > 0) {
        if (!m_sinkFailed && !m_sink->Put(m_bytes.data(), m_used))
            m_sinkFailed = true;
        // Refused bytes are dropped as well, so writing can go on and the failure shows in the
        // result.
        m_used = 0;
    }
    return !m_sinkFailed;
}

const std::string& RecordWriter::Bytes() const
{
    // Cuts off the unused room; a later write makes it anew.
    m_bytes.resize(m_used);
    return m_bytes;
}

std::string RecordWriter::TakeBytes()
{
    m_bytes.resize(m_used);
    m_used = 0;
    return std::move(m_bytes);
}

void RecordWriter::WriteString(const wxString& text)
{
    // One character is one byte: the length is known before encoding.
    const size_t length = text.length();
    WriteUInt32(static_cast<uint32_t>(length));
    bool replaced = false;
    // Room is asked for after the length is written, since making room can move the buffer.
    EncodeLatin9(Room(length), text.wx_str(), length, &replaced);
    m_used += length;
    if (replaced) {
        ++m_replacedStrings;
        CollectLatin9Unstorable(text, m_unstorable);
    }
}

void RecordWriter::WriteNarrow(std::string_view bytes)
{
    WriteUInt32(static_cast<uint32_t>(bytes.size()));
    WriteRaw(bytes.data(), bytes.size());
}

void RecordWriter::WriteRaw(const void* data, size_t length)
{
    if (length == 0)
        return;
    std::memcpy(Room(length), data, length);
    m_used += length;
}

RecordReader::RecordReader(const void* data, size_t size, int versionMajor, int versionMinor)
    : m_data(static_cast<const unsigned char*>(data)), m_size(size), m_end(size),
      m_major(versionMajor), m_minor(versionMinor)
{
}

// m_owned is declared before m_data and m_size, so it already holds the bytes when they are set
// from it.
RecordReader::RecordReader(std::string&& bytes, int versionMajor, int versionMinor)
    : m_owned(std::move(bytes)), m_data(reinterpret_cast<const unsigned char*>(m_owned.data())),
      m_size(m_owned.size()), m_end(m_owned.size()), m_major(versionMajor), m_minor(versionMinor)
{
}

// The window starts empty, so the first read that wants bytes fills it.
RecordReader::RecordReader(ByteSource& source, size_t size, size_t windowSize)
    : m_source(&source), m_windowSize(std::max<size_t>(windowSize, 1)),
      m_data(nullptr), m_size(0), m_end(size), m_major(2), m_minor(12)
{
}

void RecordReader::Fail(const wxString& why)
{
    // Only the first failure's message is kept.
    if (m_ok) {
        m_ok = false;
        m_error = why;
        // Nothing more is at hand: the inline reads need no look at m_ok.
        m_size = m_pos;
    }
}

bool RecordReader::Short(size_t bytes)
{
    if (m_ok && m_source && Refill(bytes))
        return true;
    if (m_ok)
        Fail(wxString::Format("truncated record at byte %zu", Position()));
    return false;
}

bool RecordReader::Refill(size_t bytes)
{
    // Nothing is made room for that the record cannot hold: a length read
    // from a damaged file allocates nothing.
    if (bytes > Remaining())
        return false;
    const size_t kept = m_size - m_pos;
    const size_t room = std::max(m_windowSize, bytes);
    if (m_owned.size() < room) {
        std::string larger(room, '\0');
        if (kept > 0)
            std::memcpy(&larger[0], m_data + m_pos, kept);
        m_owned.swap(larger);
    } else if (kept > 0) {
        // The unread bytes move to the front; the ranges may overlap, hence memmove.
        std::memmove(&m_owned[0], m_data + m_pos, kept);
    }
    // The window start must advance before wanted is worked out from it.
    m_windowStart += m_pos;
    m_pos = 0;
    m_data = reinterpret_cast<const unsigned char*>(m_owned.data());
    // The window is filled as far as the record goes, not only to the bytes
    // wanted now: one read of the source serves many fields.
    const size_t wanted = std::min(m_owned.size(), m_end - m_windowStart);
    size_t filled = kept;
    while (filled < wanted) {
        const size_t got = m_source->Get(&m_owned[filled], wanted - filled);
        if (got == 0)
            break;
        filled += got;
    }
    m_size = filled;
    // When the source ends early this is false, and Short fails the reader.
    return bytes <= m_size;
}

wxString RecordReader::ReadString()
{
    wxString text;
    ReadString(text);
    return text;
}

void RecordReader::Decode(wxString& text, size_t length)
{
    AssignLatin9(text, reinterpret_cast<const char*>(m_data + m_pos), length);
    m_pos += length;
}

std::string RecordReader::ReadRaw(size_t length)
{
    if (!Need(length))
        return std::string();
    std::string out(reinterpret_cast<const char*>(m_data + m_pos), length);
    m_pos += length;
    return out;
}

// The 0 lets a caller's loop over the elements run no rounds.
int RecordReader::TooMany(int32_t count)
{
    Fail(wxString::Format("count %d exceeds the record at byte %zu", count, Position()));
    return 0;
}

// Reached when a 201st level is entered, kMaxDepth being 200.
bool RecordReader::TooDeep()
{
    Fail("records nested too deeply");
    return false;
}
