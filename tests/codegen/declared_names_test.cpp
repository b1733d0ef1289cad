// The identifier constants of one file: each name once, stock and empty
// names never, explicit values as given, automatic ones numbered on.
#include "codegen/DeclaredNames.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Drives DeclaredNames in three ways: a table of short scripts, a bulk run of 20000 names, and a
// start at INT_MAX. In the table test each case gets a fresh object numbering from 100, and its
// steps run in order on that one object, so a step's outcome depends on the steps before it. The
// op of a step picks the call, and the value set is compared only when the step should succeed.
enum class Op { Declare, Own, Automatic };

struct Step
{
    Op op;
    const wchar_t* name;
    int idValue;     // -1 for an automatic value
    bool declared;   // what the call returns
    int value;       // the value it sets when it returns true
};

struct DeclaredNamesCase
{
    const char* title;
    std::vector<Step> steps;
};

TEST(DeclaredNames, FollowsTheRuleInOrder)
{
    // In the third case ID_A takes 100, the second ID_A is refused even with the explicit 5, and
    // ID_B gets 101: a refused name uses up no number.
    const DeclaredNamesCase cases[] = {
        {"automatic names number on from the first",
         {{Op::Declare, L"ID_A", -1, true, 100}, {Op::Declare, L"ID_B", -1, true, 101}}},
        {"an explicit value is kept and takes no number",
         {{Op::Declare, L"ID_A", 7, true, 7}, {Op::Declare, L"ID_B", -1, true, 100}}},
        {"a name is declared once, whatever its value",
         {{Op::Declare, L"ID_A", -1, true, 100}, {Op::Declare, L"ID_A", 5, false, 0},
          {Op::Declare, L"ID_B", -1, true, 101}}},
        {"stock and empty names are never declared",
         {{Op::Declare, L"wxID_OK", -1, false, 0}, {Op::Declare, L"", -1, false, 0},
          {Op::Declare, L"w", -1, true, 100}}},
        {"an own name may begin with wx but is still declared once",
         {{Op::Own, L"wxBITMAP_1", -1, true, 100}, {Op::Own, L"wxBITMAP_1", -1, false, 0},
          {Op::Own, L"", 3, false, 0}}},
        {"an automatic declaration joins an explicit one once",
         {{Op::Own, L"ID_PIC", 9, true, 9}, {Op::Automatic, L"ID_PIC", -1, true, 100},
          {Op::Automatic, L"ID_PIC", -1, false, 0}, {Op::Own, L"ID_PIC", -1, false, 0}}},
        {"names that differ beyond ASCII are different names",
         {{Op::Declare, L"ID_\u00e9t\u00e9", -1, true, 100}, {Op::Declare, L"ID_\u00e9t\u00e8", -1, true, 101},
          {Op::Declare, L"ID_\u00e9t\u00e9", -1, false, 0}, {Op::Declare, L"ID_\u20ac", -1, true, 102}}},
    };
    for (const DeclaredNamesCase& c : cases) {
        DeclaredNames names(100);
        for (const Step& step : c.steps) {
            int value = 0;
            bool declared = false;
            switch (step.op) {
            case Op::Declare: declared = names.Declare(step.name, step.idValue, &value); break;
            case Op::Own: declared = names.DeclareOwn(step.name, step.idValue, &value); break;
            // This call takes no value, so the -1 in the Automatic rows is never passed on.
            case Op::Automatic: declared = names.DeclareAutomatic(step.name, &value); break;
            }
            EXPECT_EQ(declared, step.declared) << c.title << ": " << wxString(step.name);
            if (step.declared) {
                EXPECT_EQ(value, step.value) << c.title << ": " << wxString(step.name);
            }
        }
    }
}

TEST(DeclaredNames, KeepsThousandsOfNamesApart)
{
    // Enough names that the table grows many times over.
    DeclaredNames names(10000);
    const int count = 20000;
    for (int i = 0; i < count; ++i) {
        int value = 0;
        // The pair i / 4 and i % 4 differs for each i, so no name repeats: i = 5 gives
        // ID_D1R1_LABEL. A refusal ends the test, as the later numbers would all be off.
        ASSERT_TRUE(names.Declare(wxString::Format("ID_D%dR%d_LABEL", i / 4, i % 4), -1, &value)) << i;
        EXPECT_EQ(value, 10000 + i);
    }
    EXPECT_EQ(names.Count(), static_cast<size_t>(count));
    EXPECT_EQ(names.NextAutomatic(), 10000 + count);
    // An odd stride samples names with each of the four remainders without checking all 20000.
    for (int i = 0; i < count; i += 97) {
        int value = 0;
        EXPECT_TRUE(names.Contains(wxString::Format("ID_D%dR%d_LABEL", i / 4, i % 4))) << i;
        EXPECT_FALSE(names.Declare(wxString::Format("ID_D%dR%d_LABEL", i / 4, i % 4), 1, &value)) << i;
    }
    // Near misses: R runs only from 0 to 3, and the second name lacks just its last letter.
    EXPECT_FALSE(names.Contains("ID_D0R4_LABEL"));
    EXPECT_FALSE(names.Contains("ID_D0R0_LABE"));
}

TEST(DeclaredNames, StopsNumberingAtTheLargestInt)
{
    DeclaredNames names(INT_MAX);
    int value = 0;
    EXPECT_TRUE(names.Declare("ID_LAST", -1, &value));
    EXPECT_EQ(value, INT_MAX);
    // Handing out INT_MAX itself is no overflow; only the next automatic request sets the flag.
    EXPECT_FALSE(names.Overflowed());
    EXPECT_FALSE(names.Declare("ID_PAST", -1, &value));
    EXPECT_TRUE(names.Overflowed());
    // The name that could not be numbered stays free.
    EXPECT_FALSE(names.Contains("ID_PAST"));
    // An explicit value needs no number, so it still works after the overflow.
    EXPECT_TRUE(names.Declare("ID_PAST", 4, &value));
    EXPECT_EQ(value, 4);
    EXPECT_EQ(names.Count(), 2u);
}

}  // namespace
