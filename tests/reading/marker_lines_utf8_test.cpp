// The marker search reads lines through the quick UTF-8 conversions
// (codegen/Utf8Text.h), passing over the ASCII lines it leaves as they
// stand: any other line still reads as its bytes read back, as it always
// has (a lone surrogate doesn't come back).
#include "reading/MarkerLines.h"

#include <gtest/gtest.h>

namespace {

TEST(MarkerSearchLines, LinesReadAsTheirBytesReadBack)
{
    const SourceLines lines = {"# PNX: classes", wxString(L"# PNX: classes \xD800"), "$v = 'a';", wxString(L"\xD800"),
                               wxString::FromUTF8("# PNX: classes f\xC3\xBCr")};
    const auto readBack = [](const wxString& line) { return wxString::FromUTF8(line.utf8_str()); };
    for (CodeLanguage language : {CodeLanguage::Python, CodeLanguage::Perl}) {
        const SourceLines masked = MarkerSearchLines(language, lines);
        ASSERT_EQ(masked.size(), lines.size());
        const wxString mask(kMaskedMarkerByte);
        EXPECT_EQ(masked[0], lines[0]);
        EXPECT_EQ(masked[1], readBack(lines[1])) << static_cast<int>(language);
        EXPECT_EQ(masked[2], "$v = " + mask + mask + mask + ";");
        EXPECT_EQ(masked[3], readBack(lines[3])) << static_cast<int>(language);
        EXPECT_EQ(masked[4], lines[4]);
    }
}

}  // namespace
