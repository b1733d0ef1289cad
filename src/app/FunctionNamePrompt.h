// The prompt for the function name of a new or renamed resource (dialog,
// menubar, toolbar, bitmap list): a text entry that accepts only a name no
// resource function of the document bears yet, and asks again, showing the
// refused text, until a free name is entered or the entry is cancelled.
#pragma once

#include <wx/string.h>

class ResourceDocument;
class wxWindow;

struct FunctionNamePromptTexts
{
    const char* caption;    // caption of the entry and of the refusal
    const char* message;    // the entry's prompt
    const char* rejection;  // the refusal's text
};

// True with the accepted name (exactly as typed); false when cancelled.
bool PromptFunctionName(wxWindow* parent, const ResourceDocument& document, const FunctionNamePromptTexts& texts,
                        const wxString& initial, wxString* name);
