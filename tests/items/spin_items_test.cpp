// Spin control and spin button: creation code in every language and their
// records.
#include "control_test_support.h"
#include "items/SpinItems.h"
#include "support/ItemCode.h"

using namespace control_items;

namespace {

// Checks the creation code, the XRC text and the saved records of spin controls and spin buttons.
// Two factories make new items; the writer table adjusts them and lists the expected text per
// language, and the record table is combined with every record version. Single tests cover
// translation options, starting values and a round trip through save and reload.
std::unique_ptr<SpinCtrlItem> NewSpinCtrl(int style = 0)
{
    return std::make_unique<SpinCtrlItem>(NewControlArgs(nullptr, "ID_SPINCTRL").Style(style));
}

std::unique_ptr<SpinButtonItem> NewSpinButton(int style = 0)
{
    return std::make_unique<SpinButtonItem>(NewControlArgs(nullptr, "ID_SPINBUTTON").Style(style));
}

// A row gives the name, the factory, the item number and then the texts for C++, Python, C#, Perl
// and XRC. The control takes its numbers in the constructor call, whereas the button gets them
// from lines after it. XRC leaves out a minimum of 0 but writes maximum and value even at their
// defaults.
const WriterCase kSpinWriterCases[] = {
    {"NewSpinControl", [] { return NewSpinCtrl(); }, 2,
     "    wxSpinCtrl *item2 = new wxSpinCtrl( parent, ID_SPINCTRL, wxT(\"0\"), wxDefaultPosition, wxDefaultSize, "
     "0, 0, 100, 0 );\n",
     "    item2 = wx.SpinCtrl( parent, ID_SPINCTRL, \"0\", wx.DefaultPosition, wx.DefaultSize, 0, 0, 100, 0 )\n",
     "        SpinCtrl item2 = new SpinCtrl( parent, ID_SPINCTRL, \"0\", Window.wxDefaultPosition, "
     "Window.wxDefaultSize, 0, 0, 100, 0 );\n",
     "    my( $item2 ) = Wx::SpinCtrl->new( $_[0], $main::ID_SPINCTRL, \"0\", wxDefaultPosition, wxDefaultSize, "
     "0, 0, 100, 0 );\n",
     "        <object class=\"wxSpinCtrl\" name=\"ID_SPINCTRL\">\n"
     "            <max>100</max>\n"
     "            <value>0</value>\n"
     "        </object>\n"},

    {"SpinControlWithNegativeMinimum",
     [] {
         auto s = NewSpinCtrl(0x3000);
         // The value is written twice in the languages, as the initial text "5" and as the last
         // argument 5.
         s->value = 5;
         s->min = -10;
         s->max = 20;
         return s;
     },
     3,
     "    wxSpinCtrl *item3 = new wxSpinCtrl( parent, ID_SPINCTRL, wxT(\"5\"), wxDefaultPosition, wxDefaultSize, "
     "wxSP_ARROW_KEYS|wxSP_WRAP, -10, 20, 5 );\n",
     "    item3 = wx.SpinCtrl( parent, ID_SPINCTRL, \"5\", wx.DefaultPosition, wx.DefaultSize, "
     "wx.SP_ARROW_KEYS|wx.SP_WRAP, -10, 20, 5 )\n",
     "        SpinCtrl item3 = new SpinCtrl( parent, ID_SPINCTRL, \"5\", Window.wxDefaultPosition, "
     "Window.wxDefaultSize, SpinCtrl.wxSP_ARROW_KEYS|SpinCtrl.wxSP_WRAP, -10, 20, 5 );\n",
     "    my( $item3 ) = Wx::SpinCtrl->new( $_[0], $main::ID_SPINCTRL, \"5\", wxDefaultPosition, wxDefaultSize, "
     "wxSP_ARROW_KEYS|wxSP_WRAP, -10, 20, 5 );\n",
     "        <object class=\"wxSpinCtrl\" name=\"ID_SPINCTRL\">\n"
     "            <style>wxSP_ARROW_KEYS|wxSP_WRAP</style>\n"
     "            <min>-10</min>\n"
     "            <max>20</max>\n"
     "            <value>5</value>\n"
     "        </object>\n"},

    // The range and value lines are written also for the default numbers.
    {"NewVerticalSpinButton", [] { return NewSpinButton(0x1008); }, 4,
     "    wxSpinButton *item4 = new wxSpinButton( parent, ID_SPINBUTTON, wxDefaultPosition, wxDefaultSize, "
     "wxSP_ARROW_KEYS|wxSP_VERTICAL );\n"
     "    item4->SetRange( 0, 100 );\n"
     "    item4->SetValue( 0 );\n",
     "    item4 = wx.SpinButton( parent, ID_SPINBUTTON, wx.DefaultPosition, wx.DefaultSize, "
     "wx.SP_ARROW_KEYS|wx.SP_VERTICAL )\n"
     "    item4.SetRange( 0, 100 )\n"
     "    item4.SetValue( 0 )\n",
     "        SpinButton item4 = new SpinButton( parent, ID_SPINBUTTON, Window.wxDefaultPosition, "
     "Window.wxDefaultSize, SpinButton.wxSP_ARROW_KEYS|SpinButton.wxSP_VERTICAL );\n"
     "        item4.SetRange( 0, 100 );\n"
     "        item4.Value = 0;\n",
     "    my( $item4 ) = Wx::SpinButton->new( $_[0], $main::ID_SPINBUTTON, wxDefaultPosition, wxDefaultSize, "
     "wxSP_ARROW_KEYS|wxSP_VERTICAL );\n"
     "    $item4->SetRange( 0, 100 );\n"
     "    $item4->SetValue( 0 );\n",
     "        <object class=\"wxSpinButton\" name=\"ID_SPINBUTTON\">\n"
     "            <style>wxSP_ARROW_KEYS|wxSP_VERTICAL</style>\n"
     "            <max>100</max>\n"
     "            <value>0</value>\n"
     "        </object>\n"},

    // A value outside the range is written as it is.
    {"SpinButtonOfCustomClassOutsideItsRange",
     [] {
         auto s = NewSpinButton(0x0004);
         // The custom class replaces the class name in the languages and also qualifies the C#
         // style, MySpin.wxSP_HORIZONTAL. XRC keeps wxSpinButton and adds a subclass attribute.
         s->Settings().customClass = true;
         s->Settings().customClassName = "MySpin";
         s->min = -5;
         s->max = 5;
         // 9 lies above the maximum of 5 and must come out unclamped.
         s->value = 9;
         return s;
     },
     5,
     "    MySpin *item5 = new MySpin( parent, ID_SPINBUTTON, wxDefaultPosition, wxDefaultSize, wxSP_HORIZONTAL );\n"
     "    item5->SetRange( -5, 5 );\n"
     "    item5->SetValue( 9 );\n",
     "    item5 = MySpin( parent, ID_SPINBUTTON, wx.DefaultPosition, wx.DefaultSize, wx.SP_HORIZONTAL )\n"
     "    item5.SetRange( -5, 5 )\n"
     "    item5.SetValue( 9 )\n",
     "        MySpin item5 = new MySpin( parent, ID_SPINBUTTON, Window.wxDefaultPosition, Window.wxDefaultSize, "
     "MySpin.wxSP_HORIZONTAL );\n"
     "        item5.SetRange( -5, 5 );\n"
     "        item5.Value = 9;\n",
     "    my( $item5 ) = MySpin->new( $_[0], $main::ID_SPINBUTTON, wxDefaultPosition, wxDefaultSize, "
     "wxSP_HORIZONTAL );\n"
     "    $item5->SetRange( -5, 5 );\n"
     "    $item5->SetValue( 9 );\n",
     "        <object class=\"wxSpinButton\" subclass=\"MySpin\" name=\"ID_SPINBUTTON\">\n"
     "            <style>wxSP_HORIZONTAL</style>\n"
     "            <min>-5</min>\n"
     "            <max>5</max>\n"
     "            <value>9</value>\n"
     "        </object>\n"},
};

class SpinItemWriters : public ::testing::TestWithParam<WriterCase>
{
};

}  // namespace

TEST_P(SpinItemWriters, WriteTheCreationCodeOfEachLanguage)
{
    // The 8 matches the eight blanks before the object tags in the expected XRC texts.
    ExpectWriters(GetParam(), 8);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpinItemWriters, ::testing::ValuesIn(kSpinWriterCases), CaseName);

TEST(SpinItemWritersOptions, TheInitialTextIsNeverTranslated)
{
    CodeOptions options;
    // Both options could change how a string is written, but the initial text is a number, so the
    // C++ and Python lines stay those of the first table row.
    options.translatable = true;
    options.pythonUnicode = true;
    auto spin = NewSpinCtrl();
    int counter = 2;
    DeclaredNames declared;
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { CppCode(*spin, out, counter, options); }),
              "    wxSpinCtrl *item2 = new wxSpinCtrl( parent, ID_SPINCTRL, wxT(\"0\"), wxDefaultPosition, "
              "wxDefaultSize, 0, 0, 100, 0 );\n");
    // Uses the same counter as the C++ call and still expects item2, so writing the control must
    // not move it on.
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { PythonCode(*spin, out, counter, declared, options); }),
              "    item2 = wx.SpinCtrl( parent, ID_SPINCTRL, \"0\", wx.DefaultPosition, wx.DefaultSize, 0, 0, 100, 0 )\n");
}

// ---- Records ---------------------------------------------------------------------------

namespace {

// Produces the number part of a record. The order value, minimum, maximum is the layout itself,
// and exchanging two lines would describe another record.
std::function<void(RecordWriter&)> Numbers(int value, int min, int max)
{
    return [=](RecordWriter& w) {
        w.WriteInt32(value);
        w.WriteInt32(min);
        w.WriteInt32(max);
    };
}

template <class Item>
std::function<void(const ResourceItem&)> ExpectNumbers(int value, int min, int max)
{
    return [=](const ResourceItem& item) {
        // The cast to a reference throws if the record was read as another item type, so a wrong
        // type fails the test as well.
        auto& spin = dynamic_cast<const Item&>(item);
        EXPECT_EQ(spin.value, value);
        EXPECT_EQ(spin.min, min);
        EXPECT_EQ(spin.max, max);
    };
}

// The numbers are kept in any order, the value also outside the range.
const ControlRecordCase kSpinRecordCases[] = {
    {"SpinControl", "SPINCTRL", "desSpinCtrl", {"wxSP_WRAP", "wxSP_VERTICAL"}, 0x2000, {"wxSP_WRAP"},
     Numbers(-3, -10, 10), Numbers(-3, -10, 10), ExpectNumbers<SpinCtrlItem>(-3, -10, 10)},
    {"SpinControlUpsideDown", "SPINCTRL", "desSpinCtrl", {}, 0, {},
     Numbers(500, 50, 10), Numbers(500, 50, 10), ExpectNumbers<SpinCtrlItem>(500, 50, 10)},
    {"SpinButton", "SPINBUTTON", "desSpinButton", {"wxSP_HORIZONTAL", "wxSP_ARROW_KEYS", "wxSP_VERTICAL"}, 0x100C,
     {"wxSP_ARROW_KEYS", "wxSP_VERTICAL", "wxSP_HORIZONTAL"},
     Numbers(7, 0, 100), Numbers(7, 0, 100), ExpectNumbers<SpinButtonItem>(7, 0, 100)},
};

// The parameter is a pair of record case and version, so each of the three records is tried with
// each version in the list.
class SpinItemRecords : public ::testing::TestWithParam<std::tuple<ControlRecordCase, Version>>
{
};

}  // namespace

TEST_P(SpinItemRecords, ReadEveryVersionAndSaveTheCurrentLayout)
{
    ExpectControlRecord(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Cases, SpinItemRecords,
                         ::testing::Combine(::testing::ValuesIn(kSpinRecordCases),
                                            ::testing::ValuesIn(RecordVersions())),
                         ControlRecordName);

TEST(SpinItemRecord, NewItemsStartAtZeroOfHundredAndRoundTrip)
{
    auto spin = NewSpinCtrl();
    auto button = NewSpinButton();
    EXPECT_EQ(spin->GetName(), "wxSpinCtrl");
    EXPECT_EQ(TagOf(*spin), "SPINCTRL");
    EXPECT_EQ(button->GetName(), "wxSpinButton");
    EXPECT_EQ(TagOf(*button), "SPINBUTTON");
    // ExpectNumbers returns a check, which is called at once on the item: value 0, minimum 0,
    // maximum 100.
    ExpectNumbers<SpinCtrlItem>(0, 0, 100)(*spin);
    ExpectNumbers<SpinButtonItem>(0, 0, 100)(*button);

    // Moves one number of each item off its default, so that a reload which merely yields a new
    // item would not pass.
    spin->value = 42;
    button->min = -1;
    // The casts give both pointers one type, without which the braced list could not be deduced.
    for (const ResourceItem* original : {static_cast<const ResourceItem*>(spin.get()),
                                         static_cast<const ResourceItem*>(button.get())}) {
        auto copy = Reloaded(*original);
        ASSERT_NE(copy, nullptr);
        // Comparing the saved bytes covers whatever the record holds, not just the three numbers.
        EXPECT_EQ(ItemRecordBytes(*copy), ItemRecordBytes(*original));
    }
    // The reloaded item is a temporary that lives until the check has returned.
    ExpectNumbers<SpinCtrlItem>(42, 0, 100)(*Reloaded(*spin));
}
