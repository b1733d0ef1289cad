// The kinds of toolbar tool as the tool pane and the add-tool commands see
// them: the name a tool of each kind carries in the tree, and the embedded
// control a new tool of a control kind starts with.
#pragma once

#include <wx/string.h>

class ToolItem;
class WindowItem;

// The tree name of a tool of the sub-kind (desSpaceItem .. desSpinCtrlItem):
// "Spacer" (translated), "Button", "ToggleButton", "wxTextCtrl", "wxChoice",
// "wxComboBox", "wxSpinCtrl"; empty for any other value.
wxString ToolKindName(int subKind);

// A new control item for a tool of a control sub-kind, with tool as its
// parent (the caller hands it to ToolItem::SetControl): identifier name
// "ID_TEXTCTRL", "ID_CHOICE", "ID_COMBO" or "ID_SPINCTRL", automatic value,
// no entries or text, the combo box a drop-down one, 80 (text control) or
// 100 pixels wide or, the spin control, of the toolkit's width (as a new
// spin control in a dialog), at the default height, centred with a border
// of 5. Null for a sub-kind that holds no control.
WindowItem* NewToolControl(ToolItem* tool, int subKind);
