// The main frame's static event table.
#include "app/CommandIds.h"
#include "app/MainFrame.h"

#include <wx/treectrl.h>

wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_CLOSE(MainFrame::OnCloseWindow)
    EVT_TREE_SEL_CHANGED(kResourceTreeId, MainFrame::OnTreeSelectionChanged)
wxEND_EVENT_TABLE()
