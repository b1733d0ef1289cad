// The main frame's side of the menu item and tool panes, and the forms of
// the menubar and toolbar dialogs and test frames that the frame's commands
// create: they take the open document, the tree and the shown resource from
// the frame.
#include "app/MainFrame.h"

#include "items/MenuBarItem.h"
#include "items/ToolBarItem.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"
#include "views/NodeEditors.h"
#include "views/ResourceDialogs.h"
#include "views/TestFrames.h"

#include <algorithm>

namespace {

EditorContext FrameContext()
{
    return g_mainFrame ? g_mainFrame->GetNodeEditors().GetContext() : EditorContext();
}

// The resource, while it is still one of the group's resources: the frame
// keeps the last shown one after it has been deleted or re-created.
template <class Item>
Item* StillInGroup(Item* resource, const ResourceItem* group)
{
    if (!resource || !group)
        return nullptr;
    const auto& resources = group->GetChildren();
    return std::find(resources.begin(), resources.end(), resource) != resources.end() ? resource : nullptr;
}

MenuBarResourceItem* EditedMenuBar()
{
    if (!g_mainFrame || !g_mainFrame->GetDocument())
        return nullptr;
    return StillInGroup(g_mainFrame->m_editedMenuBar, g_mainFrame->GetDocument()->menuBars.get());
}

ToolBarResourceItem* EditedToolBar()
{
    if (!g_mainFrame || !g_mainFrame->GetDocument())
        return nullptr;
    return StillInGroup(g_mainFrame->m_editedToolBar, g_mainFrame->GetDocument()->toolBars.get());
}

}  // namespace

ToolBarDialog::ToolBarDialog(wxWindow* parent, wxWindowID id, const wxString& title, ToolBarResourceItem* toolBar,
                             const wxPoint& pos, const wxSize& size, long style)
    : ToolBarDialog(FrameContext(), parent, id, title, toolBar, pos, size, style)
{
}

MenuBarDialog::MenuBarDialog(wxWindow* parent, wxWindowID id, const wxString& title, MenuBarResourceItem* menuBar,
                             const wxPoint& pos, const wxSize& size, long style)
    : MenuBarDialog(FrameContext(), parent, id, title, menuBar, pos, size, style)
{
}

MenuBarTestFrame::MenuBarTestFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                   const wxSize& size, long style)
    : MenuBarTestFrame(EditedMenuBar(), parent, id, title, pos, size, style)
{
}

ToolBarTestFrame::ToolBarTestFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                   const wxSize& size, long style)
    : ToolBarTestFrame(EditedToolBar(), parent, id, title, pos, size, style)
{
}
