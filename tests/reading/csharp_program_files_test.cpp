// Which files the C# program of a file holds, as the nearest project file
// above it compiles them: each row lays out a folder ("path: text" per
// file, the file the wizards write into is app/Ui/Buy.cs), and names the
// other files found (relative, sorted) or a part of why the program is
// not all known. Then the reading: each file read once, within the bounds.
#include "reading/CSharpProgramFiles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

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
    // No project file anywhere above: the files beside it, not below it.
    {"BesideWithoutProject",
     {{"app/Ui/Buy.part.cs", ""}, {"app/Ui/Audit.cs", ""}, {"app/Ui/Deeper/Skip.cs", ""}, {"app/Other.cs", ""},
      {"app/Ui/notes.txt", ""}},
     "app/Ui/Audit.cs app/Ui/Buy.part.cs", ""},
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
     "", "Directory.Build.props adds files to compile"},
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
    const std::vector<wxString> found = FindCSharpProgramFiles(root + "/" + kSource, bounds, &unread);
    if (!c.unread.empty()) {
        EXPECT_NE(unread.ToStdString().find(c.unread), std::string::npos) << unread;
        return;
    }
    EXPECT_EQ(unread, "");
    std::string relative;
    for (const wxString& path : found) {
        ASSERT_TRUE(path.StartsWith(root + "/")) << path;
        relative += (relative.empty() ? "" : " ") + path.Mid(root.length() + 1).ToStdString();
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

}  // namespace
