// The pictures of the editor frames: the frame icon and the tool images
// that the toolkit's art provider has no equal for (the code-wizard tools
// and the two pane switches), drawn once at their size.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/string.h>

// A tool image of a few blue letters ("Evt", "Get", ...), as large as the
// tool's room lets them be; a pane switch has a small blue square before
// them ("h", "cpp").
wxBitmap EditorToolPicture(const wxString& letters, bool paneSwitch = false);
// A grey window with a blue title bar and a pencil laid across it.
wxIcon EditorFrameIcon();
