// The foreign control item: the user's code templates expanded in every
// language, its XRC placeholder, and its record in every format version.
#include "control_test_support.h"
#include "items/ForeignControlItem.h"

using namespace control_items;

namespace {

// Style 0 keeps these items apart from the style tests below; the size is stored as given, so a -1
// height reaches the templates as the text "-1".
std::unique_ptr<ForeignControlItem> NewForeign(const wxString& idName, int width, int height)
{
    return NewControl<ForeignControlItem>(idName, 0, width, height);
}

// Returns a factory instead of an item, so the static case table holds no live items and each call
// builds a fresh one. The lambda captures by value, which copies the name behind the reference
// parameter and keeps it valid after this function has returned. The change runs after
// construction and can therefore override whatever the constructor set up.
template <class Change>
std::function<std::unique_ptr<WindowItem>()> Foreign(const wxString& idName, int width, int height, Change change)
{
    return [=] {
        auto item = NewForeign(idName, width, height);
        change(*item);
        // The base pointer is spelled out so that the lambda's own return type is already the one
        // the std::function promises.
        return std::unique_ptr<WindowItem>(std::move(item));
    };
}

// The no-op change, for cases that need the templates exactly as the constructor leaves them.
const auto kDefaults = [](ForeignControlItem&) {};

// Each row gives the case name, the factory, the item number, then the expected C++, Python, C#,
// Perl and XRC text. The number ends up in the variable name, so 3 gives item3. The wxASSERT line
// belongs to C++ alone and is not part of the template. Perl puts $main:: before the user's own
// identifiers, but not before wxID_OK or -1.
const WriterCase kForeignCases[] = {
    {"DefaultTemplates", Foreign("ID_FOO", 100, 50, kDefaults), 3,
     "    wxWindow *item3 = parent->FindWindow( ID_FOO );\n"
     "    wxASSERT( item3 );\n",
     "    item3 = parent.FindWindowById( ID_FOO )\n",
     "        Window item3 = parent.FindWindow( ID_FOO );\n",
     "    my( $item3 ) = $_[0]->FindWindow( $main::ID_FOO );\n",
     // The size at the object's own indent; no other property.
     "    <object class=\"unknown\" name=\"ID_FOO\">\n"
     "    <size>100,50</size>\n"
     "    </object>\n"},

    {"StockIdentifier",
     Foreign("wxID_OK", 100, 50,
             [](ForeignControlItem& f) {
                 // With both directions marked default, the XRC has no size element, although 100
                 // and 50 are still stored.
                 f.SetDefaultSize(true, true);
                 // The tooltip and the colour flag are set only to show that neither leaves a
                 // trace in the expected texts.
                 f.Settings().tooltip = "not written";
                 f.Settings().foregroundSet = true;
             }),
     1,
     "    wxWindow *item1 = parent->FindWindow( wxID_OK );\n"
     "    wxASSERT( item1 );\n",
     "    item1 = parent.FindWindowById( wx.ID_OK )\n",
     "        Window item1 = parent.FindWindow( Window.wxID_OK );\n",
     "    my( $item1 ) = $_[0]->FindWindow( wxID_OK );\n",
     "    <object class=\"unknown\" name=\"wxID_OK\">\n"
     "    </object>\n"},

    {"NoIdentifierAndCustomClass",
     Foreign("", 100, 100,
             [](ForeignControlItem& f) {
                 // A custom class shows up only as the XRC subclass attribute; the four code
                 // languages still expand the default FindWindow template. The empty identifier
                 // becomes -1 in code and drops the name attribute from the XRC.
                 f.Settings().customClass = true;
                 f.Settings().customClassName = "MyView";
             }),
     2,
     "    wxWindow *item2 = parent->FindWindow( -1 );\n"
     "    wxASSERT( item2 );\n",
     "    item2 = parent.FindWindowById( -1 )\n",
     "        Window item2 = parent.FindWindow( -1 );\n",
     "    my( $item2 ) = $_[0]->FindWindow( -1 );\n",
     "    <object class=\"unknown\" subclass=\"MyView\" >\n"
     "    <size>100,100</size>\n"
     "    </object>\n"},

    // Plain replacement in a fixed order: every occurrence, also inside a
    // longer word ($idx), and in text an earlier step put in (the
    // identifier name holds $width). The stored size counts, whatever the
    // default flags say; an empty template stays empty.
    {"OwnTemplates",
     Foreign("ID_$width", 100, -1,
             [](ForeignControlItem& f) {
                 // The height is flagged default and stored as -1, and that -1 is what both
                 // $height and the XRC size show.
                 f.SetDefaultSize(false, true);
                 // An empty template still produces its indented line, and the wxASSERT follows it
                 // as usual.
                 f.cppTemplate = "";
                 // The order shows in the result: $id first becomes ID_$width, and the later
                 // $width step turns that into ID_100. In the same way $idx becomes ID_$widthx and
                 // then ID_100x. Replacing $width before $id would leave a raw $width in the
                 // output. The XRC name is not expanded and stays ID_$width.
                 f.pythonTemplate = "$item = MyView( parent, $id ); $item.SetSize( ($width, $height) ) # $idx";
                 f.csharpTemplate = "MyView $item = new MyView( parent, $id, $width, $height );";
                 // In $$item only the second dollar sign belongs to the placeholder, so the first
                 // survives as the Perl sigil and gives $item3. $_[0] matches no placeholder and
                 // passes through.
                 f.perlTemplate = "my( $$item ) = MyView->new( $_[0], $id ); $$item->SetSize( $width, $height );";
             }),
     3,
     "    \n"
     "    wxASSERT( item3 );\n",
     "    item3 = MyView( parent, ID_100 ); item3.SetSize( (100, -1) ) # ID_100x\n",
     "        MyView item3 = new MyView( parent, ID_100, 100, -1 );\n",
     "    my( $item3 ) = MyView->new( $_[0], $main::ID_100 ); $item3->SetSize( 100, -1 );\n",
     "    <object class=\"unknown\" name=\"ID_$width\">\n"
     "    <size>100,-1</size>\n"
     "    </object>\n"},
};

class ForeignWriters : public ::testing::TestWithParam<WriterCase>
{
};

class ForeignRecordVersions : public ::testing::TestWithParam<Version>
{
};

// The record with its base item name replaced (ControlRecord names every
// control "control").
std::string WithName(std::string record, const wxString& name)
{
    // Both names are encoded by the record writer, so the replacement swaps the complete stored
    // string and not just its letters. The first match is the one replaced, so nothing ahead of
    // the base name may contain the same bytes.
    const std::string from = Own([](RecordWriter& w) { w.WriteString("control"); });
    const std::string to = Own([&](RecordWriter& w) { w.WriteString(name); });
    size_t at = record.find(from);
    EXPECT_NE(at, std::string::npos);
    return record.replace(at, from.size(), to);
}

}  // namespace

TEST_P(ForeignWriters, ExpandTheTemplateOfEachLanguage)
{
    // The 4 matches the indent of the XRC objects in this table; the gauge and slider table has
    // its objects at 8 and passes 8.
    ExpectWriters(GetParam(), 4);
}

INSTANTIATE_TEST_SUITE_P(Cases, ForeignWriters, ::testing::ValuesIn(kForeignCases), CaseName);

TEST_P(ForeignRecordVersions, TemplatesAnOlderVersionLacksTakeTheirDefaults)
{
    const Version v = GetParam();
    WindowFields stored;
    stored.styleNames = {"wxNO_BORDER"};  // the class stores no style names
    // Builds the class's own part of the record as version v lays it out: nothing up to 2.4, three
    // templates after that, and the C# one at the end after 2.8. A 2.8 record thus carries three
    // strings. The texts differ from the defaults, so a value that was read can be told from one
    // that was filled in.
    const std::string own = Own([v](RecordWriter& w) {
        if (v.LaterThan(2, 4)) {
            w.WriteString("cpp $item");
            w.WriteString("python $item");
            w.WriteString("perl $item");
        }
        if (v.LaterThan(2, 8))
            w.WriteString("csharp $item");
    });
    auto item = Load(Tagged("FOREIGN", ControlRecord(v, "desForeign", stored, own)), v);
    // The cast gives null for a failed load as well as for a wrong class, so one assertion covers
    // both.
    auto* foreign = dynamic_cast<ForeignControlItem*>(item.get());
    ASSERT_NE(foreign, nullptr);
    // Whatever name the record holds, the tree shows the kind's name.
    EXPECT_EQ(foreign->GetName(), "Foreign Control");
    // The stored wxNO_BORDER must not turn into a style bit.
    EXPECT_EQ(foreign->GetStyle(), 0);
    const bool has3 = v.LaterThan(2, 4);
    const bool hasCs = v.LaterThan(2, 8);
    // The defaults are written out here instead of being taken from DefaultTemplate, so changing a
    // default template makes this test fail for the older versions.
    EXPECT_EQ(foreign->cppTemplate, has3 ? "cpp $item" : "wxWindow *$item = parent->FindWindow( $id );");
    EXPECT_EQ(foreign->pythonTemplate, has3 ? "python $item" : "$item = parent.FindWindowById( $id )");
    EXPECT_EQ(foreign->perlTemplate, has3 ? "perl $item" : "my( $$item ) = $_[0]->FindWindow( $id );");
    EXPECT_EQ(foreign->csharpTemplate, hasCs ? "csharp $item" : "Window $item = parent.FindWindow( $id );");

    // Saved with all four templates and the untranslated name.
    WindowFields current = Normalized(stored.AsReadFrom(v));
    // The style name read from the record is dropped, so the saved record is expected to have
    // none.
    current.styleNames = {};
    // The order must stay C++, Python, Perl, C#, as in the record being read. The texts come from
    // the loaded item, so defaults filled in for an old version are expected to be saved like any
    // others.
    const std::string ownSaved = Own([&](RecordWriter& w) {
        for (const wxString* text : {&foreign->cppTemplate, &foreign->pythonTemplate, &foreign->perlTemplate,
                                     &foreign->csharpTemplate})
            w.WriteString(*text);
    });
    // Whatever version was read, the expected bytes are those of the 2.12 layout.
    EXPECT_EQ(ItemRecordBytes(*foreign), WithName(ControlRecord({2, 12}, "desForeign", current, ownSaved), "Foreign Control"));
    EXPECT_EQ(foreign->GetName(), "Foreign Control");
}

INSTANTIATE_TEST_SUITE_P(Versions, ForeignRecordVersions, ::testing::ValuesIn(RecordVersions()), VersionName);

TEST(ForeignRecord, NewItemHasTheDefaultTemplatesAndRoundTrips)
{
    auto foreign = NewControl<ForeignControlItem>("ID_FOREIGN", 0x00200000, 100, 100);
    EXPECT_EQ(foreign->GetName(), "Foreign Control");
    EXPECT_EQ(TagOf(*foreign), "FOREIGN");
    for (CodeLanguage language : {CodeLanguage::Cpp, CodeLanguage::Python, CodeLanguage::CSharp, CodeLanguage::Perl})
        EXPECT_EQ(foreign->Template(language), ForeignControlItem::DefaultTemplate(language));
    // The style it was given is stored as no names.
    RecordWriter out;
    // The tag goes in front of the body because Load picks the item class from it.
    WriteItemTag(out, *foreign);
    foreign->Save(out);
    auto copy = Load(out.Bytes(), {2, 12});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(static_cast<WindowItem*>(copy.get())->GetStyle(), 0);

    // A template with a line break and an empty one are the values most easily lost on the way
    // through a record.
    foreign->cppTemplate = "MyView *$item = new MyView( parent, $id );\n$item->Show();";
    foreign->csharpTemplate = "";
    ExpectRoundTrip(*foreign);
    // These bytes were written before the two templates were changed, so the truncated records are
    // cut from the item with its default templates.
    ExpectTruncationsRejected(out.Bytes());
}
