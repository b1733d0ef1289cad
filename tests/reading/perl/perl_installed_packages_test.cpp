// What the installed perl lists of the packages every program gets (the
// toolkit's, the builders' object classes, UNIVERSAL): read from the fixed
// code's answer, and a cut-short or foreign answer taken for none.
#include "reading/perl/PerlInstalledPackages.h"

#include <gtest/gtest.h>

#include <string>

// perl's depth-first order along @ISA: the left base's whole line first,
// each package once; UNIVERSAL isn't looked in by Find.
TEST(PerlInstalledPackages, FindsASubAsPerlsCanDoes)
{
    const PerlInstalledPackages read = ReadPerlInstalledPackages("PERL 5.036000\nWX 0.9932\n"
                                                                 "P Wx::Dialog Wx::TopLevelWindow Wx::Mixin\n"
                                                                 "S Wx::Dialog EndModal\n"
                                                                 "P Wx::TopLevelWindow Wx::Window\n"
                                                                 "S Wx::TopLevelWindow SetTitle\n"
                                                                 "P Wx::Mixin \nS Wx::Mixin Show Mixed\n"
                                                                 "P Wx::Window \nS Wx::Window Show Close\n"
                                                                 "P UNIVERSAL \nS UNIVERSAL DOES VERSION can isa\n"
                                                                 "END\nINC\n/usr/share/perl/5.36\n");
    ASSERT_TRUE(read.refusal.empty()) << read.refusal;
    EXPECT_TRUE(read.toolkit);
    EXPECT_EQ(read.inc, std::vector<std::string>{"/usr/share/perl/5.36"});
    EXPECT_EQ(read.Find("Wx::Dialog", "Show"), "Wx::Window");
    EXPECT_EQ(read.Find("Wx::Dialog", "Mixed"), "Wx::Mixin");
    EXPECT_EQ(read.Find("Wx::Dialog", "EndModal"), "Wx::Dialog");
    EXPECT_EQ(read.Find("Wx::Dialog", "ShowBuy"), "");
    EXPECT_EQ(read.Find("Wx::Dialog", "can"), "");
}

TEST(PerlInstalledPackages, AnAnswerCutShortOrNotPerlsIsNone)
{
    const char* const answers[] = {
        "",
        "yes\n",
        "PERL 5.036000\nP UNIVERSAL \nS UNIVERSAL DOES VERSION can isa\n",         // no END
        "PERL 5.036000\nP Wx::Dialog Wx::Window\nS Wx::Dialog Show\nEND\n",        // no UNIVERSAL
        "P UNIVERSAL \nS UNIVERSAL DOES VERSION can isa\nEND\n",                   // no PERL line first
    };
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        const PerlInstalledPackages read = ReadPerlInstalledPackages(answer);
        EXPECT_FALSE(read.refusal.empty());
        EXPECT_FALSE(read.Knows("Wx::Dialog"));
    }
}
