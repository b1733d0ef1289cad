// What a command of the main frame works on. Every command of the menubar,
// the main toolbar, the context toolbars and the tree's popup menus is one
// row {id, handler, enabling rule, check rule, texts} in the table of its
// menu (FileMenu.cpp, EditMenu.cpp, ...); the frame binds the rows in one
// loop and answers update-UI from the same rows. A handler gets this small
// context, made fresh for every call, and never the frame itself.
#pragma once

#include "app/CommandEnabling.h"
#include "app/DesignCommands.h"
#include "model/UndoAction.h"
#include "views/CommandRows.h"
#include "views/DocumentTree.h"

#include <wx/string.h>
#include <wx/treebase.h>

#include <cstddef>

class BitmapEditor;
class BitmapListResourceItem;
class DialogResourceItem;
class MenuBarResourceItem;
class NodeEditors;
class ToolBarResourceItem;
class wxFrame;
class wxHtmlHelpController;
struct CommandContext;

// What only the main frame can do for a command: replace, load and save the
// document, open the resource editors and the editor frames, take back or
// repeat a step. The frame is the one implementation; tests reach it
// through the same interface.
class CommandHost
{
public:
    virtual ~CommandHost() = default;

    // A context of the frame as it is now (a command that replaced the
    // document needs a new one).
    virtual CommandContext MakeCommandContext() = 0;

    // The parent of the commands' dialogs, messages and test windows.
    virtual wxFrame* Window() = 0;

    // Asks whether to save a modified document; false when the user
    // cancelled or the save failed, so that the caller keeps the document.
    virtual bool QuerySave() = 0;
    // True, with a message, while editor frames that hold the document are
    // open: the document can then be neither closed nor replaced.
    virtual bool RefuseWhileEditorsOpen() = 0;
    // Replaces the document with a new, empty, unnamed and unmodified one.
    virtual void StartNewDocument() = 0;
    // Replaces the document with the one in the file; a file that cannot be
    // read is said and the current document stays.
    virtual bool LoadResourceFile(const wxString& path) = 0;
    // Saves the document, under newPath when given; false after saying why.
    virtual bool SaveDocument(const wxString& newPath) = 0;
    // Asks for the path of a Save as; false when the user cancelled.
    virtual bool AskSavePath(wxString* path) = 0;
    // Opens a text file on its own in a script editor frame; false when the
    // file is refused (said, and no frame opens).
    virtual bool OpenTextFile(const wxString& path) = 0;
    // The title names the file (the document's path after a load or save).
    virtual void ShowDocumentTitle(const wxString& path) = 0;
    // The modified flag; cleared for a document the program has just written.
    virtual bool IsModified() const = 0;
    virtual void ClearModified() = 0;

    // The undo history, oldest step first; Undo and Redo take back or
    // repeat the newest step.
    virtual const UndoList& UndoSteps() const = 0;
    virtual const UndoList& RedoSteps() const = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;

    // The insert modes of new controls and new sizers.
    virtual void SetInsertBefore(bool before) = 0;
    virtual void SetAppendSizers(bool append) = 0;

    // Opens what editing node means (a resource's editor, a source editor,
    // an element's property dialog).
    virtual void EditNode(const wxTreeItemId& node) = 0;
    // Opens the editor frame of a source-file entry (of the given item
    // kind) at the next idle time; nothing for a node of another kind.
    virtual void QueueSourceEditor(int kind, const wxTreeItemId& node) = 0;

    // The editing panes on the right-hand side, and the bitmap editor
    // among them while a bitmap list is shown (else null).
    virtual NodeEditors& GetNodeEditors() const = 0;
    virtual BitmapEditor* ShownBitmapEditor() const = 0;
    // The clipboard changed under the frame's cached view of it.
    virtual void ClipboardChanged() = 0;
    virtual wxHtmlHelpController& Help() = 0;
};

struct CommandContext
{
    // The frame that routes the command; null where only rules are asked.
    CommandHost* frame = nullptr;
    // The command being run (the rows of a family share one handler).
    int commandId = 0;
    // The document, the tree and its selection, the shown dialog, the insert
    // modes, the undo history's recording and the modified flag.
    DesignContext design;
    // The selection and modes the enabling rules read.
    const EnablingInputs* state = nullptr;

    ResourceDocument& Document() const { return *design.document; }
    DocumentTree* Tree() const { return design.tree; }
    ResourceItem* SelectedNode() const { return design.SelectedNode(); }
    wxFrame* Window() const { return frame->Window(); }
    bool Modified() const { return frame->IsModified(); }
    const UndoList& UndoSteps() const { return frame->UndoSteps(); }
    const UndoList& RedoSteps() const { return frame->RedoSteps(); }
    // What the rules look at, worked out from state.
    Selection Selected() const { return Describe(*state); }
};

// One command of the main frame; a row without a handler stands for a
// command whose subsystem comes later. needsNode: the rules are asked only while
// the tree has a selected node (otherwise the item is left as it is).
struct MainCommandRow
{
    CommandRow<CommandContext> command;
    bool needsNode = true;
};

// A menu as its items in order: a command's id, a submenu, or a separator
// (id 0 and no submenu). Labels and help texts come from the rows.
struct MenuLayout;
struct MenuLayoutEntry
{
    int id;
    const MenuLayout* submenu;
};

struct MenuLayout
{
    const char* title;
    const MenuLayoutEntry* entries;
    size_t count;
    bool tearOff;
};

// A menu of the menubar (left to right) with the rows of its commands,
// those that no menu item carries included (context tools, popup entries).
struct MainMenu
{
    const MenuLayout* layout;
    const MainCommandRow* rows;
    size_t count;
};

const MainMenu& FileMenu();
const MainMenu& EditMenu();
const MainMenu& DialogMenu();
const MainMenu& ElementMenu();
const MainMenu& MenusMenu();
const MainMenu& ToolbarsMenu();
const MainMenu& BitmapsMenu();
const MainMenu& HelpMenu();

// Rule helpers for the rows.
bool AlwaysEnabled(const CommandContext&);

// The property editors of whole resources, opened by their menus' Edit
// commands and by editing the resource's node; nothing for null.
void EditDialogResource(CommandContext& c, DialogResourceItem* dialog);
void EditBitmapListResource(CommandContext& c, BitmapListResourceItem* list);
void EditMenuBarResource(CommandContext& c, MenuBarResourceItem* menuBar);
void EditToolBarResource(CommandContext& c, ToolBarResourceItem* toolBar);
