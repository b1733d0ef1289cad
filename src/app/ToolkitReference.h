// The toolkit's HTML reference as a help book. Debian installs the
// reference as plain HTML pages (package wx3.2-doc); a small book file
// written over those pages gives the help viewer its three sections:
// "Contents", "Classes by category" and "Alphabetical class reference".
#pragma once

#include <wx/string.h>

// Where Debian puts the pages.
extern const char* const kDebianReferenceDirectory;

// The three sections and the page each opens.
struct ReferenceSection
{
    const char* name;
    const char* page;
};
extern const ReferenceSection kReferenceSections[3];

// True when htmlDirectory holds the pages of every section.
bool HasReferencePages(const wxString& htmlDirectory);

// Writes "wxdoc.hhp" and "wxdoc.hhc" into bookDirectory (made when
// missing), pointing at the pages in htmlDirectory. Returns the book's path,
// or "" with the reason in error.
wxString WriteReferenceBook(const wxString& htmlDirectory, const wxString& bookDirectory, wxString* error);
