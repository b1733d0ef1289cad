/*
 * Gathers generated text in a fixed buffer and hands it to the byte sink when the buffer is full,
 * on an explicit flush and at destruction. Wide text is encoded first, as UTF-8 or ISO-8859-15.
 * When a line-end mode is set, encoded text passes through WriteSlow, which swaps each newline;
 * without one, ISO-8859-15 text and most numbers are formed directly in the buffer. A sink failure
 * is kept, and Flush reports it from then on.
 */
#include "codegen/CodeStream.h"

#include "model/ByteSink.h"
#include "model/Latin9.h"

#include <algorithm>

namespace {

const char* LineEnd(int mode)
{
    // Null means that newlines stay as they are; the direct paths test for it.
    switch (mode) {
    case 2:
        return "\r";
    case 3:
        return "\r\n";
    default:
        return nullptr;
    }
}

}  // namespace

// Below 0x80 a character is its own single byte in UTF-8; in ISO-8859-15 this holds below 0xA0 as
// well.
CodeStream::CodeStream(ByteSink& sink, int lineEndMode, TextCoding coding)
    : m_sink(sink), m_lineEnd(LineEnd(lineEndMode)), m_buffer(new char[kBufferSize]), m_coding(coding),
      m_ownBytesBelow(coding == TextCoding::Utf8 ? 0x80 : 0xA0)
{
}

CodeStream::~CodeStream()
{
    // The sink must outlive the stream because of this last write. Its result is lost here, so a
    // caller that needs it calls Flush beforehand.
    Flush();
}

bool CodeStream::Flush()
{
    if (m_used > 0 && !m_failed)
        m_failed = !m_sink.Put(m_buffer.get(), m_used);
    // Emptied after a failure too: Put relies on finding room after a flush, and its loop would
    // not end otherwise.
    m_used = 0;
    return !m_failed;
}

void CodeStream::Put(const char* data, size_t size)
{
    while (size > 0) {
        // A buffer that is exactly full waits until more data comes.
        if (m_used == kBufferSize)
            Flush();
        const size_t n = std::min(size, kBufferSize - m_used);
        std::memcpy(m_buffer.get() + m_used, data, n);
        m_used += n;
        data += n;
        size -= n;
    }
}

void CodeStream::WriteSlow(const char* data, size_t size)
{
    if (m_lineEnd == nullptr) {
        Put(data, size);
        return;
    }
    const char* end = data + size;
    // With mode 3, "a\nb" goes out as "a", "\r\n" and "b".
    while (data < end) {
        const char* newline = static_cast<const char*>(std::memchr(data, '\n', static_cast<size_t>(end - data)));
        if (!newline) {
            Put(data, static_cast<size_t>(end - data));
            return;
        }
        Put(data, static_cast<size_t>(newline - data));
        Put(m_lineEnd, std::strlen(m_lineEnd));
        data = newline + 1;
    }
}

void CodeStream::EncodeUtf8(const wchar_t* wide, size_t length)
{
    // A piece at a time, through the line-end writer. A value that is no
    // character (a surrogate, or past U+10FFFF) has no UTF-8 form: it is
    // written as "?", as ISO-8859-15 writes what it cannot hold.
    char piece[1024 + 4];
    // n is below 1024 at the top of each round, so the longest sequence, four bytes, still fits in
    // the spare room.
    size_t n = 0;
    for (size_t i = 0; i < length; ++i) {
        // A negative wchar_t becomes a huge value here and ends up as "?".
        const unsigned long c = static_cast<unsigned long>(wide[i]);
        if (c < 0x80) {
            piece[n++] = static_cast<char>(c);
        } else if (c < 0x800) {
            // U+00E9 becomes C3 A9.
            piece[n++] = static_cast<char>(0xC0 | (c >> 6));
            piece[n++] = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000 && !(c >= 0xD800 && c <= 0xDFFF)) {
            // U+20AC becomes E2 82 AC.
            piece[n++] = static_cast<char>(0xE0 | (c >> 12));
            piece[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            piece[n++] = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c >= 0x10000 && c <= 0x10FFFF) {
            piece[n++] = static_cast<char>(0xF0 | (c >> 18));
            piece[n++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            piece[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            piece[n++] = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            piece[n++] = '?';
            m_replaced = true;
        }
        if (n >= 1024) {
            WriteSlow(piece, n);
            n = 0;
        }
    }
    WriteSlow(piece, n);
}

void CodeStream::EncodeText(const wchar_t* wide, size_t left)
{
    if (m_coding == TextCoding::Utf8) {
        EncodeUtf8(wide, left);
        return;
    }
    // Encoded a block at a time straight into the buffer when the line ends
    // need no second look, else through a small piece of its own.
    char piece[1024];
    while (left > 0) {
        if (m_lineEnd == nullptr) {
            // A full buffer would make n zero below, and the loop would never advance.
            if (m_used == kBufferSize)
                Flush();
            const size_t n = std::min(left, kBufferSize - m_used);
            // One byte per character, so n counts both.
            EncodeLatin9(m_buffer.get() + m_used, wide, n, &m_replaced);
            m_used += n;
            wide += n;
            left -= n;
        } else {
            const size_t n = std::min(left, sizeof piece);
            EncodeLatin9(piece, wide, n, &m_replaced);
            WriteSlow(piece, n);
            wide += n;
            left -= n;
        }
    }
}

CodeStream& CodeStream::operator<<(long long value)
{
    if (value >= 0)
        return *this << static_cast<unsigned long long>(value);
    // Through the unsigned value, so that the smallest value has digits too.
    *this << '-';
    // For -5 the cast gives 2^64 - 5, and subtracting that from zero wraps round to 5.
    return *this << (0ULL - static_cast<unsigned long long>(value));
}

CodeStream& CodeStream::operator<<(unsigned long long value)
{
    // Straight into the buffer when it has room: numbers are short, and
    // most lines hold a few. Two digits are taken per division.
    constexpr size_t kMostDigits = 20;
    static constexpr char kPairs[] =
        "0001020304050607080910111213141516171819"
        "2021222324252627282930313233343536373839"
        "4041424344454647484950515253545556575859"
        "6061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    if (m_lineEnd == nullptr && kBufferSize - m_used >= kMostDigits) {
        // Counts the digits first, so that they can be filled in from the right at their final
        // place. The bound of 20 ends the loop before a limit that has overflowed is compared.
        size_t count = 1;
        for (unsigned long long limit = 10; count < kMostDigits && value >= limit; limit *= 10)
            ++count;
        char* p = m_buffer.get() + m_used + count;
        while (value >= 100) {
            // 1234 takes pair 34, at offset 68, and leaves 12 for the last step; 123 takes 23 and
            // leaves the single digit 1.
            const size_t pair = static_cast<size_t>(value % 100) * 2;
            value /= 100;
            *--p = kPairs[pair + 1];
            *--p = kPairs[pair];
        }
        if (value >= 10) {
            *--p = kPairs[value * 2 + 1];
            *--p = kPairs[value * 2];
        } else {
            *--p = static_cast<char>('0' + value);
        }
        m_used += count;
        return *this;
    }
    // Used near the buffer's end or with a line-end mode; Write copes with a flush between digits.
    char digits[24];
    char* end = digits + sizeof digits;
    char* p = end;
    // The body runs at least once, so zero gives "0".
    do {
        *--p = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    Write(p, static_cast<size_t>(end - p));
    return *this;
}

CodeStream& CodeStream::BlanksSlow(int count)
{
    static const char kBlanks[] = "                                                                ";
    while (count > 0) {
        // The terminating NUL is not a blank, hence the one less. A count of zero or below writes
        // nothing.
        const int n = std::min(count, static_cast<int>(sizeof kBlanks - 1));
        Write(kBlanks, static_cast<size_t>(n));
        count -= n;
    }
    return *this;
}
