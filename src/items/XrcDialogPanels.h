// How XRC writes the dialog that a notebook page or a splitter pane shows.
//
// The page's panel holds the dialog's layout. A dialog that never leads back
// to the one holding the page is a reference to the dialog's own top-level
// object (<object_ref>, built as a panel), so that each dialog's layout is
// written once, however many pages show it and however deep they nest.
// Only dialogs that show each other in a loop are copied, each copy ending
// where it would enter a dialog being written already; past a limit on
// those copies (their number and their nesting) the file is refused with a
// message instead of growing without bound.
#pragma once

class CodeContext;
class DialogResourceItem;
class ResourceItem;

// Writes the panel of a page or pane of element that shows dialog, at
// indent: an empty panel when dialog is null, has no layout or is being
// written already. False when the copy limit is reached; the context then
// holds the problem.
bool WriteXrcDialogPanel(CodeContext& ctx, int indent, const ResourceItem* element, DialogResourceItem* dialog);
