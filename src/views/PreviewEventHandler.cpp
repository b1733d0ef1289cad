#include "views/PreviewEventHandler.h"

#include "model/ResourceItem.h"

#include <wx/treectrl.h>
#include <wx/window.h>

PreviewEventHandler::PreviewEventHandler(wxTreeCtrl* tree, ResourceItem* item, wxWindow* control)
    : m_item(item), m_tree(tree), m_control(control)
{
}

PreviewEventHandler::~PreviewEventHandler() = default;

PreviewEventHandler* PreviewEventHandler::Attach(wxWindow* control, ResourceItem* item, wxTreeCtrl* tree)
{
    auto* handler = new PreviewEventHandler(tree, item, control);
    control->PushEventHandler(handler);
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
    bool handled = false;
    if (PassesThrough(type))
        handled = wxEvtHandler::ProcessEvent(event);  // on down the chain to the control
    else if (type == wxEVT_LEFT_DOWN)
        handled = HandleClick(event);
    --m_dispatchDepth;

    // The control went while one of its events was being handled here.
    if (m_dispatchDepth == 0 && m_deletePending) {
        delete this;
        return handled;
    }
    return handled;
}

bool PreviewEventHandler::HandleClick(wxEvent& event)
{
    if (!m_tree)
        return false;
    if (m_control->AcceptsFocus())
        m_control->SetFocus();
    return SelectItemForControl(m_tree, m_tree->GetRootItem(), m_item, 0);
}

bool SelectItemForControl(wxTreeCtrl* tree, const wxTreeItemId& node, const ResourceItem* item, int mode)
{
    if (!tree || !item || !node.IsOk())
        return false;
    if (ItemOfNode(tree, node) == item) {
        if (mode == 0)
            tree->SelectItem(node);
        return true;
    }
    for (wxTreeItemId child = tree->GetLastChild(node); child.IsOk(); child = tree->GetPrevSibling(child))
        if (SelectItemForControl(tree, child, item, mode))
            return true;
    return false;
}
