// The event filter on every control of an interactive live preview.
//
// Preview controls do not act as controls: the filter sees each event first,
// lets drawing and sizing through, and turns the rest into actions on the
// resource tree: a click selects the control's item, a double click opens
// its property dialog, a right click its popup menu, Delete deletes the
// selection (the last three through the tree's PreviewActions). While a code
// wizard picks controls, a click on a control is reported to the wizard.
//
// On GTK some controls (choice, combo box, radio box, grid, and every
// control with inner native widgets) act on a click before any wx handler
// sees it. Attach therefore also catches the mouse buttons on the control's
// native widgets and hands the filter a wx mouse event instead, so that no
// click ever changes a preview control's value or selection.
//
// Lifetime: the filter is pushed onto its control and pops and deletes
// itself when the control is destroyed (a window must have no pushed handler
// left when it goes), also when that happens while the filter is handling
// one of the control's events. Code that pops it first (PopEventHandler(true))
// may do so as well. Anything that would destroy a preview control while
// IsAnyHandlingEvent() holds must wait (CallAfter) until the event is done.
#pragma once

#include <wx/event.h>
#include <wx/treebase.h>

class ResourceItem;
class wxSizer;
class wxTreeCtrl;
class wxWindow;

class PreviewEventHandler : public wxEvtHandler
{
public:
    // Stores the three pointers; none is owned.
    PreviewEventHandler(wxTreeCtrl* tree, ResourceItem* item, wxWindow* control);
    ~PreviewEventHandler() override;

    // Creates a filter for item on control, pushes it and catches the
    // native clicks of control's widgets.
    static PreviewEventHandler* Attach(wxWindow* control, ResourceItem* item, wxTreeCtrl* tree);
    // The filter pushed onto a window, or null.
    static PreviewEventHandler* Find(wxWindow* control);
    // True while a filter on control is handling one of its events: destroying
    // control now would pull it from under that event.
    static bool IsHandlingEvent(wxWindow* control);
    // True while any filter is handling an event: a rebuild of the preview
    // now could destroy the control whose event it is.
    static bool IsAnyHandlingEvent();
    // Filters that exist right now; each sits on a live control.
    static int LiveCount();

    bool ProcessEvent(wxEvent& event) override;

    ResourceItem* GetItem() const { return m_item; }
    wxTreeCtrl* GetTree() const { return m_tree; }
    wxWindow* GetControl() const { return m_control; }

protected:
    // The events the control itself still receives.
    static bool PassesThrough(wxEventType type);
    // Everything but the events that pass through: true when handled.
    bool HandleEvent(wxEvent& event);
    // A click on a static box: inside its inner area the preview panel gets
    // it (the sizer hit test); true when it went there.
    bool ForwardFromStaticBox(wxMouseEvent& event, bool* handled);

private:
    void OnControlDestroyed();

    ResourceItem* m_item;
    wxTreeCtrl* m_tree;
    wxWindow* m_control;
    int m_dispatchDepth = 0;
    bool m_deletePending = false;
};

// The lookup modes of the three functions below.
enum PreviewLookupMode
{
    LookupSelect = 0,  // select the node
    LookupEdit = 1,    // open its property dialog (without selecting it)
    LookupPopup = 2,   // select it and open its popup menu
};

// Acts on node by mode; a mode other than the three does nothing.
void ActOnNode(wxTreeCtrl* tree, const wxTreeItemId& node, int mode);

// Each searches the subtree of node depth first, children from last to
// first, and acts on what it finds by mode; true when found.
// The node whose item is item.
bool SelectItemForControl(wxTreeCtrl* tree, const wxTreeItemId& node, const ResourceItem* item, int mode);
// The node of the sizer element whose live sizer is sizer.
bool SelectItemForSizer(wxTreeCtrl* tree, const wxTreeItemId& node, const wxSizer* sizer, int mode);
// The child number index of that sizer element's node (the spacer at that
// index of the live sizer).
bool SelectItemForSpacer(wxTreeCtrl* tree, const wxTreeItemId& node, const wxSizer* sizer, int index, int mode);

// Catches the mouse buttons and the wheel on control's native widgets and
// hands them to the filter on control as wx mouse events (NativeClicks.cpp).
void CatchNativeClicks(wxWindow* control);
