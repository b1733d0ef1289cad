// The modified flag and the status text.
#include "app/MainFrame.h"

#include "model/ResourceItem.h"

#include <wx/statusbr.h>
#include <wx/treectrl.h>

void MainFrame::SetModified()
{
    m_modified = true;
    UpdateStatusBar();
}

void MainFrame::UpdateStatusBar()
{
    wxTreeItemId node = m_treeCtrl->GetSelection();
    if (!node.IsOk())
        return;
    ResourceItem* item = GetSelectedNode();
    // Group nodes and the root show the product; the description of the
    // other nodes comes with their editing panes.
    wxString text = (!item || !item->GetParent()) ? wxString("Panelsmith 2.13") : wxString();
    wxStatusBar* bar = GetStatusBar();
    if (bar && bar->GetStatusText(0) != text)
        bar->SetStatusText(text, 0);
}

