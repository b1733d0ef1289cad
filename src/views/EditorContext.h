// What the editing panes and the property dialogs work with, instead of
// the main frame: the document, the tree with its selection, the undo
// history and the modified flag.
#pragma once

#include <wx/string.h>

#include <functional>

class ResourceDocument;
class ResourceItem;
class wxTreeCtrl;

struct EditorContext
{
    ResourceDocument* document = nullptr;
    wxTreeCtrl* tree = nullptr;
    // Records an undo step before a change (type, item, description); false
    // when nothing was recorded.
    std::function<bool(int, ResourceItem*, const wxString&)> pushUndo;
    // Sets the document's modified flag (the panes write at once).
    std::function<void()> setModified;
};

