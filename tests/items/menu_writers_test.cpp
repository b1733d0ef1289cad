// The menubar function in every language, its identifier constants and its
// XRC object.
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "menu_test_support.h"
#include "support/ItemCode.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace menu_test;

namespace {

// The example menubar: File holds Open (no bitmap), a separator, the
// submenu Recent with two items with bitmaps, and Exit; Help holds About.
class MenuExample : public ::testing::Test
{
protected:
    // Runs before each test, so each one gets a newly built menubar. AddEntry() appends, and the
    // order of these calls fixes the item and identifier numbers in the golden texts: an entry
    // added or moved here can renumber those after it.
    void SetUp() override
    {
        icons.reset(MakeBitmapList("Icons", 2));
        menuBar = std::make_unique<MenuBarResourceItem>("MyMenuBarFunc", nullptr);
        MenuEntryItem* file = AddEntry(menuBar.get(), desMenuItemSubMenu, "&File", "ID_FILE");
        MenuEntryItem* open = AddEntry(file, desMenuItemNormal, "&Open", "ID_OPEN");
        // Key O with ctrl gives a tab and "Ctrl-O" after the label in the written code. Open is
        // also the one entry with a help text; the others show how an empty one is written.
        open->SetShortcutKey("O");
        open->SetCtrl(true);
        open->SetHelpText("Open a file");
        // A separator uses no identifier in the menu code, yet its name still gets a constant,
        // such as ID_MENU = 10002 in the C++ header, and so moves on the numbers of the names
        // after it.
        AddEntry(file, desMenuItemSeparator, "", "ID_MENU");
        MenuEntryItem* recent = AddEntry(file, desMenuItemSubMenu, "Recent", "ID_RECENT");
        // A bitmap changes the form of the code: in C++, Python and Perl the entry becomes a menu
        // item object with a number of its own, here item3 and item4, before it is appended. C#
        // appends it directly.
        AddEntry(recent, desMenuItemNormal, "First", "ID_RECENT1")->SetBitmap(icons->GetBitmap(0));
        AddEntry(recent, desMenuItemNormal, "Second", "ID_RECENT2")->SetBitmap(icons->GetBitmap(1));
        // A stock identifier is used as it stands and gets no constant, so neither Exit nor About
        // takes a number in the declarations.
        AddEntry(file, desMenuItemNormal, "E&xit", "wxID_EXIT");
        MenuEntryItem* help = AddEntry(menuBar.get(), desMenuItemSubMenu, "&Help", "ID_HELPMENU");
        AddEntry(help, desMenuItemNormal, "&About", "wxID_ABOUT");
    }

    // Declared before menuBar because members are destroyed in reverse order: the menubar, whose
    // entries refer to these bitmaps, goes first. The bitmaps are set directly, so no document is
    // needed to resolve them.
    std::unique_ptr<BitmapListResourceItem> icons;
    std::unique_ptr<MenuBarResourceItem> menuBar;
};

// Every output of the example.
const GoldenCase kExampleOutputs[] = {
    {"CppSource", Output::CppSource, 55,
     "wxMenuBar *MyMenuBarFunc()\n"
     "{\n"
     "    wxMenuBar *item0 = new wxMenuBar;\n"
     "    \n"
     "    wxMenu* item1 = new wxMenu;\n"
     "    item1->Append( ID_OPEN, wxT(\"&Open\\tCtrl-O\"), wxT(\"Open a file\") );\n"
     "    item1->AppendSeparator();\n"
     "    \n"
     "    wxMenu* item2 = new wxMenu;\n"
     "    wxMenuItem *item3 = new wxMenuItem( item2, ID_RECENT1, wxT(\"First\"), wxT(\"\") );\n"
     "    item3->SetBitmap( Icons( 0 ) );\n"
     "    item2->Append( item3 );\n"
     "    wxMenuItem *item4 = new wxMenuItem( item2, ID_RECENT2, wxT(\"Second\"), wxT(\"\") );\n"
     "    item4->SetBitmap( Icons( 1 ) );\n"
     "    item2->Append( item4 );\n"
     "    item1->Append( ID_RECENT, wxT(\"Recent\"), item2 );\n"
     "\n"
     "    item1->Append( wxID_EXIT, wxT(\"E&xit\"), wxT(\"\") );\n"
     "    item0->Append( item1, wxT(\"&File\") );\n"
     "    \n"
     "    wxMenu* item5 = new wxMenu;\n"
     "    item5->Append( wxID_ABOUT, wxT(\"&About\"), wxT(\"\") );\n"
     "    item0->Append( item5, wxT(\"&Help\") );\n"
     "    \n"
     "    return item0;\n"
     "}\n"
     "\n"},
    {"CppHeader", Output::CppHeader, 0,
     // An entry before the entries inside it.
     "const int ID_FILE = 10000;\n"
     "const int ID_OPEN = 10001;\n"
     "const int ID_MENU = 10002;\n"
     "const int ID_RECENT = 10003;\n"
     "const int ID_RECENT1 = 10004;\n"
     "const int ID_RECENT2 = 10005;\n"
     "const int ID_HELPMENU = 10006;\n"
     "wxMenuBar *MyMenuBarFunc();\n"
     "\n"},
    {"Python", Output::Python, 10000,
     // The entries inside an entry before it.
     "ID_OPEN = 10000\n"
     "ID_MENU = 10001\n"
     "ID_RECENT1 = 10002\n"
     "ID_RECENT2 = 10003\n"
     "ID_RECENT = 10004\n"
     "ID_FILE = 10005\n"
     "ID_HELPMENU = 10006\n"
     "\n"
     "def MyMenuBarFunc():\n"
     "    item0 = wx.MenuBar()\n"
     "    \n"
     "    item1 = wx.Menu()\n"
     "    item1.Append( ID_OPEN, \"&Open\\tCtrl-O\", \"Open a file\" )\n"
     "    item1.AppendSeparator()\n"
     "    \n"
     "    item2 = wx.Menu()\n"
     "    item3 = wx.MenuItem( item2, ID_RECENT1, \"First\", \"\" )\n"
     "    item3.SetBitmap( Icons( 0 ) )\n"
     "    item2.AppendItem( item3 )\n"
     "    item4 = wx.MenuItem( item2, ID_RECENT2, \"Second\", \"\" )\n"
     "    item4.SetBitmap( Icons( 1 ) )\n"
     "    item2.AppendItem( item4 )\n"
     "    item1.AppendMenu( ID_RECENT, \"Recent\", item2 )\n"
     "\n"
     "    item1.Append( wx.ID_EXIT, \"E&xit\", \"\" )\n"
     "    item0.Append( item1, \"&File\" )\n"
     "    \n"
     "    item5 = wx.Menu()\n"
     "    item5.Append( wx.ID_ABOUT, \"&About\", \"\" )\n"
     "    item0.Append( item5, \"&Help\" )\n"
     "    \n"
     "    return item0\n"
     "\n"},
    {"CSharp", Output::CSharp, 10000,
     // No bitmaps in C#, so Help is item3.
     "    public const int ID_OPEN = 10000;\n"
     "    public const int ID_MENU = 10001;\n"
     "    public const int ID_RECENT1 = 10002;\n"
     "    public const int ID_RECENT2 = 10003;\n"
     "    public const int ID_RECENT = 10004;\n"
     "    public const int ID_FILE = 10005;\n"
     "    public const int ID_HELPMENU = 10006;\n"
     "\n"
     "    public static MenuBar MyMenuBarFunc()\n"
     "    {\n"
     "        MenuBar item0 = new MenuBar();\n"
     "    \n"
     "        Menu item1 = new Menu();\n"
     "        item1.Append( ID_OPEN, \"&Open\\tCtrl-O\", \"Open a file\" );\n"
     "        item1.AppendSeparator();\n"
     "    \n"
     "        Menu item2 = new Menu();\n"
     "        item2.Append( ID_RECENT1, \"First\", \"\" );\n"
     "        item2.Append( ID_RECENT2, \"Second\", \"\" );\n"
     "        item1.Append( ID_RECENT, \"Recent\", item2, \"\" );\n"
     "\n"
     "        item1.Append( (int)MenuIDs.wxID_EXIT, \"E&xit\", \"\" );\n"
     "        item0.Append( item1, \"&File\" );\n"
     "    \n"
     "        Menu item3 = new Menu();\n"
     "        item3.Append( (int)MenuIDs.wxID_ABOUT, \"&About\", \"\" );\n"
     "        item0.Append( item3, \"&Help\" );\n"
     "        \n"
     "        return item0;\n"
     "\n"
     "    }\n"},
    {"Perl", Output::Perl, 10000,
     "use vars qw($ID_FILE); $ID_FILE = 10000;\n"
     "use vars qw($ID_OPEN); $ID_OPEN = 10001;\n"
     "use vars qw($ID_MENU); $ID_MENU = 10002;\n"
     "use vars qw($ID_RECENT); $ID_RECENT = 10003;\n"
     "use vars qw($ID_RECENT1); $ID_RECENT1 = 10004;\n"
     "use vars qw($ID_RECENT2); $ID_RECENT2 = 10005;\n"
     "use vars qw($ID_HELPMENU); $ID_HELPMENU = 10006;\n"
     "\n"
     "sub MyMenuBarFunc {\n"
     "    my( $item0 ) = Wx::MenuBar->new();\n"
     "    \n"
     "    my( $item1 ) = Wx::Menu->new();\n"
     "    $item1->AppendString( $main::ID_OPEN, \"&Open\\tCtrl-O\", \"Open a file\" );\n"
     "    $item1->AppendSeparator();\n"
     "    \n"
     "    my( $item2 ) = Wx::Menu->new();\n"
     "    my( $item3 ) = Wx::MenuItem->new( $item2, $main::ID_RECENT1, \"First\", \"\" );\n"
     "    $item3->SetBitmap( Icons( 0 ) );\n"
     "    $item2->Append( $item3 );\n"
     "    my( $item4 ) = Wx::MenuItem->new( $item2, $main::ID_RECENT2, \"Second\", \"\" );\n"
     "    $item4->SetBitmap( Icons( 1 ) );\n"
     "    $item2->Append( $item4 );\n"
     "    $item1->Append( $main::ID_RECENT, \"Recent\", $item2 );\n"
     "\n"
     "    $item1->AppendString( wxID_EXIT, \"E&xit\", \"\" );\n"
     "    $item0->Append( $item1, \"&File\" );\n"
     "    \n"
     "    my( $item5 ) = Wx::Menu->new();\n"
     "    $item5->AppendString( wxID_ABOUT, \"&About\", \"\" );\n"
     "    $item0->Append( $item5, \"&Help\" );\n"
     "    \n"
     "    $item0;\n"
     "}\n"
     "\n"},
    {"Xrc", Output::Xrc, 0,
     "<object class=\"wxMenuBar\" name=\"MyMenuBarFunc\">\n"
     "    <object class=\"wxMenu\" name=\"ID_FILE\">\n"
     "        <label>&amp;File</label>\n"
     "        <object class=\"wxMenuItem\" name=\"ID_OPEN\">\n"
     "            <label>&amp;Open\tCtrl-O</label>\n"
     "            <help>Open a file</help>\n"
     "        </object>\n"
     "        <object class=\"separator\"/>\n"
     "        <object class=\"wxMenu\" name=\"ID_RECENT\">\n"
     "            <label>Recent</label>\n"
     "            <object class=\"wxMenuItem\" name=\"ID_RECENT1\">\n"
     "                <label>First</label>\n"
     "                <bitmap>demo_pnx/Icons_0.png</bitmap>\n"
     "            </object>\n"
     "            <object class=\"wxMenuItem\" name=\"ID_RECENT2\">\n"
     "                <label>Second</label>\n"
     "                <bitmap>demo_pnx/Icons_1.png</bitmap>\n"
     "            </object>\n"
     "        </object>\n"
     "        <object class=\"wxMenuItem\" name=\"wxID_EXIT\">\n"
     "            <label>E&amp;xit</label>\n"
     "        </object>\n"
     "    </object>\n"
     "    <object class=\"wxMenu\" name=\"ID_HELPMENU\">\n"
     "        <label>&amp;Help</label>\n"
     "        <object class=\"wxMenuItem\" name=\"wxID_ABOUT\">\n"
     "            <label>&amp;About</label>\n"
     "        </object>\n"
     "    </object>\n"
     "</object>\n"
     "\n"},
};

// Adds a parameter to the existing fixture. WithParamInterface is the base for this, because
// TestWithParam derives from ::testing::Test itself, which MenuExample already does.
class MenuExampleOutputs : public MenuExample, public ::testing::WithParamInterface<GoldenCase>
{
};

}  // namespace

TEST_P(MenuExampleOutputs, WritesTheGoldenText)
{
    // ExpectGolden() sets the running number from the case before it writes. The C++ source starts
    // with 55, for example, and its text still has to begin with item0.
    ExpectGolden(*menuBar, GetParam());
}

// Each row of the table becomes a test of its own, so a difference in one language does not hide
// the results of the others.
INSTANTIATE_TEST_SUITE_P(Languages, MenuExampleOutputs, ::testing::ValuesIn(kExampleOutputs), CaseName);

TEST_F(MenuExample, TheItemCounterRunsThroughTheFunctionFromZero)
{
    // Whatever the counter held, the menubar is item0 and leaves the last
    // number it gave (Help is item5 in C++, item3 in C#).
    int counter = 123;
    // The text is dropped, as only the counter matters here. In C++ the menubar is 0, File 1,
    // Recent 2, the two items with bitmaps 3 and 4, and Help 5.
    Capture([&](wxTextOutputStream& out) { CppCode(*menuBar, out, counter); });
    EXPECT_EQ(counter, 5);
    // Set back so that the C# run does not start from the 5 left by C++. Items with bitmaps take
    // no number in C#, which leaves 0 to 3 for the menubar, File, Recent and Help.
    counter = 123;
    DeclaredNames declared;
    Capture([&](wxTextOutputStream& out) { CSharpCode(*menuBar, out, counter, declared); });
    EXPECT_EQ(counter, 3);
}

TEST(MenuAccelerator, ShiftAltCtrlInThisOrderThenTheKey)
{
    struct Case
    {
        const char* key;
        bool shift, alt, ctrl;
        const char* appended;
    };
    const Case cases[] = {
        {"O", true, false, true, "\tShift-Ctrl-O"},
        {"F1", false, true, false, "\tAlt-F1"},
        {"X", true, true, true, "\tShift-Alt-Ctrl-X"},
        {"Del", false, false, false, "\tDel"},
        {"", true, true, true, ""},  // no key: the flags do nothing
    };
    for (const Case& c : cases) {
        MenuEntryItem entry(nullptr);
        entry.SetShortcutKey(c.key);
        entry.SetShift(c.shift);
        entry.SetAlt(c.alt);
        entry.SetCtrl(c.ctrl);
        wxString text = "&Open";
        // Adds to the text it is given and keeps what is there: with key X and all three flags,
        // "&Open" is followed by a tab and "Shift-Alt-Ctrl-X". In the last case not even the tab
        // is added.
        entry.AppendAccelerator(text);
        EXPECT_EQ(text, wxString("&Open") + c.appended) << c.key;
    }
}

namespace {

// A menubar "Bar" with the menu M holding the given entries.
struct SmallMenuBar
{
    // Builds the two outer levels. In the written code the menubar is item0 and M is item1, so the
    // first submenu a test adds to M becomes item2, and the expected lines rely on these numbers.
    SmallMenuBar()
    {
        bar = std::make_unique<MenuBarResourceItem>("Bar", nullptr);
        menu = AddEntry(bar.get(), desMenuItemSubMenu, "M", "ID_M");
    }

    // Writes the code part alone, so the identifier constants are not in the text. The options are
    // used at the time of the call, which lets a test change them, or add entries, up to then.
    wxString Code(CodeLanguage language)
    {
        CodeRun run(language, CodePart::Code, options);
        return run.Write(*bar);
    }

    // The indent of 4 matches the golden XRC case: the menubar's own tag is not indented, menus
    // start at four spaces and their entries at eight.
    wxString Xrc()
    {
        return Capture([&](wxTextOutputStream& out) { XrcCode(*bar, out, 4, options); });
    }

    // The base name set here gives the directory in bitmap paths, as in demo_pnx/Pics_0.png. A
    // test that needs translated texts switches them on in this member.
    CodeOptions options = DemoOptions();

    std::unique_ptr<MenuBarResourceItem> bar;
    // The entry M inside bar, kept as a plain pointer so that tests can add to it or change it.
    // This struct does not delete it.
    MenuEntryItem* menu;
};

struct LanguageLines
{
    CodeLanguage language;
    std::vector<const char*> lines;  // each must be in the output
};

// Looks for each fragment anywhere in the output of its language. Order and the text in between
// are not compared, so a test lists only the lines it is about. The line break that ends a
// fragment keeps it from matching a call with further arguments.
void ExpectLines(SmallMenuBar& fixture, const std::vector<LanguageLines>& table)
{
    for (const LanguageLines& row : table) {
        const wxString code = fixture.Code(row.language);
        for (const char* line : row.lines)
            EXPECT_TRUE(code.Contains(line)) << "missing: " << line << "\nin:\n" << code;
    }
}

}  // namespace

TEST(MenuWriters, AnEmptyIdentifierNameIsWrittenAsMinusOne)
{
    SmallMenuBar f;
    AddEntry(f.menu, desMenuItemNormal, "Item", "");
    MenuEntryItem* sub = AddEntry(f.menu, desMenuItemSubMenu, "Sub", "");
    // Check sits inside Sub, so it is appended to item2, while Item and Sub are appended to item1.
    // Between them the three entries cover the empty name for a plain item, a submenu and a
    // checkable item.
    AddEntry(sub, desMenuItemCheckable, "Check", "");
    ExpectLines(f, {
        {CodeLanguage::Cpp, {"item1->Append( -1, wxT(\"Item\"), wxT(\"\") );\n",
                             "item2->Append( -1, wxT(\"Check\"), wxT(\"\"), wxITEM_CHECK );\n",
                             "item1->Append( -1, wxT(\"Sub\"), item2 );\n"}},
        {CodeLanguage::Python, {"item1.Append( -1, \"Item\", \"\" )\n",
                                "item1.AppendMenu( -1, \"Sub\", item2 )\n"}},
        {CodeLanguage::CSharp, {"item1.Append( -1, \"Item\", \"\" );\n",
                                "item1.Append( -1, \"Sub\", item2, \"\" );\n"}},
        {CodeLanguage::Perl, {"$item1->AppendString( -1, \"Item\", \"\" );\n",
                              "$item2->AppendCheckItem( -1, \"Check\", \"\" );\n",
                              "$item1->Append( -1, \"Sub\", $item2 );\n"}},
    });
    // No constant for an empty name, in any language; XRC leaves the name out.
    DeclaredNames declared;
    // A DeclaredNames made without an argument starts its automatic values at 10000, and ID_M is
    // the one name here that takes one.
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { CppDeclarations(*f.bar, out, declared); }),
              "const int ID_M = 10000;\nwxMenuBar *Bar();\n\n");
    EXPECT_TRUE(f.Xrc().Contains("        <object class=\"wxMenuItem\">\n            <label>Item</label>\n"));
}

TEST(MenuWriters, StockIdentifiersOfSubmenusTakeEachLanguagesForm)
{
    SmallMenuBar f;
    // The stock name is bare in C++ and Perl, wx.ID_FILE in Python and (int)MenuIDs.wxID_FILE in
    // C#. ID_RADIO is no stock name, so it stays plain except in Perl, where it is written as
    // $main::ID_RADIO.
    MenuEntryItem* sub = AddEntry(f.menu, desMenuItemSubMenu, "Sub", "wxID_FILE");
    // The radio kind is one more argument in C++, Python and C#, whereas Perl calls a method of
    // its own for it, AppendRadioItem.
    AddEntry(sub, desMenuItemRadio, "Radio", "ID_RADIO");
    ExpectLines(f, {
        {CodeLanguage::Cpp, {"item1->Append( wxID_FILE, wxT(\"Sub\"), item2 );\n",
                             "item2->Append( ID_RADIO, wxT(\"Radio\"), wxT(\"\"), wxITEM_RADIO );\n"}},
        {CodeLanguage::Python, {"item1.AppendMenu( wx.ID_FILE, \"Sub\", item2 )\n",
                                "item2.Append( ID_RADIO, \"Radio\", \"\", wx.ITEM_RADIO )\n"}},
        {CodeLanguage::CSharp, {"item1.Append( (int)MenuIDs.wxID_FILE, \"Sub\", item2, \"\" );\n",
                                "item2.Append( ID_RADIO, \"Radio\", \"\", ItemKind.wxITEM_RADIO );\n"}},
        {CodeLanguage::Perl, {"$item1->Append( wxID_FILE, \"Sub\", $item2 );\n",
                              "$item2->AppendRadioItem( $main::ID_RADIO, \"Radio\", \"\" );\n"}},
    });
    // The Perl file imports the stock names it spells bare.
    wxArrayString names;
    // Collects from the menubar down to the submenu inside M. ID_M and ID_RADIO must stay out of
    // the result, since they are declared as constants and not imported.
    f.bar->CollectStyleNames(names);
    EXPECT_EQ(names, wxArrayString(1, "wxID_FILE"));
}

TEST(MenuWriters, IdentifierConstantsFollowTheSharedRule)
{
    struct Entry
    {
        const char* name;
        int value;
    };
    // Automatic names are declared once, with the value of their first
    // place; explicit ones once, with their own value; stock and empty
    // names never.
    const Entry entries[] = {{"ID_MENU", -1}, {"ID_A", 5}, {"ID_MENU", -1}, {"wxID_EXIT", -1},
                             {"", -1},        {"ID_A", 5}, {"ID_B", -1}};
    SmallMenuBar f;
    // Under its own name M would come first and take the value 200. With an empty name it gets no
    // constant, and the numbers start with the entries of the table.
    f.menu->SetIdName("");
    for (const Entry& e : entries)
        AddEntry(f.menu, desMenuItemNormal, "x", e.name)->SetIdValue(e.value);

    const struct
    {
        CodeLanguage language;
        const char* expected;
    } cases[] = {
        {CodeLanguage::Cpp, "const int ID_MENU = 200;\nconst int ID_A = 5;\nconst int ID_B = 201;\n"},
        {CodeLanguage::Python, "ID_MENU = 200\nID_A = 5\nID_B = 201\n"},
        {CodeLanguage::CSharp,
         "    public const int ID_MENU = 200;\n    public const int ID_A = 5;\n    public const int ID_B = 201;\n"},
        {CodeLanguage::Perl,
         "use vars qw($ID_MENU); $ID_MENU = 200;\nuse vars qw($ID_A); $ID_A = 5;\n"
         "use vars qw($ID_B); $ID_B = 201;\n"},
    };
    for (const auto& c : cases) {
        // Automatic values start at 200. The object also remembers the names already written, so
        // each language needs a new one. ID_MENU takes 200, ID_A is written with 5 and uses up no
        // number, the repeated names, wxID_EXIT and the empty name are passed over, and ID_B takes
        // 201.
        DeclaredNames declared(200);
        EXPECT_EQ(CaptureStream([&](CodeStream& out) {
                      CodeContext ctx(c.language, CodePart::Declarations, out, declared);
                      // Called on the menu and not on the menubar, so the output holds the
                      // constants alone, without the function declaration that CppDeclarations()
                      // adds after them.
                      f.menu->WriteIdConstants(ctx);
                  }),
                  wxString(c.expected));
    }
}

TEST(MenuWriters, XrcTextsAreEscapedAndTheAcceleratorToo)
{
    SmallMenuBar f;
    f.menu->SetLabel("A&B <x>");
    // XRC uses the underscore as its own mnemonic mark, so one meant literally is doubled, while
    // the ampersand and the angle brackets become XML entities.
    MenuEntryItem* item = AddEntry(f.menu, desMenuItemNormal, "Save_as & <more>", "ID_SAVE");
    // A key that is itself special in XML shows that the accelerator is escaped along with the
    // label. The tab before it is written as it is.
    item->SetShortcutKey("<");
    item->SetCtrl(true);
    // The help text follows the same rules as a label, including the doubled underscore.
    item->SetHelpText("a&b<c>_d");
    const wxString xrc = f.Xrc();
    EXPECT_TRUE(xrc.Contains("<label>A&amp;B &lt;x&gt;</label>\n")) << xrc;
    EXPECT_TRUE(xrc.Contains("<label>Save__as &amp; &lt;more&gt;\tCtrl-&lt;</label>\n")) << xrc;
    EXPECT_TRUE(xrc.Contains("<help>a&amp;b&lt;c&gt;__d</help>\n")) << xrc;
}

TEST(MenuWriters, TearOffIsWrittenInCppPythonAndXrcOnly)
{
    SmallMenuBar f;
    f.menu->SetTearOff(true);
    f.bar->SetDockable(true);
    // The C# and Perl rows expect the plain constructors: both settings are left out there. As the
    // fragments run to the end of the line, a style argument in one of these calls would make the
    // match fail.
    ExpectLines(f, {
        {CodeLanguage::Cpp, {"wxMenuBar *item0 = new wxMenuBar( wxMB_DOCKABLE );\n",
                             "wxMenu* item1 = new wxMenu( wxMENU_TEAROFF );\n"}},
        {CodeLanguage::Python, {"item0 = wx.MenuBar(wx.MB_DOCKABLE)\n", "item1 = wx.Menu( wx.MENU_TEAROFF )\n"}},
        {CodeLanguage::CSharp, {"MenuBar item0 = new MenuBar();\n", "Menu item1 = new Menu();\n"}},
        {CodeLanguage::Perl, {"my( $item0 ) = Wx::MenuBar->new();\n", "my( $item1 ) = Wx::Menu->new();\n"}},
    });
    // In XRC both settings become style elements. The expected pieces span several lines to fix
    // their place: right after the opening tag for the menubar, and right after the label for the
    // menu.
    const wxString xrc = f.Xrc();
    EXPECT_TRUE(xrc.Contains("<object class=\"wxMenuBar\" name=\"Bar\">\n    <style>wxMB_DOCKABLE</style>\n"));
    EXPECT_TRUE(xrc.Contains("        <label>M</label>\n        <style>wxMENU_TEAROFF</style>\n"));
}

TEST(MenuWriters, ACheckItemWithABitmapTakesTheBitmapFormWithoutItsKind)
{
    // Declared before f and therefore destroyed after it, because the entry added to f refers to a
    // bitmap of this list.
    std::unique_ptr<BitmapListResourceItem> list(MakeBitmapList("Pics", 1));
    SmallMenuBar f;
    AddEntry(f.menu, desMenuItemCheckable, "Check", "ID_CHECK")->SetBitmap(list->GetBitmap(0));
    // With a bitmap, C++, Python and Perl build item2 from the menu, identifier, label and help
    // text, and the check kind is not among these arguments. C# writes no bitmap, so it keeps the
    // usual Append call with its kind.
    ExpectLines(f, {
        {CodeLanguage::Cpp, {"wxMenuItem *item2 = new wxMenuItem( item1, ID_CHECK, wxT(\"Check\"), wxT(\"\") );\n"}},
        {CodeLanguage::Python, {"item2 = wx.MenuItem( item1, ID_CHECK, \"Check\", \"\" )\n"}},
        {CodeLanguage::CSharp, {"item1.Append( ID_CHECK, \"Check\", \"\", ItemKind.wxITEM_CHECK );\n"}},
        {CodeLanguage::Perl, {"my( $item2 ) = Wx::MenuItem->new( $item1, $main::ID_CHECK, \"Check\", \"\" );\n"}},
    });
    // XRC has a separate element for each property, so here the bitmap and the checkable flag
    // stand side by side, in this order.
    EXPECT_TRUE(f.Xrc().Contains("            <label>Check</label>\n"
                                 "            <bitmap>demo_pnx/Pics_0.png</bitmap>\n"
                                 "            <checkable>1</checkable>\n"))
        << f.Xrc();
}

TEST(MenuWriters, APlainItemUnderTheMenubarWritesOnlyItsConstant)
{
    MenuBarResourceItem bar("Bar", nullptr);
    // Added straight to the menubar, so there is no wxMenu the item could be appended to. The menu
    // code passes over it: item0 is created and returned with nothing in between.
    AddEntry(&bar, desMenuItemNormal, "Loose", "ID_LOOSE");
    int counter = 0;
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { CppCode(bar, out, counter); }),
              "wxMenuBar *Bar()\n{\n    wxMenuBar *item0 = new wxMenuBar;\n    \n    return item0;\n}\n\n");
    DeclaredNames declared;
    // Here the constant shows, because the Python text starts with the declarations, while
    // CppCode() above writes the function alone. The counter still holds what the C++ run left,
    // which does not matter, as the menubar is item0 again.
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { PythonCode(bar, out, counter, declared); }),
              "ID_LOOSE = 10000\n\ndef Bar():\n    item0 = wx.MenuBar()\n    \n    return item0\n\n");
    // The XRC loader refuses anything but menus directly in a menubar.
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { XrcCode(bar, out, 4); }),
              "<object class=\"wxMenuBar\" name=\"Bar\">\n</object>\n\n");
}

TEST(MenuWriters, TheContainerDecidesAboutTranslation)
{
    SmallMenuBar f;
    // With this on, a text is wrapped in _() unless the item that contains it has its noTranslate
    // flag set. An empty help text stays wxT("") even then, as the line for Outer shows.
    f.options.translatable = true;
    f.bar->SetNoTranslate(true);  // the menubar's titles stay plain
    // The title of Sub is decided by M, whose flag is not set, so it is translated although Sub
    // has the flag itself. Inner is the one that stays plain, because Sub contains it.
    MenuEntryItem* sub = AddEntry(f.menu, desMenuItemSubMenu, "Sub", "ID_SUB");
    sub->SetNoTranslate(true);  // the texts inside Sub stay plain
    AddEntry(sub, desMenuItemNormal, "Inner", "ID_INNER");
    AddEntry(f.menu, desMenuItemNormal, "Outer", "ID_OUTER")->SetNoTranslate(true);  // decides nothing
    ExpectLines(f, {
        {CodeLanguage::Cpp, {"item0->Append( item1, wxT(\"M\") );\n",
                             "item1->Append( ID_SUB, _(\"Sub\"), item2 );\n",
                             "item2->Append( ID_INNER, wxT(\"Inner\"), wxT(\"\") );\n",
                             "item1->Append( ID_OUTER, _(\"Outer\"), wxT(\"\") );\n"}},
    });
}

TEST(MenuWriters, TheUsersTextIsNeverTakenForATemplateField)
{
    SmallMenuBar f;
    // The title is written by another line than the item, the one that appends item1 to item0, so
    // it gets a field name of its own to check.
    f.menu->SetLabel("{title}");
    // The label mixes two closed fields with an unclosed one. If a value were filled in and the
    // result searched for fields again, the {id} inside the label would turn into ID_X; the
    // expected line has each character as it was typed.
    AddEntry(f.menu, desMenuItemNormal, "{id} {N} {label", "ID_X")->SetHelpText("{help}");
    ExpectLines(f, {
        {CodeLanguage::Cpp, {"item1->Append( ID_X, wxT(\"{id} {N} {label\"), wxT(\"{help}\") );\n",
                             "item0->Append( item1, wxT(\"{title}\") );\n"}},
    });
}
