// What an editor frame leaves in the configuration when it closes and finds
// again when the same file of the same document is opened: position, size,
// caret and, for a C++ frame, whether the header was hidden; and the list of
// the last four documents whose frames were closed, which bounds how much
// is kept.
//
// The groups are "/LastFiles/<document>/<file>/", the document's base name
// and the file's name with its extension. Both names come from outside (a
// document file, an entry of it) and become key path parts: a name that is
// not a plain file name is never used as a key, neither for reading nor for
// writing nor for deleting a group.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

class wxConfigBase;

struct RememberedFrame
{
    wxRect rect{20, 20, 600, 440};
    bool hasCaret = false;
    int caretColumn = 0;
    int caretLine = 0;
    bool headerHidden = false;
};

constexpr int RememberedMinimumSize = 200;
constexpr int RememberedDocuments = 4;

// The group of a file, "/LastFiles/doc/file/"; empty when either name
// cannot be a key.
wxString RememberedGroup(const wxString& document, const wxString& file);

// The remembered state, or the defaults for what is missing. A width or
// height below the minimum is raised to it; a caret needs both its values
// and is never negative.
RememberedFrame ReadRememberedFrame(wxConfigBase& config, const wxString& document, const wxString& file);
// Writes the state (the header flag only when withHeader) and puts the
// document first in the order list. False when the names cannot be keys:
// nothing is written then.
bool WriteRememberedFrame(wxConfigBase& config, const wxString& document, const wxString& file,
                          const RememberedFrame& state, bool withHeader);
// Puts document first in "/LastFilesOrder" (item0 ... item3); a document
// pushed off the end takes its "/LastFiles/" group with it, but only when
// its stored name is a plain name.
void UpdateRememberedOrder(wxConfigBase& config, const wxString& document);

// Keeps a remembered frame rectangle on one of the displays (their client
// areas): a rectangle that does not touch any display moves onto the first,
// one larger than its display shrinks to fit.
wxRect ClampToDisplays(const wxRect& rect, const std::vector<wxRect>& displays);
