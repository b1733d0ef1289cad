// What the wizards read in a user's C++ file: each class with the lines it
// spans and the names its own body binds, the names at namespace level,
// the member functions defined outside their class, and the doubts.
#include "reading/cpp/CppStructureTokens.h"
#include "reading/text/SourceStructure.h"
#include "reading/structure_test_lines.h"
#include "support/WorkAtScale.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// "Name head-end: member member ...", heads and ends counted from 1, the
// end the class's last line.
std::string Classes(const SourceStructure& read)
{
    std::string out;
    for (const DeclaredClass& declared : read.classes) {
        out += (out.empty() ? "" : " | ") + declared.name.utf8_string() + " " + std::to_string(declared.head + 1) +
               "-" + std::to_string(declared.end) + ":";
        for (const DeclaredName& member : declared.members)
            out += " " + member.name.utf8_string();
    }
    return out;
}

std::string Names(const std::vector<DeclaredName>& names)
{
    std::string out;
    for (const DeclaredName& name : names)
        out += (out.empty() ? "" : " ") + name.name.utf8_string();
    return out;
}

TEST(CppStructure, ReadsClassesMembersAndNames)
{
    struct Case
    {
        const char* what;
        const char* file;
        const char* classes;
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
        // Template arguments the head never closes end with it.
        {"an unclosed \"<\" in a class head", "class Shop<Row : public wxDialog {\n    void OnBuy();\n};\nclass Next {};",
         "Shop 1-3: OnBuy | Next 4-4:", "Shop Next", ""},
        {"namespace level", "namespace shop {\nenum class Colour : int { Red };\ntypedef struct { int a; } Plain, *PPlain;\n"
                            "using Alias = int;\nstatic void Helper(int) {}\nint (*handler)(int);\n}",
         " 3-3: a", "shop Colour Plain PPlain Alias Helper handler", ""},
        {"definitions outside the class", "Shop::Shop(wxWindow* parent) : wxDialog(parent, -1, \"{\"), m_n{1} { }\n"
                                          "void Shop::OnBuy(wxCommandEvent&) {\n}\nvoid Outer::Inner::f() {}",
         "", "", "Shop::Shop Shop::OnBuy Outer::Inner::f"},
        {"defaulted definitions outside the class", "Shop::~Shop() = default;\nShop::Shop()\n    = default;\n"
                                                    "Shop& Shop::operator=(const Shop&) = delete;\nint Shop::s_count;",
         "", "", "Shop::~Shop Shop::Shop Shop::operator="},
        {"a macro alone on a line before a declaration", "QT_BEGIN_NAMESPACE\n\nnamespace Ui {\nclass Shop;\n}\n"
                                                         "QT_END_NAMESPACE\nusing namespace std;\nQT_BEGIN_NAMESPACE\n"
                                                         "class Cart;\nclass Row {\n    Q_GADGET;\n    int m_a;\n};",
         "Row 10-13: staticMetaObject qt_check_for_QGADGET_macro QtGadgetHelper qt_static_metacall m_a", "Ui Row", ""},
        {"inherited constructors", "class Shop : public QObject {\n    using QObject::QObject;\n    using Base::Helper;\n};",
         "Shop 1-4: Shop Helper", "Shop", ""},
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
        // Qt's macros, written without a semicolon before an access label
        // or a member.
        {"Q_OBJECT and its kin before a label", "class Shop : public QObject {\n    Q_OBJECT\n"
                                                "    Q_PROPERTY(int count READ count)\npublic:\n    void OnBuy();\n};",
         "Shop 1-6: staticMetaObject metaObject qt_metacast qt_metacall tr trUtf8 qt_static_metacall QPrivateSignal "
         "OnBuy",
         "Shop", ""},
        {"Q_OBJECT on a line of its own before a member", "class Shop {\n    Q_OBJECT\n    int m_count;\n};",
         "Shop 1-4: staticMetaObject metaObject qt_metacast qt_metacall tr trUtf8 qt_static_metacall QPrivateSignal "
         "m_count",
         "Shop", ""},
        {"Qt's translation functions and flags", "class Shop {\n    Q_DECLARE_TR_FUNCTIONS(Shop)\n"
                                                 "    Q_DECLARE_FLAGS(Options, Option)\n};",
         "Shop 1-4: tr trUtf8 Options", "Shop", ""},
        {"an enum that is a declaration's type", "class Boat {\n    enum wxKeyCode GetKey() const;\n"
                                                 "    enum Movement { Up };\n    enum Movement m_way;\n};\n"
                                                 "enum Boat::Movement Boat::currentDirection() const { return Up; }\n"
                                                 "void Boat::Row() { if (this) return; }",
         "Boat 1-5: GetKey Movement Up m_way", "Boat", "Boat::currentDirection Boat::Row"},
        {"template arguments comparing in parentheses", "struct Shop {\n"
                                                        "    std::array<int, (sizeof(long) < 8 ? 8 : 16)> GetBuy() const;\n"
                                                        "    void OnBuy();\n};",
         "Shop 1-4: GetBuy OnBuy", "Shop", ""},
        {"names in parentheses, and override and final as names",
         "typedef void (Fl_Callback)(Fl_Widget*, void*);\nclass BuyDialog {\n    void (OnGift)(wxCommandEvent&);\n"
         "    void override();\n    int final;\n    void OnSell() override final;\n};\n"
         "void (BuyDialog::OnGift)(wxCommandEvent& e) {\n}",
         "BuyDialog 2-7: OnGift override final OnSell", "Fl_Callback BuyDialog", "BuyDialog::OnGift"},
        {"a calling convention's attribute in a pointer's parentheses",
         "typedef long (__attribute__((stdcall)) *WXWNDPROC)(int);\nvoid (__attribute__((cdecl)) *g_handler)(int);",
         "", "WXWNDPROC g_handler", ""},
        {"a macro's call in an extern declaration", "extern WXDLLIMPEXP_DATA_CORE(wxSize) wxDefaultSize;\n"
                                                   "extern Shop_Data(const int) g_count;\n"
                                                   "extern WXDLLIMPEXP_DATA_CORE(const wxTreeListItem) wxTLI_FIRST;",
         "", "wxDefaultSize g_count wxTLI_FIRST", ""},
        {"digraphs", "struct Shop <%\n    void OnBuy();\n    int m_rows<:3:>;\n%>;\n"
                     "void Shop::OnSell() <% if (a) <% %> %>\nvoid Shop::OnPay() {}",
         "Shop 1-4: OnBuy m_rows", "Shop", "Shop::OnSell Shop::OnPay"},
        // The file's own macros are expanded where it uses them.
        {"the file's own macros",
         "#define SHOP_HANDLER(name) void name(wxCommandEvent& event)\n"
         "#define DECLARE_TRACE(n) void n(const char* s) const { (void)s; }\n"
         "#define SHOP_NONCOPYABLE(c) c(const c&) = delete; \\\n    c& operator=(const c&) = delete;\n"
         "#define SHOP_EVENTS(...) __VA_ARGS__\n#define SHOP_GETTER(n) int Get##n() const { return #n[0]; }\n"
         "#define SHOP_MEMBERS int m_a; SHOP_HANDLER(OnMembers);\n#define Ticket wxString\n"
         "class Shop {\n    SHOP_HANDLER(OnBuy);\n    DECLARE_TRACE(Trace)\n    SHOP_NONCOPYABLE(Shop)\n"
         "    SHOP_EVENTS(void OnA(); void OnB();)\n    SHOP_GETTER(Count);\n    SHOP_MEMBERS\n    void OnSell();\n};",
         "Shop 9-17: OnBuy Trace Shop operator= OnA OnB GetCount m_a OnMembers OnSell",
         "SHOP_HANDLER DECLARE_TRACE SHOP_NONCOPYABLE SHOP_EVENTS SHOP_GETTER SHOP_MEMBERS Ticket Shop", ""},
        {"a class a macro's call over two lines defines", "#define SHOP_CLASS(name, base) \\\n"
                                                           "    class name : public base { public: void OnBuy(); };\n"
                                                           "SHOP_CLASS(Shop,\n    wxDialog)\nint after;",
         "Shop 3-4: OnBuy", "SHOP_CLASS Shop after", ""},
        {"a value a macro the branches define otherwise stands for",
         "#ifdef __WXUNIVERSAL__\n#define FAMILY UNIVERSAL\n#else\n#define FAMILY NATIVE\n#endif\n"
         "IMPLEMENT_WIDGETS_PAGE(Page, FAMILY);\nint g_family = FAMILY;",
         "", "FAMILY FAMILY g_family", ""},
        {"the file's macro for event table entries",
         "#define MENU_LINK(name) EVT_MENU(Tree_##name, MyFrame::On##name)\nwxBEGIN_EVENT_TABLE(MyFrame, wxFrame)\n"
         "    MENU_LINK(Quit)\n    MENU_LINK(About)\nwxEND_EVENT_TABLE()",
         "", "MENU_LINK", "MyFrame::GetEventTable MyFrame::GetEventHashTable"},
        {"a macro the file defines unless something else has",
         "#ifndef SHOP_API\n#define SHOP_API __attribute__((visibility(\"default\")))\n#endif\n"
         "class SHOP_API Shop {\n    int m_a;\n};",
         "Shop 4-6: m_a", "SHOP_API Shop", ""},
        {"macros that stand for each other, and one undefined",
         "#define A B\n#define B A\nint A;\n#define C(x) int x;\n#undef C\nC(d);", "", "A B A C", ""},
        // Code the compiler never reads.
        {"#if 0 and the #else of #if 1",
         "#if 0\nclass Old { void OnPay(); };\n#endif\nclass Shop {\n#if 0\n    void OnPay(wxCommandEvent&);\n"
         "    if (x) {\n#elif SHOP_NEW\n    void OnNew();\n#else\n    void OnElse();\n#endif\n#if (1)\n"
         "    void OnOne();\n#else\n    void OnTwo() {\n#endif\n};",
         "Shop 4-18: OnNew OnElse OnOne", "Shop", ""},
        // A macro the branches of an #if define otherwise where it can't
        // make the names: a class head's specifier, a base, and in
        // "#ifndef NAME" NAME itself.
        {"a varying macro among a class head's specifiers and in its bases",
         "#ifdef _MSC_VER\n#define SHOP_BASES __multiple_inheritance\n#define SHOP_BASE wxGenericTreeCtrl\n#else\n"
         "#define SHOP_BASES\n#define SHOP_BASE wxTreeCtrl\n#endif\nclass SHOP_API SHOP_BASES Shop;\n"
         "class SHOP_BASES Cart : public wxObject, public SHOP_BASE\n{\n    Cart(wxWindow* w) : SHOP_BASE(w) {}\n"
         "    int m_a;\n};\nclass SHOP_API SHOP_BASE;",
         "Cart 9-13: Cart m_a", "SHOP_BASES SHOP_BASE SHOP_BASES SHOP_BASE Cart", ""},
        {"a varying macro in #ifndef of its name",
         "#ifdef HAVE_WCSLEN\n#define wxCRT_StrlenW wcslen\n#endif\n#ifndef wxCRT_StrlenW\n"
         "SHOP_API size_t wxCRT_StrlenW(const wchar_t *s);\n#endif",
         "", "wxCRT_StrlenW wxCRT_StrlenW", ""},
        {"a varying macro in #ifndef of one it is only defined along with",
         "#ifdef _MSC_VER\n#define wxCRT_StrtollA _strtoi64\n#define wxCRT_StrtoullA _strtoui64\n#elif HAVE_STRTOULL\n"
         "#ifdef HAVE_STRTOLL\n#define wxCRT_StrtollA strtoll\n#define wxCRT_StrtoullA strtoull\n#endif\n#endif\n"
         "#ifndef wxCRT_StrtollA\nlong long wxCRT_StrtollA(const char* s);\nunsigned long long wxCRT_StrtoullA(const char* s);\n"
         "#endif",
         "", "wxCRT_StrtollA wxCRT_StrtoullA wxCRT_StrtollA wxCRT_StrtoullA wxCRT_StrtollA wxCRT_StrtoullA", ""},
        // An unnamed class in a class: its declarator is the enclosing
        // class's member, as are an anonymous union's members.
        {"an unnamed struct as a member's type, and an anonymous union",
         "class Renderer {\n    struct {\n        int a;\n    } m_itemMaterial;\n    union { int b; float c; };\n"
         "    void Draw();\n};",
         "Renderer 1-7: m_itemMaterial b c Draw", "Renderer", ""},
        // Alternative heads of one class: the first is its head (the
        // wizards ask the head only for the namespaces it stands in).
        {"alternative class heads under #if",
         "#ifdef USE_MDI\nclass MyFrame : public wxMDIParentFrame\n#else\nclass MyFrame : public wxFrame\n#endif\n"
         "{\n    void OnQuit();\n};",
         "MyFrame 2-8: OnQuit", "MyFrame", ""},
        {"the C header's extern \"C\" for C++ only",
         "#ifdef __cplusplus\nextern \"C\" {\n#endif\nvoid shop_open(void);\n#if defined(__cplusplus)\n}\n#endif\n"
         "#ifndef __cplusplus\nstruct Old {\n#endif",
         "", "shop_open", ""},
        // A macro another header defines as an access specifier, spelled
        // as a label; after macros on a line of their own too.
        {"a label a macro spells",
         "class BuyDialog : public wxDialog {\nPRIVATE_UNLESS_TESTED:\n    void OnBuy(wxCommandEvent&);\n"
         "    unsigned m_flags : 3;\n    Q_OBJECT\nSHOP_SLOTS:\n    void OnSell();\n};",
         "BuyDialog 1-8: OnBuy m_flags staticMetaObject metaObject qt_metacast qt_metacall tr trUtf8 "
         "qt_static_metacall QPrivateSignal OnSell",
         "BuyDialog", ""},
        // The language's own assertion declares nothing, wherever it stands.
        {"static_assert", "static_assert(sizeof(int) >= 4, \"ints\");\nclass Shop {\n"
                          "    static_assert(sizeof(long) >= 4,\n        \"longs\");\n"
                          "    void OnBuy() { static_assert(true, \"\"); }\n    static_assert(1)\n;\n};\n"
                          "void Helper() { static_assert(1, \"x\"); }",
         "Shop 2-8: OnBuy", "Shop Helper", ""},
        // A backslash at a // comment's end (blanks after it too) goes on
        // with the comment onto the next line.
        {"a // comment that a backslash continues",
         "class BuyDialog {\n    // installed under C:\\Shop\\\n    void OnGift(wxCommandEvent&);\n"
         "    void OnBuy(); // see \\  \n    void OnSell();\n    // \\\n    // \\\n    int m_hidden;\n    int m_count;\n};\n"
         "#define SHOP_ROW 1 // a row \\\n    of the shop\nint g_after;",
         "BuyDialog 1-10: OnBuy m_count", "BuyDialog SHOP_ROW g_after", ""},
        // A macro of the toolkit's table that a macro of the file calls.
        {"a toolkit macro inside a macro of the file",
         "#define XS_DECLARE_CLONABLE_CLASS(name) \\\n    DECLARE_DYNAMIC_CLASS(name) \\\n"
         "    public: virtual wxObject* Clone() const { return new name(*this); }\n"
         "#define SHOP_COPYABLE(name) wxDECLARE_NO_ASSIGN_CLASS(name) name(const name&);\n"
         "class Shape : public wxObject {\n    XS_DECLARE_CLONABLE_CLASS(Shape)\n    SHOP_COPYABLE(Shape)\n"
         "    void OnDraw();\n};",
         "Shape 5-9: GetClassInfo ms_classInfo wxCreateObject Clone operator= Shape OnDraw",
         "XS_DECLARE_CLONABLE_CLASS SHOP_COPYABLE Shape", ""},
        // Objective-C++ in a branch for macOS declares nothing of C++.
        {"an Objective-C section",
         "class Shop {\n    void OnBuy();\n};\n#ifdef __WXOSX__\n@interface ShopView : NSView {\n    int count;\n}\n"
         "- (void)draw;\n@end\n@implementation ShopView\n- (void)draw:(NSRect)r {\n    if (r) { }\n}\n@end\n#endif\n"
         "void Shop::OnBuy()\n{\n}\nint g_after;",
         "Shop 1-3: OnBuy", "Shop g_after", "Shop::OnBuy"},
        // A class head written once per #if branch, its body closed once
        // after them: one class, whose members are those of every branch
        // and those after the #endif.
        {"a class head in each branch of #ifdef, closed by one brace",
         "#ifdef WITH_REMOTE\nclass BuyDialog : public wxDialog, public RemoteHandler {\n    int m_remote;\n#else\n"
         "class BuyDialog : public wxDialog {\n#endif\n    void OnBuy();\n    struct Row { int a; };\n};\n"
         "#if defined(A)\nstruct Cart {\n#elif defined(B)\nstruct Cart : Base {\n#else\nstruct Cart : Other {\n    int m_c;\n#endif\n"
         "};\nclass Next {};",
         "BuyDialog 2-9: m_remote OnBuy Row | Row 8-8: a | Cart 11-18: m_c | Next 19-19:",
         "BuyDialog BuyDialog Cart Cart Cart Next", ""},
        // Members whose type names its class key, and macros after a
        // member's name (attributes of another header): the member's name.
        {"a class key in a member's type, and macros after its name",
         "class Clock {\n    struct tm when_;\n    struct sockaddr_in addr_;\n    union Value value_;\n"
         "    int m_count SHOP_UNUSED;\n    wxString m_names[3] SHOP_NAMES;\n    int m GUARDED_BY(m_lock);\n"
         "    std::vector<int> m_rows PT_GUARDED_BY(m_lock) = {};\n    wxString GetName() const;\n"
         "    SHOP_API wxString GetTitle() const;\n    struct tm GetWhen() const;\n};\n"
         "struct tm g_when;\nunion Value g_value;\nint g_count SHOP_UNUSED;\nclass WXDLLIMPEXP_FWD_CORE wxWindow;\n"
         "class SHOP_API Cart;\nstruct Row;",
         "Clock 1-12: when_ addr_ value_ m_count m_names m m_rows GetName GetTitle GetWhen",
         "Clock g_when g_value g_count", ""},
        {"deprecation wrappers nested as deep as a header nests them",
         "class Shop {\n    wxDEPRECATED(wxDEPRECATED(wxDEPRECATED(wxDEPRECATED(wxDEPRECATED(wxDEPRECATED(wxDEPRECATED("
         "wxDEPRECATED(int m_a))))))));\n};",
         "Shop 1-3: m_a", "Shop", ""},
        // After a declarator that follows a comma, which holds no type, a
        // name written as macros are is a macro's too.
        {"macros after the names of later declarators",
         "class Shop {\n    int m_a, m_b SHOP_X;\n    int *m_c, m_d SHOP_Y(1), m_e[2] SHOP_Z;\n"
         "    int m_f, SHOP_G;\n};",
         "Shop 1-5: m_a m_b m_c m_d m_e m_f SHOP_G", "Shop", ""},
        {"an include guard that ends inside extern \"C\"",
         "// shop.h\n#ifndef SHOP_H\n#define SHOP_H\n#ifdef __cplusplus\nextern \"C\" {\n#endif\nvoid shop_open(void);\n"
         "#endif\n#ifdef __cplusplus\n}\n#endif",
         "", "SHOP_H shop_open", ""},
    };
    for (const Case& c : cases) {
        const SourceStructure read = ReadCppStructure(TextLines(c.file));
        EXPECT_EQ(Classes(read), c.classes) << c.what;
        EXPECT_EQ(Names(read.topNames), c.top) << c.what;
        EXPECT_EQ(Names(read.definitions), c.definitions) << c.what;
        EXPECT_TRUE(read.doubts.empty()) << c.what;
    }
}

// A "typedef" followed by a string left open: the statement is the word
// alone, which names nothing (the sanitizers' build catches a read past
// it), and the file reads on.
TEST(CppStructure, ATypedefAloneNamesNothing)
{
    const SourceStructure read = ReadCppStructure(TextLines("typedef  \"s {\n};\nclass Next {};"));
    EXPECT_EQ(Classes(read), "Next 3-3:");
    EXPECT_EQ(Names(read.topNames), "Next");
}

// A class head whose template arguments, base or a macro's arguments an
// "#if" splits (a formatting library's ranges header), its angle brackets
// balanced otherwise in each branch, in the file or in a file it includes
// by a quoted path: the class as the branches spell it alike, the file's
// reading goes on after it.
TEST(CppStructure, ReadsClassHeadsThatAnIfSplits)
{
    struct Case
    {
        const char* file;
        const char* included;  // the text of every file it includes by a quoted path, or nullptr
        const char* classes;
    };
    const Case cases[] = {
        {"struct F<E<int>\n#if X\n#endif\n> {\n};", nullptr, "F 1-5:"},
        {"struct F<E<int>\n#if X\n, A\n#else\n, B\n#endif\n> {\n};\nclass Next {};", nullptr, "F 1-8: | Next 9-9:"},
        {"struct F : B<int\n#if X\n, A\n#endif\n> {\n    int m;\n};\nclass Next {};", nullptr, "F 1-7: m | Next 8-8:"},
        {"struct F<A<\n#if X\nB>\n#else\nC>\n#endif\n> {};\nclass Next {};", nullptr, "F 1-7: | Next 8-8:"},
        {"struct F<A<B\n#if X\n>\n#elif Y\n>>\n#else\n\n#endif\n> {};\nclass Next {};", nullptr,
         "F 1-9: | Next 10-10:"},
        {"template <>\nstruct formatter<ranges<T\n#ifdef FMT_X\n, char\n#endif\n>> : formatter<int> {\n  int m;\n};",
         nullptr, "formatter 2-8: m"},
        {"class SHOP_API(x\n#if X\n#endif\n) F {};\nclass Next {};", nullptr, "F 1-4: | Next 5-5:"},
        {"struct F<E<int>\n#if X\n#else\n#endif\n>;\nclass Next {};", nullptr, "Next 6-6:"},
        {"#include \"ranges.h\"\nclass Shop {};", "struct F<E<int>\n#if X\n#endif\n> {\n};", "Shop 2-2:"},
        {"#include \"ranges.h\"\nclass Shop {};", "struct F<A<\n#if X\nB>\n#else\nC>\n#endif\n> {};", "Shop 2-2:"},
    };
    for (const Case& c : cases) {
        const IncludedFiles included = [&c](const wxString&, SourceLines* lines) {
            if (c.included)
                *lines = TextLines(c.included);
            return c.included != nullptr;
        };
        const SourceStructure read = ReadCppStructure(TextLines(c.file), included);
        EXPECT_EQ(Classes(read), c.classes) << c.file;
        EXPECT_TRUE(read.doubts.empty()) << c.file;
    }
}

// The lines a doubt covers, counted from 1 ("4-13"), or "file".
std::string DoubtScope(const StructureDoubt& doubt)
{
    return doubt.first < 0 ? "file" : std::to_string(doubt.first + 1) + "-" + std::to_string(doubt.end);
}

TEST(CppStructure, DoubtsWhatItCantReadForSure)
{
    struct Case
    {
        const char* file;
        int line;  // counted from 1
        const char* reason;
        const char* scope;    // DoubtScope of the first doubt
        const char* classes;  // what is read all the same, or nullptr
    };
    const Case cases[] = {
        {"class Shop {\n#ifdef USE_ROWS\n    struct Row {\n#endif\n    void OnBuy();\n};", 2, "#if", "file", nullptr},
        {"class Shop {\n    SHOP_MEMBERS(Buy)\n    void OnSell();\n};\nclass Next {};", 2, "SHOP_MEMBERS", "1-4",
         "Shop 1-4: OnSell | Next 5-5:"},
        {"void f() {}\n}\nclass Shop {};", 2, "closing brace", "file", nullptr},
        // A macro without arguments or semicolon before an access label.
        {"class Shop : public wxDialog {\n    SHOP_NONCOPYABLE\npublic:\n    void OnBuy(wxCommandEvent&);\n};", 2,
         "SHOP_NONCOPYABLE", "1-5", "Shop 1-5: OnBuy"},
        {"class Shop {\n    Q_OBJECT SHOP_TRAITS(Shop)\nprotected slots:\n    void OnBuy();\n};", 2, "SHOP_TRAITS", "1-5",
         "Shop 1-5: staticMetaObject metaObject qt_metacast qt_metacall tr trUtf8 qt_static_metacall QPrivateSignal "
         "OnBuy"},
        // Another file's text in a class body, or in an enum at namespace
        // level (whose names are the file's).
        {"class Shop {\n#include \"shop_members.h\"\n    void OnSell();\n};\nclass Next {};", 2, "includes", "1-4",
         "Shop 1-4: OnSell | Next 5-5:"},
        {"enum Ids\n{\n#include \"ids.h\"\n};\nclass Next {};", 3, "includes", "1-4", "Next 5-5:"},
        // An #if without #else around an "if (...) {" in a function body:
        // the function's lines.
        {"class Shop {\n    void OnSell();\n};\nvoid Shop::OnPaint(wxPaintEvent&)\n{\n#if wxUSE_GRAPHICS\n"
         "    if (gc) {\n#endif\n        Draw();\n#if wxUSE_GRAPHICS\n    }\n#endif\n}\nclass Next {};",
         6, "#if", "4-13", "Shop 1-3: OnSell | Next 14-14:"},
        // Branches of #if, #elif and #else that leave different depths: in
        // one function's body, that function; in a class or at namespace
        // level, the whole file; one that leaves the function, the whole file.
        {"void f()\n{\n#if A\n    if (a) {\n#elif B\n    if (b) {\n#else\n    {\n    {\n#endif\n    }\n}\n"
         "class Shop {};", 3, "#if", "1-12", "Shop 13-13:"},
        {"class Shop {\n#if A\n    struct Row { int a;\n#else\n    struct Row { int b; };\n#endif\n};\n};", 2, "#if",
         "file", nullptr},
        {"#if A\nnamespace shop {\n#elif B\nnamespace other { }\n#endif\nclass Shop {};\n}", 1, "#if", "file", nullptr},
        {"void f()\n{\n#if A\n}\nvoid g()\n{\n    {\n#endif\n}\n}", 3, "#if", "file", nullptr},
        // A macro the branches of an #if define otherwise: its use in a
        // class body, that class; at namespace level, its line.
        {"#ifdef A\n#define SHOP_HANDLER(n) void n(int);\n#else\n#define SHOP_HANDLER(n) void n(long);\n#endif\n"
         "class Shop {\n    SHOP_HANDLER(OnBuy)\n};",
         7, "SHOP_HANDLER", "6-8", "Shop 6-8:"},
        {"#ifndef wxHAS_NATIVE\n#define wxActivityIndicatorGeneric wxActivityIndicator\n#endif\n"
         "class wxActivityIndicatorGeneric {\n    int m_a;\n};\nvoid f() { wxActivityIndicatorGeneric a; }",
         4, "wxActivityIndicatorGeneric", "4-4", "wxActivityIndicatorGeneric 4-6: m_a"},
        {"#ifdef A\n#define SHOP_NAME ShopA\n#else\n#define SHOP_NAME ShopB\n#endif\n"
         "class SHOP_API SHOP_NAME : public wxObject {\n    int m_a;\n};",
         6, "SHOP_NAME", "6-6", nullptr},
        {"#ifdef A\n#define SHOP_F f1\n#endif\n#ifndef SHOP_F\nint SHOP_F;\n#endif\nint SHOP_F;", 7, "SHOP_F", "7-7",
         nullptr},
        {"#ifdef A\n#define ONE 1\n#define TWO two\n#elif B\n#define TWO too\n#endif\n#ifndef ONE\nint TWO;\n#endif", 8,
         "TWO", "8-8", nullptr},
        {"#ifdef A\n#define ONE 1\n#define TWO two\n#endif\n#undef ONE\n#ifndef ONE\nint TWO;\n#endif", 7, "TWO", "7-7",
         nullptr},
        // The file's own macro standing for a call of one it doesn't know,
        // at namespace level: the call's lines.
        {"#define WX_DEFINE_SCANFUNC(name, n) \\\n    _WX_VARARG_ITER(n, name)\nclass Shop {};\n"
         "WX_DEFINE_SCANFUNC(wxScanf,\n    1)\nSHOP_OWN_CALL(wxOwn)\nclass Next {};",
         4, "_WX_VARARG_ITER", "4-5", "Shop 3-3: | Next 7-7:"},
        // No include guard: code before it.
        {"int a;\n#ifndef SHOP_H\n#define SHOP_H\nextern \"C\" {\n#endif\n}", 2, "#if", "file", nullptr},
        // A macro alone at namespace level that the file doesn't define
        // (nor a file it includes, here none is handed over): what follows
        // it, to the end of its scope.
        {"SHOP_BEGIN\nclass BuyDialog : public wxDialog {\n    void OnBuy();\n};\nSHOP_END\nclass Next {};", 1,
         "SHOP_BEGIN", "1-6", "BuyDialog 2-4: OnBuy | Next 6-6:"},
        {"namespace outer {\nSHOP_BEGIN\nclass BuyDialog {};\n}\nclass Next {};", 2, "SHOP_BEGIN", "2-4",
         "BuyDialog 3-3: | Next 5-5:"},
        {"class Shop {};\n#ifdef __WXOSX__\n@implementation ShopView\n- (void)draw {\n}\n#endif\nclass Next {};", 3,
         "@end", "file", nullptr},
        // A namespace or class that the branches of an #if name otherwise:
        // what it holds is named as the build decides.
        {"namespace\n#ifdef SHOP_LEGACY\noldshop\n#else\nshop\n#endif\n{\nclass BuyDialog {};\n}\nclass Next {};", 2,
         "name the namespace", "2-9", "BuyDialog 8-8: | Next 10-10:"},
        {"#ifdef SHOP_LEGACY\nnamespace oldshop {\n#else\nnamespace shop {\n#endif\nclass BuyDialog {};\n}\nclass Next {};", 1,
         "name the namespace", "1-7", "BuyDialog 6-6: | Next 8-8:"},
        {"#ifdef SHOP_LEGACY\nclass OldDialog {\n#else\nclass BuyDialog {\n#endif\n    void OnBuy();\n};\nclass Next {};", 1,
         "name the class", "2-7", "OldDialog 2-7: OnBuy | Next 8-8:"},
        {"#ifdef SHOP_LEGACY\nclass OldDialog : public wxDialog\n#else\nclass BuyDialog : public wxDialog\n#endif\n{\n"
         "    void OnBuy();\n};", 1, "name the class", "2-8", "OldDialog 2-8: OnBuy"},
        // Macros that each stand for ten uses of the next: more than one
        // use may make, which is left as it stands.
        {"#define E1 int\n#define E2 E1 E1 E1 E1 E1 E1 E1 E1 E1 E1\n#define E3 E2 E2 E2 E2 E2 E2 E2 E2 E2 E2\n"
         "#define E4 E3 E3 E3 E3 E3 E3 E3 E3 E3 E3\n#define E5 E4 E4 E4 E4 E4 E4 E4 E4 E4 E4\n"
         "#define E6 E5 E5 E5 E5 E5 E5 E5 E5 E5 E5\n#define E7 E6 E6 E6 E6 E6 E6 E6 E6 E6 E6\nE7 e;",
         8, "macros make more code", "file", nullptr},
        // A directive in a macro's arguments.
        {"#define SHOP(x) x\nSHOP(\n#ifdef A\nint a;\n#endif\n)", 3, "macro's arguments", "file", nullptr},
        // Deprecation wrappers nested deeper than any header nests them
        // (each is taken off by a copy of what it wraps): a macro's call.
        {"class Shop {\n    wxDEPRECATED(wxDEPRECATED(wxDEPRECATED(wxDEPRECATED(wxDEPRECATED(wxDEPRECATED(wxDEPRECATED("
         "wxDEPRECATED(wxDEPRECATED(int m_a)))))))));\n};",
         2, "wxDEPRECATED", "1-3", "Shop 1-3:"},
    };
    for (const Case& c : cases) {
        const SourceStructure read = ReadCppStructure(TextLines(c.file));
        EXPECT_FALSE(read.doubts.empty()) << c.file;
        if (read.doubts.empty())
            continue;
        EXPECT_EQ(read.doubts.front().line + 1, c.line) << c.file;
        EXPECT_NE(read.doubts.front().reason.Find(c.reason), wxNOT_FOUND) << c.file;
        EXPECT_EQ(DoubtScope(read.doubts.front()), c.scope) << c.file;
        if (c.classes) {
            EXPECT_EQ(Classes(read), c.classes) << c.file;
        }
    }
}

// Macros of the file that make many tokens at each use, on many lines (or
// that each stand for ten uses of the next): past what any file's macros
// make, they are read as their names, and the file's doubt says so at the
// line where its macros passed it.
TEST(CppStructure, BoundsTheCodeTheFilesMacrosMake)
{
    struct Case
    {
        int uses;
        int doubtLine;  // counted from 1, 0 for none
    };
    const Case cases[] = {{50, 0}, {201, 103}};
    for (const Case& c : cases) {
        std::string file = "class Shop {};\n#define SHOP_ROW ";
        for (int i = 0; i < 1000; ++i)
            file += "x, ";
        file += "x\nvoid f() {\n";
        for (int i = 0; i < c.uses; ++i)
            file += "    SHOP_ROW;\n";
        file += "}\nclass Next {};";
        const SourceStructure read = ReadCppStructure(TextLines(file));
        const std::string next = std::to_string(c.uses + 5);
        EXPECT_EQ(Classes(read), "Shop 1-1: | Next " + next + "-" + next + ":");
        if (c.doubtLine == 0) {
            EXPECT_TRUE(read.doubts.empty()) << c.uses;
            continue;
        }
        ASSERT_EQ(read.doubts.size(), 1u) << c.uses;
        EXPECT_EQ(read.doubts.front().line + 1, c.doubtLine);
        EXPECT_NE(read.doubts.front().reason.Find("macros make more code"), wxNOT_FOUND);
        EXPECT_EQ(DoubtScope(read.doubts.front()), "file");
    }
}

// The tokens a file's macros make cost the reading the same work however
// deep the macros that make them nest: a chain of macros each standing for
// ten uses of the one before, four deep, makes as many tokens as one macro
// of 10,000 and costs no more than one and a half times its work (tokens
// copied), where copying each token made once more at every level of the
// chain cost 1.7 times (and each token of a body was copied twice).
TEST(CppStructure, ReadsNestedMacrosInWorkOfTheTokensTheyMake)
{
    const auto ten = [](const std::string& name) {
        std::string out;
        for (int i = 0; i < 10; ++i)
            out += " " + name;
        return out;
    };
    std::string flat = "#define SHOP_W";
    for (int i = 0; i < 10000; ++i)
        flat += " x";
    std::string nested = "#define SHOP_W0" + ten("x");
    for (int level = 1; level <= 4; ++level)
        nested += "\n#define SHOP_W" + std::to_string(level) + ten("SHOP_W" + std::to_string(level - 1));
    size_t work[2] = {0, 0};
    const std::string files[2] = {flat + "\nvoid f() { SHOP_W; }\nclass Shop {};",
                                  nested + "\nvoid f() { SHOP_W3; }\nclass Shop {};"};
    for (int k = 0; k < 2; ++k) {
        const SourceLines lines = TextLines(files[k]);
        const size_t before = cppread::TokenWork();
        const SourceStructure read = ReadCppStructure(lines);
        work[k] = cppread::TokenWork() - before;
        const std::string line = std::to_string(lines.size());
        EXPECT_EQ(Classes(read), "Shop " + line + "-" + line + ":") << k;
        EXPECT_TRUE(read.doubts.empty()) << k;
    }
    EXPECT_GT(work[0], 0u);
    EXPECT_LT(2 * work[1], 3 * work[0]) << work[0] << " then " << work[1];
}

// A long declaration in a class body costs the reading work in proportion
// to its length, wherever a ":", parentheses or the uses of a macro the
// branches of an #if define otherwise stand in it: the
// file read at four times the length takes no more than about four times
// the work (tokens copied, and tokens looked at to match a bracket or find
// an access label), where work that grows with the square would take
// sixteen. What it reads stays the same at either length.
TEST(CppStructure, ReadsALongDeclarationInWorkLinearInItsLength)
{
    SKIP_WORK_AT_SCALE_UNDER_SANITIZERS();
    const auto repeat = [](const std::string& text, int times) {
        std::string out;
        for (int i = 0; i < times; ++i)
            out += text;
        return out;
    };
    struct Case
    {
        const char* what;
        std::function<std::string(int)> file;
        const char* classes;
    };
    // A declaration with no semicolon runs on into the next, whose last
    // name before a ":" is the one it reads. "{end}": the file's last line.
    const Case cases[] = {
        {"a member with no semicolon before a label on its line",
         [&](int n) { return "class Shop { public: int m_a" + repeat("::x", n) + " private: int m_b; int m_c; };"; },
         "Shop 1-{end}: private m_c"},
        {"a member's long qualified name",
         [&](int n) { return "class Shop { public: int m_a" + repeat("::x", n) + "; private: int m_b; };"; },
         "Shop 1-{end}: m_b"},
        {"macros used without a semicolon before a label on the next line",
         [&](int n) { return "class Shop {\n    " + repeat("SHOP_ROW ", n) + "\npublic:\n    int m_b;\n};"; },
         "Shop 1-{end}: m_b"},
        {"a colon after each name",
         [&](int n) { return "class Shop {\n    int m_a" + repeat(" : b", n) + ";\n    int m_b;\n};"; },
         "Shop 1-{end}: m_a m_b"},
        {"a macro's call before a long declaration",
         [&](int n) { return "class Shop {\n    SHOP_ROW(" + repeat("a ", n) + ") " + repeat("b ", n) + ";\n    int m_b;\n};"; },
         "Shop 1-{end}: b m_b"},
        {"a macro's call after each name of a member's type",
         [&](int n) { return "class Shop {\n    int SHOP_A()" + repeat(" SHOP_A()", n) + " m_a;\n    int m_b;\n};"; },
         "Shop 1-{end}: m_a m_b"},
        {"uses of a macro that only an #ifdef defines",
         [&](int n) {
             return "#ifdef SHOP_WIDE\n#define SHOP_W wide\n#endif\nclass Shop {\n    int m_a" + repeat(" SHOP_W", n) +
                    ";\n    int m_b;\n};";
         },
         "Shop 4-{end}: SHOP_W m_b"},
        {"labels on the lines after a long run of names",
         [&](int n) { return "class Shop {\n" + repeat("A ", n) + "1\n" + repeat("public:\n", n) + "int m_b;\n};"; },
         "Shop 1-{end}: public"},
    };
    for (const Case& c : cases) {
        size_t work[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            const std::string file = c.file(k == 0 ? 500 : 2000);
            const size_t before = cppread::TokenWork();
            const SourceLines lines = TextLines(file);
            const SourceStructure read = ReadCppStructure(lines);
            work[k] = cppread::TokenWork() - before;
            std::string classes = c.classes;
            classes.replace(classes.find("{end}"), 5, std::to_string(lines.size()));
            EXPECT_EQ(Classes(read), classes) << c.what << " at " << file.size() << " bytes";
        }
        EXPECT_GT(work[0], 0u) << c.what;
        EXPECT_LT(work[1], 5 * work[0]) << c.what << ": " << work[0] << " then " << work[1];
    }
}

// Each branch of an #if is read from a copy of what the reading holds: an
// #if on each of thousands of lines of one declaration copies millions of
// its tokens. Past what any file's branches copy, the rest of the file is
// left unread, and the file's doubt says so.
TEST(CppStructure, StopsWhereTheBranchesOfIfCopyMoreThanAnyFile)
{
    std::string file = "class Shop {};\nint a = f(\n";
    for (int i = 0; i < 1700; ++i)
        file += "#if A\n1,\n#endif\n";
    file += ");\nclass Next {};";
    const SourceStructure read = ReadCppStructure(TextLines(file));
    EXPECT_EQ(Classes(read), "Shop 1-1:");
    ASSERT_FALSE(read.doubts.empty());
    EXPECT_NE(read.doubts.front().reason.Find("branch over more"), wxNOT_FOUND);
    EXPECT_EQ(DoubtScope(read.doubts.front()), "file");
}

// Which questions of the wizards a doubt covers: those about the class it
// is bounded to (its body, the definitions of its members), and, unless it
// is bounded to a class's or a function's body, the file's top-level names.
TEST(CppStructure, DoubtsCoverWhatTheyAreBoundedTo)
{
    struct Case
    {
        const char* file;
        const char* covered;      // the classes whose questions the file's doubts refuse, blank-separated
        bool topNames;            // whether they refuse the top-level names
    };
    const Case cases[] = {
        {"class BuyDialog {\n    MY_PROPERTY(int, Count)\n};\nclass MyFrame {\n    void OnBuy();\n};", "BuyDialog",
         false},
        {"class MyFrame {};\nclass BuyDialog {};\nvoid MyFrame::OnPaint()\n{\n#if A\n    if (a) {\n#endif\n    }\n}",
         "MyFrame", false},
        {"enum Ids {\n#include \"ids.h\"\n};\nclass MyFrame {};", "", true},
        {"class MyFrame {\n    void OnPaint() {\n#if A\n        if (a) {\n#endif\n        }\n    }\n};\nclass BuyDialog {};",
         "MyFrame", false},
        {"class MyFrame {};\nclass BuyDialog {};\n}", "MyFrame BuyDialog", true},
        // A doubt in the body of a qualified definition of a member.
        {"namespace shop {\nclass BuyDialog {};\n}\nclass MyFrame {};\nvoid shop::BuyDialog::OnPaint()\n{\n#if A\n"
         "    if (a) {\n#endif\n    }\n}",
         "BuyDialog", false},
        // A macro the wizards don't know before a class: that class and
        // the top-level names after it, not the class above it.
        {"class MyFrame {};\nSHOP_BEGIN\nclass BuyDialog {};\nSHOP_END", "BuyDialog", true},
        // A namespace the branches of an #if name otherwise: the classes in
        // it, and the file's top-level names, of which its name is one.
        {"namespace\n#ifdef SHOP_LEGACY\noldshop\n#else\nshop\n#endif\n{\nclass BuyDialog {};\n}\nclass MyFrame {};",
         "BuyDialog", true},
    };
    for (const Case& c : cases) {
        const SourceStructure read = ReadCppStructure(TextLines(c.file));
        std::string covered;
        for (const char* name : {"MyFrame", "BuyDialog"})
            if (!ClassDoubtMessage(read, "shop.h", name).empty())
                covered += (covered.empty() ? "" : " ") + std::string(name);
        EXPECT_EQ(covered, c.covered) << c.file;
        EXPECT_EQ(!TopNamesDoubtMessage(read, "shop.h").empty(), c.topNames) << c.file;
    }
    const SourceStructure read = ReadCppStructure(TextLines("class BuyDialog {\n    MY_PROPERTY(int, Count)\n};"));
    EXPECT_EQ(ClassDoubtMessage(read, "shop.h", "BuyDialog"),
              "shop.h, line 2: the class body calls MY_PROPERTY, a macro whose members the wizards don't know. The "
              "wizards can't be sure how the language reads these lines, so they change nothing in BuyDialog.");
    // While the build's programs are still asked, what the macro declares
    // may yet be known: the message says so, and not that it can't be.
    IncludedFiles awaited = [](const wxString&, SourceLines*) { return false; };
    awaited.SetUnanswered("g++ has not answered yet");
    const SourceStructure early =
        ReadCppStructure(TextLines("class BuyDialog {\n    MY_PROPERTY(int, Count)\n};"), awaited);
    EXPECT_EQ(ClassDoubtMessage(early, "shop.h", "BuyDialog"),
              "shop.h, line 2: the class body calls MY_PROPERTY, a macro whose members aren't known yet (g++ has not "
              "answered yet); ask again in a moment. The wizards can't be sure how the language reads these lines, so "
              "they change nothing in BuyDialog.");
}

}  // namespace
