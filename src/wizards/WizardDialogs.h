// What the getter, event-handler and menu-handler wizards share besides
// their merges: finding their controls, the class and dialog choices, and
// showing a chosen dialog in the live preview.
#pragma once

#include "codegen/Markers.h"
#include "wizards/WizardPreviews.h"

#include <wx/window.h>

#include <functional>
#include <optional>
#include <vector>

class DialogPreviewWindow;
class MergeTarget;
class MergeTexts;
class ResourceDocument;
class wxChoice;
class wxStaticText;
class wxTextCtrl;
class wxTopLevelWindow;
struct HandlerChoices;

// The control of the layout with that id, as its kind.
template <class Control>
Control* FindControl(wxWindow* parent, int id)
{
    return static_cast<Control*>(parent->FindWindow(id));
}

// The class names, the first chosen.
void FillClassChoice(wxChoice* choice, const std::vector<wxString>& classNames);
// "(None)" and the function name of every dialog of the document, "(None)"
// chosen.
void FillDialogChoice(wxChoice* choice, const ResourceDocument* document);
// The identifiers the document's windows (`menus` false) or menu entries
// name, each once, in the document's order, but the toolkit's stock ones:
// the generated module's names a handler, getter or menu handler wizard
// writes, whose notes name them.
std::vector<wxString> DocumentIdNames(const ResourceDocument* document, bool menus);
// Shows under a handler, getter or menu handler wizard's preview the
// target's notes on the generated name the wizard writes: `id` where it is
// one of the document's identifiers (DocumentIdNames), none otherwise, so
// that a note names no name the merge doesn't write. *shown: the names
// shown last, whose notes aren't laid out again.
void ShowWrittenIdNotes(wxWindow* dialog, const MergeTarget& target, const wxString& id, bool menus,
                        std::optional<std::vector<wxString>>* shown);
// Shows entry n of the dialog choice in the preview (0, or an entry without
// a dialog: nothing) and chooses, in the class choice, the class whose
// constructor calls that dialog's function, when there is one.
void ShowChosenDialog(DialogPreviewWindow* preview, const ResourceDocument* document, int n,
                      const wxChoice* dialogChoice, wxChoice* classChoice,
                      const std::vector<DialogFunctionEntry>& dialogFunctions);

// What every wizard's fields do alike: typing in any of the fields calls
// updatePreview, and the Add button (ID_ADD_HANDLER) calls add.
void BindWizardFields(wxWindow* dialog, const std::vector<wxTextCtrl*>& fields,
                      const std::function<void()>& updatePreview, const std::function<void()>& add);

// The event-handler and menu-handler wizards: shows those lines of the
// target's current text in the three read-only fields.
void ShowHandlerPreview(const MergeTarget& target, const HandlerChoices& choices, wxTextCtrl* declaration,
                        wxTextCtrl* entry, wxTextCtrl* head);
// Merges the handler into the target. A fault in the choices is shown and
// the focus goes to the field at fault (the method name, or else the id
// field); a refused merge is shown. After a merge the method name is
// emptied for the next handler.
bool AddHandler(wxTopLevelWindow* dialog, const MergeTarget& target, const HandlerChoices& choices, wxTextCtrl* idField,
                wxTextCtrl* methodName);
