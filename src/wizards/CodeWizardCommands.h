// The editor frames' code wizards: ConnectCodeWizards sets each wizard's
// run function on its row (EditorWizards.h). The event-handler,
// menu-handler and getter commands open their wizard on the frame's view:
// each reads the user's classes from the markers of the view's current text
// (unsaved edits included), refuses with a message when there is none, and
// otherwise runs its wizard modally; the wizard's Add button does the
// merging while it is open.
#pragma once

#include <memory>

struct EditorCommandContext;
class GetterDialog;
class HandlerDialog;
class MenuHandlerDialog;

// Sets the run function of every editor wizard; the program calls it
// before it opens an editor frame.
void ConnectCodeWizards();

// The wizard a command would run, not yet shown; null when the command
// refuses (after its message) or the frame's file has no language of the
// wizards.
std::unique_ptr<HandlerDialog> OpenHandlerWizard(EditorCommandContext& c);
std::unique_ptr<MenuHandlerDialog> OpenMenuHandlerWizard(EditorCommandContext& c);
std::unique_ptr<GetterDialog> OpenGetterWizard(EditorCommandContext& c);
