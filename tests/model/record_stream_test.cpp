// The record writer in its two forms (collected in memory, streamed through
// its buffer into a sink), the reader in its two forms (all bytes in memory,
// a window moving over a source) and the names items share: a streamed save
// is the same file byte for byte, a streamed read the same fields and the
// same failures, and a shared name reads and writes as the item's own would.
#include "model/ByteSink.h"
#include "model/ItemName.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// A sink that can refuse bytes once it holds a number of them.
struct RecordStreamLimitedSink : ByteSink
{
    explicit RecordStreamLimitedSink(size_t limit_) : limit(limit_) {}
    bool Put(const char* data, size_t size) override
    {
        if (bytes.size() + size > limit)
            return false;
        bytes.append(data, size);
        ++puts;
        return true;
    }
    size_t limit;
    std::string bytes;
    int puts = 0;
};

// Writes the same mix of fields, strings larger than the writer's buffer
// among them, to any writer.
void WriteMix(RecordWriter& out)
{
    for (int i = 0; i < 20000; ++i) {
        out.WriteInt32(-i);
        out.WriteByte(static_cast<uint8_t>(i));
        out.WriteString(wxString::Format(wxString::FromUTF8("name %d \u20ac"), i));
        out.WriteNarrow("TAG");
        if (i % 5000 == 0)
            out.WriteString(wxString(L'x', 100000));
    }
}

// Hands out its bytes at most piece at a time, as a file may; it can hold
// fewer bytes than the reader is told (a file cut short while it is read).
struct PieceSource : ByteSource
{
    PieceSource(std::string bytes_, size_t piece_) : bytes(std::move(bytes_)), piece(piece_) {}
    size_t Get(char* data, size_t size) override
    {
        const size_t n = std::min({size, piece, bytes.size() - at});
        std::memcpy(data, bytes.data() + at, n);
        at += n;
        return n;
    }
    std::string bytes;
    size_t piece;
    size_t at = 0;
};

// Windows smaller than one field, the size of a few, and the default; the
// source giving single bytes, odd pieces, or all it is asked for.
struct Window
{
    size_t window;
    size_t piece;
};
const Window kWindows[] = {
    {1, 1}, {7, 3}, {4096, 1000}, {RecordReader::kDefaultWindow, SIZE_MAX},
};

}  // namespace

TEST(RecordStream, StreamedBytesEqualTheCollectedOnes)
{
    RecordWriter collected;
    WriteMix(collected);

    RecordStreamLimitedSink sink(SIZE_MAX);
    RecordWriter streamed(sink);
    WriteMix(streamed);
    ASSERT_TRUE(streamed.Flush());
    EXPECT_EQ(sink.bytes, collected.Bytes());
    EXPECT_GT(sink.puts, 1) << "the bytes went through the buffer in pieces";
}

TEST(RecordStream, ARefusingSinkFailsTheFlush)
{
    RecordStreamLimitedSink sink(1000);
    RecordWriter out(sink);
    WriteMix(out);
    EXPECT_FALSE(out.Flush());
    EXPECT_LE(sink.bytes.size(), 1000u);
}

TEST(RecordStream, AWindowedReaderReadsWhatTheWholeBytesHold)
{
    RecordWriter out;
    WriteMix(out);
    const std::string& bytes = out.Bytes();
    for (const Window& w : kWindows) {
        SCOPED_TRACE(testing::Message() << "window " << w.window << ", pieces of " << w.piece);
        PieceSource source(bytes, w.piece);
        RecordReader streamed(source, bytes.size(), w.window);
        RecordReader whole(bytes);
        // Field by field in step, strings larger than the window among them.
        for (int i = 0; i < 20000 && !HasFatalFailure(); ++i) {
            ASSERT_EQ(streamed.ReadInt32(), whole.ReadInt32());
            ASSERT_EQ(streamed.ReadByte(), whole.ReadByte());
            ASSERT_EQ(streamed.ReadString(), whole.ReadString());
            ASSERT_EQ(streamed.ReadNarrow(), whole.ReadNarrow());
            if (i % 5000 == 0) {
                ASSERT_EQ(streamed.ReadString(), whole.ReadString());
            }
        }
        EXPECT_TRUE(streamed.Ok()) << streamed.Error();
        EXPECT_TRUE(streamed.AtEnd());
        EXPECT_EQ(streamed.Position(), bytes.size());
    }
}

TEST(RecordStream, AWindowedReaderFailsWhereTheWholeBytesEnd)
{
    // A count, a string and its length: cut at every byte, and a source
    // that ends before the size it was given.
    RecordWriter out;
    out.WriteInt32(2);
    out.WriteString("abcdefghij");
    out.WriteNarrow("TAG");
    const std::string bytes = out.TakeBytes();
    for (const Window& w : kWindows) {
        for (size_t cut = 0; cut < bytes.size(); ++cut) {
            SCOPED_TRACE(testing::Message() << "window " << w.window << ", cut at " << cut);
            auto readAll = [](RecordReader& in) {
                in.ReadCount(1);
                in.ReadString();
                return std::string(in.ReadNarrow());
            };
            RecordReader whole(bytes.substr(0, cut));
            readAll(whole);
            PieceSource source(bytes.substr(0, cut), w.piece);
            RecordReader streamed(source, cut, w.window);
            readAll(streamed);
            EXPECT_FALSE(streamed.Ok());
            EXPECT_EQ(streamed.Error(), whole.Error());
            // Told the whole size, it finds the end only when it gets there.
            PieceSource shorter(bytes.substr(0, cut), w.piece);
            RecordReader cutShort(shorter, bytes.size(), w.window);
            readAll(cutShort);
            EXPECT_FALSE(cutShort.Ok());
            EXPECT_TRUE(cutShort.Error().StartsWith("truncated record")) << cutShort.Error();
        }
    }
}

TEST(RecordStream, SavedFileEqualsTheDocumentBytes)
{
    // The example holds every kind of item.
    wxString error;
    std::unique_ptr<ResourceDocument> doc = ResourceDocument::Load(SourceDir() + "/examples/demo.pnx", &error);
    ASSERT_TRUE(doc) << error;
    doc->path = TempDir() + "/copy.pnx";
    ASSERT_TRUE(doc->Save(&error)) << error;
    EXPECT_EQ(ReadFileBytes(doc->path), doc->SaveToBytes());
}

TEST(ItemNames, RepeatedNamesAreSharedAndOthersOwned)
{
    // The names of the kinds are always shared; others are while the
    // bounded pool has room, which other tests may have used up.
    struct Case
    {
        const char* what;
        wxString name;
        bool shared;
    };
    const Case cases[] = {
        {"a kind's name", "wxButton", true},
        {"a name the encoding lacks", wxString::FromUTF8("\u0416\u0416"), false},
        {"a long name", wxString('n', 200), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemName a, b;
        a.Set(c.name);
        b.Set(c.name);
        EXPECT_EQ(a.Get(), c.name);
        EXPECT_EQ(&a.Get() == &b.Get(), c.shared);
    }
}

TEST(ItemNames, ANameReadBackIsTheNameWritten)
{
    ResourceItem item(nullptr);
    item.SetName(wxString::FromUTF8("Fen\u00eatre \u20ac"));
    RecordWriter out;
    item.Save(out);
    RecordReader in(out.Bytes());
    ResourceItem read(in, nullptr);
    ASSERT_TRUE(in.Ok()) << in.Error();
    EXPECT_EQ(read.GetName(), item.GetName());
    read.SetName(wxString());
    EXPECT_TRUE(read.GetName().empty());
}
