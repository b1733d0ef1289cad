#include "views/NodeEditors.h"

#include "items/DialogResourceItem.h"
#include "layouts/LayoutIds.h"
#include "layouts/ProgramBitmaps.h"
#include "layouts/ProgramLayouts.h"
#include "model/ResourceItem.h"
#include "views/DialogPreview.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/treectrl.h>

namespace {

// The pane of a menubar or a toolbar: its layout around the 64 x 64 bitmap
// preview, which the layout expects to find. The pane takes its layout's
// size: squeezed smaller, GTK complains about the controls it cannot fit.
wxWindow* CreateLayoutPane(wxWindow* rightPanel, int previewId, wxSizer* (*layout)(wxWindow*, bool, bool))
{
    auto* pane = new wxPanel(rightPanel, wxID_ANY, wxPoint(0, 40), wxSize(200, 200),
                             wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    new wxStaticBitmap(pane, previewId, OwnBitmapsFunc(1), wxDefaultPosition, wxSize(64, 64));
    layout(pane, true, true);
    pane->SetAutoLayout(true);
    pane->Layout();
    return pane;
}

wxWindow* CreateMenuItemPane(wxWindow* rightPanel, const EditorContext&)
{
    return CreateLayoutPane(rightPanel, ID_ITEM_BITMAP_PREVIEW, MenuItemPanelFunc);
}

wxWindow* CreateToolPane(wxWindow* rightPanel, const EditorContext&)
{
    return CreateLayoutPane(rightPanel, ID_TOOL_BITMAP_PREVIEW, ToolPanelFunc);
}

wxWindow* CreateBitmapEditor(wxWindow* rightPanel, const EditorContext&)
{
    return new wxWindow(rightPanel, wxID_ANY, wxPoint(0, 40), wxSize(200, 200), wxWANTS_CHARS);
}

}  // namespace

const std::vector<NodeEditorRow>& NodeEditorTable()
{
    static const std::vector<NodeEditorRow> table = {
        {desDialog, NodeEditorKind::DialogPreview, nullptr},
        {desMenuBar, NodeEditorKind::MenuItemPane, CreateMenuItemPane},
        {desToolBar, NodeEditorKind::ToolPane, CreateToolPane},
        {desBitmapList, NodeEditorKind::BitmapEditor, CreateBitmapEditor},
    };
    return table;
}

NodeEditorKind EditorForNodeKind(int kind)
{
    for (const NodeEditorRow& row : NodeEditorTable())
        if (row.nodeKind == kind)
            return row.editor;
    return NodeEditorKind::None;
}

NodeEditors::NodeEditors(wxWindow* rightPanel, const EditorContext& context, bool wideScreen)
    : m_rightPanel(rightPanel), m_context(context), m_wideScreen(wideScreen), m_previewTop(PreviewTop(wideScreen))
{
}

NodeEditors::~NodeEditors() = default;

wxWindow* NodeEditors::Pane(NodeEditorKind kind) const
{
    switch (kind) {
    case NodeEditorKind::DialogPreview: return m_previewWindow;
    case NodeEditorKind::MenuItemPane: return m_menuItemPane.get();
    case NodeEditorKind::ToolPane: return m_toolPane.get();
    case NodeEditorKind::BitmapEditor: return m_bitmapEditor.get();
    case NodeEditorKind::None: break;
    }
    return nullptr;
}

wxWeakRef<wxWindow>& NodeEditors::PaneSlot(NodeEditorKind kind)
{
    switch (kind) {
    case NodeEditorKind::MenuItemPane: return m_menuItemPane;
    case NodeEditorKind::ToolPane: return m_toolPane;
    default: return m_bitmapEditor;
    }
}

void NodeEditors::DestroyPreview()
{
    if (!m_previewWindow)
        return;
    // The panel goes first, with the live controls and their filters.
    m_previewPanel->Destroy();
    m_previewWindow->Destroy();
    m_previewPanel = nullptr;
    m_previewWindow = nullptr;
    m_rightPanel->SetSizer(nullptr, true);
    m_rightPanel->SetAutoLayout(false);
}

void NodeEditors::DestroyPane(NodeEditorKind kind)
{
    if (kind == NodeEditorKind::DialogPreview) {
        DestroyPreview();
        return;
    }
    wxWeakRef<wxWindow>& pane = PaneSlot(kind);
    if (pane)
        pane->Destroy();
    pane = nullptr;
}

void NodeEditors::CloseAll()
{
    for (const NodeEditorRow& row : NodeEditorTable())
        DestroyPane(row.editor);
    m_rightPanel->SetSizer(nullptr, true);
    m_current = NodeEditorKind::None;
}

NodeEditorKind NodeEditors::Show(const wxTreeItemId& node)
{
    ResourceItem* item = ItemOfNode(m_context.tree, node);
    const NodeEditorKind kind = item ? EditorForNodeKind(item->GetKind()) : NodeEditorKind::None;
    for (const NodeEditorRow& row : NodeEditorTable())
        if (row.editor != kind)
            DestroyPane(row.editor);
    m_current = kind;

    if (kind == NodeEditorKind::DialogPreview) {
        ShowDialog(item);
        return kind;
    }
    for (const NodeEditorRow& row : NodeEditorTable()) {
        if (row.editor != kind || !row.create)
            continue;
        wxWeakRef<wxWindow>& pane = PaneSlot(kind);
        if (!pane)
            pane = row.create(m_rightPanel, m_context);
        // Below the pane's context toolbar, whatever height it has.
        if (pane)
            pane->Move(0, m_paneTop);
    }
    return kind;
}

void NodeEditors::ShowDialog(ResourceItem* item)
{
    auto* dialog = dynamic_cast<DialogResourceItem*>(item);
    if (m_previewWindow) {
        m_previewPanel->ClearPreview();
        m_rightPanel->SetAutoLayout(true);
        m_previewWindow->Scroll(0, 0);
    } else {
        m_previewWindow = new MyDialogScrolledWindow(m_rightPanel, wxID_ANY, wxPoint(20, 130), wxDefaultSize,
                                                     wxHSCROLL | wxVSCROLL);
        auto* column = new wxBoxSizer(wxVERTICAL);
        // The dialog context toolbars cover the spacer's area.
        column->Add(20, m_previewTop, 0, 0, 0);
        column->Add(m_previewWindow, 1, wxEXPAND, 0);
        m_previewPanel = new MyDialogPanel(m_previewWindow, wxID_ANY, wxPoint(10, 10),
                                           wxSUNKEN_BORDER | wxTAB_TRAVERSAL, m_context.tree);
        m_rightPanel->SetSizer(column, true);
        m_rightPanel->SetAutoLayout(true);
        m_rightPanel->Layout();
    }
    if (!dialog || !dialog->CreatePreview(m_previewPanel, m_context.tree, true, false))
        return;
    const wxSize size = m_previewPanel->GetSizer()->GetMinSize();
    m_previewWindow->SetVirtualSize(size.x + 20, size.y + 20);
    m_previewPanel->Layout();
    m_previewWindow->SetScrollRate(10, 10);
    m_previewPanel->FitToSizer();
}

void NodeEditors::StoreEntryPane(ResourceItem*)
{
}

void NodeEditors::LoadEntryPane(ResourceItem*)
{
}
