// Tools that embed a control: the control's record inside the tool's, its
// code inside the toolbar function, its identifier constant and XRC object.
#include "items/EntryListItems.h"
#include "items/SpinItems.h"
#include "items/TextCtrlItem.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "menu_test_support.h"
#include "model/ItemFactory.h"
#include "window_test_support.h"
#include "support/ItemCode.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The tool's label is read only from records later than 2.8, so the list has versions on both
// sides of that limit.
const Version kToolControlVersions[] = {{2, 7}, {2, 8}, {2, 9}, {2, 12}};

// These are the bytes of the text control's own field. They are the same for the stored record and
// for the expected one, as the value's layout does not change between the versions tested.
std::string TextValue(const wxString& value)
{
    RecordWriter w;
    w.WriteString(value);
    return w.Bytes();
}

// The callers here hand the result to a tool and never delete it. A null parent is fine for those
// that use AddControlTool, which sets the parent itself.
TextCtrlItem* ToolControlNewText(ResourceItem* parent, const wxString& idName)
{
    return new TextCtrlItem(NewControlArgs(parent, idName).Sizer(0, 0, 0).Size(80, 20, false, true), "text");
}

// The control is linked in both directions: SetParent makes it point to the tool, SetControl makes
// the tool point to it. It is not inserted as a child. The kind passed in has to fit the control,
// because a mismatch is not reported here.
ToolItem* AddControlTool(ToolBarResourceItem& bar, int subKind, WindowItem* control)
{
    auto* tool = new ToolItem(&bar, subKind, "control");
    bar.InsertChild(tool, -1);
    control->SetParent(tool);
    tool->SetControl(control);
    return tool;
}

class ToolControlVersions : public ::testing::TestWithParam<Version>
{
};

}  // namespace

TEST_P(ToolControlVersions, TheControlsRecordIsReadInsideTheTools)
{
    const Version v = GetParam();
    WindowFields stored;
    stored.idName = "ID_TEXT";
    stored.styleNames = {"wxTE_READONLY"};
    menu_test::ToolFields fields;
    // The kind of the tool has to agree with the control in the record, or reading fails. The
    // value 1 in hasControl says that a control follows.
    fields.subKind = "desTextCtrlItem";
    fields.treeName = "wxTextCtrl";
    fields.hasControl = 1;
    // The control is stored with its own tag in front, and its record is written in the same
    // version as the tool around it.
    fields.control = Tagged("TEXTCTRL", ControlRecord(v, "desTextCtrl", stored, TextValue("typed")));

    auto item = Load(Tagged("TOOLBARITEM", menu_test::ToolRecord(v, fields)), v);
    auto* tool = dynamic_cast<ToolItem*>(item.get());
    ASSERT_NE(tool, nullptr);
    auto* text = dynamic_cast<TextCtrlItem*>(tool->GetControl());
    ASSERT_NE(text, nullptr);
    // GetControl() gives whatever the tool holds, while GetEmbeddedControl() gives it only if it
    // fits the tool's kind. Here the two must agree.
    EXPECT_EQ(tool->GetEmbeddedControl(), text);
    EXPECT_EQ(text->GetParent(), tool);
    EXPECT_EQ(tool->GetChildCount(), 0u);  // the control is no child
    EXPECT_EQ(text->value, "typed");
    EXPECT_EQ(text->GetIdName(), "ID_TEXT");

    // What is saved is the stored tool with its control rewritten in the 2.12 layout, holding only
    // what version v could supply.
    menu_test::ToolFields saved = fields;
    saved.control = Tagged("TEXTCTRL", ControlRecord({2, 12}, "desTextCtrl", Normalized(stored.AsReadFrom(v)),
                                                     TextValue("typed")));
    // True for 2.7 and 2.8, where the label is not read and so comes out empty.
    if (!v.LaterThan(2, 8))
        saved.label = "";
    EXPECT_EQ(ItemRecordBytes(*tool), menu_test::ToolRecord({2, 12}, saved));
}

INSTANTIATE_TEST_SUITE_P(Versions, ToolControlVersions, ::testing::ValuesIn(kToolControlVersions), VersionName);

TEST(ToolControl, EveryControlKindRoundTripsAndOnlyItsOwnKindIsAccepted)
{
    ToolBarResourceItem bar("Bar", nullptr);
    const wxArrayString entries = wxSplit("one,two", ',');
    AddControlTool(bar, desTextCtrlItem, ToolControlNewText(nullptr, "ID_TEXT"));
    AddControlTool(bar, desChoiceItem,
                   new ChoiceItem(NewControlArgs(nullptr, "ID_CHOICE").Sizer(0, 0, 0).Size(80, 20, false, true),
                                  entries));
    AddControlTool(bar, desComboBoxItem,
                   new ComboBoxItem(NewControlArgs(nullptr, "ID_COMBO").Sizer(0, 0, 0).Size(80, 20, false, true),
                                    entries));
    AddControlTool(bar, desSpinCtrlItem,
                   new SpinCtrlItem(NewControlArgs(nullptr, "ID_SPIN").Sizer(0, 0, 0).Size(60, 20, false, true)));

    auto copy = Reloaded(bar);
    ASSERT_NE(copy, nullptr);
    // One comparison covers the four kinds of control, as the bar's record contains its tools and
    // their controls.
    EXPECT_EQ(ItemRecordBytes(*copy), ItemRecordBytes(bar));

    // The text control in a choice slot is of another kind than the slot.
    std::unique_ptr<ToolItem> wrong(new ToolItem(nullptr, desChoiceItem, "wxChoice"));
    // SetControl takes the text control although the slot is for a choice. The mismatch shows only
    // in GetEmbeddedControl(), and GetControl() still returns the control, which the records built
    // below rely on.
    wrong->SetControl(ToolControlNewText(wrong.get(), "ID_TEXT"));
    EXPECT_EQ(wrong->GetEmbeddedControl(), nullptr);
    // Saving leaves the control out, so that the record stays readable.
    auto reread = Reloaded(*wrong);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(static_cast<ToolItem*>(reread.get())->GetControl(), nullptr);

    menu_test::ToolFields fields;
    fields.subKind = "desChoiceItem";
    fields.hasControl = 1;
    // The saving code would leave this control out, so the record with the wrong kind has to be
    // put together by hand.
    fields.control = TaggedItemRecordBytes(*wrong->GetControl());
    const ReadBack refused = ReadTagged(Tagged("TOOLBARITEM", menu_test::ToolRecord({2, 12}, fields)));
    // A mismatch fails the whole tool. It is not read as a tool with an empty slot.
    EXPECT_EQ(refused.item, nullptr);
    EXPECT_FALSE(refused.ok);

    // A control among the tool's children instead of in its control field.
    FixtureRecord child({2, 12});
    // The control is placed in the list of children that belongs to the base part of the record.
    child.Base("desToolBarItem", "desTextCtrlItem", "NULL", false, "wxTextCtrl",
               {{"TEXTCTRL", ItemRecordBytes(*wrong->GetControl())}});
    // The tool's remaining fields are written in full, so that the refusal comes from the child
    // and not from a record that ends too soon.
    child.Int(0).Str("").Str("").Int(-1).Str("ID_TOOL").Int(0).Int(0).Int(-1).Int(0).Str("");
    const ReadBack nested = ReadTagged(Tagged("TOOLBARITEM", child.Bytes()));
    EXPECT_EQ(nested.item, nullptr);
    // The text of the error proves that the record was refused for the right reason.
    EXPECT_TRUE(nested.error.Contains("children")) << nested.error;
}

TEST(ToolControl, CppNumbersEachToolBarFromOneTheOthersGoOn)
{
    // Both bars use the same identifier name, so the item number is the only difference to expect
    // between their lines.
    ToolBarResourceItem first("First", nullptr), second("Second", nullptr);
    AddControlTool(first, desTextCtrlItem, ToolControlNewText(nullptr, "ID_TEXT"));
    AddControlTool(second, desTextCtrlItem, ToolControlNewText(nullptr, "ID_TEXT"));

    struct Case
    {
        CodeLanguage language;
        const char* firstLines[2];
        const char* secondLines[2];
    };
    // From a counter of 10000, C++ gives item1 in both bars, since each function starts its own
    // numbers. Python, C# and Perl carry on, with 10001 in the first bar and 10002 in the second.
    const Case cases[] = {
        {CodeLanguage::Cpp,
         {"    wxTextCtrl *item1 = new wxTextCtrl( parent, ID_TEXT, ", "    parent->AddControl( item1 );\n"},
         {"    wxTextCtrl *item1 = new wxTextCtrl( parent, ID_TEXT, ", "    parent->AddControl( item1 );\n"}},
        {CodeLanguage::Python,
         {"    item10001 = wx.TextCtrl( parent, ID_TEXT, ", "    parent.AddControl( item10001 )\n"},
         {"    item10002 = wx.TextCtrl( parent, ID_TEXT, ", "    parent.AddControl( item10002 )\n"}},
        {CodeLanguage::CSharp,
         {"        TextCtrl item10001 = new TextCtrl( parent, ID_TEXT, ", "        parent.AddControl( item10001 );\n"},
         {"        TextCtrl item10002 = new TextCtrl( parent, ID_TEXT, ", "        parent.AddControl( item10002 );\n"}},
        {CodeLanguage::Perl,
         {"    my( $item10001 ) = Wx::TextCtrl->new( $_[0], $main::ID_TEXT, ",
          "    $_[0]->AddControl( $item10001 );\n"},
         {"    my( $item10002 ) = Wx::TextCtrl->new( $_[0], $main::ID_TEXT, ",
          "    $_[0]->AddControl( $item10002 );\n"}},
    };
    for (const Case& c : cases) {
        // One run writes both bars, because the counter must carry over from the first to the
        // second. A new run for each bar would hide the difference this test is about.
        CodeRun run(c.language);
        run.counter = 10000;
        // The order matters: the declarations are evaluated from left to right, so the first bar
        // takes its number before the second.
        const wxString one = run.Write(first), two = run.Write(second);
        for (const char* line : c.firstLines)
            EXPECT_TRUE(one.Contains(line)) << line << "\nin:\n" << one;
        for (const char* line : c.secondLines)
            EXPECT_TRUE(two.Contains(line)) << line << "\nin:\n" << two;
    }
}

TEST(ToolControl, TheToolPassesIdentifiersStylesAndXrcToItsControl)
{
    ToolBarResourceItem bar("Bar", nullptr);
    TextCtrlItem* text = ToolControlNewText(nullptr, "ID_TEXT");
    text->SetStyle(0x0010);  // wxTE_READONLY
    // -1 means that no explicit number is set. The declaration below therefore gets a generated
    // one, 10000, and the name does not yet count as used.
    text->SetIdValue(-1);
    ToolItem* tool = AddControlTool(bar, desTextCtrlItem, text);
    tool->SetIdName("ID_TOOL_ITSELF");  // the slot's own name is not used

    DeclaredNames declared;
    // The one constant is that of the control. ID_TOOL_ITSELF must not appear.
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { CppDeclarations(bar, out, declared); }),
              "const int ID_TEXT = 10000;\nvoid Bar( wxToolBar *parent );\n\n");
    wxArrayString names;
    // The style belongs to the control, so finding its name here shows that the bar asks its tools
    // and a tool asks its control.
    bar.CollectStyleNames(names);
    EXPECT_NE(names.Index("wxTE_READONLY"), wxNOT_FOUND);

    // The control is written alone at the same indent, 4, and the result is pasted into the text
    // expected for the bar. This shows that the control's object stands directly in the toolbar's,
    // with no tool object around it.
    const wxString control = Capture([&](wxTextOutputStream& out) { XrcCode(*text, out, 4); });
    const wxString xrc = Capture([&](wxTextOutputStream& out) { XrcCode(bar, out, 4); });
    EXPECT_EQ(xrc, "<object class=\"wxToolBar\" name=\"Bar\">\n    <margins>2,2</margins>\n"
                   "    <bitmapsize>16,15</bitmapsize>\n" + control + "</object>\n\n");

    ResourceItem group(nullptr);
    EXPECT_FALSE(bar.IsIdNameUsed("ID_TEXT", nullptr));
    // An explicit number makes the name count as used, where -1 did not.
    text->SetIdValue(12);
    EXPECT_TRUE(bar.IsIdNameUsed("ID_TEXT", nullptr));
    EXPECT_FALSE(bar.IsIdNameUsed("ID_TOOL_ITSELF", nullptr));
}
