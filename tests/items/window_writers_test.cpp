// The pieces every control writer shares: identifier, size and style
// arguments, the lines of the common settings, the XRC properties and the
// identifier constants.
#include "items/ButtonItems.h"
#include "items/EntryListItems.h"
#include "items/WindowWriters.h"
#include "model/FlagTable.h"
#include "window_test_support.h"
#include "support/ItemCode.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A button without a parent, owned by the caller. The identifier value -1 asks for an automatic
// number when constants are declared; any other value used here is explicit.
std::unique_ptr<ButtonItem> Button(const wxString& idName = "ID_BUTTON", int idValue = -1)
{
    return std::make_unique<ButtonItem>(NewControlArgs(nullptr, idName).Sizer(0, 0, 5).Id(idValue), "OK");
}

// One expected text per language, in the order of kCodeLanguages.
struct PerLanguage
{
    // The index is the same one the loops use for kCodeLanguages, so the entries must stay in the
    // order C++, Python, C#, Perl. A swap would compare a text with the wrong language.
    const char* text[4];
};

// The fixture keeps no state between tests. Each test builds its own items and its own list of
// declared names.
class WindowWriters : public ::testing::Test
{
protected:
    void SetUp() override
    {
    }
    void TearDown() override { SetUp(); }
};

}  // namespace

TEST_F(WindowWriters, IdentifierArgument)
{
    struct Case
    {
        const char* name;
        PerLanguage expected;
    };
    // An empty name gives the literal -1. The prefix test is case-sensitive: wxID_CANCEL is a
    // toolkit constant and takes the language's own form, while WxLooksStock counts as the user's
    // constant and gets $main:: in Perl.
    const Case cases[] = {
        {"", {{"-1", "-1", "-1", "-1"}}},
        {"wxID_CANCEL", {{"wxID_CANCEL", "wx.ID_CANCEL", "Window.wxID_CANCEL", "wxID_CANCEL"}}},
        {"ID_OK_BUTTON", {{"ID_OK_BUTTON", "ID_OK_BUTTON", "ID_OK_BUTTON", "$main::ID_OK_BUTTON"}}},
        {"WxLooksStock", {{"WxLooksStock", "WxLooksStock", "WxLooksStock", "$main::WxLooksStock"}}},
    };
    for (const Case& c : cases) {
        auto item = Button(c.name, 42);  // the value never shows: code names the constant
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(item->IdText(kCodeLanguages[i]), c.expected.text[i]) << c.name << " " << i;
        // Asking again, in another order than the table's, must give the same texts, so building
        // an identifier leaves the item unchanged.
        EXPECT_EQ(item->IdText(CodeLanguage::Perl), c.expected.text[3]);
        EXPECT_EQ(item->IdText(CodeLanguage::Python), c.expected.text[1]);
    }
}

TEST_F(WindowWriters, SizeArgumentAndXrcSize)
{
    struct Case
    {
        int width, height;
        // A side marked default is written as -1 whatever its stored number is, and only both
        // together give the default size constant.
        bool defaultWidth, defaultHeight;
        PerLanguage expected;
        const char* xrc;  // at indent 2
    };
    // In the second row the stored height 30 is hidden by its default flag, which gives 200,-1. In
    // the first row both flags hide 80 and 30, and XRC writes nothing at all because an absent
    // size element already means the default.
    const Case cases[] = {
        {80, 30, true, true, {{"wxDefaultSize", "wx.DefaultSize", "Window.wxDefaultSize", "wxDefaultSize"}}, ""},
        {200, 30, false, true, {{"wxSize(200,-1)", "[200,-1]", "new Size(200,-1)", "[200,-1]"}}, "  <size>200,-1</size>\n"},
        {80, 30, true, false, {{"wxSize(-1,30)", "[-1,30]", "new Size(-1,30)", "[-1,30]"}}, "  <size>-1,30</size>\n"},
        {80, 30, false, false, {{"wxSize(80,30)", "[80,30]", "new Size(80,30)", "[80,30]"}}, "  <size>80,30</size>\n"},
    };
    for (const Case& c : cases) {
        auto item = Button();
        item->SetSize(c.width, c.height);
        item->SetDefaultSize(c.defaultWidth, c.defaultHeight);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(item->SizeText(kCodeLanguages[i]), c.expected.text[i]);
        EXPECT_EQ(item->SizeText(CodeLanguage::Cpp), c.expected.text[0]);
        EXPECT_EQ(CaptureStream([&](CodeStream& out) { item->WriteXrcSize(out, 2); }), c.xrc);
    }
    auto item = Button();
    item->SetSize(80, 30);
    item->SetDefaultSize(false, true);
    // The preview follows the same rule as the generated code: width 80 is kept, and the height
    // marked default becomes -1 instead of the stored 30.
    EXPECT_EQ(item->GetPreviewSize(), wxSize(80, -1));
}

TEST_F(WindowWriters, StyleArgument)
{
    struct Case
    {
        int style;
        const char* extra;
        PerLanguage expected;  // C# with the prefix Button
    };
    // Without set bits the argument is 0, and extra text is still joined to that 0 with a bar.
    // 0x00200001 splits into 0x00200000 wxNO_BORDER and 0x0001 wxBU_EXACTFIT. The larger bit is
    // named first, so the order of the names does not follow the bit values.
    const Case cases[] = {
        {0, "", {{"0", "0", "0", "0"}}},
        // The extra style text's names in each language's form.
        {0, "wxNO_BORDER", {{"0|wxNO_BORDER", "0|wx.NO_BORDER", "0|Button.wxNO_BORDER", "0|wxNO_BORDER"}}},
        {0x00200001, "",
         {{"wxNO_BORDER|wxBU_EXACTFIT", "wx.NO_BORDER|wx.BU_EXACTFIT", "Button.wxNO_BORDER|Button.wxBU_EXACTFIT",
           "wxNO_BORDER|wxBU_EXACTFIT"}}},
        {0x0001, "wxWANTS_CHARS",
         {{"wxBU_EXACTFIT|wxWANTS_CHARS", "wx.BU_EXACTFIT|wx.WANTS_CHARS", "Button.wxBU_EXACTFIT|Button.wxWANTS_CHARS",
           "wxBU_EXACTFIT|wxWANTS_CHARS"}}},
        // Anything that is no wxNAME stays as typed, blanks included.
        {0, " wxBU_LEFT | 42 |wx|wxA-B|",
         {{"0| wxBU_LEFT | 42 |wx|wxA-B|", "0| wx.BU_LEFT | 42 |wx|wxA-B|", "0| Button.wxBU_LEFT | 42 |wx|wxA-B|",
           "0| wxBU_LEFT | 42 |wx|wxA-B|"}}},
    };
    for (const Case& c : cases) {
        auto item = Button();
        item->SetStyle(c.style);
        // The extra text is rewritten piece by piece between the bars. A piece changes only if it
        // is a whole wx name once its blanks are set aside, so wxBU_LEFT becomes wx.BU_LEFT in
        // Python with its blanks kept, while 42, a bare wx and wxA-B pass through.
        item->Settings().extraStyle = c.extra;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(item->StyleText(kCodeLanguages[i], "Button"), c.expected.text[i]);
        // The prefix matters to C# alone, where style constants are members of the control's
        // class. The other languages are given it in the loop above and show no trace of it.
        EXPECT_EQ(item->StyleText(CodeLanguage::CSharp, "Button"),
                  c.expected.text[2]);
    }
}

// ---- Common settings ---------------------------------------------------------

namespace {

// A control with every common setting the Advanced page offers.
std::unique_ptr<ButtonItem> FullySetButton()
{
    // Every setting gets a value that leaves a visible trace in some output, so the tests using
    // this button notice a writer that skips one.
    auto item = Button();
    item->SetStyle(0x0001);
    WindowSettings& s = item->Settings();
    s.foregroundSet = true;
    s.foreground = "wxRED";
    s.backgroundSet = true;
    s.background = "wxLIGHT_GREY";
    s.customFont = true;
    s.fontSize = 10;
    s.fontFamily = "wxSWISS";
    // One field holds both slant and weight. wxITALIC fills the style slot of the font and leaves
    // the weight wxNORMAL, whereas wxBOLD would do the reverse.
    s.fontStyle = "wxITALIC";
    s.tooltip = "Tip";
    s.windowName = "myName";
    s.disabled = true;
    s.hidden = true;
    // The extra style belongs to the constructor argument and the XRC style element, so it must
    // not appear among the setting lines.
    s.extraStyle = "wxBU_LEFT";
    return item;
}

}  // namespace

TEST_F(WindowWriters, CommonSettingLinesInEachLanguage)
{
    // The order is fixed: foreground, background, font, tooltip, name, enabled state. The number 5
    // passed to WriteAttributes becomes item5, and C# lines are indented by eight blanks where the
    // others have four.
    const PerLanguage expected = {{
        "    item5->SetForegroundColour( *wxRED );\n"
        "    item5->SetBackgroundColour( *wxLIGHT_GREY );\n"
        "    item5->SetFont( wxFont( 10, wxSWISS, wxITALIC, wxNORMAL ) );\n"
        "    item5->SetToolTip( wxT(\"Tip\") );\n"
        "    item5->SetName( wxT(\"myName\") );\n"
        "    item5->Enable( false );\n",

        "    item5.SetForegroundColour( wx.RED )\n"
        "    item5.SetBackgroundColour( wx.LIGHT_GREY )\n"
        "    item5.SetFont( wx.Font( 10, wx.SWISS, wx.ITALIC, wx.NORMAL ) )\n"
        "    item5.SetToolTip( wx.ToolTip(\"Tip\") )\n"
        "    item5.SetName( \"myName\" )\n"
        "    item5.Enable(False)\n",

        "        item5.ForegroundColour = Colour.wxRED;\n"
        "        item5.BackgroundColour = Colour.wxLIGHT_GREY;\n"
        "        item5.Font = new wx.Font( 10, wx.FontFamily.wxSWISS, wx.FontStyle.wxITALIC, "
        "wx.FontWeight.wxNORMAL );\n"
        "        item5.ToolTip =\"Tip\";\n"
        "        item5.Name = \"myName\";\n"
        "        item5.Enabled = false;\n",

        // No font statement in Perl; the hidden flag is for XRC only.
        "    $item5->SetForegroundColour( Wx::wxRED );\n"
        "    $item5->SetBackgroundColour( Wx::wxLIGHT_GREY );\n"
        "    $item5->SetToolTip( \"Tip\" );\n"
        "    $item5->SetName( \"myName\" );\n"
        "    $item5->Enable( 0 );\n",
    }};
    auto item = FullySetButton();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(CaptureCode(kCodeLanguages[i], [&](CodeContext& ctx) { item->WriteAttributes(ctx, 5); }),
                  expected.text[i]);

    // A control with nothing set must add no line at all, in any language, so that its creation
    // line stands alone.
    auto plain = Button();
    for (CodeLanguage language : kCodeLanguages)
        EXPECT_EQ(CaptureCode(language, [&](CodeContext& ctx) { plain->WriteAttributes(ctx, 5); }), "");
}

TEST_F(WindowWriters, FontLinesByStyleAndFamily)
{
    struct Case
    {
        const char* family;
        const char* style;
        PerLanguage expected;  // the font line of item 1; Perl writes none
        const char* xrcFont;   // inside <font>, at indent 0
    };
    // In the first row wxBOLD moves to the weight argument and XRC writes a weight element instead
    // of a style. A normal style and the family wxDEFAULT have no XRC element, so these rows show
    // only what differs from the loader's default. The size 12 is the default of a new item, since
    // the loop below sets no size.
    const Case cases[] = {
        {"wxROMAN", "wxBOLD",
         {{"    item1->SetFont( wxFont( 12, wxROMAN, wxNORMAL, wxBOLD ) );\n",
           "    item1.SetFont( wx.Font( 12, wx.ROMAN, wx.NORMAL, wx.BOLD ) )\n",
           "        item1.Font = new wx.Font( 12, wx.FontFamily.wxROMAN, wx.FontStyle.wxNORMAL, wx.FontWeight.wxBOLD );\n",
           ""}},
         "    <size>12</size>\n    <weight>bold</weight>\n    <family>roman</family>\n"},
        {"wxMODERN", "wxNORMAL",
         {{"    item1->SetFont( wxFont( 12, wxMODERN, wxNORMAL, wxNORMAL ) );\n",
           "    item1.SetFont( wx.Font( 12, wx.MODERN, wx.NORMAL, wx.NORMAL ) )\n",
           "        item1.Font = new wx.Font( 12, wx.FontFamily.wxMODERN, wx.FontStyle.wxNORMAL, "
           "wx.FontWeight.wxNORMAL );\n",
           ""}},
         "    <size>12</size>\n    <family>modern</family>\n"},
        {"wxDEFAULT", "wxITALIC",
         {{"    item1->SetFont( wxFont( 12, wxDEFAULT, wxITALIC, wxNORMAL ) );\n",
           "    item1.SetFont( wx.Font( 12, wx.DEFAULT, wx.ITALIC, wx.NORMAL ) )\n",
           "        item1.Font = new wx.Font( 12, wx.FontFamily.wxDEFAULT, wx.FontStyle.wxITALIC, "
           "wx.FontWeight.wxNORMAL );\n",
           ""}},
         "    <size>12</size>\n    <style>italic</style>\n"},
        // A style name the Advanced page never offers still ends the line.
        {"wxSCRIPT", "wxLIGHT",
         {{"    item1->SetFont( wxFont( 12, wxSCRIPT, wxNORMAL, wxNORMAL ) );\n",
           "    item1.SetFont( wx.Font( 12, wx.SCRIPT, wx.NORMAL, wx.NORMAL ) )\n",
           "        item1.Font = new wx.Font( 12, wx.FontFamily.wxSCRIPT, wx.FontStyle.wxNORMAL, "
           "wx.FontWeight.wxNORMAL );\n",
           ""}},
         "    <size>12</size>\n    <family>script</family>\n"},
    };
    for (const Case& c : cases) {
        auto item = Button();
        // Family and style are written only with this flag on; the plain button of the test above
        // has it off and gets no font line.
        item->Settings().customFont = true;
        item->Settings().fontFamily = c.family;
        item->Settings().fontStyle = c.style;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(CaptureCode(kCodeLanguages[i], [&](CodeContext& ctx) { item->WriteAttributes(ctx, 1); }),
                      c.expected.text[i]);
        // The whole output is compared, so the font element must also be the only one written. Its
        // children are indented four blanks deeper than the indent passed in.
        EXPECT_EQ(CaptureStream([&](CodeStream& out) { item->WriteXrcAttributes(out, 0); }),
                  wxString("<font>\n") + c.xrcFont + "</font>\n");
    }
}

TEST_F(WindowWriters, WindowNameAndTooltipGoThroughTheLiteralWriters)
{
    auto item = Button();
    // Holds both a quote and a backslash. Each needs its own escape, so a\"b\\c is the text wanted
    // in every language, and escaping the backslash after the quote would double the wrong one.
    item->Settings().windowName = "a\"b\\c";
    item->Settings().tooltip = "Say \"hi\"";
    CodeOptions translatable;
    // The option turns the tooltip's literal into a translation call: wxT(...) becomes _(...) in
    // C++, and Perl uses gettext(...). The name on the line after it keeps its plain form.
    translatable.translatable = true;
    // The tooltip is the user's text and translatable; the window name is a
    // lookup key and never is.
    const PerLanguage expected = {{
        "    item2->SetToolTip( _(\"Say \\\"hi\\\"\") );\n"
        "    item2->SetName( wxT(\"a\\\"b\\\\c\") );\n",
        "    item2.SetToolTip( wx.ToolTip(_(\"Say \\\"hi\\\"\")) )\n"
        "    item2.SetName( \"a\\\"b\\\\c\" )\n",
        "        item2.ToolTip =_(\"Say \\\"hi\\\"\");\n"
        "        item2.Name = \"a\\\"b\\\\c\";\n",
        "    $item2->SetToolTip( gettext(\"Say \\\"hi\\\"\") );\n"
        "    $item2->SetName( \"a\\\"b\\\\c\" );\n",
    }};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(CaptureCode(kCodeLanguages[i], [&](CodeContext& ctx) { item->WriteAttributes(ctx, 2); }, translatable),
                  expected.text[i]);
}

// ---- XRC ----------------------------------------------------------------------

TEST_F(WindowWriters, XrcPropertiesInOrder)
{
    auto item = FullySetButton();
    // The three characters &, < and > would break the XML if written raw, so each must come out as
    // an entity.
    item->Settings().tooltip = "A & B <c>";
    // The order differs from the code lines: style, tooltip, enabled and hidden come before the
    // font and the colours. The window name set by FullySetButton has no element here. The font's
    // children sit at indent 8, four more than the 4 passed in.
    EXPECT_EQ(CaptureStream([&](CodeStream& out) { item->WriteXrcAttributes(out, 4); }),
              "    <style>wxBU_EXACTFIT|wxBU_LEFT</style>\n"
              "    <tooltip>A &amp; B &lt;c&gt;</tooltip>\n"
              "    <enabled>0</enabled>\n"
              "    <hidden>1</hidden>\n"
              "    <font>\n"
              "        <size>10</size>\n"
              "        <style>italic</style>\n"
              "        <family>swiss</family>\n"
              "    </font>\n"
              "    <fg>#FF0000</fg>\n"
              "    <bg>#C0C0C0</bg>\n");
    // Passing false as the last argument leaves out the style element, so the output begins with
    // the tooltip. A caller that writes the style itself would otherwise get it twice.
    EXPECT_EQ(CaptureStream([&](CodeStream& out) { item->WriteXrcAttributes(out, 0, false); })
                  .StartsWith("<tooltip>"),
              true);
}

TEST_F(WindowWriters, XrcStyleAndColourEdgeCases)
{
    struct Case
    {
        int style;
        const char* extra;
        const char* colour;
        const char* expected;
    };
    // XRC needs a hex value, so the colour name is looked up instead of copied. The style element
    // is left out when there are neither bits nor extra text, and with both they are joined by a
    // bar and then escaped, as in wxBU_EXACTFIT|A&amp;B.
    const Case cases[] = {
        {0, "", "wxBLACK", "<fg>#000000</fg>\n"},
        // Without set flags the extra style text alone is the style.
        {0, "wxNO_BORDER", "wxBLUE", "<style>wxNO_BORDER</style>\n<fg>#0000FF</fg>\n"},
        {0, "", "wxGREEN", "<fg>#00FF00</fg>\n"},
        {0, "", "wxCYAN", "<fg>#00FFFF</fg>\n"},
        {0, "", "wxWHITE", "<fg>#FFFFFF</fg>\n"},
        // A name none of the stock colours has reads as black.
        {0, "", "wxPURPLE", "<fg>#000000</fg>\n"},
        {0x0001, "A&B", "wxRED", "<style>wxBU_EXACTFIT|A&amp;B</style>\n<fg>#FF0000</fg>\n"},
    };
    for (const Case& c : cases) {
        auto item = Button();
        item->SetStyle(c.style);
        item->Settings().extraStyle = c.extra;
        item->Settings().foregroundSet = true;
        item->Settings().foreground = c.colour;
        EXPECT_EQ(CaptureStream([&](CodeStream& out) { item->WriteXrcAttributes(out, 0); }), c.expected) << c.colour;
    }
    // The code languages write an unknown colour name as stored.
    auto item = Button();
    // Here the name needs no lookup, because C++ code refers to the colour by name. The black
    // fallback therefore applies to XRC alone.
    item->Settings().foregroundSet = true;
    item->Settings().foreground = "wxPURPLE";
    EXPECT_EQ(CaptureCode(CodeLanguage::Cpp, [&](CodeContext& ctx) { item->WriteAttributes(ctx, 1); }),
              "    item1->SetForegroundColour( *wxPURPLE );\n");
}

TEST_F(WindowWriters, XrcLeavesOutStyleNamesTheLoaderDoesNotKnow)
{
    struct Case
    {
        const char* style;
        const char* xrc;
    };
    // Names are compared whole, after trimming blanks: both copies of wxSP_NOSASH go, the padded
    // one included, but wxSP_NOSASHES stays although it begins the same. When nothing is left the
    // result is an empty string, with no stray bar.
    const Case cases[] = {
        {"wxLB_SORT|wxLB_OWNERDRAW", "wxLB_SORT"},
        {"wxLB_OWNERDRAW", ""},
        {"wxSP_NOSASH|wxSP_3D| wxSP_NOSASH ", "wxSP_3D"},
        {"wxSP_3D|wxSP_NOSASHES", "wxSP_3D|wxSP_NOSASHES"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XrcStyleNames(c.style), c.xrc) << c.style;

    // The document and the code keep the name.
    wxArrayString entries;
    ListBoxItem list(NewControlArgs(nullptr, "ID_LIST"), entries);
    // The same style goes to both outputs below. The filter works only on the XRC text, so the
    // style bits stay as they were and the C++ argument still has wxLB_OWNERDRAW.
    list.SetStyle(ListBoxItem::Styles().Parse("wxLB_SINGLE|wxLB_OWNERDRAW"));
    EXPECT_EQ(CaptureStream([&](CodeStream& out) { list.WriteXrcAttributes(out, 0); }),
              "<style>wxLB_SINGLE</style>\n");
    EXPECT_EQ(list.StyleText(CodeLanguage::Cpp), "wxLB_SINGLE|wxLB_OWNERDRAW");
}

TEST_F(WindowWriters, XrcStartTagIsAlwaysClosed)
{
    struct Case
    {
        const char* idName;
        const char* customClass;
        const char* expected;
    };
    // The attributes come in the order class, subclass, name. An empty name drops the whole
    // attribute but keeps the blank before the closing bracket, and this text is compared exactly.
    // Class names and identifiers are both escaped, the quotes too, since they stand inside quoted
    // attributes.
    const Case cases[] = {
        {"ID_X", "", "  <object class=\"wxButton\" name=\"ID_X\">\n"},
        {"", "", "  <object class=\"wxButton\" >\n"},
        {"", "My<Button>", "  <object class=\"wxButton\" subclass=\"My&lt;Button&gt;\" >\n"},
        {"ID_\"Q\"&", "", "  <object class=\"wxButton\" name=\"ID_&quot;Q&quot;&amp;\">\n"},
    };
    for (const Case& c : cases) {
        auto item = Button(c.idName);
        // The flag follows from the first character: an empty class name leaves the custom class
        // off, so no subclass attribute is expected.
        item->Settings().customClass = *c.customClass != '\0';
        item->Settings().customClassName = c.customClass;
        // The object goes out of scope without a property or a call to End. Its opening tag must
        // still be complete, and no end tag may appear.
        wxString text = CaptureCode(CodeLanguage::Cpp, [&](CodeContext& ctx) { XrcObject xrc(*item, ctx, "wxButton"); },
                                    CodeOptions(), CodePart::Xrc, 2);
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(WindowWriters, XrcTextIsForTheLoaderAndStylesStandAsTheyAre)
{
    auto item = Button("ID_X");
    // The loader turns "_" into a mnemonic and reads backslash escapes in
    // texts, but takes style names as they stand.
    wxString text = CaptureCode(CodeLanguage::Cpp, [&](CodeContext& ctx) {
        XrcObject xrc(*item, ctx, "wxButton");
        // Text doubles the underscore and escapes XML, so Save_as <x> becomes Save__as &lt;x&gt;.
        // Verbatim escapes XML only and leaves the underscore of wxBU_LEFT alone. End writes the
        // closing tag, so it has to be the last call in the chain.
        xrc.Text("label", "Save_as <x>").Verbatim("style", "wxBU_LEFT|A&B").Value("value", 2).End();
    });
    EXPECT_EQ(text,
              "<object class=\"wxButton\" name=\"ID_X\">\n"
              "    <label>Save__as &lt;x&gt;</label>\n"
              "    <style>wxBU_LEFT|A&amp;B</style>\n"
              "    <value>2</value>\n"
              "</object>\n");
}

// ---- Identifier constants --------------------------------------------------------

namespace {

// One row of a declaration pass: the constant's name and its number, with -1 for an automatic one.
struct Control
{
    const char* idName;
    int idValue;
};

// The declaration pass of one file over controls in this order.
wxString DeclarePass(CodeLanguage language, const std::vector<Control>& controls,
                     int firstAutomaticId = DeclaredNames::kDefaultFirstAutomaticId)
{
    ResourceItem root(nullptr);
    // The tree takes the buttons over from release(), and they are written in the order of the
    // list. That order matters, because it decides which of two equal names is declared and which
    // automatic number each one gets.
    for (const Control& c : controls)
        root.InsertChild(Button(c.idName, c.idValue).release(), -1);
    // A new list for each pass stands for a new file: no name is declared yet, and automatic
    // numbers start again at firstAutomaticId.
    DeclaredNames declared(firstAutomaticId);
    return CaptureStream([&](CodeStream& out) {
        CodeContext ctx(language, CodePart::Declarations, out, declared);
        // Writing the root reaches its children, so this one call declares the constants of all
        // the controls inserted above.
        EXPECT_TRUE(root.Write(ctx));
    });
}

}  // namespace

TEST_F(WindowWriters, IdentifierConstantLines)
{
    // The third control repeats ID_BUTTON. It writes no line and uses up no number, so ID_TEXT is
    // 10001 and nothing follows it.
    const PerLanguage expected = {{
        "const int ID_BUTTON = 10000;\nconst int ID_TEXT = 10001;\n",
        "ID_BUTTON = 10000\nID_TEXT = 10001\n",
        "    public const int ID_BUTTON = 10000;\n    public const int ID_TEXT = 10001;\n",
        "use vars qw($ID_BUTTON); $ID_BUTTON = 10000;\nuse vars qw($ID_TEXT); $ID_TEXT = 10001;\n",
    }};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(DeclarePass(kCodeLanguages[i], {{"ID_BUTTON", -1}, {"ID_TEXT", -1}, {"ID_BUTTON", -1}}),
                  expected.text[i]);
}

TEST_F(WindowWriters, EachNameIsDeclaredOncePerFile)
{
    struct Case
    {
        const char* what;
        std::vector<Control> controls;
        const char* header;
    };
    // Stock names declare nothing even with an explicit value, as wxID_CANCEL with 5 shows. In the
    // row where automatic comes first, A takes 10000, the later 42 is ignored, and B moves on to
    // 10001. With the explicit value first, A is 42 and the first automatic number is still free
    // for B.
    const Case cases[] = {
        {"stock and empty names declare nothing", {{"wxID_OK", -1}, {"", -1}, {"wxID_CANCEL", 5}}, ""},
        {"an explicit value takes no automatic number", {{"A", 42}, {"B", -1}},
         "const int A = 42;\nconst int B = 10000;\n"},
        {"the same explicit name twice", {{"A", 42}, {"A", 42}}, "const int A = 42;\n"},
        {"automatic, then explicit: the first wins", {{"A", -1}, {"A", 42}, {"B", -1}},
         "const int A = 10000;\nconst int B = 10001;\n"},
        {"explicit, then automatic: the first wins", {{"A", 42}, {"A", -1}, {"B", -1}},
         "const int A = 42;\nconst int B = 10000;\n"},
        {"names are case-sensitive", {{"Id", -1}, {"ID", -1}}, "const int Id = 10000;\nconst int ID = 10001;\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeclarePass(CodeLanguage::Cpp, c.controls), c.header) << c.what;

    // The start of the automatic range can be chosen per file, and the first automatic name gets
    // exactly that number.
    EXPECT_EQ(DeclarePass(CodeLanguage::Python, {{"X", -1}}, 500), "X = 500\n");
}

TEST_F(WindowWriters, DeclaredListIsSharedWithOtherWriters)
{
    // Tools and menu entries of the same file use the same rule and list.
    DeclaredNames declared;
    int value = 0;
    // Declare returns true when the name is new and puts its number into value. The caller writes
    // a constant line only in that case.
    EXPECT_TRUE(declared.Declare("ID_MENU", -1, &value));
    EXPECT_EQ(value, 10000);
    // An explicit 7 does not touch the automatic counter. That is why the button below gets 10001,
    // the number right after ID_MENU.
    EXPECT_TRUE(declared.Declare("ID_FIXED", 7, &value));
    EXPECT_EQ(value, 7);
    auto item = Button("ID_BUTTON");
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { CppDeclarations(*item, out, declared); }),
              "const int ID_BUTTON = 10001;\n");
    // A known name is refused whether it was first declared with an automatic or an explicit
    // number, even though the value asked for now is -1 in both calls.
    EXPECT_FALSE(declared.Declare("ID_MENU", -1, &value));
    EXPECT_FALSE(declared.Declare("ID_FIXED", -1, &value));
}

// ---- Names for the Perl import and identifier checks ---------------------------------

TEST_F(WindowWriters, CollectsTheNamesThePerlFileImports)
{
    struct Case
    {
        int style;
        const char* extra;
        const char* idName;
        std::vector<wxString> expected;
        int sizerFlags = SizerDefaultFlags;
    };
    // In the third row the extra text is split at the bars and trimmed. wxBU_EXACTFIT is already
    // there from bit 0x0001 and is not added again, while 0 and 42 are no names and are dropped.
    // The identifier comes last, and only if it is a stock one, so ID_BUTTON never appears.
    const Case cases[] = {
        {0, "", "ID_BUTTON", {}},
        {0x00200001, "", "ID_BUTTON", {"wxNO_BORDER", "wxBU_EXACTFIT"}},
        {0x0001, " wxBU_LEFT | wxBU_EXACTFIT |0| 42 ", "wxID_APPLY", {"wxBU_EXACTFIT", "wxBU_LEFT", "wxID_APPLY"}},
        // Every Perl file imports wxID_OK already.
        {0, "", "wxID_OK", {}},
        // The sizer flags that no fixed import line holds.
        {0, "", "ID_BUTTON", {"wxSHAPED", "wxFIXED_MINSIZE"}, SizerShaped | SizerFixedMinSize | SizerGrow | SizerAll},
    };
    for (const Case& c : cases) {
        auto item = Button(c.idName);
        // The default flags add no name. The last row sets four flags explicitly, and only
        // wxSHAPED and wxFIXED_MINSIZE are collected; the grow and all flags are not.
        item->SetFlags(c.sizerFlags);
        item->SetStyle(c.style);
        item->Settings().extraStyle = c.extra;
        wxArrayString names;
        item->CollectStyleNames(names);
        // Copied into a vector so that the comparison is by element and in order, and a failure
        // prints the names.
        EXPECT_EQ(std::vector<wxString>(names.begin(), names.end()), c.expected) << c.extra;
    }
}

TEST_F(WindowWriters, IdentifierNameIsTakenOnlyByExplicitValues)
{
    ResourceItem root(nullptr);
    // The raw pointers are kept because the tree takes over the buttons below, and they serve
    // later as the item to leave out of the search. They are usable as long as root lives.
    ButtonItem* automatic = Button("ID_AUTO", -1).release();
    ButtonItem* fixed = Button("ID_FIXED", 300).release();
    root.InsertChild(automatic, -1);
    root.InsertChild(fixed, -1);
    // An automatic identifier does not block its name: controls sharing it get one constant, so
    // there is no second number to conflict with.
    EXPECT_FALSE(root.IsIdNameUsed("ID_AUTO", nullptr));
    EXPECT_TRUE(root.IsIdNameUsed("ID_FIXED", nullptr));
    EXPECT_FALSE(root.IsIdNameUsed("id_fixed", nullptr));
    // The second argument is left out of the search, so an item being edited does not clash with
    // its own name. Leaving out a different item, as in the next line, still finds the holder of
    // ID_FIXED.
    EXPECT_FALSE(root.IsIdNameUsed("ID_FIXED", fixed));
    EXPECT_TRUE(root.IsIdNameUsed("ID_FIXED", automatic));
}
