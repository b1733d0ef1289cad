// Stand-ins for main-frame operations that come with other work.
#include "app/MainFrame.h"

void MainFrame::EditDialogResource(DialogResourceItem*) {}
void MainFrame::EditBitmapListResource(BitmapListResourceItem*) {}
void MainFrame::EditMenuBarResource(MenuBarResourceItem*) {}
void MainFrame::EditToolBarResource(ToolBarResourceItem*) {}
void MainFrame::QueueCppSourceEditor(const wxTreeItemId&) {}
void MainFrame::QueueCSharpSourceEditor(const wxTreeItemId&) {}
void MainFrame::QueuePythonSourceEditor(const wxTreeItemId&) {}
void MainFrame::QueuePerlSourceEditor(const wxTreeItemId&) {}
