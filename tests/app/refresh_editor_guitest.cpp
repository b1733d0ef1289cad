// The refresh-editor command (no menu item; 20012 reaches it) shows the
// selected node's editing pane again, with what the document holds now.
#include "app/CommandIds.h"
#include "app/MenuTables.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/SizerItem.h"
#include "support/FrameFixture.h"

#include <wx/button.h>

namespace {

// The preview's button of that label, or null.
wxButton* PreviewButton(wxWindow* panel, const wxString& label)
{
    if (!panel)
        return nullptr;
    for (wxWindow* child : panel->GetChildren()) {
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == label)
            return button;
        if (wxButton* inner = PreviewButton(child, label))
            return inner;
    }
    return nullptr;
}

}  // namespace

TEST_F(FrameFixture, RefreshEditorShowsTheDocumentAsItIsNow)
{
    const MainCommandRow* row = FindMainCommand(CmdRefreshEditor);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->command.run, nullptr);
    EXPECT_EQ(row->command.enabled, nullptr) << "always enabled";

    DialogResourceItem* dialog = AddDialog(*doc, "MyDialogFunc", tree);
    tree->SelectItem(NodeOf(tree, dialog));
    PumpEvents();
    ASSERT_EQ(EditedDialog(), dialog);
    SizerItem* root = dialog->GetRootSizer();
    auto* button = new ButtonItem(NewControlArgs(root, "ID_BUY").Sizer(0, SizerAll, 5), "Buy");
    root->InsertChildInTree(button, tree, -1, nullptr);
    PumpEvents();
    ASSERT_NE(PreviewButton(PreviewPanel(), "Buy"), nullptr);
    // A change made behind the preview's back, as the property dialogs
    // make theirs before they ask for the pane again.
    button->label = "Buy now";
    Run(CmdRefreshEditor);
    EXPECT_EQ(PreviewButton(PreviewPanel(), "Buy"), nullptr);
    EXPECT_NE(PreviewButton(PreviewPanel(), "Buy now"), nullptr);
    EXPECT_EQ(EditedDialog(), dialog);

    // With the root selected, or after New, nothing fails.
    tree->SelectItem(tree->GetRootItem());
    PumpEvents();
    Run(CmdRefreshEditor);
    Run(CmdNewProject);
    Run(CmdRefreshEditor);
    EXPECT_EQ(PreviewPanel(), nullptr);
}
