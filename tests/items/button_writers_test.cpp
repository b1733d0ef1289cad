// Creation code of buttons and radio buttons in every language.
#include "items/ButtonItems.h"
#include "control_test_support.h"
#include "support/ItemCode.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace control_items;

namespace {

// Returns the base type that the case table works with. A case that needs a member of ButtonItem
// itself, such as isDefault, has to build the item directly or cast.
std::unique_ptr<WindowItem> NewButton(const wxString& label)
{
    return std::make_unique<ButtonItem>(NewControlArgs(nullptr, "ID_BUTTON"), label);
}

// Counterpart of NewButton for radio buttons. The value is left at its initial 0, so a case that
// wants a selected button must set it.
std::unique_ptr<WindowItem> NewRadio(const wxString& label)
{
    return std::make_unique<RadioButtonItem>(NewControlArgs(nullptr, "ID_RADIOBUTTON"), label);
}

// The XRC objects at indent 4.
const WriterCase kButtonWritersCases[] = {
    {"PlainButton", [] { return NewButton("OK"); }, 3,
     "    wxButton *item3 = new wxButton( parent, ID_BUTTON, wxT(\"OK\"), wxDefaultPosition, wxDefaultSize, 0 );\n",
     "    item3 = wx.Button( parent, ID_BUTTON, \"OK\", wx.DefaultPosition, wx.DefaultSize, 0 )\n",
     "        Button item3 = new Button( parent, ID_BUTTON, \"OK\", Window.wxDefaultPosition, "
     "Window.wxDefaultSize, 0 );\n",
     "    my( $item3 ) = Wx::Button->new( $_[0], $main::ID_BUTTON, \"OK\", wxDefaultPosition, wxDefaultSize, 0 );\n",
     "    <object class=\"wxButton\" name=\"ID_BUTTON\">\n"
     "        <label>OK</label>\n"
     "    </object>\n"},

    {"DefaultStockButtonWithStylesAndWidth",
     [] {
         // The style 0x00200001 is 0x00200000 (wxNO_BORDER) plus 0x0001 (wxBU_EXACTFIT), and the
         // names are expected in that order. Only the width is fixed, so the size comes out as
         // 100,-1, with -1 for the default height. The stock identifier is spelled per language:
         // wx.ID_OK in Python, Window.wxID_OK in C#, and plain wxID_OK in Perl, without the
         // $main:: prefix that ID_BUTTON gets.
         auto b = std::make_unique<ButtonItem>(NewControlArgs(nullptr, "wxID_OK").Sizer(0, 0, 0).Style(0x00200001)
                                               .Size(100, -1, false, true), "Go");
         // Adds a SetDefault call after the creation line in all four languages and a default
         // element in the XRC.
         b->isDefault = true;
         return b;
     },
     1,
     "    wxButton *item1 = new wxButton( parent, wxID_OK, wxT(\"Go\"), wxDefaultPosition, wxSize(100,-1), "
     "wxNO_BORDER|wxBU_EXACTFIT );\n"
     "    item1->SetDefault();\n",
     "    item1 = wx.Button( parent, wx.ID_OK, \"Go\", wx.DefaultPosition, [100,-1], wx.NO_BORDER|wx.BU_EXACTFIT )\n"
     "    item1.SetDefault()\n",
     "        Button item1 = new Button( parent, Window.wxID_OK, \"Go\", Window.wxDefaultPosition, new Size(100,-1), "
     "Button.wxNO_BORDER|Button.wxBU_EXACTFIT );\n"
     "        item1.SetDefault();\n",
     "    my( $item1 ) = Wx::Button->new( $_[0], wxID_OK, \"Go\", wxDefaultPosition, [100,-1], "
     "wxNO_BORDER|wxBU_EXACTFIT );\n"
     "    $item1->SetDefault();\n",
     "    <object class=\"wxButton\" name=\"wxID_OK\">\n"
     "        <size>100,-1</size>\n"
     "        <style>wxNO_BORDER|wxBU_EXACTFIT</style>\n"
     "        <label>Go</label>\n"
     "        <default>1</default>\n"
     "    </object>\n"},

    {"CustomClassWithoutIdentifierOrLabel",
     [] {
         // An empty label is still written, as an empty literal in the code and an empty label
         // element in the XRC, so the argument positions stay the same.
         auto b = NewButton("");
         // With no identifier name the code passes -1, and the XRC object has no name attribute at
         // all.
         b->SetIdName("");
         b->SetStyle(0x0001);
         b->Settings().customClass = true;
         // The custom name replaces the toolkit class in the code, and in C# it also becomes the
         // prefix of the style names, as in MyButton.wxBU_EXACTFIT. The XRC keeps class wxButton
         // and names the custom class in the subclass attribute.
         b->Settings().customClassName = "MyButton";
         // The extra style is free text joined after the names that come from the style bits:
         // 0x0001 gives wxBU_EXACTFIT, then wxWANTS_CHARS follows. It gets the same language
         // prefix as the others, for example wx.WANTS_CHARS in Python.
         b->Settings().extraStyle = "wxWANTS_CHARS";
         return b;
     },
     2,
     "    MyButton *item2 = new MyButton( parent, -1, wxT(\"\"), wxDefaultPosition, wxDefaultSize, "
     "wxBU_EXACTFIT|wxWANTS_CHARS );\n",
     "    item2 = MyButton( parent, -1, \"\", wx.DefaultPosition, wx.DefaultSize, wx.BU_EXACTFIT|wx.WANTS_CHARS )\n",
     "        MyButton item2 = new MyButton( parent, -1, \"\", Window.wxDefaultPosition, Window.wxDefaultSize, "
     "MyButton.wxBU_EXACTFIT|MyButton.wxWANTS_CHARS );\n",
     "    my( $item2 ) = MyButton->new( $_[0], -1, \"\", wxDefaultPosition, wxDefaultSize, "
     "wxBU_EXACTFIT|wxWANTS_CHARS );\n",
     "    <object class=\"wxButton\" subclass=\"MyButton\" >\n"
     "        <style>wxBU_EXACTFIT|wxWANTS_CHARS</style>\n"
     "        <label></label>\n"
     "    </object>\n"},

    {"CustomClassFlagWithoutName",
     [] {
         auto b = NewButton("OK");
         // Only the flag is set and no class name is given. The expected text is the same as for
         // PlainButton, so the flag alone must not change the class or add a subclass attribute.
         b->Settings().customClass = true;
         return b;
     },
     3,
     "    wxButton *item3 = new wxButton( parent, ID_BUTTON, wxT(\"OK\"), wxDefaultPosition, wxDefaultSize, 0 );\n",
     "    item3 = wx.Button( parent, ID_BUTTON, \"OK\", wx.DefaultPosition, wx.DefaultSize, 0 )\n",
     "        Button item3 = new Button( parent, ID_BUTTON, \"OK\", Window.wxDefaultPosition, "
     "Window.wxDefaultSize, 0 );\n",
     "    my( $item3 ) = Wx::Button->new( $_[0], $main::ID_BUTTON, \"OK\", wxDefaultPosition, wxDefaultSize, 0 );\n",
     "    <object class=\"wxButton\" name=\"ID_BUTTON\">\n"
     "        <label>OK</label>\n"
     "    </object>\n"},

    {"LabelNeedingEscapes",
     [] { return NewButton("&Save_as \"all\" <now>"); }, 4,
     "    wxButton *item4 = new wxButton( parent, ID_BUTTON, wxT(\"&Save_as \\\"all\\\" <now>\"), wxDefaultPosition, "
     "wxDefaultSize, 0 );\n",
     "    item4 = wx.Button( parent, ID_BUTTON, \"&Save_as \\\"all\\\" <now>\", wx.DefaultPosition, wx.DefaultSize, 0 )\n",
     "        Button item4 = new Button( parent, ID_BUTTON, \"&Save_as \\\"all\\\" <now>\", Window.wxDefaultPosition, "
     "Window.wxDefaultSize, 0 );\n",
     "    my( $item4 ) = Wx::Button->new( $_[0], $main::ID_BUTTON, \"&Save_as \\\"all\\\" <now>\", wxDefaultPosition, "
     "wxDefaultSize, 0 );\n",
     "    <object class=\"wxButton\" name=\"ID_BUTTON\">\n"
     "        <label>&amp;Save__as \"all\" &lt;now&gt;</label>\n"
     "    </object>\n"},

    {"SelectedRadioButtonInGroup",
     [] {
         auto r = NewRadio("Radio");
         r->SetStyle(0x0004);
         // The cast is needed because NewRadio returns the base pointer, and it holds because
         // NewRadio creates a RadioButtonItem. The value 2 shows where the outputs differ: the
         // code reduces it to a boolean (TRUE, True, true or 1), while the XRC keeps the number 2.
         // C# assigns the Value property where the others call SetValue.
         static_cast<RadioButtonItem*>(r.get())->value = 2;
         return r;
     },
     4,
     "    wxRadioButton *item4 = new wxRadioButton( parent, ID_RADIOBUTTON, wxT(\"Radio\"), wxDefaultPosition, "
     "wxDefaultSize, wxRB_GROUP );\n"
     "    item4->SetValue( TRUE );\n",
     "    item4 = wx.RadioButton( parent, ID_RADIOBUTTON, \"Radio\", wx.DefaultPosition, wx.DefaultSize, "
     "wx.RB_GROUP )\n"
     "    item4.SetValue( True )\n",
     "        RadioButton item4 = new RadioButton( parent, ID_RADIOBUTTON, \"Radio\", Window.wxDefaultPosition, "
     "Window.wxDefaultSize, RadioButton.wxRB_GROUP );\n"
     "        item4.Value = true;\n",
     "    my( $item4 ) = Wx::RadioButton->new( $_[0], $main::ID_RADIOBUTTON, \"Radio\", wxDefaultPosition, "
     "wxDefaultSize, wxRB_GROUP );\n"
     "    $item4->SetValue( 1 );\n",
     "    <object class=\"wxRadioButton\" name=\"ID_RADIOBUTTON\">\n"
     "        <style>wxRB_GROUP</style>\n"
     "        <label>Radio</label>\n"
     "        <value>2</value>\n"
     "    </object>\n"},

    {"UnselectedRadioButtonWithSize",
     [] {
         // The value stays 0, so neither a SetValue line nor a value element is expected.
         auto r = NewRadio("Off");
         r->SetSize(60, 25);
         // The numbers and the default flags are set separately. With both flags cleared, the 60
         // and 25 from SetSize appear as wxSize(60,25) in C++, new Size(60,25) in C#, and a bare
         // [60,25] in Python and Perl.
         r->SetDefaultSize(false, false);
         return r;
     },
     7,
     "    wxRadioButton *item7 = new wxRadioButton( parent, ID_RADIOBUTTON, wxT(\"Off\"), wxDefaultPosition, "
     "wxSize(60,25), 0 );\n",
     "    item7 = wx.RadioButton( parent, ID_RADIOBUTTON, \"Off\", wx.DefaultPosition, [60,25], 0 )\n",
     "        RadioButton item7 = new RadioButton( parent, ID_RADIOBUTTON, \"Off\", Window.wxDefaultPosition, "
     "new Size(60,25), 0 );\n",
     "    my( $item7 ) = Wx::RadioButton->new( $_[0], $main::ID_RADIOBUTTON, \"Off\", wxDefaultPosition, [60,25], "
     "0 );\n",
     "    <object class=\"wxRadioButton\" name=\"ID_RADIOBUTTON\">\n"
     "        <size>60,25</size>\n"
     "        <label>Off</label>\n"
     "    </object>\n"},
};

// Empty fixture that binds the parameter type, so that each row of the table becomes a test of its
// own.
class ButtonWriters : public ::testing::TestWithParam<WriterCase>
{
};

}  // namespace

TEST_P(ButtonWriters, WriteTheCreationCodeOfEachLanguage)
{
    // The 4 is the indent at which the XRC text is expected, so it has to match the leading blanks
    // of the object lines in the table.
    ExpectWriters(GetParam(), 4);
}

// A new row in the table is picked up without further changes. GoogleTest needs the generated
// names to be unique and made of plain letters, digits or underscores, which limits what a row may
// be called.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonWriters, ::testing::ValuesIn(kButtonWritersCases), CaseName);

TEST(ButtonWritersOptions, TranslatableLabelsFollowTheItemsNoTranslateFlag)
{
    CodeOptions options;
    // The two options act on different layers: translatable wraps the label in _( ), and
    // pythonUnicode puts the u prefix on the literal inside it, giving _(u"OK") in Python but
    // _("OK") in C++.
    options.translatable = true;
    options.pythonUnicode = true;
    auto item = NewButton("OK");
    // One counter serves all three writers and each expected line says item1, so writing a single
    // item must leave it at 1.
    int counter = 1;
    DeclaredNames declared;
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { CppCode(*item, out, counter, options); }),
              "    wxButton *item1 = new wxButton( parent, ID_BUTTON, _(\"OK\"), wxDefaultPosition, wxDefaultSize, 0 );\n");
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { PythonCode(*item, out, counter, declared, options); }),
              "    item1 = wx.Button( parent, ID_BUTTON, _(u\"OK\"), wx.DefaultPosition, wx.DefaultSize, 0 )\n");
    // The options still ask for translation here, so the bare "OK" in the Perl line can only come
    // from the item's own flag.
    item->SetNoTranslate(true);
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { PerlCode(*item, out, counter, declared, options); }),
              "    my( $item1 ) = Wx::Button->new( $_[0], $main::ID_BUTTON, \"OK\", wxDefaultPosition, wxDefaultSize, 0 );\n");
}

TEST(ButtonWritersOptions, MultiLineLabelKeepsTheLiteralsOwnSeparator)
{
    // The line break splits the label into two adjacent literals, which the C++ compiler joins
    // again. The first keeps its \n escape, so the text is unchanged.
    auto item = NewButton("One\nTwo");
    int counter = 2;
    // The label takes lines of its own: the identifier's comma comes before the break, and the
    // comma after wxT("Two") ends its line, with the remaining arguments starting on the next. No
    // comma may fall between the two literals, since that would turn them into separate arguments.
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { CppCode(*item, out, counter); }),
              "    wxButton *item2 = new wxButton( parent, ID_BUTTON, \n"
              "        wxT(\"One\\n\")\n"
              "        wxT(\"Two\"),\n"
              "        wxDefaultPosition, wxDefaultSize, 0 );\n");
}
