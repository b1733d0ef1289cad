// A C++ wizard's preview and the notes under it, together: where a name is
// written longer than the file writes it, a note names the #include that
// keeps it long; where every name is plain, no note says otherwise. The
// rows: an #include in a branch the build drops (its macro defined by
// nothing the build or the file reads), a build database that is empty,
// and a project opened through a link while its database names the real
// folders (or the other way round), which is matched as the file system
// sees it. The compiler's folders are a fake one, so that no verdict
// depends on this machine's compiler.
#include "reading/cppbuild/CompileCommands.h"
#include "reading/cppbuild/CompilerSearchPaths.h"
#include "support/TestSupport.h"
#include "wizards/CppBuildNotes.h"
#include "wizards/WizardMerge.h"
#include "wizards/WizardPreviews.h"
#include "wizards/buy_dialog_files.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

namespace cpp_build_notes {

using namespace buy_dialog;

// A header of the project that only the entry's -I finds. One that
// declares shop::ID_BUY hides the generated ::ID_BUY from the event table
// (which stands in namespace shop): read, it makes the table's name long.
const char kIds[] = "#pragma once\nconst int ID_SHOP = 1;\n";
const char kHidingIds[] = "#pragma once\nnamespace shop { const int ID_BUY = 5; }\n";

const char kWithGtk[] = "#include <wx/wx.h>\n#include \"shop_pnx.h\"\n#ifdef WITH_GTK\n#include <gtk/gtk.h>\n#endif\n";

// The entry of buy.cpp: "@" stands for the tree's real folder, "~" for
// the link to it; "{flags}" for the row's flags.
const char kEntry[] = "[{\"directory\": \"@/build\", \"file\": \"@/buy.cpp\", "
                      "\"command\": \"g++ {flags}-I@/include -c @/buy.cpp\"}]\n";

enum class Below
{
    None,
    Real,
    Link,
};

enum class Opened
{
    Real,         // the tree at its real folder
    ThroughLink,  // the tree through a link to it
};

struct BuildCase
{
    const char* what;
    const char* includes;  // the source's lines above its #include of buy.h
    std::optional<std::string> database;  // build/compile_commands.json's text
    Opened opened;
    // The real folder, or the link, lies below the compiler's own (as /opt
    // and /usr hold libraries); include/shop_ids.h then hides ID_BUY.
    Below below;
    const char* entry;  // the event table's entry the wizard writes
    const char* head;   // the head of the handler's body
    std::vector<std::string> notes;
};

const char kPlainEntry[] = "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )";
const char kLongEntry[] = "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )";
const char kPlainHead[] = "void BuyDialog::OnBuy( wxCommandEvent &event )";
const char kLongHead[] = "void BuyDialog::OnBuy( ::wxCommandEvent &event )";

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

const std::string kPlainDatabase = Replaced(kEntry, "{flags}", "");

const BuildCase kCases[] = {
    // A branch the build drops: its #include is none.
    {"#ifdef of a macro nothing defines",
     "#ifdef WITH_GTK\n#include <gtk/gtk.h>\n#endif\n#include <wx/wx.h>\n#include \"shop_pnx.h\"\n", kPlainDatabase,
     Opened::Real, Below::None, kPlainEntry, kPlainHead, {}},
    {"#if defined(...) of it",
     "#if defined(WITH_GTK)\n#include <gtk/gtk.h>\n#endif\n#include <wx/wx.h>\n#include \"shop_pnx.h\"\n",
     kPlainDatabase, Opened::Real, Below::None, kPlainEntry, kPlainHead, {}},
    {"the #else of #ifndef it",
     "#ifndef WITH_GTK\n#else\n#include <gtk/gtk.h>\n#endif\n#include <wx/wx.h>\n#include \"shop_pnx.h\"\n",
     kPlainDatabase, Opened::Real, Below::None, kPlainEntry, kPlainHead, {}},
    // Below a header the wizards don't read (the toolkit's), which may
    // define it: the branch may be read, and its #include not found is
    // named.
    {"#ifdef of it below the toolkit's header", kWithGtk, kPlainDatabase, Opened::Real, Below::None, kLongEntry,
     kLongHead, {"buy.cpp, line 4: <gtk/gtk.h> is not found; names below it are written in full."}},
    // A branch the build may read: its #include not found is named.
    {"the macro defined by the command line", kWithGtk, Replaced(kEntry, "{flags}", "-DWITH_GTK "), Opened::Real, Below::None, kLongEntry, kLongHead,
     {"buy.cpp, line 4: <gtk/gtk.h> is not found; names below it are written in full."}},
    {"the macro defined by the file",
     "#include <wx/wx.h>\n#include \"shop_pnx.h\"\n#define WITH_GTK\n#ifdef WITH_GTK\n#include <gtk/gtk.h>\n#endif\n",
     kPlainDatabase, Opened::Real, Below::None, kLongEntry, kLongHead,
     {"buy.cpp, line 5: <gtk/gtk.h> is not found; names below it are written in full."}},
    {"a macro of the compiler's own",
     "#include <wx/wx.h>\n#include \"shop_pnx.h\"\n#ifdef _WIN32\n#include <windows.h>\n#endif\n",
     kPlainDatabase, Opened::Real, Below::None, kLongEntry, kLongHead,
     {"buy.cpp, line 4: <windows.h> is not found; names below it are written in full."}},
    {"no database: the command line is not known", kWithGtk, std::nullopt, Opened::Real, Below::None, kLongEntry, kLongHead,
     {"buy.cpp, line 4: <gtk/gtk.h> is not found; names below it are written in full."}},
    // An empty database: said, and names are long only below an #include
    // its flags would have found.
    {"an empty database", "#include <wx/wx.h>\n#include \"shop_pnx.h\"\n", "", Opened::Real, Below::None, kPlainEntry,
     kPlainHead, {"build/compile_commands.json is empty; the build's flags are not known."}},
    {"an empty database and a header only its -I finds",
     "#include <wx/wx.h>\n#include \"shop_pnx.h\"\n#include \"shop_ids.h\"\n", "", Opened::Real, Below::None, kLongEntry,
     kLongHead,
     {"build/compile_commands.json is empty; the build's flags are not known.",
      "buy.cpp, line 3: \"shop_ids.h\" is not found; names below it are written in full."}},
    // Links: the entry is the source's, however either side reaches it.
    {"the tree opened through a link, the database naming its real folder",
     "#include <wx/wx.h>\n#include \"shop_pnx.h\"\n#include \"shop_ids.h\"\n", kPlainDatabase,
     Opened::ThroughLink, Below::None, kPlainEntry, kPlainHead, {}},
    {"the tree opened at its real folder, the database naming it through a link",
     "#include <wx/wx.h>\n#include \"shop_pnx.h\"\n#include \"shop_ids.h\"\n",
     Replaced(kPlainDatabase, "@", "~"), Opened::Real, Below::None, kPlainEntry, kPlainHead, {}},
    {"the real folder below the compiler's: the project's header is still read",
     "#include <wx/wx.h>\n#include \"shop_pnx.h\"\n#include \"shop_ids.h\"\n", kPlainDatabase,
     Opened::ThroughLink, Below::Real, kLongEntry, kPlainHead, {}},
    {"the link below the compiler's, the database naming the tree through it",
     "#include <wx/wx.h>\n#include \"shop_pnx.h\"\n#include \"shop_ids.h\"\n", Replaced(kPlainDatabase, "@", "~"),
     Opened::Real, Below::Link, kLongEntry, kPlainHead, {}},
    {"an entry for another folder only",
     "#include <wx/wx.h>\n#include \"shop_pnx.h\"\n#include \"shop_ids.h\"\n",
     Replaced(kPlainDatabase, "@/buy.cpp", "@/other/buy.cpp"), Opened::ThroughLink, Below::None, kLongEntry,
     kLongHead,
     {"build/compile_commands.json has no entry for buy.cpp, nor for a source in its folder; the build's flags for "
      "it are not known.",
      "buy.cpp, line 3: \"shop_ids.h\" is not found; names below it are written in full."}},
};

TEST(CppBuildNotes, ALongNameIsExplainedAndANoteIsTrue)
{
    const std::string base = TempDir().utf8_string() + "/build_notes";
    int row = 0;
    for (const BuildCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string at = base + "/" + std::to_string(row++);
        const std::string real = at + (c.below == Below::Real ? "/sys/data/work" : "/real/work");
        const std::string link = at + (c.below == Below::Link ? "/sys/home/work" : "/home/work");
        ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(real + "/include"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(real + "/build"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(link.substr(0, link.rfind('/'))), wxS_DIR_DEFAULT,
                                      wxPATH_MKDIR_FULL));
        ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
        SetCompilerSearchFoldersForTesting(std::vector<wxString>{wxString::FromUTF8(at + "/sys")});
        const std::string source = std::string(c.includes) + kSourceBody;
        ASSERT_TRUE(WriteHeaders(real));
        ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(real + "/buy.cpp"), source));
        ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(real + "/include/shop_ids.h"), c.below != Below::None ? kHidingIds : kIds));
        if (c.database) {
            ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(real + "/build/compile_commands.json"),
                                       Replaced(Replaced(*c.database, "@", real), "~", link)));
        }
        const std::string opened = (c.opened == Opened::ThroughLink ? link : real) + "/buy.cpp";
        BuildNotes build;
        const MergeTexts texts = BuyTexts(opened, source, &build);
        const HandlerPreviewLines preview = PreviewHandlerLines(texts, OnBuyChoices());
        const std::vector<std::string> notes = NoteTexts(build, texts);
        // Together: what the preview writes and what its notes say.
        EXPECT_EQ((std::vector<std::string>{preview.entry.utf8_string(), preview.head.utf8_string()}),
                  (std::vector<std::string>{c.entry, c.head}));
        EXPECT_EQ(notes, c.notes);
    }
    SetCompilerSearchFoldersForTesting(std::nullopt);
}

}  // namespace cpp_build_notes

namespace cpp_build_notes {

// A library of the project's whose namespace declares an ID_BUY of its
// own, brought into the global namespace by a using-directive.
const char kPoskit[] = "#pragma once\nnamespace poskit {\nconst int ID_BUY = 7;\nconst int ID_SCAN = 8;\n}\n";

}  // namespace cpp_build_notes

// "using namespace poskit" where poskit declares ID_BUY too: ID_BUY alone
// would name either, so the generated code's is written ::ID_BUY, and a
// note says which directive and which declaration make it so; a directive
// whose namespace declares no generated name says nothing.
TEST(CppBuildNotes, AUsingDirectiveThatKeepsAGeneratedNameLongIsNamed)
{
    using namespace cpp_build_notes;
    const std::string tree = TempDir().utf8_string() + "/build_notes_using";
    ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(tree + "/build"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    SetCompilerSearchFoldersForTesting(std::vector<wxString>{wxString::FromUTF8(tree + "/sys")});
    ASSERT_TRUE(WriteHeaders(tree));
    ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/poskit.h"), kPoskit));
    ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/other.h"),
                               "#pragma once\nnamespace other {\nconst int ID_OTHER = 7;\n}\n"));
    const struct
    {
        const char* what;
        const char* includes;
        const char* entry;
        std::vector<std::string> notes;
    } cases[] = {
        {"poskit's own ID_BUY",
         "#include <wx/wx.h>\n#include \"shop_pnx.h\"\n#include \"poskit.h\"\nusing namespace poskit;\n", kLongEntry,
         {"buy.cpp, line 4: using namespace poskit brings poskit::ID_BUY (poskit.h, line 3) beside the generated "
          "code's ID_BUY, so ID_BUY alone would name either: the generated code's is written ::ID_BUY."}},
        {"a namespace without a generated name",
         "#include <wx/wx.h>\n#include \"shop_pnx.h\"\n#include \"other.h\"\nusing namespace other;\n", kPlainEntry,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string source = std::string(c.includes) + kSourceBody;
        ASSERT_TRUE(WriteFileBytes(wxString::FromUTF8(tree + "/buy.cpp"), source));
        BuildNotes build;
        const MergeTexts texts = BuyTexts(tree + "/buy.cpp", source, &build);
        const HandlerPreviewLines preview = PreviewHandlerLines(texts, OnBuyChoices());
        const std::vector<std::string> notes = NoteTexts(build, texts);
        EXPECT_EQ(preview.entry.utf8_string(), c.entry);
        EXPECT_EQ(notes, c.notes);
    }
    SetCompilerSearchFoldersForTesting(std::nullopt);
}
