#include "views/PreviewEventHandler.h"

#include "items/PreviewHooks.h"
#include "items/SizerItem.h"
#include "model/ResourceItem.h"
#include "views/DialogPreview.h"
#include "views/DocumentTree.h"
#include "views/ForeignControlPreview.h"
#include "views/NotebookPreview.h"
#include "views/PreviewActions.h"
#include "views/PreviewStaticBox.h"

#include <wx/listbox.h>
#include <wx/statbox.h>
#include <wx/treectrl.h>
#include <wx/window.h>

namespace {

// Filters handling an event right now, over all controls.
int s_activeDispatches = 0;
int s_liveFilters = 0;

// The clicked control gets the focus, so that the Delete key reaches a
// filter, unless that would change what it shows: a GTK list box selects its
// first entry when it gets the focus without a current entry. Such a control,
// and one that takes no focus at all, hands the keyboard to the preview panel.
// Delete acts on the tree's selection, so any focused preview window will do.
bool TakesFocusUnchanged(wxWindow* control)
{
    return control->AcceptsFocus() && !dynamic_cast<wxListBox*>(control);
}

// The items build their previews through these. Installed here, at start-up,
// because every program that shows previews links this file.
const bool s_previewHooksInstalled = [] {
    PreviewHooks hooks;
    hooks.attach = [](wxWindow* control, ResourceItem* item, wxTreeCtrl* tree) {
        PreviewEventHandler::Attach(control, item, tree);
    };
    hooks.isHandlingEvent = &PreviewEventHandler::IsHandlingEvent;
    hooks.staticBox = [](wxWindow* parent, const wxString& label) -> wxStaticBox* {
        return new PreviewStaticBox(parent, -1, label, wxDefaultPosition, wxDefaultSize, 0, wxStaticBoxNameStr);
    };
    hooks.notebookPlaceholder = [](wxWindow* parent, const wxSize& size, long style) -> wxWindow* {
        return new NotebookPreview(parent, wxID_ANY, wxDefaultPosition, size, style);
    };
    hooks.foreignPlaceholder = [](wxWindow* parent, wxWindowID id, const wxSize& size, long style) -> wxWindow* {
        return new ForeignControlPreview(parent, id, wxDefaultPosition, size, style);
    };
    SetPreviewHooks(hooks);
    return true;
}();

}  // namespace

PreviewEventHandler::PreviewEventHandler(wxTreeCtrl* tree, ResourceItem* item, wxWindow* control)
    : m_item(item), m_tree(tree), m_control(control)
{
    ++s_liveFilters;
}

PreviewEventHandler::~PreviewEventHandler()
{
    --s_liveFilters;
}

int PreviewEventHandler::LiveCount()
{
    return s_liveFilters;
}

PreviewEventHandler* PreviewEventHandler::Attach(wxWindow* control, ResourceItem* item, wxTreeCtrl* tree)
{
    auto* handler = new PreviewEventHandler(tree, item, control);
    control->PushEventHandler(handler);
    // A static box takes no clicks of its own; the toolkit hands the ones on
    // its frame and label to its window, and the filter, as wx events.
    if (!dynamic_cast<wxStaticBox*>(control))
        CatchNativeClicks(control);
    return handler;
}

PreviewEventHandler* PreviewEventHandler::Find(wxWindow* control)
{
    if (!control)
        return nullptr;
    for (wxEvtHandler* h = control->GetEventHandler(); h && h != control; h = h->GetNextHandler())
        if (auto* filter = dynamic_cast<PreviewEventHandler*>(h))
            return filter;
    return nullptr;
}

bool PreviewEventHandler::IsHandlingEvent(wxWindow* control)
{
    PreviewEventHandler* filter = Find(control);
    return filter && filter->m_dispatchDepth > 0;
}

bool PreviewEventHandler::IsAnyHandlingEvent()
{
    return s_activeDispatches > 0;
}

bool PreviewEventHandler::PassesThrough(wxEventType type)
{
    return type == wxEVT_IDLE || type == wxEVT_PAINT || type == wxEVT_ERASE_BACKGROUND ||
           type == wxEVT_NC_PAINT || type == wxEVT_SIZE;
}

void PreviewEventHandler::OnControlDestroyed()
{
    // The window must not keep a pushed handler while it is destroyed.
    m_control->RemoveEventHandler(this);
    m_control = nullptr;
    m_deletePending = true;
}

bool PreviewEventHandler::ProcessEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_DESTROY && m_control && event.GetEventObject() == m_control) {
        wxWindow* control = m_control;
        OnControlDestroyed();
        // Whatever else listens for the destruction still hears of it.
        bool handled = control->GetEventHandler()->ProcessEvent(event);
        if (m_dispatchDepth == 0)
            delete this;
        return handled;
    }
    if (!m_control)
        return false;

    ++m_dispatchDepth;
    ++s_activeDispatches;
    bool handled = PassesThrough(type) ? wxEvtHandler::ProcessEvent(event)  // on down to the control
                                       : HandleEvent(event);
    --s_activeDispatches;
    --m_dispatchDepth;

    // The control went while one of its events was being handled here.
    if (m_dispatchDepth == 0 && m_deletePending)
        delete this;
    return handled;
}

bool PreviewEventHandler::HandleEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();

    if (PreviewPickMode) {
        if (type != wxEVT_LEFT_DOWN || !m_item || m_item->GetSubKind() != desControl)
            return false;
        if (TakesFocusUnchanged(m_control))
            m_control->SetFocus();
        if (ActiveHandlerDialog)
            ActiveHandlerDialog->OnControlPicked(m_item);
        if (ActiveGetterDialog)
            ActiveGetterDialog->OnControlPicked(m_item);
        return true;
    }

    if (type == wxEVT_KEY_DOWN) {
        int key = static_cast<wxKeyEvent&>(event).GetKeyCode();
        if (key != WXK_DELETE && key != WXK_NUMPAD_DELETE)
            return false;
        if (PreviewActions* actions = GetPreviewActions(m_tree))
            actions->DeleteSelection();
        return true;
    }

    int mode;
    if (type == wxEVT_LEFT_DOWN)
        mode = LookupSelect;
    else if (type == wxEVT_LEFT_DCLICK)
        mode = LookupEdit;
    else if (type == wxEVT_RIGHT_DOWN)
        mode = LookupPopup;
    else
        return false;  // the control's own handlers never see the rest

    auto& mouse = static_cast<wxMouseEvent&>(event);
    bool handled = false;
    if (ForwardFromStaticBox(mouse, &handled))
        return handled;
    if (!m_tree)
        return false;
    if (mode == LookupSelect) {
        if (TakesFocusUnchanged(m_control))
            m_control->SetFocus();
        else if (MyDialogPanel* panel = MyDialogPanel::Enclosing(m_control))
            panel->TakeKeyboard();
    }
    return SelectItemForControl(m_tree, m_tree->GetRootItem(), m_item, mode);
}

bool PreviewEventHandler::ForwardFromStaticBox(wxMouseEvent& event, bool* handled)
{
    auto* box = dynamic_cast<wxStaticBox*>(m_control);
    wxWindow* parent = m_control->GetParent();
    if (!box || !parent)
        return false;
    // The inner area is what the box's sizer lays its entries into; the
    // frame and the label band around it select the box's own sizer.
    int top = 0, other = 0;
    box->GetBordersForSizer(&top, &other);
    const wxSize size = box->GetSize();
    const wxPoint at = event.GetPosition();
    if (!(at.x > other && at.y > top && at.x < size.x - other && at.y < size.y - other))
        return false;
    wxMouseEvent forwarded(event);
    forwarded.SetPosition(at + box->GetPosition());
    forwarded.SetEventObject(parent);
    *handled = parent->GetEventHandler()->ProcessEvent(forwarded);
    return true;
}

void ActOnNode(wxTreeCtrl* tree, const wxTreeItemId& node, int mode)
{
    switch (mode) {
    case LookupSelect:
        tree->SelectItem(node);
        break;
    case LookupEdit:
        if (PreviewActions* actions = GetPreviewActions(tree))
            actions->EditNode(node);
        break;
    case LookupPopup:
        tree->SelectItem(node);
        if (PreviewActions* actions = GetPreviewActions(tree))
            actions->ShowNodePopupMenu(node);
        break;
    default:
        break;
    }
}

namespace {

// The depth-first walk of the three lookups: children from last to first.
template <typename Match>
wxTreeItemId FindNode(wxTreeCtrl* tree, const wxTreeItemId& node, const Match& match)
{
    if (match(ItemOfNode(tree, node)))
        return node;
    for (wxTreeItemId child = tree->GetLastChild(node); child.IsOk(); child = tree->GetPrevSibling(child)) {
        wxTreeItemId found = FindNode(tree, child, match);
        if (found.IsOk())
            return found;
    }
    return wxTreeItemId();
}

wxTreeItemId FindSizerNode(wxTreeCtrl* tree, const wxTreeItemId& node, const wxSizer* sizer)
{
    return FindNode(tree, node, [sizer](ResourceItem* item) {
        if (!item || item->GetKind() != desElement || item->GetSubKind() < desVBoxSizer ||
            item->GetSubKind() > desFlexGridSizer)
            return false;
        auto* element = dynamic_cast<SizerBaseItem*>(item);
        return element && element->GetPreview() == sizer;
    });
}

}  // namespace

bool SelectItemForControl(wxTreeCtrl* tree, const wxTreeItemId& node, const ResourceItem* item, int mode)
{
    if (!tree || !item || !node.IsOk())
        return false;
    wxTreeItemId found = FindNode(tree, node, [item](ResourceItem* candidate) { return candidate == item; });
    if (!found.IsOk())
        return false;
    ActOnNode(tree, found, mode);
    return true;
}

bool SelectItemForSizer(wxTreeCtrl* tree, const wxTreeItemId& node, const wxSizer* sizer, int mode)
{
    if (!tree || !sizer || !node.IsOk())
        return false;
    wxTreeItemId found = FindSizerNode(tree, node, sizer);
    if (!found.IsOk())
        return false;
    ActOnNode(tree, found, mode);
    return true;
}

bool SelectItemForSpacer(wxTreeCtrl* tree, const wxTreeItemId& node, const wxSizer* sizer, int index, int mode)
{
    if (!tree || !sizer || !node.IsOk())
        return false;
    wxTreeItemId found = FindSizerNode(tree, node, sizer);
    if (!found.IsOk())
        return false;
    wxTreeItemIdValue cookie;
    wxTreeItemId child = tree->GetFirstChild(found, cookie);
    for (int i = 0; i < index && child.IsOk(); ++i)
        child = tree->GetNextSibling(child);
    // The live sizer and the tree agree entry for entry; should they not,
    // the sizer was found and nothing else happens.
    if (child.IsOk())
        ActOnNode(tree, child, mode);
    return true;
}
