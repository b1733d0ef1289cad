// Path patterns as MSBuild reads an item's wildcards, and the work their
// matching takes: a folder's parts are stepped once for all the files
// below it, so that 256 patterns like "**/**/**/**/x*/**/*.cs" over 1,500
// files cost the files' own names, not their whole paths each time, and a
// wildcard's walk steps each entry it looks at once.
#include "reading/csharp/CSharpProgramFiles.h"
#include "reading/text/PathPatterns.h"
#include "reading/text/RegularFiles.h"
#include "support/TestSupport.h"
#include "support/WorkAtScale.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <string>
#include <vector>

namespace {

struct MatchCase
{
    const char* pattern;
    const char* path;
    bool matches;
};

const MatchCase kMatches[] = {
    {"/a/Legacy/**", "/a/Legacy/Deep/Old.cs", true},
    {"/a/Legacy/**", "/a/LegacyNot/Kept.cs", false},
    {"/a/**/*.Designer.cs", "/a/Ui/Form.Designer.cs", true},
    {"/a/**/*.Designer.cs", "/a/Form.Designer.cs", true},
    {"/a/**/*.Designer.cs", "/a/Ui/Form.cs", false},
    // "**" stands for no folder too, and a run of them for one.
    {"/a/**/b/*.cs", "/a/b/x.cs", true},
    {"/a/**/**/**/b/*.cs", "/a/q/r/b/x.cs", true},
    {"/a/**/**/**/**/x*/**/*.cs", "/a/q/xy/z.cs", true},
    {"/a/**/**/**/**/x*/**/*.cs", "/a/q/y/z.cs", false},
    {"/a/**/**/**/**/x*/**/*.cs", "/a/q/xy/z.csx", false},
    // "*" and "?" stay within a name.
    {"/a/*.cs", "/a/b/c.cs", false},
    {"/a/Ui/A?dit.cs", "/a/Ui/Audit.cs", true},
    {"/a/Ui/A?dit.cs", "/a/Ui/Adit.cs", false},
    {"/a/*a*a*a*a*b", "/a/aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
    {"/a/../b/*.cs", "/b/c.cs", true},
};

TEST(PathPatterns, MatchAsMsBuildReadsThem)
{
    for (const MatchCase& c : kMatches) {
        const PathPattern pattern(PathPatternParts(c.pattern));
        EXPECT_EQ(MatchSortedPaths(pattern, {c.path}), std::vector<char>{c.matches}) << c.pattern << " " << c.path;
    }
    // Sorted paths that share folders are matched each by its own parts.
    const PathPattern designer(PathPatternParts("/a/**/*.Designer.cs"));
    EXPECT_EQ(MatchSortedPaths(designer, {"/a/Ui/A.Designer.cs", "/a/Ui/A.cs", "/a/Ui/Deep/B.Designer.cs", "/a/Z.cs"}),
              (std::vector<char>{1, 0, 1, 0}));
}

// 256 Remove patterns over 1,500 files of 15 folders: the matcher's steps
// stay within a few per character of each pattern and each file's own
// name, and don't grow with the folders the project lies in.
TEST(PathPatterns, RemovePatternsInLinearSteps)
{
    SKIP_WORK_AT_SCALE_UNDER_SANITIZERS();
    const auto steps = [](int depth) {
        const wxString root = TempDir();
        std::string deep = "app";
        for (int i = 0; i < depth; ++i)
            deep += "/level" + std::to_string(i);
        std::string project = "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup>";
        for (int i = 0; i < 256; ++i)
            project += "<Compile Remove=\"**/**/**/**/x" + std::to_string(i) + "*/**/*.cs\" />";
        project += "</ItemGroup></Project>";
        wxFileName::Mkdir(root + "/app", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        EXPECT_TRUE(WriteFileBytes(root + "/app/Shop.csproj", project));
        EXPECT_TRUE(WriteFileBytes(root + "/app/Main.cs", "class Main { }\n"));
        // x0..x7 taken out by the patterns, y0..y6 kept.
        for (int folder = 0; folder < 15; ++folder) {
            const wxString path = root + "/" + deep + (folder < 8 ? "/x" : "/y") + std::to_string(folder % 8);
            wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            for (int file = 0; file < 100; ++file)
                EXPECT_TRUE(WriteFileBytes(path + "/File" + std::to_string(file) + ".cs", ""));
        }
        wxString unread;
        const size_t before = PathPatternSteps();
        const std::vector<CSharpFoundFile> found =
            FindCSharpProgramFiles(root + "/app/Main.cs", CSharpProgramBounds(), &unread);
        EXPECT_EQ(unread, "");
        EXPECT_EQ(found.size(), 700u);
        return PathPatternSteps() - before;
    };
    const size_t shallow = steps(0);
    const size_t deep = steps(16);
    // Each pattern is about 25 characters; each name about 10.
    EXPECT_LT(shallow, 2ull * 1500 * 256 * 25) << shallow;
    EXPECT_LT(deep, shallow + shallow / 10) << shallow << " then " << deep;
}

// A wildcard Compile item's walk steps each folder and file it looks at
// once: four times the files below are about four times the steps.
TEST(PathPatterns, WildcardWalkInLinearSteps)
{
    SKIP_WORK_AT_SCALE_UNDER_SANITIZERS();
    const auto steps = [](int files) {
        const wxString root = TempDir();
        wxFileName::Mkdir(root + "/app", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        EXPECT_TRUE(WriteFileBytes(root + "/app/Shop.csproj",
                                   "<Project><ItemGroup><Compile Include=\"../Shared/**/**/x*/**/*.cs\" />"
                                   "<Compile Include=\"Main.cs\" /></ItemGroup></Project>"));
        EXPECT_TRUE(WriteFileBytes(root + "/app/Main.cs", "class Main { }\n"));
        for (int file = 0; file < files; ++file) {
            const wxString folder = root + "/Shared/" + (file % 2 ? "x" : "y") + std::to_string(file % 10) + "/deep";
            wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            EXPECT_TRUE(WriteFileBytes(folder + "/File" + std::to_string(file) + ".cs", ""));
        }
        wxString unread;
        const size_t before = PathPatternSteps();
        const std::vector<CSharpFoundFile> found =
            FindCSharpProgramFiles(root + "/app/Main.cs", CSharpProgramBounds(), &unread);
        EXPECT_EQ(unread, "");
        EXPECT_EQ(found.size(), static_cast<size_t>(files / 2));
        return PathPatternSteps() - before;
    };
    const size_t small = steps(200);
    const size_t large = steps(800);
    EXPECT_GT(small, 200u);
    EXPECT_LT(large, 5 * small) << small << " then " << large;
}

}  // namespace
