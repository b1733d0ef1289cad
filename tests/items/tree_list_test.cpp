// Tree and list control items: their code in every language, the names the
// code leaves out, and their records in every format version.
#include "control_test_support.h"
#include "items/TreeListItems.h"

#include <array>

using namespace control_items;

namespace {

// Builds a factory for the case table rather than an item, so every run of a case gets a fresh
// control. The 120 by 160 passed here is the size in the expected texts unless the change sets
// another.
template <class Item, class Change>
std::function<std::unique_ptr<WindowItem>()> MakeTreeList(const wxString& idName, int style, Change change)
{
    // The closure copies idName, style and change. It is kept in a static table and called long
    // after these arguments are gone, so capturing by reference would leave it dangling.
    return [=] {
        auto item = NewControl<Item>(idName, style, 120, 160);
        // The change runs after creation, so it overrides the arguments above: NewList starts at
        // 120 by 160, calls SetSize(160, 120), and its texts hold 160,120.
        change(*item);
        return std::unique_ptr<WindowItem>(std::move(item));
    };
}

const auto kTreeListUnchanged = [](WindowItem&) {};

// Each row gives the test name, the factory, the item number, then the C++, Python, C#, Perl and
// XRC texts. The number shows up in the variable name, so 2 gives item2. In the first row
// 0x08000009 splits into 0x0001 wxTR_HAS_BUTTONS, 0x0008 wxTR_LINES_AT_ROOT and 0x08000000
// wxSUNKEN_BORDER.
const WriterCase kTreeListCases[] = {
    {"NewTree", MakeTreeList<TreeCtrlItem>("ID_TREECTRL", 0x08000009, kTreeListUnchanged), 2,
     "    wxTreeCtrl *item2 = new wxTreeCtrl( parent, ID_TREECTRL, wxDefaultPosition, wxSize(120,160), "
     "wxTR_HAS_BUTTONS|wxTR_LINES_AT_ROOT|wxSUNKEN_BORDER );\n",
     "    item2 = wx.TreeCtrl( parent, ID_TREECTRL, wx.DefaultPosition, [120,160], "
     "wx.TR_HAS_BUTTONS|wx.TR_LINES_AT_ROOT|wx.SUNKEN_BORDER )\n",
     "        TreeCtrl item2 = new TreeCtrl( parent, ID_TREECTRL, Window.wxDefaultPosition, new Size(120,160), "
     "TreeCtrl.wxTR_HAS_BUTTONS|TreeCtrl.wxTR_LINES_AT_ROOT|TreeCtrl.wxSUNKEN_BORDER );\n",
     "    my( $item2 ) = Wx::TreeCtrl->new( $_[0], $main::ID_TREECTRL, wxDefaultPosition, [120,160], "
     "wxTR_HAS_BUTTONS|wxTR_LINES_AT_ROOT|wxSUNKEN_BORDER );\n",
     "    <object class=\"wxTreeCtrl\" name=\"ID_TREECTRL\">\n"
     "        <size>120,160</size>\n"
     "        <style>wxTR_HAS_BUTTONS|wxTR_LINES_AT_ROOT|wxSUNKEN_BORDER</style>\n"
     "    </object>\n"},

    // wxWidgets 3.2 has no wxTR_EXTENDED: the code leaves it out.
    {"TreeLeavesOutExtended",
     MakeTreeList<TreeCtrlItem>("ID_TREECTRL", 0x0060,
                        [](WindowItem& t) {
                            // With a custom class the code creates MyTree and C# also prefixes the
                            // style names with it, while XRC keeps wxTreeCtrl as the class and
                            // names MyTree as the subclass.
                            t.Settings().customClass = true;
                            t.Settings().customClassName = "MyTree";
                            // Extra style text is joined after the names from the style bits.
                            // 0x0060 is 0x0020 wxTR_MULTIPLE plus 0x0040 wxTR_EXTENDED; the second
                            // is dropped, which leaves wxTR_MULTIPLE|wxTR_HIDE_ROOT.
                            t.Settings().extraStyle = "wxTR_HIDE_ROOT";
                        }),
     1,
     "    MyTree *item1 = new MyTree( parent, ID_TREECTRL, wxDefaultPosition, wxSize(120,160), "
     "wxTR_MULTIPLE|wxTR_HIDE_ROOT );\n",
     "    item1 = MyTree( parent, ID_TREECTRL, wx.DefaultPosition, [120,160], wx.TR_MULTIPLE|wx.TR_HIDE_ROOT )\n",
     "        MyTree item1 = new MyTree( parent, ID_TREECTRL, Window.wxDefaultPosition, new Size(120,160), "
     "MyTree.wxTR_MULTIPLE|MyTree.wxTR_HIDE_ROOT );\n",
     "    my( $item1 ) = MyTree->new( $_[0], $main::ID_TREECTRL, wxDefaultPosition, [120,160], "
     "wxTR_MULTIPLE|wxTR_HIDE_ROOT );\n",
     "    <object class=\"wxTreeCtrl\" subclass=\"MyTree\" name=\"ID_TREECTRL\">\n"
     "        <size>120,160</size>\n"
     "        <style>wxTR_MULTIPLE|wxTR_HIDE_ROOT</style>\n"
     "    </object>\n"},

    {"TreeWithOnlyExtended",
     MakeTreeList<TreeCtrlItem>("ID_TREECTRL", 0x0040,
                        [](WindowItem& t) {
                            // With both sides default the code passes the default size constant
                            // and XRC has no size element. Since 0x0040 has no name left to write,
                            // the style argument falls back to 0 and the XRC style element is
                            // missing too.
                            t.SetDefaultSize(true, true);
                            t.Settings().tooltip = "nodes";
                        }),
     3,
     "    wxTreeCtrl *item3 = new wxTreeCtrl( parent, ID_TREECTRL, wxDefaultPosition, wxDefaultSize, 0 );\n",
     "    item3 = wx.TreeCtrl( parent, ID_TREECTRL, wx.DefaultPosition, wx.DefaultSize, 0 )\n",
     "        TreeCtrl item3 = new TreeCtrl( parent, ID_TREECTRL, Window.wxDefaultPosition, Window.wxDefaultSize, "
     "0 );\n",
     "    my( $item3 ) = Wx::TreeCtrl->new( $_[0], $main::ID_TREECTRL, wxDefaultPosition, wxDefaultSize, 0 );\n",
     "    <object class=\"wxTreeCtrl\" name=\"ID_TREECTRL\">\n"
     "        <tooltip>nodes</tooltip>\n"
     "    </object>\n"},

    {"NewList", MakeTreeList<ListCtrlItem>("ID_LISTCTRL", 0x08000020, [](WindowItem& l) { l.SetSize(160, 120); }), 4,
     "    wxListCtrl *item4 = new wxListCtrl( parent, ID_LISTCTRL, wxDefaultPosition, wxSize(160,120), "
     "wxLC_REPORT|wxSUNKEN_BORDER );\n",
     "    item4 = wx.ListCtrl( parent, ID_LISTCTRL, wx.DefaultPosition, [160,120], wx.LC_REPORT|wx.SUNKEN_BORDER )\n",
     "        ListCtrl item4 = new ListCtrl( parent, ID_LISTCTRL, Window.wxDefaultPosition, new Size(160,120), "
     "ListCtrl.wxLC_REPORT|ListCtrl.wxSUNKEN_BORDER );\n",
     "    my( $item4 ) = Wx::ListCtrl->new( $_[0], $main::ID_LISTCTRL, wxDefaultPosition, [160,120], "
     "wxLC_REPORT|wxSUNKEN_BORDER );\n",
     "    <object class=\"wxListCtrl\" name=\"ID_LISTCTRL\">\n"
     "        <size>160,120</size>\n"
     "        <style>wxLC_REPORT|wxSUNKEN_BORDER</style>\n"
     "    </object>\n"},

    // One bit, two names, in table order; wxPython has no wx.LC_USER_TEXT.
    {"ListVirtualAndUserText",
     MakeTreeList<ListCtrlItem>("ID_LISTCTRL", 0x0220, [](WindowItem& l) { l.Settings().extraStyle = "wxLC_HRULES"; }), 1,
     "    wxListCtrl *item1 = new wxListCtrl( parent, ID_LISTCTRL, wxDefaultPosition, wxSize(120,160), "
     "wxLC_REPORT|wxLC_VIRTUAL|wxLC_USER_TEXT|wxLC_HRULES );\n",
     "    item1 = wx.ListCtrl( parent, ID_LISTCTRL, wx.DefaultPosition, [120,160], "
     "wx.LC_REPORT|wx.LC_VIRTUAL|wx.LC_HRULES )\n",
     "        ListCtrl item1 = new ListCtrl( parent, ID_LISTCTRL, Window.wxDefaultPosition, new Size(120,160), "
     "ListCtrl.wxLC_REPORT|ListCtrl.wxLC_VIRTUAL|ListCtrl.wxLC_USER_TEXT|ListCtrl.wxLC_HRULES );\n",
     "    my( $item1 ) = Wx::ListCtrl->new( $_[0], $main::ID_LISTCTRL, wxDefaultPosition, [120,160], "
     "wxLC_REPORT|wxLC_VIRTUAL|wxLC_USER_TEXT|wxLC_HRULES );\n",
     "    <object class=\"wxListCtrl\" name=\"ID_LISTCTRL\">\n"
     "        <size>120,160</size>\n"
     "        <style>wxLC_REPORT|wxLC_VIRTUAL|wxLC_USER_TEXT|wxLC_HRULES</style>\n"
     "    </object>\n"},

    {"ListOfCustomClassWithColour",
     MakeTreeList<ListCtrlItem>("wxID_ANY", 0x0010,
                        [](WindowItem& l) {
                            l.Settings().customClass = true;
                            l.Settings().customClassName = "MyList";
                            // The colour must come out in XRC as a hex value, wxCYAN as #00FFFF,
                            // after the style element.
                            l.Settings().backgroundSet = true;
                            l.Settings().background = "wxCYAN";
                        }),
     5,
     "    MyList *item5 = new MyList( parent, wxID_ANY, wxDefaultPosition, wxSize(120,160), wxLC_LIST );\n",
     "    item5 = MyList( parent, wx.ID_ANY, wx.DefaultPosition, [120,160], wx.LC_LIST )\n",
     "        MyList item5 = new MyList( parent, Window.wxID_ANY, Window.wxDefaultPosition, new Size(120,160), "
     "MyList.wxLC_LIST );\n",
     "    my( $item5 ) = MyList->new( $_[0], wxID_ANY, wxDefaultPosition, [120,160], wxLC_LIST );\n",
     "    <object class=\"wxListCtrl\" subclass=\"MyList\" name=\"wxID_ANY\">\n"
     "        <size>120,160</size>\n"
     "        <style>wxLC_LIST</style>\n"
     "        <bg>#00FFFF</bg>\n"
     "    </object>\n"},
};

// Empty on purpose: gtest needs a class of its own for each parameter type, here a row of the
// writer table.
class TreeListWriters : public ::testing::TestWithParam<WriterCase>
{
};

class TreeListRecordVersions : public ::testing::TestWithParam<Version>
{
};

// A tree or list record of version v with these style names and reserved
// value, read back; the item must save the current layout with the names
// given and a reserved 0.
template <class Item>
Item* ExpectRecord(std::unique_ptr<ResourceItem>& holder, Version v, const char* tag, const char* kind,
                   const std::vector<wxString>& storedNames, const std::vector<wxString>& savedNames, int style)
{
    // The default field values are mostly non-default settings, such as hidden 1 and a custom
    // font, so a field that is lost or read out of place changes the saved bytes.
    WindowFields stored;
    stored.styleNames = storedNames;
    // The tree and list records end with one reserved integer. Storing 7 here and expecting 0
    // below proves that the stored value is not carried over.
    const std::string own = Own([](RecordWriter& w) { w.WriteInt32(7); });
    // The holder owns the item, and the pointer returned at the end is valid only until the holder
    // is reset or assigned again.
    holder = Load(Tagged(tag, ControlRecord(v, kind, stored, own)), v);
    auto* item = dynamic_cast<Item*>(holder.get());
    EXPECT_NE(item, nullptr);
    // EXPECT_NE records a failure but does not stop the function, so this check keeps the lines
    // below from using a null pointer.
    if (!item)
        return nullptr;
    EXPECT_EQ(item->GetStyle(), style);
    // Fields that version v did not hold are expected at their defaults. For a 1.2 record, for
    // example, the custom class, colours, font, tooltip and hidden flag are all reset before the
    // comparison.
    WindowFields current = Normalized(stored.AsReadFrom(v));
    current.styleNames = savedNames;
    const std::string ownSaved = Own([](RecordWriter& w) { w.WriteInt32(0); });
    // Whatever version was read, saving must give the 2.12 layout, so the expected bytes are built
    // for 2.12 and compared whole.
    EXPECT_EQ(ItemRecordBytes(*item), ControlRecord({2, 12}, kind, current, ownSaved));
    return item;
}

}  // namespace

TEST_P(TreeListWriters, WriteTheCodeOfEachLanguage)
{
    ExpectWriters(GetParam(), 4);
}

// CaseName takes the test name from the row's first field, so the names must be unique and hold
// only letters, digits and underscores, or gtest refuses them.
INSTANTIATE_TEST_SUITE_P(Cases, TreeListWriters, ::testing::ValuesIn(kTreeListCases), CaseName);

TEST_P(TreeListRecordVersions, ReadEveryVersionAndSaveTheReservedFieldAsZero)
{
    const Version v = GetParam();
    // Both calls below share this holder. The second one replaces and frees the tree, which is
    // fine because the returned pointers are not kept. In the tree's 0x08000049 the four saved
    // names account for every bit: 0x0040, 0x0001, 0x0008 and 0x08000000. wxTR_SINGLE adds none
    // and is not saved back.
    std::unique_ptr<ResourceItem> holder;
    // Table order on saving; wxTR_EXTENDED stays a stored style.
    ExpectRecord<TreeCtrlItem>(holder, v, "TREECTRL", "desTreeCtrl",
                               {"wxSUNKEN_BORDER", "wxTR_SINGLE", "wxTR_EXTENDED", "wxTR_HAS_BUTTONS",
                                "wxTR_LINES_AT_ROOT"},
                               {"wxTR_EXTENDED", "wxTR_HAS_BUTTONS", "wxTR_LINES_AT_ROOT", "wxSUNKEN_BORDER"},
                               0x08000049);
    // Either name of the shared bit gives both back.
    ExpectRecord<ListCtrlItem>(holder, v, "LISTCTRL", "desListCtrl", {"wxLC_USER_TEXT", "wxLC_REPORT"},
                               {"wxLC_REPORT", "wxLC_VIRTUAL", "wxLC_USER_TEXT"}, 0x0220);
}

INSTANTIATE_TEST_SUITE_P(Versions, TreeListRecordVersions, ::testing::ValuesIn(RecordVersions()), VersionName);

TEST(TreeListRecord, NewItemsRoundTripWithoutMakingTheSampleImages)
{
    auto tree = NewControl<TreeCtrlItem>("ID_TREECTRL", 0x08000009, 120, 160);
    // The display name is the wxWidgets class, while the tag is the separate key that stands
    // before the record in a file.
    EXPECT_EQ(tree->GetName(), "wxTreeCtrl");
    EXPECT_EQ(TagOf(*tree), "TREECTRL");
    auto list = NewControl<ListCtrlItem>("ID_LISTCTRL", 0x08000020, 160, 120);
    EXPECT_EQ(list->GetName(), "wxListCtrl");
    EXPECT_EQ(TagOf(*list), "LISTCTRL");
    ExpectRoundTrip(*tree);
    ExpectRoundTrip(*list);

    RecordWriter out;
    // The tag has to come before the record, because the item factory picks the type to create
    // from it.
    WriteItemTag(out, *list);
    list->Save(out);
    ExpectTruncationsRejected(out.Bytes());

    // Creating, loading and writing need no display: the shared picture is
    // made by the first preview only.
    EXPECT_FALSE(HasSampleImageList());
}

TEST(TreeListRecord, PerlImportsNoNameTheToolkitLacks)
{
    // 0x0061 is 0x0040 wxTR_EXTENDED, 0x0020 wxTR_MULTIPLE and 0x0001 wxTR_HAS_BUTTONS; only the
    // last two may reach the import list.
    auto tree = NewControl<TreeCtrlItem>("ID_TREECTRL", 0x0061, 120, 160);
    wxArrayString names;
    // An entry put in beforehand shows that collecting appends to the array and keeps what other
    // items added.
    names.Add("wxALL");
    tree->CollectStyleNames(names);
    // wxArrayString copies the three strings, so it does not matter that the temporary array dies
    // at the end of the statement.
    EXPECT_EQ(names, wxArrayString(3, std::array<wxString, 3>{"wxALL", "wxTR_MULTIPLE", "wxTR_HAS_BUTTONS"}.data()));

    // Spelled in the user's own extra style text, the name is the user's.
    tree->Settings().extraStyle = "wxTR_EXTENDED";
    // A fresh array, so that a hit can come only from this call. The style bits are unchanged, and
    // the name enters through the extra text alone.
    wxArrayString spelled;
    tree->CollectStyleNames(spelled);
    EXPECT_NE(spelled.Index("wxTR_EXTENDED"), wxNOT_FOUND);

    // wxPerl has wxLC_USER_TEXT.
    auto list = NewControl<ListCtrlItem>("ID_LISTCTRL", 0x0220, 160, 120);
    wxArrayString listNames;
    list->CollectStyleNames(listNames);
    // The single bit 0x0200 brings in both of its names, and 0x0020 gives wxLC_REPORT.
    EXPECT_EQ(listNames,
              wxArrayString(3, std::array<wxString, 3>{"wxLC_REPORT", "wxLC_VIRTUAL", "wxLC_USER_TEXT"}.data()));
}
