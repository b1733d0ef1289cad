// How a C++ file's #includes are found: the build database's entry for the
// source, the compiler's own folders, and the order the compiler searches
// them in.
#include "reading/cppbuild/CompileCommands.h"
#include "reading/cppbuild/CompilerSearchPaths.h"
#include "reading/cppbuild/InstalledLibraries.h"
#include "reading/text/UnixPaths.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/utils.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace compile_commands_test {

// gtest compares and prints std::string lists readily, and the expected rows are written as such
// lists, so the wxString results are turned into that form before each comparison. Order and
// duplicates are kept, so a folder out of its place or listed twice fails the test.
std::vector<std::string> Strings(const std::vector<wxString>& list)
{
    std::vector<std::string> strings;
    for (const wxString& item : list)
        strings.push_back(item.ToStdString());
    return strings;
}

struct WordsCase
{
    const char* command;
    std::vector<std::string> words;
};

// The second row has two spaces after g++ and gets no empty word for them, while '' in the last
// row does give one. Quotes may open in the middle of a word: -DNAME="a b" becomes the one word
// -DNAME=a b. A backslash keeps a quote as a plain character, in double quotes as well as outside
// them, and keeps a space inside its word. $HOME, `ls` and $(x) come back as they were written.
const WordsCase kWordsCases[] = {
    {"g++ -I../include -c a.cpp", {"g++", "-I../include", "-c", "a.cpp"}},
    {"g++  -I 'my dir'  -DNAME=\"a b\"", {"g++", "-I", "my dir", "-DNAME=a b"}},
    {R"(g++ -DQ=\"x\" -I"a\"b" -Ia\ b)", {"g++", "-DQ=\"x\"", "-Ia\"b", "-Ia b"}},
    {"g++ -I'$HOME' `ls` $(x)", {"g++", "-I$HOME", "`ls`", "$(x)"}},
    {"g++ ''", {"g++", ""}},
};

TEST(CompileCommands, SplitsACommandAsTheShellDoesWithoutExpandingIt)
{
    // The rows have no name of their own, so the command is printed with a failure to tell which
    // one it was.
    for (const WordsCase& c : kWordsCases)
        EXPECT_EQ(ShellWords(c.command), c.words) << c.command;
}

// The lists are compared whole and in order. Their defaults let a row leave out trailing lists it
// expects to be empty. The defines are flattened to text: "A=1" is a definition and "-C" an
// undefinition. A row whose found is false says nothing of the lists.
struct FlagsCase
{
    const char* what;
    const char* database;
    const char* source;
    bool found;
    std::vector<std::string> quoted = {}, user = {}, system = {}, forced = {}, defines = {};
};

// In the first row both the file and -I../include are taken from /p/build, which gives
// /p/src/a.cpp, the source asked for, and /p/include. A forced header stays as written: pch.h, not
// /p/pch.h. -DA without a value gets 1, as the compiler gives it. In the database that breaks off
// in its second entry, the first is complete and still counts; in the one that breaks off within
// its only entry nothing is found.
const FlagsCase kFlagsCases[] = {
    {"the command form, paths from the entry's directory",
     R"([{"directory": "/p/build", "file": "../src/a.cpp", "command": "g++ -I../include -isystem /opt/x -c ../src/a.cpp"}])",
     "/p/src/a.cpp", true, {}, {"/p/include"}, {"/opt/x"}, {}, {}},
    {"the arguments form, every option written apart or joined",
     R"([{"directory": "/p", "file": "/p/a.cpp", "arguments": ["c++", "-iquote", "q", "-Iinc", "-I", "inc2",
         "-include", "pch.h", "-DA", "-D", "B=2", "-UC", "a.cpp"]}])",
     "/p/a.cpp", true, {"/p/q"}, {"/p/inc", "/p/inc2"}, {}, {"pch.h"}, {"A=1", "B=2", "-C"}},
    {"a header takes the entry of its source beside it",
     R"([{"directory": "/p", "file": "other.cpp", "command": "g++ -Iother"},
         {"directory": "/p", "file": "shop.cpp", "command": "g++ -Ishop"}])",
     "/p/shop.h", true, {}, {"/p/shop"}, {}, {}, {}},
    {"else that of a source in its folder",
     R"([{"directory": "/q", "file": "/q/x.cpp", "command": "g++ -Ix"},
         {"directory": "/p", "file": "other.cpp", "command": "g++ -Iother"}])",
     "/p/shop.h", true, {}, {"/p/other"}, {}, {}, {}},
    {"no entry of its folder", R"([{"directory": "/q", "file": "x.cpp", "command": "g++ -Ix"}])", "/p/shop.cpp",
     false},
    {"not JSON within the entry", R"([{"directory": "/p", "file": "a.cpp", "command": "g++ -Ix"])", "/p/a.cpp", false},
    {"the entries above where it stops being JSON are read",
     R"([{"directory": "/p", "file": "a.cpp", "command": "g++ -Ix"}, {"directory": "/p",)", "/p/a.cpp", true, {},
     {"/p/x"}},
    {"not an array", R"({"directory": "/p", "file": "a.cpp", "command": "g++ -Ix"})", "/p/a.cpp", false},
    {"an entry without a command", R"([{"directory": "/p", "file": "a.cpp"}])", "/p/a.cpp", false},
    {"a relative directory is none", R"([{"directory": "p", "file": "/p/a.cpp", "command": "g++ -Ix"}])",
     "/p/a.cpp", false},
};

// The lines before the first: the macros in their order, then the forced
// headers; a definition ends at a line break as the compiler ends it, one
// ending in a backslash continues into an empty line only, and a path no
// #include can write is one found nowhere.
TEST(CompileCommands, WritesTheCommandLineAsLinesAboveTheFirst)
{
    // The words go in already split, so neither a database nor the shell's rules take part. That
    // lets a word hold a real line break, as in -DX=a\nb. The last argument is the folder the
    // words' relative paths start from.
    const CompileFlags flags = CompileFlagsFromWords(
        {"g++", "-include", "pch.h", "-DX=a\nb", "-DY=c\\", "-UZ", "-include", "a\"b.h", "-D", "F(x)=x", "-DW", "-c",
         "a.cpp"},
        "/p");
    const SourceLines expected = {"#define X a", "#define Y c\\", "", "#undef Z", "#define F(x) x", "#define W 1",
                                  "#include \"pch.h\"", "#include \"\""};
    EXPECT_EQ(CommandLineLines(flags), expected);
}

TEST(CompileCommands, TakesTheFoldersOfTheSourcesEntry)
{
    for (const FlagsCase& c : kFlagsCases) {
        SCOPED_TRACE(c.what);
        CompileFlags flags;
        // An ASSERT, as the lists below mean nothing when the entry was found against expectation
        // or missed. It leaves the whole test, so the rows after a failing one are not tried.
        ASSERT_EQ(CompileFlagsOf(c.database, c.source, &flags), c.found);
        if (!c.found)
            continue;
        EXPECT_EQ(Strings(flags.quoted), c.quoted);
        EXPECT_EQ(Strings(flags.user), c.user);
        EXPECT_EQ(Strings(flags.system), c.system);
        EXPECT_EQ(Strings(flags.forced), c.forced);
        // Folding each definition into one string lets a single comparison check names, values,
        // kind and order together: -DA, -D B=2, -UC gives "A=1", "B=2", "-C". The minus sign can't
        // be mistaken for part of a name, as no macro's name begins with one.
        std::vector<std::string> defines;
        for (const CompileFlags::Define& define : flags.defines)
            defines.push_back(define.undefine ? "-" + define.name.ToStdString()
                                              : (define.name + "=" + define.value).ToStdString());
        EXPECT_EQ(defines, c.defines);
    }
}

// As clangd looks: the file's folder, then each parent, each with its
// build/ folder; a FIFO of the name is none and never opened. Of one
// folder's, the newest (here the one written last).
TEST(CompileCommands, FindsTheNearestDatabaseAsTheLanguageServersDo)
{
    const std::string tree = TempDir().ToStdString();
    // mkdir makes one level only, so each parent is listed before its children. It fails on a
    // folder that is already there, so the temporary folder must start without these.
    for (const char* folder : {"/a", "/a/b", "/a/b/c", "/a/build"})
        ASSERT_EQ(::mkdir((tree + folder).c_str(), 0755), 0);
    // shop.cpp itself is not written: the search goes by the path alone, and a source that isn't
    // on the disk still gets an answer.
    const wxString source = wxString::FromUTF8(tree + "/a/b/c/shop.cpp");
    // No database yet gives an empty path. As the search climbs through the parents, this also
    // needs the folders above the temporary one to hold none.
    EXPECT_EQ(FindCompileCommands(source), "");
    ASSERT_TRUE(WriteFileBytes(tree + "/a/build/compile_commands.json", "[]"));
    EXPECT_EQ(FindCompileCommands(source), tree + "/a/build/compile_commands.json");
    // Both databases belong to the folder /a, one directly and one through its build/, so neither
    // is nearer to the source. What changes the answer from the line before is the time of
    // writing.
    ASSERT_TRUE(WriteFileBytes(tree + "/a/compile_commands.json", "[]"));
    EXPECT_EQ(FindCompileCommands(source), tree + "/a/compile_commands.json");
    // The FIFO lies in /a/b, nearer to the source than /a, so it would win if its name alone
    // counted. Opening a FIFO for reading waits until something opens it for writing, and nothing
    // does here, so a search that tried it would hang.
    ASSERT_EQ(::mkfifo((tree + "/a/b/compile_commands.json").c_str(), 0644), 0);
    ReadsWithoutBlocking({wxString::FromUTF8(tree + "/a/b/compile_commands.json")}, [&] {
        EXPECT_EQ(FindCompileCommands(source), tree + "/a/compile_commands.json");
        CompileFlags flags;
        std::vector<wxString> notes;
        // The database chosen is the empty list "[]", which has no entry for the source, so the
        // read fails although the search succeeded. The notes follow the search: the nearer FIFO
        // passed over, the choice between the two in /a, then the missing entry. The FIFO is not
        // among the 2 databases counted.
        EXPECT_FALSE(ReadCompileFlags(source, &flags, &notes));
        // Each found and not read is named, from the project's folder.
        EXPECT_EQ(Strings(notes), (std::vector<std::string>{
                                      "b/compile_commands.json is not read: it is no regular file.",
                                      "compile_commands.json is read, the newest of the 2 build databases found; "
                                      "build/compile_commands.json is not.",
                                      "compile_commands.json has no entry for b/c/shop.cpp, nor for a source in its "
                                      "folder; the build's flags for it are not known.",
                                  }));
    }, "the search for the database");
}

// A database that can't be read, with no other read in its place: the note
// says what it costs, as the notes of a database read in part do.
TEST(CompileCommands, NotesThatTheBuildsFlagsAreNotKnownWhenOnlyAFifoIsFound)
{
    const std::string tree = TempDir().ToStdString();
    ASSERT_EQ(::mkdir((tree + "/build").c_str(), 0755), 0);
    // The FIFO is the only thing of that name here, so the search has nothing to fall back on,
    // unlike in the test above.
    ASSERT_EQ(::mkfifo((tree + "/build/compile_commands.json").c_str(), 0644), 0);
    CompileFlags flags;
    std::vector<wxString> notes;
    EXPECT_FALSE(ReadCompileFlags(wxString::FromUTF8(tree + "/shop.cpp"), &flags, &notes));
    // One note carries both the reason and the cost. In the test above the note on the FIFO ends
    // at "no regular file.", because a database further up was read after it.
    EXPECT_EQ(Strings(notes), (std::vector<std::string>{
                                  "build/compile_commands.json is not read: it is no regular file; "
                                  "the build's flags are not known.",
                              }));
}

// A database the project's .clangd names outside its tree: the note names
// it from the tree, not by its whole path.
TEST(CompileCommands, NotesNameADatabaseBesideTheTreeFromTheTree)
{
    struct Case
    {
        const char* project;  // the folder of the .clangd, below the temporary folder
        const char* named;    // the folder it names; "@" stands for the temporary folder
        const char* note;
    };
    // Both rows reach the same file, <tree>/out/compile_commands.json. The first names it by an
    // absolute path, the second by one relative to the folder of the .clangd: from
    // <tree>/work/shop, ../../out is <tree>/out. The note is relative in both, with as many ../ as
    // the project lies deep, whichever way the .clangd wrote it.
    const Case cases[] = {
        {"/shop", "@/out", "../out/compile_commands.json is not read: line 1 holds no JSON list of entries; "
                           "the build's flags are not known."},
        {"/work/shop", "../../out", "../../out/compile_commands.json is not read: line 1 holds no JSON list of "
                                    "entries; the build's flags are not known."},
    };
    const std::string tree = TempDir().ToStdString() + "/beside";
    ASSERT_EQ(::mkdir(tree.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((tree + "/out").c_str(), 0755), 0);
    // A regular file that can be opened but doesn't parse, so the note gives the line where
    // reading stopped instead of the kind of file.
    ASSERT_TRUE(WriteFileBytes(tree + "/out/compile_commands.json", "not a list\n"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        const std::string project = tree + c.project;
        // wxPATH_MKDIR_FULL makes the missing parents too. The second row needs it, as /work is
        // not there when /work/shop is made.
        ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(project), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        std::string named = c.named;
        // The temporary folder is known only at run time, so the table marks its place: "@/out"
        // becomes the tree's path followed by "/out". The row without the mark goes into the
        // .clangd unchanged.
        if (named[0] == '@')
            named = tree + named.substr(1);
        ASSERT_TRUE(WriteFileBytes(project + "/.clangd", "CompileFlags:\n  CompilationDatabase: " + named + "\n"));
        CompileFlags flags;
        std::vector<wxString> notes;
        EXPECT_FALSE(ReadCompileFlags(wxString::FromUTF8(project + "/shop.cpp"), &flags, &notes));
        EXPECT_EQ(Strings(notes), std::vector<std::string>{c.note});
    }
}

TEST(CompilerSearchPaths, ReadsTheCompilersListAndTheToolkitsFolders)
{
    // The text has the shape of what g++ prints with -v, with lines that must not be taken for
    // folders: the heading of the quoted list, a macOS framework folder, a line that ends in a
    // carriage return, and a path after the end mark.
    const std::string verbose = "Using built-in specs.\n#include \"...\" search starts here:\n"
                                "#include <...> search starts here:\n /usr/include/c++/12\n /usr/local/include\n"
                                " /Library/Frameworks (framework directory)\n /usr/include\r\nEnd of search list.\n"
                                " /not/listed\n";
    // Three of the five paths remain. The framework folder is left out, as headers are not looked
    // up in it by their plain path; /usr/include comes without its \r; and /not/listed comes after
    // the line that ends the list.
    EXPECT_EQ(Strings(SearchListOfCompilerOutput(verbose)),
              (std::vector<std::string>{"/usr/include/c++/12", "/usr/local/include", "/usr/include"}));
    // Output without the heading of the list, as from a shell that has no such compiler, gives an
    // empty list and not an error.
    EXPECT_TRUE(SearchListOfCompilerOutput("g++: not found\n").empty());
    // Of a toolkit's flags only the -I folders are kept, in their order and without the option's
    // letters. Macros, -pthread and the line break at the end leave nothing behind.
    EXPECT_EQ(Strings(FoldersOfCompilerFlags("-I/usr/lib/wx/include/gtk3-unicode-3.2 -I/usr/include/wx-3.2 "
                                             "-D_FILE_OFFSET_BITS=64 -DWXUSINGDLL -D__WXGTK__ -pthread\n")),
              (std::vector<std::string>{"/usr/lib/wx/include/gtk3-unicode-3.2", "/usr/include/wx-3.2"}));
}

// The real question to this machine's compiler: its list holds <vector>.
TEST(CompilerSearchPaths, TheCompilerOfThisMachineFindsItsOwnHeaders)
{
    std::string output;
    // Without g++ the question can't be asked, so the test is skipped, not failed. The numbers are
    // the seconds the program may run and the bytes it may print.
    if (!RunProgramOutput({"g++", "--version"}, 60, 64 * 1024, &output))
        GTEST_SKIP() << "no g++ here";
    // std::nullopt takes back a list set for testing, so that the folders below come from the real
    // compiler.
    SetCompilerSearchFoldersForTesting(std::nullopt);
    bool vector = false;
    for (const wxString& folder : CompilerSearchFolders()) {
        struct stat status {};
        // One folder that holds the header is enough, and once it is found the || keeps stat from
        // being called for the rest. The folders differ between machines, so only this much of the
        // list can be checked.
        vector = vector || ::stat((folder + "/vector").fn_str(), &status) == 0;
    }
    EXPECT_TRUE(vector);
}

TEST(CompilerSearchPaths, AProgramThatFailsOrDoesNotEndGivesNothing)
{
    std::string output;
    // The ways to fail, one at a time: a program that can't be started, then one that starts and
    // ends with a status other than zero.
    EXPECT_FALSE(RunProgramOutput({"/nonexistent/program"}, 5, 1024, &output));
    EXPECT_FALSE(RunProgramOutput({"false"}, 5, 1024, &output));
    // Killed at its deadline: the wait is bounded, whatever the program.
    EXPECT_FALSE(RunProgramOutput({"sleep", "600"}, 1, 1024, &output));
    // yes prints without end, so it passes the 1024 bytes long before its 60 seconds are over. Too
    // much output is a failure, not a result cut short.
    EXPECT_FALSE(RunProgramOutput({"yes"}, 60, 1024, &output));
    // The words reach the program as its arguments with no shell between: $HOME is not expanded
    // and ; ends no command. echo joins them with spaces and adds the line break, which is kept in
    // the output.
    EXPECT_TRUE(RunProgramOutput({"echo", "$HOME", ";", "x"}, 60, 1024, &output));
    EXPECT_EQ(output, "$HOME ; x\n");
}

// An empty including stands for the file being read; otherwise it is the path of an included file,
// as an earlier search gave it. "{tree}" stands for the temporary folder. A path without it, such
// as "a.h", is relative to the folder of the file read.
struct FoundCase
{
    const char* what;
    const char* including;
    const char* written;
    // The path found ("" for none), and whether it is outside the project.
    const char* path;
    // An empty path has two meanings, told apart by this: with true the header exists but is not
    // the project's, with false it was found nowhere.
    bool outside;
};

// The tree: src/ holds the file read; q/ is -iquote, i/ -I, s/ -isystem,
// sys/ the compiler's own folder, late/ -idirafter.
const FoundCase kFoundCases[] = {
    {"quoted: beside first", "", "\"a.h\"", "a.h", false},
    {"quoted: -iquote before -I", "", "\"b.h\"", "{tree}/q/b.h", false},
    {"quoted: -I before -isystem", "", "\"c.h\"", "{tree}/i/c.h", false},
    {"quoted: -isystem before the compiler's", "", "\"d.h\"", "{tree}/s/d.h", false},
    {"quoted: the compiler's own, outside", "", "\"e.h\"", "", true},
    {"angled: not beside nor -iquote", "", "<g.h>", "", false},
    {"angled: -I", "", "<b.h>", "{tree}/i/b.h", false},
    {"angled: the compiler's own", "", "<e.h>", "", true},
    {"quoted from a file found through -I: beside that file", "{tree}/i/c.h", "\"f.h\"", "{tree}/i/f.h", false},
    {"quoted from a file below: beside it, not beside the file read", "sub/x.h", "\"a.h\"", "{tree}/i/a.h", false},
    {"a FIFO ends the search as the compiler's open would", "", "\"fifo.h\"", "fifo.h", false},
    {"the toolkit's own headers are never read", "", "<wx/wx.h>", "", true},
    {"nor quoted, past the folder beside", "", "\"wx/wx.h\"", "", true},
    {"-idirafter: searched last", "", "<l.h>", "{tree}/late/l.h", false},
    {"-idirafter: after the compiler's own", "", "<late_e.h>", "", true},
    {"nowhere", "", "\"none.h\"", "", false},
};

TEST(IncludedFilesFound, ResolvesEachIncludeAsTheCompilerDoes)
{
    const std::string tree = TempDir().ToStdString();
    for (const char* folder : {"/src", "/src/sub", "/q", "/i", "/i/wx", "/s", "/sys", "/late"})
        ASSERT_EQ(::mkdir((tree + folder).c_str(), 0755), 0);
    // Names are repeated across folders so that a wrong order shows. b.h is in q/, i/ and sys/:
    // quoted it must come from q/, angled from i/. g.h is only in src/ and q/, where an angled
    // search doesn't look, so <g.h> is found nowhere. late_e.h is in sys/ and late/, and the
    // compiler's own must win. wx/wx.h does exist in i/, so its row shows the toolkit's headers
    // being held back, not missed.
    for (const char* file : {"/src/a.h", "/src/g.h", "/q/g.h", "/q/b.h", "/i/a.h", "/i/b.h", "/i/c.h", "/i/f.h", "/i/wx/wx.h", "/s/c.h",
                             "/s/d.h", "/sys/b.h", "/sys/d.h", "/sys/e.h", "/sys/late_e.h", "/late/late_e.h", "/late/l.h"})
        ASSERT_TRUE(WriteFileBytes(tree + file, "#pragma once\n"));
    // It lies beside the file read, the first place a quoted include looks, so the search must
    // stop at it without opening it.
    ASSERT_EQ(::mkfifo((tree + "/src/fifo.h").c_str(), 0644), 0);
    IncludeSearch search;
    search.quoted = {wxString::FromUTF8(tree + "/q")};
    search.user = {wxString::FromUTF8(tree + "/i")};
    search.system = {wxString::FromUTF8(tree + "/s")};
    // sys/ lies inside the project's tree set below, yet e.h counts as outside: a header found
    // through the compiler's own list is not the project's because of where that folder lies.
    search.outside = {wxString::FromUTF8(tree + "/sys")};
    search.after = {wxString::FromUTF8(tree + "/late")};
    // The whole tree the project's: its -isystem and -idirafter folders too.
    search.projectTree = wxString::FromUTF8(tree);
    ReadsWithoutBlocking({wxString::FromUTF8(tree + "/src/fifo.h")}, [&] {
        const IncludedFiles included = IncludedFilesFound(wxString::FromUTF8(tree + "/src"), search);
        for (const FoundCase& c : kFoundCases) {
            SCOPED_TRACE(c.what);
            // The text is taken by value because replace changes it in place. The 6 is the length
            // of "{tree}"; a text without the mark, the empty one included, comes back as it is.
            const auto inTree = [&tree](std::string text) {
                const size_t at = text.find("{tree}");
                return at == std::string::npos ? text : text.replace(at, 6, tree);
            };
            const IncludeFound found = included.Find(wxString::FromUTF8(inTree(c.including)), c.written);
            EXPECT_EQ(found.path.ToStdString(), inTree(c.path));
            EXPECT_EQ(found.outside, c.outside);
        }
        // A FIFO found is not read, and reading it doesn't block.
        SourceLines lines;
        // Reading is asked for by the path that Find gives, here relative to the folder of the
        // file read. a.h shows that the same call does read a regular file, so the refusal is down
        // to the FIFO.
        EXPECT_FALSE(included("fifo.h", &lines));
        EXPECT_TRUE(included("a.h", &lines));
    }, "the search for included files");
}


// A library's header: outside the project's tree, where the machine says
// libraries are: the compiler's own folders, a folder the build names with
// -isystem or -idirafter, or a folder the machine's records say a library
// was installed into (a pkg-config or CMake package file of its prefix
// names it, or dpkg lists the header). Any other folder is the project's,
// wherever it lies and whatever its path looks like. Headers here are the
// reader's only (`open`), none on the disk; the records are files below a
// temporary folder that stands for "/".
struct LibraryCase
{
    const char* what;
    const char* written;
    // The path found ("" for none), and whether it is outside the project.
    const char* path;
    // In this table a header outside has an empty path, and one of the project's has the path it
    // was found at; no row is for a header found nowhere.
    bool outside;
};

// Debian's g++ folders, all below /usr; the project's tree below /opt.
const std::vector<wxString> kDebianCompiler = {"/usr/include/c++/12", "/usr/lib/gcc/x86_64-linux-gnu/12/include",
                                               "/usr/local/include", "/usr/include"};
// The rows that expect false matter as much as the others: a folder that only looks like an
// installed prefix must stay the project's, or its headers would no longer be read. Paths are
// absolute except config.h: reached through -I/opt/work, it lies in /opt/work/shop/src, the folder
// of the file read, and is given relative to that. perl.h and mine.h share one folder and differ
// in the answer, as dpkg's lists name files.
const LibraryCase kLibraryCases[] = {
    {"pkg-config's -I below /usr/include", "<gtk/gtk.h>", "", true},
    {"the same in the prefix's lib/, which its .pc names", "<glibconfig.h>", "", true},
    {"quoted, found past the folder beside", "\"gtk/gtk.h\"", "", true},
    {"an add-on's prefix in /opt whose CMake package config names its include/", "<acme/acme.h>", "", true},
    {"written absolute", "\"/usr/include/gtk-3.0/gtk/gtk.h\"", "", true},
    {"the project's own folder, though below /opt", "<shop.h>", "/opt/work/shop/include/shop.h", false},
    {"a vendored copy inside the tree", "<nlohmann/json.hpp>",
     "/opt/work/shop/third_party/json/include/nlohmann/json.hpp", false},
    {"through a folder that holds the tree, a header inside it", "<shop/src/config.h>", "config.h", false},
    {"through the same folder, a header outside the tree: no library's folder", "<other/other.h>",
     "/opt/work/other/other.h", false},
    {"written absolute, inside the tree", "\"/opt/work/shop/include/shop.h\"", "/opt/work/shop/include/shop.h",
     false},
    // Folders beside the project's, wherever it is checked out.
    {"a sibling folder of a checkout in /usr/local/src", "<helper.h>", "/usr/local/src/shop/common/helper.h", false},
    {"the same in /usr/src", "<usr_src.h>", "/usr/src/shop/common/usr_src.h", false},
    {"the same in /opt/src", "<opt_src.h>", "/opt/src/shop/common/opt_src.h", false},
    {"the same in /srv", "<srv.h>", "/srv/shop/common/srv.h", false},
    {"a sibling checkout's include/ in /opt/src, shaped as /opt/<provider>/<package>/include", "<opt_common.h>",
     "/opt/src/common/include/opt_common.h", false},
    {"the same in /usr/local/src, beside /usr/local's own pkg-config files", "<local_common.h>",
     "/usr/local/src/common/include/local_common.h", false},
    {"an include/ beside the tree in /opt: the folder that holds the tree is no prefix", "<work.h>",
     "/opt/work/include/work.h", false},
    {"an include/ deeper in /opt than a package's prefix", "<deep.h>", "/opt/a/b/c/include/deep.h", false},
    {"a folder of /usr that is no prefix's folder of libraries", "<shared.h>", "/usr/share/shop/include/shared.h",
     false},
    // An installed prefix's shape, with no record that anything was
    // installed there.
    {"/opt/<package>/include with no record", "<bare.h>", "/opt/bare/include/bare.h", false},
    {"a multiarch package's include/ in /usr/local/lib with no record", "<norec.h>",
     "/usr/local/lib/x86_64-linux-gnu/norec-1.0/include/norec.h", false},
    {"a prefix whose .pc names another prefix's folder", "<elsewhere.h>", "/opt/elsewhere/include/elsewhere.h",
     false},
    {"a prefix whose .pc names the prefix itself", "<self.h>", "/opt/self/src/self.h", false},
    {"a prefix whose .pc names a folder through a variable it doesn't define", "<undefined.h>",
     "/opt/undefined/include/undefined.h", false},
    {"a folder named only by a file beside a CMake package, with no config of its own", "<noconfig.h>",
     "/opt/noconfig/include/noconfig.h", false},
    {"beside a header dpkg lists, one it doesn't", "<mine.h>", "/usr/lib/x86_64-linux-gnu/perl/CORE/mine.h", false},
    // Installed prefixes.
    {"/usr/local/include", "<cairo.h>", "", true},
    {"a multiarch package's include/ in /usr/local/lib, named through ${pcfiledir}", "<dbus/dbus-arch-deps.h>", "",
     true},
    {"a provider's package in /opt, named by its CMake targets file", "<pango/pango.h>", "", true},
    {"a header dpkg lists", "<perl.h>", "", true},
    // The folders a build names as the system's.
    {"-isystem outside the tree", "<vendor.h>", "", true},
    {"-idirafter outside the tree", "<late.h>", "", true},
    {"-isystem inside the tree: the project's", "<vendored.h>", "/opt/work/shop/third_party/sys/vendored.h", false},
};

// What installing the libraries left on the machine: the files below the
// folder that stands for "/".
const std::pair<const char*, const char*> kRecords[] = {
    {"/usr/lib/x86_64-linux-gnu/pkgconfig/glib-2.0.pc",
     "prefix=/usr\nlibdir=${prefix}/lib/x86_64-linux-gnu\nincludedir=${prefix}/include\n\nName: GLib\n"
     "Cflags: -I${includedir}/glib-2.0 -I${libdir}/glib-2.0/include\n"},
    {"/var/lib/dpkg/info/libgtk-3-dev:amd64.list",
     "/.\n/usr\n/usr/include\n/usr/include/gtk-3.0\n/usr/include/gtk-3.0/gtk\n/usr/include/gtk-3.0/gtk/gtk.h\n"},
    {"/var/lib/dpkg/info/libperl-dev.list",
     "/usr/lib/x86_64-linux-gnu/perl/CORE\n/usr/lib/x86_64-linux-gnu/perl/CORE/perl.h\n"},
    {"/opt/acme/lib/cmake/acme/acme-config.cmake",
     "get_filename_component(PACKAGE_PREFIX_DIR \"${CMAKE_CURRENT_LIST_DIR}/../../../\" ABSOLUTE)\n"
     "set_and_check(ACME_INCLUDE_DIR \"${PACKAGE_PREFIX_DIR}/include\")\n"},
    {"/opt/vendor/pango/lib/cmake/Pango/PangoConfig.cmake", "include(\"${CMAKE_CURRENT_LIST_DIR}/PangoTargets.cmake\")\n"},
    {"/opt/vendor/pango/lib/cmake/Pango/PangoTargets.cmake",
     "set_target_properties(Pango::pango PROPERTIES\n  INTERFACE_INCLUDE_DIRECTORIES "
     "\"${_IMPORT_PREFIX}/include/pango-1.0\"\n)\n"},
    {"/opt/noconfig/lib/cmake/noconfig/noconfigTargets.cmake",
     "set_target_properties(noconfig PROPERTIES INTERFACE_INCLUDE_DIRECTORIES \"${_IMPORT_PREFIX}/include\")\n"},
    {"/usr/local/lib/x86_64-linux-gnu/pkgconfig/dbus-1.pc",
     "libdir=${pcfiledir}/..\nCflags: -I \"${libdir}/dbus-1.0/include\"  # relocatable\n"},
    {"/usr/local/lib/pkgconfig/cairo.pc", "prefix=/usr/local\nincludedir=${prefix}/include\nCflags: -I${includedir}/cairo\n"},
    {"/opt/elsewhere/lib/pkgconfig/elsewhere.pc", "includedir=/usr/include\nCflags: -I${includedir}\n"},
    {"/opt/self/lib/pkgconfig/self.pc", "prefix=/opt/self\nincludedir=${prefix}\n"},
    {"/opt/undefined/lib/pkgconfig/undefined.pc", "includedir=${prefix}/include\nCflags: -I${prefix}/include\n"},
};

// Puts the machine's records below a temporary folder for a test's life.
class MachineRecords
{
public:
    // The parameter is a reference to whatever holds the pairs, so an array keeps its length and
    // the loop below can walk it.
    template <typename Files>
    explicit MachineRecords(const Files& files) : m_root(TempDir().ToStdString() + "/root")
    {
        for (const auto& [path, text] : files) {
            const std::string full = m_root + path;
            // Makes each folder above the file, from the top down: for /t/root/opt/x.pc it makes
            // /t, /t/root and /t/root/opt. The search starts at 1 to pass the leading slash, and
            // the file's own name has no slash after it, so no folder is made of it. mkdir fails
            // on folders that are there already, which is expected, so its result is not looked
            // at; a folder truly missing shows when the file is written.
            for (size_t slash = full.find('/', 1); slash != std::string::npos; slash = full.find('/', slash + 1))
                ::mkdir(full.substr(0, slash).c_str(), 0755);
            // The write stands to the left of && so that it is tried even after an earlier one
            // failed. A constructor can't use gtest's ASSERT macros, so the result is kept for
            // Written().
            m_written = WriteFileBytes(wxString::FromUTF8(full), text) && m_written;
        }
        SetMachineRootForTesting(wxString::FromUTF8(m_root));
    }
    // Runs also when an ASSERT leaves the test early, so that later tests see the machine's own
    // root again. One of them relies on that: the test on the home folder uses the real records.
    ~MachineRecords() { SetMachineRootForTesting(std::nullopt); }
    bool Written() const { return m_written; }

private:
    std::string m_root;
    bool m_written = true;
};

TEST(IncludedFilesFound, ALibrarysHeaderIsOutsideTheProject)
{
    // A named object, as the records count only while it lives; a temporary would put the real
    // root back at the end of its own line.
    const MachineRecords records(kRecords);
    ASSERT_TRUE(records.Written());
    const std::vector<wxString> files = {"/usr/include/gtk-3.0/gtk/gtk.h",
                                         "/usr/lib/x86_64-linux-gnu/glib-2.0/include/glibconfig.h",
                                         "/opt/acme/include/acme/acme.h",
                                         "/opt/work/shop/include/shop.h",
                                         "/opt/work/shop/third_party/json/include/nlohmann/json.hpp",
                                         "/opt/work/shop/src/config.h",
                                         "/opt/work/other/other.h",
                                         "/usr/local/src/shop/common/helper.h",
                                         "/usr/src/shop/common/usr_src.h",
                                         "/opt/src/shop/common/opt_src.h",
                                         "/srv/shop/common/srv.h",
                                         "/opt/src/common/include/opt_common.h",
                                         "/usr/local/src/common/include/local_common.h",
                                         "/opt/work/include/work.h",
                                         "/opt/a/b/c/include/deep.h",
                                         "/usr/share/shop/include/shared.h",
                                         "/opt/bare/include/bare.h",
                                         "/usr/local/lib/x86_64-linux-gnu/norec-1.0/include/norec.h",
                                         "/opt/elsewhere/include/elsewhere.h",
                                         "/opt/self/src/self.h",
                                         "/opt/undefined/include/undefined.h",
                                         "/opt/noconfig/include/noconfig.h",
                                         "/usr/lib/x86_64-linux-gnu/perl/CORE/mine.h",
                                         "/usr/lib/x86_64-linux-gnu/perl/CORE/perl.h",
                                         "/usr/local/include/cairo/cairo.h",
                                         "/usr/local/lib/x86_64-linux-gnu/dbus-1.0/include/dbus/dbus-arch-deps.h",
                                         "/opt/vendor/pango/include/pango-1.0/pango/pango.h",
                                         "/srv/vendor/include/vendor.h",
                                         "/srv/late/late.h",
                                         "/opt/work/shop/third_party/sys/vendored.h"};
    // The list is captured by value, so the reader stays valid wherever it is copied to. Paths are
    // compared letter by letter, so they must arrive already folded: helper.h is searched for
    // through /usr/local/src/shop/app/../common but listed as /usr/local/src/shop/common/helper.h.
    const IncludedFiles::Reader open = [files](const wxString& path, SourceLines* lines) {
        lines->assign(1, "#pragma once");
        return std::find(files.begin(), files.end(), path) != files.end();
    };
    IncludeSearch search;
    // The order of these folders decides nothing here, as each header asked for is in one of them
    // only. /opt/work holds the whole checkout and serves the two rows that reach through it:
    // shop/src/config.h inside the tree and other/other.h beside it.
    search.user = {"/usr/include/gtk-3.0", "/usr/lib/x86_64-linux-gnu/glib-2.0/include", "/opt/acme/include",
                   "/opt/work/shop/include", "/opt/work/shop/third_party/json/include", "/opt/work",
                   "/usr/local/src/shop/app/../common", "/usr/src/shop/common", "/opt/src/shop/common",
                   "/srv/shop/common", "/opt/src/common/include", "/usr/local/src/common/include",
                   "/opt/work/include", "/opt/a/b/c/include", "/usr/share/shop/include", "/opt/bare/include",
                   "/usr/local/lib/x86_64-linux-gnu/norec-1.0/include", "/opt/elsewhere/include", "/opt/self/src",
                   "/opt/undefined/include", "/opt/noconfig/include", "/usr/lib/x86_64-linux-gnu/perl/CORE",
                   "/usr/local/include/cairo", "/usr/local/lib/x86_64-linux-gnu/dbus-1.0/include",
                   "/opt/vendor/pango/include/pango-1.0"};
    // One folder outside the tree and one inside: -isystem alone doesn't make a header a
    // library's, as vendored.h in the second is still the project's.
    search.system = {"/srv/vendor/include", "/opt/work/shop/third_party/sys"};
    search.after = {"/srv/late"};
    search.outside = kDebianCompiler;
    search.projectTree = "/opt/work/shop";
    const IncludedFiles included = IncludedFilesFound("/opt/work/shop/src", search, open);
    for (const LibraryCase& c : kLibraryCases) {
        SCOPED_TRACE(c.what);
        const IncludeFound found = included.Find(wxString(), c.written);
        EXPECT_EQ(found.path.ToStdString(), c.path);
        EXPECT_EQ(found.outside, c.outside);
    }

    // The records are the machine's, wherever the compiler is installed:
    // with a compiler of its own below /usr/local/gcc-13, or folders that
    // share only the root, GTK's folder in /usr/include is still a
    // library's (dpkg lists its header), and a sibling of a checkout in
    // /usr/src still the project's.
    for (const std::vector<wxString>& compiler :
         {std::vector<wxString>{"/usr/local/gcc-13/include/c++/13", "/usr/local/gcc-13/lib/gcc/include"},
          std::vector<wxString>{"/usr/include", "/home/me/gcc/include"}}) {
        // Only the compiler's folders change; the -I folders and the records stay. The first list
        // doesn't hold /usr/include at all, so there gtk.h can count as a library's only by its
        // record.
        search.outside = compiler;
        const IncludedFiles elsewhere = IncludedFilesFound("/opt/work/shop/src", search, open);
        const IncludeFound gtk = elsewhere.Find(wxString(), "<gtk/gtk.h>");
        EXPECT_EQ(gtk.path, "") << compiler.front();
        EXPECT_TRUE(gtk.outside) << compiler.front();
        EXPECT_TRUE(elsewhere.Find(wxString(), "<acme/acme.h>").outside) << compiler.front();
        EXPECT_FALSE(elsewhere.Find(wxString(), "<usr_src.h>").outside) << compiler.front();
        EXPECT_FALSE(elsewhere.Find(wxString(), "<opt_common.h>").outside) << compiler.front();
    }
}

// The same of a checkout in the user's home folder, on the disk, with the
// machine's own records: a prefix of the home folder (~/.local, ~/gtk,
// ~/opt/glib) is a library's where its pkg-config files name the folders;
// one without them is a project's like any other, and so is one whose
// pkgconfig/ names nothing of it.
struct HomeCase
{
    const char* what;
    const char* written;
    // The path found below the home folder ("" for none), and whether it
    // is outside the project.
    const char* path;
    // As in the table above, true goes with an empty path. The path is written from the home
    // folder, since that is known only at run time.
    bool outside;
};

// Pairs that differ in the record alone: ~/gtk and ~/inst have the same shape, but only the first
// has a .pc file that names its include folder. The last row has a pkgconfig/ too, but its file
// names /usr/include and so says nothing of the folder beside it.
const HomeCase kHomeCases[] = {
    {"~/.local/include, which its lib/pkgconfig names", "<local.h>", "", true},
    {"a prefix of the home folder, its lib/pkgconfig", "<gtk_home.h>", "", true},
    {"a prefix below a folder of the home folder (~/opt/glib), its lib/<multiarch>/pkgconfig", "<glib_home.h>", "",
     true},
    {"the same prefix's lib/<multiarch>/<package>/include", "<glibconfig_home.h>", "", true},
    {"a prefix's shape (~/inst/include) with no record", "<inst.h>", "/inst/include/inst.h", false},
    {"an include/ beside lib/ that holds no pkgconfig/", "<common.h>", "/work/common/include/common.h", false},
    {"a sibling folder of the checkout", "<sibling.h>", "/src/shop/common/sibling.h", false},
    {"an include/ beside the tree, in a folder whose pkgconfig/ names nothing of it", "<shop_inc.h>",
     "/src/shop/include/shop_inc.h", false},
};

TEST(IncludedFilesFound, AnInstalledPrefixInTheHomeFolderIsALibrarys)
{
    // The files are really written below this folder, so the home folder must be one the test may
    // write to. The same text goes into the .pc files and the -I folders, so that both name a
    // folder in the same way.
    const std::string home = AbsoluteUnixPath(wxGetHomeDir(), wxString()).ToStdString();
    // std::string and not const char*, as some texts are put together with the home folder. The
    // .pc file of glib finds its prefix from its own place: three steps up from
    // ~/opt/glib/lib/x86_64-linux-gnu/pkgconfig is ~/opt/glib. The files in ~/inst/lib and
    // ~/work/common/lib are there to make a lib/ without a pkgconfig/.
    const std::pair<std::string, std::string> files[] = {
        {"/.local/include/local.h", "#pragma once\n"},
        {"/.local/lib/pkgconfig/local.pc", "prefix=" + home + "/.local\nincludedir=${prefix}/include\n"},
        {"/gtk/include/gtk-3.0/gtk_home.h", "#pragma once\n"},
        {"/gtk/lib/pkgconfig/gtk+-3.0.pc",
         "prefix=" + home + "/gtk\nincludedir=${prefix}/include\nCflags: -I${includedir}/gtk-3.0\n"},
        {"/opt/glib/include/glib-2.0/glib_home.h", "#pragma once\n"},
        {"/opt/glib/lib/x86_64-linux-gnu/glib-2.0/include/glibconfig_home.h", "#pragma once\n"},
        {"/opt/glib/lib/x86_64-linux-gnu/pkgconfig/glib-2.0.pc",
         "prefix=${pcfiledir}/../../..\nlibdir=${prefix}/lib/x86_64-linux-gnu\nincludedir=${prefix}/include\n"
         "Cflags: -I${includedir}/glib-2.0 -I${libdir}/glib-2.0/include\n"},
        {"/inst/include/inst.h", "#pragma once\n"},
        {"/inst/lib/libinst.a", ""},
        {"/work/common/include/common.h", "#pragma once\n"},
        {"/work/common/lib/common.cpp", ""},
        {"/src/shop/common/sibling.h", "#pragma once\n"},
        {"/src/shop/include/shop_inc.h", "#pragma once\n"},
        {"/src/shop/share/pkgconfig/shop.pc", "prefix=/usr\nincludedir=${prefix}/include\n"},
        {"/src/shop/app/src/main.cpp", ""}};
    for (const auto& [file, text] : files) {
        const std::string path = home + file;
        // Folders that exist, such as the home folder itself, make mkdir fail harmlessly; the
        // ASSERT on the write catches a folder that couldn't be made.
        for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
            ::mkdir(path.substr(0, slash).c_str(), 0755);
        ASSERT_TRUE(WriteFileBytes(path, text));
    }
    IncludeSearch search;
    for (const char* folder : {"/.local/include", "/gtk/include/gtk-3.0", "/opt/glib/include/glib-2.0",
                               "/opt/glib/lib/x86_64-linux-gnu/glib-2.0/include", "/inst/include",
                               "/work/common/include", "/src/shop/app/../common", "/src/shop/include"})
        search.user.push_back(wxString::FromUTF8(home + folder));
    search.outside = kDebianCompiler;
    // The tree is app/ and not the checkout's top folder, so common/ and include/ lie beside it.
    // Their headers are the project's for want of a record, not for lying inside the tree.
    search.projectTree = wxString::FromUTF8(home + "/src/shop/app");
    const IncludedFiles included = IncludedFilesFound(wxString::FromUTF8(home + "/src/shop/app/src"), search);
    for (const HomeCase& c : kHomeCases) {
        SCOPED_TRACE(c.what);
        const IncludeFound found = included.Find(wxString(), c.written);
        // An empty path must stay empty; with the home folder put before it, a header outside
        // would be compared with the home folder's own path.
        EXPECT_EQ(found.path.ToStdString(), *c.path ? home + c.path : std::string());
        EXPECT_EQ(found.outside, c.outside);
    }
}

// The project's tree is the folder that holds the database, or the build
// folder that holds it; a header below the compiler's prefix is the
// project's when it is inside that tree.
TEST(IncludedFilesOfBuild, TheProjectsTreeHoldsTheDatabasesBuildFolder)
{
    const std::string root = TempDir().ToStdString();
    // The project lies below <root>/usr, as the compiler's folders do, so a rule that went by that
    // shared prefix alone would take its headers for a library's.
    const std::string shop = root + "/usr/src/shop";
    // acme.h is there twice, in the machine's include folder and as the project's own copy, so the
    // answers below show which one was reached. Writing CMakeCache.txt, the file CMake leaves in a
    // build folder, also makes build/, which the first database needs.
    for (const char* file : {"/usr/lib/gcc/12/include/stddef.h", "/usr/include/stdio.h", "/usr/include/acme/acme.h",
                             "/usr/src/shop/include/shop.h", "/usr/src/shop/third_party/acme/acme.h",
                             "/usr/src/shop/src/buy.cpp", "/usr/src/shop/build/CMakeCache.txt"}) {
        const std::string path = root + file;
        for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
            ::mkdir(path.substr(0, slash).c_str(), 0755);
        ASSERT_TRUE(WriteFileBytes(path, "#pragma once\n"));
    }
    // A fixed list in place of the real compiler's, so that the result doesn't depend on the
    // machine and the folders lie below the temporary root.
    SetCompilerSearchFoldersForTesting(
        std::vector<wxString>{wxString::FromUTF8(root + "/usr/lib/gcc/12/include"), wxString::FromUTF8(root + "/usr/include")});
    for (const std::string database : {"/build/compile_commands.json", "/compile_commands.json"}) {
        SCOPED_TRACE(database);
        // Cuts off the file's name: "/build/compile_commands.json" gives <shop>/build. For
        // "/compile_commands.json" the last slash is at 0, so nothing is added and the folder is
        // <shop> itself.
        const std::string folder = shop + database.substr(0, database.rfind('/'));
        ASSERT_TRUE(WriteFileBytes(shop + database,
                                   "[{\"directory\": \"" + folder + "\", \"file\": \"" + shop +
                                       "/src/buy.cpp\", \"command\": \"g++ -I" + shop + "/include -I" + shop +
                                       "/third_party/acme -I" + root + "/usr/include/acme -c buy.cpp\"}]"));
        // Only the source's path is given; the database, its flags and the project's tree are
        // worked out from it. The same answers are expected for both places of the database.
        const IncludedFiles included = IncludedFilesOfBuild(wxString::FromUTF8(shop + "/src/buy.cpp"));
        EXPECT_EQ(included.Find(wxString(), "<shop.h>").path.ToStdString(), shop + "/include/shop.h");
        // -I<shop>/third_party/acme comes before -I<root>/usr/include/acme, and both hold an
        // acme.h, so the project's copy is the one found.
        EXPECT_EQ(included.Find(wxString(), "<acme.h>").path.ToStdString(), shop + "/third_party/acme/acme.h");
        // No -I folder has an acme/ folder with this header in it, so the search goes on to the
        // compiler's own <root>/usr/include.
        EXPECT_TRUE(included.Find(wxString(), "<acme/acme.h>").outside);
        // Removed so that the next round finds its own database alone; with both there, the answer
        // would rest on which is the newer.
        ASSERT_EQ(::unlink((shop + database).c_str()), 0);
    }
    // Takes the fixed list back, so that tests run after this one ask the real compiler again.
    SetCompilerSearchFoldersForTesting(std::nullopt);
}

}  // namespace compile_commands_test
