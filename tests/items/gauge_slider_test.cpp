// Gauge and slider: creation code in every language and their records.
#include "control_test_support.h"
#include "items/GaugeSliderItems.h"
#include "model/FlagTable.h"

using namespace control_items;

namespace {

// The height of 20 is flagged default, so the writers put -1 in its place and the expected texts
// show 100,-1.
std::unique_ptr<GaugeItem> NewGauge(int style = 0)
{
    return std::make_unique<GaugeItem>(NewControlArgs(nullptr, "ID_GAUGE").Style(style).Size(100, 20, false, true));
}

// No size is given at all, which is why the slider cases expect wxDefaultSize in code and no size
// element in the XRC.
std::unique_ptr<SliderItem> NewSlider(int style)
{
    return std::make_unique<SliderItem>(NewControlArgs(nullptr, "ID_SLIDER").Style(style));
}

// Each row has the case name, the factory, the item number used in the variable name, then the
// C++, Python, C#, Perl and XRC text. The gauge constructor takes only the range, so a value other
// than 0 needs a statement of its own. The slider constructor takes value, minimum and maximum, so
// it never needs one.
const WriterCase kGaugeWriterCases[] = {
    // A gauge of value 0 sets no value in code; XRC names it anyway.
    {"NewGauge", [] { return NewGauge(); }, 4,
     "    wxGauge *item4 = new wxGauge( parent, ID_GAUGE, 100, wxDefaultPosition, wxSize(100,-1), 0 );\n",
     "    item4 = wx.Gauge( parent, ID_GAUGE, 100, wx.DefaultPosition, [100,-1], 0 )\n",
     "        Gauge item4 = new Gauge( parent, ID_GAUGE, 100, Window.wxDefaultPosition, new Size(100,-1), 0 );\n",
     "    my( $item4 ) = Wx::Gauge->new( $_[0], $main::ID_GAUGE, 100, wxDefaultPosition, [100,-1], 0 );\n",
     "        <object class=\"wxGauge\" name=\"ID_GAUGE\">\n"
     "            <size>100,-1</size>\n"
     "            <range>100</range>\n"
     "            <value>0</value>\n"
     "        </object>\n"},

    {"SmoothVerticalGaugeWithValue",
     [] {
         auto g = NewGauge(0x0028);
         // Any value but 0 adds one more line after the constructor: a SetValue call in C++,
         // Python and Perl, and an assignment to the Value property in C#.
         g->value = 30;
         return g;
     },
     4,
     "    wxGauge *item4 = new wxGauge( parent, ID_GAUGE, 100, wxDefaultPosition, wxSize(100,-1), "
     "wxGA_SMOOTH|wxGA_VERTICAL );\n"
     "    item4->SetValue( 30 );\n",
     "    item4 = wx.Gauge( parent, ID_GAUGE, 100, wx.DefaultPosition, [100,-1], wx.GA_SMOOTH|wx.GA_VERTICAL )\n"
     "    item4.SetValue( 30 )\n",
     "        Gauge item4 = new Gauge( parent, ID_GAUGE, 100, Window.wxDefaultPosition, new Size(100,-1), "
     "Gauge.wxGA_SMOOTH|Gauge.wxGA_VERTICAL );\n"
     "        item4.Value = 30;\n",
     "    my( $item4 ) = Wx::Gauge->new( $_[0], $main::ID_GAUGE, 100, wxDefaultPosition, [100,-1], "
     "wxGA_SMOOTH|wxGA_VERTICAL );\n"
     "    $item4->SetValue( 30 );\n",
     "        <object class=\"wxGauge\" name=\"ID_GAUGE\">\n"
     "            <size>100,-1</size>\n"
     "            <style>wxGA_SMOOTH|wxGA_VERTICAL</style>\n"
     "            <range>100</range>\n"
     "            <value>30</value>\n"
     "        </object>\n"},

    {"GaugeOfCustomClassWithNegativeValue",
     [] {
         auto g = NewGauge();
         // Overrides the width set by NewGauge. With both directions default, the code says
         // wxDefaultSize and the XRC has no size element.
         g->SetDefaultSize(true, true);
         g->Settings().customClass = true;
         // The custom name replaces the class in the code languages, including the declared type
         // in C++ and C#. The XRC keeps wxGauge as its class and adds the custom name as subclass.
         g->Settings().customClassName = "MyGauge";
         g->range = 50;
         // The test for writing the value is whether it differs from 0, not whether it is
         // positive, so -5 is written unchanged even though it lies below the range.
         g->value = -5;
         // The lambda returns a pointer to the derived item; the factory's function type converts
         // it to the base pointer.
         return g;
     },
     6,
     "    MyGauge *item6 = new MyGauge( parent, ID_GAUGE, 50, wxDefaultPosition, wxDefaultSize, 0 );\n"
     "    item6->SetValue( -5 );\n",
     "    item6 = MyGauge( parent, ID_GAUGE, 50, wx.DefaultPosition, wx.DefaultSize, 0 )\n"
     "    item6.SetValue( -5 )\n",
     "        MyGauge item6 = new MyGauge( parent, ID_GAUGE, 50, Window.wxDefaultPosition, Window.wxDefaultSize, 0 );\n"
     "        item6.Value = -5;\n",
     "    my( $item6 ) = MyGauge->new( $_[0], $main::ID_GAUGE, 50, wxDefaultPosition, wxDefaultSize, 0 );\n"
     "    $item6->SetValue( -5 );\n",
     "        <object class=\"wxGauge\" subclass=\"MyGauge\" name=\"ID_GAUGE\">\n"
     "            <range>50</range>\n"
     "            <value>-5</value>\n"
     "        </object>\n"},

    {"HorizontalSlider", [] { return NewSlider(0x0004); }, 5,
     "    wxSlider *item5 = new wxSlider( parent, ID_SLIDER, 0, 0, 100, wxDefaultPosition, wxDefaultSize, "
     "wxSL_HORIZONTAL );\n",
     "    item5 = wx.Slider( parent, ID_SLIDER, 0, 0, 100, wx.DefaultPosition, wx.DefaultSize, wx.SL_HORIZONTAL )\n",
     "        Slider item5 = new Slider( parent, ID_SLIDER, 0, 0, 100, Window.wxDefaultPosition, "
     "Window.wxDefaultSize, Slider.wxSL_HORIZONTAL );\n",
     "    my( $item5 ) = Wx::Slider->new( $_[0], $main::ID_SLIDER, 0, 0, 100, wxDefaultPosition, wxDefaultSize, "
     "wxSL_HORIZONTAL );\n",
     "        <object class=\"wxSlider\" name=\"ID_SLIDER\">\n"
     "            <style>wxSL_HORIZONTAL</style>\n"
     "            <min>0</min>\n"
     "            <max>100</max>\n"
     "            <value>0</value>\n"
     "        </object>\n"},

    {"SliderOfCustomClassAroundZero",
     [] {
         // The same 0x0028 that means smooth and vertical on a gauge means vertical with labels on
         // a slider, so the bits can only be read together with the item's class.
         auto s = NewSlider(0x0028);
         s->Settings().customClass = true;
         // In C# the style constants are qualified with the custom class as well, giving
         // MySlider.wxSL_VERTICAL.
         s->Settings().customClassName = "MySlider";
         // Three different numbers make a swapped argument visible: the code lists value, min, max
         // as 10, -50, 50, while the XRC lists min, max, value.
         s->value = 10;
         s->min = -50;
         s->max = 50;
         return s;
     },
     7,
     "    MySlider *item7 = new MySlider( parent, ID_SLIDER, 10, -50, 50, wxDefaultPosition, wxDefaultSize, "
     "wxSL_VERTICAL|wxSL_LABELS );\n",
     "    item7 = MySlider( parent, ID_SLIDER, 10, -50, 50, wx.DefaultPosition, wx.DefaultSize, "
     "wx.SL_VERTICAL|wx.SL_LABELS )\n",
     "        MySlider item7 = new MySlider( parent, ID_SLIDER, 10, -50, 50, Window.wxDefaultPosition, "
     "Window.wxDefaultSize, MySlider.wxSL_VERTICAL|MySlider.wxSL_LABELS );\n",
     "    my( $item7 ) = MySlider->new( $_[0], $main::ID_SLIDER, 10, -50, 50, wxDefaultPosition, wxDefaultSize, "
     "wxSL_VERTICAL|wxSL_LABELS );\n",
     "        <object class=\"wxSlider\" subclass=\"MySlider\" name=\"ID_SLIDER\">\n"
     "            <style>wxSL_VERTICAL|wxSL_LABELS</style>\n"
     "            <min>-50</min>\n"
     "            <max>50</max>\n"
     "            <value>10</value>\n"
     "        </object>\n"},

    // Both orientations are written when both are set, in table order.
    {"SliderOfBothOrientations", [] { return NewSlider(0x001C); }, 8,
     "    wxSlider *item8 = new wxSlider( parent, ID_SLIDER, 0, 0, 100, wxDefaultPosition, wxDefaultSize, "
     "wxSL_HORIZONTAL|wxSL_VERTICAL|wxSL_AUTOTICKS );\n",
     "    item8 = wx.Slider( parent, ID_SLIDER, 0, 0, 100, wx.DefaultPosition, wx.DefaultSize, "
     "wx.SL_HORIZONTAL|wx.SL_VERTICAL|wx.SL_AUTOTICKS )\n",
     "        Slider item8 = new Slider( parent, ID_SLIDER, 0, 0, 100, Window.wxDefaultPosition, "
     "Window.wxDefaultSize, Slider.wxSL_HORIZONTAL|Slider.wxSL_VERTICAL|Slider.wxSL_AUTOTICKS );\n",
     "    my( $item8 ) = Wx::Slider->new( $_[0], $main::ID_SLIDER, 0, 0, 100, wxDefaultPosition, wxDefaultSize, "
     "wxSL_HORIZONTAL|wxSL_VERTICAL|wxSL_AUTOTICKS );\n",
     "        <object class=\"wxSlider\" name=\"ID_SLIDER\">\n"
     "            <style>wxSL_HORIZONTAL|wxSL_VERTICAL|wxSL_AUTOTICKS</style>\n"
     "            <min>0</min>\n"
     "            <max>100</max>\n"
     "            <value>0</value>\n"
     "        </object>\n"},
};

class GaugeSliderWriters : public ::testing::TestWithParam<WriterCase>
{
};

}  // namespace

TEST_P(GaugeSliderWriters, WriteTheCreationCodeOfEachLanguage)
{
    // The 8 matches the indent of the expected XRC objects.
    ExpectWriters(GetParam(), 8);
}

INSTANTIATE_TEST_SUITE_P(Cases, GaugeSliderWriters, ::testing::ValuesIn(kGaugeWriterCases), CaseName);

// The name is understood when parsed but has no bit of its own, so an item built from it cannot be
// told from one with no style. Nothing is left for a writer or for the list of used names to find.
TEST(GaugeSliderWritersOptions, ProgressBarNameIsNeverWritten)
{
    // A gauge with no other name has the style text "0" in every language.
    GaugeItem gauge(NewControlArgs(nullptr, "ID_GAUGE").Sizer(0, 0, 0)
                    .Style(GaugeItem::Styles().Parse("wxGA_PROGRESSBAR")));
    EXPECT_EQ(gauge.GetStyle(), 0);
    for (Output output : {Output::CppSource, Output::Python, Output::CSharp, Output::Perl, Output::Xrc}) {
        // Starts again at 1 for each output, so no language depends on what an earlier one did to
        // the counter.
        int counter = 1;
        const wxString text = WriteOutput(gauge, output, counter);
        // Searching without the prefix catches both the wxGA_ spelling and the wx.GA_ spelling
        // that Python uses.
        EXPECT_FALSE(text.Contains("PROGRESSBAR")) << OutputName(output) << ": " << text;
    }
    wxArrayString names;
    // This list is checked separately because it is gathered by another method than the text
    // above.
    gauge.CollectStyleNames(names);
    EXPECT_EQ(names.Index("wxGA_PROGRESSBAR"), wxNOT_FOUND);
}

// ---- Records ---------------------------------------------------------------------------

namespace {

// Builds the part of a record that belongs to the class itself, as 32-bit integers in the given
// order. That order is the file layout: range, value for a gauge and value, min, max for a slider.
// The returned function keeps its own copy of the numbers, so it can be stored in a static table
// and run for each version.
std::function<void(RecordWriter&)> Ints(std::vector<int> values)
{
    return [=](RecordWriter& w) {
        for (int v : values)
            w.WriteInt32(v);
    };
}

// Each row holds the case name, the record tag, the stored class name, the style names read, the
// resulting style bits, the style names saved, the integers read, the integers saved and a check
// of the loaded item. Names read and names saved are separate because saving follows table order:
// a gauge read as vertical, smooth is saved as smooth, vertical.
const ControlRecordCase kGaugeRecordCases[] = {
    // wxGA_PROGRESSBAR is read and adds nothing; it is never saved.
    {"Gauge", "GAUGE", "desGauge", {"wxGA_PROGRESSBAR", "wxGA_VERTICAL", "wxGA_SMOOTH"}, 0x0028,
     {"wxGA_SMOOTH", "wxGA_VERTICAL"}, Ints({100, 30}), Ints({100, 30}),
     [](const ResourceItem& item) {
         // Casting to a reference throws std::bad_cast if the tag produced another class, so the
         // test fails there without a null check.
         auto& gauge = dynamic_cast<const GaugeItem&>(item);
         EXPECT_EQ(gauge.range, 100);
         EXPECT_EQ(gauge.value, 30);
     }},
    {"GaugeProgressBarOnlyValueAboveRange", "GAUGE", "desGauge", {"wxGA_PROGRESSBAR"}, 0, {},
     Ints({10, 250}), Ints({10, 250}),
     [](const ResourceItem& item) {
         auto& gauge = dynamic_cast<const GaugeItem&>(item);
         EXPECT_EQ(gauge.range, 10);
         // A value of 250 on a range of 10 is kept as stored. Loading must not limit it, or saving
         // the file again would change the user's data.
         EXPECT_EQ(gauge.value, 250);
     }},
    {"SliderUpsideDown", "SLIDER", "desSlider", {"wxSL_LABELS", "wxSL_HORIZONTAL"}, 0x0024,
     {"wxSL_HORIZONTAL", "wxSL_LABELS"}, Ints({-7, 50, -50}), Ints({-7, 50, -50}),
     [](const ResourceItem& item) {
         // The minimum of 50 stays above the maximum of -50, and the value -7 stays where it is;
         // loading neither swaps nor limits them. The labels and horizontal names add up to 0x0024
         // whatever order they are read in.
         auto& slider = dynamic_cast<const SliderItem&>(item);
         EXPECT_EQ(slider.value, -7);
         EXPECT_EQ(slider.min, 50);
         EXPECT_EQ(slider.max, -50);
     }},
};

// The parameter is a pair of record case and version, so a failure names both.
class GaugeSliderRecords : public ::testing::TestWithParam<std::tuple<ControlRecordCase, Version>>
{
};

}  // namespace

TEST_P(GaugeSliderRecords, ReadEveryVersionAndSaveTheCurrentLayout)
{
    // The first half of the pair says what the record holds, the second which layout it is written
    // in before loading.
    ExpectControlRecord(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

// Combine runs each case against each version, so a new row in the table is covered for all of
// them without further code.
INSTANTIATE_TEST_SUITE_P(Cases, GaugeSliderRecords,
                         ::testing::Combine(::testing::ValuesIn(kGaugeRecordCases),
                                            ::testing::ValuesIn(RecordVersions())),
                         ControlRecordName);

TEST(GaugeSliderRecord, NewItemsRoundTripThroughTheFactory)
{
    auto gauge = NewGauge(0x0020);
    EXPECT_EQ(gauge->GetName(), "wxGauge");
    EXPECT_EQ(TagOf(*gauge), "GAUGE");
    // These defaults are also what the first writer case relies on: range 100 in the constructor
    // and value 0 with no SetValue line.
    EXPECT_EQ(gauge->range, 100);
    EXPECT_EQ(gauge->value, 0);
    auto slider = NewSlider(0x0004);
    EXPECT_EQ(slider->GetName(), "wxSlider");
    EXPECT_EQ(TagOf(*slider), "SLIDER");
    EXPECT_EQ(slider->value, 0);
    EXPECT_EQ(slider->min, 0);
    EXPECT_EQ(slider->max, 100);

    // Moves one field of each item off its default; otherwise a reload that skipped the stored
    // numbers would still compare equal.
    gauge->value = 3;
    slider->min = -5;
    // The casts give both pointers one common type, which the braced list needs for its element
    // type to be deduced. The pointers only borrow; gauge and slider still own the items.
    for (const ResourceItem* original :
         {static_cast<const ResourceItem*>(gauge.get()), static_cast<const ResourceItem*>(slider.get())}) {
        auto copy = Reloaded(*original);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetName(), original->GetName());
        // Comparing the saved bytes covers styles, size and numbers at once, so a field added to
        // the record later is checked here without a new line.
        EXPECT_EQ(ItemRecordBytes(*copy), ItemRecordBytes(*original));
    }
}
