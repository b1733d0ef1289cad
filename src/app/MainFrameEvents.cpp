// The main frame's static event table.
#include "app/CommandIds.h"
#include "app/MainFrame.h"

#include <wx/treectrl.h>

wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_CLOSE(MainFrame::OnCloseWindow)
    EVT_TREE_SEL_CHANGING(kResourceTreeId, MainFrame::OnTreeSelChanging)
    EVT_TREE_SEL_CHANGED(kResourceTreeId, MainFrame::OnTreeSelChanged)
    EVT_TREE_ITEM_EXPANDED(kResourceTreeId, MainFrame::OnTreeItemExpanded)
    EVT_TREE_ITEM_COLLAPSED(kResourceTreeId, MainFrame::OnTreeItemCollapsed)
    EVT_TREE_ITEM_ACTIVATED(kResourceTreeId, MainFrame::OnTreeItemActivated)
    EVT_TREE_ITEM_RIGHT_CLICK(kResourceTreeId, MainFrame::OnTreeRightClick)
    EVT_TREE_ITEM_MENU(kResourceTreeId, MainFrame::OnTreeItemMenu)
    EVT_TREE_BEGIN_DRAG(kResourceTreeId, MainFrame::OnTreeBeginDrag)
    EVT_TREE_END_DRAG(kResourceTreeId, MainFrame::OnTreeEndDrag)
wxEND_EVENT_TABLE()
