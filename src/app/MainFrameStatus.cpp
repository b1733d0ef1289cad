// The modified flag, the status text and the selection marker of the
// dialog preview.
#include "app/MainFrame.h"

#include "model/ResourceItem.h"
#include "views/DialogPreview.h"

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

void MainFrame::UpdateSelectionMarker()
{
    if (!m_previewPanel)
        return;
    // The rectangles of selected elements need their live sizers; until an
    // element is shown live the marker stays clear.
    m_previewPanel->SetSelectionRect(0, 0, -1, -1);
    m_previewPanel->SetSizerRect(0, 0, -1, -1, nullptr);
}

void MainFrame::CloseNodeEditors()
{
    if (m_previewWindow)
    {
        m_previewWindow->Destroy();
        m_previewWindow = nullptr;
        m_previewPanel = nullptr;
    }
    m_editedNode = wxTreeItemId();
    UpdateStatusBar();
}
