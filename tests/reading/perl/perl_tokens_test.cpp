// Perl's tokens as every reader of a Perl file takes them: a statement's
// label is no token, so the statement after it starts where the readers
// look for one; a ":" that is no label's stays.
#include "reading/perl/PerlTokens.h"
#include "reading/text/SourceDecoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tokens' texts, joined by blanks.
std::string TokenTexts(const std::string& text)
{
    std::string joined;
    for (const PerlToken& token : PerlFileTokens(SourceTextLines(text)))
        joined += (joined.empty() ? "" : " ") + token.text;
    return joined;
}

}  // namespace

TEST(PerlTokens, ALabelIsNoTokenAndAnyOtherColonStays)
{
    const struct
    {
        const char* name;
        const char* text;
        const char* tokens;
    } cases[] = {
        {"a label before package", "package A;\nL: package B;\n", "package A ; package B ;"},
        {"a blank before its colon", "L : package B;", "package B ;"},
        {"two labels", "A: B: for (1) { }", "for ( 1 ) { }"},
        {"a keyword's name", "sub: package B;", "package B ;"},
        {"a label in a block", "{ NEXT: last NEXT; }", "{ last NEXT ; }"},
        // No label: the word starts no statement, or the ":" is a name's
        // or stands on the next line.
        {"a condition's branches", "my $x = $c ? a : b;", "my $ x = $ c ? a : b ;"},
        {"a sub's attribute", "sub total : lvalue { $t }", "sub total : lvalue { $ t }"},
        {"a name of main", "::total();", "main::total ( ) ;"},
        {"a colon on the next line", "L\n: 1;", "L : 1 ;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TokenTexts(c.text), c.tokens) << c.name;
}
