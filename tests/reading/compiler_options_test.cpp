// A compiler's command line read as its driver reads it: command lines as
// CMake, meson and Bear write them for gcc and for clang, with and without
// a precompiled header, and each form of the options that decide where
// headers are found and what stands above the source's first line.
#include "reading/CompilerOptions.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace compiler_options_test {

// Fills in the test's own folder. The tables below are built before that folder exists, so their
// paths hold "{tree}", and the test passes the command and the expected text alike through here
// just before it uses them.
std::string InTree(std::string text, const std::string& tree)
{
    const std::string mark = "{tree}";
    // The search goes on after the text put in, so a folder whose own name held the mark could not
    // make the loop endless. With "/tmp/x" for the mark at 2 in "-I{tree}/src", the next search
    // starts at 8.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + tree.size()))
        text.replace(at, mark.size(), tree);
    return text;
}

// The flags as lines, each list in the order the compiler searches it.
std::string Described(const CompileFlags& flags, const wxString& directory)
{
    std::string text;
    // An empty item stands for a header that can't be read. Written as "(unread)", it shows up in
    // a comparison instead of as an option with nothing after it.
    const auto add = [&text](const char* what, const std::vector<wxString>& list) {
        for (const wxString& item : list)
            text += std::string(what) + " " + (item.empty() ? "(unread)" : item.ToStdString()) + "\n";
    };
    // The lists are written in this fixed order, whatever the order in the command, so the
    // expected texts must follow it. Order counts within a list: in the sysroot case -I../inc
    // comes after two system folders in the command, yet stands before them in the expected text.
    add("-iquote", flags.quoted);
    add("-I", flags.user);
    add("-isystem", flags.system);
    add("-idirafter", flags.after);
    // Defines and undefines share one list, so the order between them is kept. The value is
    // written as the parser left it: the 1 in "-D SHOP_DEBUG=1" has to come from reading "-D
    // SHOP_DEBUG", as nothing here supplies it.
    for (const CompileFlags::Define& define : flags.defines)
        text += define.undefine ? "-U " + define.name.ToStdString() + "\n"
                                : "-D " + (define.name + "=" + define.value).ToStdString() + "\n";
    add("-imacros", flags.macroFiles);
    add("-include", flags.forced);
    // The sysroot and the switches below it write a line only when they are set, so a case whose
    // expected text lacks the line also checks that the option was not read by mistake.
    if (!flags.sysroot.empty())
        text += "sysroot " + flags.sysroot.ToStdString() + "\n";
    if (flags.noStandardFolders)
        text += "nostdinc\n";
    if (flags.noStandardCxxFolders)
        text += "nostdinc++\n";
    // Written only when an option moved the command elsewhere, so the cases without
    // -working-directory need no line for it.
    if (flags.commandDirectory != directory)
        text += "directory " + flags.commandDirectory.ToStdString() + "\n";
    return text;
}

// One command line and what must be read from it. Both texts may hold "{tree}", and a new row
// needs no code of its own.
struct OptionsCase
{
    const char* what;
    // The command, run in {tree}/build.
    std::string command;
    // The whole output of Described, compared exactly: each line ends with a newline, and an
    // option read that should have been passed over fails the case.
    std::string flags;
};

// The mark "{pch}" stands right against "-MD", so a text put there must end with a blank, while an
// empty one leaves the command as it is. The paths after -MT, -MF and -o are values to be passed
// over.
const char kCMakeGcc[] =
    "/usr/bin/c++ -DWXUSINGDLL -D__WXGTK__ -I{tree}/src -isystem /usr/lib/x86_64-linux-gnu/wx/include/gtk3-unicode-3.2 "
    "-isystem /usr/include/wx-3.2 -g -std=gnu++17 {pch}-MD -MT CMakeFiles/shop.dir/src/shop.cpp.o "
    "-MF CMakeFiles/shop.dir/src/shop.cpp.o.d -o CMakeFiles/shop.dir/src/shop.cpp.o -c {tree}/src/shop.cpp";
// The defines open the command but close this text, as Described writes the folders first. Both
// are given without a value and so read as 1.
const char kCMakeFlags[] = "-I {tree}/src\n-isystem /usr/lib/x86_64-linux-gnu/wx/include/gtk3-unicode-3.2\n"
                           "-isystem /usr/include/wx-3.2\n-D WXUSINGDLL=1\n-D __WXGTK__=1\n";

// Replaces the first match alone, which is enough for the compiler's name and the one "{pch}" of a
// command. InTree is the one that replaces every mark.
std::string Replaced(std::string text, const std::string& what, const std::string& with)
{
    const size_t at = text.find(what);
    // Without the check a text that lacks the mark would make replace throw, and as the tables are
    // filled before main, the test program would end before any test ran.
    return at == std::string::npos ? text : text.replace(at, what.size(), with);
}

// Built at start-up from the text above and used by kCases below. Objects of one source file are
// set up in the order they are written, so this, kMeson and kPch must stay above kCases.
const std::string kCMakeClang = Replaced(kCMakeGcc, "/usr/bin/c++", "/usr/bin/clang++");
const std::string kMeson = "c++ -Ishop.p -I. -I.. -I../src -Isrc -fdiagnostics-color=always -D_FILE_OFFSET_BITS=64 "
                           "-Wall -Winvalid-pch -O0 -g {pch}-isystem/usr/include/wx-3.2 -pthread -MD "
                           "-MQ shop.p/src_shop.cpp.o -MF shop.p/src_shop.cpp.o.d -o shop.p/src_shop.cpp.o "
                           "-c ../src/shop.cpp";
// (A folder "." or ".." is kept as written below the directory.)
const char kMesonFlags[] = "-I {tree}/build/shop.p\n-I {tree}/build/.\n-I {tree}/build/..\n-I {tree}/src\n"
                           "-I {tree}/build/src\n"
                           "-isystem /usr/include/wx-3.2\n-D _FILE_OFFSET_BITS=64\n";
// Still holds "{tree}", which InTree fills in later. SetUp writes this header. In the clang case
// it is named twice, by -include-pch with ".pch" added and by -include, and the expected text
// lists it once.
const std::string kPch = "{tree}/build/CMakeFiles/shop.dir/cmake_pch.hxx";

// Some rows check that an option's place matters. In "-Iq -I- -Ib", q moves to the quoted list and
// b stays in the user's. "-iwithprefix lost" stands before any -iprefix and gives nothing; after
// "-iprefix /opt/shop/", "-iwithprefixbefore include" gives /opt/shop/include among the -I folders
// and "-iwithprefix late" gives /opt/shop/late among the last. Words for the preprocessor are read
// after the driver's, so first.h comes before shop_config.h.
const OptionsCase kCases[] = {
    {"CMake, gcc", Replaced(kCMakeGcc, "{pch}", ""), kCMakeFlags},
    {"CMake, gcc, a precompiled header (its .gch beside)",
     Replaced(kCMakeGcc, "{pch}", "-Winvalid-pch -include " + kPch + " "),
     (kCMakeFlags + ("-include " + kPch + "\n"))},
    {"CMake, clang", Replaced(kCMakeClang, "{pch}", ""), kCMakeFlags},
    {"CMake, clang, a precompiled header: the header it was made from forced through -Xclang",
     Replaced(kCMakeClang, "{pch}",
              "-Winvalid-pch -Xclang -include-pch -Xclang " + kPch + ".pch -Xclang -include -Xclang " + kPch + " ")
         ,
     (kCMakeFlags + ("-include " + kPch + "\n"))},
    {"meson, gcc", Replaced(kMeson, "{pch}", ""), kMesonFlags},
    {"meson, gcc, a precompiled header, found through its folder",
     Replaced(kMeson, "{pch}", "-fpch-preprocess -include shop_pch.h "),
     (kMesonFlags + std::string("-include shop_pch.h\n"))},
    {"meson, clang, a precompiled header alone, its header not beside it: one that can't be read",
     Replaced(Replaced(kMeson, "c++", "clang++"), "{pch}", "-include-pch shop.p/shop_pch.h.pch "),
     kMesonFlags + std::string("-include (unread)\n")},
    {"a precompiled header alone, its header beside it",
     "clang++ -include-pch lone/shop_pch.h.pch -include late.h -c ../src/shop.cpp",
     "-include {tree}/build/lone/shop_pch.h\n-include late.h\n"},
    {"Bear: the words as the compiler was run",
     "/usr/bin/g++ -c -Wall -I /p/include -D SHOP_DEBUG -D 'SHOP_NAME=\"Shop floor\"' -o shop.o shop.cpp",
     "-I /p/include\n-D SHOP_DEBUG=1\n-D SHOP_NAME=\"Shop floor\"\n"},
    {"Bear: clang with a plugin of the compiler proper",
     "/usr/bin/clang++ -Xclang -load -Xclang ./check.so -Xclang -add-plugin -Xclang shop-check -Xclang "
     "-plugin-arg-shop-check -Xclang -Iarg -I../inc -c shop.cpp",
     "-I {tree}/inc\n"},
    {"-idirafter, and clang's -isystem-after, searched after the system's",
     "g++ -idirafter ../late -isystem-after /opt/late -idirafter/opt/joined -c a.cpp",
     "-idirafter {tree}/late\n-idirafter /opt/late\n-idirafter /opt/joined\n"},
    {"-imacros, apart, joined and long", "g++ -imacros config.h -imacrosjoined.h --imacros=more.h --imacros last.h",
     "-imacros config.h\n-imacros joined.h\n-imacros more.h\n-imacros last.h\n"},
    {"-include, joined and long", "g++ --include=a.h --include b.h -includec.h -c x.cpp",
     "-include a.h\n-include b.h\n-include c.h\n"},
    {"the long forms of -I, -D and -U",
     "g++ --include-directory=../a --include-directory ../b --include-directory-after=/late --define-macro=X=2 "
     "--define-macro Y --undefine-macro=Z -c x.cpp",
     "-I {tree}/a\n-I {tree}/b\n-idirafter /late\n-D X=2\n-D Y=1\n-U Z\n"},
    {"the preprocessor's own words, read after the driver's",
     "gcc -Wp,-D_FORTIFY_SOURCE=2,-D_GLIBCXX_ASSERTIONS -Xpreprocessor -include -Xpreprocessor shop_config.h "
     "-include first.h -c a.cpp",
     "-D _FORTIFY_SOURCE=2\n-D _GLIBCXX_ASSERTIONS=1\n-include first.h\n-include shop_config.h\n"},
    {"options passed over with their values",
     "clang++ -Xassembler -I/asm -Xlinker -L/lib -arch x86_64 -target x86_64-linux-gnu -mllvm -x86-asm-syntax=intel "
     "--param max-inline-insns-single=100 -aux-info proto.h -x c++ -MT -Iobj.o -o shop.o -Xclang -main-file-name "
     "-Xclang shop.cpp -I../inc -c shop.cpp",
     "-I {tree}/inc\n"},
    {"no option is read as a shorter one", "clang++ -imultilib lib -iprefix-less -iquote q -c a.cpp",
     "-iquote {tree}/build/q\n"},
    {"a sysroot: = and $SYSROOT, clang's -iwithsysroot",
     "clang++ --sysroot=/sdk -I=/usr/include/shop -isystem $SYSROOT/usr/include/extra -iwithsysroot /usr/include/other "
     "-I../inc -c a.cpp",
     "-I /sdk/usr/include/shop\n-I {tree}/inc\n-isystem /sdk/usr/include/extra\n-isystem /sdk/usr/include/other\n"
     "sysroot /sdk\n"},
    {"-isysroot before --sysroot, whatever their order", "g++ -isysroot /headers --sysroot /sdk -I=/inc -c a.cpp",
     "-I /headers/inc\nsysroot /headers\n"},
    {"without a sysroot, = is a folder's name", "g++ -I=inc -c a.cpp", "-I {tree}/build/=inc\n"},
    {"-nostdinc", "g++ -nostdinc -isystem /usr/include -c a.cpp", "-isystem /usr/include\nnostdinc\n"},
    {"-nostdinc++, and clang's -stdlib++-isystem",
     "clang++ -nostdinc++ -stdlib++-isystem /opt/libcxx/include -c a.cpp",
     "-isystem /opt/libcxx/include\nnostdinc++\n"},
    {"clang's -working-directory", "clang++ -working-directory /elsewhere -I inc -include cfg.h -c a.cpp",
     "-I /elsewhere/inc\n-include cfg.h\ndirectory /elsewhere\n"},
    {"gcc's -I-: the folders before it for quoted paths only", "g++ -Iq -I- -Ib -c a.cpp",
     "-iquote {tree}/build/q\n-I {tree}/build/b\n"},
    {"-iprefix and the folders below it; none without it",
     "g++ -iwithprefix lost -iprefix /opt/shop/ -iwithprefixbefore include -iwithprefix late -c a.cpp",
     "-I /opt/shop/include\n-idirafter /opt/shop/late\n"},
    {"an option at the command's end, its value missing", "g++ -c a.cpp -Iinc -include", "-I {tree}/build/inc\n"},
    {"-- ends the options", "clang++ -Iinc -c -- -Inot.cpp", "-I {tree}/build/inc\n"},
    {"response files, nested, relative to the entry's directory",
     "clang++ @CMakeFiles/includes.rsp -DLAST -c a.cpp",
     "-I {tree}/inc\n-isystem /opt/my dir\n-D NESTED=1\n-D LAST=1\n-include cfg file.h\n"},
    {"a response file that is a FIFO, is missing or is too large: one that can't be read",
     "g++ @fifo.rsp @missing.rsp @large.rsp -Iinc -c a.cpp", "-I {tree}/build/inc\n-include (unread)\n"},
};

class CompilerOptions : public testing::Test
{
protected:
    // Makes the files that the rows name. An ASSERT that fails here keeps the test's body from
    // running against half a tree.
    void SetUp() override
    {
        m_tree = TempDir().ToStdString();
        // Parents come before their children, as mkdir makes one level. It also fails on a folder
        // that is already there, so each test needs a TempDir without "build" in it.
        for (const char* folder : {"/build", "/build/CMakeFiles", "/build/CMakeFiles/shop.dir", "/build/lone"})
            ASSERT_EQ(::mkdir((m_tree + folder).c_str(), 0755), 0);
        // These decide how a precompiled header is read: lone/shop_pch.h lets
        // "lone/shop_pch.h.pch" be read as its header, while shop.p/shop_pch.h is left out, so the
        // meson case for clang expects "(unread)".
        for (const char* file : {"/build/CMakeFiles/shop.dir/cmake_pch.hxx", "/build/lone/shop_pch.h"})
            ASSERT_TRUE(WriteFileBytes(m_tree + file, "#include <wx/wx.h>\n"));
        // The nested file is named from the build folder, not from the folder of the file that
        // names it: looked for beside includes.rsp it would be CMakeFiles/CMakeFiles/nested.rsp,
        // and the expected NESTED would be missing.
        ASSERT_TRUE(WriteFileBytes(m_tree + "/build/CMakeFiles/includes.rsp",
                                   "-I../inc\n-isystem '/opt/my dir'\n@CMakeFiles/nested.rsp\n"));
        ASSERT_TRUE(WriteFileBytes(m_tree + "/build/CMakeFiles/nested.rsp", "-DNESTED -include \"cfg file.h\"\n"));
        // Opening a FIFO to read waits for a writer, and none comes here: code that opened it
        // plainly would hang the test.
        ASSERT_EQ(::mkfifo((m_tree + "/build/fifo.rsp").c_str(), 0644), 0);
        // Five MiB of blanks with an option at the end. Were the file read after all, the flags
        // would gain the folder "large".
        ASSERT_TRUE(WriteFileBytes(m_tree + "/build/large.rsp", std::string(5 * 1024 * 1024, ' ') + "-Ilarge"));
    }

    // Given both to the parser and to Described, which compares against it.
    wxString Directory() const { return wxString::FromUTF8(m_tree + "/build"); }

    std::string m_tree;
};

TEST_F(CompilerOptions, ReadsTheCommandLinesOfTheBuildsAsTheDriverDoes)
{
    for (const OptionsCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // The tree's path is put in before the command is split, so it must hold no blank or
        // quote. The split takes the shell's quotes away: 'SHOP_NAME="Shop floor"' becomes one
        // word that keeps its double quotes.
        const CompileFlags flags = CompileFlagsFromWords(ShellWords(InTree(c.command, m_tree)), Directory());
        EXPECT_EQ(Described(flags, Directory()), InTree(c.flags, m_tree)) << c.command;
    }
}

// A response file that names itself twice doubles at each level: the
// files read are bounded, and what is past the bound can't be read.
TEST_F(CompilerOptions, ResponseFilesAreBoundedHoweverTheyNest)
{
    // Each reading of the file adds one SELF, so the number of defines counts the readings: 1, 2,
    // 4 and 8 of them make 15 after four levels.
    ASSERT_TRUE(WriteFileBytes(m_tree + "/build/self.rsp", "-DSELF @self.rsp @self.rsp\n"));
    const CompileFlags flags = CompileFlagsFromWords({"g++", "@self.rsp"}, Directory());
    // More than 8 shows that nested files are followed for some levels; the 64 leaves room for the
    // exact bound to change without touching the test.
    EXPECT_GT(flags.defines.size(), 8u);
    EXPECT_LE(flags.defines.size(), 64u);
    // However many names lie past the bound, they leave a single unread header between them, as
    // the three bad files of the last row in kCases do.
    ASSERT_EQ(flags.forced.size(), 1u);
    EXPECT_EQ(flags.forced[0], "");
}

struct ResponseWordsCase
{
    // The file's bytes once C++ has taken its own escapes: the first row reads -I'my dir' and
    // "-DA=\"b\"", then a line end of CR and LF. The CR must part words too, or it would cling to
    // the word before it. In the second row '' still makes a word, an empty one.
    const char* text;
    std::vector<std::string> words;
};

// As gcc splits a response file: a backslash takes the next character
// inside quotes too, and a file of blanks holds no word.
const ResponseWordsCase kResponseWords[] = {
    {"-I'my dir'  \"-DA=\\\"b\\\"\"\r\n\t-DLAST\n", {"-Imy dir", "-DA=\"b\"", "-DLAST"}},
    {"a\\ b 'x\\'y' '' -DZ\\n", {"a b", "x'y", "", "-DZn"}},
    {" \n\t ", {}},
    {"'unclosed word", {"unclosed word"}},
};

// A plain TEST, as it needs no tree. Its suite has a name of its own because googletest fails a
// suite that mixes TEST with the TEST_F of a fixture.
TEST(CompilerOptionsWords, SplitsAResponseFileAsGccDoes)
{
    for (const ResponseWordsCase& c : kResponseWords)
        EXPECT_EQ(ResponseFileWords(c.text), c.words) << c.text;
}

// Above the source's first line: the macros, then the -imacros files (which
// the reader can't take apart from their declarations: files found
// nowhere), then the forced headers, a precompiled header's first.
TEST(CompilerOptionsWords, WritesTheMacroFilesAndForcedHeadersAboveTheFirstLine)
{
    // The precompiled header is the last option here but must come out before b.h. No header is
    // expected at /none/p.h, so it counts as unread.
    const CompileFlags flags =
        CompileFlagsFromWords({"clang++", "-DA", "-include", "b.h", "-imacros", "m.h", "-include-pch", "/none/p.h.pch"},
                              "/p");
    // The first empty include is for m.h, the second for the precompiled header.
    const SourceLines expected = {"#define A 1", "#include \"\"", "#include \"\"", "#include \"b.h\""};
    EXPECT_EQ(CommandLineLines(flags), expected);
}

struct FoldersCase
{
    const char* what;
    std::vector<std::string> words;
    std::vector<std::string> folders;
};

// Plays the compiler's answer. The two folders with "c++" in their path are those that -nostdinc++
// takes away, and the order is kept in the expected lists.
const std::vector<wxString> kCompilerFolders = {"/usr/include/c++/12", "/usr/include/x86_64-linux-gnu/c++/12",
                                                "/usr/lib/gcc/x86_64-linux-gnu/12/include", "/usr/include"};

// The folder /x is missing from the first row's result, as a command's own folders are not part of
// it. With the sysroot "/sdk/" the four folders become eight, and its closing slash is not
// doubled: /sdk/usr/include, then /usr/include. With "/" both forms would be the same path, so the
// four stay four.
const FoldersCase kFolders[] = {
    {"as the compiler lists them",
     {"g++", "-I/x"},
     {"/usr/include/c++/12", "/usr/include/x86_64-linux-gnu/c++/12", "/usr/lib/gcc/x86_64-linux-gnu/12/include",
      "/usr/include"}},
    {"-nostdinc: none", {"g++", "-nostdinc"}, {}},
    {"clang's -nostdlibinc: none", {"clang++", "-nostdlibinc"}, {}},
    {"-nostdinc++: none of the C++ library's",
     {"g++", "-nostdinc++"},
     {"/usr/lib/gcc/x86_64-linux-gnu/12/include", "/usr/include"}},
    {"a sysroot: each below it, then itself",
     {"g++", "--sysroot=/sdk/"},
     {"/sdk/usr/include/c++/12", "/usr/include/c++/12", "/sdk/usr/include/x86_64-linux-gnu/c++/12",
      "/usr/include/x86_64-linux-gnu/c++/12", "/sdk/usr/lib/gcc/x86_64-linux-gnu/12/include",
      "/usr/lib/gcc/x86_64-linux-gnu/12/include", "/sdk/usr/include", "/usr/include"}},
    {"the sysroot /: as listed",
     {"g++", "-isysroot", "/"},
     {"/usr/include/c++/12", "/usr/include/x86_64-linux-gnu/c++/12", "/usr/lib/gcc/x86_64-linux-gnu/12/include",
      "/usr/include"}},
};

TEST(CompilerOptionsWords, TheCompilersOwnFoldersAsTheFlagsHaveThemSearched)
{
    for (const FoldersCase& c : kFolders) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> folders;
        for (const wxString& folder : CompilerFoldersOf(CompileFlagsFromWords(c.words, "/p"), kCompilerFolders))
            folders.push_back(folder.ToStdString());
        // The whole list is compared, so a folder out of order or listed twice fails the row.
        EXPECT_EQ(folders, c.folders);
    }
}

}  // namespace compiler_options_test
