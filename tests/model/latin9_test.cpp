#include "model/Latin9.h"
#include "model/Record.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/txtstrm.h>

TEST(Latin9, EncodesTheEightDifferencesAndReplacesTheRest)
{
    bool replaced = false;
    EXPECT_EQ(ToLatin9(wxString::FromUTF8("caf\xc3\xa9 \xe2\x82\xac \xc5\x92"), &replaced),
              std::string("caf\xe9 \xa4 \xbc"));
    EXPECT_FALSE(replaced);

    // Characters the encoding lacks (a CJK ideograph, the Latin-1 currency
    // sign that the euro displaced) become "?", one byte each.
    replaced = false;
    EXPECT_EQ(ToLatin9(wxString::FromUTF8("a\xe4\xb8\xadz\xc2\xa4"), &replaced), "a?z?");
    EXPECT_TRUE(replaced);

    EXPECT_EQ(FromLatin9(std::string("\xa4\xa6\xe9")), wxString::FromUTF8("\xe2\x82\xac\xc5\xa0\xc3\xa9"));
    EXPECT_TRUE(IsLatin9(wxString::FromUTF8("\xc5\xbe")));
    EXPECT_FALSE(IsLatin9(wxString::FromUTF8("\xe4\xb8\xad")));
}

TEST(Latin9, DecodesEveryByteAtAnyLength)
{
    // Lengths around the decoder's working piece, with every byte value in
    // many positions; the codec maps all 256 bytes one to one, so encoding
    // gives the bytes back. Assigning over a longer text leaves nothing behind.
    for (size_t length : {0, 1, 255, 256, 257, 600}) {
        std::string bytes(length, '\0');
        for (size_t i = 0; i < length; ++i)
            bytes[i] = static_cast<char>((i * 7 + 1) % 256);
        wxString text(wxString('x', 1000));
        AssignLatin9(text, bytes.data(), bytes.size());
        ASSERT_EQ(text.length(), length);
        for (size_t i = 0; i < length; ++i) {
            if (static_cast<unsigned char>(bytes[i]) == 0xA4) {
                EXPECT_EQ(text[i], wxUniChar(0x20AC)) << "length " << length << " at " << i;
            }
        }
        EXPECT_EQ(ToLatin9(text), bytes);
    }
}

TEST(Latin9, RecordStringsKeepTheirByteCount)
{
    RecordWriter out;
    out.WriteString(wxString::FromUTF8("\xe4\xb8\xad\xe6\x96\x87!"));
    EXPECT_TRUE(out.HadReplacements());
    EXPECT_EQ(out.Bytes(), std::string("\x03\0\0\0?\?!", 7));
    RecordReader in(out.Bytes());
    EXPECT_EQ(in.ReadString(), "?\?!");
}

TEST(Latin9, TextStreamsConvertThroughTheSameCodec)
{
    wxMemoryOutputStream mem;
    {
        wxTextOutputStream text(mem, wxEOL_UNIX, ResourceFileConv());
        ResourceFileConv().ResetReplacedCount();
        text << wxString::FromUTF8("\xe2\x82\xac\xe4\xb8\xad\n");
        text.Flush();
    }
    std::string bytes(mem.GetOutputStreamBuffer()->GetBufferSize(), '\0');
    mem.CopyTo(&bytes[0], bytes.size());
    EXPECT_EQ(bytes, "\xa4?\n");
    EXPECT_EQ(ResourceFileConv().ReplacedCount(), 1u);
}
