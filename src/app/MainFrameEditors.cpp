// The editing pane on the right-hand side: which resource it shows, the
// selection marker of the dialog preview, and what a click in the preview
// asks of the frame.
#include "app/MainFrame.h"

#include "items/BitmapListItem.h"
#include "items/DialogResourceItem.h"
#include "items/MenuBarItem.h"
#include "items/SizerItem.h"
#include "items/ToolBarItem.h"
#include "items/WindowItem.h"
#include "model/ResourceItem.h"
#include "views/DialogPreview.h"
#include "views/NodeEditors.h"
#include "views/PreviewActions.h"
#include "views/PreviewEventHandler.h"
#include "views/PreviewHitTest.h"

#include <wx/sizer.h>
#include <wx/treectrl.h>

namespace {

class FramePreviewActions : public PreviewActions
{
public:
    explicit FramePreviewActions(MainFrame& frame) : m_frame(frame) {}
    void EditNode(const wxTreeItemId& node) override { m_frame.EditNode(node); }
    // The preview opens its menus over the main frame.
    void ShowNodePopupMenu(const wxTreeItemId& node) override { m_frame.ShowNodePopupMenu(node, nullptr); }
    void DeleteSelection() override { m_frame.DeleteSelection(); }

private:
    MainFrame& m_frame;
};

// The entry of element in its parent's live sizer (the n-th entry is the
// n-th child's), or null when the element is not shown live.
wxSizerItem* LiveEntryOf(const ResourceItem* element)
{
    auto* parent = dynamic_cast<SizerBaseItem*>(element ? element->GetParent() : nullptr);
    wxSizer* live = parent ? parent->GetPreview() : nullptr;
    int index = parent ? parent->IndexOf(element) : -1;
    if (!live || index < 0 || static_cast<size_t>(index) >= live->GetItemCount())
        return nullptr;
    return live->GetItem(static_cast<size_t>(index));
}

// The outer rectangle of a live element: its entry's, or for the root sizer
// (which has no entry) the sizer's own; empty when it is not shown live.
wxRect LiveRectOf(const ResourceItem* element)
{
    if (wxSizerItem* entry = LiveEntryOf(element))
        return OuterRect(*entry);
    auto* sizer = dynamic_cast<const SizerBaseItem*>(element);
    if (sizer && sizer->GetPreview())
        return wxRect(sizer->GetPreview()->GetPosition(), sizer->GetPreview()->GetSize());
    return wxRect(0, 0, -1, -1);
}

const ResourceItem* DialogOf(const ResourceItem* element)
{
    while (element && element->GetKind() != desDialog)
        element = element->GetParent();
    return element;
}

bool IsResourceKind(int kind)
{
    return kind != desElement && kind != desMenuItem && kind != desToolBarItem && kind != desBitmap;
}

}  // namespace

void MainFrame::CreateNodeEditors()
{
    EditorContext context;
    context.document = m_document.get();
    context.tree = m_treeCtrl;
    context.pushUndo = [this](int type, ResourceItem* item, const wxString& description) {
        return PushUndo(type, item, description);
    };
    context.recordEdit = [this](int type, ResourceItem* item, const std::string& before, int field,
                                const wxString& description) {
        return RecordPaneEdit(type, item, before, field, description);
    };
    // The panes write at once and leave the status text alone.
    context.setModified = [this]() { m_modified = true; };
    m_editors = std::make_unique<NodeEditors>(m_rightPanel, context, m_wideScreen);
    m_previewActions = std::make_unique<FramePreviewActions>(*this);
    SetPreviewActions(m_treeCtrl, m_previewActions.get());
    m_treeCtrl->Bind(wxEVT_TREE_DELETE_ITEM, &MainFrame::OnTreeDeleteItem, this);
}

wxTreeItemId MainFrame::ResourceNodeOf(wxTreeItemId node) const
{
    for (ResourceItem* item = ItemOfNode(m_treeCtrl, node); item && !IsResourceKind(item->GetKind());
         item = ItemOfNode(m_treeCtrl, node))
        node = m_treeCtrl->GetItemParent(node);
    return node;
}

void MainFrame::ShowNodeEditor()
{
    if (PreviewEventHandler::IsAnyHandlingEvent()) {
        // A click, double click or key on a preview control led here: its
        // control must outlive the event.
        if (!m_showEditorPending) {
            m_showEditorPending = true;
            CallAfter([this]() {
                m_showEditorPending = false;
                ShowNodeEditor();
            });
        }
        return;
    }
    if (!m_editedNode.IsOk())
        return;
    ResourceItem* item = ItemOfNode(m_treeCtrl, m_editedNode);
    // The toolbars first: the pane is placed below them.
    const NodeEditorKind kind = item ? EditorForNodeKind(item->GetKind()) : NodeEditorKind::None;
    ShowContextTools(kind);
    PlaceNodeEditors(kind);
    switch (m_editors->Show(m_editedNode)) {
    case NodeEditorKind::DialogPreview: m_editedDialog = dynamic_cast<DialogResourceItem*>(item); break;
    case NodeEditorKind::MenuItemPane: m_editedMenuBar = dynamic_cast<MenuBarResourceItem*>(item); break;
    case NodeEditorKind::ToolPane: m_editedToolBar = dynamic_cast<ToolBarResourceItem*>(item); break;
    case NodeEditorKind::BitmapEditor: m_editedBitmapList = dynamic_cast<BitmapListResourceItem*>(item); break;
    case NodeEditorKind::None: break;
    }
    m_previewWindow = m_editors->PreviewWindow();
    m_previewPanel = m_editors->PreviewPanel();
    UpdateSelectionMarker();
    UpdateStatusBar();
}

void MainFrame::CloseNodeEditors(bool keepBitmapEditor)
{
    m_editors->CloseAll(keepBitmapEditor);
    ShowContextTools(NodeEditorKind::None);
    m_previewWindow = nullptr;
    m_previewPanel = nullptr;
    m_editedNode = wxTreeItemId();
    UpdateStatusBar();
}

void MainFrame::UpdateSelectionMarker()
{
    if (!m_previewPanel)
        return;
    ResourceItem* element = GetSelectedElement();
    // Only the shown dialog's elements are live.
    if (DialogOf(element) != m_editedDialog)
        element = nullptr;
    const wxRect selection = element ? LiveRectOf(element) : wxRect(0, 0, -1, -1);
    m_previewPanel->SetSelectionRect(selection.x, selection.y, selection.width, selection.height);

    auto* parent = element ? dynamic_cast<SizerBaseItem*>(element->GetParent()) : nullptr;
    wxSizer* liveParent = parent ? parent->GetPreview() : nullptr;
    wxRect sizer = liveParent ? LiveRectOf(parent) : wxRect(0, 0, -1, -1);
    // The root sizer has no entry whose border the rectangle holds: it is
    // grown by its own border on the sides its flags name.
    if (liveParent && !LiveEntryOf(parent)) {
        const int border = parent->GetBorder();
        const int flags = parent->GetFlags();
        if (flags & SizerTop) { sizer.y -= border; sizer.height += border; }
        if (flags & SizerLeft) { sizer.x -= border; sizer.width += border; }
        if (flags & SizerBottom)
            sizer.height += border;
        if (flags & SizerRight)
            sizer.width += border;
    }
    m_previewPanel->SetSizerRect(sizer.x, sizer.y, sizer.width, sizer.height, liveParent);
}

