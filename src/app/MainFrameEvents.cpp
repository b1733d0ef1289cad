// The main frame's static event table.
#include "app/MainFrame.h"

wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_CLOSE(MainFrame::OnCloseWindow)
wxEND_EVENT_TABLE()
