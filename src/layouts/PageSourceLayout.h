// The layout of the "Custom source" dialog of one notebook page: the tab
// title, the page-creation code per language, OK, Cancel and "Defaults".
#pragma once

#include "layouts/LayoutTable.h"

class wxSizer;
class wxWindow;

wxSizer* PageSourceDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);
const LayoutTable& PageSourceDialogTable();
