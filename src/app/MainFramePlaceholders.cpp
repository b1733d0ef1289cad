// Handlers of the main frame that arrive with their own commands; until
// then they do nothing.
#include "app/MainFrame.h"

#include <wx/spinctrl.h>
#include <wx/treectrl.h>

void MainFrame::OnIdle(wxIdleEvent&)
{
}

void MainFrame::OnTreeBeginDrag(wxTreeEvent&)
{
}

void MainFrame::OnTreeEndDrag(wxTreeEvent&)
{
}

void MainFrame::OnTreeSelChanging(wxTreeEvent&)
{
}

void MainFrame::OnTreeItemActivated(wxTreeEvent&)
{
}

void MainFrame::OnTreeItemExpanded(wxTreeEvent&)
{
}

void MainFrame::OnTreeItemCollapsed(wxTreeEvent&)
{
}

void MainFrame::OnTreeRightClick(wxTreeEvent&)
{
}

void MainFrame::OnTreeItemMenu(wxTreeEvent&)
{
}

void MainFrame::OnActivate(wxActivateEvent&)
{
}

void MainFrame::OnExit(wxCommandEvent&)
{
}

void MainFrame::OnAbout(wxCommandEvent&)
{
}

void MainFrame::OnNewProject(wxCommandEvent&)
{
}

void MainFrame::OnProjectWizard(wxCommandEvent&)
{
}

void MainFrame::OnOpen(wxCommandEvent&)
{
}

void MainFrame::OnOpenText(wxCommandEvent&)
{
}

void MainFrame::OnSave(wxCommandEvent&)
{
}

void MainFrame::OnSaveAs(wxCommandEvent&)
{
}

void MainFrame::OnWriteCpp(wxCommandEvent&)
{
}

void MainFrame::OnWritePython(wxCommandEvent&)
{
}

void MainFrame::OnWritePerl(wxCommandEvent&)
{
}

void MainFrame::OnWriteXrc(wxCommandEvent&)
{
}

void MainFrame::OnCreateMakefiles(wxCommandEvent&)
{
}

void MainFrame::OnWriteCSharp(wxCommandEvent&)
{
}

void MainFrame::OnAddCppSource(wxCommandEvent&)
{
}

void MainFrame::OnAddPythonSource(wxCommandEvent&)
{
}

void MainFrame::OnAddPerlSource(wxCommandEvent&)
{
}

void MainFrame::OnEditCppSource(wxCommandEvent&)
{
}

void MainFrame::OnEditPythonSource(wxCommandEvent&)
{
}

void MainFrame::OnEditPerlSource(wxCommandEvent&)
{
}

void MainFrame::OnAddCSharpSource(wxCommandEvent&)
{
}

void MainFrame::OnEditCSharpSource(wxCommandEvent&)
{
}

void MainFrame::OnAddDialog(wxCommandEvent&)
{
}

void MainFrame::OnEditDialog(wxCommandEvent&)
{
}

void MainFrame::OnTestDialog(wxCommandEvent&)
{
}

void MainFrame::OnTestResizableDialog(wxCommandEvent&)
{
}

void MainFrame::OnTestDialogTwin(wxCommandEvent&)
{
}

void MainFrame::OnTestResizableDialogTwin(wxCommandEvent&)
{
}

void MainFrame::OnImportXml(wxCommandEvent&)
{
}

void MainFrame::OnAddMenuBar(wxCommandEvent&)
{
}

void MainFrame::OnEditMenuBar(wxCommandEvent&)
{
}

void MainFrame::OnAddSubMenu(wxCommandEvent&)
{
}

void MainFrame::OnAddMenuItem(wxCommandEvent&)
{
}

void MainFrame::OnAddMenuSeparator(wxCommandEvent&)
{
}

void MainFrame::OnTestMenuBar(wxCommandEvent&)
{
}

void MainFrame::OnAddToolBar(wxCommandEvent&)
{
}

void MainFrame::OnEditToolBar(wxCommandEvent&)
{
}

void MainFrame::OnTestToolBar(wxCommandEvent&)
{
}

void MainFrame::OnAddToolSpacer(wxCommandEvent&)
{
}

void MainFrame::OnAddToolButton(wxCommandEvent&)
{
}

void MainFrame::OnAddToolToggleButton(wxCommandEvent&)
{
}

void MainFrame::OnAddToolChoice(wxCommandEvent&)
{
}

void MainFrame::OnAddToolComboBox(wxCommandEvent&)
{
}

void MainFrame::OnAddToolSpinCtrl(wxCommandEvent&)
{
}

void MainFrame::OnAddToolTextCtrl(wxCommandEvent&)
{
}

void MainFrame::OnRefreshEditor(wxCommandEvent&)
{
}

void MainFrame::OnAddBitmapList(wxCommandEvent&)
{
}

void MainFrame::OnRenameBitmapList(wxCommandEvent&)
{
}

void MainFrame::OnAddBitmap(wxCommandEvent&)
{
}

void MainFrame::OnAddBitmapFromFile(wxCommandEvent&)
{
}

void MainFrame::OnAddBitmapFromClipboard(wxCommandEvent&)
{
}

void MainFrame::OnSaveBitmap(wxCommandEvent&)
{
}

void MainFrame::OnMirrorHorizontally(wxCommandEvent&)
{
}

void MainFrame::OnMirrorVertically(wxCommandEvent&)
{
}

void MainFrame::OnRotateClockwise(wxCommandEvent&)
{
}

void MainFrame::OnRotateCounterClockwise(wxCommandEvent&)
{
}

void MainFrame::OnToolPencil(wxCommandEvent&)
{
}

void MainFrame::OnToolLine(wxCommandEvent&)
{
}

void MainFrame::OnToolRectangle(wxCommandEvent&)
{
}

void MainFrame::OnToolFilledRectangle(wxCommandEvent&)
{
}

void MainFrame::OnToolPlainRectangle(wxCommandEvent&)
{
}

void MainFrame::OnToolSelectArea(wxCommandEvent&)
{
}

void MainFrame::OnPickColour(wxCommandEvent&)
{
}

void MainFrame::OnChooseColour(wxCommandEvent&)
{
}

void MainFrame::OnResizeBitmap(wxCommandEvent&)
{
}

void MainFrame::OnReplaceBitmap(wxCommandEvent&)
{
}

void MainFrame::OnHelp(wxCommandEvent&)
{
}

void MainFrame::OnHelpAboutWxWidgets(wxCommandEvent&)
{
}

void MainFrame::OnHelpAboutPanelsmith(wxCommandEvent&)
{
}

void MainFrame::OnHelpSizerOverview(wxCommandEvent&)
{
}

void MainFrame::OnHelpRadOverview(wxCommandEvent&)
{
}

void MainFrame::OnHelpPanelsmithOverview(wxCommandEvent&)
{
}

void MainFrame::OnHelpTutorial(wxCommandEvent&)
{
}

void MainFrame::OnHelpReference(wxCommandEvent&)
{
}

void MainFrame::OnHelpWxReference(wxCommandEvent&)
{
}

void MainFrame::OnHelpClassesByCategory(wxCommandEvent&)
{
}

void MainFrame::OnHelpClassReference(wxCommandEvent&)
{
}

void MainFrame::OnFileHistory(wxCommandEvent&)
{
}
