// What a click or key in the live preview may ask of the program besides
// selecting a node: open the node's property dialog, open its popup menu,
// delete the selection. The program that owns the resource tree gives the
// tree one PreviewActions (SetPreviewActions); the preview's event filter
// and the preview panel find it through the tree they already hold, so they
// need no main frame.
//
// The code wizards pick controls from a preview of their own: while one is
// open, a click on a control is reported to it instead (pick mode).
#pragma once

#include <wx/treebase.h>

class ResourceItem;
class wxTreeCtrl;

class PreviewActions
{
public:
    virtual ~PreviewActions() = default;

    // Opens the property dialog of node.
    virtual void EditNode(const wxTreeItemId& node) = 0;
    // Opens the popup menu of node at the mouse position.
    virtual void ShowNodePopupMenu(const wxTreeItemId& node) = 0;
    // Deletes what is selected in the tree, as the Delete command does.
    virtual void DeleteSelection() = 0;
};

// Gives tree its actions (not owned; null takes them away). The actions must
// outlive the tree or be taken away first.
void SetPreviewActions(wxTreeCtrl* tree, PreviewActions* actions);
// The actions of tree, or null.
PreviewActions* GetPreviewActions(wxTreeCtrl* tree);

// A code wizard that picks controls from a preview.
class PreviewPickTarget
{
public:
    virtual ~PreviewPickTarget() = default;
    virtual void OnControlPicked(ResourceItem* item) = 0;
};

// Set while a wizard that picks controls exists; the wizards set and clear
// them, the event filter only reads them.
extern bool PreviewPickMode;
extern PreviewPickTarget* ActiveHandlerDialog;
extern PreviewPickTarget* ActiveGetterDialog;
