// The record writer in its two forms (collected in memory, streamed through
// its buffer into a sink) and the names items share: a streamed save is the
// same file byte for byte, and a shared name reads and writes as the item's
// own would.
#include "model/ByteSink.h"
#include "model/ItemName.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A sink that can refuse bytes once it holds a number of them.
struct LimitedSink : ByteSink
{
    explicit LimitedSink(size_t limit_) : limit(limit_) {}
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

}  // namespace

TEST(RecordStream, StreamedBytesEqualTheCollectedOnes)
{
    RecordWriter collected;
    WriteMix(collected);

    LimitedSink sink(SIZE_MAX);
    RecordWriter streamed(sink);
    WriteMix(streamed);
    ASSERT_TRUE(streamed.Flush());
    EXPECT_EQ(sink.bytes, collected.Bytes());
    EXPECT_GT(sink.puts, 1) << "the bytes went through the buffer in pieces";
}

TEST(RecordStream, ARefusingSinkFailsTheFlush)
{
    LimitedSink sink(1000);
    RecordWriter out(sink);
    WriteMix(out);
    EXPECT_FALSE(out.Flush());
    EXPECT_LE(sink.bytes.size(), 1000u);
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
