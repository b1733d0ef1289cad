// The prompt for the function name of a new or renamed resource (dialog,
// menubar, toolbar, bitmap list): a text entry that accepts only a name the
// generated code can hold (model/Identifiers.h) and no other resource of
// the document bears, whatever the case of its letters, and asks again,
// showing the refused text and saying why it was refused, until such a name
// is entered or the entry is cancelled.
#pragma once

#include <wx/string.h>

class ResourceDocument;
class ResourceItem;
class wxWindow;

struct FunctionNamePromptTexts
{
    const char* caption;    // caption of the entry and of the refusal
    const char* message;    // the entry's prompt
    const char* rejection;  // the refusal's first line; the reason follows
};

// True with the accepted name (exactly as typed); false when cancelled.
// renamed is the resource being renamed (its own name is no clash), or null
// for a new one.
bool PromptFunctionName(wxWindow* parent, const ResourceDocument& document, const FunctionNamePromptTexts& texts,
                        const wxString& initial, wxString* name, const ResourceItem* renamed = nullptr);
