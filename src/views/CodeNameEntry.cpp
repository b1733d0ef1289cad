/*
 * Checks a typed name through CheckNewName and reports a refusal; the message travels as a string
 * in which empty means accepted.
 */
#include "views/CodeNameEntry.h"

#include "model/CodeNames.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

wxString CodeNameRefusal(const EditorContext& context, const ResourceItem* item, CodeNameKind kind,
                         const wxString& name, int value)
{
    // Without a document the item's root is searched, so item must not be null then.
    return (context.document ? CheckNewName(*context.document, kind, name, value, item)
                             : CheckNewName(*item->GetRoot(), kind, name, value, item))
        .message;
}

bool RefuseEntry(wxWindow* dialog, wxWindow* field, const wxString& message)
{
    wxMessageBox(message, _("Panelsmith message"), wxOK | wxICON_EXCLAMATION, dialog);
    if (field)
        field->SetFocus();
    return false;
}

bool AcceptCodeName(wxWindow* dialog, wxWindow* field, const EditorContext& context, const ResourceItem* item,
                    CodeNameKind kind, const wxString& name, int value)
{
    const wxString refusal = CodeNameRefusal(context, item, kind, name, value);
    // The message box opens only for a refusal, whose false result becomes the answer.
    return refusal.empty() || RefuseEntry(dialog, field, refusal);
}
