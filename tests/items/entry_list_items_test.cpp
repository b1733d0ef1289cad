// Radio box, list box, choice and combo box: the entry arrays and lists of
// every language, the XRC content, and their records with the selection
// clamp.
#include "control_test_support.h"
#include "items/EntryListItems.h"
#include "support/ItemCode.h"

using namespace control_items;

namespace {

// Style 0 does not stay 0: the constructor adds wxRA_SPECIFY_COLS when no direction is given,
// which is why the expected texts below name it.
std::unique_ptr<RadioBoxItem> NewRadioBox(const wxString& label, const wxArrayString& entries, int style = 0)
{
    return std::make_unique<RadioBoxItem>(NewControlArgs(nullptr, "ID_RADIOBOX").Style(style), label, entries);
}

// The constructor adds wxLB_SINGLE to the style given, so 0x00C0 is written as three modes and 0
// as wxLB_SINGLE alone.
std::unique_ptr<ListBoxItem> NewListBox(const wxArrayString& entries, int style = 0)
{
    return std::make_unique<ListBoxItem>(NewControlArgs(nullptr, "ID_LISTBOX").Style(style), entries);
}

// A choice gets no style bit added, and its style is written as 0 whatever bits are passed.
std::unique_ptr<ChoiceItem> NewChoice(const wxArrayString& entries, int style = 0)
{
    return std::make_unique<ChoiceItem>(NewControlArgs(nullptr, "ID_CHOICE").Style(style), entries);
}

// There is no parameter for the text of the combo box; the creation lines carry an empty string in
// its place.
std::unique_ptr<ComboBoxItem> NewComboBox(const wxArrayString& entries, int style = 0)
{
    return std::make_unique<ComboBoxItem>(NewControlArgs(nullptr, "ID_COMBO").Style(style), entries);
}

// Each case gives a name, a recipe, the item number and the expected C++, Python, C#, Perl and XRC
// text. The number ends up in both itemN and strsN, so number 5 gives item5 and strs5. C++ and C#
// declare a named array first, while Python and Perl write the entries inside the call. In C#,
// only the list box passes the entry count beside the array.
const WriterCase kWriterCases[] = {
    {"NewRadioBox", [] { return NewRadioBox("Label", Entries({"Radio1", "Radio2", "Radio3"})); }, 1,
     "    wxString strs1[] = \n"
     "    {\n"
     "        wxT(\"Radio1\"), \n"
     "        wxT(\"Radio2\"), \n"
     "        wxT(\"Radio3\")\n"
     "    };\n"
     "    wxRadioBox *item1 = new wxRadioBox( parent, ID_RADIOBOX, wxT(\"Label\"), wxDefaultPosition, "
     "wxDefaultSize, 3, strs1, 1, wxRA_SPECIFY_COLS );\n",
     "    item1 = wx.RadioBox( parent, ID_RADIOBOX, \"Label\", wx.DefaultPosition, wx.DefaultSize, \n"
     "        [\"Radio1\",\"Radio2\",\"Radio3\"] , 1, wx.RA_SPECIFY_COLS )\n",
     "        string[] strs1 = \n"
     "        {\n"
     "            \"Radio1\", \n"
     "            \"Radio2\", \n"
     "            \"Radio3\"\n"
     "        };\n"
     "        RadioBox item1 = new RadioBox( parent, ID_RADIOBOX, \"Label\", Window.wxDefaultPosition, "
     "Window.wxDefaultSize, strs1, 1, RadioBox.wxRA_SPECIFY_COLS );\n",
     "    my( $item1 ) = Wx::RadioBox->new( $_[0], $main::ID_RADIOBOX, \"Label\", wxDefaultPosition, "
     "wxDefaultSize, \n"
     "        [\"Radio1\",\"Radio2\",\"Radio3\"] , 1, wxRA_SPECIFY_COLS );\n",
     "        <object class=\"wxRadioBox\" name=\"ID_RADIOBOX\">\n"
     "            <style>wxRA_SPECIFY_COLS</style>\n"
     "            <label>Label</label>\n"
     "            <dimension>1</dimension>\n"
     "            <selection>0</selection>\n"
     "            <content>\n"
     "                <item>Radio1</item>\n"
     "                <item>Radio2</item>\n"
     "                <item>Radio3</item>\n"
     "            </content>\n"
     "        </object>\n"},

    {"NewListBox", [] { return NewListBox(Entries({"ListItem"})); }, 2,
     "    wxString strs2[] = \n"
     "    {\n"
     "        wxT(\"ListItem\")\n"
     "    };\n"
     "    wxListBox *item2 = new wxListBox( parent, ID_LISTBOX, wxDefaultPosition, wxDefaultSize, 1, strs2, "
     "wxLB_SINGLE );\n",
     "    item2 = wx.ListBox( parent, ID_LISTBOX, wx.DefaultPosition, wx.DefaultSize, \n"
     "        [\"ListItem\"] , wx.LB_SINGLE )\n",
     "        string[] strs2 = \n"
     "        {\n"
     "            \"ListItem\"\n"
     "        };\n"
     "        ListBox item2 = new ListBox( parent, ID_LISTBOX, Window.wxDefaultPosition, Window.wxDefaultSize, 1, "
     "strs2, ListBox.wxLB_SINGLE );\n",
     "    my( $item2 ) = Wx::ListBox->new( $_[0], $main::ID_LISTBOX, wxDefaultPosition, wxDefaultSize, \n"
     "        [\"ListItem\"] , wxLB_SINGLE );\n",
     "        <object class=\"wxListBox\" name=\"ID_LISTBOX\">\n"
     "            <style>wxLB_SINGLE</style>\n"
     "            <content>\n"
     "                <item>ListItem</item>\n"
     "            </content>\n"
     "        </object>\n"},

    // Style names in table order, not by value; C# declares an empty array
    // so that the line names no undeclared variable.
    {"EmptyListBoxOfSeveralModes", [] { return NewListBox(wxArrayString(), 0x00C0); }, 3,
     "    wxString *strs3 = (wxString*) NULL;\n"
     "    wxListBox *item3 = new wxListBox( parent, ID_LISTBOX, wxDefaultPosition, wxDefaultSize, 0, strs3, "
     "wxLB_SINGLE|wxLB_EXTENDED|wxLB_MULTIPLE );\n",
     "    item3 = wx.ListBox( parent, ID_LISTBOX, wx.DefaultPosition, wx.DefaultSize, [], "
     "wx.LB_SINGLE|wx.LB_EXTENDED|wx.LB_MULTIPLE )\n",
     "        string[] strs3 = new string[0];\n"
     "        ListBox item3 = new ListBox( parent, ID_LISTBOX, Window.wxDefaultPosition, Window.wxDefaultSize, 0, "
     "strs3, ListBox.wxLB_SINGLE|ListBox.wxLB_EXTENDED|ListBox.wxLB_MULTIPLE );\n",
     "    my( $item3 ) = Wx::ListBox->new( $_[0], $main::ID_LISTBOX, wxDefaultPosition, wxDefaultSize, [], "
     "wxLB_SINGLE|wxLB_EXTENDED|wxLB_MULTIPLE );\n",
     "        <object class=\"wxListBox\" name=\"ID_LISTBOX\">\n"
     "            <style>wxLB_SINGLE|wxLB_EXTENDED|wxLB_MULTIPLE</style>\n"
     "            <content>\n"
     "            </content>\n"
     "        </object>\n"},

    // A box without buttons names no selection in XRC: the loader would
    // select a button that is not there.
    {"EmptyRadioBox", [] { return NewRadioBox("", wxArrayString()); }, 4,
     "    wxString *strs4 = (wxString*) NULL;\n"
     "    wxRadioBox *item4 = new wxRadioBox( parent, ID_RADIOBOX, wxT(\"\"), wxDefaultPosition, wxDefaultSize, 0, "
     "strs4, 1, wxRA_SPECIFY_COLS );\n",
     "    item4 = wx.RadioBox( parent, ID_RADIOBOX, \"\", wx.DefaultPosition, wx.DefaultSize, [], 1, "
     "wx.RA_SPECIFY_COLS )\n",
     "        string[] strs4 = new string[0];\n"
     "        RadioBox item4 = new RadioBox( parent, ID_RADIOBOX, \"\", Window.wxDefaultPosition, "
     "Window.wxDefaultSize, strs4, 1, RadioBox.wxRA_SPECIFY_COLS );\n",
     "    my( $item4 ) = Wx::RadioBox->new( $_[0], $main::ID_RADIOBOX, \"\", wxDefaultPosition, wxDefaultSize, [], "
     "1, wxRA_SPECIFY_COLS );\n",
     "        <object class=\"wxRadioBox\" name=\"ID_RADIOBOX\">\n"
     "            <style>wxRA_SPECIFY_COLS</style>\n"
     "            <label></label>\n"
     "            <dimension>1</dimension>\n"
     "            <content>\n"
     "            </content>\n"
     "        </object>\n"},

    {"RadioBoxOfCustomClassWithSelectionAndEscapes",
     [] {
         // The entries need different escapes in different outputs. The quotes get a backslash in
         // the four languages but stay plain in XRC, where "&", "<" and ">" become entities.
         auto r = NewRadioBox("L", Entries({"a&b", "<c>", "say \"hi\""}), 0x00200000);
         r->Settings().customClass = true;
         // The custom name replaces the class in the four languages, and in C# it also qualifies
         // the style names. XRC keeps wxRadioBox as the class and puts MyRadio in the subclass
         // attribute.
         r->Settings().customClassName = "MyRadio";
         r->majorDimension = 2;
         // 2 is the last valid index of three entries, so it is written as it stands. It appears
         // in XRC only; the creation calls have no argument for it, and the 2 they pass is the
         // major dimension.
         r->selection = 2;
         return r;
     },
     5,
     "    wxString strs5[] = \n"
     "    {\n"
     "        wxT(\"a&b\"), \n"
     "        wxT(\"<c>\"), \n"
     "        wxT(\"say \\\"hi\\\"\")\n"
     "    };\n"
     "    MyRadio *item5 = new MyRadio( parent, ID_RADIOBOX, wxT(\"L\"), wxDefaultPosition, wxDefaultSize, 3, "
     "strs5, 2, wxNO_BORDER|wxRA_SPECIFY_COLS );\n",
     "    item5 = MyRadio( parent, ID_RADIOBOX, \"L\", wx.DefaultPosition, wx.DefaultSize, \n"
     "        [\"a&b\",\"<c>\",\"say \\\"hi\\\"\"] , 2, wx.NO_BORDER|wx.RA_SPECIFY_COLS )\n",
     "        string[] strs5 = \n"
     "        {\n"
     "            \"a&b\", \n"
     "            \"<c>\", \n"
     "            \"say \\\"hi\\\"\"\n"
     "        };\n"
     "        MyRadio item5 = new MyRadio( parent, ID_RADIOBOX, \"L\", Window.wxDefaultPosition, "
     "Window.wxDefaultSize, strs5, 2, MyRadio.wxNO_BORDER|MyRadio.wxRA_SPECIFY_COLS );\n",
     "    my( $item5 ) = MyRadio->new( $_[0], $main::ID_RADIOBOX, \"L\", wxDefaultPosition, wxDefaultSize, \n"
     "        [\"a&b\",\"<c>\",\"say \\\"hi\\\"\"] , 2, wxNO_BORDER|wxRA_SPECIFY_COLS );\n",
     "        <object class=\"wxRadioBox\" subclass=\"MyRadio\" name=\"ID_RADIOBOX\">\n"
     "            <style>wxNO_BORDER|wxRA_SPECIFY_COLS</style>\n"
     "            <label>L</label>\n"
     "            <dimension>2</dimension>\n"
     "            <selection>2</selection>\n"
     "            <content>\n"
     "                <item>a&amp;b</item>\n"
     "                <item>&lt;c&gt;</item>\n"
     "                <item>say \"hi\"</item>\n"
     "            </content>\n"
     "        </object>\n"},

    {"Choice", [] { return NewChoice(Entries({"One", "Two"})); }, 7,
     "    wxString strs7[] = \n"
     "    {\n"
     "        wxT(\"One\"), \n"
     "        wxT(\"Two\")\n"
     "    };\n"
     "    wxChoice *item7 = new wxChoice( parent, ID_CHOICE, wxDefaultPosition, wxDefaultSize, 2, strs7, 0 );\n",
     "    item7 = wx.Choice( parent, ID_CHOICE, wx.DefaultPosition, wx.DefaultSize, \n"
     "        [\"One\",\"Two\"] , 0 )\n",
     "        string[] strs7 = \n"
     "        {\n"
     "            \"One\", \n"
     "            \"Two\"\n"
     "        };\n"
     "        Choice item7 = new Choice( parent, ID_CHOICE, Window.wxDefaultPosition, Window.wxDefaultSize, strs7, "
     "0 );\n",
     "    my( $item7 ) = Wx::Choice->new( $_[0], $main::ID_CHOICE, wxDefaultPosition, wxDefaultSize, \n"
     "        [\"One\",\"Two\"] , 0 );\n",
     "        <object class=\"wxChoice\" name=\"ID_CHOICE\">\n"
     "            <content>\n"
     "                <item>One</item>\n"
     "                <item>Two</item>\n"
     "            </content>\n"
     "        </object>\n"},

    {"ComboBox", [] { return NewComboBox(Entries({"x"}), 0x0018); }, 8,
     "    wxString strs8[] = \n"
     "    {\n"
     "        wxT(\"x\")\n"
     "    };\n"
     "    wxComboBox *item8 = new wxComboBox( parent, ID_COMBO, wxT(\"\"), wxDefaultPosition, wxDefaultSize, 1, "
     "strs8, wxCB_READONLY|wxCB_SORT );\n",
     "    item8 = wx.ComboBox( parent, ID_COMBO, \"\", wx.DefaultPosition, wx.DefaultSize, \n"
     "        [\"x\"] , wx.CB_READONLY|wx.CB_SORT )\n",
     "        string[] strs8 = \n"
     "        {\n"
     "            \"x\"\n"
     "        };\n"
     "        ComboBox item8 = new ComboBox( parent, ID_COMBO, \"\", Window.wxDefaultPosition, "
     "Window.wxDefaultSize, strs8, ComboBox.wxCB_READONLY|ComboBox.wxCB_SORT );\n",
     "    my( $item8 ) = Wx::ComboBox->new( $_[0], $main::ID_COMBO, \"\", wxDefaultPosition, wxDefaultSize, \n"
     "        [\"x\"] , wxCB_READONLY|wxCB_SORT );\n",
     "        <object class=\"wxComboBox\" name=\"ID_COMBO\">\n"
     "            <style>wxCB_READONLY|wxCB_SORT</style>\n"
     "            <content>\n"
     "                <item>x</item>\n"
     "            </content>\n"
     "        </object>\n"},
};

// The base class carries a WriterCase, so one test body serves the whole table.
class EntryListWriters : public ::testing::TestWithParam<WriterCase>
{
};

}  // namespace

TEST_P(EntryListWriters, WriteTheCreationCodeOfEachLanguage)
{
    // The 8 matches the indent of the outer object element in the expected XRC texts. The tests
    // below that call XrcCode with 0 expect the element at the left margin.
    ExpectWriters(GetParam(), 8);
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryListWriters, ::testing::ValuesIn(kWriterCases), CaseName);

// Translation is decided per string: the entries and the radio box label are wrapped, while the
// empty combo text stays a plain literal.
TEST(EntryListWritersOptions, EntriesAndLabelAreTranslatedButNotTheComboText)
{
    CodeOptions options;
    options.translatable = true;
    auto combo = NewComboBox(Entries({"A", "B"}), 0x0020);
    // One counter serves every call in this test and each expected text says item6, so a writer
    // that advanced the counter itself would break the calls after it.
    int counter = 6;
    DeclaredNames declared;
    // The entries change from wxT() to _(), but the text argument keeps wxT(""). Wrapping an empty
    // string would be wrong in gettext, where the empty message id returns the catalogue header.
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { CppCode(*combo, out, counter, options); }),
              "    wxString strs6[] = \n"
              "    {\n"
              "        _(\"A\"), \n"
              "        _(\"B\")\n"
              "    };\n"
              "    wxComboBox *item6 = new wxComboBox( parent, ID_COMBO, wxT(\"\"), wxDefaultPosition, "
              "wxDefaultSize, 2, strs6, wxCB_DROPDOWN );\n");
    // In Python the wrapper stands inside the list and the empty text remains a bare pair of
    // quotes.
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { PythonCode(*combo, out, counter, declared, options); }),
              "    item6 = wx.ComboBox( parent, ID_COMBO, \"\", wx.DefaultPosition, wx.DefaultSize, \n"
              "        [_(\"A\"),_(\"B\")] , wx.CB_DROPDOWN )\n");
    // C# uses the same _() wrapper, placed in the array declared ahead of the control.
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { CSharpCode(*combo, out, counter, declared, options); }),
              "        string[] strs6 = \n"
              "        {\n"
              "            _(\"A\"), \n"
              "            _(\"B\")\n"
              "        };\n"
              "        ComboBox item6 = new ComboBox( parent, ID_COMBO, \"\", Window.wxDefaultPosition, "
              "Window.wxDefaultSize, strs6, ComboBox.wxCB_DROPDOWN );\n");
    auto radio = NewRadioBox("Pick", Entries({"Radio1"}));
    // Perl spells the wrapper gettext() where the other languages write _(). The label is wrapped
    // here as well as the entry.
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { PerlCode(*radio, out, counter, declared, options); }),
              "    my( $item6 ) = Wx::RadioBox->new( $_[0], $main::ID_RADIOBOX, gettext(\"Pick\"), wxDefaultPosition, "
              "wxDefaultSize, \n"
              "        [gettext(\"Radio1\")] , 1, wxRA_SPECIFY_COLS );\n");
    // The item's own setting wins over the option: with translatable still true, both the label
    // and the entry go back to wxT().
    radio->SetNoTranslate(true);
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { CppCode(*radio, out, counter, options); }),
              "    wxString strs6[] = \n"
              "    {\n"
              "        wxT(\"Radio1\")\n"
              "    };\n"
              "    wxRadioBox *item6 = new wxRadioBox( parent, ID_RADIOBOX, wxT(\"Pick\"), wxDefaultPosition, "
              "wxDefaultSize, 1, strs6, 1, wxRA_SPECIFY_COLS );\n");
}

// A line break inside an entry splits it into one literal per line, and the compiler joins
// adjacent literals again. "a\nb" therefore remains one element, and the count passed to the
// constructor is 2, not 3.
TEST(EntryListWritersOptions, MultiLineEntryInTheCppArray)
{
    auto list = NewListBox(Entries({"a\nb", "c"}));
    int counter = 9;
    // The comma must follow only the last literal of an entry: one after wxT("a\n") would make two
    // elements of it. The blank line comes before each entry, including the single-line "c".
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { CppCode(*list, out, counter); }),
              "    wxString strs9[] = \n"
              "    {\n"
              "        \n"
              "        wxT(\"a\\n\")\n"
              "        wxT(\"b\"),\n"
              "        \n"
              "        wxT(\"c\")\n"
              "    };\n"
              "    wxListBox *item9 = new wxListBox( parent, ID_LISTBOX, wxDefaultPosition, wxDefaultSize, 2, strs9, "
              "wxLB_SINGLE );\n");
}

// The number 0x1234 survives in memory but has no way out: the code writers put 0, XRC leaves it
// out, and a saved record drops it because styles are stored by name.
TEST(EntryListWritersOptions, ChoiceStyleBitsHaveNoNames)
{
    auto choice = NewChoice(Entries({"One"}), 0x1234);
    EXPECT_EQ(choice->GetStyle(), 0x1234);
    // The extra style is text that follows the style proper. It is appended to the 0 in Python,
    // with its prefix turned into "wx.", and stands alone in XRC.
    choice->Settings().extraStyle = "wxWANTS_CHARS";
    int counter = 1;
    DeclaredNames declared;
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { PythonCode(*choice, out, counter, declared); }),
              "    item1 = wx.Choice( parent, ID_CHOICE, wx.DefaultPosition, wx.DefaultSize, \n"
              "        [\"One\"] , 0|wx.WANTS_CHARS )\n");
    // Saved, the style has no names and reads back as 0.
    auto copy = Reloaded(*choice);
    // The cast to a reference throws if the reloaded object is no window item, so a wrong type
    // fails the test here.
    EXPECT_EQ(dynamic_cast<WindowItem&>(*copy).GetStyle(), 0);
    // XRC holds names only: the loader refuses a "0" flag.
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { XrcCode(*choice, out, 0); }),
              "<object class=\"wxChoice\" name=\"ID_CHOICE\">\n"
              "    <style>wxWANTS_CHARS</style>\n"
              "    <content>\n"
              "        <item>One</item>\n"
              "    </content>\n"
              "</object>\n");
    // With the extra style gone there is nothing to name, so the whole style element disappears;
    // it is not written empty.
    choice->Settings().extraStyle.clear();
    EXPECT_FALSE(Capture([&](wxTextOutputStream& out) { XrcCode(*choice, out, 0); }).Contains("<style>"));
}

// Two rules meet here. A selection at or past the count is first turned into 0, and the line is
// then written only if the result is not negative and the box has entries.
TEST(EntryListWritersOptions, XrcNamesOnlyASelectedEntryThatExists)
{
    struct Case
    {
        int entries;
        int selection;
        // Tested by its first character below, so the empty string selects the check for absence.
        const char* line;  // the selection line, or "" for none
    };
    // The pairs sit on the borders. With three entries, 2 is the last valid index and 3 the first
    // invalid one. A negative value means no selection and is not raised to 0. With no entries,
    // even 0 names nothing.
    const Case cases[] = {{3, 2, "<selection>2</selection>"}, {3, 0, "<selection>0</selection>"},
                          {3, 3, "<selection>0</selection>"},  // past the end: stored as 0
                          {3, -1, ""}, {3, -5, ""}, {0, 0, ""}};
    for (const Case& c : cases) {
        wxArrayString entries;
        for (int i = 0; i < c.entries; ++i)
            entries.Add(wxString::Format("E%d", i));
        auto radio = NewRadioBox("L", entries);
        // Set directly on the item, so the value reaches the writer without the correction that
        // reading a record would apply.
        radio->selection = c.selection;
        wxString xrc = Capture([&](wxTextOutputStream& out) { XrcCode(*radio, out, 0); });
        // The negative check looks for the bare tag and not for a certain number, so a line with
        // any value fails it. The counts and the XRC go into the message because the loop runs
        // many pairs in one test.
        if (*c.line)
            EXPECT_TRUE(xrc.Contains(c.line)) << c.entries << " " << c.selection << "\n" << xrc;
        else
            EXPECT_FALSE(xrc.Contains("<selection>")) << c.entries << " " << c.selection << "\n" << xrc;
    }
}

// ---- Records ---------------------------------------------------------------------------

namespace {

// The own fields of a list box, choice or combo box record.
std::function<void(RecordWriter&)> ListFields(int count, int selection, std::vector<wxString> entries)
{
    // The count is passed apart from the entries so that a case can make the two disagree, as with
    // a count of 3 and two strings. The order count, selection, entries is the stored layout.
    return [=](RecordWriter& w) {
        w.WriteInt32(count);
        w.WriteInt32(selection);
        for (const wxString& entry : entries)
            w.WriteString(entry);
    };
}

// A radio box puts its major dimension and label between the selection and the entries. Moving
// either would make a reader take the label for the first entry or the reverse.
std::function<void(RecordWriter&)> RadioFields(int count, int selection, int major, const wxString& label,
                                               std::vector<wxString> entries)
{
    return [=](RecordWriter& w) {
        w.WriteInt32(count);
        w.WriteInt32(selection);
        w.WriteInt32(major);
        w.WriteString(label);
        for (const wxString& entry : entries)
            w.WriteString(entry);
    };
}

// Builds the check shared by the record cases, for any item that derives from EntryListItem.
std::function<void(const ResourceItem&)> ExpectList(std::vector<wxString> entries, int selection)
{
    return [=](const ResourceItem& item) {
        auto& list = dynamic_cast<const EntryListItem&>(item);
        // Sizes are compared first, because the loop indexes the item's array by the expected
        // size.
        ASSERT_EQ(list.entries.size(), entries.size());
        for (size_t i = 0; i < entries.size(); ++i)
            EXPECT_EQ(list.entries[i], entries[i]);
        EXPECT_EQ(list.selection, selection);
    };
}

// Each case holds the style names put into the record, the style value expected after reading and
// the names expected after saving, then the fields read and the fields saved. Names come back in
// table order: rows and no border go in, no border and rows come out. Reading adds no default bit,
// so two list box modes give 0x00C0 without wxLB_SINGLE, unlike the constructor. A choice knows no
// names, so its wxCB_SORT reads as 0.
const ControlRecordCase kRecordCases[] = {
    {"RadioBox", "RADIOBOX", "desRadioBox", {"wxRA_SPECIFY_ROWS", "wxNO_BORDER"}, 0x00200008,
     {"wxNO_BORDER", "wxRA_SPECIFY_ROWS"},
     RadioFields(3, 2, 3, "Pick", {"a", "", "c"}), RadioFields(3, 2, 3, "Pick", {"a", "", "c"}),
     [](const ResourceItem& item) {
         // ExpectList returns a function, which is called at once on the item so that the radio
         // box fields can be checked after it. The empty middle string is an entry like the others
         // and keeps its place.
         ExpectList({"a", "", "c"}, 2)(item);
         auto& radio = dynamic_cast<const RadioBoxItem&>(item);
         EXPECT_EQ(radio.label, "Pick");
         EXPECT_EQ(radio.majorDimension, 3);
     }},
    // A count of 0 or less holds no entries; the selection is then 0.
    {"RadioBoxWithNegativeCount", "RADIOBOX", "desRadioBox", {}, 0, {},
     RadioFields(-3, 4, 0, "", {}), RadioFields(0, 0, 0, "", {}),
     [](const ResourceItem& item) {
         // A count of -3 is read as no entries and saved as 0. The selection 4 is then past the
         // end and becomes 0, while the major dimension of 0 is kept as read.
         ExpectList({}, 0)(item);
         EXPECT_EQ(dynamic_cast<const RadioBoxItem&>(item).majorDimension, 0);
     }},
    {"ListBoxSelectionPastTheEntries", "LISTBOX", "desListBox", {"wxLB_MULTIPLE", "wxLB_EXTENDED"}, 0x00C0,
     {"wxLB_EXTENDED", "wxLB_MULTIPLE"},
     ListFields(2, 5, {"one", "two"}), ListFields(2, 0, {"one", "two"}), ExpectList({"one", "two"}, 0)},
    {"ListBoxSelectionOnTheLastEntry", "LISTBOX", "desListBox", {}, 0, {},
     ListFields(2, 1, {"one", "two"}), ListFields(2, 1, {"one", "two"}), ExpectList({"one", "two"}, 1)},
    // A negative selection is below every count and stays.
    {"ChoiceWithNegativeSelection", "CHOICE", "desChoice", {"wxCB_SORT"}, 0, {},
     ListFields(1, -1, {"only"}), ListFields(1, -1, {"only"}), ExpectList({"only"}, -1)},
    {"ComboBoxSelectionEqualToTheCount", "COMBOBOX", "desComboBox", {"wxCB_SORT", "wxCB_SIMPLE"}, 0x000C,
     {"wxCB_SIMPLE", "wxCB_SORT"},
     ListFields(1, 1, {"x"}), ListFields(1, 0, {"x"}), ExpectList({"x"}, 0)},
};

// The parameter pairs a case with a format version, so the same fields are tried in each layout.
class EntryListRecords : public ::testing::TestWithParam<std::tuple<ControlRecordCase, Version>>
{
};

}  // namespace

// A selection equal to or above the count becomes 0: 5 of 2 and 1 of 1 are changed, 1 of 2 and -1
// are not. The saved fields must show the corrected value too, which is why a case lists both.
TEST_P(EntryListRecords, ReadEveryVersionClampTheSelectionAndSaveTheCurrentLayout)
{
    ExpectControlRecord(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

// Combine forms every pair of case and version, so a case added to the table is run for all record
// versions without further work.
INSTANTIATE_TEST_SUITE_P(Cases, EntryListRecords,
                         ::testing::Combine(::testing::ValuesIn(kRecordCases),
                                            ::testing::ValuesIn(RecordVersions())),
                         ControlRecordName);

// Checks the values a new item starts with, then that saving and reading lose nothing of them.
TEST(EntryListRecord, NewItemsRoundTripThroughTheFactory)
{
    auto radio = NewRadioBox("Label", Entries({"Radio1", "Radio2"}));
    EXPECT_EQ(radio->GetName(), "wxRadioBox");
    EXPECT_EQ(TagOf(*radio), "RADIOBOX");
    // The style passed was 0; 0x0004 is the wxRA_SPECIFY_COLS the constructor added.
    EXPECT_EQ(radio->GetStyle(), 0x0004);
    EXPECT_EQ(radio->majorDimension, 1);
    EXPECT_EQ(radio->selection, 0);
    auto list = NewListBox(Entries({"a"}), 0x0010);
    EXPECT_EQ(list->GetName(), "wxListBox");
    EXPECT_EQ(TagOf(*list), "LISTBOX");
    // 0x0010 is wxLB_SORT, and the constructor added wxLB_SINGLE (0x0020) to it.
    EXPECT_EQ(list->GetStyle(), 0x0030);
    auto choice = NewChoice(Entries({"a", "b"}));
    EXPECT_EQ(choice->GetName(), "wxChoice");
    EXPECT_EQ(TagOf(*choice), "CHOICE");
    // A combo box without entries, so the round trip also covers a count of 0.
    auto combo = NewComboBox(Entries({}), 0x0020);
    EXPECT_EQ(combo->GetName(), "wxComboBox");
    EXPECT_EQ(TagOf(*combo), "COMBOBOX");
    // A combo box keeps the style it was given; no bit is added.
    EXPECT_EQ(combo->GetStyle(), 0x0020);

    // The four pointers have different types, and the casts give the braced list the single
    // element type it needs. The unique pointers still own the items during the loop.
    for (const ResourceItem* original :
         {static_cast<const ResourceItem*>(radio.get()), static_cast<const ResourceItem*>(list.get()),
          static_cast<const ResourceItem*>(choice.get()), static_cast<const ResourceItem*>(combo.get())}) {
        auto copy = Reloaded(*original);
        // Must come before the next lines, which use the copy: a record that cannot be read gives
        // null.
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetName(), original->GetName());
        // Comparing the bytes of both records covers all saved fields at once, including any added
        // to the record later.
        EXPECT_EQ(ItemRecordBytes(*copy), ItemRecordBytes(*original));
    }
}

// Editing the entries may leave the selection pointing past the end. StoredSelection works out the
// value to save at the moment it is asked, so code that edits the entries need not correct the
// selection as well.
TEST(EntryListRecord, EditedEntriesSaveASelectionThatStillExists)
{
    auto list = NewListBox(Entries({"a", "b", "c"}));
    list->selection = 2;
    EXPECT_EQ(list->StoredSelection(), 2);
    // Removes two entries from index 1 on, which leaves only "a". The selection 2 is no longer
    // below the count of 1, so 0 is stored.
    list->entries.RemoveAt(1, 2);  // the property dialog took entries away
    EXPECT_EQ(list->StoredSelection(), 0);
    auto copy = Reloaded(*list);
    // The record itself must hold the corrected value, not just the result of StoredSelection.
    EXPECT_EQ(dynamic_cast<ListBoxItem&>(*copy).selection, 0);
    list->entries.clear();
    // With no entries left, 0 is at the count as well, and the result is still 0 rather than a
    // negative value.
    EXPECT_EQ(list->StoredSelection(), 0);
}

// The record promises more entries than its two strings. Reading has to fail as a whole instead of
// returning a list box with the entries that happened to fit.
TEST(EntryListRecord, CountsTheBytesCannotHoldAreRefused)
{
    WindowFields fields;
    // 3 is one more than the record holds, so the first two reads succeed and the third runs out.
    // 0x7fffffff is the largest signed 32-bit count; a reader that reserved room for it before
    // checking would ask for over two thousand million entries.
    for (int count : {1000000, 3, 0x7fffffff}) {
        const std::string record = Tagged(
            "LISTBOX", ControlRecord({2, 12}, "desListBox", fields, Own(ListFields(count, 0, {"a", "b"}))));
        RecordReader in(record);
        // Null tells the caller there is no item, and the reader's failed state tells it that the
        // stream cannot be read on from here. Both are part of the refusal.
        EXPECT_EQ(CreateItemFromStream(nullptr, in), nullptr) << count;
        EXPECT_FALSE(in.Ok());
    }
}
