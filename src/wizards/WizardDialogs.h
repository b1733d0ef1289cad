// What the getter, event-handler and menu-handler wizards share besides
// their merges: finding their controls, the class and dialog choices, and
// showing a chosen dialog in the live preview.
#pragma once

#include "codegen/Markers.h"

#include <wx/window.h>

#include <vector>

class DialogPreviewWindow;
class ResourceDocument;
class wxChoice;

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
// Shows entry n of the dialog choice in the preview (0, or an entry without
// a dialog: nothing) and chooses, in the class choice, the class whose
// constructor calls that dialog's function, when there is one.
void ShowChosenDialog(DialogPreviewWindow* preview, const ResourceDocument* document, int n,
                      const wxChoice* dialogChoice, wxChoice* classChoice,
                      const std::vector<DialogFunctionEntry>& dialogFunctions);
