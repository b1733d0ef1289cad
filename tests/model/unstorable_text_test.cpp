// Text of a document that its ISO-8859-15 resource file can't hold: which
// items a save names to the user, and which characters.
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/LabelItems.h"
#include "items/MenuBarItem.h"
#include "items/MenuEntryItem.h"
#include "items/SizerItem.h"
#include "items/ToolBarItem.h"
#include "items/ToolItem.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "model/UnstorableText.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const wxString kUnstorableTextJapanese = wxString::FromUTF8("\xe6\x97\xa5\xe6\x9c\xac");  // two ideographs
const wxString kPolishL = wxString::FromUTF8("\xc5\x82");
const wxString kUnstorableTextEmDash = wxString::FromUTF8("\xe2\x80\x94");
const wxString kLatin9 = wxString::FromUTF8("Gr\xc3\xb6\xc3\x9f" "e \xe2\x82\xac");  // all storable

// A dialog "Main" with a static box sizer "box" holding a static text and
// a button, a menubar with one entry and a toolbar with one tool; every
// text Latin-9 until a case changes one.
struct UnstorableTextFixture
{
    std::unique_ptr<ResourceDocument> doc = std::make_unique<ResourceDocument>();
    SizerItem* box = nullptr;
    StaticTextItem* text = nullptr;
    ButtonItem* button = nullptr;
    MenuEntryItem* entry = nullptr;
    ToolItem* tool = nullptr;

    UnstorableTextFixture()
    {
        SizerItem* root = AddDialog(*doc, "Main", nullptr)->GetRootSizer();
        box = new SizerItem(desVStaticBoxSizer, root, 0, SizerGrow, 5);
        box->label = kLatin9;
        root->InsertChild(box, -1);
        text = new StaticTextItem(NewControlArgs(box, "ID_TEXT"), kLatin9);
        box->InsertChild(text, -1);
        button = new ButtonItem(NewControlArgs(box, "ID_BUTTON"), "OK");
        box->InsertChild(button, -1);
        MenuBarResourceItem* bar = AddMenuBar(*doc, "Menus", nullptr, false);
        entry = new MenuEntryItem(bar);
        entry->SetLabel(kLatin9);
        bar->InsertChild(entry, -1);
        ToolBarResourceItem* tools = AddToolBar(*doc, "Tools", nullptr, false);
        tool = new ToolItem(tools, desButtonItem, "Button");
        tools->InsertChild(tool, -1);
    }
};

}  // namespace

TEST(UnstorableText, NamesTheItemsWhoseOwnTextIsLostInDocumentOrder)
{
    {
        UnstorableTextFixture f;
        EXPECT_TRUE(FindUnstorableText(*f.doc).empty());
        f.doc->SaveToBytes();
        EXPECT_FALSE(f.doc->HadReplacements());
    }
    {
        // The tool comes after the menu entry in the file, and the box's
        // own label is named beside the text inside it.
        UnstorableTextFixture f;
        f.tool->SetShortHelp(kUnstorableTextEmDash);
        f.entry->SetLabel(kPolishL);
        f.text->label = kUnstorableTextJapanese + kPolishL;
        f.box->label = kUnstorableTextJapanese;
        const UnstorableText found = FindUnstorableText(*f.doc);
        const std::vector<const ResourceItem*> expected = {f.box, f.text, f.entry, f.tool};
        EXPECT_EQ(found.items, expected);
        EXPECT_EQ(found.characters, kUnstorableTextJapanese + kPolishL + kUnstorableTextEmDash);
        EXPECT_FALSE(found.outputOptions);
        EXPECT_EQ(ItemPathText(*f.text), "Main > wxBoxSizer V > wxStaticBoxSizer V > wxStaticText");
    }
    {
        // A text inside a box whose own label fits: only the text.
        UnstorableTextFixture f;
        f.text->label = kUnstorableTextEmDash;
        EXPECT_EQ(FindUnstorableText(*f.doc).items, std::vector<const ResourceItem*>{f.text});
    }
    {
        // The custom code of the output options is no item.
        UnstorableTextFixture f;
        f.doc->perlCustomSource = "# " + kUnstorableTextJapanese;
        const UnstorableText found = FindUnstorableText(*f.doc);
        EXPECT_TRUE(found.items.empty());
        EXPECT_TRUE(found.outputOptions);
        EXPECT_EQ(found.characters, kUnstorableTextJapanese);
    }
}
