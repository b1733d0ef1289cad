#include "app/PanelsmithApp.h"

wxIMPLEMENT_APP(PanelsmithApp);
