// Static text, static line and check box: creation code in every language and
// their records.
#include "control_test_support.h"
#include "items/LabelItems.h"
#include "support/ItemCode.h"

using namespace control_items;

namespace {

// Checks the code that static texts, static lines and check boxes write in C++, Python, C#, Perl
// and XML, and the records they are stored in. The writer table pairs a builder with the text
// expected from each writer, and the options test adds empty and translated labels. The record
// table sets stored style names and fields against what must be read and saved back, and is run
// for each version that RecordVersions() lists. The last test takes new items through a save and a
// load and compares the two records.
std::unique_ptr<StaticTextItem> NewText(const wxString& label, const wxString& idName = "ID_TEXT", int style = 0)
{
    return std::make_unique<StaticTextItem>(NewControlArgs(nullptr, idName).Style(style), label);
}

std::unique_ptr<CheckBoxItem> NewCheck(const wxString& idName, bool checked)
{
    return std::make_unique<CheckBoxItem>(NewControlArgs(nullptr, idName), "Check", checked);
}

// The number in each row becomes part of the variable's name. An empty identifier name is written
// as -1 in the calls and leaves the name attribute out of the XML. Ampersands and angle brackets
// become entities only in the XML. A label with a newline is split after it into one literal per
// line, which C++ and Python join by adjacency, C# with a plus and Perl with a dot, while the XML
// keeps the newline itself.
const WriterCase kLabelItemsWriterCases[] = {
    {"StaticText", [] { return NewText("text"); }, 1,
     "    wxStaticText *item1 = new wxStaticText( parent, ID_TEXT, wxT(\"text\"), wxDefaultPosition, "
     "wxDefaultSize, 0 );\n",
     "    item1 = wx.StaticText( parent, ID_TEXT, \"text\", wx.DefaultPosition, wx.DefaultSize, 0 )\n",
     "        StaticText item1 = new StaticText( parent, ID_TEXT, \"text\", Window.wxDefaultPosition, "
     "Window.wxDefaultSize, 0 );\n",
     "    my( $item1 ) = Wx::StaticText->new( $_[0], $main::ID_TEXT, \"text\", wxDefaultPosition, wxDefaultSize, "
     "0 );\n",
     "        <object class=\"wxStaticText\" name=\"ID_TEXT\">\n"
     "            <label>text</label>\n"
     "        </object>\n"},

    {"StaticTextAlignedWithoutIdentifierNeedingEscapes",
     [] { return NewText("a&b <c>", "", 0x0901); }, 2,
     "    wxStaticText *item2 = new wxStaticText( parent, -1, wxT(\"a&b <c>\"), wxDefaultPosition, wxDefaultSize, "
     "wxST_NO_AUTORESIZE|wxALIGN_CENTRE );\n",
     "    item2 = wx.StaticText( parent, -1, \"a&b <c>\", wx.DefaultPosition, wx.DefaultSize, "
     "wx.ST_NO_AUTORESIZE|wx.ALIGN_CENTRE )\n",
     "        StaticText item2 = new StaticText( parent, -1, \"a&b <c>\", Window.wxDefaultPosition, "
     "Window.wxDefaultSize, StaticText.wxST_NO_AUTORESIZE|StaticText.wxALIGN_CENTRE );\n",
     "    my( $item2 ) = Wx::StaticText->new( $_[0], -1, \"a&b <c>\", wxDefaultPosition, wxDefaultSize, "
     "wxST_NO_AUTORESIZE|wxALIGN_CENTRE );\n",
     "        <object class=\"wxStaticText\" >\n"
     "            <style>wxST_NO_AUTORESIZE|wxALIGN_CENTRE</style>\n"
     "            <label>a&amp;b &lt;c&gt;</label>\n"
     "        </object>\n"},

    {"StaticTextMultiLineLabel", [] { return NewText("One\nTwo"); }, 3,
     "    wxStaticText *item3 = new wxStaticText( parent, ID_TEXT, \n"
     "        wxT(\"One\\n\")\n"
     "        wxT(\"Two\"),\n"
     "        wxDefaultPosition, wxDefaultSize, 0 );\n",
     "    item3 = wx.StaticText( parent, ID_TEXT, \n"
     "        \"One\\n\"\n"
     "        \"Two\",\n"
     "        wx.DefaultPosition, wx.DefaultSize, 0 )\n",
     "        StaticText item3 = new StaticText( parent, ID_TEXT, \n"
     "        \"One\\n\" +\n"
     "        \"Two\",\n"
     "        Window.wxDefaultPosition, Window.wxDefaultSize, 0 );\n",
     "    my( $item3 ) = Wx::StaticText->new( $_[0], $main::ID_TEXT, \n"
     "        \"One\\n\" .\n"
     "        \"Two\",\n"
     "        wxDefaultPosition, wxDefaultSize, 0 );\n",
     "        <object class=\"wxStaticText\" name=\"ID_TEXT\">\n"
     "            <label>One\nTwo</label>\n"
     "        </object>\n"},

    {"StaticLine",
     [] {
         // 0x0004 is written as wxLI_HORIZONTAL. The width is given and the height left at its
         // default, so the stored 20 by 20 comes out as 20,-1.
         return std::make_unique<StaticLineItem>(NewControlArgs(nullptr, "ID_LINE").Style(0x0004)
                                                 .Size(20, 20, false, true));
     },
     4,
     "    wxStaticLine *item4 = new wxStaticLine( parent, ID_LINE, wxDefaultPosition, wxSize(20,-1), "
     "wxLI_HORIZONTAL );\n",
     "    item4 = wx.StaticLine( parent, ID_LINE, wx.DefaultPosition, [20,-1], wx.LI_HORIZONTAL )\n",
     "        StaticLine item4 = new StaticLine( parent, ID_LINE, Window.wxDefaultPosition, new Size(20,-1), "
     "StaticLine.wxLI_HORIZONTAL );\n",
     "    my( $item4 ) = Wx::StaticLine->new( $_[0], $main::ID_LINE, wxDefaultPosition, [20,-1], "
     "wxLI_HORIZONTAL );\n",
     "        <object class=\"wxStaticLine\" name=\"ID_LINE\">\n"
     "            <size>20,-1</size>\n"
     "            <style>wxLI_HORIZONTAL</style>\n"
     "        </object>\n"},

    {"CheckedCheckBox", [] { return NewCheck("ID_CHECKBOX", true); }, 5,
     "    wxCheckBox *item5 = new wxCheckBox( parent, ID_CHECKBOX, wxT(\"Check\"), wxDefaultPosition, "
     "wxDefaultSize, 0 );\n"
     "    item5->SetValue( TRUE );\n",
     "    item5 = wx.CheckBox( parent, ID_CHECKBOX, \"Check\", wx.DefaultPosition, wx.DefaultSize, 0 )\n"
     "    item5.SetValue( True )\n",
     "        CheckBox item5 = new CheckBox( parent, ID_CHECKBOX, \"Check\", Window.wxDefaultPosition, "
     "Window.wxDefaultSize, 0 );\n"
     "        item5.Value = true;\n",
     "    my( $item5 ) = Wx::CheckBox->new( $_[0], $main::ID_CHECKBOX, \"Check\", wxDefaultPosition, "
     "wxDefaultSize, 0 );\n"
     "    $item5->SetValue(1);\n",
     "        <object class=\"wxCheckBox\" name=\"ID_CHECKBOX\">\n"
     "            <label>Check</label>\n"
     "            <checked>1</checked>\n"
     "        </object>\n"},

    {"UncheckedCheckBoxOfCustomClassWithStockIdAndExtraStyle",
     [] {
         // A stock identifier is written as wx.ID_OK in Python and Window.wxID_OK in C#, and Perl
         // uses it without $main::. Being unchecked, the box gets no line that sets its value and
         // no checked element.
         auto c = NewCheck("wxID_OK", false);
         c->Settings().customClass = true;
         // The class name also goes into the C# style prefix, giving MyCheck.wxWANTS_CHARS. In the
         // XML the class stays wxCheckBox and MyCheck becomes the subclass.
         c->Settings().customClassName = "MyCheck";
         // The extra style is appended to the item's own style, so the calls read 0|wxWANTS_CHARS,
         // whereas the XML drops the 0 and names only the extra style.
         c->Settings().extraStyle = "wxWANTS_CHARS";
         return c;
     },
     6,
     "    MyCheck *item6 = new MyCheck( parent, wxID_OK, wxT(\"Check\"), wxDefaultPosition, wxDefaultSize, "
     "0|wxWANTS_CHARS );\n",
     "    item6 = MyCheck( parent, wx.ID_OK, \"Check\", wx.DefaultPosition, wx.DefaultSize, 0|wx.WANTS_CHARS )\n",
     "        MyCheck item6 = new MyCheck( parent, Window.wxID_OK, \"Check\", Window.wxDefaultPosition, "
     "Window.wxDefaultSize, 0|MyCheck.wxWANTS_CHARS );\n",
     "    my( $item6 ) = MyCheck->new( $_[0], wxID_OK, \"Check\", wxDefaultPosition, wxDefaultSize, "
     "0|wxWANTS_CHARS );\n",
     "        <object class=\"wxCheckBox\" subclass=\"MyCheck\" name=\"wxID_OK\">\n"
     "            <style>wxWANTS_CHARS</style>\n"
     "            <label>Check</label>\n"
     "        </object>\n"},
};

class LabelItemWriters : public ::testing::TestWithParam<WriterCase>
{
};

}  // namespace

TEST_P(LabelItemWriters, WriteTheCreationCodeOfEachLanguage)
{
    ExpectWriters(GetParam(), 8);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelItemWriters, ::testing::ValuesIn(kLabelItemsWriterCases), CaseName);

TEST(LabelItemWritersOptions, EmptyAndTranslatedLabels)
{
    // An empty label must still be written as an empty literal; dropping it would move the
    // position argument into the label's place.
    auto empty = NewText("");
    // One counter serves all four calls and each expects item1, so writing a single control must
    // use the number without moving it on.
    int counter = 1;
    DeclaredNames declared;
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { CppCode(*empty, out, counter); }),
              "    wxStaticText *item1 = new wxStaticText( parent, ID_TEXT, wxT(\"\"), wxDefaultPosition, "
              "wxDefaultSize, 0 );\n");
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { PerlCode(*empty, out, counter, declared); }),
              "    my( $item1 ) = Wx::StaticText->new( $_[0], $main::ID_TEXT, \"\", wxDefaultPosition, "
              "wxDefaultSize, 0 );\n");

    CodeOptions options;

    // With this option the Perl writer wraps the label as gettext("Check"). It stays on for the
    // last call too.
    options.translatable = true;
    auto check = NewCheck("ID_CHECKBOX", false);
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { PerlCode(*check, out, counter, declared, options); }),
              "    my( $item1 ) = Wx::CheckBox->new( $_[0], $main::ID_CHECKBOX, gettext(\"Check\"), "
              "wxDefaultPosition, wxDefaultSize, 0 );\n");
    // The item's own mark wins over the option: translatable is still on, yet the C++ label comes
    // out as plain wxT("Check").
    check->SetNoTranslate(true);
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { CppCode(*check, out, counter, options); }),
              "    wxCheckBox *item1 = new wxCheckBox( parent, ID_CHECKBOX, wxT(\"Check\"), wxDefaultPosition, "
              "wxDefaultSize, 0 );\n");
}

// ---- Records ---------------------------------------------------------------------------

namespace {

// Each row gives a case name, the tag, the kind's name, the stored style names, the style value
// they must give, the names saved back, the item's own fields as stored and as saved, and a check
// of the loaded item. In the first row wxALIGN_RIGHT and wxST_NO_AUTORESIZE make 0x0200 + 0x0001 =
// 0x0201 and wxUNKNOWN adds nothing; the two names are then saved in the opposite order to the
// stored one.
const ControlRecordCase kLabelItemsRecordCases[] = {
    {"StaticText", "STATICTEXT", "desStaticText",
     {"wxALIGN_RIGHT", "wxST_NO_AUTORESIZE", "wxUNKNOWN"}, 0x0201, {"wxST_NO_AUTORESIZE", "wxALIGN_RIGHT"},
     [](RecordWriter& w) { w.WriteString("Label"); },
     [](RecordWriter& w) { w.WriteString("Label"); },
     [](const ResourceItem& item) {
         // A cast to a reference throws std::bad_cast if the loaded item is of another type, so no
         // null check is needed.
         auto& text = dynamic_cast<const StaticTextItem&>(item);
         EXPECT_EQ(text.label, "Label");
         // A loaded item keeps the name control, while a new static text is called wxStaticText,
         // so loading must not put the class name in its place.
         EXPECT_EQ(text.GetName(), "control");
     }},
    // The left alignment is the value 0: read, it adds nothing; it is never
    // written.
    {"StaticTextLeftAligned", "STATICTEXT", "desStaticText", {"wxALIGN_LEFT"}, 0, {},
     [](RecordWriter& w) { w.WriteString(""); },
     [](RecordWriter& w) { w.WriteString(""); },
     [](const ResourceItem& item) { EXPECT_EQ(dynamic_cast<const StaticTextItem&>(item).label, ""); }},
    {"StaticLine", "STATICLINE", "desStaticLine", {"wxLI_VERTICAL"}, 0x0008, {"wxLI_VERTICAL"},
     [](RecordWriter&) {}, [](RecordWriter&) {},
     [](const ResourceItem& item) { EXPECT_NE(dynamic_cast<const StaticLineItem*>(&item), nullptr); }},
    // A check box has no style names; any stored checked value is true.
    {"CheckBox", "CHECKBOX", "desCheckBox", {"wxNO_BORDER"}, 0, {},
     [](RecordWriter& w) { w.WriteString("Check"); w.WriteInt32(7); },
     [](RecordWriter& w) { w.WriteString("Check"); w.WriteInt32(1); },
     [](const ResourceItem& item) {
         auto& check = dynamic_cast<const CheckBoxItem&>(item);
         EXPECT_EQ(check.label, "Check");
         // The stored 7 is read as true and saved as 1, so for this row the saved field differs
         // from the one that was read.
         EXPECT_TRUE(check.checked);
     }},
    {"UncheckedCheckBox", "CHECKBOX", "desCheckBox", {}, 0, {},
     [](RecordWriter& w) { w.WriteString(""); w.WriteInt32(0); },
     [](RecordWriter& w) { w.WriteString(""); w.WriteInt32(0); },
     [](const ResourceItem& item) { EXPECT_FALSE(dynamic_cast<const CheckBoxItem&>(item).checked); }},
};

// The tuple pairs a table row with a version, and Combine below runs each row against each
// version.
class LabelItemRecords : public ::testing::TestWithParam<std::tuple<ControlRecordCase, Version>>
{
};

}  // namespace

TEST_P(LabelItemRecords, ReadEveryVersionAndSaveTheCurrentLayout)
{
    ExpectControlRecord(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelItemRecords,
                         ::testing::Combine(::testing::ValuesIn(kLabelItemsRecordCases),
                                            ::testing::ValuesIn(RecordVersions())),
                         ControlRecordName);

TEST(LabelItemRecord, NewItemsRoundTripThroughTheFactory)
{
    auto text = NewText("Hello", "ID_TEXT", 0x0200);
    EXPECT_EQ(text->GetName(), "wxStaticText");
    EXPECT_EQ(TagOf(*text), "STATICTEXT");
    StaticLineItem line(NewControlArgs(nullptr, "ID_LINE").Sizer(0, 0, 0).Id(12).Style(0x0008));
    EXPECT_EQ(line.GetName(), "wxStaticLine");
    EXPECT_EQ(TagOf(line), "STATICLINE");
    auto check = NewCheck("ID_CHECKBOX", true);
    EXPECT_EQ(check->GetName(), "wxCheckBox");
    EXPECT_EQ(TagOf(*check), "CHECKBOX");

    // The casts give the braced list one element type; three different pointer types could not
    // form the list.
    for (const ResourceItem* original : {static_cast<const ResourceItem*>(text.get()),
                                         static_cast<const ResourceItem*>(&line),
                                         static_cast<const ResourceItem*>(check.get())}) {
        auto copy = Reloaded(*original);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetName(), original->GetName());
        EXPECT_EQ(ItemRecordBytes(*copy), ItemRecordBytes(*original));
    }
    auto copy = Reloaded(*check);
    // The fields are also read directly, because a value left out of the record would be missing
    // from both byte strings compared above and go unnoticed.
    EXPECT_EQ(dynamic_cast<CheckBoxItem&>(*copy).label, "Check");
    EXPECT_TRUE(dynamic_cast<CheckBoxItem&>(*copy).checked);
}
