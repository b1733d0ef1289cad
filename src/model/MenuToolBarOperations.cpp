// Adding a menubar or a toolbar to the document.
#include "items/MenuBarItem.h"
#include "items/ToolBarItem.h"
#include "model/Groups.h"
#include "model/ResourceDocument.h"

namespace {
// The group nodes' positions below the tree's root.
const int kMenuBarsNode = 2;
const int kToolBarsNode = 3;
}  // namespace

MenuBarResourceItem* ResourceDocument::AddMenuBar(const wxString& functionName, wxTreeCtrl* tree, bool select)
{
    auto* menuBar = new MenuBarResourceItem(functionName, menuBars.get());
    ShowNewItem(menuBars.get(), menuBar, tree, kMenuBarsNode, select);
    return menuBar;
}

ToolBarResourceItem* ResourceDocument::AddToolBar(const wxString& functionName, wxTreeCtrl* tree, bool select)
{
    auto* toolBar = new ToolBarResourceItem(functionName, toolBars.get());
    ShowNewItem(toolBars.get(), toolBar, tree, kToolBarsNode, select);
    return toolBar;
}
