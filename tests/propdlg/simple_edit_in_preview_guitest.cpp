// Double clicks in the main frame's live preview open the dialog of each
// simple control kind through the frame's own edit dispatcher: Cancel
// records nothing; OK rebuilds the live control at its new size, keeps the
// tree label and names the dialog's step in the Undo menu.
#include "frame_edit_support.h"

#include "propdlg/PropertyDialog.h"
#include "views/DialogPreview.h"

using namespace propdlg;

using SimpleEditInPreviewTest = FrameEditTest;

TEST_F(SimpleEditInPreviewTest, DoubleClickingEachSimpleControlEditsIt)
{
    const std::vector<ControlKindRow>& kinds = SimpleControlKinds();
    // Four controls a row, so each is wide enough to be hit after its edit.
    std::vector<WindowItem*> items;
    SizerItem* row = nullptr;
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (i % 4 == 0) {
            row = new SizerItem(desHBoxSizer, root, 0, SizerAll, 5);
            root->InsertChild(row, -1);
        }
        items.push_back(NewControl(kinds[i].kind, row, wxString::Format("ID_CONTROL%zu", i)));
        // A line of the toolkit's default length is a single pixel; the
        // add command gives it a length.
        if (kinds[i].kind == desStaticLine) {
            items.back()->SetSize(100, 20);
            items.back()->SetDefaultSize(false, true);
        }
        row->InsertChild(items.back(), -1);
    }
    ShowRoot();

    // The width the user types, with the default width cleared.
    const std::function<void(PropertyDialog&)> widen = [](PropertyDialog& d) {
        Tick(d.m_defaultWidthCheck, false);
        SetSpin(d.m_widthSpin, 130);
    };
    for (size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i].title);
        WindowItem* item = items[i];
        ASSERT_NE(item->GetPreview(), nullptr);
        const wxString label = TreeLabel(item);
        const wxString undoBefore = UndoLabel();
        const std::string before = ItemRecordBytes(*item);

        Answer<PropertyDialog>(kinds[i].title, widen, false);
        DoubleClickOn(item->GetPreview(), 0.3);
        EXPECT_EQ(opened, static_cast<int>(2 * i + 1));
        EXPECT_EQ(ItemRecordBytes(*item), before);
        EXPECT_EQ(UndoLabel(), undoBefore);

        wxWindow* oldLive = item->GetPreview();
        Answer<PropertyDialog>(kinds[i].title, widen, true);
        DoubleClickOn(item->GetPreview(), 0.7);
        EXPECT_EQ(opened, static_cast<int>(2 * i + 2));
        EXPECT_EQ(item->GetWidth(), 130);
        ASSERT_NE(item->GetPreview(), nullptr);
        EXPECT_NE(item->GetPreview(), oldLive);
        EXPECT_EQ(item->GetPreview()->GetSize().x, 130);
        EXPECT_EQ(TreeLabel(item), label);
        EXPECT_EQ(UndoLabel(), wxString("Undo: ") + kinds[i].undo);
        EXPECT_TRUE(Modified());
    }
}
