// Every name the C++ wizards write is spelled as the translation unit
// reaches it at the line where it goes: the generated header's identifiers
// and dialog functions in the namespace its #include stands in, the
// toolkit's names through the headers included, the class as the line's
// namespaces reach it; written short only where the lookup at the line is
// proven to reach the one meant, else from the global namespace. Where the
// unit can't reach a name, the wizard refuses naming the file and line.
#include "support/CppIncludes.h"
#include "wizards/ClassGenerator.h"
#include "wizards/CppToolkitHeaders.h"
#include "wizards/CppTranslationUnit.h"
#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"
#include "wizards/NameSpelling.h"
#include "reading/structure_test_lines.h"
#include "support/WorkAtScale.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The generated header as the program writes it, and a header of the
// user's that includes it inside a namespace.
const char kGenerated[] = "#ifndef SHOP_PNX_H\n#define SHOP_PNX_H\n#include <wx/wx.h>\n"
                          "const int ID_BUY = 10000;\nconst int ID_NAME = 10001;\n"
                          "wxSizer *BuyDialogFunc( wxWindow *parent, bool call_fit = TRUE, bool set_sizer = TRUE );\n"
                          "#endif\n";
// Headers of the project that the reader can't finish, past `lines`: an
// #if on each of thousands of lines of one declaration (its branches copy
// more than the reader copies), and macros that each stand for ten uses of
// the next (they make more code than it expands).
std::string Branching(const std::string& lines)
{
    std::string text = "#pragma once\n" + lines + "int shop_rows = shop_sum(\n";
    // Each turn adds three lines to one call that is still open, so a single declaration runs over
    // 5100 lines and 1700 conditions. No semicolon comes before the last line, so the branches
    // can't be settled one declaration at a time.
    for (int i = 0; i < 1700; ++i)
        text += "#if SHOP_ROWS\n1,\n#endif\n";
    // Each branch ends in a comma, so the call needs this last argument before it can close.
    return text + "0);\n";
}
// Each macro is ten of the one before: E2 stands for 10 times int, E3 for 100 and E7 for
// 1,000,000, out of a text of nine lines.
const char kExpanding[] =
    "#pragma once\n#define E1 int\n#define E2 E1 E1 E1 E1 E1 E1 E1 E1 E1 E1\n#define E3 E2 E2 E2 E2 E2 E2 E2 E2 E2 E2\n"
    "#define E4 E3 E3 E3 E3 E3 E3 E3 E3 E3 E3\n#define E5 E4 E4 E4 E4 E4 E4 E4 E4 E4 E4\n"
    "#define E6 E5 E5 E5 E5 E5 E5 E5 E5 E5 E5\n#define E7 E6 E6 E6 E6 E6 E6 E6 E6 E6 E6\nE7 e;\n";

// The project's files, by the name the #include writes. A name that is absent is a header that
// can't be read: rows include gen/unwritten_pnx.h, missing.h and widgets/ShopDialogBase.h, which
// must stay out of this map. shop_pnx.h and gen/shop_pnx.h hold the same text, so a row can check
// that a refusal gives the path as the source writes it.
const std::map<std::string, std::string> kBeside = {
    {"branching.h", Branching("")},
    {"branching_ids.h", Branching("#define ID_BUY 5\n")},
    {"branching_ok.h", Branching("#define wxID_OK 5\n")},
    {"expanding.h", kExpanding},
    {"shop_pnx.h", kGenerated},
    {"gen/shop_pnx.h", kGenerated},
    {"shop_ids.h", "#pragma once\nnamespace shop_ids {\n#include \"shop_pnx.h\"\n}\n"},
    {"shop_defs.h", "#pragma once\n#define SHOP_BEGIN namespace shop {\n#define SHOP_END }\n"},
    {"defined_ids.h", "#pragma once\n#define ID_BUY 10000\n#define ID_NAME 10001\n"},
    {"shop_base.h", "#pragma once\n#include <wx/dialog.h>\nclass ShopBase: public wxDialog\n{\nprotected:\n"
                    "    enum { ID_BUY = 1, ID_NAME };\n};\n"},
    // Precompiled headers: each brings the toolkit and the generated header.
    {"stdafx.h", "#pragma once\n#include <wx/wx.h>\n#include \"shop_pnx.h\"\n"},
    {"pch.h", "#pragma once\n#include <wx/wx.h>\n#include \"shop_pnx.h\"\n"},
};

// The toolkit's own preamble of a precompiled header.
#define WXPREC_PREAMBLE                                                                                               \
    "#include \"wx/wxprec.h\"\n#ifdef __BORLANDC__\n#pragma hdrstop\n#endif\n#ifndef WX_PRECOMP\n"                  \
    "#include \"wx/wx.h\"\n#endif\n"

const char kSpellingBuyDialog[] = R"(class BuyDialog: public {base}
{
public:
{members}    // PNX: method declarations for BuyDialog

private:
    // PNX: member variable declarations for BuyDialog

    // PNX: handler declarations for BuyDialog
    void OnOk( wxCommandEvent &event );

    wxDECLARE_EVENT_TABLE();
};
)";

const char kSpellingBuyDialogSource[] = R"(// PNX: event table for BuyDialog

wxBEGIN_EVENT_TABLE(@, wxDialog)
    EVT_BUTTON( wxID_OK, @::OnOk )
wxEND_EVENT_TABLE()

// PNX: handler implementations for BuyDialog

void @::OnOk( wxCommandEvent &event )
{
}
)";

// Works on its own copy of the text and returns it with each occurrence replaced. The text looked
// for must not be empty: an empty string is found at each position, and the search would not end.
std::string Replaced(std::string text, const std::string& what, const std::string& with)
{
    // The search goes on behind the text just put in, so a replacement that itself contains the
    // text looked for is not replaced again.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// A header "buy.h" and a source: "{class}" stands for the class's lines,
// "{source}" for its event table and methods (the class named as "@").
struct SpellingFiles
{
    // "{class}" may stand inside a namespace or another class. What is around it decides the
    // class's full name, and how many lines stand above it decides the numbers in the refusals.
    const char* header;
    // The order of the includes is the order in which the unit reads them, so it decides what is
    // declared above buy.h and what is declared above the table.
    const char* source;
    // The class as the source has to name it, which depends on where the table stands: "BuyDialog"
    // inside namespace shop, "shop::BuyDialog" outside it.
    const char* sourceName = "BuyDialog";
    // The class's base, and lines of its own at the top of its body.
    const char* base = "wxDialog";
    // Must end in a newline unless it is empty, or the method marker would land behind it on the
    // same line. Each line here moves the markers down by one.
    const char* members = "";
};

std::string ClassLines(const SpellingFiles& files)
{
    // The base goes in first and the members second, so the members' text is not searched for
    // "{base}".
    return Replaced(Replaced(kSpellingBuyDialog, "{base}", files.base), "{members}", files.members);
}

MergeTexts Texts(const SpellingFiles& files)
{
    MergeTexts texts;
    texts.language = CodeLanguage::Cpp;
    texts.headerName = "buy.h";
    texts.sourceName = "buy.cpp";
    // The header's lines have to be set before the lookup below is made, since that takes its copy
    // of them from texts.Header().
    texts.SetLines(MarkerFile::CppHeader, TextLines(Replaced(files.header, "{class}", ClassLines(files))));
    // "@" is replaced in the table and the methods before they go into the row's source, so an "@"
    // in the row's own text would stay as it is.
    texts.SetLines(MarkerFile::CppSource,
                   TextLines(Replaced(files.source, "{source}", Replaced(kSpellingBuyDialogSource, "@", files.sourceName))));
    // The lambda holds a copy of the header's lines and no reference to texts: it is returned
    // inside texts and is called after this function has ended.
    texts.included = WithSystemHeaders([header = texts.Header()](const wxString& path, SourceLines* lines) {
        // buy.h is answered from the row and not from the shared map, because its text differs
        // from row to row. The wizard meets it again here when it follows the source's includes.
        if (path == "buy.h") {
            *lines = header;
            return true;
        }
        const auto found = kBeside.find(path.ToStdString());
        // False is how a row gets a header that can't be read, and the rows expect three things of
        // it: gen/unwritten_pnx.h is still taken as the generated header, missing.h makes the
        // names below it unproven, and a class whose base no file defines is refused.
        if (found == kBeside.end())
            return false;
        *lines = TextLines(found->second);
        return true;
    });
    return texts;
}

HandlerChoices Handler(const char* type, const char* macro, const char* id, const char* method)
{
    HandlerChoices choices;
    choices.className = "BuyDialog";
    // The result is used below without a check, so the type has to be a control class that
    // FindControlEvents knows.
    choices.row = FindControlEvents(type);
    // A macro that isn't among the control's events leaves choices.event as HandlerChoices sets
    // it. A misspelt macro in a row therefore shows up later, in what the wizard answers, and not
    // here.
    for (const ControlEvent* event : choices.row->Events())
        if (wxString(event->macro) == macro)
            choices.event = event;
    choices.controlId = id;
    choices.method = method;
    return choices;
}

// Expected lines, or one "! " line that the refusal must start with.
bool Refusal(const std::vector<std::string>& expected)
{
    // The list must hold exactly one line: three expected lines are compared as lines even if the
    // first began with "! ". The callers cut the mark's two characters off with substr(2).
    return expected.size() == 1 && expected[0].rfind("! ", 0) == 0;
}

// ---- The handler wizard ------------------------------------------------------------

struct HandlerSpellingCase
{
    const char* what;
    SpellingFiles files;
    HandlerChoices choices;
    // The header's declaration, the table's entry and the body's head.
    std::vector<std::string> expected;
};

// Built at start-up, so it must stand above the tables that copy it; placed below them, its rows
// would copy an object not yet built.
const HandlerChoices kBuy = Handler("wxButton", "EVT_BUTTON", "ID_BUY", "OnBuy");

// An event table's entries are part of the definition of a static member of the class, so their
// names are looked up in the class and its bases first, then in the namespaces around it, the
// global one last. With shop_pnx.h included inside shop_ids, a table at the top level has to say
// shop_ids::ID_BUY, while one inside shop_ids reaches the bare name. Identifiers that are macros
// stay bare wherever they are included: the preprocessor knows no namespaces.
const HandlerSpellingCase kCppSpellingHandlers[] = {
    {"the generated header included at the top level",
     {"#include <wx/wx.h>\n{class}", "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"the generated header included inside a namespace of the source",
     {"#include <wx/wx.h>\n{class}", "#include \"buy.h\"\nnamespace shop_ids {\n#include \"shop_pnx.h\"\n}\n{source}"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( shop_ids::ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"inside a namespace, through a second header",
     {"#include <wx/wx.h>\n{class}", "#include \"buy.h\"\n#include \"shop_ids.h\"\n{source}"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( shop_ids::ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"the table inside the namespace that holds the identifiers",
     {"#include <wx/wx.h>\nnamespace shop_ids {\n{class}}\n",
      "#include \"buy.h\"\n#include \"shop_ids.h\"\nnamespace shop_ids {\n{source}}\n"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"the class in a namespace a header's macro opens, the identifiers in another",
     {"#include <wx/wx.h>\n#include \"shop_defs.h\"\nSHOP_BEGIN\n{class}SHOP_END\n",
      "#include \"buy.h\"\n#include \"shop_ids.h\"\nSHOP_BEGIN\n{source}SHOP_END\n"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( shop_ids::ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"identifiers defined as macros, included inside a namespace",
     {"#include <wx/wx.h>\n{class}", "#include \"buy.h\"\nnamespace ids {\n#include \"defined_ids.h\"\n}\n{source}"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"a stock identifier needs no generated header",
     {"#include <wx/dialog.h>\n{class}", "#include \"buy.h\"\n{source}"},
     Handler("wxButton", "EVT_BUTTON", "wxID_CANCEL", "OnCancel"),
     {"    void OnCancel( wxCommandEvent &event );", "    EVT_BUTTON( wxID_CANCEL, BuyDialog::OnCancel )",
      "void BuyDialog::OnCancel( wxCommandEvent &event )"}},
    {"the source includes no generated header",
     {"#include <wx/wx.h>\n{class}", "#include \"buy.h\"\n\n{source}"},
     kBuy,
     {"! buy.cpp, line 6: nothing above this line declares ID_BUY"}},
    {"the generated header included below the table",
     {"#include <wx/wx.h>\n{class}", "#include \"buy.h\"\n{source}\n#include \"shop_pnx.h\"\n"},
     kBuy,
     {"! buy.cpp, line 5: nothing above this line declares ID_BUY"}},
    {"a list control's event without the list control's header",
     {"#include <wx/wx.h>\n{class}", "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}"},
     Handler("wxListCtrl", "EVT_LIST_ITEM_SELECTED", "ID_BUY", "OnPick"),
     {"! buy.h, line 1: no header included above line 10 declares the toolkit's wxListEvent. Include "
      "<wx/listctrl.h>"}},
    // No header included above declares the event type, whose header is
    // <wx/wx.h> itself: it is named once.
    {"no toolkit header above the class, only a header of macros",
     {"#include \"shop_defs.h\"\n{class}", "#include \"buy.h\"\n#include \"shop_pnx.h\"\n{source}"},
     kBuy,
     {"! buy.h, line 10: no header included above line 10 declares the toolkit's wxCommandEvent. Include <wx/wx.h> "
      "beside the file's other includes."}},
    // A class of the same name in another namespace, with a method of the
    // handler's name: the markers name shop::BuyDialog, which has none.
    {"a class of the name in another namespace declares the method",
     {"#include <wx/wx.h>\nnamespace legacy {\nclass BuyDialog\n{\npublic:\n    void OnBuy( int times );\n};\n}\n"
      "namespace shop {\n{class}}\n",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}", "shop::BuyDialog"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ID_BUY, shop::BuyDialog::OnBuy )",
      "void shop::BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"a class of the name in another namespace defines the method",
     {"#include <wx/wx.h>\nnamespace legacy {\nclass BuyDialog\n{\npublic:\n    void OnBuy( int times );\n};\n}\n"
      "namespace shop {\n{class}}\n",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\nnamespace legacy {\nvoid BuyDialog::OnBuy( int times ) {}\n}\n"
      "{source}", "shop::BuyDialog"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ID_BUY, shop::BuyDialog::OnBuy )",
      "void shop::BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"the marked class itself defines the method",
     {"#include <wx/wx.h>\nnamespace shop {\n{class}}\n",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\nnamespace shop {\nvoid BuyDialog::OnBuy( int times ) {}\n}\n"
      "{source}", "shop::BuyDialog"},
     kBuy,
     {"! The class BuyDialog already has a method OnBuy (buy.cpp, line 4)"}},
    {"a list control's event with its header",
     {"#include <wx/listctrl.h>\n{class}", "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}"},
     Handler("wxListCtrl", "EVT_LIST_ITEM_SELECTED", "ID_BUY", "OnPick"),
     {"    void OnPick( wxListEvent &event );", "    EVT_LIST_ITEM_SELECTED( ID_BUY, BuyDialog::OnPick )",
      "void BuyDialog::OnPick( wxListEvent &event )"}},
};

// Runs the handler wizard on each row (the first `count`): the three lines
// it writes, or the start of its refusal.
template <size_t N>
void CheckHandlerCases(const HandlerSpellingCase (&cases)[N], size_t count = N)
{
    for (const HandlerSpellingCase& c : cases) {
        // count is compared before it is lowered, so a count of 1 runs the first row and stops at
        // the second. Left at N, the loop reaches its own end first.
        if (count-- == 0)
            break;
        // The rows share the same few assertions, so a failure's line alone wouldn't tell which
        // row it was; the trace adds the row's words.
        SCOPED_TRACE(c.what);
        const MergeResult result = MergeHandler(Texts(c.files), c.choices);
        if (Refusal(c.expected)) {
            // A refusal must write nothing: a block beside it would put a part of the handler into
            // the user's files without the rest.
            EXPECT_TRUE(result.blocks.empty());
            // rfind with position 0 tests the start of the message and nothing further, so a row
            // may leave out the advice at its end.
            EXPECT_EQ(result.message.ToStdString().rfind(c.expected[0].substr(2), 0), 0u) << result.message;
            continue;
        }
        // Each row on its own: a refusal of one doesn't stop the table.
        if (!result.Ok() || result.blocks.size() != 3u) {
            ADD_FAILURE() << result.message;
            continue;
        }
        // The blocks come in the order declaration, table entry, body. The body's block has a line
        // ahead of its head, so the head is read at index 1. at() throws on a shorter block, where
        // [] would read past its end.
        EXPECT_EQ(std::vector<std::string>({result.blocks[0].lines.at(0).ToStdString(),
                                            result.blocks[1].lines.at(0).ToStdString(),
                                            result.blocks[2].lines.at(1).ToStdString()}),
                  c.expected);
    }
}

// The name written bare would reach a nearer binding of the user's than
// the one the wizard means: the first the language finds at the line.
const HandlerSpellingCase kCppHiddenHandlers[] = {
    {"an enum member of the class itself",
     {"#include <wx/wx.h>\n{class}", "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}", "BuyDialog",
      "wxDialog", "    enum { ID_BUY = wxID_HIGHEST + 1 };\n"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"a protected enum of a base class the header declares",
     {"#include <wx/wx.h>\nclass ShopBase: public wxDialog\n{\nprotected:\n    enum { ID_BUY };\n};\n{class}",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}", "BuyDialog", "ShopBase"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"a protected enum of a base class a quoted header declares",
     {"#include \"shop_base.h\"\n{class}", "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}", "BuyDialog",
      "ShopBase"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"an enum at the level of the namespace around the table",
     {"#include <wx/wx.h>\nnamespace shop {\n{class}}\n",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\nnamespace shop {\nenum { ID_BUY = 5 };\n{source}}\n"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"an enum of the class's namespace, the table outside it",
     {"#include <wx/wx.h>\nnamespace shop {\nenum { ID_BUY = 5 };\n{class}}\n",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}", "shop::BuyDialog"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ::ID_BUY, shop::BuyDialog::OnBuy )",
      "void shop::BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"nested namespaces, the inner one declaring the name",
     {"#include <wx/wx.h>\n#include \"shop_ids.h\"\nnamespace shop_ids {\nnamespace inner {\n{class}}\n}\n",
      "#include \"buy.h\"\nnamespace shop_ids {\nnamespace inner {\nenum { ID_BUY = 5 };\n{source}}\n}\n"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ::shop_ids::ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"a using-declaration in the namespace around the table",
     {"#include <wx/wx.h>\nnamespace shop {\n{class}}\n",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\nnamespace legacy { const int ID_BUY = 7; }\nnamespace shop {\n"
      "using legacy::ID_BUY;\n{source}}\n"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"a macro of the user's",
     {"#include <wx/wx.h>\n{class}", "#include \"shop_pnx.h\"\n#include \"buy.h\"\n#define ID_BUY 100\n{source}"},
     kBuy,
     {"! buy.cpp, line 3 defines ID_BUY as a macro, which replaces the generated code's ID_BUY in the code written "
      "at line 7 of buy.cpp. Rename the macro"}},
    {"a macro of the user's, undefined above the table",
     {"#include <wx/wx.h>\n{class}",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\n#define ID_BUY 100\n#undef ID_BUY\n{source}"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"a class member named as the toolkit's event class",
     {"#include <wx/wx.h>\n{class}", "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}", "BuyDialog",
      "wxDialog", "    typedef int wxCommandEvent;\n"},
     kBuy,
     {"    void OnBuy( ::wxCommandEvent &event );", "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( ::wxCommandEvent &event )"}},
    {"a macro of the user's named as the toolkit's event table entry",
     {"#include <wx/wx.h>\n{class}",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\n#define EVT_BUTTON(id, fn)\n{source}"},
     kBuy,
     {"! buy.cpp, line 3 defines EVT_BUTTON as a macro, which replaces the toolkit's EVT_BUTTON"}},
    {"an enum member of the class named as the toolkit's stock identifier, which is an enumerator",
     {"#include <wx/wx.h>\n{class}", "#include \"buy.h\"\n{source}", "BuyDialog", "wxDialog",
      "    enum { wxID_CANCEL = 3 };\n"},
     Handler("wxButton", "EVT_BUTTON", "wxID_CANCEL", "OnCancel"),
     {"    void OnCancel( wxCommandEvent &event );", "    EVT_BUTTON( ::wxID_CANCEL, BuyDialog::OnCancel )",
      "void BuyDialog::OnCancel( wxCommandEvent &event )"}},
    {"an enum of the namespace around the table named as the entry's event type",
     {"#include <wx/wx.h>\nnamespace shop {\n{class}}\n",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\nnamespace shop {\nenum { wxEVT_BUTTON };\n{source}}\n"},
     kBuy,
     {"! buy.cpp, line 4 declares wxEVT_BUTTON, which hides the toolkit's wxEVT_BUTTON, which EVT_BUTTON names "
      "where it expands"}},
};

// An ID_BUY in the class, in a base or in a namespace around them is met before the global one, so
// the bare name would compile and mean another number. "::ID_BUY" goes straight to the global
// namespace, "::shop_ids::ID_BUY" to the one in shop_ids. A macro can't be got round so: with
// ID_BUY defined as 100, "::ID_BUY" turns into "::100", and the wizard refuses. A hidden
// wxEVT_BUTTON is refused because it is named inside EVT_BUTTON's expansion, where the wizard
// can't choose the spelling.
TEST(CppNameSpelling, HandlersGetRoundANearerBinding)
{
    CheckHandlerCases(kCppHiddenHandlers);
}

// A name is written short only where the lookup at the line is proven to
// reach the binding meant: every declaration that could bind it there has
// been read, every rule that applies there is followed. What can't be read
// keeps the name written from the global namespace.
const HandlerSpellingCase kCppUnprovenHandlers[] = {
    {"a using-directive in the namespace around the table brings in a nearer one",
     {"#include <wx/wx.h>\nnamespace shop {\n{class}}\n",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\nnamespace shop {\n"
      "namespace keys { enum Key { ID_BUY, ID_OPEN }; }\nusing namespace keys;\n{source}}\n"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"a using-directive in the class's namespace, the table outside it",
     {"#include <wx/wx.h>\nnamespace shop {\nnamespace keys { enum Key { ID_BUY, ID_OPEN }; }\n"
      "using namespace keys;\n{class}}\n",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}", "shop::BuyDialog"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ::ID_BUY, shop::BuyDialog::OnBuy )",
      "void shop::BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"a using-directive of a namespace that brings it in by another",
     {"#include <wx/wx.h>\nnamespace shop {\n{class}}\n",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\nnamespace inner { enum { ID_BUY = 4 }; }\n"
      "namespace keys { using namespace inner; }\nnamespace shop {\nusing namespace keys;\n{source}}\n"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"using-directives of namespaces that don't declare the name",
     {"#include <wx/wx.h>\nnamespace shop {\n{class}}\n",
      "#include <vector>\n#include \"shop_pnx.h\"\n#include \"buy.h\"\nusing namespace std;\nnamespace shop {\n"
      "namespace keys { enum Key { ID_OPEN }; }\nusing namespace keys;\n{source}}\n"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"an inline namespace's member in the namespace around the table",
     {"#include <wx/wx.h>\nnamespace shop {\n{class}}\n",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\nnamespace shop {\ninline namespace v2 { const int ID_BUY = 3; }\n"
      "{source}}\n"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"a base class in a header found only through the compiler's search path",
     {"#include <wx/wx.h>\n#include \"widgets/ShopDialogBase.h\"\n{class}",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}", "BuyDialog", "ShopDialogBase"},
     kBuy,
     {"! buy.h, line 3: BuyDialog derives from ShopDialogBase, which no file the wizards read defines"}},
    {"a base class in a header included by angle brackets",
     {"#include <wx/wx.h>\n#include <common/FrameBase.h>\n{class}",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}", "BuyDialog", "FrameBase"},
     kBuy,
     {"! buy.h, line 3: BuyDialog derives from FrameBase, which no file the wizards read defines"}},
    {"a base class the unit doesn't declare",
     {"#include <wx/wx.h>\n{class}", "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}", "BuyDialog",
      "ShopDialogBase"},
     kBuy,
     {"! buy.h, line 2: BuyDialog derives from ShopDialogBase, which no file the wizards read defines"}},
    {"the dialog nested in a class that declares the name",
     {"#include <wx/wx.h>\nclass Shop\n{\npublic:\n    enum { ID_BUY = 3 };\n{class}};\n",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}", "Shop::BuyDialog"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ::ID_BUY, Shop::BuyDialog::OnBuy )",
      "void Shop::BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"the base named as its own namespace holds it, another class of its name declared after",
     {"#include <wx/wx.h>\nnamespace shop {\nclass ShopBase: public wxDialog\n{\nprotected:\n    enum { ID_BUY = 1 };\n"
      "};\n}\nnamespace legacy {\nclass ShopBase\n{\n};\n}\nnamespace shop {\n{class}}\n",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}", "shop::BuyDialog", "ShopBase"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ::ID_BUY, shop::BuyDialog::OnBuy )",
      "void shop::BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"the base qualified by another namespace, whose class doesn't declare the name",
     {"#include <wx/wx.h>\nnamespace legacy {\nclass ShopBase: public wxDialog\n{\n};\n}\nnamespace shop {\n"
      "class ShopBase: public wxDialog\n{\nprotected:\n    enum { ID_BUY = 1 };\n};\n{class}}\n",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}", "shop::BuyDialog", "legacy::ShopBase"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ID_BUY, shop::BuyDialog::OnBuy )",
      "void shop::BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"a base declared ahead of its definition",
     {"#include <wx/wx.h>\nclass ShopBase;\nclass ShopBase: public wxDialog\n{\n};\n{class}",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}", "BuyDialog", "ShopBase"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"a base template's instance, in a header beside",
     {"#include \"shop_base.h\"\ntemplate <class T> class Keyed: public T\n{\n};\n{class}",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}", "BuyDialog", "Keyed<ShopBase>"},
     kBuy,
     {"    void OnBuy( ::wxCommandEvent &event );", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( ::wxCommandEvent &event )"}},
    {"a base that is one class or another as an #if decides",
     {"#include <wx/wx.h>\n#ifdef SHOP_KEYS\nclass ShopBase: public wxDialog\n{\nprotected:\n    enum { ID_BUY = 1 };\n"
      "};\n#else\nclass ShopBase: public wxDialog\n{\n};\n#endif\n{class}",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}", "BuyDialog", "ShopBase"},
     kBuy,
     {"    void OnBuy( ::wxCommandEvent &event );", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( ::wxCommandEvent &event )"}},
    // A generated header that can't be read (not written yet, or found
    // only through the compiler's search path) declares the generated names
    // where its #include stands: looked up as though it were read.
    {"the generated header not written yet, a base's enum of the name",
     {"#include <wx/wx.h>\nclass ShopBase: public wxDialog\n{\nprotected:\n"
      "    enum { ID_BUY = wxID_HIGHEST + 700 };\n};\n{class}",
      "#include \"gen/unwritten_pnx.h\"\n#include \"buy.h\"\n{source}", "BuyDialog", "ShopBase"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"the generated header not written yet inside a namespace, a base's enum of the name",
     {"#include <wx/wx.h>\n#include \"shop_base.h\"\n{class}",
      "#include \"buy.h\"\nnamespace shop_ids {\n#include \"gen/unwritten_pnx.h\"\n}\n{source}", "BuyDialog",
      "ShopBase"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( shop_ids::ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"the generated header not written yet, the menu's identifier in the namespace of the table",
     {"#include <wx/wx.h>\nnamespace shop {\n{class}}\n",
      "#include \"gen/unwritten_pnx.h\"\n#include \"buy.h\"\nnamespace shop {\nenum { ID_OPEN = 6 };\n{source}}\n",
      "shop::BuyDialog"},
     MenuHandlerChoices("BuyDialog", "ID_OPEN", 0, "OnOpen", ""),
     {"    void OnOpen( wxCommandEvent &event );", "    EVT_MENU( ::ID_OPEN, BuyDialog::OnOpen )",
      "void BuyDialog::OnOpen( wxCommandEvent &event )"}},
    {"the generated header not written yet, a header that can't be read above the table",
     {"#include <wx/wx.h>\n{class}", "#include \"gen/unwritten_pnx.h\"\n#include \"missing.h\"\n#include \"buy.h\"\n{source}"},
     kBuy,
     {"    void OnBuy( ::wxCommandEvent &event );", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( ::wxCommandEvent &event )"}},
    {"the generated header not written yet, nothing nearer",
     {"#include <wx/wx.h>\n{class}", "#include <vector>\n#include \"gen/unwritten_pnx.h\"\n#include \"buy.h\"\n{source}"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
    // A namespace is inline by its qualified name.
    {"a namespace of the name another namespace opens inline, in the namespace around the table",
     {"#include <wx/wx.h>\nnamespace shop {\n{class}}\n",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\nnamespace other { inline namespace v2 { } }\nnamespace shop {\n"
      "namespace v2 { const int ID_BUY = 3; }\n{source}}\n"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
    {"an inline namespace reopened without the word, in the namespace around the table",
     {"#include <wx/wx.h>\nnamespace shop {\n{class}}\n",
      "#include \"shop_pnx.h\"\n#include \"buy.h\"\nnamespace shop {\ninline namespace v2 { }\n}\n"
      "namespace shop {\nnamespace v2 { const int ID_BUY = 3; }\n{source}}\n"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( wxCommandEvent &event )"}},
};

// A using-directive shows the names of keys as though they stood in the nearest namespace around
// both. With keys inside shop, its ID_BUY hides the global one; with inner and keys at the top
// level it stands beside the global one, and the bare name is ambiguous. An inline namespace's
// names count as those of the namespace around it. That other::v2 is inline says nothing of
// shop::v2, but a namespace first opened inline stays so when it is reopened without the word.
TEST(CppNameSpelling, HandlersWriteShortNamesOnlyWhereProven)
{
    // Where the base can't be settled, as with Keyed<ShopBase> or a base that an #if picks,
    // wxCommandEvent gets "::" in the declaration and the body too, since that base might declare
    // the name. EVT_BUTTON is written as before: a macro takes no "::".
    CheckHandlerCases(kCppUnprovenHandlers);
}

TEST(CppNameSpelling, HandlersWriteNamesTheUnitReaches)
{
    CheckHandlerCases(kCppSpellingHandlers);
}

// A header of the project that the reader can't finish counts as unread:
// the names below its #include are written in full, never refused, unless
// what was read of it defines a macro of the name, which no long form gets
// round.
const HandlerSpellingCase kCppUnfinishedHandlers[] = {
    {"the source includes a header whose #if branches copy past the bound",
     {"#include <wx/wx.h>\n{class}", "#include \"shop_pnx.h\"\n#include \"buy.h\"\n#include \"branching.h\"\n{source}"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( ::wxCommandEvent &event )"}},
    {"the same above the generated header",
     {"#include <wx/wx.h>\n{class}", "#include \"branching.h\"\n#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}"},
     kBuy,
     {"    void OnBuy( ::wxCommandEvent &event );", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( ::wxCommandEvent &event )"}},
    {"the class's header includes it",
     {"#include <wx/wx.h>\n#include \"branching.h\"\n{class}", "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}"},
     kBuy,
     {"    void OnBuy( ::wxCommandEvent &event );", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( ::wxCommandEvent &event )"}},
    {"a header whose macros make more code than the reader expands",
     {"#include <wx/wx.h>\n{class}", "#include \"shop_pnx.h\"\n#include \"buy.h\"\n#include \"expanding.h\"\n{source}"},
     kBuy,
     {"    void OnBuy( wxCommandEvent &event );", "    EVT_BUTTON( ::ID_BUY, BuyDialog::OnBuy )",
      "void BuyDialog::OnBuy( ::wxCommandEvent &event )"}},
    {"the toolkit's name below it",
     {"#include <wx/wx.h>\n{class}", "#include \"shop_pnx.h\"\n#include \"buy.h\"\n#include \"branching.h\"\n{source}"},
     Handler("wxButton", "EVT_BUTTON", "wxID_APPLY", "OnApply"),
     {"    void OnApply( wxCommandEvent &event );", "    EVT_BUTTON( ::wxID_APPLY, BuyDialog::OnApply )",
      "void BuyDialog::OnApply( ::wxCommandEvent &event )"}},
    // What was read of it defines the name as a macro: "::ID_BUY" would
    // be "::5".
    {"what was read of it defines the generated name as a macro",
     {"#include <wx/wx.h>\n{class}", "#include \"shop_pnx.h\"\n#include \"buy.h\"\n#include \"branching_ids.h\"\n{source}"},
     kBuy,
     {"! branching_ids.h, line 2 defines ID_BUY as a macro"}},
    {"the same of the toolkit's name",
     {"#include <wx/wx.h>\n{class}", "#include \"shop_pnx.h\"\n#include \"buy.h\"\n#include \"branching_ok.h\"\n{source}"},
     Handler("wxButton", "EVT_BUTTON", "wxID_OK", "OnOkay"),
     {"! branching_ok.h, line 2 defines wxID_OK as a macro"}},
};

// Where the unfinished include stands decides which lines get the long form. Below buy.h in the
// source it can't touch the declaration in the header, which keeps wxCommandEvent bare, while the
// table and the body further down get "::". Above buy.h, or inside it above the class, it comes
// before the declaration as the unit reads it, and that gets "::" too. ID_BUY is written in full
// although shop_pnx.h has been read, as nothing is known of what the rest of the unfinished header
// declares.
TEST(CppNameSpelling, AHeaderTheReaderCantFinishIsUnread)
{
#ifdef PANELSMITH_SANITIZED
    // Each row reads its header up to the reader's bound on what it
    // copies, millions of tokens: under the sanitizers the first row goes
    // through that path for all (the plain build runs every row).
    CheckHandlerCases(kCppUnfinishedHandlers, 1);
#else
    CheckHandlerCases(kCppUnfinishedHandlers);
#endif
}

// A header that includes a chain of headers, each the next: the handler's
// answer reads each once for the header's reading and once for the
// source's, however long the chain (a reading of each header with its own
// includes again made the work grow with the chain's square).
TEST(CppNameSpelling, AChainOfHeadersIsReadOncePerFile)
{
    // Reading each of 12 headers again with all it includes would take 12 + 11 + ... + 1 = 78
    // readings of the chain alone, well over the bound checked at the end, so the two ways of
    // working can't be confused.
    constexpr int kChain = 12;
    // The lookup that Texts() makes is replaced below by one that counts, so what kBeside holds
    // plays no part in this test.
    MergeTexts texts = Texts({"#include \"chain_1.h\"\n{class}", "#include \"buy.h\"\n{source}"});
    // Twelve links and shop_pnx.h make 13 files. They may be read once from the header and once
    // from the source, and buy.h once more from the source: 27 in all.
    int reads = 0;
    // reads is captured by reference so that the count can be seen after the call, which ties this
    // lookup to the life of the test.
    texts.included = [&reads, header = texts.Header()](const wxString& path, SourceLines* lines) {
        // Counted before the name is looked at, so a question about a file that isn't there uses
        // up the bound as well.
        ++reads;
        // "chain_3.h" loses its first six characters and what follows from the dot on, which
        // leaves 3, and that file includes chain_4.h. chain_12.h, the last, includes shop_pnx.h,
        // so ID_BUY is declared at the far end of the chain.
        int index = 0;
        if (path == "buy.h")
            *lines = header;
        else if (path == "shop_pnx.h")
            *lines = TextLines(kGenerated);
        else if (path.StartsWith("chain_") && wxString(path.Mid(6)).BeforeFirst('.').ToInt(&index) && index >= 1 &&
                 index <= kChain)
            *lines = TextLines("#pragma once\n#include \"" +
                               (index < kChain ? "chain_" + std::to_string(index + 1) + ".h" : std::string("shop_pnx.h")) +
                               "\"\nint chained_" + std::to_string(index) + ";\n");
        else
            return false;
        return true;
    };
    const MergeResult result = MergeHandler(texts, kBuy);
    ASSERT_TRUE(result.Ok()) << result.message;
    // Checked beside the count because few readings alone prove little: a wizard that gave up the
    // chain halfway would stay under the bound but would not find ID_BUY.
    EXPECT_EQ(result.blocks.at(1).lines.at(0), "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )");
    // The chain and the generated header from the header, and buy.h too from the source.
    EXPECT_LE(reads, 2 * (kChain + 1) + 1);
}

// Headers nested deeper than the reader follows are not read: the include
// that leads to them counts as unread, a nearer declaration there may bind
// the bare name, which is then written from the global namespace.
TEST(CppNameSpelling, HeadersPastTheIncludeDepthAreUnread)
{
    // The lengths lie on both sides of the reader's bound and must give the same entry, so the
    // test doesn't depend on the exact depth.
    for (const int chain : {8, 40, 70}) {
        SCOPED_TRACE(chain);
        // BuyDialog is a member of shop while its table stands at the top level. The entry's names
        // are looked up in shop right after the class, so an ID_BUY of shop would be met before
        // the generated one.
        MergeTexts texts = Texts({"#include <wx/wx.h>\n#include \"chain_1.h\"\nnamespace shop {\n{class}}\n",
                                  "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}", "shop::BuyDialog"});
        texts.included = [chain, header = texts.Header()](const wxString& path, SourceLines* lines) {
            // With a chain of 8, chain_1.h to chain_7.h each include the next, and chain_8.h
            // declares shop::ID_BUY as 4 and includes nothing. No other file here declares a
            // nearer ID_BUY.
            int index = 0;
            if (path == "buy.h")
                *lines = header;
            else if (path == "shop_pnx.h")
                *lines = TextLines(kGenerated);
            else if (path.StartsWith("chain_") && wxString(path.Mid(6)).BeforeFirst('.').ToInt(&index) &&
                     index >= 1 && index <= chain)
                *lines = TextLines("#pragma once\n" +
                                   (index < chain ? "#include \"chain_" + std::to_string(index + 1) + ".h\"\n"
                                                  : std::string("namespace shop { enum { ID_BUY = 4 }; }\n")));
            else
                return false;
            return true;
        };
        const MergeResult result = MergeHandler(texts, kBuy);
        // Leaves the whole test on a refusal, the longer chains included, since blocks.at(1) below
        // would throw.
        ASSERT_TRUE(result.Ok()) << result.message;
        // Read to its end, the chain's own ID_BUY is seen to hide the
        // generated one; past the depth nothing is known of what the chain
        // declares, and it may.
        EXPECT_EQ(result.blocks.at(1).lines.at(0), "    EVT_BUTTON( ::ID_BUY, shop::BuyDialog::OnBuy )");
    }
}

// ---- The getter ---------------------------------------------------------------------

struct GetterSpellingCase
{
    const char* what;
    SpellingFiles files;
    std::vector<std::string> expected;  // the getter's line
};

const GetterSpellingCase kCppSpellingGetters[] = {
    {"the class header includes the generated header",
     {"#include \"shop_pnx.h\"\n{class}", "#include \"buy.h\"\n{source}"},
     {"    wxTextCtrl* GetNameCtrl()  { return (wxTextCtrl*) FindWindow( ID_NAME ); }"}},
    {"the class header includes it inside a namespace",
     {"#include <wx/wx.h>\nnamespace shop_ids {\n#include \"shop_pnx.h\"\n}\n{class}", "#include \"buy.h\"\n{source}"},
     {"    wxTextCtrl* GetNameCtrl()  { return (wxTextCtrl*) FindWindow( shop_ids::ID_NAME ); }"}},
    {"through a header of the user's",
     {"#include <wx/wx.h>\n#include \"shop_ids.h\"\n{class}", "#include \"buy.h\"\n{source}"},
     {"    wxTextCtrl* GetNameCtrl()  { return (wxTextCtrl*) FindWindow( shop_ids::ID_NAME ); }"}},
    {"only the source includes the generated header, above the class header",
     {"#include <wx/wx.h>\n{class}", "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}"},
     {"    wxTextCtrl* GetNameCtrl()  { return (wxTextCtrl*) FindWindow( ID_NAME ); }"}},
    {"only the source includes the generated header, below the class header",
     {"#include <wx/wx.h>\n{class}", "#include \"buy.h\"\n#include \"gen/shop_pnx.h\"\n{source}"},
     {"! buy.h, line 5: nothing above this line declares ID_NAME, neither the file nor a header it includes "
      "(the generated header is not among them), so the code written here could not name it. Include "
      "\"gen/shop_pnx.h\" in this file above line 5."}},
    {"the toolkit's headers one by one, none of a text control",
     {"#include <wx/dialog.h>\n#include \"defined_ids.h\"\n{class}", "#include \"buy.h\"\n{source}"},
     {"! buy.h, line 1: no header included above line 6 declares the toolkit's wxTextCtrl. Include <wx/textctrl.h>"}},
    {"an enum member of the class itself",
     {"#include \"shop_pnx.h\"\n{class}", "#include \"buy.h\"\n{source}", "BuyDialog", "wxDialog",
      "    enum { ID_NAME = wxID_HIGHEST + 1 };\n"},
     {"    wxTextCtrl* GetNameCtrl()  { return (wxTextCtrl*) FindWindow( ::ID_NAME ); }"}},
    {"a protected enum of a base class a quoted header declares",
     {"#include \"shop_pnx.h\"\n#include \"shop_base.h\"\n{class}", "#include \"buy.h\"\n{source}", "BuyDialog",
      "ShopBase"},
     {"    wxTextCtrl* GetNameCtrl()  { return (wxTextCtrl*) FindWindow( ::ID_NAME ); }"}},
    {"a base class the source declares above its include of the header",
     {"#include \"shop_pnx.h\"\n{class}", "#include \"shop_base.h\"\n#include \"buy.h\"\n{source}", "BuyDialog",
      "ShopBase"},
     {"    wxTextCtrl* GetNameCtrl()  { return (wxTextCtrl*) FindWindow( ::ID_NAME ); }"}},
    {"a macro the source defines above its include of the header",
     {"#include \"shop_pnx.h\"\n{class}", "#define ID_NAME 3\n#include \"buy.h\"\n{source}"},
     {"! buy.cpp, line 1 defines ID_NAME as a macro, which replaces the generated code's ID_NAME in the code written "
      "at line 5 of buy.h. Rename the macro, or #undef it above that line."}},
    {"the header's own identifiers of the name, the generated header included below it by the source",
     {"#include <wx/wx.h>\nnamespace other_ids {\nenum { ID_NAME = 7 };\n}\n{class}",
      "#include \"buy.h\"\n#include \"shop_pnx.h\"\n{source}"},
     {"! buy.h, line 8: the generated header is not included above this line, so ID_NAME written here would name "
      "the one buy.h declares at line 3, not the generated code's. Include \"shop_pnx.h\" in this file above line 8."}},
    {"a using-declaration of the header's, the generated header in a precompiled header above it",
     {"#include <wx/wx.h>\nnamespace other_ids {\nenum { ID_NAME = 7 };\n}\nnamespace shop {\n"
      "using other_ids::ID_NAME;\n{class}}\n",
      "#include \"stdafx.h\"\n#include \"buy.h\"\n{source}", "shop::BuyDialog"},
     {"    wxTextCtrl* GetNameCtrl()  { return (wxTextCtrl*) FindWindow( ::ID_NAME ); }"}},
    {"a precompiled header, stdafx.h, above the source's include of the header",
     {"#include <wx/dialog.h>\n{class}", "#include \"stdafx.h\"\n#include \"buy.h\"\n{source}"},
     {"    wxTextCtrl* GetNameCtrl()  { return (wxTextCtrl*) FindWindow( ID_NAME ); }"}},
    {"a precompiled header, pch.h, above the source's include of the header",
     {"#include <wx/dialog.h>\n{class}", "#include \"pch.h\"\n#include \"buy.h\"\n{source}"},
     {"    wxTextCtrl* GetNameCtrl()  { return (wxTextCtrl*) FindWindow( ID_NAME ); }"}},
    {"the toolkit's precompiled preamble above the source's include of the header",
     {"#include <wx/dialog.h>\n{class}", WXPREC_PREAMBLE "#include \"shop_pnx.h\"\n#include \"buy.h\"\n{source}"},
     {"    wxTextCtrl* GetNameCtrl()  { return (wxTextCtrl*) FindWindow( ID_NAME ); }"}},
    {"a using-directive in the namespace around the class",
     {"#include \"shop_pnx.h\"\nnamespace shop {\nnamespace keys { enum { ID_NAME = 2 }; }\nusing namespace keys;\n"
      "{class}}\n",
      "#include \"buy.h\"\n{source}", "shop::BuyDialog"},
     {"    wxTextCtrl* GetNameCtrl()  { return (wxTextCtrl*) FindWindow( ::ID_NAME ); }"}},
    {"an inline namespace in the namespace around the class",
     {"#include \"shop_pnx.h\"\nnamespace shop {\ninline namespace v2 { enum { ID_NAME = 2 }; }\n{class}}\n",
      "#include \"buy.h\"\n{source}", "shop::BuyDialog"},
     {"    wxTextCtrl* GetNameCtrl()  { return (wxTextCtrl*) FindWindow( ::ID_NAME ); }"}},
    {"a base class in a header found only through the compiler's search path",
     {"#include \"shop_pnx.h\"\n#include \"widgets/ShopDialogBase.h\"\n{class}", "#include \"buy.h\"\n{source}",
      "BuyDialog", "ShopDialogBase"},
     {"! buy.h, line 3: BuyDialog derives from ShopDialogBase, which no file the wizards read defines"}},
    {"a header with no include at all",
     {"{class}", "#include <wx/wx.h>\n#include \"buy.h\"\n{source}"},
     {"    wxTextCtrl* GetNameCtrl()  { return (wxTextCtrl*) FindWindow( ID_NAME ); }"}},
    {"the generated header not written yet, a base's enum of the name",
     {"#include \"gen/unwritten_pnx.h\"\n#include \"shop_base.h\"\n{class}", "#include \"buy.h\"\n{source}",
      "BuyDialog", "ShopBase"},
     {"    wxTextCtrl* GetNameCtrl()  { return (wxTextCtrl*) FindWindow( ::ID_NAME ); }"}},
    {"the generated header not written yet, beside a standard header",
     {"#include <vector>\n#include \"gen/unwritten_pnx.h\"\n{class}", "#include \"buy.h\"\n{source}"},
     {"    wxTextCtrl* GetNameCtrl()  { return (wxTextCtrl*) FindWindow( ID_NAME ); }"}},
    {"the header's own identifiers of the name, the generated header not written yet included below it by the source",
     {"#include <wx/wx.h>\nnamespace other_ids {\nenum { ID_NAME = 7 };\n}\n{class}",
      "#include \"buy.h\"\n#include \"gen/unwritten_pnx.h\"\n{source}"},
     {"! buy.h, line 8: the generated header is not included above this line, so ID_NAME written here would name "
      "the one buy.h declares at line 3, not the generated code's. Include \"gen/unwritten_pnx.h\" in this file above "
      "line 8."}},
    {"a base class found only through the search path, the generated header included below the header by the source",
     {"#include <wx/wx.h>\n#include \"widgets/ShopDialogBase.h\"\n{class}",
      "#include \"buy.h\"\n#include \"gen/unwritten_pnx.h\"\n{source}", "BuyDialog", "ShopDialogBase"},
     {"! buy.h, line 3: BuyDialog derives from ShopDialogBase, which no file the wizards read defines"}},
    {"an enum member of the class, a header that can't be read, the generated header included below it by the source",
     {"#include <wx/wx.h>\n#include \"missing.h\"\n{class}", "#include \"buy.h\"\n#include \"gen/unwritten_pnx.h\"\n{source}",
      "BuyDialog", "wxDialog", "    enum { ID_NAME = wxID_HIGHEST + 1 };\n"},
     {"! buy.h, line 7: nothing above this line declares ID_NAME"}},
    {"the toolkit's headers one by one, a text control's among them",
     {"#include <wx/dialog.h>\n#include <wx/textctrl.h>\n#include \"defined_ids.h\"\n{class}", "#include \"buy.h\"\n{source}"},
     {"    wxTextCtrl* GetNameCtrl()  { return (wxTextCtrl*) FindWindow( ID_NAME ); }"}},
};

// What a wrong spelling would cost: ShopBase's enum { ID_BUY = 1, ID_NAME } gives its ID_NAME the
// value 2, so a getter with the bare name would compile and look for window 2, where the generated
// header means 10001.
TEST(CppNameSpelling, GettersWriteNamesTheHeaderReaches)
{
    for (const GetterSpellingCase& c : kCppSpellingGetters) {
        SCOPED_TRACE(c.what);
        // The getter returns a wxTextCtrl and casts to it, so that class has to be declared at the
        // line as well as ID_NAME. A header with wx/dialog.h and the identifiers is therefore
        // still refused, and told to include wx/textctrl.h.
        const MergeResult result = MergeGetter(Texts(c.files), {"BuyDialog", "wxTextCtrl", "ID_NAME", "GetNameCtrl", ""});
        if (Refusal(c.expected)) {
            EXPECT_TRUE(result.blocks.empty());
            EXPECT_EQ(result.message.ToStdString().rfind(c.expected[0].substr(2), 0), 0u) << result.message;
            continue;
        }
        // A getter makes a single block: its body stands in the class, so there is nothing to
        // write among the implementations.
        if (!result.Ok() || result.blocks.size() != 1u) {
            ADD_FAILURE() << result.message;
            continue;
        }
        EXPECT_EQ(std::vector<std::string>({result.blocks[0].lines.at(0).ToStdString()}), c.expected);
    }
}

// ---- The class wizard ---------------------------------------------------------------

struct ClassSpellingCase
{
    const char* what;
    const char* header;  // "@": the new-class marker's line
    // Here "@" stands for the line of the implementations' marker.
    const char* source;
    // Decides in the loop below, too, which overrides are asked for and whether the class gets a
    // dialog function.
    ClassBase base;
    // Lines of the header's and the source's parts that must be there, or
    // one "! " line that the refusal must start with.
    std::vector<std::string> expected;
};

// One new class is checked at two places: its declaration at the header's marker, its constructor,
// table and methods at the source's. The dialog function has to be reachable in the source, while
// wxPanel has to be declared above the header's marker. A hidden wxDefaultPosition can be written
// as ::wxDefaultPosition. wxTAB_TRAVERSAL and wxScrolledWindowStyle are macros of the toolkit,
// which can't be written behind "::", so a name that hides one of them is refused.
const ClassSpellingCase kClassCases[] = {
    {"the dialog function in a namespace of the source",
     "#include <wx/wx.h>\n@\n", "#include \"buy.h\"\nnamespace shop_ids {\n#include \"shop_pnx.h\"\n}\n@\n",
     ClassBase::Panel, {"class Voucher: public wxPanel", "    shop_ids::BuyDialogFunc( this, TRUE );"}},
    {"the dialog function at the top level",
     "#include <wx/wx.h>\n@\n", "#include \"shop_pnx.h\"\n#include \"buy.h\"\n@\n", ClassBase::Dialog,
     {"class Voucher: public wxDialog", "    BuyDialogFunc( this, TRUE );"}},
    {"no generated header in the source",
     "#include <wx/wx.h>\n@\n", "#include \"buy.h\"\n@\n", ClassBase::Dialog,
     {"! buy.cpp, line 2: nothing above this line declares BuyDialogFunc"}},
    {"a panel in a header that declares no panel",
     "#include <wx/dialog.h>\n\n@\n", "#include \"buy.h\"\n#include \"shop_pnx.h\"\n@\n", ClassBase::Panel,
     {"! buy.h, line 1: no header included above line 3 declares the toolkit's wxPanel. Include <wx/panel.h>"}},
    {"a name of the namespace around the new class hides the dialog function",
     "#include <wx/wx.h>\nnamespace shop {\n@\n}\n",
     "#include \"shop_pnx.h\"\n#include \"buy.h\"\nnamespace shop {\nint BuyDialogFunc;\n@\n}\n", ClassBase::Panel,
     {"class Voucher: public wxPanel", "    ::BuyDialogFunc( this, TRUE );"}},
    {"a panel in a header whose source includes stdafx.h above it",
     "#include <wx/dialog.h>\n\n@\n", "#include \"stdafx.h\"\n#include \"buy.h\"\n@\n", ClassBase::Panel,
     {"class Voucher: public wxPanel", "    BuyDialogFunc( this, TRUE );"}},
    {"a panel in a header whose source includes pch.h above it",
     "#include <wx/dialog.h>\n\n@\n", "#include \"pch.h\"\n#include \"buy.h\"\n@\n", ClassBase::Panel,
     {"class Voucher: public wxPanel", "    BuyDialogFunc( this, TRUE );"}},
    {"a panel in a header whose source has the toolkit's precompiled preamble above it",
     "#include <wx/dialog.h>\n\n@\n", WXPREC_PREAMBLE "#include \"shop_pnx.h\"\n#include \"buy.h\"\n@\n",
     ClassBase::Panel, {"class Voucher: public wxPanel", "    BuyDialogFunc( this, TRUE );"}},
    {"a panel in a header that includes the panel's",
     "#include <wx/panel.h>\n\n@\n", "#include \"shop_pnx.h\"\n#include \"buy.h\"\n@\n", ClassBase::Panel,
     {"class Voucher: public wxPanel", "        long style = wxTAB_TRAVERSAL | wxNO_BORDER );"}},
    {"a frame, whose header declares no paint DC for the source",
     "#include <wx/frame.h>\n@\n", "#include \"shop_pnx.h\"\n#include \"buy.h\"\n@\n", ClassBase::Frame,
     {"class Voucher: public wxFrame"}},
    {"a class template of the name below the marker",
     "#include <wx/wx.h>\n@\ntemplate <class T> class Voucher;\n", "#include \"shop_pnx.h\"\n#include \"buy.h\"\n@\n",
     ClassBase::Dialog, {"! buy.h, line 3 already declares \"Voucher\""}},
    {"a name of the namespace around the new class as the toolkit's style constant",
     "#include <wx/wx.h>\nnamespace shop {\nenum { wxTAB_TRAVERSAL = 0 };\n@\n}\n",
     "#include \"shop_pnx.h\"\n#include \"buy.h\"\n@\n", ClassBase::Panel,
     {"! buy.h, line 3 declares wxTAB_TRAVERSAL, which hides the toolkit's wxTAB_TRAVERSAL"}},
    {"a name of the namespace around the new class as the toolkit's default position",
     "#include <wx/wx.h>\nnamespace shop {\nenum { wxDefaultPosition = 0 };\n@\n}\n",
     "#include \"shop_pnx.h\"\n#include \"buy.h\"\n@\n", ClassBase::Panel,
     {"        const wxPoint& pos = ::wxDefaultPosition,"}},
    {"a name of the namespace around the new class as the toolkit's scrolled window style, a macro",
     "#include <wx/wx.h>\nnamespace shop {\nenum { wxScrolledWindowStyle = 0 };\n@\n}\n",
     "#include \"shop_pnx.h\"\n#include \"buy.h\"\n@\n", ClassBase::ScrolledWindow,
     {"! buy.h, line 3 declares wxScrolledWindowStyle, which hides the toolkit's wxScrolledWindowStyle"}},
    {"a header above the new class that the compiler finds only through its search path",
     "#include <wx/wx.h>\n#include <common/defs.h>\n@\n", "#include \"shop_pnx.h\"\n#include \"buy.h\"\n@\n",
     ClassBase::Panel,
     {"class Voucher: public ::wxPanel", "        const ::wxPoint& pos = ::wxDefaultPosition,",
      "        long style = wxTAB_TRAVERSAL | wxNO_BORDER );"}},
    {"the generated header not written yet",
     "#include <wx/wx.h>\n@\n", "#include \"gen/unwritten_pnx.h\"\n#include \"buy.h\"\n@\n", ClassBase::Panel,
     {"class Voucher: public wxPanel", "    BuyDialogFunc( this, TRUE );",
      "Voucher::Voucher( wxWindow *parent, wxWindowID id,"}},
    {"the generated header not written yet, a name of the namespace around the new class hides the dialog function",
     "#include <wx/wx.h>\nnamespace shop {\n@\n}\n",
     "#include \"gen/unwritten_pnx.h\"\n#include \"buy.h\"\nnamespace shop {\nint BuyDialogFunc;\n@\n}\n",
     ClassBase::Panel, {"class Voucher: public wxPanel", "    ::BuyDialogFunc( this, TRUE );"}},
    {"a name of the namespace the header declares the new class in as a stock identifier, its table outside it",
     "#include <wx/wx.h>\nnamespace shop {\nenum { wxID_OK = 5 };\n@\n}\n",
     "#include \"shop_pnx.h\"\n#include \"buy.h\"\n@\n", ClassBase::Dialog,
     {"    EVT_BUTTON( ::wxID_OK, shop::Voucher::OnOk )"}},
    {"a class template of the name above it",
     "#include <wx/wx.h>\ntemplate <typename T>\nclass Voucher { T t; };\n@\n",
     "#include \"shop_pnx.h\"\n#include \"buy.h\"\n@\n", ClassBase::Dialog,
     {"! buy.h, line 3 already declares \"Voucher\""}},
};

// The row with <common/defs.h>, which the lookup doesn't find, shows the long form in a class:
// wxPanel, wxPoint and wxDefaultPosition get "::", while the style stays wxTAB_TRAVERSAL |
// wxNO_BORDER.
TEST(CppNameSpelling, TheClassWizardWritesNamesTheUnitReaches)
{
    for (const ClassSpellingCase& c : kClassCases) {
        SCOPED_TRACE(c.what);
        const SourceLines header = TextLines(Replaced(c.header, "@", "// PNX: class declarations"));
        const SourceLines source = TextLines(Replaced(c.source, "@", "// PNX: class implementations"));
        // Takes header by reference, where Texts() makes a copy: this lookup is used within one
        // turn of the loop, while header is still there.
        const IncludedFiles included = [&header](const wxString& path, SourceLines* lines) {
            if (path == "buy.h") {
                *lines = header;
                return true;
            }
            const auto found = kBeside.find(path.ToStdString());
            if (found != kBeside.end())
                *lines = TextLines(found->second);
            return found != kBeside.end();
        };
        ClassChoices choices;
        choices.className = "Voucher";
        choices.base = c.base;
        // A frame gets no dialog function here, so its source need not declare one for the row to
        // pass.
        choices.dialogFunction = c.base == ClassBase::Frame ? "" : "BuyDialogFunc";
        // OnPaint brings wxPaintDC into the source. wx/frame.h in the header does not declare it,
        // but the source's shop_pnx.h includes wx/wx.h, which does; the frame row passes because
        // of that include.
        choices.Set(ClassOverride::OnPaint, c.base == ClassBase::Frame);
        // OnOk gives the dialog a table with an entry for wxID_OK, the name that one row hides
        // with an enum in shop.
        choices.Set(ClassOverride::OnOk, c.base == ClassBase::Dialog);
        // Both files' lines go in by pointer, so header and source must stay where they are during
        // the call. They share one lookup, as both belong to the same unit.
        const ClassPlan plan = PlanClass({{MarkerFile::CppHeader, &header, "buy.h", included},
                                          {MarkerFile::CppSource, &source, "buy.cpp", included}},
                                         choices);
        if (Refusal(c.expected)) {
            // A refusal leaves both files alone: a declaration without its implementation would
            // not link.
            EXPECT_TRUE(plan.insertions.empty());
            EXPECT_EQ(plan.message.ToStdString().rfind(c.expected[0].substr(2), 0), 0u) << plan.message;
            continue;
        }
        // One insertion for the header and one for the source. A row that gives another number is
        // reported, and the next row still runs.
        if (!plan.Ok() || plan.insertions.size() != 2u) {
            ADD_FAILURE() << plan.message;
            continue;
        }
        // A row lists a few of the lines written, not the whole class. Neither their order nor the
        // file they land in is checked, but the text has to match in full, indentation included.
        for (const std::string& line : c.expected) {
            bool found = false;
            for (const ClassInsertion& insertion : plan.insertions)
                for (const wxString& written : insertion.lines)
                    found = found || written.ToStdString() == line;
            EXPECT_TRUE(found) << line;
        }
    }
}

// A source that reaches the paint DC through no header refuses the paint
// handler's body, naming the source.
TEST(CppNameSpelling, APaintHandlerNeedsThePaintDcsHeader)
{
    const SourceLines header = TextLines("#include <wx/frame.h>\n// PNX: class declarations\n");
    const SourceLines source = TextLines("#include <wx/frame.h>\n// PNX: class implementations\n");
    ClassChoices choices;
    choices.className = "Voucher";
    choices.base = ClassBase::Frame;
    choices.Set(ClassOverride::OnPaint);
    // Neither file comes with a lookup, so what they reach is what wx/frame.h declares.
    const ClassPlan plan = PlanClass(
        {{MarkerFile::CppHeader, &header, "buy.h"}, {MarkerFile::CppSource, &source, "buy.cpp"}}, choices);
    EXPECT_EQ(plan.message.ToStdString().rfind("buy.cpp, line 1: no header included above line 2 declares the "
                                               "toolkit's wxPaintDC. Include <wx/dcclient.h>",
                                               0),
              0u)
        << plan.message;
}

// The skeleton's spelling writes every name bare, whatever the file says:
// the shape checks use it to see that they notice.
TEST(CppNameSpelling, SkeletonSpellingKeepsNamesBare)
{
    // The identifiers stand inside shop_ids so that the bare spelling and the right one differ.
    // With shop_pnx.h at the top level both would be ID_BUY, and the test would show nothing.
    const MergeTexts texts = Texts({"#include <wx/wx.h>\n{class}",
                                    "#include \"buy.h\"\nnamespace shop_ids {\n#include \"shop_pnx.h\"\n}\n{source}"});
    UseSkeletonSpelling(true);
    const MergeResult skeleton = MergeHandler(texts, kBuy);
    // The switch is not part of the texts or the choices, so it would stay on for later calls. It
    // is turned off before the ASSERT below, which leaves the test on a failure.
    UseSkeletonSpelling(false);
    const MergeResult spelled = MergeHandler(texts, kBuy);
    // Both results must be Ok before blocks[1] is read: a refusal has no blocks, and the index
    // would be past the end.
    ASSERT_TRUE(skeleton.Ok() && spelled.Ok());
    EXPECT_EQ(skeleton.blocks[1].lines.at(0), "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )");
    EXPECT_EQ(spelled.blocks[1].lines.at(0), "    EVT_BUTTON( shop_ids::ID_BUY, BuyDialog::OnBuy )");
}

// A dialog class declared and defined in the source, beside a frame class
// whose markers the header holds: the wizards write into the class chosen,
// its declarations into its body in the source.
const char kFrameHeader[] = R"(#include <wx/wx.h>
#include "shop_pnx.h"

class ShopFrame: public wxFrame
{
public:
    // PNX: method declarations for ShopFrame

private:
    // PNX: handler declarations for ShopFrame
    void OnQuit( wxCommandEvent &event );
    wxDECLARE_EVENT_TABLE();
};
)";

const char kDialogInSource[] = R"(#include "buy.h"

class BuyDialog: public wxDialog
{
public:
    BuyDialog( wxWindow *parent ) : wxDialog( parent, -1, wxT("Buy") ) { BuyDialogFunc( this, TRUE ); }

    // PNX: method declarations for BuyDialog

private:
    // PNX: handler declarations for BuyDialog
    void OnOk( wxCommandEvent &event );
    wxDECLARE_EVENT_TABLE();
};

// PNX: event table for BuyDialog

wxBEGIN_EVENT_TABLE(BuyDialog, wxDialog)
wxEND_EVENT_TABLE()

// PNX: handler implementations for BuyDialog

void BuyDialog::OnOk( wxCommandEvent &event )
{
}
)";

TEST(CppNameSpelling, AClassTheSourceAloneDeclaresTakesItsLines)
{
    MergeTexts texts;
    texts.language = CodeLanguage::Cpp;
    texts.headerName = "buy.h";
    texts.sourceName = "buy.cpp";
    texts.SetLines(MarkerFile::CppHeader, TextLines(kFrameHeader));
    texts.SetLines(MarkerFile::CppSource, TextLines(kDialogInSource));
    // Answers for two names. For others it returns false and leaves the lines as they were.
    texts.included = [header = texts.Header()](const wxString& path, SourceLines* lines) {
        if (path == "buy.h")
            *lines = header;
        else if (path == "shop_pnx.h")
            *lines = TextLines(kGenerated);
        return path == "buy.h" || path == "shop_pnx.h";
    };
    const MergeResult handler = MergeHandler(texts, kBuy);
    ASSERT_TRUE(handler.Ok()) << handler.message;
    ASSERT_EQ(handler.blocks.size(), 3u);
    // The declaration below the class's marker in the source (line 11),
    // the entry above the table's end (line 19), the body below the
    // implementations marker (line 21): as indexes, 11, 18 and 21.
    std::vector<std::pair<int, std::string>> placed;
    for (const MergeBlock& block : handler.blocks) {
        // buy.h has markers of the same kinds, but they are ShopFrame's. A wizard that looked in
        // the header first and didn't compare the class would put the declaration there.
        EXPECT_EQ(block.file, MarkerFile::CppSource);
        placed.push_back({block.at, block.lines.at(block.lines.size() > 1 ? 1 : 0).ToStdString()});
    }
    // The three places are counted in the source as it was before the merge. None allows for the
    // lines the others add, so code that writes the blocks in one after another has to reckon with
    // that shift.
    EXPECT_EQ(placed, (std::vector<std::pair<int, std::string>>{
                          {11, "    void OnBuy( wxCommandEvent &event );"},
                          {18, "    EVT_BUTTON( ID_BUY, BuyDialog::OnBuy )"},
                          {21, "void BuyDialog::OnBuy( wxCommandEvent &event )"}}));
    // The carets must follow the lines: one in buy.h would lead the user to a file in which
    // nothing was written.
    for (const MergeCaret& caret : handler.carets)
        EXPECT_EQ(caret.file, MarkerFile::CppSource);

    const MergeResult getter = MergeGetter(texts, {"BuyDialog", "wxTextCtrl", "ID_NAME", "GetNameCtrl", ""});
    ASSERT_TRUE(getter.Ok()) << getter.message;
    ASSERT_EQ(getter.blocks.size(), 1u);
    EXPECT_EQ(getter.blocks[0].file, MarkerFile::CppSource);
    EXPECT_EQ(getter.blocks[0].at, 8);
    EXPECT_EQ(getter.blocks[0].lines.at(0),
              "    wxTextCtrl* GetNameCtrl()  { return (wxTextCtrl*) FindWindow( ID_NAME ); }");
}

// Two classes whose dialog-function markers name one function: the first,
// as the file reads, is the one the wizards pre-select.
TEST(CppNameSpelling, TheFirstClassOfADialogFunctionIsPreselected)
{
    // The order of these two lines is what is tested: both name BuyDialogFunc, and QuickBuyDialog
    // would come out if the later one won.
    const SourceLines lines = TextLines("    // PNX: dialog function BuyDialogFunc for BuyDialog\n"
                                        "    // PNX: dialog function BuyDialogFunc for QuickBuyDialog\n");
    EXPECT_EQ(ClassOfDialogFunction(CollectDialogFunctions(lines), "BuyDialogFunc"), "BuyDialog");
}

// Which toolkit header declares which name, as g++ finds them in the
// toolkit's 3.2 headers.
struct ToolkitHeaderCase
{
    const char* header;
    const char* name;
    // False is also expected where the toolkit has the name but this header doesn't bring it in.
    bool declares;
};

// The false rows matter as much as the true ones: a header wrongly said to declare a name leads to
// code that doesn't compile, and one wrongly said not to makes the wizard refuse. What a header
// includes counts as its own: wx/button.h has wxCommandEvent and wxPoint, but no wxTextCtrl, and
// wx/wx.h has no wxListEvent. For a header it doesn't know, wx/unknown.h, the answer is false.
const ToolkitHeaderCase kToolkitHeaderCases[] = {
    {"wx/wx.h", "wxPanel", true},           {"wx/wx.h", "EVT_BUTTON", true},
    {"wx/wx.h", "wxListEvent", false},      {"wx/wx.h", "wxStaticLine", false},
    {"wx/wxprec.h", "wxPaintDC", true},     {"wx/listctrl.h", "wxListEvent", true},
    {"wx/listctrl.h", "EVT_LIST_ITEM_SELECTED", true},
    {"wx/dialog.h", "wxPanel", false},      {"wx/dialog.h", "wxDEFAULT_DIALOG_STYLE", true},
    {"wx/scrolwin.h", "wxPanel", true},     {"wx/button.h", "EVT_BUTTON", true},
    {"wx/button.h", "wxCommandEvent", true}, {"wx/button.h", "wxPoint", true},
    {"wx/button.h", "wxID_CANCEL", true},   {"wx/button.h", "wxPaintDC", false},
    {"wx/button.h", "wxTextCtrl", false},   {"wx/frame.h", "wxDialog", false},
    {"wx/string.h", "wxString", false},     {"wx/unknown.h", "wxWindow", false},
};

TEST(CppToolkitHeaders, EachHeaderDeclaresItsNames)
{
    for (const ToolkitHeaderCase& c : kToolkitHeaderCases)
        EXPECT_EQ(ToolkitHeaderDeclares(c.header, c.name), c.declares) << c.header << " " << c.name;
    // The header that a refusal can advise: the class's own for wxPanel, the one it shares with
    // its control for wxListEvent, and wx/wx.h for wxPoint.
    EXPECT_EQ(ToolkitHeaderFor("wxPanel"), "wx/panel.h");
    EXPECT_EQ(ToolkitHeaderFor("wxListEvent"), "wx/listctrl.h");
    EXPECT_EQ(ToolkitHeaderFor("wxPoint"), "wx/wx.h");
}

// The bases a class's head names, as the speller looks through them.
TEST(CppNameSpelling, AClassHeadNamesItsBases)
{
    // The names come out as a lookup needs them: access words, virtual, comments and template
    // arguments are gone, a qualifier such as ns:: stays. The commas inside Base<int,
    // std::pair<int, int>> don't part two bases, and its >> closes two lists at once. A base that
    // is the template's own parameter comes out as T, with no argument put in its place.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"class Shop: public wxDialog\n{\n};\n", {"wxDialog"}},
        {"class Shop : public Base<int, std::pair<int, int>>, protected virtual ns::Mixin\n{\n};\n",
         {"Base", "ns::Mixin"}},
        {"struct Shop\n    : Base /* the first */,\n      private Other // and another\n{\n};\n", {"Base", "Other"}},
        {"class Shop\n{\n};\n", {}},
        {"template <class T> class Shop: public T\n{\n};\n", {"T"}},
    };
    for (const auto& [text, expected] : cases) {
        // Kept in a variable because the lines are needed twice: to find the class, and again to
        // read the bases from its head.
        const SourceLines lines = TextLines(text);
        const SourceStructure reading = ReadCppStructure(lines);
        // Ends the test when no class was found, since front() on an empty list is undefined.
        ASSERT_FALSE(reading.classes.empty()) << text;
        std::vector<std::string> bases;
        for (const wxString& base : CppClassBases(lines, reading.classes.front()))
            bases.push_back(base.ToStdString());
        EXPECT_EQ(bases, expected) << text;
    }
}

// The long form a name takes where the lookup can't prove a shorter one.
TEST(CppNameSpelling, NamesAreQualifiedFromTheGlobalNamespace)
{
    const struct
    {
        // The namespaces from the outermost inwards. An empty list means the global namespace,
        // which leaves just "::" before the name.
        std::vector<wxString> declared;
        const char* expected;
    } cases[] = {
        {{}, "::ID_BUY"},
        {{"shop_ids"}, "::shop_ids::ID_BUY"},
        {{"shop", "ids"}, "::shop::ids::ID_BUY"},
    };
    // The leading "::" is what makes the long form certain: shop::ids::ID_BUY without it could be
    // caught by a nearer namespace that is also called shop, while "::shop" starts from the global
    // one.
    for (const auto& c : cases)
        EXPECT_EQ(CppNameFromGlobal(c.declared, "ID_BUY"), c.expected);
}

}  // namespace
