// Build files: which names may reach make, what the project is made of,
// the kept options, the text of every kind (a golden file each, and the
// structure make and MSBuild rely on for a table of option sets), and how
// the files reach the disk.
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "project/Makefiles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/sstream.h>
#include <wx/tokenzr.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <map>

namespace {

// Cuts the text at each '\n' and leaves the '\n' out. A final line end adds no empty entry, so
// "a\n\nb\n" gives "a", "", "b". A '\r' would stay at the end of its line; the structure test
// looks for it in the whole text instead.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        // Without a further '\n' end is npos; end - start is then still larger than what is left,
        // so substr returns the rest of the text and the next step ends the loop.
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// The sizes are compared first: for a shorter text the unsigned difference would wrap, and compare
// throws when its position lies past the end.
bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// ---- Names ---------------------------------------------------------------------

struct NameCase
{
    // The name is UTF-8; the test decodes it before the call.
    const char* name;
    bool accepted;
};

// The refused names hold characters that mean something to make, to the shell or to a path, or a
// leading '.' or '-' that turns a name into a hidden file or an option. "x.y" shows that an inner
// dot is fine. In "d\xc3\xa9mo" the escape ends at 'm' because that is no hex digit; a letter from
// a to f there would be read as part of it.
const NameCase kNames[] = {
    {"demo", true},
    {"my_app-2", true},
    {"x.y", true},
    {"", false},
    {"my demo", false},
    {"a$b", false},
    {"$(shell rm -rf x)", false},
    {"a(b", false},
    {"a;b", false},
    {"a`b`", false},
    {"a#b", false},
    {"a'b", false},
    {"a\"b", false},
    {"a\\b", false},
    {"sub/demo", false},
    {"..", false},
    {".", false},
    {".hidden", false},
    {"-rf", false},
    {"d\xc3\xa9mo", false},
    {"tab\there", false},
};

TEST(MakefileNames, OnlyBareNamesOfPlainCharactersReachABuildFile)
{
    for (const NameCase& c : kNames) {
        const wxString name = wxString::FromUTF8(c.name);
        // The answer is a message, and an empty one means the name is accepted.
        EXPECT_EQ(MakefileNameFault(name).empty(), c.accepted) << c.name;
    }
}

// ---- The project ------------------------------------------------------------------

struct ProjectCase
{
    const char* what;
    const char* document;  // file name of the resource file; nullptr: never saved
    // File names as the C++ group of the document holds them, in order.
    std::vector<const char*> entries;
    std::vector<const char*> sources;  // expected; empty when refused
    const char* refusal;               // part of the message when refused
};

// An accepted row lists the generated file last, which the test relies on when it takes
// expected.back(). A repeated entry keeps its first place, and listing demo_pnx.cpp by hand adds
// no second one. "util.cpp" and "util.c" are good names one by one but both compile to util.o, so
// the pair is refused with the object's name in the message.
const ProjectCase kProjects[] = {
    {"no entries: the generated code alone", "demo.pnx", {}, {"demo_pnx.cpp"}, nullptr},
    {"entries in order, generated code last", "demo.pnx", {"main.cpp", "util.c", "more.cxx", "last.cc"},
     {"main.cpp", "util.c", "more.cxx", "last.cc", "demo_pnx.cpp"}, nullptr},
    {"an entry twice counts once", "demo.pnx", {"main.cpp", "main.cpp", "demo_pnx.cpp"},
     {"main.cpp", "demo_pnx.cpp"}, nullptr},
    {"a dotted name keeps its inner dot", "demo.pnx", {"x.y.cpp"}, {"x.y.cpp", "demo_pnx.cpp"}, nullptr},
    {"never saved", nullptr, {"main.cpp"}, {}, "save the resource"},
    {"a blank in the document's name", "my demo.pnx", {"main.cpp"}, {}, "\"my demo\""},
    {"a dollar in the document's name", "a$b.pnx", {}, {}, "\"a$b\""},
    {"a blank in an entry", "demo.pnx", {"main.cpp", "my file.cpp"}, {}, "\"my file.cpp\""},
    {"a dollar in an entry", "demo.pnx", {"$(X).cpp"}, {}, "\"$(X).cpp\""},
    {"a parenthesis in an entry", "demo.pnx", {"a(1).cpp"}, {}, "\"a(1).cpp\""},
    {"a directory in an entry", "demo.pnx", {"sub/util.cpp"}, {}, "\"sub/util.cpp\""},
    {"an entry up the tree", "demo.pnx", {"../util.cpp"}, {}, "\"../util.cpp\""},
    {"an empty entry", "demo.pnx", {""}, {}, "\"\""},
    {"a header as source", "demo.pnx", {"util.h"}, {}, "\"util.h\""},
    {"no extension", "demo.pnx", {"util"}, {}, "\"util\""},
    {"an extension alone", "demo.pnx", {"cpp"}, {}, "\"cpp\""},
    {"two files, one object", "demo.pnx", {"util.cpp", "util.c"}, {}, "util.o"},
    // A program named after a target of the makefile would never be linked.
    {"a program named all", "all.pnx", {}, {}, "\"all\" is a target"},
    {"a program named clean", "clean.pnx", {}, {}, "\"clean\" is a target"},
    {"a target's name in another case is another file", "Clean.pnx", {}, {"Clean_pnx.cpp"}, nullptr},
};

TEST(MakefileProjects, NamesComeFromTheDocumentAndAreRefusedWithTheEntry)
{
    // One directory serves all rows: the test sets doc.path to a file in it but writes nothing
    // there.
    const wxString dir = TempDir();
    for (const ProjectCase& c : kProjects) {
        ResourceDocument doc;
        // A row without a document leaves the new ResourceDocument as it is, unnamed, which stands
        // for one that was never saved.
        if (c.document) {
            doc.path = dir + "/" + wxString::FromUTF8(c.document);
            doc.unnamed = false;
        }
        // Index -1 puts the item behind those already there, so the group keeps the order of the
        // row.
        for (const char* entry : c.entries)
            doc.cppSources->InsertChild(new CppSourceFileItem(entry, "", doc.cppSources.get()), -1);
        // Every document also gets a Python file. It may neither turn up among the sources nor
        // lead to a refusal, although its extension is none a C++ build takes.
        doc.pythonSources->InsertChild(new PythonSourceFileItem("script.py", doc.pythonSources.get()), -1);
        MakefileProject project;
        wxString error;
        const bool ok = CollectMakefileProject(doc, project, &error);
        EXPECT_EQ(ok, c.refusal == nullptr) << c.what << ": " << error;
        if (ok) {
            EXPECT_EQ(project.directory, dir) << c.what;
            // GetName drops the directory and the last extension: "demo.pnx" gives the program
            // "demo".
            EXPECT_EQ(project.programName, wxFileName(wxString::FromUTF8(c.document)).GetName()) << c.what;
            // The literals become wxString here so that the two vectors compare element by
            // element, order included.
            std::vector<wxString> expected(c.sources.begin(), c.sources.end());
            EXPECT_EQ(project.sources, expected) << c.what;
            // The generated code is written from the resource file.
            EXPECT_EQ(project.resourceFile, wxString::FromUTF8(c.document)) << c.what;
            EXPECT_EQ(project.generatedSource, expected.back()) << c.what;
        } else {
            // A row gives a part of the message, mostly the offending name in its quotes, so the
            // wording around it can change freely.
            EXPECT_NE(error.Find(wxString::FromUTF8(c.refusal)), wxNOT_FOUND) << c.what << ": " << error;
        }
    }
}

// ---- Kept options --------------------------------------------------------------------

TEST(MakefileOptionsStore, EveryOptionReturnsFromItsKeyAndALevelIsClamped)
{
    const wxString path = TempDir() + "/settings";
    // The local file lies in the temporary directory and no global file is named, so the settings
    // of the user who runs the test are neither read nor changed.
    wxFileConfig config("", "", path, "", wxCONFIG_USE_LOCAL_FILE);
    MakefileOptions defaults;
    // Nothing kept: the options stay as they are.
    MakefileOptions loaded;
    // The configuration is still empty here, so 2 and false are the values a new MakefileOptions
    // starts with.
    LoadMakefileOptions(config, loaded);
    EXPECT_EQ(loaded.optimise, 2);
    EXPECT_FALSE(loaded.gnuunix);

    MakefileOptions chosen;
    // vcdsp, borland and mingw32 stay false, so that the load below has to bring back both values
    // of a flag.
    chosen.gnuunix = chosen.osx = chosen.debug = chosen.dynamic = chosen.debuginfo = true;
    chosen.staticlibstdcxx = chosen.appbundle = true;
    // Inside the range of 0 to 9 and different from the default 2: if the load missed the key,
    // loaded would still hold 2.
    chosen.optimise = 7;
    chosen.mswcompile = "msw compile";
    chosen.mswpath = "C:\\wx";
    chosen.gtkcompile = "gtk compile";
    chosen.maccompile = "mac compile";
    chosen.mswlink = "msw link";
    chosen.gtklink = "gtk link";
    chosen.maclink = "mac link";
    StoreMakefileOptions(config, chosen);
    // The level has a group of its own; every other key is under "makesfiles".
    EXPECT_TRUE(config.Exists("/makefiles/optimise"));
    EXPECT_FALSE(config.Exists("/makesfiles/optimise"));
    // The keys are tested for being there, not for their value: the three false flags must be
    // written too. The group names "makefiles" and "makesfiles" differ by one letter, and a key
    // looked up under the other spelling finds nothing.
    for (const char* key : {"gnuunix", "vcdsp", "borland", "mingw32", "osx", "debug", "debuginfo", "dynamic",
                            "mswcompile", "mswpath", "gtkcompile", "maccompile", "mswlink", "gtklink", "maclink"})
        EXPECT_TRUE(config.Exists(wxString("/makesfiles/") + key)) << key;

    LoadMakefileOptions(config, loaded);
    EXPECT_TRUE(loaded.gnuunix && loaded.osx && loaded.debug && loaded.dynamic && loaded.debuginfo);
    EXPECT_FALSE(loaded.vcdsp || loaded.borland || loaded.mingw32);
    EXPECT_TRUE(loaded.staticlibstdcxx && loaded.appbundle);
    EXPECT_EQ(loaded.optimise, 7);
    // row.text is a pointer to a member of MakefileOptions and null in rows that hold no text; .*
    // applies it to both objects. Walking the table compares every text option it knows without
    // naming them here again.
    for (const MakefileOptionRow& row : MakefileOptionRows()) {
        if (row.text) {
            EXPECT_EQ(loaded.*row.text, chosen.*row.text) << row.key;
        }
    }

    // A settings file is outside input: the level stays in its range.
    for (const auto& [stored, expected] : std::vector<std::pair<long, int>>{{42, 9}, {-3, 0}, {9, 9}}) {
        // Each value replaces the one kept before, and the load must clamp it: 42 becomes 9, -3
        // becomes 0, and 9, the upper end itself, stays.
        config.Write("/makefiles/optimise", stored);
        LoadMakefileOptions(config, loaded);
        EXPECT_EQ(loaded.optimise, expected) << stored;
    }
}

// ---- Texts ------------------------------------------------------------------------------

MakefileProject Project(const std::vector<wxString>& sources)
{
    // Fills by hand what CollectMakefileProject would, so the text tests need no document. Nothing
    // is added to the list: the caller must put demo_pnx.cpp into it. objectNames runs parallel to
    // sources, one object name for each source in the same order.
    MakefileProject project;
    project.directory = "/tmp";
    project.programName = "demo";
    project.resourceFile = "demo.pnx";
    project.generatedSource = "demo_pnx.cpp";
    project.sources = sources;
    for (const wxString& source : sources)
        project.objectNames.push_back(MakefileObjectName(source));
    return project;
}

// One C++ file, one C file and the generated code, so that the golden texts show both languages
// being compiled.
MakefileProject GoldenProject()
{
    return Project({"demo.cpp", "util.c", "demo_pnx.cpp"});
}

// Each text carries the name of its own platform, so one that lands in the wrong build file shows
// up in the golden text. The path has a blank and an '&', which XML must escape. Level 3 differs
// from the default 2. The set with level 9 further down starts from these values too, and a change
// here changes the golden files.
MakefileOptions GoldenOptions()
{
    MakefileOptions o;
    o.optimise = 3;
    o.debuginfo = true;
    o.mswcompile = "-DMSW_COMPILE";
    o.mswpath = "C:\\wx & co";
    o.gtkcompile = "-DGTK_COMPILE";
    o.maccompile = "-DMAC_COMPILE";
    o.mswlink = "-lmswlink";
    o.gtklink = "-lgtklink";
    o.maclink = "-framework Cocoa";
    o.staticlibstdcxx = true;
    o.appbundle = true;
    return o;
}

class MakefileGolden : public ::testing::TestWithParam<Toolchain>
{
};

// The golden files are checked by eye when they change; with
// PANELSMITH_UPDATE_GOLDEN set the test writes those that differ anew and
// skips, saying so: a run that writes them checks nothing.
TEST_P(MakefileGolden, WritesTheGoldenText)
{
    // The row gives both the name of the golden file and the header that the text has to start
    // with.
    const ToolchainRow& row = FindToolchain(GetParam());
    const wxString golden = SourceDir() + "/tests/project/makefiles/" + row.fileName;
    const std::string text = MakefileText(row, GoldenProject(), GoldenOptions());
    // Only a file that differs is written. One that already matches goes on to the comparisons
    // below and passes as in a normal run.
    if (getenv("PANELSMITH_UPDATE_GOLDEN") && ReadFileBytes(golden) != text) {
        ASSERT_TRUE(WriteFileBytes(golden, text)) << golden;
        GTEST_SKIP() << "tests/project/makefiles/" << row.fileName
                     << " was written anew: look at the change and run the test again without "
                        "PANELSMITH_UPDATE_GOLDEN";
    }
    EXPECT_EQ(text, ReadFileBytes(golden)) << row.fileName;
    // Checked apart from the golden text: had the writer lost its header, a golden file written
    // anew would have lost it as well and the comparison above would still pass.
    EXPECT_EQ(text.compare(0, strlen(row.header), row.header), 0) << "the file does not start with its header";
}

// A kind added to this list needs a row in the toolchain table and a golden file with that row's
// fileName.
INSTANTIATE_TEST_SUITE_P(EveryKindWithAWriter, MakefileGolden,
                         ::testing::Values(Toolchain::Gnu, Toolchain::VisualStudio, Toolchain::MinGW,
                                           Toolchain::Mac));

// Option sets for the structural checks.
struct OptionSet
{
    // apply is a plain function pointer, so the lambdas in the table cannot capture anything.
    const char* name;
    void (*apply)(MakefileOptions&);
};

// Every set is applied to new options, so a set states just what differs from the defaults, and
// the order of the rows does not matter.
const OptionSet kOptionSets[] = {
    {"defaults", [](MakefileOptions&) {}},
    {"debug shared", [](MakefileOptions& o) { o.debug = o.dynamic = true; }},
    {"level 0 with debug info", [](MakefileOptions& o) { o.optimise = 0; o.debuginfo = true; }},
    {"level 9, every text, bundle",
     [](MakefileOptions& o) {
         // The assignment replaces the whole object, so the level must be set after it.
         o = GoldenOptions();
         o.optimise = 9;
     }},
    // A stored text with line breaks must not start a line of its own.
    {"line breaks in the texts",
     [](MakefileOptions& o) {
         // Goes through the option table, so every text option gets the line breaks, mswpath among
         // them. Copied as it is, the text would put a '\r' into the file, start a line with "-DB"
         // and add a line with a tab that looks like a recipe.
         for (const MakefileOptionRow& row : MakefileOptionRows())
             if (row.text)
                 o.*row.text = "-DA\n\tall:\r\n-DB";
     }},
};

// The first list has one object, so OBJECTS ends on its first continuation line; the second needs
// several of them and has each of the four source extensions.
const std::vector<std::vector<wxString>> kSourceLists = {
    {"demo_pnx.cpp"},
    {"a.cpp", "b.c", "c.cxx", "d.cc", "demo_pnx.cpp"},
};

// The objects of the OBJECTS variable, read back through its continuation
// lines.
std::vector<std::string> ObjectsOf(const std::vector<std::string>& lines)
{
    // Reads the lines "OBJECTS = \", "\ta.o \" and "\tb.o" as a.o and b.o.
    std::vector<std::string> objects;
    // The line must match exactly. If it is missing the result is empty, which fails the
    // comparison in the test, since both source lists hold at least one file.
    auto at = std::find(lines.begin(), lines.end(), "OBJECTS = \\");
    if (at == lines.end())
        return objects;
    for (++at; at != lines.end() && !at->empty() && (*at)[0] == '\t'; ++at) {
        std::string object = at->substr(1);
        // The blank and the backslash are the two characters cut off. An object without them is
        // the last one, and stopping there keeps later lines with a tab out of the list.
        const bool more = EndsWith(object, " \\");
        if (more)
            object.resize(object.size() - 2);
        objects.push_back(object);
        if (!more)
            break;
    }
    return objects;
}

TEST(MakefileStructure, MakeFilesKeepTheirLinesRecipesAndObjectsWhateverTheOptions)
{
    // Three kinds, five option sets and two source lists make 30 texts. The Visual Studio project
    // is XML and has a test of its own.
    for (Toolchain kind : {Toolchain::Gnu, Toolchain::Mac, Toolchain::MinGW}) {
        const ToolchainRow& row = FindToolchain(kind);
        for (const OptionSet& set : kOptionSets) {
            for (const std::vector<wxString>& sources : kSourceLists) {
                const MakefileProject project = Project(sources);
                MakefileOptions options;
                set.apply(options);
                const std::string text = MakefileText(row, project, options);
                const std::vector<std::string> lines = Lines(text);
                const std::string where = std::string(row.fileName) + ", " + set.name + ", " +
                                          std::to_string(sources.size()) + " sources";
                // Must come before text.back(), which is undefined on an empty string; lines is
                // empty exactly when the text is.
                ASSERT_FALSE(lines.empty()) << where;
                EXPECT_EQ(text.back(), '\n') << where;
                EXPECT_EQ(text.find('\r'), std::string::npos) << where;
                // True from a rule header on, over the recipe lines below it, until an empty line,
                // a comment or another line without a tab.
                bool inRule = false;
                for (size_t i = 0; i < lines.size(); ++i) {
                    const std::string& line = lines[i];
                    const std::string at = where + ", line " + std::to_string(i + 1) + ": " + line;
                    // A blank behind a backslash would end the continuation, and make keeps blanks
                    // at the end of a variable's value.
                    EXPECT_FALSE(!line.empty() && (line.back() == ' ' || line.back() == '\t')) << at;
                    const bool continued = i > 0 && EndsWith(lines[i - 1], "\\");
                    // A continued line follows a blank and a backslash and
                    // is led by a tab; so is every recipe line of a rule.
                    if (EndsWith(line, "\\")) {
                        EXPECT_TRUE(EndsWith(line, " \\")) << at;
                        // A backslash on the last line has nothing to continue; stopping here also
                        // keeps the next index inside the vector.
                        ASSERT_LT(i + 1, lines.size()) << at;
                        EXPECT_EQ(lines[i + 1].compare(0, 1, "\t"), 0) << at;
                    }
                    // The test for an empty line comes first, as line[0] is read right after it.
                    // Make would let a recipe go on after an empty line or a comment; this check
                    // is stricter and counts a recipe line after one as outside its rule.
                    if (line.empty() || line[0] == '#') {
                        inRule = false;
                        continue;
                    }
                    if (line[0] == '\t') {
                        EXPECT_TRUE(continued || inRule) << at << " (a tab outside a rule)";
                        continue;
                    }
                    // A rule header: "target: prerequisites", no assignment.
                    const size_t colon = line.find(':');
                    const size_t equals = line.find('=');
                    // A line with '=' counts as an assignment even if it has a colon, as in "A :=
                    // b". Lines that start with "if", '.' or '-' are left out too, which covers
                    // conditionals such as ifeq, special targets such as .PHONY, and -include.
                    inRule = !continued && colon != std::string::npos && equals == std::string::npos &&
                             line.compare(0, 2, "if") != 0 && line[0] != '.' && line[0] != '-';
                    // "all" and an order of prerequisites ("a: | b") need no recipe.
                    if (inRule && i + 1 < lines.size() && line.compare(0, 5, "all: ") != 0 &&
                        line.find(": | ") == std::string::npos) {
                        EXPECT_EQ(lines[i + 1].compare(0, 1, "\t"), 0) << at << " (a rule without a recipe)";
                    }
                }
                // Every object once, in the sources' order.
                std::vector<std::string> expected;
                // The names are built here without MakefileObjectName, so a mistake in that
                // function cannot hide in the expected list: "a.cpp" gives "a" and then "a.o".
                for (const wxString& source : sources)
                    expected.push_back(source.BeforeLast('.').ToStdString() + ".o");
                EXPECT_EQ(ObjectsOf(lines), expected) << where;
                // Final and Debug: the defines agree with the choice.
                EXPECT_EQ(text.find("-DNDEBUG") != std::string::npos, !options.debug) << where;
                // The set "level 0 with debug info" asks for both flags while debug is false, so
                // its text must not hold this pair side by side; just the debug choice may write
                // it.
                EXPECT_EQ(text.find("-O0 -g") != std::string::npos, options.debug) << where;
                // The texts stay on their lines.
                EXPECT_EQ(text.find("\n-DB"), std::string::npos) << where;
            }
        }
    }
}

// The value of a child element, "" when it is missing.
wxString ChildText(const wxXmlNode* node, const wxString& name)
{
    // Looks at direct children and takes the first of that name. A null node is allowed and counts
    // as one without children, so the result of Child can be passed in unchecked.
    for (const wxXmlNode* child = node ? node->GetChildren() : nullptr; child; child = child->GetNext())
        if (child->GetName() == name)
            return child->GetNodeContent();
    return wxString();
}

// The first direct child of that name, or null. The node belongs to its wxXmlDocument and is valid
// only as long as that lives.
const wxXmlNode* Child(const wxXmlNode* node, const wxString& name)
{
    for (const wxXmlNode* child = node ? node->GetChildren() : nullptr; child; child = child->GetNext())
        if (child->GetName() == name)
            return child;
    return nullptr;
}

TEST(MakefileStructure, TheVisualStudioProjectNamesItsConfigurationsAndDefinesTheirMacros)
{
    const ToolchainRow& row = FindToolchain(Toolchain::VisualStudio);
    for (const OptionSet& set : kOptionSets) {
        for (const std::vector<wxString>& sources : kSourceLists) {
            const MakefileProject project = Project(sources);
            MakefileOptions options;
            set.apply(options);
            const std::string text = MakefileText(row, project, options);
            const std::string where = std::string(set.name) + ", " + std::to_string(sources.size()) + " sources";
            wxStringInputStream in(wxString::FromUTF8(text.c_str()));
            wxXmlDocument xml;
            // Also the check that the option texts are escaped: a bare '&' from the path "C:\wx &
            // co" would make the document malformed and the load fail.
            ASSERT_TRUE(xml.Load(in)) << where;
            const wxXmlNode* root = xml.GetRoot();
            ASSERT_EQ(root->GetName(), "Project") << where;
            std::map<wxString, int> configurations;  // name -> ProjectConfiguration entries
            std::map<wxString, wxString> defines;    // name -> PreprocessorDefinitions
            std::vector<wxString> compiled;
            // Two levels are enough: the groups below Project, and the items inside them.
            for (const wxXmlNode* node = root->GetChildren(); node; node = node->GetNext()) {
                for (const wxXmlNode* item = node->GetChildren(); item; item = item->GetNext()) {
                    if (item->GetName() == "ProjectConfiguration") {
                        const wxString name = ChildText(item, "Configuration");
                        // MSBuild knows a configuration by this pair, so the attribute must agree
                        // with the two child elements: the name, a '|' and the platform.
                        EXPECT_EQ(item->GetAttribute("Include"), name + "|" + ChildText(item, "Platform")) << where;
                        ++configurations[name];
                    }
                    // ClCompile is the name of two things: a source file, which has an Include,
                    // and the compiler settings in an ItemDefinitionGroup, which have none and
                    // must not count as a source.
                    if (item->GetName() == "ClCompile" && item->HasAttribute("Include"))
                        compiled.push_back(item->GetAttribute("Include"));
                }
                if (node->GetName() == "ItemDefinitionGroup") {
                    const wxString condition = node->GetAttribute("Condition");
                    // Takes the name from the right side of the comparison. In
                    // '$(Configuration)'=='Debug' the first cut leaves ='Debug', the second Debug'
                    // and the third Debug.
                    const wxString name = condition.AfterFirst('=').AfterFirst('\'').BeforeFirst('\'');
                    defines[name] = ChildText(Child(node, "ClCompile"), "PreprocessorDefinitions");
                    // A line break in a text stays inside its element.
                    EXPECT_EQ(ChildText(Child(node, "ClCompile"), "AdditionalOptions").Find('\n'), wxNOT_FOUND);
                }
            }
            // Two entries for each name, one for each of two platforms.
            EXPECT_EQ(configurations, (std::map<wxString, int>{{"Debug", 2}, {"Release", 2}})) << where;
            // The count comes before the lookups below, because operator[] on a map adds an empty
            // entry for a name that is missing.
            ASSERT_EQ(defines.size(), 2u) << where;
            EXPECT_TRUE(defines["Debug"].StartsWith("_DEBUG;")) << where << defines["Debug"];
            EXPECT_EQ(defines["Debug"].Find("NDEBUG"), wxNOT_FOUND) << where;
            EXPECT_TRUE(defines["Release"].StartsWith("NDEBUG;")) << where << defines["Release"];
            // Neither macro name is contained in the other, "NDEBUG" having no underscore, so
            // these searches cannot take one for the other.
            EXPECT_EQ(defines["Release"].Find("_DEBUG"), wxNOT_FOUND) << where;
            EXPECT_EQ(compiled, sources) << where;
        }
    }
}

// Where the configuration script answers, the dialog's Static follows its
// answer; a script that is missing or knows no static build means none.
TEST(MakefileToolkit, AStaticBuildIsOfferedOnlyWhereTheScriptKnowsOne)
{
    const wxString dir = TempDir();
    struct Script
    {
        const char* name;
        const char* text;
        bool expected;
    };
    // The first script answers when --static=yes is its first argument. The second knows
    // --static=no alone and fails on the rest. The third succeeds but prints nothing, so the exit
    // status by itself must not count as a static build.
    const Script scripts[] = {
        {"static-config", "#!/bin/sh\n[ \"$1\" = --static=yes ] && echo gtk3-unicode-static-3.2\n", true},
        {"shared-config", "#!/bin/sh\n[ \"$1\" = --static=no ] && echo gtk3-unicode-3.2 || exit 1\n", false},
        {"silent-config", "#!/bin/sh\nexit 0\n", false},
    };
    for (const Script& script : scripts) {
        const wxString path = dir + "/" + script.name;
        ASSERT_TRUE(WriteFileBytes(path, script.text));
        // The script must be executable before it can be asked; 0755 is octal.
        chmod(path.fn_str(), 0755);
        EXPECT_EQ(ToolkitHasStaticBuild(path), script.expected) << script.name;
    }
    EXPECT_FALSE(ToolkitHasStaticBuild(dir + "/no-such-config"));
}

// The rule that writes the generated code, with the program's batch mode.
TEST(MakefileStructure, TheGeneratedCodeIsWrittenFromTheResourceFile)
{
    for (Toolchain kind : {Toolchain::Gnu, Toolchain::Mac, Toolchain::MinGW}) {
        const std::string text = MakefileText(FindToolchain(kind), GoldenProject(), MakefileOptions());
        // The line breaks and the tab inside the strings pin the text to its place: a target at
        // the start of a line, the command as a recipe. "?=" lets the environment name another
        // program. The prerequisite behind '|' is order-only: the generated code must exist before
        // any object is compiled, but a newer one does not by itself make every object out of
        // date.
        for (const char* line : {"PANELSMITH ?= panelsmith\n", "\ndemo_pnx.cpp: demo.pnx\n",
                                 "\t$(PANELSMITH) --quiet --cpp demo.pnx\n", "\n$(OBJECTS): | demo_pnx.cpp\n"})
            EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

// ---- Files on disk --------------------------------------------------------------------

TEST(MakefileFiles, ChosenKindsAreWrittenInOrderAndOnlyForeignFilesAreMarked)
{
    const wxString dir = TempDir();
    MakefileProject project = GoldenProject();
    project.directory = dir;
    MakefileOptions options;
    // Borland is chosen as well, so the plan itself has to leave it out.
    options.gnuunix = options.vcdsp = options.borland = options.mingw32 = options.osx = true;
    // Ours from an earlier run, someone else's, none.
    ASSERT_TRUE(WriteFileBytes(dir + "/makefile.gnu", "#\n# GNU makefile generated by Panelsmith\nold\n"));
    // This text has no header of ours, so the plan must mark it. The two kinds without a file on
    // disk must stay unmarked: a missing file belongs to nobody.
    ASSERT_TRUE(WriteFileBytes(dir + "/makefile.osx", "all:\n\techo mine\n"));
    // Planning writes nothing: it returns the path, the bytes, the row and the mark of each file,
    // so a caller can ask before WriteMakefiles replaces anything.
    std::vector<PlannedMakefile> files = PlanMakefiles(project, options);
    std::vector<wxString> names;
    std::vector<bool> foreign;
    for (const PlannedMakefile& file : files) {
        names.push_back(wxFileName(file.path).GetFullName());
        foreign.push_back(file.foreign);
        EXPECT_EQ(wxFileName(file.path).GetPath(), dir);
    }
    // Borland has no writer: wxWidgets 3.2 cannot be built with it.
    EXPECT_EQ(names, (std::vector<wxString>{"makefile.gnu", "makefile.vcxproj", "makefile.g96", "makefile.osx"}));
    EXPECT_EQ(foreign, (std::vector<bool>{false, false, false, true}));

    // A file that cannot be written is named; the others are written.
    ASSERT_TRUE(wxFileName::Mkdir(dir + "/makefile.g96"));
    wxString error;
    // The blocked file is the third of four. That makefile.osx behind it is written all the same
    // shows that the loop goes on after a failure, while the result is still false.
    EXPECT_FALSE(WriteMakefiles(files, &error));
    EXPECT_NE(error.Find("makefile.g96"), wxNOT_FOUND) << error;
    for (const PlannedMakefile& file : files) {
        if (file.row->kind != Toolchain::MinGW) {
            EXPECT_EQ(ReadFileBytes(file.path), file.bytes) << file.path;
        }
    }
    // The foreign file has been replaced by ours: WriteMakefiles does not skip marked files, so
    // the decision has to be made before the call.
    EXPECT_TRUE(IsOwnMakefile(dir + "/makefile.osx", FindToolchain(Toolchain::Mac)));
    // Nothing chosen: nothing planned.
    EXPECT_TRUE(PlanMakefiles(project, MakefileOptions()).empty());
}

}  // namespace
