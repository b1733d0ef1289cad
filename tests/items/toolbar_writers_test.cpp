// The toolbar function in every language, the tools' identifier constants
// and the XRC object.
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "menu_test_support.h"
#include "support/ItemCode.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace menu_test;

namespace {

// Adds the tool behind the earlier ones and returns it for further setup. An empty name is
// allowed: such a tool is written with -1 as its identifier in the code and without a name
// attribute in XRC.
ToolItem* ToolbarWritersAddTool(ToolBarResourceItem& bar, int subKind, const wxString& idName)
{
    auto* tool = new ToolItem(&bar, subKind, "Tool");
    tool->SetIdName(idName);
    bar.InsertChild(tool, -1);
    return tool;
}

// A plain button without bitmap or long help, a separator, a disabled and
// toggled toggle button with a stock identifier and a bitmap, and a plain
// button without identifier name whose toggled flag means nothing.
class ToolBarExample : public ::testing::Test
{
protected:
    // Builds the bar from which the expected texts below are written, so a change to any value
    // here has to be followed in every language's text. The four tools together cover the optional
    // parts: a missing bitmap, a missing long help, a separator and a missing identifier.
    void SetUp() override
    {
        icons.reset(MakeBitmapList("Icons", 2));
        bar = std::make_unique<ToolBarResourceItem>("MyToolBarFunc", nullptr);
        ToolItem* open = ToolbarWritersAddTool(*bar, desButtonItem, "ID_TOOL");
        open->SetLabel("Open");
        open->SetShortHelp("Open file");
        // The separator has the same name as the first button, yet ID_TOOL is declared just once
        // in the outputs.
        ToolbarWritersAddTool(*bar, desSpaceItem, "ID_TOOL");
        ToolItem* save = ToolbarWritersAddTool(*bar, desToggleButtonItem, "wxID_SAVE");
        save->SetLabel("Save");
        save->SetShortHelp("Save");
        save->SetLongHelp("Save the file");
        // Index 1 is the second bitmap of the list. It shows up as Icons( 1 ) in the code and as
        // demo_pnx/Icons_1.png in XRC.
        save->SetBitmap(icons->GetBitmap(1));
        save->SetDisabled(true);
        // The two states become separate EnableTool and ToggleTool calls after the AddTool line.
        // XRC has neither; its toggle element stands for the kind of the tool.
        save->SetToggled(true);
        // Only a toggle button can be toggled, so no ToggleTool call may follow for this one.
        ToolbarWritersAddTool(*bar, desButtonItem, "")->SetToggled(true);
    }

    // Declared before the bar so that it is destroyed after it, as a tool of the bar refers to a
    // bitmap of this list.
    std::unique_ptr<BitmapListResourceItem> icons;
    std::unique_ptr<ToolBarResourceItem> bar;
};

// Every output of the example.
const GoldenCase kToolbarWritersExampleOutputs[] = {
    {"CppSource", Output::CppSource, 9,
     "void MyToolBarFunc( wxToolBar *parent )\n"
     "{\n"
     "    parent->SetMargins( 2, 2 );\n"
     "    \n"
     "    parent->AddTool( ID_TOOL, wxT(\"Open\"), wxBitmap( 16, 15, -1 ), wxNullBitmap, wxITEM_NORMAL, "
     "wxT(\"Open file\") );\n"
     "    parent->AddSeparator();\n"
     "    parent->AddTool( wxID_SAVE, wxT(\"Save\"), Icons( 1 ), wxNullBitmap, wxITEM_CHECK, wxT(\"Save\"), "
     "wxT(\"Save the file\") );\n"
     "    parent->EnableTool( wxID_SAVE, FALSE );\n"
     "    parent->ToggleTool( wxID_SAVE, TRUE );\n"
     "    parent->AddTool( -1, wxT(\"\"), wxBitmap( 16, 15, -1 ), wxNullBitmap, wxITEM_NORMAL, wxT(\"\") );\n"
     "    \n"
     "    parent->Realize();\n"
     "}\n"
     "\n"},
    {"CppHeader", Output::CppHeader, 0,
     "const int ID_TOOL = 10000;\n"
     "void MyToolBarFunc( wxToolBar *parent );\n"
     "\n"},
    {"Python", Output::Python, 10000,
     "ID_TOOL = 10000\n"
     "\n"
     "def MyToolBarFunc( parent ):\n"
     "    parent.SetMargins( [2,2] )\n"
     "    \n"
     "    parent.AddLabelTool( ID_TOOL, \"Open\", wx.Bitmap( 16, 15, -1 ), wx.NullBitmap, wx.ITEM_NORMAL, "
     "\"Open file\" )\n"
     "    parent.AddSeparator()\n"
     "    parent.AddLabelTool( wx.ID_SAVE, \"Save\", Icons( 1 ), wx.NullBitmap, wx.ITEM_CHECK, \"Save\", "
     "\"Save the file\" )\n"
     "    parent.EnableTool( wx.ID_SAVE, False )\n"
     "    parent.ToggleTool( wx.ID_SAVE, True )\n"
     "    parent.AddLabelTool( -1, \"\", wx.Bitmap( 16, 15, -1 ), wx.NullBitmap, wx.ITEM_NORMAL, \"\" )\n"
     "    \n"
     "    parent.Realize()\n"
     "\n"},
    {"CSharp", Output::CSharp, 10000,
     // Both help texts, always.
     "    public const int ID_TOOL = 10000;\n"
     "    public static void MyToolBarFunc( ToolBar parent )\n"
     "    {\n"
     "        parent.Margins = new Size( 2,2 );\n"
     "        \n"
     "        parent.AddTool( ID_TOOL, \"Open\", new Bitmap( 16, 15, -1 ), null, 0, \"Open file\", \"\", null );\n"
     "        parent.AddSeparator();\n"
     "        parent.AddTool( wxID_SAVE, \"Save\", Icons( 1 ), null, 1, \"Save\", \"Save the file\", null );\n"
     "        parent.EnableTool( wxID_SAVE, false );\n"
     "        parent.ToggleTool( wxID_SAVE, true );\n"
     "        parent.AddTool( -1, \"\", new Bitmap( 16, 15, -1 ), null, 0, \"\", \"\", null );\n"
     "        \n"
     "        parent.Realize();\n"
     "    }\n"
     "    \n"},
    {"Perl", Output::Perl, 10000,
     // No label in Perl.
     "use vars qw($ID_TOOL); $ID_TOOL = 10000;\n"
     "\n"
     "sub MyToolBarFunc {\n"
     "    $_[0]->SetMargins( 2, 2 );\n"
     "    \n"
     "    $_[0]->AddTool( $main::ID_TOOL, Wx::Bitmap->new( 16, 15, -1 ), wxNullBitmap, 0, undef, \"Open file\" );\n"
     "    $_[0]->AddSeparator();\n"
     "    $_[0]->AddTool( wxID_SAVE, Icons( 1 ), wxNullBitmap, 1, undef, \"Save\", \"Save the file\" );\n"
     "    $_[0]->EnableTool( wxID_SAVE, 0 );\n"
     "    $_[0]->ToggleTool( wxID_SAVE, 1 );\n"
     "    $_[0]->AddTool( -1, Wx::Bitmap->new( 16, 15, -1 ), wxNullBitmap, 0, undef, \"\" );\n"
     "    \n"
     "    $_[0]->Realize();\n"
     "}\n"
     "\n"},
    {"Xrc", Output::Xrc, 0,
     "<object class=\"wxToolBar\" name=\"MyToolBarFunc\">\n"
     "    <margins>2,2</margins>\n"
     "    <bitmapsize>16,15</bitmapsize>\n"
     "    <object class=\"tool\" name=\"ID_TOOL\">\n"
     "        <tooltip>Open file</tooltip>\n"
     "    </object>\n"
     "    <object class=\"separator\">\n"
     "    </object>\n"
     "    <object class=\"tool\" name=\"wxID_SAVE\">\n"
     "        <bitmap>demo_pnx/Icons_1.png</bitmap>\n"
     "        <toggle>1</toggle>\n"
     "        <tooltip>Save</tooltip>\n"
     "        <longhelp>Save the file</longhelp>\n"
     "    </object>\n"
     "    <object class=\"tool\">\n"
     "    </object>\n"
     "</object>\n"
     "\n"},
};

// The fixture is a ::testing::Test already, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base. SetUp runs for each parameter, which gives every
// output a freshly built bar.
class ToolBarExampleOutputs : public ToolBarExample, public ::testing::WithParamInterface<GoldenCase>
{
};

}  // namespace

// Compares one whole output with its stored text, so spaces, blank lines and the order of calls
// count as well. The languages treat the same tool differently: without a long help C++ leaves the
// last argument out while C# writes an empty string, and the label is found in neither Perl nor
// XRC.
TEST_P(ToolBarExampleOutputs, WritesTheGoldenText)
{
    ExpectGolden(*bar, GetParam());
}

// Runs the test once for each entry of the array, so a language without an entry there is not
// covered.
INSTANTIATE_TEST_SUITE_P(Languages, ToolBarExampleOutputs, ::testing::ValuesIn(kToolbarWritersExampleOutputs), CaseName);

// Margins, Realize and the function around them are written even without tools. The single margin
// value 7 serves both directions, and the bitmap size 24 by 22 appears only in XRC.
TEST(ToolBarWriters, AnEmptyToolBar)
{
    ToolBarResourceItem bar("MyToolBarFunc", nullptr);
    bar.SetMargin(7);
    bar.SetBitmapWidth(24);
    bar.SetBitmapHeight(22);
    // CppCode takes the counter by reference, so it needs a variable even where the value is of no
    // interest.
    int counter = 0;
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { CppCode(bar, out, counter); }),
              "void MyToolBarFunc( wxToolBar *parent )\n{\n    parent->SetMargins( 7, 7 );\n    \n"
              "    \n    parent->Realize();\n}\n\n");
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { XrcCode(bar, out, 4); }),
              "<object class=\"wxToolBar\" name=\"MyToolBarFunc\">\n    <margins>7,7</margins>\n"
              "    <bitmapsize>24,22</bitmapsize>\n</object>\n\n");
}

// Each of the four control kinds has to vanish from every part of the output: no call in the
// function, no ID_CONTROL constant, no XRC object and no name to import. What remains is the text
// of an empty bar with the default margin 2 and bitmap size 16 by 15.
TEST(ToolBarWriters, AControlToolWithoutItsControlWritesNothing)
{
    ToolBarResourceItem bar("Bar", nullptr);
    for (int subKind : {desTextCtrlItem, desChoiceItem, desComboBoxItem, desSpinCtrlItem})
        ToolbarWritersAddTool(bar, subKind, "ID_CONTROL");

    int counter = 0;
    DeclaredNames declared;
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { CppCode(bar, out, counter); }),
              "void Bar( wxToolBar *parent )\n{\n    parent->SetMargins( 2, 2 );\n    \n"
              "    \n    parent->Realize();\n}\n\n");
    // Tools that write nothing must not use up numbers either.
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { CppDeclarations(bar, out, declared); }),
              "void Bar( wxToolBar *parent );\n\n");
    // The output starts with the blank line that follows the constants, here without any constant
    // before it.
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { PerlCode(bar, out, counter, declared); }),
              "\nsub Bar {\n    $_[0]->SetMargins( 2, 2 );\n    \n    \n    $_[0]->Realize();\n}\n\n");
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { XrcCode(bar, out, 4); }),
              "<object class=\"wxToolBar\" name=\"Bar\">\n    <margins>2,2</margins>\n"
              "    <bitmapsize>16,15</bitmapsize>\n</object>\n\n");
    wxArrayString names;
    bar.CollectStyleNames(names);
    EXPECT_TRUE(names.empty());
}

// Numbers are handed out from 300 in tool order. ID_TOOL takes 300 and its second use is skipped;
// ID_FIVE brings its own value 5 and takes no number; the stock name and the separator declare
// nothing; so ID_LAST gets 301.
TEST(ToolBarWriters, ToolIdentifierConstantsFollowTheSharedRule)
{
    ToolBarResourceItem bar("Bar", nullptr);
    ToolbarWritersAddTool(bar, desButtonItem, "ID_TOOL");
    ToolbarWritersAddTool(bar, desToggleButtonItem, "ID_TOOL");      // declared already
    ToolbarWritersAddTool(bar, desButtonItem, "ID_FIVE")->SetIdValue(5);
    ToolbarWritersAddTool(bar, desButtonItem, "ID_FIVE")->SetIdValue(5);  // once per file
    ToolbarWritersAddTool(bar, desButtonItem, "wxID_OPEN");
    ToolbarWritersAddTool(bar, desSpaceItem, "ID_SEPARATOR");        // separators declare nothing
    ToolbarWritersAddTool(bar, desButtonItem, "ID_LAST");

    // The same three constants are expected in each language and only the spelling differs, with
    // C# indenting them as members of a class.
    const struct
    {
        CodeLanguage language;
        const char* expected;
    } cases[] = {
        {CodeLanguage::Cpp, "const int ID_TOOL = 300;\nconst int ID_FIVE = 5;\nconst int ID_LAST = 301;\n"},
        {CodeLanguage::Python, "ID_TOOL = 300\nID_FIVE = 5\nID_LAST = 301\n"},
        {CodeLanguage::CSharp,
         "    public const int ID_TOOL = 300;\n    public const int ID_FIVE = 5;\n    public const int ID_LAST = 301;\n"},
        {CodeLanguage::Perl,
         "use vars qw($ID_TOOL); $ID_TOOL = 300;\nuse vars qw($ID_FIVE); $ID_FIVE = 5;\n"
         "use vars qw($ID_LAST); $ID_LAST = 301;\n"},
    };
    for (const auto& c : cases) {
        // A new set for each language starts again at 300. With a shared one the names would count
        // as declared after the first language and the others would write nothing.
        DeclaredNames declared(300);
        EXPECT_EQ(CaptureStream([&](CodeStream& out) {
                      CodeContext ctx(c.language, CodePart::Declarations, out, declared);
                      for (ToolItem* tool : bar.GetTools())
                          tool->WriteIdConstant(ctx);
                  }),
                  wxString(c.expected));
    }
    // The Perl file imports the stock name it spells bare.
    wxArrayString names;
    // Of all the names in the bar only the stock one is collected; the ID_ names have constants of
    // their own.
    bar.CollectStyleNames(names);
    EXPECT_EQ(names, wxArrayString(1, "wxID_OPEN"));
}

// The text a<b>&c_d becomes a&lt;b&gt;&amp;c__d: the markup characters turn into entities and the
// underscore is doubled, since a single one marks a mnemonic in XRC. Each character is escaped
// once, so a < must not end up as &amp;lt;.
TEST(ToolBarWriters, XrcHelpTextsAreEscaped)
{
    ToolBarResourceItem bar("Bar", nullptr);
    ToolItem* tool = ToolbarWritersAddTool(bar, desButtonItem, "ID_TOOL");
    tool->SetShortHelp("a<b>&c_d");
    tool->SetLongHelp("<&>");
    const wxString xrc = Capture([&](wxTextOutputStream& out) { XrcCode(bar, out, 4); });
    EXPECT_TRUE(xrc.Contains("        <tooltip>a&lt;b&gt;&amp;c__d</tooltip>\n"
                             "        <longhelp>&lt;&amp;&gt;</longhelp>\n"))
        << xrc;
}

// With translation switched on for the whole output, a label is wrapped in _( ) unless its own
// tool opts out. A is therefore written as _("A") and B as wxT("B").
TEST(ToolBarWriters, TheToolsTranslateByTheirOwnFlag)
{
    CodeOptions options;
    options.translatable = true;
    ToolBarResourceItem bar("Bar", nullptr);
    ToolbarWritersAddTool(bar, desButtonItem, "ID_A")->SetLabel("A");
    ToolItem* plain = ToolbarWritersAddTool(bar, desButtonItem, "ID_B");
    plain->SetLabel("B");
    plain->SetNoTranslate(true);
    int counter = 0;
    const wxString code = Capture([&](wxTextOutputStream& out) { CppCode(bar, out, counter, options); });
    EXPECT_TRUE(code.Contains("AddTool( ID_A, _(\"A\"), ")) << code;
    EXPECT_TRUE(code.Contains("AddTool( ID_B, wxT(\"B\"), ")) << code;
}

// A bar counts its own current function name as taken, in upper or lower case alike. Renaming it
// changes what GetName returns and frees the old name at once.
TEST(ToolBarResource, FunctionNamesCompareWhateverTheCase)
{
    ToolBarResourceItem bar("MyToolBarFunc", nullptr);
    EXPECT_FALSE(bar.IsFunctionNameFree("MyToolBarFunc"));
    EXPECT_FALSE(bar.IsFunctionNameFree("mytoolbarfunc"));
    bar.SetFunctionName("Other");
    EXPECT_EQ(bar.GetName(), "Other");
    EXPECT_TRUE(bar.IsFunctionNameFree("MyToolBarFunc"));
}

// The bar is declared after the list and so destroyed before it, while the list its tool refers to
// still exists.
TEST(ToolBarResource, BitmapReferences)
{
    std::unique_ptr<BitmapListResourceItem> list(MakeBitmapList("Icons", 2));
    ToolBarResourceItem bar("Bar", nullptr);
    ToolbarWritersAddTool(bar, desButtonItem, "ID_A")->SetBitmap(list->GetBitmap(1));
    ToolbarWritersAddTool(bar, desButtonItem, "ID_B");
    // The question is put the other way round: false means that some tool uses the bitmap. Bitmap
    // 1 is used by the first tool, bitmap 0 by none.
    EXPECT_FALSE(bar.IsBitmapUnreferenced(list->GetBitmap(1)));
    EXPECT_TRUE(bar.IsBitmapUnreferenced(list->GetBitmap(0)));
    // A bitmap that left its list is gone for the tool as well.
    ResourceItem* gone = list->DetachChild(list->GetBitmap(1));
    // The bitmap object still exists at this point, so the null result comes from its having left
    // the list.
    EXPECT_EQ(bar.GetTools()[0]->GetBitmap(), nullptr);
    // A detached child no longer belongs to the list and has to be deleted by hand. The code is
    // written only afterwards, which shows that the tool falls back to the placeholder once the
    // object is gone.
    delete gone;
    int counter = 0;
    EXPECT_TRUE(Capture([&](wxTextOutputStream& out) { CppCode(bar, out, counter); })
                    .Contains("AddTool( ID_A, wxT(\"\"), wxBitmap( 16, 15, -1 ), "));
}
