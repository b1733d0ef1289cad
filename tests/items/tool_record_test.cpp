// Records of toolbars and tools: every format version that changed them is
// read, bitmap references are resolved or dropped, and a tool holds only the
// control its kind names.
#include "items/BitmapListsFolderItem.h"
#include "items/ButtonItems.h"
#include "items/DocumentBuilding.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "menu_test_support.h"
#include "model/Groups.h"
#include "model/ItemFactory.h"
#include "model/ResourceDocument.h"

#include <gtest/gtest.h>

#include <memory>

using namespace menu_test;

namespace {

// Toolbars exist from 2.7; the tools' label came after 2.8.
const Version kToolVersions[] = {{2, 7}, {2, 8}, {2, 9}, {2, 12}};

// The list Icons holds two bitmaps, so only the indexes 0 and 1 can be resolved. It has to be both
// given its parent and inserted, as InsertChild is not relied on to set the parent.
std::unique_ptr<ResourceDocument> ToolRecordDocumentWithIcons()
{
    auto doc = std::make_unique<ResourceDocument>();
    BitmapListResourceItem* list = MakeBitmapList("Icons", 2);
    list->SetParent(doc->bitmapLists.get());
    doc->bitmapLists->InsertChild(list, -1);
    return doc;
}

// One set of four tools serves both as the input and as the expected output. Record() writes the
// fields for a given version, and Saved() gives the fields as they should be after reading that
// version and saving again.
struct ToolRecordFixture
{
    ToolFields button, toggle, separator, slot;

    ToolRecordFixture()
    {
        // Fields not set here keep the defaults of ToolFields, from which the test expects a
        // button named Button with the label Open and the identifier ID_TOOL.
        button.bitmapIndex = 0;
        button.bitmapList = "Icons";
        // Flags are stored as numbers, and anything but 0 counts as set. Odd values such as 9 here
        // and 2 below show that saving turns them into 1.
        button.noTranslate = 9;
        toggle.subKind = "desToggleButtonItem";
        toggle.treeName = "ToggleButton";
        toggle.toggled = 2;
        toggle.disabled = 1;
        toggle.idValue = 77;
        toggle.idName = "wxID_SAVE";
        toggle.label = "Save";
        separator.subKind = "desSpaceItem";
        separator.treeName = "Spacer";
        // A control tool whose control is missing, and a has-control value
        // other than 1, which means none.
        slot.subKind = "desChoiceItem";
        slot.treeName = "wxChoice";
        slot.hasControl = 2;
    }

    // The order button, toggle, separator, slot matters, because the test reads the tools by index
    // from 0 to 3.
    std::string Record(Version v, int width, int height, int margin) const
    {
        return ToolBarRecord(v, "MyToolBarFunc", width, height, margin,
                             {{"TOOLBARITEM", ToolRecord(v, button)},
                              {"TOOLBARITEM", ToolRecord(v, toggle)},
                              {"TOOLBARITEM", ToolRecord(v, separator)},
                              {"TOOLBARITEM", ToolRecord(v, slot)}});
    }

    // The stored fields are changed on a copy, so the original can still be written as it was. A
    // flag of 9 or 2 becomes 1, the hasControl value 2 becomes 0, and the label is cleared for
    // versions that had none.
    ToolRecordFixture Saved(Version v) const
    {
        ToolRecordFixture f = *this;
        // The lists hold pointers, so the loops change the members of f itself and not copies of
        // them.
        for (ToolFields* t : {&f.button, &f.toggle, &f.separator, &f.slot}) {
            for (int* flag : {&t->toggled, &t->disabled, &t->noTranslate})
                *flag = *flag != 0;
            t->hasControl = 0;
            if (!v.LaterThan(2, 8))
                t->label = "";
        }
        return f;
    }
};

class ToolRecordVersions : public ::testing::TestWithParam<Version>
{
};

}  // namespace

TEST_P(ToolRecordVersions, ReadsTheFieldsTheVersionHoldsAndSavesTheCurrentLayout)
{
    const Version v = GetParam();
    const ToolRecordFixture stored;
    // 24, 22 and 3 differ from the 16, 15 and 2 of a new toolbar, so a field that was skipped in
    // reading would show.
    auto item = Load(Tagged("TOOLBAR", stored.Record(v, 24, 22, 3)), v);
    auto* bar = dynamic_cast<ToolBarResourceItem*>(item.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetFunctionName(), "MyToolBarFunc");
    EXPECT_EQ(bar->GetBitmapWidth(), 24);
    EXPECT_EQ(bar->GetBitmapHeight(), 22);
    EXPECT_EQ(bar->GetMargin(), 3);
    EXPECT_EQ(bar->GetImage(), 10);
    EXPECT_EQ(bar->GetExpandedImage(), 10);

    const std::vector<ToolItem*> tools = bar->GetTools();
    ASSERT_EQ(tools.size(), 4u);
    ToolItem* button = tools[0];
    EXPECT_EQ(button->GetName(), "Button");
    EXPECT_TRUE(button->IsButton());
    EXPECT_EQ(button->GetShortHelp(), "Open file");
    EXPECT_EQ(button->GetLongHelp(), "Opens a file");
    EXPECT_EQ(button->GetIdValue(), -1);
    EXPECT_EQ(button->GetIdName(), "ID_TOOL");
    EXPECT_TRUE(button->GetNoTranslate());
    // Records of 2.7 and 2.8 carry no label, so it must come back empty, not with some text made
    // up for it.
    EXPECT_EQ(button->GetLabel(), v.LaterThan(2, 8) ? "Open" : "");
    ToolItem* toggle = tools[1];
    EXPECT_TRUE(toggle->IsToggleButton());
    EXPECT_TRUE(toggle->IsToggled());
    EXPECT_TRUE(toggle->IsDisabled());
    EXPECT_EQ(toggle->GetIdValue(), 77);
    EXPECT_TRUE(tools[2]->IsSeparator());
    EXPECT_TRUE(tools[3]->IsControlKind());
    // The stored hasControl is 2, which counts as no control. The tool still keeps its kind.
    EXPECT_EQ(tools[3]->GetControl(), nullptr);
    // The separator has an image of its own, 5. The slot for a control shares 2 with the buttons.
    const int images[] = {2, 2, 5, 2};
    for (size_t i = 0; i < tools.size(); ++i) {
        EXPECT_EQ(tools[i]->GetImage(), images[i]) << i;
        EXPECT_EQ(tools[i]->GetExpandedImage(), -1) << i;
    }

    // Reading alone gives no bitmap, since a record holds only a list name and an index. The
    // document is needed to find the item itself.
    EXPECT_EQ(button->GetBitmap(), nullptr);
    auto doc = ToolRecordDocumentWithIcons();
    bar->ResolveReferences(*doc);
    BitmapItem* icon = static_cast<BitmapListResourceItem*>(doc->bitmapLists->GetChild(0))->GetBitmap(0);
    EXPECT_EQ(button->GetBitmap(), icon);
    // The bar must report the bitmap as in use once the button points to it.
    EXPECT_FALSE(bar->IsBitmapUnreferenced(icon));

    // Saving has to come after ResolveReferences: a reference that is not resolved to a bitmap is
    // saved with the index -1, and the expected record still has index 0.
    EXPECT_EQ(ItemRecordBytes(*bar), stored.Saved(v).Record({2, 12}, 24, 22, 3));
}

INSTANTIATE_TEST_SUITE_P(Versions, ToolRecordVersions, ::testing::ValuesIn(kToolVersions), VersionName);

TEST(ToolRecord, AReferenceThatFindsNoBitmapIsDroppedOnSave)
{
    // Three ways to miss: a list that does not exist, a name that differs only in case, and an
    // index of 5 in a list of two bitmaps.
    for (const auto& ref : {std::make_pair("Missing", 0), std::make_pair("ICONS", 0), std::make_pair("Icons", 5)}) {
        ToolFields fields;
        fields.bitmapList = ref.first;
        fields.bitmapIndex = ref.second;
        auto item = Load(Tagged("TOOLBARITEM", ToolRecord({2, 12}, fields)), {2, 12});
        ASSERT_NE(item, nullptr);
        auto doc = ToolRecordDocumentWithIcons();
        item->ResolveReferences(*doc);
        auto* tool = static_cast<ToolItem*>(item.get());
        EXPECT_EQ(tool->GetBitmap(), nullptr) << ref.first;
        ToolFields saved = fields;
        // Only the index is reset. The name of the list is saved as it was read.
        saved.bitmapIndex = -1;
        EXPECT_EQ(ItemRecordBytes(*tool), ToolRecord({2, 12}, saved)) << ref.first;
    }
}

TEST(ToolRecord, NewToolsAndToolbarsRoundTrip)
{
    ResourceDocument doc;
    ToolBarResourceItem* bar = AddToolBar(doc, "MyToolBarFunc", nullptr, false);
    EXPECT_EQ(doc.toolBars->GetChild(0), bar);
    EXPECT_EQ(bar->GetName(), "MyToolBarFunc");
    EXPECT_EQ(bar->GetBitmapWidth(), 16);
    EXPECT_EQ(bar->GetBitmapHeight(), 15);
    EXPECT_EQ(bar->GetMargin(), 2);
    EXPECT_EQ(TagOf(*bar), "TOOLBAR");
    // Adding the toolbar must also reserve its function name in the document, so that nothing else
    // can take it.
    EXPECT_FALSE(doc.IsFunctionNameFree("MyToolBarFunc"));

    const struct
    {
        int subKind;
        const char* name;
        int image;
    } kinds[] = {{desSpaceItem, "Spacer", 5}, {desButtonItem, "Button", 2}, {desToggleButtonItem, "ToggleButton", 2},
                 {desTextCtrlItem, "wxTextCtrl", 2}};
    // The text control tool is added without a control, so the round trip below also covers an
    // empty slot.
    for (const auto& k : kinds) {
        auto* tool = new ToolItem(bar, k.subKind, k.name);
        EXPECT_EQ(tool->GetName(), k.name);
        EXPECT_EQ(tool->GetIdName(), "ID_TOOL");
        EXPECT_EQ(tool->GetIdValue(), -1);
        EXPECT_EQ(tool->GetImage(), k.image);
        EXPECT_EQ(tool->GetControl(), nullptr);
        EXPECT_EQ(TagOf(*tool), "TOOLBARITEM");
        bar->InsertChild(tool, -1);
    }
    auto copy = Reloaded(*bar);
    ASSERT_NE(copy, nullptr);
    // Equal bytes show that the four tools kept their order and fields as well as the bar's own
    // values.
    EXPECT_EQ(ItemRecordBytes(*copy), ItemRecordBytes(*bar));
}

// A name counts as used only once its tool has an explicit number: with the starting value -1 it
// is free, with 3 it is taken. The second argument names an item to leave out of the search, so a
// tool does not clash with its own name.
TEST(ToolRecord, ExplicitIdentifierNamesAreTakenAcrossTheDocument)
{
    ResourceDocument doc;
    ToolBarResourceItem* bar = AddToolBar(doc, "Bar", nullptr, false);
    auto* tool = new ToolItem(bar, desButtonItem, "Button");
    bar->InsertChild(tool, -1);
    EXPECT_FALSE(doc.IsIdNameUsed("ID_TOOL", nullptr));
    tool->SetIdValue(3);
    EXPECT_TRUE(doc.IsIdNameUsed("ID_TOOL", nullptr));
    EXPECT_FALSE(doc.IsIdNameUsed("ID_TOOL", tool));
}

TEST(ToolRecord, AToolHoldsOnlyTheControlItsKindNames)
{
    // A button control is no tool's control, and a button tool holds none.
    WindowItem* buttonItem = new ButtonItem(NewControlArgs(nullptr, "ID_B").Sizer(0, 0, 0), "B");
    RecordWriter control;
    // The tag has to come before the fields, because the reader uses it to choose which class to
    // create.
    WriteItemTag(control, *buttonItem);
    buttonItem->Save(control);
    delete buttonItem;
    // The three kinds are a tool for another control, a button and a separator. Each must refuse
    // the button control, although the records are otherwise complete.
    for (const char* subKind : {"desTextCtrlItem", "desButtonItem", "desSpaceItem"}) {
        ToolFields fields;
        fields.subKind = subKind;
        fields.hasControl = 1;
        fields.control = control.Bytes();
        // The reader is used directly here because two results matter: no item is returned, and
        // the stream is marked as failed so that a caller reading on can tell.
        RecordReader in(Tagged("TOOLBARITEM", ToolRecord({2, 12}, fields)));
        EXPECT_EQ(CreateItemFromStream(nullptr, in), nullptr) << subKind;
        EXPECT_FALSE(in.Ok()) << subKind;
    }
    // A tool of a kind no tool has.
    ToolFields fields;
    // This is a kind of menu item. It must fail like a wrong control does, and not fall back to a
    // plain button.
    fields.subKind = "desMenuItemNormal";
    RecordReader in(Tagged("TOOLBARITEM", ToolRecord({2, 12}, fields)));
    EXPECT_EQ(CreateItemFromStream(nullptr, in), nullptr);
    EXPECT_FALSE(in.Ok());
}

TEST(ToolRecord, CutShortRecordsAreRejected)
{
    // The bar holds one tool with default fields, so a cut can fall inside the nested tool as well
    // as in the bar.
    const std::string whole =
        Tagged("TOOLBAR", ToolBarRecord({2, 12}, "Bar", 16, 15, 2, {{"TOOLBARITEM", ToolRecord({2, 12}, {})}}));
    // The cuts run from one byte short of the end to only 25 bytes from the start. The cast on 25
    // is needed because the values in the list must have one type.
    for (size_t cut : {whole.size() - 1, whole.size() - 13, whole.size() / 2, size_t(25)}) {
        RecordReader in(whole.substr(0, cut));
        EXPECT_EQ(CreateItemFromStream(nullptr, in), nullptr) << cut;
        // A cut record must also leave the reader marked as failed, so that missing bytes are not
        // taken for an ordinary end.
        EXPECT_FALSE(in.Ok());
    }
}
