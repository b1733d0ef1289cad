#pragma once

#include <wx/app.h>

class PanelsmithApp : public wxApp
{
public:
    bool OnInit() override;
};
