// The C++ wizards read a project's headers where its build finds them: the
// folders of the source's entry in compile_commands.json, then the
// compiler's own folders (here a fake one, so that no verdict depends on
// this machine's compiler), whose headers are outside the project. A header
// found nowhere leaves the names below it long. The entry's -D, -U and
// -include stand above the source's first line.
#include "reading/cppbuild/CompileCommands.h"
#include "reading/cppbuild/CompilerSearchPaths.h"
#include "reading/cppbuild/InstalledLibraries.h"
#include "reading/text/UnixPaths.h"
#include "support/TestSupport.h"
#include "wizards/HandlerMerge.h"
#include "wizards/WizardMerge.h"
#include "wizards/class_fixtures.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/utils.h>

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace cpp_include_search {

const char kGenerated[] = "#ifndef SHOP_PNX_H\n#define SHOP_PNX_H\n#include <wx/wx.h>\n"
                          "const int ID_BUY = 10000;\nconst int ID_MENU = 10001;\n"
                          "wxSizer *BuyDialogFunc( wxWindow *parent, bool call_fit = TRUE, bool set_sizer = TRUE );\n"
                          "#endif\n";

const char kHeader[] = R"(#include <wx/wx.h>
namespace shop {
class BuyDialog: public wxDialog
{
private:
    // PNX: handler declarations for BuyDialog
    void OnOk( wxCommandEvent &event );

    wxDECLARE_EVENT_TABLE();
};
}
)";

// "{includes}" stands for the row's #include lines.
const char kSource[] = R"({includes}#include "buy.h"
namespace shop {
// PNX: event table for BuyDialog

wxBEGIN_EVENT_TABLE(BuyDialog, wxDialog)
    EVT_BUTTON( wxID_OK, BuyDialog::OnOk )
wxEND_EVENT_TABLE()

// PNX: handler implementations for BuyDialog

void BuyDialog::OnOk( wxCommandEvent &event )
{
}
}
)";

// A FIFO where the tree names this text.
const char kFifo[] = "<fifo>";

// The build database in the tree's build/ folder: the source compiled with
// the include/ folder on its -I list.
const char kCommandDatabase[] =
    R"([{"directory": "{tree}/build", "file": "../src/buy.cpp", "command": "g++ -I../include -c '../src/buy.cpp'"}])";
const char kArgumentsDatabase[] =
    R"([{"directory": "{tree}/build", "file": "{tree}/src/buy.cpp",
         "arguments": ["g++", "-iquote", "{tree}/quoted", "-I", "../include", "-c", "../src/buy.cpp"]}])";

// The same with the command line's `flags` before "-c".
std::string FlagsDatabase(const std::string& flags)
{
    return R"([{"directory": "{tree}/build", "file": "../src/buy.cpp", "command": "g++ )" + flags +
           R"( -c ../src/buy.cpp"}])";
}

const std::string kClangPchDatabase =
    FlagsDatabase("-Winvalid-pch -Xclang -include-pch -Xclang {tree}/build/cmake_pch.hxx.pch "
                  "-Xclang -include -Xclang {tree}/build/cmake_pch.hxx");

// The generated name declared in the class's namespace: code there that
// names the generated one qualifies it.
const char kShopIds[] = "#pragma once\nnamespace shop { enum { ID_BUY = 700 }; }\n";

// A response file whose -D of the generated name stands past a NUL byte,
// where the compiler stops reading the file.
const char kNulFlagsText[] = "-I../include\0 -DID_BUY=5\n";
const std::string kNulFlags(kNulFlagsText, sizeof kNulFlagsText - 1);

struct IncludeSearchCase
{
    const char* what;
    // The #include lines of the source, src/buy.cpp.
    const char* includes;
    // Further files of the tree, by their path below it; "sys/" is the
    // compiler's own folder.
    std::map<std::string, std::string> files;
    const char* control;
    // The first line the handler wizard writes in block `block` (1: the
    // event table's entry; 2: the handler's definition), or "refused: " and a part of its refusal.
    const char* expected;
    const char* event = "EVT_BUTTON";
    size_t block = 1;
    const char* controlType = "wxButton";
};

const IncludeSearchCase kCases[] = {
    {"a header in include/ found through the build database",
     "#include \"shop_pnx.h\"\n#include \"shop_base.h\"\n",
     {{"include/shop_base.h", "#pragma once\nstruct ShopBase {};\n"}, {"build/compile_commands.json", kCommandDatabase}},
     "ID_BUY", "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )"},
    {"a header in include/, the database's arguments and -iquote",
     "#include \"shop_pnx.h\"\n#include \"shop_base.h\"\n#include \"quoted.h\"\n",
     {{"include/shop_base.h", "#pragma once\nstruct ShopBase {};\n"},
      {"quoted/quoted.h", "#pragma once\n"},
      {"compile_commands.json", kArgumentsDatabase}},
     "ID_BUY", "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )"},
    {"<stdio.h>", "#include <stdio.h>\n#include \"shop_pnx.h\"\n", {}, "ID_BUY",
     "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )"},
    {"<unistd.h> and <sys/stat.h>", "#include <unistd.h>\n#include <sys/stat.h>\n#include \"shop_pnx.h\"\n", {},
     "ID_BUY", "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )"},
    {"<sqlite3.h>", "#include \"shop_pnx.h\"\n#include <sqlite3.h>\n", {}, "ID_BUY",
     "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )"},
    {"<vector>", "#include <vector>\n#include \"shop_pnx.h\"\n", {}, "ID_BUY",
     "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )"},
    {"a quoted system header, found past the project's folders", "#include \"stdio.h\"\n#include \"shop_pnx.h\"\n",
     {}, "ID_BUY", "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )"},
    {"a header found nowhere", "#include \"shop_pnx.h\"\n#include \"missing.h\"\n", {}, "ID_BUY",
     "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )"},
    {"an angled header found nowhere", "#include \"shop_pnx.h\"\n#include <sqlite4.h>\n", {}, "ID_BUY",
     "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )"},
    // The project's header named like one beside in a folder below: the
    // one beside is no match for it.
    {"a header found only through -I, named like one in a folder beside",
     "#include \"shop_pnx.h\"\n#include \"sub/helper.h\"\n#include \"helper.h\"\n",
     {{"src/sub/helper.h", "#pragma once\n"},
      {"include/helper.h", "#pragma once\nnamespace shop { enum { ID_MENU = 7 }; }\n"},
      {"build/compile_commands.json", kCommandDatabase}},
     "ID_MENU", "    EVT_BUTTON( ::ID_MENU, BuyDialog::OnBuy )"},
    {"the same without the database: the -I header is unread",
     "#include \"shop_pnx.h\"\n#include \"sub/helper.h\"\n#include \"helper.h\"\n",
     {{"src/sub/helper.h", "#pragma once\n"},
      {"include/helper.h", "#pragma once\nnamespace shop { enum { ID_MENU = 7 }; }\n"}},
     "ID_MENU", "    EVT_BUTTON( ::ID_MENU, BuyDialog::OnBuy )"},
    {"a header of a standard library's shape found through -I, declaring the name",
     "#include \"shop_pnx.h\"\n#include <shop_ids>\n",
     {{"include/shop_ids", "#pragma once\nnamespace shop { enum { ID_BUY = 700 }; }\n"},
      {"build/compile_commands.json", kCommandDatabase}},
     "ID_BUY", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )"},
    {"a FIFO named compile_commands.json", "#include \"shop_pnx.h\"\n#include \"shop_base.h\"\n",
     {{"include/shop_base.h", "#pragma once\n"}, {"src/compile_commands.json", kFifo}}, "ID_BUY",
     "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )"},
    {"a FIFO header", "#include \"shop_pnx.h\"\n#include \"fifo.h\"\n", {{"src/fifo.h", kFifo}}, "ID_BUY",
     "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )"},
    // The command line's macros and forced headers stand above the first
    // line, as if written there.
    {"a #define of the generated name above the first line, a header declaring it in the class's namespace",
     "#define ID_BUY 5\n#include \"shop_pnx.h\"\n#include \"shop_ids.h\"\n",
     {{"include/shop_ids.h", kShopIds}, {"build/compile_commands.json", FlagsDatabase("-I../include")}}, "ID_BUY",
     "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )"},
    {"-D of the generated name, the same header", "#include \"shop_pnx.h\"\n#include \"shop_ids.h\"\n",
     {{"include/shop_ids.h", kShopIds}, {"build/compile_commands.json", FlagsDatabase("-I../include -DID_BUY=5")}},
     "ID_BUY", "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )"},
    {"-D of the generated name past a response file's NUL byte, which the compiler doesn't read, the same header",
     "#include \"shop_pnx.h\"\n#include \"shop_ids.h\"\n",
     {{"include/shop_ids.h", kShopIds}, {"build/flags.rsp", kNulFlags},
      {"build/compile_commands.json", FlagsDatabase("@flags.rsp")}},
     "ID_BUY", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )"},
    {"-D then -U of the generated name, the same header", "#include \"shop_pnx.h\"\n#include \"shop_ids.h\"\n",
     {{"include/shop_ids.h", kShopIds},
      {"build/compile_commands.json", FlagsDatabase("-I../include -DID_BUY=5 -U ID_BUY")}},
     "ID_BUY", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )"},
    {"-D of a toolkit name", "#include \"shop_pnx.h\"\n",
     {{"build/compile_commands.json", FlagsDatabase("-DwxID_OK=5")}}, "wxID_OK",
     "refused: <command line>, line 1 defines wxID_OK as a macro"},
    {"-include of a header declaring the name in the class's namespace", "#include \"shop_pnx.h\"\n",
     {{"include/shop_ids.h", kShopIds},
      {"build/compile_commands.json", FlagsDatabase("-include ../include/shop_ids.h")}},
     "ID_BUY", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )"},
    {"-include of a header found nowhere", "#include \"shop_pnx.h\"\n",
     {{"build/compile_commands.json", FlagsDatabase("-DNDEBUG -include ../include/missing.h")}}, "ID_BUY",
     "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )"},
    {"unrelated -D and -U, and -include of a header declaring other names", "#include \"shop_pnx.h\"\n",
     {{"include/config.h", "#pragma once\nnamespace other { enum { ID_BUY = 700 }; }\n#define SHOP_CONFIG 1\n"},
      {"build/compile_commands.json",
       FlagsDatabase("-DNDEBUG -DWXUSINGDLL -D__WXGTK__ -UID_BUY -D'SHOP_VERSION=\\\"1.0\\\"' "
                     "-include ../include/config.h")}},
     "ID_BUY", "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )"},
    {"-include of a system header, found past the build's folder", "#include \"shop_pnx.h\"\n",
     {{"build/compile_commands.json", FlagsDatabase("-include stdio.h")}}, "ID_BUY",
     "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )"},
    {"-include of a header found through -I, declaring other names", "#include \"shop_pnx.h\"\n",
     {{"include/config.h", "#pragma once\n#define SHOP_CONFIG 1\n"},
      {"build/compile_commands.json", FlagsDatabase("-I../include -include config.h")}},
     "ID_BUY", "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )"},
    // CMake's precompiled header for clang: the header it was made from
    // is forced through the compiler proper.
    {"clang's precompiled header and its header, forced through -Xclang", "#include \"shop_pnx.h\"\n",
     {{"build/cmake_pch.hxx", "#include <wx/wx.h>\n"}, {"build/compile_commands.json", kClangPchDatabase}}, "ID_BUY",
     "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )"},
    {"the toolkit's event class there", "#include \"shop_pnx.h\"\n",
     {{"build/cmake_pch.hxx", "#include <wx/wx.h>\n"}, {"build/compile_commands.json", kClangPchDatabase}}, "ID_BUY",
     "void BuyDialog::OnBuy( wxKeyEvent &event )", "EVT_CHAR", 2, "(wxWindow)"},
    {"a header in include/ found through an -I of a response file",
     "#include \"shop_pnx.h\"\n#include \"shop_base.h\"\n",
     {{"include/shop_base.h", "#pragma once\nstruct ShopBase {};\n"},
      {"build/CMakeFiles/includes_CXX.rsp", "-I../include\n"},
      {"build/compile_commands.json", FlagsDatabase("@CMakeFiles/includes_CXX.rsp")}},
     "ID_BUY", "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )"},
    {"-idirafter of a header declaring other names, found after the compiler's folders",
     "#include \"shop_pnx.h\"\n#include <late.h>\n",
     {{"late/late.h", "#pragma once\nstruct Late {};\n"},
      {"build/compile_commands.json", FlagsDatabase("-idirafter ../late")}},
     "ID_BUY", "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )"},
    // The compiler's own folders aren't searched: its headers are found
    // nowhere, and may declare anything.
    {"-nostdinc, <stdio.h>", "#include <stdio.h>\n#include \"shop_pnx.h\"\n",
     {{"build/compile_commands.json", FlagsDatabase("-nostdinc")}}, "ID_BUY",
     "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )"},
    {"a malformed database is none", "#include \"shop_pnx.h\"\n#include \"shop_base.h\"\n",
     {{"include/shop_base.h", "#pragma once\n"}, {"build/compile_commands.json", "[{\"directory\": "}}, "ID_BUY",
     "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )"},
};

std::string Replaced(std::string text, const std::string& what, const std::string& with)
{
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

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

bool MakeFolders(const std::string& path)
{
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0755);
    return true;
}

class CompilerFolders
{
public:
    explicit CompilerFolders(std::vector<wxString> folders, std::vector<wxString> toolkit = {})
    {
        SetCompilerSearchFoldersForTesting(std::move(folders), std::move(toolkit));
    }
    ~CompilerFolders() { SetCompilerSearchFoldersForTesting(std::nullopt); }
};

void CheckCases()
{
    for (const IncludeSearchCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string tree = TempDir().ToStdString();
        std::map<std::string, std::string> files = c.files;
        files["src/buy.h"] = kHeader;
        files["src/shop_pnx.h"] = kGenerated;
        for (const char* system : {"stdio.h", "unistd.h", "sys/stat.h", "sqlite3.h", "vector"})
            files.emplace(std::string("sys/") + system, "// the compiler's own\n");
        std::vector<wxString> fifos;
        for (const auto& [path, text] : files) {
            const std::string full = tree + "/" + path;
            MakeFolders(full);
            if (text == kFifo) {
                ASSERT_EQ(::mkfifo(full.c_str(), 0644), 0);
                fifos.push_back(wxString::FromUTF8(full));
            } else
                ASSERT_TRUE(WriteFileBytes(full, Replaced(text, "{tree}", tree)));
        }
        const CompilerFolders folders({wxString::FromUTF8(tree + "/sys")});

        MergeTexts texts;
        texts.language = CodeLanguage::Cpp;
        texts.headerName = "buy.h";
        texts.sourceName = "buy.cpp";
        texts.SetLines(MarkerFile::CppHeader, Lines(kHeader));
        texts.SetLines(MarkerFile::CppSource, Lines(Replaced(kSource, "{includes}", c.includes)));
        HandlerChoices choices;
        choices.className = "BuyDialog";
        choices.row = FindControlEvents(c.controlType);
        for (const ControlEvent* event : choices.row->Events())
            if (wxString(event->macro) == c.event)
                choices.event = event;
        choices.controlId = c.control;
        choices.method = "OnBuy";
        // The database and the headers are read here.
        MergeResult result;
        ReadsWithoutBlocking(fifos, [&] {
            texts.included = IncludedFilesOfBuild(wxString::FromUTF8(tree + "/src/buy.cpp"));
            result = MergeHandler(texts, choices);
        }, c.what);
        const std::string refusal = "refused: ";
        if (std::string(c.expected).compare(0, refusal.size(), refusal) == 0) {
            EXPECT_FALSE(result.Ok());
            EXPECT_NE(result.message.ToStdString().find(c.expected + refusal.size()), std::string::npos)
                << result.message;
            continue;
        }
        // Each row on its own: a refusal of one doesn't stop the table.
        if (!result.Ok() || result.blocks.size() != 3u) {
            ADD_FAILURE() << result.message;
            continue;
        }
        const SourceLines& lines = result.blocks[c.block].lines;
        const auto written =
            std::find_if(lines.begin(), lines.end(), [](const wxString& line) { return !line.empty(); });
        EXPECT_EQ(written == lines.end() ? std::string() : written->ToStdString(), c.expected);
    }
}

}  // namespace cpp_include_search

TEST(CppIncludeSearch, NamesArePlainWhereTheBuildFindsTheHeaders)
{
    cpp_include_search::CheckCases();
}

namespace cpp_include_search {

// `pkg-config --cflags gtk+-3.0` on Debian 12, as a build that uses GTK
// beside the toolkit writes it into its database; and Debian's g++ folders.
const char kGtkFlags[] =
    "-I/usr/include/gtk-3.0 -I/usr/include/pango-1.0 -I/usr/include/glib-2.0 "
    "-I/usr/lib/x86_64-linux-gnu/glib-2.0/include -I/usr/include/harfbuzz -I/usr/include/freetype2 "
    "-I/usr/include/libpng16 -I/usr/include/libmount -I/usr/include/blkid -I/usr/include/fribidi "
    "-I/usr/include/cairo -I/usr/include/pixman-1 -I/usr/include/gdk-pixbuf-2.0 -I/usr/include/x86_64-linux-gnu "
    "-I/usr/include/gio-unix-2.0 -I/usr/include/atk-1.0 -I/usr/include/at-spi2-atk/2.0 -I/usr/include/at-spi-2.0 "
    "-I/usr/include/dbus-1.0 -I/usr/lib/x86_64-linux-gnu/dbus-1.0/include -pthread";
const std::vector<wxString> kDebianCompiler = {"/usr/include/c++/12", "/usr/include/x86_64-linux-gnu/c++/12",
                                               "/usr/include/c++/12/backward",
                                               "/usr/lib/gcc/x86_64-linux-gnu/12/include", "/usr/local/include",
                                               "/usr/include/x86_64-linux-gnu", "/usr/include"};

// GTK's and glib's headers, found through pkg-config's folders, are a
// library's: none is read, and the names below them stay plain (reading
// them whole took seconds and ended in a refusal).
void CheckGtkDatabase()
{
    const std::string tree = TempDir().ToStdString();
    const std::map<std::string, std::string> files = {
        {"src/buy.h", kHeader},
        {"src/shop_pnx.h", kGenerated},
        {"build/compile_commands.json", FlagsDatabase(kGtkFlags)}};
    for (const auto& [path, text] : files) {
        MakeFolders(tree + "/" + path);
        ASSERT_TRUE(WriteFileBytes(tree + "/" + path, Replaced(text, "{tree}", tree)));
    }
    const CompilerFolders folders(kDebianCompiler);
    MergeTexts texts;
    texts.language = CodeLanguage::Cpp;
    texts.headerName = "buy.h";
    texts.sourceName = "buy.cpp";
    texts.SetLines(MarkerFile::CppHeader, Lines(kHeader));
    texts.SetLines(MarkerFile::CppSource,
                   Lines(Replaced(kSource, "{includes}", "#include <gtk/gtk.h>\n#include <glib.h>\n#include \"shop_pnx.h\"\n")));
    texts.included = IncludedFilesOfBuild(wxString::FromUTF8(tree + "/src/buy.cpp"));
    size_t read = 0;
    for (MarkerFile file : {MarkerFile::CppSource, MarkerFile::CppHeader})
        for (const IncludedReading& included : texts.Reading(file).includedFiles)
            read += included.path.StartsWith("/usr/") ? 1 : 0;
    EXPECT_EQ(read, 0u) << "headers of the system read";
    HandlerChoices choices = fixtures::ButtonClickChoices("OnBuy");
    choices.className = "BuyDialog";
    choices.controlId = "ID_BUY";
    const MergeResult result = MergeHandler(texts, choices);
    ASSERT_TRUE(result.Ok()) << result.message;
    ASSERT_EQ(result.blocks.size(), 3u);
    EXPECT_EQ(result.blocks[1].lines.at(0).ToStdString(), "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )");
}

}  // namespace cpp_include_search

TEST(CppIncludeSearch, APkgConfigLibrarysHeadersAreOutsideTheProject)
{
    cpp_include_search::CheckGtkDatabase();
}

namespace cpp_include_search {

// Where a build finds the toolkit: its wx-config's two folders, as the
// build's -I flags and as the toolkit's own folders.
struct ToolkitPlace
{
    const char* what;
    const char* include;  // "wx/wx.h" below it
    const char* setup;    // "wx/setup.h" below it
};

const ToolkitPlace kToolkitPlaces[] = {
    {"the distribution's", "/usr/include/wx-3.2", "/usr/lib/x86_64-linux-gnu/wx/include/gtk3-unicode-3.2"},
    {"built into /usr/local", "/usr/local/include/wx-3.2", "/usr/local/lib/wx/include/gtk3-unicode-3.2"},
    {"built into /opt", "/opt/wx/3.2/include/wx-3.2", "/opt/wx/3.2/lib/wx/include/gtk3-unicode-3.2"},
    {"built into the user's home", "/home/user/wx/include/wx-3.2", "/home/user/wx/lib/wx/include/gtk3-unicode-3.2"},
};

// A library found through pkg-config's folders, as GTK is, whose headers
// are more than the wizards read: here glib's macros, each standing for
// ten uses of the one before, make more code than the wizards expand (GTK's
// real headers, read whole, take seconds and end the same way, in a
// reading the wizards can't trust).
std::string MacrosPastTheBound()
{
    std::string text = "#define G_T0 int int int int int int int int int int\n";
    for (int level = 1; level <= 4; ++level) {
        text += "#define G_T" + std::to_string(level);
        for (int use = 0; use < 10; ++use)
            text += " G_T" + std::to_string(level - 1);
        text += "\n";
    }
    return text + "typedef G_T4 gint_a;\ntypedef G_T4 gint_b;\ntypedef G_T4 gint_c;\n";
}

const std::map<std::string, std::string> kPkgConfigLibrary = {
    {"/usr/include/shopglib-2.0/glib.h", "#ifndef SHOP_GLIB_H\n#define SHOP_GLIB_H\n" + MacrosPastTheBound() + "#endif\n"},
    {"/usr/include/shopgtk-3.0/gtk/gtk.h",
     "#ifndef SHOP_GTK_H\n#define SHOP_GTK_H\n#include <glib.h>\n"
     "typedef struct _GtkWidget GtkWidget;\nvoid gtk_init(int *argc, char ***argv);\n#endif\n"},
};

// The toolkit in each place, beside a library whose folders the build got
// from pkg-config, with the compiler's own folders under /usr: the
// library's headers are outside the project wherever the toolkit is, so
// that none is read and the names stay as plain as with the
// distribution's toolkit. The system's folders are a tree in a temporary
// folder, seen at their places through the reader the wizards are given
// for files open in an editor.
void CheckToolkitPlaces()
{
    const std::vector<wxString> compiler = {"/usr/lib/gcc/x86_64-linux-gnu/12/include", "/usr/local/include",
                                            "/usr/include/x86_64-linux-gnu", "/usr/include"};
    std::vector<std::string> plainRead;
    for (const ToolkitPlace& place : kToolkitPlaces) {
        SCOPED_TRACE(place.what);
        const std::string root = TempDir().ToStdString() + "/root";
        const std::string tree = TempDir().ToStdString();
        std::map<std::string, std::string> installed = kPkgConfigLibrary;
        installed[std::string(place.include) + "/wx/wx.h"] = "#pragma once\nclass wxCommandEvent;\n";
        installed[std::string(place.setup) + "/wx/setup.h"] = "#pragma once\n";
        for (const auto& [path, text] : installed) {
            MakeFolders(root + path);
            ASSERT_TRUE(WriteFileBytes(root + path, text));
        }
        const std::string flags = std::string("-I/usr/include/shopgtk-3.0 -I/usr/include/shopglib-2.0 -I") +
                                  place.setup + " -I" + place.include;
        for (const auto& [path, text] : std::map<std::string, std::string>{
                 {"src/buy.h", kHeader}, {"src/shop_pnx.h", kGenerated},
                 {"build/compile_commands.json", FlagsDatabase(flags)}}) {
            MakeFolders(tree + "/" + path);
            ASSERT_TRUE(WriteFileBytes(tree + "/" + path, Replaced(text, "{tree}", tree)));
        }
        const CompilerFolders folders(compiler, {place.setup, place.include});
        // The system's files, from the tree that stands for them.
        const IncludedFiles::Reader system = [&root, &tree](const wxString& path, SourceLines* lines) {
            if (path.StartsWith(wxString::FromUTF8(tree)) || !wxFileExists(wxString::FromUTF8(root) + path))
                return false;
            *lines = Lines(ReadFileBytes(wxString::FromUTF8(root) + path));
            return true;
        };
        MergeTexts texts;
        texts.language = CodeLanguage::Cpp;
        texts.headerName = "buy.h";
        texts.sourceName = "buy.cpp";
        texts.SetLines(MarkerFile::CppHeader, Lines(kHeader));
        texts.SetLines(MarkerFile::CppSource,
                       Lines(Replaced(kSource, "{includes}", "#include <gtk/gtk.h>\n#include \"shop_pnx.h\"\n")));
        texts.included = IncludedFilesOfBuild(wxString::FromUTF8(tree + "/src/buy.cpp"), system);
        // The files read: the project's, as many as with the toolkit of
        // the distribution.
        std::vector<std::string> read;
        for (MarkerFile file : {MarkerFile::CppSource, MarkerFile::CppHeader})
            for (const IncludedReading& included : texts.Reading(file).includedFiles)
                read.push_back(included.path.ToStdString());
        EXPECT_EQ(read, std::vector<std::string>({"shop_pnx.h", "buy.h"}));
        HandlerChoices choices = fixtures::ButtonClickChoices("OnBuy");
        choices.className = "BuyDialog";
        choices.controlId = "ID_BUY";
        const MergeResult result = MergeHandler(texts, choices);
        ASSERT_TRUE(result.Ok()) << result.message;
        ASSERT_EQ(result.blocks.size(), 3u);
        std::vector<std::string> written;
        for (const auto& block : result.blocks)
            for (const wxString& line : block.lines)
                if (!line.empty())
                    written.push_back(line.ToStdString());
        EXPECT_EQ(written, std::vector<std::string>({"    void OnBuy( wxCommandEvent &event );",
                                                     "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )",
                                                     "void BuyDialog::OnBuy( wxCommandEvent &event )", "{", "    ", "}"}));
    }
}

}  // namespace cpp_include_search

TEST(CppIncludeSearch, ALibrarysHeadersAreOutsideTheProjectWhereverTheToolkitIs)
{
    cpp_include_search::CheckToolkitPlaces();
}

namespace cpp_include_search {

// Where a build's folders lie says nothing of who wrote them: a folder is a
// library's only where the machine says so (the compiler's, the toolkit's,
// one the build names with -isystem or -idirafter, or one its records say
// a library was installed into: a pkg-config or CMake package file of its
// prefix names it, or dpkg lists the header). A sibling of the project's
// folder, named by -I, is the project's wherever the project is checked
// out and whatever its path looks like: its header, which declares the
// generated name in the class's namespace, is read, and the name the
// wizard writes reaches the generated one. A library's headers stay unread
// wherever it is installed.
struct BuildPlace
{
    const char* what;
    // The database's flags before "-c"; "{home}" stands for the home folder.
    const char* flags;
    // The source's #include lines above "buy.h".
    const char* includes;
    // The files outside the tree, the machine's records among them; all
    // below the folder that stands for "/", seen through the reader.
    std::map<std::string, std::string> files;
    // The files the wizard reads, as its readings name them.
    std::vector<std::string> read;
    // The event table's entry the handler wizard writes.
    const char* entry;
};

const char kPlain[] = "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )";
const char kReached[] = "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )";
const char kSiblingIncludes[] = "#include \"shop_pnx.h\"\n#include \"helper.h\"\n";
const char kLibraryIncludes[] = "#include <gtk/gtk.h>\n#include \"shop_pnx.h\"\n";

// A GTK-like library whose prefix is `prefix` ("{home}/gtk"): its gtk.h in
// include/shopgtk-3.0 includes the glib.h of its lib/<multiarch>/ folder,
// whose macros make more code than the wizards expand.
std::map<std::string, std::string> LibraryIn(const std::string& prefix)
{
    return {{prefix + "/include/shopgtk-3.0/gtk/gtk.h", kPkgConfigLibrary.at("/usr/include/shopgtk-3.0/gtk/gtk.h")},
            {prefix + "/lib/x86_64-linux-gnu/shopglib-2.0/include/glib.h",
             kPkgConfigLibrary.at("/usr/include/shopglib-2.0/glib.h")}};
}

std::string LibraryFlags(const std::string& prefix)
{
    return "-I" + prefix + "/include/shopgtk-3.0 -I" + prefix + "/lib/x86_64-linux-gnu/shopglib-2.0/include";
}

std::map<std::string, std::string> With(std::map<std::string, std::string> files, const std::string& path,
                                        const std::string& text)
{
    files[path] = text;
    return files;
}

// The same library with the pkg-config file its installation leaves in
// `pkgconfig` below the prefix, naming its two folders.
std::map<std::string, std::string> PkgConfigLibraryIn(const std::string& prefix, const std::string& pkgconfig)
{
    return With(LibraryIn(prefix), prefix + "/" + pkgconfig + "/shopgtk-3.0.pc",
                "prefix=" + prefix + "\nincludedir=${prefix}/include\nlibdir=${prefix}/lib/x86_64-linux-gnu\n"
                "Name: shopgtk\nCflags: -I${includedir}/shopgtk-3.0 -I${libdir}/shopglib-2.0/include\n");
}

const std::string kUsrLocalFlags = LibraryFlags("/usr/local");
const std::string kUsrFlags = LibraryFlags("/usr");
const std::string kOptFlags = LibraryFlags("/opt/gtk");
const std::string kOptCMakeFlags = LibraryFlags("/opt/gtkc");
const std::string kLocalFlags = LibraryFlags("{home}/.local");
const std::string kHomePrefixFlags = LibraryFlags("{home}/gtk");
const std::string kIsystemFlags = "-isystem /srv/vendor/shopgtk-3.0 -isystem /srv/vendor/shopglib-2.0";

const BuildPlace kBuildPlaces[] = {
    {"a sibling folder of a checkout in /usr/local/src", "-I/usr/local/src/shop/app/../common", kSiblingIncludes,
     {{"/usr/local/src/shop/common/helper.h", kShopIds}},
     {"shop_pnx.h", "/usr/local/src/shop/common/helper.h", "buy.h"}, kReached},
    {"the same in /usr/src", "-I/usr/src/shop/common", kSiblingIncludes, {{"/usr/src/shop/common/helper.h", kShopIds}},
     {"shop_pnx.h", "/usr/src/shop/common/helper.h", "buy.h"}, kReached},
    {"the same in /opt/src", "-I/opt/src/shop/common", kSiblingIncludes, {{"/opt/src/shop/common/helper.h", kShopIds}},
     {"shop_pnx.h", "/opt/src/shop/common/helper.h", "buy.h"}, kReached},
    {"the same in /srv", "-I/srv/shop/common", kSiblingIncludes, {{"/srv/shop/common/helper.h", kShopIds}},
     {"shop_pnx.h", "/srv/shop/common/helper.h", "buy.h"}, kReached},
    {"a sibling checkout's include/ in /opt/src, shaped as an installed prefix's /opt/<provider>/<package>/include",
     "-I/opt/src/common/include", kSiblingIncludes, {{"/opt/src/common/include/helper.h", kShopIds}},
     {"shop_pnx.h", "/opt/src/common/include/helper.h", "buy.h"}, kReached},
    {"the same in /usr/local/src, beside a library installed in /usr/local", "-I/usr/local/src/common/include",
     kSiblingIncludes, With(PkgConfigLibraryIn("/usr/local", "lib/pkgconfig"), "/usr/local/src/common/include/helper.h",
                            kShopIds),
     {"shop_pnx.h", "/usr/local/src/common/include/helper.h", "buy.h"}, kReached},
    {"a folder shaped as an installed prefix's, /opt/<package>/include, with no record of an installation",
     "-I/opt/acme/include", kSiblingIncludes,
     {{"/opt/acme/include/helper.h", kShopIds}, {"/opt/acme/lib/libacme.so", ""}},
     {"shop_pnx.h", "/opt/acme/include/helper.h", "buy.h"}, kReached},
    {"a library installed in /usr/local, its .pc in lib/<multiarch>/pkgconfig", kUsrLocalFlags.c_str(),
     kLibraryIncludes, PkgConfigLibraryIn("/usr/local", "lib/x86_64-linux-gnu/pkgconfig"), {"shop_pnx.h", "buy.h"},
     kPlain},
    {"a library dpkg installed in /usr", kUsrFlags.c_str(), kLibraryIncludes,
     With(LibraryIn("/usr"), "/var/lib/dpkg/info/libshopglib-2.0-dev:amd64.list",
          "/usr/lib/x86_64-linux-gnu/shopglib-2.0\n/usr/lib/x86_64-linux-gnu/shopglib-2.0/include\n"
          "/usr/lib/x86_64-linux-gnu/shopglib-2.0/include/glib.h\n"),
     {"shop_pnx.h", "buy.h"}, kPlain},
    {"a library installed in /opt, its .pc in lib/pkgconfig", kOptFlags.c_str(), kLibraryIncludes,
     PkgConfigLibraryIn("/opt/gtk", "lib/pkgconfig"), {"shop_pnx.h", "buy.h"}, kPlain},
    {"a library installed in /opt, its CMake package config in lib/cmake", kOptCMakeFlags.c_str(), kLibraryIncludes,
     With(LibraryIn("/opt/gtkc"), "/opt/gtkc/lib/cmake/ShopGtk/ShopGtkConfig.cmake",
          "set_and_check(SHOPGTK_INCLUDE_DIRS \"${PACKAGE_PREFIX_DIR}/include/shopgtk-3.0\" "
          "\"${PACKAGE_PREFIX_DIR}/lib/x86_64-linux-gnu/shopglib-2.0/include\")\n"),
     {"shop_pnx.h", "buy.h"}, kPlain},
    {"a library installed in ~/.local, its .pc in share/pkgconfig", kLocalFlags.c_str(), kLibraryIncludes,
     PkgConfigLibraryIn("{home}/.local", "share/pkgconfig"), {"shop_pnx.h", "buy.h"}, kPlain},
    {"a library installed in a prefix of the home folder", kHomePrefixFlags.c_str(), kLibraryIncludes,
     PkgConfigLibraryIn("{home}/gtk", "lib/pkgconfig"), {"shop_pnx.h", "buy.h"}, kPlain},
    {"a library whose folders the build names with -isystem", kIsystemFlags.c_str(), kLibraryIncludes,
     {{"/srv/vendor/shopgtk-3.0/gtk/gtk.h", kPkgConfigLibrary.at("/usr/include/shopgtk-3.0/gtk/gtk.h")},
      {"/srv/vendor/shopglib-2.0/glib.h", kPkgConfigLibrary.at("/usr/include/shopglib-2.0/glib.h")}},
     {"shop_pnx.h", "buy.h"}, kPlain},
};

// The machine's records read below the folder that stands for "/" while a
// row runs.
class MachineRoot
{
public:
    explicit MachineRoot(const std::string& root) { SetMachineRootForTesting(wxString::FromUTF8(root)); }
    ~MachineRoot() { SetMachineRootForTesting(std::nullopt); }
};

void CheckBuildPlaces()
{
    const std::vector<wxString> compiler = {"/usr/lib/gcc/x86_64-linux-gnu/12/include", "/usr/local/include",
                                            "/usr/include/x86_64-linux-gnu", "/usr/include"};
    const std::vector<wxString> toolkit = {"/usr/lib/x86_64-linux-gnu/wx/include/gtk3-unicode-3.2",
                                           "/usr/include/wx-3.2"};
    const std::string home = AbsoluteUnixPath(wxGetHomeDir(), wxString()).ToStdString();
    for (const BuildPlace& place : kBuildPlaces) {
        SCOPED_TRACE(place.what);
        const std::string root = TempDir().ToStdString() + "/root";
        const std::string tree = TempDir().ToStdString();
        std::map<std::string, std::string> installed = place.files;
        installed["/usr/include/wx-3.2/wx/wx.h"] = "#pragma once\nclass wxCommandEvent;\n";
        installed["/usr/lib/x86_64-linux-gnu/wx/include/gtk3-unicode-3.2/wx/setup.h"] = "#pragma once\n";
        for (const auto& [written, text] : installed) {
            // Below the folder that stands for "/", the home folder's too.
            const std::string full = root + Replaced(written, "{home}", home);
            MakeFolders(full);
            ASSERT_TRUE(WriteFileBytes(full, Replaced(text, "{home}", home)));
        }
        for (const auto& [path, text] : std::map<std::string, std::string>{
                 {"src/buy.h", kHeader}, {"src/shop_pnx.h", kGenerated},
                 {"build/compile_commands.json", FlagsDatabase(Replaced(place.flags, "{home}", home))}}) {
            MakeFolders(tree + "/" + path);
            ASSERT_TRUE(WriteFileBytes(tree + "/" + path, Replaced(text, "{tree}", tree)));
        }
        const CompilerFolders folders(compiler, toolkit);
        const MachineRoot machine(root);
        const IncludedFiles::Reader system = [&root, &tree](const wxString& path, SourceLines* lines) {
            if (path.StartsWith(wxString::FromUTF8(tree)) || !wxFileExists(wxString::FromUTF8(root) + path))
                return false;
            *lines = Lines(ReadFileBytes(wxString::FromUTF8(root) + path));
            return true;
        };
        MergeTexts texts;
        texts.language = CodeLanguage::Cpp;
        texts.headerName = "buy.h";
        texts.sourceName = "buy.cpp";
        texts.SetLines(MarkerFile::CppHeader, Lines(kHeader));
        texts.SetLines(MarkerFile::CppSource, Lines(Replaced(kSource, "{includes}", place.includes)));
        texts.included = IncludedFilesOfBuild(wxString::FromUTF8(tree + "/src/buy.cpp"), system);
        std::vector<std::string> read;
        for (MarkerFile file : {MarkerFile::CppSource, MarkerFile::CppHeader})
            for (const IncludedReading& included : texts.Reading(file).includedFiles)
                read.push_back(included.path.ToStdString());
        EXPECT_EQ(read, place.read);
        HandlerChoices choices = fixtures::ButtonClickChoices("OnBuy");
        choices.className = "BuyDialog";
        choices.controlId = "ID_BUY";
        const MergeResult result = MergeHandler(texts, choices);
        ASSERT_TRUE(result.Ok()) << result.message;
        std::vector<std::string> written;
        for (const auto& block : result.blocks)
            for (const wxString& line : block.lines)
                if (!line.empty())
                    written.push_back(line.ToStdString());
        EXPECT_EQ(written, std::vector<std::string>({"    void OnBuy( wxCommandEvent &event );", place.entry,
                                                     "void BuyDialog::OnBuy( wxCommandEvent &event )", "{", "    ", "}"}));
    }
}

}  // namespace cpp_include_search

TEST(CppIncludeSearch, AFolderIsALibrarysOnlyWhereTheMachineSaysSo)
{
    cpp_include_search::CheckBuildPlaces();
}
