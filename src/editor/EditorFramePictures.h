// The pictures of the editor frames: the frame icon and the tool images
// that the toolkit's art provider has no equal for (the code-wizard tools
// and the two pane switches), drawn once at their size.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

enum class EditorPicture
{
    Class,        // "class" in blue
    Handler,      // "Evt"
    MenuHandler,  // "Men"
    Getter,       // "Get"
    Header,       // a blue square and "h"
    Source,       // a blue square and "cpp"
};

wxBitmap EditorToolPicture(EditorPicture picture);
// A grey window with a blue title bar and a pencil laid across it.
wxIcon EditorFrameIcon();
