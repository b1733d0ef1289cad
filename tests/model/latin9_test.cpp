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

TEST(Latin9, UnstorableCharactersAreNamedOnceInTheOrderMet)
{
    struct Case
    {
        const char* text;      // UTF-8
        const char* expected;  // UTF-8
    };
    const Case cases[] = {
        {"", ""},
        {"OK", ""},
        // Latin-9 holds these: accented letters, the euro sign, Š and Œ.
        {"Caf\xc3\xa9 \xc3\xbc \xe2\x82\xac \xc5\xa0 \xc5\x92", ""},
        // Japanese, a Polish l, an em dash; each named once.
        {"\xe6\x97\xa5\xe6\x9c\xac \xc5\x82 \xe2\x80\x94 \xe6\x97\xa5\xc5\x82", "\xe6\x97\xa5\xe6\x9c\xac\xc5\x82\xe2\x80\x94"},
        // The Latin-1 currency sign that the euro displaced, and a character
        // beyond the basic plane.
        {"\xc2\xa4 \xf0\x9f\x98\x80", "\xc2\xa4\xf0\x9f\x98\x80"},
    };
    for (const Case& c : cases) {
        const wxString text = wxString::FromUTF8(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Latin9Unstorable(text), wxString::FromUTF8(c.expected));
        EXPECT_EQ(IsLatin9(text), *c.expected == '\0');
    }

    // A record names what its strings lost, and counts the strings.
    RecordWriter out;
    out.WriteString(wxString::FromUTF8("\xe6\x97\xa5\xe6\x9c\xac"));
    out.WriteString("plain");
    out.WriteString(wxString::FromUTF8("\xe2\x80\x94\xe6\x97\xa5"));
    EXPECT_EQ(out.ReplacedStrings(), 2u);
    EXPECT_EQ(out.UnstorableCharacters(), wxString::FromUTF8("\xe6\x97\xa5\xe6\x9c\xac\xe2\x80\x94"));
}
