// "Configure..." in the tool pane opens the property dialog of the control
// a text-control, choice, combo-box or spin-control tool holds, in toolbar
// mode: OK writes the control, marks the document modified once and
// refreshes the tool's node, as one undo step of the tool; Cancel changes
// nothing.
#include "../propdlg/propdlg_test_support.h"
#include "../views/pane_test_support.h"

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "items/DocumentBuilding.h"
#include "items/ToolKinds.h"
#include "items/WindowItem.h"
#include "layouts/LayoutIds.h"
#include "model/UndoAction.h"
#include "propdlg/PropertyDialog.h"
#include "views/DocumentTree.h"
#include "views/NodeEditors.h"
#include "views/ToolPanel.h"

#include <wx/button.h>
#include <wx/config.h>
#include <wx/menu.h>

using namespace propdlg;

namespace {

struct ToolCase
{
    int subKind;
    int configure;  // the pane's button
    const char* title;
};

const ToolCase kTools[] = {
    {desTextCtrlItem, ID_TOOL_CONFIGURE_TEXTCTRL, "wxTextCtrl dialog"},
    {desChoiceItem, ID_TOOL_CONFIGURE_CHOICE, "wxChoice dialog"},
    {desComboBoxItem, ID_TOOL_CONFIGURE_COMBOBOX, "wxComboBox dialog"},
    {desSpinCtrlItem, ID_TOOL_CONFIGURE_SPINCTRL, "wxSpinCtrl dialog"},
};

// The button click as the toolkit sends it.
void Press(wxWindow* pane, int id)
{
    wxWindow* button = pane->FindWindow(id);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsEnabled());
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

// Answers the next dialog with a new identifier name, then OK or Cancel.
void AnswerWithName(const wxString& title, const wxString& idName, bool ok)
{
    ExpectModalCall(
        [idName, ok](wxDialog* shown) {
            auto* d = dynamic_cast<PropertyDialog*>(shown);
            if (!d) {
                ADD_FAILURE() << "not a property dialog";
                return wxID_CANCEL;
            }
            Type(d->m_idNameText, idName);
            if (!ok)
                return wxID_CANCEL;
            return PressOk(*d) ? wxID_OK : wxID_CANCEL;
        },
        title);
}

}  // namespace

// In the main frame: the pane the frame shows for a selected tool.
TEST(ToolConfigureTest, ConfigureInTheFramesToolPaneEditsTheControlAsAnUndoStepOfTheTool)
{
    wxConfigBase::Get()->DeleteAll();
    WindowGeometry geometry;
    geometry.width = 1200;
    geometry.height = 900;
    MainFrame* frame = CreateMainWindow(geometry);
    DocumentTree* tree = frame->GetTreeCtrl();
    ToolBarResourceItem* bar = AddToolBar(*frame->GetDocument(), "MyToolBarFunc", tree, false);
    for (const ToolCase& c : kTools) {
        auto* tool = new ToolItem(bar, c.subKind, ToolKindName(c.subKind));
        bar->InsertChildInTree(tool, tree, -1, nullptr);
        tool->SetControl(NewToolControl(tool, c.subKind));
    }
    WaitForDrawn(frame);

    for (size_t i = 0; i < std::size(kTools); ++i) {
        SCOPED_TRACE(kTools[i].title);
        auto* tool = static_cast<ToolItem*>(bar->GetChild(i));
        tree->SelectItem(NodeOf(tree, tool));
        PumpEvents();
        ToolPanel* pane = frame->GetNodeEditors().GetToolPanel();
        ASSERT_NE(pane, nullptr);
        ASSERT_EQ(pane->GetTool(), tool);
        WindowItem* control = tool->GetEmbeddedControl();
        ASSERT_NE(control, nullptr);
        const wxString oldName = control->GetIdName();
        tree->SetItemText(NodeOf(tree, tool), "stale");
        frame->ClearModified();

        AnswerWithName(kTools[i].title, "ID_TOOL_EDITED", false);
        Press(pane, kTools[i].configure);
        EXPECT_EQ(control->GetIdName(), oldName);
        EXPECT_FALSE(frame->IsModified());
        EXPECT_EQ(tree->GetItemText(NodeOf(tree, tool)), "stale");

        AnswerWithName(kTools[i].title, wxString::Format("ID_TOOL_EDITED%zu", i), true);
        Press(pane, kTools[i].configure);
        EXPECT_EQ(control->GetIdName(), wxString::Format("ID_TOOL_EDITED%zu", i));
        EXPECT_EQ(tool->GetEmbeddedControl(), control);
        EXPECT_TRUE(frame->IsModified());
        EXPECT_EQ(tree->GetItemText(NodeOf(tree, tool)), tool->GetName());
        // A confirmed dialog is one step of the tool: Undo puts the tool
        // back whole, its control with it.
        EXPECT_EQ(frame->GetMenuBar()->FindItem(CmdUndo)->GetItemLabel().BeforeFirst('\t'),
                  wxString("Undo: Edit tool"));
        frame->Undo();
        PumpEvents();
        auto* restored = static_cast<ToolItem*>(bar->GetChild(i));
        ASSERT_NE(restored->GetEmbeddedControl(), nullptr);
        EXPECT_EQ(restored->GetEmbeddedControl()->GetIdName(), oldName);
        EXPECT_FALSE(frame->CanUndo());
    }
    CheckModalExpectations();
    frame->Destroy();
    PumpEvents();
}

// With a context that counts: one modified mark and one step of the tool
// per OK, nothing per Cancel, never a step of a dialog's content.
class ToolConfigureCountTest : public PaneTest
{
};

TEST_F(ToolConfigureCountTest, EachConfirmedConfigureMarksTheDocumentOnce)
{
    ToolBarResourceItem* bar = AddToolBar(*doc, "MyToolBarFunc", tree, false);
    auto* pane = new ToolPanel(frame, context, wxID_ANY, wxPoint(250, 0));
    for (const ToolCase& c : kTools) {
        SCOPED_TRACE(c.title);
        ToolItem* tool = AddTool(bar, c.subKind, ToolKindName(c.subKind));
        tool->SetControl(NewToolControl(tool, c.subKind));
        tree->SelectItem(NodeOf(tree, tool));
        PumpEvents();
        pane->SetLoading(true);
        pane->LoadTool(tool);
        pane->SetLoading(false);
        modified = 0;
        editSteps.clear();

        AnswerWithName(c.title, "ID_TOOL_EDITED", false);
        Press(pane, c.configure);
        EXPECT_EQ(modified, 0);
        EXPECT_TRUE(editSteps.empty());

        const wxString name = wxString::Format("ID_TOOL_EDITED%d", c.subKind);
        AnswerWithName(c.title, name, true);
        Press(pane, c.configure);
        EXPECT_EQ(tool->GetEmbeddedControl()->GetIdName(), name);
        EXPECT_EQ(modified, 1);
        EXPECT_EQ(editSteps, std::vector<int>{UndoToolContent});
    }
    EXPECT_EQ(undoSteps, 0);
}
