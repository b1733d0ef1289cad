// The property dialogs of dialog elements (controls, sizers, spacers), as
// the edit dispatcher and the tool pane see them: one call that runs the
// dialog of an element's kind modally. Which dialog belongs to which kind
// is a table inside the property dialogs; a kind without a row opens
// nothing.
#pragma once

#include "views/EditorContext.h"

class ResourceItem;
class wxWindow;

// Whether an element of this kind has a property dialog.
bool HasPropertyDialog(const ResourceItem& element);

// Runs the property dialog of element with parent as its parent window.
// Returns wxID_OK only after the dialog validated its fields, recorded its
// undo step through context.pushUndo (none when inToolbar, for a control
// placed in a toolbar) and wrote the values into element; any other result
// means nothing changed. wxID_NONE when the kind has no dialog. The dialog
// neither sets the modified flag nor touches the tree or the preview: the
// caller does what follows a confirmed dialog.
int RunPropertyDialog(wxWindow* parent, ResourceItem& element, const EditorContext& context,
                      bool inToolbar = false);
