// What the editing commands of the dialog designer work on: the document,
// the resource tree and its selection, the dialog shown in the live preview,
// the insert modes and the undo history. The main frame hands the commands
// this small context (MainFrame::MakeDesignContext), so that each command
// can be run and tested without the rest of the frame.
#pragma once

#include "views/DocumentTree.h"

#include <wx/string.h>

#include <functional>

class DialogResourceItem;
class ResourceDocument;
class ResourceItem;
class wxWindow;

struct DesignContext
{
    ResourceDocument* document = nullptr;
    DocumentTree* tree = nullptr;
    // The dialog whose live preview is shown, and the panel that holds its
    // live controls; null while no dialog is shown.
    DialogResourceItem* editedDialog = nullptr;
    wxWindow* previewPanel = nullptr;
    // New elements go before (true) or after the selected one.
    bool insertBefore = false;
    // New sizers go into the selection (true) or wrap it.
    bool appendSizers = true;

    // Records one undo step; false when nothing could be recorded.
    std::function<bool(int type, ResourceItem* item, const wxString& description)> pushUndo;
    // The merging checkpoint of size and border edits.
    std::function<bool()> beginLayoutEdit;
    // Lays the preview out again, marks the selection, sets the modified flag.
    std::function<void()> updatePreviewLayout;
    // Rebuilds the editing pane of the shown resource.
    std::function<void()> showNodeEditor;
    // Sets the modified flag and rewrites the status text.
    std::function<void()> setModified;
    // Called before an item is deleted, so that nothing keeps pointing at it.
    std::function<void(ResourceItem* item)> forget;

    // The item of the tree's selected node (any kind), or null.
    ResourceItem* SelectedNode() const;
    // The same, but only a dialog element.
    ResourceItem* SelectedElement() const;
};

// An element whose parent is a sizer element (a dialog's root sizer is not:
// its parent is the dialog resource).
bool LiesInSizer(const ResourceItem* item);
// The dialog resource an element belongs to, or null.
DialogResourceItem* DialogOfElement(ResourceItem* item);

// Where a new element goes for a selected dialog element: into a selected
// sizer at its first place (insert before) or its end (-1), else next to
// the selection in its parent sizer. target is null when the selection is
// no dialog element or its parent is no sizer.
struct InsertPlace
{
    ResourceItem* target = nullptr;
    int index = -1;
};
InsertPlace PlaceNextTo(ResourceItem* selected, bool insertBefore);
