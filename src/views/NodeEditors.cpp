/*
 * Keeps the right panel showing the editor that suits a tree node: a dialog preview, a menu item
 * pane, a tool pane or a bitmap editor. A table maps node kinds to editors. Show destroys the
 * editors of other kinds, then creates or reuses the wanted one, places it and fills it from the
 * tree's selection. The panes sit in weak references, so code that needs one fetches it afresh and
 * copes with null. Bitmaps must be let go before their document is replaced, which the clearing
 * calls see to.
 */
#include "views/NodeEditors.h"

#include "items/BitmapItem.h"
#include "items/DialogResourceItem.h"
#include "items/MenuEntryItem.h"
#include "items/ToolItem.h"
#include "layouts/LayoutIds.h"
#include "model/ResourceItem.h"
#include "views/BitmapEditor.h"
#include "views/BitmapEditorContext.h"
#include "views/CodeNameEntry.h"
#include "views/DialogPreview.h"
#include "views/DocumentTree.h"
#include "views/MenuItemPanel.h"
#include "views/ToolPanel.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <memory>

namespace {

// The menu item and tool panes sit below the context toolbar. They are
// scrolled windows over their layout: their controls keep the layout's
// size (squeezed smaller, GTK complains about the controls it cannot fit),
// and the pane takes the room the main window leaves, scrolling where that
// is less.
template <class Pane>
wxWindow* CreateEntryPane(wxWindow* rightPanel, const EditorContext& context)
{
    // This position and size last only until Show calls PlacePane, which fits the pane to the
    // right panel.
    auto* pane = new Pane(rightPanel, context, wxID_ANY, wxPoint(0, 40), wxSize(200, 200),
                          wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    pane->SetAutoLayout(true);
    pane->Layout();
    return pane;
}

wxWindow* CreateMenuItemPane(wxWindow* rightPanel, const EditorContext& context)
{
    return CreateEntryPane<MenuItemPanel>(rightPanel, context);
}

wxWindow* CreateToolPane(wxWindow* rightPanel, const EditorContext& context)
{
    return CreateEntryPane<ToolPanel>(rightPanel, context);
}

wxWindow* CreateBitmapEditor(wxWindow* rightPanel, const EditorContext& context)
{
    // The editor takes ownership of its context object. No size is given here, and PlacePane only
    // moves this editor.
    return new BitmapEditor(rightPanel, std::make_unique<PaneBitmapEditorContext>(context), wxID_ANY,
                            wxPoint(0, 40));
}

// The bitmap of node when it lies in list, else null.
BitmapItem* BitmapOfNode(wxTreeCtrl* tree, const wxTreeItemId& node, const ResourceItem* list)
{
    // An invalid node is answered without touching the tree, which may be null: Show passes an
    // invalid node in that case.
    ResourceItem* item = node.IsOk() ? ItemOfNode(tree, node) : nullptr;
    if (!item || item->GetKind() != desBitmap || item->GetParent() != list)
        return nullptr;
    return static_cast<BitmapItem*>(item);
}

}  // namespace

const std::vector<NodeEditorRow>& NodeEditorTable()
{
    // The dialog's row has no create function because ShowDialog builds the preview itself; Show
    // skips rows without one.
    static const std::vector<NodeEditorRow> table = {
        {desDialog, NodeEditorKind::DialogPreview, nullptr},
        {desMenuBar, NodeEditorKind::MenuItemPane, CreateMenuItemPane},
        {desToolBar, NodeEditorKind::ToolPane, CreateToolPane},
        {desBitmapList, NodeEditorKind::BitmapEditor, CreateBitmapEditor},
    };
    return table;
}

// A kind without a row gives None, which makes Show close every editor. Menu entries and tools
// have no row, so Show needs the node of their menubar or toolbar.
NodeEditorKind EditorForNodeKind(int kind)
{
    for (const NodeEditorRow& row : NodeEditorTable())
        if (row.nodeKind == kind)
            return row.editor;
    return NodeEditorKind::None;
}

NodeEditors::NodeEditors(wxWindow* rightPanel, const EditorContext& context, bool wideScreen)
    : m_rightPanel(rightPanel), m_context(context), m_previewTop(PreviewTop(wideScreen))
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

// Every kind but the two panes falls to the bitmap editor's slot, so DialogPreview must be dealt
// with before calling this, as DestroyPane and Show do.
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
    // Destroying the panel first matters because it is a child of this window, which would
    // otherwise take it down in its own order.
    m_previewWindow->Destroy();
    m_previewPanel = nullptr;
    m_previewWindow = nullptr;
    // The sizer with the toolbar spacer serves the preview alone. It is deleted here and automatic
    // layout is turned off, since the other panes are placed by hand in PlacePane.
    m_rightPanel->SetSizer(nullptr, true);
    m_rightPanel->SetAutoLayout(false);
}

void NodeEditors::DestroyPane(NodeEditorKind kind)
{
    if (kind == NodeEditorKind::DialogPreview) {
        DestroyPreview();
        return;
    }
    // The editor drops its bitmap, and the remembered list and bitmap are reset, while its window
    // still exists.
    if (kind == NodeEditorKind::BitmapEditor)
        ClearBitmapEditor();
    wxWeakRef<wxWindow>& pane = PaneSlot(kind);
    if (pane)
        pane->Destroy();
    // The slot has to be empty afterwards: Show creates a new pane only when it finds null here.
    pane = nullptr;
}

void NodeEditors::CloseAll(bool keepBitmapEditor)
{
    for (const NodeEditorRow& row : NodeEditorTable()) {
        // A kept editor stays as a window but holds no bitmap, so the items can go; a later Show
        // of a bitmap list reuses it.
        if (keepBitmapEditor && row.editor == NodeEditorKind::BitmapEditor)
            ClearBitmapEditor();
        else
            DestroyPane(row.editor);
    }
    m_rightPanel->SetSizer(nullptr, true);
    m_current = NodeEditorKind::None;
}

NodeEditorKind NodeEditors::Show(const wxTreeItemId& node)
{
    ResourceItem* item = ItemOfNode(m_context.tree, node);
    // A bitmap is edited in its list's editor, so from here on item is the list, which BindBitmap
    // later checks the selected bitmap against.
    if (item && item->GetKind() == desBitmap)
        item = item->GetParent();
    const NodeEditorKind kind = item ? EditorForNodeKind(item->GetKind()) : NodeEditorKind::None;
    // The other editors go before the wanted one is made, so two kinds never share the right
    // panel. An editor of the same kind survives and is reused.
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
            PlacePane(kind, pane);
    }
    // Shown afresh, the editor binds again: the items may be new ones.
    m_boundBitmap = nullptr;
    // The bitmap comes from the tree's selection, not from node: called with the list's node while
    // one of its bitmaps is selected, Show still binds that bitmap.
    if (kind == NodeEditorKind::BitmapEditor)
        BindBitmap(item, m_context.tree ? m_context.tree->GetSelection() : wxTreeItemId());
    ShowSelectedEntry();
    return kind;
}

void NodeEditors::PlacePane(NodeEditorKind kind, wxWindow* pane)
{
    if (kind == NodeEditorKind::BitmapEditor) {
        pane->Move(0, m_paneTop);
        return;
    }
    // The rest of the right panel, at least a little so that GTK never
    // gets a window of no size.
    const wxSize room = m_rightPanel->GetClientSize();
    // With a client area of 500 by 300 and a top of 60, the pane becomes 500 by 240. At a height
    // of 80 only 20 would be left, so it gets 40 and reaches past the panel's edge.
    pane->SetSize(0, m_paneTop, std::max(room.x, 40), std::max(room.y - m_paneTop, 40));
}

void NodeEditors::SetPaneTops(int previewTop, int paneTop)
{
    // Called on every size of the right panel: the panes follow its size
    // even when their top stays.
    if (previewTop != m_previewTop || paneTop != m_paneTop) {
        m_previewTop = previewTop;
        m_paneTop = paneTop;
        // The preview is moved through its sizer, by resizing the spacer ShowDialog put first. The
        // panes below have no sizer and are placed directly.
        wxSizer* column = m_previewWindow ? m_rightPanel->GetSizer() : nullptr;
        if (column && column->GetItemCount() > 0 && column->GetItem(size_t(0))->IsSpacer()) {
            column->GetItem(size_t(0))->AssignSpacer(wxSize(20, m_previewTop));
            m_rightPanel->Layout();
        }
    }
    for (NodeEditorKind kind : {NodeEditorKind::MenuItemPane, NodeEditorKind::ToolPane, NodeEditorKind::BitmapEditor})
        if (wxWindow* pane = Pane(kind))
            PlacePane(kind, pane);
}

BitmapEditor* NodeEditors::GetBitmapEditor() const
{
    return dynamic_cast<BitmapEditor*>(m_bitmapEditor.get());
}

void NodeEditors::BindBitmap(ResourceItem* list, const wxTreeItemId& node)
{
    BitmapEditor* editor = GetBitmapEditor();
    if (!editor)
        return;
    // The list's own node shows no bitmap. Deleting a bitmap selects its
    // list first, so the editor lets go of it before it is freed.
    BitmapItem* bitmap = BitmapOfNode(m_context.tree, node, list);
    // Recorded before the early return, so the list is up to date even when the bitmap stays the
    // same.
    m_bitmapList = list;
    // Both must match: m_boundBitmap is what was bound last, and Show resets it to force a new
    // binding even if a new item has the old one's address.
    if (bitmap == m_boundBitmap && bitmap == editor->GetBitmapItem())
        return;
    m_boundBitmap = bitmap;
    if (bitmap)
        editor->SetBitmapItem(bitmap);
    else
        editor->ClearBitmap();
}

void NodeEditors::ClearBitmapEditor()
{
    if (BitmapEditor* editor = GetBitmapEditor())
        editor->ClearBitmap();
    m_bitmapList = nullptr;
    m_boundBitmap = nullptr;
}

void NodeEditors::SetDocument(ResourceDocument* document)
{
    // Cleared before the document changes, so the editor keeps no bitmap of the old one.
    ClearBitmapEditor();
    m_context.document = document;
}

void NodeEditors::ShowSelectedEntry()
{
    // The pane shows the selected entry of its resource; selecting the
    // resource itself leaves the pane as it is.
    ResourceItem* selected = m_context.tree ? ItemOfNode(m_context.tree, m_context.tree->GetSelection()) : nullptr;
    if (MenuItemPanel* pane = GetMenuItemPanel()) {
        if (selected && selected->GetKind() == desMenuItem)
            LoadEntryPane(selected);
        else
            pane->ClearItem();
    }
    if (ToolPanel* pane = GetToolPanel()) {
        if (selected && selected->GetKind() == desToolBarItem)
            LoadEntryPane(selected);
        else
            pane->ClearTool();
    }
}

MenuItemPanel* NodeEditors::GetMenuItemPanel() const
{
    return dynamic_cast<MenuItemPanel*>(m_menuItemPane.get());
}

ToolPanel* NodeEditors::GetToolPanel() const
{
    return dynamic_cast<ToolPanel*>(m_toolPane.get());
}

void NodeEditors::ShowDialog(ResourceItem* item)
{
    auto* dialog = dynamic_cast<DialogResourceItem*>(item);
    // An existing preview is emptied and scrolled back to its top left corner, not rebuilt, when
    // another dialog is shown.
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
    // When the item is no dialog or its preview can't be created, the empty preview window stays.
    // After a success the panel must have a sizer, since it is used unchecked below.
    if (!dialog || !dialog->CreatePreview(m_previewPanel, m_context.tree, true, false))
        return;
    const wxSize size = m_previewPanel->GetSizer()->GetMinSize();
    // The panel sits at (10, 10), so the extra 20 leaves a margin of 10 on each side: a minimum of
    // 300 by 200 gives 320 by 220.
    m_previewWindow->SetVirtualSize(size.x + 20, size.y + 20);
    m_previewPanel->Layout();
    m_previewWindow->SetScrollRate(10, 10);
    m_previewPanel->FitToSizer();
}

void NodeEditors::StoreEntryPane(ResourceItem* entry)
{
    // Only into the entry the pane shows: a pane that shows another entry,
    // or whose entry has gone, stores nothing. entry is only compared.
    if (!entry)
        return;
    MenuItemPanel* menuPane = GetMenuItemPanel();
    // The record is taken while the arguments are evaluated, before StoreEdit writes any control,
    // so it holds the entry as it was before the edit.
    if (MenuEntryItem* shown = menuPane ? menuPane->GetEntry() : nullptr; shown && shown == entry)
        menuPane->StoreEdit(shown, 0, RecordOf(*shown));
    ToolPanel* toolPane = GetToolPanel();
    if (ToolItem* shown = toolPane ? toolPane->GetTool() : nullptr; shown && shown == entry)
        toolPane->StoreEdit(shown, 0, RecordOf(*shown), false);
}

void NodeEditors::LoadEntryPane(ResourceItem* entry)
{
    if (MenuItemPanel* pane = GetMenuItemPanel()) {
        // Null is passed on to both panes and empties them. Otherwise the kind check is what makes
        // the cast below valid, and it leaves the other pane alone.
        if (!entry || entry->GetKind() == desMenuItem) {
            // Filling the controls can raise their change events; the flag keeps these from being
            // stored as edits.
            pane->SetLoading(true);
            pane->LoadItem(static_cast<MenuEntryItem*>(entry));
            pane->SetLoading(false);
        }
    }
    if (ToolPanel* pane = GetToolPanel()) {
        if (!entry || entry->GetKind() == desToolBarItem) {
            pane->SetLoading(true);
            pane->LoadTool(static_cast<ToolItem*>(entry));
            pane->SetLoading(false);
        }
    }
}

void NodeEditors::StoreSelectedMenuEntry()
{
    if (MenuItemPanel* pane = GetMenuItemPanel())
        pane->StoreSelectedEntry();
}

void NodeEditors::RefreshSelectedTool()
{
    if (ToolPanel* pane = GetToolPanel())
        pane->RefreshSelectedTool(true);
}

wxString NodeEditors::EndPaneTyping(wxWindow** box)
{
    *box = nullptr;
    wxWindow* pane = nullptr;
    wxString refusal;
    if (MenuItemPanel* menuPane = GetMenuItemPanel()) {
        pane = menuPane;
        refusal = menuPane->EndIdNameTyping();
    }
    // The tool pane is asked only if the menu pane refused nothing, so pane is the one whose
    // refusal is returned.
    if (ToolPanel* toolPane = GetToolPanel(); refusal.empty() && toolPane) {
        pane = toolPane;
        refusal = toolPane->EndIdNameTyping();
    }
    if (!refusal.empty())
        *box = pane->FindWindow(ID_ITEM_ID_NAME);
    return refusal;
}

bool PaneTypingAllowsSave(NodeEditors& editors, wxWindow* parent)
{
    wxWindow* box = nullptr;
    const wxString refusal = editors.EndPaneTyping(&box);
    if (refusal.empty())
        return true;
    // EndPaneTyping has already put the kept name back into the box, so saving again without
    // typing finds no refused name and goes ahead.
    return RefuseEntry(parent, box,
                       refusal + "\n\n" +
                           _("Nothing was saved. The box shows the name that is kept: save again to keep it, or type "
                             "another."));
}
