// The modified flag and the status text.
#include "app/MainFrame.h"

#include "app/StatusText.h"
#include "model/ResourceItem.h"
#include "views/BitmapEditor.h"
#include "views/NodeEditors.h"

#include <wx/statusbr.h>
#include <wx/treectrl.h>

void MainFrame::SetModified()
{
    // The flag is what QuerySave reads to decide whether to ask about saving.
    m_modified = true;
    UpdateStatusBar();
}

void MainFrame::UpdateStatusBar()
{
    wxTreeItemId node = m_treeCtrl->GetSelection();
    // Without a selected node the status bar keeps its last text.
    if (!node.IsOk())
        return;
    bool bitmapEditor = m_editors && dynamic_cast<BitmapEditor*>(m_editors->Pane(NodeEditorKind::BitmapEditor));
    wxString text = SelectionStatusText(GetSelectedNode(), m_previewPanel != nullptr, bitmapEditor);
    wxStatusBar* bar = GetStatusBar();
    // Writing only a changed text spares the bar needless repaints.
    if (bar && bar->GetStatusText(0) != text)
        bar->SetStatusText(text, 0);
}

