// The popup menus of the resource tree: which commands a node offers, by
// its item kind and, for a dialog element, its sub-kind. The entries carry
// the frame's command identifiers, so a chosen entry runs the same handler
// as the menubar; the labels are untranslated here and translated when the
// menu is built.
#pragma once

#include <wx/defs.h>

#include <vector>

class wxMenu;

struct PopupMenuEntry
{
    int id;             // wxID_SEPARATOR for a separator
    const char* label;  // null for a separator
};

// The entries of the popup menu of a node of this kind (sub-kind counts
// only for dialog elements). Empty for kinds without a menu: such nodes
// show none.
std::vector<PopupMenuEntry> PopupMenuEntries(int kind, int subKind);

// A title-less menu of plain items and separators, labels translated.
// Null when there are no entries. The caller owns it.
wxMenu* BuildPopupMenu(const std::vector<PopupMenuEntry>& entries);
