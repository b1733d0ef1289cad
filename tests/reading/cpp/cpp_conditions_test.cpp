// The branches of an #if the C++ reader reads: where every macro the
// condition names is known (the file's own #define, the build's -D), the
// branch the compiler takes alone, the others dropped as "#if 0" is;
// where any is not (a header the reader doesn't read, the compiler, may
// define it), every branch, as before. Each row's single branch is the
// one g++ -E keeps with the same -D.
#include "reading/cpp/CppStructureTokens.h"
#include "reading/text/SourceStructure.h"
#include "reading/structure_test_lines.h"
#include "support/WorkAtScale.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string ClassNames(const SourceStructure& read)
{
    std::string out;
    for (const DeclaredClass& declared : read.classes)
        out += (out.empty() ? "" : " ") + declared.name.utf8_string();
    return out;
}

// "first-last" of each range of lines dropped, counted from 1.
std::string Dropped(const SourceStructure& read)
{
    std::string out;
    for (const auto& [first, end] : read.droppedLines)
        out += (out.empty() ? "" : " ") + std::to_string(first + 1) + "-" + std::to_string(end);
    return out;
}

struct ConditionCase
{
    const char* what;
    const char* commandLine;  // the build's -D and -U as lines, or nullptr
    const char* file;
    const char* classes;      // those read
};

const ConditionCase kConditionCases[] = {
    {"the build's -D", "#define SHOP_V2 1", "#if SHOP_V2\nclass First {};\n#else\nclass Second {};\n#endif", "First"},
    {"the build's -D of 0", "#define SHOP_V2 0", "#if SHOP_V2\nclass First {};\n#else\nclass Second {};\n#endif",
     "Second"},
    {"nothing known defines it", nullptr, "#if SHOP_V2\nclass First {};\n#else\nclass Second {};\n#endif",
     "First Second"},
    {"the build's -U, no header after it", "#undef SHOP_V2",
     "#if SHOP_V2\nclass First {};\n#else\nclass Second {};\n#endif", "Second"},
    {"the build's -U leaves it to the headers not read after it", "#undef SHOP_V2",
     "#include <shop/config.h>\n#if SHOP_V2\nclass First {};\n#else\nclass Second {};\n#endif", "First Second"},
    {"the file's own #define", nullptr,
     "#define SHOP_V2 1\n#if SHOP_V2\nclass First {};\n#else\nclass Second {};\n#endif", "First"},
    {"#undef of the file's own", nullptr,
     "#define SHOP_V2 1\n#undef SHOP_V2\n#if SHOP_V2\nclass First {};\n#else\nclass Second {};\n#endif",
     "Second"},
    {"#undef under an #if the reader can't decide", nullptr,
     "#ifdef SHOP_DEBUG\n#undef SHOP_V2\n#endif\n#if SHOP_V2\nclass First {};\n#else\nclass Second {};\n#endif",
     "First Second"},
    {"#ifdef and #ifndef", nullptr,
     "#define SHOP_V2\n#ifdef SHOP_V2\nclass First {};\n#endif\n#ifndef SHOP_V2\nclass Second {};\n#endif", "First"},
    {"defined without parentheses, and a comparison", "#define SHOP_V2 3",
     "#if defined SHOP_V2 && SHOP_V2 >= 2\nclass First {};\n#else\nclass Second {};\n#endif", "First"},
    {"hex, binary and suffixes", nullptr,
     "#define SHOP_VERSION 0x0300UL\n#if SHOP_VERSION > 0x0200 && SHOP_VERSION == 0b1100000000\nclass First {};\n"
     "#else\nclass Second {};\n#endif",
     "First"},
    {"macros that stand for macros", nullptr,
     "#define SHOP_MAJOR 3\n#define SHOP_VERSION (SHOP_MAJOR * 100 + 2)\n#if SHOP_VERSION >= 302\nclass First {};\n"
     "#else\nclass Second {};\n#endif",
     "First"},
    {"a function-like macro", "#define SHOP_MAJOR 2",
     "#define SHOP_AT_LEAST(v) (SHOP_MAJOR >= (v))\n#if SHOP_AT_LEAST(3)\nclass First {};\n#else\nclass Second {};\n"
     "#endif",
     "Second"},
    {"unsigned arithmetic", nullptr, "#if -1 > 0u\nclass First {};\n#else\nclass Second {};\n#endif", "First"},
    {"a conditional expression", "#define SHOP_V2 1",
     "#if (SHOP_V2 ? 2 : 0) == 2\nclass First {};\n#else\nclass Second {};\n#endif", "First"},
    {"a compiler's macro", nullptr, "#if __GNUC__ >= 4\nclass First {};\n#else\nclass Second {};\n#endif",
     "First Second"},
    {"a toolkit's macro call", nullptr,
     "#if wxCHECK_VERSION(3, 2, 0)\nclass First {};\n#else\nclass Second {};\n#endif", "First Second"},
    {"an unknown part the rest decides", "#define SHOP_V2 0",
     "#if SHOP_V2 && __GNUC__\nclass First {};\n#endif\n#if !SHOP_V2 || __GNUC__\nclass Second {};\n#endif",
     "Second"},
    {"an unknown part the rest leaves open", "#define SHOP_V2 1",
     "#if SHOP_V2 && __GNUC__\nclass First {};\n#else\nclass Second {};\n#endif", "First Second"},
    {"a macro the branches of an #if define otherwise", nullptr,
     "#ifdef SHOP_LEGACY\n#define SHOP_V2 0\n#else\n#define SHOP_V2 1\n#endif\n#if SHOP_V2\nclass First {};\n#else\n"
     "class Second {};\n#endif",
     "First Second"},
    {"#elif", "#define SHOP_V2 2",
     "#if SHOP_V2 == 1\nclass One {};\n#elif SHOP_V2 == 2\nclass Two {};\n#else\nclass Other {};\n#endif", "Two"},
    // Reached, the #elif's branch follows no #define of the branches above.
    {"#elif of a macro an undecided branch defines", nullptr,
     "#if SHOP_UNKNOWN\n#define SHOP_PICK 1\nclass One {};\n#elif defined(SHOP_PICK)\nclass Two {};\n#else\n"
     "class Three {};\n#endif",
     "One Two Three"},
    {"an unsigned shift", nullptr, "#if (1u << 63) > 0 && ~0u == 0xffffffffffffffff\nclass First {};\n#else\n"
     "class Second {};\n#endif",
     "First"},
    {"an undecided name among decided ones", "#define SHOP_V2 0",
     "#if SHOP_V2 || SHOP_UNKNOWN || 1\nclass First {};\n#else\nclass Second {};\n#endif", "First"},
    // g++ warns of these, and goes on with its values.
    {"a signed overflow wraps", nullptr,
     "#if 0x7fffffffffffffff + 1 < 0\nclass First {};\n#else\nclass Second {};\n#endif", "First"},
    {"a decimal number past the signed range is unsigned", nullptr,
     "#if 9223372036854775808 - 9223372036854775809 > 0\nclass First {};\n#else\nclass Second {};\n#endif",
     "First"},
    {"a negative shift count shifts the other way", nullptr,
     "#if 8 >> -1 == 16 && -1 >> 64 == -1 && 1 << 64 == 0\nclass First {};\n#else\nclass Second {};\n#endif",
     "First"},
    {"a division by zero", "#define SHOP_V2 1",
     "#if SHOP_V2 / 0\nclass First {};\n#else\nclass Second {};\n#endif", "First Second"},
    // Lines are joined before comments end: the "|| 1" is the comment's.
    {"a // comment a backslash continues", nullptr,
     "#if 0 // note \\\n|| 1\nclass First {};\n#else\nclass Second {};\n#endif", "Second"},
    {"a signed product that overflows wraps", nullptr,
     "#if 0x100000000 * 0x100000000 == 0 && 9223372036854775807 * 2 == -2\nclass First {};\n#else\n"
     "class Second {};\n#endif",
     "First"},
    {"a signed left shift that overflows wraps", nullptr,
     "#if (1 << 63) < 0 && 0x100000000 << 32 == 0 && (4 << 62) == 0\nclass First {};\n#else\nclass Second {};\n"
     "#endif",
     "First"},
    {"nested in a dropped branch", "#define SHOP_V2 0",
     "#if SHOP_V2\n#if 1\nclass First {};\n#endif\n#else\nclass Second {};\n#endif", "Second"},
};

TEST(CppConditions, ReadsTheBranchTheKnownMacrosDecide)
{
    for (const ConditionCase& c : kConditionCases) {
        SCOPED_TRACE(c.what);
        IncludedFiles included = [](const wxString&, SourceLines*) { return false; };
        if (c.commandLine)
            included.SetCommandLine(TextLines(c.commandLine));
        const SourceStructure read = ReadCppStructure(TextLines(c.file), included);
        EXPECT_EQ(ClassNames(read), c.classes);
        EXPECT_TRUE(read.doubts.empty()) << read.doubts.front().reason;
    }
}

// Where the build's command line is known whole, a name that neither it
// nor the file defines is no macro at all: 0, as the compiler reads it
// (not one the compiler itself may define: "unix", "__SIZE_MAX__"). Each
// row's single branch is the one g++ -E keeps; both where the reader
// can't be sure.
const ConditionCase kKnownMacrosCases[] = {
    {"#ifdef with a word after the name", "", "#ifdef unix junk\nclass First {};\n#else\nclass Second {};\n#endif",
     "First Second"},
    {"defined NAME and a spelled operator", "", "#if defined X xor 1\nclass First {};\n#else\nclass Second {};\n#endif",
     "First"},
    {"defined(NAME) and", "#define X 1",
     "#if defined(X) and 1\nclass First {};\n#else\nclass Second {};\n#endif", "First"},
    {"defined(NAME) bitor", "", "#if defined(NOPE) bitor 1\nclass First {};\n#else\nclass Second {};\n#endif",
     "First"},
    {"a comment over two lines goes on with the condition", "#define ONE 1",
     "#if ONE /* c\n */ - 1\nclass First {};\n#else\nclass Second {};\n#endif", "Second"},
    {"a comment over two lines inside parentheses", "",
     "#if (1 /* c\n */ >> 32)\nclass First {};\n#else\nclass Second {};\n#endif", "Second"},
    {"?: whose other branch may be unsigned", "",
     "#if (1 ? -1 : __SIZE_MAX__) > 0\nclass First {};\n#else\nclass Second {};\n#endif", "First Second"},
    {"?: whose taken branch may be unsigned", "",
     "#if (0 ? __UINT64_MAX__ : -1) < 0\nclass First {};\n#else\nclass Second {};\n#endif", "First Second"},
    {"?: of a signed and an unsigned branch", "",
     "#if (1 ? -1 : 0u) > 0\nclass First {};\n#else\nclass Second {};\n#endif", "First"},
    {"a character literal", "", "#if 'a' - 97\nclass First {};\n#else\nclass Second {};\n#endif", "Second"},
    {"a character literal of two characters", "",
     "#if 1 == 'ab' + 1\nclass First {};\n#else\nclass Second {};\n#endif", "Second"},
    {"a macro of a character past ASCII (is char signed?)", "#define C '\\xff'",
     "#if C + 1 | 0\nclass First {};\n#else\nclass Second {};\n#endif", "First Second"},
    {"a character literal is of char's signedness, which the machine decides", "",
     "#if 'a' - 98 < 0\nclass First {};\n#else\nclass Second {};\n#endif", "First Second"},
    {"the truth of a character literal is that of either signedness", "",
     "#if L'a' - 97 || !'\\0'\nclass First {};\n#else\nclass Second {};\n#endif", "First"},
    {"a char16_t literal is unsigned", "", "#if u'a' - 98 < 0\nclass First {};\n#else\nclass Second {};\n#endif",
     "Second"},
    {"a backslash joins the lines without a break", "",
     "#if 1\\\n0 == 10\nclass First {};\n#else\nclass Second {};\n#endif", "First"},
    {"a name nothing defines is 0", "", "#if NOPE + 1 == 1\nclass First {};\n#else\nclass Second {};\n#endif",
     "First"},
    {"a function-like macro's name without a call is 0", "",
     "#define F(x) x\n#if F + 1 == 1\nclass First {};\n#else\nclass Second {};\n#endif", "First"},
    {"a name the build may define is no 0", "#include \"missing.h\"",
     "#if NOPE + 1 == 1\nclass First {};\n#else\nclass Second {};\n#endif", "First Second"},
    {"defined of a macro that stands for a string", "#define S \"x\"",
     "#if defined S\nclass First {};\n#else\nclass Second {};\n#endif", "First"},
    {"a string is no value", "#define S \"x\"", "#if S\nclass First {};\n#else\nclass Second {};\n#endif",
     "First Second"},
};

TEST(CppConditions, ReadsNamesNoMacroStandsForAsTheCompilerDoes)
{
    for (const ConditionCase& c : kKnownMacrosCases) {
        SCOPED_TRACE(c.what);
        IncludedFiles included = [](const wxString&, SourceLines*) { return false; };
        included.SetMacrosKnown(true);
        if (*c.commandLine)
            included.SetCommandLine(TextLines(c.commandLine));
        const SourceStructure read = ReadCppStructure(TextLines(c.file), included);
        EXPECT_EQ(ClassNames(read), c.classes);
    }
}

// The lines the build drops, between the directives: each group once,
// those nested in it with it; none of a branch that may be compiled.
TEST(CppConditions, TellsTheLinesTheBuildDrops)
{
    const struct
    {
        const char* file;
        const char* dropped;
    } cases[] = {
        {"#if 0\nclass A {};\n#endif\nclass B {};", "2-2"},
        {"#if 1\nclass A {};\n#else\nclass B {};\nclass C {};\n#endif", "4-5"},
        {"#define V 2\n#if V == 1\nA\n#elif V == 2\nB\n#else\nC\n#endif", "3-3 7-7"},
        {"#if 0\n#if X\nA\n#else\nB\n#endif\n#endif\n#if 0\n#endif", "2-6"},
        {"#if X\nA\n#else\nB\n#endif", ""},
        {"#if 0 \\\n  || 0\nA\n#endif", "3-3"},
        {"#if 0\nA\nB", "2-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const SourceStructure read = ReadCppStructure(TextLines(c.file));
        EXPECT_EQ(Dropped(read), c.dropped);
        for (const auto& [first, end] : read.droppedLines)
            for (int line = first; line < end; ++line)
                EXPECT_TRUE(LineDropped(read, line)) << line;
        EXPECT_FALSE(LineDropped(read, -1));
        EXPECT_FALSE(LineDropped(read, 0));
    }
}

// Conditions that each name a macro of thousands of tokens: past the
// reading's bound on what conditions look at, none is decided by its
// macros, so that twice the conditions cost little more than the bound,
// not twice the work.
TEST(CppConditions, LooksThroughMacrosABoundedNumberOfTimes)
{
    SKIP_WORK_AT_SCALE_UNDER_SANITIZERS();
    std::string macros = "#define WIDE 1";
    for (int i = 0; i < 2500; ++i)
        macros += " + 1";
    macros += "\n";
    size_t work[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        std::string file = macros;
        for (int i = 0; i < 1000 * (k + 1); ++i)
            file += "#if WIDE\nint value" + std::to_string(i) + ";\n#endif\n";
        const SourceLines lines = TextLines(file);
        const size_t before = cppread::TokenWork();
        ReadCppStructure(lines);
        work[k] = cppread::TokenWork() - before;
    }
    EXPECT_GT(work[0], 0u);
    EXPECT_LT(work[1], work[0] + work[0] / 2) << work[0] << " then " << work[1];
}

// A condition of more tokens than conditions are read to (4,096), yet
// short enough to be split into them (64 KiB): it is left undecided, never
// decided otherwise than g++ decides it, whether its value is 1 or 0, and
// whether the branch g++ keeps is its first or its #else.
TEST(CppConditions, AConditionPastTheTokenBoundIsUndecided)
{
    std::string sum;
    for (int i = 0; i < 3000; ++i)
        sum += " + 1";
    ASSERT_LT(sum.size(), 64u * 1024);
    const struct
    {
        std::string condition;
        const char* classes;
    } cases[] = {
        {"0" + sum + " == 3000", "First Second"},
        {"0" + sum + " == 2999", "First Second"},
        {"0 * (0" + sum + ")", "First Second"},
        {"1 || (0" + sum + ")", "First Second"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition.substr(0, 40));
        IncludedFiles included = [](const wxString&, SourceLines*) { return false; };
        included.SetMacrosKnown(true);
        const SourceStructure read =
            ReadCppStructure(TextLines("#if " + c.condition + "\nclass First {};\n#else\nclass Second {};\n#endif"),
                             included);
        EXPECT_EQ(ClassNames(read), c.classes);
    }
}

// A condition far too long to read costs a bounded count of tokens, not
// one for each token of it (five conditions of 100,000 tokens each).
TEST(CppConditions, ALongConditionCostsBoundedWork)
{
    std::string file;
    for (int k = 0; k < 5; ++k) {
        file += "#if 1";
        for (int i = 0; i < 100000; ++i)
            file += " + 1";
        file += "\nint value" + std::to_string(k) + ";\n#endif\n";
    }
    const SourceLines lines = TextLines(file);
    const size_t before = cppread::TokenWork();
    const SourceStructure read = ReadCppStructure(lines);
    const size_t work = cppread::TokenWork() - before;
    EXPECT_EQ(read.topNames.size(), 5u);
    EXPECT_LT(work, 50000u);
}

}  // namespace
