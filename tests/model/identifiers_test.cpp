// The one rule for names that reach generated code: identifiers in C++,
// Python, Perl and C# at once, no keyword of any of them, no name the
// toolkit defines but its stock identifiers, and the pieces of a style text.
#include "model/Identifiers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/defs.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const CodeNameKind kId = CodeNameKind::IdName;
const CodeNameKind kBitmap = CodeNameKind::BitmapId;
const CodeNameKind kFunction = CodeNameKind::FunctionName;
const CodeNameKind kVariable = CodeNameKind::VariableName;
const CodeNameKind kClass = CodeNameKind::ClassName;

}  // namespace

TEST(Identifiers, NamesThatNoOutputLanguageCanHoldAreRefusedWithTheReason)
{
    struct Case
    {
        const char* name;  // UTF-8
        CodeNameKind kind;
        const char* reason;  // a part of the message; null: accepted
    };
    const Case cases[] = {
        // What a new user types.
        {"ID SPACE", kId, "holds a blank"},
        {"1ID", kId, "begins with a digit"},
        {"ID-X", kId, "holds \"-\""},
        {"ID\"Q", kId, "holds \"\"\""},
        {"\xc3\x84ID", kId, "holds \"\xc3\x84\""},
        {"class", kId, "keyword of C++, Python and C#"},
        {"", kFunction, "empty"},
        {"my menu bar", kFunction, "holds a blank"},
        {"My icons", kFunction, "holds a blank"},
        {" ", kFunction, "holds a blank"},
        {"Tab\there", kVariable, "a tab"},
        {"wxID_ANY + system(\"rm\")", kId, "holds a blank"},
        // Keywords of each language, and names the generated code uses.
        {"True", kVariable, "keyword of Python"},
        {"lambda", kFunction, "keyword of Python"},
        {"sub", kFunction, "keyword of Perl"},
        {"time", kFunction, "keyword of Perl"},
        {"lock", kId, "keyword of Perl and C#"},
        {"nullptr", kId, "keyword of C++"},
        {"foreach", kClass, "keyword of Perl and C#"},
        {"NULL", kId, "used by the generated code"},
        {"parent", kId, "used by the generated code"},
        {"item12", kId, "used by the generated code"},
        {"strs3", kVariable, "used by the generated code"},
        {"Button", kFunction, "used by the generated code"},
        {"__init", kFunction, "kept for the C++ compiler"},
        {"_Upper", kId, "kept for the C++ compiler"},
        {"A__B", kId, "kept for the C++ compiler"},
        {"_", kVariable, "kept for the C++ compiler"},
        // The toolkit's names: its stock identifiers, the range markers and
        // the ids only some platforms use among them, are identifier names;
        // any other name it defines is refused; any other "wx" name is the
        // user's own.
        {"wxID_OK", kId, nullptr},
        {"wxID_ANY", kId, nullptr},
        {"wxID_HIGHEST", kId, nullptr},
        {"wxID_LOWEST", kId, nullptr},
        {"wxID_NONE", kId, nullptr},
        {"wxID_SEPARATOR", kId, nullptr},
        {"wxID_MDI_WINDOW_CASCADE", kId, nullptr},
        {"wxID_OSX_HIDE", kId, nullptr},
        {"wxID_NOPE", kId, nullptr},
        {"wxMY_ID", kId, nullptr},
        {"wxid_ok", kId, nullptr},
        {"wxMY_BMP", kBitmap, nullptr},
        {"wxMyDialogFunc", kFunction, nullptr},
        {"wxPanelEx", kClass, nullptr},
        {"wxm_sizer", kVariable, nullptr},
        {"wxOK", kId, "defined by the toolkit"},
        {"wxID_OK", kBitmap, "defined by the toolkit"},
        {"wxID_HIGHEST", kFunction, "defined by the toolkit"},
        {"wxTheApp", kFunction, "defined by the toolkit"},
        {"wxButton", kClass, "defined by the toolkit"},
        {"wxDefaultPosition", kVariable, "defined by the toolkit"},
        {"wxEXPAND", kBitmap, "defined by the toolkit"},
        {"wx", kFunction, "defined by the toolkit"},
        // Names that are fine everywhere.
        {"", kId, nullptr},
        {"", kBitmap, nullptr},
        {"ID_BUTTON", kId, nullptr},
        {"ID_class", kId, nullptr},
        {"Class", kClass, nullptr},
        {"CLASS", kFunction, nullptr},
        {"item", kVariable, nullptr},
        {"items2", kVariable, nullptr},
        {"item_3", kVariable, nullptr},
        {"_private", kFunction, nullptr},
        {"self", kFunction, nullptr},
        {"MyDialogFunc", kFunction, nullptr},
        {"x1", kId, nullptr},
    };
    for (const Case& c : cases) {
        const wxString name = wxString::FromUTF8(c.name);
        SCOPED_TRACE(name);
        const wxString fault = IdentifierFault(name, c.kind);
        if (!c.reason) {
            EXPECT_TRUE(fault.empty()) << fault;
            EXPECT_TRUE(IsCodeIdentifier(name, c.kind));
            continue;
        }
        EXPECT_NE(fault.Find(wxString::FromUTF8(c.reason)), wxNOT_FOUND) << fault;
        EXPECT_FALSE(IsCodeIdentifier(name, c.kind));
        // The message names what was typed.
        if (!name.empty()) {
            EXPECT_NE(fault.Find("\"" + name + "\""), wxNOT_FOUND) << fault;
        }
    }
}

TEST(Identifiers, StockIdentifiersCarryTheToolkitsValues)
{
    struct Case
    {
        const char* name;
        int value;  // 0: unknown
    };
    const Case cases[] = {
        {"wxID_OK", wxID_OK},     {"wxID_CANCEL", wxID_CANCEL}, {"wxID_ANY", wxID_ANY},
        {"wxID_EXIT", wxID_EXIT}, {"wxID_ABOUT", wxID_ABOUT},   {"wxID_ZOOM_OUT", wxID_ZOOM_OUT},
        {"wxID_HIGHEST", wxID_HIGHEST}, {"wxID_LOWEST", wxID_LOWEST}, {"wxID_NONE", wxID_NONE},
        {"wxID_OSX_HIDE", wxID_OSX_HIDE}, {"wxID_FILEDLGG", wxID_FILEDLGG},
        {"wxID_MDI_WINDOW_LAST", wxID_MDI_WINDOW_LAST},
        {"wxid_ok", 0},           {"ID_OK", 0},             {"wxID_NOPE", 0},
        {"wxOK", 0},              {"wxID_", 0},             {"wxID_OK_", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StockIdentifier* stock = FindStockIdentifier(c.name);
        if (c.value == 0) {
            EXPECT_EQ(stock, nullptr);
            continue;
        }
        ASSERT_NE(stock, nullptr);
        EXPECT_EQ(stock->value, c.value);
    }
}

namespace {

// The toolkit's wx/defs.h, found through the include directories wx-config
// gives the build.
std::string ToolkitDefsHeaderText()
{
    std::vector<std::string> dirs;
    if (FILE* pipe = popen("wx-config --cxxflags 2>/dev/null", "r")) {
        char buffer[4096];
        std::string flags;
        while (fgets(buffer, sizeof buffer, pipe))
            flags += buffer;
        pclose(pipe);
        std::istringstream words(flags);
        for (std::string word; words >> word;)
            if (word.rfind("-I", 0) == 0)
                dirs.push_back(word.substr(2));
    }
    dirs.push_back("/usr/include/wx-3.2");
    for (const std::string& dir : dirs) {
        std::ifstream in(dir + "/wx/defs.h");
        if (in)
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return std::string();
}

}  // namespace

// The program's list is the toolkit's enum of standard identifiers, whole:
// every enumerator of wxStandardID in wx/defs.h, and nothing else.
TEST(Identifiers, StockIdentifiersAreTheHeadersStandardIds)
{
    const std::string defs = ToolkitDefsHeaderText();
    ASSERT_FALSE(defs.empty()) << "wx/defs.h not found";
    const size_t start = defs.find("enum wxStandardID");
    ASSERT_NE(start, std::string::npos);
    const size_t end = defs.find("};", start);
    ASSERT_NE(end, std::string::npos);
    std::set<std::string> header;
    const std::regex enumerator(R"(^\s*(wxID_[A-Za-z0-9_]+)\s*[=,\n])");
    std::istringstream lines(defs.substr(start, end - start));
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        line += '\n';
        if (std::regex_search(line, match, enumerator))
            header.insert(match[1]);
    }
    EXPECT_GT(header.size(), 100u);
    EXPECT_TRUE(header.count("wxID_HIGHEST") && header.count("wxID_LOWEST") && header.count("wxID_NONE"));

    std::set<std::string> program;
    const char* previous = "";
    for (const StockIdentifier* s = StockIdentifiersBegin(); s != StockIdentifiersEnd(); ++s) {
        // In byte order, once each: the lookup searches by halves.
        EXPECT_LT(std::strcmp(previous, s->name), 0) << s->name;
        previous = s->name;
        program.insert(s->name);
        EXPECT_EQ(FindStockIdentifier(s->name), s);
    }
    EXPECT_EQ(program, header);
}

// The toolkit's names that no user's name may take, beside the user's own.
TEST(Identifiers, ToolkitNamesAreKnownAndTheUsersOwnAreNot)
{
    for (const char* name : {"wx", "wxButton", "wxOK", "wxTheApp", "wxDefaultPosition", "wxEXPAND", "wxID_HIGHEST",
                             "wxMessageBox", "wxT", "wxGrid", "wxSpinCtrl", "wxTR_HAS_BUTTONS"})
        EXPECT_TRUE(IsToolkitName(name)) << name;
    for (const char* name : {"wxMY_BMP", "wxMY_ID", "wxMyDialogFunc", "wxid_ok", "wxButtonEx", "wxOK2", "w", "x",
                             "ID_OK", "Button", ""})
        EXPECT_FALSE(IsToolkitName(name)) << name;
}

TEST(Identifiers, StyleTextIsToolkitNamesOrIdentifiersBetweenBars)
{
    struct Case
    {
        const char* text;
        const char* reason;  // null: accepted
    };
    const Case cases[] = {
        {"wxNO_BORDER", nullptr},
        {"wxNO_BORDER|wxWANTS_CHARS", nullptr},
        {" wxNO_BORDER | wxWANTS_CHARS ", nullptr},
        {"MY_OWN_FLAG|wxTE_RICH2", nullptr},
        {"wxA||wxB", "empty piece"},
        {"|wxNO_BORDER", "empty piece"},
        {"wxNO_BORDER|", "empty piece"},
        {"wxNO_BORDER| |wxHSCROLL", "empty piece"},
        {" ", "empty piece"},
        {"wx", "no style name of the toolkit"},
        {"wxNo_border", "no style name of the toolkit"},
        {"wxNO-BORDER", "no style name of the toolkit"},
        {"wxNO_BORDER); system(\"rm", "no style name of the toolkit"},
        {"0x100", "begins with a digit"},
        {"MY FLAG", "holds a blank"},
        {"class", "keyword of C++, Python and C#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const wxString fault = StyleTextFault(c.text);
        if (c.reason)
            EXPECT_NE(fault.Find(c.reason), wxNOT_FOUND) << fault;
        else
            EXPECT_TRUE(fault.empty()) << fault;
    }
}

// Bitmap lists export one file per bitmap named after the function: on a
// file system that ignores case "Icons" and "icons" would be one file.
TEST(Identifiers, FunctionNamesAreTheSameWhateverTheCase)
{
    EXPECT_TRUE(SameFunctionName("MyIcons", "myicons"));
    EXPECT_TRUE(SameFunctionName("MyIcons", "MyIcons"));
    EXPECT_FALSE(SameFunctionName("MyIcons", "MyIcons2"));
    EXPECT_FALSE(SameFunctionName("My_Icons", "MyIcons"));
}
