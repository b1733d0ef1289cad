// Copy, cut, paste and delete of the node selected in the resource tree.
// Items travel through the clipboard as their tag and record, the bytes a
// resource file holds for them. A record on the clipboard may come from any
// program: it is read completely into a detached item first, only the tags
// its place allows are accepted, and only then is an undo step recorded and
// the item inserted. A record that cannot be read changes nothing.
#pragma once

#include <memory>
#include <string>

struct DesignContext;
class BitmapEditor;
class ResourceItem;
class wxWindow;

// Reads one tagged item record that must fill bytes exactly, as a child of
// parent (which does not get it) and of the given item kind; null otherwise.
std::unique_ptr<ResourceItem> ParseItemRecord(const std::string& bytes, ResourceItem* parent, int kind);

// The panes and windows the edit commands reach besides the design context.
struct EditPanes
{
    BitmapEditor* bitmapEditor = nullptr;  // null while no bitmap list is edited
    wxWindow* messageParent = nullptr;     // parent of the name prompt and refusals
};

// Each returns whether it changed the clipboard or the document.
bool CopySelection(DesignContext& context, const EditPanes& panes);
bool CutSelection(DesignContext& context, const EditPanes& panes);
bool PasteIntoSelection(DesignContext& context, const EditPanes& panes);
bool DeleteSelectedNode(DesignContext& context, const EditPanes& panes);
