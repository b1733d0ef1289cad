// A branch of "#ifdef NAME" that the build drops: where the build's command
// line is known whole and nothing read above defines NAME, the compiler
// reads no line of it, nor its #include. Wherever that isn't sure (no
// command line, a name of the compiler's or the toolkit's, a header above
// left unread, a test of more than one macro), both branches are read, as
// every other #if is.
#include "reading/text/SourceStructure.h"
#include "reading/structure_test_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The #include lines read, as written, each with its line from 1.
std::string IncludesRead(const SourceStructure& read)
{
    std::string out;
    for (const DeclaredName& include : read.includes)
        out += (out.empty() ? "" : " ") + include.name.utf8_string() + "@" + std::to_string(include.line + 1);
    return out;
}

// The includes of a project whose one header `header` (quoted by that
// path, and found there) holds `text`: an angled path stands outside the
// project, any other is found nowhere. Without a header, none is found.
IncludedFiles DroppedBranchProject(const wxString& header = wxString(), const std::string& text = std::string())
{
    return IncludedFiles(
        [header](const wxString&, const wxString& written) {
            IncludeFound found;
            found.outside = written.StartsWith("<");
            if (!header.empty() && written == "\"" + header + "\"")
                found.path = header;
            return found;
        },
        [header, text](const wxString& path, SourceLines* lines) {
            if (header.empty() || path != header)
                return false;
            *lines = TextLines(text);
            return true;
        });
}

// Which of the two branches' #includes ("a.h" and "b.h") were read, as
// written, in their order.
std::string DroppedBranchRead(const std::vector<DeclaredName>& includes)
{
    std::string read;
    for (const DeclaredName& include : includes)
        if (include.name == "\"a.h\"" || include.name == "\"b.h\"")
            read += (read.empty() ? "" : " ") + include.name.utf8_string();
    return read;
}

struct BranchCase
{
    const char* what;
    const char* file;
    const char* commandLine;  // the build's lines above the first, or nullptr: none known
    const char* read;         // the #include lines read
};

// "cfg.h" is a header of the project that defines WITH_GTK; "missing.h"
// is found nowhere.
const BranchCase kCases[] = {
    {"#ifdef of a macro nothing defines", "#ifdef WITH_GTK\n#include \"gtk.h\"\n#endif\n", "", ""},
    {"#if defined(...)", "#if defined(WITH_GTK)\n#include \"gtk.h\"\n#endif\n", "", ""},
    {"#if defined without parentheses", "#if defined WITH_GTK\n#include \"gtk.h\"\n#endif\n", "", ""},
    {"its #else is read", "#ifdef WITH_GTK\n#include \"gtk.h\"\n#else\n#include \"plain.h\"\n#endif\n", "",
     "\"plain.h\"@4"},
    {"#ifndef: the first branch, not the #else", "#ifndef WITH_GTK\n#include \"plain.h\"\n#else\n#include \"gtk.h\"\n#endif\n",
     "", "\"plain.h\"@2"},
    {"#if !defined(...)", "#if !defined(WITH_GTK)\n#else\n#include \"gtk.h\"\n#endif\n", "", ""},
    {"#elif defined(...)", "#if 0\n#elif defined(WITH_GTK)\n#include \"gtk.h\"\n#endif\n", "", ""},
    {"#elifdef after another undefined", "#ifdef WITH_QT\n#include \"qt.h\"\n#elifdef WITH_GTK\n#include \"gtk.h\"\n#endif\n",
     "", ""},
    {"undefined again by #undef", "#define WITH_GTK\n#undef WITH_GTK\n#ifdef WITH_GTK\n#include \"gtk.h\"\n#endif\n", "",
     ""},
    {"nested inside a dropped branch", "#ifdef WITH_GTK\n#ifdef OTHER\n#include \"a.h\"\n#endif\n#include \"gtk.h\"\n#endif\n",
     "", ""},
    // Read: the macro is or may be defined.
    {"defined by the command line", "#ifdef WITH_GTK\n#include \"gtk.h\"\n#endif\n", "#define WITH_GTK 1",
     "\"gtk.h\"@2"},
    {"defined by the file", "#define WITH_GTK\n#ifdef WITH_GTK\n#include \"gtk.h\"\n#endif\n", "", "\"gtk.h\"@3"},
    {"defined by a header read above", "#include \"cfg.h\"\n#ifdef WITH_GTK\n#include \"gtk.h\"\n#endif\n", "",
     "\"cfg.h\"@1 \"gtk.h\"@3"},
    {"defined in one branch only", "#ifdef A\n#define WITH_GTK 1\n#endif\n#ifdef WITH_GTK\n#include \"gtk.h\"\n#endif\n",
     "#define A 1", "\"gtk.h\"@5"},
    {"a header above left unread", "#include \"missing.h\"\n#ifdef WITH_GTK\n#include \"gtk.h\"\n#endif\n", "",
     "\"missing.h\"@1 \"gtk.h\"@3"},
    {"a header of the command line left unread", "#ifdef WITH_GTK\n#include \"gtk.h\"\n#endif\n",
     "#include \"missing.h\"", "\"gtk.h\"@2"},
    // The command's -imacros file, which the reader doesn't read, may
    // undefine what its -D defined (CommandLineLines).
    {"a -D that an -imacros file may undefine", "#ifdef WITH_GTK\n#include \"gtk.h\"\n#else\n#endif\n",
     "#define WITH_GTK 1\n#ifdef __imacros_may_undefine__\n#undef WITH_GTK\n#endif\n#include \"\"", "\"gtk.h\"@2"},
    {"no command line known", "#ifdef WITH_GTK\n#include \"gtk.h\"\n#endif\n", nullptr, "\"gtk.h\"@2"},
    {"a name of the compiler's", "#ifdef _WIN32\n#include \"w.h\"\n#endif\n#ifdef __APPLE__\n#include \"m.h\"\n#endif\n",
     "", "\"w.h\"@2 \"m.h\"@5"},
    {"names g++ defines in its GNU modes", "#ifdef linux\n#include \"l.h\"\n#endif\n#ifdef unix\n#include \"u.h\"\n#endif\n",
     "", "\"l.h\"@2 \"u.h\"@5"},
    {"a name of the toolkit's", "#ifdef wxUSE_GUI\n#include \"g.h\"\n#endif\n#ifdef WXUSINGDLL\n#include \"d.h\"\n#endif\n",
     "", "\"g.h\"@2 \"d.h\"@5"},
    // Dropped too: a name no macro can stand for is 0 in any condition.
    {"more than one macro tested", "#if defined(WITH_GTK) && defined(B)\n#include \"gtk.h\"\n#endif\n", "", ""},
    {"a value tested", "#if WITH_GTK\n#include \"gtk.h\"\n#endif\n", "", ""},
    {"a value tested, with no command line known", "#if WITH_GTK || defined B\n#include \"gtk.h\"\n#endif\n",
     nullptr, "\"gtk.h\"@2"},
};

TEST(CppDroppedBranch, AnIncludeInABranchTheBuildDropsIsNotRead)
{
    for (const BranchCase& c : kCases) {
        SCOPED_TRACE(c.what);
        IncludedFiles included = [](const wxString& path, SourceLines* lines) {
            if (path != "cfg.h")
                return false;
            *lines = TextLines("#define WITH_GTK 1");
            return true;
        };
        if (c.commandLine) {
            included.SetMacrosKnown(true);
            if (*c.commandLine)
                included.SetCommandLine(TextLines(c.commandLine));
        }
        EXPECT_EQ(IncludesRead(ReadCppStructure(TextLines(c.file), included)), c.read);
    }
}

// A header the reader doesn't read (a library's, the compiler's, the
// toolkit's) may define any macro: a test of a name nothing read defines
// is decided above its #include, and read both ways below it. The
// compiler's own headers define the names the rows test.
struct UnreadHeaderCase
{
    const char* header;  // as the #include writes it
    const char* test;    // the directive that tests the header's macro
};

const UnreadHeaderCase kUnreadHeaders[] = {
    {"<cstdio>", "#ifdef EOF"},       {"<cmath>", "#ifndef M_PI"},       {"<climits>", "#if defined(INT_MAX)"},
    {"<cstddef>", "#ifdef NULL"},     {"<cerrno>", "#ifdef EINVAL"},     {"<cassert>", "#if !defined assert"},
    {"<wx/wx.h>", "#ifdef WITH_GTK"}, {"<mylib/config.h>", "#ifdef MYLIB_SHARED"},
};

TEST(CppDroppedBranch, AHeaderNotReadMayDefineAnyMacro)
{
    // Angled paths are found in the compiler's or a library's folders,
    // outside the project; quoted ones beside the file.
    IncludedFiles included = DroppedBranchProject();
    included.SetMacrosKnown(true);
    for (const UnreadHeaderCase& c : kUnreadHeaders) {
        SCOPED_TRACE(c.header);
        const std::string test = std::string(c.test) + "\n#include \"a.h\"\n#else\n#include \"b.h\"\n#endif\n";
        const bool ndef = std::string(c.test).find("ndef") != std::string::npos ||
                          std::string(c.test).find('!') != std::string::npos;
        // Above the #include, nothing defines it.
        EXPECT_EQ(IncludesRead(ReadCppStructure(TextLines(test + "#include " + c.header + "\n"), included)),
                  std::string(ndef ? "\"a.h\"@2" : "\"b.h\"@4") + " " + c.header + "@6");
        // Below it, both branches.
        EXPECT_EQ(IncludesRead(ReadCppStructure(TextLines("#include " + std::string(c.header) + "\n" + test), included)),
                  std::string(c.header) + "@1 \"a.h\"@3 \"b.h\"@5");
    }
}

// A header the file reads decides by what stands above its #include; the
// same header read again with other macros, or without the build's, is
// read anew (a reading kept of it is taken only where it would come out
// the same).
TEST(CppDroppedBranch, AHeaderReadTwiceDecidesByTheMacrosOfEachPlace)
{
    IncludedFiles included = [](const wxString& path, SourceLines* lines) {
        if (path != "opt.h")
            return false;
        *lines = TextLines("#ifdef WITH_GTK\n#include \"gtk.h\"\n#endif\n");
        return true;
    };
    included.SetMacrosKnown(true);
    const std::shared_ptr<CppIncludedReadings> shared = MakeCppIncludedReadings();
    const auto gtkRead = [](const SourceStructure& read) {
        std::string out;
        for (const IncludedReading& file : read.includedFiles)
            for (const DeclaredName& include : file.structure->includes)
                out += file.path.utf8_string() + ":" + include.name.utf8_string() + " ";
        return out;
    };
    const SourceLines twice = TextLines("#include \"opt.h\"\n#define WITH_GTK\n#include \"opt.h\"\n");
    EXPECT_EQ(gtkRead(ReadCppStructure(twice, included, shared)), "opt.h:\"gtk.h\" ");
    // Without the build's macros (a header read on its own), both times.
    IncludedFiles header = included;
    header.SetMacrosKnown(false);
    EXPECT_EQ(gtkRead(ReadCppStructure(TextLines("#include \"opt.h\"\n"), header, shared)), "opt.h:\"gtk.h\" ");
    // And with them again, the first reading's answer.
    EXPECT_EQ(gtkRead(ReadCppStructure(TextLines("#include \"opt.h\"\n"), included, shared)), "");
}

}  // namespace

namespace {

// The compiler's own macros for the build's flags (reading/cppbuild/CompilerMacros.h)
// decide as the compiler does, below a header not read too; they are no
// file of the unit's nor a name of the user's.
TEST(CppDroppedBranch, TheCompilersOwnMacrosDecideAsTheBuildDoes)
{
    struct Case
    {
        const char* test;
        const char* read;  // with the compiler's macros known
    };
    const Case cases[] = {
        {"#if __cplusplus >= 201703L", "\"a.h\"@3"},
        {"#if __cplusplus > 201703L", "\"b.h\"@5"},
        {"#ifdef __x86_64__", "\"a.h\"@3"},
        {"#if defined(__GNUC__) && __GNUC__ >= 13", "\"b.h\"@5"},
        {"#ifndef __SIZE_MAX__", "\"b.h\"@5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.test);
        const std::string file =
            "#include <cstdio>\n" + std::string(c.test) + "\n#include \"a.h\"\n#else\n#include \"b.h\"\n#endif\n";
        IncludedFiles included = DroppedBranchProject();
        included.SetMacrosKnown(true);
        EXPECT_EQ(IncludesRead(ReadCppStructure(TextLines(file), included)), "<cstdio>@1 \"a.h\"@3 \"b.h\"@5");
        included.SetCompilerMacros(TextLines("#define __GNUC__ 12\n#define __cplusplus 201703L\n#define __x86_64__ 1\n"
                                             "#define __SIZE_MAX__ 0xffffffffffffffffUL\n"));
        const SourceStructure read = ReadCppStructure(TextLines(file), included);
        EXPECT_EQ(IncludesRead(read), "<cstdio>@1 " + std::string(c.read));
        EXPECT_TRUE(read.includedFiles.empty());
        EXPECT_EQ(FindTopName(read, "__cplusplus"), nullptr);
    }
}

}  // namespace

namespace {

// A guarded header included again, after the file undefined what it
// defines: the compiler leaves its text out, so the macro stays undefined;
// the reader, which reads the text again, doesn't take it as defined.
TEST(CppDroppedBranch, AGuardedHeaderIncludedAgainDefinesNothingForSure)
{
    IncludedFiles included = [](const wxString& path, SourceLines* lines) {
        if (path != "guard.h")
            return false;
        *lines = TextLines("#ifndef GUARD_H\n#define GUARD_H\n#define P1 1\n#endif\n");
        return true;
    };
    included.SetMacrosKnown(true);
    const char* file = "#include \"guard.h\"\n#undef P1\n#include \"guard.h\"\n#ifdef P1\n#include \"a.h\"\n#else\n"
                       "#include \"b.h\"\n#endif\n";
    EXPECT_EQ(IncludesRead(ReadCppStructure(TextLines(file), included)),
              "\"guard.h\"@1 \"guard.h\"@3 \"a.h\"@5 \"b.h\"@7");
    included.SetCommandLine(TextLines("#define P1 0"));
    EXPECT_EQ(IncludesRead(ReadCppStructure(TextLines(file), included)),
              "\"guard.h\"@1 \"guard.h\"@3 \"a.h\"@5 \"b.h\"@7");
}

}  // namespace

namespace {

// A library's defaults ("#ifndef P0" / "#define P0 2"): where the build
// may have defined P0 otherwise above, its value is not known for sure.
TEST(CppDroppedBranch, ADefaultOfAMacroThatMayBeDefinedIsNoValueForSure)
{
    IncludedFiles included = [](const wxString& path, SourceLines* lines) {
        if (path != "config.h")
            return false;
        *lines = TextLines("#pragma once\n#define LIB_VERSION 3\n#ifndef P0\n#define P0 2\n#endif\n");
        return true;
    };
    included.SetMacrosKnown(true);
    included.SetCommandLine(TextLines("#define P0 1\n#ifdef __imacros_may_undefine__\n#undef P0\n#endif\n#include \"\""));
    EXPECT_EQ(IncludesRead(ReadCppStructure(
                  TextLines("#include \"config.h\"\n#if P0 > 1\n#include \"a.h\"\n#else\n#include \"b.h\"\n#endif\n"),
                  included)),
              "\"config.h\"@1 \"a.h\"@3 \"b.h\"@5");
}

// Where what isn't read may define any macro (a file of macros the reader
// can't take, as -imacros gives), a default ("#ifndef P4" / "#define P4 2"
// with code after it) is no value for sure, in the file or in a header;
// a header's guard, which holds the whole file, is still taken, and so are
// the macros it defines.
TEST(CppDroppedBranch, ADefaultWhereAnyMacroMayBeDefinedIsNoValueForSure)
{
    struct Row
    {
        const char* what;
        bool macrosKnown;
        const char* above;     // the source's lines before the test
        const char* test;      // its #if
        const char* expected;  // the includes read
    };
    const Row rows[] = {
        {"the file's default, macros unknown", false, "#ifndef P4\n#define P4 2\n#endif\n", "#if P4 > 1",
         "\"a.h\"@5 \"b.h\"@7"},
        {"the file's default, macros known", true, "#ifndef P4\n#define P4 2\n#endif\n", "#if P4 > 1", "\"a.h\"@5"},
        // Defined either way, but a macro not known for sure is read as
        // one that may be undefined too: both branches, as the build may.
        {"defined either way", false, "#ifndef P4\n#define P4 2\n#endif\n", "#ifdef P4", "\"a.h\"@5 \"b.h\"@7"},
        {"a library's default, macros unknown", false, "#include \"config.h\"\n", "#if P4 > 1",
         "\"config.h\"@1 \"a.h\"@3 \"b.h\"@5"},
        {"a header's guard, macros unknown", false, "#include \"guard.h\"\n", "#if P1 > 1",
         "\"guard.h\"@1 \"a.h\"@3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        IncludedFiles included = [](const wxString& path, SourceLines* lines) {
            if (path == "config.h")
                *lines = TextLines("#pragma once\n#define LIB_VERSION 3\n#ifndef P4\n#define P4 2\n#endif\n#undef P1\n");
            else if (path == "guard.h")
                *lines = TextLines("#ifndef GUARD_H\n#define GUARD_H\n#define P1 3\nint guarded;\n#endif\n\n// end\n");
            else
                return false;
            return true;
        };
        included.SetMacrosKnown(row.macrosKnown);
        const std::string source =
            std::string(row.above) + row.test + "\n#include \"a.h\"\n#else\n#include \"b.h\"\n#endif\n";
        EXPECT_EQ(IncludesRead(ReadCppStructure(TextLines(source), included)), row.expected);
    }
}

}  // namespace

namespace {

// A header of "#pragma once" included again after the file undefined what
// it defines, its "#pragma once" in a branch the reader can't decide (of a
// macro of the compiler's, whose macros are not known): the compiler may
// read none of it, the reader reads it anew for its declarations, and
// takes its macros as not known for sure.
TEST(CppDroppedBranch, AHeaderOfPragmaOnceIncludedAgainDefinesNothingForSure)
{
    IncludedFiles included = [](const wxString& path, SourceLines* lines) {
        if (path != "once.h")
            return false;
        *lines = TextLines("#ifdef __GNUC__\n#pragma once\n#endif\n#define P2 1\n");
        return true;
    };
    included.SetMacrosKnown(true);
    EXPECT_EQ(IncludesRead(ReadCppStructure(TextLines("#include \"once.h\"\n#undef P2\n#include \"once.h\"\n#ifdef P2\n"
                                                      "#include \"a.h\"\n#else\n#include \"b.h\"\n#endif\n"),
                                            included)),
              "\"once.h\"@1 \"once.h\"@3 \"a.h\"@5 \"b.h\"@7");
}

// A header of "#pragma once" that undefines a macro, included a third
// time after the file defined it again, its "#pragma once" in a branch the
// reader can't decide: the compiler may read none of the later ones, so
// the macro may well be defined; each reading but the first leaves it not
// known for sure, even where the one before already had.
TEST(CppDroppedBranch, AHeaderOfPragmaOnceIncludedAgainUndefinesNothingForSure)
{
    IncludedFiles included = [](const wxString& path, SourceLines* lines) {
        if (path != "config.h")
            return false;
        *lines = TextLines("#ifdef __GNUC__\n#pragma once\n#endif\n#ifndef P1\n#define P1 2\n#endif\n#undef P1\n");
        return true;
    };
    included.SetMacrosKnown(true);
    EXPECT_EQ(IncludesRead(ReadCppStructure(
                  TextLines("#include \"config.h\"\n#define P1 1\n#include \"config.h\"\n#include \"config.h\"\n"
                            "#ifdef P1\n#include \"a.h\"\n#else\n#include \"b.h\"\n#endif\n"),
                  included)),
              "\"config.h\"@1 \"config.h\"@3 \"config.h\"@4 \"a.h\"@6 \"b.h\"@8");
}

// The pragmas a header uses to keep its macros to itself, read as the
// compiler reads them: "_Pragma(\"once\")" is "#pragma once"; a macro
// pushed and popped around a redefinition stands as it did before; and a
// header of "#pragma once" read on the build's way for sure is read by the
// compiler no more, so that what it defines or undefines holds no more
// when it is included again. "a.h" is the first branch of the test, "b.h"
// its #else.
TEST(CppDroppedBranch, ThePragmasAHeaderKeepsItsMacrosWithAreReadAsTheCompilerReadsThem)
{
    struct Row
    {
        const char* what;
        const char* header;  // h.h
        const char* source;  // the lines above the test
        const char* test;
        const char* read;    // of "a.h" and "b.h"
    };
    const Row rows[] = {
        {"_Pragma(\"once\") included again after an #undef", "_Pragma(\"once\")\n#define P2 1\n",
         "#include \"h.h\"\n#undef P2\n#include \"h.h\"\n", "#ifdef P2", "b.h"},
        {"_Pragma with blanks, included again", "  _Pragma ( \"once\" )\n#define P2 1\n",
         "#include \"h.h\"\n#undef P2\n#include \"h.h\"\n", "#ifdef P2", "b.h"},
        {"#pragma once after a comment, included again", "/* shop */ #pragma once // kept\n#define P2 1\n",
         "#include \"h.h\"\n#undef P2\n#include \"h.h\"\n", "#ifdef P2", "b.h"},
        {"#pragma once, an #undef of it included again", "#pragma once\n#undef P1\n",
         "#include \"h.h\"\n#define P1 1\n#include \"h.h\"\n#include \"h.h\"\n", "#ifdef P1", "a.h"},
        {"#pragma once around the inclusions of another", "#pragma once\n#include \"g.h\"\n#undef P1\n",
         "#include \"h.h\"\n#define P1 1\n#include \"g.h\"\n#include \"h.h\"\n", "#if P1 == 1", "a.h"},
        {"push, #undef, pop", "#pragma push_macro(\"P1\")\n#undef P1\n#pragma pop_macro(\"P1\")\n",
         "#define P1 1\n#include \"h.h\"\n", "#ifdef P1", "a.h"},
        {"push, redefined, pop", "#pragma push_macro( \"P1\" )\n#undef P1\n#define P1 2\n#pragma pop_macro(\"P1\")\n",
         "#define P1 1\n#include \"h.h\"\n", "#if P1 == 1", "a.h"},
        {"push of none, defined, pop", "#pragma push_macro(\"P1\")\n#define P1 2\n#pragma pop_macro(\"P1\")\n",
         "#include \"h.h\"\n", "#ifdef P1", "b.h"},
        {"pushed twice, popped once", "#pragma push_macro(\"P1\")\n#define P1 2\n#pragma push_macro(\"P1\")\n"
         "#define P1 3\n#pragma pop_macro(\"P1\")\n", "#include \"h.h\"\n", "#if P1 == 2", "a.h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string header = row.header;
        IncludedFiles included = [header](const wxString& path, SourceLines* lines) {
            if (path == "h.h")
                *lines = TextLines(header);
            else if (path == "g.h")
                *lines = TextLines("#pragma once\n#include \"h.h\"\nint g;\n");
            else
                return false;
            return true;
        };
        included.SetMacrosKnown(true);
        const std::string source = std::string(row.source) + row.test + "\n#include \"a.h\"\n#else\n#include \"b.h\"\n#endif\n";
        std::string read;
        for (const std::string name : {"a.h", "b.h"})
            if (IncludesRead(ReadCppStructure(TextLines(source), included)).find("\"" + name + "\"") != std::string::npos)
                read += (read.empty() ? "" : " ") + name;
        EXPECT_EQ(read, row.read);
    }
}

}  // namespace

namespace {

// A header the reader doesn't read may #undef or redefine what stands
// above its #include, not only define: a macro of the command line, of the
// file or of a header read is no value for sure below it. A computed
// include ("#include HDR") may be any file, and may change the compiler's
// own macros too; a header written by name leaves those as the compiler
// set them. What the file defines below it is known again.
struct ChangedBelowCase
{
    const char* what;
    const char* commandLine;  // the build's lines above the first
    const char* above;        // the file's lines above the test
    const char* test;         // the directive tested
    const char* read;         // of "a.h" (the first branch) and "b.h" (the #else)
};

const ChangedBelowCase kChangedBelow[] = {
    {"a computed include may redefine the file's macro", "", "#define FOO 1\n#define HDR \"h.h\"\n#include HDR\n",
     "#if FOO == 1", "\"a.h\" \"b.h\""},
    {"a computed include may undefine the command line's", "#define FOO 1", "#define HDR \"h.h\"\n#include HDR\n",
     "#ifdef FOO", "\"a.h\" \"b.h\""},
    {"a computed include may undefine the compiler's own", "", "#define HDR \"h.h\"\n#include HDR\n",
     "#ifdef __x86_64__", "\"a.h\" \"b.h\""},
    {"a header not read may undefine the command line's", "#define FOO 1", "#include <lib.h>\n", "#ifdef FOO",
     "\"a.h\" \"b.h\""},
    {"a header not read may redefine a header's read above", "", "#include \"cfg.h\"\n#include <lib.h>\n",
     "#if WITH_GTK == 1", "\"a.h\" \"b.h\""},
    {"a header found nowhere may redefine the file's", "", "#define FOO 2\n#include \"missing.h\"\n", "#if FOO > 1",
     "\"a.h\" \"b.h\""},
    {"a header not read in one branch only", "#define FOO 1", "#ifdef wxUSE_GUI\n#include <lib.h>\n#endif\n", "#ifdef FOO",
     "\"a.h\" \"b.h\""},
    // Decided still.
    {"the compiler's own below a header by name", "", "#include <lib.h>\n", "#ifdef __x86_64__", "\"a.h\""},
    {"the file's macro defined below it", "", "#include <lib.h>\n#define FOO 1\n", "#if FOO == 1", "\"a.h\""},
    {"the command line's above a header read", "#define FOO 1", "#include \"cfg.h\"\n", "#ifdef FOO", "\"a.h\""},
    {"a computed include in a branch the build drops", "#define FOO 1", "#if 0\n#include HDR\n#endif\n", "#ifdef FOO",
     "\"a.h\""},
};

TEST(CppDroppedBranch, AHeaderNotReadMayUndefineOrRedefine)
{
    IncludedFiles included = DroppedBranchProject("cfg.h", "#define WITH_GTK 1");
    included.SetMacrosKnown(true);
    included.SetCompilerMacros(TextLines("#define __GNUC__ 12\n#define __x86_64__ 1\n"));
    for (const ChangedBelowCase& c : kChangedBelow) {
        SCOPED_TRACE(c.what);
        IncludedFiles build = included;
        if (*c.commandLine)
            build.SetCommandLine(TextLines(c.commandLine));
        const std::string file =
            std::string(c.above) + c.test + "\n#include \"a.h\"\n#else\n#include \"b.h\"\n#endif\n";
        EXPECT_EQ(DroppedBranchRead(ReadCppStructure(TextLines(file), build).includes), c.read);
    }
}

}  // namespace

namespace {

// Where a header not read above leaves the build's -D or the file's macros
// not known for sure, the build's compiler says what stands at the #if
// (IncludedFiles::MacrosAt, over the file's lines above it): each is as
// it says, or none. It is asked only on the way the build takes, once for
// the headers above.
TEST(CppDroppedBranch, TheCompilerSaysWhatAHeaderNotReadLeft)
{
    struct Case
    {
        const char* what;
        const char* above;  // the file's lines above the test
        const char* said;   // the compiler's answer; nullptr: none came
        const char* test;
        const char* read;  // of "a.h" and "b.h"
        int asks;          // how many times the compiler was asked
    };
    const Case cases[] = {
        {"the -D as it was", "#include <lib.h>\n", "#define FOO 1", "#ifdef FOO", "\"a.h\"", 1},
        {"the file's, redefined", "#define BAR 1\n#include <lib.h>\n", "#define FOO 1\n#define BAR 2", "#if BAR == 1",
         "\"b.h\"", 1},
        // Every macro that stands is said: one not said is none.
        {"undefined by the header", "#include <lib.h>\n", "#define OTHER 1", "#ifdef FOO", "\"b.h\"", 1},
        {"no answer", "#include <lib.h>\n", nullptr, "#ifdef FOO", "\"a.h\" \"b.h\"", 1},
        {"said twice: not settled", "#include <lib.h>\n", "#define FOO 1\n#define FOO 0", "#if FOO == 1",
         "\"a.h\" \"b.h\"", 1},
        {"nothing to settle: not asked", "", "#define FOO 1", "#ifdef FOO", "\"a.h\"", 0},
        {"inside a branch the build may not take: not asked", "#ifdef wxUSE_GUI\n#include <lib.h>\n",
         "#define FOO 1", "#ifdef FOO", "\"a.h\" \"b.h\"", 0},
        {"asked once for the headers above", "#include <lib.h>\n#if FOO\n#endif\n#if FOO\n#endif\n", "#define FOO 1",
         "#ifdef FOO", "\"a.h\"", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IncludedFiles included = DroppedBranchProject();
        included.SetMacrosKnown(true);
        included.SetCommandLine(TextLines("#define FOO 1"));
        int asks = 0;
        SourceLines asked;
        included.SetMacrosAt([&](const SourceLines& lines, wxString*) -> std::optional<SourceLines> {
            ++asks;
            asked = lines;
            if (!c.said)
                return std::nullopt;
            return TextLines(c.said);
        });
        const std::string file = std::string(c.above) + c.test + "\n#include \"a.h\"\n#else\n#include \"b.h\"\n#endif\n" +
                                 (std::string(c.above).find("wxUSE_GUI") != std::string::npos ? "#endif\n" : "");
        EXPECT_EQ(DroppedBranchRead(ReadCppStructure(TextLines(file), included).includes), c.read);
        EXPECT_EQ(asks, c.asks);
        // The lines above the first #if it was asked at.
        if (asks == 1 && std::string(c.above).find("#if") == std::string::npos) {
            std::string above = c.above;
            above.pop_back();
            EXPECT_EQ(asked, TextLines(above));
        }
    }
}

// The #if in a header the file includes: the compiler is asked over the
// file's lines up to the #include and the header's up to the #if, where
// the header stands beside the file (its quoted #includes are found as
// from the file's folder, where the copy's are); a header in another
// folder would find its own elsewhere: not asked.
// A name the compiler, asked below a header not read, doesn't list is one
// the build leaves undefined there ("#ifdef NDEBUG" of a Debug build below
// <wx/defs.h>), where the build's command line is known whole: asked even
// where no macro read above was left unsure. Without an answer, or without
// the command line, both branches are read.
TEST(CppDroppedBranch, ANameTheCompilerDoesntListBelowAHeaderNotReadIsUndefined)
{
    struct Case
    {
        const char* what;
        const char* commandLine;
        bool known;         // the command line is known whole
        const char* said;   // nullptr: no answer
        const char* read;
    };
    const Case cases[] = {
        {"a Debug build, nothing of its own", "", true, "#define __GNUC__ 12", "\"b.h\""},
        {"a Debug build with a -D", "#define SHOP 1", true, "#define SHOP 1", "\"b.h\""},
        {"a Release build", "#define NDEBUG 1", true, "#define NDEBUG 1", "\"a.h\""},
        // Defined where the reader doesn't know what it stands for: both.
        {"the header defines it", "", true, "#define NDEBUG 1", "\"a.h\" \"b.h\""},
        {"no answer", "", true, nullptr, "\"a.h\" \"b.h\""},
        {"the command line not known whole", "", false, "#define __GNUC__ 12", "\"a.h\" \"b.h\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IncludedFiles included = DroppedBranchProject();
        included.SetMacrosKnown(c.known);
        included.SetCommandLine(TextLines(c.commandLine));
        included.SetMacrosAt([&](const SourceLines&, wxString*) -> std::optional<SourceLines> {
            if (!c.said)
                return std::nullopt;
            return TextLines(c.said);
        });
        const std::string file = "#include <wx/defs.h>\n#ifdef NDEBUG\n#include \"a.h\"\n#else\n#include \"b.h\"\n#endif\n";
        EXPECT_EQ(DroppedBranchRead(ReadCppStructure(TextLines(file), included).includes), c.read);
    }
}

// The compiler is asked over the lines above the place with the #ifs
// open there ended, as the reader's own reading of the directives finds
// them: not one in a comment, one whose word a backslash continues, those
// of the file that includes a header as well as the header's.
TEST(CppDroppedBranch, TheLinesTheCompilerIsAskedOverEndTheIfsOpenThere)
{
    IncludedFiles included = DroppedBranchProject(
        "shop.h", "#ifndef SHOP_H\n#define SHOP_H\n/* #if X\n#ifdef Y */\n#include <lib.h>\n#if FOO\n#endif\n#endif\n");
    included.SetMacrosKnown(true);
    included.SetCommandLine(TextLines("#define FOO 1"));
    SourceLines asked;
    included.SetMacrosAt([&](const SourceLines& lines, wxString*) -> std::optional<SourceLines> {
        asked = lines;
        return TextLines("#define FOO 1");
    });
    ReadCppStructure(TextLines("# \\\n  ifdef FOO // a test\n#include \"shop.h\"\n#endif\n"), included);
    EXPECT_EQ(asked, TextLines("# \\\n  ifdef FOO // a test\n#ifndef SHOP_H\n#define SHOP_H\n/* #if X\n#ifdef Y */\n"
                               "#include <lib.h>\n#endif\n#endif"));
}

TEST(CppDroppedBranch, TheCompilerIsAskedInAHeaderOnlyBesideTheFile)
{
    struct Case
    {
        const char* header;  // its path, as the file includes it
        const char* read;    // of "a.h" and "b.h"
        int asks;
    };
    const Case cases[] = {{"shop.h", "\"a.h\"", 1}, {"sub/shop.h", "\"a.h\" \"b.h\"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        IncludedFiles included = DroppedBranchProject(
            c.header, "#include <lib.h>\n#ifdef FOO\n#include \"a.h\"\n#else\n#include \"b.h\"\n#endif\n");
        included.SetMacrosKnown(true);
        included.SetCommandLine(TextLines("#define FOO 1"));
        int asks = 0;
        SourceLines asked;
        included.SetMacrosAt([&](const SourceLines& lines, wxString*) -> std::optional<SourceLines> {
            ++asks;
            asked = lines;
            return TextLines("#define FOO 1");
        });
        const std::string file = "#include \"" + std::string(c.header) + "\"\nint x;\n";
        std::string read;
        for (const IncludedReading& reading : ReadCppStructure(TextLines(file), included).includedFiles) {
            const std::string header = DroppedBranchRead(reading.structure->includes);
            read += (read.empty() || header.empty() ? "" : " ") + header;
        }
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(asks, c.asks);
        // The file's lines above its #include (none), then the header's.
        if (asks == 1) {
            EXPECT_EQ(asked, TextLines("#include <lib.h>"));
        }
    }
}

}  // namespace
