// The main window: menubar and main toolbar, the resource tree and the
// right-hand panel in a vertical splitter, a status bar, the help
// controller and the open document.
//
// The frame is the router of its commands: they are rows of the menus'
// tables (CommandContext.h), bound in one loop, and each gets a small
// context that the frame builds (MakeCommandContext). The editing panes on
// the right get a context of their own (NodeEditors), and the live preview
// reaches the frame only through the tree's PreviewActions.
#pragma once

#include "app/CommandContext.h"
#include "app/ContextToolbars.h"
#include "model/CodeLanguages.h"
#include "model/UndoAction.h"

#include <wx/arrstr.h>
#include <wx/frame.h>
#include <wx/treebase.h>
#include <wx/weakref.h>

#include <map>
#include <memory>
#include <vector>

class BitmapListResourceItem;
class ClipboardFormats;
class MainFrame;
class DialogResourceItem;
class DocumentTree;
class MenuBarResourceItem;
class MyDialogPanel;
class MyDialogScrolledWindow;
class NodeEditors;
class PreviewActions;
class SourceFileItem;
class ResourceDocument;
class ResourceItem;
class ToolBarResourceItem;
struct UnstorableText;
class wxActivateEvent;
class wxHtmlHelpController;
class wxIdleEvent;
class wxImageList;
class wxPanel;
class wxSizeEvent;
class wxSpinCtrl;
class wxSpinEvent;
class wxSplitterEvent;
class wxSplitterWindow;
class wxToolBar;
class wxTreeEvent;
class wxUpdateUIEvent;
enum class NodeEditorKind;

// The one main frame; null before it exists and from the start of its
// destruction on.
extern MainFrame* g_mainFrame;

// Whether the screen counts as wide, and the splitter's first sash
// position that follows from the screen width.
bool IsWideScreen(int screenWidth);
int InitialSashPosition(bool wideScreen);
// The narrowest the right-hand panel gets while the tree can give way, and
// the narrowest the tree gets.
const int kMinimumRightPaneWidth = 330;
const int kMinimumTreeWidth = 60;
// Where the sash goes in a splitter of the given width: where the user
// wants it, but left of it when the right-hand panel would be narrower than
// its minimum, never left of the tree's minimum. Growing the window again
// brings the sash back to where the user wants it.
int SashPositionFor(int wanted, int splitterWidth, int sashSize);

// The resource tree's image list; it lives as long as the program.
wxImageList* ResourceTreeImages();

// A path as Save as uses it: ".pnx" added when the name has no extension.
wxString WithResourceExtension(const wxString& path);
// What a save tells the user about text the resource file couldn't hold.
wxString UnstorableTextMessage(const UnstorableText& found);

class MainFrame : public wxFrame, public CommandHost
{
public:
    MainFrame(const wxString& title, const wxPoint& pos, const wxSize& size);
    ~MainFrame() override;

    // Selection queries: the dialog element behind the tree's selection, or
    // the item of any kind; null when nothing is selected or the node has
    // no item (the root).
    ResourceItem* GetSelectedElement() const;
    ResourceItem* GetSelectedNode() const;
    // Lays the dialog preview out again after an element changed.
    void UpdatePreviewLayout();

    ResourceDocument* GetDocument() const { return m_document.get(); }
    DocumentTree* GetTreeCtrl() const { return m_treeCtrl; }
    // The editor frame open on the entry's file, or null.
    wxWindow* EditorFrameOf(const SourceFileItem& entry) const;

    // Replaces the document with the one in the file. A file that cannot be
    // read is reported in one message box and the current document stays;
    // returns whether the file was loaded.
    bool LoadResourceFile(const wxString& path) override;
    // Opens a text file on its own in a script editor frame, its language
    // taken from the file name's extension.
    bool OpenTextFile(const wxString& path) override;
    // Gives the editor frames what they use of the main frame.
    void ConnectEditorFrames();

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
    // resource; with keepBitmapEditor the bitmap editor is only unbound
    // (undo and redo keep the user's tool and colours).
    void CloseNodeEditors(bool keepBitmapEditor = false);
    // The dispatcher behind the two.
    NodeEditors& GetNodeEditors() const override { return *m_editors; }

    // The context toolbars above the panes. Each builder creates its
    // toolbars on first use and afterwards only shows them; the frame hides
    // them, never destroys them, when another kind of resource is shown.
    void ShowDialogTools();
    void ShowToolBarTools();
    void ShowMenuBarTools();
    void ShowBitmapTools();
    // The dialog rows in their order; rows not made yet have no groups.
    std::vector<const ContextRow*> DialogToolRows() const;

    // Opens what editing node means (a resource's dialog, a source editor,
    // an element's property dialog) and brings the preview up to date
    // after a confirmed property dialog. Nothing for the root.
    void EditNode(const wxTreeItemId& node) override;
    // Opens node's popup menu at the mouse position over window (the main
    // frame when null) and returns when it closed. Nothing for a node
    // without a menu.
    void ShowNodePopupMenu(const wxTreeItemId& node, wxWindow* window = nullptr);
    // Deletes the selection as the Delete command does, once the event that
    // asks (a key or popup of a preview control, whose window goes with the
    // deletion) is done.
    void DeleteSelection();
    // Fill the menu entry or tool pane from the selected entry (empty it
    // when the selection is none).
    void LoadMenuItemPane();
    void LoadToolPane();

    // Asks whether to save a modified document; false when the user
    // cancelled or the save failed, so that the caller keeps the document.
    bool QuerySave() override;
    // Saves the document, under newPath when given (which then names the
    // document and the tree's root). On success the modified flag is clear,
    // the title names the file, and any text the file could not hold is
    // named to the user; a failure is said and changes nothing.
    bool SaveDocument(const wxString& newPath) override;
    // Asks for the path of a Save as (with ".pnx" added to a name typed
    // without an extension); false when the user cancelled.
    bool AskSavePath(wxString* path) override;
    // Puts a path first in the stored file history and updates the menu.
    void AddToFileHistory(const wxString& path);
    // Creates or relabels the file-history entries of the File menu.
    void UpdateFileHistoryMenu();

    // The undo and redo history of the open document. PushUndo records one
    // step before an editing command changes the document (for dialog
    // content the dialog resource, which must stand in the document); it
    // empties the redo list and ends any merging of layout or pane edits.
    // The step remembers the bitmap lists by object, not only by name.
    // False, with nothing recorded, for an unused type or an item outside
    // the document.
    bool PushUndo(int type, ResourceItem* item, const wxString& description);
    // Take back or repeat the newest step; nothing happens for an empty list.
    // Both end any merging of layout and pane edits, so that the next such
    // edit is a step of its own.
    void Undo() override;
    void Redo() override;
    // Forgets both lists; every replacement of the document calls it.
    void ClearUndoHistory();
    bool CanUndo() const { return !m_undoList.empty(); }
    bool CanRedo() const { return !m_redoList.empty(); }
    // Called before each size or border change of the selected element:
    // records "Edit control layout" for its dialog, unless the previous
    // layout edit was of the same element and nothing was recorded, undone
    // or redone since. False when no element is selected.
    bool BeginLayoutEdit();
    // Records an edit that an editing pane has stored into item (a menu
    // entry or a tool): before is the item's record as it was. An edit of
    // the same field of the same item as the previous pane edit, with
    // nothing recorded, undone or redone since, belongs to that edit's step.
    bool RecordPaneEdit(int type, ResourceItem* item, const std::string& before, int field,
                        const wxString& description);

    // ---- What the commands ask of the frame (CommandHost) ------------------

    CommandContext MakeCommandContext() override;
    wxFrame* Window() override { return this; }
    void StartNewDocument() override;
    void ShowDocumentTitle(const wxString& path) override;
    bool IsModified() const override { return m_modified; }
    void ClearModified() override { m_modified = false; }
    const UndoList& UndoSteps() const override { return m_undoList; }
    const UndoList& RedoSteps() const override { return m_redoList; }
    void SetInsertBefore(bool before) override { m_insertBefore = before; }
    void SetAppendSizers(bool append) override { m_appendSizers = append; }
    void QueueSourceEditor(int kind, const wxTreeItemId& node) override;
    BitmapEditor* ShownBitmapEditor() const override;
    void ClipboardChanged() override;
    wxHtmlHelpController& Help() override { return *m_help; }
    bool RefuseWhileEditorsOpen() override;

    // The narrow view of the frame that the editing commands work on
    // (DesignCommands.h).
    DesignContext MakeDesignContext();

    // The windows and panes of the frame, which tests look at.
    wxSplitterWindow* m_splitter = nullptr;
    // The node of the resource whose editing pane is shown.
    wxTreeItemId m_editedNode;
    MenuBarResourceItem* m_editedMenuBar = nullptr;
    ToolBarResourceItem* m_editedToolBar = nullptr;
    MyDialogPanel* m_previewPanel = nullptr;
    MyDialogScrolledWindow* m_previewWindow = nullptr;
    // Parent of every editing pane and context toolbar.
    wxPanel* m_rightPanel = nullptr;
    bool m_wideScreen = true;
    // The node of the last allowed tree drag; cleared when the tree deletes
    // it.
    wxTreeItemId m_dragNode;
    // Set while a dropped dialog element is put back into the tree.
    bool m_treeMoveInProgress = false;
    // The context toolbars, groups of tools on m_rightPanel; empty until
    // first shown. The dialog rows: size and border, alignment (with the
    // "Option" spin control as its last group), controls, more controls
    // (narrow screens only; on wide ones they end the controls row),
    // sizers.
    ContextRow m_sizeBorderTools;
    ContextRow m_alignTools;
    ContextRow m_controlTools;
    ContextRow m_moreControlTools;
    ContextRow m_sizerTools;
    // The rows of bitmap lists, menubars and toolbars.
    ContextRow m_bitmapTools;
    ContextRow m_menuBarTools;
    ContextRow m_toolBarTools;
    // The proportion of the selected element (identifier 20102, 0 to 20).
    wxSpinCtrl* m_optionSpin = nullptr;
    // The height of one line of dialog tools, measured when they are made.
    int m_dialogToolRowHeight = 28;
    // Where the user last put the splitter's sash, and whether a drag of
    // it is under way.
    int m_wantedSashPosition = 0;
    bool m_draggingSash = false;

private:
    // Window, tree and update-UI events, bound in the constructor
    // (MainFrameEvents.cpp).
    void BindEvents();
    // Runs the three idle jobs below.
    void OnIdle(wxIdleEvent& event);
    // The proportion spin follows the selection (MainFrameContextTools.cpp).
    void KeepOptionSpinInStep();
    // Opens the editor frames that commands on source-file entries have
    // queued (SourceFileCommands.cpp).
    void OpenQueuedSources();
    // Enables and checks every command by the rules of its row.
    void OnUpdateUI(wxUpdateUIEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnOptionSpin(wxSpinEvent& event);
    void OnTreeBeginDrag(wxTreeEvent& event);
    void OnTreeEndDrag(wxTreeEvent& event);
    void OnTreeSelChanging(wxTreeEvent& event);
    // A new tree selection: shows the editor of the resource that holds it
    // when that resource changed, then marks the selection.
    void OnTreeSelChanged(wxTreeEvent& event);
    void OnTreeItemActivated(wxTreeEvent& event);
    void OnTreeItemExpanded(wxTreeEvent& event);
    void OnTreeItemCollapsed(wxTreeEvent& event);
    void OnTreeRightClick(wxTreeEvent& event);
    void OnTreeItemMenu(wxTreeEvent& event);
    // Forgets the edited and dragged nodes when the tree deletes them.
    void OnTreeDeleteItem(wxTreeEvent& event);

    // The resource node that holds node: the node itself for a resource or
    // a group, the dialog, menubar, toolbar or bitmap list of an element,
    // entry or bitmap; the root stays the root.
    wxTreeItemId ResourceNodeOf(wxTreeItemId node) const;
    // Builds the panes' context and the preview's actions (in the
    // constructor, once the tree exists).
    void CreateNodeEditors();

    std::unique_ptr<NodeEditors> m_editors;
    std::unique_ptr<PreviewActions> m_previewActions;

    // What the commands work on; they reach it through MakeCommandContext.
    //
    // The resource tree (identifier 5000); every node but the root carries
    // a ResourceTreeData.
    DocumentTree* m_treeCtrl = nullptr;
    std::unique_ptr<ResourceDocument> m_document;
    DialogResourceItem* m_editedDialog = nullptr;
    BitmapListResourceItem* m_editedBitmapList = nullptr;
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
    // Consecutive pane edits of one field of one item merge the same way;
    // the item is only compared.
    bool m_paneEditMerge = false;
    const ResourceItem* m_lastPaneItem = nullptr;
    int m_lastPaneField = 0;
    std::unique_ptr<wxHtmlHelpController> m_help;
    // Source-file entries waiting for their editor frame, one per language
    // (indexed by CodeLanguage). Only compared with the entries of the open document before use,
    // so an entry deleted or replaced meanwhile is simply not opened.
    ResourceItem* m_queuedSources[kCodeLanguageCount] = {};
    // The editor frames opened on source files, by the entry's kind and the
    // file's full path; a destroyed frame leaves a null reference behind.
    std::map<wxString, wxWeakRef<wxWindow>> m_sourceFrames;
    // What the clipboard offers, asked without blocking (ClipboardFormats.h).
    std::unique_ptr<ClipboardFormats> m_clipboardFormats;

    bool m_showEditorPending = false;

    // Hides the context toolbars of every kind but kind and shows (making
    // on first use) those of kind.
    void ShowContextTools(NodeEditorKind kind);
    // Flows the shown context toolbars into the panel's width and tells
    // the panes where they start below those of kind.
    void PlaceNodeEditors(NodeEditorKind kind);
    // The panel's width changed: the toolbars flow again, the panes follow.
    void OnRightPanelSize(wxSizeEvent& event);
    // The user drags the sash; the window's size changes the splitter.
    void OnSashMoved(wxSplitterEvent& event);
    void OnSplitterResize(wxSplitterEvent& event);

    void AddHelpBooks();
    // Moves the newest step of from to the other list as its inverse,
    // applying it to the document and the tree.
    void StepThroughHistory(UndoList& from, UndoList& to);
    // Relabels the Undo and Redo menu items after the newest steps.
    void UpdateUndoLabels();
    // Appends a valid step to the undo list, binds its snapshot to the
    // document's bitmap lists, empties the redo list and ends every merge.
    bool AddStep(std::unique_ptr<UndoAction> step);
    // Drops the current document and shows the given one in the tree.
    void ReplaceDocument(std::unique_ptr<ResourceDocument> document);
};
