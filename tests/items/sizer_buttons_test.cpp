// Generated code of sizers holding controls: numbering, the add lines of
// windows, the common-setting lines between creation and add, and the
// dialog function around them.
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "support/TestSupport.h"
#include "window_test_support.h"

#include <gtest/gtest.h>
#include <wx/sstream.h>
#include <wx/txtstrm.h>

#include <functional>
#include <memory>

namespace {

// Builds small sizer trees in memory and compares the text generated for them with literal
// strings, in C++, Python, C#, Perl and XRC. The builder functions each return a fresh tree, and
// the table pairs a builder with an output kind and the text it must give. One parameterised test
// passes the rows to ExpectOutput. Because rows hold builders and not finished trees, two rows
// with the same builder share no items.
const int kSizerButtonsCentreAll = SizerAlignCenter | SizerAll;

// The button gets its sizer twice: as the parent in its constructor arguments and again through
// InsertChild, which puts it among the children. Both must name the same sizer.
ButtonItem* AddButton(SizerItem* sizer, const wxString& idName, const wxString& label, bool isDefault)
{
    // Proportion 0, the shared flags and border 5 come back in the expected add line as "0,
    // wxALIGN_CENTER|wxALL, 5".
    auto* button = new ButtonItem(NewControlArgs(sizer, idName).Sizer(0, kSizerButtonsCentreAll, 5), label);
    button->isDefault = isDefault;
    // Position -1 appends, so the order of calls in a builder is the order of the add lines in the
    // output.
    sizer->InsertChild(button, -1);
    return button;
}

void SizerButtonsAddSpacer(SizerItem* sizer)
{
    // No size is passed here, so the "20, 20" in the expected text is the default width and height
    // of a new spacer.
    sizer->InsertChild(new SpacerItem(desSpace, sizer, 0, kSizerButtonsCentreAll, 5), -1);
}

// Two spacers and then a default button: the button is item1.
std::unique_ptr<ResourceItem> SpacersThenButton()
{
    // With no parent and no dialog around it, the tree yields just the sizer lines, without an
    // enclosing function. The sizer takes item0 and the two spacers use up no number, which is why
    // the button is item1.
    auto root = std::make_unique<SizerItem>(desVBoxSizer, nullptr, 0, 0, 0);
    SizerButtonsAddSpacer(root.get());
    SizerButtonsAddSpacer(root.get());
    AddButton(root.get(), "ID_BUTTON", "OK", true);
    return root;
}

// A horizontal static box holding one radio button: box item1, radio item2.
std::unique_ptr<ResourceItem> BoxWithRadio()
{
    // The static box needs a variable of its own and is created before the sizer that wraps it,
    // yet the sizer keeps item0 and the box gets item1. The label is left alone, so the default
    // "Text" shows up in the output.
    auto root = std::make_unique<SizerItem>(desHStaticBoxSizer, nullptr, 0, 0, 0);
    // Proportion 1 and the grow flag differ from the values used for the buttons, so a writer that
    // ignored the item's own settings would fail here.
    auto* radio = new RadioButtonItem(NewControlArgs(root.get(), "ID_RADIO").Sizer(1, SizerGrow | SizerAll, 5),
                                      "Radio");
    root->InsertChild(radio, -1);
    return root;
}

// A dialog whose root holds one button with a stock identifier.
std::unique_ptr<ResourceItem> ButtonDialog()
{
    // The dialog has to exist first because the root sizer takes it as parent. The root is then
    // attached before the button is added to it.
    auto dialog = std::make_unique<DialogResourceItem>("MyDialogFunc", nullptr);
    auto* root = new SizerItem(desVBoxSizer, dialog.get(), 0, SizerAll, 5);
    dialog->SetRootSizer(root, true);
    AddButton(root, "ID_OK", "OK", false);
    return dialog;
}

// Blank lines are part of the expected text and differ by language: after the sizer is created,
// C++ has an empty line, while Python, C# and Perl have one holding four spaces. SetDefault must
// stand between creation and add. For ButtonDialog, the header and the Python text define ID_OK as
// 10000, while the C++ source merely uses the name.
const OutputCase kSizerButtonCases[] = {
    {"SpacersThenButton", SpacersThenButton, Output::CppSource,
     "    wxBoxSizer *item0 = new wxBoxSizer( wxVERTICAL );\n"
     "\n"
     "    item0->Add( 20, 20, 0, wxALIGN_CENTER|wxALL, 5 );\n"
     "\n"
     "    item0->Add( 20, 20, 0, wxALIGN_CENTER|wxALL, 5 );\n"
     "\n"
     "    wxButton *item1 = new wxButton( parent, ID_BUTTON, wxT(\"OK\"), wxDefaultPosition, wxDefaultSize, 0 );\n"
     "    item1->SetDefault();\n"
     "    item0->Add( item1, 0, wxALIGN_CENTER|wxALL, 5 );\n"
     "\n"},
    {"SpacersThenButton", SpacersThenButton, Output::Python,
     "    item0 = wx.BoxSizer( wx.VERTICAL )\n"
     "    \n"
     "    item0.Add( [ 20, 20 ] , 0, wx.ALIGN_CENTER|wx.ALL, 5 )\n"
     "\n"
     "    item0.Add( [ 20, 20 ] , 0, wx.ALIGN_CENTER|wx.ALL, 5 )\n"
     "\n"
     "    item1 = wx.Button( parent, ID_BUTTON, \"OK\", wx.DefaultPosition, wx.DefaultSize, 0 )\n"
     "    item1.SetDefault()\n"
     "    item0.Add( item1, 0, wx.ALIGN_CENTER|wx.ALL, 5 )\n"
     "\n"},
    {"SpacersThenButton", SpacersThenButton, Output::CSharp,
     "        BoxSizer item0 = new BoxSizer( Orientation.wxVERTICAL );\n"
     "    \n"
     "        item0.Add( 20, 20, 0, Alignment.wxALIGN_CENTER|Direction.wxALL, 5 );\n"
     "\n"
     "        item0.Add( 20, 20, 0, Alignment.wxALIGN_CENTER|Direction.wxALL, 5 );\n"
     "\n"
     "        Button item1 = new Button( parent, ID_BUTTON, \"OK\", Window.wxDefaultPosition, "
     "Window.wxDefaultSize, 0 );\n"
     "        item1.SetDefault();\n"
     "        item0.Add( item1, 0, Alignment.wxALIGN_CENTER|Direction.wxALL, 5 );\n"
     "\n"},
    {"SpacersThenButton", SpacersThenButton, Output::Perl,
     "    my( $item0 ) = Wx::BoxSizer->new( wxVERTICAL );\n"
     "    \n"
     "    $item0->AddSpace( 20, 20, 0, wxALIGN_CENTER|wxALL, 5 );\n"
     "\n"
     "    $item0->AddSpace( 20, 20, 0, wxALIGN_CENTER|wxALL, 5 );\n"
     "\n"
     "    my( $item1 ) = Wx::Button->new( $_[0], $main::ID_BUTTON, \"OK\", wxDefaultPosition, wxDefaultSize, 0 );\n"
     "    $item1->SetDefault();\n"
     "    $item0->AddWindow( $item1, 0, wxALIGN_CENTER|wxALL, 5 );\n"
     "\n"},
    {"BoxWithRadio", BoxWithRadio, Output::CppSource,
     "    wxStaticBox *item1 = new wxStaticBox( parent, -1, wxT(\"Text\") );\n"
     "    wxStaticBoxSizer *item0 = new wxStaticBoxSizer( item1, wxHORIZONTAL );\n"
     "\n"
     "    wxRadioButton *item2 = new wxRadioButton( parent, ID_RADIO, wxT(\"Radio\"), wxDefaultPosition, "
     "wxDefaultSize, 0 );\n"
     "    item0->Add( item2, 1, wxGROW|wxALL, 5 );\n"
     "\n"},
    {"BoxWithRadio", BoxWithRadio, Output::Perl,
     "    my( $item1 ) = Wx::StaticBox->new( $_[0], -1, \"Text\" );\n"
     "    my( $item0 ) = Wx::StaticBoxSizer->new( $item1, wxHORIZONTAL );\n"
     "    \n"
     "    my( $item2 ) = Wx::RadioButton->new( $_[0], $main::ID_RADIO, \"Radio\", wxDefaultPosition, "
     "wxDefaultSize, 0 );\n"
     "    $item0->AddWindow( $item2, 1, wxGROW|wxALL, 5 );\n"
     "\n"},
    {"BoxWithRadio", BoxWithRadio, Output::Xrc,
     "<object class=\"wxStaticBoxSizer\">\n"
     "    <orient>wxHORIZONTAL</orient>\n"
     "    <label>Text</label>\n"
     "    <object class=\"sizeritem\">\n"
     "        <option>1</option>\n"
     "        <flag>wxGROW|wxALL</flag>\n"
     "        <border>5</border>\n"
     "        <object class=\"wxRadioButton\" name=\"ID_RADIO\">\n"
     "            <label>Radio</label>\n"
     "        </object>\n"
     "    </object>\n"
     "</object>\n"},
    // The dialog function around a root sizer that holds one button.
    {"ButtonDialog", ButtonDialog, Output::CppSource,
     "wxSizer *MyDialogFunc( wxWindow *parent, bool call_fit, bool set_sizer )\n"
     "{\n"
     "    wxBoxSizer *item0 = new wxBoxSizer( wxVERTICAL );\n"
     "\n"
     "    wxButton *item1 = new wxButton( parent, ID_OK, wxT(\"OK\"), wxDefaultPosition, wxDefaultSize, 0 );\n"
     "    item0->Add( item1, 0, wxALIGN_CENTER|wxALL, 5 );\n"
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
     "\n"},
    {"ButtonDialog", ButtonDialog, Output::CppHeader,
     "const int ID_OK = 10000;\n"
     "wxSizer *MyDialogFunc( wxWindow *parent, bool call_fit = TRUE, bool set_sizer = TRUE );\n"
     "\n"},
    {"ButtonDialog", ButtonDialog, Output::Python,
     "ID_OK = 10000\n"
     "\n"
     "def MyDialogFunc( parent, call_fit = True, set_sizer = True ):\n"
     "    item0 = wx.BoxSizer( wx.VERTICAL )\n"
     "    \n"
     "    item1 = wx.Button( parent, ID_OK, \"OK\", wx.DefaultPosition, wx.DefaultSize, 0 )\n"
     "    item0.Add( item1, 0, wx.ALIGN_CENTER|wx.ALL, 5 )\n"
     "\n"
     "    if set_sizer == True:\n"
     "        parent.SetSizer( item0 )\n"
     "        if call_fit == True:\n"
     "            item0.SetSizeHints( parent )\n"
     "    \n"
     "    return item0\n"
     "\n"},
};

// Holds no state; it exists to bind the table's row type to the parameterised test.
class SizerWithControls : public ::testing::TestWithParam<OutputCase>
{
};

}  // namespace

// Each row runs as a test of its own, so one wrong language does not hide the results of the
// others.
TEST_P(SizerWithControls, WritesTheExpectedText)
{
    ExpectOutput(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Examples, SizerWithControls, ::testing::ValuesIn(kSizerButtonCases),
                         [](const ::testing::TestParamInfo<OutputCase>& info) {
                             // GoogleTest needs unique names, and a builder appears in several
                             // rows, so the row index is added: the first row becomes
                             // SpacersThenButton_0 and the first radio row BoxWithRadio_4.
                             // Inserting a row renumbers those after it.
                             return std::string(info.param.name) + "_" + std::to_string(info.index);
                         });
