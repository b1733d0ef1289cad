// Application skeletons: the names a new project accepts, where the code
// wizards find their places in every skeleton, the starter resources and
// the creation of the files (never over an existing one unasked, never a
// half-made project after a failure).
#include "codegen/Markers.h"
#include "codegen/SourceSkeletons.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/ToolBarItem.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "project/Skeletons.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/tokenzr.h>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets the language, the directory and the name "demo"; the class names and the flags keep their
// defaults, which the tests below count on, for instance with the class MyFrame. The default
// directory serves tests that look at names and texts without writing a file.
SkeletonOptions Options(CodeLanguage language, const wxString& directory = "/tmp/project")
{
    SkeletonOptions options;
    options.language = language;
    options.directory = directory;
    options.projectName = "demo";
    return options;
}

// Keeps empty lines, also the one behind the last line end: "a\n" gives "a" and "". Positions in
// the result are therefore line positions in the file, which the marker searches and the
// comparison of heads need.
SourceLines SkeletonLines(const std::string& bytes)
{
    SourceLines lines;
    wxStringTokenizer split(wxString::FromUTF8(bytes.c_str()), "\n", wxTOKEN_RET_EMPTY_ALL);
    while (split.HasMoreTokens())
        lines.push_back(split.GetNextToken());
    return lines;
}

// Sets every flag the skeletons know to the same value, for the runs with everything on and
// everything off. A new flag has to be added here too, or those runs leave it at its default.
void SetAll(SkeletonOptions& o, bool on)
{
    o.menuBarSkeleton = o.useMenuBarResource = o.toolBarSkeleton = o.useToolBarResource = on;
    o.statusBarSkeleton = o.onSizeHandler = o.onCloseWindowHandler = o.onQuitHandler = on;
    o.onUpdateUIHandler = o.onAboutHandler = on;
}

// ---- Names ------------------------------------------------------------------

struct SkeletonNameCase
{
    // what is printed when the row fails; project is UTF-8, the class names are plain ASCII.
    const char* what;
    CodeLanguage language;
    const char* project;
    const char* app;
    const char* frame;
    SkeletonField field;  // None: accepted
};

// The rows change one name at a time and keep the others at good values, so the field reported can
// be told for certain. What is accepted depends on the language: "my-demo" is refused for C++,
// where it goes into the include guard, and for Python, where it goes into a module name, but is
// fine for C#. When both classes have the same name the frame class is the one reported.
const SkeletonNameCase kNameCases[] = {
    {"defaults", CodeLanguage::Cpp, "demo", "MyApp", "MyFrame", SkeletonField::None},
    {"an extension is dropped", CodeLanguage::Cpp, "demo.app", "MyApp", "MyFrame", SkeletonField::None},
    {"empty project", CodeLanguage::Cpp, "", "MyApp", "MyFrame", SkeletonField::ProjectName},
    {"a directory in the name", CodeLanguage::Cpp, "sub/demo", "MyApp", "MyFrame", SkeletonField::ProjectName},
    {"dot dot", CodeLanguage::Cpp, "..", "MyApp", "MyFrame", SkeletonField::ProjectName},
    {"a quote cannot be included", CodeLanguage::Cpp, "de\"mo", "MyApp", "MyFrame", SkeletonField::ProjectName},
    {"C++: the include guard takes no \"-\"", CodeLanguage::Cpp, "my-demo", "MyApp", "MyFrame",
     SkeletonField::ProjectName},
    {"C++: the include guard takes no accent", CodeLanguage::Cpp, "d\xc3\xa9mo", "MyApp", "MyFrame",
     SkeletonField::ProjectName},
    // The base name stands in file names, comments and the guard only: words
    // of the languages and of the generated code are fine there.
    {"C++ main", CodeLanguage::Cpp, "main", "MyApp", "MyFrame", SkeletonField::None},
    {"C++ time", CodeLanguage::Cpp, "time", "MyApp", "MyFrame", SkeletonField::None},
    {"C++ my.app", CodeLanguage::Cpp, "my.app", "MyApp", "MyFrame", SkeletonField::None},
    {"C++ a digit first", CodeLanguage::Cpp, "1demo", "MyApp", "MyFrame", SkeletonField::None},
    {"C++ a keyword", CodeLanguage::Cpp, "class", "MyApp", "MyFrame", SkeletonField::None},
    {"Perl my.app", CodeLanguage::Perl, "my.app", "MyApp", "MyFrame", SkeletonField::None},
    {"Perl time", CodeLanguage::Perl, "time", "MyApp", "MyFrame", SkeletonField::None},
    {"Perl a blank", CodeLanguage::Perl, "my demo", "MyApp", "MyFrame", SkeletonField::None},
    {"Perl: a sigil would interpolate", CodeLanguage::Perl, "cost$1", "MyApp", "MyFrame",
     SkeletonField::ProjectName},
    {"C# a digit first", CodeLanguage::CSharp, "1demo", "MyApp", "MyFrame", SkeletonField::None},
    {"C# main", CodeLanguage::CSharp, "main", "MyApp", "MyFrame", SkeletonField::None},
    {"C# a hyphen", CodeLanguage::CSharp, "my-demo", "MyApp", "MyFrame", SkeletonField::None},
    {"Python main", CodeLanguage::Python, "main", "MyApp", "MyFrame", SkeletonField::None},
    {"Python my.app", CodeLanguage::Python, "my.app", "MyApp", "MyFrame", SkeletonField::None},
    {"Python a keyword: the module is class_pnx", CodeLanguage::Python, "class", "MyApp", "MyFrame",
     SkeletonField::None},
    {"Python: the module name needs an identifier", CodeLanguage::Python, "my-demo", "MyApp", "MyFrame",
     SkeletonField::ProjectName},
    {"Python: a digit first", CodeLanguage::Python, "1demo", "MyApp", "MyFrame", SkeletonField::ProjectName},
    {"Python's wx would import itself", CodeLanguage::Python, "wx", "MyApp", "MyFrame", SkeletonField::ProjectName},
    // Modules that importing wx loads: the skeleton would be loaded instead.
    {"Python types", CodeLanguage::Python, "types", "MyApp", "MyFrame", SkeletonField::ProjectName},
    {"Python functools", CodeLanguage::Python, "functools", "MyApp", "MyFrame", SkeletonField::ProjectName},
    {"Python collections", CodeLanguage::Python, "collections", "MyApp", "MyFrame", SkeletonField::ProjectName},
    {"Python datetime", CodeLanguage::Python, "datetime", "MyApp", "MyFrame", SkeletonField::ProjectName},
    {"Python warnings", CodeLanguage::Python, "warnings", "MyApp", "MyFrame", SkeletonField::ProjectName},
    {"Python keyword", CodeLanguage::Python, "keyword", "MyApp", "MyFrame", SkeletonField::ProjectName},
    {"Python reprlib", CodeLanguage::Python, "reprlib", "MyApp", "MyFrame", SkeletonField::ProjectName},
    {"Python time", CodeLanguage::Python, "time", "MyApp", "MyFrame", SkeletonField::ProjectName},
    {"Python: a stdlib name in another case is another file", CodeLanguage::Python, "Types", "MyApp", "MyFrame",
     SkeletonField::None},
    {"wx is fine for C++", CodeLanguage::Cpp, "wx", "MyApp", "MyFrame", SkeletonField::None},
    // Identifiers the generated code of the starter menubar declares.
    {"frame class ID_MENU (C++)", CodeLanguage::Cpp, "demo", "MyApp", "ID_MENU", SkeletonField::FrameClassName},
    {"frame class ID_MENU (Python)", CodeLanguage::Python, "demo", "MyApp", "ID_MENU",
     SkeletonField::FrameClassName},
    {"app class ID_MENU (Perl)", CodeLanguage::Perl, "demo", "ID_MENU", "MyFrame", SkeletonField::AppClassName},
    {"frame class named after the menubar function", CodeLanguage::Cpp, "demo", "MyApp", "MyMenuBarFunc",
     SkeletonField::FrameClassName},
    {"app class empty", CodeLanguage::Cpp, "demo", "", "MyFrame", SkeletonField::AppClassName},
    {"app class with a blank", CodeLanguage::Cpp, "demo", "My App", "MyFrame", SkeletonField::AppClassName},
    {"app class a keyword", CodeLanguage::Cpp, "demo", "sub", "MyFrame", SkeletonField::AppClassName},
    {"frame class of the toolkit", CodeLanguage::Cpp, "demo", "MyApp", "wxFrame", SkeletonField::FrameClassName},
    {"frame class C# inherits from", CodeLanguage::CSharp, "demo", "MyApp", "Frame",
     SkeletonField::FrameClassName},
    {"Perl's main package", CodeLanguage::Perl, "demo", "main", "MyFrame", SkeletonField::AppClassName},
    {"the generated C# class", CodeLanguage::CSharp, "demo", "MyApp", "demoPnxClass",
     SkeletonField::FrameClassName},
    {"both classes alike", CodeLanguage::Cpp, "demo", "Same", "Same", SkeletonField::FrameClassName},
};

TEST(SkeletonNames, AcceptsIdentifiersAndRefusesTheRestAtTheirField)
{
    for (const SkeletonNameCase& c : kNameCases) {
        SkeletonOptions options = Options(c.language);
        options.projectName = wxString::FromUTF8(c.project);
        options.appClassName = c.app;
        options.frameClassName = c.frame;
        const SkeletonProblem problem = CheckSkeletonNames(options);
        // The fields are compared as numbers because gtest has no readable form for the values of
        // an enum class.
        EXPECT_EQ(static_cast<int>(problem.field), static_cast<int>(c.field)) << c.what << ": " << problem.message;
        // Ok() has to agree with the field: it is true exactly when no field is named.
        EXPECT_EQ(problem.Ok(), c.field == SkeletonField::None) << c.what;
    }
}

TEST(SkeletonNames, AGeneratedIdentifierClashesOnlyWhenItsResourceIsMade)
{
    // The resource flag keeps its default here, which is on; the refusal below depends on that.
    SkeletonOptions options = Options(CodeLanguage::Cpp);
    options.frameClassName = "ID_MENU";
    EXPECT_EQ(static_cast<int>(CheckSkeletonNames(options).field), static_cast<int>(SkeletonField::FrameClassName));
    // Without the starter menubar the generated code declares no ID_MENU.
    options.useMenuBarResource = false;
    // Just the resource is switched off; the skeleton still builds a menubar, in its own code, and
    // that one declares no ID_MENU.
    EXPECT_TRUE(CheckSkeletonNames(options).Ok()) << CheckSkeletonNames(options).message;
}

// The program's table of Python's library modules is python3's own list
// (sys.stdlib_module_names), where a python3 that has the list is there.
TEST(SkeletonNames, PythonLibraryModulesAreThoseOfPython)
{
    // Debian's own python3 first: the one the generated programs run with.
    FILE* pipe = popen("py=/usr/bin/python3; [ -x $py ] || py=python3; "
                       "$py -c 'import sys; print(\"\\n\".join(sorted(sys.stdlib_module_names)))' 2>/dev/null",
                       "r");
    // popen returns null when no pipe or process could be made. A missing python3 is not seen here
    // but in the exit status further down.
    ASSERT_NE(pipe, nullptr);
    std::string listed;
    char buffer[4096];
    size_t n;
    // Reads until the end of the output in pieces of up to 4096 bytes. The buffer has no
    // terminating null, so the length is passed along.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        listed.append(buffer, n);
    // pclose stands first in the condition so that the pipe is closed on both ways. A status other
    // than 0 covers a missing python3 as well as one whose sys lacks the list; both skip the test
    // instead of failing it.
    if (pclose(pipe) != 0 || listed.empty())
        GTEST_SKIP() << "no python3 with sys.stdlib_module_names";
    // Builds the same form the script prints, one name to a line. The two are compared as one
    // string, so the program's table must have the order of Python's sorted() and no name twice.
    std::string known;
    for (const wxString& name : PythonStandardModules())
        known += name.ToStdString() + "\n";
    EXPECT_EQ(known, listed);
}

TEST(SkeletonNames, FilesTakeTheBaseNameInTheDirectoryWithOrWithoutSeparator)
{
    // The directory ends in a separator here and has none further down; the paths must come out
    // with exactly one in both cases.
    SkeletonOptions options = Options(CodeLanguage::Cpp, "/tmp/project/");
    options.projectName = "my.app";
    // What follows the dot is dropped, so "my.app" gives the base name "my" and the files my.pnx,
    // my.cpp and so on.
    EXPECT_EQ(SkeletonBaseName(options), "my");
    EXPECT_EQ(SkeletonPath(options, "pnx"), "/tmp/project/my.pnx");
    options.directory = "/tmp/project";
    EXPECT_EQ(SkeletonPath(options, "h"), "/tmp/project/my.h");
    // The order is part of the result: the resource file, the skeleton's own files, then the
    // generated code. Another test compares this list directly with that of the existing files.
    EXPECT_EQ(SkeletonTargets(options),
              (std::vector<wxString>{"/tmp/project/my.pnx", "/tmp/project/my.cpp", "/tmp/project/my.h",
                                     "/tmp/project/my_pnx.cpp", "/tmp/project/my_pnx.h"}));
    options.language = CodeLanguage::Python;
    // Python has one source and one generated file where C++ has two of each, so three targets
    // instead of five.
    EXPECT_EQ(SkeletonTargets(options),
              (std::vector<wxString>{"/tmp/project/my.pnx", "/tmp/project/my.py", "/tmp/project/my_pnx.py"}));
}

// ---- Skeleton texts ------------------------------------------------------------

// Where the code wizards add to a class, per file, in the order the
// skeleton lays the markers down.
struct MarkerExpectation
{
    // file tells the marker functions which kind of source they read, and extension finds the row
    // for a file the skeleton returns.
    MarkerFile file;
    const char* extension;
    std::vector<Marker> classMarkers;
    Marker fileMarker;
};

// C++ spreads its markers over two files: declarations in the header, the event table and the
// handlers in the source. The other languages keep all of them in one file. The last class marker
// of each row is also the one whose class names the test collects.
const MarkerExpectation kSkeletonsFiles[] = {
    {MarkerFile::CppHeader, "h",
     {Marker::MethodDeclarations, Marker::MemberVariableDeclarations, Marker::HandlerDeclarations},
     Marker::ClassDeclarations},
    {MarkerFile::CppSource, "cpp", {Marker::EventTable, Marker::HandlerImplementations},
     Marker::ClassImplementations},
    {MarkerFile::Python, "py", {Marker::HandlerDeclarations, Marker::Methods, Marker::HandlerImplementations},
     Marker::Classes},
    {MarkerFile::Perl, "pl", {Marker::HandlerDeclarations, Marker::Methods, Marker::HandlerImplementations},
     Marker::Classes},
    {MarkerFile::CSharp, "cs", {Marker::HandlerDeclarations, Marker::Methods, Marker::HandlerImplementations},
     Marker::Classes},
};

const CodeLanguage kSkeletonLanguages[] = {CodeLanguage::Cpp, CodeLanguage::Python, CodeLanguage::Perl,
                                   CodeLanguage::CSharp};

TEST(SkeletonTexts, TheCodeWizardsFindEveryMarkerOnceInEveryOptionSet)
{
    // Both runs look for the same markers: no option may take one away, or the code wizards would
    // lose the place where they add code.
    for (bool on : {false, true}) {
        for (CodeLanguage language : kSkeletonLanguages) {
            SkeletonOptions options = Options(language);
            SetAll(options, on);
            for (const SkeletonFile& file : SkeletonFiles(options)) {
                // Matched by the ending with its dot, so ".h" finds the header and ".cpp" the
                // source.
                const MarkerExpectation* expected = nullptr;
                for (const MarkerExpectation& e : kSkeletonsFiles)
                    if (file.path.EndsWith(wxString(".") + e.extension))
                        expected = &e;
                // Stops the test at a file that has no row, before expected is used; a new kind of
                // skeleton file needs an entry in the table.
                ASSERT_NE(expected, nullptr) << file.path;
                const SourceLines lines = SkeletonLines(file.bytes);
                // The marker for whole classes belongs to no class, so the name passed is empty;
                // the class markers below are looked up for MyFrame.
                EXPECT_TRUE(FindMarker(lines, expected->file, expected->fileMarker, "", "f").Found()) << file.path;
                // FindClassMarkers takes its markers as a list written into the call, so the size
                // of the row chooses between two calls. Any size but two goes to the branch that
                // reads three entries: a new row must have two or three.
                const MarkerSearches found = [&] {
                    switch (expected->classMarkers.size()) {
                    case 2:
                        return FindClassMarkers(lines, expected->file,
                                                {expected->classMarkers[0], expected->classMarkers[1]}, "MyFrame",
                                                "f");
                    default:
                        return FindClassMarkers(lines, expected->file,
                                                {expected->classMarkers[0], expected->classMarkers[1],
                                                 expected->classMarkers[2]},
                                                "MyFrame", "f");
                    }
                }();
                EXPECT_TRUE(found.Found()) << file.path << " all " << on << ": " << found.message;
                // The exact list also shows that the application class carries no such marker:
                // MyFrame is the one class the wizards are offered here.
                EXPECT_EQ(CollectMarkerNames(lines, expected->classMarkers.back()),
                          std::vector<wxString>{"MyFrame"});
                // Plain ASCII with LF line ends, ending in a line end.
                EXPECT_EQ(file.bytes.find('\r'), std::string::npos) << file.path;
                // Read as unsigned char because plain char may be signed; a byte of 0x80 or more
                // would then be negative and pass the comparison.
                for (unsigned char c : file.bytes)
                    ASSERT_LT(c, 0x80) << file.path;
                EXPECT_EQ(file.bytes.back(), '\n');
            }
        }
    }
}

// A plain search for bytes: blanks and line ends in the wanted text count.
bool Holds(const std::string& bytes, const char* text)
{
    return bytes.find(text) != std::string::npos;
}

// What the options change in the text, by language.
struct SkeletonsTextCase
{
    // present and absent are looked up in all files of the skeleton joined together, so for C++ a
    // text may stand in the source or in the header.
    const char* what;
    CodeLanguage language;
    void (*apply)(SkeletonOptions&);
    std::vector<const char*> present;
    std::vector<const char*> absent;
};

// Where the place of a line matters the text holds its indentation and line ends, as in "
// MyToolBarFunc( tb )\n". The absent texts keep out other ways of writing the same thing and,
// where a part is switched off, the names that belong to it.
const SkeletonsTextCase kTextCases[] = {
    {"Python starts as today's systems expect and binds with Bind", CodeLanguage::Python,
     [](SkeletonOptions&) {},
     {"#!/usr/bin/env python3\n# -*- coding: utf-8 -*-\n", "from demo_pnx import *\n",
      "self.Bind(wx.EVT_MENU, self.OnAbout, id=wx.ID_ABOUT)", "self.Bind(wx.EVT_CLOSE, self.OnCloseWindow)",
      "self.SetMenuBar( MyMenuBarFunc() )", "        MyToolBarFunc( tb )\n", "app = MyApp(False)\napp.MainLoop()\n\n"},
     {"wx.EVT_MENU(self", "(True)\napp", "InitAllImageHandlers", "tb.Realize()"}},
    {"Perl loads its generated file beside itself or dies", CodeLanguage::Perl, [](SkeletonOptions&) {},
     {"my $generated = File::Basename::dirname(Cwd::abs_path(__FILE__)) . \"/demo_pnx.pl\";\n",
      "-r $generated or die", "die \"Cannot load $generated: $@\" if $@;", "&main::MyMenuBarFunc()",
      "EVT_MENU( $this, wxID_EXIT, \\&OnQuit );"},
     {"do 'demo_pnx.pl'", "FindBin"}},
    {"C# calls the generated class", CodeLanguage::CSharp, [](SkeletonOptions&) {},
     {"MenuBar = demoPnxClass.MyMenuBarFunc();", "demoPnxClass.MyToolBarFunc( tb );"},
     {"Realize"}},
    {"C++ menus by hand with both entries", CodeLanguage::Cpp,
     [](SkeletonOptions& o) { o.useMenuBarResource = o.useToolBarResource = false; },
     {"file_menu->Append( wxID_ABOUT", "file_menu->Append( wxID_EXIT", "    tb->Realize();\n"},
     {"MyMenuBarFunc", "MyToolBarFunc"}},
    {"C++ hand-built File menu without About and Quit", CodeLanguage::Cpp,
     [](SkeletonOptions& o) {
         // The File menu is built by hand but gets no entries. The expected text pins this:
         // between the line that makes the menu and the one that makes the menu bar stands a
         // single line with four blanks.
         o.useMenuBarResource = o.onAboutHandler = o.onQuitHandler = false;
     },
     {"wxMenu *file_menu = new wxMenu;\n    \n    wxMenuBar *menu_bar"},
     {"wxID_ABOUT", "wxID_EXIT", "OnQuit"}},
    {"a resource asked for without its bar changes nothing", CodeLanguage::Python,
     [](SkeletonOptions& o) { o.menuBarSkeleton = o.toolBarSkeleton = false; },
     {"self.Bind(wx.EVT_MENU, self.OnQuit, id=wx.ID_EXIT)"},
     {"MyMenuBarFunc", "MyToolBarFunc", "CreateMyMenuBar", "CreateMyToolBar"}},
};

// A program of the wizard and a new file of the editor start with one and
// the same head, down to the marker below which classes go and one empty
// line: a header line or a marker is written one way only.
TEST(SkeletonTexts, TheWizardsProgramAndANewFileShareTheirHead)
{
    struct HeadCase
    {
        CodeLanguage language;
        MarkerFile file;
        size_t fileIndex;  // among the wizard's files
    };
    // C++ comes twice, as its source is file 0 and its header file 1; the other languages have
    // their one file at index 0.
    const HeadCase cases[] = {
        {CodeLanguage::Cpp, MarkerFile::CppSource, 0}, {CodeLanguage::Cpp, MarkerFile::CppHeader, 1},
        {CodeLanguage::Python, MarkerFile::Python, 0}, {CodeLanguage::Perl, MarkerFile::Perl, 0},
        {CodeLanguage::CSharp, MarkerFile::CSharp, 0},
    };
    for (const HeadCase& c : cases) {
        const SkeletonOptions options = Options(c.language);
        const std::vector<SkeletonFile> files = SkeletonFiles(options);
        ASSERT_LT(c.fileIndex, files.size());
        const SourceLines program = SkeletonLines(files[c.fileIndex].bytes);
        // Taken from file 0 also in the header's case: the request for a new file names the source
        // first and, for C++, the header as well, whichever of the two is to be written.
        const wxString extension = wxFileName(files[0].path).GetExt();
        const SourceSkeleton fresh = NewSourceSkeleton(
            c.file, {"/tmp/project/demo." + extension,
                     c.language == CodeLanguage::Cpp ? wxString("/tmp/project/demo.h") : wxString(), "demo"});
        ASSERT_TRUE(fresh.message.empty()) << fresh.message;
        // The marker below which classes go has another name in each of the two C++ files; the
        // remaining languages share one.
        const wxString marker = MarkerLine(c.file, c.file == MarkerFile::CppSource   ? Marker::ClassImplementations
                                                   : c.file == MarkerFile::CppHeader ? Marker::ClassDeclarations
                                                                                     : Marker::Classes);
        const auto at = std::find(fresh.lines.begin(), fresh.lines.end(), marker);
        ASSERT_NE(at, fresh.lines.end()) << marker;
        // at points to the marker, so at + 2 ends the head just behind the line below it.
        const SourceLines head(fresh.lines.begin(), at + 2);
        // Must hold before the comparison, which takes as many lines from the program as the head
        // has.
        ASSERT_GE(program.size(), head.size());
        EXPECT_EQ(SourceLines(program.begin(), program.begin() + head.size()), head) << files[c.fileIndex].path;
    }
}

TEST(SkeletonTexts, OptionsDecideTheLines)
{
    for (const SkeletonsTextCase& c : kTextCases) {
        // Starts from the defaults for every row, so apply states just the flags that the row is
        // about.
        SkeletonOptions options = Options(c.language);
        c.apply(options);
        // The files are joined before the search, so a text that must be absent is absent from all
        // of them.
        std::string all;
        for (const SkeletonFile& file : SkeletonFiles(options))
            all += file.bytes;
        for (const char* text : c.present)
            EXPECT_TRUE(Holds(all, text)) << c.what << ": missing " << text;
        for (const char* text : c.absent)
            EXPECT_FALSE(Holds(all, text)) << c.what << ": holds " << text;
    }
}

TEST(SkeletonTexts, CppHeaderWithEveryOptionOffHoldsTheFrameAndAppClassesOnly)
{
    SkeletonOptions options = Options(CodeLanguage::Cpp);
    SetAll(options, false);
    // Index 1 is the header; index 0 is the source.
    const std::string header = SkeletonFiles(options)[1].bytes;
    // One unbroken text from the first marker to the end of the class: with every option off
    // nothing may stand between the markers. The lines with four blanks below the markers are part
    // of it.
    EXPECT_TRUE(Holds(header, "    // PNX: method declarations for MyFrame\n    \nprivate:\n"
                              "    // PNX: member variable declarations for MyFrame\n    \nprivate:\n"
                              "    // PNX: handler declarations for MyFrame\n    \nprivate:\n"
                              "    DECLARE_EVENT_TABLE()\n};\n"))
        << header;
    // The guard is made from the base name as it stands, which is why a name with a hyphen or an
    // accent is refused for C++.
    EXPECT_TRUE(Holds(header, "#ifndef __demo_H__\n#define __demo_H__\n"));
    EXPECT_TRUE(Holds(header, "#include \"demo_pnx.h\"\n\n// PNX: class declarations\n\n"));
    // "\n#endif\n" has 8 characters, the line end before, six for #endif and the line end behind,
    // so nothing may follow the guard.
    EXPECT_EQ(header.substr(header.size() - 8), "\n#endif\n");
}

// ---- Resources ----------------------------------------------------------------

TEST(SkeletonResources, MenuOfTheChosenHandlersAndAnEmptyToolBar)
{
    struct Case
    {
        // The first two flags choose the entries of the File menu, the other two whether each
        // resource is made at all.
        bool about, quit, menuBar, toolBar;
        std::vector<wxString> entries;
    };
    // The third row asks for About but for no menubar, so the entry has nowhere to go. The fourth
    // asks for a menubar without entries, which still gets its File menu, an empty one.
    const Case cases[] = {
        {true, true, true, true, {"About", "Quit"}},
        {false, true, true, false, {"Quit"}},
        {true, false, false, true, {}},
        {false, false, true, true, {}},
    };
    for (const Case& c : cases) {
        ResourceDocument doc;
        SkeletonOptions options = Options(CodeLanguage::Cpp);
        options.onAboutHandler = c.about;
        options.onQuitHandler = c.quit;
        options.useMenuBarResource = c.menuBar;
        options.useToolBarResource = c.toolBar;
        // Whether the skeleton builds the bars does not matter here.
        options.menuBarSkeleton = options.toolBarSkeleton = false;
        // The returned items are counted here, and the groups of the document right after, so an
        // item that is returned but not inserted, or the other way round, is noticed.
        const std::vector<ResourceItem*> added = AddSkeletonResources(doc, options);
        // The two flags add up as integers: both on give 2.
        ASSERT_EQ(added.size(), static_cast<size_t>(c.menuBar + c.toolBar));
        ASSERT_EQ(doc.menuBars->GetChildCount(), static_cast<size_t>(c.menuBar));
        ASSERT_EQ(doc.toolBars->GetChildCount(), static_cast<size_t>(c.toolBar));
        if (c.toolBar) {
            // The count checked above makes sure that there is a child 0 before the cast.
            auto* toolBar = static_cast<ToolBarResourceItem*>(doc.toolBars->GetChild(0));
            EXPECT_EQ(toolBar->GetFunctionName(), "MyToolBarFunc");
            EXPECT_EQ(toolBar->GetChildCount(), 0u);
        }
        // Without a menubar there is nothing left to look at; such rows leave their entries empty.
        if (!c.menuBar)
            continue;
        auto* menuBar = static_cast<MenuBarResourceItem*>(doc.menuBars->GetChild(0));
        EXPECT_EQ(menuBar->GetFunctionName(), "MyMenuBarFunc");
        ASSERT_EQ(menuBar->GetChildCount(), 1u);
        auto* file = static_cast<MenuEntryItem*>(menuBar->GetChild(0));
        EXPECT_TRUE(file->IsMenu());
        EXPECT_EQ(file->GetLabel(), "File");
        EXPECT_EQ(file->GetName(), "File");
        std::vector<wxString> entries;
        // The entries use the identifiers the toolkit has for About and Exit, although the label
        // of the second is "Quit".
        for (MenuEntryItem* entry : file->GetEntries()) {
            entries.push_back(entry->GetLabel());
            EXPECT_TRUE(entry->IsItem());
            EXPECT_EQ(entry->GetIdName(), entry->GetLabel() == "About" ? "wxID_ABOUT" : "wxID_EXIT");
        }
        EXPECT_EQ(entries, c.entries);
    }
}

// ---- Creating a project -------------------------------------------------------------

TEST(SkeletonProject, WritesTheDocumentWithItsResourcesAndTheGeneratedCode)
{
    // Each language gets a directory of its own, so the files of one run cannot count as existing
    // ones in the next.
    for (CodeLanguage language : kSkeletonLanguages) {
        const wxString dir = TempDir();
        SkeletonOptions options = Options(language, dir);
        EXPECT_TRUE(ExistingSkeletonTargets(options).empty());
        ResourceDocument doc;
        wxString error;
        ASSERT_TRUE(CreateSkeletonProject(doc, options, &error)) << error;
        EXPECT_EQ(doc.path, dir + "/demo.pnx");
        EXPECT_FALSE(doc.unnamed);
        // Every target exists now, and the saved file holds the resources.
        EXPECT_EQ(ExistingSkeletonTargets(options), SkeletonTargets(options));
        // Read back from the disk, so that the resources are proven to be in the file and not just
        // in the document in memory.
        std::unique_ptr<ResourceDocument> saved = ResourceDocument::Load(doc.path, &error);
        ASSERT_TRUE(saved) << error;
        EXPECT_EQ(saved->menuBars->GetChildCount(), 1u);
        EXPECT_EQ(saved->toolBars->GetChildCount(), 1u);
        // Added up over the four groups, so the same line serves every language: the project has
        // one source entry in all, and for C++ the source and its header share it.
        const size_t entries = saved->cppSources->GetChildCount() + saved->pythonSources->GetChildCount() +
                               saved->perlSources->GetChildCount() + saved->csSources->GetChildCount();
        EXPECT_EQ(entries, 1u);
        // Calling SkeletonFiles again with the same options must give the same bytes that were
        // written, so its text may not depend on the time or on the files already there.
        for (const SkeletonFile& file : SkeletonFiles(options))
            EXPECT_EQ(ReadFileBytes(file.path), file.bytes);
    }
    const wxString dir = TempDir();
    ResourceDocument doc;
    // A null error pointer is allowed when the caller does not want the message.
    ASSERT_TRUE(CreateSkeletonProject(doc, Options(CodeLanguage::Cpp, dir), nullptr));
    auto* entry = static_cast<CppSourceFileItem*>(doc.cppSources->GetChild(0));
    // The entry holds names relative to the project, without the directory.
    EXPECT_EQ(entry->GetSourcePath(), "demo.cpp");
    EXPECT_EQ(entry->GetHeaderPath(), "demo.h");
    // The generated header is written together with the project and already declares the function
    // the skeleton calls.
    EXPECT_TRUE(Holds(ReadFileBytes(dir + "/demo_pnx.h"), "MyMenuBarFunc"));
}

TEST(SkeletonProject, AFailedWriteLeavesTheDocumentAsItWasAndSaysWhich)
{
    const wxString dir = TempDir();
    // Takes away the right to write in the directory, so already the first file fails. This works
    // for an ordinary user; root may write whatever the mode says.
    ASSERT_EQ(chmod(dir.fn_str(), 0555), 0);
    ResourceDocument doc;
    wxString error;
    EXPECT_FALSE(CreateSkeletonProject(doc, Options(CodeLanguage::Python, dir), &error));
    // Given back right after the call, before the checks, so the directory can be written and
    // emptied again whatever they find.
    chmod(dir.fn_str(), 0755);
    // The resource file is the first to be written, so it is the one the message names.
    EXPECT_TRUE(error.Contains("demo.pnx")) << error;
    // The path and the flag are those of a new document: the name chosen for the project must not
    // stick after a failure, or a later save would go there unasked.
    EXPECT_EQ(doc.path, "unnamed.pnx");
    EXPECT_TRUE(doc.unnamed);
    // The source entry and both resources are taken back too, so another attempt does not add them
    // a second time.
    EXPECT_EQ(doc.pythonSources->GetChildCount(), 0u);
    EXPECT_EQ(doc.menuBars->GetChildCount(), 0u);
    EXPECT_EQ(doc.toolBars->GetChildCount(), 0u);
}

TEST(SkeletonProject, AFailedSkeletonWriteIsReportedWithItsFile)
{
    // The skeleton's name is taken by a directory: the resource file is
    // written, the skeleton cannot be.
    const wxString dir = TempDir();
    // A directory of that name stops the write for every user, root included, while the rest of
    // the project directory stays writable.
    ASSERT_TRUE(wxFileName::Mkdir(dir + "/demo.pl"));
    ResourceDocument doc;
    wxString error;
    EXPECT_FALSE(CreateSkeletonProject(doc, Options(CodeLanguage::Perl, dir), &error));
    EXPECT_TRUE(error.Contains(dir + "/demo.pl")) << error;
    // The failure comes later than in the test above, after the resource file has reached the
    // disk, yet the document in memory has to end up the same: no entry and still unnamed.
    EXPECT_EQ(doc.perlSources->GetChildCount(), 0u);
    EXPECT_TRUE(doc.unnamed);
}

}  // namespace
