// Which files the C# program of a file holds, as the nearest project file
// above it compiles them: each row lays out a folder ("path: text" per
// file, the file the wizards write into is app/Ui/Buy.cs), and names the
// other files found (relative, sorted; "?" after one the compiler may be
// given or not, "@" after a referenced library's) or a part of why the
// program is not all known. Then the reading: each file read once, within
// the bounds; a FIFO where a file is expected is unread and never blocks.
#include "reading/csharp/CSharpProgramFiles.h"
#include "reading/text/ReadingWork.h"
#include "reading/text/RegularFiles.h"
#include "reading/text/SourceDecoding.h"
#include "support/TestSupport.h"
#include "support/WorkAtScale.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <sys/stat.h>

#include <algorithm>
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
    // A wildcard is expanded as MSBuild expands it: "*" within a folder,
    // "**" through any folders below (an explicit item's walk leaves out
    // no folder), an Exclude taken out.
    {"WildcardItem",
     {{"app/Shop.csproj", "<Project><ItemGroup><Compile Include=\"Ui\\*.cs\" /></ItemGroup></Project>"},
      {"app/Ui/Audit.cs", ""}, {"app/Ui/Deep/Event.cs", ""}, {"app/Other.cs", ""}, {"app/Ui/notes.txt", ""}},
     "app/Ui/Audit.cs", ""},
    {"WildcardItemWithExclude",
     {{"app/Shop.csproj",
       "<Project><ItemGroup><Compile Include=\"..\\Shared\\**\\*.cs;Ui/Buy.cs\" Exclude=\"..\\Shared\\Legacy\\**;"
       "../Shared/Skip.cs\" /></ItemGroup></Project>"},
      {"Shared/A.cs", ""}, {"Shared/Deep/er/B.cs", ""}, {"Shared/Legacy/Old.cs", ""}, {"Shared/Skip.cs", ""},
      {"Shared/b.txt", ""}},
     "Shared/A.cs Shared/Deep/er/B.cs", ""},
    {"WildcardWithUnknownExclude",
     {{"app/Shop.csproj",
       "<Project><ItemGroup><Compile Include=\"../Shared/*.cs\" Exclude=\"$(Generated)\" /></ItemGroup></Project>"},
      {"Shared/A.cs", ""}},
     "", "leaves out \"$(Generated)\""},
    {"WildcardPastTheBounds",
     {{"app/Shop.csproj", "<Project><ItemGroup><Compile Include=\"../Shared/**/*.cs\" /></ItemGroup></Project>"},
      {"Shared/A.cs", ""}, {"Shared/B.cs", ""}, {"Shared/C.cs", ""}, {"Shared/D/E.cs", ""}, {"Shared/D/F.cs", ""}},
     "", "more files or folders than are read"},
    {"PropertyInItem",
     {{"app/Shop.csproj", "<Project><ItemGroup><Compile Include=\"$(Shared)\\A.cs\" /></ItemGroup></Project>"}},
     "", "the project file"},
    // A project file the project imports from inside its tree is read where
    // it stands: its items are the project's (relative to the project's
    // folder, or to its own through its property), its imports too.
    {"ImportInTheTree",
     {{"Shop.sln", ""},
      {"app/Shop.csproj", "<Project Sdk=\"Microsoft.NET.Sdk\"><Import Project=\"..\\Common\\common.targets\" /></Project>"},
      {"Common/common.targets",
       "<Project><ItemGroup><Compile Include=\"..\\Common\\Audit.cs\" />"
       "<Compile Include=\"$(MSBuildThisFileDirectory)Deep/Event.cs\" /></ItemGroup></Project>"},
      {"Common/Audit.cs", ""}, {"Common/Deep/Event.cs", ""}, {"Common/Unlisted.cs", ""}},
     "Common/Audit.cs Common/Deep/Event.cs", ""},
    {"ImportsNestedAndInACycle",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><Import Project=\"$(MSBuildProjectDirectory)\\build\\a.props\" />"
       "<ItemGroup><Compile Remove=\"Ui/Gone.cs\" /></ItemGroup></Project>"},
      {"app/build/a.props", "<Project><Import Project=\"b.props\" /><ItemGroup><Compile Include=\"../Shared/A.cs\" />"
                            "</ItemGroup></Project>"},
      {"app/build/b.props", "<Project><Import Project=\"a.props\" /><ItemGroup><Compile Remove=\"Ui/Audit.cs\" />"
                            "</ItemGroup></Project>"},
      {"Shared/A.cs", ""}, {"app/Ui/Audit.cs", ""}, {"app/Ui/Gone.cs", ""}, {"app/Ui/Kept.cs", ""}},
     "Shared/A.cs app/Ui/Kept.cs", ""},
    // A file imported twice is read once: the second import doesn't add
    // again what a Remove between them took out.
    {"ImportedTwiceReadOnce",
     {{"app/Shop.csproj",
       "<Project><Import Project=\"../common.props\" /><ItemGroup><Compile Remove=\"../Other/A.cs\" />"
       "<Compile Include=\"Ui/Buy.cs\" /></ItemGroup><Import Project=\"../common.props\" /></Project>"},
      {"common.props", "<Project><ItemGroup><Compile Include=\"../Other/A.cs;../Other/B.cs\" /></ItemGroup></Project>"},
      {"Other/A.cs", ""}, {"Other/B.cs", ""}},
     "Other/B.cs", ""},
    {"ImportConditioned",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><Import Project=\"../common.props\" Condition=\"'$(Ci)' == ''\" />"
       "</Project>"},
      {"common.props", "<Project><ItemGroup><Compile Include=\"../Other/Shared.cs\" /></ItemGroup></Project>"},
      {"Other/Shared.cs", ""}},
     "Other/Shared.cs?", ""},
    // One the reading can't follow leaves the program unknown.
    {"ImportOutsideTheTree",
     {{"app/Shop.sln", ""},
      {"app/Shop.csproj", "<Project Sdk=\"Microsoft.NET.Sdk\"><Import Project=\"..\\common.props\" /></Project>"},
      {"common.props", "<Project />"}},
     "", "outside the project's tree"},
    {"ImportMissing",
     {{"app/Shop.csproj", "<Project Sdk=\"Microsoft.NET.Sdk\"><Import Project=\"..\\common.props\" /></Project>"}},
     "", "can't be read or isn't XML"},
    {"ImportWithUnknownProperty",
     {{"app/Shop.csproj", "<Project><Import Project=\"$(SolutionDir)\\common.props\" /></Project>"}},
     "", "the project file"},
    // The build's own files beside an SDK-style project: read where they
    // add nothing to compile.
    {"BuildPropsWithWildcardItems",
     {{"app/Shop.csproj", kSdk},
      {"Directory.Build.props", "<Project><ItemGroup><Compile Include=\"..\\Shared\\**\\*.cs\" /></ItemGroup></Project>"},
      {"Shared/Event.cs", ""}, {"Shared/Deep/Audit.cs", ""}, {"Shared/Deep/notes.md", ""}},
     "Shared/Deep/Audit.cs Shared/Event.cs", ""},
    {"BuildPropsWithUnknownProperty",
     {{"app/Shop.csproj", kSdk},
      {"Directory.Build.props", "<Project><ItemGroup><Compile Include=\"$(Shared)/*.cs\" /></ItemGroup></Project>"}},
     "", "Directory.Build.props compiles \"$(Shared)/*.cs\""},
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
    {"PatternRemovesBetweenPlainOnes",
     {{"app/Shop.csproj",
       "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup><Compile Remove=\"**/*.Designer.cs\" />"
       "<Compile Remove=\"Ui/Form.cs\" /><Compile Remove=\"Ui/F*.cs\" Condition=\"'$(A)' == ''\" />"
       "</ItemGroup></Project>"},
      {"app/Ui/Form.Designer.cs", ""}, {"app/Ui/Form.cs", ""}, {"app/Ui/Fax.cs", ""}},
     "app/Ui/Fax.cs?", ""},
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
       "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup><Compile Include=\"$(Gen)/*.cs\" /></ItemGroup></Project>"},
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

// An item that reaches outside the project's tree (the folder above the
// project's here, no solution or repository being above it) leaves the
// program unread without walking a folder there: the note names the item,
// and the project file relative to the tree. The folders listed are
// counted: the nearest project's search lists one folder, a walk of `/` or
// of the fixture's root many.
struct OutsideCase
{
    const char* name;
    const char* folder;  // the project's folder, below the root
    std::vector<std::pair<std::string, std::string>> files;  // besides folder/Ui/Buy.cs and folder/Shop.csproj
    const char* project;
    const char* note;  // "%s" stands for the project file, relative to the tree
};

void PrintTo(const OutsideCase& c, std::ostream* out)
{
    *out << c.name;
}

const OutsideCase kOutsideCases[] = {
    {"EverythingFromTheRoot", "shop/app", {},
     "<Project><ItemGroup><Compile Include=\"/**/*.cs\" /></ItemGroup></Project>",
     "the project file app/Shop.csproj compiles \"/**/*.cs\", which reaches outside the project's tree"},
    {"ASystemFolder", "shop/app", {},
     "<Project Sdk=\"Microsoft.NET.Sdk\"><ItemGroup><Compile Include=\"/usr/**/*.cs\" /></ItemGroup></Project>",
     "the project file app/Shop.csproj compiles \"/usr/**/*.cs\", which reaches outside the project's tree"},
    {"FourFoldersUp", "a/b/c/app", {{"Stray.cs", ""}, {"x/y/Other.cs", ""}},
     "<Project><ItemGroup><Compile Include=\"Ui\\Buy.cs;..\\..\\..\\..\\**\\*.cs\" /></ItemGroup></Project>",
     "the project file app/Shop.csproj compiles \"..\\..\\..\\..\\**\\*.cs\", which reaches outside the "
     "project's tree"},
    {"FromABuildPropsAbove", "shop/app", {{"shop/Directory.Build.props",
       "<Project><ItemGroup><Compile Include=\"$(MSBuildThisFileDirectory)../*/*.cs\" /></ItemGroup></Project>"}},
     "<Project Sdk=\"Microsoft.NET.Sdk\" />",
     "the project file Directory.Build.props compiles \"$(MSBuildThisFileDirectory)../*/*.cs\", which reaches "
     "outside the project's tree"},
    {"ImportBesideASolution", "shop/app", {{"shop/app/Shop.sln", ""}, {"shop/common.props", "<Project />"}},
     "<Project Sdk=\"Microsoft.NET.Sdk\"><Import Project=\"..\\common.props\" /></Project>",
     "the project file Shop.csproj imports ..\\common.props, which lies outside the project's tree"},
};

class CSharpOutsideTheTreeTest : public ::testing::TestWithParam<OutsideCase>
{
};

TEST_P(CSharpOutsideTheTreeTest, WalksNoFolderOutsideTheProjectsTree)
{
    const OutsideCase& c = GetParam();
    const wxString root = TempDir();
    const std::string folder = c.folder;
    ASSERT_TRUE(Write(root, folder + "/Ui/Buy.cs", "class Buy { }\n"));
    ASSERT_TRUE(Write(root, folder + "/Shop.csproj", c.project));
    for (const auto& [path, text] : c.files)
        ASSERT_TRUE(Write(root, path, text));
    wxString unread;
    const size_t before = CSharpFoldersListed();
    FindCSharpProgramFiles(root + "/" + folder + "/Ui/Buy.cs", CSharpProgramBounds(), &unread);
    const size_t listed = CSharpFoldersListed() - before;
    EXPECT_EQ(unread, wxString(c.note));
    // The project's search, and a Directory.Build.props' SDK project's
    // own folder and its Ui folder (each listed for files and folders).
    EXPECT_LE(listed, 6u);
}

INSTANTIATE_TEST_SUITE_P(Items, CSharpOutsideTheTreeTest, ::testing::ValuesIn(kOutsideCases),
                         [](const ::testing::TestParamInfo<OutsideCase>& info) { return info.param.name; });

// The "global using" directives the project files give: each row's files
// (beside kSource), the directives that surely hold and those that may
// ("?" before them), sorted, as "wx", "W=wx", "static Shop.Audit", and
// "*" for one whose target is unknown.
struct UsingsCase
{
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    std::string usings;
};

void PrintTo(const UsingsCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string ProjectWith(const std::string& inside, const std::string& sdk = "Microsoft.NET.Sdk")
{
    return "<Project Sdk=\"" + sdk + "\">" + inside + "</Project>";
}

const char kBaseUsings[] = "System System.Collections.Generic System.IO System.Linq System.Net.Http "
                           "System.Threading System.Threading.Tasks";

const UsingsCase kUsingsCases[] = {
    {"UsingItems",
     {{"app/Shop.csproj",
       ProjectWith("<ItemGroup><Using Include=\"wx\" /><Using Include=\"global::wx.Event\" Alias=\"Ev\" />"
                   "<Using Include=\"Shop.Audit\" Static=\"True\" /><Using Include=\"Shop.Names\">"
                   "<Alias>N</Alias></Using></ItemGroup>")}},
     "Ev=wx.Event N=Shop.Names static Shop.Audit wx"},
    {"ImplicitUsingsOfTheSdk",
     {{"app/Shop.csproj", ProjectWith("<PropertyGroup><ImplicitUsings>enable</ImplicitUsings></PropertyGroup>")}},
     kBaseUsings},
    {"ImplicitUsingsOfTheWorkerSdk",
     {{"app/Shop.csproj",
       ProjectWith("<PropertyGroup><ImplicitUsings>true</ImplicitUsings></PropertyGroup>", "Microsoft.NET.Sdk.Worker")}},
     std::string("Microsoft.Extensions.Configuration Microsoft.Extensions.DependencyInjection "
                 "Microsoft.Extensions.Hosting Microsoft.Extensions.Logging ") + kBaseUsings},
    // An SDK not known gives the list every SDK gives.
    {"ImplicitUsingsOfAnotherSdk",
     {{"app/Shop.csproj",
       ProjectWith("<PropertyGroup><ImplicitUsings>enable</ImplicitUsings></PropertyGroup>", "Shop.Sdk/1.0")}},
     kBaseUsings},
    {"ImplicitUsingsOff",
     {{"app/Shop.csproj", ProjectWith("<PropertyGroup><ImplicitUsings>disable</ImplicitUsings></PropertyGroup>"
                                      "<ItemGroup><Using Include=\"wx\" /></ItemGroup>")}},
     "wx"},
    // Set in Directory.Build.props, taken out by a Remove in the project;
    // UseWPF takes out two of them.
    {"ImplicitUsingsFromPropsWithRemoves",
     {{"Directory.Build.props", "<Project><PropertyGroup><ImplicitUsings>enable</ImplicitUsings></PropertyGroup></Project>"},
      {"app/Shop.csproj", ProjectWith("<PropertyGroup><UseWPF>true</UseWPF></PropertyGroup>"
                                      "<ItemGroup><Using Remove=\"System.Threading\" /></ItemGroup>")}},
     "System System.Collections.Generic System.Linq System.Threading.Tasks"},
    // What a condition or a property leaves open may hold or not.
    {"ConditionedUsings",
     {{"app/Shop.csproj",
       ProjectWith("<ItemGroup Condition=\"'$(Os)' == 'x'\"><Using Include=\"wx\" /></ItemGroup>"
                   "<ItemGroup><Using Include=\"Shop\" /><Using Remove=\"Shop\" Condition=\"'$(A)' == ''\" />"
                   "<Using Include=\"$(Extra)\" /></ItemGroup>")}},
     "?* ?Shop ?wx"},
    // A Remove takes what was added before it, in any case of its letters;
    // one with a property may take any of those, none added after it.
    {"RemovesInOrder",
     {{"app/Shop.csproj",
       ProjectWith("<ItemGroup><Using Include=\"wx\" /><Using Include=\"Shop\" /><Using Include=\"Old\" />"
                   "<Using Remove=\"WX\" /><Using Remove=\"Old\" Condition=\"'$(A)' == ''\" />"
                   "<Using Remove=\"Shop;Old\" /><Using Include=\"Shop.Ui\" /><Using Remove=\"$(Gone)\" />"
                   "<Using Include=\"wx\" /></ItemGroup>")}},
     "?Shop.Ui wx"},
    {"ImplicitUsingsByAProperty",
     {{"app/Shop.csproj", ProjectWith("<PropertyGroup><ImplicitUsings>$(Implicit)</ImplicitUsings></PropertyGroup>"
                                      "<ItemGroup><Using Remove=\"System.IO;System.Linq\" /></ItemGroup>")}},
     "?System ?System.Collections.Generic ?System.Net.Http ?System.Threading ?System.Threading.Tasks"},
    // An imported file's, and no implicit ones in an old-style project.
    {"ImportedUsingsInAnOldStyleProject",
     {{"app/Shop.csproj", "<Project><PropertyGroup><ImplicitUsings>enable</ImplicitUsings></PropertyGroup>"
                          "<Import Project=\"../Common/usings.props\" /><ItemGroup><Compile Include=\"Ui/Buy.cs\" />"
                          "</ItemGroup></Project>"},
      {"Common/usings.props", "<Project><ItemGroup><Using Include=\"wx\" /></ItemGroup></Project>"}},
     "wx"},
    // Two projects compile the file: what only one gives may hold or not.
    {"TwoProjects",
     {{"app/A.csproj", ProjectWith("<ItemGroup><Using Include=\"wx\" /><Using Include=\"Shop\" /></ItemGroup>")},
      {"app/B.csproj", ProjectWith("<ItemGroup><Using Include=\"wx\" /></ItemGroup>")}},
     "?Shop wx"},
};

class CSharpProjectUsingsTest : public ::testing::TestWithParam<UsingsCase>
{
};

TEST_P(CSharpProjectUsingsTest, GivesTheProjectsGlobalUsings)
{
    const UsingsCase& c = GetParam();
    const wxString root = TempDir();
    ASSERT_TRUE(Write(root, kSource, "class Buy { }\n"));
    for (const auto& [path, text] : c.files)
        ASSERT_TRUE(Write(root, path, text));
    wxString unread;
    CSharpProjectUsings usings;
    FindCSharpProgramFiles(root + "/" + kSource, CSharpProgramBounds(), &unread, &usings);
    EXPECT_EQ(unread, "");
    std::vector<std::string> written;
    for (const auto* list : {&usings.sure, &usings.maybe})
        for (const CSharpUsing& u : *list)
            written.push_back(std::string(list == &usings.maybe ? "?" : "") + (u.isStatic ? "static " : "") +
                              (u.alias.empty() ? "" : u.alias.ToStdString() + "=") +
                              (u.unread ? "*" : u.target.ToStdString()));
    std::sort(written.begin(), written.end());
    std::string joined;
    for (const std::string& one : written)
        joined += (joined.empty() ? "" : " ") + one;
    EXPECT_EQ(joined, c.usings);
    // The program read gives them too.
    const CSharpProgram program = ReadCSharpProgram(root + "/" + kSource, [](const wxString&, SourceLines*) {
        return true;
    });
    EXPECT_EQ(program.globalUsings.size(), usings.sure.size());
    EXPECT_EQ(program.besideUsings.size(), usings.maybe.size());
}

INSTANTIATE_TEST_SUITE_P(Usings, CSharpProjectUsingsTest, ::testing::ValuesIn(kUsingsCases),
                         [](const ::testing::TestParamInfo<UsingsCase>& info) { return info.param.name; });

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
    // Named in the tree (the folder above the file's, no project being
    // above it).
    EXPECT_TRUE(program.unread.StartsWith("Ui/Audit.cs can't be read")) << program.unread;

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

// A FIFO where the project, its props, a file it imports or a file of the
// program is expected counts as unread and never blocks: a read that waits
// for a writer fails the test at the limit.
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
        {"Common/common.props",
         {{"app/Shop.csproj", "<Project Sdk=\"Microsoft.NET.Sdk\"><Import Project=\"../Common/common.props\" /></Project>"}}},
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
        wxFileName::Mkdir(wxFileName(root + "/" + c.fifo).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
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
    SKIP_WORK_AT_SCALE_UNDER_SANITIZERS();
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
