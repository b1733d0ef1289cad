// The property dialogs of dialog elements (controls, sizers, spacers), as
// the edit dispatcher and the tool pane see them: one call that runs the
// dialog of an element's kind modally. Which dialog belongs to which kind
// is one table (PropertyDialogs.cpp), a row per kind; a kind without a row
// opens nothing.
#pragma once

#include "views/EditorContext.h"

#include <memory>
#include <vector>

class ResourceItem;
class wxDialog;
class wxWindow;

// Whether an element of this kind has a property dialog.
bool HasPropertyDialog(const ResourceItem& element);

// Runs the property dialog of element with parent as its parent window.
// Returns wxID_OK only after the dialog validated its fields, recorded its
// undo step through context.pushUndo (none when inToolbar, for a control
// placed in a toolbar) and wrote the values into element; any other result
// means nothing changed. wxID_NONE when the kind has no dialog. The dialog
// neither sets the modified flag nor touches the tree or the preview: the
// caller does what follows a confirmed dialog. In toolbar mode, where no
// undo step marks the change, a confirmed dialog itself sets the modified
// flag and refreshes the tree node of the tool that holds the control.
int RunPropertyDialog(wxWindow* parent, ResourceItem& element, const EditorContext& context,
                      bool inToolbar = false);

// The dialog RunPropertyDialog shows, built and filled but not shown; null
// when the kind has none. Tests drive it without a modal loop.
std::unique_ptr<wxDialog> CreatePropertyDialog(wxWindow* parent, ResourceItem& element,
                                               const EditorContext& context, bool inToolbar = false);

// One row of the table: the element's sub-kind and, for controls, its
// control kind, and the function that builds its dialog (null when the
// element is not of the class the dialog edits).
struct PropertyDialogRow
{
    int subKind;
    int controlKind;  // 0 for sizers and spacers
    std::unique_ptr<wxDialog> (*create)(wxWindow* parent, ResourceItem& element, const EditorContext& context);
};

const std::vector<PropertyDialogRow>& PropertyDialogTable();
