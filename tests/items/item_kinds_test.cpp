// The registration table of the item kinds against what the factory builds:
// every item of the example document, which holds each kind at least once,
// is found by its row, keeps its tag and type through a save and a load, and
// carries the row's style table and class.
#include "items/BitmapListsFolderItem.h"
#include "items/ItemKinds.h"
#include "items/ToolItem.h"
#include "items/WindowItem.h"
#include "model/FlagTable.h"
#include "model/Groups.h"
#include "model/ItemFactory.h"
#include "model/Record.h"
#include "model/ResourceDocument.h"
#include "support/TestSupport.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace {

// Every item of the document: the groups, everything below them and the
// controls that tools hold.
void ForEachItem(const ResourceDocument& doc, const std::function<void(const ResourceItem&)>& visit)
{
    std::function<void(const ResourceItem&)> walk = [&](const ResourceItem& item) {
        visit(item);
        if (auto* tool = dynamic_cast<const ToolItem*>(&item))
            if (tool->GetControl())
                walk(*tool->GetControl());
        for (const ResourceItem* child : item.GetChildren())
            walk(*child);
    };
    for (const ResourceItem* group : {static_cast<const ResourceItem*>(doc.dialogs.get()),
                                      static_cast<const ResourceItem*>(doc.bitmapLists.get()),
                                      static_cast<const ResourceItem*>(doc.stringLists.get()),
                                      static_cast<const ResourceItem*>(doc.cppSources.get()),
                                      static_cast<const ResourceItem*>(doc.pythonSources.get()),
                                      static_cast<const ResourceItem*>(doc.perlSources.get()),
                                      static_cast<const ResourceItem*>(doc.csSources.get()),
                                      static_cast<const ResourceItem*>(doc.menuBars.get()),
                                      static_cast<const ResourceItem*>(doc.toolBars.get())})
        walk(*group);
}

}  // namespace

TEST(ItemKinds, EveryRowMatchesWhatTheFactoryBuilds)
{
    wxString error;
    std::unique_ptr<ResourceDocument> doc = ResourceDocument::Load(SourceDir() + "/examples/demo.pnx", &error);
    ASSERT_TRUE(doc) << error;

    std::set<const ItemKindRow*> met;
    ForEachItem(*doc, [&](const ResourceItem& item) {
        const ItemKindRow* row = FindItemKind(item);
        ASSERT_NE(row, nullptr) << item.GetName();
        SCOPED_TRACE(row->tag);
        met.insert(row);
        EXPECT_EQ(TagOf(item), row->tag);

        auto* window = dynamic_cast<const WindowItem*>(&item);
        if (window) {
            ASSERT_NE(row->styles, nullptr);
            EXPECT_EQ(&window->GetStyleTable(), &row->styles());
            if (row->className) {
                EXPECT_EQ(item.GetName(), row->className);
            }
        } else {
            EXPECT_EQ(row->styles, nullptr);
        }

        if (!row->create)
            return;
        std::unique_ptr<ResourceItem> copy = Reloaded(item);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetKind(), item.GetKind());
        EXPECT_EQ(copy->GetSubKind(), item.GetSubKind());
        EXPECT_EQ(copy->GetControlKind(), item.GetControlKind());
        EXPECT_EQ(FindItemKind(*copy), row);
        // References to bitmaps and dialogs are kept by name until resolved.
        copy->ResolveReferences(*doc);
        EXPECT_TRUE(ItemRecordBytes(*copy) == ItemRecordBytes(item));
    });

    // Only the groups the document reads itself and the string lists, which
    // no document fills, have no creator; every other row is in the example.
    for (const ItemKindRow& row : RegisteredItemKinds())
        if (row.create) {
            EXPECT_EQ(met.count(&row), 1u) << row.tag << " is not in examples/demo.pnx";
        }
}

TEST(ItemKinds, RowsAreOneTypeEachAndShareOneCreatorPerTag)
{
    for (const ItemKindRow& row : RegisteredItemKinds()) {
        SCOPED_TRACE(row.tag);
        EXPECT_EQ(FindItemKind(row.kind, row.subKind, row.controlKind), &row);
        for (const ItemKindRow& other : RegisteredItemKinds())
            if (wxString(other.tag) == row.tag) {
                EXPECT_EQ(other.create, row.create);
            }

        // The stored names of the three levels.
        EXPECT_NE(KindNames().FindByValue(row.kind), nullptr);
        if (row.subKind != 0) {
            EXPECT_NE(SubKindNames().FindByValue(row.subKind), nullptr);
        }
        const bool control = row.kind == desElement && row.subKind == desControl;
        EXPECT_EQ(row.controlKindName != nullptr, control);
        EXPECT_EQ(row.styles != nullptr, control);
        if (control) {
            const FlagTableEntry* name = ControlKindNames().FindByValue(row.controlKind);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->name, row.controlKindName);
        }
    }
}
