// The main window: menubar and main toolbar, the resource tree and the
// right-hand panel in a vertical splitter, a status bar, the help
// controller and the open document.
//
// Its members are read and written directly by the frame's handlers and,
// through g_mainFrame, by dialogs and editors. The editing panes on the
// right get a small context instead (NodeEditors), and the live preview
// reaches the frame only through the tree's PreviewActions.
#pragma once

#include "model/UndoAction.h"

#include <wx/arrstr.h>
#include <wx/frame.h>
#include <wx/treebase.h>

#include <memory>

class BitmapListResourceItem;
class DialogResourceItem;
class MenuBarResourceItem;
class MyDialogPanel;
class MyDialogScrolledWindow;
class ResourceDocument;
class ResourceItem;
class ToolBarResourceItem;
class wxHtmlHelpController;
class wxImageList;
class wxPanel;
class wxSplitterWindow;
class wxSpinCtrl;
class wxToolBar;
class wxTreeCtrl;

class MainFrame;
class NodeEditors;
class PreviewActions;
enum class NodeEditorKind;

// The one main frame; null before it exists and from the start of its
// destruction on.
extern MainFrame* g_mainFrame;

// Whether the screen counts as wide, and the splitter's first sash
// position that follows from the screen width.
bool IsWideScreen(int screenWidth);
int InitialSashPosition(bool wideScreen);

// The resource tree's image list; it lives as long as the program.
wxImageList* ResourceTreeImages();

class MainFrame : public wxFrame
{
public:
    MainFrame(const wxString& title, const wxPoint& pos, const wxSize& size);
    ~MainFrame() override;

    // Freezing the main frame never suspends its redrawing; the undo and
    // redo operations call these around their work.
    void Freeze() {}
    void Thaw() {}

    // Selection queries: the dialog element behind the tree's selection, or
    // the item of any kind; null when nothing is selected or the node has
    // no item (the root).
    ResourceItem* GetSelectedElement() const;
    ResourceItem* GetSelectedNode() const;
    // Lays the dialog preview out again after an element changed.
    void UpdatePreviewLayout();

    ResourceDocument* GetDocument() const { return m_document.get(); }
    wxTreeCtrl* GetTreeCtrl() const { return m_treeCtrl; }

    // Replaces the document with the one in the file. A file that cannot be
    // read is reported in one message box and the current document stays;
    // returns whether the file was loaded.
    bool LoadResourceFile(const wxString& path);
    // Opens a text file in the source editor. Until the editor exists the
    // file waits in m_queuedTextFiles.
    bool OpenTextFile(const wxString& path);

    // Sets the modified flag and rewrites the status text.
    void SetModified();
    // Writes the status text for the tree's current selection.
    void UpdateStatusBar();
    // Shows the selected element and its sizer in the preview.
    void UpdateSelectionMarker();
    // Makes the right-hand side show the editor of m_editedNode (the live
    // preview of a dialog, the pane of a menubar, toolbar or bitmap list)
    // and marks the selection in it. Asked for while a preview control is
    // handling one of its own events, it runs once that event is done,
    // since the rebuild destroys the preview's controls.
    void ShowNodeEditor();
    // Closes the editing panes on the right-hand side and forgets the shown
    // resource.
    void CloseNodeEditors();
    // The dispatcher behind the two.
    NodeEditors& GetNodeEditors() const { return *m_editors; }

    // The context toolbars above the panes. Each builder creates its
    // toolbars on first use and afterwards only shows them; the frame hides
    // them, never destroys them, when another kind of resource is shown.
    void ShowDialogTools();
    void ShowToolBarTools();
    void ShowMenuBarTools();
    void ShowBitmapTools();

    // What the preview asks of the frame besides selecting. The property
    // dialogs, the popup menus and the Delete command come with their own
    // files; until then these do nothing, so a double click, a right click
    // or a Delete key in the preview is safe.
    void EditNode(const wxTreeItemId& node);
    void ShowNodePopupMenu(const wxTreeItemId& node);
    void DeleteSelection();
    // Asks whether to save a modified document; false when the user
    // cancelled or the save failed, so that the caller keeps the document.
    bool QuerySave();
    // Puts a path first in the stored file history and updates the menu.
    void AddToFileHistory(const wxString& path);
    // Creates or relabels the file-history entries of the File menu.
    void UpdateFileHistoryMenu();

    // The undo and redo history of the open document. PushUndo records one
    // step before an editing command changes the document (for dialog
    // content the dialog resource, which must stand in the document); it
    // empties the redo list and ends any merging of layout edits. False,
    // with nothing recorded, for an unused type or an item outside the
    // document.
    bool PushUndo(int type, ResourceItem* item, const wxString& description);
    // Take back or repeat the newest step; nothing happens for an empty list.
    // Both end any merging of layout edits, so that the next layout edit is a
    // step of its own.
    void Undo();
    void Redo();
    // Forgets both lists; every replacement of the document calls it.
    void ClearUndoHistory();
    bool CanUndo() const { return !m_undoList.empty(); }
    bool CanRedo() const { return !m_redoList.empty(); }
    // Called before each size or border change of the selected element:
    // records "Edit control layout" for its dialog, unless the previous
    // layout edit was of the same element and nothing was recorded, undone
    // or redone since. False when no element is selected.
    bool BeginLayoutEdit();

    void OnCloseWindow(wxCloseEvent& event);
    // A new tree selection: shows the editor of the resource that holds it
    // when that resource changed, then marks the selection.
    void OnTreeSelectionChanged(wxTreeEvent& event);

    // The resource tree (identifier 5000); every node but the root carries
    // a ResourceTreeData.
    wxTreeCtrl* m_treeCtrl = nullptr;
    wxSplitterWindow* m_splitter = nullptr;
    // The node of the resource whose editing pane is shown.
    wxTreeItemId m_editedNode;
    std::unique_ptr<ResourceDocument> m_document;
    DialogResourceItem* m_editedDialog = nullptr;
    BitmapListResourceItem* m_editedBitmapList = nullptr;
    MenuBarResourceItem* m_editedMenuBar = nullptr;
    ToolBarResourceItem* m_editedToolBar = nullptr;
    MyDialogPanel* m_previewPanel = nullptr;
    MyDialogScrolledWindow* m_previewWindow = nullptr;
    // Parent of every editing pane and context toolbar.
    wxPanel* m_rightPanel = nullptr;
    // New controls go before (true) or after the selected one.
    bool m_insertBefore = false;
    // New sizers are appended to the selected sizer (true) or become the
    // parent of the selected item.
    bool m_appendSizers = true;
    bool m_modified = false;
    // The history, oldest step first; the lists own their steps.
    UndoList m_undoList;
    UndoList m_redoList;
    // Consecutive layout edits of one element merge into one undo step.
    bool m_layoutEditMerge = false;
    // Only ever compared with the selected element, never followed.
    ResourceItem* m_lastLayoutElement = nullptr;
    std::unique_ptr<wxHtmlHelpController> m_help;
    // Text files waiting for the source editor, oldest first.
    wxArrayString m_queuedTextFiles;
    bool m_wideScreen = true;
    // The context toolbars, children of m_rightPanel; null until first
    // shown. The dialog rows: size and border, alignment (with the "Option"
    // spin control), controls, more controls (narrow screens only), sizers.
    wxToolBar* m_sizeBorderTools = nullptr;
    wxToolBar* m_alignTools = nullptr;
    wxToolBar* m_controlTools = nullptr;
    wxToolBar* m_moreControlTools = nullptr;
    wxToolBar* m_sizerTools = nullptr;
    // The single rows of bitmap lists, menubars and toolbars.
    wxToolBar* m_bitmapTools = nullptr;
    wxToolBar* m_menuBarTools = nullptr;
    wxToolBar* m_toolBarTools = nullptr;
    // The proportion of the selected element (identifier 20102, 0 to 20).
    wxSpinCtrl* m_optionSpin = nullptr;
    // The height of one dialog toolbar row, measured when the rows are made.
    int m_dialogToolRowHeight = 28;

private:
    // The resource node that holds node: the node itself for a resource or
    // a group, the dialog, menubar, toolbar or bitmap list of an element,
    // entry or bitmap; the root stays the root.
    wxTreeItemId ResourceNodeOf(wxTreeItemId node) const;
    // Builds the panes' context and the preview's actions (in the
    // constructor, once the tree exists).
    void CreateNodeEditors();

    std::unique_ptr<NodeEditors> m_editors;
    std::unique_ptr<PreviewActions> m_previewActions;
    bool m_showEditorPending = false;

    // Hides the context toolbars of every kind but kind and shows (making
    // on first use) those of kind.
    void ShowContextTools(NodeEditorKind kind);
    // Tells the panes where they start below the context toolbars of kind.
    void PlaceNodeEditors(NodeEditorKind kind);

    void AddHelpBooks();
    // Moves the newest step of from to the other list as its inverse,
    // applying it to the document and the tree.
    void StepThroughHistory(UndoList& from, UndoList& to);
    // Relabels the Undo and Redo menu items after the newest steps.
    void UpdateUndoLabels();
    // Drops the current document and shows the given one in the tree.
    void ReplaceDocument(std::unique_ptr<ResourceDocument> document);

    wxDECLARE_EVENT_TABLE();
};
