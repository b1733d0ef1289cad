// What the editing panes and the property dialogs work with, instead of
// the main frame: the document, the tree with its selection, the undo
// history, the modified flag and the property dialogs.
#pragma once

#include <wx/string.h>

#include <functional>
#include <string>

class ResourceDocument;
class ResourceItem;
class wxTreeCtrl;
class wxWindow;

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
    // The property dialogs, for a pane that opens one (the tool pane, for a
    // toolbar's control): whether an element has a dialog, and running it
    // over parent with this context (inToolbar: the element is a toolbar's
    // control). Either empty: no element has a dialog.
    std::function<bool(const ResourceItem& element)> hasPropertyDialog;
    std::function<int(wxWindow* parent, ResourceItem& element, const EditorContext& context, bool inToolbar)>
        runPropertyDialog;
};

