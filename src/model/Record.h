// The binary record encoding shared by resource files, undo snapshots and
// clipboard and drag-and-drop records: 32-bit little-endian numbers, strings
// as a byte count followed by ISO-8859-15 bytes.
//
// Records come from outside (files, the clipboard), so the reader checks every
// count and length against the bytes that remain. After the first failure it
// stays failed and returns zeros and empty strings, so that constructors can
// run to their end; the caller looks at Ok() and throws the result away.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <string_view>

class ByteSink;

// Where a reader's bytes come from when they are not all in memory: a file
// read a buffer at a time.
class ByteSource
{
public:
    virtual ~ByteSource() = default;
    // Reads up to size bytes into data; how many it read, 0 at the end or
    // on an error.
    virtual size_t Get(char* data, size_t size) = 0;
};

// Collects the record in memory, or streams it into a sink through a buffer
// of its own (a file is written a buffer at a time, never held whole).
class RecordWriter
{
public:
    RecordWriter() = default;
    // The bytes go to sink whenever the buffer fills, and at Flush().
    explicit RecordWriter(ByteSink& sink);

    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    void WriteInt32(int32_t value) { WriteUInt32(static_cast<uint32_t>(value)); }
    void WriteUInt32(uint32_t value)
    {
        char* p = Room(4);
        p[0] = static_cast<char>(value & 0xFF);
        p[1] = static_cast<char>((value >> 8) & 0xFF);
        p[2] = static_cast<char>((value >> 16) & 0xFF);
        p[3] = static_cast<char>((value >> 24) & 0xFF);
        m_used += 4;
    }
    void WriteByte(uint8_t value)
    {
        *Room(1) = static_cast<char>(value);
        ++m_used;
    }
    void WriteBool32(bool value) { WriteInt32(value ? 1 : 0); }
    void WriteString(const wxString& text);
    // A string of bytes as they are (names the program itself spells: tags,
    // type and flag names), in the same form as WriteString.
    void WriteNarrow(std::string_view bytes);
    void WriteRaw(const void* data, size_t length);

    // The record collected in memory (not for a writer with a sink).
    const std::string& Bytes() const;
    std::string TakeBytes();
    // True when some character could not be stored and was written as "?".
    bool HadReplacements() const { return m_replacedStrings > 0; }
    // How many strings had such characters, and which characters they were
    // (each once, in the order met).
    size_t ReplacedStrings() const { return m_replacedStrings; }
    const wxString& UnstorableCharacters() const { return m_unstorable; }

    // Hands what is buffered to the sink; false when the sink refused any
    // bytes since the writer was made.
    bool Flush();

private:
    // Room for size more bytes at the end of what is written.
    char* Room(size_t size)
    {
        if (m_bytes.size() - m_used < size)
            MakeRoom(size);
        return &m_bytes[m_used];
    }
    void MakeRoom(size_t size);

    // Written bytes are m_bytes[0, m_used); the rest is room.
    mutable std::string m_bytes;
    size_t m_used = 0;
    ByteSink* m_sink = nullptr;
    bool m_sinkFailed = false;
    size_t m_replacedStrings = 0;
    wxString m_unstorable;
};

class RecordReader
{
public:
    // The version is the format version of the data: a record field added
    // after version X.Y is present only when IsLaterThan(X, Y).
    RecordReader(const void* data, size_t size, int versionMajor = 2, int versionMinor = 12);
    // Reads bytes the caller keeps alive for the reader's lifetime.
    explicit RecordReader(const std::string& bytes, int versionMajor = 2, int versionMinor = 12)
        : RecordReader(bytes.data(), bytes.size(), versionMajor, versionMinor) {}
    // Keeps its own copy of temporary bytes, so a reader over an expression
    // like substr() never points at freed memory.
    explicit RecordReader(std::string&& bytes, int versionMajor = 2, int versionMinor = 12);
    // Reads the size bytes the source holds through a window of about
    // windowSize bytes (more when one field is larger), so that a large file
    // never lies in memory whole.
    RecordReader(ByteSource& source, size_t size, size_t windowSize = kDefaultWindow);
    static constexpr size_t kDefaultWindow = 256 * 1024;

    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // Every item reads dozens of fields: the checks and reads of the fixed
    // size fields are inline, only a failure leaves them.
    uint32_t ReadUInt32()
    {
        if (!Need(4))
            return 0;
        const unsigned char* p = m_data + m_pos;
        m_pos += 4;
        return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
    }
    int32_t ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }
    uint8_t ReadByte() { return Need(1) ? m_data[m_pos++] : 0; }
    bool ReadBool32() { return ReadInt32() != 0; }
    wxString ReadString();
    // The same into a string the caller has: decoded straight into its
    // storage, without a temporary string. Most strings of a record are
    // empty: those take no call.
    void ReadString(wxString& text)
    {
        const uint32_t length = ReadUInt32();
        if (length == 0 || !Need(length)) {
            text.clear();
            return;
        }
        Decode(text, length);
    }
    // A string as its bytes, without decoding: for comparing tags and names
    // with the program's own. Valid until the next read.
    std::string_view ReadNarrow()
    {
        const uint32_t length = ReadUInt32();
        if (!Need(length))
            return std::string_view();
        const char* p = reinterpret_cast<const char*>(m_data + m_pos);
        m_pos += length;
        return std::string_view(p, length);
    }
    std::string ReadRaw(size_t length);

    // Reads a count of elements that each take at least minBytesEach bytes.
    // A count of 0 or less gives 0; a count the remaining bytes cannot hold
    // fails the reader.
    int ReadCount(size_t minBytesEach)
    {
        const int32_t count = ReadInt32();
        if (!m_ok || count <= 0)
            return 0;
        if (minBytesEach > 0 && static_cast<uint64_t>(count) * minBytesEach > Remaining())
            return TooMany(count);
        return count;
    }

    bool IsLaterThan(int major, int minor) const
    {
        return m_major > major || (m_major == major && m_minor > minor);
    }
    void SetVersion(int major, int minor) { m_major = major; m_minor = minor; }

    bool Ok() const { return m_ok; }
    void Fail(const wxString& why);
    const wxString& Error() const { return m_error; }
    size_t Remaining() const { return m_end - Position(); }
    size_t Position() const { return m_windowStart + m_pos; }
    bool AtEnd() const { return Position() == m_end; }

    // Nesting guard for records inside records: a record nested deeper than
    // this is refused, so a crafted file cannot exhaust the stack.
    static const int kMaxDepth = 200;
    bool Enter() { return ++m_depth > kMaxDepth ? TooDeep() : m_ok; }
    void Leave() { --m_depth; }

private:
    // A failed reader has no bytes at hand (Fail empties the window), so
    // every read that wants bytes goes to Short, which refuses it.
    bool Need(size_t bytes) { return bytes <= m_size - m_pos || Short(bytes); }
    // Moves the window on so that it holds the bytes wanted; otherwise
    // fails the reader (when it has not failed yet).
    bool Short(size_t bytes);
    bool Refill(size_t bytes);
    // Fail the reader for a count it cannot hold (returns 0), for records
    // nested too deeply (returns false).
    int TooMany(int32_t count);
    bool TooDeep();
    // Decodes the next length bytes, which are at hand, into text.
    void Decode(wxString& text, size_t length);

    // The bytes a reader owns: a copy of temporary bytes, or the window.
    std::string m_owned;
    ByteSource* m_source = nullptr;
    size_t m_windowSize = 0;
    // The bytes at hand are m_data[0, m_size), the record's bytes
    // [m_windowStart, m_windowStart + m_size); all of them in memory unless
    // the reader has a source.
    const unsigned char* m_data;
    size_t m_size;
    size_t m_pos = 0;
    size_t m_windowStart = 0;
    size_t m_end;  // the size of the whole record
    int m_major;
    int m_minor;
    int m_depth = 0;
    bool m_ok = true;
    wxString m_error;
};
