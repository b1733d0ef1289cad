// What the wizards read in a user's C++ file: each class with the lines it
// spans and the names its own body binds, the names at namespace level,
// the member functions defined outside their class, and the doubts.
#include "reading/SourceStructure.h"
#include "structure_test_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "Name head-end: member member ...", heads and ends counted from 1, the
// end the class's last line.
std::string Classes(const SourceStructure& read)
{
    std::string out;
    // Classes come out in the order the reader stored them, and the expected strings fix that
    // order: a nested class follows its outer one, as in "Shop 1-5: ... | Row 2-2: OnBuy".
    for (const DeclaredClass& declared : read.classes) {
        // The head is an index from 0 and needs the +1, while the end is already the index just
        // past the last line, which equals that line's number from 1. Row on a text's second line
        // has head 1 and end 2 and prints as "2-2". An unnamed struct leaves its name empty, so
        // its entry starts with the space, as in " 3-3: a".
        out += (out.empty() ? "" : " | ") + declared.name.utf8_string() + " " + std::to_string(declared.head + 1) +
               "-" + std::to_string(declared.end) + ":";
        for (const DeclaredName& member : declared.members)
            out += " " + member.name.utf8_string();
    }
    return out;
}

// Joins the names with single spaces in stored order, keeping duplicates. An empty name in first
// place would leave no trace in the result.
std::string Names(const std::vector<DeclaredName>& names)
{
    std::string out;
    for (const DeclaredName& name : names)
        out += (out.empty() ? "" : " ") + name.name.utf8_string();
    return out;
}

// Each row must match in full, order and duplicates included, and must raise no doubt.
TEST(CppStructure, ReadsClassesMembersAndNames)
{
    struct Case
    {
        const char* what;
        const char* file;
        const char* classes;
        // Expected topNames as Names joins them; an empty string means that none may be found.
        const char* top;
        const char* definitions;
    };
    const Case cases[] = {
        {"struct with inline handlers", "struct BuyDialog : wxDialog {\n    void OnBuy(wxCommandEvent& e) { e.Skip(); }\n"
                                        "    const wxString& GetName() const;\n};",
         "BuyDialog 1-4: OnBuy GetName", "BuyDialog", ""},
        {"export macro and attributes in the head", "class SHOP_API OrderDialog\n    : public wxDialog\n{\n"
                                                     "    int m_count{0}, *m_p;\n    wxDECLARE_EVENT_TABLE();\n};",
         "OrderDialog 1-6: m_count m_p sm_eventTableEntries GetEventTable GetEventHashTable sm_eventTable "
         "sm_eventHashTable",
         "OrderDialog", ""},
        {"the toolkit's class head", "class WXDLLIMPEXP_CORE wxDialog : public wxDialogBase\n{\n    wxDialog();\n"
                                     "    ~wxDialog();\n    bool operator==(const wxDialog&) const;\n};",
         "wxDialog 1-6: wxDialog ~wxDialog operator==", "wxDialog", ""},
        {"a nested struct's members stay its own", "class Shop {\n    struct Row { void OnBuy(); };\n"
                                                   "    enum { ID_BUY = 1, ID_SELL };\n    void OnSell();\n};",
         "Shop 1-5: Row ID_BUY ID_SELL OnSell | Row 2-2: OnBuy", "Shop", ""},
        {"alternative heads under #if", "class Shop {\n#if wxCHECK_VERSION(3, 1, 3)\n"
                                        "    void OnDpi(wxDPIChangedEvent& e) {\n#else\n    void OnDpi(wxSizeEvent& e) {\n"
                                        "#endif\n        e.Skip();\n    }\n};\nclass Next {};",
         "Shop 1-9: OnDpi OnDpi | Next 10-10:", "Shop Next", ""},
        {"namespace level", "namespace shop {\nenum class Colour : int { Red };\ntypedef struct { int a; } Plain, *PPlain;\n"
                            "using Alias = int;\nstatic void Helper(int) {}\nint (*handler)(int);\n}",
         " 3-3: a", "shop Colour Plain PPlain Alias Helper handler", ""},
        {"definitions outside the class", "Shop::Shop(wxWindow* parent) : wxDialog(parent, -1, \"{\"), m_n{1} { }\n"
                                          "void Shop::OnBuy(wxCommandEvent&) {\n}\nvoid Outer::Inner::f() {}",
         "", "", "Shop::Shop Shop::OnBuy Outer::Inner::f"},
        {"macros at namespace level", "wxBEGIN_EVENT_TABLE(Shop, wxDialog)\n    EVT_BUTTON(ID_BUY, Shop::OnBuy)\n"
                                      "wxEND_EVENT_TABLE()\nwxDEFINE_EVENT(EVT_PAID, wxCommandEvent);\n"
                                      "wxIMPLEMENT_APP(ShopApp);\nbool ShopApp::OnInit() { return true; }",
         "", "EVT_PAID wxCreateApp wxGetApp wxTheAppInitializer main",
         "Shop::GetEventTable Shop::GetEventHashTable ShopApp::OnInit"},
        {"the toolkit's macros and deprecation wrappers in a class body",
         "class Page : public WidgetsPage {\n    DECLARE_WIDGETS_PAGE(Page)\n    wxDEPRECATED( void OnOld(int) );\n"
         "    wxDEPRECATED_MSG(\"use OnNew\")\n    void OnLegacy();\n    wxDEPRECATED_CONSTRUCTOR( Page(int n) );\n"
         "    wxDEPRECATED_INLINE( int GetOld() const, return 1; )\n    WX_DEFINE_ARRAY_PTR(int*, Rows);\n"
         "    wxDEPRECATED_CONSTRUCTOR\n    (\n        Page(const char* name)\n    )\n    { }\n"
         "    wxDEPRECATED( operator wxList&() );\n};",
         "Page 1-15: ms_infoPage GetPageInfo OnOld OnLegacy Page GetOld Rows wxBaseArrayForRows Page operator wxList",
         "Page", ""},
        {"the toolkit's macros and deprecation wrappers at namespace level",
         "WX_DECLARE_STRING_HASH_MAP(int, Prices);\nwxDEPRECATED( void OldHelper() );\n"
         "wxIMPLEMENT_DYNAMIC_CLASS(Shop, wxDialog)",
         "", "Prices Prices_wxImplementation_HashTable Prices_wxImplementation_KeyEx Prices_wxImplementation_Pair OldHelper",
         "Shop::GetClassInfo Shop::wxCreateObject"},
    };
    for (const Case& c : cases) {
        const SourceStructure read = ReadCppStructure(TextLines(c.file));
        // EXPECT rather than ASSERT lets a failing row still report its other lists and the rows
        // after it run.
        EXPECT_EQ(Classes(read), c.classes) << c.what;
        EXPECT_EQ(Names(read.topNames), c.top) << c.what;
        EXPECT_EQ(Names(read.definitions), c.definitions) << c.what;
        EXPECT_TRUE(read.doubts.empty()) << c.what;
    }
}

// Checks only the first doubt of each text, by its line and a part of its reason.
TEST(CppStructure, DoubtsWhatItCantReadForSure)
{
    struct Case
    {
        const char* file;
        int line;  // counted from 1
        // A piece of the reason's text, not the whole wording.
        const char* reason;
    };
    const Case cases[] = {
        {"class Shop {\n#ifdef USE_ROWS\n    struct Row {\n#endif\n    void OnBuy();\n};", 2, "#if"},
        {"class Shop {\n    SHOP_MEMBERS(Buy)\n    void OnSell();\n};", 2, "SHOP_MEMBERS"},
        {"void f() {}\n}\nclass Shop {};", 2, "closing brace"},
    };
    for (const Case& c : cases) {
        const SourceStructure read = ReadCppStructure(TextLines(c.file));
        // ASSERT ends the test here, since front() on an empty list is undefined; the rows after a
        // failing one then don't run.
        ASSERT_FALSE(read.doubts.empty()) << c.file;
        EXPECT_EQ(read.doubts.front().line + 1, c.line) << c.file;
        // Find gives a position, and 0 is a match at the very start, so the result is compared
        // with wxNOT_FOUND rather than taken as true or false.
        EXPECT_NE(read.doubts.front().reason.Find(c.reason), wxNOT_FOUND) << c.file;
    }
}

}  // namespace
