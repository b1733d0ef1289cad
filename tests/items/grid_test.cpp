// The grid item: its code in every language, its record in every format
// version, and a dialog's C# code around a grid, which has no C# class.
#include "control_test_support.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/GridItem.h"
#include "items/SizerItem.h"
#include "support/ItemCode.h"

using namespace control_items;

namespace {

// Checks a grid item from two sides: the text it writes as C++, Python, C#, Perl and XML, and the
// binary record it saves and loads. The writer cases pair a builder with the text expected for
// each language, while the record test feeds in a hand-made record of each version and compares
// the bytes saved from it. The last test puts a grid between two buttons in a dialog, where the
// variable numbers must hold although C# has no variable for the grid.
std::unique_ptr<GridItem> NewGrid()
{
    return NewControl<GridItem>("ID_GRID", 0x00040000, 200, 160);
}

// Turns a change to a new grid into a builder for the case table, so that a row states only where
// it departs from the defaults. Each call of the builder makes a fresh grid, so cases share no
// item.
template <class Change>
std::function<std::unique_ptr<WindowItem>()> Grid(Change change)
{
    // The change is captured by copy because the builder stays in the static table after the
    // argument is gone; a reference would dangle.
    return [change] {
        auto grid = NewGrid();
        change(*grid);
        return std::unique_ptr<WindowItem>(std::move(grid));
    };
}

// Nothing in C#, in any case: the sizer writes a comment in its place.
const char* const kNoCSharp = "        // A wxGrid stands here in the other languages; C# has no grid class.\n";

// Each row gives a name, a builder, the item number and then the text for C++, Python, C#, Perl
// and XML, in that order. The number ends up in the variable, so 3 gives item3. Perl's CreateGrid
// is expected without a selection mode, and the XML holds neither the table's size nor the mode,
// so only C++ and Python show modes 0, 1 and 2 as cells, rows and columns.
const WriterCase kGridCases[] = {
    {"NewGrid", Grid([](GridItem&) {}), 3,
     "    wxGrid *item3 = new wxGrid( parent, ID_GRID, wxDefaultPosition, wxSize(200,160), wxWANTS_CHARS );\n"
     "    item3->CreateGrid( 10, 10, wxGrid::wxGridSelectCells );\n",
     "    item3 = wx.grid.Grid( parent, ID_GRID, wx.DefaultPosition, [200,160], wx.WANTS_CHARS )\n"
     "    item3.CreateGrid( 10, 10, wx.grid.Grid.SelectCells )\n",
     kNoCSharp,
     // wxPerl keeps the grid in a module of its own.
     "    use Wx::Grid;\n"
     "    my( $item3 ) = Wx::Grid->new( $_[0], $main::ID_GRID, wxDefaultPosition, [200,160], wxWANTS_CHARS );\n"
     "    $item3->CreateGrid( 10, 10 );\n",
     "    <object class=\"wxGrid\" name=\"ID_GRID\">\n"
     "        <size>200,160</size>\n"
     "        <style>wxWANTS_CHARS</style>\n"
     "    </object>\n"},

    {"SelectRowsWithEmptyTable", Grid([](GridItem& g) { g.rows = 0; g.columns = 3; g.selectionMode = 1; }), 1,
     "    wxGrid *item1 = new wxGrid( parent, ID_GRID, wxDefaultPosition, wxSize(200,160), wxWANTS_CHARS );\n"
     "    item1->CreateGrid( 0, 3, wxGrid::wxGridSelectRows );\n",
     "    item1 = wx.grid.Grid( parent, ID_GRID, wx.DefaultPosition, [200,160], wx.WANTS_CHARS )\n"
     "    item1.CreateGrid( 0, 3, wx.grid.Grid.SelectRows )\n",
     kNoCSharp,
     "    use Wx::Grid;\n"
     "    my( $item1 ) = Wx::Grid->new( $_[0], $main::ID_GRID, wxDefaultPosition, [200,160], wxWANTS_CHARS );\n"
     "    $item1->CreateGrid( 0, 3 );\n",
     "    <object class=\"wxGrid\" name=\"ID_GRID\">\n"
     "        <size>200,160</size>\n"
     "        <style>wxWANTS_CHARS</style>\n"
     "    </object>\n"},

    {"SelectColumnsStockIdDefaultSize",
     Grid([](GridItem& g) {
         g.selectionMode = 2;
         // A stock identifier takes the toolkit's own form, wx.ID_ANY in Python and no $main:: in
         // Perl, unlike the ID_GRID of the other rows.
         g.SetIdName("wxID_ANY");
         // Style 0 still fills its place in the constructor calls, while the XML leaves the style
         // element out. The default size below does the same: wxDefaultSize in the calls, no size
         // element.
         g.SetStyle(0);
         g.SetDefaultSize(true, true);
     }),
     2,
     "    wxGrid *item2 = new wxGrid( parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0 );\n"
     "    item2->CreateGrid( 10, 10, wxGrid::wxGridSelectColumns );\n",
     "    item2 = wx.grid.Grid( parent, wx.ID_ANY, wx.DefaultPosition, wx.DefaultSize, 0 )\n"
     "    item2.CreateGrid( 10, 10, wx.grid.Grid.SelectColumns )\n",
     kNoCSharp,
     "    use Wx::Grid;\n"
     "    my( $item2 ) = Wx::Grid->new( $_[0], wxID_ANY, wxDefaultPosition, wxDefaultSize, 0 );\n"
     "    $item2->CreateGrid( 10, 10 );\n",
     "    <object class=\"wxGrid\" name=\"wxID_ANY\">\n"
     "    </object>\n"},

    {"UnknownSelectionModeIsCells", Grid([](GridItem& g) { g.selectionMode = 7; }), 4,
     "    wxGrid *item4 = new wxGrid( parent, ID_GRID, wxDefaultPosition, wxSize(200,160), wxWANTS_CHARS );\n"
     "    item4->CreateGrid( 10, 10, wxGrid::wxGridSelectCells );\n",
     "    item4 = wx.grid.Grid( parent, ID_GRID, wx.DefaultPosition, [200,160], wx.WANTS_CHARS )\n"
     "    item4.CreateGrid( 10, 10, wx.grid.Grid.SelectCells )\n",
     kNoCSharp,
     "    use Wx::Grid;\n"
     "    my( $item4 ) = Wx::Grid->new( $_[0], $main::ID_GRID, wxDefaultPosition, [200,160], wxWANTS_CHARS );\n"
     "    $item4->CreateGrid( 10, 10 );\n",
     "    <object class=\"wxGrid\" name=\"ID_GRID\">\n"
     "        <size>200,160</size>\n"
     "        <style>wxWANTS_CHARS</style>\n"
     "    </object>\n"},

    {"NotInitialisedCustomClassWithTooltip",
     Grid([](GridItem& g) {
         // Without initialisation no CreateGrid line follows the constructor, although the item
         // still holds 10 rows and 10 columns.
         g.initialise = false;
         // The custom class replaces wxGrid in the constructors, but the XML keeps wxGrid as the
         // class and adds a subclass attribute, and Perl still loads Wx::Grid.
         g.Settings().customClass = true;
         g.Settings().customClassName = "MyGrid";
         g.Settings().tooltip = "cells";
     }),
     5,
     "    MyGrid *item5 = new MyGrid( parent, ID_GRID, wxDefaultPosition, wxSize(200,160), wxWANTS_CHARS );\n",
     "    item5 = MyGrid( parent, ID_GRID, wx.DefaultPosition, [200,160], wx.WANTS_CHARS )\n",
     kNoCSharp,
     "    use Wx::Grid;\n"
     "    my( $item5 ) = MyGrid->new( $_[0], $main::ID_GRID, wxDefaultPosition, [200,160], wxWANTS_CHARS );\n",
     "    <object class=\"wxGrid\" subclass=\"MyGrid\" name=\"ID_GRID\">\n"
     "        <size>200,160</size>\n"
     "        <style>wxWANTS_CHARS</style>\n"
     "        <tooltip>cells</tooltip>\n"
     "    </object>\n"},
};

class GridWriters : public ::testing::TestWithParam<WriterCase>
{
};

class GridRecordVersions : public ::testing::TestWithParam<Version>
{
};

}  // namespace

TEST_P(GridWriters, WriteTheCodeOfEachLanguage)
{
    ExpectWriters(GetParam(), 4);
}

INSTANTIATE_TEST_SUITE_P(Cases, GridWriters, ::testing::ValuesIn(kGridCases), CaseName);

TEST_P(GridRecordVersions, ReadsEveryVersionAndSavesTheCurrentLayout)
{
    const Version v = GetParam();
    WindowFields stored;
    stored.styleNames = {"wxWANTS_CHARS", "wxTR_EXTENDED"};  // another kind's name adds nothing
    // Initialise 0, editable 3 (any non-zero), selection mode 7, rows 0, columns 3.
    const std::string own = Own([](RecordWriter& w) {
        w.WriteInt32(0);
        w.WriteInt32(3);
        w.WriteInt32(7);
        w.WriteInt32(0);
        w.WriteInt32(3);
    });
    auto item = Load(Tagged("GRID", ControlRecord(v, "desGrid", stored, own)), v);
    auto* grid = dynamic_cast<GridItem*>(item.get());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetStyle(), 0x00040000);
    EXPECT_FALSE(grid->initialise);
    EXPECT_TRUE(grid->editable);
    EXPECT_EQ(grid->selectionMode, 7);  // kept as it is
    EXPECT_EQ(grid->rows, 0);
    EXPECT_EQ(grid->columns, 3);

    WindowFields current = Normalized(stored.AsReadFrom(v));
    // The style is saved as names made from its value, so wxTR_EXTENDED, which added nothing to
    // that value, is gone from the record.
    current.styleNames = {"wxWANTS_CHARS"};
    const std::string ownSaved = Own([](RecordWriter& w) {
        // Editable was stored as 3 and is saved as 1, because the item holds only true or false;
        // mode 7 is an integer and comes back unchanged.
        for (int value : {0, 1, 7, 0, 3})
            w.WriteInt32(value);
    });
    // {2, 12} is expected whichever version was read, so a load and a save bring an old record to
    // the current layout.
    EXPECT_EQ(ItemRecordBytes(*grid), ControlRecord({2, 12}, "desGrid", current, ownSaved));
}

INSTANTIATE_TEST_SUITE_P(Versions, GridRecordVersions, ::testing::ValuesIn(RecordVersions()), VersionName);

TEST(GridRecord, NewGridHasTheDefaultsAndRoundTrips)
{
    auto grid = NewGrid();
    EXPECT_EQ(grid->GetName(), "wxGrid");
    EXPECT_EQ(TagOf(*grid), "GRID");
    EXPECT_TRUE(grid->initialise);
    EXPECT_TRUE(grid->editable);
    EXPECT_EQ(grid->rows, 10);
    EXPECT_EQ(grid->columns, 10);
    EXPECT_EQ(grid->selectionMode, 0);
    // Without a C# class there is no C# variable for the sizer to name.
    EXPECT_TRUE(grid->CreatesVariable(CodeLanguage::Cpp));
    EXPECT_TRUE(grid->CreatesVariable(CodeLanguage::Python));
    EXPECT_TRUE(grid->CreatesVariable(CodeLanguage::Perl));
    EXPECT_FALSE(grid->CreatesVariable(CodeLanguage::CSharp));
    ExpectRoundTrip(*grid);

    grid->editable = false;
    // The record must keep a negative count as it is; clamping belongs to the live preview.
    grid->rows = -4;
    grid->selectionMode = 2;
    ExpectRoundTrip(*grid);

    // The tag goes first and the record after it, so the bytes form one whole stored item, and the
    // check below expects a failure when they are cut short.
    RecordWriter out;
    WriteItemTag(out, *grid);
    grid->Save(out);
    ExpectTruncationsRejected(out.Bytes());
}

// ---- C# of a dialog holding a grid ----------------------------------------------------

namespace {

// A dialog whose root sizer holds a button, a grid with colours and a
// tooltip (which would write lines on the grid's variable), and a button.
std::unique_ptr<DialogResourceItem> DialogWithGrid()
{
    auto dialog = std::make_unique<DialogResourceItem>("GridDialog", nullptr);
    auto* root = new SizerItem(desVBoxSizer, dialog.get(), 0, 0, 0);
    dialog->SetRootSizer(root, true);
    auto* first = new ButtonItem(NewControlArgs(root, "ID_FIRST"), "First");
    root->InsertChild(first, -1);
    // Proportion 1, flag 0x2000 and border 5 come out in C++ as item0->Add( item2, 1, wxGROW, 5 ).
    auto* grid = new GridItem(NewControlArgs(root, "ID_GRID").Sizer(1, 0x2000, 5).Size(200, 160));
    // These settings are there to provoke extra lines: the colour becomes
    // item2->SetForegroundColour in C++, and a line like it in C# would name a variable that does
    // not exist.
    grid->Settings().foregroundSet = true;
    grid->Settings().foreground = "wxRED";
    grid->Settings().tooltip = "cells";
    grid->Settings().disabled = true;
    root->InsertChild(grid, -1);
    auto* last = new ButtonItem(NewControlArgs(root, "ID_LAST"), "Last");
    root->InsertChild(last, -1);
    return dialog;
}

}  // namespace

TEST(GridInDialog, CSharpWritesNoLineOnTheMissingVariable)
{
    auto dialog = DialogWithGrid();
    DeclaredNames declared;
    int counter = 0;
    const wxString cs = Capture([&](wxTextOutputStream& out) { CSharpCode(*dialog, out, counter, declared); });
    // The buttons are item1 and item3; the grid's number 2 is taken but no
    // line names item2.
    EXPECT_TRUE(cs.Contains("Button item1 = new Button(")) << cs;
    EXPECT_TRUE(cs.Contains("Button item3 = new Button(")) << cs;
    EXPECT_TRUE(cs.Contains("item0.Add( item1, ")) << cs;
    EXPECT_TRUE(cs.Contains("item0.Add( item3, ")) << cs;
    // A plain search for item2 is enough because the dialog's numbers end at 3, so no item20 can
    // match by accident.
    EXPECT_FALSE(cs.Contains("item2")) << cs;
    EXPECT_TRUE(cs.Contains(kNoCSharp)) << cs;

    // The other languages create and add the grid as item2 with its settings.
    counter = 0;
    // The count starts again at 0 for the root sizer, so the grid is number 2 here as well and the
    // C++ names line up with the C# ones.
    const wxString cpp = Capture([&](wxTextOutputStream& out) { CppCode(*dialog, out, counter); });
    EXPECT_TRUE(cpp.Contains("    wxGrid *item2 = new wxGrid( parent, ID_GRID, ")) << cpp;
    EXPECT_TRUE(cpp.Contains("    item2->SetForegroundColour( *wxRED );\n")) << cpp;
    EXPECT_TRUE(cpp.Contains("    item0->Add( item2, 1, wxGROW, 5 );\n")) << cpp;
}
