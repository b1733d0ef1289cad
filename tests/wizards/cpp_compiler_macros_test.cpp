// The compiler's own macros decide an #if as the build does: a header whose
// "#if __cplusplus >= 201703L" opens one version's namespace or another is
// read in the version the entry's -std= picks, by every C++ wizard (the
// handler, the menu handler, the getter and the class wizard), through the
// build database as the wizards' windows find it. The compiler is a fake
// one that answers by the -std= it is handed, so that no verdict depends on
// this machine's compiler; without an entry, or without an answer, the
// version is not known and the wizards refuse at the #if.
#include "reading/cppbuild/CompileCommands.h"
#include "reading/cppbuild/CompilerMacros.h"
#include "reading/cppbuild/CompilerSearchPaths.h"
#include "support/TestSupport.h"
#include "wizards/ClassGenerator.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/WizardMerge.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace cpp_compiler_macros {

SourceLines Lines(const std::string& text)
{
    SourceLines lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start))
        lines.push_back(wxString::FromUTF8(text.substr(start, end - start)));
    if (start < text.size())
        lines.push_back(wxString::FromUTF8(text.substr(start)));
    return lines;
}

// The version's namespace, "@" the class's lines; "{kind}" is "inline
// namespace" or "namespace".
const char kHeader[] = "#include \"shop_pnx.h\"\nnamespace shop {\n#if __cplusplus >= 201703L\n{kind} v17 {\n#else\n"
                       "{kind} v11 {\n#endif\nnamespace ui {\n@\n}\n}\n}\n";
const char kClass[] = "class BuyDialog : public wxDialog\n{\npublic:\n    // PNX: method declarations for BuyDialog\n\n"
                      "private:\n    // PNX: member variable declarations for BuyDialog\n\n"
                      "    // PNX: handler declarations for BuyDialog\n    void OnBuy( wxCommandEvent &event );\n\n"
                      "    wxDECLARE_EVENT_TABLE();\n};";
const char kSource[] = "#include \"app.h\"\n// PNX: event table for BuyDialog\n\n"
                       "wxBEGIN_EVENT_TABLE(@, wxDialog)\n    EVT_BUTTON( ID_BUY, @::OnBuy )\nwxEND_EVENT_TABLE()\n\n"
                       "// PNX: handler implementations for BuyDialog\n\nvoid @::OnBuy( wxCommandEvent &event )\n{\n}\n";
const char kGenerated[] = "#pragma once\n#include <wx/wx.h>\nconst int ID_GIFT = 10001;\nconst int ID_BUY = 10000;\n"
                          "wxSizer *FooFunc( wxWindow *parent, bool call_fit = TRUE, bool set_sizer = TRUE );\n";

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A compiler that says its __cplusplus by the -std= it is handed.
std::optional<std::string> FakeCompiler(const std::vector<std::string>& argv)
{
    std::string version = "201402L";
    for (const std::string& word : argv)
        if (word == "-std=gnu++17" || word == "-std=c++17")
            version = "201703L";
        else if (word == "-std=gnu++11" || word == "-std=c++11")
            version = "201103L";
    return "#define __GNUC__ 12\n#define __cplusplus " + version + "\n#define __x86_64__ 1\n";
}

struct MacroCase
{
    const char* what;
    const char* kind;      // "inline namespace" or "namespace"
    const char* flags;     // the entry's flags; nullptr: no database
    bool answers;          // the compiler answers
    // The class as the source names it at the top level, or "!": the
    // wizards refuse at the #if.
    const char* named;
};

const MacroCase kCases[] = {
    {"-std=gnu++17 picks the inline namespace v17", "inline namespace", "-std=gnu++17", true, "shop::ui::BuyDialog"},
    {"-std=gnu++11 picks v11", "inline namespace", "-std=gnu++11", true, "shop::ui::BuyDialog"},
    {"a namespace of the version's name, -std=gnu++17", "namespace", "-std=gnu++17", true,
     "shop::v17::ui::BuyDialog"},
    {"a namespace of the version's name, -std=c++11", "namespace", "-std=c++11 -O2", true, "shop::v11::ui::BuyDialog"},
    {"no database: the version is not known", "inline namespace", nullptr, true, "!"},
    {"the compiler doesn't answer", "inline namespace", "-std=gnu++17", false, "!"},
};

const char kRefusal[] = "app.h, line 3: the branches of this #if name the namespace otherwise";

TEST(CppCompilerMacros, EveryWizardReadsTheVersionTheEntrysStdPicks)
{
    const std::string base = TempDir().utf8_string() + "/compiler_macros";
    SetCompilerSearchFoldersForTesting(std::vector<wxString>{wxString::FromUTF8(base + "/sys")});
    int row = 0;
    for (const MacroCase& c : kCases) {
        SCOPED_TRACE(c.what);
        SetCompilerMacrosForTesting(c.answers ? FakeCompiler : [](const std::vector<std::string>&) {
            return std::optional<std::string>();
        });
        const std::string tree = base + "/" + std::to_string(row++);
        ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(tree + "/build"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        const std::string header = Replaced(Replaced(kHeader, "{kind}", c.kind), "@", kClass);
        const std::string source = Replaced(kSource, "@", c.named[0] == '!' ? "shop::ui::BuyDialog" : c.named);
        ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/app.h"), header));
        ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/app.cpp"), source));
        ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/shop_pnx.h"), kGenerated));
        if (c.flags) {
            ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/build/compile_commands.json"),
                                       "[{\"directory\": \"" + tree + "/build\", \"file\": \"" + tree +
                                           "/app.cpp\", \"command\": \"g++ " + c.flags + " -c " + tree +
                                           "/app.cpp\"}]\n"));
        }
        const IncludedFiles included = IncludedFilesOfBuild(wxString::FromUTF8(tree + "/app.cpp"));
        MergeTexts texts;
        texts.language = CodeLanguage::Cpp;
        texts.headerName = "app.h";
        texts.sourceName = "app.cpp";
        texts.SetLines(MarkerFile::CppHeader, Lines(header));
        texts.SetLines(MarkerFile::CppSource, Lines(source));
        texts.included = included;
        const bool refused = c.named[0] == '!';
        const std::string named = refused ? "" : c.named;

        // The handler and the menu handler, into the source.
        HandlerChoices handler;
        handler.className = "BuyDialog";
        handler.row = FindControlEvents("wxButton");
        handler.event = handler.row->Events()[0];
        handler.controlId = "ID_GIFT";
        handler.method = "OnGift";
        const HandlerChoices menu = MenuHandlerChoices("BuyDialog", "ID_GIFT", 0, "OnGift", "docPnxClass");
        for (const HandlerChoices& choices : {handler, menu}) {
            const MergeResult result = MergeHandler(texts, choices);
            if (refused) {
                EXPECT_EQ(result.message.ToStdString().rfind(kRefusal, 0), 0u) << result.message;
                continue;
            }
            ASSERT_TRUE(result.Ok()) << result.message;
            ASSERT_EQ(result.blocks.size(), 3u);
            EXPECT_EQ(result.blocks[2].lines.at(1).ToStdString(),
                      "void " + named + "::OnGift( wxCommandEvent &event )");
        }

        // The getter, into the header's class.
        const MergeResult getter = MergeGetter(texts, {"BuyDialog", "wxButton", "ID_GIFT", "GetGift", ""});
        if (refused) {
            EXPECT_EQ(getter.message.ToStdString().rfind(kRefusal, 0), 0u) << getter.message;
        } else {
            ASSERT_TRUE(getter.Ok()) << getter.message;
            EXPECT_EQ(getter.blocks.at(0).file, MarkerFile::CppHeader);
        }

        // The class wizard, a new class beside the version's.
        const SourceLines classHeader = Lines(Replaced(Replaced(kHeader, "{kind}", c.kind), "@", "// PNX: class declarations"));
        const SourceLines classSource = Lines("#include \"app.h\"\n// PNX: class implementations\n");
        ClassChoices choices;
        choices.className = "Foo";
        choices.dialogFunction = "FooFunc";
        choices.Set(ClassOverride::OnOk);
        const ClassPlan plan = PlanClass({{MarkerFile::CppHeader, &classHeader, "app.h", included},
                                          {MarkerFile::CppSource, &classSource, "app.cpp", included}},
                                         choices);
        if (refused) {
            EXPECT_EQ(plan.message.ToStdString().rfind(kRefusal, 0), 0u) << plan.message;
            continue;
        }
        ASSERT_TRUE(plan.Ok()) << plan.message;
        const SourceLines& written = plan.insertions.at(1).lines;
        const std::string ok = "void " + Replaced(named, "BuyDialog", "Foo") + "::OnOk(wxCommandEvent &event)";
        EXPECT_NE(std::find(written.begin(), written.end(), wxString::FromUTF8(ok)), written.end()) << ok;
    }
    SetCompilerMacrosForTesting({});
    SetCompilerSearchFoldersForTesting(std::nullopt);
}

// The words the compiler is asked with: its name as PATH finds it, the
// options that change its macros, and nothing that would run or load
// another program; a compiler of no known family, or one named by a path
// PATH doesn't reach, is not asked.
TEST(CppCompilerMacros, AsksOnlyAKnownCompilerWithTheOptionsThatChangeItsMacros)
{
    const auto argv = [](const std::vector<std::string>& words) {
        return CompilerMacroArgv(CompileFlagsFromWords(words, "/work"));
    };
    EXPECT_EQ(argv({"g++", "-std=gnu++17", "-O2", "-I", "inc", "-DX=1", "-fPIC", "-march=native", "-Wall", "-c",
                    "a.cpp", "-o", "a.o"}),
              (std::vector<std::string>{"g++", "-dM", "-E", "-x", "c++", "-std=gnu++17", "-O2", "-fPIC",
                                        "-march=native", "/dev/null"}));
    EXPECT_EQ(argv({"ccache", "clang++-16", "-fplugin=evil.so", "-fmodule-mapper=|x", "-ansi", "-pthread"}),
              (std::vector<std::string>{"clang++-16", "-dM", "-E", "-x", "c++", "-ansi", "-pthread", "/dev/null"}));
    EXPECT_EQ(argv({"x86_64-linux-gnu-g++-12", "-std=c++20"}).at(0), "x86_64-linux-gnu-g++-12");
    EXPECT_TRUE(argv({"./tools/build.sh", "-std=c++17"}).empty());
    EXPECT_TRUE(argv({"cl.exe", "/std:c++17"}).empty());
    EXPECT_TRUE(argv({"/nowhere/bin/g++", "-std=c++17"}).empty());
}

// Every option that changes what the compiler defines reaches the ask, as
// the command writes it: -undef is no "-u" of "ndef" (nor is the value of
// a "-u" before it any -undef), clang's target is its own in either
// spelling, the language and version in every spelling the drivers take,
// those handed to the compiler proper with the option that hands them;
// -x none is the source's name's language, C++.
TEST(CppCompilerMacros, EveryOptionThatChangesTheMacrosReachesTheAsk)
{
    struct Row
    {
        std::vector<std::string> words;     // the entry's command
        std::vector<std::string> options;   // the ask's words between "c++" and "/dev/null"
    };
    const Row rows[] = {
        {{"g++", "-undef", "-c", "a.cpp"}, {"-undef"}},
        {{"clang++", "--target=i686-linux-gnu", "-c", "a.cpp"}, {"--target=i686-linux-gnu"}},
        {{"clang++", "-target", "i686-linux-gnu", "a.cpp"}, {"-target", "i686-linux-gnu"}},
        {{"clang++", "--target", "i686-linux-gnu", "a.cpp"}, {"--target", "i686-linux-gnu"}},
        {{"g++", "-std", "c++17", "--std=gnu++14", "--std", "c++11"}, {"-std", "c++17", "--std=gnu++14", "--std", "c++11"}},
        {{"g++", "--ansi", "-pthreads", "--pthread", "-posix"}, {"--ansi", "-pthreads", "--pthread", "-posix"}},
        {{"g++", "-x", "objective-c++", "a.mm"}, {"-x", "objective-c++"}},
        {{"g++", "-xc", "-x", "none", "a.cpp"}, {"-xc", "-x", "c++"}},
        {{"g++", "-nostdinc", "-fno-exceptions", "-funsigned-char", "-fopenmp"},
         {"-nostdinc", "-fno-exceptions", "-funsigned-char", "-fopenmp"}},
        {{"clang++", "-Xclang", "-fno-rtti", "-Wp,-undef,-DX", "-Xpreprocessor", "-fno-exceptions"},
         {"-Xclang", "-fno-rtti", "-Wp,-undef", "-Xpreprocessor", "-fno-exceptions"}},
        {{"g++", "-u", "ndef", "-usym", "-Xclang", "-fplugin=evil.so", "-DX", "-Ifolder"}, {}},
        {{"g++", "-u", "-undef", "-Undef", "-c", "a.cpp"}, {}},
        {{"g++", "--sysroot=/sr", "a.cpp"}, {"--sysroot=/sr"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.words.at(1));
        std::vector<std::string> expected = {row.words.at(0), "-dM", "-E", "-x", "c++"};
        expected.insert(expected.end(), row.options.begin(), row.options.end());
        expected.push_back("/dev/null");
        EXPECT_EQ(CompilerMacroArgv(CompileFlagsFromWords(row.words, "/work")), expected);
    }
}

// A compiler that says its macros by the options it is handed, as g++ and
// clang++ do: -undef leaves only the standard's, another target's machine
// is no x86_64.
std::optional<std::string> OptionsCompiler(const std::vector<std::string>& argv)
{
    bool undef = false, i686 = false;
    for (size_t i = 0; i < argv.size(); ++i) {
        undef = undef || argv[i] == "-undef";
        i686 = i686 || argv[i] == "--target=i686-linux-gnu" ||
               ((argv[i] == "-target" || argv[i] == "--target") && i + 1 < argv.size() &&
                argv[i + 1] == "i686-linux-gnu");
    }
    std::string macros = "#define __cplusplus 201703L\n#define __STDC__ 1\n";
    if (!undef)
        macros += "#define __GNUC__ 12\n#define __GNUG__ 12\n" +
                  std::string(i686 ? "#define __i386__ 1\n" : "#define __x86_64__ 1\n");
    return macros;
}

// The branch the build keeps, as the compiler decides it with the entry's
// options: "a" (the first), "b" (the #else) or "?" (both read).
TEST(CppCompilerMacros, TheEntrysOptionsDecideTheBranchAsTheCompilerDoes)
{
    struct Row
    {
        const char* command;  // the entry's compiler and options
        const char* test;
        const char* kept;
    };
    const Row rows[] = {
        {"g++ -std=c++17", "#ifdef __GNUG__", "a"},
        {"g++ -std=c++17 -undef", "#ifdef __GNUG__", "b"},
        {"clang++ -std=c++17", "#ifdef __x86_64__", "a"},
        {"clang++ -std=c++17 --target=i686-linux-gnu", "#ifdef __x86_64__", "b"},
        {"clang++ -std=c++17 -target i686-linux-gnu", "#ifdef __x86_64__", "b"},
        {"clang++ -std=c++17 -target i686-linux-gnu", "#if defined(__i386__)", "a"},
    };
    SetCompilerMacrosForTesting(OptionsCompiler);
    SetCompilerSearchFoldersForTesting(std::vector<wxString>{});
    const std::string base = TempDir().utf8_string() + "/compiler_options";
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.command) + " " + row.test);
        const std::string tree = base + "/" + std::to_string(index++);
        ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(tree + "/build"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        const std::string source = std::string(row.test) + "\nint a;\n#else\nint b;\n#endif\n";
        ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/app.cpp"), source));
        ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/build/compile_commands.json"),
                                   "[{\"directory\": \"" + tree + "\", \"file\": \"" + tree +
                                       "/app.cpp\", \"command\": \"" + row.command + " -c app.cpp\"}]\n"));
        const SourceStructure read =
            ReadCppStructure(Lines(source), IncludedFilesOfBuild(wxString::FromUTF8(tree + "/app.cpp")));
        const bool aDropped = LineDropped(read, 1), bDropped = LineDropped(read, 3);
        EXPECT_EQ(std::string(aDropped ? (bDropped ? "x" : "b") : bDropped ? "a" : "?"), row.kept);
    }
    SetCompilerMacrosForTesting({});
    SetCompilerSearchFoldersForTesting(std::nullopt);
}

// The ask over a file's first lines: a copy of them in a folder of its own,
// there while the compiler reads it and removed after, with the entry's
// folders, macros and forced files as the compiler takes them, the file's
// own folder first for its quoted #includes; asked once for the same
// lines and flags.
TEST(CppCompilerMacros, AskedOverTheFilesLinesUpToAPlace)
{
    const CompileFlags flags = CompileFlagsFromWords(
        {"g++", "-std=c++17", "-Iinc", "-isystem", "/lib", "-DFOO=2", "-UBAR", "-include", "pre.h", "-c", "a.cpp"},
        "/work");
    EXPECT_EQ(CompilerMacroArgvAt(flags, "/src/a.cpp", "COPY"),
              (std::vector<std::string>{"g++", "-dM", "-E", "-iquote", "/src", "-I", "/work/inc", "-isystem", "/lib",
                                        "-D", "FOO=2", "-U", "BAR", "-include", "/work/pre.h", "-x", "c++",
                                        "-std=c++17", "COPY"}));
    // A forced file that can't be named: no ask.
    EXPECT_TRUE(CompilerMacroArgvAt(CompileFlagsFromWords({"g++", "@/nowhere/rsp", "a.cpp"}, "/work"), "a.cpp", "C")
                    .empty());
    std::string copy, copyPath;
    int runs = 0;
    SetCompilerMacrosForTesting([&](const std::vector<std::string>& argv) {
        ++runs;
        copyPath = argv.back();
        copy = ReadFileBytes(wxString::FromUTF8(copyPath));
        return std::optional<std::string>("#define FOO 2\n#define __cplusplus 201703L\n");
    });
    const SourceLines lines = {"#include <wx/wx.h>", "#include \"shop.h\""};
    EXPECT_EQ(CompilerMacroLinesAt(flags, "/src/a.cpp", lines),
              std::optional<SourceLines>(SourceLines{"#define FOO 2", "#define __cplusplus 201703L"}));
    EXPECT_EQ(copy, "#include <wx/wx.h>\n#include \"shop.h\"\n");
    EXPECT_EQ(copyPath.substr(copyPath.size() - 6), "/a.cpp");
    EXPECT_FALSE(wxFileName::Exists(wxString::FromUTF8(copyPath)));
    EXPECT_TRUE(CompilerMacroLinesAt(flags, "/src/a.cpp", lines));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(CompilerMacroLinesAt(flags, "/src/a.cpp", SourceLines{"#include <wx/wx.h>"}));
    EXPECT_EQ(runs, 2);
    // The lines as given: the reader ends the #ifs open at the place, as
    // its own reading of the directives finds them (an "#if" in a comment
    // is none).
    EXPECT_TRUE(CompilerMacroLinesAt(flags, "/src/a.cpp", SourceLines{"/*", "#if X", "*/", "#include <wx/wx.h>"}));
    EXPECT_EQ(copy, "/*\n#if X\n*/\n#include <wx/wx.h>\n");
    SetCompilerMacrosForTesting({});
}

// An answer not there yet holds a wizard no longer than the wait: without
// it the macros are not known, and the ask goes on for the next wizard;
// each set of flags is asked once.
TEST(CppCompilerMacros, AnAnswerNotThereYetIsWaitedForOnlySoLong)
{
    std::mutex mutex;
    std::condition_variable released;
    bool answer = false;
    SetCompilerMacrosForTesting([&](const std::vector<std::string>&) {
        std::unique_lock<std::mutex> lock(mutex);
        released.wait(lock, [&] { return answer; });
        return std::optional<std::string>("#define __cplusplus 201703L\n");
    });
    const CompileFlags gnu17 = CompileFlagsFromWords({"g++", "-std=gnu++17", "-c", "a.cpp"}, "/p");
    const int started = CompilerMacroAsksStarted();
    SetCompilerMacrosWait(1);
    EXPECT_FALSE(CompilerMacroLines(gnu17));
    {
        std::lock_guard<std::mutex> lock(mutex);
        answer = true;
    }
    released.notify_all();
    SetCompilerMacrosWait(0);
    EXPECT_EQ(CompilerMacroLines(gnu17), std::optional<SourceLines>(SourceLines{"#define __cplusplus 201703L"}));
    EXPECT_EQ(CompilerMacroLines(gnu17), std::optional<SourceLines>(SourceLines{"#define __cplusplus 201703L"}));
    EXPECT_EQ(CompilerMacroAsksStarted(), started + 1);
    EXPECT_TRUE(CompilerMacroLines(CompileFlagsFromWords({"g++", "-std=c++11"}, "/p")));
    EXPECT_EQ(CompilerMacroAsksStarted(), started + 2);
    SetCompilerMacrosForTesting({});
}

}  // namespace cpp_compiler_macros

namespace cpp_compiler_macros {

// A sibling checkout's header, found through the entry's -I, whose macro
// declares a handler only for the compilers that define __cplusplus as
// C++11 or later: by its own #if, or by the header it includes for them
// (the other found nowhere); the class body calls it.
struct SiblingCase
{
    const char* what;
    const char* scan;    // shopkit/scan.h
    const char* scan11;  // shopkit/scan11.h, or nullptr
};

const SiblingCase kSiblingCases[] = {
    {"the macro's own #if", "#pragma once\n#if __cplusplus >= 201103L\n"
     "#define SHOP_SCAN_HANDLERS void OnScan( wxCommandEvent &event );\n#endif\n", nullptr},
    {"the header its #if includes", "#pragma once\n#if __cplusplus >= 201103L\n#include <shopkit/scan11.h>\n#else\n"
     "#include <shopkit/scan98.h>\n#endif\n",
     "#pragma once\n#define SHOP_SCAN_HANDLERS void OnScan( wxCommandEvent &event );\n"},
};
const char kScanHeader[] = "#include <wx/wx.h>\n#include <shopkit/scan.h>\n#include \"shop_pnx.h\"\n"
                           "class BuyDialog : public wxDialog\n{\npublic:\n    SHOP_SCAN_HANDLERS\n\nprivate:\n"
                           "    // PNX: handler declarations for BuyDialog\n    void OnBuy( wxCommandEvent &event );\n\n"
                           "    wxDECLARE_EVENT_TABLE();\n};\n";

}  // namespace cpp_compiler_macros

// A handler name the sibling checkout's macro declares, asked while the
// compiler has not yet said its macros, and again once it has: the first
// answer is the true one, or says that the answer isn't known yet; never
// that the macro's members can't be known.
TEST(CppCompilerMacros, AnAnswerAskedBeforeTheCompilersIsTrueOrSaysItIsntKnownYet)
{
    using namespace cpp_compiler_macros;
    int row = 0;
    for (const SiblingCase& c : kSiblingCases) {
        SCOPED_TRACE(c.what);
        const std::string base = TempDir().utf8_string() + "/compiler_macros_sibling" + std::to_string(row++);
        const std::string shop = base + "/shop";
        const std::string kit = base + "/shopkit/include/shopkit";
        ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(shop + "/build"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(kit), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(kit + "/scan.h"), c.scan));
        if (c.scan11) {
            ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(kit + "/scan11.h"), c.scan11));
        }
        ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(shop + "/app.h"), kScanHeader));
        const std::string source = Replaced(kSource, "@", "BuyDialog");
        ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(shop + "/app.cpp"), source));
        ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(shop + "/shop_pnx.h"), kGenerated));
        ASSERT_TRUE(WriteFileBytes(
            wxString::FromUTF8(shop + "/build/compile_commands.json"),
            "[{\"directory\": \"" + shop + "\", \"file\": \"" + shop +
                "/app.cpp\", \"command\": \"g++ -std=gnu++17 -I../shopkit/include -c app.cpp\"}]\n"));
        SetCompilerSearchFoldersForTesting(std::vector<wxString>{wxString::FromUTF8(base + "/sys")});
        // The compiler answers once the test lets it.
        std::mutex mutex;
        std::condition_variable released;
        bool answer = false;
        SetCompilerMacrosForTesting([&](const std::vector<std::string>& argv) {
            std::unique_lock<std::mutex> lock(mutex);
            released.wait(lock, [&] { return answer; });
            return FakeCompiler(argv);
        });
        const auto ask = [&]() {
            MergeTexts texts;
            texts.language = CodeLanguage::Cpp;
            texts.headerName = "app.h";
            texts.sourceName = "app.cpp";
            texts.SetLines(MarkerFile::CppHeader, Lines(kScanHeader));
            texts.SetLines(MarkerFile::CppSource, Lines(source));
            texts.included = IncludedFilesOfBuild(wxString::FromUTF8(shop + "/app.cpp"));
            HandlerChoices handler;
            handler.className = "BuyDialog";
            handler.row = FindControlEvents("wxButton");
            handler.event = handler.row->Events()[0];
            handler.controlId = "ID_GIFT";
            handler.method = "OnScan";
            return MergeHandler(texts, handler).message.utf8_string();
        };
        const std::string truth = "already has a method OnScan (app.h, line 7)";
        SetCompilerMacrosWait(1);
        const std::string first = ask();
        {
            std::lock_guard<std::mutex> lock(mutex);
            answer = true;
        }
        released.notify_all();
        SetCompilerMacrosWait(0);
        const std::string later = ask();
        EXPECT_NE(later.find(truth), std::string::npos) << later;
        EXPECT_TRUE(first.find(truth) != std::string::npos || first.find("known yet (g++ has not answered yet)") !=
                                                                   std::string::npos)
            << first;
        EXPECT_EQ(first.find("don't know"), std::string::npos) << first;
        SetCompilerMacrosForTesting({});
    }
    SetCompilerSearchFoldersForTesting(std::nullopt);
}
