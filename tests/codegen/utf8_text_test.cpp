// The quick UTF-8 conversions of source lines give what the toolkit's
// converter gives, byte for byte: on ASCII, on other characters, on text
// that UTF-8 can't say (a lone surrogate), and with a NUL inside.
#include "codegen/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<wxString> WideCases()
{
    return {
        wxString(),
        wxString("    // PNX: classes"),
        wxString::FromUTF8("    // PNX: classes f\xC3\xBCr K\xC3\xA4se \xE2\x82\xAC \xF0\x9F\x98\x80"),
        wxString(L"a\xD800z"),  // a lone surrogate: no UTF-8 for it
        wxString(L"nul\0inside", 10),
        wxString(L"\x7F\x80"),
    };
}

TEST(Utf8Text, ConvertsAsTheToolkitDoes)
{
    for (const wxString& wide : WideCases()) {
        const wxScopedCharBuffer expected = wide.utf8_str();
        std::string bytes = "left over";
        AssignUtf8(wide, &bytes);
        EXPECT_EQ(bytes, std::string(expected.data(), expected.length())) << wide.length();
        EXPECT_EQ(Utf8String(wide), bytes);
    }
    const std::string byteCases[] = {
        "",
        "plain ascii; \"quoted\" { }",
        "K\xC3\xA4se \xE2\x82\xAC",
        "broken \xC3",          // a sequence cut short: nothing
        "stray \x80 byte",      // a continuation byte alone: nothing
        std::string("nul\0inside", 10),
    };
    for (const std::string& bytes : byteCases) {
        const wxString expected = wxString::FromUTF8(bytes.data(), bytes.size());
        const wxString got = WideFromUtf8(bytes);
        EXPECT_TRUE(got == expected && got.length() == expected.length()) << bytes;
    }
}

TEST(Utf8Text, FindsAsciiTextInWideText)
{
    struct Case
    {
        wxString text;
        const char* ascii;
        bool found;
    };
    const Case cases[] = {
        {"// PNX: classes", "PNX: classes", true},
        {"// PNX: classe", "PNX: classes", false},
        {"PNX: PNX: classes", "PNX: classes", true},
        {wxString::FromUTF8("\xC3\xA4PNX: classes"), "PNX: classes", true},
        {"", "PNX", false},
        {"anything", "", true},
        {"PN", "PNX", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContainsAscii(c.text, c.ascii), c.found) << c.text << " / " << c.ascii;
}

}  // namespace
