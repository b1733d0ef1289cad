// The stream generated files are written through: bytes as they are, the
// user's text encoded once, numbers as digits, the document's line ends, and
// the sink fed in blocks with its failures kept.
#include "codegen/CodeStream.h"
#include "model/ByteSink.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// What the stream hands its sink, written in the line-end mode.
template <class Write>
std::string Written(int lineEndMode, Write write, bool* replaced = nullptr)
{
    StringSink sink;
    {
        CodeStream out(sink, lineEndMode);
        write(out);
        if (replaced)
            *replaced = out.Replaced();
    }
    return sink.bytes;
}

// Takes a number of bytes, then refuses.
class LimitedSink : public ByteSink
{
public:
    explicit LimitedSink(size_t room) : m_room(room) {}
    bool Put(const char*, size_t size) override
    {
        if (size > m_room)
            return false;
        m_room -= size;
        ++puts;
        return true;
    }
    int puts = 0;

private:
    size_t m_room;
};

}  // namespace

TEST(CodeStream, LineEndsFollowTheDocumentsMode)
{
    // Every piece: a literal, a std::string, the user's text, a char.
    auto pieces = [](CodeStream& out) {
        out << "a\nb" << std::string("\n") << wxString("c\nd") << '\n' << "\r";
    };
    const struct
    {
        int mode;
        const char* expected;
    } cases[] = {
        {0, "a\nb\nc\nd\n\r"},
        {1, "a\nb\nc\nd\n\r"},
        {2, "a\rb\rc\rd\r\r"},
        {3, "a\r\nb\r\nc\r\nd\r\n\r"},
        {7, "a\nb\nc\nd\n\r"},  // a damaged mode writes LF
    };
    for (const auto& c : cases)
        EXPECT_EQ(Written(c.mode, pieces), c.expected) << c.mode;
}

TEST(CodeStream, TextIsEncodedOnceAndFlagsWhatItCannotHold)
{
    const struct
    {
        const wchar_t* text;
        const char* expected;
        bool replaced;
    } cases[] = {
        {L"", "", false},
        {L"plain", "plain", false},
        {L"caf\u00e9 \u20ac \u0160", "caf\xe9 \xa4 \xa6", false},
        {L"\u00a4 \u4e2d", "? ?", true},  // the currency sign has no place in ISO-8859-15
    };
    for (const auto& c : cases) {
        bool replaced = false;
        EXPECT_EQ(Written(1, [&](CodeStream& out) { out << wxString(c.text); }, &replaced), c.expected);
        EXPECT_EQ(replaced, c.replaced) << c.expected;
    }
}

TEST(CodeStream, NumbersAndBlanks)
{
    EXPECT_EQ(Written(1, [](CodeStream& out) {
                  out << 0 << ' ' << -7 << ' ' << INT_MIN << ' ' << LLONG_MIN << ' ' << ULLONG_MAX << ' ' << size_t(42);
                  out.Blanks(3) << '|';
                  out.Blanks(-2) << '|';
                  out.Blanks(70) << '|';
              }),
              "0 -7 -2147483648 -9223372036854775808 18446744073709551615 42   ||" + std::string(70, ' ') + "|");
}

TEST(CodeStream, LongTextCrossesTheBufferWhole)
{
    // Longer than the buffer, in each mode and as bytes and as text.
    std::string line(1000, 'x');
    line += '\n';
    std::string bytes;
    for (int i = 0; i < 200; ++i)
        bytes += line;
    const wxString text = wxString::FromAscii(bytes.c_str());
    std::string crlf;
    for (char c : bytes)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(Written(1, [&](CodeStream& out) { out << bytes; }), bytes);
    EXPECT_EQ(Written(1, [&](CodeStream& out) { out << text; }), bytes);
    EXPECT_EQ(Written(3, [&](CodeStream& out) { out << bytes; }), crlf);
    EXPECT_EQ(Written(3, [&](CodeStream& out) { out << text; }), crlf);
}

TEST(CodeStream, SmallPiecesCrossTheBufferWhole)
{
    // Numbers, blanks and short texts that go straight into the buffer
    // while it has room, and on across its end.
    std::string expected;
    const std::string written = Written(1, [&](CodeStream& out) {
        for (int i = 0; i < 30000; ++i) {
            out << i;
            out.Blanks(i % 7);
            out << wxString(i % 2 ? L"name" : L"n\u00e9") << '\n';
            expected += std::to_string(i) + std::string(static_cast<size_t>(i % 7), ' ') +
                        (i % 2 ? "name" : "n\xe9") + "\n";
        }
    });
    EXPECT_GT(written.size(), 3u * 65536);
    EXPECT_EQ(written, expected);
}

TEST(CodeStream, SinkGetsLargeBlocksAndItsRefusalIsKept)
{
    const std::string piece(1000, 'y');
    LimitedSink roomy(1000000);
    {
        CodeStream out(roomy, 1);
        for (int i = 0; i < 200; ++i)
            out << piece;
        EXPECT_TRUE(out.Flush());
        EXPECT_FALSE(out.Failed());
    }
    EXPECT_LE(roomy.puts, 4);  // 200,000 bytes in a few blocks, not a call per piece

    LimitedSink small(100);
    CodeStream out(small, 1);
    out << piece;
    EXPECT_FALSE(out.Flush());
    EXPECT_TRUE(out.Failed());
    out << "more";
    EXPECT_FALSE(out.Flush());
}
