// Which names read from an XRC file may become identifiers of the document.
//
// An object's name becomes the control's identifier name, the import name
// the dialog's function name, a "subclass" the control's custom class: each
// is written into every generated language as code. A name is taken only
// when it is a plain identifier in all of them and no keyword of C++,
// Python, Perl or C#; a name starting with "wx" only when it is one of the
// toolkit's stock identifiers (the writers spell those as each language
// does). Everything the import decides about such a name goes through
// IsImportableName, which asks the program's one identifier rule.
#pragma once

#include "model/Identifiers.h"

#include <wx/string.h>

// True when name may become an identifier of generated code.
bool IsImportableName(const wxString& name, CodeNameKind kind = CodeNameKind::IdName);

// The toolkit's value of a stock identifier name the designer gives its
// value (wxID_OK, wxID_CANCEL, wxID_YES), else -1: every other name is
// numbered when code is generated.
int ImportedIdValue(const wxString& name);
