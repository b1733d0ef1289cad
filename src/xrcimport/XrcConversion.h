// The conversion of one dialog or panel of an XRC file into the items of a
// new dialog resource: a plain function from the parsed XML tree to a
// subtree of items and the list of what did not come over as it stood.
//
// The root of the result is the object's sizer. Below it every sizer, spacer
// and control that the designer knows becomes its item, read as the toolkit's
// loader reads it: the kind is found through the registered item kinds by
// the toolkit class, styles through the kind's own style table, sizer flags
// through the model's flag names. Whatever the designer cannot hold is left
// out or changed and listed: properties it has no place for, styles and
// flags that have no name there, names that are no identifiers, numbers out
// of range, object references that are missing or lead back to themselves,
// text a resource file cannot store.
//
// The conversion never trusts the file: it walks the tree without recursion,
// follows each reference as the loader does but refuses one that leads back
// into itself, and refuses an object whose items would nest deeper than a
// resource file can hold or that grows through references into more items
// than any dialog has.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <memory>
#include <vector>

class SizerItem;
class XrcDocument;
class wxXmlNode;

struct XrcImportOptions
{
    // The pixels of 4 horizontal and 8 vertical dialog units: the width and
    // height of a character in the dialog font (what ConvertDialogToPixels
    // gives for 4,8). The import dialog passes its own.
    wxSize dialogUnits{8, 16};
};

// One thing that was left out or changed.
struct XrcNote
{
    wxString where;  // the object, by class and name
    wxString what;
};

struct XrcConversion
{
    std::unique_ptr<SizerItem> root;  // null when the object was refused
    wxString refusal;                 // why, when it was
    std::vector<XrcNote> notes;       // what was left out or changed
    size_t notesNotKept = 0;          // notes past the most one conversion keeps
    size_t itemCount = 0;             // the items below and including root

    XrcConversion();
    XrcConversion(XrcConversion&&) noexcept;
    XrcConversion& operator=(XrcConversion&&) noexcept;
    ~XrcConversion();
};

// Converts the top-level object (one of doc.ImportableObjects()).
// The attributes and children that laying object references over their
// targets has handled so far: the count of that work.
size_t XrcMergeSteps();

XrcConversion ConvertXrcObject(const XrcDocument& doc, const wxXmlNode* object,
                               const XrcImportOptions& options = XrcImportOptions());

// The most items one import makes.
constexpr size_t kMaxImportedItems = 100000;
// The deepest an imported item may lie below the root sizer: a resource
// file holds the dialogs group, the dialog and the root above it.
int MaxImportedItemDepth();

// What the user is told after an import: the count of items, then what was
// left out or changed, alike notes together. At most maxLines lines of
// notes; the rest is counted.
wxString XrcImportSummary(const wxString& functionName, const XrcConversion& conversion, size_t maxLines = 20);
