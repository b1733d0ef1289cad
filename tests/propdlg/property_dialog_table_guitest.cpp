// The one table of element kind -> property dialog: each registered kind
// gets its dialog, everything else none.
#include "propdlg_test_support.h"

#include "items/ButtonItems.h"
#include "items/ForeignControlItem.h"
#include "items/SpacerItem.h"
#include "propdlg/ForeignControlPropertyDialog.h"
#include "propdlg/PropertyDialogs.h"
#include "propdlg/SizerPropertyDialog.h"
#include "propdlg/SpacerPropertyDialog.h"

#include <functional>

using namespace propdlg;

class PropertyDialogTableTest : public PropertyDialogTest
{
};

TEST_F(PropertyDialogTableTest, EachKindOpensItsDialog)
{
    struct Case
    {
        const char* name;
        ResourceItem* element;
        std::function<bool(wxDialog*)> isExpected;
    };
    const auto sizerDialog = [](wxDialog* d) { return dynamic_cast<SizerPropertyDialog*>(d) != nullptr; };
    std::vector<Case> cases = {
        {"spacer", Add(new SpacerItem(desSpace, root, 0, 0, 5)),
         [](wxDialog* d) { return dynamic_cast<SpacerPropertyDialog*>(d) != nullptr; }},
        {"foreign control", Add(new ForeignControlItem(NewControlArgs(root, "ID_FOREIGN"))),
         [](wxDialog* d) { return dynamic_cast<ForeignControlPropertyDialog*>(d) != nullptr; }},
        {"root sizer", root, sizerDialog},
    };
    for (int subKind = desVBoxSizer; subKind <= desFlexGridSizer; ++subKind)
        cases.push_back({"sizer", Add(new SizerItem(subKind, root, 0, 0, 5)), sizerDialog});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.element->GetSubKind());
        EXPECT_TRUE(HasPropertyDialog(*c.element));
        std::unique_ptr<wxDialog> dialog = CreatePropertyDialog(nullptr, *c.element, context);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(c.isExpected(dialog.get()));
    }
    EXPECT_TRUE(undo.empty());
}

TEST_F(PropertyDialogTableTest, NodesThatAreNoElementsOpenNothing)
{
    for (ResourceItem* item : {static_cast<ResourceItem*>(dialog), &doc->Dialogs(), &doc->MenuBars()}) {
        SCOPED_TRACE(item->GetName());
        EXPECT_FALSE(HasPropertyDialog(*item));
        EXPECT_EQ(CreatePropertyDialog(nullptr, *item, context), nullptr);
        // No dialog is shown: the modal hook would fail the test.
        EXPECT_EQ(RunPropertyDialog(nullptr, *item, context), wxID_NONE);
    }
}
