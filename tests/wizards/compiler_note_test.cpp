// What a C++ wizard writes while the compiler's folders are not known, and
// what its notes say of it: the notes and the written names agree. Without
// the compiler's folders its headers (<vector>) are found nowhere, and the
// names below them are written in full: a note names that #include, and
// says that the folders are not known. The toolkit's and the project's own
// headers are found without them: the names stay plain, and no note says
// otherwise.
#include "reading/cppbuild/CompileCommands.h"
#include "reading/cppbuild/CompilerMacros.h"
#include "reading/cppbuild/CompilerSearchPaths.h"
#include "support/TestSupport.h"
#include "wizards/CppBuildNotes.h"
#include "wizards/HandlerMerge.h"
#include "wizards/WizardMerge.h"
#include "wizards/buy_dialog_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace compiler_note {

using namespace buy_dialog;

struct NoteCase
{
    const char* what;
    const char* includes;  // the source's #include lines above its own header's
    const char* command;   // its entry's command in the build database; nullptr: none
    const char* written;   // the event table's entry the wizard writes
    std::vector<std::string> notes;  // with kFolders: the notes of the folders not known
};

const std::vector<std::string> kFolders = {"(folders)"};
// The note of the compiler's own macros, which the hanging g++ doesn't say.
const char kMacros[] = "(macros)";

const NoteCase kCases[] = {
    {"the toolkit's and the generated header only", "#include <wx/wx.h>\n#include \"shop_pnx.h\"\n", nullptr,
     "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )", {}},
    {"a header of the compiler's", "#include <vector>\n#include \"shop_pnx.h\"\n", nullptr,
     "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
     {"buy.cpp, line 1: <vector> is not found; names below it are written in full.", "(folders)"}},
    {"a quoted header found nowhere, which the compiler's folders could hold",
     "#include <wx/wx.h>\n#include \"shop_pnx.h\"\n#include \"config.h\"\n", nullptr,
     "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
     {"buy.cpp, line 3: \"config.h\" is not found; names below it are written in full.", "(folders)"}},
    {"a header only a branch the build drops includes",
     "#ifdef WITH_GTK\n#include <gtk/gtk.h>\n#endif\n#include <wx/wx.h>\n#include \"shop_pnx.h\"\n", "g++ -c buy.cpp",
     "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )", {}},
    // The toolkit's header above may define the macro: the branch may be
    // read.
    {"the same branch below the toolkit's header",
     "#include <wx/wx.h>\n#include \"shop_pnx.h\"\n#ifdef WITH_GTK\n#include <gtk/gtk.h>\n#endif\n", "g++ -c buy.cpp",
     "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
     {"buy.cpp, line 4: <gtk/gtk.h> is not found; names below it are written in full.", "(folders)", "(macros)"}},
    {"the same branch without a database: it may be read",
     "#include <wx/wx.h>\n#include \"shop_pnx.h\"\n#ifdef WITH_GTK\n#include <gtk/gtk.h>\n#endif\n", nullptr,
     "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
     {"buy.cpp, line 4: <gtk/gtk.h> is not found; names below it are written in full.", "(folders)"}},
};
// PATH as a row sets it, given back however the test ends (a failed
// ASSERT too), so that no later test runs without its programs.
class PathKept
{
public:
    explicit PathKept(const std::string& path)
    {
        if (const char* saved = std::getenv("PATH"))
            m_saved = saved;
        ::setenv("PATH", path.c_str(), 1);
    }
    ~PathKept() { ::setenv("PATH", m_saved.c_str(), 1); }
    PathKept(const PathKept&) = delete;
    PathKept& operator=(const PathKept&) = delete;

private:
    std::string m_saved;
};

bool FakeProgram(const std::string& path, const std::string& body)
{
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << "#!/bin/sh\n" << body;
        if (!out)
            return false;
    }
    return ::chmod(path.c_str(), 0755) == 0;
}

// The build's entry for buy.cpp in `tree`: a compile_commands.json of
// the command given.
bool WriteCommand(const std::string& tree, const std::string& command)
{
    return WriteFileBytes(wxString::FromUTF8(tree + "/compile_commands.json"),
                          "[{\"directory\": \"" + tree + "\", \"file\": \"buy.cpp\", \"command\": \"" + command +
                              "\"}]\n");
}

// The first line the handler wizard writes into BuyDialog's event table
// for OnBuy of ID_BUY ("" where it writes none).
::testing::AssertionResult WrittenLine(const MergeTexts& texts, std::string* written)
{
    const MergeResult result = MergeHandler(texts, OnBuyChoices());
    if (!result.Ok())
        return ::testing::AssertionFailure() << "refused: " << result.message;
    if (result.blocks.size() != 3u)
        return ::testing::AssertionFailure() << result.blocks.size() << " blocks written, not 3";
    const SourceLines& lines = result.blocks[1].lines;
    const auto line = std::find_if(lines.begin(), lines.end(), [](const wxString& text) { return !text.empty(); });
    *written = line == lines.end() ? std::string() : line->utf8_string();
    return ::testing::AssertionSuccess();
}

}  // namespace compiler_note

// A g++ that hangs (its limits set to a second, for its folders and for
// its macros) and no wx-config: each row's notes and written line are
// taken from one wizard's reading.
TEST(CompilerNote, TheNotesSayWhichNamesAreWrittenInFullAndWhy)
{
    const std::string tree = TempDir().utf8_string() + "/compiler_note";
    const std::string programs = tree + "/programs";
    ::mkdir(tree.c_str(), 0755);
    ::mkdir(programs.c_str(), 0755);
    ASSERT_TRUE(compiler_note::FakeProgram(programs + "/g++", "exec /bin/sleep 600\n"));
    ASSERT_TRUE(compiler_note::WriteHeaders(tree));
    const compiler_note::PathKept path(programs);
    SetCompilerSearchLimitForTesting(1);
    SetCompilerMacrosLimitForTesting(1);
    for (const compiler_note::NoteCase& c : compiler_note::kCases) {
        SCOPED_TRACE(c.what);
        // Each row asks anew, as the first wizard of a process does.
        SetCompilerSearchFoldersForTesting(std::nullopt);
        SetCompilerMacrosForTesting({});
        const std::string source = std::string(c.includes) + compiler_note::kSourceBody;
        ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/buy.cpp"), source));
        std::remove((tree + "/compile_commands.json").c_str());
        if (c.command) {
            ASSERT_TRUE(compiler_note::WriteCommand(tree, c.command));
        }
        BuildNotes build;
        const MergeTexts texts = compiler_note::BuyTexts(tree + "/buy.cpp", source, &build);
        // Whatever else is so, the programs' answers are missing.
        ASSERT_EQ(build.unknownFolders.size(), 2u);
        EXPECT_EQ(build.unknownMacros.size(), c.command ? 1u : 0u);
        std::string written;
        ASSERT_TRUE(compiler_note::WrittenLine(texts, &written));
        const std::vector<std::string> shown = compiler_note::NoteTexts(build, texts);
        std::vector<std::string> expected;
        for (const std::string& note : c.notes) {
            if (note == compiler_note::kMacros) {
                for (const wxString& macros : build.unknownMacros)
                    expected.push_back(macros.utf8_string());
                continue;
            }
            if (note != compiler_note::kFolders.front()) {
                expected.push_back(note);
                continue;
            }
            for (const wxString& folders : build.unknownFolders)
                expected.push_back(folders.utf8_string());
        }
        // Together: what is written and what the notes say of it.
        EXPECT_EQ(std::make_pair(written, shown), std::make_pair(std::string(c.written), expected));
    }
    std::remove((tree + "/compile_commands.json").c_str());
    SetCompilerSearchLimitForTesting(20);
    SetCompilerMacrosLimitForTesting(0);
    SetCompilerMacrosForTesting({});
    SetCompilerSearchFoldersForTesting(std::nullopt);
}

namespace compiler_note {

// A header the build includes only for a compiler older than any in use:
// where the compiler's macros are known, its branch is dropped and the
// names stay plain; where they couldn't be had, it counts, isn't found,
// and the names below it are written in full.
const char kOldCompilerIncludes[] =
    "#include <wx/wx.h>\n#if __GNUC__ < 3\n#include <gcc2/compat.h>\n#endif\n#include \"shop_pnx.h\"\n";

struct MacrosCase
{
    const char* what;
    const char* compiler;  // the entry's compiler
    const char* flags;     // the entry's flags
    const char* gxx;       // the body of the g++ first on PATH
    const char* written;   // the event table's entry the wizard writes
    // How the note of the macros goes on past "The compiler's own macros
    // for this build couldn't be had: " ("" where it is not shown).
    const char* why;
};

const MacrosCase kMacrosCases[] = {
    {"the compiler answers", "g++", "-std=gnu++17", "echo '#define __GNUC__ 12'\necho '#define __cplusplus 201703L'\n",
     "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )", ""},
    {"it prints 100 MB", "g++", "-std=gnu++17", "yes '#define __GNUC__ 12' | head -c 100000000\n",
     "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )", "g++ wrote more than a compiler's macros (over 1024 KiB)."},
    {"it exits 1 halfway", "g++", "-std=gnu++17",
     "echo '#define __GNUC__ 12'\necho 'cc1plus: out of memory' >&2\nexit 1\n",
     "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )", "g++ failed, saying \"cc1plus: out of memory\"."},
    {"it rejects the entry's -std=", "g++", "-std=c++2c",
     "for word; do\n  if [ \"$word\" = -std=c++2c ]; then\n"
     "    echo \"g++: error: unrecognized command-line option '-std=c++2c'\" >&2\n    exit 1\n  fi\ndone\n"
     "echo '#define __GNUC__ 12'\n",
     "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
     "g++ failed, saying \"g++: error: unrecognized command-line option '-std=c++2c'\"."},
    {"the entry names a g++ that is not PATH's", "/usr/lib/ccache/g++", "-std=gnu++17",
     "echo '#define __GNUC__ 12'\n", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
     "the entry names /usr/lib/ccache/g++, which is not the g++ found on PATH ("},
    // Last: its ask goes on in the background until its own limit.
    {"it hangs", "g++", "-std=gnu++17", "exec /bin/sleep 600\n", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
     "g++ has not answered yet."},
};

}  // namespace compiler_note

// The compiler's own macros not had, each way it can fail: the names a
// branch for an old compiler keeps long are written in full, and a note
// says which compiler and why, beside the note of that #include.
TEST(CompilerNote, SaysWhyTheCompilersMacrosCouldntBeHad)
{
    const std::string tree = TempDir().utf8_string() + "/compiler_macros_note";
    const std::string programs = tree + "/programs";
    ::mkdir(tree.c_str(), 0755);
    ::mkdir(programs.c_str(), 0755);
    ASSERT_TRUE(compiler_note::WriteHeaders(tree));
    const std::string source = std::string(compiler_note::kOldCompilerIncludes) + compiler_note::kSourceBody;
    ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/buy.cpp"), source));
    const compiler_note::PathKept path(programs + ":/usr/bin:/bin");
    SetCompilerSearchFoldersForTesting(std::vector<wxString>{wxString::FromUTF8(tree + "/sys")});
    const std::string prefix = "The compiler's own macros for this build couldn't be had: ";
    for (const compiler_note::MacrosCase& c : compiler_note::kMacrosCases) {
        SCOPED_TRACE(c.what);
        // Each row runs its own program, asked anew.
        SetCompilerMacrosForTesting({});
        SetCompilerMacrosWait(std::string(c.what) == "it hangs" ? 1 : 0);
        ASSERT_TRUE(compiler_note::FakeProgram(programs + "/g++", c.gxx));
        ASSERT_TRUE(compiler_note::WriteCommand(tree, std::string(c.compiler) + " " + c.flags + " -c buy.cpp"));
        BuildNotes build;
        const MergeTexts texts = compiler_note::BuyTexts(tree + "/buy.cpp", source, &build);
        std::string written;
        ASSERT_TRUE(compiler_note::WrittenLine(texts, &written));
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written, c.written);
        std::string macrosNote;
        bool includeNote = false;
        for (const wxString& note : CppPairNoteLines(build, texts)) {
            const std::string text = note.utf8_string();
            if (text.rfind(prefix, 0) == 0)
                macrosNote = text.substr(prefix.size());
            includeNote = includeNote || text == "buy.cpp, line 3: <gcc2/compat.h> is not found; names below it are "
                                                 "written in full.";
        }
        EXPECT_EQ(macrosNote.substr(0, std::strlen(c.why)), c.why) << macrosNote;
        EXPECT_EQ(includeNote, *c.why != 0);
    }
    std::remove((tree + "/compile_commands.json").c_str());
    SetCompilerMacrosForTesting({});
    SetCompilerMacrosWait(0);
    SetCompilerSearchFoldersForTesting(std::nullopt);
}

namespace compiler_note {

// A header of the project's whose #if tests the compiler's own macros and
// holds no #include: where they are known, its branch is dropped (no
// compiler in use is older than C++14 or newer than gcc 50); where they
// couldn't be had, it is read, and its shop::ID_BUY stands beside the
// generated ::ID_BUY in the event table, which namespace shop holds.
const char kUndecidedIds[] =
    "#pragma once\nnamespace shop {\n#if __cplusplus < 201402L || __GNUC__ > 50\nenum { ID_BUY = 5 };\n#endif\n}\n";
const char kUndecidedIncludes[] = "#include <wx/wx.h>\n#include \"shop_pnx.h\"\n#include \"shop_ids.h\"\n";
// The note's words around why the #if stays open.
const char kUndecidedNoteHead[] =
    "ID_BUY is written ::ID_BUY because the #if at shop_ids.h, line 3 could not be decided (";
const char kUndecidedNoteTail[] =
    "): its branch declares shop::ID_BUY (shop_ids.h, line 4), which ID_BUY alone would name in namespace shop.";

// What a note of the compiler's macros not had says of why, as
// CompilerMacroLines gave it ("" where there is none).
std::string MissingOf(const BuildNotes& build)
{
    const std::string head = "The compiler's own macros for this build couldn't be had: ";
    const std::string tail = ". An #if that tests one is taken both ways";
    for (const wxString& note : build.unknownMacros) {
        const std::string text = note.utf8_string();
        const size_t end = text.find(tail);
        if (text.rfind(head, 0) == 0 && end != std::string::npos)
            return text.substr(head.size(), end - head.size());
    }
    return std::string();
}

}  // namespace compiler_note

// The compiler's own macros not had, each way it can fail, and no command
// line at all: an #if of a project header with no #include under it stays
// open, the name its branch declares in the class's namespace keeps the
// generated one long, and a note says which #if and why it stays open:
// the compiler's answer missing, in its own words. Where the compiler
// answers, the branch is dropped, the name is plain and no note says
// otherwise.
TEST(CompilerNote, AnOpenIfThatKeepsANameLongIsNamedWithWhy)
{
    const std::string tree = TempDir().utf8_string() + "/compiler_undecided_note";
    const std::string programs = tree + "/programs";
    ::mkdir(tree.c_str(), 0755);
    ::mkdir(programs.c_str(), 0755);
    ASSERT_TRUE(compiler_note::WriteHeaders(tree));
    ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/shop_ids.h"), compiler_note::kUndecidedIds));
    const std::string source = std::string(compiler_note::kUndecidedIncludes) + compiler_note::kSourceBody;
    ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/buy.cpp"), source));
    const compiler_note::PathKept path(programs + ":/usr/bin:/bin");
    SetCompilerSearchFoldersForTesting(std::vector<wxString>{wxString::FromUTF8(tree + "/sys")});
    struct Row
    {
        const char* what;
        const compiler_note::MacrosCase* failing;  // nullptr: no build database
    };
    std::vector<Row> rows;
    for (const compiler_note::MacrosCase& c : compiler_note::kMacrosCases)
        rows.push_back({c.what, &c});
    rows.push_back({"no build database: the command line is not known", nullptr});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetCompilerMacrosForTesting({});
        const compiler_note::MacrosCase* c = row.failing;
        SetCompilerMacrosWait(c && std::string(c->what) == "it hangs" ? 1 : 0);
        std::remove((tree + "/compile_commands.json").c_str());
        if (c) {
            ASSERT_TRUE(compiler_note::FakeProgram(programs + "/g++", c->gxx));
            ASSERT_TRUE(compiler_note::WriteCommand(tree, std::string(c->compiler) + " " + c->flags + " -c buy.cpp"));
        }
        BuildNotes build;
        const MergeTexts texts = compiler_note::BuyTexts(tree + "/buy.cpp", source, &build);
        std::string written;
        ASSERT_TRUE(compiler_note::WrittenLine(texts, &written));
        const std::string missing = compiler_note::MissingOf(build);
        const bool answered = c && *c->why == 0;
        std::vector<std::string> expected;
        if (!answered) {
            const std::string why =
                c ? "the compiler's own macros for this build couldn't be had: " + missing
                  : std::string("the build's command line for this file is not known, nor the macros it and its "
                                "compiler define");
            expected.push_back(compiler_note::kUndecidedNoteHead + why + compiler_note::kUndecidedNoteTail);
            // The compiler's own words, as the note of its macros says them.
            if (c) {
                EXPECT_EQ((missing + ".").substr(0, std::strlen(c->why)), c->why) << missing;
            }
        }
        // Together: what is written, and what the notes say of it.
        EXPECT_EQ(std::make_pair(written, compiler_note::NoteTexts(build, texts)),
                  std::make_pair(std::string(answered ? "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )"
                                                      : "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )"),
                                 expected));
    }
    std::remove((tree + "/compile_commands.json").c_str());
    SetCompilerMacrosForTesting({});
    SetCompilerMacrosWait(0);
    SetCompilerSearchFoldersForTesting(std::nullopt);
}

// The same #if where the generated header isn't written yet (the user
// generates the code later): the unit holds no generated names, so the
// note comes from the names the wizard writes. Without them, nothing says
// why ::ID_BUY is long.
TEST(CompilerNote, AnOpenIfIsNamedBeforeTheGeneratedHeaderIsWritten)
{
    const std::string tree = TempDir().utf8_string() + "/compiler_undecided_unwritten";
    ::mkdir(tree.c_str(), 0755);
    ASSERT_TRUE(compiler_note::WriteHeaders(tree));
    std::remove((tree + "/shop_pnx.h").c_str());
    std::remove((tree + "/compile_commands.json").c_str());
    ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/shop_ids.h"), compiler_note::kUndecidedIds));
    const std::string source = std::string(compiler_note::kUndecidedIncludes) + compiler_note::kSourceBody;
    ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/buy.cpp"), source));
    SetCompilerMacrosForTesting({});
    BuildNotes build;
    const MergeTexts texts = compiler_note::BuyTexts(tree + "/buy.cpp", source, &build);
    std::string written;
    ASSERT_TRUE(compiler_note::WrittenLine(texts, &written));
    std::vector<std::string> named;
    for (const wxString& note : CppPairUnreadGeneratedNoteLines(texts, {"ID_BUY"}))
        named.push_back(note.utf8_string());
    std::vector<std::string> unnamed;
    for (const wxString& note : CppPairUnreadGeneratedNoteLines(texts, {"ID_OTHER"}))
        unnamed.push_back(note.utf8_string());
    const std::string note = std::string(compiler_note::kUndecidedNoteHead) +
                             "the build's command line for this file is not known, nor the macros it and its "
                             "compiler define" +
                             compiler_note::kUndecidedNoteTail;
    EXPECT_EQ(std::make_tuple(written, named, unnamed),
              std::make_tuple(std::string("    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )"),
                              std::vector<std::string>{note}, std::vector<std::string>{}));
    // The generated header written, the note comes from its reading alone,
    // and the names add none twice.
    ASSERT_TRUE(compiler_note::WriteHeaders(tree));
    BuildNotes read;
    const MergeTexts writtenTexts = compiler_note::BuyTexts(tree + "/buy.cpp", source, &read);
    EXPECT_EQ(compiler_note::NoteTexts(read, writtenTexts), std::vector<std::string>{note});
    EXPECT_TRUE(CppPairUnreadGeneratedNoteLines(writtenTexts, {"ID_BUY"}).empty());
    SetCompilerMacrosForTesting({});
}
