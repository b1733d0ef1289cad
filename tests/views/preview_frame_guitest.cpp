// The dialog preview in the main frame, used as a user would: clicks on
// every kind of live control, on empty sizer space and on spacers, the
// editors that follow the tree's selection, and Delete presses and double
// clicks that rebuild the preview from inside a control's own event.
#include "app/MainFrame.h"
#include "app/PanelsmithApp.h"
#include "items/DocumentBuilding.h"
#include "items/BitmapListItem.h"
#include "items/DialogResourceItem.h"
#include "items/MenuBarItem.h"
#include "items/ToolBarItem.h"
#include "model/Groups.h"
#include "items/ItemKinds.h"
#include "items/SizerItem.h"
#include "items/SpacerItem.h"
#include "items/ButtonItems.h"
#include "items/EntryListItems.h"
#include "items/GaugeSliderItems.h"
#include "items/LabelItems.h"
#include "items/WindowItem.h"
#include "layouts/LayoutIds.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"
#include "model/UndoAction.h"
#include "support/FrameFixture.h"
#include "support/TestSupport.h"
#include "views/DialogPreview.h"
#include "views/DocumentTree.h"
#include "views/NodeEditors.h"
#include "views/PreviewActions.h"
#include "views/PreviewEventHandler.h"
#include "views/PreviewHitTest.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/config.h>
#include <wx/gauge.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <functional>
#include <set>
#include <vector>

namespace {

// What a user could change in a control by clicking it.
wxString ControlState(wxWindow* w)
{
    if (auto* c = dynamic_cast<wxComboBox*>(w))
        return wxString::Format("%s/%d", c->GetValue(), c->GetSelection());
    if (auto* c = dynamic_cast<wxListBox*>(w)) {
        wxArrayInt selections;
        c->GetSelections(selections);
        wxString text;
        for (int s : selections)
            text << s << ",";
        return text;
    }
    if (auto* c = dynamic_cast<wxControlWithItems*>(w))
        return wxString::Format("%d", c->GetSelection());
    if (auto* c = dynamic_cast<wxTextCtrl*>(w))
        return c->GetValue();
    if (auto* c = dynamic_cast<wxCheckBox*>(w))
        return c->GetValue() ? "1" : "0";
    if (auto* c = dynamic_cast<wxToggleButton*>(w))
        return c->GetValue() ? "1" : "0";
    if (auto* c = dynamic_cast<wxRadioButton*>(w))
        return c->GetValue() ? "1" : "0";
    if (auto* c = dynamic_cast<wxRadioBox*>(w))
        return wxString::Format("%d", c->GetSelection());
    if (auto* c = dynamic_cast<wxSlider*>(w))
        return wxString::Format("%d", c->GetValue());
    if (auto* c = dynamic_cast<wxGauge*>(w))
        return wxString::Format("%d", c->GetValue());
    if (auto* c = dynamic_cast<wxSpinCtrl*>(w))
        return wxString::Format("%d", c->GetValue());
    if (auto* c = dynamic_cast<wxSpinButton*>(w))
        return wxString::Format("%d", c->GetValue());
    if (auto* c = dynamic_cast<wxGrid*>(w))
        return wxString::Format("%d,%d,%d", c->GetGridCursorRow(), c->GetGridCursorCol(), c->IsSelection());
    if (auto* c = dynamic_cast<wxTreeCtrl*>(w))
        return wxString::Format("%p", c->GetSelection().GetID());
    if (auto* c = dynamic_cast<wxListCtrl*>(w))
        return wxString::Format("%d", c->GetSelectedItemCount());
    return wxString();
}

void CollectLiveControls(ResourceItem* item, std::vector<WindowItem*>& out)
{
    if (auto* control = dynamic_cast<WindowItem*>(item))
        if (control->GetPreview())
            out.push_back(control);
    for (ResourceItem* child : item->GetChildren())
        CollectLiveControls(child, out);
}

class PreviewFrameTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        WindowGeometry geometry;
        geometry.width = 1200;
        geometry.height = 980;
        OpenFrame(geometry);
        WaitForDrawn(frame);
    }
    void TearDown() override
    {
        CloseFrame();
        EXPECT_EQ(PreviewEventHandler::LiveCount(), 0);
    }

    void Select(ResourceItem* item)
    {
        tree->SelectItem(NodeOf(tree, item));
        WaitForDrawn(frame);
    }

    wxPoint ScreenPointOf(wxWindow* window, const wxPoint& at) { return window->ClientToScreen(at); }

    // Scrolls the preview so that rect (panel coordinates) is in view.
    void ScrollIntoView(const wxRect& rect)
    {
        MyDialogScrolledWindow* window = frame->m_previewWindow;
        MyDialogPanel* panel = PreviewPanel();
        wxRect onWindow(window->ScreenToClient(panel->ClientToScreen(rect.GetPosition())), rect.GetSize());
        if (wxRect(window->GetClientSize()).Contains(onWindow))
            return;
        int x = 0, y = 0;
        window->CalcUnscrolledPosition(onWindow.x, onWindow.y, &x, &y);
        window->Scroll(std::max(0, x - 20) / 10, std::max(0, y - 20) / 10);
        WaitForDrawn(frame);
    }

    void ClickAt(const wxPoint& screen, bool twice = false)
    {
        wxUIActionSimulator sim;
        sim.MouseMove(screen);
        WaitForPointer(screen);
        if (twice) {
            sim.MouseDblClick();
            WaitForInputHandled();
        } else {
            SinglePresses single;
            sim.MouseClick();
            WaitForInputHandled();
        }
        // Away from the point, so that the next click is no double click.
        sim.MouseMove(screen + wxPoint(40, 40));
        WaitForPointer(screen + wxPoint(40, 40));
    }

    ResourceItem* SelectedItem() { return ItemOfNode(tree, tree->GetSelection()); }

};

// Points inside a control to click: its centre, and for a radio box also
// points near the top and the bottom, where its other buttons are.
std::vector<wxPoint> ClickPoints(wxWindow* live)
{
    const wxSize size = live->GetSize();
    std::vector<wxPoint> points = {wxPoint(size.x / 2, size.y / 2)};
    if (dynamic_cast<wxRadioBox*>(live)) {
        points.push_back(wxPoint(size.x / 3, size.y / 3));
        points.push_back(wxPoint(size.x / 3, size.y * 5 / 6));
    }
    return points;
}

}  // namespace

TEST_F(PreviewFrameTest, ClickOnEveryKindOfControlSelectsItsNodeAndChangesNothing)
{
    ASSERT_TRUE(frame->LoadResourceFile(SourceDir() + "/examples/demo.pnx"));
    PumpEvents();
    // The panes' context follows the document that replaced the first.
    EXPECT_EQ(frame->GetNodeEditors().GetContext().document, frame->GetDocument());
    std::set<int> kindsClicked;
    for (ResourceItem* dialog : frame->GetDocument()->dialogs->GetChildren()) {
        SCOPED_TRACE(dialog->GetName());
        Select(dialog);
        ASSERT_NE(PreviewPanel(), nullptr);
        std::vector<WindowItem*> controls;
        CollectLiveControls(dialog, controls);
        for (WindowItem* item : controls) {
            wxWindow* live = item->GetPreview();
            ASSERT_NE(live, nullptr);
            SCOPED_TRACE(item->GetName());
            wxSizerItem* entry = live->GetContainingSizer()->GetItem(live);
            ASSERT_NE(entry, nullptr);
            ScrollIntoView(OuterRect(*entry));
            for (const wxPoint& point : ClickPoints(live)) {
                // Start from the dialog's node, so that every click has to
                // change the selection.
                Select(dialog);
                const wxString before = ControlState(live);
                ClickAt(ScreenPointOf(live, point));
                EXPECT_EQ(SelectedItem(), item) << point.x << "," << point.y;
                EXPECT_EQ(ControlState(live), before);
                EXPECT_EQ(PreviewPanel()->GetSelectionRect(), OuterRect(*entry));
                EXPECT_EQ(PreviewPanel()->GetMarkedSizer(), live->GetContainingSizer());
            }
            kindsClicked.insert(item->GetControlKind());
        }
    }
    for (const ItemKindRow& kind : RegisteredItemKinds()) {
        if (kind.kind == desElement && kind.subKind == desControl) {
            EXPECT_TRUE(kindsClicked.count(kind.controlKind))
                << "no live control of kind " << kind.controlKindName << " was clicked";
        }
    }
}

namespace {

// Records what the preview asks of the program; edits and deletes can be
// made to do what the real commands will (rebuild the preview).
struct RecordingActions : PreviewActions
{
    explicit RecordingActions(wxTreeCtrl* tree_) : tree(tree_) {}
    void EditNode(const wxTreeItemId& node) override
    {
        edited.push_back(ItemOfNode(tree, node));
        if (onEdit)
            onEdit();
    }
    void ShowNodePopupMenu(const wxTreeItemId& node) override { popups.push_back(ItemOfNode(tree, node)); }
    void DeleteSelection() override
    {
        ++deletes;
        if (onDelete)
            onDelete();
    }

    wxTreeCtrl* tree;
    std::vector<ResourceItem*> edited;
    std::vector<ResourceItem*> popups;
    int deletes = 0;
    std::function<void()> onEdit;
    std::function<void()> onDelete;
};

ButtonItem* PreviewFrameGuiAddButton(SizerItem* sizer, const wxString& id, int width, int height)
{
    auto* button = new ButtonItem(NewControlArgs(sizer, id).Size(width, height, false, false), id);
    sizer->InsertChild(button, -1);
    return button;
}

// root (vertical box, border 5)
//   row (horizontal box, border 5): button A 80 x 30, spacer 40 x 40
//   wide button 400 x 30
// The row is narrower than the root, and the button lower than the row.
struct ClickDialog
{
    explicit ClickDialog(MainFrame* frame, const wxString& name = "ClickFunc")
    {
        root = new SizerItem(desVBoxSizer, nullptr, 0, SizerAll, 5);
        row = new SizerItem(desHBoxSizer, root, 0, SizerAll, 5);
        root->InsertChild(row, -1);
        button = PreviewFrameGuiAddButton(row, "ID_A", 80, 30);
        spacer = new SpacerItem(desSpace, row, 0, SizerAll, 5);
        spacer->SetSize(40, 40);
        row->InsertChild(spacer, -1);
        wide = PreviewFrameGuiAddButton(root, "ID_WIDE", 400, 30);
        dialog = AddDialogWithRoot(*frame->GetDocument(), root, name, frame->GetTreeCtrl());
    }
    DialogResourceItem* dialog;
    SizerItem* root;
    SizerItem* row;
    ButtonItem* button;
    SpacerItem* spacer;
    ButtonItem* wide;
};

}  // namespace

TEST_F(PreviewFrameTest, ClicksOnEmptySizerSpaceAndSpacersSelectTheInnermostOne)
{
    ClickDialog d(frame);
    Select(d.dialog);
    MyDialogPanel* panel = PreviewPanel();
    ASSERT_NE(panel, nullptr);
    wxRect rowRect = OuterRect(*d.root->GetPreview()->GetItem(size_t(0)));
    wxRect buttonRect = OuterRect(*d.row->GetPreview()->GetItem(size_t(0)));
    wxRect spacerRect = OuterRect(*d.row->GetPreview()->GetItem(1));
    RecordingActions actions(tree);
    SetPreviewActions(tree, &actions);

    struct Case
    {
        const char* what;
        wxPoint point;  // in the panel
        ResourceItem* expected;
    };
    const Case cases[] = {
        {"empty space of the row", wxPoint(buttonRect.x + 10, buttonRect.GetBottom() + 4), d.row},
        {"the spacer", wxPoint(spacerRect.x + spacerRect.width / 2, spacerRect.y + spacerRect.height / 2),
         d.spacer},
        {"empty space of the root", wxPoint(rowRect.GetRight() + 30, rowRect.y + rowRect.height / 2), d.root},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Select(d.dialog);
        ClickAt(panel->ClientToScreen(c.point));
        EXPECT_EQ(SelectedItem(), c.expected);
    }
    // A double click edits the sizer without selecting it first, a right
    // click selects it and opens its popup menu.
    const wxPoint empty = panel->ClientToScreen(cases[0].point);
    Select(d.button);
    ClickAt(empty, true);
    ASSERT_FALSE(actions.edited.empty());
    EXPECT_EQ(actions.edited.back(), d.row);
    wxUIActionSimulator sim;
    sim.MouseMove(empty);
    WaitForPointer(empty);
    {
        SinglePresses single;
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        WaitForInputHandled();
    }
    ASSERT_EQ(actions.popups.size(), 1u);
    EXPECT_EQ(actions.popups[0], d.row);
    EXPECT_EQ(SelectedItem(), d.row);
    SetPreviewActions(tree, nullptr);
}

TEST_F(PreviewFrameTest, SecondDialogReusesTheWindowsScrolledToTheOrigin)
{
    ClickDialog big(frame, "BigFunc");
    big.wide->SetSize(2000, 1500);
    ClickDialog second(frame, "SecondFunc");
    Select(big.dialog);
    MyDialogScrolledWindow* window = frame->m_previewWindow;
    MyDialogPanel* panel = PreviewPanel();
    ASSERT_NE(window, nullptr);
    window->Scroll(5, 7);
    WaitForDrawn(frame);
    ASSERT_EQ(window->GetViewStart(), wxPoint(5, 7));
    wxWeakRef<wxWindow> oldControl = big.button->GetPreview();

    Select(second.dialog);
    EXPECT_EQ(frame->m_previewWindow, window);
    EXPECT_EQ(PreviewPanel(), panel);
    EXPECT_EQ(window->GetViewStart(), wxPoint(0, 0));
    EXPECT_FALSE(oldControl);
    // The virtual size is never below the client size.
    const wxSize wanted = panel->GetSizer()->GetMinSize() + wxSize(20, 20);
    const wxSize client = window->GetClientSize();
    EXPECT_EQ(window->GetVirtualSize(), wxSize(std::max(wanted.x, client.x), std::max(wanted.y, client.y)));
    EXPECT_EQ(second.button->GetPreview()->GetParent(), panel);
    EXPECT_EQ(EditedDialog(), second.dialog);
}

TEST_F(PreviewFrameTest, EachResourceKindShowsItsPaneAndRemovesTheOthers)
{
    ClickDialog d(frame);
    ResourceDocument* doc = frame->GetDocument();
    ResourceItem* menuBar = AddMenuBar(*doc, "MenuFunc", tree, false);
    ResourceItem* toolBar = AddToolBar(*doc, "ToolFunc", tree, false);
    ResourceItem* bitmaps = AddBitmapList(*doc, "BitmapFunc", tree);
    NodeEditors& editors = frame->GetNodeEditors();

    struct Step
    {
        ResourceItem* node;
        NodeEditorKind shown;
    };
    const Step steps[] = {
        {d.dialog, NodeEditorKind::DialogPreview}, {menuBar, NodeEditorKind::MenuItemPane},
        {toolBar, NodeEditorKind::ToolPane},       {bitmaps, NodeEditorKind::BitmapEditor},
        {d.dialog, NodeEditorKind::DialogPreview}, {doc->dialogs.get(), NodeEditorKind::None},
        {menuBar, NodeEditorKind::MenuItemPane},   {d.button, NodeEditorKind::DialogPreview},
    };
    const NodeEditorKind kinds[] = {NodeEditorKind::DialogPreview, NodeEditorKind::MenuItemPane,
                                    NodeEditorKind::ToolPane, NodeEditorKind::BitmapEditor};
    wxWeakRef<wxWindow> liveControl;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.node->GetName());
        Select(step.node);
        EXPECT_EQ(editors.Current(), step.shown);
        for (NodeEditorKind kind : kinds) {
            wxWindow* pane = editors.Pane(kind);
            if (kind != step.shown) {
                EXPECT_EQ(pane, nullptr);
                continue;
            }
            ASSERT_NE(pane, nullptr);
            EXPECT_EQ(pane->GetParent(), frame->m_rightPanel);
            // The entry panes stay hidden while the resource's own node is
            // selected: there is no entry to edit.
            EXPECT_EQ(pane->IsShown(), kind != NodeEditorKind::MenuItemPane && kind != NodeEditorKind::ToolPane);
            // The panes show their layouts around the bitmap preview.
            if (kind == NodeEditorKind::MenuItemPane) {
                EXPECT_NE(pane->FindWindow(ID_ITEM_BITMAP_PREVIEW), nullptr);
            }
            if (kind == NodeEditorKind::ToolPane) {
                EXPECT_NE(pane->FindWindow(ID_TOOL_BITMAP_PREVIEW), nullptr);
            }
        }
        if (step.shown == NodeEditorKind::DialogPreview) {
            liveControl = d.button->GetPreview();
            EXPECT_TRUE(liveControl);
            EXPECT_NE(frame->m_rightPanel->GetSizer(), nullptr);
        } else {
            EXPECT_FALSE(liveControl);  // the dialog's live controls went with the preview
            EXPECT_EQ(PreviewPanel(), nullptr);
            EXPECT_EQ(frame->m_rightPanel->GetSizer(), nullptr);
        }
    }
    Select(toolBar);
    EXPECT_EQ(frame->m_editedToolBar, static_cast<ResourceItem*>(toolBar));
    EXPECT_EQ(frame->m_editedMenuBar, static_cast<ResourceItem*>(menuBar));
}

TEST_F(PreviewFrameTest, TwentyDeletesAndDoubleClicksInARowLeaveNoDanglingFilter)
{
    auto* root = new SizerItem(desVBoxSizer, nullptr, 0, SizerAll, 5);
    std::vector<ButtonItem*> buttons;
    for (int i = 0; i < 42; ++i)
        buttons.push_back(PreviewFrameGuiAddButton(root, wxString::Format("ID_B%d", i), 60, 14));
    DialogResourceItem* dialog = AddDialogWithRoot(*frame->GetDocument(), root, "ManyFunc", tree);
    Select(dialog);

    RecordingActions actions(tree);
    // As the real commands will: the delete removes the selected element
    // and rebuilds the preview, the property dialog's OK rebuilds it.
    actions.onDelete = [&]() {
        ResourceItem* element = frame->GetSelectedElement();
        if (element && element->GetParent())
            element->GetParent()->DeleteChildFromTree(element, tree);
        frame->ShowNodeEditor();
    };
    actions.onEdit = [&]() { frame->ShowNodeEditor(); };
    SetPreviewActions(tree, &actions);

    wxUIActionSimulator sim;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // Delete the first button: click it, then the Delete key.
        ButtonItem* victim = buttons[2 * round];
        ASSERT_NE(victim->GetPreview(), nullptr);
        wxWeakRef<wxWindow> victimLive = victim->GetPreview();
        ClickAt(victim->GetPreview()->GetScreenRect().GetPosition() + wxPoint(10, 5));
        ASSERT_EQ(SelectedItem(), victim);
        sim.Char(WXK_DELETE);
        WaitForInputHandled();
        EXPECT_EQ(actions.deletes, round + 1);
        EXPECT_EQ(root->IndexOf(victim), -1);
        EXPECT_FALSE(victimLive);

        // Double click the next one: its preview is rebuilt under it.
        ButtonItem* edited = buttons[2 * round + 1];
        ASSERT_NE(edited->GetPreview(), nullptr);
        wxWeakRef<wxWindow> before = edited->GetPreview();
        ClickAt(before->GetScreenRect().GetPosition() + wxPoint(10, 5), true);
        EXPECT_EQ(actions.edited.size(), size_t(round + 1));
        EXPECT_FALSE(before);
        ASSERT_NE(edited->GetPreview(), nullptr);

        // One filter per live control, each on its control.
        EXPECT_EQ(PreviewEventHandler::LiveCount(), static_cast<int>(root->GetChildCount()));
        for (ResourceItem* child : root->GetChildren()) {
            wxWindow* live = static_cast<WindowItem*>(child)->GetPreview();
            ASSERT_NE(live, nullptr);
            PreviewEventHandler* filter = PreviewEventHandler::Find(live);
            ASSERT_NE(filter, nullptr);
            EXPECT_EQ(filter->GetControl(), live);
            EXPECT_EQ(filter->GetItem(), child);
        }
    }
    EXPECT_EQ(root->GetChildCount(), 22u);
    SetPreviewActions(tree, nullptr);
}

// What takes no focus of its own (a gauge, a static text, a spacer) or
// must not get it (a list box would select its first entry) still lets the
// Delete key delete what a click selected.
TEST_F(PreviewFrameTest, DeleteKeyReachesTheSelectionOfAControlWithoutFocus)
{
    auto* root = new SizerItem(desVBoxSizer, nullptr, 0, SizerAll, 5);
    auto* gauge = new GaugeItem(NewControlArgs(root, "ID_GAUGE").Size(120, 20, false, false));
    root->InsertChild(gauge, -1);
    auto* label = new StaticTextItem(NewControlArgs(root, "ID_LABEL").Size(120, 20, false, false), "Label");
    root->InsertChild(label, -1);
    wxArrayString entries;
    entries.Add("one");
    auto* list = new ListBoxItem(NewControlArgs(root, "ID_LIST").Size(120, 60, false, false), entries);
    root->InsertChild(list, -1);
    DialogResourceItem* dialog = AddDialogWithRoot(*frame->GetDocument(), root, "NoFocusFunc", tree);
    Select(dialog);

    RecordingActions actions(tree);
    std::vector<ResourceItem*> deleted;
    actions.onDelete = [&]() { deleted.push_back(SelectedItem()); };
    SetPreviewActions(tree, &actions);

    wxUIActionSimulator sim;
    for (WindowItem* item : std::vector<WindowItem*>{gauge, label, list}) {
        SCOPED_TRACE(item->GetName());
        // The focus starts in the tree, as after picking the dialog there.
        tree->SetFocus();
        WaitForInputHandled();
        wxWindow* live = item->GetPreview();
        ASSERT_NE(live, nullptr);
        ClickAt(live->GetScreenRect().GetPosition() + wxPoint(10, 5));
        ASSERT_EQ(SelectedItem(), item);
        sim.Char(WXK_DELETE);
        WaitForInputHandled();
        ASSERT_FALSE(deleted.empty());
        EXPECT_EQ(deleted.back(), item);
    }
    EXPECT_EQ(actions.deletes, 3);
    SetPreviewActions(tree, nullptr);
}

TEST_F(PreviewFrameTest, ScreenshotShowsTheSelectionAndItsSizer)
{
    ClickDialog d(frame);
    Select(d.dialog);
    MyDialogPanel* panel = PreviewPanel();
    ClickAt(d.button->GetPreview()->GetScreenRect().GetPosition() + wxPoint(10, 10));
    ASSERT_EQ(SelectedItem(), d.button);
    WaitForDrawn(frame);
    const wxRect selection = panel->GetSelectionRect();
    const wxRect sizer = panel->GetSizerRect();
    ASSERT_GT(selection.width, 0);
    ASSERT_GT(sizer.width, 0);

    wxWindow* window = frame->m_previewWindow;
    wxImage shot = GrabScreen(wxRect(window->GetScreenPosition(), window->GetSize()));
    ASSERT_TRUE(shot.IsOk());
    // The whole screen, to look at.
    if (!ScreenshotDir().empty())
        GrabScreen().SaveFile(ScreenshotDir() + "/preview-frame.png", wxBITMAP_TYPE_PNG);
    const wxPoint origin = panel->ClientToScreen(wxPoint(0, 0)) - window->GetScreenPosition();
    auto colourAt = [&](int x, int y) {
        return wxColour(shot.GetRed(origin.x + x, origin.y + y), shot.GetGreen(origin.x + x, origin.y + y),
                        shot.GetBlue(origin.x + x, origin.y + y));
    };
    // The selection's frame is blue, two pixels wide (the rectangle and the
    // one grown by 1); the frame of the sizer that holds it red.
    EXPECT_EQ(colourAt(selection.x - 1, selection.y + selection.height / 2), *wxBLUE);
    EXPECT_EQ(colourAt(selection.x, selection.y + selection.height / 2), *wxBLUE);
    EXPECT_EQ(colourAt(sizer.x, sizer.y + sizer.height / 2), *wxRED);
    EXPECT_EQ(colourAt(sizer.x + sizer.width / 2, sizer.y), *wxRED);
}

TEST_F(PreviewFrameTest, StaticBoxFrameAndInsideSelectItsSizerOrWhatIsThere)
{
    // root: horizontal static box "Group" with button 80 x 30 and a spacer
    // 20 x 80 (so the box has room below the button); wide button below.
    auto* root = new SizerItem(desVBoxSizer, nullptr, 0, SizerAll, 5);
    auto* box = new SizerItem(desHStaticBoxSizer, root, 0, SizerAll, 5);
    box->label = "Group";
    root->InsertChild(box, -1);
    ButtonItem* button = PreviewFrameGuiAddButton(box, "ID_IN_BOX", 80, 30);
    auto* spacer = new SpacerItem(desSpace, box, 0, SizerAll, 5);
    spacer->SetSize(20, 80);
    box->InsertChild(spacer, -1);
    PreviewFrameGuiAddButton(root, "ID_BELOW", 300, 30);
    DialogResourceItem* dialog = AddDialogWithRoot(*frame->GetDocument(), root, "BoxFunc", tree);
    Select(dialog);
    MyDialogPanel* panel = PreviewPanel();
    wxStaticBox* staticBox = box->GetPreviewStaticBox();
    ASSERT_NE(staticBox, nullptr);
    const wxRect boxRect = staticBox->GetRect();
    const wxRect buttonRect = OuterRect(*box->GetPreview()->GetItem(size_t(0)));
    const wxRect spacerRect = OuterRect(*box->GetPreview()->GetItem(1));

    struct Case
    {
        const char* what;
        wxPoint point;  // in the panel
        ResourceItem* expected;
    };
    const Case cases[] = {
        {"the box's label band", wxPoint(boxRect.x + boxRect.width - 8, boxRect.y + 3), box},
        {"the box's left frame", wxPoint(boxRect.x + 2, boxRect.y + boxRect.height / 2), box},
        {"empty space inside the box", wxPoint(buttonRect.x + 10, buttonRect.GetBottom() + 10), box},
        {"the spacer inside the box", spacerRect.GetPosition() + wxPoint(10, 40), spacer},
        {"the button inside the box", buttonRect.GetPosition() + wxPoint(20, 15), button},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Select(dialog);
        ClickAt(panel->ClientToScreen(c.point));
        EXPECT_EQ(SelectedItem(), c.expected);
    }
    // The marker of the selected button and its box shows through the box
    // (its outer pixel: the box's own frame line may cover the inner one).
    Select(button);
    WaitForDrawn(frame);
    wxWindow* window = frame->m_previewWindow;
    wxImage shot = GrabScreen(wxRect(window->GetScreenPosition(), window->GetSize()));
    ASSERT_TRUE(shot.IsOk());
    const wxPoint origin = panel->ClientToScreen(wxPoint(0, 0)) - window->GetScreenPosition();
    const wxRect selection = panel->GetSelectionRect();
    const wxPoint at = origin + wxPoint(selection.x - 1, selection.y + selection.height / 2);
    EXPECT_EQ(wxColour(shot.GetRed(at.x, at.y), shot.GetGreen(at.x, at.y), shot.GetBlue(at.x, at.y)), *wxBLUE);
}

TEST_F(PreviewFrameTest, PickModeReportsControlClicksToTheWizards)
{
    struct Picker : PreviewPickTarget
    {
        void OnControlPicked(ResourceItem* item) override { picked.push_back(item); }
        std::vector<ResourceItem*> picked;
    };
    ClickDialog d(frame);
    Select(d.dialog);
    Picker handlers, getters;
    PreviewPickMode = true;
    ActiveHandlerDialog = &handlers;
    ActiveGetterDialog = &getters;
    wxWindow* live = d.button->GetPreview();
    const wxPoint inside = live->GetScreenRect().GetPosition() + wxPoint(10, 10);
    ClickAt(inside);
    ClickAt(inside, true);
    PreviewPickMode = false;
    ActiveHandlerDialog = nullptr;
    ActiveGetterDialog = nullptr;
    // The press of the double click counts once more; the double click itself
    // does nothing, and nothing is selected in the tree.
    ASSERT_GE(handlers.picked.size(), 1u);
    EXPECT_EQ(handlers.picked[0], d.button);
    EXPECT_EQ(getters.picked, handlers.picked);
    EXPECT_EQ(SelectedItem(), d.dialog);
}

TEST_F(PreviewFrameTest, UndoShowsTheSelectionsDialogAgain)
{
    ClickDialog d(frame);
    Select(d.dialog);
    ASSERT_TRUE(frame->PushUndo(UndoDialogContent, d.dialog, "Delete"));
    d.root->DeleteChildFromTree(d.wide, tree);
    frame->ShowNodeEditor();
    frame->Undo();
    PumpEvents();
    // The step re-created the dialog's items; the preview shows the new ones.
    ASSERT_NE(PreviewPanel(), nullptr);
    ResourceItem* dialog = ItemOfNode(tree, frame->m_editedNode);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(EditedDialog(), dialog);
    std::vector<WindowItem*> controls;
    CollectLiveControls(dialog, controls);
    EXPECT_EQ(controls.size(), 2u);
    for (WindowItem* control : controls)
        EXPECT_EQ(control->GetPreview()->GetParent(), PreviewPanel());
}
