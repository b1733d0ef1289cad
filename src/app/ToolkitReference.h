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

// Where the book is written: "panelsmith/wxDocs" in the user's cache
// directory. Empty when that would be the settings file itself, lie inside
// it or be the directory that holds it: the settings file must stay a
// file that nothing else writes beside or into.
wxString ReferenceBookDirectory(const wxString& cacheDirectory, const wxString& settingsFile);

// The book directory for this user: in the cache directory the system
// names, apart from the settings file of the program called appName.
wxString UserReferenceBookDirectory(const wxString& appName);

// Earlier versions wrote the book into a directory at the settings file's
// path, which then could not be written as a file any more. When that
// path is a directory holding nothing but such a book, the book and the
// directory are removed. True when the path is free (or a file) afterwards.
bool RemoveBookAtSettingsPath(const wxString& settingsFile);
