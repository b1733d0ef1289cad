// The one rule for names that reach generated code: identifiers in C++,
// Python, Perl and C# at once, no keyword of any of them, the "wx" prefix
// only for the toolkit's stock identifiers, and the pieces of a style text.
#include "model/Identifiers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/defs.h>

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
        {"wxID_ANY + system(\"rm\")", kId, "begins with \"wx\""},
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
        // The toolkit's prefix.
        {"wxID_OK", kId, nullptr},
        {"wxID_ANY", kId, nullptr},
        {"wxID_NOPE", kId, "no stock identifier"},
        {"wxID_HIGHEST", kId, "no stock identifier"},
        {"wxMY_ID", kId, "begins with \"wx\""},
        {"wxid_ok", kId, "begins with \"wx\""},
        {"wxID_OK", kBitmap, "begins with \"wx\""},
        {"wxID_OK", kFunction, "begins with \"wx\""},
        {"wxPanelEx", kClass, "begins with \"wx\""},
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
        // Only what the C++ toolkit, wxPython and wxPerl all have.
        {"wxID_OSX_HIDE", 0},     {"wxID_CDROM", 0},            {"wxID_LOWEST", 0},
        {"wxid_ok", 0},           {"ID_OK", 0},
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
