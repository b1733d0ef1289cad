// The methods a Perl package takes from the bases the file defines are
// bounded: a long chain of bases would hold the square of its length.
#include "reading/text/SourceStructure.h"
#include "reading/structure_test_lines.h"

#include <gtest/gtest.h>

#include <string>

TEST(PerlMembers, ALongChainOfBasesIsBoundedAndLeavesItsLastClassesAlone)
{
    std::string text = "package P0;\nsub s0 { }\n";
    const int count = 2000;
    for (int i = 1; i < count; ++i)
        text += "package P" + std::to_string(i) + ";\nuse parent -norequire, 'P" + std::to_string(i - 1) + "';\nsub s" +
                std::to_string(i) + " { }\n";
    const SourceStructure structure = ReadPerlStructure(TextLines(text));
    size_t members = 0;
    for (const DeclaredClass& declared : structure.classes)
        members += declared.members.size();
    EXPECT_LT(members, 250000u);
    // The tenth class has its bases' subs; the last is left alone.
    const DeclaredClass* tenth = ClassHolding(structure, "P10", 31);
    ASSERT_NE(tenth, nullptr);
    EXPECT_NE(FindMember(*tenth, "s0"), nullptr);
    EXPECT_FALSE(ClassDoubtMessage(structure, "shop.pl", "P1999").empty());
    EXPECT_TRUE(ClassDoubtMessage(structure, "shop.pl", "P10").empty());
}
