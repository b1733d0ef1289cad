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
// builds the pane's window. The menu item and tool panes show the selected
// entry of their resource.
//
// The bitmap editor shows the tree's selected bitmap when it lies in the
// shown list, and no bitmap while the list's own node is selected. Showing a
// bitmap never changes the document: only the user's edits in the editor do.
#pragma once

#include "views/EditorContext.h"

#include <wx/gdicmn.h>
#include <wx/treebase.h>
#include <wx/weakref.h>

#include <functional>
#include <vector>

class BitmapEditor;
class BitmapItem;
class MenuItemPanel;
class MyDialogPanel;
class MyDialogScrolledWindow;
class ToolPanel;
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
    // dialog, builds its live preview, scrolled to the origin; the menu item
    // or tool pane loads the tree's selection when it is one of its entries. A node
    // without an item (the root) or of a kind without an editor leaves no
    // pane. A bitmap's node shows its list. Returns the kind shown.
    NodeEditorKind Show(const wxTreeItemId& node);
    // Unbinds the bitmap editor's bitmap (and its list), so that nothing
    // reaches them any more; for whatever frees them (delete, cut).
    void ClearBitmapEditor();
    // Destroys every pane; with keepBitmapEditor the bitmap editor only
    // lets go of its bitmap and stays, with its tool, colours and palette,
    // for the next Show of a bitmap list.
    void CloseAll(bool keepBitmapEditor = false);
    // The menu entry pane or the tool pane, while one is shown: StoreEntryPane
    // writes its fields into entry (the entry the selection leaves),
    // LoadEntryPane shows entry's values (null empties the pane). Nothing
    // happens for the other panes.
    // A pane stores only into the entry it shows, while that entry is still
    // in the document; a store that changes the entry is an undo step.
    void StoreEntryPane(ResourceItem* entry);
    void LoadEntryPane(ResourceItem* entry);
    // What the panes do after a change: the menu item pane stores itself
    // into the selected entry, the tool pane into the selected tool (with
    // its tree label and image); a store that changed the entry or tool is
    // an undo step and marks the document modified (the tool pane marks it
    // in any case). Nothing happens without the pane, or when the selection
    // is not its entry.
    void StoreSelectedMenuEntry();
    void RefreshSelectedTool();
    // Ends the typing of the ID name in the menu item or tool pane as
    // leaving its box does (a refused name gives way to the entry's own)
    // and returns the refusal, *box the pane's ID name box; "" when there
    // was nothing refused to end.
    wxString EndPaneTyping(wxWindow** box);
    // Where the panes start below the right-hand panel's top, under the
    // context toolbars: the live preview (the spacer above it) and the
    // other panes, 40 pixels by default. The panes shown now move there at
    // once (the toolbars above them may have wrapped onto more lines).
    void SetPaneTops(int previewTop, int paneTop);
    int PreviewTop() const { return m_previewTop; }
    int PaneTop() const { return m_paneTop; }
    // The document that replaced the previous one; panes made from now on
    // get it in their context. The bitmap editor lets go of the old
    // document's bitmap.
    void SetDocument(ResourceDocument* document);
    const EditorContext& GetContext() const { return m_context; }

    NodeEditorKind Current() const { return m_current; }
    // The pane of a kind, null while it does not exist; for the dialog
    // preview this is its scrolled window.
    wxWindow* Pane(NodeEditorKind kind) const;
    MenuItemPanel* GetMenuItemPanel() const;
    ToolPanel* GetToolPanel() const;
    MyDialogScrolledWindow* PreviewWindow() const { return m_previewWindow; }
    MyDialogPanel* PreviewPanel() const { return m_previewPanel; }
    BitmapEditor* GetBitmapEditor() const;

private:
    void ShowDialog(ResourceItem* dialog);
    // Binds the bitmap of node when it lies in list, else none.
    void BindBitmap(ResourceItem* list, const wxTreeItemId& node);
    // Loads the tree's selection into the menu item or tool pane when it is
    // one of the pane's entries.
    void ShowSelectedEntry();
    void DestroyPreview();
    void DestroyPane(NodeEditorKind kind);
    // Where the pane of one of the three kinds other than the preview lives.
    wxWeakRef<wxWindow>& PaneSlot(NodeEditorKind kind);
    // Puts a pane below its context toolbar; the scrolled panes take the
    // rest of the right panel.
    void PlacePane(NodeEditorKind kind, wxWindow* pane);

    wxWindow* m_rightPanel;
    EditorContext m_context;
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
    // The list and the bitmap the bitmap editor shows.
    ResourceItem* m_bitmapList = nullptr;
    BitmapItem* m_boundBitmap = nullptr;
};

// Before the document is saved: ends the typing in the panes' ID name boxes
// (NodeEditors::EndPaneTyping). A refused name is said over parent, with the
// words that nothing was saved, and the focus goes into its box: the file
// never holds another name than the box shows without a word. True when
// the save may go on.
bool PaneTypingAllowsSave(NodeEditors& editors, wxWindow* parent);
