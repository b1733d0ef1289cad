// The event filter on every control of an interactive live preview.
//
// Preview controls do not act as controls: the filter sees each event first,
// lets drawing and sizing through, and turns a click into selecting the
// control's item in the resource tree.
//
// Lifetime: the filter is pushed onto its control and pops and deletes
// itself when the control is destroyed (a window must have no pushed handler
// left when it goes), also when that happens while the filter is handling
// one of the control's events. Code that pops it first (PopEventHandler(true))
// may do so as well.
#pragma once

#include <wx/event.h>
#include <wx/treebase.h>

class ResourceItem;
class wxTreeCtrl;
class wxWindow;

class PreviewEventHandler : public wxEvtHandler
{
public:
    // Stores the three pointers; none is owned.
    PreviewEventHandler(wxTreeCtrl* tree, ResourceItem* item, wxWindow* control);
    ~PreviewEventHandler() override;

    // Creates a filter for item on control and pushes it.
    static PreviewEventHandler* Attach(wxWindow* control, ResourceItem* item, wxTreeCtrl* tree);
    // The filter pushed onto a window, or null.
    static PreviewEventHandler* Find(wxWindow* control);
    // True while a filter on control is handling one of its events: destroying
    // control now would pull it from under that event.
    static bool IsHandlingEvent(wxWindow* control);

    bool ProcessEvent(wxEvent& event) override;

    ResourceItem* GetItem() const { return m_item; }
    wxTreeCtrl* GetTree() const { return m_tree; }
    wxWindow* GetControl() const { return m_control; }

protected:
    // The events the control itself still receives.
    static bool PassesThrough(wxEventType type);
    // A click: selects the item's node; true when the node was found.
    bool HandleClick(wxEvent& event);

private:
    void OnControlDestroyed();

    ResourceItem* m_item;
    wxTreeCtrl* m_tree;
    wxWindow* m_control;
    int m_dispatchDepth = 0;
    bool m_deletePending = false;
};

// Searches the subtree of node, children from last to first, for the node
// whose item is item and acts on it by mode (0: select it). True when found.
bool SelectItemForControl(wxTreeCtrl* tree, const wxTreeItemId& node, const ResourceItem* item, int mode);
