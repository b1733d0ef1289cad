// The build database as it is kept: read once per change of the file, an
// entry that can't be read costing that entry alone, and every part not
// read named in a note.
#include "reading/cppbuild/CompileCommands.h"
#include "reading/cppbuild/CompileDatabase.h"
#include "reading/cppbuild/CompilerOptions.h"
#include "reading/text/UnixPaths.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace compile_database_test {

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::vector<std::string> Strings(const std::vector<wxString>& list)
{
    std::vector<std::string> strings;
    for (const wxString& item : list)
        strings.push_back(item.ToStdString(wxConvUTF8));
    return strings;
}

// Waits until a write to the file at `path` would change its stamp (its
// times past its file system's resolution), as a database written a while
// before a wizard opens is: false on a hang.
bool Settled(const std::string& path)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHangMs);
    FileStamp stamp;
    while (StampOfFile(wxString::FromUTF8(path), &stamp) == FileFound::kRegular && stamp.unsure) {
        if (std::chrono::steady_clock::now() > end) {
            ADD_FAILURE() << path << " never settled";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A second read of an unchanged file parses nothing, from this thread or
// another; a file changed since is parsed again, and its new entry taken.
TEST(CompileDatabase, IsParsedOncePerChangeOfTheFile)
{
    const std::string tree = TempDir().ToStdString();
    const std::string database = tree + "/compile_commands.json";
    const wxString source = wxString::FromUTF8(tree + "/a.cpp");
    const auto write = [&](const std::string& include) {
        return WriteFileBytes(database, "[{\"directory\": \"" + tree + "\", \"file\": \"a.cpp\", \"command\": \"g++ -I" +
                                            include + " -c a.cpp\"}]\n");
    };
    ASSERT_TRUE(write("one"));
    ASSERT_TRUE(Settled(database));
    const size_t before = CompileDatabaseParses();
    CompileFlags flags;
    ASSERT_TRUE(ReadCompileFlags(source, &flags));
    EXPECT_EQ(Strings(flags.user), std::vector<std::string>{tree + "/one"});
    EXPECT_EQ(CompileDatabaseParses(), before + 1);
    for (int again = 0; again < 3; ++again) {
        ASSERT_TRUE(ReadCompileFlags(source, &flags));
        IncludedFilesOfBuild(source);
    }
    bool otherThread = false;
    std::thread([&] { otherThread = ReadCompileFlags(source, &flags); }).join();
    EXPECT_TRUE(otherThread);
    EXPECT_EQ(CompileDatabaseParses(), before + 1);
    ASSERT_TRUE(write("changed"));
    ASSERT_TRUE(ReadCompileFlags(source, &flags));
    EXPECT_EQ(Strings(flags.user), std::vector<std::string>{tree + "/changed"});
    EXPECT_EQ(CompileDatabaseParses(), before + 2);
    // The same size, a later time: changed too.
    ASSERT_TRUE(write("others "));
    struct timespec times[2] = {{0, UTIME_OMIT}, {2000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, database.c_str(), times, 0), 0);
    ASSERT_TRUE(ReadCompileFlags(source, &flags));
    EXPECT_EQ(Strings(flags.user), std::vector<std::string>{tree + "/others"});
    EXPECT_EQ(CompileDatabaseParses(), before + 3);
}

// A rewrite in place of the same size, its modification time put back
// (as `touch -r`, `cp -p`, `rsync -t` and archives leave a file) is read
// again: the change time, which no program can set back, tells it.
TEST(CompileDatabase, ASameSizeRewriteWithItsTimePutBackIsReadAgain)
{
    const std::string tree = TempDir().ToStdString();
    const std::string database = tree + "/compile_commands.json";
    const wxString source = wxString::FromUTF8(tree + "/a.cpp");
    const struct timespec times[2] = {{0, UTIME_OMIT}, {1600000000, 250000000}};
    const auto write = [&](const std::string& include) {
        return WriteFileBytes(database, "[{\"directory\": \"" + tree + "\", \"file\": \"a.cpp\", \"command\": \"g++ -I" +
                                            include + " -c a.cpp\"}]\n") &&
               ::utimensat(AT_FDCWD, database.c_str(), times, 0) == 0 && Settled(database);
    };
    ASSERT_TRUE(write("one"));
    FileStamp first;
    ASSERT_EQ(StampOfFile(wxString::FromUTF8(database), &first), FileFound::kRegular);
    const size_t before = CompileDatabaseParses();
    CompileFlags flags;
    ASSERT_TRUE(ReadCompileFlags(source, &flags));
    ASSERT_TRUE(ReadCompileFlags(source, &flags));
    EXPECT_EQ(CompileDatabaseParses(), before + 1);
    ASSERT_TRUE(write("two"));
    FileStamp second;
    ASSERT_EQ(StampOfFile(wxString::FromUTF8(database), &second), FileFound::kRegular);
    // Only the change time tells the two apart.
    ASSERT_EQ(second.inode, first.inode);
    ASSERT_EQ(second.size, first.size);
    ASSERT_EQ(second.modifiedSeconds, first.modifiedSeconds);
    ASSERT_EQ(second.modifiedNanoseconds, first.modifiedNanoseconds);
    ASSERT_TRUE(ReadCompileFlags(source, &flags));
    EXPECT_EQ(Strings(flags.user), std::vector<std::string>{tree + "/two"});
    EXPECT_EQ(CompileDatabaseParses(), before + 2);
}

// A file read while a write could still leave its stamp as it is (here its
// modification time lies ahead of the clock) is read again at the next
// read; once its stamp is sure, it is read once more and then no more.
TEST(CompileDatabase, AFileReadWhileItMayChangeUnseenIsReadAgain)
{
    const std::string tree = TempDir().ToStdString();
    const std::string database = tree + "/compile_commands.json";
    const wxString source = wxString::FromUTF8(tree + "/a.cpp");
    ASSERT_TRUE(WriteFileBytes(database, "[{\"directory\": \"" + tree +
                                             "\", \"file\": \"a.cpp\", \"command\": \"g++ -Ione -c a.cpp\"}]\n"));
    struct timespec now {};
    ASSERT_EQ(::clock_gettime(CLOCK_REALTIME, &now), 0);
    const struct timespec ahead[2] = {{0, UTIME_OMIT}, {now.tv_sec + 24 * 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, database.c_str(), ahead, 0), 0);
    const size_t before = CompileDatabaseParses();
    CompileFlags flags;
    ASSERT_TRUE(ReadCompileFlags(source, &flags));
    ASSERT_TRUE(ReadCompileFlags(source, &flags));
    ASSERT_TRUE(ReadCompileFlags(source, &flags));
    EXPECT_EQ(CompileDatabaseParses(), before + 3);
    const struct timespec past[2] = {{0, UTIME_OMIT}, {1600000000, 250000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, database.c_str(), past, 0), 0);
    ASSERT_TRUE(Settled(database));
    for (int again = 0; again < 3; ++again)
        ASSERT_TRUE(ReadCompileFlags(source, &flags));
    EXPECT_EQ(Strings(flags.user), std::vector<std::string>{tree + "/one"});
    EXPECT_EQ(CompileDatabaseParses(), before + 4);
}

struct EntryCase
{
    const char* what;
    // The database's lines; "@" stands for the tree's folder. The source
    // is @/a.cpp.
    std::string text;
    // Its -I folder below the tree ("" where no entry is found).
    const char* include;
    std::vector<std::string> notes;
};

const std::string kGood = R"({"directory": "@", "file": "a.cpp", "command": "g++ -Igood -c a.cpp"})";
const char* const kEntryNote = "compile_commands.json: the entry at line 2 is not read: it ";
const char* const kOwnSource = "; its source's flags are not known.";

const EntryCase kEntryCases[] = {
    {"a file name with a byte that isn't UTF-8",
     "[\n{\"directory\": \"@\", \"file\": \"b\xff.cpp\", \"command\": \"g++ -Ibad\"},\n" + kGood + "]\n", "good",
     {std::string(kEntryNote) + "holds bytes that aren't UTF-8" + kOwnSource}},
    {"over lines: the line of its first such byte",
     "[\n{\"directory\": \"@\",\n\"file\": \"b\xff.cpp\",\n\"command\": \"g++ -I\xfe\"},\n" + kGood + "]\n", "good",
     {"compile_commands.json: the entry at line 3 is not read: it holds bytes that aren't UTF-8" +
      std::string(kOwnSource)}},
    {"an overlong encoding and a cut character in a command",
     "[\n{\"directory\": \"@\", \"file\": \"a.cpp\", \"command\": \"g++ -I\xc0\xaf -D\xe2\x82\"},\n" + kGood + "]\n",
     "good", {std::string(kEntryNote) + "holds bytes that aren't UTF-8" + kOwnSource}},
    {"a lone high surrogate",
     "[\n{\"directory\": \"@\", \"file\": \"b.cpp\", \"command\": \"g++ -I\\ud800x\"},\n" + kGood + "]\n", "good",
     {std::string(kEntryNote) + "holds a \\u escape of half a character" + kOwnSource}},
    {"a lone low surrogate, in an argument",
     "[\n{\"directory\": \"@\", \"file\": \"a.cpp\", \"arguments\": [\"g++\", \"-I\\uDC00\"]},\n" + kGood + "]\n",
     "good", {std::string(kEntryNote) + "holds a \\u escape of half a character" + kOwnSource}},
    {"a whole pair and UTF-8 are read",
     "[\n" + Replaced(kGood, "-Igood", "-Igood\\ud83d\\ude00\xc3\xa9") + "]\n", "good\xf0\x9f\x98\x80\xc3\xa9", {}},
    {"the source's own entry lost: no other is taken for it",
     "[\n" + Replaced(kGood, "a.cpp\"", "a\xfe.cpp\"") + ",\n" + Replaced(kGood, "\"a.cpp", "\"a.cpp\xfe") + "]\n", "",
     {"compile_commands.json: 2 entries are not read, the first at line 2: it holds bytes that aren't UTF-8; their "
      "sources' flags are not known.",
      "compile_commands.json has no entry for a.cpp, nor for a source in its folder; the build's flags for it are "
      "not known."}},
    {"no directory, a relative one, no file, arguments not all words, no command, no object",
     "[\n{\"file\": \"a.cpp\", \"command\": \"g++ -Ibad\"},\n"
     "{\"directory\": \"rel\", \"file\": \"a.cpp\", \"command\": \"g++ -Ibad\"},\n"
     "{\"directory\": \"@\", \"file\": 5, \"command\": \"g++ -Ibad\"},\n"
     "{\"directory\": \"@\", \"file\": \"a.cpp\", \"arguments\": [\"g++\", 5, \"-Ibad\"]},\n"
     "{\"directory\": \"@\", \"file\": \"a.cpp\", \"output\": \"a.o\"},\n"
     "\"a.cpp\", [\"g++\"],\n" +
         kGood + "]\n",
     "good",
     {"compile_commands.json: 2 entries are not read, the first at line 2: it names no absolute directory; their "
      "sources' flags are not known.",
      "compile_commands.json: the entry at line 4 is not read: it names no file" + std::string(kOwnSource),
      "compile_commands.json: 2 entries are not read, the first at line 5: it holds no command; their sources' "
      "flags are not known.",
      "compile_commands.json: 2 entries are not read, the first at line 7: it is no entry; their sources' flags "
      "are not known."}},
    {"every other key dropped, whatever it holds",
     "[\n{\"output\": {\"x\": [1, {\"file\": \"b.cpp\"}]}, \"directory\": \"@\", \"file\": \"a.cpp\", "
     "\"arguments\": [\"g++\", \"-Igood\"], \"command\": \"g++ -Ibad\"}]\n",
     "good", {}},
    {"an entry's line is its brace's, as CMake writes it at a line's end",
     "[\n{\n  \"file\": \"a.cpp\",\n  \"command\": \"g++ -Ibad\"\n},\n" + kGood + ",\n5\n]\n", "good",
     {"compile_commands.json: the entry at line 2 is not read: it names no absolute directory" + std::string(kOwnSource),
      "compile_commands.json: the entry at line 7 is not read: it is no entry" + std::string(kOwnSource)}},
    {"cut short after the source's entry", "[\n" + kGood + ",\n{\"directory\": \"@\",\n\"file\" \"b.cpp\"}]\n",
     "good",
     {"compile_commands.json is read only above line 4, which is not JSON; the flags of the sources below are "
      "not known."}},
    {"no list", "{\"directory\": \"@\"}\n", "",
     {"compile_commands.json is not read: line 1 holds no JSON list of entries; the build's flags are not known."}},
    {"nothing", "", "", {"compile_commands.json is empty; the build's flags are not known."}},
    {"blanks only", " \n\t\r\n", "", {"compile_commands.json is empty; the build's flags are not known."}},
    {"a byte order mark only", "\xEF\xBB\xBF\n", "", {"compile_commands.json is empty; the build's flags are not known."}},
    {"an empty list: no entry for the source", "[]\n", "",
     {"compile_commands.json has no entry for a.cpp, nor for a source in its folder; the build's flags for it are not "
      "known."}},
};

TEST(CompileDatabase, AnEntryThatCantBeReadCostsThatEntryAndIsNamed)
{
    for (const EntryCase& c : kEntryCases) {
        SCOPED_TRACE(c.what);
        const std::string tree = TempDir().ToStdString();
        ASSERT_TRUE(WriteFileBytes(tree + "/compile_commands.json", Replaced(c.text, "@", tree)));
        CompileFlags flags;
        std::vector<wxString> notes;
        const bool found = ReadCompileFlags(wxString::FromUTF8(tree + "/a.cpp"), &flags, &notes);
        EXPECT_EQ(found, *c.include != 0);
        if (found) {
            EXPECT_EQ(Strings(flags.user), std::vector<std::string>{tree + "/" + c.include});
        }
        EXPECT_EQ(Strings(notes), c.notes);
        // The notes travel out with the included files.
        BuildNotes build;
        IncludedFilesOfBuild(wxString::FromUTF8(tree + "/a.cpp"), IncludedFiles::Reader(), &build);
        EXPECT_EQ(Strings(build.build), c.notes);
    }
}

// A source is matched to its entry as the file system sees both: a tree
// opened through a link while the build wrote its real folder, or the
// other way round; its own entry first, then its stem's, then its
// folder's, whichever way each is named.
TEST(CompileDatabase, MatchesTheSourceThroughLinksOnEitherSide)
{
    struct Case
    {
        const char* what;
        // The entries' sources, "@" the real folder and "~" the link to
        // it; each entry's -I is its index.
        std::vector<const char*> sources;
        const char* source;  // as the editor has it
        int entry;           // the entry taken, -1: none
    };
    const Case cases[] = {
        {"opened through the link, written real", {"@/x/b.cpp", "@/a.cpp"}, "~/a.cpp", 1},
        {"opened real, written through the link", {"@/x/b.cpp", "~/a.cpp"}, "@/a.cpp", 1},
        {"a header's source through the link", {"@/b.cpp", "@/a.cpp"}, "~/a.h", 1},
        {"the folder's first source, written through the link", {"@/x/b.cpp", "~/b.cpp", "~/c.cpp"}, "@/a.cpp", 1},
        {"in a folder below the link", {"@/src/a.cpp"}, "~/src/a.cpp", 0},
        {"the own entry before a stem's named as the editor names it", {"~/a.c", "@/a.cpp"}, "~/a.cpp", 1},
        {"no entry of its folder either way", {"@/x/a.cpp"}, "~/a.cpp", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string tree = TempDir().ToStdString();
        const std::string real = tree + "/real";
        const std::string link = tree + "/link";
        ASSERT_EQ(::mkdir(real.c_str(), 0755), 0);
        ASSERT_EQ(::mkdir((real + "/src").c_str(), 0755), 0);
        ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
        nlohmann::json entries = nlohmann::json::array();
        for (size_t i = 0; i < c.sources.size(); ++i)
            entries.push_back({{"directory", real},
                               {"file", Replaced(Replaced(c.sources[i], "@", real), "~", link)},
                               {"command", "g++ -I" + std::to_string(i) + " -c x.cpp"}});
        const std::shared_ptr<const CompileDatabase> database = CompileDatabase::FromText(entries.dump());
        CompileFlags flags;
        const bool found =
            database->FlagsOf(wxString::FromUTF8(Replaced(Replaced(c.source, "@", real), "~", link)), &flags);
        EXPECT_EQ(found ? std::stoi(Strings(flags.user).at(0).substr(real.size() + 1)) : -1, c.entry);
    }
}

// A database past the 64 MiB the reader once held whole is read as the
// build wrote it: here its entry stands after 65 MiB of blanks.
TEST(CompileDatabase, ADatabaseOfHundredsOfMegabytesIsRead)
{
    const std::string tree = TempDir().ToStdString();
    const std::string path = tree + "/compile_commands.json";
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(file);
    const std::string blanks(1 << 20, ' ');
    bool written = std::fputs("[\n", file) >= 0;
    for (int megabyte = 0; megabyte < 65 && written; ++megabyte)
        written = std::fwrite(blanks.data(), 1, blanks.size(), file) == blanks.size();
    written = written && std::fputs(Replaced(kGood, "@", tree).c_str(), file) >= 0 && std::fputs("]\n", file) >= 0;
    ASSERT_EQ(std::fclose(file), 0);
    ASSERT_TRUE(written);
    CompileFlags flags;
    std::vector<wxString> notes;
    ASSERT_TRUE(ReadCompileFlags(wxString::FromUTF8(tree + "/a.cpp"), &flags, &notes));
    EXPECT_EQ(Strings(flags.user), std::vector<std::string>{tree + "/good"});
    EXPECT_TRUE(notes.empty());
    std::remove(path.c_str());
}

// The file is read in blocks: a character, an escaped pair and a half
// pair are read the same wherever a block ends in them (each shifted over
// the first 64 KiB's end).
TEST(CompileDatabase, ReadsAFileInBlocksAsAWhole)
{
    const std::string tree = TempDir().ToStdString();
    const std::string entry = "{\"directory\": \"" + tree +
                              "\", \"file\": \"a.cpp\", \"command\": \"g++ -I\\ud83d\\ude00\xc3\xa9\xe2\x82\xac"
                              "\xf0\x9f\x98\x80 -Ix\"},\n{\"directory\": \"" + tree +
                              "\", \"file\": \"b.cpp\", \"command\": \"g++ \\ud83d\\u0041\"}";
    // From the pair's start 40 bytes before the end to just after it.
    const size_t pair = 1 + entry.find("\\ud83d");
    for (size_t blanks = 65536 - pair - 40; blanks < 65536 - pair + 2; ++blanks) {
        SCOPED_TRACE(blanks);
        const std::string path = tree + "/" + std::to_string(blanks) + ".json";
        ASSERT_TRUE(WriteFileBytes(path, "[" + std::string(blanks, ' ') + entry + "]"));
        CompileFlags flags;
        const std::shared_ptr<const CompileDatabase> database = ReadCompileDatabase(wxString::FromUTF8(path));
        ASSERT_TRUE(database->FlagsOf(wxString::FromUTF8(tree + "/a.cpp"), &flags));
        EXPECT_EQ(Strings(flags.user), (std::vector<std::string>{tree + "/\xf0\x9f\x98\x80\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80",
                                                                 tree + "/x"}));
        EXPECT_EQ(Strings(CompileDatabaseNotes(*database, "d")),
                  std::vector<std::string>{"d: the entry at line 2 is not read: it holds a \\u escape of half a "
                                           "character; its source's flags are not known."});
        std::remove(path.c_str());
    }
}

// A database that changed into one that can't be read lets go of what was
// read of the old one: the process never holds an old index beside a read
// of the file.
TEST(CompileDatabase, AChangedFileLetsGoOfTheOldReading)
{
    const std::string tree = TempDir().ToStdString();
    const std::string database = tree + "/compile_commands.json";
    ASSERT_TRUE(WriteFileBytes(database, "[" + Replaced(kGood, "@", tree) + "]\n"));
    std::weak_ptr<const CompileDatabase> old = ReadCompileDatabase(wxString::FromUTF8(database));
    ASSERT_FALSE(old.expired()) << "kept between reads";
    const struct timespec later[2] = {{0, UTIME_OMIT}, {1600000000, 0}};
    ASSERT_TRUE(WriteFileBytes(database, "not JSON\n"));
    ASSERT_EQ(::utimensat(AT_FDCWD, database.c_str(), later, 0), 0);
    EXPECT_FALSE(ReadCompileDatabase(wxString::FromUTF8(database))->Read());
    EXPECT_TRUE(old.expired());
}

// The text is read as JSON, whatever JSON holds, and where it stops being
// JSON the entries above are kept; nlohmann-json's own parser is the judge
// of each text. "GOOD" stands for the source's entry, "@" for the tree.
TEST(CompileDatabase, ReadsWhatJsonHoldsAndStopsWhereItDoesnt)
{
    const std::string values = "[1, -0, -0.5e+3, 2E-2, 12345678901234567890123, true, false, null, {}, [], \"x\"]";
    const std::pair<const char*, std::string> texts[] = {
        {"every kind of value", "[\nGOOD,\n{\"directory\": \"@\", \"file\": \"b.cpp\", \"command\": \"g++\", "
                                "\"output\": " + values + "}\n]\n"},
        {"every escape", "[\nGOOD,\n{\"output\": \"\\/\\b\\f\\n\\r\\t\\\"\\\\\\u00e9\\uD83D\\uDE00\"}]"},
        {"lists in lists", "[\nGOOD, [[[[[[[[[[]]]]]]]]]], {\"o\": {\"o\": {\"o\": [{}]}}}\n]"},
        {"a byte-order mark", "\xEF\xBB\xBF[GOOD]"},
        {"blanks around", " \t\r\n[ GOOD ] \n\t\r "},
        {"a NUL after the list, and anything after it", std::string("[GOOD]\n\0]x", 10)},
        {"half a byte-order mark", "\xEF\xBB[GOOD]"},
        {"a leading zero", "[GOOD,\n{\"o\": 01}]"},
        {"a point without digits after", "[GOOD,\n{\"o\": 1.}]"},
        {"a point first", "[GOOD,\n{\"o\": .5}]"},
        {"a lone minus", "[GOOD,\n{\"o\": -}]"},
        {"an exponent without digits", "[GOOD,\n{\"o\": 1e+}]"},
        {"a number past a double's range", "[GOOD,\n{\"o\": -1e400}]"},
        {"a whole number past a double's range", "[GOOD,\n{\"o\": 1" + std::string(400, '0') + "}]"},
        {"the largest double", "[GOOD,\n{\"o\": [1.7976931348623157e308, 17976931348623157" + std::string(292, '0') +
                                   ", 0.01e310, 1e-400, -0.0e99999999999]}]"},
        {"just past the largest double", "[GOOD,\n{\"o\": 1.7976931348623159e308}]"},
        {"a tenth past the range", "[GOOD,\n{\"o\": 0.1e310}]"},
        {"many digits brought into range", "[GOOD,\n{\"o\": 1" + std::string(100000, '0') + "e-99990}]"},
        {"a cut word", "[GOOD,\n{\"o\": tru}]"},
        {"a word run on", "[GOOD,\n{\"o\": truex}]"},
        {"a capital word", "[GOOD,\n{\"o\": Null}]"},
        {"a control character in a string", "[GOOD,\n{\"o\": \"a\x01z\"}]"},
        {"a NUL in a string", std::string("[GOOD,\n{\"o\": \"a\0z\"}]", 21)},
        {"an unknown escape", "[GOOD,\n{\"o\": \"a\\qz\"}]"},
        {"a short \\u escape", "[GOOD,\n{\"o\": \"\\u12G4\"}]"},
        {"a \\u escape at the end", "[GOOD,\n{\"o\": \"\\u12"},
        {"a string never closed", "[GOOD,\n{\"o\": \"abc"},
        {"a comma before a brace", "[GOOD,\n{\"o\": 1,}]"},
        {"a comma before a bracket", "[GOOD,\n{\"o\": [1,]}]"},
        {"no colon", "[GOOD,\n{\"o\" 1}]"},
        {"no comma", "[GOOD,\n{\"o\": [1 2]}]"},
        {"a key that isn't a string", "[GOOD,\n{o: 1}]"},
        {"single quotes", "[GOOD,\n{'o': 1}]"},
        {"a brace too many", "[GOOD,\n{\"o\": 1}}]"},
        {"a bracket for a brace", "[GOOD,\n{\"o\": 1]]"},
        {"more after the list", "[GOOD]\n]"},
        {"a second list", "[GOOD]\n[]"},
        {"the list never closed", "[GOOD,\n"},
        {"a byte beyond ASCII between values", "[GOOD,\n\xC3\xA9]"},
    };
    size_t valid = 0, invalid = 0;
    for (const auto& [what, text] : texts) {
        SCOPED_TRACE(what);
        const std::string tree = TempDir().ToStdString();
        const std::string json = Replaced(Replaced(text, "GOOD", kGood), "@", tree);
        const bool isJson = nlohmann::json::accept(json);
        ++(isJson ? valid : invalid);
        const std::shared_ptr<const CompileDatabase> database = CompileDatabase::FromText(json);
        bool stops = false;
        for (const CompileDatabase::Problem& problem : database->Problems())
            stops = stops || problem.kind == CompileDatabase::Problem::kCutShort ||
                    problem.kind == CompileDatabase::Problem::kNoList;
        EXPECT_EQ(stops, !isJson);
        // Unless the text stops before its list, the source's entry is read.
        CompileFlags flags;
        EXPECT_EQ(database->FlagsOf(wxString::FromUTF8(tree + "/a.cpp"), &flags), database->Read());
        if (database->Read()) {
            EXPECT_EQ(Strings(flags.user), std::vector<std::string>{tree + "/good"});
        }
    }
    EXPECT_GT(valid, 0u);
    EXPECT_GT(invalid, 0u);
}

// The source, its folder and its command's words are what JSON's escapes
// spell, as nlohmann-json's own parser decodes them, in a command line or
// a list of arguments.
TEST(CompileDatabase, TakesEachWordAsJsonSpellsIt)
{
    const char* const cases[] = {
        R"({"directory": "@", "file": "a.cpp", "arguments": ["g++", "-I\u0067ood", "-Iq\"uote", "-Iback\\slash",
            "-I\/abs\/x", "-Ie\u0301", "-I\ud83d\ude00", "-include", "f\u00e9.h", "-DQ=\"a b\""]})",
        R"({"directory": "@", "file": "a.cpp", "command": "g++ -I\u0067ood -I'q\"uote' -Iback\\\\slash -I\/abs -I\"sp ace\" -DQ=\\\"x\\\""})",
        R"({"dir\u0065ctory": "@\/sub\/..", "fil\u0065": "\u0061.cpp", "comm\u0061nd": "g++ -Ione"})",
        R"({"directory": "@/sub", "file": "@//sub/.././a.cpp", "arguments": ["g++", "-Ione", "-I.."]})",
        R"({"directory": "@/sub", "file": "../a.cpp", "arguments": ["g++", "-I", "two"]})",
    };
    for (const char* row : cases) {
        SCOPED_TRACE(row);
        const std::string tree = TempDir().ToStdString();
        const std::string text = "[\n" + Replaced(row, "@", tree) + "\n]\n";
        const nlohmann::json entry = nlohmann::json::parse(text).at(0);
        std::vector<std::string> words;
        if (entry.contains("arguments"))
            words = entry.at("arguments").get<std::vector<std::string>>();
        else
            words = ShellWords(entry.at("command").get<std::string>());
        const CompileFlags expected = CompileFlagsFromWords(
            words, wxString::FromUTF8(NormalUnixPath(entry.at("directory").get<std::string>(), std::string())));
        ASSERT_FALSE(expected.user.empty() && expected.forced.empty());
        CompileFlags flags;
        const std::shared_ptr<const CompileDatabase> database = CompileDatabase::FromText(text);
        ASSERT_TRUE(database->FlagsOf(wxString::FromUTF8(tree + "/a.cpp"), &flags));
        EXPECT_TRUE(database->Problems().empty());
        EXPECT_EQ(Strings(flags.user), Strings(expected.user));
        EXPECT_EQ(Strings(flags.system), Strings(expected.system));
        EXPECT_EQ(Strings(flags.quoted), Strings(expected.quoted));
        EXPECT_EQ(Strings(flags.forced), Strings(expected.forced));
    }
}

TEST(CompileDatabase, GroupsALinesThousands)
{
    const std::pair<size_t, const char*> cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {40112, "40,112"},
                                                    {1234567, "1,234,567"}};
    for (const auto& [number, written] : cases)
        EXPECT_EQ(GroupedNumber(number), written);
}

}  // namespace compile_database_test
