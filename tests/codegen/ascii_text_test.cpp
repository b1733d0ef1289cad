// The writers' narrow pieces: text and numbers made without the locale's
// conversion are the same text the toolkit makes, and the conversion that
// stands in for the C library's during generation gives the same results.
#include "codegen/AsciiConv.h"
#include "codegen/Language.h"

#include <gtest/gtest.h>

#include <climits>

TEST(AsciiText, EqualsTheToolkitsText)
{
    const std::string longer(300, 'q');  // longer than the function's own buffer
    const char* const pieces[] = {"", "x", "wxID_ANY", "    item12->SetValue( ", longer.c_str()};
    for (const char* piece : pieces)
        EXPECT_EQ(AsciiText(piece), wxString::FromAscii(piece)) << piece;
}

TEST(NumberText, EqualsFormat)
{
    for (long n : {0L, 7L, -7L, 10L, 12345L, -10000L, long(INT_MAX), long(INT_MIN), LONG_MAX, LONG_MIN})
        EXPECT_EQ(NumberText(n), wxString::Format("%ld", n)) << n;
}

TEST(AsciiConv, ScopeStandsInForTheLibraryConversionAndGivesTheSameText)
{
    const std::string pieces[] = {"plain", "", std::string("caf\xc3\xa9"), std::string("bad \xff byte")};
    wxMBConv* before = &wxConvLibc;
    std::vector<wxString> expected;
    for (const std::string& piece : pieces)
        expected.push_back(wxString(piece.c_str()));
    {
        AsciiConvScope scope;
        EXPECT_NE(&wxConvLibc, before);
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(wxString(pieces[i].c_str()), expected[i]) << pieces[i];
            EXPECT_EQ(std::string(expected[i].mb_str()), std::string(wxString(expected[i]).mb_str(*before)));
        }
    }
    EXPECT_EQ(&wxConvLibc, before);
}
