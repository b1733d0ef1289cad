// The layouts of the source editor's search and replace dialogs. Both put
// the search field (ID_SEARCH_TEXT) and the two options (ID_SEARCH_CASE,
// ID_SEARCH_WHOLE_WORDS) in a box titled "Search string"; the replace
// dialog adds the replacement field (ID_REPLACE_TEXT) and the options
// ID_REPLACE_ALL and ID_REPLACE_CONFIRM. OK is the default button.
#pragma once

#include "layouts/LayoutTable.h"

class wxSizer;
class wxWindow;

wxSizer* SearchDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);
wxSizer* ReplaceDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);

const LayoutTable& SearchDialogTable();
const LayoutTable& ReplaceDialogTable();
