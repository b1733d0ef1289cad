#include "app/PanelsmithApp.h"

#include "model/ResourceDocument.h"

#include <wx/frame.h>
#include <wx/treectrl.h>

bool PanelsmithApp::OnInit()
{
    SetVendorName("Quillbrook");
    SetAppName("Panelsmith");
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Panelsmith");
    auto* tree = new wxTreeCtrl(frame, wxID_ANY);
    static ResourceDocument doc;
    doc.FillTree(tree);
    frame->Show();
    return true;
}
