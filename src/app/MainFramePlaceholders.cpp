// Handlers of the main frame whose commands come with later work (makefiles,
// the source editor's refresh) or that no menu, popup or tool
// sends (the twin test commands, the old reference entry); they do nothing,
// and the later ones are disabled by the command enabling.
#include "app/MainFrame.h"

void MainFrame::OnCreateMakefiles(wxCommandEvent&)
{
}

void MainFrame::OnRefreshEditor(wxCommandEvent&)
{
}

void MainFrame::OnTestDialogTwin(wxCommandEvent&)
{
}

void MainFrame::OnTestResizableDialogTwin(wxCommandEvent&)
{
}

void MainFrame::OnHelpReference(wxCommandEvent&)
{
}
