/*
 * Gathers the texts in a dialog's controls, picks out the characters the resource file cannot
 * hold, and asks the user about new ones when OK is pressed. AskBeforeUnstorableText takes a first
 * reading as its baseline, then repeats the same reading inside its OK handler and compares the
 * two.
 */
#include "propdlg/StorableText.h"

#include "model/Latin9.h"

#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <memory>

namespace {

// Walks the window tree depth first, so fields inside nested panels are found as well.
void Collect(wxWindow* window, wxArrayString& texts)
{
    for (wxWindow* child : window->GetChildren()) {
        // A top-level child is a window of its own, such as another open dialog, and its texts are
        // not part of this one.
        if (child->IsTopLevel())
            continue;
        if (auto* combo = dynamic_cast<wxComboBox*>(child)) {
            if (combo->IsEnabled())
                texts.Add(combo->GetValue());
        } else if (auto* text = dynamic_cast<wxTextCtrl*>(child)) {
            if (text->IsEnabled() && text->IsEditable())
                texts.Add(text->GetValue());
        } else if (auto* list = dynamic_cast<wxListBox*>(child)) {
            for (unsigned i = 0; i < list->GetCount(); ++i)
                texts.Add(list->GetString(i));
        }
        Collect(child, texts);
    }
}

// Puts two spaces between characters so that they stay distinguishable in the message.
wxString Spaced(const wxString& characters)
{
    wxString shown;
    for (wxString::const_iterator it = characters.begin(); it != characters.end(); ++it) {
        if (!shown.empty())
            shown += "  ";
        shown += *it;
    }
    return shown;
}

}  // namespace

wxArrayString TypedTexts(wxWindow* window)
{
    wxArrayString texts;
    Collect(window, texts);
    return texts;
}

wxString UnstorableCharacters(const wxArrayString& texts)
{
    wxString found;
    for (const wxString& text : texts)
        CollectLatin9Unstorable(text, found);
    return found;
}

// The known characters sit behind a shared pointer because the handler must add to them between
// clicks, and a lambda's own copies are const.
void AskBeforeUnstorableText(wxDialog& dialog)
{
    // Characters the item held already were named when they were typed:
    // only new ones are asked about.
    auto known = std::make_shared<wxString>(UnstorableCharacters(TypedTexts(&dialog)));
    // Bound to the dialog, so it runs before the dialog's own OK handling.
    dialog.Bind(
        wxEVT_BUTTON,
        [&dialog, known](wxCommandEvent& event) {
            // If the dialog opened with "ł" and now holds "ł—", only "—" is added and asked about.
            wxString added;
            const wxString found = UnstorableCharacters(TypedTexts(&dialog));
            for (wxString::const_iterator it = found.begin(); it != found.end(); ++it)
                if (known->find(*it) == wxString::npos)
                    added += *it;
            if (added.empty()) {
                event.Skip();
                return;
            }
            const int answer = wxMessageBox(
                wxString::Format(_("The resource file can't store these characters:\n\n    %s\n\n"
                                   "They show as typed, but are saved as \"?\". Keep them anyway?"),
                                 Spaced(added)),
                dialog.GetTitle(), wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION, &dialog);
            // Returning without Skip ends the event here, so the dialog's own OK handling does not
            // run and it stays open.
            if (answer != wxYES)
                return;
            *known += added;
            event.Skip();
        },
        wxID_OK);
}
