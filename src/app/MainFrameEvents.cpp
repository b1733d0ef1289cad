// The main frame's window, tree and update-UI events, and its commands: the
// rows of the menus' tables, bound in one loop, each run with a context the
// frame builds.
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/MenuTables.h"
#include "views/BitmapEditor.h"
#include "views/NodeEditors.h"

#include <wx/spinctrl.h>
#include <wx/treectrl.h>

// Deferred work of three kinds, each independent of the others.
void MainFrame::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    KeepOptionSpinInStep();
    if (auto* editor = dynamic_cast<BitmapEditor*>(m_editors->Pane(NodeEditorKind::BitmapEditor)))
        editor->UpdateMask();
    OpenQueuedSources();
}

void MainFrame::BindEvents()
{
    Bind(wxEVT_IDLE, &MainFrame::OnIdle, this);
    Bind(wxEVT_UPDATE_UI, &MainFrame::OnUpdateUI, this);
    Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnCloseWindow, this);
    Bind(wxEVT_ACTIVATE, &MainFrame::OnActivate, this);
    Bind(wxEVT_SPINCTRL, &MainFrame::OnOptionSpin, this, CmdOptionSpin);

    const struct
    {
        wxEventType type;
        void (MainFrame::*handler)(wxTreeEvent&);
    } treeEvents[] = {
        {wxEVT_TREE_BEGIN_DRAG, &MainFrame::OnTreeBeginDrag},
        {wxEVT_TREE_END_DRAG, &MainFrame::OnTreeEndDrag},
        {wxEVT_TREE_SEL_CHANGED, &MainFrame::OnTreeSelChanged},
        {wxEVT_TREE_SEL_CHANGING, &MainFrame::OnTreeSelChanging},
        {wxEVT_TREE_ITEM_ACTIVATED, &MainFrame::OnTreeItemActivated},
        {wxEVT_TREE_ITEM_EXPANDED, &MainFrame::OnTreeItemExpanded},
        {wxEVT_TREE_ITEM_COLLAPSED, &MainFrame::OnTreeItemCollapsed},
        {wxEVT_TREE_ITEM_RIGHT_CLICK, &MainFrame::OnTreeRightClick},
        {wxEVT_TREE_ITEM_MENU, &MainFrame::OnTreeItemMenu},
    };
    for (const auto& tree : treeEvents)
        Bind(wxEventTypeTag<wxTreeEvent>(tree.type), tree.handler, this, kResourceTreeId);

    BindMainCommands(*this, [this]() { return MakeCommandContext(); });
}

void MainFrame::OnActivate(wxActivateEvent& event)
{
    // Not passed on: the frame would give the focus back to its last child.
    if (event.GetActive() && m_treeCtrl)
        m_treeCtrl->SetFocus();
}
