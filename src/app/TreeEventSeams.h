// Stand-ins a test may put in place of what the resource tree's handlers
// hand to the toolkit or to code of other parts: the refusal sound of a
// drop, the popup menu's modal run, the property dialogs and the menu entry
// and tool panes. Each setter takes an empty value (or null) to go back to
// the real thing.
#pragma once

#include "views/EditorContext.h"

#include <wx/gdicmn.h>

#include <functional>

class ResourceItem;
class wxMenu;
class wxWindow;

// Sounds a refused drop.
using TreeBell = std::function<void()>;
void SetTreeBell(TreeBell bell);
void RingTreeBell();

// Opens menu over window at the point (window client coordinates) and
// returns when it closed.
using PopupMenuShower = std::function<void(wxWindow* window, wxMenu& menu, const wxPoint& at)>;
void SetPopupMenuShower(PopupMenuShower shower);
void ShowPopupMenu(wxWindow* window, wxMenu& menu, const wxPoint& at);

// Runs the property dialog of an element (RunPropertyDialog).
using PropertyDialogRunner = std::function<int(wxWindow* parent, ResourceItem& element, const EditorContext& context)>;
void SetPropertyDialogRunner(PropertyDialogRunner runner);
int RunElementPropertyDialog(wxWindow* parent, ResourceItem& element, const EditorContext& context);

// Told of every store into (store true) and load from an entry the tree's
// handlers ask of the menu entry and tool panes, besides the panes
// themselves; entry is null for a load that empties the pane.
using EntryPaneProbe = std::function<void(bool store, ResourceItem* entry)>;
void SetEntryPaneProbe(EntryPaneProbe probe);
void ProbeEntryPane(bool store, ResourceItem* entry);
