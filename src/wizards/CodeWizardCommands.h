// The editor frames' commands that open the event-handler, menu-handler and
// getter wizards on the frame's view. Each reads the user's classes from
// the markers of the view's current text (unsaved edits included), refuses
// with a message when there is none, and otherwise runs its wizard modally;
// the wizard's Add button does the merging while it is open.
#pragma once

#include <memory>

struct EditorCommandContext;
class GetterDialog;
class HandlerDialog;
class MenuHandlerDialog;

void RunHandlerWizard(EditorCommandContext& c);
void RunMenuHandlerWizard(EditorCommandContext& c);
void RunGetterWizard(EditorCommandContext& c);

// The wizard a command would run, not yet shown; null when the command
// refuses (after its message) or the frame's file has no language of the
// wizards.
std::unique_ptr<HandlerDialog> OpenHandlerWizard(EditorCommandContext& c);
std::unique_ptr<MenuHandlerDialog> OpenMenuHandlerWizard(EditorCommandContext& c);
std::unique_ptr<GetterDialog> OpenGetterWizard(EditorCommandContext& c);
