// A compiler's command line read as its driver reads it: command lines as
// CMake, meson and Bear write them for gcc and for clang, with and without
// a precompiled header, and each form of the options that decide where
// headers are found and what stands above the source's first line.
#include "reading/cppbuild/CompileCommands.h"
#include "reading/cppbuild/CompilerOptions.h"
#include "reading/text/RegularFiles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace compiler_options_test {

// Puts the tree's path in for each "{tree}" mark. A row can so be written before its temporary
// folder exists, and both its command and its expected flags go through here.
std::string InTree(std::string text, const std::string& tree)
{
    const std::string mark = "{tree}";
    // The search goes on past the path just put in, so that path isn't scanned again. A tree whose
    // own path held the mark couldn't make the loop run without end.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + tree.size()))
        text.replace(at, mark.size(), tree);
    return text;
}

// The flags as lines, each list in the order the compiler searches it.
std::string Described(const CompileFlags& flags, const wxString& directory)
{
    std::string text;
    // Each list item becomes a line of its own behind the option's name. An empty name is how the
    // parsed flags carry a forced file that can't be read, so it is written as "(unread)" to show
    // in a failed comparison.
    const auto add = [&text](const char* what, const std::vector<wxString>& list) {
        for (const wxString& item : list)
            text += std::string(what) + " " + (item.empty() ? "(unread)" : item.ToStdString()) + "\n";
    };
    add("-iquote", flags.quoted);
    add("-I", flags.user);
    add("-isystem", flags.system);
    add("-idirafter", flags.after);
    // A macro's last state decides its line: `-DY` shows as "-D Y=1", since an option without a
    // value defines 1, and `-UZ` shows as "-U Z". Macros keep the order they have in the list,
    // which is part of what the rows check.
    for (const CompileFlags::Define& define : flags.defines)
        text += define.undefine ? "-U " + define.name.ToStdString() + "\n"
                                : "-D " + (define.name + "=" + define.value).ToStdString() + "\n";
    add("-imacros", flags.macroFiles);
    add("-include", flags.forced);
    // The sysroot, the two -nostdinc forms and the directory add a line just where they are set or
    // differ, so that a plain command's expected text needs none of them.
    if (!flags.sysroot.empty())
        text += "sysroot " + flags.sysroot.ToStdString() + "\n";
    if (flags.noStandardFolders)
        text += "nostdinc\n";
    if (flags.noStandardCxxFolders)
        text += "nostdinc++\n";
    // The directory is written when the command moved it, as `-working-directory /elsewhere` does.
    // A row without that line therefore also checks that the directory was left as it was given.
    if (flags.commandDirectory != directory)
        text += "directory " + flags.commandDirectory.ToStdString() + "\n";
    return text;
}

// One command line and the text that Described must give for it. Both are kept with their "{tree}"
// marks until the test runs.
struct OptionsCase
{
    const char* what;
    // The command, run in {tree}/build.
    std::string command;
    // The lines stand in the order Described writes its lists, not in the command's order: a
    // `-isystem` before a `-I` in the command is still expected after it here. Within one list the
    // command's order holds, but for words given to the preprocessor, which come last.
    std::string flags;
};

// The "{pch}" slot stands right against "-MD" without a blank, so the text put there must be empty
// or end in a blank. Otherwise its last word and "-MD" would run together into one.
const char kCMakeGcc[] =
    "/usr/bin/c++ -DWXUSINGDLL -D__WXGTK__ -I{tree}/src -isystem /usr/lib/x86_64-linux-gnu/wx/include/gtk3-unicode-3.2 "
    "-isystem /usr/include/wx-3.2 -g -std=gnu++17 {pch}-MD -MT CMakeFiles/shop.dir/src/shop.cpp.o "
    "-MF CMakeFiles/shop.dir/src/shop.cpp.o.d -o CMakeFiles/shop.dir/src/shop.cpp.o -c {tree}/src/shop.cpp";
// What a row adds is appended to this text. That works for a forced header because Described
// writes "-include" after the folders and the macros.
const char kCMakeFlags[] = "-I {tree}/src\n-isystem /usr/lib/x86_64-linux-gnu/wx/include/gtk3-unicode-3.2\n"
                           "-isystem /usr/include/wx-3.2\n-D WXUSINGDLL=1\n-D __WXGTK__=1\n";

// Replaces the first place where `what` stands and leaves the text as it is where there is none.
// One replacement is enough for the templates, which hold one "{pch}" slot and name their compiler
// once, at the start.
std::string Replaced(std::string text, const std::string& what, const std::string& with)
{
    const size_t at = text.find(what);
    return at == std::string::npos ? text : text.replace(at, what.size(), with);
}

// This string, kMeson and kPch must stay above kCases: objects of a namespace are built in the
// order they are defined in a file, and kCases copies their text while it is built.
const std::string kCMakeClang = Replaced(kCMakeGcc, "/usr/bin/c++", "/usr/bin/clang++");
// Unlike the CMake line, this one has relative folders and a joined `-isystem/usr/include/wx-3.2`.
// Run in {tree}/build, `-I../src` is expected as {tree}/src, while a bare `-I..` stays
// {tree}/build/.. in the flags.
const std::string kMeson = "c++ -Ishop.p -I. -I.. -I../src -Isrc -fdiagnostics-color=always -D_FILE_OFFSET_BITS=64 "
                           "-Wall -Winvalid-pch -O0 -g {pch}-isystem/usr/include/wx-3.2 -pthread -MD "
                           "-MQ shop.p/src_shop.cpp.o -MF shop.p/src_shop.cpp.o.d -o shop.p/src_shop.cpp.o "
                           "-c ../src/shop.cpp";
// (A folder "." or ".." is kept as written below the directory.)
const char kMesonFlags[] = "-I {tree}/build/shop.p\n-I {tree}/build/.\n-I {tree}/build/..\n-I {tree}/src\n"
                           "-I {tree}/build/src\n"
                           "-isystem /usr/include/wx-3.2\n-D _FILE_OFFSET_BITS=64\n";
// The header itself, without ".gch" or ".pch". SetUp writes a file at this path, so the rows that
// force it name a header that is there. Its mark is expanded later, together with the row that
// holds it.
const std::string kPch = "{tree}/build/CMakeFiles/shop.dir/cmake_pch.hxx";

// Two rows traced. With `--sysroot=/sdk`, `-I=/usr/include/shop` becomes /sdk/usr/include/shop;
// without a sysroot `-I=inc` is a folder called "=inc". In the row of macros defined again, A, B,
// F and C keep the places where they first stood. A ends as 3 because `-Wp,` words are read after
// the driver's own, so its `-DA=3` comes later than `-DA=2`; B and F end undefined.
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
    {"a macro defined again: once, with its last -D or -U, where it first stood",
     "g++ -DA=1 -DB -DF(x)=x -DA=2 -UB -Wp,-DA=3 -DC -UF -c a.cpp", "-D A=3\n-U B\n-U F\n-D C=1\n"},
    {"an option at the command's end, its value missing", "g++ -c a.cpp -Iinc -include", "-I {tree}/build/inc\n"},
    {"-- ends the options", "clang++ -Iinc -c -- -Inot.cpp", "-I {tree}/build/inc\n"},
    {"response files, nested, relative to the entry's directory",
     "clang++ @CMakeFiles/includes.rsp -DLAST -c a.cpp",
     "-I {tree}/inc\n-isystem /opt/my dir\n-D NESTED=1\n-D LAST=1\n-include cfg file.h\n"},
    {"a response file that is a FIFO, is missing or is too large: one that can't be read",
     "g++ @fifo.rsp @missing.rsp @large.rsp -Iinc -c a.cpp", "-I {tree}/build/inc\n-include (unread)\n"},
};

// Gives each test a fresh tree with the files that the command rows name. The parser looks at the
// disk for response files and for the header beside a precompiled one, so the rows' results depend
// on what is written here and on what is left out.
class CompilerOptions : public testing::Test
{
protected:
    void SetUp() override
    {
        m_tree = TempDir().ToStdString();
        // Parents come before the folders in them, because mkdir makes one level at a time. A
        // failed assertion here ends SetUp, and the test's body is then not run.
        for (const char* folder : {"/build", "/build/CMakeFiles", "/build/CMakeFiles/shop.dir", "/build/lone"})
            ASSERT_EQ(::mkdir((m_tree + folder).c_str(), 0755), 0);
        // The headers are written but no ".pch" file is: `-include-pch lone/shop_pch.h.pch` is
        // resolved to the header beside it. No shop.p/shop_pch.h is made, and so meson's clang row
        // expects "(unread)". Adding that file would change the row's result.
        for (const char* file : {"/build/CMakeFiles/shop.dir/cmake_pch.hxx", "/build/lone/shop_pch.h"})
            ASSERT_TRUE(WriteFileBytes(m_tree + file, "#include <wx/wx.h>\n"));
        // The nested file is named from the build folder, as "CMakeFiles/nested.rsp", though the
        // file naming it is in CMakeFiles already. Resolving it against the naming file's own
        // folder would look in CMakeFiles/CMakeFiles and lose `-DNESTED` and the forced header.
        ASSERT_TRUE(WriteFileBytes(m_tree + "/build/CMakeFiles/includes.rsp",
                                   "-I../inc\n-isystem '/opt/my dir'\n@CMakeFiles/nested.rsp\n"));
        ASSERT_TRUE(WriteFileBytes(m_tree + "/build/CMakeFiles/nested.rsp", "-DNESTED -include \"cfg file.h\"\n"));
        // Nothing ever writes to this FIFO, so a plain open for reading would wait without end.
        // The row that names it passes just when the reader sees what kind of file it is before it
        // reads.
        ASSERT_EQ(::mkfifo((m_tree + "/build/fifo.rsp").c_str(), 0644), 0);
        // 5 MiB of blanks are more than the reader takes of one file. The option stands at the
        // very end, so a reader that took the file whole would show an extra "-I
        // {tree}/build/large" line.
        ASSERT_TRUE(WriteFileBytes(m_tree + "/build/large.rsp", std::string(5 * 1024 * 1024, ' ') + "-Ilarge"));
    }

    // Passed both to the parser and to Described. With one value in both places, Described's
    // "directory" line appears just for a command that changes the directory itself.
    wxString Directory() const { return wxString::FromUTF8(m_tree + "/build"); }

    std::string m_tree;
};

TEST_F(CompilerOptions, ReadsTheCommandLinesOfTheBuildsAsTheDriverDoes)
{
    for (const OptionsCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // The marks are expanded before the command is split, so the tree's path must hold no
        // blank, quote or backslash: the splitting would act on them, and the words would no
        // longer match the expected text.
        const CompileFlags flags = CompileFlagsFromWords(ShellWords(InTree(c.command, m_tree)), Directory());
        EXPECT_EQ(Described(flags, Directory()), InTree(c.flags, m_tree)) << c.command;
    }
}

// Writes `text` so many times on end, with nothing between the copies. A separator must be part of
// the text itself, as the blank in "-DX " is.
std::string Repeated(const std::string& text, size_t times)
{
    std::string out;
    // The whole size is taken at once: 500,000 copies of the 4 bytes "-DX " are 2,000,000 bytes,
    // which would otherwise be copied again at each growth of the string.
    out.reserve(text.size() * times);
    for (size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

// The kinds of the cuts, in their order, as a line.
std::string CutKinds(const CompileFlags& flags)
{
    using Why = CompileFlags::Cut::Why;
    // A kind with no row in this table adds nothing to the line, and a test comparing the line
    // wouldn't show that such a cut was made. A new kind needs its name here.
    static const std::pair<Why, const char*> kNames[] = {
        {Why::kUnreadable, "unreadable"},     {Why::kNotRegular, "not regular"}, {Why::kFileTooLarge, "file too large"},
        {Why::kCommandTooLarge, "too large"}, {Why::kTooDeep, "too deep"},       {Why::kTooManyFiles, "too many files"},
        {Why::kNamesItself, "names itself"},  {Why::kTooManyWords, "too many words"},
        {Why::kEndsAtNul, "ends at nul"},
    };
    std::string text;
    // Cuts are written in the order the parser noted them, which the expected texts rely on. A
    // file is cut down to its last name, since the folder differs from run to run; a cut of the
    // command itself has no file and is written as its kind alone, such as "too many words".
    for (const CompileFlags::Cut& cut : flags.cuts)
        for (const auto& [why, name] : kNames)
            if (why == cut.why)
                text += (text.empty() ? "" : ", ") + std::string(name) + (cut.file.empty() ? "" : " " + cut.file.AfterLast('/').ToStdString());
    return text;
}

// A set of files, a command that names them, and the exact counts expected of the reading. The
// counts show where the reading stopped, which the flags alone wouldn't: thousands of equal -D
// words leave one macro.
struct BoundCase
{
    const char* what;
    // The files in {tree}/build, by name.
    std::vector<std::pair<std::string, std::string>> files;
    // The command's words past the compiler's.
    std::vector<std::string> words;
    // What was read: response files, the deepest, words (past the
    // compiler's), macros kept, cuts.
    int read;
    // A file named by the command itself is at depth 1, and one it names is at depth 2. Where no
    // response file was read the depth is 0, even if missing ones were looked for.
    int depth;
    // The "@file" words count too. For self.rsp that gives 4: the command's "@self.rsp", then
    // "-DSELF" and the two "@self.rsp" in the file, which are counted though they aren't followed.
    size_t taken;
    // Counts different macros, not -D words: a file read many times, or "-DX" repeated to the
    // bound, adds one.
    size_t defines;
    // Written as CutKinds writes them. The same cut of the same file stands once, however often it
    // is met: self.rsp names itself twice and is expected once.
    const char* cuts;
};

// A chain of response files: each holds "-D" of its number and names the
// next `times` times; the last names nothing.
std::vector<std::pair<std::string, std::string>> Chain(int length, int times)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 1; i <= length; ++i) {
        std::string text = "-DL" + std::to_string(i);
        // The test of `i < length` leaves the last file without a successor, so the chain ends by
        // itself. Chain(12, 2) starts with "-DL1 @l2.rsp @l2.rsp" in l1.rsp and ends with just
        // "-DL12" in l12.rsp.
        for (int j = 0; i < length && j < times; ++j)
            text += " @l" + std::to_string(i + 1) + ".rsp";
        files.emplace_back("l" + std::to_string(i) + ".rsp", text + "\n");
    }
    return files;
}

// 64 KiB under the bound of a single file, so that the file still fits after its "-DB1" is added.
// Each file passes alone, and what stops the reading is the sum: four are read, and the fifth
// would take the command past its bound of bytes.
const size_t kBigFile = commandline::kMaxResponseFileBytes - 64 * 1024;

// Built on first use, not as the program starts: its files are some 30 MB,
// and every copy of the program a death test starts would build them.
const std::vector<BoundCase>& Bounds()
{
    // The doubling chain in numbers: files are read depth first, so l9.rsp is refused at depth 9
    // before 64 files are reached. A file may be read again when it isn't inside itself, so 64
    // reads cover eight different files and eight macros. Each holds 3 words, and with the
    // command's own that makes 1 + 64 * 3 = 193. In the row of missing files all 1000 words are
    // taken, but after the bound of files no further one is looked for.
    static const std::vector<BoundCase> cases = {
        {"a file that names itself twice is read once",
         {{"self.rsp", "-DSELF @self.rsp @self.rsp\n"}},
         {"@self.rsp"},
         1, 1, 4, 1,
         "names itself self.rsp"},
        {"two files that name each other, each read once",
         {{"a.rsp", "-DA @b.rsp\n"}, {"b.rsp", "-DB @./a.rsp -DLAST\n"}},
         {"@a.rsp"},
         2, 2, 6, 3,
         "names itself a.rsp"},
        {"each file names the next twice: files doubling at each level, read up to the bound of files",
         Chain(12, 2),
         {"@l1.rsp"},
         64, 8, 1 + 64 * 3, 8,
         "too deep l9.rsp, too many files l8.rsp"},
        {"a chain deeper than the bound, read to the bound",
         Chain(12, 1),
         {"@l1.rsp", "-DAFTER"},
         8, 8, 2 + 8 * 2, 9,
         "too deep l9.rsp"},
        {"2 MB of -D words: read to the bound of words",
         {{"words.rsp", Repeated("-DX ", 500000)}},
         {"@words.rsp", "-DAFTER"},
         1, 1, 50000, 1,
         "too many words words.rsp"},
        {"2 MB of -D words naming itself at its end",
         {{"words.rsp", Repeated("-DX ", 500000) + "@words.rsp\n"}},
         {"@words.rsp"},
         1, 1, 50000, 1,
         "too many words words.rsp"},
        {"more words than the bound in the command itself",
         {},
         std::vector<std::string>(100001, "-DX"),
         0, 0, 50000, 1,
         "too many words"},
        {"files of nearly 4 MB each: read up to the bound of a command's bytes",
         {{"big1.rsp", std::string(kBigFile, ' ') + "-DB1"},
          {"big2.rsp", std::string(kBigFile, ' ') + "-DB2"},
          {"big3.rsp", std::string(kBigFile, ' ') + "-DB3"},
          {"big4.rsp", std::string(kBigFile, ' ') + "-DB4"},
          {"big5.rsp", std::string(kBigFile, ' ') + "-DB5"}},
         {"@big1.rsp", "@big2.rsp", "@big3.rsp", "@big4.rsp", "@big5.rsp"},
         4, 1, 9, 4,
         "too large big5.rsp"},
        {"a thousand missing files: looked for up to the bound of files",
         {},
         std::vector<std::string>(1000, "@missing.rsp"),
         0, 0, 1000, 0,
         "unreadable missing.rsp, too many files missing.rsp"},
    };
    return cases;
}

// However the response files nest, what is read stays within the bounds,
// counted (files, depth, bytes, words and the looks at files), so that a
// broken bound fails its row and nothing else: the files are read from a
// stack of their own, never from a recursion that a broken bound would
// overflow.
TEST_F(CompilerOptions, ResponseFilesAreBoundedHoweverTheyNest)
{
    for (const BoundCase& c : Bounds()) {
        SCOPED_TRACE(c.what);
        // The row's place in the table names its folder. Rows use the same file names with other
        // contents, as words.rsp in two of them, so a shared folder would mix them up. The
        // subtraction is valid because Bounds() gives the same vector at each call.
        const std::string dir = m_tree + "/bounds" + std::to_string(&c - Bounds().data());
        ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
        for (const auto& [name, text] : c.files)
            ASSERT_TRUE(WriteFileBytes(dir + "/" + name, text));
        // The first word is taken as the compiler and isn't counted in `read.words`. Without it
        // the row's first word would be taken for the compiler and lost.
        std::vector<std::string> words = {"g++"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        // The counter runs on from earlier rows and tests, so the looks of this row are the
        // difference between two readings. Nothing that visits files may be put between them
        // except the call being measured.
        const unsigned long looksBefore = RegularFileVisits();
        const CompileFlags flags = CompileFlagsFromWords(words, wxString::FromUTF8(dir));
        const unsigned long looks = RegularFileVisits() - looksBefore;

        // Looks are bounded apart from files read, since a missing file costs a look without ever
        // counting as read. A thousand missing names give 0 files read, yet the looks must stop at
        // the bound.
        EXPECT_LE(looks, static_cast<unsigned long>(commandline::kMaxResponseFiles));
        EXPECT_LE(flags.read.files, commandline::kMaxResponseFiles);
        EXPECT_LE(flags.read.depth, commandline::kMaxResponseDepth);
        EXPECT_LE(flags.read.bytes, commandline::kMaxResponseBytes);
        EXPECT_LE(flags.read.words, commandline::kMaxCommandWords);
        // The bounds above would also hold for a reader that gave up too early. The exact counts
        // make sure that everything within the bounds is still taken.
        EXPECT_EQ(flags.read.files, c.read);
        EXPECT_EQ(flags.read.depth, c.depth);
        EXPECT_EQ(flags.read.words, c.taken);
        EXPECT_EQ(flags.defines.size(), c.defines);
        EXPECT_EQ(CutKinds(flags), c.cuts);
        // What wasn't read may hold anything: names are written in full.
        EXPECT_EQ(flags.forced.empty() ? wxString("(none)") : flags.forced[0], "");
    }
}

// Files with NUL bytes, a command that names them, and the flags and cuts expected. The contents
// must be made with Bytes wherever they hold a NUL.
struct NulCase
{
    const char* what;
    // The files in the case's folder, by name.
    std::vector<std::pair<std::string, std::string>> files;
    // The command's words past the compiler's.
    std::vector<std::string> words;
    // The macros read, as Described writes them, and the cuts.
    const char* flags;
    const char* cuts;
};

// A text with NUL bytes, written as "\0" in the literal.
template <size_t N>
std::string Bytes(const char (&text)[N])
{
    // The length is given because a string made from the pointer alone would end at the first NUL.
    // N counts the literal's closing NUL, which is left off: "-DB\0-DC" has an N of 8 and gives 7
    // bytes. In such a literal no digit from 0 to 7 may follow "\0" directly, since the language
    // would read it as part of the escape.
    return std::string(text, N - 1);
}

// As g++ 12 takes each (g++ -dM -E @FILE - </dev/null): a response file's
// text ends at its first NUL byte, wherever it stands, and the command goes
// on after it.
const NulCase kNulCases[] = {
    {"a -D after the NUL byte", {{"nul.rsp", Bytes("-DA=1\0 -DB=2")}}, {"@nul.rsp"}, "-D A=1\n", "ends at nul nul.rsp"},
    {"a NUL byte in a word and in a line before others",
     {{"nul.rsp", Bytes("-DA=1 -DC=3\0 -DB=2\n-DD=4")}},
     {"@nul.rsp", "-DZ"},
     "-D A=1\n-D C=3\n-D Z=1\n",
     "ends at nul nul.rsp"},
    {"a NUL byte inside quotes ends the word", {{"nul.rsp", Bytes("-DA=\"x\0y\" -DB=2")}}, {"@nul.rsp"}, "-D A=x\n",
     "ends at nul nul.rsp"},
    {"a NUL byte first: nothing read of the file", {{"nul.rsp", Bytes("\0-DB=2")}}, {"@nul.rsp", "-DZ"}, "-D Z=1\n",
     "ends at nul nul.rsp"},
    {"a nested file ends at its NUL byte, the file that names it goes on",
     {{"outer.rsp", "-DA @inner.rsp -DE\n"}, {"inner.rsp", Bytes("-DB\0-DC")}},
     {"@outer.rsp"},
     "-D A=1\n-D B=1\n-D E=1\n",
     "ends at nul inner.rsp"},
};

// What follows a NUL byte is no option of the compiler's, so it hides none
// from the wizards: no forced file that can't be read, and names stay as
// plain as the options make them.
TEST_F(CompilerOptions, AResponseFileIsReadUpToItsNulByteAsGccReadsIt)
{
    for (const NulCase& c : kNulCases) {
        SCOPED_TRACE(c.what);
        // A folder for each row, as several rows write a nul.rsp of their own. kNulCases is an
        // array, so the row's index is its address less the array's start.
        const std::string dir = m_tree + "/nul" + std::to_string(&c - kNulCases);
        ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
        for (const auto& [name, text] : c.files)
            ASSERT_TRUE(WriteFileBytes(dir + "/" + name, text));
        std::vector<std::string> words = {"g++"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        const CompileFlags flags = CompileFlagsFromWords(words, wxString::FromUTF8(dir));
        // The whole description is compared, so an option read from behind the NUL or an added
        // "-include (unread)" line fails the row. The folder given to the parser is passed here
        // too, which keeps the "directory" line out.
        EXPECT_EQ(Described(flags, wxString::FromUTF8(dir)), c.flags);
        EXPECT_EQ(CutKinds(flags), c.cuts);
    }
}

// Like BoundCase, but read by way of a database on the disk and judged by the notes a user would
// see instead of by counts.
struct NoteCase
{
    const char* what;
    // The files below {tree}/build, by name.
    std::vector<std::pair<std::string, std::string>> files;
    // The entry's command, run in {tree}/build.
    std::string command;
    // Whole notes in the order they are given. An empty list expects silence, as for a response
    // file that was read to its end.
    std::vector<std::string> notes;
};

// Ten files, each named from the build folder and each adding a folder of its own. The reading
// stops after c8.rsp, so c9.rsp is the one to be noted; c10.rsp is never reached, and its
// `-I../include` is lost without a note of its own.
std::vector<std::pair<std::string, std::string>> DeepChain()
{
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 1; i <= 10; ++i)
        files.emplace_back("rsp/c" + std::to_string(i) + ".rsp",
                           i < 10 ? "-Idir" + std::to_string(i) + " @rsp/c" + std::to_string(i + 1) + ".rsp\n"
                                  : std::string("-I../include\n"));
    return files;
}

// Built on first use, as Bounds() is.
const std::vector<NoteCase>& Notes()
{
    // The oversized file is one byte past the bound, which checks the bound's edge. The note for a
    // NUL byte is the one cut here that doesn't end with "names are written in full": the compiler
    // stops at the same place, so nothing it would see is unknown.
    static const std::vector<NoteCase> cases = {
        {"a response file read whole: no note", {{"rsp/flags.rsp", "-Iinc -DA\n"}}, "g++ @rsp/flags.rsp -c ../src/a.cpp", {}},
        {"a chain of response files 10 deep: the file past the bound is named",
         DeepChain(),
         "g++ @rsp/c1.rsp -c ../src/a.cpp",
         {"build/compile_commands.json: the response file build/rsp/c9.rsp is not read: it is nested more than 8 deep; "
          "names are written in full."}},
        {"a response file that names itself",
         {{"rsp/self.rsp", "-DSELF @rsp/self.rsp\n"}},
         "g++ @rsp/self.rsp -c ../src/a.cpp",
         {"build/compile_commands.json: the response file build/rsp/self.rsp is read once: it is named again within itself; "
          "names are written in full."}},
        {"2 MB of words",
         {{"words.rsp", Repeated("-DX ", 500000)}},
         "g++ @words.rsp -c ../src/a.cpp",
         {"build/compile_commands.json: the response file build/words.rsp is read only in part: the command holds more than "
          "the 50,000 words the wizards read; names are written in full."}},
        {"a missing response file and one that is too large, each named",
         {{"large.rsp", std::string(commandline::kMaxResponseFileBytes + 1, ' ')}},
         "g++ @gone.rsp @large.rsp -c ../src/a.cpp",
         {"build/compile_commands.json: the response file build/gone.rsp is not read: it is not there or can't be read; "
          "names are written in full.",
          "build/compile_commands.json: the response file build/large.rsp is not read: it is larger than the 4 MB the "
          "wizards read of one; names are written in full."}},
        {"a response file with a NUL byte, read up to it as the compiler reads it",
         {{"rsp/nul.rsp", Bytes("-Iinc\0 -DA\n")}},
         "g++ @rsp/nul.rsp -c ../src/a.cpp",
         {"build/compile_commands.json: the response file build/rsp/nul.rsp is read up to the NUL byte it holds, where the "
          "compiler stops reading it too; what follows is not read."}},
    };
    return cases;
}

// Where a command is read short, the wizards' notes name the response file
// (in the project's tree, as the database is named) and say that names are
// written in full.
TEST(CompilerOptionsNotes, NameTheResponseFileWhereACommandIsReadShort)
{
    for (const NoteCase& c : Notes()) {
        SCOPED_TRACE(c.what);
        const std::string tree = TempDir().ToStdString();
        // The source and the build are in sibling folders, which makes the expected notes carry
        // "build/" before the database and the response files: both are named from the tree's top.
        for (const char* folder : {"/build", "/build/rsp", "/src"})
            ASSERT_EQ(::mkdir((tree + folder).c_str(), 0755), 0);
        ASSERT_TRUE(WriteFileBytes(tree + "/src/a.cpp", "int main() {}\n"));
        // The command is put into the JSON as it stands, without escaping. A row's command must
        // therefore hold no double quote or backslash, or the database would no longer be the JSON
        // the row means. Options that need quoting belong in a response file.
        ASSERT_TRUE(WriteFileBytes(tree + "/build/compile_commands.json",
                                   R"([{"directory": ")" + tree + R"(/build", "file": "../src/a.cpp", "command": ")" +
                                       c.command + R"("}])"));
        for (const auto& [name, text] : c.files)
            ASSERT_TRUE(WriteFileBytes(tree + "/build/" + name, text));
        CompileFlags flags;
        std::vector<wxString> notes;
        // The call is given the source alone, so the reader has to find the database in the build
        // folder by itself and match its "../src/a.cpp", relative to the entry's directory, to the
        // path asked for.
        ASSERT_TRUE(ReadCompileFlags(wxString::FromUTF8(tree + "/src/a.cpp"), &flags, &notes));
        std::vector<std::string> written;
        for (const wxString& note : notes)
            written.push_back(note.ToStdString());
        EXPECT_EQ(written, c.notes);
    }
}

// A response file's text and the words it must split into, checked without any file on the disk.
struct ResponseWordsCase
{
    std::string text;
    // An empty pair of quotes still gives a word, the empty one. A backslash before "n" gives a
    // plain "n", not a line's end, so `-DZ\n` becomes "-DZn". A quote that is never closed takes
    // the rest of the text as one word, and a NUL ends the text.
    std::vector<std::string> words;
};

// As gcc splits a response file: a backslash takes the next character
// inside quotes too, and a file of blanks holds no word.
const ResponseWordsCase kResponseWords[] = {
    {"-I'my dir'  \"-DA=\\\"b\\\"\"\r\n\t-DLAST\n", {"-Imy dir", "-DA=\"b\"", "-DLAST"}},
    {"a\\ b 'x\\'y' '' -DZ\\n", {"a b", "x'y", "", "-DZn"}},
    {" \n\t ", {}},
    {"'unclosed word", {"unclosed word"}},
    {Bytes("-DA=1\0 -DB=2"), {"-DA=1"}},
};

TEST(CompilerOptionsWords, SplitsAResponseFileAsGccDoes)
{
    for (const ResponseWordsCase& c : kResponseWords)
        EXPECT_EQ(ResponseFileWords(c.text), c.words) << c.text;
}

// A command line is split no further than one word past its bound (and
// the compiler's): a database entry of a million words costs no more.
TEST(CompilerOptionsWords, ACommandIsSplitNoFurtherThanOneWordPastItsBound)
{
    const size_t bound = commandline::kMaxCommandWords;
    // Counts on both sides of the bound of 50,000 words: 50,000 split into 50,001 with the
    // compiler's, 50,001 into 50,002, and 150,000 into 50,002 as well. The one word past the bound
    // has to be kept, for it is how the next step tells a command that was too long from one that
    // just fits.
    const struct
    {
        size_t words;  // past the compiler's
        size_t split;
    } cases[] = {{bound, bound + 1}, {bound + 1, bound + 2}, {3 * bound, bound + 2}};
    for (const auto& c : cases) {
        // The blank stands before each "-DX", so the first copy is parted from "g++" and the text
        // ends without a loose blank.
        const std::vector<std::string> words = ShellWords("g++" + Repeated(" -DX", c.words));
        EXPECT_EQ(words.size(), c.split) << c.words;
        const CompileFlags flags = CompileFlagsFromWords(words, "/p");
        // The extra word is dropped here: at most `bound` words are taken, and a cut is noted just
        // when there were more. A command of exactly the bound's length must give no cut.
        EXPECT_EQ(flags.read.words, std::min(c.words, bound)) << c.words;
        EXPECT_EQ(flags.cuts.size(), c.words > bound ? 1u : 0u) << c.words;
    }
}

// Above the source's first line: the macros, then the -imacros files (which
// the reader can't take apart from their declarations: files found
// nowhere, which may undefine the -D macros, as an #if the reader can't
// decide does), then the forced headers, a precompiled header's first.
TEST(CompilerOptionsWords, WritesTheMacroFilesAndForcedHeadersAboveTheFirstLine)
{
    // The options are given in an order unlike the one expected, with the precompiled header last,
    // so that the lines can't come out right by just following the command.
    const CompileFlags flags =
        CompileFlagsFromWords({"clang++", "-DA", "-include", "b.h", "-imacros", "m.h", "-include-pch", "/none/p.h.pch"},
                              "/p");
    // The first `#include ""` stands for m.h and the second for the precompiled header, whose p.h
    // isn't to be found in /none. An empty name is a file that can't be read. b.h comes last
    // although the command names it before both.
    const SourceLines expected = {"#define A 1",     "#ifdef __imacros_may_undefine__", "#undef A",
                                  "#endif",          "#include \"\"",                      "#include \"\"",
                                  "#include \"b.h\""};
    EXPECT_EQ(CommandLineLines(flags), expected);
}

// The flags of a command, the compiler's own list of folders, and the folders that are left to
// search once the flags are applied to that list.
struct FoldersCase
{
    const char* what;
    std::vector<std::string> words;
    // In the order of searching. Folders the command adds don't belong here: `-I/x` in the first
    // row leaves the list as the compiler gave it.
    std::vector<std::string> folders;
    // As the compiler lists them asked without flags; kCompilerFolders
    // where none.
    const std::vector<wxString>* listed = nullptr;
};

// The first two are the C++ library's, which -nostdinc++ takes out, the third is the compiler's
// own, and the last is the system's, the one a sysroot moves. Each row without a list of its own
// uses these four.
const std::vector<wxString> kCompilerFolders = {"/usr/include/c++/12", "/usr/include/x86_64-linux-gnu/c++/12",
                                                "/usr/lib/gcc/x86_64-linux-gnu/12/include", "/usr/include"};
// As Debian's gcc 12 and clang 14 list them.
const std::vector<wxString> kGccFolders = {"/usr/include/c++/12",
                                           "/usr/include/x86_64-linux-gnu/c++/12",
                                           "/usr/include/c++/12/backward",
                                           "/usr/lib/gcc/x86_64-linux-gnu/12/include",
                                           "/usr/local/include",
                                           "/usr/include/x86_64-linux-gnu",
                                           "/usr/include"};
// The first folder is spelled through "..": taken step by step it is /usr/include/c++/12. The
// sysroot row expects it back unchanged, so it has to be known as the C++ library's in this
// spelling too, and not be moved below /sdk for starting with /usr.
const std::vector<wxString> kClangFolders = {"/usr/bin/../lib/gcc/x86_64-linux-gnu/12/../../../../include/c++/12",
                                             "/usr/lib/llvm-14/lib/clang/14.0.6/include",
                                             "/usr/local/include",
                                             "/usr/include/x86_64-linux-gnu",
                                             "/usr/include"};

// A sysroot goes before the system's folders: with /sdk, /usr/local/include becomes
// /sdk/usr/local/include, while the C++ library's folders and the compiler's own stay. A slash at
// the sysroot's end isn't doubled: "/sdk/" gives /sdk/usr/include. The sysroot "/" changes
// nothing.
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
    {"a sysroot: the system's folder below it, the compiler's own and its C++ library's where they are",
     {"g++", "--sysroot=/sdk/"},
     {"/usr/include/c++/12", "/usr/include/x86_64-linux-gnu/c++/12", "/usr/lib/gcc/x86_64-linux-gnu/12/include",
      "/sdk/usr/include"}},
    {"gcc's whole list with a sysroot, as gcc searches it",
     {"g++", "--sysroot", "/sdk"},
     {"/usr/include/c++/12", "/usr/include/x86_64-linux-gnu/c++/12", "/usr/include/c++/12/backward",
      "/usr/lib/gcc/x86_64-linux-gnu/12/include", "/sdk/usr/local/include", "/sdk/usr/include/x86_64-linux-gnu",
      "/sdk/usr/include"},
     &kGccFolders},
    {"clang's list with -isysroot, as clang searches it",
     {"clang++", "-isysroot", "/sdk"},
     {"/usr/bin/../lib/gcc/x86_64-linux-gnu/12/../../../../include/c++/12", "/usr/lib/llvm-14/lib/clang/14.0.6/include",
      "/sdk/usr/local/include", "/sdk/usr/include/x86_64-linux-gnu", "/sdk/usr/include"},
     &kClangFolders},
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
        // "/p" is just the directory the words are read in; no row has a relative folder, so it
        // doesn't show in the results.
        for (const wxString& folder :
             CompilerFoldersOf(CompileFlagsFromWords(c.words, "/p"), c.listed ? *c.listed : kCompilerFolders))
            folders.push_back(folder.ToStdString());
        EXPECT_EQ(folders, c.folders);
    }
}

}  // namespace compiler_options_test
