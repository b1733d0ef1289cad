// The one table of element kind -> property dialog: each registered kind
// gets its dialog, everything else none; and every kind the user adds has
// a test of its dialog.
#include "control_dialog_support.h"
#include "propdlg_test_support.h"

#include "items/ButtonItems.h"
#include "items/ForeignControlItem.h"
#include "items/SpacerItem.h"
#include "model/ItemFactory.h"
#include "propdlg/ForeignControlPropertyDialog.h"
#include "propdlg/PropertyDialogs.h"
#include "propdlg/SizerPropertyDialog.h"
#include "propdlg/SpacerPropertyDialog.h"

#include <algorithm>
#include <cstring>
#include <functional>

using namespace propdlg;

// Adds nothing to the fixture; it gives these tests a suite name of their own, which is also what
// RegisteredSuiteNamed compares.
class PropertyDialogTableTest : public PropertyDialogTest
{
};

TEST_F(PropertyDialogTableTest, EachKindOpensItsDialog)
{
    struct Case
    {
        const char* name;
        ResourceItem* element;
        // Each check is a dynamic_cast to the expected class, so a dialog of another class gives
        // null and fails the row even if it shares the base class.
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
    // The loop relies on the sizer kinds having consecutive numbers from desVBoxSizer to
    // desFlexGridSizer. A kind added between them is covered without a new row, one added outside
    // is not.
    for (int subKind = desVBoxSizer; subKind <= desFlexGridSizer; ++subKind)
        cases.push_back({"sizer", Add(new SizerItem(subKind, root, 0, 0, 5)), sizerDialog});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.element->GetSubKind());
        EXPECT_TRUE(HasPropertyDialog(*c.element));
        // The dialog is only built, not shown, and is destroyed at the end of each turn. The empty
        // undo list after the loop shows that building one records no step.
        std::unique_ptr<wxDialog> dialog = CreatePropertyDialog(nullptr, *c.element, context);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(c.isExpected(dialog.get()));
    }
    EXPECT_TRUE(undo.empty());
}

TEST_F(PropertyDialogTableTest, NodesThatAreNoElementsOpenNothing)
{
    // The name dialog means the fixture's resource here. The cast gives the braced list one
    // element type, which the loop needs.
    for (ResourceItem* item : {static_cast<ResourceItem*>(dialog), &doc->Dialogs(), &doc->MenuBars()}) {
        SCOPED_TRACE(item->GetName());
        EXPECT_FALSE(HasPropertyDialog(*item));
        EXPECT_EQ(CreatePropertyDialog(nullptr, *item, context), nullptr);
        // No dialog is shown: the modal hook would fail the test.
        EXPECT_EQ(RunPropertyDialog(nullptr, *item, context), wxID_NONE);
    }
}

namespace {

// The suite of that name among the tests of this program, or null.
const testing::TestSuite* RegisteredSuiteNamed(const char* name)
{
    const testing::UnitTest& program = *testing::UnitTest::GetInstance();
    // The total count includes suites that a test filter has switched off, so the lookup works
    // when only this test is run.
    for (int i = 0; i < program.total_test_suite_count(); ++i)
        if (std::strcmp(program.GetTestSuite(i)->name(), name) == 0)
            return program.GetTestSuite(i);
    return nullptr;
}

}  // namespace

// A kind added without a test of its dialog fails here by name: the dialog
// would otherwise be tested by nothing but OK without changes.
TEST(KindDialogTests, EveryKindTheUserAddsHasATestOfItsDialog)
{
    // Counts the kinds looked at, so that an empty registry, or one without kinds to add, fails at
    // the end and does not pass with nothing checked.
    int checked = 0;
    for (const ItemKindRow& kind : RegisteredItemKinds()) {
        if (!kind.createNew)
            continue;
        ++checked;
        const char* name = kind.controlKindName ? kind.controlKindName : kind.tag;
        SCOPED_TRACE(name);
        const auto& simple = SimpleControlKinds();
        // The control kind is compared only for desControl. Other elements have a control kind
        // number too, 0 for a sizer, that says nothing about a simple control.
        const bool isSimple = kind.subKind == desControl &&
                              std::any_of(simple.begin(), simple.end(),
                                          [&](const ControlKindRow& row) { return row.kind == kind.controlKind; });
        const auto& own = KindsWithDialogTestsOfTheirOwn();
        const auto ownRow = std::find_if(own.begin(), own.end(), [&](const OwnDialogTestRow& row) {
            return row.subKind == kind.subKind && row.controlKind == kind.controlKind;
        });
        // A row in the list of own tests takes precedence; only a kind without one has to be a
        // simple control. The continue is needed because ownRow points past the end here and may
        // not be read.
        if (ownRow == own.end()) {
            EXPECT_TRUE(isSimple) << name << " has no test of its property dialog: give it a row in "
                                  << "SimpleControlKinds (tests/propdlg/control_dialog_support.h) when its "
                                  << "dialog edits a label, entries or a range; otherwise write a test of its "
                                  << "dialog in tests/propdlg/ and name its suite in KindsWithDialogTestsOfTheirOwn "
                                  << "beside it";
            continue;
        }
        const testing::TestSuite* suite = RegisteredSuiteNamed(ownRow->suite);
        if (!suite) {
            ADD_FAILURE() << name << "'s row in KindsWithDialogTestsOfTheirOwn names the suite " << ownRow->suite
                          << ", which no test of tests/propdlg/ has";
            continue;
        }
        // A suite exists once a test is registered in it, so test 0 is there. Its path is the one
        // given to the compiler and has to contain the folder with forward slashes.
        EXPECT_NE(std::strstr(suite->GetTestInfo(0)->file(), "tests/propdlg/"), nullptr)
            << ownRow->suite << " is in " << suite->GetTestInfo(0)->file() << ", not in tests/propdlg/";
    }
    EXPECT_GT(checked, 0);
}
