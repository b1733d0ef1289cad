// The text control: creation code in every language, the rich rule, and its
// record.
#include "control_test_support.h"
#include "items/TextCtrlItem.h"
#include "support/ItemCode.h"

using namespace control_items;

namespace {

// These repeat the toolkit's bits for wxTE_RICH and wxTE_PASSWORD. The multi-line bit, 0x0020, is
// left out on purpose in the cases that use them, because the rich rule has to add it.
const int kRich = 0x0080;
const int kPassword = 0x0800;

// The value comes first and the style second. No size is set, so a case that doesn't change it
// expects the default size in its code.
std::unique_ptr<TextCtrlItem> TextCtrlNewText(const wxString& value, int style)
{
    return std::make_unique<TextCtrlItem>(NewControlArgs(nullptr, "ID_TEXTCTRL").Style(style), value);
}

// After the name and the builder comes the number the item gets in the generated code (3 gives
// item3), then the expected text in the order C++, Python, C#, Perl and XRC.
const WriterCase kTextWriterCases[] = {
    // Rich text is multi-line everywhere but in C#.
    {"RichAlone",
     [] {
         auto t = TextCtrlNewText("v", kRich);
         // The height of 20 set here must not reach the output. The next call marks the height,
         // but not the width, as default, so the size is written as 80,-1.
         t->SetSize(80, 20);
         t->SetDefaultSize(false, true);
         return t;
     },
     1,
     "    wxTextCtrl *item1 = new wxTextCtrl( parent, ID_TEXTCTRL, wxT(\"v\"), wxDefaultPosition, wxSize(80,-1), "
     "wxTE_MULTILINE|wxTE_RICH );\n",
     "    item1 = wx.TextCtrl( parent, ID_TEXTCTRL, \"v\", wx.DefaultPosition, [80,-1], wx.TE_MULTILINE|wx.TE_RICH )\n",
     "        TextCtrl item1 = new TextCtrl( parent, ID_TEXTCTRL, \"v\", Window.wxDefaultPosition, new Size(80,-1), "
     "TextCtrl.wxTE_RICH );\n",
     "    my( $item1 ) = Wx::TextCtrl->new( $_[0], $main::ID_TEXTCTRL, \"v\", wxDefaultPosition, [80,-1], "
     "wxTE_MULTILINE|wxTE_RICH );\n",
     "        <object class=\"wxTextCtrl\" name=\"ID_TEXTCTRL\">\n"
     "            <size>80,-1</size>\n"
     "            <style>wxTE_MULTILINE|wxTE_RICH</style>\n"
     "            <value>v</value>\n"
     "        </object>\n"},

    // The extra style text follows the names in every output, XRC too (as
    // for every control).
    {"PasswordWithExtraStyle",
     [] {
         // An empty value is still written, as an empty string in the four languages and as an
         // empty value element in XRC.
         auto t = TextCtrlNewText("", kPassword);
         // This is free text, not a style bit, yet it must get the same prefix as the known names:
         // wx. in Python and TextCtrl. in C#.
         t->Settings().extraStyle = "wxTE_NO_VSCROLL";
         return t;
     },
     2,
     "    wxTextCtrl *item2 = new wxTextCtrl( parent, ID_TEXTCTRL, wxT(\"\"), wxDefaultPosition, wxDefaultSize, "
     "wxTE_PASSWORD|wxTE_NO_VSCROLL );\n",
     "    item2 = wx.TextCtrl( parent, ID_TEXTCTRL, \"\", wx.DefaultPosition, wx.DefaultSize, "
     "wx.TE_PASSWORD|wx.TE_NO_VSCROLL )\n",
     "        TextCtrl item2 = new TextCtrl( parent, ID_TEXTCTRL, \"\", Window.wxDefaultPosition, "
     "Window.wxDefaultSize, TextCtrl.wxTE_PASSWORD|TextCtrl.wxTE_NO_VSCROLL );\n",
     "    my( $item2 ) = Wx::TextCtrl->new( $_[0], $main::ID_TEXTCTRL, \"\", wxDefaultPosition, wxDefaultSize, "
     "wxTE_PASSWORD|wxTE_NO_VSCROLL );\n",
     "        <object class=\"wxTextCtrl\" name=\"ID_TEXTCTRL\">\n"
     "            <style>wxTE_PASSWORD|wxTE_NO_VSCROLL</style>\n"
     "            <value></value>\n"
     "        </object>\n"},

    // Scroll bars come after every wxTE_ name; a multi-line value needing
    // escapes.
    {"ScrollBarsAndMultiLineValue",
     [] { return TextCtrlNewText("one\ntwo & <x>", static_cast<int>(0xC0000410u)); }, 3,
     "    wxTextCtrl *item3 = new wxTextCtrl( parent, ID_TEXTCTRL, \n"
     "        wxT(\"one\\n\")\n"
     "        wxT(\"two & <x>\"),\n"
     "        wxDefaultPosition, wxDefaultSize, wxTE_READONLY|wxTE_PROCESS_ENTER|wxVSCROLL|wxHSCROLL );\n",
     "    item3 = wx.TextCtrl( parent, ID_TEXTCTRL, \n"
     "        \"one\\n\"\n"
     "        \"two & <x>\",\n"
     "        wx.DefaultPosition, wx.DefaultSize, wx.TE_READONLY|wx.TE_PROCESS_ENTER|wx.VSCROLL|wx.HSCROLL )\n",
     "        TextCtrl item3 = new TextCtrl( parent, ID_TEXTCTRL, \n"
     "        \"one\\n\" +\n"
     "        \"two & <x>\",\n"
     "        Window.wxDefaultPosition, Window.wxDefaultSize, "
     "TextCtrl.wxTE_READONLY|TextCtrl.wxTE_PROCESS_ENTER|TextCtrl.wxVSCROLL|TextCtrl.wxHSCROLL );\n",
     "    my( $item3 ) = Wx::TextCtrl->new( $_[0], $main::ID_TEXTCTRL, \n"
     "        \"one\\n\" .\n"
     "        \"two & <x>\",\n"
     "        wxDefaultPosition, wxDefaultSize, wxTE_READONLY|wxTE_PROCESS_ENTER|wxVSCROLL|wxHSCROLL );\n",
     "        <object class=\"wxTextCtrl\" name=\"ID_TEXTCTRL\">\n"
     "            <style>wxTE_READONLY|wxTE_PROCESS_ENTER|wxVSCROLL|wxHSCROLL</style>\n"
     "            <value>one\ntwo &amp; &lt;x&gt;</value>\n"
     "        </object>\n"},

    {"RichPasswordOfCustomClass",
     [] {
         // The two bits make 0x0880, and the rich rule raises that to 0x08A0 for the output. The
         // names follow a fixed order, not the size of the bits: wxTE_PASSWORD (0x0800) stands
         // before wxTE_RICH (0x0080).
         auto t = TextCtrlNewText("x", kRich | kPassword);
         // The custom name replaces the class in the four languages and, in C#, also the prefix of
         // the style constants. XRC keeps wxTextCtrl as the class and puts the custom name into
         // the subclass attribute.
         t->Settings().customClass = true;
         t->Settings().customClassName = "MyText";
         return t;
     },
     4,
     "    MyText *item4 = new MyText( parent, ID_TEXTCTRL, wxT(\"x\"), wxDefaultPosition, wxDefaultSize, "
     "wxTE_MULTILINE|wxTE_PASSWORD|wxTE_RICH );\n",
     "    item4 = MyText( parent, ID_TEXTCTRL, \"x\", wx.DefaultPosition, wx.DefaultSize, "
     "wx.TE_MULTILINE|wx.TE_PASSWORD|wx.TE_RICH )\n",
     "        MyText item4 = new MyText( parent, ID_TEXTCTRL, \"x\", Window.wxDefaultPosition, "
     "Window.wxDefaultSize, MyText.wxTE_PASSWORD|MyText.wxTE_RICH );\n",
     "    my( $item4 ) = MyText->new( $_[0], $main::ID_TEXTCTRL, \"x\", wxDefaultPosition, wxDefaultSize, "
     "wxTE_MULTILINE|wxTE_PASSWORD|wxTE_RICH );\n",
     "        <object class=\"wxTextCtrl\" subclass=\"MyText\" name=\"ID_TEXTCTRL\">\n"
     "            <style>wxTE_MULTILINE|wxTE_PASSWORD|wxTE_RICH</style>\n"
     "            <value>x</value>\n"
     "        </object>\n"},
};

class TextCtrlWriters : public ::testing::TestWithParam<WriterCase>
{
};

}  // namespace

TEST_P(TextCtrlWriters, WriteTheCreationCodeOfEachLanguage)
{
    ExpectWriters(GetParam(), 8);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextCtrlWriters, ::testing::ValuesIn(kTextWriterCases), CaseName);

TEST(TextCtrlWritersOptions, TheValueIsTranslatedLikeALabel)
{
    CodeOptions options;
    // With this option the C++ code wraps the value in _( ) instead of the wxT( ) that the cases
    // above expect.
    options.translatable = true;
    auto text = TextCtrlNewText("Name", 0);
    // The writer takes its item number from this counter, so starting at 1 gives item1. A style of
    // 0 is written as a plain 0, not left out.
    int counter = 1;
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { CppCode(*text, out, counter, options); }),
              "    wxTextCtrl *item1 = new wxTextCtrl( parent, ID_TEXTCTRL, _(\"Name\"), wxDefaultPosition, "
              "wxDefaultSize, 0 );\n");
}

TEST(TextCtrlRichRule, AddsTheMultiLineBitOnlyWhereTheStyleIsUsed)
{
    auto text = TextCtrlNewText("", kRich | kPassword);
    // 0x0080 | 0x0800 | 0x0020 gives 0x08A0. The next check shows that working this out leaves the
    // stored style at 0x0880.
    EXPECT_EQ(text->RichRuleStyle(), kRich | kPassword | 0x0020);
    EXPECT_EQ(text->GetStyle(), kRich | kPassword);
    // The record keeps the style as the user set it.
    auto copy = Reloaded(*text);
    // If the added bit were saved, it would come back here as part of the user's own choice and
    // stay even after the rich style was taken away.
    EXPECT_EQ(dynamic_cast<WindowItem&>(*copy).GetStyle(), kRich | kPassword);
    auto plain = TextCtrlNewText("", kPassword);
    // Without the rich bit the rule changes nothing, so a password field stays on one line.
    EXPECT_EQ(plain->RichRuleStyle(), kPassword);
}

// ---- Records ---------------------------------------------------------------------------

namespace {

// The first list holds the style names in the stored record, and the number is the style they must
// give. The second list holds the names as saved again: the unknown wxNO_SUCH is gone, and the
// rest stand in the writer's order instead of the stored one.
const ControlRecordCase kTextRecordCases[] = {
    {"RichText", "TEXTCTRL", "desTextCtrl", {"wxHSCROLL", "wxTE_RICH", "wxVSCROLL", "wxNO_SUCH"},
     static_cast<int>(0xC0000080u), {"wxTE_RICH", "wxVSCROLL", "wxHSCROLL"},
     [](RecordWriter& w) { w.WriteString("initial text"); },
     [](RecordWriter& w) { w.WriteString("initial text"); },
     [](const ResourceItem& item) {
         // The cast is to a reference, so an item of another class throws and fails the test
         // instead of giving a null pointer.
         auto& text = dynamic_cast<const TextCtrlItem&>(item);
         EXPECT_EQ(text.value, "initial text");
         // 0xC0000080 with 0x0020 added is 0xC00000A0. The scroll bar bits pass through the rule
         // untouched.
         EXPECT_EQ(text.RichRuleStyle(), static_cast<int>(0xC00000A0u));
     }},
    {"EmptyValue", "TEXTCTRL", "desTextCtrl", {}, 0, {},
     [](RecordWriter& w) { w.WriteString(""); },
     [](RecordWriter& w) { w.WriteString(""); },
     [](const ResourceItem& item) { EXPECT_EQ(dynamic_cast<const TextCtrlItem&>(item).value, ""); }},
};

// The parameter is a pair, so the suite below runs each record case against each version from
// RecordVersions().
class TextCtrlRecords : public ::testing::TestWithParam<std::tuple<ControlRecordCase, Version>>
{
};

}  // namespace

TEST_P(TextCtrlRecords, ReadEveryVersionAndSaveTheCurrentLayout)
{
    ExpectControlRecord(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Cases, TextCtrlRecords,
                         ::testing::Combine(::testing::ValuesIn(kTextRecordCases),
                                            ::testing::ValuesIn(RecordVersions())),
                         ControlRecordName);

TEST(TextCtrlRecord, NewItemRoundTripsThroughTheFactory)
{
    // 0x0020 is the multi-line bit, set here without the rich style. The line break in the value
    // has to survive the record as well.
    auto text = TextCtrlNewText("Hello\nWorld", 0x0020);
    EXPECT_EQ(text->GetName(), "wxTextCtrl");
    EXPECT_EQ(TagOf(*text), "TEXTCTRL");
    auto copy = Reloaded(*text);
    // A null copy would be dereferenced by the checks below.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(dynamic_cast<TextCtrlItem&>(*copy).value, "Hello\nWorld");
    // Comparing the bytes also covers the fields that have no check of their own here, such as the
    // style and the identifier.
    EXPECT_EQ(ItemRecordBytes(*copy), ItemRecordBytes(*text));
}
