// C++: the names a class gets from its bases are refused, saying where
// they come from: a base in a header of the project (one and two levels
// down, in a namespace, a CRTP template, a protected field, a virtual the
// new method would override), and the toolkit's classes' own (read from
// the installed headers). A base's header of the project's that only the
// build's -I finds, by <...>, is read as a quoted one is. A base the
// wizards can't read (a header not found, a library's) leaves the class
// alone, saying which. And what no build has is no member: a method under
// an #if the build's config.h drops.
#include "reading/text/SourceStructure.h"
#include "wizards/CppToolkitMembers.h"
#include "wizards/WizardMerge.h"

#include <gtest/gtest.h>

#include <map>

namespace cpp_inherited {

using Files = std::map<wxString, SourceLines>;

// Splits the text at each '\n' and drops the newline itself. What follows the last newline is not
// kept, so a fixture has to end in one: "a\nb\n" gives two lines, "a\nb" gives one, and an empty
// text gives none.
SourceLines Lines(const std::string& text)
{
    SourceLines lines;
    size_t start = 0;
    // The step moves start past the newline before it searches again, so its two assignments must
    // stay in this order. With "ab\ncd\n" the first line is cut from 0 to 2, then start is 3 and
    // end becomes 5.
    for (size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start))
        lines.push_back(wxString::FromUTF8(text.substr(start, end - start)));
    return lines;
}

// Rows of kCases name lines of this header: OnHelp on 9, GetOk on 10, Recount on 14. A line added
// or taken out above them changes the refusals those rows expect. The second base, Root, comes
// from the header it includes and makes the second level.
const char kShopBase[] =
    "#pragma once\n"                                            // 1
    "#include <wx/wx.h>\n"                                      // 2
    "#include \"shop_root.h\"\n"                                // 3
    "namespace shop {\n"                                        // 4
    "class DialogBase : public wxDialog, public Root\n"         // 5
    "{\n"                                                       // 6
    "public:\n"                                                 // 7
    "    DialogBase();\n"                                       // 8
    "    virtual void OnHelp( wxCommandEvent &event );\n"       // 9
    "    wxButton* GetOk();\n"                                  // 10
    "protected:\n"                                              // 11
    "    int m_count;\n"                                        // 12
    "private:\n"                                                // 13
    "    void Recount();\n"                                     // 14
    "};\n"                                                      // 15
    "}\n";

const char kShopRoot[] =
    "#pragma once\n"
    "namespace shop {\n"
    "class Root\n"
    "{\n"
    "protected:\n"
    "    long m_rootId;\n"
    "    void Touch();\n"
    "};\n"
    "}\n";

const char kPersistent[] =
    "#pragma once\n"
    "template <class T>\n"
    "class Persistent\n"
    "{\n"
    "public:\n"
    "    ~Persistent() { SaveState(); }\n"
    "    void RestoreState() { }\n"
    "    void SaveState() { }\n"
    "};\n"
    "template <class W>\n"
    "class Wrapped : public W\n"
    "{\n"
    "public:\n"
    "    void Wrap();\n"
    "};\n";

// The #undef settles the macro for whatever follows the include: a later #if KIOSK_WITH_GIFT is
// false even where the command line had defined it.
const char kKioskConfig[] = "#pragma once\n#undef KIOSK_WITH_GIFT\n";

// A header of the project's that only the build's -I finds, by <...>.
const char kFrameBase[] =
    "#pragma once\n"                                          // 1
    "#include <wx/dialog.h>\n"                                // 2
    "namespace common {\n"                                    // 3
    "class FrameBase : public wxDialog\n"                     // 4
    "{\n"                                                     // 5
    "public:\n"                                               // 6
    "    virtual void OnClose( wxCloseEvent &event );\n"      // 7
    "    wxPanel* GetBody();\n"                               // 8
    "};\n"                                                    // 9
    "}\n";
// A header beside that includes one of the -I folder's by <...>.
const char kShopFrame[] =
    "#pragma once\n"
    "#include <common/FrameBase.h>\n"
    "class ShopFrame : public common::FrameBase\n"
    "{\n"
    "};\n";
// A library's header, in a folder the build names with -isystem.
const char kVendorWidget[] =
    "#pragma once\nnamespace vendor {\nclass Widget\n{\npublic:\n    void OnFresh();\n};\n}\n";

// The header of BuyDialog: its head's bases, the lines above it, and its
// members.
std::string Header(const std::string& above, const std::string& bases, const std::string& members)
{
    // The text of above is pasted right before the class head, so it must end in a newline unless
    // it is empty; members is followed by a newline put in here. The access words belong to bases,
    // since nothing is added behind the colon.
    return "#pragma once\n#include <wx/wx.h>\n" + above + "class BuyDialog : " + bases +
           "\n{\npublic:\n    BuyDialog( wxWindow *parent );\n" + members +
           "\nprivate:\n    // PNX: handler declarations for BuyDialog\n\n    wxDECLARE_EVENT_TABLE();\n};\n";
}

const char kSource[] = "#include \"buy.h\"\n\n// PNX: event table for BuyDialog\n\n"
                       "wxBEGIN_EVENT_TABLE(BuyDialog, wxDialog)\nwxEND_EVENT_TABLE()\n\n"
                       "// PNX: handler implementations for BuyDialog\n\n";

// The class's files stand in /shop/src, the project's tree is /shop; the
// build names /shop/include with -I and /opt/vendor/include with
// -isystem.
MergeTexts Texts(const std::string& header, const std::string& source = kSource)
{
    // Static, so that the lambda below uses it without a capture and can still be called after
    // this function has returned. The vendor header is in the map, so the row that expects it
    // unread shows that the search left it out, not that the file was missing.
    static const Files files = {{"/shop/src/shop_base.h", Lines(kShopBase)},
                                {"/shop/src/shop_root.h", Lines(kShopRoot)},
                                {"/shop/src/persistent.h", Lines(kPersistent)},
                                {"/shop/src/config.h", Lines(kKioskConfig)},
                                {"/shop/src/shop_frame.h", Lines(kShopFrame)},
                                {"/shop/include/common/FrameBase.h", Lines(kFrameBase)},
                                {"/opt/vendor/include/vendor/Widget.h", Lines(kVendorWidget)}};
    MergeTexts texts;
    texts.language = CodeLanguage::Cpp;
    texts.headerName = "buy.h";
    texts.sourceName = "buy.cpp";
    texts.SetLines(MarkerFile::CppHeader, Lines(header));
    texts.SetLines(MarkerFile::CppSource, Lines(source));
    IncludeSearch search;
    // A name in <...> is tried in this folder: <common/FrameBase.h> becomes
    // /shop/include/common/FrameBase.h, the key in the map above.
    search.user = {"/shop/include"};
    // This folder would lead to vendor/Widget.h in the same way, but it is a system folder outside
    // projectTree, and angled_library_not_read expects its class to count as unknown.
    search.system = {"/opt/vendor/include"};
    search.projectTree = "/shop";
    // Takes the place of the disk: it is asked for whole paths, and false means that there is no
    // such file.
    texts.included = IncludedFilesFound("/shop/src", search, [](const wxString& path, SourceLines* lines) {
        const auto found = files.find(path);
        if (found == files.end())
            return false;
        *lines = found->second;
        return true;
    });
    return texts;
}

struct InheritedCase
{
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores, as GoogleTest asks.
    const char* shape;
    std::string above;
    std::string bases;
    std::string members;
    // Tried as a new method, even where the class inherits a field of that name, as with m_count.
    const char* method;
    // What the refusal must hold; empty: the name is written.
    const char* refusal;
    // True when the name itself is taken, so that another would do; false when something else
    // stops the wizard, such as a base it can't read. It is not compared for a name that is
    // accepted.
    bool nameRefused;
};

// These strings are built at start-up in the order of their definitions, so they have to stand
// above kCases, which copies them.
const std::string kShop = "#include \"shop_base.h\"\n";
const std::string kPersistentHeader = "#include \"persistent.h\"\n";
const std::string kFrameByAngle = "#include <common/FrameBase.h>\n";
const std::string kShopFrameHeader = "#include \"shop_frame.h\"\n";

// The fresh rows expect no refusal: without them a wizard that refused each name would pass. In
// kept_if the macro is 1, so OnGift is a member and the message says "already has".
// MAGIC_MEMBERS(level) might declare level, so the refusal names the macro and does not call the
// name taken.
const InheritedCase kCases[] = {
    {"base_virtual", kShop, "public shop::DialogBase", "", "OnHelp", "override", true},
    {"base_virtual_where", kShop, "public shop::DialogBase", "", "OnHelp", "shop_base.h, line 9", true},
    {"base_getter", kShop, "public shop::DialogBase", "", "GetOk", "shop_base.h, line 10", true},
    {"base_protected_field", kShop, "public shop::DialogBase", "", "m_count", "a field m_count", true},
    {"base_private_method", kShop, "public shop::DialogBase", "", "Recount", "shop_base.h, line 14", true},
    {"second_level", kShop, "public shop::DialogBase", "", "m_rootId", "shop_root.h, line 6", true},
    {"second_level_method", kShop, "public shop::DialogBase", "", "Touch", "shop_root.h, line 7", true},
    {"base_fresh", kShop, "public shop::DialogBase", "", "OnFresh", "", false},
    {"crtp_restore", kPersistentHeader, "public wxDialog, public Persistent<BuyDialog>", "", "RestoreState",
     "persistent.h, line 7", true},
    {"crtp_save", kPersistentHeader, "public wxDialog, public Persistent<BuyDialog>", "", "SaveState",
     "persistent.h, line 8", true},
    {"crtp_fresh", kPersistentHeader, "public wxDialog, public Persistent<BuyDialog>", "", "OnFresh", "", false},
    {"template_of_base", kPersistentHeader, "public Wrapped<wxDialog>", "", "Wrap", "persistent.h, line 14", true},
    {"template_of_base_toolkit", kPersistentHeader, "public Wrapped<wxDialog>", "", "SetTitle", "wxDialog::SetTitle",
     true},
    {"toolkit_show", "", "public wxDialog", "", "Show", "wxDialog::Show", true},
    {"toolkit_set_title", "", "public wxDialog", "", "SetTitle", "wxDialog::SetTitle", true},
    {"toolkit_layout", "", "public wxDialog", "", "Layout", "wxDialog::Layout", true},
    {"toolkit_evt_handler", "", "public wxDialog", "", "Bind", "wxDialog::Bind", true},
    {"toolkit_object", "", "public wxDialog", "", "GetRefData", "wxDialog::GetRefData", true},
    {"toolkit_panel", "", "public wxPanel", "", "GetLabel", "wxPanel::GetLabel", true},
    {"toolkit_fresh", "", "public wxDialog", "", "OnBuyNow", "", false},
    {"via_base_toolkit", kShop, "public shop::DialogBase", "", "Show", "wxDialog::Show", true},
    {"base_not_found", "#include \"missing.h\"\n", "public shop::Missing", "", "OnFresh",
     "shop::Missing, which no file the wizards read defines", false},
    {"base_of_library", "#include <boost/noncopyable.hpp>\n", "public wxDialog, private boost::noncopyable", "",
     "OnFresh", "boost::noncopyable", false},
    {"base_is_parameter", "template <class T>\nclass Mixin : public T { };\n", "public Mixin<Unknown>", "", "OnFresh",
     "Unknown, which no file", false},
    {"angled_base_virtual", kFrameByAngle, "public common::FrameBase", "", "OnClose",
     "FrameBase.h, line 7, which a new method of that name would override", true},
    {"angled_base_getter", kFrameByAngle, "public common::FrameBase", "", "GetBody", "FrameBase.h, line 8", true},
    {"angled_base_fresh", kFrameByAngle, "public common::FrameBase", "", "OnFresh", "", false},
    {"angled_base_toolkit", kFrameByAngle, "public common::FrameBase", "", "Show", "wxDialog::Show", true},
    {"angled_below_quoted", kShopFrameHeader, "public ShopFrame", "", "OnClose", "FrameBase.h, line 7", true},
    {"angled_below_quoted_fresh", kShopFrameHeader, "public ShopFrame", "", "OnFresh", "", false},
    {"angled_not_in_project", "#include <common/Missing.h>\n", "public common::Missing", "", "OnFresh",
     "common::Missing, which no file the wizards read defines", false},
    {"angled_library_not_read", "#include <vendor/Widget.h>\n", "public vendor::Widget", "", "OnFresh",
     "vendor::Widget, which no file the wizards read defines", false},
    {"kept_if", "#define KIOSK_WITH_GIFT 1\n", "public wxDialog",
     "#if KIOSK_WITH_GIFT\n    void OnGift( wxCommandEvent &event );\n#endif\n", "OnGift", "already has", true},
    {"macro_then_attribute", "", "public wxDialog",
     "    MAGIC_MEMBERS(level)\n    [[nodiscard]] int size2() const { return 2; }\n", "level", "MAGIC_MEMBERS",
     false},
};

// GoogleTest finds this function by its argument's type and prints the row's shape in a failure,
// not the bytes of the struct.
void PrintTo(const InheritedCase& c, std::ostream* out)
{
    *out << c.shape;
}

class CppInheritedMembers : public ::testing::TestWithParam<InheritedCase>
{
};

TEST_P(CppInheritedMembers, RefusesWhatTheClassGetsAndSaysWhere)
{
    const InheritedCase& c = GetParam();
    const MergeTexts texts = Texts(Header(c.above, c.bases, c.members));
    const MergeResult result = NewMethodRefusal(texts, "BuyDialog", c.method);
    // An empty text marks a name that must be accepted. The return keeps such a row from the
    // checks for a refusal below, which it would fail.
    if (!*c.refusal) {
        EXPECT_TRUE(result.Ok()) << result.message;
        return;
    }
    EXPECT_FALSE(result.Ok()) << c.method;
    EXPECT_EQ(result.nameRefused, c.nameRefused) << result.message;
    EXPECT_NE(result.message.find(c.refusal), wxString::npos) << result.message;
}

INSTANTIATE_TEST_SUITE_P(Shapes, CppInheritedMembers, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<InheritedCase>& info) { return info.param.shape; });

// A method under an #if that config.h's #undef drops is no member, the
// build's command line unknown as well.
TEST(CppInheritedMembers, AMethodTheBuildDropsIsNoMember)
{
    // The counterpart of the kept_if row: the same member under the same #if, with config.h's
    // #undef instead of a #define to 1. OnGift then counts as absent and may be added.
    const MergeTexts texts = Texts(Header("#include \"config.h\"\n", "public wxDialog",
                                          "#if KIOSK_WITH_GIFT\n    void OnGift( wxCommandEvent &event );\n#endif\n"));
    const MergeResult result = NewMethodRefusal(texts, "BuyDialog", "OnGift");
    EXPECT_TRUE(result.Ok()) << result.message;
}

// The toolkit's chain from wxDialog to wxObject, read from its headers.
TEST(CppToolkitMembers, ReadsTheChainOfTheToolkitsClasses)
{
    const ToolkitClassMembers dialog = CppToolkitClassMembers("wxDialog");
    // A class that isn't found ends the test here; the loop below would otherwise report fourteen
    // missing names for one cause.
    ASSERT_TRUE(dialog.found) << dialog.missing;
    const auto has = [&](const char* name) {
        for (const ToolkitMember& member : dialog.members)
            if (member.name == name)
                return true;
        return false;
    };
    // The names are spread over the chain: ShowModal belongs to wxDialog, SetTitle to the
    // top-level window, Layout to wxWindow, Bind to wxEvtHandler and UnRef to wxObject. A link
    // lost from the chain loses the names it declares.
    for (const char* name : {"ShowModal", "EndModal", "SetAffirmativeId", "SetTitle", "Maximize", "Show", "Close",
                             "Layout", "SetSizer", "GetParent", "Bind", "ProcessEvent", "GetClassInfo", "UnRef"})
        EXPECT_TRUE(has(name)) << name;
    EXPECT_FALSE(has("OnBuyNow"));
    EXPECT_FALSE(CppToolkitClassMembers("wxNoSuchClassHere").found);
}

// Without the toolkit's headers, a class deriving from the toolkit's is
// left alone, saying why.
TEST(CppToolkitMembers, HeadersNotFoundLeaveTheClassAlone)
{
    // The folder is a setting of the whole process: until it is put back, later tests would find
    // no toolkit headers either. It is put back right after the call, ahead of the checks.
    SetToolkitHeadersFolderForTesting(wxString("/nonexistent/toolkit"));
    const MergeResult result = NewMethodRefusal(Texts(Header("", "public wxDialog", "")), "BuyDialog", "OnFresh");
    SetToolkitHeadersFolderForTesting(std::nullopt);
    EXPECT_FALSE(result.Ok());
    // What stops the wizard is the class and not the name: OnFresh may well be free, but without
    // wxDialog's members nothing can tell.
    EXPECT_FALSE(result.nameRefused);
    EXPECT_NE(result.message.find("wxDialog"), wxString::npos) << result.message;
}

}  // namespace cpp_inherited
