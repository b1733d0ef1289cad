// What the editing panes and the property dialogs work with, instead of
// the main frame: the document, the tree with its selection, the undo
// history and the modified flag.
#pragma once

#include <wx/string.h>

#include <functional>
#include <string>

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
    // Records a stored edit after the change (type, item, the item's record
    // before it, the field edited, description). Repeated edits of one field
    // of one item, with nothing recorded, undone or redone in between, are
    // one step; a field of kOwnStep never merges (a choice confirmed in a
    // dialog). False when nothing was recorded.
    std::function<bool(int, ResourceItem*, const std::string&, int, const wxString&)> recordEdit;
    static constexpr int kOwnStep = -1;
    // Sets the document's modified flag (the panes write at once).
    std::function<void()> setModified;
};

