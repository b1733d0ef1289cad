// The stream every generated file is written through. Generated code is
// mostly the program's own ASCII pieces (tokens, names, numbers), so they go
// in as the bytes they are; only the user's text (a wxString) is encoded, once,
// to ISO-8859-15 (a character it cannot hold as "?"), or to UTF-8 for a file
// whose reader takes nothing else. Every '\n' becomes the
// document's line end. The bytes collect in a buffer that goes to the sink
// in large blocks.
//
//     out << "    " << variable << number << "->SetDefault();\n";
#pragma once

#include <wx/string.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

class ByteSink;

// How the user's text is encoded.
enum class TextCoding
{
    Latin9,  // ISO-8859-15, what every generated file but C# holds
    Utf8,    // the C# compiler reads a source as UTF-8 and nothing else
};

class CodeStream
{
public:
    // lineEndMode is the document's: 0 the platform's own (LF here), 1 LF,
    // 2 CR, 3 CR LF; any other value (a damaged file) gives LF.
    CodeStream(ByteSink& sink, int lineEndMode, TextCoding coding = TextCoding::Latin9);
    // Flushes what is left.
    ~CodeStream();
    CodeStream(const CodeStream&) = delete;
    CodeStream& operator=(const CodeStream&) = delete;

    // Bytes as they are (ASCII, or already in the stream's coding).
    CodeStream& operator<<(std::string_view bytes)
    {
        Write(bytes.data(), bytes.size());
        return *this;
    }
    CodeStream& operator<<(const char* text) { return *this << std::string_view(text); }
    CodeStream& operator<<(const std::string& bytes) { return *this << std::string_view(bytes); }
    CodeStream& operator<<(char c)
    {
        if (c == '\n' || m_used == kBufferSize)
            Write(&c, 1);
        else
            m_buffer[m_used++] = c;
        return *this;
    }
    // The user's text, encoded.
    CodeStream& operator<<(const wxString& text)
    {
        WriteText(text.wx_str(), text.length());
        return *this;
    }
    void WriteText(const wchar_t* text, size_t length)
    {
        // Characters below U+00A0 (UTF-8: below U+0080) are their own
        // bytes: a short text of them (a name, a label) goes straight into
        // the buffer; any other is encoded from its start.
        if (m_lineEnd == nullptr && length <= kBufferSize - m_used) {
            char* bytes = m_buffer.get() + m_used;
            size_t i = 0;
            while (i < length && static_cast<unsigned long>(text[i]) < m_ownBytesBelow) {
                bytes[i] = static_cast<char>(text[i]);
                ++i;
            }
            if (i == length) {
                m_used += length;
                return;
            }
        }
        EncodeText(text, length);
    }
    // Decimal digits.
    CodeStream& operator<<(int value) { return *this << static_cast<long long>(value); }
    CodeStream& operator<<(long value) { return *this << static_cast<long long>(value); }
    CodeStream& operator<<(long long value);
    CodeStream& operator<<(unsigned value) { return *this << static_cast<unsigned long long>(value); }
    CodeStream& operator<<(unsigned long value) { return *this << static_cast<unsigned long long>(value); }
    CodeStream& operator<<(unsigned long long value);

    // Not text: a wide character, a bool or a floating value would otherwise
    // turn into digits unnoticed.
    CodeStream& operator<<(wchar_t) = delete;
    CodeStream& operator<<(wxUniChar) = delete;
    CodeStream& operator<<(bool) = delete;
    CodeStream& operator<<(double) = delete;

    // count blanks (none when count is not positive).
    CodeStream& Blanks(int count)
    {
        if (count > 0 && m_lineEnd == nullptr && static_cast<size_t>(count) <= kBufferSize - m_used) {
            std::memset(m_buffer.get() + m_used, ' ', static_cast<size_t>(count));
            m_used += static_cast<size_t>(count);
            return *this;
        }
        return BlanksSlow(count);
    }

    // Hands the buffered bytes to the sink; false once the sink refused any.
    bool Flush();
    // True when a character had to be written as "?".
    bool Replaced() const { return m_replaced; }
    // True once the sink refused bytes (what follows is dropped).
    bool Failed() const { return m_failed; }

    // The bytes, the way the stream writes them: '\n' as the line end.
    void Write(const char* data, size_t size)
    {
        if (m_lineEnd == nullptr && size <= kBufferSize - m_used) {
            if (size != 0)  // an empty view may have no bytes behind it at all
                std::memcpy(m_buffer.get() + m_used, data, size);
            m_used += size;
            return;
        }
        WriteSlow(data, size);
    }

private:
    static constexpr size_t kBufferSize = 64 * 1024;

    void WriteSlow(const char* data, size_t size);
    void EncodeText(const wchar_t* text, size_t length);
    void EncodeUtf8(const wchar_t* text, size_t length);
    CodeStream& BlanksSlow(int count);
    void Put(const char* data, size_t size);

    ByteSink& m_sink;
    // Null for LF, which needs no second look at the bytes.
    const char* m_lineEnd;
    std::unique_ptr<char[]> m_buffer;
    size_t m_used = 0;
    TextCoding m_coding;
    // The first character that is not its own byte.
    unsigned long m_ownBytesBelow;
    bool m_replaced = false;
    bool m_failed = false;
};
