/*
 * Shows a modal text entry again and again until CheckNewName finds no problem with the typed name
 * or the user cancels, with a message box giving the reason after each refusal.
 */
#include "app/FunctionNamePrompt.h"

#include "model/CodeNames.h"
#include "model/ResourceDocument.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

bool PromptFunctionName(wxWindow* parent, const ResourceDocument& document, const FunctionNamePromptTexts& texts,
                        const wxString& initial, wxString* name, const ResourceItem* renamed)
{
    wxString proposed = initial;
    for (;;) {
        wxTextEntryDialog entry(parent, wxGetTranslation(texts.message), wxGetTranslation(texts.caption), proposed,
                                wxOK | wxCANCEL | wxCENTRE);
        if (entry.ShowModal() != wxID_OK)
            return false;
        // Kept outside the loop, so the next entry opens with the refused text rather than with
        // initial.
        proposed = entry.GetValue();
        const NameProblem problem = CheckNewName(document, CodeNameKind::FunctionName, proposed, -1, renamed);
        // The caller's string is written only on acceptance; cancelling leaves it untouched.
        if (!problem) {
            *name = proposed;
            return true;
        }
        wxMessageDialog refusal(parent, wxGetTranslation(texts.rejection) + "\n\n" + problem.message,
                                wxGetTranslation(texts.caption), wxOK | wxICON_EXCLAMATION);
        refusal.ShowModal();
    }
}
