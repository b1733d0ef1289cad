// Generated code of sizers, spacers and the dialog function frame in every
// output language, compared with golden texts.
#include "items/DialogResourceItem.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "support/TestSupport.h"
#include "window_test_support.h"
#include "support/ItemCode.h"

#include <gtest/gtest.h>
#include <wx/sstream.h>
#include <wx/txtstrm.h>
#include <wx/xml/xml.h>

#include <functional>
#include <memory>

namespace {

// Builds small trees of sizers, spacers and dialogs and compares what the code writers make of
// them with exact texts. The builder functions add children through two helpers and hand a fresh
// tree to the caller; the golden table pairs a builder with an output form, the expected text and
// a closing number, and one parameterized test runs through its rows. The later tests do without
// the table and check single decisions: flag names, grid arguments, the label font line, the
// spacer's size line and the dialog's XRC object. Numbering starts with the outermost sizer, which
// is item0.
SizerItem* SizerWritersAddSizer(ResourceItem* parent, int subKind, int proportion = 0, int flags = 0, int border = 0)
{
    auto* sizer = new SizerItem(subKind, parent, proportion, flags, border);
    // Index -1 puts the child behind those already present, so the order of these calls is the
    // order of the blocks in the golden texts. NumberedSizer depends on it for which sizer becomes
    // item2 and which item3.
    parent->InsertChild(sizer, -1);
    return sizer;
}

// Same scheme as the sizer helper, with the size in front of the layout values. The fixtures
// ignore the returned pointer and leave the spacer to the tree.
SpacerItem* SizerWritersAddSpacer(ResourceItem* parent, int width, int height, int proportion, int flags, int border)
{
    auto* spacer = new SpacerItem(desSpace, parent, proportion, flags, border);
    // The constructor call carries no size, so it is set in a second step, width before height:
    // 20, 10 would be written as 20,10 in XRC.
    spacer->SetSize(width, height);
    parent->InsertChild(spacer, -1);
    return spacer;
}

// Two combined values. The writers use the combined names for them, so the text is
// wxALIGN_CENTER|wxALL and does not list the four sides or the two centring directions one by one.
const int kWriterCentreAll = SizerAlignCenter | SizerAll;  // 0x9f0

// ---- Fixtures ---------------------------------------------------------------------

// A dialog whose vertical box root holds one 20 by 20 spacer.
std::unique_ptr<ResourceItem> SpacerDialog()
{
    // The dialog has no parent and is the top of the tree. Its name becomes the function name in
    // the language texts and the name attribute of the XRC object.
    auto dialog = std::make_unique<DialogResourceItem>("MyDialogFunc", nullptr);
    // The root gets SizerAll and border 5 as well, but no golden text shows them: no other sizer
    // adds the root, and in XRC it stands directly in the dialog object without a sizeritem around
    // it.
    SizerItem* root = new SizerItem(desVBoxSizer, dialog.get(), 0, SizerAll, 5);
    dialog->SetRootSizer(root, true);
    // The layout values follow the size in the written call: Add( 20, 20, 0, wxALIGN_CENTER|wxALL,
    // 5 ) in C++. Perl passes the same five to AddSpace, and Python puts the two size numbers in a
    // list.
    SizerWritersAddSpacer(root, 20, 20, 0, kWriterCentreAll, 5);
    // Among the golden texts of this dialog the base class shows in XRC alone, as the class of the
    // outer object. The function frame of the languages does not mention it.
    dialog->SetBaseClass("wxDialog");
    // The title also appears in XRC alone. It holds an ampersand and both angle brackets, which
    // have to come out as entities there, so a title copied as it is would fail the comparison.
    dialog->SetDialogTitle("A & <B>");
    return dialog;
}

// The same, its root sizer with the variable m_top.
std::unique_ptr<ResourceItem> VariableDialog()
{
    auto dialog = SpacerDialog();
    // The cast goes back to the type that SpacerDialog builds. It is unchecked, so SpacerDialog
    // must go on returning a DialogResourceItem with its root sizer already set.
    static_cast<DialogResourceItem&>(*dialog).GetRootSizer()->SetHasVariable(true);
    // The name adds an extern line for m_top ahead of the function declaration in the header text.
    // The header row of SpacerDialog, without a variable, has the declaration alone.
    static_cast<DialogResourceItem&>(*dialog).GetRootSizer()->SetVariableName("m_top");
    return dialog;
}

// A horizontal static-box root: a spacer, a vertical box holding a spacer,
// a spacer and an empty grid. The box is item1, the nested sizers item2
// and item3.
std::unique_ptr<ResourceItem> NumberedSizer()
{
    // A sizer without a dialog above it is written without the function frame: the texts begin
    // with the creation line of the static box and end after the last Add.
    auto root = std::make_unique<SizerItem>(desHStaticBoxSizer, nullptr, 0, 0, 0);
    root->label = "Box";
    SizerWritersAddSpacer(root.get(), 10, 10, 0, SizerAll, 5);
    // The pointer is kept because the next call nests a spacer in this box. Proportion 1 and the
    // two flags belong to the box's place in the root and come out as Add( item2, 1, wxGROW|wxALL,
    // 0 ).
    SizerItem* column = SizerWritersAddSizer(root.get(), desVBoxSizer, 1, SizerGrow | SizerAll, 0);
    // This spacer goes into the column, so its line stands between the creation of item2 and the
    // line that adds item2 to item0. A nested sizer is filled before it is added.
    SizerWritersAddSpacer(column, 20, 20, 0, kWriterCentreAll, 5);
    // With proportion, flags and border all zero the languages still write three zeros after the
    // size, while XRC leaves out the option, flag and border lines.
    SizerWritersAddSpacer(root.get(), 5, 5, 0, 0, 0);
    // The grid keeps its default numbers, which the texts show as 2 columns, 0 rows and no gaps.
    // It takes item3 although two spacers and a box come before it, since spacers use up no
    // number.
    SizerWritersAddSizer(root.get(), desGridSizer);
    return root;
}

// A flex grid of 3 columns and two rows (four spacers) with growable
// columns 0 and 2 and row 1.
std::unique_ptr<ResourceItem> FlexSizer()
{
    auto root = std::make_unique<SizerItem>(desFlexGridSizer, nullptr, 0, 0, 0);
    // The row count stays at its default, and the texts show it as 0: the C++ call is ( 3, 0, 0 )
    // with columns and gaps, the Python call ( 0, 3, 0, 0 ) with the rows in front.
    root->columns = 3;
    // The indexes count from 0, so with three columns 0 and 2 are the first and the last. XRC
    // writes them as one list, 0,2, the languages as one call per index.
    root->growableColumns = {0, 2};
    root->growableRows = {1};
    // Four children in three columns fill one row and start a second, 3 + 1, so the growable row
    // index 1 names a row that exists.
    for (int i = 0; i < 4; ++i)
        SizerWritersAddSpacer(root.get(), 1, 1, 0, 0, 0);
    return root;
}

// A vertical static box with a bold 10-point swiss label font.
std::unique_ptr<ResourceItem> FontSizer()
{
    // No label is set here, and the texts show Text, the label a new static box starts with.
    // NumberedSizer replaces it with Box.
    auto root = std::make_unique<SizerItem>(desVStaticBoxSizer, nullptr, 0, 0, 0);
    // This switch brings in the font line. The static box of NumberedSizer leaves it alone, and
    // its texts go straight from the box to the sizer.
    root->customFont = true;
    root->fontFamily = "wxSWISS";
    // One style name covers slant and weight. For wxBOLD the weight argument becomes wxBOLD and
    // the slant stays wxNORMAL, which gives wxFont( 10, wxSWISS, wxNORMAL, wxBOLD ).
    root->fontStyle = "wxBOLD";
    root->fontSize = 10;
    return root;
}

// An empty vertical box with the variable m_top.
std::unique_ptr<ResourceItem> VariableSizer()
{
    auto root = std::make_unique<SizerItem>(desVBoxSizer, nullptr, 0, 0, 0);
    // What the variable turns into depends on the language: C++ assigns m_top, Python sets
    // parent.m_top, Perl stores a hash entry of the first argument and XRC writes a name
    // attribute. The C# text has no line for it.
    root->SetHasVariable(true);
    root->SetVariableName("m_top");
    return root;
}

// Spacers whose flags hold the minimum-size flag that 3.2 no longer has,
// and a spacer without proportion, flags and border.
std::unique_ptr<ResourceItem> MinSizeSizer()
{
    auto root = std::make_unique<SizerItem>(desVBoxSizer, nullptr, 0, 0, 0);
    // Two flags go in and one name comes out: wxGROW is written, and no empty name or stray
    // separator remains where the minimum-size flag was.
    SizerWritersAddSpacer(root.get(), 1, 2, 0, SizerAdjustMinSize | SizerGrow, 0);
    // Here nothing is left once the flag is dropped, so the languages write 0 for the flags and
    // XRC has no flag line. The proportion 2 is kept, in XRC as option 2.
    SizerWritersAddSpacer(root.get(), 3, 4, 2, SizerAdjustMinSize, 0);
    // A height of 0 is a valid size and is written out, as 5,0 in XRC and as Add( 5, 0, 0, 0, 0 )
    // in C++.
    SizerWritersAddSpacer(root.get(), 5, 0, 0, 0, 0);
    return root;
}

// A row holds the builder function and not a finished tree, so rows that name the same builder do
// not share items. The closing number equals the highest item number in the text, for example 3
// for NumberedSizer, and is -1 for the header and XRC rows, which number nothing. Blanks count:
// after a sizer's creation C++ has an empty line, whereas Python, C# and Perl have a line of four
// blanks.
const OutputCase kGoldenCases[] = {
    // The dialog function frame around a root sizer that holds one spacer.
    {"SpacerDialog", SpacerDialog, Output::CppSource,
     "wxSizer *MyDialogFunc( wxWindow *parent, bool call_fit, bool set_sizer )\n"
     "{\n"
     "    wxBoxSizer *item0 = new wxBoxSizer( wxVERTICAL );\n"
     "\n"
     "    item0->Add( 20, 20, 0, wxALIGN_CENTER|wxALL, 5 );\n"
     "\n"
     "    if (set_sizer)\n"
     "    {\n"
     "        parent->SetSizer( item0 );\n"
     "        if (call_fit)\n"
     "            item0->SetSizeHints( parent );\n"
     "    }\n"
     "    \n"
     "    return item0;\n"
     "}\n"
     "\n",
     0},
    {"SpacerDialog", SpacerDialog, Output::CppHeader,
     "wxSizer *MyDialogFunc( wxWindow *parent, bool call_fit = TRUE, bool set_sizer = TRUE );\n"
     "\n",
     -1},
    {"SpacerDialog", SpacerDialog, Output::Python,
     "\n"
     "def MyDialogFunc( parent, call_fit = True, set_sizer = True ):\n"
     "    item0 = wx.BoxSizer( wx.VERTICAL )\n"
     "    \n"
     "    item0.Add( [ 20, 20 ] , 0, wx.ALIGN_CENTER|wx.ALL, 5 )\n"
     "\n"
     "    if set_sizer == True:\n"
     "        parent.SetSizer( item0 )\n"
     "        if call_fit == True:\n"
     "            item0.SetSizeHints( parent )\n"
     "    \n"
     "    return item0\n"
     "\n",
     0},
    {"SpacerDialog", SpacerDialog, Output::CSharp,
     "\n"
     "    public static Sizer MyDialogFunc( Window parent )\n"
     "    { return MyDialogFunc( parent, true, true ); }\n"
     "\n"
     "    public static Sizer MyDialogFunc( Window parent, bool call_fit )\n"
     "    { return MyDialogFunc( parent, call_fit, true ); }\n"
     "\n"
     "    public static Sizer MyDialogFunc( Window parent, bool call_fit, bool set_sizer )\n"
     "    {\n"
     "        BoxSizer item0 = new BoxSizer( Orientation.wxVERTICAL );\n"
     "    \n"
     "        item0.Add( 20, 20, 0, Alignment.wxALIGN_CENTER|Direction.wxALL, 5 );\n"
     "\n"
     "        if (set_sizer)\n"
     "        {\n"
     "            parent.SetSizer( item0 );\n"
     "            if (call_fit)\n"
     "                item0.SetSizeHints( parent );\n"
     "        }\n"
     "        \n"
     "        return item0;\n"
     "    }\n"
     "\n",
     0},
    {"SpacerDialog", SpacerDialog, Output::Perl,
     "\n"
     "sub MyDialogFunc {\n"
     "    my( $item0 ) = Wx::BoxSizer->new( wxVERTICAL );\n"
     "    \n"
     "    $item0->AddSpace( 20, 20, 0, wxALIGN_CENTER|wxALL, 5 );\n"
     "\n"
     "    my( $set_size ) = @_ >= 3 ? $_[2] : 1;\n"
     "    my( $call_fit ) = @_ >= 2 ? $_[1] : 1;\n"
     "    if( $set_size == 1 ) {\n"
     "         $_[0]->SetSizer( $item0 );\n"
     "         \n"
     "         if( $call_fit == 1 ) {\n"
     "             $item0->SetSizeHints( $_[0] );\n"
     "         }\n"
     "    }\n"
     "    \n"
     "    $item0;\n"
     "}\n"
     "\n",
     0},
    // The spacer's size line is twelve blanks deeper than its sizer.
    {"SpacerDialog", SpacerDialog, Output::Xrc,
     "<object class=\"wxDialog\" name=\"MyDialogFunc\">\n"
     "    <title>A &amp; &lt;B&gt;</title>\n"
     "    <object class=\"wxBoxSizer\">\n"
     "        <orient>wxVERTICAL</orient>\n"
     "        <object class=\"spacer\">\n"
     "            <flag>wxALIGN_CENTER|wxALL</flag>\n"
     "            <border>5</border>\n"
     "                <size>20,20</size>\n"
     "        </object>\n"
     "    </object>\n"
     "</object>\n"
     "\n",
     -1},

    // A sizer variable: file-level pointer in C++, declared in the header.
    {"VariableDialog", VariableDialog, Output::CppHeader,
     "extern wxSizer *m_top;\n"
     "wxSizer *MyDialogFunc( wxWindow *parent, bool call_fit = TRUE, bool set_sizer = TRUE );\n"
     "\n",
     -1},
    {"VariableSizer", VariableSizer, Output::CppSource,
     "    wxBoxSizer *item0 = new wxBoxSizer( wxVERTICAL );\n"
     "    m_top = item0;\n"
     "\n",
     0},
    {"VariableSizer", VariableSizer, Output::Python,
     "    item0 = wx.BoxSizer( wx.VERTICAL )\n"
     "    parent.m_top = item0\n"
     "    \n",
     0},
    {"VariableSizer", VariableSizer, Output::CSharp,
     "        BoxSizer item0 = new BoxSizer( Orientation.wxVERTICAL );\n"
     "    \n",
     0},
    {"VariableSizer", VariableSizer, Output::Perl,
     "    my( $item0 ) = Wx::BoxSizer->new( wxVERTICAL );\n"
     "    $_[0]->{m_top} = $item0;\n"
     "    \n",
     0},
    {"VariableSizer", VariableSizer, Output::Xrc,
     "<object class=\"wxBoxSizer\" name=\"m_top\">\n"
     "    <orient>wxVERTICAL</orient>\n"
     "</object>\n",
     -1},

    // Numbering: the static box before the children, spacers take none.
    {"NumberedSizer", NumberedSizer, Output::CppSource,
     "    wxStaticBox *item1 = new wxStaticBox( parent, -1, wxT(\"Box\") );\n"
     "    wxStaticBoxSizer *item0 = new wxStaticBoxSizer( item1, wxHORIZONTAL );\n"
     "\n"
     "    item0->Add( 10, 10, 0, wxALL, 5 );\n"
     "\n"
     "    wxBoxSizer *item2 = new wxBoxSizer( wxVERTICAL );\n"
     "\n"
     "    item2->Add( 20, 20, 0, wxALIGN_CENTER|wxALL, 5 );\n"
     "\n"
     "    item0->Add( item2, 1, wxGROW|wxALL, 0 );\n"
     "\n"
     "    item0->Add( 5, 5, 0, 0, 0 );\n"
     "\n"
     "    wxGridSizer *item3 = new wxGridSizer( 2, 0, 0 );\n"
     "\n"
     "    item0->Add( item3, 0, 0, 0 );\n"
     "\n",
     3},
    {"NumberedSizer", NumberedSizer, Output::Python,
     "    item1 = wx.StaticBox( parent, -1, \"Box\" )\n"
     "    item0 = wx.StaticBoxSizer( item1, wx.HORIZONTAL )\n"
     "    \n"
     "    item0.Add( [ 10, 10 ] , 0, wx.ALL, 5 )\n"
     "\n"
     "    item2 = wx.BoxSizer( wx.VERTICAL )\n"
     "    \n"
     "    item2.Add( [ 20, 20 ] , 0, wx.ALIGN_CENTER|wx.ALL, 5 )\n"
     "\n"
     "    item0.Add( item2, 1, wx.GROW|wx.ALL, 0 )\n"
     "\n"
     "    item0.Add( [ 5, 5 ] , 0, 0, 0 )\n"
     "\n"
     "    item3 = wx.GridSizer( 0, 2, 0, 0 )\n"
     "    \n"
     "    item0.Add( item3, 0, 0, 0 )\n"
     "\n",
     3},
    {"NumberedSizer", NumberedSizer, Output::CSharp,
     "        StaticBox item1 = new StaticBox( parent, -1, \"Box\" );\n"
     "        StaticBoxSizer item0 = new StaticBoxSizer( item1, Orientation.wxHORIZONTAL );\n"
     "    \n"
     "        item0.Add( 10, 10, 0, Direction.wxALL, 5 );\n"
     "\n"
     "        BoxSizer item2 = new BoxSizer( Orientation.wxVERTICAL );\n"
     "    \n"
     "        item2.Add( 20, 20, 0, Alignment.wxALIGN_CENTER|Direction.wxALL, 5 );\n"
     "\n"
     "        item0.Add( item2, 1, Stretch.wxGROW|Direction.wxALL, 0 );\n"
     "\n"
     "        item0.Add( 5, 5, 0, 0, 0 );\n"
     "\n"
     "        GridSizer item3 = new GridSizer( 0, 2, 0, 0 );\n"
     "    \n"
     "        item0.Add( item3, 0, 0, 0 );\n"
     "\n",
     3},
    {"NumberedSizer", NumberedSizer, Output::Perl,
     "    my( $item1 ) = Wx::StaticBox->new( $_[0], -1, \"Box\" );\n"
     "    my( $item0 ) = Wx::StaticBoxSizer->new( $item1, wxHORIZONTAL );\n"
     "    \n"
     "    $item0->AddSpace( 10, 10, 0, wxALL, 5 );\n"
     "\n"
     "    my( $item2 ) = Wx::BoxSizer->new( wxVERTICAL );\n"
     "    \n"
     "    $item2->AddSpace( 20, 20, 0, wxALIGN_CENTER|wxALL, 5 );\n"
     "\n"
     "    $item0->Add( $item2, 1, wxGROW|wxALL, 0 );\n"
     "\n"
     "    $item0->AddSpace( 5, 5, 0, 0, 0 );\n"
     "\n"
     "    my( $item3 ) = Wx::GridSizer->new( 0, 2, 0, 0 );\n"
     "    \n"
     "    $item0->Add( $item3, 0, 0, 0 );\n"
     "\n",
     3},
    {"NumberedSizer", NumberedSizer, Output::Xrc,
     "<object class=\"wxStaticBoxSizer\">\n"
     "    <orient>wxHORIZONTAL</orient>\n"
     "    <label>Box</label>\n"
     "    <object class=\"spacer\">\n"
     "        <flag>wxALL</flag>\n"
     "        <border>5</border>\n"
     "            <size>10,10</size>\n"
     "    </object>\n"
     "    <object class=\"sizeritem\">\n"
     "        <option>1</option>\n"
     "        <flag>wxGROW|wxALL</flag>\n"
     "        <object class=\"wxBoxSizer\">\n"
     "            <orient>wxVERTICAL</orient>\n"
     "            <object class=\"spacer\">\n"
     "                <flag>wxALIGN_CENTER|wxALL</flag>\n"
     "                <border>5</border>\n"
     "                    <size>20,20</size>\n"
     "            </object>\n"
     "        </object>\n"
     "    </object>\n"
     "    <object class=\"spacer\">\n"
     "            <size>5,5</size>\n"
     "    </object>\n"
     "    <object class=\"sizeritem\">\n"
     "        <object class=\"wxGridSizer\">\n"
     "            <cols>2</cols>\n"
     "            <rows>0</rows>\n"
     "            <vgap>0</vgap>\n"
     "            <hgap>0</hgap>\n"
     "        </object>\n"
     "    </object>\n"
     "</object>\n",
     -1},

    // Growable columns first, then rows, in list order.
    {"FlexSizer", FlexSizer, Output::CppSource,
     "    wxFlexGridSizer *item0 = new wxFlexGridSizer( 3, 0, 0 );\n"
     "    item0->AddGrowableCol( 0 );\n"
     "    item0->AddGrowableCol( 2 );\n"
     "    item0->AddGrowableRow( 1 );\n"
     "\n"
     "    item0->Add( 1, 1, 0, 0, 0 );\n\n"
     "    item0->Add( 1, 1, 0, 0, 0 );\n\n"
     "    item0->Add( 1, 1, 0, 0, 0 );\n\n"
     "    item0->Add( 1, 1, 0, 0, 0 );\n\n",
     0},
    {"FlexSizer", FlexSizer, Output::Python,
     "    item0 = wx.FlexGridSizer( 0, 3, 0, 0 )\n"
     "    item0.AddGrowableCol( 0 )\n"
     "    item0.AddGrowableCol( 2 )\n"
     "    item0.AddGrowableRow( 1 )\n"
     "    \n"
     "    item0.Add( [ 1, 1 ] , 0, 0, 0 )\n\n"
     "    item0.Add( [ 1, 1 ] , 0, 0, 0 )\n\n"
     "    item0.Add( [ 1, 1 ] , 0, 0, 0 )\n\n"
     "    item0.Add( [ 1, 1 ] , 0, 0, 0 )\n\n",
     0},
    {"FlexSizer", FlexSizer, Output::CSharp,
     "        FlexGridSizer item0 = new FlexGridSizer( 0, 3, 0, 0 );\n"
     "        item0.AddGrowableCol( 0 );\n"
     "        item0.AddGrowableCol( 2 );\n"
     "        item0.AddGrowableRow( 1 );\n"
     "    \n"
     "        item0.Add( 1, 1, 0, 0, 0 );\n\n"
     "        item0.Add( 1, 1, 0, 0, 0 );\n\n"
     "        item0.Add( 1, 1, 0, 0, 0 );\n\n"
     "        item0.Add( 1, 1, 0, 0, 0 );\n\n",
     0},
    {"FlexSizer", FlexSizer, Output::Perl,
     "    my( $item0 ) = Wx::FlexGridSizer->new( 0, 3, 0, 0 );\n"
     "    $item0->AddGrowableCol( 0 );\n"
     "    $item0->AddGrowableCol( 2 );\n"
     "    $item0->AddGrowableRow( 1 );\n"
     "    \n"
     "    $item0->AddSpace( 1, 1, 0, 0, 0 );\n\n"
     "    $item0->AddSpace( 1, 1, 0, 0, 0 );\n\n"
     "    $item0->AddSpace( 1, 1, 0, 0, 0 );\n\n"
     "    $item0->AddSpace( 1, 1, 0, 0, 0 );\n\n",
     0},
    {"FlexSizer", FlexSizer, Output::Xrc,
     "<object class=\"wxFlexGridSizer\">\n"
     "    <cols>3</cols>\n"
     "    <rows>0</rows>\n"
     "    <vgap>0</vgap>\n"
     "    <hgap>0</hgap>\n"
     "    <growablecols>0,2</growablecols>\n"
     "    <growablerows>1</growablerows>\n"
     "    <object class=\"spacer\">\n            <size>1,1</size>\n    </object>\n"
     "    <object class=\"spacer\">\n            <size>1,1</size>\n    </object>\n"
     "    <object class=\"spacer\">\n            <size>1,1</size>\n    </object>\n"
     "    <object class=\"spacer\">\n            <size>1,1</size>\n    </object>\n"
     "</object>\n",
     -1},

    // The label font of a static box; Perl has none.
    {"FontSizer", FontSizer, Output::CppSource,
     "    wxStaticBox *item1 = new wxStaticBox( parent, -1, wxT(\"Text\") );\n"
     "    item1->SetFont( wxFont( 10, wxSWISS, wxNORMAL, wxBOLD ) );\n"
     "    wxStaticBoxSizer *item0 = new wxStaticBoxSizer( item1, wxVERTICAL );\n"
     "\n",
     1},
    {"FontSizer", FontSizer, Output::Python,
     "    item1 = wx.StaticBox( parent, -1, \"Text\" )\n"
     "    item1.SetFont( wx.Font( 10, wx.SWISS, wx.NORMAL, wx.BOLD ) )\n"
     "    item0 = wx.StaticBoxSizer( item1, wx.VERTICAL )\n"
     "    \n",
     1},
    {"FontSizer", FontSizer, Output::CSharp,
     "        StaticBox item1 = new StaticBox( parent, -1, \"Text\" );\n"
     "        item1.Font = new wx.Font( 10, wx.FontFamily.wxSWISS, wx.FontStyle.wxNORMAL, wx.FontWeight.wxBOLD );\n"
     "        StaticBoxSizer item0 = new StaticBoxSizer( item1, Orientation.wxVERTICAL );\n"
     "    \n",
     1},
    {"FontSizer", FontSizer, Output::Perl,
     "    my( $item1 ) = Wx::StaticBox->new( $_[0], -1, \"Text\" );\n"
     "    my( $item0 ) = Wx::StaticBoxSizer->new( $item1, wxVERTICAL );\n"
     "    \n",
     1},

    // The minimum-size flag stays in the document but is written in no
    // language; a spacer without layout values gets a bare "spacer" object.
    {"MinSizeSizer", MinSizeSizer, Output::CppSource,
     "    wxBoxSizer *item0 = new wxBoxSizer( wxVERTICAL );\n"
     "\n"
     "    item0->Add( 1, 2, 0, wxGROW, 0 );\n"
     "\n"
     "    item0->Add( 3, 4, 2, 0, 0 );\n"
     "\n"
     "    item0->Add( 5, 0, 0, 0, 0 );\n"
     "\n",
     0},
    {"MinSizeSizer", MinSizeSizer, Output::Python,
     "    item0 = wx.BoxSizer( wx.VERTICAL )\n"
     "    \n"
     "    item0.Add( [ 1, 2 ] , 0, wx.GROW, 0 )\n"
     "\n"
     "    item0.Add( [ 3, 4 ] , 2, 0, 0 )\n"
     "\n"
     "    item0.Add( [ 5, 0 ] , 0, 0, 0 )\n"
     "\n",
     0},
    {"MinSizeSizer", MinSizeSizer, Output::CSharp,
     "        BoxSizer item0 = new BoxSizer( Orientation.wxVERTICAL );\n"
     "    \n"
     "        item0.Add( 1, 2, 0, Stretch.wxGROW, 0 );\n"
     "\n"
     "        item0.Add( 3, 4, 2, 0, 0 );\n"
     "\n"
     "        item0.Add( 5, 0, 0, 0, 0 );\n"
     "\n",
     0},
    {"MinSizeSizer", MinSizeSizer, Output::Perl,
     "    my( $item0 ) = Wx::BoxSizer->new( wxVERTICAL );\n"
     "    \n"
     "    $item0->AddSpace( 1, 2, 0, wxGROW, 0 );\n"
     "\n"
     "    $item0->AddSpace( 3, 4, 2, 0, 0 );\n"
     "\n"
     "    $item0->AddSpace( 5, 0, 0, 0, 0 );\n"
     "\n",
     0},
    {"MinSizeSizer", MinSizeSizer, Output::Xrc,
     "<object class=\"wxBoxSizer\">\n"
     "    <orient>wxVERTICAL</orient>\n"
     "    <object class=\"spacer\">\n"
     "        <flag>wxGROW</flag>\n"
     "            <size>1,2</size>\n"
     "    </object>\n"
     "    <object class=\"spacer\">\n"
     "        <option>2</option>\n"
     "            <size>3,4</size>\n"
     "    </object>\n"
     "    <object class=\"spacer\">\n"
     "            <size>5,0</size>\n"
     "    </object>\n"
     "</object>\n",
     -1},
};

// The fixture holds no state of its own; it exists to give the test below its row type.
class SizerGolden : public ::testing::TestWithParam<OutputCase>
{
};

}  // namespace

// Runs once for each row of the table. The builder, the output form and the expected text all
// travel in the parameter, so a new case needs a new row and no new test code.
TEST_P(SizerGolden, WritesTheExpectedText)
{
    ExpectOutput(GetParam());
}

// Without a name function the tests are named by their row index. A row inserted in the middle
// therefore shifts the names of those after it.
INSTANTIATE_TEST_SUITE_P(AllOutputs, SizerGolden, ::testing::ValuesIn(kGoldenCases));

// Calls the flag function directly, without a tree or a stream, and asks for the same value in its
// three spellings. The order of the names is set by that function, since a combined integer keeps
// no trace of the order in which the flags were joined.
TEST(SizerWriters, FlagTextInEachForm)
{
    struct Case
    {
        int flags;
        // The form with the wx prefix, which the golden texts show in C++, Perl and XRC.
        const char* plain;
        const char* python;
        // C# puts an enum name before each flag, and the enum depends on the flag: Stretch for
        // wxGROW, Direction for wxLEFT, Alignment for wxALIGN_CENTER.
        const char* csharp;
    };
    // The last three rows have no flag that can be written: no bits at all, a bit without a name
    // and the minimum-size flag alone. The result must be 0 and not an empty text, because it
    // fills an argument place in a call such as Add( 5, 5, 0, 0, 0 ).
    const Case cases[] = {
        {SizerGrow | SizerLeft | SizerTop, "wxGROW|wxLEFT|wxTOP", "wx.GROW|wx.LEFT|wx.TOP",
         "Stretch.wxGROW|Direction.wxLEFT|Direction.wxTOP"},
        {SizerAlignCenter | SizerShaped, "wxALIGN_CENTER|wxSHAPED", "wx.ALIGN_CENTER|wx.SHAPED",
         "Alignment.wxALIGN_CENTER|Stretch.wxSHAPED"},
        {kWriterCentreAll, "wxALIGN_CENTER|wxALL", "wx.ALIGN_CENTER|wx.ALL", "Alignment.wxALIGN_CENTER|Direction.wxALL"},
        {SizerAlignRight | SizerAlignBottom | SizerAlignCenterHorizontal | SizerBottom,
         "wxALIGN_RIGHT|wxALIGN_BOTTOM|wxALIGN_CENTER_HORIZONTAL|wxBOTTOM",
         "wx.ALIGN_RIGHT|wx.ALIGN_BOTTOM|wx.ALIGN_CENTER_HORIZONTAL|wx.BOTTOM",
         "Alignment.wxALIGN_RIGHT|Alignment.wxALIGN_BOTTOM|Alignment.wxALIGN_CENTER_HORIZONTAL|Direction.wxBOTTOM"},
        {SizerAlignCenterVertical | SizerRight, "wxALIGN_CENTER_VERTICAL|wxRIGHT",
         "wx.ALIGN_CENTER_VERTICAL|wx.RIGHT", "Alignment.wxALIGN_CENTER_VERTICAL|Direction.wxRIGHT"},
        {SizerFixedMinSize | SizerAdjustMinSize | SizerGrow, "wxFIXED_MINSIZE|wxGROW", "wx.FIXED_MINSIZE|wx.GROW",
         "Stretch.wxFIXED_MINSIZE|Stretch.wxGROW"},
        {0, "0", "0", "0"},
        {0x1000, "0", "0", "0"},
        {SizerAdjustMinSize, "0", "0", "0"},
    };
    for (const Case& c : cases) {
        // Names the row in the failure message, as the three checks below look the same for all
        // rows.
        SCOPED_TRACE(c.plain);
        // The first switch asks for the C# form, the second for the Python form; with both off the
        // plain names come out.
        EXPECT_EQ(SizerItem::SizerFlagsText(c.flags, false, false), c.plain);
        EXPECT_EQ(SizerItem::SizerFlagsText(c.flags, false, true), c.python);
        EXPECT_EQ(SizerItem::SizerFlagsText(c.flags, true, false), c.csharp);
    }
}

// A grid has one fixed dimension, and the other is written as 0. The C++ call has a short form for
// fixed columns, ( 3, 5, 10 ), and a long one for fixed rows, ( 4, 0, 5, 10 ). The Python and Perl
// rows with fixed columns use four arguments, ( 0, 3, 5, 10 ).
TEST(SizerWriters, GridFormsFollowTheFixedDimension)
{
    struct Case
    {
        int subKind;
        // Chooses which of the two counts is written: true takes the 3 columns, false the 4 rows.
        bool fixedColumns;
        Output output;
        const char* firstLine;
    };
    const Case cases[] = {
        {desGridSizer, true, Output::CppSource, "    wxGridSizer *item0 = new wxGridSizer( 3, 5, 10 );"},
        {desGridSizer, true, Output::Python, "    item0 = wx.GridSizer( 0, 3, 5, 10 )"},
        {desGridSizer, false, Output::CppSource, "    wxGridSizer *item0 = new wxGridSizer( 4, 0, 5, 10 );"},
        {desGridSizer, false, Output::Python, "    item0 = wx.GridSizer( 4, 0, 5, 10 )"},
        {desFlexGridSizer, false, Output::CSharp, "        FlexGridSizer item0 = new FlexGridSizer( 4, 0, 5, 10 );"},
        {desFlexGridSizer, true, Output::Perl, "    my( $item0 ) = Wx::FlexGridSizer->new( 0, 3, 5, 10 );"},
    };
    for (const Case& c : cases) {
        SizerItem sizer(c.subKind, nullptr, 0, 0, 0);
        sizer.fixedColumns = c.fixedColumns;
        // Both counts are set in every round, whichever is fixed. The expected lines thus also
        // show that the other count is ignored and replaced by 0 or left out.
        sizer.columns = 3;
        sizer.rows = 4;
        // The gaps differ from each other and from the counts, so exchanged arguments would show.
        // The vertical gap comes first.
        sizer.vgap = 5;
        sizer.hgap = 10;
        // A new counter for each row keeps the sizer at item0, the number in all the expected
        // lines.
        int counter = 0;
        // Compares the creation line alone. BeforeFirst drops the line break, which is why the
        // expected texts have none, and what follows the first line is not looked at.
        EXPECT_EQ(WriteOutput(sizer, c.output, counter).BeforeFirst('\n'), c.firstLine);
    }
    SizerItem grid(desGridSizer, nullptr, 0, 0, 0);
    // The column count keeps its default, the 2 seen in the golden text of NumberedSizer, yet XRC
    // must say 0 columns as the rows are now fixed.
    grid.fixedColumns = false;
    grid.rows = 4;
    int counter = 0;
    // XRC is compared as a whole: it writes both counts and both gaps even when they are 0, with
    // the columns ahead of the rows.
    EXPECT_EQ(WriteOutput(grid, Output::Xrc, counter),
              "<object class=\"wxGridSizer\">\n    <cols>0</cols>\n    <rows>4</rows>\n"
              "    <vgap>0</vgap>\n    <hgap>0</hgap>\n</object>\n");
}

// Goes through the style names that FontSizer leaves open. wxITALIC fills the slant argument and
// leaves the weight normal, and wxNORMAL gives wxNORMAL in both places.
TEST(SizerWriters, LabelFontLineByStyleName)
{
    struct Case
    {
        const char* style;
        const char* family;
        // The whole font line with its line break. The 12 in it is the size a new item starts
        // with, since the test sets none.
        const char* cpp;
    };
    const Case cases[] = {
        {"wxITALIC", "wxROMAN", "    item1->SetFont( wxFont( 12, wxROMAN, wxITALIC, wxNORMAL ) );\n"},
        {"wxNORMAL", "wxMODERN", "    item1->SetFont( wxFont( 12, wxMODERN, wxNORMAL, wxNORMAL ) );\n"},
        // A name the property dialog does not offer gives a plain font.
        {"wxLIGHT", "wxDEFAULT", "    item1->SetFont( wxFont( 12, wxDEFAULT, wxNORMAL, wxNORMAL ) );\n"},
    };
    for (const Case& c : cases) {
        SizerItem sizer(desHStaticBoxSizer, nullptr, 0, 0, 0);
        // Has to be set for each new sizer, or there is no font line to compare and the second
        // line is the sizer's creation.
        sizer.customFont = true;
        sizer.fontStyle = c.style;
        sizer.fontFamily = c.family;
        int counter = 0;
        wxString lines = WriteOutput(sizer, Output::CppSource, counter);
        // The font line is the second one, after the static box it belongs to and before the
        // sizer. AfterFirst removes the first line, BeforeFirst cuts after the second, and the
        // line break lost by that is put back for the comparison.
        EXPECT_EQ(lines.AfterFirst('\n').BeforeFirst('\n') + "\n", c.cpp) << c.style;
    }
}

// Writes a lone spacer without a sizer around it. This shows which part of the output is the
// spacer's own: the size line in XRC, and nothing in C++.
TEST(SizerWriters, SpacerWritesItsSizeAtTheIndent)
{
    SpacerItem spacer(desSpace, nullptr, 0, 0, 0);
    spacer.SetSize(5, 0);
    int counter = 0;
    wxStringOutputStream text;
    {
        // The text stream lives in its own block so that it is finished before the string is read.
        // Unix line ends keep the expected text the same on every platform.
        wxTextOutputStream out(text, wxEOL_UNIX);
        // The indent is used as given: 12 puts twelve blanks before the size element, with nothing
        // added.
        EXPECT_TRUE(XrcCode(spacer, out, 12));
        // The other writers leave the spacer to its sizer.
        EXPECT_TRUE(CppCode(spacer, out, counter));
    }
    // One line for two writer calls: the C++ call returned true but added no text.
    EXPECT_EQ(text.GetString(), "            <size>5,0</size>\n");
    // The spacer took no item number, in line with the gapless item1 to item3 of NumberedSizer.
    EXPECT_EQ(counter, 0);
}

// The base class decides both the object class and the title line. A dialog writes the dialog
// title, a frame the frame title, and a panel goes straight on to its sizer.
TEST(DialogWriters, XrcObjectByBaseClassAndSubclass)
{
    struct Case
    {
        const char* baseClass;
        bool useSubclass;
        // A prefix of the output, long enough to show the opening tag and the line after it.
        const char* firstLines;
    };
    const Case cases[] = {
        {"wxPanel", false, "<object class=\"wxPanel\" name=\"Dlg\">\n    <object class=\"wxBoxSizer\">\n"},
        {"wxPanel", true, "<object class=\"wxPanel\" name=\"Dlg\" subclass=\"MyPanel\" >\n    <object class=\"wxBoxSizer\">\n"},
        {"wxDialog", false, "<object class=\"wxDialog\" name=\"Dlg\">\n    <title>dialog</title>\n"},
        {"wxFrame", false, "<object class=\"wxFrame\" name=\"Dlg\">\n    <title>frame</title>\n"},
        // Any other base class writes a panel.
        {"wxWindow", false, "<object class=\"wxPanel\" name=\"Dlg\">\n    <object class=\"wxBoxSizer\">\n"},
    };
    for (const Case& c : cases) {
        DialogResourceItem dialog("Dlg", nullptr);
        dialog.SetRootSizer(new SizerItem(desVBoxSizer, &dialog, 0, SizerAll, 5), true);
        dialog.SetBaseClass(c.baseClass);
        // Both titles are set for all the rows, so the text tells which one the writer picked, or
        // that it wrote neither.
        dialog.SetDialogTitle("dialog");
        dialog.SetFrameTitle("frame");
        dialog.SetUseSubclass(c.useSubclass);
        // The subclass name is set in all the rows too. The attribute depends on the switch above:
        // in the second row it is written, in the others the name is left out.
        dialog.SetSubclassName("MyPanel");
        int counter = 0;
        // The rest of the object is not compared, as the expected texts stop after the first
        // lines.
        EXPECT_TRUE(WriteOutput(dialog, Output::Xrc, counter).StartsWith(c.firstLines)) << c.baseClass;
    }
}

TEST(DialogWriters, XrcIsWellFormedWhateverTheNames)
{
    // Names are written into attributes; quotes, ampersands and angle
    // brackets in them must not break the file.
    DialogResourceItem dialog("a\"b&c<d>", nullptr);
    // A static box is used because it has a label, which gives one more text to escape besides the
    // names and the title.
    SizerItem* root = new SizerItem(desHStaticBoxSizer, &dialog, 0, SizerAll, 5);
    dialog.SetRootSizer(root, true);
    root->label = "x < y & \"z\"";
    root->SetHasVariable(true);
    // The variable name ends up in the name attribute of the sizer object, so it needs the quote
    // escaped as well as the ampersand and the brackets.
    root->SetVariableName("v\"&<>");
    SizerWritersAddSpacer(root, 1, 1, 0, SizerAdjustMinSize, 0);
    dialog.SetBaseClass("wxDialog");
    dialog.SetDialogTitle("T & <t>");
    dialog.SetUseSubclass(true);
    dialog.SetSubclassName("S\"&");

    int counter = 0;
    // The writer returns the dialog object alone. The declaration and the resource element around
    // it make it a document with a single root that the parser can load.
    wxString xrc = "<?xml version=\"1.0\"?>\n<resource version=\"2.5.3.0\">\n" + WriteOutput(dialog, Output::Xrc, counter) +
                   "</resource>\n";
    wxStringInputStream in(xrc);
    wxXmlDocument doc;
    // The parser rejects text that is not well formed, and the text is printed then. The test has
    // to stop here, because there is no root to walk through after a failed load.
    ASSERT_TRUE(doc.Load(in)) << xrc;
    wxXmlNode* object = doc.GetRoot()->GetChildren();
    // Steps over nodes that are not elements, such as text between the tags, to reach the dialog
    // object.
    while (object && object->GetType() != wxXML_ELEMENT_NODE)
        object = object->GetNext();
    ASSERT_NE(object, nullptr);
    // The parser turns entities back into characters, so equality with the original name shows
    // that it was escaped exactly once. The label, the title and the variable name are covered by
    // the successful load alone.
    EXPECT_EQ(object->GetAttribute("name"), "a\"b&c<d>");
    EXPECT_EQ(object->GetAttribute("subclass"), "S\"&");
}
