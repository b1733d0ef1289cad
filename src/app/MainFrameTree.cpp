// The main frame's handling of the resource tree's events: which resource's
// editor a new selection shows, storing and loading the menu entry and tool
// panes, remembering expanded elements, activation (the edit dispatcher) and
// the popup menus.
#include "app/MainFrame.h"

#include "app/EditDispatch.h"
#include "app/TreeEventSeams.h"
#include "app/TreePopupMenus.h"
#include "items/BitmapListItem.h"
#include "items/DialogResourceItem.h"
#include "items/MenuBarItem.h"
#include "items/SpacerItem.h"
#include "items/ToolBarItem.h"
#include "items/WindowItem.h"
#include "model/ResourceItem.h"
#include "views/DialogPreview.h"
#include "views/NodeEditors.h"

#include <wx/menu.h>
#include <wx/treectrl.h>

#include <memory>

namespace {

// How the resource node R of a newly selected node N is found.
enum class Climb
{
    Self,             // N itself
    Parent,           // N's parent node
    OverElements,     // the nearest ancestor that is no dialog element
    OverMenuEntries,  // the nearest ancestor that is no menu entry
};

// What a selection inside the resource already shown does.
enum class WhenShown
{
    Nothing,
    MoveMarker,     // the preview's marker moves, the status text follows
    LoadMenuPane,   // the menu entry pane shows the entry
    LoadToolPane,   // the tool pane shows the tool
    ShowAgain,      // the editor is built again
};

// What follows building the editor of R.
enum class AfterShow
{
    Nothing,
    Status,
    HideMenuPane,  // the resource's own node: no entry to edit
    HideToolPane,
    LoadMenuPane,  // the entry selected is loaded at once
    LoadToolPane,
};

struct SelectionRule
{
    int kind;
    Climb climb;
    WhenShown whenShown;
    AfterShow afterShow;
};

// The first row whose kind matches applies; the last row takes every other
// kind (group folders, a dialog's own node).
const SelectionRule SelectionRules[] = {
    {desElement, Climb::OverElements, WhenShown::MoveMarker, AfterShow::Status},
    {desMenuItem, Climb::OverMenuEntries, WhenShown::LoadMenuPane, AfterShow::LoadMenuPane},
    {desMenuBar, Climb::Self, WhenShown::ShowAgain, AfterShow::HideMenuPane},
    {desToolBarItem, Climb::Parent, WhenShown::LoadToolPane, AfterShow::LoadToolPane},
    {desToolBar, Climb::Self, WhenShown::ShowAgain, AfterShow::HideToolPane},
    {desBitmapList, Climb::Self, WhenShown::ShowAgain, AfterShow::Nothing},
    {desBitmap, Climb::Parent, WhenShown::ShowAgain, AfterShow::Nothing},
    {desCppFile, Climb::Parent, WhenShown::ShowAgain, AfterShow::Nothing},
    {desCsFile, Climb::Parent, WhenShown::ShowAgain, AfterShow::Nothing},
    {desPythonFile, Climb::Parent, WhenShown::ShowAgain, AfterShow::Nothing},
    {desPerlFile, Climb::Parent, WhenShown::ShowAgain, AfterShow::Nothing},
    {desNone, Climb::Self, WhenShown::Nothing, AfterShow::Nothing},
};

const SelectionRule& SelectionRuleOf(int kind)
{
    for (const SelectionRule& rule : SelectionRules)
        if (rule.kind == kind)
            return rule;
    return SelectionRules[sizeof(SelectionRules) / sizeof(SelectionRules[0]) - 1];
}

// Climbs the tree's parent links (not the item tree) while the node shows
// an item of kind.
wxTreeItemId ClimbOver(wxTreeCtrl* tree, wxTreeItemId node, int kind)
{
    for (ResourceItem* item = ItemOfNode(tree, node); item && item->GetKind() == kind;
         item = ItemOfNode(tree, node))
        node = tree->GetItemParent(node);
    return node;
}

wxTreeItemId ResourceNodeFor(wxTreeCtrl* tree, const wxTreeItemId& node, Climb climb)
{
    switch (climb) {
    case Climb::Parent: return tree->GetItemParent(node);
    case Climb::OverElements: return ClimbOver(tree, node, desElement);
    case Climb::OverMenuEntries: return ClimbOver(tree, node, desMenuItem);
    case Climb::Self: break;
    }
    return node;
}

// Shows or hides the pane of a kind, when it exists.
void ShowPane(NodeEditors& editors, NodeEditorKind kind, bool show)
{
    if (wxWindow* pane = editors.Pane(kind))
        pane->Show(show);
}

}  // namespace

void MainFrame::OnTreeSelChanging(wxTreeEvent& event)
{
    // After a delete the tree selects anew with no node being left.
    const wxTreeItemId old = event.GetOldItem();
    ResourceItem* entry = old.IsOk() ? ItemOfNode(m_treeCtrl, old) : nullptr;
    if (!entry || !m_editors)
        return;
    // The pane stores only while it is open; a closed one holds nothing.
    if (entry->GetKind() == desMenuItem || entry->GetKind() == desToolBarItem) {
        m_editors->StoreEntryPane(entry);
        ProbeEntryPane(true, entry);
    }
}

void MainFrame::OnTreeSelChanged(wxTreeEvent& event)
{
    const wxTreeItemId node = event.GetItem();
    if (!m_editors || !node.IsOk())
        return;
    ResourceItem* item = ItemOfNode(m_treeCtrl, node);
    if (!item) {
        // The root: the editor stays, but the next resource counts as new.
        m_editedNode = wxTreeItemId();
        return;
    }
    // A dropped element is being put back: its dialog is rebuilt after.
    if (item->GetKind() == desElement && m_treeMoveInProgress)
        return;

    const SelectionRule& rule = SelectionRuleOf(item->GetKind());
    const wxTreeItemId resource = ResourceNodeFor(m_treeCtrl, node, rule.climb);
    if (resource.IsOk() && resource == m_editedNode && rule.whenShown != WhenShown::ShowAgain) {
        switch (rule.whenShown) {
        case WhenShown::MoveMarker:
            UpdateSelectionMarker();
            UpdateStatusBar();
            break;
        case WhenShown::LoadMenuPane:
            ShowPane(*m_editors, NodeEditorKind::MenuItemPane, true);
            LoadMenuItemPane();
            UpdateStatusBar();
            break;
        case WhenShown::LoadToolPane:
            ShowPane(*m_editors, NodeEditorKind::ToolPane, true);
            LoadToolPane();
            UpdateStatusBar();
            break;
        case WhenShown::Nothing:
        case WhenShown::ShowAgain:
            break;
        }
        return;
    }

    m_editedNode = resource;
    ShowNodeEditor();
    switch (rule.afterShow) {
    case AfterShow::Status: UpdateStatusBar(); break;
    case AfterShow::HideMenuPane: ShowPane(*m_editors, NodeEditorKind::MenuItemPane, false); break;
    case AfterShow::HideToolPane: ShowPane(*m_editors, NodeEditorKind::ToolPane, false); break;
    case AfterShow::LoadMenuPane:
        // A pane reused from another resource may be hidden.
        ShowPane(*m_editors, NodeEditorKind::MenuItemPane, true);
        LoadMenuItemPane();
        UpdateStatusBar();
        break;
    case AfterShow::LoadToolPane:
        ShowPane(*m_editors, NodeEditorKind::ToolPane, true);
        LoadToolPane();
        UpdateStatusBar();
        break;
    case AfterShow::Nothing: break;
    }
}

void MainFrame::LoadMenuItemPane()
{
    ResourceItem* entry = GetSelectedNode();
    if (entry && entry->GetKind() != desMenuItem)
        entry = nullptr;
    m_editors->LoadEntryPane(entry);
    ProbeEntryPane(false, entry);
}

void MainFrame::LoadToolPane()
{
    ResourceItem* tool = GetSelectedNode();
    if (tool && tool->GetKind() != desToolBarItem)
        tool = nullptr;
    m_editors->LoadEntryPane(tool);
    ProbeEntryPane(false, tool);
}

void MainFrame::OnTreeItemExpanded(wxTreeEvent& event)
{
    // Only dialog elements remember it; the next save writes it.
    if (ResourceItem* item = event.GetItem().IsOk() ? ItemOfNode(m_treeCtrl, event.GetItem()) : nullptr)
        if (item->GetKind() == desElement)
            item->SetExpanded(true);
}

void MainFrame::OnTreeItemCollapsed(wxTreeEvent& event)
{
    if (ResourceItem* item = event.GetItem().IsOk() ? ItemOfNode(m_treeCtrl, event.GetItem()) : nullptr)
        if (item->GetKind() == desElement)
            item->SetExpanded(false);
}

void MainFrame::OnTreeItemActivated(wxTreeEvent& event)
{
    if (event.GetItem().IsOk())
        EditNode(event.GetItem());
}

// The tree has usually selected the node already when either event comes.
// Both events come for one right click, so only the menu event (which the
// menu key sends too) opens the menu.
void MainFrame::OnTreeRightClick(wxTreeEvent& event)
{
    const wxTreeItemId node = event.GetItem();
    if (node.IsOk() && !m_treeCtrl->IsSelected(node))
        m_treeCtrl->SelectItem(node);
}

void MainFrame::OnTreeItemMenu(wxTreeEvent& event)
{
    const wxTreeItemId node = event.GetItem();
    if (!node.IsOk())
        return;
    if (!m_treeCtrl->IsSelected(node))
        m_treeCtrl->SelectItem(node);
    ShowNodePopupMenu(node, m_treeCtrl);
}

void MainFrame::OnTreeDeleteItem(wxTreeEvent& event)
{
    event.Skip();
    const wxTreeItemId node = event.GetItem();
    if (node == m_editedNode)
        m_editedNode = wxTreeItemId();
    if (node == m_dragNode)
        m_dragNode = wxTreeItemId();
}

void MainFrame::ShowNodePopupMenu(const wxTreeItemId& node, wxWindow* window)
{
    ResourceItem* item = node.IsOk() ? ItemOfNode(m_treeCtrl, node) : nullptr;
    if (!item)
        return;
    std::unique_ptr<wxMenu> menu(BuildPopupMenu(PopupMenuEntries(item->GetKind(), item->GetSubKind())));
    if (!menu)
        return;
    wxWindow* over = window ? window : this;
    ShowPopupMenu(over, *menu, over->ScreenToClient(wxGetMousePosition()));
}

void MainFrame::EditNode(const wxTreeItemId& node)
{
    ResourceItem* item = node.IsOk() ? ItemOfNode(m_treeCtrl, node) : nullptr;
    if (!item)
        return;
    const EditRule& rule = FindEditRule(item->GetKind(), item->GetSubKind(), item->GetControlKind());

    int result = wxID_NONE;
    CommandContext context = MakeCommandContext();
    switch (rule.opens) {
    case EditOpener::DialogResource: EditDialogResource(context, dynamic_cast<DialogResourceItem*>(item)); break;
    case EditOpener::BitmapListResource:
        EditBitmapListResource(context, dynamic_cast<BitmapListResourceItem*>(item));
        break;
    case EditOpener::MenuBarResource: EditMenuBarResource(context, dynamic_cast<MenuBarResourceItem*>(item)); break;
    case EditOpener::ToolBarResource: EditToolBarResource(context, dynamic_cast<ToolBarResourceItem*>(item)); break;
    case EditOpener::CppSource: QueueSourceEditor(desCppFile, node); break;
    case EditOpener::CSharpSource: QueueSourceEditor(desCsFile, node); break;
    case EditOpener::PythonSource: QueueSourceEditor(desPythonFile, node); break;
    case EditOpener::PerlSource: QueueSourceEditor(desPerlFile, node); break;
    case EditOpener::PropertyDialog: result = RunElementPropertyDialog(this, *item, m_editors->GetContext()); break;
    case EditOpener::Nothing: break;
    }

    const bool confirmed = result == wxID_OK && rule.onOk != EditFollowUp::None;
    if (confirmed) {
        switch (rule.onOk) {
        case EditFollowUp::RebuildControl:
            if (auto* control = dynamic_cast<WindowItem*>(item)) {
                // A control inside a panel or notebook page lives on that
                // window, not on the preview panel.
                wxWindow* live = control->GetPreview();
                if (live || m_previewPanel)
                    control->RecreatePreview(live ? live->GetParent() : static_cast<wxWindow*>(m_previewPanel), m_treeCtrl);
            }
            UpdatePreviewLayout();
            break;
        case EditFollowUp::ResizeSpacer:
            if (auto* spacer = dynamic_cast<SpacerItem*>(item))
                spacer->UpdatePreviewSize();
            UpdatePreviewLayout();
            break;
        case EditFollowUp::RelabelAndShowEditor:
            m_treeCtrl->ItemChanged(item);
            ShowNodeEditor();
            break;
        case EditFollowUp::None: break;
        }
    }
    if (confirmed || rule.alwaysModified)
        SetModified();
}
