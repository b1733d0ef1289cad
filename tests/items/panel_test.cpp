// Panel and scrolled window items: their code in every language and their
// records in every format version.
#include "control_test_support.h"
#include "items/PanelItems.h"

using namespace control_items;

namespace {

// Checks the source code written for panel and scrolled window items and the records they are
// saved in. Make turns an identifier, a style and a change into a factory, and a table pairs such
// factories with the text expected in C++, Python, Java, Perl and XRC. The version tests load a
// record written in each older or current format and compare what is saved again with the bytes of
// format 2.12. The last test covers defaults, round trips and cut-off records without a version
// parameter.
template <class Item, class Change>
std::function<std::unique_ptr<WindowItem>()> Make(const wxString& idName, int style, Change change)
{
    // Captures by value, because the table keeps the factory long after the arguments of Make are
    // gone. The item is built inside the lambda, so each call gives a fresh one and no control is
    // created while the table is initialised.
    return [=] {
        // The fixed size is why the expected texts contain 200,160, except where the change
        // switches to the default size.
        auto item = NewControl<Item>(idName, style, 200, 160);
        change(*item);
        return std::unique_ptr<WindowItem>(std::move(item));
    };
}

// For rows that test an item just as NewControl leaves it.
const auto kUnchanged = [](WindowItem&) {};

// A row holds a test name, a factory, the number used in the variable name, and the C++, Python,
// Java, Perl and XRC text in that order. The number 2 gives item2 in the four languages, while the
// XRC text has no trace of it.
const WriterCase kPanelCases[] = {
    {"NewPanel", Make<PanelItem>("ID_PANEL", 0, kUnchanged), 2,
     "    wxPanel *item2 = new wxPanel( parent, ID_PANEL, wxDefaultPosition, wxSize(200,160), 0 );\n",
     "    item2 = wx.Panel( parent, ID_PANEL, wx.DefaultPosition, [200,160], 0 )\n",
     "        Panel item2 = new Panel( parent, ID_PANEL, Window.wxDefaultPosition, new Size(200,160), 0 );\n",
     "    my( $item2 ) = Wx::Panel->new( $_[0], $main::ID_PANEL, wxDefaultPosition, [200,160], 0 );\n",
     "    <object class=\"wxPanel\" name=\"ID_PANEL\">\n"
     "        <size>200,160</size>\n"
     "    </object>\n"},

    // Style names in table order, whatever order they were chosen in.
    {"PanelStylesInTableOrderWithStockId",
     Make<PanelItem>("wxID_ANY", 0x08000000 | 0x00040000, [](WindowItem& p) { p.SetDefaultSize(true, true); }), 1,
     "    wxPanel *item1 = new wxPanel( parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, "
     "wxWANTS_CHARS|wxSUNKEN_BORDER );\n",
     "    item1 = wx.Panel( parent, wx.ID_ANY, wx.DefaultPosition, wx.DefaultSize, wx.WANTS_CHARS|wx.SUNKEN_BORDER )\n",
     "        Panel item1 = new Panel( parent, Window.wxID_ANY, Window.wxDefaultPosition, Window.wxDefaultSize, "
     "Panel.wxWANTS_CHARS|Panel.wxSUNKEN_BORDER );\n",
     "    my( $item1 ) = Wx::Panel->new( $_[0], wxID_ANY, wxDefaultPosition, wxDefaultSize, "
     "wxWANTS_CHARS|wxSUNKEN_BORDER );\n",
     "    <object class=\"wxPanel\" name=\"wxID_ANY\">\n"
     "        <style>wxWANTS_CHARS|wxSUNKEN_BORDER</style>\n"
     "    </object>\n"},

    {"PanelOfCustomClass",
     Make<PanelItem>("ID_PANEL", 0x08000000,
                     [](WindowItem& p) {
                         // With this set, the name below replaces the class in the four languages,
                         // and in Java it also prefixes the style names. XRC keeps class="wxPanel"
                         // and puts the name in the subclass attribute.
                         p.Settings().customClass = true;
                         p.Settings().customClassName = "MyPanel";
                     }),
     3,
     "    MyPanel *item3 = new MyPanel( parent, ID_PANEL, wxDefaultPosition, wxSize(200,160), wxSUNKEN_BORDER );\n",
     "    item3 = MyPanel( parent, ID_PANEL, wx.DefaultPosition, [200,160], wx.SUNKEN_BORDER )\n",
     "        MyPanel item3 = new MyPanel( parent, ID_PANEL, Window.wxDefaultPosition, new Size(200,160), "
     "MyPanel.wxSUNKEN_BORDER );\n",
     "    my( $item3 ) = MyPanel->new( $_[0], $main::ID_PANEL, wxDefaultPosition, [200,160], wxSUNKEN_BORDER );\n",
     "    <object class=\"wxPanel\" subclass=\"MyPanel\" name=\"ID_PANEL\">\n"
     "        <size>200,160</size>\n"
     "        <style>wxSUNKEN_BORDER</style>\n"
     "    </object>\n"},

    {"NewScrolledWindow", Make<ScrolledWindowItem>("ID_SCROLLED", static_cast<int>(0xC0000000u), kUnchanged), 4,
     "    wxScrolledWindow *item4 = new wxScrolledWindow( parent, ID_SCROLLED, wxDefaultPosition, wxSize(200,160), "
     "wxHSCROLL|wxVSCROLL );\n"
     "    item4->SetScrollbars( 10, 10, 20, 100, 0, 0 );\n",
     "    item4 = wx.ScrolledWindow( parent, ID_SCROLLED, wx.DefaultPosition, [200,160], wx.HSCROLL|wx.VSCROLL )\n"
     "    item4.SetScrollbars( 10, 10, 20, 100, 0, 0 )\n",
     "        ScrolledWindow item4 = new ScrolledWindow( parent, ID_SCROLLED, Window.wxDefaultPosition, "
     "new Size(200,160), ScrolledWindow.wxHSCROLL|ScrolledWindow.wxVSCROLL );\n"
     "        item4.SetScrollbars( 10, 10, 20, 100, 0, 0 );\n",
     "    my( $item4 ) = Wx::ScrolledWindow->new( $_[0], $main::ID_SCROLLED, wxDefaultPosition, [200,160], "
     "wxHSCROLL|wxVSCROLL );\n"
     "    $item4->SetScrollbars( 10, 10, 20, 100, 0, 0 );\n",
     "    <object class=\"wxScrolledWindow\" name=\"ID_SCROLLED\">\n"
     "        <size>200,160</size>\n"
     "        <style>wxHSCROLL|wxVSCROLL</style>\n"
     "    </object>\n"},

    // Negative values are written as they are.
    {"ScrolledWindowWithOwnValues",
     Make<ScrolledWindowItem>("ID_SCROLLED", 0x00400000,
                              [](WindowItem& w) {
                                  // The change receives the base type, but the scrolling fields
                                  // belong to ScrolledWindowItem. The cast holds because this
                                  // row's factory makes exactly that type.
                                  auto& s = static_cast<ScrolledWindowItem&>(w);
                                  // The six values appear in the SetScrollbars call in this order.
                                  // The live window clamps the -1 to 0, but the written code must
                                  // not. The XRC text carries none of them.
                                  s.pixelsPerUnitX = 5;
                                  s.pixelsPerUnitY = -1;
                                  s.unitsX = 40;
                                  s.unitsY = 0;
                                  s.positionX = -3;
                                  s.positionY = 7;
                              }),
     1,
     "    wxScrolledWindow *item1 = new wxScrolledWindow( parent, ID_SCROLLED, wxDefaultPosition, "
     "wxSize(200,160), wxCLIP_CHILDREN );\n"
     "    item1->SetScrollbars( 5, -1, 40, 0, -3, 7 );\n",
     "    item1 = wx.ScrolledWindow( parent, ID_SCROLLED, wx.DefaultPosition, [200,160], wx.CLIP_CHILDREN )\n"
     "    item1.SetScrollbars( 5, -1, 40, 0, -3, 7 )\n",
     "        ScrolledWindow item1 = new ScrolledWindow( parent, ID_SCROLLED, Window.wxDefaultPosition, "
     "new Size(200,160), ScrolledWindow.wxCLIP_CHILDREN );\n"
     "        item1.SetScrollbars( 5, -1, 40, 0, -3, 7 );\n",
     "    my( $item1 ) = Wx::ScrolledWindow->new( $_[0], $main::ID_SCROLLED, wxDefaultPosition, [200,160], "
     "wxCLIP_CHILDREN );\n"
     "    $item1->SetScrollbars( 5, -1, 40, 0, -3, 7 );\n",
     "    <object class=\"wxScrolledWindow\" name=\"ID_SCROLLED\">\n"
     "        <size>200,160</size>\n"
     "        <style>wxCLIP_CHILDREN</style>\n"
     "    </object>\n"},

    {"ScrolledWindowWithoutScrollbarsCall",
     Make<ScrolledWindowItem>("ID_SCROLLED", 0x04000000,
                              [](WindowItem& w) { static_cast<ScrolledWindowItem&>(w).setScrollbars = false; }),
     6,
     "    wxScrolledWindow *item6 = new wxScrolledWindow( parent, ID_SCROLLED, wxDefaultPosition, "
     "wxSize(200,160), wxRAISED_BORDER );\n",
     "    item6 = wx.ScrolledWindow( parent, ID_SCROLLED, wx.DefaultPosition, [200,160], wx.RAISED_BORDER )\n",
     "        ScrolledWindow item6 = new ScrolledWindow( parent, ID_SCROLLED, Window.wxDefaultPosition, "
     "new Size(200,160), ScrolledWindow.wxRAISED_BORDER );\n",
     "    my( $item6 ) = Wx::ScrolledWindow->new( $_[0], $main::ID_SCROLLED, wxDefaultPosition, [200,160], "
     "wxRAISED_BORDER );\n",
     "    <object class=\"wxScrolledWindow\" name=\"ID_SCROLLED\">\n"
     "        <size>200,160</size>\n"
     "        <style>wxRAISED_BORDER</style>\n"
     "    </object>\n"},
};

// Empty, since the parameter is all a test needs; a separate class gives the writer cases their
// own suite.
class PanelWriters : public ::testing::TestWithParam<WriterCase>
{
};

// The parameter is the format version in which the stored record is written before it is loaded.
class PanelRecordVersions : public ::testing::TestWithParam<Version>
{
};

}  // namespace

TEST_P(PanelWriters, WriteTheCodeOfEachLanguage)
{
    ExpectWriters(GetParam(), 4);
}

// Runs the test above once per table row, named by CaseName so that a failure points to its row.
INSTANTIATE_TEST_SUITE_P(Cases, PanelWriters, ::testing::ValuesIn(kPanelCases), CaseName);

TEST_P(PanelRecordVersions, PanelHoldsNothingAfterItsStyleNames)
{
    const Version v = GetParam();
    WindowFields stored;
    // The first two names are in the reverse of table order, and wxBU_EXACTFIT is not a style the
    // panel keeps. Loading must therefore give only the two known bits, 0x08040000 together.
    stored.styleNames = {"wxSUNKEN_BORDER", "wxWANTS_CHARS", "wxBU_EXACTFIT"};
    auto item = Load(Tagged("PANEL", ControlRecord(v, "desPanel", stored, "")), v);
    auto* panel = dynamic_cast<PanelItem*>(item.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetStyle(), 0x08000000 | 0x00040000);

    // The expected fields start from what version v could deliver; just the style names are then
    // replaced, because saving puts them in table order and drops the unknown one.
    WindowFields current = Normalized(stored.AsReadFrom(v));
    current.styleNames = {"wxWANTS_CHARS", "wxSUNKEN_BORDER"};
    // Saving uses format 2.12 whatever version was loaded, so the expected record does not depend
    // on v here.
    EXPECT_EQ(ItemRecordBytes(*panel), ControlRecord({2, 12}, "desPanel", current, ""));
}

TEST_P(PanelRecordVersions, ScrolledWindowKeepsItsScrollingValues)
{
    const Version v = GetParam();
    WindowFields stored;
    stored.styleNames = {"wxVSCROLL", "wxHSCROLL"};
    // The item's own part of the record: the flag first, then pixels per unit, units and position,
    // each as X before Y. Changing the order would make old files load with swapped values.
    const std::string own = Own([](RecordWriter& w) {
        w.WriteInt32(9);  // any non-zero is true
        for (int value : {5, -1, 40, 0, -3, 7})
            w.WriteInt32(value);
    });
    auto item = Load(Tagged("SCROLLEDWINDOW", ControlRecord(v, "desScrolledWindow", stored, own)), v);
    auto* scrolled = dynamic_cast<ScrolledWindowItem*>(item.get());
    ASSERT_NE(scrolled, nullptr);
    // Compared as unsigned because wxVSCROLL is the top bit, 0x80000000, which makes the stored
    // int negative.
    EXPECT_EQ(static_cast<unsigned>(scrolled->GetStyle()), 0xC0000000u);
    EXPECT_TRUE(scrolled->setScrollbars);
    EXPECT_EQ(scrolled->pixelsPerUnitX, 5);
    EXPECT_EQ(scrolled->pixelsPerUnitY, -1);
    EXPECT_EQ(scrolled->unitsX, 40);
    EXPECT_EQ(scrolled->unitsY, 0);
    EXPECT_EQ(scrolled->positionX, -3);
    EXPECT_EQ(scrolled->positionY, 7);

    WindowFields current = Normalized(stored.AsReadFrom(v));
    current.styleNames = {"wxHSCROLL", "wxVSCROLL"};
    // The flag read as 9 is saved as 1, so a loaded record need not be byte for byte what is
    // written back. The six numbers return unchanged, negative ones included.
    const std::string ownSaved = Own([](RecordWriter& w) {
        for (int value : {1, 5, -1, 40, 0, -3, 7})
            w.WriteInt32(value);
    });
    EXPECT_EQ(ItemRecordBytes(*scrolled), ControlRecord({2, 12}, "desScrolledWindow", current, ownSaved));
}

// Both version tests run for each entry of RecordVersions, so a version added there is covered
// without changes here.
INSTANTIATE_TEST_SUITE_P(Versions, PanelRecordVersions, ::testing::ValuesIn(RecordVersions()), VersionName);

TEST(PanelRecord, NewItemsHaveTheirDefaultsAndRoundTrip)
{
    auto panel = NewControl<PanelItem>("ID_PANEL", 0, 200, 160);
    EXPECT_EQ(panel->GetName(), "wxPanel");
    // The record tag is a separate name from the class name checked above; saved files are
    // recognised by it.
    EXPECT_EQ(TagOf(*panel), "PANEL");
    ExpectRoundTrip(*panel);

    auto scrolled = NewControl<ScrolledWindowItem>("ID_SCROLLED", static_cast<int>(0xC0000000u), 200, 160);
    EXPECT_EQ(scrolled->GetName(), "wxScrolledWindow");
    EXPECT_EQ(TagOf(*scrolled), "SCROLLEDWINDOW");
    EXPECT_TRUE(scrolled->setScrollbars);
    // The defaults describe a virtual area of 10 * 20 = 200 by 10 * 100 = 1000 pixels.
    EXPECT_EQ(scrolled->pixelsPerUnitX, 10);
    EXPECT_EQ(scrolled->pixelsPerUnitY, 10);
    EXPECT_EQ(scrolled->unitsX, 20);
    EXPECT_EQ(scrolled->unitsY, 100);
    EXPECT_EQ(scrolled->positionX, 0);
    EXPECT_EQ(scrolled->positionY, 0);
    ExpectRoundTrip(*scrolled);
    // With the flag off no SetScrollbars call is written, yet the numbers still have to survive
    // saving, even a negative one.
    scrolled->setScrollbars = false;
    scrolled->unitsY = -100;
    ExpectRoundTrip(*scrolled);

    RecordWriter out;
    // The tag goes before the fields, the same order in which a pasted item is read, so the bytes
    // form a complete item before they are cut short.
    WriteItemTag(out, *scrolled);
    scrolled->Save(out);
    ExpectTruncationsRejected(out.Bytes());
}
