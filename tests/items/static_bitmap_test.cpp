/*
 * Checks the items for static bitmaps and bitmap buttons, which point at a bitmap inside a named
 * list. In memory the reference follows the bitmap itself; in a record it is the list's name and
 * the bitmap's index, found again by ResolveReferences or by loading a whole document. The
 * generated code calls the list's function with the index, and XRC names an image file made from
 * the same two parts. Without a bitmap, code and XRC fall back to a text or a plain button.
 */
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "items/BitmapListsFolderItem.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/SizerItem.h"
#include "items/StaticBitmapItems.h"
#include "model/Groups.h"
#include "model/ItemFactory.h"
#include "support/TestSupport.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"
#include "window_test_support.h"
#include "support/ItemCode.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The pending reference a saved item carries: (list, index), index -1 for none.
std::pair<wxString, int> SavedReference(const BitmapControlItem& item, const wxString& tag)
{
    // Save writes no tag, so Tagged adds the one by which Load picks the item's class. The
    // reference read back is deliberately left unresolved, which shows exactly what was stored.
    RecordWriter out;
    item.Save(out);
    auto read = Load(Tagged(tag, out.Bytes()), {2, 12});
    // A failed load gives -2, so that it cannot pass for the -1 of an item without a bitmap.
    if (!read)
        return {"", -2};
    const BitmapReference& ref = static_cast<BitmapControlItem*>(read.get())->GetReference();
    return {ref.GetPendingList(), ref.GetPendingIndex()};
}

// A document with the list Icons (four bitmaps), a second list of the same
// name (two bitmaps), and a dialog holding a static bitmap and a bitmap
// button.
class BitmapControls : public ::testing::Test
{
protected:
    CodeOptions options;
    void SetUp() override
    {
        // The base name is the first part of the image paths in XRC: "demo" gives
        // demo_pnx/Icons_3.png.
        options.baseName = "demo";
        icons = AddBitmapList(doc, "Icons", nullptr);
        for (int i = 0; i < 4; ++i)
            icons->InsertChild(new BitmapItem(wxString::Format("b%d", i), icons), -1);
        // The second list has six bitmaps against four in the first, so the indexes 4 and 5 exist
        // only here. The lookup tests use them to prove that the search ends at the first Icons.
        twin = AddBitmapList(doc, "Icons", nullptr);
        for (int i = 0; i < 6; ++i)
            twin->InsertChild(new BitmapItem("t", twin), -1);
        dialog = AddDialog(doc, "Main", nullptr);
        SizerItem* root = dialog->GetRootSizer();
        staticBitmap = new StaticBitmapItem(NewControlArgs(root, "ID_STATICBITMAP"));
        root->InsertChild(staticBitmap, -1);
        button = new BitmapButtonItem(NewControlArgs(root, "ID_BITMAPBUTTON"));
        root->InsertChild(button, -1);
    }

    BitmapItem* Icon(int index) { return icons->GetBitmap(index); }

    // Starts from a fresh counter of 3 on each call, which is why the expected lines name item3
    // however often a test asks.
    wxString Code(BitmapControlItem* item, CodeLanguage language) const
    {
        int counter = 3;
        return WriteCode(*item, language, counter, options);
    }

    ResourceDocument doc;
    BitmapListResourceItem* icons = nullptr;
    BitmapListResourceItem* twin = nullptr;
    DialogResourceItem* dialog = nullptr;
    StaticBitmapItem* staticBitmap = nullptr;
    BitmapButtonItem* button = nullptr;
};

}  // namespace

// With a bitmap, the bitmap class takes a call such as Icons( 2 ) as its argument. Without one,
// the code makes a text or a plain button under the same identifier, so that code which looks the
// control up by it still finds a window.
TEST_F(BitmapControls, CodeCallsTheListFunctionOrWritesThePlaceholder)
{
    const char* const withBitmap[] = {
        "    wxStaticBitmap *item3 = new wxStaticBitmap( parent, ID_STATICBITMAP, Icons( 2 ), wxDefaultPosition, "
        "wxDefaultSize );\n",
        "    item3 = wx.StaticBitmap( parent, ID_STATICBITMAP, Icons( 2 ), wx.DefaultPosition, wx.DefaultSize )\n",
        "        StaticBitmap item3 = new StaticBitmap( parent, ID_STATICBITMAP, Icons( 2 ), "
        "Window.wxDefaultPosition, Window.wxDefaultSize );\n",
        "    my( $item3 ) = Wx::StaticBitmap->new( $_[0], $main::ID_STATICBITMAP, Icons( 2 ), wxDefaultPosition, "
        "wxDefaultSize );\n",
    };
    const char* const placeholder[] = {
        "    wxStaticText *item3 = new wxStaticText( parent, ID_STATICBITMAP, \"No image\", wxDefaultPosition, "
        "wxDefaultSize );\n",
        "    item3 = wx.StaticText( parent, ID_STATICBITMAP, \"No image\", wx.DefaultPosition, wx.DefaultSize )\n",
        "        StaticText item3 = new StaticText( parent, ID_STATICBITMAP, \"No image\", Window.wxDefaultPosition, "
        "Window.wxDefaultSize );\n",
        "    my( $item3 ) = Wx::StaticText->new( $_[0], $main::ID_STATICBITMAP, \"No image\", wxDefaultPosition, "
        "wxDefaultSize );\n",
    };
    // In C++ the button's label is wrapped in wxT, while the text's label above is not.
    const char* const buttonPlaceholder[] = {
        "    wxButton *item3 = new wxButton( parent, ID_BITMAPBUTTON, wxT(\"No image\"), wxDefaultPosition, "
        "wxDefaultSize );\n",
        "    item3 = wx.Button( parent, ID_BITMAPBUTTON, \"No image\", wx.DefaultPosition, wx.DefaultSize )\n",
        "        Button item3 = new Button( parent, ID_BITMAPBUTTON, \"No image\", Window.wxDefaultPosition, "
        "Window.wxDefaultSize );\n",
        "    my( $item3 ) = Wx::Button->new( $_[0], $main::ID_BITMAPBUTTON, \"No image\", wxDefaultPosition, "
        "wxDefaultSize );\n",
    };
    // The placeholders are compared first, while neither control has a bitmap; after SetBitmap
    // they can no longer be seen.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Code(staticBitmap, kCodeLanguages[i]), placeholder[i]);
        EXPECT_EQ(Code(button, kCodeLanguages[i]), buttonPlaceholder[i]);
    }
    staticBitmap->SetBitmap(Icon(2));
    button->SetBitmap(Icon(0));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Code(staticBitmap, kCodeLanguages[i]), withBitmap[i]);
    EXPECT_EQ(Code(button, CodeLanguage::Python),
              "    item3 = wx.BitmapButton( parent, ID_BITMAPBUTTON, Icons( 0 ), wx.DefaultPosition, wx.DefaultSize )\n");
}

// A custom class replaces wxStaticBitmap in the code, but not the text that stands in for it: a
// class made for bitmaps could not take a label in place of its bitmap argument. Once a bitmap is
// set, MyBitmap appears.
TEST_F(BitmapControls, CustomClassOnlyOnTheBitmapControl)
{
    staticBitmap->Settings().customClass = true;
    staticBitmap->Settings().customClassName = "MyBitmap";
    EXPECT_TRUE(Code(staticBitmap, CodeLanguage::Cpp).StartsWith("    wxStaticText *item3 = new wxStaticText( "));
    const wxString xrc = Capture([&](wxTextOutputStream& out) { XrcCode(*staticBitmap, out, 4, options); });
    // XRC makes the custom class through its real base, which the loader's
    // text handler would assert on; it shows no bitmap then.
    EXPECT_TRUE(xrc.StartsWith("    <object class=\"wxStaticBitmap\" subclass=\"MyBitmap\" ")) << xrc;
    EXPECT_FALSE(xrc.Contains("<label>")) << xrc;
    staticBitmap->SetBitmap(Icon(1));
    EXPECT_TRUE(Code(staticBitmap, CodeLanguage::Cpp).StartsWith("    MyBitmap *item3 = new MyBitmap( parent, "));
    EXPECT_TRUE(Code(staticBitmap, CodeLanguage::Perl).StartsWith("    my( $item3 ) = MyBitmap->new( $_[0], "));
}

TEST_F(BitmapControls, XrcNamesTheExportedFile)
{
    // Called anew for each expectation, so that it reflects the item's settings at that moment;
    // the styles change halfway through the test.
    const auto common = [](WindowItem* item) {
        return CaptureStream([&](CodeStream& out) {
            item->WriteXrcSize(out, 8);
            item->WriteXrcAttributes(out, 8);
        });
    };
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { XrcCode(*staticBitmap, out, 4, options); }),
              "    <object class=\"wxStaticText\" name=\"ID_STATICBITMAP\">\n" + common(staticBitmap) +
                  "        <label>no image</label>\n"
                  "    </object>\n");
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { XrcCode(*button, out, 4, options); }),
              "    <object class=\"wxButton\" name=\"ID_BITMAPBUTTON\">\n" + common(button) +
                  "        <label>no image</label>\n"
                  "    </object>\n");

    staticBitmap->SetBitmap(Icon(3));
    button->SetBitmap(Icon(1));
    // Both controls get the same style, but only the static bitmap is expected to add a style line
    // of its own after the common part.
    staticBitmap->SetStyle(0x10);
    button->SetStyle(0x10);
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { XrcCode(*staticBitmap, out, 4, options); }),
              "    <object class=\"wxStaticBitmap\" name=\"ID_STATICBITMAP\">\n" + common(staticBitmap) +
                  "        <style>" + staticBitmap->StyleText(CodeLanguage::Cpp) + "</style>\n"
                  "        <bitmap>demo_pnx/Icons_3.png</bitmap>\n"
                  "    </object>\n");
    // The path joins the base name, "_pnx/", the list's name and the bitmap's index in the list:
    // demo, Icons and 1 give demo_pnx/Icons_1.png.
    EXPECT_EQ(Capture([&](wxTextOutputStream& out) { XrcCode(*button, out, 4, options); }),
              "    <object class=\"wxBitmapButton\" name=\"ID_BITMAPBUTTON\">\n" + common(button) +
                  "        <bitmap>demo_pnx/Icons_1.png</bitmap>\n"
                  "    </object>\n");
}

TEST_F(BitmapControls, ReferenceFollowsTheBitmapWithinItsList)
{
    BitmapItem* moving = Icon(3);
    staticBitmap->SetBitmap(moving);
    EXPECT_EQ(SavedReference(*staticBitmap, "STATICBITMAP"), std::make_pair(wxString("Icons"), 3));
    // From position 3 to position 1.
    icons->DetachChild(moving);
    // The order is now b0, b3, b1, b2. The short time outside the list does not lose the
    // reference, and the saved index is the place at the time of saving, 1 and no longer 3.
    icons->InsertChild(moving, 1);
    EXPECT_EQ(staticBitmap->GetBitmap(), moving);
    EXPECT_EQ(SavedReference(*staticBitmap, "STATICBITMAP"), std::make_pair(wxString("Icons"), 1));
    EXPECT_NE(Code(staticBitmap, CodeLanguage::Cpp).Find("Icons( 1 )"), wxNOT_FOUND);
    // A renamed list is called by its new name.
    icons->SetFunctionName("Pictures");
    // The name is taken from the list when the code is written, not copied when the bitmap is set.
    EXPECT_NE(Code(staticBitmap, CodeLanguage::Python).Find("Pictures( 1 )"), wxNOT_FOUND);
}

TEST_F(BitmapControls, ReferenceGoneShowsNoImage)
{
    button->SetBitmap(Icon(2));
    EXPECT_FALSE(doc.IsBitmapUnreferenced(Icon(2)));
    EXPECT_TRUE(doc.IsBitmapUnreferenced(Icon(1)));
    // Asked about null, the button answers that it is unreferenced even though it holds a bitmap.
    EXPECT_TRUE(button->IsBitmapUnreferenced(nullptr));

    // Undo of the bitmap's addition deletes it: the button no longer shows
    // it, and saves no reference.
    icons->DeleteChild(Icon(2));
    // After the deletion the old b3 moves up to index 2. A reference kept as a mere index would
    // now show that bitmap; the button must show none.
    EXPECT_EQ(button->GetBitmap(), nullptr);
    EXPECT_NE(Code(button, CodeLanguage::Cpp).Find("wxT(\"No image\")"), wxNOT_FOUND);
    EXPECT_EQ(SavedReference(*button, "BITMAPBUTTON"), std::make_pair(wxString(), -1));

    // A bitmap taken out of its list (cut, kept elsewhere) counts as gone too.
    staticBitmap->SetBitmap(Icon(0));
    // DetachChild hands the bitmap over without freeing it, so the test has to own it. It still
    // exists here, and yet the control reports no bitmap, because it is in no list.
    std::unique_ptr<ResourceItem> detached(icons->DetachChild(Icon(0)));
    EXPECT_EQ(staticBitmap->GetBitmap(), nullptr);
}

// Builds records by hand, so that names and indexes can be tried which no control of the fixture
// would save. Name and case must match exactly, and an index past the end gives null.
TEST_F(BitmapControls, ResolutionTakesTheFirstListOfTheName)
{
    struct Case
    {
        wxString list;
        int index;
        BitmapItem* expected;
    };
    const Case cases[] = {
        {"Icons", 1, Icon(1)},
        {"Icons", 5, nullptr},  // past the end of the first Icons; the second is not looked at
        {"icons", 0, nullptr},
        {"Nope", 0, nullptr},
    };
    for (const Case& c : cases) {
        RecordWriter own;
        // The index comes first in the record and the list's name second.
        own.WriteInt32(c.index);
        own.WriteString(c.list);
        auto read = Load(Tagged("STATICBITMAP", ControlRecord({2, 12}, "desStaticBitmap", WindowFields(), own.Bytes())),
                               {2, 12});
        ASSERT_TRUE(read);
        // Load alone leaves only the pending name and index; GetBitmap has a result to give only
        // after this step.
        read->ResolveReferences(doc);
        EXPECT_EQ(static_cast<StaticBitmapItem*>(read.get())->GetBitmap(), c.expected) << c.list << c.index;
    }
}

TEST_F(BitmapControls, LoadedDocumentKeepsTheReferences)
{
    staticBitmap->SetBitmap(Icon(2));
    // The first Icons ends at index 3, so a lookup by name with index 4 finds nothing there and
    // must not go on to the second list.
    button->SetBitmap(twin->GetBitmap(4));  // the second Icons list: lost on reload
    wxString error;
    std::unique_ptr<ResourceDocument> loaded = ResourceDocument::LoadFromBytes(doc.SaveToBytes(), "x.pnx", &error);
    ASSERT_TRUE(loaded) << error;
    auto* root = static_cast<DialogResourceItem*>(loaded->dialogs->GetChild(0))->GetRootSizer();
    auto* bitmapCopy = dynamic_cast<StaticBitmapItem*>(root->GetChild(0));
    auto* buttonCopy = dynamic_cast<BitmapButtonItem*>(root->GetChild(1));
    ASSERT_TRUE(bitmapCopy && buttonCopy);
    auto* iconsCopy = static_cast<BitmapListResourceItem*>(loaded->bitmapLists->GetChild(0));
    // The result must be the bitmap of the loaded document at the same index, a different object
    // from the fixture's.
    EXPECT_EQ(bitmapCopy->GetBitmap(), iconsCopy->GetBitmap(2));
    EXPECT_EQ(buttonCopy->GetBitmap(), nullptr);
}

// Both kinds share one layout: the common control fields, then the index, then the list's name
// only if there is a bitmap. Index 0 is a real bitmap and has a name; -1 has none.
TEST(BitmapControlRecord, RecordsHoldAnEmptyStyleListAndTheReference)
{
    struct Case
    {
        const char* tag;
        const char* kind;
        int index;
        bool hasName;
    };
    const Case cases[] = {
        {"STATICBITMAP", "desStaticBitmap", -1, false},
        {"STATICBITMAP", "desStaticBitmap", 2, true},
        {"BITMAPBUTTON", "desBitmapButton", -1, false},
        {"BITMAPBUTTON", "desBitmapButton", 0, true},
    };
    // The layout is the same in these three versions, so unlike the splitter's record it needs no
    // version check.
    for (const Version v : {Version{1, 2}, Version{2, 8}, Version{2, 12}}) {
        for (const Case& c : cases) {
            RecordWriter own;
            own.WriteInt32(c.index);
            if (c.hasName)
                own.WriteString("Icons");
            WindowFields fields;
            fields.styleNames = {"wxWHATEVER"};  // no style of its own: read as 0
            auto item = Load(Tagged(c.tag, ControlRecord(v, c.kind, fields, own.Bytes())), v);
            ASSERT_TRUE(item) << c.tag;
            auto* control = dynamic_cast<BitmapControlItem*>(item.get());
            ASSERT_TRUE(control);
            EXPECT_EQ(control->GetStyle(), 0);
            EXPECT_EQ(control->GetReference().GetPendingIndex(), c.index);
            EXPECT_EQ(control->GetReference().GetPendingList(), c.hasName ? "Icons" : "");
            EXPECT_EQ(control->GetBitmap(), nullptr);

            // Unresolved, it saves no reference; the style list stays empty.
            control->SetStyle(0x20);
            RecordWriter out;
            control->Save(out);
            // The expected end of the record, two integers of four bytes. A style name or a list
            // name written by mistake would change these last eight bytes.
            RecordWriter expected;
            expected.WriteInt32(0);   // style names
            expected.WriteInt32(-1);  // no bitmap
            // Only the end is compared, so the common fields before it may vary. The size is
            // checked first because on a shorter record the subtraction would wrap round and
            // substr would throw.
            EXPECT_TRUE(out.Bytes().size() >= 8 && out.Bytes().substr(out.Bytes().size() - 8) == expected.Bytes());
        }
    }
}
