/*
 * Holds the steps the wizard dialogs share: filling choices, wiring fields, refreshing previews
 * and adding a handler. BindWizardFields ties typing and the Add button to the callbacks a dialog
 * supplies. FillDialogChoice and ShowChosenDialog must agree on the numbering of entries, with
 * "(None)" at 0. AddHandler checks the choices before it merges, while ShowHandlerPreview only
 * displays the lines. State that must last between calls, such as the names last shown, belongs to
 * the caller.
 */
#include "wizards/WizardDialogs.h"

#include "items/DialogResourceItem.h"
#include "items/MenuEntryItem.h"
#include "items/WindowItem.h"
#include "layouts/LayoutIds.h"
#include "model/ResourceDocument.h"
#include "views/DialogPreviewWindow.h"
#include "wizards/HandlerMerge.h"
#include "wizards/MergeEditors.h"

#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <algorithm>

void FillClassChoice(wxChoice* choice, const std::vector<wxString>& classNames)
{
    for (const wxString& name : classNames)
        choice->Append(name);
    if (!classNames.empty())
        choice->SetSelection(0);
}

void BindWizardFields(wxWindow* dialog, const std::vector<wxTextCtrl*>& fields,
                      const std::function<void()>& updatePreview, const std::function<void()>& add)
{
    // The lambdas hold copies of the callbacks, so the caller's function objects may go away, but
    // whatever those refer to must live as long as the controls.
    for (wxTextCtrl* field : fields)
        field->Bind(wxEVT_TEXT, [updatePreview](wxCommandEvent&) { updatePreview(); });
    // A button's command event travels up to its parents, so binding at the dialog catches it
    // without finding the button.
    dialog->Bind(wxEVT_BUTTON, [add](wxCommandEvent&) { add(); }, ID_ADD_HANDLER);
}

void FillDialogChoice(wxChoice* choice, const ResourceDocument* document)
{
    // This entry shifts the dialogs by one: dialog i stands at entry i + 1, which ShowChosenDialog
    // undoes with n - 1.
    choice->Append(_("(None)"));
    if (document)
        for (size_t i = 0; i < document->Dialogs().GetChildCount(); ++i)
            choice->Append(static_cast<DialogResourceItem*>(document->Dialogs().GetChild(static_cast<int>(i)))->GetFunctionName());
    choice->SetSelection(0);
}

namespace {

void AddIdNames(const ResourceItem& item, bool menus, std::vector<wxString>* names)
{
    wxString name;
    if (const auto* window = dynamic_cast<const WindowItem*>(&item); window && !menus)
        name = window->GetIdName();
    else if (const auto* entry = dynamic_cast<const MenuEntryItem*>(&item); entry && menus)
        name = entry->GetIdName();
    if (!name.empty() && !name.StartsWith("wxID_") && std::find(names->begin(), names->end(), name) == names->end())
        names->push_back(name);
    // Children are visited even when the item itself gave no name, so names nested below it are
    // still found.
    for (size_t i = 0; i < item.GetChildCount(); ++i)
        AddIdNames(*item.GetChild(static_cast<int>(i)), menus, names);
}

}  // namespace

std::vector<wxString> DocumentIdNames(const ResourceDocument* document, bool menus)
{
    std::vector<wxString> names;
    if (document)
        AddIdNames(menus ? document->MenuBars() : document->Dialogs(), menus, &names);
    return names;
}

void ShowWrittenIdNotes(wxWindow* dialog, const MergeTarget& target, const wxString& id, bool menus,
                        std::optional<std::vector<wxString>>* shown)
{
    std::vector<wxString> written;
    const std::vector<wxString> names = DocumentIdNames(target.Document(), menus);
    if (std::find(names.begin(), names.end(), id) != names.end())
        written.push_back(id);
    // Before the first call *shown holds no value, which differs even from an empty list, so the
    // notes are laid out once in any case.
    if (*shown == written)
        return;
    *shown = written;
    ShowWizardNotes(dialog, target.Notes(written));
}

void ShowChosenDialog(DialogPreviewWindow* preview, const ResourceDocument* document, int n,
                      const wxChoice* dialogChoice, wxChoice* classChoice,
                      const std::vector<DialogFunctionEntry>& dialogFunctions)
{
    // Also covers wxNOT_FOUND (-1) and an entry beyond the document's dialogs: with three dialogs,
    // n from 1 to 3 passes.
    if (n <= 0 || !document || static_cast<size_t>(n) > document->Dialogs().GetChildCount()) {
        preview->SetDialog(nullptr);
        return;
    }
    preview->SetDialog(static_cast<DialogResourceItem*>(document->Dialogs().GetChild(n - 1)));
    // An empty class name leaves the class choice as it was; a name the choice doesn't offer
    // clears the selection.
    const wxString className = ClassOfDialogFunction(dialogFunctions, dialogChoice->GetString(static_cast<unsigned>(n)));
    // The class the dialog function fills, or none: a class the box doesn't
    // offer is not silently replaced by the one chosen before.
    if (!className.empty() && !classChoice->SetStringSelection(className))
        classChoice->SetSelection(wxNOT_FOUND);
}

void ShowHandlerPreview(const MergeTarget& target, const HandlerChoices& choices, wxTextCtrl* declaration,
                        wxTextCtrl* entry, wxTextCtrl* head)
{
    const HandlerPreviewLines lines = PreviewHandlerLines(target.Read(), choices);
    // ChangeValue: the preview's own text sends no event of typing.
    declaration->ChangeValue(lines.declaration);
    entry->ChangeValue(lines.entry);
    head->ChangeValue(lines.head);
}

bool AddHandler(wxTopLevelWindow* dialog, const MergeTarget& target, const HandlerChoices& choices, wxTextCtrl* idField,
                wxTextCtrl* methodName)
{
    // Checked before the merge, so a fault leaves the target untouched. With both fields wrong,
    // the method name gets the focus.
    const wxString fault = HandlerChoicesFault(choices);
    if (!fault.empty()) {
        ShowWizardMessage(dialog, fault, dialog->GetTitle());
        (MethodNameFault(choices.method).empty() ? idField : methodName)->SetFocus();
        return false;
    }
    // After a refused merge the method name stays, so the user can correct it and try again.
    if (!target.Apply(MergeHandler(target.Read(), choices), dialog, dialog->GetTitle()))
        return false;
    // Clear sends a text event, unlike ChangeValue, so a field bound by BindWizardFields also
    // refreshes the preview.
    methodName->Clear();
    return true;
}
