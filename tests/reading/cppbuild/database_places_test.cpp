// Where a project keeps its build database: as the language servers look,
// and where its presets, its .clangd or meson's builddir/ say; the newest
// where one folder names several, and a note that says which.
#include "reading/cppbuild/CompileCommands.h"
#include "reading/cppbuild/DatabasePlaces.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <string>
#include <vector>

namespace database_places_test {

// Turns the wxString lists into UTF-8 std::strings so EXPECT_EQ can compare them with the expected
// lists. Order and duplicates are kept, so a comparison also fails on a folder or note that comes
// in the wrong place or twice.
std::vector<std::string> Strings(const std::vector<wxString>& list)
{
    std::vector<std::string> strings;
    for (const wxString& item : list)
        strings.push_back(item.ToStdString(wxConvUTF8));
    return strings;
}

// One pair of presets texts and the binary folders they must give. The texts go straight to
// PresetsBinaryFolders, so no file is written for these cases.
struct PresetsCase
{
    const char* what;
    const char* presets;
    const char* user;
    // Full paths, compared as a whole list, so a preset that must be left out shows up as an extra
    // entry.
    std::vector<std::string> folders;  // below /p
};

// Macros are expanded after inheritance, with the inheriting preset's name: "rel" takes
// "${sourceDir}/out/${presetName}" from "base" and gives /p/out/rel. In the list case "x" passes
// over "a", which has no binaryDir, and takes "b-${presetName}" from "b", so b-x is joined to /p.
// The user's second "base" adds no folder and doesn't replace the project's, from which "mine"
// gets /p-build. A preset with an unknowable macro drops out alone, "d" still counts: "$x/../y" is
// normalized to /p/y. The circle of "a" and "b" must end with no folder.
const PresetsCase kPresetsCases[] = {
    {"its own binary folder, with the source's folder and the preset's name",
     R"({"version": 3, "configurePresets": [{"name": "debug", "binaryDir": "${sourceDir}/build/${presetName}"}]})", "",
     {"/p/build/debug"}},
    {"inherited from a hidden preset, the name its own; the hidden one left out",
     R"({"configurePresets": [{"name": "base", "hidden": true, "binaryDir": "${sourceDir}/out/${presetName}"},
                             {"name": "rel", "inherits": "base"}]})",
     "", {"/p/out/rel"}},
    {"the first of a list that has one; relative to the source's folder",
     R"({"configurePresets": [{"name": "a", "hidden": true}, {"name": "b", "hidden": true, "binaryDir": "b-${presetName}"},
                             {"name": "c", "hidden": true, "binaryDir": "c"}, {"name": "x", "inherits": ["a", "b", "c"]}]})",
     "", {"/p/b-x"}},
    {"the user's presets inherit the project's",
     R"({"configurePresets": [{"name": "base", "hidden": true, "binaryDir": "${sourceParentDir}/${sourceDirName}-build"}]})",
     R"({"configurePresets": [{"name": "mine", "inherits": "base"}, {"name": "base", "binaryDir": "other"}]})",
     {"/p-build"}},
    {"the environment and the generator can't be known; ${dollar} is a dollar",
     R"({"configurePresets": [{"name": "e", "binaryDir": "$env{HOME}/b"}, {"name": "g", "binaryDir": "${generator}"},
                             {"name": "d", "binaryDir": "${dollar}x/../y"}]})",
     "", {"/p/y"}},
    {"inheriting from itself, or from what isn't there",
     R"({"configurePresets": [{"name": "a", "inherits": "b"}, {"name": "b", "inherits": ["a", "none", 5]}]})", "", {}},
    {"not presets", R"([1, 2])", "not JSON", {}},
};

TEST(DatabasePlaces, ReadsThePresetsBinaryFolders)
{
    for (const PresetsCase& c : kPresetsCases) {
        SCOPED_TRACE(c.what);
        // "/p" stands for the source folder and needn't exist: the result depends on the texts and
        // this path, not on what is on the disk.
        EXPECT_EQ(Strings(PresetsBinaryFolders(c.presets, c.user, "/p")), c.folders);
    }
}

// A .clangd text and the folder it names, as written there and not yet joined to a path; an empty
// folder means the text gives none to use.
struct ClangdCase
{
    const char* what;
    const char* clangd;
    const char* folder;
};

// Quoting decides what a "#" means: after a space in a plain value it starts a comment, inside
// double quotes it belongs to the name. A form the reader doesn't take, such as an escape or a
// flow mapping, gives no folder rather than a wrong one. A fragment with an If holds for some
// files only, so "a" is passed over and "b", after the "---", is taken. "Ancestors" tells clangd
// to search the parent folders and names none.
const ClangdCase kClangdCases[] = {
    {"plain", "CompileFlags:\n  Add: [-Wall]\n  CompilationDatabase: build/debug\n", "build/debug"},
    {"a comment and CR LF", "# flags\r\nCompileFlags:\r\n    CompilationDatabase: out # the build\r\n", "out"},
    {"single-quoted with a quote", "CompileFlags:\n  CompilationDatabase: 'it''s dir'\n", "it's dir"},
    {"double-quoted", "CompileFlags:\n  CompilationDatabase: \"b # c\"\n", "b # c"},
    {"an escape is left alone", "CompileFlags:\n  CompilationDatabase: \"b\\tc\"\n", ""},
    {"under another key", "Index:\n  CompilationDatabase: build\n", ""},
    {"deeper than CompileFlags' own keys",
     "CompileFlags:\n  Add:\n    - -Wall\n  Remove:\n    CompilationDatabase: x\n", ""},
    {"a conditional fragment counts not, the next one does",
     "If:\n  PathMatch: .*\\.cpp\nCompileFlags:\n  CompilationDatabase: a\n---\nCompileFlags:\n  CompilationDatabase: b\n",
     "b"},
    {"the search's own words", "CompileFlags:\n  CompilationDatabase: Ancestors\n", ""},
    {"a flow mapping", "CompileFlags: {CompilationDatabase: build}\n", ""},
};

TEST(DatabasePlaces, ReadsClangdsCompilationDatabaseKey)
{
    for (const ClangdCase& c : kClangdCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ClangdDatabaseFolder(c.clangd).ToStdString(), c.folder);
    }
}

// Sets the file's modification time to `seconds` after the epoch.
void SetTime(const std::string& path, long seconds)
{
    // The first entry is the access time, left as it is; the second is the modification time.
    struct timespec times[2] = {{0, UTIME_OMIT}, {seconds, 0}};
    // ASSERT_EQ returns from this function only, which is why it must be void; the calling test
    // records the failure and goes on.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// One tree of files to write, and what the search from src/a.cpp in it must find.
struct PlaceCase
{
    const char* what;
    // Files below the tree, "@" their content's folder (the tree's), and
    // the databases' ages (seconds after the epoch), in the same order.
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::pair<std::string, long>> times;
    // The database taken and the project's folder, below the tree.
    const char* database;
    // Empty when the project's folder is the tree itself.
    const char* project;
    std::vector<std::string> notes;
};

// The "@" becomes the tree's path, so "src/a.cpp" and "-Iinclude" are relative to the tree,
// wherever the database itself lies. Both strings must be defined above kPlaceCases, which copies
// them while it is initialized.
const std::string kEntry = R"([{"directory": "@", "file": "src/a.cpp", "command": "g++ -Iinclude"}])";
const std::string kPresets =
    R"({"version": 3, "configurePresets": [{"name": "debug", "binaryDir": "${sourceDir}/build/${presetName}"},
                                           {"name": "release", "binaryDir": "${sourceDir}/build/${presetName}"}]})";

// Ages are compared only among the databases one folder leads to: src/build's, at 1000, wins over
// the parent's at 5000, and no note is given. With builddir's at 5000 and two others at 1000, the
// note counts 3 and lists both losers.
const PlaceCase kPlaceCases[] = {
    {"a preset's folder", {{"CMakePresets.json", kPresets}, {"build/debug/compile_commands.json", kEntry}}, {},
     "build/debug/compile_commands.json", "", {}},
    {"of two presets' folders, the newer; said in a note",
     {{"CMakePresets.json", kPresets}, {"build/debug/compile_commands.json", kEntry},
      {"build/release/compile_commands.json", kEntry}},
     {{"build/debug/compile_commands.json", 2000}, {"build/release/compile_commands.json", 1000}},
     "build/debug/compile_commands.json", "",
     {"build/debug/compile_commands.json is read, the newest of the 2 build databases found; "
      "build/release/compile_commands.json is not."}},
    {"the user's presets",
     {{"CMakePresets.json", kPresets}, {"CMakeUserPresets.json",
                                        R"({"configurePresets": [{"name": "mine", "inherits": "debug",
                                            "binaryDir": "/elsewhere-${presetName}"}, {"name": "b", "binaryDir": "b"}]})"},
      {"b/compile_commands.json", kEntry}},
     {}, "b/compile_commands.json", "", {}},
    {".clangd's folder, newer than the one beside",
     {{".clangd", "CompileFlags:\n  CompilationDatabase: out/clangd\n"}, {"out/clangd/compile_commands.json", kEntry},
      {"compile_commands.json", kEntry}},
     {{"out/clangd/compile_commands.json", 3000}, {"compile_commands.json", 1000}},
     "out/clangd/compile_commands.json", "",
     {"out/clangd/compile_commands.json is read, the newest of the 2 build databases found; compile_commands.json "
      "is not."}},
    {"meson's builddir, three found",
     {{"builddir/compile_commands.json", kEntry}, {"build/compile_commands.json", kEntry},
      {"compile_commands.json", kEntry}},
     {{"builddir/compile_commands.json", 5000}, {"build/compile_commands.json", 1000}, {"compile_commands.json", 1000}},
     "builddir/compile_commands.json", "",
     {"builddir/compile_commands.json is read, the newest of the 3 build databases found; compile_commands.json, "
      "build/compile_commands.json are not."}},
    {"the nearest folder first, however new a parent's",
     {{"src/build/compile_commands.json", kEntry}, {"build/compile_commands.json", kEntry}},
     {{"src/build/compile_commands.json", 1000}, {"build/compile_commands.json", 5000}},
     "src/build/compile_commands.json", "src", {}},
    {"none: the source's folder is the project's", {{"CMakePresets.json", kPresets}}, {}, "", "src", {}},
};

TEST(DatabasePlaces, FindsTheDatabaseWhereTheProjectSaysTheNewestFirst)
{
    for (const PlaceCase& c : kPlaceCases) {
        SCOPED_TRACE(c.what);
        const std::string tree = TempDir().ToStdString();
        for (const auto& [name, text] : c.files) {
            const std::string path = tree + "/" + name;
            // Creates the missing levels above the file and accepts a folder that is already
            // there, as several files of a case share one.
            ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(path.substr(0, path.rfind('/'))), 0755, wxPATH_MKDIR_FULL));
            std::string content = text;
            // The search goes on behind the inserted path; an "@" in the tree's own path would
            // otherwise be replaced again without end.
            for (size_t at = content.find('@'); at != std::string::npos; at = content.find('@', at + tree.size()))
                content.replace(at, 1, tree);
            ASSERT_TRUE(WriteFileBytes(path, content));
        }
        // Ages are set once all files are written, since writing a file renews its time.
        for (const auto& [name, seconds] : c.times)
            SetTime(tree + "/" + name, seconds);
        // No case writes this source file, so the search has to work from its path alone.
        const wxString source = wxString::FromUTF8(tree + "/src/a.cpp");
        const DatabasePlace place = FindDatabasePlace(source);
        EXPECT_EQ(place.database.ToStdString(), *c.database ? tree + "/" + c.database : "");
        EXPECT_EQ(place.project.ToStdString(), *c.project ? tree + "/" + c.project : tree);
        // ProjectTreeOf must give the same folder as the full search, also where no database is
        // found.
        EXPECT_EQ(ProjectTreeOf(source), place.project);
        EXPECT_EQ(Strings(place.notes), c.notes);
        // The entry's -I, as the wizards find the source's headers.
        CompileFlags flags;
        std::vector<wxString> notes;
        // Reading the flags succeeds exactly when a database was found.
        EXPECT_EQ(ReadCompileFlags(source, &flags, &notes), *c.database != 0);
        // "-Iinclude" is resolved against the entry's directory: for
        // build/debug/compile_commands.json it gives include below the tree, not below
        // build/debug.
        if (*c.database) {
            EXPECT_EQ(Strings(flags.user), std::vector<std::string>{tree + "/include"});
        }
        // The caller of ReadCompileFlags gets the same notes as FindDatabasePlace gives, with
        // nothing added.
        EXPECT_EQ(Strings(notes), c.notes);
    }
}

}  // namespace database_places_test
