// The status bar's description of the node selected in the resource tree.
#pragma once

#include <wx/string.h>

class ResourceItem;
class wxImage;

// The text for item (null: a node without item data). A control is
// described only while the dialog preview is shown, a bitmap only while the
// bitmap editor is.
wxString SelectionStatusText(const ResourceItem* item, bool previewShown, bool bitmapEditorShown);

// The number of colours of an image, counted up to 257 at most.
int CountColoursUpTo257(const wxImage& image);
