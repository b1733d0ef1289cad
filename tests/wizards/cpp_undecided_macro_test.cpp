// A refusal of a user's macro states as fact only what holds in this build.
// ids.h, included below the generated header, defines ID_BUY as a macro
// under "#ifdef NDEBUG", below the toolkit's <wx/defs.h>, which the wizards
// don't read. Where the build's compiler answers, it decides the branch: a
// Debug build's ID_BUY is the generated code's. Where the reader can't decide it (no command line known, the compiler's
// own macros not had), the handler and the getter still refuse, but say
// that ids.h may define it, under which #if, and why the reader can't
// decide that #if here. A #define under no #if is refused as a fact
// whatever the build.
#include "reading/cppbuild/CompileCommands.h"
#include "reading/cppbuild/CompilerMacros.h"
#include "reading/cppbuild/CompilerSearchPaths.h"
#include "support/TestSupport.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/WizardMerge.h"
#include "reading/structure_test_lines.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace cpp_undecided_macro {

const char kHeader[] = "#include \"doc_pnx.h\"\n#include \"ids.h\"\n\nclass BuyDialog : public wxDialog\n{\npublic:\n"
                       "    // PNX: method declarations for BuyDialog\n\nprivate:\n"
                       "    // PNX: member variable declarations for BuyDialog\n\n"
                       "    // PNX: handler declarations for BuyDialog\n\n    wxDECLARE_EVENT_TABLE();\n};\n";
const char kSource[] = "#include \"app.h\"\n\n// PNX: event table for BuyDialog\n\n"
                       "wxBEGIN_EVENT_TABLE(BuyDialog, wxDialog)\nwxEND_EVENT_TABLE()\n\n"
                       "// PNX: handler implementations for BuyDialog\n";
const char kGenerated[] = "#pragma once\n#include <wx/wx.h>\nconst int ID_BUY = 10000;\n";
// Its #define at line 9, under the #ifdef of line 8.
const char kIds[] = "#pragma once\n// The ids of the shop's own windows.\n#include <wx/defs.h>\n\n\n\n\n#ifdef NDEBUG\n"
                    "#define ID_BUY (wxID_HIGHEST + 1)\n#endif\n";
const char kSureIds[] = "#pragma once\n// The ids of the shop's own windows.\n#include <wx/defs.h>\n\n\n\n\n\n"
                        "#define ID_BUY (wxID_HIGHEST + 1)\n\n";

// A g++ that says its own macros (no NDEBUG: a Debug build); `fails`: it
// fails on -dM.
std::string Gxx(bool fails)
{
    if (fails)
        return "for word; do\n  if [ \"$word\" = -dM ]; then\n"
               "    echo \"g++: error: unrecognized command-line option '-std=c++2c'\" >&2\n    exit 1\n  fi\ndone\n";
    return "echo '#define __GNUC__ 12'\necho '#define __cplusplus 201703L'\n";
}

bool Program(const std::string& path, const std::string& body)
{
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << "#!/bin/sh\n" << body;
        if (!out)
            return false;
    }
    return ::chmod(path.c_str(), 0755) == 0;
}

class PathSet
{
public:
    explicit PathSet(const std::string& path)
    {
        if (const char* saved = std::getenv("PATH"))
            m_saved = saved;
        ::setenv("PATH", path.c_str(), 1);
    }
    ~PathSet() { ::setenv("PATH", m_saved.c_str(), 1); }
    PathSet(const PathSet&) = delete;
    PathSet& operator=(const PathSet&) = delete;

private:
    std::string m_saved;
};

enum class Build
{
    None,       // no build database: the command line is not known
    Failing,    // an entry whose g++ fails on -dM
    Debug,      // an entry, g++ answers, no NDEBUG
};

struct Case
{
    const char* what;
    Build build;
    const char* ids;
    // What both wizards say: "" where both write ID_BUY plain; else the
    // start of the refusal, up to " in the code written at line".
    const char* refusal;
};

const char kMay[] = "ids.h, line 9 may define ID_BUY as a macro (under the #if at line 8, which the reader can't "
                    "decide here: ";
const char kWouldReplace[] = "), which would replace the generated code's ID_BUY";
const char kDefines[] = "ids.h, line 9 defines ID_BUY as a macro, which replaces the generated code's ID_BUY";

const std::string kNoCommandLine = std::string(kMay) +
                                   "the build's command line for this file is not known, nor the macros it and its "
                                   "compiler define" +
                                   kWouldReplace;
const std::string kFailing = std::string(kMay) +
                             "the compiler's own macros for this build couldn't be had: g++ failed, saying \"g++: "
                             "error: unrecognized command-line option '-std=c++2c'\"" +
                             kWouldReplace;

const Case kCases[] = {
    {"no command line known", Build::None, kIds, kNoCommandLine.c_str()},
    {"the compiler's macros not had", Build::Failing, kIds, kFailing.c_str()},
    {"a Debug build the compiler decides", Build::Debug, kIds, ""},
    {"a #define under no #if, no command line known", Build::None, kSureIds, kDefines},
    {"a #define under no #if, the compiler's macros not had", Build::Failing, kSureIds, kDefines},
};

// In the namespace: its names before any of the unity batch's others.
TEST(CppUndecidedMacro, ARefusalSaysMayWhereTheReaderCantDecideTheBranch)
{
    const std::string tree = TempDir().utf8_string() + "/undecided_macro";
    const std::string programs = tree + "/programs";
    ::mkdir(tree.c_str(), 0755);
    ::mkdir(programs.c_str(), 0755);
    ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/app.h"), kHeader));
    ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/app.cpp"), kSource));
    ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/doc_pnx.h"), kGenerated));
    const PathSet path(programs + ":/usr/bin:/bin");
    SetCompilerSearchFoldersForTesting(std::vector<wxString>{wxString::FromUTF8(tree + "/sys")});
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        SetCompilerMacrosForTesting({});
        ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/ids.h"), c.ids));
        std::remove((tree + "/compile_commands.json").c_str());
        if (c.build != Build::None) {
            ASSERT_TRUE(Program(programs + "/g++", Gxx(c.build == Build::Failing)));
            ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/compile_commands.json"),
                                       "[{\"directory\": \"" + tree +
                                           "\", \"file\": \"app.cpp\", \"command\": \"g++ -std=gnu++17 -c app.cpp\"}]\n"));
        }
        MergeTexts texts;
        texts.language = CodeLanguage::Cpp;
        texts.headerName = "app.h";
        texts.sourceName = "app.cpp";
        texts.SetLines(MarkerFile::CppHeader, TextLines(kHeader));
        texts.SetLines(MarkerFile::CppSource, TextLines(kSource));
        texts.included = IncludedFilesOfBuild(wxString::FromUTF8(tree + "/app.cpp"));

        HandlerChoices handler;
        handler.className = "BuyDialog";
        handler.row = FindControlEvents("wxButton");
        handler.event = handler.row->Events()[0];
        handler.controlId = "ID_BUY";
        handler.method = "OnBuy";
        const MergeResult handled = MergeHandler(texts, handler);
        const MergeResult got = MergeGetter(texts, {"BuyDialog", "wxButton", "ID_BUY", "GetBuy", ""});
        if (*c.refusal == 0) {
            ASSERT_TRUE(handled.Ok()) << handled.message;
            ASSERT_TRUE(got.Ok()) << got.message;
            EXPECT_EQ(handled.blocks.at(1).lines.at(0).Strip(wxString::both),
                      "EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )");
            EXPECT_NE(got.blocks.at(0).lines.at(0).Find("ID_BUY"), wxNOT_FOUND) << got.blocks.at(0).lines.at(0);
            continue;
        }
        // Each names the line it writes at, in its own file.
        const std::string start = std::string(c.refusal) + " in the code written at line ";
        for (const auto& [result, file] : {std::make_pair(&handled, "app.cpp"), std::make_pair(&got, "app.h")}) {
            SCOPED_TRACE(file);
            ASSERT_FALSE(result->Ok()) << (result->blocks.empty() || result->blocks.back().lines.empty()
                                               ? wxString("(nothing written)")
                                               : result->blocks.at(result->blocks.size() > 1 ? 1 : 0).lines.at(0));
            const std::string message = result->message.utf8_string();
            EXPECT_EQ(message.substr(0, start.size()), start) << message;
            const std::string end = std::string(" of ") + file + ". Rename the macro, or #undef it above that line.";
            EXPECT_EQ(message.size() > end.size() ? message.substr(message.size() - end.size()) : message, end);
        }
    }
    std::remove((tree + "/compile_commands.json").c_str());
    SetCompilerMacrosForTesting({});
    SetCompilerSearchFoldersForTesting(std::nullopt);
}

}  // namespace cpp_undecided_macro
