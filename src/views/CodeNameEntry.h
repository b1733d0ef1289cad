// The check every property dialog and editing pane makes on a name that
// reaches generated code, and the way a refusal is said: one wording
// wherever the name is typed.
#pragma once

#include "model/Identifiers.h"
#include "views/EditorContext.h"

#include <wx/string.h>

class ResourceItem;
class wxWindow;

// Why item may not take name as a name of this kind (with value, for an
// identifier name): the rule of model/Identifiers.h, then every other item
// of context's document (without one, below item's topmost ancestor) it
// would clash with (model/CodeNames.h). "" when it may.
wxString CodeNameRefusal(const EditorContext& context, const ResourceItem* item, CodeNameKind kind,
                         const wxString& name, int value = -1);
// The check a property dialog makes on OK: a refused name is said in a
// message box over dialog that tells why, and where the name is used
// already; field (when given) then gets the focus. True when the name is
// accepted.
bool AcceptCodeName(wxWindow* dialog, wxWindow* field, const EditorContext& context, const ResourceItem* item,
                    CodeNameKind kind, const wxString& name, int value = -1);
// Says a refused entry in a message box over dialog and puts the focus into
// field (when given); always false.
bool RefuseEntry(wxWindow* dialog, wxWindow* field, const wxString& message);
