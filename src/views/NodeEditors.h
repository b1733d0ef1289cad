// The editing pane on the right-hand side of the main frame: which window
// shows for which kind of resource node, created on the first node of its
// kind, reused (emptied) while nodes of that kind follow one another, and
// destroyed when a node of another kind is shown.
//
//   dialog resource   live preview (scrolled window and preview panel)
//   menubar           menu item pane
//   toolbar           tool pane
//   bitmap list       bitmap editor
//   anything else     nothing
//
// The table of rows below is that list as data. A row's create function
// builds the pane's window; the menu item and tool panes show their layouts
// and the bitmap editor an empty area until their own classes come, which
// take over the row (and the loading of the selected entry) then.
#pragma once

#include "views/EditorContext.h"

#include <wx/gdicmn.h>
#include <wx/treebase.h>
#include <wx/weakref.h>

#include <functional>
#include <vector>

class MyDialogPanel;
class MyDialogScrolledWindow;
class ResourceDocument;
class ResourceItem;
class wxTreeCtrl;
class wxWindow;

enum class NodeEditorKind
{
    None,
    DialogPreview,
    MenuItemPane,
    ToolPane,
    BitmapEditor,
};

struct NodeEditorRow
{
    int nodeKind;            // the item kind of the resource node
    NodeEditorKind editor;
    // Builds the pane on the right-hand panel; null for the dialog preview,
    // which the dispatcher builds itself.
    wxWindow* (*create)(wxWindow* rightPanel, const EditorContext& context);
};

// One row per resource kind that has an editor.
const std::vector<NodeEditorRow>& NodeEditorTable();
// The editor of an item kind; None for every kind without a row.
NodeEditorKind EditorForNodeKind(int kind);

class NodeEditors
{
public:
    // Where the live preview starts below the right-hand panel's top: the
    // dialog context toolbars take four rows on a wide screen, five else,
    // of 28 pixels until the frame measures its rows (SetPaneTops).
    static int PreviewTop(bool wideScreen) { return wideScreen ? 135 : 160; }

    NodeEditors(wxWindow* rightPanel, const EditorContext& context, bool wideScreen);
    ~NodeEditors();
    NodeEditors(const NodeEditors&) = delete;
    NodeEditors& operator=(const NodeEditors&) = delete;

    // Makes the right-hand side show the editor of node: destroys the panes
    // of other kinds, creates or reuses the one of node's kind and, for a
    // dialog, builds its live preview, scrolled to the origin. A node
    // without an item (the root) or of a kind without an editor leaves no
    // pane. Returns the kind shown.
    NodeEditorKind Show(const wxTreeItemId& node);
    // Destroys every pane.
    void CloseAll();
    // The menu entry pane or the tool pane, while one is shown: StoreEntryPane
    // writes its fields into entry (the entry the selection leaves),
    // LoadEntryPane shows entry's values (null empties the pane). Nothing
    // happens for the other panes.
    void StoreEntryPane(ResourceItem* entry);
    void LoadEntryPane(ResourceItem* entry);
    // Where the panes start below the right-hand panel's top, under the
    // context toolbars: the live preview (the spacer above it) and the
    // other panes, 40 pixels by default. Takes effect for panes shown from
    // now on.
    void SetPaneTops(int previewTop, int paneTop)
    {
        m_previewTop = previewTop;
        m_paneTop = paneTop;
    }
    int PreviewTop() const { return m_previewTop; }
    int PaneTop() const { return m_paneTop; }
    // The document that replaced the previous one; panes made from now on
    // get it in their context.
    void SetDocument(ResourceDocument* document) { m_context.document = document; }
    const EditorContext& GetContext() const { return m_context; }

    NodeEditorKind Current() const { return m_current; }
    // The pane of a kind, null while it does not exist; for the dialog
    // preview this is its scrolled window.
    wxWindow* Pane(NodeEditorKind kind) const;
    MyDialogScrolledWindow* PreviewWindow() const { return m_previewWindow; }
    MyDialogPanel* PreviewPanel() const { return m_previewPanel; }

private:
    void ShowDialog(ResourceItem* dialog);
    void DestroyPreview();
    void DestroyPane(NodeEditorKind kind);
    // Where the pane of one of the three kinds other than the preview lives.
    wxWeakRef<wxWindow>& PaneSlot(NodeEditorKind kind);

    wxWindow* m_rightPanel;
    EditorContext m_context;
    bool m_wideScreen;
    int m_previewTop;
    int m_paneTop = 40;
    NodeEditorKind m_current = NodeEditorKind::None;
    MyDialogScrolledWindow* m_previewWindow = nullptr;
    MyDialogPanel* m_previewPanel = nullptr;
    // The other panes; weak, since the right-hand panel destroys them with
    // itself when the frame closes.
    wxWeakRef<wxWindow> m_menuItemPane;
    wxWeakRef<wxWindow> m_toolPane;
    wxWeakRef<wxWindow> m_bitmapEditor;
};
