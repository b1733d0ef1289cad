// Text typed into a dialog that the resource file can't store. The file is
// ISO-8859-15: a label with 日本, ł or — shows as typed in the program but
// comes back as "?" from the saved file. A dialog says so when the user
// confirms it, naming the characters, and lets the user go back and change
// them.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wxDialog;
class wxWindow;

// The texts the user can type or list below window: editable text fields
// and combo boxes that are enabled, and the entries of list boxes.
wxArrayString TypedTexts(wxWindow* window);

// The characters of the texts that the resource file can't store, each once.
wxString UnstorableCharacters(const wxArrayString& texts);

// From now on OK in dialog first looks at its typed texts: when they hold
// characters the file can't store, a message names them and asks whether to
// keep them. "No" leaves the dialog open; "Yes" goes on with OK. Characters
// the dialog showed when this was called (already held, so named before),
// or that the user kept once, are not asked about again. Call it once the
// dialog shows the item's values.
void AskBeforeUnstorableText(wxDialog& dialog);
