// The dialog of the Resize bitmap command.
#pragma once

#include <wx/gdicmn.h>

class wxWindow;

// Asks for a new bitmap size, starting at current. The spin controls offer
// 2 to 64, or up to the current size when that is larger, so that OK
// without a change keeps a large bitmap's size. False when cancelled.
bool AskForBitmapSize(wxWindow* parent, const wxSize& current, wxSize* size);
