// Text of a document that its resource file can't hold. The file is
// ISO-8859-15: a character outside it is stored as "?", and the text
// comes back changed when the file is opened again. A save tells the user
// which items that concerns.
#pragma once

#include <wx/string.h>

#include <vector>

class ResourceDocument;
class ResourceItem;

struct UnstorableText
{
    // The characters, each once, in the order they were met.
    wxString characters;
    // The items whose own fields hold such text, in document order.
    std::vector<const ResourceItem*> items;
    // The custom code of the output options holds such text.
    bool outputOptions = false;

    bool empty() const { return characters.empty(); }
};

UnstorableText FindUnstorableText(const ResourceDocument& doc);

// The tree labels that lead from the item's resource (a dialog, menubar,
// toolbar or bitmap list) down to the item, for messages:
// "MyDialogFunc > wxBoxSizer > OK".
wxString ItemPathText(const ResourceItem& item);
