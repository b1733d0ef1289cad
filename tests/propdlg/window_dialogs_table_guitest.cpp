// Every window-like control opens its dialog through the one table of kind
// -> dialog: the title it shows, OK records the dialog's one undo step and
// writes the common fields, Cancel changes nothing.
#include "propdlg_test_support.h"

#include "items/GridItem.h"
#include "items/NotebookItem.h"
#include "items/PanelItems.h"
#include "items/SplitterWindowItem.h"
#include "items/StaticBitmapItems.h"
#include "items/TreeListItems.h"
#include "model/UndoAction.h"
#include "propdlg/PropertyDialog.h"
#include "propdlg/PropertyDialogs.h"

#include <functional>

using namespace propdlg;

namespace {

// One row for each kind: the title its dialog shows, the description its undo step gets, and a
// function that makes the item under a given sizer.
struct KindCase
{
    const char* title;
    const char* undo;
    std::function<WindowItem*(SizerItem*)> make;
};

// Item must derive from WindowItem and be constructible from the control arguments alone. The
// returned function keeps only the idName pointer, so the name must outlive it; the string
// literals in the table do.
template <class Item>
std::function<WindowItem*(SizerItem*)> Maker(const char* idName)
{
    return [idName](SizerItem* root) { return new Item(NewControlArgs(root, idName)); };
}

const std::vector<KindCase>& Kinds()
{
    // Built on the first call and shared by both tests, which only read it.
    static const std::vector<KindCase> kinds = {
        {"wxStaticBitmap dialog", "Edit window bitmap", Maker<StaticBitmapItem>("ID_STATICBITMAP")},
        {"wxBitmapButton dialog", "Edit window bitmap", Maker<BitmapButtonItem>("ID_BITMAPBUTTON")},
        {"wxNotebook dialog", "Edit notebook", Maker<NotebookItem>("ID_NOTEBOOK")},
        {"wxPanel dialog", "Edit panel", Maker<PanelItem>("ID_PANEL")},
        {"wxScrolledWindow dialog", "Edit scrolled window", Maker<ScrolledWindowItem>("ID_SCROLLED")},
        {"wxGrid dialog", "Edit grid window", Maker<GridItem>("ID_GRID")},
        {"wxSplitterWindow dialog", "Edit splitter window", Maker<SplitterWindowItem>("ID_SPLITTER")},
        {"wxTreeCtrl dialog", "Edit tree control", Maker<TreeCtrlItem>("ID_TREE")},
        {"wxListCtrl dialog", "Edit list control", Maker<ListCtrlItem>("ID_LIST")},
    };
    return kinds;
}

}  // namespace

using WindowDialogTableTest = PropertyDialogTest;

TEST_F(WindowDialogTableTest, EachKindRunsItsDialogThroughTheTable)
{
    for (const KindCase& kind : Kinds()) {
        SCOPED_TRACE(kind.title);
        // The fixture is shared by all kinds, so the steps of the previous one have to go before
        // undo[0] and the size can stand for this one.
        undo.clear();
        WindowItem* item = Add(kind.make(root));
        ASSERT_TRUE(HasPropertyDialog(*item));

        // The answer is set up first, because RunPropertyDialog returns only once the dialog has
        // been answered.
        ExpectModal(wxID_CANCEL, kind.title);
        EXPECT_EQ(RunPropertyDialog(nullptr, *item, context), wxID_CANCEL);
        EXPECT_TRUE(undo.empty());

        ExpectModalCall(
            [](wxDialog* shown) {
                auto* dlg = dynamic_cast<PropertyDialog*>(shown);
                // If another dialog type shows up, cancelling ends the modal call and the check
                // for wxID_OK below reports it, with no null pointer used.
                if (!dlg)
                    return wxID_CANCEL;
                Tick(dlg->m_defaultWidthCheck, false);
                SetSpin(dlg->m_widthSpin, 321);
                Type(dlg->m_tooltipText, "Tip");
                // An OK that the dialog refuses is turned into a cancel, so it fails the same
                // check.
                return PressOk(*dlg) ? wxID_OK : wxID_CANCEL;
            },
            kind.title);
        EXPECT_EQ(RunPropertyDialog(nullptr, *item, context), wxID_OK);
        EXPECT_FALSE(item->HasDefaultWidth());
        EXPECT_EQ(item->GetWidth(), 321);
        EXPECT_EQ(item->Settings().tooltip, "Tip");
        ASSERT_EQ(undo.size(), 1u);
        EXPECT_EQ(undo[0].type, UndoDialogContent);
        // The step belongs to the edited dialog as a whole, not to the control whose properties
        // changed.
        EXPECT_EQ(undo[0].item, dialog);
        EXPECT_EQ(undo[0].description, kind.undo);
    }
}

// A name another control carries with a fixed value is refused by every
// one of these dialogs: generated code would declare it twice.
TEST_F(WindowDialogTableTest, EachKindRefusesATakenName)
{
    // Only this panel gets a fixed id value; the items from the table are made without one.
    Add(new PanelItem(NewControlArgs(root, "ID_TAKEN").Id(10007)));
    for (const KindCase& kind : Kinds()) {
        SCOPED_TRACE(kind.title);
        WindowItem* item = Add(kind.make(root));
        const wxString name = item->GetIdName();
        std::unique_ptr<wxDialog> shown = CreatePropertyDialog(nullptr, *item, context);
        auto* dlg = dynamic_cast<PropertyDialog*>(shown.get());
        ASSERT_NE(dlg, nullptr);
        // The id name is edited in a combo box or in a plain text field; a null combo means that
        // this dialog has the text field.
        if (dlg->m_idNameCombo)
            Type(dlg->m_idNameCombo, "ID_TAKEN");
        else
            Type(dlg->m_idNameText, "ID_TAKEN");
        // The expected text is only a part of the message and stops before the control that holds
        // the name.
        ExpectModal(wxID_OK, "is already used by the ");
        EXPECT_FALSE(PressOk(*dlg));
        EXPECT_EQ(item->GetIdName(), name);
    }
    // Nothing clears the list in this test, so this one check covers the refusals of all kinds.
    EXPECT_TRUE(undo.empty());
}
