// The differential check of the C++ reader's #if decisions against g++
// itself (check_decider_cpp.sh). It generates seeded random files: a few
// "#define" and "#undef" lines, then chains of #if / #elif / #else / #endif
// (some nested, some with macros defined or undefined in a branch or
// between chains) whose branches each hold a marker line of their own,
// read with a build's -D and -U flags. Each chain of a category leans on
// one thing: operators and their precedence, ?:, literals of every form,
// the spelled operators, each form of defined, function-like macros,
// #undef and redefinition, the flags, comments and continued lines (a //
// comment a backslash continues too), names of the compiler's, a name
// pushed and popped around a group ("#pragma push_macro", "_Pragma"); products and
// shifts that overflow, and now and then a condition of more tokens than
// the reader reads one to, among the operators; a computed #include
// ("#include HDR") of a file that #undefs, defines anew or leaves a name
// the #if below tests. Some sets of flags give -undef (as a word of its
// own, through -Wp, or -Xpreprocessor, a -D after it) or its neighbours
// ("-u -undef", "-Undef"), and their files test a name of the compiler's
// first. The reader (ReadCppStructure, with the flags' lines as the
// program makes them, the compiler's own macros for them as g++ says
// them, and the build's macros known whole) tells which marker lines it
// drops; g++ -E -P with the same flags tells which it
// keeps. Every chain has an #else, so that g++ keeps one branch of each:
// the reader is wrong where it drops a line g++ keeps.
//
// The files of one set of flags go to g++ together, as one file: each
// file's lines between "#pragma push_macro" and "#pragma pop_macro" of
// every name the files define, so that what one defines is gone for the
// next, and the flags' macros are back, and those between a first and a
// last line of the file's own that g++ keeps whatever it decides. A file
// counts as compared only where g++'s output holds both, and one branch of
// each of its groups: g++ stopped halfway, printing nothing, or keeping
// everything answers none.
//
// Usage:
//   decider_cpp generate COUNT SEED WORK
//                        [--break=glued|push_pop|undef|computed|undecided|nothing]
//     writes WORK/chains/cN.cpp (each file as the reader reads it),
//     WORK/batches/bK.cpp and bK.flags (g++'s input and flags, one a line),
//     the files the computed #includes name beside both, and
//     WORK/verdicts.txt. --break puts a wrong rule back for the check
//     to catch: "glued" drops the branch of "defined X xor 1" as the reader
//     once did (its test of one name read the words glued, "Xxor1", as a
//     name nothing defines); "push_pop" reads "push_macro" and "pop_macro"
//     as nothing; "undef" reads -undef as the old table did, as the
//     linker's "-u" of "ndef" (the compiler's macros asked without it);
//     "computed" takes a computed #include to change no macro; "undecided"
//     decides nothing; "nothing" writes no chain at all.
//   decider_cpp compare WORK
//     reads WORK/batches/bK.out, bK.err and bK.status (g++'s output, errors
//     and exit status) and prints the counts; exits 1 on a wrong decision
//     (the smallest one printed), on a chain g++ didn't answer, on g++
//     stopped or failing other than by refusing a chain (status 1 with an
//     error naming a line), on fewer chains compared than a floor, or a
//     category with no chain decided.
#include "reading/cppbuild/CompilerMacros.h"
#include "reading/cppbuild/CompilerOptions.h"
#include "reading/text/SourceStructure.h"

#include <wx/init.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kCategories[] = {"operators", "conditional", "literals", "spelled", "defined",  "function-like",
                                   "redefined", "flags",       "comments", "compiler", "computed"};
constexpr int kCategoryCount = sizeof kCategories / sizeof kCategories[0];
enum Category
{
    kOperators,
    kConditional,
    kLiterals,
    kSpelled,
    kDefined,
    kFunctionLike,
    kRedefined,
    kFlags,
    kComments,
    kCompiler,
    kComputed
};

// The names the files define and test. NOPE and MISSING are never
// defined; the compiler's names only in the category of their own.
const char* const kObjectNames[] = {"A", "B", "C", "V", "E"};
const char* const kFunctionNames[] = {"F", "G", "H", "P"};
const char* const kCompilerNames[] = {"__GNUC__", "__SIZE_MAX__", "__x86_64__", "unix", "__INT_MAX__"};
// The names of a computed #include's macros ("#include HDR").
const char* const kIncludeNames[] = {"HDR", "STR", "XSTR", "WHICH"};
// Sets of flags: the chains go round them. Of each four, the third gives
// -undef (in one of its spellings, among its neighbours), the fourth only
// neighbours of it ("-u -undef", whose -undef is the linker's -u's value;
// "-Undef", a -U): the chains of both test the compiler's names first.
constexpr int kFlagSets = 12;
bool UndefSet(int set)
{
    return set % 4 == 2;
}
bool UndefKinSet(int set)
{
    return set % 4 == 2 || set % 4 == 3;
}

class Generator
{
public:
    Generator(unsigned long long seed, int category) : m_random(seed), m_category(category) {}

    int Pick(int count) { return static_cast<int>(m_random() % static_cast<unsigned long long>(count)); }
    bool Chance(int percent) { return Pick(100) < percent; }

    std::string Number()
    {
        static const char* const kSmall[] = {"0", "1", "2", "3", "7", "10", "42", "63", "64", "100"};
        static const char* const kWide[] = {"0xffffffffffffffff",  "9223372036854775807", "18446744073709551615u",
                                            "0x8000000000000000",  "0x7fffffffffffffff",  "4294967295",
                                            "9223372036854775808", "0x100000000",         "-9223372036854775807"};
        static const char* const kSuffixes[] = {"", "", "", "u", "U", "l", "L", "ul", "LU", "ll", "LL", "ull", "LLU",
                                                "uLL", "z", "uz"};
        const bool literals = m_category == kLiterals;
        if (Chance(literals ? 25 : 8))
            return kWide[Pick(9)];
        if (literals && Chance(35))
            return Character();
        std::string digits = kSmall[Pick(10)];
        unsigned long long value = std::stoull(digits);
        const int form = literals ? Pick(7) : (Chance(75) ? 0 : Pick(7));
        std::string text;
        if (form == 1)
            text = "0x" + Hex(value, Chance(50));
        else if (form == 2)
            text = value == 0 ? "0" : "0" + Octal(value);
        else if (form == 3)
            text = (Chance(50) ? "0b" : "0B") + Binary(value);
        else if (form == 4 && digits.size() > 1)
            text = digits.substr(0, 1) + "'" + digits.substr(1);
        else if (form == 5)
            text = "0x" + Hex(value, false) + "'" + "0";
        else
            text = digits;
        if (form == 5)
            value *= 16;
        (void)value;
        if (Chance(literals ? 50 : 10))
            text += kSuffixes[Pick(16)];
        return text;
    }

    std::string Character()
    {
        static const char* const kChars[] = {"'a'",    "'0'",    "'\\n'",   "'\\x41'", "'\\101'", "'ab'", "'abcd'",
                                             "u'a'",   "U'z'",   "L'a'",    "'\\xff'", "u8'a'",   "'\\0'", "'\\\\'",
                                             "'\\''",  "'\"'",   "u'\\xff'", "'/*'",   "'\\t'",   "'\\e'", "U'\\x10000'"};
        return kChars[Pick(21)];
    }

    std::string ObjectName() { return kObjectNames[Pick(5)]; }

    // A name a condition tests: one the files may define, or never do.
    std::string TestedName()
    {
        if (m_category == kCompiler && Chance(40))
            return kCompilerNames[Pick(5)];
        if (Chance(15))
            return Chance(50) ? "NOPE" : "MISSING";
        return ObjectName();
    }

    std::string Defined()
    {
        const std::string name = Chance(10) ? kFunctionNames[Pick(4)] : TestedName();
        switch (Pick(4)) {
        case 0:
            return "defined " + name;
        case 1:
            return "defined(" + name + ")";
        case 2:
            return "defined ( " + name + " )";
        default:
            return "!defined " + name;
        }
    }

    std::string Binary()
    {
        static const char* const kOperators[] = {"*",  "/",  "%",  "+", "-", "<<", ">>", "<",  ">",
                                                 "<=", ">=", "==", "!=", "&", "^", "|",  "&&", "||"};
        static const char* const kWords[] = {"and", "or", "bitand", "bitor", "xor", "not_eq"};
        if (Chance(m_category == kSpelled ? 50 : 3))
            return kWords[Pick(6)];
        return kOperators[Pick(18)];
    }

    std::string Unary()
    {
        static const char* const kUnary[] = {"!", "~", "-", "+"};
        if (Chance(m_category == kSpelled ? 50 : 3))
            return Chance(50) ? "not " : "compl ";
        return kUnary[Pick(4)];
    }

    std::string Primary(int depth)
    {
        const int roll = Pick(100);
        const int defined = m_category == kDefined ? 40 : 10;
        const int names = m_category == kOperators || m_category == kLiterals ? 10 : 25;
        if (roll < defined)
            return Defined();
        if (roll < defined + names)
            return TestedName();
        if (roll < defined + names + (m_category == kFunctionLike ? 30 : 6) && depth > 0) {
            switch (Pick(5)) {
            case 0:
                return "F(" + Expression(depth - 1) + ")";
            case 1:
                return "G(" + Expression(depth - 1) + ", " + Expression(depth - 1) + ")";
            case 2:
                return "H(" + Expression(depth - 1) + (Chance(50) ? ", " + Expression(depth - 1) : "") + ")";
            case 3:
                return "P(" + std::to_string(Pick(4)) + ")";
            default:
                // A name that may stand for a function-like macro's.
                return ObjectName() + "(" + Expression(depth - 1) + ")";
            }
        }
        if (Chance(4))
            return Chance(50) ? "true" : "false";
        if (depth > 0 && Chance(30))
            return "(" + Expression(depth - 1) + ")";
        return Number();
    }

    // A product or a left shift past the signed range: g++ wraps it.
    std::string Overflow()
    {
        static const char* const kOverflows[] = {"0x100000000 * 0x100000000", "9223372036854775807 * 2",
                                                 "(1 << 63)",                 "0x100000000 << 32",
                                                 "4 << 62",                   "-9223372036854775807 * 3",
                                                 "3037000500 * 3037000500",   "(7 << 61)"};
        return kOverflows[Pick(8)];
    }

    std::string Expression(int depth)
    {
        if (depth <= 0)
            return Primary(0);
        if (m_category == kOperators && Chance(10))
            return Overflow() + " " + Binary() + " " + Expression(depth - 1);
        const int roll = Pick(100);
        const int conditional = m_category == kConditional ? 45 : 8;
        if (roll < conditional)
            return Expression(depth - 1) + " ? " + Expression(depth - 1) + " : " + Expression(depth - 1);
        if (roll < conditional + 15)
            return Unary() + Primary(depth - 1);
        if (roll < 80)
            return Expression(depth - 1) + " " + Binary() + " " + Expression(depth - 1);
        return Primary(depth);
    }

    // The condition as written, with comments and continued lines in their
    // category (and now and then elsewhere).
    std::string Condition()
    {
        std::string condition = m_category == kSpelled && Chance(30)
                                    ? Defined() + " " + std::string(Chance(50) ? "xor" : "bitor") + " " + Number()
                                    : Expression(1 + Pick(3));
        // Now and then more tokens than the reader reads a condition to
        // (4,096), in fewer bytes than it splits (64 KiB).
        if (m_category == kOperators && Chance(2)) {
            condition = "(" + condition + ")";
            for (int i = 0; i < 2100; ++i)
                condition += " + 0";
        }
        if (m_category != kComments && !Chance(3))
            return condition;
        std::string out;
        for (size_t at = 0; at < condition.size(); ++at) {
            const char c = condition[at];
            if (c == ' ' && Chance(30)) {
                switch (Pick(5)) {
                case 0:
                    out += " /* c */ ";
                    break;
                case 1:
                    out += " /* c\n */ ";
                    break;
                case 2:
                    out += " \\\n ";
                    break;
                case 3:
                    out += "\\\n";
                    break;
                default:
                    out += " /**/";
                    break;
                }
                continue;
            }
            out += c;
        }
        if (Chance(30))
            out += Chance(50) ? " // end" : " /* end */";
        // A backslash continues a // comment: the next line is the
        // comment's, not the condition's.
        else if (Chance(15))
            out += Chance(50) ? " // note \\\n|| 1" : " // note \\\n && 0";
        // A backslash inside a name or a number joins it.
        if (Chance(20)) {
            for (size_t at = 1 + static_cast<size_t>(Pick(8)); at + 1 < out.size(); ++at)
                if (std::isalnum(static_cast<unsigned char>(out[at - 1])) &&
                    std::isalnum(static_cast<unsigned char>(out[at]))) {
                    out.insert(at, "\\\n");
                    break;
                }
        }
        return out;
    }

    std::string MacroBody()
    {
        switch (Pick(6)) {
        case 0:
            return "";
        case 1:
            return Number();
        case 2:
            return ObjectName() + " + 1";
        default:
            return Expression(1);
        }
    }

    std::string Definition()
    {
        if (Chance(25))
            return "#undef " + std::string(Chance(20) ? kFunctionNames[Pick(4)] : kObjectNames[Pick(5)]);
        if (Chance(m_category == kFunctionLike ? 50 : 20)) {
            switch (Pick(6)) {
            case 0:
                return "#define F(x) ((x) + 1)";
            case 1:
                return "#define G(x, y) x * y";
            case 2:
                return "#define H(...) (__VA_ARGS__)";
            case 3:
                return "#define P(x) x ## 0";
            case 4:
                return "#define F(x) x ? " + Number() + " : A";
            default:
                return "#define G(a, b) F(a) - (b)";
            }
        }
        if (Chance(m_category == kFunctionLike ? 30 : 5))
            return "#define " + ObjectName() + " " + kFunctionNames[Pick(4)];
        if (m_category == kComments && Chance(30))
            return "#define " + ObjectName() + " " + Number() + " /* c\n */ + " + Number() + (Chance(50) ? " // c" : "");
        return "#define " + ObjectName() + (Chance(50) ? " " : "  ") + MacroBody();
    }

    std::string Flag()
    {
        const std::string name = ObjectName();
        switch (Pick(8)) {
        case 0:
            return "-D" + name;
        case 1:
            return "-U" + name;
        case 2:
            return "-D" + name + "=";
        case 3:
            return "-D" + name + "=" + Number();
        case 4:
            return "-DF(x)=(x)*2";
        case 5:
            return "-D" + name + "=" + ObjectName() + "+1";
        default:
            return "-D" + name + "=" + Expression(1);
        }
    }

private:
    static std::string Hex(unsigned long long value, bool upper)
    {
        char text[32];
        std::snprintf(text, sizeof text, upper ? "%llX" : "%llx", value);
        return text;
    }
    static std::string Octal(unsigned long long value)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%llo", value);
        return text;
    }
    static std::string Binary(unsigned long long value)
    {
        std::string text;
        do {
            text.insert(text.begin(), static_cast<char>('0' + (value & 1)));
            value >>= 1;
        } while (value != 0);
        return text;
    }

    std::mt19937_64 m_random;
    int m_category;
};

// A generated file: its lines, the markers (line, group, name) and the
// conditions of each branch (for --break=glued).
struct Chain
{
    int category = 0;
    int flagSet = 0;
    std::vector<std::string> lines;
    struct Marker
    {
        int line = -1;
        int group = -1;
        bool top = false;  // of a group no branch holds: g++ keeps one branch of it
        std::string name;
        std::string condition;  // the branch's, as written ("" for #else)
    };
    std::vector<Marker> markers;
    int groups = 0;
    bool known = true;  // every name it tests is one the reader can know (no computed #include read above)
};

void AddLines(std::vector<std::string>* lines, const std::string& text)
{
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines->push_back(line);
    if (text.empty())
        lines->push_back("");
}

void AddGroup(Generator& g, Chain& chain, int index, int depth)
{
    const int group = chain.groups++;
    const int elifs = g.Pick(3);
    for (int branch = 0; branch <= elifs + 1; ++branch) {
        std::string condition;
        if (branch == 0 && g.Chance(chain.category == kDefined ? 30 : 5)) {
            const std::string name = g.TestedName();
            const std::string word = g.Chance(50) ? "ifdef" : "ifndef";
            condition = name;
            // g++ tests the first name and warns of what follows it.
            const char* const kAfter[] = {"", "", "", " /* c */", " junk", " 1", " /* c\n */"};
            AddLines(&chain.lines, "#" + word + " " + name + kAfter[g.Pick(7)]);
        } else if (branch <= elifs) {
            condition = g.Condition();
            AddLines(&chain.lines, std::string(branch == 0 ? "#if " : "#elif ") + condition);
        } else {
            chain.lines.push_back("#else");
        }
        const std::string name = "zzm" + std::to_string(index) + "x" + std::to_string(chain.markers.size());
        chain.markers.push_back({static_cast<int>(chain.lines.size()), group, depth == 0, name, condition});
        chain.lines.push_back(name);
        if (g.Chance(chain.category == kRedefined ? 30 : 8))
            AddLines(&chain.lines, g.Definition());
        if (depth < 2 && g.Chance(12))
            AddGroup(g, chain, index, depth + 1);
    }
    chain.lines.push_back("#endif");
}

// A group whose branches' markers are top-level ones: "#if CONDITION"
// (or a directive of its own, "#ifdef NAME"), a marker, "#else", a marker.
void AddTwoWayGroup(Chain& chain, int index, const std::string& directive, const std::string& condition)
{
    const int group = chain.groups++;
    chain.lines.push_back(directive);
    for (const char* branch : {"a", "b"}) {
        const std::string marker = "zzm" + std::to_string(index) + "x" + std::to_string(chain.markers.size());
        chain.markers.push_back(
            {static_cast<int>(chain.lines.size()), group, true, marker, branch[0] == 'a' ? condition : ""});
        chain.lines.push_back(marker);
        if (branch[0] == 'a')
            chain.lines.push_back("#else");
    }
    chain.lines.push_back("#endif");
}

// A test of one of the compiler's names, which -undef leaves undefined
// (and the -D after it may define again).
void AddCompilerGroup(Generator& g, Chain& chain, int index)
{
    static const char* const kNames[] = {"__GNUC__", "__SIZE_MAX__", "__x86_64__", "unix",
                                         "__INT_MAX__", "__linux__", "linux", "__GNUC_MINOR__"};
    const std::string name = kNames[g.Pick(8)];
    switch (g.Pick(6)) {
    case 0:
        AddTwoWayGroup(chain, index, "#ifdef " + name, name);
        break;
    case 1:
        AddTwoWayGroup(chain, index, "#ifndef " + name, name);
        break;
    case 2:
        AddTwoWayGroup(chain, index, "#if defined(" + name + ")", "defined(" + name + ")");
        break;
    case 3:
        AddTwoWayGroup(chain, index, "#if " + name, name);
        break;
    case 4:
        AddTwoWayGroup(chain, index, "#if " + name + " > 3", name + " > 3");
        break;
    default:
        AddTwoWayGroup(chain, index, "#if !defined " + name + " || " + name + " == 3",
                       "!defined " + name + " || " + name + " == 3");
        break;
    }
}

// The compiler's names a computed #include's file changes: a file of the
// project may #undef one as well.
const char* const kComputedCompilerNames[] = {"unix", "__x86_64__", "__GNUC__"};

// The files a computed #include names (written beside the chains and
// g++'s batches): one #undefs a name, one defines it anew, one changes
// nothing.
std::vector<std::pair<std::string, std::string>> ComputedHeaders()
{
    std::vector<std::pair<std::string, std::string>> files = {{"same.h", "// changes no macro\n"}};
    std::vector<std::string> names(std::begin(kObjectNames), std::end(kObjectNames));
    names.insert(names.end(), std::begin(kComputedCompilerNames), std::end(kComputedCompilerNames));
    for (const std::string& name : names) {
        files.emplace_back("undef_" + name + ".h", "#undef " + name + "\n");
        files.emplace_back("define_" + name + ".h", "#undef " + name + "\n#define " + name + " 5\n");
    }
    return files;
}

// A computed #include ("#include HDR", "#include STR(undef_A.h)") of a
// file that #undefs a name, defines it anew or changes nothing, the name
// often made defined or undefined for sure just above; then a test of
// the name. Now and then the #include stands in a branch the build drops.
// The reader, which doesn't expand the #include's macros, can't know what
// the file changed: the test below is undecided (or decided as g++
// decides it, where the #include is dropped).
void AddComputedInclude(Generator& g, Chain& chain, int index)
{
    const bool compilers = g.Chance(15);
    const std::string name = compilers ? kComputedCompilerNames[g.Pick(3)] : g.ObjectName();
    // Mostly a file that turns what the line above made sure (the
    // compiler's names as the flags leave them).
    const int state = compilers ? 100 : g.Pick(100);
    const bool defined = state < 45, undefined = state >= 45 && state < 90;
    if (defined)
        chain.lines.push_back("#define " + name + " " + g.Number());
    else if (undefined)
        chain.lines.push_back("#undef " + name);
    const int undefs = defined ? 60 : undefined ? 15 : 40;
    const int defines = defined ? 25 : undefined ? 70 : 40;
    const int roll = g.Pick(100);
    const std::string file = roll < undefs             ? "undef_" + name + ".h"
                             : roll < undefs + defines ? "define_" + name + ".h"
                             : g.Chance(50)            ? "same.h"
                                                       : (g.Chance(50) ? "undef_" : "define_") + g.ObjectName() + ".h";
    const bool dropped = g.Chance(20);
    if (dropped)
        chain.lines.push_back(g.Chance(50) ? "#if 0" : "#ifdef NOPE");
    switch (g.Pick(3)) {
    case 0:
        chain.lines.push_back("#define HDR \"" + file + "\"");
        chain.lines.push_back("#include HDR");
        break;
    case 1:
        chain.lines.push_back("#define STR(x) #x");
        chain.lines.push_back("#include STR(" + file + ")");
        break;
    default:
        chain.lines.push_back("#define STR(x) #x");
        chain.lines.push_back("#define XSTR(x) STR(x)");
        chain.lines.push_back("#define WHICH " + file);
        chain.lines.push_back("#include XSTR(WHICH)");
        break;
    }
    if (dropped)
        chain.lines.push_back("#endif");
    else
        chain.known = false;
    switch (g.Pick(4)) {
    case 0:
        AddTwoWayGroup(chain, index, "#ifdef " + name, name);
        break;
    case 1:
        AddTwoWayGroup(chain, index, "#if defined " + name, "defined " + name);
        break;
    case 2:
        AddTwoWayGroup(chain, index, "#if " + name + " == 5", name + " == 5");
        break;
    default:
        AddTwoWayGroup(chain, index, "#ifndef " + name, name);
        break;
    }
}

Chain MakeChain(unsigned long long seed, int index)
{
    Chain chain;
    chain.category = index % kCategoryCount;
    chain.flagSet = (index / kCategoryCount) % kFlagSets;
    Generator g(seed * 1000003ULL + static_cast<unsigned long long>(index), chain.category);
    const int definitions = g.Pick(chain.category == kRedefined || chain.category == kFunctionLike ? 5 : 3);
    for (int i = 0; i < definitions; ++i)
        AddLines(&chain.lines, g.Definition());
    // Where the flags give -undef or its neighbours, first a test of a
    // name the compiler defines unless -undef.
    if (UndefKinSet(chain.flagSet))
        AddCompilerGroup(g, chain, index);
    const int groups = 1 + g.Pick(chain.category == kRedefined ? 3 : 2);
    for (int i = 0; i < groups; ++i) {
        if (i > 0)
            for (int k = g.Pick(3); k > 0; --k)
                AddLines(&chain.lines, g.Definition());
        if (chain.category == kComputed && (i == 0 || g.Chance(50)))
            AddComputedInclude(g, chain, index);
        // Now and then a name pushed, changed and popped around the
        // group ("#pragma push_macro" or its "_Pragma"): the groups after
        // test it as it stood before.
        if (!g.Chance(25)) {
            AddGroup(g, chain, index, 0);
            continue;
        }
        const std::string name = g.ObjectName();
        const bool spelled = g.Chance(30);
        const auto pragma = [&](const std::string& word) {
            return spelled ? "_Pragma(\"" + word + "(\\\"" + name + "\\\")\")"
                           : "#pragma " + word + "(\"" + name + "\")";
        };
        const bool undefined = g.Chance(40);
        const std::string number = g.Number();
        chain.lines.push_back(pragma("push_macro"));
        chain.lines.push_back(undefined ? "#undef " + name : "#define " + name + " " + number);
        AddGroup(g, chain, index, 0);
        chain.lines.push_back(pragma("pop_macro"));
        // A test of it as the change left it, which reads otherwise as it
        // stood before.
        const std::string condition = undefined ? "defined(" + name + ")" : name + " == " + number;
        const int group = chain.groups++;
        chain.lines.push_back("#if " + condition);
        for (const char* branch : {"a", "b"}) {
            const std::string marker = "zzm" + std::to_string(index) + "x" + std::to_string(chain.markers.size());
            chain.markers.push_back({static_cast<int>(chain.lines.size()), group, true, marker, branch[0] == 'a' ? condition : ""});
            chain.lines.push_back(marker);
            if (branch[0] == 'a')
                chain.lines.push_back("#else");
        }
        chain.lines.push_back("#endif");
    }
    return chain;
}

std::vector<std::string> FlagSet(unsigned long long seed, int set)
{
    Generator g(seed * 7919ULL + static_cast<unsigned long long>(set) + 17, kFlags);
    std::vector<std::string> flags;
    for (int k = set == 0 ? 0 : 1 + g.Pick(4); k > 0; --k) {
        // Now and then the name a word of its own ("-D", "A=1").
        const std::string flag = g.Flag();
        if (g.Chance(20)) {
            flags.push_back(flag.substr(0, 2));
            flags.push_back(flag.substr(2));
        } else {
            flags.push_back(flag);
        }
    }
    if (!UndefKinSet(set))
        return flags;
    // -undef's neighbours: the linker's -u, whose value may be "-undef"
    // itself or a -D (neither of which the compiler then reads as its
    // own), and -U of "ndef".
    static const std::vector<std::vector<std::string>> kNeighbours = {
        {"-u", "sym"}, {"-usym"}, {"-Undef"}, {"-U", "ndef"}, {"-u", "-undef"}, {"-u", "-DA=1"}, {"-u", "-D__GNUC__=3"}};
    // -undef as the driver takes it, or handed to the preprocessor; now
    // and then with a -D of a compiler's name after it, which stands.
    static const std::vector<std::vector<std::string>> kUndefs = {
        {"-undef"}, {"-undef"}, {"-Wp,-undef"}, {"-Xpreprocessor", "-undef"}, {"-undef", "-D__GNUC__=3"},
        {"-undef", "-Dunix=2"}, {"-undef", "-D", "__x86_64__"}};
    // The sets of neighbours only take three each, in turn: every one is
    // in some set.
    std::vector<std::vector<std::string>> added;
    if (UndefSet(set)) {
        added.push_back(kUndefs[static_cast<size_t>(g.Pick(static_cast<int>(kUndefs.size())))]);
        if (g.Chance(50))
            added.push_back(kNeighbours[static_cast<size_t>(g.Pick(static_cast<int>(kNeighbours.size())))]);
    } else {
        for (size_t k = 0; k < 3; ++k)
            added.push_back(kNeighbours[(static_cast<size_t>(set / 4) * 3 + k) % kNeighbours.size()]);
    }
    for (const std::vector<std::string>& words : added) {
        // Not between an option and its value ("-D", "A=1").
        std::vector<size_t> places;
        for (size_t at = 0; at <= flags.size(); ++at)
            if (at == 0 || (flags[at - 1] != "-D" && flags[at - 1] != "-U" && flags[at - 1] != "-u" &&
                            flags[at - 1] != "-Xpreprocessor"))
                places.push_back(at);
        const size_t at = places[static_cast<size_t>(g.Pick(static_cast<int>(places.size())))];
        flags.insert(flags.begin() + static_cast<std::ptrdiff_t>(at), words.begin(), words.end());
    }
    return flags;
}

// The old rule of one name tested, for --break=glued: the condition's
// blanks and parentheses left out, "definedNAME" tests NAME, and a name
// that nothing defines drops the branch.
bool GluedDrops(const Chain& chain, const std::vector<std::string>& flags, const std::string& condition)
{
    std::string glued;
    for (char c : condition)
        if (c != ' ' && c != '(' && c != ')')
            glued += c;
    if (glued.compare(0, 7, "defined") != 0 || glued.size() == 7)
        return false;
    const std::string name = glued.substr(7);
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    for (const std::string& line : chain.lines)
        if (line.find("#define " + name) == 0)
            return false;
    for (const std::string& flag : flags)
        if (flag.find("-D" + name) == 0)
            return false;
    return name.find("xor") != std::string::npos || name.find("bitor") != std::string::npos;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

int Generate(int count, unsigned long long seed, const std::string& work, const std::string& broken)
{
    const std::string chains = work + "/chains";
    const std::string batches = work + "/batches";
    if (std::system(("mkdir -p '" + chains + "' '" + batches + "'").c_str()) != 0)
        return 2;
    std::vector<std::vector<std::string>> flagSets;
    for (int set = 0; set < kFlagSets; ++set)
        flagSets.push_back(FlagSet(seed, set));
    std::vector<std::ofstream> batchFiles;
    std::vector<int> batchLines(kFlagSets, 0);
    for (int set = 0; set < kFlagSets; ++set) {
        std::ofstream flagsFile(batches + "/b" + std::to_string(set) + ".flags");
        for (const std::string& flag : flagSets[static_cast<size_t>(set)])
            flagsFile << flag << "\n";
        batchFiles.emplace_back(batches + "/b" + std::to_string(set) + ".cpp");
    }
    for (const auto& [name, text] : ComputedHeaders()) {
        std::ofstream(chains + "/" + name) << text;
        std::ofstream(batches + "/" + name) << text;
    }
    // The breaks of the reader's own rules, put back through its hooks.
    SetUndefRowLeftOutForTesting(broken == "undef");
    SetComputedIncludeChangesNothingForTesting(broken == "computed");
    // The reader's view of each set of flags, as the wizards read a file
    // whose build's entry is known whole: its -D and -U, and the
    // compiler's own macros for its options (-undef among them), as g++
    // says them.
    std::vector<IncludedFiles> readings;
    // The compiler's macros read once for each set, not for each file.
    std::vector<std::shared_ptr<CppIncludedReadings>> shared;
    for (int set = 0; set < kFlagSets; ++set) {
        std::vector<std::string> words = {"g++", "-std=gnu++17"};
        const std::vector<std::string>& flags = flagSets[static_cast<size_t>(set)];
        words.insert(words.end(), flags.begin(), flags.end());
        words.insert(words.end(), {"-c", "c.cpp"});
        const CompileFlags compileFlags = CompileFlagsFromWords(words, "/");
        IncludedFiles included = [](const wxString&, SourceLines*) { return false; };
        included.SetCommandLine(CommandLineLines(compileFlags));
        included.SetCompilerMacros(CompilerMacroLines(compileFlags).value_or(SourceLines()));
        included.SetMacrosKnown(true);
        readings.push_back(included);
        shared.push_back(MakeCppIncludedReadings());
    }
    std::ofstream verdicts(work + "/verdicts.txt");
    const int written = broken == "nothing" ? 0 : count;
    for (int index = 0; index < written; ++index) {
        const Chain chain = MakeChain(seed, index);
        for (const std::string& line : chain.lines)
            if (line.find('\n') != std::string::npos) {
                std::cerr << "decider_cpp: a generated line holds a line break: " << line << "\n";
                return 2;
            }
        const std::vector<std::string>& flags = flagSets[static_cast<size_t>(chain.flagSet)];
        const std::string text = Joined(chain.lines);
        std::ofstream(chains + "/c" + std::to_string(index) + ".cpp") << text;
        const IncludedFiles& included = readings[static_cast<size_t>(chain.flagSet)];
        SourceLines lines;
        for (const std::string& line : chain.lines)
            lines.push_back(broken == "push_pop" && line.find("_macro(") != std::string::npos
                                ? wxString()
                                : wxString::FromUTF8(line));
        const SourceStructure read = ReadCppStructure(lines, included, shared[static_cast<size_t>(chain.flagSet)]);
        // g++'s batch: the file between the pushes and pops of every name,
        // and those between the chain's own first and last lines, which
        // g++ keeps whatever it decides: a chain whose last line g++'s
        // output lacks is one g++ didn't answer.
        std::ofstream& batch = batchFiles[static_cast<size_t>(chain.flagSet)];
        int& at = batchLines[static_cast<size_t>(chain.flagSet)];
        std::vector<std::string> names(std::begin(kObjectNames), std::end(kObjectNames));
        names.insert(names.end(), std::begin(kFunctionNames), std::end(kFunctionNames));
        names.insert(names.end(), std::begin(kIncludeNames), std::end(kIncludeNames));
        names.insert(names.end(), std::begin(kComputedCompilerNames), std::end(kComputedCompilerNames));
        batch << "zzb" << index << "\n";
        ++at;
        for (const std::string& name : names)
            batch << "#pragma push_macro(\"" << name << "\")\n";
        at += static_cast<int>(names.size());
        const int first = at + 1;
        batch << text;
        at += static_cast<int>(chain.lines.size());
        const int last = at;
        for (const std::string& name : names)
            batch << "#pragma pop_macro(\"" << name << "\")\n";
        batch << "zze" << index << "\n";
        at += static_cast<int>(names.size()) + 1;
        verdicts << "chain " << index << " " << kCategories[chain.category] << " " << chain.flagSet << " "
                 << (chain.known ? 1 : 0) << " " << first << " " << last << "\n";
        for (const Chain::Marker& marker : chain.markers) {
            bool dropped = LineDropped(read, marker.line);
            if (broken == "undecided")
                dropped = false;
            if (broken == "glued" && GluedDrops(chain, flags, marker.condition))
                dropped = true;
            verdicts << "marker " << marker.name << " " << marker.group << " " << (marker.top ? 1 : 0) << " "
                     << (dropped ? "dropped" : "live") << "\n";
        }
    }
    return 0;
}

struct Verdict
{
    int index = 0;
    std::string category;
    int flagSet = 0;
    bool known = true;
    int first = 0;
    int last = 0;
    struct Marker
    {
        std::string name;
        int group = 0;
        bool top = false;
        bool dropped = false;
    };
    std::vector<Marker> markers;
};

std::string FileText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int Compare(const std::string& work)
{
    std::vector<Verdict> verdicts;
    {
        std::ifstream in(work + "/verdicts.txt");
        std::string kind;
        while (in >> kind) {
            if (kind == "chain") {
                Verdict v;
                int known = 0;
                in >> v.index >> v.category >> v.flagSet >> known >> v.first >> v.last;
                v.known = known != 0;
                verdicts.push_back(v);
            } else {
                Verdict::Marker m;
                std::string state;
                int top = 0;
                in >> m.name >> m.group >> top >> state;
                m.top = top != 0;
                m.dropped = state == "dropped";
                if (!verdicts.empty())
                    verdicts.back().markers.push_back(m);
            }
        }
    }
    // What g++ kept, the lines of its errors and how it ended, for each
    // batch. g++ ends 0, or 1 where it refused a chain (an error naming a
    // line of the batch); anything else (stopped at its time limit, killed,
    // failing without saying where) fails the run, whatever it printed.
    std::map<int, std::set<std::string>> kept;
    std::map<int, std::set<int>> errorLines;
    std::map<int, std::string> lastAnswered;
    std::vector<std::string> batchFaults;
    for (int set = 0; set < kFlagSets; ++set) {
        const std::string base = work + "/batches/b" + std::to_string(set);
        std::stringstream out(FileText(base + ".out"));
        std::string word;
        while (out >> word)
            if (word.compare(0, 3, "zzm") == 0 || word.compare(0, 3, "zzb") == 0 || word.compare(0, 3, "zze") == 0) {
                kept[set].insert(word);
                if (word.compare(0, 3, "zze") == 0)
                    lastAnswered[set] = word.substr(3);
            }
        std::stringstream err(FileText(base + ".err"));
        std::string line, firstError;
        const std::string file = "b" + std::to_string(set) + ".cpp:";
        // An error in what a macro stands for is said of the line that
        // defined it (the command line, a pop_macro of the chain before);
        // the notes below it name the line that expanded the macro, which
        // is the chain's.
        bool expanding = false;
        while (std::getline(err, line)) {
            if (firstError.empty())
                firstError = line;
            const size_t at = line.find(file);
            const bool error = line.find(": error:") != std::string::npos;
            if (error || line.find(": warning:") != std::string::npos)
                expanding = error;
            if (at == std::string::npos)
                continue;
            if (error || (expanding && line.find(": note: in expansion of macro") != std::string::npos))
                errorLines[set].insert(std::atoi(line.c_str() + at + file.size()));
        }
        std::ifstream statusFile(base + ".status");
        int status = -1;
        if (!(statusFile >> status))
            status = -1;
        if (status == 0 || (status == 1 && !errorLines[set].empty()))
            continue;
        std::string fault = "g++ on the chains of flag set " + std::to_string(set);
        if (status < 0)
            fault += " left no exit status";
        else if (status == 124 || status == 137)
            fault += " was stopped at its time limit (status " + std::to_string(status) + ")";
        else if (status == 1)
            fault += " failed without naming a line (status 1)";
        else
            fault += " failed (status " + std::to_string(status) + ")";
        fault += "; its output ends at chain " + (lastAnswered.count(set) ? lastAnswered[set] : std::string("none"));
        if (!firstError.empty())
            fault += "; it says: " + firstError;
        batchFaults.push_back(fault);
    }
    int compared = 0, refused = 0, unanswered = 0, decided = 0, partly = 0, undecided = 0, wrong = 0;
    std::string firstUnanswered;
    int knownChains = 0, knownUndecided = 0;
    std::map<std::string, int> decidedByCategory;
    for (const char* category : kCategories)
        decidedByCategory[category] = 0;
    // The files left undecided where every macro is known, for a look at
    // what the reader can't decide.
    std::ofstream undecidedList(work + "/undecided.txt");
    const Verdict* smallest = nullptr;
    size_t smallestSize = 0;
    std::string smallestWhy;
    for (const Verdict& v : verdicts) {
        const std::set<int>& errors = errorLines[v.flagSet];
        const auto error = errors.lower_bound(v.first);
        if (error != errors.end() && *error <= v.last) {
            ++refused;
            continue;
        }
        // Compared only where g++'s output answers this very chain: the
        // lines around it, and one branch of each of its groups (each has
        // an #else), no more.
        const std::set<std::string>& shown = kept[v.flagSet];
        const std::string index = std::to_string(v.index);
        std::map<int, int> keptOf;
        std::map<int, bool> topGroup;
        for (const Verdict::Marker& m : v.markers) {
            keptOf[m.group] += shown.count(m.name) ? 1 : 0;
            topGroup[m.group] = m.top;
        }
        std::string unanswer;
        if (!shown.count("zzb" + index) || !shown.count("zze" + index))
            unanswer = "its lines are not in g++'s output";
        for (const auto& [group, count] : keptOf)
            if (unanswer.empty() && (count > 1 || (topGroup[group] && count != 1)))
                unanswer = "g++'s output keeps " + std::to_string(count) + " branches of its group " +
                           std::to_string(group);
        if (!unanswer.empty()) {
            if (unanswered++ == 0)
                firstUnanswered = "chain " + index + " (flags of set " + std::to_string(v.flagSet) + "): " + unanswer;
            continue;
        }
        ++compared;
        std::map<int, int> live;
        bool anyDropped = false;
        std::string why;
        for (const Verdict::Marker& m : v.markers) {
            const bool keeps = kept[v.flagSet].count(m.name) != 0;
            anyDropped = anyDropped || m.dropped;
            live[m.group] += m.dropped ? 0 : 1;
            if (keeps && m.dropped)
                why += " " + m.name + " (g++ keeps it, the reader drops it)";
        }
        bool whole = true;
        for (const auto& [group, count] : live)
            whole = whole && count <= 1;
        if (!why.empty()) {
            ++wrong;
            const size_t size = FileText(work + "/chains/c" + std::to_string(v.index) + ".cpp").size();
            if (!smallest || size < smallestSize) {
                smallest = &v;
                smallestSize = size;
                smallestWhy = why;
            }
        }
        if (whole) {
            ++decided;
            ++decidedByCategory[v.category];
        } else if (anyDropped) {
            ++partly;
        } else {
            ++undecided;
        }
        if (v.known) {
            ++knownChains;
            knownUndecided += whole ? 0 : 1;
            if (!whole)
                undecidedList << "chains/c" << v.index << ".cpp " << v.category << "\n";
        }
    }
    std::printf("%d chains compared (%d refused by g++, %d not answered): %d decided, %d partly decided, "
                "%d undecided, %d wrong\n",
                compared, refused, unanswered, decided, partly, undecided, wrong);
    std::printf("undecided where every macro is known: %d of %d (%.1f%%)\n", knownUndecided, knownChains,
                knownChains ? 100.0 * knownUndecided / knownChains : 0.0);
    for (const auto& [category, count] : decidedByCategory)
        std::printf("  %s: %d decided\n", category.c_str(), count);
    int failures = 0;
    if (smallest) {
        std::printf("FAIL: %d decided and wrong; the smallest, chain %d (%s, flags of set %d):%s\n", wrong,
                    smallest->index, smallest->category.c_str(), smallest->flagSet, smallestWhy.c_str());
        std::printf("--- flags:\n%s--- file:\n%s---\n",
                    FileText(work + "/batches/b" + std::to_string(smallest->flagSet) + ".flags").c_str(),
                    FileText(work + "/chains/c" + std::to_string(smallest->index) + ".cpp").c_str());
        ++failures;
    }
    for (const std::string& fault : batchFaults) {
        std::printf("FAIL: %s\n", fault.c_str());
        ++failures;
    }
    if (unanswered > 0) {
        std::printf("FAIL: %d chains g++ gave no answer for; the first, %s\n", unanswered, firstUnanswered.c_str());
        ++failures;
    }
    const int floor = static_cast<int>(verdicts.size() / 2);
    if (compared == 0 || compared < floor) {
        std::printf("FAIL: %d chains compared, fewer than %d\n", compared, std::max(floor, 1));
        ++failures;
    }
    for (const auto& [category, count] : decidedByCategory)
        if (count == 0) {
            std::printf("FAIL: no chain of the category %s decided\n", category.c_str());
            ++failures;
        }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer initializer;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 4 && args[0] == "generate") {
        std::string broken;
        if (args.size() >= 5 && args[4].compare(0, 8, "--break=") == 0)
            broken = args[4].substr(8);
        return Generate(std::stoi(args[1]), std::stoull(args[2]), args[3], broken);
    }
    if (args.size() == 2 && args[0] == "compare")
        return Compare(args[1]);
    std::cerr << "usage: decider_cpp generate COUNT SEED WORK [--break=glued|push_pop|undef|computed|undecided|nothing]"
                 " | compare WORK\n";
    return 2;
}
