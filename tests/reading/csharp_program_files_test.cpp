// Which files the C# program of a file holds, as the nearest project file
// above it compiles them: each row lays out a folder ("path: text" per
// file, the file the wizards write into is app/Ui/Buy.cs), and names the
// other files found (relative, sorted; "?" after one the compiler may be
// given or not, "@" after a referenced library's) or a part of why the
// program is not all known. Then the reading: each file read once, within
// the bounds; a FIFO where a file is expected is unread and never blocks.
#include "reading/CSharpProgramFiles.h"
#include "reading/ReadingWork.h"
#include "reading/RegularFiles.h"
#include "reading/SourceDecoding.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <sys/stat.h>

#include <map>
#include <string>
#include <vector>

namespace {

const char kSource[] = "app/Ui/Buy.cs";

struct LayoutCase
{
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // besides kSource
    std::string found;   // the other files, relative to the root, joined by " "
    std::string unread;  // a part of why not all is known; "" when all is
};

void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.name;
}

const char kSdk[] = "<Project Sdk=\"Microsoft.NET.Sdk\">\n  <PropertyGroup />\n</Project>\n";

const LayoutCase kLayouts[] = {
    // No project file anywhere above: the files beside it, not below it,
    // and nothing proves the compiler is given them with it.
    {"BesideWithoutProject",
     {{"app/Ui/Buy.part.cs", ""}, {"app/Ui/Audit.cs", ""}, {"app/Ui/Deeper/Skip.cs", ""}, {"app/Other.cs", ""},
      {"app/Ui/notes.txt", ""}},
     "app/Ui/Audit.cs? app/Ui/Buy.part.cs?", ""},
    // An SDK-style project above: every .cs file below its folder, but not
    // bin/, obj/ or a dotted folder's.
    {"SdkProjectAbove",
     {{"app/Shop.csproj", kSdk}, {"app/Ui/Buy.part.cs", ""}, {"app/Model/Event.cs", ""}, {"app/Program.cs", ""},
      {"app/obj/Debug/AssemblyInfo.cs", ""}, {"app/bin/Old.cs", ""}, {"app/.git/Hook.cs", ""}, {"Outside.cs", ""}},
     "app/Model/Event.cs app/Program.cs app/Ui/Buy.part.cs", ""},
    // The nearest project decides: one beside the file hides one above.
    {"NearestProject",
     {{"app/Shop.csproj", kSdk}, {"app/Ui/Ui.csproj", kSdk}, {"app/Program.cs", ""}, {"app/Ui/Audit.cs", ""}},
     "app/Ui/Audit.cs", ""},
    // An old-style project compiles what its Compile items list, paths
    // with backslashes relative to its folder.
    {"OldStyleList",
     {{"app/Shop.csproj",
       "<Project ToolsVersion=\"4.0\" xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\n"
       "  <ItemGroup>\n    <Compile Include=\"Ui\\Buy.cs\" />\n    <Compile Include=\"Model\\Event.cs\" />\n"
       "    <Compile Include=\"..\\Shared\\Audit.cs\">\n      <Link>Audit.cs</Link>\n    </Compile>\n"
       "  </ItemGroup>\n  <Import Project=\"$(MSBuildToolsPath)\\Microsoft.CSharp.targets\" />\n</Project>\n"},
      {"app/Model/Event.cs", ""}, {"app/Ui/NotListed.cs", ""}, {"Shared/Audit.cs", ""}},
     "Shared/Audit.cs app/Model/Event.cs", ""},
    // Two projects in one folder: what either compiles.
    {"TwoProjectsInOneFolder",
     {{"app/A.csproj", "<Project><ItemGroup><Compile Include=\"Ui/Buy.cs;One.cs\"/></ItemGroup></Project>"},
      {"app/B.csproj", "<Project><ItemGroup><Compile Include='Two.cs'/></ItemGroup></Project>"},
      {"app/One.cs", ""}, {"app/Two.cs", ""}, {"app/Three.cs", ""}},
     "app/One.cs app/Two.cs", ""},
    // What the reading can't follow leaves the program unknown.
    {"WildcardItem",
     {{"app/Shop.csproj", "<Project><ItemGroup><Compile Include=\"Ui\\*.cs\" /></ItemGroup></Project>"}},
     "", "the project file"},
    {"PropertyInItem",
     {{"app/Shop.csproj", "<Project><ItemGroup><Compile Include=\"$(Shared)\\A.cs\" /></ItemGroup></Project>"}},
     "", "the project file"},
    {"ImportsItsOwnProps",
     {{"app/Shop.csproj", "<Project Sdk=\"Microsoft.NET.Sdk\"><Import Project=\"..\\common.props\" /></Project>"}},
     "", "the project file"},
    {"ImportsFromItsOwnFolder",
     {{"app/Shop.csproj", "<Project><Import Project=\"$(MSBuildProjectDirectory)\\common.props\" /></Project>"}},
     "", "the project file"},
    // The build's own files beside an SDK-style project: read where they
    // add nothing to compile.
    {"BuildPropsWithItems",
     {{"app/Shop.csproj", kSdk},
      {"Directory.Build.props", "<Project><ItemGroup><Compile Include=\"../Shared/*.cs\" /></ItemGroup></Project>"}},
     "", "Directory.Build.props compiles \"../Shared/*.cs\""},
    // Plain paths there are the project's files, relative to the project's
    // folder (as MSBuild takes an imported file's paths) or to the props'
    // own through its property.
    {"BuildPropsWithPlainItems",
     {{"app/Shop.csproj", kSdk}, {"SharedAssemblyInfo.cs", ""}, {"app/Version.cs", ""},
      {"Directory.Build.props",
       "<Project><ItemGroup><Compile Include=\"..\\SharedAssemblyInfo.cs\" />"
       "<Compile Include=\"$(MSBuildThisFileDirectory)app/Version.cs\" /></ItemGroup></Project>"}},
     "SharedAssemblyInfo.cs app/Version.cs", ""},
    // The build reads the nearest Directory.Build.props only.
    {"NearestBuildPropsOnly",
     {{"app/Shop.csproj", kSdk}, {"app/Directory.Build.props", "<Project />"},
      {"Directory.Build.props", "<Project><ItemGroup><Compile Include=\"*.cs\" /></ItemGroup></Project>"}},
     "", ""},
    {"BuildTargetsWithPlainItems",
     {{"app/Shop.csproj", kSdk}, {"Shared/Audit.cs", ""},
      {"Directory.Build.targets", "<Project><ItemGroup><Compile Include=\"../Shared/Audit.cs\" /></ItemGroup></Project>"}},
     "Shared/Audit.cs", ""},
    // A removed file is not compiled; one a pattern may remove, or one a
    // condition adds or removes, may be or not.
    {"CompileRemove",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup><Compile Remove=\"Ui\\Old.cs;Gone.cs\" />"
       "</ItemGroup></Project>"},
      {"app/Ui/Old.cs", ""}, {"app/Ui/Audit.cs", ""}},
     "app/Ui/Audit.cs", ""},
    {"CompileRemoveFolderPattern",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup><Compile Remove=\"Legacy\\**\" /></ItemGroup></Project>"},
      {"app/Legacy/Deep/Old.cs", ""}, {"app/Legacy/Old.cs", ""}, {"app/LegacyNot/Kept.cs", ""}},
     "app/LegacyNot/Kept.cs", ""},
    {"CompileRemoveNamePatterns",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup><Compile Remove=\"**/*.Designer.cs;Ui/A?dit.cs\" />"
       "</ItemGroup></Project>"},
      {"app/Ui/Audit.cs", ""}, {"app/Ui/Form.Designer.cs", ""}, {"app/Ui/Form.cs", ""}},
     "app/Ui/Form.cs", ""},
    {"CompileRemoveProperty",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup><Compile Remove=\"$(Old)/*.cs\" /></ItemGroup></Project>"},
      {"app/Ui/Form.cs", ""}},
     "app/Ui/Form.cs?", ""},
    {"ConditionedItems",
     {{"app/Shop.csproj",
       "<Project><ItemGroup Condition=\"'$(Os)' == 'x'\"><Compile Include=\"One.cs\" /></ItemGroup>"
       "<ItemGroup><Compile Include=\"Two.cs\" /><Compile Remove=\"Two.cs\" Condition=\"'$(A)' == ''\" />"
       "<Compile Include=\"Ui/Buy.cs\" /></ItemGroup>"
       "<Import Project=\"$(MSBuildToolsPath)\\Microsoft.CSharp.targets\" /></Project>"},
      {"app/One.cs", ""}, {"app/Two.cs", ""}},
     "app/One.cs? app/Two.cs?", ""},
    {"DefaultItemsOff",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><PropertyGroup><EnableDefaultCompileItems> false </EnableDefaultCompileItems>"
       "</PropertyGroup><ItemGroup><Compile Include=\"Ui/Buy.cs\" /></ItemGroup></Project>"},
      {"app/Ui/Audit.cs", ""}},
     "", ""},
    // A library the program references: its files by the same rules; one
    // that can't all be read is left out whole.
    {"ProjectReference",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup><ProjectReference Include=\"..\\Lib\\Lib.csproj\" />"
       "</ItemGroup></Project>"},
      {"Lib/Lib.csproj", kSdk}, {"Lib/Base.cs", ""}, {"Lib/obj/Gen.cs", ""}, {"app/Ui/Audit.cs", ""}},
     "app/Ui/Audit.cs Lib/Base.cs@", ""},
    {"ProjectReferenceUnread",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup><ProjectReference Include=\"../Lib/Lib.csproj\" />"
       "</ItemGroup></Project>"},
      {"Lib/Lib.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup><Compile Include=\"*.cs\" /></ItemGroup></Project>"},
      {"Lib/Base.cs", ""}},
     "", ""},
    // What isn't well-formed XML is unread.
    {"MalformedProject",
     {{"app/Shop.csproj", "<Project><ItemGroup><Compile Include=\"Ui/Buy.cs\"></ItemGroup></Project>"}},
     "", "isn't XML"},
    {"MalformedBuildProps",
     {{"app/Shop.csproj", kSdk}, {"Directory.Build.props", "<Project><PropertyGroup></Project>"}},
     "", "Directory.Build.props can't be read or isn't XML"},
    {"CompileInTarget",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><Target Name=\"Gen\"><ItemGroup><Compile Include=\"Gen.cs\" />"
       "</ItemGroup></Target></Project>"}},
     "", "adds files to compile in a target"},
    {"BuildPropsWithSettingsOnly",
     {{"app/Shop.csproj", kSdk}, {"app/Ui/Audit.cs", ""},
      {"app/Directory.Build.props", "<Project><PropertyGroup><Nullable>enable</Nullable></PropertyGroup></Project>"}},
     "app/Ui/Audit.cs", ""},
    {"MoreFilesThanRead",
     {{"app/Ui/A.cs", ""}, {"app/Ui/B.cs", ""}, {"app/Ui/C.cs", ""}, {"app/Ui/D.cs", ""}},
     "", "the program has more than 3 files"},
};

class CSharpProgramLayoutTest : public ::testing::TestWithParam<LayoutCase>
{
};

bool Write(const wxString& root, const std::string& path, const std::string& text)
{
    const wxString full = root + "/" + wxString::FromUTF8(path);
    wxFileName::Mkdir(wxFileName(full).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return WriteFileBytes(full, text);
}

TEST_P(CSharpProgramLayoutTest, FindsWhatTheNearestProjectCompiles)
{
    const LayoutCase& c = GetParam();
    const wxString root = TempDir();
    ASSERT_TRUE(Write(root, kSource, "class Buy { }\n"));
    for (const auto& [path, text] : c.files)
        ASSERT_TRUE(Write(root, path, text));
    CSharpProgramBounds bounds;
    bounds.files = 3;
    wxString unread;
    const std::vector<CSharpFoundFile> found = FindCSharpProgramFiles(root + "/" + kSource, bounds, &unread);
    if (!c.unread.empty()) {
        EXPECT_NE(unread.ToStdString().find(c.unread), std::string::npos) << unread;
        return;
    }
    EXPECT_EQ(unread, "");
    std::string relative;
    for (const CSharpFoundFile& file : found) {
        ASSERT_TRUE(file.path.StartsWith(root + "/")) << file.path;
        relative += (relative.empty() ? "" : " ") + file.path.Mid(root.length() + 1).ToStdString() +
                    (file.role == CSharpFileRole::Beside       ? "?"
                     : file.role == CSharpFileRole::Referenced ? "@"
                                                               : "");
    }
    EXPECT_EQ(relative, c.found);
}

INSTANTIATE_TEST_SUITE_P(Layouts, CSharpProgramLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// Each file is read once through the reader given; a file it can't read, or
// more bytes than are read, leave the program unread.
TEST(CSharpProgramReading, ReadsEachFileOnceWithinTheBounds)
{
    const wxString root = TempDir();
    ASSERT_TRUE(Write(root, kSource, "class Buy { }\n"));
    ASSERT_TRUE(Write(root, "app/Ui/Audit.cs", "class Audit { }\n"));
    ASSERT_TRUE(Write(root, "app/Ui/Event.cs", "class Event { }\n"));
    std::map<wxString, int> reads;
    bool failAudit = false;
    const CSharpFileReader read = [&](const wxString& path, SourceLines* lines) {
        ++reads[wxFileName(path).GetFullName()];
        if (failAudit && path.EndsWith("Audit.cs"))
            return false;
        *lines = {"read " + wxFileName(path).GetFullName()};
        return true;
    };
    const wxString source = root + "/" + kSource;

    CSharpProgram program = ReadCSharpProgram(source, read);
    EXPECT_EQ(program.unread, "");
    ASSERT_EQ(program.files.size(), 2u);
    EXPECT_EQ(program.files[1].lines, SourceLines{"read Event.cs"});
    EXPECT_EQ(reads, (std::map<wxString, int>{{"Audit.cs", 1}, {"Event.cs", 1}}));

    failAudit = true;
    program = ReadCSharpProgram(source, read);
    EXPECT_TRUE(program.unread.StartsWith(root + "/app/Ui/Audit.cs can't be read")) << program.unread;

    // The two files hold 32 bytes: a bound of 31 is past them.
    failAudit = false;
    reads.clear();
    CSharpProgramBounds bounds;
    bounds.bytes = 31;
    program = ReadCSharpProgram(source, read, bounds);
    EXPECT_TRUE(program.unread.StartsWith("the program's files hold more than 31 bytes")) << program.unread;
    EXPECT_EQ(reads, (std::map<wxString, int>{{"Audit.cs", 1}}));
    bounds.bytes = 32;
    EXPECT_EQ(ReadCSharpProgram(source, read, bounds).unread, "");
}

// A FIFO where the project, its props or a file of the program is expected
// counts as unread and never blocks: a read that waits for a writer fails
// the test at the limit.
TEST(CSharpProgramReading, AFifoIsUnreadAndNeverBlocks)
{
    const struct
    {
        const char* fifo;
        std::vector<std::pair<std::string, std::string>> files;
    } cases[] = {
        {"app/app.csproj", {}},
        {"app/Directory.Build.props", {{"app/Shop.csproj", kSdk}}},
        {"app/Ui/Audit.cs", {{"app/Shop.csproj", kSdk}}},
        {"app/Ui/Audit.cs", {}},
    };
    const CSharpFileReader read = [](const wxString& path, SourceLines* lines) {
        std::string bytes;
        return ReadRegularFile(path, 1 << 20, &bytes) && DecodedSourceLines(std::move(bytes), lines);
    };
    for (const auto& c : cases) {
        const wxString root = TempDir();
        ASSERT_TRUE(Write(root, kSource, "class Buy { }\n"));
        for (const auto& [path, text] : c.files)
            ASSERT_TRUE(Write(root, path, text));
        ASSERT_EQ(mkfifo((root + "/" + c.fifo).fn_str(), 0600), 0) << c.fifo;
        ReadsWithoutBlocking({root + "/" + c.fifo}, [&] {
            const CSharpProgram program = ReadCSharpProgram(root + "/" + kSource, read);
            EXPECT_NE(program.unread, "") << c.fifo;
            EXPECT_TRUE(program.files.empty()) << c.fifo;
        }, "the program's reading beside " + std::string(c.fifo));
    }
}

// A project file nested as deep as it is long is read and freed without
// recursion.
TEST(CSharpProgramReading, ReadsADeepProjectWithoutRecursion)
{
    const wxString root = TempDir();
    ASSERT_TRUE(Write(root, kSource, "class Buy { }\n"));
    std::string project = "<Project Sdk=\"Microsoft.NET.Sdk\">";
    for (int i = 0; i < 200000; ++i)
        project += "<a>";
    for (int i = 0; i < 200000; ++i)
        project += "</a>";
    ASSERT_TRUE(Write(root, "app/Shop.csproj", project + "<ItemGroup><Compile Remove=\"Ui/Audit.cs\" /></ItemGroup></Project>"));
    ASSERT_TRUE(Write(root, "app/Ui/Audit.cs", ""));
    ASSERT_TRUE(Write(root, "app/Ui/Other.cs", ""));
    wxString unread;
    const std::vector<CSharpFoundFile> found = FindCSharpProgramFiles(root + "/" + kSource, CSharpProgramBounds(), &unread);
    EXPECT_EQ(unread, "");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].path.EndsWith("Other.cs")) << found[0].path;
}

// Project files are read in time linear in their items and bytes: four
// times the Compile items (or the bytes of a file that isn't XML) is
// about four times the work, never sixteen.
TEST(CSharpProgramReading, ProjectFilesInLinearWork)
{
    const auto work = [](const std::string& project) {
        const wxString root = TempDir();
        EXPECT_TRUE(Write(root, kSource, "class Buy { }\n"));
        EXPECT_TRUE(Write(root, "app/Shop.csproj", project));
        wxString unread;
        const size_t before = CSharpProjectWork();
        const std::vector<CSharpFoundFile> found = FindCSharpProgramFiles(root + "/" + kSource, CSharpProgramBounds(), &unread);
        return std::make_pair(CSharpProjectWork() - before, found.size());
    };
    const auto items = [](int n) {
        std::string project = "<Project ToolsVersion=\"4.0\">\n  <ItemGroup>\n";
        for (int i = 0; i < n; ++i)
            project += "    <Compile Include=\"Forms\\Form" + std::to_string(i) + ".cs\" />\n";
        return project + "  </ItemGroup>\n</Project>\n";
    };
    // Not XML: each item's tag left open, its value unquoted, so that a
    // pattern looking for its end reads to the file's end from each.
    const auto malformed = [](int n) {
        std::string project = "<Project>\n  <ItemGroup>\n";
        for (int i = 0; i < n; ++i)
            project += "    <Compile Include=Forms\\Form" + std::to_string(i) + ".cs\n";
        return project;
    };
    const auto [small, smallFound] = work(items(625));
    const auto [large, largeFound] = work(items(2500));
    EXPECT_EQ(smallFound, 625u);
    EXPECT_EQ(largeFound, 2500u);
    EXPECT_GT(small, 625u);
    EXPECT_LT(large, 5 * small) << small << " then " << large;
    const auto [smallBad, none] = work(malformed(500));
    const auto [largeBad, noneEither] = work(malformed(2000));
    EXPECT_EQ(none + noneEither, 0u);
    EXPECT_GT(smallBad, 500u);
    EXPECT_LT(largeBad, 5 * smallBad) << smallBad << " then " << largeBad;
}

}  // namespace
